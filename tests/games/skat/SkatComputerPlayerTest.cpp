// The Skat computer player's chain: what the controller creates, the played-card marks, the
// strategy libraries, the copy for simulations, and the three counts of the rules level that
// know a Skat seat holds each card once (sure tricks of a suit, sure trump tricks, cards out).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatHands.h"
#include "platform/LibraryResources.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

using skat_hands::PlayerCards;

// Members are destroyed in reverse order, so the settings outlive the controller, which receives
// their address in Initialize. Keep the settings first when adding members.
struct Table {
    SettingsBody settings = skat_hands::TableSettings(20, 25);
    SkatController controller;
};

// Clears the whole hand before filling it from place 0 in the order of the names, so a second deal
// to the same seat keeps no card of the first. It writes only the hand: run ComputeRankStats or
// BuildEvaluation afterwards, before anything relies on the seat's counts. The names must fit into
// the hand, since places are not checked here.
void Deal(SeatBlock& block, const char* names) {
    std::memset(block.hand, 0, sizeof block.hand);
    int p = 0;
    for (int card : PlayerCards(names))
        block.hand[p++] = static_cast<std::uint8_t>(card);
}

// Looks up only the first card named and returns its first place, or -1 when the hand lacks it.
// After Deal with "C7 HA", asking for HA gives 1.
int CardAt(const SeatBlock& block, const char* name) {
    const int card = PlayerCards(name)[0];
    for (int p = 0; p < kHandPlaces; ++p)
        if (block.hand[p] == card)
            return p;
    return -1;
}

} // namespace

TEST(SkatComputerPlayerTest, TheControllerCreatesTheTopLevel) {
    Table t;
    ASSERT_TRUE(t.controller.Initialize(&t.settings, 0));
    // The controller holds its player through a base type, so the dynamic_cast is what shows the
    // class really created; it yields null for an unrelated one.
    EXPECT_NE(dynamic_cast<SkatComputerPlayer*>(t.controller.player), nullptr);
    // The rules level's own answers reach through the chain.
    EXPECT_EQ(t.controller.player->GetLowTrumpLimit(), 9);
    t.controller.player->bidValue = 36;
    EXPECT_EQ(t.controller.player->GetDeclarerBidValue(), 36);
    EXPECT_TRUE(t.controller.player->IsSoloType(GameType{1, kWordSuit}));
    EXPECT_FALSE(t.controller.player->IsSoloType(GameType{4, kWordRamsch}));
}

TEST(SkatComputerPlayerTest, APlayedCardIsMarkedAsTheDeclarerSeesIt) {
    Table t;
    ASSERT_TRUE(t.controller.Initialize(&t.settings, 0));
    SkatRulesPlayer& p = *t.controller.player;
    // The two cards played later differ in rank and suit, so each mark has its own mask entry and
    // its own bit and neither can hide the other.
    Deal(p.seats[0], "C7 HA");
    Deal(p.seats[1], "SK D10");
    // The hands were written directly, so the rank statistics have to be built before cards are
    // played from them.
    p.ComputeRankStats(p.seats[0]);
    p.ComputeRankStats(p.seats[1]);
    p.partyLists[0] = 0; // seat 0 declares
    p.PlayCard(0, CardAt(p.seats[0], "HA"), Reason(ReasonCode::Human));
    p.PlayCard(1, CardAt(p.seats[1], "SK"), Reason(ReasonCode::Human));
    // Masks by rank code, the low bit of each suit's pair (Diamonds 0x01 ... Clubs 0x40).
    EXPECT_EQ(p.declarerViewMasks[RankCodeOf(PlayerCards("HA")[0])], 0x04);
    EXPECT_EQ(p.declarerViewMasks[RankCodeOf(PlayerCards("SK")[0])], 0x10);
    // The two arrays part here: the declarer's Ace stands in both, while the other seat's King
    // stands only in declarerViewMasks and leaves its entry at 0 in this one.
    EXPECT_EQ(p.savedPlayedMasks[RankCodeOf(PlayerCards("HA")[0])], 0x04);
    EXPECT_EQ(p.savedPlayedMasks[RankCodeOf(PlayerCards("SK")[0])], 0);
    // A refused place marks nothing.
    p.PlayCard(0, 9, Reason(ReasonCode::Human));
    // Seat 0 was dealt two cards, at places 0 and 1, so place 9 is empty. C7 is still in the hand,
    // and its entry must therefore stay 0.
    EXPECT_EQ(p.declarerViewMasks[RankCodeOf(PlayerCards("C7")[0])], 0);
}

TEST(SkatComputerPlayerTest, StrategyLibrariesAreLoadedOnceEach) {
    std::map<int, int> asked;
    // Counts the requests per id and answers each with two zero bytes. The function refers to the
    // local map, so it must be withdrawn before the test ends.
    SetLibraryResourceSource([&](std::int16_t id, std::vector<std::uint8_t>* bytes) {
        ++asked[id];
        bytes->assign(2, 0);
        return true;
    });
    SkatComputerPlayer p;
    p.Initialize(nullptr);
    // StartStrategy comes before the explicit loads, so the counts below cover it as well:
    // whichever call fetches first, the later ones must not ask again.
    EXPECT_TRUE(p.StartStrategy());
    p.LoadStrategyLibraries();
    p.LoadStrategyLibraries();
    SkatComputerPlayer other;
    other.LoadStrategyLibraries(); // program-wide: a second table finds them loaded
    // Comparing whole maps also catches a request for an id outside these four, which separate
    // checks of the counts would miss.
    const std::map<int, int> once = {{1000, 1}, {1010, 1}, {1030, 1}, {1040, 1}};
    EXPECT_EQ(asked, once);
    EXPECT_EQ(p.GetStrategyLibrary(0), nullptr);
    p.FreeStrategyLibraries();
    p.LoadStrategyLibraries(); // freed, so fetched again
    EXPECT_EQ(asked[1000], 2);
    // The loaded state is shared by all players, so it is released here; otherwise the load
    // without a source below would start from libraries still in memory.
    p.FreeStrategyLibraries();
    SetLibraryResourceSource({});
    // The program itself ships none: loading finds nothing and changes nothing.
    p.LoadStrategyLibraries();
    p.FreeStrategyLibraries();
}

TEST(SkatComputerPlayerTest, ACopySharesNoPlayLogWithItsSource) {
    Table t;
    ASSERT_TRUE(t.controller.Initialize(&t.settings, 0));
    auto& source = static_cast<SkatComputerPlayer&>(*t.controller.player);
    ASSERT_NE(source.playLogs[0], nullptr);
    // Keeps the handles themselves, so that the loop below can tell whether copying moved or
    // replaced any of the source's logs.
    Handle logs[kSeatCount];
    std::memcpy(logs, source.playLogs, sizeof logs);
    Deal(source.seats[0], "C7 HA");
    source.ComputeRankStats(source.seats[0]);
    source.bidValue = 23;
    // An element far inside the table, set to a recognisable value, shows that the counts are
    // carried over beyond the first row.
    source.shortSuitLeadCount[2][19] = 5;
    // This is a copy of the log's contents, not of its handle, so it keeps the earlier state even
    // if the source's log is written to.
    const PlayLog before = *static_cast<PlayLog*>(source.playLogs[0]);

    SkatComputerPlayer copy;
    // The target is initialized before the copy is laid over it. Its log pointers must still end
    // up null, both in playLogs and in the seat blocks, or two players would write to one log.
    copy.Initialize(&t.settings);
    SkatPlayerCopy(&copy, &source);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(copy.playLogs[seat], nullptr);
        EXPECT_EQ(copy.seats[seat].playLog, nullptr);
        EXPECT_EQ(source.playLogs[seat], logs[seat]);
    }
    EXPECT_EQ(copy.bidValue, 23);
    EXPECT_EQ(copy.shortSuitLeadCount[2][19], 5);
    EXPECT_EQ(std::memcmp(copy.seats[0].hand, source.seats[0].hand, kHandPlaces), 0);
    // The copy plays without touching the source's log.
    copy.PlayCard(0, CardAt(copy.seats[0], "HA"), Reason(ReasonCode::Human));
    EXPECT_EQ(std::memcmp(&before, source.playLogs[0], sizeof before), 0);
    // The copy has played its Ace by now; the source must still hold its own, so the hands are
    // separate storage too.
    EXPECT_EQ(CardAt(source.seats[0], "HA") >= 0, true);
}

// --- the counts of the rules level ---

TEST(SkatComputerPlayerTest, SureTricksOfASuitTheDeclarerLacks) {
    const auto cards = PlayerCards("S7 S8 S9");
    const std::uint8_t held[3] = {static_cast<std::uint8_t>(cards[0]),
                                  static_cast<std::uint8_t>(cards[1]),
                                  static_cast<std::uint8_t>(cards[2])};
    // The first row meets all conditions, and each later row breaks exactly one: an estimate of 90
    // instead of 100, the line flag set, or no seat to move.
    const struct {
        const char* name;
        int lineFlag, seatToMove, declarerVoid;
        bool allSure;
    } rows[] = {
        {"declarer known void", 0, 0, 100, true},
        {"declarer not known void", 0, 0, 90, false},
        {"during the bid evaluation", 1, 0, 100, false},
        {"no seat to move", 0, -1, 100, false},
    };
    for (const auto& row : rows) {
        SkatComputerPlayer p;
        p.Initialize(nullptr);
        p.gameType = {1, kWordSuit};
        p.declarer = 1;
        p.seatToMove = static_cast<std::int16_t>(row.seatToMove);
        // Index 2 is Spades, the suit of the held cards, and seat 1 is the declarer. With Hearts
        // as trumps, Spades is a plain suit here.
        p.seatEstimates[1].voidEstimate[2] = static_cast<std::int16_t>(row.declarerVoid);
        SeatBlock block{};
        block.lineFlag = static_cast<std::int16_t>(row.lineFlag);
        // Both arrays start with the same impossible value, so an entry that neither call writes
        // still compares equal, and one written by only one of them shows.
        std::int16_t entry[4] = {-7, -7, -7, -7};
        std::int16_t core[4] = {-7, -7, -7, -7};
        p.CountSureTricks(held, 3, p.playedMasks, entry, block, 1, kWordSuit);
        // The qualified name bypasses the virtual override and gives the core's own answer, which
        // the other rows must match in all four entries.
        p.ComputerPlayer::CountSureTricks(held, 3, p.playedMasks, core, block, 1, kWordSuit);
        if (row.allSure) {
            // All three held Spades count as sure, although they are low cards, because the
            // declarer cannot follow suit.
            EXPECT_EQ(entry[0], 3) << row.name;
            EXPECT_EQ(entry[2], 3) << row.name;
        } else {
            EXPECT_EQ(std::memcmp(entry, core, sizeof entry), 0) << row.name;
        }
    }
}

TEST(SkatComputerPlayerTest, SureTrumpTricksOfAStrongGrandHand) {
    const struct {
        const char* name;
        const char* hand;
        GameTypeWord word;
        int profile;
        int sure; // -1: the core's answer
    } rows[] = {
        {"four Jacks, Grand", "CJ SJ HJ DJ HA", kWordGrand, 16, 4},
        {"three Jacks, core 1, Grand", "CJ HJ DJ HA S7", kWordGrand, 16, 3},
        {"three Jacks, core 1, Ramsch", "CJ HJ DJ HA S7", kWordRamsch, 16, 3},
        {"three Jacks, not strong", "CJ HJ DJ HA S7", kWordGrand, 15, -1},
        {"three Jacks, suit game", "CJ HJ DJ HA S7", kWordSuit, 16, -1},
        {"three Jacks, core above 1", "CJ SJ HJ HA S7", kWordGrand, 16, -1},
    };
    for (const auto& row : rows) {
        SkatComputerPlayer p;
        p.Initialize(nullptr);
        // Trump suit 0 goes with the suit game, 4 with Grand and Ramsch, where no suit joins the
        // Jacks.
        p.gameType = {row.word == kWordSuit ? 0 : 4, row.word};
        Deal(p.seats[0], row.hand);
        p.seats[0].profile = static_cast<std::int16_t>(row.profile);
        p.ComputeRankStats(p.seats[0]);
        int sure = 0, probable = 0, held = 0, rounds = 0;
        int coreSure = 0, coreProbable = 0;
        // The core's answer is taken separately, because the expected value of a row with -1 is
        // whatever the core finds for that hand and not a fixed number.
        p.ComputerPlayer::EstimateSureTrumpTricks(0, &coreSure, &coreProbable, &held, &rounds);
        p.EstimateSureTrumpTricks(0, &sure, &probable, &held, &rounds);
        // The search picks the rows whose name contains "core 1"; "core above 1" does not match.
        // Renaming a row can therefore switch this check off. With CJ HJ DJ the Spade Jack is
        // missing, so the core counts 1 and the Skat level raises it to 3.
        if (std::string(row.name).find("core 1") != std::string::npos) {
            ASSERT_EQ(coreSure, 1) << row.name << ": the fixture needs the core's 1";
        }
        EXPECT_EQ(sure, row.sure < 0 ? coreSure : row.sure) << row.name;
        // Only the sure count may be raised; the probable count has to remain the core's in every
        // row.
        EXPECT_EQ(probable, coreProbable) << row.name;
    }
}

TEST(SkatComputerPlayerTest, NoCardsOutOnceBothOtherSeatsAreKnownVoid) {
    const struct {
        int next, previous;
        bool none;
    } rows[] = {{100, 100, true}, {100, 90, false}, {0, 100, false}};
    for (const auto& row : rows) {
        SkatComputerPlayer p;
        p.Initialize(nullptr);
        p.gameType = {4, kWordGrand};
        p.seatToMove = 0;
        // Seat 0 is to move, so seats 1 and 2 are the other two. Both need 100 for Spades: 100
        // with 90 falls back to the core's count.
        p.seatEstimates[1].voidEstimate[2] = static_cast<std::int16_t>(row.next);
        p.seatEstimates[2].voidEstimate[2] = static_cast<std::int16_t>(row.previous);
        const int core = p.ComputerPlayer::CountGroupOut(2);
        EXPECT_EQ(p.CountGroupOut(2), row.none ? 0 : core);
        // No estimate was set for group 1, so its count must not be affected by what is known
        // about Spades.
        EXPECT_EQ(p.CountGroupOut(1), p.ComputerPlayer::CountGroupOut(1));
    }
}

// The trump group is the last block of a sorted hand: in a suit game the trump suit's cards
// stand with the Jacks, the Jacks on top, so that the group's places and its count agree.
TEST(SkatComputerPlayerTest, TheTrumpSuitJoinsTheJacksAtTheEndOfTheHand) {
    Table t;
    ASSERT_TRUE(t.controller.Initialize(&t.settings, 0));
    SkatRulesPlayer& p = *t.controller.player;
    // The plain cards and the trumps add up to the ten cards dealt, so plainCards is also the
    // place of the lowest trump: 5 + 5 for Spades, 6 + 4 for Hearts, 8 + 2 for the Jacks alone.
    struct Case {
        GameType type;
        const char* trumpsLowToHigh; // the hand's last places, in order
        int plainCards;
    };
    // Hand, Schneider and Schwarz are extra bits in the word. The Spades rows differ only in these
    // and expect the same order, so the suit game must be recognised with other bits set.
    const Case cases[] = {
        {GameType{2, kWordSuit}, "S7 S8 S9 DJ CJ", 5}, // Spades
        {GameType{2, kWordSuit | kWordHand}, "S7 S8 S9 DJ CJ", 5},
        {GameType{2, kWordSuit | kWordHand | kWordSchneider | kWordSchwarz}, "S7 S8 S9 DJ CJ", 5},
        {GameType{1, kWordSuit | kWordHand | kWordSchneider}, "H7 H8 DJ CJ", 6}, // Hearts
        {GameType{0, kWordSuit | kWordHand}, "DJ CJ", 8}, // Diamonds: none held
        {GameType{4, kWordGrand}, "DJ CJ", 8},            // Grand: the Jacks alone
    };
    for (const Case& c : cases) {
        // Dealt afresh for each case, because the evaluation sorts the hand in place and would
        // otherwise start from the previous case's order.
        Deal(p.seats[0], "H7 H8 S7 S8 S9 C7 CQ CK DJ CJ");
        p.BuildEvaluation(p.seats[0], kHandPlaces, c.type.trumpSuit, c.type.word, 0);
        const std::vector<int> trumps = PlayerCards(c.trumpsLowToHigh);
        const int n = static_cast<int>(trumps.size());
        EXPECT_EQ(p.seats[0].groupCount[kTrumpGroup], n) << c.trumpsLowToHigh;
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(p.seats[0].hand[c.plainCards + k], trumps[k]) << c.trumpsLowToHigh;
    }
}
