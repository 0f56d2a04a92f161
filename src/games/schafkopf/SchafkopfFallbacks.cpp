// The names of the Schafkopf dispatcher's cells in the fall-back count.
#include "games/schafkopf/SchafkopfFallbacks.h"

namespace {

constexpr int kGroups = 6;
constexpr int kRoles = static_cast<int>(SchafkopfRole::kCount);
constexpr int kRoutines = static_cast<int>(SchafkopfRoutine::kCount);

const char* const kGroupNames[kGroups] = {"partner game", "solo A",     "solo B",
                                          "Beg",          "all passed", "no group"};
const char* const kRoleNames[kRoles] = {"declarer", "partner", "defender"};
const char* const kRoutineNames[kRoutines] = {
    "none",
    "PlayFirstTrickOpening",
    "LeadCallGame",
    "LeadCallGameEndPhase",
    "FollowOpeningPhase",
    "FollowMiddlePhase",
    "FollowEndPhase",
    "PlayCallGameVoid",
    "PlayVoidEndPhase",
    "PlaySoloDeclarerCard",
    "PlaySoloDeclarerEndPhase",
    "LeadSoloDeclarer",
    "LeadSoloDeclarerEndPhase",
    "FollowSoloDeclarer",
    "FollowSoloDeclarerEndPhase",
    "DiscardSoloDeclarer",
    "DiscardSoloDeclarerEndPhase",
    "PlaySoloDefenderCard",
    "LeadSoloDefender",
    "FollowSoloDefender",
    "DiscardWhenVoid",
    "PlayBegDeclarerCard",
    "PlayBegDefenderCard",
    "PlayAllPassedCard",
    "PlayAllPassedMiddle",
    "PlayAllPassedEnd",
};

static_assert(kRoutines <= CardFallbackCounts::kMaxRoutines);
static_assert(kRoles <= CardFallbackCounts::kMaxRoles);

} // namespace

const FallbackNames kSchafkopfFallbackNames = {kGroupNames, kGroups,       kRoleNames,
                                               kRoles,      kRoutineNames, kRoutines};
