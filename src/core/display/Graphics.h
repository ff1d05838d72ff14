#pragma once

#include <string>

namespace platform {
struct Bitmap;
}

/// The developer's captures.
namespace wickerlore::Graphics {

/// Saves the whole stage as "my-screenshot.png" on the desktop.
void CaptureScreen();

/// Writes a PNG file at `path` below the desktop folder, and logs how that went.
void SaveToDesktop(const platform::Bitmap& bitmap, const std::string& path);

} // namespace wickerlore::Graphics
