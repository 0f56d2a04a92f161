// Booking Skat games into the score list: the doublings, tournament points (Seeger-Fabian:
// a won game +50, a lost one -50 and +40 to each other seat), the balance-limit series, undo,
// the list's image in both byte orders, the adaptive styles and the pub story's money.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "games/skat/SkatController.h"
#include "games/skat/SkatOfficialValues.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatScoreList.h"
#include "records/SettingsLayout.h"
#include "support/AlertRecorder.h"

namespace {

using namespace skat_official;

struct Table {
    SettingsBody settings{};
    SkatController table;
    Table() {
        settings.grandOuvertValue = 24;
        settings.skatGrandBase24 = 1;
        settings.seriesEnd = 1;
        EXPECT_TRUE(table.Initialize(&settings, 0));
        // The official values, so that the reference below is the rules' own.
        table.lostOverbidAtValue = table.nullOverbidAtBid = table.ownLevelsOnAnnounced = false;
    }
    SkatScoreHeader& Head() { return *SkatScoreHead(table.listHandle); }
    SkatScoreRecord& Last() { return *LastSkatScoreRecord(table.listHandle); }
    std::vector<std::uint8_t> Image() {
        const auto* at = static_cast<const std::uint8_t*>(table.listHandle);
        return {at, at + GetHandleSize(table.listHandle)};
    }
    void Book(int seat, int value, SkatDeclarationWord word = kDeclClubs) {
        table.declaration = static_cast<std::int16_t>(word);
        table.BookGame(seat, value, false);
    }
};

// --- the Part's cases, one table ---

struct Seen {
    int booked;
    std::int16_t values[3];
    std::int16_t flags;
    std::int32_t tournament[3];
};

struct Case {
    const char* name;
    std::function<void(Table&)> run;
    Seen expected;
};

TEST(SkatScoreTest, BookingsOfTheKnownCases) {
    const Case cases[] = {
        {"lost hand game with Contra: halved, then doubled",
         [](Table& t) {
             t.table.contra = 1;
             t.table.contraSeat = 1;
             t.Book(0, -48, kDeclClubs | kDeclHand);
         },
         {-48, {-48, 0, 0}, 2, {-98, 40, 40}}},
        {"lost hand game counted in full",
         [](Table& t) {
             t.settings.skatLostHandFull = 1;
             t.table.contra = 1;
             t.table.contraSeat = 2;
             t.Book(0, -48, kDeclClubs | kDeclHand);
         },
         {-96, {-96, 0, 0}, 4, {-146, 40, 40}}},
        {"Contra, Re and a doubling series: 24 x 8",
         [](Table& t) {
             t.table.contra = 1;
             t.table.contraSeat = 0;
             t.table.re = 1;
             t.table.doublingGames = 2;
             t.Book(1, 24);
         },
         {192, {0, 192, 0}, 1 | 8 | 0x10, {0, 242, 0}}},
        {"a won 36 of seat 1, then a lost 72 of seat 2",
         [](Table& t) {
             t.Book(1, 36);
             EXPECT_EQ(t.Head().count, 1);
             EXPECT_EQ(t.Head().total[1], 36);
             EXPECT_EQ(t.Head().won[1], 1);
             EXPECT_EQ(t.Head().tournamentTotal[1], 86);
             t.Book(2, -72);
             EXPECT_EQ(t.Head().lost[2], 1);
         },
         {-72, {0, 0, -72}, 0, {40, 126, -122}}},
        {"a passed game: a record and no tournament points",
         [](Table& t) {
             t.table.BookPassedGame();
             EXPECT_EQ(t.Last().declarationWord, kDeclAllPassed);
             EXPECT_EQ(t.Head().count, 1);
             EXPECT_EQ(t.Head().lost[0] + t.Head().won[0], 0);
         },
         {0, {0, 0, 0}, 0, {0, 0, 0}}},
        {"balance-limit series: seat 0 wins 30",
         [](Table& t) {
             t.settings.seriesEnd = 2;
             t.Book(0, 30);
             EXPECT_EQ(t.Head().total[1], -30);
             EXPECT_EQ(t.Head().total[2], -30);
             EXPECT_EQ(t.Head().won[0], 1);
         },
         {30, {0, -30, -30}, 0, {0, -80, -80}}},
        {"trigger 0x04: a 60:60 game starts a doubling series",
         [](Table& t) {
             t.settings.skatDoublingTriggers = 0x04;
             t.settings.skatDoublingGames = 3;
             t.table.dealState->gameType = kSkatSuitGame;
             t.table.dealState->cardPoints[0] = 60;
             t.Book(0, -36);
             t.table.AdvanceDoublingSeries();
             EXPECT_EQ(t.table.doublingGames, 3);
             EXPECT_EQ(t.Last().flags & 0x10, 0);
             t.table.dealState->cardPoints[0] = 70;
             t.Book(0, 24);
         },
         {48, {48, 0, 0}, 0x10, {-86 + 98, 40, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        c.run(t);
        EXPECT_EQ(t.table.lastBookedValue, c.expected.booked);
        for (int seat = 0; seat < 3; ++seat) {
            EXPECT_EQ(t.Last().seatValue[seat], c.expected.values[seat]) << seat;
            EXPECT_EQ(t.Head().tournamentTotal[seat], c.expected.tournament[seat]) << seat;
        }
        EXPECT_EQ(t.Last().flags, c.expected.flags);
    }
}

// Trigger 0x100 starts a doubling series after a game lost with Contra, and only then: a game
// won against Contra, or lost without it, starts none.
TEST(SkatScoreTest, TriggerLostWithContraNeedsBothTheLossAndTheContra) {
    const struct {
        int value;
        bool contra;
        int series;
    } cases[] = {{-36, true, 3}, {36, true, 0}, {-36, false, 0}, {36, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.contra ? " with Contra" : ""));
        Table t;
        t.settings.skatDoublingTriggers = 0x100;
        t.settings.skatDoublingGames = 3;
        t.table.dealState->gameType = kSkatSuitGame;
        t.table.dealState->cardPoints[0] = c.value > 0 ? 75 : 45;
        t.table.contra = c.contra;
        t.table.contraSeat = 1;
        t.Book(0, c.value);
        t.table.AdvanceDoublingSeries();
        EXPECT_EQ(t.table.doublingGames, c.series);
    }
}

// The Schneider triggers count the declarer's card points: 90 or more (the defenders held to
// 30, Schneider made) starts a series, 89 does not; 30 or fewer (the declarer Schneider)
// starts one, 31 does not. Won or lost, suit game or Grand alike; a Null game has no
// Schneider and starts none.
TEST(SkatScoreTest, SchneiderEitherWayStartsADoublingSeries) {
    const struct {
        int trigger;
        int type;
        int points;
        int value;
        bool starts;
    } cases[] = {
        {0x80, kSkatSuitGame, 89, 36, false}, {0x80, kSkatSuitGame, 90, 48, true},
        {0x80, kSkatSuitGame, 91, 48, true},  {0x80, kSkatGrand, 120, 168, true},
        {0x80, kSkatGrand, 89, 96, false},    {0x80, kSkatNull, 90, 23, false},
        {0x80, kSkatSuitGame, 30, -72, false},
        {0x40, kSkatSuitGame, 31, -48, false}, {0x40, kSkatSuitGame, 30, -72, true},
        {0x40, kSkatSuitGame, 29, -72, true},  {0x40, kSkatGrand, 0, -144, true},
        {0x40, kSkatGrand, 31, -96, false},    {0x40, kSkatNull, 0, -46, false},
        {0x40, kSkatSuitGame, 90, 48, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "trigger " << c.trigger << ", game type " << c.type
                                        << ", " << c.points << " points");
        Table t;
        t.settings.skatDoublingTriggers = c.trigger;
        t.settings.skatDoublingGames = 3;
        t.table.dealState->gameType = static_cast<std::uint8_t>(c.type);
        t.table.dealState->cardPoints[0] = static_cast<std::uint8_t>(c.points);
        t.Book(0, c.value, c.type == kSkatGrand ? kDeclGrand : kDeclClubs);
        t.table.AdvanceDoublingSeries();
        EXPECT_EQ(t.table.doublingGames, c.starts ? 3 : 0);
    }
}

TEST(SkatScoreTest, AdaptiveCodesChooseTheirStyleByTheLeadOverTheOthers) {
    struct Row {
        int code, seat, lead, doubling, style;
    } rows[] = {
        {7, 0, 300, 0, 2},  {7, 0, 100, 0, 1}, {6, 1, 300, 0, 2},  {6, 2, 100, 0, 1},
        {7, 1, 0, 0, 2},    {7, 2, -150, 0, 3}, {6, 0, -300, 0, 1}, {7, 0, 250, 0, 1},
        {7, 0, 70, 0, 2},   {1, 0, 0, 2, 2},   {1, 2, 500, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " seat " << r.seat << " lead "
                                        << r.lead);
        Table t;
        t.table.strategyCodes[r.seat] = static_cast<std::uint8_t>(r.code);
        t.table.doublingGames = static_cast<std::int16_t>(r.doubling);
        // The others hold 100 and 200: their average is 150.
        t.Head().total[(r.seat + 1) % 3] = 100;
        t.Head().total[(r.seat + 2) % 3] = 200;
        t.Head().total[r.seat] = 150 + r.lead;
        t.table.AdaptPlayStyles();
        EXPECT_EQ(t.table.playStyles[r.seat], r.style);
    }
}

// --- many finished games against the official rules ---

struct Expected {
    std::int32_t total[3] = {}, tournament[3] = {};
    std::int16_t won[3] = {}, lost[3] = {};

    void Book(int declarer, int value, bool balance) {
        if (!balance) {
            total[declarer] += value;
            tournament[declarer] += value + (value > 0 ? 50 : -50);
            for (int other = 0; other < 3; ++other)
                if (other != declarer && value <= 0)
                    tournament[other] += 40;
        } else if (value > 0) {
            for (int other = 0; other < 3; ++other)
                if (other != declarer) {
                    total[other] -= value;
                    tournament[other] -= value + 50;
                }
        } else {
            total[declarer] += value;
            tournament[declarer] += value - 40;
        }
        (value > 0 ? won : lost)[declarer] += 1;
    }
};

void ExpectHeader(const SkatScoreHeader& head, const Expected& e) {
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(head.total[seat], e.total[seat]) << seat;
        EXPECT_EQ(head.tournamentTotal[seat], e.tournament[seat]) << seat;
        EXPECT_EQ(head.won[seat], e.won[seat]) << seat;
        EXPECT_EQ(head.lost[seat], e.lost[seat]) << seat;
    }
}

// A declared suit game or Grand played out: the deal shuffled, the thirty played cards split
// into ten tricks, each won by one side.
struct RandomGame {
    Contract contract;
    int declarer = 0, bid = 18, points = 0;
    bool declarerTook = false, defendersTook = false;
    std::vector<int> twelve;

    void Deal(std::mt19937& random, SkatController& table) {
        std::vector<int> deck(32);
        for (int i = 0; i < 32; ++i)
            deck[i] = i + 1;
        std::shuffle(deck.begin(), deck.end(), random);
        for (int i = 0; i < 32; ++i)
            table.dealCopy[i] = static_cast<std::uint8_t>(deck[i]);
        declarer = static_cast<int>(random() % 3);
        twelve.assign(deck.begin() + declarer * 10, deck.begin() + declarer * 10 + 10);
        twelve.push_back(deck[30]);
        twelve.push_back(deck[31]);
        points = NaturalPoints(deck[30]) + NaturalPoints(deck[31]);
        const double shares[] = {0.0, 0.1, 0.5, 0.7, 0.9, 1.0};
        const double share = shares[random() % 6];
        std::vector<int> played(deck.begin(), deck.begin() + 30);
        std::shuffle(played.begin(), played.end(), random);
        declarerTook = defendersTook = false;
        for (int trick = 0; trick < 10; ++trick) {
            const bool toDeclarer = std::uniform_real_distribution<>(0, 1)(random) < share;
            (toDeclarer ? declarerTook : defendersTook) = true;
            if (toDeclarer)
                for (int i = 0; i < 3; ++i)
                    points += NaturalPoints(played[trick * 3 + i]);
        }
        contract = {};
        contract.trumpSuit = static_cast<int>(random() % 5) - 1;
        contract.hand = random() % 2;
        contract.schneiderAnnounced = contract.hand && random() % 3 == 0;
        contract.schwarzAnnounced = contract.schneiderAnnounced && random() % 2;
        contract.ouvert = contract.schwarzAnnounced && random() % 2;
        const int bids[] = {18, 20, 22, 23, 24, 27, 30, 33, 35, 36, 40, 44, 48, 60, 72, 96};
        bid = bids[random() % 16];
    }

    void SetUp(SkatController& table) const {
        SkatDealState& state = *table.dealState;
        state = SkatDealState{};
        state.declarerSeat = static_cast<std::uint8_t>(declarer);
        state.workRecord.contractByte = static_cast<std::uint8_t>(contract.Byte());
        state.workRecord.trumpSuit =
            static_cast<std::uint8_t>(contract.trumpSuit < 0 ? 5 : contract.trumpSuit);
        GameTypeFromContract(state);
        state.handGame = contract.hand;
        state.cardPoints[0] = static_cast<std::uint8_t>(points);
        state.cardPoints[1] = static_cast<std::uint8_t>(120 - points);
        state.tookTrick[0] = declarerTook;
        state.tookTrick[1] = defendersTook;
        table.gameDeclared = 1;
        table.bid = static_cast<std::int16_t>(bid);
        table.declaration = static_cast<std::int16_t>(
            MakeDeclarationWord(contract.Byte(), 0, state.workRecord.trumpSuit, false));
    }
};

TEST(SkatScoreTest, RandomFinishedGamesBookTheRulesValueWithEveryDoubling) {
    for (int balance = 0; balance < 2; ++balance) {
        SCOPED_TRACE(balance ? "balance-limit series" : "tournament points");
        std::mt19937 random(59 + balance);
        Table t;
        t.settings.seriesEnd = balance ? 2 : 1;
        Expected e;
        for (int game = 0; game < 700; ++game) {
            SCOPED_TRACE(game);
            const std::vector<std::uint8_t> before = t.Image();
            if (random() % 10 == 0) {
                t.table.contra = t.table.re = 0;
                t.table.doublingGames = 0;
                t.table.BookPassedGame();
                EXPECT_EQ(t.Last().declarationWord, kDeclAllPassed);
                ExpectHeader(t.Head(), e);
                continue;
            }
            RandomGame g;
            g.Deal(random, t.table);
            g.SetUp(t.table);
            const bool full = random() % 2;
            t.settings.skatLostHandFull = full;
            t.table.contra = random() % 3 == 0;
            t.table.contraSeat = static_cast<std::int16_t>((g.declarer + 1 + random() % 2) % 3);
            t.table.re = t.table.contra && random() % 2;
            const int doubling = static_cast<int>(random() % 3);
            t.table.doublingGames = static_cast<std::int16_t>(doubling);

            int expected = RefBooking(g.twelve, g.contract,
                                      {g.points, g.declarerTook, g.defendersTook}, g.bid);
            if (expected < 0 && g.contract.hand && !full)
                expected /= 2;
            expected <<= (t.table.contra != 0) + (t.table.re != 0) + (doubling > 0);
            const std::int32_t count = t.Head().count;
            t.table.ScoreGame(false, false);
            ASSERT_EQ(t.table.lastBookedValue, expected)
                << "contract " << g.contract.Byte() << " points " << g.points << " bid " << g.bid;
            ASSERT_EQ(t.Head().count, count + 1);
            EXPECT_EQ(t.Last().declarer, g.declarer);
            EXPECT_EQ(t.Last().won, expected > 0);
            EXPECT_EQ((t.Last().flags & 0x10) != 0, doubling > 0);
            EXPECT_EQ(t.table.doublingGames, std::max(doubling - 1, 0));
            if (!balance) {
                EXPECT_EQ(t.Last().seatValue[g.declarer], expected);
            }
            if (random() % 5 == 0) {
                t.table.UndoLastScoreRecord();
                ASSERT_EQ(t.Image(), before) << "undo restores the list byte for byte";
                continue;
            }
            e.Book(g.declarer, expected, balance);
            ExpectHeader(t.Head(), e);
        }
        // Undoing every record leaves the empty list.
        while (t.Head().count > 0)
            t.table.UndoLastScoreRecord();
        ExpectHeader(t.Head(), Expected{});
        EXPECT_EQ(GetHandleSize(t.table.listHandle), kSkatScoreListFreshSize);
    }
}

// A declarer who gives up after the skat, before declaring, loses the cheapest game the
// twelve cards allow that reaches the bid (from the hand: the hand's games, the loss halved).
TEST(SkatScoreTest, AGiveUpBeforeDeclaringLosesTheCheapestGameThatReachesTheBid) {
    std::mt19937 random(5959);
    Table t;
    for (int game = 0; game < 600; ++game) {
        RandomGame g;
        g.Deal(random, t.table);
        g.SetUp(t.table);
        SkatDealState& s = *t.table.dealState;
        s.gameType = kSkatUndeclared;
        s.grandBase24 = 1;
        t.table.gameDeclared = 0;
        t.table.declaration = 0;
        t.table.contra = t.table.re = 0;
        t.table.doublingGames = 0;
        t.table.ScoreGame(true, false);
        int expected = RefGiveUpBooking(g.twelve, g.bid, g.contract.hand);
        if (g.contract.hand)
            expected /= 2;
        EXPECT_EQ(t.table.lastBookedValue, expected)
            << "game " << game << " bid " << g.bid << " hand " << g.contract.hand << " kept trump "
            << g.contract.trumpSuit;
        EXPECT_EQ(t.Last().declarer, g.declarer);
    }
}

// A result reported from outside is booked as it comes. Only a loss of a game never declared
// changes the deal: it shows the cheapest game the give-up cost, as the give-up itself does.
TEST(SkatScoreTest, AReportedResultIsBookedAsItComes) {
    std::mt19937 random(5960);
    for (int game = 0; game < 60; ++game) {
        SCOPED_TRACE(game);
        RandomGame g;
        Table t;
        g.Deal(random, t.table);
        g.SetUp(t.table);
        const bool declared = game % 3 != 0;
        const int value = game % 2 ? 48 : -46;
        if (!declared)
            t.table.dealState->gameType = kSkatUndeclared;
        t.table.declaration = 0;
        const SkatDealState before = *t.table.dealState;
        t.table.BookReportedResult(g.declarer, value);
        EXPECT_EQ(t.table.reported, 1);
        EXPECT_EQ(t.Last().seatValue[g.declarer], value);
        EXPECT_EQ(t.Last().declarer, g.declarer);
        EXPECT_EQ(t.Head().total[g.declarer], value);
        EXPECT_EQ(t.Head().tournamentTotal[g.declarer], value + (value > 0 ? 50 : -50));
        const bool unchanged = std::memcmp(&before, t.table.dealState, sizeof before) == 0;
        if (declared || value > 0) {
            EXPECT_TRUE(unchanged);
            continue;
        }
        // The same deal given up at the table shows the same game.
        Table given;
        g.SetUp(given.table);
        std::memcpy(given.table.dealCopy, t.table.dealCopy, sizeof given.table.dealCopy);
        *given.table.dealState = before;
        given.table.gameDeclared = 0;
        given.table.declaration = 0;
        given.table.ScoreGame(true, false);
        EXPECT_EQ(std::memcmp(given.table.dealState, t.table.dealState, sizeof before), 0);
    }
}

// The statistics of a list's end: kind 8, kind 1 and any other kind each raise their own
// counters, and a place outside 1 to 3 or a seat outside the table counts nothing.
TEST(SkatScoreTest, PlacingStatisticsCountTheSeatsRelativePlace) {
    const struct {
        int places[2], seat, kind;
        std::vector<int> raised; // counters raised; 100 + n is entry n of the statistics
    } cases[] = {
        {{1, 3}, 0, 8, {3, 5}},    // second place
        {{2, 3}, 1, 1, {110, 0}},  // first place
        {{1, 2}, 2, 4, {7, 10}},   // third place
        {{0, 2}, 0, 8, {}},        {{1, 4}, 0, 8, {}},
        {{1, 3}, 3, 8, {}},        {{1, 3}, -1, 8, {}},
        {{3, 3}, 0, 8, {}},        {{1, 1}, 0, 8, {}}, // no place left for the seat
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.places[0] << " " << c.places[1] << " " << c.seat);
        Table t;
        t.settings.individualStats = 1;
        t.table.CountPlacingStatistic(c.places, c.seat, c.kind);
        for (int n = 0; n < 12; ++n) {
            const bool raised = std::count(c.raised.begin(), c.raised.end(), n) > 0;
            EXPECT_EQ(t.settings.statisticsCounters[n], raised ? 1 : 0) << n;
        }
        for (int n = 0; n < 11; ++n) {
            const bool raised = std::count(c.raised.begin(), c.raised.end(), 100 + n) > 0;
            EXPECT_EQ(t.settings.statistics[n], raised ? 1 : 0) << n;
        }
    }
    // Without individual statistics nothing is counted.
    Table t;
    t.table.CountStatistic(1, 8);
    EXPECT_EQ(t.settings.statisticsCounters[3], 0);
}

TEST(SkatScoreTest, UndoRestoresTheHeaderForEveryKindOfRecord) {
    struct Row {
        const char* name;
        int seriesEnd;
        std::function<void(Table&)> book;
    } rows[] = {
        {"won game", 1, [](Table& t) { t.Book(1, 36); }},
        {"lost game", 1, [](Table& t) { t.Book(2, -72); }},
        {"passed game", 1, [](Table& t) { t.table.BookPassedGame(); }},
        {"balance-limit win", 2, [](Table& t) { t.Book(0, 30); }},
        {"balance-limit loss", 2, [](Table& t) { t.Book(1, -46); }},
        {"balance-limit passed game", 2, [](Table& t) { t.table.BookPassedGame(); }},
        {"Ramsch charging two seats on one record", 1,
         [](Table& t) {
             SkatRamschResult r{};
             r.loser = 2;
             r.booked[2] = r.booked[0] = true;
             r.bookings[2] = -80;
             r.bookings[0] = -40;
             t.table.declaration = static_cast<std::int16_t>(kDeclRamsch);
             t.table.BookRamschResult(r);
             EXPECT_EQ(t.Last().declarer, 2);
             EXPECT_EQ(t.Last().seatValue[0], -40);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Table t;
        t.settings.seriesEnd = row.seriesEnd;
        t.Book(0, 48);
        t.Book(1, -60);
        const std::vector<std::uint8_t> before = t.Image();
        row.book(t);
        EXPECT_NE(t.Image(), before);
        t.table.UndoLastScoreRecord();
        EXPECT_EQ(t.Image(), before);
    }
    Table empty;
    const std::vector<std::uint8_t> before = empty.Image();
    empty.table.UndoLastScoreRecord();
    EXPECT_EQ(empty.Image(), before);
    EXPECT_EQ(empty.table.GetLastGameValue(), 0);
    EXPECT_FALSE(empty.table.LastGameWon());
}

// Two seats tied on the most card points lose the Ramsch alike, whichever the seat order makes
// the loser of record: 40 points each and 10 in the skat charge each of them 50, a lost game's
// tournament points each (-50, or -40 in a balance-limit series), and the third seat has the
// winners' +40 once (nothing in a balance-limit series). Undo takes it all back.
TEST(SkatScoreTest, TiedRamschLosersScoreAlikeWhereverTheySit) {
    const struct {
        int points[3];
        int lastWinner;
    } deals[] = {{{40, 40, 30}, 0}, {{40, 40, 30}, 1}, {{40, 30, 40}, 0},
                 {{40, 30, 40}, 1}, {{30, 40, 40}, 1}, {{30, 40, 40}, 2}};
    for (const int seriesEnd : {1, 2}) {
        for (const auto& deal : deals) {
            SCOPED_TRACE(::testing::Message()
                         << "series end " << seriesEnd << " points " << deal.points[0] << ","
                         << deal.points[1] << "," << deal.points[2] << " last " << deal.lastWinner);
            Table t;
            t.settings.seriesEnd = seriesEnd;
            const std::vector<std::uint8_t> before = t.Image();
            const bool took[3] = {true, true, true};
            t.table.declaration = static_cast<std::int16_t>(kDeclRamsch);
            t.table.BookRamschResult(
                ScoreRamsch(deal.points, took, deal.lastWinner, false, false, false));
            for (int seat = 0; seat < 3; ++seat) {
                const bool lost = deal.points[seat] == 40;
                EXPECT_EQ(t.Head().total[seat], lost ? -50 : 0) << seat;
                EXPECT_EQ(t.Head().lost[seat], lost ? 1 : 0) << seat;
                const int tournament =
                    lost ? (seriesEnd == 2 ? -90 : -100) : (seriesEnd == 2 ? 0 : 40);
                EXPECT_EQ(t.Head().tournamentTotal[seat], tournament) << seat;
            }
            t.table.UndoLastScoreRecord();
            EXPECT_EQ(t.Image(), before);
        }
    }
}

TEST(SkatScoreTest, AFailedGrowthLeavesTheRecordOutButMovesTheTotals) {
    InstallAlertRecorder();
    Table t;
    t.Book(1, 36);
    FailNextAllocations(1);
    t.Book(2, 40);
    EXPECT_EQ(RecordedAlerts().size(), 1u) << "a debug report";
    EXPECT_EQ(t.Head().count, 1);
    EXPECT_EQ(t.Head().total[2], 40);
    EXPECT_EQ(t.Head().tournamentTotal[2], 90);
    EXPECT_TRUE(IsSkatScoreListSound(t.table.listHandle));
}

// --- the list's image ---

TEST(SkatScoreTest, AWholeListRoundTripsInBothByteOrdersAndAWrongLengthIsRefused) {
    Table t;
    t.table.contra = 1;
    t.table.contraSeat = 2;
    t.Book(1, 36);
    t.table.contra = 0;
    t.Book(2, -1234);
    t.table.BookPassedGame();
    const std::vector<std::uint8_t> list = t.Image();
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        std::vector<std::uint8_t> image(list.size());
        WriteSkatScoreList(t.table.listHandle, image.data(), big);
        EXPECT_EQ(image[big ? 3 : 0], 3); // the count
        const int total2 = 40 + 22 + 12; // the second record's seat 2 value
        EXPECT_EQ(image[total2 + (big ? 1 : 0)], 0x2E); // -1234 = 0xFB2E
        EXPECT_EQ(image[total2 + (big ? 0 : 1)], 0xFB);
        EXPECT_EQ(image[40 + 2], list[40 + 2]) << "the code bytes lie as they are";
        Handle read = ReadSkatScoreList(image.data(), static_cast<std::int32_t>(image.size()), big);
        ASSERT_NE(read, nullptr);
        const auto* at = static_cast<const std::uint8_t*>(read);
        EXPECT_EQ(std::vector<std::uint8_t>(at, at + GetHandleSize(read)), list);
        DisposeHandle(read);
        EXPECT_EQ(ReadSkatScoreList(image.data(), static_cast<std::int32_t>(image.size()) - 22,
                                    big),
                  nullptr);
        image[big ? 3 : 0] = 4;
        EXPECT_EQ(ReadSkatScoreList(image.data(), static_cast<std::int32_t>(image.size()), big),
                  nullptr);
        // A count of -1 would fit a bare header of 40 bytes; it is refused all the same.
        std::vector<std::uint8_t> negative(kSkatScoreHeaderSize, 0);
        std::fill(negative.begin(), negative.begin() + 4, 0xFF);
        EXPECT_EQ(ReadSkatScoreList(negative.data(), kSkatScoreHeaderSize, big), nullptr);
    }
}

// --- the list as a seat's table lists it ---

// Turned to a seat, every seat field of the header and of each record moves so that the seat
// is first; a declarer or dealer counts from it, a passed game's "no declarer" stays. The
// fields are written and read at their offsets in the saved block.
TEST(SkatScoreTest, AListTurnedToASeatCountsEverySeatFromIt) {
    auto put16 = [](Handle list, int at, int value) {
        const auto v = static_cast<std::int16_t>(value);
        std::memcpy(static_cast<std::uint8_t*>(list) + at, &v, 2);
    };
    auto put32 = [](Handle list, int at, int value) {
        const auto v = static_cast<std::int32_t>(value);
        std::memcpy(static_cast<std::uint8_t*>(list) + at, &v, 4);
    };
    auto get16 = [](Handle list, int at) {
        std::int16_t v;
        std::memcpy(&v, static_cast<std::uint8_t*>(list) + at, 2);
        return static_cast<int>(v);
    };
    auto get32 = [](Handle list, int at) {
        std::int32_t v;
        std::memcpy(&v, static_cast<std::uint8_t*>(list) + at, 4);
        return static_cast<int>(v);
    };
    auto byte = [](Handle list, int at) { return static_cast<std::uint8_t*>(list) + at; };
    auto build = [&](bool withRecords) {
        Handle list = NewHandle(withRecords ? 40 + 22 * 3 : 40);
        std::memset(list, 0, GetHandleSize(list));
        put32(list, 0, withRecords ? 2 : 0);
        for (int s = 0; s < 3; ++s) {
            put32(list, 4 + 4 * s, 100 + s);
            put16(list, 16 + 2 * s, 10 + s);
            put16(list, 22 + 2 * s, 20 + s);
            put32(list, 28 + 4 * s, 300 + s);
        }
        if (!withRecords)
            return list;
        // Game 1: seat 2 declares and wins 48, seat 0 dealt. Game 2: passed, seat 1 dealt.
        put16(list, 40, 0x10);
        for (int s = 0; s < 3; ++s) {
            *byte(list, 40 + 2 + s) = static_cast<std::uint8_t>(6 + s);
            *byte(list, 40 + 5 + s) = static_cast<std::uint8_t>(1 + s);
        }
        put16(list, 40 + 8 + 4, 48);
        put16(list, 40 + 14, 1);
        put16(list, 40 + 16, 2);
        put16(list, 40 + 18, 0);
        put16(list, 62, 0x2000);
        put16(list, 62 + 16, -1);
        put16(list, 62 + 18, 1);
        return list;
    };
    // own: the seat each shown seat was (own, the one after it, the one before it).
    struct Case {
        int own;
        int from[3];
        int declarer, dealer, passedDealer;
    };
    for (const Case c : {Case{0, {0, 1, 2}, 2, 0, 1}, Case{1, {1, 2, 0}, 1, 2, 0},
                         Case{2, {2, 0, 1}, 0, 1, 2}}) {
        SCOPED_TRACE(c.own);
        Handle list = build(true);
        TurnSkatScoreListToSeat(list, c.own);
        EXPECT_EQ(get32(list, 0), 2);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(get32(list, 4 + 4 * s), 100 + c.from[s]);
            EXPECT_EQ(get16(list, 16 + 2 * s), 10 + c.from[s]);
            EXPECT_EQ(get16(list, 22 + 2 * s), 20 + c.from[s]);
            EXPECT_EQ(get32(list, 28 + 4 * s), 300 + c.from[s]);
            EXPECT_EQ(*byte(list, 40 + 2 + s), 6 + c.from[s]);
            EXPECT_EQ(*byte(list, 40 + 5 + s), 1 + c.from[s]);
            EXPECT_EQ(get16(list, 40 + 8 + 2 * s), c.from[s] == 2 ? 48 : 0);
        }
        EXPECT_EQ(get16(list, 40), 0x10);
        EXPECT_EQ(get16(list, 40 + 14), 1);
        EXPECT_EQ(get16(list, 40 + 16), c.declarer);
        EXPECT_EQ(get16(list, 40 + 18), c.dealer);
        EXPECT_EQ(get16(list, 62), 0x2000);
        EXPECT_EQ(get16(list, 62 + 16), -1) << "a passed game keeps no declarer";
        EXPECT_EQ(get16(list, 62 + 18), c.passedDealer);
        DisposeHandle(list);

        Handle tally = build(false);
        TurnSkatScoreListToSeat(tally, c.own);
        EXPECT_EQ(GetHandleSize(tally), 40);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(get32(tally, 4 + 4 * s), 100 + c.from[s]);
        DisposeHandle(tally);
    }

    // A seat outside the table turns nothing; no list, or one shorter than its header, is left
    // as it is.
    for (int own : {-1, 3}) {
        SCOPED_TRACE(own);
        Handle list = build(true);
        Handle kept = build(true);
        TurnSkatScoreListToSeat(list, own);
        EXPECT_EQ(std::memcmp(list, kept, GetHandleSize(kept)), 0);
        DisposeHandle(list);
        DisposeHandle(kept);
    }
    TurnSkatScoreListToSeat(nullptr, 1);
    Handle shortList = NewHandle(20);
    std::memset(shortList, 7, 20);
    TurnSkatScoreListToSeat(shortList, 1);
    EXPECT_EQ(GetHandleSize(shortList), 20);
    for (int at = 0; at < 20; ++at)
        EXPECT_EQ(*byte(shortList, at), 7) << at;
    DisposeHandle(shortList);
}

// --- reading the list and the money ---

TEST(SkatScoreTest, LastGameValueAndMoney) {
    Table t;
    t.settings.storyMode = 2;
    t.settings.roomStake = 10;
    t.settings.cashDimes = 1000;
    t.Book(1, -36);
    EXPECT_EQ(t.table.GetLastGameValue(), -36);
    EXPECT_FALSE(t.table.LastGameWon());
    // The declarer pays twice the difference to the next seat, each other seat receives it.
    EXPECT_TRUE(t.table.SettleGameMoney(1, 0));
    EXPECT_EQ(t.settings.cashDimes, 1000 - 72);
    EXPECT_TRUE(t.table.SettleGameMoney(0, 0));
    EXPECT_EQ(t.settings.cashDimes, 1000 - 72 + 36);
    // With tournament points: -36 - 50 against +40.
    t.settings.skatTournamentPoints = 1;
    EXPECT_TRUE(t.table.SettleGameMoney(2, 0));
    EXPECT_EQ(t.settings.cashDimes, 1000 - 72 + 36 + 126);
    // In a balance-limit series at a single table the loss shows as its amount.
    t.settings.seriesEnd = 2;
    t.settings.tableMode = 1;
    EXPECT_EQ(t.table.GetLastGameValue(), 36);
}

// A player left with nothing at all is still solvent; a tenth less is not.
TEST(SkatScoreTest, MoneyDownToExactlyNothingIsNoBankruptcy) {
    for (const int cash : {72, 71}) {
        SCOPED_TRACE(cash);
        Table t;
        t.settings.storyMode = 2;
        t.settings.roomStake = 10;
        t.settings.cashDimes = cash;
        t.Book(1, -36);
        EXPECT_EQ(t.table.SettleGameMoney(1, 0), cash == 72);
        EXPECT_EQ(t.settings.cashDimes, cash - 72);
    }
}

// Outside free play the game's money is the series' amount, credited only to seat 0 and only
// under settlement mode 1, and only for a list the director accepts or at a league or
// tournament table.
TEST(SkatScoreTest, MoneyOutsideFreePlayFollowsTheDirectorAndTheTableKind) {
    static bool accepts = false;
    const struct {
        bool accepted;
        int tableMode, settlementMode, seat, credited;
    } cases[] = {
        {false, 1, 1, 0, 0},                       // a single table's list not accepted
        {true, 1, 1, 0, 25},                        // accepted
        {true, 1, 0, 0, 0},                         // accepted, but no settlement
        {true, 1, 1, 1, 0},                         // another seat's money does not move
        {false, kTableModeLeague, 1, 0, 25},        // a league table settles anyway
        {false, kTableModeTournament, 1, 0, 25},    // so does a tournament table
        {false, kTableModeTournament, -1, 0, 0},    // unless settlement is off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.accepted << " " << c.tableMode << " "
                                        << c.settlementMode << " " << c.seat);
        Table t;
        t.settings.storyMode = 2;
        t.settings.seriesEnd = 2;
        t.settings.tableMode = static_cast<std::int16_t>(c.tableMode);
        t.settings.cashDimes = 1000;
        t.Book(0, 48);
        accepts = c.accepted;
        SkatController::directorAcceptsList = [](Handle) { return accepts; };
        t.table.SetSettlementMode(c.settlementMode);
        EXPECT_TRUE(t.table.SettleGameMoney(c.seat, 250));
        SkatController::directorAcceptsList = nullptr;
        EXPECT_EQ(t.settings.cashDimes, 1000 + c.credited);
    }
}

TEST(SkatScoreTest, LeavingInTheAuctionSettlesItsOwnLossAndNeverTheLastGameAgain) {
    Table t;
    t.settings.storyMode = 2;
    t.settings.roomStake = 1;
    t.settings.cashDimes = 1000;
    t.Book(0, 60);
    const std::vector<std::uint8_t> before = t.Image();
    EXPECT_TRUE(t.table.SettleTableEvent(0, TablePhase::kDeal, 2, 0));
    EXPECT_EQ(t.settings.cashDimes, 1000 - 40); // 2 x 200 in hundredths
    EXPECT_EQ(t.Image(), before) << "the list keeps its last record";
    // Phases other than the leaving and the paying ones settle nothing.
    for (TablePhase phase :
         {TablePhase::kNoGame, TablePhase::kRoom, TablePhase::kDealing, TablePhase::kLeaving})
        EXPECT_TRUE(t.table.SettleTableEvent(0, phase, 2, 0));
    EXPECT_TRUE(t.table.SettleTableEvent(0, TablePhase::kDeal, 9, 0));
    EXPECT_EQ(t.settings.cashDimes, 1000 - 40);
}

// A game in play, 18 bid, the trick number 6: a Clubs game whose declarer holds in its ten
// cards and the skat the Clubs and Spades Jacks but not the Hearts Jack ("with 2, game 3",
// 3 x 12 = 36, lost -72), or a plain Null game (23, lost -46). cardPoints are the declarer's
// and the defenders' so far.
struct InPlay {
    int declarer;
    bool null;
    int declarerPoints, defenderPoints;
    bool declarerTook;
};

void LayOutGameInPlay(Table& t, const InPlay& game) {
    skat_hands::DealAround(t.table.dealCopy, game.declarer,
                           {C + kJ, S + kJ, C + kA, C + kT, C + kK, C + kQ, H + kA, H + kT,
                            D + kA, D + kT, S + k7, S + k8});
    SkatDealState& state = *t.table.dealState;
    state = SkatDealState{};
    state.declarerSeat = static_cast<std::uint8_t>(game.declarer);
    state.workRecord.contractByte = game.null ? 0x84 : 1;
    state.workRecord.trumpSuit = game.null ? 5 : 3;
    GameTypeFromContract(state);
    state.trickNumber = 6;
    state.cardPoints[0] = static_cast<std::uint8_t>(game.declarerPoints);
    state.cardPoints[1] = static_cast<std::uint8_t>(game.defenderPoints);
    state.tookTrick[0] = game.declarerTook;
    state.tookTrick[1] = 1;
    t.table.gameDeclared = 1;
    t.table.bid = 18;
    t.table.declaration = static_cast<std::int16_t>(game.null ? kDeclNull : kDeclClubs);
}

// Leaving in play in free play: the leaving player (seat 0) concedes the remaining tricks. As
// the declarer it gives up: the defenders take the rest and a Null game is lost; as a defender
// it leaves the rest to the declarer, who wins. The game is listed and only its money moves
// (10 hundredths a point): the declarer's 2 x d, a defender's d, d being the declarer's value
// over the next seat's.
TEST(SkatScoreTest, LeavingInPlayScoresTheGameForTheSideThatStays) {
    const struct {
        const char* name;
        InPlay game;
        int booked;
        int cashAfter;
    } cases[] = {
        {"the declarer leaves with 40: the defenders take the rest", {0, false, 40, 50, true},
         -72, 1000 - 144},
        {"the declarer leaves with 70: what it took still wins", {0, false, 70, 20, true}, 36,
         1000 + 72},
        {"a defender leaves, the declarer has 40 and takes the rest", {1, false, 40, 50, true},
         36, 1000 - 36},
        {"a defender leaves, the declarer has 20 and takes the rest", {2, false, 20, 50, true},
         36, 1000 - 36},
        {"the Null declarer leaves without a trick: given up, lost", {0, true, 0, 30, false}, -46,
         1000 - 92},
        {"a defender leaves a Null game the declarer has no trick in: won", {1, true, 0, 30, false},
         23, 1000 - 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TablePhase event :
             {TablePhase::kBidding, TablePhase::kPlay, TablePhase::kSpecial}) {
            SCOPED_TRACE(static_cast<int>(event));
            Table t;
            t.settings.storyMode = 2;
            t.settings.roomStake = 10;
            t.settings.cashDimes = 1000;
            t.Book(1, 60); // an earlier game, settled long ago
            LayOutGameInPlay(t, c.game);
            EXPECT_TRUE(t.table.SettleTableEvent(0, event, 3, 0));
            ASSERT_EQ(t.Head().count, 2);
            EXPECT_EQ(t.Last().declarer, c.game.declarer);
            EXPECT_EQ(t.Last().seatValue[c.game.declarer], c.booked);
            EXPECT_EQ(t.settings.cashDimes, c.cashAfter);
        }
    }
    // A game that cannot be listed settles nothing: never the game before it.
    InstallAlertRecorder();
    Table t;
    t.settings.storyMode = 2;
    t.settings.roomStake = 10;
    t.settings.cashDimes = 1000;
    t.Book(1, 60);
    LayOutGameInPlay(t, {0, false, 40, 50, true});
    FailNextAllocations(1);
    EXPECT_TRUE(t.table.SettleTableEvent(0, TablePhase::kBidding, 3, 0));
    EXPECT_EQ(t.Head().count, 1);
    EXPECT_EQ(t.settings.cashDimes, 1000);
}

// A league in room 3 (9 players, a wager of 65 to win): the ante of 65.00 was paid at the
// door, from a capital of 98.41 to 33.41. The pot is the wager times the other players, 65 x 8
// = 520.00. Whenever the table is left (no game, a game at its end, a game being bid or
// played), only a recorded first place takes the pot, once; a lost series, a game given up by
// leaving and a series left before its end book nothing more: never a game by the point at
// the ante's cents.
TEST(SkatScoreTest, ASeriesWithAStakeToWinPaysOnlyItsWinnerWhereverItIsLeft) {
    constexpr int kPotCents = 52000;
    const struct {
        const char* name;
        int place; // 0: the series was not decided
        long long capitalCents;
    } endings[] = {
        {"won", 1, 3341 + kPotCents},
        {"lost", 2, 3341},
        {"left before its end", 0, 3341},
    };
    for (const auto& ending : endings) {
        for (const TablePhase event :
             {TablePhase::kNoGame, TablePhase::kDeal, TablePhase::kBidding, TablePhase::kPlay,
              TablePhase::kGameOver, TablePhase::kSpecial, TablePhase::kListOver}) {
            SCOPED_TRACE(testing::Message()
                         << ending.name << ", left at " << static_cast<int>(event));
            Table t;
            t.settings.storyMode = 2;
            t.settings.tableMode = kTableModeLeague;
            t.settings.seriesPlayers = 9;
            t.settings.roomStake = 6500;
            t.settings.cashDimes = 334;
            t.settings.cashCents = 1;
            t.Book(1, 60);
            LayOutGameInPlay(t, {0, false, 40, 50, true});
            const std::vector<std::uint8_t> list = t.Image();
            if (ending.place)
                t.table.RecordPlacing(ending.place);
            EXPECT_TRUE(t.table.SettleTableEvent(0, event, 3, kPotCents));
            EXPECT_TRUE(t.table.SettleTableEvent(0, event, 3, kPotCents)) << "paid once";
            EXPECT_EQ(t.settings.cashDimes * 10LL + t.settings.cashCents, ending.capitalCents);
            EXPECT_EQ(t.Image(), list) << "a game given up by leaving is not paid by the point";
        }
    }
}

TEST(SkatScoreTest, ScoringRaisesTheGamesPlayedCounterAndCountsTheHumansStatistics) {
    Table t;
    t.table.statisticsMode = 1;
    t.settings.individualStats = 1;
    RandomGame g;
    std::mt19937 random(7);
    g.Deal(random, t.table);
    g.SetUp(t.table);
    t.table.ScoreGame(false, false);
    t.table.ScoreGame(false, false);
    EXPECT_EQ(t.settings.skatGamesPlayed, 2);
    EXPECT_EQ(t.settings.statistics[0], 2);
    const int value = t.table.lastBookedValue;
    EXPECT_EQ(t.settings.statisticsValue, g.declarer == 0 ? 2 * value : 2 * -(value / 2));
    t.Book(0, 24);
    EXPECT_EQ(t.settings.statistics[2], 1 + (g.declarer == 0 ? 2 : 0));
    EXPECT_EQ(t.settings.statistics[3], 1 + (g.declarer == 0 && value >= 0 ? 2 : 0));
}

// A table the director runs counts the statistics of its person, at whatever seat, in the
// person's own settings: the person's own game as its own, another seat's loss as the
// computer's (half its value the person's gain), and nothing in the table's own settings.
TEST(SkatScoreTest, APersonAtAnotherSeatHasItsStatisticsCountedWhereTheyAreKept) {
    Table t;
    t.settings.individualStats = 1;
    SettingsBody kept{};
    kept.individualStats = 1;
    t.table.CountStatisticsFor(2, &kept);
    t.Book(2, 24);
    t.Book(1, -36);
    t.Book(0, 48);
    EXPECT_EQ(kept.statistics[0], 3);
    EXPECT_EQ(kept.statistics[1], 1) << "seat 1's loss";
    EXPECT_EQ(kept.statistics[2], 1) << "the person's own game";
    EXPECT_EQ(kept.statistics[3], 1);
    EXPECT_EQ(kept.statisticsValue, 24 + 18 - 24);
    for (int entry = 0; entry < 4; ++entry)
        EXPECT_EQ(t.settings.statistics[entry], 0) << "entry " << entry;
    EXPECT_EQ(t.settings.statisticsValue, 0);
    // The person gone from the table: nothing is counted any more.
    t.table.CountStatisticsFor(-1, nullptr);
    t.Book(2, 24);
    EXPECT_EQ(kept.statistics[0], 3);
    EXPECT_EQ(t.settings.statistics[0], 0);
}

} // namespace
