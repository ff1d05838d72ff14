#pragma once

#include "controls/scroll/ItemRenderer.h"
#include "ui/choices/ChoiceButtonObject.h"

namespace wickerlore {

/// The row of a list that shows a ready-made display object. It borrows the object, and never disposes it.
class DisplayObjectListItemRenderer : public controls::ItemRenderer<ChoiceItem> {
public:
    explicit DisplayObjectListItemRenderer(double width);

    void Dispose() override;

protected:
    void commitData() override;
    void OnReleased() override;
};

} // namespace wickerlore
