// The hand evaluation of the Schafkopf bidding: the Ace to call and the run of top trumps
// against the published rules on random deals, and the edge cases of the game choice and the
// doublings as one table.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <vector>

#include "SchafkopfReference.h"
#include "SchafkopfTable.h"

namespace {

using skref::Card;

// Shuffles the reference deck and keeps its first six or eight cards, so a hand cannot hold a
// duplicate. The generator is taken by reference and moves on with each call, which makes later
// hands depend on the draws made before them.
std::vector<int> DealtHand(std::mt19937& random, bool shortDeck) {
    std::vector<int> deck = skref::Game{1, 1, shortDeck}.Deck();
    std::shuffle(deck.begin(), deck.end(), random);
    deck.resize(shortDeck ? 6 : 8);
    return deck;
}

// Works out the callable suits straight from the hand and compares them with ListCallableSuits,
// then checks that ChooseCalledSuit picks one of them. Which of several callable suits is picked
// is left open here.
TEST(SchafkopfCallableSuits, RandomHandsFollowThePublishedRule) {
    std::mt19937 random(7);
    int blankCalls = 0;
    for (int round = 0; round < 4000; ++round) {
        SchafkopfTable t;
        // Options and cards come from one generator, so adding, removing or reordering a draw
        // changes the deals that follow. The blank-call count at the end depends on what those
        // deals contain.
        t.options.trumpSuit = static_cast<std::int16_t>(random() % 2);
        t.options.callAnyAce = static_cast<std::int16_t>(random() % 4 == 0);
        t.options.ruleValue54 = static_cast<std::int16_t>(random() % 2);
        t.options.shortDeck = static_cast<std::int16_t>(random() % 3 == 0);
        // shortDeck has to be drawn before this line because it fixes the hand size, six cards or
        // eight.
        t.Start(kWordNormal, {DealtHand(random, t.options.shortDeck != 0), {}, {}, {}}, 0, -1);
        const std::vector<int> hand = t.Hand(0);
        auto holds = [&](int card) {
            return std::find(hand.begin(), hand.end(), card) != hand.end();
        };
        // First pass, the ordinary call: a suit counts if it is not trumps and the hand has a card
        // of it other than Ober or Unter, but not its Ace. With callAnyAce both conditions fall
        // away and the three suits outside trumps all count, even where the caller holds the Ace
        // itself.
        bool expected[4] = {};
        bool any = false;
        for (int suit = 0; suit < 4; ++suit) {
            if (suit == t.options.trumpSuit)
                continue;
            // Obers and Unters are left out of the rank list because they do not count as cards of
            // their suit here. A hand whose only Gras card is the Gras Ober therefore has no plain
            // Gras.
            bool plain = false;
            for (char rank : {'7', '8', '9', 'K', 'T', 'A'})
                plain = plain || holds(Card(suit, rank));
            expected[suit] = t.options.callAnyAce || (plain && !holds(Card(suit, 'A')));
            any = any || expected[suit];
        }
        bool expectedBlank = false;
        // Second pass, reached only when the first found nothing. With Herz as trumps, the Aces of
        // Schellen and Gras in hand and no plain Eichel card, the first pass rejects all three
        // suits; ruleValue54 then admits Eichel, whose Ace is elsewhere. Under callAnyAce this
        // branch cannot be reached, since the first pass has already succeeded.
        if (!any && t.options.ruleValue54) {
            for (int suit = 0; suit < 4; ++suit) {
                expected[suit] = suit != t.options.trumpSuit && !holds(Card(suit, 'A'));
                expectedBlank = expectedBlank || expected[suit];
            }
            // Stays false when the hand holds the three Aces outside trumps: then there is nothing
            // to call even with the blank rule.
            any = expectedBlank;
        }
        bool suits[4] = {};
        bool blank = false;
        // The return value, the four flags and the blank flag are compared separately, so a
        // correct yes with a wrong suit still fails.
        EXPECT_EQ(t.game.ListCallableSuits(t.game.seats[0], suits, &blank), any);
        for (int suit = 0; suit < 4; ++suit)
            EXPECT_EQ(suits[suit], expected[suit]) << "suit " << suit;
        EXPECT_EQ(blank, expectedBlank);
        blankCalls += blank ? 1 : 0;
        SchafkopfCall call;
        EXPECT_EQ(t.game.ChooseCalledSuit(t.game.seats[0], &call), any);
        if (any) {
            EXPECT_TRUE(expected[call.suit]);
            // A 0 is possible only under callAnyAce, where the caller may name an Ace from its own
            // hand. In the other two ways of calling, the Ace is by definition missing, so the
            // value is 1.
            EXPECT_EQ(call.calledAceMissing, holds(Card(call.suit, 'A')) ? 0 : 1);
            EXPECT_EQ(call.rank, 8);
        }
    }
    // Guards against an empty test: if no deal reached the blank rule, the comparisons above would
    // pass without having covered it.
    EXPECT_GT(blankCalls, 0);
}

// Compares ComputeLaufende with the reference count on the union of the party's cards. The game
// has to find the partner from a called suit or from partyLists, while the test builds the party
// by hand and passes the finished card list to the reference.
TEST(SchafkopfLaufende, EqualsTheReferenceRunnersOnRandomDeals) {
    // The last entry repeats the Suit Solo with a modifier bit added, so the run is also checked
    // for a word that is not a bare game type.
    const GameTypeWord words[] = {
        kWordNormal,        kWordPureSuitSolo, kWordSuitSolo,
        kWordUnterSolo,     kWordOberSolo,     kWordSuitUnter,
        kWordSuitOber,      kWordNoTrumps,     kWordUnterKing,
        kWordOberUnter,     kWordUnterOber,    kWordKingSolo,
        kWordOberUnterKing, kWordYou,          kWordSuitSolo | kModThrowIn};
    std::mt19937 random(99);
    std::set<int> runs;
    for (int round = 0; round < 6000; ++round) {
        SchafkopfTable t;
        t.options.shortDeck = static_cast<std::int16_t>(random() % 3 == 0);
        t.options.trumpSuit = static_cast<std::int16_t>(random() % 2);
        const GameTypeWord word = words[random() % std::size(words)];
        const int seat = static_cast<int>(random() % 4);
        t.Deal(random, word, 0, -1);
        // Masking off the modifiers lets the Suit Solo with kModThrowIn count as a suit game as
        // well; comparing the whole word would miss it.
        const bool suitWord = (word & kGameBitsMask) == kWordPureSuitSolo ||
                              (word & kGameBitsMask) == kWordSuitSolo ||
                              (word & kGameBitsMask) == kWordSuitUnter ||
                              (word & kGameBitsMask) == kWordSuitOber;
        // Done after Deal, so that it replaces the trump suit of the dealt game. The option above
        // only yields suits 0 and 1, whereas a suit game is tried here with all four.
        if (suitWord)
            t.game.gameType.trumpSuit = static_cast<int>(random() % 4);
        // The partnership: 0 a called suit, 1 a partner fixed by the bidding, 2 alone.
        const int partnership = static_cast<int>(random() % 3);
        int partner = -1;
        int called = -1;
        // The partner is whoever holds the called Ace, and the game is told only the suit. The
        // draw covers all four suits and does not exclude the trump suit or an Ace held by the
        // seat itself; in that last case the seat's cards enter the party twice.
        if (partnership == 0) {
            called = static_cast<int>(random() % 4);
            for (int s = 0; s < 4 && partner < 0; ++s)
                if (t.Holds(s, Card(called, 'A')))
                    partner = s;
        } else if (partnership == 1) {
            // The offset of 1 to 3 keeps the partner different from the seat: seat 3 with a draw
            // of 2 gives (3 + 1 + 2) % 4 = 2.
            partner = (seat + 1 + static_cast<int>(random() % 3)) % 4;
            // The two party members are listed in random order, so the result must not depend on
            // the declaring seat coming first. No suit is called in this branch; called stays -1.
            t.game.partyLists[0] = static_cast<std::int16_t>(random() % 2 ? seat : partner);
            t.game.partyLists[1] =
                static_cast<std::int16_t>(t.game.partyLists[0] == seat ? partner : seat);
        }
        // In the third arrangement partner is still -1 and the party is this one hand.
        std::vector<int> party = t.Hand(seat);
        if (partner >= 0)
            for (int card : t.Hand(partner))
                party.push_back(card);
        // Reads the trump suit back from the game after the possible override above, so both sides
        // count with the same trumps.
        const skref::Game ref{t.game.gameType.trumpSuit, word, t.options.shortDeck != 0};
        const int expected = skref::Runners(ref, party);
        EXPECT_EQ(t.game.ComputeLaufende(seat, called), expected)
            << "word " << word << " trump " << ref.trumpSuit << " short " << ref.shortDeck;
        runs.insert(expected);
    }
    // The deals reached long runs both ways.
    EXPECT_TRUE(runs.count(4) && runs.count(-4));
}

// --- the edge cases of the choice and the doublings ---

// The announcement kinds of the Schafkopf table: the defenders' Contra and Sup, the declaring
// party's Re and Resup.
constexpr int kKindContra = 0;
constexpr int kKindRe = 1;
constexpr int kKindSup = 8;
constexpr int kKindResup = 9;

// One row of the edge-case table. The name becomes the trace text of a failure, and run receives a
// table of its own, so options changed by one case do not reach the next.
struct EvaluationCase {
    const char* name;
    std::function<void(SchafkopfTable&)> run;
};

const std::vector<int> kAllObersUnters = {Card(3, 'O'), Card(2, 'O'), Card(1, 'O'), Card(0, 'O'),
                                          Card(3, 'U'), Card(2, 'U'), Card(1, 'U'), Card(0, 'U')};

// Lets seat 0 evaluate its hand before any game is fixed, with seat 3 in the lead and no declarer.
// The results are left in the seat's bid and in the stored levels, where the cases read them.
// Options must be set before the call.
void Choose(SchafkopfTable& t, const std::vector<int>& hand, int profile) {
    t.Start(kWordNone, {hand, {}, {}, {}}, 3, -1);
    t.game.seats[0].profile = static_cast<std::int16_t>(profile);
    t.game.EvaluateGameTypes(0, t.game.seats[0], false);
}

// A game in progress with the seat's hand; the declarer is listed first.
void Playing(SchafkopfTable& t, GameTypeWord word, const std::vector<int>& hand, int declarer) {
    // Both doubling options are switched on here, so a case that wants one off has to clear it
    // after calling Playing, not before.
    t.options.doubleRe = 1;
    t.options.supResup = 1;
    t.Start(word, {hand, {}, {}, {}}, 0, declarer);
    // Only the declarer is marked, even in a Normal game: the other three seats count as defenders
    // and no partner is known.
    for (int s = 0; s < 4; ++s)
        t.game.seats[s].inDeclarerParty = s == declarer ? 1 : 0;
}

// An ASSERT that fails inside one of these lambdas leaves only that lambda, so the remaining cases
// still run.
const std::vector<EvaluationCase> kEvaluationCases = {
    {"all Obers and Unters: the You game, whatever the options",
     [](SchafkopfTable& t) {
         // The option is tried both ways because the You game must come out without the Tout bit
         // in either; the hand of the next case does gain the bit when the option is on.
         for (int tout = 0; tout < 2; ++tout) {
             t.options.toutGames = static_cast<std::int16_t>(tout);
             Choose(t, kAllObersUnters, 9);
             EXPECT_EQ(t.game.seats[0].bid.word & kGameBitsMask, kWordYou);
             EXPECT_EQ(t.game.seats[0].bid.word & kModThrowIn, 0u);
         }
     }},
    {"eight trumps with all Obers: level 8, a Tout with toutGames",
     [](SchafkopfTable& t) {
         // With Schellen as trumps the four Obers and the four Schellen cards make eight trumps.
         // Only the Suit Solo is allowed below, so no other game can win the bid and hide its
         // level.
         const std::vector<int> hand = {Card(3, 'O'), Card(2, 'O'), Card(1, 'O'), Card(0, 'O'),
                                        Card(0, 'A'), Card(0, 'T'), Card(0, 'K'), Card(0, '9')};
         for (int tout = 0; tout < 2; ++tout) {
             t.options.toutGames = static_cast<std::int16_t>(tout);
             t.options.allowedGames = kWordSuitSolo;
             Choose(t, hand, 7);
             EXPECT_EQ(t.game.GetStoredLevel(0, 0, kWordSuitSolo), 8);
             EXPECT_EQ(t.game.seats[0].bid.trumpSuit, 0);
             // Compares the whole word, so a stray modifier fails as well. The Tout bit is
             // expected in the second pass only.
             EXPECT_EQ(t.game.seats[0].bid.word, kWordSuitSolo | (tout ? kModThrowIn : 0u));
         }
     }},
    {"a perfect Beg is level 8 and never a Tout",
     [](SchafkopfTable& t) {
         // toutGames is on here, so the bare word expected below shows that level 8 alone does not
         // turn a Beg into a Tout.
         t.options.toutGames = 1;
         t.options.allowedGames = kWordNoTrumps;
         Choose(t,
                {Card(0, '7'), Card(0, '8'), Card(1, '7'), Card(1, '8'), Card(2, '7'), Card(2, '8'),
                 Card(3, '7'), Card(3, '9')},
                7);
         EXPECT_EQ(t.game.GetStoredLevel(0, 0, kWordNoTrumps), 8);
         EXPECT_EQ(t.game.seats[0].bid.word, kWordNoTrumps);
     }},
    {"a Beg hand with a singleton Unter, Ober, King or Ace is 0",
     [](SchafkopfTable& t) {
         // The other seven cards stay the same, and the Seven serves as the control: it gives 8,
         // so the 0 of the other four ranks comes from the singleton alone.
         for (char rank : {'U', 'O', 'K', 'A', '7'}) {
             t.Start(kWordNoTrumps,
                     {{Card(3, rank), Card(0, '7'), Card(0, '8'), Card(1, '7'), Card(1, '8'),
                       Card(2, '7'), Card(2, '8'), Card(2, '9')},
                      {},
                      {},
                      {}},
                     3, -1);
             t.game.seats[0].profile = 7;
             const int level = t.game.EvaluateBeg(t.game.seats[0], 0);
             if (rank == '7')
                 EXPECT_EQ(level, 8);
             else
                 EXPECT_EQ(level, 0) << rank;
         }
     }},
    {"a Call Game needs a callable suit",
     [](SchafkopfTable& t) {
         // Holds all four Aces, so with Herz as trumps there is none left to call, however strong
         // the hand is.
         const std::vector<int> hand = {Card(3, 'O'), Card(2, 'O'), Card(0, 'O'), Card(1, 'U'),
                                        Card(1, 'A'), Card(0, 'A'), Card(2, 'A'), Card(3, 'A')};
         t.Start(kWordNone, {hand, {}, {}, {}}, 3, -1);
         t.game.seats[0].profile = 7;
         SchafkopfCall call;
         GameType type{};
         EXPECT_FALSE(t.game.WantsCallGame(t.game.seats[0], &call, &type, 0));
         // The same strength with a Gras Nine in place of the Gras Ace calls the Gras.
         std::vector<int> callable = hand;
         // Index 6 is the Gras Ace. With the Nine in its place Gras has a plain card and no Ace,
         // while the Aces of Schellen and Eichel are still held. Gras is thus the only callable
         // suit and the expected call is unambiguous.
         callable[6] = Card(2, '9');
         t.Start(kWordNone, {callable, {}, {}, {}}, 3, -1);
         t.game.seats[0].profile = 7;
         EXPECT_TRUE(t.game.WantsCallGame(t.game.seats[0], &call, &type, 0));
         EXPECT_EQ(call.suit, 2);
         EXPECT_EQ(type.trumpSuit, 1);
         EXPECT_EQ(type.word, kWordNormal);
     }},
    {"a defender with seven trumps doubles, but not after its first card",
     [](SchafkopfTable& t) {
         // Three Obers, two Unters and the Herz Ace and Ten make seven trumps in a Normal game
         // with Herz as trumps; the Schellen Seven is the one side card. Seat 2 declares, which
         // makes seat 0 a defender.
         const std::vector<int> hand = {Card(3, 'O'), Card(2, 'O'), Card(1, 'O'), Card(3, 'U'),
                                        Card(2, 'U'), Card(1, 'A'), Card(1, 'T'), Card(0, '7')};
         Playing(t, kWordNormal, hand, 2);
         EXPECT_TRUE(t.game.MayDouble(0));
         EXPECT_TRUE(t.game.DecideDouble(0));
         // 0 is a real answer here, not a failure: "no doubling" is -1, as the second half of the
         // case shows.
         EXPECT_EQ(t.game.ChooseDoubling(0), 0);
         // The decision reaches the list: one Contra, said by the defender.
         EXPECT_TRUE(t.game.DecideAnnouncement(0, nullptr));
         // An ASSERT, because the lines below read the first entry, which means something only if
         // it was recorded.
         ASSERT_EQ(t.game.announcementCount, 1);
         EXPECT_EQ(t.game.announcements[0].kind, kKindContra);
         EXPECT_EQ(t.game.announcements[0].seat, 0);
         EXPECT_EQ(t.game.seats[0].inDeclarerParty, 0);
         // The same hand after its first card: no decision, nothing recorded.
         Playing(t, kWordNormal, hand, 2);
         // An empty hand slot is 0, so clearing one makes the seat look as if it had played a
         // card. Playing was run again just before, and the final count of 0 relies on that
         // restart having dropped the Contra of the first half.
         t.game.seats[0].hand[7] = 0; // one card played
         EXPECT_FALSE(t.game.MayDouble(0));
         EXPECT_FALSE(t.game.DecideDouble(0));
         EXPECT_EQ(t.game.ChooseDoubling(0), -1);
         EXPECT_FALSE(t.game.DecideAnnouncement(0, nullptr));
         EXPECT_EQ(t.game.announcementCount, 0);
     }},
    {"no doubling in an all-passed game, a 1st Trick game or without doubleRe",
     [](SchafkopfTable& t) {
         // The same hand that doubles in the case above, so each refusal here is due to the game
         // word or the option and not to weak cards.
         const std::vector<int> hand = {Card(3, 'O'), Card(2, 'O'), Card(1, 'O'), Card(3, 'U'),
                                        Card(2, 'U'), Card(1, 'A'), Card(1, 'T'), Card(0, '7')};
         for (GameTypeWord word : {kModExchange | kWordNormal, kWordMarriage}) {
             Playing(t, word, hand, 2);
             EXPECT_FALSE(t.game.MayDouble(0)) << word;
             EXPECT_FALSE(t.game.DecideDouble(0)) << word;
         }
         Playing(t, kWordNormal, hand, 2);
         // Cleared after Playing, which has just switched it on.
         t.options.doubleRe = 0;
         EXPECT_FALSE(t.game.DecideDouble(0));
     }},
    {"a solo declarer says Re at 8 or 16, Resup only at 8, never at 24 or 32",
     [](SchafkopfTable& t) {
         const std::vector<int> hand = {Card(3, 'O'), Card(2, 'O'), Card(1, 'O'), Card(3, 'U'),
                                        Card(0, 'A'), Card(0, 'T'), Card(0, 'K'), Card(2, '7')};
         struct Row {
             int level;
             bool re;
             bool resup;
         };
         // The lower the level, the stronger the solo: 8 carries both answers, 16 only the Re, 24
         // and 32 neither. For the last two rows the resup column is not read, because the loop
         // moves on after the missing Re.
         for (Row row : {Row{8, true, true}, Row{16, true, false}, Row{24, false, false},
                         Row{32, false, false}}) {
             SCOPED_TRACE(row.level);
             Playing(t, kWordSuitSolo, hand, 0);
             t.game.gameType.trumpSuit = 0;
             // The level is written in directly instead of being evaluated from the hand, so the
             // same cards can stand for all four levels. It has to follow Playing, which starts
             // the game afresh for the row.
             t.game.seats[0].typeEval[1] = static_cast<std::int16_t>(row.level); // {0, 4}
             EXPECT_FALSE(t.game.DecideRe(0)) << "no announcement yet";
             EXPECT_FALSE(t.game.DecideAnnouncement(0, nullptr)) << "Re answers a Contra";
             EXPECT_EQ(t.game.announcementCount, 0);
             // A defender says Contra; the declarer answers Re or says nothing.
             ASSERT_TRUE(t.game.MakeAnnouncement(1, kKindContra));
             // DecideRe only answers the question, while DecideAnnouncement also records. That is
             // why the count below is 2 after both calls and not 3.
             EXPECT_EQ(t.game.DecideRe(0), row.re);
             EXPECT_EQ(t.game.DecideAnnouncement(0, nullptr), row.re);
             ASSERT_EQ(t.game.announcementCount, row.re ? 2 : 1);
             // Without a Re there is nothing for a Sup to answer, so the row ends here.
             if (!row.re)
                 continue;
             EXPECT_EQ(t.game.announcements[1].kind, kKindRe);
             EXPECT_EQ(t.game.announcements[1].seat, 0);
             // The defender answers Sup; the declarer Resup only at level 8.
             ASSERT_TRUE(t.game.MakeAnnouncement(1, kKindSup));
             EXPECT_EQ(t.game.DecideResup(0), row.resup);
             EXPECT_EQ(t.game.DecideAnnouncement(0, nullptr), row.resup);
             // At level 8 the list reads Contra, Re, Sup, Resup, which is 4 entries; at level 16
             // it stops at the Sup with 3.
             ASSERT_EQ(t.game.announcementCount, row.resup ? 4 : 3);
             if (row.resup) {
                 EXPECT_EQ(t.game.announcements[3].kind, kKindResup);
                 EXPECT_EQ(t.game.announcements[3].seat, 0);
             }
         }
         // Without supResup the declarer stops at Re, even at level 8.
         Playing(t, kWordSuitSolo, hand, 0);
         // Cleared after Playing, which sets it. Level 8 is used because it does lead to a Resup
         // in the rows above, so the refusal can only come from the option.
         t.options.supResup = 0;
         t.game.gameType.trumpSuit = 0;
         t.game.seats[0].typeEval[1] = 8;
         ASSERT_TRUE(t.game.MakeAnnouncement(1, kKindContra));
         EXPECT_TRUE(t.game.DecideAnnouncement(0, nullptr));
         // MakeAnnouncement takes the Sup although supResup is off, which lets the test reach the
         // point where a Resup would be due. The final count of 3 is Contra, Re and Sup.
         ASSERT_TRUE(t.game.MakeAnnouncement(1, kKindSup)); // recorded directly
         EXPECT_FALSE(t.game.DecideResup(0));
         EXPECT_FALSE(t.game.DecideAnnouncement(0, nullptr));
         EXPECT_EQ(t.game.announcementCount, 3);
     }},
    {"a party with the Herz Ober but neither the Eichel nor the Gras Ober: -2",
     [](SchafkopfTable& t) {
         // Seat 1 holds the two top Obers but does not belong to the party, as no suit is called.
         // The run counts the top trumps missing from the party until the first one held: Eichel
         // and Gras are missing, the Herz Ober ends it, hence -2.
         t.Start(kWordNormal,
                 {{Card(1, 'O'), Card(0, '7'), Card(0, '8'), Card(0, '9'), Card(2, '7'),
                   Card(2, '8'), Card(2, '9'), Card(3, '7')},
                  {Card(3, 'O'), Card(2, 'O')},
                  {},
                  {}},
                 0, 0);
         EXPECT_EQ(t.game.ComputeLaufende(0, -1), -2);
     }},
};

TEST(SchafkopfEvaluation, EdgeCases) {
    for (const EvaluationCase& c : kEvaluationCases) {
        SCOPED_TRACE(c.name);
        SchafkopfTable t;
        // Opens the low thirteen bits of the game mask before the case runs, so a case that needs
        // a single game narrows it afterwards.
        t.options.allowedGames = 0x1FFF;
        c.run(t);
    }
}

// A cautious seat passes a hand whose best game is at level 32 unless it has the lead or the
// last seat late in a series; a bold seat plays it.
TEST(SchafkopfEvaluation, CautiousSeatsAndLevel32) {
    std::mt19937 random(32);
    int lateTaken = 0;
    int boldTaken = 0;
    for (int round = 0; round < 1200; ++round) {
        const std::vector<int> hand = DealtHand(random, false);
        // Evaluates the current hand for seat 1 on a new table, so the calls in one round share
        // the cards but no state. Returns the level of the solo that was bid, or 0 if the bid is
        // not a solo.
        auto soloLevel = [&](int profile, int leader, int played) {
            SchafkopfTable t;
            t.options.allowedGames = 0x1FFF;
            t.game.seriesLength = 36;
            t.game.gamesPlayed = static_cast<std::int16_t>(played);
            t.Start(kWordNone, {{}, hand, {}, {}}, leader, -1);
            t.game.seats[1].profile = static_cast<std::int16_t>(profile);
            t.game.EvaluateGameTypes(1, t.game.seats[1], false);
            const GameType bid = t.game.seats[1].bid;
            if (!t.game.IsSoloWord(bid.word))
                return 0;
            // Clears the low three bits and leaves the base level: 35 becomes 32, and 32 stays as
            // it is.
            return t.game.GetStoredLevel(1, bid.trumpSuit, bid.word) & ~7;
        };
        // Seat 1 neither leads (seat 3 does) nor plays last (seat 2 does).
        EXPECT_NE(soloLevel(3, 3, 30), 32);
        // Only one game of the 36 is left here, yet without the lead or the last seat the cautious
        // profile must still decline.
        EXPECT_NE(soloLevel(8, 3, 35), 32);
        // Leading, early in the series.
        EXPECT_NE(soloLevel(3, 1, 0), 32);
        // Counted and not asserted per hand, since only some random hands have a best game at
        // level 32.
        lateTaken += soloLevel(3, 1, 30) == 32 ? 1 : 0;
        boldTaken += soloLevel(1, 3, 0) == 32 ? 1 : 0;
    }
    // These two counts give the refusals above their meaning: they show that the deals do contain
    // hands at level 32 which a seat is willing to play.
    EXPECT_GT(lateTaken, 0);
    EXPECT_GT(boldTaken, 0);
}

TEST(SchafkopfEvaluation, ChooseSoloPicksTheLongestSuitWithTheLeadBit) {
    SchafkopfTable t;
    // No game is allowed, yet ChooseSolo is expected to bid: it is called directly and has to name
    // a solo from whatever the hand holds.
    t.options.allowedGames = 0;
    // Three Herz and three Gras besides the Obers and Unters: Herz, the lower suit.
    t.Start(kWordNone,
            {{Card(3, 'U'), Card(0, '7'), Card(1, '7'), Card(1, '8'), Card(1, 'K'), Card(2, '7'),
              Card(2, '8'), Card(2, 'K')},
             {},
             {},
             {}},
            3, -1);
    t.game.seats[0].profile = 7;
    t.game.ChooseSolo(0);
    EXPECT_EQ(t.game.seats[0].bid.trumpSuit, 1);
    // The whole word is compared, so kModSoloChoice must be the only modifier set.
    EXPECT_EQ(t.game.seats[0].bid.word, kWordSuitSolo | kModSoloChoice);
}

} // namespace

namespace {

// The base levels of the solo evaluators, row by row as the rules of the game choice set them.
class BaseTables : public SchafkopfComputerPlayer {
  public:
    using SchafkopfComputerBase::SuitRankBase;
    using SchafkopfComputerBase::SuitSoloBase;
    using SchafkopfComputerBase::ThreeRankBase;
    using SchafkopfComputerBase::TwoRankBase;
};

// Rank-mask bits: Eichel, Gras, Herz, Schellen.
constexpr std::uint16_t E = 0x40, G = 0x10, H = 0x04, S = 0x01;

// Counts the suits in a rank mask. Suits sit two bits apart, so Eichel and Herz, 0x40 | 0x04, give
// 2; the odd bits in between are ignored.
int Bits(std::uint16_t mask) {
    int n = 0;
    for (int suit = 0; suit < 4; ++suit)
        n += (mask >> (2 * suit)) & 1;
    return n;
}

// Builds just the fields the base tables need, without dealing cards. The Ober and Unter counts
// are derived from the masks so that they cannot disagree, whereas the trump total is taken as
// given and must be chosen to fit the masks.
SeatBlock Block(std::uint16_t obers, std::uint16_t unters, int kings, int trumps) {
    SeatBlock block{};
    block.oberMask = obers;
    block.unterMask = unters;
    block.oberCount = static_cast<std::int16_t>(Bits(obers));
    block.unterCount = static_cast<std::int16_t>(Bits(unters));
    block.kingCount = static_cast<std::int16_t>(kings);
    block.groupCount[kTrumpGroup] = static_cast<std::int16_t>(trumps);
    block.profile = 7; // normal
    return block;
}

TEST(SchafkopfEvaluation, ThreeRankAndSuitSoloBaseLevels) {
    struct Row {
        std::uint16_t obers, unters;
        int kings, expected;
    };
    // Columns are Obers, Unters, number of Kings and expected level; 8 is the strongest and 0
    // means no game. Kings can make up for missing cards: Eichel and Gras Ober with the Eichel
    // Unter give 0 with two Kings and 32 with four. Length does not replace the top card: Gras and
    // Herz Ober with two Unters and three Kings stay at 0.
    const Row threeRank[] = {
        {E | G | H | S, E, 0, 8},  {E | G | H, E | G, 0, 16}, {E | G | S, E | G, 0, 24},
        {E | G, E | G | H, 0, 24}, {E | G, E | G, 1, 32},     {E | G, E, 2, 0},
        {E | H, E | G | H, 0, 0},  {E, E | G | H, 1, 32},     {G, E | G | H, 1, 0},
        {E | H, E | G | H, 2, 24}, {E | H, E | G, 3, 24},     {E | H, E | H, 3, 32},
        {G | H, E | H, 3, 0},      {G | H, E | G | H, 2, 32}, {E | G, E | G | H, 2, 16},
        {E | G, E | H, 3, 24},     {E | G, E, 4, 32},         {E | G | H | S, E | G, 1, 8},
        {E | G | S, E | G, 2, 16}, {H, E | G | H, 4, 24},     {S, E | G | H, 4, 32},
        {E, E | G | H, 4, 16},     {0, E | G | H | S, 4, 32}, {E | G, E, 1, 0},
    };
    BaseTables game;
    for (const Row& r : threeRank) {
        const SeatBlock block = Block(r.obers, r.unters, r.kings, 0);
        EXPECT_EQ(game.ThreeRankBase(block), r.expected)
            << "O " << r.obers << " U " << r.unters << " K " << r.kings;
    }
    struct SuitRow {
        std::uint16_t obers, unters;
        int trumps, expected;
    };
    // The third column is the trump total. Four Obers give 0 with four trumps, 24 with five and 8
    // with six. Unters can tip the balance: Eichel and Gras Ober with six trumps are worth 0 alone
    // and 32 with the Herz Unter.
    const SuitRow suit[] = {
        {E | G | H | S, 0, 5, 24}, {E | G | H, 0, 5, 0},  {E | G | H | S, 0, 6, 8},
        {E | G | H, 0, 6, 16},     {E | G | S, 0, 6, 24}, {G | H | S, 0, 6, 0},
        {E | G, H, 6, 32},         {E | G, 0, 6, 0},      {G | H, E | G, 6, 32},
        {G | S, E | G, 6, 0},      {E | S, E | G, 7, 0},  {E | G, 0, 7, 32},
        {E | G | H, 0, 7, 16},     {E | G | S, 0, 7, 24}, {E, 0, 8, 32},
        {E | G | S, 0, 8, 16},     {E | G | H, 0, 8, 8},  {E | G | H | S, 0, 4, 0},
    };
    for (const SuitRow& r : suit) {
        const SeatBlock block = Block(r.obers, r.unters, 0, r.trumps);
        EXPECT_EQ(game.SuitSoloBase(block), r.expected) << "O " << r.obers << " T " << r.trumps;
    }
}

TEST(SchafkopfEvaluation, SuitRankAndTwoRankBaseLevels) {
    struct SuitRankRow {
        std::uint16_t mask;
        int trumps, expected;
    };
    // Here one rank is the permanent trump beside the suit. Length and top cards trade off: with
    // seven trumps the Gras card alone gives 0 and the Eichel card 24, while with eight trumps
    // even an empty mask reaches 32.
    const SuitRankRow suitRank[] = {
        {E, 5, 32},         {G, 5, 0},          {E | G, 6, 24},        {E | H, 6, 32},
        {E | G | H, 5, 16}, {E | G | S, 5, 24}, {E | G | H | S, 6, 8}, {0, 6, 0},
        {E, 7, 24},         {G, 7, 0},          {E | G, 7, 16},        {G | H, 7, 24},
        {H | S, 7, 32},     {E | G | S, 7, 16}, {E | G | H, 7, 8},     {0, 8, 32},
        {G, 8, 24},         {E, 8, 16},         {H | S, 8, 16},        {E, 4, 0},
    };
    BaseTables game;
    for (const SuitRankRow& r : suitRank) {
        // The rank mask and its count go in as arguments, so the block carries only the trump
        // total and the profile.
        const SeatBlock block = Block(0, 0, 0, r.trumps);
        EXPECT_EQ(game.SuitRankBase(block, r.mask, Bits(r.mask)), r.expected)
            << "mask " << r.mask << " T " << r.trumps;
    }
    // The order of the two masks matters, the first being the higher rank. The lead is tested
    // through two separate inputs, the game's leader and the block's leadFlag.
    struct TwoRankRow {
        std::uint16_t first, second;
        int leader, profile, leadFlag, expected;
    };
    // Seat 0 leads when the leader is 0.
    const TwoRankRow twoRank[] = {
        {E | G, H, 0, 7, 0, 32},
        {E | G, H, 1, 7, 0, 0},
        {E | G, H, 0, 8, 0, 0},
        {E | G | H, 0, 0, 8, 0, 32},
        {E | H, G | S, 1, 7, 0, 32},
        {E | H, H | S, 1, 7, 0, 0},
        {E | G | H, S, 1, 7, 0, 24},
        {G | H | S, E, 1, 7, 0, 32},
        {E | G | H | S, 0, 1, 7, 0, 24},
        {E, G | H | S | E, 1, 7, 0, 24},
        {G, E | G | H | S, 1, 7, 0, 32},
        {E | G, E | G | H, 1, 7, 0, 16},
        {G | H, E | G | H, 1, 7, 0, 24},
        {H | S, E | G | H, 1, 7, 0, 32},
        {E | G | S, E | G, 1, 7, 0, 16},
        {E | H | S, E | G, 1, 7, 0, 24},
        {E | G | H | S, E, 0, 7, 0, 8},
        {E | G | H | S, E, 1, 7, 0, 16},
        {E | G, E | G | H | S, 1, 7, 0, 16},
        {G | H, E | G | H | S, 1, 7, 0, 24},
        {E | G | H, E | G | H, 1, 7, 1, 8},
        {E | G | H, E | G | H, 0, 7, 0, 16},
        {G | H | S, E | G | H, 1, 7, 0, 24},
        {E | H | S, E | G | H, 1, 7, 0, 16},
        {E | G | H | S, E | G, 1, 7, 0, 8},
        {E | G | H | S, E | G | H, 1, 7, 1, 8},
        {E | G | H | S, E | G | H, 1, 7, 0, 16},
        {G | H | S, E | G | H | S, 1, 7, 1, 16},
        {E | G | H | S, E | G | H | S, 1, 7, 0, 8},
        {E, G, 0, 7, 0, 0},
    };
    // The leader is a member of the game object that all rows share, so it is set anew before each
    // call; otherwise a row would be judged with the lead of the one before. The first two rows
    // differ only in that value and expect 32 and 0.
    for (const TwoRankRow& r : twoRank) {
        SeatBlock block = Block(0, 0, 0, 0);
        block.profile = static_cast<std::int16_t>(r.profile);
        block.leadFlag = static_cast<std::int16_t>(r.leadFlag);
        game.leader = static_cast<std::int16_t>(r.leader);
        EXPECT_EQ(game.TwoRankBase(block, 0, r.first, Bits(r.first), r.second, Bits(r.second)),
                  r.expected)
            << "first " << r.first << " second " << r.second << " leader " << r.leader;
    }
}

// Seven low cards stay fixed and only the singleton and the profile vary. The Eight shows the
// effect of the profile: the same hand is level 8 for profile 7 and level 16 for profile 3.
TEST(SchafkopfEvaluation, BegLevelsByStyle) {
    struct Row {
        char rank; // the singleton of suit 3 beside 7 8, 7 8 and 7 8 9
        int profile, expected;
    };
    // The Ten rates 5 (one in a quarter, counted), the Eight 7 (left out by bold and normal
    // seats), the Nine 6.
    for (Row r : {Row{'T', 7, 24}, Row{'8', 7, 8}, Row{'8', 3, 16}, Row{'9', 7, 16},
                  Row{'9', 9, 16}, Row{'7', 9, 8}}) {
        SchafkopfTable t;
        t.Start(kWordNoTrumps,
                {{Card(3, r.rank), Card(0, '7'), Card(0, '8'), Card(1, '7'), Card(1, '8'),
                  Card(2, '7'), Card(2, '8'), Card(2, '9')},
                 {},
                 {},
                 {}},
                2, -1);
        t.game.seats[0].profile = static_cast<std::int16_t>(r.profile);
        EXPECT_EQ(t.game.EvaluateBeg(t.game.seats[0], 0), r.expected) << r.rank << " " << r.profile;
    }
}

} // namespace
