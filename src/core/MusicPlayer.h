#pragma once

#include "core/Sounds.h"
#include "engine/Object.h"

#include <optional>

namespace platform {
class Sound;
class SoundChannel;
} // namespace platform

namespace wickerlore {

/// Plays a playlist round and round, fading between its tracks and between playlists.
class MusicPlayer : public engine::Object {
public:
    void SetPlaylist(const Playlist& playlist, const Sounds::PlaylistOptions& options);
    void FadeMusic(double fadeTime, double startPercentage, double endPercentage);

    /// Sets the music to this fraction of the player's music volume.
    void SetLevel(double percentage);

    void PauseCurrentTrack();
    void ResumeCurrentTrack();

    /// Silences the music and remembers where it was.
    void StopAndRemember();

    /// Starts the remembered track again from its beginning. False when none is remembered.
    [[nodiscard]] bool ResumeRemembered();

private:
    struct Place {
        Playlist playlist;
        int index = -1;
        /// 0 means once.
        int loopCount = 0;
    };

    void StartPlaylist(int startingIndex, double fadeInTime);
    void PlayNextTrackInPlaylist(double fadeInTime);
    void PlayTrackFrom(double positionMs);
    void OnMusicComplete();
    void WatchForEndOfTrack();
    void StopMusicChannel();
    void Silence();

    Place _current;
    Place _previous;
    /// Set while a track plays or is paused.
    std::shared_ptr<platform::Sound> _musicTrack;
    std::shared_ptr<platform::SoundChannel> _musicChannel;
    /// Set while the track is paused.
    std::optional<double> _pausedAtMs;
    int _currentTrackLoopsCompleted = 0;
    bool _blockMoreLoopsCompleted = false;
};

} // namespace wickerlore
