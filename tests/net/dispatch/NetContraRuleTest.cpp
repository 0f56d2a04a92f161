// A remote player's Contra, sent as its table sends it and dispatched at the host from the
// player's connection, meets the rule of the table the player sees: said during the first
// trick it counts and is told to the other human seat; said after the first trick it is
// refused and changes nothing.
#include <gtest/gtest.h>

#include "net/NetDispatchFixture.h"
#include "net/NetSendCapture.h"
#include "net/channel/NetworkChannel.h"
#include "records/ProgramFlags.h"
#include "tournament/SeatActions.h"
#include "tournament/ThreeSeatTableFixture.h"

namespace {

constexpr int kContraCommand = 5;
constexpr PeerEndpoint kEndpoints[2] = {0x80000011u, 0x80000012u};

class NetContraRuleTest : public ThreeSeatTableTest {
  protected:
    void SetUp() override {
        ThreeSeatTableTest::SetUp();
        rules.body.skatContraOn = 1;
        rules.body.skatContraWithoutBid = 1; // the bidding may not decide it here
        StartLeague(6, 3);
        MakeHumans(2);
        for (int p = 0; p < 2; ++p)
            d.connectedPlayers[p].endpoint = kEndpoints[p];
        OpenTableOf(0, 1);
        ASSERT_EQ(d.tables.size(), 1u);
        savedDirector = gDirector;
    }
    void TearDown() override {
        gDirector = savedDirector;
        gDirectorRunsTables = 1;
        ThreeSeatTableTest::TearDown();
    }

    // Plays on until a suit game or Grand is in play, at the given trick.
    bool PlayToTrick(int trick) {
        for (int i = 0; i < 4000; ++i) {
            TableRow& row = d.tables[0];
            SkatController& skat = Skat(row);
            if (row.state == kTableTrickPlay && skat.dealState->gameType != kSkatRamsch &&
                skat.dealState->trickNumber == trick && skat.SeatToPlay() >= 0 &&
                !IsComputerSeat(row, skat.SeatToPlay()))
                return true;
            Answer(0);
            Answer(1);
            d.TableStep(d.tables[0]);
        }
        return false;
    }

    // The player's Contra as its table sends it (the client's frame), dispatched at the host
    // from the player's connection.
    NetDispatchResult SendContraFrom(int player) {
        RecordingSeatDirector client;
        NetworkChannel channel;
        client.localSeat = static_cast<std::int16_t>(player);
        client.channel = &channel;
        channel.SetDirector(&client);
        gDirector = &client;
        const std::uint8_t runs = gDirectorRunsTables;
        gDirectorRunsTables = 0;
        NetSendCapture capture;
        EXPECT_EQ(SendTableCommand(&client, kContraCommand, 0), 0);
        gDirector = savedDirector;
        gDirectorRunsTables = runs;
        if (capture.sent.size() != 1)
            return NetDispatchResult::NotHandled;
        NetDispatcher host{d, [](PeerEndpoint) {}};
        host.SetHostState({true, 0});
        return host.Dispatch(capture.sent[0].bytes, FromPeer(kEndpoints[player]));
    }

    // A human player who defends (of two humans, at least one does).
    int HumanDefender() {
        const int declarer = Skat(d.tables[0]).dealState->declarerSeat;
        for (int p = 0; p < 2; ++p)
            if (SeatOfPlayer(d, 0, p) != declarer)
                return p;
        return -1;
    }

    TournamentDirector* savedDirector = nullptr;
};

TEST_F(NetContraRuleTest, DuringTheFirstTrickItCountsAndIsTold) {
    ASSERT_TRUE(PlayToTrick(1));
    const int defender = HumanDefender();
    ASSERT_GE(defender, 0);
    d.relays.clear();
    const int faults = TableFaultCount();
    EXPECT_EQ(SendContraFrom(defender), NetDispatchResult::Handled);
    EXPECT_EQ(Skat(d.tables[0]).contra, 1);
    EXPECT_EQ(TableFaultCount(), faults);
    const std::vector<Relay> told = d.Of("info");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].player, 1 - defender);
}

TEST_F(NetContraRuleTest, AfterTheFirstTrickItIsRefusedAndChangesNothing) {
    ASSERT_TRUE(PlayToTrick(2));
    const int defender = HumanDefender();
    ASSERT_GE(defender, 0);
    SkatController& skat = Skat(d.tables[0]);
    const int contraBefore = skat.contra;
    d.relays.clear();
    const int faults = TableFaultCount();
    EXPECT_EQ(SendContraFrom(defender), NetDispatchResult::Handled);
    EXPECT_EQ(skat.contra, contraBefore);
    EXPECT_EQ(TableFaultCount(), faults + 1) << "the refusal is reported";
    EXPECT_TRUE(d.Of("info").empty()) << "nothing is told";
}

} // namespace
