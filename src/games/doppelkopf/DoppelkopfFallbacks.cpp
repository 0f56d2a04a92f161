// The solo groups of the card play and the names of the Doppelkopf dispatcher's cells in the
// fall-back count.
#include "games/doppelkopf/DoppelkopfFallbacks.h"

// The masked word is compared whole with each constant, so a combination that is not itself listed
// falls to kNone. The numbering is not that of DoppelkopfPlayGroup: kGroup1 is 1 here while
// kSoloGroup1 is 2 there, so one cannot be cast to the other.
SoloTypeGroup SoloTypeGroupOf(GameTypeWord word) {
    switch (word & kGameBitsMask) {
    case kWordPureSuitSolo:
    case kWordSuitUnter:
    case kWordSuitOber:
    case kWordUnterKing:
    case kWordOberUnter:
    case kWordUnterOber:
        return SoloTypeGroup::kGroup1;
    case kWordSuitSolo:
    case kWordOberUnterKing:
        return SoloTypeGroup::kGroup2;
    case kWordUnterSolo:
    case kWordOberSolo:
    case kWordKingSolo:
        return SoloTypeGroup::kGroup3;
    case kWordNoTrumps:
        return SoloTypeGroup::kNoTrump;
    default:
        return SoloTypeGroup::kNone;
    }
}

namespace {

// The kCount enumerators size the name tables, so a new enumerator lengthens its table by itself.
constexpr int kGroups = static_cast<int>(DoppelkopfPlayGroup::kCount);
constexpr int kRoles = static_cast<int>(DoppelkopfRole::kCount);
constexpr int kRoutines = static_cast<int>(DoppelkopfRoutine::kCount);

// Names are found by enumerator value and must stand in enum order. A name left out at the end
// compiles and leaves a null pointer in the last place.
const char* const kGroupNames[kGroups] = {"normal game",  "open marriage", "solo group 1",
                                          "solo group 2", "solo group 3",  "no trumps",
                                          "no group"};
const char* const kRoleNames[kRoles] = {"declarer", "Re party", "Kontra party"};
const char* const kRoutineNames[kRoutines] = {
    "none",
    "PlayOpenMarriage",
    "LeadNormalGame",
    "FollowLedGroup",
    "PlayWhenVoid",
    "FollowMiddlePhase",
    "LeadEndPhase",
    "FollowEndPhase",
    "PlayVoidEndPhase",
    "PlaySoloDeclarer",
    "LeadAsSoloDeclarer",
    "FollowAsSoloDeclarer",
    "PlaySoloDeclarerVoid",
    "PlaySoloDeclarerEnd",
    "LeadAsSoloDeclarerEnd",
    "FollowAsSoloDeclarerEnd",
    "PlayDeclarerVoidEndGame",
    "PlayNoTrumpDeclarer",
    "LeadNoTrumpDeclarer",
    "FollowNoTrumpDeclarer",
    "DiscardWhenVoid",
    "PlaySoloDefender",
    "LeadAsSoloDefender",
    "PlaySuitSoloDefender",
    "FollowSuitSoloDefender",
    "PlayVoidSuitSoloDefender",
    "PlayNoTrumpDefender",
    "LeadNoTrumpDefender",
    "FollowPlainSuit",
    "DiscardNoTrumpDefender",
};

// The counters have fixed bounds. An enum that outgrows them stops the build here instead of
// indexing past a counter table.
static_assert(kGroups <= CardFallbackCounts::kMaxGroups);
static_assert(kRoles <= CardFallbackCounts::kMaxRoles);
static_assert(kRoutines <= CardFallbackCounts::kMaxRoutines);

} // namespace

// Each table is followed by its own length, in the member order of FallbackNames.
const FallbackNames kDoppelkopfFallbackNames = {kGroupNames, kGroups,       kRoleNames,
                                                kRoles,      kRoutineNames, kRoutines};
