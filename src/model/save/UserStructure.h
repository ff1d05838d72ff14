#pragma once

#include "model/Enums.h"
#include "model/Settings.h"
#include "model/save/CharacterVars.h"
#include "model/save/UnknownKeys.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

/// Profile ids pass 2^53, so a double would name another person. 0 stands for no profile.
using FacebookID = std::uint64_t;

/// The link to a Pelmora account. An empty text is "not set", and is saved as null.
struct AccountVars {
    std::string uniqueID;
    std::string accountID;
    std::string email;
    /// The password digest, never the typed password. Keep it out of logs and error reports.
    std::string password;
    std::optional<FacebookID> facebookID;
    std::string uniqueDeviceCode;
    UnknownKeys unknownKeys;

    /// Whether there is a log-in to show or to send.
    [[nodiscard]] bool HasCredentials() const { return !email.empty() || !password.empty(); }

    /// Whether an earlier version left uploads behind that never went through.
    [[nodiscard]] bool HasFailedSyncData() const;
};

/// An offer that has been shown, and is not shown again until the notice expires.
struct Notice {
    std::string ID;
    std::string type;
    double timestamp = 0;
    double expiryInSeconds = 0;
    UnknownKeys unknownKeys;
};

/// The game state. Every card, character, alien and locale named here is in the tables: loading sets the
/// others aside. Timestamps are seconds of the game clock.
struct AppVars {
    /// By character id; never a null pointer. Shared, so that the gameplay screen's stays valid when a reset
    /// or a download drops them all.
    std::map<std::string, std::shared_ptr<CharacterVars>, std::less<>> characterVars;
    /// Owned card ids in the order received.
    std::vector<std::string> cards;
    std::vector<Notice> notices;
    /// The upgrade levels of the side screens, by screen name.
    std::map<std::string, UpgradeLevels, std::less<>> choiceUpgrades;
    double currentChapter = 1;
    double chapterExperience = 0;
    std::vector<std::string> tutorialsCompleted;
    std::optional<bool> userOptedToRateApp;
    double prisonTime = 0;
    double globalTapMultiplier = 0;
    double globalIncomeMultiplier = 0;
    double globalRiskReduction = 0;
    double globalChapterMultiplier = 0;
    double globalCharacterLevelMultiplier = 0;
    double milestoneMultiplierMultiplier = 0;
    double highestMilestoneReached = 0;
    double gems = 0;
    double magicScrolls = 0;
    std::vector<Expansion> expansionsUnlocked = {Expansion::BaseSet};
    std::string currentTheme = App::defaultTheme;
    double soundVolume = App::defaultSoundVolume;
    double musicVolume = App::defaultMusicVolume;
    bool analyticsOptedOut = false;
    std::string analyticsReferrer;
    /// Empty until a character has been chosen.
    std::string currentCharacterID;
    std::string locale = App::defaultLocale;
    /// The version that created the record.
    std::string appVersion = App::versionNumber;
    double timesResetCharacters = 0;
    double timesReachedInfinitillion = 0;
    double timesReachedCurrencyLimit = 0;
    double timesSharedContent = 0;
    double sharedContentViews = 0;
    double totalTimesAppOpened = 0;
    double totalTimeInWickerloreInSeconds = 0;
    std::vector<std::string> aliensEncountered;
    std::optional<double> lastSaveTimestamp;
    double lastSharedContentTimestamp = 0;
    double lastRateUsRequestTimestamp = 0;

    /// Stored entries that name something the tables lack. They are written back and never used.
    struct SetAside {
        UnknownKeys characterVars;
        std::vector<std::string> cards;
        std::vector<std::string> expansionsUnlocked;
        std::vector<std::string> aliensEncountered;
    } setAside;
    UnknownKeys unknownKeys;

    /// Null for a character who has not been played.
    [[nodiscard]] std::shared_ptr<CharacterVars> FindCharacterVars(std::string_view characterID) const;

    [[nodiscard]] bool OwnsCard(std::string_view cardID) const;

    /// The count of gems or magic scrolls; null for the main currency, which belongs to a character.
    [[nodiscard]] double* Balance(Currency currency);
};

/// The save record: everything that lasts from one run to the next. The default is a fresh record, less its
/// device code. A copy shares the original's character states.
struct UserStructure {
    AccountVars pelmora;
    AppVars appVars;
    UnknownKeys unknownKeys;
};

} // namespace wickerlore
