#include "views/fourseat/win32/IdleSteps.h"

#include "ResourceIds.h"
#include "games/doppelkopf/PersonDealsAnswer.h"
#include "games/fourseat/FourSeatController.h"
#include "settings/Settings.h"

void IdleSteps::Tick(std::uint32_t now, int flag) {
    if (table.InRoomScene()) {
        table.TickRoom(now, flag);
        return;
    }
    table.TickTable(now, flag);
    const Settings* settings = table.IdleSettings();
    const std::int32_t tick = static_cast<std::int32_t>(now);
    const std::int32_t limit = settings ? settings->body.putAwayDelay * 5 - 20 : 0;
    const bool putAwayOn = settings && settings->body.putAwayOn;
    const TablePhase phase = table.IdlePhase();
    if (phase == TablePhase::kDeal || phase == TablePhase::kBidding ||
        phase == TablePhase::kSpecial) {
        ContinueDialogue(tick, limit, putAwayOn);
        table.SoundIdle(tick);
    } else if (phase == TablePhase::kPlay) {
        if (putAwayOn && table.FullTrickWaits() && table.ContinueDue(tick, limit))
            table.PressTableButton(kPutAwayButton);
        if (!table.QuietNow())
            table.SoundIdle(tick);
    }
    // The gauges ran out and the starved player has seen the cemetery: the story is over.
    table.LeaveIfStarved();
}

void IdleSteps::ContinueDialogue(std::int32_t tick, std::int32_t limit, bool putAwayOn) {
    const bool atOnce = AnswersPersonsDialogueAtOnce(table.IdleController(), table.IdlePhase());
    if (!(putAwayOn || atOnce) || !(table.ButtonActive(100) || table.ButtonActive(110)))
        return;
    std::int32_t& start = table.ContinueStart();
    if (start > 0) {
        if (atOnce || tick - start > limit) {
            table.DisarmContinue();
            table.PressTableButton(100);
        }
    } else if (start == 0) {
        start = tick;
    }
}

void IdleSteps::TickWithClock(std::uint32_t now, int flag, std::int32_t* shown) {
    FourSeatController* game = table.IdleGame();
    if (game)
        AddElapsedSeconds(game, &game->gameClock);
    Tick(now, flag);
    if (game && !table.InRoomScene())
        table.RedrawClock(game->gameClock, shown);
}
