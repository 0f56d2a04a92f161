/*
 * Fills and reads a caller's record in which the type is the entry's index, and checks that index
 * before the array is touched.
 */
#include "tournament/SessionBase.h"

namespace {
bool IsType(int type) { return type >= 0 && type < kTypedValueCount; }
} // namespace

void SessionBase::ClearTypedValues(TypedValueRecord* record, std::int32_t value, int type) {
    // The old values stay in their entries, so only the set bytes tell what counts. With a type
    // out of range the record ends up with nothing set.
    for (TypedValueRecord::Entry& entry : record->entries)
        entry.set = 0;
    SetTypedValue(value, type, record);
}

void SessionBase::SetTypedValue(std::int32_t value, int type, TypedValueRecord* record) {
    if (!IsType(type))
        return;
    record->entries[type].value = value;
    record->entries[type].set = 1;
}

std::int32_t SessionBase::GetTypedValue(int type, const TypedValueRecord* record,
                                        std::uint8_t* set) {
    if (!IsType(type))
        return 0;
    *set = record->entries[type].set;
    return record->entries[type].value;
}
