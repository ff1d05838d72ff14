#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Reports usage to the device's analytics service. Before `Setup`, and on a device without the service,
/// nothing is reported, so callers never test for support. An empty label, name or target is left out.
namespace wickerlore::AnalyticsTracker {

/// Applies the saved opt-out before the first hit.
void Setup();

void TrackScreenView(std::string_view screenName);
void TrackOpenPopUpScreenView(std::string_view popUpName);
/// A view of the root navigator's screen.
void TrackClosePopUpScreenView();

void TrackEvent(std::string_view category, std::string_view action, std::string_view label = {});
void TrackSocialEvent(std::string_view network, std::string_view action, std::string_view target = {});

/// Also written to the log, with or without the service. Password digests are blanked out in both.
void TrackError(std::string_view errorMessage);

/// There is one mark for the whole game: a second start moves it, and the first end clears it.
void TrackCustomTimingStart();
void TrackCustomTimingEnd(std::string_view category, std::string_view name = {}, std::string_view label = {});

void SetUserOptOut(bool isOptedOut);
void SetAdIDCollection(bool enabled);

/// None when there is no install referrer, or it is empty.
[[nodiscard]] std::optional<std::string> GetAnalyticsReferrer();

/// The account's id, or "Guest-" and the device code.
void UpdateUserIDForAnalytics();

} // namespace wickerlore::AnalyticsTracker
