/*
 * Turns ABC notation into sound with two outside programs. abc2midi makes a MIDI file, which is
 * parsed here just far enough to learn how long the music is written to last and which channels
 * play before choosing an instrument. A copy with a later end then goes to fluidsynth, so that the
 * last notes can die away. The sound therefore runs on past the length returned with it.
 */
#include "tools/packer/sound/Tune.h"

#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "tools/packer/sound/Workbench.h"

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <set>

namespace packer {
namespace {

constexpr double RING_OUT_SECONDS = 4;
constexpr std::string_view SYNTHESISER = "fluidsynth -niq -g 0.3 -T raw -O float -o synth.dynamic-sample-loading=1 "
                                         "-o synth.default-soundfont= -o synth.lock-memory=0 -o player.reset-synth=0";

/// The timing and channels of a standard MIDI file as abc2midi writes it: every event has its status byte.
class MidiFile {
public:
    explicit MidiFile(std::string bytes) : mBytes(std::move(bytes)) {
        mPosition = TRACK_COUNT_AT;
        const long tracks = readFixed(2);
        mTicksPerBeat = readFixed(2);
        for (long track = 0; track < tracks; ++track)
            readTrack();
    }

    double seconds() const {
        // abc2midi ends its tracks a few ticks late; no bar ends between two sixteenths.
        const long grid = mTicksPerBeat / 4;
        // Rounds to the nearest sixteenth: with 480 ticks per beat, 1925 becomes 1920.
        long end = (mLastTick + grid / 2) / grid * grid;
        double total = 0;
        // Goes back from the end through the tempo changes; one beyond the end adds nothing. With
        // 480 ticks per beat, 0.5 seconds per beat from tick 0, 0.25 from 960 and the end at 1920,
        // it adds 0.5 and 1 to get 1.5.
        for (auto change = mSecondsPerBeat.rbegin(); change != mSecondsPerBeat.rend(); ++change) {
            const long start = std::min(change->first, end);
            total += double(end - start) / double(mTicksPerBeat) * change->second;
            end = start;
        }
        return total;
    }

    /// The channels that play a note before their track has chosen an instrument.
    const std::set<long>& channelsWithoutProgram() const { return mChannelsWithoutProgram; }

    /// The file with one more, empty track that ends later, since the synthesiser stops with the last track.
    std::string withRingOut() const {
        // The last tempo still holds here: at 0.5 seconds per beat, 4 seconds are 8 beats. The new
        // track's time counts from the start of the tune, so it includes mLastTick.
        const long end = mLastTick + std::lround(RING_OUT_SECONDS / mSecondsPerBeat.rbegin()->second) * mTicksPerBeat;
        std::string bytes = mBytes;
        // Format 1 plays its tracks side by side, which the added track needs.
        bytes[TRACK_COUNT_AT - 1] = 1;
        ++bytes[TRACK_COUNT_AT + 1];
        // The 7 is the track's length: four bytes of time and three for its end event. The time is
        // written as four groups of 7 bits, the first three marked as continued.
        return bytes + std::string{'M', 'T', 'r', 'k', 0, 0, 0, 7} +
               std::string{char(0x80 | end >> 21), char(0x80 | end >> 14), char(0x80 | end >> 7), char(end & 0x7f)} +
               std::string{char(META), END_OF_TRACK, 0};
    }

private:
    static constexpr std::size_t TRACK_COUNT_AT = 10;
    static constexpr int NOTE_ON = 0x90, PROGRAM = 0xc0, PRESSURE = 0xd0, META = 0xff, SYSTEM = 0xf0, TEMPO = 0x51,
                         END_OF_TRACK = 0x2f;

    // Most significant byte first. The unsigned cast keeps bytes from 0x80 up from turning
    // negative, and at() throws if the file ends early.
    long readFixed(long length) {
        long value = 0;
        while (length-- > 0)
            value = value << 8 | std::uint8_t(mBytes.at(mPosition++));
        return value;
    }

    // Seven bits per byte, with the top bit set on all but the last: 0x83 0x60 is 3 * 128 + 96 =
    // 480.
    long readVariable() {
        for (long value = 0;;) {
            const long byte = readFixed(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80)
                return value;
        }
    }

    void readTrack() {
        mPosition += 4;
        const long length = readFixed(4);
        long tick = 0;
        std::set<long> programmed;
        for (const std::size_t end = mPosition + length; mPosition < end;) {
            tick += readVariable();
            const long status = readFixed(1);
            // The && also moves the position: only a meta event has a type byte, which must be
            // read before the size.
            const bool isTempo = status == META && readFixed(1) == TEMPO;
            const long kind = status & 0xf0, channel = status & 0x0f;
            if (kind == PROGRAM)
                programmed.insert(channel);
            if (kind == NOTE_ON && !programmed.contains(channel))
                mChannelsWithoutProgram.insert(channel);
            const bool takesOneByte = kind == PROGRAM || kind == PRESSURE;
            const long size = status >= SYSTEM ? readVariable() : takesOneByte ? 1 : 2;
            if (isTempo)
                mSecondsPerBeat[tick] = double(readFixed(size)) / 1e6;
            else
                mPosition += size;
        }
        mLastTick = std::max(mLastTick, tick);
    }

    std::string mBytes;
    std::size_t mPosition = 0;
    long mTicksPerBeat = 0;
    long mLastTick = 0;
    std::set<long> mChannelsWithoutProgram;
    // Tempo by tick, shared by all tracks. The entry at 0, MIDI's default of 120 beats a minute,
    // holds until the file sets another and keeps the map from being empty.
    std::map<long, double> mSecondsPerBeat{{0, 0.5}};
};

/// abc2midi reports success whatever it thought of the tune.
void checkReport(const std::string& report, Place place, bool isScore) {
    constexpr std::string_view POSITION = " in line-char ";
    for (const std::string& line : splitWords(report, "\n")) {
        const bool wrongBar = engine::contains(line, "time units") || engine::contains(line, " units instead of ");
        if (!line.starts_with("Error") && !(isScore && wrongBar))
            continue;
        if (const std::size_t at = line.find(POSITION); isScore && at != line.npos)
            place.line = engine::textToInt(splitWords(line.substr(at + POSITION.size()), "-").at(0));
        place.fail(line.substr(line.find(": ") + 2));
    }
}

Tune play(const std::string& abc, const Place& place, bool isScore) {
    const Workbench bench;
    checkReport(bench.run({"abc2midi", bench.write("tune.abc", abc), "-o", bench.path("tune.mid")}, place), place,
                isScore);
    if (!std::filesystem::exists(bench.path("tune.mid")))
        place.fail("there is no tune: it needs an X: and a K: line");
    const MidiFile midi(bench.read("tune.mid"));
    // Loaded in the usual way, the sound font would first unpack its piano, which takes longer than most tunes.
    std::string setUp = fmt::format("load {} 0\n", SOUND_FONT_FILE);
    for (const long channel : midi.channelsWithoutProgram())
        setUp += fmt::format("prog {} 0\n", channel);
    std::vector<std::string> command = splitWords(SYNTHESISER);
    command.insert(command.end(), {"-r", std::to_string(Waveform::RATE), "-f", bench.write("set-up", setUp), "-F",
                                   bench.path("tune.f32"), bench.write("long.mid", midi.withRingOut())});
    bench.run(command, place);
    return {Waveform::fromRaw(bench.read("tune.f32"), 2), midi.seconds()};
}

} // namespace

Tune Tune::playScore(const std::string& abc, const Place& file) {
    return play(abc, file, true);
}

// A plain note is an eighth, half a beat: at tempo 120 it lasts 0.25 seconds. The tempo is rounded
// to a whole number.
Tune Tune::playPhrase(const std::string& instrument, double tempo, const std::string& notes, const Place& place) {
    const std::string voice =
        instrument == "drums" ? "channel 10" : fmt::format("program {}", parseNumber(instrument, place));
    return play(fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI chordattack 0\n{}\n",
                            std::lround(tempo), voice, notes),
                place, false);
}

} // namespace packer
