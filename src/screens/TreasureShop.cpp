/*
 * Sets up a shop page with a gem balance and a single tab, whose choices come from the shop's
 * treasures.
 */
#include "screens/TreasureShop.h"

#include "model/formulas/Treasures.h"
#include "online/AccountForms.h"
#include "player/UserData.h"
#include "ui/popups/PortraitPopUps.h"

namespace wickerlore {

void TreasureShop::Load(const std::optional<ScreenSettings>& /*settings*/) {
    BeginHeading("scenes/other/shop", "treasure_shop");
    AddBalanceLine(Currency::Gems);
    AddTabs("Treasures", "icons/small/treasures");
    // Comes after the heading, balance and tab have been added.
    Open();
}

ChoiceItems TreasureShop::CreateChoices() {
    return CreateTreasureChoices(Treasures::ShopTreasures());
}

void TreasureShop::InfoIconTouch() {
    const std::string info = UFS::Out("treasure_shop_info_part1");
    // Players with a uniqueID get the first part only. The others also read the second part and
    // can open the account form or decline.
    if (!UserData::User().pelmora.uniqueID.empty()) {
        PopUps::NarratorPopUp(info);
        return;
    }
    PopUps::NarratorPopUp(
        info + " " + UFS::Out("treasure_shop_info_part2"),
        {.choices = {SlimChoice("pelmora_create_account", [] { PopUps::ShowPelmoraForm(); }),
                     WayOut(SlimChoice("no_thanks_skip"))}});
}

} // namespace wickerlore
