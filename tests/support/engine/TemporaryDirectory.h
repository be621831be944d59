#pragma once

#include <filesystem>

namespace engine {

/// A new empty folder that is removed, with all in it, when this object goes. Its name holds the process's id, so that
/// the first one that a later process makes can remove those that a killed test left behind.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

} // namespace engine
