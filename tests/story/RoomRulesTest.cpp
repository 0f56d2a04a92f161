// The rooms' rules without a window: stakes, the least number of games, the opponents'
// strength, the story's start, the foyer's pictures and clips and the Rules combo's rows.
#include "story/RoomRules.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/Alerts.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "support/AlertRecorder.h"

namespace {

struct Range {
    double low, high;
};

// The ends start at -1, so a call that succeeds without writing them is noticed. Success is
// expected for rooms without stakes as well; they report 0 to 0.
Range Stakes(int room, GameKind kind, bool perPoint) {
    Range range{-1, -1};
    EXPECT_TRUE(RoomStakeRange(room, kind, perPoint, &range.low, &range.high));
    return range;
}

class RoomRulesTest : public ::testing::Test {
  protected:
    // The recorder is shared by all tests, so alerts left by an earlier one must go. Clearing
    // whole records with memset also sets any padding, which the memcmp checks further down depend
    // on.
    void SetUp() override {
        ResetAlertRecorder();
        std::memset(&settings_, 0, sizeof settings_);
        std::memset(&optionsA_, 0, sizeof optionsA_);
        std::memset(&optionsB_, 0, sizeof optionsB_);
    }
    SettingsBody settings_;
    DoppelkopfOptions optionsA_;
    SchafkopfOptions optionsB_;
};

} // namespace

TEST(RoomStakes, EdgesOfTheTableByKindAndStakeMode) {
    struct Case {
        int room;
        GameKind kind;
        bool perPoint;
        double low, high;
    };
    // Rows come in pairs that differ in a single input where the table branches: per point, room 7
    // ends at 21 for Schafkopf and at 20 for Skat, while to win both end at 30000.
    const Case cases[] = {
        // The practice room and rooms outside the pub have no stakes.
        {1, GameKind::kSchafkopf, true, 0, 0},
        {1, GameKind::kSkat, false, 0, 0},
        {9, GameKind::kSchafkopf, true, 0, 0},
        {0, GameKind::kDoppelkopf, false, 0, 0},
        {2, GameKind::kSkat, true, 0.01, 0.2},
        {2, GameKind::kDoppelkopf, true, 0.1, 2.0},
        {2, GameKind::kSchafkopf, false, 30, 100},
        // Room 7's upper end and room 8's lower end tell Schafkopf from Skat.
        {7, GameKind::kSchafkopf, true, 6, 21},
        {7, GameKind::kSkat, true, 6, 20},
        {8, GameKind::kSchafkopf, true, 20, 70},
        {8, GameKind::kSkat, true, 19, 70},
        {8, GameKind::kDoppelkopf, true, 110, 400},
        // To win, every game has the same stakes.
        {7, GameKind::kSkat, false, 10000, 30000},
        {7, GameKind::kSchafkopf, false, 10000, 30000},
        {8, GameKind::kDoppelkopf, false, 25000, 200000},
        {8, GameKind::kSkat, false, 25000, 200000},
    };
    for (const Case& c : cases) {
        const Range range = Stakes(c.room, c.kind, c.perPoint);
        EXPECT_DOUBLE_EQ(range.low, c.low) << "room " << c.room << " kind " << int(c.kind);
        EXPECT_DOUBLE_EQ(range.high, c.high) << "room " << c.room << " kind " << int(c.kind);
    }
}

TEST(RoomStakes, AGameWithoutStakesIsRefused) {
    // Starting at 5 shows that a refusal still writes both ends as 0, so a caller that ignores the
    // result does not keep old stakes.
    double low = 5, high = 5;
    EXPECT_FALSE(RoomStakeRange(3, GameKind::kNone, true, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
}

// Only the end rule 8 has a minimum, and only the record of the game being played is raised. The
// raised counts here are multiples of three for Skat (3, 15) and of four for the four-handed games
// (4, 8, 16).
TEST_F(RoomRulesTest, TooFewGamesAreRaisedWithANoteAndNeverLowered) {
    struct Case {
        int room;
        GameKind kind;
        std::int32_t end, count;
        std::int32_t expected; // the count afterwards
        bool note;
    };
    const Case cases[] = {
        {2, GameKind::kSkat, 8, 2, 3, true},
        {2, GameKind::kSkat, 8, 3, 3, false},
        {4, GameKind::kSchafkopf, 8, 3, 4, true},
        {5, GameKind::kDoppelkopf, 8, 7, 8, true},
        {6, GameKind::kSkat, 8, 6, 6, false},
        {7, GameKind::kSchafkopf, 8, 15, 16, true},
        {8, GameKind::kSkat, 8, 14, 15, true},
        {8, GameKind::kDoppelkopf, 8, 16, 16, false},
        {8, GameKind::kSchafkopf, 8, 40, 40, false},
        // Other end rules keep any count.
        {8, GameKind::kSchafkopf, 4, 1, 1, false},
        {8, GameKind::kSkat, 1, 1, 1, false},
        {3, GameKind::kDoppelkopf, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The alert count below is per case, so notes from the row before must not remain.
        ResetAlertRecorder();
        // All three records get the same values, so a change made to the wrong one stands out.
        settings_.seriesEnd = optionsA_.seriesEnd = optionsB_.seriesEnd = c.end;
        settings_.seriesGameCount = optionsA_.seriesGameCount = optionsB_.seriesGameCount = c.count;
        RaiseToMinimumRounds(c.room, c.kind, settings_, &optionsA_, &optionsB_);
        // The order has to follow the numeric values of GameKind, because the loop compares the
        // index with int(c.kind).
        const std::int32_t counts[3] = {settings_.seriesGameCount, optionsA_.seriesGameCount,
                                        optionsB_.seriesGameCount};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(counts[k], k == int(c.kind) ? c.expected : c.count)
                << "room " << c.room << " kind " << int(c.kind) << " record " << k;
        const auto& alerts = RecordedAlerts();
        // Must be an ASSERT: alerts[0] is read next and would not exist in an empty list.
        ASSERT_EQ(alerts.size(), c.note ? 1u : 0u) << "room " << c.room;
        if (c.note) {
            EXPECT_EQ(alerts[0].text, "We are here not with cubes. The adjusted play rounds are "
                                      "too few. I set up the number: " +
                                          std::to_string(c.expected));
        }
    }
}

// With the end rule 8 and a count of 1, a pub room would raise the number and show a note. Here
// the count stays, and the call is answered with a beep alone.
TEST_F(RoomRulesTest, TheFreeRoomsHaveNoMinimumAndOnlyBeep) {
    settings_.seriesEnd = 8;
    settings_.seriesGameCount = 1;
    for (int room : {1, 9}) {
        // The beep counter is compared with its value before the call, since it runs on from room
        // to room.
        const std::uint32_t beeps = SysBeepCount();
        RaiseToMinimumRounds(room, GameKind::kSkat, settings_, &optionsA_, &optionsB_);
        EXPECT_EQ(SysBeepCount(), beeps + 1) << "room " << room;
    }
    EXPECT_EQ(settings_.seriesGameCount, 1);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(RoomRulesTest, StrongRoomsRaiseTheWeakOpponentsOfTheTablesGame) {
    struct Case {
        int room;
        // In the settings seat 0 is the human and seats 1 and 2 are the Skat opponents. The two
        // four-handed records hold three opponents each and no human.
        std::int32_t skat[2];       // seats 1 and 2 before and the expected after
        std::int16_t fourSeat;      // every four-player opponent before
        std::int16_t doppelkopf[3]; // after
        std::int16_t schafkopf[3];  // after
        std::int32_t mask;
    };
    // In rooms 5 and 6 a Skat code below 14 and a four-handed code below 6 is raised. In rooms 7
    // and 8 the limits are 24 for Skat, 16 for Doppelkopf and 11 for Schafkopf, so 15 becomes 22,
    // 22, 23 in one game and stays 15 in the other.
    const Case cases[] = {
        // At each threshold the codes stay, one below they are raised.
        {5, {14, 14}, 6, {6, 6, 6}, {6, 6, 6}, 0x3fffc00},
        {6, {13, 20}, 5, {12, 12, 11}, {7, 7, 8}, 0x3fffc00},
        {7, {24, 24}, 16, {16, 16, 16}, {16, 16, 16}, 0x3fc0000},
        {8, {23, 25}, 15, {22, 22, 23}, {15, 15, 15}, 0x3fc0000},
        {7, {23, 25}, 11, {22, 22, 23}, {11, 11, 11}, 0x3fc0000},
        {8, {23, 25}, 10, {22, 22, 23}, {12, 12, 13}, 0x3fc0000},
    };
    for (const Case& c : cases) {
        // Each case runs for all three games, with the same codes written to every record
        // beforehand, so that the two games not being played can be seen to keep theirs.
        for (GameKind kind : {GameKind::kSkat, GameKind::kDoppelkopf, GameKind::kSchafkopf}) {
            settings_.seatStyles[0] = 1;
            settings_.seatStyles[1] = settings_.seatStyles[2] = c.skat[0];
            for (int seat = 0; seat < 3; ++seat)
                optionsA_.opponentStyles[seat] = optionsB_.opponentStyles[seat] = c.fourSeat;
            // The masks are replaced, not merged. The start value has bits 0 to 5 set and bits 10
            // to 13 clear; 0x3fffc00 has bits 10 to 25 set and nothing below.
            settings_.leagueStyleMask = settings_.tournamentStyleMask = 0x3c3c03f;
            ApplyOpponentRules(c.room, kind, settings_, &optionsA_, &optionsB_);
            const bool skat = kind == GameKind::kSkat;
            const bool doppelkopf = kind == GameKind::kDoppelkopf;
            const bool schafkopf = kind == GameKind::kSchafkopf;
            EXPECT_EQ(settings_.seatStyles[0], 1) << "the human's seat stays";
            EXPECT_EQ(settings_.seatStyles[1], skat ? c.skat[1] : c.skat[0]) << c.room;
            EXPECT_EQ(settings_.seatStyles[2], skat ? c.skat[1] : c.skat[0]) << c.room;
            for (int seat = 0; seat < 3; ++seat) {
                EXPECT_EQ(optionsA_.opponentStyles[seat],
                          doppelkopf ? c.doppelkopf[seat] : c.fourSeat)
                    << "room " << c.room << " seat " << seat;
                EXPECT_EQ(optionsB_.opponentStyles[seat],
                          schafkopf ? c.schafkopf[seat] : c.fourSeat)
                    << "room " << c.room << " seat " << seat;
            }
            // Both masks change whichever game is played, unlike the opponents' codes.
            EXPECT_EQ(settings_.leagueStyleMask, c.mask);
            EXPECT_EQ(settings_.tournamentStyleMask, c.mask);
        }
    }
}

TEST_F(RoomRulesTest, LowerRoomsKeepTheOpponentsButLeaveThePracticeMode) {
    // Room 1 may keep the practice mode; rooms 2 and 4 must leave it, here for the four-person
    // table because the game is Schafkopf. Style 1 lies below every limit of the strong rooms and
    // still stays.
    for (int room : {1, 2, 4}) {
        settings_.tableMode = kTableModePractice;
        settings_.seatStyles[1] = 1;
        optionsB_.opponentStyles[0] = 1;
        settings_.leagueStyleMask = 0x3c3c03f;
        ApplyOpponentRules(room, GameKind::kSchafkopf, settings_, &optionsA_, &optionsB_);
        EXPECT_EQ(settings_.tableMode, room == 1 ? kTableModePractice : kTableModeFourPerson);
        EXPECT_EQ(optionsB_.opponentStyles[0], 1);
        EXPECT_EQ(settings_.leagueStyleMask, 0x3c3c03f);
    }
}

// A look through the door of room 8 raises every opponent; turning away puts back exactly what
// was there.
TEST_F(RoomRulesTest, TurningAwayAtTheDoorRestoresTheOpponents) {
    // The codes lie below room 8's limits, so the rules really change them. The two masks differ
    // in one bit, which would reveal a restore that swapped them.
    settings_.seatStyles[1] = 1;
    settings_.seatStyles[2] = 2;
    optionsA_.opponentStyles[0] = 1;
    optionsB_.opponentStyles[2] = 1;
    settings_.leagueStyleMask = 0x3c3c03f;
    settings_.tournamentStyleMask = 0x3c3c03e;
    const SettingsBody settingsBefore = settings_;
    const DoppelkopfOptions optionsABefore = optionsA_;
    const SchafkopfOptions optionsBBefore = optionsB_;
    for (GameKind kind : {GameKind::kSkat, GameKind::kDoppelkopf, GameKind::kSchafkopf}) {
        // The styles must be taken before the rules run, as the rules overwrite them in place.
        const OpponentStyles styles = TakeOpponentStyles(settings_, &optionsA_, &optionsB_);
        ApplyOpponentRules(8, kind, settings_, &optionsA_, &optionsB_);
        // Makes sure the rules changed something; otherwise the comparisons below would pass
        // without any restoring.
        ASSERT_NE(settings_.leagueStyleMask, 0x3c3c03f);
        RestoreOpponentStyles(styles, settings_, &optionsA_, &optionsB_);
        // Whole records are compared, so a change to a field outside the saved styles would fail
        // too.
        EXPECT_EQ(std::memcmp(&settings_, &settingsBefore, sizeof settings_), 0);
        EXPECT_EQ(std::memcmp(&optionsA_, &optionsABefore, sizeof optionsA_), 0);
        EXPECT_EQ(std::memcmp(&optionsB_, &optionsBBefore, sizeof optionsB_), 0);
    }
}

// Each value is a base plus the remainder of its draw. The largest draw, 32767, leaves 167 for the
// dimes (modulo 200), 67 for the fluid (modulo 100) and 367 for the energy (modulo 600). The cents
// are fixed at 1.
TEST_F(RoomRulesTest, TheStoryStartsWithinItsRanges) {
    const std::int16_t lowest[5] = {0, 0, 0, 0, 0};
    ApplyStoryStart(settings_, lowest);
    EXPECT_EQ(settings_.cashDimes, 300);
    EXPECT_EQ(settings_.cashCents, 1);
    EXPECT_EQ(settings_.fluidLevel, 200);
    EXPECT_EQ(settings_.energyLevel, 2000);
    EXPECT_EQ(settings_.restaurantValues[0], 2000) << "fluid need";
    EXPECT_EQ(settings_.restaurantValues[1], 2000) << "energy need";
    const std::int16_t highest[5] = {32767, 32767, 32767, 32767, 32767};
    ApplyStoryStart(settings_, highest);
    EXPECT_EQ(settings_.cashDimes, 300 + 167);
    EXPECT_EQ(settings_.cashCents, 1);
    EXPECT_EQ(settings_.fluidLevel, 200 + 67);
    EXPECT_EQ(settings_.energyLevel, 2000 + 367);
    EXPECT_EQ(settings_.restaurantValues[0], 2000 + 367);
    EXPECT_EQ(settings_.restaurantValues[1], 2000 + 767);
    // Each value takes a draw of its own, in order.
    const std::int16_t mixed[5] = {199, 99, 599, 0, 999};
    ApplyStoryStart(settings_, mixed);
    EXPECT_EQ(settings_.cashDimes, 499);
    EXPECT_EQ(settings_.fluidLevel, 299);
    EXPECT_EQ(settings_.energyLevel, 2599);
    EXPECT_EQ(settings_.restaurantValues[0], 2000);
    EXPECT_EQ(settings_.restaurantValues[1], 2999);
}

TEST(FoyerPictures, ByTableSize) {
    struct Case {
        int size;
        FoyerPictureIds ids;
    };
    // Size 1 has the lowest picture numbers and size 0 comes after it, so the ids do not simply
    // grow with the size.
    const Case cases[] = {{1, {1402, 1403, 1404}},
                          {0, {1422, 1423, 1424}},
                          {2, {1442, 1443, 1444}},
                          {3, {1462, 1463, 1464}}};
    for (const Case& c : cases) {
        const FoyerPictureIds ids = FoyerPictures(c.size);
        EXPECT_EQ(ids.upper, c.ids.upper) << c.size;
        EXPECT_EQ(ids.right, c.ids.right) << c.size;
        EXPECT_EQ(ids.lower, c.ids.lower) << c.size;
    }
}

TEST(FoyerClips, ByTheDrawModuloEleven) {
    // Of the eleven remainders six give clip 47, four give 45 and one gives 46.
    const int expected[11] = {47, 47, 47, 47, 47, 47, 45, 45, 45, 45, 46};
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(IdleMovieType(r), expected[r]) << r;
        // 11 * 2978 = 32758 is a multiple of eleven, so adding it must not change the clip.
        EXPECT_EQ(IdleMovieType(r + 11 * 2978), expected[r]) << r;
    }
    EXPECT_EQ(IdleMovieType(32767), 45) << "32767 leaves 9";
}

TEST(RulesCombo, RowsAndKindsMeetForThePlayedGames) {
    // The rows offered open the settings of their own game.
    EXPECT_EQ(RulesKindOfRow(RulesRowOfKind(0)), 0);
    EXPECT_EQ(RulesRowOfKind(0), 9);
    EXPECT_EQ(RulesRowOfKind(1), 4);
    EXPECT_EQ(RulesRowOfKind(2), 8);
    // An offered row without a kind would have no settings to open.
    for (int row : kOfferedRulesRows)
        EXPECT_GE(RulesKindOfRow(row), 0) << row;
    // The whole mapping, rows 1 to 10, and no row.
    const int kinds[12] = {-2, -1, 3, 7, 1, -1, 8, 6, 2, 0, 9, -2};
    for (int row = 0; row <= 11; ++row)
        EXPECT_EQ(RulesKindOfRow(row), kinds[row]) << row;
    // An unknown kind gives row 0, which the table above maps to -2, so it does not come back as a
    // game.
    EXPECT_EQ(RulesRowOfKind(10), 0);
    EXPECT_EQ(RulesRowOfKind(-1), 0);
}
