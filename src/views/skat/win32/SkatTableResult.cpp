// The Skat table's end of a game: the closing picture at the bottom and the result panel over
// it, with the game count on the status bar.
#include "games/skat/SkatController.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "views/common/SkatGameNames.h"
#include "views/skat/win32/SkatResultPanel.h"
#include "views/skat/win32/SkatTablePane.h"

void SkatTablePane::DrawResult() {
    SkatController* game = Skat();
    if (!game)
        return;
    PortScope port(window);
    DrawGameCount();
    if (!closingPicture)
        closingPicture = static_cast<HBITMAP>(GetResource(kPictType, 1504));
    RECT picture = {0, 0, 0, 0};
    CentreAtBottom(closingPicture, &picture);
    if (closingPicture)
        DrawPicture(closingPicture, &picture);
    SkatResultFacts facts = ReadResultFacts(*game, settings);
    facts.bock = bockFlag != 0;
    facts.lastGame = lastGameNote != 0;
    facts.waiting = controlsLocked != 0;
    facts.gameName = gSkatGameNames[GameNameIndex()];
    SkatResultPanel(facts, picture).Draw([this](std::int16_t card, const RECT& place) {
        DrawCard(card, &place);
    });
}
