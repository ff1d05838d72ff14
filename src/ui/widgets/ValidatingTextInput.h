#pragma once

#include "controls/input/TextInput.h"
#include "ui/theme/InterfaceTheme.h"
#include "ui/widgets/Validation.h"

#include <string>

namespace wickerlore {

/// An input of a form. While it lacks the focus it shows its placeholder if it is empty, and turns red if
/// its text fails its check.
class ValidatingTextInput : public controls::TextInput {
public:
    struct Properties {
        TextInputStyle style = TextInputStyle::SingleLine;
        std::string text;
        /// 0 for no limit.
        int maxChars = 0;
        bool displayAsPassword = false;
        /// The placeholder.
        std::string fadedName;
        /// Without one, every text passes.
        Validation::Check validationCheckFunction = nullptr;
    };

    explicit ValidatingTextInput(Properties properties);

    /// Empty while the text is the placeholder.
    [[nodiscard]] std::string TypedText() const;

private:
    void ShowForTyping();
    void ShowVerdict();

    Properties _properties;
};

} // namespace wickerlore
