// The marriage deal the Doppelkopf league's real-input run plays to meet a computer seat's claim
// (MarriageClaimDeal.h): whatever the computer seats' profiles and whichever cards the person
// plays, the holder of both Club Queens announces its marriage, another seat than the person's
// becomes its partner in one of the first three tricks, and a seat of the marriage claims the
// rest against the person, whose party has taken card points by then, while tricks are left.
// The run answers that claim by a click; here is why it comes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/doppelkopf/MarriageClaimDeal.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace marriage_claim_deal_test {

namespace deal = marriage_claim_deal;

// How the person picks its card among those it may play.
enum class Pick { kFirst, kLast, kDrawn };

struct Met {
    int holder = -1;
    int partner = -1;
    int claimer = -1;
    int claimTrick = -1;
    int othersPoints = 0; // the card points of the marriage's opponents at the claim
    std::vector<int> parties;
};

// The deal at a table of the default rules, the computer seats playing with the profile, the
// person's cards picked as given; answers what came of the marriage up to the first claim.
Met PlayTheDeal(int profile, unsigned seed, Pick pick) {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SetDoppelkopfOptionDefaults(&rules);
    settings.seriesEnd = 1;
    settings.tableMode = 1;
    SeedRandom(seed);
    std::mt19937 draw(seed);
    Met met;
    DoppelkopfController table;
    EXPECT_TRUE(table.Init(&settings, &rules, false, true));
    table.listGames = 1;
    const std::uint8_t computers[4] = {1, 1, 1, 1};
    table.SetSeatKinds(computers);
    for (int seat = 1; seat < 4; ++seat)
        table.SetSeatProfile(profile, seat);
    const std::uint8_t* hands[4] = {deal::kDeal, deal::kDeal + 12, deal::kDeal + 24, deal::kDeal + 36};
    EXPECT_TRUE(DealGivenHands(table, hands, 12, deal::kDealer));
    for (int n = 0; n < 4; ++n)
        table.GetSeatReservation((table.dealer + 1 + n) % 4);
    // Seat 0 would pass as the computer: the person's Pass is the same answer.
    EXPECT_LE(table.player->seats[0].bid.word, kWordNormal);
    table.StepBidding(0);
    table.FinishReservations();
    ComputerPlayer& g = *table.player;
    if (!table.playStarted || g.gameType.word != kWordMarriage)
        return met;
    met.holder = g.declarer;
    table.seatIsComputer[0] = 0;
    FourSeatTableFlow flow;
    flow.Attach(&table);
    for (int step = 0; step < 100 && !flow.IsGameOver(); ++step) {
        const int seat = flow.SeatToMove();
        if (seat < 0) {
            flow.PutAway();
        } else if (flow.IsComputerSeat(seat)) {
            if (!FourSeatOneComputerMove::Play(flow))
                break;
            if (flow.LastClaimingSeat() >= 0) {
                met.claimer = flow.LastClaimingSeat();
                met.claimTrick = g.trickNumber;
                for (int other = 0; other < 4; ++other)
                    met.othersPoints += g.seats[other].inDeclarerParty ? 0 : g.cardPoints[other];
                break;
            }
        } else {
            // As the table asks: the computer seats announce before the person leads.
            if (table.GetTrickCard(0) == 0 && g.leader == 0)
                flow.Apply(FourSeatMove::AskAnnouncements(0));
            std::vector<int> legal;
            for (std::uint8_t card : g.seats[0].hand)
                if (card && g.IsLegalCard(0, card) > 0)
                    legal.push_back(card);
            if (legal.empty())
                break;
            const int card = pick == Pick::kFirst  ? legal.front()
                             : pick == Pick::kLast ? legal.back()
                                                   : legal[draw() % legal.size()];
            if (!flow.Apply(FourSeatMove::Card(0, card)))
                break;
        }
    }
    for (int seat = 0; seat < 4; ++seat)
        met.parties.push_back(g.seats[seat].inDeclarerParty);
    for (int seat = 0; seat < 4; ++seat)
        if (seat != met.holder && g.seats[seat].inDeclarerParty && g.marriageTrick >= 1 &&
            g.marriageTrick <= 3)
            met.partner = seat;
    return met;
}

TEST(MarriageClaimDeal, AComputerSeatOfTheMarriageClaimsAgainstThePersonsParty) {
    // The profiles the director gives the computer players of a four-seat series.
    const int profiles[] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17,
                            18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32};
    for (int profile : profiles)
        for (Pick pick : {Pick::kFirst, Pick::kLast, Pick::kDrawn})
            for (unsigned seed : {1u, 2u}) {
                SCOPED_TRACE("profile " + std::to_string(profile) + ", pick " +
                             std::to_string(static_cast<int>(pick)) + ", seed " +
                             std::to_string(seed));
                const Met met = PlayTheDeal(profile, seed, pick);
                ASSERT_EQ(met.holder, deal::kHolder) << "the holder announces the marriage";
                EXPECT_GE(met.partner, 1) << "a computer seat is the partner";
                EXPECT_NE(met.partner, deal::kHolder);
                ASSERT_GE(met.claimer, 0) << "no claim";
                EXPECT_TRUE(met.parties[met.claimer]) << "the marriage claims";
                EXPECT_FALSE(met.parties[0]) << "against the person";
                EXPECT_GT(met.othersPoints, 0) << "the person's party has taken points";
                EXPECT_LT(met.claimTrick, 12) << "while tricks are left";
            }
}

} // namespace marriage_claim_deal_test
