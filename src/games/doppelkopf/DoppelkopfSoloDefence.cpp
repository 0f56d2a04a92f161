// The defenders against a solo with trumps: they lead as one party, and in a suit solo they
// weigh their trumps against the soloist's from the first trick on.
#include "games/doppelkopf/DoppelkopfCardPlay.h"

namespace {
constexpr int kTrump = kTrumpGroup;
// The tests below use strictly greater, so a profile of exactly 5 skips the trump steps.
constexpr int kSkilled = 5;
} // namespace

// The steps are tried in order and the first that plays a card ends the chain, so moving one
// changes which card is led. A seat that is not the leader gets false before any step runs.
bool DoppelkopfCardPlay::LeadAsSoloDefender() {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || s != leader)
        return false;
    if (PlayStrategyCard(s))
        return true;
    return LeadTrumpFromStrength(s) || LeadLastTrump(s) || PlaySingletonSideAce(s, false) ||
           PlayMostLikelyWinner(s, false) || PlaySureWinner(s, true) ||
           LeadTrumpIfNoOpponents(s, false) || LeadLowSideCardByPlan() ||
           PlayLowestPointSideCard(s) || LeadMiddleTrump(s, true, true) || PlayLastTricksTrump(s) ||
           PlayTrumpByEstimate(s, true, true) || PlayLowOfGroup(s, kTrump) || PlayLowOfAnyGroup(s);
}

bool DoppelkopfCardPlay::FollowSuitSoloDefender(int led, int best) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s))
        return false;
    if (seats[s].profile > kSkilled) {
        const int tricks = CountTricksLeft();
        // Two trumps in hand are enough here: with five tricks left and two trumps this step runs
        // first, and if it declines the next one still gets its turn.
        if ((tricks == 2 || TrumpCount(s) == 2) && PlayTrumpTwoTricksLeft(s, best, true))
            return true;
        if (tricks > 2 && PlayTrumpEndGame(s, best, true))
            return true;
    }
    return FollowLedGroup(led);
}

bool DoppelkopfCardPlay::PlayVoidSuitSoloDefender(int best) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s))
        return false;
    if (seats[s].profile > kSkilled) {
        const int tricks = CountTricksLeft();
        // Unlike when following, the trump count does not matter here.
        if (tricks == 2 && PlayTrumpTwoTricksLeft(s, best, false))
            return true;
        if (tricks > 2 && PlayTrumpEndGame(s, best, false))
            return true;
    }
    return PlayWhenVoid(best);
}
