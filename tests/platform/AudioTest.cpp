/*
 * Checks the desktop's sound code on silent MP3 data built in memory: how a length is counted from
 * frames, how channels advance, loop and complete, and how they drive SDL_mixer. TimedAudio moves
 * its channels by the seconds given to Advance and can do without a speaker, so the rules for
 * loops and completions are tested with a null one. The mixer tests choose SDL's audio driver by a
 * hint, which has to be set before the speaker is opened.
 */
#include "platform/desktop/audio/MixerSpeaker.h"
#include "platform/desktop/audio/Mp3Length.h"
#include "platform/desktop/audio/TimedAudio.h"
#include "platform/desktop/disk/DiskFiles.h"
#include "support/platform/TemporaryFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace platform::desktop {
namespace {

using namespace std::string_literals;

/// Frames of 24 ms: MPEG-1, 48 kHz, 128 kbit/s, stereo.
std::string SilentMp3(int frames) {
    std::string frame = "\xFF\xFB\x94";
    // The fourth header byte is a zero that comes from this resize, along with the silent body. A
    // frame takes 144 * 128000 / 48000 = 384 bytes, and its 1152 samples last 24 ms.
    frame.resize(384);
    std::string bytes;
    for (int i = 0; i < frames; ++i) {
        bytes += frame;
    }
    return bytes;
}

TEST(Mp3Length, CountsWholeFramesAndLeavesOutTagsAndPadding) {
    std::string encoderTag = SilentMp3(1);
    // In a stereo MPEG-1 frame the tag stands behind 4 header bytes and 32 bytes of side
    // information, hence 36. Delay and padding are 12-bit numbers, 0x240 and 0x180, packed into
    // three bytes.
    encoderTag.replace(36, 4, "Info");
    encoderTag.replace(177, 3, "\x24\x01\x80"); // A delay of 576 samples and a padding of 384: 20 ms.

    EXPECT_EQ(Mp3LengthMs(SilentMp3(50)), 1200);
    // The ID3 size bytes 0 0 1 0 carry 7 bits each and so mean 128, the length of the filler. The
    // s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(Mp3LengthMs("ID3\4\0\0\0\0\1\0"s + std::string(128, 'x') + SilentMp3(50) + "TAG"), 1200);
    // The tag's own frame is not counted: 1200 - 20 = 1180.
    EXPECT_EQ(Mp3LengthMs(encoderTag + SilentMp3(50)), 1180);
    // Of 768 bytes 500 are left, one whole frame of 384 and a torn one that does not count.
    EXPECT_EQ(Mp3LengthMs(SilentMp3(2).substr(0, 500)), 24);
    // The third claims a tag far longer than its data, and the last is a tag frame with no sound
    // behind it.
    for (const std::string& junk :
         {""s, "\xFF\xFB"s, "ID3\4\0\0\x7F\x7F\x7F\x7F"s, std::string(999, '\xFF'), encoderTag}) {
        EXPECT_FALSE(Mp3LengthMs(junk));
    }
}

class SoundFiles : public testing::Test {
protected:
    void SetUp() override {
        // 50 frames last 1.2 s, and 2500 last 60 s.
        ASSERT_TRUE(files.Write(WritableFolder::Data, "effect.mp3", SilentMp3(50)));
        ASSERT_TRUE(files.Write(WritableFolder::Data, "track.mp3", SilentMp3(2500)));
    }

    headless::TemporaryFolder folder;
    DiskFiles files{{.application = folder.Path(), .data = folder.Path()}};
};

TEST_F(SoundFiles, AChannelRepeatsFromItsStartPositionAndCompletesOnceWithoutASpeaker) {
    TimedAudio audio(files, nullptr);
    int completions = 0;
    const auto channel = audio.Play(audio.Load("effect.mp3"),
                                    {.startMs = 200, .loopCount = 2, .onComplete = [&] { ++completions; }});

    // From 200 ms on, 1 s of the sound is left, so 1.5 s runs past its end once. That is no
    // completion while a loop remains.
    audio.Advance(1.5);
    EXPECT_DOUBLE_EQ(channel->PositionMs(), 500);
    EXPECT_EQ(completions, 0);

    audio.Advance(0.75);
    audio.Advance(10);
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(audio.Load("missing.mp3"), nullptr);
}

TEST_F(SoundFiles, ACompletionMayStopAndStartChannels) {
    TimedAudio audio(files, nullptr);
    const auto sound = audio.Load("effect.mp3");
    std::shared_ptr<SoundChannel> stopped;
    std::shared_ptr<SoundChannel> started;
    // Both channels come due within Advance(2), so this completion changes the channels while they
    // are being advanced. The one it stops must not complete, and the one it starts must not be
    // moved by the rest of that step.
    audio.Play(sound, {.onComplete = [&] {
                   stopped->Stop();
                   started = audio.Play(sound, {.loopCount = std::numeric_limits<int>::max()});
               }});
    stopped = audio.Play(sound, {.onComplete = [] { ADD_FAILURE() << "A stopped channel completed."; }});

    audio.Advance(2);
    EXPECT_EQ(started->PositionMs(), 0);
    // A million seconds make about 833,333 passes of 1.2 s, far fewer than the loop count.
    audio.Advance(1'000'000);
    EXPECT_TRUE(started->IsPlaying());
}

TEST_F(SoundFiles, TheMixerHoldsEffectsStreamsTracksAndLetsNoOldChannelTouchANewOne) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const std::unique_ptr<Speaker> speaker = OpenMixerSpeaker();
    ASSERT_TRUE(speaker) << SDL_GetError();
    TimedAudio audio(files, speaker.get());
    const auto effect = audio.Load("effect.mp3");
    const auto track = audio.Load("track.mp3");
    constexpr int endless = std::numeric_limits<int>::max();
    constexpr int query = -1;

    const auto oldEffect = audio.Play(effect, {.loopCount = endless});
    // Ends the first effect behind the back of its channel object, so the new effect is given
    // mixer channel 0 again. In the same way the new track takes over SDL_mixer's single music
    // slot.
    Mix_HaltChannel(0);
    const auto newEffect = audio.Play(effect, {.startMs = 600, .loopCount = endless, .volume = 0.5});
    const auto oldTrack = audio.Play(track, {});
    const auto newTrack = audio.Play(track, {.startMs = 30'000, .loopCount = endless, .volume = 0.25});
    // Both objects have lost their place to a newer sound, which muting or stopping them must not
    // touch.
    for (const auto& old : {oldEffect, oldTrack}) {
        old->SetVolume(0);
        old->Stop();
    }
    EXPECT_EQ(Mix_Playing(query), 1);
    // SDL_mixer's full volume is 128, so 0.5 gives 64 and 0.25 gives 32. The -1 asks for the
    // volume without setting it.
    EXPECT_EQ(Mix_Volume(0, query), 64);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(query), 32);
    EXPECT_GE(Mix_GetMusicPosition(nullptr), 29.9);

    audio.StopAll();
    EXPECT_EQ(Mix_Playing(query), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(MixerSpeaker, IsAbsentWithoutASoundDevice) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    EXPECT_EQ(OpenMixerSpeaker(), nullptr);
}

/// Without a sound card, the system's sound library would tell of every step of its failure.
TEST(MixerSpeaker, OpensOrNotWithoutAWordOnStandardError) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "alsa", SDL_HINT_OVERRIDE);
    testing::internal::CaptureStderr();
    // Either result will do, as a machine may have a sound card; what counts is that nothing is
    // printed.
    static_cast<void>(OpenMixerSpeaker());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace platform::desktop
