// The defenders of the solo without trumps. A skilled defender plans at its first card which
// cards it will throw when the soloist leads a suit it cannot follow, so that the order of its
// discards shows its partners where its Aces are; the plan follows the hand as it plays.
#include "games/doppelkopf/DoppelkopfCardPlay.h"

#include <algorithm>
#include <vector>

#include "engine/ReasonCodes.h"

namespace {

constexpr int kSuits = 4;
constexpr int kKnowing = 10;      // a profile above it plans and plays signals
constexpr int kDeclarerShort = 5; // a suit of the soloist with fewer cards offers a pair
constexpr int kOpenHands = 5;     // a profile above it reads the other hands

int PointsOf(int card) {
    return IsCardCode(card) ? GetCardPoints(card) : 0;
}

// Without trumps every suit ranks by its card points (Ace, Ten, King, Queen, Jack, Nine).
bool Lower(int a, int b) {
    return PointsOf(a) < PointsOf(b);
}

// The card of the list after the index whose code differs from the card at the index, 0 none.
int NextOtherCode(const std::vector<int>& cards, std::size_t index, std::size_t from) {
    for (std::size_t k = from; k < cards.size(); ++k)
        if (cards[k] != cards[index])
            return cards[k];
    return 0;
}

// The seat's cards of a suit, lowest first.
std::vector<int> SuitCards(DoppelkopfCardPlay& game, int seat, int suit) {
    std::vector<int> cards;
    for (std::uint8_t card : game.seats[seat].hand)
        if (IsCardCode(card) && game.GetSuitGroup(card) == suit)
            cards.push_back(card);
    std::stable_sort(cards.begin(), cards.end(), Lower);
    return cards;
}

bool IsOpenEntry(std::uint8_t entry) {
    return IsCardCode(entry);
}

} // namespace

// --- the lead ---

bool DoppelkopfCardPlay::LeadNoTrumpDefender() {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || s != leader)
        return false;
    return PlayStrategyCard(s) || LeadMostLikelySureSuit() || PlaySingletonAce(s) ||
           PlayMostLikelyWinner(s, false) || PlaySureWinner(s, true) || LeadLowSideCardByPlan() ||
           PlayLowestPointSideCard(s);
}

// --- the counts the plan is made of ---

void DoppelkopfCardPlay::CountAcesPerSuit(int seat, int* aces) {
    for (int suit = 0; suit < kSuits; ++suit)
        aces[suit] = IsSeat(seat) ? HeldCopies(seat, CardOfRank(suit, kRankAce)) : 0;
}

void DoppelkopfCardPlay::CountSignalCards(int seat, bool keepTens, int* spare) {
    for (int suit = 0; suit < kSuits; ++suit) {
        spare[suit] = 0;
        if (!IsSeat(seat))
            continue;
        const std::vector<int> cards = SuitCards(*this, seat, suit);
        const int d = static_cast<int>(cards.size());
        const int f = HeldCopies(seat, CardOfRank(suit, kRankAce));
        const int t = HeldCopies(seat, CardOfRank(suit, kRankTen));
        int n = 0;
        if (d > 2) {
            if (f == 0)
                n = keepTens && t > 0 ? d - t - 1 : d;
            else
                n = (keepTens ? d - t - 2 : d - 2) +
                    (PlayedCopies(CardOfRank(suit, kRankAce)) > 0 ? 1 : 0);
        } else if (d > 0) {
            n = f == 1 ? 0 : d - f - (keepTens ? t : 0);
        }
        spare[suit] = std::max(n, 0);
    }
}

// A planning seat knows the soloist's suits: the count the card memory gives, else the open
// hand a seat above profile 5 reads.
int DoppelkopfCardPlay::SoloistSuitCount(int seat, int suit) {
    if (!IsSeat(declarer))
        return -1;
    const int count = GetSuitCount(declarer, suit);
    if (count >= 0 || seats[seat].profile <= kOpenHands)
        return count;
    return seats[declarer].groupCount[suit];
}

DoppelkopfCardPlay::SignalPair DoppelkopfCardPlay::ChooseSignalPair(int seat, const int* spare,
                                                                    const int* aces, int singles,
                                                                    bool keepTens) {
    SignalPair pair;
    if (!IsSeat(seat))
        return pair;
    std::vector<int> cards[kSuits];
    int withSpare = 0;
    int singlesWithSpare = 0;
    for (int suit = 0; suit < kSuits; ++suit) {
        cards[suit] = SuitCards(*this, seat, suit);
        withSpare += spare[suit] > 0 ? 1 : 0;
        singlesWithSpare += aces[suit] == 1 && spare[suit] > 0 ? 1 : 0;
    }
    auto firstSingle = [&](int more) {
        for (int suit = 0; suit < kSuits; ++suit)
            if (aces[suit] == 1 && spare[suit] > more && cards[suit].size() >= 2)
                return suit;
        return -1;
    };
    auto secondLowestAlone = [&](int suit) {
        pair.suit = suit;
        pair.first = cards[suit][1];
        return pair;
    };
    if (singles == 2) {
        if (singlesWithSpare < 2) {
            for (int suit = 0; suit < kSuits; ++suit)
                if (aces[suit] == 0 && spare[suit] > 1 && cards[suit].size() >= 2)
                    return {suit, cards[suit][1], cards[suit][0]};
        } else if (withSpare == 2 && keepTens && firstSingle(1) >= 0) {
            return secondLowestAlone(firstSingle(1));
        }
    } else if (singles == 3 && withSpare == 3 && firstSingle(1) >= 0) {
        return secondLowestAlone(firstSingle(1));
    }
    // The candidates, in suit order; the pair taken is the last that is worth less than the
    // one before it.
    std::vector<SignalPair> candidates;
    for (int suit = 0; suit < kSuits; ++suit) {
        const std::vector<int>& c = cards[suit];
        if ((aces[suit] == 0 || aces[suit] == 2) && spare[suit] > 1 && c.size() >= 2) {
            const int soloist = SoloistSuitCount(seat, suit);
            const int next = NextOtherCode(c, 0, 1);
            if (soloist >= 0 && soloist < kDeclarerShort && next != 0)
                candidates.push_back({suit, c[0], next});
        } else if (aces[suit] == 1 && spare[suit] > 2 && c.size() >= 3) {
            const int next = NextOtherCode(c, 1, 2);
            if (next != 0)
                candidates.push_back({suit, c[1], next});
        }
    }
    if (!candidates.empty()) {
        std::size_t taken = 0;
        for (std::size_t k = 1; k < candidates.size(); ++k)
            if (PointsOf(candidates[k].first) + PointsOf(candidates[k].second) <
                PointsOf(candidates[k - 1].first) + PointsOf(candidates[k - 1].second))
                taken = k;
        return candidates[taken];
    }
    if (!keepTens) {
        const int suit = firstSingle(1);
        if (suit >= 0) {
            const int next = NextOtherCode(cards[suit], 0, 1);
            if (next != 0)
                return {suit, cards[suit][0], next};
        }
    }
    return pair;
}

// --- the plan ---

void DoppelkopfCardPlay::PlanAceSignals(int seat) {
    if (!IsSeat(seat) || dryRun != 0 || seats[seat].profile <= kKnowing)
        return;
    std::uint8_t* plan = SignalPlan(seat);
    std::fill(plan, plan + kSignalPlanSize, std::uint8_t{0});
    int aces[kSuits];
    int spare[kSuits];
    CountAcesPerSuit(seat, aces);
    int singles = 0;
    for (int suit = 0; suit < kSuits; ++suit)
        singles += aces[suit] == 1 ? 1 : 0;
    const int singlesAtStart = singles;
    bool keepTens = true;
    CountSignalCards(seat, keepTens, spare);
    SignalPair pair = ChooseSignalPair(seat, spare, aces, singles, keepTens);
    if (pair.suit < 0) {
        keepTens = false;
        CountSignalCards(seat, keepTens, spare);
        pair = ChooseSignalPair(seat, spare, aces, singles, keepTens);
    }
    int n = 0;
    auto add = [&](int card) {
        if (n < kSignalPlanSize && IsCardCode(card))
            plan[n++] = static_cast<std::uint8_t>(card);
    };
    bool done[kSuits] = {};
    // Each suit with one Ace shows it by its lowest card; suits with more to spare first.
    auto showSingles = [&](int more) {
        for (int suit = 0; suit < kSuits; ++suit)
            if (!done[suit] && aces[suit] == 1 && spare[suit] > more) {
                add(SuitCards(*this, seat, suit).front());
                --spare[suit];
                --singles;
                done[suit] = true;
            }
    };
    showSingles(1);
    showSingles(0);
    const bool aceInPairSuit = pair.suit >= 0 && aces[pair.suit] > 0;
    if (singles > 0 && keepTens && (singlesAtStart != 2 || aceInPairSuit || singles != 1)) {
        CountSignalCards(seat, false, spare);
        showSingles(0);
    }
    if (pair.suit >= 0) {
        if (singles > 0) {
            add(pair.second);
            add(pair.first);
            if (singles == 2 && spare[pair.suit] > 3) {
                const std::vector<int> cards = SuitCards(*this, seat, pair.suit);
                add(cards[3]);
                add(cards[2]);
            }
        } else {
            add(pair.first);
            add(pair.second);
        }
    }
}

bool DoppelkopfCardPlay::PlayPlannedSignal(int seat) {
    if (!IsSeatInPlay(seat) || !IsSeat(declarer) || leader != declarer ||
        seats[seat].profile <= kKnowing || !IsStyleActive(seat))
        return false;
    std::uint8_t* plan = SignalPlan(seat);
    for (int k = 0; k < kSignalPlanSize; ++k) {
        if (plan[k] == kSignalUsed)
            continue;
        if (!IsOpenEntry(plan[k]))
            return false; // the plan's end, or a damaged entry that reads as its end
        const int card = plan[k];
        const bool played = IsLegalCard(seat, card) == 1 &&
                            PlayCardIfHeld(seat, card, Reason(ReasonCode::ShowAcesByDiscard));
        if (dryRun == 0)
            plan[k] = kSignalUsed;
        return played;
    }
    return false;
}

int DoppelkopfCardPlay::CountSignalsLeft(int seat) {
    if (!IsSeat(seat))
        return -1;
    const std::uint8_t* plan = SignalPlan(seat);
    int last = -1;
    for (int k = 0; k < kSignalPlanSize; ++k) {
        if (plan[k] != kSignalUsed && !IsOpenEntry(plan[k]))
            break;
        last = k;
    }
    if (last < 0 || plan[last] == kSignalUsed)
        return -1;
    if (last == 0)
        return 0;
    const int before = plan[last - 1];
    if (before == kSignalUsed)
        return last;
    return GetSuitGroup(before) != GetSuitGroup(plan[last]) ? last + 1 : last;
}

void DoppelkopfCardPlay::UpdateSignalPlan(int seat) {
    if (!IsSeat(seat) || dryRun != 0 || seats[seat].profile <= kKnowing)
        return;
    const int led = LedCard();
    const int played = trickCards[seat];
    if (!IsCardCode(led))
        return;
    const int g = GetSuitGroup(led);
    std::uint8_t* plan = SignalPlan(seat);
    // The plan as far as it reads: a damaged entry ends it.
    int length = 0;
    while (length < kSignalPlanSize &&
           (plan[length] == kSignalUsed || IsOpenEntry(plan[length])))
        ++length;
    std::fill(plan + length, plan + kSignalPlanSize, std::uint8_t{0});
    int i = -1;
    for (int k = 0; k < length && i < 0; ++k)
        if (IsOpenEntry(plan[k]) && GetSuitGroup(plan[k]) == g)
            i = k;
    if (i < 0)
        return;
    const int e = CountSignalsLeft(seat);
    if (e < 0)
        return;
    const int last = length - 1;
    const int f = GetSuitGroup(plan[last]);
    // The closing signal: the last entry, with the one before it when that is an open entry
    // of the same suit.
    const bool closingPair = e == last && last > 0 && plan[last - 1] != kSignalUsed;
    const int closing = closingPair ? last - 1 : last;
    const std::vector<int> cards = SuitCards(*this, seat, g);
    auto cardAt = [&](std::size_t k) { return k < cards.size() ? cards[k] : 0; };
    auto remove = [&](int index) {
        for (int k = index; k + 1 < kSignalPlanSize; ++k)
            plan[k] = plan[k + 1];
        plan[kSignalPlanSize - 1] = 0;
    };
    // Writes a pair from the given place on, higher first when asked; the cards held go first
    // so that the plan never holds a gap.
    auto writePair = [&](int from, int low, int high, bool higherFirst) {
        int a = higherFirst ? high : low;
        int b = higherFirst ? low : high;
        if (!IsCardCode(a))
            std::swap(a, b);
        if (from < kSignalPlanSize)
            plan[from] = static_cast<std::uint8_t>(IsCardCode(a) ? a : 0);
        if (from + 1 < kSignalPlanSize)
            plan[from + 1] = static_cast<std::uint8_t>(IsCardCode(b) ? b : 0);
    };
    int spare[kSuits];
    CountSignalCards(seat, false, spare);
    if (f != g) {
        if (PlayedCopies(CardOfRank(g, kRankAce)) > 0)
            ++spare[g];
        if (spare[g] < 2) {
            if (last >= 1 && plan[last] != 0 && IsOpenEntry(plan[last - 1]) &&
                Lower(plan[last - 1], plan[last]))
                std::swap(plan[last - 1], plan[last]);
            remove(i);
        } else if (plan[i] == played) {
            if (IsCardCode(cardAt(0)))
                plan[i] = static_cast<std::uint8_t>(cardAt(0));
            else
                remove(i);
        }
        return;
    }
    if (i == closing) {
        const bool justPlayed = plan[last] == played || (closingPair && plan[last - 1] == played);
        if (!justPlayed)
            return;
        int aces[kSuits];
        CountAcesPerSuit(seat, aces);
        int singles = 0;
        for (int suit = 0; suit < kSuits; ++suit)
            singles += aces[suit] == 1 ? 1 : 0;
        const SignalPair pair = ChooseSignalPair(seat, spare, aces, singles, false);
        if (!closingPair) {
            plan[last] = static_cast<std::uint8_t>(pair.suit == g ? cardAt(0) : 0);
            return;
        }
        const bool higherFirst = Lower(plan[last], plan[last - 1]);
        const int low = Lower(pair.second, pair.first) ? pair.second : pair.first;
        const int high = low == pair.first ? pair.second : pair.first;
        writePair(closing, low, high, higherFirst);
        return;
    }
    // An earlier signal of the suit the seat has just followed: the closing pair moves down to
    // the lowest cards left.
    const bool higherFirst = !closingPair || !Lower(plan[closing], plan[last]);
    const bool removed = spare[g] < 3;
    int from = 0;
    if (removed) {
        remove(i);
        from = closing - 1;
    } else {
        if (plan[i] == played && IsCardCode(cardAt(0)))
            plan[i] = static_cast<std::uint8_t>(cardAt(0));
        from = 1;
    }
    const int start = removed ? closing - 1 : closing;
    if (closingPair)
        writePair(start, cardAt(from == 1 ? 1 : 0), cardAt(from == 1 ? 2 : 1),
                  removed || higherFirst);
    else
        plan[start] = static_cast<std::uint8_t>(cardAt(removed ? 0 : 1));
}
