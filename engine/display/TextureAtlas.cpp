#include "engine/display/TextureAtlas.h"

#include "engine/data/Error.h"
#include "engine/display/PageRegion.h"

#include <fmt/format.h>

namespace engine {

TextureAtlas::TextureAtlas(const std::shared_ptr<TexturePage>& page, double scale, const XmlDocument& document)
    : mName(document.name()) {
    if (document.root().name() != "atlas") {
        document.root().fail("is not an atlas");
    }
    for (const XmlElement& element : document.root().children("frame")) {
        const Rect region = readPageRegion(element, *page);
        const Texture::Frame frame{
            region,
            {element.number("offsetX", 0), element.number("offsetY", 0)},
            {element.number("fullWidth", region.width), element.number("fullHeight", region.height)},
            {element.number("pivotX", 0), element.number("pivotY", 0)}};
        if (frame.fullSize.width <= 0 || frame.fullSize.height <= 0) {
            element.fail("has no size");
        }
        const std::string name = element.attribute("name");
        mFrames[name] = make<Texture>(page, scale, frame, name);
    }
}

Texture* TextureAtlas::getTexture(std::string_view name) const {
    Texture* texture = findTexture(name);
    if (!texture) {
        throw Error(fmt::format("{} has no picture \"{}\"", mName, name));
    }
    return texture;
}

Texture* TextureAtlas::findTexture(std::string_view name) const {
    const auto found = mFrames.find(name);
    return found == mFrames.end() ? nullptr : found->second.get();
}

TextureList TextureAtlas::getTextures(std::string_view prefix) const {
    TextureList textures;
    for (auto frame = mFrames.lower_bound(prefix); frame != mFrames.end() && frame->first.starts_with(prefix);
         ++frame) {
        textures.push_back(frame->second);
    }
    return textures;
}

} // namespace engine
