#pragma once

#include "model/Settings.h"

#include <string>

namespace platform {
struct DeviceFacts;
}

namespace wickerlore {

enum class Platform { IOS, Android, Macintosh, Linux, Windows, Other };

constexpr auto TextsOf(Platform) {
    return std::to_array<std::string_view>({"iOS", "Android", "Macintosh", "Linux", "Windows", "Other"});
}

struct DeviceProfile {
    Platform platform = Platform::Other;
    bool isLowMemory = false;
    /// Empty unless the device is a known Apple model: "iPhone X".
    std::string name;
};

namespace DeviceInfo {

[[nodiscard]] DeviceProfile GetDeviceInfo(const platform::DeviceFacts& facts, Mode mode);

} // namespace DeviceInfo

namespace App {

[[nodiscard]] const DeviceProfile& Profile();

} // namespace App
} // namespace wickerlore
