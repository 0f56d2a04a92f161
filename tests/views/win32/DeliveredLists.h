// What the director may hand a score window for its table's list, for the windows' refresh
// tests: nothing, a list whose count disagrees with its length, and a sound list.
#pragma once

struct DeliveredList {
    const char* what;
    int count, records; // count -1: nothing delivered
    bool taken;
};

inline constexpr DeliveredList kDeliveredLists[] = {
    {"nothing", -1, 0, false}, {"a damaged list", 3, 1, false}, {"a sound list", 2, 2, true}};
