/*
 * Plays the game by what it shows: looks for a label in a fresh view, taps the middle of its
 * visible part, and lets frames pass until the game's state says that the step is done. Waits are
 * counted in the driver's frames and have limits. A step that fails throws with a description of
 * the screen, so a test stops where the game went another way than expected.
 */
#include "support/play/Player.h"

#include "controls/scroll/ListBase.h"
#include "core/App.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigation.h"
#include "core/navigation/Screens.h"
#include "core/timing/Clock.h"
#include "core/timing/GameJuggler.h"
#include "engine/display/Sprite.h"
#include "model/save/SaveText.h"
#include "platform/Device.h"
#include "platform/Storage.h"
#include "player/UserData.h"
#include "support/platform/Doubles.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace wickerlore::play {
namespace {

/// Long enough for a pop-up to finish growing.
constexpr double settleSeconds = 0.4;
// Kept clear by `ScrollTo` on the game screen; `TapScene` taps at its upper edge.
constexpr double bottomRowHeight = 70;

// A free function, because it runs before the `Driver` base exists. The size from the environment,
// such as 1280x720, counts only when the options name none and both numbers can be read.
DriverOptions Prepared(DriverOptions options, const UserStructure* save = nullptr) {
    if (save != nullptr) {
        options.saveText = UserData::SerializeUserData(*save);
    }
    platform::PixelSize size;
    const char* wanted = std::getenv("WICKERLORE_SIZE");
    if (!options.device.launch.size && wanted != nullptr &&
        std::sscanf(wanted, "%dx%d", &size.width, &size.height) == 2) {
        options.device.launch.size = size;
    }
    return options;
}

// A tap counts only once the pop-up is up, input is unlocked and the delayed call that holds
// clicks back has left the juggler.
bool PopUpAnswers() {
    return App::State().showingPopUp && !App::IsInputLocked() &&
           !GameJuggler::GetContentByID("popUpClickPreventionWaitPeriodDelayedCall");
}

/// The frontmost list inside `object`.
const controls::ListBase* FindList(const engine::DisplayObject& object) {
    const auto* found = dynamic_cast<const controls::ListBase*>(&object);
    if (const auto* container = dynamic_cast<const engine::Sprite*>(&object);
        container != nullptr && found == nullptr) {
        for (const auto& child : container->Children()) {
            const auto* inner = FindList(*child);
            // Later children lie in front, so a later find replaces an earlier one, and a child
            // without a list leaves it in place. A list that is found is not searched for lists
            // inside it.
            found = inner != nullptr ? inner : found;
        }
    }
    return found;
}

} // namespace

Player::Player(DriverOptions options) : Driver(Prepared(std::move(options))) {
    WaitForMain();
}

Player::Player(const UserStructure& save, DriverOptions options)
    : Driver(Prepared(std::move(options), &save)) {
    WaitForMain();
}

Player::~Player() {
    // After `Quit` or `Kill` there is no running game to ask. The expectations report a failure
    // without throwing, as a destructor needs.
    if (IsRunning()) {
        EXPECT_THAT(Missing().assets, testing::IsEmpty());
        EXPECT_THAT(Missing().texts, testing::IsEmpty());
        EXPECT_EQ(App::AppClock().FailureCount(), 0);
    }
}

void Player::WaitForMain() {
    // In the other modes a pop-up comes first, and the main screen is reached only through its
    // "continue".
    if (App::CurrentMode() != Mode::Release) {
        WaitUntil(PopUpAnswers);
        Choose(UFS::Out("continue"));
    }
    // A hosted screen alone is not enough: taps need the lock gone and the fade over.
    WaitUntil(
        [] {
            return App::CurrentHostedScreenName() != ScreenName::None && !App::IsInputLocked() &&
                   App::FadeToBlackOverlay().Alpha() == 0;
        },
        60);
}

void Player::ComeBackAfter(double secondsAway) {
    Quit();
    // The clock is moved while no game runs, so the next start finds the time gone by, without a
    // frame for it.
    Device().Clock().SetUnixSeconds(Device().Clock().UnixTimeMs() / 1000 + secondsAway);
    Restart();
    WaitForMain();
}

void Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the limit, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts.
    for (int frame = 0; !condition(); ++frame) {
        if (frame * frameSeconds > seconds) {
            throw std::runtime_error("Waited in vain. " + Describe());
        }
        Wait(frameSeconds);
    }
}

void Player::WaitFor(std::string_view label, double seconds) {
    for (int frame = 0; !Sees(label) && frame * frameSeconds < seconds; ++frame) {
        Wait(frameSeconds);
    }
    // The loop ends quietly when time runs out; this throws if the label is still not there.
    std::ignore = Require(label);
}

// An exact label beats a part of a text, and among equals the later, frontmost one wins. Searching
// "Buy" among "Buy all", "Buy" and "Buy 10" takes the first, then the second, and keeps it. Images
// must match by their whole name. While a pop-up shows, only its items count; otherwise only those
// outside.
std::optional<Item> Player::Find(std::string_view label) const {
    const View view = Look();
    std::optional<Item> found;
    for (const Item& item : view.items) {
        const bool isPartOfText =
            item.kind == Item::Kind::Text && item.label.find(label) != std::string::npos;
        const bool hasExactMatch = found && found->label == label;
        if (item.inPopUp == view.popUp && (item.label == label || (isPartOfText && !hasExactMatch))) {
            found = item;
        }
    }
    return found;
}

Item Player::Require(std::string_view label) const {
    if (auto item = Find(label)) {
        return *item;
    }
    throw std::runtime_error("Nothing shows \"" + std::string(label) + "\". " + Describe());
}

void Player::TapOn(std::string_view label) {
    // The middle of `bounds` could lie beyond a list's edge, where the tap would hit something
    // else.
    Tap(Require(label).shown.Center());
}

void Player::Choose(std::string_view label) {
    WaitUntil(PopUpAnswers);
    // The pop-up may answer while it still grows; waiting lets the label reach its final place
    // before it is looked up.
    Wait(settleSeconds);
    TapOn(label);
}

std::vector<std::string> Player::DismissAll() {
    std::vector<std::string> texts;
    for (int closed = 0; App::State().showingPopUp; ++closed) {
        // Stops a chain in which each tap leads to another pop-up.
        if (closed == 200) {
            throw std::runtime_error("The pop-ups do not end. " + Describe());
        }
        WaitUntil(PopUpAnswers);
        Wait(settleSeconds);
        const auto* choices = FindList(App::PopUpsLayer());
        engine::Point at{1, 1};
        for (const Item& item : Look().items) {
            if (item.inPopUp && item.kind == Item::Kind::Text) {
                texts.push_back(item.label);
                // With a list of choices, the lowest text is tapped: of centres at 120, 300 and
                // 210, the one at 300. Without a list the tap stays in the corner at (1, 1).
                at = choices != nullptr && item.shown.Center().y > at.y ? item.shown.Center() : at;
            }
        }
        Tap(at);
    }
    return texts;
}

void Player::ScrollTo(std::string_view label) {
    const ScreenMetrics& metrics = App::Metrics();
    const bool hasBottomRow = App::CurrentHostedScreenName() == ScreenName::Game;
    const double bottom = metrics.maxHeight - (hasBottomRow ? bottomRowHeight : 0);
    // Starts 20 units above the usable bottom, so the finger lands on the content and not on the
    // bottom row.
    const engine::Point from{metrics.maxWidth / 2, bottom - 20};
    for (int drags = 0; drags < 40; ++drags) {
        // The whole item must be above the bottom, not just a part of it.
        if (const auto item = Find(label); item && item->bounds.Bottom() < bottom) {
            return;
        }
        // The finger moves up, so the search goes only downwards, by at most 40 drags of 50 units.
        Drag(from, from - engine::Point{0, 50}, 1);
        Wait(1);
    }
    // After the last drag a label that is visible at all is accepted; otherwise this throws.
    std::ignore = Require(label);
}

void Player::Open(ScreenName screen) {
    // The game screen's icon bears the current character's name, so the table is built at each
    // call. A screen that is not in it makes `at` throw.
    const std::map<ScreenName, std::string> icons{{ScreenName::Game, Vars().currentCharacterID},
                                                  {ScreenName::TreasureShop, "shop"},
                                                  {ScreenName::BookOfBrells, "book"},
                                                  {ScreenName::Milestones, "milestones"},
                                                  {ScreenName::CardCollection, "cards"},
                                                  {ScreenName::MoreOptions, "menu"}};
    TapOn("icons/medium/" + icons.at(screen));
    WaitUntil([screen] { return App::CurrentHostedScreenName() == screen && !App::IsInputLocked(); });
}

void Player::Buy(std::string_view label) {
    ScrollTo(label);
    TapOn(label);
    Choose(UFS::Out("continue"));
}

void Player::TapScene(int times) {
    for (int tap = 0; tap < times; ++tap) {
        // With a height of 480 this is y 410, close to the left edge.
        Tap({2, App::Metrics().maxHeight - bottomRowHeight});
    }
}

void Player::WatchVideo() {
    // The start is awaited first; otherwise the second wait could be over before the video had
    // begun.
    WaitUntil([] { return App::State().rewardedVideoAdShowing; }, 1);
    WaitUntil([] { return !App::State().rewardedVideoAdShowing; });
}

void Player::LeaveVideo() {
    WaitUntil([] { return App::State().rewardedVideoAdShowing; }, 1);
    Wait(1);
    const std::vector<Item> items = Look().items;
    // Searches all items instead of using `Find`, so it does not matter whether the button counts
    // as part of a pop-up.
    if (const auto close = std::ranges::find(items, "clip/close", &Item::label); close != items.end()) {
        Tap(close->shown.Center());
    }
    // The short limit tells leaving from watching to the end: if the video is still showing after
    // a second, this throws.
    WaitUntil([] { return !App::State().rewardedVideoAdShowing; }, 1);
}

const AppVars& Player::Vars() const {
    return UserData::User().appVars;
}

const CharacterVars& Player::Character() const {
    return *App::CurrentCharacterVars();
}

UserStructure Player::Stored() {
    // Reads the store and not the live record, so it shows what has been saved so far. A missing
    // entry and one that cannot be read fail alike.
    const auto stored = Device().Get().storage.Open("SaveData")->Get("user");
    auto record = stored ? UserData::DeserializeUserData(stored->bytes) : std::nullopt;
    if (!record) {
        throw std::runtime_error("The store holds no readable save text.");
    }
    return std::move(*record);
}

void Player::Snap(const std::string& name) {
    // Does nothing unless the variable is set, so tests can call it freely. "shop" becomes
    // shop.png in that folder.
    if (const char* folder = std::getenv("WICKERLORE_SHOTS")) {
        std::filesystem::create_directories(folder);
        Shot(std::filesystem::path(folder) / (name + ".png"));
    }
}

std::string Player::Describe() const {
    // Qualified, because the member of the same name hides the free function.
    return play::Describe(Look());
}

} // namespace wickerlore::play
