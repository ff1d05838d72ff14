#pragma once

#include <optional>
#include <string>
#include <variant>

namespace platform {

struct ScreenViewHit {
    std::string screenName;
};

struct EventHit {
    std::string category;
    std::string action;
    std::optional<std::string> label;
    std::optional<double> value;
};

struct SocialHit {
    std::string network;
    std::string action;
    std::optional<std::string> target;
};

struct ExceptionHit {
    std::string description;
    bool isFatal = false;
};

struct TimingHit {
    std::string category;
    double milliseconds = 0;
    std::optional<std::string> name;
    std::optional<std::string> label;
};

using AnalyticsHit = std::variant<ScreenViewHit, EventHit, SocialHit, ExceptionHit, TimingHit>;

/// A usage-reporting service. Every call returns at once.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void CreateTracker(const std::string& trackingId) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// While opted out, and in a dry run, hits are dropped.
    virtual void SetOptOut(bool isOptedOut) = 0;
    virtual void SetDryRun(bool isDryRun) = 0;
    virtual void SetAdIdCollection(bool enabled) = 0;

    virtual void Track(const AnalyticsHit& hit) = 0;
    /// Sends the pending hits now.
    virtual void Dispatch() = 0;

    [[nodiscard]] virtual std::optional<std::string> InstallReferrer() const = 0;
};

} // namespace platform
