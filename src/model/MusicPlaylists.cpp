/*
 * Gives the background tracks for a character id or for one of the three named situations. The
 * table is built on the first call and then lives as long as the program, so callers may keep the
 * references.
 */
#include "model/MusicPlaylists.h"

namespace wickerlore::App {

const std::map<std::string, Playlist, std::less<>>& MusicPlaylists() {
    static const std::map<std::string, Playlist, std::less<>> playlists{
        {"NHd69eSI", {"up-and-about", "happy-days-again"}},
        {"0G3syAhzn", {"a-spooky-tale", "ghosts-and-gremlins"}},
        {"nRF2fb8dd", {"happy-me", "be-optimistic"}},
        {"ALow3pPsk", {"cool-old-tune", "do-not-cross"}},
        {"VUouFT2aJ", {"family-fun", "happy-sun"}},
        {"3mYf1iAm3", {"corporate-visions", "driven-to-success"}},
        {"QaRVoUxjy", {"unforgettable-adventure", "something-wonderful"}},
        {"miBukggsB", {"rich-and-beautiful", "casual-game"}},
        {prisonPlaylist, {"get-trapped"}},
        {battlePlaylist, {"start-a-fight"}},
        {toughBattlePlaylist, {"unstoppable-desire"}},
    };
    return playlists;
}

const Playlist& MusicPlaylist(std::string_view key) {
    static const Playlist silence;
    // The map's transparent comparator takes the `string_view` as it is, without building a string
    // for the search.
    const auto found = MusicPlaylists().find(key);
    return found != MusicPlaylists().end() ? found->second : silence;
}

} // namespace wickerlore::App
