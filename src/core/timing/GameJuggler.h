#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Animatable;
class DelayedCall;
class Object;
} // namespace engine

/// The registry of named timed items, which run on `App::Juggler()`. Tweens are not registered.
namespace wickerlore::GameJuggler {

struct AddOptions {
    /// Refused for an endless delayed call, which its owner must be able to find again.
    bool appendRandomID = false;
    bool removeOnScreenChange = true;
};

/// Starts an item and gives the identifier that it is registered under, which need not be unique. The row
/// goes by itself when the item has finished or is disposed.
std::string Add(std::shared_ptr<engine::Animatable> content, std::string ID, AddOptions options = {});

/// Registers a call that runs once, or every `period` until it is removed. Wrap `function` in a `Guard`.
std::shared_ptr<engine::DelayedCall> DelayCall(std::string ID, double seconds, std::function<void()> function,
                                               AddOptions options = {});
std::shared_ptr<engine::DelayedCall> RepeatCall(std::string ID, double period, std::function<void()> function,
                                                AddOptions options = {});

/// The first item of that identifier, or null.
[[nodiscard]] std::shared_ptr<engine::Animatable> GetContentByID(std::string_view ID);

/// Stops the first item of that identifier, if there is one.
void RemoveContentByID(std::string_view ID);

/// Stops the item, whether it is registered or not.
void RemoveContent(const engine::Animatable* content);

/// Stops every item that is flagged for removal on a screen change.
void RemoveAll();

void RemoveTweensFromTarget(const engine::Object* target);

[[nodiscard]] std::string GetGameJugglerContentsDebugDisplay();

} // namespace wickerlore::GameJuggler
