#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// How a share dialog ended.
struct ShareResult {
    enum class Ending { Finished, Cancelled, Failed };

    Ending ending = Ending::Finished;
    /// The dialog's result data, or its error message.
    std::string detail;
};

using ShareCallback = std::function<void(const ShareResult&)>;

enum class FacebookEvent { LoggedIn, LoggedOut, LoginCancelled, LoginFailed };

struct FacebookProfile {
    /// Decimal digits, often more than a double holds.
    std::string id;
    std::optional<std::string> email;
};

struct FacebookProfileResult {
    std::optional<FacebookProfile> profile;
    /// Why there is no profile.
    std::string error;
};

struct FacebookPost {
    std::string title;
    std::string text;
    std::string linkUrl;
    std::string imageUrl;
};

class Facebook {
public:
    virtual ~Facebook() = default;

    virtual void Initialize(const std::string& applicationId,
                            std::function<void(FacebookEvent)> listener) = 0;
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
    /// `permissions` and `fields` are lists joined by commas.
    virtual void LogIn(const std::string& permissions) = 0;
    virtual void RequestOwnProfile(const std::string& fields,
                                   std::function<void(const FacebookProfileResult&)> onEnd) = 0;
    virtual void ShowShareDialog(const FacebookPost& post, ShareCallback onEnd) = 0;
};

struct SharedMessage {
    std::string subject;
    /// Plain text.
    std::string text;
    /// Where the sheet appears on a platform that shows it as a pop-over.
    double popOverX = 0;
    double popOverY = 0;
};

/// The device's share sheets. Each reports its end once, between frames.
class Sharing {
public:
    virtual ~Sharing() = default;

    /// Null when the device has no Facebook support.
    [[nodiscard]] virtual Facebook* FacebookService() = 0;

    [[nodiscard]] virtual bool IsTweetSheetAvailable() const = 0;
    virtual void ShowTweetSheet(const std::string& text, ShareCallback onEnd) = 0;
    virtual void ShowShareSheet(const SharedMessage& message, ShareCallback onEnd) = 0;
};

} // namespace platform
