#pragma once

#include "engine/display/Sprite.h"
#include "model/Enums.h"

#include <memory>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace wickerlore {

/// The price of a choice beside its currency's icon, on a label that is as wide as they need.
class PriceTag : public engine::Sprite {
public:
    /// A long text that is wider than `maxTextWidth` is cut short.
    explicit PriceTag(double maxTextWidth);

    void Show(double price, Currency priceType, double priceValueOffset);

    /// The label alone, which the icon may overhang.
    [[nodiscard]] engine::Rect LocalBounds() const override;

private:
    void LayOut();

    double _maxTextWidth;
    std::shared_ptr<engine::Image> _end;
    std::shared_ptr<engine::Image> _middle;
    std::shared_ptr<engine::Image> _currencyIcon;
    std::shared_ptr<engine::TextField> _text;
};

} // namespace wickerlore
