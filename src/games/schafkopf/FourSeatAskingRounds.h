// The bidding rounds a four-seat table's flow keeps for each deal, made over the table's
// controller by the line it plays. The table a person plays at asks every question in turn;
// a table whose order another keeps (the director's tables, the computer-only games) asks
// each line its own way (Schafkopf every seat the first question once, Doppelkopf its
// questions in turn). Either way the flow keeps the rounds made here for the whole of each
// deal, so that the person's buttons, the persons' reported passes, the director's asking and
// the automatic play all answer to that one object.
#pragma once

#include <memory>

#include "games/fourseat/FourSeatFlowTypes.h"

class DoppelkopfController;

// The rounds of the table a person plays at (the table on the screen, the player's own table
// at the director): a Schafkopf controller's in dialogue, any other Doppelkopf's; null
// without a controller.
std::unique_ptr<FourSeatRounds> MakeDialogueRounds(DoppelkopfController* table);
// The rounds of a table whose order another keeps: a Schafkopf controller's asking only, any
// other Doppelkopf's; null without a controller.
std::unique_ptr<FourSeatRounds> MakeAskingRounds(DoppelkopfController* table);
