#pragma once

#include "core/UFS.h"
#include "model/Enums.h"
#include "ui/widgets/ClickHandler.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace wickerlore {

class ChoiceButtonRenderer;

enum class ChoiceStyle {
    Default,
    /// The compact row: its icon stands beside the text, without a back.
    Slim,
};

enum class ChoiceStatus { Normal, Locked };

using ChoiceAction = ClickHandler<ChoiceButtonRenderer>;

/// As an icon: "icons/medium/" followed by the row's top line in lower case, with hyphens for blanks.
inline constexpr const char* iconFromName = "name";

/// One tappable choice of a list or a pop-up. A row draws from a copy and never writes to it.
struct ChoiceButtonObject {
    /// The producer's own identity of the row.
    std::string ID;
    /// The label under which a spending of gems is reported.
    std::string name;

    /// The key of the top line. Its second line, if it has one, is the row's bottom line.
    std::string textID;
    TextValues textIDVars;
    /// Draws both lines in the device's font, which has every language's letters.
    bool useDeviceFont = false;
    /// A texture's name, or `iconFromName`.
    std::string icon;
    ChoiceStyle style = ChoiceStyle::Default;

    ChoiceStatus status = ChoiceStatus::Normal;
    /// What a tap on the locked row says; its bottom line by default.
    std::string lockedMessage;
    bool disableLockedMessage = false;

    /// The price at level 0.
    double price = 0;
    /// The row confirms and pays gems and magic scrolls itself. A price in the main currency it only shows:
    /// its action tests and takes that.
    std::optional<Currency> priceType;
    /// Added to the price once for each level.
    double priceSteadyIncrease = 0;
    /// The power of ten in which a price in the main currency counts.
    double priceValueOffset = 0;

    /// The key of the row's level on the current screen. A row that has one shows its level.
    std::string choiceUpgradeID;
    /// The level at which the row locks; 0 for none.
    double maxLevel = 0;

    /// Runs after any pop-up has closed and any gems or magic scrolls are paid.
    ChoiceAction onClickFunction;
    /// Runs when gems or magic scrolls fall short, or the player declines to spend them.
    ChoiceAction cannotAffordFunction;
    /// Declining to spend is the price's confirmation's way out, unless `cannotAffordFunction` starts
    /// something of its own (a fight), which Escape must not.
    bool declineIsWayOut = true;

    /// The pop-up's safe way out, which Escape takes: it spends nothing and resets or deletes nothing. A
    /// pop-up whose choices have none ignores Escape.
    bool isWayOut = false;
};

/// A row of a list: a choice, or a ready-made display object that is shown as it is.
using ChoiceItem = std::variant<ChoiceButtonObject, std::shared_ptr<engine::DisplayObject>>;
using ChoiceItems = std::vector<ChoiceItem>;

/// The usual choice of a pop-up. Without an action it only closes the pop-up.
[[nodiscard]] ChoiceButtonObject SlimChoice(std::string textID, ChoiceAction onClickFunction = {});
[[nodiscard]] ChoiceButtonObject SlimIconChoice(std::string textID, std::string icon,
                                                ChoiceAction onClickFunction = {});

/// The same choice, as its pop-up's way out.
[[nodiscard]] ChoiceButtonObject WayOut(ChoiceButtonObject choice);

/// A slim choice that shows `caption` itself, untranslated.
[[nodiscard]] ChoiceButtonObject SlimCaptionChoice(std::string caption, ChoiceAction onClickFunction = {});

} // namespace wickerlore
