// The Skat table brought to a phase a game is saved in by the controller's own steps, every
// seat played by the computer and the player's seat handed back at the end, as the table
// stands there: in phase 2 the player declares after winning the auction at 18; in phase 3
// the trick on the table waits for the player's card; in phases 4 and 10 the game is over and
// booked, and the table shows it without booking it again. The cards follow Random. A caller
// that wants to see the game as it went is shown each full trick before it ends.
#pragma once

#include <cstdint>
#include <functional>

#include "games/common/TablePhase.h"
#include "games/skat/SkatAuction.h"
#include "games/skat/SkatDocumentController.h"
#include "views/common/win32/TablePane.h"

inline bool PlaySkatTo(SkatDocumentController& c, TablePane& pane, TablePhase phase,
                       const std::function<void()>& fullTrick = {}) {
    c.SetSeatKinds(1, 1, 1);
    c.NewDeal(false);
    bool played = true;
    if (phase == TablePhase::kBidding) {
        c.bid = 18;
        c.EndBidding(0, false);
    } else {
        // An auction that all pass has no declarer: the next deal.
        for (int deal = 0; RunComputerAuction(c) < 0 && deal < 20; ++deal)
            c.NewDeal(false);
        played = c.DeclareGame(c.deck[30], c.deck[31], 0);
        if (played)
            c.BeginTurn(true);
        std::uint8_t claim = 0;
        int inTrick = 0;
        for (int n = 0; played && n < 30 && !c.IsGameOver(); ++n) {
            if (phase == TablePhase::kPlay && inTrick > 0 && c.SeatToPlay() == 0)
                break;
            played = c.SeatToPlay() >= 0 && c.PlayComputerSeatCard(c.SeatToPlay(), &claim);
            if (played && ++inTrick == 3) {
                if (fullTrick)
                    fullTrick();
                c.CompleteTrick();
                inTrick = 0;
                if (!c.IsGameOver())
                    c.BeginTurn(true);
            }
        }
        if (phase == TablePhase::kPlay)
            played = played && inTrick > 0 && c.SeatToPlay() == 0;
        if (played && phase != TablePhase::kPlay) {
            played = c.IsGameOver();
            c.EndGame();
        }
    }
    c.SetSeatKinds(0, 1, 1);
    // The game stands as it was played: the table takes it up as a restored game.
    pane.SetPhase(phase, phase != TablePhase::kBidding);
    return played && pane.phase == phase;
}
