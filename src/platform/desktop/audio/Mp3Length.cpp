/*
 * Adds up the samples of consecutive Layer III frames without decoding them. `Mp3LengthMs` steps
 * over a leading ID3 tag, then lets `ReadFrame` work out each frame's size, which tells where the
 * next header lies. The walk ends at the first bytes that are not a whole frame, so a trailing tag
 * or a frame cut short adds nothing.
 */
#include "platform/desktop/audio/Mp3Length.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform::desktop {
namespace {

constexpr std::size_t headerBytes = 4;

struct Frame {
    std::size_t bytes = 0;
    /// The header and the side information, which come before the sound or an encoder's tag.
    std::size_t preambleBytes = 0;
    int samples = 0;
    int sampleRate = 0;
};

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) {
        value = value << 8U | byte;
    }
    return value;
}

// Clamped, because `substr` throws when it starts beyond the end.
std::string_view After(std::string_view bytes, std::size_t count) {
    return bytes.substr(std::min(count, bytes.size()));
}

std::string_view WithoutId3Tag(std::string_view bytes) {
    constexpr std::size_t tagHeaderBytes = 10;
    if (!bytes.starts_with("ID3") || bytes.size() < tagHeaderBytes) {
        return bytes;
    }
    // Seven bits to a byte, and the tag's own header is not counted: 0, 0, 2, 1 gives 2 * 128 + 1
    // = 257, so 267 bytes are skipped.
    std::size_t size = 0;
    for (const unsigned char sevenBits : bytes.substr(6, 4)) {
        size = size << 7U | sevenBits;
    }
    return After(bytes, tagHeaderBytes + size);
}

/// The whole Layer III frame that `bytes` begins with.
std::optional<Frame> ReadFrame(std::string_view bytes) {
    constexpr std::array mpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array mpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array mpeg1SampleRates{44100, 48000, 32000, 0};
    constexpr std::array rateDivisorsByVersion{4, 0, 2, 1};
    // Leaves out the two version bits, which lie between the sync and layer bits.
    constexpr std::uint32_t syncAndLayerMask = 0xFFE60000;
    constexpr std::uint32_t syncAndLayer3 = 0xFFE20000;

    // Fewer than four bytes leave the top bits zero and so fail the sync test, which is how the
    // walk ends at the end of the data.
    const std::uint32_t header = BigEndian(bytes.substr(0, headerBytes));
    const int rateDivisor = rateDivisorsByVersion[header >> 19U & 3U];
    const bool isMpeg1 = rateDivisor == 1;
    const int kbps = (isMpeg1 ? mpeg1Kbps : mpeg2Kbps)[header >> 12U & 15U];
    const int fullRate = mpeg1SampleRates[header >> 10U & 3U];
    // The zeros in the tables mark values without a usable meaning here. Turning them away first
    // also keeps the divisions below from dividing by zero.
    if ((header & syncAndLayerMask) != syncAndLayer3 || rateDivisor == 0 || kbps == 0 || fullRate == 0) {
        return std::nullopt;
    }

    const bool isMono = (header >> 6U & 3U) == 3;
    const std::size_t sideBytes = isMpeg1 ? (isMono ? 17 : 32) : (isMono ? 9 : 17);
    const std::size_t paddingBytes = header >> 9U & 1U;
    Frame frame{.preambleBytes = headerBytes + sideBytes,
                .samples = isMpeg1 ? 1152 : 576,
                .sampleRate = fullRate / rateDivisor};
    // For 1152 samples at 128 kbps and 44100 Hz: 144 * 128000 / 44100 gives 417, or 418 with
    // padding.
    frame.bytes = frame.samples / 8 * kbps * 1000 / frame.sampleRate + paddingBytes;
    return frame.bytes <= bytes.size() ? std::optional(frame) : std::nullopt;
}

/// An encoder's first frame is a silent tag, which also tells the delay and padding that were added.
int SamplesNotPlayed(std::string_view bytes, const Frame& first) {
    constexpr std::size_t delayAndPaddingOffset = 141;
    const std::string_view tag = After(bytes.substr(0, first.bytes), first.preambleBytes);
    if (!tag.starts_with("Xing") && !tag.starts_with("Info")) {
        return 0;
    }
    // Two 12-bit numbers: 0x2404A8 is a delay of 576 and a padding of 1192. A tag that ends before
    // them reads as 0.
    const std::uint32_t delayAndPadding = BigEndian(After(tag, delayAndPaddingOffset).substr(0, 3));
    return first.samples + static_cast<int>((delayAndPadding >> 12U) + (delayAndPadding & 0xFFFU));
}

} // namespace

std::optional<double> Mp3LengthMs(std::string_view bytes) {
    bytes = WithoutId3Tag(bytes);
    const std::optional<Frame> first = ReadFrame(bytes);
    if (!first) {
        return std::nullopt;
    }
    // Starts below zero because the loop counts the first frame again, tag or not.
    double samples = -SamplesNotPlayed(bytes, *first);
    while (const std::optional<Frame> frame = ReadFrame(bytes)) {
        samples += frame->samples;
        bytes.remove_prefix(frame->bytes);
    }
    return samples > 0 ? std::optional(samples * 1000 / first->sampleRate) : std::nullopt;
}

} // namespace platform::desktop
