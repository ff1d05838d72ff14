/*
 * Plays effects and cues on channels kept in one run-local state, and passes playlist work to the
 * `MusicPlayer` held there. Effects are limited by dropping finished channels and counting the
 * rest, while cues share a single slot. The volumes live in the user's record: a slider's update
 * writes there first, and the matching Set function then reads the value back and applies it.
 */
#include "core/Sounds.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/MusicPlayer.h"
#include "core/RunLocal.h"
#include "core/navigation/Screens.h"
#include "engine/assets/AssetManager.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "player/UserData.h"

#include <vector>

namespace wickerlore::Sounds {
namespace {

constexpr std::size_t parallelSoundsLimit = 4;

using Channel = std::shared_ptr<platform::SoundChannel>;

struct SoundState {
    /// Oldest first.
    std::vector<Channel> effects;
    /// The most recent cue.
    Channel eventMusic;
    std::shared_ptr<MusicPlayer> music = std::make_shared<MusicPlayer>();
};

SoundState& State() {
    return RunLocal<SoundState>();
}

// Removes finished channels before handing out the list, so its size is the number of effects
// playing now. It is the stored list itself, and `PlaySound` appends to it.
std::vector<Channel>& PlayingEffects() {
    std::erase_if(State().effects, [](const Channel& channel) { return !channel->IsPlaying(); });
    return State().effects;
}

/// Null when the sound is not loaded.
Channel PlayOnce(std::string_view kind, std::string_view name, double volume) {
    auto sound = Assets::Manager().GetSound(name);
    if (!sound) {
        Debug::Trace("[Sounds] The {} ({}) could not be loaded from the asset manager.", kind, name);
        return nullptr;
    }
    return App::Device().audio.Play(std::move(sound), {.volume = volume});
}

} // namespace

void PlaySound(std::string_view name, Overlap overlap) {
    std::vector<Channel>& playing = PlayingEffects();
    // Checked before `overlap`, so a fifth effect is dropped even when overlapping is allowed.
    if (playing.size() >= parallelSoundsLimit) {
        Debug::Trace("[Sounds] Prevented sound as {}>={}", playing.size(), parallelSoundsLimit);
        return;
    }
    // Refuses while any effect plays, not just one of the same name.
    if (overlap == Overlap::Refused && !playing.empty()) {
        return;
    }
    if (Channel channel = PlayOnce("sound", name, UserData::User().appVars.soundVolume)) {
        playing.push_back(std::move(channel));
    }
}

void PlayEventMusic(std::string_view name, Overlap overlap) {
    Channel& latest = State().eventMusic;
    if (overlap == Overlap::Refused && latest && latest->IsPlaying()) {
        return;
    }
    // A cue that is not loaded leaves the earlier one in its slot, where it can still be stopped.
    if (Channel channel = PlayOnce("event music", name, UserData::User().appVars.musicVolume)) {
        latest = std::move(channel);
    }
}

void SetPlaylist(const Playlist& playlist, const PlaylistOptions& options) {
    State().music->SetPlaylist(playlist, options);
}

void FadeMusic(double fadeTime, double startPercentage, double endPercentage) {
    State().music->FadeMusic(fadeTime, startPercentage, endPercentage);
}

void StopAllSoundsAndMusic() {
    // Stopped channels stay in the list until the next `PlayingEffects` call removes them.
    for (const Channel& effect : PlayingEffects()) {
        effect->Stop();
    }
    if (State().eventMusic) {
        State().eventMusic->Stop();
    }
    State().music->StopAndRemember();
    Debug::Trace("[Sounds] Stopped all sounds");
}

void ResumePreviousPlaylist() {
    if (State().music->ResumeRemembered()) {
        return;
    }
    // Without a current character nothing is started.
    if (const CharacterVars* vars = App::CurrentCharacterVars()) {
        SetPlaylist(App::MusicPlaylist(vars->playerCharacter.ID));
    }
}

void PauseCurrentTrack() {
    State().music->PauseCurrentTrack();
}

void ResumeCurrentTrack() {
    State().music->ResumeCurrentTrack();
}

void SetSoundVolume() {
    if (const std::vector<Channel>& playing = PlayingEffects(); !playing.empty()) {
        playing.back()->SetVolume(UserData::User().appVars.soundVolume);
    }
}

void SetMusicVolume() {
    // The 1 is a fraction of the recorded music volume, which `SetLevel` looks up itself.
    State().music->SetLevel(1);
    if (State().eventMusic) {
        State().eventMusic->SetVolume(UserData::User().appVars.musicVolume);
    }
}

void UpdateSoundVolume(double percent) {
    // Must come before `SetSoundVolume`, which reads the record: 50 percent is stored as 0.5.
    UserData::User().appVars.soundVolume = percent / 100;
    SetSoundVolume();
}

void UpdateMusicVolume(double percent) {
    UserData::User().appVars.musicVolume = percent / 100;
    SetMusicVolume();
}

void CompleteUpdateVolume() {
    // Slider moves change only the record in memory, so one save on release covers them all.
    UserData::SaveUserData();
    PlaySound("button-touch");
}

} // namespace wickerlore::Sounds
