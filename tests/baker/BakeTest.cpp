/*
 * Bakes small source trees in a temporary folder and checks the pictures, atlases, icons and
 * sounds that come out. A test writes its sources below the content folder, runs the whole bake
 * and reads the results back from the output folder, so it sees only what ends up on disk. Later
 * bakes in the same test meet the output of earlier ones, which is how rebaking and the removal of
 * stale files are tested. The last test measures the loudness functions directly.
 */
#include "baker/Bake.h"

#include "baker/pictures/Bitmap.h"
#include "baker/sound/Loudness.h"
#include "baker/support/Xml.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

namespace baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr Pixel red{0xFF, 0, 0, 0xFF};
constexpr Pixel blue{0, 0, 0xFF, 0xFF};
// Red is the default of the colour parameter. A picture that places the part without a colour, as
// squarePicture does, comes out red, while the atlas test passes its own colours.
constexpr std::string_view squarePart =
    R"(<svg><params colour="#f00"/><rect width="4" height="4" fill="{colour}"/></svg>)";
constexpr std::string_view squarePicture = R"(<svg viewBox="0 0 4 4"><part name="square"/></svg>)";
/// Eight beats at 120 a minute, the last a rest.
constexpr std::string_view tune = "X:1\n%%bake loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCEGc|GECz|\n";

class BakeTest : public testing::Test {
protected:
    void Write(const fs::path& source, std::string_view text) { WriteFile(options.content / source, text); }

    // Returns how many bake steps ran, which lets a test tell a rebake from a bake with nothing to
    // do. A reported problem fails the test but does not stop it.
    std::size_t BakeCleanly() {
        const BakeResult result = Bake(options);
        EXPECT_THAT(result.problems, IsEmpty());
        return result.ran;
    }

    // Reads the picture at double scale, so pixel positions in the tests are twice the units of
    // the source's view box.
    Bitmap Image(const std::string& name) {
        return Bitmap::FromPng(ReadFile(options.out / "images/unpacked/x2" / (name + ".png")));
    }

    // Paths are taken relative to the output folder so that trees baked into different folders can
    // be compared.
    std::map<fs::path, std::string> TreeDigests() {
        std::map<fs::path, std::string> digests;
        for (const fs::path& file : ListFiles(options.out)) {
            digests[file.lexically_relative(options.out)] = Digest(ReadFile(file));
        }
        return digests;
    }

    // Must stay ahead of the options, whose paths are built from it: members are initialised in
    // the order of their declaration.
    TemporaryFolder folder;
    Options options{.content = folder / "content",
                    .out = folder / "assets",
                    .supplies = {BAKER_ICON_SET, BAKER_TYPEFACE, BAKER_DEVICE_FONT, BAKER_SOUND_FONT}};
};

TEST_F(BakeTest, AtlasHoldsEveryFrameWithItsEdgesExtruded) {
    Write("kit/square.svg", squarePart);
    // The two hash signs become a two-digit frame number from 1, so the regions are named blink-01
    // and blink-02. The expression in the colour makes the first red and the second blue.
    Write("atlases/main/fx/blink-##.svg", R"svg(<svg viewBox="0 0 4 4" frames="2">
        <part name="square" colour="{pick(frame, #f00, #00f)}"/></svg>)svg");
    BakeCleanly();

    for (const int scale : {2, 4}) {
        const fs::path atlas = options.out / "images/packed" / ("x" + std::to_string(scale)) / "main";
        const Bitmap page = Bitmap::FromPng(ReadFile(atlas / "main.png"));
        const auto xml = ParseXml(ReadFile(atlas / "main.xml"));
        for (const auto& [name, colour] : {std::pair{"fx/blink-01", red}, std::pair{"fx/blink-02", blue}}) {
            const pugi::xml_node region = xml->document_element().find_child_by_attribute("name", name);
            // A region that is missing reads as width 0 and stops the test here, before its
            // position is used to look into the page.
            ASSERT_EQ(region.attribute("width").as_int(), 4 * scale) << name;
            const int x = region.attribute("x").as_int();
            const int y = region.attribute("y").as_int();
            // Both points lie two pixels outside the frame, diagonally off opposite corners. At
            // scale 2 the frame covers x to x + 7, so x + 9 is the second pixel past its edge.
            // They have the frame's colour only if its border was repeated outward.
            EXPECT_EQ(page.At(x - 2, y - 2), colour);
            EXPECT_EQ(page.At(x + 4 * scale + 1, y + 4 * scale + 1), colour);
        }
    }
}

TEST_F(BakeTest, OutlineSurroundsAPlacedPictureAndOnlyOpaquePicturesLoseTheirAlpha) {
    Write("kit/square.svg", squarePart);
    Write("images/plain.svg", squarePicture);
    Write("images/framed.svg", R"(<svg viewBox="0 0 20 20">
        <picture name="plain" x="10" y="10" width="8" outline="2" outline-color="#00f"/></svg>)");
    BakeCleanly();

    const Bitmap framed = Image("framed");
    // The placed picture is centred on its x and y: 8 units wide around 10, it spans 6 to 14
    // units, or pixels 12 to 28. The outline of 2 units takes pixels 8 to 11, so 12 is the
    // picture's first column, 9 is outline and 6 is empty.
    EXPECT_EQ(framed.At(12, 20), red);
    EXPECT_EQ(framed.At(9, 20), blue);
    EXPECT_EQ(framed.At(6, 20).alpha, 0);

    // In a PNG the signature takes 8 bytes and the header chunk's length and type 8 more. Width,
    // height and bit depth follow, which puts the colour type at byte 25. There 2 means colour
    // without alpha and 6 colour with alpha.
    constexpr std::size_t colourTypeOffset = 25;
    EXPECT_EQ(ReadFile(options.out / "images/unpacked/x2/plain.png")[colourTypeOffset], 2);
    EXPECT_EQ(ReadFile(options.out / "images/unpacked/x2/framed.png")[colourTypeOffset], 6);
}

TEST_F(BakeTest, RebakesOnlyWhatAChangeReachesAndRemovesOnlyItsOwnStaleFiles) {
    Write("kit/square.svg", squarePart);
    Write("images/user.svg", squarePicture);
    Write("images/set/other.icons", "apple = red-apple + coin");
    WriteFile(options.out / "foreign.txt", "not ours");
    BakeCleanly();
    // Nothing has changed since the bake before, so no step may run.
    EXPECT_EQ(BakeCleanly(), 0U);

    Write("kit/square.svg", R"(<svg><rect width="4" height="4" fill="#00f"/></svg>)");
    // Only the picture that uses the part is baked again; the icon list does not depend on it.
    EXPECT_EQ(BakeCleanly(), 1U);
    EXPECT_EQ(Image("user").At(0, 0), blue);

    // A lost output must be noticed even though its source is unchanged.
    fs::remove(options.out / "images/unpacked/x4/user.png");
    EXPECT_EQ(BakeCleanly(), 1U);

    options.only = {"user"};
    BakeCleanly();
    // A bake limited to one name must not take the outputs it skipped for stale ones.
    EXPECT_EQ(Image("set/apple").Width(), 76);

    // The limit is lifted first, so that this bake covers the whole tree and can tell that the
    // icon's source is gone.
    options.only.clear();
    fs::remove(options.content / "images/set/other.icons");
    BakeCleanly();
    EXPECT_FALSE(fs::exists(options.out / "images/unpacked/x2/set"));
    EXPECT_TRUE(fs::exists(options.out / "foreign.txt"));
}

TEST_F(BakeTest, ABadSourceFailsUnderItsNameEveryTimeAndTheRestIsBaked) {
    struct Case {
        std::string file, text, complaint;
    };
    // Each entry spoils one source in one way and gives a piece of the message it must cause. In
    // the last, for instance, the second bar has three beats where the metre asks for four.
    const std::vector<Case> cases{
        {"images/broken.svg", "<svg>\n<g></svg>", "line 2"},
        {"images/icon.svg", R"(<svg viewBox="0 0 4 4"><icon name="nonesuch"/></svg>)", "nonesuch"},
        {"images/sum.svg", R"(<svg viewBox="0 0 4 4"><rect x="{1+size}"/></svg>)", "no parameter \"size\""},
        {"images/icon.svg", R"(<svg viewBox="0 0 8 4"><part name="square"/></svg>)", "must be square"},
        {"images/loop.svg", R"(<svg viewBox="0 0 4 4"><picture name="loop"/></svg>)", "contains itself"},
        {"atlases/main/good.svg", std::string(squarePicture), "already given"},
        {"atlases/main/list.icons", "apple red-apple", "NAME = LAYERS"},
        {"strings/en/second.json", R"({"yes": "Again"})", "first.json"},
        {"strings/en/twice.json", R"({"no": "No", "no": "Never"})", "already given"},
        {"particle-configs/open.pex", "<emitter>", "line 1"},
        {"sounds/effects/endless.sfx", "0 0 synth sine 440", "SECONDS"},
        {"sounds/cues/limp.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n", "time units"},
    };
    Write("kit/square.svg", squarePart);
    Write("images/good.svg", squarePicture);
    Write("strings/en/first.json", R"({"yes": "Yes"})");
    for (const Case& bad : cases) {
        Write(bad.file, bad.text);
        const auto named = AllOf(HasSubstr(fs::path(bad.file).filename()), HasSubstr(bad.complaint));
        EXPECT_THAT(Bake(options).problems, ElementsAre(named));
        // The second bake must complain again: a failed source may not be recorded as done.
        EXPECT_THAT(Bake(options).problems, ElementsAre(named));
        EXPECT_EQ(Image("good").At(0, 0), red);
        // Exactly one problem is expected per round, so the bad file has to go before the next is
        // written.
        fs::remove(options.content / bad.file);
    }
}

TEST_F(BakeTest, TheIconIsDrawnAtEachDesktopSizeFromItsVectorWhichIsKeptPlain) {
    Write("kit/square.svg", squarePart);
    // A red square in the top left quarter of a transparent one.
    Write("images/icon.svg", R"(<svg viewBox="0 0 8 8"><part name="square"/></svg>)");
    BakeCleanly();

    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string name = fmt::format("{0}x{0}", size);
        const Bitmap icon = Bitmap::FromPng(ReadFile(options.out / "hicolor" / name / "apps/wickerlore.png"));
        ASSERT_EQ(icon.Width(), size) << name;
        ASSERT_EQ(icon.Height(), size) << name;
        // The red square fills the top left quarter, so its edge falls on half the size: at 16,
        // pixel 7 is red and pixel 8 clear. A picture blurred by scaling would miss one of the
        // two.
        const int edge = size / 2;
        EXPECT_EQ(icon.At(edge - 1, edge - 1), red) << name;
        EXPECT_EQ(icon.At(edge, edge).alpha, 0) << name;
    }
    const std::string svg = ReadFile(options.out / "hicolor/scalable/apps/wickerlore.svg");
    const auto document = ParseXml(svg);
    EXPECT_STREQ(document->document_element().attribute("xmlns").value(), "http://www.w3.org/2000/svg");
    // The part must have been replaced by the shapes it stands for, since other programs do not
    // know that element.
    EXPECT_THAT(svg, AllOf(HasSubstr("<rect"), Not(HasSubstr("<part"))));
}

TEST_F(BakeTest, SoundsOfAKindAreEquallyLoudAndALoopIsExactlyAsLongAsWritten) {
    Write("sounds/effects/faint.sfx", "0 -30 synth 0.3 sine 440");
    Write("sounds/effects/harsh.sfx", "0 0 synth 0.3 square 900\n0.1 0 synth 0.1 pinknoise");
    Write("music/other/round.abc", tune);
    BakeCleanly();

    for (const char* effect : {"sounds/faint.mp3", "sounds/harsh.mp3"}) {
        // The sources are written 30 apart in level and differ in length and timbre, yet both must
        // reach the same loudness.
        EXPECT_NEAR(LoudestMoment(DecodeMp3(options.out / effect)), -20, 0.5) << effect;
    }
    const Audio loop = DecodeMp3(options.out / "music/other/round.mp3");
    // Eight beats at 120 a minute last 4 seconds. The closing rest counts too; if it were trimmed,
    // the loop would come round early.
    EXPECT_EQ(loop.size(), FramesIn(4));
    EXPECT_NEAR(IntegratedLoudness(loop), -19, 0.5);
    EXPECT_LT(Peak(loop), -1);
}

TEST_F(BakeTest, ALoopThatIsLoudAtItsSeamComesRoundWithoutAStep) {
    // Whole cycles, from crest to crest.
    Audio tone = RunSox("-n", {"synth", "3", "sine", "100", "0", "25", "gain", "-6"});
    // Dropping a second at either end leaves one second, which is 100 whole cycles at 100 Hz. The
    // tone therefore still starts at a crest, where the phase of 25 percent put it.
    tone = Audio(tone.begin() + sampleRate, tone.end() - sampleRate);
    WriteFile(folder / "tone.mp3", EncodeMp3Loop(tone));

    const Audio decoded = DecodeMp3(folder / "tone.mp3");
    ASSERT_EQ(decoded.size(), tone.size());
    // When the loop repeats, the first sample follows the last. Both sit near the crest, so
    // padding or a fade at either end would show as a large difference.
    EXPECT_NEAR(decoded.front()[0], decoded.back()[0], 0.005);
}

TEST_F(BakeTest, TheSameSourcesGiveTheSameBytes) {
    Write("atlases/main/list.icons", "a = red-apple\nb = coin + text:x2\nc = crown");
    // Noise is the hard case: it repeats only if its random numbers do.
    Write("sounds/effects/hiss.sfx", "0 0 synth 0.2 whitenoise");
    Write("music/other/round.abc", tune);
    BakeCleanly();
    const auto first = TreeDigests();

    // A new output folder forces a full bake, where the old one would have nothing left to do.
    options.out = folder / "again";
    BakeCleanly();
    EXPECT_EQ(TreeDigests(), first);
}

TEST(LoudnessTest, MatchesTheStandardsReferenceToneAndLimitsPeaks) {
    Audio tone = RunSox("-n", {"synth", "2", "sine", "997", "gain", "-23"});
    EXPECT_NEAR(IntegratedLoudness(tone), -23, 0.1);
    // Raising the tone by 30 would take it from -23 to 7, far above full scale, so only the limit
    // can hold the peak at -2.
    Amplify(tone, 30, -2);
    EXPECT_NEAR(Peak(tone), -2, 0.01);
}

} // namespace
} // namespace baker
