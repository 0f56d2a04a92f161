// What a seat plays when it cannot follow and has nothing better to do with the trick: by its
// place in the trick, smearing to a partner who holds it, discarding otherwise, and always a
// card in the end.
#include "games/schafkopf/SchafkopfCardPlay.h"

#include "engine/ReasonCodes.h"

namespace {
constexpr int kTrumpGroupIndex = 4;
// Steps count from 1 within a suit, so a card code is suit * 8 + step: the Ten of suit 2 is 2 * 8
// + 7 = 23.
constexpr int kTenStep = 7;
constexpr int kAceStep = 8;
} // namespace

// Places 2 and 3 go to the middle rules, place 4 to the rules for the last seat. A false from
// either means that no card was played, so the last resort below still has to run; any other place
// goes straight to it.
bool SchafkopfCardPlay::PlayCallGameVoid(int best) {
    const int s = seatToMove;
    if (!IsSeat(s))
        return false;
    const int n = TrumpCount(s);
    const bool h = n > 0;
    const int pos = GetTrickPosition(s);
    if (pos == 2 || pos == 3) {
        if (PlayCallGameVoidMiddle(best))
            return true;
    } else if (pos == 4) {
        if (PlayCallGameVoidLast(best))
            return true;
    }
    // Last resort: a trump on the trick, else the discard that always plays.
    if (h && PlayTrumpOnTrick(s, best))
        return true;
    return DiscardByPosition(best);
}

// Collects the facts once into VoidFacts, so that the helpers judge the same state, then settles
// whether the seat takes part and hands over to at most one helper, chosen by whose trick it is.
bool SchafkopfCardPlay::PlayCallGameVoidMiddle(int best) {
    VoidFacts v;
    v.seat = seatToMove;
    v.best = best;
    const int s = v.seat;
    v.n = TrumpCount(s);
    v.holdsTrumps = v.n > 0;
    v.pos = GetTrickPosition(s);
    v.q = PointsSoFar();
    v.tricks = CountTricksLeft();
    v.skilled = IsSeatToMoveAbove5();
    v.strong = IsSeatToMoveAbove10();
    v.toPartner = DoesTrickGoToPartner();
    v.safe = IsTrickSafeForPartner();
    v.strongOpponents = AreOpponentsStrongInTrumps();
    // When best is no card, nothing counts as trumped, and the trump group stands in so that
    // bestGroup stays a valid group index.
    v.bestTrump = IsCardCode(best) && IsTrump(best);
    v.bestGroup = IsCardCode(best) ? GetSuitGroup(best) : kTrumpGroupIndex;
    v.top = TopTrump(s);
    v.lowestTrump = GetLowestTrump(gameType.trumpSuit, gameType.word);
    v.trumpAce = GetTrumpSuitCard(kAceStep);
    const bool h = v.holdsTrumps;
    const bool toPartner = v.toPartner;

    // Whether to take part at all: without a decision the seat discards by its place.
    int holders = 0;
    bool anyOpponent = false;
    bool decided = CountGroupHolders(&holders, &anyOpponent, kTrumpGroupIndex);
    // Four replaces the count that could not be settled, so the test for zero holders below fires
    // only on a real count.
    if (!decided)
        holders = 4;
    // A skilled seat may still join without that decision: with a trump against a trick that is
    // not the partner's, or, if strong, on a contested partner's trick that is not safe. A less
    // skilled seat discards.
    if (v.skilled && !decided)
        decided = (h && !toPartner && !playForPartner) ||
                  (v.strong && h && toPartner && contestTrick != 0 && !v.safe);
    if (holders == 0 || !decided)
        return DiscardByPosition(best);

    bool played = false;
    // A contested partner's trick with no trump in hand matches none of these branches; it leaves
    // played false and goes on to the fallbacks below.
    if (!toPartner && !playForPartner)
        played = PlayVoidOnOpponentsTrick(v);
    else if (!toPartner)
        played = PlayVoidForPartnerToCome(v);
    else if (contestTrick == 0 || (v.safe && v.bestTrump))
        played = PlayVoidOnPartnersTrick(v);
    else if (h)
        played = PlayVoidOnContestedTrick(v);
    if (played)
        return true;
    if (toPartner && RuffEndangeredSuit(s, best))
        return true;
    return ChooseDiscard(s, true) || ThrowOffTenOrAce(s);
}

// A top of 0 means the seat has no trump and beats nothing. With a trump in hand, a best that is
// no card counts as beaten.
bool SchafkopfCardPlay::TopTrumpBeats(const VoidFacts& v, int card) {
    return v.top != 0 && (!IsCardCode(card) || Beats(v.top, card));
}

// The trick is not the partner's, and no partner still to come to play for.
bool SchafkopfCardPlay::PlayVoidOnOpponentsTrick(const VoidFacts& v) {
    // The rules run from the strongest reason to spend a trump to the weakest. Each play that
    // fails returns false and lets the next rule try, so moving a block changes which card is
    // played.
    const int s = v.seat;
    const int n = v.n;
    const bool h = v.holdsTrumps;
    const int pos = v.pos;
    const int q = v.q;
    const int tricks = v.tricks;
    const bool skilled = v.skilled;
    const bool strongOpponents = v.strongOpponents;
    const bool bestTrump = v.bestTrump;
    const int bestGroup = v.bestGroup;
    const int lowestTrump = v.lowestTrump;
    const int best = v.best;
    const int weight = CalledAceSitsBehind(s) + q;
    const int value = RateTrickPointsForParty(s);
    // The bar rises with the place: a weight of 7 is enough in second place, 8 in third. A hand
    // made almost wholly of trumps passes too: with 4 tricks left and 3 trumps, 4 - 3 = 1 is below
    // 2.
    if (weight >= pos + 5 || value > 6 || (tricks > 3 && tricks - n < 2)) {
        if (skilled) {
            const int partner = moverPartners[0];
            // In second place the seat saves its trump when one card of the best card's group is
            // out, at least two trumps are out and the partner may hold one of them.
            if (pos == 2 && CountGroupOut(bestGroup) == 1 && CountGroupOut(kTrumpGroupIndex) >= 2 &&
                IsSeat(partner) && MayHoldGroup(partner, kTrumpGroupIndex) &&
                ChooseDiscard(s, true))
                return true;
            if (pos == 3 && weight + value > 13 &&
                (PlayTopTrumpIfHigh(s, best) || PlayMiddleTrump(s, best) ||
                 PlayLowestWinnerForParty(s, bestTrump ? best : lowestTrump)))
                return true;
        }
        if (PlayVoidWithTrump(best, h, weight, pos))
            return true;
    }
    // The product compares the holding with a third of the trumps out: against 12 out, 4 trumps
    // pass (12 >= 12) and 3 do not (9).
    const bool soloCase = seats[s].profile > 5 && bestTrump && IsSoloGame() &&
                          RateCardRole(best) != 3 && 3 * n >= CountGroupOut(kTrumpGroupIndex);
    if (weight >= pos + 7 || soloCase) {
        // Over a trump only a winning card is worth playing. If that fails, control drops to the
        // rules after this block, whereas the other branch first tries a discard and any trump.
        if (bestTrump) {
            if (TopTrumpBeats(v, best) && PlayLowestWinningCard(s, best))
                return true;
        } else {
            if (IsOpponentStillToPlay()) {
                if (h && PlayTrumpSuitByValue(s, true))
                    return true;
            } else if (!IsGroupEndangered(bestGroup) && h) {
                // Both places need a weight of 12 here: 6 * (pos - 1) gives 6 in second place and
                // 12 in third, and the second test lifts the former. Below that the weight is
                // still at least 9, because soloCase requires a trump as best.
                if (weight >= 6 * (pos - 1) && weight > 11 &&
                    (OverplayWithSureWinner(s, kTrumpGroupIndex, lowestTrump) ||
                     PlayTopTrumpIfHigh(s, best)))
                    return true;
                if (weight > 6 &&
                    (PlayMiddleTrump(s, best) || (strongOpponents && PlayTopTrumpIfHigh(s, best))))
                    return true;
                if (ArePartiesKnown() && PlaySmallTrumpCheap(s, true))
                    return true;
                if (weight > 9 && PlayTopTrumpIfHigh(s, best))
                    return true;
                if (skilled && EvaluateTrumpLead(true, kTrumpGroupIndex) &&
                    TrumpToWin(s, best, true))
                    return true;
            }
            if (ChooseDiscard(s, true) || PlayTrumpOnTrick(s, best))
                return true;
        }
    }
    if (!strongOpponents && !HasOnlyLowPoints(s)) {
        if (IsPartnerStillToPlay() && PlayTrumpOrPoints(s, best))
            return true;
        if (LeadTrumpIfNoOpponents(s, true) || PlayPointsToTrumpingPartner(s, best))
            return true;
    } else {
        // The card to beat is the best trump or, while no trump lies on the trick, the lowest
        // trump of the game, so that the winner is sought among the trumps.
        const int x = bestTrump ? best : lowestTrump;
        // With five or more tricks left, only a hand nearly full of trumps takes the trick. The
        // integer division allows one side card more at 8 tricks: 8 - n <= 2 needs 6 trumps, and
        // at 5 tricks 5 - n <= 1 needs 4.
        if (tricks < 5) {
            if (PlayLowestWinnerForParty(s, x))
                return true;
        } else if (tricks - n <= tricks / 8 + 1 && PlayLowestWinningCard(s, x)) {
            return true;
        }
    }
    if (skilled && ChooseDiscard(s, true))
        return true;
    int place = -1;
    int reason = -1;
    // The side-card rule is run dry first to learn which card it would choose, with its place and
    // reason, so that the card can be judged before it is committed.
    const int d = DryRunCard(
        s, [&] { return PlayLowestPointSideCard(s); }, &place, &reason);
    if (d != 0) {
        // A side card worth ten points or more is too dear for a trick that is not the partner's,
        // so a trump is tried instead. A cheap one is played from the place and reason just
        // recorded.
        if (GetCardPoints(d) >= 10 || PlaySecondTenRule(s, d)) {
            if (PlayVoidWithTrump(best, h, weight, pos))
                return true;
        } else if (PlayRuleCard(s, place, reason)) {
            return true;
        }
    }
    return false;
}

// The trick is not the partner's; the seat plays for the partner still to come.
bool SchafkopfCardPlay::PlayVoidForPartnerToCome(const VoidFacts& v) {
    const int s = v.seat;
    const int best = v.best;
    if (PlayTowardPointTarget(s))
        return true;
    // Points and special cards are tried only if the top trump beats the best card; otherwise the
    // seat goes on to its last trump or a high side card. The mask filled by ShouldPlaySpecialNow
    // tells PlaySpecialCardOver what to play, so the order of the two calls matters.
    if (TopTrumpBeats(v, best)) {
        if (PlayTrumpOrPoints(s, best))
            return true;
        int mask = 0;
        if (contestTrick == 0 && ShouldPlaySpecialNow(&mask) && PlaySpecialCardOver(s, mask, best))
            return true;
    }
    return PlayLastTrump(s, best) || ChooseHighSideCardOrThrowOff(s) ||
           PlayHighSuitCardBehind(s, best);
}

// The partner's trick, uncontested or safe with a trump: points onto it.
bool SchafkopfCardPlay::PlayVoidOnPartnersTrick(const VoidFacts& v) {
    const int s = v.seat;
    const int n = v.n;
    const bool h = v.holdsTrumps;
    const int pos = v.pos;
    const int q = v.q;
    const bool skilled = v.skilled;
    const bool safe = v.safe;
    const bool bestTrump = v.bestTrump;
    const int bestGroup = v.bestGroup;
    if (PlayTowardPointTarget(s))
        return true;
    // This branch is for a trick that is not yet both safe and trumped, in a group that is not
    // endangered; a skilled seat also waits until no opponent is left to play. A safe trick with a
    // trump as best goes to the smearing branch.
    if ((!safe || !bestTrump) && !IsGroupEndangered(bestGroup) &&
        (!skilled || !IsOpponentStillToPlay())) {
        const int lowOfTrumps =
            GetLowestOfGroup(gameType.trumpSuit, gameType.word, kTrumpGroupIndex);
        if (h) {
            // A less skilled seat needs 6 points on the trick in second place and 8 in third
            // before it spends a trump here.
            if (!skilled) {
                if (pos == 2 && q > 5 &&
                    (LeadMiddleTrump(s, true, true) || PlayTrumpInEndgame(s, lowOfTrumps)))
                    return true;
                if (pos == 3 && q > 7 &&
                    (LeadMiddleTrump(s, true, true) || PlayTrumpByEstimate(s, false, true)))
                    return true;
            } else {
                if (q > 6 &&
                    (LeadMiddleTrump(s, true, true) || PlayTrumpByEstimate(s, false, true)))
                    return true;
                // Length can replace points: with 3 points on the trick and 3 trumps in hand, the
                // test above for more than 6 fails, but n > 2 still lets a trump go in second
                // place.
                if (pos == 2 && (q > 4 || n > 2) &&
                    (LeadMiddleTrump(s, true, true) || PlayTrumpInEndgame(s, lowOfTrumps)))
                    return true;
            }
        }
        if (ChooseDiscard(s, true))
            return true;
        if (safe && h && PlayLowOfGroup(s, kTrumpGroupIndex))
            return true;
    } else {
        // This calls the class's own SmearPoints below, which first looks for a Ten held beside
        // its Ace and then falls back on the library's rule.
        if (SmearPoints(s))
            return true;
        if (skilled && PlaySingletonSideAce(s, false))
            return true;
        if (ChooseHighSideCardOrThrowOff(s) || ThrowOffTenOrAce(s))
            return true;
        int mask = 0;
        if (ShouldPlaySpecialNow(&mask) && PlaySpecialCard(s, mask))
            return true;
    }
    if (ChooseDiscard(s, false))
        return true;
    return safe && h && PlayTrumpSuitByValue(s, true);
}

// The partner's trick, but the partner wants it contested; the seat holds trumps.
bool SchafkopfCardPlay::PlayVoidOnContestedTrick(const VoidFacts& v) {
    // Reached only with at least one trump in hand, on a contested partner's trick that is not
    // both safe and trumped. False sends the middle rules on to their ruff and discard fallbacks.
    const int s = v.seat;
    const int n = v.n;
    const int pos = v.pos;
    const int q = v.q;
    const bool skilled = v.skilled;
    const bool strongOpponents = v.strongOpponents;
    const bool bestTrump = v.bestTrump;
    const int bestGroup = v.bestGroup;
    const int lowestTrump = v.lowestTrump;
    const int trumpAce = v.trumpAce;
    const int best = v.best;
    int flags = 0;
    if (!GetTrickSpecialPoints(&flags)) {
        const bool trumpsEndangered = IsGroupEndangered(kTrumpGroupIndex);
        if (!bestTrump && !trumpsEndangered && PlayTrumpSuitByValue(s, true))
            return true;
        if (q >= 5 * (pos - 1) && q > 11 && trumpsEndangered &&
            OverplayWithSureWinner(s, kTrumpGroupIndex, lowestTrump))
            return true;
        // When the best trump has role 3 and fewer than two higher cards are out, the seat tries
        // only to add a Ten or an Ace. The else keeps it from trumping over that card even when
        // the throw-off fails.
        if (bestTrump && RateCardRole(best) == 3 && CountHigherCardsOut(s, best) < 2) {
            if (ThrowOffTenOrAce(s))
                return true;
        } else if (q >= pos + 6 && PlayTrumpOnTrick(s, best)) {
            return true;
        }
        if (!bestTrump) {
            const int ledGroup = IsCardCode(LedCard()) ? GetSuitGroup(LedCard()) : bestGroup;
            if (pos == 2 && !IsGroupEndangered(ledGroup) && trumpsEndangered &&
                LeadMiddleTrump(s, true, true))
                return true;
            // The card to beat is the trump suit's Ace and not the best card so far, so an
            // opponent still to come cannot take the trick back with that Ace.
            if (pos == 2 && !IsSoloGame() && TopTrumpBeats(v, trumpAce)) {
                // A single trump is not worth spending on a trick without points, so a skilled
                // seat facing no strong opponents discards first.
                if (skilled && q == 0 && n == 1 && !strongOpponents && ChooseDiscard(s, true))
                    return true;
                if (PlayLowestWinningCard(s, trumpAce))
                    return true;
            }
            if (pos == 3 && RateTrickPointsForParty(s) > 7 && !IsSoloGame() &&
                TopTrumpBeats(v, trumpAce) && PlayLowestWinningCard(s, trumpAce))
                return true;
        }
        if (pos != 4 && skilled && CountGroupOut(kTrumpGroupIndex) < 2 &&
            CountFreeTricksForDeclarer(s) == 0 && n > 1 && PlayLowOfGroup(s, kTrumpGroupIndex))
            return true;
    } else if (!MayTakeTrick()) {
        if (TryToTakeTrick(s, best))
            return true;
    } else {
        if (IsGroupEndangered(kTrumpGroupIndex) &&
            OverplayWithSureWinner(s, kTrumpGroupIndex, best))
            return true;
        if (TryToTakeTrick(s, best) || PlayTrumpOnTrick(s, best))
            return true;
    }
    return false;
}

// Nobody plays after this seat, so beating the best card wins the trick for certain. The four
// cases are no trump, a trick it cannot beat, a trick it can beat, and the partner's trick; those
// that play nothing share the side card at the end.
bool SchafkopfCardPlay::PlayCallGameVoidLast(int best) {
    const int s = seatToMove;
    const int n = TrumpCount(s);
    const int q = PointsSoFar();
    const bool skilled = IsSeatToMoveAbove5();
    const bool toPartner = DoesTrickGoToPartner();
    const int top = TopTrump(s);
    const bool canBeat = top != 0 && (!IsCardCode(best) || Beats(top, best));
    if (n == 0) {
        if (!toPartner)
            return DiscardByPosition(best);
        if (PlayTowardPointTarget(s) || ThrowOffTenOrAce(s) || PlayHighSideCard(s) ||
            ChooseDiscard(s, true))
            return true;
    } else if (!toPartner && !canBeat) {
        if (!HasEnoughTrumpsLeft() &&
            (ChooseDiscard(s, true) || PlayTrickTakingCard(s, best) || ThrowOffTenOrAce(s)))
            return true;
    } else if (!toPartner) {
        int mask = 0;
        const bool capture = ShouldPlaySpecialNow(&mask);
        if (capture && PlaySpecialCardOver(s, mask, best))
            return true;
        if (!IsSoloGame()) {
            // The loop only establishes that the seat holds a trump Ace or Ten that beats the best
            // card. PlayLowestWinningCard then makes its own choice, which need not be the card
            // tested.
            for (int rank : {kAceStep, kTenStep}) {
                const int card = GetTrumpSuitCard(rank);
                if (IsCardInHand(s, card) && Beats(card, best) && PlayLowestWinningCard(s, best))
                    return true;
            }
        }
        if (capture && PlaySpecialCardOver(s, mask, best))
            return true;
        // From 6 points on the trick is taken at the lowest price. At 5 or fewer, against
        // opponents not strong in trumps, the seat weighs saving its trumps first.
        if (AreOpponentsStrongInTrumps() || q > 5) {
            if (PlayLowestWinningCard(s, best) || ChooseDiscard(s, true))
                return true;
        } else {
            if (PlayTrumpOrPoints(s, best))
                return true;
            // The range test comes first because the card codes are built from calledSuit: suit 3
            // gives 3 * 8 + 8 = 32 for its Ace, and no called suit would give no card.
            const bool calledHonour = calledSuit >= 0 && calledSuit <= 3 &&
                                      (IsCardInHand(s, calledSuit * 8 + kAceStep) ||
                                       IsCardInHand(s, calledSuit * 8 + kTenStep));
            if (skilled && q == 0 && n > 2 && !calledHonour && ChooseDiscard(s, true))
                return true;
            if (PlayTrumpUnderRisk(s, best))
                return true;
            // This returns the result directly, so a seat with enough trumps reaches neither the
            // discard nor the side card below from here.
            if (HasEnoughTrumpsLeft())
                return PlayTrumpOnTrick(s, best);
            if (ChooseDiscard(s, true) || PlayTrickTakingCard(s, best))
                return true;
        }
    } else {
        if (HasEnoughTrumpsLeft() && PlayTrumpSuitByValue(s, true))
            return true;
        if (PlayTowardPointTarget(s) || ThrowOffTenOrAce(s) || PlayPointsBehindPartner(s) ||
            PlaySingleAceCards(s) || PlayHighSideCard(s))
            return true;
        if (skilled && (ThrowOffRank(s, kTenStep, true) || LeadPointsDownFromKing(s)))
            return true;
        if (ChooseDiscard(s, true) || PlayTrickTakingCard(s, best))
            return true;
    }
    return PlayLowestPointSideCard(s);
}

// Spends a trump on a trick that is not the partner's. False can mean that the seat has no trump,
// cannot beat a trump already played, or should keep its only one; the caller then goes on with
// its own rules.
bool SchafkopfCardPlay::PlayVoidWithTrump(int best, bool holdsTrumps, int weight, int pos) {
    const int s = seatToMove;
    if (!IsSeat(s) || TrumpCount(s) == 0)
        return false;
    const int n = TrumpCount(s);
    const int top = TopTrump(s);
    const bool skilled = IsSeatToMoveAbove5();
    // Once the trick is trumped, a lower trump would be wasted, so there is neither a fallback
    // trump nor a discard on this path.
    if (IsCardCode(best) && IsTrump(best))
        return Beats(top, best) && PlayLowestWinningCard(s, best);
    const int bestGroup = IsCardCode(best) ? GetSuitGroup(best) : kTrumpGroupIndex;
    if (IsOpponentStillToPlay()) {
        if (holdsTrumps && PlayTrumpSuitByValue(s, true))
            return true;
        return PlayTrumpOnTrick(s, best);
    }
    if (contestTrick == 0 || IsGroupEndangered(bestGroup))
        return PlayTrumpSuitByValue(s, true) || PlayTrumpOnTrick(s, best);
    if (holdsTrumps) {
        // A skilled seat does not give up its only trump here when that is the Ace or the Ten.
        if (skilled && n == 1 && HoldsTrumpAceOrTen())
            return false;
        const int lowestTrump = GetLowestTrump(gameType.trumpSuit, gameType.word);
        // The bar is 16 in both places: 8 * (pos - 1) gives 8 in second place and 16 in third, and
        // weight > 15 lifts the former.
        if (weight >= 8 * (pos - 1) && weight > 15 &&
            (OverplayWithSureWinner(s, kTrumpGroupIndex, lowestTrump) ||
             PlayTopTrumpIfHigh(s, best)))
            return true;
        if (weight > 7 && (PlayMiddleTrump(s, best) ||
                           (AreOpponentsStrongInTrumps() && PlayTopTrumpIfHigh(s, best))))
            return true;
        const int t1 = TrumpAt(s, 0);
        // Turns a code back into its step: for 24, (24 - 1) % 8 + 1 = 8, an Ace. Subtracting 1
        // first keeps the Ace from wrapping round to 0.
        const int rank = (t1 - 1) % 8 + 1;
        const bool high = skilled && (rank == kTenStep || rank == kAceStep);
        if (!high && ArePartiesKnown() && PlaySmallTrumpCheap(s, false))
            return true;
        if (weight > 10 && PlayTopTrumpIfHigh(s, best))
            return true;
        if (RateTrickPointsForParty(s) > 6 &&
            (high ? LeadMiddleTrump(s, true, true) : PlayTrumpSuitByValue(s, true)))
            return true;
        const int tricks = CountTricksLeft();
        // With at most one card that is not a trump, as with 5 tricks left and 4 trumps, the seat
        // can afford to part with one.
        if (tricks > 2 && tricks - n < 2) {
            if (LeadMiddleTrump(s, true, true))
                return true;
            if (high && PlayHighTrumpOver(s, best, false))
                return true;
            if (PlayLowOfGroup(s, kTrumpGroupIndex))
                return true;
        }
    }
    return ChooseDiscard(s, true) || PlayTrumpOnTrick(s, best);
}

bool SchafkopfCardPlay::DiscardByPosition(int) {
    const int s = seatToMove;
    if (!IsSeat(s))
        return false;
    const int pos = GetTrickPosition(s);
    // The leader has no trick in front of it that could belong to a partner, so it is excluded
    // before the trick is asked about.
    const bool toPartner = s != leader && DoesTrickGoToPartner();
    const bool skilled = IsSeatToMoveAbove5();
    // The smear rules of the engine: the side-suit chain, then the single point card.
    auto smearChain = [&] { return PlayHighSideCard(s); };
    auto smearPoint = [&] { return SmearPoints(s); };
    if (pos == 2 || pos == 3) {
        if (!toPartner && playForPartner) {
            if (PlayTowardPointTarget(s) || smearChain())
                return true;
        } else if (toPartner && !contestTrick) {
            // While the partner's trick can still be lost, a skilled seat discards before any
            // smear is tried, so that its points do not fall to the opponents.
            if (skilled && !IsTrickSafeForPartner() && ChooseDiscard(s, true))
                return true;
            if (PlayTowardPointTarget(s) || smearPoint() || smearChain())
                return true;
        }
    } else if (pos == 4 && toPartner) {
        if (PlayTowardPointTarget(s))
            return true;
        // Before the endgame trick the smears apply; from that trick on the offered rules replace
        // them. If neither plays, the general discard chain below does.
        if (trickNumber < GetEndgameTrick()) {
            if (smearPoint() || smearChain())
                return true;
        } else if (PlayOfferedRules(s)) {
            return true;
        }
    }
    // Last to a trick the other party takes, a Ten or an Ace thrown off is a gift to it: the
    // cheapest card goes instead.
    if (pos == 4 && !toPartner)
        return ChooseDiscard(s, true) || PlayLowestPointSideCard(s) || PlayLowOfFirstGroupHeld(s);
    return ChooseDiscard(s, true) || ThrowOffTenOrAce(s) || PlayLowOfFirstGroupHeld(s);
}

// The library smears the Ten of a suit whose Ace the seat holds only while another Ace of the
// suit may still beat it. With one copy of each card the seat's own Ace is the only card above
// its Ten, so that test never holds: here the Ten beside its Ace goes onto the partner's
// trick, and the Ace stays to take a trick of its own.
bool SchafkopfCardPlay::SmearPoints(int seat) {
    // PlayIfLegal stands last in the condition, so a Ten that may not be played moves the search
    // to the next suit instead of ending it.
    if (IsSeat(seat) && !HasTwoCopies()) {
        for (int g = 0; g < 4; ++g) {
            const int ten = CardOfRank(g, kRankTen);
            if (IsPlainSuit(g) && IsCardInHand(seat, ten) &&
                IsCardInHand(seat, CardOfRank(g, kRankAce)) &&
                PlayIfLegal(seat, ten, Reason(ReasonCode::SmearTen)))
                return true;
        }
    }
    return ComputerPlayer::SmearPoints(seat);
}

// Meant for a hand of at most two cards: only places 0 and 1 are read, and an empty first place
// ends the attempt.
bool SchafkopfCardPlay::TakeLastTricksByPoints(int seat, int card, bool flag) {
    if (!IsSeat(seat) || seat != seatToMove || !IsCardCode(card))
        return false;
    const SeatBlock& block = seats[seat];
    const int first = block.hand[0];
    const int second = block.hand[1];
    if (!IsCardCode(first))
        return false;
    const int p0 = GetCardPoints(first);
    const int p1 = IsCardCode(second) ? GetCardPoints(second) : 0;
    // Of the 120 points in the pack, those taken, held and on the trick are subtracted. With 70
    // taken, 14 in hand and 20 on the trick, 16 remain outside; 16 <= 20, so the trick is worth
    // taking if the second card beats the given one.
    const int inTrick = CountTrickPoints(false);
    int taken = 0;
    for (int s = 0; s < kSeatCount; ++s)
        taken += cardPoints[s];
    // The points still outside the trick are no more than those in it: take it cheaply.
    if (IsCardCode(second) && 120 - taken - p0 - p1 - inTrick <= inTrick && Beats(second, card) &&
        PlayLowestWinningCard(seat, card))
        return true;
    if (!flag)
        return IsLegalCard(seat, first) == 1 && PlayPointLeadIfLegal(seat, first);
    // The count is tested before the group's start is used as an index, since without a trump
    // there is no such place in the hand.
    return block.groupCount[kTrumpGroupIndex] > 0 &&
           PlayIfLegal(seat, block.hand[GetGroupStart(seat, kTrumpGroupIndex)],
                       Reason(ReasonCode::Lowest));
}
