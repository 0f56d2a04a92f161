// The normal game's card choices on positions worked out by hand: the hands the seats hold,
// the cards gone in earlier tricks, the cards of the current trick before the seat asked, and
// the card and reason expected of it. Each row names the practice it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoppelkopfTable.h"
#include "support/AlertRecorder.h"

namespace {

using G = DoppelkopfComputerPlayer;

// What the seat is asked: its whole move as the table asks for it, or one routine alone.
enum class Ask {
    kMove,
    kKeepTrumpForPointTarget,
    kLowestStrongTrump,
    kTwoTricksLeft,
    kEndGame,
};

struct Spot {
    const char* name;
    bool withoutNines;
    const char* hands[4]; // what each seat holds now, the cards of the current trick included
    const char* gone;     // the cards of the earlier tricks
    int trick;
    int leader;
    const char* before; // the cards of the current trick from the leader, before the seat asked
    int seat;
    int profile;
    int reSeats;       // bit per seat of the Re party
    bool partiesKnown; // both parties listed
    int points[4];     // card points taken so far
    bool charlieLastTrick;
    Ask ask;
    const char* expected; // "" for no card
    int reason;           // -1: not checked
    // The trump the seat's partners have shown (by an earlier Queen or announcement): what
    // the seat reads of its partner's trumps. Empty when nothing is shown.
    const char* partnerShows = "";
};

class NormalPlay {
  public:
    explicit NormalPlay(const Spot& spot) {
        table.options.withoutNines = spot.withoutNines ? 1 : 0;
        table.options.foxCaughtPoint = 1;
        table.options.charlieLastTrickPoint = spot.charlieLastTrick ? 1 : 0;
        table.options.secondHeartTenWins = 0;
        std::vector<std::vector<int>> hands(4);
        for (int s = 0; s < 4; ++s)
            hands[s] = dk::Cards(spot.hands[s]);
        table.Deal({kSuitSchellen, kWordNormal}, hands, spot.leader);
        G& g = table.game;
        g.trickNumber = static_cast<std::int16_t>(spot.trick);
        for (int card : dk::Cards(spot.gone))
            AddToRankMask(&g.playedMasks[RankCodeOf(card)], SuitOf(card));
        for (int s = 0; s < 4; ++s) {
            g.seats[s].profile = static_cast<std::int16_t>(s == spot.seat ? spot.profile : 11);
            g.InitSeatStyle(s);
            g.seats[s].inDeclarerParty = static_cast<std::int16_t>((spot.reSeats >> s) & 1);
            g.cardPoints[s] = static_cast<std::int16_t>(spot.points[s]);
        }
        if (spot.partiesKnown)
            g.ListPartiesFromFlags();
        if (*spot.partnerShows) {
            const int mine = (spot.reSeats >> spot.seat) & 1;
            for (int s = 0; s < 4; ++s) {
                if (s == spot.seat || ((spot.reSeats >> s) & 1) != mine)
                    continue;
                TrumpEvidence& shown = g.announceRecords[s].trumpEvidence;
                shown.shownCard = static_cast<std::int16_t>(dk::Card(spot.partnerShows));
                shown.shownBoth = 0;
            }
        }
        table.PlayBefore(spot.leader, spot.before);
    }

    // The card the seat put into the trick (0 none).
    int Run(const Spot& spot) {
        G& g = table.game;
        const int s = spot.seat;
        if (spot.ask == Ask::kMove)
            return table.Move(s);
        g.SetSeatToAct(s);
        g.AnalysePartners(s);
        const int best = g.GetBestCardSoFar();
        const bool follows = s != g.leader && g.CanFollowSuit(s);
        switch (spot.ask) {
        case Ask::kKeepTrumpForPointTarget:
            answered = g.KeepTrumpForPointTarget(s, best);
            break;
        case Ask::kLowestStrongTrump:
            answered = g.PlayLowestStrongTrump(s, 0);
            break;
        case Ask::kTwoTricksLeft:
            answered = g.PlayTrumpTwoTricksLeft(s, best, follows);
            break;
        case Ask::kEndGame:
            answered = g.PlayTrumpEndGame(s, best, follows);
            break;
        case Ask::kMove:
            break;
        }
        return g.trickCards[s];
    }

    dk::Table<> table;
    // What a routine asked alone answered: whether it played (the caller goes on when not).
    bool answered = false;
};

constexpr int kNone = 0;
constexpr int kReSeats03 = 0b1001;
constexpr int kReSeats02 = 0b0101;

// The trumps gone before the last two tricks in the Charlie position: every Queen but the
// seat's Queen of Clubs, both Heart Tens, the other Club Jack.
constexpr const char* kQueensGone =
    "C-Q D-Q D-Q H-Q H-Q S-Q S-Q H-10 H-10 C-J";

// Two tricks left with every Queen and Jack gone: which Diamonds are still out decides.
#define DK_QUEENS_JACKS_GONE                                                                 \
    "H-10 H-10 C-Q C-Q S-Q S-Q H-Q H-Q D-Q D-Q C-J C-J S-J S-J H-J H-J D-J D-J "
// Out: one Ace of Diamonds.
constexpr const char* kAllButAnAceGone = DK_QUEENS_JACKS_GONE "D-A D-10 D-10 D-K D-9";
// Out: an Ace and a Ten of Diamonds.
constexpr const char* kAllButAceAndTenGone = DK_QUEENS_JACKS_GONE "D-A D-10 D-K D-9";
// Out: an Ace of Diamonds; the second seat holds the other Ten and King.
constexpr const char* kAllButAnAceAndPairGone = DK_QUEENS_JACKS_GONE "D-A D-10 D-K D-9 D-9";
// As above, a King of Diamonds still out.
constexpr const char* kKingStillOut = DK_QUEENS_JACKS_GONE "D-A D-10 D-9 D-9";
// Out: only the seat's Heart Ten and Club Queen.
constexpr const char* kAllButTopPairGone =
    "H-10 C-Q S-Q S-Q H-Q H-Q D-Q D-Q C-J C-J S-J S-J H-J H-J D-J D-J D-A D-A D-10 D-10 D-K D-K "
    "D-9 D-9";
// Out: the second seat's Heart Ten and Club Queen, the King led and an Ace of Diamonds.
constexpr const char* kTopPairKingAceOut =
    "H-10 C-Q S-Q S-Q H-Q H-Q D-Q D-Q C-J C-J S-J S-J H-J H-J D-J D-J D-A D-10 D-10 D-K D-9 D-9";
// Out: the seat's Heart Ten alone, and an Ace of Clubs gone.
constexpr const char* kHeartTenOut =
    "H-10 C-Q C-Q S-Q S-Q H-Q H-Q D-Q D-Q C-J C-J S-J S-J H-J H-J D-J D-J D-A D-A D-10 D-10 D-K "
    "D-K D-9 D-9 C-A";
// Out: the seat's Heart Ten and a Nine of Diamonds, the last two trumps.
constexpr const char* kHeartTenAndNineOut =
    "H-10 C-Q C-Q S-Q S-Q H-Q H-Q D-Q D-Q C-J C-J S-J S-J H-J H-J D-J D-J D-A D-A D-10 D-10 D-K "
    "D-K D-9";
// Every Spade gone but the three in the current trick.
constexpr const char* kSpadesGone = "S-A S-10 S-K S-9 S-9";
// Every trump gone.
constexpr const char* kAllTrumpsGone = DK_QUEENS_JACKS_GONE "D-A D-A D-10 D-10 D-K D-K D-9 D-9";
#undef DK_QUEENS_JACKS_GONE

const Spot kSpots[] = {
    // A strong Re seat says "Re" and shows its party with its Queen in the first trick.
    {"strong Re hand leads the Club Queen with Re", false,
     {"H-10 H-10 C-Q D-9 D-K H-A S-A C-A C-A H-9 S-9 C-9", "", "", ""}, "", 1, 0, "", 0, 16,
     kReSeats03, false, {}, true, Ask::kMove, "C-Q", 16},
    {"strong Re hand with the Spade Queen leads it with Re", false,
     {"H-10 H-10 C-Q S-Q D-9 H-A S-A C-A C-A H-9 S-9 C-9", "", "", ""}, "", 1, 0, "", 0, 16,
     kReSeats03, false, {}, true, Ask::kMove, "S-Q", 16},
    {"without the Aces the Club Queen goes without Re", false,
     {"H-10 H-10 C-Q S-Q D-9 H-K S-K C-K C-K H-9 S-9 C-9", "", "", ""}, "", 1, 0, "", 0, 16,
     kReSeats03, false, {}, true, Ask::kMove, "C-Q", 16},
    // The end phase, three or more tricks left: the fox goes onto the partner's safe trick.
    {"fox smeared onto the partner's safe trick", true,
     {"S-A", "S-K", "S-10", "D-A D-K H-J C-K"}, "", 7, 0, "S-A S-K S-10", 3, 11, kReSeats03, true,
     {}, true, Ask::kMove, "D-A", Reason(ReasonCode::ExtraPointCard)},
    {"without trumps the Ace is smeared, not a King", true,
     {"S-A", "S-K", "S-10", "H-A H-K C-K C-K"}, "", 7, 0, "S-A S-K S-10", 3, 11, kReSeats03, true,
     {}, true, Ask::kMove, "H-A", -1},
    // With every trump gone the end phase's own smear is left to the weakest seats; a skilled
    // seat hands the card to the void routine, which smears onto the partner's trick too.
    {"every trump gone: the skilled seat smears through the void routine", false,
     {"S-A", "S-K", "S-10", "H-A H-K"}, kAllTrumpsGone, 10, 0, "S-A S-K S-10", 3, 11, kReSeats03,
     true, {}, true, Ask::kMove, "H-A", -1},
    {"every trump gone: a weak seat still smears", false,
     {"S-A", "S-K", "S-10", "H-A H-K"}, kAllTrumpsGone, 10, 0, "S-A S-K S-10", 3, 5, kReSeats03,
     true, {}, true, Ask::kMove, "H-A", -1},
    // Two tricks left: the Club Jack is kept for the last trick, the higher sure trump goes.
    {"Charlie kept, the sure Queen goes", false,
     {"H-9 S-9", "D-K C-10", "D-9 C-K", "C-J C-Q"}, kQueensGone, 11, 1, "D-K D-9", 3, 16,
     kReSeats03, true, {}, true, Ask::kMove, "C-Q", Reason(ReasonCode::PointLead)},
    // The third seat with two trumps, no sure trump, a partner with trumps who has played:
    // the cheaper of its trumps goes into the opponents' trick.
    {"third seat gives its cheaper second trump", false,
     {"H-9 S-9", "S-Q C-10", "D-9 C-K", "D-10 D-J"}, "H-10 H-10", 11, 1, "S-Q D-9", 3, 11,
     kReSeats03, false, {}, true, Ask::kMove, "D-J", 42},
    // Keeping the upper trump while the rest of the points can still make the target.
    {"lower trump given, the rest still makes the target", false,
     {"S-K S-Q", "C-Q D-9", "D-K D-10", "C-10 H-A"}, "", 11, 1, "C-Q", 2, 11, kReSeats02, true,
     {60, 50, 40, 45}, true, Ask::kKeepTrumpForPointTarget, "D-K", Reason(ReasonCode::PointLead)},
    {"no keeping when the rest falls short of the target", false,
     {"S-K S-Q", "C-Q D-9", "D-K D-10", "C-10 H-A"}, "", 11, 1, "C-Q", 2, 11, kReSeats02, true,
     {58, 52, 40, 45}, true, Ask::kKeepTrumpForPointTarget, "", -1},
    // Without a trump neither end-game operation plays.
    {"no trump: two tricks left plays nothing", false,
     {"S-A", "S-K", "S-10", "H-A H-K"}, "", 11, 0, "S-A S-K S-10", 3, 16, kReSeats03, true, {},
     true, Ask::kTwoTricksLeft, "", -1},
    {"no trump: the end game plays nothing", true,
     {"S-A", "S-K", "S-10", "H-A H-K C-K C-K"}, "", 7, 0, "S-A S-K S-10", 3, 16, kReSeats03, true,
     {}, true, Ask::kEndGame, "", -1},
    // Following a plain suit: the last seat takes an untrumped trick with its top card; a
    // seat whose opponents trumped keeps its points.
    {"last seat takes the plain trick with its Ace", false,
     {"S-K", "S-9", "S-10", "S-A S-9 D-9 C-K"}, "", 5, 0, "S-K S-9 S-10", 3, 11, kReSeats03, true,
     {}, true, Ask::kMove, "S-A", Reason(ReasonCode::Highest)},
    {"opponents trumped: the low card follows", false,
     {"S-A", "D-9", "S-K", "S-10 S-9 D-K H-9"}, "", 5, 0, "S-A D-9 S-K", 3, 11, kReSeats03, true,
     {}, true, Ask::kMove, "S-9", -1},
    // Void and last in the end phase, the opponents' trick: the lowest trump that takes it.
    {"void last seat ruffs the opponents' trick cheaply", false,
     {"S-A", "S-K", "S-9", "C-K D-9 D-K"}, "", 10, 0, "S-A S-K S-9", 3, 11, 0b1100, true, {},
     true, Ask::kMove, "D-9", Reason(ReasonCode::TakeTrick)},
    // The lowest strong trump: none when every trump is strong.
    {"all trumps strong: no lowest strong trump", false,
     {"", "", "", "H-10 H-10 C-Q"}, "", 10, 3, "", 3, 11, kReSeats03, true, {}, true,
     Ask::kLowestStrongTrump, "", -1},
    {"the lowest of the strong run", false,
     {"", "", "", "D-9 C-Q H-10"}, "", 10, 3, "", 3, 11, kReSeats03, true, {}, true,
     Ask::kLowestStrongTrump, "C-Q", Reason(ReasonCode::SureWinner)},
    // Following a plain suit nobody trumped with a hand that holds the rest of the suit: the
    // top card goes before the partner, who plays last and may take the trick.
    {"rest of the suit in hand, partner last: the top card", false,
     {"S-A H-9", "S-10 S-K S-9", "H-A", "C-A"}, "S-A S-10 S-K S-9", 5, 0, "S-A", 1, 11, 0b1010,
     true, {}, true, Ask::kMove, "S-10", Reason(ReasonCode::Highest)},
    {"a card of the suit still out: the low card", false,
     {"S-A H-9", "S-10 S-K S-9", "H-A", "C-A"}, "S-A S-10 S-K", 5, 0, "S-A", 1, 11, 0b1010, true,
     {}, true, Ask::kMove, "S-9", -1},
    {"two cards of the suit only: the low card", false,
     {"S-A H-9", "S-10 S-9", "H-A", "C-A"}, "S-A S-10 S-K S-K S-9", 5, 0, "S-A", 1, 11, 0b1010,
     true, {}, true, Ask::kMove, "S-9", -1},
    {"partner third, not last: the low card", false,
     {"S-A H-9", "S-10 S-K S-9", "C-A", "H-A"}, "S-A S-10 S-K S-9", 5, 0, "S-A", 1, 11, 0b0110,
     true, {}, true, Ask::kMove, "S-9", -1},
    // Two tricks left, the second seat void in the led suit, no sure trump, its partner's
    // trumps gone: behind its partner's lead the low trump when a single higher trump is out.
    {"second seat, one higher trump out: the low trump", false,
     {"S-A H-9", "D-K D-9", "D-A S-9", "S-10 C-9"}, kAllButAnAceGone, 11, 0, "S-A", 1, 11, 0b0011,
     true, {}, true, Ask::kTwoTricksLeft, "D-9", Reason(ReasonCode::TrumpUpToJack)},
    {"second seat, two higher trumps out: no card", false,
     {"S-A H-9", "D-K D-9", "D-A S-9", "D-10 C-9"}, kAllButAceAndTenGone, 11, 0, "S-A", 1, 11,
     0b0011, true, {}, true, Ask::kTwoTricksLeft, "", -1},
    // Before its partner, with two trumps that stand alike against the trumps out and a copy
    // of the lower one gone: the high trump; with the lower one's copy still out nothing.
    {"second seat before the partner, trumps alike: the high trump", false,
     {"S-A D-A", "D-10 D-K", "S-9 H-9", "S-10 C-9"}, kAllButAnAceAndPairGone, 11, 0, "S-A", 1, 11,
     0b0110, true, {}, true, Ask::kTwoTricksLeft, "D-10", Reason(ReasonCode::Highest)},
    {"second seat before the partner, the lower trump's copy out: no card", false,
     {"S-A D-A", "D-10 D-K", "S-9 H-9", "S-10 D-K"}, kKingStillOut, 11, 0, "S-A", 1, 11, 0b0110,
     true, {}, true, Ask::kTwoTricksLeft, "", -1},
    // Before the partner, the other Heart Ten gone, following a trump lead its second trump
    // takes: the lowest trump that takes the trick.
    {"second seat before the partner, the next trump takes: the lowest winner", false,
     {"D-K S-9", "H-10 C-Q", "S-A H-9", "D-A C-9"}, kTopPairKingAceOut, 11, 0, "D-K", 1, 11,
     0b0110, true, {}, true, Ask::kTwoTricksLeft, "C-Q", Reason(ReasonCode::TakeTrick)},
    // A single sure trump, void behind the partner's safe Ace: the side card goes, the trump
    // stays for the last trick; an Ace still out makes the trick unsafe and the trump goes.
    {"second seat, one sure trump, the partner's trick safe: the side card", false,
     {"C-A S-A", "H-10 S-9", "C-K H-9", "C-10 S-K"}, kHeartTenOut, 11, 0, "C-A", 1, 11, 0b0011,
     true, {}, true, Ask::kTwoTricksLeft, "S-9", -1},
    {"second seat, one sure trump, the partner's trick open: the trump", false,
     {"C-K S-A", "H-10 S-9", "C-A H-9", "C-10 S-K"}, kHeartTenOut, 11, 0, "C-K", 1, 11, 0b0011,
     true, {}, true, Ask::kTwoTricksLeft, "H-10", -1},
    // Two sure trumps behind the partner's lead: the low one under 10 points in the trick, the
    // high one from 10 points on.
    {"second seat with two sure trumps, 4 points in the trick: the low trump", false,
     {"S-K H-9", "H-10 C-Q", "S-9 H-A", "S-A C-9"}, kAllButTopPairGone, 11, 0, "S-K", 1, 11,
     0b0011, true, {}, true, Ask::kTwoTricksLeft, "C-Q", Reason(ReasonCode::Lowest)},
    {"second seat with two sure trumps, 10 points in the trick: the high trump", false,
     {"S-10 H-9", "H-10 C-Q", "S-9 H-A", "S-A C-9"}, kAllButTopPairGone, 11, 0, "S-10", 1, 11,
     0b0011, true, {}, true, Ask::kTwoTricksLeft, "H-10", Reason(ReasonCode::Highest)},
    // The third seat whose second trump is no cheaper: a King is too dear to take the trick
    // with, the lowest trump goes.
    {"third seat, the second trump a King: the lowest goes", false,
     {"H-9 S-9", "C-10 H-A", "D-9 S-K", "D-9 D-K"}, "H-10 H-10", 11, 1, "C-10 D-9", 3, 11,
     kReSeats03, false, {}, true, Ask::kTwoTricksLeft, "D-9", 42},
    // Third with a single sure trump, void behind the partner's safe Ace: the side card goes
    // and the routine says it played.
    {"third seat, one sure trump, the partner's trick safe: the side card", false,
     {"C-A S-A", "C-K H-9", "H-10 S-9", "C-10 S-K"}, kHeartTenOut, 11, 0, "C-A C-K", 2, 11,
     kReSeats02, true, {}, true, Ask::kTwoTricksLeft, "S-9", -1},
    // Last on the partner's trick with two trumps and none sure: a strong seat following
    // trumps gives the cheaper one.
    {"last seat on the partner's trick, two weak trumps: the cheaper one", false,
     {"D-9 C-A", "D-K S-9", "D-A H-9", "D-10 D-J"}, "", 11, 0, "D-9 D-K D-A", 3, 16, 0b0011, true,
     {}, true, Ask::kTwoTricksLeft, "D-J", Reason(ReasonCode::PointLead)},
    // Last, void, the opponents' trick, two weak trumps that both take it: the cheaper one.
    {"last seat ruffs the opponents' trick with the cheaper trump", false,
     {"S-A H-9", "S-K C-9", "S-9 C-K", "D-9 D-K"}, "", 11, 0, "S-A S-K S-9", 3, 11, 0b0011, true,
     {}, true, Ask::kTwoTricksLeft, "D-9", Reason(ReasonCode::PointLead)},
    // Leading with one sure trump while the partner has none: no card from the trump rules.
    {"lead, one sure trump, the partner without trumps: no card", false,
     {"H-10 C-A", "S-A S-9", "H-A H-9", "D-9 C-9"}, kHeartTenAndNineOut, 11, 0, "", 0, 16,
     0b0011, true, {}, true, Ask::kTwoTricksLeft, "", -1},
    // Three tricks left, last and void on a suit nobody can follow any more, a single weak
    // trump and low side cards: the trump goes.
    {"end game, last with a single trump, the led suit safe: the trump", false,
     {"S-A C-A C-10", "S-K H-A H-K", "S-10 H-9 C-K", "D-9 C-9 C-K"}, kSpadesGone, 10, 0,
     "S-A S-K S-10", 3, 11, 0b0011, true, {}, true, Ask::kEndGame, "D-9",
     Reason(ReasonCode::Highest)},
    // Three trumps and the fox before the partner who plays last but is thought to hold no
    // trump: the end game leaves the trick to the caller's rules.
    {"end game, three trumps before a partner without trumps: no card", false,
     {"S-A H-9 C-K", "D-9 C-A C-10", "D-K S-10 S-K", "D-10 D-A D-J"}, "", 10, 1, "D-9 D-K", 3, 11,
     kReSeats03, true, {}, true, Ask::kEndGame, "", -1},
    // The same with a partner who showed a Queen of Clubs: the fox goes in for the partner to
    // bring home.
    {"end game, three trumps before a partner with trumps: the fox goes in", false,
     {"S-A H-9 C-K", "D-9 C-A C-10", "D-K S-10 S-K", "D-10 D-A D-J"}, "H-10 H-10", 10, 1,
     "D-9 D-K", 3, 16, kReSeats03, true, {}, true, Ask::kEndGame, "D-A",
     Reason(ReasonCode::HighestValuedTrump), "C-Q"},
};

TEST(DoppelkopfNormalPlay, HandWorkedPositions) {
    for (const Spot& spot : kSpots) {
        SCOPED_TRACE(spot.name);
        ResetAlertRecorder();
        NormalPlay play(spot);
        const int card = play.Run(spot);
        const int expected = *spot.expected ? dk::Card(spot.expected) : kNone;
        EXPECT_EQ(card, expected);
        if (spot.ask != Ask::kMove) {
            EXPECT_EQ(play.answered, card != kNone);
        }
        if (expected != kNone && spot.reason >= 0) {
            EXPECT_EQ(play.table.LastReason(spot.seat), spot.reason);
        }
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// The Queen signal says "Re" only in a real move: a dry run chooses the same card and
// announces nothing.
TEST(DoppelkopfNormalPlay, ReAnnouncedWithTheSignalOnlyInARealMove) {
    const Spot& strong = kSpots[0];
    NormalPlay dry(strong);
    G& g = dry.table.game;
    g.SetSeatToAct(0);
    g.AnalysePartners(0);
    const auto saved = g.BeginDryRun();
    EXPECT_TRUE(g.LeadNormalGame());
    EXPECT_EQ(g.trickCards[0], dk::Card("C-Q"));
    g.EndDryRun(0, saved);
    EXPECT_EQ(g.announcementCount, 0);

    NormalPlay real(strong);
    EXPECT_EQ(real.Run(strong), dk::Card("C-Q"));
    ASSERT_EQ(real.table.game.announcementCount, 1);
    EXPECT_EQ(real.table.game.announcements[0].kind, 1);
    EXPECT_EQ(real.table.game.announcements[0].seat, 0);

    NormalPlay weak(kSpots[2]);
    EXPECT_EQ(weak.Run(kSpots[2]), dk::Card("C-Q"));
    EXPECT_EQ(weak.table.game.announcementCount, 0);
}

} // namespace
