#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/data/Xml.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <stop_token>

namespace engine {

class SoundData;

/// One asset on its way from the disk: what to read, and what a worker thread has made of it.
struct AssetFile {
    enum class Kind { Texture, Atlas, Font, Sound, Xml, Raw };

    AssetFile(std::filesystem::path root, std::string path, AssetOptions options, bool hasFrameList);

    /// The frame list that makes a picture an atlas.
    static std::string frameListOf(const std::string& picturePath);
    static Kind kindOf(const std::string& path, bool hasFrameList);

    /// An empty name becomes the file's name without folder and ending.
    void setOptions(AssetOptions wanted);
    /// Reads and decodes, on any thread, and then sets `isDone`. A failure is left in `error`. Does nothing if another
    /// thread has taken the file on.
    void loadUnlessTaken(bool lazily, const std::stop_token& worker);

    std::filesystem::path root;
    std::string path;
    AssetOptions options;
    Kind kind;

    /// How far a picture may decode ahead of its upload; 0 for the usual few strips.
    std::size_t aheadBytes = 0;
    std::atomic<bool> isTaken = false;
    std::atomic<bool> isDone = false;
    /// From then on the rows of `page` can be uploaded as they arrive.
    std::atomic<bool> hasPage = false;
    std::string error;
    std::shared_ptr<TexturePage> page;
    std::optional<XmlDocument> document;
    std::shared_ptr<const SoundData> sound;
    Bytes bytes;
};

} // namespace engine
