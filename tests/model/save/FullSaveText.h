#pragma once

namespace wickerlore {

/// A save with every key away from its default, and with keys and names from other versions at every level.
inline constexpr const char* fullSaveText = R"({
  "format": {"nested": [1, null, "x"]},
  "pelmora": {
    "uniqueID": "u-1", "accountID": "77", "email": "wren@mail.example",
    "password": "0123456789abcdef0123456789abcdef", "facebookID": 10160000000000001,
    "uniqueDeviceCode": "7be04c19f3a6d852e0c7b94f1a3d6e20", "failedSyncData": [{"at": 5}]
  },
  "appVars": {
    "characterVars": {
      "futureHero": {"level": 3},
      "ALow3pPsk": {
        "playerCharacter": {
          "saveableObjectType": "objects.characters::Character", "_ID": "ALow3pPsk", "_characterName": "Zoë \"Z\"",
          "_description": "[[{", "_attackType": "Big Strike", "_isEnemy": true, "_experience": 12.5, "_level": 40,
          "_species": "Alien"
        },
        "currencies": {
          "Main Currency": {
            "saveableObjectType": "objects.core::OffsetNumber", "_baseValue": 1,
            "_offset": 3000024, "_offsetIncreased": true, "_maximumOffsetReached": true
          },
          "Buttons": 4
        },
        "statistics": {"Tap": 1.7976931348623157e+308, "Income": 0.1, "Risk": 63, "Maximum Risk": 100},
        "multipliers": {"Tap": 20, "Income": 30, "Luck": 2},
        "currentLocation": "ALow3pPsk", "currentScene": "", "previousScene": "Battles",
        "choiceUpgrades": {"ALow3pPsk-Tap Upgrades-3": 120},
        "XAiresReached": [[1, 1], [3, 3]], "previousXAireNumberIndex": 3,
        "previousXAireMainCurrencyValue": 1000000, "multiBuy": 100,
        "riskEventSecondsRemaining": 17, "riskEventSecondsTotal": 90, "unclaimedIdleTime": 3600,
        "currentAction": {
          "type": "Battle", "name": "Battling Moth", "particleEffect": "Sparks", "progress": 0.5, "reward": 2e+40,
          "rewardType": "Battle Reward", "choiceID": "c", "onComplete": null,
          "options": [{"textID": "battle_give_up_forget", "textIDVars": ["CopCoins"], "icon": "i", "style": "Slim"}]
        }
      }
    },
    "cards": ["NHd69eSI", "ALow3pPsk", "futureCard"],
    "notices": [{"ID": "n", "type": "Special Offer", "timestamp": 1700000000, "expiryInSeconds": 60, "seen": 2}],
    "choiceUpgrades": {"Treasure Shop": {"treasure_2": 3}, "Book Of Brells": {}},
    "currentChapter": 200, "chapterExperience": 2, "tutorialsCompleted": ["Game"], "userOptedToRateApp": false,
    "prisonTime": 3, "globalTapMultiplier": 4, "globalIncomeMultiplier": 5, "globalRiskReduction": 6,
    "globalChapterMultiplier": 7, "globalCharacterLevelMultiplier": 8, "milestoneMultiplierMultiplier": 2,
    "highestMilestoneReached": 9, "gems": 1e+25, "magicScrolls": 11,
    "expansionsUnlocked": ["Base Set", "Zadizivoz Uzerizarava", "Future Set"], "currentTheme": "Wood",
    "soundVolume": 0.25, "musicVolume": 0, "analyticsOptedOut": 1, "analyticsReferrer": "poster",
    "currentCharacterID": "ALow3pPsk", "locale": "en", "appVersion": "0.9.1",
    "timesResetCharacters": 12, "timesReachedInfinitillion": 13, "timesReachedCurrencyLimit": 14,
    "timesSharedContent": 15, "sharedContentViews": 16, "totalTimesAppOpened": 17,
    "totalTimeInWickerloreInSeconds": 18, "aliensEncountered": ["rQvzxYUAy", "futureAlien"],
    "lastSaveTimestamp": 1700000019, "lastSharedContentTimestamp": 20, "lastRateUsRequestTimestamp": 21,
    "petName": "Biscuit"
  }
})";

} // namespace wickerlore
