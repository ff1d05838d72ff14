#pragma once

#include "engine/Object.h"

namespace engine {
class Image;
}

namespace wickerlore {

/// The way from the splash picture to the main screen. Each step is started by the end of the one before.
class Startup : public engine::Object {
public:
    /// Shows the splash, loads the save record and asks for the time.
    void Begin();

    /// Whether the game's clocks and services are running. Until then there is nothing to pause or save.
    [[nodiscard]] bool HasLaunched() const { return _hasLaunched; }

private:
    void ShowSplashScreen();
    void LoadStartupSet();
    void AppLaunch();
    void RemoveSplashScreen();
    void LaunchMain();
    void AppStart();
    void FetchUpdatesAndShowMain();

    std::shared_ptr<engine::Image> _splash;
    bool _hasLaunched = false;
};

} // namespace wickerlore
