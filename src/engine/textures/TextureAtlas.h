#pragma once

#include "engine/textures/Texture.h"

#include <map>
#include <string_view>

namespace engine {

/// The named regions of one page.
class TextureAtlas {
public:
    /// Reads the atlas's description file. Throws `std::runtime_error` when it is broken.
    TextureAtlas(std::shared_ptr<TexturePage> page, std::string_view xml, double scale);

    [[nodiscard]] const std::map<std::string, TexturePtr, std::less<>>& Textures() const { return _textures; }
    [[nodiscard]] const std::shared_ptr<TexturePage>& Page() const { return _page; }

    /// This atlas replaces `older`: the textures that `older` handed out show this one's pixels from now on,
    /// and stand for its regions of the same names.
    void TakeOver(const TextureAtlas& older);

private:
    std::shared_ptr<TexturePage> _page;
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

} // namespace engine
