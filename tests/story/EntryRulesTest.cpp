// The entry's rules without a window: bonus percentages per room, the pot's text, the typed
// wager, the decks of a random choice of card faces and the house rules of each game.
#include "story/EntryRules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/StringLists.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"

namespace {

// Every test gets its own copy of the three records with all fields zero, so it sets only what it
// needs, and a field that is still 0 afterwards shows that a call left it alone.
class EntryRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(&body_, 0, sizeof body_);
        std::memset(&optionsA_, 0, sizeof optionsA_);
        std::memset(&optionsB_, 0, sizeof optionsB_);
    }
    // The language flag is a global that outlives the fixture. Without this reset, a test that
    // switched to English would change the deck order seen by the next one.
    void TearDown() override { gLanguageEnglish = 0; }
    SettingsBody body_;
    DoppelkopfOptions optionsA_;
    SchafkopfOptions optionsB_;
};

// The decks this program ships, in the deck manager's order: German suits (kind 10), English
// pattern (7), French (4), Paris (5), Traditional (6), International (12).
constexpr std::int16_t kOurDecks[] = {10, 7, 4, 5, 6, 12};

} // namespace

TEST_F(EntryRulesTest, EachRoomGroupHasItsPercentagesAndOtherRoomsKeepTheirs) {
    struct Case {
        int room;
        std::int16_t percents[kBonusCount];
    } cases[] = {
        {2, {10, 10, 20, 25, 25, 25, 25}}, {4, {10, 10, 20, 25, 25, 25, 25}},
        {5, {5, 5, 5, 15, 25, 25, 25}},    {6, {5, 5, 5, 15, 25, 25, 25}},
        {7, {0, 0, 0, 10, 20, 20, 20}},    {8, {0, 0, 0, 10, 20, 20, 20}},
    };
    for (const Case& c : cases) {
        std::int16_t percents[kBonusCount] = {};
        // ASSERT rather than EXPECT: if the room is refused, the array holds only its zeros and
        // comparing the seven boxes would say nothing.
        ASSERT_TRUE(RoomBonusPercents(c.room, percents)) << c.room;
        for (int i = 0; i < kBonusCount; ++i)
            EXPECT_EQ(percents[i], c.percents[i]) << "room " << c.room << " box " << i;
    }
    for (int room : {0, 1, 9}) {
        // The array starts with distinct nonzero values, so that a refused room which cleared or
        // partly filled it would show at the first or the last box.
        std::int16_t percents[kBonusCount] = {1, 2, 3, 4, 5, 6, 7};
        EXPECT_FALSE(RoomBonusPercents(room, percents)) << room;
        EXPECT_EQ(percents[0], 1);
        EXPECT_EQ(percents[6], 7);
    }
    // The percentages are the ones the game's money reads after the life wager and the rules.
    BonusPercents(body_)[6] = 20;
    BonusRules(body_) = kBonusCardSetB;
    LifeWager(body_) = 1;
    // The accessors share one array: the life wager is entry 0, the rule bits are entry 1 and the
    // percentages start at entry 2, so box 6 lies at 2 + 6 = 8. Moving any of them breaks the
    // other readers of pubState.
    EXPECT_EQ(body_.pubState[8], 20);
    EXPECT_EQ(body_.pubState[1], 64);
    EXPECT_EQ(body_.pubState[0], 1);
}

// Only the first group drops its leading zeros; later ones are padded to three digits, so 12005
// gives "12 005" and not "12 5".
TEST_F(EntryRulesTest, ThePotGroupsItsDigitsByThree) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1 000"},
        {12005, "12 005"},
        {999999, "999 999"},
        {1000000, "1 000 000"},
        {1234567, "1 234 567"},
    };
    for (const auto& [pot, text] : cases)
        EXPECT_EQ(PotText(pot), text) << pot;
}

TEST_F(EntryRulesTest, TheWagerIsReadWithADecimalCommaAndRoundedToCents) {
    const std::pair<const char*, double> numbers[] = {
        {"2,5", 2.5}, {"2.5", 2.5}, {" 30 ", 30.0}, {"0,29", 0.29}, {"100", 100.0}};
    for (const auto& [text, expected] : numbers) {
        // No valid text here gives -1, so a call that reports success without storing a number
        // fails the comparison below.
        double wager = -1;
        EXPECT_TRUE(ParseWagerText(text, &wager)) << text;
        EXPECT_DOUBLE_EQ(wager, expected) << text;
    }
    // The whole text must be one number: blanks around it are accepted, as in " 30 " above, but a
    // second comma, a word after the number or a comma without digits refuses it.
    for (const char* text : {"abc", "", " ", "2,5,1", "30 Taler", ","}) {
        double wager = -1;
        EXPECT_FALSE(ParseWagerText(text, &wager)) << "\"" << text << "\"";
    }
    // 0.29 * 100 is 28.999...: truncating would take a cent from the player.
    EXPECT_EQ(WagerToCents(0.29), 29);
    EXPECT_EQ(WagerToCents(2.5), 250);
}

// The range is checked on the typed amount first, and only an accepted wager is lowered to the
// capital. So 100 with 5000 cents in hand passes and becomes 5000, while 100,01 is refused even
// with 50000 cents, not cut down to 100.
TEST_F(EntryRulesTest, TheEntranceTakesAWagerInRangeLoweredToTheCapital) {
    // Room 2 to win is 30 to 100, per point (Schafkopf) 0.01 to 0.2.
    struct Case {
        const char* text;
        // The bounds are in the unit the player types, the capital and the result in cents.
        double low, high;
        std::int32_t capital;
        bool accepted;
        std::int32_t cents;
    } cases[] = {
        {"30", 30, 100, 5000, true, 3000},    {"100", 30, 100, 20000, true, 10000},
        {"100", 30, 100, 5000, true, 5000},   {"2,5", 0.01, 0.2, 2999, false, 0},
        {"0,2", 0.01, 0.2, 2999, true, 20},   {"0.01", 0.01, 0.2, 2999, true, 1},
        {"0,29", 0.1, 0.4, 2999, true, 29},   {"29.99", 30, 100, 5000, false, 0},
        {"100,01", 30, 100, 50000, false, 0}, {"abc", 30, 100, 5000, false, 0},
        {"-50", 30, 100, 5000, false, 0},     {"1e30", 30, 100, 5000, false, 0},
    };
    for (const Case& c : cases) {
        std::int32_t cents = -1;
        EXPECT_EQ(CheckEntranceWager(c.text, c.low, c.high, c.capital, &cents), c.accepted)
            << c.text;
        // After a refusal only the return value counts; what cents then holds is left open.
        if (c.accepted) {
            EXPECT_EQ(cents, c.cents) << c.text;
        }
    }
    body_.cashDimes = 299;
    body_.cashCents = 9;
    // The capital is kept in two fields, dimes and single cents: 299 x 10 + 9 = 2999.
    EXPECT_EQ(CapitalCents(body_), 2999);
    // A tournament of 2 to 10 game days seats 6 to 1536 players.
    EXPECT_EQ(3 * RaisePower(2, 2 - 1), 6);
    EXPECT_EQ(3 * RaisePower(2, 10 - 1), 1536);
    EXPECT_EQ(RaisePower(2, 0), 1);
}

// The numbers are positions in kOurDecks counted from 1, not deck kinds. Each list opens with deck
// 1 and each box adds two more: standard faces 1 and 6, set A 2 and 5, set B 3 and 4. A deck may
// therefore stand twice, and all boxes together give seven entries.
TEST_F(EntryRulesTest, EachCardFaceBoxAloneGivesThreeDecksToDrawFrom) {
    struct Case {
        bool english;
        int rules;
        std::vector<int> decks;
    } cases[] = {
        {false, kBonusStandardFaces, {1, 1, 6}},
        {false, kBonusCardSetA, {1, 2, 5}},
        {false, kBonusCardSetB, {1, 3, 4}},
        {false, kCardFaceBonuses, {1, 1, 2, 3, 4, 5, 6}},
        {false, 0, {1}},
        // With the English resources the German deck belongs to set A and the English one not.
        {true, kBonusStandardFaces, {1, 2, 6}},
        {true, kBonusCardSetA, {1, 1, 5}},
    };
    for (const Case& c : cases) {
        gLanguageEnglish = c.english ? 1 : 0;
        EXPECT_EQ(RandomFaceDecks(c.rules, kOurDecks, 6), c.decks)
            << "rules " << c.rules << (c.english ? " English" : "");
    }
    gLanguageEnglish = 0;
    // Only the German deck installed: no real choice.
    EXPECT_LT(RandomFaceDecks(kBonusStandardFaces, kOurDecks, 1).size(), kLeastFaceChoice);
}

TEST_F(EntryRulesTest, HouseRulesAreAppliedAndRecognisedPerGame) {
    // The Skat rule is in force when its field is 1, the others when their fields are 0. These
    // starting values therefore put all three games outside their house rules.
    body_.skatTournamentPoints = 0;
    optionsA_.diamondAcesTop = optionsA_.secondHeartTenWins = 1;
    optionsA_.throwInAllowed = optionsA_.cardExchange = 1;
    optionsB_.withPot = 1;
    for (GameKind kind : {GameKind::kSkat, GameKind::kDoppelkopf, GameKind::kSchafkopf}) {
        EXPECT_TRUE(HasHouseRules(kind));
        EXPECT_FALSE(HouseRulesInForce(kind, body_, &optionsA_, &optionsB_));
    }
    // Schafkopf goes first, while the other two records still differ from their house rules, so a
    // call that touched them would show.
    ApplyHouseRulesOf(GameKind::kSchafkopf, body_, &optionsA_, &optionsB_);
    EXPECT_EQ(optionsB_.withPot, 0);
    EXPECT_EQ(body_.skatTournamentPoints, 0) << "only the game's own rules change";
    EXPECT_EQ(optionsA_.diamondAcesTop, 1);
    ApplyHouseRulesOf(GameKind::kDoppelkopf, body_, &optionsA_, &optionsB_);
    EXPECT_EQ(optionsA_.diamondAcesTop + optionsA_.secondHeartTenWins + optionsA_.throwInAllowed +
                  optionsA_.cardExchange,
              0);
    ApplyHouseRulesOf(GameKind::kSkat, body_, &optionsA_, &optionsB_);
    EXPECT_EQ(body_.skatTournamentPoints, 1);
    for (GameKind kind : {GameKind::kSkat, GameKind::kDoppelkopf, GameKind::kSchafkopf})
        EXPECT_TRUE(HouseRulesInForce(kind, body_, &optionsA_, &optionsB_));
    // Throwing in is not part of what the Doppelkopf check looks at.
    optionsA_.throwInAllowed = 1;
    EXPECT_TRUE(HouseRulesInForce(GameKind::kDoppelkopf, body_, &optionsA_, &optionsB_));

    EXPECT_EQ(HouseRulesTextId(GameKind::kSkat), 647);
    EXPECT_EQ(HouseRulesTextId(GameKind::kDoppelkopf), 646);
    EXPECT_EQ(HouseRulesTextId(GameKind::kSchafkopf), 648);
    EXPECT_FALSE(HasHouseRules(GameKind::kNone));
    // By now all three records satisfy their house rules, so the refusal comes from the game kind
    // alone.
    EXPECT_FALSE(HouseRulesInForce(GameKind::kNone, body_, &optionsA_, &optionsB_));
}

TEST_F(EntryRulesTest, TheMisplayRuleIsTheCurrentGamesOnly) {
    EXPECT_TRUE(SetMisplayRule(GameKind::kSchafkopf, true, body_, &optionsA_, &optionsB_));
    EXPECT_EQ(optionsB_.misplayLoses, 1);
    EXPECT_EQ(body_.skatIllegalCardLoses, 0) << "a Schafkopf table leaves the Skat rule alone";
    EXPECT_EQ(optionsA_.misplayLoses, 0);
    EXPECT_TRUE(SetMisplayRule(GameKind::kSkat, true, body_, &optionsA_, &optionsB_));
    EXPECT_EQ(body_.skatIllegalCardLoses, 1);
    // Switching the rule off also returns true: the result tells whether the game has such a rule,
    // not the value it was given.
    EXPECT_TRUE(SetMisplayRule(GameKind::kSchafkopf, false, body_, &optionsA_, &optionsB_));
    EXPECT_EQ(optionsB_.misplayLoses, 0);
    EXPECT_FALSE(SetMisplayRule(GameKind::kNone, true, body_, &optionsA_, &optionsB_));
}
