/*
 * Moves a playhead, counted in frames, and shows the frame it falls in through `SetTexture`, which
 * ignores a texture that is already set.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

MovieClip::MovieClip(std::vector<TexturePtr> frames, double frameRate)
    : _frames(std::move(frames)), _frameRate(frameRate) {
    ShowCurrentFrame();
}

void MovieClip::Stop() {
    _playing = false;
    _playhead = 0;
    ShowCurrentFrame();
}

int MovieClip::CurrentFrame() const {
    // The lower bound is applied last, so a clip without frames answers 0 and not -1.
    return std::max(0, std::min(static_cast<int>(_playhead + timeTolerance), FrameCount() - 1));
}

void MovieClip::AdvanceTime(double seconds) {
    if (!_playing) {
        return;
    }
    const double length = std::max(1, FrameCount());
    _playhead += seconds * _frameRate;
    const bool ended = _playhead + timeTolerance >= length;
    if (ended) {
        _playing = _looping;
        // With 4 frames at a rate of 12, 0.25 seconds from 3.5 reach 6.5 and wrap to about 2.5.
        // Without looping the playhead rests at 4, which still shows the last frame.
        _playhead = _looping ? std::fmod(_playhead + timeTolerance, length) : length;
    }
    ShowCurrentFrame();
    if (ended) {
        const auto self = Pin();
        completed.Emit();
    }
}

void MovieClip::ShowCurrentFrame() {
    if (!_frames.empty()) {
        SetTexture(_frames[static_cast<std::size_t>(CurrentFrame())]);
    }
}

} // namespace engine
