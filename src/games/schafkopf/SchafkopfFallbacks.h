// What the Schafkopf card dispatcher books its fall-backs to: the routines, the roles and the
// names of its cells in the count of the four-seat lines.
#pragma once

#include <cstdint>

#include "games/common/CardFallbackCounts.h"

// The routines a fall-back is booked to: the one the dispatcher reached or, when a routine
// hands the seat on to a narrower one and notes it, that one.
enum class SchafkopfRoutine : std::uint8_t {
    kNone, // no routine for the game word
    // the partner games
    kFirstTrickOpening,
    kLeadCallGame,
    kLeadCallGameEndPhase,
    kFollowOpeningPhase,
    kFollowMiddlePhase,
    kFollowEndPhase,
    kPlayCallGameVoid,
    kPlayVoidEndPhase,
    // the solos
    kPlaySoloDeclarerCard,
    kPlaySoloDeclarerEndPhase,
    kLeadSoloDeclarer,
    kLeadSoloDeclarerEndPhase,
    kFollowSoloDeclarer,
    kFollowSoloDeclarerEndPhase,
    kDiscardSoloDeclarer,
    kDiscardSoloDeclarerEndPhase,
    kPlaySoloDefenderCard,
    kLeadSoloDefender,
    kFollowSoloDefender,
    kDiscardWhenVoid,
    // the Beg and the all-passed games
    kPlayBegDeclarerCard,
    kPlayBegDefenderCard,
    kPlayAllPassedCard,
    kPlayAllPassedMiddle,
    kPlayAllPassedEnd,
    kCount,
};

// The seat's role in the game: the declarer, its partner (partner games), the others.
enum class SchafkopfRole : std::uint8_t { kDeclarer, kPartner, kDefender, kCount };

// The names of the Schafkopf groups (SchafkopfPlayGroup), roles and routines in the
// fall-back count and its report.
extern const FallbackNames kSchafkopfFallbackNames;
