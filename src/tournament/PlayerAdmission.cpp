#include "tournament/PlayerAdmission.h"

#include <cstring>

#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "records/DirectorLists.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr std::int32_t kHostedJoinState = 1;
constexpr std::int32_t kHostedJoinWithValueState = 12;
constexpr std::int32_t kLocalJoinState = 0;
constexpr std::int32_t kLocalJoinClubId = 0;
constexpr std::int16_t kLocalSeatKind = 1;
constexpr PeerEndpoint kNoEndpoint = 0;

// The messages of the join results: the local ones (list 1501) and the club's (list 1400).
constexpr std::int16_t kLocalMessages[] = {0, 83, 84, 82, 81, 0, 87, 175, 0}; // by code
constexpr std::int16_t kFirstClubMessageCode = kJoinSeriesUnderway;
constexpr std::int16_t kFirstClubMessage = 222; // codes 4 to 8
constexpr int kJoinCodeCount = 9;
constexpr int kShownAlert = 2;
constexpr int kAccepted = 1;

// The computer players' names: list 1500 from entry 1.

// Copies at most 27 characters of name and fills the rest of the 29 bytes with NULs.
void CopyPlayerName(char* out, const char* name) {
    std::memset(out, 0, kPlayerNameBytes);
    if (name == nullptr)
        return;
    for (int i = 0; i < kLongestPlayerName && name[i] != '\0'; ++i)
        out[i] = name[i];
}

Handle Participants(const TournamentDirector& d) { return d.lists.List(kParticipantList); }

bool IsNetworkChannel(const TournamentDirector& d) {
    return d.channel != nullptr && d.channel->GetKind() == kNetworkChannelKind;
}

// The participant whose name is name, -1 none.
int FindParticipantByName(const TournamentDirector& d, const char* name) {
    const int total = TotalParticipantCount(d);
    for (int i = 0; i < total; ++i) {
        const ParticipantRow row = GetParticipant(Participants(d), i);
        if (std::strncmp(row.name, name, kPlayerNameBytes) == 0)
            return i;
    }
    return -1;
}

void AppendConnectedPlayer(TournamentDirector& d, std::int32_t joinState, std::int16_t participant,
                           std::int16_t seatKind, PeerEndpoint endpoint, const char* name) {
    ConnectedPlayerRow row;
    row.joinState = joinState;
    row.participant = participant;
    row.seatKind = seatKind;
    row.endpoint = endpoint;
    CopyPlayerName(row.name, name);
    d.connectedPlayers.push_back(row);
}

// A join over the network while a hosted session gathers its players; the club server's
// answer makes the newcomer a participant. One endpoint holds one row: a second join from it
// is refused.
int JoinHosted(TournamentDirector& d, std::int32_t joinValue, const char* name,
               PeerEndpoint endpoint) {
    if (FindPlayerByEndpoint(d, endpoint) >= 0)
        return kJoinAlreadySeated;
    AppendConnectedPlayer(d, joinValue != 0 ? kHostedJoinWithValueState : kHostedJoinState, -1,
                          static_cast<std::int16_t>(joinValue), endpoint, name);
    return kJoinAdmitted;
}

// Whether this program may seat players: with the pub story only when the director runs the
// tables, without it only in a network game.
bool MaySeatPlayers(const TournamentDirector& d) {
    if (gStoryMode != 0)
        return gDirectorRunsTables != 0;
    return d.rules != nullptr && d.rules->body.networkGame != 0;
}

// The participant a joining name takes: its own when it has one and nobody holds it, a new
// one before the series starts. Answers a join result; *participant the index.
int TakeParticipant(TournamentDirector& d, const char* name, int* participant) {
    *participant = FindParticipantByName(d, name);
    if (*participant >= 0)
        return FindPlayerByParticipant(d, *participant) >= 0 ? kJoinAlreadySeated : kJoinAdmitted;
    if (d.series.started != 0)
        return kJoinSeriesUnderway;
    *participant = AppendParticipant(d, name, kLocalJoinClubId, kJoinedHumanStyle, true);
    return *participant >= 0 ? kJoinAdmitted : kJoinRefused;
}

} // namespace

int NamedParticipantCount(const TournamentDirector& d) {
    return NamedParticipants(Participants(d));
}

int TotalParticipantCount(const TournamentDirector& d) {
    return TotalParticipants(Participants(d));
}

int AppendParticipant(TournamentDirector& d, const char* name, std::int32_t clubId,
                      std::uint8_t style, bool named) {
    Handle& list = d.lists.List(kParticipantList);
    const int index = TotalParticipantCount(d);
    const int namedCount = NamedParticipantCount(d) + (named ? 1 : 0);
    const std::int32_t size = kParticipantHead + (index + 1) * kParticipantRowSize;
    Handle grown = list != nullptr ? SetHandleSize(list, size) : NewHandle(size);
    if (grown == nullptr)
        return -1;
    list = grown;
    SetParticipantCounts(list, namedCount, index + 1);
    ParticipantRow row = {};
    row.player = static_cast<std::int16_t>(index);
    CopyPlayerName(row.name, name);
    row.clubId = clubId;
    row.style = style;
    PutParticipant(list, index, row);
    return index;
}

void GetParticipantName(const TournamentDirector& d, int participant, char* out) {
    if (participant < 0 || participant >= TotalParticipantCount(d)) {
        out[0] = '\0';
        return;
    }
    // A name read from a file may lack its NUL: the copy stops at 27 characters either way.
    char name[kPlayerNameBytes + 1] = {};
    std::memcpy(name, GetParticipant(Participants(d), participant).name, kPlayerNameBytes);
    CopyPlayerName(out, name);
}

int JoinPlayer(TournamentDirector& d, std::int32_t joinValue, const char* name,
               std::int16_t* participant, std::int16_t seatKind, PeerEndpoint endpoint,
               bool force) {
    if (participant != nullptr)
        *participant = -1;
    char kept[kPlayerNameBytes];
    CopyPlayerName(kept, name);
    if (IsNetworkChannel(d) && d.series.started == 0 && d.series.seriesMode == kHostingMode)
        return JoinHosted(d, joinValue, kept, endpoint);
    if (static_cast<std::int32_t>(d.connectedPlayers.size()) >= d.series.participantCount)
        return kJoinDirectorFull;
    if (!force && !MaySeatPlayers(d))
        return kJoinServerModeOnly;
    // The stored names are cut, so the cut name finds a long name's own participant again.
    int index = -1;
    const int result = TakeParticipant(d, kept, &index);
    if (result != kJoinAdmitted)
        return result;
    if (participant != nullptr)
        *participant = static_cast<std::int16_t>(index);
    AppendConnectedPlayer(d, kLocalJoinState, static_cast<std::int16_t>(index), seatKind, endpoint,
                          "");
    return kJoinAdmitted;
}

int AnswerAdmission(TournamentDirector& d, int* status, PeerEndpoint endpoint, std::int32_t clubId,
                    bool, std::int32_t value) {
    const int row = FindPlayerByEndpoint(d, endpoint);
    if (row < 0) {
        *status = kJoinUnknownEndpoint;
        return -1;
    }
    // Every club answer with a refusal's message turns the newcomer away.
    if (*status >= kJoinSeriesUnderway && *status <= kJoinUnknownEndpoint) {
        RemovePlayerRow(d, row);
        return -1;
    }
    char name[kPlayerNameBytes];
    CopyPlayerName(name, d.connectedPlayers[row].name);
    const int index = AppendParticipant(d, name, clubId, kJoinedHumanStyle, true);
    if (index < 0) {
        // Without memory the newcomer cannot take part: the answer says so, and the row goes.
        *status = kJoinRefused;
        RemovePlayerRow(d, row);
        return -1;
    }
    ConnectedPlayerRow& player = d.connectedPlayers[row];
    player.participant = static_cast<std::int16_t>(index);
    player.clubId = clubId;
    player.serverValue = value;
    PostBoardEntry(d, endpoint, value, name, clubId);
    return index;
}

int ShowJoinError(const TournamentDirector& d, int code) {
    if (code < 0 || code >= kJoinCodeCount)
        return 0;
    if (IsNetworkChannel(d) && d.channel->IsConnectedOrHosting()) {
        if (code == kJoinServerModeOnly)
            return kAccepted;
        if (code < kFirstClubMessageCode)
            return 0;
        StopAlert(StringList::kPub,
                  static_cast<std::int16_t>(kFirstClubMessage + code - kFirstClubMessageCode), "");
        return kShownAlert;
    }
    if (code == kJoinAdmitted)
        return kAccepted;
    if (kLocalMessages[code] == 0)
        return 0;
    StopAlert(StringList::kTableTexts, kLocalMessages[code], "");
    return kShownAlert;
}

bool SetLocalTable(TournamentDirector* d, DirectedTable* table, bool force) {
    if (d == nullptr)
        return true;
    const bool networkGame = d->rules != nullptr && d->rules->body.networkGame != 0;
    if (table != nullptr && (networkGame || gDirectorRunsTables != 0 || force)) {
        d->localSeat = -1;
        const bool sessionActive = d->rules != nullptr && d->rules->body.sessionActive != 0;
        if (force || (!sessionActive && d->localTable == nullptr)) {
            const char* ownName = d->rules != nullptr ? d->rules->body.playerNames[0] : "";
            std::int16_t index = -1;
            const int result =
                JoinPlayer(*d, 0, ownName, &index, kLocalSeatKind, kNoEndpoint, force);
            if (result == kJoinAdmitted)
                d->localSeat = index;
            else
                ShowJoinError(*d, result);
        }
    } else if (table == nullptr) {
        if (d->localSeat >= 0)
            SendLeaveTable();
        d->localSeat = -1;
    }
    d->localTable = table;
    return true;
}

void PlayerLeft(TournamentDirector& d, PeerEndpoint endpoint) {
    // Endpoint 0 is the local player, never a lost connection.
    if (endpoint == kNoEndpoint) {
        SysBeep(1);
        return;
    }
    // Only a seated player's leaving is heard: connections that never joined, or whose join
    // was not admitted, come and go by the hundred when a host is flooded.
    const int row = FindPlayerByEndpoint(d, endpoint);
    if (row < 0)
        return;
    // The player's table must not wait for a connection that is gone.
    const int participant = d.connectedPlayers[row].participant;
    if (participant >= 0 && participant < TotalParticipantCount(d)) {
        const int player = GetParticipant(Participants(d), participant).player;
        if (IsParticipant(d, player)) {
            SysBeep(1);
            d.SeatLeft(player);
        }
    }
    // The seat's leaving may have dropped the row already.
    RemovePlayerRow(d, FindPlayerByEndpoint(d, endpoint));
}

void PostBoardEntry(TournamentDirector& d, PeerEndpoint endpoint, std::int32_t value,
                    const char* name, std::int32_t clubId) {
    BoardEntry entry;
    entry.value = value;
    CopyPlayerName(entry.name, name);
    entry.clubId = clubId;
    d.board.push_back(entry);
    if (gDirectorRunsTables == 0 || d.channel == nullptr)
        return;
    const std::size_t earlier = d.board.size() - 1;
    for (std::size_t i = 0; i < earlier; ++i) {
        // Copies: a send may not keep the board's or the rows' addresses.
        const BoardEntry before = d.board[i];
        const int row = FindPlayerByClubId(d, before.clubId);
        if (row < 0)
            continue; // gone since: nobody to tell, nobody to announce
        if (d.connectedPlayers[row].seatKind == 0) {
            const PeerEndpoint peer = d.connectedPlayers[row].endpoint;
            d.channel->SendPeerText(&peer, entry.clubId, entry.value, entry.name);
        }
        d.channel->SendPeerText(&endpoint, before.clubId, before.value, before.name);
    }
}

int FindPlayerByEndpoint(const TournamentDirector& d, PeerEndpoint endpoint) {
    for (std::size_t i = 0; i < d.connectedPlayers.size(); ++i)
        if (d.connectedPlayers[i].endpoint == endpoint)
            return static_cast<int>(i);
    return -1;
}

int FindPlayerByClubId(const TournamentDirector& d, std::int32_t clubId) {
    for (std::size_t i = 0; i < d.connectedPlayers.size(); ++i)
        if (d.connectedPlayers[i].clubId == clubId)
            return static_cast<int>(i);
    return -1;
}

int FindPlayerByParticipant(const TournamentDirector& d, int participant) {
    for (std::size_t i = 0; i < d.connectedPlayers.size(); ++i)
        if (d.connectedPlayers[i].participant == participant)
            return static_cast<int>(i);
    return -1;
}

int FindParticipant(const TournamentDirector& d, int player) {
    const int total = TotalParticipantCount(d);
    for (int i = 0; i < total; ++i)
        if (GetParticipant(Participants(d), i).player == player)
            return i;
    return -1;
}

bool IsParticipant(const TournamentDirector& d, int player) {
    return FindParticipant(d, player) >= 0;
}

void RemovePlayerRow(TournamentDirector& d, int row) {
    if (row < 0 || row >= static_cast<int>(d.connectedPlayers.size()))
        return;
    d.connectedPlayers.erase(d.connectedPlayers.begin() + row);
}

void RemovePlayer(TournamentDirector& d, int participant) {
    RemovePlayerRow(d, FindPlayerByParticipant(d, participant));
}

void ClearPlayers(TournamentDirector& d) {
    d.connectedPlayers.clear();
}

void GetSeatName(const TournamentDirector& d, char* out, int n) {
    if (n >= 0 && n < NamedParticipantCount(d)) {
        GetParticipantName(d, n, out);
        return;
    }
    const SettingsBody* body = d.rules != nullptr ? &d.rules->body : nullptr;
    const bool singleTableOpponent = (n == 1 || n == 2) && d.series.seriesMode == kSingleTableMode;
    if (body != nullptr && (n == 0 || singleTableOpponent)) {
        CopyPlayerName(out, body->playerNames[n]);
        return;
    }
    char text[kStringBufferSize] = {};
    if (n > 0)
        GetIndString(text, StringList::kComputerNames, static_cast<std::int16_t>(n));
    CopyPlayerName(out, text);
}

void TournamentDirector::TakeAdmission(int seat, int status) {
    localSeat = static_cast<std::int16_t>(seat);
    if (status != 0)
        ShowJoinError(*this, status);
}
