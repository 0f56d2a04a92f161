// The Doppelkopf questions before the first card, asked seat by seat from the trick leader:
// "Reservations?", "Required Solo?", "Do you play Solo?" and "Pick up the cards?". The rounds
// know whose answer is due and which answers a seat may give; a person's answer comes in
// through Apply, a computer seat's through PlayComputerMove. The rules (what a seat reserves,
// what settles a question, who picks up) stay the controller's: the rounds only call them in
// the table's order.
//
// Events: kAnswered (seat; value: in the reservation, required-solo and solo questions the
// seat's reservation word as its answer stands, which the table's word and sound are read from;
// in the pick-up question kDkAnswerYes or kDkAnswerNo, and the asking seat its reservation
// word), kRoundOver (value: the question; seat: the seat whose answer settled it, -1 when
// every seat answered) once every seat answered or an answer settled the question (a required
// solo, a solo, a person's "Yes", a seat that picks up).
//
// Where no person sits at the table, PlayComputerMove also steps the bidding when a round is
// over (the next question, the card exchange, the throw-in) and starts the game the
// reservations chose: kGameChosen (seat: the declarer, -1 for none; value: the game word).
// So it does at a director's table whose persons passed before the asking (PassedPersons):
// there a person's seat counts as passing where its turn comes.
#pragma once

#include <cstdint>
#include <vector>

#include "games/fourseat/FourSeatFlowTypes.h"

class DoppelkopfController;

// Where the table's "Continue" after a round led the deal.
enum class DoppelkopfStep : std::uint8_t {
    kNextQuestion,   // another question is asked
    kChooseCards,    // the person picked up: it chooses the cards it gives back
    kCardsExchanged, // a computer seat picked up (and gave its cards back when there were any)
    kNobodyPickedUp, // the exchange's rule decides: the deal ends, or a normal game follows
    kThrownIn,       // a seat threw its cards in: the deal ends unplayed
    kSettled,        // the game is settled: play may start
    kRefused,        // no step taken (rounds of another line): nothing changed
};

// What became of the game the person named.
enum class DoppelkopfChoice : std::uint8_t {
    kRefused,         // not taken (nothing changed)
    kThrownIn,        // the deal ends unplayed
    kPartnerPickedUp, // the exchange: a computer seat picked up; play may start
    kNobodyPickedUp,  // the exchange: nobody picked up, the exchange's rule decides
    kGameSet,         // the game is the person's: play may start
};

class DoppelkopfRounds : public FourSeatRounds {
  public:
    explicit DoppelkopfRounds(DoppelkopfController* table = nullptr) : table_(table) {}

    DoppelkopfController* Table() const { return table_; }
    // A director's table whose persons passed before the asking (their relays reported it):
    // PlayComputerMove counts a person's seat as answered where its turn comes (no reservation,
    // and not picking up in the card exchange, where nobody asks it) and steps the table once a
    // round is over, as at a table of computer seats.
    void PassedPersons(bool passed) { personsPassed_ = passed; }

    bool IsBidding() const override;
    int Question() const override;
    int SeatToMove() const override;
    bool IsLegal(const FourSeatMove& move) const override;
    std::vector<FourSeatMove> LegalMoves(int seat) const override;
    bool Apply(const FourSeatMove& move, std::vector<FourSeatEvent>& events) override;
    bool PlayComputerMove(std::vector<FourSeatEvent>& events) override;
    // The director's asking: PassedPersons as given, and the current question asked afresh.
    void StartAsking(bool personsPassed) override;

    // The current question is asked afresh from the trick leader (a table shown again). A new
    // question, and the reservations of a new deal, start from the leader by themselves.
    void Restart();
    // The answers the seat may give to the current question when its turn comes (the table
    // enables its buttons by them before the computer seats ahead have answered).
    std::vector<FourSeatMove> AnswersOf(int seat) const;
    // The seats whose answer to the current question stands, from the trick leader up to the
    // first that has not answered (the table writes their words).
    std::vector<int> AnsweredSeats() const;
    // Whether the question is one the seats answer in turn (reservations, required solo,
    // solo, pick-up).
    static bool IsAnswerQuestion(int question);

    // A person's answer at a table whose order another keeps (the host, or the director
    // running the tables): any answer the question offers the seat is taken, whoever is due.
    bool ApplyRelayed(const FourSeatMove& move, std::vector<FourSeatEvent>& events);
    // A remote seat's answer to the question it was given in (which may be behind the
    // table's): to the reservations the seat's word (above 1: a reservation), to a required
    // solo or a solo kDkAnswerYes or kDkAnswerNo. False (nothing changed) for a seat outside 0
    // to 3, another question or another answer.
    bool TakeRemoteAnswer(int question, int seat, int answer, std::vector<FourSeatEvent>& events);
    // The seat's word as its answer to the current question stands; a computer seat not yet
    // asked this deal decides it now. For tables that report the seats in their own order.
    int ReportSeatAnswer(int seat);

    // --- the table's steps between the rounds ---
    int NameOwedSolo() override;
    // A person's "No reservation" that the seat's relay reports to the director, who keeps
    // the order and tells the other seats: the answer is set and nothing else is judged.
    bool TakeReportedPass(int seat, std::vector<FourSeatEvent>& events) override;
    // A person's "Reservation" reported so: the seat reserves the game its hand is judged for
    // (DoppelkopfController::TakeJudgedReservation), which the bidding then reads as a computer
    // seat's reservation.
    bool TakeReportedReservation(int seat, std::vector<FourSeatEvent>& events) override;
    // The deal ends unplayed: the cards thrown in, an exchange nobody took up that the rules
    // end the deal with, or the reservations chose no game.
    bool EndsUnplayed() const override;
    // The table's "Continue" once a round is over: the bidding steps on (a computer seat that
    // picked up gives its cards at once). partner: the seat that picked up, -1 none.
    DoppelkopfStep StepAfterRound(int* partner, std::vector<FourSeatEvent>& events);
    // The person gives back the cards it chose after picking up (FourSeatMoveKind::kExchange,
    // the cards in the order chosen); false (nothing changed) when the exchange refuses them.
    bool HandOverCards(const FourSeatMove& move, std::vector<FourSeatEvent>& events);
    // The person names its game (FourSeatMove::Choice: the game word and the trump suit): a
    // throw-in, the card exchange (partner: the seat that picked up, -1 none) or a game of its
    // own. A game the controller refuses changes nothing.
    DoppelkopfChoice ChooseGame(const FourSeatMove& move, int* partner,
                                std::vector<FourSeatEvent>& events);
    // The bidding is over: the reservations are settled (play starts, or the deal thrown in
    // ends). Answers whether a game is played.
    bool EndBidding() override;

  private:
    // The seats asked in the current question, counted from the leader; 0 when the question
    // is not the one the count belongs to.
    bool IsCountCurrent() const;
    int Asked() const;
    int Leader() const;
    bool RoundOver() const;
    // The count belongs to the current question from now on.
    void Follow();
    // One seat has answered; done: the answer settled the question.
    void NoteAnswered(int seat, int value, bool done, std::vector<FourSeatEvent>& events);
    int Answer(const FourSeatMove& move, bool* settles);
    void AnswerPickUp(int seat, std::vector<FourSeatEvent>& events);
    bool EverySeatComputer() const;
    // A person's seat that passed before the asking, where its turn comes; false in a question
    // a passing person has no answer to.
    bool CountPassedPerson(int seat, std::vector<FourSeatEvent>& events);
    // Where no person sits: the bidding steps after a finished round.
    void StepComputerTable(std::vector<FourSeatEvent>& events);
    void StartChosenGame(std::vector<FourSeatEvent>& events);

    DoppelkopfController* table_ = nullptr;
    int question_ = -1; // the question the count below belongs to
    int asked_ = 0;
    bool settled_ = false; // an answer settled the question
    bool ended_ = false;   // the deal ends unplayed (computer table)
    bool personsPassed_ = false;
    bool unplayed_ = false; // the person's game or the table's step ended the deal
};
