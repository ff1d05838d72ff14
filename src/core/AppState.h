#pragma once

#include "model/Settings.h"

#include <limits>
#include <optional>
#include <string>

namespace wickerlore {

/// What a rewarded video pays once it has been watched.
struct RewardedVideoAdReward {
    enum class Type { Gems, MagicScrolls, MainCurrency, MainCurrencyDoubleUp, SkipBattle };

    Type type = Type::Gems;
    double amount = 0;
};

/// The game's page in each store: the store app's own link, and the web page to fall back on.
struct AppStoreURLs {
    std::string iOS;
    std::string iOSBackup;
    std::string android;
    std::string androidBackup;
};

/// The run-time state that more than one part of the game reads or writes. Timestamps are game-clock seconds.
struct AppState {
    static constexpr double never = std::numeric_limits<double>::quiet_NaN();

    /// The game clock: whole seconds of Unix time, counted on from the last time it was set.
    double currentTimestampInSeconds = 0;
    double lastTimestampRefresh = 0;
    /// Negative when the device clock was turned back.
    double secondsSinceLastVisit = -1;

    /// Freezes the input lock as it is.
    bool preventChangesToUserInteraction = false;
    bool showingPopUp = false;

    /// Until it is set, saves stay on the device.
    bool isReadyToUploadSaveData = false;
    bool saveDataWasCorrupt = false;
    std::string uniqueDeviceCode;
    std::string latestAvailableAppVersion;
    AppStoreURLs appStoreURLs;

    double lastSuccessfulDataUploadTimestampInSeconds = 0;
    bool pelmoraAPIOffline = false;
    double pelmoraAPIOfflineTimestamp = 0;
    bool pelmoraAPIUserPasswordExpired = false;
    /// The player has yet to be told that the account service cannot be reached.
    bool showPelmoraStatusPopOut = false;
    bool pelmoraAPIAttemptingToForceLocalDataUpdate = false;

    bool adsSupported = true;
    bool rewardedVideoAdShowing = false;
    std::optional<RewardedVideoAdReward> rewardedVideoAdReward;
    double lastWatchAddIconAddedTimestamp = never;
    double lastAlienAdOfferTimestamp = never;

    bool analyticsSupported = false;
    bool socialNetworkSupported = false;
    bool facebookSupported = false;

    struct APICallRecord {
        std::string requestName;
        std::string state;
    };
    /// Kept in mode "Debug" only.
    std::optional<APICallRecord> debugBoxLastPelmoraAPICall;
    bool showTextBorders = App::showTextBorders;
    bool saveBogusData = false;
};

namespace App {

[[nodiscard]] AppState& State();

} // namespace App
} // namespace wickerlore
