/*
 * Finds how long a MIDI file plays by stepping over its events without interpreting the notes.
 * Reader consumes a view of the bytes, which must outlive it, and fails when too few are left.
 * ReadTrack gathers the tempo changes of all tracks in one shared map, so MidiDuration can add up
 * the time only after the last track has been read.
 */
#include "baker/sound/Midi.h"

#include "baker/support/Problems.h"

#include <map>

namespace baker {

namespace {

constexpr long metaEvent = 0xFF;
constexpr long tempoMeta = 0x51;
constexpr long systemExclusive = 0xF0;
constexpr long highBit = 0x80;
constexpr long defaultTempo = 500'000;

class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    [[nodiscard]] bool AtEnd() const { return _rest.empty(); }

    std::string_view Bytes(long count) {
        // Near the end substr returns fewer bytes instead of failing, so the size has to be
        // compared.
        const std::string_view taken = _rest.substr(0, static_cast<std::size_t>(count));
        if (std::ssize(taken) < count) {
            Fail("the MIDI file is cut short");
        }
        _rest.remove_prefix(taken.size());
        return taken;
    }

    long Fixed(long size) {
        long value = 0;
        for (const char byte : Bytes(size)) {
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return value;
    }

    long Variable() {
        long value = 0;
        // Each byte gives seven bits, and a set high bit means that another follows: 0x83 0x60 is
        // 3 * 128 + 96 = 480.
        for (long byte = highBit; byte >= highBit;) {
            byte = Fixed(1);
            value = value << 7 | (byte & ~highBit);
        }
        return value;
    }

    // Steps over the chunk's type and takes its whole content, so this reader stands at the next
    // chunk however much of the returned one is read.
    Reader Chunk() {
        Bytes(4);
        return Reader(Bytes(Fixed(4)));
    }

private:
    std::string_view _rest;
};

/// Adds the track's tempo changes (tick to microseconds a beat) to `tempos`, and returns its last tick.
long ReadTrack(Reader track, std::map<long, long>& tempos) {
    long tick = 0;
    // Outlives the event that set it, since under running status later events leave out their
    // status byte and keep its data size.
    long dataSize = 2;
    while (!track.AtEnd()) {
        tick += track.Variable();
        const long status = track.Fixed(1);
        // The second test also consumes the type byte of a meta event that is not a tempo. The
        // next branch then finds a length and data, just as for a system exclusive event.
        if (status == metaEvent && track.Fixed(1) == tempoMeta) {
            tempos[tick] = track.Fixed(track.Variable());
        } else if (status >= systemExclusive) {
            track.Bytes(track.Variable());
        } else if (status >= highBit) {
            const bool programOrPressure = status >= 0xC0 && status < 0xE0;
            dataSize = programOrPressure ? 1 : 2;
            track.Bytes(dataSize);
        } else {
            // Running status: that byte was already data.
            track.Bytes(dataSize - 1);
        }
    }
    return tick;
}

} // namespace

double MidiDuration(std::string_view file) {
    Reader reader(file);
    Reader header = reader.Chunk();
    header.Bytes(4);
    const long ticksPerBeat = header.Fixed(2);

    // The entry at tick 0 covers the stretch before the first change; a change at tick 0 replaces
    // it.
    std::map<long, long> tempos{{0, defaultTempo}};
    long end = 0;
    while (!reader.AtEnd()) {
        end = std::max(end, ReadTrack(reader.Chunk(), tempos));
    }
    // abc2midi closes each track a few ticks late.
    const long halfBeat = ticksPerBeat / 2;
    // Rounds to the nearest half beat: at 480 ticks a beat, 1925 becomes (1925 + 120) / 240 * 240
    // = 1920.
    end = (end + halfBeat / 2) / halfBeat * halfBeat;

    double seconds = 0;
    // Last change first. The reversing view that the check proposes does not build with this library.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto change = tempos.rbegin(); change != tempos.rend(); ++change) {
        // The end moves back to each change, so these are the ticks that its tempo governs, or
        // none if it lies past the end. At 480 ticks a beat, with an end at 1920 and a change to
        // 250,000 at 960, that is 0.5 seconds and then 1 second at the default.
        const long ticks = std::max(0L, end - change->first);
        seconds += static_cast<double>(ticks * change->second) / static_cast<double>(ticksPerBeat) / 1e6;
        end -= ticks;
    }
    return seconds;
}

} // namespace baker
