/*
 * Builds asset paths from short names and queues them on the asset manager. Pictures and atlas
 * data pass through `Utils::getFilePath`, while sounds, texts and game data use their paths
 * directly. Queuing the whole pack adds the single files first and then walks three folders.
 */
#include "framework/AssetPaths.h"

#include "Constants.h"
#include "LocalizationFile.h"
#include "Utils.h"
#include "WordList.h"
#include "engine/assets/AssetManager.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace runevale {
namespace {

void enqueueFolder(AssetManager& assets, const std::string& folder) {
    namespace fs = std::filesystem;
    // The walk needs the real place on disk, but the queued name keeps the given prefix:
    // "ui/click.mp3" below "assets/sound/" becomes "assets/sound/ui/click.mp3". `folder` must end
    // in a slash, as the two are simply joined. A missing folder makes the iterator throw.
    const fs::path root = runtime().resourcePath(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // A font brings its own page.
        const bool isFontPage =
            entry.path().extension() == ".png" && fs::exists(fs::path(entry.path()).replace_extension(".fnt"));
        // `generic_string` gives forward slashes on Windows too, so names match those built
        // elsewhere here.
        if (entry.is_regular_file() && !isFontPage)
            assets.enqueue(folder + entry.path().lexically_relative(root).generic_string());
    }
}

} // namespace

std::string AssetPaths::sound(std::string_view folder, std::string_view name) {
    return fmt::format("assets/sound/{}/{}.mp3", folder, name);
}

void AssetPaths::enqueuePicture(AssetManager& assets, std::string_view name) {
    assets.enqueue(Utils::getFilePath(fmt::format("assets/img/{}.png", name)));
}

void AssetPaths::enqueueAtlas(AssetManager& assets, std::string_view name) {
    // An atlas is two files side by side: "NAME.png" and "NAME_data.xml".
    enqueuePicture(assets, name);
    assets.enqueue(Utils::getFilePath(fmt::format("assets/img/{}_data.xml", name)));
}

void AssetPaths::enqueueLocalizations(AssetManager& assets) {
    assets.enqueue(LocalizationFile::PATH, {.name = LOCALIZATIONS});
}

void AssetPaths::enqueueGameData(AssetManager& assets) {
    const std::string registry = fmt::format("assets/data/{}", Constants::BINARY_GAME_DATA_FILE_NAME);
    assets.enqueue(Constants::usesBinaryGameData() ? registry : "assets/exclude_from_package/data/gamedata.xml",
                   {.name = GAME_DATA});
}

void AssetPaths::enqueueWholePack(AssetManager& assets) {
    enqueueLocalizations(assets);
    enqueueGameData(assets);
    assets.enqueue(WordList::filePath(Constants::USE_WORDS_AND_DEFINITIONS ? WordList::Format::WithDefinitions
                                                                           : WordList::Format::Plain));
    enqueueFolder(assets, "assets/data/skelrig/");
    enqueueFolder(assets, "assets/sound/");
    enqueueFolder(assets, Utils::getFilePath("assets/img/"));
}

} // namespace runevale
