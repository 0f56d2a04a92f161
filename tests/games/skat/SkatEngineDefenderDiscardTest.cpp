// The engine defender who cannot follow in Grand and suit games: hand-worked positions (the
// seat second or third, its hand, the cards played before, the trick so far) with the card it
// should throw, ruff or give to its partner.
#include <gtest/gtest.h>

#include <string>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatEngineDefender.h"
#include "games/skat/SkatEngineFixtures.h"
#include "games/skat/SkatHands.h"

namespace {

using skat_engine_fixtures::DefenderInPlay;
using skat_engine_fixtures::MarkPlayed;
using skat_engine_fixtures::PutInTrick;

// Suits are numbered as in the letters "DHSC" that Name indexes: 0 Diamonds, 1 Hearts, 2 Spades, 3
// Clubs. A bare 2 in a row's trump field is therefore Spades.
constexpr int kDiamondsTrumps = 0;
constexpr int kClubsTrumps = 3;
// A trump-suit value, not the game type: it lies outside 0 to 3, so no suit matches it, and Check
// compares against it to tell the engine whether this is a suit game.
constexpr int kGrand = 5;
constexpr std::uint8_t kSchwarz = kContractSchwarzAnnounced;

// The handled seat is 0. Third: seat 1 led and seat 2 played; second: seat 2 led.
struct Discard {
    const char* name;
    int trumpSuit;
    // True when seat 1 has still to play behind the handled seat, so the trick string must then
    // hold one card and not two.
    bool second;
    // Says which side leads. Together with second it fixes both other seats: the leader is the
    // declarer or the partner, and the remaining seat is the other one.
    bool declarerLed;
    // Set independently of the hand's size: a row in trick 3 may hold only five cards, so the
    // engine sees this number and not one derived from the hand.
    int trickNumber;
    // Must hold no card of the led suit, because DefenderDiscard is the choice of a seat that
    // cannot follow. A Jack belongs to the trumps, so SJ may stand in a hand that is void in led
    // Spades, but a led Jack needs a hand without any trump.
    const char* hand;
    const char* earlier; // played in earlier tricks
    const char* trick;   // the cards so far, from the leader on
    // One bit for each suit, 1 << suit: 0x01 Diamonds, 0x02 Hearts, 0x04 Spades, 0x08 Clubs. So
    // 0x05 means no Diamonds and no Spades. The row with 0x20 goes beyond the four suits and marks
    // the declarer as having no Jacks.
    std::uint8_t declarerVoids;
    std::uint8_t partnerVoids;
    int defendersPoints;
    bool defendersTrick;
    std::uint8_t contractBits;
    // Spelled exactly as Name spells a card, suit letter first and "10" for the Ten, since the
    // comparison is between strings.
    const char* expected;
};

// Turns a card number into the spelling the rows use. The suit is (card - 1) / 8 and the rank card
// & 7, with the Jack as rank 0 at the end of its suit's eight numbers. Card 23 gives 22 / 8 = 2
// and 23 & 7 = 7, so "SA"; card 32 gives 3 and 0, so "CJ".
std::string Name(int card) {
    // Needed for an empty trick place: 0 would give suit (0 - 1) / 8 = 0 and rank 0, which reads
    // as "DJ", and a row expecting the Diamond Jack would pass although no card was played.
    if (card < 1 || card > 32)
        return "nothing";
    const char* ranks[] = {"J", "7", "8", "9", "Q", "K", "10", "A"};
    // The 1 is taken off before the division because a Jack is a multiple of 8: card 8 must fall
    // in suit 0, not suit 1.
    return std::string(1, "DHSC"[(card - 1) / 8]) + ranks[card & 7];
}

// Lays the row out around seat 0. The hand and contract come first, then the cards of earlier
// tricks, then the current trick from the leader on, and last the voids and the score.
SkatDealState Build(const Discard& row) {
    const int leader = row.second ? 2 : 1;
    // Seats 1 and 2 are the only others, so 3 - seat swaps them. A row with second set and
    // declarerLed clear has leader 2 and declarer 3 - 2 = 1: the partner led and the declarer
    // plays last.
    const int declarer = row.declarerLed ? leader : 3 - leader;
    SkatDealState state = DefenderInPlay(row.trumpSuit, row.trickNumber, 0, declarer, leader,
                                         row.hand, row.contractBits);
    MarkPlayed(state, row.earlier);
    int seat = leader;
    // Walks from the leader in playing order. With leader 1 the two cards go to seats 1 and 2;
    // with leader 2 the single card goes to seat 2. A further card would land on the handled
    // seat's own place.
    for (int card : skat_hands::SkatOrderCards(row.trick)) {
        PutInTrick(state, seat, Name(card));
        seat = NextEngineSeat(seat);
    }
    // Assigned, not merged, and after the cards are placed, so the row's masks are exactly what
    // the engine reads. A void that shows in the trick, such as a ruff, has to be written in the
    // row as well.
    state.voidSuits[declarer] = row.declarerVoids;
    state.voidSuits[3 - declarer] = row.partnerVoids;
    // Index 1 is the defenders' side, for the points and for the trick flag below, and not seat 1.
    state.cardPoints[1] = static_cast<std::uint8_t>(row.defendersPoints);
    state.tookTrick[1] = row.defendersTrick ? 1 : 0;
    return state;
}

// Runs one row on a controller and state of its own, so nothing carries over between rows. The
// checks are EXPECTs, so a failing row does not stop the ones after it, and the trace names the
// row that failed.
void Check(const Discard& row) {
    SCOPED_TRACE(row.name);
    SkatController game;
    SkatDealState state = Build(row);
    // Copied before the play, since the engine writes its card into state.
    const SkatDealState before = state;
    DefenderPlay play(game, state, row.trumpSuit != kGrand);
    EXPECT_TRUE(play.DefenderDiscard());
    // Seat 0 is the handled seat, so its trick place holds the chosen card. Comparing names makes
    // a failure show cards instead of numbers.
    EXPECT_EQ(Name(state.trickCards[0]), row.expected);
    // The trick places of the others are left alone.
    EXPECT_EQ(state.trickCards[1], before.trickCards[1]);
    EXPECT_EQ(state.trickCards[2], before.trickCards[2]);
}

// The seat plays third and the trick is its partner's: it gives points.
TEST(SkatEngineDefenderDiscard, GivesPointsToAWinningPartner) {
    // In the second row HJ is a trump, so H10 is still the only Heart. In the last row HA is among
    // the earlier cards, which makes H10 the highest Heart left, and CA is expected instead.
    const Discard rows[] = {
        {"the partner's Ace holds, the declarer followed: the bare Ten goes", kClubsTrumps,
         false, false, 4, "H10 S7 S8 SK C8 C9 CQ", "", "DA D7", 0, 0, 20, true, 0, "H10"},
        {"a bare Ten with its Jack is still bare", kClubsTrumps, false, false, 4,
         "H10 HJ S7 S8 SK C8 C9", "", "DA D7", 0, 0, 20, true, 0, "H10"},
        {"the declarer threw a card of another suit", kClubsTrumps, false, false, 4,
         "H10 S7 S8 SK C8 C9 CQ", "", "DA S9", 0x01, 0, 20, true, 0, "H10"},
        {"the partner beat the declarer's lead in its suit", kClubsTrumps, false, true, 4,
         "H10 S7 S8 SK C8 C9 CQ", "", "D7 DA", 0, 0, 20, true, 0, "H10"},
        {"the partner ruffed the declarer's side lead", kClubsTrumps, false, true, 4,
         "H10 S7 S8 SK C8 CQ CK", "", "DK C7", 0, 1, 20, true, 0, "H10"},
        {"the partner's Jack beats the declarer's Jack", kClubsTrumps, false, true, 4,
         "H10 S7 S8 SK D8 DQ DK", "", "SJ CJ", 0, 0, 20, true, 0, "H10"},
        {"the declarer's Jack is below the partner's led Jack", kGrand, false, false, 4,
         "H10 S7 S8 SK D8 DQ DK", "", "SJ DJ", 0, 0, 20, true, 0, "H10"},
        {"the side Ten's Ace is played: the top trump is given at 49 with the Ace",
         kClubsTrumps, false, false, 5, "H10 C7 C8 CA DJ CJ", "HA SJ HJ", "SA S7", 0, 0, 49,
         true, 0, "CA"},
    };
    for (const Discard& row : rows)
        Check(row);
}

// Without a bare Ten the seat gives a top card where the declarer cannot take it back, keeps
// Aces and Tens in a Grand below the thresholds, and else gives from the Ace down.
TEST(SkatEngineDefenderDiscard, GivesTheBestPointsItCan) {
    // The Grand rows pin both sides of each limit: 48 and 49 points, 78 and 79, tricks 8 and 9. An
    // Ace counts 11, so 49 + 11 = 60 stops a declarer who needs 61 of 120, and 79 + 11 = 90 leaves
    // it 30, which is Schneider. Moving a limit by one breaks a row.
    const Discard rows[] = {
        {"the Ace of a suit the declarer lacks before an earlier Ace", kClubsTrumps, false,
         false, 4, "H8 H9 HA S7 SA C8 C9", "", "DA H7", 0x05, 0, 20, true, 0, "SA"},
        {"Grand, an Ace from 49 points", kGrand, false, false, 4, "H7 HA S8 S9 SK D8 D9", "",
         "CA C7", 0, 0, 49, true, 0, "HA"},
        {"Grand, from 79 points", kGrand, false, false, 4, "H7 HA S8 S9 SK D8 D9", "", "CA C7",
         0, 0, 79, true, 0, "HA"},
        {"Grand, below 49 points the King first", kGrand, false, false, 4,
         "H7 HA S8 S9 SK D8 D9", "", "CA C7", 0, 0, 48, true, 0, "SK"},
        {"Grand, at 78 points the King first", kGrand, false, false, 4, "H7 HA S8 S9 SK D8 D9",
         "", "CA C7", 0, 0, 78, true, 0, "SK"},
        {"Grand, after the eighth trick the Ace first", kGrand, false, false, 9, "HA SK", "",
         "CA C7", 0, 0, 30, true, 0, "HA"},
        {"Grand, in the eighth trick the King first", kGrand, false, false, 8, "HA SK S9", "",
         "CA C7", 0, 0, 30, true, 0, "SK"},
    };
    for (const Discard& row : rows)
        Check(row);
}

// Holding nothing but trumps the seat gives its top trump when the points are near a
// threshold or it cannot keep it, and otherwise keeps as many masters as it holds.
TEST(SkatEngineDefenderDiscard, TrumpTenOrAceToAWinningPartner) {
    // A Ten counts 10, so 50 + 10 = 60 is its lower limit where the Ace's is 49. HJ C7 C8 C10 CJ
    // are the numbers 16, 25, 26, 30, 32; with two master Jacks, two places below the last is 26,
    // the C8 expected at 49 and at 60. In the trick 8 row only C8 lies under the Ten, while DJ,
    // HJ, SJ and CA are out above it.
    const Discard rows[] = {
        {"the Ace from 49 points", kClubsTrumps, false, false, 6, "C7 C8 CA DJ CJ",
         "SJ HJ", "HA H7", 0, 0, 49, true, 0, "CA"},
        {"below 49 the last card behind the three masters, the first, a Jack: the lowest Jack",
         kClubsTrumps, false, false, 6, "C7 C8 CA DJ CJ", "SJ HJ", "HA H7", 0, 0, 48, true, 0,
         "DJ"},
        {"the Ten from 50 points", kClubsTrumps, false, false, 6, "HJ C7 C8 C10 CJ", "SJ DJ",
         "HA H7", 0, 0, 50, true, 0, "C10"},
        {"the Ten up to 59 points", kClubsTrumps, false, false, 6, "HJ C7 C8 C10 CJ", "SJ DJ",
         "HA H7", 0, 0, 59, true, 0, "C10"},
        {"the Ten not at 49: two master Jacks kept, the card two below the last",
         kClubsTrumps, false, false, 6, "HJ C7 C8 C10 CJ", "SJ DJ", "HA H7", 0, 0, 49, true, 0,
         "C8"},
        {"the Ten not at 60", kClubsTrumps, false, false, 6, "HJ C7 C8 C10 CJ", "SJ DJ",
         "HA H7", 0, 0, 60, true, 0, "C8"},
        {"fewer small trumps than higher trumps out: the Ten goes", kClubsTrumps, false, false,
         8, "C8 C10 CJ", "", "HA H7", 0, 0, 30, true, 0, "C10"},
        {"no master Jack: the last card, a Jack, gives way to the lowest Jack", 2, false, false,
         6, "HJ S8 S9 S10 SJ", "", "HA H7", 0, 0, 30, true, 0, "HJ"},
    };
    for (const Discard& row : rows)
        Check(row);
}

// The declarer wins so far and the seat plays third: it ruffs what is worth it.
TEST(SkatEngineDefenderDiscard, RuffsTheDeclarersTrick) {
    // The defenders have no points and no trick in these rows. Where the declarer ruffed, its mask
    // 0x04 records the missing Spades. Three Jacks played earlier and DJ in hand account for all
    // four: CA then beats the declarer's C10, but against the declarer's CA the Ten would lose, so
    // DJ is expected.
    const Discard rows[] = {
        {"over-ruffs the declarer's Club 9 with the King", kClubsTrumps, false, false, 1,
         "D7 D8 D10 HK HA H7 H8 H9 CK C7", "", "SA C9", 0x04, 0, 0, false, 0, "CK"},
        {"the declarer ruffed above its top trump: the lowest Jack", kClubsTrumps, false, false,
         4, "D7 D8 D10 HK HJ CK C7", "", "SA CA", 0x04, 0, 0, false, 0, "HJ"},
        {"the declarer's Ace led, the partner under: ruff with the King", kClubsTrumps, false,
         true, 4, "D7 D8 D10 HK HA CK C7", "", "SA S7", 0, 0, 0, false, 0, "CK"},
        {"every Jack accounted for and the Ace master: the small trump on a plain lead",
         kClubsTrumps, false, true, 6, "DJ C7 CA H7 H8", "CJ SJ HJ", "SA S7", 0, 0, 0, false,
         0, "C7"},
        {"every Jack accounted for: the master Ace over the declarer's Ten", kClubsTrumps,
         false, false, 6, "DJ C7 CA H7 H8", "CJ SJ HJ", "SA C10", 0x04, 0, 0, false, 0, "CA"},
        {"the declarer's ruff with the Ace keeps the Ten from being master", kClubsTrumps,
         false, false, 6, "DJ C7 C10 H7 H8", "CJ SJ HJ", "SA CA", 0x04, 0, 0, false, 0, "DJ"},
        {"a ruff with the Diamond Jack: the Hearts Jack is enough", kGrand, false, false, 3,
         "D7 D8 HK HJ CJ C7", "", "SA DJ", 0x04, 0, 0, false, 0, "HJ"},
        {"a ruff with the Diamond Jack: the Spades Jack first above means the Club Jack",
         kGrand, false, false, 3, "D7 D8 HK SJ CJ C7", "", "SA DJ", 0x04, 0, 0, false, 0,
         "CJ"},
        {"a ruff with the Spades Jack: only the Club Jack is above", kGrand, false, false, 3,
         "D7 D8 HK HJ CJ C7", "", "SA SJ", 0x04, 0, 0, false, 0, "CJ"},
        {"Grand, the declarer's Ace: the lowest Jack", kGrand, false, true, 3,
         "D7 D8 HK HJ CJ C7", "", "SA S7", 0, 0, 0, false, 0, "HJ"},
        {"Grand, a trick without points but Schwarz announced: the lowest Jack", kGrand, false,
         true, 3, "D7 D8 HK HJ CJ C7", "", "S9 S7", 0, 0, 0, false, kSchwarz, "HJ"},
        {"a small trick, no trump played, three trumps and no Jack: the top trump",
         kClubsTrumps, false, true, 3, "D7 D8 HK C7 C8 CK", "", "SK S7", 0, 0, 0, false, 0,
         "CK"},
        {"a small trick at the last Jacks, no Club Jack: the first Jack above", kClubsTrumps,
         false, false, 9, "DJ SJ", "", "S7 HJ", 0x04, 0, 0, false, 0, "SJ"},
    };
    for (const Discard& row : rows)
        Check(row);
}

// Second to play: the third seat's chances decide between giving and keeping points.
TEST(SkatEngineDefenderDiscard, SecondToPlay) {
    // Neighbouring rows often differ in one fact that turns the choice. Partner voids 0x04 leave
    // the partner trumps to ruff with, so H10 is given; 0x0C adds Clubs, the trump suit, and the
    // seat ruffs with CK itself. In the row on more than four Hearts, four earlier ones and the
    // led HA make five of the seven that are not Jacks, and C7 is expected with no void marked.
    const Discard rows[] = {
        {"the partner's Jack with no higher one played", kGrand, true, false, 3,
         "H10 S7 S8 SK D8 DQ DK", "", "SJ", 0, 0, 20, true, 0, "H10"},
        {"the declarer's Diamond Jack alone played", kGrand, true, true, 3,
         "H10 S7 S8 SK D8 DQ DK", "", "DJ", 0, 0, 20, true, 0, "H10"},
        {"the declarer's Ace, the partner can follow: ruff from the top", kClubsTrumps, true,
         true, 3, "D7 D8 D10 SK SA CK C7", "", "HA", 0, 0, 20, true, 0, "CK"},
        {"Grand, the declarer's Ace: the lowest Jack", kGrand, true, true, 3,
         "D7 D8 D10 SK SA SJ CJ", "", "HA", 0, 0, 20, true, 0, "SJ"},
        {"the declarer's Nine with higher Hearts out: a bare Ten for the partner",
         kClubsTrumps, true, true, 3, "D7 D8 S10 CK C7", "", "H9", 0, 0, 20, true, 0, "S10"},
        {"the same with Schwarz announced and no trick: ruff", kClubsTrumps, true, true, 3,
         "D7 D8 S10 CK C7", "", "H9", 0, 0, 0, false, kSchwarz, "CK"},
        {"the declarer's master King, every Heart played", kClubsTrumps, true, true, 7,
         "D7 D8 S10 D9", "H7 H8 H9 HQ H10 HA", "HK", 0, 0, 20, true, 0, "S10"},
        {"the declarer's master trump with Jacks out", kClubsTrumps, true, true, 6,
         "D7 D8 S10 D9", "CA C10", "CK", 0, 0, 20, true, 0, "S10"},
        {"the partner's master Ace", kClubsTrumps, true, false, 3, "D7 D8 S10 CK C7", "", "HA",
         0, 0, 20, true, 0, "S10"},
        {"the partner's King with the Ace out: ruff", kClubsTrumps, true, false, 3,
         "D7 D8 S10 CK C7", "", "HK", 0, 0, 20, true, 0, "CK"},
        {"the declarer void behind the partner's Ace: the highest Jack", kClubsTrumps, true,
         false, 3, "D7 D8 S10 DJ SJ C7", "", "HA", 0x02, 0, 20, true, 0, "SJ"},
        {"void behind, no Jack, the Ace master when all Jacks are played", kClubsTrumps, true,
         false, 4, "D7 D8 S10 CA C7", "DJ HJ SJ CJ", "HA", 0x02, 0, 20, true, 0, "CA"},
        {"void behind, no Jack, the Ace out when all Jacks are played: the lowest trump",
         kClubsTrumps, true, false, 4, "D7 D8 S10 CK C7", "DJ HJ SJ CJ", "HA", 0x02, 0, 20, true,
         0, "C7"},
        {"void behind, Jacks out: the lowest trump", kClubsTrumps, true, false, 4,
         "D7 D8 S10 CA C7", "", "H10", 0x02, 0, 20, true, 0, "C7"},
        {"more than four Hearts played counts as void behind", kClubsTrumps, true, false, 4,
         "D7 D8 S10 CA C7", "H7 H8 H9 HQ", "HA", 0, 0, 20, true, 0, "C7"},
        {"Grand, the partner void behind the declarer's lead, two Jacks: give", kGrand, true,
         true, 3, "H10 D7 D8 DJ HJ C7", "", "S9", 0, 0x04, 20, true, 0, "H10"},
        {"the declarer marked without Jacks: the lowest Jack", kGrand, true, true, 3,
         "H10 D7 D8 DJ HJ C7", "", "S9", 0x20, 0x04, 20, true, 0, "DJ"},
        {"Grand, the Diamond Jack alone: keep it back", kGrand, true, true, 3,
         "H10 D7 D8 DJ C7 C8", "", "S9", 0, 0x04, 20, true, 0, "DJ"},
        {"Grand, the Spades Jack alone: give", kGrand, true, true, 3, "H10 D7 D8 SJ C7 C8", "",
         "S9", 0, 0x04, 20, true, 0, "H10"},
        {"suit game, the partner holds trumps: give", kClubsTrumps, true, true, 3,
         "H10 D7 D8 C7 CK", "", "S9", 0, 0x04, 20, true, 0, "H10"},
        {"suit game, the partner without trumps: ruff", kClubsTrumps, true, true, 3,
         "H10 D7 D8 C7 CK", "", "S9", 0, 0x0C, 20, true, 0, "CK"},
        // Nothing to give and no Jack: the low lead, here the lowest trump.
        {"only trump-suit cards left, no Jack, a higher Club out", kDiamondsTrumps, true, true, 9,
         "D9 DA", "DJ HJ SJ CJ D10 DK DQ", "CK", 0, 0, 30, true, 0, "D9"},
    };
    for (const Discard& row : rows)
        Check(row);
}

// Where no rule gives or ruffs, the seat throws low.
TEST(SkatEngineDefenderDiscard, ThrowsLowOtherwise) {
    // Two rows mirror rows of other tests. The one with two trumps lacks only the C8 of the hand
    // that ruffs SK S7 with CK. The last repeats the first row of SecondToPlay with CJ already
    // played, and that alone turns H10 into S7.
    const Discard rows[] = {
        {"the declarer's Club Jack in trick 1: a low card, not the bare Ten", kClubsTrumps,
         false, true, 1, "H10 S7 S8 S9 SQ SK D7 D8 D9 DQ", "", "CJ C8", 0, 0, 0, false, 0, "D7"},
        {"the declarer's small trick, only two trumps: nothing ruffed", kClubsTrumps, false,
         true, 3, "D7 D8 HK C7 CK", "", "SK S7", 0, 0, 0, false, 0, "D7"},
        {"the partner's Jack with a higher one played", kGrand, true, false, 3,
         "H10 S7 S8 SK D8 DQ DK", "CJ", "SJ", 0, 0, 20, true, 0, "S7"},
    };
    for (const Discard& row : rows)
        Check(row);
}

} // namespace
