#pragma once

#include <functional>

namespace engine {
class DisplayObject;
}

/// The spotlight: darkens the main screen but for a hole in the shape of one object.
namespace wickerlore::HighlightObjects {

struct Options {
    /// A tap removes the spotlight before `onClick` runs.
    bool allowRemoveOnTouch = true;
    /// Runs on a tap on the dark. Taps in the hole reach the object instead.
    std::function<void()> onClick;
    /// A tap on the object counts as one on the dark as well.
    bool addOnClickFunctionToTarget = false;
};

/// Replaces any spotlight that is showing.
void Highlight(engine::DisplayObject& target, Options options = {});
void RemoveHighlightedDisplayObject();

} // namespace wickerlore::HighlightObjects
