/*
 * Puts an `AdClip` on the native layer, passes it the time and disposes of it; only a weak
 * reference is kept, so `Seek` and `Close` do nothing once the clip is gone.
 */
#include "online/AdClipPresenter.h"

#include "core/App.h"
#include "core/display/ScreenSizer.h"
#include "engine/Engine.h"
#include "online/AdClip.h"

namespace wickerlore {

void AdClipPresenter::Open(double lengthSeconds, std::function<void()> onCloseTapped) {
    const auto clip = App::DisplayEngine().NativeLayer().Add<AdClip>(lengthSeconds, std::move(onCloseTapped));
    App::ScaleForScreen(clip);
    _clip = clip;
}

void AdClipPresenter::Seek(double seconds) {
    if (const auto clip = _clip.Lock()) {
        clip->Seek(seconds);
    }
}

void AdClipPresenter::Close() {
    if (const auto clip = _clip.Lock()) {
        clip->Dispose();
    }
}

} // namespace wickerlore
