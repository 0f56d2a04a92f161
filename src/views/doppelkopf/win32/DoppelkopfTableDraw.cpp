// What the Doppelkopf table draws beyond the four-player table: the result panel
// (DoppelkopfResultPanel), the line of the card exchange and the bock note.
#include <cstdio>
#include <cstring>
#include <string>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfSettlement.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"
#include "views/doppelkopf/win32/DoppelkopfTableText.h"

namespace {
using DoppelkopfText::Note;
using DoppelkopfText::WriteAt;
bool IsSeat(int seat) {
    return seat >= 0 && seat < 4;
}

} // namespace

// Without a game, or with a seat outside 0 to 3, the zeroed buffer is returned as an empty string,
// so callers can join the result to other text unchecked.
std::string DoppelkopfTablePane::SeatName(int seat) {
    char name[kStringBufferSize] = {};
    if (auto* game = Doppelkopf(); game && IsSeat(seat))
        game->GetPlayerNameC(name, seat);
    return name;
}

// ---- The result panel --------------------------------------------------------------------------

void DoppelkopfTablePane::DrawResult(RECT* rect) {
    // The four-player table draws its part first, so the panel lands on top of it; an empty
    // rectangle ends the work after that part.
    FourPlayerTablePane::DrawResult(rect);
    auto* game = Doppelkopf();
    if (!game || !game->player || !window || IsRectEmpty(rect))
        return;
    PortScope port(window);
    resultPanel.Draw(*game, *rect);
}

// ---- The status bar and the exchange ----------------------------------------------------------

bool DoppelkopfTablePane::HasBockGames() {
    auto* game = Doppelkopf();
    return game && game->bockGamesLeft > 0;
}

void DoppelkopfTablePane::DrawBiddingStatus() {
    // With no bock games left nothing is written, and the bar keeps what it shows.
    if (HasBockGames())
        WriteStatusLine(7, Note(123));
}

void DoppelkopfTablePane::WriteStatusLine(int inset, const std::string& text) {
    if (!window)
        return;
    PortScope port(window);
    RECT bar;
    GetStatusBarRect(&bar);
    UseSmallTextStyle();
    // Transparent mode leaves the ground behind the letters alone, so new text does not wipe out
    // older text under it.
    SetBkMode(GetPortDC(), TRANSPARENT);
    WriteAt(bar.left + inset, bar.bottom - StatusBarInset(), text);
}

// Measured upward from the bar's bottom edge and shared with DrawGameInfo, so both lines sit at
// one height: with the bottom at 600, table size 1 writes at 596.
int DoppelkopfTablePane::StatusBarInset() {
    switch (TableSize()) {
    case 0:
        return 6;
    case 1:
        return 4;
    default:
        return 8;
    }
}

void DoppelkopfTablePane::DrawExchangeLine() {
    // An exchange count of 0 picks note 130, any other count note 120.
    if (auto* game = Doppelkopf())
        WriteStatusLine(10, Note(game->exchangeCount == 0 ? 130 : 120));
}
