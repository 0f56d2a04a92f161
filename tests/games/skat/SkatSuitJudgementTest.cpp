// The deal-state engine's suit and Grand judgement, rule by rule, over the counts of the working
// record (trump suit Clubs): each row sets what one rule reads and expects the contract worked
// out by hand from the rule.
#include <gtest/gtest.h>

#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateChoice.h"

namespace {

// Checks the contract that EvaluateSuitGame leaves for a hand described only by counts and masks,
// with no cards behind them. Each table row pairs such a hand with the other arguments of the call
// and the results expected from it. Check copies the hand into the working record of a fresh deal
// state, makes the call and reads the same record back, since input and result share it. The rows
// fill both structs by position, so moving or inserting a member shifts the meaning of the values.
struct Hand {
    // N counts the Jacks as trumps too: with N 6 and J 3, three trumps are not Jacks. A and T
    // include the trump suit's Ace and Ten.
    int N, A, T, J;
    // The bit is 1 shifted by the suit index that counts uses, so Clubs, index 3, is 8. The number
    // of bits set has to agree with J.
    int jackMask; // suit bits: Diamonds 1, Hearts 2, Spades 4, Clubs 8
    // A trump Ace or Ten sets two bits, its suit's and 0x10, so in Clubs it is 8 + 16 = 0x18. It
    // still counts once in A or T.
    int aceMask, tenMask; // suit bits, 0x10 the trump suit's
    // In the N6 row with three Jacks and no Ten, Clubs have 6 - 3 = 3 plain cards and the Club
    // Jack, which gives the 4 in {2, 3, 1, 4}.
    int counts[4];        // suit lengths, the suit's Jack included
    // Rows labelled cautious pass 3, very cautious 4 and mechanical 1; the others mostly keep this
    // default.
    int style = 2;
    // A row that needs forehand must also spell out style and skat before it, hence the endings
    // "2, false, true".
    bool skat = false, forehand = false;
};

// One case of the table: the label printed on failure, the inputs, then the three expected
// results.
struct Row {
    const char* rule;
    Hand hand;
    // Some rules turn on this value alone: the N7 hand with only the trump Ace at forehand expects
    // 2 at code 14 but 1 at code 13.
    int code = 10;
    bool secondPass = false, ramsch = false;
    // It has no default, so a row that stops before it would quietly expect 0.
    int contract;
    // The suit expected after the call, which may differ from the Clubs set before it. In the
    // cautious N5 row with lengths {1, 3, 2, 3}, Hearts are as long as Clubs and the expected suit
    // is 1.
    int trumpSuit = 3;
    int bidLow = 0;
};

// Runs one row on a zeroed state of its own, so no row depends on what an earlier one left in the
// record.
void Check(const Row& row) {
    SkatDealState state{};
    SkatSeatRecord& r = state.workRecord;
    const Hand& h = row.hand;
    // The starting trump suit; the call can replace it, which is why it is compared again
    // afterwards.
    r.trumpSuit = 3;
    r.trumpCount = static_cast<std::uint8_t>(h.N);
    r.aceCount = static_cast<std::uint8_t>(h.A);
    r.tenCount = static_cast<std::uint8_t>(h.T);
    r.jackCount = static_cast<std::uint8_t>(h.J);
    r.jackMask = static_cast<std::uint8_t>(h.jackMask);
    r.aceMask = static_cast<std::uint8_t>(h.aceMask);
    r.tenMask = static_cast<std::uint8_t>(h.tenMask);
    // Index order is Diamonds, Hearts, Spades, Clubs, matching the mask bits from low to high.
    for (int suit = 0; suit < 4; ++suit)
        r.suitCount[suit] = static_cast<std::uint8_t>(h.counts[suit]);
    r.playStyle = static_cast<std::uint8_t>(h.style);
    r.skatPlaces[0] = h.skat ? 1 : 0;
    // The 1 for forehand matches the last argument of the EvaluateSuitGame call below; changing
    // one without the other would turn forehand rows into rows behind.
    state.trickLeader = h.forehand ? 1 : 0;
    // No row expects -1, so a call that never writes the result fails the comparison.
    int bidLow = -1;
    EvaluateSuitGame(state, row.secondPass, row.ramsch, &bidLow, row.code, 1);
    // The expectations do not abort, so one run reports each mismatch of a row, and the label
    // tells which rule it belongs to.
    EXPECT_EQ(r.contractByte, row.contract) << row.rule;
    EXPECT_EQ(r.trumpSuit, row.trumpSuit) << row.rule;
    EXPECT_EQ(bidLow, row.bidLow) << row.rule;
}

// Clubs hold N - J cards besides the Jacks; the other suits as given.
constexpr int C = 8, S = 4, H = 2, D = 1, TR = 0x10;

} // namespace

TEST(SkatSuitJudgementTest, ByTrumpCount) {
    // Many neighbouring rows differ in one input, to pin the point where a rule changes: the N6
    // hand with two Aces and Tens expects 2 at code 9 and 1 at code 12, and the last two rows
    // differ only in the second pass. Change such rows together, or the contrast is lost.
    const Row rows[] = {
        // Four trumps.
        {"N4 Ramsch, no skat", {4, 2, 1, 2, C | D, H | S, H, {3, 3, 3, 3}}, 10, false, true, 1, 0, 1},
        {"N4 Ramsch, Heart and Spade Jacks", {4, 2, 1, 2, H | S, H | S, H, {3, 3, 3, 3}}, 10, false, true, 0},
        {"N4 trump Ace and Ten, a void",
         {4, 3, 2, 0, 0, C | TR | H | S, C | TR | H, {0, 4, 2, 4}}, 10, false, false, 1},
        {"N4 trump Ace and Ten, no void",
         {4, 3, 2, 0, 0, C | TR | H | S, C | TR | H, {2, 2, 2, 4}}, 10, false, false, 0},
        {"N4 Club Jack, no skat", {4, 3, 2, 1, C, D | H | S, H | S, {3, 3, 3, 4}}, 10, false, false, 1,
         0},
        // Five trumps.
        {"N5 cautious, one Jack, three Aces", {5, 3, 0, 1, C, D | H | S, 0, {2, 2, 1, 5}, 3}, 10, false,
         false, 1},
        {"N5 very cautious without the trump Ace", {5, 1, 0, 2, C | S, H, 0, {2, 2, 2, 4}, 4}, 10, false,
         false, 0},
        {"N5 side Ace suit of three", {5, 2, 0, 1, C, H | S, 0, {1, 3, 1, 5}}, 10, false, false, 1},
        {"N5 three Aces", {5, 3, 1, 2, C | S, D | H | S, D, {2, 2, 3, 4}}, 10, false, false, 1},
        {"N5 mechanical", {5, 0, 0, 1, C, 0, 0, {3, 2, 1, 5}, 1}, 10, false, false, 1},
        {"N5 two top Jacks, two Aces, two Tens", {5, 2, 2, 2, C | S, H | S, H | S, {2, 2, 3, 4}}, 10,
         false, false, 1},
        {"N5 Club and Diamond Jacks", {5, 2, 2, 2, C | D, H | S, H | S, {1, 2, 2, 5}}, 10, false, false,
         0},
        {"N5 cautious, both top Jacks, no trump Ace", {5, 1, 2, 2, C | S, H, H | S, {2, 2, 3, 4}, 3}, 10,
         false, false, 1},
        {"N5 three Jacks, no skat", {5, 0, 0, 3, C | S | H, 0, 0, {2, 3, 2, 3}}, 10, false, false, 1, 0},
        {"N5 cautious three Jacks, no Ace: an equally long lower suit",
         {5, 0, 0, 3, C | S | H, 0, 0, {1, 3, 2, 3}, 3}, 10, false, false, 0, 1},
        // Six trumps.
        {"N6 three Jacks, trump Ace, no Ten", {6, 1, 0, 3, C | S | H, C | TR, 0, {2, 3, 1, 4}}, 10, false,
         false, 0},
        {"N6 three Jacks, trump Ace, a Ten", {6, 1, 1, 3, C | S | H, C | TR, H, {2, 3, 1, 4}}, 10, false,
         false, 1},
        {"N6 no Jack, one Ace, a Ten", {6, 1, 1, 0, 0, H, S, {0, 2, 2, 6}}, 10, false, false, 1},
        {"N6 no Jack, cautious", {6, 1, 1, 0, 0, H, S, {0, 2, 2, 6}, 3}, 10, false, false, 0},
        {"N6 one Jack, one side Ace, a Ten", {6, 1, 1, 1, C, H, S, {0, 3, 2, 6}}, 10, false, false, 1},
        {"N6 one Jack, no Ace, three Tens without both top Jacks",
         {6, 0, 3, 1, C, 0, D | H | S, {2, 2, 2, 6}}, 10, false, false, 0},
        {"N6 one Jack, no Ace, two suits", {6, 0, 0, 1, C, 0, 0, {0, 2, 0, 6}}, 10, false, false, 1},
        {"N6 one Jack, no Ace, three suits", {6, 0, 0, 1, C, 0, 0, {1, 2, 1, 6}}, 10, false, false, 0},
        {"N6 second pass, three Jacks, a Ten", {6, 0, 1, 3, C | S | H, 0, H, {1, 2, 2, 4}}, 10, true,
         false, 1},
        {"N6 two Aces with Tens, code 9", {6, 2, 2, 3, C | S | H, D | H, D | H, {2, 3, 1, 4}}, 9, false,
         false, 2},
        {"N6 two Aces with Tens, code 12", {6, 2, 2, 3, C | S | H, D | H, D | H, {2, 3, 1, 4}}, 12, false,
         false, 1},
        {"N6 two Aces with Tens at forehand, code 14",
         {6, 2, 2, 2, C | S, D | H, D | H, {2, 2, 1, 5}, 2, false, true}, 14, false, false, 2},
        {"N6 two Aces with Tens behind, code 14", {6, 2, 2, 2, C | S, D | H, D | H, {2, 2, 1, 5}}, 14,
         false, false, 1},
        // Seven trumps.
        {"N7 red Jacks, very cautious", {7, 1, 0, 2, D | H, H, 0, {3, 1, 1, 5}, 4}, 10, false, false, 0},
        {"N7 red Jacks", {7, 1, 0, 2, D | H, H, 0, {3, 1, 1, 5}, 3}, 10, false, false, 1},
        {"N7 Ace, two Aces, three Jacks with both top ones",
         {7, 2, 0, 3, C | S | H, C | TR | H, 0, {0, 2, 1, 5}}, 9, false, false, 2},
        {"N7 Ace, two Aces, three Jacks without the Spade Jack",
         {7, 2, 0, 3, C | H | D, C | TR | H, 0, {1, 2, 0, 5}}, 9, false, false, 1},
        {"N7 trump Ace and Ten, two Aces", {7, 2, 1, 2, C | S, C | TR | H, C | TR, {1, 2, 1, 6}}, 10,
         false, false, 2},
        {"N7 trump Ace alone, code 14 forehand",
         {7, 1, 0, 3, C | S | H, C | TR, 0, {1, 1, 1, 5}, 2, false, true}, 14, false, false, 2},
        {"N7 trump Ace alone, code 13", {7, 1, 0, 3, C | S | H, C | TR, 0, {1, 1, 1, 5}, 2, false, true},
         13, false, false, 1},
        {"N7 trump Ace alone, two Jacks at forehand, code 14",
         {7, 1, 0, 2, C | S, C | TR, 0, {0, 1, 1, 6}, 2, false, true}, 14, false, false, 2},
        {"N7 four Aces behind", {7, 4, 0, 2, C | S, C | TR | D | H | S, 0, {1, 1, 2, 5}}, 10, false,
         false, 2},
        {"N7 three Aces behind", {7, 3, 0, 2, C | S, C | TR | H | S, 0, {1, 2, 2, 5}}, 10, false, false,
         1},
        {"N7 three Aces at forehand", {7, 3, 0, 2, C | S, C | TR | H | S, 0, {1, 2, 2, 5}, 2, false, true},
         10, false, false, 2},
        {"N7 no trump Ace, a side Ace", {7, 1, 0, 3, C | S | H, H, 0, {0, 2, 1, 5}}, 9, false, false, 2},
        {"N7 no trump Ace, three Aces", {7, 3, 0, 3, C | S | H, D | H | S, 0, {1, 2, 1, 5}}, 9, false,
         false, 25},
        {"N7 no trump Ace, three Aces, cautious", {7, 3, 0, 3, C | S | H, D | H | S, 0, {1, 2, 1, 5}, 3},
         9, false, false, 9},
        // Eight trumps.
        {"N8 one Jack, trump Ace at forehand", {8, 1, 0, 1, C, C | TR, 0, {1, 1, 1, 8}, 2, false, true},
         14, false, false, 2},
        {"N8 one Jack, trump Ace behind", {8, 1, 0, 1, C, C | TR, 0, {1, 1, 1, 8}}, 14, false, false, 1},
        {"N8 three Jacks, three Aces", {8, 3, 0, 3, C | S | H, C | TR | D | H, 0, {1, 1, 0, 6}}, 10, false,
         false, 10},
        {"N8 three Jacks, trump Ace", {8, 1, 0, 3, C | S | H, C | TR, 0, {1, 1, 1, 6}}, 10, false, false,
         2},
        {"N8 three Jacks, trump Ten, a side Ace", {8, 1, 1, 3, C | S | H, H, C | TR, {1, 2, 0, 6}}, 10,
         false, false, 2},
        {"N8 three Jacks, trump Ten, no Club Jack", {8, 0, 1, 3, S | H | D, 0, C | TR, {1, 1, 1, 5}}, 10,
         false, false, 1},
        // Nine to eleven trumps, and counts without a rule.
        {"N9 no top Jack", {9, 0, 0, 2, H | D, 0, 0, {1, 1, 0, 7}}, 10, false, false, 9},
        {"N9 both top Jacks, a side Ten", {9, 0, 2, 3, C | S | H, 0, C | TR | H, {0, 2, 1, 7}}, 10, false,
         false, 2},
        {"N9 both top Jacks, a side Ten, forehand code 14",
         {9, 0, 1, 2, C | S, 0, H, {0, 1, 1, 8}, 2, false, true}, 14, false, false, 10},
        {"N9 both top Jacks, side Ten, behind", {9, 0, 1, 2, C | S, 0, H, {0, 1, 1, 8}}, 14, false, false,
         9},
        {"N9 both top Jacks, no side Ten, trump Ace", {9, 1, 0, 3, C | S | H, C | TR, 0, {0, 1, 1, 6}}, 10,
         false, false, 26},
        {"N9 both top Jacks, no side Ten", {9, 0, 0, 2, C | S, 0, 0, {0, 1, 0, 8}}, 10, false, false, 10},
        {"N9 one top Jack, three Jacks", {9, 0, 0, 3, C | H | D, 0, 0, {1, 1, 0, 7}}, 10, false, false, 2},
        {"N10 Club Jack and trump Ace", {10, 1, 0, 4, C | S | H | D, C | TR, 0, {1, 1, 1, 7}}, 10, false,
         false, 122},
        {"N11 without the trump Ace", {11, 0, 0, 4, C | S | H | D, 0, 0, {1, 1, 1, 8}}, 10, false, false,
         26},
        {"N3 four Aces, three Tens, both top Jacks",
         {3, 4, 3, 2, C | S, C | TR | D | H | S, D | H | S, {3, 3, 4, 2}}, 10, false, false, 26},
        // The second pass always asks the Grand check.
        {"N7 red Jacks, three Aces and Tens, first pass",
         {7, 3, 3, 2, D | H, D | H | S, D | H | C | TR, {3, 2, 2, 5}}, 10, false, false, 1},
        {"N7 red Jacks, three Aces and Tens, second pass",
         {7, 3, 3, 2, D | H, D | H | S, D | H | C | TR, {3, 2, 2, 5}}, 10, true, false, 2},
    };
    // The loop goes on after a failed row, so a changed rule shows up in all the rows it touches.
    for (const Row& row : rows)
        Check(row);
}
