#include "tools/tour/LayoutCheck.h"

#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Sight.h"
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/display/Image.h"
#include "engine/display/TextSprite.h"
#include "engine/display/Texture.h"
#include "game/ui/battle/ValueModifiedNotifier.h"

#include <algorithm>
#include <climits>
#include <fmt/format.h>
#include <optional>
#include <sstream>

namespace runevale {
namespace {

using namespace engine;

/// The top of a face box, drawn from the whole head, is ears, hair, hats and crowns rather than face.
constexpr double FACE_BOX_TOP_SHARE = 0.25;

std::string boxText(const Rect& box) {
    return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", box.x, box.y, box.width, box.height);
}

struct Item {
    /// A panel is a nine-slice picture other than a button's skin or a text's plate.
    enum class Kind { Text, Button, Face, Panel };
    Kind kind;
    const DisplayObject* object;
    std::string label;
    Rect box;
    /// A face's whole head, which hides what lies under it, ears and crown too; else the box.
    Rect whole;
    /// Its place in the order of painting.
    int order;
    /// In scrolled content, the part of the stage that shows its current page. The neighbouring pages may lie beyond
    /// the stage's edges by design.
    std::optional<Rect> page;
    /// A number that jumps out of the figure it hit, or rises from it, and is gone within a second.
    bool inFlight = false;
    /// Words drawn into a picture. Where they lie is the picture's, which may lie over another as pictures do: they
    /// count among the texts that a frame cuts, and a hint keeps its hero off them where it can, but they are the
    /// picture's and no fault of their own.
    bool drawn = false;
    /// A panel that is the frame of a window over the screen.
    bool frame = false;

    std::string describe() const { return fmt::format("{} {}", label, boxText(box)); }
};

bool overlaps(const Rect& a, const Rect& b) {
    return Sight::meets(a, b);
}

bool within(const Rect& inner, const Rect& outer) {
    return Sight::within(inner, outer);
}

/// A window that lies over the screen: a popup, a banner, a callout, the results. A dialog is none, for the darkness
/// that it always shows over hides all beneath it.
bool isWindowOverTheScreen(const DisplayObject& object) {
    return object.sightRole() == SightRole::Window;
}

std::string buttonLabel(const Button& button) {
    if (!button.label().empty())
        return fmt::format("the button \"{}\"", button.label());
    return button.name().empty() ? "a button" : fmt::format("the button {}", button.name());
}

bool isInFlight(const DisplayObject& object) {
    for (const DisplayObject* up = &object; up; up = up->parent()) {
        if (dynamic_cast<const ValueModifiedNotifier*>(up))
            return true;
    }
    return false;
}

/// The items of what a player sees, in the order in which they are painted.
class Survey {
public:
    Survey(const FaceTable& faces, const DisplayObject& root, const Rect& stageArea)
        : sight(root, stageArea), mFaces(faces) {
        using Kind = Sight::Seen::Kind;
        for (const Sight::Seen& seen : sight.seen()) {
            switch (seen.kind) {
            case Kind::Text:
                add(seen, Item::Kind::Text,
                    fmt::format("the text \"{}\"",
                                replaceAll(dynamic_cast<const TextSprite&>(*seen.object).text(), "\n", " / ")));
                break;
            case Kind::Words:
                add(seen, Item::Kind::Text, fmt::format("the words in {}", textureName(*seen.object)));
                items.back().drawn = true;
                break;
            case Kind::Button:
                add(seen, Item::Kind::Button, buttonLabel(dynamic_cast<const Button&>(*seen.object)));
                break;
            case Kind::Panel: add(seen, Item::Kind::Panel, "a panel"); break;
            case Kind::Picture: addFaces(seen); break;
            }
        }
    }

    /// True when something painted after `item` hides all of it. Only a text is hidden by a panel; over a face or a
    /// button, a panel of the screen's own is what a player would frown at.
    bool covered(const Item& item) const { return hidden(item, item.box, item.order, INT_MAX, nullptr); }

    /// True when what `below` has in common with `aboveBox` of `above` lies under something painted between them.
    bool hidden(const Item& below, const Item& above, const Rect& aboveBox) const {
        return hidden(below, below.box.intersected(aboveBox), below.order, above.order, above.object);
    }

    Sight sight;
    std::vector<Item> items;

private:
    bool hidden(const Item& below, const Rect& area, int after, int until, const DisplayObject* from) const {
        return sight.hides(area, after, until, from, below.kind == Item::Kind::Text);
    }

    static std::string textureName(const DisplayObject& object) {
        const Texture* texture = dynamic_cast<const Image&>(object).texture();
        return texture ? texture->name() : "a picture";
    }

    void add(const Sight::Seen& seen, Item::Kind kind, std::string label) {
        items.push_back(
            {kind, seen.object, std::move(label), seen.box, seen.box, seen.order, seen.page, isInFlight(*seen.object)});
        items.back().frame = seen.frame;
    }

    void addFaces(const Sight::Seen& seen) {
        const auto& image = dynamic_cast<const Image&>(*seen.object);
        const Texture* texture = image.texture();
        // An atlas's frame carries its own marks; a picture of its own has them in the table.
        const std::vector<Rect>* faces = !texture                          ? nullptr
                                         : !texture->marks().faces.empty() ? &texture->marks().faces
                                                                           : mFaces.find(texture->name());
        if (!faces)
            return;
        // An image may be stretched away from its picture's own size.
        const Rect own = image.localBounds();
        const double scaleX = own.width / texture->width(), scaleY = own.height / texture->height();
        for (const Rect& face : *faces) {
            const double top = face.height * FACE_BOX_TOP_SHARE;
            const Rect local{face.x * scaleX, (face.y + top) * scaleY, face.width * scaleX,
                             (face.height - top) * scaleY};
            const Rect head{face.x * scaleX, face.y * scaleY, face.width * scaleX, face.height * scaleY};
            Rect box = seen.toStage.apply(local);
            Rect whole = seen.toStage.apply(head);
            if (seen.clip) {
                box = box.intersected(*seen.clip);
                whole = whole.intersected(*seen.clip);
            }
            if (!box.isEmpty())
                items.push_back({Item::Kind::Face, seen.object, fmt::format("the face of {}", texture->name()), box,
                                 whole, seen.order, seen.page, isInFlight(*seen.object)});
        }
    }

    const FaceTable& mFaces;
};

bool contains(const DisplayObject& ancestor, const DisplayObject& object) {
    for (const DisplayObject* up = &object; up; up = up->parent()) {
        if (up == &ancestor)
            return true;
    }
    return false;
}

/// A panel belongs to the sprite that it lies in, with all that sprite holds; a frame to its whole window.
bool isPartOf(const Item& button, const Item& panel) {
    const DisplayObject* owner = panel.object->parent();
    if (panel.frame) {
        while (!isWindowOverTheScreen(*owner))
            owner = owner->parent();
    }
    return owner && contains(*owner, *button.object);
}

/// The callout that `object` stands in, and whether it stands beside its frame as a picture that reaches out of it, as
/// the hero beside a hint: its painted part, or none.
std::optional<std::pair<const Callout*, Rect>> besideACallout(const Sight::Seen& seen) {
    const auto* image = dynamic_cast<const Image*>(seen.object);
    if (seen.kind != Sight::Seen::Kind::Picture || !image->texture())
        return std::nullopt;
    const Callout* callout = nullptr;
    for (const DisplayObject* up = seen.object->parent(); up && !callout; up = up->parent()) {
        // A button's skin is the button, which its content holds.
        if (dynamic_cast<const Button*>(up))
            return std::nullopt;
        callout = dynamic_cast<const Callout*>(up);
    }
    if (!callout || !callout->content() || !seen.object->isWithin(callout->content()))
        return std::nullopt;
    Rect painted = seen.toStage.apply(image->texture()->paintedArea());
    if (seen.clip)
        painted = painted.intersected(*seen.clip);
    if (within(painted, callout->boundsIn(nullptr)))
        return std::nullopt;
    return std::pair{callout, painted};
}

/// A picture that reaches out of a callout's frame, as the hero beside a hint, must leave what the callout points at
/// and its arrow in sight.
std::vector<std::string> besideCallouts(const Survey& survey) {
    std::vector<std::string> found;
    for (const Sight::Seen& seen : survey.sight.seen()) {
        const auto beside = besideACallout(seen);
        if (!beside)
            continue;
        const auto& [callout, painted] = *beside;
        const std::string picture = fmt::format(
            "the picture {} {}", dynamic_cast<const Image&>(*seen.object).texture()->name(), boxText(painted));
        if (const DisplayObject* origin = callout->origin(); origin && origin->isOnStage()) {
            const Rect area = origin->boundsIn(nullptr);
            if (overlaps(painted, area))
                found.push_back(
                    fmt::format("{} beside a callout lies over what it points at {}", picture, boxText(area)));
        }
        if (const std::optional<Rect> arrow = callout->arrowBounds(); arrow && overlaps(painted, *arrow))
            found.push_back(fmt::format("{} beside a callout lies over its arrow {}", picture, boxText(*arrow)));
    }
    return found;
}

/// What is wrong with two items of which `above` is painted later, where they overlap in sight.
std::optional<std::string> pairFault(const Item& below, const Item& above) {
    using enum Item::Kind;
    if (below.drawn || above.drawn)
        return std::nullopt;
    if (below.kind == Text && above.kind == Text)
        return fmt::format("{} overlaps {}", above.describe(), below.describe());
    // A player cannot tell which of two buttons on top of each other a touch will press, unless one stands in the
    // other's place and hides it whole.
    if (below.kind == Button && above.kind == Button && !within(below.box, above.box))
        return fmt::format("{} overlaps {}", above.describe(), below.describe());
    const auto buttonOffPanel = [&](const Item& button, const Item& panel) {
        return button.kind == Button && panel.kind == Panel && !isPartOf(button, panel);
    };
    if (buttonOffPanel(below, above) || buttonOffPanel(above, below))
        return fmt::format("{} overlaps {}", above.describe(), below.describe());
    // Painted over a text, a head hides it as surely as a text over a face hides the face.
    if (below.kind == Face && above.kind == Text && !above.inFlight)
        return fmt::format("{} lies over {}", above.describe(), below.describe());
    if (below.kind == Text && above.kind == Face && !below.inFlight)
        return fmt::format("the head around {} {} lies over {}", above.label, boxText(above.whole), below.describe());
    return std::nullopt;
}

} // namespace

FaceTable FaceTable::load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        throw Error(fmt::format("{} is missing; the packer writes it", file.string()));
    FaceTable table;
    std::istringstream lines(readTextFile(file));
    for (std::string line; std::getline(lines, line);) {
        // Names may hold spaces, so a tab ends them.
        const std::size_t tab = line.find('\t');
        std::istringstream words(tab == line.npos ? std::string() : line.substr(tab + 1));
        std::vector<Rect>& faces = table.mFaces[line.substr(0, tab)];
        for (Rect face; words >> face.x >> face.y >> face.width >> face.height;)
            faces.push_back(face);
        if (faces.empty() || !words.eof())
            throw Error(fmt::format("{}: a line should be a picture's name, a tab and boxes of four numbers: {}",
                                    file.string(), line));
    }
    return table;
}

const std::vector<Rect>* FaceTable::find(const std::string& picture) const {
    const auto found = mFaces.find(picture);
    return found == mFaces.end() ? nullptr : &found->second;
}

std::vector<std::string> LayoutCheck::faults(DisplayObject& root, const Rect& stageArea) const {
    const Survey survey(mFaces, root, stageArea);
    std::vector<std::string> found;
    const std::vector<Item>& items = survey.items;
    for (const Item& item : items) {
        const bool seen = overlaps(item.box, stageArea) && !survey.covered(item);
        const bool placed = (item.kind == Item::Kind::Text && !item.drawn) || item.kind == Item::Kind::Button;
        const bool neighbouringPage = item.page && !overlaps(item.box, *item.page);
        if (placed && !neighbouringPage && seen && !within(item.box, stageArea))
            found.push_back(fmt::format("{} reaches off the stage {}", item.describe(), boxText(stageArea)));
    }
    for (const std::string& fault : besideCallouts(survey))
        found.push_back(fault);
    for (std::size_t at = 0; at < items.size(); ++at) {
        for (std::size_t next = at + 1; next < items.size(); ++next) {
            const Item& below = items[at];
            const Item& above = items[next];
            // Painted over a text, the whole head hides it.
            const Rect& aboveBox =
                above.kind == Item::Kind::Face && below.kind == Item::Kind::Text ? above.whole : above.box;
            if (!overlaps(below.box, aboveBox) || survey.hidden(below, above, aboveBox))
                continue;
            if (const std::optional<std::string> fault = pairFault(below, above))
                found.push_back(*fault);
        }
    }
    return found;
}

std::vector<std::string> LayoutCheck::cutTexts(DisplayObject& root, const Rect& stageArea) const {
    const Survey survey(mFaces, root, stageArea);
    std::vector<std::string> found;
    for (const Item& item : survey.items) {
        if (item.kind != Item::Kind::Text || !overlaps(item.box, stageArea) || survey.covered(item))
            continue;
        for (const Sight::Cover& cover : survey.sight.covers()) {
            if (cover.kind == Sight::Cover::Kind::Frame && item.order < cover.order && overlaps(item.box, cover.area)) {
                found.push_back(fmt::format("{} lies partly under a frame {}", item.describe(), boxText(cover.area)));
                break;
            }
        }
    }
    return found;
}

} // namespace runevale
