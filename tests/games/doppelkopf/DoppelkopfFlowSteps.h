// The bidding's steps taken through the four-seat table flow's door, each answering where it
// led as the flow tells it in its events (kRefused when the door refused the step).
#pragma once

#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/FourSeatTableFlow.h"

namespace dk_flow_steps {

// The table's "Continue" once a round is over; partner: the seat that picked up, -1 none.
inline DoppelkopfStep Continue(FourSeatTableFlow& flow, int* partner) {
    *partner = -1;
    const FourSeatEvent* stepped =
        flow.ApplyAndFind(FourSeatMove::Continue(), FourSeatEventKind::kRoundStepped);
    if (!stepped)
        return DoppelkopfStep::kRefused;
    *partner = stepped->seat;
    return static_cast<DoppelkopfStep>(stepped->value);
}

// The game the person names (FourSeatMove::Choice); partner: the seat that picked up, -1 none.
inline DoppelkopfChoice NameGame(FourSeatTableFlow& flow, const FourSeatMove& choice,
                                 int* partner) {
    *partner = -1;
    const FourSeatEvent* named = flow.ApplyAndFind(choice, FourSeatEventKind::kGameNamed);
    if (!named)
        return DoppelkopfChoice::kRefused;
    *partner = named->seat;
    return static_cast<DoppelkopfChoice>(named->value);
}

// The seat whose required solo the new deal goes to; -1 when none is owed (refused).
inline int BeginOwedSolo(FourSeatTableFlow& flow) {
    const FourSeatEvent* owed =
        flow.ApplyAndFind(FourSeatMove::OwedSolo(), FourSeatEventKind::kOwedSolo);
    return owed ? owed->seat : -1;
}

// The end of the bidding: whether play starts (false as well when the door refused it).
inline bool EndBidding(FourSeatTableFlow& flow) {
    const FourSeatEvent* over =
        flow.ApplyAndFind(FourSeatMove::EndBidding(), FourSeatEventKind::kBiddingOver);
    return over && over->value != 0;
}

} // namespace dk_flow_steps
