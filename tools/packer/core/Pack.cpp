/*
 * Gathers the pack as a map from relative path to cache key and copies it out at the end. The add
 * functions see to it that the cache holds the contents, then record the key; install compares
 * those keys with the listing left by the previous install. The same text form, one "key path"
 * line per file, serves for that record and for the cached result of a group.
 */
#include "tools/packer/core/Pack.h"

#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "tools/packer/core/Place.h"

#include <algorithm>

namespace packer {

namespace fs = std::filesystem;

void Pack::add(const std::string& path, const std::string& contents) {
    add(path, makeKey({"file", contents}), [&] { return contents; });
}

void Pack::add(const std::string& path, const Key& key, const std::function<std::string()>& make) {
    // Done before taking the mutex, so that threads making different files do not wait for each
    // other.
    mCache.ensure(key, make);
    const std::lock_guard lock(mMutex);
    if (!mFiles.emplace(path, key).second)
        throw engine::Error("two sources make " + path);
}

void Pack::addGroup(const Key& key, const std::function<void(Pack&)>& step) {
    Listing files = mCache.has(key) ? parseListing(mCache.read(key)) : Listing();
    // A listing is of use only while every file it names is still cached; otherwise the step runs
    // again, which makes the missing ones.
    if (files.empty() ||
        !std::all_of(files.begin(), files.end(), [&](auto& file) { return mCache.has(file.second); })) {
        Pack group(mCache);
        step(group);
        mCache.ensure(key, [&] { return group.listingText(); });
        files = group.mFiles;
    }
    const std::lock_guard lock(mMutex);
    mFiles.merge(files);
}

int Pack::install(const fs::path& folder) const {
    // The record lies beside the folder, not in it: "out/pack" has "out/pack.listing".
    const fs::path record = folder.string() + ".listing";
    Listing installed = fs::exists(record) ? parseListing(engine::readTextFile(record)) : Listing();
    // Without the record, an install that is cut short is done again in full.
    fs::remove(record);

    int copied = 0;
    for (const auto& [path, key] : mFiles) {
        const fs::path target = folder / path;
        // Taking each path out of the old listing leaves there, after the loop, just the files
        // that are no longer made.
        const auto previous = installed.extract(path);
        if (previous && previous.mapped() == key && fs::exists(target))
            continue;
        const fs::path draft = target.string() + ".draft";
        fs::create_directories(target.parent_path());
        fs::copy_file(mCache.pathOf(key), draft, fs::copy_options::overwrite_existing);
        // The target changes only once the copy is complete.
        fs::rename(draft, target);
        ++copied;
    }
    for (const auto& [path, key] : installed)
        fs::remove(folder / path);
    engine::writeFile(record, engine::asBytes(listingText()));
    return copied;
}

Pack::Listing Pack::parseListing(const std::string& text) {
    Listing files;
    for (const std::string& line : splitWords(text, "\n")) {
        // The first space ends the key, which is hexadecimal, so paths may contain spaces
        // themselves.
        const std::size_t space = line.find(' ');
        if (space != line.npos)
            files[line.substr(space + 1)] = line.substr(0, space);
    }
    return files;
}

std::string Pack::listingText() const {
    std::string text;
    for (const auto& [path, key] : mFiles)
        text += key + " " + path + "\n";
    return text;
}

} // namespace packer
