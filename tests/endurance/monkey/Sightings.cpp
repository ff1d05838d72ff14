/*
 * Counts where the monkey has been, to show at the end what a run missed. Note is called with each
 * view that the monkey picks a target from; it counts the screen and every state that holds at
 * that moment, and collects heroes, themes and pop-ups as sets. Unreached compares those counts
 * with the known screens and the same table of states, so a new row in the table serves both.
 */
#include "endurance/monkey/Sightings.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/navigation/Screens.h"
#include "engine/display/Stage.h"
#include "player/UserData.h"
#include "screens/main/Main.h"
#include "screens/main/Tutorials.h"

#include <fmt/format.h>

#include <algorithm>

namespace wickerlore::monkey {
namespace {

struct State {
    const char* name;
    bool (*holds)();
};

bool IsInTutorial() {
    // The hosted screen is tested first, so Main is not asked for while there is none. The cast is
    // to a reference and throws std::bad_cast if the main screen is of another type.
    return App::CurrentHostedScreen() != nullptr &&
           dynamic_cast<Main&>(App::CurrentMain()).GetTutorials().IsRunning();
}

bool IsInBattle() {
    return App::CurrentCharacterVars() != nullptr && App::CurrentCharacterVars()->currentAction;
}

const AppVars& Vars() {
    return UserData::User().appVars;
}

constexpr State states[] = {
    {"pop-up", [] { return App::State().showingPopUp; }},
    {"input locked", App::IsInputLocked},
    {"tutorial", IsInTutorial},
    {"battle", IsInBattle},
    {"video", [] { return App::State().rewardedVideoAdShowing; }},
    {"typing in a form", [] { return App::Stage().Focus() != nullptr; }},
    {"logged in", [] { return UserData::User().pelmora.HasCredentials(); }},
    {"past the currency limit", [] { return Vars().timesReachedCurrencyLimit > 0; }},
    {"past Infinitillion", [] { return Vars().timesReachedInfinitillion > 0; }},
    {"heroes reset", [] { return Vars().timesResetCharacters > 0; }},
    {"last chapter", [] { return Vars().currentChapter == App::maxChapter; }},
};

/// The first words of its first text.
std::string PopUpOpening(const play::View& view) {
    constexpr std::size_t length = 24;
    const auto text = std::ranges::find_if(view.items, [](const play::Item& item) {
        return item.inPopUp && item.kind == play::Item::Kind::Text;
    });
    // Digits go before the cut, so a changing amount does not shift which words fall within the 24
    // bytes.
    return text != view.items.end() ? WithoutNumbers(text->label).substr(0, length) : "";
}

} // namespace

void Sightings::Note(const play::View& view) {
    // Screens and states share one map, so a state must not bear the name of a screen, or their
    // counts would merge.
    ++_places[view.screen.empty() ? "splash" : view.screen];
    for (const State& state : states) {
        if (state.holds()) {
            ++_places[state.name];
        }
    }
    if (const CharacterVars* hero = App::CurrentCharacterVars()) {
        _heroes.insert(hero->playerCharacter.ID);
    }
    _themes.insert(App::CurrentTheme().name);
    if (view.popUp) {
        _popUps.insert(PopUpOpening(view));
    }
}

std::vector<std::string> Sightings::Unreached() const {
    std::vector<std::string> places;
    for (const ScreenName screen : AllOf<ScreenName>()) {
        // Relies on the order of the enum: values before Game are not expected to be reached.
        if (screen >= ScreenName::Game) {
            places.emplace_back(ToText(screen));
        }
    }
    for (const State& state : states) {
        places.emplace_back(state.name);
    }
    std::erase_if(places, [this](const std::string& place) { return _places.contains(place); });
    return places;
}

std::string Sightings::Report() const {
    std::string report;
    // The map is sorted, so places come out by name and not by count.
    for (const auto& [place, count] : _places) {
        report += fmt::format("{:>8}  {}\n", count, place);
    }
    return report + fmt::format("{} heroes, {} themes, {} different pop-ups\n", _heroes.size(),
                                _themes.size(), _popUps.size());
}

// Commas and points go too, wherever they stand, while spaces stay: "1,234.5 gems" becomes "
// gems". Bytes of multi-byte UTF-8 characters are never matched.
std::string WithoutNumbers(std::string label) {
    std::erase_if(label,
                  [](char byte) { return (byte >= '0' && byte <= '9') || byte == ',' || byte == '.'; });
    return label;
}

} // namespace wickerlore::monkey
