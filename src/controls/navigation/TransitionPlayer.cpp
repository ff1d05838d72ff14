/*
 * Fades, moves, tints, masks or clips two sibling sprites so that one screen gives way to the
 * other. Construction settles drawing order and helpers and shows progress 0; each `Advance` then
 * adds time and shows the eased progress. What is shown is computed afresh from that progress,
 * never from the last frame, so uneven frame times leave no error behind.
 */
#include "controls/navigation/TransitionPlayer.h"

#include "engine/animation/Animatable.h"
#include "engine/display/Canvas.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

#include <cmath>
#include <numbers>

namespace controls {
namespace {

/// How bright a screen is when it is seen edge-on.
constexpr double edgeOnBrightness = 0.35;

/// The tint of a screen that shows `facing` of its full size as it turns.
engine::Rgb Shade(double facing) {
    const double brightness = std::lerp(edgeOnBrightness, 1.0, facing);
    return engine::Rgba{brightness, brightness, brightness}.ToRgb();
}

// In these kinds only the old screen changes, so it has to lie above the new one, which would
// otherwise hide the effect.
bool KeepsOldScreenOnTop(TransitionKind kind) {
    return kind == TransitionKind::FadeOut || kind == TransitionKind::IrisClose ||
           kind == TransitionKind::RevealLeft;
}

} // namespace

// An empty sprite replaces a missing `from`, which spares `Show` a null check. `to` must already
// have a parent, through which `Prepare` reaches the shared container.
TransitionPlayer::TransitionPlayer(const Transition& transition, Frame from, Frame to, engine::Size size)
    : _transition(transition),
      _from(from ? std::move(from) : std::make_shared<engine::Sprite>()),
      _to(std::move(to)),
      _size(size) {
    Prepare();
    Show(0);
}

void TransitionPlayer::Advance(double seconds) {
    _elapsed += seconds;
    // The finished case gives exactly 1 and skips the division, which a duration of zero could not
    // stand.
    Show(IsFinished() ? 1 : engine::Ease(_transition.easing, _elapsed / _transition.seconds));
}

bool TransitionPlayer::IsFinished() const {
    // Summed frame times can end a rounding error short of the duration.
    return _elapsed >= _transition.seconds - engine::timeTolerance;
}

void TransitionPlayer::RestoreTarget() {
    if (_veil) {
        _veil->Dispose();
    }
    // Covers each property that some kind sets on `_to`; a new kind that touches another must
    // reset it here too.
    _to->SetPosition(0, 0);
    _to->SetScale(1);
    _to->SetAlpha(1);
    _to->SetColor(engine::white);
    _to->SetVisible(true);
    _to->SetMask(nullptr);
    _to->SetClipRect(std::nullopt);
}

void TransitionPlayer::Prepare() {
    const TransitionKind kind = _transition.kind;
    if (KeepsOldScreenOnTop(kind)) {
        _to->Parent()->SetChildIndex(*_to, 0);
    }
    if (kind == TransitionKind::ColorFade) {
        _veil = _to->Parent()->Add<engine::Quad>(_size.width, _size.height, _transition.color);
    }
    if (kind == TransitionKind::IrisOpen || kind == TransitionKind::IrisClose) {
        _iris = std::make_shared<engine::Canvas>();
        (kind == TransitionKind::IrisOpen ? _to : _from)->SetMask(_iris);
    }
}

void TransitionPlayer::Show(double progress) {
    const double remaining = 1 - progress;
    switch (_transition.kind) {
    case TransitionKind::ColorFade:
        ShowColorFade(progress);
        break;
    case TransitionKind::CoverUp:
        _to->SetY(_size.height * remaining);
        break;
    case TransitionKind::CubeDown:
        ShowCube(progress);
        break;
    case TransitionKind::FadeIn:
        _to->SetAlpha(progress);
        break;
    case TransitionKind::FadeOut:
        _from->SetAlpha(remaining);
        break;
    case TransitionKind::Crossfade:
        _from->SetAlpha(remaining);
        _to->SetAlpha(progress);
        break;
    case TransitionKind::FlipLeft:
        ShowFlip(progress);
        break;
    case TransitionKind::IrisOpen:
        ShowIris(progress);
        break;
    case TransitionKind::IrisClose:
        ShowIris(remaining);
        break;
    case TransitionKind::RevealLeft:
        _from->SetX(-_size.width * progress);
        break;
    case TransitionKind::SlideLeft:
        // The screens stay edge to edge: with width 800 and progress 0.25, the old one is at -200
        // and the new one at 600.
        _from->SetX(-_size.width * progress);
        _to->SetX(_size.width * remaining);
        break;
    case TransitionKind::SlideUp:
        _from->SetY(-_size.height * progress);
        _to->SetY(_size.height * remaining);
        break;
    case TransitionKind::WipeLeft:
        _to->SetClipRect(engine::Rect{_size.width * remaining, 0, _size.width * progress, _size.height});
        break;
    }
}

void TransitionPlayer::ShowColorFade(double progress) {
    const bool secondHalf = progress >= 0.5;
    _from->SetVisible(!secondHalf);
    _to->SetVisible(secondHalf);
    // Alpha is 0 at both ends, 0.5 at progress 0.25 and 1 at halfway, where the screens swap
    // unseen.
    _veil->SetAlpha(1 - std::abs(2 * progress - 1));
}

void TransitionPlayer::ShowCube(double progress) {
    // The new screen grows from the top as the old one shrinks below it: with height 600 and
    // progress 0.25, they meet at 150.
    _to->SetScaleY(progress);
    _to->SetColor(Shade(progress));
    _from->SetY(_size.height * progress);
    _from->SetScaleY(1 - progress);
    _from->SetColor(Shade(1 - progress));
}

void TransitionPlayer::ShowFlip(double progress) {
    const bool secondHalf = progress >= 0.5;
    _from->SetVisible(!secondHalf);
    _to->SetVisible(secondHalf);
    engine::Sprite& side = secondHalf ? *_to : *_from;
    // Falls to 0 at halfway, where the sides swap edge-on, then rises again. At progress 1/3 it is
    // 0.5: with width 800, the side is 400 wide and starts at 200.
    const double facing = std::abs(std::cos(progress * std::numbers::pi));
    side.SetX(_size.width * (1 - facing) / 2);
    side.SetScaleX(facing);
    side.SetColor(Shade(facing));
}

void TransitionPlayer::ShowIris(double opening) {
    const engine::Point center{_size.width / 2, _size.height / 2};
    _iris->Clear();
    if (opening > 0) {
        // Half the diagonal reaches the corners: 500 for a screen of 800 by 600.
        _iris->DrawCircle(center, std::hypot(center.x, center.y) * opening);
    }
}

} // namespace controls
