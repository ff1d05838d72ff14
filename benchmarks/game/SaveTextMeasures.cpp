#include "game/SaveTextMeasures.h"

#include "game/Setups.h"
#include "model/save/SaveText.h"
#include "model/tables/Data.h"
#include "player/UserData.h"
#include "support/play/Player.h"

#include <cmath>

namespace bench {
namespace {

using namespace wickerlore;

constexpr const char* bareName = "a bare write and sync of the record with the most title ranges";
/// The titles between two currency limits: an offset step of 306 powers of ten, three powers a title.
constexpr double titlesPerLimit = 102;
/// The text bytes of the record, in the row's counters.
constexpr const char* textBytesCounter = "textBytes";

/// The largest record, but a battle skipped the title after every currency limit on every hero: the limit
/// at offset 306k gives title 102k - 1 and the next one, 102k, is missing. Each hero holds some 9,800
/// ranges, the most that play makes.
UserStructure MostTitleRanges() {
    UserStructure save = play::LargestGame();
    for (const std::string& characterID : Data::PlayableCharacterIDs()) {
        ReachedTitles& titles = play::Hero(save, characterID).XAiresReached;
        titles.Clear();
        for (double title = 1; title <= ReachedTitles::lastKept; ++title) {
            if (std::fmod(title, titlesPerLimit) != 0) {
                titles.Insert(title);
            }
        }
    }
    return save;
}

void Save(benchmark::State& state, const UserStructure& save) {
    play::Player player(save, ScreenOptions());
    for (auto _ : state) {
        UserData::SaveUserData();
    }
    state.counters[textBytesCounter] =
        static_cast<double>(UserData::SerializeUserData(UserData::User()).size());
    player.Quit();
}

/// Beside the store, in the folder that the game saves to.
void WriteAndSyncBesideTheStore(benchmark::State& state, const UserStructure& save) {
    play::Player player(ScreenOptions());
    const std::string bytes = UserData::SerializeUserData(save);
    WriteAndSync(state, bytes, player.Device().DataFolder());
    state.counters[textBytesCounter] = static_cast<double>(bytes.size());
    player.Quit();
}

} // namespace

std::vector<Measure> SaveTextMeasures() {
    return {
        {.name = bareName,
         .run = [](benchmark::State& state) { WriteAndSyncBesideTheStore(state, MostTitleRanges()); },
         .floor = "one frame of real time"},
        {.name = "a save of the record with the most title ranges",
         .run = [](benchmark::State& state) { Save(state, MostTitleRanges()); },
         .floor = bareName,
         .maxRatio = 3},
    };
}

} // namespace bench
