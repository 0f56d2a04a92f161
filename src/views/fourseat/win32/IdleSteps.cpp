/*
 * Decides on each timer tick what the table does by itself, from a fresh snapshot of its facts. A
 * room scene hands the tick to its panel and ends there; otherwise the phase selects between the
 * dialogue's button and the full trick, and the starved check comes last. The moment the
 * dialogue's wait began is kept in the table, so ContinueDialogue carries it from tick to tick.
 */
#include "views/fourseat/win32/IdleSteps.h"

#include "ResourceIds.h"
#include "games/doppelkopf/PersonDealsAnswer.h"
#include "games/fourseat/FourSeatController.h"
#include "settings/Settings.h"
#include "views/common/win32/FoyerPane.h"
#include "views/fourseat/win32/FourSeatTableSink.h"
#include "views/fourseat/win32/TableButtons.h"

void IdleSteps::Tick(std::uint32_t now, int flag) {
    const FourSeatTableFacts facts = table.Facts();
    if (facts.roomScene) {
        if (facts.roomPanel)
            facts.roomPanel->Idle(now, flag);
        return;
    }
    const Settings* settings = facts.settings;
    const std::int32_t tick = static_cast<std::int32_t>(now);
    // A delay setting of 10 gives 10 * 5 - 20 = 30 ticks; without settings the limit is 0 and
    // putAwayOn is false.
    const std::int32_t limit = settings ? settings->body.putAwayDelay * 5 - 20 : 0;
    const bool putAwayOn = settings && settings->body.putAwayOn;
    const TablePhase phase = facts.phase;
    if (phase == TablePhase::kDeal || phase == TablePhase::kBidding ||
        phase == TablePhase::kSpecial) {
        ContinueDialogue(tick, limit, putAwayOn);
        table.PlayIdleSounds(tick, 1000, 3);
    } else if (phase == TablePhase::kPlay) {
        if (putAwayOn && facts.trickWaits && table.AutoContinueDue(tick, limit, true))
            table.Buttons().Press(kPutAwayButton);
        if (!table.SuppressIdleSounds())
            table.PlayIdleSounds(tick, 1000, 3);
    }
    // The gauges ran out and the starved player has seen the cemetery: the story is over.
    table.LeaveWhenStarved(facts.roomPanel ? facts.roomPanel->GetGaugePane() : nullptr);
}

void IdleSteps::ContinueDialogue(std::int32_t tick, std::int32_t limit, bool putAwayOn) {
    const FourSeatTableFacts facts = table.Facts();
    const bool atOnce = AnswersPersonsDialogueAtOnce(facts.controller, facts.phase);
    const TableButtons buttons = table.Buttons();
    if (!(putAwayOn || atOnce) || !(buttons.IsActive(100) || buttons.IsActive(110)))
        return;
    // The start drives the wait: 0 means not begun, so this tick is stored; a positive one is
    // measured against the limit; a negative one does nothing. An at-once answer found at 0 is
    // therefore pressed on a later tick.
    const std::int32_t start = facts.continueStart;
    if (start > 0) {
        if (atOnce || tick - start > limit) {
            table.DisarmAutoContinue();
            table.Buttons().Press(100);
        }
    } else if (start == 0) {
        table.SetContinueStart(tick);
    }
}

void IdleSteps::AdvanceClock() {
    if (FourSeatController* game = table.Facts().fourSeat)
        AddElapsedSeconds(game, &game->gameClock);
}

void IdleSteps::ShowClock(std::int32_t* shown) {
    const FourSeatTableFacts facts = table.Facts();
    if (facts.fourSeat && !facts.roomScene)
        table.RedrawPlayerClock(facts.fourSeat->gameClock, shown);
}
