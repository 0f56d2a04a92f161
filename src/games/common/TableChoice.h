// What a chooser answers for the seat whose move is due while a table's flow plays a deal on by
// itself, and how that play ended. Each line's flow has its own moves; the answers and the ends
// are the same at every table.
#pragma once

#include <cstdint>

template <class TableMove> struct TableChoice {
    enum class Kind : std::uint8_t {
        kComputer, // the seat's own move by the computer (no seat: the table's own step)
        kMove,     // the move given, through the flow's door
        kStop,     // play stops here: the seat's move comes from elsewhere
    };
    Kind kind = Kind::kStop;
    TableMove move;

    static TableChoice Computer() { return {Kind::kComputer, {}}; }
    static TableChoice Move(const TableMove& given) { return {Kind::kMove, given}; }
    static TableChoice Stop() { return {Kind::kStop, {}}; }
};

// How the play ended; the seat due then is still the flow's SeatToMove.
enum class TablePlayEnd : std::uint8_t {
    kGameEnd, // the game is decided, or the deal ended without play
    kStopped, // the chooser stopped at the seat due, or after a move
    kNoMove,  // the computer gave no move for the seat it was asked for
    kRefused, // the door refused the move given: nothing changed
    kStalled, // more moves than a deal takes, or nobody to move in a deal not over
};
