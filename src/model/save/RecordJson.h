#pragma once

#include "model/save/RecordSweep.h"
#include "model/save/UserStructure.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

/// The record as a tree of JSON values, between the structs and their stored forms.
namespace wickerlore::RecordJson {

[[nodiscard]] nlohmann::json Write(const UserStructure& user);
[[nodiscard]] nlohmann::json Write(const AppVars& appVars);

/// None unless the value is an object in which every class tag is known. The value must be no deeper than
/// `SafeJson::maxDepth`. What is read has passed the sweep, and `mended` receives what that changed, after
/// what it held already. `text` is the text that the value was parsed from: unknown keys keep their values'
/// text from it, byte for byte. Without one they are written anew from the value.
[[nodiscard]] std::optional<AppVars> ReadAppVars(nlohmann::json value, RecordSweep::Mends* mended = nullptr,
                                                 std::string_view text = {});

/// The same, and both sections must be objects. The account section passes its own sweep.
[[nodiscard]] std::optional<UserStructure> ReadUserStructure(nlohmann::json value, std::string_view text,
                                                             RecordSweep::Mends* mended = nullptr);

/// Anything but an object reads as no account. What is read has passed the account's sweep, and `mended`
/// receives what that changed.
[[nodiscard]] AccountVars ReadAccountVars(nlohmann::json value, RecordSweep::Mends* mended = nullptr);

} // namespace wickerlore::RecordJson
