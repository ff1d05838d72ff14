/*
 * Shows that the headless device draws with real OpenGL at the asked size, loses its textures
 * along with its context, and drops the callbacks of an earlier run. Drawing is checked by
 * clearing to magenta and reading one pixel back.
 */
#include "support/platform/HeadlessDevice.h"

#include "platform/Http.h"
#include "platform/Window.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <array>

namespace platform::headless {
namespace {

std::array<GLubyte, 3> ClearAndReadFarCorner(Window& window) {
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    std::array<GLubyte, 4> pixel{};
    // The corner farthest from the origin shows that the surface really is as large as it says;
    // size minus one is the last valid index.
    glReadPixels(window.Size().width - 1, window.Size().height - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixel.data());
    return {pixel[0], pixel[1], pixel[2]};
}

TEST(HeadlessDevice, DrawsAtTheAskedSizeWithAStencilAndCanBeOpenedAgain) {
    for (const PixelSize size : {PixelSize{640, 1136}, PixelSize{1080, 2340}}) {
        HeadlessDevice device({.launch = {.size = size}});
        GLint stencilBits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &stencilBits);

        EXPECT_EQ(device.Get().window.Size(), size);
        EXPECT_EQ(stencilBits, 8);
        EXPECT_THAT(ClearAndReadFarCorner(device.Get().window), testing::ElementsAre(255, 0, 255));
    }
}

TEST(HeadlessDevice, ALostContextTakesItsTexturesWithIt) {
    HeadlessDevice device;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // A generated name becomes a texture only when it is bound, so without this the check before
    // the loss would fail.
    glBindTexture(GL_TEXTURE_2D, texture);
    ASSERT_TRUE(glIsTexture(texture));

    device.LoseContext();

    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_THAT(ClearAndReadFarCorner(device.Get().window), testing::ElementsAre(255, 0, 255));
}

TEST(HeadlessDevice, NoCallbackOfOneRunReachesTheNext) {
    HeadlessDevice device;
    Http& http = device.Get().http;
    std::vector<std::string> ended;
    // Still unfinished when the services restart, so its callback has to be dropped although the
    // same Http object goes on being used.
    http.Send({.url = "none:"}, [&](const HttpResponse&) { ended.emplace_back("old"); });

    device.RestartServices();
    http.Send({.url = "none:"}, [&](const HttpResponse&) { ended.emplace_back("new"); });
    device.FinishRequests();

    EXPECT_THAT(ended, testing::ElementsAre("new"));
}

} // namespace
} // namespace platform::headless
