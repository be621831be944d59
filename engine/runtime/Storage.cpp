#include "engine/runtime/Storage.h"

#include "engine/data/Files.h"

#include <cstdlib>

namespace engine {

std::filesystem::path Storage::userDirectory(const std::string& application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / application;
    }
    const char* home = std::getenv("HOME");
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
    std::filesystem::remove(pathOf(name), error);
}

void Storage::removeAbandonedDrafts() {
    engine::removeAbandonedDrafts(mDirectory);
}

} // namespace engine
