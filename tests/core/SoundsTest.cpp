/*
 * Listens to which sounds the simulated device starts while effects, playlists, stops and trips to
 * the background are tried. Reading the started sounds also clears them, so each check covers the
 * time since the last one. Waits are computed from the lengths of the loaded tracks, so they hold
 * for music of another length.
 */
#include "core/Sounds.h"

#include "core/Assets.h"
#include "engine/assets/AssetManager.h"
#include "platform/Audio.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Time passes behind an open pop-up, so that nothing but the test makes a sound.
class SoundsTest : public testing::Test {
protected:
    SoundsTest() {
        player.TapOn("0 /sec");
        player.Wait(2);
        // Drops what the start and the tap have sounded, so that a test hears only its own.
        std::ignore = Heard();
    }

    std::vector<std::string> Heard() { return player.Device().TakeSoundsStarted(); }
    static double Seconds(const char* track) {
        const auto sound = Assets::Manager().GetSound(track);
        // A track that is not loaded counts as 0 seconds, so the wait is empty and the check after
        // it fails.
        return sound ? sound->LengthMs() / 1000 : 0;
    }

    Player player{ReturningPlayer()};
};

TEST_F(SoundsTest, AtMostFourEffectsPlayAtOnce) {
    for (int i = 0; i < 5; ++i) {
        Sounds::PlaySound("button-touch");
    }
    EXPECT_EQ(Heard().size(), 4);
    player.Wait(2);
    Sounds::PlaySound("button-touch");
    // An effect is already playing, so one that refuses overlap is not started.
    Sounds::PlaySound("button-fail", Sounds::Overlap::Refused);
    EXPECT_THAT(Heard(), ElementsAre("button-touch"));
}

TEST_F(SoundsTest, APlaylistGoesRoundItsTracks) {
    player.Wait(Seconds("up-and-about"));
    EXPECT_THAT(Heard(), ElementsAre("happy-days-again"));
    Sounds::SetPlaylist(App::MusicPlaylist(Data::defaultCharacterID));
    player.Wait(Seconds("happy-days-again"));
    EXPECT_THAT(Heard(), ElementsAre("up-and-about"));
}

TEST_F(SoundsTest, StoppedMusicComesBackAtItsTrackAfterThreeSeconds) {
    // Moves on to the second track first, so that a return to the start of the list would be
    // noticed.
    player.Wait(Seconds("up-and-about"));
    std::ignore = Heard();
    Sounds::StopAllSoundsAndMusic();
    Sounds::ResumePreviousPlaylist();
    // 2.9 and then 0.2 enclose the three seconds from both sides.
    player.Wait(2.9);
    EXPECT_THAT(Heard(), IsEmpty());
    player.Wait(0.2);
    EXPECT_THAT(Heard(), ElementsAre("happy-days-again"));
}

TEST_F(SoundsTest, MusicPausesInTheBackgroundAndGoesOnWhereItWas) {
    player.Deactivate();
    // Twice the track's length would bring on the next track if the music ran on in the
    // background.
    player.Wait(Seconds("up-and-about") * 2);
    EXPECT_THAT(Heard(), IsEmpty());
    player.Activate();
    EXPECT_THAT(Heard(), ElementsAre("up-and-about"));
    // The track had played for at least the 2 seconds of the fixture before the pause, so one
    // second less than its length is enough. Started from the beginning, it would not be over yet.
    player.Wait(Seconds("up-and-about") - 1);
    EXPECT_THAT(Heard(), ElementsAre("happy-days-again"));
}

} // namespace
} // namespace wickerlore::play
