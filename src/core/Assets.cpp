/*
 * Turns asset paths into files, queues them in the engine's asset manager or removes them from it,
 * and loads the queue. GetFiles gives each file a kind, from its path, and a name; the manager is
 * asked by both, so the names built for lookups must match those of GetAssetName. UpdateAssets can
 * open the loading screen before it hands over to LoadSet, while UpdateCardPortraitAssets loads
 * directly. Both end in Finish, which closes the timing and calls back. Setup sets the image scale
 * and connects the error report, and so belongs before the first load.
 */
#include "core/Assets.h"

#include "core/App.h"
#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Screens.h"
#include "core/timing/GameJuggler.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "model/tables/Data.h"
#include "online/AnalyticsTracker.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "player/UserData.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <algorithm>

namespace wickerlore::Assets {
namespace {

using engine::AssetKind;

constexpr const char* portraitsFolder = "cards-portraits/";
constexpr double shortestLoadingScreenSeconds = 2;

struct AssetFile {
    std::string path;
    std::string name;
    AssetKind kind;
};

// Has no slash at its end, unlike UnpackedFolder, because MainSet names the folder itself. Both
// read the metrics on each call and so follow a change of content folder.
std::string PackedFolder() {
    return "images/packed/" + App::Metrics().contentFolder;
}

std::string UnpackedFolder() {
    return "images/unpacked/" + App::Metrics().contentFolder + "/";
}

AssetKind KindOf(std::string_view path) {
    // Tested before the extensions, so that a .png in a packed folder counts as part of an atlas
    // and not as a texture of its own.
    if (path.find("images/packed/") != std::string_view::npos) {
        return AssetKind::Atlas;
    }
    constexpr std::pair<std::string_view, AssetKind> kinds[] = {
        {".png", AssetKind::Texture}, {".jpeg", AssetKind::Texture}, {".jpg", AssetKind::Texture},
        {".gif", AssetKind::Texture}, {".pex", AssetKind::Emitter},  {".mp3", AssetKind::Sound},
        {".fnt", AssetKind::Bytes}};
    for (const auto& [extension, kind] : kinds) {
        if (path.ends_with(extension)) {
            return kind;
        }
    }
    // An extension that is not listed makes a file data, which AddAsset reads anew each time and
    // RemoveAsset leaves alone.
    return AssetKind::Data;
}

/// A path that names nothing stands for itself, so that loading it reports the error.
std::vector<AssetFile> GetFiles(const AssetPaths& paths) {
    std::vector<AssetFile> files;
    for (const std::string& path : paths) {
        const std::string fullPath = "assets/" + path;
        const platform::Files& disk = App::Device().files;
        for (const std::string& file : disk.Exists(fullPath) ? disk.List(fullPath) : std::vector{fullPath}) {
            files.push_back({file, GetAssetName(file), KindOf(file)});
        }
    }
    return files;
}

void AddAsset(const AssetFile& file) {
    // Data is always read again, which is how one locale's table replaces another's.
    if (file.kind == AssetKind::Data || !Manager().Has(file.kind, file.name)) {
        Manager().Enqueue(file.path, file.name);
    }
}

void RemoveAsset(const AssetFile& file) {
    if (file.kind != AssetKind::Data) {
        Manager().Remove(file.kind, file.name);
    }
}

// Removes loaded atlases, textures and sounds under `prefix` unless a kept file has the same kind
// and name. Emitters, bytes and data are not touched.
void RemoveAllBut(const std::vector<AssetFile>& kept, std::string_view prefix) {
    for (const AssetKind kind : {AssetKind::Atlas, AssetKind::Texture, AssetKind::Sound}) {
        for (const std::string& name : Manager().Names(kind, prefix)) {
            if (std::ranges::none_of(
                    kept, [&](const AssetFile& file) { return file.kind == kind && file.name == name; })) {
                Manager().Remove(kind, name);
            }
        }
    }
}

void Apply(AssetMethod method, const AssetPaths& paths, std::string_view prefixToReplace) {
    const std::vector<AssetFile> files = GetFiles(paths);
    // Removal comes first, and what is kept is then skipped by AddAsset: replacing portraits A and
    // B with B and C removes A, leaves B loaded and queues C. Nothing is loaded until the caller
    // runs LoadQueue.
    if (method == AssetMethod::Replace) {
        RemoveAllBut(files, prefixToReplace);
    }
    std::ranges::for_each(files, method == AssetMethod::Remove ? RemoveAsset : AddAsset);
}

void ShowProgress(double fraction) {
    if (auto* screen = App::RootNavigator().ScreenAs<ProgressScreen>()) {
        screen->UpdateProgressBar(Maths::Round(fraction * 100));
    }
}

void Finish(const std::string& timingLabel, const std::function<void()>& onComplete) {
    AnalyticsTracker::TrackCustomTimingEnd("Assets", "Loading Time", timingLabel);
    if (onComplete) {
        onComplete();
    }
}

void LoadSet(AssetMethod method, const AssetPaths& paths, std::function<void()> onComplete) {
    // On the loading screen two waits must end, the load and the shortest showing time. If the
    // load takes half a second, the count falls from 2 to 1, and the delayed call completes the
    // update at 2 seconds. The count is shared because both callbacks hold their own copy of the
    // lambda.
    const bool isHeld = App::RootNavigator().CurrentScreen() == ScreenName::LoadingScreen;
    // The last of the load and the hold to end completes the update.
    const auto oneWaitEnded = [waits = std::make_shared<int>(isHeld ? 2 : 1), then = std::move(onComplete)] {
        if (--*waits == 0) {
            Finish("Update Assets Loading Time", then);
        }
    };
    if (isHeld) {
        GameJuggler::DelayCall("updateAssetsDelayedCall", shortestLoadingScreenSeconds, oneWaitEnded);
    }
    Apply(method, paths, "");
    AnalyticsTracker::TrackCustomTimingStart();
    Manager().LoadQueue({.onComplete = oneWaitEnded, .onProgress = ShowProgress});
}

void ReportError(const engine::AssetError& error) {
    const std::string text =
        (error.kind == engine::AssetError::Kind::Io ? "IO Error: " : "Parse Error: ") + error.description;
    Debug::StopInDebugMode(text);
    AnalyticsTracker::TrackError("[Assets] " + text);
    // A load can fail while UpdateCardPortraitAssets has the input locked, and the player would
    // otherwise stay locked out.
    App::UserInteraction(Input::On);
}

} // namespace

// The metrics must already be the new ones, since the new scale and folder are read from them; the
// old folder can only come from the caller.
void FollowContentScale(std::string_view oldFolder) {
    engine::AssetManager& manager = Manager();
    manager.SetScaleFactor(App::Metrics().contentScale);
    // Kept by the manager for the images still loading: it holds its own copies of both folders.
    manager.EnqueueLoadedImagesAgain([oldFolder = std::string(oldFolder),
                                      newFolder = App::Metrics().contentFolder](const std::string& path) {
        std::string moved = path;
        for (const std::string_view root : {"images/packed/", "images/unpacked/"}) {
            const std::string from = std::string(root).append(oldFolder);
            const std::size_t at = moved.find(from);
            const std::size_t end = at + from.size();
            // With "2x" giving way to "3x", "images/packed/2x/startup" becomes
            // "images/packed/3x/startup". The folder must end where the match ends, or an old
            // folder "2" would also match "2x". The search result is tested first, because `end`
            // means nothing when nothing was found.
            if (at != std::string::npos && (end == moved.size() || moved[end] == '/')) {
                moved.replace(at, from.size(), std::string(root) + newFolder);
            }
        }
        return moved;
    });
    manager.LoadQueue({});
}

void Setup() {
    engine::AssetManager& manager = Manager();
    manager.SetScaleFactor(App::Metrics().contentScale);
    manager.failed.Connect(ReportError);
    manager.logged.Connect([](const std::string& line) { Debug::Trace("{}", line); });
    manager.texturesRestored.Connect([] {
        App::StartRendering();
        Debug::Trace("[Assets] Textures restored!");
    });
}

engine::AssetManager& Manager() {
    return App::DisplayEngine().Assets();
}

engine::TexturePtr GetTexture(std::string_view name) {
    return Manager().GetTexture(name);
}

std::shared_ptr<engine::Image> CreateImage(std::string_view textureName) {
    return std::make_shared<engine::Image>(GetTexture(textureName));
}

AssetPaths StartupSet() {
    const std::string locale(Data::LocaleInUse(UserData::User().appVars.locale));
    return {"particle-configs", PackedFolder() + "/startup", UnpackedFolder() + "scenes/startup",
            "strings/" + locale};
}

AssetPaths MainSet() {
    // The startup scenes are named again so that a Replace with this set keeps them.
    return {"sounds", PackedFolder(), UnpackedFolder() + "scenes/other", UnpackedFolder() + "scenes/startup",
            "music/other"};
}

AssetPaths CharacterSet(std::string_view characterID) {
    // An ID that is not playable gives an empty set rather than paths that would fail to load.
    if (!Data::IsPlayableCharacter(characterID)) {
        return {};
    }
    const std::string ID(characterID);
    return {PackedFolder() + "/character-" + ID, UnpackedFolder() + "scenes/" + ID, "music/" + ID};
}

void UpdateAssets(AssetMethod method, const AssetPaths& paths, std::function<void()> onComplete,
                  std::vector<std::string> loadingScreenMessages) {
    const auto load = [method, paths, then = std::move(onComplete)] { LoadSet(method, paths, then); };
    if (loadingScreenMessages.empty()) {
        load();
        return;
    }
    // The load starts from the screen's completion callback, so that LoadSet finds the loading
    // screen current and holds it for its shortest time.
    App::RootNavigator().ChangeCurrentScreen(
        ScreenName::LoadingScreen, {.settings = ScreenSettings{.messages = std::move(loadingScreenMessages)},
                                    .transitionType = TransitionType::IrisOpen,
                                    .onComplete = load});
}

void UpdateCardPortraitAssets(AssetMethod method, const std::vector<std::string>& cardIDs,
                              PortraitOptions options) {
    if (options.showLoadingOverlay) {
        App::UserInteraction(Input::LockedWithOverlay);
    }
    AssetPaths paths;
    for (const std::string& cardID : cardIDs) {
        paths.push_back(UnpackedFolder() + CardPortraitName(cardID) + ".png");
    }
    // The prefix limits a Replace to portraits, whose names begin with their folder; other
    // textures stay loaded.
    Apply(method, paths, portraitsFolder);
    AnalyticsTracker::TrackCustomTimingStart();
    Manager().LoadQueue({.onComplete = [options = std::move(options)] {
        if (options.showLoadingOverlay) {
            App::UserInteraction(Input::On);
        }
        Finish("Update Card Portrait Assets Loading Time", options.onComplete);
    }});
}

// Serves both as the path below UnpackedFolder, without its extension, and as the name of the
// loaded texture. A change here must keep the two alike, or IsCardPortraitLoaded will not find
// what was loaded.
std::string CardPortraitName(std::string_view cardID) {
    return fmt::format("{}{}/{}", portraitsFolder, Strings::Slug(ToText(Data::GetCard(cardID).expansion)),
                       cardID);
}

bool IsCardPortraitLoaded(std::string_view cardID) {
    return Manager().HasTexture(CardPortraitName(cardID));
}

// A file below the unpacked folder keeps its subfolders and loses its last extension:
// "scenes/startup/door.png" gives "scenes/startup/door". Elsewhere the bare file name counts, up
// to its first dot, so "assets/sounds/click.v2.mp3" gives "click". The content folder is not part
// of the name, which lets an image keep its name at every scale.
std::string GetAssetName(std::string_view path) {
    const std::string unpacked = UnpackedFolder();
    if (const std::size_t start = path.find(unpacked); start != std::string_view::npos) {
        const std::string_view below = path.substr(start + unpacked.size());
        return std::string(below.substr(0, below.rfind('.')));
    }
    const std::string_view fileName = path.substr(path.rfind('/') + 1);
    return std::string(fileName.substr(0, fileName.find('.')));
}

} // namespace wickerlore::Assets
