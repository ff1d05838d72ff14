/*
 * Lists the sound sources and plans a job for each that synthesises, masters and encodes it.
 * PlanSounds reads the texts and finds clashing names straight away, while the synthesis waits
 * until a job's make is called. Master settles the length first, then the loudness, then the end,
 * because folding or cutting changes the loudness that is measured.
 */
#include "baker/sound/SoundJobs.h"

#include "baker/sound/Loudness.h"
#include "baker/sound/Synthesis.h"

#include <map>

namespace baker {

namespace {

// The last two kinds share a baked folder, so a cue and an effect of the same name would land on
// one path; PlanSounds refuses the second.
constexpr std::array kinds{SoundKind{"music", "music", IntegratedLoudness, -19},
                           SoundKind{"sounds/cues", "sounds", IntegratedLoudness, -17},
                           SoundKind{"sounds/effects", "sounds", LoudestMoment, -20}};
constexpr double ceilingDecibels = -2;
constexpr double silentLufs = -90;

Audio Master(Performance performance, const Directives& directives, const SoundKind& kind) {
    Audio& audio = performance.audio;
    const std::size_t length = FramesIn(directives.seconds.value_or(performance.seconds));
    // Both cases must stop here: FoldIntoLoop would not finish with a length of zero, and Amplify
    // would raise near silence by some 70 decibels or more.
    if (length == 0 || kind.measure(audio) < silentLufs) {
        Fail("is silent");
    }
    if (directives.loop) {
        FoldIntoLoop(audio, length);
    } else if (directives.seconds) {
        // Also pads with silence when the performance is shorter than the length asked for.
        audio.resize(length);
    }
    // Measured afresh, after the length has changed. At -25 LUFS, with a target of -19 and a
    // directive of 1, the gain is 7 decibels.
    Amplify(audio, kind.lufs + directives.gain - kind.measure(audio), ceilingDecibels);
    // A loop's ends must stay as they are, since trimming or fading them would open a gap at the
    // join. A length that was asked for is kept even if its end is silent.
    if (!directives.loop) {
        if (!directives.seconds) {
            TrimSilence(audio);
        }
        SoftenEnd(audio);
    }
    // Since audio is a reference, the frames would be copied without the move.
    return std::move(audio);
}

Output MakeSound(const SoundSource& sound, const std::string& text, const fs::path& soundFont) {
    const Directives directives = Directives::Read(text);
    const bool isTune = sound.file.extension() == ".abc";
    Performance performance = isTune ? PlayTune(text, soundFont, directives.reverb) : PlayRecipe(text);
    const Audio audio = Master(std::move(performance), directives, sound.kind);
    return {sound.bakedPath, directives.loop ? EncodeMp3Loop(audio) : EncodeMp3(audio)};
}

} // namespace

std::vector<SoundSource> ListSounds(const Options& options) {
    std::vector<SoundSource> sounds;
    for (const SoundKind& kind : kinds) {
        const fs::path folder = options.content / kind.sourceFolder;
        for (const fs::path& file : ListFiles(folder)) {
            if (options.Wants(file.string())) {
                // Subfolders are kept: a/b.abc below the source folder becomes a/b.mp3 below the
                // baked one.
                const fs::path name = file.lexically_relative(folder).replace_extension(".mp3");
                sounds.push_back({file, (kind.bakedFolder / name).string(), kind});
            }
        }
    }
    return sounds;
}

std::vector<Job> PlanSounds(const Options& options, Problems& problems) {
    const fs::path& soundFont = options.supplies.soundFont;
    std::map<std::string, std::string> sourceOf;
    std::vector<Job> jobs;
    for (const SoundSource& sound : ListSounds(options)) {
        const std::string source = sound.file.string();
        problems.Attempt(source, [&] {
            if (const auto [earlier, added] = sourceOf.emplace(sound.bakedPath, source); !added) {
                Fail("has the same name as {}", earlier->second);
            }
            const std::string text = ReadFile(sound.file);
            // The sound font enters the fingerprint by its size, without being read. The closure
            // copies what it uses, because it runs after this loop's variables are gone.
            jobs.push_back({.source = source,
                            .fingerprint = Digest(text + std::to_string(fs::file_size(soundFont))),
                            .make = [=] { return std::vector{MakeSound(sound, text, soundFont)}; }});
        });
    }
    return jobs;
}

} // namespace baker
