// The steps a test takes between a person's moves, each through the flow's own loop: the computer
// seats' bids, their cards up to a person's card or a closed trick, and the trick put away.
#pragma once

#include "games/skat/SkatAuction.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatTableFlow.h"

namespace skat_flow_steps {

// The computer seats' moves of the auction, up to a person's move or the auction's end (its
// last move closes it).
inline void RunComputerBids(SkatTableFlow& flow) {
    while (SkatComputerBid::Play(flow) != SkatComputerStep::kNone) {
    }
}

// Stops at the next move: the loop only puts away the closed trick that lies on the table (the
// game's last stays lying), or begins the first turn of the game just declared.
inline void PutAwayTrick(SkatTableFlow& flow) {
    struct Stop : SkatChooser {
        SkatChoice Choose(SkatTableFlow&, int) override { return SkatChoice::Stop(); }
    } stop;
    flow.PlayUntil(stop);
}

// The computer declares the game of the auction's winner, or plays a deal every seat passed as
// Ramsch when the rules say so (the table's own step); play stops after that move. False when
// nothing was declared (a computer declarer that cannot reach its bid gives the game up).
inline bool DeclareComputerGame(SkatTableFlow& flow) {
    SkatComputerDeclares declares;
    flow.PlayUntil(declares);
    return flow.Controller() && flow.Controller()->gameDeclared;
}

// The computer seats due play their cards, up to a person's card or the trick their card closed
// (left lying). Answers the claimer a computer card reported (-1 none), or kNoCardPlayed when a
// computer seat played nothing.
constexpr int kNoCardPlayed = -2;
inline int PlayComputerCards(SkatTableFlow& flow) {
    struct Cards : SkatChooser {
        int claimer = -1;
        SkatChoice Choose(SkatTableFlow& f, int seat) override {
            return f.Stage() == SkatFlowStage::kTrickPlay && f.IsComputerSeat(seat)
                       ? SkatChoice::Computer()
                       : SkatChoice::Stop();
        }
        bool Moved(SkatTableFlow& f, const SkatPlayed& played) override {
            if (played.claims)
                claimer = f.PendingClaim();
            return true;
        }
        bool TrickClosed(SkatTableFlow&, int) override { return false; }
    } cards;
    return flow.PlayUntil(cards) == SkatPlayEnd::kNoMove ? kNoCardPlayed : cards.claimer;
}

// The computer's card for the seat due, whoever plays it; play stops after that card (a trick
// it closed left lying). False when no card was played.
inline bool PlayComputerCard(SkatTableFlow& flow) {
    struct One : SkatChooser {
        bool played = false;
        SkatChoice Choose(SkatTableFlow& f, int) override {
            return !played && f.Stage() == SkatFlowStage::kTrickPlay ? SkatChoice::Computer()
                                                                     : SkatChoice::Stop();
        }
        bool Moved(SkatTableFlow&, const SkatPlayed&) override {
            played = true;
            return false;
        }
        bool TrickClosed(SkatTableFlow&, int) override { return false; }
    } one;
    flow.PlayUntil(one);
    return one.played;
}

} // namespace skat_flow_steps
