/*
 * Decodes AMF 3 bytes into AmfValue trees. A value starts with a marker byte; simple ones are read
 * directly, while containers, dates, XML and byte arrays go through a header that either defines
 * new content or refers back to an earlier value. Strings, object traits and these referable
 * values each have a table, filled in reading order, so the order of reads decides what later
 * references mean. Every read goes through take, which checks the bytes left, and damaged input
 * ends in an Error that names the source.
 */
#include "engine/data/AmfReader.h"

#include "engine/data/AmfMarker.h"
#include "engine/data/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// References let a small file stand for a huge tree, so the tree's size has a limit of its own.
constexpr std::size_t MAX_DECODED_SIZE = std::size_t{128} << 20;

struct Traits {
    std::string alias;
    bool dynamic = false;
    std::vector<std::string> sealedNames;
};

// The height counts the levels of nesting including the value itself: 1 for an empty array, 2 for
// an array that holds one.
struct Referent {
    AmfValue value;
    int height = 0;
};

/// Decodes one top-level value and holds its reference tables.
class Decoder {
public:
    Decoder(ByteView& rest, const std::string& name) : mRest(rest), mName(name) {}

    AmfValue value() {
        // Charged before reading, because a value of a single byte still takes up a whole slot in
        // memory.
        spend(sizeof(AmfMembers::value_type));
        const auto marker = static_cast<AmfMarker>(byte());
        switch (marker) {
        case AmfMarker::Undefined: return AmfValue::Undefined{};
        case AmfMarker::Null: return {};
        case AmfMarker::False: return false;
        case AmfMarker::True: return true;
        // Shifting up and back down spreads the sign bit of the 29-bit number: 0x1FFFFFFF becomes
        // -1.
        case AmfMarker::Integer: return static_cast<int>(u29() << 3) >> 3;
        case AmfMarker::Double: return real();
        case AmfMarker::String: return string();
        default: break;
        }
        if (marker > AmfMarker::Dictionary)
            fail(fmt::format("unknown type marker {}", static_cast<int>(marker)));
        const std::uint32_t header = u29();
        // The lowest bit tells new content from a reference: header 7 defines a value with the
        // number 3, and header 6 refers to entry 3.
        return header & 1 ? define(marker, header >> 1) : refer(header >> 1);
    }

private:
    [[noreturn]] void fail(std::string_view reason) const {
        throw Error(fmt::format("{} is damaged: {}", mName, reason));
    }

    void spend(std::size_t size) {
        mDecodedSize += size;
        if (mDecodedSize > MAX_DECODED_SIZE)
            fail("it holds too much data");
    }

    void reachDepth(int depth) {
        if (depth > MAX_AMF_DEPTH)
            fail("its values are nested too deeply");
        mDeepest = std::max(mDeepest, depth);
    }

    ByteView take(std::size_t count) {
        if (count > mRest.size())
            fail("it ends in the middle of a value");
        const ByteView taken = mRest.first(count);
        mRest = mRest.subspan(count);
        return taken;
    }

    std::uint8_t byte() { return take(1)[0]; }

    std::uint64_t bigEndian(std::size_t size) {
        std::uint64_t result = 0;
        for (const std::uint8_t part : take(size))
            result = result << 8 | part;
        return result;
    }

    double real() { return std::bit_cast<double>(bigEndian(sizeof(double))); }

    std::uint32_t u29() {
        std::uint32_t result = 0;
        // Three bytes give 7 bits each, with the top bit saying that more follow, and a fourth
        // gives all 8, which makes 29. For example, 0x81 0x00 is 1 << 7 | 0 = 128.
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t part = byte();
            result = result << 7 | (part & 0x7F);
            if (!(part & 0x80))
                return result;
        }
        return result << 8 | byte();
    }

    template <class T>
    const T& entry(const std::vector<T>& table, std::size_t index) const {
        if (index >= table.size())
            fail("a reference points at nothing");
        return table[index];
    }

    // Each copy is charged, including one made through a reference, which costs the file only a
    // few bytes.
    std::string copyOf(std::string_view text) {
        spend(text.size());
        return std::string(text);
    }

    std::string string() {
        const std::uint32_t header = u29();
        if (!(header & 1))
            return copyOf(entry(mStrings, header >> 1));
        const std::string_view text = asText(take(header >> 1));
        // Empty strings take no table entry; storing them would shift the indexes of later
        // references. The entries are views into the input, which must outlive the decoder.
        if (!text.empty())
            mStrings.push_back(text);
        return copyOf(text);
    }

    AmfValue refer(std::size_t index) {
        const Referent& referent = entry(mReferents, index);
        // The referenced value brings its whole height to this depth, so chained references cannot
        // build a tree beyond the limit. At depth 60, a value of height 5 is refused.
        reachDepth(mDepth + referent.height);
        if (const std::string* text = referent.value.text())
            spend(text->size());
        return referent.value;
    }

    // The entry stays null until the container is complete: a cycle of shared owners would never be freed.
    AmfValue define(AmfMarker marker, std::uint32_t header) {
        // The entry is claimed before the contents are read, since nested values take the
        // following indexes. It is kept as an index because the table may move as it grows.
        const std::size_t index = mReferents.size();
        mReferents.emplace_back();
        spend(sizeof(Referent) + sizeof(AmfObject));
        // Starting again from 0 measures this value alone; the outer maximum is merged back
        // afterwards.
        const int deepestOutside = std::exchange(mDeepest, 0);
        reachDepth(++mDepth);
        AmfValue result = contents(marker, header);
        --mDepth;
        mReferents[index] = {result, mDeepest - mDepth};
        mDeepest = std::max(mDeepest, deepestOutside);
        return result;
    }

    // What the header means depends on the marker: a length in bytes for XML and byte arrays, a
    // count for arrays and collections, traits bits for objects. A date ignores it.
    AmfValue contents(AmfMarker marker, std::uint32_t header) {
        switch (marker) {
        case AmfMarker::Date: return real();
        case AmfMarker::Array: return array(header);
        case AmfMarker::Object: return object(header);
        case AmfMarker::Xml:
        case AmfMarker::XmlDocument: return copyOf(asText(take(header)));
        case AmfMarker::ByteArray: {
            const ByteView bytes = take(header);
            return Bytes(bytes.begin(), bytes.end());
        }
        default: return collection(marker, header);
        }
    }

    AmfValue collection(AmfMarker marker, std::size_t count) {
        byte(); // "Fixed length" or "weak keys", which mean nothing here.
        if (marker == AmfMarker::Dictionary)
            return AmfArray{values(count * 2), {}};
        if (marker == AmfMarker::VectorObject) {
            // Has to be read even though it is dropped, as it may add an entry to the string
            // table.
            string(); // The elements' type name.
            return AmfArray{values(count), {}};
        }
        if (marker == AmfMarker::VectorInt) {
            IntVector integers;
            while (integers.size() < count)
                integers.push_back(static_cast<int>(bigEndian(sizeof(int))));
            return integers;
        }
        AmfArray numbers;
        while (numbers.dense.size() < count) {
            spend(sizeof(AmfValue));
            // Unsigned numbers may exceed the range of int, so they are kept as doubles.
            numbers.dense.emplace_back(marker == AmfMarker::VectorDouble ? real()
                                                                         : static_cast<double>(bigEndian(sizeof(int))));
        }
        return numbers;
    }

    std::vector<AmfValue> values(std::size_t count) {
        // Nothing is reserved for the stated count, so a count beyond the data fails in take and
        // not in a huge allocation.
        std::vector<AmfValue> result;
        while (result.size() < count)
            result.push_back(value());
        return result;
    }

    void namedValues(AmfMembers& members) {
        for (std::string name = string(); !name.empty(); name = string())
            members.emplace_back(std::move(name), value());
    }

    AmfArray array(std::size_t denseCount) {
        AmfArray result;
        // The named part comes first in the data and ends with an empty name, so it must be read
        // before the dense part.
        namedValues(result.associative);
        result.dense = values(denseCount);
        return result;
    }

    // From the lowest bit up, the header holds: defined here, own encoding, dynamic, then the
    // count of sealed names. Header 21 (binary 10101) defines a dynamic class with 2 sealed names.
    std::shared_ptr<const Traits> traits(std::uint32_t header) {
        if (!(header & 1))
            return entry(mTraits, header >> 1);
        if (header & 2)
            fail("it holds an object with an encoding of its own");
        auto result = std::make_shared<Traits>(Traits{string(), (header & 4) != 0, {}});
        while (result->sealedNames.size() < header >> 3) {
            spend(sizeof(std::string));
            result->sealedNames.push_back(string());
        }
        return mTraits.emplace_back(std::move(result));
    }

    AmfObject object(std::uint32_t header) {
        // Holding a shared pointer keeps the traits valid while nested objects add to the table.
        const std::shared_ptr<const Traits> type = traits(header);
        AmfObject result{copyOf(type->alias), {}};
        // Each member needs at least one byte of input, so the bytes left cap the reservation.
        result.members.reserve(std::min(type->sealedNames.size(), mRest.size()));
        for (const std::string& name : type->sealedNames)
            result.members.emplace_back(copyOf(name), value());
        if (type->dynamic)
            namedValues(result.members);
        return result;
    }

    ByteView& mRest;
    const std::string& mName;
    std::vector<std::string_view> mStrings;
    std::vector<std::shared_ptr<const Traits>> mTraits;
    std::vector<Referent> mReferents;
    std::size_t mDecodedSize = 0;
    int mDepth = 0;
    int mDeepest = 0;
};

} // namespace

AmfValue AmfReader::read() {
    // A new decoder for each value starts with empty tables and a fresh size limit, while the
    // reading position moves on in mRest.
    return Decoder(mRest, mName).value();
}

AmfValue readAmf(ByteView bytes, const std::string& name) {
    return AmfReader(bytes, name).read();
}

} // namespace engine
