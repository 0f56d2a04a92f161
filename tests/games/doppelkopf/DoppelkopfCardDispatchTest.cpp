// The computer's card play at the top of the Doppelkopf chain: the phase by trick number, the
// routine each game group, role and place asks, the shown pairs before any phase rule, the
// lowest legal card when no routine plays, and whole random deals of every game.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "DoppelkopfTable.h"
#include "support/AlertRecorder.h"

namespace {

// The game object with every routine the dispatcher reaches noting its name before it
// declines, so that the dispatcher's last resort plays.
class SpyPlayer : public DoppelkopfComputerPlayer {
  public:
    // Names in the order of the calls. It keeps growing until a test clears it, which has to
    // happen after the deal and right before the move under test.
    std::vector<std::string> asked;

    // Returns false so that an override can record its name and decline in one expression.
    bool Note(const char* name) {
        asked.emplace_back(name);
        return false;
    }
    // The overrides that only return Note replace the real routine entirely, so no rule inside it
    // can pick a card and hide which routine was chosen.
    bool PlayOpenMarriage(int) override { return Note("PlayOpenMarriage"); }
    bool LeadNormalGame() override { return Note("LeadNormalGame"); }
    bool FollowLedGroup(int) override { return Note("FollowLedGroup"); }
    bool PlayWhenVoid(int) override { return Note("PlayWhenVoid"); }
    bool FollowMiddlePhase(int, int) override { return Note("FollowMiddlePhase"); }
    bool LeadEndPhase() override { return Note("LeadEndPhase"); }
    bool FollowEndPhase(int, int) override { return Note("FollowEndPhase"); }
    bool PlayVoidEndPhase(int) override { return Note("PlayVoidEndPhase"); }
    // The routines that choose by the seat's place note themselves and then run the real code. Its
    // virtual calls land in the overrides of this class again, so one move leaves two names, for
    // example PlaySoloDeclarer and then LeadAsSoloDeclarer. Returning Note alone would lose the
    // second.
    bool PlaySoloDeclarer() override {
        Note("PlaySoloDeclarer");
        return DoppelkopfComputerPlayer::PlaySoloDeclarer();
    }
    bool PlaySoloDeclarerEnd() override {
        Note("PlaySoloDeclarerEnd");
        return DoppelkopfComputerPlayer::PlaySoloDeclarerEnd();
    }
    bool PlayNoTrumpDeclarer() override {
        Note("PlayNoTrumpDeclarer");
        return DoppelkopfComputerPlayer::PlayNoTrumpDeclarer();
    }
    bool PlaySoloDefender() override {
        Note("PlaySoloDefender");
        return DoppelkopfComputerPlayer::PlaySoloDefender();
    }
    bool PlaySuitSoloDefender() override {
        Note("PlaySuitSoloDefender");
        return DoppelkopfComputerPlayer::PlaySuitSoloDefender();
    }
    bool PlayNoTrumpDefender() override {
        Note("PlayNoTrumpDefender");
        return DoppelkopfComputerPlayer::PlayNoTrumpDefender();
    }
    bool LeadAsSoloDeclarer() override { return Note("LeadAsSoloDeclarer"); }
    bool FollowAsSoloDeclarer(int) override { return Note("FollowAsSoloDeclarer"); }
    bool PlaySoloDeclarerVoid(int) override { return Note("PlaySoloDeclarerVoid"); }
    bool LeadAsSoloDeclarerEnd() override { return Note("LeadAsSoloDeclarerEnd"); }
    bool FollowAsSoloDeclarerEnd(int) override { return Note("FollowAsSoloDeclarerEnd"); }
    bool PlayDeclarerVoidEndGame(int) override { return Note("PlayDeclarerVoidEndGame"); }
    bool LeadNoTrumpDeclarer() override { return Note("LeadNoTrumpDeclarer"); }
    bool FollowNoTrumpDeclarer(int) override { return Note("FollowNoTrumpDeclarer"); }
    bool DiscardWhenVoid(int) override { return Note("DiscardWhenVoid"); }
    bool LeadAsSoloDefender() override { return Note("LeadAsSoloDefender"); }
    bool FollowSuitSoloDefender(int, int) override { return Note("FollowSuitSoloDefender"); }
    bool PlayVoidSuitSoloDefender(int) override { return Note("PlayVoidSuitSoloDefender"); }
    bool LeadNoTrumpDefender() override { return Note("LeadNoTrumpDefender"); }
    bool FollowPlainSuit(int) override { return Note("FollowPlainSuit"); }
    bool DiscardNoTrumpDefender(int) override { return Note("DiscardNoTrumpDefender"); }
};

using Asked = std::vector<std::string>;

// Seat 1 holds no Spades: a Spade led finds it void, a Heart led lets it follow.
const char* const kSeatOneHand = "C-Q C-J D-A D-10 D-K D-9 H-A H-K H-9 C-A C-10 C-K";

// One table serves all cases of a test. Start deals afresh for each case because a move takes a
// card out of seat 1's hand, and options have to be set before Start, which builds the deck from
// them.
class DoppelkopfDispatchTest : public ::testing::Test {
  protected:
    // Several tests expect no alert or exactly one, so alerts recorded by an earlier test must not
    // count.
    void SetUp() override { ResetAlertRecorder(); }

    // A deal of the game with seat 1's hand above; the declarer (or -1) has the game.
    void Start(const GameType& type, int declarer, int leader = 1) {
        std::vector<int> deck = dk::Deck(table.options.withoutNines != 0);
        std::vector<int> first = dk::Cards(kSeatOneHand);
        // Without nines seat 1 loses D-9 and H-9 and keeps ten of its twelve cards. The cards
        // dropped here must be the ones that dk::Deck leaves out, or the search below would look
        // for a card that is not in the deck.
        if (table.options.withoutNines)
            first.erase(std::remove_if(first.begin(), first.end(),
                                       [](int card) { return RankStepOf(card) == 3; }),
                        first.end());
        // Erases one copy per card held, as the pack has two of each. Every card has to be found:
        // erasing at end() is undefined behaviour.
        for (int card : first)
            deck.erase(std::find(deck.begin(), deck.end(), card));
        // The fixed seed gives the same three other hands on every run with the same standard
        // library.
        std::mt19937 random(31);
        std::shuffle(deck.begin(), deck.end(), random);
        const std::size_t per = first.size();
        std::vector<std::vector<int>> hands(4);
        hands[1] = first;
        std::size_t next = 0;
        // Seats 0, 2 and 3 take consecutive runs of the shuffled rest: 36 cards in hands of
        // twelve, or 30 in hands of ten without nines.
        for (int seat : {0, 2, 3})
            for (std::size_t n = 0; n < per; ++n)
                hands[seat].push_back(deck[next++]);
        table.Deal(type, hands, leader);
        // With a declarer the game is announced through Declare; with -1 play starts directly and
        // nobody has a solo.
        if (declarer >= 0)
            table.Declare(declarer, type);
        else
            table.game.StartPlay(-1, false, false, -1);
    }
    // Seat 1 plays at the trick with the leader's card (0: seat 1 leads); answers what it was
    // asked in order.
    Asked MoveSeatOne(int trick, const char* led) {
        SpyPlayer& game = table.game;
        // The trick number is written straight into the game instead of playing the tricks before
        // it. Seat 1 still holds its whole dealt hand, so the same cards are there to follow or be
        // void with at any trick number.
        game.trickNumber = static_cast<std::int16_t>(trick);
        for (auto& card : game.trickCards)
            card = 0;
        // With a card led, seat 0 is the leader and seat 1 plays second; otherwise seat 1 opens
        // the trick. The slots were set to 0 first because 0 stands for a seat that has not played
        // yet.
        game.leader = led ? 0 : 1;
        if (led)
            game.trickCards[0] = static_cast<std::int16_t>(dk::Card(led));
        // Both records are emptied after the setup, so the names and the fall-back totals belong
        // to this single move.
        game.asked.clear();
        game.fallbackCounts.Reset();
        // Every noted routine declines, yet the hand must shrink by exactly one card: the last
        // resort has to play, and only once.
        const int before = static_cast<int>(table.Hand(1).size());
        table.Move(1);
        EXPECT_EQ(static_cast<int>(table.Hand(1).size()), before - 1);
        return game.asked;
    }

    dk::Table<SpyPlayer> table;
};

// Checks the borders between opening, middle and end from both sides, for a leader, a follower and
// a void seat.
TEST_F(DoppelkopfDispatchTest, ThePhaseFollowsTheTrickNumber) {
    struct Case {
        bool withoutNines;
        int trick;
        const char* led; // 0: seat 1 leads
        const char* routine;
    };
    // With nines the middle runs from trick 4 to 9 and the end starts at 10; without nines the end
    // starts at 7. Only a follower sees the border between tricks 3 and 4. A leader gets
    // LeadNormalGame and a void seat PlayWhenVoid right up to the end phase.
    const Case cases[] = {
        {false, 1, "H-9", "FollowLedGroup"},    {false, 3, "H-9", "FollowLedGroup"},
        {false, 4, "H-9", "FollowMiddlePhase"}, {false, 9, "H-9", "FollowMiddlePhase"},
        {false, 10, "H-9", "FollowEndPhase"},   {false, 12, "H-9", "FollowEndPhase"},
        {false, 3, "S-A", "PlayWhenVoid"},      {false, 9, "S-A", "PlayWhenVoid"},
        {false, 10, "S-A", "PlayVoidEndPhase"}, {false, 3, nullptr, "LeadNormalGame"},
        {false, 9, nullptr, "LeadNormalGame"},  {false, 10, nullptr, "LeadEndPhase"},
        {false, 4, "D-J", "FollowMiddlePhase"}, // a trump led
        {true, 3, "H-K", "FollowLedGroup"},     {true, 4, "H-K", "FollowMiddlePhase"},
        {true, 6, "H-K", "FollowMiddlePhase"},  {true, 7, "H-K", "FollowEndPhase"},
        {true, 6, nullptr, "LeadNormalGame"},   {true, 7, nullptr, "LeadEndPhase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "trick " << c.trick << (c.led ? " led " : " lead ")
                                          << (c.led ? c.led : "") << " short " << c.withoutNines);
        // Has to come before Start, which reads the option to build the deck and to trim seat 1's
        // hand.
        table.options.withoutNines = c.withoutNines ? 1 : 0;
        Start({kSuitSchellen, kWordNormal}, -1);
        // The whole list is compared, so a second routine asked after the expected one would fail
        // the case too.
        EXPECT_EQ(MoveSeatOne(c.trick, c.led), Asked{c.routine});
        // The reason shows that the card came from the last resort and not from a rule that
        // happened to choose the same one.
        EXPECT_EQ(table.LastReason(1), Reason(ReasonCode::Lowest));
    }
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(DoppelkopfDispatchTest, ASoloAsksTheRoutineOfItsGroupAndTheSeatsRole) {
    struct Word {
        GameTypeWord word;
        int suit;
        DoppelkopfPlayGroup group;
    };
    // The group is the one the game word is expected to map to. It selects both the expected
    // routines and the cell of the fall-back counter checked below; the suit is kNoTrumpSuit for
    // words that name no trump suit.
    const Word words[] = {
        {kWordPureSuitSolo, kSuitHerz, DoppelkopfPlayGroup::kSoloGroup1},
        {kWordSuitUnter, kSuitGras, DoppelkopfPlayGroup::kSoloGroup1},
        {kWordSuitOber, kSuitEichel, DoppelkopfPlayGroup::kSoloGroup1},
        {kWordUnterKing, kNoTrumpSuit, DoppelkopfPlayGroup::kSoloGroup1},
        {kWordOberUnter, kNoTrumpSuit, DoppelkopfPlayGroup::kSoloGroup1},
        {kWordUnterOber, kNoTrumpSuit, DoppelkopfPlayGroup::kSoloGroup1},
        {kWordSuitSolo, kSuitSchellen, DoppelkopfPlayGroup::kSoloGroup2},
        {kWordOberUnterKing, kNoTrumpSuit, DoppelkopfPlayGroup::kSoloGroup2},
        {kWordUnterSolo, kNoTrumpSuit, DoppelkopfPlayGroup::kSoloGroup3},
        {kWordOberSolo, kNoTrumpSuit, DoppelkopfPlayGroup::kSoloGroup3},
        {kWordKingSolo, kNoTrumpSuit, DoppelkopfPlayGroup::kSoloGroup3},
        {kWordNoTrumps, kNoTrumpSuit, DoppelkopfPlayGroup::kNoTrump},
    };
    // The index into this array is also the phase index of the fall-back counter, so the order
    // must stay opening, middle, end.
    const int tricks[3] = {2, 9, 10}; // opening, middle, end
    for (const Word& w : words) {
        const bool noTrumps = w.group == DoppelkopfPlayGroup::kNoTrump;
        const bool suitGroup = w.group == DoppelkopfPlayGroup::kSoloGroup2;
        for (int phase = 0; phase < 3; ++phase) {
            for (const bool declares : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "word " << w.word << " phase " << phase
                                                  << (declares ? " declarer" : " defender"));
                // Seat 1 leads; it declares, or seat 3 does.
                Start({w.suit, w.word}, declares ? 1 : 3);
                Asked expected;
                // The no-trump declarer is tested before the end phase because it asks the same
                // routine in all three phases. Other declarers switch to the end routine at trick
                // 10, while the defenders' routines depend on the group alone. The first name is
                // the routine for the role, the second the one for the place.
                if (declares && noTrumps)
                    expected = {"PlayNoTrumpDeclarer", "LeadNoTrumpDeclarer"};
                else if (declares && phase == 2)
                    expected = {"PlaySoloDeclarerEnd", "LeadAsSoloDeclarerEnd"};
                else if (declares)
                    expected = {"PlaySoloDeclarer", "LeadAsSoloDeclarer"};
                else if (noTrumps)
                    expected = {"PlayNoTrumpDefender", "LeadNoTrumpDefender"};
                else if (suitGroup)
                    expected = {"PlaySuitSoloDefender", "LeadAsSoloDefender"};
                else
                    expected = {"PlaySoloDefender", "LeadAsSoloDefender"};
                EXPECT_EQ(MoveSeatOne(tricks[phase], nullptr), expected);
                // The place's routine declined: its cell holds the one fall-back.
                const CardFallbackCounts& counts = table.game.fallbackCounts;
                // The counter files a solo's defender under Kontra, even though the expected
                // routines are named after defenders.
                const DoppelkopfRole role =
                    declares ? DoppelkopfRole::kDeclarer : DoppelkopfRole::kKontra;
                // The routine's index is looked up by its name in the counter. If no name matches,
                // it stays -1 and the cell check below has no valid routine to read.
                int routine = -1;
                for (int r = 0; r < static_cast<int>(DoppelkopfRoutine::kCount); ++r)
                    if (expected[1] == counts.RoutineName(r))
                        routine = r;
                EXPECT_EQ(counts.Fallbacks(static_cast<int>(w.group), phase, static_cast<int>(role),
                                           routine),
                          1u);
                // A total of one, together with the one in the expected cell, shows that the move
                // was not counted in another cell as well.
                EXPECT_EQ(counts.TotalFallbacks(), 1u);
            }
        }
    }
    EXPECT_TRUE(RecordedAlerts().empty());
}

// A Heart led finds seat 1 able to follow and a Spade led finds it void, so each pair of cases
// shows both branches of one role's routine.
TEST_F(DoppelkopfDispatchTest, TheSoloRoutinesSplitByTheSeatsPlace) {
    struct Case {
        GameType type;
        bool declares;
        int trick;
        const char* led;
        Asked asked;
    };
    const GameType queens = {kNoTrumpSuit, kWordOberSolo};
    const GameType diamonds = {kSuitSchellen, kWordSuitSolo};
    const GameType noTrumps = {kNoTrumpSuit, kWordNoTrumps};
    // Trick 5 lies in the middle and trick 11 in the end phase. Only the Queens solo's declarer
    // changes routine between them. Its defender uses the normal game's FollowLedGroup and
    // PlayWhenVoid, the latter even at trick 11, where a normal game would ask PlayVoidEndPhase.
    const Case cases[] = {
        {queens, true, 5, "H-9", {"PlaySoloDeclarer", "FollowAsSoloDeclarer"}},
        {queens, true, 5, "S-A", {"PlaySoloDeclarer", "PlaySoloDeclarerVoid"}},
        {queens, true, 11, "H-9", {"PlaySoloDeclarerEnd", "FollowAsSoloDeclarerEnd"}},
        {queens, true, 11, "S-A", {"PlaySoloDeclarerEnd", "PlayDeclarerVoidEndGame"}},
        {queens, false, 5, "H-9", {"PlaySoloDefender", "FollowLedGroup"}},
        {queens, false, 11, "S-A", {"PlaySoloDefender", "PlayWhenVoid"}},
        {diamonds, false, 5, "H-9", {"PlaySuitSoloDefender", "FollowSuitSoloDefender"}},
        {diamonds, false, 5, "S-A", {"PlaySuitSoloDefender", "PlayVoidSuitSoloDefender"}},
        {noTrumps, true, 5, "H-9", {"PlayNoTrumpDeclarer", "FollowNoTrumpDeclarer"}},
        {noTrumps, true, 11, "S-A", {"PlayNoTrumpDeclarer", "DiscardWhenVoid"}},
        {noTrumps, false, 5, "H-9", {"PlayNoTrumpDefender", "FollowPlainSuit"}},
        {noTrumps, false, 5, "S-A", {"PlayNoTrumpDefender", "DiscardNoTrumpDefender"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "word " << c.type.word << " led " << c.led << " trick " << c.trick);
        // When seat 1 does not declare, seat 3 does, which makes seat 1 a defender.
        Start(c.type, c.declares ? 1 : 3);
        EXPECT_EQ(MoveSeatOne(c.trick, c.led), c.asked);
    }
}

TEST_F(DoppelkopfDispatchTest, AnOpenMarriageHasItsOwnRoutineInTheFirstTricksOnly) {
    const GameType marriage = {kSuitSchellen, kWordMarriage};
    struct Case {
        int trick;
        const char* led;
        int marriageTrick;
        const char* routine;
    };
    // A marriageTrick of 0 means the marriage is still open. Up to trick 3 the open marriage has
    // one routine for leading, following and being void. From trick 4, or once the marriage is
    // settled, the routines of the normal game take over.
    const Case cases[] = {
        {1, nullptr, 0, "PlayOpenMarriage"}, {3, "H-9", 0, "PlayOpenMarriage"},
        {3, "S-A", 0, "PlayOpenMarriage"},   {4, "H-9", 0, "FollowMiddlePhase"},
        {3, nullptr, 2, "LeadNormalGame"},   {3, "H-9", 2, "FollowLedGroup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "trick " << c.trick << " decided in " << c.marriageTrick);
        Start(marriage, 3);
        // Written after Start, so that the value of the case stands whatever the declaration left
        // there.
        table.game.marriageTrick = static_cast<std::int16_t>(c.marriageTrick);
        EXPECT_EQ(MoveSeatOne(c.trick, c.led), Asked{c.routine});
        // The play group depends on marriageTrick and not on the trick number: at trick 4 with the
        // marriage open it is still kOpenMarriage, although the middle routine of the normal game
        // was asked.
        EXPECT_EQ(table.game.GetPlayGroup(), c.marriageTrick == 0
                                                 ? DoppelkopfPlayGroup::kOpenMarriage
                                                 : DoppelkopfPlayGroup::kNormal);
    }
    // Reads the state left by the last case, in which the marriage was settled in trick 2 and its
    // declarer, seat 3, counts as Re.
    EXPECT_EQ(table.game.GetRole(3), DoppelkopfRole::kRe);
}

TEST_F(DoppelkopfDispatchTest, TheGameAfterACardExchangeIsPlayedAsTheNormalGame) {
    Start({kSuitSchellen, kWordNormal}, -1);
    // The exchange is a bit added to the normal word once play has started. Choosing the group has
    // to disregard it, or the word would match no game.
    table.game.gameType.word |= kModExchange;
    EXPECT_EQ(MoveSeatOne(4, "H-9"), Asked{"FollowMiddlePhase"});
    EXPECT_EQ(table.game.GetPlayGroup(), DoppelkopfPlayGroup::kNormal);
}

TEST_F(DoppelkopfDispatchTest, AGameWordOfNoGroupIsReportedAndTheLowestLegalCardPlayed) {
    // The first word joins the bits of two solos and the second holds only a modifier, so neither
    // names a game with a play group.
    for (GameTypeWord word : {kWordSuitSolo | kWordUnterSolo, kModThrowIn}) {
        SCOPED_TRACE(word);
        Start({kSuitSchellen, kWordSuitSolo}, 1);
        // The deal and the declaration run with a valid solo; only then is the word replaced, so
        // the move alone meets the odd one.
        table.game.gameType.word = word;
        // Cleared after Start so that the single alert expected below can only come from the move.
        ResetAlertRecorder();
        // Has to be asked before the move, since playing takes the card out of the hand the search
        // looks at.
        const int lowest = table.game.FindLowestLegalCard(1);
        EXPECT_TRUE(MoveSeatOne(5, nullptr).empty());
        EXPECT_EQ(table.game.trickCards[1], lowest);
        EXPECT_EQ(table.LastReason(1), Reason(ReasonCode::Lowest));
        // This check is fatal because the next line reads the first alert.
        ASSERT_EQ(RecordedAlerts().size(), 1u);
        EXPECT_NE(RecordedAlerts()[0].text.find("Game word"), std::string::npos);
        // The fall-back is counted under no group and no routine, but still under the right phase
        // and role: trick 5 is the middle phase, index 1, and seat 1 declared.
        EXPECT_EQ(table.game.fallbackCounts.Fallbacks(static_cast<int>(DoppelkopfPlayGroup::kNone),
                                                      1,
                                                      static_cast<int>(DoppelkopfRole::kDeclarer),
                                                      static_cast<int>(DoppelkopfRoutine::kNone)),
                  1u);
    }
}

// Seat 0 holds both Aces of Diamonds, or both Nines of Diamonds (the special top card) once
// the Aces were shown; the house rules let it show them. A leader shows from trick 10 on (trick 7
// without nines), before any phase rule is asked.
TEST_F(DoppelkopfDispatchTest, AShownPairIsPlayedBeforeAnyPhaseRule) {
    struct Case {
        bool withoutNines;
        int trick;
        int shownBefore;  // the seat that showed the Aces of Diamonds before, -1 none
        const char* card; // the card shown, 0: none
    };
    // Each deck has a case one trick before the first permitted trick, 9 or 6, and one exactly on
    // it, 10 or 7. The last case has seat 2 show the Aces first, so seat 0's Nines become the pair
    // to show.
    const Case cases[] = {
        {false, 9, -1, nullptr}, {false, 10, -1, "D-A"}, {true, 6, -1, nullptr},
        {true, 7, -1, "D-A"},    {false, 10, 2, "D-9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "trick " << c.trick << " short " << c.withoutNines
                                          << " shown " << c.shownBefore);
        // A table of its own for each case, because the seat that showed a pair is kept in the
        // game and must not carry over to the next case.
        dk::Table<SpyPlayer> t;
        t.options.diamondAcesTop = 1;
        t.options.specialPairTop = 1;
        t.options.withoutNines = c.withoutNines ? 1 : 0;
        t.options.specialTopCard = dk::Card("D-9");
        // Once another seat showed the Aces of Diamonds, seat 0 holds only the special pair.
        const std::string hand = c.withoutNines      ? "D-A D-A C-K S-K H-K C-A S-A H-A C-J S-J"
                                 : c.shownBefore < 0 ? "D-A D-A D-9 D-9 C-K S-K H-K C-A S-A H-A"
                                                     : "D-9 D-9 D-K D-K C-K S-K H-K C-A S-A H-A";
        std::vector<int> deck = dk::Deck(c.withoutNines);
        const std::vector<int> first = dk::Cards(hand);
        for (int card : first)
            deck.erase(std::find(deck.begin(), deck.end(), card));
        std::vector<std::vector<int>> hands(4);
        hands[0] = first;
        // Every seat gets ten cards. With nines this leaves 8 of the 48 undealt, which does no
        // harm as only one card is played; without nines all 40 are dealt.
        for (int seat = 1, next = 0; seat < 4; ++seat)
            for (std::size_t n = 0; n < first.size(); ++n)
                hands[seat].push_back(deck[next++]);
        t.Deal({kSuitSchellen, kWordNormal}, hands, 0);
        t.game.StartPlay(-1, false, false, -1);
        // Recorded after play has started and before the move; -1 says that nobody has shown the
        // Aces yet.
        t.game.SetDiamondAceSeat(c.shownBefore);
        t.game.trickNumber = static_cast<std::int16_t>(c.trick);
        t.game.asked.clear();
        t.Move(0);
        if (c.card) {
            // An empty list proves the order: had any phase routine been asked first, its name
            // would be here even though it declined.
            EXPECT_TRUE(t.game.asked.empty());
            EXPECT_EQ(t.game.trickCards[0], dk::Card(c.card));
            EXPECT_EQ(t.LastReason(0), Reason(ReasonCode::PointLead));
            // Showing a pair must also be recorded, in the field that belongs to the pair: seat 0
            // as the Aces' seat, or as the special pair's seat when the Aces were shown before.
            EXPECT_EQ(c.shownBefore < 0 ? t.game.diamondAcesSeat : t.game.specialPairSeat, 0);
        } else {
            // One trick too early the move goes the ordinary way to the lead routine, and no seat
            // is recorded for the Aces.
            EXPECT_EQ(t.game.asked, Asked{"LeadNormalGame"});
            EXPECT_EQ(t.game.diamondAcesSeat, -1);
        }
    }
}

// Third to a Clubs trick of 21 points at trick 10, void in Clubs: the Aces of Diamonds are shown
// before the void routine is asked.
TEST_F(DoppelkopfDispatchTest, ASeatThatCannotFollowShowsItsPairBeforeTheVoidRoutine) {
    table.options.diamondAcesTop = 1;
    // No Clubs in this hand, so seat 0 may play any card on the Clubs trick below, its Diamonds
    // included.
    const std::vector<int> first = dk::Cards("D-A D-A D-9 D-9 S-K H-K S-A H-A S-9 H-9");
    std::vector<int> deck = dk::Deck(false);
    for (int card : first)
        deck.erase(std::find(deck.begin(), deck.end(), card));
    std::vector<std::vector<int>> hands(4);
    hands[0] = first;
    for (int seat = 1, next = 0; seat < 4; ++seat)
        for (int n = 0; n < 10; ++n)
            hands[seat].push_back(deck[next++]);
    // Seat 2 leads, so the order is 2, 3, 0, 1 and seat 0 plays third.
    table.Deal({kSuitSchellen, kWordNormal}, hands, 2);
    SpyPlayer& game = table.game;
    game.StartPlay(-1, false, false, -1);
    game.trickNumber = 10;
    // The Ace counts 11 and the Ten 10, which makes the 21 points on the table. Both cards are
    // written into the trick directly, without a move by seats 2 and 3.
    game.trickCards[2] = static_cast<std::int16_t>(dk::Card("C-A"));
    game.trickCards[3] = static_cast<std::int16_t>(dk::Card("C-10"));
    game.asked.clear();
    EXPECT_EQ(table.Move(0), dk::Card("D-A"));
    EXPECT_TRUE(game.asked.empty());
    EXPECT_EQ(game.diamondAcesSeat, 0);
    EXPECT_EQ(table.LastReason(0), Reason(ReasonCode::PointLead));
}

// --- whole deals ---

struct DealKind {
    const char* name;
    GameTypeWord word;
    bool suitGame; // the solo names a trump suit
};

// A random deal of the kind played to its end by the computer seats: every card legal, one
// card per move, every trick booked, all card points taken.
class RandomDeals {
  public:
    // The one generator supplies the profiles, the leader, the declarer, the suit and the
    // shuffles, so a failing deal can be repeated from its seed. Switching the house rules on lets
    // the shown pairs occur in these deals too.
    RandomDeals(bool withoutNines, std::uint32_t seed) : random(seed) {
        table.options.withoutNines = withoutNines ? 1 : 0;
        table.options.diamondAcesTop = 1;
        table.options.specialPairTop = 1;
        table.options.heartsTrickPoint = 1;
        table.options.foxLastTrickPoint = 1;
    }

    void Play(const DealKind& kind) {
        DoppelkopfComputerPlayer& game = table.game;
        for (int seat = 0; seat < 4; ++seat) {
            // Profiles run from 1 to 25, as the remainder is 0 to 24. The seat's style is set up
            // again after each change of profile.
            game.seats[seat].profile = static_cast<std::int16_t>(1 + random() % 25);
            game.InitSeatStyle(seat);
        }
        const int leader = static_cast<int>(random() % 4);
        const int declarer = static_cast<int>(random() % 4);
        GameType type = {kind.suitGame ? static_cast<int>(random() % 4) : kNoTrumpSuit, kind.word};
        if (kind.word == kWordNormal || kind.word == kWordMarriage || kind.word == kModSoloChoice)
            type.trumpSuit = kSuitSchellen;
        // Every kind is dealt as a normal Diamonds game first. The actual game is set afterwards,
        // by the branches below.
        table.DealShuffled(random, {kSuitSchellen, kWordNormal}, leader);
        // Must come before the declaration, because it deals the changed hands anew.
        if (kind.word == kWordMarriage)
            GiveBothClubsQueens(declarer);
        if (kind.word == kWordNormal) {
            game.StartPlay(-1, false, false, -1);
        } else if (kind.word == (kWordNormal | kModExchange)) {
            // Play starts with the plain normal word and the exchange bit is added afterwards, the
            // same order as in the test of the exchange above.
            game.StartPlay(-1, false, false, -1);
            game.gameType.word |= kModExchange;
        } else if (kind.word == kModSoloChoice) {
            // A seat that must play a solo chooses it.
            game.ChooseSolo(declarer);
            game.StartPlay(declarer, true, true, -1);
        } else {
            table.Declare(declarer, type, true);
        }
        const int cardsPerHand = game.GetCardsPerHand();
        int points = 0;
        for (int trick = 1; trick <= cardsPerHand; ++trick) {
            ASSERT_EQ(game.trickNumber, trick);
            // Kept because ending the trick passes the lead on, while ClearTrick still needs the
            // seat that led this one.
            const int first = game.leader;
            for (int n = 0; n < 4; ++n)
                PlayOne((first + n) % 4, first);
            // The points are counted while the four cards still lie there, before EndTrick books
            // them to a seat.
            points += game.CountTrickPoints(true);
            std::uint8_t changed = 0;
            game.EndTrick(&changed);
            table.ClearTrick(first);
        }
        int taken = 0;
        for (int seat = 0; seat < 4; ++seat) {
            taken += game.cardPoints[seat];
            EXPECT_TRUE(table.Hand(seat).empty());
        }
        // Ace 11, Ten 10, King 4, Queen 3 and Jack 2 make 30 a suit, 120 for four suits and 240
        // with every card twice. Nines count nothing, so the sum holds for both decks. The first
        // check adds up the tricks, the second what the seats were credited with.
        EXPECT_EQ(points, 240);
        EXPECT_EQ(taken, 240);
        ++deals;
    }

    dk::Table<> table;
    long deals = 0;
    long cards = 0;

  private:
    // Swaps each Queen of Clubs held elsewhere for the holder's first card that is not one, so all
    // hands keep their size. If the holder has neither, the first swap fills its first place and
    // the second passes over that place and takes the next. If it has both already, nothing is
    // swapped and the same hands are dealt again.
    void GiveBothClubsQueens(int holder) {
        const int queen = dk::Card("C-Q");
        std::vector<std::vector<int>> hands(4);
        for (int s = 0; s < 4; ++s)
            hands[s] = table.Hand(s);
        for (int s = 0; s < 4; ++s)
            for (int& card : hands[s])
                if (card == queen && s != holder)
                    for (int& mine : hands[holder])
                        if (mine != queen) {
                            std::swap(card, mine);
                            break;
                        }
        table.Deal(table.game.gameType, hands, table.game.leader);
    }

    void PlayOne(int seat, int first) {
        DoppelkopfComputerPlayer& game = table.game;
        // Copied before the move, as both the legal cards and the size check need the hand as it
        // was.
        const std::vector<int> hand = table.Hand(seat);
        // The cards the rules allow: any on the lead, else the led group when the seat holds it.
        std::vector<int> legal;
        // 0 marks the lead, on which every card is legal.
        const int led = seat == first ? 0 : game.trickCards[first];
        // Groups are compared and not printed suits, so a trump of any suit follows a trump led.
        // The test works this out itself instead of asking the player for its legal cards.
        for (int card : hand)
            if (led == 0 || game.GetSuitGroup(card) == game.GetSuitGroup(led))
                legal.push_back(card);
        // No card of the led group means the seat is void and may play its whole hand.
        if (legal.empty())
            legal = hand;
        const int card = table.Move(seat);
        ASSERT_NE(std::find(legal.begin(), legal.end(), card), legal.end())
            << "seat " << seat << " played " << card << " in trick " << game.trickNumber;
        ASSERT_EQ(table.Hand(seat).size(), hand.size() - 1) << "seat " << seat;
        ++cards;
    }

    std::mt19937 random;
};

TEST(DoppelkopfRandomDeals, EveryGameIsPlayedToItsEndWithLegalCards) {
    const DealKind kinds[] = {
        {"normal game", kWordNormal, false},
        {"after a card exchange", kWordNormal | kModExchange, false},
        {"marriage", kWordMarriage, false},
        {"required solo", kModSoloChoice, false},
        {"pure suit solo", kWordPureSuitSolo, true},
        {"suit solo", kWordSuitSolo, true},
        {"Jacks", kWordUnterSolo, false},
        {"Queens", kWordOberSolo, false},
        {"suit-Jacks", kWordSuitUnter, true},
        {"suit-Queens", kWordSuitOber, true},
        {"no trumps", kWordNoTrumps, false},
        {"Jacks-Kings", kWordUnterKing, false},
        {"Queens-Jacks", kWordOberUnter, false},
        {"Jacks-Queens", kWordUnterOber, false},
        {"Kings", kWordKingSolo, false},
        {"Queens-Jacks-Kings", kWordOberUnterKing, false},
    };
    // Sixteen kinds with two decks and twelve deals each make 384 deals: 192 of 48 cards and 192
    // of 40, or 16896 cards in all.
    const long perKind = 12;
    // Reset only once, so the check at the end covers the alerts of all deals.
    ResetAlertRecorder();
    long deals = 0, cards = 0, fallbacks = 0;
    char report[8192];
    for (const bool withoutNines : {false, true}) {
        for (const DealKind& kind : kinds) {
            SCOPED_TRACE(::testing::Message() << kind.name << " short " << withoutNines);
            // A fresh table and seed for each kind and deck; the twelve deals share them, so the
            // counters below add up over all twelve.
            RandomDeals run(withoutNines, 4000u + kind.word + (withoutNines ? 1 : 0));
            for (long d = 0; d < perKind; ++d) {
                run.Play(kind);
                // A failed ASSERT leaves only the function it stands in, here Play or PlayOne. The
                // test has to look for it itself, or it would go on dealing from a broken state.
                if (::testing::Test::HasFatalFailure())
                    return;
            }
            const CardFallbackCounts& counts = run.table.game.fallbackCounts;
            // Every card played must also have been counted by the dispatcher; otherwise a total
            // of no fall-backs would prove little.
            EXPECT_EQ(counts.TotalCards(), static_cast<std::uint32_t>(run.cards));
            // Every seat of every game plays by the rules: no cell of any group, phase, role or
            // routine falls back to the lowest legal card.
            for (int group = 0; group < static_cast<int>(DoppelkopfPlayGroup::kCount); ++group)
                for (int phase = 0; phase < CardFallbackCounts::kPhases; ++phase)
                    for (int role = 0; role < static_cast<int>(DoppelkopfRole::kCount); ++role)
                        for (int r = 0; r < static_cast<int>(DoppelkopfRoutine::kCount); ++r)
                            EXPECT_EQ(counts.Fallbacks(group, phase, role, r), 0u)
                                << counts.GroupName(group) << " phase " << phase << " role "
                                << role << " " << counts.RoutineName(r);
            EXPECT_EQ(counts.TotalFallbacks(), 0u);
            deals += run.deals;
            cards += run.cards;
            fallbacks += static_cast<long>(counts.TotalFallbacks());
            counts.WriteReport(report, sizeof report);
            std::printf("%s%s:\n%s", kind.name, withoutNines ? " without nines" : "", report);
        }
    }
    std::printf("deals %ld, computer cards %ld, fall-backs %ld\n", deals, cards, fallbacks);
    // Each alert becomes a failure of its own with its text, without stopping at the first.
    for (const AlertBox& box : RecordedAlerts())
        ADD_FAILURE() << box.caption << ": " << box.text;
}

} // namespace
