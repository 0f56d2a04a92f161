// A tournament of three game days with one person, followed round by round through what the
// tournament window reads: after every change of round the window is asked to refresh and the
// pairing table holds the round now played (the open round kept ahead of a qualification round),
// the person's table until it is out, then the message that it has no pairing, the final and
// the cup. At tables of three (Skat, twelve players) and of four (Schafkopf, sixteen players).
// The results are scripted: the person wins its first pairing and comes last in its second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "games/fourseat/GameList.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Alerts.h"
#include "tournament/AutoPlay.h"
#include "tournament/DisplayBlocks.h"
#include "tournament/GameDays.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/Tables.h"

namespace {

constexpr int kPerson = 0;
constexpr const char* kNoPairingChangeDay =
    "Sorry, I don't have a new pairing for you. Please change the Game Day in the Game menu!";

class CupWindowDirector : public FourPlayerDirector {
  public:
    std::vector<std::int32_t> notes;
    bool personWins = true;

    int TellInfo(int, int type, const void* data) override {
        if (type == kInfoNote) {
            std::int32_t code = 0;
            std::memcpy(&code, data, sizeof code);
            notes.push_back(code);
        }
        return 0;
    }

    void TallyMissingGames(int, int, bool) override {
        Handle pairings = lists.List(kPairingList);
        for (int i = 0; i < ListCount(pairings); ++i)
            if (!(GetPairing(pairings, i).flags & kPairingDone))
                Book(i);
    }

    // Distinct totals by pairing and seat; the person far ahead or far behind.
    std::int32_t TotalOf(const PairingRow& row, int index, int seat) const {
        std::int32_t total = 100 * index + 10 * seat + series.currentGameDay;
        if (row.players[seat] == kPerson)
            total += personWins ? 1000 : -1000;
        return total;
    }

    // Books the pairing as its games would: the totals, each seat's place (the number of seats
    // below it), done; a table playing it is closed.
    void Book(int index) {
        for (int t = static_cast<int>(tables.size()) - 1; t >= 0; --t)
            if (tables[t].pairing == index)
                RemoveTable(*this, t);
        Handle pairings = lists.List(kPairingList);
        PairingRow row = GetPairing(pairings, index);
        std::int32_t totals[4] = {};
        for (int seat = 0; seat < seatsPerTable; ++seat)
            totals[seat] = TotalOf(row, index, seat);
        Handle result = nullptr;
        if (seatsPerTable == kFourSeats) {
            result = NewHandle(kGameListHeaderSize);
            std::memcpy(static_cast<GameListHeader*>(result)->totals, totals, sizeof totals);
        } else {
            result = NewHandle(kSkatScoreHeaderSize);
            auto* head = static_cast<SkatScoreHeader*>(result);
            for (int seat = 0; seat < kThreeSeats; ++seat)
                head->total[seat] = head->tournamentTotal[seat] = totals[seat];
        }
        std::vector<Handle>& results = lists.Results(kPairingList);
        results.resize(static_cast<std::size_t>(ListCount(pairings)), nullptr);
        DisposeHandle(results[index]);
        results[index] = result;
        for (int seat = 0; seat < seatsPerTable; ++seat) {
            int place = 0;
            for (int other = 0; other < seatsPerTable; ++other)
                place += totals[seat] > totals[other];
            row.plainPlaces[seat] = row.tournamentPlaces[seat] = static_cast<std::uint8_t>(place);
        }
        row.flags |= kPairingDone;
        PutPairing(pairings, index, row);
    }
};

struct ShownRow {
    std::vector<std::string> names;
    int status;
    bool appended;
};

struct ShownTable {
    int rows = 0, firstRows = 0, day = 0, pairings = 0, players = 0, finalRounds = 0;
    std::vector<ShownRow> list;
};

// The pairing table as the window fetches it.
ShownTable FetchShown(CupWindowDirector& director) {
    Handle block = nullptr;
    director.FetchPairingDisplay(kPerson, director.series.playerCount, &block);
    ShownTable d;
    if (!block)
        return d;
    PairingDisplayHeader head;
    std::memcpy(&head, block, sizeof head);
    d = {head.rows, head.firstListRows, head.gameDay, head.pairingCount, head.playerCount,
         head.finalRounds, {}};
    for (int i = 0; i < head.rows; ++i) {
        PairingDisplayRow row;
        std::memcpy(&row, static_cast<const std::uint8_t*>(block) + kPairingDisplayHeaderSize +
                              i * kPairingDisplayRowSize,
                    sizeof row);
        ShownRow shown{{}, row.status, row.appended != 0};
        for (int seat = 0; seat < director.seatsPerTable; ++seat)
            shown.names.push_back(row.names[seat]);
        EXPECT_EQ(row.names[3][0] == '\0', director.seatsPerTable == kThreeSeats)
            << "a fourth name only at tables of four";
        d.list.push_back(shown);
    }
    return d;
}

// The names of a list's pairings, by the participant list.
std::vector<std::vector<std::string>> RoundNames(const CupWindowDirector& director, int list) {
    std::vector<std::vector<std::string>> rows;
    Handle pairings = director.lists.List(list);
    for (int i = 0; i < ListCount(pairings); ++i) {
        std::vector<std::string> names;
        for (int seat = 0; seat < director.seatsPerTable; ++seat) {
            const int player = GetPairing(pairings, i).players[seat];
            names.push_back(GetParticipant(director.lists.List(kParticipantList), player).name);
        }
        rows.push_back(names);
    }
    return rows;
}

int PairingOfPerson(const CupWindowDirector& director) {
    Handle pairings = director.lists.List(kPairingList);
    for (int i = 0; i < ListCount(pairings); ++i)
        for (int seat = 0; seat < director.seatsPerTable; ++seat)
            if (GetPairing(pairings, i).players[seat] == kPerson)
                return i;
    return -1;
}

int NoPairingBoxes() {
    return static_cast<int>(std::count_if(RecordedAlerts().begin(), RecordedAlerts().end(),
                                          [](const AlertBox& box) {
                                              return box.text == kNoPairingChangeDay;
                                          }));
}

struct CupStep {
    int tables;   // of the round drawn by the change
    int players;  // its field
    bool person;  // the person plays in it
    std::vector<std::int32_t> notes; // what the change told
};

struct CupCase {
    const char* name;
    std::int8_t kind;
    int players;
    std::vector<CupStep> rounds; // the rounds after each change
};

class TournamentWindowRounds : public ::testing::TestWithParam<CupCase> {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        ResetAlertRecorder();
        ForgetAutoPlayController();
    }
    void TearDown() override { ForgetAutoPlayController(); }

    Settings rules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
};

TEST_P(TournamentWindowRounds, EveryRoundIsShownToTheFinalAndThePersonIsToldWhenOut) {
    const CupCase& c = GetParam();
    CupWindowDirector director;
    rules.body.tableMode = kTournamentMode;
    rules.body.seriesPlayers = static_cast<std::int16_t>(c.players);
    rules.body.gamesPerPairing = 4;
    rules.body.tournamentDays = 3;
    director.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
    int refreshes = 0;
    std::size_t notesAtRefresh = 0; // what the change had told when the window was refreshed
    ShownTable shownAtRefresh;
    director.services.updateScoreWindows = [&](bool withSeries) {
        refreshes += withSeries;
        notesAtRefresh = director.notes.size();
        shownAtRefresh = FetchShown(director);
    };
    director.SetGameKind(c.kind);
    director.StartSeries();
    JoinByName(director, "Anna");
    director.localSeat = kPerson;
    director.BeginPlay(1);

    // The open round: every pairing, the person's at its table first.
    ShownTable shown = FetchShown(director);
    const int firstTables = c.players / director.seatsPerTable;
    EXPECT_EQ(shown.rows, firstTables);
    EXPECT_EQ(shown.firstRows, firstTables);
    EXPECT_EQ(shown.day, 1);
    EXPECT_EQ(shown.pairings, firstTables);
    EXPECT_EQ(shown.players, c.players);
    ASSERT_FALSE(shown.list.empty());
    const std::vector<std::string>& first = shown.list[0].names;
    EXPECT_NE(std::find(first.begin(), first.end(), "Anna"), first.end());
    EXPECT_EQ(shown.list[0].status, kDisplayAtTable);
    EXPECT_EQ(NoPairingBoxes(), 0);

    bool personIn = true;
    for (std::size_t change = 0; change < c.rounds.size(); ++change) {
        const CupStep& next = c.rounds[change];
        SCOPED_TRACE(::testing::Message() << c.name << ", change " << change + 1);
        // The person plays its pairing: a win first, then last place.
        if (personIn) {
            director.personWins = change == 0;
            const int mine = PairingOfPerson(director);
            ASSERT_GE(mine, 0);
            director.Book(mine);
            shown = FetchShown(director);
            EXPECT_EQ(shown.list[0].status, kDisplayDone) << "the person's pairing played";
        }
        const auto before = RoundNames(director, kPairingList);
        director.notes.clear();
        refreshes = 0;
        director.SeatCommand(kPerson, kCommandChangeGameDay, nullptr, 0);
        EXPECT_EQ(director.notes, next.notes);
        EXPECT_EQ(refreshes, 1) << "the tournament window refreshed at the change";
        shown = FetchShown(director);
        if (next.tables == 0) { // the cup: the final played, shown as played
            ASSERT_EQ(shown.rows, 1);
            EXPECT_EQ(shown.list[0].names, before[0]);
            EXPECT_EQ(shown.list[0].status, kDisplayDone);
            // The window behind "The End" was drawn afresh before the box: the final played.
            EXPECT_EQ(notesAtRefresh, 0u) << "refreshed before the cup was told";
            ASSERT_EQ(shownAtRefresh.rows, 1);
            EXPECT_EQ(shownAtRefresh.list[0].status, kDisplayDone);
            EXPECT_TRUE(IsDirectedSeriesDecided(&director));
            continue;
        }
        // The round now played, after the qualification round it went through.
        EXPECT_EQ(director.series.finalRounds, 0);
        EXPECT_EQ(shown.day, static_cast<int>(change) + 2);
        EXPECT_EQ(shown.pairings, next.tables);
        EXPECT_EQ(shown.players, next.players);
        ASSERT_EQ(shown.rows, next.tables);
        EXPECT_EQ(shown.firstRows, next.tables);
        auto names = RoundNames(director, kPairingList);
        std::vector<std::vector<std::string>> drawn;
        for (const ShownRow& row : shown.list)
            drawn.push_back(row.names);
        std::sort(names.begin(), names.end());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, names);
        EXPECT_EQ(PairingOfPerson(director) >= 0, next.person);
        const bool wasIn = personIn;
        personIn = next.person;
        if (personIn) {
            EXPECT_EQ(shown.list[0].status, kDisplayAtTable) << "the person seated at once";
            EXPECT_EQ(NoPairingBoxes(), 0);
        } else {
            for (const ShownRow& row : shown.list)
                EXPECT_EQ(row.status, kDisplayOpen) << "a round of computers, played at the change";
            // Told once, at the change that leaves it out.
            EXPECT_EQ(NoPairingBoxes(), wasIn ? 1 : 0);
            ResetAlertRecorder();
        }
    }
    EXPECT_EQ(NoPairingBoxes(), 0) << "the final's change told the cup, not a missing pairing";
}

// Skat: twelve players at four tables; the person wins and waits out the qualification round,
// which has nobody (note 154): six players at two tables; last there, the person misses the
// qualification round (154 again) and the final of three; the final's change tells the cup.
// Schafkopf: sixteen players at four tables, eight at two, the final of four; no
// qualification round.
INSTANTIATE_TEST_SUITE_P(
    ThreeGameDays, TournamentWindowRounds,
    ::testing::Values(CupCase{"Skat",
                              0,
                              12,
                              {CupStep{2, 6, true, {kNoteNobodyQualifying}},
                               CupStep{1, 3, false, {kNoteNobodyQualifying}},
                               CupStep{0, 0, false, {kNoteCupWinner}}}},
                      CupCase{"Schafkopf",
                              2,
                              16,
                              {CupStep{2, 8, true, {}}, CupStep{1, 4, false, {}},
                               CupStep{0, 0, false, {kNoteCupWinner}}}}),
    [](const ::testing::TestParamInfo<CupCase>& info) { return std::string(info.param.name); });

} // namespace
