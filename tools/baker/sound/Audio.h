#pragma once

#include "baker/support/Files.h"

#include <array>

namespace baker {

constexpr int sampleRate = 44100;

/// Left and right; full scale is 1.
using Frame = std::array<float, 2>;
using Audio = std::vector<Frame>;

[[nodiscard]] std::size_t FramesIn(double seconds);
[[nodiscard]] double GainOf(double decibels);

/// Reads bare frames, as SoX and FluidSynth are told to write them.
[[nodiscard]] Audio ReadFrames(const fs::path& file);

/// What SoX makes of `input` (a file, or "-n" for none) with a chain of effects.
[[nodiscard]] Audio RunSox(const std::string& input, const std::vector<std::string>& effects);

/// Adds `layer` to `mix` from the frame `start` on, lengthening `mix` as needed.
void MixIn(Audio& mix, const Audio& layer, std::size_t start, double gain);

/// Cuts `audio` to `length` frames and adds what rang on past them to its start, so that it repeats
/// seamlessly.
void FoldIntoLoop(Audio& audio, std::size_t length);

/// Drops the inaudible end.
void TrimSilence(Audio& audio);

/// Fades the last few milliseconds, so that the end does not click.
void SoftenEnd(Audio& audio);

[[nodiscard]] std::string EncodeMp3(const Audio& audio);
/// Also encodes a little of what is heard before the start and after the end, for players to skip. An MP3
/// that begins and ends against silence is smeared there, and ticks each time it comes round.
[[nodiscard]] std::string EncodeMp3Loop(const Audio& loop);
[[nodiscard]] Audio DecodeMp3(const fs::path& file);

} // namespace baker
