/*
 * Stores finished work as files whose names are digests of what went into them. A key from makeKey
 * decides the path, and ensure fills that path under a lock file that stands beside the entry
 * while it is being made. An entry's existence is the only sign that it is complete, so it must
 * appear under its final name in one step.
 */
#include "tools/packer/core/Cache.h"

#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Sha256.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace packer {
namespace {

constexpr std::size_t KEY_LENGTH = 32;

/// Held against other threads and processes alike; the system lets go of it if its holder dies.
class FileLock {
public:
    explicit FileLock(const std::string& path) : mFile(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (mFile < 0)
            throw engine::Error("cannot create " + path);
        flock(mFile, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(mFile); }

private:
    int mFile;
};

} // namespace

// Each ingredient is preceded by its length, so moving a boundary changes the key: "ab", "c" gives
// "2:ab1:c", but "a", "bc" gives "1:a2:bc".
Key makeKey(std::initializer_list<std::string_view> ingredients) {
    std::string all;
    for (const std::string_view ingredient : ingredients)
        all += fmt::format("{}:{}", ingredient.size(), ingredient);
    return engine::sha256Hex(engine::asBytes(all)).substr(0, KEY_LENGTH);
}

Cache::Cache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

std::filesystem::path Cache::pathOf(const Key& key) const {
    return mFolder / key.substr(0, 2) / key;
}

bool Cache::has(const Key& key) const {
    return std::filesystem::exists(pathOf(key));
}

std::string Cache::read(const Key& key) const {
    return engine::readTextFile(pathOf(key));
}

void Cache::ensure(const Key& key, const std::function<std::string()>& make) {
    if (has(key))
        return;
    const std::filesystem::path path = pathOf(key);
    std::filesystem::create_directories(path.parent_path());
    const std::string lockPath = path.string() + ".lock";
    const FileLock lock(lockPath);
    // Another holder may have made the entry while this caller waited for the lock.
    if (!has(key)) {
        const std::string draft = path.string() + ".draft";
        engine::writeFile(draft, engine::asBytes(make()));
        // If `make` or the writing throws, this is not reached and the entry stays absent.
        std::filesystem::rename(draft, path);
        ++mMadeCount;
    }
    std::filesystem::remove(lockPath);
}

} // namespace packer
