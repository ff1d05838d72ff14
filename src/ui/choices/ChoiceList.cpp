/*
 * Sorts the items of a list into two kinds and has each drawn by its own renderer. The kind rule
 * and the factories meet only through the kind's name, so the two must agree. Methods that add or
 * replace rows validate the list themselves.
 */
#include "ui/choices/ChoiceList.h"

#include "core/display/ScreenSizer.h"
#include "model/Settings.h"
#include "ui/choices/ChoiceButtonRenderer.h"
#include "ui/choices/DisplayObjectListItemRenderer.h"
#include "ui/graphics/Effects.h"
#include "ui/graphics/Particles.h"

#include <utility>

namespace wickerlore {
namespace {

constexpr const char* choiceKind = "Choice";
constexpr const char* displayObjectKind = "DisplayObject";
constexpr double screenListTopInset = 4;

std::string KindOfItem(const ChoiceItem& item) {
    return std::holds_alternative<ChoiceButtonObject>(item) ? choiceKind : displayObjectKind;
}

} // namespace

// Only a screen's list gets the top inset and the scroll handler; a pop-up's list is built by the
// other constructor alone.
ChoiceList::ChoiceList() : ChoiceList(App::Metrics().maxWidth, App::Metrics().layoutsWidth) {
    SetTopInset(screenListTopInset);
    // A purchase's glow and sparkles stand still on the screen, and would not follow their row.
    scrollStarted.Connect([] {
        Particles::RemoveAllParticles(ParticleType::ChoiceButton);
        Effects::RemoveAllEffects(EffectType::ChoiceButton);
    });
}

ChoiceList::ChoiceList(double width, double rowWidth)
    : List({.gap = App::choiceListsGap,
            .horizontalAlign = engine::HorizontalAlign::Center,
            .verticalAlign = engine::VerticalAlign::Center}) {
    SetWidth(width);
    SetRendererFactory(choiceKind, [rowWidth] { return std::make_shared<ChoiceButtonRenderer>(rowWidth); });
    SetRendererFactory(displayObjectKind,
                       [rowWidth] { return std::make_shared<DisplayObjectListItemRenderer>(rowWidth); });
    SetKindRule(KindOfItem);
}

void ChoiceList::AddListChoices(ChoiceItems items) {
    for (ChoiceItem& item : items) {
        AddItem(std::move(item));
    }
    // Once for the whole batch, not once for each row.
    Validate();
}

void ChoiceList::ReplaceIndexWith(int index, ChoiceItem newChoice) {
    SetItemAt(std::move(newChoice), index);
    Validate();
}

void ChoiceList::RemoveChoiceListChoices() {
    // A copy, because the list's own items are gone after the next line. It also keeps the
    // ready-made rows alive until they are disposed, which happens only when the list no longer
    // holds them.
    const ChoiceItems items = Items();
    RemoveAllItems();
    for (const ChoiceItem& item : items) {
        // Passes over choices, for which `object` is null, and over rows whose pointer is itself
        // empty.
        if (const auto* object = std::get_if<engine::DisplayObjectPtr>(&item); object && *object) {
            (*object)->Dispose();
        }
    }
}

void ChoiceList::ResetFactoryID() {
    SetKindRule(KindOfItem);
}

void ChoiceList::SetShowChoiceList(bool show) {
    SetVisible(show);
    SetTouchable(show);
}

} // namespace wickerlore
