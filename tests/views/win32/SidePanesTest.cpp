// The open-cards, Cards Already Played, score sheet and card-selection hints windows over
// whole Schafkopf games played at a controller without a table: what the panes draw is read
// back through the text record and the pixels and compared with the test's own log of the
// cards played, the dealt hands, the game list's bytes and the play logs.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "ResourceIds.h"
#include "engine/CardCodes.h"
#include "engine/GameRecords.h"
#include "games/fourseat/FourSeatController.h"
#include "platform/Handles.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/TextRecorder.h"
#include "DeliveredLists.h"
#include "SideGames.h"
#include "TableFixture.h"
#include "views/schafkopf/SchafkopfGameTypes.h"
#include "views/common/win32/CardsPlayedPane.h"
#include "views/common/win32/HintsPane.h"
#include "views/common/win32/OpenCardsPane.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/SideWindows.h"
#include "views/schafkopf/win32/SchafkopfScorePane.h"
#include "views/schafkopf/win32/SchafkopfCardsPlayedPane.h"

namespace {

// The table in slot 0: a Schafkopf table of the test's controller.
class GameTable : public TablePane {
  public:
    GameKind GetGameKind() override { return GameKind::kSchafkopf; }
    GameKind GetGameCode() override { return GameKind::kSchafkopf; }
};

// Text style bits as the grid uses them: bold 1, italic 2, underline 4, strike-out 8.
constexpr int kSeatFace[4] = {0, 4, 5, 8};

using Cell = std::tuple<std::string, int, int, int>; // text, x, base line, face

// Each test runs with a GameTable in pane slot 0 in place of the shell's own pane. A test builds
// its games, hands their controller to that table with Use, and then opens side windows or draws
// panes directly. Members that the free helper functions need are public.
class SidePanesTest : public RunningShell {
  protected:
    void SetUp() override {
        // The shell comes first, because the pane saved here and the settings and window given to
        // the new table are all read right after it.
        RunningShell::SetUp();
        savedTable_ = gPaneSlots[0];
        table_ = new GameTable;
        table_->InitTable(nullptr, gSettings, gWindowSlots[0], nullptr);
        gPaneSlots[0] = table_;
    }
    void TearDown() override {
        // A failed ASSERT can leave a test between starting and stopping the record, so it is
        // stopped here in every case.
        StopTextRecording();
        // Windows a test left open are closed while the table and its slot still stand. Slot 0 is
        // the table itself, and the hints dialog is destroyed by the test that creates it.
        for (int slot = 1; slot < kWindowSlotCount; ++slot)
            if (gWindowSlots[slot] && slot != 16 && slot != kHintsWindowSlot)
                SendMessageA(gWindowSlots[slot], WM_COMMAND, IDCANCEL, 0);
        // The saved pane goes back before the delete, so slot 0 never points at a destroyed table.
        gPaneSlots[0] = savedTable_;
        delete table_;
        RunningShell::TearDown();
    }
    // The table only borrows the controller; the SideGames object keeps ownership through its
    // smart pointer.
    void Use(SideGames& games) { table_->controller = games.table.get(); }
    // The three settings choose which picture set the panes draw from, so the pictures are
    // reloaded at once. The tests use sizes 0 to 2 and put back size 1 without flags when they are
    // done.
    static void UseSize(int size, bool superSmall, bool fullSize) {
        gSettings->body.cardSize = static_cast<std::int16_t>(size);
        gSettings->body.superSmallCards = superSmall ? 1 : 0;
        gSettings->body.ownCardsFullSize = fullSize ? 1 : 0;
        gSettings->ReloadCardPictures();
    }
  public:
    // Moves the bounds of a picture set to the origin, so right and bottom can be read as the
    // width and height of a card. Any set number other than 0 and 2 gives the bounds of set 3.
    static RECT SetRect(int set) {
        WindowRect b = {0, 0, 0, 0};
        switch (set) {
        case 0:
            gSettings->GetCardSetBounds0(&b);
            break;
        case 2:
            gSettings->GetCardSetBounds2(&b);
            break;
        default:
            gSettings->GetCardSetBounds3(&b);
            break;
        }
        return RECT{0, 0, b.right - b.left, b.bottom - b.top};
    }
  protected:
    static std::string ItemText(HWND dialog, int item) {
        // The buffer starts empty, so an item without text gives an empty string; longer texts are
        // cut to 511 characters.
        char text[512] = "";
        GetDlgItemTextA(dialog, item, text, sizeof text);
        return text;
    }
    GameTable* table_ = nullptr;
    Pane* savedTable_ = nullptr;
};

// ---- Cards Already Played ------------------------------------------------------------------

// The grid's numbers as the test reads its own log: the trick number in the card's cell (suit
// row, rank column), in the style of the seat that played it, italic for the trick's leader.
std::vector<Cell> ExpectedGrid(const std::vector<PlayedCard>& played) {
    std::vector<Cell> cells;
    for (const PlayedCard& p : played)
        cells.emplace_back(std::to_string(p.trick), 62 + 30 * ((p.card - 1) % 8),
                           28 + 20 * ((p.card - 1) / 8),
                           kSeatFace[p.seat] | (p.seat == p.leader ? 2 : 0));
    // The log is in playing order and the pane may draw in another, so both this list and the
    // drawn one are sorted before they are compared.
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Draws the grid into a surface; answers the numbers written into the cells, and checks that
// no text crosses a grid line or leaves the window's 297 x 95.
std::vector<Cell> DrawnGrid(Pane* pane, Surface& surface) {
    RECT rect = {0, 0, kCardsPlayedClientWidth, kCardsPlayedClientHeight};
    // The record covers just this one draw. It can still be read through RecordedTexts after the
    // function returns, which the header test relies on.
    StartTextRecording();
    surface.Begin();
    pane->Draw(&rect);
    surface.End();
    StopTextRecording();
    std::vector<Cell> numbers;
    for (const RecordedText& t : RecordedTexts()) {
        EXPECT_GE(t.cell.left, 0) << t.text;
        EXPECT_LE(t.cell.right, kCardsPlayedClientWidth) << t.text;
        EXPECT_LE(t.cell.bottom, kCardsPlayedClientHeight) << t.text;
        // The vertical lines stand at 55, 85, ... 265: a text starts and ends between two.
        if (t.x >= 55) {
            // A text at x 122 falls into column (122 - 55) / 30 = 2 and has to end before the line
            // at 55 + 90 = 145. Column 7 has no line to its right; there the check against the
            // window's width is the limit.
            const int column = (t.x - 55) / 30;
            if (column < 7) {
                EXPECT_LT(t.cell.right, 55 + 30 * (column + 1)) << t.text << " at " << t.x;
            }
        } else {
            EXPECT_LT(t.cell.right, 55) << t.text;
        }
        // Base lines from 28 on leave out the header row, and x beyond 55 leaves out the suit
        // names, so what remains is the trick numbers.
        if (t.baseLine >= 28 && t.x > 55)
            numbers.emplace_back(t.text, t.x, t.baseLine, t.face);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Redraws the whole grid after every single card and compares it with the log so far, so a number
// that is missing, misplaced, stale or in the wrong style fails at the card where it first shows.
TEST_F(SidePanesTest, CardsPlayedShowsEveryCardWithItsTrickSeatAndLeaderLongAndShortDeck) {
    for (const bool shortDeck : {false, true}) {
        for (const std::uint32_t seed : {5u, 19u}) {
            SideGames games(shortDeck, seed, false);
            ASSERT_TRUE(games.ok);
            Use(games);
            SchafkopfCardsPlayedPane pane;
            pane.InitSide(games.table.get(), nullptr, gSettings);
            Surface surface(kCardsPlayedClientWidth, kCardsPlayedClientHeight);
            // Before play: the header only, no number.
            EXPECT_TRUE(DrawnGrid(&pane, surface).empty());
            // One pane serves all three games. The empty grid demanded after each StartGame
            // therefore also proves that the numbers of the game before are gone.
            for (int game = 0; game < 3; ++game) {
                ASSERT_TRUE(games.StartGame());
                EXPECT_TRUE(DrawnGrid(&pane, surface).empty()) << "no card played yet";
                int cards = 0;
                ASSERT_TRUE(games.PlayGame([&](const PlayedCard&) {
                    ++cards;
                    // The card just played is already in games.played when the callback runs. An
                    // ASSERT in here leaves only the lambda, and the game plays on to its end.
                    ASSERT_EQ(DrawnGrid(&pane, surface), ExpectedGrid(games.played))
                        << "deck " << shortDeck << " seed " << seed << " game " << game
                        << " card " << cards;
                }));
                // Counts the callbacks, so the comparison above has run for the complete deal: 32
                // cards when each of the four hands holds eight.
                EXPECT_EQ(cards, 4 * games.CardsPerHand());
            }
        }
    }
}

TEST_F(SidePanesTest, CardsPlayedHeaderNamesTheRanksAndSuitsInsideTheirCells) {
    SideGames games(false, 7, false);
    Use(games);
    SchafkopfCardsPlayedPane pane;
    pane.InitSide(games.table.get(), nullptr, gSettings);
    Surface surface(kCardsPlayedClientWidth, kCardsPlayedClientHeight);
    // Only the text record of this draw is used; the numbers it returns are of no interest before
    // any game.
    DrawnGrid(&pane, surface);
    std::vector<std::string> letters, rows;
    for (const RecordedText& t : RecordedTexts()) {
        if (t.baseLine == 10) {
            // The index is the count of letters met so far, so the ranks must be recorded from
            // left to right. The fourth one, for example, has to stand at 65 + 90 = 155.
            EXPECT_EQ(t.x, 65 + 30 * static_cast<int>(letters.size())) << t.text;
            letters.push_back(t.text);
        }
        else if (t.x == 5)
            rows.push_back(t.text);
    }
    // Neither list is sorted, so the comparisons check the order of ranks and suits as well as
    // their names.
    EXPECT_EQ(letters,
              (std::vector<std::string>{" 7", " 8", " 9", " J", " Q", " K", "10", "Ace"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"Diamonds", "Hearts", "Spades", "Clubs"}));
}

// ---- Open cards ------------------------------------------------------------------------------

// Draws the player's pane and compares every cell with the picture of the card CopyHand gives
// at that place, drawn by the test from the picture set the settings choose. Answers the cards
// found in the hand.
int CheckOpenCards(SideGames& games, int player, int size, bool superSmall, bool fullSize) {
    // The pane is initialised without a window and draws into a surface, so the layout is tested
    // apart from any frame or margin.
    FourSeatOpenCardsPane pane;
    pane.InitSide(games.table.get(), player, gSettings, nullptr, 8);
    RECT bounds;
    pane.GetBounds(&bounds);
    // The very small cards win over full size, and size 0 uses the same set 2 as they do. Sizes 1
    // and 2 without flags both use set 0.
    const int set = superSmall ? 2 : fullSize ? 3 : size == 0 ? 2 : 0;
    const RECT card = SidePanesTest::SetRect(set);
    const int w = card.right, h = card.bottom;
    const bool overlapped = fullSize && !superSmall;
    if (overlapped) {
        // Eight cards start 8 * w / 18 + 1 apart. With a picture 72 wide the step is 33, so the
        // last card begins at 1 + 7 * 33 = 232 and ends at 304; one more pixel of border gives
        // 305, the same as 7 * 32 + 72 + 9.
        EXPECT_EQ(bounds.right, 7 * (8 * w / 18) + w + 9);
        EXPECT_EQ(bounds.bottom, h + 2);
    } else {
        // Four columns and two rows, each cell followed by a line of one pixel, plus the first
        // line at the left and top.
        EXPECT_EQ(bounds.right, 4 * (w + 1) + 1);
        EXPECT_EQ(bounds.bottom, 2 * h + 3);
    }
    Surface drawn(bounds.right, bounds.bottom), expected(bounds.right, bounds.bottom);
    drawn.Begin();
    pane.Draw(&bounds);
    drawn.End();
    // A zero byte marks an empty place. The buffer is cleared first, and only its first eight
    // places are looked at.
    std::uint8_t hand[12] = {};
    games.table->CopyHand(hand, player);
    int held = 0;
    // place walks through the hand while k counts the cards shown so far. They part once a card
    // has been played: the overlapped row closes the gap, whereas the grid leaves the cell of that
    // place empty.
    for (int place = 0, k = 0; place < 8; ++place) {
        const int c = hand[place];
        RECT cell;
        if (overlapped) {
            if (c == 0)
                continue;
            cell = {1 + k * (8 * w / 18 + 1), 1, 1 + k * (8 * w / 18 + 1) + w, 1 + h};
            ++k;
        } else {
            const int column = place % 4, row = place / 4;
            // Place 6, for example, lies in column 2 of row 1, so its cell starts at x 1 + 2 * (w
            // + 1) and y 1 + (h + 1).
            cell = {1 + column * (w + 1), 1 + row * (h + 1), 1 + column * (w + 1) + w,
                    1 + row * (h + 1) + h};
        }
        if (c == 0)
            continue;
        ++held;
        // The hand holds card codes, but the loaded pictures are indexed in picture order, so the
        // code is converted first.
        auto picture = static_cast<HBITMAP>(gSettings->cardPictures[set][ConvertToPictureOrder(c)]);
        EXPECT_NE(picture, nullptr) << "set " << set;
        // The cards are added one at a time and compared at once, so the neighbour that overlaps
        // this card is not yet on the expected surface. That is why only the strip left of it can
        // be compared.
        expected.Begin();
        DrawPicture(picture, &cell);
        expected.End();
        // In the overlapped row only the strip up to the next card shows.
        const int visible = overlapped ? std::min(w, 8 * w / 18 + 1) : w;
        // Compares the inside of the cell only; the lines between the cells and the empty places
        // are not looked at.
        EXPECT_TRUE(drawn.SameAs(expected, cell.left, cell.top, cell.left, cell.top, visible, h))
            << "player " << player << " place " << place << " size " << size << " small "
            << superSmall << " full " << fullSize;
    }
    // The count lets the caller check that the hand had as many cards as it should, since a hand
    // with no cards would pass every comparison above.
    return held;
}

TEST_F(SidePanesTest, OpenCardsCellsShowTheHandsPicturesInEveryLayoutAndSize) {
    struct Flags {
        bool superSmall, fullSize;
    };
    // Goes through all twelve combinations of size and flags, including both flags together, where
    // the very small cards have to win.
    for (int size = 0; size <= 2; ++size) {
        for (const Flags f : {Flags{false, false}, Flags{true, false}, Flags{false, true},
                              Flags{true, true}}) {
            UseSize(size, f.superSmall, f.fullSize);
            // Size 1 plays with the short deck and the other sizes with the long one, so both hand
            // lengths are drawn.
            SideGames games(size == 1, 30 + size, false);
            Use(games);
            ASSERT_TRUE(games.StartGame());
            // Seat 0 belongs to the human player, so the panes of the other three seats are
            // checked.
            for (int player = 1; player <= 3; ++player)
                EXPECT_EQ(CheckOpenCards(games, player, size, f.superSmall, f.fullSize),
                          games.CardsPerHand());
            // One trick later each hand shows one card less.
            games.table->BeginTrick(true);
            // The leader plays first and the others follow in seat order: with leader 3 the order
            // is 3, 0, 1, 2. PlayOne answers 0 when no card was played.
            for (int n = 0; n < 4; ++n)
                ASSERT_NE(games.PlayOne((games.Game().leader + n) % 4), 0);
            for (int player = 1; player <= 3; ++player)
                EXPECT_EQ(CheckOpenCards(games, player, size, f.superSmall, f.fullSize),
                          games.CardsPerHand() - 1);
        }
    }
    // Leaves the settings at size 1 without flags for whatever runs next.
    UseSize(1, false, false);
}

TEST_F(SidePanesTest, OpenCardsWindowNamesItsSeatAndHoldsTheHandInItsClientArea) {
    for (int size = 0; size <= 2; ++size) {
        UseSize(size, false, false);
        SideGames games(false, 40, false);
        Use(games);
        ASSERT_TRUE(games.StartGame());
        for (int player = 1; player <= 3; ++player) {
            // The opener answers the slot it used. It must be above 0, because slot 0 is the
            // table.
            const int slot = OpenOpenCardsWindow(player);
            ASSERT_GT(slot, 0);
            HWND window = gWindowSlots[slot];
            char caption[128] = "", name[kNameTextSize] = "";
            GetWindowTextA(window, caption, sizeof caption);
            // The expected caption is asked from the controller, so the test does not depend on
            // what the seats are called.
            games.table->GetPlayerNameC(name, player);
            EXPECT_STREQ(caption, name);
            auto* pane = dynamic_cast<FourSeatOpenCardsPane*>(gPaneSlots[slot]);
            ASSERT_NE(pane, nullptr);
            RECT content, client;
            // Naming the class bypasses virtual dispatch, so the content is measured by the base
            // class's GetBounds even if the pane's own class overrides it.
            pane->OpenCardsPane::GetBounds(&content);
            GetClientRect(window, &client);
            // The content with a margin of 2 pixels each way.
            EXPECT_EQ(client.right, content.right + 2) << size;
            EXPECT_EQ(client.bottom, content.bottom + 2) << size;
            // Each window is closed before the next seat's is opened, so every size opens fresh
            // windows with the current pictures.
            SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
        }
    }
    UseSize(1, false, false);
}

// A claim at trick 8 of a Schafkopf game: the claimer's window holds the one card he has left,
// with its margin, not the grid of the whole hand; another player's window keeps the grid.
TEST_F(SidePanesTest, AClaimersOpenCardsFitTheCardsHeldAtTheFourSeatTable) {
    UseSize(1, false, false);
    SideGames games(false, 40, false);
    Use(games);
    ASSERT_TRUE(games.StartGame());
    // Seven complete tricks of an eight-card hand leave each player one card. BeginTrick, four
    // cards and EndTrick must follow in this order.
    for (int trick = 0; trick < 7; ++trick) {
        games.table->BeginTrick(true);
        // The leader can change with every trick, so it is read again after BeginTrick and kept
        // while the four cards are played.
        const int leader = games.Game().leader;
        for (int n = 0; n < 4; ++n)
            ASSERT_NE(games.PlayOne((leader + n) % 4), 0);
        bool changed = false;
        // The qualified name calls DoppelkopfController's version directly, whatever the table's
        // own class does at the end of a trick. The flag is only a place for its answer.
        games.table->DoppelkopfController::EndTrick(&changed);
    }
    const RECT card = SetRect(0);
    const int w = card.right, h = card.bottom;
    const int claimer = 2;
    // The claim is set on the table before the windows open, since their size is measured right
    // after opening.
    table_->claimCardsShown = 1;
    table_->claimSeat = claimer;
    for (const int player : {claimer, 1}) {
        SCOPED_TRACE(player);
        const int slot = OpenOpenCardsWindow(player);
        ASSERT_GT(slot, 0);
        RECT client;
        GetClientRect(gWindowSlots[slot], &client);
        // With a picture 72 wide the claimer's window is 73 + 1 + 2 = 76 wide, and the full grid
        // of the other player is 4 * 73 + 1 + 2 = 295 wide.
        const int columns = player == claimer ? 1 : 4, rows = player == claimer ? 1 : 2;
        // The cells with their 1-pixel lines, and the window's margin of 2 pixels each way.
        EXPECT_EQ(client.right, columns * (w + 1) + 1 + 2);
        EXPECT_EQ(client.bottom, rows * (h + 1) + 1 + 2);
        SendMessageA(gWindowSlots[slot], WM_COMMAND, IDCANCEL, 0);
    }
    // Takes the claim back, with -1 for no seat, so the table is left as it was found.
    table_->claimCardsShown = 0;
    table_->claimSeat = -1;
}

// The table's Windows commands open the side windows (and raise an open one).
TEST_F(SidePanesTest, TheTablesWindowCommandsOpenTheSideWindows) {
    SideGames games(false, 12, false);
    Use(games);
    ASSERT_TRUE(games.StartGame());
    struct Case {
        int command, slot;
    };
    for (const Case c :
         {Case{kMenuCardsPlayed, kCardsPlayedSlot}, Case{kMenuScore, kScoreSlot},
          Case{kMenuOpenCardsSeat1, kOpenCardsSlot1}, Case{kMenuOpenCardsSeat2, kOpenCardsSlot2},
          Case{kMenuOpenCardsSeat3, kOpenCardsSlot3}}) {
        // The commands go to the table's window, as a choice from its menu would, so the route
        // from the command to the slot is tested too.
        SendMessageA(gWindowSlots[0], WM_COMMAND, c.command, 0);
        HWND window = gWindowSlots[c.slot];
        ASSERT_NE(window, nullptr) << c.command;
        EXPECT_NE(gPaneSlots[c.slot], nullptr) << c.command;
        // The same command again must leave the same window in the slot; a second window would
        // show up as another handle.
        SendMessageA(gWindowSlots[0], WM_COMMAND, c.command, 0);
        EXPECT_EQ(gWindowSlots[c.slot], window) << c.command << " raises the open window";
        // Closing has to empty the slot, otherwise a later command would find a window that no
        // longer exists.
        SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(gWindowSlots[c.slot], nullptr) << c.command;
    }
}

// ---- Score sheet ----------------------------------------------------------------------------

// One game as the list's bytes hold it.
struct ListLine {
    // The suit and the game word come first in a record. Among the smaller fields, listed holds
    // seat numbers, and a potSeat of -1 means that the pot amount is booked to all four seats.
    std::int32_t suit, word;
    std::int16_t perOpponent, bock, values[4], listed[3], points[4], potBooked, potSeat,
        potAmount;
};

// Reads the list by fixed byte offsets and not through GameRecord, so a change in the layout of
// that type makes the tests fail. The list must really hold as many records as its count says,
// because nothing here checks that against the handle's size.
std::vector<ListLine> ReadList(Handle list, std::int32_t totals[4]) {
    const auto* bytes = static_cast<const std::uint8_t*>(list);
    std::int32_t count;
    std::memcpy(&count, bytes, 4);
    // The four totals follow the count directly, 4 bytes each.
    std::memcpy(totals, bytes + 4, 16);
    std::vector<ListLine> lines(count);
    for (int i = 0; i < count; ++i) {
        // The header takes 36 bytes and each record 188, so the third game starts at 36 + 2 * 188
        // = 412.
        const std::uint8_t* r = bytes + 36 + 188 * i;
        ListLine& l = lines[i];
        std::memcpy(&l.suit, r, 4);
        std::memcpy(&l.word, r + 4, 4);
        std::memcpy(&l.perOpponent, r + 14, 2);
        std::memcpy(&l.bock, r + 16, 2);
        std::memcpy(l.values, r + 18, 8);
        std::memcpy(l.listed, r + 26, 6);
        std::memcpy(l.points, r + 34, 8);
        std::memcpy(&l.potBooked, r + 100, 2);
        std::memcpy(&l.potSeat, r + 102, 2);
        std::memcpy(&l.potAmount, r + 104, 2);
    }
    return lines;
}

std::vector<RecordedText> Repaint(HWND window) {
    StartTextRecording();
    // Marks the whole client area without erasing it; UpdateWindow then paints before it returns,
    // so the record can be stopped on the next line.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    StopTextRecording();
    std::vector<RecordedText> texts;
    // Other windows may paint while the record runs, so only the texts of this window are kept.
    for (const RecordedText& t : RecordedTexts())
        if (t.window == window)
            texts.push_back(t);
    return texts;
}

// The window's client pixels as they are on the screen.
std::vector<std::uint32_t> Capture(HWND window, const RECT& client) {
    Surface copy(client.right, client.bottom);
    HDC dc = GetDC(window);
    BitBlt(copy.dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    // The pixels are stored row by row: the one at (x, y) is found at y * client.right + x.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(copy.At(x, y));
    return pixels;
}

TEST_F(SidePanesTest, ScoreSheetOverFortyGamesShowsTheListScrollsAndFollowsNewGames) {
    SideGames games(false, 77, false);
    ASSERT_TRUE(games.ok);
    Use(games);
    for (int game = 0; game < 40; ++game) {
        ASSERT_TRUE(games.StartGame());
        ASSERT_TRUE(games.PlayGame());
    }
    // The rectangle is set before the window opens and is too low for forty games, which the check
    // of visible against n confirms.
    gSettings->body.windowRects[kScoreSlot] = WindowRect{40, 40, 700, 300};
    OpenScoreWindow();
    HWND window = gWindowSlots[kScoreSlot];
    ASSERT_NE(window, nullptr);
    RECT client;
    GetClientRect(window, &client);
    std::int32_t totals[4];
    const std::vector<ListLine> list = ReadList(games.table->gameListHandle, totals);
    const int n = static_cast<int>(list.size());
    ASSERT_EQ(n, 40);
    const int footer = 16;
    // Lines are 15 pixels high above a footer of 16. A client area 200 high gives 184 / 15 = 12
    // lines, header included.
    const int visible = (client.bottom - footer) / 15;
    ASSERT_LT(visible, n);
    // The scroll range counts two lines more than there are games. With 12 visible lines the sheet
    // opens at 40 + 2 - 12 = 30, so game 31 is its first line.
    EXPECT_EQ(GetScrollPos(window, SB_VERT), n + 2 - visible) << "opens at its end";

    // The totals are the header's, which are the column sums of values and pot bookings.
    for (int seat = 0; seat < 4; ++seat) {
        // A pot booking counts for the seat it names, or for every seat when it names -1.
        std::int32_t sum = 0;
        for (const ListLine& l : list)
            sum += l.values[seat] +
                   (l.potBooked && (l.potSeat == -1 || l.potSeat == seat) ? l.potAmount : 0);
        EXPECT_EQ(totals[seat], sum) << seat;
    }

    // Compares the texts of one repaint with the games from index first on. shift is how far the
    // sheet is scrolled to the right in pixels. The client size is captured by reference, so a
    // check always uses the latest one.
    auto checkLines = [&](const std::vector<RecordedText>& texts, int first, int shift) {
        // The first seat column: the x of the first "(" text of a line, less 3.
        int x0 = -1;
        // Pot amounts start with a bracket too, so the leftmost such text is taken: the points of
        // seat 0, which stand 3 pixels inside their column.
        for (const RecordedText& t : texts)
            if (t.baseLine == 30 && !t.text.empty() && t.text[0] == '(' && (x0 < 0 || t.x < x0 + 3))
                x0 = t.x - 3;
        // The game column may grow with long names, but the first seat column never starts before
        // 140.
        ASSERT_GE(x0 + shift, 140);
        int shown = 0;
        // Goes on until the base line reaches the footer or the list ends, so a page with blank
        // lines at its end is accepted.
        for (int k = 0; 30 + 15 * k < client.bottom - footer && first + k < n; ++k, ++shown) {
            const ListLine& l = list[first + k];
            const int base = 30 + 15 * k;
            std::vector<std::pair<std::string, int>> expected;
            expected.emplace_back(std::to_string(first + k + 1), 5 - shift);
            char game[256];
            FormatGameType(game, static_cast<GameTypeWord>(l.word), l.suit, nullptr,
                           &games.options);
            std::string gameText = game;
            if (l.bock)
                gameText += " (B)";
            expected.emplace_back(gameText, 37 - shift);
            for (int seat = 0; seat < 4; ++seat) {
                // The seats listed in the record get a star in front of their points when the game
                // counts per opponent, for example "(*, 74)".
                const bool listed = std::find(l.listed, l.listed + 3, seat) != l.listed + 3;
                expected.emplace_back("(" + std::string(l.perOpponent && listed ? "*, " : "") +
                                          std::to_string(l.points[seat]) + ")",
                                      x0 + 3 + 110 * seat);
                // The place of a pot amount depends on the width of the value beside it, so -1
                // stands for its x here and in the texts collected below.
                if (l.potBooked && (l.potSeat == -1 || l.potSeat == seat))
                    expected.emplace_back("(" + std::to_string(l.potAmount) + ")", -1);
            }
            std::vector<std::pair<std::string, int>> got;
            std::vector<std::string> values;
            for (const RecordedText& t : texts) {
                if (t.baseLine != base)
                    continue;
                // Values end at the column's right edge; pot amounts stand left of them.
                const int column = (t.x - x0) / 110;
                // A text without a bracket that ends exactly at the column's right edge is a
                // value; for seat 2 that edge is x0 + 105 + 220 = x0 + 325. A bracketed text that
                // does not start 3 pixels into a column is a pot amount. Everything else keeps its
                // x and is compared with it.
                if (t.x > x0 && t.text[0] != '(' && t.cell.right == x0 + 105 + 110 * column)
                    values.push_back(t.text);
                else if (t.x > x0 && t.text[0] == '(' && (t.x - x0 - 3) % 110 != 0)
                    got.emplace_back(t.text, -1);
                else
                    got.emplace_back(t.text, t.x);
                if (t.x < x0) {
                    EXPECT_LT(t.cell.right, x0) << t.text << " runs into the first column";
                }
            }
            // The values are not sorted, so they also have to be drawn in seat order.
            std::vector<std::string> expectedValues;
            for (int seat = 0; seat < 4; ++seat)
                expectedValues.push_back(std::to_string(l.values[seat]));
            // Points and pot amounts may be drawn in any order, so both lists are sorted.
            std::sort(got.begin(), got.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(got, expected) << "game " << first + k + 1;
            EXPECT_EQ(values, expectedValues) << "game " << first + k + 1;
        }
        // Without this a wrong scroll position beyond the list would pass with no line compared.
        EXPECT_GT(shown, 0);
        // The totals with the currency, right-aligned in each seat's column.
        std::vector<std::string> totalTexts;
        // The text and its right end are joined into one string, such as "-30 Cents@105" for seat
        // 0, so amount, currency, alignment and seat order are compared together.
        for (const RecordedText& t : texts)
            if (t.baseLine == client.bottom - footer + 13)
                totalTexts.push_back(t.text + "@" + std::to_string(t.cell.right - x0));
        std::vector<std::string> expectedTotals;
        for (int seat = 0; seat < 4; ++seat)
            expectedTotals.push_back(std::to_string(totals[seat]) + " Cents@" +
                                     std::to_string(105 + 110 * seat));
        EXPECT_EQ(totalTexts, expectedTotals);
    };

    const int end = GetScrollPos(window, SB_VERT);
    checkLines(Repaint(window), end, 0);

    // A line up moves every line 15 pixels down.
    const auto before = Capture(window, client);
    // The pixels are captured before and after the step, because a scroll moves what is already on
    // the screen and paints only what has come free.
    SendMessageA(window, WM_VSCROLL, SB_LINEUP, 0);
    UpdateWindow(window);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), end - 1);
    const auto after = Capture(window, client);
    int compared = 0, differing = 0;
    // Row y before the step must equal row y + 15 after it. The first 20 rows hold the header,
    // which does not move, and the bottom line and the footer are left out because the step
    // changes or keeps them in another way.
    for (int y = 20; y + 15 < client.bottom - footer - 15; ++y)
        for (int x = 0; x < client.right; ++x, ++compared)
            differing += before[y * client.right + x] != after[(y + 15) * client.right + x];
    EXPECT_GT(compared, 0);
    EXPECT_EQ(differing, 0);
    // A full repaint must give the same sheet as the scrolled one, now starting one game earlier.
    checkLines(Repaint(window), end - 1, 0);

    // Page up and thumb moves; page down at the end draws nothing.
    SendMessageA(window, WM_VSCROLL, SB_PAGEUP, 0);
    // A page moves five lines here: from end - 1 to end - 6.
    EXPECT_EQ(GetScrollPos(window, SB_VERT), end - 6);
    checkLines(Repaint(window), end - 6, 0);
    // The thumb position travels in the high word of the message parameter, which MAKEWPARAM
    // fills.
    SendMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, end), 0);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), end);
    // Any paint still pending from the thumb move is done before the record starts; otherwise its
    // texts would be taken for output of the page down.
    UpdateWindow(window);
    StartTextRecording();
    SendMessageA(window, WM_VSCROLL, SB_PAGEDOWN, 0);
    UpdateWindow(window);
    StopTextRecording();
    EXPECT_TRUE(RecordedTexts().empty()) << "nothing to move, nothing drawn";

    // A narrower window: a horizontal step moves everything 4 pixels left, and at the end of
    // the horizontal range the sheet's right edge is in view.
    RECT frame;
    GetWindowRect(window, &frame);
    // Only the width changes: 101 pixels less makes the sheet wider than the window and brings the
    // horizontal bar into use.
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left - 101, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(window, &client);
    // Gives the end of the bar's range if the bar still stands at 0, and -1 otherwise, which the
    // ASSERT below then reports.
    const int horizontalEnd = GetScrollPos(window, SB_HORZ) == 0
                                  ? [&] {
                                        SCROLLINFO info = {};
                                        info.cbSize = sizeof info;
                                        info.fMask = SIF_RANGE;
                                        GetScrollInfo(window, SB_HORZ, &info);
                                        return info.nMax;
                                    }()
                                  : -1;
    ASSERT_GT(horizontalEnd, 0);
    const auto unshifted = Repaint(window);
    // SB_LINEDOWN has the same value as SB_LINERIGHT, so this is one step to the right.
    SendMessageA(window, WM_HSCROLL, SB_LINEDOWN, 0);
    UpdateWindow(window);
    const auto shifted = Repaint(window);
    // The texts are compared by index, so both repaints must have recorded the same number of
    // them.
    ASSERT_EQ(shifted.size(), unshifted.size());
    for (std::size_t i = 0; i < shifted.size(); ++i) {
        EXPECT_EQ(shifted[i].text, unshifted[i].text);
        EXPECT_EQ(shifted[i].x, unshifted[i].x - 4) << shifted[i].text;
    }
    SendMessageA(window, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, horizontalEnd), 0);
    for (const RecordedText& t : Repaint(window))
        EXPECT_LE(t.cell.right, client.right) << t.text << " out of reach";
    // Back to the left edge, because the search for the new game's number below looks for it at x
    // 5.
    SendMessageA(window, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);

    // A game finished while the sheet is open at its end appears on its last line.
    ASSERT_TRUE(games.StartGame());
    ASSERT_TRUE(games.PlayGame());
    // The list has grown, so its bytes are read again; totals is filled anew along with it.
    const std::vector<ListLine> grown = ReadList(games.table->gameListHandle, totals);
    ASSERT_EQ(static_cast<int>(grown.size()), n + 1);
    const auto texts = Repaint(window);
    bool newest = false;
    for (const RecordedText& t : texts)
        newest = newest || (t.x == 5 && t.text == std::to_string(n + 1));
    EXPECT_TRUE(newest) << "the new game is shown";
    GetClientRect(window, &client);
    // The list now has n + 1 games and the range two lines more, hence n + 3. The client area is
    // measured again because the window has been resized since the first check.
    EXPECT_EQ(GetScrollPos(window, SB_VERT), n + 3 - (client.bottom - footer) / 15);
}

// A list handle of the test's making on a controller whose seat names the test chooses.
class ListDouble : public FourSeatController {
  public:
    // Names longer than the buffer are cut by snprintf, which always leaves room for the closing
    // zero.
    void GetPlayerNameC(char* name, int seat) override {
        std::snprintf(name, kNameTextSize, "%s", names[seat]);
    }
    // One name for each case: short ones at seats 0 and 3, one too long even in the smallest type
    // at seat 1, and one that fits only when shrunk at seat 2.
    const char* names[4] = {"Anna", "Maximilian Bartholomaeus von Hohenzollern-Sigmaringen",
                            "Maximiliane Huberl", "Bo"};
};

TEST_F(SidePanesTest, ScoreSheetShowsOnlyTheRecordsPresentAndKeepsNamesInTheirColumns) {
    ListDouble controller;
    // The count claims five games; the handle holds two.
    Handle list = NewHandle(GameListSize(2) - kGameRecordSize);
    // Zeroes every field the test does not set, so no stray bytes show up as points, pots or bock
    // marks.
    std::memset(list, 0, GetHandleSize(list));
    GameListHeader head = {};
    head.count = 5;
    head.totals[0] = 12;
    std::memcpy(list, &head, sizeof head);
    GameRecord record = {};
    record.word = kWordSuitSolo;
    record.suit = 2;
    record.values[0] = 12;
    // The first record starts right after the 36-byte header and the second 188 bytes later, so
    // together they end at byte 36 + 2 * 188 = 412.
    std::memcpy(static_cast<std::uint8_t*>(list) + 36, &record, sizeof record);
    record.word = 0x100000; // no game has this word
    std::memcpy(static_cast<std::uint8_t*>(list) + 36 + 188, &record, sizeof record);
    controller.gameListHandle = list;

    SchafkopfScorePane pane;
    pane.InitSide(&controller, nullptr, gSettings, kVerticalScrollRef + 9,
                  kHorizontalScrollRef + 9, nullptr);
    // The pane must go by the records the handle really holds and not by the count of five;
    // reading on would go past the end of the block.
    EXPECT_EQ(pane.GetLineCount(), 2);
    Surface surface(640, 200);
    RECT page = {0, 0, 640, 200};
    StartTextRecording();
    surface.Begin();
    EXPECT_FALSE(pane.DrawPage(&page, 1));
    surface.End();
    StopTextRecording();
    int x0 = -1;
    std::vector<std::string> numbers;
    std::vector<RecordedText> names;
    for (const RecordedText& t : RecordedTexts()) {
        // The first bracketed text on the first game's line is the points of seat 0, which give
        // the left edge of its column as in the sheet test above.
        if (t.baseLine == 30 && t.text[0] == '(' && x0 < 0)
            x0 = t.x - 3;
        if (t.x == 5 && t.baseLine > 13)
            numbers.push_back(t.text);
        if (t.baseLine == 13 && t.x > 37 + 20)
            names.push_back(t);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(names.size(), 4u);
    for (int seat = 0; seat < 4; ++seat) {
        const RecordedText& t = names[seat];
        // A name may use 105 of the 110 pixels of its column, which keeps it apart from the next
        // one.
        EXPECT_GE(t.cell.left, x0 + 110 * seat) << t.text;
        EXPECT_LE(t.cell.right, x0 + 110 * seat + 105) << t.text;
    }
    EXPECT_EQ(names[0].text, "Anna");
    EXPECT_EQ(names[2].text, "Maximiliane Huberl") << "shrunk, not cut";
    EXPECT_LT(names[2].height, names[0].height) << "shrunk";
    EXPECT_EQ(names[1].text.substr(names[1].text.size() - 3), "...") << "cut at the smallest size";
    for (const RecordedText& t : RecordedTexts())
        if (t.baseLine == 45 && t.x == 37) {
            EXPECT_EQ(t.text, "") << "an unknown game has no name";
        }
    // The controller lets go of the list before the memory is disposed, so it never points at a
    // freed block.
    controller.gameListHandle = nullptr;
    DisposeHandle(list);
}

// A list of the test's making: count games of one word, suit and bock mark, with values that
// differ from seat to seat.
Handle MakeGameList(int count, std::int32_t word, std::int32_t suit, std::int16_t bock) {
    // The caller owns the list and disposes it. Game 0 gets the values 10, 10, 10 and -30, game 1
    // gets 11, 11, 11 and -31. The total of seat 3 runs along: three games give -30 - 31 - 32 =
    // -93.
    Handle list = NewHandle(GameListSize(count));
    std::memset(list, 0, GetHandleSize(list));
    GameListHead(list)->count = count;
    for (int i = 0; i < count; ++i) {
        GameRecord& record = *GameListRecord(list, i);
        record.word = word;
        record.suit = suit;
        record.bock = bock;
        for (int seat = 0; seat < 4; ++seat)
            record.values[seat] = static_cast<std::int16_t>(seat == 3 ? -30 - i : 10 + i);
        GameListHead(list)->totals[3] -= 30 + i;
    }
    return list;
}

// The sheet drawn whole as a page as wide as the sheet (and 4 pixels more: the bar's last
// step may reach past its edge), on white as the window erases it; answers the right end of
// its rightmost text.
int DrawWholeSheet(Pane* pane, Surface& page) {
    // The window's background is white as well; without clearing, the later pixel comparison would
    // differ wherever nothing is drawn.
    page.Clear(RGB(255, 255, 255));
    RECT rect = {0, 0, page.width(), page.height()};
    StartTextRecording();
    page.Begin();
    pane->DrawPage(&rect, 1);
    page.End();
    StopTextRecording();
    int right = 0;
    for (const RecordedText& t : RecordedTexts())
        right = std::max(right, static_cast<int>(t.cell.right));
    return right;
}

// The game column widens with the longest game name after the window has opened: the bar's
// range follows, the player scrolls to the last seat's column and sees it drawn whole, and
// when the long names are gone the sheet fits again.
TEST_F(SidePanesTest, ScoreSheetWidenedByLongGameNamesScrollsToItsLastColumn) {
    ListDouble controller;
    table_->controller = &controller;
    // The window opens over three games with short names, so its bar is first set up for the
    // narrow sheet.
    controller.gameListHandle = MakeGameList(3, kWordNormal, 0, 0);
    gSettings->body.windowRects[kScoreSlot] = WindowRect{40, 40, 700, 340};
    OpenScoreWindow();
    HWND window = gWindowSlots[kScoreSlot];
    ASSERT_NE(window, nullptr);
    auto* pane = dynamic_cast<SchafkopfScorePane*>(gPaneSlots[kScoreSlot]);
    ASSERT_NE(pane, nullptr);
    const int narrowColumn = pane->GameColumnWidth();

    // The widest game name of any word, suit and bock mark.
    struct Game {
        std::int32_t word, suit;
        std::int16_t bock;
    } longest = {kWordNormal, 0, 0};
    int widest = narrowColumn;
    // Doubling the word walks through the game words bit by bit, each with and without the
    // throw-in bit and in all four suits, and always with the bock mark because it makes the name
    // longer.
    for (std::int32_t bits = kWordNormal; bits <= kWordOberUnterKing; bits <<= 1)
        for (std::int32_t tout : {0, static_cast<std::int32_t>(kModThrowIn)})
            for (std::int32_t suit = 0; suit < 4; ++suit) {
                // The old list is disposed before the new one is put in its place. No message is
                // handled between the two lines, so the pane never reads the freed list.
                DisposeHandle(controller.gameListHandle);
                controller.gameListHandle = MakeGameList(1, bits | tout, suit, 1);
                if (const int width = pane->GameColumnWidth(); width > widest)
                    widest = width, longest = {bits | tout, suit, 1};
            }
    // If no name were clearly wider than the opening column, the rest of the test would prove
    // nothing.
    ASSERT_GT(widest, narrowColumn + 40) << "no game name widens the game column";

    // Twelve games with the longest name, as if played while the window stood open.
    DisposeHandle(controller.gameListHandle);
    controller.gameListHandle = MakeGameList(12, longest.word, longest.suit, longest.bock);
    RECT client;
    // The repaint comes first so that the pane can adjust the bar to the new names. 200 page steps
    // are far more than needed, and those beyond the end have no effect. The answer is in pixels:
    // position 3 with steps of 4 pixels is 12.
    auto scrolledToTheEnd = [&] {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
        for (int i = 0; i < 200; ++i)
            SendMessageA(window, WM_HSCROLL, SB_PAGEDOWN, 0);
        UpdateWindow(window);
        // Measured after the scrolling, because a bar that appears or goes changes the client
        // area.
        GetClientRect(window, &client);
        return GetScrollPos(window, SB_HORZ) * kScoreColumnStep;
    };
    const int offset = scrolledToTheEnd();
    const int width = pane->GetContentWidth();
    Surface page(width + kScoreColumnStep, client.bottom);
    const int rightmost = DrawWholeSheet(pane, page);
    // The offset plus the client width is the right edge of the visible part in the sheet's own
    // coordinates.
    EXPECT_GE(offset + client.right, rightmost) << "the last column is out of reach";

    // The window shows the sheet from the offset on, the last seat's total whole at its place.
    const std::vector<RecordedText> texts = Repaint(window);
    std::vector<int> totalEnds;
    for (const RecordedText& t : texts)
        if (t.baseLine == client.bottom - 16 + 13)
            totalEnds.push_back(t.cell.right);
    ASSERT_EQ(totalEnds.size(), 4u);
    EXPECT_LE(totalEnds[3], client.right) << "the last total is cut";
    // A sheet with a game column of 140 is 595 wide: 140, four columns of 110 and 15 at the right.
    // So width - 595 is what the column has grown, and the last total ends at that plus 140 + 330
    // + 105, which is 20 pixels before the sheet's edge.
    EXPECT_EQ(totalEnds[3] + offset, width - 595 + 140 + 3 * 110 + 105);
    Surface shown(client.right, client.bottom);
    HDC dc = GetDC(window);
    BitBlt(shown.dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    // The window's pixels must equal the part of the whole sheet that starts at the offset, so
    // scrolled and directly drawn output agree everywhere.
    EXPECT_TRUE(shown.SameAs(page, 0, 0, offset, 0, client.right, client.bottom));

    // Short names again: the sheet fits as it did at the opening, the bar no further than that.
    SendMessageA(window, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    DisposeHandle(controller.gameListHandle);
    controller.gameListHandle = MakeGameList(12, kWordNormal, 0, 0);
    const int narrowOffset = scrolledToTheEnd();
    EXPECT_EQ(pane->GameColumnWidth(), narrowColumn);
    // The bar moves in whole steps, so the offset may pass the overhang by up to one step less a
    // pixel: an overhang of 5 with steps of 4 needs two steps, 8 pixels, which is 5 + 3.
    EXPECT_LE(narrowOffset, std::max(0, pane->GetContentWidth() - static_cast<int>(client.right)) +
                                kScoreColumnStep - 1);
    // The window closes while the controller and its list still exist, because its pane reads
    // both.
    SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    table_->controller = nullptr;
    DisposeHandle(controller.gameListHandle);
    controller.gameListHandle = nullptr;
}

// With the director running the tables the sheet takes the director's list; a delivery of
// nothing, or a damaged list, leaves the controller's series as it was.
TEST_F(SidePanesTest, ScoreRefreshTakesOnlyASoundListFromTheDirector) {
    ListDouble controller;
    controller.gameListHandle = ResetGameList(nullptr);
    ASSERT_NE(controller.gameListHandle, nullptr);
    // A total of 7 marks the controller's own series, so a list that was altered in place is
    // noticed as well as one that was exchanged.
    GameListHead(controller.gameListHandle)->totals[0] = 7;
    const Handle own = controller.gameListHandle;
    // After a list has been taken the controller no longer holds its own, which the refused cases
    // compare with. A case that is taken therefore has to come after all the refused ones in the
    // table.
    for (const DeliveredList& c : kDeliveredLists) {
        Handle delivered = nullptr;
        // A negative count stands for a delivery of nothing. Otherwise the count claimed and the
        // number of records the block is made for are set separately, which allows damaged lists.
        if (c.count >= 0) {
            delivered = NewHandle(GameListSize(c.records));
            std::memset(delivered, 0, GetHandleSize(delivered));
            GameListHead(delivered)->count = c.count;
        }
        // The fetcher hands over the list of this round by reference, so it may be called only
        // while the round lasts.
        SetScoreSheetFetcher([&](GameController*) { return delivered; });
        SchafkopfScorePane pane;
        pane.InitSide(&controller, nullptr, gSettings, kVerticalScrollRef + 9,
                      kHorizontalScrollRef + 9, nullptr);
        pane.Refresh();
        if (c.taken) {
            EXPECT_EQ(controller.gameListHandle, delivered) << c.what;
            EXPECT_EQ(pane.GetLineCount(), 2) << c.what;
        } else {
            EXPECT_EQ(controller.gameListHandle, own) << c.what;
            EXPECT_EQ(GameListHead(own)->totals[0], 7) << c.what;
        }
    }
    // The last fetcher refers to a variable of the finished loop, so it is removed before anything
    // else can call it.
    SetScoreSheetFetcher({});
    // Whichever list the controller holds at the end, its own or a delivered one, is disposed
    // here.
    DisposeHandle(controller.gameListHandle);
    controller.gameListHandle = nullptr;
}

// ---- Card selection hints -------------------------------------------------------------------

// The card item shows the card's picture of the first set, whole.
void CheckHintCard(HWND dialog, int card) {
    HWND item = GetDlgItem(dialog, kHintsCard);
    // The pixels are read back from the item's window, so the dialog has to be visible and the
    // item painted before the copy.
    ShowWindow(dialog, SW_SHOW);
    InvalidateRect(item, nullptr, FALSE);
    UpdateWindow(item);
    const RECT picture = SidePanesTest::SetRect(0);
    RECT client;
    GetClientRect(item, &client);
    ASSERT_GE(client.right, picture.right);
    ASSERT_GE(client.bottom, picture.bottom);
    Surface shown(client.right, client.bottom), expected(client.right, client.bottom);
    HDC dc = GetDC(item);
    BitBlt(shown.dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(item, dc);
    // The picture stands at the left edge and is centred vertically: an item 100 high and a
    // picture 96 high leave 2 pixels above it.
    const int top = (client.bottom - picture.bottom) / 2;
    RECT at = picture;
    OffsetRect(&at, 0, top);
    expected.Begin();
    DrawPicture(static_cast<HBITMAP>(gSettings->cardPictures[0][ConvertToPictureOrder(card)]), &at);
    expected.End();
    // Only the picture's area is compared, so the item's background does not matter.
    EXPECT_TRUE(shown.SameAs(expected, 0, top, 0, top, picture.right, picture.bottom))
        << "card " << card;
}

TEST_F(SidePanesTest, HintsShowEachSeatsLoggedCardAndReasonForEveryTrickPlayed) {
    SideGames games(false, 91, true);
    ASSERT_TRUE(games.ok);
    Use(games);
    ASSERT_TRUE(games.StartGame());
    // The dialog opens after the deal but before the first card, and stays open for the whole
    // game, so it is also tested with the logs growing under it.
    HWND dialog = CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(kHintsTemplate), gMainWindow,
                                     HintsProc, 0);
    ASSERT_NE(dialog, nullptr);
    auto* pane = dynamic_cast<HintsPane*>(gPaneSlots[kHintsWindowSlot]);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(SendDlgItemMessageA(dialog, kHintsTrickCombo, CB_GETCOUNT, 0, 0), 0)
        << "nothing listed before the first card";
    EXPECT_EQ(ItemText(dialog, kHintsText), "");
    EXPECT_EQ(pane->hintCard, 0);

    // CB_SETCURSEL does not notify the dialog by itself, so the selection change a user would
    // cause is sent by hand.
    auto select = [&](int item, int index) {
        SendDlgItemMessageA(dialog, item, CB_SETCURSEL, index, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(item, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, item)));
    };
    int checks = 0;
    // Goes through every seat and every trick listed for it. An ASSERT that fails here leaves only
    // this lambda.
    auto checkAll = [&]() {
        for (int seat = 0; seat < 4; ++seat) {
            select(kHintsPlayerCombo, seat);
            // The last trick is left out, because it offers no choice and is not listed: with
            // eight cards per hand only tricks 1 to 7 appear.
            std::vector<const PlayedCard*> own;
            for (const PlayedCard& p : games.played)
                if (p.seat == seat && p.trick < games.CardsPerHand())
                    own.push_back(&p);
            ASSERT_EQ(SendDlgItemMessageA(dialog, kHintsTrickCombo, CB_GETCOUNT, 0, 0),
                      static_cast<LRESULT>(own.size()))
                << "seat " << seat << " after " << games.played.size() << " cards";
            const auto* log = static_cast<const PlayLog*>(games.Game().playLogs[seat]);
            ASSERT_NE(log, nullptr);
            for (std::size_t t = 0; t < own.size(); ++t) {
                // The entry at index t belongs to trick t + 1, in the combo box as in the seat's
                // play log.
                select(kHintsTrickCombo, static_cast<int>(t));
                EXPECT_EQ(pane->hintCard, ConvertToPictureOrder(own[t]->card))
                    << "seat " << seat << " trick " << t + 1;
                // The picture is compared pixel by pixel only while a seat has a single card
                // listed; for the later tricks the card number above is enough.
                if (t == 0 && own.size() == 1)
                    CheckHintCard(dialog, own[t]->card);
                const std::string text = ItemText(dialog, kHintsText);
                if (seat == 0) {
                    EXPECT_EQ(text, "The human player has played this card.");
                } else {
                    char expected[256] = "";
                    // The explanations are string resources numbered 3000 plus the reason, so
                    // reason 12 would be string 3012.
                    LoadStringA(gAppInstance, 3000 + log->entries[t].reason, expected,
                                sizeof expected);
                    EXPECT_EQ(PlayLogCard(log->entries[t]), own[t]->card);
                    EXPECT_EQ(text, expected) << "seat " << seat << " trick " << t + 1;
                    EXPECT_FALSE(text.empty()) << "reason " << int(log->entries[t].reason);
                }
                // Counts the hints compared, so the test cannot pass with empty combo boxes
                // throughout.
                ++checks;
            }
        }
    };
    // Checked after the first card of every trick (one seat has played one trick more than
    // the others) and after every complete trick.
    bool kept = false;
    ASSERT_TRUE(games.PlayGame([&](const PlayedCard&) {
        const int cards = static_cast<int>(games.played.size());
        if (cards % 4 == 1 || cards % 4 == 0)
            checkAll();
        // A suggestion asked before the human's card changes no log, so no hint.
        if (cards % 4 != 0 && (games.played.back().seat + 1) % 4 == 0) {
            // All four logs are copied byte by byte, so a change to any entry or count of any seat
            // is noticed.
            std::vector<std::uint8_t> before;
            for (Handle log : games.Game().playLogs)
                before.insert(before.end(), static_cast<std::uint8_t*>(log),
                              static_cast<std::uint8_t*>(log) + kPlayLogSize);
            int kind = 0;
            bool flag = true;
            games.table->SuggestCard(&kind, &flag);
            std::vector<std::uint8_t> after;
            for (Handle log : games.Game().playLogs)
                after.insert(after.end(), static_cast<std::uint8_t*>(log),
                             static_cast<std::uint8_t*>(log) + kPlayLogSize);
            EXPECT_EQ(before, after) << "the suggestion before card " << cards + 1;
        }
        if (cards == 4 * games.CardsPerHand()) {
            // The trick chosen stays when another player has played it.
            select(kHintsPlayerCombo, 1);
            // Index 3 is the fourth trick. At the end of the game every seat has played it, so the
            // choice can survive the change of player.
            select(kHintsTrickCombo, 3);
            select(kHintsPlayerCombo, 2);
            kept = SendDlgItemMessageA(dialog, kHintsTrickCombo, CB_GETCURSEL, 0, 0) == 3;
        }
    }));
    EXPECT_GT(checks, 0);
    EXPECT_TRUE(kept);

    // OK has to empty both the window slot and the pane slot; the test then destroys the dialog it
    // created.
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(gWindowSlots[kHintsWindowSlot], nullptr);
    EXPECT_EQ(gPaneSlots[kHintsWindowSlot], nullptr);
    DestroyWindow(dialog);
}

// Over 500 computer deals (a few seconds) every reason a seat logged has its text.
TEST_F(SidePanesTest, EveryReasonTheComputerLogsHasAnExplanation) {
    SideGames games(false, 123, false);
    Use(games);
    int logged = 0;
    for (int deal = 0; deal < 500; ++deal) {
        ASSERT_TRUE(games.StartGame());
        ASSERT_TRUE(games.PlayGame());
        for (int seat = 0; seat < 4; ++seat) {
            const auto* log = static_cast<const PlayLog*>(games.Game().playLogs[seat]);
            ASSERT_NE(log, nullptr);
            // The count is also held to the size of the entry array, so a log that counts further
            // is not read past its end.
            for (int i = 0; i < log->count && i < kPlayLogEntries; ++i, ++logged) {
                char text[256];
                HintsPane::ReasonText(log->entries[i].reason, text);
                EXPECT_STRNE(text, "") << "reason " << int(log->entries[i].reason);
            }
        }
    }
    // Makes sure that reasons were really checked, since empty logs would pass the loop.
    EXPECT_GT(logged, 0);
}

} // namespace
