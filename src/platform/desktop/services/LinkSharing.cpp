/*
 * Opens the link at once but holds back the outcome until Deliver, so a callback does not run
 * inside the call that asked for the share.
 */
#include "platform/desktop/services/LinkSharing.h"

#include "platform/System.h"
#include "platform/desktop/network/FormEncoding.h"

#include <utility>

namespace platform::desktop {

void LinkSharing::ShowTweetSheet(const std::string& text, ShareCallback onEnd) {
    Open("https://twitter.com/intent/tweet?" + FormEncoded({{"text", text}}), std::move(onEnd));
}

void LinkSharing::ShowShareSheet(const SharedMessage& message, ShareCallback onEnd) {
    Open("mailto:?" + FormEncoded({{"subject", message.subject}, {"body", message.text}}), std::move(onEnd));
}

void LinkSharing::Deliver() {
    // The queue is emptied first: a callback that shares again adds to a new one, reported by the
    // next Deliver.
    for (const EndedShare& share : std::exchange(_ended, {})) {
        share.onEnd(share.result);
    }
}

void LinkSharing::Open(const std::string& url, ShareCallback onEnd) {
    ShareResult result;
    if (!_browser.Open(url)) {
        result = {.ending = ShareResult::Ending::Failed, .detail = "The link could not be opened."};
    }
    _ended.push_back({.onEnd = std::move(onEnd), .result = std::move(result)});
}

} // namespace platform::desktop
