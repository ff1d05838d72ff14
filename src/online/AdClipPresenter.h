#pragma once

#include "engine/Object.h"
#include "platform/Advertising.h"

namespace wickerlore {

class AdClip;

/// Shows our own clip on the native layer, for an advertising service that brings no video.
class AdClipPresenter final : public platform::ClipPresenter {
public:
    void Open(double lengthSeconds, std::function<void()> onCloseTapped) override;
    void Seek(double seconds) override;
    void Close() override;

private:
    engine::WeakRef<AdClip> _clip;
};

} // namespace wickerlore
