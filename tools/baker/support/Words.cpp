/*
 * Small text helpers for trimming, splitting, replacing and converting numbers, independent of the
 * global locale.
 */
#include "baker/support/Words.h"

#include "baker/support/Problems.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace baker {

std::string Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // The last piece has no separator after it; the minimum turns npos into the text's end.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = Trim(text.substr(start, end - start)); !piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so replacing "&" with "&amp;" does not find its
    // own result again. `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<double> TryNumber(std::string_view text) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The pointer check refuses leftovers, as in "12px", and isfinite refuses "inf" and "nan",
    // which from_chars accepts.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

double ToNumber(std::string_view text) {
    if (const std::optional<double> number = TryNumber(text)) {
        return *number;
    }
    Fail("\"{}\" is not a number", text);
}

std::string ToText(double number) {
    std::string text = fmt::format("{:.4f}", number);
    // 2.5 goes from "2.5000" to "2.5", and 100 from "100.0000" to "100." and then "100"; the point
    // protects the whole part's zeros.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    // A tiny negative such as -0.00001 rounds to "-0.0000" and arrives here as "-0".
    return text == "-0" ? "0" : text;
}

} // namespace baker
