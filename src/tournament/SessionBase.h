// The base of the director's chain: a record of typed values that callers keep and three
// queries with fixed answers.
#pragma once

#include <cstdint>

#include "platform/RootObject.h"

inline constexpr int kTypedValueCount = 8;

// Eight values, each a 32-bit value followed by its "set" byte, in type order.
#pragma pack(push, 1)
struct TypedValueRecord {
    struct Entry {
        std::int32_t value;
        std::uint8_t set;
    } entries[kTypedValueCount];
};
#pragma pack(pop)
static_assert(sizeof(TypedValueRecord) == 40);

class SessionBase : public RootObject {
  public:
    // Clears every "set" byte, then stores value under type.
    virtual void ClearTypedValues(TypedValueRecord* record, std::int32_t value, int type);
    // A type outside 0..7 does nothing.
    virtual void SetTypedValue(std::int32_t value, int type, TypedValueRecord* record);
    // A type outside 0..7 answers 0 and leaves *set as it was.
    virtual std::int32_t GetTypedValue(int type, const TypedValueRecord* record,
                                       std::uint8_t* set);
    virtual bool ReservedQuery1(int, int, int, int, int, int, int, int, int, int) { return false; }
    virtual std::int32_t ReservedQuery2(std::int32_t) { return 0; }
    virtual bool ReservedQuery3() { return false; }
};
