#pragma once

#include "model/Enums.h"

#include <string>

namespace engine {
class DisplayObject;
}

/// Paying for a choice in gems or magic scrolls. `choice` is the row around which the answer glows.
namespace wickerlore::GemsPurchase {

/// A refusal is also told to the player.
[[nodiscard]] bool IsAffordableGems(engine::DisplayObject& choice, double price, Currency priceType);

struct Purchase {
    double price = 0;
    Currency priceType = Currency::Gems;
    /// The label under which it is reported.
    std::string purchaseName;
    /// The upgrade that gains a level, if any.
    std::string choiceUpgradeID;
};

/// Pays, raises the level and saves. It trusts an earlier `IsAffordableGems`.
void MakePurchaseGems(engine::DisplayObject& choice, const Purchase& purchase);

} // namespace wickerlore::GemsPurchase
