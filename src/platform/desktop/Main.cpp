#include "platform/desktop/Main.h"

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/audio/MixerSpeaker.h"
#include "platform/desktop/disk/KnownFolders.h"
#include "platform/desktop/window/SdlWindow.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/core.h>
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace platform::desktop {
namespace {

void ShowIcon(SdlWindow& window, const Services& services) {
    if (const auto icon =
            services.images.Decode(services.files.Read("assets/images/unpacked/x4/icon.png").value_or(""))) {
        window.SetIcon(*icon);
    }
}

/// Turns the exit signals into the window system's quit event, which wakes the main loop however deeply it
/// sleeps. SDL's own handlers would only leave a note for the loop's next look. A closed terminal (SIGHUP) is
/// one of them, so that the game saves on its way out rather than dying.
class SignalWatcher {
public:
    SignalWatcher() {
        sigemptyset(&_signals);
        for (const int signal : {SIGHUP, SIGINT, SIGTERM, stopSignal}) {
            sigaddset(&_signals, signal);
        }
        // Every thread made from now on inherits the mask, so only the watcher takes these.
        pthread_sigmask(SIG_BLOCK, &_signals, nullptr);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        _thread = std::thread([this] { Watch(); });
    }

    ~SignalWatcher() {
        pthread_kill(_thread.native_handle(), stopSignal);
        _thread.join();
    }

    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

private:
    static constexpr int stopSignal = SIGUSR1;

    void Watch() {
        for (int signal = 0; sigwait(&_signals, &signal) == 0 && signal != stopSignal;) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

    sigset_t _signals{};
    std::thread _thread;
};

void Play(const LaunchOptions& options, const ApplicationFactory& makeApplication) {
    const SignalWatcher signals;
    const std::filesystem::path applicationFolder =
        ApplicationFolder(ProgramFolder(), WICKERLORE_INSTALLED_DATA);
    const DataFolder dataFolder(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder);

    SdlWindow window({.title = DescribeApplication().name, .size = options.size});
    const std::unique_ptr<Speaker> speaker = OpenMixerSpeaker();
    if (!speaker) {
        StandardErrorOutput().WriteLine(
            fmt::format("No sound device could be opened ({}): the game plays silent.", SDL_GetError()));
    }
    SystemClock clock;
    SdlClipboard clipboard;
    SystemBrowser browser;
    StandardErrorOutput debugOutput;
    Services services({.dataFolder = dataFolder,
                       .applicationFolder = applicationFolder,
                       .desktopFolder = UserDesktopFolder(),
                       .caFile = options.caFile,
                       .window = window,
                       .speaker = speaker.get(),
                       .clock = clock,
                       .clipboard = clipboard,
                       .browser = browser,
                       .debugOutput = debugOutput});
    ShowIcon(window, services);

    Device device = services.MakeDevice();
    const std::unique_ptr<Application> application = makeApplication(device, options);
    MainLoop(*application, window, services).Run();
}

} // namespace

int Main(int argc, const char* const* argv, const ApplicationFactory& makeApplication) {
    CLI::App parser("Wickerlore, an idle tapping game");
    LaunchOptions options;
    DeclareLaunchOptions(parser, options);
    if (const std::optional<int> exitCode = ParseCommandLine(parser, argc, argv)) {
        return *exitCode;
    }

    // A peer or a log reader that goes away is an error to handle, not a reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        Play(options, makeApplication);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        StandardErrorOutput().WriteLine(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace platform::desktop
