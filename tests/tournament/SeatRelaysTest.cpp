// The director's relays and the local player's receivers: who hears what, in which seat view,
// through which way, and what the local table and the program's windows are asked to do.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../support/AlertRecorder.h"
#include "DirectorFixture.h"
#include "games/common/GameController.h"
#include "games/skat/SkatTableFlow.h"
#include "records/ProgramFlags.h"
#include "tournament/DirectedTable.h"
#include "tournament/DisplayBlocks.h"
#include "tournament/GameChannel.h"
#include "tournament/GameDays.h"

namespace {

using Log = std::vector<std::string>;

std::string Text(const char* name, const std::vector<int>& values) {
    std::string text = name;
    for (int v : values)
        text += " " + std::to_string(v);
    return text;
}

class RecordingTable : public DirectedTable {
  public:
    explicit RecordingTable(Log& log) : log_(log) {}
    void ApplyClaim(int flag, int seat) override { log_.push_back(Text("claim", {flag, seat})); }
    GameKind GetGameCode() override { return GameKind::kSkat; }
    void ApplyRemoteTrickWinner(int seat) override { log_.push_back(Text("trick", {seat})); }
    void ApplyRemoteCard(int seat, int card) override {
        log_.push_back(Text("card", {seat, card}));
    }
    void ApplyRemoteBid(const SkatMove& move) override {
        log_.push_back(Text(move.kind == SkatMoveKind::kBid ? "bid" : "move", {move.seat, move.value}));
    }
    void ApplyRemoteDeclarer(int word, int first, int second, int seat) override {
        log_.push_back(Text("declarer", {word, first, second, seat}));
    }
    void ApplyRemoteContra(int seat) override { log_.push_back(Text("contra", {seat})); }
    void GiveUp(int a, int b, int c) override { log_.push_back(Text("give up", {a, b, c})); }
    void LeaveTable() override { log_.push_back("leave"); }
    void RecordPlacing(int placing) override { log_.push_back(Text("placing", {placing})); }
    GameController* GetController() override { return controller; }
    void RunInTablePort(const std::function<void()>& step) override {
        log_.push_back("port");
        step();
        log_.push_back("end port");
    }
    GameController* controller = nullptr;

  private:
    Log& log_;
};

// Every delivery answers as the network channel does and is written down with its endpoint.
class RecordingChannel : public GameChannel {
  public:
    int DeliverTableState(const PeerEndpoint* at, const TableStateNews& news) override {
        std::vector<int> cards = {news.handCards, news.fourthCards};
        for (int i = 0; i < news.fourthCards; ++i)
            cards.push_back(news.fourth[i]);
        cards.insert(cards.end(), {news.flags, news.day, news.games});
        return Note(at, Text("state", cards) + " " + news.names[0] + " " + news.names[1] + " " +
                            news.names[2]);
    }
    int DeliverSeatLeft(const PeerEndpoint* at, int seat) override {
        return Note(at, Text("left", {seat}));
    }
    int DeliverCardPlayed(const PeerEndpoint* at, int seat, int card) override {
        return Note(at, Text("card", {seat, card}));
    }
    int DeliverBid(const PeerEndpoint* at, int seat, int code) override {
        return Note(at, Text("bid", {seat, code}));
    }
    int DeliverInfo(const PeerEndpoint* at, int type, const void* data) override {
        std::int32_t word = 0;
        std::memcpy(&word, data, sizeof word);
        return Note(at, Text("info", {type, word}));
    }
    int DeliverPairingEnded(const PeerEndpoint* at) override { return Note(at, "pairing end"); }
    Log log;

  private:
    int Note(const PeerEndpoint* at, const std::string& text) {
        log.push_back(std::to_string(*at) + ": " + text);
        return -2;
    }
};

// A director whose pairing display is given by the test.
class EndDirector : public FourPlayerDirector {
  public:
    void FetchPairingDisplay(int, int, Handle* out) override { *out = pairingDisplay; }
    Handle pairingDisplay = nullptr;
};

constexpr int kLocal = 4;  // the local player's participant number
constexpr int kRemote = 7; // a player who joined over the network
constexpr PeerEndpoint kRemoteEndpoint = 0xBEEF;
constexpr int kStranger = 9; // a player without a connection

class SeatRelaysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
        director.channel = &channel;
        director.localSeat = kLocal;
        director.localTable = &table;
        ConnectedPlayerRow remote;
        remote.participant = kRemote;
        remote.endpoint = kRemoteEndpoint;
        director.connectedPlayers.push_back(remote);
        savedRuns_ = gDirectorRunsTables;
        savedStory_ = gStoryMode;
        ResetAlertRecorder();
        SetAlertPresenter([this](const AlertBox& box) {
            log.push_back("alert " + box.text);
            return kAnswerOk;
        });
        DirectorServices& s = director.services;
        s.playEventSound = [this](int event, int seat) {
            log.push_back(Text("sound", {event, seat}));
        };
        s.closeWindows = [this](bool all) { log.push_back(Text("close windows", {all})); };
        s.closeTableWindow = [this] { log.push_back("close table"); };
        s.showTheEnd = [this](const char* a, const char* b, const char* c, int kind) {
            log.push_back(Text("the end", {kind}) + " " + a + "," + b + "," + c);
        };
        s.countStatistic = [this](int place, int kind) {
            log.push_back(Text("count", {place, kind}));
        };
        s.countPlacingStatistic = [this](const int others[2], int kind) {
            log.push_back(Text("count placing", {others[0], others[1], kind}));
        };
    }
    void TearDown() override {
        InstallAlertRecorder();
        gDirectorRunsTables = savedRuns_;
        gStoryMode = savedStory_;
        DisposeHandle(director.pairingDisplay);
    }

    Settings rules;
    EndDirector director;
    Log log;
    RecordingTable table{log};
    RecordingChannel channel;

  private:
    std::uint8_t savedRuns_ = 0;
    std::uint8_t savedStory_ = 0;
};

// The local player sits at table seat 2: seat 0 is the seat after it (view 1), seat 1 the seat
// before it (view 2), its own seat view 0.
TEST_F(SeatRelaysTest, RelaysReachTheLocalTableInTheLocalPlayersView) {
    struct Case {
        std::function<int(TournamentDirector&)> relay;
        const char* told;
    };
    const Case cases[] = {
        {[](TournamentDirector& d) { return d.TellCardPlayed(kLocal, 0, 17, 2); }, "card 1 17"},
        {[](TournamentDirector& d) { return d.TellCardPlayed(kLocal, 1, 3, 2); }, "card 2 3"},
        {[](TournamentDirector& d) { return d.TellTrickWinner(kLocal, 0, 2); }, "trick 1"},
        {[](TournamentDirector& d) { return d.TellTrickWinner(kLocal, 2, 2); }, "trick 0"},
        {[](TournamentDirector& d) { return d.TellGameEnded(kLocal, 0, 2, 1); }, "give up 1 1 0"},
        // The declaration reaches the table as word, the two cards put away, declarer.
        {[](TournamentDirector& d) { return d.TellDeclaration(kLocal, 5, 0x1234, 6, 0, 2); },
         "declarer 4660 5 6 1"},
        {[](TournamentDirector& d) { return d.TellDeclaration(kLocal, -1, 7, -1, 1, 0); },
         "declarer 7 -1 -1 1"},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(c.relay(director), 0) << c.told;
        EXPECT_EQ(log, Log{c.told});
        EXPECT_TRUE(channel.log.empty()) << c.told;
    }
}

// A remote player hears through the channel at its own endpoint and the relay answers what the
// channel answers; a player the director has no connection to hears nothing at all.
TEST_F(SeatRelaysTest, RelaysToOthersGoThroughTheChannelOrNowhere) {
    struct Case {
        std::function<int(TournamentDirector&, int)> relay;
        const char* delivered;
    };
    const std::int32_t note = 131;
    const Case cases[] = {
        {[](TournamentDirector& d, int p) { return d.TellCardPlayed(p, 0, 17, 2); }, "card 1 17"},
        {[](TournamentDirector& d, int p) { return d.TellSeatLeft(p, 1, 0); }, "left 1"},
        {[](TournamentDirector& d, int p) { return d.TellBid(p, 2, 18); }, "bid 2 18"},
        {[&](TournamentDirector& d, int p) { return d.TellInfo(p, 2, &note); }, "info 2 131"},
        {[](TournamentDirector& d, int p) { return d.TellPairingEnded(p); }, "pairing end"},
        {[](TournamentDirector& d, int p) { return d.TellNoPairing(p); }, "info 2 108"},
    };
    const std::string endpoint = std::to_string(kRemoteEndpoint) + ": ";
    for (const Case& c : cases) {
        channel.log.clear();
        EXPECT_EQ(c.relay(director, kRemote), -2) << c.delivered;
        EXPECT_EQ(channel.log, Log{endpoint + c.delivered});
        channel.log.clear();
        EXPECT_EQ(c.relay(director, kStranger), -1) << c.delivered;
        EXPECT_TRUE(channel.log.empty()) << c.delivered;
    }
    EXPECT_TRUE(log.empty()) << "the local table heard nothing";
    EXPECT_TRUE(RecordedAlerts().empty());
}

// The seat-flags word of a new deal: the dealer's view in the low four bits, 0x80 the only
// person at the table, 0x40 a qualification round, 0x20 a new list. A remote player gets the
// whole deal of the series' game (a Skat deal's ten cards a hand and the two of the skat; a
// Doppelkopf deal's twelve and the whole fourth hand) and all three names.
TEST_F(SeatRelaysTest, ANewDealPacksItsSeatFlags) {
    struct Case {
        int dealer, onlyPerson, newList, finalRounds, flags;
    };
    const Case cases[] = {
        {2, 1, 0, 0, 0x82},
        {1, 0, 1, 1, 0x61},
        {0, 1, 1, 1, 0xE0},
        {2, 0, 0, 0, 0x02},
    };
    const std::uint8_t hand[12] = {};
    const std::uint8_t* hands[3] = {hand, hand, hand};
    const std::uint8_t fourth[12] = {31, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const char* names[3] = {"Ann", "Ben", "Cy"};
    const std::string endpoint = std::to_string(kRemoteEndpoint) + ": ";
    for (const Case& c : cases) {
        director.series.finalRounds = static_cast<std::int16_t>(c.finalRounds);
        channel.log.clear();
        EXPECT_EQ(director.TellTableState(kRemote, hands, fourth, c.dealer, names, c.onlyPerson,
                                          c.newList, 3, 11),
                  -2);
        EXPECT_EQ(channel.log,
                  Log{endpoint + Text("state", {10, 2, 31, 5, c.flags, 3, 11}) + " Ann Ben Cy"});
    }
    director.SetGameKind(1);
    channel.log.clear();
    director.TellTableState(kRemote, hands, fourth, 1, names, 0, 0, 3, 11);
    EXPECT_EQ(channel.log,
              Log{endpoint +
                  Text("state", {12, 12, 31, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 3, 11}) +
                  " Ann Ben Cy"});
}

// Every code reaches the table whole as the seat's bid move (14 a hold, 16 the listener's
// pass, 17 the bidder's pass, a value a bid), with the table's window as the drawing port.
TEST_F(SeatRelaysTest, BidMovesReachTheTableByTheirCodes) {
    const struct {
        int code;
        const char* applied;
    } cases[] = {{14, "bid 2 14"}, {16, "bid 2 16"}, {17, "bid 2 17"}, {23, "bid 2 23"}};
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(director.TellBid(kLocal, 2, c.code), 0);
        EXPECT_EQ(log, (Log{"port", c.applied, "end port"}));
    }
}

// The server's end while this program runs the tables is its own doing: nothing happens.
// Otherwise the game ends. A player who left is named; this program's table then closes.
TEST_F(SeatRelaysTest, ASeatThatLeftEndsTheGameAsThePlayersPlaceDecides) {
    rules.body.tableMode = kLeagueMode;
    gDirectorRunsTables = 1;
    director.ReceiveSeatLeft(-1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rules.body.tableMode, kLeagueMode);

    GameController controller;
    controller.Init(&rules.body);
    controller.SetPlayerNameC("Vera", 2);
    table.controller = &controller;
    EXPECT_EQ(director.TellSeatLeft(kLocal, 0, 1), 0); // seat 0 seen from seat 1: view 2
    EXPECT_EQ(log, (Log{"alert Mr./Ms Vera has ended the Server connection.", "close table"}));
    EXPECT_EQ(director.localSeat, -1);

    log.clear();
    gDirectorRunsTables = 0;
    director.ReceiveSeatLeft(-1);
    EXPECT_EQ(log, (Log{"alert The Server is ended. Unfortunately, no further play is possible.",
                        "close windows 1"}));
    EXPECT_EQ(rules.body.tableMode, kSingleTableMode);

    log.clear();
    director.localTable = nullptr; // no table open: nothing to end
    director.ReceiveSeatLeft(-1);
    EXPECT_TRUE(log.empty());
}

// Claims, Contra, notes and texts by their info types; the notes about a missing pairing sound
// their event before the alert shows.
TEST_F(SeatRelaysTest, InfoReachesTheTableOrThePlayerByItsType) {
    const char* const kNoPairing = "alert Sorry, I don't have a new pairing for you!";
    const struct {
        int type;
        std::int32_t word;
        Log told;
    } cases[] = {
        {1, 1 | (2 << 8), {"claim 1 2"}},
        {1, 0 | (1 << 8), {"claim 0 1"}},
        {5, 2, {"contra 2"}},
        {6, 0, {}},
        {2, 108, {"sound 1510 -1", kNoPairing}},
        {2,
         174,
         {"sound 1510 -1", "alert Sorry, I don't have a new pairing for you. Please change the "
                           "Game Day in the Game menu!"}},
        {2, 137, {"alert Change broken off by the server!"}},
    };
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(director.TellInfo(kLocal, c.type, &c.word), 0);
        EXPECT_EQ(log, c.told) << c.type << " " << c.word;
    }
    // The local player without a pairing is told at once; in a tournament to change the day.
    log.clear();
    director.TellNoPairing(kLocal);
    director.series.seriesMode = kTournamentMode;
    director.TellNoPairing(kLocal);
    EXPECT_EQ(log, (Log{kNoPairing, "alert Sorry, I don't have a new pairing for you. Please "
                                    "change the Game Day in the Game menu!"}));
}

// The end of a league: the standings name the first three places; the local player's place is
// counted (0 the first) and kept by the table; in the pub story the table is left.
TEST_F(SeatRelaysTest, TheEndOfALeagueShowsTheFirstThreePlaces) {
    for (const char* name : {"Anna", "Bert", "Carl", "Dora", "Emil"})
        JoinByName(director, name);
    Handle& standings = director.lists.List(kStandingsList);
    standings = NewDirectorList(kStandingsList, 5);
    const int playerByPlace[5] = {3, 1, 4, 0, 2}; // places 1 to 5
    for (int place = 1; place <= 5; ++place) {
        StandingsRow row{};
        row.place = static_cast<std::uint8_t>(place);
        row.player = static_cast<std::uint8_t>(playerByPlace[place - 1]);
        PutStanding(standings, 5 - place, row); // the rows in any order
    }
    const struct {
        int local;
        std::uint8_t story;
        Log told;
    } cases[] = {
        {1, 0, {"count 1 2", "placing 2", "the end 2 Dora,Bert,Emil"}},
        {3, 1, {"count 0 2", "placing 1", "the end 2 Dora,Bert,Emil", "leave"}},
        {2, 0, {"count -1 2", "placing 5", "the end 2 Dora,Bert,Emil"}},
    };
    for (const auto& c : cases) {
        log.clear();
        director.localSeat = static_cast<std::int16_t>(c.local);
        gStoryMode = c.story;
        const std::int32_t note = kNoteLeagueWinner;
        director.TellInfo(c.local, kInfoNote, &note);
        EXPECT_EQ(log, c.told) << c.local;
    }
}

// The end of a tournament: the last table's totals (tournament or plain, as the settings
// count) place its three players; the local player's place is counted by the others' places.
TEST_F(SeatRelaysTest, TheEndOfATournamentPlacesTheLastTable) {
    for (const char* name : {"Anna", "Bert", "Carl"})
        JoinByName(director, name);
    director.pairingDisplay = NewHandle(kPairingDisplayHeaderSize + kPairingDisplayRowSize);
    PairingDisplayHeader header{};
    header.rows = 1;
    PairingDisplayRow row{};
    const char* names[3] = {"Anna", "Bert", "Carl"};
    const std::int32_t plain[3] = {10, 30, 20};
    const std::int32_t tournament[3] = {300, 100, 200};
    for (int seat = 0; seat < 3; ++seat) {
        std::strcpy(row.names[seat], names[seat]);
        row.plainTotals[seat] = plain[seat];
        row.tournamentTotals[seat] = tournament[seat];
    }
    auto* bytes = static_cast<std::uint8_t*>(director.pairingDisplay);
    std::memcpy(bytes, &header, sizeof header);
    std::memcpy(bytes + kPairingDisplayHeaderSize, &row, sizeof row);
    const struct {
        int local;
        std::int32_t tournamentPoints;
        Log told;
    } cases[] = {
        {1, 0, {"count placing 2 3 8", "placing 1", "the end 8 Bert,Carl,Anna"}},
        {1, 1, {"count placing 2 1 8", "placing 3", "the end 8 Anna,Carl,Bert"}},
        {0, 1, {"count placing 3 2 8", "placing 1", "the end 8 Anna,Carl,Bert"}},
    };
    for (const auto& c : cases) {
        log.clear();
        director.localSeat = static_cast<std::int16_t>(c.local);
        rules.body.skatTournamentPoints = c.tournamentPoints;
        const std::int32_t note = kNoteCupWinner;
        director.TellInfo(c.local, kInfoNote, &note);
        EXPECT_EQ(log, c.told) << c.local << " " << c.tournamentPoints;
    }
}

} // namespace
