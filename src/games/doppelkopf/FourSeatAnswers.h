// The bidding at a four-seat table a person sits at, run by the table's flow (its PlayUntil
// with the listener as the chooser): the table hears of each computer seat's answer, to show
// and speak it and to wait between the seats.
#pragma once

#include "games/doppelkopf/FourSeatChooser.h"

class FourSeatTableFlow;

// Hears of the computer seats' answers as the flow plays them. As the flow's chooser, the
// computer answers for the computer seats while the bidding lasts; play stops at a person's
// seat, where no seat is to answer, or where the listener stops it.
class FourSeatAnswerListener : public FourSeatChooser {
  public:
    FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) final;
    bool Moved(FourSeatTableFlow& flow, const FourSeatPlayed& played) final;
    // The seat is about to answer.
    virtual void Answering(FourSeatTableFlow& flow, int seat) {
        (void)flow;
        (void)seat;
    }
    // The seat answered (its answer is among the flow's last events); false stops the answers
    // there.
    virtual bool Answered(FourSeatTableFlow& flow, int seat) = 0;
};
