#pragma once

#include "tools/packer/core/Place.h"

#include <map>

namespace packer {

using Variables = std::map<std::string, std::string, std::less<>>;

/// `text` with every "{variable}", "{arithmetic}" and "{arithmetic:digits}" replaced by its value.
std::string substitute(std::string_view text, const Variables& variables, const Place& place);

/// The rounds of a `for` attribute such as "n=1..3; colour=red,green,blue", each on top of the `outer` variables.
std::vector<Variables> loopRounds(std::string_view loop, const Variables& outer, const Place& place);

/// A number as short as SVG and the frame lists need it: four decimals at most.
std::string shortNumber(double value);

} // namespace packer
