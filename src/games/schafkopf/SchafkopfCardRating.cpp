// The card and suit ratings of the all-passed game and its play: every seat ducks, sheds the
// cards that would win a trick later while that is still cheap, and gives up the lead.
#include "games/schafkopf/SchafkopfCardRating.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "games/schafkopf/SchafkopfReasonCodes.h"

namespace {

// Rank steps (1 Seven .. 8 Ace) the ratings name.
constexpr int kStepSeven = 1;
constexpr int kStepEight = 2;
constexpr int kStepNine = 3;
constexpr int kStepKing = 6;
constexpr int kStepTen = 7;
constexpr int kStepAce = 8;

// A seat counts as void in a group from this estimate on; a cautious seat from the lower one.
constexpr int kVoidEstimate = 35;
// The cut is used strictly from both sides: below it a seat counts as a holder, above it as void.
// An estimate exactly on the cut is neither, so changing a comparison moves that case.
constexpr int kCautiousVoidEstimate = 30;

} // namespace

// --- helpers ---

int SchafkopfCardRating::GroupPlaces(int seat, int group, int* places) {
    // Writes hand places, not cards, sorted so that places[0] is the lowest card of the group and
    // places[n - 1] the highest. The caller's array needs room for kHandPlaces entries; a result
    // of 0 leaves nothing in it to read.
    int count = 0;
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return 0;
    for (int p = 0; p < CountHandPlaces(); ++p) {
        const int card = seats[seat].hand[p];
        if (IsCardCode(card) && GetSuitGroup(card) == group)
            places[count++] = p;
    }
    // Ascending by the game's order; a hand holds each card once.
    std::sort(places, places + count,
              [&](int a, int b) { return IsCardHigher(seats[seat].hand[b], seats[seat].hand[a]); });
    return count;
}

// Counts the cards of the group that are neither played nor in the seat's own hand, which are
// those the other seats may hold. Ranks below the lowest step in use are skipped, so a shorter
// pack is not overcounted.
int SchafkopfCardRating::CountOutOfSight(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return 0;
    int count = 0;
    for (int card = kFirstCard; card <= kLastCard; ++card)
        if (RankStepOf(card) >= GetLowestRankStep() && GetSuitGroup(card) == group &&
            !IsCardPlayed(card, false) && !IsCardInHand(seat, card))
            ++count;
    return count;
}

// The common gate for the plays by place: an invalid place, an empty one or an illegal card gives
// false and plays nothing. That is what lets callers chain rules with || and pass an index of -1.
bool SchafkopfCardRating::PlayPlace(int seat, int place, int reason) {
    if (!IsSeat(seat) || place < 0 || place >= CountHandPlaces() ||
        !IsCardCode(seats[seat].hand[place]))
        return false;
    if (IsLegalCard(seat, seats[seat].hand[place]) != 1)
        return false;
    return PlayRuleCard(seat, place, reason);
}

bool SchafkopfCardRating::PlayLowest(int seat, int group, int reason) {
    int places[kHandPlaces];
    const int n = GroupPlaces(seat, group, places);
    return n > 0 && PlayPlace(seat, places[0], reason);
}

bool SchafkopfCardRating::PlayHighest(int seat, int group, int reason) {
    int places[kHandPlaces];
    const int n = GroupPlaces(seat, group, places);
    return n > 0 && PlayPlace(seat, places[n - 1], reason);
}

// Trumps are the last group by number, so counting down tries them first. An empty group or an
// illegal card simply moves on to the next one.
bool SchafkopfCardRating::PlayLowestFromTrumpsDown(int seat) {
    for (int group = kTrumpGroup; group >= 0; --group)
        if (PlayLowest(seat, group, Reason(ReasonCode::Lowest)))
            return true;
    return false;
}

// The leader is 1, the seat after it 2, and so on; 0 means that there is no valid seat or leader.
// The bound on position ends the walk even if the seat is not met.
int SchafkopfCardRating::PositionInTrick(int seat) {
    if (!IsSeat(seat) || !IsSeat(leader))
        return 0;
    int position = 1;
    for (int s = leader; s != seat && position <= kSeatCount; s = NextSeat(s))
        ++position;
    return position;
}

int SchafkopfCardRating::EstimatedTopPoints(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return 0;
    if (!IsBeg())
        return GetCardPoints(EstimateTopCard(seat, group));
    // The engine's walk down from the top goes by card code; the Beg ranks the Ten between
    // the Nine and the Unter, so the highest card the seat may hold is found by its order.
    const int ceiling = seatEstimates[seat].ceilingCard[group];
    // A ceiling from another group says nothing about this one, so the search then runs without a
    // limit.
    const bool capped = IsCardCode(ceiling) && GetSuitGroup(ceiling) == group;
    int top = 0;
    for (int card = kFirstCard; card <= kLastCard; ++card) {
        // Cards in the hand of the seat to move are left out, not those of the seat being
        // estimated: the estimate is made from the mover's view, which knows only its own hand.
        if (RankStepOf(card) < GetLowestRankStep() || GetSuitGroup(card) != group ||
            IsCardPlayed(card, false) || IsCardInHand(seatToMove, card))
            continue;
        if (capped && card != ceiling && IsCardHigher(card, ceiling))
            continue;
        if (top == 0 || IsCardHigher(card, top))
            top = card;
    }
    return GetCardPoints(top);
}

// The table has to be built first, because the trump rating reads it. Ratings may be negative, so
// a sum of 0 can also come from a 1 and a -1 and does not prove that each group rates 0.
double SchafkopfCardRating::RateAllGroups(int seat, double* risks, int* indexes,
                                          SchafkopfTrumpTable* table) {
    BuildTrumpTable(seat, table);
    double sum = 0.0;
    for (int g = 0; g < kGroupCount; ++g) {
        risks[g] = RateGroupRisk(seat, g, &indexes[g], *table);
        sum += risks[g];
    }
    return sum;
}

// --- the ratings ---

bool SchafkopfCardRating::PlayTrumpDecision(int, int, bool) {
    return false;
}

int SchafkopfCardRating::CountHigherOut(int seat, int card) {
    return CountOutBeside(seat, card, true);
}

int SchafkopfCardRating::CountLowerOut(int seat, int card) {
    return CountOutBeside(seat, card, false);
}

// Both directions share this walk, which compares by the game's order and not by code. A seat
// holding the King of a plain suit with Ten and Ace both unseen gets 2 above it, and 1 once the
// Ace is played.
int SchafkopfCardRating::CountOutBeside(int seat, int card, bool above) {
    if (!IsSeat(seat) || !IsCardCode(card))
        return 0;
    const int group = GetSuitGroup(card);
    int count = 0;
    for (int other = kFirstCard; other <= kLastCard; ++other)
        if (other != card && RankStepOf(other) >= GetLowestRankStep() &&
            GetSuitGroup(other) == group &&
            (above ? IsCardHigher(other, card) : IsCardHigher(card, other)) &&
            !IsCardPlayed(other, false) && !IsCardInHand(seat, other))
            ++count;
    return count;
}

// Limits the cards still out by the number of other seats that may hold the group. The callers'
// test for 3 therefore needs at least three such cards and three seats not taken for void. The cut
// here follows the mover's style, in CountGroupOutAhead the seat's own.
int SchafkopfCardRating::CountGroupOutSafe(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return 0;
    const int mover = IsSeat(seatToMove) ? seatToMove : seat;
    const int style = ProfileStyle(seats[mover].profile);
    const int cut = style >= 3 ? kCautiousVoidEstimate : kVoidEstimate;
    int holders = 0;
    for (int s = 0; s < kSeatCount; ++s)
        if (s != seat && seatEstimates[s].voidEstimate[group] < cut)
            ++holders;
    return std::min(CountGroupOutAhead(seat, group), holders);
}

// Starts from the unseen cards and takes off one for each seat still to play that is probably
// void. With 4 cards unseen and one of two later seats estimated at 50, the result is 3.
int SchafkopfCardRating::CountGroupOutAhead(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return 0;
    const int style = ProfileStyle(seats[seat].profile);
    const int cut = style >= 3 ? kCautiousVoidEstimate : kVoidEstimate;
    int count = CountOutOfSight(seat, group);
    if (IsSeat(leader))
        for (int s = NextSeat(seat), n = 0; s != leader && n < kSeatCount; s = NextSeat(s), ++n)
            if (seatEstimates[s].voidEstimate[group] > cut)
                --count;
    // More void seats than unseen cards would take the count below zero.
    return std::max(count, 0);
}

// Row k describes the k-th lowest trump, in the same order as GroupPlaces, so table rows and
// places can be used side by side. The table is reset first and holds at most kMaxTrumps rows;
// firstIndex is -1 without a trump.
void SchafkopfCardRating::BuildTrumpTable(int seat, SchafkopfTrumpTable* table) {
    if (!table)
        return;
    *table = SchafkopfTrumpTable{};
    int places[kHandPlaces];
    const int n = GroupPlaces(seat, kTrumpGroup, places);
    for (int k = 0; k < n && k < SchafkopfTrumpTable::kMaxTrumps; ++k) {
        const int card = seats[seat].hand[places[k]];
        table->lowerOut[k] = static_cast<std::int16_t>(CountLowerOut(seat, card));
        table->higherOut[k] = static_cast<std::int16_t>(CountHigherOut(seat, card));
    }
    table->count = static_cast<std::int16_t>(std::min(n, SchafkopfTrumpTable::kMaxTrumps));
    table->firstIndex = static_cast<std::int16_t>(n > 0 ? places[0] : -1);
}

// Without second, the highest trump is led and only if none above it is out. With second, the next
// one down is led, provided its holder keeps a top trump that exactly one unseen card beats.
bool SchafkopfCardRating::LeadTrumpIfSafe(int seat, bool second, const SchafkopfTrumpTable& table) {
    const int n = table.count;
    if (!IsSeat(seat) || n < 1 || (second && n < 2))
        return false;
    const int top = n - 1;
    if (!second && table.higherOut[top] != 0)
        return false;
    // At least as many cards lie above the second trump as above the top one. If that number is
    // not 1 as well, an unseen trump ranks between the two: counts of 1 and 3 pass, 1 and 1 do
    // not.
    if (second && (table.higherOut[top] != 1 || table.higherOut[top - 1] == 1))
        return false;
    // While the trump suit's Ace or Ten is out, a long trump holding keeps its trumps.
    const int suit = gameType.trumpSuit;
    // Long means more than a third of the unseen trumps: with 9 unseen, 4 trumps are held back and
    // 3 may still be led. Outside a game with a trump suit the test does not apply.
    if (suit >= 0 && suit <= 3 &&
        (!IsCardPlayed(CardOfRank(suit, kRankAce), false) ||
         !IsCardPlayed(CardOfRank(suit, kRankTen), false)) &&
        n > CountOutOfSight(seat, kTrumpGroup) / 3.0)
        return false;
    int places[kHandPlaces];
    GroupPlaces(seat, kTrumpGroup, places);
    return PlayPlace(seat, places[second ? top - 1 : top], Reason(ReasonCode::Highest));
}

// Needs a rating of exactly 0 and more than two unseen cards in the group. RateGroupRisk gives a
// single side card 1 or -1, so with its ratings the card that passes is a lone trump.
bool SchafkopfCardRating::DiscardSingleton(int seat, const double* risks) {
    if (!IsSeat(seat) || !risks)
        return false;
    for (int g = 0; g < kGroupCount; ++g) {
        int places[kHandPlaces];
        if (GroupPlaces(seat, g, places) == 1 && risks[g] == 0.0 && CountOutOfSight(seat, g) > 2 &&
            PlayPlace(seat, places[0], Reason(SchafkopfReason::ShedSingleton)))
            return true;
    }
    return false;
}

// Tries groups rated exactly 2, then higher ones, then 1; groups at 0 or below are left alone.
// Equality on doubles works because the ratings are built from whole numbers. An empty group is
// skipped through its index of -1.
bool SchafkopfCardRating::DiscardByRisk(int seat, const double* risks, const int* indexes) {
    if (!IsSeat(seat) || !risks || !indexes)
        return false;
    auto first = [&](auto test) {
        for (int g = 0; g < kGroupCount; ++g)
            if (test(risks[g]) && indexes[g] >= 0 &&
                PlayPlace(seat, indexes[g], Reason(SchafkopfReason::GiveUpTrick)))
                return true;
        return false;
    };
    return first([](double r) { return r == 2.0; }) || first([](double r) { return r > 2.0; }) ||
           first([](double r) { return r == 1.0; });
}

// The excess is the group's length minus its rating. Seven, Nine and Ace rate 2, so 3 - 2 = 1 card
// is over and the Ace goes; Seven and Eight also rate 2, leave 0 and are kept. Trumps are not shed
// here.
bool SchafkopfCardRating::DiscardHighestExcess(int seat, int ledGroup, int trickCard) {
    if (!IsSeat(seat))
        return false;
    double risks[kGroupCount];
    int indexes[kGroupCount];
    SchafkopfTrumpTable table;
    RateAllGroups(seat, risks, indexes, &table);
    // The cards beyond those the seat must keep to duck are shed from the highest down.
    auto shed = [&](auto test) {
        // Walking the steps from the Ace down compares the suits with each other, so the highest
        // spare card goes first. Of two suits with the same top step, the lower group number wins.
        for (int step = kStepAce; step >= GetLowestRankStep(); --step)
            for (int g = 0; g < 4; ++g) {
                int places[kHandPlaces];
                const int n = GroupPlaces(seat, g, places);
                if (n == 0 || !test(n - risks[g]) ||
                    RankStepOf(seats[seat].hand[places[n - 1]]) != step)
                    continue;
                if (PlayPlace(seat, places[n - 1], Reason(ReasonCode::Highest)))
                    return true;
            }
        return false;
    };
    // An excess of 1 goes first, since one discard then leaves the suit with just the cards to
    // keep. A lone King or Ace rates -1 and so waits for the second pass, with 1 + 1 = 2.
    if (shed([](double e) { return e == 1.0; }) || shed([](double e) { return e == 2.0; }) ||
        shed([](double e) { return e > 2.0; }))
        return true;
    if (ledGroup >= 0 && ledGroup < 4 && seats[seat].groupCount[ledGroup] > 0)
        return PlayBelowCard(seat, ledGroup, trickCard);
    return false;
}

// Ducks as high as possible: under a Ten in the usual order, a holding of Seven, Nine and King
// gives up the King. With nothing below the card, or no card to compare with, the lowest goes.
bool SchafkopfCardRating::PlayBelowCard(int seat, int group, int card) {
    int places[kHandPlaces];
    const int n = GroupPlaces(seat, group, places);
    if (n == 0)
        return false;
    if (IsCardCode(card))
        for (int i = n - 1; i >= 0; --i)
            if (IsCardHigher(card, seats[seat].hand[places[i]]))
                return PlayPlace(seat, places[i], Reason(ReasonCode::Lowest));
    return PlayPlace(seat, places[0], Reason(ReasonCode::Lowest));
}

// Counts upwards from the lowest card and stops at the first that no unseen card beats. Cards
// above that one cannot be beaten either, so stopping early loses none. With only the Ten unseen,
// Eight, King and Ace give 2.
int SchafkopfCardRating::CountDuckCards(int seat, int group) {
    if (CountOutOfSight(seat, group) == 0)
        return 0;
    int places[kHandPlaces];
    const int n = GroupPlaces(seat, group, places);
    int count = 0;
    while (count < n && CountHigherOut(seat, seats[seat].hand[places[count]]) > 0)
        ++count;
    return count;
}

int SchafkopfCardRating::CountAllDuckCards(int seat) {
    int sum = 0;
    for (int g = 0; g < kGroupCount; ++g)
        sum += CountDuckCards(seat, g);
    return sum;
}

// Returns the rating and, through index, the hand place of the card to give up, or -1 for an empty
// group. A null index is allowed. Trumps are rated from the table, side suits from their length
// and lowest steps.
double SchafkopfCardRating::RateGroupRisk(int seat, int group, int* index,
                                          const SchafkopfTrumpTable& table) {
    int unused = -1;
    int& at = index ? *index : unused;
    at = -1;
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return 0.0;
    int places[kHandPlaces];
    const int n = GroupPlaces(seat, group, places);
    if (n == 0)
        return 0.0;
    if (group == kTrumpGroup) {
        const int count = std::min<int>(table.count, n);
        // Going up the trumps, the count below cannot fall and the count above cannot rise. If the
        // lowest trump passes, so do the others, which makes k either 0 or the whole count.
        int k = 0;
        while (k < count && table.lowerOut[k] > table.higherOut[k])
            ++k;
        double risk = k;
        // A wide gap between neighbours takes one off. With lower counts 5, 6, 9 and higher counts
        // 4, 3, 0, k is 3; the step from 6 to 9 exceeds 2, so the rating is 2.
        for (int i = 0; i + 1 < k; ++i)
            if (table.lowerOut[i + 1] - table.lowerOut[i] > 2)
                risk -= 1.0;
        at = places[k > 1 ? 1 : 0];
        return risk;
    }
    const int low = RankStepOf(seats[seat].hand[places[0]]);
    const int second = n > 1 ? RankStepOf(seats[seat].hand[places[1]]) : 0;
    double risk = 0.0;
    at = places[0];
    switch (n) {
    case 1:
        risk = low <= kStepNine ? 1.0 : -1.0;
        break;
    // A pair below the Ten rates 2, and one with a Ten or an Ace above a low card rates 1. With a
    // Seven or an Eight below, the upper card is marked to be given up and the low one kept for
    // ducking.
    case 2:
        if (low == kStepSeven || low == kStepEight) {
            risk = second < kStepTen ? 2.0 : 1.0;
            at = places[1];
        } else if (low == kStepNine || low == kStepKing) {
            risk = second < kStepTen ? 2.0 : 1.0;
        }
        break;
    case 3:
        if (second <= kStepNine)
            risk = 2.0;
        else if (second < kStepTen)
            risk = 1.0;
        break;
    case 4:
        risk = low <= kStepEight ? 1.0 : 0.0;
        break;
    case 5:
        risk = low == kStepSeven ? 1.0 : 0.0;
        break;
    case 6:
        break;
    default:
        risk = -1.0;
        break;
    }
    // The marked upper card of a pair stands only while at most two cards of the suit are unseen;
    // with more, the lowest is offered instead.
    if (CountOutOfSight(seat, group) > 2)
        at = places[0];
    return risk;
}

// --- the play ---

bool SchafkopfCardRating::LeadAllPassed(int seat) {
    // Ducks and ratings are taken before any play, because the order of the attempts depends on
    // them. A top trump that nothing can beat is led before these rules; the lowest card from
    // trumps down closes the list.
    if (!IsSeat(seat))
        return false;
    SchafkopfTrumpTable table;
    double risks[kGroupCount];
    int indexes[kGroupCount];
    const int ducks = CountAllDuckCards(seat);
    const double sum = RateAllGroups(seat, risks, indexes, &table);
    if (LeadTrumpIfSafe(seat, false, table))
        return true;
    // The underplay: the second-lowest trump while few trumps below it are out.
    auto underplay = [&]() {
        // Row 1 of the table and places[1] are the same trump, the second lowest. With four or
        // more unseen trumps below it, or with a single trump, the underplay is off.
        if (table.count <= 1 || table.lowerOut[1] > 3)
            return false;
        int places[kHandPlaces];
        GroupPlaces(seat, kTrumpGroup, places);
        return PlayPlace(seat, places[1], Reason(SchafkopfReason::UnderplayTrump));
    };
    bool played;
    // With little left to duck with, the lone card goes before the underplay: 0 ducks and a sum of
    // 1 take this path, as does exactly 1 duck. With 4 ducks the underplay comes first.
    if ((ducks == 0 && sum <= 1.0) || ducks == 1)
        played =
            DiscardSingleton(seat, risks) || underplay() || DiscardByRisk(seat, risks, indexes);
    else
        played =
            underplay() || DiscardByRisk(seat, risks, indexes) || DiscardSingleton(seat, risks);
    if (played)
        return true;
    if (table.count > 1 && LeadTrumpIfSafe(seat, true, table))
        return true;
    return PlayLowestFromTrumpsDown(seat);
}

bool SchafkopfCardRating::FollowAllPassed(int seat, int led) {
    if (!IsSeat(seat) || !IsCardCode(led))
        return PlayLowestFromTrumpsDown(seat);
    const int group = GetSuitGroup(led);
    const int best = GetBestCardSoFar();
    const int points = CountTrickPoints(false);
    int places[kHandPlaces];
    const int n = GroupPlaces(seat, group, places);
    if (n == 0)
        return VoidAllPassed(seat, best);
    if (group != kTrumpGroup) {
        // A side card cannot win once the trick is trumped, so the highest goes without risk.
        if (IsCardCode(best) && IsTrump(best))
            return PlayPlace(seat, places[n - 1], Reason(ReasonCode::Highest));
        if (n == 1)
            return PlayPlace(seat, places[0], Reason(ReasonCode::Lowest));
        const int second = seats[seat].hand[places[1]];
        const int secondHigher = CountHigherOut(seat, second);
        const int ahead = CountGroupOutAhead(seat, group);
        const int safe = CountGroupOutSafe(seat, group);
        // With no later holder expected, a second-lowest card that can still be beaten is worth
        // keeping, so the seat ducks under the best card. If nothing unseen beats that card, it is
        // shed now.
        if (ahead == 0) {
            if (secondHigher > 0)
                return PlayBelowCard(seat, group, best);
            return PlayPlace(seat, places[1], Reason(SchafkopfReason::SecondLowest));
        }
        if (ahead == 1) {
            if (points > 9)
                return PlayBelowCard(seat, group, best);
            return PlayPlace(seat, places[1], Reason(SchafkopfReason::SecondLowest));
        }
        // The second-lowest card would lead the trick at this point. It is held back for the
        // lowest when more than 14 points lie there, three seats may still hold the suit, or at
        // least two unseen cards beat it.
        if (secondHigher > 0 && IsCardCode(best) && !IsCardHigher(best, second) &&
            (points > 14 || safe == 3 || secondHigher > 1))
            return PlayPlace(seat, places[0], Reason(ReasonCode::Lowest));
        return PlayPlace(seat, places[1], Reason(SchafkopfReason::SecondLowest));
    }
    const int position = PositionInTrick(seat);
    const int ducks = CountAllDuckCards(seat);
    if (position == 2 || position == 3) {
        // Ducks in hand and three possible trump holders. While both the Ace and the Ten of the
        // trump suit are unplayed the seat stays low; once one is gone and under 6 points lie on
        // the trick, it sheds its highest trump.
        if (ducks > 0 && CountGroupOutSafe(seat, kTrumpGroup) == 3) {
            const int suit = gameType.trumpSuit;
            const bool aceOut =
                suit >= 0 && suit <= 3 && !IsCardPlayed(CardOfRank(suit, kRankAce), false);
            const bool tenOut =
                suit >= 0 && suit <= 3 && !IsCardPlayed(CardOfRank(suit, kRankTen), false);
            if (aceOut && tenOut)
                return PlayBelowCard(seat, group, best) ||
                       PlayPlace(seat, places[n - 1], Reason(ReasonCode::Highest));
            if (points < 6)
                return PlayPlace(seat, places[n - 1], Reason(ReasonCode::Highest));
        }
        return PlayBelowCard(seat, group, best) ||
               PlayPlace(seat, places[0], Reason(ReasonCode::Lowest));
    }
    // Last to the trick, with nothing to duck with later in any group. Above 9 points it still
    // tries to stay under the best card; otherwise it takes the trick now and is rid of its
    // highest trump.
    if (ducks == 0) {
        if (points > 9 && PlayBelowCard(seat, group, best))
            return true;
        return PlayPlace(seat, places[n - 1], Reason(ReasonCode::Highest));
    }
    const int trumpDucks = CountDuckCards(seat, kTrumpGroup);
    // None of the trumps can be beaten by an unseen one, so holding the highest back would gain
    // nothing; the rule needs at least two trumps.
    if (trumpDucks == 0 && trumpDucks + 1 < n)
        return PlayPlace(seat, places[n - 1], Reason(ReasonCode::Highest));
    // With some ducks left, the limit for shedding the highest trump is 10 points; from 11 on the
    // seat goes under the best card or plays its lowest.
    if (points > 10)
        return PlayBelowCard(seat, group, best) ||
               PlayPlace(seat, places[0], Reason(ReasonCode::Lowest));
    return PlayPlace(seat, places[n - 1], Reason(ReasonCode::Highest));
}

// Throws a card of the rank from the first plain suit that an opposing seat may still hold. The
// suit order decides between several, and a called Ace goes only if the rules on it allow.
bool SchafkopfCardRating::ThrowOffRankToOpponentSuit(int seat, int rankCode) {
    if (!IsSeat(seat) || rankCode < 0 || rankCode > 7)
        return false;
    // Every other seat plays against the seat in the all-passed game and against a soloist;
    // otherwise the seats of the other party.
    const bool alone = IsSeat(partyLists[0]) && partyLists[0] == seat;
    const bool allPassed = (gameType.word & kModExchange) != 0;
    for (int suit = 0; suit < 4; ++suit) {
        const int card = CardOfRank(suit, rankCode);
        if (IsTrump(card) || !IsCardInHand(seat, card))
            continue;
        if (rankCode == kRankAce && !MayThrowOffCalledAce(seat, card))
            continue;
        bool open = false;
        // One opposing seat is enough, so the search stops at the first: an estimate of 34 leaves
        // the suit open, 35 does not.
        for (int s = 0; s < kSeatCount && !open; ++s) {
            const bool other = allPassed || alone || !IsSeat(partyLists[0])
                                   ? s != seat
                                   : seats[s].inDeclarerParty != seats[seat].inDeclarerParty;
            open = other && seatEstimates[s].voidEstimate[suit] < kVoidEstimate;
        }
        if (!open)
            continue;
        for (int p = 0; p < CountHandPlaces(); ++p)
            if (seats[seat].hand[p] == card &&
                PlayPlace(seat, p, Reason(ReasonCode::ThrowOffPoints)))
                return true;
    }
    return false;
}

bool SchafkopfCardRating::VoidAllPassed(int seat, int best) {
    if (!IsSeat(seat))
        return false;
    if (PlaySingletonSideAce(seat, false))
        return true;
    SchafkopfTrumpTable table;
    double risks[kGroupCount];
    int indexes[kGroupCount];
    const double sum = RateAllGroups(seat, risks, indexes, &table);
    const bool bestIsTrump = IsCardCode(best) && IsTrump(best);
    const int trumps = table.count;
    const int led =
        IsSeat(leader) && IsCardCode(trickCards[leader]) ? GetSuitGroup(trickCards[leader]) : -1;
    // A trump is considered only while nobody has trumped the trick and the ratings do not cancel
    // out to 0. The purpose is to lose the highest trump on a cheap trick, not to win points.
    if (!bestIsTrump && trumps > 0 && sum != 0.0 && led >= 0) {
        const int points = CountTrickPoints(false);
        const int position = PositionInTrick(seat);
        const bool endangered = IsGroupEndangered(led);
        int places[kHandPlaces];
        GroupPlaces(seat, kTrumpGroup, places);
        const int highest = places[trumps - 1];
        const bool canTake = !bestIsTrump || !IsCardHigher(best, seats[seat].hand[highest]);
        // Strong means more than a third of the unseen trumps, or more than two trumps beyond the
        // rating: 5 trumps rated 2 leave 3 and pass.
        const bool strong =
            trumps > CountOutOfSight(seat, kTrumpGroup) / 3.0 || trumps - risks[kTrumpGroup] > 2.0;
        const int next = NextSeat(seat);
        bool take = false;
        // Second place has two seats behind it, so the dearest card each may add is counted: 3 on
        // the trick with estimates of 4 and 4 makes 11 and is taken, while an estimate of 10 for
        // one of them makes 17 and is not.
        if (position == 2)
            take = endangered && EstimatedTopPoints(next, led) +
                                         EstimatedTopPoints(NextSeat(next), led) + points <
                                     13;
        else if (position == 3 && canTake && strong && points < 13)
            take = endangered ? EstimatedTopPoints(next, led) + points < 13 : points < 7;
        else if (position == 4)
            take = canTake && strong && points < 13;
        if (take && PlayPlace(seat, highest, Reason(ReasonCode::Highest)))
            return true;
    }
    if (DiscardHighestExcess(seat, IsCardCode(best) ? GetSuitGroup(best) : -1, best))
        return true;
    const bool beg = IsBeg();
    // The ranks from dearest to cheapest, with -1 for one left out. In the Beg the Ten moves
    // behind the Unter, and the Ober and the Unter join the list.
    const int ranks[] = {kRankAce,
                         beg ? -1 : kRankTen,
                         kRankKing,
                         beg ? kRankOber : -1,
                         beg ? kRankUnter : -1,
                         beg ? kRankTen : -1,
                         3,
                         2};
    for (int rank : ranks)
        if (rank >= 0 && ThrowOffRankToOpponentSuit(seat, rank))
            return true;
    return PlayLowestFromTrumpsDown(seat);
}

// Chooses between leading, discarding and following. The leader is dealt with first, because for
// any other seat the led card is read from the leader's place in the trick.
bool SchafkopfCardRating::PlayAllPassedCard() {
    const int seat = seatToMove;
    if (!IsSeat(seat) || !IsSeat(leader))
        return false;
    if (seat == leader)
        return LeadAllPassed(seat);
    if (!CanFollowSuit(seat))
        return VoidAllPassed(seat, GetBestCardSoFar());
    return FollowAllPassed(seat, trickCards[leader]);
}

// The middle and the end of the hand share one set of rules, which judge by the cards still out
// and the points on the trick and not by the stage.
bool SchafkopfCardRating::PlayAllPassedMiddle() {
    return PlayAllPassedCard();
}

bool SchafkopfCardRating::PlayAllPassedEnd() {
    return PlayAllPassedCard();
}
