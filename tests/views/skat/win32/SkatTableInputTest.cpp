// The Skat table's input: the table keys with the user's redefinitions, the keys, right and
// middle clicks of each phase, the hit test over overlapping cards, clicks on cards and zones,
// and the timer step's automatic Put Away and the end of the story by empty gauges.
// The input is checked at the pane's edge: a table that records the commands and card moves
// it is asked for, in the phase and with the controls a row sets up.
#include <set>
#include <string>
#include <vector>

#include "media/SoundEventPlayback.h"
#include "story/Nourishment.h"
#include "story/win32/GaugePane.h"
#include "views/win32/SkatTestTable.h"

namespace skat_table {
namespace {

constexpr int kEnter = 13;
constexpr int kLeft = 28, kRight = 29, kUp = 30, kDown = 31;

// The table, recording what the input asks for instead of doing it.
class RecordingTable : public SkatTestTable {
  public:
    void HandleCommand(int id) override { commands.push_back(id); }
    void PlayCardAt(int, int, int place, int commit) override {
        (commit ? committed : dragged).push_back(place);
    }
    void DragCard(int, int, int place) override { dragged.push_back(place); }
    std::vector<int> commands, committed, dragged;
};

class SkatTableInputTest : public SkatTableTest {
  protected:
    void SetUp() override {
        SkatTableTest::SetUp();
        savedBody_ = gSettings->body;
        gSettings->body.putAwayOn = 0;
        gSettings->body.ownCardsFullSize = 0;
        gSettings->body.suitsLeft = 0;
        gSettings->body.singleClickPlay = 0;
        std::memcpy(gSettings->body.tableKeys, "4682phnaldb-+", 14);
        delete table;
        recorder = new RecordingTable;
        table = recorder;
        gSkatTestTable = table;
        table->InitGame(game.get(), gSettings, window, nullptr, 0, &panel_, 1);
        Deal();
        table->cardEntry = 1;
        UseTableSize(1);
    }
    void TearDown() override {
        gSettings->body = savedBody_;
        gEventSoundDepth = 0;
        gDirectorRunsTables = 0;
        SkatTableTest::TearDown();
    }

    // The phase, with exactly the listed controls active (the others hidden or disabled).
    void Set(TablePhase phase, std::set<int> active, int putAway = 0) {
        table->phase = phase;
        table->putAway = static_cast<std::uint8_t>(putAway);
        table->selection = 0;
        for (int id = kSkatContinue; id <= kSkatDeclareHand; ++id) {
            ShowWindow(GetDlgItem(window, id), active.count(id) ? SW_SHOWNA : SW_HIDE);
            EnableWindow(GetDlgItem(window, id), active.count(id) ? TRUE : FALSE);
        }
        recorder->commands.clear();
        recorder->committed.clear();
        recorder->dragged.clear();
    }
    int CardAt(int place) { return HandRow(0)[place - 1]; }
    POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    RecordingTable* recorder = nullptr;
    SettingsBody savedBody_;
};

// ---- keys ----------------------------------------------------------------------------------

struct KeyRow {
    const char* what;
    TablePhase phase;
    std::set<int> active;
    int putAway;
    int key;
    std::vector<int> commands;
};

TEST_F(SkatTableInputTest, KeysPressTheControlsOfTheirPhase) {
    using P = TablePhase;
    const KeyRow rows[] = {
        {"n raises", P::kDeal, {202, 214}, 0, 'n', {202}},
        {"n without Raise", P::kDeal, {214, 203}, 0, 'n', {}},
        {"h holds", P::kDeal, {214, 203}, 0, 'h', {214}},
        {"p passes", P::kDeal, {214, 203}, 0, 'p', {203}},
        {"a takes the skat", P::kDeal, {212, 213}, 0, 'a', {212}},
        {"l plays from hand", P::kDeal, {212, 213}, 0, 'l', {213}},
        {"+ raises beside the bid list", P::kDeal, {202, 203, 204, 214}, 0, '+', {202}},
        {"- nothing beside the bid list", P::kDeal, {202, 203, 204}, 0, '-', {}},
        {"+ holds", P::kDeal, {214, 203}, 0, '+', {214}},
        {"- passes", P::kDeal, {214, 203}, 0, '-', {203}},
        {"an arrow key means nothing", P::kDeal, {202, 203}, 0, '4', {}},
        {"Enter declares", P::kBidding, {206, 215}, 0, kEnter, {206}},
        {"Enter declares the hand game", P::kBidding, {215}, 0, kEnter, {215}},
        {"d declares", P::kBidding, {206, 215}, 0, 'd', {206}},
        {"b declares the hand game", P::kBidding, {206, 215}, 0, 'b', {215}},
        {"- nothing in the declaration", P::kBidding, {206, 215}, 0, '-', {}},
        {"Enter puts the trick away", P::kPlay, {205}, 1, kEnter, {205}},
        {"Enter continues", P::kGameOver, {201}, 0, kEnter, {201}},
        {"n continues", P::kGameOver, {201}, 0, 'n', {201}},
        {"n continues at the list's end", P::kListOver, {201}, 0, 'n', {201}},
        {"n without Continue", P::kGameOver, {}, 0, 'n', {}},
        {"no keys before the deal", P::kNoGame, {201}, 0, kEnter, {}},
        {"n before the deal", P::kNoGame, {201}, 0, 'n', {}},
    };
    for (const KeyRow& row : rows) {
        Set(row.phase, row.active, row.putAway);
        table->HandleKey(static_cast<std::int8_t>(row.key));
        EXPECT_EQ(recorder->commands, row.commands) << row.what;
        EXPECT_TRUE(recorder->committed.empty()) << row.what;
    }
    // "+" in the declaration only beeps.
    Set(TablePhase::kBidding, {206, 215});
    const std::uint32_t beeps = SysBeepCount();
    table->HandleKey('+');
    EXPECT_EQ(SysBeepCount(), beeps + 1);
    EXPECT_TRUE(recorder->commands.empty());
}

// One character for two canonical keys means the first of them the phase takes: "x" is both
// left and "n" below, "q" both "p" and "h".
TEST_F(SkatTableInputTest, RedefinedKeysMapToTheFirstKeyThePhaseTakes) {
    std::memcpy(gSettings->body.tableKeys, "x682qqxaldb-+", 14);
    Set(TablePhase::kGameOver, {201});
    table->HandleKey('x');
    EXPECT_EQ(recorder->commands, std::vector<int>{201}) << "x is n after the game";

    Set(TablePhase::kPlay, {});
    table->selection = static_cast<std::int16_t>(CardAt(5));
    table->HandleKey('x');
    EXPECT_EQ(table->selection, CardAt(4)) << "x is left in the play";
    EXPECT_TRUE(recorder->commands.empty());

    Set(TablePhase::kDeal, {202});
    table->HandleKey('x');
    EXPECT_EQ(recorder->commands, std::vector<int>{202}) << "x is n while Raise is active";
    Set(TablePhase::kDeal, {203, 214});
    table->HandleKey('q');
    EXPECT_EQ(recorder->commands, std::vector<int>{203}) << "q is p first";
    Set(TablePhase::kDeal, {214});
    table->HandleKey('q');
    EXPECT_EQ(recorder->commands, std::vector<int>{214}) << "q is h without Pass";
    // The default "n" is no table key any more; "4" is none either.
    Set(TablePhase::kPlay, {});
    table->selection = static_cast<std::int16_t>(CardAt(5));
    table->HandleKey('4');
    EXPECT_EQ(table->selection, CardAt(5));
}

// Enter commits the selected card: played in the play, marked for the skat in the
// declaration even with neither declaration button active; without a selection nothing.
TEST_F(SkatTableInputTest, EnterCommitsTheSelectedCard) {
    struct Row {
        const char* what;
        TablePhase phase;
        std::set<int> active;
        bool selected;
        std::vector<int> commands, committed;
    } rows[] = {
        {"the play", TablePhase::kPlay, {205}, true, {}, {3}},
        {"the play, no selection", TablePhase::kPlay, {205}, false, {}, {}},
        {"neither button", TablePhase::kBidding, {}, true, {}, {3}},
        {"neither button, no selection", TablePhase::kBidding, {}, false, {}, {}},
        {"Declare Hand first", TablePhase::kBidding, {215}, true, {215}, {3}},
        {"Declare alone", TablePhase::kBidding, {206, 215}, true, {206}, {}},
    };
    for (const Row& row : rows) {
        Set(row.phase, row.active);
        table->selection = static_cast<std::int16_t>(row.selected ? CardAt(3) : 0);
        table->HandleKey(kEnter);
        EXPECT_EQ(recorder->commands, row.commands) << row.what;
        EXPECT_EQ(recorder->committed, row.committed) << row.what;
    }
}

// The arrows move the selection over the two rows of five and never play a card, not even
// with single-click play; with full-size cards in one row up and down do nothing.
TEST_F(SkatTableInputTest, ArrowsMoveTheSelectionOnly) {
    struct Row {
        int fullSize;
        int from, key, to;
    } rows[] = {
        {0, 3, kRight, 4}, {0, 3, kLeft, 2}, {0, 3, kDown, 8},  {0, 8, kUp, 3},
        {1, 3, kUp, 3},    {1, 3, kDown, 3}, {1, 3, kRight, 4},
    };
    gSettings->body.singleClickPlay = 1;
    for (const Row& row : rows) {
        gSettings->body.ownCardsFullSize = static_cast<std::int16_t>(row.fullSize);
        Set(TablePhase::kPlay, {});
        table->selection = static_cast<std::int16_t>(CardAt(row.from));
        table->HandleKey(static_cast<std::int8_t>(row.key));
        EXPECT_EQ(table->selection, CardAt(row.to))
            << "from " << row.from << " key " << row.key << " full size " << row.fullSize;
        EXPECT_TRUE(recorder->committed.empty());
        EXPECT_EQ(HandRow(0).size(), 10u);
    }
}

// ---- right and middle buttons --------------------------------------------------------------

TEST_F(SkatTableInputTest, RightAndMiddleButtonsPressThePhasesButton) {
    using P = TablePhase;
    struct Row {
        const char* what;
        P phase;
        std::set<int> active;
        int putAway;
        std::vector<int> right, middle;
    } rows[] = {
        {"raise first", P::kDeal, {202, 214, 212, 203, 213}, 0, {202}, {203}},
        {"hold when only hold and take", P::kDeal, {214, 212, 213}, 0, {214}, {213}},
        {"take the skat", P::kDeal, {212}, 0, {212}, {}},
        {"none of them", P::kDeal, {203}, 0, {}, {203}},
        {"declare", P::kBidding, {206, 215, 203}, 0, {206}, {}},
        {"declare hand", P::kBidding, {215}, 0, {215}, {}},
        {"nothing to declare", P::kBidding, {}, 0, {}, {}},
        {"put away", P::kPlay, {205}, 1, {205}, {}},
        {"no trick waiting", P::kPlay, {205}, 0, {}, {}},
        {"continue", P::kGameOver, {201}, 0, {201}, {}},
        {"continue at the list's end", P::kListOver, {201}, 0, {201}, {}},
        {"before the deal", P::kNoGame, {201, 203}, 0, {}, {}},
    };
    for (const Row& row : rows) {
        Set(row.phase, row.active, row.putAway);
        table->HandleRightClick();
        EXPECT_EQ(recorder->commands, row.right) << "right: " << row.what;
        Set(row.phase, row.active, row.putAway);
        table->HandleMiddleClick();
        EXPECT_EQ(recorder->commands, row.middle) << "middle: " << row.what;
    }
    // A control shown but disabled, or enabled but hidden, is not active.
    Set(TablePhase::kDeal, {214});
    ShowWindow(GetDlgItem(window, kSkatRaise), SW_SHOWNA);
    EnableWindow(GetDlgItem(window, kSkatPass), TRUE);
    table->HandleRightClick();
    table->HandleMiddleClick();
    EXPECT_EQ(recorder->commands, std::vector<int>{214});
}

// ---- hit test and clicks -------------------------------------------------------------------

// Where two neighbouring cards overlap the one on top is hit: the first with the suits left,
// else the second; an emptied place (a row without card sorting keeps its places) is skipped;
// before the deal and after the game nothing.
TEST_F(SkatTableInputTest, HitTestFindsTheCardOnTop) {
    // Full-size cards lie in one overlapping row.
    gSettings->body.ownCardsFullSize = 1;
    table->LayoutHandFullSize();
    int k = 0; // places k + 1 and k + 2 overlap
    RECT overlap = {};
    while (k < 9 && !IntersectRect(&overlap, &table->handRects[k], &table->handRects[k + 1]))
        ++k;
    ASSERT_LT(k, 9) << "neighbouring hand cards overlap";
    const POINT p = Centre(overlap);
    struct Row {
        TablePhase phase;
        int suitsLeft;
        bool emptyTop;
        int hit; // 1 the first of the two places, 2 the second, 0 nothing
    } rows[] = {
        {TablePhase::kPlay, 1, false, 1},     {TablePhase::kPlay, 0, false, 2},
        {TablePhase::kPlay, 1, true, 2},      {TablePhase::kPlay, 0, true, 1},
        {TablePhase::kDeal, 0, false, 2},     {TablePhase::kBidding, 1, false, 1},
        {TablePhase::kNoGame, 0, false, 0},   {TablePhase::kGameOver, 0, false, 0},
        {TablePhase::kListOver, 0, false, 0},
    };
    const std::int16_t sorting = gSettings->body.cardSorting;
    for (const Row& row : rows) {
        Deal();
        gSettings->body.suitsLeft = static_cast<std::int16_t>(row.suitsLeft);
        gSettings->body.cardSorting = row.emptyTop ? 0 : sorting;
        if (row.emptyTop)
            game->deck[row.suitsLeft ? k : k + 1] = 0;
        table->phase = row.phase;
        EXPECT_EQ(table->HitTest(p.x, p.y), row.hit ? k + row.hit : 0)
            << "phase " << int(row.phase) << " suits left " << row.suitsLeft;
    }
    gSettings->body.cardSorting = sorting;
    // The skat places in the declaration, at every table size: at the large table they lie
    // where the seat zones reach, and still the card is hit.
    gSettings->body.ownCardsFullSize = 0;
    for (int size : {0, 1, 2}) {
        UseTableSize(size);
        table->LayoutControls(1);
        table->phase = TablePhase::kBidding;
        for (int n = 0; n < 2; ++n) {
            const POINT s = Centre(table->skatPlaces[n]);
            EXPECT_EQ(table->HitTest(s.x, s.y), 11 + n) << "size " << size;
        }
    }
}

// A card is played on a double click or with single-click play, else dragged.
TEST_F(SkatTableInputTest, ClickOnACardPlaysOrDragsIt) {
    // The second row's middle card, left of the card lying over it.
    const POINT p = {table->handRects[6].left + 2, Centre(table->handRects[6]).y};
    struct Row {
        int singleClick, doubleClick;
        bool played;
    } rows[] = {{0, 0, false}, {0, 1, true}, {1, 0, true}};
    for (const Row& row : rows) {
        gSettings->body.singleClickPlay = static_cast<std::int16_t>(row.singleClick);
        Set(TablePhase::kPlay, {});
        table->HandleClick(p.x, p.y, row.doubleClick);
        EXPECT_EQ(recorder->committed, row.played ? std::vector<int>{7} : std::vector<int>{});
        EXPECT_EQ(recorder->dragged, row.played ? std::vector<int>{} : std::vector<int>{7});
    }
    // Nothing while an event sound plays.
    gEventSoundDepth = 1;
    Set(TablePhase::kPlay, {});
    table->HandleClick(p.x, p.y, 1);
    EXPECT_TRUE(recorder->committed.empty() && recorder->dragged.empty());
}

// The table's zones: the play zone beeps, the seat areas open the player boxes of seats 0 to
// 2, the trick stacks the Last Trick window; the fourth seat's places mean nothing.
TEST_F(SkatTableInputTest, ClicksOnZonesGiveTheirCommands) {
    struct Row {
        int element;
        int command; // 0 none
    } rows[] = {{8, 128}, {4, 124}, {5, 125}, {7, 126}, {6, 0},
                {0, 120}, {1, 121}, {3, 122}, {2, 0}};
    // A point of the element that lies on no card and in no element tested before it.
    auto pointIn = [&](int element, POINT* found) {
        RECT r;
        table->GetElementRect(element, &r);
        for (int y = r.top; y < r.bottom; y += 3)
            for (int x = r.left; x < r.right; x += 3) {
                const POINT p = {x, y};
                bool free = true;
                for (const RECT& card : table->handRects)
                    free = free && !PtInRect(&card, p);
                for (int other : {8, 0, 1, 2, 3, 4, 5, 6, 7}) {
                    if (other == element)
                        break;
                    RECT o;
                    table->GetElementRect(other, &o);
                    free = free && !PtInRect(&o, p);
                }
                if (free) {
                    *found = p;
                    return true;
                }
            }
        return false;
    };
    for (const Row& row : rows) {
        POINT p;
        RECT r;
        table->GetElementRect(row.element, &r);
        if (IsRectEmpty(&r))
            continue; // not on this table
        ASSERT_TRUE(pointIn(row.element, &p)) << "element " << row.element;
        Set(TablePhase::kPlay, {});
        table->HandleClick(p.x, p.y, 0);
        EXPECT_EQ(recorder->commands,
                  row.command ? std::vector<int>{row.command} : std::vector<int>{})
            << "element " << row.element;
    }
    // Outside every zone and card: nothing.
    Set(TablePhase::kPlay, {});
    table->HandleClick(-50, -50, 0);
    EXPECT_TRUE(recorder->commands.empty());
}

// Before the deal a click deals, except at a network or director-run table, which first needs
// the server's next pairing.
TEST_F(SkatTableInputTest, ClickBeforeTheDealDealsOrAsksForAPairing) {
    Set(TablePhase::kNoGame, {201});
    table->HandleClick(10, 10, 0);
    EXPECT_EQ(recorder->commands, std::vector<int>{201});
    EXPECT_TRUE(AlertTexts().empty());

    gDirectorRunsTables = 1;
    Set(TablePhase::kNoGame, {201});
    table->HandleClick(10, 10, 0);
    EXPECT_TRUE(recorder->commands.empty());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Before you can play, you must first call up "
                                                     "a new pairing from the server! (Game menu)"});
}

// ---- the timer step ------------------------------------------------------------------------

// A waiting trick goes after the delay x 5 - 20 ticks counted from the step that found it
// waiting, once, and never while a nested wait runs.
TEST_F(SkatTableInputTest, IdlePutsTheTrickAwayAfterTheDelay) {
    int depth = 0;
    TableServices services = GetTableServices();
    services.waitDepth = [&depth] { return depth; };
    SetTableServices(services);
    struct Step {
        std::uint32_t tick;
        int depth;
        bool putAway; // pressed on this step
    };
    struct Row {
        const char* what;
        int on, delay;
        std::vector<Step> steps;
    } rows[] = {
        {"delay 4: the step after the start",
         1,
         4,
         {{1000, 0, false}, {1000, 0, false}, {1001, 0, true}, {1400, 0, false}}},
        {"delay 10: more than 30 ticks",
         1,
         10,
         {{1000, 0, false}, {1030, 0, false}, {1031, 0, true}}},
        {"not inside a nested wait", 1, 10, {{1000, 1, false}, {1100, 1, false}, {1101, 0, true}}},
        {"off", 0, 4, {{1000, 0, false}, {5000, 0, false}}},
    };
    for (const Row& row : rows) {
        gSettings->body.putAwayOn = static_cast<std::int16_t>(row.on);
        gSettings->body.putAwayDelay = static_cast<std::int16_t>(row.delay);
        Set(TablePhase::kPlay, {205}, 1);
        table->ArmAutoContinue();
        for (const Step& step : row.steps) {
            depth = step.depth;
            recorder->commands.clear();
            table->Idle(step.tick, 0);
            EXPECT_EQ(recorder->commands, step.putAway ? std::vector<int>{205} : std::vector<int>{})
                << row.what << " at " << step.tick;
        }
    }
    // A disarmed wait stays so.
    gSettings->body.putAwayOn = 1;
    Set(TablePhase::kPlay, {205}, 1);
    table->DisarmAutoContinue();
    table->Idle(1000, 0);
    table->Idle(9000, 0);
    EXPECT_TRUE(recorder->commands.empty());
}

// Empty gauges whose cemetery has been seen end the story at the table: phase 9, no controls.
TEST_F(SkatTableInputTest, EmptyGaugesLeaveTheTable) {
    GaugePane gauges;
    gauges.InitGauges(gSettings, window);
    SetGaugePane(table, &gauges);
    Set(TablePhase::kPlay, {205});
    table->Idle(1000, 0);
    EXPECT_EQ(table->phase, TablePhase::kPlay) << "the gauges still hold";
    gauges.levels->cemeteryShown = 1;
    table->Idle(1400, 0);
    EXPECT_EQ(table->phase, TablePhase::kLeaving);
    EXPECT_FALSE(Visible(kSkatPutAway));
    SetGaugePane(table, nullptr);
}

} // namespace
} // namespace skat_table
