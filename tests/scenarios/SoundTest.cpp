/*
 * Reads the game's own sound files and checks how they decode, loop and fade. The loop and
 * loudness tests work on plain sample buffers: load wraps a file in SoundData, and mixLoop or a
 * decoder fills a buffer that peakOf then measures. The fade test plays through the shared sound
 * manager instead, while a StageDriver moves time on.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundData.h"
#include "engine/audio/SoundManager.h"
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

// Counts single values over all channels, not frames, so seconds times this gives the size of a
// whole buffer.
constexpr std::size_t SAMPLES_A_SECOND = Mp3Decoder::SAMPLE_RATE * Mp3Decoder::CHANNELS;

std::filesystem::path soundFolder() {
    return StageDriver::defaultOptions().resourceDirectory / "assets/sound";
}

std::shared_ptr<const SoundData> load(const std::filesystem::path& file) {
    return std::make_shared<SoundData>(readFile(soundFolder() / file), file);
}

Samples mixLoop(const std::shared_ptr<const SoundData>& data, std::size_t numSamples) {
    const auto voice = std::make_shared<Voice>();
    voice->data = data;
    voice->loops = true;
    Mixer mixer;
    mixer.add(voice);
    Samples samples(numSamples);
    mixer.mix(samples);
    return samples;
}

// Widening to int before the minus sign lets -32768 become 32768. The span must not be empty,
// since both iterators are dereferenced.
int peakOf(std::span<const std::int16_t> samples) {
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    return std::max(-int(*lowest), int(*highest));
}

TEST(Sound, MusicLoopsWithoutAGap) {
    const auto music = load("music/music_menu.mp3");
    const auto length = static_cast<std::size_t>(std::lround(music->seconds() * SAMPLES_A_SECOND));

    const Samples samples = mixLoop(music, length + SAMPLES_A_SECOND);

    EXPECT_TRUE(std::equal(samples.begin() + length, samples.end(), samples.begin(),
                           [](int again, int first) { return std::abs(again - first) <= 2; }));
    // Each window spans a 500th of a second, so thirty on either side cover 60 ms before and after
    // the seam, and a gap of a few milliseconds cannot hide in a louder stretch.
    constexpr std::size_t WINDOW = SAMPLES_A_SECOND / 500;
    for (std::size_t at = length - 30 * WINDOW; at < length + 30 * WINDOW; at += WINDOW) {
        EXPECT_GT(peakOf(std::span(samples).subspan(at, WINDOW)), 30) << "silence at the seam";
    }
}

TEST(Sound, NoFileIsSilentOrClipped) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(soundFolder())) {
        if (entry.is_regular_file()) {
            const auto data = load(entry.path());
            Samples samples(static_cast<std::size_t>(data->seconds() * SAMPLES_A_SECOND));
            Mp3Decoder(data->bytes()).read(samples);
            EXPECT_THAT(peakOf(samples), testing::AllOf(testing::Gt(2000), testing::Lt(32000))) << entry.path();
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

TEST(Sound, ACutFileIsRefused) {
    Bytes bytes = readFile(soundFolder() / "music/music_menu.mp3");
    bytes.resize(bytes.size() / 2);
    EXPECT_THROW(SoundData(bytes, "half.mp3"), Error);
}

// The fade takes 0.8 to 0 in one second: half of it leaves 0.4, five paused seconds change
// nothing, and 0.6 more passes the end.
TEST(Sound, AFadeWaitsWhilePausedAndStopsAtZero) {
    StageDriver driver;
    sounds().addSound("song", make<Sound>(load("menu/button_click.mp3")));
    const Ref<SoundInstance> song = sounds().playLoop("song", 0.8);
    sounds().fadeTo("unknown", 0);
    sounds().fadeTo("song", 0, 1000);

    driver.advance(0.5);
    sounds().pauseAll();
    driver.advance(5);
    EXPECT_NEAR(song->volume(), 0.4, 1e-6);

    sounds().resumeAll();
    driver.advance(0.6);
    EXPECT_FALSE(song->isPlaying());
}

} // namespace
} // namespace engine
