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

    /// Reads and decodes, on any thread, and then sets `isDone`. A failure is left in `error`.
    void load(bool lazily, const std::stop_token& worker);

    std::filesystem::path root;
    std::string path;
    AssetOptions options;
    Kind kind;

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
