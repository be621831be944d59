#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class Storage;

/// A small named set of whole-number settings in a file of its own. A missing or damaged file reads as empty.
class KeyValueStore {
public:
    KeyValueStore(Storage& storage, std::string name);

    std::optional<int> getInt(const std::string& key) const;
    void setInt(const std::string& key, int value) { mValues[key] = value; }
    /// Writes the file; false when that failed.
    bool flush();

private:
    Storage& mStorage;
    std::string mName;
    std::map<std::string, int> mValues;
};

} // namespace engine
