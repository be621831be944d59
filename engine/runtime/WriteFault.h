#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Storage;

/// What stopped a write into a `Storage`, as a player can mend it. The system's reason alone says too little: a folder
/// that could not be made is named by a folder that does not exist, and a file in the way of a folder, or a folder in
/// the way of a file, looks like a failing device.
struct WriteFault {
    enum class Cause { NoSpace, FileInTheWay, FolderInTheWay, ReadOnlyFolder, ReadOnlyFiles, Other };

    Cause cause = Cause::Other;
    /// What to mend: the file that stands where a folder should, the folders that stand where files should, the
    /// nearest folder that could not be written, or the files that are read-only.
    std::vector<std::filesystem::path> paths;

    /// Looks at what stands on the disk after the write of `failed` met the system's `failure`. `others` are the
    /// files written with it, named too where they are read-only alike, or folders alike, so that one mend is enough.
    static WriteFault find(const Storage& storage, const std::string& failed, int failure,
                           const std::vector<std::string>& others);

    bool operator==(const WriteFault&) const = default;
};

} // namespace engine
