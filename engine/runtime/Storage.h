#pragma once

#include "engine/data/Bytes.h"

#include <filesystem>
#include <string>

namespace engine {

/// The application's own folder of files, addressed by plain name. A test derives from it to make the disk fail.
class Storage {
public:
    /// What stands at a path, as far as writing there goes.
    struct PathFacts {
        bool exists = false;
        bool isFolder = false;
        /// This process may write the file, or make files in the folder.
        bool writable = false;
    };

    explicit Storage(std::filesystem::path directory) : mDirectory(std::move(directory)) {}
    virtual ~Storage() = default;

    /// The folder of `application` under $XDG_DATA_HOME or its default.
    static std::filesystem::path userDirectory(const std::string& application);

    std::filesystem::path pathOf(const std::string& name) const { return mDirectory / name; }

    virtual bool exists(const std::string& name) const;
    /// Raises when the file is missing or cannot be read.
    virtual Bytes read(const std::string& name) const;
    /// Writes in place, making the folder where it is missing, and returns only when the bytes, and a folder that it
    /// made, are on the disk; raises when making the folder, open, write, sync or close fails.
    /// For a file that another one backs up: a write cut short leaves the file cut.
    virtual void write(const std::string& name, ByteView bytes);
    /// Writes beside the file and renames over it, so that the file is never seen cut, whenever the write stops.
    /// Raises as `write` does. A failure before the rename leaves the file as it was; where only syncing the folder
    /// after the rename fails, the file already holds the new bytes, though a power cut may still take them.
    virtual void replace(const std::string& name, ByteView bytes);
    virtual void remove(const std::string& name);
    /// Renames a file to a name that nothing has yet, durably; raises where the name is taken or the rename fails.
    virtual void renameToNewName(const std::string& name, const std::string& newName);
    /// What stands at the path, which may lie in the folder or above it: the system's reasons for a failed write are
    /// too coarse to tell the player what to mend.
    virtual PathFacts factsOf(const std::filesystem::path& path) const;
    /// Removes what replacements that a kill cut off left beside their files, as a replacement of the same file would.
    virtual void removeAbandonedDrafts();
    /// Marks a file as left out of, or taken into, the device's own backups. A computer has no such mark.
    virtual void setExcludedFromBackup(const std::string& /*name*/, bool /*excluded*/) {}

private:
    std::filesystem::path mDirectory;
};

} // namespace engine
