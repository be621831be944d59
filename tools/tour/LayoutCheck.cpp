#include "tools/tour/LayoutCheck.h"

#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextSprite.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/ui/battle/ValueModifiedNotifier.h"
#include "game/ui/dialogs/DialogBase.h"
#include "game/ui/dialogs/DialogCharacterDetails.h"
#include "game/ui/notifications/NotificationBase.h"
#include "game/ui/screens/gameOver/CmpGameOverResults.h"
#include "game/ui/widgets/CmpPlatedLabel.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <sstream>

namespace runevale {
namespace {

using namespace engine;

/// What lies below a cover this dark is only a backdrop.
constexpr double COVER_ALPHA = 0.5;
/// The top of a face box, drawn from the whole head, is ears, hair, hats and crowns rather than face.
constexpr double FACE_BOX_TOP_SHARE = 0.25;
/// What is fainter than this a player does not see.
constexpr double SEEN_ALPHA = 0.05;

std::string boxText(const Rect& box) {
    return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", box.x, box.y, box.width, box.height);
}

struct Item {
    /// A panel is a nine-slice picture other than a button's skin.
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

    std::string describe() const { return fmt::format("{} {}", label, boxText(box)); }
};

struct Cover {
    /// What it hides, on the stage.
    Rect area;
    int order;
    /// A frame's body, rather than a cover of the whole stage.
    bool frame = false;
};

bool overlaps(const Rect& a, const Rect& b) {
    const Rect common = a.intersected(b);
    return common.width > LayoutCheck::TOLERANCE && common.height > LayoutCheck::TOLERANCE;
}

bool within(const Rect& inner, const Rect& outer) {
    constexpr double SLACK = LayoutCheck::TOLERANCE;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK &&
           inner.bottom() <= outer.bottom() + SLACK;
}

/// A window that lies over the screen: a popup, a dialog, a banner, a callout, the results.
bool isWindowOverTheScreen(const DisplayObject& object) {
    return dynamic_cast<const Callout*>(&object) || dynamic_cast<const PopupBase*>(&object) ||
           dynamic_cast<const DialogBase*>(&object) || dynamic_cast<const DialogCharacterDetails*>(&object) ||
           dynamic_cast<const NotificationBase*>(&object) || dynamic_cast<const CmpGameOverResults*>(&object);
}

/// The frame of such a window: the nine-slice picture beneath everything else in it, or beneath everything else in the
/// part of it that lies lowest. A button's skin is never one.
bool isFrame(const DisplayObject& object) {
    if (!dynamic_cast<const NineSliceImage*>(&object))
        return false;
    for (const DisplayObject* below = &object; const Sprite* parent = below->parent(); below = parent) {
        if (parent->children().front().get() != below || dynamic_cast<const Button*>(parent))
            return false;
        if (isWindowOverTheScreen(*parent))
            return true;
    }
    return false;
}

/// The soft shadow under a label is part of its text, not a panel of the screen: its fading edge may reach a
/// neighbouring button.
bool isTextsPlate(const DisplayObject& object) {
    return dynamic_cast<const CmpPlatedLabel*>(object.parent()) != nullptr;
}

std::string buttonLabel(const Button& button) {
    if (!button.label().empty())
        return fmt::format("the button \"{}\"", button.label());
    return button.name().empty() ? "a button" : fmt::format("the button {}", button.name());
}

/// Collects the items and covers of the showing tree in the order in which they are painted.
class Survey {
public:
    Survey(const FaceTable& faces, const Rect& stageArea) : mFaces(faces), mStageArea(stageArea) {}

    void walk(DisplayObject& object, const Matrix& matrix, double alpha, std::optional<Rect> clip,
              std::optional<Rect> page = std::nullopt, bool inFlight = false, bool inButton = false) {
        alpha *= object.alpha();
        if (!object.visible() || alpha < SEEN_ALPHA)
            return;
        const int order = mOrder++;
        inFlight = inFlight || dynamic_cast<const ValueModifiedNotifier*>(&object);
        mObject = &object;
        mPage = page;
        mInFlight = inFlight;
        if (const auto* text = dynamic_cast<const TextSprite*>(&object))
            addText(*text, matrix, clip, order);
        else if (const auto* button = dynamic_cast<const Button*>(&object))
            addItem(Item::Kind::Button, buttonLabel(*button), object.transformedBounds(matrix), clip, order);
        else if (dynamic_cast<const NineSliceImage*>(&object) && !inButton && !isTextsPlate(object))
            addItem(Item::Kind::Panel, "a panel", object.transformedBounds(matrix), clip, order);
        if (isFrame(object) && alpha >= COVER_ALPHA)
            covers.push_back({object.transformedBounds(matrix), order, true});
        if (const auto* image = dynamic_cast<const Image*>(&object))
            addFaces(*image, matrix, clip, order);
        if (const auto* quad = dynamic_cast<const Quad*>(&object);
            quad && alpha >= COVER_ALPHA && within(mStageArea, quad->transformedBounds(matrix)))
            covers.push_back({mStageArea, order});

        const auto* sprite = dynamic_cast<const Sprite*>(&object);
        if (!sprite)
            return;
        if (sprite->clipRect()) {
            const Rect own = matrix.apply(*sprite->clipRect());
            clip = clip ? clip->intersected(own) : own;
        }
        if (dynamic_cast<const ScrollContainer*>(&object))
            page = object.transformedBounds(matrix);
        inButton = inButton || dynamic_cast<const Button*>(&object);
        for (const Ref<DisplayObject>& child : std::vector(sprite->children()))
            walk(*child, matrix * child->localMatrix(), alpha, clip, page, inFlight, inButton);
    }

    std::vector<Item> items;
    std::vector<Cover> covers;

private:
    void addText(const TextSprite& text, const Matrix& matrix, std::optional<Rect> clip, int order) {
        if (trim(text.text()).empty() || text.glyphBounds().isEmpty())
            return;
        addItem(Item::Kind::Text, fmt::format("the text \"{}\"", replaceAll(text.text(), "\n", " / ")),
                matrix.apply(text.glyphBounds()), clip, order);
    }

    void addFaces(const Image& image, const Matrix& matrix, std::optional<Rect> clip, int order) {
        const Texture* texture = image.texture();
        const std::vector<Rect>* faces = texture ? mFaces.find(texture->name()) : nullptr;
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
            addItem(Item::Kind::Face, fmt::format("the face of {}", texture->name()), matrix.apply(local), clip, order,
                    matrix.apply(head));
        }
    }

    void addItem(Item::Kind kind, std::string label, Rect box, std::optional<Rect> clip, int order,
                 std::optional<Rect> whole = std::nullopt) {
        if (clip) {
            box = box.intersected(*clip);
            if (whole)
                whole = whole->intersected(*clip);
        }
        if (!box.isEmpty())
            items.push_back({kind, mObject, std::move(label), box, whole.value_or(box), order, mPage, mInFlight});
    }

    const FaceTable& mFaces;
    Rect mStageArea;
    int mOrder = 0;
    const DisplayObject* mObject = nullptr;
    std::optional<Rect> mPage;
    bool mInFlight = false;
};

/// True when something painted later hides all of `item`.
bool covered(const Item& item, const std::vector<Cover>& covers) {
    return std::ranges::any_of(
        covers, [&](const Cover& cover) { return item.order < cover.order && within(item.box, cover.area); });
}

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
    if (isFrame(*panel.object)) {
        while (!isWindowOverTheScreen(*owner))
            owner = owner->parent();
    }
    return owner && contains(*owner, *button.object);
}

/// What is wrong with two items of which `above` is painted later, where they overlap in sight.
std::optional<std::string> pairFault(const Item& below, const Item& above) {
    using enum Item::Kind;
    if (below.kind == Text && above.kind == Text)
        return fmt::format("{} overlaps {}", above.describe(), below.describe());
    // A player cannot tell which of two buttons on top of each other a touch will press, unless one stands in the
    // other's place and hides it whole.
    if (below.kind == Button && above.kind == Button && !within(below.box, above.box))
        return fmt::format("{} overlaps {}", above.describe(), below.describe());
    const auto buttonOffPanel = [](const Item& button, const Item& panel) {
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
    Survey survey(mFaces, stageArea);
    survey.walk(root, root.localMatrix(), 1, std::nullopt);

    // True when what `below` and `above` have in common lies under something painted between them.
    const auto hidden = [&](const Item& below, const Item& above, const Rect& aboveBox) {
        const Rect common = below.box.intersected(aboveBox);
        for (const Cover& cover : survey.covers) {
            if (below.order < cover.order && cover.order <= above.order && within(common, cover.area))
                return true;
        }
        return false;
    };

    std::vector<std::string> found;
    const std::vector<Item>& items = survey.items;
    for (const Item& item : items) {
        const bool seen = overlaps(item.box, stageArea) && !covered(item, survey.covers);
        const bool placed = item.kind == Item::Kind::Text || item.kind == Item::Kind::Button;
        const bool neighbouringPage = item.page && !overlaps(item.box, *item.page);
        if (placed && !neighbouringPage && seen && !within(item.box, stageArea))
            found.push_back(fmt::format("{} reaches off the stage {}", item.describe(), boxText(stageArea)));
    }
    for (std::size_t at = 0; at < items.size(); ++at) {
        for (std::size_t next = at + 1; next < items.size(); ++next) {
            const Item& below = items[at];
            const Item& above = items[next];
            // Painted over a text, the whole head hides it.
            const Rect& aboveBox =
                above.kind == Item::Kind::Face && below.kind == Item::Kind::Text ? above.whole : above.box;
            if (!overlaps(below.box, aboveBox) || hidden(below, above, aboveBox))
                continue;
            if (const std::optional<std::string> fault = pairFault(below, above))
                found.push_back(*fault);
        }
    }
    return found;
}

std::vector<std::string> LayoutCheck::cutTexts(DisplayObject& root, const Rect& stageArea) const {
    Survey survey(mFaces, stageArea);
    survey.walk(root, root.localMatrix(), 1, std::nullopt);
    std::vector<std::string> found;
    for (const Item& item : survey.items) {
        if (item.kind != Item::Kind::Text || !overlaps(item.box, stageArea) || covered(item, survey.covers))
            continue;
        for (const Cover& cover : survey.covers) {
            if (cover.frame && item.order < cover.order && overlaps(item.box, cover.area)) {
                found.push_back(fmt::format("{} lies partly under a frame {}", item.describe(), boxText(cover.area)));
                break;
            }
        }
    }
    return found;
}

} // namespace runevale
