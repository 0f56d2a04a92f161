// Whether a declarer who claims the remaining tricks is safe: the deal state is examined suit
// by suit against the cards played so far, and where a quick test does not settle it the
// current trick (or the rest of a Null game) is played through by the controller's own
// computer move, the computer player naming each trick's winner, and everything (deal state,
// computer player, the controller's run, seat kinds and codes) is put back before the answer.
// The state is always the controller's own deal state.
#pragma once

#include <cstdint>

class SkatController;
struct SkatDealState;

// The suit reported for the Jacks when they are not safe.
inline constexpr int kClaimJacks = 28;
// The block a simulation needs for the computer player's state; without it the claim is not
// secure.
inline constexpr int kClaimPlayerStateSize = 3244;

// Answers whether the declarer's remaining cards take every trick (in Null: none). When not,
// outSuit names the suit 0..3 that is not safe, or kClaimJacks. The controller, the computer
// player and the state are left byte for byte as they were, claimDepth included.
bool IsClaimSecure(SkatController& game, SkatDealState& state, int* outSuit);
// The same check on the controller's own deal state, for a caller that only reads the deal
// (false without one): it leaves everything as it was.
bool IsClaimSecure(const SkatController& game, int* outSuit);

// Whether the seat's claim of the rest holds as the deal lies: in Null the declarer's claim to
// take no more tricks by IsClaimSecure, in any other game whether the seat's cards take every
// remaining trick (SkatController::CanTakeRest). What the other seats are told of a claim;
// changes nothing.
bool ClaimOfSeatHolds(const SkatController& game, int seat);

// Whether the seat, declarer of a suit game or a Grand in play, takes every remaining trick by
// the check a claim of the rest is judged by (IsClaimSecure); false for any other seat and
// game. What the suggestion of a card tells the player besides.
bool DeclarerTakesTheRest(SkatController& game, int seat);

// The trick in progress played out by the computer seats (the declarer's cards open):
// whether a defender wins it. False when no trick is in progress.
bool SimulateCurrentTrick(SkatController& game, SkatDealState& state);
// Null: the rest of the game played out with the declarer's cards open; whether the declarer
// takes a trick.
bool SimulateRestOfGame(SkatController& game, SkatDealState& state);

// The pieces of the check, on the declarer's seat record against the played cards.
// Master cards of a plain suit from the Ace down; rankOut gets the first rank (SkatRankOrder
// k) neither held nor played, 0 when none.
int CountMasterCards(const SkatDealState& state, int seat, int suit, int* rankOut);
// Master Jacks from the Club Jack down.
int CountMasterJacks(const SkatDealState& state, int seat);
bool IsSuitSecure(SkatController& game, SkatDealState& state, int suit);
// Jack mode (jacksOnly): the declarer's master Jacks cover the opponents' Jacks. Check mode:
// with every Jack accounted for, the master Jacks and trump cards are no fewer than either
// opponent's trumps.
bool IsTrumpSuitSecure(const SkatDealState& state, bool jacksOnly, int suit);
bool IsNullSuitSecure(SkatController& game, SkatDealState& state, int suit);
