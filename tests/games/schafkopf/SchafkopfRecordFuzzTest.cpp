// The preference file's three records with fields set to values no dialog gives, as a damaged
// or foreign file brings them: after the clean-up every field the table plays by lies in the
// range its dialog allows, and the computer players play Schafkopf deals and Skat games under
// those records without a debugging box (and, in the sanitizer build, without a report).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>

#include "SchafkopfSeries.h"
#include "games/skat/SkatSeries.h"
#include "settings/RecordCleanUp.h"
#include "support/AlertRecorder.h"

namespace {

constexpr std::int16_t kEdgeValues[] = {-32768, -2, -1, 0,  1,  2,  3,  4,  5,  6,  7,
                                        8,      9,  11, 12, 13, 16, 20, 21, 29, 33, 32767};

// Sets a few 16-bit places of the record to edge values or random bits.
template <class Record> void Damage(Record& record, std::mt19937& random) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n) {
        const std::size_t at = (random() % sizeof record) & ~std::size_t{1};
        const auto value = random() % 3 ? kEdgeValues[random() % std::size(kEdgeValues)]
                                        : static_cast<std::int16_t>(random());
        std::memcpy(bytes + at, &value, 2);
    }
}

// The rules the table deals and plays by, each set to an edge value now and then; the
// statistics counters at their largest value.
void DamageRules(SchafkopfOptions& r, std::mt19937& random) {
    std::int16_t* const fields[] = {
        &r.partnershipMode,   &r.allPassRule,       &r.trumpSuit,        &r.suggestionStyle,
        &r.opponentStyles[0], &r.opponentStyles[2], &r.bockGames,        &r.partnerCards[0],
        &r.partnerCards[1],   &r.laufendeFrom,      &r.soloLaufendeFrom, &r.shortDeck,
        &r.requiredSoloCount, &r.baseStake,         &r.soloStake,        &r.withPot};
    for (std::int16_t* field : fields)
        if (random() % 4 == 0)
            *field = kEdgeValues[random() % std::size(kEdgeValues)];
    if (random() % 2)
        r.additionalPoints = 0x1F; // every bock event
    if (random() % 4 == 0)
        for (std::int32_t& counter : r.statistics)
            counter = std::numeric_limits<std::int32_t>::max();
    if (random() % 4 == 0)
        r.expectedValues[4] = std::numeric_limits<std::int32_t>::min();
}

bool IsListedStyle(int field) {
    const int code = field & 0xff;
    return code >= 1 && code <= 19 && code % 5 != 0;
}

// The ranges of the Settings, Stakes and Additional Settings dialogs.
void ExpectInDialogRanges(const SchafkopfOptions& r) {
    EXPECT_TRUE(r.partnershipMode >= 0 && r.partnershipMode <= 2) << r.partnershipMode;
    EXPECT_TRUE(r.allPassRule >= 0 && r.allPassRule <= 3) << r.allPassRule;
    EXPECT_TRUE(r.trumpSuit == 0 || r.trumpSuit == 1) << r.trumpSuit;
    EXPECT_TRUE(IsListedStyle(r.suggestionStyle)) << r.suggestionStyle;
    for (std::int16_t style : r.opponentStyles)
        EXPECT_TRUE(IsListedStyle(style)) << style;
    EXPECT_TRUE(r.bockGames >= 0 && r.bockGames <= 3) << r.bockGames;
    for (int stake : {r.baseStake, r.schneiderStake, r.schwarzStake, r.soloStake,
                      r.soloSchneiderStake, r.soloSchwarzStake, r.begStake, r.youStake,
                      r.laufendeStake, r.ramschStake, r.noTrickStake})
        EXPECT_TRUE(stake >= 0 && stake <= 999) << stake;
    EXPECT_TRUE(r.shootTheMoonStake >= 0 && r.shootTheMoonStake <= 999);
    EXPECT_TRUE(r.laufendeFrom >= 1 && r.laufendeFrom <= 6);
    EXPECT_TRUE(r.soloLaufendeFrom >= 1 && r.soloLaufendeFrom <= 6);
    // Partner cards: the eight Obers and Unters, or Ace, Ten, King, Nine, Eight, Seven of the
    // trump suit (the Eight and Seven only with the whole deck); two different cards.
    for (int card : r.partnerCards) {
        const bool oberUnter = (card - 1) % 8 == 3 || (card - 1) % 8 == 4;
        const int step = card - 8 * r.trumpSuit;
        const bool trumpCard = step >= 1 && step <= 8 && (step > 2 || !r.shortDeck);
        EXPECT_TRUE(card >= 1 && card <= 32 && (oberUnter || trumpCard)) << card;
    }
    EXPECT_NE(r.partnerCards[0], r.partnerCards[1]);
    EXPECT_TRUE(r.seriesEnd == 1 || r.seriesEnd == 4 || r.seriesEnd == 8) << r.seriesEnd;
    EXPECT_GE(r.seriesGameCount, 0);
    EXPECT_GE(r.seriesTarget, 0);
    EXPECT_TRUE(r.timeLimitMode == 1 || r.timeLimitMode == 2) << r.timeLimitMode;
    EXPECT_GE(r.timeLimitMinutes, 1);
    EXPECT_TRUE(r.requiredSoloCount >= 0 && r.requiredSoloCount <= r.seriesGameCount);
    EXPECT_TRUE(r.shortDeck == 0 || r.shortDeck == 1);
    EXPECT_EQ(r.keys[sizeof r.keys - 1], '\0');
    EXPECT_EQ(r.currencyName[sizeof r.currencyName - 1], '\0');
    for (std::int32_t counter : r.statistics)
        EXPECT_GE(counter, 0);
}

// The settings' Skat rules and statistics, each set to an edge value now and then, the
// statistics at the top of their range; and the mark of a network game left in the file.
void DamageSettings(SettingsBody& b, std::mt19937& random) {
    std::int16_t* const fields[] = {&b.skatRamschOnPass,   &b.skatGrandBase24, &b.skatLostHandFull,
                                    &b.skatDoublingGames,  &b.grandOuvertValue,
                                    &b.skatDefaultStrategy, &b.skatGamesPlayed, &b.networkGame};
    for (std::int16_t* field : fields)
        if (random() % 4 == 0)
            *field = kEdgeValues[random() % std::size(kEdgeValues)];
    if (random() % 4 == 0)
        b.skatDoublingTriggers = static_cast<std::int32_t>(random());
    if (random() % 3 == 0)
        b.networkGame = 1;
    if (random() % 2)
        for (std::int32_t& counter : b.statistics)
            counter = std::numeric_limits<std::int32_t>::max();
    if (random() % 2)
        for (std::int32_t& counter : b.statisticsCounters)
            counter = random() % 2 ? std::numeric_limits<std::int32_t>::max() : -1;
}

// The ranges the Skat rules of the settings are played in.
void ExpectSkatRulesInRange(const SettingsBody& b) {
    for (int field : {int{b.skatRamschOnPass}, int{b.skatGrandBase24}, int{b.skatLostHandFull},
                      b.skatContraOn, b.skatTournamentPoints})
        EXPECT_TRUE(field == 0 || field == 1) << field;
    EXPECT_TRUE(b.grandOuvertValue == 24 || b.grandOuvertValue == 30 || b.grandOuvertValue == 36)
        << b.grandOuvertValue;
    EXPECT_TRUE(b.skatDoublingGames >= 0 && b.skatDoublingGames <= 99) << b.skatDoublingGames;
    EXPECT_TRUE(b.skatDefaultStrategy >= 0 && b.skatDefaultStrategy <= 29);
    EXPECT_GE(b.skatGamesPlayed, 0);
    for (std::int32_t counter : b.statistics)
        EXPECT_GE(counter, 0);
    for (std::int32_t counter : b.statisticsCounters)
        EXPECT_GE(counter, 0);
}

TEST(SchafkopfRecordFuzzTest, CleanedRecordsPlayDealsWithoutABox) {
    std::mt19937 random(4711);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        series::Series s(series::Options{}, 1000 + static_cast<std::uint32_t>(round));
        SchafkopfOptions b = s.options;
        DoppelkopfOptions a = s.rules;
        SettingsBody body = s.settings;
        Damage(b, random);
        DamageRules(b, random);
        Damage(a, random);
        Damage(body, random);
        DamageSettings(body, random);
        // Now and then the two-cards partnership beside a network game's mark.
        if (round % 4 == 0) {
            b.partnershipMode = 1;
            body.networkGame = 1;
        }
        CleanUpSchafkopfOptions(&b);
        CleanUpDoppelkopfOptions(&a);
        CleanUpSettingsBody(&body);
        ExpectInDialogRanges(b);
        ExpectSkatRulesInRange(body);
        EXPECT_FALSE(CleanUpSchafkopfOptions(&b));
        EXPECT_FALSE(CleanUpDoppelkopfOptions(&a));
        EXPECT_FALSE(CleanUpSettingsBody(&body));
        // The table and its game object keep pointing at the series' records.
        s.options = b;
        s.rules = a;
        s.settings = body;
        ResetAlertRecorder();
        for (int deal = 0; deal < 3; ++deal)
            s.PlayDeal();
        // Skat games at a table that keeps the human's statistics read from the file (the
        // series checks every booking against its own rules, so those stay its own).
        skat_series::Options skatOptions = {"settings", true, {24, 30, 9, 6}, 4};
        skat_series::Series skat(skatOptions, 2000 + static_cast<std::uint32_t>(round));
        const std::int32_t top = std::numeric_limits<std::int32_t>::max();
        const bool atTop = body.statistics[4] == top;
        std::copy(std::begin(body.statistics), std::end(body.statistics),
                  skat.settings.statistics);
        std::copy(std::begin(body.statisticsCounters), std::end(body.statisticsCounters),
                  skat.settings.statisticsCounters);
        skat.settings.skatGamesPlayed = body.skatGamesPlayed;
        for (int game = 0; game < 3 && skat.Ok(); ++game)
            skat.PlayGame(game % 2 == 0);
        for (const std::string& failure : skat.failures)
            ADD_FAILURE() << failure;
        // Counters at the top of their range stay there.
        if (atTop) {
            for (int entry = 4; entry <= 9; ++entry)
                EXPECT_EQ(skat.settings.statistics[entry], top) << entry;
        }
        for (const AlertBox& box : RecordedAlerts())
            ADD_FAILURE() << box.caption << ": " << box.text;
        if (HasFailure())
            return;
    }
}

} // namespace
