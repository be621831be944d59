/*
 * Turns an atlas document into named textures that share one page. The constructor reads every
 * frame, with its trimming, pivot and marked boxes, and the lookups afterwards only search the
 * finished map. getTexture treats a missing name as an error, while findTexture returns null and
 * getTextures an empty list.
 */
#include "engine/display/TextureAtlas.h"

#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "engine/display/PageRegion.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {

/// Boxes written as their x, y, width and height, one after another and separated by spaces.
std::vector<Rect> readBoxes(const XmlElement& element, std::string_view name) {
    std::vector<Rect> boxes;
    const std::string list = element.attribute(name, "");
    // A missing or blank attribute means no boxes and is not an error.
    if (trim(list).empty()) {
        return boxes;
    }
    const auto malformed = [&] { element.fail(fmt::format("{}=\"{}\" is no list of boxes", name, list)); };
    std::vector<double> numbers;
    for (const std::string& word : split(trim(list), " ")) {
        numbers.push_back(textToNumber(word));
        if (word.empty() || !std::isfinite(numbers.back())) {
            malformed();
        }
    }
    // Boxes are read four numbers at a time, so the count must divide evenly: eight numbers make
    // two boxes, and nine are refused.
    if (numbers.size() % 4 != 0) {
        malformed();
    }
    for (std::size_t at = 0; at < numbers.size(); at += 4) {
        boxes.push_back({numbers[at], numbers[at + 1], numbers[at + 2], numbers[at + 3]});
        if (boxes.back().width < 0 || boxes.back().height < 0) {
            malformed();
        }
    }
    return boxes;
}

} // namespace

TextureAtlas::TextureAtlas(const std::shared_ptr<TexturePage>& page, double scale, const XmlDocument& document)
    : mName(document.name()) {
    if (document.root().name() != "atlas") {
        document.root().fail("is not an atlas");
    }
    for (const XmlElement& element : document.root().children("frame")) {
        const Rect region = readPageRegion(element, *page);
        // The defaults describe an untrimmed frame. A region 30 wide with offsetX 5 and fullWidth
        // 40 leaves 5 clear pixels on either side.
        const Texture::Frame frame{
            region,
            {element.number("offsetX", 0), element.number("offsetY", 0)},
            {element.number("fullWidth", region.width), element.number("fullHeight", region.height)},
            {element.number("pivotX", 0), element.number("pivotY", 0)}};
        // An empty region passes only when the full size is written out, since that otherwise
        // falls back to the region's.
        if (frame.fullSize.width <= 0 || frame.fullSize.height <= 0) {
            element.fail("has no size");
        }
        const std::string name = element.attribute("name");
        const Ref<Texture> texture = make<Texture>(page, scale, frame, name);
        texture->setMarks({readBoxes(element, "faces"), readBoxes(element, "words")});
        // When a name occurs twice, the later frame replaces the earlier.
        mFrames[name] = texture;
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
    // Names are sorted, so those with the prefix stand together from the lower bound on. They come
    // in text order: walk10 before walk2.
    for (auto frame = mFrames.lower_bound(prefix); frame != mFrames.end() && frame->first.starts_with(prefix);
         ++frame) {
        textures.push_back(frame->second);
    }
    return textures;
}

} // namespace engine
