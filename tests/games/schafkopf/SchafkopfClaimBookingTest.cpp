// A claim of the rest that stands at the Schafkopf table: the claimer's side takes every card
// point still out (in a Beg, a Ramsch and a Leaster the claimer itself). Seeded deals, seat 0 a
// person's who plays its first legal card, the other seats the computer's; a Ramsch or a
// Leaster (every seat passed) and the games the computers bid, Begs among them. The
// person gives in to the first claim a computer seat reports; in a Beg or a deal all passed,
// where none comes, the computer seat that leads the sixth trick or a later one claims, and the
// table takes a computer's claim as made. What the
// claimer's side must get is counted from the cards still held and lying in the open trick,
// and the game's bill and money are worked out by the published tariff (the reference rules)
// from the dealt cards, the tricks as they fell and the rest given to the claimer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "SchafkopfSeries.h"
#include "games/fourseat/ClaimedGameReference.h"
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
    int potUnits = 0;   // before the booking
};

// The bill the table booked for the claimed game against the reference's: its lines, and each
// seat's value (its money without what the pot paid it).
void ExpectBilledAsTheTariffSays(series::Series& t, const skref::Bill& ref) {
    const GameBill& bill = t.table->bill;
    std::string booked, expected;
    for (int i = 0; i < bill.itemCount; ++i)
        booked +=
            std::to_string(bill.items[i].kind) + "/" + std::to_string(bill.items[i].value) + " ";
    for (const skref::Line& line : ref.lines)
        expected += std::to_string(line.kind) + "/" + std::to_string(line.value) + " ";
    EXPECT_EQ(booked, expected) << "the bill's lines";
    EXPECT_EQ(bill.value, ref.value);
    const GameRecord& record = *LastGameRecord(t.table->gameListHandle);
    for (int seat = 0; seat < 4; ++seat) {
        const int pot =
            ref.potBooked && (ref.potSeat == -1 || ref.potSeat == seat) ? ref.potAmount : 0;
        EXPECT_EQ(record.values[seat], ref.money[seat] - pot) << "seat " << seat << "'s money";
    }
}

// Plays the deal up to the claim: the first a computer seat reports, given in to by the
// person, or one made by the computer seat that leads a trick from the claim trick on.
constexpr int kNoClaimTrick = 99;
Claimed PlayToAClaim(series::Series& t, int claimTrick) {
    Claimed c;
    t.table->seatIsComputer[0] = 0;
    FourSeatTableFlow& flow = t.flow;
    ComputerPlayer& g = *t.table->player;
    auto note = [&](int claimer) {
        c.claimer = claimer;
        for (int seat = 0; seat < 4; ++seat) {
            c.before[seat] = g.cardPoints[seat];
            const bool alone = (g.gameType.word & kModExchange) ||
                               (g.gameType.word & kGameBitsMask) == kWordNoTrumps;
            c.party[seat] = seat == claimer || (!alone && g.seats[seat].inDeclarerParty ==
                                                              g.seats[claimer].inDeclarerParty);
        }
        c.stillOut = PointsStillOut(*t.table);
        c.potUnits = t.Game().potUnits;
    };
    for (int guard = 0; guard < 200 && !flow.IsGameOver(); ++guard) {
        flow.PutAway();
        const int seat = flow.SeatToMove();
        if (seat < 0)
            return c;
        if (flow.IsComputerSeat(seat)) {
            const bool lead = g.trickNumber >= claimTrick && seat == g.leader &&
                              std::all_of(std::begin(g.trickCards), std::end(g.trickCards),
                                          [](int card) { return card <= 0; });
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


// The tables of rules the claims are played under: a Ramsch or a Leaster for a deal all
// passed, with the runners counted or not, the pot, and the solos the computers may bid (every
// one allowed).
struct RulesCase {
    const char* what;
    int allPassRule;
    bool runners;
    bool withPot;
};

TEST(SchafkopfClaimBooking, TheClaimersSideTakesTheRestAndTheTariffValuesIt) {
    const RulesCase cases[] = {
        {"plain tariff", 2, false, false},
        {"with runners", 2, true, false},
        {"with the pot", 2, false, true},
        {"Leasters", 3, false, false},
    };
    int ramsches = 0, leasters = 0, begs = 0, begsWon = 0, games = 0, reported = 0, solos = 0,
        runnerLines = 0, schneiders = 0;
    for (const RulesCase& rules : cases) {
        // Fifty claimed games: among them the person gives up to its own partner's claim in a
        // Call Game (seeds 185 and 347), where the rest once went to the other party.
        int caseGames = 0;
        for (std::uint32_t seed = 1; seed <= 400 && caseGames < 50; ++seed) {
            series::Options options;
            options.partnershipMode = 2;
            options.allPassRule = rules.allPassRule; // every seat passed: a Ramsch or Leaster
            options.runners = rules.runners;
            options.withPot = rules.withPot;
            series::Series t(options, seed);
            t.table->NewDeal(false);
            t.flow.BeginDeal(FourSeatTableFlow::Booking::kGame);
            if (!t.BidComputerSeats() || t.flow.IsGameOver())
                continue;
            const bool allPassed = (t.Game().gameType.word & kModExchange) != 0;
            const std::int32_t listed = GameListHead(t.table->gameListHandle)->count;
            // The computer seats seldom claim in a Beg and never in a deal all passed: there
            // the seat that leads the sixth trick claims, if none did before.
            const bool beg = (t.Game().gameType.word & kGameBitsMask) == kWordNoTrumps;
            const Claimed c = PlayToAClaim(t, allPassed || beg ? 6 : kNoClaimTrick);
            if (!c.made)
                continue;
            SCOPED_TRACE(testing::Message()
                         << rules.what << ", seed " << seed << (allPassed ? ", all passed" : "")
                         << ", word " << t.Game().gameType.word << ", claimer " << c.claimer);
            ramsches += allPassed && rules.allPassRule == 2;
            leasters += allPassed && rules.allPassRule == 3;
            begs += beg;
            games += 1;
            caseGames += 1;
            reported += c.reported;
            solos += !allPassed && t.Game().IsSoloGame();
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
            if (allPassed) {
                const GameRecord& record = *LastGameRecord(t.table->gameListHandle);
                EXPECT_EQ(record.seatPoints[c.claimer], t.Game().cardPoints[c.claimer]);
            }
            const skref::Bill ref =
                skref::Settle(claimed_game::SchafkopfClaimed(t.Game(), t.Game().calledSuit,
                                                             c.claimer, c.potUnits, false),
                              t.Tariff());
            ExpectBilledAsTheTariffSays(t, ref);
            if (beg && t.Game().tricksWon[t.Game().declarer] == 0)
                begsWon += 1;
            for (const skref::Line& line : ref.lines) {
                runnerLines += line.kind == 8;
                schneiders += line.kind == 4;
            }
        }
        EXPECT_EQ(caseGames, 50) << rules.what;
    }
    EXPECT_GT(solos, 0);
    EXPECT_GT(leasters, 0);
    EXPECT_GT(begs, 0);
    EXPECT_GT(games - ramsches - leasters - solos, 0) << "Call Games";
    std::printf("Schafkopf claims: %d Ramsch, %d Leaster, %d games (%d solos, %d Begs, %d of "
                "them won), %d reported by the computer's play; %d runner lines, %d Schneider\n",
                ramsches, leasters, games, solos, begs, begsWon, reported, runnerLines,
                schneiders);
}

} // namespace schafkopf_claim_booking
