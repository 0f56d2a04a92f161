// The auction core against the published rules of the Skat auction, written out here on their
// own: middlehand bids forehand, then rearhand the survivor; bids climb the ladder one value at
// a time; a seat bids or holds up to its limit; equal limits leave the game with the listener;
// forehand alone with nobody bid says 18 or passes; nobody bidding is a passed game.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "games/skat/SkatAuction.h"
#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "SkatAuctionReference.h"
#include "games/skat/SkatHands.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace {

using namespace skat_auction_reference;

// What every run of the core must keep: bids rise, nobody bids or holds above its limit, a
// duel of two computers takes at most ten bids and goes at most one step past the listener.
void CheckMoves(const SkatAuction& a, const std::int16_t* raw, const std::string& what) {
    int bid = 17;
    int lastListener = -1;
    int bidsInRow = 0;
    int lastBidder = -1;
    for (const SkatAuctionMove& m : a.Moves()) {
        ASSERT_TRUE(m.seat >= 0 && m.seat < 3) << what;
        const int limit = OnLadder(raw[m.seat]);
        if (m.code > 17) {
            EXPECT_GT(m.code, bid) << what;
            EXPECT_LE(m.code, limit) << what;
            bid = m.code;
            bidsInRow = m.seat == lastBidder ? bidsInRow + 1 : 1;
            lastBidder = m.seat;
            EXPECT_LE(bidsInRow, 10) << what;
        } else if (m.code == kSkatBidHolds) {
            EXPECT_LE(bid, limit) << what;
            lastListener = m.seat;
        } else if (m.code == kSkatListenerPasses) {
            EXPECT_GT(bid, limit) << what;
            // At most one ladder step past what the listener would hold.
            EXPECT_EQ(bid, NextValue(limit)) << what;
        } else {
            EXPECT_EQ(m.code, kSkatBidderPasses) << what;
        }
    }
    (void)lastListener;
}

struct Ladder {
    Ladder() { LoadBidLadder(24); }
};

std::int16_t RandomLimit(std::mt19937& random) {
    // Mostly low limits (so that many auctions end early), some high and off the ladder.
    switch (random() % 4) {
    case 0:
        return 17;
    case 1:
        return static_cast<std::int16_t>(gBidValues[random() % 12]);
    case 2:
        return static_cast<std::int16_t>(17 + random() % 60);
    default:
        return static_cast<std::int16_t>(gBidValues[random() % gBidValueCount]);
    }
}

TEST(SkatAuctionTest, ComputerSeatsReachTheReference) {
    Ladder ladder;
    std::mt19937 random(58);
    for (int n = 0; n < 6000; ++n) {
        const int dealer = n % 3;
        std::int16_t limits[3];
        for (auto& l : limits)
            l = RandomLimit(random);
        SkatAuction a(dealer, limits);
        const bool computers[3] = {true, true, true};
        a.RunComputerSeats(computers);
        const Result expected = Reference(dealer, limits);
        const std::string what = "dealer " + std::to_string(dealer) + " limits " +
                                 std::to_string(limits[0]) + "/" + std::to_string(limits[1]) +
                                 "/" + std::to_string(limits[2]);
        ASSERT_EQ(a.GetAuctionOutcome(), expected.declarer) << what;
        ASSERT_EQ(a.Bid(), expected.bid) << what;
        CheckMoves(a, limits, what);
    }
}

// One seat is stepped move by move by a script that bids and holds within its limit; the
// others are the core's computers.
TEST(SkatAuctionTest, AStepwiseSeatReachesTheReference) {
    Ladder ladder;
    std::mt19937 random(5858);
    for (int n = 0; n < 6000; ++n) {
        const int dealer = n % 3;
        const int person = (n / 3) % 3;
        std::int16_t limits[3];
        for (auto& l : limits)
            l = RandomLimit(random);
        SkatAuction a(dealer, limits);
        bool computers[3] = {true, true, true};
        computers[person] = false;
        const int mine = OnLadder(limits[person]);
        for (int guard = 0; guard < 200; ++guard) {
            a.RunComputerSeats(computers);
            if (a.SeatToMove() < 0)
                break;
            ASSERT_EQ(a.SeatToMove(), person);
            int code;
            if (a.AwaitsAnswer())
                code = a.Bid() <= mine ? kSkatBidHolds : kSkatListenerPasses;
            else
                code = NextValue(a.Bid()) <= mine ? NextValue(a.Bid()) : kSkatBidderPasses;
            ASSERT_TRUE(a.Step(person, code));
        }
        const Result expected = Reference(dealer, limits);
        ASSERT_EQ(a.GetAuctionOutcome(), expected.declarer) << n;
        ASSERT_EQ(a.Bid(), expected.bid) << n;
    }
}

TEST(SkatAuctionTest, ThreeComputerSeatsOfRealDeals) {
    SettingsBody settings = skat_hands::TableSettings(20, 10);
    settings.skatDefaultStrategy = 21; // stored 21, code 24
    SkatController c;
    ASSERT_TRUE(c.Initialize(&settings, 0));
    c.SetSeatKinds(1, 1, 1);
    SeedRandom(12);
    for (int n = 0; n < 600; ++n) {
        c.NewDeal(false);
        const Result expected = Reference(c.dealer, c.bidLimits);
        const int outcome = RunComputerAuction(c);
        ASSERT_EQ(outcome, expected.declarer) << n;
        EXPECT_EQ(c.bid, expected.bid);
        EXPECT_EQ(c.dealState->declarerSeat, outcome < 0 ? 0 : outcome);
        EXPECT_EQ(c.UnpackBidValue(c.dealState->finalBid), expected.bid);
        EXPECT_EQ(c.dealState->gameType, kSkatUndeclared);
    }
}

TEST(SkatAuctionTest, RolesByDealer) {
    const int expected[3][3] = {{1, 2, 0}, {2, 0, 1}, {0, 1, 2}};
    for (int dealer = 0; dealer < 3; ++dealer) {
        const SkatAuctionRoles r = AuctionRolesOf(dealer);
        EXPECT_EQ(r.forehand, expected[dealer][0]);
        EXPECT_EQ(r.middlehand, expected[dealer][1]);
        EXPECT_EQ(r.rearhand, expected[dealer][2]);
    }
}

std::vector<int> Codes(const SkatAuction& a) {
    std::vector<int> codes;
    for (const auto& m : a.Moves())
        codes.push_back(m.code);
    return codes;
}

TEST(SkatAuctionTest, DuelsAndSingleMoves) {
    Ladder ladder;
    {
        // Bidder 48 against listener 24 from 17: at most ten bids, the listener passes at 27.
        const std::int16_t limits[3] = {24, 48, 17};
        SkatAuction a(2, limits); // forehand 0, middlehand 1
        a.RunComputerDuel(1, 0);
        EXPECT_EQ(a.Bid(), 27);
        EXPECT_TRUE(a.HasPassed(0));
        EXPECT_FALSE(a.HasPassed(1));
        EXPECT_FALSE(a.IsRearhandWaiting());
        const std::vector<int> codes = Codes(a);
        EXPECT_EQ(codes.back(), kSkatListenerPasses);
        EXPECT_EQ(codes[codes.size() - 2], 27);
    }
    {
        // The listener holds every bid: the bidder passes after its own limit.
        const std::int16_t limits[3] = {60, 30, 17};
        SkatAuction a(2, limits);
        a.RunComputerDuel(1, 0);
        EXPECT_EQ(a.Bid(), 30);
        EXPECT_TRUE(a.HasPassed(1));
        EXPECT_EQ(Codes(a).back(), kSkatBidderPasses);
    }
    {
        // Dealer 2, person forehand; middlehand 17 passes, rearhand (20) bids 18, the
        // person holds, 20, holds, then rearhand passes.
        const std::int16_t limits[3] = {20, 17, 20};
        SkatAuction a(2, limits);
        const bool computers[3] = {false, true, true};
        a.RunComputerSeats(computers);
        EXPECT_TRUE(a.HasPassed(1));
        EXPECT_EQ(a.SeatToMove(), 0);
        EXPECT_TRUE(a.AwaitsAnswer());
        EXPECT_EQ(a.Bid(), 18);
        EXPECT_FALSE(a.Step(0, 20)) << "a listener does not bid";
        EXPECT_FALSE(a.Step(2, kSkatBidderPasses)) << "out of turn";
        EXPECT_TRUE(a.Step(0, kSkatBidHolds));
        a.RunComputerSeats(computers);
        EXPECT_EQ(a.Bid(), 20);
        EXPECT_TRUE(a.Step(0, kSkatBidHolds));
        a.RunComputerSeats(computers);
        EXPECT_EQ(a.GetAuctionOutcome(), 0);
        EXPECT_EQ(a.Bid(), 20);
        EXPECT_EQ(Codes(a), (std::vector<int>{17, 18, 14, 20, 14, 17}));
    }
    {
        // Dealer 0, both computers at 17: the person (rearhand) is alone with forehand;
        // nobody bids, forehand (seat 1) cannot take 18: a passed game.
        const std::int16_t limits[3] = {17, 17, 17};
        SkatAuction a(0, limits);
        const bool computers[3] = {false, true, true};
        a.RunComputerSeats(computers);
        EXPECT_EQ(a.SeatToMove(), 0);
        EXPECT_FALSE(a.Step(0, 19)) << "not a ladder value";
        EXPECT_TRUE(a.Step(0, kSkatBidderPasses));
        a.RunComputerSeats(computers);
        EXPECT_EQ(a.GetAuctionOutcome(), kSkatAuctionAllPassed);
        EXPECT_EQ(a.Bid(), 17);
    }
    {
        // Nobody bids and forehand is a person: it chooses 18 itself.
        const std::int16_t limits[3] = {17, 17, 17};
        SkatAuction a(2, limits); // forehand 0
        const bool computers[3] = {false, true, true};
        a.RunComputerSeats(computers);
        EXPECT_EQ(a.SeatToMove(), 0);
        EXPECT_EQ(a.GetAuctionOutcome(), kSkatAuctionOpen);
        EXPECT_FALSE(a.Step(0, 20));
        EXPECT_TRUE(a.Step(0, 18));
        EXPECT_EQ(a.GetAuctionOutcome(), 0);
        EXPECT_EQ(a.Bid(), 18);
        EXPECT_FALSE(a.Step(0, kSkatBidderPasses)) << "the auction is over";
    }
}

} // namespace
