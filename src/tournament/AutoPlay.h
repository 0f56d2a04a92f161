// Automatic play of four-seat tables whose seats the computer plays alone: the director books
// the computer-only pairings of a Doppelkopf or Schafkopf series this way, without a window,
// and a director-run table of computer seats plays its games with the same routine.
#pragma once

#include <cstdint>

struct SettingsBody;
struct DoppelkopfOptions;
struct SchafkopfOptions;
class DoppelkopfController;
class FourPlayerDirector;
class FourSeatTableFlow;

// The controller of a four-seat table of the game kind (1 Doppelkopf, 2 Schafkopf) on the
// rules and option records, with its computer player; null for another kind or without
// memory. The program's own game objects stay the live table's.
DoppelkopfController* MakeFourSeatController(int gameKind, SettingsBody* rules,
                                             DoppelkopfOptions* optionsA,
                                             SchafkopfOptions* optionsB);

// How the bidding of a dealt game ended: kPlay the tricks follow, kEndNow the deal ends without
// play (it is booked so), kSkip nothing is played or booked (all passed, or a seat gave no
// answer where it was due).
enum class DealStart { kPlay, kEndNow, kSkip };

// The bidding of a dealt game at a director's table, through the table's flow and the rounds
// it keeps for the deal: the computer seats answer by their own judgement; with personsPassed
// the persons' seats passed before the asking (their relays reported it to the same rounds),
// else a person's seat to answer holds the bidding up. Schafkopf asks every seat the first
// question and steps once (the director's asking); Doppelkopf asks its questions in turn up to
// the game they chose (the card exchange and the throw-in included). The seats answer through
// the flow up to the game they chose (kSkip: a seat to answer gave none, or the flow keeps no
// rounds).
DealStart BidDirectorTable(FourSeatTableFlow& flow, int gameKind, bool personsPassed);

enum class AutoGame {
    kBooked,  // played (or ended before play) and listed
    kSkipped, // nothing listed: all passed, or the reservations stopped where no rule goes on
};
// Plays one game at a table of four computer seats and books it: with deal set a new deal
// first (a table just opened has dealt already). The deal goes through the table's flow with
// the line's bidding rounds (the controller's option record decides what a card exchange
// nobody takes leads to). A deal where a seat gives no answer or card (a person's seat) is
// left unbooked.
AutoGame PlayAutomaticGame(DoppelkopfController& table, int gameKind, bool deal);
// The same through the table's flow (a director's table keeps one). The flow keeps the line's
// asking rounds for its deals from then on (rounds a caller had set on it are no longer asked).
AutoGame PlayAutomaticGame(FourSeatTableFlow& flow, int gameKind, bool deal);

// The controller of the director's automatic play, made on first use and kept.
extern DoppelkopfController* gAutoPlayController;
// Deletes the automatic play's controller (its computer player with it) and forgets it. Here
// the class is only declared: a delete of the pointer where it is incomplete would run no
// destructor and leave the computer player behind.
void ForgetAutoPlayController();

// Plays games games of the director's game kind at a table of four computer seats with the
// given styles, as a new series (a fresh game list, the dealer drawn anew, nothing carried over
// from an earlier run), and adds the four seat totals to totals. False (nothing
// played) for a game kind other than Doppelkopf and Schafkopf. With cancellable set the player
// may stop a long run between games.
bool PlayComputerTable(FourPlayerDirector& director, const std::uint8_t* styles, int games,
                       std::int32_t* totals, bool cancellable);
// Whether the player asked to stop a long automatic run; nothing asks so in this program.
bool IsAutoPlayCancelled();
