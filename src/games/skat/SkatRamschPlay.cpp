// Ramsch: no declarer and no parties; every seat wants to take as few card points as it can.
// The seat leads from suits that can stay under, follows with the highest card that still
// loses, and when void throws its most dangerous high card, taking a cheap trick with a Jack
// only where that frees it of worse later.
#include "games/skat/SkatComputerPlayer.h"

#include "games/skat/SkatCards.h"
#include "games/skat/SkatReasonCodes.h"

namespace {

// Jack codes rise by 8 from suit to suit, Diamonds to Clubs, so comparing two codes compares the
// Jacks' strength: the Spade Jack lies 16 above the Diamond Jack.
constexpr int kDiamondJack = 0 * 8 + kCodeJackStep;
constexpr int kSpadeJack = 2 * 8 + kCodeJackStep;
constexpr int kClubJack = 3 * 8 + kCodeJackStep;

int CountJacksPlayed(const SkatComputerPlayer& player) {
    int played = 0;
    for (int suit = 0; suit < 4; ++suit)
        played += player.IsCardPlayed(suit * 8 + kCodeJackStep, false) ? 1 : 0;
    return played;
}

} // namespace

// Rates each plain suit by how the seat's lowest cards stand against the cards still out; index 4
// holds the totals. It relies on each group lying low to high in the hand.
SkatComputerPlayer::RamschSummary SkatComputerPlayer::SummarizeRamschSuits(int seat) {
    RamschSummary summary;
    if (!IsSeat(seat))
        return summary;
    const SeatBlock& block = seats[seat];
    for (int suit = 0; suit < 4; ++suit) {
        const int count = block.groupCount[suit];
        if (count == 0) {
            // A void suit gets 9, not 0, so the tests for sure == 0 elsewhere pass over it without
            // asking for a count. The total in sure[4] includes these nines.
            summary.sure[suit] = 9;
            continue;
        }
        const int start = GetGroupStart(seat, suit);
        const int lowest = block.hand[start];
        const int aboveLowest = CountHigherCardsOut(seat, lowest);
        // If nothing out beats the lowest card, nothing out beats the others either, so the whole
        // holding counts as sure.
        if (CountGroupOut(suit) == 0 || aboveLowest == 0)
            summary.sure[suit] = count;
        // duck reaches at most 2: one for a lowest card with two or more higher cards out, one for
        // the second lowest with more than two. Counts of 4 and 3 give 2 when at least three cards
        // of the suit are out; counts of 4 and 2 give 1.
        if (aboveLowest >= 2)
            ++summary.duck[suit];
        if (count > 1 && CountGroupOut(suit) > 2 &&
            CountHigherCardsOut(seat, block.hand[start + 1]) > 2)
            ++summary.duck[suit];
        summary.beatable[suit] = aboveLowest >= 1 ? 1 : 0;
    }
    for (int suit = 0; suit < 4; ++suit) {
        summary.sure[4] += summary.sure[suit];
        summary.duck[4] += summary.duck[suit];
        summary.beatable[4] += summary.beatable[suit];
    }
    return summary;
}

bool SkatComputerPlayer::PlayRamschCard(int seat) {
    if (!IsSeatReadyToPlay(seat))
        return false;
    if (seat == leader) {
        Enter(SkatPlayRoutine::kLeadInRamsch);
        return LeadInRamsch(seat);
    }
    // The seat is not the leader here, so the leader's place on the trick holds the led card that
    // decides whether the seat must follow.
    const int led = trickCards[leader];
    const int best = GetBestCardSoFar();
    if (CanFollowSuit(seat)) {
        Enter(SkatPlayRoutine::kFollowSuitInRamsch);
        return FollowSuitInRamsch(seat, led, best);
    }
    Enter(SkatPlayRoutine::kDiscardInRamsch);
    return DiscardInRamsch(seat, best);
}

// Runs through its choices from best to worst and stops at the first that applies, so their order
// is the strategy. Suits rated sure are left to the end, because leading them keeps the seat
// winning tricks.
bool SkatComputerPlayer::LeadInRamsch(int seat) {
    const SeatBlock& block = seats[seat];
    const int jacks = block.groupCount[kTrumpGroup];
    const int jacksOut = CountGroupOut(kTrumpGroup);
    // The play is part of the condition: if no low Jack can be played, the search goes on with the
    // plain suits.
    if (jacks > 0 && jacksOut > 1 && IsGroupEndangered(kTrumpGroup) &&
        PlayLowOfGroup(seat, kTrumpGroup))
        return true;
    const RamschSummary summary = SummarizeRamschSuits(seat);
    auto lowestPlace = [&](int suit) { return GetGroupStart(seat, suit); };
    // A singleton below the Ten goes before it can be caught with points on it.
    for (int suit = 0; suit < 4; ++suit) {
        // sure != 0 drops void suits as well as a singleton that nothing out can beat, so the card
        // led here can still lose the trick.
        if (summary.sure[suit] != 0 || block.groupCount[suit] != 1)
            continue;
        const int step = RankStepOf(block.hand[lowestPlace(suit)]);
        if (step != kCodeTenStep && step != kCodeAceStep)
            return PlayRuleCard(seat, lowestPlace(suit), Reason(SkatReason::RamschPlay));
    }
    // With one Jack out, the loop finds it by elimination: neither held nor played. A low Jack is
    // led only if that Jack is higher, as with the Diamond Jack held and the Spade Jack out, so
    // that another seat may have to take the trick.
    if (jacks > 0 && jacksOut == 1) {
        const int lowestJack = block.hand[GetGroupStart(seat, kTrumpGroup)];
        for (int suit = 0; suit < 4; ++suit) {
            const int jack = suit * 8 + kCodeJackStep;
            const int first = GetGroupStart(seat, kTrumpGroup);
            bool held = false;
            for (int k = 0; k < jacks; ++k)
                held = held || block.hand[first + k] == jack;
            if (!held && !IsCardPlayed(jack, false) && jack > lowestJack)
                return PlayLowOfGroup(seat, kTrumpGroup);
        }
    }
    // With at least three cards of the suit out, both other seats may still be able to follow, so
    // these suits come before the looser test below.
    for (int suit = 0; suit < 4; ++suit)
        if (summary.sure[suit] == 0 && summary.duck[suit] > 0 && CountGroupOut(suit) > 2)
            return PlayRuleCard(seat, lowestPlace(suit), Reason(SkatReason::RamschPlay));
    // The lowest card, or the second lowest where both are beaten by as many cards out.
    auto leadLow = [&](int suit) {
        const int place = lowestPlace(suit);
        // Equal counts mean no card out lies between the two, so the second loses to the same
        // cards and the lower one is saved. Holding 7 and 8, the 8 is led.
        if (block.groupCount[suit] > 1 && CountHigherCardsOut(seat, block.hand[place]) ==
                                              CountHigherCardsOut(seat, block.hand[place + 1]))
            return PlayRuleCard(seat, place + 1, Reason(SkatReason::RamschPlay));
        return PlayRuleCard(seat, place, Reason(SkatReason::RamschPlay));
    };
    for (int suit = 0; suit < 4; ++suit)
        if (summary.sure[suit] == 0 && summary.duck[suit] > 0)
            return leadLow(suit);
    for (int suit = 0; suit < 4; ++suit)
        if (summary.sure[suit] == 0 && summary.beatable[suit] > 0)
            return leadLow(suit);
    for (int suit = 0; suit < 4; ++suit)
        if (summary.sure[suit] == 0)
            return PlayRuleCard(seat, lowestPlace(suit), Reason(SkatReason::RamschPlay));
    // By now each plain suit is either void or beyond beating from its lowest card up, so the lead
    // can only be made cheap. A Jack is the last resort.
    if (LeadLowSideCardByPlan())
        return true;
    if (PlayLowestPointSideCard(seat))
        return true;
    return PlayLowOfGroup(seat, kTrumpGroup);
}

// Tries to stay under the best card, but on a cheap trick may win on purpose to be rid of a card
// that would win a dearer one later. The last seat and the middle seat are judged separately;
// whatever neither branch settles goes to PlayHighestLosingCard.
bool SkatComputerPlayer::FollowSuitInRamsch(int seat, int ledCard, int bestCard) {
    const int group = GetSuitGroup(ledCard);
    if (group == kTrumpGroup)
        return FollowTrumpInRamsch(seat, bestCard);
    const SeatBlock& block = seats[seat];
    const int count = block.groupCount[group];
    // Besides being forced, this return guarantees two cards below, which the reads at start + 1
    // depend on.
    if (count == 1)
        return PlayLowOfGroup(seat, group);
    const int points = PointsSoFar();
    const int out = CountGroupOut(group);
    const int start = GetGroupStart(seat, group);
    const int top = start + count - 1;
    // Within the led group a higher code is a higher card; a Jack on the trick beats them all.
    auto beatsOrEquals = [&](int best, int card) {
        return GetSuitGroup(best) != group || best >= card;
    };
    auto higherOut = [&](int place) { return CountHigherCardsOut(seat, block.hand[place]); };
    if (NextSeat(seat) == leader) {
        // A Jack already wins the trick and this seat plays last, so its highest card can go
        // without taking it.
        if (GetSuitGroup(bestCard) == kTrumpGroup)
            return PlayHighestOfGroup(seat, group);
        if (points < 7 && out > 0 && IsSuitLikelyVoid(seat, NextSeat(leader), group)) {
            if (beatsOrEquals(bestCard, block.hand[top]))
                return PlayRuleCard(seat, top, Reason(SkatReason::HighestLosing));
            const int lowest = block.hand[start];
            const bool differ = higherOut(start) != higherOut(start + 1);
            int place = start;
            // Here even the lowest card takes the trick, so the question is which winner to spend.
            // With two cards, the one nothing out can beat goes and the beatable one is kept: over
            // a 7, from 8 and Ace, the Ace is played if nothing higher is out.
            if (!beatsOrEquals(bestCard, lowest)) {
                if (count == 2 && out > 2 && points <= 4 && higherOut(start) != 0 &&
                    higherOut(start + 1) == 0)
                    place = start + 1;
                else if (GetCardPoints(lowest) < 4 && differ)
                    place = start + 1;
            } else if (differ) {
                // The lowest card would lose, yet the second lowest goes when fewer cards out beat
                // it. With two cards held that one takes the trick, as the top card is already
                // known to beat the best.
                place = start + 1;
            }
            return PlayRuleCard(seat, place, Reason(SkatReason::RamschPlay));
        }
    } else if (points <= 9 && out > 1 && IsGroupEndangered(group)) {
        if (beatsOrEquals(bestCard, block.hand[top]))
            return PlayRuleCard(seat, top, Reason(SkatReason::HighestLosing));
        int n = count;
        int chosen = top;
        // An Ace on top is set aside, so n counts the cards below it. Ace and one other leave n at
        // 1, which skips the choice below and falls through to the highest losing card.
        if (RankStepOf(block.hand[top]) == kCodeAceStep) {
            --n;
            --chosen;
        }
        if (n > 2)
            --chosen;
        // The card below never leaves the group.
        if (n != 1 && count <= 3 && chosen > start) {
            // With at most three cards, below is always the lowest: from three cards chosen is the
            // middle one, with or without an Ace, and from two without an Ace it is the top.
            const int below = chosen - 1;
            const int a = higherOut(chosen);
            const int b = higherOut(below);
            bool takeBelow;
            // True when more than two cards out lie between the pair: counts of 1 and 4 pass, 1
            // and 3 do not. With an Ace held back, going low also needs more than one card of the
            // suit played.
            if (a + 2 < b)
                takeBelow = (n == count || n != 2 || CountPlayedInGroup(group) > 1) &&
                            (beatsOrEquals(bestCard, block.hand[below]) ||
                             RankStepOf(block.hand[chosen]) == kCodeTenStep);
            else
                takeBelow =
                    (RankStepOf(block.hand[chosen]) != kCodeKingStep || points > 2) && n == count;
            return PlayRuleCard(seat, takeBelow ? below : chosen, Reason(SkatReason::RamschPlay));
        }
    }
    return PlayHighestLosingCard(seat, group, bestCard);
}

// Scans down from the top, so the first card not above the best is the highest that loses: under a
// King, from Ace, Queen and 7, the Queen goes. If the best card is of another group the top card
// goes at once, and if every card would win, the lowest does.
bool SkatComputerPlayer::PlayHighestLosingCard(int seat, int group, int bestCard) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return false;
    const SeatBlock& block = seats[seat];
    const int start = GetGroupStart(seat, group);
    const bool bestInGroup = GetSuitGroup(bestCard) == group;
    for (int place = start + block.groupCount[group] - 1; place >= start; --place)
        if (!bestInGroup || bestCard >= block.hand[place])
            return PlayRuleCard(seat, place, Reason(SkatReason::HighestLosing));
    return PlayLowOfGroup(seat, group);
}

// Only a pair of Jacks with fewer than two played leaves a real choice; otherwise the lowest goes.
bool SkatComputerPlayer::FollowTrumpInRamsch(int seat, int bestCard) {
    const SeatBlock& block = seats[seat];
    const int jacks = block.groupCount[kTrumpGroup];
    const int jacksPlayed = CountJacksPlayed(*this);
    if (jacks == 2 && jacksPlayed < 2) {
        const int start = GetGroupStart(seat, kTrumpGroup);
        const int highJack = block.hand[start + 1];
        auto holds = [&](int jack) {
            return block.hand[start] == jack || block.hand[start + 1] == jack;
        };
        if (highJack > bestCard) {
            // The seat plays last and both its Jacks beat the Diamond Jack, so it takes the trick
            // either way and sheds the higher one.
            if (NextSeat(seat) == leader && bestCard == kDiamondJack)
                return PlayHighestOfGroup(seat, kTrumpGroup);
            // With the Club Jack held, no Diamond Jack and the Spade Jack on the trick, the other
            // Jack is the Heart Jack, which stays under the Spade. Without the Club Jack the lower
            // one goes too.
            if (!holds(kClubJack) || (!holds(kDiamondJack) && bestCard == kSpadeJack))
                return PlayLowestJack(seat);
        }
        // Reached when both Jacks lose, so the higher can go free, or when the pair includes the
        // Club Jack and the exceptions above do not apply.
        return PlayHighestOfGroup(seat, kTrumpGroup);
    }
    return PlayLowestJack(seat);
}

bool SkatComputerPlayer::PlayLowestJack(int seat) {
    if (!IsSeat(seat) || seats[seat].groupCount[kTrumpGroup] == 0)
        return false;
    return PlayRuleCard(seat, GetGroupStart(seat, kTrumpGroup), Reason(SkatReason::LowestJack));
}

// First considers taking a cheap trick with a Jack, then throws the top card of a plain suit. The
// passes run from the most pressing danger to the least.
bool SkatComputerPlayer::DiscardInRamsch(int seat, int bestCard) {
    const SeatBlock& block = seats[seat];
    const RamschSummary summary = SummarizeRamschSuits(seat);
    const int points = PointsSoFar();
    const int jacks = block.groupCount[kTrumpGroup];
    // The winner of a trick leads the next one, so a Jack is spent only if some suit has a low
    // card to lead afterwards.
    if (jacks > 0 && summary.duck[4] > 0 && points < 8) {
        const int jacksPlayed = CountJacksPlayed(*this);
        const bool jacksSafe = jacks >= 2 || jacksPlayed >= 2;
        const int topJack = block.hand[GetGroupEnd(seat, kTrumpGroup)];
        const int bestGroup = GetSuitGroup(bestCard);
        bool take;
        // The last seat knows what the trick costs, so one condition is enough. With a seat still
        // to play, the trick must be cheaper and every condition must hold.
        if (NextSeat(seat) == leader)
            take = jacksSafe || CountHigherCardsOut(seat, topJack) <= 1;
        else
            take = points <= 4 && IsGroupEndangered(bestGroup) &&
                   RateGroupPoints(bestGroup, seat) <= 9 && jacksSafe;
        if (take && PlayHighestOfGroup(seat, kTrumpGroup))
            return true;
    }
    auto topPlace = [&](int suit) { return GetGroupEnd(seat, suit); };
    auto topStep = [&](int suit) { return RankStepOf(block.hand[topPlace(suit)]); };
    auto open = [&](int suit) {
        const int count = block.groupCount[suit];
        // A suit whose cards can all duck is no danger and is kept. As duck stops at 2, this
        // spares only one-card and two-card suits.
        return count > 0 && summary.sure[suit] == 0 && summary.duck[suit] != count;
    };
    auto discard = [&](int suit) {
        return PlayRuleCard(seat, topPlace(suit), Reason(SkatReason::RamschPlay));
    };
    // For an open singleton, sure and duck are both 0, so exactly one higher card is out: it is
    // close to becoming a certain winner.
    for (int suit = 0; suit < 4; ++suit)
        if (open(suit) && block.groupCount[suit] == 1 && topStep(suit) >= kCodeQueenStep)
            return discard(suit);
    // Rank is the outer loop, so an Ace in any short suit goes before a Ten in another. Ties go to
    // the first suit from Diamonds.
    for (int step : {kCodeAceStep, kCodeTenStep, kCodeKingStep})
        for (int suit = 0; suit < 4; ++suit)
            if (open(suit) && block.groupCount[suit] <= 2 && topStep(suit) == step)
                return discard(suit);
    for (int step : {kCodeAceStep, kCodeTenStep})
        for (int suit = 0; suit < 4; ++suit)
            if (open(suit) && block.groupCount[suit] == 3 && topStep(suit) == step)
                return discard(suit);
    // No open test here: with no endangered suit found, high cards go from any suit, whatever its
    // length.
    for (int step : {kCodeAceStep, kCodeTenStep, kCodeKingStep, kCodeQueenStep})
        for (int suit = 0; suit < 4; ++suit)
            if (block.groupCount[suit] > 0 && topStep(suit) == step)
                return discard(suit);
    // Every top card left is a 9 or lower, so the first suit held will do.
    for (int suit = 0; suit < 4; ++suit)
        if (block.groupCount[suit] > 0)
            return discard(suit);
    // Reached only with no plain card in hand, so a Jack must go, and the highest is the likeliest
    // to win later.
    return PlayHighestOfGroup(seat, kTrumpGroup);
}
