#include "views/fourseat/win32/IdleSteps.h"

#include "games/doppelkopf/PersonDealsAnswer.h"
#include "games/fourseat/FourSeatController.h"
#include "settings/Settings.h"
#include "views/common/win32/FoyerPane.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"

void IdleSteps::Tick(std::uint32_t now, int flag) {
    if (table.IsRoomPhase()) {
        if (table.roomPanel)
            table.roomPanel->Idle(now, flag);
        return;
    }
    table.TablePane::Idle(now, flag);
    const Settings* settings = table.settings;
    const std::int32_t tick = static_cast<std::int32_t>(now);
    const std::int32_t limit = settings ? settings->body.putAwayDelay * 5 - 20 : 0;
    const bool putAwayOn = settings && settings->body.putAwayOn;
    const TablePhase phase = table.phase;
    if (phase == TablePhase::kDeal || phase == TablePhase::kBidding ||
        phase == TablePhase::kSpecial) {
        ContinueDialogue(tick, limit, putAwayOn);
        table.PlayIdleSounds(tick, 1000, 3);
    } else if (phase == TablePhase::kPlay) {
        if (putAwayOn && table.trickWaiting && table.AutoContinueDue(tick, limit, true))
            table.PressButton(kPutAwayButton);
        if (!table.SuppressIdleSounds())
            table.PlayIdleSounds(tick, 1000, 3);
    }
    // The gauges ran out and the starved player has seen the cemetery: the story is over.
    table.LeaveWhenStarved(table.roomPanel ? table.roomPanel->GetGaugePane() : nullptr);
}

void IdleSteps::ContinueDialogue(std::int32_t tick, std::int32_t limit, bool putAwayOn) {
    const bool atOnce = AnswersPersonsDialogueAtOnce(table.controller, table.phase);
    if (!(putAwayOn || atOnce) || !(table.IsButtonActive(100) || table.IsButtonActive(110)))
        return;
    if (table.autoContinueStart > 0) {
        if (atOnce || tick - table.autoContinueStart > limit) {
            table.DisarmAutoContinue();
            table.PressButton(100);
        }
    } else if (table.autoContinueStart == 0) {
        table.autoContinueStart = tick;
    }
}

void IdleSteps::TickWithClock(std::uint32_t now, int flag, std::int32_t* shown) {
    FourSeatController* game = table.FourSeat();
    if (game)
        AddElapsedSeconds(game, &game->gameClock);
    Tick(now, flag);
    if (game && !table.IsRoomPhase())
        table.RedrawPlayerClock(game->gameClock, shown);
}
