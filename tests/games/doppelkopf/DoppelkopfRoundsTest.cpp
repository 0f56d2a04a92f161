// The Doppelkopf questions before the first card as the rounds ask them: the seats in turn from
// the dealer's left, the answers a person may give in each question, an answer out of turn
// refused, the answers that settle a question, a director's table whose person passed before
// the asking, and tables of four computer seats choosing the same games through the rounds as
// the series' own road through the controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/DoppelkopfRoundsTable.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace dk_rounds_test {

using namespace dk_rounds_table;

class DoppelkopfRoundsTest : public testing::Test {
  protected:
    void SetUp() override {
        SetDoppelkopfOptionDefaults(&rules);
        rules.requiredSolos = 0;
        rules.throwInAllowed = 0;
        rules.cardExchange = 0;
        rules.exchangeTrumpLimit = 0;
        rules.allowedGames = 0x1fff | kWordMarriage;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
    }
    void MakeTable(bool humanAtSeat0 = true) {
        table = std::make_unique<ScriptedTable>();
        ASSERT_TRUE(table->Init(&settings, &rules, false, true));
        const std::uint8_t kinds[4] = {std::uint8_t(humanAtSeat0 ? 0 : 1), 1, 1, 1};
        table->SetSeatKinds(kinds);
        rounds = DoppelkopfRounds(table.get());
    }
    // The human's twelve cards; the other 36 go round from seat 1 in the deck's order.
    void Deal(const std::vector<int>& human, int dealer) {
        std::vector<int> rest;
        for (int suit = 0; suit < 4; ++suit)
            for (int step = kNine; step <= kAce; ++step)
                for (int copy = 0; copy < 2; ++copy)
                    rest.push_back(Card(suit, step));
        for (int card : human)
            rest.erase(std::find(rest.begin(), rest.end(), card));
        std::memset(table->dealtCards, 0, sizeof table->dealtCards);
        for (int p = 0; p < 12; ++p)
            table->dealtCards[p] = static_cast<std::uint8_t>(human[p]);
        for (std::size_t i = 0; i < rest.size(); ++i)
            table->dealtCards[12 * (1 + i % 3) + i / 3] = static_cast<std::uint8_t>(rest[i]);
        table->dealer = static_cast<std::int16_t>(dealer);
        table->NewDeal(true);
        rounds.Restart();
    }
    // The computer seats answer while one is due; the seats in the order they answered (the
    // events add to events).
    std::vector<int> RunComputers() {
        std::vector<int> seats;
        for (int moves = 0;
             rounds.SeatToMove() >= 0 && table->seatIsComputer[rounds.SeatToMove()]; ++moves) {
            if (moves >= 4) {
                ADD_FAILURE() << "a seat was asked twice in one round";
                break;
            }
            const std::size_t before = events.size();
            EXPECT_TRUE(rounds.PlayComputerMove(events));
            for (std::size_t i = before; i < events.size(); ++i)
                if (events[i].kind == FourSeatEventKind::kAnswered)
                    seats.push_back(events[i].seat);
        }
        return seats;
    }
    static std::vector<int> Words(const std::vector<FourSeatMove>& moves) {
        std::vector<int> words;
        for (const FourSeatMove& move : moves)
            words.push_back(move.value);
        return words;
    }
    // Everything an answer may change.
    struct State {
        std::int16_t phase;
        std::int16_t bids[4];
        std::int16_t answerPhases[4];
        GameTypeWord words[4];
        int seatToMove;
        bool operator==(const State&) const = default;
    };
    State Snapshot() {
        State s{};
        s.phase = table->biddingPhase;
        for (int seat = 0; seat < 4; ++seat) {
            s.bids[seat] = table->bids[seat];
            s.answerPhases[seat] = table->player->seatBidPhase[seat];
            s.words[seat] = table->player->seats[seat].bid.word;
        }
        s.seatToMove = rounds.SeatToMove();
        return s;
    }

    DoppelkopfOptions rules{};
    SettingsBody settings{};
    std::unique_ptr<ScriptedTable> table;
    DoppelkopfRounds rounds;
    std::vector<FourSeatEvent> events;
};

// "Reservations?" goes round from the dealer's left; the human answers when its turn comes and
// only then, with Pass or Reservation; the seats after it answer, and the round is over.
TEST_F(DoppelkopfRoundsTest, TheSeatsAnswerInTurnFromTheDealersLeft) {
    const std::vector<int> pass = {kDkAnswerPass, kDkAnswerReservation};
    for (int dealer = 0; dealer < 4; ++dealer) {
        SCOPED_TRACE(dealer);
        events.clear();
        MakeTable();
        for (int seat = 1; seat < 4; ++seat)
            table->words[seat] = kWordNormal;
        Deal(kQueensHand, dealer);
        const int leader = (dealer + 1) % 4;
        ASSERT_TRUE(rounds.IsBidding());
        EXPECT_EQ(rounds.Question(), kDkPhaseReservations);
        EXPECT_EQ(rounds.SeatToMove(), leader);
        if (leader != 0) {
            // The human's answer before its turn, and a move for a computer seat, change
            // nothing.
            const State before = Snapshot();
            EXPECT_TRUE(rounds.LegalMoves(0).empty());
            EXPECT_TRUE(rounds.LegalMoves(leader).empty());
            EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(0, kDkAnswerReservation), events));
            EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(leader, kDkAnswerPass), events));
            EXPECT_TRUE(events.empty());
            EXPECT_TRUE(Snapshot() == before);
        }
        std::vector<int> first;
        for (int seat = leader; seat != 0; seat = (seat + 1) % 4)
            first.push_back(seat);
        EXPECT_EQ(RunComputers(), first);
        ASSERT_EQ(rounds.SeatToMove(), 0);
        EXPECT_EQ(Words(rounds.LegalMoves(0)), pass);
        EXPECT_FALSE(rounds.PlayComputerMove(events)) << "the human's seat is not the computer's";
        EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(0, kDkAnswerYes), events));
        EXPECT_FALSE(rounds.Apply(FourSeatMove::Card(0, Card(kClubs, kAce)), events));
        events.clear();
        ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, kDkAnswerReservation), events));
        EXPECT_EQ(table->bids[0], kDkAnswerReservation);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].kind, FourSeatEventKind::kAnswered);
        EXPECT_EQ(events[0].seat, 0);
        EXPECT_GT(events[0].value, 1) << "a reservation's word";
        std::vector<int> rest;
        for (int seat = 1; seat != leader && seat < 4; ++seat)
            rest.push_back(seat);
        EXPECT_EQ(RunComputers(), rest);
        EXPECT_EQ(rounds.SeatToMove(), -1);
        const FourSeatEvent last = events.back();
        EXPECT_EQ(last.kind, FourSeatEventKind::kRoundOver);
        EXPECT_EQ(last.seat, -1) << "every seat answered";
        EXPECT_EQ(last.value, kDkPhaseReservations);
        // Answered once: a second answer is refused.
        EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(0, kDkAnswerPass), events));
        EXPECT_EQ(table->bids[0], kDkAnswerReservation);
        // The round is over: nothing for a person's table to step.
        EXPECT_FALSE(rounds.PlayComputerMove(events));
        // The next deal asks again from its leader.
        table->NewDeal(true);
        EXPECT_EQ(rounds.SeatToMove(), leader);
    }
}

// What the human may say in each question, by the rules: "Yes" to a required solo only while
// it owes one; "No" to a solo only with something else to play (a marriage, a throw-in, an
// exchange); nothing to its own exchange.
TEST_F(DoppelkopfRoundsTest, TheHumansAnswersFollowTheRules) {
    const std::vector<int> yesNo = {kDkAnswerYes, kDkAnswerNo};
    struct Case {
        const char* what;
        int question;
        const std::vector<int>* hand;
        int solosPlayed;
        bool throwIn;
        int exchangeSeat;
        std::vector<int> answers;
    };
    const Case cases[] = {
        {"required solo owed", kDkPhaseRequiredSolo, &kQueensHand, 0, false, -1, yesNo},
        {"required solo played", kDkPhaseRequiredSolo, &kQueensHand, 1, false, -1, {kDkAnswerNo}},
        {"solo with both Club Queens", kDkPhaseSolo, &kQueensHand, 0, false, -1, yesNo},
        {"solo with nothing else", kDkPhaseSolo, &kNoQueenHand, 0, false, -1, {kDkAnswerYes}},
        {"solo with a throw-in", kDkPhaseSolo, &kNoQueenHand, 0, true, -1, yesNo},
        {"another seat's exchange", kDkPhaseExchange, &kQueensHand, 0, false, 2, yesNo},
        {"its own exchange", kDkPhaseExchange, &kQueensHand, 0, false, 0, {}},
        {"a marriage announced", kDkPhaseMarriage, &kQueensHand, 0, false, -1, {}},
    };
    rules.requiredSolos = 1;
    rules.requiredSoloCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.throwInAllowed = c.throwIn;
        rules.throwInKings = 0; // any hand may throw in where the rules allow it
        rules.throwInNines = 0;
        rules.throwInNeedsBoth = 0;
        MakeTable();
        Deal(*c.hand, 3); // the human leads
        table->soloCounts[0] = static_cast<std::int16_t>(c.solosPlayed);
        table->biddingPhase = static_cast<std::int16_t>(c.question);
        table->exchangeSeat = static_cast<std::int16_t>(c.exchangeSeat);
        const bool asked = DoppelkopfRounds::IsAnswerQuestion(c.question);
        EXPECT_EQ(rounds.SeatToMove(), asked ? 0 : -1);
        EXPECT_EQ(Words(rounds.AnswersOf(0)), c.answers);
        if (!c.answers.empty()) {
            EXPECT_EQ(Words(rounds.LegalMoves(0)), c.answers);
        }
        // An answer not offered changes nothing.
        for (int word : yesNo)
            if (std::find(c.answers.begin(), c.answers.end(), word) == c.answers.end()) {
                const State before = Snapshot();
                EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(0, word), events));
                EXPECT_TRUE(Snapshot() == before);
            }
    }
}

// A computer seat's required solo settles "Required Solo?", any solo "Do you play Solo?"; a seat
// that picks up the exchange is the partner and ends the pick-up round, its own reservation
// notwithstanding; the human's "Yes" settles a question too.
TEST_F(DoppelkopfRoundsTest, AnAnswerThatSettlesTheQuestionEndsTheRound) {
    struct Case {
        const char* what;
        int question;
        GameTypeWord words[4];
        int settledBy; // -1: the human is asked
    };
    const Case cases[] = {
        {"a required solo", kDkPhaseRequiredSolo,
         {0, kWordNormal, kWordUnterSolo | kModSoloChoice, kWordNormal}, 2},
        {"a solo is no required one", kDkPhaseRequiredSolo,
         {0, kWordUnterSolo, kWordNormal, kWordMarriage}, -1},
        {"a solo", kDkPhaseSolo, {0, kWordMarriage, kWordOberSolo, kWordNormal}, 2},
        {"no solo", kDkPhaseSolo, {0, kWordMarriage, kWordNormal, kWordNormal}, -1},
    };
    rules.requiredSolos = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeTable();
        std::copy(std::begin(c.words), std::end(c.words), table->words);
        Deal(kQueensHand, 0); // seat 1 leads
        table->biddingPhase = static_cast<std::int16_t>(c.question);
        rounds.Restart();
        events.clear();
        const std::vector<int> asked = RunComputers();
        if (c.settledBy < 0) {
            EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
            EXPECT_EQ(rounds.SeatToMove(), 0);
            continue;
        }
        EXPECT_EQ(asked.back(), c.settledBy);
        EXPECT_EQ(rounds.SeatToMove(), -1);
        EXPECT_TRUE(rounds.LegalMoves(0).empty());
        ASSERT_EQ(events.back().kind, FourSeatEventKind::kRoundOver);
        EXPECT_EQ(events.back().seat, c.settledBy);
    }

    // The pick-up: seat 1 asks, seat 2 (which holds a marriage of its own) picks up.
    MakeTable();
    table->words[1] = kWordNormal | kModExchange;
    table->words[2] = kWordMarriage;
    table->words[3] = kWordNormal;
    table->pickUp[2] = 1;
    Deal(kQueensHand, 0);
    rules.cardExchange = 1;
    rules.exchangeTrumpLimit = 4;
    table->exchangeSeat = 1;
    table->biddingPhase = kDkPhaseExchange;
    rounds.Restart();
    EXPECT_EQ(RunComputers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(table->partnerSeat, 2);
    EXPECT_EQ(table->bids[2], kDkAnswerYes) << "the partner's answer stays Yes";
    EXPECT_EQ(rounds.SeatToMove(), -1);
    EXPECT_EQ(table->StepBidding(0), 2) << "the exchange step finds the computer partner";

    // The human's "No" to another seat's exchange is told as such; nobody picks up, and every
    // seat answers.
    MakeTable();
    table->words[1] = kWordNormal | kModExchange;
    table->words[2] = table->words[3] = kWordNormal;
    table->pickUp[2] = table->pickUp[3] = 0;
    Deal(kQueensHand, 3);
    table->exchangeSeat = 1;
    table->biddingPhase = kDkPhaseExchange;
    rounds.Restart();
    events.clear();
    ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, kDkAnswerNo), events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value, kDkAnswerNo);
    EXPECT_EQ(RunComputers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(events.back().kind, FourSeatEventKind::kRoundOver);
    EXPECT_EQ(events.back().seat, -1);

    // The human's Yes to a solo: nobody after it is asked; after its No every seat is.
    for (int answer : {kDkAnswerYes, kDkAnswerNo}) {
        SCOPED_TRACE(answer);
        MakeTable();
        for (int seat = 1; seat < 4; ++seat)
            table->words[seat] = kWordNormal;
        Deal(kQueensHand, 3);
        table->biddingPhase = kDkPhaseSolo;
        rounds.Restart();
        events.clear();
        ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, answer), events));
        EXPECT_EQ(table->bids[0], answer);
        if (answer == kDkAnswerNo) {
            EXPECT_EQ(RunComputers(), (std::vector<int>{1, 2, 3}));
            EXPECT_EQ(events.back().seat, -1);
            continue;
        }
        EXPECT_EQ(rounds.SeatToMove(), -1);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1].kind, FourSeatEventKind::kRoundOver);
        EXPECT_EQ(events[1].seat, 0);
    }
}

// "Pick up the cards?" from the trick leader: the asking seat only shows its exchange, each other
// seat answers in turn, and the first that picks up is the partner and ends the round. The
// person's "Yes" is such an answer: it picks up and no seat after it is asked, however strong
// its hand; the person then chooses the cards it gives back. A seat before the person that
// picks up leaves the person unasked (its answer "No"); after the person's "No" the seats after
// it answer.
TEST_F(DoppelkopfRoundsTest, ThePickUpRoundEndsAtTheFirstSeatThatPicksUp) {
    constexpr int Y = kDkAnswerYes, N = kDkAnswerNo;
    struct Case {
        const char* what;
        int dealer, exchangeSeat, personsAnswer;
        int pickUp[4];            // the computer seats' decisions (1 picks up)
        std::vector<int> asked;   // the seats in the order they answered
        int partner;              // the seat with the cards; -1 nobody
        std::int16_t shown[4];    // each seat's answer once the round is over (0: not asked)
        DoppelkopfStep step;
    };
    const Case cases[] = {
        {"the person's Yes, a seat after it would pick up", 3, 1, Y, {-1, 0, 1, 1}, {0}, 0,
         {Y, 0, 0, 0}, DoppelkopfStep::kChooseCards},
        {"the person's No, the first seat after it that picks up", 3, 1, N, {-1, 0, 1, 1},
         {0, 1, 2}, 2, {N, 0, Y, 0}, DoppelkopfStep::kCardsExchanged},
        {"nobody picks up", 3, 1, N, {-1, 0, 0, 0}, {0, 1, 2, 3}, -1, {N, 0, N, N},
         DoppelkopfStep::kNobodyPickedUp},
        {"a seat before the person picks up", 0, 2, Y, {-1, 0, 0, 1}, {1, 2, 3}, 3,
         {N, N, 0, Y}, DoppelkopfStep::kCardsExchanged},
        {"the asking seat is not asked to pick up", 1, 2, Y, {-1, 1, 1, 0}, {2, 3, 0}, 0,
         {Y, 0, 0, N}, DoppelkopfStep::kChooseCards},
    };
    rules.cardExchange = 1;
    rules.exchangeTrumpLimit = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeTable();
        for (int seat = 1; seat < 4; ++seat)
            table->words[seat] = kWordNormal | (seat == c.exchangeSeat ? kModExchange : 0);
        std::copy(std::begin(c.pickUp), std::end(c.pickUp), table->pickUp);
        Deal(kNoQueenHand, c.dealer);
        RunComputers();
        ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, kDkAnswerPass), events));
        RunComputers();
        int partner = -1;
        ASSERT_EQ(rounds.StepAfterRound(&partner, events), DoppelkopfStep::kNextQuestion);
        ASSERT_EQ(table->biddingPhase, kDkPhaseExchange);
        ASSERT_EQ(table->exchangeSeat, c.exchangeSeat);

        events.clear();
        RunComputers();
        if (rounds.SeatToMove() == 0) {
            EXPECT_EQ(Words(rounds.LegalMoves(0)), (std::vector<int>{Y, N}));
            ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, c.personsAnswer), events));
            RunComputers();
        }
        EXPECT_EQ(rounds.SeatToMove(), -1);
        EXPECT_TRUE(rounds.LegalMoves(0).empty()) << "the round is over";
        std::vector<int> asked;
        for (const FourSeatEvent& e : events) {
            if (e.kind != FourSeatEventKind::kAnswered)
                continue;
            asked.push_back(e.seat);
            const int given = e.seat == 0 ? c.personsAnswer : c.pickUp[e.seat] ? Y : N;
            if (e.seat != c.exchangeSeat) {
                EXPECT_EQ(e.value, given) << "seat " << e.seat;
            }
        }
        EXPECT_EQ(asked, c.asked);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().kind, FourSeatEventKind::kRoundOver);
        EXPECT_EQ(events.back().seat, c.partner) << "the seat that picks up ends the round";
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(table->GetAnswer(seat), c.shown[seat]) << "seat " << seat;

        EXPECT_EQ(rounds.StepAfterRound(&partner, events), c.step);
        if (c.partner >= 0) {
            EXPECT_EQ(table->partnerSeat, c.partner);
        }
        EXPECT_EQ(partner, c.partner > 0 ? c.partner : -1) << "the cards went to a computer seat";
    }
}

// A director's table whose person passed before the asking: where the person's turn comes it
// counts as passing (nobody asks it to pick up, so it never becomes the partner, whatever its
// hand), and the table steps on to the game as a table of computer seats does. Without the
// mark the person's turn holds the bidding up.
TEST_F(DoppelkopfRoundsTest, APersonWhoPassedBeforeTheAskingIsCountedAsPassing) {
    rules.cardExchange = 1;
    rules.exchangeTrumpLimit = 4;
    MakeTable();
    table->words[1] = kWordNormal | kModExchange;
    table->words[2] = table->words[3] = kWordNormal;
    table->pickUp[0] = 1; // the person's hand would pick up if it were asked
    table->pickUp[2] = table->pickUp[3] = 0;
    Deal(kQueensHand, 0); // seat 1 leads, the person answers last
    events.clear();
    EXPECT_EQ(RunComputers(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(rounds.PlayComputerMove(events)) << "the person's turn, not marked as passed";
    rounds.PassedPersons(true);
    std::vector<int> answered;
    int personsPickUp = -1;
    for (int moves = 0; rounds.IsBidding() && moves < 16; ++moves) {
        const std::size_t before = events.size();
        ASSERT_TRUE(rounds.PlayComputerMove(events)) << "move " << moves;
        for (std::size_t i = before; i < events.size(); ++i)
            if (events[i].kind == FourSeatEventKind::kAnswered) {
                answered.push_back(events[i].seat);
                if (events[i].seat == 0 && answered.size() > 1)
                    personsPickUp = events[i].value;
            }
    }
    EXPECT_FALSE(rounds.IsBidding());
    // The person's pass ends the reservations; in the pick-up it answers No after seats 1 to 3.
    EXPECT_EQ(answered, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(personsPickUp, kDkAnswerNo);
    EXPECT_NE(table->partnerSeat, 0);
    EXPECT_EQ(table->bids[0], kDkAnswerPass);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, FourSeatEventKind::kGameChosen);
}

// Where another keeps the order (the host, the director): a person's answer is taken whoever
// is due, a remote seat's as it comes, but never an answer the question does not offer. The
// table draws the words of the seats that answered, from the leader.
TEST_F(DoppelkopfRoundsTest, AnswersRelayedFromElsewhereKeepToTheQuestion) {
    MakeTable();
    for (int seat = 1; seat < 4; ++seat)
        table->words[seat] = kWordNormal;
    Deal(kNoQueenHand, 0); // seat 1 leads
    EXPECT_TRUE(rounds.AnsweredSeats().empty());
    EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(0, kDkAnswerReservation), events));
    EXPECT_FALSE(rounds.ApplyRelayed(FourSeatMove::Answer(0, kDkAnswerYes), events));
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(rounds.ApplyRelayed(FourSeatMove::Answer(0, kDkAnswerReservation), events));
    EXPECT_EQ(table->bids[0], kDkAnswerReservation);
    EXPECT_EQ(rounds.SeatToMove(), 1) << "the order is not the rounds' own here";
    // A remote seat's word: above 1 a reservation.
    ASSERT_TRUE(rounds.TakeRemoteAnswer(kDkPhaseReservations, 1, kWordMarriage, events));
    EXPECT_EQ(table->bids[1], kDkAnswerReservation);
    EXPECT_EQ(rounds.AnsweredSeats(), (std::vector<int>{1})) << "seat 2 has not answered";
    RunComputers();
    EXPECT_EQ(rounds.AnsweredSeats(), (std::vector<int>{1, 2, 3, 0}));
    // A yes/no answer only to the yes/no questions, and only yes or no.
    table->biddingPhase = kDkPhaseSolo;
    EXPECT_FALSE(rounds.TakeRemoteAnswer(kDkPhaseSolo, 2, kDkAnswerReservation, events));
    EXPECT_FALSE(rounds.TakeRemoteAnswer(kDkPhaseExchange, 2, kDkAnswerYes, events));
    EXPECT_FALSE(rounds.TakeRemoteAnswer(kDkPhaseSolo, 4, kDkAnswerYes, events));
    EXPECT_NE(table->bids[2], kDkAnswerYes);
    ASSERT_TRUE(rounds.TakeRemoteAnswer(kDkPhaseSolo, 2, kDkAnswerYes, events));
    EXPECT_EQ(table->bids[2], kDkAnswerYes);
    EXPECT_TRUE(rounds.LegalMoves(-1).empty());
    EXPECT_TRUE(rounds.LegalMoves(4).empty());
    // Once the reservations are settled, or the cards thrown in, no question is open.
    for (int phase : {kDkPhaseSettled, kDkPhaseThrowIn}) {
        table->biddingPhase = static_cast<std::int16_t>(phase);
        EXPECT_FALSE(rounds.IsBidding()) << phase;
        EXPECT_EQ(rounds.SeatToMove(), -1);
        EXPECT_TRUE(rounds.AnswersOf(0).empty());
    }
}

// ---- Four computer seats: the same games as the controller's own road -------------------------

struct Outcome {
    int result = 0; // 0 played, 1 the deal ends unplayed
    std::int16_t phase = 0, exchangeSeat = 0, partnerSeat = 0, throwInSeat = 0,
                 exchangeCount = 0, playStarted = 0;
    std::int16_t bids[4] = {}, answerPhases[4] = {}, soloCounts[4] = {}, partyLists[5] = {};
    GameType seatGames[4] = {};
    GameType game = {};
    std::int32_t declarer = 0;
    std::uint8_t hands[4][12] = {};
    std::uint8_t exchangeCards[4] = {};
    std::int16_t parties[4] = {};
};

Outcome Read(DoppelkopfController& table, int result) {
    Outcome o;
    o.result = result;
    o.phase = table.biddingPhase;
    o.exchangeSeat = table.exchangeSeat;
    o.partnerSeat = table.partnerSeat;
    o.throwInSeat = table.throwInSeat;
    o.exchangeCount = table.exchangeCount;
    o.playStarted = table.playStarted;
    ComputerPlayer& g = *table.player;
    for (int s = 0; s < 4; ++s) {
        o.bids[s] = table.bids[s];
        o.answerPhases[s] = g.seatBidPhase[s];
        o.soloCounts[s] = table.soloCounts[s];
        o.seatGames[s] = g.seats[s].bid;
        o.parties[s] = g.seats[s].inDeclarerParty;
        std::memcpy(o.hands[s], g.seats[s].hand, 12);
    }
    std::memcpy(o.partyLists, g.partyLists, sizeof o.partyLists);
    std::memcpy(o.exchangeCards, table.exchangeCards, sizeof o.exchangeCards);
    o.game = g.gameType;
    o.declarer = g.declarer;
    return o;
}

// The reservations of a computer table as the Doppelkopf series drives them through the
// controller: every seat from the dealer's left, one step, then the exchange or the start.
int SeriesReservations(DoppelkopfController& table, int exchangeRule) {
    for (int n = 0; n < 4; ++n)
        table.GetSeatReservation((table.dealer + 1 + n) % 4);
    table.StepBidding(0);
    if (table.biddingPhase == kDkPhaseThrowIn) {
        table.FinishReservations();
        return 1;
    }
    if (table.biddingPhase == kDkPhaseExchange) {
        int partner = -1;
        table.FindExchangePartner(&partner);
        const int answer = table.StepBidding(0);
        if (answer == 2) {
            std::uint8_t cards[4] = {};
            int seat = -1;
            table.ExchangeCards(cards, &seat);
        } else if (answer == 3 && exchangeRule != 1) {
            return 1;
        }
    }
    table.FinishReservations();
    return 0;
}

// The same through the rounds: the computer seats move until the bidding is over.
int RoundsReservations(DoppelkopfRounds& rounds, std::vector<FourSeatEvent>& events) {
    rounds.Restart();
    events.clear();
    for (int moves = 0; rounds.IsBidding(); ++moves) {
        if (moves > 20 || !rounds.PlayComputerMove(events))
            return -1;
    }
    DoppelkopfController& table = *rounds.Table();
    return table.playStarted && table.biddingPhase != kDkPhaseThrowIn ? 0 : 1;
}

bool Same(const GameType& a, const GameType& b) {
    return a.trumpSuit == b.trumpSuit && a.word == b.word;
}

TEST_F(DoppelkopfRoundsTest, ComputerTablesChooseTheSeriesGamesThroughTheRounds) {
    const char* text = std::getenv("DOPPELKOPF_SERIES_DEALS");
    const int deals = text && std::atoi(text) > 0 ? std::atoi(text) : 4000;
    struct Rules {
        bool shortDeck;
        int exchangeLimit, exchangeRule;
        bool throwIn, requiredSolos;
    };
    const Rules sets[] = {
        {false, 3, 0, true, false},
        {true, 2, 1, true, true},
        {false, 4, 1, false, true},
        {false, 1, 0, true, false},
    };
    int paths[4] = {}; // played, unplayed, exchanges, solos
    for (int set = 0; set < 4; ++set) {
        const Rules& r = sets[set];
        rules.withoutNines = r.shortDeck;
        rules.cardExchange = r.exchangeLimit > 0;
        rules.exchangeTrumpLimit = static_cast<std::int16_t>(r.exchangeLimit);
        rules.exchangeRule = static_cast<std::int16_t>(r.exchangeRule);
        rules.throwInAllowed = r.throwIn;
        rules.throwInNeedsBoth = 0;
        rules.throwInKings = 4; // low bars, so that throw-ins happen
        rules.throwInNines = 4;
        rules.requiredSolos = r.requiredSolos;
        rules.requiredSoloCount = 1;
        MakeTable(false);
        auto reference = std::make_unique<DoppelkopfController>();
        ASSERT_TRUE(reference->Init(&settings, &rules, false, true));
        const std::uint8_t kinds[4] = {1, 1, 1, 1};
        reference->SetSeatKinds(kinds);
        for (int deal = 0; deal < deals / 4; ++deal) {
            const std::uint32_t seed = 7919u * static_cast<std::uint32_t>(set * 100000 + deal + 1);
            reference->dealer = table->dealer = static_cast<std::int16_t>(deal % 4);
            SeedRandom(seed);
            reference->NewDeal(false);
            const Outcome expected = Read(*reference, SeriesReservations(*reference, r.exchangeRule));
            SeedRandom(seed);
            table->NewDeal(false);
            const Outcome got = Read(*table, RoundsReservations(rounds, events));
            const std::string where = "set " + std::to_string(set) + " deal " + std::to_string(deal);
            ASSERT_EQ(std::memcmp(expected.hands, got.hands, sizeof got.hands), 0) << where;
            ASSERT_EQ(got.result, expected.result) << where;
            EXPECT_EQ(got.phase, expected.phase) << where;
            EXPECT_EQ(got.playStarted, expected.playStarted) << where;
            EXPECT_EQ(got.exchangeSeat, expected.exchangeSeat) << where;
            EXPECT_EQ(got.partnerSeat, expected.partnerSeat) << where;
            EXPECT_EQ(got.throwInSeat, expected.throwInSeat) << where;
            EXPECT_EQ(got.exchangeCount, expected.exchangeCount) << where;
            EXPECT_EQ(std::memcmp(got.exchangeCards, expected.exchangeCards, 4), 0) << where;
            EXPECT_TRUE(Same(got.game, expected.game)) << where;
            EXPECT_EQ(got.declarer, expected.declarer) << where;
            for (int s = 0; s < 4; ++s) {
                EXPECT_EQ(got.bids[s], expected.bids[s]) << where << " seat " << s;
                EXPECT_EQ(got.answerPhases[s], expected.answerPhases[s]) << where << " seat " << s;
                EXPECT_TRUE(Same(got.seatGames[s], expected.seatGames[s])) << where << " seat " << s;
                EXPECT_EQ(got.parties[s], expected.parties[s]) << where << " seat " << s;
                EXPECT_EQ(got.soloCounts[s], expected.soloCounts[s]) << where << " seat " << s;
            }
            EXPECT_EQ(std::memcmp(got.partyLists, expected.partyLists, sizeof got.partyLists), 0)
                << where;
            // The rounds' last word names the game they chose.
            ASSERT_FALSE(events.empty()) << where;
            const FourSeatEvent& chosen = events.back();
            EXPECT_EQ(chosen.kind, FourSeatEventKind::kGameChosen) << where;
            if (got.result == 0 && got.phase != kDkPhaseThrowIn) {
                EXPECT_EQ(chosen.seat, got.declarer) << where;
                EXPECT_EQ(static_cast<GameTypeWord>(chosen.value), got.game.word) << where;
            }
            if (testing::Test::HasFailure())
                return;
            ++paths[got.result];
            paths[2] += IsDealWithoutPlay(got.game.word) || got.exchangeSeat >= 0 ? 1 : 0;
            paths[3] += got.declarer >= 0 ? 1 : 0;
        }
    }
    // The deals reached the roads that differ: games played and not, exchanges, solos.
    for (int n : paths)
        EXPECT_GT(n, 0);
}

} // namespace dk_rounds_test
