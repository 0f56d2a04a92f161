// The bid evaluation's decision table, rule by rule, over a hand's counts: each row sets the
// counts one rule reads (trump suit Clubs, style 2 unless given) and expects the word and class
// worked out by hand from the rule.
#include <gtest/gtest.h>

#include "games/skat/SkatBidEvaluation.h"

namespace {

using F = SkatHandFacts;
using Setup = void (*)(F&);

// Rank-mask bits: the Club suit (the trump suit of the suit rows) and the Jacks.
constexpr int kClubs = 0x40, kSpades = 0x10, kHearts = 0x04, kDiamonds = 0x01;

// Builds the facts for one row in three steps: default construction, the shared Clubs and style 2
// values, then the row's own setup. A field set by neither keeps whatever a default SkatHandFacts
// holds, so changing a default there can change what many rows feed into the rules.
F Base(Setup setup) {
    F f;
    f.trumpSuit = 3;
    // This has to agree with trumpSuit. Suit number n has the mask bit 1 << 2n, so suit 3 gives
    // 0x40, which is kClubs. In the suit rows, aceMask = kClubs therefore means the trump Ace.
    f.t = kClubs;
    f.s = 2;
    // The setup runs last so that a row can replace the defaults: a row that writes f.s = 1, 3 or
    // 4 must win over the 2 set above.
    setup(f);
    return f;
}

// One rule with its inputs and expected answer, filled by position. The tail "1, 32, true, false,
// true" reads as word 1, class 32, cautious, not after the skat, Ramsch. Rows that stop after the
// class get false for all three flags, so a new member belongs at the end or every longer row
// shifts.
struct Row {
    const char* rule;
    // A plain function pointer, so a row's lambda cannot capture anything; every value it needs
    // has to be a constant or written in its body.
    Setup setup;
    int word, cls;
    // This flag is an expected result, while the two after it are inputs to the rating. It is
    // compared for suit rows alone, because the Grand rating has no such output.
    bool cautious = false;
    bool afterSkat = false;
    bool ramsch = false;
};

// Runs one row through the suit or the Grand rating and compares the answers. The checks are
// EXPECT rather than ASSERT, so a wrong word does not hide a wrong class, and the remaining rows
// still run.
void Check(const Row& row, bool grand) {
    F f = Base(row.setup);
    // The switch to Grand comes after Base, so it replaces the Clubs defaults and anything a setup
    // might have put in these two fields. Both change together: suit 4 has no suit bit, hence the
    // mask 0.
    if (grand) {
        f.trumpSuit = 4;
        f.t = 0;
    }
    // No row expects -1, so a rating that returns without writing its word fails every row instead
    // of passing by chance where 0 is expected.
    int word = -1;
    bool cautious = false;
    // The Grand rating takes neither the Ramsch flag nor a cautious output, so setting either in a
    // Grand row has no effect on the result.
    const int cls = grand ? RateGrandFacts(f, row.afterSkat, &word)
                          : RateSuitFacts(f, row.afterSkat, row.ramsch, &word, &cautious);
    // The rule's label goes into the message because every row shares these same check lines;
    // without it a failure could not be traced to its row.
    EXPECT_EQ(word, row.word) << row.rule;
    EXPECT_EQ(cls, row.cls) << row.rule;
    if (!grand) {
        EXPECT_EQ(cautious, row.cautious) << row.rule;
    }
}

} // namespace

// Walks the suit rating from three trumps up to eleven, with 2 and 12 as the counts on either side
// that get word 0 and class 0. Most rows have a neighbour that differs in one or two facts and
// gets another answer, which pins where a rule turns. When a rule changes, look at both rows of
// such a pair.
TEST(SkatBidRulesTest, SuitGamesByTrumpCount) {
    // Expected words here are not all suit words: long trumps can be rated as a Grand, so 2, 10,
    // 26 and 122 appear too. Every cautious row has word 1 and class 32, but class 32 alone does
    // not mean cautious, as "T5 two Aces" shows. A row need not describe a possible hand: "T9 four
    // Jacks and the Ace" sets aceMask and leaves A alone.
    const Row rows[] = {
        // Three or four trumps: only the cautious bid.
        {"T3 Ramsch strong", [](F& f) { f.T = 3, f.p16 = true, f.A = 2, f.X = 2, f.J = 1; }, 1, 32,
         true, false, true},
        {"T3 no Ramsch", [](F& f) { f.T = 3, f.p16 = true, f.A = 2, f.X = 2, f.J = 1; }, 0, 0},
        {"T4 strong s1", [](F& f) { f.T = 4, f.p16 = true, f.s = 1, f.A = 3, f.X = 2; }, 1, 32, true},
        {"T4 strong s2 no Jack", [](F& f) { f.T = 4, f.p16 = true, f.A = 3, f.X = 2; }, 0, 0},
        {"T4 strong s2 Jack", [](F& f) { f.T = 4, f.p16 = true, f.A = 3, f.X = 2, f.J = 1; }, 1, 32,
         true},
        {"T4 strong s4", [](F& f) { f.T = 4, f.p16 = true, f.s = 4, f.A = 3, f.X = 2, f.J = 1; }, 0,
         0},
        {"T4 Ramsch", [](F& f) { f.T = 4, f.A = 2, f.X = 1, f.J = 2, f.S = 1; }, 1, 32, true, false,
         true},
        {"T4 Ramsch skat held", [](F& f) { f.T = 4, f.A = 2, f.X = 1, f.J = 2, f.S = 1, f.skat = true; },
         0, 0, false, false, true},
        {"T4 Ramsch one Jack", [](F& f) { f.T = 4, f.A = 2, f.X = 1, f.J = 1, f.S = 1; }, 0, 0, false,
         false, true},
        {"T4 Ramsch no sure trump", [](F& f) { f.T = 4, f.A = 2, f.X = 1, f.J = 2; }, 0, 0, false,
         false, true},
        {"T4 Ramsch strong", [](F& f) { f.T = 4, f.p16 = true, f.A = 2, f.X = 1, f.J = 2, f.S = 1; },
         1, 32, true, false, true},
        {"T4 Ramsch strong P14 top Jack",
         [](F& f) {
             // The assignments are chained, so p16 and p14 are both true. J is 1 here and in the
             // next row; the two differ in jackMask alone.
             f.T = 4, f.p16 = f.p14 = true, f.A = 2, f.X = 1, f.Q = 2, f.K = 1, f.J = 1;
             f.jackMask = kClubs;
         },
         1, 32, true, false, true},
        {"T4 Ramsch strong P14 no top Jack",
         [](F& f) {
             f.T = 4, f.p16 = f.p14 = true, f.A = 2, f.X = 1, f.Q = 2, f.K = 1, f.J = 1;
             // With the Diamond Jack in place of the Club Jack the bid falls from word 1, class 32
             // to nothing, so the rule must look at which Jack is held and not at how many.
             f.jackMask = kDiamonds;
         },
         0, 0, false, false, true},
        // Five trumps.
        {"T5 two Aces", [](F& f) { f.T = 5, f.S = 1, f.J = 2, f.A = 2; }, 1, 32},
        {"T5 strong, Club Jack, two short suits",
         [](F& f) {
             f.T = 5, f.p16 = true, f.S = 1, f.J = 1, f.A = 1, f.jackMask = kClubs;
             // One and four side cards beside five trumps make a hand of ten. counts[1] is left at
             // its default, and the label counts that suit as the second short one.
             f.counts[0] = 1, f.counts[2] = 4;
         },
         1, 32, true},
        {"T5 strong, Club Jack, s3",
         [](F& f) {
             // The same facts as the row above except for style 3, which is enough to turn the
             // cautious bid into a pass.
             f.T = 5, f.p16 = true, f.s = 3, f.S = 1, f.J = 1, f.A = 1, f.jackMask = kClubs;
             f.counts[0] = 1, f.counts[2] = 4;
         },
         0, 0},
        {"T5 strong, E 1", [](F& f) { f.T = 5, f.p16 = true, f.S = 1, f.J = 2, f.A = 1, f.X = 2, f.E = 1; },
         1, 32, true},
        {"T5 strong, E 2, A+X 4",
         [](F& f) {
             // A plus X is 1 + 3 = 4, which gives a bid that is not cautious. The next row lowers
             // X to 2, so the sum is 3, and expects the same word and class with the cautious flag
             // set.
             f.T = 5, f.p16 = true, f.S = 1, f.J = 2, f.A = 1, f.X = 3, f.E = 2;
             f.jackMask = kClubs | kSpades;
         },
         1, 32},
        {"T5 strong, E 2, A+X 3",
         [](F& f) {
             f.T = 5, f.p16 = true, f.S = 1, f.J = 2, f.A = 1, f.X = 2, f.E = 2;
             f.jackMask = kClubs | kSpades;
         },
         1, 32, true},
        {"T5 P14 four Tens", [](F& f) { f.T = 5, f.p14 = true, f.J = 1, f.A = 1, f.X = 4; }, 1, 32,
         true},
        {"T5 one Ace", [](F& f) { f.T = 5, f.J = 1, f.A = 1, f.X = 2; }, 0, 0},
        {"T5 two sure trumps", [](F& f) { f.T = 5, f.S = 2, f.J = 1; }, 1, 32},
        {"T5 three Jacks, no Ace, short sides",
         [](F& f) { f.T = 5, f.J = 3, f.X = 1, f.counts[0] = 2, f.counts[1] = 2, f.counts[2] = 1; },
         1, 32, true},
        {"T5 three Jacks, no Ace, a long side",
         [](F& f) { f.T = 5, f.J = 3, f.X = 1, f.counts[0] = 3, f.counts[1] = 1, f.counts[2] = 1; },
         0, 0},
        // Six trumps.
        {"T6 three Jacks, trump Ace, two suits",
         [](F& f) { f.T = 6, f.J = 3, f.A = 1, f.aceMask = kClubs, f.E = 2, f.suitsHeld = 2; }, 1, 16},
        {"T6 three Jacks, trump Ace, three suits",
         [](F& f) { f.T = 6, f.J = 3, f.A = 1, f.aceMask = kClubs, f.E = 2, f.suitsHeld = 3; }, 1, 24},
        {"T6 no Jack", [](F& f) { f.T = 6, f.A = 1, f.X = 1, f.E = 1; }, 1, 32},
        {"T6 no Jack s3", [](F& f) { f.T = 6, f.s = 3, f.A = 1, f.X = 1, f.E = 1; }, 0, 0},
        {"T6 bare trumps after the skat",
         [](F& f) { f.T = 6, f.J = 2, f.X = 1, f.suitsHeld = 2; }, 1, 24, false, true},
        {"T6 bare trumps, one Jack, no skat",
         [](F& f) { f.T = 6, f.J = 1, f.X = 1, f.suitsHeld = 2; }, 1, 32, true},
        {"T6 bare trumps, three suits", [](F& f) { f.T = 6, f.J = 1, f.X = 1, f.suitsHeld = 3; }, 0, 0},
        {"T6 bare trumps, three suits after the skat, one Jack",
         [](F& f) { f.T = 6, f.J = 1, f.X = 1, f.S = 2, f.suitsHeld = 3; }, 0, 0, false, true},
        {"T6 bare trumps, three Jacks, s3", [](F& f) { f.T = 6, f.s = 3, f.J = 3; }, 1, 32, true},
        {"T6 trump Ace, one Jack, a Ten",
         [](F& f) { f.T = 6, f.J = 1, f.A = 1, f.aceMask = kClubs, f.X = 1; }, 1, 24},
        {"T6 trump Ace, one Jack, s4",
         [](F& f) { f.T = 6, f.s = 4, f.J = 1, f.A = 2, f.aceMask = kClubs; }, 1, 32, true},
        {"T6 strong Hand",
         [](F& f) {
             // This row reaches word 9 with E at 1 and the trump Ace and Ten. The next one gets
             // the same answer with E at 3 and neither card, so together they cover two different
             // sets of facts behind one result.
             f.T = 6, f.p16 = true, f.J = 2, f.X = 2, f.A = 1, f.E = 1, f.S = 2;
             f.aceMask = f.tenMask = kClubs;
         },
         9, 24},
        {"T6 E 3 strong", [](F& f) { f.T = 6, f.p16 = true, f.J = 2, f.E = 3; }, 9, 24},
        {"T6 E 3 strong, Diamond Jack only",
         [](F& f) { f.T = 6, f.p16 = true, f.J = 1, f.jackMask = kDiamonds, f.E = 3; }, 1, 24},
        // Seven trumps.
        {"T7 strong Hand", [](F& f) { f.T = 7, f.p16 = true, f.J = 2, f.S = 1, f.E = 2; }, 9, 16},
        {"T7 plain", [](F& f) { f.T = 7, f.J = 2, f.S = 1, f.E = 1; }, 1, 16},
        {"T7 s4 without Club Jack", [](F& f) { f.T = 7, f.s = 4, f.J = 2, f.jackMask = 0x05; }, 0, 0},
        {"T7 no trump Ace, three Aces", [](F& f) { f.T = 7, f.J = 3, f.A = 3; }, 25, 16},
        {"T7 no trump Ace, three Aces, s3", [](F& f) { f.T = 7, f.s = 3, f.J = 3, f.A = 3; }, 9, 16},
        {"T7 trump Ten, two suits",
         [](F& f) { f.T = 7, f.J = 3, f.A = 1, f.tenMask = kClubs, f.suitsHeld = 2; }, 2, 16},
        {"T7 trump Ten, three suits",
         [](F& f) { f.T = 7, f.J = 3, f.A = 1, f.tenMask = kClubs, f.suitsHeld = 3; }, 1, 16},
        {"T7 Ace and Ten at forehand",
         [](F& f) {
             // The seat decides the word here: the following row has the same facts without
             // forehand and expects 1 in place of 2. The class is 16 in both.
             f.T = 7, f.J = 2, f.S = 2, f.A = 2, f.aceMask = f.tenMask = kClubs, f.forehand = true;
         },
         2, 16},
        {"T7 Ace and Ten behind",
         [](F& f) { f.T = 7, f.J = 2, f.S = 2, f.A = 2, f.aceMask = f.tenMask = kClubs; }, 1, 16},
        {"T7 Ace, one suit, a Ten",
         [](F& f) { f.T = 7, f.J = 3, f.S = 2, f.A = 2, f.aceMask = kClubs, f.suitsHeld = 1, f.X = 1; },
         2, 16},
        {"T7 Ace, one suit, no Ten",
         [](F& f) { f.T = 7, f.J = 3, f.S = 2, f.A = 2, f.aceMask = kClubs, f.suitsHeld = 1; }, 1, 16},
        {"T7 Ace, two suits, forehand",
         [](F& f) {
             // No trump Ten is set, unlike in the forehand row further up, yet word 2 is still
             // expected with two suits held.
             f.T = 7, f.J = 2, f.S = 2, f.A = 2, f.aceMask = kClubs, f.suitsHeld = 2;
             f.forehand = true;
         },
         2, 16},
        {"T7 Ace, three suits", [](F& f) { f.T = 7, f.J = 2, f.S = 2, f.A = 2, f.aceMask = kClubs, f.suitsHeld = 3; },
         1, 16},
        {"T7 one Ace with its Ten",
         [](F& f) { f.T = 7, f.J = 3, f.A = 1, f.aceMask = f.tenMask = kClubs, f.suitsHeld = 2; }, 2,
         16},
        {"T7 one Ace with its Ten, skat, four suits",
         [](F& f) {
             // Compared with the row above, the hand holds four suits instead of two and the skat
             // is taken. The class stays at 16 while the word drops from 2 to 1.
             f.T = 7, f.J = 3, f.A = 1, f.aceMask = f.tenMask = kClubs, f.suitsHeld = 4;
             f.skat = true;
         },
         1, 16},
        {"T7 four Aces", [](F& f) { f.T = 7, f.J = 3, f.A = 4, f.aceMask = kClubs; }, 2, 16},
        {"T7 three Aces", [](F& f) { f.T = 7, f.J = 3, f.A = 3, f.aceMask = kClubs; }, 1, 16},
        {"T7 three Aces forehand",
         [](F& f) { f.T = 7, f.J = 3, f.A = 3, f.aceMask = kClubs, f.forehand = true; }, 2, 16},
        // Eight trumps.
        {"T8 bare, E 2", [](F& f) { f.T = 8, f.J = 3, f.E = 2; }, 10, 16},
        {"T8 bare, four Jacks, E 1", [](F& f) { f.T = 8, f.J = 4, f.E = 1; }, 2, 16},
        {"T8 bare, forehand s3",
         [](F& f) {
             // Style is the one difference from the next row: style 3 keeps word 1, and style 2
             // goes to word 2 with the same E, E2, Jacks and seat.
             f.T = 8, f.s = 3, f.J = 3, f.E = f.E2 = 1, f.forehand = true, f.jackMask = kClubs;
         },
         1, 16},
        {"T8 bare, forehand s2",
         [](F& f) { f.T = 8, f.J = 3, f.E = f.E2 = 1, f.forehand = true, f.jackMask = kClubs; }, 2, 16},
        {"T8 trump Ten, King, Club Jack",
         [](F& f) {
             f.T = 8, f.J = 3, f.tenMask = f.kingMask = kClubs, f.jackMask = kClubs;
             f.suitsHeld = 2;
         },
         2, 16},
        {"T8 trump Ten without Club Jack", [](F& f) { f.T = 8, f.J = 3, f.tenMask = kClubs; }, 1, 16},
        {"T8 trump Ace, two Aces", [](F& f) { f.T = 8, f.J = 3, f.A = 2, f.aceMask = kClubs; }, 10, 16},
        {"T8 trump Ace alone", [](F& f) { f.T = 8, f.J = 3, f.A = 1, f.aceMask = kClubs; }, 2, 16},
        {"T8 two Jacks, Ten at forehand",
         [](F& f) { f.T = 8, f.J = 2, f.tenMask = kClubs, f.A = 1, f.S = 2, f.forehand = true; }, 2, 16},
        {"T8 two Jacks, Ten behind", [](F& f) { f.T = 8, f.J = 2, f.tenMask = kClubs, f.A = 1, f.S = 2; },
         1, 16},
        {"T8 two Jacks, Ace at forehand, one suit",
         [](F& f) {
             // One suit held gives word 2; the next row changes suitsHeld to 3 and nothing else,
             // and expects word 1.
             f.T = 8, f.J = 2, f.A = 1, f.aceMask = kClubs, f.forehand = true, f.suitsHeld = 1;
         },
         2, 16},
        {"T8 two Jacks, Ace at forehand, three suits",
         [](F& f) {
             f.T = 8, f.J = 2, f.A = 1, f.aceMask = kClubs, f.forehand = true, f.suitsHeld = 3;
         },
         1, 16},
        {"T8 two Jacks, Ace behind s1",
         [](F& f) { f.T = 8, f.s = 1, f.J = 2, f.A = 1, f.aceMask = kClubs, f.S = 2; }, 2, 16},
        {"T8 two Jacks, Ace behind s2", [](F& f) { f.T = 8, f.J = 2, f.A = 1, f.aceMask = kClubs, f.S = 2; },
         1, 16},
        // Nine to eleven trumps, and counts without a rule.
        {"T9 forehand", [](F& f) { f.T = 9, f.J = 2, f.S = 1, f.forehand = true; }, 10, 16},
        {"T9 behind", [](F& f) { f.T = 9, f.J = 2, f.S = 1; }, 9, 16},
        {"T9 no trump Ace, three Jacks", [](F& f) { f.T = 9, f.J = 3, f.S = 2; }, 2, 16},
        {"T9 no trump Ace, two Jacks", [](F& f) { f.T = 9, f.J = 2, f.S = 2; }, 9, 16},
        {"T9 Ace and Ten at forehand",
         [](F& f) { f.T = 9, f.J = 3, f.S = 2, f.aceMask = f.tenMask = kClubs, f.forehand = true; }, 26,
         16},
        {"T9 four Jacks and the Ace", [](F& f) { f.T = 9, f.J = 4, f.S = 2, f.aceMask = kClubs; }, 10, 16},
        {"T10 forehand",
         [](F& f) { f.T = 10, f.jackMask = kClubs, f.aceMask = kClubs, f.forehand = true; }, 122, 8},
        {"T11 behind", [](F& f) { f.T = 11, f.jackMask = kClubs, f.aceMask = kClubs; }, 26, 8},
        {"T2", [](F& f) { f.T = 2, f.A = 4, f.X = 4; }, 0, 0},
        {"T12", [](F& f) { f.T = 12; }, 0, 0},
    };
    for (const Row& row : rows)
        Check(row, false);
}

// Walks the Grand rating by the key in each label, which is S2 + E: "key 9, forehand" has 2 + 7.
// Keys 3 and 13 are the outer ones that give nothing. For keys 5 and 6, "low" rows have E2 at 4
// and "high" rows have it at 5, so a row's label has to be changed along with these numbers.
TEST(SkatBidRulesTest, GrandByTrickKey) {
    // Small facts can move the word while the class stays. At key 10, strong forehand with three
    // Jacks, no weak four gives 122, one gives 26 and two give 10, all in class 8. One row pairs
    // word 0 with a class other than 0: key 11 after the skat expects class 32, and the same facts
    // before the skat expect 0.
    const Row rows[] = {
        {"key 4, four Aces, a singleton",
         [](F& f) { f.E = 4, f.E2 = 4, f.J = 3, f.A = 4, f.counts[0] = 1; }, 2, 24},
        {"key 4, four Aces, no singleton", [](F& f) { f.E = 4, f.E2 = 4, f.J = 3, f.A = 4; }, 0, 0},
        {"key 4, four Aces after the skat", [](F& f) { f.E = 4, f.E2 = 4, f.J = 3, f.A = 4; }, 2,
         24, false, true},
        {"key 4, three Aces, five aceless",
         [](F& f) { f.E = 4, f.E2 = 4, f.J = 3, f.A = 3, f.aceless = 5; }, 2, 24},
        {"key 4, three Aces, four aceless",
         [](F& f) { f.E = 4, f.E2 = 4, f.J = 3, f.A = 3, f.aceless = 4; }, 0, 0},
        {"key 4, s3", [](F& f) { f.E = 4, f.E2 = 4, f.J = 3, f.A = 4, f.s = 3, f.counts[0] = 1; },
         0, 0},
        {"key 5 low, four Aces", [](F& f) { f.S2 = 1, f.E = 4, f.E2 = 4, f.J = 3, f.A = 4; }, 2,
         24},
        {"key 5 low, three Aces, four aceless",
         [](F& f) { f.S2 = 1, f.E = 4, f.E2 = 4, f.J = 3, f.A = 3, f.aceless = 4; }, 2, 24},
        {"key 5 low, three Aces, three aceless",
         [](F& f) { f.S2 = 1, f.E = 4, f.E2 = 4, f.J = 3, f.A = 3, f.aceless = 3; }, 0, 0},
        {"key 5 high, one Jack, three suits",
         [](F& f) { f.S2 = 1, f.E = 4, f.E2 = 5, f.J = 1, f.A = 2, f.suitsHeld = 3; }, 2, 24},
        {"key 5 high, one Jack, four suits",
         [](F& f) { f.S2 = 1, f.E = 4, f.E2 = 5, f.J = 1, f.A = 2, f.suitsHeld = 4; }, 0, 0},
        // Forehand makes a Grand of long side tricks only beside a second Jack.
        {"key 5 high, forehand, no Jack",
         [](F& f) { f.S2 = 1, f.E = 4, f.E2 = 5, f.A = 2, f.suitsHeld = 3, f.forehand = true; }, 0,
         0},
        {"key 5 high, forehand, one Jack, four suits",
         [](F& f) {
             f.S2 = 1, f.E = 4, f.E2 = 5, f.J = 1, f.A = 2, f.suitsHeld = 4, f.forehand = true;
         },
         0, 0},
        {"key 5 high, forehand, two Jacks, four suits",
         [](F& f) {
             // The key is 1 + 4 = 5. Both the seat and the second Jack are needed: the row above
             // has forehand with one Jack, the row below two Jacks without forehand, and each
             // expects 0.
             f.S2 = 1, f.E = 4, f.E2 = 5, f.J = 2, f.A = 2, f.suitsHeld = 4, f.forehand = true;
         },
         2, 24},
        {"key 5 high, two Jacks behind, four suits",
         [](F& f) { f.S2 = 1, f.E = 4, f.E2 = 5, f.J = 2, f.A = 2, f.suitsHeld = 4; }, 0, 0},
        {"key 5 high, four Aces, no Jack",
         [](F& f) { f.S2 = 1, f.E = 4, f.E2 = 5, f.A = 4, f.suitsHeld = 4; }, 2, 24},
        {"key 6, skat, few losers",
         [](F& f) { f.S2 = 1, f.E = 5, f.J = 3, f.skat = true, f.sideLosers = 4; }, 2, 24},
        {"key 6, skat, many losers",
         [](F& f) { f.S2 = 1, f.E = 5, f.J = 3, f.skat = true, f.sideLosers = 5; }, 0, 0},
        {"key 6, skat, no probable trump",
         [](F& f) { f.E = 6, f.J = 3, f.skat = true, f.sideLosers = 4; }, 0, 0},
        {"key 6 low, three Jacks, four Aces",
         [](F& f) { f.S2 = 1, f.E = 5, f.E2 = 4, f.J = 3, f.A = 4; }, 2, 24},
        {"key 6 low, strong four Jacks, two Aces",
         [](F& f) { f.S2 = 1, f.E = 5, f.E2 = 4, f.J = 4, f.A = 2, f.p16 = true; }, 2, 24},
        {"key 6 low, strong four Jacks, two Aces, aceless",
         [](F& f) { f.S2 = 1, f.E = 5, f.E2 = 4, f.J = 4, f.A = 2, f.p16 = true, f.aceless = 1; },
         0, 0},
        {"key 6 high, more sure tricks than Aces and Tens",
         [](F& f) { f.S2 = 1, f.E = 5, f.E2 = 5, f.A = 2, f.X = 4, f.suitsHeld = 4; }, 2, 24},
        {"key 6 high, nothing",
         [](F& f) { f.S2 = 1, f.E = 5, f.E2 = 5, f.A = 2, f.X = 2, f.suitsHeld = 4; }, 0, 0},
        {"key 6 high, forehand, no Jack",
         [](F& f) {
             // The key is 1 + 5 = 6. Holding three suits at forehand does not help without a Jack.
             f.S2 = 1, f.E = 5, f.E2 = 5, f.A = 2, f.X = 2, f.suitsHeld = 3, f.forehand = true;
         },
         0, 0},
        {"key 6 high, forehand, two Jacks",
         [](F& f) {
             // Two Jacks turn the answer to word 2, class 24, even though this hand holds four
             // suits where the row above holds three.
             f.S2 = 1, f.E = 5, f.E2 = 5, f.A = 2, f.X = 2, f.J = 2, f.suitsHeld = 4,
             f.forehand = true;
         },
         2, 24},
        {"key 7, three Jacks", [](F& f) { f.S2 = 1, f.E = 6, f.J = 3; }, 2, 16},
        {"key 7, long side tricks", [](F& f) { f.E = 7, f.E2 = 5, f.J = 2; }, 2, 24},
        {"key 7, three Aces", [](F& f) { f.E = 7, f.E2 = 4, f.J = 2, f.A = 3, f.aceless = 3; }, 2,
         24},
        {"key 7, nothing", [](F& f) { f.E = 7, f.E2 = 4, f.J = 2, f.A = 3, f.aceless = 2; }, 0, 0},
        {"key 8, forehand, weak four",
         [](F& f) { f.E = 8, f.J = 2, f.forehand = true, f.weakFours = 1; }, 2, 16},
        {"key 8, forehand", [](F& f) { f.E = 8, f.J = 2, f.forehand = true; }, 10, 16},
        {"key 8, two Aces behind", [](F& f) { f.E = 8, f.E2 = 4, f.J = 2, f.A = 2; }, 0, 0},
        {"key 8, three Aces and the Club Jack",
         [](F& f) { f.E = 8, f.E2 = 4, f.J = 2, f.A = 3, f.jackMask = kClubs; }, 2, 24},
        {"key 8, three Aces behind without the Club Jack",
         [](F& f) { f.E = 8, f.E2 = 4, f.J = 2, f.A = 3, f.jackMask = kSpades; }, 0, 0},
        {"key 8, three Jacks", [](F& f) { f.E = 8, f.J = 3; }, 10, 16},
        {"key 9, forehand",
         [](F& f) { f.S2 = 2, f.E = 7, f.J = 3, f.forehand = true, f.honourPoints = 5; }, 26, 16},
        {"key 9, forehand, side Ten",
         [](F& f) { f.S2 = 2, f.E = 7, f.J = 3, f.forehand = true, f.honourPoints = 10; }, 10, 16},
        {"key 9, three Jacks behind", [](F& f) { f.E = 9, f.J = 3; }, 10, 16},
        {"key 9, three Jacks and a sure trump behind", [](F& f) { f.S2 = 1, f.E = 8, f.J = 3; }, 26,
         16},
        {"key 9, two Jacks, four Aces", [](F& f) { f.E = 9, f.J = 2, f.A = 4; }, 2, 24},
        {"key 10, strong forehand",
         [](F& f) { f.S = 2, f.S2 = 2, f.E = 8, f.J = 3, f.forehand = true; }, 122, 8},
        {"key 10, strong forehand, two Jacks",
         [](F& f) { f.S = 2, f.S2 = 2, f.E = 8, f.J = 2, f.forehand = true; }, 26, 8},
        {"key 10, strong forehand, weak fours",
         [](F& f) { f.S = 2, f.S2 = 2, f.E = 8, f.J = 3, f.forehand = true, f.weakFours = 2; }, 10,
         8},
        {"key 10, strong forehand, one weak four",
         [](F& f) { f.S = 2, f.S2 = 2, f.E = 8, f.J = 3, f.forehand = true, f.weakFours = 1; }, 26,
         8},
        {"key 10, strong behind", [](F& f) { f.S = 2, f.S2 = 2, f.E = 8, f.J = 2, f.A = 2; }, 10,
         8},
        {"key 11, forehand one Jack", [](F& f) { f.E = 11, f.E2 = 5, f.J = 1, f.forehand = true; },
         10, 8},
        {"key 11, forehand one Jack after the skat",
         [](F& f) { f.E = 11, f.E2 = 3, f.J = 1, f.A = 2, f.forehand = true; }, 0, 32, false, true},
        {"key 11, forehand one Jack before the skat",
         [](F& f) { f.E = 11, f.E2 = 3, f.J = 1, f.A = 2, f.forehand = true; }, 0, 0},
        {"key 12, two Jacks behind", [](F& f) { f.E = 7, f.S2 = 5, f.E2 = 3, f.J = 2; }, 10, 16},
        {"key 12, two Jacks behind, long side", [](F& f) { f.E = 7, f.S2 = 5, f.E2 = 6, f.J = 2; },
         26, 8},
        {"key 12, one Jack, three Aces", [](F& f) { f.E = 7, f.S2 = 5, f.J = 1, f.A = 3; }, 2, 24},
        {"key 12, no Jack", [](F& f) { f.E = 7, f.S2 = 5, f.A = 2; }, 0, 0},
        {"key 3", [](F& f) { f.E = 3, f.J = 4, f.A = 4; }, 0, 0},
        {"key 13", [](F& f) { f.E = 13, f.J = 4, f.A = 4; }, 0, 0},
        // The long side tricks counted less for long Ace suits: one four-card Ace suit.
        {"key 7, a four-card Ace suit",
         [](F& f) { f.E = 7, f.E2 = 5, f.J = 2, f.A = 1, f.aceMask = kDiamonds, f.counts[0] = 4; },
         0, 0},
        {"key 7, two Ace-Ten suits of three",
         [](F& f) {
             // Mask bits and counts must name the same suits: kHearts is suit 1 and kSpades suit
             // 2, so counts[1] and counts[2] are the ones filled in. E, E2 and J match "key 7,
             // long side tricks", which is a Grand; two such suits bring it down to nothing.
             f.E = 7, f.E2 = 5, f.J = 2, f.A = 2, f.X = 2, f.aceMask = f.tenMask = kHearts | kSpades;
             f.counts[1] = f.counts[2] = 3;
         },
         0, 0},
        {"key 7, one Ace-Ten suit of three",
         [](F& f) {
             // With one Ace-Ten suit of three in place of two, the Grand of word 2 and class 24
             // stays, so a single suit of this kind is not enough to lose it.
             f.E = 7, f.E2 = 5, f.J = 2, f.A = 1, f.X = 1, f.aceMask = f.tenMask = kHearts;
             f.counts[1] = 3;
         },
         2, 24},
    };
    // Passing true makes Check replace the Clubs trump that Base sets, so these rows never need to
    // set trumpSuit or t themselves.
    for (const Row& row : rows)
        Check(row, true);
}
