// The deal-state engine's defender following a led card in Grand and suit games: hand-worked
// positions (hands, cards played, voids, the trick so far) with the card the defender should
// choose, over following in the led suit, following in trumps, over-ruffing a Jack and smearing.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatEngineDefender.h"
#include "games/skat/SkatEngineFixtures.h"
#include "games/skat/SkatHands.h"

namespace {

using skat_engine_fixtures::DefenderInPlay;
using skat_engine_fixtures::EngineCard;
using skat_engine_fixtures::MarkPlayed;
using skat_engine_fixtures::PutInTrick;
using skat_hands::SkatOrderCards;

// Table-driven tests of the card a defender chooses when he follows to a trick. Each row is turned
// into a fresh deal state: hand first, then the cards of earlier tricks, the cards lying in the
// trick, the known voids and the defenders' score. That state is played once through
// DefenderFollow, and the chosen card and the overtaking mark are compared with the row. The last
// two tests call the play object directly, because they look at what the call leaves behind in the
// state and not just at the card.
constexpr int kGrand = 5;
// The suit number is also the bit position in the void masks below: Clubs are 3, so a seat without
// them carries 1 << 3 = 0x08. Diamonds, Hearts and Spades are 0x01, 0x02 and 0x04.
constexpr int kClubsTrump = 3;
constexpr std::uint8_t kSchwarz = kContractSchwarzAnnounced;

// The declarer is seat 0. Seat 1 plays after the declarer: second when the declarer leads,
// third when the partner (seat 2) leads. Seat 2 plays before the declarer: second when the
// partner (seat 1) leads, third when the declarer leads.
struct FollowRow {
    const char* what;
    int trumpSuit;
    int seat;
    int leader;
    const char* trick;  // the cards so far, in playing order from the leader
    // Lists the cards that matter to the decision, not a full hand for the trick being played. The
    // choice depends on counts of held and played cards, so an extra card here can change the
    // expected answer.
    const char* hand;   // the seat's hand
    const char* played; // earlier tricks
    const char* expected;
    // The rows fill the fields from here on by position, so a row that needs a late field must
    // spell out the ones before it, and a new field belongs at the end. Left out, they mean no
    // known voids, no announcement, no points and no trick for the defenders.
    std::uint8_t declarerVoids = 0;
    std::uint8_t partnerVoids = 0;
    std::uint8_t contractBits = 0;
    int defenderPoints = 0;
    bool defendersTrick = false;
    // Checked for every row, so a row that leaves it out also demands that the play does not set
    // the mark.
    int overtakeMark = 0; // expected after the card
};

// The trick so far: the named cards in playing order from the leader.
void PutTrick(SkatDealState& state, int leader, const std::string& names) {
    std::istringstream in(names);
    std::string name;
    // The loop ends when no name is left, so a short string fills just the seats that have played.
    // With leader 2 and "HK C7", seat 2 gets the Hearts King and seat 0 the Club Seven, which
    // leaves seat 1 to play.
    for (int seat = leader; in >> name; seat = NextEngineSeat(seat))
        PutInTrick(state, seat, name);
}

SkatDealState Build(const FollowRow& row) {
    // The fixed arguments put the position in trick 3 with seat 0 as declarer. The rest of this
    // function and the seat numbers in the rows rely on that declarer seat.
    SkatDealState state =
        DefenderInPlay(row.trumpSuit, 3, row.seat, 0, row.leader, row.hand, row.contractBits);
    MarkPlayed(state, row.played);
    PutTrick(state, row.leader, row.trick);
    state.voidSuits[0] = row.declarerVoids;
    // With the declarer at 0 the defenders are seats 1 and 2, so 3 minus the one gives the other:
    // 3 - 1 = 2 and 3 - 2 = 1. A row with seat 0 would index past the three seats.
    state.voidSuits[3 - row.seat] = row.partnerVoids;
    // Index 1 is the defenders' side, not seat 1: both defenders share this total and the trick
    // flag below, whichever of them is to play.
    state.cardPoints[1] = static_cast<std::uint8_t>(row.defenderPoints);
    state.tookTrick[1] = row.defendersTrick ? 1 : 0;
    return state;
}

// The follow through the engine's card check: exactly one legal card, nothing else touched.
int FollowCard(SkatDealState& state, int seat) {
    // A plain controller without Initialize is enough here, since the position lives in the state
    // handed to the play object and not in the controller's own deal.
    SkatController game;
    const bool suitGame = state.gameType == kSkatSuitGame;
    return EngineCard(state, seat, false, [&](SkatDealState& s) {
        DefenderPlay play(game, s, suitGame);
        // A follow that plays nothing becomes 0, which equals no card, so the comparison in
        // ExpectRows fails instead of picking up a stale trick entry.
        return play.DefenderFollow() ? int(s.trickCards[s.handledSeat]) : 0;
    });
}

void ExpectRows(const std::vector<FollowRow>& rows) {
    for (const FollowRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Built anew for each row, because the follow changes the state and a card or mark from
        // one row must not reach the next.
        SkatDealState state = Build(row);
        EXPECT_EQ(FollowCard(state, row.seat), SkatOrderCards(row.expected)[0]);
        // Read after FollowCard, which works on this same state by reference; before that call it
        // would show only the starting value.
        EXPECT_EQ(state.overtakeMark, row.overtakeMark);
    }
}

// In Grand the Jacks are the only trumps, so a seat holding one must answer a led Jack with a Jack
// and the question is just which. They rank Clubs, Spades, Hearts, Diamonds. No plain rule of the
// cheapest winner fits the rows: over the Hearts Jack the Club Jack is expected although the
// Spades Jack would win too, while over the Diamond Jack the lower Hearts Jack does.
TEST(SkatEngineDefenderFollow, GrandJackLeadChoosesHighOrLowJack) {
    ExpectRows({
        {"two Jacks without the Club Jack under the Club Jack: the lower", kGrand, 1, 0, "CJ",
         "SJ HJ H7 D8", "", "HJ"},
        {"two Jacks without the Club Jack under another Jack: the higher", kGrand, 1, 0, "DJ",
         "SJ HJ H7 D8", "", "SJ"},
        {"the Club Jack and one more under the declarer's Hearts Jack: the Club Jack", kGrand, 1, 0,
         "HJ", "CJ SJ H7 D8", "", "CJ"},
        {"the Club Jack and one more under the declarer's Diamond Jack: the lower", kGrand, 1, 0,
         "DJ", "CJ HJ H7 D8", "", "HJ"},
        {"the Club Jack and one more under the partner's Jack: the lower", kGrand, 2, 1, "SJ",
         "CJ DJ H7 D8", "", "DJ"},
        {"three Jacks: the highest", kGrand, 1, 0, "CJ", "SJ HJ DJ H7", "", "SJ"},
    });
}

// Counts of known cards include the hand and the trick itself. In the row with six known, S7 S9 SQ
// are played, SA lies in the trick and S10 S8 are held: 3 + 1 + 2 = 6. Where the suit is nearly
// gone all seven Spades below the Jack are accounted for, four played, one led and two held, so a
// declarer still to play cannot follow suit.
TEST(SkatEngineDefenderFollow, SideSuitFollow) {
    // In the rows that name the defenders' total, the led King's 4 points are added but not the
    // Ace's own 11: 45 + 4 = 49 and 55 + 4 = 59 take, 40 + 4 = 44 and 56 + 4 = 60 duck. The Ace
    // duck also turns on cards played: SK S7 in the trick make two, and S9 from an earlier trick
    // makes the third that lets the Ace take.
    ExpectRows({
        // The declarer is void in the suit.
        {"the declarer discarded on the partner's lead: the high card", kClubsTrump, 1, 2, "HK D7",
         "H10 H8 S7", "", "H10", 0x02},
        {"the declarer ruffed: the low card", kClubsTrump, 1, 2, "HK C7", "H10 H8 S7", "", "H8",
         0x02},
        {"second, before a declarer void in the suit: the low card", kClubsTrump, 2, 1, "HK",
         "H10 H8 S7", "", "H8", 0x02},
        // The declarer led, the seat is third.
        {"the partner ruffed the declarer's Ace: the Ten stays back", kClubsTrump, 2, 0, "SA C7",
         "S10 S8 H7", "", "S8", 0, 0x04},
        {"the partner ruffed, six cards of the suit known: the Ten", kClubsTrump, 2, 0, "SA C7",
         "S10 S8 H7", "S7 S9 SQ", "S10", 0, 0x04},
        {"the declarer's King beats the partner and the seat's Ten", kClubsTrump, 2, 0, "S10 S7",
         "SK S8 H7", "", "S8"},
        {"the declarer's King over the partner, under the seat's Ten", kClubsTrump, 2, 0, "SK S7",
         "S10 S8 H7", "", "S10"},
        {"the partner's Ace holds: the Ten goes on it", kClubsTrump, 2, 0, "SK SA", "S10 S8 H7", "",
         "S10"},
        {"Ace with one card below and two of the suit played: it ducks", kClubsTrump, 2, 0, "SK S7",
         "SA S8 H7", "", "S8"},
        {"Ace and Ten: the Ace takes", kClubsTrump, 2, 0, "SK S7", "SA S10 H7", "", "SA"},
        {"Ace with two below in a suit game: it takes", kClubsTrump, 2, 0, "SK S7", "SA S9 S8 H7",
         "", "SA"},
        {"Ace when three of the suit are played: it takes", kClubsTrump, 2, 0, "SK S7", "SA S8 H7",
         "S9", "SA"},
        {"Ace against an announced Schwarz without a defenders' trick: it takes", kClubsTrump, 2, 0,
         "SK S7", "SA S8 H7", "", "SA", 0, 0, kSchwarz},
        {"Ace against an announced Schwarz after a defenders' trick: it ducks", kClubsTrump, 2, 0,
         "SK S7", "SA S8 H7", "", "S8", 0, 0, kSchwarz, 20, true},
        {"Grand, Ace with two below and many Jacks known: it ducks", kGrand, 2, 0, "SK S7",
         "SA S9 S8 CJ SJ", "DJ", "S9"},
        {"Grand, Ace with two below and few Jacks known: it takes", kGrand, 2, 0, "SK S7",
         "SA S9 S8 CJ SJ", "", "SA"},
        // The partner led, the declarer plays after the seat.
        {"the suit nearly gone: the Ace on the partner's Ten", kClubsTrump, 2, 1, "S10", "SA SK H7",
         "S7 S8 S9 SQ", "SA"},
        {"the suit nearly gone: the low card under the partner's King", kClubsTrump, 2, 1, "SK",
         "SA SQ H7", "S7 S8 S9 S10", "SQ"},
        {"the suit nearly gone against an announced Schwarz: the master Ace", kClubsTrump, 2, 1,
         "SK", "SA SQ H7", "S7 S8 S9 S10", "SA", 0, 0, kSchwarz},
        {"the partner's King under an Ace still out: the low card", kClubsTrump, 2, 1, "SK",
         "S10 S8 H7", "", "S8"},
        {"the partner's Ace: the Ten goes on it", kClubsTrump, 2, 1, "SA", "S10 S8 H7", "", "S10"},
        {"the partner's Ace with the Ten out: the King goes on it", kClubsTrump, 2, 1, "SA",
         "SK S8 H7", "", "SK"},
        // The partner led, the declarer followed.
        {"the declarer ruffed the partner's lead: the low card", kClubsTrump, 1, 2, "SK C7",
         "S10 S8 H7", "", "S8"},
        {"the declarer's King over the partner's Queen: the Ten takes", kClubsTrump, 1, 2, "SQ SK",
         "S10 S8 H7", "", "S10"},
        {"the declarer's Ten over the partner and the seat: the low card", kClubsTrump, 1, 2,
         "SQ S10", "SK S8 H7", "", "S8"},
        {"the partner's Ten holds: the Queen goes on it", kClubsTrump, 1, 2, "S10 SK", "SQ S8 H7",
         "", "SQ"},
        {"Ace behind a partner's King the declarer did not beat: it ducks", kClubsTrump, 1, 2,
         "SK S7", "SA S8 H7", "", "S8"},
        // The declarer led, the seat is second.
        {"second under the declarer's King: the Ace ducks", kClubsTrump, 1, 0, "SK", "SA S8 H7", "",
         "S8", 0, 0, 0, 40},
        {"second, the trick would bring the defenders to 49: the Ace takes", kClubsTrump, 1, 0,
         "SK", "SA S8 H7", "", "SA", 0, 0, 0, 45, true},
        {"second, the trick would bring the defenders to 59: the Ace takes", kClubsTrump, 1, 0,
         "SK", "SA S8 H7", "", "SA", 0, 0, 0, 55, true},
        {"second, the defenders past 59 with the trick: the Ace ducks", kClubsTrump, 1, 0, "SK",
         "SA S8 H7", "", "S8", 0, 0, 0, 56, true},
        {"second under the declarer's Ten: the low card", kClubsTrump, 1, 0, "S10", "SK S8 H7", "",
         "S8"},
        {"second over the declarer's Nine: the King", kClubsTrump, 1, 0, "S9", "SK S8 H7", "",
         "SK"},
    });
}

// A Jack belongs to the trumps and not to its printed suit, so these hands must play one and H7 is
// no legal answer. Over the Seven any Jack wins and the lowest is enough; over the Club Jack none
// wins, so again the lowest goes.
TEST(SkatEngineDefenderFollow, TrumpFollowWithoutTrumpSuitCards) {
    ExpectRows({
        {"under a led Hearts Jack: the highest Jack", kClubsTrump, 1, 0, "HJ", "SJ DJ H7", "",
         "SJ"},
        {"under a led Club Jack: the lowest Jack", kClubsTrump, 1, 0, "CJ", "SJ DJ H7", "", "DJ"},
        {"under a led trump Seven: the lowest Jack", kClubsTrump, 1, 0, "C7", "SJ DJ H7", "", "DJ"},
        {"holding only the trump suit's Jack under a Spades Jack: the highest", kClubsTrump, 1, 0,
         "SJ", "CJ DJ H7", "", "CJ"},
    });
}

// The declarer plays last here, so a rich trump is given only when he cannot beat the partner's
// card. On CK that needs all four Jacks, the Ace and the Ten held or played: CJ SJ held with HJ DJ
// CA C10 played meets it and CQ goes. Taking HJ or C10 off the played list turns the answer to C8.
TEST(SkatEngineDefenderFollow, TrumpFollowSecondBehindThePartner) {
    ExpectRows({
        {"the partner's Spades Jack is the master: the top trump on it", kClubsTrump, 2, 1, "SJ",
         "CA C8 HJ", "CJ", "CA"},
        {"the Club Jack still out over the partner's Jack: the low trump", kClubsTrump, 2, 1, "SJ",
         "CA C8 HJ", "", "C8"},
        {"every Jack known and the partner's King the master: the top trump", kClubsTrump, 2, 1,
         "CK", "CJ SJ CQ C8", "HJ DJ CA C10", "CQ"},
        {"a Jack still out over the partner's King: the low trump", kClubsTrump, 2, 1, "CK",
         "CJ SJ CQ C8", "DJ CA C10", "C8"},
        {"every Jack known, the Ten still out: the low trump", kClubsTrump, 2, 1, "CK",
         "CJ SJ CQ C8", "HJ DJ CA", "C8"},
    });
}

// The partner still plays after the seat, so an Ace or Ten under a Jack is not yet lost: he may
// win the trick. The rows ending in 1 expect the overtaking mark, and each holds one Jack beside
// the trump cards. Over the Nine, CQ already wins and the Ace stays; over the King, CQ would lose,
// so CA must go.
TEST(SkatEngineDefenderFollow, TrumpFollowSecondBehindTheDeclarer) {
    ExpectRows({
        {"without Jacks over the declarer's Nine: the King", kClubsTrump, 1, 0, "C9", "CK C7 H7",
         "", "CK"},
        {"without Jacks under the declarer's Ace: the low trump", kClubsTrump, 1, 0, "CA",
         "CK C7 H7", "", "C7"},
        {"without Jacks, every Jack gone, Ace and King over the Nine: the King", kClubsTrump, 1, 0,
         "C9", "CA CK H7", "CJ SJ HJ DJ", "CK"},
        {"with Jacks under the declarer's Ten: the lowest Jack", kClubsTrump, 1, 0, "C10",
         "CA C7 HJ SJ", "", "HJ"},
        {"with a Jack over the declarer's Nine: the King overtakes", kClubsTrump, 1, 0, "C9",
         "CK C7 DJ", "", "CK", 0, 0, 0, 0, false, 1},
        {"overtaking the King: the Ace, not the Queen below it", kClubsTrump, 1, 0, "CK",
         "CA CQ DJ", "CJ SJ HJ", "CA", 0, 0, 0, 0, false, 1},
        {"overtaking the Nine: the Queen below the Ace", kClubsTrump, 1, 0, "C9", "CA CQ DJ",
         "CJ SJ HJ", "CQ", 0, 0, 0, 0, false, 1},
        {"without the overtaking mark the Queen goes under the King", kClubsTrump, 1, 0, "CK",
         "CA CQ H7", "CJ SJ HJ DJ", "CQ"},
        {"over the declarer's Hearts Jack: the highest Jack", kClubsTrump, 1, 0, "HJ",
         "CJ SJ C7 H7", "", "CJ"},
        {"the Diamond Jack alone out, one Jack and a short Ace: the Ace", kClubsTrump, 1, 0, "DJ",
         "HJ CA H7 S7", "", "CA"},
        {"the Diamond Jack and one trump-suit card played: still the Ace", kClubsTrump, 1, 0, "DJ",
         "HJ CA H7 S7", "C8", "CA"},
        {"the Diamond Jack and two trump-suit cards played: the Jack", kClubsTrump, 1, 0, "DJ",
         "HJ CA H7 S7", "C8 C9", "HJ"},
        {"the Diamond Jack, one Jack and four trumps: the Jack", kClubsTrump, 1, 0, "DJ",
         "HJ CA C8 C7", "", "HJ"},
        {"the Diamond Jack, three trumps with the Ten: the Ten", kClubsTrump, 1, 0, "DJ",
         "HJ C10 C7 H7", "", "C10"},
        {"the Diamond Jack, three trumps with the Ace: the Jack", kClubsTrump, 1, 0, "DJ",
         "HJ CA C7 H7", "", "HJ"},
        {"the Diamond Jack after another Jack: the lowest Jack", kClubsTrump, 1, 0, "DJ",
         "HJ CA H7 S7", "SJ", "HJ"},
        {"under the Spades Jack with the Ten: smear low", kClubsTrump, 1, 0, "SJ", "DJ C10 C8 H7",
         "", "C8"},
        {"under the Hearts Jack with the Ten: the Ten", kClubsTrump, 1, 0, "HJ", "DJ C10 C8 H7", "",
         "C10"},
        {"under the Hearts Jack, the others played and the Ace gone: the low trump", kClubsTrump, 1,
         0, "HJ", "DJ C10 C8 H7", "CJ SJ CA", "C8"},
        {"the same with the partner known without Jacks: the Ten", kClubsTrump, 1, 0, "HJ",
         "DJ C10 C8 H7", "CJ SJ CA", "C10", 0, 0x20},
        {"under the Hearts Jack with the trumps below the Ten: the low trump", kClubsTrump, 1, 0,
         "HJ", "DJ CK C8 H7", "", "C8"},
    });
}

// The seat plays last, so the winner and the points are settled by its card. SJ HA is worth 2 + 11
// = 13 and draws the Club Jack, while SJ H7 is worth 2 and gets C8. With every Jack played, both
// CA and CK beat the Nine: the Ace goes on a trick with 11 points, the King on one with none.
TEST(SkatEngineDefenderFollow, TrumpFollowThirdAfterTheDeclarersLead) {
    ExpectRows({
        {"the partner void, a Jack led, eleven on the trick: the higher Jack", kClubsTrump, 2, 0,
         "SJ HA", "CJ C8 H7", "", "CJ", 0, 0x08},
        {"the partner void, a Jack led, two on the trick: smear low", kClubsTrump, 2, 0, "SJ H7",
         "CJ C8 H7", "", "C8", 0, 0x08},
        {"over the Diamond Jack: the lowest Jack that beats it", kClubsTrump, 2, 0, "DJ HA",
         "CJ HJ C8", "", "HJ", 0, 0x08},
        {"the partner void, a low trump led and a rich trick: the top trump", kClubsTrump, 2, 0,
         "C9 HA", "CA CK H7", "CJ SJ HJ DJ", "CA", 0, 0x08},
        {"the partner void, a poor trick: the card below the Ace", kClubsTrump, 2, 0, "C9 H7",
         "CA CK H7", "CJ SJ HJ DJ", "CK", 0, 0x08},
        {"the partner void under the trump Ace, without Jacks: the low trump", kClubsTrump, 2, 0,
         "CA HA", "CK C7 H7", "", "C7", 0, 0x08},
        {"the partner void under the trump Ace, with a Jack: the Jack", kClubsTrump, 2, 0, "CA HA",
         "DJ CK C7", "", "DJ", 0, 0x08},
        {"the declarer's Jack over the partner's trump Ace: the higher Jack", kClubsTrump, 2, 0,
         "SJ CA", "CJ C10 C8", "", "CJ"},
        {"the declarer's Jack over the partner's low trump: smear low", kClubsTrump, 2, 0, "SJ C7",
         "CJ C10 C8", "", "C8"},
        {"the partner's Club Jack over the declarer's: the Ten on it", kClubsTrump, 2, 0, "HJ CJ",
         "C10 C8 H7", "", "C10"},
        {"the partner's Jack under the declarer's: smear low", kClubsTrump, 2, 0, "SJ DJ",
         "C10 C8 H7", "", "C8"},
        {"the partner over the declarer and the seat: smear low", kClubsTrump, 2, 0, "C9 CK",
         "C8 C7 H7", "", "C7"},
        {"the partner over the declarer, every Jack known: the card below the Ace", kClubsTrump, 2,
         0, "C9 CK", "CA CQ H7", "CJ SJ HJ DJ", "CQ"},
        {"the same against an announced Schwarz: the Ace", kClubsTrump, 2, 0, "C9 CK", "CA CQ H7",
         "CJ SJ HJ DJ", "CA", 0, 0, kSchwarz},
        {"the declarer over the partner, a poor trick: the top trump", kClubsTrump, 2, 0, "CK C7",
         "CA C8 H7", "", "CA"},
    });
}

// Here the mask 0x08 stands in the declarer's place, not the partner's, so he has discarded and
// the partner's card still holds the trick. In the last two rows he is ahead instead, and the
// expected card is the one in the hand that beats his.
TEST(SkatEngineDefenderFollow, TrumpFollowThirdAfterThePartnersLead) {
    ExpectRows({
        {"the declarer void in trumps: smear low", kClubsTrump, 1, 2, "C9 HA", "CA C8 H7", "", "C8",
         0x08},
        {"the declarer void, Schwarz announced: the lowest Jack", kClubsTrump, 1, 2, "C9 H7",
         "DJ SJ C8", "", "DJ", 0x08, 0, kSchwarz},
        {"the declarer's Jack on the partner's trump Ace: the higher Jack", kClubsTrump, 1, 2,
         "CA SJ", "CJ C8 H7", "", "CJ"},
        {"the declarer's King over the partner's Nine, a poor trick: the Ace", kClubsTrump, 1, 2,
         "C9 CK", "CA C8 H7", "", "CA"},
    });
}

// Neighbouring rows differ in little, so a failure points at one condition. Playing DJ beforehand
// turns C10 into CJ with the same hand and trick. In the last row SJ wins whatever the seat plays,
// and giving HJ costs 2 points where the Ten would cost 10.
TEST(SkatEngineDefenderFollow, SmearKeepsOrGivesTheTrumpTen) {
    ExpectRows({
        {"Schwarz announced, a Club Jack and another: the highest Jack", kClubsTrump, 2, 0, "SJ C7",
         "CJ HJ C8", "", "CJ", 0, 0, kSchwarz},
        {"Schwarz announced, the Club Jack alone: smear low", kClubsTrump, 2, 0, "SJ C7",
         "CJ C8 H7", "", "C8", 0, 0, kSchwarz},
        {"the top Jack alone with Ten and Ace, one Jack played: the Ten", kClubsTrump, 2, 1, "HJ",
         "CJ CA C10", "", "C10"},
        {"the top Jack alone, two Jacks played, the Ace held: the Jack", kClubsTrump, 2, 1, "HJ",
         "CJ CA C10", "DJ", "CJ"},
        {"a Jack that is no master: the Jack", kClubsTrump, 2, 1, "SJ", "HJ CA C10", "", "HJ"},
        {"the partner void, no trump master: the Ten", kClubsTrump, 2, 0, "SJ H7", "HJ C10 H8", "",
         "C10", 0, 0x08},
        {"the partner void, Ace and Ten masters: the Jack", kClubsTrump, 2, 0, "SJ H7", "HJ CA C10",
         "", "HJ", 0, 0x08},
    });
}

// A seat that cannot follow marks the suit void before it chooses its discard.
TEST(SkatEngineDefenderFollow, CannotFollowMarksTheVoid) {
    struct Case {
        const char* what;
        int trumpSuit;
        int seat, leader;
        const char* trick;
        const char* hand;
        std::uint8_t expectedVoid;
    };
    // The first hand has neither a Club nor a Jack and the third neither as well, so both are out
    // of trumps. The second lacks Diamonds but holds C7, and must be marked for the led suit
    // alone.
    const Case cases[] = {
        {"no trumps under the Club Jack", kClubsTrump, 2, 0, "CJ C7",
         "H10 S7 S8 S9 SQ SK D7 D8 D9 DQ", 0x08},
        {"no Diamonds under the partner's Ace", kClubsTrump, 1, 2, "DA D7", "H10 S7 S8 C7", 0x01},
        {"no trump-suit card and no Jack under a trump", kClubsTrump, 1, 0, "C9", "H10 S7", 0x08},
    };
    SkatController game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkatDealState state = DefenderInPlay(c.trumpSuit, 1, c.seat, 0, c.leader, c.hand);
        PutTrick(state, c.leader, c.trick);
        DefenderPlay play(game, state, true);
        // Called without the card check, since the play may decline to choose a card here. The
        // void must be marked either way, so only the look at the discard below depends on the
        // result.
        const bool played = play.DefenderFollow();
        // The mask keeps the four suit bits. Higher bits such as 0x20, which the rows above use
        // for a seat without Jacks, may be set as well and are not judged here.
        EXPECT_EQ(state.voidSuits[c.seat] & 0x0F, c.expectedVoid);
        // A bare Ten whose Ace is out never goes to a trick the declarer has won (third, after
        // the partner); second, it may go to the partner still to play.
        if (played && c.leader == 0 && NextEngineSeat(c.seat) == c.leader) {
            EXPECT_NE(state.trickCards[c.seat], SkatOrderCards("H10")[0]);
        }
    }
}

// Probing the trick's points for the Ace leaves the trick as it was when it plays nothing.
TEST(SkatEngineDefenderFollow, TakeAceProbeLeavesTheTrick) {
    SkatController game;
    SkatDealState state = DefenderInPlay(kClubsTrump, 4, 1, 0, 0, "SA S8 H7");
    PutInTrick(state, 0, "SK");
    // With the led King the defenders would stand at 45 + 4 = 49, as in a SideSuitFollow row where
    // the Ace takes. The trick number, lastTrickPlace and the direct call differ from that row, so
    // the two results do not contradict each other.
    state.cardPoints[1] = 45;
    state.tookTrick[1] = 1;
    state.lastTrickPlace = 1;
    // Copied after the last setup line and before the call, so any difference found later comes
    // from the probe.
    const SkatDealState before = state;
    DefenderPlay play(game, state, true);
    EXPECT_FALSE(play.DefenderTakeAce(2, 1, 2));
    // Compares the whole state byte by byte, so a trial card left in the trick or a changed total
    // shows up without naming the field. The return value alone would not reveal it.
    EXPECT_EQ(std::memcmp(&before, &state, sizeof state), 0);
}

} // namespace
