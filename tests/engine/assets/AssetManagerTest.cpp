/*
 * Loads real files from a temporary folder through the engine's asset manager and judges the
 * result by names, sizes and captured pixels. Files are queued, a load is started, and it is then
 * either finished at once or carried on by advancing frames. The density tests write the same
 * pictures twice in different colours, so that one pixel tells which set is on show. Several tests
 * change the queue or remove assets between those steps, because that is where old and new loads
 * could be confused.
 */
#include "engine/display/Image.h"
#include "support/engine/EngineHarness.h"
#include "support/platform/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using testing::ElementsAre;

struct AssetLoading : testing::Test {
    // The file is written before it is queued, and its asset name is the part before the first
    // dot. An atlas and its picture, ui.xml and ui.png, therefore share the name "ui".
    void Enqueue(const std::string& file, const std::string& bytes) {
        std::ofstream(folder.Path() / file, std::ios::binary) << bytes;
        assets.Enqueue(file, file.substr(0, file.find('.')));
    }

    /// Red on the left, blue on the right.
    std::string Png() {
        const auto bitmap =
            MakeBitmap(16, 8, [](int x, int) { return Rgba::From(x < 8 ? 0xFF0000 : 0x0000FF); });
        return harness.Device().Get().images.EncodePng(bitmap).value();
    }

    /// The same two pictures at two densities, told apart by their colours: red and blue at x2, green and
    /// yellow at x4.
    void WriteDensities() {
        // Pixel sizes grow with the scale, so the size in points stays the same: 16 by 8 pixels at
        // x2 and 32 by 16 at x4 are both 8 by 4 points. The atlas cuts that into two squares of 4
        // points.
        const auto write = [&](const std::string& set, int scale, Rgb left, Rgb right) {
            std::filesystem::create_directories(folder.Path() / set);
            const auto bitmap = MakeBitmap(
                8 * scale, 4 * scale, [&](int x, int) { return Rgba::From(x < 4 * scale ? left : right); });
            const std::string png = harness.Device().Get().images.EncodePng(bitmap).value();
            std::ofstream(folder.Path() / set / "ui.png", std::ios::binary) << png;
            std::ofstream(folder.Path() / set / "scene.png", std::ios::binary) << png;
            std::ofstream(folder.Path() / set / "ui.xml") << fmt::format(
                R"(<TextureAtlas imagePath="ui.png"><SubTexture name="icons/left" x="0" y="0" width="{0}"
                   height="{0}"/><SubTexture name="icons/right" x="{0}" y="0" width="{0}" height="{0}"/></TextureAtlas>)",
                4 * scale);
        };
        write("x2", 2, 0xFF0000, 0x0000FF);
        write("x4", 4, 0x00FF00, 0xFFFF00);
    }

    // The order of these members matters: the harness is built on the folder's path, and the
    // reference comes from the harness's engine.
    platform::headless::TemporaryFolder folder;
    EngineHarness harness{32, 32, folder.Path()};
    AssetManager& assets = harness.GetEngine().Assets();
};

TEST_F(AssetLoading, AnAtlasGivesScaledAndTrimmedRegionsThatSurviveRemovalAndALostContext) {
    assets.SetScaleFactor(2);
    Enqueue("ui.png", Png());
    // Regions are given in file pixels. The blue one is 8 pixels wide but trimmed from a frame of
    // 16, so at scale factor 2 its width is 8 points.
    Enqueue("ui.xml", R"(<TextureAtlas imagePath="ui.png">
        <SubTexture name="icons/red" x="0" y="0" width="8" height="8"/>
        <SubTexture name="icons/blue" x="8" y="0" width="8" height="8"
                    frameX="-4" frameY="-4" frameWidth="16" frameHeight="16"/></TextureAtlas>)");
    assets.LoadQueue({});
    assets.FinishLoading();
    EXPECT_THAT(assets.TextureNames(), ElementsAre("icons/blue", "icons/red"));

    const auto image = harness.GetStage().Add<Image>(assets.GetTexture("icons/blue"));
    EXPECT_EQ(image->Width(), 8);
    // Doubled, one texture pixel covers one stage pixel. The frame's empty margin of 4 pixels then
    // leaves (3, 3) black, and blue starts at (4, 4).
    image->SetScale(2);
    const auto before = harness.Capture();
    EXPECT_EQ(PixelAt(before, 3, 3), black);
    EXPECT_EQ(PixelAt(before, 4, 4), 0x0000FFU);

    // Removal takes away the names, while the image on the stage keeps its texture. Asking for a
    // removed name gives null and notes the name as missing.
    assets.Remove(AssetKind::Atlas, "ui");
    EXPECT_EQ(assets.GetTexture("icons/red"), nullptr);
    EXPECT_THAT(assets.MissingNames(), ElementsAre("icons/red"));

    bool restored = false;
    assets.texturesRestored.Connect([&] { restored = true; });
    // Even with the engine stopped, the next frame has to restore the textures, including the one
    // whose atlas was removed. The whole picture must match the earlier capture.
    harness.LoseContext();
    harness.GetEngine().Stop();
    harness.Advance();
    EXPECT_TRUE(restored);
    EXPECT_TRUE(harness.Capture().pixels == before.pixels);
}

TEST_F(AssetLoading, LoadedAgainAtAnotherDensityTheTexturesInUseShowTheNewPicturesAtTheirOldSize) {
    WriteDensities();
    assets.SetScaleFactor(2);
    assets.Enqueue("x2/ui.xml", "ui");
    assets.Enqueue("x2/scene.png", "scene");
    assets.LoadQueue({});
    assets.FinishLoading();
    const TexturePtr right = assets.GetTexture("icons/right");
    const TexturePtr scene = assets.GetTexture("scene");
    const auto image = harness.GetStage().Add<Image>(right);
    // The region is 4 points wide, so at scale 4 it covers 16 stage pixels and (2, 2) lies well
    // inside it.
    image->SetScale(4);
    harness.Advance();
    EXPECT_EQ(PixelAt(harness.Capture(), 2, 2), 0x0000FFU);

    assets.SetScaleFactor(4);
    // Swaps the first two characters of the path, so "x2/ui.png" becomes "x4/ui.png".
    assets.EnqueueLoadedImagesAgain([](std::string path) { return path.replace(0, 2, "x4"); });
    assets.LoadQueue({});
    assets.FinishLoading();
    harness.Advance();

    // The same texture objects must carry the new pictures, since the image on the stage still
    // holds them. Sizes stay put: 16 pixels / 4 = 4 points for the region, and 32 / 4 = 8 for the
    // scene.
    EXPECT_EQ(assets.GetTexture("icons/right"), right);
    EXPECT_EQ(assets.GetTexture("scene"), scene);
    for (const TexturePtr& texture : {right, scene}) {
        EXPECT_EQ(texture->Scale(), 4);
    }
    EXPECT_EQ(right->Width(), 4);
    EXPECT_EQ(scene->Width(), 8);
    EXPECT_EQ(image->Width(), 16);
    EXPECT_EQ(PixelAt(harness.Capture(), 2, 2), 0xFFFF00U);
}

TEST_F(AssetLoading, AnImageStillLoadingWhenTheDensityChangesIsLoadedAgainAtTheNewOne) {
    WriteDensities();
    const auto toX4 = [](std::string path) { return path.replace(0, 2, "x4"); };
    assets.SetScaleFactor(2);
    assets.Enqueue("x2/ui.xml", "ui");
    assets.LoadQueue({});
    assets.FinishLoading();
    assets.Enqueue("x2/scene.png", "scene");
    bool sceneLoaded = false;
    // This load is deliberately not finished before the density changes. Its callback must still
    // come, and the texture must end up as the x4 picture, green on the left.
    assets.LoadQueue({[&] { sceneLoaded = true; }});

    assets.SetScaleFactor(4);
    assets.EnqueueLoadedImagesAgain(toX4);
    assets.LoadQueue({});
    assets.FinishLoading();

    EXPECT_TRUE(sceneLoaded);
    const TexturePtr scene = assets.GetTexture("scene");
    EXPECT_EQ(scene->Scale(), 4);
    EXPECT_EQ(scene->Width(), 8);
    const auto image = harness.GetStage().Add<Image>(scene);
    image->SetScale(4);
    harness.Advance();
    EXPECT_EQ(PixelAt(harness.Capture(), 2, 2), 0x00FF00U);
}

TEST_F(AssetLoading, LoadingAgainKeepsWhatWasRemovedMeanwhileAwayAndWhatElseIsQueuedUnderTheName) {
    WriteDensities();
    std::ofstream(folder.Path() / "scene.json") << R"({"a": 1})";
    assets.SetScaleFactor(2);
    assets.Enqueue("x2/ui.xml", "ui");
    assets.Enqueue("x2/scene.png", "scene");
    assets.LoadQueue({});
    assets.FinishLoading();

    // The data file is queued under a name that a loaded texture already has. Queueing the images
    // again must not push it out, as the two are assets of different kinds.
    assets.Enqueue("scene.json", "scene");
    assets.SetScaleFactor(4);
    assets.EnqueueLoadedImagesAgain([](std::string path) { return path.replace(0, 2, "x4"); });
    assets.LoadQueue({});
    // The atlas is removed after its second load has started but before that has finished; the
    // late result must not bring it back.
    assets.Remove(AssetKind::Atlas, "ui");
    assets.FinishLoading();

    EXPECT_FALSE(assets.HasTexture("icons/left"));
    EXPECT_FALSE(assets.Has(AssetKind::Atlas, "ui"));
    EXPECT_EQ(assets.GetTexture("scene")->Scale(), 4);
    ASSERT_NE(assets.GetData("scene"), nullptr);
    EXPECT_EQ(assets.GetData("scene")->at("a"), 1);
}

TEST_F(AssetLoading, BadFilesAreAnnouncedAndTheRestStillLoad) {
    std::vector<AssetError::Kind> errors;
    assets.failed.Connect([&](const AssetError& error) { errors.push_back(error.kind); });
    // Queued directly, because the fixture's helper would create the file.
    assets.Enqueue("absent.png", "absent");
    Enqueue("broken.png", "no picture");
    Enqueue("cut.json", "{");
    Enqueue("words.json", R"({"a": 1})");
    std::vector<double> progress;
    bool completed = false;
    assets.LoadQueue({[&] { completed = true; }, [&](double ratio) { progress.push_back(ratio); }});
    while (!completed) {
        harness.Advance();
    }
    EXPECT_THAT(errors, ElementsAre(AssetError::Kind::Io, AssetError::Kind::Parse, AssetError::Kind::Parse));
    // Four files make steps of a quarter, and a failed file counts towards progress just like a
    // loaded one.
    EXPECT_THAT(progress, ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_EQ(assets.GetData("words")->at("a"), 1);
}

TEST_F(AssetLoading, LoadsCompleteInOrderAndMayStartMore) {
    std::string order;
    // With nothing queued, the load completes inside the call itself.
    assets.LoadQueue({[&] { order += "0"; }});
    EXPECT_EQ(order, "0");
    Enqueue("scene.png", Png());
    assets.LoadQueue({[&] {
        order += "1";
        Enqueue("later.png", Png());
        // Started from the first load's callback, this one lines up behind the second load, which
        // was already waiting, and so gives "3" after "2". Finishing must also cover loads started
        // on the way.
        assets.LoadQueue({[&] { order += "3"; }});
    }});
    assets.LoadQueue({[&] { order += "2"; }});
    assets.FinishLoading();
    EXPECT_EQ(order, "0123");
    EXPECT_THAT(assets.Names(AssetKind::Texture), ElementsAre("later", "scene"));
}

TEST_F(AssetLoading, LoadedImagesReachTheGraphicsDeviceOneAFrameBeforeTheyAreDrawn) {
    Enqueue("first.png", Png());
    Enqueue("second.png", Png());
    assets.LoadQueue({});
    assets.FinishLoading();
    const auto uploaded = [&] { return harness.GetEngine().Stats().uploadedTextures; };
    // Counts are compared with this baseline, so uploads made earlier do not matter.
    const std::size_t before = uploaded();
    harness.Advance();
    EXPECT_EQ(uploaded(), before + 1);
    harness.Advance();
    EXPECT_EQ(uploaded(), before + 2);

    harness.GetStage().Add<Image>(assets.GetTexture("first"));
    harness.GetStage().Add<Image>(assets.GetTexture("second"));
    EXPECT_TRUE(harness.GetEngine().Draw());
    EXPECT_EQ(uploaded(), before + 2) << "drawn, they were not sent again";
}

} // namespace
} // namespace engine
