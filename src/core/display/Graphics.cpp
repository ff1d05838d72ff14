/*
 * Takes a picture of the stage from the display engine, encodes it as PNG and writes it to the
 * desktop folder; a failed encoding and a failed write both end in the same trace, and the caller
 * gets no result.
 */
#include "core/display/Graphics.h"

#include "core/App.h"
#include "core/Debug.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"

namespace wickerlore::Graphics {

void CaptureScreen() {
    SaveToDesktop(App::DisplayEngine().CaptureScreen(), "my-screenshot.png");
}

void SaveToDesktop(const platform::Bitmap& bitmap, const std::string& path) {
    platform::Device& device = App::Device();
    const auto png = device.images.EncodePng(bitmap);
    if (png && device.files.Write(platform::WritableFolder::Desktop, path, *png)) {
        Debug::Trace("Saving: {}", path);
    } else {
        Debug::Trace("[Graphics] Unable to write {} to the desktop", path);
    }
}

} // namespace wickerlore::Graphics
