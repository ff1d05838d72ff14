#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string_view>

namespace wickerlore {
namespace {

namespace fs = std::filesystem;

/// A note as the step from the one before it, counted in letters, and its written length. A tune moved to
/// another key, or to another octave, keeps every one of them.
struct Step {
    int letters = 0;
    std::string length;

    bool operator==(const Step&) const = default;
};

using Voice = std::vector<Step>;

/// The pitched voices of a tune, by name; drums are left out, since every groove repeats its neighbour's.
std::map<std::string, Voice> PitchedVoices(const fs::path& tune) {
    const std::regex chordName(R"re("[^"]*"|![^!]*!|\[[A-Za-z]:[^\]]*\])re");
    const std::regex chord(R"re(\[([=^_]*[A-Ga-g][,']*)[^\]]*\])re");
    const std::regex note(R"re([=^_]*([A-Ga-g])([,']*)([0-9]*/?[0-9]*))re");
    std::map<std::string, Voice> voices;
    std::map<std::string, int> previous;
    std::string voice;
    std::ifstream source(tune);
    for (std::string line; std::getline(source, line);) {
        if (line.starts_with("V:")) {
            voice = line.substr(2, line.find_first_of(" \t", 2) - 2);
            voices[voice];
            continue;
        }
        if (line.starts_with("%%MIDI channel 10")) {
            voices.erase(voice);
            voice.clear();
        }
        if (voice.empty() || line.starts_with('%') || std::regex_search(line, std::regex("^[A-Za-z]:"))) {
            continue;
        }
        line = line.substr(0, line.find('%'));
        // The first note of a chord stands for it.
        line = std::regex_replace(std::regex_replace(line, chordName, ""), chord, "$1");
        for (std::sregex_iterator match(line.begin(), line.end(), note), end; match != end; ++match) {
            const char letter = match->str(1)[0];
            const std::string marks = match->str(2);
            // Lower case is the octave above; each ' raises one more, each , lowers one.
            const bool high = letter >= 'a';
            const int pitch =
                static_cast<int>(
                    std::string_view("CDEFGAB").find(high ? static_cast<char>(letter - 'a' + 'A') : letter)) +
                (high ? 7 : 0) +
                7 * static_cast<int>(std::ranges::count(marks, '\'') - std::ranges::count(marks, ','));
            const auto [last, first] = previous.try_emplace(voice, pitch);
            voices[voice].push_back({.letters = first ? 0 : pitch - last->second, .length = match->str(3)});
            last->second = pitch;
        }
    }
    return voices;
}

/// The longest run of notes that two voices play alike.
std::size_t LongestSharedRun(const Voice& first, const Voice& second) {
    std::size_t longest = 0;
    std::vector<std::size_t> above(second.size() + 1, 0);
    for (const Step& step : first) {
        std::vector<std::size_t> row(second.size() + 1, 0);
        for (std::size_t other = 0; other < second.size(); ++other) {
            if (step == second[other]) {
                row[other + 1] = above[other] + 1;
                longest = std::max(longest, row[other + 1]);
            }
        }
        above = std::move(row);
    }
    return longest;
}

TEST(TunesTest, AVoiceReadsTheSameInAnotherKey) {
    const fs::path folder = testing::TempDir();
    std::ofstream(folder / "c.abc") << "X:1\nK:C\nV:Tune\nC2 E G c | \"G\"[GB]4 z2 B,/ |]\n";
    std::ofstream(folder / "d.abc") << "X:1\nK:D\nV:Tune\nD2 ^F A d | \"A\"[Ac]4 z2 C/ |]\nV:Drums\n"
                                       "%%MIDI channel 10\nC2 C2 |]\n";
    const std::map<std::string, Voice> c = PitchedVoices(folder / "c.abc");
    const std::map<std::string, Voice> d = PitchedVoices(folder / "d.abc");
    ASSERT_EQ(c.size(), 1);
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(c.at("Tune"), d.at("Tune"));
    EXPECT_EQ(LongestSharedRun(c.at("Tune"), d.at("Tune")), 6);
    EXPECT_EQ(c.at("Tune")[5], (Step{.letters = -5, .length = "/"}));
}

/// A track made by moving another to a new key, or by handing its tune to a new instrument, shares whole
/// voices with it. Two tunes of their own share no more than a figure: a scale, an arpeggio or a repeated
/// note.
TEST(TunesTest, NoTrackIsAnotherMovedToANewKey) {
    constexpr std::size_t longestFigure = 64;
    std::map<std::string, std::map<std::string, Voice>> tracks;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(fs::path(WICKERLORE_SOURCE_DIR).parent_path() / "content/music")) {
        if (entry.path().extension() == ".abc") {
            tracks[entry.path().stem()] = PitchedVoices(entry.path());
        }
    }
    ASSERT_EQ(tracks.size(), 19);
    for (auto first = tracks.begin(); first != tracks.end(); ++first) {
        EXPECT_GE(first->second.size(), 2) << first->first;
        for (auto second = std::next(first); second != tracks.end(); ++second) {
            for (const auto& [name, voice] : first->second) {
                for (const auto& [otherName, other] : second->second) {
                    EXPECT_LT(LongestSharedRun(voice, other), longestFigure)
                        << first->first << " " << name << " and " << second->first << " " << otherName;
                }
            }
        }
    }
}

} // namespace
} // namespace wickerlore
