/*
 * Makes a performance from source text: a tune goes through abc2midi and fluidsynth, a recipe
 * through one sox run for each layer. Directives are lines of that same text; Read interprets
 * them, and both players keep them out of the music. The seconds returned with a tune are its
 * written length from the MIDI file, not that of the audio, which can ring on past it.
 */
#include "baker/sound/Synthesis.h"

#include "baker/sound/Midi.h"
#include "baker/support/Problems.h"
#include "baker/support/Process.h"
#include "baker/support/Words.h"

namespace baker {

namespace {

constexpr std::string_view directiveMark = "%%bake";

/// abc2midi succeeds whatever it finds, so its complaints are read instead.
void CheckComplaints(std::string_view log) {
    for (const std::string& line : Split(log, "\n")) {
        if (line.starts_with("Error") || line.find("time units") != std::string::npos) {
            Fail("{}", line);
        }
    }
}

} // namespace

Directives Directives::Read(std::string_view source) {
    Directives directives;
    for (const std::string& line : Split(source, "\n")) {
        if (!line.starts_with(directiveMark)) {
            continue;
        }
        std::vector<std::string> words = Split(line);
        // Makes the second and third words exist even for a bare mark or a directive without a
        // value; they are then empty. Further words are dropped.
        words.resize(3);
        if (words[1] == "loop") {
            directives.loop = true;
        } else if (words[1] == "length") {
            directives.seconds = ToNumber(words[2]);
        } else if (words[1] == "gain") {
            directives.gain = ToNumber(words[2]);
        } else if (words[1] == "reverb") {
            directives.reverb = ToNumber(words[2]);
        } else {
            Fail("\"{}\" is not a directive", line);
        }
    }
    return directives;
}

Performance PlayTune(const std::string& abc, const fs::path& soundFont, double reverb) {
    const TemporaryFolder scratch;
    const fs::path midi = scratch / "tune.mid";
    const fs::path frames = scratch / "tune.raw";
    // What is left of a directive begins with a single percent sign, which ABC treats as a
    // comment.
    WriteFile(scratch / "tune.abc", ReplaceAll(abc, directiveMark, "% "));
    CheckComplaints(RunProgram({"abc2midi", scratch / "tune.abc", "-o", midi}));
    // With no exit status to go by, the absence of the output file is what shows that nothing was
    // converted.
    if (!fs::exists(midi)) {
        Fail("holds no tune");
    }
    RunProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o",
                "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=" + ToText(reverb), "-r",
                std::to_string(sampleRate), "-T", "raw", "-O", "float", "-F", frames, soundFont, midi});
    return {.audio = ReadFrames(frames), .seconds = MidiDuration(ReadFile(midi))};
}

Performance PlayRecipe(std::string_view recipe) {
    Audio mix;
    for (const std::string& line : Split(recipe, "\n")) {
        if (line.starts_with('#') || line.starts_with(directiveMark)) {
            continue;
        }
        const std::vector<std::string> words = Split(line, " \t");
        // Without a length of its own, a layer would go on until the disk is full.
        if (words.size() < 4 || words[2] != "synth" || TryNumber(words[3]).value_or(0) <= 0) {
            Fail("\"{}\" is not of the form START GAIN synth SECONDS ...", line);
        }
        // The words from synth on are passed to SoX as they stand. For 0.5 -6 synth 2 sine 440,
        // two seconds of tone are added from frame 22050 on at about half amplitude, and the mix
        // becomes at least 2.5 seconds long.
        MixIn(mix, RunSox("-n", {words.begin() + 2, words.end()}), FramesIn(ToNumber(words[0])),
              GainOf(ToNumber(words[1])));
    }
    // A recipe lasts until its latest layer ends, so as a loop without a length directive it has
    // no tail to fold.
    const double seconds = static_cast<double>(mix.size()) / sampleRate;
    return {.audio = std::move(mix), .seconds = seconds};
}

} // namespace baker
