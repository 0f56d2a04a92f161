// Whether a four-seat table may deal its next game when the person asks for one (New Deal), by
// the director that may run the table and by the limits of the table's series. A table played
// elsewhere only acknowledges the end of its game; a table while the director runs the tables
// deals only a pairing's games; a series at its time limit, its point target or the end rule
// of its options ends instead.
#pragma once

#include "games/fourseat/SeriesEnd.h"
#include "platform/GameKind.h"

class FourSeatController;
class TournamentDirector;

enum class NewDealAnswer {
    kDeal,           // the next game is dealt
    kAcknowledgeEnd, // a remote table's game is over: the director deals, the seat only says so
    kNeedPairing,    // the director runs the tables and gave this table no pairing
    kPairingEnded,   // the director's table has all its pairing's games
    kEndSeries,      // the series is over: its list is finished and the table left
};

struct NewDealCheck {
    NewDealAnswer answer = NewDealAnswer::kDeal;
    // The series' limits as checked (only once the director's checks have passed): the table
    // notes a time limit or a point target reached, whether or not the series ends.
    SeriesLimitCheck limits;
};

// remote: the table is played over the network or by the director; gameOver: its game is over.
NewDealCheck CheckNewDeal(TournamentDirector* director, FourSeatController* controller,
                          GameKind gameCode, bool remote, bool gameOver);
