// Who answers for the seats while the Skat flow plays a deal on by itself (PlayUntil): the
// chooser says, for the seat whose move is due, whether the flow plays that seat's own computer
// move, takes a given move through its door, or stops there (a person's or a remote seat). It
// hears of every move taken and of every closed trick before it is put away, so that a
// director can relay them, a benchmark can time the card and a series check each step.
#pragma once

#include <cstdint>

#include "games/skat/SkatTableFlow.h"

using SkatChoice = TableChoice<SkatMove>;

// A move the flow took: the stage it was due in and the seat (-1: the table's own step, a
// passed deal played as Ramsch); in the trick play the card the seat put down (NaturalRankOrder,
// 0 for a move that is no card) and whether the computer's card reported that its side takes
// the rest (the flow's PendingClaim names the claimer then); in the auction the computer's step
// (kNone for a person's move: its bid is the move given).
struct SkatPlayed {
    SkatFlowStage stage;
    int seat;
    int card;
    bool claims;
    SkatComputerStep auctionStep = SkatComputerStep::kNone;
};

class SkatChooser {
  public:
    virtual ~SkatChooser() = default;
    // The answer for the seat due (-1 for the table's own step).
    virtual SkatChoice Choose(SkatTableFlow& flow, int seat) = 0;
    // After a move was taken; false stops play there.
    virtual bool Moved(SkatTableFlow& flow, const SkatPlayed& played) {
        (void)flow;
        (void)played;
        return true;
    }
    // A trick closed to its winner; it lies on the table still, and is put away after this
    // unless the game is over (the chooser may make a move through the door here, a claim).
    // False stops play with the trick lying.
    virtual bool TrickClosed(SkatTableFlow& flow, int winner) {
        (void)flow;
        (void)winner;
        return true;
    }
};

// The computer answers for every seat it plays and for the table's own steps; play stops at a
// seat of a person.
class SkatComputerChooser : public SkatChooser {
  public:
    SkatChoice Choose(SkatTableFlow& flow, int seat) override;
};

// The computer declares the game of the auction's winner, or plays a deal every seat passed as
// Ramsch when the table's rules say so (the table's own step), and play stops after that one
// move: for a table that asks for the declaration once it knows the declarer is the computer's.
// A computer declarer that cannot reach its bid gives the game up.
class SkatComputerDeclares : public SkatChooser {
  public:
    SkatChoice Choose(SkatTableFlow& flow, int seat) override;
    bool Moved(SkatTableFlow& flow, const SkatPlayed& played) override;
};

// One step of the computer seats in the auction, and play stops after it: for a table that
// speaks each step as it comes (the auction's log holds its moves). A raise or an answer
// against a person, a whole duel of two computer seats, or forehand alone's choice; the
// auction's last move closes it, as a person's last bid does.
class SkatComputerBid : public SkatChooser {
  public:
    SkatComputerStep step = SkatComputerStep::kNone;
    SkatChoice Choose(SkatTableFlow& flow, int seat) override;
    bool Moved(SkatTableFlow& flow, const SkatPlayed& played) override;
    // One step through the flow's loop; kNone, nothing changed, when the move due is no
    // computer seat's or no auction is under way (one decided but not closed stays so).
    static SkatComputerStep Play(SkatTableFlow& flow);
};
