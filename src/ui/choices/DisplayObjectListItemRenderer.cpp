/*
 * Centres a borrowed display object in the row and lets go of it when the row is released or
 * disposed.
 */
#include "ui/choices/DisplayObjectListItemRenderer.h"

#include "utils/Maths.h"

namespace wickerlore {

DisplayObjectListItemRenderer::DisplayObjectListItemRenderer(double width) {
    SetWidth(width);
}

void DisplayObjectListItemRenderer::Dispose() {
    // Goes first, so that disposing the row does not reach the object.
    RemoveChildren();
    ItemRenderer::Dispose();
}

void DisplayObjectListItemRenderer::commitData() {
    const engine::DisplayObjectPtr& object = std::get<engine::DisplayObjectPtr>(*Data());
    if (object == ChildAt(0)) {
        return;
    }
    RemoveChildren();
    if (object) {
        AddChild(object);
        const double spareWidth = SizeFor({}).width - object->Width();
        // Centres the visible bounds, not the origin: with 100 to spare and bounds that start at
        // -20, an x of 0 becomes 0 + 20 + 50 = 70.
        object->SetX(object->X() - object->Bounds().x + Maths::Round(spareWidth / 2));
    }
}

void DisplayObjectListItemRenderer::OnReleased() {
    RemoveChildren();
}

} // namespace wickerlore
