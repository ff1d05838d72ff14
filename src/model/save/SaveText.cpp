#include "model/save/SaveText.h"

#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SavedKeys.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace wickerlore::UserData {
namespace {

using Json = nlohmann::json;

std::string Brief(const Json& value) {
    return value.is_structured() ? "[object]" : SafeJson::AsText(value).value_or(SafeJson::Dump(value));
}

std::string Describe(const Json& value) {
    if (!value.is_structured()) {
        return Brief(value);
    }
    std::string entries;
    for (const auto& entry : value.items()) {
        entries += fmt::format("{{{} = {}}}, ", entry.key(), Brief(entry.value()));
    }
    return entries;
}

} // namespace

std::string SerializeUserData(const UserStructure& user) {
    return SafeJson::Dump(RecordJson::Write(user));
}

std::optional<UserStructure> DeserializeUserData(std::string_view saveText, RecordSweep::Mends* mended) {
    std::string cleaned;
    auto value = SafeJson::Parse(saveText, &cleaned);
    return value ? RecordJson::ReadUserStructure(std::move(*value), cleaned, mended) : std::nullopt;
}

std::vector<std::string> DescribeAppVars(const AppVars& appVars) {
    const Json values = RecordJson::Write(appVars);
    std::vector<std::string> lines;
    const auto describe = [&](const char* key, const auto&... /*field*/) {
        lines.push_back(fmt::format("{}: {}", key, Describe(values.at(key))));
    };
    SavedKeys::List(appVars, describe);
    return lines;
}

} // namespace wickerlore::UserData
