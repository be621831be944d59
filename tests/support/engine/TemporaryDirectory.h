#pragma once

#include <filesystem>
#include <sys/types.h>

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

/// Whether a process has ended, including one that has died and waits for its parent to hear of it.
bool hasEnded(pid_t process);

} // namespace engine
