/*
 * Handles sound as vectors of stereo float frames and leaves synthesis and MP3 coding to sox and
 * lame, exchanging files with them in temporary folders. MixIn, FoldIntoLoop, TrimSilence and
 * SoftenEnd change audio in place. EncodeMp3Loop surrounds a loop with its own ends, encodes it,
 * and then patches the encoder's tag so that players skip the surroundings. DecodeMp3 ends in
 * RunSox, so its frames have the same rate and layout as the rest.
 */
#include "baker/sound/Audio.h"

#include "baker/support/Process.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace baker {

namespace {

constexpr double silenceDecibels = -56;
constexpr double endFadeSeconds = 0.015;
constexpr float fullScale16 = 32767;
/// One MP3 frame.
constexpr std::size_t loopMarginFrames = 1152;

// Takes the lowest bit first and starts from zero. The multiplication applies the polynomial only
// when the bit shifted out is 1.
unsigned Crc16(std::string_view bytes) {
    constexpr unsigned polynomial = 0xA001;
    unsigned crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1U ^ (crc & 1U) * polynomial;
        }
    }
    return crc;
}

/// LAME's tag tells players how many frames to skip at either end, as two 12-bit numbers, and closes with a
/// checksum of all that comes before it.
void SkipAtBothEnds(std::string& mp3, std::size_t frames) {
    constexpr std::size_t skipsOffset = 21;
    constexpr std::size_t skipsSize = 3;
    constexpr std::size_t checksumOffset = 34;
    constexpr std::size_t checksumSize = 2;
    const std::size_t tag = mp3.find("LAME");
    const auto write = [&](std::size_t offset, std::size_t size, std::size_t value) {
        // Big-endian, filled from the last byte back: 0x1234 in two bytes puts 0x34 at offset 1,
        // then 0x12 at offset 0.
        for (; size > 0; value >>= 8U) {
            mp3.at(tag + offset + --size) = static_cast<char>(value);
        }
    };

    std::size_t skips = 0;
    for (const unsigned char byte : mp3.substr(tag).substr(skipsOffset, skipsSize)) {
        skips = skips << 8U | byte;
    }
    // The start's skip is in the upper 12 bits and the end's in the lower 12. Adding to both keeps
    // what the encoder already asked for: 576 and 1000 become 1728 and 2152 with a margin of 1152.
    // The lower sum must stay under 4096, or it would carry into the upper one.
    write(skipsOffset, skipsSize, skips + (frames << 12U) + frames);
    // Has to follow the write above, since the skips are among the bytes that it covers.
    write(checksumOffset, checksumSize, Crc16(mp3.substr(0, tag + checksumOffset)));
}

} // namespace

std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate));
}

// For amplitude, not power: 20 decibels give 10, and -20 give 0.1.
double GainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

Audio ReadFrames(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    // The division drops an incomplete frame at the end: 20 bytes hold two frames of 8.
    Audio audio(bytes.size() / sizeof(Frame));
    std::copy_n(bytes.data(), audio.size() * sizeof(Frame), reinterpret_cast<char*>(audio.data()));
    return audio;
}

Audio RunSox(const std::string& input, const std::vector<std::string>& effects) {
    const TemporaryFolder scratch;
    // The extension makes SoX write bare 32-bit floats without a header, which is what ReadFrames
    // takes.
    const fs::path output = scratch / "sound.f32";
    // "-R" seeds the noise, so that every bake gives the same bytes.
    std::vector<std::string> command{"sox", "-R", input, "-r", std::to_string(sampleRate), "-c", "2", output};
    command.insert(command.end(), effects.begin(), effects.end());
    RunProgram(command);
    return ReadFrames(output);
}

void MixIn(Audio& mix, const Audio& layer, std::size_t start, double gain) {
    // Added frames are zero, so a layer that starts past the end leaves silence before it.
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t index = 0; index < layer.size(); ++index) {
        for (std::size_t channel = 0; channel < 2; ++channel) {
            mix[start + index][channel] += static_cast<float>(layer[index][channel] * gain);
        }
    }
}

void FoldIntoLoop(Audio& audio, std::size_t length) {
    // A long tail takes several passes: of 250 frames folded into 100, the tail of 150 lengthens
    // the audio to 150 again, and the next pass folds the last 50. A length of zero would never
    // finish; Master rules it out before calling.
    while (audio.size() > length) {
        const Audio tail(audio.begin() + static_cast<std::ptrdiff_t>(length), audio.end());
        audio.resize(length);
        MixIn(audio, tail, 0, 1);
    }
    // Only lengthens, with silence, audio that was shorter than the loop.
    audio.resize(length);
}

void TrimSilence(Audio& audio) {
    const double threshold = GainOf(silenceDecibels);
    while (!audio.empty() && std::max(std::abs(audio.back()[0]), std::abs(audio.back()[1])) < threshold) {
        audio.pop_back();
    }
}

void SoftenEnd(Audio& audio) {
    // At most a quarter of the sound is faded, so 400 frames fade over their last 100. The very
    // last frame becomes zero. With fewer than four frames the length is zero and nothing is
    // divided by it.
    const std::size_t length = std::min(audio.size() / 4, FramesIn(endFadeSeconds));
    for (std::size_t fromEnd = 0; fromEnd < length; ++fromEnd) {
        for (float& sample : audio[audio.size() - 1 - fromEnd]) {
            sample *= static_cast<float>(fromEnd) / static_cast<float>(length);
        }
    }
}

std::string EncodeMp3(const Audio& audio) {
    std::string samples;
    for (const Frame& frame : audio) {
        for (const float sample : frame) {
            // Without the clamp, a sample past full scale would wrap round to the opposite sign
            // when cut to two bytes. The low byte goes first, as the encoder is told below.
            const long value = std::lround(std::clamp(sample, -1.0F, 1.0F) * fullScale16);
            samples += {static_cast<char>(value), static_cast<char>(value >> 8)};
        }
    }
    const TemporaryFolder scratch;
    WriteFile(scratch / "sound.raw", samples);
    RunProgram({"lame", "--quiet", "--noreplaygain", "-r", "-s", "44.1", "--resample", "44.1",
                "--little-endian", "-V", "4", scratch / "sound.raw", scratch / "sound.mp3"});
    return ReadFile(scratch / "sound.mp3");
}

std::string EncodeMp3Loop(const Audio& loop) {
    // The loop's end goes in front and its start goes behind, just as they are heard when it
    // repeats. A loop shorter than the margin lends all of itself.
    const auto margin = static_cast<std::ptrdiff_t>(std::min(loop.size(), loopMarginFrames));
    Audio surrounded(loop.end() - margin, loop.end());
    surrounded.insert(surrounded.end(), loop.begin(), loop.end());
    surrounded.insert(surrounded.end(), loop.begin(), loop.begin() + margin);
    std::string mp3 = EncodeMp3(surrounded);
    SkipAtBothEnds(mp3, static_cast<std::size_t>(margin));
    return mp3;
}

Audio DecodeMp3(const fs::path& file) {
    // LAME, unlike SoX, leaves out the encoder's delay and padding, as the game's player does.
    const TemporaryFolder scratch;
    RunProgram({"lame", "--quiet", "--decode", file, scratch / "sound.wav"});
    return RunSox(scratch / "sound.wav", {});
}

} // namespace baker
