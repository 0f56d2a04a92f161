// The local player's actions and list requests: to the director's own seat handlers while it
// runs the tables, through the game channel otherwise, always for the local seat.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "platform/Handles.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/DisplayBlocks.h"
#include "tournament/GameChannel.h"
#include "tournament/SeatActions.h"
#include "tournament/SeatRequests.h"
#include "tournament/ThreeSeatTables.h"

namespace {

constexpr int kLocal = 2;          // the local player's participant number in these tests
constexpr int kChannelAnswer = 7;  // what the recording channel answers, told apart from 0

// A table command's data as the handlers read it: the value of 1 and 3, the text otherwise.
std::string CommandData(int subKind, const void* data) {
    if (subKind == 1 || subKind == 3) {
        std::int32_t value = 0;
        std::memcpy(&value, data, sizeof value);
        return std::to_string(value);
    }
    return std::string("'") + static_cast<const char*>(data) + "'";
}

class RecordingDirector : public FourPlayerDirector {
  public:
    std::vector<std::string> calls;
    void Note(const std::string& what, int a, int b = 0, int c = 0, int d = 0) {
        calls.push_back(what + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                        std::to_string(c) + " " + std::to_string(d));
    }
    void SeatGameEnded(int p, int flag) override { Note("ended", p, flag); }
    void SeatLeft(int p) override { Note("left", p); }
    void SeatDeclared(int p, std::uint16_t word, int hand, int cards) override {
        Note("declared", p, word, hand, cards);
    }
    void SeatPlayedCard(int p, int card) override { Note("card", p, card); }
    void SeatReady(int p) override { Note("ready", p); }
    void SeatAcknowledged(int p) override { Note("acknowledged", p); }
    void SeatCommand(int p, int subKind, const void* data, int show) override {
        calls.push_back("command " + std::to_string(p) + " " + std::to_string(subKind) + " " +
                        CommandData(subKind, data) + " " + std::to_string(show));
    }
};

class RecordingChannel : public GameChannel {
  public:
    std::vector<std::string> calls;
    int kind = kPlainChannelKind;
    int answer = kChannelAnswer;
    // A join answered at once: the seat and the refusal code given back.
    int joinSeat = kLocal;
    std::int32_t joinRefusal = 0;
    // A fetch: the block handed out (the caller owns it) while the answer is 0.
    std::vector<std::uint8_t> block = {1, 2, 3};

    void Note(const std::string& what, int a, int b = 0, int c = 0, int d = 0) {
        calls.push_back(what + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                        std::to_string(c) + " " + std::to_string(d));
    }
    int GetKind() override { return kind; }
    int SendGameEnd(int seat, int flag) override { return Note("end", seat, flag), answer; }
    int SendLeave(int seat) override { return Note("leave", seat), answer; }
    int SendBidMove(int seat, int value, int code) override {
        return Note("bid", seat, value, code), answer;
    }
    int SendJoin(int* seat, std::int32_t* refusal, const char* name, const char* pw) override {
        calls.push_back(std::string("join ") + name + " " + pw);
        if (answer == 0 && kind != kNetworkChannelKind) {
            *seat = joinSeat;
            *refusal = joinRefusal;
        }
        return answer;
    }
    int SendDeclaration(int seat, std::uint16_t word, int hand, int cards) override {
        return Note("declaration", seat, word, hand, cards), answer;
    }
    int SendCardPlay(int seat, int card) override { return Note("card", seat, card), answer; }
    int SendReady(int seat) override { return Note("ready", seat), answer; }
    int SendAcknowledge(int seat) override { return Note("acknowledge", seat), answer; }
    int SendTableCommand(int seat, int subKind, const void* data) override {
        calls.push_back("command " + std::to_string(seat) + " " + std::to_string(subKind) + " " +
                        CommandData(subKind, data));
        return answer;
    }
    int FetchBlock(int seat, int blockKind, int argument, Handle* out) override {
        Note("fetch", seat, blockKind, argument);
        if (answer != 0)
            return answer;
        *out = NewHandle(static_cast<std::int32_t>(block.size()));
        std::memcpy(*out, block.data(), block.size());
        return 0;
    }
};

class SeatRoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
        director.channel = &channel;
        director.localSeat = kLocal;
        savedDirector = gDirector;
        gDirector = &director;
    }
    void TearDown() override {
        gDirector = savedDirector;
        gDirectorRunsTables = 0;
        SetSeatActionObserver({});
    }

    Settings rules;
    RecordingDirector director;
    RecordingChannel channel;
    TournamentDirector* savedDirector = nullptr;
};

using Strings = std::vector<std::string>;

struct ActionRow {
    const char* what;
    std::function<int()> call;
    Strings atDirector; // what the director's handlers see on the director path
    Strings atChannel;  // what the channel sees on the channel path
};

// Every action with the seat it is sent for and its values, by path. The bid moves reach the
// auction's seat handler, which the table test below follows.
const std::vector<ActionRow>& ActionRows() {
    static const int kTwo = 2;
    static const std::vector<ActionRow> rows = {
        {"game end", [] { return ReportGameEnd(1); }, {"ended 2 1 0 0"}, {"end 2 1 0 0"}},
        {"declaration", [] { return SendGameDeclaration(0x8028, 1, 0x0807); },
         {"declared 2 32808 1 2055"}, {"declaration 2 32808 1 2055"}},
        {"card", [] { return SendCardPlay(17); }, {"card 2 17 0 0"}, {"card 2 17 0 0"}},
        {"ready", [] { return SendReadyForNextGame(); }, {"ready 2 0 0 0"}, {"ready 2 0 0 0"}},
        {"acknowledge", [] { return SendSeatAcknowledge(); }, {"acknowledged 2 0 0 0"},
         {"acknowledge 2 0 0 0"}},
        {"bid move", [] { return SendBidMove(1, 18); }, {}, {"bid 2 1 18 0"}},
        {"bid raise", [] { return SendBidRaise(2); }, {}, {"bid 2 2 14 0"}},
        {"listener passes", [] { return SendBidAnswer(1, true); }, {}, {"bid 2 1 16 0"}},
        {"bidder passes", [] { return SendBidAnswer(2, false); }, {}, {"bid 2 2 17 0"}},
        {"claim by value", [] { return SendTableCommand(1, &kTwo); }, {"command 2 1 2 0"},
         {"command 2 1 2"}},
        {"text", [] { return SendTableCommand(6, "Hello"); }, {"command 2 6 'Hello' 0"},
         {"command 2 6 'Hello'"}},
        {"claim, numbered", [] { return SendTableCommand(gDirector, 1, 0x301); },
         {"command 2 1 769 0"}, {"command 2 1 769"}},
        {"new pairing, numbered", [] { return SendTableCommand(gDirector, 3, 1); },
         {"command 2 3 1 0"}, {"command 2 3 1"}},
        {"change of day, numbered", [] { return SendTableCommand(gDirector, 4, 0); },
         {"command 2 4 '' 0"}, {"command 2 4 ''"}},
    };
    return rows;
}

} // namespace

TEST_F(SeatRoutingTest, ActionsReachTheDirectorOrTheChannelForTheLocalSeat) {
    for (const ActionRow& row : ActionRows()) {
        SCOPED_TRACE(row.what);
        director.calls.clear();
        channel.calls.clear();
        gDirectorRunsTables = 1;
        const int directorAnswer = row.call();
        EXPECT_EQ(director.calls, row.atDirector);
        EXPECT_TRUE(channel.calls.empty());
        // The director's handlers take the action; a bid without a table is refused.
        EXPECT_EQ(directorAnswer, row.atDirector.empty() ? -1 : 0);

        director.calls.clear();
        gDirectorRunsTables = 0;
        EXPECT_EQ(row.call(), kChannelAnswer);
        EXPECT_TRUE(director.calls.empty());
        EXPECT_EQ(channel.calls, row.atChannel);
    }
}

// Without a local seat nobody acts at the director: its handlers would take seat -1 for a
// player. Without a director or a channel nothing goes anywhere.
TEST_F(SeatRoutingTest, NothingIsSentWithoutASeatADirectorOrAChannel) {
    director.localSeat = -1;
    gDirectorRunsTables = 1;
    for (const ActionRow& row : ActionRows())
        EXPECT_EQ(row.call(), -1) << row.what;
    EXPECT_EQ(SendLeaveTable(), -1);
    EXPECT_TRUE(director.calls.empty());

    director.localSeat = kLocal;
    gDirectorRunsTables = 0;
    director.channel = nullptr;
    for (const ActionRow& row : ActionRows())
        EXPECT_EQ(row.call(), -1) << row.what;
    gDirector = nullptr;
    gDirectorRunsTables = 1;
    for (const ActionRow& row : ActionRows())
        EXPECT_EQ(row.call(), -1) << row.what;
    EXPECT_TRUE(director.calls.empty());
    EXPECT_TRUE(channel.calls.empty());
}

// The observer sees each action as it was asked for, whichever way it goes.
TEST_F(SeatRoutingTest, TheObserverSeesEveryAction) {
    Strings seen;
    SetSeatActionObserver([&](const SeatAction& a) {
        seen.push_back(std::string(a.name) + " " + std::to_string(a.values[0]) + " " +
                       std::to_string(a.values[1]));
    });
    SendBidAnswer(1, true);
    SendBidAnswer(2, false);
    SendBidRaise(1);
    SendCardPlay(9);
    SendLeaveTable();
    EXPECT_EQ(seen, (Strings{"SendBidAnswer 1 16", "SendBidAnswer 2 17", "SendBidRaise 1 14",
                             "SendCardPlay 9 0", "SendLeaveTable 0 0"}));
}

// A player at a host's table (the settings' network game) leaves through the director; one
// whose table runs elsewhere tells the channel and gets the own rules back.
TEST_F(SeatRoutingTest, LeavingTakesTheDirectorPathAtAHostsTable) {
    rules.body.networkGame = 1;
    EXPECT_EQ(SendLeaveTable(), 0);
    EXPECT_EQ(director.calls, Strings{"left 2 0 0 0"});
    EXPECT_TRUE(channel.calls.empty());

    rules.body.networkGame = 0;
    director.calls.clear();
    EXPECT_EQ(SendLeaveTable(), kChannelAnswer);
    EXPECT_TRUE(director.calls.empty());
    EXPECT_EQ(channel.calls, Strings{"leave 2 0 0 0"});
}

TEST_F(SeatRoutingTest, RestoringBeforeAnyJoinLeavesTheRules) {
    rules.body.skatContraOn = 1;
    rules.body.tableMode = kLeagueMode;
    const SettingsBody before = rules.body;
    director.RestoreOwnRules();
    SendLeaveTable();
    EXPECT_EQ(std::memcmp(&before, &rules.body, sizeof before), 0);
}

// Lists: null unless the director runs the tables (the channel is never asked, whatever it
// would answer), then a copy of the director's; a failed copy gives null, never the
// director's own handle.
TEST_F(SeatRoutingTest, FetchesGiveTheCallerAHandleOfItsOwn) {
    const std::vector<std::function<Handle()>> fetches = {
        [] { return FetchGameSetup(); },       [] { return FetchScoreSheet(); },
        [] { return FetchResultList(); },      [] { return FetchGameDayTable(5); },
        [] { return FetchPairingTable(4); },   [] { return FetchPlayerList(); }};
    channel.answer = 0;
    for (const auto& fetch : fetches)
        EXPECT_EQ(fetch(), nullptr);
    EXPECT_TRUE(channel.calls.empty());

    // The director's participant list, copied; without memory for the copy, nothing.
    gDirectorRunsTables = 1;
    JoinByName(director, "Anna");
    Handle own = director.lists.List(kParticipantList);
    Handle players = FetchPlayerList();
    ASSERT_NE(players, nullptr);
    EXPECT_NE(players, own);
    ASSERT_EQ(GetHandleSize(players), GetHandleSize(own));
    EXPECT_EQ(std::memcmp(players, own, static_cast<std::size_t>(GetHandleSize(own))), 0);
    DisposeHandle(players);
    FailNextAllocations(1);
    EXPECT_EQ(FetchPlayerList(), nullptr);
    FailNextAllocations(0);
    EXPECT_EQ(director.lists.List(kParticipantList), own);
}

// A network channel only sends the request: the seat comes with the host's answer.
TEST_F(SeatRoutingTest, AJoinThroughTheNetworkWaitsForTheHost) {
    channel.kind = kNetworkChannelKind;
    channel.answer = 0;
    EXPECT_EQ(SendJoinRequest("Anna", "pw"), kJoinAwaitsHost);
    EXPECT_EQ(channel.calls, Strings{"join Anna pw"});
    EXPECT_EQ(director.localSeat, kLocal);
    channel.answer = -1; // not sent: nothing to wait for
    EXPECT_EQ(SendJoinRequest("Anna", "pw"), kJoinNotSent);
    channel.kind = kPlainChannelKind; // a base channel fails every request
    EXPECT_EQ(SendJoinRequest("Anna", "pw"), kJoinNotSent);
}

// A host answering at once seats the player; no game setup is fetched, so the rules stay the
// player's own, before and after the leave.
TEST_F(SeatRoutingTest, AJoinAnsweredAtOnceSeatsThePlayerWithTheOwnRules) {
    rules.body.skatContraOn = 0;
    rules.body.tableMode = kSingleTableMode;
    rules.body.gamesPerPairing = 36;
    const SettingsBody own = rules.body;
    GameSetupBlock host{};
    host.seriesMode = kLeagueMode;
    host.contraOn = 1;
    host.gamesPerPairing = 12;
    channel.block.resize(sizeof host);
    std::memcpy(channel.block.data(), &host, sizeof host);
    channel.answer = 0;
    channel.joinSeat = 1;

    EXPECT_EQ(SendJoinRequest("Anna", "pw"), kJoinSeated);
    EXPECT_EQ(channel.calls, Strings{"join Anna pw"});
    EXPECT_EQ(director.localSeat, 1);
    EXPECT_EQ(std::memcmp(&own, &rules.body, sizeof own), 0);
    EXPECT_EQ(SendLeaveTable(), 0);
    EXPECT_EQ(std::memcmp(&own, &rules.body, sizeof own), 0);

    // A negative seat marks the director started; a refused status seats nobody.
    director.series.started = 0;
    channel.joinSeat = -1;
    EXPECT_EQ(SendJoinRequest("Anna", "pw"), kJoinSeated);
    EXPECT_EQ(director.series.started, 1);
    EXPECT_EQ(director.localSeat, -1);
    channel.answer = 5;
    director.localSeat = kLocal;
    EXPECT_EQ(SendJoinRequest("Anna", "pw"), kJoinNotSent);
    EXPECT_EQ(director.localSeat, kLocal);
}
