// A player's seat signals at a host's four-seat table, end to end: the signal the Doppelkopf
// table sends for the reservation answer and Continue, the network channel's frame (the bid
// move of kind 3 with the seat-signal code), and the host's dispatch of that frame to its
// director, which plays the table: the player's "Pass" goes through the line's rounds and the
// table goes on to Continue and play; a "Reservation" marks the seat reported as the pass does
// (no message names the game it would be, so the host counts the seat as passing) and the
// table plays on through the player's cards, sent as its table sends them, to the booked game;
// a second answer and a signal of a player without a four-seat table change nothing and show
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "NetDispatchFixture.h"
#include "NetSendCapture.h"
#include "RemoteTableLoopback.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/fourseat/GameList.h"
#include "net/channel/NetworkChannel.h"
#include "platform/Alerts.h"
#include "records/ProgramFlags.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectorFixture.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/SeatActions.h"
#include "tournament/ThreeSeatTables.h"

namespace {

constexpr int kSignalTableKind = 1;
constexpr int kSignalPersonsSeat = 2;
constexpr PeerEndpoint kSignalPlayersPeer = 0x80000011u;

class NetworkSeatSignalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        host.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
        ResetAlertRecorder();
        SetSysBeepSilent(true);
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
        OpenPersonsTable();
        ConnectedPlayerRow row;
        row.participant = static_cast<std::int16_t>(player);
        row.endpoint = kSignalPlayersPeer;
        host.connectedPlayers.push_back(row);
        dispatcher.SetHostState({true, kClubServer});
        client.localSeat = static_cast<std::int16_t>(player);
        client.channel = &channel;
        channel.SetDirector(&client);
    }
    void TearDown() override {
        gServerEndpoint = 0;
        gDirector = savedDirector;
        gDirectorRunsTables = 0;
        client.channel = nullptr;
        SetSysBeepSilent(false);
    }

    // A league of four whose first pairing has the remote player at kSignalPersonsSeat, the others
    // played by the host's computer; its table opened and dealt.
    void OpenPersonsTable() {
        player = SeatPersonInLeague(host, rules, kSignalTableKind, kSignalPersonsSeat);
        OpenFirstPairing(host);
    }
    TableRow& Row() { return host.tables.at(0); }

    // The client's seat action as its table sends it: the one frame on the connection to the
    // host.
    std::vector<std::uint8_t> SentBy(const std::function<void()>& send) {
        gDirector = &client;
        gDirectorRunsTables = 0;
        capture.sent.clear();
        send();
        EXPECT_EQ(capture.sent.size(), 1u);
        return capture.sent.empty() ? std::vector<std::uint8_t>{} : capture.sent[0].bytes;
    }
    std::vector<std::uint8_t> Sent(int signal) {
        return SentBy([signal] { SendFourPlayerSeatAction(signal); });
    }
    // The host receives the frame from the player's connection; its director runs the tables.
    NetDispatchResult HostReceives(const std::vector<std::uint8_t>& frame,
                                   PeerEndpoint from = kSignalPlayersPeer) {
        gDirector = &host;
        gDirectorRunsTables = 1;
        return dispatcher.Dispatch(frame, FromPeer(from));
    }
    // The host's director steps the table until it stands in the state (a few steps at most).
    bool StepTo(std::uint8_t state) {
        gDirector = &host;
        gDirectorRunsTables = 1;
        for (int step = 0; step < 5 && Row().state != state; ++step)
            host.TableStep(Row());
        return Row().state == state;
    }

    Settings rules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    FourPlayerDirector host;
    NetDispatcher dispatcher{host, {}};
    FourPlayerDirector client;
    NetworkChannel channel;
    NetSendCapture capture;
    int player = -1;
    TournamentDirector* const savedDirector = gDirector;
};

std::string SignalFrameText(const std::vector<std::uint8_t>& frame) {
    return frame.size() > 5 ? std::string(frame.begin() + 4, frame.end() - 1) : std::string();
}

std::string HexOfPlayer(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
    return text;
}

TEST_F(NetworkSeatSignalTest, ThePlayersPassAndContinueTravelAndTheHostPlaysOn) {
    ASSERT_TRUE(StepTo(kFourSeatReservations));
    const int faults = TableFaultCount();

    SCOPED_TRACE("the pass: taken through the rounds, the table tells the answers");
    const std::vector<std::uint8_t> pass = Sent(kSeatSignalPass);
    ASSERT_GE(pass.size(), 4u);
    EXPECT_EQ(pass[3], 3) << "kind 3, the bid move";
    EXPECT_EQ(SignalFrameText(pass), HexOfPlayer(player) + " 0 1");
    EXPECT_EQ(HostReceives(pass), NetDispatchResult::Handled);
    EXPECT_EQ(TableFaultCount(), faults);
    EXPECT_EQ(Row().reported[kSignalPersonsSeat], 1);
    auto& table = *static_cast<DoppelkopfController*>(Row().controller);
    EXPECT_EQ(table.GetAnswer(kSignalPersonsSeat), kDkAnswerPass);
    ASSERT_TRUE(StepTo(kFourSeatAfterReservations));

    SCOPED_TRACE("Continue: the last seat ready, the game starts");
    const std::vector<std::uint8_t> ready = Sent(kSeatSignalReady);
    EXPECT_EQ(SignalFrameText(ready), HexOfPlayer(player) + " 40 1");
    EXPECT_EQ(HostReceives(ready), NetDispatchResult::Handled);
    EXPECT_EQ(TableFaultCount(), faults);
    EXPECT_NE(Row().state, kFourSeatAfterReservations) << "the bidding ran";
    EXPECT_EQ(DebugReports(), 0);
}

// The player answers "Reservation" at its table: the host marks the seat reported with the
// person's reservation, refuses a second answer, and the table goes on to Continue and plays
// the game the reservation makes; the player's cards, each the frame
// its table sends, go to the host's table, whose computer seats answer, until the game is
// booked with its bill; the player's acknowledgement brings the next deal.
TEST_F(NetworkSeatSignalTest, AReservationIsTakenAndTheTablePlaysOnToTheBookedGame) {
    ASSERT_TRUE(StepTo(kFourSeatReservations));
    const int faults = TableFaultCount();
    auto& table = *static_cast<DoppelkopfController*>(Row().controller);
    const int seat = kSignalPersonsSeat;
    int deals = 0;
    for (int step = 0; step < 200 && Row().state != kTableGameEnd; ++step) {
        if (Row().state == kFourSeatReservations) {
            ++deals; // a deal nobody plays is dealt again and asked again
            const std::vector<std::uint8_t> reservation = Sent(kSeatSignalReservation);
            EXPECT_EQ(SignalFrameText(reservation), HexOfPlayer(player) + " 1 1");
            EXPECT_EQ(HostReceives(reservation), NetDispatchResult::Handled);
            ASSERT_EQ(Row().reported[seat], 1) << "the reservation marks the seat reported";
            EXPECT_EQ(table.GetAnswer(seat), kDkAnswerReservation) << "the person's reservation";
            EXPECT_EQ(HostReceives(Sent(kSeatSignalPass)), NetDispatchResult::Handled);
            ASSERT_EQ(TableFaultCount(), faults + deals) << "a second answer is refused";
            ASSERT_TRUE(StepTo(kFourSeatAfterReservations));
            EXPECT_EQ(HostReceives(Sent(kSeatSignalReady)), NetDispatchResult::Handled);
            ASSERT_NE(Row().state, kFourSeatAfterReservations) << "the bidding ran";
            if (Row().state == kTableTrickPlay) {
                // The game is the person's reservation, unless a computer seat's solo goes
                // before it; never the normal game nobody reserved.
                const GameType game = table.player->gameType;
                const GameTypeWord bits = game.word & kGameBitsMask;
                EXPECT_GT(bits, kWordNormal) << "the reservation was played over";
                if (table.player->declarer != seat)
                    EXPECT_LT(bits, kWordMarriage) << "only a solo goes before the person's";
            }
            continue;
        }
        ASSERT_EQ(Row().state, kTableTrickPlay);
        ASSERT_TRUE(Row().waiting) << "the host waits for the player's card";
        ASSERT_EQ(table.SeatDueInTrick(), seat);
        const std::uint8_t* hand = table.hands + seat * table.handRowWidth;
        int card = 0;
        for (int p = 0; p < table.handRowWidth && !card; ++p)
            if (hand[p] && table.player->IsLegalCard(seat, hand[p]) == 1)
                card = hand[p];
        ASSERT_NE(card, 0) << "the player holds a card to play";
        // Doppelkopf deals every card twice: one copy leaves the hand.
        const auto held = std::count(hand, hand + table.handRowWidth, card);
        EXPECT_EQ(HostReceives(SentBy([card] { SendCardPlay(card); })),
                  NetDispatchResult::Handled);
        ASSERT_EQ(std::count(hand, hand + table.handRowWidth, card), held - 1)
            << "the host took the card " << card;
    }
    ASSERT_EQ(Row().state, kTableGameEnd);
    ASSERT_TRUE(IsGameListSound(table.gameListHandle));
    const GameListHeader& head = *GameListHead(table.gameListHandle);
    ASSERT_EQ(head.count, 1) << "the game is booked once";
    const GameRecord& game = *GameListRecord(table.gameListHandle, 0);
    std::int32_t sum = 0;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(head.totals[s], game.values[s]) << "the totals are the one game's";
        sum += game.values[s];
    }
    EXPECT_EQ(sum, 0) << "a Doppelkopf bill: what one side wins the other loses";
    EXPECT_GT(game.itemCount, 0) << "the bill lists its items";

    EXPECT_EQ(HostReceives(SentBy([] { SendSeatAcknowledge(); })), NetDispatchResult::Handled);
    EXPECT_TRUE(StepTo(kFourSeatReservations)) << "the next deal";
    EXPECT_EQ(TableFaultCount(), faults + deals);
    EXPECT_EQ(DebugReports(), 0);
}

// A seated player without a four-seat table: the signal reaches no table, the fault is logged
// and the host shows nothing.
TEST_F(NetworkSeatSignalTest, ASignalWithoutAFourSeatTableIsOnlyLogged) {
    constexpr PeerEndpoint kOtherPeer = 0x80000012u;
    constexpr int kPlayerWithoutTable = 40;
    ConnectedPlayerRow row;
    row.participant = kPlayerWithoutTable;
    row.endpoint = kOtherPeer;
    host.connectedPlayers.push_back(row);
    client.localSeat = kPlayerWithoutTable;
    const int faults = TableFaultCount();
    EXPECT_EQ(HostReceives(Sent(kSeatSignalPass), kOtherPeer), NetDispatchResult::Handled);
    EXPECT_EQ(TableFaultCount(), faults + 1);
    EXPECT_EQ(DebugReports(), 0);
    EXPECT_TRUE(RecordedAlerts().empty());
}

} // namespace
