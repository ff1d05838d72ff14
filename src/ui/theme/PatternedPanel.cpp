#include "ui/theme/PatternedPanel.h"

#include "core/Assets.h"
#include "core/display/Scale.h"
#include "engine/display/Image.h"

namespace wickerlore {

PatternedPanel::PatternedPanel(const Look& look)
    : _shape(Assets::CreateImage(look.shape)),
      _pattern(Assets::CreateImage(look.pattern)),
      _outline(Assets::CreateImage(look.mask)) {
    Scale::scale9Gridify(*_shape, look.stretchedShare);
    AddChild(_shape);

    _pattern->SetTiled(true);
    _pattern->SetBlendMode(engine::BlendMode::Multiply);
    AddChild(_pattern);

    Scale::scale9Gridify(*_outline, look.stretchedShare);
    if (look.masking == Masking::Whole) {
        SetMask(_outline);
    } else {
        _pattern->SetMask(_outline);
    }

    SetTouchGroup(true);
    SetSize(_shape->Width(), _shape->Height());
}

void PatternedPanel::SetWidth(double width) {
    _shape->SetWidth(width);
    _pattern->SetWidth(width);
    _outline->SetWidth(width);
}

void PatternedPanel::SetHeight(double height) {
    _shape->SetHeight(height);
    _pattern->SetHeight(height);
    _outline->SetHeight(height);
}

engine::Rect PatternedPanel::LocalBounds() const {
    return _shape->Bounds();
}

} // namespace wickerlore
