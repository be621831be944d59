#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class Storage;

/// A small named set of whole-number settings in a file of its own. A missing file reads as empty, and a damaged line
/// as missing. Nothing else backs the file up, so it is replaced whole.
class KeyValueStore {
public:
    KeyValueStore(Storage& storage, std::string name);

    std::optional<int> getInt(const std::string& key) const;
    void setInt(const std::string& key, int value);
    /// Writes the file where a value has changed; false when that failed.
    bool flush();

private:
    Storage& mStorage;
    std::string mName;
    std::map<std::string, int> mValues;
    bool mChanged = false;
};

} // namespace engine
