// The Tens and Aces a Skat seat gives away or cashes by how much of their suit is still out:
// the fewer cards of a suit the other two hold, the sooner its Ten falls to a higher card or
// its Ace is ruffed, so the suit with the lowest share out goes first. Also the defender's
// Ace-Ten lead against Grand from the seat before the declarer.
#include <algorithm>
#include <array>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatRulesPlayer.h"
#include "platform/Alerts.h"

namespace {

// What the choice reads of one plain suit the seat holds.
struct RatedSuit {
    bool held = false;
    double ratio = 0.0; // the share of the suit's cards still out, weighted as below
    bool open = false;  // an opponent is all but known to be void in it
    int count = 0;
    int top = 0; // the seat's highest, second and third card of the suit (0: none)
    int second = 0;
    int third = 0;
};
using RatedSuits = std::array<RatedSuit, 4>;

// A ratio no suit reaches: "no suit found".
constexpr double kNoRatio = 2.0;

bool IsRank(int card, int rankCode) {
    return IsCardCode(card) && RankCodeOf(card) == rankCode;
}

bool IsTenOrAceTop(const RatedSuit& suit) {
    return IsRank(suit.top, kRankTen) || IsRank(suit.top, kRankAce);
}

// The suit of lowest ratio among those the test admits (the first one on a tie), -1 for none.
template <class Test> int LowestRatio(const RatedSuits& suits, Test test, double* ratio) {
    int chosen = -1;
    *ratio = kNoRatio;
    for (int g = 0; g < 4; ++g) {
        if (suits[g].held && test(suits[g]) && suits[g].ratio < *ratio) {
            *ratio = suits[g].ratio;
            chosen = g;
        }
    }
    return chosen;
}

// The seat may play now: a seat of the table, to move, with a card and none on the trick.
bool IsSeatToPlay(const SkatRulesPlayer& player, int seat) {
    if (seat < 0 || seat > 2 || seat != player.seatToMove ||
        !IsCardCode(player.seats[seat].hand[0]) || IsCardCode(player.trickCards[seat])) {
        DebugBox("Skat ratio lead: not the seat to play", seat);
        return false;
    }
    return true;
}

// Whether the seat has played a card of the suit, on an earlier trick or this one.
bool HasShownSuit(const SkatRulesPlayer& player, int seat, int suit) {
    if (seat < 0 || seat > 2)
        return false;
    auto ofSuit = [&](int card) {
        return IsCardCode(card) && RankCodeOf(card) != kRankUnter && SuitOf(card) == suit;
    };
    for (int t = 0; t < player.trickNumber - 1 && t < kTrickCount; ++t)
        if (ofSuit(player.tricks[t].cards[seat]))
            return true;
    return ofSuit(player.trickCards[seat]);
}

// Rates every plain suit the seat holds. A strong seat quarters the share of a suit an
// opponent is likely void in; a Ten on top that can be cashed (alone, or over a master second
// card with a third behind it) rates nearly nothing.
RatedSuits RateSuits(SkatRulesPlayer& player, int seat) {
    RatedSuits suits;
    const SeatBlock& block = player.seats[seat];
    const bool strong = player.IsSeatToMoveAbove15();
    for (int g = 0; g < 4; ++g) {
        RatedSuit& suit = suits[g];
        if (g == player.gameType.trumpSuit || block.groupCount[g] == 0)
            continue;
        suit.held = true;
        suit.count = block.groupCount[g];
        const int end = player.GetGroupEnd(seat, g);
        suit.top = block.hand[end];
        suit.second = suit.count > 1 ? block.hand[end - 1] : 0;
        suit.third = suit.count > 2 ? block.hand[end - 2] : 0;
        const int deck =
            player.CountGroupInDeck(g, player.gameType.trumpSuit, player.gameType.word);
        suit.ratio = deck > 0 ? static_cast<double>(player.CountGroupOut(g)) / deck : 1.0;
        if (strong && !player.AreSuitEstimatesBelow(g, 55)) {
            suit.ratio /= 4.0;
            suit.open = !player.AreSuitEstimatesBelow(g, 80);
        }
        if (IsRank(suit.top, kRankTen)) {
            if (suit.count == 1)
                suit.ratio = suit.ratio / 100.0 + 0.02;
            else if (suit.count >= 3 && player.CountHigherCardsOut(seat, suit.second) == 0)
                suit.ratio = suit.ratio / 100.0 + 0.04;
        }
    }
    return suits;
}

// The steps after the ratings, each answering the card to play (0: none).

// A strong seat cashes the Ace of an Ace-Ten suit that is not much out.
int ChooseAceOverTen(SkatRulesPlayer& player, const RatedSuits& suits) {
    if (!player.IsSeatToMoveAbove15())
        return 0;
    double ratio = kNoRatio;
    const int g = LowestRatio(
        suits,
        [](const RatedSuit& s) {
            return s.count >= 2 && IsRank(s.top, kRankAce) && IsRank(s.second, kRankTen) &&
                   s.ratio <= 0.5;
        },
        &ratio);
    return g >= 0 && ratio < 0.6 ? suits[g].top : 0;
}

// A Ten on top, an Ace of an open suit, or the Ten under an Ace (without the flag the card
// under that Ten, which keeps the pair) rated at most 0.59.
int ChooseTenFirst(const RatedSuits& suits, bool flag) {
    int chosen = 0;
    double best = 0.6;
    for (const RatedSuit& s : suits) {
        if (!s.held)
            continue;
        int card = 0;
        double ratio = s.ratio;
        if (IsRank(s.top, kRankTen) || (IsRank(s.top, kRankAce) && s.open)) {
            card = s.top;
        } else if (IsRank(s.top, kRankAce) && IsRank(s.second, kRankTen)) {
            card = flag ? s.second : s.third;
            ratio = std::min(ratio, 0.59);
        }
        if (card != 0 && ratio < best) {
            best = ratio;
            chosen = card;
        }
    }
    return chosen;
}

// The last tries: a Ten or an Ace the seat may give, late defence against a declarer still
// full of trumps, a declarer left with Aces only, and with the flag a long Ace suit.
int ChooseLastTry(SkatRulesPlayer& player, int seat, const RatedSuits& suits, bool flag) {
    const int declarer = player.declarer;
    auto tenOrAce = [](const RatedSuit& s) { return IsTenOrAceTop(s); };
    double ratio = kNoRatio;
    int g = LowestRatio(
        suits,
        [&](const RatedSuit& s) {
            return IsRank(s.top, kRankTen) ||
                   (IsRank(s.top, kRankAce) && player.HasSeatPlayedCard(seat, s.top));
        },
        &ratio);
    // A Ten this low went in the step before, and the Ace test asks whether the seat has played
    // that Ace already (never so with one copy of each card): kept as the general rule's test.
    if (g >= 0 && ratio < 0.55) {
        const RatedSuit& s = suits[g];
        if (IsRank(s.top, kRankTen) && s.count > 1 && !player.DoesTrickGoToPartner() &&
            player.playForPartner == 0)
            return s.second;
        return s.top;
    }
    const int tricksLeft = 11 - player.trickNumber;
    const bool defender = declarer >= 0 && declarer <= 2 && seat != declarer;
    if (defender && player.trickNumber >= 7 && player.AreSuitEstimatesBelow(kTrumpGroup, 40) &&
        player.CountGroupOut(kTrumpGroup) >= tricksLeft - 2) {
        const int partner = player.moverPartners[0];
        g = LowestRatio(
            suits,
            [&](const RatedSuit& s) {
                return tenOrAce(s) && !HasShownSuit(player, partner, SuitOf(s.top));
            },
            &ratio);
        if (g >= 0 && ratio < 0.6)
            return suits[g].top;
    }
    if (seat == declarer && tricksLeft == player.seats[seat].aceCount) {
        g = LowestRatio(suits, tenOrAce, &ratio);
        if (g >= 0 && ratio < 0.6)
            return suits[g].top;
    }
    const bool declarerNext = declarer == player.NextSeat(seat);
    if (flag && !(declarerNext && player.IsPartyStrongInTrumps())) {
        const int length = declarerNext ? 5 : 4;
        g = LowestRatio(
            suits, [&](const RatedSuit& s) { return s.count >= length && IsRank(s.top, kRankAce); },
            &ratio);
        if (g >= 0 && ratio < 0.5)
            return suits[g].top;
    }
    return 0;
}

} // namespace

bool SkatRulesPlayer::LeadByOutRatio(int seat, bool flag) {
    if (!IsSeatToPlay(*this, seat))
        return false;
    if (ThrowOffRank(seat, kRankTen, false) || ThrowOffRank(seat, kRankAce, false))
        return true;
    const RatedSuits suits = RateSuits(*this, seat);
    int card = ChooseAceOverTen(*this, suits);
    if (card == 0)
        card = ChooseTenFirst(suits, flag);
    if (card == 0)
        card = ChooseLastTry(*this, seat, suits, flag);
    return card != 0 && PlayCardIfHeld(seat, card, Reason(ReasonCode::ThrowOffTenOrAce));
}

bool SkatRulesPlayer::LeadAceTenAgainstGrand(int seat) {
    if (!IsSeatToPlay(*this, seat) || declarer != NextSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    auto holds = [&](int suit, int rankCode) { return Holds(seat, CardOfRank(suit, rankCode)); };
    for (int g = 0; g < 4; ++g)
        if (IsPlainSuit(g) && holds(g, kRankAce) && holds(g, kRankTen) &&
            CountPlayedInGroup(g) <= 3)
            return PlayHighestOfGroup(seat, g);
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g) || block.groupCount[g] < 4 || CountGroupOut(g) > 3)
            continue;
        if (holds(g, kRankAce) ||
            (holds(g, kRankTen) && IsCardPlayed(CardOfRank(g, kRankAce), false)))
            return PlayHighestOfGroup(seat, g);
    }
    return false;
}
