#pragma once

#include "engine/textures/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetManager;
class Image;
} // namespace engine

namespace wickerlore {

/// `Replace` also drops what is loaded and not named.
enum class AssetMethod { Add, Replace, Remove };

/// Folders or files below "assets".
using AssetPaths = std::vector<std::string>;

/// Which files of the asset tree are loaded, under which names, and when they are dropped again.
/// Completions are stored as they are: wrap them in their owner's `Guard`.
namespace Assets {

/// Gives the manager its scale and its reactions to errors. Called once, before anything is loaded.
void Setup();

[[nodiscard]] engine::AssetManager& Manager();

/// The screen's pictures now come from another scale folder: what is loaded from `oldFolder` is loaded again
/// from the new one, and the textures in use show it as it arrives.
void FollowContentScale(std::string_view oldFolder);

/// Null when no texture of that name is loaded.
[[nodiscard]] engine::TexturePtr GetTexture(std::string_view name);

/// An image of the named texture, not yet added anywhere; an empty one when the texture is not loaded.
[[nodiscard]] std::shared_ptr<engine::Image> CreateImage(std::string_view textureName);

/// The folder sets: what the loading screen needs, what every screen needs, and what one character does.
[[nodiscard]] AssetPaths StartupSet();
[[nodiscard]] AssetPaths MainSet();
[[nodiscard]] AssetPaths CharacterSet(std::string_view characterID);

/// With messages, the work is done behind the loading screen, which then shows for at least two seconds.
/// When there is nothing to load, `onComplete` may run before this returns.
void UpdateAssets(AssetMethod method, const AssetPaths& paths, std::function<void()> onComplete = {},
                  std::vector<std::string> loadingScreenMessages = {});

struct PortraitOptions {
    /// Locks input behind the loading overlay meanwhile.
    bool showLoadingOverlay = false;
    std::function<void()> onComplete;
};

/// `Replace` drops other portraits only.
void UpdateCardPortraitAssets(AssetMethod method, const std::vector<std::string>& cardIDs,
                              PortraitOptions options = {});

/// "cards-portraits/base-set/" and the card's id.
[[nodiscard]] std::string CardPortraitName(std::string_view cardID);
[[nodiscard]] bool IsCardPortraitLoaded(std::string_view cardID);

/// The name under which the file at `path` is loaded.
[[nodiscard]] std::string GetAssetName(std::string_view path);

} // namespace Assets
} // namespace wickerlore
