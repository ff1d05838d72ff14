/*
 * Composes a panel from three textures and keeps shape, pattern and mask at one size. SetWidth and
 * SetHeight change all three and then report the panel's new likeness to the engine. A likeness is
 * a look number with a size, and panels that agree in both share one masked picture.
 */
#include "ui/theme/PatternedPanel.h"

#include "core/Assets.h"
#include "core/display/Scale.h"
#include "engine/display/Image.h"

#include <map>
#include <tuple>

namespace wickerlore {
namespace {

/// The same for panels drawn from the same textures in the same way.
std::uint64_t LookOf(const engine::Image& shape, const engine::Image& pattern, const engine::Image& outline,
                     const PatternedPanel::Look& look) {
    using Key = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, PatternedPanel::Masking, double>;
    static std::map<Key, std::uint64_t> looks;
    const auto serial = [](const engine::Image& image) {
        return image.GetTexture() ? image.GetTexture()->Serial() : 0;
    };
    const Key key{serial(shape), serial(pattern), serial(outline), look.masking, look.stretchedShare};
    // The map's size is read before the insertion, and try_emplace leaves an existing entry alone.
    // So the first key gets 1, a different one gets 2, and the first key again still gets 1.
    return looks.try_emplace(key, looks.size() + 1).first->second;
}

} // namespace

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
    _masked = look.masking == Masking::Whole ? static_cast<engine::DisplayObject*>(this) : _pattern.get();
    _masked->SetMask(_outline);
    _look = LookOf(*_shape, *_pattern, *_outline, look);

    SetTouchGroup(true);
    SetSize(_shape->Width(), _shape->Height());
    ShareLikeness();
}

void PatternedPanel::SetWidth(double width) {
    _shape->SetWidth(width);
    _pattern->SetWidth(width);
    _outline->SetWidth(width);
    ShareLikeness();
}

void PatternedPanel::SetHeight(double height) {
    _shape->SetHeight(height);
    _pattern->SetHeight(height);
    _outline->SetHeight(height);
    ShareLikeness();
}

void PatternedPanel::ShareLikeness() {
    // Has to follow every change of size, since a stale size would match this panel with a picture
    // composed for other dimensions.
    _masked->SetLikeness(engine::Likeness{.look = _look, .size = {_shape->Width(), _shape->Height()}});
}

engine::Rect PatternedPanel::LocalBounds() const {
    return _shape->Bounds();
}

} // namespace wickerlore
