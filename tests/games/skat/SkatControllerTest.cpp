// The Skat controller's frame: what Initialize and the settings leave, the strategy codes, the
// declaration word of the deal state, the document controller's attach.
#include <gtest/gtest.h>

#include <cstring>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDocumentController.h"
#include "games/skat/SkatRulesPlayer.h"
#include "records/SettingsLayout.h"

namespace {

// Zeroes all settings and then sets the few the tests rely on. Initialize is left to each test, so
// that a test can prepare global state before it.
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
    // An impossible count, so that the 64 checked below can only come from this Initialize and not
    // from an earlier test.
    gBidValueCount = -1;
    ASSERT_TRUE(t.table.Initialize(&t.settings, 0));
    SkatController& c = t.table;
    ASSERT_NE(c.dealState, nullptr);
    ASSERT_NE(c.player, nullptr);
    EXPECT_EQ(GetHandleSize(c.listHandle), kSkatScoreListFreshSize);
    EXPECT_EQ(c.listMode, 1);
    for (int place = 0; place < kSkatDeckSize; ++place)
        EXPECT_EQ(c.deck[place], 33);
    // Only the range is checked, as the test does not fix which seat deals first.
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
    // The last of the 64 values, at index 63: 264 is 11 times the Grand base of 24 chosen in the
    // settings.
    EXPECT_EQ(gBidValues[63], 264);
    EXPECT_EQ(c.player->GetSeatCount(), 3);
}

TEST(SkatControllerTest, StrategyCodesGiveStyleAndProfile) {
    SkatTable t;
    ASSERT_TRUE(t.table.Initialize(&t.settings, 0));
    SkatController& c = t.table;
    // Seat 0 takes the default strategy, stored as 7 and so code 10; seats 1 and 2 take their
    // codes from seatStyles unchanged. Code 13 stays its own style, with profile 2.
    const struct {
        int seat, code, style, profile;
    } seats[] = {{0, 10, 2, 7}, {1, 20, 2, 12}, {2, 13, 13, 2}};
    for (const auto& s : seats) {
        EXPECT_EQ(c.strategyCodes[s.seat], s.code);
        EXPECT_EQ(c.playStyles[s.seat], s.style);
        EXPECT_EQ(c.player->seats[s.seat].profile, s.profile);
    }
    // Codes 0, 6 and 7 all give style 2 with profile 2, while 40 is kept as the style itself,
    // again with profile 2.
    const struct {
        int code, style, profile;
    } codes[] = {{9, 1, 6},   {17, 4, 9},  {19, 1, 11}, {27, 4, 19}, {29, 1, 26},
                 {32, 4, 29}, {6, 2, 2},   {7, 2, 2},   {0, 2, 2},   {40, 40, 2}};
    for (const auto& code : codes) {
        // The code comes first and the seat second. Each pass overwrites seat 1, so the rows do
        // not depend on their order.
        c.SetSeatProfile(code.code, 1);
        EXPECT_EQ(c.playStyles[1], code.style) << code.code;
        EXPECT_EQ(c.player->seats[1].profile, code.profile) << code.code;
    }
    // Once a game is declared the style also goes into the seat's record and the declarer's.
    c.gameDeclared = 1;
    // The declarer is the same seat as in the call below; that is why the style, 3 for code 11, is
    // expected in the work record as well as in the seat's record.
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
    // The word is put together from two fields: the contract byte supplies Hand and Schneider, and
    // trump suit 2 supplies Spades.
    state.workRecord.contractByte = 1 | 8 | 0x10;
    state.workRecord.trumpSuit = 2;
    EXPECT_EQ(t.table.GetDeclarationWord(), kDeclSpades | kDeclHand | kDeclSchneider);
    state.gameType = kSkatNull;
    // The trump suit is still 2 from the suit game above, so this also shows that a Null word
    // takes no suit from it.
    state.workRecord.contractByte = kContractNull;
    state.workRecord.nullVariant = kNullOuvert;
    EXPECT_EQ(t.table.GetDeclarationWord(), kDeclNullOuvert);
}

TEST(SkatControllerTest, TheDocumentControllerAttachesThroughInitialize) {
    SkatTable t;
    SkatDocumentController game;
    // Initialize is not called here; the deal state and the score list checked below must come
    // from attaching the document.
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
    // Seat 0 gets 10 cards, seat 1 gets 9 and seat 2 gets 8; the remaining places are 0, which
    // means empty.
    for (int seat = 0; seat < 3; ++seat)
        for (int p = 0; p < 12; ++p)
            t.table.player->seats[seat].hand[p] = p < 10 - seat ? static_cast<std::uint8_t>(p + 1) : 0;
    std::int16_t counts[4] = {};
    t.table.GetHandCounts(counts);
    EXPECT_EQ(counts[0], 10);
    EXPECT_EQ(counts[1], 9);
    // The result is not indexed by seat throughout: entry 2 holds 12, and the 8 cards of seat 2
    // are counted in entry 3.
    EXPECT_EQ(counts[2], 12);
    EXPECT_EQ(counts[3], 8);
}

// A run with a different value in every field, so that a field written at the wrong place or
// read into the wrong field shows.
void FillRun(SkatController& c) {
    // Every card number occurs once in the deal copy, 1 to 32. The deck starts with five zeros and
    // then runs down from 32 at place 5 to 6 at place 31, so the two blocks cannot be mistaken for
    // each other.
    for (int place = 0; place < kSkatDeckSize; ++place) {
        c.dealCopy[place] = static_cast<std::uint8_t>(place + 1);
        c.deck[place] = static_cast<std::uint8_t>(place < 5 ? 0 : 37 - place); // 5 played
    }
    c.dealer = 2;
    // Both bytes of each value are nonzero and, apart from the first, differ, so swapped bytes
    // show. The 23 fields run from 0x101 to 0x117 in list order; changing that order changes the
    // values expected at the offsets.
    std::int16_t next = 0x101;
    for (std::int16_t* field :
         {&c.bidLimits[0], &c.bidLimits[1], &c.bidLimits[2], &c.bid, &c.contra, &c.re,
          &c.lastTrickCards[0], &c.lastTrickCards[1], &c.lastTrickCards[2], &c.playStyles[0],
          &c.playStyles[1], &c.playStyles[2], &c.gameDeclared, &c.gamesCount, &c.doublingGames,
          &c.claimActive, &c.claimPointsOut, &c.claimDeclarerPoints, &c.claimContract,
          &c.claimNullVariant, &c.reservedShort, &c.overbidSteps, &c.settlementMode})
        *field = next++;
    // The fields from here to the Contra seat are checked when a run is read, so they need valid
    // values instead of running numbers.
    c.declaration = kDeclClubs | kDeclHand | kDeclSchneider;
    c.lastTrickWinner = 1;
    c.lastTrickLeader = 0;
    c.claimer = -1;
    c.contraSeat = 2;
    c.reservedLong = 0x01020304;
    // Nonzero on purpose: the writer must put zeros in the spare bytes and not these contents.
    std::memset(c.reservedBytes, 0x5A, sizeof c.reservedBytes);
}

// Returns the field unsigned, so a stored -1 reads as 0xFFFF. The bytes 01 17 give 0x117 in
// big-endian order, and 17 01 gives the same in little-endian order.
int Short(const std::uint8_t* bytes, int at, bool bigEndian) {
    return bigEndian ? bytes[at] << 8 | bytes[at + 1] : bytes[at] | bytes[at + 1] << 8;
}

TEST(SkatControllerTest, TheRunLiesAtItsOffsetsAndComesBackInBothByteOrders) {
    SkatController source;
    FillRun(source);
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        std::uint8_t bytes[kSkatControllerRunSize];
        // Prefilled with a nonzero value, so that a byte the writer skips is noticed, above all
        // among the spare bytes expected to be zero.
        std::memset(bytes, 0xEE, sizeof bytes);
        source.WriteRun(bytes, bigEndian);
        // The saved game's layout: both deals as bytes, then the 16-bit fields from 64, the
        // reserved long at 116, the last three 16-bit fields, 34 spare bytes written as zero.
        EXPECT_EQ(0, std::memcmp(bytes, source.dealCopy, kSkatDeckSize));
        EXPECT_EQ(0, std::memcmp(bytes + 32, source.deck, kSkatDeckSize));
        const struct {
            int offset, value;
        } fields[] = {{64, 2},      {66, 0x101}, {70, 0x103}, {72, 0x104}, {76, 0x106},
                      {78, 0x107},  {84, 0x10A}, {88, 0x10C}, {90, 0x10D}, {92, 0x68},
                      {94, 0x10E},  {96, 1},     {98, 0},     {100, 0x10F}, {102, 0x110},
                      {104, 0xFFFF}, {106, 0x111}, {112, 0x114}, {114, 2},   {120, 0x115},
                      {122, 0x116}, {124, 0x117}};
        for (const auto& field : fields)
            EXPECT_EQ(Short(bytes, field.offset, bigEndian), field.value) << field.offset;
        const std::uint8_t reservedLong[4] = {1, 2, 3, 4};
        // The long is 0x01020304: big-endian order stores 1 2 3 4, little-endian order 4 3 2 1,
        // hence the index 3 - i.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bytes[116 + i], reservedLong[bigEndian ? i : 3 - i]);
        for (int at = 126; at < kSkatControllerRunSize; ++at)
            EXPECT_EQ(bytes[at], 0) << at;

        SkatController read;
        ASSERT_TRUE(read.ReadRun(bytes, bigEndian));
        std::uint8_t again[kSkatControllerRunSize];
        // Writing the run again compares all stored fields at once; a value read into the wrong
        // member would come out at another offset.
        read.WriteRun(again, bigEndian);
        EXPECT_EQ(0, std::memcmp(bytes, again, sizeof bytes));
        EXPECT_EQ(read.settlementMode, 0x117);
        EXPECT_EQ(read.contraSeat, 2);
        EXPECT_EQ(read.reservedLong, 0x01020304);
    }
}

TEST(SkatControllerTest, ADamagedRunIsRefusedAndChangesNothing) {
    SkatController source;
    FillRun(source);
    std::uint8_t good[kSkatControllerRunSize];
    // Written in the default byte order, which has to be little-endian because the damages below
    // are patched in low byte first.
    source.WriteRun(good);
    // Each row changes one value of a valid run. The deck starts at 32, so offset 38 is its place
    // 6; writing 32 there repeats the card at place 5. 0xFFFF is -1, refused for the dealer
    // although the valid run holds it for the claimer, and 0xFFFE is -2.
    const struct {
        const char* what;
        int offset;
        int value; // written little-endian, one byte or a 16-bit field from 64 on
    } damages[] = {
        {"a card above 33 in the deal copy", 7, 34},
        {"a card twice in the deal copy", 1, 1},
        {"a card twice in the deck", 38, 32},
        {"the dealer out of range", 64, 3},
        {"no dealer", 64, 0xFFFF},
        {"an invalid declaration", 92, kDeclClubs | kDeclSpades},
        {"a Null word with a trump suit", 92, kDeclNull | kDeclHearts},
        {"the last winner out of range", 96, 3},
        {"the last leader below -1", 98, 0xFFFE},
        {"the claimer out of range", 104, 5},
        {"the Contra seat out of range", 114, 3},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::uint8_t bytes[kSkatControllerRunSize];
        std::memcpy(bytes, good, sizeof bytes);
        bytes[damage.offset] = static_cast<std::uint8_t>(damage.value);
        if (damage.offset >= 64)
            bytes[damage.offset + 1] = static_cast<std::uint8_t>(damage.value >> 8);
        SkatController target;
        // These values differ from those in the run. Since some damages lie near its end, they
        // survive only if the whole run is checked before the first field is stored.
        target.dealer = 1;
        target.gamesCount = 7;
        target.dealCopy[0] = 9;
        EXPECT_FALSE(target.ReadRun(bytes));
        EXPECT_EQ(target.dealer, 1);
        EXPECT_EQ(target.gamesCount, 7);
        EXPECT_EQ(target.dealCopy[0], 9);
    }
    // Empty places (33) and played places (0) may repeat; no declaration yet is 0.
    std::uint8_t bytes[kSkatControllerRunSize];
    std::memcpy(bytes, good, sizeof bytes);
    // Places 0 to 9 of the deck become empty; the cards left, 27 down to 6, are still all
    // different, so only the repeated 33 is put to the test.
    std::memset(bytes + 32, 33, 10);
    bytes[92] = bytes[93] = 0;
    SkatController target;
    EXPECT_TRUE(target.ReadRun(bytes));
}

} // namespace
