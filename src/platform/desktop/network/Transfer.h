#pragma once

#include "platform/Http.h"
#include "platform/desktop/Owned.h"

#include <curl/curl.h>

#include <filesystem>

namespace platform::desktop {

/// One request as libcurl runs it, and the reply that it gathers.
class Transfer {
public:
    /// An empty `caFile` stands for the system's certificates.
    Transfer(const HttpRequest& request, const std::string& userAgent, const std::filesystem::path& caFile);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    [[nodiscard]] CURL* Handle() const { return _handle.get(); }

    /// Call once, when libcurl has ended the transfer with `result`.
    [[nodiscard]] HttpResponse TakeResponse(CURLcode result);

private:
    void SetTarget(const HttpRequest& request);
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    Owned<CURL, curl_easy_cleanup> _handle;
    std::string _body;
    std::size_t _maxReplyBytes = 0;
};

} // namespace platform::desktop
