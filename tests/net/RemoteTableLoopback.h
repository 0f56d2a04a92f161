// Two programs of a network game in one test: a host whose director runs a four-seat league
// table with one person who joined over the network, and that person's program, whose director
// has the person's table as its local table. Every frame either program sends goes through the
// other's dispatcher as the transport would hand it over: the person's actions to the host's seat
// handlers, the host's news of the table to the person's director and its table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "NetDispatchFixture.h"
#include "NetSendCapture.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "net/channel/NetworkChannel.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/DirectorFixture.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/ThreeSeatTables.h"

// The person's program as it joins a host: its director plays by the rules given, over the
// channel, with the table given as its local table. It plays Skat, as a program does until a game
// is chosen: the host's deal names the game of its table.
inline void SetUpPersonsDirector(FourPlayerDirector& client, NetworkChannel& channel,
                                 Settings& rules, DoppelkopfOptions& doppelkopf,
                                 SchafkopfOptions& schafkopf, DirectedTable& table) {
    client.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
    client.SetGameKind(static_cast<std::int8_t>(GameKind::kSkat));
    client.channel = &channel;
    channel.SetDirector(&client);
    client.localTable = &table;
    client.services.tableOpen = [] { return true; };
}

class RemoteTableLoopback {
  public:
    static constexpr int kPersonsSeat = 2;
    static constexpr PeerEndpoint kPlayersPeer = 0x80000021u;

    // The host's director plays by hostRules and the options; the person's by clientRules,
    // with the table given as its local table. The person's program has option records of its
    // own when given (its table's controller plays by them), else it shares the host's.
    RemoteTableLoopback(Settings& hostRules, Settings& clientRules, DoppelkopfOptions& doppelkopf,
                        SchafkopfOptions& schafkopf, DirectedTable& table,
                        DoppelkopfOptions* clientDoppelkopf = nullptr,
                        SchafkopfOptions* clientSchafkopf = nullptr)
        : hostRules_(hostRules) {
        host.InstallOptionRecords(nullptr, &hostRules, &doppelkopf, &schafkopf, nullptr);
        host.channel = &hostChannel;
        SetUpPersonsDirector(client, clientChannel, clientRules,
                             clientDoppelkopf ? *clientDoppelkopf : doppelkopf,
                             clientSchafkopf ? *clientSchafkopf : schafkopf, table);
        hostDispatcher.SetHostState({true, 0});
    }
    ~RemoteTableLoopback() {
        gDirector = savedDirector_;
        gDirectorRunsTables = 0;
        client.localTable = nullptr;
    }
    RemoteTableLoopback(const RemoteTableLoopback&) = delete;
    RemoteTableLoopback& operator=(const RemoteTableLoopback&) = delete;

    // The host opens the Doppelkopf table with the person connected; the deal goes out.
    void Open() {
        AsHost();
        player = SeatPersonInLeague(host, hostRules_, static_cast<int>(GameKind::kDoppelkopf),
                                    kPersonsSeat);
        client.localSeat = static_cast<std::int16_t>(player);
        ConnectedPlayerRow row;
        row.participant = static_cast<std::int16_t>(player);
        row.endpoint = kPlayersPeer;
        host.connectedPlayers.push_back(row);
        OpenFirstPairing(host);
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
    // Every frame sent so far reaches the other program, and what that sends too, until none
    // is left; the host's news only ever goes to the person's connection.
    void Pump() {
        for (std::size_t next = 0; next < capture.sent.size(); ++next) {
            const SentFrame frame = capture.sent[next];
            if (frame.endpoint == kNetClientEndpoint) {
                AsHost();
                EXPECT_EQ(hostDispatcher.Dispatch(frame.bytes, FromPeer(kPlayersPeer)),
                          NetDispatchResult::Handled);
            } else {
                EXPECT_EQ(frame.endpoint, kPlayersPeer);
                AsClient();
                EXPECT_EQ(clientDispatcher.Dispatch(frame.bytes, kFromClient),
                          NetDispatchResult::Handled);
            }
        }
        capture.sent.clear();
        AsHost();
    }
    // The person's action at its table, and everything it leads to.
    template <class Action> void AtTheTable(Action action) {
        AsClient();
        action();
        Pump();
    }
    // One tick of the host.
    void Step() {
        AsHost();
        host.IdleTick();
        Pump();
    }
    TableRow& Row() { return host.tables.at(0); }
    DoppelkopfController& HostGame() {
        return *static_cast<DoppelkopfController*>(Row().controller);
    }
    // The person's table holds the host's cards in its own order (its seat 0 the host's
    // kPersonsSeat).
    testing::AssertionResult HoldsTheHostsCards(const DoppelkopfController& table) {
        DoppelkopfController& there = HostGame();
        const int width = there.handRowWidth;
        for (int view = 0; view < 4; ++view) {
            const int seat = (view + kPersonsSeat) % 4;
            std::vector<int> a(there.hands + seat * width, there.hands + (seat + 1) * width);
            std::vector<int> b(table.hands + view * width, table.hands + (view + 1) * width);
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            if (a != b)
                return testing::AssertionFailure() << "the hand of seat " << seat << " differs";
        }
        return testing::AssertionSuccess();
    }

    FourPlayerDirector host;
    FourPlayerDirector client;
    NetworkChannel hostChannel, clientChannel;
    NetDispatcher hostDispatcher{host, {}};
    NetDispatcher clientDispatcher{client, {}};
    NetSendCapture capture;
    int player = -1;

  private:
    Settings& hostRules_;
    TournamentDirector* const savedDirector_ = gDirector;
};
