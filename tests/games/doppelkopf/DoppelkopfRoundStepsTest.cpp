// The table's steps between the Doppelkopf rounds, as the rounds take them: "Continue" after a
// round going where the bidding leads (play, the person's own game, the person's or a computer
// seat's pick-up, nobody picking up), the cards the person gives back, the game the person names
// (refused ones change nothing), the owed solo of the series' last round and a pass the
// director's relay reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfFlowSteps.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/DoppelkopfRoundsTable.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/GameList.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace dk_round_steps_test {

using namespace dk_rounds_table;

class DoppelkopfRoundStepsTest : public testing::Test {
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
    void MakeTable() {
        table = std::make_unique<ScriptedTable>();
        ASSERT_TRUE(table->Init(&settings, &rules, false, true));
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        table->SetSeatKinds(kinds);
        rounds = DoppelkopfRounds(table.get());
        for (int seat = 1; seat < 4; ++seat)
            table->words[seat] = kWordNormal;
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
    void RunComputers() {
        for (int moves = 0; moves < 4 && rounds.SeatToMove() >= 0 &&
                            table->seatIsComputer[rounds.SeatToMove()];
             ++moves)
            ASSERT_TRUE(rounds.PlayComputerMove(events));
    }
    // The human answers the reservations; every seat has answered after it.
    void AnswerReservations(int answer) {
        RunComputers();
        ASSERT_EQ(rounds.SeatToMove(), 0);
        ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, answer), events));
        RunComputers();
        ASSERT_EQ(rounds.SeatToMove(), -1);
    }
    // Seat 1 reserves for the card exchange: after the reservations (the human passes first)
    // the pick-up question opens, which the human answers first.
    void AskPickUp(int humansAnswer) {
        rules.cardExchange = 1;
        rules.exchangeTrumpLimit = 2;
        table->words[1] = kWordNormal | kModExchange;
        Deal(kQueensHand, 3);
        AnswerReservations(kDkAnswerPass);
        int partner = -1;
        ASSERT_EQ(rounds.StepAfterRound(&partner, events), DoppelkopfStep::kNextQuestion);
        ASSERT_EQ(table->biddingPhase, kDkPhaseExchange);
        ASSERT_EQ(table->exchangeSeat, 1);
        ASSERT_EQ(table->exchangeCount, 2);
        ASSERT_EQ(rounds.SeatToMove(), 0);
        ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, humansAnswer), events));
        RunComputers();
        ASSERT_EQ(rounds.SeatToMove(), -1);
    }
    std::vector<int> HandOf(int seat) const {
        std::vector<int> hand;
        for (std::uint8_t card : table->player->seats[seat].hand)
            if (card != 0)
                hand.push_back(card);
        std::sort(hand.begin(), hand.end());
        return hand;
    }

    DoppelkopfOptions rules{};
    SettingsBody settings{};
    std::unique_ptr<ScriptedTable> table;
    DoppelkopfRounds rounds;
    std::vector<FourSeatEvent> events;
};

// "Continue" after the reservations: nobody reserved, the game is settled and play may start;
// the human's lone reservation leads to the question of its own game.
TEST_F(DoppelkopfRoundStepsTest, ContinueAfterTheReservationsGoesWhereTheAnswersLead) {
    int partner = 7;
    MakeTable();
    Deal(kQueensHand, 3);
    AnswerReservations(kDkAnswerPass);
    EXPECT_EQ(rounds.StepAfterRound(&partner, events), DoppelkopfStep::kSettled);
    EXPECT_EQ(partner, -1);
    EXPECT_EQ(table->biddingPhase, kDkPhaseSettled);
    EXPECT_FALSE(table->playStarted);
    rounds.EndBidding();
    EXPECT_TRUE(table->playStarted) << "the bidding over, play starts";

    MakeTable();
    Deal(kQueensHand, 3);
    AnswerReservations(kDkAnswerReservation);
    EXPECT_EQ(rounds.StepAfterRound(&partner, events), DoppelkopfStep::kNextQuestion);
    EXPECT_EQ(table->biddingPhase, kDkPhaseHumanNames);
}

// The table's flow tells while the person names its game (the table shows the choice box for
// it): from the step after its lone reservation until play starts, not while the seats
// answer, not after a pass, and never over a table the person does not sit at.
TEST_F(DoppelkopfRoundStepsTest, TheFlowTellsWhileThePersonNamesItsGame) {
    for (int answer : {kDkAnswerReservation, kDkAnswerPass}) {
        SCOPED_TRACE(answer);
        MakeTable();
        Deal(kNoQueenHand, 3);
        const FourSeatTableFlow flow(table.get());
        EXPECT_FALSE(flow.IsPersonNamingGame());
        AnswerReservations(answer);
        EXPECT_FALSE(flow.IsPersonNamingGame()) << "every seat answered, no step taken yet";
        int partner = -1;
        rounds.StepAfterRound(&partner, events);
        const bool reserved = answer == kDkAnswerReservation;
        EXPECT_EQ(flow.IsPersonNamingGame(), reserved);
        if (!reserved)
            continue;
        ASSERT_EQ(rounds.ChooseGame(FourSeatMove::Choice(0, static_cast<int>(kWordSuitSolo), kHearts),
                                    &partner, events),
                  DoppelkopfChoice::kGameSet);
        EXPECT_TRUE(flow.IsPersonNamingGame()) << "named, play not started";
        rounds.EndBidding();
        ASSERT_TRUE(table->playStarted);
        EXPECT_FALSE(flow.IsPersonNamingGame()) << "the named game is played";
    }
    // A computer seat at the person's place never names through the table.
    MakeTable();
    Deal(kNoQueenHand, 3);
    table->EnterBiddingPhase(kDkPhaseHumanNames);
    const std::uint8_t computers[4] = {1, 1, 1, 1};
    table->SetSeatKinds(computers);
    EXPECT_FALSE(FourSeatTableFlow(table.get()).IsPersonNamingGame());
    EXPECT_FALSE(FourSeatTableFlow().IsPersonNamingGame()) << "no table";
}

// "Continue" after the pick-up: a computer seat that picked up takes the asking seat's cards
// and gives as many back at once; the human that picked up chooses its cards; nobody picking
// up leaves it to the exchange's rule.
TEST_F(DoppelkopfRoundStepsTest, ContinueAfterThePickUpFollowsWhoPickedUp) {
    int partner = -1;
    MakeTable();
    table->pickUp[2] = 1;
    ASSERT_NO_FATAL_FAILURE(AskPickUp(kDkAnswerNo));
    const std::vector<int> askerBefore = HandOf(1);
    const std::vector<int> partnerBefore = HandOf(2);
    ASSERT_EQ(rounds.StepAfterRound(&partner, events), DoppelkopfStep::kCardsExchanged);
    EXPECT_EQ(partner, 2);
    EXPECT_NE(HandOf(1), askerBefore) << "the cards went over";
    EXPECT_NE(HandOf(2), partnerBefore);
    EXPECT_EQ(HandOf(1).size(), askerBefore.size());
    EXPECT_EQ(HandOf(2).size(), partnerBefore.size());

    MakeTable();
    table->pickUp[2] = table->pickUp[3] = 0;
    ASSERT_NO_FATAL_FAILURE(AskPickUp(kDkAnswerNo));
    EXPECT_EQ(rounds.StepAfterRound(&partner, events), DoppelkopfStep::kNobodyPickedUp);
    EXPECT_EQ(partner, -1);

    // The human picks up: it chooses which cards go back, and only cards it may give are
    // taken.
    MakeTable();
    ASSERT_NO_FATAL_FAILURE(AskPickUp(kDkAnswerYes));
    ASSERT_EQ(rounds.StepAfterRound(&partner, events), DoppelkopfStep::kChooseCards);
    EXPECT_EQ(table->partnerSeat, 0);
    const std::vector<int> before = HandOf(0);
    FourSeatMove give{FourSeatMoveKind::kExchange, 0, 2};
    give.cards[0] = give.cards[1] = Card(kHearts, kNine); // the human holds no Heart Nine
    EXPECT_FALSE(rounds.HandOverCards(give, events));
    EXPECT_FALSE(rounds.HandOverCards(FourSeatMove::Answer(0, 2), events));
    EXPECT_EQ(HandOf(0), before);
    give.cards[0] = static_cast<std::uint8_t>(Card(kClubs, kAce));
    give.cards[1] = static_cast<std::uint8_t>(Card(kSpades, kAce));
    EXPECT_TRUE(rounds.HandOverCards(give, events));
    const std::vector<int> after = HandOf(0);
    EXPECT_EQ(std::count(after.begin(), after.end(), Card(kClubs, kAce)), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), Card(kSpades, kAce)), 0);
    EXPECT_EQ(after.size(), before.size());
}

// The game the human names: a game it may play is set as its bid; one the rules or its hand
// refuse (a marriage without both Club Queens, a throw-in or an exchange the rules do not
// allow, a word that is no game) changes nothing and is no success.
TEST_F(DoppelkopfRoundStepsTest, TheNamedGameIsSetOrRefusedWithNothingChanged) {
    struct Case {
        const char* what;
        const std::vector<int>* hand;
        int word, suit;
        DoppelkopfChoice expected;
    };
    const Case cases[] = {
        {"a marriage with both Club Queens", &kQueensHand, static_cast<int>(kWordMarriage), 4,
         DoppelkopfChoice::kGameSet},
        {"a marriage without them", &kNoQueenHand, static_cast<int>(kWordMarriage), 4,
         DoppelkopfChoice::kRefused},
        {"a suit solo", &kNoQueenHand, static_cast<int>(kWordSuitSolo), kHearts,
         DoppelkopfChoice::kGameSet},
        {"a suit solo without a suit", &kNoQueenHand, static_cast<int>(kWordSuitSolo), 9,
         DoppelkopfChoice::kRefused},
        {"a throw-in the rules forbid", &kNoQueenHand, static_cast<int>(kModThrowIn), 0,
         DoppelkopfChoice::kRefused},
        {"an exchange the rules forbid", &kNoQueenHand, static_cast<int>(kModExchange), 0,
         DoppelkopfChoice::kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeTable();
        Deal(*c.hand, 3);
        AnswerReservations(kDkAnswerReservation);
        int partner = 7;
        ASSERT_EQ(rounds.StepAfterRound(&partner, events), DoppelkopfStep::kNextQuestion);
        const GameType bidBefore = table->player->seats[0].bid;
        const std::int16_t phaseBefore = table->biddingPhase;
        events.clear();
        const DoppelkopfChoice choice =
            rounds.ChooseGame(FourSeatMove::Choice(0, c.word, c.suit), &partner, events);
        EXPECT_EQ(choice, c.expected);
        EXPECT_EQ(partner, -1);
        if (c.expected == DoppelkopfChoice::kRefused) {
            EXPECT_EQ(table->player->seats[0].bid.word, bidBefore.word);
            EXPECT_EQ(table->biddingPhase, phaseBefore);
            EXPECT_TRUE(events.empty());
            continue;
        }
        EXPECT_EQ(table->player->seats[0].bid.word & kGameBitsMask,
                  static_cast<GameTypeWord>(c.word));
        EXPECT_EQ(table->player->seats[0].bid.trumpSuit, c.suit);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, FourSeatEventKind::kGameChosen);
    }
    // Only a game choice is one.
    int partner = -1;
    EXPECT_EQ(rounds.ChooseGame(FourSeatMove::Answer(0, static_cast<int>(kWordSuitSolo)),
                                &partner, events),
              DoppelkopfChoice::kRefused);
}

// The series' last round: the first seat from the dealer's left that still owes its required
// solo plays it; a person names it, a computer seat's comes with the bidding. With the solos
// played, or rounds enough left, the deal is asked as any other.
TEST_F(DoppelkopfRoundStepsTest, TheOwedSoloOfTheLastRoundGoesToItsSeat) {
    rules.requiredSolos = 1;
    rules.requiredSoloCount = 1;
    rules.seriesEnd = kSeriesEndGames;
    rules.seriesGameCount = 2; // fewer games left than solos owed
    MakeTable();
    Deal(kQueensHand, 3);
    EXPECT_EQ(rounds.NameOwedSolo(), 0);
    EXPECT_EQ(table->biddingPhase, kDkPhaseHumanNames);

    MakeTable();
    Deal(kQueensHand, 3);
    table->soloCounts[0] = 1;
    EXPECT_EQ(rounds.NameOwedSolo(), 1);
    EXPECT_EQ(table->biddingPhase, kDkPhaseNotStarted);

    rules.seriesGameCount = 40;
    MakeTable();
    Deal(kQueensHand, 3);
    const std::int16_t phase = table->biddingPhase;
    EXPECT_EQ(rounds.NameOwedSolo(), -1);
    EXPECT_EQ(table->biddingPhase, phase);
}

// A pass the director's relay reports is the seat's answer, and nothing else is asked.
TEST_F(DoppelkopfRoundStepsTest, AReportedPassIsTheSeatsAnswerOnly) {
    MakeTable();
    Deal(kQueensHand, 0);
    table->bids[2] = kDkAnswerReservation;
    ASSERT_TRUE(rounds.TakeReportedPass(2, events));
    EXPECT_EQ(table->bids[2], kDkAnswerPass);
    EXPECT_EQ(table->bids[1], kDkAnswerPass) << "no other seat is asked";
    EXPECT_EQ(rounds.SeatToMove(), 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].seat, 2);
    EXPECT_FALSE(rounds.TakeReportedPass(4, events));
    EXPECT_FALSE(rounds.TakeReportedPass(-1, events));
    EXPECT_EQ(events.size(), 1u);
}


// A person's "Reservation" that a director's relay reports (the person names no game there):
// the seat reserves the game its hand is judged for, and the director's asking finds the
// declarer from it as from a computer seat's reservation: a solo goes before a computer seat's
// marriage, and of two solos the one nearer the dealer's left. The person is seat 0 or 2.
TEST_F(DoppelkopfRoundStepsTest, AReportedReservationIsThePersonsJudgedGame) {
    struct Case {
        int person, dealer;
        GameTypeWord computerWord; // seat 1's scripted reservation
        const std::vector<int>* hand;
        int declarer; // -1: the person
    };
    const GameTypeWord kSolo = kWordSuitSolo;
    const Case cases[] = {
        {0, 3, kWordNormal, &kNoQueenHand, -1},   // nobody else reserves
        {2, 3, kWordNormal, &kNoQueenHand, -1},
        {0, 3, kWordMarriage, &kNoQueenHand, -1}, // the person's solo before a marriage
        {2, 0, kWordMarriage, &kNoQueenHand, -1},
        {2, 0, kSolo, &kNoQueenHand, 1},          // seat 1 sits first after the dealer
        {2, 1, kSolo, &kNoQueenHand, -1},         // the person (seat 2) sits first
        {0, 3, kWordNormal, &kQueensHand, -1},    // both Club Queens: a marriage or a solo
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "person " << c.person << " dealer " << c.dealer
                                        << " seat 1 " << c.computerWord);
        MakeTable();
        std::uint8_t kinds[4] = {1, 1, 1, 1};
        kinds[c.person] = 0;
        table->SetSeatKinds(kinds);
        for (int seat = 0; seat < 4; ++seat)
            table->words[seat] = seat == 1 ? c.computerWord : kWordNormal;
        // The hand goes to seat 0; the person at seat 2 takes it from there.
        Deal(*c.hand, c.dealer);
        if (c.person != 0) {
            std::uint8_t rows[4][12];
            for (int seat = 0; seat < 4; ++seat)
                std::memcpy(rows[seat], table->dealtCards + 12 * seat, 12);
            std::swap(rows[0], rows[c.person]);
            const std::uint8_t* hands[4] = {rows[0], rows[1], rows[2], rows[3]};
            ASSERT_TRUE(DealGivenHands(*table, hands, 12, c.dealer));
            rounds.Restart();
        }
        events.clear();
        ASSERT_TRUE(rounds.TakeReportedReservation(c.person, events));
        EXPECT_EQ(table->bids[c.person], kDkAnswerReservation);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].seat, c.person);
        EXPECT_FALSE(rounds.TakeReportedReservation(c.person == 0 ? 1 : 0, events))
            << "a computer seat reserves by itself";

        rounds.StartAsking(true);
        for (int moves = 0; moves < 12 && rounds.IsBidding(); ++moves)
            ASSERT_TRUE(rounds.PlayComputerMove(events));
        ASSERT_TRUE(table->playStarted);
        const int declarer = c.declarer < 0 ? c.person : c.declarer;
        EXPECT_EQ(table->player->declarer, declarer);
        const GameTypeWord bits = table->player->gameType.word & kGameBitsMask;
        if (c.hand == &kNoQueenHand && declarer == c.person)
            EXPECT_TRUE(bits > kWordNormal && bits < kWordMarriage)
                << "without both Club Queens the person's reservation is a solo: " << bits;
        EXPECT_GT(bits, kWordNormal) << "a reservation plays no normal game";
        EXPECT_EQ(table->player->gameType.word & (kModExchange | kModThrowIn), 0u);
        EXPECT_FALSE(rounds.TakeReportedReservation(c.person, events)) << "play has started";
    }
}


// The booking of a deal that a step of the bidding ends without play, when the step goes
// through the table's flow: the flow books it as the step ends it, once.
namespace {

// Five nines (two of Clubs, two of Spades, one of Hearts): a throw-in where five nines are
// enough; no Club Queen.
const std::vector<int> kFiveNinesHand = {
    Card(kClubs, kNine),     Card(kClubs, kNine),   Card(kSpades, kNine), Card(kSpades, kNine),
    Card(kHearts, kNine),    Card(kSpades, kQueen), Card(kHearts, kQueen), Card(kDiamonds, kQueen),
    Card(kDiamonds, kAce),   Card(kDiamonds, kTen), Card(kClubs, kAce),   Card(kHearts, kAce)};

// The fixture's rounds, as far as the test took them, become the flow's own rounds as a
// table's maker hands them over.
const DoppelkopfRounds* gHandedRounds = nullptr;
std::unique_ptr<FourSeatRounds> CopyHandedRounds(DoppelkopfController*) {
    return std::make_unique<DoppelkopfRounds>(*gHandedRounds);
}
void HandRounds(FourSeatTableFlow& flow, const DoppelkopfRounds& rounds) {
    gHandedRounds = &rounds;
    flow.KeepRoundsMadeBy(&CopyHandedRounds);
    gHandedRounds = nullptr;
}

int BookedEvents(const FourSeatTableFlow& flow) {
    return static_cast<int>(std::count_if(flow.Events().begin(), flow.Events().end(),
                                          [](const FourSeatEvent& e) {
                                              return e.kind == FourSeatEventKind::kBooked;
                                          }));
}

} // namespace

// The person throws its five nines in through the flow: the deal is booked there, once; a
// further end of the bidding or booking books nothing more. A game the person may not name (a
// marriage without the Club Queens) is refused before it and books nothing.
TEST_F(DoppelkopfRoundStepsTest, AThrowInNamedThroughTheFlowIsBookedOnce) {
    rules.throwInAllowed = 1;
    rules.throwInNines = 5;
    rules.throwInKings = 5;
    rules.throwInNeedsBoth = 0;
    MakeTable();
    Deal(kFiveNinesHand, 3);
    FourSeatTableFlow flow(table.get());
    AnswerReservations(kDkAnswerReservation);
    HandRounds(flow, rounds);
    int partner = 7;
    ASSERT_EQ(dk_flow_steps::Continue(flow, &partner), DoppelkopfStep::kNextQuestion);
    ASSERT_EQ(table->biddingPhase, kDkPhaseHumanNames);
    EXPECT_FALSE(flow.IsBooked());

    const std::int32_t listed = GameListHead(table->gameListHandle)->count;
    const std::size_t told = flow.Events().size();
    EXPECT_EQ(dk_flow_steps::NameGame(
                  flow, FourSeatMove::Choice(0, static_cast<int>(kWordMarriage), 4), &partner),
              DoppelkopfChoice::kRefused);
    EXPECT_FALSE(flow.IsBooked()) << "a refused step books nothing";
    EXPECT_EQ(flow.Events().size(), told) << "a refused step records nothing";
    EXPECT_EQ(GameListHead(table->gameListHandle)->count, listed);

    ASSERT_EQ(dk_flow_steps::NameGame(
                  flow, FourSeatMove::Choice(0, static_cast<int>(kModThrowIn), 0), &partner),
              DoppelkopfChoice::kThrownIn);
    // The throw-in is told, then where the step led, then the booking of the deal it ended.
    ASSERT_EQ(flow.Events().size(), told + 3);
    EXPECT_EQ(flow.Events()[told].kind, FourSeatEventKind::kGameChosen);
    EXPECT_EQ(flow.Events()[told + 1].kind, FourSeatEventKind::kGameNamed);
    EXPECT_EQ(flow.Events()[told + 2].kind, FourSeatEventKind::kBooked);
    EXPECT_TRUE(flow.IsBooked());
    EXPECT_TRUE(flow.DealBooked().gameBooked);
    EXPECT_EQ(BookedEvents(flow), 1);
    EXPECT_EQ(flow.Stage(), FourSeatStage::kGameEnd);
    const std::int32_t listedOnce = GameListHead(table->gameListHandle)->count;
    EXPECT_FALSE(dk_flow_steps::EndBidding(flow)) << "no card of a thrown-in deal is played";
    EXPECT_EQ(BookedEvents(flow), 1);
    EXPECT_EQ(GameListHead(table->gameListHandle)->count, listedOnce);
}

// The director tells the other seats what each seat reserved: each seat's word stands through
// the table's flow's door and the controller holds it. The word of the seat that reserved says
// so (above 1), the person's pass does not; a computer seat not asked yet decides its word
// then, before the rounds reach it, and nothing is told or asked on. A flow without the
// Doppelkopf rounds takes no such step and changes nothing.
TEST_F(DoppelkopfRoundStepsTest, TheFlowReportsEachSeatsReservationWord) {
    rules.cardExchange = 1;
    rules.exchangeTrumpLimit = 2;
    MakeTable();
    table->words[1] = kWordNormal | kModExchange;
    Deal(kQueensHand, 3);
    {
        // Dealer 3: the person at seat 0 is asked first; seat 1 is not asked yet.
        ASSERT_EQ(rounds.SeatToMove(), 0);
        FourSeatTableFlow bare(table.get());
        EXPECT_FALSE(bare.Apply(FourSeatMove::StandingAnswer(1)));
        EXPECT_LE(table->SeatReservationWord(1), 1) << "not decided by a refused step";
        FourSeatTableFlow flow(table.get());
        HandRounds(flow, rounds);
        EXPECT_FALSE(flow.Apply(FourSeatMove::StandingAnswer(4)));
        ASSERT_TRUE(flow.Apply(FourSeatMove::StandingAnswer(1)));
        EXPECT_GT(table->SeatReservationWord(1), 1) << "seat 1 decided on the exchange now";
        EXPECT_TRUE(flow.Events().empty());
        EXPECT_EQ(flow.SeatToMove(), 0);
    }
    AnswerReservations(kDkAnswerPass);
    FourSeatTableFlow flow(table.get());
    HandRounds(flow, rounds);
    ASSERT_TRUE(flow.Apply(FourSeatMove::StandingAnswer(1)));
    EXPECT_GT(table->SeatReservationWord(1), 1) << "seat 1 reserved for the card exchange";
    ASSERT_TRUE(flow.Apply(FourSeatMove::StandingAnswer(0)));
    EXPECT_LE(table->SeatReservationWord(0), 1) << "the person passed";
}

// Nobody picks up a computer seat's card exchange: where the rules end the deal then, the
// flow's "Continue" books it, once; where they call the exchange off, a normal game follows
// and nothing is booked before its play.
TEST_F(DoppelkopfRoundStepsTest, AnExchangeNobodyTakesIsBookedOnceWhereItEndsTheDeal) {
    for (const int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        rules.exchangeRule = static_cast<std::int16_t>(rule);
        MakeTable();
        table->pickUp[2] = table->pickUp[3] = 0;
        ASSERT_NO_FATAL_FAILURE(AskPickUp(kDkAnswerNo));
        FourSeatTableFlow flow(table.get());
        HandRounds(flow, rounds);
        int partner = 7;
        ASSERT_EQ(dk_flow_steps::Continue(flow, &partner), DoppelkopfStep::kNobodyPickedUp);
        EXPECT_EQ(partner, -1);
        const bool ends = rule != 1;
        EXPECT_EQ(flow.IsBooked(), ends);
        EXPECT_EQ(BookedEvents(flow), ends ? 1 : 0);
        if (ends) {
            EXPECT_EQ(flow.Stage(), FourSeatStage::kGameEnd);
            int again = 7;
            dk_flow_steps::Continue(flow, &again);
            EXPECT_EQ(BookedEvents(flow), 1);
            continue;
        }
        EXPECT_TRUE(dk_flow_steps::EndBidding(flow)) << "the normal game is played";
        EXPECT_EQ(flow.Stage(), FourSeatStage::kTrickPlay);
        EXPECT_FALSE(flow.IsBooked());
    }
}

// A flow without rounds refuses every step of the bidding through the door and changes
// nothing: no event, the phase, the answers and the hand as they were.
TEST_F(DoppelkopfRoundStepsTest, AFlowWithoutDoppelkopfRoundsRefusesTheirSteps) {
    MakeTable();
    Deal(kQueensHand, 3);
    FourSeatTableFlow flow(table.get());
    const std::int16_t phase = table->biddingPhase;
    const std::vector<std::int16_t> bids(table->bids, table->bids + 4);
    const std::vector<std::uint8_t> hand(table->hands, table->hands + 12);
    const std::uint8_t given[2] = {table->hands[0], table->hands[1]};
    for (const FourSeatMove& move :
         {FourSeatMove::Ask(), FourSeatMove::Continue(), FourSeatMove::OwedSolo(),
          FourSeatMove::EndBidding(),
          FourSeatMove::Choice(0, static_cast<int>(kWordSuitSolo), kHearts),
          FourSeatMove::Exchange(0, given, 2), FourSeatMove::Relayed(0, kDkAnswerReservation),
          FourSeatMove::Remote(kDkPhaseReservations, 1, static_cast<int>(kWordMarriage)),
          FourSeatMove::ReportedPass(2)}) {
        SCOPED_TRACE(static_cast<int>(move.kind));
        EXPECT_FALSE(flow.IsLegal(move));
        EXPECT_FALSE(flow.Apply(move));
    }
    EXPECT_EQ(table->biddingPhase, phase);
    EXPECT_EQ(std::vector<std::int16_t>(table->bids, table->bids + 4), bids);
    EXPECT_EQ(std::vector<std::uint8_t>(table->hands, table->hands + 12), hand);
    EXPECT_FALSE(table->playStarted);
    EXPECT_TRUE(flow.Events().empty());
    EXPECT_FALSE(flow.IsBooked());
}

} // namespace dk_round_steps_test
