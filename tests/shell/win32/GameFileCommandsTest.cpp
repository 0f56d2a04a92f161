// The File menu's game commands on the running shell: the save question when the table
// closes, Save and Save As against a document that answers as told, and the menu state.
#include "shell/win32/GameFileCommands.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "document/win32/GameDocumentWin.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatDocumentController.h"
#include "platform/Handles.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/win32/RunningShell.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TablePane.h"

namespace {

// A document whose saving answers as told and records what it was given.
class ScriptedDocument : public GameDocumentWin {
  public:
    // `deleted` may stay null when a test has no need to know when the document is freed.
    explicit ScriptedDocument(bool saves, bool* deleted = nullptr)
        : saves_(saves), deleted_(deleted) {}
    // Sets the flag from the destructor, so a test can learn that the document was freed without
    // touching the freed object.
    ~ScriptedDocument() override {
        if (deleted_)
            *deleted_ = true;
    }
    // Writes nothing. It notes the phase and the `recordHandle` held at the moment of the call,
    // then gives the scripted answer. Both vectors grow by one per call, so entry n of each
    // belongs to the same save, and a failing save is recorded too.
    bool SaveAs(TablePhase phase, int) override {
        phases.push_back(phase);
        handlesAtSave.push_back(recordHandle);
        return saves_;
    }
    std::vector<TablePhase> phases;
    // The handle is copied at save time, because `recordHandle` may hold something else by the
    // time the test looks.
    std::vector<Handle> handlesAtSave;

  private:
    bool saves_;
    bool* deleted_;
};

// A table pane whose game kind and running state the test sets.
class StubTablePane : public TablePane {
  public:
    bool IsGameRunning() override { return running; }
    GameKind GetGameKind() override { return kind; }
    bool running = false;
    GameKind kind = GameKind::kSchafkopf;
};

// Allocates a list with room for the given number of games and sets only its count; the entries
// are left unfilled. The caller owns the handle and must dispose of it.
Handle ListOf(std::int32_t games) {
    Handle list = NewHandle(GameListSize(games));
    GameListHead(list)->count = games;
    return list;
}

// Puts a stub pane, a scripted document and three empty game lists in place of the shell's own,
// and hands back the shell's document and lists afterwards. Tests steer the shell through these
// and through the globals.
class GameFileCommandsTest : public RunningShell {
  protected:
    void SetUp() override {
        RunningShell::SetUp();
        // The stub borrows the window of a table that the shell has already opened, so without one
        // there is nothing to test.
        ASSERT_NE(gWindowSlots[kTableSlot], nullptr);
        // The slot owns its pane, so the old one is freed before the slot is overwritten.
        delete gPaneSlots[kTableSlot];
        pane_ = new StubTablePane;
        pane_->window = gWindowSlots[kTableSlot];
        pane_->phase = TablePhase::kPlay;
        gPaneSlots[kTableSlot] = pane_;
        // The shell's own document is only set aside, not deleted; TearDown makes it current
        // again.
        startDocument_ = gGameDocument;
        gGameDocument = document_ = new ScriptedDocument(true, &documentDeleted_);
        // The order is Skat, Doppelkopf, Schafkopf. The save test uses a GameKind's numeric value
        // as the index here, so the order has to match the enum.
        lists_[0] = ListOf(0);
        lists_[1] = ListOf(0);
        lists_[2] = ListOf(0);
        savedLists_[0] = gSkatGame->listHandle;
        savedLists_[1] = gDoppelkopfGame->gameListHandle;
        savedLists_[2] = gSchafkopfGame->gameListHandle;
        gSkatGame->listHandle = lists_[0];
        gDoppelkopfGame->gameListHandle = lists_[1];
        gSchafkopfGame->gameListHandle = lists_[2];
    }
    void TearDown() override {
        SetGameDocumentFactory({});
        // The games get their own lists back before the test's handles are disposed of, so no game
        // is left with a dead handle.
        gSkatGame->listHandle = savedLists_[0];
        gDoppelkopfGame->gameListHandle = savedLists_[1];
        gSchafkopfGame->gameListHandle = savedLists_[2];
        for (Handle list : lists_)
            DisposeHandle(list);
        // Deletes whichever document is current, not the one from SetUp, because several tests
        // free that one and install another.
        delete gGameDocument;
        gGameDocument = startDocument_;
        // A successful Save As points all three games at the new document, which has just been
        // deleted, so each is set back to the shell's own.
        for (GameDocumentLink** document :
             {&gSkatGame->document, &gDoppelkopfGame->document, &gSchafkopfGame->document}) {
            *document = startDocument_;
        }
        // The flag is a global and would otherwise carry a dirty game into the next test.
        gGameDirty = 0;
        RunningShell::TearDown();
    }
    // GetMenuState answers with all bits set for an id the menu lacks, so a missing item reads as
    // disabled here, but as checked in Checked().
    static bool Enabled(int id) {
        return !(GetMenuState(gMainMenu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
    }
    static bool Checked(int id) {
        return (GetMenuState(gMainMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    // Returns the whole item text, including the tab and the shortcut after it. The buffer starts
    // empty, so an unknown id gives an empty string.
    static std::string Text(int id) {
        char text[256] = "";
        GetMenuStringA(gMainMenu, id, text, sizeof text, MF_BYCOMMAND);
        return text;
    }

    StubTablePane* pane_ = nullptr;
    ScriptedDocument* document_ = nullptr;
    GameDocumentWin* startDocument_ = nullptr;
    bool documentDeleted_ = false;
    Handle lists_[3] = {};
    Handle savedLists_[3] = {};
};

// One row of the close table: five inputs, then the three outcomes expected of them. The rows are
// filled by position, so the order of the fields matters.
struct CloseCase {
    bool running;
    bool dirty;
    std::int32_t games; // in the table's list
    int answer;         // to the question, when it comes
    bool saves;         // the document's answer
    // `saved` means that the document was asked to save, even if it then answered that it failed.
    bool asked, saved, closed;
};

class CloseQuestionTest : public GameFileCommandsTest,
                          public testing::WithParamInterface<CloseCase> {};

// Closes the table once per row and compares the question, the save and the window's fate with the
// row. The stub pane's kind stays at its default, Schafkopf, so it is the count of the third list
// that decides.
TEST_P(CloseQuestionTest, ClosingTheTableAsksWhenGamesWouldBeLost) {
    const CloseCase& c = GetParam();
    HWND table = gWindowSlots[kTableSlot];
    pane_->running = c.running;
    GameListHead(lists_[2])->count = c.games;
    delete gGameDocument;
    gGameDocument = document_ = new ScriptedDocument(c.saves);
    gGameDirty = c.dirty ? 1 : 0;
    // The answer is scripted in every row, including those where no question should come; there it
    // goes unused.
    ScriptAlertAnswers({c.answer});

    const bool closed = CloseWindows(true);
    // Counts only alerts with exactly this text, so any other message shown on the way does not
    // disturb the result.
    std::size_t questions = 0;
    for (const AlertBox& box : RecordedAlerts()) {
        if (box.text == "Should I save the current game?")
            ++questions;
    }
    EXPECT_EQ(questions, c.asked ? 1u : 0u);
    // The document is read after the close, so this relies on closing the table leaving the
    // document alive.
    EXPECT_EQ(document_->phases.size(), c.saved ? 1u : 0u);
    if (c.saved) {
        EXPECT_EQ(document_->handlesAtSave[0], lists_[2]) << "the Schafkopf game list is saved";
    }
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(IsWindow(table) != FALSE, !c.closed);
    if (!c.closed) {
        EXPECT_EQ(gGameDirty, 1) << "a kept table stays dirty";
    }
}

// Builds the test name from the five inputs, using letters and digits only, as gtest demands. The
// fourth row becomes "RunningDirty0GamesYesSaveFails". Names must be unique, so two rows with the
// same inputs would clash.
std::string CloseCaseName(const testing::TestParamInfo<CloseCase>& info) {
    const CloseCase& c = info.param;
    const char* answer = c.answer == kAnswerYes ? "Yes" : c.answer == kAnswerNo ? "No" : "Cancel";
    return std::string(c.running ? "Running" : "Idle") + (c.dirty ? "Dirty" : "Clean") +
           std::to_string(c.games) + "Games" + answer + (c.saves ? "" : "SaveFails");
}

// The question comes when the game is dirty and either running or with at least one game in the
// list. Yes leads to a save, and the table then closes only if that succeeds; No closes it and
// Cancel keeps it. For example, idle, dirty, 2 games, Yes and a failing save gives asked, saved
// and not closed.
INSTANTIATE_TEST_SUITE_P(Cases, CloseQuestionTest,
                         testing::Values(
                             // running, dirty, games, answer, saves -> asked, saved, closed
                             CloseCase{true, true, 0, kAnswerYes, true, true, true, true},
                             CloseCase{true, true, 0, kAnswerNo, true, true, false, true},
                             CloseCase{true, true, 0, kAnswerCancel, true, true, false, false},
                             CloseCase{true, true, 0, kAnswerYes, false, true, true, false},
                             CloseCase{false, true, 0, kAnswerYes, true, false, false, true},
                             CloseCase{false, true, 1, kAnswerYes, true, true, true, true},
                             CloseCase{false, true, 4, kAnswerCancel, true, true, false, false},
                             CloseCase{false, true, 2, kAnswerYes, false, true, true, false},
                             CloseCase{false, false, 3, kAnswerYes, true, false, false, true},
                             CloseCase{true, false, 0, kAnswerYes, true, false, false, true}),
                         CloseCaseName);

TEST_F(GameFileCommandsTest, SaveTakesTheListOfThePanesGameAndClearsDirtyOnlyOnSuccess) {
    // lists_ holds the lists of Skat, Doppelkopf and Schafkopf in this order.
    for (GameKind kind : {GameKind::kSkat, GameKind::kDoppelkopf, GameKind::kSchafkopf}) {
        const int at = static_cast<int>(kind);
        pane_->kind = kind;
        // Made dirty anew in each round, so the 0 checked below can only come from this round's
        // save.
        gGameDirty = 1;
        // Stops the test on failure, since back() on an empty vector below would be undefined.
        ASSERT_TRUE(SaveGame()) << at;
        EXPECT_EQ(document_->handlesAtSave.back(), lists_[at]) << at;
        EXPECT_EQ(document_->phases.back(), TablePhase::kPlay);
        EXPECT_EQ(gGameDirty, 0);
    }
    pane_->kind = static_cast<GameKind>(7); // no table's kind
    gGameDirty = 1;
    EXPECT_FALSE(SaveGame());
    // Still the three saves of the loop: an unknown kind is refused before the document is asked.
    EXPECT_EQ(document_->phases.size(), 3u);
    EXPECT_EQ(gGameDirty, 1);

    pane_->kind = GameKind::kSchafkopf;
    delete gGameDocument;
    // A fresh document starts with empty records, so the count below is 1, not 4. Its answer is
    // now failure.
    gGameDocument = document_ = new ScriptedDocument(false);
    EXPECT_FALSE(SaveGame());
    EXPECT_EQ(document_->phases.size(), 1u);
    EXPECT_EQ(gGameDirty, 1) << "a failed save leaves the game dirty";
}

// While `gWaitDepth` is not zero, SaveGame only sets `gSaveDeferred` and answers false. Each timer
// tick tries again, and the flag falls once the save has gone through.
TEST_F(GameFileCommandsTest, ASaveDuringAWaitIsDoneAtTheNextTimerTick) {
    gGameDirty = 1;
    gWaitDepth = 2;
    EXPECT_FALSE(SaveGame());
    EXPECT_EQ(gSaveDeferred, 1);
    // SendMessage runs the window procedure before it returns, so the outcome can be checked at
    // once without pumping messages.
    SendMessageA(gMainWindow, WM_TIMER, kMainTimer, 0);
    EXPECT_TRUE(document_->phases.empty()) << "still waiting: put off again";
    EXPECT_EQ(gSaveDeferred, 1);
    gWaitDepth = 0;
    SendMessageA(gMainWindow, WM_TIMER, kMainTimer, 0);
    EXPECT_EQ(document_->phases.size(), 1u);
    EXPECT_EQ(gSaveDeferred, 0);
    EXPECT_EQ(gGameDirty, 0);
}

TEST_F(GameFileCommandsTest, SaveAsReplacesTheDocumentEverywhereOnlyOnSuccess) {
    // Kind and phase are set to recognisable values in the old header, to show further down that
    // they reach the new document.
    SetHeaderGameKind(document_->header, GameKind::kSchafkopf);
    document_->header.phase = 4;
    ScriptedDocument* made = nullptr;
    bool madeDeleted = false;
    SetGameDocumentFactory([&] { return made = new ScriptedDocument(false, &madeDeleted); });
    gGameDirty = 1;
    EXPECT_FALSE(SaveGameAs());
    // After the failed save `made` points at a freed object, so only the flag may be consulted.
    // The old document stays current and the game dirty.
    EXPECT_TRUE(madeDeleted);
    EXPECT_EQ(gGameDocument, document_);
    EXPECT_FALSE(documentDeleted_);
    EXPECT_EQ(gGameDirty, 1);

    SetGameDocumentFactory([&] { return made = new ScriptedDocument(true, &madeDeleted); });
    // The failed attempt left the flag at true; it must be cleared to say anything about the
    // second document.
    madeDeleted = false;
    EXPECT_TRUE(SaveGameAs());
    EXPECT_FALSE(madeDeleted);
    EXPECT_TRUE(documentDeleted_);
    EXPECT_EQ(gGameDocument, made);
    // Each game keeps its own pointer to the document. One left behind would point at the old
    // document, which is now deleted.
    EXPECT_EQ(gSkatGame->document, made);
    EXPECT_EQ(gDoppelkopfGame->document, made);
    EXPECT_EQ(gSchafkopfGame->document, made);
    EXPECT_EQ(gGameDirty, 0);
    ASSERT_EQ(made->phases, std::vector<TablePhase>{TablePhase::kPlay});
    EXPECT_EQ(made->handlesAtSave[0], lists_[2]) << "the new document writes the game list";
    EXPECT_EQ(HeaderGameKind(made->header), GameKind::kSchafkopf);
    EXPECT_EQ(made->header.phase, 4);
    // The document from SetUp is gone, so the fixture's pointer moves to its successor.
    document_ = made;
}

TEST_F(GameFileCommandsTest, TheMenuFollowsTheTable) {
    // Both options are switched on here and off again below, so the check marks are seen to follow
    // in both directions.
    gSettings->body.superSmallCards = 1;
    SchafkopfOptionsRecord()->showRuleNotes = 1;
    UpdateMenus();
    EXPECT_FALSE(Enabled(kMenuNew)) << "New only without a table";
    for (int id : {kMenuOpen, kMenuClose, kMenuSave, kMenuSaveAs})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(kMenuManualDeal));
    EXPECT_TRUE(Checked(kMenuSuperSmallCards));
    EXPECT_TRUE(Checked(kMenuRuleNotes));
    gSettings->body.superSmallCards = 0;
    SchafkopfOptionsRecord()->showRuleNotes = 0;
    UpdateMenus();
    EXPECT_FALSE(Checked(kMenuSuperSmallCards));
    EXPECT_FALSE(Checked(kMenuRuleNotes));

    gTableKind = GameKind::kSchafkopf;
    UpdatePlayerMenuNames();
    // The three item ids are consecutive, and the shortcut digit is the player's number plus 4:
    // player 3 is the third item, with Ctrl+7.
    for (int player = 1; player <= 3; ++player) {
        char name[64] = "";
        gSkatGame->GetPlayerNameC(name, player);
        EXPECT_EQ(Text(kMenuOpenCardsSeat1 - 1 + player),
                  std::string(name) + "...\tCtrl+" + std::to_string(player + 4));
    }
    // A marker text in all three items shows which of them the next update leaves alone. The id is
    // passed again as the new id, so the items can still be found by it.
    for (int id : {kMenuOpenCardsSeat1, kMenuOpenCardsSeat2, kMenuOpenCardsSeat3})
        ModifyMenuA(gMainMenu, id, MF_BYCOMMAND | MF_STRING, id, "kept");
    gTableKind = GameKind::kSkat;
    UpdatePlayerMenuNames();
    EXPECT_EQ(Text(kMenuOpenCardsSeat3), "kept") << "a Skat table has no third opponent";
    for (int player = 1; player <= 2; ++player)
        EXPECT_NE(Text(kMenuOpenCardsSeat1 - 1 + player), "kept") << "Skat names player " << player;
    gTableKind = GameKind::kSchafkopf;

    ASSERT_TRUE(CloseWindows(true));
    // The pane went with its table, so the pointer is dropped.
    pane_ = nullptr;
    UpdateMenus();
    EXPECT_TRUE(Enabled(kMenuNew));
    EXPECT_TRUE(Enabled(kMenuOpen));
    // Nothing to close or to save: the three items would do nothing.
    for (int id : {kMenuClose, kMenuSave, kMenuSaveAs})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(SaveGame()) << "no table pane";
    EXPECT_FALSE(SaveGameAs());
}

// A series names the table's seats anew while the table stays open (the director's next
// pairing): the Windows menu's open-cards items, opened afterwards, name the seats as the table
// now names them, not as an earlier series left them.
TEST_F(GameFileCommandsTest, TheWindowMenuNamesTheTablesSeatsAsTheyAreWhenItOpens) {
    // The settings are copied whole and put back at the end, so that nothing the renaming changes
    // in them lasts beyond this test.
    const SettingsBody saved = gSettings->body;
    gTableKind = GameKind::kSchafkopf;
    pane_->controller = gSchafkopfGame;
    const char* const earlier[3] = {"Arnold", "Schmidt", "Meier"};
    const char* const series[3] = {"Zenzi", "Kathi", "Wastl"};
    for (int seat = 1; seat <= 3; ++seat)
        gSchafkopfGame->SetPlayerNameC(earlier[seat - 1], seat);
    // Fills the menu with the earlier names first. Without these stale texts the test could not
    // tell a refreshed menu from an untouched one.
    UpdatePlayerMenuNames();
    ASSERT_EQ(Text(kMenuOpenCardsSeat1), "Arnold...\tCtrl+5");
    for (int seat = 1; seat <= 3; ++seat)
        gSchafkopfGame->SetPlayerNameC(series[seat - 1], seat);
    // Windows sends this message when a menu is about to open. The test does not call
    // UpdatePlayerMenuNames again, so the new names must come from the message's handler.
    SendMessageA(gMainWindow, WM_INITMENU, reinterpret_cast<WPARAM>(gMainMenu), 0);
    std::set<std::string> shown;
    for (int seat = 1; seat <= 3; ++seat) {
        char name[64] = "";
        pane_->controller->GetPlayerNameC(name, seat);
        EXPECT_EQ(Text(kMenuOpenCardsSeat1 - 1 + seat),
                  std::string(name) + "...\tCtrl+" + std::to_string(seat + 4))
            << seat;
        shown.insert(name);
    }
    // The loop compares the menu only with what the controller answers; this makes sure that those
    // answers are the new series' names.
    EXPECT_EQ(shown, (std::set<std::string>{"Zenzi", "Kathi", "Wastl"}));
    pane_->controller = nullptr;
    gSettings->body = saved;
}

// A director that records the series calls.
class RecordingDirector : public TournamentDirector {
  public:
    // Each call is noted as text with its arguments, so one comparison of the vector checks which
    // calls came, in what order and with what values.
    void StartSeries() override { calls.push_back("start"); }
    void SetSeriesParameters(std::int32_t value, std::int32_t count) override {
        calls.push_back("parameters " + std::to_string(value) + " " + std::to_string(count));
        // Any value but zero would do: it lets the test see ClearDirectorSeriesValue set it back
        // to 0.
        seriesValue = 77;
    }
    void BeginPlay(int flag) override { calls.push_back("play " + std::to_string(flag)); }
    std::vector<std::string> calls;
};

// Parameters are handed over for a network game, or for a story game whose tables the director
// runs; either story flag alone does nothing. Start and play follow only when the series is fresh,
// as the third and fourth rows show.
TEST_F(GameFileCommandsTest, TheDirectorsSeriesStartsOnlyForNetworkOrDirectedStoryTables) {
    TournamentDirector* director = gDirector;
    RecordingDirector recording;
    gDirector = &recording;
    struct Case {
        std::int16_t network;
        std::uint8_t story, runsTables;
        bool fresh;
        std::vector<std::string> calls;
    } cases[] = {
        {0, 0, 1, true, {}},
        {0, 1, 0, true, {}},
        {1, 0, 0, false, {"parameters 0 3"}},
        {1, 0, 0, true, {"parameters 0 3", "start", "play 1"}},
        {0, 1, 1, true, {"parameters 0 3", "start", "play 1"}},
    };
    const std::int16_t network = gSettings->body.networkGame;
    for (const Case& c : cases) {
        recording.calls.clear();
        gSettings->body.networkGame = c.network;
        gStoryMode = c.story;
        gDirectorRunsTables = c.runsTables;
        StartDirectorSeries(c.fresh, true);
        // EXPECT rather than ASSERT, so a failing row still reaches the clean-up below, which must
        // take the local director out of the global before it goes out of scope.
        EXPECT_EQ(recording.calls, c.calls) << c.network << c.story << c.runsTables << c.fresh;
    }
    ClearDirectorSeriesValue();
    EXPECT_EQ(recording.seriesValue, 0);
    gSettings->body.networkGame = network;
    gStoryMode = 0;
    gDirectorRunsTables = 0;
    gDirector = director;
}

} // namespace
