// Around the card play of the Doppelkopf game object: the solo a seat must play, the start of
// play (game, declarer, parties, first leader, announcement strength), and the rating of the
// solo without trumps by a solid long suit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoppelkopfTable.h"
#include "support/AlertRecorder.h"

namespace {

// Checks the engine's decisions before the first card, each on a dk::Table dealt with hands
// written out or shuffled from a fixed seed. A test deals first, then sets the options, bid or
// profile that matter, calls into the game object and reads the result back from its fields, its
// seat blocks or the returned rating. Where a hand is written out for one seat of a normal deal,
// the remaining cards go to the other seats, so the deal is always a full deck. Expected values
// stand in case tables whose neighbours often differ in one card, which pins a threshold from both
// sides; where the long-suit rating does not apply, the base class evaluator supplies the expected
// value.
std::vector<int> PartyLists(const DoppelkopfComputerPlayer& game) {
    return {game.partyLists, game.partyLists + 5};
}

// The rest of the deck after the first seat's hand, dealt to the other three seats.
std::vector<std::vector<int>> DealAround(const std::vector<int>& first, int firstSeat) {
    // The deck must hold 48 cards and the given hand exactly 12 of them, at most two of a kind.
    // That leaves 36 cards, which the loop below hands out as 12 to each other seat; a longer
    // first hand would make it read past the end of the deck. A card that is not in the deck would
    // pass end() to erase, which is undefined.
    std::vector<int> deck = dk::Deck(false);
    for (int card : first)
        deck.erase(std::find(deck.begin(), deck.end(), card));
    std::vector<std::vector<int>> hands(4);
    // The first hand goes in as written; the other seats get the leftover cards in deck order, so
    // the same hand produces the same deal in each run.
    hands[firstSeat] = first;
    std::size_t next = 0;
    for (int seat = 0; seat < 4; ++seat)
        if (seat != firstSeat)
            for (int n = 0; n < 12; ++n)
                hands[seat].push_back(deck[next++]);
    return hands;
}

// --- the solo a seat must play ---

struct SoloCase {
    // Shown through SCOPED_TRACE when a case fails, so it names the property of the hand that
    // decides the case.
    const char* name;
    const char* hand;
    GameType expected; // without the lead bit
};

// Seat 2 has no permitted solo of its own, so ChooseSolo has to fall back on a suit solo. Plain
// cards are what counts: Queens, Jacks and Heart Tens are trumps in any suit solo and add nothing
// to a suit's length.
TEST(DoppelkopfChooseSolo, AHandWithoutASoloPlaysASuitSoloInItsLongestPlainSuit) {
    // The constants carry German suit names: Schellen stands for Diamonds, Herz for Hearts, Gras
    // for Spades and Eichel for Clubs. In the third hand Diamonds and Hearts have two plain cards
    // each, Spades A-10-9 and Clubs A-10-K three each, and the lower suit, Spades, wins. In the
    // last hand all four counts are 0, so the same tie rule ends at Diamonds.
    const std::vector<SoloCase> cases = {
        {"most plain cards: Hearts",
         "C-Q S-J D-9 D-K H-A H-K H-9 H-K S-A S-9 C-A C-10",
         {kSuitHerz, kWordSuitSolo}},
        {"the Heart Tens are no plain Diamonds",
         "C-Q H-10 H-10 D-A D-K H-A H-K H-9 S-A S-9 C-A C-9",
         {kSuitHerz, kWordSuitSolo}},
        {"a tie goes to the lower suit",
         "C-Q H-Q D-K D-9 H-A H-K S-A S-10 S-9 C-A C-10 C-K",
         {kSuitGras, kWordSuitSolo}},
        {"Diamonds before an equal Hearts",
         "C-Q C-J H-10 D-A D-10 D-K H-A H-K H-9 S-A S-9 C-9",
         {kSuitSchellen, kWordSuitSolo}},
        {"a marriage hand without plain cards: Diamonds",
         "C-Q C-Q S-Q S-Q H-Q H-Q D-Q D-Q C-J C-J S-J S-J",
         {kSuitSchellen, kWordSuitSolo}},
    };
    for (const SoloCase& c : cases) {
        SCOPED_TRACE(c.name);
        dk::Table<> table;
        table.options.allowedGames = 0; // no solo of its own: the choice is forced
        table.Deal({kSuitSchellen, kWordNormal}, DealAround(dk::Cards(c.hand), 2), 0);
        SeatBlock& block = table.game.seats[2];
        // The bid is reset to no game, so the solo read back below can only come from ChooseSolo.
        block.bid = {kSuitSchellen, kWordNone};
        table.game.ChooseSolo(2);
        EXPECT_EQ(block.bid.trumpSuit, c.expected.trumpSuit);
        // The forced solo must also carry kModSoloChoice, the bit that gives the soloist the lead
        // when play starts, which is why the case table leaves it out.
        EXPECT_EQ(block.bid.word, c.expected.word | kModSoloChoice);
        // The hand is evaluated for the solo it plays: its trumps are the Queens, Jacks, Heart
        // Tens and the cards of the chosen suit.
        int trumps = 0;
        for (int card : dk::Cards(c.hand)) {
            const int rank = RankCodeOf(card);
            // The conditions are joined by "or", so a card that meets two of them counts once. In
            // the second hand, played as a Hearts solo, the two Heart Tens are both Heart Tens and
            // Hearts: C-Q, two H-10, H-A, H-K and H-9 make 6 trumps, not 8.
            trumps += rank == kRankOber || rank == kRankUnter || card == kHeartTen ||
                              SuitOf(card) == c.expected.trumpSuit
                          ? 1
                          : 0;
        }
        EXPECT_EQ(block.groupCount[kTrumpGroup], trumps);
    }
}

// The counterpart to the forced choice: the hand holds all eight Queens, and the Queen solo is the
// one game allowed. ChooseSolo must keep that solo instead of falling back on a suit solo, and
// still add the lead bit.
TEST(DoppelkopfChooseSolo, ASoloOfItsOwnIsKeptAndCarriesTheLeadBit) {
    dk::Table<> table;
    table.options.allowedGames = kWordOberSolo;
    const std::vector<int> queens = dk::Cards("C-Q C-Q S-Q S-Q H-Q H-Q D-Q D-Q C-A C-A S-A S-A");
    table.Deal({kSuitSchellen, kWordNormal}, DealAround(queens, 1), 0);
    SeatBlock& block = table.game.seats[1];
    block.bid = {kSuitSchellen, kWordNone};
    table.game.ChooseSolo(1);
    EXPECT_EQ(block.bid.word, kWordOberSolo | kModSoloChoice);
}

// --- the start of play ---

class DoppelkopfStartPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The generator is created anew with the same seed on each call, so calling SetUp again
        // inside a test brings back the identical deal and undoes an earlier Declare. Tests below
        // rely on this when they compare two declarations on the same cards.
        std::mt19937 random(23);
        table.DealShuffled(random, {kSuitSchellen, kWordNormal}, 1);
    }
    dk::Table<> table;
    // A reference into table, so it must be declared after it. It stays valid when SetUp deals
    // again, because the table object itself is kept.
    DoppelkopfComputerPlayer& game = table.game;
};

// The three cases separate the two reasons for the soloist, seat 2, to lead. Without either, seat
// 1 from the deal keeps the lead; the lead bit alone or the house rule alone moves it to seat 2.
TEST_F(DoppelkopfStartPlayTest, ASoloListsTheSoloistAgainstTheOthersInSeatOrder) {
    struct Case {
        GameTypeWord word;
        bool soloistLeads;
        int leader;
    };
    // The soloist leads a required solo (lead bit) or under the house rule; otherwise the seat
    // after the dealer keeps the lead.
    for (const Case& c :
         {Case{kWordOberSolo, false, 1}, Case{kWordOberSolo | kModSoloChoice, false, 2},
          Case{kWordSuitSolo, true, 2}}) {
        SCOPED_TRACE(c.word);
        // Deals afresh so that the leader and parties set by the previous case do not carry over;
        // without it a lead already moved to seat 2 could hide a missing change.
        SetUp();
        table.options.soloistLeads = c.soloistLeads ? 1 : 0;
        table.Declare(2, {kSuitGras, c.word});
        EXPECT_EQ(game.gameType.trumpSuit, kSuitGras);
        EXPECT_EQ(game.gameType.word, c.word);
        EXPECT_EQ(game.declarer, 2);
        // The first two places belong to the declarer's party, with -1 for the empty second one,
        // and the last three to the opponents in ascending seat order.
        EXPECT_EQ(PartyLists(game), (std::vector<int>{2, -1, 0, 1, 3}));
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(game.seats[s].inDeclarerParty, s == 2 ? 1 : 0);
        EXPECT_EQ(game.leader, c.leader);
        EXPECT_EQ(game.trickNumber, 1);
    }
}

TEST_F(DoppelkopfStartPlayTest, TheSoloistsOwnHandIsEvaluatedOnlyWhenAsked) {
    // Taken before the declaration: the trump count of the normal game, which must survive a
    // Declare whose third argument is left out.
    const int normalTrumps = game.seats[2].groupCount[kTrumpGroup];
    int queens = 0;
    for (int card : table.Hand(2))
        queens += RankCodeOf(card) == kRankOber ? 1 : 0;
    table.Declare(2, {kNoTrumpSuit, kWordOberSolo});
    EXPECT_EQ(game.seats[2].groupCount[kTrumpGroup], normalTrumps);
    // The Queens counted above are still the right number for seat 2 only because this brings back
    // the same cards.
    SetUp();
    table.Declare(2, {kNoTrumpSuit, kWordOberSolo}, true);
    EXPECT_EQ(game.seats[2].groupCount[kTrumpGroup], queens);
    // From here the count covers seats 2 and 0 together. The sum below thus shows that with the
    // third argument set an opponent's hand is counted with Queens as the only trumps as well, not
    // just the soloist's.
    for (int card : table.Hand(0))
        queens += RankCodeOf(card) == kRankOber ? 1 : 0;
    EXPECT_EQ(game.seats[0].groupCount[kTrumpGroup] + game.seats[2].groupCount[kTrumpGroup],
              queens);
}

// The knowledge is held twice, as an estimate of 100 for the trump group and as the bit 32 in the
// void mask. Both must be set for all four seats, the soloist included, because code may read
// either one.
TEST_F(DoppelkopfStartPlayTest, InTheSoloWithoutTrumpsEverySeatIsKnownToHoldNone) {
    table.Declare(3, {kNoTrumpSuit, kWordNoTrumps});
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(game.seatEstimates[s].voidEstimate[kTrumpGroup], 100);
        EXPECT_NE(game.seatEstimates[s].voidMask & 32, 0);
    }
}

// The partner is still open when play starts, so the other four places stay -1 and no opponents
// are listed yet. The holder does not take the lead either: it stays with seat 1 from the deal.
TEST_F(DoppelkopfStartPlayTest, AMarriageListsOnlyItsHolder) {
    table.Declare(0, {kSuitSchellen, kWordMarriage});
    EXPECT_EQ(PartyLists(game), (std::vector<int>{0, -1, -1, -1, -1}));
    EXPECT_EQ(game.declarer, 0);
    EXPECT_EQ(game.leader, 1);
    EXPECT_TRUE(game.IsMarriageOpen());
}

TEST_F(DoppelkopfStartPlayTest, WithoutADeclarerTheClubsQueensMakeTheReParty) {
    // A stale party entry and a stale solo are planted first. StartPlay with declarer -1 must wipe
    // both and return to the normal game with Diamonds as trumps; on a fresh table those checks
    // could pass without any reset.
    game.partyLists[0] = 3;
    game.gameType = {kSuitGras, kWordOberSolo};
    game.StartPlay(-1, false, false, -1);
    EXPECT_EQ(game.gameType.trumpSuit, kSuitSchellen);
    EXPECT_EQ(game.gameType.word, kWordNormal);
    EXPECT_EQ(game.declarer, -1);
    EXPECT_EQ(PartyLists(game), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(game.leader, 1);
    EXPECT_EQ(game.trickNumber, 1);
    for (int s = 0; s < 4; ++s) {
        const std::vector<int> hand = table.Hand(s);
        // Holding one Clubs Queen or both gives the same flag, so the party has two members when
        // the Queens are split and one when a single seat has them both. The party lists stay
        // empty all the same; only the seat flags record the membership.
        const bool clubsQueen = std::find(hand.begin(), hand.end(), dk::Card("C-Q")) != hand.end();
        EXPECT_EQ(game.seats[s].inDeclarerParty, clubsQueen ? 1 : 0) << "seat " << s;
    }
}

// Ten times the announcement strength, cut toward zero; below 10 the mechanical and normal
// styles take one off, the cautious styles add one, and style 5 keeps it. The hands are
// rated 0, 0.5 and 1 by the engine (no Clubs Queen missing, both Heart Tens; a plain Heart
// without its Ace adds a half, a plain Spade without its Ace a whole), and too few trumps
// rate 1000.
TEST(DoppelkopfAnnounceStrength, TheStyleMovesAStrengthBelowTenByOne) {
    // The strength is stored times ten so that the half steps stay whole numbers: 0.5 becomes 5
    // and the rating of 1000 becomes 10000.
    struct Hand {
        const char* cards;
        int strength;
    };
    const Hand hands[] = {
        {"H-10 H-10 C-Q C-Q S-Q S-Q H-Q H-Q D-A D-A S-A C-A", 0},
        {"H-10 H-10 C-Q C-Q S-Q S-Q H-Q H-Q D-A D-A S-A H-9", 5},
        {"H-10 H-10 C-Q C-Q S-Q S-Q H-Q H-Q D-A D-A S-9 C-A", 10},
        {"H-9 H-K H-A S-9 S-K S-A C-9 C-K C-A C-10 S-10 H-A", 10000},
    };
    struct Style {
        int profile;
        int step; // below 10
    };
    // The style is (profile - 1) modulo 5, so these profiles give the remainders 0, 1, 2, 3 and 4.
    // A strength of 5 therefore ends as 4, 4, 6, 6 and 5, and a strength of 0 may go down to -1.
    // The third hand sits exactly at 10 and is left alone by all of them.
    const Style styles[] = {{1, -1}, {7, -1}, {18, 1}, {9, 1}, {10, 0}};
    for (const Hand& h : hands)
        for (const Style& s : styles) {
            SCOPED_TRACE(::testing::Message() << h.cards << " profile " << s.profile);
            dk::Table<> table;
            table.Deal({kSuitSchellen, kWordNormal}, DealAround(dk::Cards(h.cards), 0), 0);
            table.game.seats[0].profile = static_cast<std::int16_t>(s.profile);
            table.game.StartPlay(-1, false, false, -1);
            // The raw rating is asserted first, so that a hand rated differently stops the test
            // here instead of looking like a wrong style step. Values of 0, 0.5, 1 and 1000 are
            // exact in binary, so the comparison does not suffer from rounding.
            ASSERT_DOUBLE_EQ(table.game.RateAnnounceStrength(0, false) * 10, h.strength);
            EXPECT_EQ(table.game.seats[0].loserCount, h.strength + (h.strength < 10 ? s.step : 0));
        }
}

// --- the solo without trumps ---

struct LongSuitCase {
    const char* hand;
    int style; // (profile - 1) modulo 5
    // Passed on as the second argument of IsLongSuitSolid. It can make a suit solid that lacks
    // Tens, such as A A K K 9, but does not replace a missing second Ace in a suit of five or six
    // cards.
    bool flag;
    bool solid;
};

// A longer suit needs less in high cards, and a higher style asks for more. With both Aces and a
// single Ten but no King, five cards are enough for style 0 but not 1, six for style 1 but not 2,
// and seven for style 2 but not 3. A King beside the Ten lets style 2 accept five or six cards;
// the second King lets style 3 accept six.
TEST(DoppelkopfLongSuit, TheLongSuitIsSolidByItsLengthAcesTensKingsAndTheStyle) {
    // The side cards fill the hand up to 12, so each string holds 12 minus the length in its name.
    // No side suit has more than three cards, which keeps Clubs the longest suit even in the case
    // of four. The leading blank separates the names when the string is appended.
    const char* const side5 = " D-A D-K D-9 H-A H-K S-A S-K";
    const char* const side6 = " D-A D-K H-A H-K S-A S-K";
    const char* const side7 = " D-A D-K H-A H-K S-A";
    const char* const side8 = " D-A H-A S-A S-K";
    const char* const side9 = " D-A H-A S-A";
    const char* const side10 = " D-A H-A";
    const std::vector<std::pair<std::string, LongSuitCase>> cases = {
        {"5 no Ten", {"C-A C-A C-K C-K C-9", 0, false, false}},
        {"5 no Ten, flag", {"C-A C-A C-K C-K C-9", 3, true, true}},
        {"5 one Ace", {"C-A C-K C-K C-10 C-10", 0, true, false}},
        {"5 both Tens", {"C-A C-A C-10 C-10 C-9", 3, false, true}},
        {"5 one Ten, style 0", {"C-A C-A C-10 C-9 C-9", 0, false, true}},
        {"5 one Ten, style 1", {"C-A C-A C-10 C-9 C-9", 1, false, false}},
        {"5 one Ten, style 1, flag", {"C-A C-A C-10 C-9 C-9", 1, true, true}},
        {"5 one Ten and King, style 2", {"C-A C-A C-10 C-K C-9", 2, false, true}},
        {"5 one Ten and King, style 3", {"C-A C-A C-10 C-K C-9", 3, false, false}},
        {"6 no Ten", {"C-A C-A C-K C-K C-9 C-9", 0, false, false}},
        {"6 one Ten, style 1", {"C-A C-A C-10 C-9 C-9 C-J", 1, false, true}},
        {"6 one Ten, style 2", {"C-A C-A C-10 C-9 C-9 C-J", 2, false, false}},
        {"6 one Ten and King, style 2", {"C-A C-A C-10 C-K C-9 C-9", 2, false, true}},
        {"6 one Ten and King, style 3", {"C-A C-A C-10 C-K C-9 C-9", 3, false, false}},
        {"6 one Ten and both Kings, style 3", {"C-A C-A C-10 C-K C-K C-9", 3, false, true}},
        {"6 one Ace", {"C-A C-10 C-10 C-K C-K C-9", 0, true, false}},
        {"7 one Ten, style 2", {"C-A C-A C-10 C-9 C-9 C-J C-J", 2, false, true}},
        {"7 one Ten, style 3", {"C-A C-A C-10 C-9 C-9 C-J C-J", 3, false, false}},
        {"8 one Ace", {"C-A C-K C-K C-9 C-9 C-J C-J C-Q", 0, false, false}},
        {"8 one Ace, flag", {"C-A C-K C-K C-9 C-9 C-J C-J C-Q", 3, true, true}},
        {"8 both Aces no Ten, style 3", {"C-A C-A C-K C-K C-9 C-9 C-J C-J", 3, false, false}},
        {"8 both Aces no Ten, style 2", {"C-A C-A C-K C-K C-9 C-9 C-J C-J", 2, false, true}},
        {"8 both Aces and a Ten, style 3", {"C-A C-A C-10 C-K C-9 C-9 C-J C-J", 3, false, true}},
        {"8 no Ace, flag", {"C-10 C-10 C-K C-K C-9 C-9 C-J C-J", 0, true, false}},
        {"9 both Aces", {"C-A C-A C-K C-K C-9 C-9 C-J C-J C-Q", 3, false, true}},
        {"9 one Ace, no Ten", {"C-A C-K C-K C-9 C-9 C-J C-J C-Q C-Q", 0, false, false}},
        {"9 one Ace, no Ten, flag", {"C-A C-K C-K C-9 C-9 C-J C-J C-Q C-Q", 0, true, true}},
        {"9 one Ace and a Ten, style 3", {"C-A C-10 C-K C-K C-9 C-9 C-J C-J C-Q", 3, false, false}},
        {"9 one Ace and a Ten, style 2", {"C-A C-10 C-K C-K C-9 C-9 C-J C-J C-Q", 2, false, true}},
        {"9 no Ace, flag", {"C-10 C-10 C-K C-K C-9 C-9 C-J C-J C-Q", 0, true, false}},
        {"10 one Ace", {"C-A C-10 C-10 C-K C-K C-9 C-9 C-J C-J C-Q", 3, false, true}},
        {"10 no Ace, flag", {"C-10 C-10 C-K C-K C-9 C-9 C-J C-J C-Q C-Q", 0, true, false}},
        {"11", {"C-A C-10 C-10 C-K C-K C-9 C-9 C-J C-J C-Q C-Q", 3, false, true}},
        {"4", {"C-A C-A C-10 C-10", 0, true, false}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        std::string hand = c.hand;
        // Measured before the side cards are appended, since it both selects them and is the
        // length expected back.
        const int length = static_cast<int>(dk::Cards(hand).size());
        const char* side = length == 4    ? " D-A D-K D-9 H-A H-K H-9 S-A S-K"
                           : length == 5  ? side5
                           : length == 6  ? side6
                           : length == 7  ? side7
                           : length == 8  ? side8
                           : length == 9  ? side9
                           : length == 10 ? side10
                                          : " D-A";
        hand += side;
        dk::Table<> table;
        table.Deal({kNoTrumpSuit, kWordNoTrumps}, {dk::Cards(hand), {}, {}, {}}, 0);
        SeatBlock& block = table.game.seats[0];
        // Inverts the style formula: style 3 becomes profile 4, and (4 - 1) modulo 5 is 3 again.
        block.profile = static_cast<std::int16_t>(c.style + 1);
        // Neither start value can be a right answer, so the checks below show that length and suit
        // are written for suits that are not solid too.
        int outLength = 0;
        int outSuit = -1;
        EXPECT_EQ(table.game.IsLongSuitSolid(block, c.flag, &outLength, &outSuit), c.solid);
        EXPECT_EQ(outLength, length);
        EXPECT_EQ(outSuit, kSuitEichel);
    }
}

// Diamonds and Clubs both have five cards. Clubs are written first in the hand, yet Diamonds are
// reported, so the order of the suits decides and not the order in which the cards are listed.
TEST(DoppelkopfLongSuit, OfEqualSuitsTheFirstIsTheLongSuit) {
    dk::Table<> table;
    table.Deal({kNoTrumpSuit, kWordNoTrumps},
               {dk::Cards("C-A C-A C-10 C-10 C-K D-A D-A D-10 D-10 D-K H-A S-A"), {}, {}, {}}, 0);
    int length = 0;
    int suit = -1;
    table.game.IsLongSuitSolid(table.game.seats[0], false, &length, &suit);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(suit, kSuitSchellen);
}

struct NoTrumpCase {
    const char* name;
    const char* hand;
    // The rating expected from the long suit. With -1 the hand falls outside the long-suit rules,
    // and the expected value is computed in the test from the base class.
    int level;        // -1: the shared evaluator's answer
    bool due = false; // the seat's required solo is due
};

// A skilled seat (profile 16, style 0) that leads, with a solid long suit of Clubs. The side
// points count Kings 4, Queens 3, Jacks 2 and Tens 10 outside Clubs; Aces are not counted, and
// a side Ten without its Ace stands in a suit without sure tricks.
TEST(DoppelkopfNoTrumpGame, ASolidLongSuitRatesTheHandByItsLengthAcesAndSidePoints) {
    // Pairs of hands mark the limits. With five Clubs and three side Aces, K K K Q is 15 points
    // and rates 24, while K K K J is 14 and rates 8; with a side Ten the same step lies between 20
    // and 21. With six Clubs and two side Aces, 7 points rate 8 and 8 points rate 24, but 13 fall
    // back to the shared evaluator. The Aces in the names are those outside Clubs.
    const std::vector<NoTrumpCase> cases = {
        {"5, four Aces", "C-A C-A C-10 C-10 C-K D-A D-A H-A H-A S-K S-Q S-J", 16},
        {"5, three Aces, 15 points", "C-A C-A C-10 C-10 C-K D-A D-A H-A S-K S-K H-K H-Q", 24},
        {"5, three Aces, 14 points", "C-A C-A C-10 C-10 C-K D-A D-A H-A S-K S-K H-K H-J", 8},
        {"5, three Aces, a Ten, 21 points", "C-A C-A C-10 C-10 C-K D-A D-A H-A S-10 S-K S-K H-Q",
         24},
        {"5, three Aces, a Ten, 20 points", "C-A C-A C-10 C-10 C-K D-A D-A H-A S-10 S-K S-K H-J",
         8},
        {"5, two Aces", "C-A C-A C-10 C-10 C-K D-A D-A S-K S-K H-K H-Q H-J", -1},
        {"6, three Aces", "C-A C-A C-10 C-10 C-K C-9 D-A D-A H-A S-K S-Q S-J", 16},
        {"6, two Aces, 8 points", "C-A C-A C-10 C-10 C-K C-9 D-A D-A S-K S-K H-9 H-9", 24},
        {"6, two Aces, 7 points", "C-A C-A C-10 C-10 C-K C-9 D-A D-A S-K S-Q H-9 H-9", 8},
        {"6, two Aces, 13 points", "C-A C-A C-10 C-10 C-K C-9 D-A D-A S-K S-K H-Q H-J", -1},
        {"6, two Aces, a Ten, 13 points", "C-A C-A C-10 C-10 C-K C-9 D-A D-A S-10 H-Q H-9 H-9", 8},
        {"6, two Aces, a Ten, 14 points", "C-A C-A C-10 C-10 C-K C-9 D-A D-A S-10 S-K H-9 H-9", -1},
        {"6, one Ace", "C-A C-A C-10 C-10 C-K C-9 D-A S-K S-K S-9 H-9 H-9", -1},
        {"7, two Aces", "C-A C-A C-10 C-10 C-K C-9 C-9 D-A H-A S-K S-Q S-J", 16},
        {"7, one Ace, no points", "C-A C-A C-10 C-10 C-K C-9 C-9 D-A S-9 S-9 H-9 H-9", 8},
        {"7, one Ace, 8 points", "C-A C-A C-10 C-10 C-K C-9 C-9 D-A S-K S-K S-9 H-9", 24},
        {"7, one Ace, 9 points", "C-A C-A C-10 C-10 C-K C-9 C-9 D-A S-K S-Q S-J H-9", -1},
        {"7, no Ace", "C-A C-A C-10 C-10 C-K C-9 C-9 D-K S-K S-Q S-J H-9", -1},
        {"8, one Ace", "C-A C-A C-10 C-10 C-K C-K C-9 C-9 D-A S-K S-Q S-J", 8},
        {"8, no Ace, 2 points", "C-A C-A C-10 C-10 C-K C-K C-9 C-9 D-J S-9 S-9 H-9", 32},
        {"8, no Ace, 3 points", "C-A C-A C-10 C-10 C-K C-K C-9 C-9 D-Q S-9 S-9 H-9", -1},
        {"9", "C-A C-A C-10 C-10 C-K C-K C-9 C-9 C-J D-K S-Q H-J", 8},
        // A required solo that is due takes more side points.
        {"6, two Aces, 13 points, due", "C-A C-A C-10 C-10 C-K C-9 D-A D-A S-K S-K H-Q H-J", 24,
         true},
        {"6, two Aces, four Tens, due", "C-A C-A C-10 C-10 C-K C-9 D-A D-A S-10 S-10 H-10 H-10", 24,
         true},
        {"7, one Ace, 9 points, due", "C-A C-A C-10 C-10 C-K C-9 C-9 D-A S-K S-Q S-J H-9", 24,
         true},
        {"7, one Ace, 34 points, due", "C-A C-A C-10 C-10 C-K C-9 C-9 D-A S-10 S-10 H-10 H-K", 24,
         true},
        {"7, one Ace, 40 points, due", "C-A C-A C-10 C-10 C-K C-9 C-9 D-A S-10 S-10 H-10 H-10", -1,
         true},
        {"8, no Ace, 32 points, due", "C-A C-A C-10 C-10 C-K C-K C-9 C-9 S-10 S-10 H-10 D-J", 32,
         true},
        {"8, no Ace, 33 points, due", "C-A C-A C-10 C-10 C-K C-K C-9 C-9 S-10 S-10 H-10 D-Q", -1,
         true},
        {"12", "C-A C-A C-10 C-10 C-K C-K C-9 C-9 C-J C-J C-Q C-Q", 8},
    };
    const GameType noTrumps = {kNoTrumpSuit, kWordNoTrumps};
    for (const NoTrumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        dk::Table<> table;
        table.Deal({kSuitSchellen, kWordNormal}, DealAround(dk::Cards(c.hand), 0), 0);
        DoppelkopfComputerPlayer& game = table.game;
        SeatBlock& block = game.seats[0];
        block.profile = 16;
        if (c.due) {
            // One required solo, not yet played, with less than half of a series of 10 left.
            table.options.requiredSolos = 1;
            table.options.requiredSoloCount = 1;
            game.seriesLength = 10;
            // Leaves 10 - 6 = 4 games, fewer than the 5 that make half the series.
            game.gamesPlayed = 6;
            block.leadFlag = 1;
        }
        // Checked for the hands without a required solo as well, so that a wrong setup cannot pass
        // for a wrong rating.
        ASSERT_EQ(game.IsRequiredSoloDue(block, 0), c.due);
        int expected = c.level;
        if (expected < 0) {
            SeatBlock copy;
            // The shared evaluator gets a copy, so whatever it writes stays out of the block that
            // is rated below.
            CopySeatBlock(&copy, &block);
            game.gameType = noTrumps;
            // The qualified name calls the base class version directly, bypassing the game's own
            // one even if it is virtual. The game type is switched to no trumps just for this call
            // and set back after it, because the checks at the end expect the normal game to be in
            // play.
            expected = game.TrickGameCore::EvaluateNoTrumpGame(copy, noTrumps, false, 0);
            game.gameType = {kSuitSchellen, kWordNormal};
        }
        EXPECT_EQ(game.EvaluateNoTrumpGame(block, noTrumps, false, 0), expected);
        // The game in play stays as it was.
        EXPECT_EQ(game.gameType.word, kWordNormal);
        EXPECT_EQ(game.gameType.trumpSuit, kSuitSchellen);
    }
}

// The first case meets both conditions; each of the other two breaks exactly one, the profile just
// below 16 or the lead with another seat. Those two must give the shared evaluator's answer for
// the same hand.
TEST(DoppelkopfNoTrumpGame, OnlyASkilledSeatThatLeadsRatesByItsLongSuit) {
    const GameType noTrumps = {kNoTrumpSuit, kWordNoTrumps};
    // Rated 32 by the long suit (eight solid Clubs, no Ace beside them, two side points).
    const std::vector<int> hand = dk::Cards("C-A C-A C-10 C-10 C-K C-K C-9 C-9 D-J S-9 S-9 H-9");
    struct Case {
        int profile;
        int leader;
        bool longSuit;
    };
    for (const Case& c : {Case{16, 0, true}, Case{15, 0, false}, Case{16, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << "profile " << c.profile << " leader " << c.leader);
        dk::Table<> table;
        table.Deal({kSuitSchellen, kWordNormal}, DealAround(hand, 0), c.leader);
        DoppelkopfComputerPlayer& game = table.game;
        game.seats[0].profile = static_cast<std::int16_t>(c.profile);
        SeatBlock copy;
        // Copied after the profile is set, so that both evaluators judge the same seat.
        CopySeatBlock(&copy, &game.seats[0]);
        game.gameType = noTrumps;
        const int shared = game.TrickGameCore::EvaluateNoTrumpGame(copy, noTrumps, false, 0);
        game.gameType = {kSuitSchellen, kWordNormal};
        // If the shared evaluator also said 32, the three cases could not tell the two ways of
        // rating apart.
        ASSERT_NE(shared, 32);
        EXPECT_EQ(game.EvaluateNoTrumpGame(game.seats[0], noTrumps, false, 0),
                  c.longSuit ? 32 : shared);
    }
}

// The side points leave out the Aces and the Tens of a suit with two sure tricks; the Tens and
// Kings among them are counted.
TEST(DoppelkopfNoTrumpGame, SidePointsLeaveOutAcesAndTensThatAreSure) {
    dk::Table<> table;
    table.Deal({kNoTrumpSuit, kWordNoTrumps},
               {dk::Cards("C-A C-A C-10 C-K C-9 S-A S-A S-10 H-10 H-K D-Q D-A"), {}, {}, {}}, 0);
    DoppelkopfComputerPlayer& game = table.game;
    SeatBlock& block = game.seats[0];
    // Has to run before CountSidePoints, as it fills the sure tricks per suit that decide whether
    // a Ten counts. The two assertions after it confirm the setup: Spades with both Aces reach two
    // sure tricks, Hearts without an Ace do not.
    game.BuildEvaluation(block, kHandPlaces, kNoTrumpSuit, kWordNoTrumps, 0);
    ASSERT_GE(block.groupEval[kSuitGras][0], 2);
    ASSERT_LT(block.groupEval[kSuitHerz][0], 2);
    int tens = -1;
    int kings = -1;
    // Outside Clubs: S-10 (sure), H-10 10, H-K 4, D-Q 3.
    EXPECT_EQ(game.CountSidePoints(block, kSuitEichel, &tens, &kings), 17);
    // The number of Tens follows the points: H-10 is in it, S-10 is left out just as its 10 points
    // are.
    EXPECT_EQ(tens, 1);
    EXPECT_EQ(kings, 1);
    // Outside Hearts: C-10 (two sure Clubs), C-K 4, S-10 (sure), D-Q 3.
    EXPECT_EQ(game.CountSidePoints(block, kSuitHerz, &tens, &kings), 7);
    EXPECT_EQ(tens, 0);
    EXPECT_EQ(kings, 1);
}

} // namespace
