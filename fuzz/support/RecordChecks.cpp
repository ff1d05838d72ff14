/*
 * Holds the checks that fuzz targets share for a record that a reader accepted.
 * CheckAcceptedRecord tests the record's rules and then takes it through saving and loading,
 * comparing texts. CheckUnknownKeysKept gathers the values of unknown keys with UnknownValues and
 * looks for them in the text before and after. A failure goes through Require, which ends the
 * process, so later steps can rely on earlier ones.
 */
#include "support/RecordChecks.h"

#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "support/Fuzzing.h"
#include "support/model/RecordRules.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace fuzz {
namespace {

using namespace wickerlore;

/// The sweeps must leave nothing that breaks a rule, whatever they were given.
void CheckRules(const auto& section) {
    const std::vector<std::string> broken = RecordRules::BrokenRules(section);
    // Only the first broken rule is named. The joined message is a temporary that lives until
    // Require returns.
    Require(broken.empty(), broken.empty() ? "" : "the record is sound, but " + broken.front());
}

/// The values of the unknown keys at every level of the record.
std::vector<std::string_view> UnknownValues(const UserStructure& user) {
    // The views refer to values that the record holds, so the record must outlive this list.
    std::vector<std::string_view> values;
    const auto add = [&values](const UnknownKeys& keys) {
        for (const auto& [key, value] : keys) {
            values.push_back(value);
        }
    };
    add(user.unknownKeys);
    add(user.pelmora.unknownKeys);
    add(user.appVars.unknownKeys);
    add(user.appVars.setAside.characterVars);
    for (const Notice& notice : user.appVars.notices) {
        add(notice.unknownKeys);
    }
    for (const auto& [characterID, vars] : user.appVars.characterVars) {
        add(vars->unknownKeys);
        add(vars->playerCharacter.unknownKeys);
        add(vars->currencies.unknownKeys);
        add(vars->currencies.mainCurrencyUnknownKeys);
        add(vars->statistics.unknownKeys);
        add(vars->multipliers.unknownKeys);
        // A hero may have no current action, and then there are no options to visit either.
        if (vars->currentAction) {
            add(vars->currentAction->unknownKeys);
            for (const ActionOption& option : vars->currentAction->options) {
                add(option.unknownKeys);
            }
        }
    }
    return values;
}

} // namespace

void CheckAcceptedRecord(const UserStructure& user) {
    CheckRules(user.appVars);
    CheckRules(user.pelmora);

    const std::string saved = UserData::SerializeUserData(user);
    // This must come before the next check, which reads the bounded text without testing that
    // there is one.
    const auto bounded = UserData::SerializeWithin(user);
    Require(bounded.text.has_value() && bounded.text->size() <= SafeJson::maxBytes,
            "what the game loads, it can save within the bound");
    // Only a text above the bound may differ from its bounded form.
    Require(saved.size() > SafeJson::maxBytes || *bounded.text == saved,
            "a text within the bound is saved whole");
    Require(SafeJson::Clean(saved) == saved, "what the game saves is read as it stands");
    const auto loaded = UserData::DeserializeUserData(saved);
    Require(loaded.has_value(), "what the game saves, it can load");
    // Comparing the two texts covers whatever is written to a save, without a comparison of
    // records field by field.
    Require(UserData::SerializeUserData(*loaded) == saved, "saving and loading changes nothing");
}

void CheckUnknownKeysKept(const UserStructure& user, std::string_view saveText) {
    // The values are sought in the cleaned text, so changes that cleaning makes to the input do
    // not count against them.
    const std::string read = SafeJson::Clean(saveText);
    const std::string saved = UserData::SerializeUserData(user);
    for (const std::string_view value : UnknownValues(user)) {
        Require(nlohmann::json::accept(value), "an unknown key's value is JSON");
        // Text is compared, not meaning: a value read as 1.50 must not come back as 1.5.
        Require(read.find(value) != read.npos && saved.find(value) != saved.npos,
                "an unknown key's value goes back as the text that it was read from");
    }
}

} // namespace fuzz
