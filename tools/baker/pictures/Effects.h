#pragma once

#include "baker/pictures/Attributes.h"

namespace baker {

/// The outline, shadow and silhouette that an element asks for.
class Effects {
public:
    /// Takes the effects' attributes out of `attributes`. The stock ones suit a picture `pictureSide` across.
    Effects(Attributes& attributes, double pictureSide);

    /// `markup` with the effects. The ids that this adds begin with `id`.
    [[nodiscard]] std::string Apply(std::string markup, const std::string& id) const;

private:
    double _outline = 0;
    double _shadow = 0;
    std::string _outlineColour;
    std::optional<std::string> _silhouette;
    /// What must act on the element and its effects as one.
    Attributes _outer;
};

} // namespace baker
