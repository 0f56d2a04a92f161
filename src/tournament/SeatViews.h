// Where the seats of a table of three sit as one seat sees them: itself as view 0, the seat
// after it as view 1 and the seat before it as view 2. What goes to a player names seats by
// view, so that everyone sees the others relative to its own place.
#pragma once

inline constexpr int kViewSeats = 3;

inline bool IsTableSeat(int seat) {
    return seat >= 0 && seat < kViewSeats;
}

// The view in which viewer a sees seat b; -1 when either is not a seat.
inline int SeatToView(int a, int b) {
    if (!IsTableSeat(a) || !IsTableSeat(b))
        return -1;
    return (b - a + kViewSeats) % kViewSeats;
}

// The seat viewer a sees in view v; -1 when a is not a seat or v not a view.
inline int ViewToSeat(int a, int v) {
    if (!IsTableSeat(a) || !IsTableSeat(v))
        return -1;
    return (a + v) % kViewSeats;
}
