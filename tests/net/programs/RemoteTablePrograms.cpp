// A remote Doppelkopf table played by two programs over Winsock on 127.0.0.1, each one its own
// process (tests/net/remote_table_programs.py starts them): the host runs a four-seat league
// table with its director, network channel, dispatcher and transport, the person at seat 2
// and its computer seats the others; the client is the person's program, whose Doppelkopf table
// window takes the host's news through its own director and dispatcher and sends the person's
// clicks back. The person says "Reservation", continues, and plays a legal card whenever the
// table gives it the turn, up to the booked game; New Deal then brings the host's next deal.
//
// The host's reservation rounds take the person's "Reservation" as the hand's judged game, which
// the person's seat declares here; a reservation read as a pass would start another game. Each
// program writes the game it booked, seat by seat in the host's order, to a file of its own
// (host-game.txt, client-game.txt) that the run compares: the host's booking is the truth.
//
// Both run from the folder the run gives them. The host writes host.txt (its port and the
// person's participant) once it listens; the client reads it to connect.
#include <winsock2.h>

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/fourseat/GameList.h"
#include "net/ClubServer.h"
#include "net/Hosting.h"
#include "net/NetEndpoints.h"
#include "net/NetEvents.h"
#include "net/RemoteTableLoopback.h"
#include "net/Network.h"
#include "net/channel/NetworkChannel.h"
#include "net/transport/NetPeers.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "records/ProgramFlags.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectorFixture.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatActions.h"
#include "tournament/ThreeSeatTables.h"
#include "views/win32/DoppelkopfTestTable.h"

namespace {

constexpr int kDoppelkopfKind = 1;
constexpr int kPersonsSeat = 2;
constexpr std::uint16_t kFirstPort = 47700;
constexpr int kPortTries = 200;
// The host's deal: the person's reservation is the hand's judged game, and no computer seat's
// solo goes before it.
constexpr std::uint32_t kHostSeed = 4711;
constexpr auto kGameWait = std::chrono::seconds(60);
constexpr auto kPeerWait = std::chrono::seconds(30);
constexpr auto kStep = std::chrono::milliseconds(2);

using Clock = std::chrono::steady_clock;

// The game a program booked, seat by seat in the host's order.
std::string GameLine(const GameRecord& record, int firstSeat) {
    std::ostringstream out;
    out << "word " << record.word << " suit " << record.suit << " points " << record.cardPoints
        << " values";
    for (int seat = 0; seat < 4; ++seat)
        out << ' ' << record.values[(seat - firstSeat + 4) % 4];
    // The winning party by the host's seats, in their order (each table lists its own seats).
    std::vector<int> listed;
    for (std::int16_t seat : record.listedSeats)
        if (seat >= 0)
            listed.push_back((seat + firstSeat) % 4);
    std::sort(listed.begin(), listed.end());
    out << " listed";
    for (int seat : listed)
        out << ' ' << seat;
    out << " items";
    for (int i = 0; i < record.itemCount && i < kBillMaxItems; ++i)
        out << ' ' << record.items[i].kind << ':' << record.items[i].value;
    return out.str();
}

void WriteText(const char* file, const std::string& text) {
    std::ofstream out(file, std::ios::trunc);
    out << text << '\n';
}

class Winsock {
  public:
    Winsock() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~Winsock() {
        DisconnectAll();
        WSACleanup();
    }
};

// ---- the host ---------------------------------------------------------------------------------

TEST(RemoteTableHost, PlaysThePersonsReservationToTheBookedGame) {
    Winsock winsock;
    SetSysBeepSilent(true);
    delete gAutoPlayController;
    gAutoPlayController = nullptr;
    CreateClubServerRecord();
    FillClubServerDefaults(*gClubServer);
    Settings rules;
    rules.SetDefaults();
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    SetFourSeatTestOptions(doppelkopf, schafkopf);
    doppelkopf.cardExchange = 0;
    FourPlayerDirector host;
    host.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
    NetworkChannel channel;
    channel.SetDirector(&host);
    host.channel = &channel;
    gDirector = &host;
    gNetworkChannel = &channel;
    gDirectorRunsTables = 1;
    InstallConnectionProbe();

    std::uint16_t port = 0;
    for (int i = 0; i < kPortTries && port == 0; ++i)
        if (OpenHostEndpoint(static_cast<std::uint16_t>(kFirstPort + i), 4, "Remote table",
                             false) == 0)
            port = static_cast<std::uint16_t>(kFirstPort + i);
    ASSERT_NE(port, 0) << "no free port";
    SeedRandom(kHostSeed);
    const int player =
        SeatPersonInLeague(host, rules, kDoppelkopfKind, kPersonsSeat);
    WriteText("host.txt", std::to_string(port) + " " + std::to_string(player));

    // The person's program connects; the club's admission would seat it as this does.
    auto limit = Clock::now() + kPeerWait;
    while (!gPeerList && Clock::now() < limit) {
        NetworkIdle();
        std::this_thread::sleep_for(kStep);
    }
    ASSERT_NE(gPeerList, nullptr) << "the person's program did not connect";
    ConnectedPlayerRow row;
    row.participant = static_cast<std::int16_t>(player);
    row.endpoint = gPeerList->token;
    host.connectedPlayers.push_back(row);
    OpenFirstPairing(host);
    ASSERT_FALSE(HasFatalFailure());
    TableRow& table = host.tables.at(0);
    auto& game = *static_cast<DoppelkopfController*>(table.controller);
    const int faults = TableFaultCount();

    // The table runs as the program's idle step runs it, up to the booked game.
    bool started = false;
    limit = Clock::now() + kGameWait;
    while (table.state != kTableGameEnd && Clock::now() < limit) {
        NetworkIdle();
        host.IdleTick();
        if (!started && table.state == kTableTrickPlay) {
            started = true;
            ASSERT_EQ(table.reported[kPersonsSeat], 1);
            EXPECT_EQ(game.player->declarer, kPersonsSeat)
                << "the person's reservation is not the game played";
            EXPECT_GT(game.player->gameType.word & kGameBitsMask, kWordNormal)
                << "a reservation played as a normal game";
        }
        std::this_thread::sleep_for(kStep);
    }
    ASSERT_EQ(table.state, kTableGameEnd) << "the game did not end; the table waits in state "
                                          << int(table.state);
    ASSERT_TRUE(started);
    ASSERT_TRUE(IsGameListSound(game.gameListHandle));
    ASSERT_EQ(GameListHead(game.gameListHandle)->count, 1) << "the host booked no game";
    WriteText("host-game.txt", GameLine(*LastGameRecord(game.gameListHandle), 0));
    EXPECT_EQ(TableFaultCount(), faults) << "the host refused something the person's table sent";

    // New Deal at the person's table acknowledges the game: the next deal goes out; the host
    // serves until the person's program has left.
    bool nextDeal = false;
    limit = Clock::now() + kGameWait;
    while (FindPlayerByParticipant(host, player) >= 0 && Clock::now() < limit) {
        NetworkIdle();
        host.IdleTick();
        nextDeal = nextDeal || (!host.tables.empty() && host.tables[0].state == kFourSeatReservations);
        std::this_thread::sleep_for(kStep);
    }
    EXPECT_TRUE(nextDeal) << "the next deal was not dealt";
    EXPECT_EQ(FindPlayerByParticipant(host, player), -1) << "the person's program stayed";
    gDirector = nullptr;
    gNetworkChannel = nullptr;
    gDirectorRunsTables = 0;
    SetSysBeepSilent(false);
}

// ---- the person's program ---------------------------------------------------------------------

class RemoteTableClient : public dk_table::DoppelkopfTableTest {
  protected:
    void SetUp() override {
        DoppelkopfTableTest::SetUp();
        MakeRemoteTable();
        SetSchafkopfOptionDefaults(&schafkopf);
        SetUpPersonsDirector(client, channel, *gSettings, options, schafkopf, *table);
        savedDirector = gDirector;
        gDirector = &client;
        gNetworkChannel = &channel;
        gDirectorRunsTables = 0;
        InstallConnectionProbe();
    }
    void TearDown() override {
        DisconnectAll();
        client.localTable = nullptr;
        gDirector = savedDirector;
        gNetworkChannel = nullptr;
        gSettings->body.networkGame = 0;
        DoppelkopfTableTest::TearDown();
    }
    int LegalCard() {
        for (int p = 0; p < game->handRowWidth; ++p)
            if (game->hands[p] && game->CanPlayCard(0, game->hands[p]))
                return game->hands[p];
        return 0;
    }
    void Step() {
        NetworkIdle();
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        std::this_thread::sleep_for(kStep);
    }

    Winsock winsock;
    SchafkopfOptions schafkopf{};
    FourPlayerDirector client;
    NetworkChannel channel;
    TournamentDirector* savedDirector = nullptr;
};

TEST_F(RemoteTableClient, SaysReservationAndPlaysTheHostsGame) {
    int port = 0, player = -1;
    auto limit = Clock::now() + kPeerWait;
    while (Clock::now() < limit) {
        std::ifstream in("host.txt");
        if (in >> port >> player)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_GT(port, 0) << "the host did not say where it listens";
    client.localSeat = static_cast<std::int16_t>(player);
    ASSERT_EQ(ConnectToServer("127.0.0.1", std::to_string(port).c_str()), 0);

    bool reserved = false, continued = false;
    int turns = 0;
    limit = Clock::now() + kGameWait;
    while (table->phase != TablePhase::kGameOver && Clock::now() < limit) {
        ASSERT_FALSE(HasFatalFailure());
        Step();
        if (!reserved && table->phase == TablePhase::kDeal && Active(kDkReservationButton)) {
            EXPECT_FALSE(Active(kDkContinueButton));
            Click(kDkReservationButton);
            reserved = true;
        } else if (reserved && !continued && Active(kDkContinueButton)) {
            EXPECT_EQ(table->phase, TablePhase::kDeal)
                << "the table asks no game of its own while the host decides";
            Click(kDkContinueButton);
            continued = true;
        } else if (table->phase == TablePhase::kPlay && table->inputEnabled &&
                   game->SeatDueInTrick() == 0) {
            if (const int card = LegalCard()) {
                bool redraw = false;
                EXPECT_TRUE(table->DoppelkopfTablePane::HumanPlaysCard(card, &redraw, false));
                ++turns;
            }
        }
    }
    ASSERT_EQ(table->phase, TablePhase::kGameOver)
        << "the game did not end here (reservation " << reserved << ", continue " << continued
        << ", turns " << turns << ")";
    EXPECT_TRUE(reserved);
    EXPECT_TRUE(continued);
    EXPECT_GT(turns, 0);
    EXPECT_EQ(game->player->declarer, 0) << "the person's seat does not declare here";
    ASSERT_TRUE(IsGameListSound(game->gameListHandle));
    ASSERT_EQ(GameListHead(game->gameListHandle)->count, 1) << "the table booked no game";
    // This table's seat 0 is the host's seat of the person.
    WriteText("client-game.txt", GameLine(*LastGameRecord(game->gameListHandle), kPersonsSeat));

    // New Deal stays disabled while the host decides; Return acknowledges the game and the
    // host's next deal reaches the table.
    EXPECT_FALSE(Active(kNewDealButton));
    Key('\r');
    limit = Clock::now() + kGameWait;
    while (!(table->phase == TablePhase::kDeal && Active(kDkReservationButton)) &&
           Clock::now() < limit)
        Step();
    EXPECT_EQ(table->phase, TablePhase::kDeal) << "the next deal did not come";
    EXPECT_TRUE(Active(kDkReservationButton));
}

} // namespace
