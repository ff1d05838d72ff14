/*
 * Shows an offer unless its notice is still on record, then records a new notice and saves, so
 * lookup and record must build the same ID.
 */
#include "online/SpecialOffers.h"

#include "core/AppState.h"
#include "online/AccountForms.h"
#include "player/Notices.h"
#include "player/UserData.h"
#include "ui/popups/FeedbackPopUps.h"
#include "utils/Strings.h"

#include <fmt/core.h>

namespace wickerlore::PopUps {
namespace {

constexpr const char* noticeType = "Special Offer";
// 1,209,600 seconds, stored with each notice as its expiry.
constexpr double quietSeconds = 14 * 24 * 60 * 60;

std::string GetNoticeID(SpecialOffer offer) {
    return fmt::format("notice_{}_{}", Strings::Slug(noticeType), Strings::Slug(ToText(offer)));
}

void SetNoticeHasBeenDisplayed(SpecialOffer offer) {
    UserData::User().appVars.notices.push_back({.ID = GetNoticeID(offer),
                                                .type = noticeType,
                                                .timestamp = App::State().currentTimestampInSeconds,
                                                .expiryInSeconds = quietSeconds});
    UserData::SaveUserData();
}

// The offer suits only a player without stored credentials, and only while the account service is
// not marked offline.
bool CanSignUp() {
    return !UserData::User().pelmora.HasCredentials() && !App::State().pelmoraAPIOffline;
}

} // namespace

void ShowSpecialOffer(SpecialOffer offer) {
    if (UserData::IsNoticeAlreadyViewed(GetNoticeID(offer))) {
        return;
    }
    switch (offer) {
    case SpecialOffer::SignUp:
        // Leaving here skips the notice, so an offer that could not be made is not silenced and
        // can be tried again at the next call.
        if (!CanSignUp()) {
            return;
        }
        PelmoraAccountBenefitsPopUp(BenefitsPurpose::SignUpOffer);
        break;
    case SpecialOffer::RatingsRequest:
        RatingsRequestPopUp();
        break;
    }
    SetNoticeHasBeenDisplayed(offer);
}

} // namespace wickerlore::PopUps
