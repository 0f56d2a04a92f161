// What a finished Schafkopf game's bill says, for every table that shows the result: who won
// or lost with which kind of game, the points of the winning side, the called partner, and the
// extra points of the caught trumps Aces.
#include <algorithm>

#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "records/OptionRecordLayouts.h"

namespace {

constexpr int kDeckPoints = 120;
constexpr int kTiedPoints = 60;
constexpr int kCaughtAceEvent = 1; // an event of the extra points: a trumps Ace caught
// The options' allPassRule: a deal all passed is played as a Ramsch (the loser listed) or as a
// Leaster (the winner listed); 0 deals anew.
constexpr int kResultDealAgain = 0;
constexpr int kResultRamsch = 2;
constexpr int kResultLeaster = 3;

} // namespace

SchafkopfController::Result SchafkopfController::ReadResult() {
    Result result;
    SchafkopfComputerPlayer* play = Game();
    if (!play)
        return result;
    const int allPassRule = schafkopfRules ? schafkopfRules->allPassRule : 0;
    const int partnershipMode = schafkopfRules ? schafkopfRules->partnershipMode : 2;
    const GameTypeWord word = play->gameType.word;
    const bool allPassed = (word & kModExchange) != 0;
    if (play->IsSoloGame() && !(allPassed && allPassRule == kResultDealAgain)) {
        if (allPassed) {
            result.kind = ResultKind::kAllPassed;
            result.shotTheMoon = bill.perOpponent != 0;
            result.verdict = result.shotTheMoon || allPassRule == kResultLeaster ? 1
                             : allPassRule == kResultRamsch                      ? -1
                                                                                    : 0;
            result.seat = bill.listedSeats[0];
        } else {
            const bool won = bill.listedSeats[0] >= 0 && bill.listedSeats[0] == play->declarer;
            result.kind = ResultKind::kSolo;
            result.verdict = won ? 1 : -1;
            result.seat = play->partyLists[0];
            if ((word & kGameBitsMask) != kWordNoTrumps) // a Beg has no points line
                result.points = won ? bill.cardPoints : kDeckPoints - bill.cardPoints;
        }
    } else if (bill.listedSeats[0] == -1) {
        result.kind = ResultKind::kNobodyPlayed;
    } else if (partnershipMode == 0 && bill.cardPoints == kTiedPoints) {
        result.kind = ResultKind::kNoDecision;
    } else {
        result.kind = ResultKind::kPair;
        result.seat = bill.listedSeats[0];
        result.second = bill.listedSeats[1];
        result.points = bill.cardPoints;
    }
    result.partnerCalled = (word & kGameBitsMask) == kWordNormal &&
                           (partnershipMode == 2 || (partnershipMode == 1 && play->calledSuit >= 0));
    result.withExtras = !play->IsSoloGame() && WantsExtrasItem();
    const int events = std::clamp<int>(play->bonusCount, 0, kMaxBonuses);
    for (int i = 0; result.withExtras && i < events; ++i)
        if (play->bonuses[i].kind == kCaughtAceEvent && play->bonuses[i].seat >= 0 &&
            play->bonuses[i].seat < kTableSeats)
            result.foxCatchers.push_back(play->bonuses[i].seat);
    return result;
}
