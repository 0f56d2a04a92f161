// The order in which a Skat hand is shown.
#include "games/skat/SkatHandOrder.h"

#include <algorithm>
#include <vector>

#include "games/skat/SkatCards.h"
#include "records/SettingsLayout.h"

namespace {

int SuitOfNatural(int card) {
    return (card - 1) / 8;
}
bool IsNaturalJack(int card) {
    return card >= 1 && card <= 32 && (card - 1) % 8 + 1 == 5;
}

// A row of cards in NaturalRankOrder cut into the blocks the display arranges: the suit blocks
// in their order, and the Jacks when they are set apart.
struct HandBlocks {
    std::vector<std::vector<int>> suits; // each block one suit, in row order
    std::vector<int> jacks;              // set-apart Jacks, Diamonds to Clubs
    bool jacksFirst = false;

    int BlockOf(int suit) const {
        for (std::size_t b = 0; b < suits.size(); ++b)
            if (!suits[b].empty() && SuitOfNatural(suits[b][0]) == suit)
                return static_cast<int>(b);
        return -1;
    }
    std::vector<int> Cards() const {
        std::vector<int> row;
        if (jacksFirst)
            row.insert(row.end(), jacks.begin(), jacks.end());
        for (const auto& block : suits)
            row.insert(row.end(), block.begin(), block.end());
        if (!jacksFirst)
            row.insert(row.end(), jacks.begin(), jacks.end());
        return row;
    }
};

HandBlocks CutIntoBlocks(const std::vector<int>& cards, bool jacksApart) {
    HandBlocks row;
    for (int card : cards) {
        if (jacksApart && IsNaturalJack(card)) {
            row.jacks.push_back(card);
            continue;
        }
        if (row.suits.empty() || SuitOfNatural(row.suits.back()[0]) != SuitOfNatural(card))
            row.suits.push_back({});
        row.suits.back().push_back(card);
    }
    std::sort(row.jacks.begin(), row.jacks.end());
    return row;
}

// The Hearts block and the Spades block change places when both are there (Diamonds, Spades,
// Hearts, Clubs: the colours alternate).
void ExchangeHeartsAndSpades(HandBlocks& row) {
    const int hearts = row.BlockOf(1);
    const int spades = row.BlockOf(2);
    if (hearts >= 0 && spades >= 0 && row.suits[hearts].size() < 8 && row.suits[spades].size() < 8)
        std::swap(row.suits[hearts], row.suits[spades]);
}

// The trump suit's block goes beside the Jacks, at whichever end they stand.
void MoveSuitBesideJacks(HandBlocks& row, int suit) {
    const int block = row.BlockOf(suit);
    if (block < 0)
        return;
    std::vector<int> moved = row.suits[block];
    row.suits.erase(row.suits.begin() + block);
    if (row.jacksFirst)
        row.suits.insert(row.suits.begin(), moved);
    else
        row.suits.push_back(moved);
}

// The settings' last two steps: the whole row turned (suitsLeft), then the order of the suit
// blocks turned when diamondsLeft and suitsLeft agree.
void ApplySides(HandBlocks& row, const SkatHandOrder& order) {
    if (order.suitsLeft) {
        std::reverse(row.suits.begin(), row.suits.end());
        for (auto& block : row.suits)
            std::reverse(block.begin(), block.end());
        std::reverse(row.jacks.begin(), row.jacks.end());
        row.jacksFirst = !row.jacksFirst;
    }
    if (order.suitsLeft == order.diamondsLeft)
        std::reverse(row.suits.begin(), row.suits.end());
}

// The cards of the row as a hand holds them: suit by suit from Diamonds, each suit low to high
// in the game's ranks (the Jack above the Ace, the Ten between King and Ace), or 7 to Ace in a
// declared Null.
std::vector<int> HeldCards(const std::uint8_t* row, bool nullDeclared) {
    std::vector<int> cards;
    for (int place = 0; place < 10; ++place)
        if (row[place] >= 1 && row[place] <= 32)
            cards.push_back(row[place]);
    auto key = [nullDeclared](int card) { return nullDeclared ? card : ToSkatRankOrder(card); };
    std::sort(cards.begin(), cards.end(), [&](int a, int b) { return key(a) < key(b); });
    return cards;
}

} // namespace

SkatHandOrder SkatHandOrderFor(const SettingsBody* settings, bool byRank, bool ownSeat,
                               bool declared, int gameType, int trumpSuit) {
    SkatHandOrder order;
    order.keepsPlaces = ownSeat && !(settings && settings->cardSorting);
    order.byRank = byRank;
    order.nullDeclared = declared && gameType == kSkatNull;
    order.trumpSuit = declared && gameType == kSkatSuitGame ? trumpSuit : -1;
    if (!settings)
        return order;
    order.sortHand = settings->skatSortHand != 0;
    order.jacksInSuits = settings->skatJacksInSuits != 0;
    order.alternateColours = settings->skatAlternateColours != 0;
    order.clubsSpadesOrder = settings->clubsSpadesOrder != 0;
    order.suitsLeft = settings->suitsLeft != 0;
    order.diamondsLeft = settings->diamondsLeft != 0;
    return order;
}

std::array<std::uint8_t, 10> OrderSkatHandRow(const std::uint8_t* row,
                                               const SkatHandOrder& order) {
    std::array<std::uint8_t, 10> laid = {};
    if (order.keepsPlaces) {
        std::copy(row, row + 10, laid.begin());
        return laid;
    }
    std::vector<int> cards;
    if (!order.byRank) {
        // The suits arranged, each suit 7 to Ace, the Jacks in their suits.
        cards = HeldCards(row, true);
        HandBlocks blocks = CutIntoBlocks(cards, false);
        if (!order.clubsSpadesOrder)
            ExchangeHeartsAndSpades(blocks);
        ApplySides(blocks, order);
        cards = blocks.Cards();
    } else {
        cards = HeldCards(row, order.nullDeclared);
        if (order.sortHand) {
            HandBlocks blocks =
                CutIntoBlocks(cards, !order.jacksInSuits && !order.nullDeclared);
            if (!order.clubsSpadesOrder)
                ExchangeHeartsAndSpades(blocks);
            ApplySides(blocks, order);
            if (!order.alternateColours && order.trumpSuit >= 0 && order.trumpSuit <= 3)
                MoveSuitBesideJacks(blocks, order.trumpSuit);
            cards = blocks.Cards();
        }
    }
    for (std::size_t place = 0; place < cards.size() && place < laid.size(); ++place)
        laid[place] = static_cast<std::uint8_t>(cards[place]);
    return laid;
}
