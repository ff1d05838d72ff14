#pragma once

#include "model/Enums.h"
#include "player/Cards.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Giving the player cards, gems and magic scrolls.
namespace wickerlore::UserData {

[[nodiscard]] bool IsCardUnlocked(std::string_view cardID);

struct CardGrant {
    bool showCardReceivedPopUp = true;
    double waitPeriod = 0;
    /// Runs when the card's pop-up has closed.
    std::function<void()> afterLastPopUpFunction;
};

/// False, and nothing happens, when the card is already owned or there is no such card.
bool GivePlayerCardWithoutSaving(const std::string& cardID, CardGrant grant = {});
bool GivePlayerCardAndSave(const std::string& cardID, CardGrant grant = {});

struct GemsGrant {
    /// Empty: the pop-up's own.
    std::string title;
    std::string message;
    bool includeWatchAdOffer = true;
};

void GivePlayerGemsMagicScrollsWithoutSaving(double amount, Currency type = Currency::Gems,
                                             const GemsGrant& grant = {});
void GivePlayerGemsMagicScrollsAndSave(double amount, Currency type = Currency::Gems,
                                       const GemsGrant& grant = {});

struct Gifts {
    bool showPopUps = true;
    /// None: every card that the record is owed.
    std::optional<std::vector<CardObject>> cards;
};

/// Gives the welcome gems, once, and the cards. It does not save.
void GiveGifts(const Gifts& gifts = {});

/// Tells the player that progress was lost, pays gems for it and saves.
void GiveLostDataCompensation();

} // namespace wickerlore::UserData
