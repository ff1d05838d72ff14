#include "platform/desktop/Main.h"

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/StartupError.h"
#include "platform/desktop/audio/MixerSpeaker.h"
#include "platform/desktop/disk/KnownFolders.h"
#include "platform/desktop/window/RememberedWindow.h"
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
        // Every thread made from now on inherits the mask, so only the watcher takes these. The window leaves
        // them to it: SDL installs no handlers of its own.
        pthread_sigmask(SIG_BLOCK, &_signals, nullptr);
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
    StandardErrorOutput debugOutput;
    // A size on the command line is for this run alone.
    const RememberedWindow memory(options.size ? std::filesystem::path() : DefaultSettingsFolder(),
                                  debugOutput);
    // The window, with the display it opens and its graphics, comes before the data folder, so that a start
    // that fails on them leaves no folder and no lock, and a second copy of the game never shows a window.
    SdlWindow window(
        {.title = DescribeApplication().name, .size = options.size, .remembered = memory.Recall()});
    // A folder that the player names is theirs: only the game's own files in it are made private.
    const bool isGamesOwnFolder = options.dataFolder.empty();
    const DataFolder dataFolder(isGamesOwnFolder ? DefaultDataFolder() : options.dataFolder,
                                isGamesOwnFolder);
    window.Show();

    const std::unique_ptr<Speaker> speaker = OpenMixerSpeaker();
    if (!speaker) {
        debugOutput.WriteLine(
            fmt::format("No sound device could be opened ({}): the game plays silent.", SDL_GetError()));
    }
    SystemClock clock;
    SdlClipboard clipboard;
    SystemBrowser browser;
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
    memory.Keep(MainLoop(*application, window, services).Run());
}

/// Started from the desktop's menu, the game has no terminal to tell why it ends, so a display shows it too.
void Report(const std::string& title, const char* reason) {
    StandardErrorOutput().WriteLine(reason);
    if (HasDisplay()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason, nullptr);
    }
}

} // namespace

int Main(int argc, const char* const* argv, const ApplicationFactory& makeApplication) {
    KeepNewFilesPrivate();
    CLI::App parser("Wickerlore, an idle tapping game");
    LaunchOptions options;
    DeclareLaunchOptions(parser, options);
    if (const std::optional<int> exitCode = ParseCommandLine(parser, argc, argv)) {
        return *exitCode;
    }

    // A peer or a log reader that goes away is an error to handle, not a reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string name = DescribeApplication().name;
    try {
        Play(options, makeApplication);
        return EXIT_SUCCESS;
    } catch (const StartupError& error) {
        Report(name + " cannot start", error.what());
    } catch (const std::exception& error) {
        Report(name + " has stopped", error.what());
    }
    return EXIT_FAILURE;
}

} // namespace platform::desktop
