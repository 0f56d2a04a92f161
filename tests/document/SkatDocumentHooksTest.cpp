// The Skat table's controller keeps the document header current: the deal's cards and a game
// not yet running after the deal, the declarer as given and the bid values after the auction,
// the skat put away, a running game from the first card, and each trick with its winner under
// its own number, a trick that breaks a claim included.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "SavedSkatTable.h"

using saved_skat::SkatTable;
using saved_skat::Step;

namespace {

// The cards in the trick places, seat by seat, in the deal state's order.
std::array<std::uint8_t, 3> TrickPlaces(const SkatTable& t) {
    const SkatDealState& s = *t.table.dealState;
    return {s.trickCards[0], s.trickCards[1], s.trickCards[2]};
}

} // namespace

TEST(DocumentHooks, SkatDealAuctionAndTricksReachTheHeader) {
    bool sawBrokenClaim = false;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SkatTable t(seed);
        SkatDealState& s = *t.table.dealState;
        DocumentHeader& header = t.header();
        std::memset(header.trickEntries, 0x55, sizeof header.trickEntries);
        header.gameRunning = 1;
        t.Step(); // the deal
        EXPECT_EQ(std::memcmp(header.deckOrder, t.table.deck, 32), 0) << "the dealt cards";
        for (int trick = 0; trick < 12; ++trick)
            for (int byte = 0; byte < 4; ++byte)
                EXPECT_EQ(header.trickEntries[trick][byte], trick < 10 && byte < 3 ? 0 : 0x55)
                    << "trick " << trick + 1 << " byte " << byte;
        EXPECT_EQ(header.gameRunning, 0);

        t.Step(); // the auction
        EXPECT_EQ(header.declarer, t.auctionOutcome) << "as the auction gave it";
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(header.bidValues[seat], t.table.bidLimits[seat]);
        const int skatA = t.table.deck[30], skatB = t.table.deck[31];
        t.Step(); // the declaration
        if (t.cursor.step != Step::kCard)
            continue; // given up
        EXPECT_EQ(header.skatCards[0], ToSkatRankOrder(skatA));
        EXPECT_EQ(header.skatCards[1], ToSkatRankOrder(skatB));
        EXPECT_EQ(header.gameRunning, 0) << "declared, no card yet";
        t.Step();
        EXPECT_EQ(header.gameRunning, 1) << "after the first card";
        t.Steps(2);
        while (t.cursor.step == Step::kCard) {
            const int trick = s.trickNumber;
            if (t.cursor.cardsInTrick == 2) {
                // The last card of the trick, then the trick's end within the same step.
                const int leader = s.trickLeader;
                t.Step();
                if (t.cursor.cardsInTrick != 0)
                    break;
                const std::array<std::uint8_t, 3> placed = TrickPlaces(t);
                const skat_series::Rules follow{s.gameType, s.workRecord.trumpSuit};
                int cards[3];
                for (int seat = 0; seat < 3; ++seat)
                    cards[seat] = FromSkatRankOrder(placed[seat]);
                const int winner = follow.Winner(leader, cards);
                for (int seat = 0; seat < 3; ++seat)
                    EXPECT_EQ(header.trickEntries[trick - 1][seat], placed[seat])
                        << "seed " << seed << " trick " << trick;
                EXPECT_EQ(header.trickWinners[trick], winner) << "seed " << seed << " trick "
                                                              << trick;
                if (s.trickNumber == 11 && trick < 10) {
                    sawBrokenClaim = true;
                    EXPECT_EQ(header.trickEntries[9][0], 0) << "not filed as the tenth trick";
                }
            } else {
                t.Step();
            }
            if (t.table.IsGameOver() && t.cursor.cardsInTrick == 0)
                break;
        }
        EXPECT_EQ(t.faults, 0);
    }
    EXPECT_TRUE(sawBrokenClaim) << "no claim was broken in these games";
}

// The declarer is stored as the auction gives it, a marker bit included.
TEST(DocumentHooks, SkatDeclarerWithMarkerIsStoredAsGiven) {
    SkatTable t(5);
    t.Step();
    t.table.bid = 18;
    t.table.EndBidding(0x8000 | 1, false);
    EXPECT_EQ(static_cast<std::uint16_t>(t.header().declarer), 0x8001);
    t.table.EndBidding(-1, false);
    EXPECT_EQ(t.header().declarer, -1);
}
