// What the director asks of a table it runs, whatever shows it: the local table window now,
// a computer table or a remote seat later.
#pragma once

#include <cstdint>
#include <functional>

#include "games/common/TablePhase.h"
#include "platform/GameKind.h"

class GameController;
struct SkatGameResult;
struct SkatMove;

class DirectedTable {
  public:
    virtual ~DirectedTable() = default;
    // A claim of the remaining tricks that came from another table (flag 1: claimed by seat).
    virtual void ApplyClaim(int flag, int seat) = 0;
    // The game the table plays; a series started at it plays the same game.
    virtual GameKind GetGameCode() = 0;

    // What the other seats of a table the director runs did, as the local player sees them
    // (seat 0 the local player). Only a Skat table acts on these; any table may ignore them.
    virtual void ApplyRemoteResult(const SkatGameResult&) {}
    virtual void ApplyRemoteTrickWinner(int) {}
    virtual void ApplyRemoteCard(int, int) {}
    virtual void EnableCardEntry() {}
    virtual void ApplyNextGame() {}
    // A seat's bid move, by its code: a bid value, a hold or a pass.
    virtual void ApplyRemoteBid(const SkatMove&) {}
    // The auction's end: the declaration word, the two cards put away (-1: a hand game), the
    // declarer.
    virtual void ApplyRemoteDeclarer(int, int, int, int) {}
    virtual void ApplyRemoteContra(int) {}
    // The local player's turn at a four-seat table the director runs: the other seats have
    // moved and the player may play again.
    virtual void NoteRemoteTurn() {}
    // A four-seat table's reservation signal: the seat's answer to the question (position as
    // the local player sees it; -1 with the code 'A': every seat has answered).
    virtual void ApplySeatSignal(int, int, int) {}
    // The game the bidding of a four-seat table that runs elsewhere started: its declarer (-1
    // none: the normal game), the declarer's game word and trump suit, and the partner of a
    // card exchange (the seat that picked the cards up; -1 none). The table plays it.
    virtual void ApplyRemoteGame(int, int, int, int) {}

    // What every table does: a seat gives up or plays out its game (seat, flag, 0), the table
    // is left, the place the local player took at the end of a series is kept.
    virtual void GiveUp(int, int, int) {}
    virtual void LeaveTable() {}
    virtual void RecordPlacing(int) {}
    // Whether the director runs the table (value non-zero), the table's game day, its title
    // and phase.
    virtual void SetSessionFlag(int) {}
    virtual void SetGameDay(int) {}
    virtual void UpdateTitle() {}
    virtual void SetPhase(TablePhase, int) {}
    // Whether the last game of a pairing that another table ended was noted at this table.
    virtual bool RemoteTableNoted() { return false; }
    // The controller the table plays on (null: none).
    virtual GameController* GetController() { return nullptr; }
    // Runs a step that draws at the table with the table's window as the drawing port.
    virtual void RunInTablePort(const std::function<void()>& step) { step(); }
};
