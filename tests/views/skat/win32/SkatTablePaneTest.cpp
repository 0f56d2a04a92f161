// The Skat table's phases and controls: the dialog's controls, the check boxes' linkage, the
// game list by bid and hand, the declaration read back, the skat marks, the declaration's
// refusals and the end of a list of games.
#include "views/win32/SkatTestTable.h"

#include <string>
#include <vector>

#include "games/skat/SkatBidValues.h"
#include "media/FigureManager.h"
#include "media/win32/ExtensionManager.h"
#include "platform/win32/Resources.h"

namespace skat_table {
namespace {

// The dialog holds every control of the table, each of its kind, all hidden until a phase
// shows them; the buttons and boxes are drawn by the table window.
TEST_F(SkatTableTest, DialogHoldsTheControlsHiddenAndOfTheirKinds) {
    HWND fresh = CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(kSkatTableTemplate),
                                    gMainWindow, SkatTestTableProc, 0);
    ASSERT_NE(fresh, nullptr);
    for (int id = 201; id <= 215; ++id) {
        HWND item = GetDlgItem(fresh, id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE) << id;
        char kind[32] = {};
        GetClassNameA(item, kind, sizeof kind);
        const LONG style = GetWindowLongA(item, GWL_STYLE);
        if (id == kSkatBidList || id == kSkatGameList) {
            EXPECT_STREQ(kind, "ComboBox") << id;
            EXPECT_EQ(style & 3, CBS_DROPDOWNLIST) << id;
        } else {
            EXPECT_STREQ(kind, "Button") << id;
            EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW) << id;
        }
    }
    for (int id : {254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 271}) {
        ASSERT_NE(GetDlgItem(fresh, id), nullptr) << id;
        EXPECT_FALSE(GetWindowLongA(GetDlgItem(fresh, id), GWL_STYLE) & WS_VISIBLE) << id;
    }
    DestroyWindow(fresh);
}


// A click on an announcement box toggles it, then the others follow: Ouvert takes Schneider and
// Schwarz, Schwarz takes Schneider; without Schneider neither Schwarz nor Ouvert stays, without
// Schwarz no Ouvert. A click and the command itself are one routine: the box toggles once.
TEST_F(SkatTableTest, AnnouncementBoxesFollowEachOther) {
    struct Row {
        const char* what;
        bool before[3]; // Ouvert, Schneider, Schwarz
        int box;
        bool after[3];
    };
    const Row rows[] = {
        {"Ouvert takes Schneider and Schwarz", {0, 0, 0}, kSkatOuvertBox, {1, 1, 1}},
        {"Ouvert over Schneider", {0, 1, 0}, kSkatOuvertBox, {1, 1, 1}},
        {"Schwarz takes Schneider", {0, 0, 0}, kSkatSchwarzBox, {0, 1, 1}},
        {"Schneider alone", {0, 0, 0}, kSkatSchneiderBox, {0, 1, 0}},
        {"without Schneider no Schwarz and no Ouvert", {1, 1, 1}, kSkatSchneiderBox, {0, 0, 0}},
        {"without Schwarz no Ouvert, Schneider kept", {1, 1, 1}, kSkatSchwarzBox, {0, 1, 0}},
        {"without Ouvert the announcements kept", {1, 1, 1}, kSkatOuvertBox, {0, 1, 1}},
    };
    EnterDeclaration(18, true);
    for (bool byClick : {true, false})
        for (const Row& row : rows) {
            for (int k = 0; k < 3; ++k)
                table->CheckItem(kSkatOuvertBox + k, row.before[k]);
            if (byClick)
                Click(row.box);
            else
                table->HandleCommand(row.box);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(Checked(kSkatOuvertBox + k), row.after[k])
                    << row.what << (byClick ? " (click)" : " (command)") << ", box " << k;
        }
}

// Taking up the skat or keeping the hand shows the declaration: the game list at "***", the
// hand box checked and disabled for a hand game, the announcements open only from the hand,
// Declare Hand or Play by the hand flag, the auction's controls gone.
TEST_F(SkatTableTest, TheDeclarationShowsItsControlsByTheHandFlag) {
    for (bool hand : {false, true}) {
        Deal();
        EndAuction(0, 18, hand);
        for (int id : {kSkatTakeSkat, kSkatHandButton, kSkatPass, kSkatRaise, kSkatHold,
                       kSkatBidList})
            table->ShowItem(id, true);
        for (int id = kSkatOuvertBox; id <= kSkatSchwarzBox; ++id)
            table->CheckItem(id, true);
        table->SetPhase(TablePhase::kBidding, 0);
        const char* at = hand ? "hand" : "with the skat";
        EXPECT_EQ(table->phase, TablePhase::kBidding) << at;
        for (int id : {kSkatTakeSkat, kSkatHandButton, kSkatPass, kSkatRaise, kSkatHold,
                       kSkatBidList})
            EXPECT_FALSE(Visible(id)) << at << " " << id;
        EXPECT_TRUE(Visible(kSkatGameList)) << at;
        EXPECT_EQ(SelectedEntry(kSkatGameList), "***") << at;
        EXPECT_EQ(Visible(kSkatDeclareHand), hand) << at;
        EXPECT_EQ(Visible(kSkatPlay), !hand) << at;
        EXPECT_TRUE(Visible(kSkatHandBox)) << at;
        EXPECT_FALSE(Enabled(kSkatHandBox)) << at;
        EXPECT_EQ(Checked(kSkatHandBox), hand) << at;
        for (int id = kSkatOuvertBox; id <= kSkatSchwarzBox; ++id) {
            EXPECT_TRUE(Visible(id)) << at << " " << id;
            EXPECT_EQ(Enabled(id), hand) << at << " " << id;
            EXPECT_FALSE(Checked(id)) << at << " " << id;
        }
    }
}

// Every bid of the ladder, with the skat and from the hand: a Null game is offered exactly when
// its value (Null 23, Null Hand 35, Null Ouvert 46, Null Ouvert Hand 59) reaches the bid and
// its hand flag is the game's; "***", the four suits and "Grand" are always offered.
TEST_F(SkatTableTest, TheGameListOffersTheNullGamesTheBidAndTheHandAllow) {
    struct NullGame {
        const char* name;
        int value;
        bool hand;
    };
    const NullGame nullGames[] = {{"Null", 23, false},
                                  {"Null Hand", 35, true},
                                  {"Null Ouvert", 46, false},
                                  {"Null Ouvert Hand", 59, true}};
    ASSERT_GT(gBidValueCount, 20);
    for (int i = 1; i < gBidValueCount; ++i)
        for (bool hand : {false, true}) {
            const int bid = gBidValues[i];
            EnterDeclaration(bid, hand);
            const std::string at = std::to_string(bid) + (hand ? " hand" : " with the skat");
            const std::vector<std::string> entries = ListEntries(kSkatGameList);
            ASSERT_GE(entries.size(), 6u) << at;
            EXPECT_EQ(entries[0], "***") << at;
            for (int suit = 1; suit <= 4; ++suit)
                EXPECT_FALSE(entries[suit].empty()) << at;
            EXPECT_EQ(entries[5], "Grand") << at;
            std::vector<std::string> offered(entries.begin() + 6, entries.end());
            std::vector<std::string> expected;
            for (const NullGame& game : nullGames)
                if (game.value >= bid && game.hand == hand)
                    expected.push_back(game.name);
            EXPECT_EQ(offered, expected) << at;
        }
}

// What ShowDeclaration sets, ReadDeclaration reads back: every suit and Grand with every set of
// announcement boxes, and the four Null games; a Null game is found by its name also where the
// list lacks the entries before it (from the hand at 36 there is no Null Hand).
TEST_F(SkatTableTest, ReadDeclarationGivesBackTheShownWord) {
    const int boxes[4] = {0x20, 0x100, 0x40, 0x80};
    EnterDeclaration(18, true);
    for (int game : {0x1, 0x2, 0x4, 0x8, 0x10})
        for (int set = 0; set < 16; ++set) {
            int word = game;
            for (int k = 0; k < 4; ++k)
                if (set & 1 << k)
                    word |= boxes[k];
            table->ShowDeclaration(word);
            EXPECT_EQ(table->ReadDeclaration(), word) << std::hex << word;
        }
    struct Null {
        int word;
        bool hand;
        int bid;
        const char* name;
    };
    const Null nulls[] = {{0x200, false, 18, "Null"},
                          {0x400, true, 18, "Null Hand"},
                          {0x800, false, 18, "Null Ouvert"},
                          {0x1000, true, 18, "Null Ouvert Hand"},
                          {0x1000, true, 36, "Null Ouvert Hand"},
                          {0x800, false, 24, "Null Ouvert"}};
    for (const Null& null : nulls) {
        EnterDeclaration(null.bid, null.hand);
        table->ShowDeclaration(null.word);
        EXPECT_EQ(SelectedEntry(kSkatGameList), null.name) << null.bid;
        EXPECT_EQ(table->ReadDeclaration(), null.word) << null.name << " at " << null.bid;
    }
    for (int none : {0, 0x2000}) {
        table->ShowDeclaration(none);
        EXPECT_EQ(SelectedEntry(kSkatGameList), "***") << none;
        EXPECT_EQ(table->ReadDeclaration(), -1) << none;
    }
}

// Two cards are marked for the skat; a third takes the place of the older mark and keeps the
// later one, and a card marked already changes nothing.
TEST_F(SkatTableTest, AThirdSkatCardReplacesTheOlderMark) {
    EnterDeclaration(18, false);
    const RECT places[3] = {{10, 300, 60, 380}, {40, 300, 90, 380}, {70, 300, 120, 380}};
    table->MarkSkatCard(5, &places[0]);
    table->MarkSkatCard(9, &places[1]);
    EXPECT_EQ(table->skatMarks[0], 5);
    EXPECT_EQ(table->skatMarks[1], 9);
    EXPECT_TRUE(EqualRect(&table->skatMarkRects[1], &places[1]));
    table->MarkSkatCard(9, &places[1]);
    EXPECT_EQ(table->skatMarks[0], 5);
    EXPECT_EQ(table->skatMarks[1], 9);
    table->MarkSkatCard(12, &places[2]);
    EXPECT_EQ(table->skatMarks[0], 9);
    EXPECT_EQ(table->skatMarks[1], 12);
    EXPECT_TRUE(EqualRect(&table->skatMarkRects[0], &places[1]));
    EXPECT_TRUE(EqualRect(&table->skatMarkRects[1], &places[2]));
}

// Declaring needs a game, and with the skat taken two cards marked for it; a refusal is a stop
// box and the table stays at the declaration.
TEST_F(SkatTableTest, DeclaringNeedsAGameAndTwoSkatCards) {
    const std::string noGame = "You have forgotten to enter, what you want to play!";
    const std::string noSkat = "You must still select two cards for the skat.";
    struct Row {
        const char* what;
        bool hand;
        const char* game;
        int marks;
        std::string alert; // empty: none
        TablePhase phase;
    };
    const Row rows[] = {
        {"no game chosen", false, "***", 2, noGame, TablePhase::kBidding},
        {"no game from the hand", true, "***", 0, noGame, TablePhase::kBidding},
        {"one card for the skat", false, "Grand", 1, noSkat, TablePhase::kBidding},
        {"no card for the skat", false, "Null", 0, noSkat, TablePhase::kBidding},
        {"two cards marked", false, "Grand", 2, "", TablePhase::kPlay},
        {"a hand game puts nothing away", true, "Null Hand", 0, "", TablePhase::kPlay},
    };
    for (const Row& row : rows) {
        EnterDeclaration(18, row.hand);
        ASSERT_TRUE(Choose(kSkatGameList, row.game)) << row.what;
        const RECT place = {10, 300, 60, 380};
        for (int k = 0; k < row.marks; ++k)
            table->MarkSkatCard(k + 1, &place);
        ResetAlertRecorder();
        Click(row.hand ? kSkatDeclareHand : kSkatPlay);
        const std::vector<std::string> expected =
            row.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.alert};
        EXPECT_EQ(AlertTexts(), expected) << row.what;
        EXPECT_EQ(table->phase, row.phase) << row.what;
    }
}

// The end of a list ranks the totals (the tournament totals with tournament points on): "The
// End" names the best first, the human's place is kept (1 the best), and the table shows the
// list's end, except that a finished table stays finished.
TEST_F(SkatTableTest, TheListEndRanksTheTotals) {
    struct Row {
        const char* what;
        std::int32_t totals[3];
        std::int32_t tournament[3];
        bool tournamentPoints;
        TheEnd theEnd;
        int placing;
    };
    const Row rows[] = {
        {"10, 5, 3", {10, 5, 3}, {}, false, {"Anna", "Bert", "Carl", 1}, 1},
        {"5, 5, 3", {5, 5, 3}, {}, false, {"Bert", "Anna", "Carl", 1}, 2},
        {"5, 5, 5", {5, 5, 5}, {}, false, {"Carl", "Bert", "Anna", 1}, 3},
        {"tournament points", {10, 5, 3}, {-40, 50, 90}, true, {"Carl", "Bert", "Anna", 1}, 3},
    };
    for (const Row& row : rows) {
        gSettings->body.skatTournamentPoints = row.tournamentPoints;
        MakeTable();
        SetTotals(row.totals[0], row.totals[1], row.totals[2]);
        SetTotals(row.tournament[0], row.tournament[1], row.tournament[2], true);
        table->FinishScoreList();
        EXPECT_EQ(theEnds, std::vector<TheEnd>{row.theEnd}) << row.what;
        EXPECT_EQ(game->placing, row.placing) << row.what;
        EXPECT_EQ(table->phase, TablePhase::kListOver) << row.what;
        EXPECT_TRUE(Visible(kSkatContinue) && Enabled(kSkatContinue)) << row.what;
    }
    gSettings->body.skatTournamentPoints = 0;
    MakeTable();
    SetTotals(10, 5, 3);
    table->phase = TablePhase::kFinished;
    table->FinishScoreList();
    EXPECT_EQ(theEnds.size(), 1u);
    EXPECT_EQ(table->phase, TablePhase::kFinished);
}

// Continue ends the list when the settings' end rule is met (a total at the balance limit, a
// total at the target) and deals the next game otherwise.
TEST_F(SkatTableTest, ContinueEndsTheListAtTheSeriesEnd) {
    struct Row {
        const char* what;
        std::int32_t rule;
        std::int32_t totals[3];
        bool over;
    };
    const Row rows[] = {
        {"a total of -501", 2, {0, -501, 40}, true},
        {"a total of -500", 2, {0, -500, 40}, false},
        {"a total at the target", 4, {600, 0, 0}, true},
        {"below the target", 4, {599, -800, 0}, false},
        {"no end rule", 1, {9999, -9999, 0}, false},
    };
    for (const Row& row : rows) {
        gSettings->body.seriesEnd = row.rule;
        gSettings->body.seriesBalanceLimit = -501;
        gSettings->body.seriesTarget = 600;
        MakeTable();
        SetTotals(row.totals[0], row.totals[1], row.totals[2]);
        Click(kSkatContinue);
        EXPECT_EQ(theEnds.size(), row.over ? 1u : 0u) << row.what;
        EXPECT_EQ(table->leaveCount, row.over ? 1 : 0) << row.what;
        EXPECT_EQ(table->phase, row.over ? TablePhase::kListOver : TablePhase::kDeal) << row.what;
        if (row.over) {
            EXPECT_FALSE(Enabled(kSkatContinue)) << row.what;
        }
    }
}

// In the story a room brings its own figures: the room, read as a motive, names the figure
// library (motive m is entry (m - 1) mod 6 + 1 of library (m - 1) div 6) whose pictures the
// table loads. At the table alone the player's motive stays.
TEST_F(SkatTableTest, AStoryRoomSelectsItsFigureLibrary) {
    ExtensionManager& deck = DeckManager();
    ASSERT_NE(deck.personaModules[1], nullptr) << "the shipped figure library 1";
    struct Row {
        std::uint8_t story;
        int room;
        std::int16_t library, entry;
    };
    const Row rows[] = {{1, 7, 1, 1}, {1, 3, 0, 3}, {1, 8, 1, 2}, {0, 7, 0, 2}};
    COLORREF cloth[2] = {CLR_INVALID, CLR_INVALID};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "story " << int(row.story) << ", room " << row.room);
        std::int16_t motive = kDefaultMotive;
        deck.SelectExtension(&motive);
        gStoryMode = row.story;
        table->SetRoom(row.room);
        EXPECT_EQ(game->room, row.room);
        EXPECT_EQ(deck.motiveIndex, row.library);
        EXPECT_EQ(deck.tableStyle, row.entry);
        EXPECT_EQ(gPersonaLibrary, deck.personaModules[row.library]);
        ASSERT_NE(table->emptyBackground, nullptr);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, table->emptyBackground);
        const COLORREF pixel = GetPixel(dc, 0, 0);
        SelectObject(dc, old);
        DeleteDC(dc);
        if (row.story && row.room != 8)
            cloth[row.library] = pixel;
    }
    // The backdrops were loaded from the room's library, and the two libraries' cloths differ.
    EXPECT_NE(cloth[0], cloth[1]);
    gStoryMode = 0;
    std::int16_t motive = kDefaultMotive;
    deck.SelectExtension(&motive);
}

} // namespace
} // namespace skat_table
