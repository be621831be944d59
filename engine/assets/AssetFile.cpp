/*
 * Turns one path into a loaded asset: the path's ending picks a kind, and the kind picks what is
 * read and which result field is filled. A loading thread fills those fields while the main thread
 * watches the atomic flags. `isTaken` lets one thread in, `hasPage` opens a picture for upload
 * while it still decodes, and `isDone` says that the other fields may be read.
 */
#include "engine/assets/AssetFile.h"

#include "engine/audio/SoundData.h"
#include "engine/data/Files.h"
#include "engine/data/PngReader.h"
#include "engine/display/TexturePage.h"

namespace engine {

namespace {

std::string withoutEnding(const std::string& path) {
    return std::filesystem::path(path).replace_extension();
}

} // namespace

// `kindOf` gets the member, since the parameter `path` has been moved from by then. This needs
// `path` to stay declared before `kind`.
AssetFile::AssetFile(std::filesystem::path root, std::string path, AssetOptions options, bool hasFrameList)
    : root(std::move(root)), path(std::move(path)), kind(kindOf(this->path, hasFrameList)) {
    setOptions(std::move(options));
}

AssetFile::Kind AssetFile::kindOf(const std::string& path, bool hasFrameList) {
    // The comparison is case-sensitive, so "a.PNG" ends up as `Raw`.
    if (path.ends_with(".png")) {
        return hasFrameList ? Kind::Atlas : Kind::Texture;
    }
    return path.ends_with(".fnt")   ? Kind::Font
           : path.ends_with(".mp3") ? Kind::Sound
           : path.ends_with(".xml") ? Kind::Xml
                                    : Kind::Raw;
}

void AssetFile::setOptions(AssetOptions wanted) {
    options = std::move(wanted);
    if (options.name.empty()) {
        options.name = std::filesystem::path(path).stem();
    }
}

std::string AssetFile::frameListOf(const std::string& picturePath) {
    return withoutEnding(picturePath) + "_data.xml";
}

void AssetFile::loadUnlessTaken(bool lazily, const std::stop_token& worker) {
    // `exchange` tests and sets in one step, so of two threads arriving together just one reads
    // the file.
    if (isTaken.exchange(true)) {
        return;
    }
    const auto readDocument = [this](const std::string& name) {
        document.emplace(ByteView(readFile(root / name)), name);
    };
    const auto readPage = [&](const std::string& name) {
        Bytes png = readFile(root / name);
        PngReader reader(png, name);
        page = std::make_shared<TexturePage>(reader.width(), reader.height());
        if (lazily) {
            return page->decodeLater(std::move(png), name);
        }
        // Set only after `page` has been assigned, because the main thread uses the pointer as
        // soon as it sees the flag, while `decode` is still running.
        hasPage = true;
        page->decode(reader, worker, aheadBytes);
    };
    try {
        switch (kind) {
        case Kind::Texture: readPage(path); break;
        case Kind::Atlas:
            readPage(path);
            readDocument(frameListOf(path));
            break;
        case Kind::Font:
            readDocument(path);
            readPage(withoutEnding(path) + ".png");
            break;
        case Kind::Sound: sound = std::make_shared<SoundData>(readFile(root / path), path); break;
        case Kind::Xml: readDocument(path); break;
        case Kind::Raw: bytes = readFile(root / path); break;
        }
    } catch (const std::exception& failure) {
        error = "Cannot load " + path + ": " + failure.what();
    }
    // Also reached after a failure, or those waiting for the file would wait forever. It comes
    // last, so that `error` and the results are complete once it is seen.
    isDone = true;
}

} // namespace engine
