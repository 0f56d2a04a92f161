// The pairings, league table and tournament windows on the running shell, fed by a director of
// the test through the series block source: what they draw is read back through the text record
// and the pixels and compared with the test's own reading of the blocks' bytes at their offsets.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "ResourceIds.h"
#include "platform/Alerts.h"
#include "platform/Geometry.h"
#include "platform/Handles.h"
#include "platform/StringLists.h"
#include "platform/win32/Controls.h"
#include "platform/win32/TextRecorder.h"
#include "platform/win32/WindowSlots.h"
#include "records/ProgramFlags.h"
#include "shell/win32/GameChoiceAnswer.h"
#include "shell/win32/PlayersSidePlace.h"
#include "shell/win32/RunningShell.h"
#include "shell/win32/WindowManager.h"
#include "tournament/ScriptedDirector.h"
#include "tournament/Standings.h"
#include "views/common/DoppelkopfGameNames.h"
#include "views/common/win32/LeagueTablePane.h"
#include "views/common/win32/PairingsPane.h"
#include "views/common/win32/SeriesBlockSource.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TablePane.h"
#include "views/common/win32/TournamentPane.h"
#include "views/win32/TableFixture.h"

namespace {

// ---- The blocks read at their offsets ------------------------------------------------------

template <typename T> T At(Handle block, int offset) {
    // Copies the bytes out instead of casting the pointer, because the packed rows put fields at
    // odd offsets: row 1 of a game-day block starts at 6 + 173 = 179. The block must not be null
    // and must reach offset plus the size of T, as neither is checked.
    T value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(block) + offset, sizeof value);
    return value;
}

// Stops at the first zero byte or after size bytes, so a name that fills its field without a
// terminator doesn't run on into the next one. The league table test passes 29 for its narrower
// field.
std::string NameAt(Handle block, int offset, int size = 33) {
    const char* text = static_cast<const char*>(block) + offset;
    return std::string(text, strnlen(text, size));
}

// One row of the game-day block, indexed by seat. Four seats are read whatever the table kind; a
// caller for three seats passes 3 to Names and leaves the last entry alone.
struct DayRow {
    std::string names[4];
    std::int32_t plain[4], tournament[4];
    int plainPlaces[4], tournamentPlaces[4];
    int status;
};

// The game-day block: i16 rows, i16 day, i16 days, rows of 173 bytes from +6.
std::vector<DayRow> ReadDay(Handle block) {
    // Walks as many rows as the block's first i16 says. Within a row the fields follow one another
    // without gaps: 4 names of 33 bytes end at 132, two sets of 4 i32 points at 148 and 164, two
    // sets of 4 place bytes at 168 and 172, then the status byte closes the 173. So seat 2's plain
    // points in row 1 stand at 6 + 173 + 132 + 8 = 319.
    std::vector<DayRow> rows;
    for (int i = 0; i < At<std::int16_t>(block, 0); ++i) {
        const int base = 6 + 173 * i;
        DayRow row;
        for (int s = 0; s < 4; ++s) {
            row.names[s] = NameAt(block, base + 33 * s);
            row.plain[s] = At<std::int32_t>(block, base + 132 + 4 * s);
            row.tournament[s] = At<std::int32_t>(block, base + 148 + 4 * s);
            row.plainPlaces[s] = At<std::uint8_t>(block, base + 164 + s);
            row.tournamentPlaces[s] = At<std::uint8_t>(block, base + 168 + s);
        }
        row.status = At<std::uint8_t>(block, base + 172);
        rows.push_back(row);
    }
    return rows;
}

// The words the windows are expected to draw for a status byte; a value above 2 gives an empty
// text.
std::string StatusName(int status) {
    return status == 0 ? "open" : status == 1 ? "played" : status == 2 ? "in Game" : "";
}

// Joins names and points in seat order as the windows draw them: points -30, 120 and 45 give "A
// (-30) - B (120) - C (45)". Both arrays must hold at least as many entries as seats.
std::string Names(const std::string* names, const std::int32_t* points, int seats) {
    std::string text;
    for (int s = 0; s < seats; ++s)
        text += (s ? " - " : "") + names[s] + " (" + std::to_string(points[s]) + ")";
    return text;
}

// HandToHand replaces the handle it is given, so a local variable is passed and the caller's block
// keeps its own handle. A null block and a failed copy both answer null.
Handle Copy(Handle block) {
    if (!block)
        return nullptr;
    Handle copy = block;
    return HandToHand(&copy) == 0 ? copy : nullptr;
}

// ---- The windows ---------------------------------------------------------------------------

using Text = std::tuple<int, int, std::string>; // base line, x, text

// A table pane whose kind can be changed after it is built. Open sets kind before each window is
// opened, so one seated table serves the Skat, Doppelkopf and Schafkopf cases in turn.
class KindTable : public TablePane {
  public:
    GameKind GetGameKind() override { return kind; }
    GameKind GetGameCode() override { return kind; }
    GameKind kind = GameKind::kSkat;
};

// Paints the whole window once and answers what was drawn. UpdateWindow sends WM_PAINT at once,
// but just for a window with an invalid region, hence the invalidation before it. The recording
// brackets that one paint, and texts of other windows that were drawn meanwhile are filtered out.
std::vector<RecordedText> Repaint(HWND window) {
    StartTextRecording();
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    StopTextRecording();
    std::vector<RecordedText> texts;
    for (const RecordedText& t : RecordedTexts())
        if (t.window == window)
            texts.push_back(t);
    return texts;
}

// Reduces the record to base line, x and text, dropping what stands above fromBase. Sorting by
// base line, then x, makes the comparison independent of the order in which the pane draws its
// columns.
std::vector<Text> Lines(const std::vector<RecordedText>& texts, int fromBase) {
    std::vector<Text> lines;
    for (const RecordedText& t : texts)
        if (t.baseLine >= fromBase)
            lines.emplace_back(t.baseLine, t.x, t.text);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Reads the client area as it stands on the screen, row by row, so the pixel at (x, y) is entry y
// * width + x; MovedBy indexes it that way. A window that covers this one would be read instead,
// which is why MovedBy brings its window to the top first.
std::vector<std::uint32_t> Capture(HWND window, RECT* client) {
    GetClientRect(window, client);
    Surface copy(client->right, client->bottom);
    HDC dc = GetDC(window);
    BitBlt(copy.dc(), 0, 0, client->right, client->bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < client->bottom; ++y)
        for (int x = 0; x < client->right; ++x)
            pixels.push_back(copy.At(x, y));
    return pixels;
}

// Counts a pixel of any colour but pure white as ink. The point must lie in the visible client
// area: elsewhere GetPixel answers CLR_INVALID, which is not white either.
bool Inked(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour != RGB(255, 255, 255);
}

// An index without an entry, such as the -1 of a combo box with no selection, leaves the buffer as
// it began and gives an empty string. Entries must fit in 31 characters, since the message carries
// no buffer size.
std::string ComboText(HWND window, int index) {
    char text[32] = "";
    SendDlgItemMessageA(window, kGameDayCombo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

// Reads the entries in list order, so an index into the result is also the index that CB_SETCURSEL
// takes.
std::vector<std::string> ComboEntries(HWND window) {
    std::vector<std::string> entries;
    const int n = static_cast<int>(SendDlgItemMessageA(window, kGameDayCombo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
        entries.push_back(ComboText(window, i));
    return entries;
}

// The expected combo entries for the days from first to last, both included: DayList(40, 59, true)
// is the twenty entries "40." to "59." and then "...".
std::vector<std::string> DayList(int first, int last, bool more) {
    std::vector<std::string> list;
    for (int day = first; day <= last; ++day)
        list.push_back(std::to_string(day) + ".");
    if (more)
        list.push_back("...");
    return list;
}

// Runs the three series windows on the shell with a scripted director behind them. SetUp seats a
// table pane of a changeable kind and routes the windows' block requests to the director; a test
// then starts a series or supplies a block, opens a window with Open and reads back what Repaint
// recorded. The window slots, the pane slots, the settings and the block source are global state,
// so TearDown has to hand them back in order.
class SeriesWindowsTest : public RunningShell {
  protected:
    // The shell comes up first because the steps below use its settings, its table window and its
    // pane slot. The screen rectangle is saved before a test can widen it.
    void SetUp() override {
        RunningShell::SetUp();
        savedScreen_ = gScreenRect;
        SeatKindTable();
        rules.SetDefaults();
        // The director gets the address of rules, and StartSeries later writes the table mode and
        // the number of players into that same record without installing it again.
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
        gDirectorRunsTables = 1;
        gSettings->body.skatTournamentPoints = 0;
        // The three windows begin from one rectangle; a test that needs another overwrites its
        // slot's entry before it opens the window.
        for (int slot : {kPairingsSlot, kLeagueTableSlot, kTournamentSlot})
            gSettings->body.windowRects[slot] = WindowRect{30, 30, 630, 560};
        UseDirector();
    }
    // Windows are closed while the block source and the seated pane still stand. A test that a
    // failed ASSERT leaves early skips its own closing, so this loop closes what is left open.
    void TearDown() override {
        StopTextRecording();
        for (int slot : {kPairingsSlot, kLeagueTableSlot, kTournamentSlot})
            if (gWindowSlots[slot])
                SendMessageA(gWindowSlots[slot], WM_COMMAND, IDCANCEL, 0);
        // The source's functions hold a pointer to this fixture, so they must be gone before the
        // fixture is destroyed.
        SetSeriesBlockSource({});
        gDirectorRunsTables = 0;
        // The real pane must be back in its slot before the shell's own TearDown runs, which comes
        // last.
        UnseatKindTable();
        gScreenRect = savedScreen_;
        RunningShell::TearDown();
    }
    // A screen with room beside the main window (the program's idea of it): the series sheets,
    // too large to lie over the small table off its plates, trick and hand, have places there
    // that a player may take.
    static void UseScreenWithRoomBeside() { gScreenRect = WindowRect{0, 0, 1600, 1200}; }
    // A table pane of the test's kind stands in for the open table's own, kept aside.
    void SeatKindTable() {
        // The shell's pane is taken out of the slot but not destroyed, and the new one is
        // initialised on the same window and settings. savedTable_ is the one pointer to the real
        // pane until UnseatKindTable puts it back.
        savedTable_ = gPaneSlots[0];
        table_ = new KindTable;
        table_->InitTable(nullptr, gSettings, gWindowSlots[0], nullptr);
        gPaneSlots[0] = table_;
    }
    // The table's own pane back in its slot, so that closing the table ends the real one.
    void UnseatKindTable() {
        // The slot is given back before the delete, so it doesn't point at a destroyed pane. With
        // table_ cleared afterwards, a later call has nothing to delete.
        gPaneSlots[0] = savedTable_;
        delete table_;
        table_ = nullptr;
    }
    // The windows read the director's blocks, each a copy of its own.
    void UseDirector() {
        // Each function fetches the director's block and hands out a copy, so the director's block
        // is not the one a window holds. The functions run when a window asks, so changes to the
        // director, dayCount or pairingBlock take effect at the next request without a new source.
        SeriesBlockSource source;
        source.gameDayTable = [this](int day) {
            Handle block = nullptr;
            director.FetchGameDayDisplay(0, day, &block);
            Handle copy = Copy(block);
            // Overwrites the i16 at +4, the number of game days, in the copy alone. With dayCount
            // at 100 the window believes in a hundred days while the rows and the day stay the
            // director's; at 0 the director's own number stands.
            if (copy && dayCount > 0)
                std::memcpy(static_cast<std::uint8_t*>(copy) + 4, &dayCount, 2);
            return copy;
        };
        source.resultList = [this] {
            Handle block = nullptr;
            director.FetchStandings(0, &block);
            return Copy(block);
        };
        source.playerList = [this] {
            Handle block = nullptr;
            director.FetchParticipants(0, &block);
            return Copy(block);
        };
        // A block set by the test takes precedence over the director's. It is still copied, so the
        // test keeps its block and disposes of it itself.
        source.pairingTable = [this](int rows) {
            if (pairingBlock)
                return Copy(pairingBlock);
            Handle block = nullptr;
            director.FetchPairingDisplay(0, rows, &block);
            return Copy(block);
        };
        SetSeriesBlockSource(source);
    }
    // Writes the mode and the number of players before the series starts, as the director builds
    // the series from its rules. The director's game kind is 0 here even when a test opens a
    // Doppelkopf or Schafkopf window: the kind the windows see comes from the seated table pane.
    void StartSeries(std::int16_t mode, int players) {
        rules.body.tableMode = mode;
        rules.body.seriesPlayers = static_cast<std::int16_t>(players);
        director.SetGameKind(0);
        director.StartSeries();
    }
    // Books a pairing with its totals; the tournament count differs from the plain one.
    void Book(int index, const std::int32_t plain[3], const std::int32_t tournament[3]) {
        // Books the plain totals through the director, then puts the tournament side in by hand:
        // into the result's header, the pairing's places and the standings. Both arrays are in
        // seat order, and the pairing must have three seats.
        director.Book(index, plain);
        Handle result = director.lists.Results(kPairingList)[index];
        auto* head = static_cast<SkatScoreHeader*>(result);
        for (int seat = 0; seat < 3; ++seat)
            head->tournamentTotal[seat] = tournament[seat];
        Handle pairings = director.lists.List(kPairingList);
        // Read after director.Book, so that writing the whole row back keeps whatever that call
        // put into it. GetPairing gives a copy, and the new places reach the list just through
        // PutPairing.
        PairingRow row = GetPairing(pairings, index);
        PlacesOf(tournament, row.tournamentPlaces);
        PutPairing(pairings, index, row);
        std::int16_t plainPlaces[3], tournamentPlaces[3];
        // The two counts are ranked separately because they may order the seats differently. Plain
        // -30, 120, 45 puts seat 1 on top, while tournament 150, -20, 71 puts seat 0 there.
        RankThreeScores(plain, plainPlaces);
        RankThreeScores(tournament, tournamentPlaces);
        for (int seat = 0; seat < 3; ++seat)
            AddToStandings(director.lists.List(kStandingsList), row.players[seat],
                           plainPlaces[seat], tournamentPlaces[seat], plain[seat],
                           tournament[seat]);
        // Additions change the order of the standings, so the list is sorted again after the last
        // seat is in.
        SortStandings(director.lists.List(kStandingsList), false);
        // The lists were changed from outside the director, so its display blocks are marked for
        // rebuilding; DayBlock sets the same flag before it fetches.
        director.displayStale = 1;
    }
    // The player's close box: the system command, which the dialog turns into its Cancel.
    static void CloseByBox(HWND window) {
        // The dialog posts its Cancel instead of sending it, so the message is still in the queue
        // when SendMessage returns and has to be dispatched here. IsWindow is asked before each
        // peek because a dispatched message may destroy the window.
        SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        MSG message;
        while (IsWindow(window) && PeekMessageA(&message, window, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    // The kind is set before the opener runs, since the opener takes no argument and the seated
    // table is where the kind can be read. Answers null when the slot stayed empty, which the
    // callers assert on.
    HWND Open(GameKind kind, void (*opener)(), int slot) {
        table_->kind = kind;
        opener();
        return gWindowSlots[slot];
    }

    // Declared before director so that it outlives it: members are destroyed in reverse order, and
    // the director was given this record's address.
    Settings rules;
    ScriptedDirector director;
    std::int16_t dayCount = 0;     // a number of game days the game-day blocks claim
    // The test that makes this block also frees it and sets the pointer back to null, after which
    // requests go to the director again.
    Handle pairingBlock = nullptr; // a pairing table of the test in place of the director's
    KindTable* table_ = nullptr;
    Pane* savedTable_ = nullptr;
    WindowRect savedScreen_ = {};
};

// A league of six with Anna, its first day partly played: two pairings booked, one at a table.
class SeriesWindowsLeague : public SeriesWindowsTest {
  protected:
    // Anna joins between the start of the series and the start of play. Afterwards day 1 has one
    // pairing played and one at a table, and the pairings of day 2 are played.
    void SetUp() override {
        SeriesWindowsTest::SetUp();
        StartSeries(kLeagueMode, 6);
        JoinByName(director, "Anna");
        director.BeginPlay(1);
        std::vector<int> dayOne;
        Handle pairings = director.lists.List(kPairingList);
        for (int i = 0; i < ListCount(pairings); ++i)
            if (GetPairing(pairings, i).day == 1)
                dayOne.push_back(i);
        // Six players at tables of three make two pairings a day. The indexes below depend on it,
        // and a fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(dayOne.size(), 2u);
        // The two counts disagree on the order of the seats: 120 leads the plain points at seat 1,
        // 150 the tournament points at seat 0. A window that mixed up the counts would show other
        // places as well as other points.
        const std::int32_t plain[3] = {-30, 120, 45}, tournament[3] = {150, -20, 71};
        Book(dayOne[0], plain, tournament);
        // Leaves one table in the director, seated with the day's second pairing, so that this row
        // reads "in Game" while the booked one reads "played".
        ClearTables(director);
        TableRow table;
        table.pairing = static_cast<std::int16_t>(dayOne[1]);
        director.tables = {table};
        // Day 2 played out, so that a chosen day shows other rows.
        for (int i = 0; i < ListCount(pairings); ++i)
            if (GetPairing(pairings, i).day == 2) {
                // Totals depend on the pairing's index, so the day's rows differ from one another.
                // An index of 2 would give plain points 20, 5, 7 and tournament points 2, 9, -2.
                const std::int32_t p[3] = {10 * i, 7 - i, 3 * i + 1}, t[3] = {i, 2 * i + 5, -i};
                Book(i, p, t);
            }
    }
    // Forces a rebuild and answers the director's own block, not a copy: callers read it and leave
    // it undisposed.
    Handle DayBlock(int day) {
        Handle block = nullptr;
        director.displayStale = 1;
        director.FetchGameDayDisplay(0, day, &block);
        return block;
    }
};

// ---- Pairings --------------------------------------------------------------------------------

TEST_F(SeriesWindowsLeague, PairingsShowTheDaysRowsInBothVariantsWithAndWithoutTournamentPoints) {
    // The third case has tournament points switched on at a table of four, where they must have no
    // effect: the expected rows use them for three seats alone. The four names need more room, so
    // the status column moves from 355 to 405.
    struct Case {
        GameKind kind;
        bool tournamentPoints;
        int seats, statusX;
    };
    for (const Case c : {Case{GameKind::kSkat, false, 3, 355}, Case{GameKind::kSkat, true, 3, 355},
                         Case{GameKind::kDoppelkopf, true, 4, 405}}) {
        SCOPED_TRACE(::testing::Message() << "seats " << c.seats << " tp " << c.tournamentPoints);
        gSettings->body.skatTournamentPoints = c.tournamentPoints ? 1 : 0;
        HWND window = Open(c.kind, OpenPairingsWindow, kPairingsSlot);
        ASSERT_NE(window, nullptr);
        auto* pane = static_cast<PairingsPane*>(gPaneSlots[kPairingsSlot]);
        ASSERT_NE(pane, nullptr);
        // The window opens at day 1, which still has an open table, although day 2 has been
        // played.
        EXPECT_EQ(pane->gameDay, 1);
        EXPECT_EQ(ComboEntries(window), DayList(1, 10, false));
        EXPECT_EQ(SendDlgItemMessageA(window, kGameDayCombo, CB_GETCURSEL, 0, 0), 0);

        const std::vector<RecordedText> texts = Repaint(window);
        const std::vector<Text> header = Lines(texts, 34);
        std::vector<Text> expected = {{34, 30, "Names (Game Points)"},
                                      {34, c.statusX, "Status"},
                                      {34, c.statusX + 50, "Points"}};
        const std::vector<DayRow> rows = ReadDay(DayBlock(1));
        ASSERT_EQ(rows.size(), 2u);
        // The setting alone doesn't decide which points are shown; the number of seats does too.
        const bool tp = c.tournamentPoints && c.seats == 3;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DayRow& r = rows[i];
            const int base = 49 + 15 * static_cast<int>(i);
            const int* places = tp ? r.tournamentPlaces : r.plainPlaces;
            // Places are joined in seat order with colons, so 0, 2 and 1 become "0:2:1".
            std::string placeText = std::to_string(places[0]);
            for (int s = 1; s < c.seats; ++s)
                placeText += ":" + std::to_string(places[s]);
            expected.emplace_back(base, 4, std::to_string(i + 1));
            expected.emplace_back(base, 30, Names(r.names, tp ? r.tournament : r.plain, c.seats));
            expected.emplace_back(base, c.statusX, StatusName(r.status));
            expected.emplace_back(base, c.statusX + 50, placeText);
        }
        EXPECT_EQ(rows[0].status, 1);
        EXPECT_EQ(rows[1].status, 2);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Lines(texts, 34), expected);
        // Nothing crosses its column or the window.
        RECT client;
        GetClientRect(window, &client);
        for (const RecordedText& t : texts) {
            // Finds the right limit of the column a text starts in. With the status at 355 the
            // limits are 25, 350, 400 and the window's edge; with 405 they are 25, 400, 450 and
            // the edge.
            const int columnEnd = t.x < 25               ? 25
                                  : t.x < c.statusX      ? c.statusX - 5
                                  : t.x < c.statusX + 50 ? c.statusX + 45
                                                         : client.right;
            EXPECT_LE(t.cell.right, columnEnd) << t.text;
        }
        // The header's line under the labels and the columns' lines.
        EXPECT_TRUE(Inked(window, 200, 36));
        // At y = 80 the last row's base line, 64, is well above, so ink here comes from the column
        // lines and not from letters. The white point between them shows that the area isn't
        // simply filled.
        for (int x : {25, c.statusX - 5, c.statusX + 45})
            EXPECT_TRUE(Inked(window, x, 80)) << x;
        EXPECT_FALSE(Inked(window, 200, 80));
        // Closed within the loop so that the next case builds a new window for its kind and
        // setting.
        SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
}

TEST_F(SeriesWindowsLeague, TheDayListOffersItsWindowOfDaysAndAChosenDayShowsItsRows) {
    HWND window = Open(GameKind::kSkat, OpenPairingsWindow, kPairingsSlot);
    ASSERT_NE(window, nullptr);
    auto* pane = static_cast<PairingsPane*>(gPaneSlots[kPairingsSlot]);
    // CB_SETCURSEL doesn't notify the parent, so the CBN_SELCHANGE a click would cause is sent by
    // hand. The entry is looked up by its text because its index depends on the days the list
    // currently offers.
    auto choose = [&](const std::string& entry) {
        const std::vector<std::string> entries = ComboEntries(window);
        const auto at = std::find(entries.begin(), entries.end(), entry);
        ASSERT_NE(at, entries.end()) << entry;
        SendDlgItemMessageA(window, kGameDayCombo, CB_SETCURSEL, at - entries.begin(), 0);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(kGameDayCombo, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, kGameDayCombo)));
    };
    // Day 2 chosen: its rows, as the director's block holds them.
    choose("2.");
    EXPECT_EQ(pane->gameDay, 2);
    std::vector<Text> names;
    for (const RecordedText& t : Repaint(window))
        if (t.x == 30 && t.baseLine >= 49)
            names.emplace_back(t.baseLine, t.x, t.text);
    std::vector<Text> expected;
    const std::vector<DayRow> rows = ReadDay(DayBlock(2));
    for (std::size_t i = 0; i < rows.size(); ++i)
        expected.emplace_back(49 + 15 * static_cast<int>(i), 30,
                              Names(rows[i].names, rows[i].plain, 3));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ComboText(window, static_cast<int>(SendDlgItemMessageA(window, kGameDayCombo,
                                                                     CB_GETCURSEL, 0, 0))),
              "2.");

    // A hundred days: the list by the day shown.
    dayCount = 100;
    struct Case {
        int day;
        std::vector<std::string> list;
    };
    // Three shapes of the list: in the middle it runs from ten days before the shown one to nine
    // after it (50 gives 40 to 59), near the start it is days 1 to 30, and for day 75 it holds the
    // full hundred with no "..." entry.
    for (const Case& c : {Case{50, DayList(40, 59, true)}, Case{5, DayList(1, 30, true)},
                          Case{75, DayList(1, 100, false)}}) {
        pane->gameDay = static_cast<std::int16_t>(c.day);
        pane->Refresh();
        EXPECT_EQ(ComboEntries(window), c.list) << c.day;
        EXPECT_EQ(ComboText(window, static_cast<int>(SendDlgItemMessageA(window, kGameDayCombo,
                                                                         CB_GETCURSEL, 0, 0))),
                  std::to_string(c.day) + ".");
    }
    pane->gameDay = 50;
    pane->Refresh();
    // Choosing from a shortened list must go by the entry's day, not its position: "45." is the
    // sixth entry of 40 to 59. The list then moves with the day, to 35 to 54.
    choose("45.");
    EXPECT_EQ(pane->gameDay, 45);
    EXPECT_EQ(ComboEntries(window), DayList(35, 54, true));
    // "..." beeps and keeps the day; the day shown and no selection change nothing.
    const std::uint32_t beeps = SysBeepCount();
    // The entry names no day, so besides the beep the selection must return to the day still
    // shown.
    choose("...");
    EXPECT_EQ(SysBeepCount(), beeps + 1);
    EXPECT_EQ(pane->gameDay, 45);
    EXPECT_EQ(ComboText(window, static_cast<int>(SendDlgItemMessageA(window, kGameDayCombo,
                                                                     CB_GETCURSEL, 0, 0))),
              "45.");
    choose("45.");
    // Clears the selection, so the notification that follows finds no entry at all. The beep count
    // checked at the end covers this and the repeated choice of the same day.
    SendDlgItemMessageA(window, kGameDayCombo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(kGameDayCombo, CBN_SELCHANGE), 0);
    EXPECT_EQ(pane->gameDay, 45);
    EXPECT_EQ(SysBeepCount(), beeps + 1);
}

// ---- League table ------------------------------------------------------------------------------

TEST_F(SeriesWindowsLeague, TheLeagueTableShowsTheStandingsWithEachKindsStyleNames) {
    // A long name, and the styles the four-seat kinds label.
    Handle players = director.lists.List(kParticipantList);
    // The rows are copies, changed and put back. Code 16 splits into level 3 and style 1, code 21
    // into level 4 and style 1; these are the two profiles whose labels are checked below.
    ParticipantRow row = GetParticipant(players, 3);
    std::strcpy(row.name, "Maximiliane Oberhuber-Sch");
    row.style = 16;
    PutParticipant(players, 3, row);
    row = GetParticipant(players, 4);
    row.style = 21;
    PutParticipant(players, 4, row);
    gSettings->body.skatTournamentPoints = 1;

    // The labels of the profile codes by kind, as the table of the four-seat labels gives them;
    // the Skat table names its own seats' styles.
    auto fourSeatLabel = [](GameKind kind, int code) -> std::string {
        // A code is level times 5 plus style, and style 0 has no label. Schafkopf has four levels,
        // so 21 (level 4) has no label there, while at Doppelkopf it leads to list 1160 + 0.
        const int level = code / 5, style = code % 5;
        static const int doppelkopf[6] = {1144, 1148, 1152, 1156, 1160, 1164};
        static const int schafkopf[4] = {1144, 1148, 1160, 1164};
        const int levels = kind == GameKind::kDoppelkopf ? 6 : 4;
        if (style < 1 || level >= levels)
            return "";
        char text[256] = "";
        const int first = kind == GameKind::kDoppelkopf ? doppelkopf[level] : schafkopf[level];
        GetIndString(text, static_cast<std::int16_t>(first + style - 1), 0);
        return text;
    };
    // For Skat the name is taken from a plain pane, so that case checks where the name is drawn
    // and that it belongs to the right player, not the wording itself.
    auto label = [&](GameKind kind, int code) -> std::string {
        if (kind != GameKind::kSkat)
            return fourSeatLabel(kind, code);
        Pane plain;
        char text[256];
        return plain.GetStyleName(text, code);
    };
    // Two labels are pinned to their literal texts first. Without this, string lists that failed
    // to load would leave both the expected and the drawn names empty and equal.
    EXPECT_EQ(label(GameKind::kSchafkopf, 16), "Leicht.(P)");
    EXPECT_EQ(label(GameKind::kDoppelkopf, 21), "Leicht.(P-LA)");
    for (const GameKind kind : {GameKind::kSchafkopf, GameKind::kDoppelkopf, GameKind::kSkat}) {
        const struct { GameKind kind; } c{kind};
        SCOPED_TRACE(static_cast<int>(c.kind));
        HWND window = Open(c.kind, OpenLeagueTableWindow, kLeagueTableSlot);
        ASSERT_NE(window, nullptr);
        const std::vector<RecordedText> texts = Repaint(window);
        // w: the widest name as drawn, and 15; the "Type" label stands at w + 40.
        int widest = 0, w = -1;
        for (const RecordedText& t : texts) {
            if (t.x == 30 && t.baseLine >= 30)
                widest = std::max(widest, static_cast<int>(t.cell.right - t.cell.left));
            if (t.text == "Type")
                w = t.x - 40;
        }
        EXPECT_NEAR(w, widest + 15, 1);
        std::vector<Text> expected = {{15, 3, "Pos."},
                                      {15, 30, "Name"},
                                      {15, w + 40, "Type"},
                                      {15, w + 120, "Num."},
                                      {15, w + 150, "Game Points."},
                                      {15, w + 220, "Score"}};
        Handle standings = director.lists.List(kStandingsList);
        const int n = At<std::int16_t>(standings, 0);
        ASSERT_EQ(n, 6);
        std::vector<std::tuple<int, std::string, int>> rights; // base, text, right end
        for (int i = 0; i < n; ++i) {
            const int r = 2 + 16 * i, base = 30 + 15 * i;
            const int player = At<std::uint8_t>(standings, r + 1);
            const int style = At<std::uint8_t>(players, 4 + 36 * player + 35);
            expected.emplace_back(base, 5, std::to_string(At<std::uint8_t>(standings, r)));
            expected.emplace_back(base, 30, NameAt(players, 4 + 36 * player + 2, 29));
            // A player without a label leaves the column empty, so no text is expected there; an
            // empty entry would have nothing to match in the record.
            if (const std::string styleName = label(c.kind, style); !styleName.empty())
                expected.emplace_back(base, w + 25, styleName);
            // Numbers are aligned to the right, so they are expected by their right end and not by
            // x, which changes with the number of digits.
            rights.emplace_back(base, std::to_string(At<std::int16_t>(standings, r + 2)), w + 139);
            rights.emplace_back(base, std::to_string(At<std::int32_t>(standings, r + 12)), w + 205);
            rights.emplace_back(base, std::to_string(At<std::int16_t>(standings, r + 6)), w + 255);
        }
        std::vector<Text> got;
        std::vector<std::tuple<int, std::string, int>> gotRights;
        for (const RecordedText& t : texts) {
            if (t.baseLine == 15) {
                // A label too wide for its column at the smallest size is cut to end in "...".
                const auto full =
                    std::find_if(expected.begin(), expected.end(), [&](const Text& e) {
                        // Headings are matched by their x, as their text may have been shortened.
                        return std::get<0>(e) == 15 && std::get<1>(e) == t.x;
                    });
                ASSERT_NE(full, expected.end()) << t.text;
                const std::string& whole = std::get<2>(*full);
                // Accepts a proper beginning of the heading followed by "...", such as "Game
                // Poi...". The full heading is then stored in got, so the final comparison still
                // checks that the heading is present and in place.
                const bool cut = t.text.size() > 3 && t.text.ends_with("...") &&
                                 whole.starts_with(t.text.substr(0, t.text.size() - 3));
                EXPECT_TRUE(t.text == whole || cut) << t.text;
                // A label runs up to the next one: the short ones are never cut.
                if (whole == "Pos." || whole == "Num." || whole == "Type")
                    EXPECT_EQ(t.text, whole);
                got.emplace_back(t.baseLine, t.x, whole);
            } else if (t.x == 3 || t.x == 5 || t.x == 30 || t.x == w + 25) {
                got.emplace_back(t.baseLine, t.x, t.text);
            } else
                gotRights.emplace_back(t.baseLine, t.text, static_cast<int>(t.cell.right));
        }
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        std::sort(rights.begin(), rights.end());
        std::sort(gotRights.begin(), gotRights.end());
        EXPECT_EQ(got, expected);
        // Right-aligned within a pixel of the glyphs' overhang.
        ASSERT_EQ(gotRights.size(), rights.size());
        for (std::size_t i = 0; i < rights.size(); ++i) {
            EXPECT_EQ(std::get<1>(gotRights[i]), std::get<1>(rights[i]));
            EXPECT_NEAR(std::get<2>(gotRights[i]), std::get<2>(rights[i]), 1);
        }
        // Shows that the long name was really measured; short names alone could satisfy the check
        // of w above without testing that the columns move.
        EXPECT_GT(widest, 100) << "the long name sets the columns";
        EXPECT_TRUE(Inked(window, w + 20, 50));
        SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
}

// ---- Tournament ---------------------------------------------------------------------------------

// A pairing table of the test: rows of names with a person at seat 0 who won (place 2).
Handle MakePairingTable(int rows, int firstRows, int pairings, bool playoff, int winners) {
    // Builds the block by hand: 13 bytes of head, then rows of 178. The head holds five i16 (rows,
    // rows of the first list, round 3, pairings, 27 players) and the playoff flag at +10. The
    // caller owns the handle and frees it.
    Handle block = NewHandle(13 + 178 * rows);
    auto* b = static_cast<std::uint8_t*>(block);
    const std::int16_t head[5] = {static_cast<std::int16_t>(rows),
                                  static_cast<std::int16_t>(firstRows), 3,
                                  static_cast<std::int16_t>(pairings), 27};
    std::memcpy(b, head, sizeof head);
    b[10] = playoff ? 1 : 0;
    for (int i = 0; i < rows; ++i) {
        std::uint8_t* r = b + 13 + 178 * i;
        for (int s = 0; s < 3; ++s) {
            // Names and points carry their row and seat, so a drawn text shows where it came from:
            // row 2, seat 1 is "P2-1" with 21 points.
            std::snprintf(reinterpret_cast<char*>(r + 1 + 33 * s), 33, "P%d-%d", i, s);
            const std::int32_t points = 10 * i + s;
            std::memcpy(r + 133 + 4 * s, &points, 4);
            // Seat 0 gets place 2 in the first rows, as many as winners says. Seat 2 has place 2
            // in each row as well, but its byte at +173 is 1 and not 0, so it must not be listed
            // as qualified: the window has to look at both bytes.
            r[165 + s] = static_cast<std::uint8_t>(s == 0 && i < winners ? 2 : s);
            r[173 + s] = s == 0 ? 0 : 1;
        }
        // Statuses go round in threes, so rows 0, 1 and 2 are open, played and in Game.
        r[177] = static_cast<std::uint8_t>(i % 3);
    }
    return block;
}

// The cases cover a playoff under way with nine qualified, a single pairing without a playoff, and
// a round with nobody qualified whose playoff is still to come.
TEST_F(SeriesWindowsTest, TheTournamentShowsQualifiedPlayersOwnResultsAndThePlayoff) {
    struct Case {
        int rows, firstRows, pairings;
        bool playoff;
        int winners;
    };
    for (const Case c :
         {Case{12, 3, 4, true, 9}, Case{2, 2, 1, false, 1}, Case{3, 3, 5, false, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows, " << c.winners << " qualified");
        pairingBlock = MakePairingTable(c.rows, c.firstRows, c.pairings, c.playoff, c.winners);
        HWND window = Open(GameKind::kSkat, OpenTournamentWindow, kTournamentSlot);
        ASSERT_NE(window, nullptr);
        // The expected base lines count from the top of the sheet, so the window is scrolled there
        // before it is painted.
        SetControlValue(kVerticalScrollRef + kTournamentSlot, 0);
        const std::vector<RecordedText> texts = Repaint(window);
        // The expected lines in order, as (text, x); the base lines follow 13 pixels apart with
        // the two short lines.
        std::vector<std::pair<std::string, int>> lines;
        std::vector<Text> expected = {{15, 3, "Round: 3"},
                                      {15, 90, "Number of Pairings: " + std::to_string(c.pairings)},
                                      {15, 240, "Number of Players: 27"}};
        int base = 32;
        // Takes base by reference, so a text lands on the line the layout has reached when add is
        // called.
        auto add = [&](const std::string& text, int x) { expected.emplace_back(base, x, text); };
        add("Players Qualified:", 20);
        base += 13 + 8; // line 2 is 5 pixels short
        const int q = c.winners, e = q / 4 + 3;
        for (int line = 3; line <= e; ++line, base += 13)
            for (int k = 0; k < 4 && 4 * (line - 3) + k < q; ++k)
                add("P" + std::to_string(4 * (line - 3) + k) + "-0", 10 + 110 * k);
        base += 13; // e + 1
        add("Results with human participation", 20);
        base += 13 + 8;
        // The index i picks the block's row, number is what the list prints before it; the two
        // differ because the lists are numbered from 1 on their own.
        auto row = [&](int i, int number, int statusX) {
            add(std::to_string(number), 4);
            add("P" + std::to_string(i) + "-0 (" + std::to_string(10 * i) + ") - P" +
                    std::to_string(i) + "-1 (" + std::to_string(10 * i + 1) + ") - P" +
                    std::to_string(i) + "-2 (" + std::to_string(10 * i + 2) + ")",
                30);
            add(StatusName(i % 3), statusX);
        };
        for (int k = 1; k <= c.firstRows; ++k, base += 13)
            row(c.firstRows - k, k, 330);
        base += 13;
        // The heading is missing in just one situation, a single pairing with no playoff, as in
        // the second case.
        if (c.pairings != 1 || c.playoff)
            add("Playoff Round", 20);
        base += 26;
        // A sentence stands in for the second list while the block has no rows beyond the first.
        // The third case gets "has not yet begun"; the first case has nine such rows and gets no
        // sentence.
        if (c.rows == c.firstRows && c.pairings != 1)
            add(c.playoff ? "Playoff Round has begun." : "Playoff Round has not yet begun.", 20);
        // The rows after the first list come in block order, numbered from 1 again and with their
        // status 30 pixels further left: of twelve rows, 3 to 11 appear as 1 to 9.
        for (int k = 1; c.firstRows + k - 1 < c.rows; ++k, base += 13)
            row(c.firstRows + k - 1, k, 300);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Lines(texts, 0), expected);
        for (const RecordedText& t : texts) {
            if (t.text == "Players Qualified:" || t.text == "Playoff Round") {
                EXPECT_EQ(t.face, 5) << t.text;
            }
        }
        // The window is closed before the block goes, and the pointer is cleared so that neither
        // the next case nor a later request copies a freed handle.
        SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
        DisposeHandle(pairingBlock);
        pairingBlock = nullptr;
    }
}

TEST_F(SeriesWindowsTest, ATournamentInItsFinalRoundsListsTheOpenRoundFirst) {
    StartSeries(kTournamentMode, 6);
    JoinByName(director, "Anna");
    director.BeginPlay(1);
    for (int i = 0; i < 2; ++i) {
        const PairingRow r = GetPairing(director.lists.List(kPairingList), i);
        std::int32_t totals[3] = {10, 20, 30};
        // Gives participant 0 the middle total of 20 wherever that player sits: at seat 2 the
        // totals become 10, 30, 20. A table without participant 0 keeps 10, 20, 30.
        for (int seat = 0; seat < 3; ++seat)
            if (r.players[seat] == 0)
                std::swap(totals[seat], totals[1]);
        director.Book(i, totals);
    }
    director.SeatCommand(0, kCommandChangeGameDay, nullptr, 0);
    // The command must have moved the series into its final rounds; otherwise there would be no
    // second list to test.
    ASSERT_EQ(director.series.finalRounds, 1);
    HWND window = Open(GameKind::kSkat, OpenTournamentWindow, kTournamentSlot);
    ASSERT_NE(window, nullptr);
    SetControlValue(kVerticalScrollRef + kTournamentSlot, 0);
    const std::vector<RecordedText> texts = Repaint(window);
    Handle block = nullptr;
    director.FetchPairingDisplay(0, gSettings->body.seriesPlayers, &block);
    const int rows = At<std::int16_t>(block, 0), first = At<std::int16_t>(block, 2);
    // Rows beyond the first list are what this test is about, so it stops if the director supplied
    // none.
    ASSERT_GT(rows, first);
    // The names texts in drawing order: the first list from its last row, then the rest.
    std::vector<std::string> expected;
    // Reads row i straight from the block: 13 bytes of head, 178 a row, names from +1 and points
    // from +133.
    auto names = [&](int i) {
        std::string n[3];
        std::int32_t p[3];
        for (int s = 0; s < 3; ++s) {
            n[s] = NameAt(block, 13 + 178 * i + 1 + 33 * s);
            p[s] = At<std::int32_t>(block, 13 + 178 * i + 133 + 4 * s);
        }
        return Names(n, p, 3);
    };
    // The same order as in the hand-made tables, here with a block the director built: the first
    // list from its last row to row 0, then the others forwards.
    for (int i = first - 1; i >= 0; --i)
        expected.push_back(names(i));
    for (int i = first; i < rows; ++i)
        expected.push_back(names(i));
    std::vector<Text> drawn;
    for (const RecordedText& t : texts)
        if (t.x == 30)
            drawn.emplace_back(t.baseLine, t.x, t.text);
    // Sorting by base line turns the texts into their order on the sheet, whatever order they were
    // painted in.
    std::sort(drawn.begin(), drawn.end());
    std::vector<std::string> got;
    for (const Text& t : drawn)
        got.push_back(std::get<2>(t));
    EXPECT_EQ(got, expected);
}

// A tournament window opened for the first time shows its round from the top: the qualified
// person, the heading of the results and every pairing. Left open, it follows the change of
// round to the final without being opened again, and keeps its top in view.
TEST_F(SeriesWindowsTest, ANewTournamentWindowShowsItsRoundFromTheTopAndFollowsTheChange) {
    StartSeries(kTournamentMode, 6);
    JoinByName(director, "Anna");
    // The local seat is set before play begins.
    director.localSeat = 0;
    director.BeginPlay(1);
    // Connects the director's request for an update to the program's window update. The window is
    // left open through the change of round below, and this is how the news reaches it.
    director.services.updateScoreWindows = [](bool withSeries) { UpdateScoreWindows(withSeries); };
    // Anna wins her table; the other table's places by its seats.
    for (int i = 0; i < 2; ++i) {
        const PairingRow r = GetPairing(director.lists.List(kPairingList), i);
        std::int32_t totals[3] = {10, 20, 30};
        // Swaps the 30 to participant 0, so Anna comes first at her table and qualifies; the
        // previous test swapped the 20 instead.
        for (int seat = 0; seat < 3; ++seat)
            if (r.players[seat] == 0)
                std::swap(totals[seat], totals[2]);
        director.Book(i, totals);
    }
    // Clears the rectangle SetUp stored, so the window opens as one that has no place of its own
    // yet.
    gSettings->body.windowRects[kTournamentSlot] = WindowRect{};
    HWND window = Open(GameKind::kSkat, OpenTournamentWindow, kTournamentSlot);
    ASSERT_NE(window, nullptr);
    const ControlRef bar = static_cast<ControlRef>(kVerticalScrollRef + kTournamentSlot);
    // The scroll bar is read, not set: where a new window starts is part of what is tested here.
    EXPECT_EQ(GetControlValue(bar), 0);
    // Repaints on each call and answers the texts of one column from top to bottom, so a call
    // after the change of round shows the new contents. Columns are told apart by exact x: 3, 90
    // and 240 in the header, 10 for qualified names, 20 for headings, 30 for pairings.
    auto drawn = [&](int x) {
        std::vector<std::string> texts;
        for (const Text& t : Lines(Repaint(window), 0))
            if (std::get<1>(t) == x)
                texts.push_back(std::get<2>(t));
        return texts;
    };
    // Builds the expected texts from the director's lists and not from its display block, so a
    // block left over from the earlier round would be noticed. A pairing without a result counts
    // as zeros.
    auto pairingTexts = [&] {
        std::vector<std::string> texts;
        Handle pairings = director.lists.List(kPairingList);
        for (int i = 0; i < ListCount(pairings); ++i) {
            std::string names[3];
            std::int32_t points[3] = {};
            const PairingRow r = GetPairing(pairings, i);
            const auto& results = director.lists.Results(kPairingList);
            for (int seat = 0; seat < 3; ++seat) {
                names[seat] = GetParticipant(director.lists.List(kParticipantList),
                                             r.players[seat]).name;
                if (i < static_cast<int>(results.size()) && results[i])
                    points[seat] = static_cast<const SkatScoreHeader*>(results[i])->total[seat];
            }
            texts.push_back(Names(names, points, 3));
        }
        // The window draws its first list backwards, so both sides are sorted before they are
        // compared.
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    // The open round played: Anna qualified, both pairings with their points.
    EXPECT_EQ(drawn(10), std::vector<std::string>{"Anna"});
    std::vector<std::string> rows = drawn(30);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, pairingTexts());
    const std::vector<std::string> headings = drawn(20);
    EXPECT_NE(std::find(headings.begin(), headings.end(), "Players Qualified:"), headings.end());
    EXPECT_NE(std::find(headings.begin(), headings.end(), "Results with human participation"),
              headings.end());

    // Next Game Day: the qualification round has nobody, the final of three follows at once
    // with Anna at its table; the open window shows it.
    director.SeatCommand(0, kCommandChangeGameDay, nullptr, 0);
    // The final is one table of three, which also lets the pairing texts below be compared without
    // sorting.
    ASSERT_EQ(ListCount(director.lists.List(kPairingList)), 1);
    EXPECT_EQ(GetControlValue(bar), 0);
    const std::vector<std::string> header = drawn(3);
    EXPECT_EQ(header, std::vector<std::string>{"Round: 2"});
    EXPECT_EQ(drawn(90), std::vector<std::string>{"Number of Pairings: 1"});
    EXPECT_EQ(drawn(240), std::vector<std::string>{"Number of Players: 3"});
    EXPECT_EQ(drawn(30), pairingTexts());
    EXPECT_EQ(drawn(330), std::vector<std::string>{"in Game"});
    EXPECT_TRUE(drawn(10).empty()) << "nobody has won the final yet";
}

// At tables of four the window names the four seats, and a person who came first (place 3)
// qualified.
TEST_F(SeriesWindowsTest, TheTournamentAtTablesOfFourNamesFourSeats) {
    // The helper fills three seats, so the fourth is added here: its name at +100, its points at
    // +145 and its byte at +176, set to 1 like the other seats that aren't persons.
    pairingBlock = MakePairingTable(2, 2, 2, false, 0);
    auto* b = static_cast<std::uint8_t*>(pairingBlock);
    for (int i = 0; i < 2; ++i) {
        std::uint8_t* r = b + 13 + 178 * i;
        std::snprintf(reinterpret_cast<char*>(r + 1 + 33 * 3), 33, "P%d-3", i);
        const std::int32_t points = 10 * i + 3;
        std::memcpy(r + 133 + 12, &points, 4);
        r[173 + 3] = 1;
        // Place 2 qualifies at a table of three but is second at a table of four. Giving row 1 a 2
        // checks that the window goes by the number of seats and lists the person of row 0 alone.
        r[165] = static_cast<std::uint8_t>(i == 0 ? 3 : 2); // first, then second
        r[165 + 1] = r[165 + 2] = r[165 + 3] = 0;
    }
    HWND window = Open(GameKind::kSchafkopf, OpenTournamentWindow, kTournamentSlot);
    ASSERT_NE(window, nullptr);
    SetControlValue(kVerticalScrollRef + kTournamentSlot, 0);
    std::vector<std::string> names, qualified;
    for (const Text& t : Lines(Repaint(window), 0)) {
        if (std::get<1>(t) == 30)
            names.push_back(std::get<2>(t));
        if (std::get<1>(t) == 10)
            qualified.push_back(std::get<2>(t));
    }
    // Row 1 comes before row 0, as the first list is drawn from its last row.
    EXPECT_EQ(names, (std::vector<std::string>{"P1-0 (10) - P1-1 (11) - P1-2 (12) - P1-3 (13)",
                                               "P0-0 (0) - P0-1 (1) - P0-2 (2) - P0-3 (3)"}));
    EXPECT_EQ(qualified, std::vector<std::string>{"P0-0"});
    DisposeHandle(pairingBlock);
    pairingBlock = nullptr;
}

// ---- Style names
// ---------------------------------------------------------------------------------

TEST(SeriesWindowsStyleNames, SchafkopfProfilesReadTheirLabelsOfList1600) {
    // Profile code, list-1600 index by the table of the four-seat labels.
    const std::pair<int, int> cases[] = {{0, -1},   {1, 144}, {4, 147},  {5, -1},   {6, 148},
                                         {9, 151},  {10, -1}, {11, 160}, {14, 163}, {16, 164},
                                         {19, 167}, {21, -1}, {26, -1},  {-3, -1}};
    // A code is level times 5 plus style. Code 19 is level 3, style 4, so 164 + 3 = 167. Style 0,
    // levels from 4 up and negative codes have no label and give -1.
    for (const auto& [code, index] : cases)
        EXPECT_EQ(SchafkopfStyleNameIndex(code), index) << code;
}

// ---- Scrolling and the windows without a series ------------------------------------------------

// Scrolls the window's bar by one line and answers how far its content moved down: the shift
// of the rows below the top under which the two captures agree.
int MovedBy(HWND window, UINT message, int code, int top, bool across) {
    // Answers a positive number when the content moved down, or right with across set, and 0 when
    // no shift of up to 20 pixels explains the new picture. The rows must differ from one another,
    // or a wrong shift could match first.
    RECT client;
    // The window on top and painted before it is read.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const std::vector<std::uint32_t> before = Capture(window, &client);
    SendMessageA(window, message, code, 0);
    const std::vector<std::uint32_t> after = Capture(window, &client);
    const int width = client.right, height = client.bottom;
    for (int shift = -20; shift <= 20; ++shift) {
        if (shift == 0)
            continue;
        bool same = true;
        int inked = 0;
        // The margins keep the source pixel inside the capture: y ends at height - 21, so a shift
        // of -20 reads at most row height - 1. Sideways 40 pixels are left off for a shift of 20.
        for (int y = top + 20; y < height - 20 && same; ++y)
            for (int x = 40; x < width - 40 && same; ++x) {
                // A pixel now at y came from y - shift: content that moved down 15 shows at y =
                // 100 what was at 85.
                const int fromX = across ? x - shift : x, fromY = across ? y : y - shift;
                same = after[y * width + x] == before[fromY * width + fromX];
                inked += before[fromY * width + fromX] != 0xFFFFFF;
            }
        // A blank area agrees with itself under any shift, so at least one inked pixel is
        // required.
        if (same && inked > 0)
            return shift;
    }
    return 0;
}

TEST_F(SeriesWindowsTest, TheWindowsScrollByTheirLinesAndStepRightByFourPixels) {
    // Sixty pairings on a day, forty players in the league, forty playoff rows.
    Handle day = NewHandle(6 + 173 * 60);
    // Sixty rows, day 1 of 1. The names carry the row number, which makes the rows distinct for
    // MovedBy.
    const std::int16_t dayHead[3] = {60, 1, 1};
    std::memcpy(day, dayHead, 6);
    for (int i = 0; i < 60; ++i)
        std::snprintf(static_cast<char*>(day) + 6 + 173 * i, 33, "Player %d", i);
    // This source replaces the director's and leaves playerList unset. Its functions copy blocks
    // that the test holds until the windows are closed.
    SeriesBlockSource source;
    source.gameDayTable = [day](int) { return Copy(day); };
    Handle standings = NewDirectorList(kStandingsList, 40);
    for (int i = 0; i < 40; ++i) {
        StandingsRow r{};
        r.place = static_cast<std::uint8_t>(i + 1);
        // Place and number of tables differ from row to row, so the league rows can be told apart
        // without names.
        r.tables = static_cast<std::int16_t>(i);
        PutStanding(standings, i, r);
    }
    source.resultList = [standings] { return Copy(standings); };
    pairingBlock = MakePairingTable(42, 2, 9, true, 1);
    source.pairingTable = [this](int) { return Copy(pairingBlock); };
    SetSeriesBlockSource(source);

    // line is the number of pixels one scroll step should move the content, top the height below
    // which MovedBy compares.
    struct Case {
        void (*open)();
        int slot, line, top;
    };
    for (const Case c : {Case{OpenLeagueTableWindow, kLeagueTableSlot, 15, 20},
                         Case{OpenTournamentWindow, kTournamentSlot, 13, 20},
                         Case{OpenPairingsWindow, kPairingsSlot, 15, 40}}) {
        SCOPED_TRACE(c.slot);
        // A smaller rectangle than SetUp's, so that the rows don't fit and the bar has a range.
        gSettings->body.windowRects[c.slot] = WindowRect{30, 30, 500, 400};
        HWND window = Open(GameKind::kSkat, c.open, c.slot);
        ASSERT_NE(window, nullptr);
        const ControlRef bar = static_cast<ControlRef>(kVerticalScrollRef + c.slot);
        // The thumb is moved to position 3 below, which must lie inside the range.
        ASSERT_GT(GetControlMaximum(bar), 3);
        // The league table opens at its leader, the tournament at its round's first lines, the
        // pairings at their last rows; from the last rows every window scrolls by its lines.
        EXPECT_EQ(GetControlValue(bar), c.slot == kPairingsSlot ? GetControlMaximum(bar) : 0);
        SetControlValue(bar, GetControlMaximum(bar));
        // One line up from the end moves the content down by a line, so the shift is positive; the
        // line down after it undoes that and returns to the end.
        EXPECT_EQ(MovedBy(window, WM_VSCROLL, SB_LINEUP, c.top, false), c.line);
        EXPECT_EQ(MovedBy(window, WM_VSCROLL, SB_LINEDOWN, c.top, false), -c.line);
        SetControlValue(bar, 1);
        SendMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), 0);
        EXPECT_EQ(GetControlValue(bar), 3);
        const ControlRef across = static_cast<ControlRef>(kHorizontalScrollRef + c.slot);
        // A sheet wider than the window steps right by 4 pixels; one that fits has no steps.
        RECT client;
        GetClientRect(window, &client);
        if (client.right < 570) {
            ASSERT_GT(GetControlMaximum(across), 0);
            // SB_LINEDOWN has the same value as SB_LINERIGHT. Stepping right moves the content
            // left, hence the negative shift.
            EXPECT_EQ(MovedBy(window, WM_HSCROLL, SB_LINEDOWN, c.top, true), -4);
        } else {
            EXPECT_EQ(GetControlMaximum(across), 0);
        }
        SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
    DisposeHandle(day);
    DisposeHandle(standings);
}

// Each window is titled by what it shows, as its menu item names it (not "Score", the score
// sheet's title, which told the three windows and the sheet apart by nothing).
TEST_F(SeriesWindowsTest, WithoutASeriesTheWindowsOpenWithTheirHeadingsOnly) {
    // With an empty source none of the block functions is set, so the windows have no rows to
    // draw.
    SetSeriesBlockSource({});
    for (int slot : {kPairingsSlot, kLeagueTableSlot, kTournamentSlot}) {
        SCOPED_TRACE(slot);
        HWND window = Open(GameKind::kSkat,
                           slot == kPairingsSlot      ? OpenPairingsWindow
                           : slot == kLeagueTableSlot ? OpenLeagueTableWindow
                                                      : OpenTournamentWindow,
                           slot);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(gPaneSlots[slot], nullptr);
        char title[64] = "";
        GetWindowTextA(window, title, sizeof title);
        EXPECT_STREQ(title, slot == kPairingsSlot      ? "Game Day Results in League"
                            : slot == kLeagueTableSlot ? "League Table"
                                                       : "Tournament");
        for (const RecordedText& t : Repaint(window))
            EXPECT_LE(t.baseLine, 34) << "only the heading: " << t.text;
        SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
        // The slot must be empty again after the Cancel, as the Schafkopf window opened below uses
        // the pairings slot too.
        EXPECT_EQ(gWindowSlots[slot], nullptr);
    }
    // The Schafkopf pairings are the four-seat tables' own, with their heading only.
    HWND window = Open(GameKind::kSchafkopf, OpenPairingsWindow, kPairingsSlot);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(dynamic_cast<FourSeatPairingsPane*>(gPaneSlots[kPairingsSlot]), nullptr);
    for (const RecordedText& t : Repaint(window))
        EXPECT_LE(t.baseLine, 34) << "only the heading: " << t.text;
    SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(gWindowSlots[kPairingsSlot], nullptr);
}

// ---- Places, and the table's end ------------------------------------------------------------

struct SeriesWindow {
    // An opener, the slot its window goes into and the table kind to seat, so that the place tests
    // can run through the windows in one loop.
    void (*open)();
    int slot;
    GameKind kind;
};

// Each series window at every table kind that has a pane for it: the Schafkopf table shows no
// pairings.
const SeriesWindow kSeriesWindows[] = {
    {OpenPairingsWindow, kPairingsSlot, GameKind::kSkat},
    {OpenPairingsWindow, kPairingsSlot, GameKind::kDoppelkopf},
    {OpenLeagueTableWindow, kLeagueTableSlot, GameKind::kSkat},
    {OpenLeagueTableWindow, kLeagueTableSlot, GameKind::kDoppelkopf},
    {OpenLeagueTableWindow, kLeagueTableSlot, GameKind::kSchafkopf},
    {OpenTournamentWindow, kTournamentSlot, GameKind::kSkat},
    {OpenTournamentWindow, kTournamentSlot, GameKind::kDoppelkopf},
    {OpenTournamentWindow, kTournamentSlot, GameKind::kSchafkopf},
};

// The outer frame in screen coordinates as a tuple, which compares and prints as one value. A
// window that no longer exists leaves it at zeros.
std::tuple<long, long, long, long> Frame(HWND window) {
    RECT frame = {0, 0, 0, 0};
    GetWindowRect(window, &frame);
    return {frame.left, frame.top, frame.right, frame.bottom};
}

// The sheets take their width from their content; the height and the place are the player's.
TEST_F(SeriesWindowsTest, EachWindowReopensWhereItsCloseBoxClosedItAtItsHeight) {
    // Widened before the first window opens, so that a place beside the main window can be found
    // for the sheets.
    UseScreenWithRoomBeside();
    for (const SeriesWindow& c : kSeriesWindows) {
        SCOPED_TRACE(::testing::Message()
                     << "slot " << c.slot << ", kind " << static_cast<int>(c.kind));
        HWND window = Open(c.kind, c.open, c.slot);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(gPaneSlots[c.slot], nullptr);
        const auto [left, top, right, bottom] = Frame(window);
        // Its lower edge pulled up and dragged by its caption to a place of the player's, off
        // the plates, the trick and the hand.
        const int width = right - left, height = bottom - top - 110;
        POINT place;
        // The present corner is passed as a place to keep off. The window must really move, or
        // reopening at its first place would look like remembering.
        ASSERT_TRUE(players_side_place::FindPlayersPlace(window, width, height, {{left, top}}, &place));
        const int x = place.x, y = place.y;
        SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        const auto moved = Frame(window);
        // Confirms that the window took exactly this place and size; the later comparison uses the
        // measured frame.
        ASSERT_EQ(moved, std::make_tuple(long{x}, long{y}, long{x + width}, long{y + height}));

        CloseByBox(window);
        EXPECT_FALSE(IsWindow(window)) << "destroyed, not hidden";
        EXPECT_EQ(gWindowSlots[c.slot], nullptr);
        EXPECT_EQ(gPaneSlots[c.slot], nullptr);

        // Opened again with the same kind, so its content and with it its width are the same, and
        // the whole frame can be compared.
        window = Open(c.kind, c.open, c.slot);
        ASSERT_NE(window, nullptr);
        EXPECT_NE(gPaneSlots[c.slot], nullptr);
        EXPECT_EQ(Frame(window), moved);
        // The next entry of the list may use the same slot with another kind, so the slot has to
        // be free.
        CloseByBox(window);
        EXPECT_EQ(gWindowSlots[c.slot], nullptr);
    }
}

// Closing the table (its document, from the menu) takes every open series window with it and
// keeps their places; at the next table they open again, where they were.
TEST_F(SeriesWindowsTest, ClosingTheTableClosesTheSeriesWindowsAndTheyOpenAgainWhereTheyWere) {
    UseScreenWithRoomBeside();
    // Keeps the old handle and frame, since after the table closes the slots no longer tell which
    // windows there were or where they stood.
    struct Opened {
        SeriesWindow window;
        HWND handle;
        std::tuple<long, long, long, long> frame;
    };
    std::vector<Opened> open;
    for (const SeriesWindow& c : kSeriesWindows) {
        // The windows are open together at one table, so one kind is taken; the list has three
        // entries for Skat.
        if (c.kind != GameKind::kSkat)
            continue;
        HWND window = Open(c.kind, c.open, c.slot);
        ASSERT_NE(window, nullptr);
        // Dragged to a place of the player's, off the plates, the trick, the hand and the
        // places of the windows before it.
        const auto [left, top, right, bottom] = Frame(window);
        std::vector<POINT> others = {{left, top}};
        // The corners of the windows placed so far are added, so the three end up at different
        // places and a mix-up between their stored places would be noticed.
        for (const Opened& o : open)
            others.push_back({std::get<0>(o.frame), std::get<1>(o.frame)});
        POINT place;
        ASSERT_TRUE(players_side_place::FindPlayersPlace(window, right - left, bottom - top,
                                                         others, &place));
        // SWP_NOSIZE makes the zero width and height count for nothing: the window is moved and
        // keeps its size.
        SetWindowPos(window, nullptr, place.x, place.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        open.push_back({c, window, Frame(window)});
    }
    ASSERT_EQ(open.size(), 3u);

    // The table about to close must have its own pane in the slot, so the test's pane is taken out
    // and deleted first.
    UnseatKindTable();
    gGameDirty = 0;
    Command(kMenuClose);
    ASSERT_EQ(gWindowSlots[kTableSlot], nullptr);
    for (const Opened& o : open) {
        SCOPED_TRACE(o.window.slot);
        EXPECT_FALSE(IsWindow(o.handle));
        EXPECT_EQ(gWindowSlots[o.window.slot], nullptr);
        EXPECT_EQ(gPaneSlots[o.window.slot], nullptr);
    }

    {
        // Supplies the answer to the game choice that the New command asks for. The braces end its
        // life right after the command.
        GameChoiceAnswer skat(kGameChoiceSkat);
        Command(kMenuNew);
    }
    ASSERT_NE(gWindowSlots[kTableSlot], nullptr);
    // Seats a new test pane on the new table and keeps that table's pane for TearDown. It must
    // come before Open, which writes the kind through table_, null since the unseating above.
    SeatKindTable();
    for (const Opened& o : open) {
        SCOPED_TRACE(o.window.slot);
        HWND window = Open(o.window.kind, o.window.open, o.window.slot);
        ASSERT_NE(window, nullptr);
        EXPECT_NE(gPaneSlots[o.window.slot], nullptr);
        // The old table's window is gone, so ownership shows that the series window was created
        // anew for this table and not carried over.
        EXPECT_EQ(GetWindow(window, GW_OWNER), gWindowSlots[kTableSlot]) << "the new table's";
        EXPECT_EQ(Frame(window), o.frame);
    }
}

} // namespace
