#pragma once

#include <functional>

namespace wickerlore::App {

/// Sets the game clock, works out the seconds since the last save and settles the prison time with them.
void SetGameTime(double timestamp);

[[nodiscard]] double GetUTCDeviceTimeInSeconds();

/// Takes the time from the account service, or failing that from the device, when the last refresh is old
/// enough. `afterRefreshGameTime` runs either before this returns or on a later frame.
void RefreshGameTime(std::function<void()> afterRefreshGameTime = {}, bool bypassConnectionCheck = false);

/// Whether the game clock is at least `expiryInSeconds` past `timestamp`. An unset (NaN) one has expired.
[[nodiscard]] bool HasTimestampExpired(double timestamp, double expiryInSeconds);

enum class PelmoraAPIStatus { NotConnected, Offline, Online };

[[nodiscard]] PelmoraAPIStatus GetPelmoraAPIStatus();

} // namespace wickerlore::App
