/*
 * Measures loudness and brings audio to a wanted level. BlockPowers filters both channels and
 * gives the power of overlapping blocks; IntegratedLoudness averages those that pass its gates,
 * and LoudestMoment takes the highest. Amplify works out a gain for each frame, capped by the
 * ceiling, smooths the gains in both directions and only then touches the samples.
 */
#include "baker/sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace baker {

namespace {

constexpr double silence = 1e-12;
constexpr double gateSeconds = 0.4;
constexpr double momentSeconds = 0.2;
constexpr double attackSeconds = 0.005;
constexpr double releaseSeconds = 0.08;

struct Biquad {
    std::array<double, 3> b;
    std::array<double, 2> a;
    std::array<double, 2> state{};

    // The output comes first because both new state values depend on it. The old second state
    // value is read before the assignment replaces it.
    double operator()(double input) {
        const double output = b[0] * input + state[0];
        state = {b[1] * input - a[0] * output + state[1], b[2] * input - a[1] * output};
        return output;
    }
};

// The two stages of the K weighting, at 44.1 kHz.
constexpr Biquad headShelf{{1.530841230, -2.650979995, 1.169079080}, {-1.663655113, 0.712595428}};
constexpr Biquad rumbleCut{{1, -2, 1}, {-1.989169674, 0.989199036}};

/// The weighted power of each stretch of `seconds`; the stretches overlap by three quarters.
std::vector<double> BlockPowers(const Audio& audio, double seconds) {
    const std::size_t block = FramesIn(seconds);
    // After the summing below, entry n holds the energy of the first n frames, so a block's energy
    // is one subtraction. Audio shorter than a block is treated as if silence followed, so there
    // is always at least one power, which LoudestMoment needs for its maximum.
    std::vector<double> energy(std::max(audio.size(), block) + 1);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        // Fresh copies, so that one channel's filter state does not leak into the next.
        Biquad shelf = headShelf;
        Biquad cut = rumbleCut;
        for (std::size_t index = 0; index < audio.size(); ++index) {
            energy[index + 1] += std::pow(cut(shelf(audio[index][channel])), 2);
        }
    }
    std::partial_sum(energy.begin(), energy.end(), energy.begin());

    std::vector<double> powers;
    for (std::size_t start = 0; start + block < energy.size(); start += block / 4) {
        powers.push_back((energy[start + block] - energy[start]) / static_cast<double>(block));
    }
    return powers;
}

double MeanAbove(std::vector<double> powers, double gate) {
    std::erase_if(powers, [gate](double power) { return power <= gate; });
    return powers.empty()
               ? 0
               : std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
}

double Lufs(double power) {
    return -0.691 + 10 * std::log10(std::max(power, silence));
}

double Level(const Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

} // namespace

double IntegratedLoudness(const Audio& audio) {
    const std::vector<double> powers = BlockPowers(audio, gateSeconds);
    // The inner mean leaves out silence, and the outer one keeps blocks above a tenth of it, that
    // is, less than 10 dB below. For pure silence both are 0, and Lufs gives its floor of about
    // -120.7.
    return Lufs(MeanAbove(powers, MeanAbove(powers, silence) / 10));
}

double LoudestMoment(const Audio& audio) {
    return Lufs(std::ranges::max(BlockPowers(audio, momentSeconds)));
}

double Peak(const Audio& audio) {
    // Starting here and not at zero keeps the logarithm finite: empty or silent audio gives -240.
    double peak = silence;
    for (const Frame& frame : audio) {
        peak = std::max(peak, Level(frame));
    }
    return 20 * std::log10(peak);
}

void Amplify(Audio& audio, double decibels, double ceiling) {
    const double gain = GainOf(decibels);
    const double limit = GainOf(ceiling);
    std::vector<double> gains;
    for (const Frame& frame : audio) {
        // With a gain of 4 and a limit of 0.8, a frame at level 0.5 gets 0.8 / 0.5 = 1.6. The
        // floor avoids dividing by zero in silent frames.
        gains.push_back(std::min(gain, limit / std::max(Level(frame), silence)));
    }

    // Lets a gain exceed its predecessor by one step at most. It only ever lowers gains, so the
    // ceiling still holds after both passes. Climbing from zero to the full gain would take the
    // given seconds.
    const auto ease = [gain](auto first, auto last, double seconds) {
        const double step = gain / static_cast<double>(FramesIn(seconds));
        std::partial_sum(first, last, first,
                         [step](double before, double now) { return std::min(now, before + step); });
    };
    ease(gains.begin(), gains.end(), releaseSeconds);
    // Run backwards, the same rule makes the gain start to fall shortly before a peak, where the
    // forward pass slowed its recovery afterwards.
    ease(gains.rbegin(), gains.rend(), attackSeconds);

    for (std::size_t index = 0; index < audio.size(); ++index) {
        for (float& sample : audio[index]) {
            sample = static_cast<float>(sample * gains[index]);
        }
    }
}

} // namespace baker
