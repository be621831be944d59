#include "engine/runtime/WriteFault.h"

#include "engine/runtime/Storage.h"

#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isRefusal(int failure) {
    return failure == EACCES || failure == EPERM || failure == EROFS;
}

/// The nearest path above the file where something stands: a missing folder is made from there, or cannot be.
fs::path nearestStanding(const Storage& storage, const fs::path& file) {
    fs::path above = file.parent_path();
    while (!storage.factsOf(above).exists && !above.empty() && above != above.root_path())
        above = above.parent_path();
    return above;
}

bool isReadOnlyFile(const Storage& storage, const fs::path& path) {
    const Storage::PathFacts facts = storage.factsOf(path);
    return facts.exists && !facts.isFolder && !facts.writable;
}

bool isFolder(const Storage& storage, const fs::path& path) {
    const Storage::PathFacts facts = storage.factsOf(path);
    return facts.exists && facts.isFolder;
}

/// The cause with the failed file's path, and the others' where the same holds of them.
WriteFault alike(WriteFault::Cause cause, const Storage& storage, const std::string& failed,
                 const std::vector<std::string>& others, bool (*holds)(const Storage&, const fs::path&)) {
    WriteFault fault{cause, {storage.pathOf(failed)}};
    for (const std::string& other : others)
        if (other != failed && holds(storage, storage.pathOf(other)))
            fault.paths.push_back(storage.pathOf(other));
    return fault;
}

} // namespace

WriteFault WriteFault::find(const Storage& storage, const std::string& failed, int failure,
                            const std::vector<std::string>& others) {
    if (failure == ENOSPC || failure == EDQUOT)
        return {Cause::NoSpace, {}};
    const fs::path file = storage.pathOf(failed);
    const fs::path above = nearestStanding(storage, file);
    const Storage::PathFacts aboveFacts = storage.factsOf(above);
    if (aboveFacts.exists && !aboveFacts.isFolder)
        return {Cause::FileInTheWay, {above}};
    if (isFolder(storage, file))
        return alike(Cause::FolderInTheWay, storage, failed, others, isFolder);
    if (!isRefusal(failure))
        return {};

    // A file system mounted read-only refuses its files as their folder does, and only the folder can be mended.
    if (failure != EROFS && isReadOnlyFile(storage, file))
        return alike(Cause::ReadOnlyFiles, storage, failed, others, isReadOnlyFile);
    if (!aboveFacts.exists)
        return {};
    return {Cause::ReadOnlyFolder, {above}};
}

} // namespace engine
