#pragma once

#include "platform/Analytics.h"
#include "platform/desktop/disk/BoundedLog.h"

#include <functional>

namespace platform {
class Clock;
}

namespace platform::desktop {

/// Writes each hit as a line of JSON to a local file. Nothing leaves the machine.
class LocalAnalytics final : public Analytics {
public:
    LocalAnalytics(const Clock& clock, BoundedLog log) : _clock(clock), _log(std::move(log)) {}

    void CreateTracker(const std::string& trackingId) override { _trackingId = trackingId; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetOptOut(bool isOptedOut) override { _isOptedOut = isOptedOut; }
    void SetDryRun(bool isDryRun) override { _isDryRun = isDryRun; }
    void Track(const AnalyticsHit& hit) override;

    // A desktop has no advertising id and no install referrer, and hits are written as they come.
    void SetAdIdCollection(bool /*enabled*/) override {}
    void Dispatch() override {}
    [[nodiscard]] std::optional<std::string> InstallReferrer() const override { return std::nullopt; }

    /// `observer` is given the line of every hit that is accepted.
    void Observe(std::function<void(const std::string&)> observer) { _observer = std::move(observer); }

private:
    const Clock& _clock;
    BoundedLog _log;
    std::function<void(const std::string&)> _observer;
    std::string _trackingId;
    std::string _userId;
    bool _isOptedOut = false;
    bool _isDryRun = false;
};

} // namespace platform::desktop
