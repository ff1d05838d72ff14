#pragma once

#include "generated/BuildSettings.h"
#include "utils/EnumText.h"
#include "utils/WordNumbers.h"

namespace wickerlore {

/// Every mode but `Release` writes the log and offers the developer console; `Debug` also stops on faults.
enum class Mode { Release, Debug, Test, CaptureAllCards, Invalid };

constexpr auto TextsOf(Mode) {
    return std::to_array<std::string_view>({"Release", "Debug", "Test", "Capture All Cards", "Invalid"});
}

[[nodiscard]] constexpr Mode ModeNamed(std::string_view name) {
    return FromText<Mode>(name).value_or(Mode::Invalid);
}

namespace App {

inline constexpr Mode buildMode = ModeNamed(buildModeName);

inline constexpr int frameRate = 30;

/// The portrait design space, in units.
inline constexpr double baseWidth = 320;
inline constexpr double baseHeight = 480;
inline constexpr double baseScaleFactor = 1;
inline constexpr const char* fixedOrientation = "Landscape";

inline constexpr const char* defaultFont = "RidaRuroRoda";
inline constexpr const char* defaultBitmapFont = "Zido";
inline constexpr const char* deviceFont = "Arial";
/// A text's size is this times its size multiplier.
inline constexpr double minFontSize = 10;

inline constexpr const char* defaultLocale = "en";
inline constexpr const char* defaultTheme = "Classic";
inline constexpr double defaultSoundVolume = 0.85;
inline constexpr double defaultMusicVolume = 0.85;

inline constexpr int defaultDecimalPlacesForBigWordNumbers = WordNumbers::decimalPlacesForBigNumbers;
/// A big number's base value overflows into its offset from here up.
inline constexpr double absoluteMaxNumber = 1e+306;
inline constexpr double maxChapter = 1000000;
inline constexpr double maxCharacterLevel = 1000000;
/// No true clock shows a time after this; the earliest one is a build setting.
inline constexpr double latestBelievableTime = earliestServerTime + 36525.0 * 24 * 60 * 60;

/// Seconds that a pop-up waits before it accepts a tap.
inline constexpr double popUpsWaitPeriod = 1;
inline constexpr double inputsGap = 2;
inline constexpr double textInputHeight = 30;
inline constexpr double textAreaHeight = 120;
inline constexpr double choiceListsGap = 4;

inline constexpr double userInteractionDisabledTimeoutInSeconds = 60;
inline constexpr double pelmoraAPIOfflineWaitingPeriodInSeconds = 120;
inline constexpr double pelmoraUploadSaveDataLimitInSeconds = 10;

/// The longest reply taken from the account service.
inline constexpr std::size_t pelmoraReplyLimitBytes = std::size_t{4} * 1024 * 1024;
/// What a download's reply carries beside the game state: the account's fields and the pushed updates.
inline constexpr std::size_t pelmoraReplyFieldsBytes = std::size_t{64} * 1024;
/// The most room that an uploaded save text may take once quoted, with its two quotes, as
/// `SafeJson::QuotedBytes` counts it, so that a download can bring it back. The download carries the game
/// state as a quoted text, in which the service may escape any character: a two-byte character may take six.
inline constexpr std::size_t pelmoraUploadLimitBytes = pelmoraReplyLimitBytes - pelmoraReplyFieldsBytes - 2;

/// What follows the account service's host in its two addresses.
inline constexpr const char* pelmoraAPIPath = "/apis/pelmora/wickerlore_v2.php";
inline constexpr const char* pelmoraInternetConnectivityTestPath = "/apis/pelmora/connectivitytest.html";

inline constexpr std::size_t maxParticleSystems = 50;
inline constexpr bool particleSystemsEnabled = true;
inline constexpr std::size_t maxEffects = 50;
inline constexpr bool effectsEnabled = true;

inline constexpr bool adsEnabled = true;
inline constexpr bool bannerAdsEnabled = false;

inline constexpr bool showDebugBox = false;
inline constexpr bool showDebugBoxAdvancedStats = false;
inline constexpr bool showTextBorders = false;

} // namespace App
} // namespace wickerlore
