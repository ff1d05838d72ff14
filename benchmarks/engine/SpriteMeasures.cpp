/*
 * Times frames of a backdrop under 2,000 drifting, turning balls, drawn once through the engine
 * and once straight through SDL's renderer. Both ways take their pictures, positions and angles
 * from the same functions, so they have the same scene to draw, and both run under one frame loop.
 * Every frame ends by waiting for the graphics work to finish, so the times cover the drawing
 * itself and not just the queuing of it. The engine also runs with no balls, which gives the floor
 * row.
 */
#include "engine/SpriteMeasures.h"

#include "engine/display/Image.h"
#include "support/engine/EngineHarness.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cmath>

namespace bench {
namespace {

using engine::Point;

constexpr int screenWidth = 640;
constexpr int screenHeight = 1136;
constexpr int swarmSize = 2000;
constexpr int spriteSide = 32;
/// Enough for the driver to have compiled its shaders.
constexpr int warmUpFrames = 3;
constexpr const char* sdlSwarmName = "2,000 sprites, SDL's renderer";

platform::Bitmap Backdrop() {
    return engine::MakeBitmap(screenWidth, screenHeight, [](int x, int y) {
        return engine::Rgba{x / double{screenWidth}, y / double{screenHeight}, 0.5, 1};
    });
}

platform::Bitmap Ball() {
    // The alpha is 15 less the distance from the ball's middle to the pixel's: about 14.3 at the
    // centre and about -6.9 in a corner. Only a ring about one pixel wide falls between 0 and 1,
    // which gives the ball a soft edge.
    return engine::MakeBitmap(spriteSide, spriteSide, [](int x, int y) {
        const double radius = spriteSide / 2.0;
        return engine::Rgba{1, x / double{spriteSide}, 0,
                            radius - 1 - std::hypot(x + 0.5 - radius, y + 0.5 - radius)};
    });
}

// Depends on nothing but its arguments, so both renderers get the same path. Sprite 7 in frame 10
// is at x = (679 + 10 * 3) % 640 = 69 and y = (1477 + 10 * 1) % 1136 = 351. The remainders give
// neighbours different speeds and wrap them at the screen's edges.
Point CenterOf(int sprite, int frame) {
    return {static_cast<double>((sprite * 97 + frame * (1 + sprite % 5)) % screenWidth),
            static_cast<double>((sprite * 211 + frame * (1 + sprite % 7)) % screenHeight)};
}

double DegreesOf(int sprite, int frame) {
    // The half keeps every angle off a whole degree, so no ball is ever upright and each one has
    // to be drawn rotated.
    return (sprite * 13 + frame * 3) % 360 + 0.5;
}

void TimeFrames(benchmark::State& state, const std::function<void(int frame)>& drawToCompletion) {
    int frame = 0;
    // The frame number runs on from here into the timed loop, whose first frame is number 3, so
    // the motion has no jump.
    while (frame < warmUpFrames) {
        drawToCompletion(frame++);
    }
    while (state.KeepRunning()) {
        drawToCompletion(frame++);
    }
}

void DrawWithEngine(benchmark::State& state, int spriteCount) {
    engine::EngineHarness harness(screenWidth, screenHeight);
    harness.GetStage().Add<engine::Image>(engine::Texture::FromBitmap(Backdrop()));
    const auto ball = engine::Texture::FromBitmap(Ball());
    const auto swarm = harness.GetStage().Add<engine::Sprite>();
    // With a count of 0 the swarm stays empty and only the backdrop is drawn. All the balls share
    // one texture.
    for (int sprite = 0; sprite < spriteCount; ++sprite) {
        swarm->Add<engine::Image>(ball)->CenterPivot();
    }
    engine::Engine& display = harness.GetEngine();
    TimeFrames(state, [&](int frame) {
        int sprite = 0;
        for (const auto& image : swarm->Children()) {
            image->SetPosition(CenterOf(sprite, frame));
            // The index moves on here, after the position above has used it, so both calls mean
            // the same sprite.
            image->SetRotation(engine::Radians(DegreesOf(sprite++, frame)));
        }
        display.Update(engine::EngineHarness::frameSeconds);
        // In the floor row nothing moves between frames, so the redraw has to be asked for.
        display.RequireRedraw();
        display.Draw();
        display.FinishDrawing();
    });
    state.counters[drawCallsCounter] = display.Stats().drawCalls;
}

// The texture belongs to the renderer and is freed with it, so callers don't destroy it. The pitch
// is four bytes a pixel: 128 for a ball 32 wide.
SDL_Texture* Upload(SDL_Renderer* renderer, const platform::Bitmap& bitmap, SDL_BlendMode blendMode) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, blendMode);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void DrawSwarm(benchmark::State& state, SDL_Renderer* renderer) {
    // Without blending, the backdrop overwrites the whole of the last frame, so no clear is
    // needed.
    SDL_Texture* backdrop = Upload(renderer, Backdrop(), SDL_BLENDMODE_NONE);
    SDL_Texture* ball = Upload(renderer, Ball(), SDL_BLENDMODE_BLEND);
    TimeFrames(state, [&](int frame) {
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int sprite = 0; sprite < swarmSize; ++sprite) {
            // SDL places a picture by its top left corner: a centre of (69, 351) becomes (53,
            // 335). The null centre passed below makes it turn about its middle, as CenterPivot
            // does for the engine.
            const Point corner = CenterOf(sprite, frame) - Point{spriteSide, spriteSide} * 0.5;
            const SDL_FRect place{static_cast<float>(corner.x), static_cast<float>(corner.y), spriteSide,
                                  spriteSide};
            SDL_RenderCopyExF(renderer, ball, nullptr, &place, DegreesOf(sprite, frame), nullptr,
                              SDL_FLIP_NONE);
        }
        // Batched commands may still be waiting inside SDL. They must reach OpenGL first, or
        // glFinish would return without having waited for them.
        SDL_RenderFlush(renderer);
        glFinish();
    });
}

void DrawWithSdl(benchmark::State& state) {
    // The hints and attributes come before the calls that read them: the video driver before the
    // subsystem starts, the rest before the window and the renderer are made. The override
    // priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL may turn batching off when a render driver is asked for by name, so it is asked for as
    // well.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, screenWidth, screenHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    // A hint is only a wish, so the renderer's name is checked. A failed window or renderer ends
    // up here too, as the query then fails, and the name is read only after the query has
    // succeeded.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name == std::string_view("opengles2")) {
        DrawSwarm(state, renderer);
    } else {
        state.SkipWithError("SDL has no OpenGL ES renderer here");
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

// Rows refer to each other by name: the engine's swarm has SDL's row as its floor, with a ratio of
// at most 1.
std::vector<Measure> SpriteMeasures() {
    return {{.name = floorName, .run = [](benchmark::State& state) { DrawWithEngine(state, 0); }},
            {.name = sdlSwarmName, .run = DrawWithSdl},
            {.name = "2,000 sprites, our engine",
             .run = [](benchmark::State& state) { DrawWithEngine(state, swarmSize); },
             .floor = sdlSwarmName,
             .maxRatio = 1,
             .maxDrawCalls = 3}};
}

} // namespace bench
