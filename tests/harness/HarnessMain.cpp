// The program as the player harness drives it: the real program, which in addition reads
// commands from a folder and publishes there what the table shows (where its window lies,
// the rectangles of the layout, status texts, clock, plates and player box), so that a
// driver outside can aim real input and check screenshots. Folder: SCHAFKOPF_HARNESS_DIR.
// Commands are taken and the state published once a tick: every SCHAFKOPF_HARNESS_TICK
// milliseconds (100 unless given; a driver that waits for many steps in a row takes less).
// The driven runs play at the table: the program starts with "play only at table" in the
// preference file beside it (the pub story is on by default), so no intro opens and the first
// table waits for a deal.
//
// Commands (command.txt, lines "<number> <word> <value>", each taken once per number):
//   size S   the preparation of a driven run (seeded random numbers, card delay 0, Put Away
//            off, no saved place of the Last Trick window), then table size S applied as
//            the View dialog applies it.
//   restore  the main window restored from its icon (after Panic), as a task bar would.
//   four V   the four-player test table (fixed deals on the Schafkopf controller) in place of
//            the table's pane, single-click play V; its pauses are counted as they are waited.
//   click V  single-click play V.       delay V   the card delay V (tenths of a second).
//   putaway V  automatic Put Away after V tenths (0: off).
//   dump 0   writes the card pictures of the four sets as cardS_C.bmp (S set, C card code).
//   hands V  the four-player table's fixed hands: 1 the human holds every Ober and Unter, 0 the
//            table's own (each seat one suit).
//   clean 0  the running game counts as saved (no unsaved changes).
//   claim S  computer seat S claims the remaining tricks.
//   series V the Schafkopf series ends after V games (0: never).
//   close S  the side window of slot S closed as by its close box.
//   tablemode V  the table mode of the settings (4: practice), the menus updated.
//   place V  the saved corner of a side window: V = slot * 1000000 + x * 1000 + y.
//   newstory S  a new pub story from the random seed S (capital, body, needs), shown at once.
//   fluid V, energy V  the gauges' levels (ml, kcal).
//   cash V   the story's cash set to V hundredths of the currency.
//   clock S  the program's clock S seconds later from now on (the gauges' decay, idle clips).
//   sound E  the event sound E played now (the foyer's buttons wait while it plays).
//   soundon V  the sound switch of the settings.
//   dktable V  the Doppelkopf table on its own window (dialog 1516) over a Doppelkopf controller
//            whose computer seats answer as scripted, in place of the table (once; card delay
//            0, sound off, animations on as a player's start has them); single-click play V.
//            Its state is published (below).
//   skatfile P  a Skat game saved in phase P (2, 3 or 4) as skatP.dat in the folder: the open
//            Skat table played to that phase by the computer from Random seeded with 65 + P,
//            written through a second document as Save as writes one; the table then stands
//            there, the program's document keeps its own file. Beside it skatP.txt tells the
//            game as it went (below), from which the driver works out the player's statistics.
//   skatfresh V  a new Skat series under the official rules (no Ramsch, lost hand games in
//            full, no Contra or doubling series, Schneider at 90, Grand and Grand ouvert 24),
//            V / 1000 games long, saved as fresh.dat before its first deal; the random numbers
//            then start from V % 1000 (the first dealer drawn from them too); the deal's
//            figure movies off. The Skat facts (skdeal, skseries, sklast, ...) are published,
//            with the score list (skhead, sklastrec, and skrows: the lines' seat values), the
//            trick stacks (skstack0..3) and the seats' names (skatnames.txt).
//   skatleague G  a Skat league of three (the player, two computer players), G games a
//            pairing, saved as league.dat in the folder; the table then leaves the league.
//   skatseed V  the random numbers start again from V: sent before each deal of the series,
//            the deal follows from V alone (the idle sounds draw numbers as time passes).
//   dksize S  the Doppelkopf table at table size S (the window resized, the groups laid out).
//   dkdeal N  the scripted deal N of kDkDeals dealt at once by the keep-cards deal.
//   skredraw 0  the whole table painted at once (a driver reads the texts of that paint).
//   sideredraw S  the side window of slot S erased and painted afresh at once.
//   skscores N  N lines added to the Skat score list as booked games, every seventh with the
//            longest game name a line can have (the list then scrolls).
//   skclaim S  computer seat S of the Skat table claims the rest as its move loop reports it.
//   skatdeal N  the fixed Skat deal N of kSkatDeals (dealer N) dealt at once by the keep-cards
//            deal, the score list kept: 0 the two computer seats duel, 1 the human bids and
//            wins, 2 the human holds a Grand hand game. The controller's side of the table is
//            published as "skgame", "skhand", "sktrickcards" and "skskatcards" (below).
//   mainat V the main window moved to x = V / 10000, y = V % 10000 on the screen (two programs
//            on one screen side by side).
//   host 0   hosting starts as the main window's command 1701 starts it (no menu item has it).
//   about V  1: Help > About opens (a modal dialog: the program's own loop waits for it);
//            0: its OK is pressed.
// The club connection (host name, port, reply time-out in seconds) is taken from
// SCHAFKOPF_CLUB_HOST, SCHAFKOPF_CLUB_PORT and SCHAFKOPF_CLUB_REPLY when they are set, so that
// two programs and a club server of the tests meet on this machine; the product never does.
// Network (net.txt, replaced as a whole, tab-separated): whether the program hosts, the club
// server's token, the club record's login fields, the accepted peers, the director's connected
// rows and participants (names, club ids), its tables and a checksum of each of its lists.
// With SCHAFKOPF_HARNESS_STORY=2 the program starts with the pub story (intro, foyer); the
// room panel's pictures, controls, gauges, capital and scene clips are then published too.
// State (state.txt, replaced as a whole): one "name values..." line per item; "published N"
// counts the publications, so that a driver can tell two looks at the table apart.
// Windows (windows.txt, replaced as a whole, tab-separated): what the player sees of the
// program besides the table: the main window with its title, the menu bar's titles, the open
// menu's items, every other visible window of the program (boxes, dialogs, side windows) with
// its controls, the two menu switches' records, the beeps, the window with the keys (class and
// screen rectangle) and each item's menu state.
// Texts (texts.txt, replaced as a whole, tab-separated): the latest texts drawn into the
// program's windows, each with its number, the window's slot, the table's paint count and its
// box in the window's client coordinates.
// Record (record.txt, appended): the pages and files handed to the shell, which the harness
// records instead of opening, so that no browser starts.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "engine/GameRecords.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatDealState.h"
#include "media/SoundEventPlayback.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/StringLists.h"
#include "platform/Ticks.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Menus.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Edition.h"
#include "settings/Environment.h"
#include "settings/OptionRecords.h"
#include "story/win32/GaugePane.h"
#include "story/win32/RoomPanel.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatViews.h"
#include "tournament/Tables.h"
#include "settings/Settings.h"
#include "shell/Installation.h"
#include "shell/win32/GameFileCommands.h"
#include "shell/win32/Startup.h"
#include "shell/win32/TableProcedures.h"
#include "shell/win32/Waits.h"
#include "shell/win32/WindowManager.h"
#include "story/Nourishment.h"
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"
#include "views/schafkopf/win32/SchafkopfTableWin.h"
#include "games/skat/SkatScoreList.h"
#include "views/skat/win32/ManualDealPane.h"
#include "views/skat/win32/SkatDeclarationCaption.h"
#include "views/skat/win32/SkatTablePane.h"
#include "document/win32/GameDocumentWin.h"
#include "net/ClubServer.h"
#include "net/NetEndpoints.h"
#include "net/Network.h"
#include "net/dispatch/NetSenderRules.h"
#include "net/transport/NetPeers.h"
#include "platform/Handles.h"
#include "tournament/DirectorRows.h"
#include "shell/win32/SkatTableStates.h"
#include "views/win32/SchafkopfTestTable.h"
#include "views/win32/ScriptedDoppelkopf.h"
#include "games/doppelkopf/MarriageClaimDeal.h"
#include "views/common/win32/OpenCardsPane.h"
#include "views/common/win32/TableServices.h"
#include "support/StoryModePin.h"

namespace {

std::string gFolder;
long gPaints = 0;
long gCommandDone = 0;
std::vector<std::uint32_t> gWaits; // the pauses the four-player table waited, in ticks
long gLastTrickOpened = 0;
long gPlayerWindowsOpened = 0; // the open-cards openers the table called
long gTableKeys = 0;           // key messages that reached the table window
WNDPROC gTableProcedure = nullptr;
HWND gSubclassed = nullptr;
DWORD gLastDownTime = 0;
POINT gLastDown = {-100, -100};
// What the Schafkopf table did during the bidding, in order: W<ticks> a pause, S<event>:<seat>
// a spoken answer, B<seat>:<text> an answer on a plate (blanks as '_').
std::vector<std::string> gBidLog;
bool gBidRecording = false;

// Fixed deals for the bidding checks: the dealer, then seats 0 to 3, eight cards each.
struct FixedDeal {
    int dealer;
    std::uint8_t hands[4][8];
};
const FixedDeal kFixedDeals[] = {
    // 0: the leader (seat 2) holds every Ober and Unter; the others hold nothing to play.
    {1,
     {{19, 25, 26, 27, 6, 14, 7, 15},
      {8, 16, 24, 32, 22, 30, 23, 31},
      {29, 21, 13, 5, 28, 20, 12, 4},
      {1, 2, 3, 9, 10, 11, 17, 18}}},
    // 1: the human deals and holds every Ober and Unter; the others hold nothing to play.
    {0,
     {{29, 21, 13, 5, 28, 20, 12, 4},
      {8, 16, 24, 32, 22, 30, 23, 31},
      {19, 25, 26, 27, 6, 14, 7, 15},
      {1, 2, 3, 9, 10, 11, 17, 18}}},
    // 2: the human leads and holds a Call Game: three Obers, two Unters, the Heart Ace and Ten
    // and the Gras Seven (the Gras Ace lies with seat 2); the others hold nothing to play.
    {3,
     {{29, 21, 13, 28, 20, 16, 15, 17},
      {1, 2, 3, 9, 10, 11, 18, 19},
      {25, 26, 27, 22, 23, 24, 6, 14},
      {4, 5, 8, 12, 30, 31, 32, 7}}},
    // 3: as deal 2, with seat 1 holding the Obers and Unters of seat 3, which holds five
    // Schellen with their Ace and Ten instead (a solo that outbids the Call Game).
    {3,
     {{29, 21, 13, 28, 20, 16, 15, 17},
      {4, 5, 12, 9, 10, 11, 18, 19},
      {25, 26, 27, 22, 23, 24, 6, 14},
      {1, 2, 3, 8, 30, 31, 32, 7}}},
    // 4: nobody holds a game: seats 1 to 3 weak, the human too.
    {3,
     {{1, 2, 3, 9, 10, 11, 17, 18},
      {19, 25, 26, 27, 6, 14, 7, 15},
      {8, 16, 24, 32, 22, 30, 4, 12},
      {29, 21, 13, 5, 28, 20, 23, 31}}},
    // 5: the human deals and holds a Call Game: three Obers, two Unters, the Heart Ace, the
    // Schellen Seven and the Gras Seven (the Schellen Ace lies with seat 2, the Gras Ace with
    // seat 3). Seat 1, which leads, holds no trump, only Schellen and Gras: whatever it leads,
    // the human holds one card that follows and trumps that do not.
    {0,
     {{29, 21, 13, 28, 20, 16, 1, 17},
      {2, 3, 6, 7, 18, 19, 22, 23},
      {12, 15, 10, 9, 8, 25, 26, 30},
      {5, 4, 14, 11, 24, 27, 31, 32}}},
    // 6: seat 2 holds a solo: four Obers, three Unters and the Heart Ace; the human deals and
    // holds the Heart Ten and Seven with Gras and Eichel.
    {0,
     {{15, 9, 17, 18, 22, 25, 26, 31},
      {1, 2, 3, 6, 7, 8, 10, 11},
      {29, 21, 13, 5, 28, 20, 12, 16},
      {4, 14, 19, 23, 24, 27, 30, 32}}},
};

void Line(std::string& out, const char* name, const RECT& r) {
    char text[128];
    std::snprintf(text, sizeof text, "%s %ld %ld %ld %ld\n", name, long(r.left), long(r.top),
                  long(r.right), long(r.bottom));
    out += text;
}

std::string RectText(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%ld %ld %ld %ld", long(r.left), long(r.top), long(r.right),
                  long(r.bottom));
    return text;
}

std::string WindowText(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    for (char* c = text; *c; ++c)
        if (*c == '\t' || *c == '\n' || *c == '\r')
            *c = ' ';
    return text;
}

std::string ClassText(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// A file is written again only when its text changed: under Wine each write costs the tick
// several milliseconds, and most ticks change nothing but the state's counter.
void WriteAtomically(const char* name, const std::string& out) {
    static std::map<std::string, std::string> written;
    const auto last = written.find(name);
    if (last != written.end() && last->second == out)
        return;
    const std::string path = gFolder + "\\" + name, temporary = path + ".tmp";
    if (FILE* file = std::fopen(temporary.c_str(), "wb")) {
        std::fwrite(out.data(), 1, out.size(), file);
        std::fclose(file);
        if (MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
            written[name] = out;
    }
}

void Record(const std::string& line) {
    if (FILE* file = std::fopen((gFolder + "\\record.txt").c_str(), "ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

BOOL CALLBACK AddControl(HWND control, LPARAM data) {
    if (!IsWindowVisible(control))
        return TRUE;
    RECT r;
    GetWindowRect(control, &r);
    // The item id after the text, so that a driver finds a dialog's items by the ids of its
    // template; then whether the item takes input and a button's check.
    const LRESULT checked =
        ClassText(control) == "Button" ? SendMessageA(control, BM_GETCHECK, 0, 0) : 0;
    *reinterpret_cast<std::string*>(data) += "control\t" + ClassText(control) + "\t" + RectText(r) +
                                             "\t" + WindowText(control) + "\t" +
                                             std::to_string(GetDlgCtrlID(control)) + "\t" +
                                             std::to_string(IsWindowEnabled(control) ? 1 : 0) +
                                             " " + std::to_string(int(checked)) + "\n";
    return TRUE;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM data) {
    auto& out = *reinterpret_cast<std::string*>(data);
    if (!IsWindowVisible(window) || window == gMainWindow)
        return TRUE;
    RECT r;
    GetWindowRect(window, &r);
    const std::string kind = ClassText(window);
    if (kind == "#32768") { // an open menu: which of the bar's menus, and its items
        HMENU menu = reinterpret_cast<HMENU>(SendMessageA(window, 0x01E1 /* MN_GETHMENU */, 0, 0));
        int index = -1;
        for (int i = 0; gMainMenu && i < GetMenuItemCount(gMainMenu); ++i)
            if (GetSubMenu(gMainMenu, i) == menu)
                index = i;
        out += "popup\t" + std::to_string(index) + "\t" + RectText(r) + "\n";
        for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
            RECT item;
            if (GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &item))
                out += "popupitem\t" + std::to_string(int(GetMenuItemID(menu, i))) + "\t" +
                       RectText(item) + "\n";
        }
        return TRUE;
    }
    int slot = -1; // the program's own windows (the table's, the side windows) by their slot
    for (int i = 0; i < kWindowSlotCount; ++i)
        if (gWindowSlots[i] == window)
            slot = i;
    out += "window\t" + kind + "\t" + RectText(r) + "\t" + WindowText(window) + "\t" +
           std::to_string(slot) + "\n";
    EnumChildWindows(window, AddControl, data);
    return TRUE;
}

void PublishPubTexts(std::string& out);

void PublishWindows() {
    std::string out;
    if (gMainWindow) {
        RECT r;
        GetWindowRect(gMainWindow, &r);
        out += "main\t" + std::to_string(IsWindowVisible(gMainWindow) ? 1 : 0) + " " +
               std::to_string(IsIconic(gMainWindow) ? 1 : 0) + "\t" + RectText(r) + "\t" +
               WindowText(gMainWindow) + "\n";
        for (int i = 0; gMainMenu && i < GetMenuItemCount(gMainMenu); ++i) {
            RECT title;
            if (GetMenuItemRect(gMainWindow, gMainMenu, static_cast<UINT>(i), &title))
                out += "bar\t" + std::to_string(i) + "\t" + RectText(title) + "\n";
        }
    }
    HWND table = gWindowSlots[kTableSlot];
    out += "table\t" + std::to_string(table && IsWindow(table) ? 1 : 0) + " " +
           std::to_string(table && IsWindowVisible(table) ? 1 : 0) + "\t" +
           std::to_string(gPaints) + "\n";
    // "Show Rule Notes" switches the Schafkopf table's record, the Doppelkopf one elsewhere.
    int notes = -1;
    if (ForwardingKind() == GameKind::kSchafkopf) {
        if (SchafkopfOptions* options = SchafkopfOptionsRecord())
            notes = options->showRuleNotes;
    } else if (DoppelkopfOptions* options = DoppelkopfOptionsRecord()) {
        notes = options->showRuleNotes;
    }
    out += "switches\t" + std::to_string(gSettings ? gSettings->body.superSmallCards : -1) + " " +
           std::to_string(notes) + "\n";
    out += "beeps\t" + std::to_string(SysBeepCount()) + "\n";
    if (HWND focused = GetFocus()) { // the window with the keys, so a driver can wait for a click
        RECT r;                      // to have given them
        GetWindowRect(focused, &r);
        out += "focus\t" + ClassText(focused) + "\t" + RectText(r) + "\n";
    }
    // The window in front that takes the input (a dialog or box over the table), and whether
    // the main window and the table take input at all.
    if (HWND active = GetActiveWindow()) {
        RECT r;
        GetWindowRect(active, &r);
        out +=
            "active\t" + ClassText(active) + "\t" + RectText(r) + "\t" + WindowText(active) + "\n";
    }
    out += "enabled\t" + std::to_string(gMainWindow && IsWindowEnabled(gMainWindow) ? 1 : 0) + " " +
           std::to_string(table && IsWindowEnabled(table) ? 1 : 0) + "\n";
    for (int i = 0; gMainMenu && i < GetMenuItemCount(gMainMenu); ++i) {
        HMENU items = GetSubMenu(gMainMenu, i);
        for (int j = 0; items && j < GetMenuItemCount(items); ++j) {
            const UINT id = GetMenuItemID(items, j);
            if (id == 0 || id == static_cast<UINT>(-1))
                continue; // separators
            const UINT state = GetMenuState(items, id, MF_BYCOMMAND);
            out += "item\t" + std::to_string(i) + " " + std::to_string(int(id)) + " " +
                   std::to_string((state & (MF_GRAYED | MF_DISABLED)) ? 1 : 0) + " " +
                   std::to_string((state & MF_CHECKED) ? 1 : 0) + "\n";
        }
    }
    PublishPubTexts(out);
    EnumThreadWindows(GetCurrentThreadId(), AddWindow, reinterpret_cast<LPARAM>(&out));
    WriteAtomically("windows.txt", out);
}

void PublishFour(SchafkopfTestTable* table, std::string& out) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "four %d\nphase %d\nwaiting %d\nlasttrick %ld\ntick %lu\ndepth %ld\n", 1,
                  static_cast<int>(table->phase), table->trickWaiting, gLastTrickOpened,
                  static_cast<unsigned long>(TickCount()), static_cast<long>(gWaitDepth));
    out += text;
    std::uint8_t cards[12] = {};
    table->controller->CopyHand(cards, 0);
    out += "hand";
    for (int i = 0; i < 8; ++i)
        out += " " + std::to_string(cards[i]);
    out += "\ntrickcards";
    std::uint8_t trick[4] = {};
    int leader = 0;
    table->GetTrickState(trick, &leader);
    for (int seat = 0; seat < 4; ++seat)
        out += " " + std::to_string(trick[seat]);
    out += "\nleader " + std::to_string(leader) + "\nwaits";
    for (std::uint32_t ticks : gWaits)
        out += " " + std::to_string(ticks);
    out += "\n";
    for (int i = 0; i < 8; ++i) {
        std::snprintf(text, sizeof text, "own%d", i);
        Line(out, text, table->ownCardRects[i]);
    }
    for (int place = 0; place < 4; ++place) {
        std::snprintf(text, sizeof text, "trick%d", place);
        Line(out, text, table->trickPlaces[place]);
    }
    std::snprintf(text, sizeof text, "selection %d %ld %ld %ld %ld\n", table->selection,
                  long(table->selectionRect.left), long(table->selectionRect.top),
                  long(table->selectionRect.right), long(table->selectionRect.bottom));
    out += text;
    for (int item : {kPutAwayButton, kNewDealButton}) {
        HWND button = GetDlgItem(table->window, item);
        RECT rect = {0, 0, 0, 0};
        if (button)
            GetItemRectInClient(table->window, item, &rect);
        std::snprintf(text, sizeof text, "button%d %d %d %ld %ld %ld %ld\n", item,
                      button && IsWindowVisible(button) ? 1 : 0,
                      button && IsWindowEnabled(button) ? 1 : 0, long(rect.left), long(rect.top),
                      long(rect.right), long(rect.bottom));
        out += text;
    }
    for (int element = 0; element < 4; ++element) {
        RECT stack;
        table->GetElementRect(element, &stack);
        std::snprintf(text, sizeof text, "stack%d", element);
        Line(out, text, stack);
    }
    RECT closing;
    table->CentreAtBottom(table->pictures.Closing(), &closing);
    Line(out, "closing", closing);
    std::snprintf(text, sizeof text, "focus %lld %lld %lld %lld %ld\n",
                  static_cast<long long>(reinterpret_cast<std::intptr_t>(GetFocus())),
                  static_cast<long long>(reinterpret_cast<std::intptr_t>(GetForegroundWindow())),
                  static_cast<long long>(reinterpret_cast<std::intptr_t>(table->window)),
                  static_cast<long long>(reinterpret_cast<std::intptr_t>(gMainWindow)), gTableKeys);
    out += text;
    if (HWND focused = GetFocus()) {
        char name[64] = {}, title[64] = {};
        GetClassNameA(focused, name, sizeof name);
        GetWindowTextA(GetAncestor(focused, GA_ROOT), title, sizeof title);
        for (char& c : title)
            if (c == ' ')
                c = '_';
        out += std::string("focusclass ") + name + " " + title + "\n";
    }
    std::snprintf(text, sizeof text, "autoputaway %ld %ld %ld\n", long(table->putAwayArmedAt),
                  long(table->idleBeforePutAway), long(table->putAwayIdle));
    out += text;
    // The Last Trick window: shown, its client area's screen origin and size.
    HWND last = gWindowSlots[1];
    POINT lastOrigin = {0, 0};
    RECT lastClient = {0, 0, 0, 0};
    if (last) {
        ClientToScreen(last, &lastOrigin);
        GetClientRect(last, &lastClient);
    }
    std::snprintf(text, sizeof text, "lasttrickwin %d %ld %ld %ld %ld\n",
                  last && IsWindowVisible(last) ? 1 : 0, long(lastOrigin.x), long(lastOrigin.y),
                  long(lastClient.right), long(lastClient.bottom));
    out += text;
    const SchafkopfController* schafkopf = table->Schafkopf();
    const std::int16_t* points = schafkopf->Game()->cardPoints;
    std::snprintf(text, sizeof text, "points %d %d %d %d\nclaim %d %d\ndirty %d\nopeners %ld\n",
                  points[0], points[1], points[2], points[3], schafkopf->claimMade,
                  schafkopf->claimSeat, gGameDirty, gPlayerWindowsOpened);
    out += text;
}

// The texts drawn into the program's own windows, newest last: "text <seq> <slot> <paints>
// <left> <top> <right> <bottom> <text>" (slot -1 the main window), in port coordinates.
struct ShownText {
    long seq;
    int slot;
    long paints;
    RECT box;
    std::string text;
};
std::vector<ShownText> gTexts;
long gTextSeq = 0;
bool gTextsChanged = false;

void RecordText(HWND window, const char* text, int length, const RECT& box) {
    int slot = -2;
    for (int i = kWindowSlotCount - 1; i >= 0; --i)
        if (gWindowSlots[i] && gWindowSlots[i] == window)
            slot = i;
    if (window && window == gMainWindow)
        slot = -1;
    if (slot == -2 || length <= 0)
        return;
    std::string line(text, static_cast<std::size_t>(length));
    for (char& c : line)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    gTexts.push_back({++gTextSeq, slot, gPaints, box, line});
    if (gTexts.size() > 1500)
        gTexts.erase(gTexts.begin(), gTexts.begin() + 500);
    gTextsChanged = true;
}

void PublishTexts() {
    if (!gTextsChanged)
        return;
    gTextsChanged = false;
    std::string out;
    char head[128];
    for (const ShownText& t : gTexts) {
        std::snprintf(head, sizeof head, "%ld\t%d\t%ld\t%ld %ld %ld %ld\t", t.seq, t.slot, t.paints,
                      long(t.box.left), long(t.box.top), long(t.box.right), long(t.box.bottom));
        out += head + t.text + "\n";
    }
    WriteAtomically("texts.txt", out);
}

// What the Schafkopf table's play shows and what the game recorded: the trick on the table,
// the buttons, the trick stacks, the closing picture, every finished trick, the announcements,
// the bill of the finished game, the series' totals and the cash.
void PublishPlay(SchafkopfTableWin* table, std::string& out) {
    auto* game = dynamic_cast<SchafkopfController*>(table->controller);
    if (!game || !game->Game())
        return;
    SchafkopfComputerPlayer* player = game->Game();
    char text[256];
    std::uint8_t trick[4] = {};
    int trickLeader = 0;
    table->GetTrickState(trick, &trickLeader);
    std::snprintf(text, sizeof text,
                  "waiting %d\ntrickcards %d %d %d %d\ntrickleader %d\ndepth %ld\n"
                  "selection %d %ld %ld %ld %ld\ntricknumber %d\nmover %d\n",
                  table->trickWaiting, trick[0], trick[1], trick[2], trick[3], trickLeader,
                  static_cast<long>(gWaitDepth), table->selection,
                  long(table->selectionRect.left), long(table->selectionRect.top),
                  long(table->selectionRect.right), long(table->selectionRect.bottom),
                  int(player->trickNumber), int(player->seatToMove));
    out += text;
    for (int item : {kPutAwayButton, kNewDealButton}) {
        HWND button = GetDlgItem(table->window, item);
        RECT rect = {0, 0, 0, 0};
        if (button)
            GetItemRectInClient(table->window, item, &rect);
        std::snprintf(text, sizeof text, "button%d %d %d %ld %ld %ld %ld\n", item,
                      button && IsWindowVisible(button) ? 1 : 0,
                      button && IsWindowEnabled(button) ? 1 : 0, long(rect.left), long(rect.top),
                      long(rect.right), long(rect.bottom));
        out += text;
    }
    for (int element = 0; element < 4; ++element) {
        RECT stack;
        table->GetElementRect(element, &stack);
        std::snprintf(text, sizeof text, "stack%d", element);
        Line(out, text, stack);
    }
    for (int element = 4; element < 8; ++element) {
        RECT area;
        table->GetElementRect(element, &area);
        std::snprintf(text, sizeof text, "area%d", element);
        Line(out, text, area);
    }
    RECT closing = {0, 0, 0, 0};
    if (table->pictures.Closing())
        table->CentreAtBottom(table->pictures.Closing(), &closing);
    Line(out, "closing", closing);
    RECT play;
    table->GetPlayArea(&play);
    Line(out, "playarea", play);
    HWND last = gWindowSlots[1];
    POINT lastOrigin = {0, 0};
    RECT lastClient = {0, 0, 0, 0};
    if (last) {
        ClientToScreen(last, &lastOrigin);
        GetClientRect(last, &lastClient);
    }
    std::snprintf(text, sizeof text, "lasttrickwin %d %ld %ld %ld %ld\n",
                  last && IsWindowVisible(last) ? 1 : 0, long(lastOrigin.x), long(lastOrigin.y),
                  long(lastClient.right), long(lastClient.bottom));
    out += text;
    out += "tableslot " + std::to_string(kTableSlot) + "\n";
    const std::int16_t* points = player->cardPoints;
    std::snprintf(text, sizeof text, "points %d %d %d %d\nwon %d %d %d %d\nprevious %d %d\n",
                  points[0], points[1], points[2], points[3], player->tricksWon[0],
                  player->tricksWon[1], player->tricksWon[2], player->tricksWon[3],
                  int(game->lastLeader), int(game->nextLeader));
    out += text;
    // Each finished trick: its cards by seat, its leader and its winner.
    out += "tricks";
    for (int t = 0; t < kTrickCount; ++t) {
        const TrickRecord& r = player->tricks[t];
        if (r.winner < 0 || r.winner > 3 || !r.cards[0] || !r.cards[1] || !r.cards[2] ||
            !r.cards[3])
            continue;
        std::snprintf(text, sizeof text, " %d %d %d %d %d %d", r.cards[0], r.cards[1], r.cards[2],
                      r.cards[3], r.leader, r.winner);
        out += text;
    }
    out += "\nannouncements " + std::to_string(player->announcementCount);
    for (int i = 0; i < player->announcementCount && i < kMaxAnnouncements; ++i)
        out += " " + std::to_string(player->announcements[i].kind) + " " +
               std::to_string(player->announcements[i].seat);
    const GameBill& bill = game->bill;
    std::snprintf(text, sizeof text, "\nbill %d %d %d %d %d %d %d %d\nbillitems",
                  bill.itemCount, bill.listedSeats[0], bill.listedSeats[1], bill.listedSeats[2],
                  bill.perOpponent, bill.cardPoints, bill.value, bill.potBooked);
    out += text;
    for (int i = 0; i < bill.itemCount && i < kBillMaxItems; ++i)
        out += " " + std::to_string(bill.items[i].kind) + " " +
               std::to_string(bill.items[i].value);
    out += "\n";
    Handle list = game->gameListHandle;
    if (list && IsGameListSound(list)) {
        const GameListHeader* head = GameListHead(list);
        std::snprintf(text, sizeof text, "totals %ld %ld %ld %ld %ld\n", long(head->count),
                      long(head->totals[0]), long(head->totals[1]), long(head->totals[2]),
                      long(head->totals[3]));
        out += text;
        if (const GameRecord* record = LastGameRecord(list)) {
            std::snprintf(text, sizeof text, "lastvalues %d %d %d %d\n", record->values[0],
                          record->values[1], record->values[2], record->values[3]);
            out += text;
        }
    } else {
        out += "totals 0 0 0 0 0\n";
    }
    std::snprintf(text, sizeof text, "cash %ld %d\ntablemode %d\n", long(gSettings->body.cashDimes),
                  int(gSettings->body.cashCents), int(gSettings->body.tableMode));
    out += text;
    std::string names;
    for (int seat = 0; seat < 4; ++seat) {
        char name[64] = {};
        game->GetPlayerNameC(name, seat);
        names += std::string(name) + "\n";
    }
    WriteAtomically("names.txt", names);
    if (SchafkopfOptions* options = SchafkopfOptionsRecord()) {
        out += "keys";
        for (int i = 0; i < 17; ++i)
            out += " " + std::to_string(static_cast<unsigned char>(options->keys[i]));
        out += "\n";
    }
}

std::string Underscored(const char* text) {
    std::string out = text;
    for (char& c : out)
        if (c == ' ' || c == '\t' || c == '\n')
            c = '_';
    return out.empty() ? "-" : out;
}

// The table window's items first to last: "<prefix><id> shown enabled checked" and the item's
// rectangle in the client area.
void PublishItems(HWND window, const char* prefix, int first, int last, std::string& out) {
    char text[160];
    for (int item = first; item <= last; ++item) {
        HWND control = GetDlgItem(window, item);
        if (!control)
            continue;
        RECT rect = {0, 0, 0, 0};
        GetItemRectInClient(window, item, &rect);
        std::snprintf(text, sizeof text, "%s%d %d %d %d %ld %ld %ld %ld\n", prefix, item,
                      IsWindowVisible(control) ? 1 : 0, IsWindowEnabled(control) ? 1 : 0,
                      SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0,
                      long(rect.left), long(rect.top), long(rect.right), long(rect.bottom));
        out += text;
    }
}

// The Skat game as the driver checks it: "skgame dealer declarer bid limit0 limit1 limit2 word
// booked toplay waitdepth", the human's row of ten (NaturalRankOrder, 33 empty), the trick's
// card of each seat, the skat, and whether the game has unsaved changes ("dirty"). The deal is
// the one the table shows (the director's at a table the director runs); the score list is the
// document's.
void PublishSkatGame(SkatTablePane& table, std::string& out) {
    SkatController* skat = gSkatGame;
    if (!skat || !skat->dealState)
        return;
    const SkatSeatView shown = table.Shown();
    const SkatScoreHeader* head = skat->listHandle ? SkatScoreHead(skat->listHandle) : nullptr;
    char text[200];
    std::snprintf(text, sizeof text, "skgame %d %d %d %d %d %d %d %ld %d %ld\n", shown.Dealer(),
                  shown.RecordedDeclarer(), shown.GameBid(), shown.SeatLimit(0),
                  shown.SeatLimit(1), shown.SeatLimit(2), shown.Declaration(),
                  long(head ? head->count : -1), shown.SeatToPlay(), long(gWaitDepth));
    out += text;
    out += "dirty " + std::to_string(int(gGameDirty)) + "\n";
    // The human's row as the table lays and draws it.
    std::uint8_t row[10] = {};
    table.ShownHandRow(row);
    out += "skhand";
    for (std::uint8_t card : row)
        out += " " + std::to_string(int(card));
    out += "\nsktrickcards";
    for (int seat = 0; seat < 3; ++seat)
        out += " " + std::to_string(shown.TrickCard(seat));
    int first = 0, second = 0;
    shown.EndSkat(&first, &second);
    out += "\nskskatcards " + std::to_string(first) + " " + std::to_string(second) + "\n";
}

// Lines added to the Skat score list as booked games, so that the list is long enough to
// scroll: suit games, Grands and Null games in turn, each won or lost by the declarer, every
// seventh with the longest name a line can have (all four announcements, Re, Contra and a
// doubling series). The header's sums move with them, as a booking moves them.
void AddSkatScoreLines(int lines) {
    SkatController* skat = gSkatGame;
    if (!skat || !skat->listHandle || lines <= 0)
        return;
    static constexpr std::int16_t kWords[] = {0x1, 0x10, 0x4, 0x200, 0x2, 0x10 | 0x20, 0x8};
    for (int i = 0; i < lines; ++i) {
        const std::int32_t count = SkatScoreHead(skat->listHandle)->count;
        Handle grown = SetHandleSize(skat->listHandle, SkatScoreListSize(count + 1));
        if (!grown)
            return;
        skat->listHandle = grown;
        SkatScoreRecord record{};
        const bool longest = i % 7 == 3;
        record.declarationWord = longest ? std::int16_t(0x10 | 0x20 | 0x40 | 0x80 | 0x100)
                                         : kWords[i % std::size(kWords)];
        record.flags =
            longest ? std::int16_t(kScoreFlagRe | kScoreFlagContraSeat0 | kScoreFlagDoubling) : 0;
        record.declarer = std::int16_t(i % 3);
        record.dealer = std::int16_t((i + 2) % 3);
        record.won = i % 4 != 1;
        const std::int16_t value = std::int16_t((record.won ? 1 : -2) * (18 + 12 * (i % 9)));
        record.seatValue[record.declarer] = value;
        SkatScoreHeader& head = *SkatScoreHead(skat->listHandle);
        head.count = count + 1;
        head.total[record.declarer] += value;
        (record.won ? head.won : head.lost)[record.declarer] += 1;
        *SkatScoreRecordAt(skat->listHandle, count) = record;
        std::memset(SkatScoreRecordAt(skat->listHandle, count + 1), 0, kSkatScoreRecordSize);
    }
}

// ---- The Skat series run: a fresh series under the official rules, and the game's facts ----

// The Skat game as it stands, written to path through a second document as Save As writes
// one; the program's document keeps its own file.
void SaveSkatCopy(SkatTablePane& table, const std::string& path) {
    SetGameFileDialog([path](bool, const std::string&, std::string* chosen) {
        *chosen = path;
        return true;
    });
    GameDocumentWin copy;
    copy.Reset(gSkatGame, gDoppelkopfGame, gSchafkopfGame, gSettings);
    copy.CopyHeader(*gGameDocument);
    copy.SaveAs(table.phase, 0);
    SetGameFileDialog({});
}


// The official rules of the series run: no Ramsch, lost hand games doubled in full, no Contra
// and no doubling series, Schneider at 90, Grand 24 and Grand ouvert 24, the series over after
// `games` games.
void SetOfficialSkatRules(SettingsBody& rules, int games) {
    rules.skatRamschOnPass = 0;
    rules.skatLostHandFull = 1;
    rules.skatContraOn = 0;
    rules.skatContraWithoutBid = 0;
    rules.skatDoublingTriggers = 0;
    rules.skatDoublingGames = 0;
    rules.skatSchneiderFrom91 = 0;
    rules.skatGrandBase24 = 1;
    rules.grandOuvertValue = 24;
    rules.seriesEnd = 8;
    rules.seriesGameCount = games;
}

// skatfresh V: a new Skat series under the official rules, V / 1000 games long, written as
// fresh.dat in the folder before its first deal; the random numbers then start again from
// V % 1000, so the deals the player gets after opening it follow from the seed.
void WriteFreshSkatGame(int value) {
    auto* table = dynamic_cast<SkatTablePane*>(GetTablePane());
    if (!table || !gSkatGame || !gGameDocument || value < 1000)
        return;
    SetOfficialSkatRules(gSettings->body, value / 1000);
    // The deal's figure movies hold the table in its dealing phase for many seconds under Wine;
    // the driven series deals without them, as a player with "with Animation" off does.
    gSettings->body.animationOn = 0;
    table->SetPhase(TablePhase::kNoGame, 0);
    // The first dealer follows from the seed too.
    SeedRandom(static_cast<std::uint32_t>(value % 1000));
    gSkatGame->NewSeries();
    InvalidateRect(table->window, nullptr, FALSE);
    UpdateWindow(table->window);
    SaveSkatCopy(*table, gFolder + "\\fresh.dat");
    SeedRandom(static_cast<std::uint32_t>(value % 1000));
}

// skatleague G: a Skat league of three (the player and two computer players), G games a
// pairing, started at the open Skat table as a league room starts one and saved as league.dat
// in the folder through the program's own Save; then the player leaves it again (staying in the
// pub story, where leagues are played), so that only File > Open brings it back.
void WriteSkatLeague(int games) {
    auto* table = dynamic_cast<SkatTablePane*>(GetTablePane());
    if (!table || !gSkatGame || !gDirector || games < 1)
        return;
    SettingsBody& body = gSettings->body;
    body.tableMode = kTableModeLeague;
    body.seriesPlayers = 3;
    body.gamesPerPairing = static_cast<std::int16_t>(games);
    body.timedSave = 0;
    body.animationOn = 0;
    // Leagues are played in the pub story, where the director seats the player; the player
    // stays there when the league is opened again.
    body.storyMode = 2;
    gStoryMode = 1;
    gDirectorRunsTables = 1;
    gDirector->SetSeriesParameters(0, 3);
    gDirector->StartSeries();
    SetLocalTable(gDirector, table, true);
    gDirector->BeginPlay(1);
    const std::string path = gFolder + "\\league.dat";
    SetGameFileDialog([path](bool, const std::string&, std::string* chosen) {
        *chosen = path;
        return true;
    });
    SaveGame();
    SetGameFileDialog({});
    // The player leaves the league, as its table's Leave ends it.
    ClearTables(*gDirector);
    gDirectorRunsTables = 0;
    body.tableMode = kTableModeFourPerson;
    gDirector->EndSeriesCall();
    gDirector->series.seriesMode = 1;
    gDirector->series.started = 0;
    gDirector->ResetSeats();
    gGameDirty = 0;
}

// The score list's header (count, totals, games won and lost, the Seeger-Fabian totals) and
// its last record (declaration word, the seats' values, won, declarer), as the sheet shows them.
void PublishSkatList(SkatController& game, std::string& out) {
    const SkatScoreHeader* head = game.listHandle && IsSkatScoreListSound(game.listHandle)
                                      ? SkatScoreHead(game.listHandle)
                                      : nullptr;
    char text[200];
    // Whether the totals that place the seats are the Seeger-Fabian ones.
    out += "sktour " + std::to_string(int(gSettings->body.skatTournamentPoints)) + "\n";
    out += "skstyles " + std::to_string(int(gSettings->body.skatDefaultStrategy));
    for (int seat = 0; seat < 3; ++seat)
        out += " " + std::to_string(int(gSettings->body.seatStyles[seat])) + " " +
               std::to_string(int(game.strategyCodes[seat])) + " " +
               std::to_string(int(game.playStyles[seat]));
    out += "\n";
    if (!head) {
        out += "skhead -1\nsklastrec 0 0 0 0 0 -1\nskrows 0\n";
        return;
    }
    std::snprintf(text, sizeof text, "skhead %ld %ld %ld %ld %d %d %d %d %d %d %ld %ld %ld\n",
                  long(head->count), long(head->total[0]), long(head->total[1]),
                  long(head->total[2]), head->won[0], head->won[1], head->won[2], head->lost[0],
                  head->lost[1], head->lost[2], long(head->tournamentTotal[0]),
                  long(head->tournamentTotal[1]), long(head->tournamentTotal[2]));
    out += text;
    // The seats' names, one a line, as "The End" shows them.
    std::string names;
    for (int seat = 0; seat < 3; ++seat) {
        char name[64] = {};
        game.GetPlayerNameC(name, seat);
        names += std::string(name) + "\n";
    }
    WriteAtomically("skatnames.txt", names);
    const SkatScoreRecord* last =
        head->count > 0 ? SkatScoreRecordAt(game.listHandle, head->count - 1) : nullptr;
    std::snprintf(text, sizeof text, "sklastrec %d %d %d %d %d %d\n",
                  last ? int(static_cast<std::uint16_t>(last->declarationWord)) : 0,
                  last ? last->seatValue[0] : 0, last ? last->seatValue[1] : 0,
                  last ? last->seatValue[2] : 0, last ? last->won : 0,
                  last ? last->declarer : -1);
    out += text;
    // Every line's three seat values, first line first (the last kSkatRowsPublished lines of a
    // longer list), after the number of lines given.
    constexpr int kSkatRowsPublished = 40;
    const int first = head->count > kSkatRowsPublished ? head->count - kSkatRowsPublished : 0;
    out += "skrows " + std::to_string(head->count - first);
    for (int index = first; index < head->count; ++index) {
        const SkatScoreRecord* row = SkatScoreRecordAt(game.listHandle, index);
        for (int seat = 0; seat < 3; ++seat)
            out += " " + std::to_string(row ? row->seatValue[seat] : 0);
    }
    out += "\n";
}


// What a driver needs to value the game from the rules by itself: the game count, dealer and
// the deal as dealt (seat 0, 1, 2 ten cards each, then the skat; natural rank order), the
// declarer with the declaration word, the hand flag, the final bid and the number of the trick
// on the table, and the trick put away last with its leader and winner; the trick on the table
// (SkatRankOrder by seat) with its leader; the player's display row, the skat marks and whether
// the trick waits for Put Away. A trick its last card took to its winner is shown as it lies,
// with its own number and leader, until it is put away.
void PublishSkatFacts(SkatTablePane* table, std::string& out) {
    if (!gSkatGame || !table)
        return;
    SkatController& game = *gSkatGame;
    // The deal as the table shows it (the director's at a table the director runs); the game
    // count and the score list are the document's.
    const SkatSeatView shown = table->Shown();
    const bool dealt = shown.HasDeal();
    std::uint8_t row[10] = {};
    table->ShownHandRow(row);
    std::string hand = "skrow";
    for (std::uint8_t card : row)
        hand += " " + std::to_string(int(card));
    out += hand + "\n";
    std::uint8_t deal[kSkatDeckSize] = {};
    shown.DealtCards(deal);
    std::string line = "skdeal";
    for (std::uint8_t card : deal)
        line += " " + std::to_string(int(card));
    out += line + "\n";
    char text[200];
    std::snprintf(text, sizeof text, "skseries %d %d %d %d %d %d %d %d\n", int(game.gamesCount),
                  shown.Dealer(), shown.RecordedDeclarer(), shown.RecordedDeclaration(),
                  shown.GameDeclared() ? 1 : 0, shown.HandFlag(), shown.GameBid(),
                  dealt ? shown.TrickNumber() - (shown.TrickLiesTaken() ? 1 : 0) : -1);
    out += text;
    // A table that runs its own deal keeps its last trick in its controller.
    std::int16_t last[3] = {game.lastTrickCards[0], game.lastTrickCards[1],
                            game.lastTrickCards[2]};
    int lastLeader = game.lastTrickLeader, lastWinner = game.lastTrickWinner;
    table->ShownLastTrick(last, &lastLeader, &lastWinner);
    std::snprintf(text, sizeof text, "sklast %d %d %d %d %d\n", int(last[0]), int(last[1]),
                  int(last[2]), lastLeader, lastWinner);
    out += text;
    out += "skselect " + std::to_string(int(table->selection)) + "\n";
    // The trick's cards in SkatRankOrder.
    int ranked[3] = {};
    for (int seat = 0; seat < 3; ++seat) {
        const int card = shown.TrickCard(seat);
        ranked[seat] = card ? ToSkatRankOrder(card) : 0;
    }
    std::snprintf(text, sizeof text, "sktable %d %d %d %d %d %d %d\n", ranked[0], ranked[1],
                  ranked[2], shown.TrickLeader(), int(table->putAway),
                  int(table->skatMarks[0]), int(table->skatMarks[1]));
    out += text;
    out += "skwait " + std::to_string(long(gWaitDepth)) + "\n";
    // The auction as the table shows it: the seat to move (0 the player, -1 none), the bid,
    // the bidder and the listener.
    if (table->phase == TablePhase::kDeal) {
        std::snprintf(text, sizeof text, "skturn %d %d %d %d\n", shown.AuctionSeatToMove(),
                      shown.Bid(), shown.Bidder(), shown.Listener());
    } else {
        std::snprintf(text, sizeof text, "skturn -1 %d -1 -1\n", shown.GameBid());
    }
    out += text;
    PublishSkatList(game, out);
    // The bid list's and the game list's chosen rows, their row height, whether they are
    // dropped, their rows and the first row the dropped list shows (a list drops scrolled to
    // its chosen row), for a driver that picks a row by clicks.
    HWND bids = GetDlgItem(table->window, kSkatBidList);
    HWND games = GetDlgItem(table->window, kSkatGameList);
    for (HWND list : {bids, games}) {
        std::snprintf(text, sizeof text, "sklist%d %d %d %d %d %d\n",
                      list == bids ? kSkatBidList : kSkatGameList,
                      list ? int(SendMessageA(list, CB_GETCURSEL, 0, 0)) : -9,
                      list ? int(SendMessageA(list, CB_GETITEMHEIGHT, 0, 0)) : 0,
                      list ? int(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) : 0,
                      list ? int(SendMessageA(list, CB_GETCOUNT, 0, 0)) : 0,
                      list ? int(SendMessageA(list, CB_GETTOPINDEX, 0, 0)) : 0);
        out += text;
    }
}

// The Manual Deal window while it is open over the Skat table: "mdeal full shownrow loaded
// count", the cards in the places and in the grid cells, and each place's and cell's box in the
// window's client coordinates (its origin on the screen is "side12").
void PublishManualDeal(std::string& out) {
    auto* pane = dynamic_cast<ManualDealPane*>(gPaneSlots[kManualDealSlot]);
    if (!pane || !gWindowSlots[kManualDealSlot])
        return;
    char text[96];
    std::snprintf(text, sizeof text, "mdeal %d %d %d %d\n", int(pane->fullGrid),
                  int(pane->shownSuitRow), int(pane->smallCardsLoaded), int(pane->cardCount));
    out += text;
    std::string placed = "mdplaced", grid = "mdgrid";
    for (int i = 0; i < pane->cardCount; ++i) {
        placed += " " + std::to_string(int(pane->placedCards[i]));
        grid += " " + std::to_string(int(pane->gridCards[i]));
    }
    out += placed + "\n" + grid + "\n";
    for (int i = 0; i < pane->cardCount; ++i) {
        Line(out, ("mdplace" + std::to_string(i)).c_str(), pane->placeRects[i]);
        Line(out, ("mdcell" + std::to_string(i)).c_str(), pane->cellRects[i]);
    }
}

// The local player's four-seat table as the director holds it, in the player's view (the
// player's seat first, then the seats after it): "dirfour" the trick's cards, "dirfourhand"
// the cards the director says the player holds.
void PublishDirectorFourSeat(const TableRow& row, int seat, std::string& out) {
    auto* four = dynamic_cast<FourSeatController*>(row.controller);
    if (!four || seat > 3)
        return;
    out += "dirfour";
    for (int view = 0; view < 4; ++view)
        out += " " + std::to_string(four->GetTrickCard((seat + view) % 4));
    out += "\ndirfourhand";
    std::uint8_t hand[12] = {};
    four->CopyHand(hand, seat);
    for (std::uint8_t card : hand)
        out += " " + std::to_string(int(card));
    out += "\n";
}

// The Skat table: its phase, its items 201 to 215 and the play area above the hand's rows.
// The series the director runs: whether it runs the tables, the local player, and each of its
// tables' pairing, state, waiting flag, the seats the computer plays, whether it is the local
// table's controller and each seat's ready and acknowledged flags, so that a driver can tell a
// seated player from a table still to come and see what a table waits for.
void PublishDirector(std::string& out) {
    if (!gDirector)
        return;
    out += "director " + std::to_string(int(gDirectorRunsTables)) + " " +
           std::to_string(int(gDirector->localSeat)) + " " +
           std::to_string(gDirector->tables.size()) + "\n";
    for (std::size_t i = 0; i < gDirector->tables.size(); ++i) {
        const TableRow& row = gDirector->tables[i];
        out += "dirtable" + std::to_string(i) + " " + std::to_string(int(row.pairing)) + " " +
               std::to_string(int(row.state)) + " " + std::to_string(int(row.waiting)) + " " +
               std::to_string(int(row.missing[0])) + " " + std::to_string(int(row.missing[1])) +
               " " + std::to_string(int(row.missing[2])) + " " +
               std::to_string(row.controller == gSkatGame || row.atLocalPane ? 1 : 0);
        for (int seat = 0; seat < 3; ++seat)
            out += " " + std::to_string(int(row.ready[seat])) + " " +
                   std::to_string(int(row.acknowledged[seat]));
        out += "\n";
    }
    // The local player's Skat table as the director holds it, in the player's view: the
    // trick's cards (as the table's "sktable" gives them) and the player's hand.
    const int table = FindTableOfPlayer(*gDirector, gDirector->localSeat);
    const int seat = table >= 0 ? SeatOfPlayer(*gDirector, table, gDirector->localSeat) : -1;
    if (seat >= 0)
        PublishDirectorFourSeat(gDirector->tables[table], seat, out);
    auto* skat = seat >= 0 ? dynamic_cast<SkatController*>(gDirector->tables[table].controller)
                           : nullptr;
    if (!skat || !skat->dealState || seat > 2)
        return;
    out += "dirtrick";
    for (int view = 0; view < 3; ++view)
        out += " " + std::to_string(int(skat->dealState->trickCards[ViewToSeat(seat, view)]));
    out += " " + std::to_string(SeatToView(seat, skat->LeaderOfShownTrick())) + "\ndirlast";
    // The trick the director completed last (natural order), which the table still shows
    // until the player puts it away.
    for (int view = 0; view < 3; ++view)
        out += " " + std::to_string(int(skat->lastTrickCards[ViewToSeat(seat, view)]));
    out += "\ndirhand";
    for (int place = 0; place < 10; ++place)
        out += " " + std::to_string(int(skat->deck[seat * 10 + place]));
    out += "\n";
}

void PublishSkat(SkatTablePane* table, std::string& out) {
    char text[32];
    std::snprintf(text, sizeof text, "skat %d\n", int(table->phase));
    out += text;
    PublishItems(table->window, "skitem", kSkatContinue, kSkatDeclareHand, out);
    RECT play;
    table->GetPlayArea(&play);
    Line(out, "skplay", play);
    // Where the player's cards, the trick and the skat are drawn: a game opened from a file
    // shows there what the table showed when it was saved.
    for (int i = 0; i < 10; ++i)
        Line(out, ("skhand" + std::to_string(i)).c_str(), table->handRects[i]);
    for (int i = 0; i < 3; ++i)
        Line(out, ("sktrick" + std::to_string(i)).c_str(), table->trickRects[i]);
    for (int i = 0; i < 2; ++i)
        Line(out, ("skskat" + std::to_string(i)).c_str(), table->skatPlaces[i]);
    // Where the bill shows at the game's end, the speech boxes of the auction and the place of
    // the question "What do you play?" over the game list.
    Line(out, "skclosing", table->ClosingPlace());
    Line(out, "skcaption",
         SkatDeclarationCaption::Box(table->DeclarationListPlace(), table->TableSize()));
    for (int i = 0; i < 2; ++i)
        Line(out, ("skspeech" + std::to_string(i)).c_str(), table->speechRects[i]);
    // The trick stacks, whose click opens the Last Trick window.
    for (int element = 0; element < 4; ++element) {
        RECT stack;
        table->GetElementRect(element, &stack);
        Line(out, ("skstack" + std::to_string(element)).c_str(), stack);
    }
    out += "skmarks " + std::to_string(int(table->skatMarks[0])) + " " +
           std::to_string(int(table->skatMarks[1])) + "\n";
    // The selected card and the place it was last drawn selected at, for the pixel checks.
    Line(out, ("sksel " + std::to_string(int(table->selection))).c_str(), table->lastSelectedRect);
    PublishSkatGame(*table, out);
    PublishSkatFacts(table, out);
    PublishManualDeal(out);
    PublishDirector(out);
}

void PublishSchafkopf(SchafkopfTableWin* table, std::string& out) {
    auto* game = dynamic_cast<SchafkopfController*>(table->controller);
    if (!game || !game->Game())
        return;
    SchafkopfComputerPlayer* player = game->Game();
    char text[256];
    std::snprintf(text, sizeof text,
                  "schafkopf 1\nphase %d\nbphase %d\nbids %d %d %d %d\nfirst %d\ndealer %d\n"
                  "leader %d\ndeclarer %d\ngame %ld %d\nhumangame %ld %d\npot %d\n"
                  "parties %d %d %d %d %d\ncalled %d\nwaitdepth %d\nbeeps %lu\n",
                  int(table->phase), game->biddingPhase, game->GetBid(0), game->GetBid(1),
                  game->GetBid(2), game->GetBid(3), int(game->firstPlayerSeat), int(game->dealer),
                  int(player->leader), int(player->declarer), long(player->gameType.word),
                  int(player->gameType.trumpSuit), long(game->humanGameType.word),
                  int(game->humanGameType.trumpSuit), int(player->potUnits), player->partyLists[0],
                  player->partyLists[1], player->partyLists[2], player->partyLists[3],
                  player->partyLists[4], int(player->calledSuit), int(gWaitDepth),
                  static_cast<unsigned long>(SysBeepCount()));
    out += text;
    PublishItems(table->window, "item", kIPlayButton, kAuctionPromptItem, out);
    PublishDirector(out);
    HWND list = GetDlgItem(table->window, kSoloTypesList);
    out += "keep " + std::to_string(table->keepCardsNextDeal) + "\n";
    out += "rowheight " +
           std::to_string(list ? int(SendMessageA(list, CB_GETITEMHEIGHT, 0, 0)) : 0) + "\n";
    out += "dropped " +
           std::to_string(list ? int(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) : 0) + "\n";
    out += "rows " + std::to_string(list ? int(SendMessageA(list, CB_GETCURSEL, 0, 0)) : -9);
    for (int i = 0; list && i < int(SendMessageA(list, CB_GETCOUNT, 0, 0)) && i < 28; ++i)
        out += " " + std::to_string(table->rowTypes[i]);
    out += "\n";
    RECT box;
    table->GetBidBoxRect(&box);
    Line(out, "bidbox", box);
    table->GetChoiceBoxRect(&box);
    Line(out, "choicebox", box);
    RECT hand;
    table->GetHandBounds(&hand);
    Line(out, "hand", hand);
    for (int i = 0; i < 8; ++i) {
        std::snprintf(text, sizeof text, "own%d", i);
        Line(out, text, table->ownCardRects[i]);
    }
    for (int place = 0; place < 4; ++place) {
        std::snprintf(text, sizeof text, "trick%d", place);
        Line(out, text, table->trickPlaces[place]);
    }
    for (int element = 32; element < 40; ++element) {
        RECT plate;
        table->GetElementRect(element, &plate);
        if (table->elementPictures[element]) {
            BITMAP info = {};
            GetObjectA(table->elementPictures[element], sizeof info, &info);
            plate.right = plate.left + info.bmWidth;
            plate.bottom = plate.top + info.bmHeight;
        }
        std::snprintf(text, sizeof text, "element%d", element);
        Line(out, text, plate);
    }
    out += "hand0";
    std::uint8_t cards[12] = {};
    game->CopyHand(cards, 0);
    for (int i = 0; i < 8; ++i)
        out += " " + std::to_string(cards[i]);
    out += "\n";
}

void PublishFocus(std::string& out) {
    HWND focused = GetFocus();
    out += std::string("focused ") + std::to_string(focused == gMainWindow ? 1 : 0) + " " +
           std::to_string(focused && focused == gWindowSlots[kTableSlot] ? 1 : 0) + " " +
           std::to_string(focused ? GetDlgCtrlID(focused) : -1) + " " +
           std::to_string(GetActiveWindow() == gMainWindow                ? 1
                          : GetActiveWindow() == gWindowSlots[kTableSlot] ? 2
                          : GetActiveWindow()                             ? 3
                                                                          : 0) +
           " " + std::to_string(GetCapture() ? 1 : 0) + "\n";
}

void WriteBidLog() {
    std::string out;
    for (const std::string& entry : gBidLog)
        out += entry + "\n";
    WriteAtomically("bidlog.txt", out);
}

// The table's waits, logged before they run.
struct RecordedWait {
    std::function<void(std::uint32_t)> wait;
    void operator()(std::uint32_t ticks) const {
        gBidLog.push_back("W" + std::to_string(ticks));
        WriteBidLog();
        if (wait)
            wait(ticks);
    }
};

void StartBidRecording() {
    gBidLog.clear();
    // A new table (a new series) installs the table services again: the waits are logged
    // again on them.
    TableServices services = GetTableServices();
    if (!services.waitTicks.target<RecordedWait>()) {
        services.waitTicks = RecordedWait{services.waitTicks};
        SetTableServices(services);
    }
    if (gBidRecording)
        return;
    gBidRecording = true;
    SetEventSoundObserver([](int event, int seat) {
        gBidLog.push_back("S" + std::to_string(event) + ":" + std::to_string(seat));
        WriteBidLog();
    });
    SetBidWordObserver([](int seat, const char* text) {
        gBidLog.push_back("B" + std::to_string(seat) + ":" + Underscored(text));
        WriteBidLog();
    });
}

// The next deal of the table: the fixed hands, dealt by the controller's keep-cards deal.
void PrepareFixedDeal(int index) {
    auto* table = dynamic_cast<SchafkopfTableWin*>(GetTablePane());
    auto* game = table ? dynamic_cast<SchafkopfController*>(table->controller) : nullptr;
    if (!game || index < 0 || index >= int(std::size(kFixedDeals)))
        return;
    const FixedDeal& deal = kFixedDeals[index];
    game->dealer = static_cast<std::int16_t>(deal.dealer);
    std::memset(game->dealtCards, 0, sizeof game->dealtCards);
    for (int seat = 0; seat < 4; ++seat)
        for (int p = 0; p < 8; ++p)
            game->dealtCards[seat * 12 + p] = deal.hands[seat][p];
    table->keepCardsNextDeal = 1;
    gBidLog.clear();
    WriteBidLog();
}

// ---- The bidding's further checks: their deals, options and state -------------------------
// Commands: "bdeal V" deals the fixed hands V of kBiddingDeals with the next deal (as "deal");
// "reqcount V", "series V" (the series ends after V games; 0: never), "firsttrick V",
// "suitsolo V" set the Schafkopf options; "solos V" sets every seat's count of solos played,
// "othersolos V" those of the computer seats.
// State: "seatbid" the game each seat names (word and suit, four pairs), "solos" the four
// solo counts, "final" the controller's required-solo round flag.
const FixedDeal kBiddingDeals[] = {
    // 0: the human deals; seat 2 alone holds a game (a Call Game).
    {0,
     {{5, 20, 16, 24, 31, 6, 1, 25},
      {13, 4, 10, 32, 7, 22, 2, 17},
      {21, 28, 11, 14, 8, 23, 18, 26},
      {29, 12, 15, 9, 30, 3, 19, 27}}},
    // 1: the human leads; seat 1 holds every Unter with the top Eichel (a Jacks Solo), seat 2
    // every Ober with the top Hearts (a Heart Suit Solo); seats 0 and 3 hold no game.
    {3,
     {{1, 2, 8, 22, 9, 17, 25, 23},
      {4, 12, 20, 28, 32, 31, 30, 27},
      {5, 13, 21, 29, 16, 15, 14, 11},
      {3, 6, 7, 18, 19, 24, 10, 26}}},
    // 2: as deal 1 with the hands of seats 1 and 2 exchanged.
    {3,
     {{1, 2, 8, 22, 9, 17, 25, 23},
      {5, 13, 21, 29, 16, 15, 14, 11},
      {4, 12, 20, 28, 32, 31, 30, 27},
      {3, 6, 7, 18, 19, 24, 10, 26}}},
    // 3: the human leads and holds the two partner cards (the Eichel and Gras Obers) and
    // nothing else to play; no other seat holds a game.
    {3,
     {{29, 21, 1, 2, 9, 18, 25, 26},
      {5, 4, 8, 15, 22, 3, 10, 27},
      {13, 12, 16, 23, 30, 6, 31, 17},
      {20, 28, 24, 32, 7, 11, 14, 19}}},
    // 4: as deal 1, the human dealing (seat 1 leads).
    {0,
     {{1, 2, 8, 22, 9, 17, 25, 23},
      {4, 12, 20, 28, 32, 31, 30, 27},
      {5, 13, 21, 29, 16, 15, 14, 11},
      {3, 6, 7, 18, 19, 24, 10, 26}}},
    // 5: the human leads and holds a Call Game: three Obers, two Unters, the Heart Ace and Ten
    // and the Gras Seven (the Gras Ace lies with seat 2); no other seat holds a game.
    {3,
     {{29, 21, 13, 28, 20, 16, 15, 17},
      {5, 1, 2, 9, 18, 32, 26, 6},
      {4, 24, 10, 3, 19, 27, 7, 22},
      {12, 11, 14, 8, 23, 30, 31, 25}}},
};

bool TakeBiddingCommand(const char* word, int value) {
    auto* table = dynamic_cast<SchafkopfTableWin*>(GetTablePane());
    auto* game = table ? dynamic_cast<SchafkopfController*>(table->controller) : nullptr;
    SchafkopfOptions* options = SchafkopfOptionsRecord();
    const auto v = static_cast<std::int16_t>(value);
    if (std::strcmp(word, "bdeal") == 0) {
        if (!game || value < 0 || value >= int(std::size(kBiddingDeals)))
            return true;
        const FixedDeal& deal = kBiddingDeals[value];
        game->dealer = static_cast<std::int16_t>(deal.dealer);
        std::memset(game->dealtCards, 0, sizeof game->dealtCards);
        for (int seat = 0; seat < 4; ++seat)
            for (int p = 0; p < 8; ++p)
                game->dealtCards[seat * 12 + p] = deal.hands[seat][p];
        table->keepCardsNextDeal = 1;
        gBidLog.clear();
        WriteBidLog();
    } else if (std::strcmp(word, "solos") == 0 || std::strcmp(word, "othersolos") == 0) {
        for (int seat = word[0] == 'o' ? 1 : 0; game && seat < 4; ++seat)
            game->soloCounts[seat] = v;
    } else if (!options) {
        return std::strcmp(word, "reqcount") == 0 || std::strcmp(word, "series") == 0 ||
               std::strcmp(word, "firsttrick") == 0 || std::strcmp(word, "suitsolo") == 0;
    } else if (std::strcmp(word, "reqcount") == 0) {
        options->requiredSoloCount = v;
    } else if (std::strcmp(word, "series") == 0) {
        options->seriesEnd = value > 0 ? 8 : 1;
        if (value > 0)
            options->seriesGameCount = value;
    } else if (std::strcmp(word, "firsttrick") == 0) {
        options->firstTrick = v;
    } else if (std::strcmp(word, "suitsolo") == 0) {
        options->withSuitSolo = v;
    } else {
        return false;
    }
    return true;
}

void PublishBidding(std::string& out) {
    auto* table = dynamic_cast<SchafkopfTableWin*>(GetTablePane());
    auto* game = table ? dynamic_cast<SchafkopfController*>(table->controller) : nullptr;
    if (!game || !game->Game())
        return;
    out += "seatbid";
    for (int seat = 0; seat < 4; ++seat)
        out += " " + std::to_string(long(game->Game()->seats[seat].bid.word)) + " " +
               std::to_string(int(game->Game()->seats[seat].bid.trumpSuit));
    out += "\nsolos";
    for (std::int16_t count : game->soloCounts)
        out += " " + std::to_string(count);
    out += "\nfinal " + std::to_string(game->finalSoloRound) + "\n";
}
// ---- End of the bidding's further checks ----------------------------------------------------

// ---- The Doppelkopf table ------------------------------------------------------------------
// The table on its own window of dialog 1516 over a controller whose computer seats answer as
// scripted; each scripted deal is dealt by the keep-cards deal, the human leading.
// State: "doppelkopf 1", "dkphase" the table phase, "step" the controller's question, "dealer",
// "declarer", "dkgame" word and trump suit, "reparty" the four seats' party flags,
// "exchange" exchange seat, partner seat, count of cards handed over, throw-in seat,
// "received" the exchange cards, "dkbids", "dealt" the 48 dealt cards, "dkhand0".."dkhand3"
// (twelve each), "dkrow" the human's cards as the table shows them, "dkown0".."dkown11" their
// places, "xplace0".."xplace3" the exchange
// places, "xchoice" the cards chosen to give back, "dkitem<id>" shown, enabled, checked and
// rectangle of items 100 to 117, "dkrows" the list's row and the rows' game codes, "dkbidbox",
// "dkchoicebox", "dkkeys" the 17 keys, "dkannounce" count, then kind and seat of each, and
// "word<seat>" the number and box of the seat's last word on its plate ("words" the count).
// The words' texts go to seatwords.txt.
using dk_table::Card;
constexpr int kDkDiamonds = 0, kDkHearts = 1, kDkSpades = 2, kDkClubs = 3;
constexpr int kDkNine = 3, kDkJack = 4, kDkQueen = 5, kDkKing = 6, kDkTen = 7, kDkAce = 8;
// One Club Queen.
constexpr int kDkOneQueen[12] = {
    Card(kDkClubs, kDkQueen),   Card(kDkSpades, kDkQueen),  Card(kDkHearts, kDkJack),
    Card(kDkDiamonds, kDkKing), Card(kDkDiamonds, kDkNine), Card(kDkClubs, kDkAce),
    Card(kDkClubs, kDkTen),     Card(kDkSpades, kDkAce),    Card(kDkSpades, kDkKing),
    Card(kDkHearts, kDkAce),    Card(kDkHearts, kDkKing),   Card(kDkHearts, kDkNine)};
// Both Club Queens and three plain Aces.
constexpr int kDkBothQueens[12] = {
    Card(kDkClubs, kDkQueen),  Card(kDkClubs, kDkQueen),    Card(kDkSpades, kDkQueen),
    Card(kDkHearts, kDkQueen), Card(kDkDiamonds, kDkQueen), Card(kDkClubs, kDkJack),
    Card(kDkHearts, kDkTen),   Card(kDkDiamonds, kDkAce),   Card(kDkDiamonds, kDkTen),
    Card(kDkClubs, kDkAce),    Card(kDkSpades, kDkAce),     Card(kDkHearts, kDkAce)};
struct DkDeal {
    const int* human;      // twelve cards
    GameTypeWord words[4]; // the computer seats' reservations (seat 0 unused)
    int pickUp[4];         // a computer seat's answer to a card exchange, -1 its own
};
constexpr GameTypeWord kDkNormal = kWordNormal;
// The human leads in every deal (seat 3 deals).
const DkDeal kDkDeals[] = {
    // 0: nobody reserves.
    {kDkOneQueen, {kDkNormal, kDkNormal, kDkNormal, kDkNormal}, {-1, -1, -1, -1}},
    // 1: the computer seats pass; the human names its game.
    {kDkBothQueens, {kDkNormal, kDkNormal, kDkNormal, kDkNormal}, {-1, -1, -1, -1}},
    // 2: seat 1 asks for a card exchange and seats 2 and 3 do not pick it up.
    {kDkBothQueens, {kDkNormal, kDkNormal | kModExchange, kDkNormal, kDkNormal}, {-1, -1, 0, 0}},
};

DoppelkopfOptions gDkOptions{};
dk_table::ScriptedDoppelkopf* gDkGame = nullptr;
struct DkWord {
    long seq;
    RECT box;
    std::string text;
};
DkWord gDkWords[4] = {};
long gDkWordCount = 0;

// A seat's word, with the box of the text the plate just got (the last drawn; a word a small
// plate breaks into two lines, the box around both).
void NoteSeatWord(int seat, const char* text) {
    if (seat < 0 || seat > 3)
        return;
    RECT box = {0, 0, 0, 0};
    const std::size_t n = gTexts.size();
    if (n >= 1 && gTexts.back().text == text) {
        box = gTexts.back().box;
    } else if (n >= 2 && gTexts[n - 2].text + " " + gTexts[n - 1].text == text) {
        const RECT& a = gTexts[n - 2].box;
        const RECT& b = gTexts[n - 1].box;
        box = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
    }
    gDkWords[seat] = {++gDkWordCount, box, text};
    std::string out;
    for (int s = 0; s < 4; ++s)
        out += std::to_string(s) + "\t" + std::to_string(gDkWords[s].seq) + "\t" +
               gDkWords[s].text + "\n";
    WriteAtomically("seatwords.txt", out);
}

void PublishDoppelkopf(DoppelkopfTablePane* table, std::string& out) {
    auto* game = table->Doppelkopf();
    if (!game || !game->player)
        return;
    PublishDirector(out);
    ComputerPlayer& player = *game->player;
    char text[256];
    std::snprintf(text, sizeof text,
                  "doppelkopf 1\ndkphase %d\nstep %d\ndealer %d\ndeclarer %d\ndkgame %ld %d\n"
                  "exchange %d %d %d %d\nreceived %d %d %d %d\ndkbids %d %d %d %d\n"
                  "waitdepth %d\nbeeps %lu\nwords %ld\n",
                  int(table->phase), game->biddingPhase, int(game->dealer), int(player.declarer),
                  long(player.gameType.word), int(player.gameType.trumpSuit),
                  int(game->exchangeSeat), int(game->partnerSeat), int(game->exchangeCount),
                  int(game->throwInSeat), game->exchangeCards[0], game->exchangeCards[1],
                  game->exchangeCards[2], game->exchangeCards[3], game->bids[0], game->bids[1],
                  game->bids[2], game->bids[3], int(gWaitDepth),
                  static_cast<unsigned long>(SysBeepCount()), gDkWordCount);
    out += text;
    out += "reparty";
    for (int seat = 0; seat < 4; ++seat)
        out += " " + std::to_string(player.seats[seat].inDeclarerParty ? 1 : 0);
    out += "\ndealt";
    for (std::uint8_t card : game->dealtCards)
        out += " " + std::to_string(card);
    out += "\n";
    for (int seat = 0; seat < 4; ++seat) {
        out += "dkhand" + std::to_string(seat);
        for (int p = 0; p < 12; ++p)
            out += " " + std::to_string(player.seats[seat].hand[p]);
        out += "\n";
    }
    std::uint8_t row[12] = {};
    game->CopyHand(row, 0);
    out += "dkrow";
    for (std::uint8_t card : row)
        out += " " + std::to_string(card);
    out += "\n";
    for (int i = 0; i < 12; ++i) {
        std::snprintf(text, sizeof text, "dkown%d", i);
        Line(out, text, table->ownCardRects[i]);
    }
    // The trick's places (0 top, 1 left, 2 bottom, 3 right), its cards by seat and the
    // selected card with its place, for the pixel checks.
    for (int place = 0; place < 4; ++place) {
        std::snprintf(text, sizeof text, "dktrick%d", place);
        Line(out, text, table->trickPlaces[place]);
    }
    std::uint8_t trick[4] = {};
    int trickLeader = 0;
    table->GetTrickState(trick, &trickLeader);
    std::snprintf(text, sizeof text, "dktrickcards %d %d %d %d\ndkselection %d %ld %ld %ld %ld\n",
                  trick[0], trick[1], trick[2], trick[3], table->selection,
                  long(table->selectionRect.left), long(table->selectionRect.top),
                  long(table->selectionRect.right), long(table->selectionRect.bottom));
    out += text;
    for (int i = 0; i < kExchangePlaceCount; ++i) {
        std::snprintf(text, sizeof text, "xplace%d", i);
        Line(out, text, table->exchangePlaces[i]);
    }
    out += "xchoice";
    for (std::int16_t chosen : table->exchangeChoice)
        out += " " + std::to_string(chosen);
    out += "\n";
    PublishItems(table->window, "dkitem", kDkContinueButton, kDkGameTypesCombo, out);
    HWND list = GetDlgItem(table->window, kDkGameTypesCombo);
    out += "dkrows " + std::to_string(list ? int(SendMessageA(list, CB_GETCURSEL, 0, 0)) : -9);
    for (std::int16_t code : table->gameTypeRows)
        out += " " + std::to_string(code);
    out += "\n";
    RECT box;
    table->GetBidBoxRect(&box);
    Line(out, "dkbidbox", box);
    table->GetChoiceBoxRect(&box);
    Line(out, "dkchoicebox", box);
    out += "dkkeys";
    const DoppelkopfOptions* rules = table->Options() ? table->Options() : &gDkOptions;
    for (int i = 0; i < 17; ++i)
        out += " " + std::to_string(static_cast<unsigned char>(rules->keys[i]));
    out += "\ndkannounce " + std::to_string(player.announcementCount);
    for (int i = 0; i < player.announcementCount && i < kMaxAnnouncements; ++i)
        out += " " + std::to_string(player.announcements[i].kind) + " " +
               std::to_string(player.announcements[i].seat);
    out += "\n";
    for (int seat = 0; seat < 4; ++seat) {
        std::snprintf(text, sizeof text, "word%d %ld", seat, gDkWords[seat].seq);
        out += text;
        Line(out, "", gDkWords[seat].box);
    }
}

// The play of a Doppelkopf game for the whole-game run: "dkturn" the seat to move and the
// current trick's cards by seat, "dklegal" the human's cards it may play now, "dktricks" the
// trick number, then cards, leader and winner of each of the twelve tricks, "dkpoints" the
// seats' card points, "dkbill" perOpponent, the listed seats, card points, value and the
// items (kind, value), "dktotals" the games of the list and the seats' totals; the seats' names
// go to dknames.txt.
void PublishDoppelkopfPlay(DoppelkopfTablePane* table, std::string& out) {
    auto* game = table->Doppelkopf();
    ComputerPlayer& player = *game->player;
    // The card the table frames (chosen by a click, or suggested by Ctrl+H), as the row codes it.
    out += "selection " + std::to_string(int(table->selection)) + "\n";
    out += "dkturn " + std::to_string(player.seatToMove);
    for (int seat = 0; seat < 4; ++seat)
        out += " " + std::to_string(game->GetTrickCard(seat));
    out += "\ndklegal";
    for (std::uint8_t card : player.seats[0].hand)
        if (card && player.IsLegalCard(0, card) > 0)
            out += " " + std::to_string(card);
    out += "\ndktricks " + std::to_string(player.trickNumber);
    for (const TrickRecord& trick : player.tricks) {
        for (std::int16_t card : trick.cards)
            out += " " + std::to_string(card);
        out += " " + std::to_string(trick.leader) + " " + std::to_string(trick.winner);
    }
    out += "\ndkpoints";
    for (std::int16_t points : player.cardPoints)
        out += " " + std::to_string(points);
    const GameBill& bill = game->bill;
    out += "\ndkbill " + std::to_string(bill.perOpponent);
    for (std::int16_t seat : bill.listedSeats)
        out += " " + std::to_string(seat);
    out += " " + std::to_string(bill.cardPoints) + " " + std::to_string(bill.value);
    for (int i = 0; i < bill.itemCount && i < kBillMaxItems; ++i)
        out += " " + std::to_string(bill.items[i].kind) + " " + std::to_string(bill.items[i].value);
    out += "\ndktotals";
    if (game->gameListHandle && IsGameListSound(game->gameListHandle)) {
        const GameListHeader* head = GameListHead(game->gameListHandle);
        out += " " + std::to_string(head->count);
        for (int seat = 0; seat < 4; ++seat)
            out += " " + std::to_string(head->totals[seat]);
    }
    out += "\n";
    // The seats' names, one a line, as "The End" shows them.
    std::string names;
    for (int seat = 0; seat < 4; ++seat) {
        char name[64] = {};
        game->GetPlayerNameC(name, seat);
        names += std::string(name) + "\n";
    }
    WriteAtomically("dknames.txt", names);
}
// ---- End of the Doppelkopf table's state ----------------------------------------------------

// The side windows by slot: shown, the client area's screen origin and size, a screen point
// of the close box (found by hit testing along the caption; -1 -1 when there is none) and the
// frame's corner. Then each seat's hand as the controller gives it.
// The screen point of a side window's close box, found by hit testing along the caption once
// for each place, size and style of the window: the search takes thousands of hit tests, more
// than a tick lasts.
POINT CloseBoxPoint(int slot, HWND side, const RECT& frame, POINT origin, LONG style) {
    struct Found {
        HWND window;
        RECT frame;
        POINT origin;
        LONG style;
        POINT close;
    };
    static Found found[kWindowSlotCount] = {};
    Found& f = found[slot];
    if (f.window == side && EqualRect(&f.frame, &frame) && f.origin.x == origin.x &&
        f.origin.y == origin.y && f.style == style)
        return f.close;
    f = {side, frame, origin, style, {-1, -1}};
    const bool caption = (style & WS_CAPTION) == WS_CAPTION;
    for (int y = frame.top; caption && y < origin.y && f.close.x < 0; ++y)
        for (int x = frame.right - 1; x > frame.left; --x)
            if (SendMessageA(side, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                f.close = {x - 4, y + 4};
                break;
            }
    return f.close;
}

void PublishSideWindows(std::string& out) {
    char text[160];
    for (int slot = 1; slot < kWindowSlotCount; ++slot) {
        HWND side = gWindowSlots[slot];
        if (!side || !IsWindow(side) || side == gWindowSlots[kTableSlot])
            continue;
        POINT origin = {0, 0};
        ClientToScreen(side, &origin);
        RECT client, frame;
        GetClientRect(side, &client);
        GetWindowRect(side, &frame);
        const LONG style = GetWindowLongA(side, GWL_STYLE);
        const POINT close = CloseBoxPoint(slot, side, frame, origin, style);
        std::snprintf(text, sizeof text, "side%d %d %ld %ld %ld %ld %ld %ld %ld %ld\n", slot,
                      IsWindowVisible(side) ? 1 : 0, long(origin.x), long(origin.y),
                      long(client.right), long(client.bottom), long(close.x), long(close.y),
                      long(frame.left), long(frame.top));
        out += text;
        // An open-cards window's cards as its pane lays them: "opencards<slot>" the card
        // cell's width and height, one overlapped row (1) or two rows (0), the places, then
        // the picture code of each place (0 none).
        if (auto* open = dynamic_cast<OpenCardsPane*>(gPaneSlots[slot])) {
            std::uint8_t cards[kMaxOpenCards] = {};
            open->CopyPlayerHand(cards);
            const RECT cell = open->CardCell(nullptr);
            std::string line = "opencards" + std::to_string(slot) + " " +
                               std::to_string(cell.right) + " " + std::to_string(cell.bottom) +
                               " " + (open->OverlappedRow() ? "1" : "0") + " " +
                               std::to_string(open->cardsPerHand);
            for (int i = 0; i < open->cardsPerHand; ++i)
                line += " " + std::to_string(cards[i]);
            out += line + "\n";
        }
    }
    auto* table = dynamic_cast<TablePane*>(GetTablePane());
    if (!table || !table->controller)
        return;
    for (int seat = 0; seat < 4; ++seat) {
        std::uint8_t cards[12] = {};
        table->controller->CopyHand(cards, seat);
        out += "seathand" + std::to_string(seat);
        for (int i = 0; i < 8; ++i)
            out += " " + std::to_string(cards[i]);
        out += "\n";
    }
}

// The clock's box and the three status texts' boxes where the table draws them, as high as
// the bar: measured with the table's font in its port.
void PublishMeasuredTexts(TablePane* table, const RECT& bar, std::string& out) {
    char text[64];
    char clock[32];
    RECT clockBox;
    std::int32_t seconds = 0;
    if (auto* four = dynamic_cast<FourPlayerTablePane*>(table))
        seconds = four->FourSeat() ? four->FourSeat()->gameClock : 0;
    table->PlacePlayerClock(seconds, &table->cornerRect, clock, sizeof clock, &clockBox);
    Line(out, "clock", clockBox);
    RECT boxes[3];
    table->PlaceStatusTexts(bar, boxes);
    for (int i = 0; i < 3; ++i) {
        std::snprintf(text, sizeof text, "text%d", i + 1);
        Line(out, text, boxes[i]);
    }
}

// Whether the program's own windows are in front: not while one of the system's dialogs (a
// file dialog) or a box is active. Only then the table's port is taken, for making a window
// the port also makes it the active one, which would take the keyboard from the dialog.
bool OwnWindowsInFront() {
    HWND active = GetActiveWindow();
    if (!active || active == gMainWindow)
        return true;
    for (HWND slot : gWindowSlots)
        if (slot && slot == active)
            return true;
    return false;
}

// ---- The pub story ----------------------------------------------------------------------

// The ids of the foyer's controls: the capital, the clock, the eight rooms, return flight,
// meal break, the games combo and Rules; and the table's Put Away, which the gauges keep clear.
constexpr int kFoyerControls[] = {254, 256, 257, 258, 259, 260, 261, 262,
                                  263, 264, 265, 266, 267, 271, kPutAwayButton};

// Every scene clip seen running, in the order they started: its type, the tick of the look
// that found it and the random state then (the idle clip's draw is the state's last number).
struct SeenMovie {
    Movie movie;
    int type;
    std::uint32_t tick;
    std::uint32_t random;
};
std::vector<SeenMovie> gSeenMovies;

void NoteRunningMovies() {
    if (!gMovieList)
        return;
    for (int i = 0; i < gMovieList->Count(); ++i) {
        const MovieSlot& slot = gMovieList->slots[i];
        const bool known = std::any_of(gSeenMovies.begin(), gSeenMovies.end(),
                                       [&](const SeenMovie& seen) { return seen.movie == slot.movie; });
        if (!known)
            gSeenMovies.push_back({slot.movie, slot.type, TickCount(), RandomState()});
    }
}

RoomPanel* Panel() {
    return gWindowSlots[kRoomPanelSlot] ? dynamic_cast<RoomPanel*>(gPaneSlots[kRoomPanelSlot])
                                        : nullptr;
}

// Every booking of the story's cash as it was made: amount in hundredths and cause.
std::vector<std::pair<std::int64_t, CashCause>> gBookings;

void NoteBooking(std::int64_t cents, CashCause cause) {
    gBookings.emplace_back(cents, cause);
}

void PublishPub(TablePane* table, std::string& out) {
    NoteRunningMovies();
    out += "bookings " + std::to_string(gBookings.size());
    for (const auto& [cents, cause] : gBookings)
        out += " " + std::to_string(cents) + " " + std::to_string(int(cause));
    out += "\n";
    char text[256];
    std::snprintf(text, sizeof text, "story %d %d\neventdepth %d\ncash %ld %d\nlevels %d %d\n",
                  gStoryMode, gSettings->body.storyMode, gEventSoundDepth,
                  long(gSettings->body.cashDimes), gSettings->body.cashCents,
                  gSettings->body.fluidLevel, gSettings->body.energyLevel);
    out += text;
    std::snprintf(text, sizeof text, "tablephase %d\nticks %lu\nenglish %d\n", int(table->phase),
                  static_cast<unsigned long>(TickCount()), gLanguageEnglish);
    out += text;
    out += "moviestarts " + std::to_string(gSeenMovies.size());
    for (const SeenMovie& seen : gSeenMovies)
        out += " " + std::to_string(seen.type) + " " + std::to_string(seen.tick) + " " +
               std::to_string(seen.random);
    out += "\n";
    RoomPanel* panel = Panel();
    if (!panel)
        return;
    std::snprintf(text, sizeof text, "panel %d %ld %ld %d\n", panel->roomChosen,
                  long(panel->firstIdleTick), long(panel->nextIdleMovieTick), panel->storyOverSent);
    out += text;
    Line(out, "upper", panel->upperRect);
    Line(out, "lower", panel->lowerRect);
    Line(out, "right", panel->rightRect);
    if (GaugePane* gauges = panel->GetGaugePane()) {
        RECT frame = {0, 0, 0, 0};
        gauges->GetFrameRect(&panel->gaugeRect, &frame);
        Line(out, "panelgauges", frame);
        RECT client;
        GetClientRect(table->window, &client);
        gauges->GetFrameRect(&client, &frame);
        Line(out, "tablegauges", frame);
        // The levels in tenths, then the tick of the last decay step and the animation
        // switch, from which a driver works out the decay since a known start.
        std::snprintf(text, sizeof text, "gaugelevels %ld %ld %d %d %ld %d\n",
                      long(gauges->levels->fluid * 10), long(gauges->levels->energy * 10),
                      gauges->levels->died, gauges->levels->cemeteryShown,
                      long(gauges->levels->lastDecayTick), gSettings->body.animationOn);
        out += text;
    }
    HWND window = gWindowSlots[kTableSlot];
    for (int id : kFoyerControls) {
        HWND control = window ? GetDlgItem(window, id) : nullptr;
        RECT r = {0, 0, 0, 0};
        if (control) {
            GetWindowRect(control, &r);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        }
        std::snprintf(text, sizeof text, "ctl%d %d %d %ld %ld %ld %ld\n", id,
                      control && IsWindowVisible(control) ? 1 : 0,
                      control && IsWindowEnabled(control) ? 1 : 0, long(r.left), long(r.top),
                      long(r.right), long(r.bottom));
        out += text;
    }
}

// The foyer's texts (windows.txt): the capital line, the combo's rows and the table's five
// status texts.
void PublishPubTexts(std::string& out) {
    HWND window = gWindowSlots[kTableSlot];
    auto* table = dynamic_cast<TablePane*>(GetTablePane());
    if (!window || !table || !Panel())
        return;
    out += "roomtext\t254\t" + WindowText(GetDlgItem(window, 254)) + "\n";
    HWND combo = GetDlgItem(window, 267);
    const int rows = combo ? static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0)) : 0;
    for (int i = 0; i < rows; ++i) {
        char row[128] = {};
        if (SendMessageA(combo, CB_GETLBTEXTLEN, i, 0) < LRESULT(sizeof row))
            SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(row));
        out += "comborow\t" + std::to_string(i) + "\t" + row + "\n";
    }
    // The three state-message lines (the last game's note), then the room and its booking.
    for (int i = 0; i < kStatusTextCount; ++i)
        out += "shorttext\t" + std::to_string(i) + "\t" + table->statusTexts[i] + "\n";
}

// The clock of the program from now on S seconds later than the system's (added up).
std::uint32_t gClockOffset = 0;
void AdvanceClock(int seconds) {
    gClockOffset += static_cast<std::uint32_t>(seconds) * 1000u;
    SetMillisecondClock([] { return static_cast<std::uint32_t>(GetTickCount()) + gClockOffset; });
}

void SetGaugeLevel(bool fluid, int value) {
    RoomPanel* panel = Panel();
    GaugePane* gauges = panel ? panel->GetGaugePane() : nullptr;
    if (!gauges)
        return;
    (fluid ? gauges->levels->fluid : gauges->levels->energy) = value;
    (fluid ? gSettings->body.fluidLevel : gSettings->body.energyLevel) =
        static_cast<std::int16_t>(value);
    if (HWND window = gWindowSlots[kTableSlot])
        InvalidateRect(window, nullptr, FALSE);
}

void StartNewStory(int seed) {
    RoomPanel* panel = Panel();
    if (!panel)
        return;
    SeedRandom(static_cast<std::uint32_t>(seed));
    panel->RandomizeStoryStart();
    if (GaugePane* gauges = panel->GetGaugePane())
        gauges->InitGauges(gSettings, gauges->window);
    panel->ShowCapitalText();
    if (HWND window = gWindowSlots[kTableSlot])
        InvalidateRect(window, nullptr, FALSE);
}

void Publish() {
    PublishWindows();
    auto* table = dynamic_cast<TablePane*>(GetTablePane());
    HWND window = gWindowSlots[kTableSlot];
    if (!table || !window || !gSettings)
        return;
    const bool front = OwnWindowsInFront();
    HWND port = nullptr;
    if (front) {
        GetPort(&port);
        SetPort(window);
    }
    std::string out;
    char text[256];
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    RECT client;
    GetClientRect(window, &client);
    if (auto* four = dynamic_cast<SchafkopfTestTable*>(table))
        PublishFour(four, out);
    if (gStoryMode || Panel())
        PublishPub(table, out);
    if (auto* doppelkopf = dynamic_cast<DoppelkopfTablePane*>(table)) {
        PublishDoppelkopf(doppelkopf, out);
        if (doppelkopf->Doppelkopf() && doppelkopf->Doppelkopf()->player)
            PublishDoppelkopfPlay(doppelkopf, out);
    }
    if (auto* skat = dynamic_cast<SkatTablePane*>(table))
        PublishSkat(skat, out);
    if (auto* schafkopf = dynamic_cast<SchafkopfTableWin*>(table)) {
        PublishSchafkopf(schafkopf, out);
        PublishPlay(schafkopf, out);
        PublishFocus(out);
        PublishBidding(out);
    }
    static long published = 0;
    std::snprintf(text, sizeof text,
                  "paints %ld\ncommand %ld\nsize %d\norigin %ld %ld\nbackground %d\npublished %ld\n",
                  gPaints, gCommandDone, gSettings->body.cardSize, long(origin.x), long(origin.y),
                  table->GetBackgroundPictureId(gSettings->body.customTable), ++published);
    out += text;
    Line(out, "client", client);
    PublishSideWindows(out);
    RECT bounds;
    table->GetBounds(&bounds);
    Line(out, "bounds", bounds);
    RECT bar;
    table->GetStatusBarRect(&bar);
    Line(out, "statusbar", bar);
    Line(out, "corner", table->cornerRect);
    if (front)
        PublishMeasuredTexts(table, bar, out);
    for (int seat = 0; seat < 4; ++seat) {
        int element = 32 + seat;
        if (gSettings->body.cardSize >= 2)
            element += 4;
        RECT plate;
        table->GetElementRect(element, &plate);
        if (table->elementPictures[element]) {
            RECT picture;
            GetClientRect(window, &picture);
            BITMAP info = {};
            GetObjectA(table->elementPictures[element], sizeof info, &info);
            plate.right = plate.left + info.bmWidth;
            plate.bottom = plate.top + info.bmHeight;
        }
        std::snprintf(text, sizeof text, "plate%d", seat);
        Line(out, text, plate);
        // The wider plate the smaller tables write a seat's game or call on, over its plate.
        RECT wide = {0, 0, 0, 0};
        if (gSettings->body.cardSize < 2 && table->elementPictures[36 + seat]) {
            table->GetElementRect(36 + seat, &wide);
            BITMAP info = {};
            GetObjectA(table->elementPictures[36 + seat], sizeof info, &info);
            wide.right = wide.left + info.bmWidth;
            wide.bottom = wide.top + info.bmHeight;
        }
        std::snprintf(text, sizeof text, "wideplate%d", seat);
        Line(out, text, wide);
    }
    // Where each seat's turn mark stands beside its plate, and the seat the table marks.
    for (int seat = 0; seat < table->GetPlayerCount() && seat < 4; ++seat) {
        RECT mark;
        table->GetTurnMarkRect(seat, &mark);
        std::snprintf(text, sizeof text, "turnmark%d", seat);
        Line(out, text, mark);
    }
    out += "turnseat " + std::to_string(int(table->turnMarkSeat)) + "\n";
    // The figures' movies running on the table's window (a seat plays its card meanwhile).
    // The figure movie last seen there (type and box), which stays published after its end,
    // and how many were seen: a driver compares the box with the table painted afresh.
    static Movie lastFigure = 0;
    static long figuresSeen = 0;
    static RECT lastFigureBox = {0, 0, 0, 0};
    static int lastFigureType = -1;
    int movies = 0;
    for (int i = 0; gMovieList && i < gMovieList->count && i < kMovieSlotCount; ++i) {
        const MovieSlot& slot = gMovieList->slots[i];
        if (slot.window != window || slot.kind != kFigureMovie)
            continue;
        ++movies;
        if (slot.movie != lastFigure) {
            lastFigure = slot.movie;
            ++figuresSeen;
            lastFigureBox = slot.box;
            lastFigureType = slot.type;
        }
    }
    out += "movies " + std::to_string(movies) + "\n";
    std::snprintf(text, sizeof text, "lastfigure %ld %d %ld %ld %ld %ld\n", figuresSeen,
                  lastFigureType, long(lastFigureBox.left), long(lastFigureBox.top),
                  long(lastFigureBox.right), long(lastFigureBox.bottom));
    out += text;
    for (int element = 4; element <= 7; ++element) {
        RECT area;
        table->GetElementRect(element, &area);
        std::snprintf(text, sizeof text, "seat%d", element);
        Line(out, text, area);
    }
    std::snprintf(text, sizeof text, "box %d %d %ld %ld %ld %ld\n", table->playerBoxShown,
                  table->playerBoxElement, long(table->playerBoxRect.left),
                  long(table->playerBoxRect.top), long(table->playerBoxRect.right),
                  long(table->playerBoxRect.bottom));
    out += text;
    if (front && port)
        SetPort(port);
    WriteAtomically("state.txt", out);
}

// A picture as a 24-bit bitmap file, read back from the loaded picture itself.
void WritePicture(HBITMAP picture, const std::string& path) {
    BITMAP info = {};
    if (!picture || !GetObjectA(picture, sizeof info, &info))
        return;
    BITMAPINFO header = {};
    header.bmiHeader = {
        sizeof(BITMAPINFOHEADER), info.bmWidth, info.bmHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const int stride = (info.bmWidth * 3 + 3) & ~3;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * info.bmHeight);
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, picture, 0, info.bmHeight, pixels.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&header.bmiHeader, sizeof(BITMAPINFOHEADER), 1, out);
        std::fwrite(pixels.data(), 1, pixels.size(), out);
        std::fclose(out);
    }
}

void DumpCardPictures() {
    for (int set = 0; set < 4; ++set)
        for (int code = 1; code <= 32; ++code)
            WritePicture(static_cast<HBITMAP>(gSettings->cardPictures[set][code]),
                         gFolder + "\\card" + std::to_string(set) + "_" + std::to_string(code) +
                             ".bmp");
}

// Stands in for the window adapter that the Schafkopf table brings: a press of the left
// button is a click of the pane, a second press soon at the same place a double click.
LRESULT CALLBACK FourTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN || message == WM_CHAR)
        ++gTableKeys;
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        if (Pane* pane = GetTablePane()) {
            const POINT point = {static_cast<short>(LOWORD(lParam)),
                                 static_cast<short>(HIWORD(lParam))};
            const DWORD now = GetMessageTime();
            const bool twice =
                message == WM_LBUTTONDBLCLK ||
                (now - gLastDownTime <= GetDoubleClickTime() &&
                 std::abs(point.x - gLastDown.x) <= 4 && std::abs(point.y - gLastDown.y) <= 4);
            gLastDownTime = twice ? 0 : now;
            gLastDown = point;
            pane->HandleClick(point.x, point.y, twice ? 1 : 0);
        }
        return 0;
    }
    // The keyboard stays with the table window, never with a button it once gave it to.
    if (message == WM_SETFOCUS)
        return 0;
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        SetFocus(window);
        return 0;
    }
    return CallWindowProcA(gTableProcedure, window, message, wParam, lParam);
}

// The start's welcome note is a modeless box that holds the keyboard: it is answered first.
BOOL CALLBACK CloseNote(HWND candidate, LPARAM) {
    if (candidate == gMainWindow || !IsWindowVisible(candidate))
        return TRUE;
    for (HWND slot : gWindowSlots)
        if (slot == candidate)
            return TRUE;
    PostMessageA(candidate, WM_COMMAND, IDOK, 0);
    return TRUE;
}

// The test table with the Schafkopf menu's "Rest Mine" offered while cards are played and its
// "Last Trick" once a game is dealt, as the Schafkopf table offers them: the four-player pane
// answers for the Doppelkopf items only, and the Schafkopf table it replaced may have greyed
// "Last Trick" before its first deal.
class HarnessFourTable : public SchafkopfTestTable {
  public:
    void UpdateMenus() override {
        SchafkopfTestTable::UpdateMenus();
        if (gMainMenu) {
            SetMenuItemEnabled(gMainMenu, kMenuRestMine, phase == TablePhase::kPlay);
            SetMenuItemEnabled(gMainMenu, kMenuLastTrick, phase != TablePhase::kNoGame);
        }
    }
};

// Every seat holds one suit; the strong deal gives the human the eight highest trumps.
constexpr std::uint8_t kOwnHands[4][8] = {{32, 31, 30, 29, 28, 27, 26, 25},
                                          {24, 23, 22, 21, 20, 19, 18, 17},
                                          {16, 15, 14, 13, 12, 11, 10, 9},
                                          {8, 7, 6, 5, 4, 3, 2, 1}};
constexpr std::uint8_t kStrongHands[4][8] = {{29, 21, 13, 5, 28, 20, 12, 4},
                                             {1, 2, 3, 6, 7, 8, 9, 10},
                                             {11, 14, 15, 16, 17, 18, 19, 22},
                                             {23, 24, 25, 26, 27, 30, 31, 32}};

// The side windows read the table's controller, which goes with the table they stand by.
void CloseSideWindows() {
    for (HWND side : {gWindowSlots[1], gWindowSlots[2], gWindowSlots[3]})
        if (side)
            SendMessageA(side, WM_COMMAND, IDCANCEL, 0);
}

// The table window's clicks go to the pane (FourTableProc).
void ClickTableAsPane(HWND window) {
    if (gSubclassed != window) {
        gSubclassed = window;
        gTableProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FourTableProc)));
    }
}

void UseFourPlayerTable(int singleClick) {
    EnumThreadWindows(GetCurrentThreadId(), CloseNote, 0);
    HWND window = gWindowSlots[kTableSlot];
    auto* panel = dynamic_cast<RoomPanel*>(gPaneSlots[kRoomPanelSlot]);
    if (!window)
        return;
    TableServices services = GetTableServices();
    services.waitTicks = [](std::uint32_t ticks) {
        gWaits.push_back(ticks);
        WaitTicks(ticks);
    };
    services.openLastTrickWindow = [] { ++gLastTrickOpened; };
    static std::function<void(int)> opener = services.openPlayerWindow;
    services.openPlayerWindow = [](int seat) {
        ++gPlayerWindowsOpened;
        if (opener)
            opener(seat);
    };
    SetTableServices(services);
    gSettings->body.singleClickPlay = static_cast<std::int16_t>(singleClick);
    gSettings->body.soundOn = 0;
    gSettings->body.animationOn = 1;
    CloseSideWindows();
    auto* table = new HarnessFourTable;
    table->MakeController(gSettings);
    delete gPaneSlots[kTableSlot];
    gPaneSlots[kTableSlot] = table;
    table->InitGame(table->Schafkopf(), gSettings, window, nullptr, 8, 0, panel, 1);
    if (panel)
        panel->AttachTablePane(table);
    ClickTableAsPane(window);
    SetFocus(window);
    InvalidateRect(window, nullptr, FALSE);
}

// The Doppelkopf table at table size S: the pictures of the size, the window as large as the
// table, laid over the main window, the groups laid out.
void SizeDoppelkopfTable(int size) {
    auto* table = dynamic_cast<DoppelkopfTablePane*>(GetTablePane());
    if (!table || size < 0 || size > 2)
        return;
    gSettings->body.cardSize = static_cast<std::int16_t>(size);
    gSettings->ReloadCardPictures();
    table->LoadTableGraphics();
    RECT bounds;
    table->GetBounds(&bounds);
    SetWindowPos(table->window, nullptr, 0, 0, bounds.right, bounds.bottom + 1,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    KeepTableOnMainWindow();
    table->LayoutControls(0);
    InvalidateRect(table->window, nullptr, TRUE);
}

// The Doppelkopf table in place of the table: the table window hidden with its foyer, the
// Doppelkopf window (the shell's procedure, clicks to the pane) in the table's slot.
void UseDoppelkopfTable(int singleClick) {
    EnumThreadWindows(GetCurrentThreadId(), CloseNote, 0);
    HWND old = gWindowSlots[kTableSlot];
    if (!old || gDkGame)
        return;
    CloseSideWindows();
    dk_table::SetDialogueOptions(&gDkOptions);
    gSettings->body.singleClickPlay = static_cast<std::int16_t>(singleClick);
    gSettings->body.soundOn = 0;
    gSettings->body.animationOn = 1;
    gSettings->body.cardDelay = 0;
    if (auto* panel = dynamic_cast<RoomPanel*>(gPaneSlots[kRoomPanelSlot]))
        panel->AttachTablePane(nullptr);
    ShowWindow(old, SW_HIDE);
    delete gPaneSlots[kTableSlot];
    gPaneSlots[kTableSlot] = nullptr;
    HWND window = CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(kDoppelkopfTableTemplate),
                                     gMainWindow, DoppelkopfTableProc, 0);
    if (!window)
        return;
    gWindowSlots[kTableSlot] = window;
    gDkGame = new dk_table::ScriptedDoppelkopf;
    gDkGame->Init(&gSettings->body, &gDkOptions, false, true);
    const std::uint8_t kinds[4] = {0, 1, 1, 1};
    gDkGame->SetSeatKinds(kinds);
    auto* table = new DoppelkopfTablePane;
    // A room panel of the table's own, never shown: the foyer stays with the hidden table.
    table->InitDoppelkopf(gDkGame, gSettings, window, nullptr, 0, new RoomPanel, 1);
    gPaneSlots[kTableSlot] = table;
    SetSeatWordObserver(NoteSeatWord);
    ClickTableAsPane(window);
    SizeDoppelkopfTable(gSettings->body.cardSize);
    ShowWindow(window, SW_SHOW);
    SetFocus(window);
}

// The scripted deal dealt now; the human's answers follow by real input.
void DealDoppelkopf(int index) {
    auto* table = dynamic_cast<DoppelkopfTablePane*>(GetTablePane());
    if (!table || !gDkGame || index < 0 || index >= int(std::size(kDkDeals)))
        return;
    // A game in progress is put aside (as New Deal would wait for its end), with a new series.
    table->SetPhase(TablePhase::kNoGame, 0);
    const DkDeal& deal = kDkDeals[index];
    dk_table::FixDoppelkopfHands(*gDkGame, std::vector<int>(deal.human, deal.human + 12), 3);
    for (int seat = 1; seat < 4; ++seat) {
        gDkGame->reservations[seat] = {true, {0, deal.words[seat]}};
        gDkGame->pickUp[seat] = deal.pickUp[seat];
    }
    for (DkWord& word : gDkWords)
        word = {0, {0, 0, 0, 0}, ""};
    table->keepCardsNextDeal = 1;
    table->SetPhase(TablePhase::kDeal, 0);
}

// Fixed Skat deals, in NaturalRankOrder (suit x 8 + k: 7 8 9 Ten Jack Queen King Ace), each
// seat's ten and the skat; deal N is dealt by seat N, so the three cover every dealer. The
// computer seats' limits (in brackets) are their bid evaluation's of these hands.
constexpr int SkatCard(int suit, int rank) {
    return suit * 8 + rank;
}
enum : int { kSkD, kSkH, kSkS, kSkC };
enum : int { kSk7 = 1, kSk8, kSk9, kSkT, kSkJ, kSkQ, kSkK, kSkA };
#define SK(s, r) SkatCard(kSk##s, kSk##r)
const int kSkatDeals[3][32] = {
    // 0: the human (rearhand) passes; seat 1 (forehand: the black Jacks and five Spades, 96)
    // and seat 2 (middlehand: the red Jacks and five Hearts, 40) both bid, so they duel.
    {SK(C, A), SK(C, T), SK(C, K), SK(C, Q), SK(C, 9), SK(C, 8), SK(D, K), SK(D, Q), SK(D, 9),
     SK(D, 8),
     SK(C, J), SK(S, J), SK(S, A), SK(S, T), SK(S, K), SK(S, Q), SK(S, 9), SK(H, A), SK(H, T),
     SK(D, 7),
     SK(H, J), SK(D, J), SK(H, K), SK(H, Q), SK(H, 9), SK(H, 8), SK(H, 7), SK(D, A), SK(D, T),
     SK(C, 7),
     SK(S, 8), SK(S, 7)},
    // 1: the human (middlehand) holds Clubs without two (36 after the skat); forehand (seat
    // 2) six Diamonds and the Club Jack (18), rearhand (seat 1) Spades without one (22).
    {SK(H, J), SK(D, J), SK(C, A), SK(C, T), SK(C, K), SK(C, Q), SK(C, 9), SK(C, 8), SK(H, A),
     SK(S, A),
     SK(S, J), SK(S, T), SK(S, K), SK(S, Q), SK(S, 8), SK(S, 7), SK(H, T), SK(H, Q), SK(D, 7),
     SK(C, 7),
     SK(C, J), SK(D, A), SK(D, T), SK(D, K), SK(D, Q), SK(D, 9), SK(H, 8), SK(H, 9), SK(S, 9),
     SK(H, K),
     SK(D, 8), SK(H, 7)},
    // 2: the human (forehand) holds every Jack and six Clubs, a Grand hand game (144);
    // middlehand (seat 1) Aces and Tens (120), rearhand (seat 2) little (17).
    {SK(C, J), SK(S, J), SK(H, J), SK(D, J), SK(C, A), SK(C, T), SK(C, K), SK(C, Q), SK(C, 9),
     SK(C, 8),
     SK(S, A), SK(S, T), SK(S, K), SK(H, A), SK(H, T), SK(D, A), SK(D, T), SK(S, 9), SK(H, 9),
     SK(D, 9),
     SK(S, Q), SK(S, 8), SK(S, 7), SK(H, K), SK(H, Q), SK(H, 8), SK(H, 7), SK(D, K), SK(D, Q),
     SK(D, 8),
     SK(D, 7), SK(C, 7)},
};
#undef SK

// The fixed deal dealt now by the keep-cards deal; the human bids by real input. The game in
// progress is put aside with the score list kept, so that a booked game stays booked (a
// keep-cards deal right after a game's end would take its booking back as a replay does).
void DealSkat(int index) {
    auto* table = dynamic_cast<SkatTablePane*>(GetTablePane());
    if (!table || !gSkatGame || index < 0 || index >= int(std::size(kSkatDeals)))
        return;
    table->SetPhase(TablePhase::kNoGame, 1);
    for (int place = 0; place < kSkatDeckSize; ++place)
        gSkatGame->dealCopy[place] = static_cast<std::uint8_t>(kSkatDeals[index][place]);
    gSkatGame->dealer = static_cast<std::int16_t>(index);
    table->SetPhase(TablePhase::kDeal, 1);
}

// A line of the Skat trick as the table shows it: the leader, then each seat's card
// (NaturalRankOrder, 0 none).
std::string SkatTrickLine(SkatTablePane& table, const char* word) {
    const SkatSeatView shown = table.Shown();
    std::string line = std::string(word) + " " + std::to_string(shown.TrickLeader());
    for (int seat = 0; seat < 3; ++seat)
        line += " " + std::to_string(shown.TrickCard(seat));
    return line + "\n";
}

// A Skat game in a phase, saved to the folder for the driver to open (see skatfile). Its game
// as it went is written beside it first: "declarer D", "declaration W", a "trick L c0 c1 c2"
// line for every trick played (leader, each seat's card), "open L c0 c1 c2" for the trick that
// waits for the player's card, and "booked V" with the declarer's booked value.
void WriteSkatFile(int phase) {
    auto* table = dynamic_cast<SkatTablePane*>(GetTablePane());
    if (!table || !gSkatGame || !gGameDocument)
        return;
    SeedRandom(static_cast<std::uint32_t>(65 + phase));
    std::string played;
    if (!PlaySkatTo(*gSkatGame, *table, static_cast<TablePhase>(phase),
                    [&played, table] { played += SkatTrickLine(*table, "trick"); }))
        return;
    const SkatSeatView shown = table->Shown();
    const int declarer = shown.RecordedDeclarer();
    std::string game = "declarer " + std::to_string(declarer) + "\ndeclaration " +
                       std::to_string(shown.Declaration()) + "\n" + played;
    if (table->phase == TablePhase::kPlay)
        game += SkatTrickLine(*table, "open");
    const SkatScoreRecord* booked = LastSkatScoreRecord(gSkatGame->listHandle);
    if (table->phase == TablePhase::kGameOver && booked && declarer >= 0 && declarer < 3)
        game += "booked " + std::to_string(int(booked->seatValue[declarer])) + "\n";
    WriteAtomically(("skat" + std::to_string(phase) + ".txt").c_str(), game);
    // In play the declaration's controls are gone, as the table hides them when play begins.
    if (table->phase == TablePhase::kPlay)
        table->HideControls(0);
    // The table is drawn anew from the game as it stands now, before the save, as a player
    // sees the table before saving it.
    InvalidateRect(table->window, nullptr, FALSE);
    UpdateWindow(table->window);
    SaveSkatCopy(*table, gFolder + "\\skat" + std::to_string(phase) + ".dat");
}

// The club connection of the tests' own club server, once the record exists (it is made during
// start-up, after the harness's timer is set).
void ApplyClubEnvironment() {
    static bool applied = false;
    if (applied || !gClubServer)
        return;
    applied = true;
    if (const char* host = std::getenv("SCHAFKOPF_CLUB_HOST")) {
        std::strncpy(gClubServer->hostName, host, sizeof gClubServer->hostName - 1);
        gClubServer->hostName[sizeof gClubServer->hostName - 1] = '\0';
    }
    if (const char* port = std::getenv("SCHAFKOPF_CLUB_PORT"))
        gClubServer->port = std::atoi(port);
    if (const char* reply = std::getenv("SCHAFKOPF_CLUB_REPLY"))
        gClubServer->replyTimeOut = std::atoi(reply);
}

// FNV-1a of a director list's bytes: a driver compares two looks without reading the rows.
std::uint32_t ListChecksum(Handle list) {
    std::uint32_t hash = 2166136261u;
    const auto* bytes = static_cast<const std::uint8_t*>(list);
    for (std::int32_t i = 0; bytes && i < GetHandleSize(list); ++i)
        hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

std::string Tabbed(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields)
        line += (line.empty() ? "" : "\t") + field;
    return line + "\n";
}

void PublishNet() {
    std::string out;
    // The club server's peer as the host keeps it (the dispatcher is left to be made when the
    // program first needs it).
    out += Tabbed({"hosting", std::to_string(IsHostingTables() ? 1 : 0),
                   std::to_string(HasHostEndpoint() ? 1 : 0), std::to_string(gServerEndpoint),
                   std::to_string(IsConnected() ? 1 : 0)});
    if (gClubServer)
        out += Tabbed({"record", gClubServer->hostName, std::to_string(gClubServer->port),
                       std::to_string(gClubServer->replyTimeOut), gClubServer->loginName,
                       std::to_string(gClubServer->savePassword), gClubServer->password});
    std::string peers;
    for (const PeerRecord* peer = gPeerList; peer; peer = peer->next)
        if (!peer->closed)
            peers += (peers.empty() ? "" : " ") + std::to_string(peer->token);
    out += Tabbed({"peers", std::to_string(gPeerCount.load()), peers});
    if (gDirector) {
        const TournamentDirector& d = *gDirector;
        out += Tabbed({"director", std::to_string(int(d.series.seriesMode)),
                       std::to_string(int(d.localSeat)), std::to_string(d.tables.size())});
        for (const ConnectedPlayerRow& row : d.connectedPlayers)
            out += Tabbed({"row", std::to_string(row.endpoint), std::to_string(row.participant),
                           std::to_string(row.clubId), std::to_string(row.joinState), row.name});
        const Handle participants = d.lists.List(kParticipantList);
        for (int i = 0; participants && i < TotalParticipants(participants); ++i) {
            const ParticipantRow p = GetParticipant(participants, i);
            out += Tabbed({"participant", std::to_string(i), std::to_string(p.player),
                           std::to_string(p.clubId), std::to_string(int(p.style)),
                           std::string(p.name, strnlen(p.name, sizeof p.name))});
        }
        std::string sums;
        for (int list = 0; list < kDirectorListCount; ++list)
            sums += (list ? " " : "") + std::to_string(ListChecksum(d.lists.List(list)));
        out += Tabbed({"lists", sums});
        for (std::size_t i = 0; i < d.tables.size(); ++i)
            out += Tabbed({"table", std::to_string(i), std::to_string(int(d.tables[i].pairing)),
                           std::to_string(int(d.tables[i].state))});
    }
    WriteAtomically("net.txt", out);
}

void TakeCommand(long number, const char* word, int value, int read) {
    if (read < 2 || number <= gCommandDone)
        return;
    if (std::strcmp(word, "restore") == 0) {
        if (gMainWindow)
            ShowWindow(gMainWindow, SW_RESTORE);
        gCommandDone = number;
        return;
    }
    if (read != 3 || !gSettings || !GetTablePane())
        return;
    if (std::strcmp(word, "four") == 0) {
        UseFourPlayerTable(value);
    } else if (std::strcmp(word, "dktable") == 0) {
        UseDoppelkopfTable(value);
    } else if (std::strcmp(word, "dkseries") == 0) {
        // The rules of the next Doppelkopf table: a series of value games, no required solos;
        // the start's notes closed.
        EnumThreadWindows(GetCurrentThreadId(), CloseNote, 0);
        // The table's rules and the record the end of a list is judged by.
        for (DoppelkopfOptions* rules :
             {DoppelkopfOptionsRecord(), AsFourPlayerDirector(gDirector) ? AsFourPlayerDirector(gDirector)->optionsA : nullptr}) {
            if (!rules)
                continue;
            rules->seriesEnd = 8;
            rules->seriesGameCount = value;
            rules->requiredSolos = 0;
            rules->requiredSoloCount = 0;
            rules->announceDelay = 1;
        }
    } else if (std::strcmp(word, "dkfix") == 0) {
        // The next deal of the open Doppelkopf table gives fixed hands, the human leading.
        auto* table = dynamic_cast<DoppelkopfTablePane*>(GetTablePane());
        if (table && table->Doppelkopf() && value >= 0 && value < int(std::size(kDkDeals))) {
            const DkDeal& deal = kDkDeals[value];
            dk_table::FixDoppelkopfHands(*table->Doppelkopf(),
                                         std::vector<int>(deal.human, deal.human + 12), 3);
            table->keepCardsNextDeal = 1;
        }
    } else if (std::strcmp(word, "dksilentsolo") == 0) {
        // The next deal gives the human the twelve highest trumps (both Heart Tens, the eight
        // Queens, both Club Jacks), the human leading: with both Club Queens and no reservation
        // the human plays alone and takes every trick, whoever plays what. The other cards go
        // to seats 1, 2 and 3 twelve by twelve in the deck's order.
        auto* table = dynamic_cast<DoppelkopfTablePane*>(GetTablePane());
        if (table && table->Doppelkopf()) {
            DoppelkopfController& game = *table->Doppelkopf();
            std::vector<int> human, rest;
            for (int suit = 0; suit < 4; ++suit)
                for (int step = kDkNine; step <= kDkAce; ++step)
                    for (int copy = 0; copy < 2; ++copy) {
                        const bool top = step == kDkQueen || (step == kDkTen && suit == kDkHearts) ||
                                         (step == kDkJack && suit == kDkClubs);
                        (top ? human : rest).push_back(Card(suit, step));
                    }
            std::memset(game.dealtCards, 0, sizeof game.dealtCards);
            for (int p = 0; p < 12; ++p)
                for (int seat = 0; seat < 4; ++seat)
                    game.dealtCards[12 * seat + p] =
                        static_cast<std::uint8_t>(seat ? rest[12 * (seat - 1) + p] : human[p]);
            game.dealer = 3;
            table->keepCardsNextDeal = 1;
        }
    } else if (std::strcmp(word, "dksolo") == 0) {
        // The next deal gives seat 1 the eight Queens and the Club and Spade Aces, a solo hand;
        // the rest goes to seats 0, 2 and 3 in the deck's order, the human leading.
        auto* table = dynamic_cast<DoppelkopfTablePane*>(GetTablePane());
        if (table && table->Doppelkopf()) {
            std::vector<int> soloist, rest;
            for (int suit = 0; suit < 4; ++suit)
                for (int step = kDkNine; step <= kDkAce; ++step)
                    for (int copy = 0; copy < 2; ++copy) {
                        const bool strong = step == kDkQueen ||
                                            (step == kDkAce && (suit == kDkClubs || suit == kDkSpades));
                        (strong ? soloist : rest).push_back(Card(suit, step));
                    }
            DoppelkopfController& game = *table->Doppelkopf();
            for (int p = 0; p < 12; ++p) {
                game.dealtCards[p] = static_cast<std::uint8_t>(rest[p]);
                game.dealtCards[12 + p] = static_cast<std::uint8_t>(soloist[p]);
                game.dealtCards[24 + p] = static_cast<std::uint8_t>(rest[12 + p]);
                game.dealtCards[36 + p] = static_cast<std::uint8_t>(rest[24 + p]);
            }
            game.dealer = 3;
            table->keepCardsNextDeal = 1;
        }
    } else if (std::strcmp(word, "dkmarriage") == 0) {
        // The next deal is the marriage deal whose holder claims the rest against the human
        // (tests/games/doppelkopf/MarriageClaimDeal.h), the human leading.
        auto* table = dynamic_cast<DoppelkopfTablePane*>(GetTablePane());
        if (table && table->Doppelkopf()) {
            DoppelkopfController& game = *table->Doppelkopf();
            std::memset(game.dealtCards, 0, sizeof game.dealtCards);
            std::memcpy(game.dealtCards, marriage_claim_deal::kDeal, sizeof marriage_claim_deal::kDeal);
            game.dealer = marriage_claim_deal::kDealer;
            table->keepCardsNextDeal = 1;
        }
    } else if (std::strcmp(word, "dksize") == 0) {
        SizeDoppelkopfTable(value);
    } else if (std::strcmp(word, "dkdeal") == 0) {
        // The reservations wait in message loops of their own, where this timer runs again.
        gCommandDone = number;
        DealDoppelkopf(value);
    } else if (std::strcmp(word, "click") == 0) {
        gSettings->body.singleClickPlay = static_cast<std::int16_t>(value);
    } else if (std::strcmp(word, "delay") == 0) {
        gSettings->body.cardDelay = static_cast<std::int16_t>(value);
    } else if (std::strcmp(word, "noclip") == 0) {
        SetUnshownMovieType(value); // a clip type the player's machine cannot show, -1 none
    } else if (std::strcmp(word, "anim") == 0) {
        gSettings->body.animationOn = static_cast<std::int16_t>(value);
    } else if (std::strcmp(word, "putaway") == 0) {
        gSettings->body.putAwayOn = value > 0 ? 1 : 0;
        gSettings->body.putAwayDelay = static_cast<std::int16_t>(value);
    } else if (std::strcmp(word, "hands") == 0) {
        if (auto* four = dynamic_cast<SchafkopfTestTable*>(GetTablePane()))
            std::memcpy(four->fixedHands, value ? kStrongHands : kOwnHands, sizeof kOwnHands);
    } else if (std::strcmp(word, "clean") == 0) {
        gGameDirty = 0;
    } else if (std::strcmp(word, "claim") == 0) {
        // The note box waits in a message loop of its own, where this timer runs again.
        gCommandDone = number;
        if (auto* four = dynamic_cast<SchafkopfTestTable*>(GetTablePane()))
            four->ClaimRestFor(value);
    } else if (std::strcmp(word, "bidrec") == 0) {
        EnumThreadWindows(GetCurrentThreadId(), CloseNote, 0);
        StartBidRecording();
    } else if (std::strcmp(word, "reset") == 0) {
        // New Deal waits for the end of a game: a deal in progress is put aside instead.
        GetTablePane()->SetPhase(TablePhase::kNoGame, 0);
    } else if (std::strcmp(word, "deal") == 0) {
        PrepareFixedDeal(value);
    } else if (std::strcmp(word, "close") == 0) {
        // A side window closed as by its close box (no window manager draws one).
        if (value >= 1 && value < kWindowSlotCount && gWindowSlots[value])
            SendMessageA(gWindowSlots[value], WM_COMMAND, IDCANCEL, 0);
    } else if (std::strcmp(word, "place") == 0) {
        const int slot = value / 1000000, x = value / 1000 % 1000, y = value % 1000;
        if (slot >= 1 && slot < kWindowRectCount)
            gSettings->body.windowRects[slot] = WindowRect{x, y, x, y};
    } else if (std::strcmp(word, "newstory") == 0) {
        StartNewStory(value);
    } else if (std::strcmp(word, "cash") == 0) {
        // The story's cash set to V hundredths (a player about to go broke).
        gSettings->body.cashDimes = value / 10;
        gSettings->body.cashCents = static_cast<std::int16_t>(value % 10);
    } else if (std::strcmp(word, "fluid") == 0 || std::strcmp(word, "energy") == 0) {
        SetGaugeLevel(word[0] == 'f', value);
    } else if (std::strcmp(word, "clock") == 0) {
        AdvanceClock(value);
    } else if (std::strcmp(word, "soundon") == 0) {
        gSettings->body.soundOn = static_cast<std::int16_t>(value);
    } else if (std::strcmp(word, "sound") == 0) {
        // The sound's pauses wait in a message loop of their own, where this timer runs again.
        gCommandDone = number;
        PlayEventSound(value, -1);
    } else if (std::strcmp(word, "tablemode") == 0) {
        gSettings->body.tableMode = static_cast<std::int16_t>(value);
        GetTablePane()->UpdateMenus();
    } else if (std::strcmp(word, "series") == 0) {
        // A series that ends after V games (0: never).
        if (SchafkopfOptions* options = SchafkopfOptionsRecord()) {
            options->seriesEnd = value > 0 ? 8 : 1;
            options->seriesGameCount = value;
        }
    } else if (std::strcmp(word, "mode") == 0 || std::strcmp(word, "pot") == 0 ||
               std::strcmp(word, "tout") == 0 || std::strcmp(word, "required") == 0) {
        if (SchafkopfOptions* options = SchafkopfOptionsRecord()) {
            const auto v = static_cast<std::int16_t>(value);
            if (word[0] == 'm')
                options->partnershipMode = v;
            else if (word[0] == 'p')
                options->withPot = v;
            else if (word[0] == 't')
                options->toutGames = v;
            else
                options->requiredSolo = v;
        }
    } else if (std::strcmp(word, "skatdeal") == 0) {
        // The deal waits in nested loops (the computer duel, the speech): taken before.
        gCommandDone = number;
        DealSkat(value);
    } else if (std::strcmp(word, "skredraw") == 0) {
        // The whole table painted now: the texts recorded after this are all it shows.
        if (HWND window = gWindowSlots[kTableSlot]) {
            InvalidateRect(window, nullptr, FALSE);
            UpdateWindow(window);
        }
    } else if (std::strcmp(word, "sideredraw") == 0) {
        // A side window painted afresh as a whole: what it showed before can be compared.
        if (value >= 1 && value < kWindowSlotCount && gWindowSlots[value]) {
            InvalidateRect(gWindowSlots[value], nullptr, TRUE);
            UpdateWindow(gWindowSlots[value]);
        }
    } else if (std::strcmp(word, "skscores") == 0) {
        AddSkatScoreLines(value);
    } else if (std::strcmp(word, "skclaim") == 0) {
        // A computer seat of the Skat table claims the rest as its move loop reports it: the
        // question (or note) box waits in a message loop of its own, where this timer runs.
        gCommandDone = number;
        if (auto* skat = dynamic_cast<SkatTablePane*>(GetTablePane()))
            skat->HandleReportedClaim(value);
    } else if (std::strcmp(word, "skatfile") == 0) {
        // Playing to the phase waits in message loops of its own (the deal, the trick), where
        // this timer runs again: the command counts as taken before, or it would run again
        // inside itself and play on the game the outer run is still saving.
        gCommandDone = number;
        WriteSkatFile(value);
    } else if (std::strcmp(word, "skatfresh") == 0) {
        gCommandDone = number; // the table's reset may wait in a message loop of its own
        WriteFreshSkatGame(value);
    } else if (std::strcmp(word, "skatleague") == 0) {
        gCommandDone = number; // starting the league may wait in a message loop of its own
        WriteSkatLeague(value);
    } else if (std::strcmp(word, "mainat") == 0) {
        SetWindowPos(gMainWindow, nullptr, value / 10000, value % 10000, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (std::strcmp(word, "host") == 0) {
        PostMessageA(gMainWindow, WM_COMMAND, kMenuHostTables, 0);
    } else if (std::strcmp(word, "about") == 0) {
        if (value)
            PostMessageA(gMainWindow, WM_COMMAND, kMenuAbout, 0);
        else if (HWND about = FindWindowA(nullptr, "About Schafkopf"))
            PostMessageA(about, WM_COMMAND, IDOK, 0);
    } else if (std::strcmp(word, "skatseed") == 0) {
        SeedRandom(static_cast<std::uint32_t>(value));
    } else if (TakeBiddingCommand(word, value)) {
    } else if (std::strcmp(word, "dump") == 0) {
        DumpCardPictures();
    } else if (std::strcmp(word, "size") == 0 && value >= 0 && value <= 2) {
        SeedRandom(12345);
        gSettings->body.cardDelay = 0;
        gSettings->body.putAwayOn = 0;
        // The Last Trick window opens where the program finds room for it over the main window.
        gSettings->body.windowRects[1] = WindowRect{0, 0, 0, 0};
        gSettings->body.cardSize = static_cast<std::int16_t>(value);
        ApplyViewChange(true, true, true, 0);
    }
    gCommandDone = number;
}

// The command file may hold several commands, one a line, taken in order in one tick: a
// driver that sets up a deal waits for one tick, not for one per setting.
void TakeCommands() {
    FILE* file = std::fopen((gFolder + "\\command.txt").c_str(), "rb");
    if (!file)
        return;
    std::vector<std::string> lines;
    char line[128];
    while (std::fgets(line, sizeof line, file))
        lines.push_back(line);
    std::fclose(file);
    for (const std::string& text : lines) {
        long number = 0;
        char word[32] = {};
        int value = 0;
        const int read = std::sscanf(text.c_str(), "%ld %31s %d", &number, word, &value);
        TakeCommand(number, word, value, read);
        if (read >= 2 && number > gCommandDone)
            break; // not taken yet (no table): the ones after it wait with it
    }
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    ApplyClubEnvironment();
    TakeCommands();
    PublishNet();
    Publish();
    PublishTexts();
}

// "Play only at table" in the preference file beside the program, which the start reads;
// SCHAFKOPF_HARNESS_STORY=2 starts with the pub story instead.
void PinStoryChoice() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path, length);
    file = file.substr(0, file.find_last_of('\\') + 1) + PreferencesFileName();
    const char* story = std::getenv("SCHAFKOPF_HARNESS_STORY");
    PinStoryMode(file.c_str(), story && std::strcmp(story, "2") == 0 ? 2 : 1);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    PinStoryChoice();
    if (const char* folder = std::getenv("SCHAFKOPF_HARNESS_DIR"))
        gFolder = folder;
    if (!gFolder.empty()) {
        SetTablePaintObserver([](SchafkopfTableWin*) { ++gPaints; });
        SetTextRecorder([](const DrawnText& drawn) {
            // A window's paint draws through its paint context, the port's window left as it was.
            HWND window = GetPortDC() ? WindowFromDC(GetPortDC()) : nullptr;
            RecordText(window ? window : gPortWindow, drawn.text.c_str(),
                       static_cast<int>(drawn.text.size()), drawn.box);
        });
        SetShellOpener([](void*, const char* file) -> std::intptr_t {
            Record(std::string("open ") + file);
            return 42; // what the shell answers for a document it opened
        });
        UINT tick = 100;
        if (const char* ms = std::getenv("SCHAFKOPF_HARNESS_TICK"))
            tick = static_cast<UINT>(std::clamp(std::atoi(ms), 10, 1000));
        SetTimer(nullptr, 0, tick, Tick);
        gCashBookingListener = NoteBooking;
    }
    return RunProgram(instance);
}
