// The Skat controller's trick play: the Null trick winner, the human's and a peer's card
// checked before anything changes, the computer seats that answer the human, the lowest legal
// card of a seat that no route chose for, a defender's concession, and the pane's helpers
// (suggested card, trick winner so far, statistics trick) leaving every view byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SkatHands.h"
#include "SkatSeries.h"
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
        {"H9 H10 SA", 0, 1},  // the Ten beats the 9; another suit's Ace does not count
        {"H10 HJ H8", 1, 2},  // the Jack beats the Ten
        {"H10 H8 H9", 2, 2},  // the Ten holds against the 8 and 9
        {"HK HA HQ", 0, 1},   // the Ace on top
        {"D7 CA HA", 1, 1},   // nobody follows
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
    explicit HumanTable(std::uint32_t seed, int leader) {
        c.Initialize(&settings, 0);
        c.SetSeatKinds(0, 1, 1);
        SeedRandom(seed);
        c.NewDeal(false);
        c.dealer = static_cast<std::int16_t>((leader + 2) % 3);
        c.bid = 18;
        c.EndBidding(0, true);
        c.DeclareGame(c.deck[30], c.deck[31], kDeclClubs | kDeclHand);
    }
    std::multiset<int> Hand(int seat) const { return skat_series::RecordCards(c, seat); }
    Rules GameRules() const { return {kSkatSuitGame, 3}; }
};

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

TEST(SkatPlayTest, DefenderConcedingAtFortyPointsGivesTheLeastWinningResult) {
    HumanTable t(3, 1);
    SkatDealState& s = *t.c.dealState;
    s.cardPoints[0] = 40;
    s.cardPoints[1] = 20;
    t.c.ConcedeRest(1);
    EXPECT_EQ(s.cardPoints[0], 61);
    EXPECT_EQ(s.schneiderFlag, 0);
    EXPECT_EQ(s.schwarzFlag, 0);
    EXPECT_EQ(s.gameWon, 1);
    EXPECT_EQ(t.c.conceded, 1);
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

// The lowest legal card in the order the fall-back plays from.
int LowestLegal(const Rules& rules, const std::multiset<int>& hand, int led) {
    int best = 0, bestKey = 0;
    for (int card : hand) {
        if (!rules.IsLegal(hand, led, card))
            continue;
        const int key = (rules.IsTrump(card) ? 1000 : 0) + rules.Strength(card) * 4 +
                        skat_series::SuitOf(card);
        if (!best || key < bestKey) {
            best = card;
            bestKey = key;
        }
    }
    return best;
}

TEST(SkatPlayTest, SeriesProbesChangeNothingAndUnchosenCardsAreTheLowestLegal) {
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
                const int led =
                    state.trickLeader == 0 ? 0 : FromSkatRankOrder(state.trickCards[state.trickLeader]);
                EXPECT_TRUE(found);
                EXPECT_TRUE(s.rules.IsLegal(skat_series::RecordCards(c, 0), led, card)) << card;
            }
            c.seatKinds[0] = 1;
        }
        // No route chooses a card yet: each is the seat's lowest legal one.
        const int led =
            seat == state.trickLeader ? 0 : FromSkatRankOrder(state.trickCards[state.trickLeader]);
        const int expected = LowestLegal(s.rules, skat_series::RecordCards(c, seat), led);
        s.expectedCard = expected;
    };
    for (int n = 0; n < 120 && series.Ok(); ++n)
        series.PlayGame(true);
    for (const std::string& failure : series.failures)
        ADD_FAILURE() << failure;
    EXPECT_GT(probes, 100);
    EXPECT_GT(suggestions, 20);
    EXPECT_EQ(series.unexpectedCards, 0);
}

} // namespace
