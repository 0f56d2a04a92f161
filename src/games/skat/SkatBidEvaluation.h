// The decision table of the computer player's bid evaluation, over the counts of one seat's
// hand under one candidate game (read from the seat's block by SkatRulesPlayer::RateSuitGame
// and RateGrandGame). Classes: 8 strongest, 16, 24, 32 bid only cautiously, 0 no game.
#pragma once

#include <cstdint>

struct SkatHandFacts {
    int T = 0;                        // trumps of the candidate
    int A = 0, X = 0, Q = 0, J = 0, K = 0; // Aces, Tens, Queens, Jacks, Kings held
    int trumpSuit = 4;                // 0..3, 4 outside suit games
    int t = 0;                        // the trump suit's bit in the rank masks (0 in Grand)
    int s = 1;                        // style 1..4
    bool skat = false;                // the seat holds the skat
    bool forehand = false;
    bool p14 = false, p16 = false;    // profile at least 11, at least 16
    int S = 0, S2 = 0;                // sure and probable trump tricks
    int E = 0, E2 = 0;                // summed sure side tricks, not leading and leading
    int suitsHeld = 0;                // plain suits with a card
    // Rank masks, the low bit of each suit's pair: Diamonds 0x01 ... Clubs 0x40.
    std::uint16_t aceMask = 0, tenMask = 0, kingMask = 0, jackMask = 0;
    int counts[4] = {};               // plain-suit cards (the trump suit's are trumps)
    int aceless = 0, sideLosers = 0, weakFours = 0, honourPoints = 0;
    bool Has(std::uint16_t mask, int bit) const { return (mask & bit) != 0; }
};

// A suit candidate: the class, the contract word and whether the hand is only bid cautiously
// (then word 1 and class 32).
int RateSuitFacts(const SkatHandFacts& facts, bool afterSkat, bool ramschOnPass, int* word,
                  bool* cautious);
// Grand: the class and the contract word.
int RateGrandFacts(const SkatHandFacts& facts, bool afterSkat, int* word);
