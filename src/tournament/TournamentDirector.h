// The tournament director: the one object that runs series of games. A single table with an
// end rule, a league in which every group of three (or four) players meets once, a tournament
// of drawn rounds, and a hosted session. It keeps the players, the pairings and game days, the
// standings, the tables it runs itself and the players connected to it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/GameKind.h"
#include "platform/Handles.h"
#include "records/DirectorLists.h"
#include "records/SeriesBlock.h"
#include "tournament/ConnectedPlayers.h"
#include "tournament/OwnRules.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/Schedules.h"
#include "tournament/SessionBase.h"
#include "tournament/TableRow.h"

class Settings;
class GameController;
class GameChannel;
class DirectedTable;
struct ParticipantRow;

inline constexpr int kThreeSeats = 3;
inline constexpr int kFourSeats = 4;


// What the director asks of the program around it: whether the running game has a file to
// save to, the save itself, the mark that the game has changed, and the refresh of the score
// and side windows once a pairing the local player does not play is booked. Unset: none.
struct DirectorServices {
    std::function<bool()> gameHasFile;
    std::function<void()> saveGame;
    std::function<void()> markGameChanged;
    std::function<void()> scoresChanged;
    void ScoresChanged() const {
        if (scoresChanged)
            scoresChanged();
    }
    // What the local receivers ask of the program's windows: whether a game table is open, a
    // new game with its table opened for a network deal, closing all game windows or the table
    // window, the score windows and every window drawn again, an event sound, "The End" (the
    // names best first and the kind of series), and the end-of-series statistics (a place
    // counted by kind; the place the others' places, 1 to 3, leave).
    std::function<bool()> tableOpen;
    std::function<void()> openNetworkTable;
    std::function<void(bool all)> closeWindows;
    std::function<void()> closeTableWindow;
    std::function<void(bool withDirectorSlots)> updateScoreWindows;
    std::function<void(bool withScoreSlots, bool withDirectorSlots)> redrawWindows;
    std::function<void(int event, int seat)> playEventSound;
    std::function<void(const char* first, const char* second, const char* third, int kind)>
        showTheEnd;
    std::function<void(int place, int kind)> countStatistic;
    std::function<void(const int otherPlaces[2], int kind)> countPlacingStatistic;
};

class TournamentDirector : public SessionBase {
  public:
    TournamentDirector();
    ~TournamentDirector() override;
    TournamentDirector(const TournamentDirector&) = delete;
    TournamentDirector& operator=(const TournamentDirector&) = delete;

    virtual void Init(GameController* owner, Settings* rules, DirectedTable* table);
    virtual void ClearNameList();
    virtual void MakeRoundRobin(int seats, int players);
    virtual void MakeRandomPairing(int players, int seats);
    virtual void MakeSingleTable();
    virtual void StartSeries();
    virtual void EndSeriesCall();
    // The table the player sat at plays on alone: the director's series mode becomes the
    // single table's.
    void ReturnToSingleTable() { series.seriesMode = kSingleTableMode; }
    // A hosted network session runs the director's tables for the peers; when it ends (or the
    // host could not open) the director runs no series.
    void BeginHostedSession() { series.seriesMode = kHostingMode; }
    void EndHostedSession() { series.seriesMode = kNoSeriesMode; }
    virtual void ResetSeats();
    // Whether a single-table Skat series is over by the settings' end rule (its score list).
    virtual bool IsSeriesOver(Handle scoreList);
    // The tables of a series: the director opens the three-seat tables itself
    // (ThreeSeatTables.cpp), the four-seat director its own (FourSeatTables.cpp); here a
    // four-seat table does not open.
    virtual bool OpenThreeSeatTable(int p0, int p1, int p2, std::uint8_t* free, int pairing,
                                    Handle pairings);
    virtual bool OpenFourSeatTable(int, int, int, int, std::uint8_t*, int, Handle) {
        return false;
    }
    virtual void SetSeriesParameters(std::int32_t value, std::int32_t shortValue);
    virtual void ChooseComputerStyle(bool fixed, int player, std::int32_t mask,
                                     ParticipantRow* row);
    virtual void BeginPlay(int start);
    virtual void RankScores(const std::int32_t* scores, std::int16_t* places);
    virtual void StoreTableResult(TableRow& row);
    virtual bool TableStep(TableRow& row);
    virtual void IdleTick();
    virtual void SeatGameEnded(int player, int flag);
    virtual void SeatLeft(int player);
    // cards: the two cards put away, the first in the low byte.
    virtual void SeatDeclared(int player, std::uint16_t word, int hand, int cards);
    virtual void SeatPlayedCard(int player, int card);
    virtual void SeatReady(int player);
    virtual void SeatAcknowledged(int player);
    virtual void FetchParticipants(int player, Handle* out);
    virtual void FetchSeatScoreList(int player, Handle* out);
    virtual void FetchStandings(int player, Handle* out);
    virtual void AppendPairingDisplayRows(Handle block, int list, int appended, int capacity);
    virtual void FetchPairingDisplay(int player, int minimumRows, Handle* out);
    virtual void FetchGameDayDisplay(int player, int day, Handle* out);
    virtual void FetchGameSetup(int player, Handle* out);
    virtual bool MakeQualificationRound();
    virtual void MakePlayoffRound();
    virtual bool IsGameDayComplete(bool currentDayOnly, int player, int table);
    virtual void SeatContra(int player, int table);
    virtual void SeatClaim(int player, int table, int flag);
    virtual void SeatCommand(int player, int subKind, const void* data, int show);
    // The host's answer to the local player's join request: the seat it got, and the status
    // (0 admitted, otherwise shown as the reason it was refused).
    virtual void TakeAdmission(int seat, int status);
    // Relays to the players of the seats (the first argument the receiving player): seats are
    // turned into the receiver's view (given with the receiver's own table seat), the local
    // player's go to the local receivers below, anyone else's through the channel to the
    // player's connection. Each answers what the receiver or the channel answers (0 locally;
    // -1 for a player the director has no connection to).
    virtual int TellNoPairing(int player);
    // Puts back the own rules a join at a host saved; without a saved copy nothing changes.
    virtual void RestoreOwnRules();
    virtual int TellSeatLeft(int player, int seat, int receiverSeat);
    virtual int TellGameResult(int player, const std::int32_t* values); // eight values
    virtual int TellPairingEnded(int player);
    virtual int TellTrickWinner(int player, int seat, int receiverSeat);
    virtual int TellGameEnded(int player, int seat, int receiverSeat, int flag);
    // first, second: the two cards put away (-1: a hand game).
    virtual int TellDeclaration(int player, int first, int word, int second, int seat,
                                int receiverSeat);
    virtual int TellCardPlayed(int player, int seat, int card, int receiverSeat);
    virtual int TellStartNextGame(int player);
    // The game a four-seat table's bidding started: its declarer (given with the receiver's
    // own table seat; -1 none, the normal game), the declarer's game (word and trump suit) and,
    // for a card exchange, the seat that picked the cards up (-1 none).
    virtual int TellGameStarted(int player, int declarer, int receiverSeat, int word, int suit,
                                int partner = -1);
    // type 1 a claim (the word: flag in the low three bits, the seat above bit 8), 2 a note
    // by its code, 5 Contra (the seat), 6 a text.
    virtual int TellInfo(int player, int type, const void* data);
    // The local receivers: they act on the local table (seats as the local player sees them).
    virtual void ReceiveSeatLeft(int seat); // -1: the server has ended
    virtual void ReceiveGameResult(const std::int32_t* values);
    virtual void ReceivePairingEnded();
    virtual void ReceiveTrickWinner(int seat);
    virtual void ReceiveGameEnded(int seat, int flag);
    virtual void ReceiveDeclaration(int first, int word, int second, int seat);
    virtual void ReceiveCardPlayed(int seat, int card);
    virtual void ReceiveStartNextGame();
    virtual void ReceiveGameStarted(int declarer, int word, int suit, int partner);
    virtual void ReceiveInfo(int type, const void* data);
    // code 14 the seat holds, 16 the listening seat passes, anything else a bid (17 or less:
    // the bidding seat passes).
    virtual void ReceiveBid(int seat, int code);
    // A new deal: the hands in the local player's order (Skat: three of ten and the skat as
    // the fourth group; the four-player games: the fourth hand), the seat-flags word (dealer in
    // the low four bits, 0x80 a session flag, 0x40 a qualification round, 0x20 a new list),
    // the names of the other seats, the game day and the game count.
    // The game of the player's table, as the host's deal names it (by its shape): a director of
    // another game, or of none, plays this one from now on, so that the deal is loaded on the
    // table of its game.
    virtual void ReceiveTableGame(GameKind kind);
    // The rules of the player's four-seat table, from its host before the deal: the table plays
    // by them until the player leaves. False (a log line, nothing changed) for rules the
    // program cannot hold or a director without four-seat tables.
    virtual bool ReceiveTableRules(GameKind kind, std::span<const std::int32_t> values);
    virtual void ReceiveTableState(const std::uint8_t* const hands[3], const std::uint8_t* fourth,
                                   int flags, const char* const names[3], int day, int games);
    // Writes the name of player n (29 bytes).
    virtual void GetSeatName(char* out, int n);
    virtual bool PlayComputerGame(const std::uint8_t* styles, int games, std::int32_t* plain,
                                  std::int32_t* tournament, bool cancel);
    virtual void TallyMissingGames(int day, int player, bool silent);
    virtual void EndSeries();
    virtual void EndSeriesHook() {}
    // The number of game days of a league of n players; *pairings the number of its pairings.
    virtual int CountPairings(int players, std::int16_t* pairings);

    // The series state a saved game keeps: the series block and the five lists (pairings,
    // participants, standings, qualified players, kept pairings).
    SeriesBlock series = FreshSeriesBlock();
    DirectorLists lists;
    std::int32_t seriesValue = 0;      // given at room entry; the end of a series clears it
    std::int16_t seriesShortValue = 0;
    std::int16_t seatsPerTable = kThreeSeats;
    ConnectedPlayerList connectedPlayers;
    AnnouncementBoard board;
    Settings* rules = nullptr;         // the settings the series reads
    DirectorTableList tables;
    GameController* owner = nullptr;   // kept, not read
    std::uint8_t displayStale = 1;     // the game-day display is rebuilt while set
    Handle gameSetupCache = nullptr;
    Handle gameDayDisplayCache = nullptr;
    Handle pairingDisplayCache = nullptr;
    std::uint8_t tallying = 0;
    std::int16_t localSeat = -1;       // participant index of the local player
    std::int32_t reserved = 0;
    DirectedTable* localTable = nullptr; // the local player's table, not owned
    std::int16_t tickIndex = 0;        // next table row the tick steps
    std::int16_t busyTable = -1;       // row being stepped (a nested tick keeps away)
    std::int32_t autoPlayValues[3] = {-1, -1, -1};
    std::uint32_t lastSaveTime = 0;    // seconds
    GameChannel* channel = nullptr;
    GameChannel* createdChannel = nullptr; // the channel Init created; the board sends by it

    std::optional<OwnRules> ownRules;  // saved by a join at a host, put back on leaving

    DirectorServices services;
    ScheduleFetch scheduleFetch;       // empty: no stored schedules

  protected:
    // The style mask of the series: league or tournament opponents.
    std::int32_t StyleMask() const;
    void DisposeSeriesLists();
    // Builds the series' pairings by mode; false when its player count is out of range.
    bool BuildSeries();

  public:
    // The relays of a bid move (the mover's view, its code) and of a new deal (the hands,
    // names and dealer in the receiver's view; onlyPerson: the receiver is the table's only
    // person; newList: the table's list starts again), as the other relays.
    virtual int TellBid(int player, int view, int code);
    virtual int TellTableState(int player, const std::uint8_t* const hands[3],
                               const std::uint8_t* fourth, int dealerView,
                               const char* const names[3], int onlyPerson, int newList, int day,
                               int games);
    class SkatController* autoPlayController = nullptr; // automatic play's own table
    // Whether a nested wait runs (trick play at the local player's table pauses then).
    std::function<bool()> inNestedWait;

  private:
    void StepTableRound();
    bool TimedSaveDue(std::uint32_t now) const;
};

extern TournamentDirector* gDirector;

// Whether the series a table plays (its game list and game kind) is over: only a plain series
// (series mode 1) ends so, a four-seat table's by the end rule of its option record, the Skat
// table's (its score list) by the end rule of the settings.
bool IsSeriesOverByOptions(TournamentDirector* director, Handle gameList, GameKind gameCode);
// Whether the director's league has tallied its last game day, or its tournament has played its
// final: the series is decided, and its players leave it as from a finished game.
bool IsDirectedSeriesDecided(const TournamentDirector* director);
// Whether the table pane plays the local player's four-seat table of the director on the
// controller: its seats' moves are then the pane's own, and nothing goes by the seat actions.
bool PlaysDirectedTable(TournamentDirector* director, const GameController* controller);
// Whether the pane deals the next game of that table: false without one, or when its pairing
// has all its games.
bool DealsDirectedGame(TournamentDirector* director, const GameController* controller);
// The flow of that four-seat table, the director's (one a table): the pane plays and books
// the table's deals through it. Null without one.
class FourSeatTableFlow;
FourSeatTableFlow* DirectedTableFlow(TournamentDirector* director, const GameController* controller);
// A claim of the remaining tricks that arrives from another table as a table command's data
// word: the claim flag is set when its low three bits are 1, the seat is the word shifted right
// by 8. ReceiveClaim hands it to the local table's claim operation.
struct ClaimValue {
    int flag;
    int seat;
};
ClaimValue DecodeClaimValue(std::int32_t value);
void ReceiveClaim(TournamentDirector* director, std::int32_t value);
