#pragma once

#include "tools/packer/core/Cache.h"

#include <map>
#include <mutex>

namespace packer {

/// The files of the asset pack. They gather in the cache, and the output folder is touched only by `install`, so a
/// faulty source leaves the previous pack whole. Files may be added from any thread; paths are relative to the pack.
class Pack {
public:
    explicit Pack(Cache& cache) : mCache(cache) {}

    Cache& cache() { return mCache; }

    void add(const std::string& path, const std::string& contents);

    /// Calls `make` only when the cache lacks `key`.
    void add(const std::string& path, const Key& key, const std::function<std::string()>& make);

    /// Adds the files that `step` adds, without running it if it has run under the same key before.
    void addGroup(const Key& key, const std::function<void(Pack&)>& step);

    /// Copies the changed files to `folder` and deletes those that an earlier install left and that are no longer
    /// made; other tools' files stay. Returns the number copied.
    int install(const std::filesystem::path& folder) const;

private:
    using Listing = std::map<std::string, Key>;

    static Listing parseListing(const std::string& text);
    std::string listingText() const;

    Cache& mCache;
    std::mutex mMutex;
    Listing mFiles;
};

} // namespace packer
