// The claim check against a full search of the last tricks: the declarer claims every trick
// (in Null: none); a claim is truly secure when the declarer can make it against every
// defence. The search below knows only the rules: trumps, following, the trick's winner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/skat/SkatClaim.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "SkatSeries.h"
#include "SkatTrickReference.h"
#include "games/skat/SkatOfficialValues.h"
#include "records/SettingsLayout.h"

namespace {

using namespace skat_official;

using namespace skat_reference;
// The series' card rules share these names.
using skat_reference::RankOf;
using skat_reference::SuitOf;

const char* const kKindNames[] = {"suit", "Grand", "Null"};

// --- the same position as a deal state ---

struct Table {
    SettingsBody settings{};
    SkatController game;
    Table() { EXPECT_TRUE(game.Initialize(&settings, 0)); }
};

int StateCard(Kind kind, int natural) {
    return kind == kNull ? natural : ToSkatRankOrder(natural);
}

void MarkPlayed(SkatDealState& state, Kind kind, int natural, bool played) {
    const int card = StateCard(kind, natural);
    const int k = RankOf(card) & 7;
    state.goneByRank[k] |= static_cast<std::uint8_t>(1 << SuitOf(card));
    if (played) {
        state.playedByRank[k] |= static_cast<std::uint8_t>(1 << SuitOf(card));
        if (kind != kNull && RankOf(natural) == kJ)
            ++state.jacksPlayed;
    }
}

// gone: cards out of the game and played in earlier tricks; skat: the declarer's skat, gone
// but not played.
void BuildState(const Position& p, const std::vector<int>& gone, const std::vector<int>& skat,
                SkatDealState& state) {
    state = SkatDealState{};
    state.gameType = p.kind == kNull ? kSkatNull : p.kind == kGrand ? kSkatGrand : kSkatSuitGame;
    state.declarerSeat = static_cast<std::uint8_t>(p.declarer);
    state.trickLeader = static_cast<std::uint8_t>(p.leader);
    state.workRecord.trumpSuit = static_cast<std::uint8_t>(p.kind == kSuit ? p.trumpSuit : 5);
    state.workRecord.contractByte =
        p.kind == kNull ? kContractNull : p.kind == kGrand ? kContractGrand : kContractSuit;
    const int cards = static_cast<int>(p.hands[p.leader].size()) + (p.table[p.leader] ? 1 : 0);
    state.trickNumber = static_cast<std::uint8_t>(11 - cards);
    for (int card : gone)
        MarkPlayed(state, p.kind, card, true);
    for (int card : skat)
        MarkPlayed(state, p.kind, card, false);
    for (int seat = 0; seat < 3; ++seat) {
        SkatSeatRecord& record = state.seatRecords[seat];
        record = state.workRecord;
        std::memset(record.Places(), 0, kSkatRecordPlaces);
        std::vector<int> held;
        for (int card : p.hands[seat])
            held.push_back(StateCard(p.kind, card));
        std::sort(held.begin(), held.end());
        for (std::size_t i = 0; i < held.size(); ++i) {
            record.handPlaces[i] = static_cast<std::uint8_t>(held[i]);
            record.suitCount[SuitOf(held[i])] += 1;
        }
        if (p.table[seat]) {
            const int card = StateCard(p.kind, p.table[seat]);
            MarkPlayed(state, p.kind, p.table[seat], true);
            state.trickCards[seat] = static_cast<std::uint8_t>(ToSkatRankOrder(p.table[seat]));
            if (p.kind == kNull)
                state.trickCardsNatural[seat] = static_cast<std::uint8_t>(card);
        }
    }
}

// Everything of the table the claim check may touch, as bytes: the deal state, the
// controller's run (deck and rows included), seat kinds and codes, and the computer player's
// saved region.
std::vector<std::uint8_t> TableBytes(const SkatController& game) {
    std::vector<std::uint8_t> bytes(sizeof(SkatDealState) + kSkatControllerRunSize + 6 +
                                    kSavedRegionSize);
    std::uint8_t* at = bytes.data();
    std::memcpy(at, game.dealState, sizeof(SkatDealState));
    at += sizeof(SkatDealState);
    game.WriteRun(at);
    at += kSkatControllerRunSize;
    std::memcpy(at, game.seatKinds, 3);
    std::memcpy(at + 3, game.strategyCodes, 3);
    game.player->WriteSavedRegion(at + 6);
    return bytes;
}

// The position the deal state shows, in natural cards.
Position PositionOf(const SkatController& game) {
    const SkatDealState& state = *game.dealState;
    Position p;
    p.kind = state.gameType == kSkatNull ? kNull : state.gameType == kSkatGrand ? kGrand : kSuit;
    p.trumpSuit = state.workRecord.trumpSuit;
    p.declarer = state.declarerSeat;
    p.leader = state.trickLeader;
    for (int seat = 0; seat < 3; ++seat) {
        const std::multiset<int> held = skat_series::RecordCards(game, seat);
        p.hands[seat].assign(held.begin(), held.end());
        p.table[seat] = state.trickCards[seat] ? FromSkatRankOrder(state.trickCards[seat]) : 0;
    }
    return p;
}

// Real end positions: seeded computer games of the series' set-up, stopped before a random
// card with at most four tricks left, where the declarer claims. Each game is also stopped
// once at an earlier card: the check leaves the table as it was, byte for byte.
TEST(SkatClaimTest, EndPositionsOfRealGamesAgainstAFullSearch) {
    const skat_series::Options options = {"claims", true, {9, 12, 15, 20, 24, 27, 30, 1, 7}, 9};
    skat_series::Series series(options, 11900u);
    std::mt19937 random(119);
    int wrongSecure[3] = {}, wrongNotSecure[3] = {}, positions[3] = {};
    int card = 0, askEarly = 0, askAtEnd = 0, unchanged = 0;
    series.beforeCard = [&](skat_series::Series& s, int) {
        ++card;
        SkatController& game = s.c;
        if ((card != askEarly && card != askAtEnd) || game.dealState->gameType == kSkatRamsch)
            return;
        const std::vector<std::uint8_t> before = TableBytes(game);
        int suit = -1;
        const bool secure = IsClaimSecure(game, *game.dealState, &suit);
        ++unchanged;
        ASSERT_EQ(TableBytes(game), before) << "game " << s.games << " card " << card;
        if (!secure) {
            EXPECT_TRUE((suit >= 0 && suit <= 3) || suit == kClaimJacks) << suit;
        }
        if (card != askAtEnd)
            return;
        const Position p = PositionOf(game);
        const bool holds = ClaimHolds(p);
        positions[p.kind] += 1;
        wrongSecure[p.kind] += secure && !holds;
        wrongNotSecure[p.kind] += !secure && holds;
        // The suit tests are made for a suit game or Grand at the declarer's own lead: there a
        // claim they call secure must hold.
        if (p.kind != kNull && p.leader == p.declarer && !p.table[p.leader]) {
            EXPECT_FALSE(secure && !holds) << "game " << s.games << " card " << card;
        }
    };
    for (int n = 0; n < 1500 && series.Ok() && !testing::Test::HasFatalFailure(); ++n) {
        card = 0;
        askEarly = 1 + static_cast<int>(random() % 18);
        askAtEnd = 19 + static_cast<int>(random() % 12); // the seventh trick on
        series.PlayGame(true);
    }
    for (const std::string& failure : series.failures)
        ADD_FAILURE() << failure;
    for (int kind = 0; kind < 3; ++kind)
        std::printf("claim check %-5s: %d positions, %d wrong secure, %d wrong not secure\n",
                    kKindNames[kind], positions[kind], wrongSecure[kind], wrongNotSecure[kind]);
    std::printf("claim check: the table unchanged after %d checks\n", unchanged);
    EXPECT_GT(positions[kSuit] + positions[kGrand], 0);
}

// Every card no seat holds: played in the tricks before.
std::vector<int> CardsNotHeld(const Position& p) {
    std::vector<int> gone;
    for (int card = 1; card <= 32; ++card) {
        bool held = false;
        for (const auto& hand : p.hands)
            held = held || std::count(hand.begin(), hand.end(), card);
        if (!held)
            gone.push_back(card);
    }
    return gone;
}

TEST(SkatClaimTest, TrumpsAndMastersAtATrickStartAreSecureWithoutSimulating) {
    Table t;
    Position p;
    p.kind = kSuit;
    p.trumpSuit = 3; // Clubs
    p.declarer = 1;
    p.leader = 1;
    p.hands[1] = {C + kJ, C + kA, H + kA, H + kT};
    p.hands[0] = {C + k7, H + kK, D + k7, D + k8};
    p.hands[2] = {S + k7, H + k9, D + k9, D + kK};
    std::vector<int> gone = CardsNotHeld(p), skat;
    BuildState(p, gone, skat, *t.game.dealState);
    ASSERT_TRUE(ClaimHolds(p));
    FailNextAllocations(1); // any simulation would fail and answer not secure
    int suit = -1;
    EXPECT_TRUE(IsClaimSecure(t.game, *t.game.dealState, &suit));
    FailNextAllocations(0);
    // An opponent with two trumps against the declarer's two masters is still covered; with
    // a third trump he is not.
    p.hands[0] = {C + k7, C + k8, D + k7, D + k8};
    gone.erase(std::find(gone.begin(), gone.end(), C + k8));
    gone.push_back(H + kK);
    BuildState(p, gone, skat, *t.game.dealState);
    EXPECT_TRUE(IsClaimSecure(t.game, *t.game.dealState, &suit));
    p.hands[0] = {C + k7, C + k8, C + k9, D + k8};
    gone.erase(std::find(gone.begin(), gone.end(), C + k9));
    gone.push_back(D + k7);
    BuildState(p, gone, skat, *t.game.dealState);
    EXPECT_FALSE(IsClaimSecure(t.game, *t.game.dealState, &suit));
    EXPECT_EQ(suit, 3);
}

// What the suggestion tells the human besides its card: the rest is the declarer's only where
// the claim check says so; the defenders' Spades Ten and Diamonds Ace at trick five take a
// trick (worked out by the full search), and a defender or a Null declarer takes no rest.
TEST(SkatClaimTest, TheSuggestionsRestIsTheClaimChecksRest) {
    const struct {
        const char* name;
        Kind kind;
        int seat; // who asks
        std::vector<int> declarer, first, second;
        bool takesRest;
    } cases[] = {
        {"Clubs: two Aces out against the declarer", kSuit, 0,
         {C + kJ, S + kJ, C + kA, C + kT, H + kA, D + k7},
         {S + kT, S + k7, D + k8, D + k9, H + k7, H + k8},
         {D + kA, S + k8, S + k9, D + kT, H + k9, C + k7},
         false},
        {"Clubs: trumps and masters", kSuit, 0,
         {C + kJ, S + kJ, H + kJ, D + kJ, C + kA, C + kT},
         {S + kT, S + k7, D + k8, D + k9, H + k7, H + k8},
         {D + kA, S + k8, S + k9, D + kT, H + k9, C + k7},
         true},
        {"the same cards asked by a defender", kSuit, 1,
         {C + kJ, S + kJ, H + kJ, D + kJ, C + kA, C + kT},
         {S + kT, S + k7, D + k8, D + k9, H + k7, H + k8},
         {D + kA, S + k8, S + k9, D + kT, H + k9, C + k7},
         false},
        {"Null: no trick, but no rest to take", kNull, 0,
         {H + k7, H + k8, D + k7, D + k8, S + k7, S + k8},
         {H + kA, H + kK, D + kA, D + kK, S + kA, S + kK},
         {H + kQ, H + kT, D + kQ, D + kT, S + kQ, S + kT},
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Table t;
        Position p;
        p.kind = k.kind;
        p.trumpSuit = 3; // Clubs
        p.declarer = 0;
        p.leader = 0;
        p.hands[0] = k.declarer;
        p.hands[1] = k.first;
        p.hands[2] = k.second;
        const std::vector<int> gone = CardsNotHeld(p), skat;
        BuildState(p, gone, skat, *t.game.dealState);
        t.game.SetUpPlayerForGame(0, 0);
        if (k.kind != kNull) {
            ASSERT_EQ(ClaimHolds(p), k.takesRest || k.seat != 0);
        }
        EXPECT_EQ(DeclarerTakesTheRest(t.game, k.seat), k.takesRest);
    }
}

TEST(SkatClaimTest, AnUncoveredNullCardIsDecidedByPlayingOnAndAFailedBlockIsNotSecure) {
    Table t;
    Position p;
    p.kind = kNull;
    p.declarer = 0;
    p.leader = 1;
    p.hands[0] = {H + k8, D + k7};
    p.hands[1] = {H + k7, S + kA};
    p.hands[2] = {C + kA, S + kK};
    std::vector<int> gone = CardsNotHeld(p), skat;
    BuildState(p, gone, skat, *t.game.dealState);
    ASSERT_FALSE(ClaimHolds(p)); // the Hearts 7 led forces the 8
    t.game.SetUpPlayerForGame(0, 0);
    int suit = -1;
    const std::vector<std::uint8_t> before = TableBytes(t.game);
    EXPECT_FALSE(IsClaimSecure(t.game, *t.game.dealState, &suit));
    EXPECT_EQ(suit, 1);
    EXPECT_EQ(TableBytes(t.game), before);
    // With the Hearts 9 in place of the 7 the 8 is covered.
    p.hands[1] = {H + k9, S + kA};
    std::replace(gone.begin(), gone.end(), H + k9, H + k7);
    BuildState(p, gone, skat, *t.game.dealState);
    t.game.SetUpPlayerForGame(0, 0);
    ASSERT_TRUE(ClaimHolds(p));
    EXPECT_TRUE(IsClaimSecure(t.game, *t.game.dealState, &suit));
    // A trick in progress cannot be played through without the block: not secure.
    p.hands[1] = {S + kA};
    p.table[1] = H + k9;
    BuildState(p, gone, skat, *t.game.dealState);
    FailNextAllocations(1);
    EXPECT_FALSE(IsClaimSecure(t.game, *t.game.dealState, &suit));
    FailNextAllocations(0);
    EXPECT_EQ(t.game.dealState->claimDepth, 0);
}

// Null suits worked out by hand against the full search: a low card covers one missing card
// above it, and an uncovered card whose holder has a card under it is decided by playing on.
TEST(SkatClaimTest, NullSuitsWorkedOutByHand) {
    const struct {
        const char* name;
        std::vector<int> hands[3];
        bool secure;
    } cases[] = {
        // The Hearts 7 covers the 8, but the 9 is left under the Ten: led last, it loses.
        {"7 and 10 against 8 and 9", {{H + k7, H + kT}, {H + k8, H + k9}, {S + k7, S + k8}}, false},
        // The Hearts 8 is uncovered, but the Ten behind it takes the 7 lead whatever happens.
        {"8 under the Ten", {{H + k8, D + k7}, {H + k7, S + k7}, {H + kT, C + k7}}, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Table t;
        Position p;
        p.kind = kNull;
        p.declarer = 0;
        p.leader = 1;
        for (int seat = 0; seat < 3; ++seat)
            p.hands[seat] = k.hands[seat];
        const std::vector<int> gone = CardsNotHeld(p), skat;
        BuildState(p, gone, skat, *t.game.dealState);
        ASSERT_EQ(ClaimHolds(p), k.secure);
        t.game.SetUpPlayerForGame(0, 0);
        int suit = -1;
        EXPECT_EQ(IsClaimSecure(t.game, *t.game.dealState, &suit), k.secure);
        if (!k.secure) {
            EXPECT_EQ(suit, 1);
        }
    }
}


// --- the controller's own claim test: the seat on lead takes every trick, whatever the split ---

// The claimer's question answered by the search for every split of the cards it does not see
// between the two other seats.
bool HoldsForEverySplit(Position p, const std::vector<int>& unseen, int firstSeat) {
    const int secondSeat = 3 - p.declarer - firstSeat;
    const std::size_t firstCount = p.hands[firstSeat].size();
    const std::size_t n = unseen.size();
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (static_cast<std::size_t>(__builtin_popcount(mask)) != firstCount)
            continue;
        p.hands[firstSeat].clear();
        p.hands[secondSeat].clear();
        for (std::size_t i = 0; i < n; ++i)
            p.hands[mask & (1u << i) ? firstSeat : secondSeat].push_back(unseen[i]);
        if (!ClaimHolds(p))
            return false;
    }
    return true;
}

TEST(SkatClaimTest, TheDeclarerOnLeadTakesTheRestOnlyWithEveryTrickSure) {
    const std::vector<int> grandDefence = {C + k7, S + kA, S + kT, S + kK, S + kQ, S + k9, S + k8,
                                           S + k7, H + kA, H + kT};
    const std::vector<int> secondDefence = {H + kK, H + kQ, H + k9, H + k8, H + k7,
                                            D + kA, D + kT, D + kK, D + kQ, D + k9};
    const struct {
        const char* name;
        Kind kind;
        std::vector<int> declarer, first, second;
        bool takesRest; // worked out by hand
    } cases[] = {
        // The Jacks draw no trumps; then the Clubs from the Ace down are all masters.
        {"Grand: four Jacks and six Clubs from the Ace",
         kGrand,
         {C + kJ, S + kJ, H + kJ, D + kJ, C + kA, C + kT, C + kK, C + kQ, C + k9, C + k8},
         grandDefence,
         secondDefence,
         true},
        // The Clubs Ace is out: a Club trick is lost.
        {"Grand: four Jacks and six Clubs without the Ace",
         kGrand,
         {C + kJ, S + kJ, H + kJ, D + kJ, C + k7, C + kT, C + kK, C + kQ, C + k9, C + k8},
         {C + kA, S + kA, S + kT, S + kK, S + kQ, S + k9, S + k8, S + k7, H + kA, H + kT},
         secondDefence,
         false},
        // Seven top trumps draw the four out; the three Aces follow.
        {"Clubs: seven top trumps and three Aces",
         kSuit,
         {C + kJ, S + kJ, H + kJ, D + kJ, C + kA, C + kT, C + kK, S + kA, H + kA, D + kA},
         {C + kQ, C + k9, S + kT, S + kK, S + kQ, S + k9, H + kT, H + kK, H + kQ, H + k9},
         {C + k8, C + k7, S + k8, S + k7, H + k8, H + k7, D + kT, D + kK, D + kQ, D + k9},
         true},
        // Five trumps out against the declarer's four: a side Ace may be ruffed.
        {"Clubs: side Aces that need the others to follow",
         kSuit,
         {C + kJ, S + kJ, C + kA, C + kT, S + kA, S + kT, S + kK, H + kA, D + kA, D + kT},
         {H + kJ, D + kJ, C + kK, S + kQ, S + k9, S + k8, S + k7, H + kT, H + kK, H + kQ},
         {C + kQ, C + k9, C + k8, H + k9, H + k8, H + k7, D + kK, D + kQ, D + k9, D + k8},
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Table t;
        Position p;
        p.kind = k.kind;
        p.trumpSuit = 3;
        p.hands[0] = k.declarer;
        p.hands[1] = k.first;
        p.hands[2] = k.second;
        const std::vector<int> skat = CardsNotHeld(p);
        ASSERT_EQ(skat.size(), 2u);
        BuildState(p, {}, skat, *t.game.dealState);
        t.game.SetUpPlayerForGame(skat[0], skat[1]);
        EXPECT_EQ(t.game.CanTakeRest(0), k.takesRest);
    }
    // Late positions, the answer searched over every split of the unseen cards.
    const struct {
        const char* name;
        Kind kind;
        std::vector<int> declarer, first, second;
    } late[] = {
        {"Grand: two Jacks out, three masters", kGrand,
         {C + kJ, S + kJ, C + kA, C + kT}, {H + kJ, C + k7, D + k7, D + k8},
         {D + kJ, S + k7, S + k8, S + k9}},
        {"Grand: a master Jack, then the Clubs", kGrand,
         {C + kJ, C + kA, C + kT, C + kK}, {D + kJ, C + k7, D + k7, D + k8},
         {S + k7, S + k8, S + k9, H + k7}},
        {"Grand: the Clubs 9 under an outstanding King", kGrand,
         {C + kJ, C + kA, C + kT, C + k9}, {C + kK, D + k7, D + k8, D + k9},
         {S + k7, S + k8, S + k9, H + k7}},
        {"Clubs: top trumps and an Ace", kSuit,
         {C + kJ, S + kJ, C + kA, H + kA}, {C + k7, D + k7, D + k8, D + k9},
         {C + k8, S + k8, S + k9, H + k7}},
    };
    for (const auto& k : late) {
        SCOPED_TRACE(k.name);
        Table t;
        Position p;
        p.kind = k.kind;
        p.trumpSuit = 3;
        p.hands[0] = k.declarer;
        p.hands[1] = k.first;
        p.hands[2] = k.second;
        std::vector<int> unseen = k.first;
        unseen.insert(unseen.end(), k.second.begin(), k.second.end());
        const std::vector<int> gone = CardsNotHeld(p);
        BuildState(p, gone, {}, *t.game.dealState);
        t.game.SetUpPlayerForGame(0, 0);
        // The claimer remembers the tricks before.
        ComputerPlayer& player = *t.game.player;
        player.trickNumber = t.game.dealState->trickNumber;
        for (int natural : gone) {
            const int card = ToPlayerCardCode(ToSkatRankOrder(natural));
            player.playedMasks[RankCodeOf(card)] |= static_cast<std::uint16_t>(1u << (2 * ::SuitOf(card)));
        }
        EXPECT_EQ(t.game.CanTakeRest(0), HoldsForEverySplit(p, unseen, 1));
    }
}

} // namespace
