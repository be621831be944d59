#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace runevale::gamedata {

/// The names of the pictures and files in a built asset pack.
class PackIndex {
public:
    explicit PackIndex(const std::filesystem::path& assets);

    /// By name alone, in any folder.
    bool hasFile(const std::string& fileName) const { return mFileNames.contains(fileName); }
    bool hasPicture(const std::string& atlas, const std::string& name) const;
    bool hasFrames(const std::string& atlas, const std::string& prefix) const;

private:
    std::set<std::string> mFileNames;
    std::map<std::string, std::set<std::string>> mFramesByAtlas;
};

} // namespace runevale::gamedata
