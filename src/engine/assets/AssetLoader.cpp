/*
 * Turns asset requests into decoded content on up to three worker threads and gives the results
 * back in request order. `Start` puts a job in the shared queue and its future at the end of
 * `_results`; a worker in `Work` runs the job, and `TakeNext` takes the front future, so a slow
 * file holds back those asked for after it. A load that throws a standard exception arrives as an
 * `AssetError` in its result. `_mutex` guards `_jobs` alone, so `Start`, `IsNextReady` and
 * `TakeNext` must be called from one thread.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/particles/EmitterConfig.h"
#include "engine/textures/TexturePage.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t maxWorkers = 3;

// Its own type lets `Load` report a failed read as `Io` and any other standard exception as
// `Parse`.
struct UnreadableFile : std::runtime_error {
    explicit UnreadableFile(const std::string& path) : std::runtime_error(path + ": cannot be read") {}
};

std::string ReadFile(const platform::Device& device, const std::string& path) {
    auto bytes = device.files.Read(path);
    if (!bytes) {
        throw UnreadableFile(path);
    }
    return std::move(*bytes);
}

std::shared_ptr<TexturePage> LoadPage(const platform::Device& device, const std::string& path) {
    auto bitmap = device.images.Decode(ReadFile(device, path));
    if (!bitmap) {
        throw std::runtime_error("holds no picture");
    }
    // The page can read and decode its file again later. The function copies the path but refers
    // to the device's members, so the device must outlive the page.
    return std::make_shared<TexturePage>(std::move(*bitmap),
                                         [&files = device.files, &images = device.images, path] {
                                             return images.Decode(files.Read(path).value_or(""));
                                         });
}

std::shared_ptr<platform::Sound> LoadSound(const platform::Device& device, const std::string& path) {
    if (auto sound = device.audio.Load(path)) {
        return sound;
    }
    // A null sound does not say why it failed, so a file that exists is taken to have the wrong
    // content.
    if (!device.files.Exists(path)) {
        throw UnreadableFile(path);
    }
    throw std::runtime_error("holds no sound");
}

decltype(LoadedAsset::content) LoadContent(const platform::Device& device, const AssetRequest& request) {
    switch (request.kind) {
    case AssetKind::Texture:
        return Texture::FromPage(LoadPage(device, request.path), request.scaleFactor, request.name);
    case AssetKind::Atlas:
        return TextureAtlas(LoadPage(device, request.imagePath), ReadFile(device, request.path),
                            request.scaleFactor);
    case AssetKind::Emitter:
        return std::make_shared<const EmitterConfig>(ParseEmitterConfig(ReadFile(device, request.path)));
    case AssetKind::Sound:
        return LoadSound(device, request.path);
    case AssetKind::Data:
        return std::make_shared<const nlohmann::ordered_json>(
            nlohmann::ordered_json::parse(ReadFile(device, request.path)));
    case AssetKind::Bytes:
        break;
    }
    return std::make_shared<const std::string>(ReadFile(device, request.path));
}

LoadedAsset Load(const platform::Device& device, const AssetRequest& request) {
    try {
        return {request, LoadContent(device, request)};
    } catch (const UnreadableFile& error) {
        return {request, AssetError{AssetError::Kind::Io, error.what()}};
    } catch (const std::exception& error) {
        return {request, AssetError{AssetError::Kind::Parse, request.path + ": " + error.what()}};
    }
}

} // namespace

void AssetLoader::Start(AssetRequest request) {
    std::packaged_task<LoadedAsset()> job(
        [this, wanted = std::move(request)] { return Load(_device, wanted); });
    // The future has to be taken before the job is moved into the queue.
    _results.push_back(job.get_future());
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _jobAdded.notify_one();
    // A call adds one thread at most, and only while untaken results outnumber the threads: with
    // one worker and one result outstanding, none is added.
    if (_workers.size() < std::min(maxWorkers, _results.size())) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

bool AssetLoader::IsNextReady() const {
    return !_results.empty() &&
           _results.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

LoadedAsset AssetLoader::TakeNext() {
    auto result = std::move(_results.front());
    _results.pop_front();
    return result.get();
}

void AssetLoader::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // With jobs left, the wait returns true even after a stop request; the second test ends the
    // loop then and leaves those jobs unrun.
    while (_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Unlocked while the job runs, so that other workers can take jobs and `Start` does not
        // block.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace engine
