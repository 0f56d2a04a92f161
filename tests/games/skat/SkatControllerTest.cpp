// The Skat controller's frame: what Initialize and the settings leave, the strategy codes, the
// declaration word of the deal state, the document controller's attach.
#include <gtest/gtest.h>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDocumentController.h"
#include "games/skat/SkatRulesPlayer.h"
#include "records/SettingsLayout.h"

namespace {

struct SkatTable {
    SettingsBody settings{};
    SkatController table;
    SkatTable() {
        settings.grandOuvertValue = 24;
        settings.skatGrandBase24 = 1;
        settings.skatDefaultStrategy = 7; // stored below 6 as it is, else plus 3: code 10
        settings.seatStyles[1] = 20;
        settings.seatStyles[2] = 13;
    }
};

TEST(SkatControllerTest, InitializeLeavesAFreshTable) {
    SkatTable t;
    gBidValueCount = -1;
    ASSERT_TRUE(t.table.Initialize(&t.settings, 0));
    SkatController& c = t.table;
    ASSERT_NE(c.dealState, nullptr);
    ASSERT_NE(c.player, nullptr);
    EXPECT_EQ(GetHandleSize(c.listHandle), kSkatScoreListFreshSize);
    EXPECT_EQ(c.listMode, 1);
    for (int place = 0; place < kSkatDeckSize; ++place)
        EXPECT_EQ(c.deck[place], 33);
    EXPECT_GE(c.dealer, 0);
    EXPECT_LE(c.dealer, 2);
    EXPECT_EQ(c.lastTrickWinner, -1);
    EXPECT_EQ(c.lastTrickLeader, -1);
    EXPECT_EQ(c.contraSeat, -1);
    EXPECT_EQ(c.settlementMode, -1);
    EXPECT_EQ(c.seatKinds[0], 0);
    EXPECT_EQ(c.seatKinds[1], 1);
    EXPECT_EQ(c.seatKinds[2], 1);
    EXPECT_EQ(c.GetOwnGameKind(), 0);
    EXPECT_EQ(c.dealState->grandBase24, 1);
    EXPECT_EQ(gBidValueCount, 64);
    EXPECT_EQ(gBidValues[63], 264);
    EXPECT_EQ(c.player->GetSeatCount(), 3);
}

TEST(SkatControllerTest, StrategyCodesGiveStyleAndProfile) {
    SkatTable t;
    ASSERT_TRUE(t.table.Initialize(&t.settings, 0));
    SkatController& c = t.table;
    const struct {
        int seat, code, style, profile;
    } seats[] = {{0, 10, 2, 7}, {1, 20, 2, 12}, {2, 13, 13, 2}};
    for (const auto& s : seats) {
        EXPECT_EQ(c.strategyCodes[s.seat], s.code);
        EXPECT_EQ(c.playStyles[s.seat], s.style);
        EXPECT_EQ(c.player->seats[s.seat].profile, s.profile);
    }
    const struct {
        int code, style, profile;
    } codes[] = {{9, 1, 6},   {17, 4, 9},  {19, 1, 11}, {27, 4, 19}, {29, 1, 26},
                 {32, 4, 29}, {6, 2, 2},   {7, 2, 2},   {0, 2, 2},   {40, 40, 2}};
    for (const auto& code : codes) {
        c.SetSeatProfile(code.code, 1);
        EXPECT_EQ(c.playStyles[1], code.style) << code.code;
        EXPECT_EQ(c.player->seats[1].profile, code.profile) << code.code;
    }
    // Once a game is declared the style also goes into the seat's record and the declarer's.
    c.gameDeclared = 1;
    c.dealState->declarerSeat = 2;
    c.SetSeatProfile(11, 2);
    EXPECT_EQ(c.dealState->seatRecords[2].playStyle, 3);
    EXPECT_EQ(c.dealState->workRecord.playStyle, 3);
}

TEST(SkatControllerTest, DeclarationWordOfTheDealState) {
    SkatTable t;
    ASSERT_TRUE(t.table.Initialize(&t.settings, 0));
    SkatDealState& state = *t.table.dealState;
    state.gameType = kSkatRamsch;
    EXPECT_EQ(t.table.GetDeclarationWord(), kDeclRamsch);
    state.gameType = kSkatSuitGame;
    state.workRecord.contractByte = 1 | 8 | 0x10;
    state.workRecord.trumpSuit = 2;
    EXPECT_EQ(t.table.GetDeclarationWord(), kDeclSpades | kDeclHand | kDeclSchneider);
    state.gameType = kSkatNull;
    state.workRecord.contractByte = kContractNull;
    state.workRecord.nullVariant = kNullOuvert;
    EXPECT_EQ(t.table.GetDeclarationWord(), kDeclNullOuvert);
}

TEST(SkatControllerTest, TheDocumentControllerAttachesThroughInitialize) {
    SkatTable t;
    SkatDocumentController game;
    game.AttachDocument(&t.settings, nullptr, 0);
    EXPECT_EQ(game.statisticsMode, 1);
    EXPECT_NE(game.dealState, nullptr);
    EXPECT_EQ(GetHandleSize(game.listHandle), kSkatScoreListFreshSize);
    // The list empties again at the shell's request.
    static_cast<std::uint8_t*>(game.listHandle)[0] = 5;
    game.NewGameList();
    EXPECT_EQ(static_cast<std::uint8_t*>(game.listHandle)[0], 0);
}

TEST(SkatControllerTest, HandCountsOfThePlayer) {
    SkatTable t;
    ASSERT_TRUE(t.table.Initialize(&t.settings, 0));
    for (int seat = 0; seat < 3; ++seat)
        for (int p = 0; p < 12; ++p)
            t.table.player->seats[seat].hand[p] = p < 10 - seat ? static_cast<std::uint8_t>(p + 1) : 0;
    std::int16_t counts[4] = {};
    t.table.GetHandCounts(counts);
    EXPECT_EQ(counts[0], 10);
    EXPECT_EQ(counts[1], 9);
    EXPECT_EQ(counts[2], 12);
    EXPECT_EQ(counts[3], 8);
}

} // namespace
