/*
 * Opens, sizes, redraws and closes the table window and its side windows, which are kept in
 * parallel slots: gWindowSlots holds the window and gPaneSlots the pane that goes with it. NewGame
 * prepares the settings and calls OpenTableWindow, which settles the game kind, fills the slots of
 * the table and the room panel and builds the pane for that kind. CloseGameWindow takes a window
 * out again, and closing the table takes the side windows along. Changed settings come in through
 * ApplyViewChange, which rebuilds the open windows and then may restart the director's series.
 */
#include "shell/win32/WindowManager.h"

#include "document/win32/GameDocumentWin.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatDocumentController.h"
#include "media/FigureManager.h"
#include "media/win32/ExtensionManager.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/Geometry.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/win32/Movies.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Edition.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/Preferences.h"
#include "shell/win32/GameFileCommands.h"
#include "shell/win32/MainWindow.h"
#include "shell/win32/PreferenceDialogs.h"
#include "shell/win32/SideWindowPlaces.h"
#include "shell/win32/SmallDialogs.h"
#include "shell/win32/Startup.h"
#include "shell/win32/TableProcedures.h"
#include "shell/win32/TableServicesWin.h"
#include "shell/win32/Waits.h"
#include "story/win32/RoomPanel.h"
#include "tournament/FourPlayerDirector.h"
#include "views/common/win32/SideWindows.h"
#include "views/doppelkopf/win32/DoppelkopfTableWin.h"
#include "views/schafkopf/win32/SchafkopfTableWin.h"
#include "views/skat/win32/SkatTableWin.h"

// Closing the table through CloseGameWindow leaves the old kind here, so it counts only while the
// table's slot is filled; ForwardingKind checks the slot first.
GameKind gTableKind = GameKind::kNone;
// Set by NewGame before the window exists and cleared when the table closes, so it does not prove
// that the table's slot is filled.
std::uint8_t gTableOpen = 0;
std::uint8_t gGameDirty = 0;
std::uint8_t gSaveDeferred = 0;
// Nonzero: the kind comes from the user's choice or the edition. Zero: it comes from the
// document's header, and OpenTableWindow builds the pane as a restored game.
std::uint8_t gUseEditionKind = 1;
GameKind gCurrentGameKind = GameKind::kSchafkopf;
// kNone means that nothing was chosen, and GetCurrentGameKind then falls back to the edition's
// kind.
GameKind gChosenGameKind = GameKind::kNone;

namespace {

// The open-cards windows of players 1, 2 and 3.
constexpr int kOpenCardsSlots[3] = {4, 5, 14};

// Empties a slot and deletes its pane. The room panel's slot shares the table's window.
void EmptySlot(int slot) {
    // The window leaves the slot before the pane is deleted, so code run by the pane's destructor
    // no longer finds a window there. An empty slot passes through unharmed, as deleting null does
    // nothing.
    gWindowSlots[slot] = nullptr;
    delete gPaneSlots[slot];
    gPaneSlots[slot] = nullptr;
}

// The window goes first and its pane after it: a window may read its pane while it is
// destroyed.
void DestroySlotWindow(int slot) {
    HWND window = gWindowSlots[slot];
    // A side window may already be gone with the table that was destroyed before it, and the room
    // panel's slot repeats the table's handle. IsWindow keeps such a stale handle from being
    // destroyed twice; the slot is emptied either way.
    if (window && IsWindow(window))
        DestroyWindow(window);
    EmptySlot(slot);
}

bool AnyFlag(bool a, bool b, bool c) {
    return a || b || c;
}

// Resizes the main window around the table window's client area.
void SizeMainWindowAroundTable(int extraWidth) {
    HWND table = gWindowSlots[kTableSlot];
    if (!table || !gMainWindow)
        return;
    RECT client;
    GetWindowClientRect(table, &client);
    // With a table client area of 640 by 481 and an extraWidth of 2, the main window gets 642 plus
    // the frame's width and 486 plus the frame's height.
    SizeWindow(gMainWindow, client.right - client.left + FrameExtraWidth(false) + extraWidth,
               client.bottom - client.top + FrameExtraHeight(false, true) + 5);
}

int SlotOfWindow(HWND window) {
    // The search starts below the room panel's slot, 16, which holds the table's window too: the
    // table is thus found as slot 0. A window in no slot gives -1.
    for (int slot = 15; slot >= 0; --slot) {
        if (gWindowSlots[slot] == window)
            return slot;
    }
    return -1;
}

} // namespace

TablePane* GetTablePane() {
    // Null while no table pane is stored. The cast holds because OpenTableWindow puts nothing but
    // a TablePane into this slot.
    return static_cast<TablePane*>(gPaneSlots[kTableSlot]);
}

GameKind GetCurrentGameKind() {
    // The document's header wins when gUseEditionKind is zero, then the chosen kind, then the
    // edition's. With Skat chosen and a Doppelkopf document being restored, the answer is
    // Doppelkopf.
    GameKind kind = gChosenGameKind != GameKind::kNone ? gChosenGameKind : GetGameKind();
    if (!gUseEditionKind && gGameDocument)
        kind = HeaderGameKind(gGameDocument->header);
    gCurrentGameKind = kind;
    return kind;
}

bool TableKindPlayable(GameKind kind) {
    return kind == GameKind::kSchafkopf || kind == GameKind::kDoppelkopf || kind == GameKind::kSkat;
}

GameKind ForwardingKind() {
    return gWindowSlots[kTableSlot] ? gTableKind : GetGameKind();
}

void NewGameByChoice() {
    // The kind can be chosen only while no table is open. Cancelling the choice starts nothing and
    // leaves the earlier choice as it was.
    if (!gWindowSlots[kTableSlot]) {
        GameKind kind = GetCurrentGameKind();
        if (!ChooseNewGameKind(&kind))
            return;
        gChosenGameKind = kind;
    }
    NewGame(true, true);
}

void ApplyNewGameDefaults() {
    // Zero stands for a value not yet set, here and in the settings below; other values are kept.
    // Because the delay is 20 afterwards, the note does not come up again at the next new game
    // unless the delay returns to 0.
    if (DoppelkopfOptions* options = DoppelkopfOptionsRecord()) {
        // Style setting 3 is the additional-information switch.
        if (options->styleSettings[2] && options->announceDelay == 0) {
            options->announceDelay = 20;
            NoteAlert(StringList::kFourSeatNotes, 180, "");
        }
    }
    if (gSettings) {
        if (gSettings->body.value1836 == 0)
            gSettings->body.value1836 = 1;
        if (gSettings->body.value1838 == 0)
            gSettings->body.value1838 = 100;
    }
}

void NewGame(bool fresh, bool show) {
    gGameDirty = 1;
    // The director's names are dropped only when a game starts with no table open; a new game at
    // an open table keeps them. The test must therefore come before gTableOpen is set.
    if (!gTableOpen && gDirector)
        gDirector->ClearNameList();
    gTableOpen = 1;
    if (gSettings && !gSettings->body.sessionActive) {
        ApplyNewGameDefaults();
        if (fresh) {
            SettingsBody& body = gSettings->body;
            // Taken before tableMode is rewritten below. A league with networkGame 0 outside the
            // story is turned into a four-person table, and the later test still sees the series
            // table and clears gDirectorRunsTables.
            const bool seriesTable =
                body.tableMode == kTableModeLeague || body.tableMode == kTableModeTournament;
            if (seriesTable && (gStoryMode || body.networkGame == 0))
                body.tableMode = kTableModeFourPerson;
            if (gStoryMode) {
                body.networkGame = 0;
                gDirectorRunsTables = 0;
            } else if (seriesTable && body.networkGame == 0) {
                gDirectorRunsTables = 0;
            }
        }
        OpenTableWindow(fresh, show);
        // A quit can be requested while the table is being opened; the window may then have no
        // pane, so nothing more is built on it.
        if (QuitRequested())
            return;
        // With all three flags false the windows are only laid out and sized again; the card
        // pictures are not reloaded.
        if (gSettings->body.cardSize == kCardSizeMiddle)
            RebuildWindows(false, false, false);
    }
    if (FourPlayerDirector* director = AsFourPlayerDirector(gDirector); director && !director->serverWindow)
        StartDirectorSeries(fresh, show);
}

void OpenTableWindow(bool fresh, bool show) {
    // An open table is brought to the front and keeps its kind, pane and game; fresh and show have
    // no effect then.
    if (HWND existing = gWindowSlots[kTableSlot]) {
        BringWindowToTop(existing);
        SetPort(existing);
        AttachSideWindows();
        return;
    }
    if (fresh && gSettings)
        gSettings->body.pubState[1] = 0;

    const GameKind kind = GetCurrentGameKind();
    int templateId;
    switch (kind) {
    case GameKind::kNone:
        templateId = kSkatTableTemplate; // the window of no game uses the Skat table's
        break;
    case GameKind::kSkat:
        templateId = kSkatTableTemplate;
        break;
    case GameKind::kDoppelkopf:
        templateId = kDoppelkopfTableTemplate;
        break;
    case GameKind::kSchafkopf:
        templateId = kSchafkopfTableTemplate;
        break;
    default:
        return;
    }
    // A table whose template is missing is not created.
    HWND table = CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(templateId), gMainWindow,
                                    TableProcForKind(kind), 0);
    if (!table)
        return;
    if (kind == GameKind::kNone) {
        SizeWindow(gMainWindow, 182, 100);
        return;
    }
    if (kind == GameKind::kSkat)
        LoadSkatTablePictures(gMainWindow);

    gTableKind = kind;
    // The kind of a restored document becomes the chosen one, so GetCurrentGameKind still gives it
    // if gUseEditionKind is set again later.
    gChosenGameKind = kind;
    // The figures' seat layout follows the table now open (three seats or four).
    gTableGameKind = static_cast<std::int16_t>(kind);
    // The motive is read again from the table of this kind, before the pane loads its
    // pictures: its side layout and figures are those of three seats at a Skat table.
    if (gSettings && gDeckManager)
        gDeckManager->SelectMotive(&gSettings->body.motive);
    // The Skat table counts seats 2 and 3 the other way.
    gFourPlayerTableOpen = kind != GameKind::kSkat;
    POINT origin = {0, 0};
    ClientToScreen(table, &origin);
    gTableOrigin = origin;
    if (!show)
        ShowWindow(table, SW_HIDE);
    SetPort(table);
    if (gQuickTimeStarted)
        AttachMovieWindow(table, 0, 0);
    // From here on ForwardingKind answers with gTableKind instead of the edition's kind, so
    // gTableKind has to be set before this slot.
    gWindowSlots[kTableSlot] = table;
    ShowForwardingKindMenu();

    SetRulesDialogOpener([](HWND window, int gameKind) {
        OpenSettingsDialog(window, static_cast<GameKind>(gameKind), -1);
    });
    // The table plays the story as chosen now and keeps that mode while it is open.
    if (gSettings)
        gStoryMode = StoryModeOf(gSettings->body);
    // The panel comes before the pane because each kind's init call takes it as an argument; the
    // link back to the pane follows in AttachTablePane.
    auto* panel = new RoomPanel;
    panel->InitRoomPanel(gSettings, DoppelkopfOptionsRecord(), SchafkopfOptionsRecord(), 0, table,
                         fresh);
    gPaneSlots[kRoomPanelSlot] = panel;
    // The panel has no window of its own. Loops over the slots must skip this one or compare its
    // handle, or they would treat the table as a side window.
    gWindowSlots[kRoomPanelSlot] = table;

    if (gGameDocument)
        gGameDocument->SetGameKind(kind);
    // The services are installed before the pane is built, so that its init call can already use
    // them.
    InstallTableServices();
    TablePane* pane = nullptr;
    // 1 when the kind was read from the document, 0 for a game begun by choice or edition.
    const int restored = gUseEditionKind ? 0 : 1;
    if (kind == GameKind::kSchafkopf) {
        auto* schafkopf = new SchafkopfTableWin;
        schafkopf->InitSchafkopf(gSchafkopfGame, gSettings, table, gGameDocument, restored, panel,
                                 fresh ? 1 : 0);
        // The document that saves the game list is given the game's own list, and only after the
        // init call, which may have set it up. The other two kinds do the same.
        if (gGameDocument && gSchafkopfGame)
            gGameDocument->SetRecordHandle(gSchafkopfGame->gameListHandle);
        pane = schafkopf;
    } else if (kind == GameKind::kDoppelkopf) {
        auto* doppelkopf = new DoppelkopfTableWin;
        doppelkopf->InitDoppelkopf(gDoppelkopfGame, gSettings, table, gGameDocument, restored,
                                   panel, fresh ? 1 : 0);
        if (gGameDocument && gDoppelkopfGame)
            gGameDocument->SetRecordHandle(gDoppelkopfGame->gameListHandle);
        pane = doppelkopf;
    } else if (kind == GameKind::kSkat) {
        auto* skat = new SkatTableWin;
        skat->InitGame(gSkatGame, gSettings, table, gGameDocument, restored, panel, fresh ? 1 : 0);
        if (gGameDocument && gSkatGame)
            gGameDocument->SetRecordHandle(gSkatGame->listHandle);
        pane = skat;
    }
    // The pane is in no slot yet, so it has to be deleted here. The window and the room panel stay
    // in their slots, where DestroyGameWindows finds them.
    if (QuitRequested()) {
        delete pane;
        return;
    }
    panel->AttachTablePane(pane);
    gPaneSlots[kTableSlot] = pane;

    PlaceWindow(table, kTableSlot);
    RECT bounds = {0, 0, 0, 0};
    if (pane)
        pane->GetBounds(&bounds);
    // This replaces whatever size PlaceWindow gave. The table is one pixel higher than its pane:
    // pane bounds of 640 by 480 ask for 640 by 481, and RebuildWindows adds the same pixel.
    SizeWindow(table, bounds.right - bounds.left, bounds.bottom - bounds.top + 1);
    // The pane laid itself out in the dialog's first size: the hand's rows, the skat and the
    // controls go by the client area the table has now.
    if (pane)
        pane->LayoutControls(0);
    if (show)
        ShowWindow(table, SW_SHOW);
    EnableWindow(table, TRUE);
    SetLocalTable(gDirector, pane, 0);
    SizeMainWindowAroundTable(2);
    // The keyboard belongs to the main window, which forwards its key messages to the table's
    // procedure.
    if (gMainWindow)
        SetFocus(gMainWindow);
}

void KeepTableOnMainWindow() {
    HWND table = gWindowSlots[kTableSlot];
    // A minimised main window has no client area on the screen that the table could follow.
    if (!table || !gMainWindow || IsIconic(gMainWindow))
        return;
    POINT origin = {0, 0};
    ClientToScreen(gMainWindow, &origin);
    // Only the position changes: the flags make Windows ignore the zero size and leave stacking
    // order and activation alone.
    SetWindowPos(table, nullptr, origin.x, origin.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceWindow(HWND window, int slot) {
    if (!gSettings || slot < 0 || slot >= kWindowRectCount)
        return;
    const WindowRect& saved = gSettings->body.windowRects[slot];
    // A top of 0 means that no place was saved. SaveWindowRect stores the table with top 0 as
    // well, so such a rectangle does not move the table.
    if (saved.top == 0)
        return;
    int left = saved.left;
    int top = saved.top;
    // On a screen of 1920 by 1080 starting at 0, a left edge from -5 to 1924 and a top edge from
    // -5 to 1059 are accepted. The 25 keeps a strip of the window reachable at the bottom; a place
    // outside, perhaps from a larger screen, becomes 10, 40.
    const bool inside = left >= gScreenRect.left - 5 && left < gScreenRect.right + 5 &&
                        top >= gScreenRect.top - 5 && top < gScreenRect.bottom + 5 - 25;
    if (!inside) {
        left = 10;
        top = 40;
    }
    RECT client;
    GetWindowClientRect(window, &client);
    MoveWindow(window, left, top, client.right - client.left, client.bottom - client.top, FALSE);
}

void SaveWindowRect(HWND window, int slot) {
    if (!gSettings || !window || slot < 0 || slot >= kWindowRectCount)
        return;
    RECT frame;
    if (!GetWindowRect(window, &frame))
        return;
    // A frame from 100, 50 to 740, 530 is stored as 0, 0, 640, 480.
    if (slot == kTableSlot)
        OffsetRect(&frame, -frame.left, -frame.top); // the table keeps its size only
    gSettings->body.windowRects[slot] =
        WindowRect{frame.left, frame.top, frame.right, frame.bottom};
}

bool CloseGameWindow(HWND window) {
    // Closing deletes the pane, and a wait or an event sound may have been started by code of that
    // very pane, which would then return into a deleted object. Callers get false and the window
    // stays open.
    if (gEventSoundDepth > 0 || gWaitDepth > 0)
        return false;
    if (window && window == gWindowSlots[kTableSlot]) {
        StopSounds();
        StopAllMovies();
        // When this returns false the table stays open with its slots untouched, though sounds and
        // movies have already stopped. It must come before the file is closed and the first window
        // destroyed.
        if (!SettleChangedGame())
            return false;
        if (gGameDocument)
            gGameDocument->CloseFile();
        gTableOpen = 0;
        // Side windows and their panes go while the table's pane still exists. The loop ends at
        // slot 1 and leaves out slot 16, as both the table and the room panel depend on the
        // table's window.
        for (int slot = 15; slot >= 1; --slot) {
            if (gWindowSlots[slot] && gWindowSlots[slot] != window)
                DestroySlotWindow(slot);
        }
        // The table's own destruction saves its size and empties slots 0 and 16.
        DestroyWindow(window);
        // These two calls do nothing when the table's destruction has already emptied the slots.
        EmptySlot(kTableSlot);
        EmptySlot(kRoomPanelSlot);
        ShowForwardingKindMenu();
        if (gSkatGame)
            gSkatGame->NewGameList();
        SetLocalTable(gDirector, nullptr, 0);
    } else {
        // The slot and the open-cards mark are both found by comparing window handles in the
        // slots, so both lookups come before the window is destroyed and its slot emptied.
        int slot = SlotOfWindow(window);
        ClearOpenCardsShown(window);
        if (window && IsWindow(window))
            DestroyWindow(window);
        if (slot >= 0)
            EmptySlot(slot);
    }
    if (HWND front = FrontWindow())
        SetPort(front);
    return true;
}

bool CloseWindows(bool all) {
    StopSounds();
    HWND active = GetActiveWindow();
    HWND table = gWindowSlots[kTableSlot];
    if ((table && active == table) || all) {
        // Slot 0 comes first, so a changed game is settled before a side window is lost. One
        // refusal ends the loop with false, and the windows after it stay open.
        for (int slot = 0; slot < kWindowSlotCount; ++slot) {
            if (slot == kRoomPanelSlot)
                continue; // closes with the table
            if (gWindowSlots[slot] && !CloseGameWindow(gWindowSlots[slot]))
                return false;
        }
        return true;
    }
    int slot = SlotOfWindow(active);
    // Only the active window closes here. An active window that is in no slot is left alone, and
    // the result is still true.
    if (slot >= 0)
        return CloseGameWindow(active);
    return true;
}

void DestroyGameWindows() {
    // The table's destruction takes the side windows and every pane with it; a slot the table
    // did not empty goes here.
    for (int slot = 0; slot < kWindowSlotCount; ++slot)
        DestroySlotWindow(slot);
    // Unlike CloseGameWindow, this way out neither asks about a changed game nor can be refused.
    // The kinds and flags defined at the top go back to their starting values, so a later table
    // does not inherit a choice or a dirty mark.
    gTableOrigin = {};
    gTableKind = GameKind::kNone;
    gTableOpen = 0;
    gGameDirty = 0;
    gSaveDeferred = 0;
    gUseEditionKind = 1;
    gCurrentGameKind = GameKind::kSchafkopf;
    gChosenGameKind = GameKind::kNone;
    gFourPlayerTableOpen = 1;
    ShowForwardingKindMenu();
}

void CloseChildWindows() {
    for (int slot = 1; slot < kWindowSlotCount; ++slot) {
        // A refusal is not passed on: a window that may not close during a wait simply stays.
        // Without the test for the room panel's slot this loop would close the table itself.
        if (slot != kRoomPanelSlot && gWindowSlots[slot])
            CloseGameWindow(gWindowSlots[slot]);
    }
}

void GoToReception() {
    if (!gWindowSlots[kTableSlot])
        return;
    // Stopping at 15 spares the room panel's slot and with it the table's window, which stays open
    // while its pane leaves the table.
    for (int slot = 1; slot <= 15; ++slot) {
        if (gWindowSlots[slot])
            CloseGameWindow(gWindowSlots[slot]);
    }
    if (TablePane* pane = GetTablePane())
        pane->LeaveTable();
}

void ClosePlayerWindows() {
    for (int slot : kOpenCardsSlots) {
        if (gWindowSlots[slot])
            CloseGameWindow(gWindowSlots[slot]);
    }
    if (gWindowSlots[2])
        CloseGameWindow(gWindowSlots[2]);
}

void RedrawWindows(bool withScoreSlots, bool withDirectorSlots) {
    if (QuitRequested())
        return;
    HWND port = nullptr;
    GetPort(&port);
    for (int slot = 1; slot < kWindowSlotCount; ++slot) {
        HWND window = gWindowSlots[slot];
        // Comparing handles leaves out the room panel's slot together with the table.
        if (!window || window == gWindowSlots[kTableSlot])
            continue;
        if ((slot == 3 || slot == 6) && !withScoreSlots)
            continue;
        if ((slot == 7 || slot == 8) && !withDirectorSlots)
            continue;
        // InvalidateRect only marks the window; it is painted when its paint message is handled.
        // FALSE leaves the background unerased.
        if (!InvalidateRect(window, nullptr, FALSE))
            SysBeep(1);
    }
    if (port)
        SetPort(port);
}

void InvalidateAllWindows() {
    for (int slot = 0; slot < kWindowSlotCount; ++slot) {
        // The table is marked twice, through its own slot and the room panel's, which costs
        // nothing because Windows merges the areas to be painted.
        if (gWindowSlots[slot] && gPaneSlots[slot])
            InvalidateRect(gWindowSlots[slot], nullptr, FALSE);
    }
}

void RedrawPlayerWindows() {
    for (int slot : kOpenCardsSlots) {
        // One open window is enough, since RedrawWindows goes through all side windows itself.
        // Slots 3, 6, 7 and 8 are left out by the two false arguments.
        if (gWindowSlots[slot]) {
            RedrawWindows(false, false);
            return;
        }
    }
}

void UpdateScoreWindows(bool withDirectorSlots) {
    if (!gDirectorRunsTables)
        return;
    for (int slot : {3, 6}) {
        if (gPaneSlots[slot])
            gPaneSlots[slot]->Refresh();
    }
    if (!withDirectorSlots)
        return;
    for (int slot : {7, 8}) {
        if (gPaneSlots[slot])
            gPaneSlots[slot]->Refresh();
    }
}

void UpdateTableTitle() {
    if (Pane* pane = gPaneSlots[kTableSlot])
        pane->UpdateTitle();
}

// The flags come in another order than in ApplyViewChange, which has layoutChanged first. As all
// are bool, the compiler does not notice a mix-up.
void RebuildWindows(bool superSmallChanged, bool fullSizeChanged, bool layoutChanged) {
    HWND port = nullptr;
    GetPort(&port);
    if (AnyFlag(superSmallChanged, fullSizeChanged, layoutChanged) && gSettings)
        gSettings->ReloadCardPictures();
    for (int slot : {0, 1, 4, 5, 14}) {
        HWND window = gWindowSlots[slot];
        Pane* pane = gPaneSlots[slot];
        if (!window || !pane)
            continue;
        if (slot == kTableSlot) {
            auto* table = static_cast<TablePane*>(pane);
            if (layoutChanged)
                table->LoadTableGraphics();
            // A change to the super-small setting alone leaves the table's size as it is and
            // affects only the open-cards windows and slot 1.
            if (superSmallChanged && !fullSizeChanged)
                continue;
        }
        SetPort(window);
        RECT bounds;
        pane->GetBounds(&bounds);
        SizeWindow(window, bounds.right - bounds.left,
                   bounds.bottom - bounds.top + (slot == kTableSlot ? 1 : 0));
        pane->LayoutControls(layoutChanged);
        InvalidateRect(window, nullptr, FALSE);
        if (slot == kTableSlot)
            SizeMainWindowAroundTable(4);
    }
    // The table has its new size: a side window now beside the main window, or over a plate,
    // a bid or the hand of the new layout, goes to a place of its own again.
    if (layoutChanged)
        PlaceSideWindowsAgain();
    if (port)
        SetPort(port);
}

namespace {
// The director's series starts again with the changed settings (a table mode, a series end).
// A league or tournament under way that the settings still name keeps its pairings and
// standings: a new start would lose every game played in it.
void RestartSeriesWithSettings() {
    if (!gDirector || !gSettings)
        return;
    const SeriesBlock& series = gDirector->series;
    // A started league with the table mode still on league goes on untouched. If the mode is now
    // practice, or the series is of another kind, it is ended and started anew.
    if (series.started && series.seriesMode == gSettings->body.tableMode &&
        (series.seriesMode == kLeagueMode || series.seriesMode == kTournamentMode))
        return;
    gDirector->EndSeriesCall();
    gDirector->StartSeries();
}

} // namespace

void ApplyViewChange(bool layoutChanged, bool superSmallChanged, bool fullSizeChanged, int) {
    HWND port = nullptr;
    GetPort(&port);
    gGameDirty = 1;
    const bool anyFlag = AnyFlag(layoutChanged, superSmallChanged, fullSizeChanged);
    if (Pane* pane = gPaneSlots[kTableSlot]) {
        // The pane takes over the settings first, because RebuildWindows then reads the pane's
        // bounds to size the windows.
        pane->ApplySettings();
        // The foyer's pictures and controls follow the table's new size.
        if (auto* panel = static_cast<RoomPanel*>(gPaneSlots[kRoomPanelSlot]);
            panel && gWindowSlots[kRoomPanelSlot] && gStoryMode)
            panel->LayoutRoomPanel();
        if (anyFlag)
            RebuildWindows(superSmallChanged, fullSizeChanged, layoutChanged);
        // Open-cards windows stay only in practice mode, where their titles get the Skat game's
        // names again. Players 1, 2 and 3 stand for slots 4, 5 and 14.
        if (gSettings && gSettings->body.tableMode == kTableModePractice) {
            for (int player = 1; player <= 3; ++player) {
                HWND window = gWindowSlots[kOpenCardsSlots[player - 1]];
                if (!window || !gSkatGame)
                    continue;
                char name[kPlayerNameSize];
                gSkatGame->GetPlayerNameC(name, player);
                SetWTitle(window, name);
            }
        } else {
            ClosePlayerWindows();
        }
        if (gWindowSlots[kTableSlot])
            InvalidateRect(gWindowSlots[kTableSlot], nullptr, FALSE);
        RedrawWindows(true, true);
    } else if (anyFlag && gSettings) {
        gSettings->ReloadCardPictures();
    }
    UpdatePlayerMenuNames();
    if (port)
        SetPort(port);
    if (gSettings) {
        const std::int16_t mode = gSettings->body.tableMode;
        // League and tournament tables are always run by the director; in other modes the low byte
        // of networkGame decides, so 0 turns it off and 1 turns it on.
        gDirectorRunsTables = (mode == kTableModeLeague || mode == kTableModeTournament)
                                  ? 1
                                  : static_cast<std::uint8_t>(gSettings->body.networkGame & 0xFF);
    }
    RestartSeriesWithSettings();
    WritePreferences();
}

void OpenPlayerWindowForSeat(int seat) {
    TablePane* pane = GetTablePane();
    if (!pane)
        return;
    const bool anyShown =
        pane->openCardsShown[0] || pane->openCardsShown[1] || pane->openCardsShown[2];
    // In practice mode one window already shown brings up the whole set, the third only with four
    // players. Otherwise a Skat table opens the window of the given seat and the other kinds open
    // window 1, so seat 2 at a Schafkopf table opens window 1.
    if (anyShown && gSettings && gSettings->body.tableMode == kTableModePractice) {
        OpenOpenCardsWindow(1);
        OpenOpenCardsWindow(2);
        if (pane->GetPlayerCount() == 4)
            OpenOpenCardsWindow(3);
        return;
    }
    OpenOpenCardsWindow(pane->GetGameKind() == GameKind::kSkat ? seat : 1);
}

void OpenFirstPlayerWindow() {
    OpenOpenCardsWindow(1);
}

void OpenPlayerWindow(int player) {
    OpenOpenCardsWindow(player);
}

void SetOpenCardsShown(int player) {
    TablePane* pane = GetTablePane();
    // Players count from 1 and the marks from 0; a number outside 1 to 3 or a missing table is
    // ignored.
    if (pane && player >= 1 && player <= 3)
        pane->openCardsShown[player - 1] = 1;
}

void ClearOpenCardsShown(HWND window) {
    TablePane* pane = GetTablePane();
    if (!pane || !window)
        return;
    for (int i = 0; i < 3; ++i) {
        // The window must still be in its slot when this runs, or its mark stays set.
        if (gWindowSlots[kOpenCardsSlots[i]] == window)
            pane->openCardsShown[i] = 0;
    }
}

void ShowTheEndBySeat(const TheEndOrder* record, const char* text0, const char* text1,
                      const char* text2, int kind) {
    // r0 and r1 are the places of text0 and text1, with 2 for first, 1 for second and 0 for last;
    // text2 takes the remaining place. With r0 = 1 and r1 = 2 the order is text1, text0, text2.
    // The record must not be null.
    const int r0 = record->r0;
    const int r1 = record->r1;
    if (r0 == 2 && r1 == 1)
        ShowTheEnd(text0, text1, text2, kind);
    else if (r0 == 2)
        ShowTheEnd(text0, text2, text1, kind);
    else if (r0 == 1 && r1 == 2)
        ShowTheEnd(text1, text0, text2, kind);
    else if (r1 == 2)
        ShowTheEnd(text1, text2, text0, kind);
    else if (r0 == 1)
        ShowTheEnd(text2, text0, text1, kind);
    else
        ShowTheEnd(text2, text1, text0, kind);
}

void NotifyStatisticsChanged(std::int32_t, std::int32_t) {}
void NotifySessionEvent(void*) {}
// Does nothing, so the tables' notifyCardPlaced service, which ends here, has no effect in this
// shell; notifyTableEvent likewise ends in the empty NotifyTableEvent.
void NotifyCardPlaced() {}
void NotifyBidValue(void*, std::int32_t) {}
void NotifyTableEvent(int, void*, void*, int, std::int32_t) {}
