#pragma once

#include "tools/packer/Settings.h"
#include "tools/packer/core/Pack.h"

namespace packer {

/// Adds the localisation table, gathered from all text files.
void packTexts(const Settings& settings, Pack& pack);

/// Adds the game-data workbook, with one sheet for each data file.
void packWorkbook(const Settings& settings, Pack& pack);

} // namespace packer
