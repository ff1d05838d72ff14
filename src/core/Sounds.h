#pragma once

#include "model/MusicPlaylists.h"

#include <string_view>

/// Effects, one-shot music cues and the playlist. A sound that is not loaded is logged and skipped.
namespace wickerlore::Sounds {

/// Whether a sound also plays while others of its kind do.
enum class Overlap { Allowed, Refused };

/// Dropped, not queued, while four effects play.
void PlaySound(std::string_view name, Overlap overlap = Overlap::Allowed);

/// Plays a cue over the music, which goes on as loud as it was.
void PlayEventMusic(std::string_view name, Overlap overlap = Overlap::Allowed);

struct PlaylistOptions {
    /// 0 and 1 both mean once. The track of a one-track playlist repeats for ever.
    int loopCountPerTrack = 0;
    int startingPlaylistIndex = 0;
    double fadeOutPreviousTrackTime = 3;
    double fadeInTime = 3;
};

/// Changes the music, unless that playlist is already playing. An empty one stops it.
void SetPlaylist(const Playlist& playlist, const PlaylistOptions& options = {});

/// Moves the playlist's volume between two fractions of the player's music volume.
void FadeMusic(double fadeTime, double startPercentage, double endPercentage);

/// Remembers the playlist and its track for `ResumePreviousPlaylist`.
void StopAllSoundsAndMusic();

/// With nothing remembered, plays the current character's playlist.
void ResumePreviousPlaylist();

void PauseCurrentTrack();
void ResumeCurrentTrack();

/// Apply the save record's volumes to what is playing.
void SetSoundVolume();
void SetMusicVolume();

/// A slider has moved to `percent`: stores the volume in the record, without saving, and applies it.
void UpdateSoundVolume(double percent);
void UpdateMusicVolume(double percent);

/// Either slider was released: saves, and lets the player hear an effect.
void CompleteUpdateVolume();

} // namespace wickerlore::Sounds
