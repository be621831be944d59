/*
 * Builds one SVG document from a frame and whatever it refers to. A Scope copies the elements of
 * one drawing, prefixes their ids and notes the classes and ids they use; finish then adds the
 * matching style rules and the definitions still wanted. A reference to another picture opens a
 * nested Scope with a longer name, which writes into the same defs element. Prefixed ids and a
 * class on the enclosing groups keep equal names in different drawings from clashing.
 */
#include "tools/packer/art/SvgComposer.h"

#include "engine/data/Text.h"
#include "tools/packer/art/Expression.h"
#include "tools/packer/art/SvgSource.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <sstream>

namespace packer {
namespace {

using Names = std::set<std::string_view>;

/// Drawn only through a reference, and copied only then.
const Names UNDRAWN_ELEMENTS{"animation", "style",  "defs",   "title",   "desc",           "clipPath",
                             "mask",      "filter", "symbol", "pattern", "linearGradient", "radialGradient"};
// These describe a picture or its box, so they are not handed down to the groups that stand in for
// it. Leaving out the id also keeps those groups from repeating one.
const Names BOX_ATTRIBUTES{"id", "name", "size", "viewBox", "width", "height", "trim", "still", "loop", "version"};
/// What a part does not take along when it is lifted out of its drawing.
const Names PLACING_ATTRIBUTES{"transform", "opacity", "clip-path", "mask", "filter", "display"};

constexpr std::string_view NAME_ENDS = " .#>+~:[";

/// Copies one frame's elements into the document. Each frame that takes part has its own id prefix and style scope.
class Scope {
public:
    // All scopes of a document share `defs`, while each has a group of its own there, so that its
    // style rules reach its definitions too.
    Scope(const Frame& frame, const Scope* user, const ArtLibrary& library, std::string name, pugi::xml_node defs)
        : mFrame(frame), mUser(user), mLibrary(library), mName(std::move(name)), mDefs(defs),
          mOwnDefs(scopeGroup(defs)) {}

    void draw(pugi::xml_node parent) {
        const pugi::xml_node group = wrapLike(mFrame.drawing->element, scopeGroup(parent), {});
        for (const pugi::xml_node child : mFrame.drawing->element.children())
            copyIfDrawn(child, group);
        finish();
    }

    // Wraps the part in copies of its ancestors, so it still inherits fills, fonts and the like,
    // but not where they were placed.
    void drawPart(const std::string& id, pugi::xml_node parent, pugi::xml_node referrer) {
        const pugi::xml_node part = lookUp(id, referrer);
        copy(part, wrapLike(part.parent(), scopeGroup(parent), PLACING_ATTRIBUTES));
        finish();
    }

private:
    pugi::xml_node scopeGroup(pugi::xml_node parent) const {
        pugi::xml_node group = parent.append_child("g");
        group.append_attribute("class") = mName.c_str();
        return group;
    }

    /// Nested groups that hand down what `element` and its ancestors would.
    pugi::xml_node wrapLike(pugi::xml_node element, pugi::xml_node parent, const Names& leftOut) {
        if (element.type() != pugi::node_element)
            return parent;
        // The recursion makes the outermost ancestor's group first and ends at the document node,
        // which is not an element.
        pugi::xml_node group = wrapLike(element.parent(), parent, leftOut).append_child("g");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (!BOX_ATTRIBUTES.contains(attribute.name()) && !leftOut.contains(attribute.name()))
                copyAttribute(attribute, element, group);
        }
        return group;
    }

    void copyIfDrawn(pugi::xml_node source, pugi::xml_node parent) {
        if (source.type() != pugi::node_element)
            parent.append_copy(source);
        else if (!UNDRAWN_ELEMENTS.contains(source.name()))
            copy(source, parent);
    }

    // Attributes come first, because import and move read and replace those of the copy.
    void copy(pugi::xml_node source, pugi::xml_node parent) {
        pugi::xml_node element = parent.append_child(source.name());
        for (const pugi::xml_attribute attribute : source.attributes())
            copyAttribute(attribute, source, element);
        if (source.attribute("href").value()[0] == '@')
            import(source, element);
        if (const auto moved = mFrame.pose.find(source.attribute("id").value()); moved != mFrame.pose.end())
            move(moved->second, source, element);
        for (const pugi::xml_node child : source.children())
            copyIfDrawn(child, element);
    }

    void copyAttribute(pugi::xml_attribute attribute, pugi::xml_node source, pugi::xml_node element) {
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        // Both serve the packer and not the renderer. Without the line numbers, moving an element
        // down its file leaves the SVG, and so its cache key, unchanged.
        if (name == LINE_ATTRIBUTE || name == "pivot")
            return;
        // In the scope "s", the id "wheel" becomes "s-wheel". Noting it here keeps copyWanted from
        // copying the element a second time.
        if (name == "id") {
            mCopiedIds.insert(value);
            value = scoped(value);
        } else if (name == "class") {
            // Classes keep their names, since the rules are confined by the class of the enclosing
            // group. The words are noted to pick the rules that are needed.
            for (const std::string& word : splitWords(value))
                mClasses.insert(word);
        } else if (name == "href" && value.starts_with('#')) {
            value = "#" + refer(value.substr(1), source);
        } else if (name == "href" && !value.starts_with('@')) {
            placeOf(source).fail(fmt::format("the reference '{}' should start with # or @", value));
        } else {
            // References with @ pass through here unchanged, and import replaces them afterwards.
            value = withScopedUrls(value, source);
        }
        element.append_attribute(attribute.name()) = value.c_str();
    }

    static void set(pugi::xml_node element, const char* name, const std::string& value) {
        element.remove_attribute(name);
        element.append_attribute(name) = value.c_str();
    }

    static void move(const Movement& movement, pugi::xml_node source, pugi::xml_node element) {
        const auto pivot = source.attribute("pivot") ? numbersOf(source, "pivot", 2) : std::vector{0., 0.};
        // The movement goes after the element's own transform, so it acts in the element's own
        // coordinates and is then placed along with it. Without a pivot it is given the origin.
        const std::string own = element.attribute("transform").value();
        set(element, "transform", own + (own.empty() ? "" : " ") + movement.transform(pivot[0], pivot[1]));
        // Replaces the element's own opacity and does not multiply it.
        if (movement.opacity)
            set(element, "opacity", shortNumber(*movement.opacity));
        // The renderer ignores a transform that it cannot invert, and would draw the element at full size.
        if (std::abs(movement.scale) * std::min(std::abs(movement.scaleX), std::abs(movement.scaleY)) < 1e-3)
            set(element, "display", "none");
    }

    void import(pugi::xml_node source, pugi::xml_node use) {
        // Skips the @. "wheel#rim" names the part "rim" of the picture "wheel", and "wheel" alone
        // the whole picture.
        const std::string reference = source.attribute("href").value() + 1;
        const std::size_t hash = reference.find('#');
        const Frame& other = mLibrary.find(reference.substr(0, hash), mFrame.home, placeOf(source));
        // The first import in the scope "s" is called "s_0" and the next "s_1"; one inside "s_0"
        // becomes "s_0_0", so names stay unique. A repeated reference finds its entry and reuses
        // the definition.
        const auto [entry, isNew] = mImports.emplace(reference, fmt::format("{}_{}", mName, mImports.size()));
        if (isNew)
            define(entry->second, other,
                   hash == reference.npos ? std::nullopt : std::optional(reference.substr(hash + 1)), source);
        set(use, "href", "#" + entry->second);
        // A part is defined as a plain group, which has no box to fit into a width and height.
        if (hash != reference.npos)
            return;
        const Drawing& drawing = *other.drawing;
        // A missing side follows from the given one: width 50 for a drawing of 100 by 80 gives
        // scale 0.5 and height 40. With neither, the drawing's own size is used; with both, each
        // is kept.
        const double scale = use.attribute("width")
                                 ? use.attribute("width").as_double() / drawing.width
                                 : use.attribute("height").as_double(drawing.height) / drawing.height;
        set(use, "width", shortNumber(use.attribute("width").as_double(drawing.width * scale)));
        set(use, "height", shortNumber(use.attribute("height").as_double(drawing.height * scale)));
    }

    void define(const std::string& id, const Frame& other, const std::optional<std::string>& part,
                pugi::xml_node source) {
        // Meeting the same referring element again further up the chain means that the imports
        // would never end. Using one picture twice through different elements is fine.
        for (const Scope* scope = this; scope; scope = scope->mUser) {
            if (scope->mImporter == source)
                placeOf(source).fail(fmt::format("'{}' ends up using itself", other.name));
        }
        // A symbol has a view box and scales to the size of its use. A reference with # gets a
        // group and stays in its own coordinates; with nothing after the #, that group holds the
        // whole drawing.
        pugi::xml_node holder = mDefs.append_child(part ? "g" : "symbol");
        set(holder, "id", id);
        Scope scope(other, this, mLibrary, id, mDefs);
        // Has to be set before drawing, because nested imports check it to find a cycle.
        scope.mImporter = source;
        if (!part) {
            set(holder, "viewBox", fmt::format("{}", fmt::join(other.drawing->viewBox, " ")));
            scope.draw(holder);
        } else if (part->empty()) {
            scope.draw(holder);
        } else {
            scope.drawPart(*part, holder, source);
        }
    }

    std::string scoped(const std::string& id) const { return mName + "-" + id; }

    std::string refer(const std::string& id, pugi::xml_node referrer) {
        // The copying is put off until finish, so elements that refer to each other do not
        // recurse.
        mWanted.emplace_back(id, referrer);
        return scoped(id);
    }

    std::string withScopedUrls(std::string text, pugi::xml_node referrer) {
        constexpr std::string_view OPENING = "url(#";
        // Turns "url(#glow)" into "url(#s-glow)". The search goes on from the replaced id, behind
        // the opening, so no reference is prefixed twice.
        for (std::size_t at = text.find(OPENING); at != text.npos; at = text.find(OPENING, at)) {
            at += OPENING.size();
            const std::size_t length = text.find(')', at) - at;
            text.replace(at, length, refer(text.substr(at, length), referrer));
        }
        return text;
    }

    /// The drawing's own ids come first, then those of its file's other pictures, then the shared ones.
    pugi::xml_node lookUp(const std::string& id, pugi::xml_node referrer) const {
        const auto& own = mFrame.drawing->definitions.elements;
        if (const auto found = own.find(id); found != own.end())
            return found->second;
        if (const pugi::xml_node nearby = mFrame.drawing->element.root().find_node(
                [&](pugi::xml_node node) { return id == node.attribute("id").value(); }))
            return nearby;
        const auto& shared = mLibrary.shared().elements;
        if (!shared.contains(id))
            placeOf(referrer).fail(fmt::format("'{}' has no element with the id '{}'", mFrame.drawing->name, id));
        return shared.at(id);
    }

    void copyWanted() {
        // Copying an element can add to the queue, so the loop runs until nothing new is wanted.
        while (!mWanted.empty()) {
            // Taken as copies, because pop_front destroys the entry.
            const auto [id, referrer] = mWanted.front();
            mWanted.pop_front();
            if (!mCopiedIds.contains(id))
                copy(lookUp(id, referrer), mOwnDefs);
        }
    }

    bool mayApply(const std::string& selector) const {
        const std::size_t dot = selector.find('.');
        // Tests only the first class: "g.wheel:hover" and ".wheel .rim" both depend on "wheel". A
        // selector without a class is kept.
        return dot == selector.npos ||
               mClasses.contains(selector.substr(dot + 1, selector.find_first_of(NAME_ENDS, dot + 1) - dot - 1));
    }

    std::string styleSheet() {
        std::string css;
        // The shared rules come first, so that at equal specificity the drawing's own rules win.
        for (const Definitions* definitions : {&mLibrary.shared(), &mFrame.drawing->definitions}) {
            for (const StyleRule& rule : definitions->rules) {
                if (mayApply(rule.selector))
                    css += fmt::format(".{} {}{{{}}}", mName, engine::replaceAll(rule.selector, "#", "#" + scoped("")),
                                       withScopedUrls(rule.declarations, rule.source));
            }
        }
        return css;
    }

    /// Rules can want definitions, and those can have classes that want more rules.
    void finish() {
        // Called just for its failure when a pose names an id that does not exist.
        for (const auto& [id, movement] : mFrame.pose)
            lookUp(id, mFrame.drawing->element);
        std::string css;
        std::size_t classCount = 0;
        // Repeats until a pass of copying brings no new class; by then the sheet holds all the
        // rules that may apply. The set of classes only grows, so this ends. Wishes queued again
        // by a later pass are skipped as already copied.
        do {
            classCount = mClasses.size();
            css = styleSheet();
            copyWanted();
        } while (mClasses.size() != classCount);
        mDefs.append_child("style").text() = css.c_str();
    }

    const Frame& mFrame;
    const Scope* mUser;
    const ArtLibrary& mLibrary;
    // Must stay declared before mOwnDefs, whose initialiser reads it through scopeGroup.
    std::string mName;
    pugi::xml_node mDefs;
    pugi::xml_node mOwnDefs;
    // The element whose reference opened this scope; null for the frame itself.
    pugi::xml_node mImporter;
    std::set<std::string> mCopiedIds;
    std::set<std::string> mClasses;
    std::deque<std::pair<std::string, pugi::xml_node>> mWanted;
    std::map<std::string, std::string> mImports;
};

} // namespace

std::string composeSvg(const Frame& frame, const ArtLibrary& library) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("viewBox") = fmt::format("{}", fmt::join(frame.drawing->viewBox, " ")).c_str();
    // Lets the drawing fill its box exactly, even where the box's proportions differ from the view
    // box.
    root.append_attribute("preserveAspectRatio") = "none";
    root.append_attribute("font-family") = "Comic Neue";
    root.append_attribute("font-weight") = "700";
    Scope(frame, nullptr, library, "s", root.append_child("defs")).draw(root);

    std::ostringstream text;
    // Adds no indentation, which could show up as spaces within text.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace packer
