#include "tests/support/engine/TemporaryDirectory.h"

#include "engine/data/Error.h"

#include <cstdlib>

namespace engine {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "runevale-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw Error("Cannot make " + name);
    }
    mPath = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
}

} // namespace engine
