/*
 * Turns a speaking character into an ordinary pop-up request. Each public function supplies a name
 * and a portrait texture, and Speak joins them with the message and options in the one call to
 * PopUpsManager, which shows the pop-up or queues it. Nothing is kept here, but the alien variant
 * also writes to the user's record.
 */
#include "ui/popups/PortraitPopUps.h"

#include "core/Assets.h"
#include "core/Translations.h"
#include "engine/display/Image.h"
#include "model/tables/Data.h"
#include "player/UserData.h"
#include "ui/popups/PopUpsManager.h"

#include <algorithm>
#include <utility>

namespace wickerlore::PopUps {
namespace {

struct Speaker {
    std::string name;
    std::string portrait;
};

void Speak(const Speaker& speaker, std::string message, SpeechOptions options) {
    // The follow-up function goes beside the pop-up's data, not into it, because the manager
    // queues it as an entry of its own.
    PopUpsManager::PopUp({.title = speaker.name,
                          .message = std::move(message),
                          .headerImage = Assets::CreateImage(speaker.portrait),
                          .additionalContent = std::move(options.additionalContent),
                          .choices = std::move(options.choices),
                          .waitPeriod = options.waitPeriod,
                          .hasDisplayPriority = options.hasDisplayPriority,
                          .displayOverExistingPopUp = options.displayOverExistingPopUp},
                         std::move(options.afterLastPopUpFunction));
}

} // namespace

void NarratorPopUp(std::string message, SpeechOptions options) {
    Speak({App::CardText(Data::narratorCardID).name, "narrators/tutor-tommy"}, std::move(message),
          std::move(options));
}

void ErrorPopUp(std::string message, SpeechOptions options) {
    Speak({UFS::Out("barry_bot"), "narrators/barry-bot"}, std::move(message), std::move(options));
}

void PrisonPopUp(std::string message, SpeechOptions options) {
    Speak({UFS::Out("officer_ophelia"), "narrators/officer-ophelia"}, std::move(message), std::move(options));
}

void AlienPopUp(std::string_view alienID, std::string message, SpeechOptions options) {
    const std::string alien(alienID);
    Speak({App::EnemyText(alien).name, "enemies/" + alien}, std::move(message), std::move(options));

    std::vector<std::string>& encountered = UserData::User().appVars.aliensEncountered;
    // An ID is noted once, so meeting the same alien again leaves the list as it is. This happens
    // at the request, even if the pop-up still waits in the queue.
    if (std::ranges::find(encountered, alien) == encountered.end()) {
        encountered.push_back(alien);
    }
}

} // namespace wickerlore::PopUps
