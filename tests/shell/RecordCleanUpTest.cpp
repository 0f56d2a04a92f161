// The clean-up of records read from files: each field outside what its dialog allows comes
// back into range, strings end inside their buffers, and a record the program wrote itself
// passes unchanged.
#include "settings/RecordCleanUp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "platform/StringLists.h"
#include "settings/OptionRecords.h"

namespace {

class RecordCleanUpTest : public testing::Test {
  protected:
    void SetUp() override { savedLanguage = gLanguageEnglish; }
    void TearDown() override { gLanguageEnglish = savedLanguage; }
    std::uint8_t savedLanguage = 0;
};

// Leaves the language switch on German after returning; the fixture's TearDown puts the old value
// back.
SchafkopfOptions GermanDefaults() {
    gLanguageEnglish = 0;
    SchafkopfOptions r;
    SetSchafkopfOptionDefaults(&r);
    return r;
}

// One field out of range each, and the value the clean-up must leave (from the ranges of the
// Settings, Stakes and Additional Settings dialogs; a choice outside its list takes the
// German default).
TEST_F(RecordCleanUpTest, SchafkopfFieldsOutOfRangeComeBackIntoRange) {
    using R = SchafkopfOptions;
    // Each case damages a field, reads it back as an int and names the value wanted. Amounts go to
    // the nearer limit: a stake of 1000 becomes 999 and one of -5 becomes 0. Choices from a list
    // go back to the default: suggestion style 5 becomes 7. Bit sets lose their unknown bits: 0x3F
    // becomes 0x1F. Of a style just the low byte is mended: 0x0100 has low byte 0, which becomes
    // the first player's default 6, while the high byte stays, giving 0x0106.
    struct Case {
        const char* name;
        std::function<void(R&)> damage;
        std::function<int(const R&)> field;
        int want;
    } cases[] = {
        {"partnership 3", [](R& r) { r.partnershipMode = 3; },
         [](const R& r) { return r.partnershipMode; }, 2},
        {"all passed -1", [](R& r) { r.allPassRule = -1; },
         [](const R& r) { return r.allPassRule; }, 0},
        {"trump suit Eichel", [](R& r) { r.trumpSuit = 3; }, [](const R& r) { return r.trumpSuit; },
         1},
        {"suggestion style 5 (no list entry)", [](R& r) { r.suggestionStyle = 5; },
         [](const R& r) { return r.suggestionStyle; }, 7},
        {"player 2 style 0", [](R& r) { r.opponentStyles[1] = 0; },
         [](const R& r) { return r.opponentStyles[1]; }, 7},
        {"player 3 style 21 (above the list)", [](R& r) { r.opponentStyles[2] = 21; },
         [](const R& r) { return r.opponentStyles[2]; }, 7},
        {"style's high byte kept", [](R& r) { r.opponentStyles[0] = 0x0100; },
         [](const R& r) { return r.opponentStyles[0]; }, 0x0106},
        {"bock games -1", [](R& r) { r.bockGames = -1; }, [](const R& r) { return r.bockGames; },
         0},
        {"bock games 40", [](R& r) { r.bockGames = 40; }, [](const R& r) { return r.bockGames; },
         3},
        {"base stake 1000", [](R& r) { r.baseStake = 1000; },
         [](const R& r) { return r.baseStake; }, 999},
        {"Ramsch stake -5", [](R& r) { r.ramschStake = -5; },
         [](const R& r) { return r.ramschStake; }, 0},
        {"shoot the moon 70000", [](R& r) { r.shootTheMoonStake = 70000; },
         [](const R& r) { return r.shootTheMoonStake; }, 999},
        {"running trumps from 0", [](R& r) { r.laufendeFrom = 0; },
         [](const R& r) { return r.laufendeFrom; }, 1},
        {"solo running trumps from 9", [](R& r) { r.soloLaufendeFrom = 9; },
         [](const R& r) { return r.soloLaufendeFrom; }, 6},
        {"first partner card 0", [](R& r) { r.partnerCards[0] = 0; },
         [](const R& r) { return r.partnerCards[0]; }, 29},
        {"second partner card 33", [](R& r) { r.partnerCards[1] = 33; },
         [](const R& r) { return r.partnerCards[1]; }, 21},
        {"partner card the King of Gras, not of the trump suit",
         [](R& r) { r.partnerCards[0] = 22; }, [](const R& r) { return r.partnerCards[0]; }, 29},
        {"partner card the Seven of Hearts without Sevens",
         [](R& r) {
             // Card 9 belongs to the default trump suit and is refused here because of the short
             // deck, so both fields have to be set. The card falls back to the default of its own
             // place, 21.
             r.shortDeck = 1;
             r.partnerCards[1] = 9;
         },
         [](const R& r) { return r.partnerCards[1]; }, 21},
        {"both partner cards the same", [](R& r) { r.partnerCards[0] = r.partnerCards[1] = 21; },
         [](const R& r) { return r.partnerCards[0] * 100 + r.partnerCards[1]; }, 2129},
        {"series end 2", [](R& r) { r.seriesEnd = 2; }, [](const R& r) { return r.seriesEnd; }, 1},
        {"games -4", [](R& r) { r.seriesGameCount = -4; },
         [](const R& r) { return r.seriesGameCount; }, 0},
        {"time limit 3", [](R& r) { r.timeLimitMode = 3; },
         [](const R& r) { return r.timeLimitMode; }, 1},
        {"minutes 0", [](R& r) { r.timeLimitMinutes = 0; },
         [](const R& r) { return r.timeLimitMinutes; }, 100},
        {"required solos above the games",
         [](R& r) {
             // The limit for required solos is the number of games in the series, not a constant:
             // with 8 games, 12 solos become 8.
             r.seriesGameCount = 8;
             r.requiredSoloCount = 12;
         },
         [](const R& r) { return r.requiredSoloCount; }, 8},
        {"short deck switch 7", [](R& r) { r.shortDeck = 7; },
         [](const R& r) { return r.shortDeck; }, 1},
        {"additional points with bit 32", [](R& r) { r.additionalPoints = 0x3F; },
         [](const R& r) { return r.additionalPoints; }, 0x1F},
        {"solo bits above 4096", [](R& r) { r.allowedGames = 0x7FFFFFFF; },
         [](const R& r) { return r.allowedGames; }, 0x1FFF},
        {"statistics counter -1", [](R& r) { r.statistics[3] = -1; },
         [](const R& r) { return r.statistics[3]; }, 0},
        {"league place -7", [](R& r) { r.placeStatistics[9] = -7; },
         [](const R& r) { return r.placeStatistics[9]; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, so that the clean-up's true can come from this one damage
        // alone.
        R record = GermanDefaults();
        c.damage(record);
        EXPECT_TRUE(CleanUpSchafkopfOptions(&record));
        // The pair of partner cards is checked as one number. Two cards 21 must come back as 21
        // and 29, packed as 21 * 100 + 29 = 2129: the first card stays and the second takes the
        // other default.
        EXPECT_EQ(c.field(record), c.want);
        // The values the clean-up puts in must pass its own checks, or a record would count as
        // changed at every reading.
        EXPECT_FALSE(CleanUpSchafkopfOptions(&record)); // nothing left to do
    }
}

TEST_F(RecordCleanUpTest, StringsEndInsideTheirBuffers) {
    SchafkopfOptions b = GermanDefaults();
    // No NUL is left anywhere in the buffer, as a damaged file might bring it.
    std::memset(b.keys, 'k', sizeof b.keys);
    std::memset(b.currencyName, 'c', sizeof b.currencyName);
    DoppelkopfOptions a;
    SetDoppelkopfOptionDefaults(&a);
    std::memset(a.keys, 'd', sizeof a.keys);
    EXPECT_TRUE(CleanUpSchafkopfOptions(&b));
    EXPECT_TRUE(CleanUpDoppelkopfOptions(&a));
    // The length shows that the last byte alone became NUL and the text before it was kept whole.
    EXPECT_EQ(std::strlen(b.keys), sizeof b.keys - 1);
    EXPECT_EQ(std::strlen(b.currencyName), sizeof b.currencyName - 1);
    EXPECT_EQ(std::strlen(a.keys), sizeof a.keys - 1);
}

// What the program writes itself passes untouched: both languages' defaults, and the edges
// the dialogs allow.
TEST_F(RecordCleanUpTest, RecordsWithinTheDialogsRangesStayAsTheyAre) {
    // Both languages are needed because their defaults differ, for example in the allowed games: 0
    // in English and 0x1F1F in German.
    for (std::uint8_t english : {0, 1}) {
        gLanguageEnglish = english;
        SchafkopfOptions b;
        SetSchafkopfOptionDefaults(&b);
        DoppelkopfOptions a;
        SetDoppelkopfOptionDefaults(&a);
        // Converted to int for the message, as a std::uint8_t would be printed as a character.
        EXPECT_FALSE(CleanUpSchafkopfOptions(&b)) << int{english};
        EXPECT_FALSE(CleanUpDoppelkopfOptions(&a)) << int{english};
    }
    // All the edges go into one record and one call: a false return means that not one of them was
    // altered.
    SchafkopfOptions edges = GermanDefaults();
    edges.partnershipMode = 1;
    // Goes together with the Seven of Schellen below, which is a permitted partner card because
    // Schellen is the trump suit here.
    edges.trumpSuit = 0;
    edges.partnerCards[0] = 1; // the Seven of the trump suit Schellen
    edges.partnerCards[1] = 4; // the Unter of Schellen
    edges.baseStake = 999;
    edges.soloStake = 0;
    edges.shootTheMoonStake = 999;
    edges.laufendeFrom = 6;
    edges.soloLaufendeFrom = 1;
    edges.suggestionStyle = 19;
    edges.opponentStyles[0] = 1;
    edges.allPassRule = 3;
    edges.seriesEnd = 8;
    // With no games in the series the limit for required solos is 0 too, so the next field has to
    // be 0 as well.
    edges.seriesGameCount = 0;
    edges.requiredSoloCount = 0;
    edges.timeLimitMode = 2;
    // The lowest time that stays; 0 minutes would be replaced by 100.
    edges.timeLimitMinutes = 1;
    edges.bockGames = 0;
    // Counters are mended when negative but have no upper limit below the type's own.
    edges.statistics[0] = std::numeric_limits<std::int32_t>::max();
    edges.expectedValues[4] = -5000; // the balance may be negative
    EXPECT_FALSE(CleanUpSchafkopfOptions(&edges));
}

TEST_F(RecordCleanUpTest, DoppelkopfFieldsOutOfRangeComeBackIntoRange) {
    DoppelkopfOptions a;
    SetDoppelkopfOptionDefaults(&a);
    // All fields are damaged in one record, so each check below also shows that mending one field
    // does not disturb another. Choices return to their defaults (top card 3, styles 22 and 21),
    // whereas counts and delays below zero become 0.
    a.specialTopCard = 0;
    a.suggestionStyle = 25;
    a.opponentStyles[1] = -1;
    a.bockGames = -1;
    a.seriesEnd = 0;
    a.timeLimitMinutes = -3;
    a.statistics[0] = -1;
    // These times are filled with -1 by default, so a damaged one goes to -1 and not to 0.
    a.playerTimes[2].forcedTimes[4] = -30;
    a.playerTimes[2].reliable = 9;
    a.announceDelay = -1;
    EXPECT_TRUE(CleanUpDoppelkopfOptions(&a));
    EXPECT_EQ(a.specialTopCard, 3);
    EXPECT_EQ(a.suggestionStyle, 22);
    EXPECT_EQ(a.opponentStyles[1], 21);
    EXPECT_EQ(a.bockGames, 0);
    EXPECT_EQ(a.seriesEnd, 1);
    EXPECT_EQ(a.timeLimitMinutes, 100);
    EXPECT_EQ(a.statistics[0], 0);
    EXPECT_EQ(a.playerTimes[2].forcedTimes[4], -1);
    EXPECT_EQ(a.playerTimes[2].reliable, 1);
    EXPECT_EQ(a.announceDelay, 0);
}

// The fields the preference reader always mended are in the settings tests; these are the
// ones a saved game's settings also bring.
TEST_F(RecordCleanUpTest, SettingsFieldsOutOfRangeComeBackIntoRange) {
    SettingsBody b{};
    // A zeroed body is not a valid one by itself: fields such as the voices and the Grand-ouvert
    // value get permitted values first.
    b.cardSize = kCardSizeLarge;
    b.tableMode = kTableModePractice;
    b.cardSet = 3;
    b.motive = 2;
    b.storyMode = 1;
    const std::int32_t voices[6] = {1, 2, 3, 5, 6, 7};
    std::memcpy(b.playerVoices, voices, sizeof voices);
    b.grandOuvertValue = 30;
    // Shows that the starting body passes, so the true further down comes from the fields damaged
    // after this line.
    EXPECT_FALSE(CleanUpSettingsBody(&b));
    // The replacement depends on the place in the array: the bad voice at index 1 becomes 2, the
    // one at index 5 becomes 1.
    b.playerVoices[1] = 4;
    b.playerVoices[5] = 8;
    b.cardDelay = -1;
    b.putAwayDelay = -20;
    b.movieFilter = 7;
    // A switch with any other value than 0 or 1 counts as on: 2 here and -1 in the sound classes
    // both become 1.
    b.singleClickPlay = 2;
    b.soundClasses[4] = -1;
    EXPECT_TRUE(CleanUpSettingsBody(&b));
    EXPECT_EQ(b.playerVoices[1], 2);
    EXPECT_EQ(b.playerVoices[5], 1);
    EXPECT_EQ(b.cardDelay, 0);
    EXPECT_EQ(b.putAwayDelay, 0);
    EXPECT_EQ(b.movieFilter, 3);
    EXPECT_EQ(b.singleClickPlay, 1);
    EXPECT_EQ(b.soundClasses[4], 1);
}

// The Skat rules and the statistics a file brings: switches are 0 or 1, the Grand-ouvert value
// one of 24, 30 and 36 (0 means 36), the doubling triggers those the scoring knows, a
// doubling series not negative, the human's strategy code one its seat takes; counters are
// not negative, and a network game's mark does not outlive the program that set it.
TEST_F(RecordCleanUpTest, SkatRulesAndStatisticsComeBackIntoRange) {
    SettingsBody b{};
    b.cardSize = kCardSizeLarge;
    b.tableMode = kTableModePractice;
    b.cardSet = 1;
    b.motive = 1;
    b.storyMode = 2;
    const std::int32_t voices[6] = {1, 2, 3, 5, 1, 1};
    std::memcpy(b.playerVoices, voices, sizeof voices);
    b.grandOuvertValue = 0;
    b.skatRamschOnPass = 5;
    b.skatContraOn = -1;
    b.skatTournamentPoints = 2;
    // In the low half the bits 0x200, 0x10 and 0x01 are set. Of these the scoring knows just 0x10,
    // so that is all that remains; the whole high half goes too.
    b.skatDoublingTriggers = 0x7FFF0211;
    b.skatDoublingGames = -2;
    b.skatDefaultStrategy = 33;
    b.statistics[7] = -4;
    b.statisticsCounters[61] = -1;
    b.skatGamesPlayed = -7;
    // A valid switch value, yet it is cleared all the same, unlike the other switches, which keep
    // a 1.
    b.networkGame = 1;
    EXPECT_TRUE(CleanUpSettingsBody(&b));
    EXPECT_EQ(b.grandOuvertValue, 36);
    EXPECT_EQ(b.skatRamschOnPass, 1);
    EXPECT_EQ(b.skatContraOn, 1);
    EXPECT_EQ(b.skatTournamentPoints, 1);
    EXPECT_EQ(b.skatDoublingTriggers, 0x10);
    EXPECT_EQ(b.skatDoublingGames, 0);
    EXPECT_EQ(b.skatDefaultStrategy, 26);
    EXPECT_EQ(b.statistics[7], 0);
    EXPECT_EQ(b.statisticsCounters[61], 0);
    EXPECT_EQ(b.skatGamesPlayed, 0);
    EXPECT_EQ(b.networkGame, 0);
    // The second pass must find nothing to do. It also shows that a Grand-ouvert value of 36 is
    // accepted, which is why the loop below tries just 24 and 30.
    EXPECT_FALSE(CleanUpSettingsBody(&b));
    // The values the dialogs give stay.
    for (std::int16_t value : {24, 30}) {
        b.grandOuvertValue = value;
        // The doubling series is mended when negative; 99 is not cut down, whereas the Schafkopf
        // record limits its bock games to 3.
        b.skatDoublingGames = 99;
        b.skatDefaultStrategy = 29;
        EXPECT_FALSE(CleanUpSettingsBody(&b)) << value;
    }
}

// AddToCounter must stop at the end of the range instead of wrapping: 2147483645 + 120 is
// 2147483765, above the largest 32-bit value, so the counter stays at 2147483647. Sums inside the
// range are exact, also across zero: -3 + 10 = 7.
TEST_F(RecordCleanUpTest, CountersStopAtTheirLimits) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t start;
        std::int64_t amount;
        std::int32_t want;
    } cases[] = {{5, 1, 6}, {kMax, 1, kMax}, {kMax - 2, 120, kMax}, {kMin, -1, kMin}, {-3, 10, 7}};
    for (const auto& c : cases) {
        std::int32_t counter = c.start;
        AddToCounter(&counter, c.amount);
        EXPECT_EQ(counter, c.want) << c.start << " + " << c.amount;
    }
}

} // namespace
