#pragma once

#include "tools/packer/core/Place.h"

#include <pugixml.hpp>

namespace packer {

/// Reads an SVG source into `document` with its `for` loops unrolled and its "{...}" fields filled in, and checks what
/// a renderer would pass over in silence. The document gets one <svg> for each round of a loop on the root.
void loadSvgSource(const std::filesystem::path& file, pugi::xml_document& document);

/// The attribute in which loading leaves each element's line.
inline constexpr const char* LINE_ATTRIBUTE = "source-line";

/// Where an element of a loaded document was written.
Place placeOf(pugi::xml_node element);

/// The numbers of an attribute such as viewBox; fails unless there are `count` of them.
std::vector<double> numbersOf(pugi::xml_node element, const char* attribute, std::size_t count);

} // namespace packer
