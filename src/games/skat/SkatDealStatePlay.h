// The deal-state engine's card choice in a running Skat game. Each entry point works on the
// seat whose card is due (handledSeat): the declarer's record in workRecord, a Null defender's
// or a Ramsch seat's in secondWorkRecord (workRecord then holding the declarer's), plays one
// card of it and answers the card (SkatRankOrder; a Null card also lies in natural order in
// trickCardsNatural). An entry point that finds no card answers 0 and changes nothing; the
// controller then plays the seat's lowest legal card.
//
// Every card passes one last step: the follow rule on the deal state. A card that breaks it
// is refused (kSkatCardRefused, a debug report, the state as it was), and so is a state that
// fails the consistency check or a handled seat without a card.
#pragma once

class SkatController;
struct SkatDealState;

inline constexpr int kSkatCardRefused = -1;

int DeclarerNullCard(SkatDealState& state);
int DeclarerGrandCard(SkatDealState& state);
int DeclarerSuitCard(SkatDealState& state);
// A defender in Grand (suitGame false) or in a suit game. The controller is the one playing the
// deal: the defender's claim check plays its simulations there and nowhere else.
int DefenderCard(SkatController& game, SkatDealState& state, bool suitGame);
int DefenderNullCard(SkatDealState& state);
int RamschCard(SkatDealState& state);

// Whether the card (SkatRankOrder) may follow the trick's led card from the record's hand:
// in Null by the printed suit; otherwise trumps (the four Jacks, and the trump suit of a suit
// game) form one group and a plain suit is its cards without the Jack. The leader may play
// any card it holds.
bool FollowsSuitRule(const SkatDealState& state, const struct SkatSeatRecord& record, int card);
