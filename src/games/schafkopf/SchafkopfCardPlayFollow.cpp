// The follow and void play of the partner games: the called Ace when its suit comes, high or
// low in the led suit by who holds the trick, and in the last tricks how the trumps left are
// spent with the partner.
#include "games/schafkopf/SchafkopfCardPlay.h"
#include "games/schafkopf/SchafkopfReasonCodes.h"
#include "records/OptionRecordLayouts.h"

namespace {

constexpr int kTrumps = kTrumpGroup;
// A Ten counts 10 and an Ace 11 while a King counts only 4, so a test against this value picks out
// exactly the Tens and Aces.
constexpr int kTenPoints = 10;

} // namespace

// Three cases run in order: a trick safe for the partner, one with opponents still to play, and
// one where no opponent follows. False means that no card was played, as when the seat holds
// nothing of the led group, and FollowOpeningPhase then falls back to its own low card.
bool SchafkopfCardPlay::FollowPlainSuit(int led) {
    const int s = seatToMove;
    if (!IsSeat(s) || !IsCardCode(led))
        return false;
    const int g = GetSuitGroup(led);
    const SeatBlock& block = seats[s];
    if (block.groupCount[g] == 0)
        return false;
    const int best = GetBestCardSoFar();
    // On a trump lead this is also true for a trump, so it then says nothing about ruffing.
    const bool same = GetSuitGroup(best) == g; // nobody trumped
    const int pos = GetTrickPosition(s);
    const bool lastOfOpponents = !IsOpponentStillToPlay();
    auto high = [&] { return PlayHighestOfGroup(s, g); };
    auto low = [&] { return PlayLowOfGroup(s, g); };

    if (IsTrickSafeForPartner()) {
        if (!HasWinningTopCard(g)) {
            // Saving the high card needs all three tests. If no low card gets played, the high one
            // is still tried, so the seat does not leave without a card here.
            if (lastOfOpponents && !IsGroupEndangered(g) && IsGroupEndangered(kTrumps))
                return low() || high();
            return high();
        }
        if (AssessSuitLead(g) && PlaySecondHighestOfGroup(s, g))
            return true;
        // A Ten or Ace on top stays home when the suit may still go through later.
        const int top = block.hand[GetGroupEnd(s, g)];
        // At place 3 a PointsSoFar() of 5 still brings the high card and 6 keeps it back; at place
        // 4 it is never kept back. The low() call stands last because it plays the card, so it may
        // run only once every other test has passed.
        if (g != kTrumps && GetCardPoints(top) >= kTenPoints && !IsGroupEndangered(g) &&
            IsGroupEndangered(kTrumps) && (pos == 2 || (pos == 3 && PointsSoFar() > 5)) && low())
            return true;
        return high();
    }
    if (!lastOfOpponents) {
        if (DoesTrickGoToPartner()) {
            if (HasWinningTopCard(g) && AssessSuitLead(g) && PlaySecondHighestOfGroup(s, g))
                return true;
            return high();
        }
        // Trying to win makes sense only while the best card is of the led group: once a plain
        // suit is ruffed, no card of that suit can take the trick.
        if (same && CanBeatWithGroup(best) &&
            (PlayForPointsNeeded(s, g, best) || TryToTakeTrick(s, best)))
            return true;
        return playForPartner ? high() : low();
    }
    if (same && HasWinningTopCard(g)) {
        if (g != kTrumps && OverplayWithSureWinner(s, g, led))
            return true;
        if (TryToTakeTrick(s, best))
            return true;
    }
    if (playForPartner)
        return high();
    // playForPartner is false from here on. Only a seat above 5 that sees a ruffed trick going to
    // its partner gets past this line; the others play low.
    if (!IsSeatToMoveAbove5() || same || !DoesTrickGoToPartner())
        return low();
    return IsGroupEndangered(g) ? high() : low();
}

// The middle and end phases fall back on this routine too. Its steps are the trump lead, the
// called suit, then which party has trumped. An attempt that plays nothing drops through to the
// low card at the end, so false comes back only for bad input or when that fails as well.
bool SchafkopfCardPlay::FollowOpeningPhase(int led, int best) {
    const int s = seatToMove;
    if (!IsSeat(s) || !IsCardCode(led))
        return false;
    const int g = GetSuitGroup(led);
    const SeatBlock& block = seats[s];
    const int pos = GetTrickPosition(s);
    const bool skilled = IsSeatToMoveAbove5();
    auto high = [&] { return PlayHighestOfGroup(s, g); };
    auto low = [&] { return PlayLowOfGroup(s, g); };

    if (g == kTrumps && FollowTrumpLead(led))
        return true;
    // The holder of the called Ace must play it when its suit is led first.
    if (IsCallGame() && calledSuit >= 0 && g == calledSuit && block.groupCount[g] > 1 &&
        !Rules().noCalledAceRules) {
        if (HoldsCalledAce(s)) {
            if (PlayCardIfHeld(s, CalledCard(), Reason(SchafkopfReason::CalledAce)))
                return true;
        } else if (IsDeclarer(s) && skilled && !IsTrump(best) && CountPlayedInGroup(g) <= pos &&
                   high()) {
            return true;
        }
    }
    int trump = 0;
    const bool ownParty = block.inDeclarerParty != 0;
    // The other party is asked about first, so if both parties have a trump this branch decides,
    // and the own party's branch is not reached.
    if (GetPartyBestTrump(!ownParty, &trump)) {
        if (playForPartner || (DoesTrickGoToPartner() && pos == 4)) {
            if (high())
                return true;
        } else if (low()) {
            return true;
        }
    } else if (GetPartyBestTrump(ownParty, &trump)) {
        // This exception applies only while declarer is -1. Without it a set contestTrick gives
        // the low card, and otherwise FollowPlainSuit chooses.
        if (skilled && IsTrump(best) && pos == 3 && declarer == -1 && CountGroupOut(g) > 0 &&
            CountPlayedInGroup(g) < 3) {
            if (high())
                return true;
        } else if (contestTrick == 0 ? FollowPlainSuit(led) : low()) {
            return true;
        }
    } else if (!IsTrump(best)) {
        const int partner = moverPartners[0];
        const bool beats = CanBeatWithGroup(best);
        // The last seat needs only a card that beats the best one. An earlier seat also needs a
        // winning top card, fewer played cards of the suit than its place number, and no contested
        // trick.
        const bool takes = beats && (pos == 4 || (CountPlayedInGroup(g) < pos &&
                                                  HasWinningTopCard(g) && contestTrick == 0));
        // With none of the suit out, no other seat can follow, and the partner plays last.
        const bool clears = skilled && IsSeat(partner) && GetTrickPosition(partner) == 4 &&
                            block.groupCount[g] >= 3 && CountGroupOut(g) == 0;
        // The conditional binds looser than the or, so either flag alone selects the high card.
        if (takes || clears ? high() : FollowPlainSuit(led))
            return true;
    }
    return low();
}

bool SchafkopfCardPlay::FollowMiddlePhase(int led, int best) {
    const int s = seatToMove;
    if (!IsSeat(s) || !IsCardCode(led))
        return false;
    // Only these two trump holdings get a rule of their own. Every other hand, and a rule that
    // plays nothing, goes on to the opening routine.
    if (IsSeatToMoveAbove5() && GetSuitGroup(led) == kTrumps) {
        const int n = seats[s].groupCount[kTrumps];
        if (n == 2 && PlayTrumpDecision(s, best, true))
            return true;
        if (n == 3 && TrumpForStrongPartner(s, best, true))
            return true;
    }
    return FollowOpeningPhase(led, best);
}

bool SchafkopfCardPlay::FollowEndPhase(int led, int best) {
    const int s = seatToMove;
    if (!IsSeat(s) || !IsCardCode(led))
        return false;
    const SeatBlock& block = seats[s];
    const int n = block.groupCount[kTrumps];
    const int tricksLeft = CountTricksLeft();
    if (IsSeatToMoveAbove5()) {
        if ((tricksLeft == 2 || n == 2) && PlayTrumpDecision(s, best, true))
            return true;
        // With two trumps and four tricks left both rules are tried, this one second. On a plain
        // lead it returns false at once because of its last argument.
        if (tricksLeft > 2 && TrumpForStrongPartner(s, best, true))
            return true;
    }
    const int pos = GetTrickPosition(s);
    if ((pos == 3 || pos == 4) && n == 2 && tricksLeft == 2) {
        // Two trumps and nothing else.
        const int c0 = block.hand[0];
        const int c1 = block.hand[1];
        const bool topWins = HasWinningTopCard(GetSuitGroup(c0));
        if (!topWins && !CanBeatWithGroup(best) && !IsPartnerStillToPlay() &&
            !DoesTrickGoToPartner()) {
            // The trick is lost: the trump with fewer points goes, the higher one on a tie.
            const int p0 = GetCardPoints(c0);
            const int p1 = GetCardPoints(c1);
            // With 10 points against 3 the card worth 3 goes; with 2 against 2 GetHigherCard
            // decides.
            const int shed = p0 < p1 ? c0 : (p1 < p0 ? c1 : GetHigherCard(c0, c1));
            if (PlayIfLegal(s, shed, Reason(SchafkopfReason::SacrificeTrump)))
                return true;
        } else if (topWins && IsCardPlayed(c1, false) && TakeLastTricksByPoints(s, best, true)) {
            return true;
        }
    }
    return FollowOpeningPhase(led, best);
}

// Each path that plays nothing of its own ends in PlayCallGameVoid, so false means a bad seat or
// that this last routine found no card either.
bool SchafkopfCardPlay::PlayVoidEndPhase(int best) {
    const int s = seatToMove;
    if (!IsSeat(s))
        return false;
    const SeatBlock& block = seats[s];
    const int n = block.groupCount[kTrumps];
    const int tricksLeft = CountTricksLeft();
    const int pos = GetTrickPosition(s);
    const int points = PointsSoFar();
    const bool skilled = IsSeatToMoveAbove5();
    if (skilled) {
        if (tricksLeft == 2 && PlayTrumpDecision(s, best, false))
            return true;
        if (tricksLeft > 2 && TrumpForStrongPartner(s, best, false))
            return true;
    }
    if (!DoesTrickGoToPartner()) {
        // The 0 only fills the variable: the n == 0 test below comes first and stops the or-chain
        // before CountHigherCardsOut could see it.
        const int lowest = n > 0 ? block.hand[GetGroupStart(s, kTrumps)] : 0;
        // The rules below need the last place and a side card to throw: two trumps with three
        // tricks left pass, two with two left do not.
        if (n == 0 || pos != 4 || tricksLeft <= n || !CanBeatWithGroup(best) ||
            CountHigherCardsOut(s, lowest) < 3)
            return PlayCallGameVoid(best);
        if (Beats(lowest, best))
            return PlayTrumpSuitByValue(s, true) || PlayTrumpOnTrick(s, best) ||
                   PlayCallGameVoid(best);
        // The lowest trump does not beat the best card, yet the hand can, so taking the trick
        // would cost a higher trump.
        if (IsGroupEndangered(kTrumps)) {
            if (CountGroupOut(kTrumps) < 2 || points > 5)
                return PlayCallGameVoid(best);
            return ChooseDiscard(s, false) || PlayLowestPointSideCard(s) || PlayCallGameVoid(best);
        }
        // A trick of 5 points is not worth that trump, one of 6 is.
        if (points < 6)
            return PlayCallGameVoid(best);
        return PlayTrumpOnTrick(s, best) || PlayCallGameVoid(best);
    }
    if (!IsTrickSafeForPartner())
        return PlayCallGameVoid(best);
    if (skilled) {
        // Fewer trumps left in the game than tricks: no trump is worth keeping back.
        const int trumpsLeft = CountGroupInDeck(kTrumps, gameType.trumpSuit, gameType.word) -
                               CountPlayedInGroup(kTrumps);
        // The count includes the mover's own trumps. With four tricks left, two unplayed trumps
        // stop here (3 < 4), while three go on.
        if (trumpsLeft + 1 < tricksLeft)
            return PlayCallGameVoid(best);
        if ((pos == 2 || pos == 3) && !IsTrump(best) && IsGroupEndangered(kTrumps) &&
            !IsGroupEndangered(GetSuitGroup(best))) {
            // The points set the order: below 10 a discard is tried, from 10 to 16 the middle
            // trump comes before the estimate, and from 17 on the estimate comes first.
            if (points < 10) {
                if (ChooseDiscard(s, false))
                    return true;
            } else if (points < 17) {
                if (LeadMiddleTrump(s, true, false) || PlayTrumpByEstimate(s, false, true))
                    return true;
            } else if (PlayTrumpByEstimate(s, false, true) || LeadMiddleTrump(s, true, false)) {
                return true;
            }
        }
    }
    return ChooseHighSideCardOrThrowOff(s) || PlayCallGameVoid(best);
}

// Decides whether a trump is worth spending, from the sure trump tricks and the partner's trumps.
// Following a trump lead passes true for trumpLeadOnly, void play passes false. False leaves the
// choice to the caller's next rule.
bool SchafkopfCardPlay::TrumpForStrongPartner(int seat, int best, bool trumpLeadOnly) {
    const int s = seat;
    // The seat must be the one to move, because the partner list and the trick tests below are
    // those of seatToMove.
    if (!IsSeat(s) || s != seatToMove || !IsCardCode(best))
        return false;
    const SeatBlock& block = seats[s];
    const int n = block.groupCount[kTrumps];
    const int tricksLeft = CountTricksLeft();
    const int partner = moverPartners[0];
    const int led = LedCard();
    const int ledGroup = IsCardCode(led) ? GetSuitGroup(led) : kTrumps;
    const int pos = GetTrickPosition(s);
    if (n == 0 || (trumpLeadOnly && ledGroup != kTrumps))
        return false;
    if ((pos == 4 && DoesTrickGoToPartner()) || !CanBeatWithGroup(best))
        return false;
    int sure = 0;
    int partnerTrumps = 0;
    CountSureTrumpsWithPartner(s, partner, &sure, &partnerTrumps);
    const int lowestTrump = GetLowestTrump(gameType.trumpSuit, gameType.word);

    if (IsPartnerStillToPlay()) {
        if (IsTrickSafeForPartner() || !IsSeat(partner))
            return false;
        // The sum must exceed the tricks left: with four left, one sure trick and three partner
        // trumps hold back (4 <= 4), four partner trumps go ahead.
        if (partnerTrumps + sure <= tricksLeft || sure < 1) {
            // With three trumps the capture card may go where the partner plays last.
            int mask = 0;
            if (n == 3 && trumpLeadOnly && GetTrickPosition(partner) == 4 &&
                IsPartyKnown(partner) && ShouldPlaySpecialNow(&mask) && mask != 0 &&
                partnerTrumps >= 1)
                return PlaySpecialCardOfKind(s, lowestTrump, mask);
            return false;
        }
        return PlayTrumpByEstimate(s, false, true);
    }
    if (sure > 0) {
        if (!trumpLeadOnly) {
            // This bound is looser than the one for a partner still to play: a sum equal to the
            // tricks left is enough here.
            if (partnerTrumps + sure < tricksLeft)
                return false;
            if (PlayTrumpByEstimate(s, false, true))
                return true;
            // Only when the sure trumps cover every trick left is a trump played even though the
            // estimate chose none.
            if (sure != tricksLeft)
                return false;
            const int first = block.hand[0];
            return IsSpecialCard(first) ? PlayHighestOfGroup(s, kTrumps)
                                        : PlayLowOfGroup(s, kTrumps);
        }
        // Either partnerTrumps exceeds sure and their sum exceeds the tricks left, as with 3, 2
        // and 4, or a seat above 5 with two sure trumps passes EvaluateTrumpLead.
        if ((partnerTrumps <= sure || partnerTrumps + sure <= tricksLeft) &&
            !(IsSeatToMoveAbove5() && sure >= 2 && EvaluateTrumpLead(false, kTrumps)))
            return false;
        if (IsTrickSafeForPartner() && CountFreeTricks(s) > 1 && PlayLowOfGroup(s, kTrumps))
            return true;
        return PlayTrumpByEstimate(s, false, true);
    }
    // The two rules below therefore serve void play only.
    if (trumpLeadOnly)
        return false;
    // No sure trump trick: a trump-suit Ace or Ten saves its points for a partner without
    // trumps when the led suit would be ruffed.
    const int third = block.hand[2];
    if (n == 3 && IsSeat(partner) && IsPartyKnown(partner) && HoldsTrumpAceOrTen() &&
        (GetSuitCount(partner, kTrumps) == 0 || EstimateSuitMaximum(partner, kTrumps) == 0) &&
        (IsGroupEndangered(ledGroup) || (pos == 3 && MayHoldGroup(NextSeat(s), ledGroup))) &&
        IsCardCode(third) && CountHigherCardsOut(s, third) > 2 && PlayTrumpSuitByValue(s, true))
        return true;
    // Three tricks left means three cards in hand, so hand[2] is the last of them and IsTrump
    // confirms that it is the single trump. It goes only if it is no Ace or Ten and at least three
    // higher cards are out.
    if (n == 1 && tricksLeft == 3 && !IsGroupEndangered(ledGroup) && IsCardCode(third) &&
        IsTrump(third) && GetCardPoints(third) < kTenPoints && CountHigherCardsOut(s, third) > 2)
        return PlayHighestOfGroup(s, kTrumps);
    return false;
}
