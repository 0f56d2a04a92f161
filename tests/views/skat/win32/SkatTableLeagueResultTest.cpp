// The Skat table of the local player at a table the director runs (a league): the director
// books each game on its own controller and tells the player's table the result, which the
// table books into its own score list and shows from the director's deal. The list's line and
// the totals under it, and the result panel's figures, must be the director's booking as the
// player sees the seats.
#include <memory>

#include "games/skat/SkatChooser.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "views/win32/SkatTestTable.h"

namespace skat_table {
namespace {

constexpr int kLocal = 4; // the local player's participant number
constexpr int kTournamentWin = 50;
constexpr int kTournamentLoss = -50;
constexpr int kTournamentDefenceGain = 40;

class SkatTableLeagueResultTest : public SkatTableTest {
  public:
    void SetUp() override {
        SkatTableTest::SetUp();
        saved = gDirector;
        gDirector = &director;
        director.localSeat = kLocal;
    }
    void TearDown() override {
        director.localTable = nullptr;
        director.tables.clear();
        gDirectorRunsTables = 0;
        gDirector = saved;
        SkatTableTest::TearDown();
    }

    // The director's controller plays the plain deal out with the computer at every seat and
    // the given declarer; the table (the director's own row, where the player's table finds the
    // deal it shows) waits at its game end with every seat ready.
    void PlayAtDirector(TableRow& row, int declarer) {
        booked = std::make_unique<SkatController>();
        ASSERT_TRUE(booked->Initialize(&gSettings->body, 0));
        booked->SetSeatKinds(1, 1, 1);
        std::memcpy(booked->dealCopy, PlainDeal().deck, sizeof booked->dealCopy);
        booked->dealer = 2;
        booked->NewDeal(true);
        booked->dealer = 2;
        booked->bid = 18;
        booked->EndBidding(declarer, false);
        row.controller = booked.get();
        row.game = std::make_shared<ThreeSeatGame>(booked.get(), row);
        // As the director plays its computer seats through the table's flow: its last trick
        // books the game.
        SkatTableFlow& flow = row.game->flow;
        flow.SetComputerSeats(true, true, true);
        // The deal is set up with its declarer: no auction runs at the flow.
        flow.ResetAuction();
        SkatComputerChooser computer;
        ASSERT_EQ(flow.PlayUntil(computer), SkatPlayEnd::kGameEnd);
        ASSERT_TRUE(booked->gameDeclared);
        ASSERT_TRUE(booked->IsGameOver());
        ASSERT_TRUE(flow.IsBooked());
        row.state = kTableGameEnd;
        for (int seat = 0; seat < kViewSeats; ++seat)
            row.ready[seat] = 1;
    }

    TournamentDirector director;
    TournamentDirector* saved = nullptr;
    std::unique_ptr<SkatController> booked; // the director's controller of the table
};

struct ResultRow {
    const char* what;
    int declarer;  // the director's seat
    int localSeat; // where the local player sits at the director's table
};

TEST_F(SkatTableLeagueResultTest, ThePlayersListBooksTheDirectorsGameWithItsTotals) {
    const ResultRow rows[] = {
        {"the player declares", 1, 1},
        {"the seat after the player declares", 2, 1},
        {"the seat before the player declares", 0, 1},
        {"the player at seat 0 declares", 0, 0},
    };
    for (const ResultRow& r : rows) {
        SCOPED_TRACE(r.what);
        MakeTable();
        gDirectorRunsTables = 1;
        director.localTable = table;
        director.tables.clear();
        booked.reset();
        director.tables.resize(1);
        TableRow& row = director.tables[0];
        for (int seat = 0; seat < kViewSeats; ++seat) {
            row.players[seat] = static_cast<std::int16_t>(seat == r.localSeat ? kLocal : 10 + seat);
            row.missing[seat] = seat == r.localSeat ? 0 : 1;
        }
        PlayAtDirector(row, r.declarer);
        if (HasFatalFailure())
            return;
        const int view = (r.declarer - r.localSeat + kViewSeats) % kViewSeats;
        ASSERT_TRUE(table->ShowsDirectorsFlow()) << "the table shows the director's deal";

        director.TableStep(row);

        const SkatScoreRecord* at = LastSkatScoreRecord(booked->listHandle);
        ASSERT_NE(at, nullptr) << "the director booked the game";
        const int value = at->seatValue[r.declarer];
        ASSERT_NE(value, 0);
        const bool won = value > 0;
        ASSERT_TRUE(IsSkatScoreListSound(game->listHandle));
        const SkatScoreHeader& head = *SkatScoreHead(game->listHandle);
        ASSERT_EQ(head.count, 1) << "the player's list has the game's line";
        const SkatScoreRecord& line = *LastSkatScoreRecord(game->listHandle);
        EXPECT_EQ(line.declarer, view);
        EXPECT_EQ(line.won, won ? 1 : 0);
        for (int seat = 0; seat < kViewSeats; ++seat) {
            SCOPED_TRACE(seat);
            const bool declares = seat == view;
            EXPECT_EQ(line.seatValue[seat], declares ? value : 0);
            EXPECT_EQ(head.total[seat], declares ? value : 0);
            // Seeger-Fabian: the declarer's value with 50 for a win or -50 for a loss; a lost
            // game gives each defender 40.
            const int tournament = declares ? value + (won ? kTournamentWin : kTournamentLoss)
                                            : (won ? 0 : kTournamentDefenceGain);
            EXPECT_EQ(head.tournamentTotal[seat], tournament);
            EXPECT_EQ(head.won[seat], declares && won ? 1 : 0);
            EXPECT_EQ(head.lost[seat], declares && !won ? 1 : 0);
        }
        // No Bock round was running; the result panel's figures are the director's booking as
        // the player's seat sees it.
        const SkatResultFacts& shown = table->resultShown;
        ASSERT_TRUE(shown.dealt) << "the table shows the result";
        EXPECT_FALSE(shown.bock);
        EXPECT_EQ(table->Shown().Declarer(), view);
        ASSERT_TRUE(shown.hasLine);
        EXPECT_EQ(shown.line.declarer, view);
        EXPECT_EQ(shown.line.seatValue[view], value);
        EXPECT_EQ(shown.won, won);
        EXPECT_EQ(shown.value, value);
        EXPECT_EQ(shown.gameType, booked->dealState->gameType);
        EXPECT_EQ(shown.schneider, booked->dealState->schneiderFlag != 0);
        EXPECT_EQ(shown.schwarz, booked->dealState->schwarzFlag != 0);
        EXPECT_EQ(shown.matadorsFigure, booked->dealState->spitzenFigure);
        EXPECT_EQ(shown.withClubJack, booked->dealState->withClubJack != 0);
        director.localTable = nullptr;
        director.tables.clear();
    }
}

} // namespace
} // namespace skat_table
