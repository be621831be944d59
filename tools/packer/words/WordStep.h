#pragma once

#include "tools/packer/Settings.h"
#include "tools/packer/core/Pack.h"

#include <set>

namespace packer {

/// Adds the plain word list and the one with definitions.
void packWords(const Settings& settings, Pack& pack);

/// The playable words of SCOWL's American and British lists up to that size, in lower case.
std::set<std::string> readScowlWords(int maxSize);

} // namespace packer
