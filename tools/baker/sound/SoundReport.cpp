/*
 * Decodes the baked sounds that the options ask for and sets out their measurements as a text
 * table. Each parallel task writes only the row of its own index, so no lock is needed and the
 * rows keep the order of ListSounds. If a sound cannot be decoded or measured, its row shows the
 * message and the others still appear.
 */
#include "baker/sound/SoundReport.h"

#include "baker/sound/Loudness.h"
#include "baker/sound/SoundJobs.h"
#include "baker/support/Parallel.h"

#include <numeric>

namespace baker {

namespace {

constexpr double endSeconds = 0.02;

std::string Describe(const SoundSource& sound, const fs::path& tree) try {
    const Audio audio = DecodeMp3(tree / sound.bakedPath);
    // 0.02 seconds are 882 frames. A shorter sound is measured whole for both ends, which keeps
    // the iterators within it.
    const auto end = static_cast<std::ptrdiff_t>(std::min(audio.size(), FramesIn(endSeconds)));
    return fmt::format("{:<52}{:>9.3f}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}\n", sound.bakedPath,
                       static_cast<double>(audio.size()) / sampleRate, sound.kind.measure(audio), Peak(audio),
                       Peak({audio.begin(), audio.begin() + end}), Peak({audio.end() - end, audio.end()}));
} catch (const std::exception& failure) {
    return fmt::format("{:<52}{}\n", sound.bakedPath, failure.what());
}

} // namespace

std::string ReportSounds(const Options& options) {
    const std::vector<SoundSource> sounds = ListSounds(options);
    std::vector<std::string> rows(sounds.size());
    ParallelFor(sounds.size(),
                [&](std::size_t index) { rows[index] = Describe(sounds[index], options.out); });
    const std::string heading =
        fmt::format("{:<52}{:>9}{:>8}{:>8}{:>8}{:>8}\n", "sound", "seconds", "LUFS", "peak", "start", "end");
    return std::accumulate(rows.begin(), rows.end(), heading);
}

} // namespace baker
