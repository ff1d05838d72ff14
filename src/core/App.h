#pragma once

#include "model/Settings.h"
#include "model/Themes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
class Engine;
class Juggler;
class Sprite;
class Stage;
} // namespace engine

namespace platform {
struct Device;
}

namespace wickerlore {

class Random;

/// What a run of the game is started with.
struct LaunchSettings {
    std::string modeName = App::buildModeName;
    /// "HOST" or "HOST:PORT". Empty: there is no account service, and nothing is ever sent.
    std::string accountHost = App::defaultAccountHost;
    std::uint64_t seed = 0;
};

/// The services that every part of the game shares. They stand from `Attach` to the end of the run.
namespace App {

/// Makes the display engine on `device`, which must outlive the run.
void Attach(platform::Device& device, const LaunchSettings& settings);

[[nodiscard]] const LaunchSettings& Launch();
[[nodiscard]] Mode CurrentMode();

[[nodiscard]] platform::Device& Device();
[[nodiscard]] wickerlore::Random& Random();
[[nodiscard]] engine::Engine& DisplayEngine();
[[nodiscard]] engine::Stage& Stage();

/// The scheduler of every tween and delayed call. It advances with the frames, once the game has launched.
[[nodiscard]] engine::Juggler& Juggler();

/// The layer of the screens and effects, and above it that of the pop-ups. Both are measured in units.
[[nodiscard]] engine::Sprite& StageLayer();
[[nodiscard]] engine::Sprite& PopUpsLayer();

[[nodiscard]] const ThemeRecord& CurrentTheme();

/// Makes the named theme, or the default one for an unknown name, current and colours the stage with it.
void SetCurrentTheme(std::string_view name);

/// Scales `layer` from units to the screen's pixels, now and whenever the window's size changes.
void ScaleForScreen(const std::shared_ptr<engine::DisplayObject>& layer);

/// Draws the same screen at the window's new size: the layers, the text and everything measured in pixels
/// follow it, and nothing of the game's state changes.
void FollowWindowSize();

/// While rendering is stopped no frames pass, and all game time stands still.
void StartRendering();
void StopRendering();

/// Disposes the object that `holder` points at, if any, and empties the holder.
template <typename T>
void RemoveAndDispose(std::shared_ptr<T>& holder) {
    if (const std::shared_ptr<T> object = std::move(holder)) {
        object->Dispose();
    }
}

} // namespace App
} // namespace wickerlore
