# What a publisher decides when the game is built. Each setting becomes a constant of `namespace App`.
set(WICKERLORE_MODE "Release" CACHE STRING "App.mode")
set_property(CACHE WICKERLORE_MODE PROPERTY STRINGS "Release" "Debug" "Test" "Capture All Cards")

set(WICKERLORE_APP_ID "example.pelmora.wickerlore" CACHE STRING "The application identifier")
set(WICKERLORE_WEBSITE_URL "https://wickerlore.example/" CACHE STRING "The game's website, ending in a slash")
set(WICKERLORE_MAKER_HOST "pelmora.example" CACHE STRING "The host of the terms, licence and privacy pages")

set(WICKERLORE_ACCOUNT_HOST "" CACHE STRING "The account service's HOST[:PORT]; with none, nothing is ever sent")
set(WICKERLORE_DIGEST_PREFIX "kelp" CACHE STRING "Put before a password to make its digest")
set(WICKERLORE_DIGEST_SUFFIX "dune" CACHE STRING "Put after a password to make its digest")

# No player's true clock is earlier; a server that sends an earlier time, or one over a century later, is
# not believed.
set(WICKERLORE_EARLIEST_SERVER_TIME "1577836800" CACHE STRING "Unix time of the earliest believable server time")

set(WICKERLORE_IOS_APP_ID "0000000000" CACHE STRING "The game's id in the Apple store")
set(WICKERLORE_IOS_STORE_HOST "ios-store.example" CACHE STRING "The host of the Apple store's pages")
set(WICKERLORE_ANDROID_STORE_HOST "android-store.example" CACHE STRING "The host of the Android store's pages")
set(WICKERLORE_FACEBOOK_APP_ID "wickerlore.facebook.example" CACHE STRING "The Facebook application id")
set(WICKERLORE_ANALYTICS_TRACKING_ID "wickerlore.analytics.example" CACHE STRING "The analytics tracking id")
set(WICKERLORE_AD_APP_ID "wickerlore.ads.example" CACHE STRING "The ad network's application id")
set(WICKERLORE_AD_REWARDED_UNIT_ID "rewarded.wickerlore.ads.example" CACHE STRING "The rewarded video's unit id")

configure_file("${PROJECT_SOURCE_DIR}/src/model/BuildSettings.h.in"
               "${PROJECT_BINARY_DIR}/include/model/generated/BuildSettings.h" @ONLY ESCAPE_QUOTES)
