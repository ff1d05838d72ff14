#include "engine/render/DrawList.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

const DrawState boxes{.shader = Shader::Solid};
const DrawState glyphs{.shader = Shader::Tinted};

/// Three lines of glyphs of three heights with a space after every sixth, the last line short: 240 in all,
/// more than a batch's overlap test looks at one by one.
std::vector<Rect> Text() {
    std::vector<Rect> text;
    for (const auto& [top, length] : std::vector<std::pair<double, int>>{{20, 100}, {40, 100}, {60, 40}}) {
        for (int glyph = 0; glyph < length; ++glyph) {
            const double x = 10.0 + 6 * (glyph + glyph / 6);
            const bool isTall = glyph % 3 == 0;
            const bool descends = glyph % 3 == 2;
            text.push_back({x, isTall ? top : top + 4, 5, isTall || descends ? 12.0 : 8.0});
        }
    }
    return text;
}

/// Small quads strewn over the same area, none of them in line with the one before.
std::vector<Rect> Strewn() {
    std::vector<Rect> quads;
    for (int quad = 0; quad < 400; ++quad) {
        quads.push_back({(quad * 37 % 97) * 7.0, 20 + (quad * 53 % 89) * 0.5, 4, 3});
    }
    return quads;
}

/// Whether a box that is drawn after the run shares the batch of a box that was drawn before it.
bool JoinsTheBoxBefore(const std::vector<Rect>& run, const Rect& box) {
    DrawList list({0, 0, 800, 100});
    list.Add(boxes, {}, {0, 0, 1, 1});
    for (const Rect& quad : run) {
        list.Add(glyphs, {}, quad);
    }
    list.Add(boxes, {}, box);
    return list.Batches().size() == 2;
}

TEST(DrawList, AQuadMovesBeforeALongRunOnlyWhereItTouchesNothingOfIt) {
    for (const auto& [name, run] : {std::pair{"text", Text()}, std::pair{"strewn quads", Strewn()}}) {
        for (const Rect& quad : run) {
            // The run's last pixel in each quad, which a coarser cover than the quad's own is sure to hold.
            ASSERT_FALSE(JoinsTheBoxBefore(run, {quad.Right() - 1, quad.Bottom() - 1, 1, 1}))
                << name << " at " << quad.x << "," << quad.y;
        }
    }
    EXPECT_TRUE(JoinsTheBoxBefore(Text(), {0, 37, 800, 2})) << "between the lines";
    EXPECT_TRUE(JoinsTheBoxBefore(Text(), {400, 60, 100, 16})) << "after the short line";
}

TEST(DrawList, AShrunkListKeepsItsQuadsInPlaceOnTheSmallerGrid) {
    DrawList list({0, 0, 100, 100});
    const DrawState clipped{.shader = Shader::Solid, .scissor = Rect{11, 21, 30, 9}};
    list.Add(clipped, UprightQuad({12, 22, 20, 8}, {0, 0, 20, 8}, opaqueWhite), {12, 22, 20, 8});
    const DrawList shrunk = list.Shrunk({10, 20, 41, 31}, 2);

    EXPECT_EQ(shrunk.Viewport(), (Rect{0, 0, 21, 16}));
    ASSERT_EQ(shrunk.Batches().size(), 1U);
    const DrawList::Batch& batch = shrunk.Batches().front();
    EXPECT_EQ(batch.state.scissor, (Rect{0, 0, 16, 5})) << "a cut rounds outwards";
    EXPECT_EQ(batch.bounds, (Rect{1, 1, 10, 4}));
    const Vertex& last = batch.quads.front().back();
    EXPECT_EQ(std::tuple(last.x, last.y, last.u, last.v), std::tuple(11.0F, 5.0F, 20.0F, 8.0F))
        << "the texture's own texels stay as they were";
}

} // namespace
} // namespace engine
