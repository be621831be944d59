#pragma once

#include "engine/display/Texture.h"

#include <map>
#include <string>

namespace pugi {
class xml_node;
}

namespace engine {

/// The named frames of one page of pixels.
class TextureAtlas : public Object {
public:
    /// `root` is the frame list's "atlas" element; `name` is what errors call it.
    TextureAtlas(std::string name, const std::shared_ptr<TexturePage>& page, double scale, const pugi::xml_node& root);

    /// Raises an error naming the picture and the atlas when there is no such frame.
    Texture* getTexture(std::string_view name) const;
    /// Null when there is no such frame.
    Texture* findTexture(std::string_view name) const;
    /// The frames whose names start with `prefix`, in name order.
    TextureList getTextures(std::string_view prefix) const;

private:
    std::string mName;
    std::map<std::string, Ref<Texture>, std::less<>> mFrames;
};

} // namespace engine
