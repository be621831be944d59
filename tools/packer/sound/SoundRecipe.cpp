/*
 * Reads sound sources into recipes and renders each recipe when its function is called. A tune
 * becomes one recipe; an effects file gives one for each heading. Music is played as a score and
 * either folded into a loop or trimmed and faded at its end. An effect is mixed from layers that
 * sox or the synthesiser makes, then processed as a whole, trimmed and faded. Both finish by
 * setting the loudness under a common peak ceiling.
 */
#include "tools/packer/sound/SoundRecipe.h"

#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "tools/packer/sound/Tune.h"

#include <fmt/format.h>

namespace packer {
namespace {

constexpr double MUSIC_LEVEL = -20;
constexpr double EFFECT_LEVEL = -17;
/// About the time over which the ear sums a short sound.
constexpr double EFFECT_STRETCH_SECONDS = 0.1;
/// MP3 coding overshoots a little.
constexpr double PEAK_CEILING = -1.5;
constexpr double SILENCE = -90;
constexpr double CLICK_GUARD_SECONDS = 0.004;
constexpr double FADED_SHARE_OF_LENGTH = 0.3;
/// Room for an `after` reverb or echo to die away in.
constexpr std::string_view TAIL_ROOM = "pad 0 3 ";

void requireSound(const Waveform& sound, const Place& place) {
    if (sound.peakLevel() < SILENCE)
        place.fail("this makes no sound");
}

void bringToLevel(Waveform& sound, double level, double stretchSeconds) {
    // The smaller gain wins. For a target of -17, a loudest stretch of -30 asks for +13, but a
    // peak of -10 allows only +8.5 below the ceiling of -1.5, so the sound stays softer than the
    // target.
    sound.amplify(std::min(level - sound.loudestLevel(stretchSeconds), PEAK_CEILING - sound.peakLevel()));
}

Waveform renderMusic(const std::string& abc, const Place& place) {
    bool loop = true;
    double level = MUSIC_LEVEL;
    for (const auto& [line, linePlace] : readSourceLines(place.file)) {
        const std::vector<std::string> words = splitWords(line);
        // Once cleared, `loop` stays false. Each `% level` line adds to the usual level: -3 makes
        // -20 into -23.
        loop = loop && words != std::vector<std::string>{"%", "once"};
        if (words.size() == 3 && words[0] == "%" && words[1] == "level")
            level += parseNumber(words[2], linePlace);
    }
    auto [sound, writtenSeconds] = Tune::playScore(abc, place);
    requireSound(sound, place);
    if (loop) {
        sound.foldIntoLoop(writtenSeconds);
    } else {
        sound.trimSilence();
        sound.fadeOutBy(sound.seconds(), CLICK_GUARD_SECONDS);
    }
    // The stretch is the whole tune; trimming can leave the sound shorter than was written.
    bringToLevel(sound, level, std::min(writtenSeconds, sound.seconds()));
    return sound;
}

/// One line of an effect, read word by word.
class Instruction {
public:
    explicit Instruction(const SourceLine& line) : mRest(line.text), mPlace(line.place) {}

    const Place& place() const { return mPlace; }
    const std::string& rest() const { return mRest; }

    std::string takeWord() {
        const std::string word = mRest.substr(0, mRest.find_first_of(" \t"));
        mRest = engine::trim(mRest.substr(word.size()));
        return word;
    }

    double takeNumber() { return parseNumber(takeWord(), mPlace); }

private:
    std::string mRest;
    Place mPlace;
};

Waveform renderNotes(Instruction& line) {
    const std::string instrument = line.takeWord();
    const double tempo = line.takeNumber();
    const std::vector<std::string> halves = engine::split(line.rest(), "| sox ");
    const Waveform sound = Tune::playPhrase(instrument, tempo, halves[0], line.place()).sound.toMono();
    requireSound(sound, line.place());
    return halves.size() > 1 ? sound.throughSox(halves[1], line.place()) : sound;
}

void addLayer(Waveform& mix, std::string word, Instruction& line) {
    double start = 0, gain = 0;
    for (; word == "at" || word == "gain"; word = line.takeWord())
        (word == "at" ? start : gain) = line.takeNumber();
    if (word != "sox" && word != "notes")
        line.place().fail(fmt::format("'{}' should be sox, notes, at, gain, after, length or level", word));
    Waveform layer = word == "sox" ? Waveform().throughSox(line.rest(), line.place()) : renderNotes(line);
    requireSound(layer, line.place());
    // The gain sets where the layer's peak ends up, whatever level it was made at: a peak of -12
    // with a gain of -6 is raised by 6.
    layer.amplify(gain - layer.peakLevel());
    mix.mixIn(layer, start);
}

Waveform renderEffect(const std::vector<SourceLine>& lines, const Place& place) {
    Waveform mix;
    std::vector<Instruction> afterwards;
    double level = 0, length = 0;
    for (const SourceLine& text : lines) {
        Instruction line(text);
        const std::string word = line.takeWord();
        // The line is stored with its first word already taken, so its rest is plain sox
        // arguments. Wherever they stand in the effect, these lines run after all layers are
        // mixed.
        if (word == "after")
            afterwards.push_back(line);
        else if (word == "length" || word == "level")
            (word == "length" ? length : level) = line.takeNumber();
        else
            addLayer(mix, word, line);
    }
    requireSound(mix, place);
    for (const Instruction& line : afterwards)
        mix = mix.throughSox(std::string(TAIL_ROOM) + line.rest(), line.place());
    mix.trimSilence();
    // A length can only shorten the sound, and the fade lies within it: a length of 2 seconds
    // fades over the last 0.6.
    if (length > 0 && length < mix.seconds())
        mix.fadeOutBy(length, length * FADED_SHARE_OF_LENGTH);
    mix.fadeOutBy(mix.seconds(), CLICK_GUARD_SECONDS);
    requireSound(mix, place);
    // In two steps, so that a softer level also tells on a click that the ceiling has already held back.
    bringToLevel(mix, EFFECT_LEVEL, EFFECT_STRETCH_SECONDS);
    // With the peak already at -1.5, a level of -6 is applied in full, while +3 adds nothing.
    mix.amplify(std::min(level, PEAK_CEILING - mix.peakLevel()));
    return mix;
}

std::vector<SoundRecipe> readEffects(const std::filesystem::path& file) {
    const auto isHeading = [](const SourceLine& line) { return line.text.front() == '[' && line.text.back() == ']'; };
    const std::vector<SourceLine> lines = readSourceLines(file);
    std::vector<SoundRecipe> recipes;
    // The inner loop stops at the next heading or at the end, so the outer one needs no step of
    // its own.
    for (auto line = lines.begin(); line != lines.end();) {
        if (!isHeading(*line))
            line->place.fail("an effect starts with its [name]");
        SoundRecipe recipe{line->text.substr(1, line->text.size() - 2), line->place};
        std::vector<SourceLine> body;
        for (++line; line != lines.end() && !isHeading(*line); ++line) {
            body.push_back(*line);
            recipe.source += line->text + "\n";
        }
        // The lambda holds copies because the recipe is moved and `lines` is gone by the time it
        // is called.
        recipe.render = [body, place = recipe.place] { return renderEffect(body, place); };
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

} // namespace

std::vector<SoundRecipe> readSoundRecipes(const std::filesystem::path& file) {
    if (file.extension() != ".abc")
        return readEffects(file);
    const std::string abc = engine::readTextFile(file);
    const Place place{file};
    return {{file.stem(), place, abc, [=] { return renderMusic(abc, place); }}};
}

} // namespace packer
