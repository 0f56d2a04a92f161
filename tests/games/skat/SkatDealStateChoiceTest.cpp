// The deal-state engine's bid, game choice and put-away, with hands written by card names:
// the bid of known hands (a Grand of four Jacks, a suit of five headed by its Ace, a pass, a
// Null of low cards, the cautious 18), the Null marks, the Grand check, the ways to put two
// cards away, the give-up, and damaged records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateChoice.h"
#include "games/skat/SkatHands.h"
#include "records/SettingsLayout.h"
#include "support/AlertRecorder.h"

namespace {

using skat_hands::CardSet;
using skat_hands::SkatOrderCards;

struct Table {
    SettingsBody settings = skat_hands::TableSettings(10, 11);
    SkatController controller;
    SkatDealState* state = nullptr;
    Table() {
        controller.Initialize(&settings, 0);
        state = controller.dealState;
        state->gameType = kSkatUndeclared;
        state->trickLeader = 1;
        state->declarerSeat = 1;
    }
    // Seat 1 with the code's style, the hand and the skat (empty: not in the hand) in
    // workRecord.
    SkatSeatRecord& Load(int code, const std::string& hand, const std::string& skat = "") {
        controller.SetSeatProfile(code, 1);
        SkatSeatRecord& r = state->workRecord;
        std::memset(&r, 0, sizeof r);
        const auto cards = SkatOrderCards(hand);
        const auto skatCards = SkatOrderCards(skat);
        for (std::size_t i = 0; i < cards.size() && i < 10; ++i)
            r.handPlaces[i] = static_cast<std::uint8_t>(cards[i]);
        for (std::size_t i = 0; i < skatCards.size() && i < 2; ++i)
            r.skatPlaces[i] = static_cast<std::uint8_t>(skatCards[i]);
        r.playStyle = static_cast<std::uint8_t>(controller.PlayStyleOfStrategyCode(code));
        return r;
    }
    int Bid(int code, const std::string& hand, bool ramsch = false) {
        Load(code, hand);
        return EvaluateHandForBid(controller, *state, ramsch, code, 1);
    }
    int Limit() { return controller.UnpackBidValue(state->workRecord.bidLimit); }
};

std::multiset<int> Named(const std::string& names) {
    const auto cards = SkatOrderCards(names);
    return std::multiset<int>(cards.begin(), cards.end());
}

} // namespace

// Known hands at the deal-state engine's styles 2 and 3 (codes 10 and 11).
TEST(SkatDealStateChoiceTest, KnownHandsBidAsSkatPracticeDoes) {
    const struct {
        const char* name;
        const char* hand;
        int kind; // contract & 7: 1 suit, 2 Grand, 4 Null, 0 pass
        int trumpSuit;
    } rows[] = {
        {"four Jacks, three Aces with their Tens", "CJ SJ HJ DJ CA C10 SA S10 HA H10", 2, -1},
        {"Club and Diamond Jacks, five Hearts to the Ace, a side Ace",
         "CJ DJ HA HK HQ H9 H8 SA S7 D8", 1, 1},
        {"Tens, Kings and Queens only", "C10 CK CQ S10 SK SQ H10 HK HQ D10", 0, -1},
        {"only 7s, 8s and 9s", "C7 C8 C9 S7 S8 S9 H7 H8 H9 D7", 4, -1},
    };
    for (int code : {10, 11}) {
        for (const auto& row : rows) {
            Table t;
            const int contract = t.Bid(code, row.hand);
            const std::string what = std::string(row.name) + " code " + std::to_string(code);
            if (row.kind == 4) {
                EXPECT_EQ(contract & (kContractNullBit | kContractNullChosen),
                          kContractNullBit | kContractNullChosen)
                    << what;
            } else {
                EXPECT_EQ(contract & 7, row.kind) << what;
            }
            if (row.kind == 0) {
                EXPECT_EQ(t.Limit(), 17) << what;
            } else {
                EXPECT_GT(t.Limit(), 17) << what;
            }
            if (row.trumpSuit >= 0) {
                EXPECT_EQ(t.state->workRecord.trumpSuit, row.trumpSuit) << what;
            }
        }
    }
}

TEST(SkatDealStateChoiceTest, EdgeHandsOfTheBid) {
    // Four Jacks, three Aces, three Tens, the missing Ace's suit without its Ten: Grand
    // ouvert through the Grand check.
    {
        Table t;
        EXPECT_EQ(t.Bid(10, "CJ SJ HJ DJ CA C10 SA S10 HA H10"), 122);
        Table withTen; // the Ten of that suit held: Grand Hand only
        EXPECT_EQ(withTen.Bid(10, "CJ SJ HJ DJ CA C10 SA S10 HA D10"), 10);
    }
    // Every suit starts with its 7, the short ones hold 7 with 8 or 9: all marks 0, Null
    // ouvert hand.
    {
        Table t;
        t.Bid(10, "C7 C8 C9 C10 S7 S8 H7 H9 D7 D8");
        for (int suit = 0; suit < 4; ++suit)
            EXPECT_EQ(t.state->workRecord.nullSuitMarks[suit], 0) << suit;
        EXPECT_EQ(t.state->workRecord.nullVariant, kNullOuvertHand);
        EXPECT_TRUE(t.state->workRecord.contractByte & kContractNullChosen);
    }
    // A suit of three from the 9 up makes Null unplayable.
    for (const char* hand : {"C9 C10 CA S7 S8 H7 H8 D7 D8 D9", "CQ CK CA S7 S8 H7 H8 D7 D8 D9"}) {
        Table t;
        t.Bid(10, hand);
        EXPECT_EQ(t.state->workRecord.nullSuitMarks[3], 13) << hand;
        EXPECT_FALSE(t.state->workRecord.contractByte & kContractNullBit) << hand;
    }
    // Ramsch on a pass, four trumps, 3A + 2T > 7, the Club and Diamond Jacks, no skat: 18 only.
    {
        Table t;
        t.Bid(10, "CJ DJ HA H10 SA S7 C7 C8 D7 D8", true);
        EXPECT_EQ(t.Limit(), 18);
        EXPECT_EQ(t.state->workRecord.trumpSuit, 0);
        Table off;
        off.Bid(10, "CJ DJ HA H10 SA S7 C7 C8 D7 D8", false);
        EXPECT_NE(off.Limit(), 18);
    }
}

TEST(SkatDealStateChoiceTest, NullMarksByLengthAndLowestCards) {
    // Natural ranks: 1 the 7, 2 the 8, 3 the 9, 4 Ten, 5 Jack, 6 Queen, 7 King, 8 Ace.
    const struct {
        std::vector<int> ranks;
        int style, mark;
    } rows[] = {
        {{}, 2, 0},           {{1}, 2, 0},           {{2}, 2, 7},           {{8}, 2, 5},
        {{1, 3}, 2, 0},       {{1, 4}, 2, 7},        {{1, 8}, 2, 5},        {{2, 3}, 2, 11},
        {{2, 4}, 3, 10},      {{2, 4}, 2, 11},       {{2, 7}, 2, 5},        {{3, 8}, 2, 9},
        {{1, 4, 5}, 2, 11},   {{1, 4, 5}, 3, 9},     {{1, 2, 6}, 2, 7},     {{1, 2, 6}, 4, 5},
        {{1, 3, 8}, 2, 5},    {{1, 2, 4}, 2, 0},     {{2, 4, 5}, 1, 11},    {{2, 4, 5}, 2, 9},
        {{2, 3, 5}, 2, 10},   {{2, 3, 7}, 2, 5},     {{3, 4, 5}, 1, 13},    {{1, 2, 6, 7}, 2, 11},
        {{1, 2, 7, 8}, 2, 9}, {{1, 2, 3, 4}, 2, 0},  {{1, 3, 4, 8}, 2, 7},  {{1, 3, 5, 6}, 2, 0},
        {{1, 3, 6, 7}, 2, 6}, {{1, 3, 7, 8}, 2, 9},  {{1, 4, 5, 8}, 2, 5},  {{1, 4, 5, 7}, 2, 7},
        {{1, 4, 6, 7}, 2, 9}, {{1, 4, 5, 8}, 4, 13}, {{1, 5, 6, 7}, 2, 13}, {{2, 3, 4, 5}, 2, 10},
        {{2, 3, 4, 6}, 2, 7}, {{2, 3, 4, 6}, 3, 13}, {{2, 3, 4, 7}, 1, 7},  {{2, 3, 4, 7}, 2, 13},
        {{1, 2, 3, 6, 7}, 2, 0}, {{1, 2, 6, 7, 8}, 3, 13}, {{1, 4, 5, 6, 7}, 1, 13},
        {{1, 3, 4, 5, 6, 7}, 4, 0}, {{2, 3, 4, 5, 6, 7}, 1, 13},
        {{1, 2, 3, 4, 5, 6, 7}, 2, 0}, {{2, 3, 4, 5, 6, 7, 8}, 2, 13},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 2, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NullSuitMark(row.ranks.data(), static_cast<int>(row.ranks.size()), row.style),
                  row.mark)
            << "length " << row.ranks.size() << " style " << row.style << " first "
            << (row.ranks.empty() ? 0 : row.ranks[0]);
    }
    SkatDealState state{};
    const std::uint8_t marks[4] = {0, 11, 7, 11};
    std::memcpy(state.workRecord.nullSuitMarks, marks, 4);
    EXPECT_EQ(FindNullMark(state, 11), 1);
    EXPECT_EQ(FindNullMark(state, 7), 2);
    EXPECT_EQ(FindNullMark(state, 9), -1);
}

TEST(SkatDealStateChoiceTest, TheGrandCheck) {
    const struct {
        int A, T, J, S, jackMask, aceMask, tenMask, trumps;
        bool second;
        int expected;
    } rows[] = {
        // Three Aces, two or more Jacks, three Tens: the suit without its Ace decides.
        {3, 3, 4, 2, 0xF, 0xE, 0xE, 4, false, 122},
        {3, 3, 4, 1, 0xF, 0xE, 0xF, 4, false, 26},
        {3, 3, 4, 2, 0xF, 0xE, 0xF, 4, false, 10},
        {3, 3, 3, 2, 0xE, 0xE, 0xF, 4, false, 2},
        {3, 3, 3, 2, 0xE, 0xE, 0xE, 4, false, 10},
        {3, 3, 2, 2, 0xC, 0xE, 0xE, 4, false, 2},
        {3, 2, 2, 2, 0xC, 0xE, 0x6, 4, false, 2},
        {3, 1, 3, 2, 0xE, 0xE, 0x2, 4, false, 2},
        {3, 1, 2, 3, 0xC, 0xE, 0x2, 4, true, 7},
        {3, 1, 2, 2, 0xC, 0xE, 0x2, 7, false, 7},
        {3, 1, 2, 2, 0xC, 0xE, 0x2, 7, true, 2},
        {3, 1, 2, 2, 0xC, 0xE, 0x2, 6, true, 7},
        {3, 0, 4, 4, 0xF, 0xE, 0x0, 6, true, 7},
        {3, 0, 4, 2, 0xF, 0xE, 0x0, 6, true, 2},
        // Three Aces, fewer than two Jacks.
        {3, 2, 1, 1, 0x8, 0xE, 0x6, 4, false, 7},
        {3, 3, 1, 4, 0x8, 0xE, 0xE, 4, false, 2},
        {3, 3, 0, 4, 0x0, 0xE, 0xE, 4, false, 7},
        {3, 3, 0, 3, 0x0, 0xE, 0xE, 4, false, 7},
        // Four Aces.
        {4, 3, 1, 2, 0x8, 0xF, 0xE, 4, false, 2},
        {4, 3, 2, 2, 0xC, 0xF, 0xE, 4, false, 26},
        {4, 3, 2, 2, 0x9, 0xF, 0xE, 4, false, 10},
        {4, 3, 3, 2, 0xE, 0xF, 0xE, 4, false, 122},
        {4, 3, 3, 4, 0xE, 0xF, 0xE, 4, false, 58},
        {4, 3, 3, 2, 0x7, 0xF, 0xE, 4, false, 26},
        {4, 2, 4, 2, 0xF, 0xF, 0x6, 4, false, 122},
        {4, 2, 3, 2, 0xB, 0xF, 0x6, 4, false, 26},
        {4, 2, 3, 2, 0x7, 0xF, 0x6, 4, false, 10},
        {4, 2, 2, 2, 0xC, 0xF, 0x6, 4, false, 2},
        {4, 1, 0, 1, 0x0, 0xF, 0x2, 4, false, 2},
        {4, 1, 0, 2, 0x0, 0xF, 0x2, 4, false, 7},
        {4, 0, 4, 2, 0xF, 0xF, 0x0, 4, false, 7},
        {2, 4, 4, 1, 0xF, 0x3, 0xF, 4, true, 7},
    };
    for (const auto& row : rows) {
        SkatDealState state{};
        SkatSeatRecord& r = state.workRecord;
        r.aceCount = static_cast<std::uint8_t>(row.A);
        r.tenCount = static_cast<std::uint8_t>(row.T);
        r.jackCount = static_cast<std::uint8_t>(row.J);
        r.playStyle = static_cast<std::uint8_t>(row.S);
        r.jackMask = static_cast<std::uint8_t>(row.jackMask);
        r.aceMask = static_cast<std::uint8_t>(row.aceMask);
        r.tenMask = static_cast<std::uint8_t>(row.tenMask);
        r.trumpCount = static_cast<std::uint8_t>(row.trumps);
        EXPECT_EQ(CheckGrand(state, 7, row.second), row.expected)
            << "A " << row.A << " T " << row.T << " J " << row.J << " S " << row.S;
    }
}

TEST(SkatDealStateChoiceTest, SuitsHeldAndAfterTheDiscard) {
    const struct {
        const char* hand;
        const char* skat;
        int held, afterDiscard;
    } rows[] = {
        {"CJ C7 C8 S7 S8 S9 H7 H8 D7 D8", "", 4, 4},
        // The skat taken: the singleton and then two of a doubleton go.
        {"CJ C7 C8 C9 CQ S7 S8 S9 H7 HJ", "D7 D8", 4, 3},
        {"CJ C7 C8 C9 CQ S7 S8 S9 HJ DJ", "H7 D7", 4, 2},
        {"CJ SJ HJ DJ C7 C8 C9 CQ CK C10", "CA S7", 2, 1},
    };
    for (const auto& row : rows) {
        Table t;
        t.Load(10, row.hand, row.skat);
        SortWorkRecord(*t.state);
        CountSuitsAcesTens(*t.state);
        CountJacks(*t.state);
        EXPECT_EQ(CountSuitsHeld(*t.state), row.held) << row.hand;
        EXPECT_EQ(SuitsAfterDiscard(t.state->workRecord), row.afterDiscard) << row.hand;
    }
}

namespace {

// The put-away as the declarer: twelve cards prepared (Skat order, or natural for Null).
struct PutAwayCase {
    Table t;
    std::multiset<int> twelve;
    PutAwayCase(int code, const std::string& hand, const std::string& skat, bool null) {
        t.Load(code, hand, skat);
        SkatDealState& s = *t.state;
        SortWorkRecord(s);
        CountSuitsAcesTens(s);
        CountJacks(s);
        ChooseTrumpSuit(s);
        MarkTrumpAceTen(s);
        twelve = CardSet(s.workRecord.Places(), 12, false);
        if (null) {
            WorkRecordToNatural(s);
            SortWorkRecord(s);
        }
    }
    std::multiset<int> PutAway(bool null) {
        return CardSet(t.state->workRecord.skatPlaces, 2, null);
    }
    // Two different cards of the twelve away, the ten left and the two together the twelve.
    void ExpectTwoOfTwelve(bool null, const std::string& what) {
        const std::uint8_t* places = t.state->workRecord.Places();
        EXPECT_TRUE(places[0] && places[1] && places[0] != places[1]) << what;
        EXPECT_EQ(CardSet(places, 12, null), twelve) << what;
    }
};

} // namespace

TEST(SkatDealStateChoiceTest, PuttingAwayTwoCards) {
    // Null by marks, no suit marked: the hand's last two cards.
    {
        PutAwayCase c(8, "C7 C8 C9 S7 S8 S9 H7 H8 H9 D7", "D8 D9", true);
        std::memset(c.t.state->workRecord.nullSuitMarks, 0, 4);
        DiscardByNullMarks(*c.t.state);
        EXPECT_EQ(c.PutAway(true), Named("C8 C9"));
        c.ExpectTwoOfTwelve(true, "no marks");
    }
    // Null by marks: a level-2 mark gives its top two cards.
    {
        PutAwayCase c(8, "C7 C8 C9 S8 S9 H7 H8 H9 D7 D8", "D9 HA", true);
        std::uint8_t marks[4] = {0, 0, 11, 0};
        std::memcpy(c.t.state->workRecord.nullSuitMarks, marks, 4);
        DiscardByNullMarks(*c.t.state);
        EXPECT_EQ(c.PutAway(true), Named("S8 S9"));
    }
    // A suit game with a blank side Ten and one side Ace puts the Ten away, at every code.
    for (int code : {10, 11, 20, 21, 25}) {
        PutAwayCase c(code, "CJ SJ CA C10 CK CQ C9 C8 H10 SA", "S7 D7", false);
        DiscardForSuitGame(*c.t.state, code);
        EXPECT_EQ(c.PutAway(false).count(SkatOrderCards("H10")[0]), 1u) << code;
        EXPECT_FALSE(c.t.state->workRecord.tenMask & 0x2) << code;
        c.ExpectTwoOfTwelve(false, "blank Ten");
    }
    // A suit game whose side suits all hold their Ace: the low cards go, from a suit of three
    // whose two lowest touch its second.
    {
        PutAwayCase c(10, "CJ SJ HJ C7 C8 CQ DA D7 D8 HA", "SA S9", false);
        DiscardForSuitGame(*c.t.state, 10);
        EXPECT_EQ(c.PutAway(false), Named("S9 D8"));
        c.ExpectTwoOfTwelve(false, "side Aces");
    }
    // Four cards without the Ten give their third, then (marked) the lowest.
    {
        PutAwayCase c(10, "CJ SJ HJ C7 C8 C9 CQ DA DK D8", "D7 HA", false);
        DiscardForSuitGame(*c.t.state, 10);
        EXPECT_EQ(c.PutAway(false), Named("DK D7"));
        c.ExpectTwoOfTwelve(false, "four without the Ten");
    }
    // Grand below code 14: a suit of only Ten and Ace is left the first time pass B takes it
    // and gives its Ace the second time (then its Ten).
    {
        PutAwayCase c(10, "CJ SJ HJ DJ C10 CA S10 SA H10 HA", "D10 DA", false);
        DiscardForGrand(*c.t.state, 10);
        EXPECT_EQ(c.PutAway(false), Named("CA C10"));
        EXPECT_EQ(c.t.state->workRecord.Places()[1], SkatOrderCards("CA")[0]); // the first
        c.ExpectTwoOfTwelve(false, "Ten and Ace");
    }
}

// Discards worked out by hand from the rules, each on the twelve cards (ten in the hand and
// the skat); Null rows give each suit the mark its length and low cards earn at style 2.
TEST(SkatDealStateChoiceTest, DiscardsWorkedOutByHand) {
    enum Way { kNull, kSuit, kGrand };
    const struct {
        const char* name;
        Way way;
        int code;
        const char* hand;
        const char* skat;
        std::uint8_t marks[4];
        const char* away;
    } rows[] = {
        // Two suits marked kind 1 with levels adding up to 3, one of them a singleton.
        {"a lone King beside 7-10-K: the King and that suit's top card", kNull, 10,
         "DK H7 H10 HK S7 S8 S9 S10 C7 C8", "C9 C10", {5, 9, 0, 0}, "DK HK"},
        {"a lone 9 beside 7-10-K: the Ten under its top, so the top two", kNull, 10,
         "D9 H7 H10 HK S7 S8 S9 S10 C7 C8", "C9 C10", {5, 9, 0, 0}, "HK H10"},
        // Two kind-1 suits, no singleton: the first marked suit of two or more cards.
        {"9-A and 7-10-K: the first suit's top two", kNull, 10,
         "D9 DA H7 H10 HK S7 S8 S9 S10 C7", "C8 C9", {9, 9, 0, 0}, "DA D9"},
        // Three kind-1 suits, all of three cards: the second suit of three (Hearts) clears
        // the marks of Spades and Clubs; Diamonds gives its top, then the kind-3 Hearts.
        {"three kind-1 suits of three, Diamonds at level 1", kNull, 10,
         "D7 D8 DK H7 H9 HQ S8 S9 SA C7", "C10 CK", {5, 7, 5, 9}, "DK HQ"},
        {"three kind-1 suits of three, Diamonds at level 2", kNull, 10,
         "D7 D10 DK H7 H9 HQ S8 S9 SA C7", "CQ CK", {9, 7, 5, 9}, "DK D10"},
        // Levels adding up to 2 only: no singleton rule, so the lone King stays and the first
        // marked suit of two or more cards gives its top two.
        {"two kind-1 suits at level 1, a lone King", kNull, 10,
         "DK H7 H10 HK S7 S8 S9 S10 C7 C8", "C9 C10", {5, 5, 0, 0}, "HK H10"},
        // Three kind-1 suits of lengths 1, 2 and 3 (Clubs six): no two of one length, so no
        // mark is cleared; the lone Nine and the Hearts' top go.
        {"three kind-1 suits of lengths 1, 2, 3", kNull, 10,
         "D9 H8 HQ S7 S10 SK C7 C8 C9 C10", "CQ CK", {5, 5, 5, 0}, "D9 HQ"},
        // Three kind-1 suits, lengths 2, 4, 2 (Hearts unmarked): the second suit of two
        // (Spades) clears only the longer Clubs; Diamonds and Spades give their tops.
        {"kind-1 suits of lengths 2, 2 and 4", kNull, 10, "D7 DK H7 H8 H9 HQ S8 SA C7 C8",
         "C9 CK", {5, 0, 5, 5}, "DK SA"},
        // Diamonds trump, every side suit with its Ace: the lone Ace and the Ten-Ace are
        // passed over, the King-Ten-Ace gives its Ace and, marked, is taken again before
        // the passed suits and gives its King.
        {"side suits A, 10-A, K-10-A", kSuit, 10, "CJ SJ D7 D8 D9 DQ H10 HA SA CK", "C10 CA",
         {}, "CA CK"},
        // Grand, three Aces, code 14: pass A stops at the Ace-less Diamonds of three the first
        // time; pass B then gives the low cards beside the Heart and Spade Aces.
        {"three Aces, Diamonds 7-8-K kept", kGrand, 14, "CJ SJ D7 D8 DK HA H7 SA S7 CA",
         "C7 C8", {}, "H7 S7"},
    };
    for (const auto& row : rows) {
        PutAwayCase c(row.code, row.hand, row.skat, row.way == kNull);
        switch (row.way) {
        case kNull:
            std::memcpy(c.t.state->workRecord.nullSuitMarks, row.marks, 4);
            DiscardForNull(*c.t.state);
            break;
        case kSuit:
            DiscardForSuitGame(*c.t.state, row.code);
            break;
        case kGrand:
            DiscardForGrand(*c.t.state, row.code);
            break;
        }
        EXPECT_EQ(c.PutAway(row.way == kNull), Named(row.away)) << row.name;
        c.ExpectTwoOfTwelve(row.way == kNull, row.name);
    }
}

TEST(SkatDealStateChoiceTest, TheDeclarerChoosesOrGivesUp) {
    // A strong Grand: two cards away, their points with the declarer.
    {
        Table t;
        t.Load(10, "CJ SJ HJ DJ CA C10 SA S10 HA H10", "D7 D8");
        t.state->workRecord.contractByte = 2;
        t.state->finalBid = SkatController::PackBidValue(48);
        t.state->workRecord.bidLimit = SkatController::PackBidValue(120);
        const auto twelve = CardSet(t.state->workRecord.Places(), 12, false);
        ChooseDeclaredGame(t.controller, *t.state, false, 10, 1);
        EXPECT_EQ(t.state->handGame, 0);
        EXPECT_EQ(t.state->gameType, kSkatGrand);
        EXPECT_EQ(CardSet(t.state->workRecord.Places(), 12, false), twelve);
        const int points = SkatCardPoints(t.state->workRecord.skatPlaces[0]) +
                           SkatCardPoints(t.state->workRecord.skatPlaces[1]);
        EXPECT_EQ(t.state->cardPoints[0], points);
        EXPECT_GE(t.Limit(), 48);
    }
    // Nothing reaches a bid of 60 and the limit was below 19: the give-up, nothing away.
    {
        Table t;
        t.Load(10, "C7 C8 S7 S8 S9 H7 H8 H9 D7 D8", "D9 C9");
        t.state->workRecord.contractByte = 1;
        t.state->finalBid = SkatController::PackBidValue(60);
        t.state->workRecord.bidLimit = SkatController::PackBidValue(18);
        const SkatSeatRecord before = t.state->workRecord;
        ChooseDeclaredGame(t.controller, *t.state, false, 10, 1);
        EXPECT_EQ(t.state->handGame, 7);
        EXPECT_EQ(t.state->gameType, kSkatUndeclared);
        EXPECT_EQ(t.state->cardPoints[0], 0);
        EXPECT_EQ(CardSet(t.state->workRecord.Places(), 12, false),
                  CardSet(before.Places(), 12, false));
    }
    // A suit Hand bid from the auction is played from the hand.
    {
        Table t;
        t.Load(10, "CJ SJ HJ DJ CA C10 CK CQ C9 SA", "D7 D8");
        t.state->workRecord.contractByte = 1 | kContractHand;
        ChooseDeclaredGame(t.controller, *t.state, false, 10, 1);
        EXPECT_EQ(t.state->handGame, 1);
        EXPECT_EQ(t.state->gameType, kSkatSuitGame);
    }
}

TEST(SkatDealStateChoiceTest, ADamagedRecordGivesNoGameAndIsReported) {
    const struct {
        const char* name;
        int place, card;
    } rows[] = {{"a card above 32", 5, 40}, {"a card twice", 5, 0}, {"a short hand", 5, 255}};
    for (const auto& row : rows) {
        Table t;
        SkatSeatRecord& r = t.Load(10, "CJ SJ HJ DJ CA C10 SA S10 HA H10", "D7 D8");
        if (row.card == 0)
            r.Places()[row.place] = r.Places()[row.place + 1];
        else if (row.card == 255)
            r.Places()[row.place] = 0;
        else
            r.Places()[row.place] = static_cast<std::uint8_t>(row.card);
        const SkatSeatRecord damaged = r;
        ResetAlertRecorder();
        EXPECT_EQ(EvaluateHandForBid(t.controller, *t.state, false, 10, 1), 0) << row.name;
        EXPECT_EQ(t.Limit(), 17) << row.name;
        EXPECT_EQ(RecordedAlerts().size(), 1u) << row.name;
        EXPECT_EQ(std::memcmp(r.Places(), damaged.Places(), 12), 0) << row.name;
        t.state->finalBid = SkatController::PackBidValue(18);
        ChooseDeclaredGame(t.controller, *t.state, false, 10, 1);
        EXPECT_EQ(t.state->handGame, 7) << row.name;
        EXPECT_EQ(t.state->gameType, kSkatUndeclared) << row.name;
        EXPECT_EQ(std::memcmp(r.Places(), damaged.Places(), 12), 0) << row.name;
    }
}

TEST(SkatDealStateChoiceTest, NullIsPlayableBySumsOfItsMarks) {
    const struct {
        const char* name;
        const char* hand;
        int code;
        bool playable;
        int variant;
    } rows[] = {
        {"one 9 alone (F 1, W 1)", "C9 S7 S8 S9 S10 H7 H8 H9 D7 D8", 10, true, kNullOuvert},
        {"one 9 alone, very cautious", "C9 S7 S8 S9 S10 H7 H8 H9 D7 D8", 12, true, kNullPlain},
        {"two lone high cards (F 2, W 2), mechanical", "C9 H10 S7 S8 S9 S10 SJ D7 D8 D9", 9, true,
         kNullPlain},
        {"two lone high cards (F 2, W 2), normal", "C9 H10 S7 S8 S9 S10 SJ D7 D8 D9", 10, false, 0},
        {"a lone 8 and a lone 9 (F 2, W 17)", "C8 H9 S7 S8 S9 S10 SJ D7 D8 D9", 10, true, kNullPlain},
        {"two lone 8s (F 2, W 32)", "C8 H8 S7 S8 S9 S10 SJ D7 D8 D9", 10, true, kNullHand},
        {"three lone 9s, very cautious (F 3)", "C9 H9 D9 S7 S8 S9 S10 SJ SQ SK", 12, false, 0},
        {"a lone 8, two lone 9s, mechanical (F 3, W 18)", "C8 H9 D9 S7 S8 S9 S10 SJ SQ SK", 9, true,
         kNullPlain},
        {"8-9, a lone 8 and a lone 9, very cautious (F 4, W 49)", "C8 C9 H8 D9 S7 S8 S9 S10 SJ SQ",
         12, false, 0},
        {"levels adding up to 5", "C9 C10 H9 H10 D9 S7 S8 S9 S10 SJ", 9, false, 0},
    };
    for (const auto& row : rows) {
        Table t;
        const int contract = t.Bid(row.code, row.hand);
        EXPECT_EQ((contract & kContractNullBit) != 0, row.playable) << row.name;
        if (row.playable) {
            EXPECT_EQ(t.state->workRecord.nullVariant, row.variant) << row.name;
        }
    }
}

namespace {

// Back to the bidding's contract after the skat: the suit bid for comes back as trump with its
// Jacks counted, and its value is the game's (Hearts with two, game three: 30); a suit game
// that reached nothing lets a longer suit keep the trump instead.
TEST(SkatDealStateChoiceTest, BackToTheBiddingContract) {
    const char* hand = "CJ SJ H7 H8 H9 HK HA S7 S8 D7";
    const struct {
        const char* name;
        int keptTrump, valueBefore;
        int trump, trumps, value;
    } rows[] = {
        {"Hearts kept", 1, 18, 1, 7, 30},
        {"Diamonds kept though short", 0, 18, 0, 3, -1},
        {"nothing reached: the long Hearts stay trump", 0, 17, 1, 7, -1},
    };
    for (const auto& row : rows) {
        Table t;
        SkatSeatRecord& r = t.Load(10, hand, "C7 C8");
        r.contractByte = 0x0A; // a suit game, Hand: the hand goes after the skat
        r.nullVariant = 1;
        const int value = ReturnToBiddingContract(t.controller, *t.state, 1, 0x09, 1,
                                                  row.keptTrump, row.valueBefore);
        EXPECT_EQ(r.contractByte, 1) << row.name;
        EXPECT_EQ(r.trumpSuit, row.trump) << row.name;
        EXPECT_EQ(r.trumpCount, row.trumps) << row.name;
        if (row.value >= 0) {
            EXPECT_EQ(value, row.value) << row.name;
        }
    }
    // Without a contract there is no value.
    Table t;
    t.Load(10, hand, "C7 C8");
    EXPECT_EQ(ReturnToBiddingContract(t.controller, *t.state, 1, 0, 0, 4, 18), 0);
    // The lower styles: the style the hand was judged at comes back.
    Table u;
    SkatSeatRecord& r = u.Load(24, hand, "C7 C8");
    const int style = r.playStyle;
    JudgeAtLowerStyles(u.controller, *u.state, false, 24, 1, 500, 0);
    EXPECT_EQ(r.playStyle, style);
}

} // namespace
