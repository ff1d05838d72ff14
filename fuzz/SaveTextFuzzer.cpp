/*
 * Reads arbitrary bytes as save text and puts any accepted record through the shared checks.
 */
#include "model/save/SaveText.h"
#include "support/Fuzzing.h"
#include "support/RecordChecks.h"

void fuzz::TryInput(std::string_view input) {
    if (const auto user = wickerlore::UserData::DeserializeUserData(input)) {
        CheckAcceptedRecord(*user);
        CheckUnknownKeysKept(*user, input);
    }
}
