#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "utils/ConwayWechslerSystem.h"

#include <gmock/gmock.h>

namespace wickerlore::UserData {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* hero = "ALow3pPsk";

TEST(SaveBound, AnOldSaveWithEveryTitleListedByNameLoadsAndSaves) {
    // Earlier versions listed each title by its name, in the order reached, and bounded nothing.
    std::string text =
        R"({"pelmora": {}, "appVars": {"gems": 12, "characterVars": {"ALow3pPsk": {"XAiresReached": [)";
    for (double index = 1; index <= ReachedTitles::lastKept; ++index) {
        text += (index == 1 ? "\"" : ",\"") + ConwayWechslerSystem::Generate(3 * index) + "aire\"";
    }
    text += R"(], "previousXAireNumberIndex": 999999}}}})";
    ASSERT_GT(text.size(), 50'000'000U);

    RecordSweep::Mends mended;
    const auto user = DeserializeUserData(text, &mended);
    ASSERT_TRUE(user);
    EXPECT_THAT(mended, testing::IsEmpty());
    const ReachedTitles& titles = user->appVars.FindCharacterVars(hero)->XAiresReached;
    EXPECT_THAT(titles.Ranges(), ElementsAre(ReachedTitles::Range{1, ReachedTitles::lastKept}));
    EXPECT_EQ(user->appVars.gems, 12);
    const BoundedText saved = SerializeWithin(*user);
    ASSERT_TRUE(saved.text);
    EXPECT_THAT(saved.leftOut, testing::IsEmpty());
    EXPECT_THAT(*saved.text, HasSubstr(R"("XAiresReached":[[1,999999]])"));
}

TEST(SaveBound, WhatIsNotTheGamesOwnIsLeftOutLargestFirstUntilTheRestFits) {
    // Each bad byte takes three once replaced: the text is within the bound, the record it loads is not.
    const std::string bad(SafeJson::maxBytes / 3 + 1000, '\xFF');
    const std::string text = R"({"pelmora": {"note": "kept"}, "appVars": {"gems": 40, "huge": ")" + bad +
                             R"(", "cards": ["NHd69eSI", "futureCard"], "characterVars": {"ALow3pPsk": {
        "playerCharacter": {"_level": 7, "pet": {"name": "Rex", "age": 3}}}}}})";
    ASSERT_LT(text.size(), SafeJson::maxBytes);
    const UserStructure user = DeserializeUserData(text).value();
    ASSERT_GT(SerializeUserData(user).size(), SafeJson::maxBytes);

    const BoundedText saved = SerializeWithin(user);
    ASSERT_TRUE(saved.text);
    EXPECT_LE(saved.text->size(), SafeJson::maxBytes);
    EXPECT_THAT(saved.leftOut, ElementsAre(LeftOut{.key = "appVars.huge", .bytes = bad.size() * 3 + 10}));
    const UserStructure again = DeserializeUserData(*saved.text).value();
    EXPECT_EQ(again.appVars.gems, 40);
    EXPECT_EQ(again.appVars.FindCharacterVars(hero)->playerCharacter.level, 7);
    EXPECT_THAT(*saved.text, HasSubstr(R"("pet":{"name": "Rex", "age": 3})"));
    EXPECT_THAT(*saved.text, HasSubstr(R"("note":"kept")"));
    EXPECT_THAT(*saved.text, HasSubstr("futureCard"));
    EXPECT_FALSE(user.appVars.unknownKeys.empty()) << "the record itself keeps them";

    // A tighter bound, as an upload may have, takes the next largest too, and only those.
    const std::size_t tight = SerializeUserData(again).size() - 1;
    const BoundedText upload = SerializeWithin(again, tight);
    ASSERT_TRUE(upload.text);
    EXPECT_LE(upload.text->size(), tight);
    EXPECT_THAT(upload.leftOut, ElementsAre(testing::Field(
                                    &LeftOut::key, "appVars.characterVars.ALow3pPsk.playerCharacter.pet")));

    // The game's own values are never left out; when they alone pass the bound there is no text.
    EXPECT_FALSE(SerializeWithin(again, 100).text);
}

} // namespace
} // namespace wickerlore::UserData
