// The Skat table's end of a game: the closing picture at the bottom and the result panel over
// it, with the game count on the status bar; and the places a window over the table keeps off.
#include "games/common/GameController.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "records/ProgramFlags.h"
#include "views/common/SkatGameNames.h"
#include "platform/win32/DialogItems.h"
#include "views/skat/win32/SkatDeclarationCaption.h"
#include "views/skat/win32/SkatResultPanel.h"
#include "views/skat/win32/SkatTablePane.h"

RECT SkatTablePane::ClosingPlace() {
    if (!closingPicture)
        closingPicture = static_cast<HBITMAP>(GetResource(kPictType, 1504));
    RECT picture = {0, 0, 0, 0};
    CentreAtBottom(closingPicture, &picture);
    return picture;
}

void SkatTablePane::GetReadingPlaces(ReadingPlaces* places) {
    // Every control of the auction and the declaration, and Put Away, at the place it shows at;
    // the question over the game list; the bill on the closing picture.
    places->questions.clear();
    for (int id = kSkatContinue; id <= kSkatDeclareHand; ++id) {
        if (!Item(id))
            continue;
        RECT item;
        GetItemRectInClient(window, id, &item);
        places->questions.push_back(item);
    }
    places->questions.push_back(SkatDeclarationCaption::Box(DeclarationListPlace(), TableSize()));
    places->bill = {ClosingPlace()};
}

void SkatTablePane::DrawResult() {
    if (!controller)
        return;
    PortScope port(window);
    DrawGameCount();
    const RECT picture = ClosingPlace();
    if (closingPicture)
        DrawPicture(closingPicture, &picture);
    // The game as the flow the table shows booked it (the director's, at its table), from the
    // player's seat; the seats' names are the table's. Once the director's table has ended
    // its pairing (its list stored away, then the table gone) its last result stays as it was
    // read.
    const SkatSeatView shown = Shown();
    if (!gDirectorRunsTables || (shown.HasDeal() && shown.ScoreList())) {
        resultShown = ReadResultFacts(shown, settings);
        resultShown.gameName = gSkatGameNames[GameNameIndex()];
        for (int seat = 0; seat < 3; ++seat)
            controller->GetPlayerNameC(resultShown.names[seat], seat);
    }
    SkatResultFacts& facts = resultShown;
    facts.bock = bockFlag != 0;
    facts.lastGame = lastGameNote != 0;
    facts.waiting = controlsLocked != 0;
    SkatResultPanel(facts, picture).Draw([this](std::int16_t card, const RECT& place) {
        DrawCard(card, &place);
    });
}

// A control that is not there for the player shows the table under it: at the game's end that
// is the result panel's picture wherever the panel lies (Continue waiting for the other seats
// stands on it), the cloth around it.
void SkatTablePane::DrawUnderItem(HDC dc, const RECT& tableRect, POINT origin) {
    TablePane::DrawUnderItem(dc, tableRect, origin);
    if (!dc || !closingPicture ||
        (phase != TablePhase::kGameOver && phase != TablePhase::kListOver))
        return;
    RECT panel, part;
    CentreAtBottom(closingPicture, &panel);
    if (!IntersectRect(&part, &tableRect, &panel))
        return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, closingPicture);
    BitBlt(dc, part.left - origin.x, part.top - origin.y, part.right - part.left,
           part.bottom - part.top, source, part.left - panel.left, part.top - panel.top, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}
