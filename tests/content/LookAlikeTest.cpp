/*
 * Compares baked pictures pair by pair and fails when two of them turn out to be one drawing that
 * was merely recoloured or mirrored. A picture name goes through Pictures, which returns its
 * pixels, then through Shape, which reduces them to a unit vector of edge strengths, and the dot
 * product of two such vectors is held against sameDrawing. The first test tries that threshold on
 * deliberate copies and on two different scenes, and the others rely on it for whole sets of names
 * taken from the data tables. The tests share one Pictures object, so the atlas index and decoded
 * pages are built once and reused.
 */
#include "model/tables/Data.h"
#include "platform/desktop/window/SdlImageCodec.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace wickerlore {
namespace {

namespace fs = std::filesystem;
using platform::Bitmap;

const fs::path images = fs::path(WICKERLORE_ASSET_DIR) / "images";

// Reads the file in binary mode so that no byte is translated. A file that cannot be opened gives
// an empty string, which is then left to the decoder.
std::string Bytes(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The baked pictures at "x2", found by name in the single images and the atlases.
class Pictures {
public:
    // Indexes the atlas regions up front without decoding a picture. The page path is taken
    // relative to the folder of its own xml file, and if two atlases hold the same name, the one
    // visited last wins.
    Pictures() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(images / "packed/x2")) {
            if (entry.path().extension() != ".xml") {
                continue;
            }
            pugi::xml_document atlas;
            atlas.load_file(entry.path().c_str());
            for (const pugi::xml_node region : atlas.document_element().children()) {
                _regions[region.attribute("name").value()] = {
                    .page =
                        entry.path().parent_path() / atlas.document_element().attribute("imagePath").value(),
                    .x = region.attribute("x").as_int(),
                    .y = region.attribute("y").as_int(),
                    .width = region.attribute("width").as_int(),
                    .height = region.attribute("height").as_int()};
            }
        }
    }

    // A single image takes precedence over an atlas region of the same name. An unknown name
    // records a failure and returns an empty bitmap, so the test runs on and can report further
    // names.
    [[nodiscard]] Bitmap Get(const std::string& name) {
        const fs::path single = images / "unpacked/x2" / (name + ".png");
        if (fs::exists(single)) {
            return Decode(single);
        }
        const auto region = _regions.find(name);
        if (region == _regions.end()) {
            ADD_FAILURE() << "no picture " << name;
            return {};
        }
        const Region& r = region->second;
        const Bitmap& page = Page(r.page);
        Bitmap piece{.width = r.width, .height = r.height, .pixels = {}};
        // Cuts the region out row by row, at four bytes a pixel. On a page 100 wide, a region at x
        // 10 and y 2 begins at byte (2 * 100 + 10) * 4 = 840.
        for (int row = r.y; row < r.y + r.height; ++row) {
            const auto start =
                page.pixels.begin() + (static_cast<std::ptrdiff_t>(row) * page.width + r.x) * 4;
            piece.pixels.insert(piece.pixels.end(), start, start + static_cast<std::ptrdiff_t>(r.width) * 4);
        }
        return piece;
    }

private:
    struct Region {
        fs::path page;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // A failed decode is reported with the file's path but does not stop the test; callers then
    // get an empty bitmap.
    Bitmap Decode(const fs::path& file) const {
        std::optional<Bitmap> bitmap = _codec.Decode(Bytes(file));
        EXPECT_TRUE(bitmap.has_value()) << file;
        return bitmap.value_or(Bitmap{});
    }

    // Decodes a page on first request and keeps it, since many names may lie on one page. The
    // returned reference stays valid while other pages are added, because a std::map does not move
    // its elements.
    const Bitmap& Page(const fs::path& file) {
        auto [page, fresh] = _pages.try_emplace(file.string());
        if (fresh) {
            page->second = Decode(file);
        }
        return page->second;
    }

    platform::desktop::SdlImageCodec _codec;
    std::map<std::string, Region> _regions;
    std::map<std::string, Bitmap> _pages;
};

/// Where a picture's edges lie, pooled on a coarse grid and normalised, so that two pictures compare by their
/// drawing and not by their paint: the edges of the red, green and blue channels are summed, so swapping or
/// shifting colours leaves the outline and the inner lines where they were.
class Shape {
public:
    // The coarse size must divide the fine one evenly: here 2 by 2 fine cells fall into one coarse
    // cell, which forgives small shifts of a line.
    static constexpr int fine = 64;
    static constexpr int coarse = 32;

    // Averages the pixels into the fine grid, measures edges between neighbouring cells, pools
    // them into the coarse grid, then centres and scales the result. An empty picture skips the
    // pixel loops and ends as all zeros.
    explicit Shape(const Bitmap& picture, bool mirrored = false) {
        std::vector<double> planes(static_cast<std::size_t>(fine * fine) * 4, 0);
        std::vector<double> counts(static_cast<std::size_t>(fine * fine), 0);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Scales any width to columns 0 to 63, so pictures of different sizes compare. At
                // width 128, x 0 lands in column 0, or mirrored in 127 * 64 / 128 = 63.
                const int column = (mirrored ? picture.width - 1 - x : x) * fine / picture.width;
                // The order of the integer operations matters: the division must truncate to a
                // whole row before the multiplication by the row length. At height 128, y 3 gives
                // row 1, so the cell is 64 + column.
                const int cell = y * fine / picture.height * fine + column;
                const std::uint8_t* pixel =
                    &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
                const double alpha = pixel[3] / 255.0;
                // Colour is weighted by alpha, so that colour stored under transparent pixels
                // makes no edges.
                for (int channel = 0; channel < 3; ++channel) {
                    planes[static_cast<std::size_t>(cell) * 4 + channel] += pixel[channel] / 255.0 * alpha;
                }
                planes[static_cast<std::size_t>(cell) * 4 + 3] += alpha;
                counts[static_cast<std::size_t>(cell)] += 1;
            }
        }
        _cells.assign(static_cast<std::size_t>(coarse) * static_cast<std::size_t>(coarse), 0);
        // Reads a cell's average, or 0 for a cell that no pixel reached, as happens when a picture
        // is smaller than the grid. Clamping repeats the border cells, so the picture's frame does
        // not itself count as an edge.
        const auto at = [&](int x, int y, int channel) {
            const std::size_t cell =
                static_cast<std::size_t>(std::clamp(y, 0, fine - 1) * fine + std::clamp(x, 0, fine - 1));
            return counts[cell] > 0 ? planes[cell * 4 + channel] / counts[cell] : 0.0;
        };
        for (int y = 0; y < fine; ++y) {
            for (int x = 0; x < fine; ++x) {
                double edge = 0;
                // Alpha is the fourth channel, so the silhouette counts along with the inner
                // lines. The hypotenuse drops the direction of a change, so light on dark scores
                // like dark on light.
                for (int channel = 0; channel < 4; ++channel) {
                    edge += std::hypot(at(x + 1, y, channel) - at(x - 1, y, channel),
                                       at(x, y + 1, channel) - at(x, y - 1, channel));
                }
                // For x 7 and y 5 this is 5 * 32 / 64 * 32 + 7 * 32 / 64 = 2 * 32 + 3 = 67.
                const int cell = y * coarse / fine * coarse + x * coarse / fine;
                _cells[static_cast<std::size_t>(cell)] += edge;
            }
        }
        // Edge sums are never negative, so without removing the mean even unrelated pictures would
        // score well above 0.
        double mean = 0;
        for (const double cell : _cells) {
            mean += cell / static_cast<double>(_cells.size());
        }
        double length = 0;
        for (double& cell : _cells) {
            cell -= mean;
            length += cell * cell;
        }
        // Unit length makes the dot product a correlation. The floor keeps a flat or empty picture
        // at zeros instead of dividing by zero.
        for (double& cell : _cells) {
            cell /= std::sqrt(std::max(length, 1e-12));
        }
    }

    /// 1 for the same drawing, near 0 for unrelated ones.
    [[nodiscard]] double Likeness(const Shape& other) const {
        // The result lies between -1 and 1. A picture without edges scores about 0 even against
        // itself.
        double sum = 0;
        for (std::size_t cell = 0; cell < _cells.size(); ++cell) {
            sum += _cells[cell] * other._cells[cell];
        }
        return sum;
    }

private:
    std::vector<double> _cells;
};

/// Above this, two pictures are taken to be one drawing, recoloured or mirrored.
constexpr double sameDrawing = 0.85;

/// The lazy variant of a picture: its colours swapped and shifted.
Bitmap Recoloured(Bitmap picture) {
    // The order of the assignments matters, as each channel is read before it is overwritten and
    // red is saved first. (200, 100, 50) becomes (50, 155, 100); alpha stays, and with it the
    // silhouette.
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) {
        std::uint8_t* rgb = &picture.pixels[pixel];
        const std::uint8_t red = rgb[0];
        rgb[0] = rgb[2];
        rgb[2] = rgb[1];
        rgb[1] = static_cast<std::uint8_t>(255 - red / 2);
    }
    return picture;
}

// Swaps whole pixels of four bytes from both ends inwards, in the copy passed by value. The middle
// column of an odd width stays put.
Bitmap Mirrored(Bitmap picture) {
    for (int y = 0; y < picture.height; ++y) {
        auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width * 4;
        for (int left = 0, right = picture.width - 1; left < right; ++left, --right) {
            std::swap_ranges(row + left * 4, row + left * 4 + 4, row + right * 4);
        }
    }
    return picture;
}

/// How alike two pictures are, either way round.
double Likeness(const Bitmap& first, const Bitmap& second) {
    // Mirroring one side is enough, since mirroring both would compare the same drawings again.
    const Shape shape(first);
    return std::max(shape.Likeness(Shape(second)), shape.Likeness(Shape(second, true)));
}

/// Every pair of a set is compared, each also with the other one mirrored.
void ExpectNoTwoAlike(Pictures& pictures, const std::vector<std::string>& names) {
    // Holds the shape as drawn and the mirrored shape, computed once per picture rather than once
    // per pair.
    std::vector<std::pair<Shape, Shape>> shapes;
    for (const std::string& name : names) {
        const Bitmap picture = pictures.Get(name);
        shapes.emplace_back(Shape(picture), Shape(picture, true));
    }
    // Starting after the first index meets each pair once and never a picture with itself: 4 names
    // make 6 comparisons. A name listed twice would fail with a likeness of about 1.
    for (std::size_t first = 0; first < names.size(); ++first) {
        for (std::size_t second = first + 1; second < names.size(); ++second) {
            const double likeness = std::max(shapes[first].first.Likeness(shapes[second].first),
                                             shapes[first].first.Likeness(shapes[second].second));
            EXPECT_LT(likeness, sameDrawing)
                << names[first] << " and " << names[second] << " are one drawing";
        }
    }
}

class LookAlikeTest : public testing::Test {
protected:
    // Built on first use and kept until the program ends, so later tests find the pages already
    // decoded.
    static Pictures& Baked() {
        static Pictures pictures;
        return pictures;
    }
};

TEST_F(LookAlikeTest, ARecolouredOrMirroredCopyIsCaughtAndADifferentPictureIsNot) {
    for (const char* name :
         {"character-NHd69eSI/enemies/iZqdHhygD", "scenes/NHd69eSI/1", "icons/medium/book"}) {
        const Bitmap picture = Baked().Get(name);
        EXPECT_GT(Likeness(picture, Recoloured(picture)), sameDrawing) << name;
        EXPECT_GT(Likeness(picture, Mirrored(Recoloured(picture))), sameDrawing) << name;
    }
    // The threshold also has to hold from below: two scenes of one hero share a style but must not
    // pass for one drawing.
    EXPECT_LT(Likeness(Baked().Get("scenes/NHd69eSI/1"), Baked().Get("scenes/NHd69eSI/2")), sameDrawing);
}

TEST_F(LookAlikeTest, NoTwoEnemiesOrAliensAreOneDrawing) {
    std::vector<std::string> names;
    for (const EnemyData& enemy : Data::Enemies()) {
        // An enemy tied to a character is stored in that character's folder, the rest in a common
        // one.
        names.push_back(enemy.forCharacterID.empty()
                            ? "enemies/" + enemy.ID
                            : "character-" + enemy.forCharacterID + "/enemies/" + enemy.ID);
    }
    ExpectNoTwoAlike(Baked(), names);
}

TEST_F(LookAlikeTest, NoTwoHeroesCardsOrNarratorsAreOneDrawing) {
    std::vector<std::string> heroes;
    for (const std::string& hero : Data::PlayableCharacterIDs()) {
        heroes.push_back("icons/medium/" + hero);
    }
    ExpectNoTwoAlike(Baked(), heroes);

    std::vector<std::string> cards;
    for (const CardData& card : Data::Cards()) {
        cards.push_back(fmt::format(
            "cards-portraits/{}/{}",
            card.expansion == Expansion::BaseSet ? "base-set" : "zadizivoz-uzerizarava", card.ID));
    }
    ExpectNoTwoAlike(Baked(), cards);
    ExpectNoTwoAlike(Baked(), {"narrators/barry-bot", "narrators/officer-ophelia", "narrators/tutor-tommy"});
}

TEST_F(LookAlikeTest, NoTwoScenesAreOneDrawing) {
    // All scenes go into one list, so a hero's scenes are also compared with those of other heroes
    // and with the general ones.
    std::vector<std::string> names{"scenes/startup/book"};
    for (const char* other : {"battle", "milestones", "night-sky", "night-sky-2", "prison", "shop"}) {
        names.push_back(fmt::format("scenes/other/{}", other));
    }
    for (const std::string& hero : Data::PlayableCharacterIDs()) {
        for (int scene = 1; scene <= 4; ++scene) {
            names.push_back(fmt::format("scenes/{}/{}", hero, scene));
        }
    }
    ExpectNoTwoAlike(Baked(), names);
}

TEST_F(LookAlikeTest, NoUpgradeIconRepeatsWithinAHero) {
    for (const std::string& hero : Data::PlayableCharacterIDs()) {
        // The list starts anew for each hero, so two heroes may share an icon. It holds 12 + 12 +
        // 3 = 27 names, numbered with two digits from 01.
        std::vector<std::string> names;
        for (const auto& [folder, count] :
             {std::pair{"tap", 12}, std::pair{"income", 12}, std::pair{"other", 3}}) {
            for (int upgrade = 1; upgrade <= count; ++upgrade) {
                names.push_back(fmt::format("character-{}/icons/{}/{:02}", hero, folder, upgrade));
            }
        }
        ExpectNoTwoAlike(Baked(), names);
    }
}

} // namespace
} // namespace wickerlore
