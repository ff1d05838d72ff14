#include "model/save/SafeJson.h"

#include "utils/Maths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace wickerlore::SafeJson {
namespace {

using Json = nlohmann::json;

/// The length of the token that `text` begins with: a quoted text, a number, or any other single byte.
std::size_t TokenLength(std::string_view text) {
    if (text.front() == '"') {
        std::size_t end = 1;
        while (end < text.size() && text[end] != '"') {
            end += text[end] == '\\' ? 2 : 1;
        }
        return std::min(end + 1, text.size());
    }
    if (text.front() >= '0' && text.front() <= '9') {
        return std::min(text.find_first_not_of("0123456789.eE+-"), text.size());
    }
    return 1;
}

bool IsOverflowingNumber(std::string_view token) {
    const bool isNumber = token.front() >= '0' && token.front() <= '9';
    return isNumber && !Maths::ParseNumber(token) &&
           std::isinf(std::strtod(std::string(token).c_str(), nullptr));
}

/// Replaces the two things that cost the parser the whole text or the stack: overflowing numbers, and deep
/// nests.
std::string Tamed(std::string_view text) {
    std::string tamed;
    tamed.reserve(text.size());
    std::ptrdiff_t depth = 0;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, TokenLength(text));
        text.remove_prefix(token.size());

        if (token == "[" || token == "{") {
            ++depth;
        }
        const bool isTooDeep = depth > maxDepth;
        if (token == "]" || token == "}") {
            --depth;
        }

        if (isTooDeep) {
            tamed += depth == maxDepth ? "null" : "";
        } else if (IsOverflowingNumber(token)) {
            tamed += Maths::NumberText(std::numeric_limits<double>::max());
        } else {
            tamed += token;
        }
    }
    return tamed;
}

} // namespace

std::optional<Json> Parse(std::string_view text) {
    if (text.size() > maxBytes) {
        return std::nullopt;
    }
    Json value = Json::parse(Tamed(text), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Json Number(double number) {
    constexpr double largestExactWhole = 9007199254740992; // 2^53
    const double finite = Maths::ToFinite(number);
    if (finite == std::floor(finite) && std::abs(finite) <= largestExactWhole) {
        return Maths::ToInt64(finite);
    }
    return finite;
}

bool IsEmptyText(const Json& value) {
    return value.is_string() && value.get_ref<const std::string&>().empty();
}

std::optional<std::string> AsText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        return value.is_number_float() ? Maths::NumberText(value.get<double>()) : value.dump();
    }
    return std::nullopt;
}

std::optional<double> AsNumber(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    return value.is_string() ? Maths::ParseNumber(value.get_ref<const std::string&>()) : std::nullopt;
}

} // namespace wickerlore::SafeJson
