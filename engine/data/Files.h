#pragma once

#include "engine/data/Bytes.h"
#include "engine/data/Error.h"

#include <filesystem>
#include <string>

namespace engine {

// Whole-file access. Every failure throws an Error that names the file and the system's reason.

/// The file could not even be opened, so its contents are as they were.
class FileOpenError : public Error {
public:
    using Error::Error;
};

/// Refuses anything but a regular file, and files too large to be the game's.
Bytes readFile(const std::filesystem::path& path);
std::string readTextFile(const std::filesystem::path& path);

/// Writes in place, creating missing folders. It may still be in the system's cache on return.
void writeFile(const std::filesystem::path& path, ByteView contents);

/// Writes in place and returns only once the contents are on the disk, and the folders that it made with them.
void writeFileDurably(const std::filesystem::path& path, ByteView contents);

/// A durable write after which, whatever happens, the file holds either the old or the new contents. It writes a draft
/// beside the file and renames it over the file: a failure before the rename leaves the file as it was, and one in
/// syncing the folder after it leaves the new contents in place, though not yet surely on the disk.
void replaceFile(const std::filesystem::path& path, ByteView contents);

/// Gives a file a name that nothing has yet, and returns once the folder holds it so; raises where the name is taken,
/// leaving both as they were.
void renameToNewName(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes the drafts of replacements in `folder` that a kill cut off, which a replacement of the same file otherwise
/// removes only when it comes.
void removeAbandonedDrafts(const std::filesystem::path& folder);

} // namespace engine
