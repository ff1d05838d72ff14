/*
 * Sets up a libcurl easy handle for one HTTPS request, gathers the body as it arrives and turns
 * the end of the transfer into an HttpResponse. The handle holds a pointer to this object for
 * Receive, so the object must stay in place until the transfer is over.
 */
#include "platform/desktop/network/Transfer.h"

#include "platform/desktop/network/FormEncoding.h"

#include <algorithm>

namespace platform::desktop {
namespace {

/// libcurl takes 0 for no limit at all.
long TimeoutMs(double seconds) {
    constexpr double longestMs = 3'600'000;
    // 10 seconds give 10000 and 0.0004 give 1, as do zero and negative values. The cap of an hour
    // keeps the cast within a 32-bit long.
    return seconds * 1000 >= 1 ? static_cast<long>(std::min(seconds * 1000, longestMs)) : 1;
}

bool IsLoopback(std::string_view url) {
    return url.starts_with("https://127.0.0.1:") || url.starts_with("https://localhost:");
}

HttpOutcome OutcomeOf(CURLcode result) {
    switch (result) {
    case CURLE_OK:
        return HttpOutcome::Replied;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpOutcome::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
    // A URL that is not https ends here, since the constructor allows no other protocol.
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpOutcome::SecurityError;
    default:
        return HttpOutcome::IoError;
    }
}

} // namespace

Transfer::Transfer(const HttpRequest& request, const std::string& userAgent,
                   const std::filesystem::path& caFile)
    : _handle(curl_easy_init()), _maxReplyBytes(request.maxReplyBytes) {
    if (!_handle) {
        throw std::bad_alloc();
    }
    CURL* const handle = Handle();
    SetTarget(request);
    // Redirects are not followed, so a 302 reaches the caller as the status.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, TimeoutMs(request.timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs is abandoned at the time-out, not waited for.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // libcurl sends a request again when a reused connection drops, and a sign-up must not arrive twice.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    if (!caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
        // Keeps a default certificate directory from being consulted beside the given file.
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
}

void Transfer::SetTarget(const HttpRequest& request) {
    const std::string form = FormEncoded(request.fields);
    std::string url = request.url;
    if (request.method == HttpMethod::Post) {
        // libcurl takes a copy, as `form` ends with this method. This option also makes the
        // request a POST, even with an empty form.
        curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, form.c_str());
    } else if (!form.empty()) {
        // With the field b=2, "/p" becomes "/p?b=2" and "/p?a=1" becomes "/p?a=1&b=2".
        url += (url.find('?') == std::string::npos ? "?" : "&") + form;
    }
    curl_easy_setopt(Handle(), CURLOPT_URL, url.c_str());
    if (IsLoopback(url)) {
        curl_easy_setopt(Handle(), CURLOPT_NOPROXY, "*");
    }
}

HttpResponse Transfer::TakeResponse(CURLcode result) {
    HttpResponse response{.outcome = OutcomeOf(result)};
    if (response.outcome != HttpOutcome::Replied) {
        return response;
    }
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);

    constexpr int lastRequest = -1;
    curl_header* header = nullptr;
    if (curl_easy_header(Handle(), "Content-Type", 0, CURLH_HEADER, lastRequest, &header) == CURLHE_OK) {
        response.contentType = header->value;
    }
    response.body = std::move(_body);
    return response;
}

std::size_t Transfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    std::string& body = self._body;
    // With a limit of 10 and 8 bytes held, 2 more fit but 3 end the transfer, which then counts as
    // an IoError without a body.
    if (body.size() + size * count > self._maxReplyBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, size * count);
    return size * count;
}

} // namespace platform::desktop
