#include "platform/desktop/MainLoop.h"

#include "platform/Application.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/window/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace platform::desktop {
namespace {

using std::chrono::steady_clock;

constexpr int framesPerSecond = 30;
constexpr auto framePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
/// The game's clock counts whole seconds, which is all that runs while the window is hidden.
constexpr auto hiddenFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1));
/// A size that has not changed for so long is taken to be the one the player wanted.
constexpr auto settleTime = std::chrono::milliseconds(300);
constexpr double secondsForLastRequests = 3;

/// F11 and Alt+Enter switch the full screen on and off, as in most desktop games. The game never sees them.
bool IsFullScreenKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool isEnter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    return code == SDLK_F11 || (isEnter && (key.keysym.mod & KMOD_ALT) != 0);
}

} // namespace

MainLoop::MainLoop(Application& application, SdlWindow& window, Services& services)
    : _application(application),
      _window(window),
      _services(services),
      _input(application, window.View(), window.PixelDensity()) {
    // A reply wakes a minimised game, which otherwise sleeps until the window or a signal has news.
    _services.http.SetEndListener([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
}

WindowShape MainLoop::Run() {
    _lastFrame = _nextFrame = steady_clock::now();
    for (HandleEvents(); !_isClosing; HandleEvents()) {
        FitScreenOnceSettled();
        if (steady_clock::now() >= _nextFrame) {
            RunFrame();
            // A late frame is not made up for with a burst of early ones.
            _nextFrame =
                std::max(_nextFrame + (_isShown ? framePeriod : hiddenFramePeriod), steady_clock::now());
        }
        WaitForNextFrame();
    }
    const WindowShape shape = _window.Shape();
    _application.OnExit();
    _window.Hide();
    _services.audio.StopAll();
    _services.http.Finish(secondsForLastRequests);
    return shape;
}

void MainLoop::RunFrame() {
    const Time now = steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
    _services.Advance(seconds);
    _application.OnFrame(seconds);
}

void MainLoop::WaitForNextFrame() {
    if (_isShown) {
        std::this_thread::sleep_until(_nextFrame);
        return;
    }
    // Hidden, the game sleeps until its next second unless the window, a reply or a signal has news.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(_nextFrame - steady_clock::now());
    if (wait.count() > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
        _services.http.Deliver();
    }
}

void MainLoop::FitScreenOnceSettled() {
    if (!_settlesAt || steady_clock::now() < *_settlesAt) {
        return;
    }
    _settlesAt.reset();
    if (_window.FitScreen()) {
        _input.SetView(_window.View(), _window.PixelDensity());
        _application.OnResize();
    }
}

void MainLoop::HandleEvents() {
    SDL_Event event;
    while (!_isClosing && SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            _isClosing = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            _window.RecreateContext();
            _application.OnContextCreated();
        } else if (event.type == SDL_KEYDOWN && IsFullScreenKey(event.key)) {
            // A key held down repeats, and would switch back and forth.
            if (event.key.repeat == 0) {
                _window.ToggleFullScreen();
            }
        } else if (_isShown) {
            _input.Handle(event);
        }
    }
}

void MainLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        Hide();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        Show();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        _application.OnExposed();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The screen is shown anew in the window's size, at once, even if nothing on it moves; it is drawn at
        // that size once the size has settled.
        _window.FollowSize();
        _input.SetView(_window.View(), _window.PixelDensity());
        _application.OnExposed();
        _settlesAt = steady_clock::now() + settleTime;
        break;
    default:
        break;
    }
}

void MainLoop::Hide() {
    if (std::exchange(_isShown, false)) {
        _input.CancelTouches();
        _application.OnHidden();
    }
}

void MainLoop::Show() {
    if (!std::exchange(_isShown, true)) {
        _nextFrame = steady_clock::now();
        _application.OnShown();
        _application.OnExposed();
    }
}

} // namespace platform::desktop
