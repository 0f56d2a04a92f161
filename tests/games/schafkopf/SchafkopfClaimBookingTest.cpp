// A claim of the rest that stands at the Schafkopf table: the claimer's side takes every card
// point still out. Seeded deals, seat 0 a person's who plays its first legal card, the other
// seats the computer's; a Ramsch (every seat passed) and the games the computers bid. The
// person gives in to the first claim a computer seat reports; where none comes, the computer
// seat due at the sixth trick claims, and the table takes a computer's claim as made. What the
// claimer's side must get is counted from the cards still held and lying in the open trick.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "SchafkopfSeries.h"
#include "games/doppelkopf/FourSeatAnswers.h"
#include "games/doppelkopf/FourSeatTableFlow.h"

namespace schafkopf_claim_booking {

// A card's points by the published count: Ace 11, Ten 10, King 4, Ober 3, Unter 2 (a card is
// its suit times 8 and its step, 1 the Seven up to 8 the Ace).
int CardPoints(int card) {
    static constexpr int kStepPoints[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
    return card > 0 ? kStepPoints[(card - 1) % 8 + 1] : 0;
}

int PointsStillOut(SchafkopfController& table) {
    const ComputerPlayer& g = *table.player;
    int out = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const std::uint8_t* hand = table.hands + seat * table.handRowWidth;
        for (int p = 0; p < table.handRowWidth; ++p)
            out += CardPoints(hand[p]);
    }
    const TrickRecord& trick = g.tricks[g.trickNumber - 1];
    for (int seat = 0; seat < 4; ++seat)
        if (trick.cards[seat] > 0)
            out += CardPoints(trick.cards[seat]);
    return out;
}

struct Claimed {
    bool made = false;
    bool reported = false;
    int claimer = -1;
    int before[4] = {};
    bool party[4] = {}; // the seats on the claimer's side
    int stillOut = 0;
};

// Plays the deal up to the claim: the first a computer seat reports, given in to by the
// person, or one made by the computer seat due at the sixth trick.
Claimed PlayToAClaim(series::Series& t) {
    Claimed c;
    t.table->seatIsComputer[0] = 0;
    FourSeatTableFlow& flow = t.flow;
    ComputerPlayer& g = *t.table->player;
    auto note = [&](int claimer) {
        c.claimer = claimer;
        for (int seat = 0; seat < 4; ++seat) {
            c.before[seat] = g.cardPoints[seat];
            c.party[seat] = seat == claimer || (!(g.gameType.word & kModExchange) &&
                                                g.seats[seat].inDeclarerParty ==
                                                    g.seats[claimer].inDeclarerParty);
        }
        c.stillOut = PointsStillOut(*t.table);
    };
    for (int guard = 0; guard < 200 && !flow.IsGameOver(); ++guard) {
        flow.PutAway();
        const int seat = flow.SeatToMove();
        if (seat < 0)
            return c;
        if (flow.IsComputerSeat(seat)) {
            const bool lead = g.tricks[g.trickNumber - 1].cards[seat] <= 0 &&
                              g.trickNumber >= 6 && seat == g.tricks[g.trickNumber - 1].leader;
            if (lead) {
                note(seat);
                c.made = flow.Apply(FourSeatMove::Claim(seat, FourSeatMove::kClaimMade));
                return c;
            }
            if (!FourSeatOneComputerMove::Play(flow))
                return c;
            const int claimer = flow.LastClaimingSeat();
            if (claimer >= 0 && flow.IsLegal(FourSeatMove::Concede(0, claimer))) {
                note(claimer);
                c.reported = true;
                c.made = flow.Apply(FourSeatMove::Concede(0, claimer));
                return c;
            }
            continue;
        }
        bool played = false;
        for (const FourSeatMove& move : flow.LegalMoves(0))
            if (move.kind == FourSeatMoveKind::kCard && (played = flow.Apply(move)))
                break;
        if (!played)
            return c;
    }
    return c;
}


TEST(SchafkopfClaimBooking, TheClaimersSideTakesTheRest) {
    int ramsches = 0, games = 0, reported = 0;
    for (std::uint32_t seed = 1; seed <= 120 && games < 8; ++seed) {
        series::Options options;
        options.partnershipMode = 2;
        options.allPassRule = 2; // every seat passed: a Ramsch
        series::Series t(options, seed);
        t.table->NewDeal(false);
        t.flow.BeginDeal(FourSeatTableFlow::Booking::kGame);
        if (!t.BidComputerSeats() || t.flow.IsGameOver())
            continue;
        const bool ramsch = (t.Game().gameType.word & kModExchange) != 0;
        const std::int32_t listed = GameListHead(t.table->gameListHandle)->count;
        const Claimed c = PlayToAClaim(t);
        if (!c.made)
            continue;
        SCOPED_TRACE(testing::Message() << "seed " << seed << (ramsch ? ", Ramsch" : "")
                                        << ", claimer " << c.claimer);
        ramsches += ramsch;
        games += 1;
        reported += c.reported;
        int total = 0, side = 0, sideBefore = 0;
        for (int seat = 0; seat < 4; ++seat) {
            total += c.before[seat];
            const int after = t.Game().cardPoints[seat];
            if (c.party[seat]) {
                side += after;
                sideBefore += c.before[seat];
            } else {
                EXPECT_EQ(after, c.before[seat]) << "seat " << seat << " keeps what it took";
            }
        }
        ASSERT_EQ(total + c.stillOut, 120);
        EXPECT_EQ(side, sideBefore + c.stillOut) << "the claimer's side takes the rest";
        EXPECT_EQ(GameListHead(t.table->gameListHandle)->count, listed + 1) << "booked once";
        if (ramsch) {
            const GameRecord& record = *LastGameRecord(t.table->gameListHandle);
            EXPECT_EQ(record.seatPoints[c.claimer], t.Game().cardPoints[c.claimer]);
        }
    }
    EXPECT_EQ(games, 8);
    std::printf("Schafkopf claims: %d Ramsch, %d games, %d reported by the computer's play\n",
                ramsches, games, reported);
}

} // namespace schafkopf_claim_booking
