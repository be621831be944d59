/*
 * Collects the recipes of all sound sources, refuses unfit or repeated names, and renders the
 * sounds as MP3 through parallelFor. Packing hands the pack a key and a function that renders;
 * previewing renders at once into one folder and prints the levels.
 */
#include "tools/packer/sound/SoundStep.h"

#include "engine/data/Files.h"
#include "tools/packer/core/Parallel.h"
#include "tools/packer/sound/SoundRecipe.h"
#include "tools/packer/sound/Tune.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

// Goes into every sound's key, so changing it gives all sounds new keys.
constexpr std::string_view RECIPE = "sound 1";

/// The game knows a sound by its name alone, so a name is unique across all folders.
std::vector<SoundRecipe> readAll(const std::vector<fs::path>& files) {
    std::vector<SoundRecipe> recipes;
    std::map<std::string, Place> names;
    for (const fs::path& file : files) {
        for (SoundRecipe& recipe : readSoundRecipes(file)) {
            if (recipe.name.empty() || recipe.name.find_first_of("/ ") != recipe.name.npos)
                recipe.place.fail(fmt::format("'{}' cannot be a sound's name", recipe.name));
            // On a repeated name emplace leaves the first entry alone, so the failure is reported
            // at the second place and points to the first.
            if (const auto [first, isNew] = names.emplace(recipe.name, recipe.place); !isNew)
                recipe.place.fail(fmt::format("'{}' is already defined at {}", recipe.name, first->second.text()));
            recipes.push_back(std::move(recipe));
        }
    }
    return recipes;
}

} // namespace

void packSounds(const Settings& settings, Pack& pack) {
    std::vector<fs::path> files = findSources(settings.content / "sound", ".abc");
    for (const fs::path& file : findSources(settings.content / "sound", ".sfx"))
        files.push_back(file);
    const std::vector<SoundRecipe> recipes = readAll(files);
    // The font enters the keys by its path and size, not by its contents.
    const std::string soundFont = fmt::format("{} {}", SOUND_FONT_FILE, fs::file_size(SOUND_FONT_FILE));
    parallelFor(recipes.size(), [&](std::size_t index) {
        const SoundRecipe& recipe = recipes[index];
        // The MP3 keeps its source's folder below the content folder: the tune `sound/music/a.abc`
        // becomes `sound/music/a.mp3`.
        const fs::path folder = fs::path(recipe.place.file).parent_path().lexically_relative(settings.content);
        pack.add(folder / (recipe.name + ".mp3"), makeKey({RECIPE, soundFont, recipe.source}),
                 [&] { return recipe.render().toMp3(recipe.place); });
    });
}

void previewSounds(const std::vector<std::string>& files, const fs::path& folder) {
    const std::vector<SoundRecipe> recipes = readAll({files.begin(), files.end()});
    parallelFor(recipes.size(), [&](std::size_t index) {
        const SoundRecipe& recipe = recipes[index];
        const Waveform sound = recipe.render();
        engine::writeFile(folder / (recipe.name + ".mp3"), engine::asBytes(sound.toMp3(recipe.place)));
        // Over a stretch as long as the sound itself, the loudest level is the mean level.
        fmt::print("{:36} {:6.2f} s, peak {:5.1f} dB, mean {:5.1f} dB\n", recipe.name, sound.seconds(),
                   sound.peakLevel(), sound.loudestLevel(sound.seconds()));
    });
}

} // namespace packer
