#pragma once

#include <string_view>

/// Leaves the game for the browser or the app store. A link that cannot be opened gets an error pop-up.
namespace wickerlore::URLNavigator {

/// `httpsURL` is a host and a path, without the scheme.
void NavigateToURL(std::string_view httpsURL);

void NavigateToAppStoreURL(bool takeToWriteReviewPageImmediately);

} // namespace wickerlore::URLNavigator
