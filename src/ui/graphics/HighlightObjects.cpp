/*
 * Lays a half-transparent black quad over the main container and cuts the target's shape out of it
 * with an inverted mask. The run keeps only a weak reference to the quad, so it may be disposed
 * elsewhere without leaving a stale pointer here. Both a new highlight and a tap remove the old
 * quad through the same function.
 */
#include "ui/graphics/HighlightObjects.h"

#include "core/InputLock.h"
#include "core/RunLocal.h"
#include "core/display/Position.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Screens.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace wickerlore::HighlightObjects {

namespace {

constexpr double overlayAlpha = 0.75;

struct Spotlight {
    engine::WeakRef<engine::Quad> screenOverlay;
};

engine::DisplayObjectPtr CreateHole(const engine::DisplayObject& target) {
    engine::DisplayObjectPtr hole;
    // An image lends its texture, so the hole follows the picture's outline. Anything else gets a
    // rectangle: a target of 120 by 40 gives a hole of that size.
    if (const auto* const image = dynamic_cast<const engine::Image*>(&target)) {
        hole = std::make_shared<engine::Image>(image->GetTexture());
    } else {
        hole = std::make_shared<engine::Quad>(target.Width(), target.Height());
    }
    hole->SetPosition(Position::GetGlobalXY(target));
    return hole;
}

} // namespace

void Highlight(engine::DisplayObject& target, Options options) {
    RemoveHighlightedDisplayObject();

    const ScreenMetrics& screen = App::Metrics();
    const auto overlay =
        App::CurrentMain().Container().Add<engine::Quad>(screen.maxWidth, screen.maxHeight, engine::black);
    overlay->SetAlpha(overlayAlpha);
    overlay->SetMask(CreateHole(target), engine::MaskMode::Inverted);
    RunLocal<Spotlight>().screenOverlay = overlay;

    const auto onTap = [removes = options.allowRemoveOnTouch, onClick = std::move(options.onClick)] {
        // Removing first lets `onClick` highlight the next object; the other way round, the new
        // spotlight would be removed at once.
        if (removes) {
            RemoveHighlightedDisplayObject();
        }
        if (onClick) {
            onClick();
        }
    };
    App::OnTap(*overlay, overlay, onTap);
    if (options.addOnClickFunctionToTarget) {
        App::OnTap(target, overlay, onTap);
    }
}

void RemoveHighlightedDisplayObject() {
    // The lock gives null when there is no spotlight or it is already gone, so calling this
    // without one does nothing.
    if (const auto overlay = RunLocal<Spotlight>().screenOverlay.Lock()) {
        overlay->Dispose();
    }
}

} // namespace wickerlore::HighlightObjects
