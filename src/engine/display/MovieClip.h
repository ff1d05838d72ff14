#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

#include <vector>

namespace engine {

/// A frame animation, of its first frame's size. It loops and plays from the start, once a juggler has it.
class MovieClip : public Image, public Animatable {
public:
    static constexpr double defaultFrameRate = 12;

    explicit MovieClip(std::vector<TexturePtr> frames, double frameRate = defaultFrameRate);

    /// The last frame has had its time: once, or on every round of a loop.
    Signal<> completed;

    void SetLooping(bool looping) { _looping = looping; }
    void Play() { _playing = true; }
    /// Also goes back to the first frame.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    [[nodiscard]] int CurrentFrame() const;
    [[nodiscard]] int FrameCount() const { return static_cast<int>(_frames.size()); }

    void AdvanceTime(double seconds) override;
    [[nodiscard]] bool IsFinished() const override { return IsDisposed(); }

private:
    void ShowCurrentFrame();

    std::vector<TexturePtr> _frames;
    double _frameRate;
    /// In frames.
    double _playhead = 0;
    bool _looping = true;
    bool _playing = true;
};

} // namespace engine
