// A director's Skat deal dealt again at a plain table, every seat a person's: the same cards and
// dealer, and the director's declarer takes the game at 18, by Hand when the director's
// declaration says so. The tests then make the director's moves at the plain table's flow and
// compare what the two tables book.
#pragma once

#include <cstdint>
#include <cstring>

#include "games/skat/SkatController.h"
#include "games/skat/SkatFlowSteps.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatTableFlow.h"

struct PlainSkatTable {
    SkatController skat;
    SkatTableFlow flow{&skat};
    int declarer = -1;
    bool hand = false;

    // The deal at the plain table up to the declaration; `byHand` counts where the director's
    // deal holds no declaration (a game given up before it). False when the table cannot start.
    bool Start(SettingsBody* rules, const std::uint8_t (&dealt)[kSkatDeckSize],
               const SkatController& directors, const SkatTableFlow& directorsFlow, bool byHand) {
        if (!skat.Initialize(rules, 0))
            return false;
        skat.SetSeatKinds(0, 0, 0);
        std::memcpy(skat.dealCopy, dealt, sizeof dealt);
        skat.dealer = directors.dealer;
        declarer = directors.dealState->declarerSeat;
        flow.SetComputerSeats(false, false, false);
        flow.StartDeal(true, false);
        hand = byHand;
        for (const SkatFlowEvent& event : directorsFlow.Events())
            if (event.kind == SkatFlowEventKind::kDeclared)
                hand = (event.value & kDeclHandGameMask) != 0;
        return flow.Apply(SkatMove::TakeGame(declarer, hand));
    }

    // The director's declaration, with the two cards its declarer put away.
    bool Declare(const SkatController& directors, std::int32_t declaration) {
        return flow.Apply(SkatMove::Declaration(declarer, declaration, directors.deck[30],
                                                directors.deck[31], hand));
    }

    // A full trick (its last card took it) put away and the next turn begun, as the table does
    // between tricks.
    void PutAwayFullTrick() {
        if (skat.gameDeclared && skat.SeatToPlay() == -1 && !flow.IsGameOver())
            skat_flow_steps::PutAwayTrick(flow);
    }

    PlainSkatTable() = default;
    PlainSkatTable(const PlainSkatTable&) = delete;
    PlainSkatTable& operator=(const PlainSkatTable&) = delete;
};
