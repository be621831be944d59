#pragma once

#include "engine/data/AmfValue.h"
#include "engine/data/Error.h"
#include "engine/data/Numbers.h"

#include <map>
#include <optional>
#include <type_traits>

namespace engine {

// How the type of a C++ member decides its AMF 3 form:
//
//   bool, int, unsigned, enum, double, string   plain values, converted into one another on reading
//   Bytes, IntVector                            byte array, vector of int
//   std::vector<T>                              dense array; null elements keep their place
//   std::map<int or enum, T>                    sparse array; null elements are absent
//   a record (see FieldTable.h)                 typed object
//   std::shared_ptr<record>                     the same, or null; two pointers to one record stay one record
//   std::optional<T>                            T, or null. Any other type reads null as its empty value.

template <class T>
concept StoredRecord = requires {
    T::fields();
};

/// What reading does with an object that is not of the record type that its place calls for.
enum class ForeignObjects { Refuse, Drop };

/// Turns records into AMF values. One writer serves one top-level value, since it remembers shared records.
class RecordWriter {
public:
    AmfValue write(bool value) { return value; }
    AmfValue write(int value) { return value; }
    AmfValue write(unsigned value);
    AmfValue write(double value) { return value; }
    AmfValue write(const std::string& text) { return text; }
    AmfValue write(const Bytes& bytes) { return bytes; }
    AmfValue write(const IntVector& integers) { return integers; }

    template <class T>
    requires std::is_enum_v<T> AmfValue write(T value) { return static_cast<int>(value); }

    template <StoredRecord T>
    AmfValue write(const T& record) {
        return T::fields().write(record, *this);
    }

    template <class T>
    AmfValue write(const std::optional<T>& value) {
        return value ? write(*value) : AmfValue();
    }

    template <StoredRecord T>
    AmfValue write(const std::shared_ptr<T>& record) {
        if (!record)
            return {};
        AmfValue& written = mShared[record.get()];
        if (written.isNull())
            written = write(*record);
        return written;
    }

    template <class T>
    AmfValue write(const std::vector<T>& list) {
        AmfArray array;
        for (const T& element : list)
            array.dense.push_back(write(element));
        return array;
    }

    template <class Key, class T>
    AmfValue write(const std::map<Key, T>& table) {
        AmfArray array;
        for (const auto& [key, element] : table)
            addElement(array, static_cast<int>(key), write(element));
        return array;
    }

private:
    static void addElement(AmfArray& array, int index, AmfValue element);

    std::map<const void*, AmfValue> mShared;
};

/// Fills records from AMF values; a value of the wrong shape throws an Error. One reader serves one top-level value.
/// Each `read` tells whether it stored something: false stands for null or for a dropped object.
class RecordReader {
public:
    explicit RecordReader(ForeignObjects foreignObjects = ForeignObjects::Refuse) : mForeignObjects(foreignObjects) {}

    bool read(const AmfValue& value, bool& target);
    bool read(const AmfValue& value, int& target);
    bool read(const AmfValue& value, unsigned& target);
    bool read(const AmfValue& value, double& target);
    bool read(const AmfValue& value, std::string& target);
    bool read(const AmfValue& value, Bytes& target);
    bool read(const AmfValue& value, IntVector& target);

    template <class T>
    requires std::is_enum_v<T>
    bool read(const AmfValue& value, T& target) {
        target = static_cast<T>(toInt(value.toNumber()));
        return !value.isNull();
    }

    template <StoredRecord T>
    bool read(const AmfValue& value, T& target) {
        const AmfObject* object = objectOf(value, T::fields().alias());
        if (object)
            T::fields().read(*object, target, *this);
        return object != nullptr;
    }

    template <class T>
    bool read(const AmfValue& value, std::optional<T>& target) {
        if (!read(value, target.emplace()))
            target.reset();
        return target.has_value();
    }

    template <StoredRecord T>
    bool read(const AmfValue& value, std::shared_ptr<T>& target) {
        target.reset();
        const AmfObject* object = objectOf(value, T::fields().alias());
        if (!object)
            return false;
        // The alias matched, so whatever was made from this object before is a T.
        std::shared_ptr<void>& made = mShared[object];
        if (!made) {
            auto record = std::make_shared<T>();
            T::fields().read(*object, *record, *this);
            made = std::move(record);
        }
        target = std::static_pointer_cast<T>(made);
        return true;
    }

    template <class T>
    bool read(const AmfValue& value, std::vector<T>& target) {
        target.clear();
        for (const auto& [index, element] : elementsOf(value)) {
            T item{};
            if (!read(*element, item) && !element->isNull())
                continue;
            const std::size_t gap = gapBefore(index, target.size());
            target.resize(target.size() + gap);
            target.push_back(std::move(item));
        }
        return !value.isNull();
    }

    template <class Key, class T>
    bool read(const AmfValue& value, std::map<Key, T>& target) {
        target.clear();
        for (const auto& [index, element] : elementsOf(value)) {
            if (T item{}; read(*element, item))
                target.emplace(static_cast<Key>(index), std::move(item));
        }
        return !value.isNull();
    }

private:
    void spend(std::size_t size);
    const AmfObject* objectOf(const AmfValue& value, std::string_view alias);
    std::map<int, const AmfValue*> elementsOf(const AmfValue& value);
    std::size_t gapBefore(int index, std::size_t size);

    ForeignObjects mForeignObjects;
    std::map<const AmfObject*, std::shared_ptr<void>> mShared;
    std::size_t mSpent = 0;
};

/// A record, or a list or table of records, as one AMF value.
template <class T>
AmfValue toAmf(const T& value) {
    return RecordWriter().write(value);
}

/// The reverse of `toAmf`. Fields that `value` lacks keep their defaults; members that the record lacks are dropped.
/// Errors name `name`.
template <class T>
T fromAmf(const AmfValue& value, const std::string& name, ForeignObjects foreignObjects = ForeignObjects::Refuse) {
    T result{};
    try {
        RecordReader(foreignObjects).read(value, result);
    } catch (const Error& error) {
        throw Error(name + " is damaged: " + error.what());
    }
    return result;
}

} // namespace engine
