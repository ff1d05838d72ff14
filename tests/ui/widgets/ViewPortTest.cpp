/*
 * Puts three scene names in turn through one ViewPort and checks that its bounds enclose the
 * largest screen the metrics allow.
 */
#include "ui/widgets/ViewPort.h"

#include "core/display/ScreenSizer.h"
#include "support/ui/UiTest.h"

namespace wickerlore {
namespace {

using ViewPortTest = UiTest;

TEST_F(ViewPortTest, EverySceneCoversTheScreenAndNoNameShowsTheMissingScene) {
    const engine::Rect screen{0, 0, App::Metrics().maxWidth, App::Metrics().maxHeight};
    const auto viewPort = std::make_shared<ViewPort>();
    for (const char* scene : {"scenes/other/shop", "scenes/startup/book", ""}) {
        viewPort->SetSceneImage(scene);
        EXPECT_TRUE(viewPort->Bounds().Encloses(screen)) << scene;
    }
    // The empty name ran last, so this texture is the one it left.
    EXPECT_EQ(viewPort->SceneImage().GetTexture()->Name(), "scenes/missing");
}

} // namespace
} // namespace wickerlore
