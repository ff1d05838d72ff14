/*
 * Measures the playing time of baked MP3 files and holds it to what their use allows: long tracks
 * for playlists, exact lengths for loops, short effects and longer cues. All tests go through
 * Seconds, which gives 0 for a file without a readable length. That value fails every check made
 * here, so a missing file is caught as well.
 */
#include "model/MusicPlaylists.h"
#include "model/tables/Data.h"
#include "platform/desktop/audio/Mp3Length.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace wickerlore {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

/// The playing time of a baked sound, as the game reads it; 0 when it is missing.
double Seconds(const std::string& folder, const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(std::filesystem::path(WICKERLORE_ASSET_DIR) / folder / (name + ".mp3")).rdbuf();
    return platform::desktop::Mp3LengthMs(bytes.str()).value_or(0) / 1000;
}

TEST(SoundFilesTest, EveryPlaylistHasFullTracksInTheFolderThatIsLoadedWithIt) {
    for (const auto& [key, tracks] : App::MusicPlaylists()) {
        // A playlist keyed by a playable character has its own folder; all other playlists share
        // one.
        const std::string folder = "music/" + (Data::IsPlayableCharacter(key) ? key : "other");
        for (const std::string& track : tracks) {
            EXPECT_GE(Seconds(folder, track), 45) << track << " in " << folder;
        }
    }
}

TEST(SoundFilesTest, TracksThatLoopAloneEndOnTheirLastBeat) {
    struct Loop {
        const char* playlist;
        double bars;
        double beatsInBar;
        double tempo;
    };
    for (const Loop& loop : {Loop{App::prisonPlaylist, 32, 4, 78}, Loop{App::battlePlaylist, 48, 4, 156},
                             Loop{App::toughBattlePlaylist, 56, 3.5, 168}}) {
        // The expected length is the number of beats times 60 over the tempo: 56 bars of 3.5 beats
        // at 168 are 196 * 60 / 168 = 70 seconds. Only the first track of the playlist is
        // measured.
        EXPECT_NEAR(Seconds("music/other", App::MusicPlaylist(loop.playlist).front()),
                    loop.bars * loop.beatsInBar * 60 / loop.tempo, 0.001)
            << loop.playlist;
    }
}

TEST(SoundFilesTest, EffectsAreTooShortToCrowdOutTheNextTap) {
    for (const char* effect : {"button-touch", "button-success", "button-fail", "left-right-arrow", "pop-up",
                               "upgrades-menu-open", "upgrades-menu-close", "strike-1", "strike-2",
                               "strike-3", "big-strike-1", "big-strike-2", "big-strike-3", "gun-1"}) {
        // The lower bound is what reports a missing effect, since 0 would satisfy the upper one.
        EXPECT_THAT(Seconds("sounds", effect), AllOf(Gt(0), Lt(0.5))) << effect;
    }
}

TEST(SoundFilesTest, CuesAreFlourishesButTheTimeWarpFillsItsAnimation) {
    for (const char* cue :
         {"crowd-cheer", "theme-changed", "limit-reached", "battle-won", "battle-lost", "battle-avoided",
          "spell-of-time", "spell-of-power", "spell-of-haste", "big-red-button", "charged-book",
          "guardian-angel", "exotic-concoction", "milestone-doubler"}) {
        EXPECT_THAT(Seconds("sounds", cue), AllOf(Gt(1), Lt(5))) << cue;
    }
    EXPECT_NEAR(Seconds("sounds", "time-warp"), 14, 0.001);
}

} // namespace
} // namespace wickerlore
