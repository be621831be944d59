#pragma once

#include "engine/display/Texture.h"

#include <map>
#include <string>

namespace engine {

class XmlDocument;

/// The named frames of one page of pixels.
class TextureAtlas : public Object {
public:
    TextureAtlas(const std::shared_ptr<TexturePage>& page, double scale, const XmlDocument& document);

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
