// The Skat controller's trick play: the Null trick winner, the human's and a peer's card
// checked before anything changes, the computer seats that answer the human, the lowest legal
// card of a seat that no route chose for, a defender's concession, and the pane's helpers
// (suggested card, trick winner so far, statistics trick) leaving every view byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SkatHands.h"
#include "SkatSeries.h"
#include "engine/GameRecords.h"
#include "games/skat/SkatReasonCodes.h"
#include "support/AlertRecorder.h"

namespace {

using skat_series::Rules;
using skat_series::Series;

// --- the Null trick winner ---

TEST(SkatPlayTest, NullTrickWinnerCountsTheLedSuitInTheNullOrder) {
    struct Case {
        const char* trick; // the cards from the leader on
        int leader;
        int winner;
    };
    const Case cases[] = {
        {"H9 H10 SA", 0, 1}, // the Ten beats the 9; another suit's Ace does not count
        {"H10 HJ H8", 1, 2}, // the Jack beats the Ten
        {"H10 H8 H9", 2, 2}, // the Ten holds against the 8 and 9
        {"HK HA HQ", 0, 1},  // the Ace on top
        {"D7 CA HA", 1, 1},  // nobody follows
    };
    SkatComputerPlayer player;
    player.Initialize(nullptr);
    player.gameType = {4, kWordNull};
    for (const Case& k : cases) {
        const std::vector<int> cards = skat_hands::PlayerCards(k.trick);
        player.leader = static_cast<std::int16_t>(k.leader);
        for (int n = 0; n < 3; ++n)
            player.trickCards[(k.leader + n) % 3] = static_cast<std::int16_t>(cards[n]);
        EXPECT_EQ(player.GetTrickWinnerSoFar((k.leader + 2) % 3), k.winner) << k.trick;
    }
    // Outside Null the Jacks are trumps: the Heart Jack takes the Heart Ace in Grand.
    player.gameType = {4, kWordGrand};
    const std::vector<int> grand = skat_hands::PlayerCards("HA HJ H10");
    for (int seat = 0; seat < 3; ++seat)
        player.trickCards[seat] = static_cast<std::int16_t>(grand[seat]);
    player.leader = 0;
    EXPECT_EQ(player.GetTrickWinnerSoFar(2), 1);
}

// --- a table with the human in seat 0 ---

// Seat 0 declares a Clubs hand game at 18; the dealer is chosen so that the given seat leads.
struct HumanTable {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController c;
    explicit HumanTable(std::uint32_t seed, int leader,
                        SkatDeclarationWord word = kDeclClubs | kDeclHand) {
        c.Initialize(&settings, 0);
        c.SetSeatKinds(0, 1, 1);
        SeedRandom(seed);
        c.NewDeal(false);
        c.dealer = static_cast<std::int16_t>((leader + 2) % 3);
        // A word of 0 leaves the game to nobody: Ramsch.
        c.bid = word ? 18 : 17;
        c.EndBidding(0, word != 0);
        c.DeclareGame(c.deck[30], c.deck[31], word);
    }
    std::multiset<int> Hand(int seat) const { return skat_series::RecordCards(c, seat); }
    Rules GameRules() const { return {kSkatSuitGame, 3}; }
};

// Slot 69 puts the trick away and lets the named seat lead, whoever took the trick; a seat
// outside the table changes nothing.
TEST(SkatPlayTest, SetTrickWinnerPutsTheTrickAwayAndTheSeatLeads) {
    HumanTable t(7, 1);
    t.c.SetSeatKinds(1, 1, 1);
    const SkatDealState& s = *t.c.dealState;
    t.c.BeginTurn(true);
    for (int n = 0; n < 3; ++n) {
        std::uint8_t claim = 0;
        t.c.PlayComputerSeatCard((1 + n) % 3, &claim);
    }
    const SkatDealState before = s;
    t.c.SetTrickWinner(3);
    EXPECT_EQ(std::memcmp(&before, &s, sizeof before), 0);
    for (int seat = 0; seat < 3; ++seat) {
        HumanTable u(7, 1);
        u.c.SetSeatKinds(1, 1, 1);
        u.c.BeginTurn(true);
        for (int n = 0; n < 3; ++n) {
            std::uint8_t claim = 0;
            u.c.PlayComputerSeatCard((1 + n) % 3, &claim);
        }
        u.c.SetTrickWinner(seat);
        EXPECT_EQ(u.c.dealState->trickNumber, before.trickNumber + 1);
        EXPECT_EQ(u.c.dealState->trickLeader, seat);
        EXPECT_EQ(u.c.lastTrickWinner, seat);
        EXPECT_EQ(u.c.player->leader, seat);
        EXPECT_EQ(u.c.player->seatToMove, seat);
    }
}

TEST(SkatPlayTest, HumanCardsAreCheckedAndTheSeatsAfterThemAnswer) {
    // A deal in which seat 0, second to play after seat 2's lead, holds a card it may not
    // play: found by walking the seeds.
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        HumanTable t(seed, 2);
        ASSERT_EQ(t.c.dealState->gameType, kSkatSuitGame);
        std::uint8_t claim = 0;
        int claimer = -1;
        // Out of turn: seat 2 leads.
        const int anyCard = *t.Hand(0).begin();
        EXPECT_FALSE(t.c.PlayHumanCard(anyCard, &claimer));
        t.c.PlayComputerTurns(&claim, &claimer);
        // Seat 2 led, and the table waits for seat 0.
        ASSERT_NE(t.c.dealState->trickCards[2], 0);
        ASSERT_EQ(t.c.dealState->trickCards[1], 0);
        ASSERT_EQ(t.c.SeatToPlay(), 0);
        const int led = FromSkatRankOrder(t.c.dealState->trickCards[2]);
        const Rules rules = t.GameRules();
        const std::multiset<int> hand = t.Hand(0);
        int illegal = 0, legal = 0;
        for (int card : hand)
            (rules.IsLegal(hand, led, card) ? legal : illegal) = card;
        if (!illegal)
            continue;
        const SkatDealState before = *t.c.dealState;
        EXPECT_FALSE(t.c.PlayHumanCard(illegal, &claimer));
        EXPECT_EQ(std::memcmp(&before, t.c.dealState, sizeof before), 0);
        EXPECT_EQ(t.c.player->trickCards[0], 0);
        // A card seat 0 does not hold.
        int notHeld = 1;
        while (hand.count(notHeld))
            ++notHeld;
        EXPECT_FALSE(t.c.PlayHumanCard(notHeld, &claimer));
        EXPECT_EQ(std::memcmp(&before, t.c.dealState, sizeof before), 0);
        // A peer's illegal card is refused with the alert, not played.
        ResetAlertRecorder();
        EXPECT_FALSE(t.c.PlayNetworkCard(illegal, 0));
        ASSERT_EQ(RecordedAlerts().size(), 1u);
        EXPECT_NE(RecordedAlerts()[0].text.find("Richtige Karte"), std::string::npos);
        EXPECT_EQ(std::memcmp(&before, t.c.dealState, sizeof before), 0);
        // The legal card is played; seat 1 answers and the trick is complete.
        EXPECT_TRUE(t.c.PlayHumanCard(legal, &claimer));
        EXPECT_EQ(FromSkatRankOrder(t.c.dealState->trickCards[0]), legal);
        EXPECT_NE(t.c.dealState->trickCards[1], 0);
        EXPECT_EQ(t.c.SeatToPlay(), -1);
        EXPECT_EQ(t.Hand(0).count(legal), 0u);
        EXPECT_EQ(skat_series::RowCards(t.c, 0), t.Hand(0));
        return;
    }
    FAIL() << "no deal with an illegal card for seat 0";
}

TEST(SkatPlayTest, AfterTheHumansLeadBothComputerSeatsAnswer) {
    HumanTable t(7, 0);
    std::uint8_t claim = 0;
    int claimer = -1;
    t.c.PlayComputerTurns(&claim, &claimer);
    EXPECT_EQ(t.c.SeatToPlay(), 0); // nothing played for seat 0
    const int card = *t.Hand(0).begin();
    ASSERT_TRUE(t.c.PlayHumanCard(card, &claimer));
    EXPECT_NE(t.c.dealState->trickCards[1], 0);
    EXPECT_NE(t.c.dealState->trickCards[2], 0);
    // With seat 1 leading, seats 1 and 2 play and the table waits for seat 0.
    HumanTable u(7, 1);
    u.c.PlayComputerTurns(&claim, &claimer);
    EXPECT_NE(u.c.dealState->trickCards[1], 0);
    EXPECT_NE(u.c.dealState->trickCards[2], 0);
    EXPECT_EQ(u.c.SeatToPlay(), 0);
}

// In a Null game the defenders' cards come from the deal-state engine: the computer player
// learns each as it was chosen and logs it with the Null defence's reason, while the human's
// own cards keep the human's code; so the hints explain every card.
TEST(SkatPlayTest, EngineCardsAreLoggedWithTheirPlanAndTheHumansWithTheHumansCode) {
    HumanTable t(11, 0, kDeclNullHand);
    std::uint8_t claim = 0;
    int claimer = -1;
    // The human leads the first trick; both defenders answer.
    t.c.PlayComputerTurns(&claim, &claimer);
    ASSERT_EQ(t.c.SeatToPlay(), 0);
    ASSERT_TRUE(t.c.PlayHumanCard(*t.Hand(0).begin(), &claimer));
    for (int seat = 0; seat < 3; ++seat) {
        const auto* log = static_cast<const PlayLog*>(t.c.player->playLogs[seat]);
        ASSERT_NE(log, nullptr);
        ASSERT_EQ(log->count, 1) << "seat " << seat;
        const int expected =
            seat == 0 ? Reason(ReasonCode::Human) : Reason(SkatReason::NullDefenderPlan);
        for (int n = 0; n < log->count; ++n)
            EXPECT_EQ(log->entries[n].reason, expected) << "seat " << seat << ", card " << n;
    }
}

TEST(SkatPlayTest, TheRouteOfADefendersCardFollowsGameCodeAndSlot) {
    using R = SkatCardRoute;
    struct Case {
        const char* name;
        SkatDeclarationWord word;
        int group;
        int code;
        R bySlot33, bySlot32;
    };
    const Case cases[] = {
        {"Grand, code 20", kDeclGrand | kDeclHand, kSkatGrand, 20, R::kPlayer, R::kDefenderCard},
        {"Grand, code 12", kDeclGrand | kDeclHand, kSkatGrand, 12, R::kDefenderCard,
         R::kDefenderCard},
        {"Clubs, code 20", kDeclClubs | kDeclHand, kSkatSuitGame, 20, R::kPlayer, R::kPlayer},
        // A code below 9 plays as the engine's codes do rather than leave the table waiting.
        {"Clubs, code 8", kDeclClubs | kDeclHand, kSkatSuitGame, 8, R::kDefenderCard,
         R::kDefenderCard},
        {"Clubs, code 1", kDeclClubs | kDeclHand, kSkatSuitGame, 1, R::kDefenderCard,
         R::kDefenderCard},
        {"Null, code 25", kDeclNullHand, kSkatNull, 25, R::kDefenderNullCard, R::kDefenderNullCard},
    };
    const int defender = static_cast<int>(SkatCardRole::kDefender);
    for (const Case& k : cases) {
        HumanTable t(11, 1, k.word);
        ASSERT_EQ(t.c.dealState->gameType, k.group) << k.name;
        t.c.SetSeatProfile(k.code, 1);
        t.c.SetSeatProfile(k.code, 2);
        const CardFallbackCounts& counts = t.c.playFallbacks;
        // The player's cards are booked to the routine that declined them.
        auto cell = [&](R route) {
            if (route != R::kPlayer)
                return counts.Fallbacks(k.group, 0, defender, static_cast<int>(route));
            std::uint32_t sum = 0;
            for (int r = 0; r < static_cast<int>(SkatPlayRoutine::kCount); ++r)
                sum += counts.Fallbacks(k.group, 0, defender,
                                        SkatFallbackRoutine(static_cast<SkatPlayRoutine>(r)));
            return sum;
        };
        std::uint8_t claim = 0;
        t.c.BeginTurn(true);
        // Seat 1 for itself (33), then seat 2 as the seat after seat 1 (32).
        ASSERT_TRUE(t.c.PlayComputerSeatCard(1, &claim)) << k.name;
        // The engine's routes and the player's chains choose every card: no fall-back.
        EXPECT_EQ(cell(k.bySlot33), 0u) << k.name;
        ASSERT_TRUE(t.c.PlayComputerSeat(1, &claim)) << k.name;
        EXPECT_EQ(cell(k.bySlot32), 0u) << k.name;
        EXPECT_EQ(counts.TotalCards(), 2u) << k.name;
        EXPECT_NE(t.c.dealState->trickCards[2], 0) << k.name;
        // The human's seat is never played for.
        EXPECT_FALSE(t.c.PlayComputerSeatCard(0, &claim)) << k.name;
    }
}

// One trick at the human table: the computer seats before seat 0, seat 0's first legal card,
// the seats after it, the end of the trick. Answers the winner.
int PlayTrick(HumanTable& t, const Rules& rules) {
    std::uint8_t claim = 0;
    int claimer = -1;
    t.c.PlayComputerTurns(&claim, &claimer);
    const SkatDealState& s = *t.c.dealState;
    const int led = s.trickLeader == 0 ? 0 : FromSkatRankOrder(s.trickCards[s.trickLeader]);
    const std::multiset<int> hand = t.Hand(0);
    for (int card : hand)
        if (rules.IsLegal(hand, led, card)) {
            EXPECT_TRUE(t.c.PlayHumanCard(card, &claimer));
            break;
        }
    t.c.CompleteTrick();
    return s.trickLeader;
}

TEST(SkatPlayTest, ABrokenClaimEndsTheGameWithThePointsAtTheClaim) {
    {
        // The declarer (seat 0) claims at the start; the first trick it loses ends the game.
        HumanTable t(5, 1);
        SkatDealState& s = *t.c.dealState;
        const int contract = s.workRecord.contractByte;
        t.c.RecordClaim(false, 0);
        EXPECT_EQ(t.c.claimContract, contract);
        EXPECT_EQ(s.seatRecords[0].contractByte & 0x70, 0x70);
        int lost = 0;
        while (!t.c.IsGameOver() && !lost)
            lost = PlayTrick(t, t.GameRules()) != 0;
        ASSERT_TRUE(lost) << "the declarer took every trick";
        EXPECT_EQ(s.trickNumber, 11);
        EXPECT_EQ(s.cardPoints[0], 0);
        EXPECT_EQ(s.cardPoints[1], 120);
        EXPECT_EQ(s.tookTrick[1], 1);
    }
    // Ramsch: seat 0 claims; the tricks it takes go on (a deal where it takes the first is
    // found by walking the seeds), the first another seat takes ends the game with seat 0
    // given every point still out.
    for (std::uint32_t seed = 1; seed < 300; ++seed) {
        HumanTable t(seed, 1, 0);
        SkatDealState& s = *t.c.dealState;
        ASSERT_EQ(s.gameType, kSkatRamsch);
        t.c.RecordClaim(false, 0);
        const Rules rules{kSkatRamsch, 0};
        int winner = 0, tricks = 0;
        while (!t.c.IsGameOver() && winner == 0) {
            winner = PlayTrick(t, rules);
            ++tricks;
            if (winner == 0) {
                EXPECT_EQ(s.trickNumber, tricks + 1);
            }
        }
        if (tricks < 2 || winner == 0)
            continue;
        EXPECT_EQ(s.trickNumber, 11);
        EXPECT_EQ(s.cardPoints[0] + s.cardPoints[1] + s.cardPoints[2], 120);
        EXPECT_EQ(s.tookTrick[0], 1);
        return;
    }
    FAIL() << "no Ramsch deal in which seat 0 takes the first trick";
}

TEST(SkatPlayTest, DefenderConcedingGivesTheLeastWinningResult) {
    const struct {
        int declarerPoints, defenderPoints, points, schneider;
    } cases[] = {
        {40, 20, 61, 0}, // at bid 18: 61 wins, without Schneider
        {95, 20, 95, 1}, // a Schneider already reached stays
        {89, 20, 89, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.declarerPoints);
        HumanTable t(3, 1);
        SkatDealState& s = *t.c.dealState;
        s.cardPoints[0] = static_cast<std::uint8_t>(k.declarerPoints);
        s.cardPoints[1] = static_cast<std::uint8_t>(k.defenderPoints);
        t.c.ConcedeRest(1);
        EXPECT_EQ(s.cardPoints[0], k.points);
        EXPECT_EQ(s.schneiderFlag, k.schneider);
        EXPECT_EQ(s.schwarzFlag, 0);
        EXPECT_EQ(s.gameWon, 1);
        EXPECT_EQ(t.c.conceded, 1);
    }
}

// A seeded deal in which the given seat declares the given game at bid 18 (declared as a
// person would, so that the game is the one asked for); seats 1 and 2 are computer seats.
struct DeclaredTable {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController c;
    DeclaredTable(int declarer, SkatDeclarationWord word) {
        c.Initialize(&settings, 0);
        c.SetSeatKinds(0, 0, 0);
        SeedRandom(11);
        c.NewDeal(false);
        c.bid = 18;
        c.EndBidding(declarer, false);
        c.DeclareGame(c.deck[30], c.deck[31], word);
        c.SetSeatKinds(0, 1, 1);
    }
    // The human misplays: the table ends the game with the controller's answer as the
    // declarer's give-up, and books it.
    const SkatScoreRecord& HumanMisplays() {
        const bool declarerGaveUp = c.ClaimRest(0);
        c.ScoreGame(declarerGaveUp, c.claimActive != 0);
        return *LastSkatScoreRecord(c.listHandle);
    }
};

// A revoke loses only for the declarer: a defender's revoke gives the declarer the game, in
// Null as in a suit game. Null is worth 23; lost, twice that.
TEST(SkatPlayTest, AMisplayLosesOnlyTheDeclarersOwnGame) {
    const struct {
        int declarer;
        int booked;
    } cases[] = {{1, 23}, {2, 23}, {0, -46}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.declarer);
        DeclaredTable t(k.declarer, kDeclNull);
        ASSERT_EQ(t.c.dealState->gameType, kSkatNull);
        const SkatScoreRecord& last = t.HumanMisplays();
        EXPECT_EQ(last.declarer, k.declarer);
        EXPECT_EQ(last.won, k.booked > 0 ? 1 : 0);
        EXPECT_EQ(last.seatValue[k.declarer], k.booked);
    }
}

// A defender's misplay when only Schneider reaches the bid: the conceded Schneider is booked,
// and the declarer wins at the bid.
TEST(SkatPlayTest, ADefendersMisplayBooksTheSchneiderThatReachesTheBid) {
    DeclaredTable t(1, kDeclClubs);
    ASSERT_EQ(t.c.dealState->gameType, kSkatSuitGame);
    t.c.ComputeDeclaredValue(1);
    const int levels = t.c.exactGameValue / 12; // matadors and game
    ASSERT_GT(levels, 1);
    t.c.bid = static_cast<std::int16_t>(12 * (levels + 1));
    const SkatScoreRecord& last = t.HumanMisplays();
    EXPECT_EQ(last.won, 1);
    EXPECT_EQ(last.seatValue[1], 12 * (levels + 1));
    EXPECT_EQ(t.c.dealState->schneiderFlag, 1);
}

// Seat 0's first lead as a defender in Null is remembered by its suit, once; a declarer's lead,
// another seat's and a lead in another game are not.
TEST(SkatPlayTest, TheNullLeadIsNotedForSeatZeroLeadingAsADefender) {
    const struct {
        int gameType, leader, declarer, noted, expected;
    } cases[] = {
        {kSkatNull, 0, 1, 7, 1}, {kSkatNull, 0, 2, 7, 1},  {kSkatNull, 0, 0, 7, 7},
        {kSkatNull, 1, 2, 7, 7}, {kSkatGrand, 0, 1, 7, 7}, {kSkatNull, 0, 1, 3, 3},
    };
    SkatController c;
    for (const auto& k : cases) {
        SkatDealState s{};
        s.gameType = static_cast<std::uint8_t>(k.gameType);
        s.trickLeader = static_cast<std::uint8_t>(k.leader);
        s.declarerSeat = static_cast<std::uint8_t>(k.declarer);
        s.nullLeadSuit = static_cast<std::uint8_t>(k.noted);
        const int card = 1 * 8 + 3; // a Heart
        s.trickCards[0] = static_cast<std::uint8_t>(card);
        c.NoteNullLead(s, card);
        EXPECT_EQ(s.nullLeadSuit, k.expected)
            << k.gameType << " " << k.leader << " " << k.declarer << " " << k.noted;
    }
}

// --- the series with probes between the cards ---

// Every byte a dry run of the table could change.
std::vector<std::uint8_t> Fingerprint(SkatController& c) {
    std::vector<std::uint8_t> bytes;
    auto add = [&](const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    };
    std::uint8_t run[kSavedRegionSize];
    c.WriteRun(run);
    add(run, kSkatControllerRunSize);
    add(c.seatKinds, sizeof c.seatKinds);
    add(c.strategyCodes, sizeof c.strategyCodes);
    add(&c.conceded, 1);
    add(c.dealState, sizeof(SkatDealState));
    auto& p = *static_cast<SkatComputerPlayer*>(c.player);
    p.WriteSavedRegion(run);
    add(run, kSavedRegionSize);
    p.WriteTail(run);
    add(run, kSkatTailSize);
    add(p.savedPlayedMasks, sizeof p.savedPlayedMasks);
    add(&p.dryRun, sizeof p.dryRun);
    add(p.moverPartners, sizeof p.moverPartners);
    add(p.moverOpponents, sizeof p.moverOpponents);
    for (Handle log : p.playLogs)
        if (log)
            add(log, GetHandleSize(log));
    const std::uint32_t counts[2] = {c.playFallbacks.TotalCards(),
                                     c.playFallbacks.TotalFallbacks()};
    add(counts, sizeof counts);
    return bytes;
}

// A game played to its end keeps its last trick for the Last Trick window once it is booked;
// the next deal clears it.
TEST(SkatPlayTest, TheLastTrickOutlivesTheGamesEnd) {
    const skat_series::Options options = {"last trick", true, {1, 6, 7, 12, 20, 27}, 6};
    Series series(options, 5151);
    int playedOut = 0;
    for (int n = 0; n < 12 && series.Ok(); ++n) {
        series.PlayGame(true);
        SkatController& c = series.c;
        if (!c.lastTrickCards[0] && !c.lastTrickCards[1] && !c.lastTrickCards[2])
            continue; // passed or given up before a trick was complete
        ++playedOut;
        const std::set<int> cards(std::begin(c.lastTrickCards), std::end(c.lastTrickCards));
        EXPECT_EQ(cards.size(), 3u) << "game " << n;
        EXPECT_GE(*cards.begin(), 1) << "game " << n;
        EXPECT_LE(*cards.rbegin(), 32) << "game " << n;
        EXPECT_TRUE(c.lastTrickWinner >= 0 && c.lastTrickWinner < 3) << "game " << n;
    }
    for (const std::string& failure : series.failures)
        ADD_FAILURE() << failure;
    EXPECT_GT(playedOut, 3);
    series.c.NewDeal(false);
    for (std::int16_t card : series.c.lastTrickCards)
        EXPECT_EQ(card, 0);
}

TEST(SkatPlayTest, SeriesProbesChangeNothing) {
    const skat_series::Options options = {"probes", true, {1, 6, 7, 12, 20, 27}, 6};
    Series series(options, 4242);
    std::uint32_t coin = 99;
    int probes = 0, suggestions = 0;
    series.beforeCard = [&](Series& s, int seat) {
        SkatController& c = s.c;
        const SkatDealState& state = *c.dealState;
        coin = coin * 1103515245u + 12345u;
        if ((coin >> 16) % 3 == 0) {
            ++probes;
            c.seatKinds[0] = 0; // the probes play for a human seat 0
            const std::vector<std::uint8_t> before = Fingerprint(c);
            c.DidHumanWinTrick();
            EXPECT_EQ(before, Fingerprint(c)) << "DidHumanWinTrick";
            const std::int32_t tricks = s.settings.statisticsCounters[58] +
                                        s.settings.statisticsCounters[59] +
                                        s.settings.statisticsCounters[60];
            c.RunStatisticsTrick();
            EXPECT_EQ(before, Fingerprint(c)) << "RunStatisticsTrick";
            EXPECT_LE(s.settings.statisticsCounters[58] + s.settings.statisticsCounters[59] +
                          s.settings.statisticsCounters[60],
                      tricks + 1);
            if (seat == 0) {
                ++suggestions;
                std::uint8_t found = 0;
                const int card = c.SuggestCard(&found);
                EXPECT_EQ(before, Fingerprint(c)) << "SuggestCard";
                const int led = state.trickLeader == 0
                                    ? 0
                                    : FromSkatRankOrder(state.trickCards[state.trickLeader]);
                EXPECT_TRUE(found);
                EXPECT_TRUE(s.rules.IsLegal(skat_series::RecordCards(c, 0), led, card)) << card;
            }
            c.seatKinds[0] = 1;
        }
    };
    for (int n = 0; n < 120 && series.Ok(); ++n)
        series.PlayGame(true);
    for (const std::string& failure : series.failures)
        ADD_FAILURE() << failure;
    EXPECT_GT(probes, 100);
    EXPECT_GT(suggestions, 20);
}

} // namespace

namespace {

// The trick as the table reads it, card by card, in the natural order a Null record keeps and
// the picture order of every other game; the simulation copy carries the deal's fields and the
// player's knowledge but writes into no log of the table.
TEST(SkatPlayTest, TrickCardsAndTheSimulationCopy) {
    for (const SkatDeclarationWord word :
         {SkatDeclarationWord(kDeclClubs | kDeclHand), SkatDeclarationWord(kDeclNullHand)}) {
        HumanTable t(7, 1, word);
        // Seats 1 and 2 play before the person at seat 0.
        std::multiset<int> before[3];
        for (int seat = 1; seat < 3; ++seat)
            before[seat] = skat_series::RecordCards(t.c, seat);
        std::uint8_t claim = 0;
        int claimer = -1;
        t.c.PlayComputerTurns(&claim, &claimer);
        for (int seat = 1; seat < 3; ++seat) {
            std::multiset<int> gone = before[seat];
            for (int held : skat_series::RecordCards(t.c, seat))
                gone.erase(gone.find(held));
            ASSERT_EQ(gone.size(), 1u) << word << " seat " << seat;
            int card = -1;
            t.c.GetTrickCard(seat, &card);
            EXPECT_EQ(card, *gone.begin()) << word << " seat " << seat;
        }
        for (int seat : {0, 3, -1}) {
            int card = -1;
            t.c.GetTrickCard(seat, &card);
            EXPECT_EQ(card, 0) << seat;
        }

        SettingsBody settings = skat_hands::TableSettings(10, 10);
        SkatController copy;
        copy.Initialize(&settings, 0);
        Handle logs[kSeatCount];
        std::copy(std::begin(t.c.player->playLogs), std::end(t.c.player->playLogs), logs);
        t.c.CopyForSimulation(copy);
        EXPECT_EQ(copy.dealer, t.c.dealer);
        EXPECT_EQ(copy.bid, t.c.bid);
        EXPECT_EQ(copy.declaration, t.c.declaration);
        EXPECT_EQ(copy.gameDeclared, 1);
        EXPECT_EQ(copy.player->declarer, t.c.player->declarer);
        EXPECT_EQ(std::memcmp(copy.player->seats[1].hand, t.c.player->seats[1].hand,
                              sizeof copy.player->seats[1].hand),
                  0);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_EQ(copy.player->playLogs[seat], nullptr);
            EXPECT_EQ(t.c.player->playLogs[seat], logs[seat]);
        }
    }
}

} // namespace
