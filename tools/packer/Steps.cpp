/*
 * Builds the whole pack by running a fixed table of steps, one for each kind of content. The steps
 * run through parallelFor and share one Pack, so they have no order among themselves: a step must
 * not count on what another has added.
 */
#include "tools/packer/Steps.h"

#include "engine/data/Files.h"
#include "tools/packer/art/PictureStep.h"
#include "tools/packer/core/Parallel.h"
#include "tools/packer/skeleton/SkeletonStep.h"
#include "tools/packer/sound/SoundStep.h"
#include "tools/packer/text/FontStep.h"
#include "tools/packer/text/TableSteps.h"
#include "tools/packer/words/WordStep.h"

namespace packer {
namespace {

/// Each outside work that the pack draws on, and the Debian package that has its licence.
constexpr std::pair<const char*, const char*> LICENCES[] = {{"comic-neue", "fonts-comic-neue"},
                                                            {"scowl", "scowl"},
                                                            {"wordnet", "wordnet-base"},
                                                            {"musescore-general", "musescore-general-soundfont-small"}};

// The texts come from the Debian packages installed on the machine that packs: "comic-neue"
// becomes licences/comic-neue.txt, read from the documentation folder of fonts-comic-neue.
void packLicences(const Settings&, Pack& pack) {
    for (const auto& [work, package] : LICENCES)
        pack.add(fmt::format("licences/{}.txt", work),
                 engine::readTextFile(fmt::format("/usr/share/doc/{}/copyright", package)));
}

// A new step needs this same signature and an entry here; packEverything takes the count from the
// table.
constexpr void (*STEPS[])(const Settings&, Pack&) = {
    packPictures, packSkeletons, packFonts, packTexts, packWorkbook, packSounds, packWords, packLicences,
};

} // namespace

void packEverything(const Settings& settings, Pack& pack) {
    parallelFor(std::size(STEPS), [&](std::size_t index) { STEPS[index](settings, pack); });
}

} // namespace packer
