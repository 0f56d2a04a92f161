// The rules of a Skat trick and a full search of the last tricks, for tests: worked out from
// the rules alone (trumps, following suit, the trick's winner), never from the game's code.
#pragma once

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace skat_reference {

enum Kind { kSuit, kGrand, kNull };

// Natural cards: suit x 8 + k, suits Diamonds, Hearts, Spades, Clubs, k 1 to 8 the 7, 8, 9,
// Ten, Jack, Queen, King, Ace.
constexpr int kJackRank = 5;

inline int SuitOf(int card) {
    return (card - 1) / 8;
}
inline int RankOf(int card) {
    return (card - 1) % 8 + 1;
}

struct Position {
    Kind kind = kSuit;
    int trumpSuit = 0;
    int declarer = 0;
    int leader = 0;
    std::vector<int> hands[3]; // natural cards
    int table[3] = {};         // natural cards of the trick in progress, 0 none
};

inline bool IsTrump(const Position& p, int card) {
    if (p.kind == kNull)
        return false;
    return RankOf(card) == kJackRank || (p.kind == kSuit && SuitOf(card) == p.trumpSuit);
}

inline int Group(const Position& p, int card) {
    return IsTrump(p, card) ? 4 : SuitOf(card);
}

inline int Power(const Position& p, int card, int ledGroup) {
    static const int plain[9] = {0, 1, 2, 3, 6, 0, 4, 5, 7}; // 7 8 9 Q K 10 A
    if (p.kind == kNull)
        return SuitOf(card) == ledGroup ? RankOf(card) : -1;
    if (RankOf(card) == kJackRank)
        return 100 + SuitOf(card);
    if (IsTrump(p, card))
        return 50 + plain[RankOf(card)];
    return SuitOf(card) == ledGroup ? plain[RankOf(card)] : -1;
}

// The seat whose card holds the trick (seat, card from its leader); -1 with no card.
inline int WinnerOf(const Position& game, const std::vector<std::pair<int, int>>& trick) {
    if (trick.empty())
        return -1;
    const int led = Group(game, trick.front().second);
    std::pair<int, int> best = trick.front();
    for (const auto& played : trick)
        if (Power(game, played.second, led) > Power(game, best.second, led))
            best = played;
    return best.first;
}

inline std::vector<int> Legal(const Position& p, int seat) {
    const std::vector<int>& hand = p.hands[seat];
    if (seat == p.leader || !p.table[p.leader])
        return hand;
    const int group = Group(p, p.table[p.leader]);
    std::vector<int> follow;
    for (int card : hand)
        if (Group(p, card) == group)
            follow.push_back(card);
    return follow.empty() ? hand : follow;
}

// Whether the declarer makes the claim from here whatever the defenders play.
inline bool ClaimHolds(Position p) {
    int played = 0;
    for (int card : p.table)
        played += card ? 1 : 0;
    if (played == 3) {
        const int group = Group(p, p.table[p.leader]);
        int winner = p.leader;
        for (int seat = 0; seat < 3; ++seat)
            if (Power(p, p.table[seat], group) > Power(p, p.table[winner], group))
                winner = seat;
        if ((winner == p.declarer) == (p.kind == kNull))
            return false;
        std::memset(p.table, 0, sizeof p.table);
        p.leader = winner;
        played = 0;
    }
    if (played == 0 && p.hands[p.leader].empty())
        return true;
    const int seat = (p.leader + played) % 3;
    const bool declarerMoves = seat == p.declarer;
    for (int card : Legal(p, seat)) {
        Position next = p;
        next.hands[seat].erase(std::find(next.hands[seat].begin(), next.hands[seat].end(), card));
        next.table[seat] = card;
        const bool holds = ClaimHolds(next);
        if (declarerMoves && holds)
            return true;
        if (!declarerMoves && !holds)
            return false;
    }
    return !declarerMoves;
}

} // namespace skat_reference
