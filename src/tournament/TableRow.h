// A table the director runs: its controller, its players and where its seats stand. The table
// list keeps one row per open table, in the order they were opened.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class FourSeatTableFlow;
class GameController;
struct ThreeSeatGame;

struct TableRow {
    GameController* controller = nullptr; // a Skat controller at three seats
    std::int16_t players[4] = {-1, -1, -1, -1};
    std::int16_t pairing = -1;            // index in the pairing list
    std::uint8_t missing[4] = {};         // the computer plays the seat; it gets no messages
    std::uint8_t acknowledged[4] = {};
    std::uint8_t ready[4] = {};           // ready for the next game
    std::uint8_t gone[4] = {};            // left the table or finished the pairing
    std::uint8_t givenUp = 0;             // the game ended before play
    std::int16_t endMarker = -1;          // -1 at a new deal
    std::uint8_t passedGameToBook = 0;
    std::uint8_t waiting = 0;             // waits for a seat's answer before its next step
    std::uint8_t state = 0;               // TableState
    std::uint8_t reported[4] = {};        // four seats: the seat's reservation signal is out
    std::uint8_t announced = 0;           // four seats: this deal's signals are sent
    // Four seats: the local player's table, played by the table pane on the pane's own
    // controller (seat 0 the player); the director books it but neither steps nor deletes it.
    std::uint8_t atLocalPane = 0;
    std::shared_ptr<ThreeSeatGame> game;  // a three-seat table's auction and booking
    // A four-seat table's deal flow over its controller: its tricks and its booking.
    std::shared_ptr<FourSeatTableFlow> flow;
};

// TableState of either table size: the pairing is finished and the table only waits for its
// seats to go.
inline constexpr std::uint8_t kTablePairingDone = 5;

using DirectorTableList = std::vector<TableRow>;
