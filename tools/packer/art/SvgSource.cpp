/*
 * Reads an SVG source file into a document in which loops are unrolled, variables filled in and
 * attributes checked. The Expander walks the parsed source and appends copies, marking each
 * element with its source line. A comment with the file's name comes first in the document; from
 * these two placeOf later tells where an element was written. Errors are reported at their place
 * in the file.
 */
#include "tools/packer/art/SvgSource.h"

#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "tools/packer/art/Expression.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <set>

namespace packer {
namespace {

// Anything else is refused, apart from filter primitives, whose names start with "fe", and "each",
// which is never copied.
const std::set<std::string_view> ELEMENTS{
    "animation", "circle",   "clipPath", "defs", "desc",           "ellipse",       "filter",
    "g",         "line",     "marker",   "mask", "path",           "pattern",       "picture",
    "polygon",   "polyline", "rect",     "stop", "style",          "svg",           "symbol",
    "text",      "title",    "tspan",    "use",  "linearGradient", "radialGradient"};

// Numbers taken by one round of a command. Keys are lowercase, since relative and absolute forms
// take equally many.
const std::map<char, int> PATH_ARGUMENTS{{'m', 2}, {'l', 2}, {'h', 1}, {'v', 1}, {'c', 6},
                                         {'s', 4}, {'q', 4}, {'t', 2}, {'a', 7}, {'z', 0}};

/// Takes the numbers that follow a path command off the front of `data` and counts them.
int takeArguments(std::string_view& data, char command) {
    for (int count = 0;; ++count) {
        // A plus sign is skipped as well, because from_chars does not accept one.
        data.remove_prefix(std::min(data.find_first_not_of(" ,+\t\r\n"), data.size()));
        // An arc's two flags are single digits that need no separator.
        const bool isFlag = command == 'a' && (count % 7 == 3 || count % 7 == 4);
        // In "a5 5 0 0110 10" the flags are read as 0 and 1, and the next number is 10.
        const std::string_view number = isFlag ? data.substr(0, 1) : data;
        double value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc())
            return count;
        data.remove_prefix(end - data.data());
    }
}

void checkPathData(std::string_view data, const Place& place) {
    while (!data.empty()) {
        // Kept from before the command is consumed, so that messages can quote it.
        const std::string_view start = data.substr(0, 40);
        const auto command = PATH_ARGUMENTS.find(char(std::tolower(static_cast<unsigned char>(data.front()))));
        if (command == PATH_ARGUMENTS.end())
            place.fail(fmt::format("the path is unreadable at '{}'", start));
        data.remove_prefix(1);
        const auto [letter, wanted] = *command;
        const int count = takeArguments(data, letter);
        // Arguments may repeat in whole sets: "l 1 2 3 4" is two lines, while "l 1 2 3" fails.
        // Only z goes without numbers.
        if (wanted == 0 ? count != 0 : count == 0 || count % wanted != 0)
            place.fail(fmt::format("the path command at '{}' has {} numbers, but takes {}", start, count, wanted));
    }
}

class Expander {
public:
    // Has to be given the very text that is parsed, since offsets are looked up against its line
    // ends.
    Expander(std::string file, std::string_view text) : mFile(std::move(file)) {
        for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
            mLineEnds.push_back(std::ptrdiff_t(at));
    }

    Place placeAt(std::ptrdiff_t offset) const {
        return {mFile, 1 + int(std::lower_bound(mLineEnds.begin(), mLineEnds.end(), offset) - mLineEnds.begin())};
    }

    void expand(pugi::xml_node source, pugi::xml_node parent, const Variables& variables) const {
        // The offset is into the parsed source, so expand must be given nodes of that document and
        // not copies.
        const Place place = placeAt(source.offset_debug());
        if (source.type() != pugi::node_element) {
            copyText(source.value(), parent, variables, place);
        } else if (const pugi::xml_attribute loop = source.attribute("for")) {
            // Each round brings its own variables, which apply to the element's attributes as well
            // as to its children.
            for (const Variables& round : loopRounds(loop.value(), variables, place))
                copyElement(source, parent, round, place);
        } else {
            copyElement(source, parent, variables, place);
        }
    }

private:
    static void copyText(std::string_view text, pugi::xml_node parent, const Variables& variables, const Place& place) {
        std::string filled(text);
        if (std::string_view(parent.name()) == "style") {
            // Style sheets have braces of their own, so they take plain variables only.
            for (const auto& [name, value] : variables)
                filled = engine::replaceAll(filled, "{" + name + "}", value);
        } else {
            filled = substitute(text, variables, place);
        }
        parent.append_child(pugi::node_pcdata).set_value(filled.c_str());
    }

    void copyElement(pugi::xml_node source, pugi::xml_node parent, const Variables& variables,
                     const Place& place) const {
        const std::string_view name = source.name();
        // An "each" leaves no element behind: its children go straight to the parent, so a loop
        // can repeat several siblings without a group.
        if (name != "each") {
            if (!ELEMENTS.contains(name) && !name.starts_with("fe"))
                place.fail(fmt::format("<{}> cannot be drawn", name));
            // From here on the parent is the new copy, which receives the children.
            parent = parent.append_child(source.name());
            copyAttributes(source, parent, variables, place);
        }
        for (const pugi::xml_node child : source.children())
            expand(child, parent, variables);
    }

    static void copyAttributes(pugi::xml_node source, pugi::xml_node copy, const Variables& variables,
                               const Place& place) {
        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string_view written = attribute.name();
            // The loop has been dealt with by expand, and the composer declares the namespace on
            // its own root.
            if (written == "for" || written.starts_with("xmlns"))
                continue;
            const char* name = written == "xlink:href" ? "href" : attribute.name();
            // Also catches an element with both href and xlink:href, which end up under one name.
            if (copy.attribute(name))
                place.fail(fmt::format("the attribute '{}' is given twice", name));
            const std::string value = substitute(attribute.value(), variables, place);
            // Checked after substitution, since variables can supply parts of the path.
            if (written == "d")
                checkPathData(engine::trim(value), place);
            copy.append_attribute(name) = value.c_str();
        }
        copy.append_attribute(LINE_ATTRIBUTE) = place.line;
    }

    std::string mFile;
    std::vector<std::ptrdiff_t> mLineEnds;
};

} // namespace

void loadSvgSource(const std::filesystem::path& file, pugi::xml_document& document) {
    const std::string text = engine::readTextFile(file);
    const Expander expander(file.string(), text);
    pugi::xml_document source;
    // The offset of a parse error is turned into a line in the same way as that of a node.
    if (const pugi::xml_parse_result result = source.load_buffer(text.data(), text.size()); !result)
        expander.placeAt(result.offset).fail(result.description());
    if (!source.child("svg"))
        expander.placeAt(0).fail("the root element must be <svg>");
    // A leading comment carries the file's name to wherever its elements are used.
    document.append_child(pugi::node_comment).set_value(file.c_str());
    // A file may hold several root elements in a row; each becomes a sibling in the document.
    for (const pugi::xml_node root : source.children("svg"))
        expander.expand(root, document, {});
}

Place placeOf(pugi::xml_node element) {
    return {element.root().first_child().value(), element.attribute(LINE_ATTRIBUTE).as_int()};
}

std::vector<double> numbersOf(pugi::xml_node element, const char* attribute, std::size_t count) {
    const Place place = placeOf(element);
    std::vector<double> numbers;
    for (const std::string& word : splitWords(element.attribute(attribute).value(), " ,"))
        numbers.push_back(parseNumber(word, place));
    // A missing attribute yields no numbers, so it fails here unless none were asked for.
    if (numbers.size() != count)
        place.fail(fmt::format("'{}' takes {} number(s)", attribute, count));
    return numbers;
}

} // namespace packer
