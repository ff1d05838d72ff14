#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "utils/ConwayWechslerSystem.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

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

TEST(SaveBound, AQuotedTextIsCountedAtTheMostThatAnyEscapingMakesOfIt) {
    using nlohmann::json;
    const std::pair<std::string, std::size_t> cases[] = {
        {"plain", 5},  {"\"\\/", 6},     {"\n\x01", 12},
        {"\u00e9", 6}, {"\u20ac", 6},    {"\U0001F600", 12},
        {"\xFF", 6},   {"\x80\xC3", 12}, {"a\u00e9\U0001F600", 19},
    };
    for (const auto& [text, most] : cases) {
        EXPECT_EQ(SafeJson::QuotedBytes(text), most) << text;
        // Never less than a writer that escapes every character past ASCII makes of it, without its quotes.
        const std::string escaped = json(text).dump(-1, ' ', true, json::error_handler_t::replace);
        EXPECT_GE(most + 2, escaped.size()) << escaped;
    }

    // A text whose own bytes fit leaves out what is not the game's own once counted as quoted.
    UserStructure user;
    std::string wide;
    for (int count = 0; count < 1000; ++count) {
        wide += "\u00e9";
    }
    user.appVars.unknownKeys["accents"] = json(wide).dump();
    user.appVars.gems = 40;
    const std::size_t limit = SerializeUserData(user).size() + 100;
    EXPECT_THAT(SerializeWithin(user, limit).leftOut, testing::IsEmpty());
    const BoundedText quoted = SerializeWithin(user, limit, SafeJson::QuotedBytes);
    ASSERT_TRUE(quoted.text);
    EXPECT_LE(SafeJson::QuotedBytes(*quoted.text), limit);
    EXPECT_THAT(quoted.leftOut, ElementsAre(testing::Field(&LeftOut::key, "appVars.accents")));
    EXPECT_EQ(DeserializeUserData(*quoted.text).value().appVars.gems, 40);
}

} // namespace
} // namespace wickerlore::UserData
