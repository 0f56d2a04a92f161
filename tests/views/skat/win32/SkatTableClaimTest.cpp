// Claims at the Skat table and the table as a network seat: "Rest Mine" of the human declarer
// (the question, the claim test's note with the group at fault, the end of the game), a claim
// the computer seats report (the question to the human, the notes, the Null Ouvert rule), a
// claim of another seat, and the remote operations driving the table as the other seats of a
// network table would, with the own seat's actions recorded by the stand-ins.
#include "views/win32/SkatTestTable.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "games/skat/SkatCards.h"
#include "net/Hosting.h"
#include "net/channel/NetworkChannel.h"
#include "support/AcceptingTransport.h"
#include "support/AlertRecorder.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/common/win32/SideWindows.h"

namespace skat_table {
namespace {

// Cards in NaturalRankOrder: suit x 8 + k, k 1..8 for 7, 8, 9, Ten, Jack, Queen, King, Ace;
// suits Diamonds, Hearts, Spades, Clubs.
constexpr int kDiamondJack = 5, kHeartJack = 13, kSpadeJack = 21, kClubJack = 29;

struct Hands {
    std::vector<int> seat[3];
    std::vector<int> skat;
};

// The deal of these hands; the dealer's left neighbour leads.
SkatTestDeal DealOf(const Hands& hands, int dealer) {
    SkatTestDeal deal{};
    std::set<int> seen;
    int place = 0;
    auto lay = [&](const std::vector<int>& cards) {
        for (int card : cards) {
            seen.insert(card);
            deal.deck[place++] = static_cast<std::uint8_t>(card);
        }
    };
    for (const auto& hand : hands.seat) {
        EXPECT_EQ(hand.size(), 10u);
        lay(hand);
    }
    lay(hands.skat);
    EXPECT_EQ(place, 32);
    EXPECT_EQ(seen.size(), 32u) << "every card once";
    deal.dealer = dealer;
    return deal;
}

// The same hands with the first one at another seat.
Hands Turned(const Hands& hands, int seat) {
    Hands turned = hands;
    for (int s = 0; s < 3; ++s)
        turned.seat[(s + seat) % 3] = hands.seat[s];
    return turned;
}

// Grand: all four Jacks and six Clubs from the Ace down; the Club Seven is in the skat. Every
// trick is the holder's.
const Hands kGrandSecure = {
    {{kDiamondJack, kHeartJack, kSpadeJack, kClubJack, 32, 28, 31, 30, 27, 26},
     {1, 2, 3, 4, 6, 7, 8, 9, 10, 11},
     {12, 14, 15, 16, 17, 18, 19, 20, 22, 23}},
    {24, 25}};
// The same with the Spade Seven for the Club Eight: the Spade Ace is out, with six Spades of
// the third seat.
const Hands kGrandSpades = {
    {{kDiamondJack, kHeartJack, kSpadeJack, kClubJack, 32, 28, 31, 30, 27, 17},
     {1, 2, 3, 4, 6, 7, 8, 9, 10, 11},
     {12, 14, 15, 16, 18, 19, 20, 22, 23, 24}},
    {25, 26}};
// The two lowest Jacks: the Club and Spade Jacks are out, every Club but the Jack and the Spade
// Ace held.
const Hands kGrandJacks = {{{kDiamondJack, kHeartJack, 24, 25, 26, 27, 28, 30, 31, 32},
                            {1, 2, 3, 4, 6, 7, 8, 9, 10, 11},
                            {12, 14, 15, 16, 17, 18, 19, 20, kSpadeJack, kClubJack}},
                           {22, 23}};
// Null: the three lowest Diamonds, Hearts and Spades and the Club Seven; nothing can be
// undercut.
const Hands kNullSecure = {{{1, 2, 3, 9, 10, 11, 17, 18, 19, 25},
                            {4, 5, 6, 7, 8, 12, 13, 14, 15, 16},
                            {20, 21, 22, 23, 24, 26, 27, 28, 29, 30}},
                           {31, 32}};
// Null: the five highest Diamonds and Hearts, the lower ones out: the lead itself wins a trick.
const Hands kNullLost = {{{4, 5, 6, 7, 8, 12, 13, 14, 15, 16},
                          {1, 2, 3, 17, 18, 19, 20, 21, 22, 23},
                          {9, 10, 11, 24, 25, 26, 27, 28, 29, 30}},
                         {31, 32}};

constexpr SkatDeclarationWord kGrandHand = kDeclGrand | kDeclHand;

const char* const kQuestion = "Are your remaining cards really secure?";

class SkatTableClaimTest : public SkatTableTest {
  protected:
    // The network table's claim goes to a host that takes it.
    AcceptingTransport transport;
    void SetUp() override {
        SkatTableTest::SetUp();
        // The running program asks for a host connection before it sends the player's actions:
        // this table has one.
        SetNetworkClientProbe([] { return true; });
        gFourPlayerTableOpen = 0;
        TableServices services = GetTableServices();
        services.markGameChanged = [this] { ++dirtyMarks; };
        services.openPlayerWindow = [this](int seat) { openedPlayers.push_back(seat); };
        services.tablePane = [this] { return static_cast<Pane*>(table); };
        SetTableServices(services);
        SetSeatActionObserver([this](const SeatAction& action) {
            actions.push_back(std::string(action.name) + " " + std::to_string(action.values[0]) +
                              " " + std::to_string(action.values[1]));
        });
        SetTableCommandObserver([this](int subKind, int value) {
            commands.push_back({subKind, value});
        });
    }
    void TearDown() override {
        SetSeatActionObserver(nullptr);
        SetTableCommandObserver(nullptr);
        gSettings->body.networkGame = 0;
        gFourPlayerTableOpen = 1;
        InstallConnectionProbe();
        SkatTableTest::TearDown();
    }

    // The hands dealt, the auction won at 18 by the declarer, the game declared as given (a
    // hand game: the skat stays), the table in play with the leader to move.
    void StartGame(const Hands& hands, int declarer, SkatDeclarationWord word, int dealer = 2) {
        Deal(DealOf(hands, dealer));
        EndAuction(declarer, 18, true);
        // A computer declarer would choose its own game.
        const std::uint8_t kind = game->seatKinds[declarer];
        game->seatKinds[declarer] = 0;
        ASSERT_TRUE(Declare(word, hands.skat[0], hands.skat[1]));
        game->seatKinds[declarer] = kind;
        game->ClearTrick();
        // The game is the table's flow's from here, as entering play makes it.
        table->Flow().ResetAuction();
        table->phase = TablePhase::kPlay;
        skatPoints = game->dealState->cardPoints[0];
        ResetAlertRecorder();
        dirtyMarks = 0;
        openedPlayers.clear();
        actions.clear();
        commands.clear();
    }
    // The declarer's card points beyond the skat's, which count for it from the start.
    int DeclarerPoints() { return game->dealState->cardPoints[0] - skatPoints; }
    std::string Name(int seat) {
        char name[256] = {};
        game->GetPlayerNameC(name, seat);
        return name;
    }
    int skatPoints = 0;

    int dirtyMarks = 0;
    std::vector<int> openedPlayers;
    std::vector<std::string> actions;
    std::vector<std::pair<int, int>> commands;
};

// "Rest Mine" of the human declarer, on a network table: the note of the claim test, the
// claim recorded and sent (1 when only checked), a secure claim ends the game with every
// remaining card point for the declarer; an insecure one names the suit (the Jacks by their
// own name; none in Null) and play goes on.
TEST_F(SkatTableClaimTest, HumanDeclarersRestMineTakesTheRestOrNamesTheGroupAtFault) {
    struct Row {
        const char* what;
        const Hands* hands;
        SkatDeclarationWord word;
        const char* note;
        bool ends;
    };
    const Row rows[] = {
        {"Grand, every trick", &kGrandSecure, kGrandHand, "Okay, the remaining cards are yours.",
         true},
        {"Grand, the Spade Ace out", &kGrandSpades, kGrandHand,
         "Your cards are not secure in Spades.  Let's play on!", false},
        {"Grand, two Jacks above", &kGrandJacks, kGrandHand,
         "Your cards are not secure in Jacks.  Let's play on!", false},
        {"Null, nothing to undercut", &kNullSecure, kDeclNullHand, "Okay, you take no more tricks.",
         true},
        {"Null, the lead wins", &kNullLost, kDeclNullHand,
         "Your cards are not secure. Let's play on!", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StartGame(*row.hands, 0, row.word);
        gSettings->body.networkGame = 1;
        ScriptAlertAnswers({kAnswerOk});
        ClaimRest();
        gSettings->body.networkGame = 0;
        EXPECT_EQ(AlertTexts(), (std::vector<std::string>{kQuestion, row.note}));
        EXPECT_GE(dirtyMarks, 1);
        EXPECT_EQ(game->claimActive, 1);
        EXPECT_EQ(game->claimer, 0);
        EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{1, row.ends ? 0 : 1}}));
        EXPECT_TRUE(openedPlayers.empty());
        EXPECT_EQ(table->phase, row.ends ? TablePhase::kGameOver : TablePhase::kPlay);
        EXPECT_EQ(table->earlyEnd, 0) << "a claim won is no game given up";
        if (row.word == kGrandHand) {
            EXPECT_EQ(DeclarerPoints() + skatPoints, row.ends ? 120 : skatPoints);
        } else {
            EXPECT_EQ(game->dealState->tookTrick[0], 0) << "the Null declarer took no trick";
        }
    }
}

// Rest Mine that does nothing: Cancel on the question, and any claim of a defending human
// (the menu is the declarer's), which is not even asked.
TEST_F(SkatTableClaimTest, RestMineOfADefenderOrCancelledChangesNothing) {
    struct Row {
        const char* what;
        int declarer;
        int answer;
        std::vector<std::string> alerts;
    };
    const Row rows[] = {{"cancelled", 0, kAnswerCancel, {kQuestion}},
                        {"the human defends", 1, kAnswerOk, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StartGame(Turned(kGrandSecure, row.declarer), row.declarer, kGrandHand);
        ScriptAlertAnswers({row.answer});
        ClaimRest();
        EXPECT_EQ(AlertTexts(), row.alerts);
        EXPECT_EQ(dirtyMarks, 0);
        EXPECT_EQ(game->claimActive, 0);
        EXPECT_EQ(table->phase, TablePhase::kPlay);
        EXPECT_EQ(DeclarerPoints(), 0);
    }
}

// A claim of a computer seat through the table's claim operation: checked (an insecure one
// noted), its cards shown; only checked, play goes on; otherwise the claimer's side takes the
// rest: a defender's claim makes the declarer give up, a declarer's claim ends as won.
TEST_F(SkatTableClaimTest, AnotherSeatsClaimIsShownCheckedAndHandsTheRestToTheClaimersSide) {
    struct Row {
        const char* what;
        const Hands* hands;
        int declarer, claimer, checkOnly;
        int noted;    // -1: the computer player's judgement of a strong hand, not looked at
        int earlyEnd; // -1: the game goes on
    };
    const Row rows[] = {
        {"the declarer's secure claim, checked", &kGrandSecure, 1, 1, 1, -1, -1},
        {"a weak defender's claim, checked", &kGrandSecure, 0, 2, 1, 1, -1},
        {"the declarer's claim", &kGrandSecure, 1, 1, 0, -1, 0},
        {"a defender's claim stands against the declarer", &kGrandSecure, 0, 2, 0, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StartGame(Turned(*row.hands, row.declarer), row.declarer, kGrandHand);
        table->ApplyClaim(row.checkOnly, row.claimer);
        if (row.noted >= 0) {
            EXPECT_EQ(AlertTexts(),
                      row.noted ? std::vector<std::string>{"The cards are not secure. Play on!"}
                                : std::vector<std::string>{});
        }
        EXPECT_EQ(openedPlayers, std::vector<int>{row.claimer});
        EXPECT_EQ(game->claimActive, 1);
        EXPECT_EQ(game->claimer, row.claimer);
        EXPECT_TRUE(commands.empty()) << "only the own seat's claim is sent";
        if (row.earlyEnd < 0) {
            EXPECT_EQ(table->phase, TablePhase::kPlay);
            EXPECT_EQ(DeclarerPoints(), 0);
        } else {
            EXPECT_EQ(table->phase, TablePhase::kGameOver);
            EXPECT_EQ(table->earlyEnd, row.earlyEnd);
            // The declarer keeps what it took when it gives up; the rest is the defenders'.
            EXPECT_EQ(DeclarerPoints() + skatPoints, row.earlyEnd ? skatPoints : 120);
        }
    }
}

// A claim the flow refuses (the game has ended: a seat gave it up) is recorded nowhere, checked
// or not, and the table stays as it is.
TEST_F(SkatTableClaimTest, AClaimTheFlowRefusesIsRecordedNowhere) {
    for (const int checkOnly : {1, 0}) {
        SCOPED_TRACE(checkOnly ? "only checked" : "to end the game");
        StartGame(Turned(kGrandSecure, 1), 1, kGrandHand);
        ASSERT_TRUE(table->Flow().Apply(SkatMove::GiveUp(2, kSkatGiveUpTricks)));
        const int claimer = game->claimer;
        const int claimActive = game->claimActive;
        const TablePhase phase = table->phase;
        table->ApplyClaim(checkOnly, 1);
        EXPECT_EQ(game->claimActive, claimActive);
        EXPECT_EQ(game->claimer, claimer);
        EXPECT_TRUE(openedPlayers.empty()) << "no claimer's cards shown";
        EXPECT_EQ(table->phase, phase);
    }
}

// A claim the computer moves report: a claim against the human asks it to give up (OK: the
// human's side concedes; Cancel: the claim is only checked, play on); two computer seats
// settle it between them; in Null a computer's claim is a note and play goes on, the human's
// is conceded only in Null Ouvert against two computer seats.
TEST_F(SkatTableClaimTest, ReportedClaimAsksTheHumanOrSettlesIt) {
    struct Row {
        const char* what;
        const Hands* hands;
        int declarer;
        SkatDeclarationWord word;
        int claimer;
        int answer;
        std::vector<std::string> alerts;
        bool ends;
        int earlyEnd;      // when it ends
        int recordedClaim; // the controller's claim record afterwards, -1 none
        bool humanSeat2 = false;
    };
    const Row rows[] = {
        {"computer declarer claims, the human gives up",
         &kGrandSecure,
         1,
         kGrandHand,
         1,
         kAnswerOk,
         {"^1: I get all rest cards. Give you up?"},
         true,
         0,
         -1},
        {"computer declarer claims, the human plays on",
         &kGrandSecure,
         1,
         kGrandHand,
         1,
         kAnswerCancel,
         {"^1: I get all rest cards. Give you up?"},
         false,
         0,
         1},
        {"a defender claims against the human declarer",
         &kGrandSpades,
         0,
         kGrandHand,
         2,
         kAnswerOk,
         {"^1: I get all rest cards. Give you up?"},
         true,
         1,
         -1},
        {"a defender claims against a computer declarer",
         &kGrandSpades,
         1,
         kGrandHand,
         2,
         kAnswerOk,
         {"^1: I get all rest cards."},
         true,
         1,
         -1},
        {"a computer's Null",
         &kNullSecure,
         1,
         kDeclNullHand,
         1,
         kAnswerOk,
         {"Okay, ^1 takes no more tricks."},
         false,
         0,
         1},
        {"the human's Null Ouvert",
         &kNullSecure,
         0,
         kDeclNullOuvertHand,
         0,
         kAnswerOk,
         {"Okay, ^1 takes no more tricks."},
         true,
         0,
         -1},
        {"the human's hidden Null", &kNullSecure, 0, kDeclNullHand, 0, kAnswerOk, {}, false, 0, -1},
        {"the human's Null Ouvert beside another human",
         &kNullSecure,
         0,
         kDeclNullOuvertHand,
         0,
         kAnswerOk,
         {},
         false,
         0,
         -1,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StartGame(Turned(*row.hands, row.declarer), row.declarer, row.word);
        if (row.humanSeat2)
            game->seatKinds[2] = 0;
        gSettings->body.networkGame = 1;
        ScriptAlertAnswers({row.answer});
        EXPECT_EQ(table->HandleReportedClaim(row.claimer), row.ends);
        gSettings->body.networkGame = 0;
        game->seatKinds[2] = 1;
        // The claimer's name in the texts; a claim only checked may add the note on the
        // claimer's cards, the computer player's judgement.
        std::vector<std::string> expected = row.alerts;
        for (std::string& text : expected)
            if (const auto at = text.find("^1"); at != std::string::npos)
                text.replace(at, 2, Name(row.claimer));
        std::vector<std::string> shown = AlertTexts();
        if (shown.size() > expected.size() && row.recordedClaim >= 0)
            shown.resize(expected.size());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(table->phase, row.ends ? TablePhase::kGameOver : TablePhase::kPlay);
        EXPECT_EQ(actions, row.ends ? std::vector<std::string>{"ReportGameEnd 1 0"}
                                    : std::vector<std::string>{});
        if (row.ends) {
            EXPECT_EQ(table->earlyEnd, row.earlyEnd);
        }
        EXPECT_EQ(game->claimActive, row.recordedClaim >= 0 ? 1 : 0);
        if (row.recordedClaim >= 0) {
            EXPECT_EQ(game->claimer, row.recordedClaim);
        }
        const bool suitGame = row.word == kGrandHand;
        if (suitGame && row.ends) {
            EXPECT_EQ(game->claimer, row.claimer) << "the claimer is noted for the game line";
        }
        if (row.ends && suitGame && row.earlyEnd == 0) {
            EXPECT_EQ(DeclarerPoints() + skatPoints, 120) << "the defenders conceded";
        }
        if (row.ends && !suitGame) {
            EXPECT_EQ(game->dealState->tookTrick[0], 0) << "the Null is won";
        }
    }
    // A claim already on record is not heard again.
    StartGame(kGrandSecure, 1, kGrandHand);
    game->RecordClaim(false, 2);
    EXPECT_FALSE(table->HandleReportedClaim(1));
    EXPECT_TRUE(AlertTexts().empty());
}

// The seat actions of a network table: each goes out under its own wrapper with its code
// (the bid codes: 14 a raise, 16 a pass of the answering seat, 17 of the bidding seat), and
// each answers what the host's connection answers: sent.
TEST_F(SkatTableClaimTest, SeatActionsGoOutUnderTheirWrappersWithTheirCodes) {
    EXPECT_EQ(ReportGameEnd(0), 0);
    EXPECT_EQ(SendLeaveTable(), 0);
    EXPECT_EQ(SendBidMove(20, 15), 0);
    EXPECT_EQ(SendBidRaise(23), 0);
    EXPECT_EQ(SendBidAnswer(24, true), 0);
    EXPECT_EQ(SendBidAnswer(27, false), 0);
    EXPECT_EQ(SendGameDeclaration(0x8028, 7, 8), 0);
    EXPECT_EQ(SendCardPlay(32), 0);
    EXPECT_EQ(SendReadyForNextGame(), 0);
    EXPECT_EQ(SendSeatAcknowledge(), 0);
    const std::vector<std::string> expected = {
        "ReportGameEnd 0 0",           "SendLeaveTable 0 0",  "SendBidMove 20 15",
        "SendBidRaise 23 14",          "SendBidAnswer 24 16", "SendBidAnswer 27 17",
        "SendGameDeclaration 32808 7", "SendCardPlay 32 0",   "SendReadyForNextGame 0 0",
        "SendSeatAcknowledge 0 0"};
    EXPECT_EQ(actions, expected);
}

// The other seats of a network table through the remote operations: their cards (a card the
// seat does not hold, or may not play, is not played), the trick's winner with Put Away,
// card entry, Contra and Re, the result booked elsewhere, and the next game.
TEST_F(SkatTableClaimTest, RemoteOperationsDriveTheTableAsTheOtherSeatsPlay) {
    // Dealer 0: seat 1 leads; the human (seat 0) declares Grand with every trick.
    StartGame(kGrandSecure, 0, kGrandHand, 0);
    gSettings->body.networkGame = 1;
    auto trickCard = [this](int seat) {
        int card = 0;
        game->GetTrickCard(seat, &card);
        return card;
    };
    table->ApplyRemoteCard(1, 12); // the Heart Ten lies with seat 2
    EXPECT_EQ(trickCard(1), 0);
    table->ApplyRemoteCard(2, 12); // not seat 2's turn
    EXPECT_EQ(trickCard(2), 0);
    table->ApplyRemoteCard(1, 9); // Heart Seven leads
    EXPECT_EQ(trickCard(1), 9);
    EXPECT_EQ(table->badge->marker, 2) << "the next seat to play is marked";
    table->ApplyRemoteCard(2, 17); // a Spade while Hearts are held: refused
    EXPECT_EQ(trickCard(2), 0);
    ResetAlertRecorder();
    table->ApplyRemoteCard(2, 16); // the Heart Ace
    EXPECT_EQ(trickCard(2), 16);
    table->EnableCardEntry();
    EXPECT_EQ(table->cardEntry, 1);
    EXPECT_EQ(table->badge->markerShown, 1);
    ASSERT_TRUE(PlayHuman(kClubJack)); // trumps the Hearts
    EXPECT_EQ(trickCard(0), kClubJack);
    table->ApplyRemoteTrickWinner(0);
    EXPECT_EQ(game->dealState->trickLeader, 0);
    EXPECT_EQ(DeclarerPoints(), 2 + 11) << "the Jack and the Heart Ace taken";
    EXPECT_EQ(table->putAway, 1);
    EXPECT_TRUE(Enabled(kSkatPutAway));
    EXPECT_EQ(table->cardEntry, 0);
    EXPECT_EQ(table->badge->rotation, 0);
    EXPECT_EQ(table->badge->markerShown, 0);

    table->ApplyRemoteContra(1);
    EXPECT_EQ(game->contra, 1);
    EXPECT_EQ(game->contraSeat, 1);
    EXPECT_EQ(game->re, 0);
    table->ApplyRemoteContra(0);
    EXPECT_EQ(game->re, 1);

    // A result from the server: seat 1 lost a game of -72 with two doubling games to run.
    table->controlsLocked = 1;
    EnableWindow(GetDlgItem(window, kSkatContinue), FALSE);
    table->ApplyRemoteResult({1, -72, 2, 8, 1, 0, 3, 0});
    const SkatScoreRecord* record = LastSkatScoreRecord(game->listHandle);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->seatValue[1], -72);
    EXPECT_EQ(game->doublingGames, 2);
    const SkatDealState& state = *game->dealState;
    EXPECT_EQ(state.declarerSeat, 1);
    EXPECT_EQ(std::vector<int>({state.withClubJack, state.schneiderFlag, state.schwarzFlag,
                                state.spitzenFigure, state.grandBase24}),
              std::vector<int>({8, 1, 0, 3, 0}));
    EXPECT_EQ(table->controlsLocked, 0);
    EXPECT_TRUE(Enabled(kSkatContinue));
    EXPECT_EQ(table->autoContinueStart, 0) << "the automatic continue is armed";

    // The next game: a single table's list ends ("The End"); elsewhere the pairing has ended.
    TournamentDirector director;
    TournamentDirector* const saved = gDirector;
    gDirector = &director;
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        director.series.seriesMode = static_cast<std::int16_t>(mode);
        ResetAlertRecorder();
        theEnds.clear();
        table->lastGameNote = 0;
        table->ApplyNextGame();
        EXPECT_EQ(table->lastGameNote, 1);
        EXPECT_EQ(theEnds.size(), mode == 1 ? 1u : 0u);
        EXPECT_EQ(AlertTexts(), mode == 1 ? std::vector<std::string>{}
                                          : std::vector<std::string>{
                                                "This pairing has ended. If you want to play "
                                                "further, please request a new pairing."});
    }
    gDirector = saved;
}

} // namespace
} // namespace skat_table
