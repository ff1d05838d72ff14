#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace wickerlore {

/// What a tap on a `Widget` runs: a function of the widget, a function of nothing, or nothing at all.
template <typename Widget>
class ClickHandler {
public:
    ClickHandler() = default;

    template <std::invocable Function>
    ClickHandler(Function function) {
        if (std::function<void()> action = std::move(function)) {
            _function = [action = std::move(action)](Widget&) { action(); };
        }
    }

    template <typename Function>
    requires(!std::same_as<Function, ClickHandler> && !std::invocable<Function> &&
             std::invocable<Function, Widget&>) ClickHandler(Function function)
        : _function(std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(_function); }

    /// Runs a copy, because a handler may replace itself or destroy its owner.
    void operator()(Widget& widget) const {
        if (const auto function = _function) {
            function(widget);
        }
    }

private:
    std::function<void(Widget&)> _function;
};

} // namespace wickerlore
