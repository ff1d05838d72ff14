/*
 * Turns a sheet's XML description into named textures that share one page. The constructor throws
 * at the first fault it finds, so no half-read atlas comes into being. `TakeOver` then joins a new
 * atlas to the texture objects that an older one handed out.
 */
#include "engine/textures/TextureAtlas.h"

#include "engine/textures/TexturePage.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace engine {
namespace {

Rect ReadRect(const pugi::xml_node& node, const char* x, const char* y, const char* width,
              const char* height) {
    return {node.attribute(x).as_double(), node.attribute(y).as_double(), node.attribute(width).as_double(),
            node.attribute(height).as_double()};
}

} // namespace

// Repainting comes first: once the older object takes the place in the map, the new one's page and
// region can no longer be reached there. Names found in only one of the two atlases are left
// alone.
void TextureAtlas::TakeOver(const TextureAtlas& older) {
    for (const auto& [name, texture] : older._textures) {
        if (const auto found = _textures.find(name); found != _textures.end()) {
            texture->Repaint(*found->second);
            found->second = texture;
        }
    }
}

TextureAtlas::TextureAtlas(std::shared_ptr<TexturePage> page, std::string_view xml, double scale)
    : _page(std::move(page)) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw std::runtime_error(result.description());
    }
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root) {
        throw std::runtime_error("no <TextureAtlas> element");
    }
    const Rect pageArea = Texture::FromPage(_page)->Region();
    for (const pugi::xml_node& node : root.children("SubTexture")) {
        const std::string name = node.attribute("name").as_string();
        const Rect region = ReadRect(node, "x", "y", "width", "height");
        if (!pageArea.Encloses(region)) {
            throw std::runtime_error("the region \"" + name + "\" lies outside the image");
        }
        // pugixml reads a missing attribute as 0, so an entry without a frame gives a 0 by 0
        // rectangle here.
        const Rect frame = ReadRect(node, "frameX", "frameY", "frameWidth", "frameHeight");
        // When a name occurs twice, the last entry wins.
        _textures[name] = std::make_shared<Texture>(_page, region, scale, name,
                                                    frame.IsEmpty() ? std::nullopt : std::optional(frame));
    }
}

} // namespace engine
