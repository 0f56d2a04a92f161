// The rules that give up a plain-suit card: a card of a chosen rank when no card of its suit is
// out or the trick is the partner's, the Ten or Ace least likely to win a trick of its own, a
// smear of points onto a trick the party takes, singletons, low cards of suits without points,
// and the top cards of side suits that take no trick of their own. Several collect candidate
// suits and let the lowest or highest candidate card decide.
#include "engine/ComputerPlayer.h"

#include <algorithm>

#include "engine/ReasonCodes.h"

namespace {

// The suits a rule may give a card from, each with the place its search starts from (the
// first place for the lowest card, the last for the highest).
struct SuitCandidates {
    // Four entries are enough because a rule adds each suit at most once; Add itself checks no
    // bound.
    std::int16_t suits[4] = {};
    std::int16_t places[4] = {};
    int count = 0;

    void Add(int group, int place) {
        suits[count] = static_cast<std::int16_t>(group);
        places[count++] = static_cast<std::int16_t>(place);
    }
    // An empty list answers false without asking the player, so a rule that found no suit simply
    // passes on to its caller's next rule.
    bool PlayLowest(ComputerPlayer& player, int seat) const {
        return count > 0 && player.PlayLowestCandidate(seat, count, suits, places);
    }
    bool PlayHighest(ComputerPlayer& player, int seat) const {
        return count > 0 && player.PlayHighestCandidate(seat, count, suits, places);
    }
};

} // namespace

// The suit named as trump is refused too, so loops over 0 to 3 skip it. When trumpSuit lies
// outside that range, all four suits are plain.
bool ComputerPlayer::IsPlainSuit(int group) const {
    return group >= 0 && group < 4 && group != gameType.trumpSuit;
}

// One opponent above the bound is enough, and an estimate equal to the bound does not count.
// Callers choose the bound: 65 in ThrowOffRank, 30 in ChooseSingletonDiscard.
bool ComputerPlayer::IsOpponentVoidAbove(int group, int bound) {
    for (int i = 0; i < ListedOpponentCount(); ++i) {
        const int opponent = moverOpponents[i];
        if (IsSeat(opponent) && seatEstimates[opponent].voidEstimate[group] > bound)
            return true;
    }
    return false;
}

double ComputerPlayer::SuitOutShare(int group) {
    // Floating-point: in whole numbers every share below one would be 0.
    const int deck = CountGroupInDeck(group, gameType.trumpSuit, gameType.word);
    // A group with no cards in this deck must not divide by zero. Its share of 1.0 also keeps it
    // from being chosen in ThrowOffTenOrAce, which wants less than 1.0.
    if (deck <= 0)
        return 1.0;
    return static_cast<double>(CountGroupOut(group)) / static_cast<double>(deck);
}

// Suits are tried in index order and the first one that passes decides, with no comparison between
// suits. The flag does two things: it lets the last seat of a trick give the card freely, and it
// releases an Ace without the played-card test.
bool ComputerPlayer::ThrowOffRank(int seat, int rankCode, bool flag) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    const int partner = moverPartners[0];
    // The partner must already have a card in the trick and the best card so far must be a trump.
    // Only the first listed partner is looked at.
    const bool partnerSafe = IsSeatToMoveAbove15() && IsSeat(partner) && trickCards[partner] != 0 &&
                             IsTrump(GetBestCardSoFar()) && IsTrickSafeForPartner();
    const bool last = GetTrickPosition(seat) == GetSeatCount();
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g) || block.groupCount[g] == 0)
            continue;
        const int start = GetGroupStart(seat, g);
        const int end = start + block.groupCount[g];
        int place = -1;
        // The search stops at the lowest place with the rank, so with two copies the card at place
        // + 1 may be the same card again.
        for (int p = start; p < end && place < 0; ++p)
            if (RankCodeOf(block.hand[p]) == rankCode)
                place = p;
        if (place < 0)
            continue;
        const bool allowed =
            (flag && last) || CountGroupOut(g) == 0 || partnerSafe || IsOpponentVoidAbove(g, 65);
        if (!allowed)
            continue;
        // The hand rises within a suit, so place + 1 is the next higher card. In Skat a Ten with
        // the Ace above it sends the Ace; for lower ranks the next card is held back if it is a
        // master and IsSeatToMoveAbove15 answers true.
        if (rankCode != kRankAce) {
            const bool hasNext = place + 1 < end;
            const GameKind kind = GetLineGameKind();
            if (kind == GameKind::kSkat && hasNext &&
                !(IsSeatToMoveAbove15() && rankCode != kRankTen &&
                  IsMaster(seat, block.hand[place + 1])))
                return PlayRuleCard(seat, place + 1, Reason(ReasonCode::ThrowOffPoints));
            if (kind == GameKind::kSchafkopf && hasNext &&
                MayPlayCardNow(seat, block.hand[place + 1]))
                return PlayRuleCard(seat, place + 1, Reason(ReasonCode::ThrowOffPoints));
            // The card found goes when the line refuses the next one.
            return PlayRuleCard(seat, place, Reason(ReasonCode::ThrowOffPoints));
        }
        // Without the flag an Ace goes only if HasSeatPlayedCard confirms it; otherwise the search
        // moves on to the next suit.
        if (flag || HasSeatPlayedCard(seat, block.hand[place]))
            return PlayRuleCard(seat, place, Reason(ReasonCode::ThrowOffPoints));
    }
    return false;
}

// Certain chances come first through ThrowOffRank, Tens before Aces until the endgame trick and
// Aces before Tens from then on. Only when both fail are the suits weighed by the share of their
// cards still out, the lowest share giving the card.
bool ComputerPlayer::ThrowOffTenOrAce(int seat) {
    if (!IsSeat(seat))
        return false;
    if (trickNumber < GetEndgameTrick()) {
        if (ThrowOffRank(seat, kRankTen, false) || ThrowOffRank(seat, kRankAce, false))
            return true;
    } else if (ThrowOffRank(seat, kRankAce, false) || ThrowOffRank(seat, kRankTen, false)) {
        return true;
    }
    const SeatBlock& block = seats[seat];
    double value[4];
    for (int g = 0; g < 4; ++g) {
        value[g] = 1.0;
        if (!IsPlainSuit(g) || block.groupCount[g] == 0)
            continue;
        const double v = SuitOutShare(g);
        value[g] = v;
        // Scaling puts lone cards ahead of longer suits. With half the suit out (v = 0.5) a lone
        // Ten gets 0.025 and a lone Ace, whose other copy is unplayed, 0.045, while a longer suit
        // keeps 0.5.
        if (block.groupCount[g] == 1) {
            const int card = block.hand[GetGroupStart(seat, g)];
            if (RankCodeOf(card) == kRankTen)
                value[g] = v / 100.0 + 0.02;
            else if (RankCodeOf(card) == kRankAce && HasTwoCopies() && PlayedCopies(card) == 0)
                value[g] = v / 100.0 + 0.04;
        }
    }
    // GetGroupEnd is the place of the highest card itself, not one past it. An empty suit has no
    // such card, so the count must be tested before this is called.
    auto topRank = [&](int g) { return RankCodeOf(block.hand[GetGroupEnd(seat, g)]); };
    int chosen = -1;
    // Suits headed by a Ten are compared first, and suits headed by an Ace enter only if that pass
    // chose nothing. An Ace suit with a lower value therefore never displaces a Ten suit already
    // chosen.
    for (bool withAces : {false, true}) {
        double best = 1.0;
        for (int g = 0; g < 4; ++g) {
            if (block.groupCount[g] == 0 || !IsPlainSuit(g))
                continue;
            const int top = topRank(g);
            if (top != kRankTen && !(withAces && top == kRankAce))
                continue;
            // The strict comparison from 1.0 leaves out suits with a full share and lets the lower
            // suit index win a tie.
            if (value[g] < best) {
                best = value[g];
                chosen = g;
            }
        }
        if (chosen >= 0)
            break;
    }
    if (chosen < 0)
        return false;
    int place = GetGroupEnd(seat, chosen);
    int listed = 0;
    if (block.groupCount[chosen] > 1 && RankCodeOf(block.hand[place - 1]) == kRankTen &&
        CountOpponentsLikelyVoid(seat, chosen, &listed) != listed)
        --place;
    return PlayRuleCard(seat, place, Reason(ReasonCode::ThrowOffTenOrAce));
}

// Two searches run in order: a Ten held together with its Ace, then a suit whose evaluation is
// strong enough to spare a high card. The first suit that fits decides.
bool ComputerPlayer::SmearPoints(int seat) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g))
            continue;
        const int ten = CardOfRank(g, kRankTen);
        // The Ace stays behind to win later. A Ten that is itself a master is not spent here.
        if (CopiesInRankMask(block.tenMask, g) > 0 && CopiesInRankMask(block.aceMask, g) > 0 &&
            !IsMaster(seat, ten))
            return PlayCardIfHeld(seat, ten, Reason(ReasonCode::SmearTen));
    }
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g) || block.groupCount[g] == 0 || block.groupEval[g][0] < 2 ||
            block.groupEval[g][1] < 1)
            continue;
        const int top = block.hand[GetGroupEnd(seat, g)];
        // The top card goes unless it is an Ace that HasSeatPlayedCard does not confirm. Such an
        // Ace is kept and the card below it goes; if it stands alone, the next suit is tried.
        if (RankCodeOf(top) != kRankAce || HasSeatPlayedCard(seat, top))
            return PlayHighestOfGroup(seat, g);
        if (block.groupCount[g] >= 2)
            return PlaySecondHighestOfGroup(seat, g);
    }
    return false;
}

bool ComputerPlayer::DiscardFromAceSuit(int seat, bool flag) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    SuitCandidates candidates;
    for (int g = 0; g < 4; ++g) {
        const int aces = CopiesInRankMask(block.aceMask, g);
        if (!IsPlainSuit(g) || aces == 0)
            continue;
        // One spare card is enough when no other Ace can be out: both are held, one has been
        // played, or the deck has single copies. Otherwise two are needed.
        const int need =
            aces == 2 || PlayedCopies(CardOfRank(g, kRankAce)) > 0 || !HasTwoCopies() ? 1 : 2;
        // With the flag Tens do not count as spare. Ace, Ten and King leave 1, which passes if the
        // other Ace has been played but fails if it is still out. As at least one spare is
        // required, the lowest card is never an Ace.
        const int rest =
            block.groupCount[g] - aces - (flag ? CopiesInRankMask(block.tenMask, g) : 0);
        if (rest >= need) {
            candidates.Add(g, GetGroupStart(seat, g));
        }
    }
    return candidates.PlayLowest(*this, seat);
}

bool ComputerPlayer::DiscardFromTenSuit(int seat) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    SuitCandidates candidates;
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g) || CopiesInRankMask(block.aceMask, g) > 0 || block.groupCount[g] == 0)
            continue;
        // While IsHeartTenTop holds, Herz without an Ace qualifies at any length, even without a
        // Ten. Elsewhere the Ten needs a holding of three or more, so a Ten with one small card
        // keeps its cover.
        const bool heartTop = g == kSuitHerz && IsHeartTenTop(&gameType);
        if (heartTop || (CopiesInRankMask(block.tenMask, g) > 0 && block.groupCount[g] >= 3)) {
            candidates.Add(g, GetGroupStart(seat, g));
        }
    }
    return candidates.PlayLowest(*this, seat);
}

bool ComputerPlayer::DiscardByLine(int, int) {
    return false;
}

// With qualify, only suits passing the evaluation test take part; with pairsFirst, suits headed by
// two copies of one card are preferred. The candidates' highest card is played, so each suit is
// entered with its top place.
bool ComputerPlayer::PlaySideSuitTops(int seat, bool pairsFirst, bool qualify) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    const int left = CountTricksLeft();
    SuitCandidates candidates;
    bool aside[4] = {};
    int pairPoints = 0;
    auto add = [&](int g) { candidates.Add(g, GetGroupEnd(seat, g)); };
    for (int g = 0; g < 4; ++g) {
        const int n = IsPlainSuit(g) ? block.groupCount[g] : 0;
        if (n == 0)
            continue;
        const auto& eval = block.groupEval[g];
        // CountSideCards treats groupEval[g][2] as the cards that are not losers, so 0 means the
        // suit holds nothing worth keeping. With two tricks left, a suit nobody else holds
        // qualifies as well.
        if (qualify && !(eval[2] == 0 || (n == 1 && eval[0] == 0 && eval[2] == 1) ||
                         (left == 2 && CountGroupOut(g) == 0)))
            continue;
        const int end = GetGroupEnd(seat, g);
        const int top = block.hand[end];
        if (pairsFirst) {
            // Copies of a card lie side by side in the sorted hand, so comparing the top two
            // places finds a pair.
            if (n >= 2 && block.hand[end - 1] == top) {
                pairPoints = std::max(pairPoints, GetCardPoints(top));
                add(g);
            } else {
                aside[g] = true;
            }
            continue;
        }
        const int ace = CardOfRank(g, kRankAce);
        const int ten = CardOfRank(g, kRankTen);
        // Three cards headed by the King are worth keeping: the two lower ones can fall under the
        // Ace and the Ten, after which the King is the highest left.
        if (qualify && GetLineGameKind() == GameKind::kSkat && RankCodeOf(top) == kRankKing &&
            n == 3 && IsSeatToMoveAbove15() && PlayedCopies(ace) == 0 && PlayedCopies(ten) == 0 &&
            trickNumber <= 8 && AreSuitEstimatesBelow(g, 33))
            continue;
        add(g);
    }
    // A suit without a pair returns only if its top card is worth more than the best pair's.
    // Against a pair of Kings (4) a Ten (10) joins, an Ober (3) does not. With no pair at all,
    // tops worth nothing stay out and the call may answer false.
    for (int g = 0; g < 4; ++g)
        if (aside[g] && GetCardPoints(block.hand[GetGroupEnd(seat, g)]) > pairPoints)
            add(g);
    return candidates.PlayHighest(*this, seat);
}

bool ComputerPlayer::ChooseSideSuitCard(int seat, bool flag) {
    return PlaySideSuitTops(seat, flag, true);
}

bool ComputerPlayer::PlaySideSuitTop(int seat, bool flag) {
    return PlaySideSuitTops(seat, flag, false);
}

// The pair search can fail where the plain one succeeds, so each form is tried both ways. The
// unqualified form, which may break up a useful suit, comes last and only in the deck with two
// copies.
bool ComputerPlayer::PlayHighSideCard(int seat) {
    if (ChooseSideSuitCard(seat, true) || ChooseSideSuitCard(seat, false) || SmearPoints(seat))
        return true;
    return HasTwoCopies() && (PlaySideSuitTop(seat, true) || PlaySideSuitTop(seat, false));
}

bool ComputerPlayer::ChooseHighSideCardOrThrowOff(int seat) {
    int listed = 0;
    if (CountOpponentsLikelyVoid(seat, kTrumpGroup, &listed) == listed)
        return PlayHighSideCard(seat) || ThrowOffTenOrAce(seat);
    return ThrowOffTenOrAce(seat) || PlayHighSideCard(seat);
}

// Gives up a lone losing card so that the suit can be trumped later. It acts only for the last two
// positions of a trick, and not with two trumps or fewer while trumps are still out.
bool ComputerPlayer::TryVoidShortSuit(int seat, int baseValue, int position) {
    if (!IsSeat(seat))
        return false;
    const int seatCount = GetSeatCount();
    if ((TrumpCount(seat) <= 2 && CountGroupOut(kTrumpGroup) > 0) || position < seatCount - 1)
        return false;
    const SeatBlock& block = seats[seat];
    const int led =
        IsSeat(leader) && IsCardCode(trickCards[leader]) ? GetSuitGroup(trickCards[leader]) : -1;
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g) || block.groupCount[g] != 1 || HasWinningTopCard(g))
            continue;
        const int played = CountPlayedInGroup(g);
        // The cap is ten per other seat, so 30 with four seats. With a baseValue of 12 the rate
        // must reach 18 to pass the test below.
        int rate = RateGroupPoints(g, seat) + (played >= 5 ? 10 : 0);
        rate = std::min(rate, (seatCount - 1) * 10);
        if (played == 3 || played == 4 || rate <= baseValue + 5)
            continue;
        if (position == seatCount)
            return PlayLowOfGroup(seat, g);
        // The seat before the last needs a bigger gain. With baseValue 12 and the led suit rated
        // 15, capped to 11, the sum is 28, so only 29 or more will do.
        if (led >= 0 && IsGroupEndangered(led) &&
            baseValue + std::min(RateGroupPoints(led, seat), 11) + 5 < rate)
            return PlayLowOfGroup(seat, g);
    }
    return false;
}

bool ComputerPlayer::ChooseSingletonDiscard(int seat, bool allowTen) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    SuitCandidates candidates;
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g) || block.groupCount[g] != 1)
            continue;
        const int place = GetGroupStart(seat, g);
        const int rank = RankCodeOf(block.hand[place]);
        const int sure = block.groupEval[g][0];
        if (rank == kRankAce || CountGroupOut(g) < 2)
            continue;
        // A Ten goes only with the caller's leave and never when its evaluation counts it as 1.
        if (rank == kRankTen && (sure == 1 || !allowTen))
            continue;
        // Despite the name, such a Ten is not held back: it skips the void test, which drops other
        // singletons once an opponent's estimate exceeds 30.
        const bool alwaysKept = rank == kRankTen && sure == 0;
        if (!alwaysKept && IsOpponentVoidAbove(g, 30))
            continue;
        if (IsSeatToMoveAbove15()) {
            // A lone Ober stays if the hand has no Ace, King or Ten, and a lone King if it has no
            // Ace or Ten, so the last card of some height is not thrown away.
            if (rank == kRankOber && block.aceCount + block.kingCount + block.tenCount == 0)
                continue;
            if (rank == kRankKing && block.aceCount + block.tenCount == 0)
                continue;
            // Played and held cards together give the original length: two played plus this one
            // make 3, so the card is kept.
            if (GetLineGameKind() == GameKind::kSkat && seat != declarer &&
                playedCounts[seat][g] + block.groupCount[g] >= 3)
                continue;
        }
        candidates.Add(g, place);
    }
    return candidates.PlayLowest(*this, seat);
}

bool ComputerPlayer::DiscardLowestCard(int seat) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    // The hand is sorted, so testing the top card is enough to know that no Ten or Ace is in the
    // suit.
    auto qualifies = [&](int g) {
        if (!IsPlainSuit(g) || block.groupCount[g] == 0)
            return false;
        const int top = RankCodeOf(block.hand[GetGroupEnd(seat, g)]);
        return top != kRankTen && top != kRankAce;
    };
    const GameKind kind = GetLineGameKind();
    // Strong profiles first look for a better reason than a low rank late in play: a suit with a
    // high void estimate, or a short one with enough higher cards out. If none is found, the
    // general search below still runs.
    if (block.profile >= 6 && trickNumber >= GetEndgameTrick()) {
        for (int k = GetLowestRankStep(); k <= 6; ++k)
            for (int g = 0; g < 4; ++g) {
                if (!qualifies(g))
                    continue;
                const int place = GetGroupStart(seat, g);
                if (RankStepOf(block.hand[place]) != k)
                    continue;
                if (!AreSuitEstimatesBelow(g, 60))
                    return PlayRuleCard(seat, place, Reason(ReasonCode::DiscardLowest));
                if (kind != GameKind::kSkat && block.groupCount[g] <= 2 && IsSeatToMoveAbove5()) {
                    const int higher = CountHigherCardsOut(seat, block.hand[GetGroupEnd(seat, g)]);
                    if (higher >= 3 || (higher == 2 && CountGroupOut(g) >= 2))
                        return PlayRuleCard(seat, place, Reason(ReasonCode::DiscardLowest));
                }
            }
    }
    // Rank steps form the outer loop so that the lowest card of all suits goes first, suit order
    // breaking ties. Step 6 is the last one below the Ten.
    for (int k = GetLowestRankStep(); k <= 6; ++k)
        for (int g = 0; g < 4; ++g) {
            if (!qualifies(g))
                continue;
            const int place = GetGroupStart(seat, g);
            const int lowest = block.hand[place];
            if (RankStepOf(lowest) != k)
                continue;
            // A Skat defender gives the upper of two touching low cards, as no card lies between
            // them.
            if (kind == GameKind::kSkat && seat != declarer && block.groupCount[g] >= 2 &&
                block.hand[place + 1] == lowest + 1 && (k == 1 || k == 2))
                return PlayRuleCard(seat, place + 1, Reason(ReasonCode::DiscardLowest));
            return PlayRuleCard(seat, place, Reason(ReasonCode::DiscardLowest));
        }
    return false;
}

bool ComputerPlayer::PlayLeastLikelyWinner(int seat) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    double best = 2.0;
    int chosen = -1;
    for (int g = 0; g < 4; ++g) {
        double value = 1.0;
        if (IsPlainSuit(g) && block.groupCount[g] > 0) {
            // A suit of nothing but Aces and Tens keeps the value 1.0 and cannot be played, so the
            // card at the group's start is always a lower one.
            const int points =
                CopiesInRankMask(block.aceMask, g) + CopiesInRankMask(block.tenMask, g);
            if (points < block.groupCount[g])
                value = SuitOutShare(g) / static_cast<double>(block.groupCount[g]);
        }
        if (value < best) {
            best = value;
            chosen = g;
        }
    }
    // A lone card with 6 of 8 out scores 0.75 and goes. Two cards can score at most 0.5, and as
    // the lowest score decides, one such suit stops the rule for the whole hand.
    if (chosen < 0 || !(best > 0.5 && best < 1.0))
        return false;
    return PlayRuleCard(seat, GetGroupStart(seat, chosen), Reason(ReasonCode::LeastLikely));
}

bool ComputerPlayer::ChooseDiscard(int seat, bool flag) {
    if (!IsSeat(seat))
        return false;
    const bool early = trickNumber < GetEndgameTrick();
    // Here g is the negated flag, not a suit as in the loops above.
    const bool g = !flag;
    const bool solo = IsSoloGame();
    // Before the endgame a singleton goes first, but a lone Ten is spared in a solo until the
    // low-card rules have failed; the later call then allows it.
    if (early && ChooseSingletonDiscard(seat, g && !solo))
        return true;
    if (DiscardLowestCard(seat) || DiscardByLine(seat, 3) || DiscardFromAceSuit(seat, true) ||
        PlayLeastLikelyWinner(seat))
        return true;
    if (early && solo && g && ChooseSingletonDiscard(seat, true))
        return true;
    if (DiscardFromTenSuit(seat))
        return true;
    if (!early && ChooseSingletonDiscard(seat, g))
        return true;
    // With the flag clear, this second try counts Tens as spare cards, which the first one did
    // not.
    if (DiscardFromAceSuit(seat, flag))
        return true;
    // With one copy of each card the low leads below add nothing a discard would want.
    if (g && !HasTwoCopies())
        return false;
    return LeadLowFromSuitWithoutAce(seat) || LeadLowSideCardSafely(seat);
}
