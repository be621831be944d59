#pragma once

#include "engine/data/RecordCodec.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

// A stored record lists its fields once, and everything that goes by name uses that list: spreadsheet rows, AMF 3
// (see RecordCodec.h for the member types) and look-ups. The record's header needs only engine/Forward.h:
//
//     static const FieldTable<DataWord>& fields();
//
// and its source file, which includes this one, says:
//
//     RECORD_FIELDS(DataWord, Word, Damage, TimesPlayed)
//
// The class name is the AMF alias, and each member's name is its stored name.

namespace engine {

/// The part of a field table that does not depend on the record's type.
class UntypedFieldTable {
public:
    /// Reaches one member of a record given by address.
    class Access {
    public:
        virtual ~Access() = default;
        virtual void read(const AmfValue& value, void* record, RecordReader& reader) const = 0;
        virtual AmfValue write(const void* record, RecordWriter& writer) const = 0;
    };

    struct Entry {
        std::string_view name;
        std::shared_ptr<const Access> access;
    };

    std::string_view alias() const { return mAlias; }
    bool has(std::string_view name) const { return mByName.contains(name); }

    /// In the order listed.
    std::vector<std::string_view> names() const;

protected:
    explicit UntypedFieldTable(std::string_view alias) : mAlias(alias) {}

    void add(Entry entry);
    AmfValue getField(const void* record, std::string_view name) const;
    void setField(void* record, std::string_view name, const AmfValue& value) const;
    void readFields(const AmfObject& object, void* record, RecordReader& reader) const;
    AmfValue writeFields(const void* record, RecordWriter& writer) const;

private:
    const Access& access(std::string_view name) const;

    std::string_view mAlias;
    std::vector<Entry> mEntries;
    std::map<std::string_view, const Access*> mByName;
};

/// The stored fields of one record type, by name. A name that is no field throws an Error.
template <class Record>
class FieldTable : public UntypedFieldTable {
public:
    struct Field : Entry {
        /// `Owner` is the record or one of its bases.
        template <class T, class Owner>
        Field(std::string_view name, T Owner::*member) : Entry{name, std::make_shared<MemberAccess<T>>(member)} {}
    };

    FieldTable(std::string_view alias, std::initializer_list<Field> fields) : UntypedFieldTable(alias) {
        for (const Field& field : fields)
            add(field);
    }

    AmfValue get(const Record& record, std::string_view name) const { return getField(&record, name); }
    double number(const Record& record, std::string_view name) const { return get(record, name).toNumber(); }

    /// Converts `value` to the field's type, so an integer field truncates.
    void set(Record& record, std::string_view name, const AmfValue& value) const { setField(&record, name, value); }

    void read(const AmfObject& object, Record& record, RecordReader& reader) const {
        readFields(object, &record, reader);
    }
    AmfValue write(const Record& record, RecordWriter& writer) const { return writeFields(&record, writer); }

private:
    template <class T>
    class MemberAccess final : public Access {
    public:
        explicit MemberAccess(T Record::*member) : mMember(member) {}

        void read(const AmfValue& value, void* record, RecordReader& reader) const override {
            reader.read(value, static_cast<Record*>(record)->*mMember);
        }
        AmfValue write(const void* record, RecordWriter& writer) const override {
            return writer.write(static_cast<const Record*>(record)->*mMember);
        }

    private:
        T Record::*mMember;
    };
};

} // namespace engine

/// Defines `Record::fields()` from the names of its stored members (at most 80), inherited ones included.
#define RECORD_FIELDS(Record, ...)                                                                                     \
    const ::engine::FieldTable<Record>& Record::fields() {                                                             \
        static const ::engine::FieldTable<Record> table{#Record, {RECORD_RESCAN(RECORD_FIELD(Record, __VA_ARGS__))}};  \
        return table;                                                                                                  \
    }

// The preprocessor has no loop: each rescan lets RECORD_FIELD expand once more.
#define RECORD_FIELD(Record, member, ...)                                                                              \
    {#member, &Record::member}, __VA_OPT__(RECORD_NEXT_FIELD RECORD_PARENTHESES(Record, __VA_ARGS__))
#define RECORD_NEXT_FIELD() RECORD_FIELD
#define RECORD_PARENTHESES ()
#define RECORD_RESCAN(...) RECORD_RESCAN_16(RECORD_RESCAN_16(RECORD_RESCAN_16(RECORD_RESCAN_16(__VA_ARGS__))))
#define RECORD_RESCAN_16(...) RECORD_RESCAN_4(RECORD_RESCAN_4(RECORD_RESCAN_4(RECORD_RESCAN_4(__VA_ARGS__))))
#define RECORD_RESCAN_4(...) RECORD_RESCAN_1(RECORD_RESCAN_1(RECORD_RESCAN_1(RECORD_RESCAN_1(__VA_ARGS__))))
#define RECORD_RESCAN_1(...) __VA_ARGS__
