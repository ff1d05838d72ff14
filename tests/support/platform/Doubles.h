#pragma once

#include "platform/Sharing.h"
#include "platform/Storage.h"
#include "platform/System.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::headless {

class FakeClock final : public Clock {
public:
    explicit FakeClock(double unixSeconds = 0) : _unixSecondsAtStart(unixSeconds) {}

    [[nodiscard]] double UnixTimeMs() const override { return (_unixSecondsAtStart + _elapsed) * 1000; }
    [[nodiscard]] double MonotonicSeconds() const override { return _elapsed; }

    void Advance(double seconds) { _elapsed += seconds; }
    /// Sets the date, as a player could; the monotonic time stays.
    void SetUnixSeconds(double seconds) { _unixSecondsAtStart = seconds - _elapsed; }

private:
    double _unixSecondsAtStart;
    double _elapsed = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string Text() const override { return _text; }
    void SetText(const std::string& text) override { _text = text; }

private:
    std::string _text;
};

/// Accepts the links that the desktop would, and opens none of them.
class RecordingBrowser final : public Browser {
public:
    RecordingBrowser();

    [[nodiscard]] bool Open(const std::string& url) override;

    /// The links accepted since the last call.
    [[nodiscard]] std::vector<std::string> TakeOpened() { return std::exchange(_opened, {}); }

    std::function<bool(const std::string& url)> accepts;

private:
    std::vector<std::string> _opened;
};

class RecordingOutput final : public DebugOutput {
public:
    void WriteLine(std::string_view line) override;

    /// Every line so far, each ended by a newline.
    std::string text;
    bool echoToStandardError = false;
};

/// A real storage whose flushes can be made to fail, as on a full disk.
class FlakyStorage final : public Storage {
public:
    explicit FlakyStorage(Storage& real) : _real(real) {}

    [[nodiscard]] std::unique_ptr<KeyValueStore> Open(const std::string& name) override;

    /// Every flush fails, as on a full disk.
    bool flushesFail = false;
    /// The failing flushes give no cause, as a device may not.
    bool failuresHaveNoCause = false;

private:
    Storage& _real;
};

/// Records what it is asked, and leaves the answers to the test, which calls the callbacks that it holds.
class FakeFacebook final : public Facebook {
public:
    void Initialize(const std::string& id, std::function<void(FacebookEvent)> listener) override;
    [[nodiscard]] bool IsAuthenticated() const override { return isAuthenticated; }
    void LogIn(const std::string& permissions) override { logIns.push_back(permissions); }
    void RequestOwnProfile(const std::string& fields,
                           std::function<void(const FacebookProfileResult&)> onEnd) override;
    void ShowShareDialog(const FacebookPost& post, ShareCallback onEnd) override;

    bool isAuthenticated = false;

    std::string applicationId;
    std::vector<std::string> logIns;
    std::vector<std::string> profileRequests;
    std::vector<FacebookPost> posts;

    std::function<void(FacebookEvent)> raise;
    std::function<void(const FacebookProfileResult&)> answerProfile;
    ShareCallback endShare;
};

} // namespace platform::headless
