#include "endurance/monkey/Invariants.h"

#include "core/AppState.h"
#include "core/timing/Clock.h"
#include "endurance/monkey/Finding.h"
#include "model/save/SavedKeys.h"
#include "player/UserData.h"

#include <fmt/format.h>

#include <cmath>

namespace wickerlore::monkey {
namespace {

/// Walks the structs themselves, because the save text has its broken numbers mended.
class NumberCheck {
public:
    void operator()(std::string_view key, double number) const {
        const double lowest = key == "riskEventSecondsRemaining" ? -1 : 0;
        if (!std::isfinite(number) || number < lowest) {
            throw Finding(fmt::format("The record holds {} under \"{}\".", number, key));
        }
    }

    void operator()(std::string_view key, const OffsetNumber& number) const {
        (*this)(key, number.SavedFields());
    }

    template <typename T>
    void operator()(std::string_view key, const T& field, auto... /*storedForm*/) const {
        if constexpr (requires { SavedKeys::List(field, *this); }) {
            SavedKeys::List(field, *this);
        } else if constexpr (requires { field.begin()->second; }) {
            for (const auto& [name, entry] : field) {
                (*this)(name, entry);
            }
        } else if constexpr (std::same_as<T, std::vector<Notice>>) {
            for (const Notice& notice : field) {
                (*this)(key, notice);
            }
        } else if constexpr (requires { *field; }) {
            if (field) {
                (*this)(key, *field);
            }
        }
    }
};

} // namespace

void CheckState() {
    if (App::AppClock().FailureCount() > 0) {
        throw Finding("A clock function was dropped for an error.");
    }
    if (App::State().saveDataWasCorrupt) {
        throw Finding("The game could not read its own save.");
    }
    NumberCheck()("user", UserData::User());
}

void CheckNames(const play::Driver& driver) {
    const play::MissingNames missing = driver.Missing();
    if (!missing.assets.empty() || !missing.texts.empty()) {
        throw Finding(fmt::format("Missing assets: [{}]; missing texts: [{}].",
                                  fmt::join(missing.assets, ", "), fmt::join(missing.texts, ", ")));
    }
}

} // namespace wickerlore::monkey
