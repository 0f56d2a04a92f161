// Values that come from files (the preference file, a saved game, a peer's rule record) into
// the ranges the program uses them in: one clean-up per record. Each field is brought into the
// range its dialog allows (a choice outside its list takes its default, a number is clamped),
// every string ends inside its buffer and the statistics counters cannot be negative. Each
// routine answers whether anything had to change; a record the program wrote itself stays as
// it is.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"

bool CleanUpSettingsBody(SettingsBody* body);
// The base card size that fits the screen: small below 650 pixels, middle below 842. A fresh
// settings body starts with it, and a read one whose size is none of the three takes it.
std::int16_t CardSizeForScreen();
bool CleanUpSchafkopfOptions(SchafkopfOptions* record);
bool CleanUpDoppelkopfOptions(DoppelkopfOptions* record);

// Adds to a statistics counter, stopping at the largest and smallest value it can hold.
inline void AddToCounter(std::int32_t* counter, std::int64_t amount) {
    *counter = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{*counter} + amount, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}
