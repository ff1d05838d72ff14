/*
 * Draws screens of controls and effects at two sizes, then compares the colours of chosen points
 * in the captured picture. Helpers place the pieces in units of a stage 320 wide, and a density
 * scales them to the device's pixels, so the same local points serve both sizes. A test builds its
 * screen, advances the harness and stores the capture in a shared field before it asks for
 * colours, because the lookups read that stored picture and not the live stage. The effects
 * fixture builds on the control fixture, taking its harness, fonts and density but leaving its
 * column empty.
 */
#include "controls/ProgressBar.h"
#include "controls/Slider.h"
#include "controls/ToggleButton.h"
#include "controls/input/TextInput.h"
#include "controls/scroll/List.h"
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/filters/FilterChain.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextField.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/TestFonts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace controls {
namespace {

using namespace engine;

constexpr double layerWidth = 320;
constexpr double columnWidth = 300;
// Many checks compare colours exactly, so these must stay distinct from one another: a sky button
// on sky paper would look the same as one that was never drawn.
constexpr Rgb paper = 0x24457A;
constexpr Rgb ink = 0x2B1B3D;
constexpr Rgb sky = 0x3F8FE0;
constexpr Rgb gold = 0xFFD040;
constexpr Rgb mint = 0x90FFA7;
constexpr Rgb grey = 0x808890;

// Builds a box of any size with round corners from one small disc, whose alpha gives the shape
// while the tint gives the colour.
std::shared_ptr<Image> RoundedBox(Rgb color = white) {
    // The centre is 23.5 because pixel indexes run from 0 to 47, and the clamp leaves a soft rim
    // about one pixel wide.
    const auto disc = MakeBitmap(48, 48, [](int x, int y) {
        return Rgba{.alpha = std::clamp(24 - std::hypot(x - 23.5, y - 23.5), 0.0, 1.0)};
    });
    auto image = std::make_shared<Image>(Texture::FromBitmap(disc, 4));
    // At four pixels a unit the disc is 12 units wide, and 5.5 + 1 + 5.5 = 12, so only the middle
    // unit stretches and the corners keep their shape.
    image->SetScale9Grid(Rect{5.5, 5.5, 1, 1});
    image->SetColor(color);
    return image;
}

// The states share one picture and differ by tint alone, which lets a test tell a button's state
// from a single pixel.
ButtonSkin RoundedSkin(Rgb color = sky) {
    return {.picture = RoundedBox(), .up = color, .down = mint, .disabled = grey, .selected = gold};
}

class LabelRenderer : public ItemRenderer<int> {
public:
    explicit LabelRenderer(const TextFormat& format) : _label(_button->Add<TextField>(Size{}, "", format)) {
        _button->SetSkin(RoundedSkin());
    }

private:
    void commitData() override {
        // Rows alternate between 24 and 38 units, so the list cannot place them by multiplying an
        // index by one fixed height.
        const double height = *Data() % 2 == 0 ? 24 : 38;
        _button->SetSize(columnWidth, height);
        _label->SetSize(columnWidth, height);
        _label->SetText(fmt::format("Row {}", *Data()));
    }

    // Must stay declared before the label: members are initialised in this order, and the label is
    // created inside the button.
    std::shared_ptr<Button> _button = Add<Button>();
    std::shared_ptr<TextField> _label;
};

/// Every control and every kind of text on one screen. Set WICKERLORE_SHOTS to a folder to get the pictures.
class Gallery : public testing::TestWithParam<std::pair<int, int>> {
protected:
    Gallery() {
        // The paper goes in first and so lies behind the rest, giving a known colour wherever
        // nothing else is drawn.
        harness.GetStage().Add<Quad>(GetParam().first, GetParam().second, paper);
        column =
            harness.GetStage().Add<LayoutGroup>(LayoutProperties{.kind = LayoutKind::Vertical,
                                                                 .gap = 6,
                                                                 .paddingTop = 4,
                                                                 .horizontalAlign = HorizontalAlign::Center});
        column->SetScale(density);
        column->SetWidth(layerWidth);
    }

    [[nodiscard]] TextFormat Format(const char* font, double size, Rgb color = white) const {
        return {.font = fonts.Find(font), .size = size, .color = color};
    }

    // The height starts at 0 and follows the text, so the column can stack fields without knowing
    // how many lines each one wraps to.
    std::shared_ptr<TextField> AddText(const std::string& text, const TextFormat& format) {
        auto field = column->Add<TextField>(Size{columnWidth, 0}, text, format);
        field->SetAutoSize(AutoSize::Vertical);
        return field;
    }

    void AddTexts() {
        headline = AddText("+1.5 Million", Format("Zido", 50, gold));
        headline->SetOutline(TextOutline{.color = ink, .width = 2.25});
        headline->SetShadow(TextShadow{.offset = {0, 2}});
        AddText("Bitmap 14, outlined: 0123456789", Format("Zido", 14))->SetOutline(TextOutline{ink, 1.35});
        AddText("Bitmap at its smallest, 10: quick brown foxes jump, 85%", Format("Zido", 10));
        // The marked words use the same value as mint, which is what the test looks for. The line
        // also holds a tag that is never closed and a byte that cannot occur in UTF-8, to show
        // that neither stops the text from being drawn.
        marked =
            AddText("TrueType wraps, with <FONT COLOR=\"#90FFA7\" SIZE=\"+5\">marked words</FONT> in a line."
                    "<br />Broken <font size=> and \xFF stay text.",
                    Format("RidaRuroRoda", 14));
        marked->SetHtmlText(true);
        AddText("Device font: café, Ελλάδα, Привет", Format("Arial", 14));
        const auto shrunk =
            column->Add<TextField>(Size{200, 24}, "Shrunk until all of it fits the box", Format("Zido", 20));
        shrunk->SetWordWrap(false);
        shrunk->SetAutoScale(true);
        shrunk->SetBorder(true);
    }

    void AddButtons() {
        buttons = column->Add<LayoutGroup>(LayoutProperties{.kind = LayoutKind::Horizontal, .gap = 6});
        // The captions are turned into std::string so that the comparisons below look at the
        // characters and not at pointers.
        for (const std::string caption : {"Up", "Selected", "Disabled"}) {
            const auto button = buttons->Add<ToggleButton>();
            button->SetSkin(RoundedSkin());
            button->SetSize(96, 28);
            button->SetSelected(caption == "Selected");
            button->SetEnabled(caption != "Disabled");
            button->Add<TextField>(Size{96, 28}, caption, Format("Zido", 16))
                ->SetOutline(TextOutline{ink, 1.35});
        }
    }

    void AddBars() {
        bar = column->Add<ProgressBar>();
        bar->SetSkin({.background = RoundedBox(ink), .fill = RoundedBox(mint), .sideInset = 2});
        bar->SetSize(columnWidth, 16);
        bar->SetValue(0.4);
        slider = column->Add<Slider>();
        slider->Track().SetSkin(RoundedSkin(ink));
        slider->Thumb().SetSkin(RoundedSkin(gold));
        slider->SetSize(columnWidth, 5);
        slider->SetValue(75);
    }

    std::shared_ptr<TextInput> AddInput(const char* text, double height, bool multiline = false) {
        auto input = column->Add<TextInput>();
        input->SetSkin({.background = std::make_shared<Quad>(1, 1),
                        .multiline = multiline,
                        .topInset = multiline ? 4.0 : 0});
        input->SetFormat(Format("Arial", 16, black));
        input->SetSize(columnWidth, height);
        input->SetText(text);
        return input;
    }

    void AddScrollers() {
        // With 80 for an item and 20 for the gap, a page is 100. The padding of 110 is (300 - 80)
        // / 2, so the first and last items can also come to rest in the middle.
        carousel = column->Add<ScrollContainer>(LayoutProperties{
            .kind = LayoutKind::TiledColumns, .gap = 20, .paddingLeft = 110, .paddingRight = 110});
        carousel->SetDirection(ScrollDirection::Horizontal);
        carousel->SetSize(columnWidth, 30);
        carousel->SetPageSize(100);
        for (const Rgb color : {sky, sky, gold, sky, sky}) {
            carousel->Add<Quad>(80, 30, color);
        }
        // The third item starts at 110 + 2 * 100 = 310. Scrolled by 200 it covers 110 to 190, so
        // the gold one must be found at 150.
        carousel->ScrollToPage(2);

        list = column->Add<List<int>>(LayoutProperties{.gap = 4});
        list->SetRendererFactory("", [this] { return std::make_shared<LabelRenderer>(Format("Zido", 16)); });
        list->SetMaxHeight(100);
        for (int row = 0; row < 30; ++row) {
            list->AddItem(row);
        }
        // A pair of rows takes 24 + 4 + 38 + 4 = 70, so 80 stops 10 units into the third row and
        // leaves it cut by the top edge.
        list->ScrollTo(80);
    }

    // Takes a point in the object's own units and reads the pixel it falls in. The picture must
    // have been captured first, after the last change to the stage.
    [[nodiscard]] Rgb ColorAt(const DisplayObject& object, Point local) const {
        const Point pixel = object.LocalToGlobal(local);
        return PixelAt(picture, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// The share of the object's box that has exactly this colour.
    [[nodiscard]] double ShareOf(const DisplayObject& object, Rgb color) const {
        // Takes one sample in the middle of each unit square, not one for each pixel: at density 2
        // that is one pixel in four. Blended edge pixels do not match, so the share comes out
        // lower than the area a viewer would see.
        const Rect box = object.LocalBounds();
        int count = 0;
        for (int y = 0; y < box.height; ++y) {
            for (int x = 0; x < box.width; ++x) {
                count += ColorAt(object, {x + 0.5, y + 0.5}) == color ? 1 : 0;
            }
        }
        return count / (box.width * box.height);
    }

    // The order of these fields matters: the fonts need the harness's device and the density, so
    // both must be initialised before them.
    EngineHarness harness{GetParam().first, GetParam().second};
    // Pixels for one unit: 640 / 320 = 2 and 1080 / 320 = 3.375, so both a whole and a fractional
    // scale are tried.
    double density = GetParam().first / layerWidth;
    FontLibrary fonts = BakedFonts(harness.Device().Get(), density);
    platform::Bitmap picture;
    std::shared_ptr<LayoutGroup> column;
    std::shared_ptr<TextField> headline;
    std::shared_ptr<TextField> marked;
    std::shared_ptr<LayoutGroup> buttons;
    std::shared_ptr<ProgressBar> bar;
    std::shared_ptr<Slider> slider;
    std::shared_ptr<ScrollContainer> carousel;
    std::shared_ptr<List<int>> list;
};

TEST_P(Gallery, ShowsEveryControlAndKindOfText) {
    AddTexts();
    AddButtons();
    AddBars();
    const auto password = AddInput("secret", 24);
    password->SetDisplayAsPassword(true);
    AddInput("Several lines wrap inside the box, and the caret follows.", 46, true)->TakeFocus();
    AddScrollers();
    harness.Advance();
    picture = harness.Capture();
    if (const char* folder = std::getenv("WICKERLORE_SHOTS")) {
        // The width is part of the name so that the two runs do not overwrite each other's
        // picture.
        harness.SaveShot(fmt::format("{}/controls-{}.png", folder, GetParam().first));
    }

    EXPECT_GT(ShareOf(*headline, gold), 0.1);
    EXPECT_GT(ShareOf(*headline, ink), 0.05);
    EXPECT_GT(ShareOf(*marked, mint), 0.02);
    // The box is 300 by 24, which makes 7200 samples, so this asks for at least 15 black ones.
    EXPECT_GT(ShareOf(*password, black), 0.002);
    // The buttons start at 0, 102 and 204, being 96 wide with a gap of 6. Each point lies 6 units
    // in, just past the 5.5 of the rounded corner, and half way down.
    EXPECT_EQ(ColorAt(*buttons, {6, 14}), sky);
    EXPECT_EQ(ColorAt(*buttons, {108, 14}), gold);
    EXPECT_EQ(ColorAt(*buttons, {210, 14}), grey);
    // A value of 0.4 on a bar of 300 ends the fill near 120, so the points at 116 and 124 lie on
    // either side of its end.
    EXPECT_EQ(ColorAt(*bar, {116, 8}), mint);
    EXPECT_EQ(ColorAt(*bar, {124, 8}), ink);
    EXPECT_EQ(ColorAt(*slider, {222, 2}), gold);
    EXPECT_EQ(ColorAt(*carousel, {150, 15}), gold);
    EXPECT_EQ(ColorAt(*list, {20, 1}), sky);
    // One unit above the list is the column's gap, where paper shows unless the third row spills
    // out of the list.
    EXPECT_EQ(ColorAt(*list, {20, -1}), paper) << "a row that is half scrolled out must be cut off";
}

/// Every kind of mask, filter and particle system, each in a cell of its own on the paper.
class EffectsGallery : public Gallery {
protected:
    static constexpr double cell = 90;

    /// A picture to cut and recolour: sky above a gold band, so that an edge shows where it was cut.
    [[nodiscard]] std::shared_ptr<Image> Picture() const {
        // At density 3.375 a cell is 303.75 pixels and is rounded to 304, so the image is set back
        // to exactly one cell below.
        const int side = static_cast<int>(std::lround(cell * density));
        const auto bitmap = MakeBitmap(side, side, [side](int, int y) {
            // The band runs from a half to three quarters of the height, about 45 to 68 units, so
            // a point at 60 is gold and one at 10 is sky.
            return Rgba::From(y < side / 2 || y > side * 3 / 4 ? sky : gold);
        });
        auto image = std::make_shared<Image>(Texture::FromBitmap(bitmap, density));
        image->SetSize(cell, cell);
        return image;
    }

    /// An opaque disc that fades out at its rim, filling a cell.
    [[nodiscard]] std::shared_ptr<Image> Disc() const {
        const int side = static_cast<int>(std::lround(cell * density));
        const double radius = side / 2.0;
        const auto bitmap = MakeBitmap(side, side, [radius](int x, int y) {
            const double distance = std::hypot(x + 0.5 - radius, y + 0.5 - radius);
            // The alpha climbs from 0 at the rim to 1 four pixels further in, and beyond the rim
            // the clamp keeps it at 0.
            return Rgba{.alpha = std::clamp((radius - distance) / 4, 0.0, 1.0)};
        });
        auto image = std::make_shared<Image>(Texture::FromBitmap(bitmap, density));
        image->SetSize(cell, cell);
        return image;
    }

    /// A five-pointed star, as a pie that starts at its centre.
    [[nodiscard]] static std::shared_ptr<Canvas> Star() {
        std::vector<Point> corners{{cell / 2, cell / 2}};
        // Eleven steps for ten corners: the last repeats the first, without which the wedge
        // between the tenth corner and the first would be missing.
        for (int corner = 0; corner <= 10; ++corner) {
            // A step is 36 degrees. Taking off a quarter turn puts the first corner at the top, as
            // y grows downwards.
            const double angle = std::numbers::pi * corner / 5 - std::numbers::pi / 2;
            const double radius = corner % 2 == 0 ? cell / 2 : cell / 5;
            corners.push_back({cell / 2 + radius * std::cos(angle), cell / 2 + radius * std::sin(angle)});
        }
        auto star = std::make_shared<Canvas>();
        star->DrawPolygon(std::move(corners));
        return star;
    }

    // Returns the empty holder under the caption, whose origin is the cell's top left corner. The
    // caption is 5 units wider than the cell on each side and takes 16 units of height with its
    // gap, so a whole cell needs 106 of the 120 between rows.
    std::shared_ptr<Sprite> AddCell(double x, double y, const std::string& caption) {
        const auto label = board->Add<TextField>(Size{cell + 10, 14}, caption, Format("Zido", 12));
        label->SetPosition(x - 5, y);
        auto holder = board->Add<Sprite>();
        holder->SetPosition(x, y + 16);
        return holder;
    }

    static std::shared_ptr<Image> Put(Sprite& holder, std::shared_ptr<Image> image) {
        holder.AddChild(image);
        return image;
    }

    // The filters join the chain in the order they are listed, so a blur named after a glow also
    // softens the glow.
    static void Apply(DisplayObject& object, std::initializer_list<std::shared_ptr<Filter>> filters) {
        auto chain = std::make_shared<FilterChain>();
        for (const auto& filter : filters) {
            chain->AddFilter(filter);
        }
        object.SetFilters(chain);
    }

    // Puts the particles over a plain ink square and clips them to the cell, so that a sample in
    // the cell that is not ink belongs to a particle and strays cannot reach a neighbour.
    std::shared_ptr<ParticleSystem> AddParticles(Sprite& holder, std::string_view xml) {
        holder.Add<Quad>(cell, cell, ink);
        holder.SetClipRect(Rect{0, 0, cell, cell});
        auto system = holder.Add<ParticleSystem>(ParseEmitterConfig(xml), Disc()->GetTexture(), 7);
        system->SetEmitter({cell / 2, cell / 2});
        system->Start();
        harness.GetStage().Scheduler().Add(system);
        return system;
    }

    // Runs after the base class is complete, so the harness and density are ready, and the board
    // lands on top of the paper.
    std::shared_ptr<Sprite> board = [this] {
        auto sprite = harness.GetStage().Add<Sprite>();
        sprite->SetScale(density);
        return sprite;
    }();
};

TEST_P(EffectsGallery, ShowsEveryMaskFilterAndParticleSystem) {
    constexpr double left = 10;
    constexpr double middle = 115;
    constexpr double right = 220;

    const auto alpha = Put(*AddCell(left, 6, "Alpha mask"), Picture());
    alpha->SetMask(Disc());
    const auto inverted = Put(*AddCell(middle, 6, "Inverted"), Picture());
    inverted->SetMask(Disc(), MaskMode::Inverted);
    const auto star = Put(*AddCell(right, 6, "Polygon mask"), Picture());
    star->SetMask(Star());

    const auto blurred = AddCell(left, 126, "Blur")->Add<Quad>(50, 50, gold);
    // A 50 unit square at 20 leaves 20 units free on each side of the cell for the blur or glow to
    // spread into.
    blurred->SetPosition(20, 20);
    // Filter sizes are multiplied by the density so that the effect covers as many units on either
    // screen and the same points can be checked.
    Apply(*blurred, {std::make_shared<BlurFilter>(3 * density, 3 * density)});
    const auto glowing = AddCell(middle, 126, "Glow")->Add<Quad>(50, 50, gold);
    glowing->SetPosition(20, 20);
    Apply(*glowing, {std::make_shared<GlowFilter>(mint, 40, 2 * density)});
    const auto greyed = Put(*AddCell(right, 126, "Colour matrix"), Picture());
    const auto greying = std::make_shared<ColorMatrixFilter>();
    greying->Tint(white);
    Apply(*greyed, {greying});

    const auto chained = AddCell(left, 246, "Glow, blur, none")->Add<Quad>(50, 50, gold);
    chained->SetPosition(20, 20);
    Apply(*chained, {std::make_shared<GlowFilter>(mint, 40, 1.5 * density),
                     std::make_shared<BlurFilter>(1.5 * density, 1.5 * density), std::make_shared<Filter>()});
    // At 115 upwards against a pull of 260, a particle peaks after about 0.44 s, some 25 units up,
    // and is back at the spout after about 0.88 s.
    const auto fountain = AddParticles(*AddCell(middle, 246, "Gravity"), R"(
        <emitter emissionRate="40" capacity="200"><lifespan value="1.6"/><speed value="115" variance="20"/>
            <angle value="270" variance="25"/><gravity y="260"/><startSize value="14"/><endSize value="4"/>
            <startColor red="1" green="0.82" blue="0.25"/></emitter>)");
    const auto swirl = AddParticles(*AddCell(right, 246, "Radial"), R"(
        <emitter type="radial" emissionRate="50" capacity="200"><lifespan value="2"/>
            <maxRadius value="40" variance="3"/><angle variance="180"/><rotationPerSecond value="120"/>
            <startSize value="12"/><endSize value="4"/>
            <startColor red="0.56" green="1" blue="0.65"/><endColor red="0.25" green="0.56" blue="0.88"/></emitter>)");
    // Long enough for the first fountain particles to fall past the spout, yet shorter than both
    // lifespans of 1.6 and 2. At 40 and 50 a second, about 60 and 75 particles are then alive,
    // well under the capacity of 200.
    harness.Advance(1.5);
    picture = harness.Capture();
    if (const char* folder = std::getenv("WICKERLORE_SHOTS")) {
        harness.SaveShot(fmt::format("{}/effects-{}.png", folder, GetParam().first));
    }

    EXPECT_EQ(ColorAt(*alpha, {45, 10}), sky);
    EXPECT_EQ(ColorAt(*alpha, {45, 60}), gold);
    EXPECT_EQ(ColorAt(*alpha, {4, 4}), paper) << "the disc's corners must be cut away";
    EXPECT_EQ(ColorAt(*inverted, {45, 60}), paper);
    EXPECT_EQ(ColorAt(*inverted, {4, 4}), sky);
    EXPECT_EQ(ColorAt(*star, {45, 60}), gold);
    EXPECT_EQ(ColorAt(*star, {45, 4}), sky) << "the top point";
    // This point is about 35 units from the centre, while the star's edge in that direction is
    // only about 20 out.
    EXPECT_EQ(ColorAt(*star, {20, 20}), paper) << "between two points";

    EXPECT_EQ(ColorAt(*blurred, {25, 25}), gold);
    const Rgb blurredEdge = ColorAt(*blurred, {0.5, 25});
    EXPECT_NE(blurredEdge, gold);
    EXPECT_NE(blurredEdge, paper);
    EXPECT_NE(ColorAt(*blurred, {-2, 25}), paper) << "a blur spreads past the edge";
    EXPECT_EQ(ColorAt(*glowing, {25, 25}), gold);
    EXPECT_EQ(ColorAt(*glowing, {-2, 25}), mint);
    EXPECT_EQ(ColorAt(*glowing, {-20, 25}), paper);
    // The greys follow brightness and are not a plain average, which would give 143 for sky and
    // 176 for gold in place of 127 and 208. The tolerance of 2 allows for rounding.
    EXPECT_LE(ColorDistance(ColorAt(*greyed, {45, 10}), 0x7F7F7F), 2)
        << std::hex << ColorAt(*greyed, {45, 10});
    EXPECT_LE(ColorDistance(ColorAt(*greyed, {45, 60}), 0xD0D0D0), 2)
        << std::hex << ColorAt(*greyed, {45, 60});
    EXPECT_EQ(ColorAt(*chained, {25, 25}), gold);
    const Rgb chainedRim = ColorAt(*chained, {-2, 25});
    EXPECT_NE(chainedRim, mint) << "the blur softens the rim";
    EXPECT_NE(chainedRim, paper);

    // Thrown up, the fountain falls back below its spout; the swirl turns to its end colour inward.
    EXPECT_GT(fountain->ParticleCount(), 30);
    EXPECT_GT(swirl->ParticleCount(), 30);
    // Counts the samples that differ from the ink backing between two heights, one for each unit,
    // so a full cell has 8100.
    const auto lit = [&](const DisplayObject& holder, double top, double bottom) {
        int count = 0;
        for (double y = top; y < bottom; y += 1) {
            for (double x = 0.5; x < cell; x += 1) {
                count += ColorAt(holder, {x, y}) != ink ? 1 : 0;
            }
        }
        return count;
    };
    // The holder is used because its units run from 0 to 90 across the cell, whereas the system is
    // only a child inside it.
    const DisplayObject& spout = *fountain->Parent();
    EXPECT_GT(lit(spout, 10, cell / 2), 100) << "particles rise above the spout";
    EXPECT_GT(lit(spout, cell / 2 + 5, cell), 20) << "and fall back below it";
    const DisplayObject& eye = *swirl->Parent();
    EXPECT_GT(lit(eye, 0, cell), 300);
}

// Deriving from the other fixture does not bring its parameters along, so each suite needs an
// instantiation of its own.
INSTANTIATE_TEST_SUITE_P(Phones, EffectsGallery,
                         testing::Values(std::pair{640, 1136}, std::pair{1080, 2340}));

INSTANTIATE_TEST_SUITE_P(Phones, Gallery, testing::Values(std::pair{640, 1136}, std::pair{1080, 2340}));

} // namespace
} // namespace controls
