// What the Doppelkopf card dispatcher books its fall-backs to: the game groups of the card
// play, the seats' roles, the routines, and the names of its cells in the count of the
// four-seat lines.
#pragma once

#include <cstdint>

#include "engine/CardCodes.h"
#include "games/common/CardFallbackCounts.h"

// The solos grouped for the card play, by the game bits of the word (word & kGameBitsMask).
enum class SoloTypeGroup : std::uint8_t {
    kNone,    // not a solo of the four groups: two game bits, or the throw-in alone
    kGroup1,  // pure suit solo, suit-Jacks, suit-Queens, Jacks-Kings, Queens-Jacks, Jacks-Queens
    kGroup2,  // suit solo, Queens-Jacks-Kings
    kGroup3,  // Jacks, Queens, Kings
    kNoTrump, // the solo without trumps
};
SoloTypeGroup SoloTypeGroupOf(GameTypeWord word);

// The game groups of the fall-back count: the normal game (a decided marriage and the game
// after a card exchange included), the marriage still open, the solo groups, and a solo word
// of no group.
enum class DoppelkopfPlayGroup : std::uint8_t {
    kNormal,
    kOpenMarriage,
    kSoloGroup1,
    kSoloGroup2,
    kSoloGroup3,
    kNoTrump,
    kNone,
    kCount,
};

// The seat's role: the soloist or the holder of a marriage still open, a seat of the Re party
// (the Clubs-Queen holders), a seat of the Kontra party (also a solo's defenders).
enum class DoppelkopfRole : std::uint8_t { kDeclarer, kRe, kKontra, kCount };

// The routines a fall-back is booked to: the one the dispatcher reached or, when a routine
// hands the seat on to the one of its place in the trick, that one.
enum class DoppelkopfRoutine : std::uint8_t {
    kNone, // no routine: the game word of no group, or a shown pair
    // the normal game and the marriage
    kPlayOpenMarriage,
    kLeadNormalGame,
    kFollowLedGroup,
    kPlayWhenVoid,
    kFollowMiddlePhase,
    kLeadEndPhase,
    kFollowEndPhase,
    kPlayVoidEndPhase,
    // the soloist
    kPlaySoloDeclarer,
    kLeadAsSoloDeclarer,
    kFollowAsSoloDeclarer,
    kPlaySoloDeclarerVoid,
    kPlaySoloDeclarerEnd,
    kLeadAsSoloDeclarerEnd,
    kFollowAsSoloDeclarerEnd,
    kPlayDeclarerVoidEndGame,
    kPlayNoTrumpDeclarer,
    kLeadNoTrumpDeclarer,
    kFollowNoTrumpDeclarer,
    kDiscardWhenVoid,
    // the defenders
    kPlaySoloDefender,
    kLeadAsSoloDefender,
    kPlaySuitSoloDefender,
    kFollowSuitSoloDefender,
    kPlayVoidSuitSoloDefender,
    kPlayNoTrumpDefender,
    kLeadNoTrumpDefender,
    kFollowPlainSuit,
    kDiscardNoTrumpDefender,
    kCount,
};

extern const FallbackNames kDoppelkopfFallbackNames;
