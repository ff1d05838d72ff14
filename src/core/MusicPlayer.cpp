/*
 * Plays one music track at a time on a channel that starts silent and is brought up by a fade.
 * `SetPlaylist` stores the list and, at once or after the old track has faded out, lets
 * `StartPlaylist` choose the first track. `PlayNextTrackInPlaylist` then steps through the list
 * and wraps round at its end. In lists of several tracks a polling watcher starts the fade-out
 * near a track's end, and the channel's completion callback moves on to the next. These timers
 * survive screen changes, so `Silence` has to remove them.
 */
#include "core/MusicPlayer.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/timing/GameJuggler.h"
#include "engine/animation/Juggler.h"
#include "engine/assets/AssetManager.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "player/UserData.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace wickerlore {
namespace {

constexpr const char* watcherID = "currentTrackDelayedCall";
constexpr const char* loopBlockID = "soundsBlockLoopsDelayedCall";
constexpr const char* playlistChangeID = "fadeOutPreviousTrackDelayedCall";
constexpr GameJuggler::AddOptions acrossScreens{.removeOnScreenChange = false};

constexpr double trackFadeTime = 3;
constexpr double watcherPeriod = 0.5;
constexpr int forEver = std::numeric_limits<int>::max();

void RemoveMusicTimers() {
    for (const char* ID : {watcherID, loopBlockID, playlistChangeID}) {
        GameJuggler::RemoveContentByID(ID);
    }
}

} // namespace

void MusicPlayer::SetPlaylist(const Playlist& playlist, const Sounds::PlaylistOptions& options) {
    // An empty list is kept out of this shortcut, so a request to stop always reaches
    // `StopMusicChannel`.
    if (!playlist.empty() && playlist == _current.playlist) {
        Debug::Trace("[Sounds] Same playlist - doing nothing!");
        return;
    }
    _current.playlist = playlist;
    if (playlist.empty()) {
        StopMusicChannel();
        return;
    }
    const int repeats = options.loopCountPerTrack == 1 ? 0 : options.loopCountPerTrack;
    // With two tracks a count of 3 stays 3 and a count of 1 becomes 0; with a single track the
    // requested count is ignored.
    _current.loopCount = playlist.size() == 1 ? forEver : repeats;

    // Captures `options` by value, because the call may run seconds later, when the caller's
    // object is gone.
    const auto start =
        Guard([this, options] { StartPlaylist(options.startingPlaylistIndex, options.fadeInTime); });
    if (_musicTrack && options.fadeOutPreviousTrackTime != 0) {
        FadeMusic(options.fadeOutPreviousTrackTime, 1, 0);
        // Drops a start still waiting from an earlier change, so that only the latest one runs.
        GameJuggler::RemoveContentByID(playlistChangeID);
        GameJuggler::DelayCall(playlistChangeID, options.fadeOutPreviousTrackTime, start, acrossScreens);
    } else {
        start();
    }
}

void MusicPlayer::StartPlaylist(int startingIndex, double fadeInTime) {
    StopMusicChannel();
    // Clamps to the list, then steps one back because `PlayNextTrackInPlaylist` adds one first.
    // With three tracks, a start of 5 becomes 2, is stored as 1 and plays index 2.
    _current.index = std::min(std::max(startingIndex, 0), static_cast<int>(_current.playlist.size()) - 1) - 1;
    PlayNextTrackInPlaylist(fadeInTime);
}

void MusicPlayer::PlayNextTrackInPlaylist(double fadeInTime) {
    if (_current.playlist.empty()) {
        return;
    }
    Debug::Trace("[Sounds] Beginning next track...");
    // Also clears the last track's loop count and its watcher. The index is left alone, so the
    // next line can go on from it.
    StopMusicChannel();
    _current.index = (_current.index + 1) % static_cast<int>(_current.playlist.size());
    const std::string& name = _current.playlist[static_cast<std::size_t>(_current.index)];
    _musicTrack = Assets::Manager().GetSound(name);
    if (!_musicTrack) {
        Debug::Trace("[Sounds] The music ({}) could not be loaded from the asset manager.", name);
        return;
    }
    PlayTrackFrom(0);
    FadeMusic(fadeInTime, 0, 1);
    if (_current.playlist.size() > 1) {
        GameJuggler::RepeatCall(watcherID, watcherPeriod, Guard([this] { WatchForEndOfTrack(); }),
                                acrossScreens);
    }
}

// The channel starts at volume 0, so a caller must set the level afterwards, by `FadeMusic` or
// `SetLevel`.
void MusicPlayer::PlayTrackFrom(double positionMs) {
    _musicChannel =
        App::Device().audio.Play(_musicTrack, {.startMs = positionMs,
                                               .loopCount = _current.loopCount,
                                               .volume = 0,
                                               .onComplete = Guard([this] { OnMusicComplete(); })});
}

void MusicPlayer::OnMusicComplete() {
    Debug::Trace("[Sounds] Music track COMPLETE!");
    PlayNextTrackInPlaylist(trackFadeTime);
}

void MusicPlayer::WatchForEndOfTrack() {
    // For a track of 60,000 ms this holds until 57,000 ms, which leaves just enough time for the
    // fade.
    if (!_musicChannel || _musicChannel->PositionMs() < _musicTrack->LengthMs() - trackFadeTime * 1000) {
        return;
    }
    // The watcher polls about six times within the last three seconds; the block makes them count
    // as one loop.
    if (!std::exchange(_blockMoreLoopsCompleted, true)) {
        ++_currentTrackLoopsCompleted;
        GameJuggler::DelayCall(loopBlockID, trackFadeTime,
                               Guard([this] { _blockMoreLoopsCompleted = false; }), acrossScreens);
    }
    // With a loop count of 3 the fade begins near the end of the third pass, with 0 near the end
    // of the first.
    if (_currentTrackLoopsCompleted >= _current.loopCount) {
        // Stops the watcher, which would otherwise restart the fade at every poll. The next track
        // does not depend on these timers: it starts from `OnMusicComplete`.
        RemoveMusicTimers();
        Debug::Trace("[Sounds] Track Complete!");
        FadeMusic(trackFadeTime, 1, 0);
    }
}

void MusicPlayer::FadeMusic(double fadeTime, double startPercentage, double endPercentage) {
    // An earlier fade would otherwise outlast a shorter one, and leave the music at its own level.
    App::Juggler().RemoveTweens(this);
    if (fadeTime <= 0) {
        SetLevel(endPercentage);
        return;
    }
    SetLevel(startPercentage);
    App::Juggler().StartTween(this, fadeTime,
                              {.onUpdate = Guard([this, startPercentage, endPercentage](double progress) {
                                   SetLevel(startPercentage + (endPercentage - startPercentage) * progress);
                               })});
}

void MusicPlayer::SetLevel(double percentage) {
    if (_musicChannel) {
        _musicChannel->SetVolume(UserData::User().appVars.musicVolume * percentage);
    }
}

void MusicPlayer::PauseCurrentTrack() {
    // A second pause finds no channel and so keeps the position already stored.
    if (_musicChannel) {
        _pausedAtMs = _musicChannel->PositionMs();
        std::exchange(_musicChannel, nullptr)->Stop();
    }
}

void MusicPlayer::ResumeCurrentTrack() {
    // Taking the position out makes a second resume do nothing.
    if (const auto positionMs = std::exchange(_pausedAtMs, std::nullopt)) {
        PlayTrackFrom(*positionMs);
        SetLevel(1);
    }
}

void MusicPlayer::StopAndRemember() {
    // Leaves `_current` empty, so that `SetPlaylist` does not take the remembered list for the one
    // already playing.
    _previous = std::exchange(_current, {});
    Silence();
}

bool MusicPlayer::ResumeRemembered() {
    const Place place = std::exchange(_previous, {});
    if (place.playlist.empty()) {
        return false;
    }
    SetPlaylist(place.playlist, {.loopCountPerTrack = place.loopCount, .startingPlaylistIndex = place.index});
    return true;
}

void MusicPlayer::StopMusicChannel() {
    Silence();
    _musicTrack.reset();
    _currentTrackLoopsCompleted = 0;
    _blockMoreLoopsCompleted = false;
}

// Keeps the track and its loop count, which `StopMusicChannel` clears as well.
void MusicPlayer::Silence() {
    if (_musicChannel) {
        std::exchange(_musicChannel, nullptr)->Stop();
    }
    _pausedAtMs.reset();
    RemoveMusicTimers();
}

} // namespace wickerlore
