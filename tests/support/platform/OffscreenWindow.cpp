#include "support/platform/OffscreenWindow.h"

#include <dlfcn.h>
#include <link.h>

#include <vector>

namespace platform::headless {
namespace {

/// The graphics driver keeps a few allocations for good, which count as leaks if it is unloaded with the
/// window. Keeping it loaded needs no suppression that could hide a leak of ours.
void KeepGraphicsDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

OffscreenWindow::OffscreenWindow(PixelSize size) : real({.size = size, .offscreen = true}) {
    KeepGraphicsDriverLoaded();
}

void OffscreenWindow::Present() {
    real.Present();
    ++presentCount;
}

} // namespace platform::headless
