/*
 * Flattens the display tree into a list of the texts and images that can be seen, each with its
 * label and rectangles. `LookAtGame` starts at two stages, and `Collect` goes down through the
 * containers, narrowing the clip area on the way. The result is a snapshot, so it must be taken
 * anew after a frame.
 */
#include "support/play/Look.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Screens.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace wickerlore::play {
namespace {

// `TransformTo` gives positions before the scale is taken out: with a `scaleUpFactor` of 2, a
// point at 300 comes out at 150.
engine::Rect ToLayerUnits(const engine::DisplayObject& object, const engine::Rect& local) {
    const double scale = 1 / App::Metrics().scaleUpFactor;
    return (engine::Matrix{.a = scale, .d = scale} * object.TransformTo(nullptr)).BoundsOf(local);
}

// Leaves out what has no label and what is clipped away entirely. `bounds` stays whole; only
// `shown` is cut.
void AddIfShown(Item item, const engine::Rect& clip, std::vector<Item>& items) {
    item.shown = item.bounds.Intersection(clip);
    if (!item.label.empty() && !item.shown.IsEmpty()) {
        items.push_back(std::move(item));
    }
}

// `clip` is taken by value, so that narrowing it for one branch leaves the siblings' area alone.
// Returning early drops everything below a hidden object as well.
void Collect(const engine::DisplayObject& object, engine::Rect clip, std::vector<Item>& items) {
    if (!object.IsVisible() || object.Alpha() <= 0 || object.IsMask()) {
        return;
    }
    if (object.ClipRect()) {
        // The object's clip is in its own coordinates and must be converted before it can meet the
        // inherited one.
        clip = clip.Intersection(ToLayerUnits(object, *object.ClipRect()));
    }
    const bool inPopUp = App::PopUpsLayer().Contains(object);
    // Texts and images end the descent here; only other sprites have their children visited.
    if (const auto* field = dynamic_cast<const engine::TextField*>(&object)) {
        AddIfShown({.label = field->PlainText(),
                    .bounds = ToLayerUnits(object, field->TextBounds()),
                    .inPopUp = inPopUp},
                   clip, items);
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&object)) {
        AddIfShown({.kind = Item::Kind::Image,
                    .label = image->GetTexture() ? image->GetTexture()->Name() : "",
                    .bounds = ToLayerUnits(object, object.LocalBounds()),
                    .inPopUp = inPopUp},
                   clip, items);
    } else if (const auto* container = dynamic_cast<const engine::Sprite*>(&object)) {
        for (const auto& child : container->Children()) {
            Collect(*child, clip, items);
        }
    }
}

} // namespace

View LookAtGame() {
    const ScreenName hosted = App::CurrentHostedScreenName();
    View view{.screen = std::string(
                  ToText(hosted != ScreenName::None ? hosted : App::RootNavigator().CurrentScreen())),
              .popUp = App::State().showingPopUp,
              .inputLocked = App::IsInputLocked()};
    const engine::Rect screen{0, 0, App::Metrics().maxWidth, App::Metrics().maxHeight};
    // The native layer comes second, so its items stand last, as the frontmost.
    for (engine::Stage* stage : {&App::Stage(), &App::DisplayEngine().NativeLayer()}) {
        // Must come before `Collect`, which reads the bounds.
        stage->ValidateAll();
        Collect(*stage, screen, view.items);
    }
    return view;
}

// Names only the texts on the side that `popUp` points to, such as: On "Game", in a pop-up:
// [Continue]. Images are left out.
std::string Describe(const View& view) {
    std::string description = "On \"" + view.screen + "\"" + (view.inputLocked ? ", locked" : "") +
                              (view.popUp ? ", in a pop-up:" : ":");
    for (const Item& item : view.items) {
        if (item.kind == Item::Kind::Text && item.inPopUp == view.popUp) {
            description += " [" + item.label + "]";
        }
    }
    return description;
}

} // namespace wickerlore::play
