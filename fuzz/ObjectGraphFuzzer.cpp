/*
 * Converts arbitrary bytes from an object graph to save text and checks the record read from it.
 * Either step may refuse the input, but a record that was accepted must also survive being encoded
 * as a graph and read back.
 */
#include "model/save/ObjectGraph.h"
#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "support/Fuzzing.h"
#include "support/RecordChecks.h"

#include <nlohmann/json.hpp>

void fuzz::TryInput(std::string_view input) {
    using namespace wickerlore;

    const auto saveText = ObjectGraph::ToSaveText(input);
    if (!saveText) {
        return;
    }
    Require(SafeJson::Parse(*saveText).has_value(), "a graph becomes well-formed JSON");
    if (const auto user = UserData::DeserializeUserData(*saveText)) {
        CheckAcceptedRecord(*user);
        CheckUnknownKeysKept(*user, *saveText);
        const auto again = ObjectGraph::ToSaveText(ObjectGraph::Encode(*user));
        Require(again && UserData::DeserializeUserData(*again), "an encoded record can be read back");
    }
}
