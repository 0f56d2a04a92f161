#include <windows.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "games/fourseat/GameList.h"
#include "media/win32/SoundManager.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "support/AlertRecorder.h"
#include "tournament/FourPlayerDirector.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/win32/FourTableFixture.h"

namespace {

POINT Centre(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool AlertSays(const std::string& text) {
    for (const AlertBox& box : RecordedAlerts())
        if (box.text.find(text) != std::string::npos)
            return true;
    return false;
}

// ---- The game count of the status bar -----------------------------------------------------

// At a league's or a tournament's table the count goes to the games of a pairing, whatever end
// rule the four-seat options hold; a single table counts to its options' number of games only
// when its series ends after a number of games.
TEST(FourSeatGameCount, ASeriesOfTheDirectorCountsToTheGamesOfAPairing) {
    FourPlayerDirector director;
    director.seriesValue = 0;
    const struct {
        std::int16_t mode;
        int endRule, total;
        const char* text;
    } cases[] = {
        {kLeagueMode, 1, 0, "3. Games of 12"},
        {kLeagueMode, 8, 20, "3. Games of 12"},
        {kTournamentMode, 4, 300, "3. Games of 12"},
        {kSingleTableMode, 8, 20, "3. Games of 20"},
        {kSingleTableMode, 1, 20, "3. Games"},
    };
    for (const auto& c : cases) {
        director.series.seriesMode = c.mode;
        director.series.gamesPerPairing = 12;
        EXPECT_EQ(FourSeatGameCountText(3, c.endRule, c.total, &director), c.text) << c.mode;
    }
    EXPECT_EQ(FourSeatGameCountText(3, 8, 20, nullptr), "3. Games of 20");
}

// ---- Seat-role badge -------------------------------------------------------------------

TEST(SeatRoleBadge, SettersFollowTheirEdgeCases) {
    SeatRoleBadge badge;
    badge.Init();
    EXPECT_STREQ(badge.letters[0], "F");
    EXPECT_STREQ(badge.letters[1], "M");
    EXPECT_STREQ(badge.letters[2], "R");
    ASSERT_NE(badge.pictures[0], nullptr);
    EXPECT_EQ(badge.pictureRects[0].right, 90);
    EXPECT_EQ(badge.pictureRects[0].bottom, 17);
    EXPECT_EQ(badge.pictureRects[1].right, 5);
    EXPECT_EQ(badge.pictureRects[2].bottom, 5);

    // Before any rotation nothing is drawn and no position remembered.
    badge.Draw(40, 50);
    EXPECT_EQ(badge.lastH, -1);
    EXPECT_EQ(badge.lastV, -1);

    badge.SetRotation(2, 0);
    EXPECT_EQ(badge.rotation, 2);
    EXPECT_EQ(badge.marker, 2);
    EXPECT_EQ(badge.markerShown, 1);
    badge.Draw(40, 50);
    EXPECT_EQ(badge.lastH, 40);
    EXPECT_EQ(badge.lastV, 50);

    // The same rotation again still moves the marker to it.
    badge.SetMarker(0, 0);
    badge.SetRotation(2, 0);
    EXPECT_EQ(badge.marker, 2);

    // With the marker hidden a redraw request only stores the marker.
    badge.ShowMarker(0, 0);
    badge.lastH = badge.lastV = -1;
    badge.SetMarker(1, 1);
    EXPECT_EQ(badge.marker, 1);
    EXPECT_EQ(badge.lastH, -1) << "nothing drawn while the marker is hidden";
    badge.ShowMarker(1, 0);
    badge.SetMarker(0, 1);
    EXPECT_EQ(badge.lastH, -1) << "no earlier drawing: nowhere to draw again";
}

TEST_F(FourTableTest, BadgeTakesTheLeaderWhenPlayBegins) {
    ASSERT_NE(table_->roleBadge, nullptr);
    EXPECT_EQ(table_->roleBadge->rotation, -1);
    controller_.leader = 2;
    table_->SetPhase(TablePhase::kPlay, 0);
    EXPECT_EQ(table_->roleBadge->rotation, 2);
    EXPECT_EQ(table_->roleBadge->marker, 0);
    EXPECT_EQ(table_->roleBadge->lastH, -1) << "the four-player table never draws its badge";
}

// ---- Phases and buttons ---------------------------------------------------------------

TEST_F(FourTableTest, ButtonsStartHiddenAndPhasesShowTheirs) {
    for (int item : {kBeginButton, kPutAwayButton, kNewDealButton})
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(window_, item))) << item;
    EXPECT_EQ(table_->phase, TablePhase::kNoGame);
    table_->SetPhase(TablePhase::kPlay, 1);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_, kPutAwayButton)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window_, kPutAwayButton))) << "no trick waits";
    table_->SetPhase(TablePhase::kGameOver, 0);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window_, kPutAwayButton)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_, kNewDealButton)));
}

TEST_F(FourTableTest, StoryTableStartsInTheRoomScene) {
    delete table_;
    gStoryMode = 1;
    table_ = new FourTableDouble;
    table_->InitGame(&controller_, gSettings, window_, nullptr, 8, 0, &panel_, 1);
    gStoryMode = 0;
    EXPECT_EQ(table_->phase, TablePhase::kRoom);
}

// A change of the view's settings at a table of the pub story keeps the room the player
// entered, and with it the room's stakes, whatever the pictures' motive.
TEST_F(FourTableTest, TheViewsPicturesNeverMoveAStoryTableToAnotherRoom) {
    const std::int16_t motive = gSettings->body.motive;
    gStoryMode = 1;
    for (const int room : {2, 3, 5, 7, 8}) {
        gSettings->body.motive = 1;
        table_->SetRoom(room);
        table_->SelectRoomBackdrop();
        EXPECT_EQ(table_->GetRoom(), room);
    }
    gStoryMode = 0;
    gSettings->body.motive = motive;
}

// A click on the table without a game deals; with a remote table the pairing alert instead.
TEST_F(FourTableTest, ClickInPhaseZeroDeals) {
    gSettings->body.soundOn = 0;
    gSettings->body.animationOn = 1; // no "I deal!" pause
    table_->HandleClick(3, 3, 0);
    EXPECT_EQ(table_->phase, TablePhase::kDeal);
    table_->SetPhase(TablePhase::kNoGame, 1);
    gDirectorRunsTables = 1;
    ResetAlertRecorder();
    table_->HandleClick(3, 3, 0);
    gDirectorRunsTables = 0;
    EXPECT_EQ(table_->phase, TablePhase::kNoGame);
    EXPECT_TRUE(AlertSays("Before you can play, you must first call up a new pairing"));
}

// While the director runs the tables, New Deal (its button or Return) deals only a
// pairing's game: a table without a pairing (its pairing booked, a new game day begun) deals
// nothing of its own, which would play apart from the director and wait for it for ever.
TEST_F(FourTableTest, NewDealWithoutAPairingOfTheDirectorDealsNothing) {
    gSettings->body.soundOn = 0;
    for (const int key : {0, 13}) {
        SCOPED_TRACE(key);
        table_->SetPhase(TablePhase::kNoGame, 1);
        gDirectorRunsTables = 1;
        ResetAlertRecorder();
        if (key)
            table_->HandleKey(static_cast<std::int8_t>(key));
        else
            table_->HandleCommand(kNewDealButton);
        gDirectorRunsTables = 0;
        EXPECT_EQ(table_->phase, TablePhase::kNoGame);
        EXPECT_TRUE(AlertSays("Before you can play, you must first call up a new pairing"));
    }
}

// The point target ends the series with its note instead of a deal.
TEST_F(FourTableTest, NewDealAtThePointTargetFinishesTheListAndDealsNothing) {
    controller_.pointTarget = true;
    table_->SetPhase(TablePhase::kGameOver, 0);
    ResetAlertRecorder();
    table_->HandleCommand(kNewDealButton);
    EXPECT_TRUE(AlertSays("The point target has been reached and the game is over."));
    EXPECT_EQ(table_->scoreListsFinished, 1);
    EXPECT_EQ(table_->phase, TablePhase::kGameOver) << "no deal";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window_, kNewDealButton)));

    controller_.pointTarget = false;
    EnableWindow(GetDlgItem(window_, kNewDealButton), TRUE);
    gSettings->body.soundOn = 0;
    gSettings->body.animationOn = 1;
    table_->HandleKey('n');
    EXPECT_EQ(table_->phase, TablePhase::kDeal) << "the key n presses the shown New Deal";
}

// A series set to end after two games ends at the New Deal after the second game, by the end
// rule of the Schafkopf record (the Doppelkopf record's rule does not count at this table).
TEST_F(FourTableTest, NewDealAfterTheSeriesGamesFinishesTheList) {
    SchafkopfOptions schafkopf = {};
    DoppelkopfOptions doppelkopf = {};
    schafkopf.seriesEnd = 8;
    schafkopf.seriesGameCount = 2;
    doppelkopf.seriesEnd = 8;
    doppelkopf.seriesGameCount = 1;
    DoppelkopfOptions* keptA =
        AsFourPlayerDirector(gDirector) ? AsFourPlayerDirector(gDirector)->optionsA : nullptr;
    SchafkopfOptions* keptB =
        AsFourPlayerDirector(gDirector) ? AsFourPlayerDirector(gDirector)->optionsB : nullptr;
    ASSERT_NE(CreateDirector(nullptr, nullptr, &doppelkopf, &schafkopf), nullptr);
    gSettings->body.soundOn = 0;
    gSettings->body.animationOn = 1;
    GameRecord record = {};
    controller_.gameListHandle = ResetGameList(controller_.gameListHandle);
    for (int games = 1; games <= 2; ++games) {
        ASSERT_TRUE(AppendGameRecord(&controller_.gameListHandle, record));
        table_->SetPhase(TablePhase::kGameOver, 0);
        EnableWindow(GetDlgItem(window_, kNewDealButton), TRUE);
        table_->HandleCommand(kNewDealButton);
        if (games == 1)
            EXPECT_EQ(table_->phase, TablePhase::kDeal) << "one game of two: the next deal";
        else
            EXPECT_EQ(table_->scoreListsFinished, 1) << "two games of two: the series ends";
    }
    schafkopf.seriesEnd = 1;
    EXPECT_FALSE(IsSeriesOverByOptions(gDirector, controller_.gameListHandle, GameKind::kSchafkopf))
        << "never";
    EXPECT_TRUE(IsSeriesOverByOptions(gDirector, controller_.gameListHandle, GameKind::kDoppelkopf))
        << "Doppelkopf";
    EXPECT_FALSE(IsSeriesOverByOptions(gDirector, controller_.gameListHandle, GameKind::kSkat))
        << "Skat";
    gDirector->series.seriesMode = 2;
    EXPECT_FALSE(
        IsSeriesOverByOptions(gDirector, controller_.gameListHandle, GameKind::kDoppelkopf))
        << "a league";
    gDirector->series.seriesMode = 1;
    CreateDirector(nullptr, nullptr, keptA, keptB);
}

// In the pub story leaving room 7 during an open series opens the cemetery (kind 4).
TEST_F(FourTableTest, LeavingRoomSevenDuringAnOpenSeriesEndsAtTheCemetery) {
    gStoryMode = 1;
    controller_.SetRoom(7);
    controller_.openSeries = true;
    table_->SetPhaseValue(TablePhase::kPlay);
    table_->LeaveTable();
    gStoryMode = 0;
    ASSERT_EQ(panel_.cemeteries.size(), 1u);
    EXPECT_EQ(panel_.cemeteries[0], 4);
    EXPECT_EQ(table_->phase, TablePhase::kLeaving);
}

// The director shows the player out of a league once its last game day is tallied: in rooms 7
// and 8 that is no leaving of a running game, so no question and no cemetery; a league with a
// game day still to come does cost the cemetery (after the question, answered OK).
TEST_F(FourTableTest, LeavingADecidedLeagueInRoomSevenOrEightGoesBackToTheRoom) {
    DoppelkopfOptions* keptA =
        AsFourPlayerDirector(gDirector) ? AsFourPlayerDirector(gDirector)->optionsA : nullptr;
    SchafkopfOptions* keptB =
        AsFourPlayerDirector(gDirector) ? AsFourPlayerDirector(gDirector)->optionsB : nullptr;
    ASSERT_NE(CreateDirector(nullptr, nullptr, keptA, keptB), nullptr);
    SeriesBlock& series = gDirector->series;
    const SeriesBlock kept = series;
    gStoryMode = 1;
    controller_.openSeries = false;
    series.seriesMode = kLeagueMode;
    series.gameDays = 3;
    for (int room : {7, 8}) {
        for (TablePhase left : {TablePhase::kGameOver, TablePhase::kNoGame, TablePhase::kPlay}) {
            panel_.cemeteries.clear();
            ResetAlertRecorder();
            ScriptAlertAnswers({kAnswerCancel});
            controller_.SetRoom(room);
            series.currentGameDay = 4;
            table_->SetPhaseValue(left);
            table_->LeaveTable();
            EXPECT_TRUE(RecordedAlerts().empty()) << "room " << room << ", phase " << int(left);
            EXPECT_TRUE(panel_.cemeteries.empty()) << "room " << room << ", phase " << int(left);
            EXPECT_EQ(table_->phase, TablePhase::kRoom) << "room " << room << ", phase " << int(left);
        }
    }
    panel_.cemeteries.clear();
    series.currentGameDay = 3;
    table_->SetPhaseValue(TablePhase::kGameOver);
    ResetAlertRecorder();
    ScriptAlertAnswers({kAnswerOk});
    table_->LeaveTable();
    gStoryMode = 0;
    series = kept;
    EXPECT_EQ(RecordedAlerts().size(), 1u) << "the question before a running league is left";
    ASSERT_EQ(panel_.cemeteries.size(), 1u) << "the last game day still to play";
    EXPECT_EQ(panel_.cemeteries[0], 4);
}

// "The End" of a league shows the player out: the series is over for the director and the
// table alike. The window's title no longer names the league, the director runs no tables and
// plays a single table, and the next table counts its games by its own rule, not to the
// league's games a pairing.
TEST_F(FourTableTest, LeavingADecidedLeagueEndsTheSeriesForTheDirectorAndTheTable) {
    DoppelkopfOptions* keptA =
        AsFourPlayerDirector(gDirector) ? AsFourPlayerDirector(gDirector)->optionsA : nullptr;
    SchafkopfOptions* keptB =
        AsFourPlayerDirector(gDirector) ? AsFourPlayerDirector(gDirector)->optionsB : nullptr;
    ASSERT_NE(CreateDirector(nullptr, nullptr, keptA, keptB), nullptr);
    SeriesBlock& series = gDirector->series;
    const SeriesBlock kept = series;
    const SettingsBody saved = gSettings->body;
    gStoryMode = 1;
    controller_.openSeries = false;
    controller_.SetRoom(3);
    gSettings->body.tableMode = kTableModeLeague;
    gDirectorRunsTables = 1;
    series.seriesMode = kLeagueMode;
    series.gameDays = 3;
    series.currentGameDay = 4;
    series.gamesPerPairing = 4;
    table_->UpdateTitle();
    HWND titled = gMainWindow ? gMainWindow : table_->window;
    char title[512] = {};
    GetWindowTextA(titled, title, sizeof title);
    EXPECT_NE(std::string(title).find("(League)"), std::string::npos) << title;
    EXPECT_EQ(FourSeatGameCountText(7, 1, 0, gDirector), "7. Games of 4");
    table_->SetPhaseValue(TablePhase::kGameOver);
    ResetAlertRecorder();
    table_->LeaveTable();
    const int mode = series.seriesMode;
    const int tableMode = gSettings->body.tableMode;
    const int runs = gDirectorRunsTables;
    GetWindowTextA(titled, title, sizeof title);
    const std::string count = FourSeatGameCountText(7, 1, 0, gDirector);
    gStoryMode = 0;
    gDirectorRunsTables = 0;
    gSettings->body = saved;
    series = kept;
    EXPECT_EQ(table_->phase, TablePhase::kRoom);
    EXPECT_EQ(mode, kSingleTableMode);
    EXPECT_EQ(tableMode, kSingleTableMode);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(std::string(title).find("(League)"), std::string::npos) << title;
    EXPECT_EQ(count, "7. Games");
}

// Leaving room 2 at the deal, with the foyer's note of an earlier game up (its game's line
// goes). In an open series
// it costs the Doppelkopf table's penalty of 13 points at 0.10 a point: the 1.30 taken is what
// the note then shows, in the result line and beside the room's name. A series played for a
// pot loses its ante of 30.00, paid at the door: nothing more is taken, and the note says the
// ante went in place of the series before it that won 90.00.
TEST_F(FourTableTest, TheFoyersNoteShowsWhatLeavingAtTheDealCost) {
    const struct {
        bool openSeries;
        std::int32_t stake; // hundredths: a point's, or the ante
        std::int64_t cash;  // 50.00 after the leaving
        const char* line2;
        const char* booked;
    } cases[] = {
        {true, 10, 4870, "lost, 0 points, your amount -1.30", "-1.30"},
        {false, 3000, 5000, "ante forfeited, your amount -30.00", "-30.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openSeries);
        const SettingsBody saved = gSettings->body;
        gStoryMode = 1;
        controller_.settings = &gSettings->body;
        controller_.SetRoom(2);
        controller_.openSeries = c.openSeries;
        controller_.NewGameList();
        gSettings->body.roomStake = c.stake;
        gSettings->body.cashDimes = 500;
        gSettings->body.cashCents = 0;
        std::snprintf(table_->statusTexts[1], kStatusTextSize, "Game of Schmidt");
        std::snprintf(table_->statusTexts[2], kStatusTextSize, "won, 12 points, your amount 90.00");
        std::snprintf(table_->statusTexts[4], kStatusTextSize, "+90.00");
        table_->SetPhaseValue(TablePhase::kDeal);
        ResetAlertRecorder();
        ScriptAlertAnswers({kAnswerOk});
        table_->LeaveTable();
        const std::int64_t cash = gSettings->body.cashDimes * 10LL + gSettings->body.cashCents;
        gStoryMode = 0;
        gSettings->body = saved;
        EXPECT_TRUE(AlertSays(c.openSeries ? "penalty points" : "you forfeit your ante"));
        EXPECT_EQ(cash, c.cash);
        EXPECT_EQ(table_->phase, TablePhase::kRoom);
        EXPECT_STREQ(table_->statusTexts[1], "") << "no game's line over the leaving's";
        EXPECT_STREQ(table_->statusTexts[2], c.line2);
        EXPECT_STREQ(table_->statusTexts[4], c.booked);
    }
}

// The gauges stand in the client area's bottom-right corner, where the bill of a game's end
// reaches at the small table: there they are not drawn over the bill, whatever repaints the
// table (a box closed over it); at the other sizes, and in play, they are.
class CountingGauges : public TableGauges {
  public:
    void UpdateNourishment(std::uint32_t, bool* changed, int) override { *changed = false; }
    void DrawGauges(const RECT*) override { ++draws; }
    bool IsCemeteryShown() const override { return false; }
    int draws = 0;
};

TEST_F(FourTableTest, TheGaugesLeaveTheBillAloneAtTheSmallTable) {
    const struct {
        int size;
        TablePhase phase;
        bool drawn;
    } cases[] = {
        {kCardSizeSmall, TablePhase::kGameOver, false}, {kCardSizeSmall, TablePhase::kListOver, false},
        {kCardSizeSmall, TablePhase::kPlay, true},      {0, TablePhase::kGameOver, true},
        {2, TablePhase::kGameOver, true},
    };
    const int size = gSettings->body.cardSize;
    CountingGauges gauges;
    SetGaugePane(table_, &gauges);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        UseTableSize(c.size, false, false);
        table_->SetPhaseValue(c.phase);
        gauges.draws = 0;
        table_->DrawGauges();
        EXPECT_EQ(gauges.draws, c.drawn ? 1 : 0) << static_cast<int>(c.phase);
    }
    SetGaugePane(table_, nullptr);
    UseTableSize(size, false, false);
}

// After a series the table shows how to deal; leaving for the foyer, the foyer's lines are the
// last game's again.
TEST_F(FourTableTest, TheFoyerShowsTheLastGameNotHowToDeal) {
    std::snprintf(table_->statusTexts[1], kStatusTextSize, "Game of Schmidt");
    std::snprintf(table_->statusTexts[2], kStatusTextSize, "won, 61 points, your amount 1.20");
    table_->SetPhase(TablePhase::kNoGame, 0);
    EXPECT_STREQ(table_->statusTexts[1], "Click on the table or press Return to deal.");
    table_->SetPhase(TablePhase::kNoGame, 0); // shown twice, the last game is kept
    table_->SetPhase(TablePhase::kRoom, 0);
    EXPECT_STREQ(table_->statusTexts[1], "Game of Schmidt");
    EXPECT_STREQ(table_->statusTexts[2], "won, 61 points, your amount 1.20");
}

TEST_F(FourTableTest, LeavingWithoutTheStoryDoesNothing) {
    controller_.SetRoom(7);
    controller_.openSeries = true;
    table_->SetPhaseValue(TablePhase::kPlay);
    table_->LeaveTable();
    EXPECT_TRUE(panel_.cemeteries.empty());
    EXPECT_EQ(table_->phase, TablePhase::kPlay);
}

// ---- Card entry ---------------------------------------------------------------------------

TEST_F(FourTableTest, ClicksOnCardsPlayOrSelectByTheSettings) {
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    gSettings->body.singleClickPlay = 0;
    POINT p = Centre(table_->ownCardRects[2]);
    table_->HandleClick(p.x, p.y, 0);
    EXPECT_TRUE(table_->played.empty()) << "a single click only selects";
    EXPECT_EQ(table_->selection, 3);
    EXPECT_TRUE(EqualRect(&table_->selectionRect, &table_->ownCardRects[2]));
    table_->HandleClick(p.x, p.y, 1);
    ASSERT_EQ(table_->played.size(), 1u) << "a double click plays";
    EXPECT_EQ(table_->played[0], 3);
    EXPECT_TRUE(EqualRect(&table_->selectionRect, &table_->trickPlaces[2])) << "seat 0's place";

    gSettings->body.singleClickPlay = 1;
    p = Centre(table_->ownCardRects[5]);
    table_->HandleClick(p.x, p.y, 0);
    ASSERT_EQ(table_->played.size(), 2u);
    EXPECT_EQ(table_->played[1], 6);

    // An empty place, and any place outside play (kPlay), play nothing.
    controller_.hands[4] = 0;
    p = Centre(table_->ownCardRects[4]);
    table_->HandleClick(p.x, p.y, 1);
    table_->SetPhaseValue(TablePhase::kBidding);
    p = Centre(table_->ownCardRects[0]);
    table_->HandleClick(p.x, p.y, 1);
    EXPECT_EQ(table_->played.size(), 2u);
}

// The turn mark follows the trick as the table's flow reads it off the controller: the first
// empty place from the leader on; nobody with the trick full, the game decided or outside play.
TEST_F(FourTableTest, TheTurnMarkGoesToTheSeatTheTrickWaitsFor) {
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    controller_.leader = 2;
    EXPECT_EQ(table_->SeatToMove(), 2);
    controller_.trick[2] = 9;
    EXPECT_EQ(table_->SeatToMove(), 3);
    controller_.trick[3] = 10;
    table_->DrawTrickCards();
    EXPECT_EQ(table_->turnMarkSeat, 0) << "drawing the trick moves the mark";
    controller_.trick[0] = 11;
    controller_.trick[1] = 12;
    EXPECT_EQ(table_->SeatToMove(), -1) << "a full trick waits to be put away";
    controller_.trick[1] = 0;
    controller_.decided = true;
    EXPECT_EQ(table_->SeatToMove(), -1) << "a decided game";
    controller_.decided = false;
    table_->SetPhaseValue(TablePhase::kBidding);
    EXPECT_EQ(table_->SeatToMove(), -1) << "outside play";
}

TEST_F(FourTableTest, CardsOutOfTurnOrDuringAWaitStay) {
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    controller_.leader = 2;
    controller_.trick[2] = 9;
    ResetAlertRecorder();
    table_->PlayCardAt(0, 0, 1, 1);
    EXPECT_TRUE(table_->played.empty());
    EXPECT_TRUE(AlertSays("It's not yet your turn to play a card!"));
    controller_.trick[3] = 10; // seats 2 and 3 have played: the human's turn
    gWaitDepth = 1;
    table_->PlayCardAt(0, 0, 1, 1);
    EXPECT_TRUE(table_->played.empty()) << "nothing during a nested wait";
    gWaitDepth = 0;
    table_->PlayCardAt(0, 0, 1, 1);
    EXPECT_EQ(table_->played.size(), 1u);

    // Whose card is due is the flow's answer, not a guess from the last place: seat 3 led
    // and the person has played, so seats 1 and 2 are due; and a decided game waits for
    // nobody's card.
    struct Case {
        const char* what;
        int leader;
        std::uint8_t trick[4];
        bool decided;
    };
    const Case cases[] = {
        {"seat 1 after the person's card", 3, {11, 0, 0, 10}, false},
        {"seat 2 after seat 1's", 3, {11, 12, 0, 10}, false},
        {"the person to lead a decided game", 0, {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        controller_.leader = c.leader;
        std::memcpy(controller_.trick, c.trick, sizeof c.trick);
        controller_.decided = c.decided;
        ResetAlertRecorder();
        table_->PlayCardAt(0, 0, 2, 1);
        EXPECT_EQ(table_->played.size(), 1u) << c.what;
        EXPECT_TRUE(AlertSays("It's not yet your turn to play a card!")) << c.what;
    }
    controller_.decided = false;
    // A full trick waiting for Put Away that another seat took: no card, no note.
    controller_.leader = 1;
    const std::uint8_t full[4] = {11, 12, 13, 14};
    std::memcpy(controller_.trick, full, sizeof full);
    table_->trickWaiting = 1;
    ResetAlertRecorder();
    table_->PlayCardAt(0, 0, 2, 1);
    EXPECT_EQ(table_->played.size(), 1u);
    EXPECT_FALSE(AlertSays("It's not yet your turn to play a card!"));
    table_->trickWaiting = 0;
    std::memset(controller_.trick, 0, sizeof controller_.trick);
    controller_.leader = 0;

    // A refused card is drawn again in its place, no longer chosen.
    table_->accept = false;
    ValidateRect(window_, nullptr);
    table_->PlayCardAt(0, 0, 4, 1);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window_, &update, FALSE));
    EXPECT_TRUE(EqualRect(&update, &table_->ownCardRects[3]));
    EXPECT_LE(table_->selection, 0);
    EXPECT_TRUE(IsRectEmpty(&table_->selectionRect));
}

// The covered part of an overlapped card hits the card lying over it.
TEST_F(FourTableTest, OverlappedCardsAnswerOnTheirVisibleStrip) {
    // Places step 21 pixels (a visible strip of 20 plus 1).
    UseTableSize(1, true, false);
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    const RECT second = table_->ownCardRects[1];
    const int y = (second.top + second.bottom) / 2;
    ASSERT_GT(second.right - second.left, 42);
    // Suits right: each card lies over the one before it.
    EXPECT_EQ(table_->HitTest(second.left + 5, y), 2);
    EXPECT_EQ(table_->HitTest(second.left + 25, y), 3);
    controller_.hands[2] = 0;
    EXPECT_EQ(table_->HitTest(second.left + 25, y), 2)
        << "an emptied place uncovers the card under it";
    // Suits left: each card lies over the one after it.
    UseTableSize(1, true, true);
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(table_->HitTest(second.left + 5, y), 1);
    EXPECT_EQ(table_->HitTest(second.right - 3, y), 2);
    controller_.hands[0] = 0;
    EXPECT_EQ(table_->HitTest(second.left + 5, y), 2);
}

// The arrows as their edge cases say; Return plays the selection, nothing without one.
TEST_F(FourTableTest, ArrowKeysMoveTheSelectionAndReturnPlaysIt) {
    gSettings->body.ownCardsFullSize = 0;
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    table_->HandleKey(13);
    EXPECT_TRUE(table_->played.empty()) << "Return without a selection";
    table_->HandleKey(28);
    EXPECT_EQ(table_->FindSelectedCard(), 1) << "left: the first place, which holds a card";
    table_->HandleKey(28);
    EXPECT_EQ(table_->FindSelectedCard(), 8) << "left from the first wraps to the last";
    table_->HandleKey(29);
    EXPECT_EQ(table_->FindSelectedCard(), 1) << "right from the last wraps to the first";
    table_->HandleKey(29);
    EXPECT_EQ(table_->FindSelectedCard(), 2);
    table_->HandleKey(31);
    EXPECT_EQ(table_->FindSelectedCard(), 6) << "down: the other row";
    table_->HandleKey(30);
    EXPECT_EQ(table_->FindSelectedCard(), 2) << "up: back to the first row";
    table_->HandleKey(13);
    ASSERT_EQ(table_->played.size(), 1u);
    EXPECT_EQ(table_->played[0], 2);

    StartPlay({0, 2, 3, 0, 5, 6, 7, 0});
    table_->HandleKey(28);
    EXPECT_EQ(table_->FindSelectedCard(), 7) << "left with the first place empty: the last held";
    table_->ClearSelection();
    table_->HandleKey(29);
    EXPECT_EQ(table_->FindSelectedCard(), 2) << "right: the first held card";

    // An empty hand answers no card instead of scanning for ever.
    StartPlay({0, 0, 0, 0, 0, 0, 0, 0});
    for (const int arrow : {28, 29, 30, 31})
        table_->HandleKey(static_cast<std::int8_t>(arrow));
    EXPECT_EQ(table_->played.size(), 1u);
}

// ---- Played cards, Put Away --------------------------------------------------------------

// Each card but a trick's last is followed by the card pause of event 1503 x 6 ticks.
TEST_F(FourTableTest, PlayedCardsPauseExceptAfterTheTricksLast) {
    gSettings->body.cardDelay = 5;
    gSettings->body.animationOn = 0; // every seat's card makes its own sound here
    const int pause = gSettings->GetCardDelay(1503) * 6;
    ASSERT_GT(pause, 0);
    std::vector<std::pair<int, int>> sounds;
    SetEventSoundObserver([&](int event, int seat) { sounds.push_back({event, seat}); });
    table_->SetPhaseValue(TablePhase::kPlay);
    controller_.leader = 1;
    for (int seat : {1, 2, 3, 0})
        table_->ShowPlayedCard(seat, 5 + seat, 1, 0);
    SetEventSoundObserver(nullptr);
    ASSERT_EQ(waits_.size(), 3u) << "none after the fourth card";
    for (std::uint32_t ticks : waits_)
        EXPECT_EQ(ticks, static_cast<std::uint32_t>(pause));
    std::vector<std::pair<int, int>> expected = {{1503, 1}, {1503, 2}, {1503, 3}, {1503, 0}};
    EXPECT_EQ(sounds, expected);
    EXPECT_EQ(gEventSoundDepth, 0) << "the sound seam leaves no sound marked as playing";
    // A card shown again in the same trick makes no second sound; card 0 shows nothing.
    table_->ShowPlayedCard(2, 7, 0, 0);
    table_->ShowPlayedCard(1, 0, 1, 0);
    EXPECT_EQ(waits_.size(), 3u);

    // With animations a computer seat's card sounds only when it is played with its animation;
    // drawn again it stays quiet. The human's card sounds either way.
    gSettings->body.animationOn = 1;
    gSettings->body.movieFilter = 0;
    table_->cardShow.NewTrick();
    sounds.clear();
    SetEventSoundObserver([&](int event, int seat) { sounds.push_back({event, seat}); });
    table_->ShowPlayedCard(2, 7, 0, 0);
    table_->ShowPlayedCard(1, 6, 0, 1);
    table_->ShowPlayedCard(0, 5, 0, 0);
    SetEventSoundObserver(nullptr);
    expected = {{1503, 1}, {1503, 0}};
    EXPECT_EQ(sounds, expected);
}

// Put Away empties the trick's places for the next trick; the trick was ended by its last card,
// so Put Away ends none.
TEST_F(FourTableTest, PutAwayByButtonRightClickAndReturn) {
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    table_->PlacePutAwayButton();
    auto waitTrick = [&] {
        table_->trickWaiting = 1;
        EnableWindow(GetDlgItem(window_, kPutAwayButton), TRUE);
    };
    const int cleared = controller_.tricksCleared;
    waitTrick();
    table_->HandleCommand(kPutAwayButton);
    EXPECT_EQ(controller_.tricksCleared, cleared + 1);
    EXPECT_EQ(table_->trickWaiting, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window_, kPutAwayButton)));
    waitTrick();
    table_->HandleRightClick();
    EXPECT_EQ(controller_.tricksCleared, cleared + 2);
    waitTrick();
    table_->HandleKey(13);
    EXPECT_EQ(controller_.tricksCleared, cleared + 3);
    // Only a shown, enabled button is pressed.
    table_->trickWaiting = 1;
    table_->HandleRightClick();
    EXPECT_EQ(controller_.tricksCleared, cleared + 3);
    EXPECT_EQ(controller_.tricksEnded, 0) << "Put Away ends no trick";
    // A decided game goes to game over.
    waitTrick();
    controller_.decided = true;
    table_->HandleCommand(kPutAwayButton);
    EXPECT_EQ(table_->phase, TablePhase::kGameOver);
}

// Putting a trick away draws the cloth again over the whole play area: every seat's plate
// comes back with its name, the one that showed a spoken word included, at every size.
TEST_F(FourTableTest, PutAwayKeepsEverySeatNamed) {
    controller_.settings = &gSettings->body;
    const char* given[4] = {"Anna", "Bert", "Carla", "Dieter"};
    char names[4][kNameTextSize] = {};
    for (int seat = 0; seat < 4; ++seat)
        controller_.SetPlayerNameC(given[seat], seat);
    for (int seat = 0; seat < 4; ++seat)
        controller_.GetPlayerNameC(names[seat], seat);
    for (int size : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        UseTableSize(size, false, false);
        StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
        ASSERT_TRUE(table_->seatedBackground || table_->emptyBackground);
        const int plates = size >= 2 ? 36 : 32;
        RECT spoken;
        table_->GetElementRect(plates + 1, &spoken);
        table_->RecordTransientBox(&spoken);
        table_->trickWaiting = 1;
        EnableWindow(GetDlgItem(window_, kPutAwayButton), TRUE);
        RECT bounds;
        table_->GetBounds(&bounds);
        Surface drawn(bounds.right, bounds.bottom), expected(bounds.right, bounds.bottom);
        drawn.Begin();
        table_->HandleCommand(kPutAwayButton);
        drawn.End();
        EXPECT_EQ(table_->transientBoxCount, 0);
        expected.Begin();
        for (int seat = 0; seat < 4; ++seat)
            table_->DrawNamePlateText(32 + seat, names[seat], false);
        expected.End();
        for (int seat = 0; seat < 4; ++seat) {
            RECT plate;
            table_->GetElementRect(plates + seat, &plate);
            EXPECT_TRUE(drawn.SameAs(expected, plate.left, plate.top, plate.left, plate.top,
                                     plate.right - plate.left, plate.bottom - plate.top))
                << "seat " << seat << " named " << names[seat] << " on its plate";
        }
    }
    UseTableSize(1, false, false);
}

// With Put Away automatic and a delay of 20 the trick goes at the first idle step more than
// 80 ticks after the wait started.
TEST_F(FourTableTest, AutomaticPutAwayAfterItsDelay) {
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    table_->PlacePutAwayButton();
    gSettings->body.putAwayOn = 1;
    gSettings->body.putAwayDelay = 20;
    table_->trickWaiting = 1;
    EnableWindow(GetDlgItem(window_, kPutAwayButton), TRUE);
    table_->ArmAutoContinue();
    const int cleared = controller_.tricksCleared;
    table_->Idle(1000, 0);
    EXPECT_EQ(table_->autoContinueStart, 1000);
    table_->Idle(1080, 0);
    EXPECT_EQ(controller_.tricksCleared, cleared) << "80 ticks are not more than 80";
    table_->Idle(1081, 0);
    EXPECT_EQ(controller_.tricksCleared, cleared + 1);
    EXPECT_EQ(table_->autoContinueStart, -1) << "disarmed";
    // Off: nothing happens however long the trick waits.
    gSettings->body.putAwayOn = 0;
    table_->trickWaiting = 1;
    EnableWindow(GetDlgItem(window_, kPutAwayButton), TRUE);
    table_->ArmAutoContinue();
    table_->Idle(2000, 0);
    table_->Idle(9000, 0);
    EXPECT_EQ(controller_.tricksCleared, cleared + 1);
}

// ---- Zones ----------------------------------------------------------------------------------

TEST_F(FourTableTest, TrickStacksOpenLastTrickAndSeatAreasTheirBox) {
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    RECT stack;
    table_->GetElementRect(2, &stack);
    const POINT s = Centre(stack);
    table_->HandleClick(s.x, s.y, 0);
    EXPECT_EQ(lastTrickOpened_, 1);
    RECT area;
    table_->GetElementRect(5, &area);
    const POINT a = Centre(area);
    table_->HandleClick(a.x, a.y, 0);
    EXPECT_EQ(table_->playerBoxShown, 1);
    EXPECT_EQ(table_->playerBoxElement, 5);
    // Without a game the same click deals instead.
    table_->SetPhaseValue(TablePhase::kNoGame);
    gSettings->body.soundOn = 0;
    gSettings->body.animationOn = 1;
    table_->HandleClick(s.x, s.y, 0);
    EXPECT_EQ(lastTrickOpened_, 1);
    EXPECT_EQ(table_->phase, TablePhase::kDeal);
}

// While an event sound plays, clicks, keys and commands are ignored.
TEST_F(FourTableTest, InputWaitsForARunningEventSound) {
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    gSettings->body.singleClickPlay = 1;
    const POINT p = Centre(table_->ownCardRects[0]);
    gEventSoundDepth = 1;
    table_->HandleClick(p.x, p.y, 0);
    EXPECT_TRUE(table_->played.empty());
    gEventSoundDepth = 0;
    PlayEventSound(1503, 0); // even a sound that cannot play leaves no depth behind
    EXPECT_EQ(gEventSoundDepth, 0);
    table_->HandleClick(p.x, p.y, 0);
    EXPECT_EQ(table_->played.size(), 1u);
}

} // namespace

namespace {

// Replaying asks first; Cancel keeps the table as it is, OK deals the same cards again.
TEST_F(FourTableTest, ReplayAsksAndRestoresTheDeal) {
    table_->SetPhaseValue(TablePhase::kGameOver);
    ResetAlertRecorder();
    ScriptAlertAnswers({kAnswerCancel});
    table_->ReplayGame(1);
    EXPECT_TRUE(AlertSays("Do you want to play this game again with the same cards ?"));
    EXPECT_EQ(table_->phase, TablePhase::kGameOver);
    ScriptAlertAnswers({kAnswerOk});
    table_->ReplayGame(1);
    EXPECT_EQ(table_->phase, TablePhase::kDeal);
    gWaitDepth = 1;
    ResetAlertRecorder();
    table_->ReplayGame(0);
    gWaitDepth = 0;
    EXPECT_TRUE(AlertSays("Please wait. It's not yet your turn."));
}

} // namespace
