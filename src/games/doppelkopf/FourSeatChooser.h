// Who answers for the seats while the four-seat flow plays a deal on by itself (PlayUntil):
// the chooser says, for the seat whose move is due, whether the flow plays that seat's own
// computer move, takes a given move through its door, or stops there (a person's or a remote
// seat). It hears of every move taken and of every closed trick before it is put away, so that
// a director can tell its persons the card and the winner, a benchmark can time the card and a
// series check each step.
#pragma once

#include <cstdint>

#include "games/common/TableChoice.h"
#include "games/fourseat/FourSeatFlowTypes.h"

class FourSeatTableFlow;

using FourSeatChoice = TableChoice<FourSeatMove>;

// A move the flow took: the stage it was due in, the seat (-1: the bidding's step after a
// round), and in the trick play the card the seat put down (0 for a move that is no card).
struct FourSeatPlayed {
    FourSeatStage stage;
    int seat;
    int card;
};

using FourSeatPlayEnd = TablePlayEnd;

// How the flow takes the computer seats' cards for a chooser that answers Computer() in the
// trick play: the card of the seat due, a trick that fills closed and put away as the deal
// plays on (kDeal); or, at the table on the screen, seat 0 the person, the controller's own
// steps, which take the trick's places as the screen shows them: the seats before the person
// in the trick (the step before a trick's first card empties the places of the trick before),
// or after the person's card the rest of the trick (the step after the trick's last card
// closes it, so that the card is shown from its seat before). A screen step leaves a closed
// trick lying for the table to put away.
enum class FourSeatPace : std::uint8_t { kDeal, kSeatsBeforePerson, kRestOfTrick };

class FourSeatChooser {
  public:
    virtual ~FourSeatChooser() = default;
    virtual FourSeatPace Pace() const { return FourSeatPace::kDeal; }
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
