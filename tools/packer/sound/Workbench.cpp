/*
 * Gives outside programs a temporary folder of their own, made by the constructor and removed with
 * its contents by the destructor, so results must be read while the object lives. Both output
 * streams of a program land in the file `log` there, which the next run overwrites.
 */
#include "tools/packer/sound/Workbench.h"

#include "engine/data/Error.h"
#include "engine/data/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace packer {

Workbench::Workbench() : mFolder(std::filesystem::temp_directory_path() / "packer-XXXXXX") {
    // mkdtemp replaces the X's in the string itself, so mFolder holds the real name from here on.
    if (!mkdtemp(mFolder.data()))
        throw engine::Error("cannot create " + mFolder);
}

Workbench::~Workbench() {
    // With an error code, remove_all does not throw out of the destructor when a file cannot be
    // removed.
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

std::string Workbench::path(std::string_view name) const {
    return fmt::format("{}/{}", mFolder, name);
}

std::string Workbench::write(std::string_view name, std::string_view contents) const {
    engine::writeFile(path(name), engine::asBytes(contents));
    return path(name);
}

std::string Workbench::read(std::string_view name) const {
    return engine::readTextFile(path(name));
}

std::string Workbench::run(std::vector<std::string> command, const Place& place) const {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = path("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must come after standard output is opened, since it copies that descriptor.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (refusal != 0)
        place.fail(fmt::format("cannot run {}; is it installed?", command[0]));

    int status = 0;
    // The status is nonzero after a fatal signal as well as after a failing exit code.
    if (waitpid(child, &status, 0) != child || status != 0)
        place.fail(fmt::format("{} failed: {}", command[0], read("log")));
    return read("log");
}

} // namespace packer
