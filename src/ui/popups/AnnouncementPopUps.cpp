/*
 * Builds the pop-ups that announce rewards, events, cards and video offers, and hands them to
 * PopUpsManager. Most of the texts go through CreateAnnouncement, which stacks a heading, a main
 * line, a picture and perhaps a foot line, while cards and expansions are shown as a prize under a
 * title. Celebrate and ShowPrize hold the settings shared by the pop-ups with fireworks. Video
 * offers depend on MayOfferVideo, and their buttons start the video through WatchVideoFor.
 */
#include "ui/popups/AnnouncementPopUps.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/display/Layout.h"
#include "core/display/Position.h"
#include "core/display/ScreenSizer.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "online/RewardedVideoOffer.h"
#include "ui/popups/PopUpContent.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/widgets/Card.h"
#include "utils/Maths.h"
#include "utils/Strings.h"
#include "utils/WordNumbers.h"

#include <utility>

namespace wickerlore::PopUps {
namespace {

constexpr double headingSize = 1.4;
constexpr double mainLineSize = 1.8;
constexpr double announcementGap = 10;
constexpr double xAirePictureCount = 4;

// Both the texts that promise the reward and the request for the video use this amount, so the
// player is offered what is asked for.
constexpr double videoRewardAmount = 2;
constexpr const char* videoIcon = "icons/tiny/ad-reward";

double NarrowWidth() {
    return App::Metrics().popUpWidth / 2;
}

engine::DisplayObjectPtr CreatePicture(const Announcement& announcement) {
    auto image = Assets::CreateImage(announcement.image);
    if (announcement.backdrop.empty()) {
        return image;
    }
    auto picture = std::make_shared<engine::Sprite>();
    // The backdrop goes in first, for two reasons: it then lies under the image, and it gives the
    // picture the size on which the image is centred. Centring before this would measure an empty
    // sprite.
    picture->AddChild(Assets::CreateImage(announcement.backdrop));
    Position::AnchorTo(*image, Anchor::Center, *picture);
    picture->AddChild(image);
    return picture;
}

void Celebrate(const Announcement& announcement, double waitPeriod) {
    PopUpsManager::PopUp({.additionalContent = CreateAnnouncement(announcement),
                          .waitPeriod = waitPeriod,
                          .hasFrame = false,
                          .particleEffectType = PopUpParticles::FireworksRepeating});
}

void ShowPrize(std::string title, const engine::DisplayObjectPtr& prize, double waitPeriod,
               std::function<void()> afterLastPopUpFunction) {
    // The pop-up takes the width of the prize, so the prize must have its final size when it is
    // passed in.
    PopUpsManager::PopUp({.title = std::move(title),
                          .additionalContent = prize,
                          .waitPeriod = waitPeriod,
                          .popUpWidth = prize->Width(),
                          .hasFrame = false,
                          .particleEffectType = PopUpParticles::FireworksRepeating},
                         std::move(afterLastPopUpFunction));
}

bool MayOfferVideo() {
    // Debug mode lets the offers be seen on devices without ad support.
    return App::State().adsSupported || App::CurrentMode() == Mode::Debug;
}

ChoiceAction WatchVideoFor(Currency currency) {
    using Type = RewardedVideoAdReward::Type;
    // The reward type is settled when the button is made, not when it is tapped. Any currency
    // other than gems gives magic scrolls.
    return [type = currency == Currency::Gems ? Type::Gems : Type::MagicScrolls] {
        OfferRewardedVideo({.type = type, .amount = videoRewardAmount});
    };
}

} // namespace

std::shared_ptr<engine::DisplayObject> CreateAnnouncement(const Announcement& announcement) {
    auto block = Layout::CreateLayoutContainer({.kind = LayoutKind::Vertical,
                                                .gap = announcementGap,
                                                .paddingBottom = announcementGap,
                                                .horizontalAlign = HorizontalAlign::Center});
    block->AddChild(CreateParagraph(announcement.heading, {.fontSizeMultiplier = headingSize}));
    block->AddChild(CreateParagraph(
        announcement.mainLine, {.fontSizeMultiplier = mainLineSize, .color = App::CurrentTheme().baseColor}));
    block->AddChild(CreatePicture(announcement));
    // An empty foot line adds no paragraph, as an empty one would still take up a gap in the
    // layout.
    if (!announcement.footLine.empty()) {
        block->AddChild(CreateParagraph(announcement.footLine, {.fontSizeMultiplier = headingSize}));
    }
    return block;
}

void ChestPopUp(std::string message, double waitPeriod) {
    Celebrate({.heading = UFS::Out("you_have_reached"),
               .mainLine = std::move(message),
               .image = "popups/chest",
               .footLine = UFS::Out("tap_to_open_reward")},
              waitPeriod);
}

void MagicTreasurePopUp(std::string message, std::string imagePath, double waitPeriod) {
    Celebrate({.heading = UFS::Out("you_have_gained_a"),
               .mainLine = std::move(message),
               .image = std::move(imagePath),
               .backdrop = "popups/treasure-shine"},
              waitPeriod);
}

void RiskEventPopUp(std::string_view type, std::string title, std::string message, double waitPeriod) {
    // Texture names use hyphens where event types use underscores: "loan_repayment" gives
    // "popups/risk-event-loan-repayment". A new type of event therefore needs a texture named this
    // way.
    const Announcement announcement{.heading = std::move(title),
                                    .mainLine = std::move(message),
                                    .image = "popups/risk-event-" + Strings::str_replace("_", "-", type)};
    // This goes to the manager directly rather than through Celebrate, as a risk event gets no
    // fireworks.
    PopUpsManager::PopUp(
        {.additionalContent = CreateAnnouncement(announcement), .waitPeriod = waitPeriod, .hasFrame = false});
}

void XAirePopUp(std::string currentXAireName) {
    // The picture is drawn anew for each pop-up and has no tie to the name: a draw of 3 shows
    // "popups/x-aire-3".
    const double picture = Maths::RandomNumberBetween(App::Random(), 1, xAirePictureCount);
    Celebrate({.heading = UFS::Out("you_are_now_a"),
               .mainLine = std::move(currentXAireName),
               .image = "popups/x-aire-" + Maths::NumberText(picture)},
              App::popUpsWaitPeriod);
}

void GemsMagicScrollsPopUp(double amount, Currency type, GemsPopUpOptions options) {
    // Title and message are filled in separately, so a caller may give one and leave the other to
    // its default. The amount serves the default message alone; with a message of the caller's own
    // it is not shown.
    if (options.title.empty()) {
        options.title = UFS::Out("you_have_received");
    }
    if (options.message.empty()) {
        options.message = WordNumbers::getWordNumbers(amount) + " " +
                          UFS::Out(type == Currency::Gems ? "gems" : "magic_scrolls");
    }

    ChoiceItems choices;
    // The caller's wish is not enough: the offer also needs a device or mode that allows videos.
    // Without it the player just gets the button to continue.
    if (options.includeWatchAdOffer && MayOfferVideo()) {
        choices.push_back(ChoiceButtonObject{.textID = "watch_ad_extra",
                                             .textIDVars = {videoRewardAmount, ToText(type)},
                                             .icon = videoIcon,
                                             .style = ChoiceStyle::Slim,
                                             .onClickFunction = WatchVideoFor(type)});
    }
    choices.push_back(WayOut(SlimChoice("continue")));

    const Announcement announcement{.heading = std::move(options.title),
                                    .mainLine = std::move(options.message),
                                    .image = "popups/" + Strings::Slug(ToText(type))};
    // The options are moved into the announcement above, so they must not be read from here on.
    PopUpsManager::PopUp({.additionalContent = CreateAnnouncement(announcement),
                          .choices = std::move(choices),
                          .popUpWidth = NarrowWidth(),
                          .hasFrame = false,
                          .particleEffectType = PopUpParticles::FireworksRepeating});
}

void WatchAdPopUp() {
    // Unlike the reward pop-up, which just leaves the offer out, this one has nothing else to show
    // and so tells the player why.
    if (!MayOfferVideo()) {
        ErrorPopUp(UFS::Out("ads_unavailable_for_device"));
        return;
    }
    const Announcement announcement{.heading = UFS::Out("do_you_want"),
                                    .mainLine = Maths::NumberText(videoRewardAmount) + " " +
                                                UFS::Out("free_gems") + "?",
                                    .image = "popups/gems"};
    PopUpsManager::PopUp({.additionalContent = CreateAnnouncement(announcement),
                          .choices = {SlimIconChoice("yes_please", videoIcon, WatchVideoFor(Currency::Gems)),
                                      WayOut(SlimChoice("no_thanks"))},
                          .popUpWidth = NarrowWidth(),
                          .hasFrame = false});
}

void CardPopUp(std::string_view cardID) {
    PopUpsManager::PopUp(
        {.additionalContent = Cards::CreateCard(cardID), .hasFrame = false, .fadeIn = false});
}

void CardReceivedPopUp(std::string_view cardID, double waitPeriod,
                       std::function<void()> afterLastPopUpFunction) {
    // This is the function's own copy, so marking it unlocked changes how this card is drawn and
    // not the card data. The card can thus be shown as received whatever its flags said before.
    CardObject card = Cards::GetCardObject(cardID);
    card.isUnlocked = true;
    card.isSecretUnlock = false;
    // The callback may run after this function has returned, so it holds copies. It keeps the card
    // and not cardID, which is a view of text that the caller may have freed by then.
    const auto show = [card, waitPeriod, after = std::move(afterLastPopUpFunction)] {
        ShowPrize(UFS::Out("card_received"), std::make_shared<Card>(card), waitPeriod, after);
    };
    // A loaded portrait shows the card within this call. Otherwise the same callback waits for the
    // load, so both ways make the same request.
    if (Assets::IsCardPortraitLoaded(cardID)) {
        show();
    } else {
        Assets::UpdateCardPortraitAssets(AssetMethod::Add, {card.ID}, {.onComplete = show});
    }
}

void ExpansionUnlockedPopUp(Expansion expansion, double waitPeriod,
                            std::function<void()> afterLastPopUpFunction) {
    // For the base set the callback is dropped along with the pop-up, so a caller must not count
    // on it to carry on its own flow.
    if (expansion != Expansion::BaseSet) {
        ShowPrize(UFS::Out("expansion_unlocked"),
                  Assets::CreateImage("expansions/" + Strings::Slug(ToText(expansion))), waitPeriod,
                  std::move(afterLastPopUpFunction));
    }
}

} // namespace wickerlore::PopUps
