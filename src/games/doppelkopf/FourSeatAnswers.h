// The bidding at a four-seat table a person sits at, run by the table's flow: the question put
// to the seats, the computer seats' answers played up to the person's turn (the table hears of
// each, to show and speak it and to wait between the seats), and the table's "Continue".
#pragma once

#include "games/doppelkopf/FourSeatChooser.h"

class FourSeatTableFlow;

// Hears of the computer seats' answers as the flow plays them.
class FourSeatAnswerListener {
  public:
    virtual ~FourSeatAnswerListener() = default;
    // The seat is about to answer.
    virtual void Answering(FourSeatTableFlow& flow, int seat) {
        (void)flow;
        (void)seat;
    }
    // The seat answered (its answer is among the flow's last events); false stops the answers
    // there.
    virtual bool Answered(FourSeatTableFlow& flow, int seat) = 0;
};

// The line's current question is put to the seats afresh (a question that opens, a table shown
// again): they answer from its first seat.
void AskQuestion(FourSeatTableFlow& flow);
// The computer seats answer the question in turn, each by its own judgement, until a person's
// answer is due, the round is over or the listener stops them (PlayUntil with the computer for
// the computer seats); the listener hears of each answer before and after it is given.
FourSeatPlayEnd PlayComputerAnswers(FourSeatTableFlow& flow, FourSeatAnswerListener& listener);
// The table's "Continue" once a round is over: the bidding goes on to the line's next question
// (a deal the step ends without play is booked); false when there is none to go on to.
bool NextQuestion(FourSeatTableFlow& flow);
