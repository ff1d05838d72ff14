/*
 * Turns the game's reports into hits for the device's analytics service. Each hit goes through
 * `Track`, and `Service` is the gate in front of it: it returns null until `Setup` has set
 * `analyticsSupported`, so earlier hits are dropped and not queued. The one piece of state kept
 * here is the timing mark, which a start writes and an end takes.
 */
#include "online/AnalyticsTracker.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "core/RunLocal.h"
#include "core/navigation/Navigator.h"
#include "model/AccountReplies.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "player/UserData.h"

#include <utility>

namespace wickerlore::AnalyticsTracker {
namespace {

struct TimingMark {
    std::optional<double> startMs;
};

/// Null before the set-up, and on a device without the service.
platform::Analytics* Service() {
    return App::State().analyticsSupported ? App::Device().analytics : nullptr;
}

void Track(const platform::AnalyticsHit& hit) {
    if (platform::Analytics* service = Service()) {
        service->Track(hit);
    }
}

std::optional<std::string> UnlessEmpty(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Tests for the service itself rather than leaving that to `Track`, so the navigator is not asked
// for its screen when nothing would be reported.
void TrackRootScreenView() {
    if (Service() != nullptr) {
        TrackScreenView(ToText(App::RootNavigator().CurrentScreen()));
    }
}

} // namespace

void Setup() {
    platform::Analytics* service = App::Device().analytics;
    if (service == nullptr) {
        Debug::Trace("[AnalyticsTracker] Analytics is not supported on this device.");
        return;
    }
    // Has to come before the setters below. They go through `Service`, which would still return
    // null, and the saved opt-out would be lost without a word.
    App::State().analyticsSupported = true;
    service->CreateTracker(App::googleAnalyticsTrackingID);
    SetUserOptOut(UserData::User().appVars.analyticsOptedOut);
    SetAdIDCollection(true);
    UpdateUserIDForAnalytics();
    // Set ahead of the first view, so that a debug session's opening hit already falls under it.
    service->SetDryRun(App::CurrentMode() == Mode::Debug);
    TrackRootScreenView();
    service->Dispatch();
}

void TrackScreenView(std::string_view screenName) {
    Track(platform::ScreenViewHit{.screenName = std::string(screenName)});
}

void TrackOpenPopUpScreenView(std::string_view popUpName) {
    TrackScreenView(popUpName);
}

void TrackClosePopUpScreenView() {
    TrackRootScreenView();
}

void TrackEvent(std::string_view category, std::string_view action, std::string_view label) {
    Track(platform::EventHit{
        .category = std::string(category), .action = std::string(action), .label = UnlessEmpty(label)});
}

void TrackSocialEvent(std::string_view network, std::string_view action, std::string_view target) {
    Track(platform::SocialHit{
        .network = std::string(network), .action = std::string(action), .target = UnlessEmpty(target)});
}

void TrackError(std::string_view errorMessage) {
    const std::string report = AccountReplies::Redacted(errorMessage);
    // The report is passed as an argument, not as the format, so braces in it are not read as
    // placeholders.
    Debug::Trace("[AnalyticsTracker] {}", report);
    Track(platform::ExceptionHit{.description = report});
}

void TrackCustomTimingStart() {
    if (Service() != nullptr) {
        RunLocal<TimingMark>().startMs = App::Device().clock.UnixTimeMs();
    }
}

void TrackCustomTimingEnd(std::string_view category, std::string_view name, std::string_view label) {
    if (Service() == nullptr) {
        return;
    }
    // Takes the mark and clears it in one step. With starts at 1000 and 4000 and an end at 5000,
    // the hit says 1000 ms; another end then finds no mark and only logs the warning.
    const std::optional<double> startMs = std::exchange(RunLocal<TimingMark>().startMs, std::nullopt);
    if (!startMs) {
        Debug::Trace("[AnalyticsTracker] Warning: the timing \"{}\" ended without a start.", label);
        return;
    }
    Track(platform::TimingHit{.category = std::string(category),
                              .milliseconds = App::Device().clock.UnixTimeMs() - *startMs,
                              .name = UnlessEmpty(name),
                              .label = UnlessEmpty(label)});
}

void SetUserOptOut(bool isOptedOut) {
    if (platform::Analytics* service = Service()) {
        service->SetOptOut(isOptedOut);
    }
}

void SetAdIDCollection(bool enabled) {
    if (platform::Analytics* service = Service()) {
        service->SetAdIdCollection(enabled);
    }
}

std::optional<std::string> GetAnalyticsReferrer() {
    const platform::Analytics* service = Service();
    // A missing referrer is turned into an empty text first, so that one test covers both cases.
    return service != nullptr ? UnlessEmpty(service->InstallReferrer().value_or("")) : std::nullopt;
}

void UpdateUserIDForAnalytics() {
    if (platform::Analytics* service = Service()) {
        // Hands over the id as it stands now, so a later change of account reaches the service
        // only through another call. With no account id and the device code "abc", it is
        // "Guest-abc".
        const std::string& uniqueID = UserData::User().pelmora.uniqueID;
        service->SetUserId(uniqueID.empty() ? "Guest-" + App::State().uniqueDeviceCode : uniqueID);
    }
}

} // namespace wickerlore::AnalyticsTracker
