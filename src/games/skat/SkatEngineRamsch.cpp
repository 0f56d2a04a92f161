// The deal-state engine's card in Ramsch: every seat plays for itself, the four Jacks are the
// only trumps, and the aim is to take as few points as possible. The seat's cards lie in
// secondWorkRecord in SkatRankOrder (7 8 9 Queen King Ten Ace, the Jack last).
#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateRoutes.h"

namespace {

constexpr int kTenK = 6;
constexpr int kAceK = 7;
constexpr int kKingK = 5;
constexpr int kNone = -1;

bool IsCardCode(int card) {
    return card >= 1 && card <= 32;
}
int SuitOf(int card) {
    return (card - 1) / 8;
}
// 1..7 for 7 8 9 Queen King Ten Ace, 0 for the Jack.
int RankOf(int card) {
    return card & 7;
}
// The range test comes first because an empty 0 has rank 0 as well and would pass for a Jack.
bool IsJack(int card) {
    return IsCardCode(card) && RankOf(card) == 0;
}
// Order inside a plain suit (the Jack is a trump and never compared here).
bool Below(int card, int other) {
    return RankOf(card) < RankOf(other);
}

// The seat's view of its hand and of the cards played, as the rules read it.
struct RamschView {
    SkatDealState& state;
    SkatSeatRecord& record;
    int seat;
    int led;      // the card led, 0 when the seat leads
    // The Jack figures are taken once in MakeView and not updated by a play, so a view serves one
    // decision.
    int jacks;    // J
    int jackMask; // M
    int playedJacks; // P

    int Card(int index) const { return record.handPlaces[index]; }
    // The hand indices of suit s without its Jack, ascending.
    int Plain(int suit, int* indices) const {
        // As the hand lies in rank order, indices[0] is the suit's lowest card and the last entry
        // its highest.
        int n = 0;
        for (int i = 0; i < kSkatHandPlaces; ++i) {
            const int card = Card(i);
            if (IsCardCode(card) && SuitOf(card) == suit && !IsJack(card))
                indices[n++] = i;
        }
        return n;
    }
    int PlainCount(int suit) const {
        int indices[kSkatHandPlaces];
        return Plain(suit, indices);
    }
    int Lowest(int suit) const {
        int indices[kSkatHandPlaces];
        return Plain(suit, indices) > 0 ? indices[0] : kNone;
    }
    int Highest(int suit) const {
        int indices[kSkatHandPlaces];
        const int n = Plain(suit, indices);
        return n > 0 ? indices[n - 1] : kNone;
    }
    int Played(int suit) const { return CountGoneExceptJack(state, false, suit); }
    bool RankPlayed(int suit, int k) const { return (state.playedByRank[k & 7] >> suit) & 1; }
    bool HoldsJackOf(int suit) const { return (jackMask >> suit) & 1; }
};

RamschView MakeView(SkatDealState& state) {
    RamschView view{state, state.secondWorkRecord, state.handledSeat, 0, 0, 0, state.jacksPlayed};
    for (int i = 0; i < kSkatHandPlaces; ++i) {
        const int card = view.Card(i);
        if (IsJack(card)) {
            ++view.jacks;
            view.jackMask |= 1 << SuitOf(card);
        }
    }
    const int leader = state.trickLeader;
    if (leader <= 2 && leader != view.seat && IsCardCode(state.trickCards[leader]))
        view.led = state.trickCards[leader];
    return view;
}

bool Play(RamschView& view, int index) {
    return index != kNone && PlayHandCard(view.state, view.record, index) != 0;
}
bool PlayJackOf(RamschView& view, bool highest) {
    return PlayJack(view.state, view.record, highest) != 0;
}

int BitCount(int mask) {
    int n = 0;
    for (; mask; mask &= mask - 1)
        ++n;
    return n;
}

bool RamschPlayJack(RamschView& view) {
    const int ledBit = 1 << SuitOf(view.led);
    const int m = view.jackMask;
    // With both Jacks below the led one the higher can go without beating it: bits 1 and 2 make 3,
    // under a led 4. A pair with bit 8 also gives its higher Jack, except 8 and 2 on a led 4,
    // where the lower slips under.
    const bool highest = view.jacks == 2 && view.playedJacks != 2 &&
                         (m < ledBit || (m > 7 && ((m & 1) != 0 || SuitOf(view.led) != 2)));
    return PlayJackOf(view, highest);
}

bool RamschDiscard(RamschView& view) {
    SkatDealState& state = view.state;
    int dangerous = kNone;
    int withLength = kNone;
    int anyHeld = kNone;
    const int othersJacks = 15 & ~(state.playedByRank[0] | view.jackMask);
    // The two masks share no bit, so the larger one contains the highest unplayed Jack: others
    // with 8 against an own 4 pass, others with 3 against an own 8 do not.
    const bool jackRace = view.jacks > 0 && state.trickNumber > 6 &&
                          (othersJacks >= view.jackMask || BitCount(othersJacks) < view.jacks);
    const bool third = state.trickLeader == NextEngineSeat(view.seat);
    for (int suit = 0; suit < 4; ++suit) {
        const int n = view.PlainCount(suit);
        if (n == 0)
            continue;
        if (anyHeld == kNone)
            anyHeld = suit;
        // A plain suit has seven cards; with none left outside this hand it can be neither
        // dangerous nor long, and stays a choice only through anyHeld.
        const int out = 7 - view.Played(suit) - n;
        if (out <= 0)
            continue;
        int lowestOpen = 1;
        while (lowestOpen < kAceK && view.RankPlayed(suit, lowestOpen))
            ++lowestOpen;
        const int own = RankOf(view.Card(view.Lowest(suit)));
        // The lowest own card must lie too far above the lowest unplayed one. With 7 and 8 played,
        // lowestOpen is 3 and a lone Ten (6) qualifies; an 8 with the 7 open does so only if a
        // single card is out.
        const bool isDangerous = own != lowestOpen && (out == 1 || own != lowestOpen + 1);
        if (isDangerous) {
            if (dangerous == kNone)
                dangerous = suit;
            continue;
        }
        if (jackRace) {
            // A safe suit left over: late in the game a high Jack goes while it costs little.
            const bool cheapTrick = third && TrickPointsSoFar(state) < 8;
            const bool topsPlayed = view.RankPlayed(suit, kTenK) && view.RankPlayed(suit, kAceK);
            const bool lowLead = IsCardCode(view.led) && !IsJack(view.led) &&
                                 RankOf(view.led) < kTenK;
            if (cheapTrick || (lowLead && topsPlayed))
                return PlayJackOf(view, true);
        }
        if (withLength == kNone && n + (view.HoldsJackOf(suit) ? 1 : 0) > 2)
            withLength = suit;
    }
    // A dangerous suit goes first, then a safe one with length, then whatever is held. A plain
    // card off the led suit cannot win the trick, so the highest is shed.
    const int suit = dangerous != kNone ? dangerous : withLength != kNone ? withLength : anyHeld;
    if (suit != kNone)
        return Play(view, view.Highest(suit));
    return view.jacks > 0 && PlayJackOf(view, true);
}

// Walks down from the start card: the first card below k goes; with every card at least k,
// the lowest when the seat holds the rest of the suit anyway, else the start card.
bool RamschDuck(RamschView& view, int suit, int start, int k, bool holdsRest) {
    int indices[kSkatHandPlaces];
    const int n = view.Plain(suit, indices);
    // Holding 8, King and Ace against a Ten, the Ace is passed over and the King goes, the highest
    // card that still stays under.
    for (int j = n - 1; j >= 0; --j) {
        if (indices[j] > start)
            continue;
        if (Below(view.Card(indices[j]), k))
            return Play(view, indices[j]);
    }
    return Play(view, holdsRest ? indices[0] : start);
}

bool RamschFollow(RamschView& view, int suit) {
    SkatDealState& state = view.state;
    int indices[kSkatHandPlaces];
    const int n = view.Plain(suit, indices);
    // A lone card is forced, and past this point indices[1] is valid.
    if (n == 1)
        return Play(view, indices[0]);
    const int played = view.Played(suit);
    // Seven plain cards per suit: four played and three held leave none for the others.
    const bool holdsRest = played + n > 6;
    int k = view.led;
    const int lowest = indices[0];
    const int second = indices[1];
    const int highest = indices[n - 1];
    const int lowestCard = view.Card(lowest);
    const int leader = state.trickLeader;
    if (leader == NextEngineSeat(view.seat)) { // third to play
        const int middleSeat = NextEngineSeat(leader);
        const int middle = state.trickCards[middleSeat];
        if (IsJack(middle))
            return Play(view, highest);
        // k becomes the card to stay under; a discard from another suit cannot win and leaves it
        // as it is.
        if (IsCardCode(middle) && SuitOf(middle) == suit && Below(k, middle))
            k = middle;
        const bool middleVoid = (state.voidSuits[middleSeat] >> suit) & 1;
        if (TrickPointsSoFar(state) < 7 && !holdsRest && !middleVoid) {
            if (Below(view.Card(highest), k))
                return Play(view, highest);
            if (Below(lowestCard, k)) {
                // Finds the first unplayed rank at least two above the lowest card. With 7 and
                // King held and the 9 unplayed, open stays 3 and the King goes; with 9 and Queen
                // played it reaches 5, the King's rank, and the 7 goes.
                int open = RankOf(lowestCard) + 2;
                while (open < kAceK && view.RankPlayed(suit, open))
                    ++open;
                return Play(view, RankOf(view.Card(second)) == open ? lowest : second);
            }
            // Every held card beats k, so the trick is taken anyway: a lowest card from 7 to Queen
            // is kept and the second goes, while a King or higher is spent itself.
            return Play(view, RankOf(lowestCard) < kKingK ? second : lowest);
        }
        return RamschDuck(view, suit, highest, k, holdsRest);
    }
    const int thirdSeat = NextEngineSeat(view.seat);
    const bool thirdVoid = (state.voidSuits[thirdSeat] >> suit) & 1;
    if (RankOf(k) < kTenK && played + n < 6 && !thirdVoid) {
        int m = kNone;
        int mAt = 0;
        for (int j = n - 1; j >= 0 && m == kNone; --j) {
            const int card = view.Card(indices[j]);
            if (Below(card, k))
                return Play(view, indices[j]);
            if (RankOf(card) != kAceK) {
                m = indices[j];
                mAt = j;
            }
        }
        if (m != kNone) {
            const int mCard = view.Card(m);
            // Within one suit the code difference is the rank gap. From King and Ten on a led 9
            // the King goes and the Ten is kept.
            if (mAt > 0 && mCard - view.Card(indices[mAt - 1]) <= 2) {
                const int lower = indices[mAt - 1];
                return Play(view, Below(view.Card(lower), k) || RankOf(mCard) == kTenK ? lower : m);
            }
            if (n < 4)
                return Play(view, n == 3 && m == highest ? indices[mAt - 1] : m);
            return RamschDuck(view, suit, m, k, false);
        }
    }
    return RamschDuck(view, suit, highest, k, holdsRest);
}

bool RamschLead(RamschView& view) {
    const int j = view.jacks;
    const int p = view.playedJacks;
    if (j > 0 && j + p != 4) {
        if (j == 1)
            return PlayJackOf(view, false);
        const int m = view.jackMask;
        const int o = 15 - ((view.state.playedByRank[0] | m) & 15);
        // With bits 1 and 2 held and no Jack played, o is 12 and the low Jack is led; with 12
        // held, o is 3 and the plain suits decide. Three Jacks against an o of 1 also hold back,
        // as the missing Jack is the lowest.
        const bool lowJack = (j != 2 && o != 1) || (j == 2 && o < m && m == 9) ||
                             (j == 2 && o >= m && p == 0 && m != 5) ||
                             (j == 2 && o >= m && p > 0 && o != 1);
        if (lowJack)
            return PlayJackOf(view, false);
    }
    bool othersHold[4]; // set A: cards of the suit still with the others
    bool fewPlayed[4];  // set B
    for (int suit = 0; suit < 4; ++suit) {
        const int n = view.PlainCount(suit);
        const int g = view.Played(suit);
        othersHold[suit] = n > 0 && g + n < 7;
        fewPlayed[suit] = g < 2;
    }
    // A lone card in a hardly played suit leaves the seat void there; a lone Ace is struck from
    // the set so that the later passes skip it.
    for (int suit = 0; suit < 4; ++suit) {
        if (!othersHold[suit] || !fewPlayed[suit] || view.PlainCount(suit) != 1)
            continue;
        const int index = view.Lowest(suit);
        if (RankOf(view.Card(index)) != kAceK)
            return Play(view, index);
        othersHold[suit] = false;
    }
    for (int suit = 0; suit < 4; ++suit) {
        if (!othersHold[suit] || fewPlayed[suit])
            continue;
        int indices[kSkatHandPlaces];
        const int n = view.Plain(suit, indices);
        const bool jack = view.HoldsJackOf(suit);
        const int h = n + (jack ? 1 : 0);
        // Both cases mean exactly one plain card, so indices[1] exists in the code after this.
        if (h == 1 || (h == 2 && jack))
            return Play(view, indices[0]);
        if (h < 4 || (h > 4 && !jack)) {
            // With a single card outside, or a Ten or Ace as the second card, the lowest is led;
            // otherwise the second lowest is, and the lowest stays in hand.
            if (view.Played(suit) + n == 6 || RankOf(view.Card(indices[1])) >= kTenK)
                return Play(view, indices[0]);
            return Play(view, indices[1]);
        }
    }
    for (int suit = 0; suit < 4; ++suit)
        if (othersHold[suit])
            return Play(view, view.Lowest(suit));
    if (j > 0)
        return PlayJackOf(view, false);
    return Play(view, 0);
}

} // namespace

bool ChooseRamschCard(SkatDealState& state) {
    if (state.handledSeat > 2)
        return false;
    RamschView view = MakeView(state);
    if (!IsCardCode(view.led))
        return RamschLead(view);
    if (IsJack(view.led))
        return view.jacks > 0 ? RamschPlayJack(view) : RamschDiscard(view);
    const int suit = SuitOf(view.led);
    if (view.PlainCount(suit) == 0) {
        // Noted before the discard, since RamschFollow reads these bits for the other seats. The
        // suit's Jack is a trump, so holding it does not prevent the mark.
        state.voidSuits[view.seat] |= static_cast<std::uint8_t>(1 << suit);
        return RamschDiscard(view);
    }
    return RamschFollow(view, suit);
}
