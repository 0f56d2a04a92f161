// The Skat rules for leading and throwing a side-suit card: the lead most likely to go through
// (rating each side suit by its cards out and the seats that may still follow), the
// defender's choice of a high side card, the defender's side-suit chain, and what the
// declarer has shown of its side suits in the tricks so far.
#include <algorithm>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatRulesPlayer.h"

namespace {

bool IsSideSuitSeat(int seat) {
    return seat >= 0 && seat < kSkatSeats;
}

int TopRankOf(ComputerPlayer& p, int seat, int suit) {
    return RankCodeOf(p.seats[seat].hand[p.GetGroupEnd(seat, suit)]);
}

// What the lead rule found out about one side suit of the seat.
struct LeadSuit {
    double rating = 0.0;
    bool master = false;
    int out = 0;
};

int SideSuitPartnerOf(const SkatRulesPlayer& p, int seat) {
    if (!IsSideSuitSeat(seat) || !IsSideSuitSeat(p.declarer) || seat == p.declarer)
        return -1;
    return 3 - seat - p.declarer;
}

LeadSuit RateLeadSuit(SkatRulesPlayer& p, int seat, int suit, bool defensive) {
    LeadSuit lead;
    lead.master = p.HasWinningTopCard(suit);
    if (!lead.master && (defensive || p.AreSuitEstimatesBelow(suit, 70)))
        return lead;
    lead.out = p.CountGroupOut(suit);
    if (!lead.master) {
        lead.rating = lead.out / 200.0;
        return lead;
    }
    int holders = -1;
    bool anyOpponent = true;
    // n counts the seats that may still hold the suit, the seat itself among them; a void is
    // seen unless every opponent may still hold it, and then n is taken as 3.
    const bool voidSeen = !p.CountGroupHolders(&holders, &anyOpponent, suit);
    int n = voidSeen ? 3 : holders;
    const int profile = p.seats[seat].profile;
    const int partner = SideSuitPartnerOf(p, seat);
    if (defensive && !voidSeen) {
        const bool partnerRuffs =
            IsSideSuitSeat(partner) &&
            SkatRulesPlayer::PassesThreshold(profile, p.seatEstimates[partner].voidEstimate[suit],
                                             60, 65, 70, 75) &&
            SkatRulesPlayer::FailsThreshold(
                profile, p.seatEstimates[partner].voidEstimate[kTrumpGroup], 45, 40, 40, 35);
        if (!partnerRuffs && lead.out < 3)
            return lead;
    }
    // The other seats that may follow; none at all is taken as one (nothing to divide by).
    n = std::max(n - 1, 1);
    const bool through = (lead.out <= n && !(n == 2 && voidSeen)) || (lead.out > 1 && n == 3) ||
                         (p.trickNumber >= 6 && voidSeen && lead.out == 1 && seat != p.declarer);
    if (!through)
        return lead;
    const int held = p.seats[seat].groupCount[suit];
    lead.rating = lead.out / static_cast<double>(p.GetSeatCount() - 1) * (3.0 / n);
    if (held == 1)
        lead.rating += 2.0;
    const bool defender = IsSideSuitSeat(p.declarer) && seat != p.declarer;
    // In a suit game a defender whose partner plays next does not count on the suit's Ace or
    // Ten going through while the declarer, playing last, may still follow.
    const bool honour = CopiesInRankMask(p.seats[seat].aceMask, suit) > 0 ||
                        CopiesInRankMask(p.seats[seat].tenMask, suit) > 0;
    if ((p.gameType.word & kWordKindMask) == kWordSuit && defender && p.NextSeat(seat) == partner &&
        honour && !voidSeen)
        lead.rating = 0.0;
    // A declarer who has shown two side suits with many cards is likely to hold this one too.
    if (defender && (p.gameType.word & kWordHand) == 0) {
        int shown = 0, voids = 0, cards = 0, mask = 0;
        p.CountDeclarerSideCards(&shown, &voids, &cards, &mask);
        if (shown == 2 && !voidSeen && cards > (held > 2 ? 2 : 3))
            lead.rating = 0.0;
    }
    return lead;
}

} // namespace

void SkatRulesPlayer::CountDeclarerSideCards(int* suitsShown, int* suitsVoid, int* cardsShown,
                                             int* suitMask) {
    *suitsShown = 0;
    *suitsVoid = 0;
    *cardsShown = 0;
    *suitMask = 0;
    if (!IsSideSuitSeat(declarer))
        return;
    int perSuit[4] = {};
    std::uint16_t mask = 0;
    for (int t = 0; t < trickNumber - 1 && t < kTrickCount; ++t) {
        const int card = tricks[t].cards[declarer];
        if (!IsCardCode(card) || IsTrump(card))
            continue;
        ++perSuit[SuitOf(card)];
        if (CopiesInRankMask(mask, SuitOf(card)) == 0)
            AddToRankMask(&mask, SuitOf(card));
    }
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit)
            continue;
        if (perSuit[suit] > 0) {
            ++*suitsShown;
            *cardsShown += perSuit[suit];
        }
        if (seatEstimates[declarer].voidEstimate[suit] == 100)
            ++*suitsVoid;
    }
    *suitMask = mask;
}

// Slot 119. A suit is rated by how likely its lead goes through: a master suit by its cards
// out against the seats that may still follow, a suit that is not master only a little, so
// that its low card is led when nothing better is found.
bool SkatRulesPlayer::PlayMostLikelyWinner(int seat, bool defensive) {
    if (!IsSideSuitSeat(seat))
        return false;
    LeadSuit suits[4];
    int best = -1;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit || seats[seat].groupCount[suit] == 0)
            continue;
        suits[suit] = RateLeadSuit(*this, seat, suit, defensive);
        if (best < 0 || suits[suit].rating > suits[best].rating)
            best = suit;
    }
    const int reason = Reason(ReasonCode::LikelyWinner);
    if (best >= 0 &&
        PassesThreshold(seats[seat].profile, static_cast<float>(100.0 * suits[best].rating), 60, 60,
                        60, 60))
        return PlayRuleCard(seat, GetGroupEnd(seat, best), reason);
    int below = -1;
    for (int suit = 0; suit < 4; ++suit)
        if (suits[suit].rating < 1.0 && (below < 0 || suits[suit].rating > suits[below].rating))
            below = suit;
    if (below >= 0 && suits[below].rating > 0.0001) {
        const LeadSuit& lead = suits[below];
        const int start = GetGroupStart(seat, below);
        const int end = GetGroupEnd(seat, below);
        int place = lead.master ? end : start;
        // A strong declarer leads the next card in when fewer cards out stand above it, so
        // that the two cards out fall together.
        if (seat == declarer && IsSeatToMoveAbove15() && seats[seat].groupCount[below] > 2 &&
            lead.out == 2) {
            const int second = lead.master ? end - 1 : start + 1;
            if (CountHigherCardsOut(seat, seats[seat].hand[second]) <
                CountHigherCardsOut(seat, seats[seat].hand[place]))
                place = second;
        }
        return PlayRuleCard(seat, place, reason);
    }
    if (IsSeatToMoveAbove15())
        return false;
    return ComputerPlayer::PlayMostLikelyWinner(seat, defensive);
}

// Slot 145. A defender gives the top of a suit the declarer is likely out of, so that it
// cannot fall to the declarer: Ace or Ten first; the lower tops when the seat has exactly one
// free trick or the end game has come; with no free trick any top of a suit the declarer is
// known void in.
bool SkatRulesPlayer::ChooseSideSuitCard(int seat, bool flag) {
    if (!IsSideSuitSeat(declarer) || seat == declarer || !IsSideSuitSeat(seat))
        return ComputerPlayer::ChooseSideSuitCard(seat, flag);
    auto held = [&](int suit) {
        return suit != gameType.trumpSuit && seats[seat].groupCount[suit] > 0;
    };
    auto declarerLikelyOut = [&](int suit) { return !AreSuitEstimatesBelow(suit, 40); };
    for (int suit = 0; suit < 4; ++suit) {
        if (!held(suit))
            continue;
        const int top = TopRankOf(*this, seat, suit);
        if ((top == kRankTen || top == kRankAce) && declarerLikelyOut(suit))
            return PlayHighestOfGroup(seat, suit);
    }
    const int free = CountFreeTricks(seat);
    if (free == 1 || trickNumber >= 8)
        for (int rank : {kRankKing, kRankOber, kRankUnter})
            for (int suit = 0; suit < 4; ++suit)
                if (held(suit) && TopRankOf(*this, seat, suit) == rank && declarerLikelyOut(suit))
                    return PlayHighestOfGroup(seat, suit);
    if (free == 0)
        for (int rank : {kRankAce, kRankTen, kRankKing, kRankOber, kRankUnter})
            for (int suit = 0; suit < 4; ++suit)
                if (held(suit) && TopRankOf(*this, seat, suit) == rank &&
                    seatEstimates[declarer].voidEstimate[suit] == 100)
                    return PlayHighestOfGroup(seat, suit);
    return ComputerPlayer::ChooseSideSuitCard(seat, flag);
}

// Slot 147. Late in the game a defender without trumps, whose declarer leads and still has
// trumps to draw, gives points down from the King before it smears its high cards.
bool SkatRulesPlayer::PlayHighSideCard(int seat) {
    if (ChooseSideSuitCard(seat, false))
        return true;
    if (!IsSideSuitSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    if (seat == declarer || trickNumber < 7 || block.groupCount[kTrumpGroup] > 0)
        return SmearPoints(seat) || LeadPointsDownFromKing(seat);
    bool declarerFollowsAll = IsSideSuitSeat(declarer);
    for (int suit = 0; suit < 4 && declarerFollowsAll; ++suit)
        if (block.groupCount[suit] > 0 && IsSuitLikelyVoid(seat, declarer, suit))
            declarerFollowsAll = false;
    if (leader == declarer && CountGroupOut(kTrumpGroup) >= 9 - trickNumber && declarerFollowsAll &&
        block.aceMask == 0 && block.tenMask == 0)
        return LeadPointsDownFromKing(seat) || SmearPoints(seat);
    return SmearPoints(seat) || LeadPointsDownFromKing(seat);
}

bool SkatRulesPlayer::IsSuitLikelyVoid(int seat, int other, int group) {
    if (!IsSeat(seat) || !IsSeat(other) || group < 0 || group >= kGroupCount)
        return false;
    return PassesThreshold(seats[seat].profile, seatEstimates[other].voidEstimate[group], 45, 50,
                           55, 65);
}
