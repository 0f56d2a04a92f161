// The soloist's card play: a solo with trumps draws the trumps before it cashes its side
// winners, and the solo without trumps runs its best suit. Each routine plays one card of the
// seat to move or declines.
#include "games/doppelkopf/DoppelkopfCardPlay.h"

namespace {

constexpr int kSoloTrump = kTrumpGroup;
constexpr int kSoloSkilled = 5;       // a profile above it plays the soloist's plan
constexpr int kSoloMaster = 15;       // a profile above it weighs the points in the trick
constexpr int kTrumpWorthyPoints = 15;    // points that are worth a trump from the top
constexpr int kPointTrick = 9;    // more points than this are worth a winning card
constexpr int kMinDrawTrumps = 4; // trumps that still draw against strong opponents
constexpr int kSoloAllPoints = 240;
constexpr int kLastPlace = 4;

int SoloPointsOf(int card) {
    return IsCardCode(card) ? GetCardPoints(card) : 0;
}

} // namespace

// --- a solo with trumps: the lead ---

bool DoppelkopfCardPlay::LeadAsSoloDeclarer() {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || s != leader)
        return false;
    if (PlayStrategyCard(s) || LeadTrumpFromStrength(s) || LeadLastTrump(s))
        return true;
    const bool strong = AreOpponentsStrongInTrumps();
    if (seats[s].profile > kSoloSkilled) {
        if (strong && PlayTrumpByEstimate(s, false, false))
            return true;
        if (PlaySingletonSideAce(s, false))
            return true;
        if (strong && PlayTrumpByEstimate(s, false, true))
            return true;
        if (LeadTrumpEarly(s))
            return true;
        if (!strong && PlayTrumpByEstimate(s, false, true))
            return true;
        // Against strong trumps a long trump holding keeps its top: the lowest trump in a pure
        // suit solo, where the top trumps are the high Queens, else the second highest.
        if (strong && TrumpCount(s) >= kMinDrawTrumps) {
            const bool pureSuit = (gameType.word & kGameBitsMask) == kWordPureSuitSolo;
            if (pureSuit ? PlayLowOfGroup(s, kSoloTrump) : PlaySecondHighestOfGroup(s, kSoloTrump))
                return true;
        }
    } else if (PlayTrumpByEstimate(s, true, true) || PlaySingletonSideAce(s, false) ||
               PlayTrumpByEstimate(s, false, true)) {
        return true;
    }
    // Without required solos (or against strong trumps) the soloist keeps drawing trumps; a
    // required solo that is due cashes its side winners first.
    const bool draw = strong || !RequiredSoloRule();
    const bool lastTrumpPair = TrumpCount(s) == 1 && CountGroupOut(kSoloTrump) == 1;
    if (draw && !lastTrumpPair && LeadMiddleTrump(s, false, true))
        return true;
    if (PlaySureWinner(s, true) || PlayMostLikelyWinner(s, false))
        return true;
    if (!draw && LeadMiddleTrump(s, true, true))
        return true;
    return LeadLowSideCardByPlan() || PlayLowestPointSideCard(s) || PlayLastTricksTrump(s) ||
           PlayLowOfGroup(s, kSoloTrump);
}

bool DoppelkopfCardPlay::LeadAsSoloDeclarerEnd() {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || s != leader)
        return false;
    if (LeadTrumpFromStrength(s) || LeadLastTrump(s) || PlayTrumpByEstimate(s, true, true) ||
        PlaySingletonSideAce(s, false))
        return true;
    const bool lastTrumpPair = TrumpCount(s) == 1 && CountGroupOut(kSoloTrump) == 1;
    if (lastTrumpPair ? PlayTrumpByEstimate(s, false, true) : LeadMiddleTrump(s, true, true))
        return true;
    return PlayMostLikelyWinner(s, true) || PlaySureWinner(s, true) ||
           PlayMostLikelyWinner(s, false) || LeadLowSideCardByPlan() ||
           PlayLowestPointSideCard(s) || PlayLastTricksTrump(s) || PlayLowOfGroup(s, kSoloTrump);
}

// --- a solo with trumps: following the led group ---

bool DoppelkopfCardPlay::FollowAsSoloDeclarer(int best) {
    const int s = seatToMove;
    const int led = LedCard();
    if (!IsSeatInPlay(s) || !IsCardCode(led) || !IsCardCode(best) || !CanFollowSuit(s))
        return false;
    const bool trumpLed = IsTrump(led);
    if (trumpLed && IsTrump(best) && (PlayLowestWinningCard(s, best) || OvertrumpWithFewTrumps(s, best)))
        return true;
    // A trumped plain trick is lost: the lowest card of the suit.
    if (!trumpLed && IsTrump(best))
        return PlayLowOfGroup(s, GetSuitGroup(led));
    if (!IsTrump(best) && (OverplayWithSureWinner(s, GetSuitGroup(best), best) ||
                           TryToTakeTrick(s, best)))
        return true;
    return PlayLowOfGroup(s, GetSuitGroup(best));
}

bool DoppelkopfCardPlay::FollowAsSoloDeclarerEnd(int best) {
    const int s = seatToMove;
    const int led = LedCard();
    if (!IsSeatInPlay(s) || !IsCardCode(led) || !IsCardCode(best) || !CanFollowSuit(s))
        return false;
    // A seat that follows a led trump has no side card it may play: the steps end with the
    // overtrump.
    if (IsTrump(led) && IsTrump(best) &&
        (PlayLowestWinningCard(s, best) || PlayTwoTrumpsByPoints(s, best) ||
         OvertrumpWithFewTrumps(s, best)))
        return true;
    // Where the end steps find no card the steps of the earlier tricks decide.
    return FollowAsSoloDeclarer(best);
}

// --- a solo with trumps: the seat cannot follow ---

bool DoppelkopfCardPlay::PlaySoloDeclarerVoid(int best) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || s == leader || CanFollowSuit(s) || !IsCardCode(best))
        return false;
    const int pos = GetTrickPosition(s);
    const int trumps = TrumpCount(s);
    if (trumps == 0)
        return DiscardWhenVoid(best);
    const int profile = seats[s].profile;
    const bool strong = AreOpponentsStrongInTrumps();
    const int points = PointsSoFar();
    if (pos == 2 || pos == 3) {
        if (IsTrump(best)) {
            if (CanBeatCard(s, best) &&
                (PlayLowestWinningCard(s, best) || PlayTrumpByEstimate(s, false, true)))
                return true;
        } else {
            const int out = CountGroupOut(kSoloTrump);
            if (pos == 3 && profile > kSoloMaster) {
                const bool suitInDanger = IsGroupEndangered(GetSuitGroup(best));
                const bool trumpsInDanger = IsGroupEndangered(kSoloTrump);
                if (suitInDanger || !trumpsInDanger) {
                    if (points < kTrumpWorthyPoints ? ChooseSingletonDiscard(s, false)
                                            : PlayTrumpSuitByValue(s, true))
                        return true;
                } else if (!strong && points < kTrumpWorthyPoints) {
                    if (out >= 1 && out >= trumps && ChooseSingletonDiscard(s, false))
                        return true;
                } else if (PlayTrumpByEstimate(s, false, true)) {
                    return true;
                }
            }
            // More trumps than the defenders and the master among them: the lowest takes it.
            if (out > 0 && out < trumps && IsMaster(s, TopTrump(s)) && PlayLowOfGroup(s, kSoloTrump))
                return true;
            if (PlayTrumpOnTrick(s, best))
                return true;
        }
        if (PlayLowestPointSideCard(s))
            return true;
    } else if (pos == kLastPlace) {
        if (CanBeatCard(s, best)) {
            int held = 0;
            if (GetHeldSpecials(&held) && held != 0 && PlaySpecialCardOfKind(s, best, held))
                return true;
            if (strong || points > kPointTrick) {
                if (profile > kSoloMaster &&
                    (PlayForPointsNeeded(s, kSoloTrump,
                                         GetLowestTrump(gameType.trumpSuit, gameType.word)) ||
                     TryVoidShortSuit(s, points, kSoloTrump)))
                    return true;
                if (PlayLowestWinningCard(s, best) || ChooseDiscard(s, true) ||
                    PlayLowestPointSideCard(s))
                    return true;
            } else if (ChooseDiscard(s, true) || PlayLowestPointSideCard(s)) {
                return true;
            }
        } else if (ChooseDiscard(s, true) || DiscardByLine(s, pos)) {
            return true;
        }
    }
    if (PlayTrumpOnTrick(s, best))
        return true;
    // A soloist left with nothing but trumps it will not spend on this trick still plays one:
    // the lowest.
    return PlayLowOfFirstGroupHeld(s);
}

bool DoppelkopfCardPlay::PlayDeclarerVoidEndGame(int best) {
    const int s = seatToMove;
    if (IsSeatInPlay(s) && seats[s].profile > kSoloSkilled) {
        if (PlayHeartTenWithTwoTrumps(s))
            return true;
        if (CountTricksLeft() == 2 ? PlayTrumpTwoTricksLeft(s, best, false)
                                   : PlayTrumpEndGame(s, best, false))
            return true;
    }
    return DoppelkopfSoloPlay::PlayDeclarerVoidEndGame(best);
}

// The last trump and one plain card, last in the second-to-last trick: the trump takes this
// trick when the plain card takes the last one, else it waits for the richer of the two.
bool DoppelkopfSoloPlay::PlayDeclarerVoidEndGame(int best) {
    const int s = seatToMove;
    if (!IsSeat(s) || !IsCardCode(best))
        return false;
    const SeatBlock& block = seats[s];
    if (GetTrickPosition(s) == kLastPlace && TrumpCount(s) == 1 && CountGroupOut(kSoloTrump) == 0 &&
        CountTricksLeft() == 2) {
        const int first = block.hand[0];
        const int second = block.hand[1];
        if (IsCardCode(first) && IsCardCode(second)) {
            if (IsMaster(s, first) && PlayLowestWinningCard(s, best))
                return true;
            int taken = 0;
            for (int seat = 0; seat < kSeatCount; ++seat)
                taken += cardPoints[seat];
            const int trick = PointsSoFar();
            const int rest = kSoloAllPoints - taken - SoloPointsOf(first) - SoloPointsOf(second);
            if (trick < rest - trick ? PlayIfHeldPointLead(s, first)
                                     : PlayLowestWinningCard(s, best))
                return true;
        }
    }
    return PlaySoloDeclarerVoid(best);
}

// --- the solo without trumps ---

bool DoppelkopfCardPlay::LeadNoTrumpDeclarer() {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || s != leader)
        return false;
    if (PlayStrategyCard(s))
        return true;
    std::int16_t sum[4] = {};
    SumGroupEvaluation(sum, seats[s].groupEval);
    const int sure = sum[2];
    // Fewer tricks needed than the ones left beyond the sure ones: the singleton Ace goes
    // first, and a hand with every Ace leads low before it runs its suit.
    if (CountTricksStillNeeded() < CountTricksLeft() - sure) {
        if (PlaySingletonAce(s))
            return true;
        bool everyAce = true;
        for (int suit = kSuitSchellen; suit <= kSuitEichel; ++suit)
            everyAce = everyAce && HeldCopies(s, CardOfRank(suit, kRankAce)) > 0;
        if (everyAce && LeadLowSideCardByPlan())
            return true;
        if (LeadMostLikelySureSuit())
            return true;
    } else if (LeadMostLikelySureSuit() || PlaySingletonAce(s)) {
        return true;
    }
    return PlaySureWinner(s, true) || PlayLowestPointSideCard(s);
}

bool DoppelkopfCardPlay::FollowNoTrumpDeclarer(int best) {
    const int s = seatToMove;
    const int led = LedCard();
    if (!IsSeatInPlay(s) || !IsCardCode(led) || !IsCardCode(best) || !CanFollowSuit(s))
        return false;
    const int group = GetSuitGroup(led);
    return OverplayWithSureWinner(s, group, best) || PlayLowOfGroup(s, group);
}
