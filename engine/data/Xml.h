#pragma once

#include "engine/data/Bytes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

struct XmlSource;

/// One element of an XmlDocument, valid while a copy of that document lives. Elements and attributes are matched by
/// local name, whatever their prefix. What is missing or malformed throws an Error naming the file and the element.
class XmlElement {
public:
    std::string_view name() const;

    /// Empty when the element is in no namespace.
    std::string_view namespaceUri() const;

    /// The text of the element and its descendants, each run trimmed.
    std::string text() const;

    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(std::string_view name) const;
    XmlElement child(std::string_view name) const;

    bool hasAttribute(std::string_view name) const;
    std::string attribute(std::string_view name) const;
    std::string attribute(std::string_view name, std::string_view fallback) const;

    /// Empty when there is no such attribute in that namespace.
    std::string attributeInNamespace(std::string_view uri, std::string_view name) const;

    /// A finite number.
    double number(std::string_view name) const;
    double number(std::string_view name, double fallback) const;

    /// A whole number that fits an int.
    int integer(std::string_view name) const;
    int integer(std::string_view name, int fallback) const;

    /// "true" or "1", "false" or "0".
    bool boolean(std::string_view name, bool fallback) const;

    /// For the caller's own checks: throws an Error naming the file and this element.
    [[noreturn]] void fail(std::string_view reason) const;

private:
    friend class XmlDocument;

    XmlElement(const XmlSource& source, pugi::xml_node_struct* node) : mSource(&source), mNode(node) {}

    const char* findAttribute(std::string_view name) const;

    const XmlSource* mSource;
    pugi::xml_node_struct* mNode;
};

/// A parsed XML file. Copies share the one read-only tree.
class XmlDocument {
public:
    /// Throws an Error naming `name` when the text is malformed or nested too deeply.
    XmlDocument(std::string_view text, const std::string& name);
    XmlDocument(ByteView bytes, const std::string& name) : XmlDocument(asText(bytes), name) {}

    XmlElement root() const;
    const std::string& name() const;

private:
    std::shared_ptr<const XmlSource> mSource;
};

/// `text` made safe to stand in an element or a quoted attribute.
std::string escapeXml(std::string_view text);

} // namespace engine
