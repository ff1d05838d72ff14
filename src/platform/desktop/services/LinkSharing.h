#pragma once

#include "platform/Sharing.h"

#include <vector>

namespace platform {
class Browser;
}

namespace platform::desktop {

/// Shares through links: a tweet in the browser, a message in the mail program. What the player does there is
/// out of sight, so a share has finished once its link is open.
class LinkSharing final : public Sharing {
public:
    explicit LinkSharing(Browser& browser) : _browser(browser) {}

    [[nodiscard]] Facebook* FacebookService() override { return nullptr; }

    [[nodiscard]] bool IsTweetSheetAvailable() const override { return true; }
    void ShowTweetSheet(const std::string& text, ShareCallback onEnd) override;
    void ShowShareSheet(const SharedMessage& message, ShareCallback onEnd) override;

    /// Reports the end of the sheets opened since the last call.
    void Deliver();

private:
    struct EndedShare {
        ShareCallback onEnd;
        ShareResult result;
    };

    void Open(const std::string& url, ShareCallback onEnd);

    Browser& _browser;
    std::vector<EndedShare> _ended;
};

} // namespace platform::desktop
