/*
 * Runs the dialogues that ask for a rating, collect feedback and share a card. A rating request
 * starts with the player's opinion: praise leads to a request for a review, criticism to a request
 * for feedback, and the answers are tracked and saved along the way. An Asker is passed through
 * these steps so that the same character speaks in all of them. The feedback form comes back with
 * its text when the input is refused. Sharing copies the text to the clipboard first and then
 * offers the ways to share.
 */
#include "ui/popups/FeedbackPopUps.h"

#include "core/App.h"
#include "core/DeviceInfo.h"
#include "core/Translations.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "model/tables/Data.h"
#include "online/AnalyticsTracker.h"
#include "online/PelmoraAPI.h"
#include "online/SocialNetwork.h"
#include "online/URLNavigator.h"
#include "platform/Device.h"
#include "player/Notices.h"
#include "player/UserData.h"
#include "ui/popups/PopUpContent.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/popups/PortraitPopUps.h"
#include "utils/Strings.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace wickerlore::PopUps {
namespace {

using SocialNetwork::SharedContent;
using SocialNetwork::ShareMethod;

// These names tie the form to SendFeedback, which reads the typed text back by them.
constexpr const char* emailInput = "E-mail Input";
constexpr const char* messageInput = "Message Input";
constexpr int longestEmail = 50;
constexpr int longestMessage = 1000;

/// Who asks for a rating. The narrator and the alien hold the same dialogue, each in their own words.
struct Asker {
    // Askers are copied into callbacks that run after the calling function has returned. The
    // pointers and the view in them must therefore refer to text that lasts, such as literals.
    const char* analyticsCategory;
    /// Ends the keys of the asker's texts.
    const char* keySuffix = "";
    /// Empty for the narrator.
    std::string_view alienID;

    [[nodiscard]] std::string Key(std::string_view line) const {
        // The line "approve" gives "ratings_request_approve" for the narrator and
        // "ratings_request_approve_alien" for the alien, so each new line needs a text for both.
        return fmt::format("ratings_request_{}{}", line, keySuffix);
    }

    void Say(std::string message, SpeechOptions options) const {
        if (alienID.empty()) {
            NarratorPopUp(std::move(message), std::move(options));
        } else {
            AlienPopUp(alienID, std::move(message), std::move(options));
        }
    }
};

/// The key of what to tell the player, if the feedback cannot be sent.
std::optional<std::string_view> FindFeedbackFault(const std::string& typedEmail, const std::string& message) {
    // The address is optional, so an empty one passes and only a typed one is checked. One fault
    // is reported at a time, the address before the message.
    if (!typedEmail.empty() && !Validation::isValidEmail(typedEmail)) {
        return "invalid_email_address";
    }
    if (message.empty()) {
        return "enter_message";
    }
    if (!Validation::isValidMessage(message)) {
        return "invalid_message";
    }
    return std::nullopt;
}

void SendFeedback(bool isLoggedIn) {
    const std::string typedEmail = PopUpsManager::InputText(emailInput);
    const std::string message = PopUpsManager::InputText(messageInput);
    if (const auto fault = FindFeedbackFault(typedEmail, message)) {
        ErrorPopUp(UFS::Out(*fault));
        // The form closed when the player chose to send, so it is opened again with both texts
        // filled in, and nothing has to be typed twice.
        FeedbackPopUp(typedEmail, message);
        return;
    }
    // A logged-in player was shown no address field, so the address of the account is used. The
    // flag is the one with which the form was built, which keeps this in step with the fields the
    // player saw.
    PelmoraAPI::SendEmail(isLoggedIn, isLoggedIn ? UserData::User().pelmora.email : typedEmail, message);
    AnalyticsTracker::TrackEvent("Send Feedback", "Email Sent", "Email Sent");
}

/// A choice that runs `action`, then reports the player's answer.
ChoiceButtonObject Answer(const Asker& asker, std::string textID, std::string_view emoji, const char* answer,
                          std::function<void()> action) {
    // The callback copies the asker and the action, as it runs long after this function has
    // returned. The tracked answer is a fixed English text and not the translated caption, so it
    // is the same in all languages.
    return SlimIconChoice(std::move(textID), fmt::format("icons/tiny/emoji-{}", emoji), [=] {
        action();
        AnalyticsTracker::TrackEvent(asker.analyticsCategory, answer, answer);
    });
}

void DeclineToRate() {
    UserData::UpdateRateAppSaveData(false);
}

void WriteReview() {
    // The answer is saved as soon as the store has been asked for; whether a review gets written
    // is not known here.
    URLNavigator::NavigateToAppStoreURL(true);
    UserData::UpdateRateAppSaveData(true);
}

void WriteFeedback() {
    // Choosing feedback counts as declining to rate. This is saved before the form opens, so
    // cancelling the form leaves it in place.
    DeclineToRate();
    FeedbackPopUp();
}

ChoiceItems ReviewChoices(const Asker& asker) {
    return {Answer(asker, asker.Key("write_review"), "happy", "Agreed to write a review", WriteReview),
            WayOut(Answer(asker, asker.Key("sorry_no_time"), "crying", "Declined to write a review",
                          DeclineToRate))};
}

void AskForReview(const Asker& asker) {
    asker.Say(UFS::Out(asker.Key("review_request")), {.choices = ReviewChoices(asker)});
}

void AskForFeedback(const Asker& asker) {
    asker.Say(
        UFS::Out(asker.Key("feedback_request")),
        {.choices = {
             Answer(asker, asker.Key("send_feedback"), "cool", "Agreed to send feedback", WriteFeedback),
             WayOut(Answer(asker, "no_thanks", "embarrassed", "Declined to send feedback", DeclineToRate))}});
}

ChoiceItems OpinionChoices(const Asker& asker) {
    // The asker is captured by value, since the next step starts from a tap, when the caller's
    // Asker no longer exists.
    return {Answer(asker, asker.Key("approve"), "love", "I love it!", [asker] { AskForReview(asker); }),
            Answer(asker, asker.Key("needs_improvement"), "improvement", "It could use some improving.",
                   [asker] { AskForFeedback(asker); }),
            WayOut(Answer(asker, asker.Key("no_comment"), "bored", "No comment", DeclineToRate))};
}

SharedContent DescribeCard(std::string_view cardID) {
    // Nothing is put between the website address and the path, so the address must end with a
    // slash. A card "Ab1" gives "cards/ab1/", and with the unique ID "77" the link ends in
    // "cards/ab1/77/".
    std::string link = fmt::format("{}cards/{}/", App::appWebsiteURL, Strings::ToLower(cardID));
    if (const std::string& uniqueID = UserData::User().pelmora.uniqueID; !uniqueID.empty()) {
        link += uniqueID + "/";
    }
    return {.title = App::CardText(cardID).name + " Card Received",
            .description = "I just got a new card in Wickerlore! What do you think? " + link,
            .linkUrl = link,
            .imageUrl = fmt::format("{}themes/wl/images/cards/{}.png", App::appWebsiteURL, cardID)};
}

/// Gives the note that says so, or null when the clipboard refuses.
engine::DisplayObjectPtr CopyToClipboard(const std::string& text) {
    platform::Clipboard& clipboard = App::Device().clipboard;
    clipboard.SetText(text);
    // Reading the text back is how a refusal is noticed. The note is thus shown only if the
    // clipboard really holds the text.
    if (clipboard.Text() != text) {
        return nullptr;
    }
    return CreateParagraph(UFS::Out("share_this_optional_message_copied"),
                           {.fontSizeMultiplier = 1, .color = App::CurrentTheme().lightColor});
}

} // namespace

void FeedbackPopUp(std::string emailInputText, std::string messageInputText) {
    const bool isLoggedIn = UserData::User().pelmora.HasCredentials();
    std::vector<PopUpInputData> inputs;
    // A logged-in player gets the message field alone, and any address passed in is ignored.
    if (!isLoggedIn) {
        inputs.push_back({.name = emailInput,
                          .text = std::move(emailInputText),
                          .maxChars = longestEmail,
                          .fadedName = fmt::format("{} ({})", UFS::Out("your_email"), UFS::Out("optional")),
                          .validationCheckFunction = Validation::isValidEmail});
    }
    inputs.push_back({.name = messageInput,
                      .type = PopUpInputType::TextArea,
                      .text = std::move(messageInputText),
                      .maxChars = longestMessage,
                      .fadedName = UFS::Out("your_message"),
                      .validationCheckFunction = Validation::isValidMessage});
    PopUpsManager::PopUp({.analyticsScreenViewName = "Send Feedback",
                          .title = UFS::Out("send_feedback"),
                          .additionalContent = CreateParagraph(UFS::Out("pelmora_enter_your_details")),
                          .inputsArray = std::move(inputs),
                          .choices = {SlimChoice("send_message", [isLoggedIn] { SendFeedback(isLoggedIn); }),
                                      WayOut(SlimChoice("cancel"))}});
}

void RatingsRequestPopUp() {
    NarratorPopUp(UFS::Out("ratings_request"), {.choices = OpinionChoices({"Ratings Request"})});
}

void MysteryCharacterRatingsRequestPopUp() {
    // The opinion step is skipped here and the review is asked for at once. No key suffix is
    // given, so the choices use the narrator's wording.
    NarratorPopUp(UFS::Out("character_mystery_select"),
                  {.choices = ReviewChoices({"Mystery Character Ratings Request"})});
}

void AlienRatingsRequestPopUp(std::string message) {
    const Asker alien{
        .analyticsCategory = "Alien Ratings Request", .keySuffix = "_alien", .alienID = Data::offerAlienID};
    // The opening line is the caller's, while the later ones come from the alien's own texts. The
    // wait applies to this first pop-up and not to those that follow from an answer.
    alien.Say(std::move(message), {.choices = OpinionChoices(alien), .waitPeriod = App::popUpsWaitPeriod});
}

void SelectShareThisMethodPopUp(std::string_view cardID, std::function<void()> onComplete) {
    const SharedContent content = DescribeCard(cardID);
    // The outer function refers to locals, which is fine as it is used up within this call. The
    // inner callback runs on a later tap and so copies the method, the content and onComplete.
    const auto shareBy = [&](ShareMethod method, const char* textID, const char* icon) {
        return ChoiceButtonObject{.textID = textID, .icon = icon, .onClickFunction = [=] {
                                      SocialNetwork::Share(method, content, onComplete);
                                  }};
    };
    const char* otherIcon = App::Profile().platform == Platform::Android ? "icons/medium/share-other-android"
                                                                         : "icons/medium/share-other-ios";
    NarratorPopUp(UFS::Out("share_this_title"),
                  {.choices = {shareBy(ShareMethod::Facebook, "social_network_share_this_facebook",
                                       "icons/medium/share-facebook"),
                               shareBy(ShareMethod::Twitter, "social_network_share_this_twitter",
                                       "icons/medium/share-twitter"),
                               shareBy(ShareMethod::Message, "social_network_share_this_other", otherIcon),
                               WayOut(SlimChoice("cancel", onComplete))},
                   .additionalContent = CopyToClipboard(content.description),
                   .hasDisplayPriority = true});
}

} // namespace wickerlore::PopUps
