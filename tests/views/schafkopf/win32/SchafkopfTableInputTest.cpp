// The Schafkopf table's menus, keys and mouse buttons: which items of the main menu each phase
// offers, the announcements in their order, the bidding keys by the default key characters
// and the right and middle buttons. The table records the commands its buttons would run.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

#include "ResourceIds.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Input.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/OptionRecords.h"
#include "tournament/DirectorRows.h"
#include "tournament/TournamentDirector.h"
#include "views/win32/FourTableFixture.h"
#include "views/schafkopf/win32/SchafkopfTableWin.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/SideWindows.h"

namespace {

// The commands the table's buttons, keys and mouse buttons run, recorded instead of run.
class RecordingTable : public SchafkopfTableWin {
  public:
    // Appends the command and does nothing else, so pressing a button in a test leaves the phase,
    // the game and the window as they were.
    void DoCommand(int command) override { commands.push_back(command); }
    std::vector<int> commands;
};

// Seventeen characters and the closing zero. The letters y, r, n and c each occur twice, so a
// character alone does not name a button: the bidding phase decides, as when 'c' presses Weiter in
// the auction and Clubs in the call.
constexpr char kEnglishKeys[] = "4682yrynrcdhscn-+";

// Every item of the Game, Announce and Windows menus this table sets, and Settings.
constexpr int kMenuItems[] = {
    kMenuSuggestion,     kMenuSuperSmallCards, kMenuNewDeal,        kMenuOldGameAgain,
    kMenuRestMine,       kMenuGiveUp,          kMenuNextPairing,    kMenuNextGameDay,
    kMenuReception,      kMenuMealBreak,       kMenuContra,         kMenuRe,
    kMenuSupra,          kMenuResupra,         kMenuPlayRating,     kMenuLastTrick,
    kMenuCardsPlayed,    kMenuScore,           kMenuHints,          kMenuManualDeal,
    kMenuGameDayResults, kMenuLeagueTable,     kMenuTournament,     kMenuServer,
    kMenuOpenCardsSeat1, kMenuOpenCardsSeat2,  kMenuOpenCardsSeat3, kMenuSettings};

// ActiveItems resets exactly these items before each case. A button used by a key or click test
// but missing here would carry its shown, greyed or checked state from one case into the next.
constexpr int kBidItems[] = {
    kIPlayButton,      kNoButton,      kGoodButton,      kDiamondButton, kHeartButton,
    kSpadeButton,      kClubButton,    kSoloTypesList,   kReadyButton,   kContinueButton,
    kWeiterButton,     kYesButton,     kAuctionNoButton, kStockButton,   kSecretSoloButton,
    kFirstTrickButton, kPutAwayButton, kNewDealButton};

// Joins a real controller to a recording table on the base fixture's window. The tests write
// phases, options and game state straight into these objects instead of playing up to them, then
// read the menu or the recorded commands.
class SchafkopfInputTest : public FourTableTest {
  protected:
    // The base fixture comes first, because window_ and panel_, which the table is built on,
    // belong to it. The game must be initialised before the table that receives its pointer.
    void SetUp() override {
        FourTableTest::SetUp();
        // The defaults are loaded first and then overridden, so the key characters and the three
        // options below hold whatever the defaults are.
        SetSchafkopfOptionDefaults(&options_);
        // Copies 18 bytes, the terminator included, so the keys field must have room for at least
        // that many.
        std::memcpy(options_.keys, kEnglishKeys, sizeof kEnglishKeys);
        options_.partnershipMode = 0;
        // Both doubling options start switched on. The announcement test turns them off one at a
        // time and expects the menu to follow.
        options_.doubleRe = 1;
        options_.supResup = 1;
        std::memset(&rules_, 0, sizeof rules_);
        rules_.seriesEnd = 1;
        game_ = std::make_unique<SchafkopfController>();
        game_->Init(&gSettings->body, &options_, &rules_, false);
        // Seat 0 gets a different kind from the other three: it is the human's seat, and the tests
        // change seats[0] when they mean the human's hand or party.
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        game_->SetSeatKinds(kinds);
        table_ = new RecordingTable;
        table_->InitSchafkopf(game_.get(), gSettings, window_, nullptr, 0, &panel_, 1);
        menu_ = GetMenu(gMainWindow);
        // The settings are global and outlive the test, so the two fields that the tests overwrite
        // are saved here and put back in TearDown.
        savedMode_ = gSettings->body.tableMode;
        std::memcpy(savedPub_, gSettings->body.pubState, sizeof savedPub_);
        // Clears the house rule bits, so a pub case starts without any rule. Two tests set bit 1
        // or bit 2 themselves.
        gSettings->body.pubState[1] = 0;
        // Every window item has a pane to show, as once all side windows are built.
        SetCardsPlayedPaneMaker([](GameKind, HWND) -> Pane* { return nullptr; });
        // The makers return null, as no pane is built in these tests. That a maker is registered
        // is enough for the item to be offered; one test removes two of them again and expects
        // greyed items.
        SetOpenCardsPaneMaker([](GameKind, HWND) -> Pane* { return nullptr; });
        SetScorePaneMaker(kScoreSlot, [](GameKind, HWND) -> ScoreSheetPane* { return nullptr; });
    }
    // Puts the process-wide state back to its neutral values whichever test ran, so a story mode
    // or a held F4 does not reach the next test.
    void TearDown() override {
        SetCardsPlayedPaneMaker(nullptr);
        SetOpenCardsPaneMaker(nullptr);
        SetScorePaneMaker(kScoreSlot, nullptr);
        gStoryMode = 0;
        gKeyFlags.function[3] = 0;
        gSettings->body.tableMode = savedMode_;
        std::memcpy(gSettings->body.pubState, savedPub_, sizeof savedPub_);
        // The table was initialised with both the game and the base fixture's window, so it goes
        // first: game_ lives until the fixture is destroyed, and the base is torn down only
        // afterwards.
        delete table_;
        FourTableTest::TearDown();
    }

    // A fixed deal with fixed partners (the Eichel-Ober's holder and the seat across), played
    // from the first trick, the human with all eight cards.
    SchafkopfComputerPlayer* Deal() {
        game_->dealer = 3;
        // Each seat has twelve slots but receives only eight cards, so the last four slots of each
        // seat must read zero.
        std::memset(game_->dealtCards, 0, sizeof game_->dealtCards);
        // Counts down through the 32 cards without a duplicate: seat 0 gets 32 to 25, seat 1 24 to
        // 17, seat 2 16 to 9 and seat 3 8 to 1. For seat 2 and p = 3, slot 27 receives card 13.
        for (int seat = 0; seat < 4; ++seat)
            for (int p = 0; p < 8; ++p)
                game_->dealtCards[seat * 12 + p] = static_cast<std::uint8_t>(32 - seat * 8 - p);
        game_->NewDeal(true);
        // Set a second time so that play starts with dealer 3 whatever NewDeal has left in the
        // field.
        game_->dealer = 3;
        game_->StartPlay();
        // Tests write into the returned game object, for example the announcement count or the
        // trick number, to reach a state without playing to it.
        return game_->Game();
    }

    // GetMenuState returns -1 for an unknown item. That value has the greyed and disabled bits
    // set, so an item absent from the menu counts as not enabled.
    bool Enabled(int id) {
        return !(GetMenuState(menu_, static_cast<UINT>(id), MF_BYCOMMAND) &
                 (MF_GRAYED | MF_DISABLED));
    }
    // Forces one known starting state on the menu. An item must be listed in kMenuItems to be
    // forced; otherwise EnabledAfterUpdate could not tell whether UpdateMenus had set it.
    void SetAll(bool enabled) {
        for (int id : kMenuItems)
            EnableMenuItem(menu_, static_cast<UINT>(id),
                           MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    }
    // The set of the given items that are enabled after UpdateMenus, which must not depend on
    // what the menu showed before.
    std::set<int> EnabledAfterUpdate(std::initializer_list<int> ids) {
        // The update runs twice from opposite starting states. An item that UpdateMenus does not
        // touch stays enabled in the first run and greyed in the second, so it lands in only one
        // of the two sets.
        std::set<int> fromEnabled, fromGreyed;
        SetAll(true);
        table_->UpdateMenus();
        for (int id : ids)
            if (Enabled(id))
                fromEnabled.insert(id);
        SetAll(false);
        table_->UpdateMenus();
        for (int id : ids)
            if (Enabled(id))
                fromGreyed.insert(id);
        // A non-fatal check: the set is still returned, and the caller's own comparison reports as
        // well.
        EXPECT_EQ(fromEnabled, fromGreyed) << "an item keeps the state it had before";
        return fromGreyed;
    }

    // Only the given bidding items shown and enabled; shownDisabled shown but greyed.
    void ActiveItems(std::initializer_list<int> active,
                     std::initializer_list<int> shownDisabled = {}) {
        // Brings the listed buttons to the same state, hidden, enabled and unchecked, before
        // showing the wanted ones. Enabling matters because an earlier case may have greyed an
        // item, and unchecking because suit keys leave checks behind.
        for (int item : kBidItems) {
            HideItem(window_, item);
            EnableItem(window_, item);
            CheckItem(window_, item, false);
        }
        for (int item : active)
            ShowItem(window_, item);
        for (int item : shownDisabled) {
            ShowItem(window_, item);
            DisableItem(window_, item);
        }
        // Guards the cases that expect no command: without it they would also pass when the
        // buttons had never become active.
        for (int item : active)
            ASSERT_TRUE(IsItemActive(window_, item)) << item;
        // Drops what an earlier case recorded, so the following comparison sees only the commands
        // of its own key or click.
        table_->commands.clear();
    }
    // Puts the table in a phase and the game in a bidding step without running either. The steps
    // are single bits; by the cases below, 1 is the asking, 2 the auction, 4 the call, 8 the
    // choice, and 128 stands for fixed partners.
    void Bidding(TablePhase phase, int bidding) {
        table_->SetPhaseValue(phase);
        game_->biddingPhase = static_cast<std::int16_t>(bidding);
    }

    // The game is given the address of this member, so a change made in the middle of a test takes
    // effect at the next update.
    SchafkopfOptions options_{};
    DoppelkopfOptions rules_{};
    // Declared after options_ and rules_, and therefore destroyed before them, so the addresses
    // passed to Init stay valid for the game's whole life.
    std::unique_ptr<SchafkopfController> game_;
    // An owning raw pointer, deleted in TearDown rather than by a destructor so that the order
    // against the base fixture is fixed.
    RecordingTable* table_ = nullptr;
    // The main window's own menu, borrowed and not destroyed here.
    HMENU menu_ = nullptr;
    std::int16_t savedMode_ = 0;
    // The size of this array sets how many bytes are saved and restored, so it must not exceed the
    // settings field.
    std::int16_t savedPub_[9] = {};
};

// ---- Menus
// ---------------------------------------------------------------------------------------

struct MenuCase {
    // Goes into the trace and names the failing row.
    const char* what;
    TablePhase phase;
    // Three independent switches: practice selects the practice table mode, story turns on the
    // pub, and waiting marks a trick that has yet to be put away.
    bool practice, story, waiting;
    // Matters to these items in the pub: the manual deal is offered in room 1, the host's, and
    // withheld in room 4.
    int room;
    std::set<int> enabled; // of the items checked below
};

// Items with further conditions of their own, such as the announcements, the hints, the play
// rating and the series commands, are left to separate tests. An item expected in a row must be in
// this list, or the comparison cannot succeed.
constexpr std::initializer_list<int> kMatrixItems = {
    kMenuSuggestion,     kMenuNewDeal,        kMenuOldGameAgain,   kMenuRestMine,
    kMenuGiveUp,         kMenuReception,      kMenuMealBreak,      kMenuLastTrick,
    kMenuCardsPlayed,    kMenuScore,          kMenuManualDeal,     kMenuOpenCardsSeat1,
    kMenuOpenCardsSeat2, kMenuOpenCardsSeat3, kMenuSuperSmallCards};

// Sets phase, mode, pub, room and waiting trick for each row and compares the whole set of offered
// items, so an item offered too many fails just like a missing one.
TEST_F(SchafkopfInputTest, EveryPhaseOffersTheItemsItsGameAllows) {
    using enum TablePhase;
    // Rows are best read in pairs. With a deal on the table, practice adds the old game, the cards
    // played and the three open hands; a waiting trick takes away only the suggestion; the pub
    // adds the reception and the meal break.
    const MenuCase cases[] = {
        {"no game yet",
         kNoGame,
         false,
         false,
         false,
         0,
         {kMenuNewDeal, kMenuScore, kMenuSuperSmallCards}},
        {"no game yet, practice",
         kNoGame,
         true,
         false,
         false,
         0,
         {kMenuNewDeal, kMenuScore, kMenuSuperSmallCards}},
        {"the asking",
         kDeal,
         false,
         false,
         false,
         0,
         {kMenuSuggestion, kMenuLastTrick, kMenuScore, kMenuManualDeal, kMenuSuperSmallCards}},
        {"the asking, practice",
         kDeal,
         true,
         false,
         false,
         0,
         {kMenuSuggestion, kMenuOldGameAgain, kMenuLastTrick, kMenuCardsPlayed, kMenuScore,
          kMenuManualDeal, kMenuOpenCardsSeat1, kMenuOpenCardsSeat2, kMenuOpenCardsSeat3,
          kMenuSuperSmallCards}},
        {"the game choice, practice",
         kBidding,
         true,
         false,
         false,
         0,
         {kMenuSuggestion, kMenuOldGameAgain, kMenuLastTrick, kMenuCardsPlayed, kMenuScore,
          kMenuOpenCardsSeat1, kMenuOpenCardsSeat2, kMenuOpenCardsSeat3, kMenuSuperSmallCards}},
        {"play, first trick",
         kPlay,
         false,
         false,
         false,
         0,
         {kMenuSuggestion, kMenuRestMine, kMenuGiveUp, kMenuLastTrick, kMenuScore, kMenuManualDeal,
          kMenuSuperSmallCards}},
        {"play, a trick waits",
         kPlay,
         false,
         false,
         true,
         0,
         {kMenuRestMine, kMenuGiveUp, kMenuLastTrick, kMenuScore, kMenuManualDeal,
          kMenuSuperSmallCards}},
        {"game over",
         kGameOver,
         false,
         false,
         false,
         0,
         {kMenuNewDeal, kMenuLastTrick, kMenuScore, kMenuSuperSmallCards}},
        {"game over, practice",
         kGameOver,
         true,
         false,
         false,
         0,
         {kMenuNewDeal, kMenuOldGameAgain, kMenuLastTrick, kMenuCardsPlayed, kMenuScore,
          kMenuOpenCardsSeat1, kMenuOpenCardsSeat2, kMenuOpenCardsSeat3, kMenuSuperSmallCards}},
        {"pub, host's room",
         kDeal,
         false,
         true,
         false,
         1,
         {kMenuSuggestion, kMenuLastTrick, kMenuScore, kMenuManualDeal, kMenuReception,
          kMenuMealBreak, kMenuSuperSmallCards}},
        {"pub, another room",
         kDeal,
         false,
         true,
         false,
         4,
         {kMenuSuggestion, kMenuLastTrick, kMenuScore, kMenuReception, kMenuMealBreak,
          kMenuSuperSmallCards}},
        {"pub, at the table in play",
         kPlay,
         false,
         true,
         false,
         4,
         {kMenuSuggestion, kMenuRestMine, kMenuGiveUp, kMenuLastTrick, kMenuScore, kMenuReception,
          kMenuMealBreak, kMenuSuperSmallCards}},
        {"the room", kRoom, false, true, false, 4, {kMenuMealBreak, kMenuSuperSmallCards}},
        {"the reception", kLeaving, false, true, false, 4, {}},
    };
    // One deal serves all rows. The rows without a game run with these cards still in the
    // controller, so they show that the phase, not the presence of cards, withholds the items.
    Deal();
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each switch is written for each row, also when it is off, so the rows do not depend on
        // their order.
        gSettings->body.tableMode = c.practice ? kTableModePractice : 0;
        gStoryMode = c.story ? 1 : 0;
        game_->SetRoom(c.room);
        table_->SetPhaseValue(c.phase);
        table_->trickWaiting = c.waiting ? 1 : 0;
        EXPECT_EQ(EnabledAfterUpdate(kMatrixItems), c.enabled);
    }
}

// The play rating shows the long-run counters whatever the table is doing; leaving the pub,
// nothing of the table is offered.
TEST_F(SchafkopfInputTest, PlayRatingIsOfferedUntilThePubIsLeft) {
    Deal();
    for (TablePhase phase : {TablePhase::kNoGame, TablePhase::kDeal, TablePhase::kBidding,
                             TablePhase::kPlay, TablePhase::kGameOver, TablePhase::kRoom}) {
        table_->SetPhaseValue(phase);
        EXPECT_EQ(EnabledAfterUpdate({kMenuPlayRating}), (std::set<int>{kMenuPlayRating}))
            << "phase " << static_cast<int>(phase);
    }
    // Leaving is the one phase kept out of the loop above, because there the same item must turn
    // grey.
    table_->SetPhaseValue(TablePhase::kLeaving);
    EXPECT_TRUE(EnabledAfterUpdate({kMenuPlayRating}).empty());
}

TEST_F(SchafkopfInputTest, ItemsWithNothingBehindThemStayGreyed) {
    Deal();
    // Practice mode would offer the cards played at game over, so in the last check below only the
    // missing pane maker can be what greys that item.
    gSettings->body.tableMode = kTableModePractice;
    for (TablePhase phase : {TablePhase::kNoGame, TablePhase::kDeal, TablePhase::kBidding,
                             TablePhase::kPlay, TablePhase::kGameOver, TablePhase::kRoom}) {
        table_->SetPhaseValue(phase);
        EXPECT_TRUE(EnabledAfterUpdate({kMenuNextPairing, kMenuNextGameDay, kMenuGameDayResults,
                                        kMenuLeagueTable, kMenuTournament, kMenuServer})
                        .empty())
            << "phase " << static_cast<int>(phase);
        // The card-selection hints explain the cards of the game being played.
        EXPECT_EQ(EnabledAfterUpdate({kMenuHints}).empty(), phase != TablePhase::kPlay)
            << "phase " << static_cast<int>(phase);
    }
    // The Score window has its pane only once it is built: until then its item is greyed.
    SetScorePaneMaker(kScoreSlot, nullptr);
    SetCardsPlayedPaneMaker(nullptr);
    table_->SetPhaseValue(TablePhase::kGameOver);
    // The last trick stays offered although both makers are gone, so that item does not depend on
    // them.
    EXPECT_EQ(EnabledAfterUpdate({kMenuLastTrick, kMenuCardsPlayed, kMenuScore}),
              (std::set<int>{kMenuLastTrick}));
}

// While the director runs a league or a tournament, its commands and windows are offered at
// the table (the league table in a league, the tournament's window in a tournament); in the
// room and without a series they stay greyed, and the server is never played here.
TEST_F(SchafkopfInputTest, ASeriesCommandsAndWindowsAreOfferedWhileTheDirectorRunsIt) {
    Deal();
    // Stops before anything is changed, since the lines below write into the director.
    ASSERT_NE(gDirector, nullptr);
    // A reference to the director's own slot, so assigning to it exchanges the list in place. The
    // earlier handle is kept for the end of the test.
    Handle& pairings = gDirector->lists.List(kPairingList);
    const Handle kept = pairings;
    const std::int16_t keptMode = gDirector->series.seriesMode;
    pairings = NewHandle(2);
    gDirectorRunsTables = 1;
    const std::initializer_list<int> items = {kMenuNextPairing,    kMenuNextGameDay,
                                              kMenuGameDayResults, kMenuLeagueTable,
                                              kMenuTournament,     kMenuServer};
    for (const std::int16_t mode : {kLeagueMode, kTournamentMode}) {
        gDirector->series.seriesMode = mode;
        // The commands while the series runs; each window by the one rule of the side windows
        // (open only while the director has something for it to show).
        std::set<int> offered = {kMenuNextPairing, kMenuNextGameDay};
        // The expected windows are asked from SideWindowAvailable once the mode is set, so this
        // checks that the menu agrees with that function, not which windows it names. The server
        // is never added and must therefore stay greyed.
        for (int id : {kMenuGameDayResults, kMenuLeagueTable, kMenuTournament})
            if (SideWindowAvailable(id))
                offered.insert(id);
        for (TablePhase phase : {TablePhase::kNoGame, TablePhase::kPlay, TablePhase::kGameOver}) {
            table_->SetPhaseValue(phase);
            EXPECT_EQ(EnabledAfterUpdate(items), offered)
                << "mode " << mode << " phase " << static_cast<int>(phase);
        }
        table_->SetPhaseValue(TablePhase::kRoom);
        EXPECT_TRUE(EnabledAfterUpdate(items).empty()) << "mode " << mode;
    }
    // Back from the room to play, where the series items were offered just before. The mode is
    // still the tournament's, the last of the loop, so the director's switch is the only thing
    // that can grey them.
    table_->SetPhaseValue(TablePhase::kPlay);
    gDirectorRunsTables = 0;
    EXPECT_TRUE(EnabledAfterUpdate(items).empty()) << "a series the director does not run";
    // The test's own handle is released through the slot before the slot is overwritten; the other
    // way round, the kept list would be disposed instead.
    DisposeHandle(pairings);
    pairings = kept;
    gDirector->series.seriesMode = keptMode;
}

TEST_F(SchafkopfInputTest, SuggestionIsWithdrawnByThePubsHouseRule) {
    Deal();
    table_->SetPhaseValue(TablePhase::kDeal);
    gStoryMode = 1;
    game_->SetRoom(4);
    // Bit 2 of this word withdraws the suggestion.
    gSettings->body.pubState[1] = 1 << 2;
    EXPECT_TRUE(EnabledAfterUpdate({kMenuSuggestion}).empty());
    // Only the story mode changes; the room and the rule bit stay as they are. The suggestion
    // coming back shows that the bit has no effect outside the pub.
    gStoryMode = 0;
    EXPECT_EQ(EnabledAfterUpdate({kMenuSuggestion}), (std::set<int>{kMenuSuggestion}))
        << "the pub's rules only in the pub";
}

// Contra by the defenders before any announcement, Re by the declarers after exactly one,
// Supra after two, Resupra after three.
TEST_F(SchafkopfInputTest, AnnouncementsAreOfferedInTheirOrderToTheSideWhoseTurnItIs) {
    // The number of announcements made decides both the side and the item: an even count is the
    // defenders' turn, an odd one the declarers'. With a count of 2 the defenders get Supra and
    // the declarers nothing; at 4 the row is complete and neither side has a turn.
    struct Case {
        bool declarers;
        int count;
        std::set<int> enabled;
    };
    const Case cases[] = {
        {false, 0, {kMenuContra}},
        {true, 0, {}},
        {true, 1, {kMenuRe}},
        {false, 1, {}},
        {false, 2, {kMenuSupra}},
        {true, 2, {}},
        {true, 3, {kMenuResupra}},
        {false, 3, {}},
        {false, 4, {}},
        {true, 4, {}},
    };
    SchafkopfComputerPlayer* computer = Deal();
    ASSERT_TRUE(computer);
    table_->SetPhaseValue(TablePhase::kPlay);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "declarers " << c.declarers << ", count " << c.count);
        // Seat 0 is the human, so changing its party changes the side for which the menu is
        // offered.
        computer->seats[0].inDeclarerParty = c.declarers ? 1 : 0;
        // The doublings said so far, in the order they can come: Contra, Re, Supra, Resupra.
        const std::int16_t kinds[] = {0, 1, 8, 9};
        // Writes only as many entries as the case counts. Each position gets the same kind in
        // every case, so entries left from an earlier case do not contradict the order.
        for (int i = 0; i < c.count; ++i)
            computer->announcements[i].kind = kinds[i];
        computer->announcementCount = static_cast<std::int16_t>(c.count);
        EXPECT_EQ(EnabledAfterUpdate({kMenuContra, kMenuRe, kMenuSupra, kMenuResupra}), c.enabled);
    }
    // Without Supra and Resupra the third and fourth never come.
    options_.supResup = 0;
    // Defenders with two announcements were offered Supra in the cases above, so the empty set now
    // comes from the switched-off option alone.
    computer->seats[0].inDeclarerParty = 0;
    computer->announcementCount = 2;
    EXPECT_TRUE(EnabledAfterUpdate({kMenuContra, kMenuRe, kMenuSupra, kMenuResupra}).empty());
    // Without doubling none at all.
    options_.supResup = 1;
    options_.doubleRe = 0;
    // With no announcement yet and the human defending, Contra would be due; doubleRe switched off
    // withholds it, and switching it on again below brings it back.
    computer->announcementCount = 0;
    EXPECT_TRUE(EnabledAfterUpdate({kMenuContra, kMenuRe, kMenuSupra, kMenuResupra}).empty());
    options_.doubleRe = 1;
    EXPECT_EQ(EnabledAfterUpdate({kMenuContra}), (std::set<int>{kMenuContra}));
    // Only in play, and only while the human still holds every card.
    table_->SetPhaseValue(TablePhase::kBidding);
    EXPECT_TRUE(EnabledAfterUpdate({kMenuContra}).empty());
    table_->SetPhaseValue(TablePhase::kPlay);
    // Cards are numbered from 1, so zero empties the slot and leaves the human seven of eight
    // cards.
    computer->seats[0].hand[0] = 0;
    EXPECT_TRUE(EnabledAfterUpdate({kMenuContra}).empty());
}

TEST_F(SchafkopfInputTest, ThePubsAnyTimeRuleOpensAllFourAnnouncements) {
    SchafkopfComputerPlayer* computer = Deal();
    gStoryMode = 1;
    game_->SetRoom(4);
    // Bit 1 of the house rules. A defender after three announcements has nothing to say under the
    // normal order, so the four items offered below can only come from this rule.
    gSettings->body.pubState[1] = 1 << 1;
    computer->announcementCount = 3;
    computer->seats[0].inDeclarerParty = 0;
    for (TablePhase phase : {TablePhase::kDeal, TablePhase::kPlay, TablePhase::kGameOver}) {
        table_->SetPhaseValue(phase);
        EXPECT_EQ(EnabledAfterUpdate({kMenuContra, kMenuRe, kMenuSupra, kMenuResupra}),
                  (std::set<int>{kMenuContra, kMenuRe, kMenuSupra, kMenuResupra}))
            << "phase " << static_cast<int>(phase);
    }
    table_->SetPhaseValue(TablePhase::kRoom);
    EXPECT_TRUE(EnabledAfterUpdate({kMenuContra, kMenuRe, kMenuSupra, kMenuResupra}).empty())
        << "not in the room";
}

// Both conditions are needed for the item to be withheld: the Beg and the human as its declarer. A
// Beg by seat 2 and the human's own Suit Solo both leave it offered.
TEST_F(SchafkopfInputTest, RestMineIsWithheldFromTheHumansOwnBeg) {
    SchafkopfComputerPlayer* computer = Deal();
    table_->SetPhaseValue(TablePhase::kPlay);
    struct Case {
        GameTypeWord word;
        int declarer;
        bool restMine;
    };
    // 128 Beg, 0x10080 Beg with Tout bit, 4 Suit Solo.
    for (const Case& c : {Case{128, 0, false}, Case{128 | 0x10000, 0, false}, Case{128, 2, true},
                          Case{4, 0, true}}) {
        computer->gameType.word = c.word;
        computer->declarer = c.declarer;
        // Only one item is asked for, so the count is 1 when it is offered and 0 when it is not.
        EXPECT_EQ(EnabledAfterUpdate({kMenuRestMine}).count(kMenuRestMine) == 1, c.restMine)
            << "word " << c.word << " declarer " << c.declarer;
    }
}

TEST_F(SchafkopfInputTest, ManualDealBeforeTheFirstTrickIsOverOutsideTheGermanCall) {
    using enum TablePhase;
    SchafkopfComputerPlayer* computer = Deal();
    // The cases use 1 for the first trick and 2 for the second, so this numbering has to hold
    // before their results mean anything.
    ASSERT_EQ(computer->trickNumber, 1) << "tricks count from 1";
    struct Case {
        const char* what;
        TablePhase phase;
        // The mode goes into the partnership option; of the three values tried in the first trick,
        // only 2, the German call, withholds the manual deal.
        int trick, mode;
        bool story;
        int room;
        bool enabled;
    };
    const Case cases[] = {
        {"the asking", kDeal, 1, 0, false, 0, true},
        {"the game choice", kBidding, 1, 0, false, 0, false},
        {"first trick", kPlay, 1, 0, false, 0, true},
        {"first trick, two partner cards", kPlay, 1, 1, false, 0, true},
        {"first trick, German call", kPlay, 1, 2, false, 0, false},
        {"second trick", kPlay, 2, 0, false, 0, false},
        {"game over", kGameOver, 1, 0, false, 0, false},
        {"pub, host's room", kDeal, 1, 0, true, 1, true},
        {"pub, another room", kDeal, 1, 0, true, 3, false},
    };
    // Trick, mode, story and room are set anew for each case, so the German call or the second
    // trick does not influence the rows after it.
    for (const Case& c : cases) {
        table_->SetPhaseValue(c.phase);
        computer->trickNumber = static_cast<std::int16_t>(c.trick);
        options_.partnershipMode = static_cast<std::int16_t>(c.mode);
        gStoryMode = c.story ? 1 : 0;
        game_->SetRoom(c.room);
        EXPECT_EQ(EnabledAfterUpdate({kMenuManualDeal}).count(kMenuManualDeal) == 1, c.enabled)
            << c.what;
    }
}

// Outside the pub the settings are offered in both rooms tried; in the pub, the host's room offers
// them freely and room 4 only while F4 is held.
TEST_F(SchafkopfInputTest, SettingsFollowTheRoomAndThePubsF4) {
    struct Case {
        const char* what;
        bool story;
        int room;
        bool f4;
        bool enabled;
    };
    const Case cases[] = {
        {"plain table", false, 0, false, true},
        {"room 1", false, 1, false, true},
        {"pub, host's room", true, 1, false, true},
        {"pub table", true, 4, false, false},
        {"pub table, F4 held", true, 4, true, true},
    };
    Deal();
    table_->SetPhaseValue(TablePhase::kPlay);
    for (const Case& c : cases) {
        gStoryMode = c.story ? 1 : 0;
        game_->SetRoom(c.room);
        // The flags are counted from zero, so index 3 is F4.
        gKeyFlags.function[3] = c.f4 ? 1 : 0;
        EXPECT_EQ(EnabledAfterUpdate({kMenuSettings}).count(kMenuSettings) == 1, c.enabled)
            << c.what;
    }
}

// The shell asks the table in its slot when a menu opens.
TEST_F(SchafkopfInputTest, OpeningAMenuAsksTheTable) {
    Deal();
    // The slot is borrowed for this test, so that the shell's menu handling reaches the recording
    // table.
    Pane* shellTable = gPaneSlots[kTableSlot];
    gPaneSlots[kTableSlot] = table_;
    for (auto [phase, newDeal] :
         {std::pair{TablePhase::kPlay, false}, std::pair{TablePhase::kGameOver, true}}) {
        table_->SetPhaseValue(phase);
        // Starts New Deal in the opposite of the expected state: enabled in play, where it must
        // turn grey, and greyed at game over, where it must turn on. Without an update by the
        // table the check on it would fail.
        SetAll(!newDeal);
        // SendMessage returns only after the window procedure has handled the message, so the menu
        // can be read at once.
        SendMessageA(gMainWindow, WM_INITMENU, reinterpret_cast<WPARAM>(menu_), 0);
        EXPECT_EQ(Enabled(kMenuNewDeal), newDeal) << "phase " << static_cast<int>(phase);
        EXPECT_EQ(Enabled(kMenuGiveUp), !newDeal) << "phase " << static_cast<int>(phase);
    }
    // Must be put back before TearDown deletes table_, or the slot would point at a deleted pane.
    gPaneSlots[kTableSlot] = shellTable;
}

// ---- Keys
// ----------------------------------------------------------------------------------------

struct KeyCase {
    const char* what;
    TablePhase phase;
    int bidding;
    std::initializer_list<int> active;
    // A character, or one of the control codes 13 for Return and 3 for Enter.
    int key;
    std::vector<int> commands;
    int toggled; // the suit button whose check the key inverted, 0 none
};

TEST_F(SchafkopfInputTest, TheBiddingKeysPressTheButtonsOfTheirPhase) {
    using enum TablePhase;
    // Shows how the phase settles shared keys. 'r' presses Good while that is active and Ready
    // otherwise, yet in the choice Return goes straight to Ready. 'c' means Continue in the asking
    // but does nothing in the wait, where Return continues.
    const KeyCase cases[] = {
        {"asking: I play", kDeal, 1, {kIPlayButton, kNoButton}, 'y', {kIPlayButton}, 0},
        {"asking: No", kDeal, 1, {kIPlayButton, kNoButton}, 'n', {kNoButton}, 0},
        {"asking: Continue", kDeal, 1, {kContinueButton}, 'c', {kContinueButton}, 0},
        {"asking: Return", kDeal, 1, {kContinueButton}, 13, {kContinueButton}, 0},
        {"asking: Enter", kDeal, 1, {kContinueButton}, 3, {kContinueButton}, 0},
        {"asking: another key", kDeal, 1, {kIPlayButton, kNoButton, kContinueButton}, 'r', {}, 0},
        {"asking: a suit key", kDeal, 1, {kIPlayButton, kNoButton, kDiamondButton}, 'd', {}, 0},
        {"fixed partners: no bidding keys",
         kDeal,
         128,
         {kIPlayButton, kNoButton, kContinueButton},
         'y',
         {},
         0},
        {"auction: Yes",
         kBidding,
         2,
         {kYesButton, kAuctionNoButton, kWeiterButton},
         'y',
         {kYesButton},
         0},
        {"auction: No",
         kBidding,
         2,
         {kYesButton, kAuctionNoButton, kWeiterButton},
         'n',
         {kAuctionNoButton},
         0},
        {"auction: Weiter", kBidding, 2, {kWeiterButton}, 'c', {kWeiterButton}, 0},
        {"auction: Return", kBidding, 2, {kWeiterButton}, 13, {kWeiterButton}, 0},
        {"call: Diamonds",
         kBidding,
         4,
         {kDiamondButton, kHeartButton, kSpadeButton, kClubButton, kReadyButton},
         'd',
         {kDiamondButton},
         kDiamondButton},
        {"call: Hearts",
         kBidding,
         4,
         {kDiamondButton, kHeartButton, kSpadeButton, kClubButton, kReadyButton},
         'h',
         {kHeartButton},
         kHeartButton},
        {"call: Spades",
         kBidding,
         4,
         {kDiamondButton, kHeartButton, kSpadeButton, kClubButton, kReadyButton},
         's',
         {kSpadeButton},
         kSpadeButton},
        {"call: Clubs, not Continue",
         kBidding,
         4,
         {kDiamondButton, kHeartButton, kSpadeButton, kClubButton, kReadyButton, kContinueButton},
         'c',
         {kClubButton},
         kClubButton},
        {"call: Ready",
         kBidding,
         4,
         {kDiamondButton, kHeartButton, kSpadeButton, kClubButton, kReadyButton},
         'r',
         {kReadyButton},
         0},
        {"call: Return",
         kBidding,
         4,
         {kDiamondButton, kHeartButton, kSpadeButton, kClubButton, kReadyButton},
         13,
         {kReadyButton},
         0},
        {"choice: Good before Ready",
         kBidding,
         8,
         {kGoodButton, kSoloTypesList, kReadyButton},
         'r',
         {kGoodButton},
         0},
        {"choice: Ready without Good",
         kBidding,
         8,
         {kSoloTypesList, kReadyButton},
         'r',
         {kReadyButton},
         0},
        {"named: Good", kBidding, 16, {kGoodButton, kReadyButton}, 'r', {kGoodButton}, 0},
        {"named: suit",
         kBidding,
         16,
         {kGoodButton, kDiamondButton, kHeartButton, kSpadeButton, kClubButton, kReadyButton},
         's',
         {kSpadeButton},
         kSpadeButton},
        {"choice: Return",
         kBidding,
         8,
         {kGoodButton, kSoloTypesList, kReadyButton},
         13,
         {kReadyButton},
         0},
        {"wait: Return continues", kBidding, 32, {kContinueButton}, 13, {kContinueButton}, 0},
        {"wait: Continue's key does not", kBidding, 32, {kContinueButton}, 'c', {}, 0},
        {"start of play: Ready", kBidding, 64, {kReadyButton}, 'r', {kReadyButton}, 0},
        {"start of play: no Good", kBidding, 64, {kGoodButton, kReadyButton}, 'y', {}, 0},
        {"play: bidding keys do nothing",
         kPlay,
         64,
         {kIPlayButton, kNoButton, kReadyButton, kYesButton},
         'y',
         {},
         0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        Bidding(c.phase, c.bidding);
        ActiveItems(c.active);
        // HandleKey takes a signed character; the largest value used here is 'y', 121, so the cast
        // loses nothing.
        table_->HandleKey(static_cast<std::int8_t>(c.key));
        EXPECT_EQ(table_->commands, c.commands);
        // Relies on the four suit buttons having consecutive numbers from Diamonds to Clubs.
        // ActiveItems has cleared the checks and DoCommand only records, so a check found here was
        // set by the key handling itself. A toggled value of 0 matches no suit and demands four
        // unchecked buttons.
        for (int suit = kDiamondButton; suit <= kClubButton; ++suit)
            EXPECT_EQ(IsItemChecked(window_, suit), suit == c.toggled) << suit;
    }
}

// Covers both ways a button can be inactive, shown but greyed and not shown, because a key must
// respect either.
TEST_F(SchafkopfInputTest, AKeyOfAHiddenOrDisabledButtonDoesNothing) {
    Bidding(TablePhase::kDeal, 1);
    ActiveItems({kNoButton}, {kIPlayButton});
    table_->HandleKey('y');
    EXPECT_TRUE(table_->commands.empty()) << "I play disabled";
    ActiveItems({kNoButton});
    table_->HandleKey('y');
    EXPECT_TRUE(table_->commands.empty()) << "I play hidden";
    Bidding(TablePhase::kBidding, 4);
    ActiveItems({kReadyButton}, {kDiamondButton});
    table_->HandleKey('d');
    EXPECT_TRUE(table_->commands.empty());
    EXPECT_FALSE(IsItemChecked(window_, kDiamondButton)) << "a disabled suit keeps its check";
    Bidding(TablePhase::kBidding, 2);
    // Return belongs to Weiter in the auction. With Weiter hidden it must do nothing, rather than
    // fall back to Yes or No, which are active.
    ActiveItems({kYesButton, kAuctionNoButton});
    table_->HandleKey(13);
    EXPECT_TRUE(table_->commands.empty()) << "Weiter hidden";
}

// The first press checks Hearts and the second clears it again, and the command is sent both
// times, not only when the check is set.
TEST_F(SchafkopfInputTest, ASuitKeyTogglesItsButtonBackAndForth) {
    Bidding(TablePhase::kBidding, 4);
    ActiveItems({kDiamondButton, kHeartButton, kSpadeButton, kClubButton, kReadyButton});
    table_->HandleKey('h');
    table_->HandleKey('h');
    EXPECT_FALSE(IsItemChecked(window_, kHeartButton));
    EXPECT_EQ(table_->commands, (std::vector<int>{kHeartButton, kHeartButton}));
}

TEST_F(SchafkopfInputTest, PlusAndMinusStepTheGameList) {
    Bidding(TablePhase::kBidding, 8);
    ActiveItems({kSoloTypesList, kReadyButton});
    // Empties the list first, so that the rows are exactly the three added below and the last row
    // is number 2.
    SendDlgItemMessageA(window_, kSoloTypesList, CB_RESETCONTENT, 0, 0);
    for (const char* row : {"Call Game", "Wenz", "Suit Solo"})
        SendDlgItemMessageA(window_, kSoloTypesList, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(row));
    // An index of -1 removes the selection, which is the starting point for the first step: '+'
    // must go to row 0 from there.
    SendDlgItemMessageA(window_, kSoloTypesList, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    // Reads the selection afresh at each call; without a selection the message returns -1.
    auto row = [&] {
        return static_cast<int>(SendDlgItemMessageA(window_, kSoloTypesList, CB_GETCURSEL, 0, 0));
    };
    // From no row: the first, then down to the last and no further; back up to the first.
    const std::pair<char, int> steps[] = {{'+', 0}, {'+', 1}, {'+', 2}, {'+', 2},
                                          {'-', 1}, {'-', 0}, {'-', 0}};
    for (auto [key, expected] : steps) {
        table_->HandleKey(key);
        EXPECT_EQ(row(), expected) << key;
    }
    // Seven presses give seven commands, including the two at the ends of the list that did not
    // move the selection.
    EXPECT_EQ(table_->commands, std::vector<int>(7, kSoloTypesList)) << "each step tells the table";
    // Other key characters step it when the player chose them.
    options_.keys[15] = 'u';
    // Index 16 steps down the list and index 15 up. From row 0, 'j' therefore reaches row 1.
    options_.keys[16] = 'j';
    table_->HandleKey('j');
    EXPECT_EQ(row(), 1);
    table_->HandleKey('+');
    EXPECT_EQ(row(), 1) << "'+' is no longer the key";
    // A hidden list does not move.
    HideItem(window_, kSoloTypesList);
    // With the list visible, 'u' would have moved from row 1 to row 0, so the unchanged row shows
    // that the key was ignored.
    table_->HandleKey('u');
    EXPECT_EQ(row(), 1);
}

// ---- Mouse buttons
// -------------------------------------------------------------------------------

struct ClickCase {
    const char* what;
    TablePhase phase;
    int bidding;
    std::initializer_list<int> active;
    // Decides whether the right button puts the trick away in play; the same active buttons are
    // tried with and without a waiting trick.
    bool waiting;
    // The commands expected from the two buttons, an empty list meaning that the click does
    // nothing.
    std::vector<int> right, middle;
};

TEST_F(SchafkopfInputTest, RightAndMiddleButtonsPressTheAnswerOfTheirPhase) {
    using enum TablePhase;
    const ClickCase cases[] = {
        {"asking",
         kDeal,
         1,
         {kIPlayButton, kNoButton, kContinueButton},
         false,
         {kIPlayButton},
         {kNoButton}},
        {"asking, I play answered",
         kDeal,
         1,
         {kNoButton, kContinueButton},
         false,
         {kNoButton},
         {kNoButton}},
        {"asking, answered", kDeal, 1, {kContinueButton}, false, {kContinueButton}, {}},
        {"asking, nothing active", kDeal, 1, {}, false, {}, {}},
        {"auction",
         kBidding,
         2,
         {kYesButton, kAuctionNoButton, kWeiterButton},
         false,
         {kYesButton},
         {}},
        {"auction, answered",
         kBidding,
         2,
         {kAuctionNoButton, kWeiterButton},
         false,
         {kWeiterButton},
         {}},
        {"call", kBidding, 4, {kDiamondButton, kReadyButton}, false, {kReadyButton}, {}},
        {"choice",
         kBidding,
         8,
         {kGoodButton, kSoloTypesList, kReadyButton},
         false,
         {kReadyButton},
         {}},
        {"fixed partners", kDeal, 128, {kIPlayButton, kNoButton, kContinueButton}, false, {}, {}},
        {"play, trick waits", kPlay, 64, {kPutAwayButton, kNoButton}, true, {kPutAwayButton}, {}},
        {"play, no trick waits", kPlay, 64, {kPutAwayButton, kNoButton}, false, {}, {}},
        {"game over", kGameOver, 64, {kNewDealButton, kNoButton}, false, {kNewDealButton}, {}},
        {"no game", kNoGame, 0, {kNewDealButton, kIPlayButton, kNoButton}, false, {}, {}},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        Bidding(c.phase, c.bidding);
        table_->trickWaiting = c.waiting ? 1 : 0;
        ActiveItems(c.active);
        table_->HandleRightClick();
        EXPECT_EQ(table_->commands, c.right) << "right";
        // Keeps the right button's command out of the middle button's result. The buttons
        // themselves are still as ActiveItems left them, because the recorded command was not run.
        table_->commands.clear();
        table_->HandleMiddleClick();
        EXPECT_EQ(table_->commands, c.middle) << "middle";
    }
}

} // namespace
