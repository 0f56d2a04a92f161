// Who answers for the seats while the four-seat flow plays a deal on by itself (PlayUntil):
// the chooser says, for the seat whose move is due, whether the flow plays that seat's own
// computer move, takes a given move through its door, or stops there (a person's or a remote
// seat). It hears of every move taken and of every closed trick before it is put away, so that
// a director can tell its persons the card and the winner, a benchmark can time the card and a
// series check each step.
#pragma once

#include <cstdint>

#include "games/fourseat/FourSeatFlowTypes.h"

class FourSeatTableFlow;

struct FourSeatChoice {
    enum class Kind : std::uint8_t {
        kComputer, // the seat's own move by the computer (in the bidding, the rounds' next step)
        kMove,     // the move given, through the flow's door
        kStop,     // play stops here: the seat's move comes from elsewhere
    };
    Kind kind = Kind::kStop;
    FourSeatMove move;

    static FourSeatChoice Computer() { return {Kind::kComputer, {}}; }
    static FourSeatChoice Move(const FourSeatMove& move) { return {Kind::kMove, move}; }
    static FourSeatChoice Stop() { return {Kind::kStop, {}}; }
};

// A move the flow took: the stage it was due in, the seat (-1: the bidding's step after a
// round), and in the trick play the card the seat put down (0 for a move that is no card).
struct FourSeatPlayed {
    FourSeatStage stage;
    int seat;
    int card;
};

// How PlayUntil ended; the seat due then is still the flow's SeatToMove.
enum class FourSeatPlayEnd : std::uint8_t {
    kGameEnd, // the game is decided, or the deal ended without play
    kStopped, // the chooser stopped at the seat due, or after a move
    kNoMove,  // the seat gave no answer or card when the computer was asked for it
    kRefused, // the door refused the move given: nothing changed
    kStalled, // more moves than allowed, or no seat to move and no trick to put away
};

class FourSeatChooser {
  public:
    virtual ~FourSeatChooser() = default;
    // The answer for the seat due.
    virtual FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) = 0;
    // After a move was taken; false stops play there.
    virtual bool Moved(FourSeatTableFlow& flow, const FourSeatPlayed& played) {
        (void)flow;
        (void)played;
        return true;
    }
    // The computer gave no move for the seat it was asked for; true asks it once more (a seat
    // that held its card back for a person's answer to an announcement plays it on the next
    // call).
    virtual bool AskAgain(FourSeatTableFlow& flow, int seat) {
        (void)flow;
        (void)seat;
        return false;
    }
    // A trick closed to its winner; it lies on the table still, and is put away after this
    // unless it decided the game (the chooser may make a move through the door here, a claim).
    virtual void TrickClosed(FourSeatTableFlow& flow, int winner) {
        (void)flow;
        (void)winner;
    }
};

// The computer answers for every seat it plays and the bidding's every step; play stops at a
// seat of a person.
class FourSeatComputerChooser : public FourSeatChooser {
  public:
    FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override;
};
