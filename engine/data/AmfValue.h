#pragma once

#include "engine/data/Bytes.h"
#include "engine/data/IntVector.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct AmfArray;
struct AmfObject;

/// One AMF 3 value; by default, null. Copies of an array, object, byte array or vector share it, and that identity
/// is what the format's references store.
class AmfValue {
public:
    struct Undefined {};
    using Storage = std::variant<std::nullptr_t, Undefined, bool, int, double, std::string, std::shared_ptr<AmfArray>,
                                 std::shared_ptr<AmfObject>, std::shared_ptr<Bytes>, std::shared_ptr<IntVector>>;

    AmfValue();
    AmfValue(Undefined);
    AmfValue(bool value);
    AmfValue(int value);
    AmfValue(double value);
    AmfValue(const char* text);
    AmfValue(std::string text);
    AmfValue(AmfArray array);
    AmfValue(AmfObject object);
    AmfValue(Bytes bytes);
    AmfValue(IntVector integers);

    /// True for null and for undefined.
    bool isNull() const;
    bool isNumber() const;

    // Each of these gives null when the value is of another kind.
    const std::string* text() const;
    AmfArray* array() const;
    AmfObject* object() const;
    Bytes* bytes() const;
    IntVector* intVector() const;

    // Conversions between the plain kinds. Null gives false, 0 and ""; a container throws an Error.
    bool toBool() const;
    double toNumber() const;
    std::string toText() const;

    /// The shared container's address, or null for a plain value.
    const void* identity() const;
    const Storage& storage() const { return mStorage; }

private:
    Storage mStorage;
};

using AmfMembers = std::vector<std::pair<std::string, AmfValue>>;

struct AmfArray {
    std::vector<AmfValue> dense;
    AmfMembers associative;
};

/// An object with an alias is written sealed; one without is written as a dynamic anonymous object.
struct AmfObject {
    std::string alias;
    AmfMembers members;

    /// Null when there is no such member.
    const AmfValue* find(std::string_view name) const;
    void set(std::string_view name, AmfValue value);
};

} // namespace engine
