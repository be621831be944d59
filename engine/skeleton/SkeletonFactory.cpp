/*
 * Registers atlases and parsed skeletons by name and joins one of each into an armature. Look-ups
 * go through one helper, which turns a missing name into an Error. Armatures built from the same
 * entry share its read-only data.
 */
#include "engine/skeleton/SkeletonFactory.h"

#include "engine/data/Error.h"
#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/model/SkeletonData.h"

#include <fmt/format.h>

namespace engine {

namespace {

template <class Table>
const auto& lookUp(const Table& table, std::string_view kind, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end())
        throw Error(fmt::format("The skeleton factory has no {} \"{}\"", kind, name));
    return found->second;
}

} // namespace

void SkeletonFactory::addTextureAtlas(TextureAtlas* atlas, const std::string& atlasName) {
    mAtlases[atlasName] = atlas;
}

void SkeletonFactory::addSkeletonData(const XmlDocument& document, const std::string& armatureName) {
    // The document is read before the table is touched, so a malformed one leaves an earlier
    // skeleton of that name in place. Armatures already built keep the data they share.
    mSkeletons[armatureName] = std::make_shared<const SkeletonData>(document);
}

Ref<Armature> SkeletonFactory::buildArmature(std::string_view armatureName, std::string_view atlasName) const {
    return make<Armature>(lookUp(mSkeletons, "skeleton", armatureName), *lookUp(mAtlases, "atlas", atlasName));
}

Texture* SkeletonFactory::getPicture(std::string_view pictureName, std::string_view atlasName) const {
    return lookUp(mAtlases, "atlas", atlasName)->getTexture(pictureName);
}

} // namespace engine
