// Whether the four-seat table answers the person's dialogue by itself: while the cards are
// dealt and the reservations or the bidding go round, the dealer's own dialogue goes on at
// once when the person deals, unless the person is asked whether to pick up the cards (the
// Doppelkopf exchange), which only the person can answer. Any other dialogue waits for the
// person or for the table's automatic continue.
#pragma once

#include "games/common/TablePhase.h"

class GameController;

bool AnswersPersonsDialogueAtOnce(GameController* controller, TablePhase phase);
