/*
 * Sets up a director, starts a series from the settings and ends it again. Init comes first, since
 * it supplies the channel, the settings and an empty participant list. StartSeries drops the last
 * series' tables and lists, copies the settings into the series block and has BuildSeries make the
 * pairings for the mode, with a single table as the fallback for a refused player count. EndSeries
 * tells connected players and drops the tables, and the destructor runs it before it frees
 * anything else.
 */
#include "tournament/TournamentDirector.h"

#include <cstdio>

#include "games/common/GameController.h"
#include "games/skat/SkatController.h"
#include "platform/Alerts.h"
#include "platform/GameKind.h"
#include "platform/StringListIds.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/DirectedTable.h"
#include "tournament/DirectorRows.h"
#include "tournament/GameChannel.h"
#include "tournament/Pairings.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatActions.h"
#include "tournament/Standings.h"
#include "tournament/Tables.h"

TournamentDirector* gDirector = nullptr;

namespace {

// The note that a series cannot be arranged for its number of players (string list 1501).
constexpr std::int16_t kSeriesRefusedNote = 195;

// Takes the handle by reference so that the owner's slot is emptied too and cannot be disposed of
// twice. The slot may already be null, as the caches are at the first Init.
void DisposeAndForget(Handle& handle) {
    DisposeHandle(handle);
    handle = nullptr;
}

} // namespace

TournamentDirector::TournamentDirector() = default;

TournamentDirector::~TournamentDirector() {
    // Comes first because it may still send to connected players, which needs the channel and the
    // player list that are torn down below.
    EndSeries();
    if (createdChannel) {
        // The global is cleared only while it still points to this director's channel; a channel
        // set by someone else stays in place.
        if (gNetworkChannel == createdChannel)
            gNetworkChannel = nullptr;
        delete createdChannel;
    }
    channel = createdChannel = nullptr;
    lists.Clear();
    connectedPlayers.clear();
    board.clear();
    ClearTables(*this);
    delete autoPlayController;
    for (Handle* cache : {&gameSetupCache, &gameDayDisplayCache, &pairingDisplayCache})
        DisposeAndForget(*cache);
}

void TournamentDirector::Init(GameController* ownerObject, Settings* rulesObject,
                              DirectedTable* table) {
    // The channel is shared. Only a director that finds none creates it and so has to delete it;
    // one that finds a channel borrows it and leaves createdChannel as it was.
    if (!gNetworkChannel) {
        gNetworkChannel = CreateGameChannel();
        gNetworkChannel->SetDirector(this);
        createdChannel = gNetworkChannel;
    }
    channel = gNetworkChannel;

    owner = ownerObject;
    rules = rulesObject;
    localTable = table;
    lists.Clear(); // a set-up done again starts from no series
    for (Handle* cache : {&gameSetupCache, &gameDayDisplayCache, &pairingDisplayCache})
        DisposeAndForget(*cache);
    series = FreshSeriesBlock();
    series.gameKind = static_cast<std::int8_t>(GameKindNumber(GameKind::kSkat));
    series.currentGameDay = 1;
    series.gameDays = 1;
    seriesValue = 0;
    localSeat = -1;
    tickIndex = 0;
    busyTable = -1;
    for (std::int32_t& value : autoPlayValues)
        value = -1;
    tallying = 0;
    reserved = 0;
    displayStale = 1;

    const SettingsBody* body = rules ? &rules->body : nullptr;
    // Without settings, or with the practice mode in them, the director starts in single-table
    // mode.
    series.seriesMode = body && body->tableMode != kTableModePractice ? body->tableMode
                                                                       : kSingleTableMode;
    series.gamesPerPairing = body ? body->gamesPerPairing : 0;
    lastSaveTime = GetDateTime();
    seatsPerTable = kThreeSeats;

    connectedPlayers.clear();
    board.clear();
    lists.List(kParticipantList) = NewDirectorList(kParticipantList, 0);
    ClearTables(*this);
}

void TournamentDirector::ClearNameList() {
    Handle& participants = lists.List(kParticipantList);
    if (!participants || TotalParticipants(participants) == 0)
        return;
    // The counts go to zero before the resize, so the list already reads as empty if the resize
    // yields null and the old handle is kept. A handle that does come back replaces the slot's.
    SetParticipantCounts(participants, 0, 0);
    if (Handle shrunk = SetHandleSize(participants, 4))
        participants = shrunk;
}

// Drops the pairings with their results and the standings. The participants stay, as do the kept
// pairings and the qualified list, which EndSeries handles.
void TournamentDirector::DisposeSeriesLists() {
    DisposeAndForget(lists.List(kPairingList));
    for (Handle result : lists.Results(kPairingList))
        DisposeHandle(result);
    lists.Results(kPairingList).clear();
    DisposeAndForget(lists.List(kStandingsList));
}

void TournamentDirector::StartSeries() {
    // A table plays a pairing of the list it was opened from: none outlives that list, or it
    // would book its games into the new series' pairing of the same number. The new series
    // has not begun until its play begins.
    ClearTables(*this);
    series.started = 0;
    DisposeSeriesLists();
    series.currentGameDay = 1;
    series.pairingCount = 0;
    tallying = 0;
    series.finalRounds = 0;
    // Without settings the old series is still cleared away, but no pairings are made.
    if (!rules)
        return;
    const SettingsBody& body = rules->body;
    // Only the low 16 bits of the setting count as days: 0x10003 gives 3.
    series.gameDays = static_cast<std::int16_t>(body.tournamentDays & 0xFFFF);
    series.playerCount = body.seriesPlayers;
    series.gamesPerPairing = body.gamesPerPairing;
    series.seriesMode = body.tableMode;
    // The second BuildSeries cannot be refused, because the single-table case returns true for
    // whatever player count is set.
    if (!BuildSeries()) {
        char players[16];
        std::snprintf(players, sizeof players, "%d", static_cast<int>(series.playerCount));
        NoteAlert(StringList::kTableTexts, kSeriesRefusedNote, players);
        series.seriesMode = kSingleTableMode;
        BuildSeries();
    }
}

bool TournamentDirector::BuildSeries() {
    const int players = series.playerCount;
    switch (series.seriesMode) {
    case kSingleTableMode:
        MakeSingleTable();
        series.participantCount = kThreeSeats;
        series.gameDays = 1;
        return true;
    case kLeagueMode:
        // The size is checked before any pairing is made, so a refusal leaves no half-built list
        // behind for the fallback.
        if (!IsLeagueSizeAllowed(players, seatsPerTable))
            return false;
        series.participantCount = players;
        MakeRoundRobin(seatsPerTable, players);
        return true;
    case kTournamentMode:
        if (!IsTournamentSizeAllowed(players, seatsPerTable))
            return false;
        series.participantCount = players;
        series.currentGameDay = 1;
        MakeRandomPairing(players, seatsPerTable);
        return true;
    // Other modes, hosting among them, get no pairings here. They still count as built, so
    // StartSeries shows no refusal note.
    default:
        series.participantCount = 1;
        return true;
    }
}

void TournamentDirector::EndSeriesCall() { EndSeries(); }

void TournamentDirector::EndSeries() {
    // The series is over whoever runs its tables: one still marked as begun would be taken up
    // again as if it were under way.
    series.started = 0;
    if (!gDirectorRunsTables)
        return;
    seriesValue = 0;
    // The players are told while their rows still exist; the list is cleared only afterwards.
    for (const ConnectedPlayerRow& player : connectedPlayers)
        if (player.seatKind == 0)
            TellSeatLeft(player.participant, -1, -1); // the server has ended
    connectedPlayers.clear();
    ClearTables(*this);
    DisposeAndForget(lists.List(kKeptPairingList));
    for (Handle result : lists.Results(kKeptPairingList))
        DisposeHandle(result);
    lists.Results(kKeptPairingList).clear();
    DisposeAndForget(lists.List(kQualifiedList));
}

void TournamentDirector::ResetSeats() {
    ClearTables(*this);
    connectedPlayers.clear();
    localSeat = -1;
    // The table is not owned, so it is only let go, not deleted.
    localTable = nullptr;
}

bool TournamentDirector::IsSeriesOver(Handle scoreList) {
    return rules && IsSkatSeriesOver(scoreList, rules->body, series.seriesMode);
}

void TournamentDirector::SetSeriesParameters(std::int32_t value, std::int32_t shortValue) {
    seriesValue = value;
    // Keeps the low 16 bits only: 70000 is stored as 4464.
    seriesShortValue = static_cast<std::int16_t>(shortValue);
}

void TournamentDirector::RankScores(const std::int32_t* scores, std::int16_t* places) {
    RankThreeScores(scores, places);
}

void TournamentDirector::GetSeatName(char* out, int n) { ::GetSeatName(*this, out, n); }

int TournamentDirector::CountPairings(int players, std::int16_t* pairings) {
    return CountRoundRobinDays(players, pairings);
}

std::int32_t TournamentDirector::StyleMask() const {
    if (!rules)
        return 0;
    // Every mode other than the league takes the tournament mask, the single table included.
    return series.seriesMode == kLeagueMode ? rules->body.leagueStyleMask
                                            : rules->body.tournamentStyleMask;
}

ClaimValue DecodeClaimValue(std::int32_t value) {
    // Bits 3 to 7 are ignored. 0x0201 gives flag 1 and seat 2, while 0x0203 has 3 in its low bits
    // and gives flag 0 with the same seat.
    return {(value & 7) == 1 ? 1 : 0, value >> 8};
}

void ReceiveClaim(TournamentDirector* director, std::int32_t value) {
    if (!director || !director->localTable)
        return;
    const ClaimValue claim = DecodeClaimValue(value);
    director->localTable->ApplyClaim(claim.flag, claim.seat);
}
