// A remote player's four-seat Doppelkopf table, both programs in one: the host's director runs
// the table (the person at seat 2, the others its computer seats) and sends the news of the
// table over its network channel; every frame goes through the receiving program's dispatcher,
// the client's to its own director's local receivers, which act on the client's table: a real
// controller and flow that the person plays at (a stand-in for the window, doing what the
// Doppelkopf table does with each piece of news). The person answers "Reservation", continues,
// and plays its first legal card whenever its turn comes, up to the booked game and the next
// deal. Both controllers hold the same cards after every frame and start the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "NetDispatchFixture.h"
#include "NetSendCapture.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/GameList.h"
#include "net/channel/NetworkChannel.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "records/ProgramFlags.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectedTable.h"
#include "tournament/DirectorFixture.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/SeatActions.h"
#include "tournament/ThreeSeatTables.h"

namespace {

constexpr int kDoppelkopfKind = 1;
constexpr int kPersonsSeat = 2;
constexpr PeerEndpoint kPlayersPeer = 0x80000021u;
constexpr int kAllAnswered = 'A';

// The client's table: what the Doppelkopf table does with the news, over a real controller.
class ClientTable : public DirectedTable {
  public:
    explicit ClientTable(DoppelkopfController& controller) : game(controller) {
        flow.Attach(&game);
        flow.SetRounds(&rounds);
    }
    GameKind GetGameCode() override { return GameKind::kDoppelkopf; }
    void ApplyClaim(int, int) override {}
    GameController* GetController() override { return &game; }
    void SetPhase(TablePhase phase, int) override {
        if (phase != TablePhase::kDeal)
            return;
        flow.Deal(true);
        ++deals;
        continued = answered = false;
        allAnswered = false;
        signals.clear();
    }
    void ApplySeatSignal(int position, int code, int phase) override {
        signals.push_back({position, code, phase});
        if (position == -1 && code == kAllAnswered)
            allAnswered = true;
    }
    void ApplyRemoteGame(int declarer, int word, int suit) override {
        startedDeclarer = declarer;
        ASSERT_TRUE(flow.Apply(FourSeatMove::SettledGame(declarer, word, suit)));
        ASSERT_EQ(flow.Stage(), FourSeatStage::kTrickPlay);
        ++gamesStarted;
    }
    void ApplyRemoteCard(int seat, int card) override {
        ASSERT_TRUE(flow.Apply(FourSeatMove::Card(seat, card))) << "seat " << seat << " " << card;
    }
    void ApplyRemoteTrickWinner(int seat) override {
        ASSERT_EQ(flow.TrickWinner(), seat) << "the same trick winner at both tables";
        flow.PutAway();
        ++tricks;
    }
    void EnableCardEntry() override { ++startsTold; }

    struct Signal {
        int position, code, phase;
    };
    DoppelkopfController& game;
    DoppelkopfRounds rounds{&game};
    FourSeatTableFlow flow;
    std::vector<Signal> signals;
    int deals = 0, gamesStarted = 0, startsTold = 0, tricks = 0;
    int startedDeclarer = -2;
    bool allAnswered = false, answered = false, continued = false;
};

class NetworkRemoteTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        clientRules.SetDefaults();
        clientRules.body.networkGame = 1;
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        host.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
        host.channel = &hostChannel;
        client.InstallOptionRecords(nullptr, &clientRules, &doppelkopf, &schafkopf, nullptr);
        client.SetGameKind(kDoppelkopfKind);
        client.channel = &clientChannel;
        clientChannel.SetDirector(&client);
        ResetAlertRecorder();
        SetSysBeepSilent(true);
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
        clientGame.reset(
            MakeFourSeatController(kDoppelkopfKind, &clientRules.body, &doppelkopf, &schafkopf));
        ASSERT_NE(clientGame, nullptr);
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        clientGame->SetSeatKinds(kinds);
        table = std::make_unique<ClientTable>(*clientGame);
        client.localTable = table.get();
        client.services.tableOpen = [] { return true; };
        hostDispatcher.SetHostState({true, 0});
        OpenTable();
    }
    void TearDown() override {
        gDirector = savedDirector;
        gDirectorRunsTables = 0;
        client.localTable = nullptr;
        SetSysBeepSilent(false);
    }

    // A league of four whose first pairing seats the remote player at kPersonsSeat.
    void OpenTable() {
        AsHost();
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = 4;
        rules.body.gamesPerPairing = 3;
        host.SetGameKind(kDoppelkopfKind);
        host.StartSeries();
        host.BeginPlay(1);
        Handle pairings = host.lists.List(kPairingList);
        PairingRow pairing = GetPairing(pairings, 0);
        pairing.flags =
            static_cast<std::uint8_t>(pairing.flags & ~(1 << (kMissingShift + kPersonsSeat)));
        PutPairing(pairings, 0, pairing);
        player = pairing.players[kPersonsSeat];
        client.localSeat = static_cast<std::int16_t>(player);
        ConnectedPlayerRow row;
        row.participant = static_cast<std::int16_t>(player);
        row.endpoint = kPlayersPeer;
        host.connectedPlayers.push_back(row);
        std::uint8_t free[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        ASSERT_TRUE(host.OpenFourSeatTable(pairing.players[0], pairing.players[1],
                                           pairing.players[2], pairing.players[3], free, 0,
                                           pairings));
        Pump();
    }
    void AsHost() {
        gDirector = &host;
        gDirectorRunsTables = 1;
    }
    void AsClient() {
        gDirector = &client;
        gDirectorRunsTables = 0;
    }
    // Every frame sent so far reaches the other program, and so on until none is left: the
    // host's news to the client endpoint's dispatcher, the client's actions to the host's.
    void Pump() {
        for (std::size_t next = 0; next < capture.sent.size(); ++next) {
            const SentFrame frame = capture.sent[next];
            if (frame.endpoint == kNetClientEndpoint) {
                AsHost();
                EXPECT_EQ(hostDispatcher.Dispatch(frame.bytes, FromPeer(kPlayersPeer)),
                          NetDispatchResult::Handled);
            } else {
                ASSERT_EQ(frame.endpoint, kPlayersPeer) << "news only to the player's peer";
                AsClient();
                EXPECT_EQ(clientDispatcher.Dispatch(frame.bytes, kFromClient),
                          NetDispatchResult::Handled);
                ++newsFrames;
            }
        }
        capture.sent.clear();
        AsHost();
    }
    // The client's action, sent as its table sends it, and everything it leads to.
    template <class Action> void ClientDoes(Action action) {
        AsClient();
        action();
        Pump();
    }
    void Step() {
        AsHost();
        host.IdleTick();
        Pump();
    }
    TableRow& Row() { return host.tables.at(0); }
    DoppelkopfController& HostGame() {
        return *static_cast<DoppelkopfController*>(Row().controller);
    }

    // Both tables hold the same cards, the client's in its own order (its seat 0 the host's
    // kPersonsSeat).
    void ExpectSameCards() {
        DoppelkopfController& hostGame = HostGame();
        const int width = hostGame.handRowWidth;
        for (int view = 0; view < 4; ++view) {
            const int seat = (view + kPersonsSeat) % 4;
            std::vector<int> there(hostGame.hands + seat * width,
                                   hostGame.hands + (seat + 1) * width);
            std::vector<int> here(clientGame->hands + view * width,
                                  clientGame->hands + (view + 1) * width);
            std::sort(there.begin(), there.end());
            std::sort(here.begin(), here.end());
            ASSERT_EQ(here, there) << "the hand of seat " << seat;
        }
    }

    Settings rules, clientRules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    FourPlayerDirector host;
    FourPlayerDirector client;
    NetworkChannel hostChannel, clientChannel;
    NetDispatcher hostDispatcher{host, {}};
    NetDispatcher clientDispatcher{client, {}};
    NetSendCapture capture;
    std::unique_ptr<DoppelkopfController> clientGame;
    std::unique_ptr<ClientTable> table;
    int player = -1;
    int newsFrames = 0;
    TournamentDirector* const savedDirector = gDirector;
};

// One seed's first game, up to its booking and the next deal. Answers the host's declarer of
// the game (-1 none).
class NetworkRemoteTableSeeds : public NetworkRemoteTableTest,
                                public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        SeedRandom(GetParam());
        NetworkRemoteTableTest::SetUp();
    }
};

TEST_P(NetworkRemoteTableSeeds, APersonsReservationIsPlayedThroughToTheBookedGame) {
    ASSERT_EQ(table->deals, 1) << "the deal reached the client when the table opened";
    ExpectSameCards();
    const int faults = TableFaultCount();
    int reservations = 0, cardsPlayed = 0;
    for (int step = 0; step < 400 && Row().state != kTableGameEnd; ++step) {
        ASSERT_FALSE(HasFatalFailure());
        TableRow& row = Row();
        if (row.state == kFourSeatReservations && !table->answered) {
            table->answered = true;
            ++reservations;
            ClientDoes([] { SendFourPlayerSeatAction(kSeatSignalReservation); });
            ASSERT_EQ(Row().reported[kPersonsSeat], 1) << "the host took the answer";
            continue;
        }
        if (row.state == kFourSeatAfterReservations && !table->continued) {
            // The client's Continue waits until every seat's answer has reached it.
            ASSERT_TRUE(table->allAnswered);
            ASSERT_EQ(table->signals.size(), 4u) << "three seats' answers and the end";
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(table->signals[i].phase, kDkPhaseReservations);
                EXPECT_NE(table->signals[i].position, 0) << "the person reports itself";
            }
            table->continued = true;
            const int started = table->gamesStarted;
            ClientDoes([] { SendFourPlayerSeatAction(kSeatSignalReady); });
            if (Row().state == kTableTrickPlay) {
                ASSERT_EQ(table->gamesStarted, started + 1) << "the host's game reached it";
                const GameType there = HostGame().player->gameType;
                const GameType here = clientGame->player->gameType;
                EXPECT_EQ(here.word, there.word) << "the same game at both tables";
                EXPECT_EQ(here.trumpSuit, there.trumpSuit);
                EXPECT_EQ(clientGame->player->declarer < 0
                              ? -1
                              : (clientGame->player->declarer + kPersonsSeat) % 4,
                          HostGame().player->declarer < 0 ? -1 : int(HostGame().player->declarer));
            }
            continue;
        }
        if (row.state == kTableTrickPlay && row.waiting) {
            ExpectSameCards();
            ASSERT_EQ(table->flow.SeatToMove(), 0) << "the client knows it is its turn";
            int card = 0;
            for (const FourSeatMove& move : table->flow.LegalMoves(0))
                if (move.kind == FourSeatMoveKind::kCard) {
                    card = move.value;
                    break;
                }
            ASSERT_NE(card, 0);
            ASSERT_TRUE(table->flow.Apply(FourSeatMove::Card(0, card)));
            if (table->flow.TrickWinner() < 0) {
                ASSERT_NE(table->flow.SeatToMove(), 0);
            }
            ClientDoes([card] { SendCardPlay(card); });
            ++cardsPlayed;
            continue;
        }
        Step();
    }
    ASSERT_EQ(Row().state, kTableGameEnd);
    EXPECT_GT(reservations, 0);
    EXPECT_GT(cardsPlayed, 0) << "the person played at its table";
    EXPECT_EQ(table->gamesStarted, 1);
    EXPECT_EQ(table->tricks, HostGame().handRowWidth) << "every trick told and taken";
    EXPECT_TRUE(table->flow.IsGameOver()) << "the client's game is over with the host's";
    ExpectSameCards();
    const GameListHeader& head = *GameListHead(HostGame().gameListHandle);
    EXPECT_EQ(head.count, 1) << "the host booked the game";
    EXPECT_EQ(table->startsTold, table->gamesStarted);
    EXPECT_EQ(TableFaultCount(), faults) << "the host refused nothing the client sent";
    EXPECT_EQ(DebugReports(), 0);

    SCOPED_TRACE("the acknowledgement brings the next deal to the client");
    const int deals = table->deals;
    ClientDoes([] { SendSeatAcknowledge(); });
    Step();
    EXPECT_EQ(Row().state, kFourSeatReservations);
    EXPECT_EQ(table->deals, deals + 1);
    ExpectSameCards();
}

// Seeds whose first games are normal games, a marriage and games that the person's both Club
// Queens make its silent solo.
INSTANTIATE_TEST_SUITE_P(Seeds, NetworkRemoteTableSeeds, ::testing::Range(1u, 9u));

// A news frame that arrives from a peer (not from the client's host) is dropped unread; a deal
// whose hands are no card strings is dropped and changes nothing at the table.
TEST_F(NetworkRemoteTableTest, NewsFromAPeerOrMalformedIsDropped) {
    const int deals = table->deals;
    std::vector<std::uint8_t> frame = {0, 0, 2, 0x58}; // kind 600
    const std::string bad = "0 0 0 zz 0102 0102 0102 a b c";
    frame.insert(frame.end(), bad.begin(), bad.end());
    frame.push_back(0);
    AsClient();
    EXPECT_EQ(clientDispatcher.Dispatch(frame, kFromClient), NetDispatchResult::Dropped);
    AsHost();
    EXPECT_EQ(hostDispatcher.Dispatch(frame, FromPeer(kPlayersPeer)), NetDispatchResult::Dropped);
    EXPECT_EQ(table->deals, deals);
}

} // namespace
