#pragma once

#include "controls/Button.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace wickerlore {

class PriceTag;
struct ChoiceButtonObject;
struct ChoiceTerms;

/// The picture of a choice: one or two lines, an icon, a level and a price. Its parts are made once and
/// hidden while a choice has no use for them, with the pictures beneath the texts so that both batch.
class ChoiceButton : public controls::Button {
public:
    explicit ChoiceButton(double width);

    /// Also takes the height that the choice needs.
    void Show(const ChoiceButtonObject& choice, const ChoiceTerms& terms);

private:
    void ShowLines(const ChoiceButtonObject& choice, const ChoiceTerms& terms);
    void ShowIcon(const ChoiceButtonObject& choice, bool isLocked);
    void ShowLevel(std::optional<double> level, bool isLocked);
    void Arrange(bool isSlim);
    void ArrangeLines(double lineHeight, double topLineDrop);
    void ArrangeIcon();

    double _width;
    std::shared_ptr<engine::Image> _iconBack;
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<engine::Image> _levelBack;
    std::shared_ptr<PriceTag> _priceTag;
    std::shared_ptr<engine::TextField> _levelText;
    std::shared_ptr<engine::TextField> _topLine;
    std::shared_ptr<engine::TextField> _bottomLine;
};

} // namespace wickerlore
