/*
 * Keeps named files in one directory, passing reads and writes on to the helpers of `Files.h`, and
 * finds where an application's data belongs. The queries and the removal swallow file system
 * errors and do not throw them.
 */
#include "engine/runtime/Storage.h"

#include "engine/data/Files.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::filesystem::path Storage::userDirectory(const std::string& application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG convention asks, and the default under the home
    // directory is used.
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / application;
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory.
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / application;
}

bool Storage::exists(const std::string& name) const {
    std::error_code error;
    return std::filesystem::exists(pathOf(name), error);
}

Bytes Storage::read(const std::string& name) const {
    return readFile(pathOf(name));
}

void Storage::write(const std::string& name, ByteView bytes) {
    writeFileDurably(pathOf(name), bytes);
}

void Storage::replace(const std::string& name, ByteView bytes) {
    replaceFile(pathOf(name), bytes);
}

void Storage::remove(const std::string& name) {
    std::error_code error;
    // A missing file or a failed removal passes silently.
    std::filesystem::remove(pathOf(name), error);
}

void Storage::renameToNewName(const std::string& name, const std::string& newName) {
    // The qualifier is needed: the bare name would find this method itself.
    engine::renameToNewName(pathOf(name), pathOf(newName));
}

Storage::PathFacts Storage::factsOf(const std::filesystem::path& path) const {
    struct stat facts {};
    // Any failure counts as not existing, even a folder on the way that may not be searched.
    if (::stat(path.c_str(), &facts) != 0)
        return {};
    const bool isFolder = S_ISDIR(facts.st_mode);
    // Making a file in a folder needs the right to pass through it as well as to write it.
    const int needed = isFolder ? W_OK | X_OK : W_OK;
    return {.exists = true, .isFolder = isFolder, .writable = ::access(path.c_str(), needed) == 0};
}

void Storage::removeAbandonedDrafts() {
    engine::removeAbandonedDrafts(mDirectory);
}

} // namespace engine
