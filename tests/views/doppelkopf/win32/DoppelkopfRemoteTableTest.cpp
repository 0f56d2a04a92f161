// The Doppelkopf table of a player who joined a host over the network, played through with the
// host's real director: the host runs the table (the player at seat 2, its computer seats the
// others) and sends the news of the table over its network channel, and the player's table
// sends its answers, Continue, cards and acknowledgement over the client's. Every frame goes
// through the receiving program's dispatcher, as the transport hands it over, to the host's
// seat handlers or to the client director's local receivers, which act on the real table. The
// player answers "Reservation" at the table: the game the host plays with it is started there,
// and the player plays each turn the table gives it until the game is over at both tables; New
// Deal then brings the host's next deal.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/fourseat/GameList.h"
#include "net/Hosting.h"
#include "net/RemoteTableLoopback.h"
#include "platform/win32/DialogItems.h"
#include "records/ProgramFlags.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectorFixture.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/ThreeSeatTables.h"
#include "views/win32/DoppelkopfTestTable.h"

namespace dk_table {
namespace {

constexpr int kPersonsSeat = RemoteTableLoopback::kPersonsSeat;

class DoppelkopfRemoteTableTest : public DoppelkopfTableTest {
  protected:
    void SetUp() override {
        DoppelkopfTableTest::SetUp();
        // The network tests play exchanged deals through.
        MakeRemoteTable();
        rules.SetDefaults();
        SetSchafkopfOptionDefaults(&schafkopf);
        net = std::make_unique<RemoteTableLoopback>(rules, *gSettings, options, schafkopf, *table);
        // The running program asks for its connection to the host before it sends the player's
        // actions: this table has one.
        SetNetworkClientProbe([] { return true; });
    }
    void TearDown() override {
        InstallConnectionProbe();
        net.reset();
        gSettings->body.networkGame = 0;
        DoppelkopfTableTest::TearDown();
    }
    TableRow& Row() { return net->Row(); }
    DoppelkopfController& HostGame() { return net->HostGame(); }
    template <class Action> void AtTheTable(Action action) { net->AtTheTable(action); }
    void ExpectSameCards() { ASSERT_TRUE(net->HoldsTheHostsCards(*game)); }
    int LegalCard() {
        for (int p = 0; p < game->handRowWidth; ++p)
            if (game->hands[p] && game->CanPlayCard(0, game->hands[p]))
                return game->hands[p];
        return 0;
    }

    Settings rules;
    SchafkopfOptions schafkopf{};
    std::unique_ptr<RemoteTableLoopback> net;
};

TEST_F(DoppelkopfRemoteTableTest, AReservationAtTheTableIsPlayedThroughToTheHostsBookedGame) {
    net->Open();
    ASSERT_FALSE(HasFatalFailure());
    const int faults = TableFaultCount();
    int reservations = 0, turns = 0;
    for (int step = 0; step < 400 && Row().state != kTableGameEnd; ++step) {
        ASSERT_FALSE(HasFatalFailure());
        if (Row().state == kFourSeatReservations && !Row().reported[kPersonsSeat]) {
            ASSERT_EQ(table->phase, TablePhase::kDeal) << "the host's deal is at the table";
            ExpectSameCards();
            ASSERT_TRUE(Active(kDkReservationButton));
            EXPECT_FALSE(Active(kDkContinueButton));
            AtTheTable([this] { table->HandleCommand(kDkReservationButton); });
            ASSERT_EQ(Row().reported[kPersonsSeat], 1) << "the host took the answer";
            ++reservations;
            continue;
        }
        if (Row().state == kFourSeatAfterReservations && !Row().ready[kPersonsSeat]) {
            ASSERT_EQ(table->phase, TablePhase::kDeal)
                << "the table asks no game of its own while the host decides";
            ASSERT_TRUE(Active(kDkContinueButton)) << "every seat's answer has arrived";
            AtTheTable([this] { table->HandleCommand(kDkContinueButton); });
            if (Row().state == kTableTrickPlay) {
                ASSERT_EQ(table->phase, TablePhase::kPlay) << "the host's game started here";
                EXPECT_EQ(game->player->gameType.word, HostGame().player->gameType.word);
                EXPECT_EQ(game->player->gameType.trumpSuit, HostGame().player->gameType.trumpSuit);
            }
            continue;
        }
        if (Row().state == kTableTrickPlay && Row().waiting) {
            ExpectSameCards();
            ASSERT_NE(table->inputEnabled, 0) << "the table gives the player its turn";
            const int card = LegalCard();
            ASSERT_NE(card, 0);
            bool redraw = false;
            AtTheTable([&] {
                EXPECT_TRUE(table->DoppelkopfTablePane::HumanPlaysCard(card, &redraw, false));
            });
            ++turns;
            continue;
        }
        net->Step();
    }
    ASSERT_EQ(Row().state, kTableGameEnd);
    EXPECT_GT(reservations, 0);
    EXPECT_GT(turns, 0);
    EXPECT_EQ(table->phase, TablePhase::kGameOver) << "the game is over at the table too";
    ExpectSameCards();
    ASSERT_TRUE(IsGameListSound(HostGame().gameListHandle));
    EXPECT_EQ(GameListHead(HostGame().gameListHandle)->count, 1) << "the host booked the game";
    EXPECT_EQ(TableFaultCount(), faults) << "the host refused nothing the table sent";

    // New Deal acknowledges the game; the host's next deal reaches the table.
    AtTheTable([this] { table->HandleCommand(kNewDealButton); });
    net->Step();
    EXPECT_EQ(Row().state, kFourSeatReservations);
    EXPECT_EQ(table->phase, TablePhase::kDeal);
    ExpectSameCards();
}

// Two of the host's computer seats exchange cards in the bidding (one asks, another picks up)
// while the player passes: the player's table plays the exchange as the host's table does, and
// its game line names the game and its two seats, the one that asked and the one that picked
// up, as a player at the host's table sees them.
class DoppelkopfRemoteExchange : public DoppelkopfRemoteTableTest,
                                 public ::testing::WithParamInterface<unsigned> {};

TEST_P(DoppelkopfRemoteExchange, TheGameLineNamesTheExchangeAndItsTwoSeats) {
    options.cardExchange = 1;
    SeedRandom(GetParam());
    net->Open();
    ASSERT_FALSE(HasFatalFailure());
    for (int step = 0; step < 200 && Row().state != kTableTrickPlay; ++step) {
        ASSERT_FALSE(HasFatalFailure());
        if (Row().state == kFourSeatReservations && !Row().reported[kPersonsSeat]) {
            ASSERT_TRUE(Active(kDkPassButton));
            AtTheTable([this] { table->HandleCommand(kDkPassButton); });
            continue;
        }
        if (Row().state == kFourSeatAfterReservations && !Row().ready[kPersonsSeat]) {
            ASSERT_TRUE(Active(kDkContinueButton));
            AtTheTable([this] { table->HandleCommand(kDkContinueButton); });
            continue;
        }
        net->Step();
    }
    ASSERT_EQ(Row().state, kTableTrickPlay);
    const DoppelkopfController& host = HostGame();
    ASSERT_NE(host.player->gameType.word & kModExchange, 0u)
        << "the seed's deal brings an exchange among the computer seats";
    ASSERT_EQ(table->phase, TablePhase::kPlay);
    ExpectSameCards();
    EXPECT_EQ(game->player->gameType.word, host.player->gameType.word) << "the same game";
    // The host's seats as the player sees them: its own seat is 0.
    const int asked = (host.exchangeSeat - kPersonsSeat + 4) % 4;
    const int pickedUp = (host.partnerSeat - kPersonsSeat + 4) % 4;
    ASSERT_NE(asked, 0);
    ASSERT_NE(pickedUp, 0);
    char first[64] = {}, second[64] = {};
    game->GetPlayerNameC(first, asked);
    game->GetPlayerNameC(second, pickedUp);
    ASSERT_STRNE(first, second);
    EXPECT_EQ(table->GameInfoDetails(), std::string(" (") + first + ";" + second + ")")
        << "asked " << asked << ", picked up " << pickedUp;
    for (int view = 0; view < 4; ++view)
        EXPECT_EQ(game->player->seats[view].inDeclarerParty != 0, view == asked || view == pickedUp)
            << "seat " << view;
}

// Seeds whose first deal brings an exchange among the computer seats that one of them picks up.
INSTANTIATE_TEST_SUITE_P(Seeds, DoppelkopfRemoteExchange, ::testing::Values(10u, 12u, 34u, 55u));

} // namespace
} // namespace dk_table
