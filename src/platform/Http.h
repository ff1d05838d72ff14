#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Post;
    /// Only "https://" addresses are served.
    std::string url;
    /// Form-encoded into the body of a POST, or the query of a GET.
    FormFields fields;
    /// For the whole exchange, in real time.
    double timeoutSeconds = 15;
    /// The longest body taken; a longer reply ends as an `IoError`. The caller knows what its peer sends.
    std::size_t maxReplyBytes = 0;
};

enum class HttpOutcome {
    /// A reply arrived, whatever its status. Redirects are not followed.
    Replied,
    TimedOut,
    /// The peer's certificate was not accepted, or no secure connection could be made.
    SecurityError,
    /// Anything else, an oversized reply included.
    IoError,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::IoError;
    int status = 0;
    std::optional<std::string> contentType;
    std::string body;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// For every later request.
    virtual void SetUserAgent(std::string userAgent) = 0;

    /// Returns at once. `onEnd` runs exactly once, between frames, and never inside this call.
    virtual void Send(HttpRequest request, Callback onEnd) = 0;
};

/// Probes one address in the background, on its own schedule.
class Reachability {
public:
    virtual ~Reachability() = default;

    /// Does nothing when the monitor runs already.
    virtual void Start(std::string url) = 0;

    /// The latest answer; true until there is one.
    [[nodiscard]] virtual bool IsReachable() const = 0;
};

} // namespace platform
