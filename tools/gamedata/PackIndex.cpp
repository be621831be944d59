/*
 * Reads an asset folder once and then answers from memory which files, pictures and faces it
 * holds. The constructor walks the folder, keeps the file names, and takes the frames of each
 * atlas from its XML frame list. The queries only read these sets, and an atlas without a list
 * simply has nothing.
 */
#include "tools/gamedata/PackIndex.h"

#include "engine/data/Files.h"
#include "engine/data/Xml.h"

namespace runevale::gamedata {

PackIndex::PackIndex(const std::filesystem::path& assets) {
    constexpr std::string_view FRAME_LIST_ENDING = "_data.xml";
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets)) {
        // `insert` does two jobs: it records the name and tells whether it was new.
        const std::string name = file.path().filename();
        // Every density has the same frames and marks, so the first list found will do.
        if (!mFileNames.insert(name).second || !name.ends_with(FRAME_LIST_ENDING))
            continue;
        // "spritesheet_menus_data.xml" gives the atlas "spritesheet_menus", the name by which the
        // queries ask.
        const std::string atlas = name.substr(0, name.size() - FRAME_LIST_ENDING.size());
        std::set<std::string>& frames = mFramesByAtlas[atlas];
        const engine::XmlDocument list(engine::readFile(file.path()), name);
        for (const engine::XmlElement& frame : list.root().children("frame")) {
            frames.insert(frame.attribute("name"));
            // The default makes a frame without the attribute count the same as one with an empty
            // mark: neither has a face.
            if (!frame.attribute("faces", "").empty())
                mFaces[atlas].insert(frame.attribute("name"));
        }
    }
}

bool PackIndex::hasPicture(const std::string& atlas, const std::string& name) const {
    const auto frames = mFramesByAtlas.find(atlas);
    return frames != mFramesByAtlas.end() && frames->second.contains(name);
}

bool PackIndex::hasFace(const std::string& atlas, const std::string& name) const {
    const auto faces = mFaces.find(atlas);
    return faces != mFaces.end() && faces->second.contains(name);
}

bool PackIndex::hasFrames(const std::string& atlas, const std::string& prefix) const {
    const auto frames = mFramesByAtlas.find(atlas);
    if (frames == mFramesByAtlas.end())
        return false;
    // The set is sorted, so names with the same beginning stand together. The first name not below
    // `prefix` is either one of them or proof that there are none.
    const auto first = frames->second.lower_bound(prefix);
    return first != frames->second.end() && first->starts_with(prefix);
}

std::vector<std::string> PackIndex::frames(const std::string& atlas, const std::string& prefix) const {
    std::vector<std::string> found;
    const auto frames = mFramesByAtlas.find(atlas);
    if (frames == mFramesByAtlas.end())
        return found;
    // Starts like `hasFrames` and stops at the first name that no longer fits, so the rest of the
    // atlas is not searched.
    for (auto frame = frames->second.lower_bound(prefix); frame != frames->second.end() && frame->starts_with(prefix);
         ++frame)
        found.push_back(*frame);
    return found;
}

} // namespace runevale::gamedata
