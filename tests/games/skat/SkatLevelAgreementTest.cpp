// The Skat rules level against the engine tests' three-seat Skat level: both answer the card
// rules of Skat on the engine's card code, so over random positions they must agree on which
// cards are trumps, which of two cards is higher, which cards a seat may play and who holds the
// trick so far, in suit games, Grand and Ramsch. In Null they are compared on trumps (none) and
// following suit only: the Null order of the winner is not the core's.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/LineTestLevels.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatRulesPlayer.h"

namespace {

struct Game {
    const char* name;
    int trumpSuit;
    GameTypeWord word;
    bool compareOrder; // higher card and trick winner
};
const Game kGames[] = {
    {"Diamonds", 0, kWordSuit, true}, {"Hearts", 1, kWordSuit, true},
    {"Spades", 2, kWordSuit, true},   {"Clubs", 3, kWordSuit, true},
    {"Grand", 4, kWordGrand, true},   {"Ramsch", 4, kWordRamsch, true},
    {"Null", 4, kWordNull, false},
};

// Both levels hold the same position: hands as dealt (ten cards, no skat), leader and the
// cards played so far to the trick.
struct Position {
    SkatRulesPlayer rules;
    SkatLevel level;

    Position() { rules.Initialize(nullptr); }

    void Set(const Game& g, const std::vector<int>& deck, int leader) {
        rules.gameType = level.gameType = {g.trumpSuit, g.word};
        rules.leader = level.leader = static_cast<std::int16_t>(leader);
        for (int seat = 0; seat < 3; ++seat) {
            for (int p = 0; p < kHandPlaces; ++p) {
                const auto card = static_cast<std::uint8_t>(p < 10 ? deck[seat * 10 + p] : 0);
                rules.seats[seat].hand[p] = level.seats[seat].hand[p] = card;
            }
            rules.trickCards[seat] = level.trickCards[seat] = 0;
        }
    }
    void Play(int seat, int card) {
        rules.trickCards[seat] = level.trickCards[seat] = static_cast<std::int16_t>(card);
        for (int p = 0; p < kHandPlaces; ++p)
            if (rules.seats[seat].hand[p] == card)
                rules.seats[seat].hand[p] = level.seats[seat].hand[p] = 0;
    }
};

TEST(SkatLevelAgreementTest, TrumpsAndCardOrderAgreeForEveryPair) {
    Position pos;
    const std::vector<int> deck(32, 0);
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        pos.Set(g, deck, 0);
        for (int a = kFirstCard; a <= kLastCard; ++a) {
            ASSERT_EQ(pos.rules.IsTrump(a), pos.level.IsTrump(a)) << a;
            if (!g.compareOrder)
                continue;
            for (int b = kFirstCard; b <= kLastCard; ++b)
                ASSERT_EQ(pos.rules.GetHigherCard(a, b), pos.level.GetHigherCard(a, b))
                    << a << " " << b;
        }
    }
}

TEST(SkatLevelAgreementTest, RandomTricksAgreeOnLegalCardsAndTheWinnerSoFar) {
    std::mt19937 random(5656);
    Position pos;
    std::vector<int> deck;
    for (int card = kFirstCard; card <= kLastCard; ++card)
        deck.push_back(card);
    for (int round = 0; round < 2100; ++round) {
        const Game& g = kGames[round % 7];
        std::shuffle(deck.begin(), deck.end(), random);
        const int leader = static_cast<int>(random() % 3);
        SCOPED_TRACE(testing::Message() << g.name << " round " << round << " leader " << leader);
        pos.Set(g, deck, leader);
        for (int n = 0; n < 3; ++n) {
            const int seat = (leader + n) % 3;
            std::vector<int> legal;
            for (int p = 0; p < 10; ++p) {
                const int card = deck[seat * 10 + p];
                const int answer = pos.rules.IsLegalCard(seat, card);
                ASSERT_EQ(answer != 0, pos.level.IsLegalCard(seat, card) != 0) << card;
                if (answer)
                    legal.push_back(card);
            }
            ASSERT_FALSE(legal.empty());
            pos.Play(seat, legal[random() % legal.size()]);
            if (g.compareOrder) {
                ASSERT_EQ(pos.rules.GetTrickWinnerSoFar(seat), pos.level.GetTrickWinnerSoFar(seat))
                    << "after " << n + 1 << " cards";
            }
        }
    }
}

} // namespace
