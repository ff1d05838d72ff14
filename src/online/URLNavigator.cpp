/*
 * Hands addresses to the device's browser and shows an error pop-up when it reports failure.
 */
#include "online/URLNavigator.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/DeviceInfo.h"
#include "core/UFS.h"
#include "platform/Device.h"
#include "ui/popups/PortraitPopUps.h"

namespace wickerlore::URLNavigator {
namespace {

bool Open(const std::string& url) {
    return App::Device().browser.Open(url);
}

// Tries the main address, and the backup only if that fails to open. Every platform but Android
// takes the iOS addresses.
bool OpenStorePage(bool atReviewForm) {
    const AppStoreURLs& urls = App::State().appStoreURLs;
    if (App::Profile().platform == Platform::Android) {
        return Open(urls.android) || Open(urls.androidBackup);
    }
    // The review form is reached by a query suffix on both iOS addresses; on Android the flag has
    // no effect.
    const char* suffix = atReviewForm ? "?action=write-review" : "";
    return Open(urls.iOS + suffix) || Open(urls.iOSBackup + suffix);
}

} // namespace

void NavigateToURL(std::string_view httpsURL) {
    const std::string url = "https://" + std::string(httpsURL);
    if (!Open(url)) {
        PopUps::ErrorPopUp(UFS::Out("navigate_to_url_failure", {url}));
    }
}

void NavigateToAppStoreURL(bool takeToWriteReviewPageImmediately) {
    if (!OpenStorePage(takeToWriteReviewPageImmediately)) {
        PopUps::ErrorPopUp(UFS::Out("navigate_to_store_failure"));
    }
}

} // namespace wickerlore::URLNavigator
