/*
 * Keeps the current locale's texts in one set of tables, reached through RunLocal, and answers
 * lookups from it. Both ways of setting a locale end in FillTables, which replaces the whole set,
 * while the getters return references or spans instead of copies. Until a locale has been set
 * there is nothing to find, so that step comes before the first text is asked for.
 */
#include "core/Translations.h"

#include "core/Assets.h"
#include "core/Debug.h"
#include "core/RunLocal.h"
#include "core/TranslationTables.h"
#include "engine/assets/AssetManager.h"
#include "model/tables/Data.h"
#include "player/UserData.h"

namespace wickerlore::App {
namespace {

TranslationTables& Tables() {
    return RunLocal<TranslationTables>();
}

template <typename Table>
const typename Table::mapped_type& Find(const Table& table, std::string_view key) {
    // Gives a miss something to refer to after the call returns. It also lets SceneLines chain two
    // lookups: an unknown character yields an empty inner map, in which the scene is then missed
    // too.
    static const typename Table::mapped_type none{};
    const auto found = table.find(key);
    return found == table.end() ? none : found->second;
}

void FillTables() {
    Debug::Trace("Locale is {}", UserData::User().appVars.locale);
    const auto translations = Assets::Manager().GetData("translations");
    // Without translation data the tables are emptied, so texts of the former locale do not
    // linger.
    Tables() = translations ? ReadTranslationTables(*translations) : TranslationTables{};
}

void StoreLocale(std::string locale) {
    UserData::User().appVars.locale = std::move(locale);
    UserData::SaveUserData();
}

} // namespace

void SetLocale() {
    if (UserData::User().appVars.locale.empty()) {
        StoreLocale(defaultLocale);
    }
    FillTables();
}

void SetLocale(std::string_view locale, std::function<void()> onComplete) {
    Debug::Trace("Language is changing to {}", locale);
    // An owned copy, so the callback does not depend on the caller's view still being alive.
    const std::string known(Data::LocaleInUse(locale));
    Assets::UpdateAssets(AssetMethod::Add, {"strings/" + known}, [known, then = std::move(onComplete)] {
        // Stored before the fill, whose trace prints the stored locale. The caller's callback
        // comes last and so already sees the new texts.
        StoreLocale(known);
        FillTables();
        if (then) {
            then();
        }
    });
}

const std::string& AppName() {
    return Tables().appName;
}

const std::string& UserFacingString(std::string_view textID) {
    return Find(Tables().userFacingStrings, textID);
}

const CardTexts& CardText(std::string_view cardID) {
    return Find(Tables().cards, cardID);
}

const EnemyTexts& EnemyText(std::string_view enemyID) {
    return Find(Tables().enemies, enemyID);
}

const std::string& MainCurrencyName(std::string_view characterID) {
    return Find(Tables().currencies, characterID);
}

std::span<const std::string> SceneLines(std::string_view characterID, std::string_view scene) {
    return Find(Find(Tables().scenes, characterID), scene);
}

std::span<const std::string> TutorialSteps(std::string_view tutorial) {
    return Find(Tables().tutorials, tutorial);
}

std::span<const std::string> LoadingScreenMessages(std::string_view group) {
    return Find(Tables().loadingScreenMessages, group);
}

} // namespace wickerlore::App
