#include "engine/data/AmfWriter.h"

#include "engine/data/AmfMarker.h"
#include "engine/data/Error.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::size_t U29_LIMIT = 1 << 29;
constexpr int INTEGER_LIMIT = 1 << 28;

/// Encodes one top-level value and holds its reference tables.
class Encoder {
public:
    explicit Encoder(Bytes& output) : mOutput(output) {}

    void value(const AmfValue& value) {
        std::visit([this](const auto& held) { write(held); }, value.storage());
    }

private:
    void marker(AmfMarker type) { mOutput.push_back(static_cast<std::uint8_t>(type)); }
    void raw(ByteView bytes) { mOutput.insert(mOutput.end(), bytes.begin(), bytes.end()); }

    void bigEndian(std::uint64_t bits, int size) {
        for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
            mOutput.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    void u29(std::size_t number) {
        if (number >= U29_LIMIT)
            throw Error("A value is too large for AMF 3");
        // Three groups of seven bits, or with a fourth byte that carries a full eight.
        const int lastBits = number >= 1 << 21 ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (number >> shift || lastBits == 8)
                mOutput.push_back(static_cast<std::uint8_t>(number >> shift | 0x80));
        }
        mOutput.push_back(static_cast<std::uint8_t>(number & ((1 << lastBits) - 1)));
    }

    void inlineCount(std::size_t count) { u29(count << 1 | 1); }

    void string(std::string_view text) {
        if (!text.empty()) {
            const auto [known, isNew] = mStrings.try_emplace(text, mStrings.size());
            if (!isNew)
                return u29(known->second << 1);
        }
        inlineCount(text.size());
        raw(asBytes(text));
    }

    void write(std::nullptr_t) { marker(AmfMarker::Null); }
    void write(AmfValue::Undefined) { marker(AmfMarker::Undefined); }
    void write(bool flag) { marker(flag ? AmfMarker::True : AmfMarker::False); }

    void write(int number) {
        if (number < -INTEGER_LIMIT || number >= INTEGER_LIMIT)
            return write(static_cast<double>(number));
        marker(AmfMarker::Integer);
        u29(static_cast<std::uint32_t>(number) & (U29_LIMIT - 1));
    }

    void write(double number) {
        marker(AmfMarker::Double);
        bigEndian(std::bit_cast<std::uint64_t>(number), sizeof(double));
    }

    void write(const std::string& text) {
        marker(AmfMarker::String);
        string(text);
    }

    void write(const std::shared_ptr<AmfArray>& array) { container(AmfMarker::Array, *array); }
    void write(const std::shared_ptr<AmfObject>& object) { container(AmfMarker::Object, *object); }
    void write(const std::shared_ptr<Bytes>& bytes) { container(AmfMarker::ByteArray, *bytes); }
    void write(const std::shared_ptr<IntVector>& integers) { container(AmfMarker::VectorInt, *integers); }

    template <class T>
    void container(AmfMarker type, const T& held) {
        marker(type);
        const auto [known, isNew] = mContainers.try_emplace(&held, mContainers.size());
        if (!isNew)
            return u29(known->second << 1);
        if (++mDepth > MAX_AMF_DEPTH)
            throw Error("Values are nested too deeply for AMF 3");
        contents(held);
        --mDepth;
    }

    void contents(const Bytes& bytes) {
        inlineCount(bytes.size());
        raw(bytes);
    }

    void contents(const IntVector& integers) {
        inlineCount(integers.size());
        mOutput.push_back(0); // Not of fixed length.
        for (const int number : integers)
            bigEndian(static_cast<std::uint32_t>(number), sizeof(int));
    }

    void contents(const AmfArray& array) {
        inlineCount(array.dense.size());
        namedValues(array.associative);
        for (const AmfValue& element : array.dense)
            value(element);
    }

    void contents(const AmfObject& object) {
        traits(object);
        if (object.alias.empty())
            return namedValues(object.members);
        for (const auto& member : object.members)
            value(member.second);
    }

    void namedValues(const AmfMembers& members) {
        for (const auto& [name, member] : members) {
            if (name.empty())
                throw Error("An AMF 3 member needs a name");
            string(name);
            value(member);
        }
        string({});
    }

    static bool sameTraits(const AmfObject& a, const AmfObject& b) {
        constexpr auto name = &AmfMembers::value_type::first;
        return a.alias == b.alias && (a.alias.empty() || std::ranges::equal(a.members, b.members, {}, name, name));
    }

    void traits(const AmfObject& object) {
        for (std::size_t i = 0; i < mTraits.size(); ++i) {
            if (sameTraits(*mTraits[i], object))
                return u29(i << 2 | 0b01);
        }
        mTraits.push_back(&object);
        const bool dynamic = object.alias.empty();
        u29(dynamic ? 0b1011 : object.members.size() << 4 | 0b0011);
        string(object.alias);
        if (dynamic)
            return;
        for (const auto& member : object.members)
            string(member.first);
    }

    Bytes& mOutput;
    std::unordered_map<std::string_view, std::size_t> mStrings;
    std::unordered_map<const void*, std::size_t> mContainers;
    std::vector<const AmfObject*> mTraits;
    int mDepth = 0;
};

} // namespace

void appendAmf(Bytes& output, const AmfValue& value) {
    Encoder(output).value(value);
}

Bytes writeAmf(const AmfValue& value) {
    Bytes output;
    appendAmf(output, value);
    return output;
}

} // namespace engine
