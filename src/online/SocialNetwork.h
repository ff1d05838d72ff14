#pragma once

#include "utils/EnumText.h"

#include <functional>
#include <string>

/// The Facebook log-in, and sharing through the device's dialogs.
namespace wickerlore::SocialNetwork {

enum class FacebookRequestType {
    /// Log in, or sign up when the profile has no account.
    Connect,
    Login,
    /// Link the profile to the current account.
    Link,
};

enum class ShareMethod { Facebook, Twitter, Message };

constexpr auto TextsOf(ShareMethod) {
    return std::to_array<std::string_view>({"Facebook", "Twitter", "Message"});
}

struct SharedContent {
    std::string title;
    std::string description;
    std::string linkUrl;
    std::string imageUrl;
};

void Setup();

/// Logs in to Facebook and hands the profile to the account flows. It replaces a log-in that is under way.
void FacebookConnect(FacebookRequestType facebookRequestType);

/// `onCompleteFunction` runs once, however the share ends, and also when it is unavailable.
void Share(ShareMethod shareMethod, const SharedContent& content,
           std::function<void()> onCompleteFunction = {});

} // namespace wickerlore::SocialNetwork
