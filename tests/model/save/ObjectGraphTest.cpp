/*
 * Checks the older binary encoding: a record goes through Encode to bytes, through ToSaveText to
 * save text, and from there through the ordinary reader. Whole records are compared after that
 * trip, while two tests pin the byte layout itself. Damaged or shortened bytes must give no text
 * at all.
 */
#include "model/save/ObjectGraph.h"

#include "FullSaveText.h"
#include "model/save/SampleRecord.h"
#include "model/save/SaveText.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wickerlore::ObjectGraph {
namespace {

using namespace std::string_literals;
using UserData::DeserializeUserData;
using UserData::SerializeUserData;

// Both sides of a comparison end up in SerializeUserData's form; value() throws if either step
// refuses its input.
std::string ThroughTheGraph(const UserStructure& user) {
    return SerializeUserData(DeserializeUserData(ToSaveText(Encode(user)).value()).value());
}

TEST(ObjectGraph, KeepsEverythingButTheSpecies) {
    const UserStructure user = DeserializeUserData(fullSaveText).value();
    const std::string readBack = ThroughTheGraph(user);

    // The record is const, but its character states sit behind shared pointers and can still be
    // changed. This has to follow the round trip, so that "Alien" goes in and "Other" is what must
    // come back.
    user.appVars.FindCharacterVars("ALow3pPsk")->playerCharacter.species = Species::Other;
    // The graph holds values, not their texts: an unknown key's value comes back in the writer's form.
    EXPECT_EQ(nlohmann::json::parse(readBack), nlohmann::json::parse(SerializeUserData(user)));
}

TEST(ObjectGraph, CarriesTheSampleRecord) {
    const UserStructure sample = SampleRecord();
    EXPECT_EQ(ThroughTheGraph(sample), SerializeUserData(sample));
    EXPECT_EQ(sample.appVars.cards.size(), 7U);
}

TEST(ObjectGraph, FieldBytesAreBigEndianAndInOrder) {
    UserStructure user;
    auto vars = std::make_shared<CharacterVars>(NewCharacterVars("NHd69eSI", "Al"));
    vars->currencies.mainCurrency =
        OffsetNumber::Restore({.baseValue = 1, .offset = 306, .offsetIncreased = true});
    user.appVars.characterVars["NHd69eSI"] = vars;

    const std::string zero(8, '\0');
    const std::string one = "\x3F\xF0\0\0\0\0\0\0"s;
    // The length \x12 is 18: two eight-byte doubles and two flag bytes. 306 is 0x4073200000000000,
    // highest byte first.
    EXPECT_THAT(Encode(user),
                testing::HasSubstr("OffsetNumber\0\0\0\x12"s + one + "\x40\x73\x20\0\0\0\0\0\1\0"s));
    EXPECT_THAT(Encode(user),
                testing::HasSubstr("\0\10NHd69eSI\0\2Al\0\0\0\6Strike\0"s + zero + one + "\0\5Other"s));
}

TEST(ObjectGraph, FieldsBeyondTheBytesAreLeftOut) {
    // The length \12 is octal for 10: eight bytes of base value, then two, too few for the eight
    // of an offset.
    EXPECT_EQ(ToSaveText("WLOG\10\0\0\0\14OffsetNumber\0\0\0\12\x3F\xF0\0\0\0\0\0\0\1\1"s),
              R"({"_baseValue":1,"saveableObjectType":"objects.core::OffsetNumber"})");
}

TEST(ObjectGraph, RefusesDamagedBytes) {
    std::string deep = "WLOG";
    for (int i = 0; i < 100000; ++i) {
        deep += "\6\0\0\0\1"s;
    }
    for (const std::string& bytes :
         {"{}"s, "WLOG\77"s, "WLOG\6\xFF\xFF\xFF\xFF"s, "WLOG\10\0\0\0\5Ghost\0\0\0\0"s, deep + '\0'}) {
        EXPECT_FALSE(ToSaveText(bytes));
    }
    const std::string whole = Encode(SampleRecord());
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        ASSERT_FALSE(ToSaveText(whole.substr(0, length))) << length;
    }
}

} // namespace
} // namespace wickerlore::ObjectGraph
