// The order a Skat hand is shown in: the Jacks Clubs, Spades, Hearts, Diamonds as the highest
// trumps, a suit game's trump suit beside them, every suit Ace, Ten, King, Queen, 9, 8, 7 (in a
// Null game Ace, King, Queen, Jack, Ten down to 7, the Jacks in their suits), the suits laid
// so that the colours alternate; the settings turn the row and move the blocks. The order is the
// cards' own, not that of the places they come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatHandOrder.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace {

// "CJ H10 -": suit letter and rank; "-" an empty place. NaturalRankOrder codes.
std::array<std::uint8_t, 10> RowOf(const std::string& names) {
    const std::string suits = "DHSC";
    const std::vector<std::string> ranks = {"7", "8", "9", "10", "J", "Q", "K", "A"};
    std::array<std::uint8_t, 10> row = {};
    std::istringstream in(names);
    std::string name;
    for (int place = 0; place < 10 && in >> name; ++place) {
        if (name == "-")
            continue;
        const int suit = static_cast<int>(suits.find(name[0]));
        const int k = static_cast<int>(std::find(ranks.begin(), ranks.end(), name.substr(1)) -
                                       ranks.begin());
        row[place] = static_cast<std::uint8_t>(suit * 8 + k + 1);
    }
    return row;
}

std::string Names(const std::array<std::uint8_t, 10>& row) {
    const char* suits = "DHSC";
    const char* ranks[] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
    std::string names;
    for (std::uint8_t card : row) {
        if (!names.empty())
            names += ' ';
        names += card ? std::string(1, suits[(card - 1) / 8]) + ranks[(card - 1) % 8] : "-";
    }
    return names;
}

SettingsBody Sorting(bool suitsLeft, bool diamondsLeft) {
    SettingsBody settings{};
    settings.cardSorting = 1;
    settings.skatSortHand = 1;
    settings.suitsLeft = suitsLeft ? 1 : 0;
    settings.diamondsLeft = diamondsLeft ? 1 : 0;
    return settings;
}

// A hand with all four Jacks spread over the row, two holes among them (cards played).
constexpr const char* kHand = "HA - D9 CJ SJ HJ H7 - S10 DJ";
// Jacks and every suit's high cards, for the Null ranks.
constexpr const char* kNullHand = "D9 DJ H7 HA HJ SK S10 C8 CA CJ";

TEST(SkatHandOrderTest, EachGameLaysItsTrumpsAndSuitsInRankOrder) {
    const struct {
        const char* name;
        const char* hand;
        bool declared;
        int gameType, trumpSuit;
        bool suitsLeft, diamondsLeft, alternate;
        const char* row;
    } cases[] = {
        // Trumps first from the left: the Jacks Clubs to Diamonds, then the suits black, red,
        // black, red, each from the Ace down.
        {"Grand, suits left", kHand, true, kSkatGrand, 0, true, false, false,
         "CJ SJ HJ DJ HA H7 S10 D9 - -"},
        {"Hearts game: the trump suit beside the Jacks", kHand, true, kSkatSuitGame, 1, true,
         false, false, "CJ SJ HJ DJ HA H7 S10 D9 - -"},
        {"Spades game", kHand, true, kSkatSuitGame, 2, true, false, false,
         "CJ SJ HJ DJ S10 HA H7 D9 - -"},
        {"Diamonds game", kHand, true, kSkatSuitGame, 0, true, false, false,
         "CJ SJ HJ DJ D9 HA H7 S10 - -"},
        {"Diamonds game, colours alternate", kHand, true, kSkatSuitGame, 0, true, false, true,
         "CJ SJ HJ DJ HA H7 S10 D9 - -"},
        {"Diamonds game, not declared yet", kHand, false, kSkatSuitGame, 0, true, false, false,
         "CJ SJ HJ DJ HA H7 S10 D9 - -"},
        // The default side: the same row mirrored, the trumps at the right.
        {"Grand, suits right", kHand, true, kSkatGrand, 0, false, true, false,
         "D9 S10 H7 HA DJ HJ SJ CJ - -"},
        {"Spades game, suits right", kHand, true, kSkatSuitGame, 2, false, true, false,
         "D9 H7 HA S10 DJ HJ SJ CJ - -"},
        {"Ramsch", kHand, true, kSkatRamsch, 0, false, true, false,
         "D9 S10 H7 HA DJ HJ SJ CJ - -"},
        // Null: no trumps, each suit Ace, King, Queen, Jack, Ten down to 7.
        {"Null, suits left", kNullHand, true, kSkatNull, 0, true, false, false,
         "CA CJ C8 HA HJ H7 SK S10 DJ D9"},
        {"Null, suits right", kNullHand, true, kSkatNull, 0, false, true, false,
         "D9 DJ S10 SK H7 HJ HA C8 CJ CA"},
        // Before the declaration the deal state's zero is no Null game.
        {"undeclared", kNullHand, false, kSkatNull, 0, false, true, false,
         "D9 SK S10 H7 HA C8 CA DJ HJ CJ"},
    };
    for (const auto& k : cases) {
        const SettingsBody settings = Sorting(k.suitsLeft, k.diamondsLeft);
        SettingsBody chosen = settings;
        chosen.skatAlternateColours = k.alternate ? 1 : 0;
        const SkatHandOrder order =
            SkatHandOrderFor(&chosen, true, true, k.declared, k.gameType, k.trumpSuit);
        EXPECT_EQ(Names(OrderSkatHandRow(RowOf(k.hand).data(), order)), k.row) << k.name;
    }
}

TEST(SkatHandOrderTest, SwitchesAroundTheRankSort) {
    const struct {
        const char* name;
        bool byRank, cardSorting, ownSeat, sortHand, jacksInSuits, clubsSpades;
        const char* row;
    } cases[] = {
        {"own row without card sorting keeps its places", true, false, true, true, false, false,
         kHand},
        {"another seat's row is sorted whatever the own wants", true, false, false, true, false,
         false, "D9 S10 H7 HA DJ HJ SJ CJ - -"},
        {"no rank sorting: suit by suit from Diamonds, Jacks high", true, true, true, false, false,
         false, "D9 DJ H7 HA HJ S10 SJ CJ - -"},
        {"Jacks in their suits", true, true, true, true, true, false,
         "D9 DJ S10 SJ H7 HA HJ CJ - -"},
        {"Clubs-Spades order keeps Hearts before Spades", true, true, true, true, false, true,
         "D9 H7 HA S10 DJ HJ SJ CJ - -"},
        {"sort toggle off: suits arranged, natural order, Jacks in suits", false, true, true,
         true, false, false, "D9 DJ S10 SJ H7 HJ HA CJ - -"},
    };
    for (const auto& k : cases) {
        SettingsBody settings = Sorting(false, true);
        settings.cardSorting = k.cardSorting ? 1 : 0;
        settings.skatSortHand = k.sortHand ? 1 : 0;
        settings.skatJacksInSuits = k.jacksInSuits ? 1 : 0;
        settings.clubsSpadesOrder = k.clubsSpades ? 1 : 0;
        const SkatHandOrder order =
            SkatHandOrderFor(&settings, k.byRank, k.ownSeat, true, kSkatGrand, 0);
        EXPECT_EQ(Names(OrderSkatHandRow(RowOf(kHand).data(), order)), k.row) << k.name;
    }
    // A whole suit is not moved by the Hearts-Spades exchange.
    SettingsBody settings = Sorting(false, true);
    settings.skatJacksInSuits = 1;
    const SkatHandOrder order = SkatHandOrderFor(&settings, true, true, false, 0, 0);
    EXPECT_EQ(Names(OrderSkatHandRow(RowOf("S8 H7 HA H9 H10 HJ HQ HK H8 S7").data(), order)),
              "H7 H8 H9 HQ HK H10 HA HJ S7 S8");
}

// Whatever places the cards come from, and in every combination of the switches, the row is
// the same: the cards close up from the first place, each card once.
TEST(SkatHandOrderTest, TheOrderIsTheCardsNotTheirPlaces) {
    SeedRandom(5);
    std::array<std::uint8_t, 32> deck = {};
    for (int card = 0; card < 32; ++card)
        deck[card] = static_cast<std::uint8_t>(card + 1);
    for (int deal = 0; deal < 30; ++deal) {
        for (int i = 31; i > 0; --i)
            std::swap(deck[i], deck[Random() % (i + 1)]);
        std::array<std::uint8_t, 10> row = {};
        std::copy(deck.begin(), deck.begin() + 10, row.begin());
        for (int gone = deal % 4; gone > 0; --gone)
            row[Random() % 10] = 0;
        std::array<std::uint8_t, 10> shuffled = row;
        for (int i = 9; i > 0; --i)
            std::swap(shuffled[i], shuffled[Random() % (i + 1)]);
        for (int mask = 0; mask < 256; ++mask) {
            SettingsBody settings{};
            settings.cardSorting = 1;
            settings.skatSortHand = static_cast<std::int16_t>(mask & 1);
            settings.skatJacksInSuits = static_cast<std::int16_t>((mask >> 1) & 1);
            settings.skatAlternateColours = static_cast<std::int16_t>((mask >> 2) & 1);
            settings.clubsSpadesOrder = (mask >> 3) & 1;
            settings.suitsLeft = static_cast<std::int16_t>((mask >> 4) & 1);
            settings.diamondsLeft = static_cast<std::int16_t>((mask >> 5) & 1);
            const bool byRank = (mask >> 6) & 1;
            const int gameType = (mask >> 7) & 1 ? kSkatNull : kSkatSuitGame;
            const SkatHandOrder order =
                SkatHandOrderFor(&settings, byRank, true, true, gameType, deal % 4);
            const auto laid = OrderSkatHandRow(row.data(), order);
            ASSERT_EQ(Names(OrderSkatHandRow(shuffled.data(), order)), Names(laid)) << mask;
            std::vector<int> in(row.begin(), row.end()), out(laid.begin(), laid.end());
            std::sort(in.begin(), in.end());
            std::sort(out.begin(), out.end());
            ASSERT_EQ(in, out) << mask;
            const auto firstHole = std::find(laid.begin(), laid.end(), 0);
            EXPECT_TRUE(std::all_of(firstHole, laid.end(), [](int card) { return card == 0; }))
                << mask;
        }
    }
}

} // namespace
