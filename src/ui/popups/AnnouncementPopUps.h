#pragma once

#include "model/Enums.h"
#include "model/Settings.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class DisplayObject;
}

/// The frameless pop-ups of rewards and events.
namespace wickerlore::PopUps {

struct Announcement {
    std::string heading;
    std::string mainLine;
    /// A texture's name.
    std::string image;
    std::string footLine;
    /// A larger texture to centre the image on.
    std::string backdrop;
};

/// The content of an announcement, for a request of the caller's own.
[[nodiscard]] std::shared_ptr<engine::DisplayObject> CreateAnnouncement(const Announcement& announcement);

void ChestPopUp(std::string message, double waitPeriod = App::popUpsWaitPeriod);
void MagicTreasurePopUp(std::string message, std::string imagePath,
                        double waitPeriod = App::popUpsWaitPeriod);

/// `type` is a kind of event, such as "loan_repayment".
void RiskEventPopUp(std::string_view type, std::string title, std::string message,
                    double waitPeriod = App::popUpsWaitPeriod);

void XAirePopUp(std::string currentXAireName);

struct GemsPopUpOptions {
    /// Empty: "You have received", and the amount in words.
    std::string title;
    std::string message;
    bool includeWatchAdOffer = true;
};

void GemsMagicScrollsPopUp(double amount, Currency type = Currency::Gems, GemsPopUpOptions options = {});

/// Offers gems for a rewarded video.
void WatchAdPopUp();

/// Shows a card at full size.
void CardPopUp(std::string_view cardID);

/// The request is made once the card's portrait is loaded, which may be on a later frame.
void CardReceivedPopUp(std::string_view cardID, double waitPeriod = 0,
                       std::function<void()> afterLastPopUpFunction = {});

/// Does nothing at all for the base set.
void ExpansionUnlockedPopUp(Expansion expansion, double waitPeriod = 0,
                            std::function<void()> afterLastPopUpFunction = {});

} // namespace wickerlore::PopUps
