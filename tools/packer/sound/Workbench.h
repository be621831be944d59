#pragma once

#include "tools/packer/core/Place.h"

namespace packer {

/// A temporary folder in which outside programs work on one sound.
class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    ~Workbench();

    std::string path(std::string_view name) const;

    /// Returns the file's path.
    std::string write(std::string_view name, std::string_view contents) const;
    std::string read(std::string_view name) const;

    /// Runs a program, without a shell, and returns what it printed. Fails at `place` if the program does.
    std::string run(std::vector<std::string> command, const Place& place) const;

private:
    std::string mFolder;
};

} // namespace packer
