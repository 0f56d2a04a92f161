// The official values of suit games and Grand, worked out in the tests from the dealt twelve
// cards in the natural order (nothing shared with the code): matadors "with" or "without" over
// Jacks Clubs to Diamonds and A 10 K Q 9 8 7 of the trump suit; game, Hand, Schneider (90 or
// 30 and less), announced, Schwarz, announced, Ouvert each one level; base 9 10 11 12 and
// Grand 24; 61 wins; an overbid game is lost at the smallest multiple of its base that reaches
// the bid; a lost game counts double.
#pragma once

#include <algorithm>
#include <vector>

namespace skat_official {

// Natural cards: suit x 8 + k, k 1..8 = 7 8 9 10 J Q K A.
constexpr int D = 0, H = 8, S = 16, C = 24;
constexpr int k7 = 1, k8 = 2, k9 = 3, kT = 4, kJ = 5, kQ = 6, kK = 7, kA = 8;

inline int NaturalPoints(int card) {
    const int points[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
    return points[(card - 1) % 8 + 1];
}

struct Contract {
    int trumpSuit = 0; // -1 Grand
    bool hand = false;
    bool schneiderAnnounced = false;
    bool schwarzAnnounced = false;
    bool ouvert = false;
    // The program's own value per level of a Grand ouvert (24, 30 or 36; 0: the official
    // Grand base). Above 24 it stands for the Ouvert level, which then counts no more.
    int grandOuvertValue = 0;

    int Byte() const {
        return (trumpSuit < 0 ? 2 : 1) | (hand ? 8 : 0) | (schneiderAnnounced ? 0x10 : 0) |
               (schwarzAnnounced ? 0x20 : 0) | (ouvert ? 0x40 : 0);
    }
};

struct Outcome {
    int points; // the declarer's, the skat included
    bool declarerTook = true;
    bool defendersTook = true;
};

inline int RefMatadors(const std::vector<int>& twelve, int trumpSuit) {
    std::vector<int> order = {C + kJ, S + kJ, H + kJ, D + kJ};
    if (trumpSuit >= 0)
        for (int k : {kA, kT, kK, kQ, k9, k8, k7})
            order.push_back(trumpSuit * 8 + k);
    auto holds = [&](int c) { return std::count(twelve.begin(), twelve.end(), c) > 0; };
    const bool with = holds(order[0]);
    int n = 0;
    while (n < static_cast<int>(order.size()) && holds(order[n]) == with)
        ++n;
    return n;
}

// The official booking of a suit game or Grand.
inline int RefBooking(const std::vector<int>& twelve, const Contract& c, const Outcome& o,
                      int bid) {
    const bool ownGrandOuvert = c.trumpSuit < 0 && c.ouvert && c.grandOuvertValue > 0;
    const int base = ownGrandOuvert ? c.grandOuvertValue : c.trumpSuit < 0 ? 24 : 9 + c.trumpSuit;
    const bool schneider = o.points >= 90 || o.points <= 30;
    const bool schwarz = !o.declarerTook || !o.defendersTook;
    const bool ouvertLevel = c.ouvert && !(ownGrandOuvert && c.grandOuvertValue != 24);
    const int levels = RefMatadors(twelve, c.trumpSuit) + 1 + c.hand + ouvertLevel +
                       (schneider || c.schneiderAnnounced) + c.schneiderAnnounced +
                       (schwarz || c.schwarzAnnounced) + c.schwarzAnnounced;
    int value = base * levels;
    bool won = o.points >= 61 && (!c.schneiderAnnounced || o.points >= 90) &&
               (!c.schwarzAnnounced || !o.defendersTook);
    if (bid > value) {
        won = false;
        value = base * ((bid + base - 1) / base);
    }
    return won ? value : -2 * value;
}

// A declarer who gives up after the skat, before declaring, loses the cheapest game the twelve
// cards allow that reaches the bid: a suit game or Grand with the hand's own matadors for that
// trump and one level for the game (one more from the hand), or Null (23, ouvert 46; from the
// hand 35 and 59). The loss counts double; when no game reaches the bid, the bid counts.
inline int RefGiveUpBooking(const std::vector<int>& twelve, int bid, bool hand) {
    std::vector<int> values = hand ? std::vector<int>{35, 59} : std::vector<int>{23, 46};
    for (int trumpSuit = -1; trumpSuit < 4; ++trumpSuit) {
        const int base = trumpSuit < 0 ? 24 : 9 + trumpSuit;
        values.push_back(base * (RefMatadors(twelve, trumpSuit) + 1 + hand));
    }
    int cheapest = 0;
    for (int value : values)
        if (value >= bid && (!cheapest || value < cheapest))
            cheapest = value;
    return -2 * (cheapest ? cheapest : bid);
}

} // namespace skat_official
