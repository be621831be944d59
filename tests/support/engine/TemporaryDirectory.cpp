/*
 * Creates a uniquely named folder for each object and removes it in the destructor. The process id
 * in the name ties a folder to its maker, so the first object in a process can clear away folders
 * whose maker has ended.
 */
#include "tests/support/engine/TemporaryDirectory.h"

#include "engine/data/Error.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// Followed by the owner's process id, a dash and what makes the name unique.
constexpr std::string_view PREFIX = "runevale-";

// Takes 4711 from "runevale-4711-ab12Cd" and nothing from "runevale-4711", which lacks the second
// dash. Zero and negative numbers are refused because kill would take them as process groups.
std::optional<pid_t> ownerOf(std::string_view name) {
    if (!name.starts_with(PREFIX))
        return std::nullopt;
    name.remove_prefix(PREFIX.size());
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), owner);
    if (error != std::errc() || end == name.data() || end == name.data() + name.size() || *end != '-' || owner <= 0)
        return std::nullopt;
    return owner;
}

/// What tests that were killed left behind: ours, and made by a process that no longer runs.
void removeStale(const std::filesystem::path& temporary) {
    std::error_code error;
    for (std::filesystem::directory_iterator each(temporary, error), end; !error && each != end;
         each.increment(error)) {
        const std::filesystem::path folder = each->path();
        const std::optional<pid_t> owner = ownerOf(folder.filename().string());
        struct stat status {};
        // lstat does not follow a link, so a link to a folder is not taken for one. The user check
        // matters because the temporary folder may be shared.
        if (owner && hasEnded(*owner) && lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
            status.st_uid == geteuid()) {
            // Separate from `error`, which ends the loop: one folder that cannot be removed must
            // not stop the rest.
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
}

} // namespace

bool hasEnded(pid_t process) {
    // Signal 0 only asks whether the process exists. Any failure but ESRCH, such as lacking
    // permission, counts as still running.
    if (kill(process, 0) != 0)
        return errno == ESRCH;
    // The third field is the state, Z for a zombie. If the file cannot be read, the process counts
    // as running and its folder stays.
    std::ifstream status("/proc/" + std::to_string(process) + "/stat");
    std::string number, name, state;
    // The name stands in brackets, without spaces in ours.
    return status >> number >> name >> state && state == "Z";
}

TemporaryDirectory::TemporaryDirectory() {
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    // A static's initializer runs once per process, so later objects skip the sweep.
    static const bool removed = (removeStale(temporary), true);
    (void)removed;
    // mkdtemp needs the six X at the end and overwrites them in place, hence a writable string
    // that then holds the real name.
    std::string name = temporary / (std::string(PREFIX) + std::to_string(getpid()) + "-XXXXXX");
    if (!mkdtemp(name.data())) {
        throw Error("Cannot make " + name);
    }
    mPath = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    // The error code keeps remove_all from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
}

} // namespace engine
