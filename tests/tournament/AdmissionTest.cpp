// Players joining and leaving the director: the join rules and their messages, the club
// server's admission answer, the announcement board and the names of the seats.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Alerts.h"
#include "platform/Handles.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "support/AlertRecorder.h"
#include "tournament/DirectedTable.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr std::int16_t kLeague = 2;
constexpr std::int16_t kSingleTable = 1;
constexpr std::int16_t kHosting = 16;

// A director that notes which players left their seats, and how many rows were present then.
class SeatWatchingDirector : public TournamentDirector {
  public:
    void SeatLeft(int player) override {
        leftPlayers.push_back(player);
        rowsWhenLeft.push_back(static_cast<int>(connectedPlayers.size()));
    }
    std::vector<int> leftPlayers;
    std::vector<int> rowsWhenLeft;
};

struct PeerText {
    PeerEndpoint to;
    std::int32_t clubId;
    std::int32_t value;
    std::string name;
};

// A network channel that hosts or not and keeps what it would send.
class RecordingNetworkChannel : public GameChannel {
  public:
    int GetKind() override { return kNetworkChannelKind; }
    bool IsConnectedOrHosting() override { return hosting; }
    int SendPeerText(const PeerEndpoint* to, std::int32_t clubId, std::int32_t value,
                     const char* name) override {
        sent.push_back({*to, clubId, value, name});
        return 0;
    }
    bool hosting = true;
    std::vector<PeerText> sent;
};

class NoTable : public DirectedTable {
  public:
    void ApplyClaim(int, int) override {}
    GameKind GetGameCode() override { return GameKind::kSkat; }
};

const std::string kFortyCharacters = "Bartholomew-Maximilian von Hohenstaufen!";

// Public: the cases of a table act on the fixture through lambdas.
class AdmissionTest : public ::testing::Test {
  public:
    void SetUp() override {
        savedStory_ = gStoryMode;
        savedRuns_ = gDirectorRunsTables;
        gStoryMode = 1;
        gDirectorRunsTables = 1;
        ResetAlertRecorder();
        std::strcpy(settings.body.playerNames[0], "Anna");
        std::strcpy(settings.body.playerNames[1], "Opponent One");
        std::strcpy(settings.body.playerNames[2], "Opponent Two");
        director.rules = &settings;
        director.series.seriesMode = kLeague;
        director.series.participantCount = 9;
    }
    void TearDown() override {
        gStoryMode = savedStory_;
        gDirectorRunsTables = savedRuns_;
        FailNextAllocations(0);
        ResetAlertRecorder();
    }

    // A director and channel as SetUp leaves them, for the next case of a table.
    void Reset() {
        TearDown();
        ClearPlayers(director);
        director.board.clear();
        director.lists.Clear();
        director.series = FreshSeriesBlock();
        director.channel = nullptr;
        channel.sent.clear();
        channel.hosting = true;
        SetUp();
    }
    int Join(const std::string& name, PeerEndpoint endpoint = 0, bool force = false) {
        return JoinPlayer(director, 0, name.c_str(), &joined, 0, endpoint, force);
    }
    // A session that gathers its players over the network before the series starts.
    void Host() {
        director.channel = &channel;
        director.series.seriesMode = kHosting;
    }
    int HostedJoinAnswered(const std::string& name, PeerEndpoint endpoint, int status,
                           std::int32_t clubId = 500, std::int32_t value = 7) {
        EXPECT_EQ(JoinPlayer(director, 0, name.c_str(), &joined, 0, endpoint, false), 0);
        AnswerAdmission(director, &status, endpoint, clubId, false, value);
        return status;
    }
    std::string SeatName(int n) {
        char name[kPlayerNameBytes] = {};
        GetSeatName(director, name, n);
        return name;
    }
    std::string ParticipantName(int participant) {
        char name[kPlayerNameBytes] = {};
        GetParticipantName(director, participant, name);
        return name;
    }

    Settings settings;
    SeatWatchingDirector director;
    RecordingNetworkChannel channel;
    std::int16_t joined = -2;

  private:
    std::uint8_t savedStory_ = 0;
    std::uint8_t savedRuns_ = 0;
};

// The recorded stop alert's text, "" when none was shown.
std::string ShownStopText() {
    const std::vector<AlertBox>& boxes = RecordedAlerts();
    if (boxes.empty())
        return "";
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Stop");
    EXPECT_NE(boxes[0].style & kBoxIconError, 0u);
    return boxes[0].text;
}

// Each result code as a join or an admission answer brings it about, and the message the
// player then sees: this program's own refusal, or the club's answer while hosting.
TEST_F(AdmissionTest, JoinCasesAnswerTheirCodesAndMessages) {
    using Setup = std::function<int(AdmissionTest&)>;
    struct Case {
        const char* what;
        Setup act;
        int code;
        const char* message; // nullptr: none
    };
    const Case cases[] = {
        {"a new name", [](AdmissionTest& t) { return t.Join("Bert"); }, 0, nullptr},
        {"no memory for the participant",
         [](AdmissionTest& t) {
             FailNextAllocations(1);
             return t.Join("Bert");
         },
         1, "The Server rejects the connection!"},
        {"as many players present as take part",
         [](AdmissionTest& t) {
             t.director.series.participantCount = 1;
             t.Join("Anna");
             return t.Join("Bert");
         },
         2, "The maximum number of players on the Server has been reached."},
        {"the pub story, the director runs no tables",
         [](AdmissionTest& t) {
             gDirectorRunsTables = 0;
             return t.Join("Bert");
         },
         3, "The selected program is only available in Server Mode!"},
        {"no pub story, no network game",
         [](AdmissionTest& t) {
             gStoryMode = 0;
             return t.Join("Bert");
         },
         3, "The selected program is only available in Server Mode!"},
        {"a new name after the start",
         [](AdmissionTest& t) {
             t.director.series.started = 1;
             return t.Join("Bert");
         },
         4, "Sorry. This game is already underway. You cannot participate!"},
        {"a name already seated",
         [](AdmissionTest& t) {
             t.Join("Anna");
             return t.Join("Anna");
         },
         6,
         "You are already registered on the server. You can not play more than one game at a "
         "time."},
        {"the club accepts",
         [](AdmissionTest& t) {
             t.Host();
             return t.HostedJoinAnswered("Carl", 11, 3);
         },
         3, nullptr},
        {"the club blocked the account",
         [](AdmissionTest& t) {
             t.Host();
             return t.HostedJoinAnswered("Carl", 11, 4);
         },
         4, "Your account has been blocked by our server.  For details, please contact support."},
        {"the club's wrong password",
         [](AdmissionTest& t) {
             t.Host();
             return t.HostedJoinAnswered("Carl", 11, 5);
         },
         5, "The password that you entered is not correct."},
        {"the club knows no such account",
         [](AdmissionTest& t) {
             t.Host();
             return t.HostedJoinAnswered("Carl", 11, 6);
         },
         6, "Your information was not found.  Please check your nickname."},
        {"the name logged on twice at the club",
         [](AdmissionTest& t) {
             t.Host();
             return t.HostedJoinAnswered("Carl", 11, 7);
         },
         7, "This nickname is currently logged on.  Multiple logins are not allowed."},
        {"an answer for an endpoint nobody joined from",
         [](AdmissionTest& t) {
             t.Host();
             int status = 3;
             EXPECT_EQ(AnswerAdmission(t.director, &status, 99, 500, false, 7), -1);
             return status;
         },
         8, "Your information is no longer on our server.  Please register again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        const int code = c.act(*this);
        FailNextAllocations(0);
        EXPECT_EQ(code, c.code);
        ResetAlertRecorder();
        const int shown = ShowJoinError(director, code);
        EXPECT_EQ(ShownStopText(), c.message != nullptr ? c.message : "");
        EXPECT_EQ(shown, c.message != nullptr ? 2 : (c.code == 0 || c.code == 3 ? 1 : 0));
    }
}

// Both columns for every code: which codes answer accepted, which show nothing.
TEST_F(AdmissionTest, ShowJoinErrorTakesTheColumnOfTheChannel) {
    struct Row {
        int code;
        const char* local;
        int localAnswer;
        const char* club;
        int clubAnswer;
    };
    const Row rows[] = {
        {0, "", 1, "", 0},
        {1, "The Server rejects the connection!", 2, "", 0},
        {2, "The maximum number of players on the Server has been reached.", 2, "", 0},
        {3, "The selected program is only available in Server Mode!", 2, "", 1},
        {4, "Sorry. This game is already underway. You cannot participate!", 2,
         "Your account has been blocked by our server.  For details, please contact support.", 2},
        {5, "", 0, "The password that you entered is not correct.", 2},
        {6,
         "You are already registered on the server. You can not play more than one game at a "
         "time.",
         2, "Your information was not found.  Please check your nickname.", 2},
        {7,
         "Communication with the server is not possible. Please update to the same version as "
         "the server.",
         2, "This nickname is currently logged on.  Multiple logins are not allowed.", 2},
        {8, "", 0, "Your information is no longer on our server.  Please register again.", 2},
        {9, "", 0, "", 0},
        {-1, "", 0, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // A network channel that is neither connected nor hosting still shows the local ones.
        for (GameChannel* local :
             {static_cast<GameChannel*>(nullptr), static_cast<GameChannel*>(&channel)}) {
            channel.hosting = false;
            director.channel = local;
            ResetAlertRecorder();
            EXPECT_EQ(ShowJoinError(director, row.code), row.localAnswer);
            EXPECT_EQ(ShownStopText(), row.local);
        }
        channel.hosting = true;
        ResetAlertRecorder();
        EXPECT_EQ(ShowJoinError(director, row.code), row.clubAnswer);
        EXPECT_EQ(ShownStopText(), row.club);
    }
}

TEST_F(AdmissionTest, AJoinedPlayerIsAParticipantAndPresent) {
    ASSERT_EQ(Join("Anna"), 0);
    ASSERT_EQ(Join("Bert", 0, false), 0);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(NamedParticipantCount(director), 2);
    EXPECT_EQ(TotalParticipantCount(director), 2);
    EXPECT_EQ(ParticipantName(1), "Bert");
    EXPECT_EQ(FindParticipant(director, 1), 1);
    EXPECT_TRUE(IsParticipant(director, 0));
    EXPECT_FALSE(IsParticipant(director, 2));
    // The participant row as a saved game keeps it: number, name, club id 0, style 25.
    const auto* row = static_cast<const std::uint8_t*>(director.lists.List(kParticipantList)) + 4 +
                      kParticipantRowSize;
    std::int16_t number = -1;
    std::int32_t clubId = -1;
    std::memcpy(&number, row, 2);
    std::memcpy(&clubId, row + 31, 4);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(clubId, 0);
    EXPECT_EQ(row[35], 25);
    ASSERT_EQ(director.connectedPlayers.size(), 2u);
    const ConnectedPlayerRow& present = director.connectedPlayers[1];
    EXPECT_EQ(present.participant, 1);
    EXPECT_EQ(present.joinState, 0);
    EXPECT_EQ(present.clubId, -1);
    EXPECT_STREQ(present.name, "");
    EXPECT_EQ(FindPlayerByParticipant(director, 1), 1);
}

TEST_F(AdmissionTest, ALongNameKeepsTwentySevenCharactersAndFindsItsSeatAgain) {
    ASSERT_EQ(kFortyCharacters.size(), 40u);
    ASSERT_EQ(Join(kFortyCharacters), 0);
    EXPECT_EQ(ParticipantName(0), kFortyCharacters.substr(0, 27));
    // The same long name after the start takes its own participant again.
    RemovePlayer(director, 0);
    director.series.started = 1;
    EXPECT_EQ(Join(kFortyCharacters), 0);
    EXPECT_EQ(joined, 0);
    EXPECT_EQ(TotalParticipantCount(director), 1);
    // A hosted join keeps the cut name in its row.
    Host();
    director.series.started = 0;
    EXPECT_EQ(JoinPlayer(director, 0, kFortyCharacters.c_str(), &joined, 0, 5, false), 0);
    EXPECT_EQ(std::string(director.connectedPlayers.back().name), kFortyCharacters.substr(0, 27));
}

TEST_F(AdmissionTest, AKnownNameReattachesWithoutANewRow) {
    ASSERT_EQ(Join("Anna"), 0);
    ASSERT_EQ(Join("Bert"), 0);
    RemovePlayer(director, 0);
    ASSERT_EQ(director.connectedPlayers.size(), 1u);
    director.series.started = 1;
    EXPECT_EQ(Join("Anna", 21), 0);
    EXPECT_EQ(joined, 0);
    EXPECT_EQ(TotalParticipantCount(director), 2);
    EXPECT_EQ(NamedParticipantCount(director), 2);
    ASSERT_EQ(director.connectedPlayers.size(), 2u);
    EXPECT_EQ(director.connectedPlayers[1].participant, 0);
    EXPECT_EQ(director.connectedPlayers[1].endpoint, 21u);
    // A new name now is refused and leaves both lists alone.
    EXPECT_EQ(Join("Carl"), 4);
    EXPECT_EQ(joined, -1);
    EXPECT_EQ(TotalParticipantCount(director), 2);
    EXPECT_EQ(director.connectedPlayers.size(), 2u);
}

TEST_F(AdmissionTest, HostedJoinsWaitForTheClubAndOneEndpointHoldsOneRow) {
    Host();
    EXPECT_EQ(JoinPlayer(director, 0, "Carl", &joined, 0, 31, false), 0);
    EXPECT_EQ(joined, -1);
    EXPECT_EQ(JoinPlayer(director, 4, "Dora", &joined, 0, 32, false), 0);
    EXPECT_EQ(TotalParticipantCount(director), 0);
    ASSERT_EQ(director.connectedPlayers.size(), 2u);
    EXPECT_EQ(director.connectedPlayers[0].joinState, 1);
    EXPECT_EQ(director.connectedPlayers[1].joinState, 12);
    EXPECT_EQ(director.connectedPlayers[1].seatKind, 4);
    EXPECT_EQ(director.connectedPlayers[1].participant, -1);
    EXPECT_EQ(director.connectedPlayers[1].clubId, -1);
    // A second join from the same endpoint is refused and adds nothing.
    EXPECT_EQ(JoinPlayer(director, 0, "Emil", &joined, 0, 31, false), 6);
    EXPECT_EQ(director.connectedPlayers.size(), 2u);
    EXPECT_STREQ(director.connectedPlayers[0].name, "Carl");
}

TEST_F(AdmissionTest, AnAnswerForAnUnknownEndpointChangesNothing) {
    Host();
    ASSERT_EQ(JoinPlayer(director, 0, "Carl", &joined, 0, 31, false), 0);
    int status = 3;
    ASSERT_GE(AnswerAdmission(director, &status, 31, 700, false, 5), 0);
    const std::vector<ConnectedPlayerRow> rowsBefore = director.connectedPlayers;
    const std::size_t boardBefore = director.board.size();
    const std::size_t sentBefore = channel.sent.size();
    for (int given : {3, 4, 6}) {
        status = given;
        EXPECT_EQ(AnswerAdmission(director, &status, 77, 800, false, 5), -1);
        EXPECT_EQ(status, 8);
    }
    EXPECT_EQ(TotalParticipantCount(director), 1);
    ASSERT_EQ(director.connectedPlayers.size(), rowsBefore.size());
    for (std::size_t i = 0; i < rowsBefore.size(); ++i) {
        const ConnectedPlayerRow& now = director.connectedPlayers[i];
        EXPECT_EQ(now.participant, rowsBefore[i].participant);
        EXPECT_EQ(now.clubId, rowsBefore[i].clubId);
        EXPECT_EQ(now.serverValue, rowsBefore[i].serverValue);
        EXPECT_EQ(now.endpoint, rowsBefore[i].endpoint);
        EXPECT_STREQ(now.name, rowsBefore[i].name);
    }
    EXPECT_EQ(director.board.size(), boardBefore);
    EXPECT_EQ(channel.sent.size(), sentBefore);
}

// Admitted players become participants with the club's id and are announced: each player
// present hears of the newcomer, the newcomer of each player present.
TEST_F(AdmissionTest, AdmissionAnnouncesThePlayersToEachOther) {
    Host();
    EXPECT_EQ(HostedJoinAnswered("Carl", 31, 3, 501, 10), 3);
    EXPECT_EQ(HostedJoinAnswered("Dora", 32, 3, 502, 20), 3);
    EXPECT_EQ(HostedJoinAnswered("Emil", 33, 5, 503, 30), 5); // refused: its row goes
    EXPECT_EQ(TotalParticipantCount(director), 2);
    ASSERT_EQ(director.connectedPlayers.size(), 2u);
    EXPECT_EQ(director.connectedPlayers[1].participant, 1);
    EXPECT_EQ(director.connectedPlayers[1].clubId, 502);
    EXPECT_EQ(director.connectedPlayers[1].serverValue, 20);
    EXPECT_EQ(ParticipantName(1), "Dora");
    ASSERT_EQ(director.board.size(), 2u);
    ASSERT_EQ(channel.sent.size(), 2u);
    EXPECT_EQ(channel.sent[0].to, 31u); // Carl hears of Dora
    EXPECT_EQ(channel.sent[0].clubId, 502);
    EXPECT_EQ(channel.sent[0].value, 20);
    EXPECT_EQ(channel.sent[0].name, "Dora");
    EXPECT_EQ(channel.sent[1].to, 32u); // Dora hears of Carl
    EXPECT_EQ(channel.sent[1].clubId, 501);
    EXPECT_EQ(channel.sent[1].value, 10);
    EXPECT_EQ(channel.sent[1].name, "Carl");
    // Carl has gone: the next newcomer hears only of Dora, and only Dora of him.
    RemovePlayer(director, 0);
    channel.sent.clear();
    EXPECT_EQ(HostedJoinAnswered("Fritz", 34, 3, 504, 40), 3);
    ASSERT_EQ(channel.sent.size(), 2u);
    EXPECT_EQ(channel.sent[0].to, 32u);
    EXPECT_EQ(channel.sent[0].name, "Fritz");
    EXPECT_EQ(channel.sent[1].to, 34u);
    EXPECT_EQ(channel.sent[1].name, "Dora");
    // Without the director running the tables the board only grows.
    gDirectorRunsTables = 0;
    channel.sent.clear();
    EXPECT_EQ(HostedJoinAnswered("Gerd", 35, 3, 505, 50), 3);
    EXPECT_EQ(director.board.size(), 4u);
    EXPECT_TRUE(channel.sent.empty());
}

// A seated player's lost connection is heard and leaves the seat, then its row goes; a
// connection not admitted, or not known at all, goes without a sound.
TEST_F(AdmissionTest, ALostConnectionLeavesTheSeatThenDropsTheRow) {
    Host();
    EXPECT_EQ(HostedJoinAnswered("Carl", 31, 3, 501, 10), 3);
    ASSERT_EQ(JoinPlayer(director, 0, "Dora", &joined, 0, 32, false), 0); // not yet admitted
    const std::uint32_t beeps = SysBeepCount();
    PlayerLeft(director, 31);
    EXPECT_EQ(director.leftPlayers, std::vector<int>{0});
    EXPECT_EQ(director.rowsWhenLeft, std::vector<int>{2}); // before its row went
    ASSERT_EQ(director.connectedPlayers.size(), 1u);
    EXPECT_STREQ(director.connectedPlayers[0].name, "Dora");
    PlayerLeft(director, 32); // no participant: no seat to leave
    PlayerLeft(director, 99); // nobody
    EXPECT_EQ(director.leftPlayers.size(), 1u);
    EXPECT_TRUE(director.connectedPlayers.empty());
    EXPECT_EQ(TotalParticipantCount(director), 1); // participants stay with the series
    EXPECT_EQ(SysBeepCount() - beeps, 1u) << "only the seated player's leaving is heard";
}

TEST_F(AdmissionTest, RemovalKeepsTheOtherRowsInOrder) {
    ASSERT_EQ(Join("Anna", 1), 0);
    ASSERT_EQ(Join("Bert", 2), 0);
    ASSERT_EQ(Join("Carl", 3), 0);
    RemovePlayerRow(director, 3); // beyond the end
    RemovePlayerRow(director, -1);
    RemovePlayer(director, 7); // no such participant
    EXPECT_EQ(director.connectedPlayers.size(), 3u);
    RemovePlayerRow(director, 0);
    ASSERT_EQ(director.connectedPlayers.size(), 2u);
    EXPECT_EQ(FindPlayerByEndpoint(director, 2), 0);
    EXPECT_EQ(FindPlayerByEndpoint(director, 3), 1);
    EXPECT_EQ(FindPlayerByEndpoint(director, 1), -1);
    EXPECT_EQ(FindPlayerByClubId(director, -1), 0);
    ClearPlayers(director);
    EXPECT_TRUE(director.connectedPlayers.empty());
}

TEST_F(AdmissionTest, SeatNames) {
    struct Row {
        std::int16_t mode;
        int n;
        const char* name;
    };
    // Without named participants.
    const Row rows[] = {
        {kLeague, 0, "Anna"},
        {kLeague, 5, "Arnold"},
        {kLeague, 1, "M\374ller"},
        {kLeague, 49, "Engel"},
        {kSingleTable, 0, "Anna"},
        {kSingleTable, 1, "Opponent One"},
        {kSingleTable, 2, "Opponent Two"},
        {kSingleTable, 3, "Meier"},
        {8, 2, "Schmidt"},
        {kLeague, -1, ""},
    };
    for (const Row& row : rows) {
        director.series.seriesMode = row.mode;
        EXPECT_EQ(SeatName(row.n), row.name) << "mode " << row.mode << " n " << row.n;
    }
    // Every computer name is there and none twice.
    std::vector<std::string> names;
    for (int n = 1; n <= 49; ++n) {
        names.push_back(SeatName(n));
        EXPECT_FALSE(names.back().empty()) << n;
        for (int m = 0; m + 1 < n; ++m)
            EXPECT_NE(names[m], names.back()) << m + 1 << " and " << n;
    }
    // Named participants take their own names, the computer players follow.
    director.series.seriesMode = kSingleTable;
    ASSERT_EQ(Join("Bert"), 0);
    ASSERT_EQ(Join(kFortyCharacters), 0);
    AppendParticipant(director, "Computer", 0, 3, false);
    EXPECT_EQ(NamedParticipantCount(director), 2);
    EXPECT_EQ(TotalParticipantCount(director), 3);
    EXPECT_EQ(SeatName(0), "Bert");
    EXPECT_EQ(SeatName(1), kFortyCharacters.substr(0, 27));
    EXPECT_EQ(SeatName(2), "Opponent Two"); // not a named participant: the table's name
    // A long own name is cut like every other name.
    std::strcpy(settings.body.playerNames[0], kFortyCharacters.c_str());
    ClearPlayers(director);
    director.lists.Clear();
    EXPECT_EQ(SeatName(0), kFortyCharacters.substr(0, 27));
}

TEST_F(AdmissionTest, TheLocalTableSeatsTheOwnPlayer) {
    NoTable table;
    std::vector<std::string> actions;
    SetSeatActionObserver([&](const SeatAction& a) { actions.push_back(a.name); });
    EXPECT_TRUE(SetLocalTable(&director, &table, false));
    EXPECT_EQ(director.localSeat, 0);
    EXPECT_EQ(director.localTable, &table);
    EXPECT_EQ(ParticipantName(0), "Anna");
    ASSERT_EQ(director.connectedPlayers.size(), 1u);
    EXPECT_EQ(director.connectedPlayers[0].seatKind, 1);
    // A table known already: the seat is forgotten, nobody joins again.
    NoTable second;
    EXPECT_TRUE(SetLocalTable(&director, &second, false));
    EXPECT_EQ(director.localSeat, -1);
    EXPECT_EQ(director.connectedPlayers.size(), 1u);
    EXPECT_TRUE(actions.empty());
    // Closing a seated table leaves it.
    director.localSeat = 0;
    EXPECT_TRUE(SetLocalTable(&director, nullptr, false));
    EXPECT_EQ(actions, std::vector<std::string>{"SendLeaveTable"});
    EXPECT_EQ(director.localSeat, -1);
    EXPECT_EQ(director.localTable, nullptr);
    // A forced join that fails shows why: the own player is present already.
    EXPECT_TRUE(SetLocalTable(&director, &table, true));
    EXPECT_EQ(director.localSeat, -1);
    EXPECT_EQ(ShownStopText(),
              "You are already registered on the server. You can not play more than one game "
              "at a time.");
    // A plain table of a single player: nobody joins.
    ClearPlayers(director);
    gDirectorRunsTables = 0;
    EXPECT_TRUE(SetLocalTable(&director, nullptr, false));
    EXPECT_TRUE(SetLocalTable(&director, &table, false));
    EXPECT_TRUE(director.connectedPlayers.empty());
    EXPECT_EQ(director.localTable, &table);
    SetSeatActionObserver({});
}

// Only a hosting session that has not started waits for the club's answer; every other join
// over any channel seats the player as a participant at once.
TEST_F(AdmissionTest, OnlyAHostingSessionBeforeItsStartWaitsForTheClub) {
    struct Case {
        const char* what;
        bool networkChannel;
        std::int16_t mode;
        std::uint8_t started;
        int code;
        int participant; // the answer's index; -1 waits for the club or was refused
        int participants;
    };
    const Case cases[] = {
        {"hosting, not started", true, kHosting, 0, 0, -1, 0},
        {"a network channel in a league", true, kLeague, 0, 0, 0, 1},
        {"hosting without a network channel", false, kHosting, 0, 0, 0, 1},
        {"hosting after the start: a new name is refused", true, kHosting, 1, 4, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        director.channel = c.networkChannel ? &channel : nullptr;
        director.series.seriesMode = c.mode;
        director.series.started = c.started;
        EXPECT_EQ(JoinPlayer(director, 0, "Carl", &joined, 0, 31, false), c.code);
        EXPECT_EQ(joined, c.participant);
        EXPECT_EQ(TotalParticipantCount(director), c.participants);
    }
}

// Every refusal of the club turns the newcomer away: no participant, no row, no announcement.
// (Status 7 and 8 too: a name logged on twice or an account that is gone must not take a seat.)
TEST_F(AdmissionTest, EveryClubRefusalDropsTheNewcomer) {
    for (int status : {4, 5, 6, 7, 8}) {
        SCOPED_TRACE(status);
        Reset();
        Host();
        ASSERT_EQ(HostedJoinAnswered("Carl", 31, 3, 501, 10), 3);
        int answer = status;
        ASSERT_EQ(JoinPlayer(director, 0, "Dora", &joined, 0, 32, false), 0);
        EXPECT_EQ(AnswerAdmission(director, &answer, 32, 502, false, 20), -1);
        EXPECT_EQ(answer, status);
        EXPECT_EQ(TotalParticipantCount(director), 1);
        ASSERT_EQ(director.connectedPlayers.size(), 1u);
        EXPECT_STREQ(director.connectedPlayers[0].name, "Carl");
        EXPECT_EQ(director.board.size(), 1u);
        EXPECT_TRUE(channel.sent.empty());
    }
}

TEST_F(AdmissionTest, ANetworkGameSeatsPlayersWithoutThePubStory) {
    gStoryMode = 0;
    settings.body.networkGame = 1;
    EXPECT_EQ(Join("Bert"), 0);
    EXPECT_EQ(joined, 0);
    // The own player of a network game joins at its table, also when the director runs none.
    Reset();
    gStoryMode = 0;
    gDirectorRunsTables = 0;
    settings.body.networkGame = 1;
    NoTable table;
    EXPECT_TRUE(SetLocalTable(&director, &table, false));
    EXPECT_EQ(director.localSeat, 0);
    EXPECT_EQ(ParticipantName(0), "Anna");
}

// While a session is active the table's own player is seated only when forced.
TEST_F(AdmissionTest, AnActiveSessionSeatsTheOwnPlayerOnlyWhenForced) {
    settings.body.sessionActive = 1;
    NoTable table;
    EXPECT_TRUE(SetLocalTable(&director, &table, false));
    EXPECT_EQ(director.localSeat, -1);
    EXPECT_TRUE(director.connectedPlayers.empty());
    EXPECT_TRUE(SetLocalTable(&director, &table, true));
    EXPECT_EQ(director.localSeat, 0);
    EXPECT_EQ(director.connectedPlayers.size(), 1u);
}

TEST_F(AdmissionTest, AParticipantNumberOutsideTheListHasNoName) {
    ASSERT_EQ(Join("Anna"), 0);
    ASSERT_EQ(Join("Bert"), 0);
    EXPECT_EQ(ParticipantName(1), "Bert");
    EXPECT_EQ(ParticipantName(2), "");
    EXPECT_EQ(ParticipantName(-1), "");
}

} // namespace
