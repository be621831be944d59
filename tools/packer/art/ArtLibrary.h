#pragma once

#include "tools/packer/art/Drawing.h"

#include <deque>

namespace packer {

/// Every drawing and frame of the content, the characters' too. Read-only once built, and so safe to share between
/// threads.
class ArtLibrary {
public:
    explicit ArtLibrary(const std::filesystem::path& content);

    /// In the order of their files.
    const std::vector<Frame>& frames() const { return mFrames; }

    /// What the files in "shared" offer to all others.
    const Definitions& shared() const { return mShared; }

    /// The frame called "name" or "atlas/name"; one that lives in `nearHome` wins over its namesakes elsewhere.
    const Frame& find(std::string_view reference, const std::filesystem::path& nearHome, const Place& place) const;

private:
    struct File {
        pugi::xml_document document;
        std::deque<Drawing> drawings;
        std::vector<Frame> frames;
    };

    static void load(File& file, const std::filesystem::path& path, const std::filesystem::path& home,
                     bool isCharacter);
    void addFrame(Frame frame);

    std::deque<File> mFiles;
    std::vector<Frame> mFrames;
    std::multimap<std::string, std::size_t> mFramesByName;
    Definitions mShared;
};

} // namespace packer
