/*
 * Doubles for device services that record what they are asked or fail on request. The browser and
 * the output keep what they are given, and the Facebook double also stores callbacks for the test
 * to call. FlakyStorage wraps each store that it opens in a FlakyStore, which passes calls on to
 * the real one and looks at the storage's switches at each flush.
 */
#include "support/platform/Doubles.h"

#include "platform/desktop/LinuxSystem.h"

namespace platform::headless {
namespace {

// Holds a reference to the storage that opened it, so that storage must outlive it.
class FlakyStore final : public KeyValueStore {
public:
    FlakyStore(std::unique_ptr<KeyValueStore> real, const FlakyStorage& storage)
        : _real(std::move(real)), _storage(storage) {}

    [[nodiscard]] bool WasUnreadable() const override { return _real->WasUnreadable(); }
    [[nodiscard]] std::optional<StoreFailure> OpenFailure() const override { return _real->OpenFailure(); }
    [[nodiscard]] std::optional<StoredValue> Get(const std::string& key) const override {
        return _real->Get(key);
    }
    void Set(const std::string& key, StoredValue value) override { _real->Set(key, std::move(value)); }
    void Clear() override { _real->Clear(); }
    [[nodiscard]] bool Flush() override {
        // Both switches are copied, so FlushFailure tells of the last flush even if the test has
        // changed them since.
        _refused = _storage.flushesFail;
        _withoutCause = _storage.failuresHaveNoCause;
        // A refused flush does not reach the real store, though earlier calls of Set and Clear
        // have.
        return !_refused && _real->Flush();
    }
    [[nodiscard]] std::optional<StoreFailure> FlushFailure() const override {
        if (!_refused) {
            return _real->FlushFailure();
        }
        return _withoutCause ? std::nullopt
                             : std::optional<StoreFailure>({.reason = "refused", .isDiskFull = true});
    }

private:
    std::unique_ptr<KeyValueStore> _real;
    const FlakyStorage& _storage;
    bool _refused = false;
    bool _withoutCause = false;
};

} // namespace

// Starts out with the desktop's own rule; a test can put another in its place.
RecordingBrowser::RecordingBrowser() : accepts(desktop::SystemBrowser::Accepts) {}

bool RecordingBrowser::Open(const std::string& url) {
    if (!accepts(url)) {
        return false;
    }
    _opened.push_back(url);
    return true;
}

void RecordingOutput::WriteLine(std::string_view line) {
    text.append(line).push_back('\n');
    if (echoToStandardError) {
        desktop::StandardErrorOutput().WriteLine(line);
    }
}

std::unique_ptr<KeyValueStore> FlakyStorage::Open(const std::string& name) {
    return std::make_unique<FlakyStore>(_real.Open(name), *this);
}

void FakeFacebook::Initialize(const std::string& id, std::function<void(FacebookEvent)> listener) {
    applicationId = id;
    raise = std::move(listener);
}

void FakeFacebook::RequestOwnProfile(const std::string& fields,
                                     std::function<void(const FacebookProfileResult&)> onEnd) {
    profileRequests.push_back(fields);
    // Only the newest callback is held: a second request before the answer replaces the first.
    answerProfile = std::move(onEnd);
}

void FakeFacebook::ShowShareDialog(const FacebookPost& post, ShareCallback onEnd) {
    posts.push_back(post);
    endShare = std::move(onEnd);
}

} // namespace platform::headless
