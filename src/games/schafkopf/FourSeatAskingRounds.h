// The bidding rounds of a four-seat table whose order another keeps: the director's tables and
// the computer-only games. Each line asks its own way (Schafkopf every seat the first question
// once, Doppelkopf its questions in turn); the table's flow keeps the rounds made here for the
// whole of each deal, so that the persons' reported passes, the director's asking and the
// automatic play all answer to that one object.
#pragma once

#include <memory>

#include "games/fourseat/FourSeatFlowTypes.h"

class DoppelkopfController;

// The line's rounds over the controller (a Schafkopf controller's asking only, any other
// Doppelkopf's); null without a controller.
std::unique_ptr<FourSeatRounds> MakeAskingRounds(DoppelkopfController* table);
