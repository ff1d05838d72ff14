/*
 * Builds the form text by percent-encoding both halves of a pair before joining, so that a "&" or
 * "=" within a value cannot pass for a delimiter.
 */
#include "platform/desktop/network/FormEncoding.h"

#include "platform/desktop/Owned.h"

#include <curl/curl.h>

#include <new>

namespace platform::desktop {
namespace {

std::string PercentEncoded(const std::string& text) {
    const Owned<char, curl_free> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    if (!encoded) {
        throw std::bad_alloc();
    }
    return encoded.get();
}

} // namespace

std::string FormEncoded(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // The pair "a" and "b&c" becomes "a=b%26c".
        form += (form.empty() ? "" : "&") + PercentEncoded(name) + "=" + PercentEncoded(value);
    }
    return form;
}

} // namespace platform::desktop
