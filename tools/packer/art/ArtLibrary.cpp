/*
 * Loads the SVG sources of the content and indexes the frames drawn in them by name. Files are
 * parsed in parallel, each into its own slot, and then merged one after another, so that the order
 * of frames and the report of duplicates do not depend on the threads. Frames point at drawings
 * and drawings at XML nodes, so the loaded files stay in the library for as long as it lives.
 */
#include "tools/packer/art/ArtLibrary.h"

#include "tools/packer/art/SvgSource.h"
#include "tools/packer/core/Parallel.h"
#include "tools/packer/skeleton/SkeletonStep.h"

#include <algorithm>
#include <fmt/format.h>

namespace packer {
namespace {

namespace fs = std::filesystem;

const fs::path SHARED_HOME = "shared";
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-. ";

// The home is the path down to the first atlas folder, or "shared", and deeper folders do not
// count: "spritesheet_a/trees/oak.svg" lives in "spritesheet_a". Without either, it is the file's
// whole folder.
fs::path homeOf(const fs::path& relativeFile) {
    fs::path home;
    for (const fs::path& folder : relativeFile.parent_path()) {
        home /= folder;
        if (isAtlasFolder(home) || home == SHARED_HOME)
            break;
    }
    return home;
}

} // namespace

ArtLibrary::ArtLibrary(const fs::path& content) {
    const fs::path folder = content / "art";
    std::vector<fs::path> paths = findSources(content / SKELETON_FOLDER, ".svg");
    const std::size_t characters = paths.size();
    std::ranges::copy(findSources(folder, ".svg"), std::back_inserter(paths));
    const auto home = [&](std::size_t index) {
        return index < characters ? SKELETON_ATLAS : homeOf(paths[index].lexically_relative(folder));
    };
    // All slots must exist before the threads start, as each thread fills only its own.
    mFiles.resize(paths.size());
    parallelFor(paths.size(),
                [&](std::size_t index) { load(mFiles[index], paths[index], home(index), index < characters); });
    for (std::size_t index = 0; index < paths.size(); ++index) {
        if (home(index) == SHARED_HOME)
            mShared.collect(mFiles[index].document);
        for (Frame& frame : mFiles[index].frames)
            addFrame(std::move(frame));
    }
}

void ArtLibrary::load(File& file, const fs::path& path, const fs::path& home, bool isCharacter) {
    loadSvgSource(path, file.document);
    if (isCharacter)
        addCharacterPictures(path, file.document);
    for (const pugi::xml_node root : file.document.children("svg")) {
        for (const pugi::xml_node picture : root.children("picture"))
            file.drawings.emplace_back(picture, path.stem());
        // A shared file without a size or viewBox only lends its definitions. Elsewhere such a
        // root becomes a drawing, and fails for want of a size.
        const bool onlyDefinitions = home == SHARED_HOME && !root.attribute("size") && !root.attribute("viewBox");
        if (!root.child("picture") && !onlyDefinitions)
            file.drawings.emplace_back(root, path.stem());
        else if (const pugi::xml_node stray = root.child("animation"))
            placeOf(stray).fail("an animation belongs inside its picture");
    }
    for (const Drawing& drawing : file.drawings) {
        for (Frame& frame : framesOf(drawing, home)) {
            // Shared pictures can be found by name but are never packed.
            frame.packed = frame.packed && home != SHARED_HOME;
            file.frames.push_back(std::move(frame));
        }
    }
}

void ArtLibrary::addFrame(Frame frame) {
    const Place place = placeOf(frame.drawing->element);
    if (frame.name.empty() || frame.name.find_first_not_of(NAME_CHARACTERS) != frame.name.npos)
        place.fail(fmt::format("'{}' cannot be a picture's name", frame.name));
    // Namesakes are allowed in different homes, never within one.
    for (auto [at, end] = mFramesByName.equal_range(frame.name); at != end; ++at) {
        const Frame& other = mFrames[at->second];
        if (other.home == frame.home)
            place.fail(fmt::format("'{}' is already drawn at {}", frame.name, placeOf(other.drawing->element).text()));
    }
    // The index is taken before the push, so it is the new frame's own. Indices stay valid when
    // the vector grows.
    mFramesByName.emplace(frame.name, mFrames.size());
    mFrames.push_back(std::move(frame));
}

const Frame& ArtLibrary::find(std::string_view reference, const fs::path& nearHome, const Place& place) const {
    const fs::path path(reference);
    std::vector<const Frame*> matches;
    for (auto [at, end] = mFramesByName.equal_range(path.filename()); at != end; ++at) {
        const Frame& frame = mFrames[at->second];
        // With a folder in the reference, only the folder's last part is compared with the last
        // part of the home. Without one, an exact match of the home wins at once, and the others
        // are kept as candidates.
        if (path.has_parent_path() ? frame.home.filename() == path.parent_path().filename() : frame.home == nearHome)
            return frame;
        if (!path.has_parent_path())
            matches.push_back(&frame);
    }
    if (matches.empty())
        place.fail(fmt::format("there is no picture '{}'", reference));
    if (matches.size() > 1)
        place.fail(fmt::format("several pictures are called '{0}': write, say, '{1}/{0}'", reference,
                               matches.front()->home.filename().string()));
    return *matches.front();
}

} // namespace packer
