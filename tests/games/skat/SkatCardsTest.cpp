// The Skat encodings held against facts stated apart from the code: the picture order of the
// engine, the Club Jack in each order, and the declaration words enumerated from their rules.
#include <gtest/gtest.h>

#include <set>

#include "engine/CardCodes.h"
#include "games/skat/SkatCards.h"

namespace {

TEST(SkatCardsTest, ConversionsArePairsOfInversesAndReachThePictureOrder) {
    for (int card = 1; card <= 32; ++card) {
        SCOPED_TRACE(card);
        EXPECT_EQ(FromSkatRankOrder(ToSkatRankOrder(card)), card);
        EXPECT_EQ(FromPlayerCardCode(ToPlayerCardCode(card)), card);
        // A controller card reaches the player through both steps and is drawn without
        // conversion: the engine's picture order of the player's card is the card itself.
        EXPECT_EQ(ConvertToPictureOrder(ToPlayerCardCode(ToSkatRankOrder(card))), card);
        EXPECT_EQ((ToSkatRankOrder(card) - 1) / 8, (card - 1) / 8) << "suit kept";
    }
    for (auto convert : {ToSkatRankOrder, FromSkatRankOrder, ToPlayerCardCode, FromPlayerCardCode}) {
        EXPECT_EQ(convert(0), 0);
        EXPECT_EQ(convert(-1), 0);
        EXPECT_EQ(convert(34), 0);
        EXPECT_EQ(convert(255), 0);
    }
    EXPECT_EQ(ToSkatRankOrder(33), 33);
    // The Club Jack: 29 natural, 32 Skat order, 28 CardCode (the engine's Eichel Unter).
    EXPECT_EQ(ToSkatRankOrder(29), 32);
    EXPECT_EQ(ToPlayerCardCode(32), kEichelUnter);
}

TEST(SkatCardsTest, SeatsTurnRound) {
    const int next[3] = {1, 2, 0};
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(NextSkatSeat(seat), next[seat]);
        EXPECT_EQ(PreviousSkatSeat(NextSkatSeat(seat)), seat);
    }
}

TEST(SkatCardsTest, GameTypeOfContractBytes) {
    const struct {
        int contract;
        SkatGameType type;
    } cases[] = {{0, kSkatRamsch},        {132, kSkatNull},          {4, kSkatNull},
                 {2 + 8, kSkatGrand},     {1 + 0x40, kSkatSuitGame}, {0x80 | 2, kSkatNull},
                 {1 | 2, kSkatGrand},     {1 | 4, kSkatSuitGame},    {8, kSkatRamsch}};
    for (const auto& c : cases)
        EXPECT_EQ(GameTypeOfContract(c.contract), c.type) << c.contract;
}

// Every valid word by its rules: one game of the five with any of its four flags, one of the
// four Null words, all passed, Ramsch.
std::set<int> ValidWords() {
    std::set<int> words;
    for (int game : {0x1, 0x2, 0x4, 0x8, 0x10})
        for (int flags = 0; flags < 16; ++flags)
            words.insert(game | flags << 5);
    for (int nullWord : {0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000})
        words.insert(nullWord);
    return words;
}

TEST(SkatCardsTest, ValidWordsAreExactlyTheEnumeratedOnesAndParseBack) {
    const std::set<int> valid = ValidWords();
    ASSERT_EQ(valid.size(), 86u);
    for (int word = 0; word <= 0xFFFF; ++word)
        ASSERT_EQ(IsValidDeclarationWord(word), valid.count(word) == 1) << word;
    for (int word : valid) {
        std::uint8_t contract = 9, variant = 9, trump = 9;
        ParseDeclarationWord(static_cast<SkatDeclarationWord>(word), &contract, &variant, &trump);
        if (word == kDeclAllPassed || word == kDeclRamsch) {
            // Nothing to declare: contract 0, which the deal state reads as Ramsch.
            EXPECT_EQ(contract, 0);
            EXPECT_EQ(GameTypeOfContract(contract), kSkatRamsch);
            continue;
        }
        EXPECT_EQ(MakeDeclarationWord(contract, variant, trump, false), word) << word;
    }
}

TEST(SkatCardsTest, DeclarationWordsOfContracts) {
    const struct {
        int contract, variant, trump;
        bool hand;
        int word;
    } cases[] = {
        {132, 0, 0, true, 0x400},       {132, 1, 0, true, 0x400},  {132, 2, 0, true, 0x1000},
        {132, 3, 0, false, 0x1000},     {132, 7, 0, false, 0x200}, {4, 1, 0, false, 0x400},
        {1, 0, 3, true, 0x28},          {2 | 0x78, 0, 5, false, 0x1F0},
        {1 | 0x10, 0, 1, false, 0x42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeDeclarationWord(c.contract, c.variant, c.trump, c.hand), c.word);
}

TEST(SkatCardsTest, ContractWordsForThePlayer) {
    EXPECT_EQ(ContractWordOfDeclared(1, 0), 1);
    EXPECT_EQ(ContractWordOfDeclared(1 | 8 | 0x10, 0), 9 | 0x10);
    EXPECT_EQ(ContractWordOfDeclared(2 | 8 | 0x40, 0), 10 | 0x40);
    const int nullWords[4] = {4, 132, 260, 516};
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(ContractWordOfDeclared(132, v), nullWords[v]);
    EXPECT_EQ(ContractWordOfDeclared(0, 0), 1024);
    EXPECT_EQ(ContractWordOfRecord(132, 3), 4 | 512);
    EXPECT_EQ(ContractWordOfRecord(1 | 0x80, 0), 1);
}

} // namespace
