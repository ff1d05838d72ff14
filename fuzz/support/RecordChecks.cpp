#include "support/RecordChecks.h"

#include "model/save/SaveText.h"
#include "support/Fuzzing.h"
#include "support/model/RecordRules.h"

namespace fuzz {
namespace {

using namespace wickerlore;

/// The sweeps must leave nothing that breaks a rule, whatever they were given.
void CheckRules(const auto& section) {
    const std::vector<std::string> broken = RecordRules::BrokenRules(section);
    Require(broken.empty(), broken.empty() ? "" : "the record is sound, but " + broken.front());
}

} // namespace

void CheckAcceptedRecord(const UserStructure& user) {
    CheckRules(user.appVars);
    CheckRules(user.pelmora);

    const std::string saved = UserData::SerializeUserData(user);
    const auto loaded = UserData::DeserializeUserData(saved);
    Require(loaded.has_value(), "what the game saves, it can load");
    Require(UserData::SerializeUserData(*loaded) == saved, "saving and loading changes nothing");
}

} // namespace fuzz
