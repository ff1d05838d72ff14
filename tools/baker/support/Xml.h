#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace baker {

/// Throws, with the line's number, unless `text` is well-formed.
[[nodiscard]] std::unique_ptr<pugi::xml_document> ParseXml(std::string_view text);

/// `text` made safe as an element's content or a double-quoted attribute.
[[nodiscard]] std::string EscapeXml(std::string text);

} // namespace baker
