// Game values against the official Skat rules, worked out here from the dealt twelve cards in
// the natural order (nothing shared with the code): matadors "with" or "without" over Jacks
// Clubs to Diamonds and A 10 K Q 9 8 7 of the trump suit; game, Hand, Schneider (90 or 30 and
// less), announced, Schwarz, announced, Ouvert each one level; base 9 10 11 12 and Grand 24;
// Null 23 35 46 59; 61 wins; an overbid game is lost at the smallest multiple of its base that
// reaches the bid; a lost game counts double. The program's house variants are switches, each
// shown by a fixture where it differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatGameValues.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatOfficialValues.h"
#include "records/SettingsLayout.h"

namespace {

using namespace skat_official;

int RefNullBooking(int variant, bool declarerTook, int bid) {
    const int values[4] = {23, 35, 46, 59};
    const int value = values[variant];
    if (bid > value) {
        for (int v : values)
            if (v >= bid)
                return -2 * v;
        return -2 * bid;
    }
    return declarerTook ? -2 * value : value;
}

struct ValueTable {
    SettingsBody settings{};
    SkatController table;
    bool keepFlags = true; // false: Schneider and Schwarz are marked from the play, as at a table

    explicit ValueTable(bool official = true) {
        settings.grandOuvertValue = 24;
        settings.skatGrandBase24 = 1;
        settings.skatLostHandFull = 1; // the booking as valued, not halved for a lost hand game
        EXPECT_TRUE(table.Initialize(&settings, 0));
        table.lostOverbidAtValue = table.nullOverbidAtBid = table.ownLevelsOnAnnounced = !official;
    }
    // Seat 0 declares with its ten cards and the skat (the last two of twelve).
    void Deal(const std::vector<int>& twelve) {
        std::fill(std::begin(table.dealCopy), std::end(table.dealCopy), std::uint8_t{0});
        for (int i = 0; i < 10; ++i)
            table.dealCopy[i] = static_cast<std::uint8_t>(twelve[i]);
        table.dealCopy[30] = static_cast<std::uint8_t>(twelve[10]);
        table.dealCopy[31] = static_cast<std::uint8_t>(twelve[11]);
    }
    int Score(const std::vector<int>& twelve, const Contract& c, const Outcome& o, int bid) {
        Deal(twelve);
        SkatDealState& state = *table.dealState;
        state = SkatDealState{};
        state.declarerSeat = 0;
        state.workRecord.contractByte = static_cast<std::uint8_t>(c.Byte());
        state.workRecord.trumpSuit = static_cast<std::uint8_t>(c.trumpSuit < 0 ? 5 : c.trumpSuit);
        GameTypeFromContract(state);
        state.handGame = c.hand;
        state.cardPoints[0] = static_cast<std::uint8_t>(o.points);
        state.cardPoints[1] = static_cast<std::uint8_t>(120 - o.points);
        state.tookTrick[0] = o.declarerTook;
        state.tookTrick[1] = o.defendersTook;
        table.bid = static_cast<std::int16_t>(bid);
        table.declaration = static_cast<std::int16_t>(
            MakeDeclarationWord(c.Byte(), 0, state.workRecord.trumpSuit, false));
        table.ComputeGameResult(false, keepFlags);
        table.ScoreDeclarerGame();
        return table.lastBookedValue;
    }
};

std::vector<int> Twelve(std::mt19937& random) {
    std::vector<int> deck(32);
    for (int i = 0; i < 32; ++i)
        deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), random);
    deck.resize(12);
    return deck;
}

TEST(SkatGameValuesTest, RandomDealsAndOutcomesBookAsTheRules) {
    std::mt19937 random(56);
    ValueTable official;
    LoadBidLadder(24);
    for (int round = 0; round < 6000; ++round) {
        const std::vector<int> twelve = Twelve(random);
        Contract c;
        c.trumpSuit = static_cast<int>(random() % 5) - 1;
        c.hand = random() % 2;
        const int announced = c.hand ? static_cast<int>(random() % 4) : 0;
        c.schneiderAnnounced = announced >= 1;
        c.schwarzAnnounced = announced >= 2;
        c.ouvert = announced == 3;
        const int skat = NaturalPoints(twelve[10]) + NaturalPoints(twelve[11]);
        Outcome o;
        o.declarerTook = random() % 10 != 0;
        o.points = o.declarerTook ? skat + static_cast<int>(random() % (121 - skat)) : skat;
        o.defendersTook = o.points < 120 || random() % 2;
        const int bid = gBidValues[1 + random() % (gBidValueCount - 1)] / (1 + random() % 3);
        SCOPED_TRACE(testing::Message() << "round " << round << " contract " << c.Byte()
                                        << " trump " << c.trumpSuit << " points " << o.points
                                        << " bid " << bid);
        ASSERT_EQ(official.Score(twelve, c, o, std::max(bid, 18)),
                  RefBooking(twelve, c, o, std::max(bid, 18)));
    }
}

TEST(SkatGameValuesTest, NullGamesBookAsTheRules) {
    ValueTable official;
    SkatDealState& state = *official.table.dealState;
    for (int variant = 0; variant < 4; ++variant)
        for (bool took : {false, true})
            for (int bid : {18, 23, 24, 35, 36, 46, 48, 59, 60, 72}) {
                state.workRecord.nullVariant = static_cast<std::uint8_t>(variant);
                state.tookTrick[0] = took;
                official.table.bid = static_cast<std::int16_t>(bid);
                EXPECT_EQ(official.table.ScoreNullGame(false), RefNullBooking(variant, took, bid))
                    << variant << " " << took << " " << bid;
            }
}

// Contracts worked out by hand: value before play and the booked value.
TEST(SkatGameValuesTest, HandWorkedContracts) {
    const std::vector<int> clubsTwo = {C + kJ, S + kJ, C + kA, C + kT, C + k7,
                                       H + kA, H + k7, D + k8, D + k9, S + k7, D + kT, H + k8};
    ValueTable table;
    // Clubs "with 2", game 3, Hand 4: 48 won; with 95 points Schneider 5: 60.
    EXPECT_EQ(table.Score(clubsTwo, {3, true}, {70}, 18), 48);
    EXPECT_EQ(table.Score(clubsTwo, {3, true}, {95}, 18), 60);
    // Lost at 60: 48 x -2, no extra level; with 30: Schneider 5 -> -120.
    EXPECT_EQ(table.Score(clubsTwo, {3, true}, {60}, 18), -96);
    EXPECT_EQ(table.Score(clubsTwo, {3, true}, {30}, 18), -120);
    // Hearts "with 2" game 3 = 30; bid 33 overbid: lost at 40, the next multiple of 10.
    EXPECT_EQ(table.Score(clubsTwo, {1}, {80}, 33), -80);
    // Grand with all four Jacks: "with 4", game 5 x 24 = 120.
    const std::vector<int> fourJacks = {C + kJ, S + kJ, H + kJ, D + kJ, C + kA, C + kT,
                                        S + kA, H + kA, D + kA, D + k7, S + k7, H + k7};
    EXPECT_EQ(table.Score(fourJacks, {-1}, {61}, 18), 120);
    // Grand ouvert ("with 4", game, Hand, Schneider, announced, Schwarz, announced, Ouvert)
    // is 11 x 24 = 264, the top of the ladder.
    Contract ouvert{-1, true, true, true, true};
    EXPECT_EQ(table.Score(fourJacks, ouvert, {120, true, false}, 18), 264);
    EXPECT_EQ(table.Score(fourJacks, ouvert, {119, true, true}, 18), -528);
    // Without the Club Jack, no Clubs: Clubs "without 11", game 12 x 12 = 144.
    const std::vector<int> noTrumps = {D + k7, D + k8, D + k9, D + kT, H + k7, H + k8,
                                       H + k9, H + kT, S + k7, S + k8, S + k9, S + kT};
    EXPECT_EQ(table.Score(noTrumps, {3}, {61}, 18), 144);
}

TEST(SkatGameValuesTest, HouseVariantsDifferWhereTheyShould) {
    const std::vector<int> diamondsThree = {C + kJ, S + kJ, H + kJ, D + kA, D + k7,
                                            H + kA, H + k7, S + k8, S + k9, C + k7, H + kT, C + k8};
    // Diamonds "with 3", game 4 = 36 against a bid of 40, lost with 50 and no Hand.
    ValueTable house(false), official(true);
    EXPECT_EQ(house.Score(diamondsThree, {0}, {50}, 40), -72);
    EXPECT_EQ(official.Score(diamondsThree, {0}, {50}, 40), -90);
    // Won but overbid: one base step raises 36 to 45 in both; k is 1.
    EXPECT_EQ(house.Score(diamondsThree, {0}, {70}, 40), -90);
    EXPECT_EQ(house.table.overbidSteps, 1);
    // Schneider announced, the declarer Schneider himself: the house adds a level.
    Contract announced{0, true, true};
    EXPECT_EQ(official.Score(diamondsThree, announced, {25}, 18), -2 * 9 * 7);
    EXPECT_EQ(house.Score(diamondsThree, announced, {25}, 18), -2 * 9 * 8);
    // A Null overbid: the house books the bid doubled, the rules the next Null value.
    house.table.dealState->workRecord.nullVariant = 0;
    house.table.bid = 30;
    EXPECT_EQ(house.table.ScoreNullGame(false), -60);
    official.table.dealState->workRecord.nullVariant = 0;
    official.table.bid = 30;
    EXPECT_EQ(official.table.ScoreNullGame(false), -70);
}

TEST(SkatGameValuesTest, SettingsForGrandAndSchneider) {
    const std::vector<int> oneJack = {C + kJ, C + kA, S + kA, H + kA, D + kA, C + kT,
                                      S + kT, H + kT, D + k7, S + k7, H + k7, D + k8};
    ValueTable table;
    // Grand ouvert Hand "with 1": 36 x 3 = 108 under 36 a level; 24 x 4 = 96 under 24.
    Contract grandOuvert{-1, true, false, false, true};
    table.settings.grandOuvertValue = 36;
    EXPECT_EQ(table.Score(oneJack, grandOuvert, {80}, 18), 108);
    table.settings.grandOuvertValue = 24;
    EXPECT_EQ(table.Score(oneJack, grandOuvert, {80}, 18), 96);
    // Grand base 20: "with 1" game 2 x 20 = 40.
    table.settings.skatGrandBase24 = 0;
    EXPECT_EQ(table.Score(oneJack, {-1}, {80}, 18), 40);
    table.settings.skatGrandBase24 = 1;
    EXPECT_EQ(table.Score(oneJack, {-1}, {80}, 18), 48);
    // Schneider at 90, or from 91 with the setting.
    EXPECT_EQ(table.Score(oneJack, {-1}, {90}, 18), 72);
    table.settings.skatSchneiderFrom91 = 1;
    EXPECT_EQ(table.Score(oneJack, {-1}, {90}, 18), 48);
}

// The factor list the result shows: each factor's multiplier by the published rules, and the
// last multiplier times the base is the booked value (doubled when lost).
TEST(SkatGameValuesTest, FactorListReachesTheBookedValue) {
    using F = SkatFactor;
    const std::vector<int> clubsTwo = {C + kJ, S + kJ, C + kA, C + kT, C + k7,
                                       H + kA, H + k7, D + k8, D + k9, S + k7, D + kT, H + k8};
    const std::vector<int> fourJacks = {C + kJ, S + kJ, H + kJ, D + kJ, C + kA, C + kT,
                                        S + kA, H + kA, D + kA, D + k7, S + k7, H + k7};
    const std::vector<int> noTrumps = {D + k7, D + k8, D + k9, D + kT, H + k7, H + k8,
                                       H + k9, H + kT, S + k7, S + k8, S + k9, S + kT};
    const std::vector<int> oneJack = {C + kJ, C + kA, S + kA, H + kA, D + kA, C + kT,
                                      S + kT, H + kT, D + k7, S + k7, H + k7, D + k8};
    const Contract allAnnounced{-1, true, true, true, true};
    struct Case {
        const char* name;
        const std::vector<int>& twelve;
        Contract contract;
        Outcome outcome;
        int bid;
        bool contra, re, bock;
        int grandOuvertValue;
        int gameMultiplier; // matadors and game
        std::vector<std::pair<F, int>> factors;
        bool won;
    };
    const Case cases[] = {
        {"Clubs with 2 Hand", clubsTwo, {3, true}, {70}, 18, false, false, false, 24, 3,
         {{F::kHand, 4}}, true},
        {"Clubs Hand Schneider", clubsTwo, {3, true}, {95}, 18, false, false, false, 24, 3,
         {{F::kSchneider, 4}, {F::kHand, 5}}, true},
        {"Clubs Hand lost Schneider", clubsTwo, {3, true}, {30}, 18, false, false, false, 24, 3,
         {{F::kSchneider, 4}, {F::kHand, 5}}, false},
        {"Hearts overbid 33", clubsTwo, {1}, {80}, 33, false, false, false, 24, 3,
         {{F::kOverbid, 4}}, false},
        {"Grand with 4", fourJacks, {-1}, {61}, 18, false, false, false, 24, 5, {}, true},
        {"Grand Schwarz played", fourJacks, {-1}, {120, true, false}, 18, false, false, false,
         24, 5, {{F::kSchneider, 6}, {F::kSchwarz, 7}}, true},
        {"Grand Hand Schneider announced missed", fourJacks, {-1, true, true}, {80}, 18, false,
         false, false, 24, 5, {{F::kSchneider, 6}, {F::kSchneiderAnnounced, 7}, {F::kHand, 8}},
         false},
        {"Grand ouvert", fourJacks, allAnnounced, {120, true, false}, 18, false, false, false, 24,
         5,
         {{F::kSchneider, 6},
          {F::kSchneiderAnnounced, 7},
          {F::kSchwarz, 8},
          {F::kSchwarzAnnounced, 9},
          {F::kHand, 10},
          {F::kOuvert, 11}},
         true},
        {"Grand ouvert at 36 a level", oneJack, {-1, true, false, false, true}, {80}, 18, false,
         false, false, 36, 2, {{F::kHand, 3}}, true},
        {"Clubs without 11", noTrumps, {3}, {61}, 18, false, false, false, 24, 12, {}, true},
        {"Clubs Contra Re", clubsTwo, {3}, {70}, 18, true, true, false, 24, 3,
         {{F::kContra, 6}, {F::kRe, 12}}, true},
        {"Clubs lost Contra in a Bock round", clubsTwo, {3}, {50}, 18, true, false, true, 24, 3,
         {{F::kContra, 6}, {F::kBock, 12}}, false},
        {"Hearts overbid Contra", clubsTwo, {1}, {80}, 33, true, false, false, 24, 3,
         {{F::kOverbid, 4}, {F::kContra, 8}}, false},
    };
    ValueTable table;
    table.keepFlags = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.settings.grandOuvertValue = static_cast<std::int16_t>(c.grandOuvertValue);
        table.table.contra = c.contra;
        table.table.re = c.re;
        table.table.doublingGames = c.bock ? 1 : 0;
        const int booked = table.Score(c.twelve, c.contract, c.outcome, c.bid);
        const SkatDealState& state = *table.table.dealState;
        // The deal state's figure counts the game level with the matadors.
        ASSERT_EQ(state.spitzenFigure - 1, RefMatadors(c.twelve, c.contract.trumpSuit));
        SkatFactorGame game;
        game.matadors = state.spitzenFigure - 1;
        game.schneider = state.schneiderFlag != 0;
        game.schwarz = state.schwarzFlag != 0;
        game.contract = state.workRecord.contractByte;
        game.gameType = state.gameType;
        game.grandOuvertValue = c.grandOuvertValue;
        game.overbidSteps = table.table.overbidSteps;
        game.contra = c.contra;
        game.re = c.re;
        game.bock = c.bock;
        const SkatFactorList list = ListSkatFactors(game);
        EXPECT_EQ(list.gameMultiplier, c.gameMultiplier);
        std::vector<std::pair<F, int>> factors;
        for (int i = 0; i < list.count; ++i)
            factors.emplace_back(list.lines[i].factor, list.lines[i].multiplier);
        EXPECT_EQ(factors, c.factors);
        const bool ownGrandOuvert = c.contract.trumpSuit < 0 && c.contract.ouvert;
        const int base = c.contract.trumpSuit >= 0 ? 9 + c.contract.trumpSuit
                         : ownGrandOuvert          ? c.grandOuvertValue
                                                   : 24;
        EXPECT_EQ(booked, base * list.Multiplier() * (c.won ? 1 : -2));
    }
}

// Each house variant and scoring setting on its own, against the official value with it off.
TEST(SkatGameValuesTest, EveryVariantOnAndOffAgainstTheRules) {
    const std::vector<int> diamondsThree = {C + kJ, S + kJ, H + kJ, D + kA, D + k7,
                                            H + kA, H + k7, S + k8, S + k9, C + k7, H + kT, C + k8};
    const std::vector<int> oneJack = {C + kJ, C + kA, S + kA, H + kA, D + kA, C + kT,
                                      S + kT, H + kT, D + k7, S + k7, H + k7, D + k8};
    using Switch = void (*)(ValueTable&, bool);
    const Switch atValue = [](ValueTable& t, bool on) { t.table.lostOverbidAtValue = on; };
    const Switch nullAtBid = [](ValueTable& t, bool on) { t.table.nullOverbidAtBid = on; };
    const Switch ownLevels = [](ValueTable& t, bool on) { t.table.ownLevelsOnAnnounced = on; };
    const Switch ouvert30 = [](ValueTable& t, bool on) { t.settings.grandOuvertValue = on ? 30 : 24; };
    const Switch ouvert36 = [](ValueTable& t, bool on) { t.settings.grandOuvertValue = on ? 36 : 24; };
    const Switch base20 = [](ValueTable& t, bool on) { t.settings.skatGrandBase24 = on ? 0 : 1; };
    const Switch from91 = [](ValueTable& t, bool on) { t.settings.skatSchneiderFrom91 = on; };
    const struct Row {
        const char* name;
        Switch variant;
        const std::vector<int>* twelve;
        Contract contract;
        Outcome outcome;
        int bid;
        int nullVariant; // -1: a suit game or Grand
        int on, off;
    } rows[] = {
        // Diamonds "with 3" game 4 = 36, lost with 50, bid 40 (below 72, no Hand): the house
        // books 36 x -2; the rules raise to the next multiple of 9 reaching 40, 45 x -2.
        {"lost overbid", atValue, &diamondsThree, {0}, {50}, 40, -1, -72, -90},
        // Null 23 at bid 30: the house 30 x -2; the rules Null Hand 35, the first Null value
        // reaching 30, x -2. Null Hand 35 at 40: 40 x -2, or Null ouvert 46 x -2. Null ouvert
        // 46 at 48: 48 x -2, or Null ouvert Hand 59 x -2.
        {"Null overbid", nullAtBid, nullptr, {}, {}, 30, kNullPlain, -60, -70},
        {"Null Hand overbid", nullAtBid, nullptr, {}, {}, 40, kNullHand, -80, -92},
        {"Null ouvert overbid", nullAtBid, nullptr, {}, {}, 48, kNullOuvert, -96, -118},
        // Diamonds "with 3" game 4, Hand 5, Schneider 6, announced 7 = 63; the declarer has 25,
        // Schneider himself: the rules 63 x -2; the house adds the level again, 72 x -2.
        {"own Schneider", ownLevels, &diamondsThree, {0, true, true}, {25}, 18, -1, -144, -126},
        // The same with Schwarz announced (8, 9 = 81) and no trick for the declarer (the skat's
        // 10 points): the rules 81 x -2; the house adds Schneider and Schwarz, 99 x -2.
        {"own Schwarz", ownLevels, &diamondsThree, {0, true, true, true}, {10, false, true}, 18,
         -1, -198, -162},
        // Grand ouvert Hand "with 1": game 2, Hand 3. At 30 a level: 30 x 3 = 90; at 24 the
        // Ouvert level counts, 24 x 4 = 96. Lost with 50: 30 x 3 x -2, or 24 x 4 x -2.
        {"Grand ouvert 30", ouvert30, &oneJack, {-1, true, false, false, true}, {80}, 18, -1, 90,
         96},
        {"Grand ouvert 30 lost", ouvert30, &oneJack, {-1, true, false, false, true}, {50}, 18,
         -1, -180, -192},
        // At 36 a level: 36 x 3 = 108.
        {"Grand ouvert 36", ouvert36, &oneJack, {-1, true, false, false, true}, {80}, 18, -1, 108,
         96},
        // Grand "with 1" game 2: 2 x 20 = 40, or 2 x 24 = 48.
        {"Grand base 20", base20, &oneJack, {-1}, {80}, 18, -1, 40, 48},
        // Grand "with 1" with 90 points: no Schneider from 91, 2 x 24 = 48; Schneider at 90,
        // 3 x 24 = 72.
        {"Schneider from 91", from91, &oneJack, {-1}, {90}, 18, -1, 48, 72},
    };
    for (const Row& row : rows) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.name << (on ? " on" : " off"));
            ValueTable t(true);
            row.variant(t, on);
            int booked = 0;
            if (row.nullVariant < 0) {
                booked = t.Score(*row.twelve, row.contract, row.outcome, row.bid);
            } else {
                t.table.dealState->workRecord.nullVariant = static_cast<std::uint8_t>(row.nullVariant);
                t.table.dealState->tookTrick[0] = 0;
                t.table.bid = static_cast<std::int16_t>(row.bid);
                booked = t.table.ScoreNullGame(false);
            }
            EXPECT_EQ(booked, on ? row.on : row.off);
        }
    }
}

// The house's lost overbid at the value holds only while the bid stays below twice the value
// after play, for a lost game without Hand; from twice the value on, for a Hand game or a game
// won on points, the rules raise the value to the smallest multiple of its base reaching the
// bid (a lost game counts double). Diamonds "without 1" (no Club Jack, the Spade Jack held):
// game 2, 2 x 9 = 18; lost Schneider adds a level, 27; Hand adds a level, 27.
TEST(SkatGameValuesTest, LostOverbidAtTheValueStopsAtTwiceTheValue) {
    const std::vector<int> withoutOne = {S + kJ, H + kJ, D + kA, D + k7, H + kA, H + k7,
                                         S + k8, S + k9, C + k7, H + kT, C + k8, C + kA};
    const Contract diamonds{0};
    const Contract diamondsHand{0, true};
    const struct {
        const char* name;
        Contract contract;
        int points, bid, booked;
    } cases[] = {
        // Value 18, lost with 50: twice the value is 36, three times 54.
        {"bid 20, below twice", diamonds, 50, 20, -36},
        {"bid 35, just below twice", diamonds, 50, 35, -36},
        {"bid 36, twice: 4 x 9", diamonds, 50, 36, -72},
        {"bid 40, between: 5 x 9", diamonds, 50, 40, -90},
        {"bid 50, between: 6 x 9", diamonds, 50, 50, -108},
        {"bid 54, three times: 6 x 9", diamonds, 50, 54, -108},
        {"bid 55, above: 7 x 9", diamonds, 50, 55, -126},
        // Lost Schneider with 25: value 27, twice 54.
        {"Schneider, bid 50, below twice", diamonds, 25, 50, -54},
        {"Schneider, bid 54, twice: 6 x 9", diamonds, 25, 54, -108},
        {"Schneider, bid 60, between: 7 x 9", diamonds, 25, 60, -126},
        // Hand: value 27; the house rule leaves a Hand game alone: bid 30 -> 4 x 9.
        {"Hand, bid 30", diamondsHand, 50, 30, -72},
        // Won on points (80) but overbid: value 18, bid 20 -> 3 x 9, lost.
        {"won on points, bid 20", diamonds, 80, 20, -54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ValueTable t(true);
        t.table.lostOverbidAtValue = true;
        EXPECT_EQ(t.Score(withoutOne, c.contract, {c.points}, c.bid), c.booked);
    }
}

TEST(SkatGameValuesTest, CandidatesAndEstimatesOfThePlayer) {
    SkatRulesPlayer player;
    player.Initialize(nullptr);
    SeatBlock& block = player.seats[0];
    // A weak Diamonds hand: "with 1" game 2 = 18 as a suit game, below Null 23.
    const int hand[10] = {28, 1, 2, 9, 10, 17, 18, 25, 26, 3};
    std::fill(std::begin(block.hand), std::end(block.hand), std::uint8_t{0});
    std::copy(hand, hand + 10, block.hand);
    block.bid = {0, 1 | 4};
    int figure = 0, multiplier = 0;
    EXPECT_EQ(player.ComputeGameValue(0, &figure, &multiplier, false), 23);
    EXPECT_EQ(block.bid.word, 4u);
    // The dearer suit game stays: "with 1" game 2 Hand 3 = 27 against Null 23.
    block.bid = {0, 1 | 4 | 8};
    EXPECT_EQ(player.ComputeGameValue(0, &figure, &multiplier, false), 27);
    EXPECT_EQ(block.bid.word, 1u | 8u);
    EXPECT_EQ(figure, 2);
    EXPECT_EQ(multiplier, 3);
}

TEST(SkatGameValuesTest, GiveUpBeforeDeclaring) {
    // The first suit game of the multiplier that reaches the bid, else Grand; a Null game that
    // reaches the bid and costs less replaces it, named by its official value: Null 23, Null
    // Hand 35, Null ouvert 46, Null ouvert Hand 59.
    const struct {
        int multiplier, bid;
        bool hand;
        int loss, gameType, nullVariant;
    } cases[] = {
        {2, 18, false, -36, kSkatSuitGame, 0}, // Diamonds 18
        {2, 20, true, -40, kSkatSuitGame, 0},  // Hearts 20: Null Hand 35 is dearer
        {2, 30, false, -92, kSkatNull, kNullOuvert},     // Grand 48, Null ouvert 46 cheaper
        {2, 30, true, -70, kSkatNull, kNullHand},        // Grand 48, Null Hand 35 cheaper
        {3, 40, false, -92, kSkatNull, kNullOuvert},     // Grand 72, Null ouvert 46 cheaper
        {2, 23, false, -46, kSkatNull, kNullPlain},      // Clubs 24, Null 23 reaches the bid of 23
        {3, 46, false, -92, kSkatNull, kNullOuvert},     // Grand 72, Null ouvert 46 reaches 46
        {3, 35, true, -70, kSkatNull, kNullHand},        // Clubs Hand 36, Null Hand 35 reaches 35
        {4, 59, true, -118, kSkatNull, kNullOuvertHand}, // Grand Hand 96, Null ouvert Hand 59
        {3, 40, true, -118, kSkatNull, kNullOuvertHand}, // Grand Hand 72, Null ouvert Hand 59
        {5, 100, false, -240, kSkatGrand, 0},  // Grand 120, no Null reaches 100
        {2, 200, false, -400, kSkatUndeclared, 0}, // nothing reaches: the bid doubled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bid);
        const SkatGiveUpGame game = GiveUpGame(c.multiplier, c.bid, c.hand, 24);
        EXPECT_EQ(game.loss, c.loss);
        EXPECT_EQ(game.gameType, c.gameType);
        if (c.gameType == kSkatNull)
            EXPECT_EQ(game.nullVariant, c.nullVariant);
    }
}

// Ramsch: the most card points lose; ties by the Part's seat rule and the last trick's winner.
TEST(SkatGameValuesTest, RamschLoserForEveryTiePattern) {
    const struct {
        int points[3];
        int loserByLastWinner[3]; // last trick won by seat 0, 1, 2
    } cases[] = {
        {{40, 40, 30}, {1, 1, 1}}, {{40, 30, 40}, {0, 2, 2}}, {{30, 40, 40}, {2, 1, 2}},
        {{40, 40, 40}, {2, 1, 2}}, {{50, 40, 30}, {0, 0, 0}}, {{30, 50, 40}, {1, 1, 1}},
        {{30, 40, 50}, {2, 2, 2}},
    };
    for (const auto& c : cases)
        for (int last = 0; last < 3; ++last)
            EXPECT_EQ(RamschLoser(c.points, last), c.loserByLastWinner[last])
                << c.points[0] << "/" << c.points[1] << "/" << c.points[2] << " last " << last;
}

TEST(SkatGameValuesTest, RamschBookings) {
    const bool all[3] = {true, true, true};
    // Three seats took tricks: the loser pays its points and the skat's 10 once.
    int points[3] = {50, 40, 20};
    SkatRamschResult r = ScoreRamsch(points, all, 0, false, false, false);
    EXPECT_EQ(r.loser, 0);
    EXPECT_EQ(r.bookings[0], -60);
    EXPECT_FALSE(r.booked[1]);
    // One seat without a trick: doubled.
    const bool two[3] = {true, true, false};
    int jungfrau[3] = {70, 40, 0};
    r = ScoreRamsch(jungfrau, two, 1, false, false, false);
    EXPECT_EQ(r.bookings[0], -160);
    // One seat took every trick: +120, unless by a claim.
    const bool one[3] = {false, true, false};
    int march[3] = {0, 110, 0};
    EXPECT_EQ(ScoreRamsch(march, one, 1, false, false, false).bookings[1], 120);
    EXPECT_EQ(ScoreRamsch(march, one, 1, false, false, true).bookings[1], -240);
    // Each pays its own points; the declarer of record is none.
    r = ScoreRamsch(points, all, 0, false, true, false);
    EXPECT_EQ(r.declarerOfRecord, 255);
    EXPECT_EQ(r.bookings[1], -40);
    // ... doubled when only two seats took tricks, the seat without one paying nothing.
    r = ScoreRamsch(jungfrau, two, 1, false, true, false);
    EXPECT_EQ(r.declarerOfRecord, 255);
    EXPECT_EQ(r.bookings[0], -140);
    EXPECT_EQ(r.bookings[1], -80);
    EXPECT_EQ(r.bookings[2], 0);
    // Equal points with the loser are booked the same.
    int tied[3] = {45, 45, 20};
    r = ScoreRamsch(tied, all, 2, false, false, false);
    EXPECT_EQ(r.loser, 1);
    EXPECT_TRUE(r.booked[0]);
    EXPECT_EQ(r.bookings[0], r.bookings[1]);
}

} // namespace
