// The four-seat table's link to a table that plays elsewhere (a host's over the network, or one
// the tournament director runs): another seat's card, the end of a trick and the person's turn
// arrive through it, and the person's card and the end of the person's game go out through it.
// It knows the table on the screen only through its sink and changes no rule: the card
// and the trick go through the table's flow.
#pragma once

#include <cstdint>

class FourSeatTableSink;
class GameController;

// A four-seat table with the game is played over the network or run by the director. The
// person's own table of a league is played here, seat by seat, as a plain table plays: it is
// not remote.
bool IsRemoteFourSeatTable(GameController* controller);

class RemoteTableLink {
  public:
    explicit RemoteTableLink(FourSeatTableSink& table) : table(table) {}
    RemoteTableLink(const RemoteTableLink&) = delete;
    RemoteTableLink& operator=(const RemoteTableLink&) = delete;

    // The table is played over the network or run by the director (IsRemoteFourSeatTable).
    bool IsRemote() const;
    // The director has booked the pairing the table played.
    void ApplyNextGame();
    // Another seat's card as the director's table played it: played here through the same door
    // as the person's card, so that both tables hold the same trick.
    void ApplyRemoteCard(int seat, int card);
    // The director's table took the trick: it is put away here, and the game ends when the
    // flow says it is decided, else the next trick begins. A card or a trick that brings the
    // person's turn lets the person play.
    void ApplyRemoteTrickWinner();
    // The director reports the person's turn again.
    void NoteRemoteTurn();
    // The person's card has gone out with the rest of its trick: a remote table sends it and
    // takes no other card until the person's next turn; a local trick waits for Put Away.
    void FinishPersonTrick(int card);
    // A remote table reports the end of the person's game (1 played out, 0 given up).
    void ReportGameEnd(int playedOut);

  private:
    // The person's turn, when the flow has it due.
    void NoteTurnIfDue();

    FourSeatTableSink& table;
};
