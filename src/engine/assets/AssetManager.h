#pragma once

#include "engine/Signal.h"
#include "engine/textures/Texture.h"

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace platform {
struct Device;
class Sound;
} // namespace platform

namespace engine {

class AssetLoader;
struct AssetRequest;
struct EmitterConfig;
struct LoadedAsset;

/// `Texture` is a single image; the regions of an atlas are textures that come and go with their `Atlas`.
enum class AssetKind { Texture, Atlas, Emitter, Sound, Data, Bytes };

struct AssetError {
    enum class Kind { Io, Parse };

    Kind kind = Kind::Io;
    std::string description;
};

/// Stored as they are: wrap them in their owner's `Guard`.
struct LoadCallbacks {
    std::function<void()> onComplete;
    /// From 0 to 1.
    std::function<void(double)> onProgress;
};

/// Loads application files in the background and hands them out by name.
class AssetManager {
public:
    explicit AssetManager(platform::Device& device);
    ~AssetManager();

    /// A file could not be loaded. The others still are, and the load completes as usual.
    Signal<const AssetError&> failed;
    /// Follows a lost context, once drawing may go on.
    Signal<> texturesRestored;
    /// What the manager does, line by line.
    Signal<const std::string&> logged;

    /// Pixels to a unit, for the images enqueued from now on.
    void SetScaleFactor(double scaleFactor) { _scaleFactor = scaleFactor; }
    /// Enqueues every loaded image and atlas again, from the file that `pathFor` gives for its own, at the
    /// scale factor now set; those for which it gives their own file stay as they are. The textures already
    /// handed out show the new pixels once they are loaded, and so do the images that were still loading at
    /// the density before: `pathFor` is kept for them.
    void EnqueueLoadedImagesAgain(std::function<std::string(const std::string&)> pathFor);
    /// Whether textures that were handed out have shown other pixels since the last call.
    [[nodiscard]] bool TakeRepainted() { return std::exchange(_repainted, false); }

    /// The extension tells the kind: an image, ".xml" (an atlas, with the image of the same path), ".pex",
    /// ".mp3", ".fnt" (bytes), or else JSON data. An atlas's image may be enqueued beside it, under the same
    /// name. What is loaded replaces an asset of the same kind and name.
    void Enqueue(const std::string& path, const std::string& name);
    /// Starts on what was enqueued. Loads complete in the order they were started, from `Update` or
    /// `FinishLoading`; one with nothing to do and nothing ahead of it completes inside this call.
    void LoadQueue(LoadCallbacks callbacks);
    [[nodiscard]] bool IsLoading() const { return !_loads.empty(); }
    /// Takes in what the background has finished; the engine calls it every frame. Pictures loaded again at
    /// another density take a few milliseconds of a call at most, and the rest wait for the next.
    void Update();
    /// Waits for every load, and for those that their callbacks start.
    void FinishLoading();

    /// Each getter gives null for a name that is not loaded, and notes it in `MissingNames`.
    [[nodiscard]] TexturePtr GetTexture(std::string_view name) const;
    /// Every texture whose name begins with `prefix`, in name order.
    [[nodiscard]] std::vector<TexturePtr> GetTextures(std::string_view prefix) const;
    [[nodiscard]] std::shared_ptr<const EmitterConfig> GetEmitter(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<platform::Sound> GetSound(std::string_view name) const;
    /// Keys stay in the order of the file.
    [[nodiscard]] std::shared_ptr<const nlohmann::ordered_json> GetData(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const std::string> GetBytes(std::string_view name) const;

    [[nodiscard]] bool Has(AssetKind kind, std::string_view name) const;
    /// Single images and atlas regions alike.
    [[nodiscard]] bool HasTexture(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names(AssetKind kind, std::string_view prefix = {}) const;
    /// Single images and atlas regions alike, sorted.
    [[nodiscard]] std::vector<std::string> TextureNames(std::string_view prefix = {}) const;
    [[nodiscard]] const std::set<std::string>& MissingNames() const { return _missing; }

    /// Its memory is freed as soon as nothing shows or plays it any more.
    void Remove(AssetKind kind, std::string_view name);

    /// The pages of the images loaded since the last call, for the engine to send ahead of their first frame.
    [[nodiscard]] std::vector<std::weak_ptr<TexturePage>> TakeNewPages() {
        return std::exchange(_newPages, {});
    }

    /// The pixels of the loaded images that have not been uploaded yet.
    [[nodiscard]] std::size_t PendingTextureBytes() const;
    /// Called by the engine; `texturesRestored` follows from the next `Update`.
    void OnContextCreated() { _restoring = true; }

private:
    using Key = std::pair<AssetKind, std::string>;

    struct Load {
        LoadCallbacks callbacks;
        std::size_t total = 0;
        std::size_t done = 0;
    };

    enum class Waiting { No, Yes };

    void TakeResults(Waiting waiting);
    void CompleteOldestLoad();
    /// Enqueues what `loaded` asked for at the density now set; false where it has no other file.
    bool EnqueueAgain(const AssetRequest& loaded);
    /// Starts `requests` as a load of its own, with nothing to call.
    void StartReload(const std::vector<AssetRequest>& requests);
    void Store(LoadedAsset asset);
    [[nodiscard]] const LoadedAsset* Find(AssetKind kind, std::string_view name) const;
    [[nodiscard]] TexturePtr FindTexture(std::string_view name) const;
    template <typename Pointer>
    [[nodiscard]] Pointer Get(AssetKind kind, std::string_view name) const;

    std::unique_ptr<AssetLoader> _loader;
    double _scaleFactor = 1;
    std::function<std::string(const std::string&)> _pathForScale;
    std::vector<AssetRequest> _queue;
    std::deque<Load> _loads;
    std::map<Key, std::unique_ptr<LoadedAsset>> _assets;
    mutable std::set<std::string> _missing;
    std::vector<std::weak_ptr<TexturePage>> _newPages;
    bool _restoring = false;
    bool _repainted = false;
};

} // namespace engine
