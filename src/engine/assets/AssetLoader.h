#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/textures/TextureAtlas.h"

#include <condition_variable>
#include <future>
#include <thread>
#include <variant>

namespace engine {

struct AssetRequest {
    AssetKind kind = AssetKind::Bytes;
    std::string path;
    std::string name;
    double scaleFactor = 1;
    /// For an atlas, whose `path` is its description's.
    std::string imagePath;
    /// The same picture at another density: the textures handed out of the one loaded before show it.
    bool repaints = false;
};

struct LoadedAsset {
    AssetRequest request;
    std::variant<AssetError, TexturePtr, TextureAtlas, std::shared_ptr<const EmitterConfig>,
                 std::shared_ptr<platform::Sound>, std::shared_ptr<const nlohmann::ordered_json>,
                 std::shared_ptr<const std::string>>
        content;
};

/// Reads and decodes files on a few threads of its own, and gives the results back in the order of asking.
class AssetLoader {
public:
    explicit AssetLoader(platform::Device& device) : _device(device) {}

    void Start(AssetRequest request);
    [[nodiscard]] bool IsNextReady() const;
    /// Waits for the oldest result that has not been taken. There must be one.
    [[nodiscard]] LoadedAsset TakeNext();

private:
    void Work(const std::stop_token& stop);

    platform::Device& _device;
    std::deque<std::future<LoadedAsset>> _results;
    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::deque<std::packaged_task<LoadedAsset()>> _jobs;
    /// Last, so that the threads have ended before anything they use.
    std::vector<std::jthread> _workers;
};

} // namespace engine
