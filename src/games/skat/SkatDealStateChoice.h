// The deal-state engine's judgement of a Skat hand (strategy codes 13 and below): how high a
// seat bids, which game a computer declarer announces after the auction and which two cards it
// puts into the skat. Everything works on the deal state's workRecord, into which the controller
// has copied the seat's record; values always come from the controller's ComputeDeclaredValue.
//
// A damaged record (a card outside 1-32, a card twice, a hand that is not ten cards, a skat of
// one card) is reported on the debugging seam and gives no game: bid limit 17, and a declarer
// gives up.
#pragma once

#include <cstdint>

class SkatController;
struct SkatDealState;
struct SkatSeatRecord;

// The bid: leaves the contract, the Null variant, the trump suit and count and the packed
// highest bid in workRecord; answers the contract byte.
int EvaluateHandForBid(SkatController& controller, SkatDealState& state, bool ramschOnPass,
                       int strategyCode, int seat);
// The declarer after the auction with the skat in skat places 0 and 1: hand game or skat game,
// the game type, and two cards put away; or the give-up (gameType 255, handGame 7).
void ChooseDeclaredGame(SkatController& controller, SkatDealState& state, bool ramschOnPass,
                        int strategyCode, int seat);

// --- the steps ---
void EvaluateSuitGame(SkatDealState& state, bool secondPass, bool ramschOnPass, int* bidLow,
                      int strategyCode, int seat);
int CheckGrand(SkatDealState& state, int fallback, bool secondPass);
void EvaluateNullGame(SkatDealState& state, int dealer, int seat, bool ramschOnPass);
// The Null mark of one suit: its cards' natural ranks (1 the 7 ... 8 the Ace), lowest first.
int NullSuitMark(const int* ranks, int length, int style);
int FindNullMark(const SkatDealState& state, int mark); // the first suit with it, or -1
void DropNullOuvert(SkatController& controller, SkatDealState& state, int finalBid);
int CountSuitsHeld(const SkatDealState& state);
int SuitsAfterDiscard(const SkatSeatRecord& record);
// Whether workRecord can be judged: cards 1-32 once each, ten in the hand, both skat places
// filled or both empty (both filled when the skat must be there).
bool IsWorkRecordSound(const SkatDealState& state, bool skatRequired);

// --- putting away (each ends with exactly two different cards of the twelve in skat places
// 0 and 1) ---
// The declaration given up: no game, hand flag 7.
void GiveUpDeclaration(SkatDealState& state);
// The work record in the natural order, sorted (Null hands).
void ToNaturalSorted(SkatDealState& state);
// Puts away two cards as the contract's game asks and credits them to the declarer; a contract
// without a game gives up (false).
bool PutAwayForContract(SkatDealState& state, int strategyCode);
// After the skat no hand game is left to announce: a Null keeps its kind and variant without
// the hand, every other contract only its kind (the Null variant byte is left as it was).
void StripHandAfterSkat(SkatSeatRecord& record);
// After the skat, while no game reaches the bid: the hand judged again at each lower style
// (the style put back after); answers the last value found.
int JudgeAtLowerStyles(SkatController& controller, SkatDealState& state, bool ramschOnPass,
                       int code, int seat, int finalBid, int value);
// Back to the bidding's contract and its trump suit (kept unless a suit game worth nothing
// found more trumps in another suit); answers its value, 0 without a contract.
int ReturnToBiddingContract(SkatController& controller, SkatDealState& state, int seat,
                            int bidding, int keptVariant, int keptTrump, int value);
void DiscardByNullMarks(SkatDealState& state);
void DiscardForNull(SkatDealState& state);
void DiscardForSuitGame(SkatDealState& state, int strategyCode);
void DiscardForGrand(SkatDealState& state, int strategyCode);
// The suit's highest card below its Jack put away (the Ten of a suit without its Ace, the Ace
// of one with both), after the cards already put away.
void DiscardTenOfSuit(SkatDealState& state, int suit, int alreadyPut = 0);
