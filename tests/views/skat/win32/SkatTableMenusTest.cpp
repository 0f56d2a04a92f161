// The Skat table's menu items as the menu opens: by phase, story, practice, network and
// director-run tables, the pub's house rules, the claim and the trick, and the two room
// phases. Each row lists the items that may be chosen, from the table of rules the menu
// follows, not from the code.
#include "views/win32/SkatTestTable.h"

#include <functional>
#include <set>
#include <string>

#include "games/skat/SkatCards.h"
#include "platform/Handles.h"
#include "platform/win32/Menus.h"
#include "records/SettingsLayout.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/SideWindows.h"

namespace skat_table {
namespace {

// Every item of the Skat menu the table sets.
constexpr int kItems[] = {701, 702, 703, 704, 705, 706, 707, 709, 710, 712, 713,          802,
                          803, 804, 805, 807, 808, 809, 810, 811, 814, 815, kMenuSettings};

// Each test puts the table and the program's global settings into a state, lets the table update
// the Skat menu attached to the main window, and reads the items back from that menu. The state
// lives in globals shared by all rows, so a row is only meaningful after ResetFlags, and TearDown
// resets once more for the tests that follow.
class SkatTableMenusTest : public SkatTableTest {
  public:
    // The main window's own menu must be fetched before SetMenu replaces it, or TearDown would
    // have nothing to put back.
    void SetUp() override {
        SkatTableTest::SetUp();
        programMenu_ = GetMenu(gMainWindow);
        skatMenu_ = LoadMenuA(gAppInstance, MAKEINTRESOURCEA(kSkatMenu));
        ASSERT_NE(skatMenu_, nullptr);
        SetMenu(gMainWindow, skatMenu_);
    }
    // The program's menu goes back first, so that the Skat menu is no longer attached to the
    // window when it is destroyed. Windows frees a menu by itself only with the window that holds
    // it, so the detached one has to be destroyed here.
    void TearDown() override {
        SetMenu(gMainWindow, programMenu_);
        DestroyMenu(skatMenu_);
        ResetFlags();
        SkatTableTest::TearDown();
    }

    // Brings back a single table outside story, network and director play, without Contra and
    // without house rules. Whatever a row's setup changes in the globals must be undone here, or
    // it leaks into the next row.
    void ResetFlags() {
        gStoryMode = 0;
        gDirectorRunsTables = 0;
        gSettings->body.networkGame = 0;
        gSettings->body.tableMode = kTableModeFourPerson; // a single table
        gSettings->body.pubState[1] = 0;
        gSettings->body.skatContraOn = 0;
        gSettings->body.skatContraWithoutBid = 0;
        if (!gDirector)
            return;
        // Frees the handles UsePairings made. List gives the slot itself, and clearing it keeps
        // the next ResetFlags from disposing of the same handle twice.
        for (int list : {kPairingList, kStandingsList})
            if (gDirector->lists.List(list)) {
                DisposeHandle(gDirector->lists.List(list));
                gDirector->lists.List(list) = nullptr;
            }
        gDirector->series.seriesMode = 1;
        gDirector->series.pairingCount = 0;
        for (int slot : {kPairingsSlot, kLeagueTableSlot, kTournamentSlot})
            SetScorePaneMaker(slot, nullptr);
    }

    // Only ids in kItems are looked up, so an item missing from that array could be enabled
    // without a row noticing.
    std::set<int> EnabledItems() {
        table->UpdateMenus();
        std::set<int> enabled;
        for (int id : kItems)
            if (IsMenuItemEnabled(skatMenu_, id))
                enabled.insert(id);
        return enabled;
    }

    // The human declares a Grand at 18 and the cards are being played at the first trick,
    // with `leader` to lead and no card in the trick.
    void InPlay(int declarer, int leader) {
        // The deal and the auction's end come first because the lines after them overwrite parts
        // of the deal state by hand; the declaration and the play leading here are skipped.
        Deal();
        EndAuction(declarer, 18, false);
        SkatDealState& state = *game->dealState;
        state.gameType = kSkatGrand;
        // The declaration word is split into the three work record fields, so that the contract
        // agrees with the game type set above it.
        ParseDeclarationWord(kDeclGrand, &state.workRecord.contractByte,
                             &state.workRecord.nullVariant, &state.workRecord.trumpSuit);
        state.trickNumber = 1;
        // With the trick empty, leader 0 means the human leads, and leader 1 means the human is
        // still to follow. The rows expect item 706 for a leading human declarer and not for a
        // following one.
        state.trickLeader = static_cast<std::uint8_t>(leader);
        state.trickCards[0] = state.trickCards[1] = state.trickCards[2] = 0;
        table->phase = TablePhase::kPlay;
        table->putAway = 0;
    }
    // A full trick waits to be put away.
    void TrickWaits() {
        // Must come after InPlay, which empties the trick and clears putAway. Three nonzero cards
        // make the trick full.
        SkatDealState& state = *game->dealState;
        state.trickLeader = 1;
        state.trickCards[0] = 1;
        state.trickCards[1] = 2;
        state.trickCards[2] = 3;
        table->putAway = 1;
    }
    // Seat `declarer` plays a Null Ouvert Hand.
    void NullOuvertBy(int declarer) {
        // InPlay leaves a Grand behind, so both the game type and the contract fields are replaced
        // afterwards. The rows expect 814 when seat 1 declares and 815 when seat 2 does.
        InPlay(declarer, 0);
        SkatDealState& state = *game->dealState;
        state.gameType = kSkatNull;
        ParseDeclarationWord(kDeclNullOuvertHand, &state.workRecord.contractByte,
                             &state.workRecord.nullVariant, &state.workRecord.trumpSuit);
        // Reads the word back from the controller, to show that the fields written by hand are the
        // ones it builds the declaration from.
        ASSERT_NE(game->GetDeclarationWord() & kDeclNullOuvertHand, 0);
    }
    // Sets visibility and enabling together; with the game over, the rows expect 703 to follow
    // them.
    void ShowContinue(bool shown) {
        table->ShowItem(kSkatContinue, shown);
        table->EnableItem(kSkatContinue, shown);
    }
    // The director holds a league (or a tournament) whose windows have their panes.
    void UsePairings(std::int16_t mode = kLeagueMode) {
        ASSERT_NE(gDirector, nullptr);
        // The handle's two bytes are left unfilled. It stays in the director's list until
        // ResetFlags disposes of it, so call this once per row.
        gDirector->lists.List(kPairingList) = NewHandle(2);
        gDirector->series.seriesMode = mode;
        gDirector->series.pairingCount = 1;
        // A tournament gets no standings list, and its row accordingly lacks item 809, which the
        // league rows have.
        if (mode == kLeagueMode)
            gDirector->lists.List(kStandingsList) = NewHandle(2);
        // The maker is registered but makes no pane: the slot counts as filled without a window
        // being built. ResetFlags empties the slots again.
        for (int slot : {kPairingsSlot, kLeagueTableSlot, kTournamentSlot})
            SetScorePaneMaker(slot, [](GameKind, HWND) -> ScoreSheetPane* { return nullptr; });
    }

    // The menu the main window had before the test; only borrowed, never destroyed here.
    HMENU programMenu_ = nullptr;
    HMENU skatMenu_ = nullptr;
};

} // namespace

// The sets are compared whole, so an item enabled too many fails a row just as a missing one does.
TEST_F(SkatTableMenusTest, ItemsFollowThePhaseTheTableAndTheGame) {
    struct Row {
        const char* what;
        // The fixture is passed in, so the lambdas need no captures and can call its helpers.
        std::function<void(SkatTableMenusTest&)> setUp;
        std::set<int> enabled;
    };
    using T = SkatTableMenusTest;
    const Row rows[] = {
        {"no game yet, in practice",
         [](T& t) {
             gSettings->body.tableMode = kTableModePractice;
             t.table->phase = TablePhase::kNoGame;
         },
         {703, 802}},
        {"the auction", [](T& t) { t.StartAuction(2); }, {701, 702, 802, 803, 805, 807}},
        {"the auction in practice",
         [](T& t) {
             // Practice adds 705, 804, 814 and 815 to the plain auction's items.
             gSettings->body.tableMode = kTableModePractice;
             t.StartAuction(2);
         },
         {701, 702, 705, 802, 803, 804, 805, 807, 814, 815}},
        // The series windows open while the director holds a series they show.
        {"the auction at a director-run table without pairings",
         [](T& t) {
             // The auction starts as at a single table and the flag is raised afterwards, so only
             // the menu sees the director. Items 701 and 807 drop out.
             t.StartAuction(2);
             gDirectorRunsTables = 1;
         },
         {702, 802, 803, 805}},
        {"a network table with a league's pairings, the pairing's last game not reached",
         [](T& t) {
             t.StartAuction(2);
             gSettings->body.networkGame = 1;
             gDirectorRunsTables = 1; // as the program sets it at a network table
             t.UsePairings();
         },
         {702, 710, 802, 803, 805, 808, 809, 810}},
        {"a director-run league table at the pairing's last game",
         [](T& t) {
             t.StartAuction(2);
             gDirectorRunsTables = 1;
             t.UsePairings();
             // This note alone brings in 709; the other items match the network league row.
             t.table->lastGameNote = 1;
         },
         {702, 709, 710, 802, 803, 805, 808, 809, 810}},
        {"a director-run tournament table",
         [](T& t) {
             t.StartAuction(2);
             gDirectorRunsTables = 1;
             t.UsePairings(kTournamentMode);
         },
         {702, 710, 802, 803, 805, 808, 810}},
        {"the story's first room, the auction",
         [](T& t) {
             gStoryMode = 1;
             t.game->room = 1;
             t.StartAuction(2);
         },
         {701, 702, 712, 713, 802, 803, 805, 807}},
        {"another room whose house rules forbid suggestions and allow Contra always",
         [](T& t) {
             gStoryMode = 1;
             t.game->room = 3;
             // Both house rule bits are set. Against the first room, 701 and 807 go and 704 comes.
             gSettings->body.pubState[1] = 4 | 2;
             t.StartAuction(2);
         },
         {702, 704, 712, 713, 802, 803, 805}},
        {"house rules outside the story count for nothing",
         [](T& t) {
             // The same bits with gStoryMode at 0 must give exactly the plain auction's set.
             gSettings->body.pubState[1] = 4 | 2;
             t.StartAuction(2);
         },
         {701, 702, 802, 803, 805, 807}},
        {"the declaration",
         [](T& t) { t.EnterDeclaration(18, false); },
         {701, 702, 707, 802, 803, 805}},
        {"play, the human declarer leads",
         [](T& t) { t.InPlay(0, 0); },
         {701, 702, 706, 707, 802, 803, 805}},
        {"play, the human declarer follows",
         [](T& t) { t.InPlay(0, 1); },
         {701, 702, 707, 802, 803, 805}},
        {"play, a trick waits for the human declarer",
         [](T& t) {
             t.InPlay(0, 0);
             t.TrickWaits();
         },
         {702, 706, 707, 802, 803, 805}},
        {"play, the human declarer leads after a claim",
         [](T& t) {
             t.InPlay(0, 0);
             // The claim takes 706 away although the human declarer still leads.
             t.game->claimActive = 1;
         },
         {701, 702, 707, 802, 803, 805}},
        {"play, Ramsch, the human leads",
         [](T& t) {
             t.InPlay(0, 0);
             // Only the game type changes; the contract fields still hold the Grand, so the
             // missing 706 rests on the type.
             t.game->dealState->gameType = kSkatRamsch;
         },
         {701, 702, 707, 802, 803, 805}},
        {"play, a defender leads; Contra may be said",
         [](T& t) {
             gSettings->body.skatContraOn = 1;
             gSettings->body.skatContraWithoutBid = 1;
             t.InPlay(1, 0);
         },
         {701, 702, 704, 707, 802, 803, 805}},
        {"play at a network table",
         [](T& t) {
             t.InPlay(0, 0);
             gSettings->body.networkGame = 1;
         },
         {702, 706, 707, 802, 803, 805}},
        {"play, seat 1 plays Null Ouvert",
         [](T& t) { t.NullOuvertBy(1); },
         {701, 702, 707, 802, 803, 805, 814}},
        {"play, seat 2 plays Null Ouvert",
         [](T& t) { t.NullOuvertBy(2); },
         {701, 702, 707, 802, 803, 805, 815}},
        {"game over with Continue",
         [](T& t) {
             t.InPlay(0, 0);
             t.table->phase = TablePhase::kGameOver;
             t.ShowContinue(true);
         },
         {703, 802, 803, 805}},
        {"game over without Continue",
         [](T& t) {
             t.InPlay(0, 0);
             t.table->phase = TablePhase::kGameOver;
             t.ShowContinue(false);
         },
         {802, 803, 805}},
        {"the list over with Continue, in practice",
         [](T& t) {
             gSettings->body.tableMode = kTableModePractice;
             t.InPlay(0, 0);
             t.table->phase = TablePhase::kListOver;
             t.ShowContinue(true);
         },
         {703, 705, 802, 803, 804, 805, 814, 815}},
        // A room scene leaves the meal break only, and nothing to sort.
        {"a room scene of the story, in practice, at a director-run table",
         [](T& t) {
             // Story, practice and a league would each enable items in other phases; setting them
             // together shows that the room phase overrides them.
             gStoryMode = 1;
             gSettings->body.tableMode = kTableModePractice;
             gDirectorRunsTables = 1;
             t.UsePairings();
             t.InPlay(0, 0);
             t.table->phase = TablePhase::kRoom;
         },
         {713}},
        {"leaving the table, in the story and in practice",
         [](T& t) {
             gStoryMode = 1;
             gSettings->body.tableMode = kTableModePractice;
             gSettings->body.networkGame = 1;
             t.InPlay(0, 0);
             t.table->phase = TablePhase::kLeaving;
         },
         {}},
    };
    for (const Row& row : rows) {
        // The flags are cleared before the new table is made, so it does not start under the
        // previous row's settings. A failed comparison does not stop the loop, and the row's text
        // names it.
        ResetFlags();
        MakeTable();
        row.setUp(*this);
        EXPECT_EQ(EnabledItems(), row.enabled) << row.what;
    }
}

// The sorting item carries a check mark while the hand is sorted; a room scene goes back to
// the whole menu when the table returns.
TEST_F(SkatTableMenusTest, SortingIsCheckedAndARoomSceneGivesTheMenuBack) {
    StartAuction(2);
    // Sorted comes first, so the second pass proves that an existing check mark is taken off
    // again.
    for (std::uint8_t sorted : {1, 0}) {
        table->sortFlag = sorted;
        table->UpdateMenus();
        // GetMenuState answers all bits set for an item that does not exist, which would look
        // checked; the pass with 0 catches that.
        EXPECT_EQ((GetMenuState(skatMenu_, 702, MF_BYCOMMAND) & MF_CHECKED) != 0, sorted != 0);
    }
    // No hand to sort in a room scene.
    table->phase = TablePhase::kRoom;
    // The story is off here, so even 713, which the story's room scene keeps, is disabled.
    EXPECT_EQ(EnabledItems(), (std::set<int>{}));
    table->phase = TablePhase::kDeal;
    // The same set as the plain auction's row: the room scene left nothing disabled behind it.
    EXPECT_EQ(EnabledItems(), (std::set<int>{701, 702, 802, 803, 805, 807}));
}

} // namespace skat_table
