/*
 * Derives the store addresses and the user agent from the device's app descriptor, then sets up
 * ads, analytics and the social network in that order. The addresses go into the shared app state,
 * the user agent into the device's HTTP client.
 */
#include "app/OutsideServices.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "online/Ads.h"
#include "online/AnalyticsTracker.h"
#include "online/SocialNetwork.h"
#include "platform/Device.h"
#include "platform/Http.h"

namespace wickerlore::OutsideServices {
namespace {

// Each platform gets one link in the store app's own scheme and one https link to fall back on.
// `applicationID` serves the Android pair alone; the iOS pair uses a constant.
AppStoreURLs BuildStoreLinks(std::string_view applicationID) {
    return {.iOS = fmt::format("itms-apps://{}/app/id{}", App::iOSStoreHost, App::iOSAppID),
            .iOSBackup = fmt::format("https://{}/app/id{}", App::iOSStoreHost, App::iOSAppID),
            .android = fmt::format("market://details?id={}", applicationID),
            .androidBackup =
                fmt::format("https://{}/store/apps/details?id={}", App::androidStoreHost, applicationID)};
}

std::string UserAgent(const platform::AppDescriptor& descriptor) {
    return fmt::format("Mozilla/5.0 (compatible; {}/{}; {}) {}/{}", descriptor.name, descriptor.versionNumber,
                       App::appWebsiteURL, descriptor.runtimeName, descriptor.runtimeVersion);
}

} // namespace

void Setup() {
    platform::Device& device = App::Device();
    App::State().appStoreURLs = BuildStoreLinks(device.descriptor.id);
    const std::string userAgent = UserAgent(device.descriptor);
    // Set before the services below, so that a request they make through this client already
    // carries it.
    device.http.SetUserAgent(userAgent);
    Debug::Trace("[App] User agent: {}", userAgent);

    App::SetupAds();
    AnalyticsTracker::Setup();
    SocialNetwork::Setup();
}

} // namespace wickerlore::OutsideServices
