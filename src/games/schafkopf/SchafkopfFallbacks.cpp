// The names of the Schafkopf dispatcher's cells in the fall-back count.
#include "games/schafkopf/SchafkopfFallbacks.h"

namespace {

// Must equal the number of group names below: a surplus name fails to compile, but a missing one
// leaves a null pointer at the end.
constexpr int kSchafkopfGroups = 6;
constexpr int kSchafkopfRoles = static_cast<int>(SchafkopfRole::kCount);
constexpr int kSchafkopfRoutines = static_cast<int>(SchafkopfRoutine::kCount);

const char* const kSchafkopfGroupNames[kSchafkopfGroups] = {"partner game", "solo A",     "solo B",
                                          "Beg",          "all passed", "no group"};
const char* const kSchafkopfRoleNames[kSchafkopfRoles] = {"declarer", "partner", "defender"};
// Indexed by the enum's value, so a new routine needs its name at the same position;
// kDiscardWhenVoid, value 20, finds the twenty-first string here.
const char* const kSchafkopfRoutineNames[kSchafkopfRoutines] = {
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

// The counters have fixed room, so an enum that outgrows it stops the build.
static_assert(kSchafkopfRoutines <= CardFallbackCounts::kMaxRoutines);
static_assert(kSchafkopfRoles <= CardFallbackCounts::kMaxRoles);

} // namespace

// The tables are local to this unit and reached through this object; each pointer travels with its
// own length, in the order groups, roles, routines.
const FallbackNames kSchafkopfFallbackNames = {kSchafkopfGroupNames, kSchafkopfGroups,       kSchafkopfRoleNames,
                                               kSchafkopfRoles,      kSchafkopfRoutineNames, kSchafkopfRoutines};
