// The game file commands: saving is put off during a wait and otherwise handed to the
// document with the table's list; opening asks about the running game, lets the document read
// and check the file, and only then closes the table and rebuilds it around the saved game.
// Also the menu state and the opponents' names in the menu.
#include "shell/win32/GameFileCommands.h"

#include <windows.h>

#include "platform/Alerts.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "ResourceIds.h"
#include "document/win32/GameDocumentWin.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatDocumentController.h"
#include "games/skat/SkatScoreList.h"
#include "media/win32/ExtensionManager.h"
#include "net/Network.h"
#include "platform/Handles.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Menus.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Edition.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/win32/Startup.h"
#include "shell/win32/Waits.h"
#include "shell/win32/WindowManager.h"
#include "story/win32/RoomPanel.h"
#include "tournament/ComputerStyles.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/SeatRequests.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TableMenuItems.h"
#include "views/common/win32/TablePane.h"

namespace {

GameDocumentFactory gDocumentFactory;

// The list the open table keeps its games in: the Skat score list, or the game list of the
// Doppelkopf or Schafkopf controller; null without a table pane or list.
bool TableList(Handle* list) {
    TablePane* pane = GetTablePane();
    if (!pane)
        return false;
    switch (pane->GetGameKind()) {
    case GameKind::kSkat:
        if (!gSkatGame)
            return false;
        *list = gSkatGame->listHandle;
        return true;
    case GameKind::kDoppelkopf:
        if (!gDoppelkopfGame)
            return false;
        *list = gDoppelkopfGame->gameListHandle;
        return true;
    case GameKind::kSchafkopf:
        if (!gSchafkopfGame)
            return false;
        *list = gSchafkopfGame->gameListHandle;
        return true;
    default:
        return false;
    }
}

// The games played so far: the count at the head of the list.
std::int32_t ListGameCount(Handle list) {
    if (GetHandleSize(list) < static_cast<std::int32_t>(sizeof(std::int32_t)))
        return 0;
    std::int32_t count = 0;
    std::memcpy(&count, list, sizeof count);
    return count;
}

// The list saved with the game goes to the document.
bool StoreRecordHandle(GameDocumentWin* document) {
    // The director's tables keep their games so far with their pairings in the file.
    if (gDirector)
        AttachTableResults(*gDirector);
    Handle list = nullptr;
    if (!document || !TableList(&list))
        return false;
    document->SetRecordHandle(list);
    return true;
}

// A moment the table cannot bring back from a file is refused before anything is written.
bool RefusesMoment(TablePane* pane) {
    const char* why = pane->UnsavableMomentText();
    if (!why)
        return false;
    ShowTextBox(gMainWindow, "Stop", why, kBoxOk | kBoxIconError);
    return true;
}

GameDocumentWin* MakeDocument() {
    return gDocumentFactory ? gDocumentFactory() : new GameDocumentWin;
}

} // namespace

void SetGameDocumentFactory(GameDocumentFactory factory) {
    gDocumentFactory = std::move(factory);
}

// Between deals the game is not running, yet the games already in the list would be lost
// with the table: the question comes whenever the list holds one.
bool AskSaveGame(bool* save) {
    *save = false;
    TablePane* pane = GetTablePane();
    Handle list = nullptr;
    if (pane && !pane->IsGameRunning() && !(TableList(&list) && ListGameCount(list) > 0))
        return true;
    char text[kStringBufferSize];
    GetIndString(text, StringList::kFourSeatNotes, 251);
    const int answer = ShowTextBox(gMainWindow, "", text, MB_ICONQUESTION | MB_YESNOCANCEL);
    *save = answer == IDYES;
    return answer != IDCANCEL;
}

bool SettleChangedGame() {
    if (!gTableOpen || !gGameDirty)
        return true;
    bool save = false;
    if (!AskSaveGame(&save))
        return false;
    return !save || SaveGame();
}

bool SaveGame() {
    if (!GetTablePane())
        return false;
    gSaveDeferred = 0;
    if (gWaitDepth > 0) {
        gSaveDeferred = 1;
        return false;
    }
    if (RefusesMoment(GetTablePane()))
        return false;
    if (!gGameDocument || !StoreRecordHandle(gGameDocument))
        return false;
    if (!gGameDocument->SaveAs(GetTablePane()->phase, 0))
        return false;
    gGameDirty = 0;
    // The title names the game's file from its first save on.
    GetTablePane()->UpdateTitle();
    return true;
}

bool SaveGameAs() {
    if (!GetTablePane() || !gGameDocument || RefusesMoment(GetTablePane()))
        return false;
    StoreRecordHandle(gGameDocument);
    GameDocumentWin* document = MakeDocument();
    if (!document)
        return false;
    document->Reset(gSkatGame, gDoppelkopfGame, gSchafkopfGame, gSettings);
    document->CopyHeader(*gGameDocument);
    if (!document->SaveAs(GetTablePane()->phase, 0)) {
        delete document;
        return false;
    }
    if (gSkatGame)
        gSkatGame->document = document;
    if (gDoppelkopfGame)
        gDoppelkopfGame->document = document;
    if (gSchafkopfGame)
        gSchafkopfGame->document = document;
    delete gGameDocument;
    gGameDocument = document;
    gGameDirty = 0;
    GetTablePane()->UpdateTitle();
    return true;
}

// The running game is asked about first, as closing it would ask; then the file is read and
// checked whole. A refused file changes nothing: the table stays open with its game and the
// document keeps its file, so the next save cannot overwrite the refused one.
bool OpenGame() {
    if (!gGameDocument)
        return false;
    if (gTableOpen && (gEventSoundDepth > 0 || gWaitDepth > 0))
        return false;
    if (!SettleChangedGame())
        return false;
    if (!gGameDocument->Open(0))
        return false;
    const std::uint8_t dirty = gGameDirty;
    gGameDirty = 0; // asked above: closing asks nothing more
    if (gTableOpen && !CloseWindows(true)) {
        gGameDirty = dirty;
        return false;
    }
    const bool loaded = LoadGameFile();
    if (gSettings && gSettings->body.playerVoices[0] < 1)
        gSettings->body.playerVoices[0] = 1;
    return loaded;
}

namespace {

// What opening a saved game leaves as the player has it: the card sizes and picture switches,
// the suit-name choice, the values kept across an open and the window places.
struct KeptAcrossOpen {
    explicit KeptAcrossOpen(const SettingsBody& body)
        : superSmallCards(body.superSmallCards), ownCardsFullSize(body.ownCardsFullSize),
          cardSize(body.cardSize), motive(body.motive), cardSet(body.cardSet),
          suitNameChoice(body.suitNameChoice[6]), alwaysZero(body.alwaysZero) {
        std::memcpy(keptOnOpen, body.keptOnOpen, sizeof keptOnOpen);
        std::memcpy(windowRects, body.windowRects, sizeof windowRects);
    }
    std::int16_t superSmallCards, ownCardsFullSize, cardSize, motive, cardSet, suitNameChoice;
    std::int32_t alwaysZero;
    std::int32_t keptOnOpen[3];
    WindowRect windowRects[kWindowRectCount];
};

void ApplyDeckChoice(const KeptAcrossOpen& kept) {
    SettingsBody& body = gSettings->body;
    if (body.motive != kept.motive && gDeckManager)
        gDeckManager->SelectExtension(&body.motive);
    if (body.cardSet != kept.cardSet) {
        if (!gDeckManager || gDeckManager->IsDeckAvailable(body.cardSet - 1))
            gSettings->ApplySettings();
        else
            body.cardSet = kept.cardSet;
    }
}

// Whether the file's series had begun play and its tables are to be seated again: the director
// runs them, its play had begun and the document restores no table itself.
bool SeatsSavedTables() {
    return gDirector && gDirector->series.started == 1 && gDirectorRunsTables &&
           !gGameDocument->restoreFlag;
}

// The games the local player's pairing had when the file was saved (null without one).
Handle StoredGamesOfLocalTable() {
    const int table = gDirector->localSeat >= 0
                          ? FindTableOfPlayer(*gDirector, gDirector->localSeat)
                          : -1;
    if (table < 0)
        return nullptr;
    const int pairing = gDirector->tables[static_cast<std::size_t>(table)].pairing;
    const std::vector<Handle>& results = gDirector->lists.Results(kPairingList);
    if (pairing < 0 || pairing >= static_cast<int>(results.size()))
        return nullptr;
    return results[static_cast<std::size_t>(pairing)];
}

// The local player's table shows the games its pairing already has: a copy of the stored list
// becomes the list of the controller the table pane plays on. False when there is none.
bool ShowStoredGames(TablePane* pane) {
    Handle stored = StoredGamesOfLocalTable();
    Handle copy = stored;
    switch (pane->GetGameKind()) {
    case GameKind::kSkat:
        if (!gSkatGame || !IsSkatScoreListSound(stored) || SkatScoreHead(stored)->count < 1 ||
            HandToHand(&copy) != 0 || !copy)
            return false;
        DisposeHandle(gSkatGame->listHandle);
        gSkatGame->listHandle = copy;
        gSkatGame->gamesCount = static_cast<std::int16_t>(SkatScoreHead(copy)->count);
        break;
    case GameKind::kDoppelkopf:
    case GameKind::kSchafkopf: {
        FourSeatController* local = pane->GetGameKind() == GameKind::kDoppelkopf
                                        ? static_cast<FourSeatController*>(gDoppelkopfGame)
                                        : gSchafkopfGame;
        if (!local || !IsGameListSound(stored) || GameListHead(stored)->count < 1 ||
            HandToHand(&copy) != 0 || !copy)
            return false;
        if (!local->ReplaceGameList(copy)) {
            DisposeHandle(copy);
            return false;
        }
        break;
    }
    default:
        return false;
    }
    Handle list = nullptr;
    if (TableList(&list))
        gGameDocument->SetRecordHandle(list); // the old list is gone
    return true;
}

// What the table does once the director has seated the file's tables again.
enum class SeatedTable {
    kStops,           // the file seats no table: the table waits without a game
    kGoesOnAtPhase,   // the table goes on at the document's phase
    kDealtByDirector, // the director has dealt the player's table already: it is under way
};

// A table between its deal and the end of its game.
bool UnderWay(TablePhase phase) {
    return phase == TablePhase::kDeal || phase == TablePhase::kDealing ||
           phase == TablePhase::kBidding || phase == TablePhase::kPlay;
}

// The deal the file's Skat table showed its player, in the player's view. The director deals
// anew as it seats the tables again (and tells the player's table so): a game saved between its
// deal and its first bid is dealt the file's cards again instead. A file saved at a later
// phase, or once a game was declared, holds a game already booked: the next deal follows.
struct ShownSkatDeal {
    bool held = false;
    std::uint8_t cards[kSkatDeckSize] = {};
    int dealer = 0;
};

ShownSkatDeal ShownDealOfFile(TablePane* pane) {
    ShownSkatDeal deal;
    TablePhase saved = TablePhase::kNoGame;
    if (pane->GetGameKind() != GameKind::kSkat || !gSkatGame ||
        !TablePhaseFromSaved(gGameDocument->header.phase, &saved) ||
        (saved != TablePhase::kDeal && saved != TablePhase::kDealing) || gSkatGame->gameDeclared ||
        !gSkatGame->IsDealCopyComplete())
        return deal;
    deal.held = true;
    std::memcpy(deal.cards, gSkatGame->dealCopy, sizeof deal.cards);
    deal.dealer = gSkatGame->dealer;
    return deal;
}

// The director takes over a table it runs and seats the file's tables again.
SeatedTable SeatDirectorTables(TablePane* pane) {
    const bool seatTables = SeatsSavedTables();
    const ShownSkatDeal shownDeal = seatTables ? ShownDealOfFile(pane) : ShownSkatDeal{};
    if (gDirector) {
        if (!seatTables)
            pane->SetPhase(TablePhase::kNoGame, 0);
        gDirector->ResetSeats();
        // The file's series seats its tables by its own game: four to a Schafkopf or
        // Doppelkopf table, whatever game the program played before.
        if (auto* four = dynamic_cast<FourPlayerDirector*>(gDirector))
            four->SetGameKind(four->series.gameKind);
        // The file's own player takes its seat again, also where no other player may join
        // (outside the pub story, without a server).
        SetLocalTable(gDirector, pane, seatTables);
        if (gDirector->series.started) {
            ClearDirectorSeriesValue();
            gDirector->BeginPlay(0);
            gDirector->series.started = 1;
        }
    }
    if (pane->window)
        ShowWindow(pane->window, SW_SHOW);
    if (seatTables) {
        SeatWaitingPairings(*gDirector, -1);
        // The refresh below deals at once at every seated table: the local player's table goes
        // on at that deal, with or without games already played. Left waiting for a deal, it
        // would never see the one the director already holds it to.
        const bool seated = gDirector->localSeat >= 0 &&
                            FindTableOfPlayer(*gDirector, gDirector->localSeat) >= 0;
        const bool stored = ShowStoredGames(pane);
        // The player's own four-seat table is the pane's game, which the file holds as it
        // stood: it goes on at the file's phase.
        if (seated && PlaysDirectedTable(gDirector, pane->GetController())) {
            InvalidateAllWindows();
            return SeatedTable::kGoesOnAtPhase;
        }
        if (seated && shownDeal.held)
            DealPlayersDealAgain(*gDirector, gDirector->localSeat, shownDeal.cards,
                                 shownDeal.dealer);
        const TablePhase phase = stored || seated ? TablePhase::kDeal : TablePhase::kNoGame;
        gGameDocument->header.phase = SavedTablePhase(phase);
        RefreshAllTables(*gDirector, 0);
        if (seated && UnderWay(pane->phase)) {
            // Dealt again, the table would lose the computer seats' bids that the director
            // may have told it while its deal was shown.
            InvalidateAllWindows();
            return SeatedTable::kDealtByDirector;
        }
    }
    InvalidateAllWindows();
    return seatTables ? SeatedTable::kGoesOnAtPhase : SeatedTable::kStops;
}

// The series mode the file's director holds decides who runs the table; a plain table, or a
// director's table seated again, goes on at the document's phase.
void HandTableToDirector(TablePane* pane) {
    SettingsBody& body = gSettings->body;
    if (gDirector &&
        !(body.tableMode == kTableModePractice && gDirector->series.seriesMode == kSingleTableMode)) {
        const std::int16_t mode = gDirector->series.seriesMode;
        if (mode == kSingleTableMode || mode == kLeagueMode || mode == kTournamentMode)
            body.tableMode = mode;
        else
            gDirector->ReturnToSingleTable();
    }
    gDirectorRunsTables = (body.tableMode == 2 || body.tableMode == 8)
                              ? 1
                              : static_cast<std::uint8_t>(body.networkGame & 0xFF);
    SeatedTable seated = SeatedTable::kGoesOnAtPhase;
    if (gDirectorRunsTables || (body.tableMode != 1 && body.tableMode != 4)) {
        if (gDirectorRunsTables) {
            pane->directorRun = 1;
            StartDirectorSeries(false, true);
        }
        seated = SeatDirectorTables(pane);
    }
    if (seated == SeatedTable::kStops)
        return;
    if (seated == SeatedTable::kGoesOnAtPhase) {
        SetPort(pane->window);
        // The table's own lettering, before its phase draws anything.
        TextFont(3);
        TextSize(12);
        // The reader refused a file whose phase no table has.
        TablePhase saved = TablePhase::kNoGame;
        TablePhaseFromSaved(gGameDocument->header.phase, &saved);
        pane->SetPhase(saved, 1);
    }
    gGameDirty = 0;
}

} // namespace

// Rebuilds the table around the game that the document has read and checked: it is moved
// into the live objects only now, after the old table is closed.
bool LoadGameFile() {
    if (!gGameDocument || !gSettings) {
        gUseEditionKind = 1;
        return false;
    }
    SettingsBody& body = gSettings->body;
    const KeptAcrossOpen kept(body);
    gUseEditionKind = 0;
    gSettings->ResetTableMode();
    if (gDirector)
        gDirector->ReturnToSingleTable();
    body.soundOn = 0;
    gDirectorRunsTables = 0;
    gGameDocument->CommitOpened(gOpenShiftHeld != 0);
    // The next save writes the list of the table the game is opened at.
    if (HeaderGameKind(gGameDocument->header) == GameKind::kSkat) {
        if (gSkatGame)
            gGameDocument->SetRecordHandle(gSkatGame->listHandle);
    } else if (HeaderGameKind(gGameDocument->header) == GameKind::kDoppelkopf) {
        if (gDoppelkopfGame)
            gGameDocument->SetRecordHandle(gDoppelkopfGame->gameListHandle);
    } else if (gSchafkopfGame) {
        gGameDocument->SetRecordHandle(gSchafkopfGame->gameListHandle);
    }

    gWaitDepth = 0;
    body.suitNameChoice[6] = kept.suitNameChoice;
    gTableKind = HeaderGameKind(gGameDocument->header);
    // The motives of a three-seat table differ from a four-seat one's.
    gTableGameKind = static_cast<std::int16_t>(gTableKind);
    gTableOpen = 1;
    body.cardSize = kept.cardSize;
    body.superSmallCards = kept.superSmallCards;
    body.ownCardsFullSize = kept.ownCardsFullSize;
    body.alwaysZero = kept.alwaysZero;
    std::memcpy(body.keptOnOpen, kept.keptOnOpen, sizeof kept.keptOnOpen);
    // The game goes on with the story as it was saved with it.
    gStoryMode = StoryModeOf(body);

    NewGame(false, false);
    TablePane* pane = GetTablePane();
    if (!pane) {
        CloseWindows(true);
        gUseEditionKind = 1;
        return false;
    }
    ApplyDeckChoice(kept);
    // A game opened in the story sits the room's own opponents at the table: they are put into
    // the settings before the table takes them, so that the seats play as the settings say.
    if (auto* room = dynamic_cast<RoomPanel*>(pane->roomPanel); gStoryMode && room)
        room->ApplyRoomOpponents(pane->GetRoom(), 0);
    pane->ApplySettings();
    std::memcpy(body.windowRects, kept.windowRects, sizeof kept.windowRects);
    if (body.superSmallCards != kept.superSmallCards ||
        body.ownCardsFullSize != kept.ownCardsFullSize) {
        gSettings->ReloadCardPictures();
        pane->LayoutControls(0);
    }
    HandTableToDirector(pane);
    pane->UpdateTitle();
    if (body.networkGame != 0 && pane->window)
        CloseGameWindow(pane->window);
    UpdatePlayerMenuNames();
    if (HWND table = gWindowSlots[kTableSlot])
        ShowWindow(table, SW_SHOW);
    ApplyNewGameDefaults();
    gUseEditionKind = 1;
    return true;
}

void UpdateMenus() {
    HMENU menu = gMainMenu;
    if (!menu)
        return;
    SetMenuItemEnabled(menu, kMenuNew, !gTableOpen);
    SetMenuItemEnabled(menu, kMenuOpen, true);
    SetMenuItemEnabled(menu, kMenuManualDeal, false);
    if (gSettings)
        SetMenuItemChecked(menu, kMenuSuperSmallCards, gSettings->body.superSmallCards != 0);
    // The check mark shows the switch "Show Rule Notes" toggles: the Schafkopf table's record,
    // the Doppelkopf one at the other tables.
    if (ForwardingKind() == GameKind::kSchafkopf) {
        if (SchafkopfOptions* options = SchafkopfOptionsRecord()) {
            SetMenuItemChecked(menu, kMenuRuleNotes, options->showRuleNotes != 0);
        }
    } else if (DoppelkopfOptions* options = DoppelkopfOptionsRecord()) {
        SetMenuItemChecked(menu, kMenuRuleNotes, options->showRuleNotes != 0);
    }
    Pane* pane = gPaneSlots[kTableSlot];
    if (gTableOpen && pane)
        pane->UpdateMenus();
    if (gTableOpen && !pane) {
        SetMenuItemEnabled(menu, kMenuNew,
                           gDirectorRunsTables && gSettings && gSettings->body.sessionActive == 0);
    }
    // Without a table pane the table procedure answers every command with nothing, "Play
    // Rating" included: the game and window items are greyed, also once the table is closed.
    if (!pane) {
        for (int id : kTableMenuItems)
            SetMenuItemEnabled(menu, id, false);
    }
    // With none of the game's windows open there is nothing to close, and with no table pane
    // nothing to save: the items would do nothing at all.
    bool windowOpen = false;
    for (HWND window : gWindowSlots)
        windowOpen = windowOpen || window != nullptr;
    SetMenuItemEnabled(menu, kMenuClose, windowOpen);
    SetMenuItemEnabled(menu, kMenuSave, pane != nullptr);
    SetMenuItemEnabled(menu, kMenuSaveAs, pane != nullptr);
    // The network settings have nothing to set in this program.
    SetMenuItemEnabled(menu, kMenuNetwork, false);
    const bool hosting = IsHostingTables();
    SetMenuItemEnabled(menu, kMenuHostTables, !hosting);
    SetMenuItemEnabled(menu, kMenuStopHosting, hosting);
}

void UpdatePlayerMenuNames() {
    if (!gMainMenu || !gSkatGame)
        return;
    // The Skat table's own menu names its two opponents' items; the program's menu keeps
    // the third name while a Skat table is open.
    const bool skat = gTableKind == GameKind::kSkat;
    const bool skatMenu = skat && GetMenuState(gMainMenu, kMenuSkatOpenCardsSeat1, MF_BYCOMMAND) !=
                                      static_cast<UINT>(-1);
    const int firstItem = skatMenu ? kMenuSkatOpenCardsSeat1 : kMenuOpenCardsSeat1;
    // The seats are named as the open table names them, which a series' table has from its
    // director: never the names an earlier table left.
    TablePane* table = GetTablePane();
    GameController* names = table && table->controller ? table->controller : gSkatGame;
    for (int player = 1; player <= 3; ++player) {
        if (player == 3 && skat)
            break;
        char name[kPlayerNameSize] = {};
        names->GetPlayerNameC(name, player);
        char text[kPlayerNameSize + 16];
        std::snprintf(text, sizeof text, "%.200s...\tCtrl+%d", name, player + 4);
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING;
        item.dwTypeData = text;
        SetMenuItemInfoA(gMainMenu, static_cast<UINT>(firstItem - 1 + player), FALSE, &item);
    }
}

void StartDirectorSeries(bool fresh, bool) {
    if (!gDirector || !gSettings)
        return;
    if (!gSettings->body.networkGame && !(gStoryMode && gDirectorRunsTables))
        return;
    gDirector->SetSeriesParameters(0, 3);
    if (fresh) {
        gDirector->StartSeries();
        gDirector->BeginPlay(1);
    }
    RefreshGameSetup();
}

void ClearDirectorSeriesValue() {
    if (gDirector)
        gDirector->seriesValue = 0;
}
