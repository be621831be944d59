#include "engine/data/FieldTable.h"

#include <fmt/format.h>

namespace engine {

std::vector<std::string_view> UntypedFieldTable::names() const {
    std::vector<std::string_view> result;
    for (const Entry& entry : mEntries)
        result.push_back(entry.name);
    return result;
}

void UntypedFieldTable::add(Entry entry) {
    mByName.emplace(entry.name, entry.access.get());
    mEntries.push_back(std::move(entry));
}

AmfValue UntypedFieldTable::getField(const void* record, std::string_view name) const {
    RecordWriter writer;
    return access(name).write(record, writer);
}

void UntypedFieldTable::setField(void* record, std::string_view name, const AmfValue& value) const {
    RecordReader reader;
    access(name).read(value, record, reader);
}

void UntypedFieldTable::readFields(const AmfObject& object, void* record, RecordReader& reader) const {
    for (const auto& [name, value] : object.members) {
        const auto field = mByName.find(name);
        if (field == mByName.end())
            continue;
        try {
            field->second->read(value, record, reader);
        } catch (const Error& error) {
            throw Error(fmt::format("{}.{}: {}", mAlias, name, error.what()));
        }
    }
}

AmfValue UntypedFieldTable::writeFields(const void* record, RecordWriter& writer) const {
    AmfObject object{std::string(mAlias), {}};
    object.members.reserve(mEntries.size());
    for (const Entry& entry : mEntries)
        object.members.emplace_back(entry.name, entry.access->write(record, writer));
    return object;
}

const UntypedFieldTable::Access& UntypedFieldTable::access(std::string_view name) const {
    const auto field = mByName.find(name);
    if (field == mByName.end())
        throw Error(fmt::format("{} has no field named [{}]", mAlias, name));
    return *field->second;
}

} // namespace engine
