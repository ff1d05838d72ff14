/*
 * Turns each hit into one JSON object, written as a line to the log and then passed to the
 * observer. Track picks the ToJson overload by the kind of hit and adds the time, tracker and
 * user. Keys keep the order in which they were added, so "type" comes first.
 */
#include "platform/desktop/services/LocalAnalytics.h"

#include "platform/System.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace platform::desktop {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
void AddIfPresent(Json& object, const char* key, const std::optional<T>& value) {
    // An absent value leaves its key out; it is not written as null.
    if (value) {
        object[key] = *value;
    }
}

Json ToJson(const ScreenViewHit& hit) {
    return {{"type", "screen"}, {"name", hit.screenName}};
}

Json ToJson(const EventHit& hit) {
    Json object{{"type", "event"}, {"category", hit.category}, {"action", hit.action}};
    AddIfPresent(object, "label", hit.label);
    AddIfPresent(object, "value", hit.value);
    return object;
}

Json ToJson(const SocialHit& hit) {
    Json object{{"type", "social"}, {"network", hit.network}, {"action", hit.action}};
    AddIfPresent(object, "target", hit.target);
    return object;
}

Json ToJson(const ExceptionHit& hit) {
    return {{"type", "exception"}, {"description", hit.description}, {"fatal", hit.isFatal}};
}

Json ToJson(const TimingHit& hit) {
    Json object{
        {"type", "timing"}, {"category", hit.category}, {"milliseconds", std::llround(hit.milliseconds)}};
    AddIfPresent(object, "name", hit.name);
    AddIfPresent(object, "label", hit.label);
    return object;
}

} // namespace

void LocalAnalytics::Track(const AnalyticsHit& hit) {
    // Tested first, so a refused hit reaches neither the log nor the observer.
    if (_isOptedOut || _isDryRun) {
        return;
    }
    // A new kind of hit needs its own ToJson, or this does not compile.
    Json object = std::visit([](const auto& kind) { return ToJson(kind); }, hit);
    object["time"] = std::llround(_clock.UnixTimeMs());
    object["tracker"] = _trackingId;
    object["user"] = _userId;

    // An error report may quote a reply that is not UTF-8.
    constexpr int oneLine = -1;
    // Line breaks inside strings are escaped, so a hit stays on one line. Invalid bytes become the
    // replacement character, where the default would throw.
    const std::string line = object.dump(oneLine, ' ', false, Json::error_handler_t::replace);
    _log.Append(line);
    if (_observer) {
        _observer(line);
    }
}

} // namespace platform::desktop
