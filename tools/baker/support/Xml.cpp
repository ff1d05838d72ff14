/*
 * Parses XML with errors placed by line, and escapes text for use inside XML.
 */
#include "baker/support/Xml.h"

#include "baker/support/Problems.h"
#include "baker/support/Words.h"

#include <algorithm>

namespace baker {

std::unique_ptr<pugi::xml_document> ParseXml(std::string_view text) {
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) {
        const std::string_view before = text.substr(0, static_cast<std::size_t>(result.offset));
        Fail("line {}: {}", std::ranges::count(before, '\n') + 1, result.description());
    }
    return document;
}

std::string EscapeXml(std::string text) {
    // The ampersand goes first, or the "&lt;" made from "<" would become "&amp;lt;".
    return ReplaceAll(ReplaceAll(ReplaceAll(std::move(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

} // namespace baker
