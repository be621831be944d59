/*
 * Renders short recipes and tunes and checks the length, level and faults of the sound, and that a
 * packed sound comes out the same each time. Some tests render a waveform directly, others run the
 * whole sound step.
 */
#include "tools/packer/sound/SoundStep.h"

#include "tests/tools/packer/PackFixture.h"
#include "tools/packer/sound/SoundRecipe.h"

namespace packer {
namespace {

class Sounds : public PackFixture {
protected:
    Waveform render(const std::string& name, const std::string& source) {
        return readSoundRecipes(mBench.write(name, source)).at(0).render();
    }

    // The sound is taken by value because fadeOutBy changes it, and the caller goes on to measure
    // the whole loop.
    static double levelOfStart(Waveform sound, double seconds) {
        sound.fadeOutBy(seconds, 0);
        return sound.peakLevel();
    }
};

TEST_F(Sounds, ALoopIsAsLongAsItsBarsAndStartsWithItsOwnTail) {
    const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 46\nz4|[Q:1/4=240]z2 CE|\n";
    const Waveform loop = render("loop.abc", tune);

    // Four beats at 120 take 2 seconds and four at 240 take 1. The tune opens with a rest, so a
    // sound in the first 0.05 seconds can only be the last notes ringing on past the end.
    EXPECT_NEAR(loop.seconds(), 3, 0.001);
    EXPECT_GT(levelOfStart(loop, 0.05), -40);
    EXPECT_LT(loop.peakLevel(), -1);
}

TEST_F(Sounds, EffectsStartAtOnceAndAreLevelledAlike) {
    const Waveform soft = render("soft.sfx", "[a]\nat 0.5 sox synth 0.3 sine 440 gain -40\n");
    const Waveform loud = render("loud.sfx", "[b]\nsox synth 1 square 220\nsox synth 1 sine 330\nlength 0.4\n");

    EXPECT_NEAR(soft.seconds(), 0.3, 0.01);
    EXPECT_NEAR(loud.seconds(), 0.4, 0.01);
    EXPECT_NEAR(soft.loudestLevel(0.1), loud.loudestLevel(0.1), 0.1);
}

TEST_F(Sounds, NoiseGivesTheSameBytesEveryTime) {
    write("sound/menu/all.sfx", "[hiss]\nsox synth 0.1 pinknoise\nnotes drums 200 D,,\nafter reverb 20\n");
    build(packSounds);
    const std::string first = packed("sound/menu/hiss.mp3");
    std::filesystem::remove_all(mBench.path("assets"));
    // With the output removed and another cache, the sound has to be rendered again instead of
    // being copied.
    build(packSounds, "other cache");

    EXPECT_TRUE(packed("sound/menu/hiss.mp3") == first);
}

TEST_F(Sounds, FaultsNameTheirFileAndLine) {
    expectFaults(packSounds, "sound/menu/a.sfx",
                 {{"[a]\nsox synth 1 sine 440 nonsense", "2: sox failed"},
                  {"[a]\nhum 3", "2: 'hum' should be"},
                  {"[a]\n[a]", "2: 'a' is already defined"},
                  {"[a]\nnotes 0 120 z", "2: this makes no sound"}});
    // The last faulty recipe is still in the content folder and would be reported in place of the
    // tune's fault.
    write("sound/menu/a.sfx", "");
    expectFaults(packSounds, "sound/music/m.abc", {{"X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n", "5: "}});
}

} // namespace
} // namespace packer
