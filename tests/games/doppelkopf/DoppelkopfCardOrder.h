// Which cards may follow and which card takes a Doppelkopf trick, from the engine tests' reference
// card order (written from the published rules, apart from the game objects) with what only the
// double-deck table adds: both Diamond Aces, once shown, as the highest trumps, the special card
// shown as a pair above them, and the second of two Heart Tens taking the trick under that rule.
// Of two equal cards the first played wins.
#pragma once

#include <vector>

#include "engine/ReferenceRules.h"

namespace doppelkopf_reference {

class CardOrder {
  public:
    struct Shown {
        bool diamondAces = false;
        bool specialPair = false; // counts only with the Diamond Aces shown
        int specialCard = 3;
    };

    // bits: the game word under the game-bits mask; trumpSuit counts for the suit solos only.
    CardOrder(unsigned bits, int trumpSuit, Shown shown, bool secondHeartTenWins)
        : shown_(shown), secondHeartTenWins_(secondHeartTenWins) {
        for (const reference::Game& g : reference::AllGames())
            if (g.word == bits && (!found_ || (g.suitTrumps && g.trumpSuit == trumpSuit))) {
                game_ = g;
                found_ = true;
            }
    }

    // False for a game word the reference does not know.
    bool Known() const { return found_; }

    int Strength(int card) const {
        if (shown_.diamondAces && shown_.specialPair && card == shown_.specialCard)
            return 3000;
        if (shown_.diamondAces && card == 8)
            return 2000;
        return reference::Strength(game_, card);
    }
    // 4 for a trump, else the suit.
    int Group(int card) const { return Strength(card) >= 0 ? 4 : reference::SuitIndex(card); }

    // The card may be played to a trick led with led (0: the seat leads) from the hand.
    bool MayPlay(const std::vector<int>& hand, int led, int card) const {
        if (led == 0)
            return true;
        const int group = Group(led);
        for (int c : hand)
            if (Group(c) == group)
                return Group(card) == group;
        return true;
    }

    // The seat that takes the trick; cards by seat.
    int Winner(const int cards[4], int leader) const {
        int winner = leader;
        for (int n = 1; n < 4; ++n) {
            const int seat = (leader + n) % 4;
            if (Beats(cards[seat], cards[winner]))
                winner = seat;
        }
        return winner;
    }

  private:
    bool Beats(int card, int best) const {
        const bool trump = Group(card) == 4;
        if (Group(best) == 4 && !trump)
            return false;
        if (trump && Group(best) != 4)
            return true;
        if (!trump)
            return Group(card) == Group(best) &&
                   reference::NaturalRank(card) > reference::NaturalRank(best);
        if (card == best)
            return card == 15 && game_.heartTenOnTop && secondHeartTenWins_ &&
                   Strength(card) == 1000;
        return Strength(card) > Strength(best);
    }

    reference::Game game_{};
    bool found_ = false;
    Shown shown_;
    bool secondHeartTenWins_;
};

} // namespace doppelkopf_reference
