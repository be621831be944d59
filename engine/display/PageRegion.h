#pragma once

#include "engine/data/Xml.h"
#include "engine/display/TexturePage.h"

namespace engine {

/// The x, y, width and height of an atlas frame or a glyph; raises when they reach outside the page.
inline Rect readPageRegion(const XmlElement& element, const TexturePage& page) {
    const Rect region{element.number("x"), element.number("y"), element.number("width"), element.number("height")};
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 || region.right() > page.width() ||
        region.bottom() > page.height()) {
        element.fail("lies outside its picture");
    }
    return region;
}

} // namespace engine
