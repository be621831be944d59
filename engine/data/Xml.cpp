/*
 * Parses XML text into a pugixml tree and hands out small element handles that read it. The
 * document constructor checks size, syntax and nesting depth, and stores the tree only when all
 * three pass. Handles hold bare pointers to the source and a node, so they share ownership of
 * nothing. The typed getters build on attribute and findAttribute, and a missing or malformed
 * value ends in fail, which adds the file and element to the message.
 */
#include "engine/data/Xml.h"

#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

struct XmlSource {
    std::string name;
    pugi::xml_document document;
};

namespace {

constexpr int MAX_DEPTH = 128;
// 32 MiB, or 33554432 bytes; a text of exactly this size is still accepted.
constexpr std::size_t MAX_SIZE = std::size_t{32} << 20;

std::string_view localName(std::string_view name) {
    // Without a colon, find gives npos and adding 1 wraps it to 0, so the whole name comes back.
    return name.substr(name.find(':') + 1);
}

std::string_view prefixOf(std::string_view name) {
    return contains(name, ":") ? name.substr(0, name.find(':')) : std::string_view();
}

std::string_view namespaceOf(pugi::xml_node node, std::string_view prefix) {
    const std::string declaration = prefix.empty() ? "xmlns" : fmt::format("xmlns:{}", prefix);
    // The search climbs from the node towards the root, so the nearest declaration wins. An empty
    // result means either an undeclared prefix or a declaration with an empty value.
    for (; node; node = node.parent()) {
        if (const pugi::xml_attribute found = node.attribute(declaration.c_str()))
            return found.value();
    }
    return {};
}

// Each run is trimmed by itself and joined without a separator, so " x " followed by a child
// holding "y" gives "xy". The recursion is bounded by the depth check made when the document was
// parsed.
void appendText(std::string& text, pugi::xml_node node) {
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_element)
            appendText(text, child);
        else
            text += trim(child.value());
    }
}

struct DepthCheck : pugi::xml_tree_walker {
    // Returning false ends the traversal and makes traverse report false. The root element has
    // depth 0, so nodes at depths 0 to 127 pass, text nodes included.
    bool for_each(pugi::xml_node&) override { return depth() < MAX_DEPTH; }
};

} // namespace

std::string_view XmlElement::name() const {
    return localName(pugi::xml_node(mNode).name());
}

std::string_view XmlElement::namespaceUri() const {
    const pugi::xml_node node(mNode);
    return namespaceOf(node, prefixOf(node.name()));
}

std::string XmlElement::text() const {
    std::string result;
    appendText(result, pugi::xml_node(mNode));
    return result;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> result;
    for (const pugi::xml_node child : pugi::xml_node(mNode)) {
        if (child.type() == pugi::node_element)
            result.push_back({*mSource, child.internal_object()});
    }
    return result;
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> result = children();
    std::erase_if(result, [&](const XmlElement& child) { return child.name() != name; });
    return result;
}

XmlElement XmlElement::child(std::string_view name) const {
    const std::vector<XmlElement> found = children(name);
    if (found.empty())
        fail(fmt::format("it has no <{}>", name));
    // When several children match, the first in document order is taken.
    return found.front();
}

bool XmlElement::hasAttribute(std::string_view name) const {
    return findAttribute(name) != nullptr;
}

std::string XmlElement::attribute(std::string_view name) const {
    const char* value = findAttribute(name);
    if (!value)
        fail(fmt::format("it has no attribute \"{}\"", name));
    return value;
}

std::string XmlElement::attribute(std::string_view name, std::string_view fallback) const {
    const char* value = findAttribute(name);
    return std::string(value ? value : fallback);
}

std::string XmlElement::attributeInNamespace(std::string_view uri, std::string_view name) const {
    const pugi::xml_node node(mNode);
    for (const pugi::xml_attribute candidate : node.attributes()) {
        // The default namespace does not reach attributes.
        const std::string_view prefix = prefixOf(candidate.name());
        // An attribute without a prefix can match only when the caller passes an empty uri.
        if (localName(candidate.name()) == name && (prefix.empty() ? uri.empty() : namespaceOf(node, prefix) == uri))
            return candidate.value();
    }
    return {};
}

double XmlElement::number(std::string_view name) const {
    const std::string value = attribute(name);
    const double result = textToNumber(value);
    // A blank value is refused whatever textToNumber makes of it.
    if (!std::isfinite(result) || trim(value).empty())
        fail(fmt::format("{}=\"{}\" is not a number", name, value));
    return result;
}

double XmlElement::number(std::string_view name, double fallback) const {
    // The fallback covers only an absent attribute; one that is present but malformed still
    // throws.
    return hasAttribute(name) ? number(name) : fallback;
}

int XmlElement::integer(std::string_view name) const {
    const double value = number(name);
    // A value that the conversion changes is refused: 2.5 can equal no int, so it fails here.
    if (toInt(value) != value)
        fail(fmt::format("{}=\"{}\" is not a whole number in range", name, attribute(name)));
    return toInt(value);
}

int XmlElement::integer(std::string_view name, int fallback) const {
    return hasAttribute(name) ? integer(name) : fallback;
}

bool XmlElement::boolean(std::string_view name, bool fallback) const {
    // The fallback is turned into text so that a missing attribute takes the same path as a
    // present one. The comparison is exact, so "True" throws.
    const std::string value = attribute(name, fallback ? "true" : "false");
    if (value == "true" || value == "1")
        return true;
    if (value != "false" && value != "0")
        fail(fmt::format("{}=\"{}\" is neither true nor false", name, value));
    return false;
}

void XmlElement::fail(std::string_view reason) const {
    // Uses findAttribute because attribute would call fail again for an element without a name.
    const char* label = findAttribute("name");
    const std::string detail = label ? fmt::format(" name=\"{}\"", label) : "";
    throw Error(fmt::format("{}, <{}{}>: {}", mSource->name, name(), detail, reason));
}

const char* XmlElement::findAttribute(std::string_view name) const {
    for (const pugi::xml_attribute candidate : pugi::xml_node(mNode).attributes()) {
        // Namespace declarations are skipped, so that xmlns:width is not mistaken for an attribute
        // called width. The first match wins, and the returned pointer aims into the tree.
        if (localName(candidate.name()) == name && prefixOf(candidate.name()) != "xmlns")
            return candidate.value();
    }
    return nullptr;
}

XmlDocument::XmlDocument(std::string_view text, const std::string& name) {
    if (text.size() > MAX_SIZE)
        throw Error(fmt::format("{} is too large", name));
    auto source = std::make_shared<XmlSource>();
    source->name = name;
    // load_buffer works on its own copy, so the caller's text need not outlive the constructor.
    const pugi::xml_parse_result result = source->document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw Error(fmt::format("{} is damaged at line {}: {}", name, line, result.description()));
    }
    if (DepthCheck check; !source->document.traverse(check))
        throw Error(fmt::format("{} is damaged: its elements are nested too deeply", name));
    mSource = std::move(source);
}

XmlElement XmlDocument::root() const {
    // A parse without a root element counts as failed in pugixml, so a document element exists
    // here.
    return {*mSource, mSource->document.document_element().internal_object()};
}

const std::string& XmlDocument::name() const {
    return mSource->name;
}

// Works character by character in one pass, so the ampersands it writes are not escaped again. A
// line break becomes a character reference because a parser would turn a raw one in an attribute
// into a space.
std::string escapeXml(std::string_view text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\n': result += "&#10;"; break;
        default: result += character;
        }
    }
    return result;
}

} // namespace engine
