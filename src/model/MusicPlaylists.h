#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

/// Track names in playing order.
using Playlist = std::vector<std::string>;

namespace App {

inline constexpr const char* prisonPlaylist = "Prison";
inline constexpr const char* battlePlaylist = "Battle";
inline constexpr const char* toughBattlePlaylist = "Tough Battle";

/// Keyed by the playable characters' ids and the three names above.
[[nodiscard]] const std::map<std::string, Playlist, std::less<>>& MusicPlaylists();

/// Empty for an unknown key.
[[nodiscard]] const Playlist& MusicPlaylist(std::string_view key);

} // namespace App
} // namespace wickerlore
