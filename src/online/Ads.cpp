/*
 * Keeps the current `Ads` object in run-local storage, starting with the base class, so `Ads()`
 * also works before `SetupAds` and on a device where that declines.
 */
#include "online/Ads.h"

#include "core/AppState.h"
#include "core/DeviceInfo.h"
#include "core/RunLocal.h"
#include "online/AdNetworkAds.h"

#include <memory>

namespace wickerlore::App {
namespace {

struct CurrentAds {
    std::unique_ptr<wickerlore::Ads> ads = std::make_unique<wickerlore::Ads>();
};

} // namespace

wickerlore::Ads& Ads() {
    return *RunLocal<CurrentAds>().ads;
}

void SetupAds() {
    if (Profile().isLowMemory) {
        State().adsSupported = false;
        return;
    }
    // The old object is destroyed here, so a reference taken from `Ads()` earlier must not be
    // kept.
    RunLocal<CurrentAds>().ads = std::make_unique<AdNetworkAds>();
    Ads().Setup();
}

} // namespace wickerlore::App
