// A Skat deal's end in the pub, as the table's flow books it: the game into the list and its
// money into the player's cash, each once a deal, and a game left in play given up and booked
// once. The money of a free-play table at 10 hundredths a point: the declarer's value over the
// next seat's is d; the declarer receives 2 x d, every other seat pays d.
#include <gtest/gtest.h>

#include <vector>

#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatOfficialValues.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "records/SettingsLayout.h"
#include "support/AlertRecorder.h"

namespace {

struct SkatHeardBooking {
    long long cents;
    CashCause cause;
    bool operator==(const SkatHeardBooking&) const = default;
};
std::vector<SkatHeardBooking> gSkatBookingsHeard;

// A free-play table of the pub with 100.00 of cash and one game listed (seat 1's 60, paid long
// ago), and its flow.
struct PubSkatTable {
    SettingsBody settings{};
    SkatController table;
    SkatTableFlow flow{&table};
    PubSkatTable() {
        settings.grandOuvertValue = 24;
        settings.skatGrandBase24 = 1;
        settings.seriesEnd = 1;
        settings.storyMode = 2;
        settings.roomStake = 10;
        settings.cashDimes = 1000;
        EXPECT_TRUE(table.Initialize(&settings, 0));
        table.lostOverbidAtValue = table.nullOverbidAtBid = table.ownLevelsOnAnnounced = false;
        table.declaration = static_cast<std::int16_t>(kDeclClubs);
        table.BookGame(1, 60, false);
        gSkatBookingsHeard.clear();
        gCashBookingListener = [](std::int64_t cents, CashCause cause) {
            gSkatBookingsHeard.push_back({cents, cause});
        };
    }
    ~PubSkatTable() { gCashBookingListener = nullptr; }
    long long Cash() const { return settings.cashDimes * 10LL + settings.cashCents; }
    std::int32_t Listed() { return SkatScoreHead(table.listHandle)->count; }

    // A Clubs game in play at trick 6, 18 bid, the declarer holding the Clubs and Spades Jacks
    // but not the Hearts Jack ("with 2, game 3": 3 x 12 = 36, lost -72), with 40 card points
    // against the defenders' 50.
    void ClubsGameInPlay(int declarer) {
        using namespace skat_official;
        skat_hands::DealAround(table.dealCopy, declarer,
                               {C + kJ, S + kJ, C + kA, C + kT, C + kK, C + kQ, H + kA, H + kT,
                                D + kA, D + kT, S + k7, S + k8});
        SkatDealState& state = *table.dealState;
        state = SkatDealState{};
        state.declarerSeat = static_cast<std::uint8_t>(declarer);
        state.workRecord.contractByte = 1;
        state.workRecord.trumpSuit = 3;
        GameTypeFromContract(state);
        state.trickNumber = 6;
        state.cardPoints[0] = 40;
        state.cardPoints[1] = 50;
        state.tookTrick[0] = state.tookTrick[1] = 1;
        table.gameDeclared = 1;
        table.bid = 18;
        table.declaration = static_cast<std::int16_t>(kDeclClubs);
    }
};

} // namespace

// The move that ends the game books the game and its money in one step, the money as the
// game's; a second end is refused and books nothing, and neither does leaving after it. A table
// that settles no money books the game alone; a passed deal moves no money.
TEST(SkatDealBooking, BooksTheGameAndItsMoneyOnceADeal) {
    const struct {
        const char* name;
        int declarer;
        bool settles;
        long long money; // seat 0's
    } cases[] = {
        {"the player's Clubs game given up: -72, it pays 2 x 720", 0, true, -1440},
        {"seat 1's Clubs game given up: -72, the player receives 720", 1, true, 720},
        {"the player's game given up where no money is settled", 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PubSkatTable t;
        t.flow.SetDealMoney(c.settles, 0);
        t.ClubsGameInPlay(c.declarer);
        ASSERT_TRUE(t.flow.Apply(SkatMove::GiveUp(c.declarer, kSkatGiveUpTricks)));
        const DealBooking booked = t.flow.Booking();
        EXPECT_TRUE(booked.gameBooked);
        EXPECT_EQ(booked.moneyBooked, c.settles);
        EXPECT_TRUE(booked.solvent);
        EXPECT_EQ(booked.cashChange, c.money);
        ASSERT_EQ(t.Listed(), 2);
        EXPECT_EQ(LastSkatScoreRecord(t.table.listHandle)->seatValue[c.declarer], -72);
        EXPECT_EQ(t.Cash(), 10000 + c.money);
        if (c.settles)
            EXPECT_EQ(gSkatBookingsHeard,
                      (std::vector<SkatHeardBooking>{{c.money, CashCause::kGame}}));
        EXPECT_FALSE(t.flow.Apply(SkatMove::GiveUp(c.declarer, kSkatGiveUpTricks)));
        EXPECT_EQ(t.flow.Booking().cashChange, c.money);
        if (c.settles)
            EXPECT_EQ(t.flow.LeaveDeal(TablePhase::kGameOver, 3, 0).cashChange, 0)
                << "left after its end";
        EXPECT_EQ(t.Listed(), 2);
        EXPECT_EQ(t.Cash(), 10000 + c.money);
        // The next deal is booked afresh.
        t.flow.ResetAuction();
        t.ClubsGameInPlay(c.declarer);
        ASSERT_TRUE(t.flow.Apply(SkatMove::GiveUp(c.declarer, kSkatGiveUpTricks)));
        EXPECT_EQ(t.flow.Booking().moneyBooked, c.settles);
        EXPECT_EQ(t.flow.Booking().cashChange, c.money);
        EXPECT_EQ(t.Listed(), 3);
    }
    PubSkatTable passed;
    passed.flow.SetDealMoney(true, 0);
    // Nobody bid at a table that keeps no record of the auction: the table's own step ends the
    // deal as passed, once.
    SkatComputerChooser computer;
    ASSERT_EQ(passed.flow.PlayUntil(computer), SkatPlayEnd::kGameEnd);
    ASSERT_TRUE(passed.flow.IsBooked());
    EXPECT_EQ(passed.flow.PlayUntil(computer), SkatPlayEnd::kGameEnd) << "ended twice";
    EXPECT_EQ(passed.flow.Events().size(), 1u) << "ended twice";
    EXPECT_TRUE(passed.flow.Booking().gameBooked);
    EXPECT_FALSE(passed.flow.Booking().moneyBooked);
    EXPECT_EQ(passed.Listed(), 2);
    EXPECT_EQ(passed.Cash(), 10000);
}

// A loss that takes the cash to exactly nothing leaves the player solvent, a tenth less is
// broke; the broke answer comes once.
TEST(SkatDealBooking, AnswersTheBrokePlayerOnce) {
    for (const long long shortBy : {0LL, 10LL}) {
        SCOPED_TRACE(shortBy);
        PubSkatTable t;
        t.settings.cashDimes = static_cast<std::int32_t>((1440 - shortBy) / 10);
        t.flow.SetDealMoney(true, 0);
        t.ClubsGameInPlay(0);
        ASSERT_TRUE(t.flow.Apply(SkatMove::GiveUp(0, kSkatGiveUpTricks)));
        const DealBooking booked = t.flow.Booking();
        EXPECT_EQ(booked.cashChange, -1440);
        EXPECT_EQ(booked.solvent, shortBy == 0);
        EXPECT_EQ(t.Cash(), -shortBy);
        EXPECT_FALSE(t.flow.Apply(SkatMove::GiveUp(0, kSkatGiveUpTricks)));
        EXPECT_EQ(t.flow.Booking().cashChange, -1440) << "settled once";
    }
}

// Leaving in the bidding or the play (phases 2, 3, 6) gives the game up: the flow books it once
// with its money as the leaving's, the game before it never again; the game's end and a second
// leaving book nothing more. A game its move booked already is not listed again: only its
// money is settled, once (a table that settled none as the move ended it). Leaving in the auction (phase 1) pays as for a lost game of 200 and
// books no game.
TEST(SkatDealBooking, LeavingMidDealBooksTheGameOnce) {
    const struct {
        const char* name;
        int declarer;
        bool bookedByMove;
        int booked;      // the declarer's value
        long long money; // seat 0's
    } cases[] = {
        {"the declarer leaves with 40: the defenders take the rest", 0, false, -72, -1440},
        {"a defender leaves: the declarer takes the rest and wins 36", 1, false, 36, -360},
        {"the declarer left after giving its game up", 0, true, -72, -1440},
    };
    for (const auto& c : cases) {
        for (const TablePhase event :
             {TablePhase::kBidding, TablePhase::kPlay, TablePhase::kSpecial}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << ", left in phase " << static_cast<int>(event));
            PubSkatTable t;
            t.ClubsGameInPlay(c.declarer);
            if (c.bookedByMove)
                ASSERT_TRUE(t.flow.Apply(SkatMove::GiveUp(c.declarer, kSkatGiveUpTricks)));
            const DealBooking left = t.flow.LeaveDeal(event, 3, 0);
            EXPECT_EQ(left.gameBooked, !c.bookedByMove);
            EXPECT_TRUE(left.moneyBooked);
            EXPECT_EQ(left.cashChange, c.money);
            ASSERT_EQ(t.Listed(), 2);
            EXPECT_EQ(LastSkatScoreRecord(t.table.listHandle)->seatValue[c.declarer], c.booked);
            EXPECT_EQ(gSkatBookingsHeard,
                      (std::vector<SkatHeardBooking>{{c.money, CashCause::kLeaving}}));
            const DealBooking again = t.flow.LeaveDeal(event, 3, 0);
            EXPECT_FALSE(again.gameBooked || again.moneyBooked);
            EXPECT_FALSE(t.flow.Apply(SkatMove::GiveUp(c.declarer, kSkatGiveUpTricks)))
                << "the game left is over";
            EXPECT_EQ(t.Listed(), 2);
            EXPECT_EQ(t.Cash(), 10000 + c.money);
        }
    }
    {
        // A game that cannot be listed settles nothing: never the game before it.
        InstallAlertRecorder();
        PubSkatTable t;
        t.ClubsGameInPlay(0);
        FailNextAllocations(1);
        const DealBooking left = t.flow.LeaveDeal(TablePhase::kPlay, 3, 0);
        EXPECT_TRUE(left.solvent);
        EXPECT_EQ(left.cashChange, 0);
        EXPECT_EQ(t.Listed(), 1);
        EXPECT_FALSE(t.flow.Apply(SkatMove::GiveUp(0, kSkatGiveUpTricks))) << "nor later";
        EXPECT_EQ(t.Cash(), 10000);
    }
    PubSkatTable t;
    t.ClubsGameInPlay(0);
    const DealBooking left = t.flow.LeaveDeal(TablePhase::kDeal, 3, 0);
    EXPECT_FALSE(left.gameBooked);
    EXPECT_EQ(left.cashChange, -2 * 200 * 10);
    EXPECT_EQ(t.Listed(), 1);
}
