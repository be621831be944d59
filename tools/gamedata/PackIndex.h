#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace runevale::gamedata {

/// The names of the pictures and files in a built asset pack.
class PackIndex {
public:
    explicit PackIndex(const std::filesystem::path& assets);

    /// By name alone, in any folder.
    bool hasFile(const std::string& fileName) const { return mFileNames.contains(fileName); }
    bool hasPicture(const std::string& atlas, const std::string& name) const;
    bool hasFrames(const std::string& atlas, const std::string& prefix) const;
    /// Those whose names begin with `prefix`, in order.
    std::vector<std::string> frames(const std::string& atlas, const std::string& prefix) const;
    /// Whether the frame list marks where the picture shows a face.
    bool hasFace(const std::string& atlas, const std::string& name) const;

private:
    std::set<std::string> mFileNames;
    std::map<std::string, std::set<std::string>> mFramesByAtlas;
    std::map<std::string, std::set<std::string>> mFaces;
};

} // namespace runevale::gamedata
