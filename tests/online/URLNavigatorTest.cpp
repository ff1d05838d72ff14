/*
 * Opens links through a browser double that first takes web pages and then refuses everything, and
 * compares the opened addresses and the pop-ups.
 */
#include "online/URLNavigator.h"

#include "OnlineTest.h"
#include "core/AppState.h"
#include "core/UFS.h"
#include "support/platform/Doubles.h"

namespace wickerlore::URLNavigator {
namespace {

using Links = OnlineTest;

TEST_F(Links, TheStoreFallsBackOnItsWebPageAndThenOnOnePopUp) {
    Start();
    App::State().appStoreURLs = {.iOS = "store://app", .iOSBackup = "https://store.example/app"};
    NavigateToAppStoreURL(true);
    NavigateToURL("maker.example/terms/");
    EXPECT_THAT(device->Browser().TakeOpened(),
                testing::ElementsAre("https://store.example/app?action=write-review",
                                     "https://maker.example/terms/"));
    EXPECT_FALSE(App::State().showingPopUp);

    // With no store link accepted, one pop-up has to tell of it, not one for each address.
    device->Browser().accepts = [](const std::string&) { return false; };
    NavigateToAppStoreURL(false);
    NavigateToURL("maker.example/terms/");
    const Texts shown = TakePopUps();
    EXPECT_THAT(shown, testing::Contains(UFS::Out("navigate_to_store_failure")).Times(1));
    EXPECT_THAT(shown, testing::Contains(testing::HasSubstr("https://maker.example/terms/")));
}

} // namespace
} // namespace wickerlore::URLNavigator
