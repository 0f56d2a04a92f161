// The local player's actions at a network table, end to end: the wrapper the table calls, the
// network channel's frame on the connection to the host, and the host's dispatch of that frame
// to the seat handler of the player behind the connection; and the director's news the other way.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "NetDispatchFixture.h"
#include "NetFrameHelpers.h"
#include "NetSendCapture.h"
#include "net/channel/NetworkChannel.h"
#include "records/ProgramFlags.h"
#include "support/AlertRecorder.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatActions.h"

namespace {

constexpr int kClientSeat = 2; // the host seats the client as participant 2, behind kPeerB

class NetworkSeatRoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.localSeat = kClientSeat;
        client.channel = &channel;
        channel.SetDirector(&client);
        gDirector = &client;
        gDirectorRunsTables = 0;
    }
    void TearDown() override {
        gDirector = savedDirector;
        gDirectorRunsTables = 0;
        client.channel = nullptr;
    }

    RecordingSeatDirector client;
    NetworkChannel channel;
    NetSendCapture capture;
    DispatchHost host;
    TournamentDirector* savedDirector = gDirector;
};

TEST_F(NetworkSeatRoutingTest, EveryActionReachesTheHostsHandlerForTheSendersSeat) {
    const std::int32_t claim = 0x301; // a claim word: flag 1, seat 3
    struct Case {
        const char* what;
        std::function<int()> act;
        SeatCall expected;
    };
    const std::vector<Case> cases = {
        {"game played out", [] { return ReportGameEnd(1); }, {"GameEnded", kClientSeat, 1}},
        {"game given up", [] { return ReportGameEnd(0); }, {"GameEnded", kClientSeat, 0}},
        {"listener passes", [] { return SendBidAnswer(1, true); },
         {"BidMove", kClientSeat, 1, 16}},
        {"bidder passes", [] { return SendBidAnswer(2, false); },
         {"BidMove", kClientSeat, 2, 17}},
        {"holds", [] { return SendBidRaise(1); }, {"BidMove", kClientSeat, 1, 14}},
        {"bids", [] { return SendBidMove(1, 23); }, {"BidMove", kClientSeat, 1, 23}},
        {"declares", [] { return SendGameDeclaration(0x8001, 3, 0x1f02); },
         {"Declared", kClientSeat, 0x8001, 3, 0x1f02}},
        {"plays a card", [] { return SendCardPlay(25); }, {"PlayedCard", kClientSeat, 25}},
        {"ready", [] { return SendReadyForNextGame(); }, {"Ready", kClientSeat}},
        {"acknowledges", [] { return SendSeatAcknowledge(); }, {"Acknowledged", kClientSeat}},
        {"leaves", [] { return SendLeaveTable(); }, {"Left", kClientSeat}},
        {"claims", [&] { return SendTableCommand(1, &claim); },
         {"Command", kClientSeat, 1, claim, 1}},
        {"changes the day", [] { return SendTableCommand(4, "ignored"); },
         {"Command", kClientSeat, 4, 0, 1, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        capture.sent.clear();
        host.director.calls.clear();
        host.bids.clear();
        EXPECT_EQ(c.act(), 0);
        ASSERT_EQ(capture.sent.size(), 1u);
        EXPECT_EQ(capture.sent[0].endpoint, kNetClientEndpoint);
        EXPECT_EQ(host.dispatcher.Dispatch(capture.sent[0].bytes, FromPeer(kPeerB)),
                  NetDispatchResult::Handled);
        EXPECT_EQ(host.AllCalls(), std::vector<SeatCall>{c.expected});
    }
}

TEST_F(NetworkSeatRoutingTest, WhileTheDirectorRunsTheTablesNothingGoesOnTheConnection) {
    gDirectorRunsTables = 1;
    EXPECT_EQ(SendCardPlay(25), 0);
    EXPECT_TRUE(capture.sent.empty());
    EXPECT_EQ(client.calls, std::vector<SeatCall>{SeatCall("PlayedCard", kClientSeat, 25)});
}

// A relay to a remote player goes to the player's connection, the seat as the player sees it
// (seat 0 is the one before the receiver's seat 1 at a table of three: its view 2).
TEST_F(NetworkSeatRoutingTest, ARelayToARemotePlayerGoesToItsConnection) {
    ConnectedPlayerRow remote;
    remote.participant = 5;
    remote.endpoint = kPeerA;
    client.connectedPlayers.push_back(remote);
    EXPECT_EQ(client.TellCardPlayed(5, 0, 25, 1), 0);
    EXPECT_EQ(client.TellInfo(5, 2, nullptr), 0);
    ASSERT_EQ(capture.sent.size(), 2u);
    EXPECT_EQ(capture.sent[0], (SentFrame{kPeerA, FrameOf(608, "2 19")}));
    EXPECT_EQ(capture.sent[1], (SentFrame{kPeerA, FrameOf(609, "2 0")}));
}

// After a league (the director no longer runs the tables) File > Close and File > New take the
// player's seat away: with no host connected the program sends nothing and reports nothing
// (this once showed "OpenPlay Error: 1" over the closed table).
TEST_F(NetworkSeatRoutingTest, ClosingTheTableAfterALeagueWithoutANetworkReportsNothing) {
    ResetAlertRecorder();
    SetNetSendFunction({}); // no transport: a send would fail
    SetNetworkClientProbe([] { return false; });
    client.localSeat = 0;
    EXPECT_TRUE(SetLocalTable(&client, nullptr, false));
    EXPECT_EQ(client.localSeat, -1);
    EXPECT_EQ(SendCardPlay(25), -1); // a late click at the closed table
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_TRUE(client.calls.empty());
    SetNetworkClientProbe({});
}

} // namespace
