// The deal-state engine's card choice in a running Skat game. Each routine works on the seat
// whose card is due (handledSeat): the declarer's record in workRecord, a defender's or a
// Ramsch seat's in secondWorkRecord (workRecord then holding the declarer's), and plays one
// card of it with PlayHandCard, PlayJack or PlayCardAtPlace. A routine that finds no card
// plays nothing and answers false; the controller then plays the seat's lowest legal card.
#pragma once

struct SkatDealState;

bool DeclarerNullCard(SkatDealState& state);
bool DeclarerGrandCard(SkatDealState& state);
bool DeclarerSuitCard(SkatDealState& state);
// A defender in Grand (suitGame false) or in a suit game.
bool DefenderCard(SkatDealState& state, bool suitGame);
bool DefenderNullCard(SkatDealState& state);
bool RamschCard(SkatDealState& state);
