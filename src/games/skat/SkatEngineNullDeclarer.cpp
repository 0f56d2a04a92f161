// The deal-state engine's declarer card in a Null game: the declarer must lose every trick.
// Its cards lie in workRecord in NaturalRankOrder (7 8 9 Ten Jack Queen King Ace, k 1..8), so
// the cards of a suit ascend by rank; the trick places hold SkatRankOrder.
#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateRoutes.h"

namespace {

constexpr int kSevenK = 1;
constexpr int kEightK = 2;
constexpr int kNineK = 3;
constexpr int kTenK = 4;
constexpr int kQueenK = 6;

bool IsCardCode(int card) {
    return card >= 1 && card <= 32;
}
int SuitOf(int card) {
    return (card - 1) / 8;
}
// 1..8 from the 7 to the Ace.
int RankOf(int card) {
    return (card - 1) % 8 + 1;
}

// The declarer's cards of one suit as hand indices, ascending.
struct NullSuit {
    int count = 0;
    int index[kSkatHandPlaces] = {};
};

NullSuit SuitCards(const SkatSeatRecord& record, int suit) {
    NullSuit cards;
    for (int i = 0; i < kSkatHandPlaces; ++i) {
        const int card = record.handPlaces[i];
        if (IsCardCode(card) && SuitOf(card) == suit)
            cards.index[cards.count++] = i;
    }
    return cards;
}

bool RankGone(const SkatDealState& state, int suit, int rank) {
    return (state.goneByRank[rank & 7] >> suit) & 1;
}

// Plays a card by hand index: the trick place takes it in SkatRankOrder and
// trickCardsNatural as held, it is marked gone and leaves the record.
bool PlayNullCard(SkatDealState& state, int handIndex) {
    return PlayHandCard(state, state.workRecord, handIndex) != 0;
}

bool NullDeclarerLead(SkatDealState& state) {
    const SkatSeatRecord& record = state.workRecord;
    NullSuit suits[4];
    for (int s = 0; s < 4; ++s)
        suits[s] = SuitCards(record, s);
    auto rank = [&](int s, int nth) { return RankOf(record.handPlaces[suits[s].index[nth]]); };
    auto lead = [&](int s, int nth) { return PlayNullCard(state, suits[s].index[nth]); };
    for (int s = 0; s < 4; ++s)
        if (suits[s].count == 1 && rank(s, 0) == kEightK)
            return lead(s, 0);
    for (int s = 0; s < 4; ++s)
        if (suits[s].count == 2 && rank(s, 0) == kEightK && rank(s, 1) == kNineK)
            return lead(s, 1);
    for (int s = 0; s < 4; ++s) {
        if (suits[s].count <= 4)
            continue;
        const int known = CountGone(state, true, s) + suits[s].count;
        const bool secondIsEight = rank(s, 1) == kEightK;
        if ((known == 6 && secondIsEight) || known == 7 ||
            (known < 6 && secondIsEight && rank(s, 2) <= kNineK))
            return lead(s, 0);
    }
    for (int s = 0; s < 4; ++s)
        if (suits[s].count == 1 && rank(s, 0) == kSevenK)
            return lead(s, 0);
    for (int s = 0; s < 4; ++s)
        if (suits[s].count == 4 && rank(s, 3) <= kQueenK && rank(s, 2) <= kTenK &&
            rank(s, 1) == kEightK)
            return lead(s, 1);
    for (int s = 0; s < 4; ++s)
        if (suits[s].count == 3 && rank(s, 2) <= kTenK && rank(s, 1) == kEightK)
            return lead(s, 1);
    for (int s = 0; s < 4; ++s)
        if (suits[s].count == 2 && rank(s, 1) == kEightK)
            return lead(s, 1);
    int shortest = -1;
    for (int s = 0; s < 4; ++s)
        if (suits[s].count > 0 && (shortest < 0 || suits[s].count < suits[shortest].count))
            shortest = s;
    return shortest >= 0 && lead(shortest, 0);
}

bool NullDeclarerFollow(SkatDealState& state, int suit) {
    const SkatSeatRecord& record = state.workRecord;
    int stayUnder = FromSkatRankOrder(state.trickCards[state.trickLeader]);
    if (state.trickLeader == NextEngineSeat(state.handledSeat)) {
        const int middle = FromSkatRankOrder(state.trickCards[NextEngineSeat(state.trickLeader)]);
        if (IsCardCode(middle) && SuitOf(middle) == suit && middle > stayUnder)
            stayUnder = middle;
    }
    const NullSuit cards = SuitCards(record, suit);
    for (int j = cards.count - 1; j >= 0; --j)
        if (record.handPlaces[cards.index[j]] < stayUnder)
            return PlayNullCard(state, cards.index[j]);
    return PlayNullCard(state, cards.index[0]);
}

// Whether the suit can still be made to take a trick: walking the ranks 7 to Queen that are
// not gone, an outstanding card below the declarer's lowest card, or too many outstanding
// cards between the declarer's cards of a short suit, make it unsafe.
bool NullSuitUnsafe(const SkatDealState& state, int suit, const NullSuit& cards) {
    const SkatSeatRecord& record = state.workRecord;
    const int n = cards.count;
    int held = 0;
    int outstanding = 0;
    for (int rank = kSevenK; rank <= kQueenK; ++rank) {
        if (RankGone(state, suit, rank))
            continue;
        bool mine = false;
        for (int j = 0; j < n; ++j)
            mine = mine || RankOf(record.handPlaces[cards.index[j]]) == rank;
        if (mine) {
            if (++held == n)
                return false;
            continue;
        }
        ++outstanding;
        if (held == 0)
            return true;
        if (n <= 4 && outstanding > held)
            return true;
    }
    return false;
}

bool NullDeclarerDiscard(SkatDealState& state) {
    const SkatSeatRecord& record = state.workRecord;
    for (int length = 1; length <= 4; ++length) {
        for (int s = 0; s < 4; ++s) {
            const NullSuit cards = SuitCards(record, s);
            if (cards.count == length && NullSuitUnsafe(state, s, cards))
                return PlayNullCard(state, cards.index[length - 1]);
        }
    }
    for (int i = kSkatHandPlaces - 1; i >= 0; --i)
        if (IsCardCode(record.handPlaces[i]))
            return PlayNullCard(state, i);
    return false;
}

} // namespace

bool ChooseDeclarerNullCard(SkatDealState& state) {
    if (state.handledSeat > 2)
        return false;
    const int leader = state.trickLeader;
    if (leader > 2 || leader == state.handledSeat || !IsCardCode(state.trickCards[leader]))
        return NullDeclarerLead(state);
    const int suit = SuitOf(state.trickCards[leader]);
    if (SuitCards(state.workRecord, suit).count > 0)
        return NullDeclarerFollow(state, suit);
    return NullDeclarerDiscard(state);
}
