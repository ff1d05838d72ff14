#include "ui/choices/ChoiceList.h"

#include "engine/display/Quad.h"
#include "player/UpgradeLevels.h"
#include "player/UserData.h"
#include "support/ui/PopUpTest.h"
#include "ui/choices/ChoiceButtonRenderer.h"
#include "ui/graphics/Effects.h"
#include "ui/popups/PopUpsManager.h"

namespace wickerlore {
namespace {

class ChoiceListTest : public PopUpTest {
protected:
    /// Logs "bought" or "refused".
    ChoiceButtonObject Treasure(Currency priceType = Currency::Gems) {
        return {.textID = UFS::passValues,
                .textIDVars = {"Guardian' Angel", "Watches over you"},
                .icon = iconFromName,
                .price = 10,
                .priceType = priceType,
                .priceSteadyIncrease = 1.5,
                .choiceUpgradeID = "angel",
                .maxLevel = 4,
                .onClickFunction = [this] { log += "bought"; },
                .cannotAffordFunction = [this] { log += "refused"; }};
    }

    static double Level() { return UserData::GetChoiceUpgradeLevel("angel"); }
    static void SetLevel(double level) { UserData::SetChoiceUpgradeLevel("angel", ModType::Set, level); }

    std::shared_ptr<ChoiceList> list = screen.List().Add<ChoiceList>();
    AppVars& vars = UserData::User().appVars;
    std::string log;
};

TEST_F(ChoiceListTest, RowsAreAsHighAsTheirContent) {
    const char* icon = "icons/medium/settings";
    const std::pair<ChoiceItem, double> rows[] = {
        {ChoiceButtonObject{.textID = "back"}, 24},
        {SlimIconChoice("back", "icons/tiny/fight"), 24},
        {ChoiceButtonObject{.textID = "back", .icon = icon}, 49},
        {std::make_shared<engine::Quad>(100, 31), 31},
        {ChoiceButtonObject{.textID = "additional_settings", .icon = icon}, 48},
        {SlimChoice("additional_settings"), 38}};
    double y = 4;
    for (const auto& [item, height] : rows) {
        list->AddListChoices({item});
        EXPECT_EQ(list->RendererAt(list->ItemCount() - 1)->Bounds(), (engine::Rect{8, y, 304, height}));
        y += height + 4;
    }
}

TEST_F(ChoiceListTest, AReusedRowKeepsNothingOfItsLastChoice) {
    list->AddListChoices({Treasure()});
    EXPECT_TRUE(Sees("icons/medium/guardian-angel") && Sees("price-tags/mid-gems"));
    list->ReplaceIndexWith(0, SlimCaptionChoice("Plain"));
    for (const char* label : {"icons/", "icon-back", "icon-stat-back", "price-tags", "Watches", "10"}) {
        EXPECT_FALSE(Sees(label)) << label;
    }
    list->ReplaceIndexWith(0, ChoiceButtonObject{.icon = "no/such/icon"});
    EXPECT_TRUE(Sees("Empty") && Sees("icons/medium/cross"));
}

TEST_F(ChoiceListTest, AConfirmedPurchasePaysTheRisenPriceAndTheLastOneLocksTheRow) {
    vars.magicScrolls = 15;
    SetLevel(3);
    list->AddListChoices({Treasure(Currency::MagicScrolls)});
    list->ResetFactoryID();
    TapOn("Guardian");
    EXPECT_TRUE(Sees(" 15 Magic Scrolls?"));
    Choose("continue");
    EXPECT_EQ(log, "bought");
    EXPECT_EQ(vars.magicScrolls, 0);
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(screen.listUpdates, 1);

    list->ReplaceIndexWith(0, Treasure(Currency::MagicScrolls));
    EXPECT_FALSE(Sees("price-tags"));
    TapOn("There are no more available for purchase");
    EXPECT_TRUE(Sees("\"There are no more available for purchase\""));
    EXPECT_EQ(log, "bought");
}

TEST_F(ChoiceListTest, TooFewGemsOrACancelledPurchaseChangeNothing) {
    list->AddListChoices({Treasure()});
    for (const auto& [gems, answer] : {std::pair{9, "not_enough_gems"}, {10, "cancel"}}) {
        vars.gems = gems;
        TapOn("Guardian");
        Choose(answer);
        EXPECT_EQ(std::exchange(log, ""), "refused");
        EXPECT_EQ(vars.gems, gems);
        EXPECT_EQ(Level(), 0);
    }
}

TEST_F(ChoiceListTest, WhatWasConfirmedIsBoughtAlthoughItsRowHasGone) {
    vars.gems = 100;
    PopUpsManager::PopUp({.choices = {Treasure()}});
    TapOn("Guardian");
    Choose("continue");
    EXPECT_EQ(vars.gems, 90);

    list->AddListChoices({Treasure()});
    TapOn("Guardian");
    list->ReplaceIndexWith(0,
                           ChoiceButtonObject{.textID = "back", .price = 500, .priceType = Currency::Gems});
    Choose("continue");
    EXPECT_EQ(vars.gems, 78);
    EXPECT_EQ(log, "boughtbought");
}

TEST_F(ChoiceListTest, SilentLocksHiddenListsAndForeignPricesRunNothing) {
    ChoiceButtonObject locked = Treasure();
    locked.status = ChoiceStatus::Locked;
    locked.disableLockedMessage = true;
    list->AddListChoices({locked});
    TapOn("Guardian");

    list->ReplaceIndexWith(0, Treasure(Currency::MainCurrency));
    TapOn("Guardian");

    list->ReplaceIndexWith(0, Treasure());
    const engine::Point row = Find("Guardian").value().bounds.Center();
    list->SetShowChoiceList(false);
    Tap(row);

    EXPECT_EQ(log, "");
    EXPECT_FALSE(IsPopUpShowing());
}

TEST_F(ChoiceListTest, ScrollingClearsTheGlowAndOnlyEmptyingDisposesReadyMadeRows) {
    const auto panel = std::make_shared<engine::Quad>(100, 40);
    list->SetMaxHeight(100);
    list->AddListChoices({panel});
    list->AddListChoices(ChoiceItems(20, SlimChoice("back")));
    Effects::ApplyEffect(panel.get(), EffectType::ChoiceButton);

    list->ScrollTo(list->MaxScrollPosition());
    Wait(frameSeconds);
    EXPECT_EQ(Effects::CountEffects(), 0);
    EXPECT_FALSE(panel->GetStage() || panel->IsDisposed());

    list->RemoveChoiceListChoices();
    EXPECT_TRUE(panel->IsDisposed());
}

} // namespace
} // namespace wickerlore
