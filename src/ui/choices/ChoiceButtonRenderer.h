#pragma once

#include "controls/scroll/ItemRenderer.h"
#include "ui/choices/ChoiceButtonObject.h"
#include "ui/choices/ChoiceTerms.h"

#include <memory>

namespace wickerlore {

class ChoiceButton;

/// The row of a list that shows one choice and runs it when it is tapped.
///
/// An action that closes or refills the list takes the row's choice and `Index` away with it, so an action
/// reads what it needs of them first.
class ChoiceButtonRenderer : public controls::ItemRenderer<ChoiceItem> {
public:
    explicit ChoiceButtonRenderer(double width);

    /// Null while the renderer has no row.
    [[nodiscard]] const ChoiceButtonObject* Choice() const;

    /// Does what a tap on the row does.
    void Select();

protected:
    void commitData() override;

private:
    std::shared_ptr<ChoiceButton> _button;
    ChoiceTerms _terms;
};

} // namespace wickerlore
