#include "views/skat/win32/SkatTablePane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "media/DeckManager.h"
#include "media/SoundEventPlayback.h"
#include "media/win32/ExtensionManager.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/Standings.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/SuitNames.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/common/win32/TableServices.h"

namespace {
constexpr int kSkatWordText = 3;          // "Skat"
constexpr int kSpeechFirstText = 4;       // "I bid:" ... "Bid value: "
constexpr int kNoGameChosen = 10;         // "You have forgotten to enter, what you want to play!"
constexpr int kTwoCardsMissing = 29;      // "You must still select two cards for the skat."
constexpr int kMyRemainingCards = 30;     // list 1503 "my remaining cards"
constexpr int kRemainingCards = 31;       // list 1503 "Remaining cards"

// The game list's entries, counted from 0 in the full list.
constexpr int kFirstSuitEntry = 1;
constexpr int kGrandEntry = 5;
constexpr int kNullEntry = 6;
constexpr int kNullOuvertHandEntry = 9;

// The declaration's announcement bits and the box of each.
struct Announcement {
    int box;
    int bit;
};
constexpr Announcement kAnnouncements[] = {
    {kSkatHandBox, 0x20}, {kSkatOuvertBox, 0x100}, {kSkatSchneiderBox, 0x40}, {kSkatSchwarzBox, 0x80}};

// The full list's entries of the declaration words that select one.
struct GameEntry {
    int word;
    int entry;
};
constexpr GameEntry kGameEntries[] = {{0x1, 1},     {0x2, 2},     {0x4, 3},
                                      {0x8, 4},     {0x10, 5},    {0x200, 6},
                                      {0x400, 7},   {0x800, 8},   {0x1000, 9}};
constexpr int kGameBits = 0x1E1F;
constexpr int kNullWords[] = {0x200, 0x400, 0x800, 0x1000};
constexpr const char* kHowToStartText = "Click on the table or on Continue to deal.";
constexpr int kOuvertWords = 0x100 | 0x800 | 0x1000;

HBITMAP LoadPanePicture(int id) {
    return static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
}

void ReleasePanePicture(HBITMAP& picture) {
    if (picture)
        ReleaseResource(picture, kPictureResource);
    picture = nullptr;
}

// The first suit name's entry of gSkatGameNames the lists show by the selected deck.
int SuitNameBase() {
    return gDeckVariant == 1 ? kSkatSecondSuitNames : 0;
}

} // namespace

// ---- set-up ---------------------------------------------------------------------------------

SkatTablePane::~SkatTablePane() {
    ReleasePanePicture(closingPicture);
    ReleasePanePicture(gameInfoPicture);
    ReleasePanePicture(skatAreaPicture);
    delete badge;
    badge = nullptr;
}

SkatController* SkatTablePane::Skat() {
    return static_cast<SkatController*>(controller);
}

void SkatTablePane::InitGame(SkatController* skat, Settings* tableSettings, HWND tableWindow,
                             void* gameDocument, int keep, FoyerPane* panel, int clearClock) {
    InitTable(skat, tableSettings, tableWindow, panel);
    if (skat)
        skat->OpenTable(clearClock != 0, keep != 0);
    // A game opened or restored here is booked by its own end, whatever the table played before:
    // the table's flow is made afresh when its deal needs one.
    ownFlow.reset();
    delete badge;
    badge = new SeatRoleBadge;
    badge->Init();
    scaledLayout = 0;
    document = gameDocument;
    speechOn = 1;
    sortFlag = 1;
    cardEntry = 1;
    bockFlag = 0;
    UpdateTitle();
    for (int id = kSkatContinue; id <= kSkatDeclareHand; ++id)
        if (Item(id))
            GetItemRectInClient(window, id, &controlRects[id]);
    {
        PortScope port(window);
        closingPicture = LoadPanePicture(1504);
        gameInfoPicture = LoadPanePicture(3007);
        skatAreaPicture = LoadPanePicture(1508);
    }
    FillBidList();
    bidValueCount = static_cast<std::int16_t>(gBidValueCount);
    bidListId = kSkatBidList;
    gameListId = kSkatGameList;
    trickDone = 0;
    for (int i = 0; i < kSkatSpeechTextCount; ++i)
        GetIndString(speechTexts[i], StringList::kTableTexts,
                     static_cast<std::int16_t>(kSpeechFirstText + i));
    GetIndString(skatWord, StringList::kTableTexts, kSkatWordText);
    GetIndString(myRemainingCards, StringList::kTableLines, kMyRemainingCards);
    GetIndString(remainingCards, StringList::kTableLines, kRemainingCards);
    FillSkatGameNames();
    DrawStatusBarFrame();
    LayoutControls(scaledLayout == 0 && TableSize() == 0);
    SetPhase(gStoryMode ? TablePhase::kRoom : TablePhase::kNoGame, keep);
}

// The bid list's values are the window adapter's; the pane keeps their number.
void SkatTablePane::FillBidList() {
    bidValueCount = static_cast<std::int16_t>(gBidValueCount);
}

// ---- the small slots ------------------------------------------------------------------------

void SkatTablePane::GetBounds(RECT* bounds) {
    Pane::GetBounds(bounds);
}
GameKind SkatTablePane::GetGameCode() {
    return GameKind::kSkat;
}
GameKind SkatTablePane::GetGameKind() {
    return GameKind::kSkat;
}
int SkatTablePane::GetPlayerCount() {
    return 3;
}
void SkatTablePane::DrawStatusBar() {
    TablePane::DrawStatusBar();
}
std::uint32_t SkatTablePane::GetKindCode() {
    return 0x736B6174; // 'skat'
}

int SkatTablePane::GetSideColumnWidth() {
    switch (TableSize()) {
    case 0:
        return 114;
    case 1:
        return 0;
    default:
        return 124;
    }
}

int SkatTablePane::GetRoom() {
    return Skat() ? Skat()->room : 0;
}

void SkatTablePane::SetRoom(int room) {
    // In the story each room has its own figures: their library supplies the pictures
    // reloaded below.
    if (gStoryMode) {
        std::int16_t motive = static_cast<std::int16_t>(room);
        DeckManager().SelectExtension(&motive);
    }
    if (Skat())
        Skat()->SetRoom(room);
    LoadTableGraphics();
}

bool SkatTablePane::IsGameRunning() {
    return phase != TablePhase::kNoGame;
}

// The table above the two rows of hand cards.
void SkatTablePane::GetPlayArea(RECT* rect) {
    if (window)
        GetClientRect(window, rect);
    else
        GetBounds(rect);
    WindowRect card = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds0(&card);
    rect->bottom -= 2 * (card.bottom - card.top) + 2;
}

bool SkatTablePane::UsesGameCountEnd() {
    return settings && settings->body.seriesEnd == 8;
}

void SkatTablePane::RecordPlacing(int placing) {
    if (Skat())
        Skat()->RecordPlacing(placing);
}

void SkatTablePane::HideControls(int) {
    for (int id : {kSkatBidList, kSkatGameList, kSkatPass, kSkatRaise, kSkatContinue})
        ShowItem(id, false);
    for (int id = kSkatPutAway; id <= kSkatSchwarzBox; ++id)
        ShowItem(id, false);
    for (int id = kSkatTakeSkat; id <= kSkatDeclareHand; ++id)
        ShowItem(id, false);
    SetSelection(0);
}

// ---- the dialog items -----------------------------------------------------------------------

HWND SkatTablePane::Item(int id) {
    return window ? GetDlgItem(window, id) : nullptr;
}

void SkatTablePane::ShowItem(int id, bool show) {
    if (HWND item = Item(id))
        ShowWindow(item, show ? SW_SHOWNA : SW_HIDE);
}

void SkatTablePane::EnableItem(int id, bool enable) {
    if (HWND item = Item(id))
        EnableWindow(item, enable);
}

// The boxes are drawn by the table window, which keeps no check of its own: the pane keeps
// them and the window draws what IsItemChecked answers.
void SkatTablePane::CheckItem(int id, bool checked) {
    if (id < kSkatHandBox || id > kSkatSchwarzBox)
        return;
    boxChecks[id - kSkatHandBox] = checked ? 1 : 0;
    if (HWND item = Item(id))
        InvalidateRect(item, nullptr, FALSE);
}

bool SkatTablePane::IsItemChecked(int id) {
    return id >= kSkatHandBox && id <= kSkatSchwarzBox && boxChecks[id - kSkatHandBox];
}

// Ouvert takes Schneider and Schwarz with it and Schwarz takes Schneider; without Schneider
// there is no Schwarz and no Ouvert, without Schwarz no Ouvert.
void SkatTablePane::ApplyCheckBoxLinkage(int id, bool checked) {
    if (id == kSkatOuvertBox && checked) {
        CheckItem(kSkatSchneiderBox, true);
        CheckItem(kSkatSchwarzBox, true);
    } else if (id == kSkatSchwarzBox && checked) {
        CheckItem(kSkatSchneiderBox, true);
    } else if (id == kSkatSchneiderBox && !checked) {
        CheckItem(kSkatOuvertBox, false);
        CheckItem(kSkatSchwarzBox, false);
    } else if (id == kSkatSchwarzBox && !checked) {
        CheckItem(kSkatOuvertBox, false);
    }
}

void SkatTablePane::ToggleCheckBox(int id) {
    CheckItem(id, !IsItemChecked(id));
    ApplyCheckBoxLinkage(id, IsItemChecked(id));
}

// ---- the game list and the declaration ------------------------------------------------------

void SkatTablePane::FillGameList() {
    HWND list = Item(gameListId);
    if (!list)
        return;
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    auto add = [&](const char* text) {
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    };
    add("***");
    for (int suit = 0; suit < 4; ++suit)
        add(gSkatGameNames[SuitNameBase() + suit]);
    for (int k = 0; k < 5; ++k)
        add(gSkatGameNames[kSkatGrandName + k]);
    SendMessageA(list, CB_SETCURSEL, 0, 0);
}

// A Null game is offered when its value (23, 35, 46, 59) reaches the bid and its hand flag
// is the game's: a hand game offers Null Hand and Null Ouvert Hand, a game with the skat Null
// and Null Ouvert.
// From the last entry up, so that each entry still stands at its place when it goes.
void SkatTablePane::RemoveExcludedNullGames() {
    HWND list = Item(gameListId);
    const SkatSeatView shown = Shown();
    if (!list || !shown.HasDeal())
        return;
    for (int variant = 3; variant >= 0; --variant)
        if (!shown.Flow().OffersNullGame(variant))
            SendMessageA(list, CB_DELETESTRING, static_cast<WPARAM>(kNullEntry + variant), 0);
}

// The entry is chosen by its text: once Null entries are removed, the later ones no longer
// stand at their places of the full list.
void SkatTablePane::ShowDeclaration(int word) {
    for (const Announcement& a : kAnnouncements)
        CheckItem(a.box, (word & a.bit) != 0);
    int entry = 0;
    for (const GameEntry& g : kGameEntries)
        if ((word & kGameBits) == g.word)
            entry = g.entry;
    const char* text = "***";
    if (entry >= kFirstSuitEntry && entry < kGrandEntry)
        text = gSkatGameNames[SuitNameBase() + entry - kFirstSuitEntry];
    else if (entry >= kGrandEntry)
        text = gSkatGameNames[kSkatGrandName + entry - kGrandEntry];
    HWND list = Item(gameListId);
    if (!list)
        return;
    const LRESULT row = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(text));
    SendMessageA(list, CB_SETCURSEL, row == CB_ERR ? 0 : static_cast<WPARAM>(row), 0);
    OfferAnnouncements();
}

// A Null game announces nothing (its list entries say Hand and Ouvert): while one is chosen
// the Ouvert, Schneider and Schwarz boxes are cleared and greyed; a hand game's suit game or
// Grand offers them again.
void SkatTablePane::OfferAnnouncements() {
    if (phase != TablePhase::kBidding)
        return;
    const bool hand = Skat() && Shown().IsHandGame();
    const int word = ReadDeclaration();
    const bool null = word > 0 && (word & kDeclNullMask) != 0;
    for (int id = kSkatOuvertBox; id <= kSkatSchwarzBox; ++id) {
        if (null)
            CheckItem(id, false);
        EnableItem(id, hand && !null);
    }
}

int SkatTablePane::ReadDeclaration() {
    HWND list = Item(gameListId);
    const LRESULT row = list ? SendMessageA(list, CB_GETCURSEL, 0, 0) : CB_ERR;
    if (row == 0)
        return -1;
    int word = 0;
    if (row >= kFirstSuitEntry && row <= kGrandEntry) {
        word = 1 << (row - kFirstSuitEntry);
    } else if (row > kGrandEntry && row <= kNullOuvertHandEntry) {
        char text[256] = {};
        if (SendMessageA(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0) < 256)
            SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(text));
        word = kNullWords[3];
        for (int k = 0; k < 3; ++k)
            if (std::strcmp(text, gSkatGameNames[kSkatNullName + k]) == 0) {
                word = kNullWords[k];
                break;
            }
        return word;
    } else {
        SysBeep(1);
        return -2;
    }
    for (const Announcement& a : kAnnouncements)
        if (IsItemChecked(a.box))
            word |= a.bit;
    return word;
}

// ---- the skat marks -------------------------------------------------------------------------

void SkatTablePane::ClearSkatMarks(int redraw) {
    for (int i = 0; i < 2; ++i) {
        const int card = skatMarks[i];
        const RECT rect = skatMarkRects[i];
        skatMarks[i] = 0;
        SetRectEmpty(&skatMarkRects[i]);
        if (redraw && card) {
            PortScope port(window);
            DrawCard(static_cast<std::int16_t>(card), &rect);
        }
    }
}

// A card goes into the first empty mark. With both taken, the older mark gives way (its card
// drawn plain again) and the new card joins the later one: changing one card of the two never
// costs the other. A card that is marked already stays as it is.
void SkatTablePane::MarkSkatCard(int card, const RECT* rect) {
    if (card == skatMarks[0] || card == skatMarks[1])
        return;
    if (skatMarks[0] && skatMarks[1]) {
        const int older = skatMarks[0];
        const RECT olderRect = skatMarkRects[0];
        skatMarks[0] = skatMarks[1];
        skatMarkRects[0] = skatMarkRects[1];
        skatMarks[1] = 0;
        SetRectEmpty(&skatMarkRects[1]);
        PortScope port(window);
        DrawCard(static_cast<std::int16_t>(older), &olderRect);
    }
    const int mark = skatMarks[0] ? 1 : 0;
    skatMarks[mark] = static_cast<std::uint8_t>(card);
    skatMarkRects[mark] = *rect;
    if (window)
        InvalidateRect(window, rect, FALSE);
}

// ---- sorting and settings -------------------------------------------------------------------

void SkatTablePane::ToggleSorting(int toggle) {
    if (toggle)
        sortFlag = sortFlag ? 0 : 1;
    if (phase == TablePhase::kBidding)
        ClearSkatMarks(0);
    // The rows are laid as they are drawn (ShownSeatRow), the own deal's controller rows too.
    Deal().LayRows(true);
    InvalidateTable(1);
    RedrawTableWindows();
}

void SkatTablePane::ApplySettings() {
    if (Skat() && gSettings)
        Skat()->ApplySettings(&gSettings->body);
    FillSkatGameNames();
    FillBidList();
    UpdateTitle();
    StopAllMovies();
    SelectRoomBackdrop();
    if (IsPubStoryTable(this))
        roomPanel->LayoutRoomPanel();
    if (phase == TablePhase::kNoGame || phase == TablePhase::kRoom) {
        InvalidateTable(1);
        RedrawTableWindows();
        return;
    }
    ReapplySorting();
    // The names may have changed: the list is filled anew, keeping the choice and offering no
    // Null game the bid excludes.
    const int word = phase == TablePhase::kBidding ? ReadDeclaration() : 0;
    FillGameList();
    if (phase == TablePhase::kBidding && Skat()) {
        RemoveExcludedNullGames();
        if (word > 0)
            ShowDeclaration(word);
    }
    if (const SkatSeatView shown = Shown(); phase == TablePhase::kPlay && shown.HasDeal()) {
        const int declarer = shown.Declarer();
        if ((shown.Declaration() & kOuvertWords) && declarer != 0)
            if (auto& open = GetTableServices().openPlayerWindow)
                open(declarer);
    }
    InvalidateTable(1);
}

// ---- phases ---------------------------------------------------------------------------------

void SkatTablePane::SetPhase(TablePhase newPhase, int keep) {
    PortScope port(window);
    RECT play;
    GetPlayArea(&play);
    previousPhase = phase;
    phase = newPhase;
    MarkTableGameChanged();
    if (keep && gStoryMode && roomPanel) {
        roomPanel->HideRoomControls();
        if (newPhase != TablePhase::kRoom)
            SetGaugePane(this, roomPanel->GetGaugePane());
    }
    if (settings && settings->body.ownCardsFullSize && newPhase != TablePhase::kRoom)
        LayoutHandFullSize();
    TablePane::SetPhase(newPhase, keep);
    switch (newPhase) {
    case TablePhase::kNoGame:
        if (!keep) {
            PlayEventSound(1500, -1);
            if (controller)
                controller->NewSeries();
        }
        HideControls(0);
        ShowItem(kSkatContinue, true);
        EnableItem(kSkatContinue, true);
        // The empty table says how a game begins.
        std::snprintf(statusTexts[1], kStatusTextSize, "%s", kHowToStartText);
        statusTexts[2][0] = '\0';
        if (IsPubStoryTable(this))
            roomPanel->HideRoomControls();
        break;
    case TablePhase::kDeal:
        EnterAuction(keep);
        break;
    case TablePhase::kBidding:
        EnterDeclaration(play);
        break;
    case TablePhase::kPlay:
        EnterPlay(keep);
        break;
    case TablePhase::kGameOver:
        if (keep)
            ShowGameOver();
        else
            ScoreGameEnd();
        break;
    case TablePhase::kListOver:
        // The last game is booked already: the list's end only shows it again.
        ShowGameOver();
        break;
    case TablePhase::kRoom:
    case TablePhase::kLeaving:
        phaseEntered = 1;
        HideControls(0);
        // A story that ended leaves the room buttons shown but greyed.
        if (roomPanel && newPhase == TablePhase::kRoom)
            roomPanel->ShowRoomControls();
        else if (roomPanel)
            roomPanel->DisableRoomControls();
        break;
    default:
        break;
    }
    if (newPhase != TablePhase::kRoom && window &&
        ((settings && settings->body.ownCardsFullSize) || TableSize() != 1)) {
        RECT below;
        GetClientRect(window, &below);
        below.top = handRects[4].top;
        InvalidateRect(window, &below, FALSE);
    }
}

// The skat is taken (or the hand kept): the game list and the announcements.
void SkatTablePane::EnterDeclaration(const RECT& play) {
    SkatController* skat = Skat();
    const bool hand = skat && Shown().IsHandGame();
    cardEntry = 1;
    bockFlag = skat && Shown().InBockRound() ? 1 : 0;
    if (window)
        InvalidateRect(window, &play, FALSE);
    if (HWND list = Item(gameListId))
        SendMessageA(list, CB_SETCURSEL, 0, 0);
    DrawSkatArea();
    SetSelection(0);
    ClearSkatMarks(0);
    for (int id : {kSkatTakeSkat, kSkatHandButton, kSkatPass, kSkatRaise, kSkatHold})
        ShowItem(id, false);
    for (int id = kSkatHandBox; id <= kSkatGameList; ++id)
        ShowItem(id, true);
    ShowItem(kSkatBidList, false);
    for (int id = kSkatOuvertBox; id <= kSkatSchwarzBox; ++id)
        CheckItem(id, false);
    EnableItem(kSkatHandBox, false);
    putAway = 0;
    FillGameList();
    ShowItem(hand ? kSkatDeclareHand : kSkatPlay, true);
    ShowItem(hand ? kSkatPlay : kSkatDeclareHand, false);
    CheckItem(kSkatHandBox, hand);
    RemoveExcludedNullGames();
    for (int id = kSkatOuvertBox; id <= kSkatSchwarzBox; ++id)
        EnableItem(id, hand);
    DrawStatusBarFrame();
}

// The end of a game as it stands: Continue over the closing picture and the result drawn.
void SkatTablePane::ShowGameOver() {
    HideControls(0);
    LayoutControls(0);
    ShowItem(kSkatContinue, true);
    EnableItem(kSkatContinue, true);
    InvalidateTable(1);
}

// ---- commands -------------------------------------------------------------------------------

void SkatTablePane::HandleCommand(int id) {
    if (gEventSoundDepth > 0)
        return;
    TextFont(3);
    TextSize(10);
    if (phase == TablePhase::kRoom || phase == TablePhase::kLeaving) {
        if (roomPanel)
            roomPanel->HandleCommand(id);
        return;
    }
    // No skat taken, hand kept or game declared while a nested wait runs.
    auto& depth = GetTableServices().waitDepth;
    if ((id == kSkatTakeSkat || id == kSkatHandButton || id == kSkatPlay ||
         id == kSkatDeclareHand) &&
        depth && depth() > 0)
        return;
    PortScope port(window);
    MarkTableGameChanged();
    switch (id) {
    case 120:
    case 121:
    case 122:
        if (auto& open = GetTableServices().openLastTrickWindow)
            open();
        break;
    case 124:
        ShowPlayerBox(4);
        break;
    case 125:
        ShowPlayerBox(5);
        break;
    case 126:
        ShowPlayerBox(7);
        break;
    case 128:
        SysBeep(1);
        break;
    case kSkatContinue:
        Continue();
        break;
    case kSkatRaise:
    case kSkatPass:
    case kSkatBidList:
    case kSkatHold:
        AuctionCommand(id);
        break;
    case kSkatPutAway:
        PutAwayCommand();
        break;
    case kSkatPlay:
    case kSkatDeclareHand:
        Declare();
        break;
    case kSkatOuvertBox:
    case kSkatSchneiderBox:
    case kSkatSchwarzBox:
        ToggleCheckBox(id);
        break;
    case kSkatGameList:
        OfferAnnouncements();
        break;
    case kSkatTakeSkat:
    case kSkatHandButton:
        if (auto& depth = GetTableServices().waitDepth; depth && depth() > 0)
            break;
        TakeGameCommand(id == kSkatHandButton);
        SetPhase(TablePhase::kBidding, 0);
        break;
    default:
        break;
    }
}

void SkatTablePane::Continue() {
    if (LeaveBrokeAfterBill())
        return;
    RemindUpgradeNotes();
    if (Random() > 10000 && phase != TablePhase::kNoGame)
        PlayEventSound(1507, -1);
    // The director books the game and deals the next one, or ends the pairing: the seat only
    // says it has seen the end. Dealing here would start a game the director knows nothing of.
    if (IsNetworkTable() && phase == TablePhase::kGameOver) {
        EnableItem(kSkatContinue, false);
        SendSeatAcknowledge();
        return;
    }
    if (IsSeriesOverByOptions(gDirector, Skat() ? Skat()->listHandle : nullptr,
                              GameKind::kSkat)) {
        FinishScoreList();
        EnableItem(kSkatContinue, false);
        LeaveTable();
        return;
    }
    if (phase == TablePhase::kGameOver && window) {
        RECT play, below;
        GetPlayArea(&play);
        GetClientRect(window, &below);
        below.top = play.bottom;
        FillRectBackground(&below);
    }
    SetPhase(TablePhase::kDeal, 0);
}

void SkatTablePane::Declare() {
    InvalidateTable(1);
    const int word = ReadDeclaration();
    if (word < 1) {
        StopAlert(StringList::kTableTexts, kNoGameChosen, "");
        return;
    }
    if (skatMarks[1] || (Skat() && Shown().IsHandGame()))
        SetPhase(TablePhase::kPlay, 0);
    else
        StopAlert(StringList::kTableTexts, kTwoCardsMissing, "");
}

// ---- the end of a list ----------------------------------------------------------------------

void SkatTablePane::FinishScoreList() {
    char names[3][kPlayerNameSize] = {};
    std::int32_t totals[3] = {};
    if (controller)
        for (int seat = 0; seat < 3; ++seat)
            controller->GetPlayerNameC(names[seat], seat);
    if (const SkatScoreHeader* head = Skat() ? SkatScoreHead(Skat()->listHandle) : nullptr) {
        const bool tournament = settings && settings->body.skatTournamentPoints;
        for (int seat = 0; seat < 3; ++seat)
            totals[seat] = tournament ? head->tournamentTotal[seat] : head->total[seat];
    }
    std::int16_t ranks[3];
    RankThreeScores(totals, ranks);
    // The statistic takes the others' places, 1 the best.
    const int otherPlaces[2] = {3 - ranks[1], 3 - ranks[2]};
    if (Skat())
        Skat()->CountPlacingStatistic(otherPlaces, 0, 1);
    RecordPlacing(3 - ranks[0]);
    // "The End" names the best first, as the shell orders the seats by their places.
    const char* byPlace[3] = {};
    for (int seat = 0; seat < 3; ++seat)
        byPlace[2 - ranks[seat]] = names[seat];
    if (auto& theEnd = GetTableServices().showTheEnd)
        theEnd(byPlace[0], byPlace[1], byPlace[2], 1);
    if (phase != TablePhase::kFinished)
        SetPhase(TablePhase::kListOver, 1);
}
