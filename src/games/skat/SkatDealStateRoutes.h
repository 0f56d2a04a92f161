// The deal-state engine's card routines behind the entry points of SkatDealStatePlay.h. Each
// plays one card of handledSeat from its working record through the card operations of
// SkatDealState.h and answers true, or answers false having played nothing.
#pragma once

class SkatController;
struct SkatDealState;

bool ChooseDeclarerNullCard(SkatDealState& state);
bool ChooseDeclarerGrandCard(SkatDealState& state);
bool ChooseDeclarerSuitCard(SkatDealState& state);
bool ChooseDefenderCard(SkatController& game, SkatDealState& state, bool suitGame);
bool ChooseDefenderNullCard(SkatDealState& state);
bool ChooseRamschCard(SkatDealState& state);
