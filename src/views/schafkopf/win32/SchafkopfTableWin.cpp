/*
 * Ties the Schafkopf table to the combo box in which the game type is chosen. Filling the box puts
 * each row's text in the control and its code in rowTypes at the same index; the selection and the
 * suit buttons turn a row back into a code through that array, so box and array must change
 * together. A window procedure set on the box passes typed characters on to the parent window.
 */
#include "views/schafkopf/win32/SchafkopfTableWin.h"

#include <cstring>

#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "media/DeckManager.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "views/common/win32/TableServices.h"

namespace {

TablePaintObserver sPaintObserver;

// Name of the window property that holds the list's former procedure; its presence also tells that
// ListProcedure is already installed.
constexpr char kListProcedure[] = "SchafkopfListProcedure";

// The game-type list keeps the focus after a choice by mouse: the characters typed then are
// the table's keys all the same ("+" and "-" step the list), so the list hands them on.
LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    // Read before anything else, because WM_NCDESTROY removes the property below and that last
    // message must still reach the former procedure.
    auto previous = reinterpret_cast<WNDPROC>(GetPropA(list, kListProcedure));
    if (message == WM_CHAR && GetParent(list))
        return SendMessageA(GetParent(list), WM_CHAR, wParam, lParam);
    if (message == WM_NCDESTROY) {
        RemovePropA(list, kListProcedure);
        SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
    return previous ? CallWindowProcA(previous, list, message, wParam, lParam)
                    : DefWindowProcA(list, message, wParam, lParam);
}

} // namespace

void SetTablePaintObserver(TablePaintObserver observer) {
    sPaintObserver = std::move(observer);
}

SchafkopfTableWin::SchafkopfTableWin() {
    // -1 marks a row without a game type, so lookups before the first filling find no code.
    for (std::int16_t& code : rowTypes)
        code = -1;
}

void SchafkopfTableWin::InitSchafkopf(SchafkopfController* game, Settings* gameSettings,
                                      HWND tableWindow, void* gameDocument, int phaseFlag,
                                      FoyerPane* panel, int resetClock) {
    SchafkopfTablePane::InitSchafkopf(game, gameSettings, tableWindow, gameDocument, phaseFlag,
                                      panel, resetClock);
    HWND list = window ? GetDlgItem(window, kSoloTypesList) : nullptr;
    // Installed only once: a second time the former procedure would be ListProcedure itself, and
    // CallWindowProcA would call it without end.
    if (list && !GetPropA(list, kListProcedure)) {
        const LONG_PTR previous =
            SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProcedure));
        SetPropA(list, kListProcedure, reinterpret_cast<HANDLE>(previous));
    }
    ApplySettings();
}

void SchafkopfTableWin::Draw(const RECT* rect) {
    SchafkopfTablePane::Draw(rect);
    if (sPaintObserver)
        sPaintObserver(this);
}

// ---- The game-type list ----------------------------------------------------------------------

void SchafkopfTableWin::EnableGameTypes(GameTypeWord word) {
    FillSoloTypes(word);
}

void SchafkopfTableWin::FillSoloTypes(GameTypeWord word) {
    if (!window)
        return;
    ClearCombo(window, kSoloTypesList);
    // Clears the codes of the last filling too: when 10 rows shrink to 4, entries 4 to 9 must not
    // keep their old codes.
    for (std::int16_t& code : rowTypes)
        code = -1;
    auto* game = Schafkopf();
    SchafkopfOptions* options = game ? game->schafkopfRules : nullptr;
    std::int16_t rows[kMaxSoloTypeRows];
    const int count = ListSoloTypes(word, SoloTypeChoiceFor(game, options), rows);
    for (int i = 0; i < count && i < kMaxSoloTypeRows; ++i) {
        char text[kStringBufferSize] = {};
        GetIndString(text, StringList::kSoloTypes,
                     static_cast<std::int16_t>(SoloTypeTextIndex(rows[i])));
        SendDlgItemMessageA(window, kSoloTypesList, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(text));
        // Holds only while the box keeps its strings in the order added; a sorting combo box would
        // part the texts from their codes.
        rowTypes[i] = rows[i];
    }
}

int SchafkopfTableWin::SelectedSoloType() {
    if (!window)
        return 0;
    const LRESULT row = SendDlgItemMessageA(window, kSoloTypesList, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected; that becomes 0 here, as
    // does a row whose code is -1.
    if (row < 0 || row >= 28)
        return 0;
    return rowTypes[row] > 0 ? rowTypes[row] : 0;
}

void SchafkopfTableWin::UpdateSuitButtons(int row) {
    // Rows count from 1 here but from 0 in SelectedSoloType: row 3 reads rowTypes[2]. A row
    // outside 1 to 28 passes -1 on to the base class.
    const int code = row >= 1 && row <= 28 ? rowTypes[row - 1] : -1;
    SchafkopfTablePane::UpdateSuitButtons(code);
}

// ---- Keys, mouse, drawing and the end of a list ---------------------------------------------

void SchafkopfTableWin::AfterDraw() {
    // A control added to the table window needs its id here as well to be redrawn by this call.
    RedrawItemsOverTable({kContinueButton, kNoButton, kIPlayButton, kStockButton, kDiamondButton,
                          kHeartButton, kSpadeButton, kClubButton, kSecretSoloButton,
                          kFirstTrickButton, kGoodButton, kReadyButton, kWeiterButton,
                          kAuctionNoButton, kYesButton, kBeginButton, kPutAwayButton,
                          kNewDealButton, kSoloTypesList});
}

void SchafkopfTableWin::PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) {
    SchafkopfTablePane::PlayIdleSounds(now, interval, seats);
    KeepKeyboardOnTable({kSoloTypesList});
}
