/*
 * Draws small scenes through a whole engine on a 100 by 100 screen and checks both what shows and
 * what it costs. A test builds its scene on the stage, then either captures the screen and
 * compares single pixels, or runs a frame and reads its draw calls or passes. Those counts depend
 * on pictures kept from earlier frames, so the order of the checks within a test matters.
 */
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/filters/FilterChain.h"
#include "engine/textures/TexturePage.h"
#include "support/engine/EngineHarness.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <cmath>

namespace engine {
namespace {

constexpr Rgb red = 0xFF0000;
constexpr Rgb green = 0x00FF00;
constexpr Rgb blue = 0x0000FF;

struct Pixel {
    int x;
    int y;
    Rgb color;
};

struct Rendering : testing::Test {
    // One capture serves the whole list. Colours may be off by 2, which leaves room for rounding.
    // The coordinates are printed before std::hex and so stay decimal.
    void ExpectPixels(const std::vector<Pixel>& pixels) {
        const auto screen = harness.Capture();
        for (const auto& [x, y, color] : pixels) {
            EXPECT_LE(ColorDistance(PixelAt(screen, x, y), color), 2)
                << x << "," << y << " is " << std::hex << PixelAt(screen, x, y) << ", not " << color;
        }
    }

    /// None for a frame that was skipped.
    std::optional<int> DrawCalls() {
        // Asking draws a frame, so a call is a step of the test and no mere query.
        return harness.GetEngine().Draw() ? std::optional(harness.GetEngine().Stats().drawCalls)
                                          : std::nullopt;
    }

    /// The off-screen pictures that the next frame draws into, or none for a frame that was skipped.
    std::optional<int> Passes() {
        return harness.GetEngine().Draw() ? std::optional(harness.GetEngine().Stats().passes) : std::nullopt;
    }

    // Replaces the chain the object had. The object shares the returned one, so a test can freeze
    // it or add to it later.
    static std::shared_ptr<FilterChain> Apply(DisplayObject& object, std::shared_ptr<Filter> filter) {
        auto chain = std::make_shared<FilterChain>();
        chain->AddFilter(std::move(filter));
        object.SetFilters(chain);
        return chain;
    }

    /// Red inside a green border two pixels wide.
    static TexturePtr Framed() {
        return Texture::FromBitmap(MakeBitmap(8, 8, [](int x, int y) {
            return Rgba::From(std::min(x, y) < 2 || std::max(x, y) > 5 ? green : red);
        }));
    }

    EngineHarness harness{100, 100};
    // Refers into harness, which must be declared first because members are initialized in the
    // order of their declaration.
    Stage& stage = harness.GetStage();
};

// The image is white at half strength, tinted 0x00FF80, over 0x804020. In green, Normal gives
// (0x40 + 0xFF) / 2 = 0xA0 and Add 0x40 + 0x80 = 0xC0. In blue, Multiply gives 0x20 × (0.5 + 0.5 ×
// 0.5) = 0x18.
TEST_F(Rendering, BlendModesTintAndAlphaCombine) {
    stage.Add<Quad>(100, 100, 0x804020);
    const auto group = stage.Add<Sprite>();
    group->Add<Image>(SolidTexture(10, 10, white, 0.5));
    group->SetColor(0x00FF80);
    for (const auto& [mode, color] : std::map<BlendMode, Rgb>{
             {BlendMode::Normal, 0x40A050}, {BlendMode::Add, 0x80C060}, {BlendMode::Multiply, 0x404018}}) {
        group->SetBlendMode(mode);
        ExpectPixels({{5, 5, color}});
    }
}

// White × 0xFF80FF × 0x808080 is 0x804080. Tinting both children separately would halve twice and
// give 0x402040.
TEST_F(Rendering, AGroupsTintAppliesOnceUnderAMultipliedChild) {
    const auto group = stage.Add<Sprite>();
    group->Add<Quad>(10, 10, white);
    group->Add<Quad>(10, 10, 0xFF80FF)->SetBlendMode(BlendMode::Multiply);
    group->SetColor(0x808080);
    ExpectPixels({{5, 5, 0x804080}});
}

// The veil halves whatever is there: red, the multiplied square, and the bare background too.
TEST_F(Rendering, ABlackVeilOverEverythingDarkensWhatLiesBeneath) {
    harness.GetEngine().SetBackgroundColor(green);
    stage.Add<Quad>(50, 100, red);
    stage.Add<Quad>(50, 50, 0x808080)->SetBlendMode(BlendMode::Multiply);
    const auto unveiled = DrawCalls();
    const auto veil = stage.Add<Quad>(100, 100, black);
    veil->SetAlpha(0.5);
    EXPECT_EQ(DrawCalls(), unveiled) << "the veil takes no call of its own";
    ExpectPixels({{25, 75, 0x800000}, {25, 25, 0x400000}, {75, 50, 0x008000}});

    veil->SetX(1);
    EXPECT_EQ(DrawCalls(), *unveiled + 1) << "what leaves a column bare is drawn";
    ExpectPixels({{0, 75, red}, {25, 75, 0x800000}, {75, 50, 0x008000}});

    // In a picture of its own, what the veil covers alone is the veil's.
    veil->SetX(0);
    const auto group = stage.Add<Sprite>();
    veil->RemoveFromParent();
    group->AddChild(veil);
    // A blur of 0 changes no pixel but gives the group a picture of its own. That picture starts
    // empty, so the veil must be kept in it as half-strength black to darken the stage later.
    Apply(*group, std::make_shared<BlurFilter>(0, 0));
    ExpectPixels({{25, 75, 0x800000}, {75, 50, 0x008000}});
}

// The grid leaves corners of 3 pixels, 2 green and 1 red, copied unscaled. At width 60 the right
// corner starts at x = 57 with source column 5, red, and 58 is column 6, green. Tiled, the 8
// pixels repeat instead: x = 59 is column 3 of a tile cut off at 60.
TEST_F(Rendering, SlicesKeepTheirCornersAndTilesAreCut) {
    const auto image = stage.Add<Image>(Framed());
    image->SetScale9Grid(Rect{3, 3, 2, 2});
    image->SetSize(60, 40);
    ExpectPixels({{1, 20, green}, {2, 20, red}, {57, 37, red}, {58, 38, green}, {60, 20, black}});
    image->SetTiled(true);
    ExpectPixels({{8, 4, green}, {12, 4, red}, {59, 4, red}, {60, 4, black}});
}

TEST_F(Rendering, ClipsCutUprightMirroredAndTurnedChildren) {
    const auto window = stage.Add<Sprite>();
    window->SetClipRect(Rect{10, 10, 30, 30});
    const auto image = window->Add<Image>(
        Texture::FromBitmap(MakeBitmap(60, 60, [](int x, int) { return Rgba::From(x < 30 ? red : blue); })));
    // The image covers 0 to 60 both ways, with its colours meeting at x = 30. Mirroring swaps the
    // sides and the quarter turn puts blue above red, while the clip belongs to the window and
    // stays at pixels 10 to 39.
    image->CenterPivot();
    image->SetPosition(30, 30);
    ExpectPixels({{9, 20, black}, {29, 20, red}, {30, 20, blue}, {40, 20, black}});
    image->SetScaleX(-1);
    ExpectPixels({{9, 20, black}, {29, 20, blue}, {30, 20, red}});
    image->SetRotation(Radians(90));
    ExpectPixels({{20, 9, black}, {20, 10, blue}, {20, 39, red}, {20, 40, black}});
}

TEST_F(Rendering, TheWindowShowsWhatACaptureDoes) {
    const auto window = stage.Add<Sprite>();
    window->SetClipRect(Rect{10, 10, 30, 20});
    window->Add<Quad>(200, 200, red)->SetRotation(Radians(10));
    harness.GetEngine().Draw();
    // glReadPixels fills 100 × 100 × 4 bytes without checking the target, so the bitmap needs its
    // full size beforehand.
    platform::Bitmap bottomUp = MakeBitmap(100, 100, [](int, int) { return Rgba{}; });
    glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    const auto capture = harness.Capture();
    // Without red inside the clip, two empty pictures would pass the comparison below.
    ASSERT_EQ(PixelAt(capture, 20, 20), red);
    // OpenGL counts rows upwards, so screen row y is row 99 - y of the read. The clip, rows 10 to
    // 29, is off centre, so one placed upside down would show.
    for (int y = 0; y < 100; ++y) {
        ASSERT_EQ(PixelAt(bottomUp, 20, 99 - y), PixelAt(capture, 20, y)) << y;
    }
}

TEST_F(Rendering, MasksFollowAlphaAndShapeAndMayBeInverted) {
    const auto quad = stage.Add<Quad>(80, 80, red);
    quad->SetPosition(10, 10);
    // The mask's alpha counts, not its colour: 0.25 lets a quarter of the red through, 0x40, and
    // inverted three quarters, 0xBF.
    const auto veil = std::make_shared<Image>(SolidTexture(20, 20, black, 0.25));
    quad->SetMask(veil);
    ExpectPixels({{15, 15, 0x400000}, {50, 50, black}});
    quad->SetMask(veil, MaskMode::Inverted);
    ExpectPixels({{15, 15, 0xBF0000}, {50, 50, red}});

    const auto pie = stage.Add<Canvas>();
    // Without a mode the mask follows alpha again: an empty Canvas hides the quad, where the
    // inverted mode would show it.
    quad->SetMask(pie);
    ExpectPixels({{50, 50, black}});
    pie->DrawPolygon({{50, 50}, {50, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}});
    ExpectPixels({{70, 30, red}, {40, 80, red}, {30, 30, black}, {95, 50, black}});
    // The pixel's centre has 30.5 + 68.5 = 99, just outside the edge x + y = 100, and still gets
    // about 29% of the red.
    ExpectPixels({{30, 68, 0x4B0000}}); // The slanting edge is smoothed.
}

TEST_F(Rendering, AMaskWhoseQuadsMeetActsInThePassOfItsContent) {
    const auto masked = stage.Add<Sprite>();
    masked->Add<Quad>(60, 60, white);
    const auto veil = std::make_shared<Image>(SolidTexture(20, 20, black, 0.5));
    // The veil spans 10.6 to 30.6 and takes the pixels whose centres it covers: 10.5 is out, 30.5
    // is in.
    veil->SetPosition(10.6, 10);
    masked->SetMask(veil);
    EXPECT_EQ(Passes(), 1) << "the picture, masked as it is drawn";
    // The picture's first column lies mostly outside the mask.
    ExpectPixels({{10, 20, black}, {11, 20, 0x808080}, {30, 20, 0x808080}, {31, 20, black}});

    masked->SetColor(red);
    EXPECT_EQ(Passes(), 0) << "the colour tints the picture where it is drawn";
    ExpectPixels({{20, 20, 0x800000}});

    // Under a recolouring, a tint still comes first.
    const auto recoloured = stage.Add<Sprite>();
    const auto tint = std::make_shared<ColorMatrixFilter>();
    tint->Tint(green);
    Apply(*recoloured, tint);
    recoloured->Add<Quad>(10, 10, red)->SetPosition(60, 0);
    const auto inside = recoloured->Add<Sprite>();
    inside->Add<Quad>(10, 10, white);
    inside->SetPosition(80, 0);
    inside->SetMask(std::make_shared<Image>(SolidTexture(10, 10, black)));
    inside->SetColor(red);
    // The red quad under the filter is the reference. White that is masked and tinted red must
    // match it, which fails if the tint comes after the filter.
    const Rgb recolouredRed = PixelAt(harness.Capture(), 65, 5);
    EXPECT_NE(recolouredRed, black);
    ExpectPixels({{85, 5, recolouredRed}});

    // A quad that multiplies leaves nothing of the mask, where it lies alone.
    const auto multiplied = std::make_shared<Sprite>();
    multiplied->Add<Quad>(20, 20, white)->SetBlendMode(BlendMode::Multiply);
    masked->SetMask(multiplied);
    ExpectPixels({{15, 15, black}});

    const auto rimmed = stage.Add<Sprite>();
    rimmed->SetPosition(50, 50);
    rimmed->Add<Quad>(20, 20, white);
    // Tinting the finished picture red would turn its green rim black, so here a change of colour
    // costs new passes.
    Apply(*rimmed, std::make_shared<GlowFilter>(green, 1, 0.5));
    EXPECT_EQ(Passes(), 2);
    rimmed->SetColor(red);
    EXPECT_EQ(Passes(), 2) << "a glow keeps its own colour, so the picture is composed again";
    ExpectPixels({{52, 60, red}, {49, 60, green}});
}

TEST_F(Rendering, LikeObjectsShareOnePictureThatIsKeptForTheNext) {
    // Likeness goes by what the caller sets: the last panel has the same content as the others,
    // but its look of 2 still gets it a picture of its own.
    const auto panel = [&](double x, std::uint64_t look) {
        const auto masked = stage.Add<Sprite>();
        masked->SetX(x);
        masked->Add<Quad>(20, 20, red);
        masked->SetMask(std::make_shared<Image>(SolidTexture(20, 20, black, 0.5)));
        masked->SetLikeness(Likeness{.look = look, .size = {20, 20}});
        return masked;
    };
    const auto first = panel(0, 1);
    const auto second = panel(40, 1);
    EXPECT_EQ(Passes(), 1) << "one picture for both";
    ExpectPixels({{10, 10, 0x800000}, {50, 10, 0x800000}});

    first->Dispose();
    second->Dispose();
    // An optional that holds 0 is true as well: this asks only that a frame was drawn, one without
    // any panel, before the next panel wants the picture.
    EXPECT_TRUE(Passes());
    panel(20, 1);
    EXPECT_EQ(Passes(), 0) << "the picture was kept";
    ExpectPixels({{30, 10, 0x800000}});
    panel(60, 2);
    EXPECT_EQ(Passes(), 1) << "another look";
}

TEST_F(Rendering, FiltersOutlineBlurRecolourAndFlatten) {
    const auto group = stage.Add<Sprite>();
    group->SetPosition(40, 40);
    group->Add<Quad>(20, 20, blue);
    group->Add<Image>(SolidTexture(20, 20, red));

    Apply(*group, std::make_shared<GlowFilter>(green, 40, 0.7));
    ExpectPixels({{50, 50, red}, {37, 50, green}, {50, 62, green}, {35, 50, black}});

    const auto blur = std::make_shared<BlurFilter>(0, 0);
    Apply(*group, blur);
    ExpectPixels({{39, 50, black}, {40, 50, red}});
    // The centre of column 39 lies half a pixel outside the edge, where a Gaussian of deviation 3
    // leaves 0.43 of the red, 0x6E. Column 40 mirrors it with 0.57, 0x91. There is no blur down,
    // so row 39 stays black.
    blur->SetBlur(3, 0);
    ExpectPixels({{39, 50, 0x6E0000}, {40, 50, 0x910000}, {50, 50, red}, {50, 39, black}});

    const auto tint = std::make_shared<ColorMatrixFilter>();
    // Half the red stays, 0x80. The tint adds green by red's brightness, about 0.3: 0.5 × 0.3 ×
    // 255 = 38, or 0x26.
    tint->Tint(green, 0.5);
    const auto chain = Apply(*group, tint);
    ExpectPixels({{50, 50, 0x802600}});
    chain->AddFilter(std::make_shared<Filter>());
    ExpectPixels({{50, 50, 0x802600}});

    // Faded as one picture, the red image hides the blue quad. Faded one by one, they would let a
    // quarter of the blue through, 0x800040.
    Apply(*group, std::make_shared<Filter>());
    group->SetAlpha(0.5);
    ExpectPixels({{50, 50, 0x800000}});
}

TEST_F(Rendering, AFilteredPictureIsReusedUntilItsContentChanges) {
    const auto group = stage.Add<Sprite>();
    const auto quad = group->Add<Quad>(20, 20, red);
    const auto chain = Apply(*group, std::make_shared<GlowFilter>(green, 1, 0.5));
    group->SetPosition(-10, 10);
    EXPECT_EQ(DrawCalls(), 3);
    // Pixel (12, 20) shows a part of the group that lay at x = -8 on the frame before. A picture
    // cut off at the screen's edge must not be reused here.
    group->SetX(10);
    ExpectPixels({{12, 20, red}});
    group->SetPosition(50, 50);
    EXPECT_EQ(DrawCalls(), 1);
    ExpectPixels({{52, 60, red}, {49, 60, green}, {12, 20, black}});

    quad->SetColor(blue);
    ExpectPixels({{60, 60, blue}});
    // Freezing makes the picture once more, in 3 calls. After that a change to the quad does not
    // even cause a frame.
    chain->SetFrozen(true);
    EXPECT_EQ(DrawCalls(), 3);
    quad->SetColor(white);
    EXPECT_EQ(DrawCalls(), std::nullopt);
    ExpectPixels({{60, 60, blue}});
    group->SetFilters(nullptr);
    ExpectPixels({{60, 60, white}});
}

TEST_F(Rendering, APictureThatOnlyGrowsIsStretchedUntilItsScaleSettles) {
    const auto group = stage.Add<Sprite>();
    group->Add<Quad>(20, 20, red);
    Apply(*group, std::make_shared<GlowFilter>(green, 1, 0.5));
    group->SetPosition(10, 10);
    EXPECT_EQ(DrawCalls(), 3);
    // Each DrawCalls is a frame, so the scale is still changing throughout the loop. Growth to 1.2
    // is stretched, but from 1.2 to 2 is a factor of 1.67 and needs a new picture.
    for (const double scale : {1.1, 1.2}) {
        group->SetScale(scale);
        EXPECT_EQ(DrawCalls(), 1) << "stretched to " << scale;
    }
    EXPECT_EQ(DrawCalls(), 3) << "unchanged for a frame, it is drawn again at its own scale";
    EXPECT_EQ(DrawCalls(), std::nullopt);
    group->SetScale(2);
    EXPECT_EQ(DrawCalls(), 3) << "too far to stretch";
    ExpectPixels({{49, 49, red}, {51, 30, green}});
}

TEST_F(Rendering, AWideBlurIsMadeFromASmallerCopyThatLooksTheSame) {
    // Red beside blue over the whole screen, as the screen behind a pop-up is.
    const auto layer = stage.Add<Sprite>();
    const auto left = layer->Add<Quad>(50, 100, red);
    const auto right = layer->Add<Quad>(50, 100, blue);
    right->SetX(50);
    constexpr double deviation = 6;
    Apply(*layer, std::make_shared<BlurFilter>(deviation, deviation));
    EXPECT_EQ(DrawCalls(), 4) << "the content at half size, a pass across that averages it as it reads, one "
                                 "down, and the picture";

    // The full blur of the edge, to the last column; the screen's own edges lose nothing. Drawn small, an
    // edge that falls between the small copy's texels moves by no more than a pixel.
    const auto worstBeside = [](const platform::Bitmap& screen, double edge) {
        int worst = 0;
        for (int x = 0; x < 100; ++x) {
            // A hard edge under a Gaussian follows erfc, taken at the pixel's centre. For x = 49
            // and an edge at 50 this is 0.5 × erfc(-0.5 / 8.49) = 0.53 red.
            const double redShare = 0.5 * std::erfc((x + 0.5 - edge) / (deviation * std::sqrt(2.0)));
            const Rgb expected = Rgba{redShare, 0, 1 - redShare, 1}.ToRgb();
            for (const int y : {0, 50, 99}) {
                worst = std::max(worst, ColorDistance(PixelAt(screen, x, y), expected));
            }
        }
        return worst;
    };
    EXPECT_LE(worstBeside(harness.Capture(), 50), 6);
    // At half size an edge at 47 falls at 23.5, inside a texel. The minimum is taken over whole
    // screens, so all columns must agree on one edge.
    left->SetWidth(47);
    right->SetX(47);
    right->SetWidth(53);
    const auto screen = harness.Capture();
    EXPECT_LE(std::min({worstBeside(screen, 46), worstBeside(screen, 47), worstBeside(screen, 48)}), 6);

    const auto marker = stage.Add<Quad>(10, 10, white);
    EXPECT_EQ(DrawCalls(), 2) << "beside something new, the picture is drawn again as it is";
    left->SetColor(green);
    EXPECT_EQ(DrawCalls(), 5) << "what it shows changed";
    ExpectPixels({{20, 50, green}});
}

TEST_F(Rendering, BatchesMergeOnlyWhereNothingOverlaps) {
    const auto back = SolidTexture(10, 10, red);
    const auto front = SolidTexture(6, 6, green);
    for (int row = 0; row < 5; ++row) {
        stage.Add<Image>(back)->SetY(row * 20);
        const auto outlined = stage.Add<Image>(front);
        outlined->SetPosition(3, row * 20 + 3);
        Apply(*outlined, std::make_shared<GlowFilter>(white, 1, 0));
    }
    ExpectPixels({{5, 85, green}, {0, 80, red}});
    // One call for the red images and one for the green. Rows lie 20 apart and are 10 high, so a
    // later red image covers no earlier green one and can go ahead of it.
    EXPECT_EQ(DrawCalls(), 2);
    // This one lies over the first green image and must follow it, which costs a third call.
    stage.Add<Image>(back);
    EXPECT_EQ(DrawCalls(), 3);
    ExpectPixels({{5, 5, red}});
    stage.Add<Image>(SolidTexture(100, 100, blue));
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Rendering, OnlyAChangeThatShowsIsDrawn) {
    const auto shown = stage.Add<Quad>(10, 10);
    const auto hidden = stage.Add<Sprite>();
    hidden->SetVisible(false);
    EXPECT_TRUE(DrawCalls());
    shown->SetPosition(0, 0);
    shown->SetWidth(10);
    // Setting a value that already holds, or changing what is hidden, must not cause a frame.
    hidden->Add<Quad>(10, 10)->SetX(5);
    EXPECT_FALSE(DrawCalls());
    shown->SetAlpha(0);
    EXPECT_TRUE(DrawCalls());
    EXPECT_EQ(harness.Device().PresentCount(), 2);
}

TEST_F(Rendering, AStoppedEngineRunsOnlyItsNativeLayer) {
    std::string heard;
    stage.enterFrame.Connect([&] { heard += "f"; });
    stage.touched.Connect([&] { heard += "s"; });
    harness.GetEngine().Stop();
    stage.Add<Quad>(10, 10);
    harness.Tap({5, 5});
    EXPECT_FALSE(DrawCalls());

    harness.GetEngine().NativeLayer().Add<Quad>(10, 10, red)->touched.Connect([&] { heard += "n"; });
    EXPECT_TRUE(DrawCalls());
    harness.Press({5, 5});
    // The touch began on the native layer, so its release goes there too, although the stage runs
    // again by then. The stage hears its frame afterwards.
    harness.GetEngine().Start();
    harness.Release({5, 5});
    EXPECT_EQ(heard, "nnf");
    ExpectPixels({{5, 5, red}});
}

TEST_F(Rendering, AMinifiedPictureAveragesItsTexels) {
    const auto stripes =
        MakeBitmap(64, 64, [](int x, int) { return Rgba::From(x % 4 == 0 ? white : black); });
    const auto image = stage.Add<Image>(Texture::FromBitmap(stripes));
    image->SetScale(0.25);
    // A screen pixel spans 4 texels, one of them white: 255 / 4 is 0x40. Each step moves the image
    // by half a texel, which must not change the average.
    for (const double x : {0.0, 0.125, 0.25, 0.375}) {
        image->SetX(x);
        ExpectPixels({{8, 8, 0x404040}});
    }
}

TEST_F(Rendering, WrittenPagesAndCachedPicturesComeBackAfterALostContext) {
    const auto page = std::make_shared<TexturePage>(16, 16);
    const auto image = stage.Add<Image>(Texture::FromPage(page));
    ExpectPixels({{9, 9, black}});
    // Only 8 of the 20 columns fit into the page. If rows ran on instead of being cut, the rest of
    // row 8 would turn (2, 9) red.
    page->Write(8, 8, MakeBitmap(20, 4, [](int, int) { return Rgba::From(red); }));
    Apply(*image, std::make_shared<GlowFilter>(green, 1, 0.5))->SetFrozen(true);
    const std::vector<Pixel> written{{9, 9, red}, {9, 13, green}, {2, 9, black}};
    ExpectPixels(written);
    // The chain is frozen, yet its picture must be made anew, and the page must recover its pixels
    // without a second Write.
    harness.LoseContext();
    ExpectPixels(written);
}

TEST_F(Rendering, AnObjectOffStageDrawsIntoABitmapOfItsBounds) {
    const auto card = std::make_shared<Sprite>();
    card->SetPosition(500, 500);
    card->Add<Quad>(10, 10, red)->SetX(-10);
    card->Add<Quad>(10, 100, blue)->SetAlpha(0.5);
    // The bounds run from -10 to 10 across and 0 to 100 down, doubled to 40 by 200. The card's own
    // position plays no part.
    const auto bitmap = harness.GetEngine().DrawToBitmap(*card, 2);
    ASSERT_EQ(bitmap.width, 40);
    ASSERT_EQ(bitmap.height, 200);
    EXPECT_EQ(PixelAt(bitmap, 5, 5), red);
    EXPECT_EQ(AlphaAt(bitmap, 5, 150), 0);
    EXPECT_EQ(PixelAt(bitmap, 30, 150), blue);
    EXPECT_EQ(AlphaAt(bitmap, 30, 150), 128);
}

} // namespace
} // namespace engine
