/*
 * Drives the desktop's main loop and its input translation with SDL events, and checks the
 * arithmetic of window sizes. A Diary takes the place of the game: it writes down its calls as
 * short notes, and an action scripted for a note runs when that note is written, which is how a
 * test steers the loop while Run is blocking. The loop ends once a script pushes SDL_QUIT, so a
 * script that never got that far would leave the test hanging. OffscreenDesktop supplies the
 * window and the doubles behind the services.
 */
#include "platform/desktop/MainLoop.h"

#include "platform/Application.h"
#include "platform/desktop/Services.h"
#include "support/platform/Doubles.h"
#include "support/platform/OffscreenWindow.h"
#include "support/platform/TemporaryFolder.h"
#include "support/server/AccountServer.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace platform::desktop {
namespace {

using testing::ElementsAre;
using wickerlore::standin::AccountServer;

/// Writes down what it is told, and runs the action that is scripted for a note, once.
class Diary final : public Application {
public:
    void OnFrame(double seconds) override {
        // Stored before the note is made, so an action scripted for "frame" finds this frame
        // already counted.
        frameSeconds.push_back(seconds);
        Note("frame");
    }
    void OnTouch(const TouchEvent& touch) override {
        // Indexed by the value of the phase, so the order here has to follow that of the
        // enumeration.
        constexpr std::array phases{"began", "moved", "ended", "cancelled"};
        Note(
            fmt::format("{} {} {},{}", touch.id, phases.at(static_cast<int>(touch.phase)), touch.x, touch.y));
    }
    void OnWheel(const WheelEvent& wheel) override {
        Note(fmt::format("wheel {} {},{}", wheel.deltaY, wheel.x, wheel.y));
    }
    // Kept apart from the notes, so a key neither sets off a script nor appears in the order of
    // events.
    void OnKey(Key key) override { keys.push_back(key); }
    void OnText(std::string_view text) override { Note(std::string(text)); }
    void OnActivate() override { Note("activate"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnExit() override { Note("exit"); }
    void OnExposed() override { Note("exposed"); }
    void OnContextCreated() override { Note("context"); }
    void OnHidden() override { Note("hidden"); }
    void OnShown() override { Note("shown"); }
    void OnResize() override { Note("resize"); }

    void Note(const std::string& note) {
        notes.push_back(note);
        // The entry leaves the map before its action runs. The action can therefore script the
        // same note again without destroying the function that is being executed.
        if (const auto action = script.extract(note)) {
            action.mapped()();
        }
    }

    /// Without the frames.
    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> events = notes;
        std::erase(events, "frame");
        return events;
    }

    std::vector<std::string> notes;
    std::vector<double> frameSeconds;
    std::vector<Key> keys;
    // Keyed by the exact text of a note, with at most one action waiting for each.
    std::map<std::string, std::function<void()>> script;
};

/// The desktop's services in a small offscreen window.
struct OffscreenDesktop {
    explicit OffscreenDesktop(const std::filesystem::path& caFile = {})
        : services({.dataFolder = dataFolder,
                    .caFile = caFile,
                    .window = window,
                    .clock = clock,
                    .clipboard = clipboard,
                    .browser = browser,
                    .debugOutput = log}) {}

    // Members are built in this order, so what the services are made from has to stand above them,
    // and the temporary folder above the data folder that uses its path.
    headless::TemporaryFolder folder;
    DataFolder dataFolder{folder.Path()};
    headless::OffscreenWindow window{{90, 160}};
    headless::FakeClock clock;
    headless::MemoryClipboard clipboard;
    headless::RecordingBrowser browser;
    headless::RecordingOutput log;
    Services services;
};

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event Motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

// SDL gives the position of a finger as fractions of the window, from 0 to 1, unlike that of the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y}};
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}};
}

// Taken by value because SDL wants a pointer to an event it may change. It copies the event into
// its queue, so the local one may go.
void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID event) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(event)}});
}

TEST(InputTranslator, GivesMouseFingersAndWheelInPixelsOnADenseDisplay) {
    const headless::OffscreenWindow window({640, 1136});
    Diary diary;
    // Mouse and wheel positions are multiplied by the density of 2, so 10,20 becomes 20,40.
    // Fingers are scaled by the size in pixels alone: 0.5 * 640 = 320 and 0.25 * 1136 = 284.
    InputTranslator input(diary, Letterbox(window.Size(), window.Size()), 2);
    // The first three leave no note: a motion with no button held, a press of the right button,
    // and a release without a press.
    for (const SDL_Event& event : {
             Motion(1, 1),
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1),
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1),
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
             Finger(SDL_FINGERDOWN, 0, 0.5, 0.25),
             Finger(SDL_FINGERDOWN, 1, 1, 1),
             Motion(11, 21),
             Finger(SDL_FINGERUP, 0, 0.5, 0.5),
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 22),
             SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 5, .mouseY = 6}},
             KeyDown(SDLK_v),
             KeyDown(SDLK_v, KMOD_LCTRL),
             KeyDown(SDLK_TAB, KMOD_RSHIFT),
             KeyDown(SDLK_ESCAPE),
             SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_BACKSPACE}}},
         }) {
        input.Handle(event);
    }
    // The second finger was not lifted, so it is cancelled where it was last seen.
    input.CancelTouches();

    // Touches are numbered in the order in which they begin, mouse and fingers together: the mouse
    // has 0, so SDL's finger 0 becomes 1. The wheel's sign is turned round, from -1 to 1.
    EXPECT_THAT(diary.notes,
                ElementsAre("0 began 20,40", "1 began 320,284", "2 began 640,1136", "0 moved 22,42",
                            "1 ended 320,568", "0 ended 24,44", "wheel 1 10,12", "2 cancelled 640,1136"));
    // A V without Ctrl gives no key here, and Shift turns Tab into BackTab.
    EXPECT_THAT(diary.keys, ElementsAre(Key::Paste, Key::BackTab, Key::Escape, Key::Backspace))
        << "a held Escape leaves one pop-up, a held Backspace goes on erasing";
}

TEST(InputTranslator, CarriesInputThroughTheLetterboxAndDropsWhatBeginsOnABar) {
    const headless::OffscreenWindow window({100, 200});
    Diary diary;
    // The screen is drawn twice as large, between bars 100 pixels wide.
    InputTranslator input(diary, Letterbox(window.Size(), {400, 400}), 1);
    // The picture covers x from 100 to 300. A touch that begins outside is dropped up to its
    // release, even if it moves onto the picture. The wheel at 350 and the finger at 0.99 * 400 =
    // 396 are on the right bar and are dropped too.
    for (const SDL_Event& event : {
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 10),
             Motion(150, 10),
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 150, 10),
             SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 350, .mouseY = 6}},
             Finger(SDL_FINGERDOWN, 0, 0.99, 0.5),
             Finger(SDL_FINGERUP, 0, 0.5, 0.5),
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 110, 20),
             Motion(50, 30),
             SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 200, .mouseY = 100}},
             Finger(SDL_FINGERDOWN, 1, 0.5, 0.25),
             Finger(SDL_FINGERUP, 1, 0.125, 1),
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 30),
         }) {
        input.Handle(event);
    }

    // The press at 110,20 becomes (110 - 100) / 2 and 20 / 2, or 5,10. A touch that began on the
    // picture is followed onto the bar, where x is (50 - 100) / 2 = -25. Dropped touches use up no
    // number.
    EXPECT_THAT(diary.notes, ElementsAre("0 began 5,10", "0 moved -25,15", "wheel 1 50,50", "1 began 50,50",
                                         "1 ended -25,200", "0 ended -25,15"));

    // Under the new view, the point that was on a bar at first lies on the picture, and the
    // density doubles it.
    input.SetView(Letterbox(window.Size(), window.Size()), 2);
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 10));
    EXPECT_EQ(diary.notes.back(), "2 began 100,20");
}

TEST(MainLoop, MinimisedTheGameIsHiddenNotSentAwayAndItsRequestsFinishThenAndAtExit) {
    const AccountServer server;
    OffscreenDesktop desktop(server.CaFile());
    Services& services = desktop.services;
    Diary diary;
    // The note is captured by value, because the reply arrives after this call has returned.
    const auto upload = [&](const std::string& note) {
        services.http.Send(
            {.url = "https://" + server.Host() + AccountServer::apiPath,
             .fields = {{"r", "Upload"}},
             .maxReplyBytes = 1024},
            [&diary, note](const HttpResponse& reply) { diary.Note(reply.status == 200 ? note : "failed"); });
    };
    // The button is still down when the window is minimised, so its touch has to be cancelled. The
    // second minimising must not hide the game twice.
    diary.script["frame"] = [] {
        Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2));
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    };
    // Sent while the window is minimised, and its reply is what restores the window, so the loop
    // has to go on delivering replies while hidden.
    diary.script["hidden"] = [&] { upload("uploaded"); };
    diary.script["uploaded"] = [] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); };
    diary.script["shown"] = [&] { diary.script["frame"] = [] { Push({.type = SDL_QUIT}); }; };
    // Sent when the loop is already ending, yet its reply has to be noted before Run returns.
    diary.script["exit"] = [&] { upload("uploaded last"); };
    // Losing the focus leaves no note, and neither does restoring a window that was not minimised.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    // The screen is shown anew in a window of another size, even if nothing on it changed.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);

    MainLoop(diary, desktop.window.real, services).Run();

    EXPECT_THAT(diary.Events(), ElementsAre("exposed", "0 began 1,2", "0 cancelled 1,2", "hidden", "uploaded",
                                            "shown", "exposed", "exit", "uploaded last"));
    // The size change is told before the first frame, so "exposed" stands at 0.
    EXPECT_EQ(diary.notes.at(1), "frame");
}

TEST(MainLoop, AHiddenGameGoesOnAFrameEachSecondAndFastAgainOnceShown) {
    OffscreenDesktop desktop;
    Diary diary;
    std::size_t framesHidden = 0;
    std::size_t framesShown = 0;
    // Four frames hidden, then three shown.
    std::function<void()> countHidden = [&] {
        // A script runs once, so it has to enter itself again to see the next frame.
        diary.script["frame"] = countHidden;
        if (diary.frameSeconds.size() - framesHidden == 4) {
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        }
    };
    std::function<void()> countShown = [&] {
        diary.script["frame"] = countShown;
        if (diary.frameSeconds.size() - framesShown == 3) {
            Push({.type = SDL_QUIT});
        }
    };
    diary.script["frame"] = [] { PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); };
    // Hiding and showing both remember how many frames there were so far and put in the script
    // that counts on from there.
    diary.script["hidden"] = [&] {
        framesHidden = diary.frameSeconds.size();
        diary.script["frame"] = countHidden;
    };
    diary.script["shown"] = [&] {
        framesShown = diary.frameSeconds.size();
        diary.script["frame"] = countShown;
    };

    MainLoop(diary, desktop.window.real, desktop.services).Run();

    ASSERT_EQ(framesShown, framesHidden + 4);
    ASSERT_EQ(diary.frameSeconds.size(), framesShown + 3);
    // The first hidden frame was due before the window was hidden.
    for (std::size_t frame = framesHidden + 1; frame < framesShown; ++frame) {
        EXPECT_NEAR(diary.frameSeconds[frame], 1, 0.1) << frame;
    }
    // The first shown frame is left out too, as part of its time may have passed while the game
    // was still hidden.
    for (std::size_t frame = framesShown + 1; frame < framesShown + 3; ++frame) {
        EXPECT_LT(diary.frameSeconds[frame], 0.1) << frame;
    }
}

TEST(MainLoop, AWindowThatGrowsShowsTheScreenScaledUntilItsSizeSettlesThenDrawsAtItsPixels) {
    OffscreenDesktop desktop;
    const SdlWindow& window = desktop.window.real;
    Diary diary;
    std::vector<PixelSize> sizes;
    int frames = 0;
    std::function<void()> watch = [&] {
        sizes.push_back(window.Size());
        // The first frame makes the window larger, and from then on the size is just recorded,
        // frame by frame.
        if (++frames == 1) {
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 180, 400);
        }
        diary.script["frame"] = watch;
    };
    diary.script["frame"] = watch;
    // The quit is pushed while the resize is being told, and one more frame still follows: the
    // single one at the new size.
    diary.script["resize"] = [] { Push({.type = SDL_QUIT}); };

    MainLoop(diary, desktop.window.real, desktop.services).Run();

    // The screen keeps its shape, between bars above and below, at the window's own pixels.
    EXPECT_EQ(window.Size(), (PixelSize{180, 320}));
    // The width decides: 180 * 16 / 9 = 320, which leaves (400 - 320) / 2 = 40 for the bar above.
    EXPECT_EQ(window.View().Picture(), (Letterbox::Box{0, 40, 180, 320}));
    // About 0.3 seconds of frames at the old size, then the first at the new one.
    EXPECT_EQ(sizes.back(), (PixelSize{180, 320}));
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), PixelSize{90, 160}), frames - 1);
    EXPECT_THAT(frames, testing::AllOf(testing::Ge(7), testing::Le(13)));
}

TEST(MainLoop, SwitchesTheFullScreenOnF11AndAltEnterWhichTheGameNeverSees) {
    OffscreenDesktop desktop;
    const SdlWindow& window = desktop.window.real;
    Diary diary;
    std::vector<bool> fullScreens;
    // A key held down repeats, which switches nothing.
    Push(KeyDown(SDLK_F11));
    Push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_F11}}});
    // By the first frame F11 has switched once; had its repeat counted too, the window would no
    // longer be in full screen. The two Enter keys pushed here differ in Alt alone: the first
    // leaves the full screen, the second reaches the game.
    diary.script["frame"] = [&] {
        fullScreens.push_back(window.IsFullScreen());
        Push(KeyDown(SDLK_RETURN, KMOD_RALT));
        Push(KeyDown(SDLK_RETURN));
        // Scripted from inside the frame before, so that the keys pushed there have been handled
        // by the time the window is looked at.
        diary.script["frame"] = [&] {
            fullScreens.push_back(window.IsFullScreen());
            Push(KeyDown(SDLK_KP_ENTER, KMOD_LALT));
            diary.script["frame"] = [&] {
                fullScreens.push_back(window.IsFullScreen());
                Push({.type = SDL_QUIT});
            };
        };
    };

    MainLoop(diary, desktop.window.real, desktop.services).Run();

    EXPECT_THAT(fullScreens, ElementsAre(true, false, true));
    EXPECT_THAT(diary.keys, ElementsAre(Key::Enter));
}

TEST(SdlWindow, TheScreenIsPortraitInAWindowOfAnyShapeAndTheWholeWindowWhereThatIsNearly9To16) {
    // A shape very close to 9:16, such as 640 by 1136, is taken whole. Elsewhere one side gives
    // way: in a wide window 1200 * 9 / 16 = 675, in a tall one 500 * 16 / 9 = 888.9, rounded to
    // 889. A window without area gives a screen without area.
    const std::pair<PixelSize, PixelSize> cases[] = {
        {{640, 1136}, {640, 1136}},  {{320, 569}, {320, 569}},  {{639, 1136}, {639, 1136}},
        {{1853, 1024}, {576, 1024}}, {{1900, 569}, {320, 569}}, {{1600, 1200}, {675, 1200}},
        {{700, 900}, {506, 900}},    {{500, 1100}, {500, 889}}, {{0, 0}, {0, 0}},
    };
    for (const auto& [drawable, screen] : cases) {
        EXPECT_EQ(PortraitScreen(drawable), screen) << drawable.width << "x" << drawable.height;
    }
}

TEST(SdlWindow, TheDefaultSizeIsNineToSixteenWithRoomForATitleBar) {
    // 56 pixels of the height are left for the title bar: 1080 - 56 = 1024, and 1024 * 9 / 16 =
    // 576. On the narrow desktop the width decides instead: 900 * 16 / 9 = 1600.
    EXPECT_EQ(FitPortrait({1920, 1080}), (PixelSize{576, 1024}));
    EXPECT_EQ(FitPortrait({900, 2400}), (PixelSize{900, 1600}));
}

TEST(SdlWindow, ARememberedSizeShrinksInItsShapeToFitTheDesktopWithATitleBar) {
    EXPECT_EQ(ShrinkToFit({700, 900}, {1600, 1200}), (PixelSize{700, 900}));
    // 1200 - 56 = 1144 is the greatest height that still fits. A height of 3000 brings the width
    // down to 1000 * 1144 / 3000 = 381, and a width of 3200 is halved together with its height.
    EXPECT_EQ(ShrinkToFit({1600, 1144}, {1600, 1200}), (PixelSize{1600, 1144}));
    EXPECT_EQ(ShrinkToFit({1000, 3000}, {1600, 1200}), (PixelSize{381, 1144}));
    EXPECT_EQ(ShrinkToFit({3200, 1000}, {1600, 1200}), (PixelSize{1600, 500}));
}

TEST(SdlWindow, TheFirstWindowIsNeverBelowTheSmallestReadableSize) {
    struct Case {
        std::optional<PixelSize> remembered;
        PixelSize desktop;
        PixelSize first;
    };
    // The results follow from shrinking to the desktop first and raising afterwards. On 1024 by
    // 600, 700 by 900 shrinks to 423 by 544, in which a portrait screen would be just 306 wide. So
    // the height is raised to 569, while 423 is enough and stays.
    for (const auto& [remembered, desktop, first] : {
             Case{std::nullopt, {1920, 1080}, {576, 1024}},
             // Too small for 320 by 569 and a title bar: the window may reach under the title bar.
             Case{std::nullopt, {1024, 600}, {320, 569}},
             Case{PixelSize{700, 900}, {1600, 1200}, {700, 900}},
             Case{PixelSize{320, 569}, {1024, 600}, {320, 569}},
             // The portrait screen inside is what must stay readable, not the window's shorter side.
             Case{PixelSize{700, 900}, {1024, 600}, {423, 569}},
             Case{PixelSize{1900, 569}, {1024, 600}, {1024, 569}},
             Case{PixelSize{3200, 1000}, {1600, 1200}, {1600, 569}},
             Case{PixelSize{160, 160}, {1600, 1200}, {320, 569}},
         }) {
        EXPECT_EQ(FirstWindowSize(remembered, desktop), first)
            << desktop.width << "x" << desktop.height << " " << first.width;
    }
}

TEST(SdlWindow, TheSmallestWindowShowsTheScreenAtLeast320PixelsAcross) {
    // The shorter side goes down to 320 and the longer one follows: 1024 * 320 / 576 = 568.9,
    // rounded to 569. A screen that is already narrower than 320 is left as it is, not enlarged.
    EXPECT_EQ(SmallestReadable({640, 1136}), (PixelSize{320, 568}));
    EXPECT_EQ(SmallestReadable({576, 1024}), (PixelSize{320, 569}));
    EXPECT_EQ(SmallestReadable({1920, 1080}), (PixelSize{569, 320}));
    EXPECT_EQ(SmallestReadable({300, 500}), (PixelSize{300, 500}));
}

} // namespace
} // namespace platform::desktop
