/*
 * Turns the raw facts about a device into a profile. The platform is settled first, from the
 * runtime version text. For iOS alone, the operating system text is then matched against the table
 * of Apple models, and the matching row supplies the name and the memory verdict. Other devices
 * keep the profile's defaults, so they do not count as low on memory.
 */
#include "core/DeviceInfo.h"

#include "core/Debug.h"
#include "model/tables/Data.h"
#include "platform/System.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

namespace wickerlore::DeviceInfo {
namespace {

constexpr double lowMemoryBudgetInMB = 280;
constexpr double usableShareOfRam = 0.6;

bool Mentions(std::string_view description, std::string_view word) {
    return Strings::ToLower(description).find(Strings::ToLower(word)) != std::string::npos;
}

Platform DetectPlatform(const platform::DeviceFacts& facts, Mode mode) {
    if (mode != Mode::Release && facts.cpuArchitecture == "x86") {
        return Platform::Other;
    }
    constexpr std::pair<std::string_view, Platform> codes[] = {{"ios", Platform::IOS},
                                                               {"mac", Platform::Macintosh},
                                                               {"lnx", Platform::Linux},
                                                               {"win", Platform::Windows},
                                                               {"and", Platform::Android}};
    // The first code found anywhere in the text wins, so a text with both "win" and "and" gives
    // Windows.
    for (const auto& [code, platform] : codes) {
        if (Mentions(facts.runtimeVersion, code)) {
            return platform;
        }
    }
    return Platform::Other;
}

const DeviceModelInfo* FindAppleModel(std::string_view operatingSystem) {
    for (const DeviceModelInfo& model : Data::IOSDeviceInfo()) {
        if (Mentions(operatingSystem, model.ID)) {
            return &model;
        }
    }
    return nullptr;
}

bool IsLowOnMemory(const DeviceModelInfo& model) {
    if (!model.knownRamBudget && !model.ram) {
        return false;
    }
    // A known budget is used as it is. Otherwise `ram` is scaled: 256 gives 153.6, rounded to 154
    // and below 280, while 512 gives 307 and passes. Exactly 280 is not low.
    const double budget =
        model.knownRamBudget ? *model.knownRamBudget : Maths::Round(*model.ram * usableShareOfRam);
    if (budget < lowMemoryBudgetInMB) {
        Debug::Trace("Running on a low memory budget device: {}MB Limit", budget);
        return true;
    }
    Debug::Trace("Running on a device with memory budget: {}", budget);
    return false;
}

} // namespace

DeviceProfile GetDeviceInfo(const platform::DeviceFacts& facts, Mode mode) {
    const Platform platform = DetectPlatform(facts, mode);
    Debug::Trace("[DeviceInfo] Architecture: {}, platform: {}", facts.cpuArchitecture, ToText(platform));
    const DeviceModelInfo* model =
        platform == Platform::IOS ? FindAppleModel(facts.operatingSystem) : nullptr;
    if (model == nullptr) {
        return {.platform = platform};
    }
    // A simulator reports `Other` as its platform but keeps its model's name and memory verdict.
    return {.platform = model->name == "Simulator" ? Platform::Other : platform,
            .isLowMemory = IsLowOnMemory(*model),
            .name = model->name};
}

} // namespace wickerlore::DeviceInfo
