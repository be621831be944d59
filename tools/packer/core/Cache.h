#pragma once

#include "engine/data/Bytes.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace packer {

/// The name of a cache entry: a digest of everything that decides its contents.
using Key = std::string;

/// The first ingredient names the recipe and its revision, such as "raster 2". Raise the revision whenever the code
/// starts to make different bytes from the same ingredients.
Key makeKey(std::initializer_list<std::string_view> ingredients);

/// A folder of finished work, addressed by what it was made from. Threads and processes may share it, and it may be
/// deleted between runs.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    std::filesystem::path pathOf(const Key& key) const;
    bool has(const Key& key) const;
    std::string read(const Key& key) const;

    /// Calls `make` unless the entry exists. Whoever wants the same entry meanwhile waits instead of making it too.
    void ensure(const Key& key, const std::function<std::string()>& make);

    /// How many entries this object has had to make.
    int madeCount() const { return mMadeCount; }

private:
    std::filesystem::path mFolder;
    std::atomic<int> mMadeCount = 0;
};

} // namespace packer
