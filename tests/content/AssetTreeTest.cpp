/*
 * Checks the baked asset folder against the game's own tables, texts and source code. The fixture
 * gathers the names of the baked pictures at both scales and loads the English texts. The tests
 * then build the names the game will ask for and demand a picture or text for each. The last two
 * search the source files for quoted names instead. Most checks do not stop a test, so one run
 * lists many missing assets at once.
 */
#include "model/Themes.h"
#include "model/tables/Data.h"
#include "model/tables/GameData.h"
#include "utils/Strings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace wickerlore {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

constexpr const char* assetFolder = WICKERLORE_ASSET_DIR;

// Searches subfolders as well. The extension is compared with its dot, and a folder that does not
// exist throws, which fails the test.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// Merges loose pictures and atlas regions into one set of names, so that a test need not know
// which way a picture is stored. The loose file icons/medium/coin.png counts as
// "icons/medium/coin", the same form that a region's name has.
Names BakedTextures(const std::string& scale) {
    const fs::path images = fs::path(assetFolder) / "images";
    Names names;
    for (const fs::path& file : FilesBelow(images / "unpacked" / scale, ".png")) {
        names.insert(file.lexically_relative(images / "unpacked" / scale).replace_extension());
    }
    for (const fs::path& file : FilesBelow(images / "packed" / scale, ".xml")) {
        pugi::xml_document atlas;
        atlas.load_file(file.c_str());
        for (const pugi::xml_node region : atlas.document_element().children()) {
            names.insert(region.attribute("name").value());
        }
    }
    return names;
}

/// Works out from the game's tables and texts what the baked tree must hold.
class AssetTreeTest : public testing::Test {
protected:
    std::string Text(const std::string& key) {
        // A missing key and an empty text fail alike. The text is returned even then, so the
        // caller goes on with an empty name.
        std::string text = _texts.value(key, "");
        EXPECT_NE(text, "") << "no text for " << key;
        return text;
    }

    // A picture present at one scale only is a failure too.
    void Need(const std::string& texture) {
        EXPECT_TRUE(_x2.contains(texture) && _x4.contains(texture)) << "no picture " << texture;
    }

    void NeedVariants(const std::string& currency, int variations) {
        // At least one picture is needed even when the table gives 0 variations. "Game Sales" with
        // 2 asks for particles/game-sales-1 and particles/game-sales-2.
        for (int variant = 1; variant <= std::max(1, variations); ++variant) {
            Need(fmt::format("particles/{}-{}", Strings::Slug(currency), variant));
        }
    }

    // Text keys carry the plain number while picture names pad it to two digits: upgrade 3 has a
    // key ending in "#3" and an icon named "03".
    void NeedUpgrades(const std::string& hero, Scene scene, std::string_view folder, int count) {
        for (int upgrade = 1; upgrade <= count; ++upgrade) {
            Text(fmt::format("scenes#{}#{}#{}", hero, ToText(scene), upgrade));
            Need(fmt::format("character-{}/icons/{}/{:02}", hero, folder, upgrade));
        }
        // One text past the end must not exist. Thus the count given by the test has to be raised
        // when an upgrade is added, and the new icon is then checked as well.
        EXPECT_FALSE(_texts.contains(fmt::format("scenes#{}#{}#{}", hero, ToText(scene), count + 1)));
    }

    /// The frames of an animation at one scale, in the order in which the game plays them: by name.
    std::vector<std::string> Frames(const std::string& prefix, bool x4) {
        std::vector<std::string> frames;
        // The set is sorted, so the frames come out in the order of their names.
        for (const std::string& name : x4 ? _x4 : _x2) {
            if (name.starts_with(prefix)) {
                frames.push_back(name);
            }
        }
        return frames;
    }

private:
    // The fixture is built anew for each test, so the texts and both scales are read from disk
    // every time. A file that cannot be parsed throws and fails the test.
    nlohmann::json _texts =
        nlohmann::json::parse(std::ifstream(fs::path(assetFolder) / "strings/en/translations.json"));
    Names _x2 = BakedTextures("x2");
    Names _x4 = BakedTextures("x4");
};

TEST_F(AssetTreeTest, EveryHeroHasScenesCurrencyAndUpgrades) {
    for (const std::string& hero : Data::PlayableCharacterIDs()) {
        Need("icons/medium/" + hero);
        Need("icons/currencies/" + hero);
        for (int scene = 1; scene <= 4; ++scene) {
            Need(fmt::format("scenes/{}/{}", hero, scene));
        }
        // The currency's displayed name, not an ID, leads to its particle pictures, so renaming a
        // currency in the texts also calls for renamed pictures.
        const std::string currency = Text("currencies#" + hero + "#main");
        const CharacterGameSettings& settings = GameData::GetGameSettings(hero);
        NeedVariants(currency, settings.currencyParticles.variations);
        for (const TapObjectSetting& object : settings.tapObjects) {
            for (const std::string& name : object.names) {
                // The bracketed name is a placeholder for the hero's own currency; other names are
                // used as they stand in the table.
                NeedVariants(name == "[mainCurrency]" ? currency : name, object.variations);
            }
        }
        NeedUpgrades(hero, Scene::TapUpgrades, "tap", 12);
        NeedUpgrades(hero, Scene::IncomeUpgrades, "income", 12);
        NeedUpgrades(hero, Scene::OtherUpgrades, "other", 3);
    }
}

TEST_F(AssetTreeTest, EveryEnemyHasAPortraitAnIconAndItsLines) {
    for (const EnemyData& enemy : Data::Enemies()) {
        const bool alien = enemy.species == Species::Alien;
        // Pictures of aliens lie at the top level, since they belong to no single hero. Other
        // enemies are kept in the folder of the hero they face.
        const std::string home = alien ? "" : "character-" + enemy.forCharacterID + "/";
        Need(home + "enemies/" + enemy.ID);
        Need(home + "icons/enemies/" + enemy.ID);
        for (const char* field : {"name", "beforeBattleLine", "winLine", "loseLine"}) {
            Text("enemies#" + enemy.ID + "#" + field);
        }
    }
}

TEST_F(AssetTreeTest, EveryCardHasItsPicturesAndTexts) {
    for (const CardData& card : Data::Cards()) {
        const std::string expansion = Strings::Slug(ToText(card.expansion));
        const std::string badge = "types/" + Strings::Slug(ToText(card.type));
        // The portrait and the thumbnail are separate pictures in different folders. The badge and
        // the expansion pictures are shared, so they are asked for again with each card that uses
        // them.
        for (const std::string& texture :
             {"cards-portraits/" + expansion + "/" + card.ID, expansion + "/" + card.ID + "-thumb", badge,
              badge + "-thumb", "expansions/" + expansion, "icons/expansions/" + expansion}) {
            Need(texture);
        }
        Text("cards#" + card.ID + "#name");
        Text("cards#" + card.ID + "#description");
    }
}

TEST_F(AssetTreeTest, EveryThemeHasItsOverlaysAndEveryTreasureAndSpellTheIconOfItsName) {
    for (const ThemeRecord& theme : App::ThemeSettings()) {
        Need("overlays/backgrounds/" + theme.overlay);
        Need("overlays/buttons/" + theme.buttonsOverlay);
        Need("buttons/choice/" + theme.imagePath + "/up");
    }
    for (const auto& [kind, count] : {std::pair{"treasure", 7}, std::pair{"magic", 3}}) {
        for (int number = 1; number <= count; ++number) {
            const std::string name = Text(fmt::format("{}_{}", kind, number));
            // The icon is found through the displayed name. Apostrophes are dropped first because
            // the slug only changes case and blanks: "King's Crown" asks for
            // icons/medium/kings-crown.
            Need("icons/medium/" + Strings::Slug(Strings::str_replace("'", "", name)));
        }
    }
}

TEST_F(AssetTreeTest, EveryFrameAnimationHasItsFramesNumberedInTheOrderTheyPlay) {
    for (const char* animation :
         {"effects/strike", "effects/gun", "effects/time-warp", "loading-overlay/loading-overlay"}) {
        const std::vector<std::string> frames = Frames(animation, false);
        EXPECT_GE(frames.size(), 8) << animation;
        // Both scales must hold the same frames, or an animation would change its length with the
        // scale.
        EXPECT_EQ(Frames(animation, true), frames) << animation;
        // Takes the digits after the last hyphen, as names such as "effects/time-warp" contain
        // hyphens of their own. Position 0 must carry number 1, position 1 number 2 and so on,
        // which rules out gaps and doubles.
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            // A frame 10 named without a leading zero would play between 1 and 2.
            EXPECT_EQ(std::stoi(frames[frame].substr(frames[frame].rfind('-') + 1)), frame + 1)
                << frames[frame];
        }
    }
}

TEST_F(AssetTreeTest, EveryEmitterThatTheCodeNamesIsAWellFormedFile) {
    // The name must fill the whole string literal and end in a letter, digit or underscore. A
    // literal that ends in a hyphen, to be completed at run time, is passed over.
    const std::regex emitterName(R"re("(particle-config-[\w-]*\w)")re");
    std::set<std::string> names;
    for (const fs::path& file : FilesBelow(WICKERLORE_SOURCE_DIR, ".cpp")) {
        std::ifstream source(file);
        for (std::string line; std::getline(source, line);) {
            // The iterator points into the line, so the line has to stay unchanged until the
            // matches are used up.
            for (std::sregex_iterator match(line.begin(), line.end(), emitterName), end; match != end;
                 ++match) {
                names.insert(match->str(1));
            }
        }
    }
    // Names are counted once however often they occur. The exact count shows when the pattern
    // stops finding them, and it must be changed when an emitter is added or dropped.
    EXPECT_EQ(names.size(), 7);
    for (const std::string& name : names) {
        pugi::xml_document emitter;
        EXPECT_TRUE(emitter.load_file((fs::path(assetFolder) / "particle-configs" / (name + ".pex")).c_str()))
            << name;
        EXPECT_STREQ(emitter.document_element().name(), "emitter") << name;
    }
}

TEST_F(AssetTreeTest, EveryPictureThatTheCodeNamesInFullExists) {
    // The two raw strings join into one pattern, so the list of folders runs on across the break.
    // Group 1 is the whole name without its quotes. A literal that ends in a slash or hyphen does
    // not match, because the rest of its name is added at run time.
    const std::regex textureName(
        R"re("((icons/\w+|scenes/\w+|popups|narrators|faces|gestures|logo|loading|)re"
        R"re(credits|pelmora|particles|portraits)/[\w-]*\w)")re");
    int found = 0;
    for (const fs::path& file : FilesBelow(WICKERLORE_SOURCE_DIR, ".cpp")) {
        std::ifstream source(file);
        for (std::string line; std::getline(source, line);) {
            for (std::sregex_iterator match(line.begin(), line.end(), textureName), end; match != end;
                 ++match) {
                Need(match->str(1));
                ++found;
            }
        }
    }
    // Without this the test would pass unnoticed if the pattern matched nothing.
    EXPECT_GT(found, 0);
}

} // namespace
} // namespace wickerlore
