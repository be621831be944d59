/*
 * Holds the parts of the record codec that need no templates. The writer's part picks the AMF form
 * of unsigned numbers and table elements. The reader's part converts single values and hands out
 * the members and elements that the templates in the header walk through. Whatever may grow with
 * the input is charged to one budget per reader, and exceeding it throws.
 */
#include "engine/data/RecordCodec.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace engine {
namespace {

// Shared values are copied into each member that holds them by value, which a crafted file could multiply.
constexpr std::size_t MAX_SPENT = std::size_t{128} << 20;
constexpr std::size_t COST_PER_VALUE = 64;
constexpr std::size_t COST_PER_RECORD = 1024;
constexpr std::size_t MAX_LIST_GAP = 1024;

// Accepts a key only if all of it is a decimal int: "12" gives 12, while "12a", "" and a number
// too large for an int give nothing.
std::optional<int> indexOf(const std::string& key) {
    int index = 0;
    const auto [end, problem] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (problem != std::errc() || end != key.data() + key.size())
        return std::nullopt;
    return index;
}

} // namespace

// Values above the int range go out as doubles. Reading wraps them back: 3000000000 becomes
// -1294967296 in toInt, and the cast to unsigned restores it.
AmfValue RecordWriter::write(unsigned value) {
    if (value > static_cast<unsigned>(std::numeric_limits<int>::max()))
        return static_cast<double>(value);
    return static_cast<int>(value);
}

void RecordWriter::addElement(AmfArray& array, int index, AmfValue element) {
    if (element.isNull())
        return;
    // Keys arrive in ascending order, so the dense part takes 0, 1, 2 and so on until one is
    // absent. With keys 0, 1 and 5, the last is stored under the text "5".
    if (index == static_cast<int>(array.dense.size()))
        array.dense.push_back(std::move(element));
    else
        array.associative.emplace_back(std::to_string(index), std::move(element));
}

// Like the other plain reads, this sets the target even for null; the result lets optionals and
// tables tell null from a real value.
bool RecordReader::read(const AmfValue& value, bool& target) {
    target = value.toBool();
    return !value.isNull();
}

bool RecordReader::read(const AmfValue& value, int& target) {
    target = toInt(value.toNumber());
    return !value.isNull();
}

bool RecordReader::read(const AmfValue& value, unsigned& target) {
    target = static_cast<unsigned>(toInt(value.toNumber()));
    return !value.isNull();
}

bool RecordReader::read(const AmfValue& value, double& target) {
    target = value.toNumber();
    return !value.isNull();
}

bool RecordReader::read(const AmfValue& value, std::string& target) {
    target = value.toText();
    spend(target.size());
    return !value.isNull();
}

bool RecordReader::read(const AmfValue& value, Bytes& target) {
    if (!value.isNull() && !value.bytes())
        throw Error("a byte array was expected");
    target = value.isNull() ? Bytes() : *value.bytes();
    spend(target.size());
    return !value.isNull();
}

bool RecordReader::read(const AmfValue& value, IntVector& target) {
    // The cast selects the overload for plain vectors, which also handles null; without it this
    // function would call itself forever.
    if (!value.intVector())
        return read(value, static_cast<std::vector<int>&>(target));
    target = *value.intVector();
    spend(target.size() * sizeof(int));
    return true;
}

void RecordReader::spend(std::size_t size) {
    mSpent += size;
    if (mSpent > MAX_SPENT)
        throw Error("it holds too much data");
}

// Gives null for a null value or a dropped foreign object. A value that is no object at all throws
// even when foreign objects are dropped. A record with 10 members costs 1024 + 640.
const AmfObject* RecordReader::objectOf(const AmfValue& value, std::string_view alias) {
    const AmfObject* object = value.object();
    if (object && object->alias == alias) {
        spend(COST_PER_RECORD + object->members.size() * COST_PER_VALUE);
        return object;
    }
    if (value.isNull() || (object && mForeignObjects == ForeignObjects::Drop))
        return nullptr;
    throw Error(fmt::format("a {} record was expected", alias));
}

// Gathers both parts of an array in index order. The pointers lead into `value`, which must
// outlive the map.
std::map<int, const AmfValue*> RecordReader::elementsOf(const AmfValue& value) {
    std::map<int, const AmfValue*> elements;
    if (value.isNull())
        return elements;
    const AmfArray* array = value.array();
    if (!array)
        throw Error("a list was expected");
    spend((array->dense.size() + array->associative.size()) * COST_PER_VALUE);
    for (const AmfValue& element : array->dense)
        elements.emplace_hint(elements.end(), static_cast<int>(elements.size()), &element);
    for (const auto& [key, element] : array->associative) {
        // Keys that are not numbers are skipped, and a numeric key replaces a dense element at the
        // same index.
        if (const std::optional<int> index = indexOf(key))
            elements[*index] = &element;
    }
    return elements;
}

// Tells how many blank elements the list needs before this one: with 2 elements present, index 5
// gives 3. Indices must come in ascending order, or the subtraction would wrap.
std::size_t RecordReader::gapBefore(int index, std::size_t size) {
    // A list of records that drops foreign ones closes up instead of leaving blanks.
    if (mForeignObjects == ForeignObjects::Drop)
        return 0;
    if (index < 0 || static_cast<std::size_t>(index) > size + MAX_LIST_GAP)
        throw Error(fmt::format("a list has an element at index {}", index));
    const std::size_t gap = static_cast<std::size_t>(index) - size;
    spend(gap * COST_PER_RECORD);
    return gap;
}

} // namespace engine
