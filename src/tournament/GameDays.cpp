// The change of game day. A league moves on once the day's pairings with a person at the table
// are played, over that day and every following day left with no such pairing to play (the
// computers' own games are tallied at the change), and is decided when no day is left; a
// tournament alternates open rounds and qualification rounds until one table is left.
#include "tournament/GameDays.h"

#include <cstring>

#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "tournament/DirectorRows.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "tournament/TournamentRounds.h"

namespace {

constexpr const char* kUnfinishedTableTag = "Paarend 10";

// Whether the pairing's seats are all missing: nobody but computers at the table.
bool IsComputersOnlyPairing(const PairingRow& row, int seats) {
    for (int seat = 0; seat < seats; ++seat)
        if (!(row.flags & (1 << (kMissingShift + seat))))
            return false;
    return true;
}

bool AllSeatsGoneOrMissing(const TableRow& row, int seats) {
    for (int seat = 0; seat < seats; ++seat)
        if (!row.gone[seat] && !row.missing[seat])
            return false;
    return true;
}

void Tell(TournamentDirector& director, int player, std::int32_t note) {
    director.TellInfo(player, kInfoNote, &note);
}

constexpr int kEveryDay = -1;

// Whether a pairing that a person plays is still open on the day (kEveryDay: on any day).
bool HasOpenPairingOn(const TournamentDirector& director, int day) {
    Handle pairings = director.lists.List(kPairingList);
    for (int i = 0; i < ListCount(pairings); ++i) {
        const PairingRow row = GetPairing(pairings, i);
        if ((row.flags & kPairingDone) || (day != kEveryDay && row.day != day))
            continue;
        if (!IsComputersOnlyPairing(row, director.seatsPerTable))
            return true;
    }
    return false;
}

// Whether a pairing that a person plays (of the current day when asked so) is still open.
// Every tournament pairing belongs to the current day.
bool HasOpenPairing(const TournamentDirector& director, bool currentDayOnly) {
    const bool everyDay = !currentDayOnly || director.series.seriesMode == kTournamentMode;
    return HasOpenPairingOn(director, everyDay ? kEveryDay : director.series.currentGameDay);
}

// Closes a finished table: its people still seated are told the day moves on.
void CloseFinishedTable(TournamentDirector& director, int table) {
    const TableRow row = director.tables[table];
    for (int seat = 0; seat < director.seatsPerTable; ++seat) {
        if (row.missing[seat] || row.gone[seat])
            continue;
        director.tables[table].gone[seat] = 1;
        Tell(director, row.players[seat], kNoteTableClosed);
    }
    RemoveTable(director, table);
}

void MarkGameChanged(TournamentDirector& director) {
    if (director.services.markGameChanged)
        director.services.markGameChanged();
}

void TellUnlessLocal(TournamentDirector& director, int player, std::int32_t note) {
    if (player != director.localSeat)
        Tell(director, player, note);
}

// The league's days move on from the complete current day: that day and every following day
// whose pairings with a person are all played (played ahead, or none) are passed at once, their
// computers' games tallied day by day, so that a player who has played every pairing decides
// the league with one change.
void MoveLeagueDays(TournamentDirector& director, int player) {
    SeriesBlock& series = director.series;
    while (series.currentGameDay <= series.gameDays) {
        const int day = series.currentGameDay++;
        director.TallyMissingGames(day, player, false);
        if (HasOpenPairingOn(director, series.currentGameDay))
            break;
    }
    if (series.currentGameDay > series.gameDays)
        Tell(director, player, kNoteLeagueWinner);
}

// The change of game day once the current day is complete: a league moves on (MoveLeagueDays),
// a tournament from a qualification round to the next open round.
void ChangeGameDay(TournamentDirector& director, int player) {
    if (director.tallying) {
        Tell(director, player, kNoteChangeUnderWay);
        return;
    }
    const int table = FindTableOfPlayer(director, player);
    if (!director.IsGameDayComplete(true, player, table)) {
        Tell(director, player, kNoteDayIncomplete);
        return;
    }
    MarkGameChanged(director);
    director.displayStale = 1;
    TellUnlessLocal(director, player, kNoteTallying);
    SeriesBlock& series = director.series;
    if (series.seriesMode == kTournamentMode) {
        ++series.currentGameDay;
        director.TallyMissingGames(series.currentGameDay, player, false);
        director.MakePlayoffRound();
        director.BeginPlay(1);
    } else if (series.seriesMode == kLeagueMode) {
        MoveLeagueDays(director, player);
    }
    director.EndSeriesHook();
}

// The final is the open round played at a single table.
bool IsFinalRound(const TournamentDirector& director) {
    return director.series.finalRounds == 0 && ListCount(director.lists.List(kPairingList)) == 1;
}

// Keeps the open round's pairings (and their results) for the qualification round after it.
void KeepOpenRound(TournamentDirector& director) {
    DirectorLists& lists = director.lists;
    DisposeHandle(lists.List(kKeptPairingList));
    for (Handle result : lists.Results(kKeptPairingList))
        DisposeHandle(result);
    lists.List(kKeptPairingList) = lists.List(kPairingList);
    lists.Results(kKeptPairingList) = std::move(lists.Results(kPairingList));
    lists.List(kPairingList) = nullptr;
    lists.Results(kPairingList).clear();
}

// The tournament window shows the round now played, whoever sits at its tables.
void RefreshTournamentWindow(TournamentDirector& director) {
    if (director.services.updateScoreWindows)
        director.services.updateScoreWindows(true);
}

void ChangeTournamentRound(TournamentDirector& director, int player) {
    if (!director.IsGameDayComplete(false, player, FindTableOfPlayer(director, player))) {
        Tell(director, player, kNoteDayIncomplete);
        RefreshTournamentWindow(director);
        return;
    }
    MarkGameChanged(director);
    SeriesBlock& series = director.series;
    if (IsFinalRound(director)) {
        const PairingRow final = GetPairing(director.lists.List(kPairingList), 0);
        const bool computersOnly = IsComputersOnlyPairing(final, director.seatsPerTable);
        if (computersOnly && !(final.flags & kPairingDone))
            director.TallyMissingGames(series.currentGameDay, player, false);
        // The window behind "The End" shows the final played.
        RefreshTournamentWindow(director);
        Tell(director, player, kNoteCupWinner);
        return;
    }
    // Tables of four play no qualification round: the next open round follows at once.
    if (series.finalRounds == 0 && director.seatsPerTable == kThreeSeats) {
        TellUnlessLocal(director, player, kNoteQualificationStarts);
        director.TallyMissingGames(series.currentGameDay, player, false);
        series.finalRounds = 1;
        KeepOpenRound(director);
        if (director.MakeQualificationRound()) {
            director.BeginPlay(1);
            RefreshTournamentWindow(director);
            return;
        }
        Tell(director, player, kNoteNobodyQualifying);
    }
    ChangeGameDay(director, player);
    RefreshTournamentWindow(director);
}

// The player's table closes for it; a single table deals anew once it is left, another
// series seats the player's next pairing.
void AskNewPairing(TournamentDirector& director, int player, int table, bool now) {
    MarkSeatGone(director, table, player);
    if (!director.series.started || !now)
        return;
    if (director.series.seriesMode != kSingleTableMode) {
        const int first = static_cast<int>(director.tables.size());
        SeatWaitingPairings(director, player);
        RefreshAllTables(director, first);
        return;
    }
    if (director.tables.size() == 1 &&
        AllSeatsGoneOrMissing(director.tables[0], director.seatsPerTable))
        RemoveTable(director, 0);
    if (director.tables.empty()) {
        director.StartSeries();
        director.BeginPlay(1);
    }
}

void SendText(TournamentDirector& director, int table, const char* text) {
    if (table >= 0) {
        const TableRow row = director.tables[table];
        for (int seat = 0; seat < director.seatsPerTable; ++seat)
            if (!row.missing[seat])
                director.TellInfo(row.players[seat], kInfoText, text);
        return;
    }
    const int participants = TotalParticipants(director.lists.List(kParticipantList));
    for (int i = 0; i < participants; ++i)
        director.TellInfo(GetParticipant(director.lists.List(kParticipantList), i).player,
                          kInfoText, text);
}

std::int32_t ValueOf(const void* data) {
    std::int32_t value = 0;
    if (data)
        std::memcpy(&value, data, sizeof value);
    return value;
}

} // namespace

bool IsDirectedSeriesDecided(const TournamentDirector* director) {
    if (!director)
        return false;
    const SeriesBlock& series = director->series;
    if (series.seriesMode == kLeagueMode)
        return series.gameDays > 0 && series.currentGameDay > series.gameDays;
    if (series.seriesMode != kTournamentMode || !IsFinalRound(*director))
        return false;
    return (GetPairing(director->lists.List(kPairingList), 0).flags & kPairingDone) != 0;
}

void ReportDirectorInconsistency(const char* tag) {
    StopAlert(StringList::kErrors, StringList::kProgrammingError, tag);
}

bool TournamentDirector::IsGameDayComplete(bool currentDayOnly, int player, int table) {
    if (HasOpenPairing(*this, currentDayOnly))
        return false;
    if (table >= 0 && table < static_cast<int>(tables.size()) &&
        tables[table].state == kTablePairingDone)
        MarkSeatGone(*this, table, player);
    bool complete = true;
    for (int i = static_cast<int>(tables.size()) - 1; i >= 0; --i) {
        const TableRow& row = tables[i];
        if (AllSeatsGoneOrMissing(row, seatsPerTable)) {
            RemoveTable(*this, i);
        } else if (row.state == kTablePairingDone) {
            if (IsPairingDone(*this, row.pairing))
                CloseFinishedTable(*this, i);
            else
                ReportDirectorInconsistency(kUnfinishedTableTag);
        } else if (series.seriesMode != kLeagueMode) {
            complete = false;
        }
    }
    return complete;
}

void TournamentDirector::SeatCommand(int player, int subKind, const void* data, int) {
    const int table = FindTableOfPlayer(*this, player);
    switch (subKind) {
    case kCommandClaim:
        if (table >= 0)
            SeatClaim(player, table, ValueOf(data) == 1);
        break;
    case kCommandNewPairing:
        AskNewPairing(*this, player, table, ValueOf(data) == 1);
        break;
    case kCommandChangeGameDay:
        if (series.seriesMode == kTournamentMode) {
            ChangeTournamentRound(*this, player);
        } else {
            ChangeGameDay(*this, player);
        }
        break;
    case kCommandContra:
        if (table >= 0)
            SeatContra(player, table);
        break;
    case kCommandText:
        if (data)
            SendText(*this, table, static_cast<const char*>(data));
        break;
    default:
        break;
    }
}
