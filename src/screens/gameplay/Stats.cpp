/*
 * Changes the played character's numbers and turns them into text. A change takes one of three
 * ways: battle energy is written to the fighter, the main currency passes through title and limit
 * checks, and the rest are plain doubles written through a reference. The main currency is a value
 * with an offset, a power of ten, so amounts given for it count in its current units, and the text
 * functions pass the same offset on.
 */
#include "screens/gameplay/Stats.h"

#include "core/UFS.h"
#include "model/formulas/Yields.h"
#include "player/UserData.h"
#include "screens/gameplay/CurrencyLimit.h"
#include "screens/gameplay/Earning.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/hud/CenterTexts.h"
#include "screens/gameplay/hud/Hud.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "utils/Maths.h"
#include "utils/Strings.h"
#include "utils/WordNumbers.h"

#include <algorithm>

namespace wickerlore::Stats {
namespace {

constexpr std::string_view highestTitle = "Infinitillionaire";

double& PlainNumber(CharacterVars& vars, Stat stat) {
    switch (stat) {
    case Stat::Tap:
        return vars.statistics.tap;
    case Stat::Income:
        return vars.statistics.income;
    case Stat::Risk:
        return vars.statistics.risk;
    case Stat::TapMultiplier:
        return vars.multipliers.tap;
    case Stat::IncomeMultiplier:
    default:
        // The currency and battle energy never get here: they have rules of their own.
        return vars.multipliers.income;
    }
}

// Runs after the currency has its new value. An index that is in the set already ends the check,
// so a title is handled the first time it is reached and not when the currency falls and climbs
// back.
void CheckMilestoneTitle(Game& game) {
    CharacterVars& vars = game.Vars();
    const auto title = WordNumbers::getXAire(vars.currencies.mainCurrency);
    const double index = Yields::GetXAireIndex(vars);
    if (!title || !vars.XAiresReached.Insert(index)) {
        return;
    }
    // The reference points into the user's own record, which is kept apart from the character's,
    // so the assignment raises the record itself.
    if (double& highest = UserData::User().appVars.highestMilestoneReached; index > highest) {
        highest = index;
        game.GetHud().UpdateQuickStats();
    }
    // Compared before the previous index is overwritten. With a previous index of 5, a first visit
    // to 3 shows no pop-up but still becomes the new previous index.
    if (index > vars.previousXAireNumberIndex && !game.cheats.disableXAirePopUps) {
        PopUps::XAirePopUp(*title);
    }
    vars.previousXAireNumberIndex = index;
    if (*title == highestTitle) {
        CurrencyLimit::MainCurrencyMaximumLimitReached(game);
    }
}

std::string_view SignOf(ModType modType) {
    switch (modType) {
    case ModType::Increase:
        return "+";
    case ModType::Decrease:
        return "-";
    case ModType::Multiply:
        return "x";
    default:
        return "";
    }
}

void ChangeMainCurrency(Game& game, ModType modType, double amount, FlyingText flyingText) {
    OffsetNumber& currency = game.Vars().currencies.mainCurrency;
    currency.SetValue(Yields::Modified(currency.Value(), modType, amount));
    CheckMilestoneTitle(game);
    if (flyingText == FlyingText::Shown && amount > 0) {
        game.GetCenterTexts().FlyingTextFieldEffect(std::string(SignOf(modType)) +
                                                    GetCurrencyString(game, amount));
    }
    // Each flag is lowered once it is acted on, so that a later change does not find it still
    // raised. The maximum is tested first and keeps the ordinary limit from being announced with
    // it.
    if (currency.MaximumOffsetReached()) {
        currency.SetMaximumOffsetReached(false);
    } else if (currency.OffsetIncreased()) {
        currency.SetOffsetIncreased(false);
        CurrencyLimit::MainCurrencyLimitReached(game);
    }
}

std::string NameOf(const Game& game, Stat stat) {
    switch (stat) {
    case Stat::Risk:
        return "% Risk";
    case Stat::TapMultiplier:
    case Stat::IncomeMultiplier:
        return " " + std::string(ToText(stat));
    default:
        return " " + game.MainCurrencyName();
    }
}

} // namespace

void SetStat(Game& game, Stat stat, ModType modType, double amount, FlyingText flyingText) {
    if (stat == Stat::BattleEnergy) {
        Character& fighter = game.Vars().playerCharacter;
        fighter.battleEnergy =
            Yields::ModifiedBattleEnergy(fighter.battleEnergy, fighter.maxBattleEnergy, modType, amount);
        return;
    }
    // `Set` passes with an amount of 0, so a number can be cleared, while multiplying by 0 is
    // ignored and wipes nothing.
    const bool changes = modType == ModType::Set || amount > 0;
    if (stat == Stat::MainCurrency) {
        if (changes) {
            ChangeMainCurrency(game, modType, amount, flyingText);
        }
        // Reached even when the amount changed nothing, so a call with 0 still redraws the
        // currency and checks the level.
        game.GetHud().UpdateMainCurrencyDisplay();
        Earning::CheckCharacterLevel(game);
    } else if (changes) {
        double& number = PlainNumber(game.Vars(), stat);
        // The number is made finite first because `std::max` would hand a NaN straight back. A
        // number of 4 decreased by 10 ends at 0.
        number = std::max(Maths::ToFinite(Yields::Modified(number, modType, amount)), 0.0);
        game.GetHud().UpdateQuickStats();
    }
}

std::string GetValueString(const Game& game, double value, Stat stat, const ValueStyle& style) {
    if (style.applyMultiplier) {
        value = Yields::WithMultiplier(
            value, Yields::GetValueMultiplier(UserData::User().appVars, game.Vars(), stat));
    }
    std::string text = WordNumbers::getWordNumbers(value, {.valueOffset = style.valueOffset});
    if (style.includeStatName) {
        text += NameOf(game, stat);
    }
    // The rate suffix does not depend on the style: it follows even when the name is left out.
    if (stat == Stat::Tap || stat == Stat::Income) {
        text += " /" + Strings::ToLower(UFS::Out(stat == Stat::Tap ? "tap" : "second_abbreviated"));
    }
    return text;
}

std::string GetCurrencyString(const Game& game, double amount) {
    return GetValueString(game, amount, Stat::MainCurrency,
                          {.valueOffset = game.Vars().currencies.mainCurrency.Offset()});
}

std::string GetRiskString(const Game& game) {
    return WordNumbers::getWordNumbers(Yields::GetEffectiveRisk(UserData::User().appVars, game.Vars())) + "%";
}

} // namespace wickerlore::Stats
