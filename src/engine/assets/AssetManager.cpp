/*
 * Keeps loaded assets in a map keyed by kind and name, and feeds that map from the loader's
 * background results. `Enqueue` only collects requests; `LoadQueue` starts them and appends a
 * `Load` that counts them. `TakeResults`, reached from `Update` or `FinishLoading`, takes results
 * in order, passes them to `Store` and completes loads from the front of `_loads`. Images loaded
 * again at another scale factor take the same path with `repaints` set, and `Store` then moves
 * their pixels into the textures already handed out. Callbacks and signals run inside these calls
 * and may call back into the manager.
 */
#include "engine/assets/AssetManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/textures/TexturePage.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace engine {
namespace {

/// What a frame spends on pictures loaded again at another density; the rest waits for the next frame.
constexpr std::chrono::milliseconds repaintBudget{4};

AssetKind KindOf(const std::filesystem::path& path) {
    static const std::map<std::string, AssetKind> kinds{
        {".png", AssetKind::Texture}, {".jpg", AssetKind::Texture}, {".jpeg", AssetKind::Texture},
        {".gif", AssetKind::Texture}, {".xml", AssetKind::Atlas},   {".pex", AssetKind::Emitter},
        {".mp3", AssetKind::Sound},   {".fnt", AssetKind::Bytes}};
    const auto found = kinds.find(path.extension().string());
    return found == kinds.end() ? AssetKind::Data : found->second;
}

/// Folds each atlas's image into the request for its description.
std::vector<AssetRequest> JoinAtlases(const std::vector<AssetRequest>& queue) {
    // An atlas and an image of the same name become one request: "hero.xml" and "hero.png", both
    // named "hero", give one atlas request with `imagePath` "hero.png". With no such image queued,
    // the path is derived from the description's, "ui/hero.xml" giving "ui/hero.png".
    std::vector<AssetRequest> joined;
    // Each request is copied, since `queue` must stay whole for the partner searches of later
    // entries.
    for (AssetRequest request : queue) {
        const auto partner = [&](AssetKind kind) {
            return std::ranges::find_if(queue, [&](const AssetRequest& other) {
                return other.kind == kind && other.name == request.name;
            });
        };
        if (request.kind == AssetKind::Atlas) {
            const auto image = partner(AssetKind::Texture);
            request.imagePath =
                image != queue.end()
                    ? image->path
                    : std::filesystem::path(request.path).replace_extension(".png").generic_string();
        }
        // An image with an atlas of its name is dropped here, as the atlas request already carries
        // its path.
        if (request.kind != AssetKind::Texture || partner(AssetKind::Atlas) == queue.end()) {
            joined.push_back(std::move(request));
        }
    }
    return joined;
}

} // namespace

// Constructor and destructor are defined here because the header only declares `AssetLoader` and
// `LoadedAsset`, and a `unique_ptr` needs the complete type to delete its object.
AssetManager::AssetManager(platform::Device& device) : _loader(std::make_unique<AssetLoader>(device)) {}

AssetManager::~AssetManager() = default;

void AssetManager::Enqueue(const std::string& path, const std::string& name) {
    const AssetKind kind = KindOf(path);
    // A later request for the same kind and name replaces the queued one and moves to the end.
    std::erase_if(_queue, [&](const AssetRequest& old) { return old.kind == kind && old.name == name; });
    _queue.push_back({.kind = kind, .path = path, .name = name, .scaleFactor = _scaleFactor});
}

// This only fills the queue; loading begins with the next `LoadQueue`.
void AssetManager::EnqueueLoadedImagesAgain(std::function<std::string(const std::string&)> pathFor) {
    _pathForScale = std::move(pathFor);
    for (const auto& [key, asset] : _assets) {
        if (key.first == AssetKind::Texture || key.first == AssetKind::Atlas) {
            EnqueueAgain(asset->request);
        }
    }
}

bool AssetManager::EnqueueAgain(const AssetRequest& loaded) {
    // For an atlas the description's path alone decides whether there is another file; its image's
    // path is mapped only after that.
    const std::string path = _pathForScale(loaded.path);
    if (path == loaded.path) {
        return false;
    }
    const auto sameAsset = [&](const AssetRequest& old) {
        // An atlas's image is queued under the atlas's name.
        return old.name == loaded.name && (old.kind == loaded.kind || (loaded.kind == AssetKind::Atlas &&
                                                                       old.kind == AssetKind::Texture));
    };
    std::erase_if(_queue, sameAsset);
    _queue.push_back({.kind = loaded.kind,
                      .path = path,
                      .name = loaded.name,
                      .scaleFactor = _scaleFactor,
                      .repaints = true});
    // The image goes in as a separate request under the atlas's name, for `JoinAtlases` to fold
    // back in when the queue is started.
    if (loaded.kind == AssetKind::Atlas) {
        _queue.push_back({.kind = AssetKind::Texture,
                          .path = _pathForScale(loaded.imagePath),
                          .name = loaded.name,
                          .scaleFactor = _scaleFactor,
                          .repaints = true});
    }
    return true;
}

void AssetManager::LoadQueue(LoadCallbacks callbacks) {
    // The count is taken after joining, since an atlas and its image yield one result.
    const auto requests = JoinAtlases(std::exchange(_queue, {}));
    for (const AssetRequest& request : requests) {
        _loader->Start(request);
    }
    // Results carry no mark of their load; they are matched by order alone. Every batch of `Start`
    // calls therefore needs one `Load` with the same count, pushed in the same order.
    _loads.push_back({.callbacks = std::move(callbacks), .total = requests.size()});
    // With another load ahead, an empty one waits its turn and is completed by `TakeResults`.
    if (requests.empty() && _loads.size() == 1) {
        CompleteOldestLoad();
    }
}

void AssetManager::StartReload(const std::vector<AssetRequest>& requests) {
    const auto joined = JoinAtlases(requests);
    for (const AssetRequest& request : joined) {
        _loader->Start(request);
    }
    _loads.push_back({.total = joined.size()});
}

void AssetManager::Update() {
    // The flag is cleared before the signal, so a handler that calls `Update` does not set it off
    // again.
    if (std::exchange(_restoring, false)) {
        texturesRestored.Emit();
    }
    TakeResults(Waiting::No);
}

void AssetManager::FinishLoading() {
    TakeResults(Waiting::Yes);
}

void AssetManager::TakeResults(Waiting waiting) {
    const auto started = std::chrono::steady_clock::now();
    while (!_loads.empty()) {
        Load& load = _loads.front();
        // Checked before taking a result, so a load completes only after its last asset is stored,
        // and an empty load never reaches the division by `total` below.
        if (load.done == load.total) {
            CompleteOldestLoad();
            continue;
        }
        if (waiting == Waiting::No && !_loader->IsNextReady()) {
            return;
        }
        // Counted before storing, because handlers run by `Store` may enter this loop again
        // through `FinishLoading`. A load of four files reports 0.25, 0.5, 0.75 and 1, with failed
        // files counted too.
        const double progress = static_cast<double>(++load.done) / static_cast<double>(load.total);
        // Copied, because such a nested call may complete this load and destroy it; `load` must
        // not be used after `Store`.
        const auto onProgress = load.callbacks.onProgress;
        LoadedAsset asset = _loader->TakeNext();
        const bool repaints = asset.request.repaints;
        Store(std::move(asset));
        if (onProgress) {
            onProgress(progress);
        }
        // Pictures loaded again for another density are swapped in over several frames, each of which has
        // them uploaded as well.
        if (waiting == Waiting::No && repaints &&
            std::chrono::steady_clock::now() - started >= repaintBudget) {
            // The time is checked only after a picture is stored, so a call makes progress even
            // when one picture alone exceeds the budget.
            return;
        }
    }
}

void AssetManager::CompleteOldestLoad() {
    // Taken off the queue before its callbacks run, so that one of them can start a new load or
    // call `FinishLoading` without meeting this load again.
    const Load load = std::move(_loads.front());
    _loads.pop_front();
    // A load with requests has already reported 1 with its last result; an empty one has had no
    // result to report.
    if (load.total == 0 && load.callbacks.onProgress) {
        load.callbacks.onProgress(1);
    }
    if (load.callbacks.onComplete) {
        load.callbacks.onComplete();
    }
}

void AssetManager::Store(LoadedAsset asset) {
    // A failure leaves an asset already stored under that name in place.
    if (const auto* error = std::get_if<AssetError>(&asset.content)) {
        failed.Emit(*error);
        return;
    }
    const Key key{asset.request.kind, asset.request.name};
    const auto found = _assets.find(key);
    // What was removed while it was being loaded again stays removed.
    if (found == _assets.end() && asset.request.repaints) {
        return;
    }
    if (const auto* texture = std::get_if<TexturePtr>(&asset.content)) {
        _newPages.emplace_back((*texture)->Page());
    } else if (const auto* atlas = std::get_if<TextureAtlas>(&asset.content)) {
        _newPages.emplace_back(atlas->Page());
    }
    const bool isImage = key.first == AssetKind::Texture || key.first == AssetKind::Atlas;
    // Started before the density last changed, it is loaded again at the density now set.
    if (isImage && _pathForScale && asset.request.scaleFactor != _scaleFactor) {
        // The queue is set aside so that the reload starts only what `EnqueueAgain` adds; requests
        // the application has enqueued but not started go back untouched. The asset in hand is
        // still stored below, to be shown until the reload, marked `repaints`, arrives.
        std::vector<AssetRequest> queued = std::exchange(_queue, {});
        if (EnqueueAgain(asset.request)) {
            StartReload(std::exchange(_queue, std::move(queued)));
        } else {
            _queue = std::move(queued);
        }
    }
    // A new name gets a null slot here, which is filled at the end.
    std::unique_ptr<LoadedAsset>& slot = found != _assets.end() ? found->second : _assets[key];
    // A picture loaded again at another density shows in everything that holds it.
    if (slot && asset.request.repaints) {
        if (auto* older = std::get_if<TexturePtr>(&slot->content)) {
            if (auto* newer = std::get_if<TexturePtr>(&asset.content)) {
                (*older)->Repaint(**newer);
                *newer = *older;
                _repainted = true;
            }
        } else if (auto* olderAtlas = std::get_if<TextureAtlas>(&slot->content)) {
            if (auto* newerAtlas = std::get_if<TextureAtlas>(&asset.content)) {
                newerAtlas->TakeOver(*olderAtlas);
                _repainted = true;
            }
        }
    }
    // After a repaint of a single image the new content holds the older texture pointer, so
    // getters go on giving the object that callers already have. The request is stored along with
    // it, so the next change of density compares paths with the file now loaded.
    slot = std::make_unique<LoadedAsset>(std::move(asset));
    logged.Emit("Loaded " + key.second);
}

// Notes nothing in `_missing`, so `Has` and `HasTexture` can ask about a name without recording
// it.
const LoadedAsset* AssetManager::Find(AssetKind kind, std::string_view name) const {
    const auto found = _assets.find({kind, std::string(name)});
    return found == _assets.end() ? nullptr : found->second.get();
}

// A single image wins over an atlas region of the same name, and among atlases the first in name
// order wins.
TexturePtr AssetManager::FindTexture(std::string_view name) const {
    if (const LoadedAsset* single = Find(AssetKind::Texture, name)) {
        return std::get<TexturePtr>(single->content);
    }
    // Keys sort by kind first, so the atlases lie side by side and the walk can stop at the first
    // key of another kind.
    for (auto each = _assets.lower_bound({AssetKind::Atlas, ""});
         each != _assets.end() && each->first.first == AssetKind::Atlas; ++each) {
        const auto& textures = std::get<TextureAtlas>(each->second->content).Textures();
        if (const auto found = textures.find(name); found != textures.end()) {
            return found->second;
        }
    }
    return nullptr;
}

// `Pointer` must be the type that `LoadContent` produces for `kind`; with any other, `std::get`
// throws.
template <typename Pointer>
Pointer AssetManager::Get(AssetKind kind, std::string_view name) const {
    if (const LoadedAsset* asset = Find(kind, name)) {
        return std::get<Pointer>(asset->content);
    }
    _missing.emplace(name);
    return nullptr;
}

TexturePtr AssetManager::GetTexture(std::string_view name) const {
    TexturePtr texture = FindTexture(name);
    if (!texture) {
        _missing.emplace(name);
    }
    return texture;
}

std::vector<TexturePtr> AssetManager::GetTextures(std::string_view prefix) const {
    std::vector<TexturePtr> textures;
    // A name found both as an image and as a region is listed once, and `FindTexture` picks which
    // of the two is given.
    for (const std::string& name : TextureNames(prefix)) {
        textures.push_back(FindTexture(name));
    }
    if (textures.empty()) {
        _missing.emplace(prefix);
    }
    return textures;
}

std::shared_ptr<const EmitterConfig> AssetManager::GetEmitter(std::string_view name) const {
    return Get<std::shared_ptr<const EmitterConfig>>(AssetKind::Emitter, name);
}

std::shared_ptr<platform::Sound> AssetManager::GetSound(std::string_view name) const {
    return Get<std::shared_ptr<platform::Sound>>(AssetKind::Sound, name);
}

std::shared_ptr<const nlohmann::ordered_json> AssetManager::GetData(std::string_view name) const {
    return Get<std::shared_ptr<const nlohmann::ordered_json>>(AssetKind::Data, name);
}

std::shared_ptr<const std::string> AssetManager::GetBytes(std::string_view name) const {
    return Get<std::shared_ptr<const std::string>>(AssetKind::Bytes, name);
}

bool AssetManager::Has(AssetKind kind, std::string_view name) const {
    return Find(kind, name) != nullptr;
}

bool AssetManager::HasTexture(std::string_view name) const {
    return FindTexture(name) != nullptr;
}

// The names come out sorted, because the map orders the keys of one kind by name.
std::vector<std::string> AssetManager::Names(AssetKind kind, std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [key, asset] : _assets) {
        if (key.first == kind && key.second.starts_with(prefix)) {
            names.push_back(key.second);
        }
    }
    return names;
}

std::vector<std::string> AssetManager::TextureNames(std::string_view prefix) const {
    const auto singles = Names(AssetKind::Texture, prefix);
    // The set merges equal names from images and atlases and sorts across them.
    std::set<std::string> names(singles.begin(), singles.end());
    for (const auto& [key, asset] : _assets) {
        if (const auto* atlas = std::get_if<TextureAtlas>(&asset->content)) {
            for (const auto& [name, texture] : atlas->Textures()) {
                if (name.starts_with(prefix)) {
                    names.insert(name);
                }
            }
        }
    }
    return {names.begin(), names.end()};
}

// Drops only the manager's own hold. Queued requests and loads under way are left alone: a reload
// for a removed asset is discarded by `Store`, but an ordinary load stores its asset when it
// arrives.
void AssetManager::Remove(AssetKind kind, std::string_view name) {
    if (const Key key{kind, name}; _assets.erase(key) > 0) {
        logged.Emit("Removed " + key.second);
    }
}

std::size_t AssetManager::PendingTextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, asset] : _assets) {
        if (const auto* texture = std::get_if<TexturePtr>(&asset->content)) {
            bytes += (*texture)->Page()->KeptBytes();
        } else if (const auto* atlas = std::get_if<TextureAtlas>(&asset->content)) {
            // An atlas's page is counted once, however many regions lie on it.
            bytes += atlas->Page()->KeptBytes();
        }
    }
    return bytes;
}

} // namespace engine
