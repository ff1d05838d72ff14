#pragma once

#include "baker/pictures/Expression.h"
#include "baker/support/Files.h"
#include "baker/support/Problems.h"

#include <pugixml.hpp>

#include <memory>

namespace baker {

/// A picture or a kit part, as its source gives it.
struct Drawing {
    std::string name;
    std::string atlas;
    std::string source;
    pugi::xml_node root;
    /// `frame` and `t`, for one frame of an animation.
    Parameters parameters;
};

using Drawings = std::map<std::string, Drawing>;

/// Every drawing under the content folder, by name.
class Library {
public:
    Library(const fs::path& content, Problems& problems);

    [[nodiscard]] const Drawings& Pictures() const { return _pictures; }
    [[nodiscard]] const Drawing& FindPicture(const std::string& name) const;
    [[nodiscard]] const Drawing& FindPart(const std::string& name) const;

private:
    void LoadFolder(const fs::path& folder, const std::string& atlas, Drawings& drawings, Problems& problems);

    std::vector<std::unique_ptr<pugi::xml_document>> _documents;
    Drawings _pictures;
    Drawings _parts;
};

} // namespace baker
