#pragma once

#include "controls/Control.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace controls {

/// Styling functions by style name, each for one class of control.
class Theme {
public:
    virtual ~Theme() = default;

    /// `style` takes a `Widget&`. It replaces any style of that name.
    template <std::derived_from<Control> Widget, typename Style>
    void Register(const std::string& name, Style style) {
        _styles[name] = [run = std::move(style)](Control& control) {
            auto* const widget = dynamic_cast<Widget*>(&control);
            if (widget) {
                run(*widget);
            }
            return widget != nullptr;
        };
    }

    /// Runs the named style on `control` now. False when there is no such style for its class.
    bool Apply(Control& control, std::string_view name) const;

private:
    std::map<std::string, std::function<bool(Control&)>, std::less<>> _styles;
};

} // namespace controls
