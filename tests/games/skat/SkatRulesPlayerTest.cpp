// The Skat rules level against a reference of the card order written from the rules (cards in
// the natural order 7 8 9 10 J Q K A, nothing shared with the code): in suit games, Grand and
// Ramsch the four Jacks, Clubs to Diamonds, are the top trumps, then A 10 K Q 9 8 7 of the
// trump suit; a player follows the led suit (the Jacks belong to the trumps) or trumps; the
// highest trump wins, else the highest card of the led suit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatRulesPlayer.h"

namespace {

struct Game {
    const char* name;
    int trumpSuit; // -1 none
    GameTypeWord word;
    int engineTrumpSuit;
};
const Game kGames[] = {{"Diamonds", 0, 1, 0}, {"Hearts", 1, 1, 1}, {"Spades", 2, 1, 2},
                       {"Clubs", 3, 1, 3},    {"Grand", -1, 2, 4}, {"Ramsch", -1, 0x400, 4}};

int Suit(int natural) {
    return (natural - 1) / 8;
}
int K(int natural) {
    return (natural - 1) % 8 + 1;
}
bool IsJack(int natural) {
    return K(natural) == 5;
}
bool RefTrump(const Game& g, int c) {
    return IsJack(c) || Suit(c) == g.trumpSuit;
}
// Power within a suit: 7 8 9 Q K 10 A (k 1 2 3 6 7 4 8).
int PlainPower(int c) {
    const int power[9] = {0, 1, 2, 3, 6, 0, 4, 5, 7};
    return power[K(c)];
}
int TrumpPower(int c) {
    return IsJack(c) ? 100 + Suit(c) : PlainPower(c);
}
bool Follows(const Game& g, int led, int c) {
    if (RefTrump(g, led))
        return RefTrump(g, c);
    return !RefTrump(g, c) && Suit(c) == Suit(led);
}
int RefWinner(const Game& g, const int (&cards)[3], int leader) {
    int winner = leader;
    for (int n = 1; n < 3; ++n) {
        const int seat = (leader + n) % 3;
        const int c = cards[seat], best = cards[winner];
        if (RefTrump(g, c) ? !RefTrump(g, best) || TrumpPower(c) > TrumpPower(best)
                           : !RefTrump(g, best) && Suit(c) == Suit(best) &&
                                 PlainPower(c) > PlainPower(best))
            winner = seat;
    }
    return winner;
}

int Player(int natural) {
    return ToPlayerCardCode(ToSkatRankOrder(natural));
}

void SetGame(SkatRulesPlayer& player, const Game& g) {
    player.gameType = {g.engineTrumpSuit, g.word};
}

TEST(SkatRulesPlayerTest, TrumpsAndCardOrderAgreeWithTheRules) {
    SkatRulesPlayer player;
    player.Initialize(nullptr);
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        SetGame(player, g);
        for (int a = 1; a <= 32; ++a) {
            ASSERT_EQ(player.IsTrump(Player(a)), RefTrump(g, a)) << a;
            for (int b = 1; b <= 32; ++b) {
                if (a == b || (!RefTrump(g, a) && !RefTrump(g, b) && Suit(a) != Suit(b)))
                    continue; // two plain suits: neither beats the other
                const bool aHigher = RefTrump(g, a) != RefTrump(g, b)
                                         ? RefTrump(g, a)
                                         : (RefTrump(g, a) ? TrumpPower(a) > TrumpPower(b)
                                                           : PlainPower(a) > PlainPower(b));
                ASSERT_EQ(player.GetHigherCard(Player(a), Player(b)), Player(aHigher ? a : b))
                    << a << " " << b;
            }
        }
    }
    // Null has no trumps.
    player.gameType = {4, 4};
    for (int c = 1; c <= 32; ++c)
        EXPECT_FALSE(player.IsTrump(Player(c)));
}

TEST(SkatRulesPlayerTest, RandomTricksFollowAndWinAsTheRules) {
    std::mt19937 random(56);
    SkatRulesPlayer player;
    player.Initialize(nullptr);
    for (int deal = 0; deal < 3000; ++deal) {
        const Game& g = kGames[deal % 6];
        SCOPED_TRACE(g.name);
        SetGame(player, g);
        std::vector<int> deck(32);
        for (int i = 0; i < 32; ++i)
            deck[i] = i + 1;
        std::shuffle(deck.begin(), deck.end(), random);
        const int leader = static_cast<int>(random() % 3);
        player.leader = static_cast<std::int16_t>(leader);
        int cards[3] = {};
        for (int seat = 0; seat < 3; ++seat) {
            for (int p = 0; p < 12; ++p)
                player.seats[seat].hand[p] =
                    p < 10 ? static_cast<std::uint8_t>(Player(deck[seat * 10 + p])) : 0;
            player.trickCards[seat] = 0;
        }
        for (int n = 0; n < 3; ++n) {
            const int seat = (leader + n) % 3;
            std::vector<int> legal;
            bool canFollow = false;
            for (int p = 0; p < 10; ++p)
                canFollow = canFollow || (n > 0 && Follows(g, cards[leader], deck[seat * 10 + p]));
            for (int p = 0; p < 10; ++p) {
                const int c = deck[seat * 10 + p];
                const bool ok = n == 0 || !canFollow || Follows(g, cards[leader], c);
                ASSERT_EQ(player.IsLegalCard(seat, Player(c)), ok ? 1 : 0) << c;
                if (ok)
                    legal.push_back(c);
            }
            cards[seat] = legal[random() % legal.size()];
            player.trickCards[seat] = static_cast<std::int16_t>(Player(cards[seat]));
        }
        EXPECT_EQ(player.GetTrickWinnerSoFar((leader + 2) % 3), RefWinner(g, cards, leader));
    }
}

TEST(SkatRulesPlayerTest, DeckFactsOfSkat) {
    SkatRulesPlayer player;
    player.Initialize(nullptr);
    EXPECT_EQ(player.GetSeatCount(), 3);
    EXPECT_EQ(player.GetCardsPerHand(), 10);
    EXPECT_EQ(player.GetMaskBitsPerSuit(), 2);
    EXPECT_EQ(player.GetLowestTrump(1, 1), 9); // the Hearts 7
    EXPECT_EQ(player.GetLowestTrump(4, 2), kSchellenUnter);
    EXPECT_EQ(player.GetLowestTrump(4, 4), 0);
    player.gameType = {1, 1};
    EXPECT_EQ(player.GetTopCard(kTrumpGroup), kEichelUnter);
    EXPECT_EQ(player.GetTopCard(2), 24);
    player.gameType = {4, 4};
    EXPECT_EQ(player.GetTopCard(kTrumpGroup), 0);
    EXPECT_EQ(player.CountGroupInDeck(1, 1, 1), 11);
    EXPECT_EQ(player.CountGroupInDeck(0, 1, 1), 7);
    EXPECT_EQ(player.CountGroupInDeck(kTrumpGroup, 4, 2), 4);
    EXPECT_EQ(player.CountGroupInDeck(2, 4, 4), 8);
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(player.PreviousSeat(player.NextSeat(seat)), seat);
}

// The seat flag: the core's test (the leader), or the seat's trick position equal to the
// reference seat; with no reference seat set, an unknown position (-1) does not match it.
TEST(SkatRulesPlayerTest, SeatFlagComparesTheTrickPositionWithTheReferenceSeat) {
    struct Positioned : SkatRulesPlayer {
        int position = -1;
        int GetTrickPosition(int) override { return position; }
    } player;
    player.Initialize(nullptr);
    player.leader = 0;
    const struct {
        int position, reference, seat;
        bool flag;
    } cases[] = {
        {-1, -1, 1, false}, // nothing known: only the leader
        {-1, -1, 0, true},  {2, 2, 1, true}, {2, 1, 1, false}, {1, 1, 2, true},
    };
    for (const auto& c : cases) {
        player.position = c.position;
        player.referenceSeat = static_cast<std::int16_t>(c.reference);
        EXPECT_EQ(player.TestSeatFlag(c.seat), c.flag)
            << c.position << " " << c.reference << " " << c.seat;
    }
}

TEST(SkatRulesPlayerTest, TheTailLiesAtItsOffsetsAndComesBackInBothByteOrders) {
    SkatRulesPlayer source;
    // A different value in every field, each with both bytes set, so that a field at the wrong
    // place or a byte left unturned shows.
    std::int16_t next = 0x0102;
    source.referenceSeat = next++;
    for (std::int16_t& mask : source.declarerViewMasks)
        mask = next++;
    for (auto& seat : source.shortSuitLeadCount)
        for (std::int16_t& count : seat)
            count = next++;
    source.skatPoints = next++;
    source.bidValue = next++;
    for (std::int16_t& counter : source.scratchCounters)
        counter = next++;
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        std::uint8_t bytes[kSkatTailSize];
        source.WriteTail(bytes, bigEndian);
        // 0 reference seat, 2 the eight masks, 18 + 40s seat s's lead counts, 138 the skat
        // points, 140 the bid value, 142 the 49 scratch counters: 120 values from 0x0102 on.
        const struct {
            int offset, value;
        } fields[] = {{0, 0x0102},   {2, 0x0103},   {16, 0x010A},  {18, 0x010B}, {58, 0x011F},
                      {98, 0x0133},  {136, 0x0146}, {138, 0x0147}, {140, 0x0148},
                      {142, 0x0149}, {238, 0x0179}};
        for (const auto& field : fields) {
            const int value = bigEndian ? bytes[field.offset] << 8 | bytes[field.offset + 1]
                                        : bytes[field.offset] | bytes[field.offset + 1] << 8;
            EXPECT_EQ(value, field.value) << field.offset;
        }
        SkatRulesPlayer read;
        ASSERT_TRUE(read.ReadTail(bytes, bigEndian));
        std::uint8_t again[kSkatTailSize];
        read.WriteTail(again, bigEndian);
        EXPECT_EQ(0, std::memcmp(bytes, again, sizeof bytes));
        EXPECT_EQ(read.bidValue, 0x0148);
        EXPECT_EQ(read.shortSuitLeadCount[2][19], 0x0146);
    }
}

} // namespace
