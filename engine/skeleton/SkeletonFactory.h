#pragma once

#include "engine/Forward.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonData;

/// Keeps skeletons and their atlases by name, and builds armatures of them. An unknown name throws an Error.
class SkeletonFactory {
public:
    void addTextureAtlas(TextureAtlas* atlas, const std::string& atlasName);
    /// Throws an Error naming the document's file when it is malformed.
    void addSkeletonData(const XmlDocument& document, const std::string& armatureName);

    Ref<Armature> buildArmature(std::string_view armatureName, std::string_view atlasName) const;
    Texture* getPicture(std::string_view pictureName, std::string_view atlasName) const;

private:
    std::map<std::string, Ref<TextureAtlas>, std::less<>> mAtlases;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> mSkeletons;
};

} // namespace engine
