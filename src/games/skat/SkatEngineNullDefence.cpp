// The deal-state engine's Null defender: which card a defender plays in a Null game, closed or
// open. The defender tries to force the declarer to take a trick: it leads low into suits where
// the declarer must come over, stays under the declarer's card when following, and throws its
// high cards while it cannot follow. Against an open hand it first judges each suit from the
// declarer's cards (a code of flag bits and a card of its own, NullSuitAnalysis below).
//
// The seat's cards are in secondWorkRecord, the declarer's in workRecord, both in natural rank
// order (7 8 9 Ten Jack Queen King Ace). In Null the played table holds the Aces at entry 0.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateRoutes.h"

namespace {

constexpr int kNoSuit = 7;          // nullLeadSuit and the remembered lead suit before any lead
constexpr std::uint8_t kDone = 9;   // a work-array suit already looked at
constexpr std::uint8_t kEmpty = 11; // a work-array suit the seat does not hold
constexpr int kMaxPicks = 8;        // the work array's searches end after this many picks
constexpr int kNoCard = -1;

// Ranks within a suit, natural order: 7 is 0, Ace is 7.
constexpr int kRank9 = 2;
constexpr int kRankTen = 3;
constexpr int kRankJack = 4;
constexpr int kRankQueen = 5;

// Suit analysis codes.
constexpr int kSafe = 0x100; // nothing to gain: the seat's lowest card
constexpr int kDiscard80 = 0x80;
constexpr int kAttack = 0x40; // lead it: the declarer cannot stay under
constexpr int kDiscard20 = 0x20;
constexpr int kDiscard10 = 0x10;
constexpr int kLongShot = 0x08;
constexpr int kWeak = 0x04;
constexpr int kPartnerLead = 0x02;
constexpr int kShort = 0x01;

bool IsPlainCard(int card) {
    return card >= 1 && card <= 32;
}
int SuitOf(int card) {
    return (card - 1) / 8;
}
int RankOf(int naturalCard) {
    return (naturalCard - 1) % 8;
}

// A natural-order rank of a suit marked in the played table.
bool IsPlayed(const SkatDealState& state, int suit, int rank) {
    return (state.playedByRank[(rank + 1) & 7] >> suit) & 1;
}

bool IsVoid(const SkatDealState& state, int seat, int suit) {
    return (state.voidSuits[seat] >> suit) & 1;
}

// One card of a hand: its hand index and its rank.
struct HeldCard {
    int index;
    int rank;
};

// The record's cards of a suit, lowest rank first (the places need not be sorted by rank).
std::vector<HeldCard> CardsOfSuit(const SkatSeatRecord& record, int suit) {
    std::vector<HeldCard> cards;
    for (int p = 0; p < kSkatHandPlaces; ++p) {
        const int card = record.handPlaces[p];
        if (IsPlainCard(card) && SuitOf(card) == suit)
            cards.push_back({p, RankOf(card)});
    }
    std::sort(cards.begin(), cards.end(),
              [](const HeldCard& a, const HeldCard& b) { return a.rank < b.rank; });
    return cards;
}

bool HoldsRank(const std::vector<HeldCard>& cards, int rank) {
    for (const HeldCard& c : cards)
        if (c.rank == rank)
            return true;
    return false;
}

// The last occupied hand place, or -1.
int LastHandIndex(const SkatSeatRecord& record) {
    for (int p = kSkatHandPlaces - 1; p >= 0; --p)
        if (IsPlainCard(record.handPlaces[p]))
            return p;
    return -1;
}

// A trick card (kept in Skat order) in natural order, 0 for none.
int NaturalTrickCard(const SkatDealState& state, int seat) {
    const int card = state.trickCards[seat];
    return IsPlainCard(card) ? FromSkatRankOrder(card) : 0;
}

// Who is who around the handled seat.
struct Seats {
    int self;
    int declarer;
    int partner;
    int leader;
};

Seats SeatsOf(const SkatDealState& state) {
    const int self = state.handledSeat;
    const int declarer = state.declarerSeat;
    return {self, declarer, 3 - self - declarer, state.trickLeader};
}

bool DeclarerPlaysAfter(const SkatDealState& state, const Seats& seats) {
    return !IsPlainCard(state.trickCards[seats.declarer]);
}

bool Play(SkatDealState& state, int handIndex) {
    if (handIndex < 0 || handIndex >= kSkatHandPlaces)
        return false;
    return PlayHandCard(state, state.secondWorkRecord, handIndex) != 0;
}

bool IsOuvert(const SkatDealState& state) {
    return (state.workRecord.nullVariant & 2) != 0;
}

// --- following ---

// Under the declarer's card when the declarer would take the trick anyway; else rid the suit of
// its highest card.
bool NullDefenderUnder(SkatDealState& state, int suit) {
    const Seats seats = SeatsOf(state);
    const std::vector<HeldCard> own = CardsOfSuit(state.secondWorkRecord, suit);
    const int declarerCard = NaturalTrickCard(state, seats.declarer);
    const int partnerCard = NaturalTrickCard(state, seats.partner);
    // A declarer that did not follow cannot take the trick: no card of the suit is under it.
    const int declarerRank =
        declarerCard && SuitOf(declarerCard) == suit ? RankOf(declarerCard) : -1;
    const bool partnerUnder =
        IsVoid(state, seats.partner, suit) ||
        (partnerCard && SuitOf(partnerCard) == suit && RankOf(partnerCard) < declarerRank);
    if (partnerUnder && declarerRank >= own.front().rank)
        return Play(state, own.front().index);
    return Play(state, own.back().index);
}

// The partner led and the declarer plays last.
bool NullDefenderSecond(SkatDealState& state, int suit) {
    const Seats seats = SeatsOf(state);
    if (!DeclarerPlaysAfter(state, seats))
        return NullDefenderUnder(state, suit);
    const std::vector<HeldCard> own = CardsOfSuit(state.secondWorkRecord, suit);
    const int ledRank = RankOf(NaturalTrickCard(state, seats.leader));
    const int played = CountGone(state, false, suit);
    for (std::size_t i = 0; i < own.size(); ++i) {
        const HeldCard& card = own[i];
        if (card.rank <= ledRank)
            continue;
        if (card.rank == ledRank + 1)
            return Play(state, card.index);
        if (IsPlayed(state, suit, card.rank - 1))
            continue;
        bool playIt = i == 0;
        if (!playIt && IsOuvert(state)) {
            const int declarerCount = static_cast<int>(CardsOfSuit(state.workRecord, suit).size());
            const int seatCount = static_cast<int>(own.size());
            const int outside = 8 - played - declarerCount - seatCount;
            playIt = outside < declarerCount && outside < seatCount;
        }
        if (playIt)
            return Play(state, card.index);
        if (own.front().rank == 0 && played <= 2)
            return Play(state, card.index);
        return Play(state, own[i - 1].index);
    }
    return Play(state, own.back().index);
}

bool NullDefenderFollow(SkatDealState& state, int suit) {
    const Seats seats = SeatsOf(state);
    state.secondWorkRecord.trumpSuit = state.nullLeadSuit;
    if (seats.leader == seats.partner) {
        if (DeclarerPlaysAfter(state, seats))
            return NullDefenderSecond(state, suit);
        return NullDefenderUnder(state, suit);
    }
    if (NextEngineSeat(seats.self) == seats.leader)
        return NullDefenderUnder(state, suit);
    // The declarer led and the partner plays after the seat.
    const std::vector<HeldCard> own = CardsOfSuit(state.secondWorkRecord, suit);
    const int declarerRank = RankOf(NaturalTrickCard(state, seats.declarer));
    const int lowest = own.front().rank;
    if (lowest >= declarerRank || (lowest <= 1 && !IsVoid(state, seats.partner, suit)))
        return Play(state, own.back().index);
    return Play(state, own.front().index);
}

// --- leading and throwing from the work array of suit counts ---

using WorkArray = std::uint8_t[4];

void StartWorkArray(const SkatDealState& state, WorkArray work) {
    for (int suit = 0; suit < 4; ++suit)
        work[suit] = static_cast<std::uint8_t>(CardsOfSuit(state.secondWorkRecord, suit).size());
}

// The lowest card of a suit led, or the second-lowest when the lowest is the 7 and more than
// two cards of the suit are still with the others.
bool LeadFromSuit(SkatDealState& state, int suit) {
    const std::vector<HeldCard> own = CardsOfSuit(state.secondWorkRecord, suit);
    const int others = 8 - CountGone(state, false, suit) - static_cast<int>(own.size());
    if (own.front().rank == 0 && own.size() > 1 && others > 2)
        return Play(state, own[1].index);
    return Play(state, own.front().index);
}

// The shortest suits in turn, passing once over each suit in which the declarer is void.
// `first` is a suit already taken from the array, or -1.
bool LeadShortestSuit(SkatDealState& state, WorkArray work, int first) {
    const int declarer = state.declarerSeat;
    for (int pick = 0; pick < kMaxPicks; ++pick) {
        const int suit = first >= 0 && pick == 0 ? first : PickSmallestOfFour(work);
        if (CardsOfSuit(state.secondWorkRecord, suit).empty()) {
            work[suit] = kEmpty;
            continue;
        }
        state.nullLeadSuit = static_cast<std::uint8_t>(suit);
        if (IsVoid(state, declarer, suit) && work[suit] != kDone) {
            work[suit] = kDone;
            continue;
        }
        return LeadFromSuit(state, suit);
    }
    return Play(state, 0);
}

bool NullDefenderLead(SkatDealState& state, WorkArray work) {
    const Seats seats = SeatsOf(state);
    SkatSeatRecord& record = state.secondWorkRecord;
    for (int suit = 0; suit < 4; ++suit) {
        const std::vector<HeldCard> own = CardsOfSuit(record, suit);
        if (own.empty() || own.front().rank != 0)
            continue;
        const int out = 8 - CountGone(state, false, suit) - static_cast<int>(own.size());
        if (IsVoid(state, seats.partner, suit) ? out - 2 >= 0 : out == 1)
            return Play(state, own.front().index);
    }
    const int b = state.nullLeadSuit;
    if (b != kNoSuit && b < 4 && b == record.trumpSuit && !CardsOfSuit(record, b).empty()) {
        const std::vector<HeldCard> own = CardsOfSuit(record, b);
        const int lowest = own.front().rank;
        const int played = CountGone(state, false, b);
        const int d = own.front().index;
        if (lowest == 0 || (lowest == 1 && !IsPlayed(state, b, 0))) {
            const bool declarerOut =
                IsVoid(state, seats.declarer, b) || static_cast<int>(own.size()) + played == 8;
            if (declarerOut && work[b] != kDone) {
                work[b] = kDone;
                return LeadShortestSuit(state, work, -1);
            }
            return Play(state, own.size() == 2 ? own[1].index : d);
        }
        if (lowest == 1)
            return Play(state, d);
        for (int pick = 0; pick < kMaxPicks; ++pick) {
            const int c = PickSmallestOfFour(work);
            if (work[c] == kDone)
                return LeadShortestSuit(state, work, c);
            const std::size_t held = CardsOfSuit(record, c).size();
            if (held > 0 && held < 3 && c != state.nullLeadSuit) {
                state.nullLeadSuit = static_cast<std::uint8_t>(c);
                if (IsVoid(state, seats.declarer, b) && work[c] != kDone) {
                    work[c] = kDone;
                    return LeadShortestSuit(state, work, -1);
                }
                return Play(state, d);
            }
            work[c] = kDone;
        }
    }
    return LeadShortestSuit(state, work, -1);
}

bool NullDefenderDiscard(SkatDealState& state, WorkArray work, int ledSuit) {
    const Seats seats = SeatsOf(state);
    state.voidSuits[seats.self] |= static_cast<std::uint8_t>(1 << ledSuit);
    const SkatSeatRecord& record = state.secondWorkRecord;
    int chosen = -1;
    for (int pick = 0; pick < kMaxPicks && chosen < 0; ++pick) {
        const int suit = PickSmallestOfFour(work);
        const std::vector<HeldCard> own = CardsOfSuit(record, suit);
        if (own.empty()) {
            work[suit] = kEmpty;
            continue;
        }
        const bool marked = work[suit] == kDone;
        if (marked || (!IsVoid(state, seats.declarer, suit) && own.front().rank >= kRank9))
            chosen = suit;
        else
            work[suit] = kDone;
    }
    if (chosen < 0)
        return Play(state, LastHandIndex(record));
    const HeldCard highest = CardsOfSuit(record, chosen).back();
    if (highest.rank <= 1) {
        for (int p = LastHandIndex(record); p >= 0; --p)
            if (RankOf(record.handPlaces[p]) >= kRankTen)
                return Play(state, p);
    }
    return Play(state, highest.index);
}

// --- the open game ---

struct SuitJudgement {
    int code;
    int card; // the seat's hand index, or kNoCard
};

SuitJudgement NullSuitAnalysis(const SkatDealState& state, int suit) {
    const Seats seats = SeatsOf(state);
    const std::vector<HeldCard> decl = CardsOfSuit(state.workRecord, suit);
    const std::vector<HeldCard> own = CardsOfSuit(state.secondWorkRecord, suit);
    const int D = static_cast<int>(decl.size());
    const int S = static_cast<int>(own.size());
    if (S == 0 || D == 0)
        return {kSafe, kNoCard};
    const int P = CountGone(state, false, suit);
    const int R = 8 - P - D - S;
    const int lowest = own.front().index;
    const int highest = own.back().index;
    // Walk the ranks from the 7 beside the declarer's cards: a free rank (neither played nor
    // the declarer's) that no declarer card below it is left to cover is the attack rank.
    int W = 0;
    int n = 0;
    int attack = -1;
    for (int rank = 0; rank < 8 && W < D; ++rank) {
        if (decl[W].rank == rank) {
            ++W;
            ++n;
        } else if (!IsPlayed(state, suit, rank)) {
            if (n == 0) {
                attack = rank;
                break;
            }
            --n;
        }
    }
    const bool partnerVoid = IsVoid(state, seats.partner, suit);
    auto outsideBelow = [&](int rank) {
        int count = 0;
        for (int r = 0; r < rank; ++r)
            count += !IsPlayed(state, suit, r) && !HoldsRank(decl, r) && !HoldsRank(own, r);
        return count;
    };
    auto unplayedBelow = [&](int rank) {
        int count = 0;
        for (int r = 0; r < rank; ++r)
            count += !IsPlayed(state, suit, r);
        return count;
    };
    SuitJudgement result{kSafe, lowest};
    if (W == D) {
        result = {kSafe, lowest};
    } else if (S <= W) {
        if (R <= W) {
            result = {kSafe, lowest};
        } else {
            const int X = unplayedBelow(decl[W].rank);
            const int L = outsideBelow(decl[W].rank);
            if (seats.leader != NextEngineSeat(seats.declarer) && R > S && W <= L && X - W - L >= S)
                return {kAttack, highest};
            result = {S <= 2 ? kDiscard10 : kDiscard20 | kPartnerLead, highest};
        }
    } else {
        const int m = std::min(S, D) - 1;
        const bool ownSuit = W == 0 && attack == own.front().rank;
        const int L = outsideBelow(decl[m].rank);
        if (own[m].rank > decl[m].rank && !ownSuit) {
            const int X = unplayedBelow(decl[W].rank);
            if (W == 0 && S < D && S < R)
                result = {kDiscard80 | kAttack | kPartnerLead, lowest};
            else if (S <= 2)
                result = {kDiscard10 | kPartnerLead, highest};
            else if (seats.leader == NextEngineSeat(seats.declarer) && R < D && L == R &&
                     L <= X - W - L)
                result = {kPartnerLead, highest};
            else
                result = {kDiscard20 | kPartnerLead, highest};
        } else if (R == 0 || partnerVoid) {
            result = {kAttack, lowest};
        } else {
            int q = 8;
            for (int r = 7; r >= 0; --r)
                if (!IsPlayed(state, suit, r) && !HoldsRank(decl, r) && !HoldsRank(own, r))
                    q = r;
            const int ruleT = (R == 1 && q >= kRankJack) || (R == 2 && q >= kRankQueen)
                                  ? kLongShot | kWeak
                                  : kWeak;
            if (ownSuit)
                result = R < D && R < S ? SuitJudgement{kAttack | kPartnerLead, highest}
                                        : SuitJudgement{ruleT, lowest};
            else if (W < L || L == R)
                result = {kAttack | kPartnerLead, lowest};
            else if (NextEngineSeat(seats.self) == seats.declarer && L >= 1)
                result = {kAttack, lowest};
            else
                result = {ruleT, lowest};
        }
    }
    if ((R < D && R < S) || partnerVoid)
        result.code |= kShort;
    return result;
}

bool NullOuvertDefence(SkatDealState& state) {
    const Seats seats = SeatsOf(state);
    const bool leading = seats.leader == seats.self;
    SuitJudgement judged[4];
    int fallback = -1;
    for (int suit = 0; suit < 4; ++suit) {
        judged[suit] = NullSuitAnalysis(state, suit);
        const bool held = !CardsOfSuit(state.secondWorkRecord, suit).empty();
        const bool declarerHolds = !CardsOfSuit(state.workRecord, suit).empty();
        if ((judged[suit].code & kSafe) && held && (declarerHolds || !leading))
            fallback = suit;
    }
    auto fallbackCard = [&](bool discarding) {
        if (fallback >= 0)
            return CardsOfSuit(state.secondWorkRecord, fallback).front().index;
        return discarding ? LastHandIndex(state.secondWorkRecord) : 0;
    };
    auto firstWith = [&](int bits) {
        for (int suit = 0; suit < 4; ++suit)
            if (judged[suit].code & bits)
                return suit;
        return -1;
    };
    if (leading) {
        const int lead = state.nullLeadSuit;
        if (lead < 4 && (judged[lead].code & kAttack) && judged[lead].card != kNoCard)
            return Play(state, judged[lead].card);
        if (const int suit = firstWith(kAttack); suit >= 0) {
            state.nullLeadSuit = static_cast<std::uint8_t>(suit);
            return Play(state, judged[suit].card);
        }
        if (const int suit = firstWith(kPartnerLead); suit >= 0) {
            state.nullLeadSuit = static_cast<std::uint8_t>(suit);
            return Play(state, fallbackCard(false));
        }
        if (firstWith(kWeak) >= 0 && firstWith(kShort) >= 0)
            return Play(state,
                        CardsOfSuit(state.secondWorkRecord, firstWith(kShort)).front().index);
        if (const int suit = firstWith(kLongShot); suit >= 0)
            return Play(state, judged[suit].card);
        return Play(state, fallbackCard(false));
    }
    const int ledSuit = SuitOf(NaturalTrickCard(state, seats.leader));
    const std::vector<HeldCard> own = CardsOfSuit(state.secondWorkRecord, ledSuit);
    if (!own.empty()) {
        if (seats.leader == seats.partner)
            return NullDefenderSecond(state, ledSuit);
        if (NextEngineSeat(seats.self) == seats.leader)
            return NullDefenderUnder(state, ledSuit);
        if (CardsOfSuit(state.workRecord, ledSuit).empty())
            return Play(state, own.front().index);
        const SuitJudgement led = NullSuitAnalysis(state, ledSuit);
        if (led.code & (kSafe | kAttack))
            return Play(state, own.back().index);
        return Play(state, led.card);
    }
    state.voidSuits[seats.self] |= static_cast<std::uint8_t>(1 << ledSuit);
    for (int bits : {kDiscard10, kDiscard20, kDiscard80})
        if (const int suit = firstWith(bits); suit >= 0 && judged[suit].card != kNoCard)
            return Play(state, judged[suit].card);
    return Play(state, fallbackCard(true));
}

} // namespace

bool ChooseDefenderNullCard(SkatDealState& state) {
    if (state.gameType != kSkatNull || state.handledSeat > 2 || state.declarerSeat > 2 ||
        state.handledSeat == state.declarerSeat || state.trickLeader > 2)
        return false;
    if (IsOuvert(state))
        return NullOuvertDefence(state);
    SkatSeatRecord& record = state.secondWorkRecord;
    if (state.trickNumber == 1)
        record.trumpSuit = kNoSuit;
    WorkArray work;
    StartWorkArray(state, work);
    if (state.trickLeader == state.handledSeat)
        return NullDefenderLead(state, work);
    const int led = NaturalTrickCard(state, state.trickLeader);
    if (!led)
        return false;
    const int suit = SuitOf(led);
    if (!CardsOfSuit(record, suit).empty())
        return NullDefenderFollow(state, suit);
    return NullDefenderDiscard(state, work, suit);
}
