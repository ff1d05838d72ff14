#include "model/save/RecordSweep.h"

#include "model/formulas/Prices.h"
#include "model/formulas/Treasures.h"
#include "model/save/SavedKeys.h"
#include "model/tables/Data.h"
#include "utils/ConwayWechslerSystem.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace wickerlore::RecordSweep {
namespace {

/// Language tags rarely grow longer.
constexpr std::size_t longestLocale = 35;

std::string Describe(double number) {
    return Maths::NumberText(number);
}

std::string Describe(const std::string& text) {
    return '"' + text + '"';
}

std::string Describe(const OffsetNumber& number) {
    const OffsetNumber::Fields& fields = number.SavedFields();
    return fmt::format("{} at offset {}{}{}", Maths::NumberText(fields.baseValue),
                       Maths::NumberText(fields.offset), fields.offsetIncreased ? ", increased" : "",
                       fields.maximumOffsetReached ? ", at the maximum" : "");
}

std::string Describe(const std::optional<Scene>& scene) {
    return scene ? Describe(std::string(ToText(*scene))) : "none";
}

bool IsSame(double one, double other) {
    return one == other || (std::isnan(one) && std::isnan(other));
}

bool IsSame(const auto& one, const auto& other) {
    return one == other;
}

/// Changes fields and remembers, for each key, what it held first.
class Mender {
public:
    template <typename T>
    void Set(const std::string& key, T& field, const T& value) {
        if (IsSame(field, value)) {
            return;
        }
        const auto [known, isNew] = _positions.try_emplace(key, _mends.size());
        if (isNew) {
            _mends.push_back({.key = key, .was = Describe(field), .now = Describe(value)});
        } else {
            _mends[known->second].now = Describe(value);
        }
        field = value;
    }

    [[nodiscard]] Mends Take() && { return std::move(_mends); }

private:
    Mends _mends;
    /// A broken record may hold very many entries.
    std::unordered_map<std::string, std::size_t> _positions;
};

/// Not a number reads as 0; the infinities as the ends of the range.
double Finite(double number, double lowest) {
    return std::isnan(number) ? lowest : std::clamp(number, lowest, std::numeric_limits<double>::max());
}

double WholeWithin(double number, double lowest, double highest) {
    return std::clamp(std::floor(number), lowest, highest);
}

OffsetNumber Sound(const OffsetNumber& number) {
    OffsetNumber::Fields fields = number.SavedFields();
    fields.offset = WholeWithin(Finite(fields.offset, 0), 0, TopOffset());
    if (fields.offset >= ConwayWechslerSystem::maximumPowerOf) {
        fields.baseValue = 1;
        return OffsetNumber::Restore(fields);
    }
    // Below the top only an overflow sets a flag, and none has happened at offset 0.
    fields.maximumOffsetReached = false;
    fields.offsetIncreased = fields.offsetIncreased && fields.offset > 0;
    const double value = std::isnan(fields.baseValue) ? 0 : fields.baseValue;
    OffsetNumber sound = OffsetNumber::Restore(fields);
    sound.SetValue(value);
    // From an offset that no overflow reached, the step can go past the top.
    sound.SetOffset(std::min(sound.Offset(), TopOffset()));
    return sound;
}

/// The first rule, which every number of the record obeys.
void SweepNumbers(AppVars& vars, Mender& mender) {
    struct Visit {
        Mender& mender;

        void operator()(std::string_view path, double& number) const {
            const double lowest = path.ends_with(".riskEventSecondsRemaining") ? -1 : 0;
            mender.Set(std::string(path), number, Finite(number, lowest));
        }
        void operator()(std::string_view path, OffsetNumber& number) const {
            mender.Set(std::string(path), number, Sound(number));
        }
    };
    SavedKeys::ForEachNumber(vars, Visit{mender});
}

/// The cap of a hero's upgrade, by its choice id "NHd69eSI-Tap Upgrades-3"; 0 for none.
double UpgradeCap(std::string_view choiceID) {
    const std::size_t first = choiceID.find('-');
    const std::size_t last = choiceID.rfind('-');
    if (first == last) {
        return 0;
    }
    const auto scene = FromText<Scene>(choiceID.substr(first + 1, last - first - 1));
    const auto position = Maths::ParseNumber(choiceID.substr(last + 1));
    if (!scene || !position || *position < 0 || *position != std::floor(*position)) {
        return 0;
    }
    const auto choice = Prices::GetChoiceTemplate(*scene, Maths::ToIndex(*position));
    const auto upgrade = choice ? GameData::GetChoiceStructure(*choice).upgrade : std::nullopt;
    return upgrade ? upgrade->maxLevel : 0;
}

/// The cap of a treasure or a spell by its id; 0 for none.
double TreasureCap(std::string_view ID) {
    for (const auto treasures : {Treasures::ShopTreasures(), Treasures::Spells()}) {
        const auto treasure = std::ranges::find(treasures, ID, &Treasure::ID);
        if (treasure != treasures.end()) {
            return treasure->maxLevel;
        }
    }
    return 0;
}

void SweepLevels(const std::string& path, UpgradeLevels& levels, double (*capOf)(std::string_view),
                 Mender& mender) {
    for (auto& [ID, level] : levels) {
        const double cap = capOf(ID);
        mender.Set(path + "." + ID, level,
                   WholeWithin(level, 0, cap > 0 ? cap : std::numeric_limits<double>::max()));
    }
}

double MultiBuyStep(double multiBuy) {
    constexpr std::array steps{1.0, 10.0, 100.0, 1000.0, Prices::multiBuyMaximum};
    return std::ranges::find(steps, multiBuy) != steps.end() ? multiBuy : 1;
}

void SweepCharacter(const std::string& characterID, CharacterVars& vars, Mender& mender) {
    const std::string path = "characterVars." + characterID;
    // The game looks things up by these, so the key that the state was stored under has the last word.
    mender.Set(path + ".playerCharacter._ID", vars.playerCharacter.ID, characterID);
    mender.Set(path + ".currentLocation", vars.currentLocation, characterID);
    // A name stands on one line, above the hero's level.
    mender.Set(path + ".playerCharacter._characterName", vars.playerCharacter.characterName,
               Strings::WithoutControlCharacters(vars.playerCharacter.characterName));
    if (!vars.currentScene && !vars.previousScene) {
        mender.Set(path + ".currentScene", vars.currentScene, std::optional(Scene::TapUpgrades));
    }
    mender.Set(path + ".playerCharacter._level", vars.playerCharacter.level,
               WholeWithin(vars.playerCharacter.level, 1, App::maxCharacterLevel));
    mender.Set(path + ".multiBuy", vars.multiBuy, MultiBuyStep(vars.multiBuy));
    SweepLevels(path + ".choiceUpgrades", vars.choiceUpgrades, UpgradeCap, mender);
}

/// A time that no true clock shows reads as never: a last save in the next century would send the player to
/// prison for as long.
void SweepTimestamps(AppVars& vars, Mender& mender) {
    const auto whole = [&](const std::string& key, double& timestamp) {
        mender.Set(key, timestamp, timestamp > App::latestBelievableTime ? 0 : std::floor(timestamp));
    };
    if (vars.lastSaveTimestamp) {
        whole("lastSaveTimestamp", *vars.lastSaveTimestamp);
    }
    whole("lastSharedContentTimestamp", vars.lastSharedContentTimestamp);
    whole("lastRateUsRequestTimestamp", vars.lastRateUsRequestTimestamp);
    for (std::size_t index = 0; index < vars.notices.size(); ++index) {
        whole(fmt::format("notices.{}.timestamp", index), vars.notices[index].timestamp);
    }
}

void SweepGameState(AppVars& vars, Mender& mender) {
    if (!vars.currentCharacterID.empty() && !Data::IsPlayableCharacter(vars.currentCharacterID)) {
        mender.Set("currentCharacterID", vars.currentCharacterID, std::string());
    }
    // A locale that this build lacks may be a later version's, which wants it back. It becomes part of a
    // path.
    if (!Strings::IsCode(vars.locale, longestLocale)) {
        mender.Set("locale", vars.locale, std::string(App::defaultLocale));
    }
    mender.Set("currentChapter", vars.currentChapter, WholeWithin(vars.currentChapter, 1, App::maxChapter));
    mender.Set("soundVolume", vars.soundVolume, std::min(vars.soundVolume, 1.0));
    mender.Set("musicVolume", vars.musicVolume, std::min(vars.musicVolume, 1.0));
    SweepTimestamps(vars, mender);
    for (auto& [screen, levels] : vars.choiceUpgrades) {
        SweepLevels("choiceUpgrades." + screen, levels, TreasureCap, mender);
    }
    for (const auto& [characterID, state] : vars.characterVars) {
        SweepCharacter(characterID, *state, mender);
    }
}

} // namespace

Mends Sweep(AppVars& vars) {
    Mender mender;
    SweepNumbers(vars, mender);
    SweepGameState(vars, mender);
    return std::move(mender).Take();
}

double TopOffset() {
    return std::ceil(ConwayWechslerSystem::maximumPowerOf / ConwayWechslerSystem::offsetAmount) *
           ConwayWechslerSystem::offsetAmount;
}

} // namespace wickerlore::RecordSweep
