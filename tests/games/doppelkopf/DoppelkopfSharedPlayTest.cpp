// The follow and void routines, the solo defence and the open marriage on positions worked out
// by hand: the game, the hands the seats hold, the cards gone in earlier tricks, the cards of
// the current trick before the seat asked, and the card and reason expected of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoppelkopfTable.h"
#include "support/AlertRecorder.h"

namespace {

using G = DoppelkopfComputerPlayer;

// What the seat is asked: its whole move as the table asks for it, or one routine alone (the
// partner decisions set as the row says), so that a card the dispatcher's last resort would
// also play shows the rule.
enum class Ask {
    kMove,
    kFollowLedGroup,
    kFollowPlainSuit,
    kFollowTrumpAsLastOpponent,
    kPlayWhenVoid,
    kSuitSoloDefender,
    kOpenMarriage,
};

struct Spot {
    const char* name;
    GameTypeWord word;
    int declarer;         // the soloist or the marriage holder
    const char* hands[4]; // what each seat holds now, the cards of the current trick included
    const char* gone;     // the cards of the earlier tricks
    int trick;
    int leader;
    const char* before; // the cards of the current trick from the leader, before the seat asked
    int seat;
    int profile;
    bool secondHeartTenWins;
    Ask ask;
    int playForPartner; // with a routine asked alone; -1 as the partner analysis left it
    const char* expected;
    int reason; // -1: not checked
    // A normal game: the bit per seat of the Re party, both parties listed (declarer unused).
    int reSeats = 0;
    int contestTrick = -1; // the partner's wish to contest the trick; -1 as the analysis left it
};

class Position {
  public:
    explicit Position(const Spot& spot) {
        table.options.foxCaughtPoint = 1;
        table.options.secondHeartTenWins = spot.secondHeartTenWins ? 1 : 0;
        std::vector<std::vector<int>> hands(4);
        for (int s = 0; s < 4; ++s)
            hands[s] = dk::Cards(spot.hands[s]);
        const bool noTrumpSuit = spot.word == kWordOberSolo || spot.word == kWordUnterSolo;
        const GameType type = {noTrumpSuit ? kNoTrumpSuit : kSuitSchellen, spot.word};
        table.Deal(type, hands, spot.leader);
        G& g = table.game;
        for (int s = 0; s < 4; ++s) {
            g.seats[s].profile = static_cast<std::int16_t>(s == spot.seat ? spot.profile : 11);
            g.InitSeatStyle(s);
        }
        if (spot.word == kWordNormal) {
            for (int s = 0; s < 4; ++s)
                g.seats[s].inDeclarerParty = static_cast<std::int16_t>((spot.reSeats >> s) & 1);
            g.ListPartiesFromFlags();
        } else {
            table.Declare(spot.declarer, type, false);
        }
        g.leader = static_cast<std::int16_t>(spot.leader);
        g.seatToMove = g.leader;
        g.trickNumber = static_cast<std::int16_t>(spot.trick);
        for (int card : dk::Cards(spot.gone))
            AddToRankMask(&g.playedMasks[RankCodeOf(card)], SuitOf(card));
        table.PlayBefore(spot.leader, spot.before);
    }

    int Run(const Spot& spot) {
        G& g = table.game;
        const int s = spot.seat;
        if (spot.ask == Ask::kMove)
            return table.Move(s);
        g.SetSeatToAct(s);
        g.AnalysePartners(s);
        if (spot.playForPartner >= 0)
            g.playForPartner = static_cast<std::int16_t>(spot.playForPartner);
        if (spot.contestTrick >= 0)
            g.contestTrick = static_cast<std::int16_t>(spot.contestTrick);
        switch (spot.ask) {
        case Ask::kFollowLedGroup:
            answered = g.FollowLedGroup(g.trickCards[g.leader]);
            break;
        case Ask::kFollowPlainSuit:
            answered = g.FollowPlainSuit(g.trickCards[g.leader]);
            break;
        case Ask::kFollowTrumpAsLastOpponent:
            answered = g.FollowTrumpAsLastOpponent(g.GetBestCardSoFar());
            break;
        case Ask::kPlayWhenVoid:
            answered = g.PlayWhenVoid(g.GetBestCardSoFar());
            break;
        case Ask::kSuitSoloDefender:
            answered = g.PlaySuitSoloDefender();
            break;
        case Ask::kOpenMarriage:
            answered = g.PlayOpenMarriage(s);
            break;
        case Ask::kMove:
            break;
        }
        return g.trickCards[s];
    }

    dk::Table<> table;
    bool answered = false;
};

constexpr int kNone = 0;
constexpr const char* kAllQueensGone = "C-Q C-Q S-Q S-Q H-Q H-Q D-Q D-Q";
constexpr int kTakeTrick = Reason(ReasonCode::TakeTrick);

// clang-format off
const Spot kSpots[] = {
    // Against a Queens solo: the soloist has trumped the suit, so a defender playing for no
    // partner keeps its points.
    {"soloist trumped: the defender's lowest card of the suit", kWordOberSolo, 2,
     {"C-A C-A C-K", "S-A H-9 H-9", "C-Q C-Q H-A", "S-10 S-K S-9"}, "", 10, 1, "S-A C-Q", 3, 11,
     false, Ask::kFollowLedGroup, 0, "S-9", -1},
    // The partner's trick is safe: the defender smears its highest card of the suit.
    {"partner's safe trick: the highest card", kWordOberSolo, 2,
     {"S-10 H-9 H-9", "S-9 C-A C-K", "S-K H-A H-A", "S-K S-J S-9"}, "", 10, 0, "S-10 S-9 S-K", 3,
     11, false, Ask::kFollowLedGroup, 0, "S-K", -1},
    // Holding the master: the second highest when the suit lead allows it (no trump out)...
    {"partner's safe trick, master held, no trump out: the second highest", kWordOberSolo, 2,
     {"S-10 H-9 H-9", "S-9 C-A C-K", "S-K H-A H-A", "S-A S-10 S-9"}, kAllQueensGone, 10, 0,
     "S-10 S-9 S-K", 3, 11, false, Ask::kFollowLedGroup, 0, "S-10", -1},
    // ...and the top card when the second highest is master too, which the lead assessment
    // keeps for a trick of its own.
    {"partner's safe trick, the second highest master too: the highest", kWordOberSolo, 2,
     {"S-10 H-9 H-9", "S-9 C-A C-K", "S-K H-A H-A", "S-A S-10 S-9"}, "C-Q C-Q S-Q S-Q S-A", 10,
     0, "S-10 S-9 S-K", 3, 11, false, Ask::kFollowLedGroup, 0, "S-A", -1},
    // The last defender behind the soloist's trick it cannot take: its top card when it plays
    // for a partner, its low card when not.
    {"last defender for a partner under the soloist's Ace: the top card", kWordOberSolo, 2,
     {"C-A C-A C-K", "S-K S-J S-9", "S-A H-A H-A", "S-9 H-9 H-9"}, "", 10, 2, "S-A S-9 C-A", 1,
     11, false, Ask::kFollowPlainSuit, 1, "S-K", -1},
    {"last defender for no partner under the soloist's Ace: the low card", kWordOberSolo, 2,
     {"C-A C-A C-K", "S-K S-J S-9", "S-A H-A H-A", "S-9 H-9 H-9"}, "", 10, 2, "S-A S-9 C-A", 1,
     11, false, Ask::kFollowPlainSuit, 0, "S-9", -1},
    // Against a Jacks solo, void and last with fewer trumps than tricks left.
    {"soloist's trick of 21 points: the cheapest trump that wins", kWordUnterSolo, 0,
     {"S-A C-A C-K", "S-10 H-A H-K", "S-9 H-9 H-9", "C-J D-J H-10"}, "", 10, 0, "S-A S-10 S-9", 3,
     11, false, Ask::kMove, -1, "D-J", kTakeTrick},
    {"partner's safe trick: a side card, no trump", kWordUnterSolo, 1,
     {"S-A C-A C-K C-K", "S-K H-A H-K C-9", "S-9 H-9 H-9 C-9", "C-J D-J H-10 H-K"}, "", 9, 0,
     "S-A S-K S-9", 3, 11, false, Ask::kPlayWhenVoid, -1, "H-10", -1},
    // As many trumps as tricks left: the partner's trick is trumped all the same.
    {"as many trumps as tricks: the partner's trick trumped", kWordUnterSolo, 1,
     {"S-A C-A C-K", "S-K H-A H-K", "S-9 H-9 H-9", "C-J D-J H-J"}, "", 10, 0, "S-A S-K S-9", 3,
     11, false, Ask::kPlayWhenVoid, -1, "D-J", -1},
    // A trump follow with trumps endangered (opponents still behind), asked of the routine
    // alone as the open marriage asks it. The partner's Queen of Diamonds and three of the four
    // trumps above it in hand: the lowest winner, a Club Queen, leaves one higher trump out of
    // the five out over the Queen of Diamonds, and it goes.
    {"partner's Queen, three higher trumps: the winner that clears the trumps out", kWordNormal,
     -1, {"D-Q S-9 C-9 H-9", "C-Q C-Q H-10 S-A", "D-9 D-K S-K S-K", "D-10 D-J H-K H-K"}, "", 2, 0,
     "D-Q", 1, 16, false, Ask::kFollowTrumpAsLastOpponent, -1, "C-Q", kTakeTrick, 0b0011},
    // Three tricks left, three trumps, at most one trump above the partner's Spade Queen out:
    // the most valuable Diamond short of the Ace; with both Aces of Diamonds accounted for the
    // overtrump rule's cheap trump instead.
    {"three tricks, three trumps, one fox out: the valuable Diamond", kWordNormal, -1,
     {"S-Q S-A H-9", "C-Q D-K D-9", "D-10 D-K C-9", "H-J D-J H-K"}, "H-10 H-10 D-A", 10, 0, "S-Q",
     1, 11, false, Ask::kFollowTrumpAsLastOpponent, -1, "D-K",
     Reason(ReasonCode::HighestValuedTrump), 0b0011},
    {"three tricks, three trumps, both foxes gone: the cheap trump", kWordNormal, -1,
     {"S-Q S-A H-9", "C-Q D-K D-9", "D-10 D-K C-9", "H-J D-J H-K"}, "H-10 H-10 D-A D-A", 10, 0,
     "S-Q", 1, 11, false, Ask::kFollowTrumpAsLastOpponent, -1, "D-9",
     Reason(ReasonCode::TrumpUpToJack), 0b0011},
    // The opponents' Diamond Jack, the partner wants it contested, a single trump above it in
    // hand and fifteen out: a master seat third counts it as two and takes the trick with it,
    // not with its low trump.
    {"contested trick, one trump above and many out: the Jack takes it", kWordNormal, -1,
     {"D-J S-A H-9 C-9", "D-9 C-A C-K S-9", "H-J D-K D-9 S-10", "D-10 D-K H-K H-K"}, "", 2, 0,
     "D-J D-9", 2, 16, false, Ask::kFollowTrumpAsLastOpponent, -1, "H-J", kTakeTrick, 0b0110, 1},
    // A seat below the master level, or second in the trick, keeps the single trump above
    // single and plays low.
    {"contested trick, one trump above, profile 15: the low trump", kWordNormal, -1,
     {"D-J S-A H-9 C-9", "D-9 C-A C-K S-9", "H-J D-K D-9 S-10", "D-10 D-K H-K H-K"}, "", 2, 0,
     "D-J D-9", 2, 15, false, Ask::kFollowTrumpAsLastOpponent, -1, "D-9", -1, 0b0110, 1},
    {"contested trick, one trump above, second in the trick: the low trump", kWordNormal, -1,
     {"D-J S-A H-9 C-9", "H-J D-K D-9 S-10", "D-9 C-A C-K S-9", "D-10 D-K H-K H-K"}, "", 2, 0,
     "D-J", 1, 16, false, Ask::kFollowTrumpAsLastOpponent, -1, "D-9", -1, 0b0110, 1},
    // Void third before the partner, the opponents' plain trick not weak (10 points and the
    // known opponent's trick): a Jack goes as the middle trump; without one, and not against
    // strong trumps, no top trump but the small trump.
    {"void third, the opponents' Spade Ten: the middle trump", kWordNormal, -1,
     {"S-10 C-A C-9", "S-9 H-A H-9", "D-J D-K D-9 C-10 H-K", "S-A D-10 C-K"}, "S-A S-K S-K S-9", 4,
     0, "S-10 S-9", 2, 11, false, Ask::kPlayWhenVoid, 0, "D-J",
     Reason(ReasonCode::SafeMiddleTrump), 0b1100},
    {"void third, the opponents' Spade Ten, no Jack: the small trump", kWordNormal, -1,
     {"S-10 C-A C-9", "S-9 H-A H-9", "C-Q D-9 D-K H-K C-10", "S-A D-10 C-K"}, "S-A S-K S-K S-9", 4,
     0, "S-10 S-9", 2, 11, false, Ask::kPlayWhenVoid, 0, "D-9", Reason(ReasonCode::SmallTrump),
     0b1100},
    // A weak trick (4 points) of the opponents, void third before the partner, Spades still out:
    // a master seat trumps with its most valuable Diamond.
    {"void third on a weak trick: the valuable Diamond", kWordNormal, -1,
     {"S-K C-A C-9", "S-9 H-A H-9", "D-10 D-K D-9 H-10 C-10", "S-A S-10 C-K"}, "", 4, 0, "S-K S-9",
     2, 16, false, Ask::kPlayWhenVoid, 0, "D-10", Reason(ReasonCode::HighestValuedTrump), 0b1100},
    // Against a Queens solo, void third on the partner's uncontested Ace with the last defender
    // behind: three of the eight Queens, two of them sure, and the trump estimate plays the top.
    {"Queens solo, void on the partner's Ace: the trump by estimate", kWordOberSolo, 0,
     {"S-9 C-A C-9 H-Q", "S-A H-A H-9 D-Q", "C-Q C-Q S-Q H-K C-10", "S-K D-10 C-K H-Q"},
     "S-A S-10 S-10 S-K S-J S-J S-9", 4, 0, "S-9 S-A", 2, 11, false, Ask::kPlayWhenVoid, 0, "C-Q",
     Reason(ReasonCode::Highest), 0, 0},
    // A Queens-solo defender's lead. Ace and Ten of Hearts with one Heart out: too few out for
    // a likely winner, but both are masters and the lower one is cashed first...
    {"Queens solo, defender's lead: the lower of two Heart masters", kWordOberSolo, 0,
     {"C-Q C-Q S-Q S-Q H-Q", "H-A H-10 C-9 C-K C-J S-9 S-K", "", ""},
     "H-A H-10 H-K H-K H-J H-J H-9", 6, 1, "", 1, 11, false, Ask::kMove, -1, "H-10",
     Reason(ReasonCode::SureWinner)},
    // ...and with no winner the lead plan's low card of the suit without Ace or Ten comes before
    // the lowest card of the hand.
    {"Queens solo, defender's lead: the low card of the suit without Ace or Ten", kWordOberSolo, 0,
     {"C-Q C-Q S-Q S-Q H-Q", "C-K C-J S-9 S-10 S-K", "", ""}, "", 6, 1, "", 1, 11, false,
     Ask::kMove, -1, "C-J", -1},
    // A Diamonds solo, void behind the soloist's Spade Ace: with two tricks left the two-trick
    // rule gives the cheaper of two trumps that both take it...
    {"suit solo, two tricks left, void: the cheaper trump", kWordSuitSolo, 0,
     {"S-A C-A", "S-9 H-9", "D-9 D-K", "S-K C-9"}, "", 11, 0, "S-A S-9", 2, 11, false,
     Ask::kSuitSoloDefender, -1, "D-9", Reason(ReasonCode::PointLead)},
    // ...and with three left, last with a single low trump on a suit nobody holds any more, the
    // end game plays the trump where the void routine would throw a side card off.
    {"suit solo, three tricks left, last with a single trump: the trump", kWordSuitSolo, 1,
     {"D-9 H-K C-9", "S-K C-A C-K", "S-9 H-9 H-K", "S-9 C-9 C-10"}, "S-A S-A S-10 S-10 S-K", 10, 1,
     "S-K S-9 S-9", 0, 11, false, Ask::kSuitSoloDefender, -1, "D-9", Reason(ReasonCode::Highest)},
    // The open marriage (holder seat 0): the first trick won by another seat makes it the
    // partner, so the other seats take a plain trick they can win with their top card...
    {"open marriage: another seat takes the plain trick with its Ace", kWordMarriage, 0,
     {"C-Q C-Q S-A", "H-K S-9 S-9", "H-9 C-9 C-9", "H-A H-K H-9"}, "", 1, 1, "H-K H-9", 3, 11,
     false, Ask::kMove, -1, "H-A", -1},
    // ...unless the trick is trumped already...
    {"open marriage: a trumped trick gets the low card", kWordMarriage, 0,
     {"C-Q C-Q S-A", "H-K S-9 S-9", "D-9 C-9 C-9", "H-A H-K H-9"}, "", 1, 1, "H-K D-9", 3, 11,
     false, Ask::kOpenMarriage, -1, "H-9", -1},
    // ...while the holder in the same place keeps out of it.
    {"open marriage: the holder plays low under a trick it could win", kWordMarriage, 0,
     {"C-Q C-Q H-A H-K H-9", "H-K S-9 S-9", "H-9 C-9 C-9", "H-9 C-K C-K"}, "", 1, 1,
     "H-K H-9 H-9", 0, 11, false, Ask::kOpenMarriage, -1, "H-9", -1},
    // The holder void in trick 1: a strong holder trumps with its most valuable Diamond, so
    // that it keeps the trick and the partner is found later.
    {"open marriage: the strong holder void in trick 1 trumps", kWordMarriage, 0,
     {"C-Q C-Q D-10 D-K S-9", "H-A S-9 S-9", "H-9 C-9 C-9", "H-K H-K H-9"}, "", 1, 1,
     "H-A H-9 H-K", 0, 16, false, Ask::kOpenMarriage, -1, "D-10",
     Reason(ReasonCode::HighestValuedTrump)},
    // A trump led by the holder: a weak seat second follows by the last-opponent rules (its
    // most valuable Diamond for a partner), a skilled one second plays low.
    {"open marriage: a weak seat second on the holder's trump", kWordMarriage, 0,
     {"C-Q C-Q D-K S-9", "D-10 D-9 H-J S-9", "H-9 C-9 C-9 D-J", "H-K H-K H-9 S-Q"}, "", 1, 0,
     "D-K", 1, 5, false, Ask::kOpenMarriage, 1, "D-10", Reason(ReasonCode::HighestValuedTrump), 0,
     0},
    {"open marriage: a skilled seat second on the holder's trump plays low", kWordMarriage, 0,
     {"C-Q C-Q D-K S-9", "D-10 D-9 H-J S-9", "H-9 C-9 C-9 D-J", "H-K H-K H-9 S-Q"}, "", 1, 0,
     "D-K", 1, 6, false, Ask::kOpenMarriage, 1, "D-9", -1, 0, 0},
    // Last with the master trump over the holder's trump: a master seat wins with the most
    // valuable trump that takes it, a lower one plays its lowest sure trump.
    {"open marriage: a master seat last wins with the valuable Diamond", kWordMarriage, 0,
     {"C-Q C-Q D-K S-9", "D-9 S-9", "D-9 C-9", "H-10 D-J D-10 S-A"}, "", 1, 0, "D-K D-9 D-9", 3,
     16, false, Ask::kOpenMarriage, -1, "D-10", Reason(ReasonCode::HighestValuedTrump)},
    {"open marriage: profile 15 last plays the sure Heart Ten", kWordMarriage, 0,
     {"C-Q C-Q D-K S-9", "D-9 S-9", "D-9 C-9", "H-10 D-J D-10 S-A"}, "", 1, 0, "D-K D-9 D-9", 3,
     15, false, Ask::kOpenMarriage, -1, "H-10", Reason(ReasonCode::SureWinner)},
    // Leading with the two-Heart-Ten switch on: a single Heart Ten is no reason to lead trumps,
    // the likely winner goes; from trick 3 on the lead plan comes before the trumps.
    {"open marriage, switch on: one Heart Ten, the Ace leads", kWordMarriage, 0,
     {"C-Q C-Q D-K S-9", "H-10 S-Q D-9 D-K H-K H-9 C-K C-9 S-A S-A S-9 S-K", "", ""}, "", 1, 1, "",
     1, 11, true, Ask::kOpenMarriage, -1, "S-A", Reason(ReasonCode::LikelyWinner)},
    {"open marriage, switch on, trick 3: the planned low side card", kWordMarriage, 0,
     {"C-Q C-Q D-K S-9", "D-10 D-9 H-A H-K H-9 C-9 C-K S-K S-9", "", ""}, "", 3, 1, "", 1, 11,
     true, Ask::kOpenMarriage, -1, "S-9", -1},
    // The holder leading trick 2 with the Ace and King of Hearts, the other Ace gone and one
    // Heart out: no likely winner, but both are masters and the lower goes first.
    {"open marriage: the holder leads its lower Heart master", kWordMarriage, 0,
     {"C-Q C-Q H-A H-K D-9 D-K S-K S-9 C-9 C-K C-10", "", "", ""}, "H-A H-9 H-K S-9", 2, 0, "", 0,
     11, false, Ask::kOpenMarriage, -1, "H-K", Reason(ReasonCode::SureWinner)},
    // A strong holder with both Heart Tens and six trumps leads its Queen of Clubs at once.
    {"open marriage: the strong holder leads the Club Queen", kWordMarriage, 0,
     {"C-Q C-Q H-10 H-10 D-A D-10 S-A S-9 H-A H-9 C-A C-9", "", "", ""}, "", 1, 0, "", 0, 16,
     false, Ask::kMove, -1, "C-Q", Reason(ReasonCode::PointLead)},
};
// clang-format on

TEST(DoppelkopfSharedPlay, HandWorkedPositions) {
    for (const Spot& spot : kSpots) {
        SCOPED_TRACE(spot.name);
        ResetAlertRecorder();
        Position position(spot);
        const int card = position.Run(spot);
        const int expected = *spot.expected ? dk::Card(spot.expected) : kNone;
        EXPECT_EQ(card, expected);
        if (spot.ask != Ask::kMove) {
            EXPECT_EQ(position.answered, card != kNone);
        }
        if (expected != kNone && spot.reason >= 0) {
            EXPECT_EQ(position.table.LastReason(spot.seat), spot.reason);
        }
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// The holder's Queen lead belongs to the strong seat with the two-Heart-Ten switch off: a
// holder of profile 15, or the switch on, plays the card level's rules and no signal card.
TEST(DoppelkopfSharedPlay, OnlyAStrongHolderWithTheSwitchOffSignals) {
    const Spot& strong = kSpots[sizeof(kSpots) / sizeof(kSpots[0]) - 1];
    for (const bool weaker : {true, false}) {
        Spot spot = strong;
        spot.profile = weaker ? 15 : 16;
        spot.secondHeartTenWins = !weaker;
        SCOPED_TRACE(weaker ? "profile 15" : "switch on");
        Position position(spot);
        const int card = position.Run(spot);
        const int reason = position.table.LastReason(0);
        EXPECT_NE(card, kNone);
        EXPECT_NE(reason, Reason(ReasonCode::Strategy));
        EXPECT_FALSE(card == dk::Card("C-Q") && reason == Reason(ReasonCode::PointLead));
    }
}

// The follow and void routines are for a seat that follows or cannot: asked of the leader
// they decline and change nothing.
TEST(DoppelkopfSharedPlay, TheFollowAndVoidRoutinesDeclineForTheLeader) {
    const Spot& spot = kSpots[sizeof(kSpots) / sizeof(kSpots[0]) - 1];
    Position position(spot);
    G& g = position.table.game;
    g.SetSeatToAct(0);
    g.AnalysePartners(0);
    EXPECT_FALSE(g.FollowLedGroup(0));
    EXPECT_FALSE(g.FollowPlainSuit(0));
    EXPECT_FALSE(g.FollowTrumpLeadCard(0));
    EXPECT_FALSE(g.PlayWhenVoid(0));
    EXPECT_FALSE(g.DiscardNoTrumpDefender(0));
    EXPECT_EQ(g.trickCards[0], kNone);
    EXPECT_EQ(position.table.Hand(0).size(), 12u);
}

// The solo defender's lead is for the seat that leads: asked of a follower it declines.
TEST(DoppelkopfSharedPlay, TheSoloDefenceLeadDeclinesForAFollower) {
    const Spot* solo = kSpots;
    while (solo->word != kWordSuitSolo)
        ++solo;
    Position position(*solo);
    G& g = position.table.game;
    g.SetSeatToAct(solo->seat);
    g.AnalysePartners(solo->seat);
    EXPECT_FALSE(g.LeadAsSoloDefender());
    EXPECT_EQ(g.trickCards[solo->seat], kNone);
}

// A marriage whose holder nobody knows (a damaged saved game) is played by the normal game's
// rules: the seat still plays one card.
TEST(DoppelkopfSharedPlay, AnOpenMarriageWithoutHolderPlaysByTheNormalRules) {
    const Spot* marriage = kSpots;
    while (marriage->word != kWordMarriage)
        ++marriage;
    const Spot& spot = *marriage;
    Position position(spot);
    G& g = position.table.game;
    g.declarer = -1;
    g.marriageTrick = 0;
    g.SetSeatToAct(spot.seat);
    g.AnalysePartners(spot.seat);
    EXPECT_TRUE(g.PlayOpenMarriage(spot.seat));
    EXPECT_NE(g.trickCards[spot.seat], kNone);
}

} // namespace

