// The tournament director as the shell sees it: series, leagues and tournaments, the hosted
// tables and the timed save. Until tournaments are built the director runs no series: every
// operation leaves things as they are.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Handles.h"
#include "platform/RootObject.h"
#include "tournament/ConnectedPlayers.h"
#include "records/DirectorLists.h"
#include "platform/GameKind.h"
#include "records/SeriesBlock.h"

class Settings;
class SkatDocumentController;
class DirectedTable;
struct DoppelkopfOptions;
struct SchafkopfOptions;

class TournamentDirector : public RootObject {
  public:
    virtual void ClearNameList();
    virtual void StartSeries();
    virtual void EndSeriesCall();
    virtual void ResetSeats();
    virtual void SetSeriesParameters(std::int32_t value, std::int32_t count);
    virtual void BeginPlay(int flag);
    virtual void IdleTick(); // every timer tick
    // A player at a table of the series left it (by player number).
    virtual void SeatLeft(int) {}

    // The series state a saved game keeps: the series block (series mode 1 a single table,
    // 2 a league, 8 a tournament, 16 hosting; started; the schedule) and the five lists.
    SeriesBlock series = FreshSeriesBlock();
    DirectorLists lists;
    std::uint8_t qualification = 0; // the tournament is in its qualification
    std::int32_t seriesValue = 0;
    void* serverWindow = nullptr; // the director's own server window; none
    DirectedTable* localTable = nullptr; // the table window of this program, not owned
    // The option records whose end rules end a plain series (A Doppelkopf, B Schafkopf).
    DoppelkopfOptions* optionsA = nullptr;
    SchafkopfOptions* optionsB = nullptr;
    // The settings whose end rule ends a single-table Skat series.
    Settings* settings = nullptr;
    Settings* rules = nullptr; // the settings the series reads (names, network game)
    ConnectedPlayerList connectedPlayers; // the players present at the director
    AnnouncementBoard board;              // who is present, for the remote players
    GameChannel* channel = nullptr;       // to players elsewhere; none until created
    std::int16_t localSeat = -1;          // participant index of the local player, -1 none
};

extern TournamentDirector* gDirector;

TournamentDirector* CreateDirector(SkatDocumentController* skat, Settings* settings,
                                   DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB);
// Attaches the local table to the director, or detaches it (null).
void SetLocalTable(TournamentDirector* director, DirectedTable* pane, int zero);
// Whether the series a table plays (its game list and game kind) is over: only a plain series
// (series mode 1) ends so, a four-seat table's by the end rule of its option record, the Skat
// table's (its score list) by the end rule of the settings.
bool IsSeriesOverByOptions(TournamentDirector* director, Handle gameList, GameKind gameCode);
// A table command of the own seat: 3 a new pairing now (value 1) or wait (value 0), 4 change
// the game day. Until network tables are built no table hears it; tests can watch it.
void SendTableCommand(TournamentDirector* director, int subKind, int value);
using TableCommandObserver = std::function<void(int subKind, int value)>;
void SetTableCommandObserver(TableCommandObserver observer); // empty to stop
// A claim of the remaining tricks that arrives from another table as a table command's data
// word: the claim flag is set when its low three bits are 1, the seat is the word shifted right
// by 8. ReceiveClaim hands it to the local table's claim operation.
struct ClaimValue {
    int flag;
    int seat;
};
ClaimValue DecodeClaimValue(std::int32_t value);
void ReceiveClaim(TournamentDirector* director, std::int32_t value);
// Fills *setup with the director's game-setup block; without a series it stays empty.
void FetchGameSetup(TournamentDirector* director, Handle* setup);
