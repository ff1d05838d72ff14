#include "utils/ConwayWechslerSystem.h"

#include "utils/Maths.h"
#include "utils/Strings.h"

#include <array>
#include <cctype>
#include <cmath>
#include <unordered_map>

namespace wickerlore::ConwayWechslerSystem {
namespace {

constexpr std::size_t namesPerLevel = 1000;
constexpr double digitsPerGroup = 3;

/// A tens or hundreds prefix, and the letters by which a units prefix may join it.
struct Prefix {
    std::string_view text;
    std::string_view marks;

    [[nodiscard]] bool Has(char mark) const { return marks.find(mark) != marks.npos; }
};

constexpr std::array<std::string_view, 10> firstStems{"n",     "m",    "b",    "tr",  "quadr",
                                                      "quint", "sext", "sept", "oct", "non"};

constexpr std::array<std::string_view, 10> unitsPrefixes{"",     "un", "duo",   "tre",  "quattuor",
                                                         "quin", "se", "septe", "octo", "nove"};

constexpr std::array<Prefix, 10> tensPrefixes{{
    {"", ""},
    {"deci", "n"},
    {"viginti", "ms"},
    {"triginta", "ns"},
    {"quadraginta", "ns"},
    {"quinquaginta", "ns"},
    {"sexaginta", "n"},
    {"septuaginta", "n"},
    {"octoginta", "mx"},
    {"nonaginta", ""},
}};

constexpr std::array<Prefix, 10> hundredsPrefixes{{
    {"", ""},
    {"centi", "nx"},
    {"ducenti", "n"},
    {"trecenti", "ns"},
    {"quadringenti", "ns"},
    {"quingenti", "ns"},
    {"sescenti", "n"},
    {"septingenti", "n"},
    {"octingenti", "mx"},
    {"nongenti", ""},
}};

std::string_view JoiningLetter(std::string_view units, const Prefix& next) {
    if (units == "tre") {
        return next.Has('s') || next.Has('x') ? "s" : "";
    }
    if (units == "se") {
        return next.Has('s') ? "s" : next.Has('x') ? "x" : "";
    }
    if (units == "septe" || units == "nove") {
        return next.Has('m') ? "m" : next.Has('n') ? "n" : "";
    }
    return "";
}

/// What stands before "illion" in the name of the `index`th power of a thousand beyond the first, up to 999.
std::string Stem(std::size_t index) {
    if (index < firstStems.size()) {
        return std::string(firstStems.at(index));
    }
    const std::string_view units = unitsPrefixes.at(index % 10);
    const Prefix& tens = tensPrefixes.at(index / 10 % 10);
    const Prefix& hundreds = hundredsPrefixes.at(index / 100);

    std::string stem(units);
    stem.append(JoiningLetter(units, tens.text.empty() ? hundreds : tens))
        .append(tens.text)
        .append(hundreds.text);
    stem.pop_back(); // The closing vowel gives way to the ending.
    return stem;
}

/// Each stem's index. No stem holds "illi", which joins the two levels of a compound.
const std::unordered_map<std::string, std::size_t>& StemIndices() {
    static const auto indices = [] {
        std::unordered_map<std::string, std::size_t> byStem;
        for (std::size_t index = 0; index < namesPerLevel; ++index) {
            byStem.emplace(Stem(index), index);
        }
        return byStem;
    }();
    return indices;
}

std::optional<std::size_t> FindStem(std::string_view stem) {
    const auto& indices = StemIndices();
    const auto found = indices.find(std::string(stem));
    return found != indices.end() ? std::optional(found->second) : std::nullopt;
}

/// The index of the power of a thousand that a lower-case name without its "illion" stands for.
std::optional<std::size_t> IndexOfStems(std::string_view stems) {
    const std::size_t join = stems.find("illi");
    if (join == stems.npos) {
        return FindStem(stems);
    }
    const auto thousands = FindStem(stems.substr(0, join));
    const auto rest = FindStem(stems.substr(join + 4));
    return thousands && rest ? std::optional(*thousands * namesPerLevel + *rest) : std::nullopt;
}

} // namespace

std::optional<double> PowerOf(std::string_view name) {
    constexpr std::string_view ending = "illion";
    if (name == customTooBigWord) {
        return namesPerLevel * namesPerLevel * digitsPerGroup;
    }
    if (name.size() <= ending.size() || !name.ends_with(ending)) {
        return std::nullopt;
    }
    std::string stems(name.substr(0, name.size() - ending.size()));
    stems.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(stems.front())));
    const auto index = IndexOfStems(stems);
    // Only the name itself tells a wrong case or a lead of "n", which no name has.
    if (!index || Generate(static_cast<double>(*index) * digitsPerGroup) != name) {
        return std::nullopt;
    }
    return static_cast<double>(*index) * digitsPerGroup;
}

std::string Generate(double powerOf) {
    if (powerOf < 0) {
        return "Please enter a powerof of at least 0";
    }
    const std::size_t index = Maths::ToIndex(powerOf / digitsPerGroup);
    const std::size_t thousands = index / namesPerLevel;
    if (thousands >= namesPerLevel) {
        return std::string(customTooBigWord);
    }
    const std::string lead = thousands == 0 ? "" : Stem(thousands) + "illi";
    return Strings::ucfirst(lead + Stem(index % namesPerLevel) + "illion");
}

std::string GenerateList(int iterations, double startingPowerOf) {
    std::string list;
    for (int i = 0; i < iterations; ++i) {
        list += (i == 0 ? "'" : ",'") + Generate(std::trunc(startingPowerOf) + digitsPerGroup * i) + "'";
    }
    return list;
}

} // namespace wickerlore::ConwayWechslerSystem
