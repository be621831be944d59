#include "engine/data/AmfValue.h"

#include "engine/data/Error.h"
#include "engine/data/Numbers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class T>
T* container(const AmfValue::Storage& storage) {
    const auto* shared = std::get_if<std::shared_ptr<T>>(&storage);
    return shared ? shared->get() : nullptr;
}

} // namespace

AmfValue::AmfValue() = default;
AmfValue::AmfValue(Undefined) : mStorage(Undefined{}) {}
AmfValue::AmfValue(bool value) : mStorage(value) {}
AmfValue::AmfValue(int value) : mStorage(value) {}
AmfValue::AmfValue(double value) : mStorage(value) {}
AmfValue::AmfValue(const char* text) : mStorage(std::string(text)) {}
AmfValue::AmfValue(std::string text) : mStorage(std::move(text)) {}
AmfValue::AmfValue(AmfArray array) : mStorage(std::make_shared<AmfArray>(std::move(array))) {}
AmfValue::AmfValue(AmfObject object) : mStorage(std::make_shared<AmfObject>(std::move(object))) {}
AmfValue::AmfValue(Bytes bytes) : mStorage(std::make_shared<Bytes>(std::move(bytes))) {}
AmfValue::AmfValue(IntVector integers) : mStorage(std::make_shared<IntVector>(std::move(integers))) {}

bool AmfValue::isNull() const {
    return std::holds_alternative<std::nullptr_t>(mStorage) || std::holds_alternative<Undefined>(mStorage);
}

bool AmfValue::isNumber() const {
    return std::holds_alternative<int>(mStorage) || std::holds_alternative<double>(mStorage);
}

const std::string* AmfValue::text() const {
    return std::get_if<std::string>(&mStorage);
}

AmfArray* AmfValue::array() const {
    return container<AmfArray>(mStorage);
}

AmfObject* AmfValue::object() const {
    return container<AmfObject>(mStorage);
}

Bytes* AmfValue::bytes() const {
    return container<Bytes>(mStorage);
}

IntVector* AmfValue::intVector() const {
    return container<IntVector>(mStorage);
}

bool AmfValue::toBool() const {
    if (const std::string* value = text())
        return !value->empty();
    const double number = toNumber();
    return number != 0 && !std::isnan(number);
}

double AmfValue::toNumber() const {
    if (const auto* value = std::get_if<int>(&mStorage))
        return *value;
    if (const auto* value = std::get_if<double>(&mStorage))
        return *value;
    if (const auto* value = std::get_if<bool>(&mStorage))
        return *value ? 1 : 0;
    if (const std::string* value = text())
        return textToNumber(*value);
    if (!isNull())
        throw Error("a list or object stands where a plain value belongs");
    return 0;
}

std::string AmfValue::toText() const {
    if (const std::string* value = text())
        return *value;
    if (const auto* value = std::get_if<bool>(&mStorage))
        return *value ? "true" : "false";
    return isNull() ? std::string() : numberToText(toNumber());
}

const void* AmfValue::identity() const {
    const void* const candidates[] = {array(), object(), bytes(), intVector()};
    for (const void* candidate : candidates) {
        if (candidate)
            return candidate;
    }
    return nullptr;
}

const AmfValue* AmfObject::find(std::string_view name) const {
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &AmfMembers::value_type::first);
    return found == members.rend() ? nullptr : &found->second;
}

void AmfObject::set(std::string_view name, AmfValue value) {
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &AmfMembers::value_type::first);
    if (found == members.rend())
        members.emplace_back(name, std::move(value));
    else
        found->second = std::move(value);
}

} // namespace engine
