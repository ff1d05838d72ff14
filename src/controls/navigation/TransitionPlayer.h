#pragma once

#include "controls/navigation/Transition.h"
#include "engine/Geometry.h"

#include <memory>

namespace engine {
class Canvas;
class Quad;
class Sprite;
} // namespace engine

namespace controls {

/// Plays one transition between two sibling containers, of which `to` lies on top at the start.
class TransitionPlayer {
public:
    using Frame = std::shared_ptr<engine::Sprite>;

    /// `from` is null when no screen was showing.
    TransitionPlayer(const Transition& transition, Frame from, Frame to, engine::Size size);

    void Advance(double seconds);
    [[nodiscard]] bool IsFinished() const;
    /// Leaves `to` as it was before the transition, wherever that has got to. `from` is not restored.
    void RestoreTarget();

private:
    void Prepare();
    void Show(double progress);
    void ShowColorFade(double progress);
    void ShowCube(double progress);
    void ShowFlip(double progress);
    void ShowIris(double opening);

    Transition _transition;
    Frame _from;
    Frame _to;
    engine::Size _size;
    double _elapsed = 0;
    std::shared_ptr<engine::Quad> _veil;
    std::shared_ptr<engine::Canvas> _iris;
};

} // namespace controls
