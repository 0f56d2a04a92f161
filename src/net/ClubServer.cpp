#include "net/ClubServer.h"

#include <cstring>
#include <string>

#include "net/NetEndpoints.h"
#include "net/codec/NetworkErrors.h"
#include "net/transport/NetPeers.h"
#include "tournament/TournamentDirector.h"

ClubServerRecord* gClubServer = nullptr;
std::uint8_t gLoginAccepted = 0;

namespace {

template <std::size_t N> void CopyText(char (&field)[N], const char* text) {
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

} // namespace

void FillClubServerDefaults(ClubServerRecord& record) {
    record.version = 100;
    CopyText(record.displayName, "Tarvik`s Clubserver Beta");
    // A name under the reserved ".invalid" domain: the program never contacts a stranger's
    // machine unless the player's club is set up to answer there.
    CopyText(record.hostName, "club.tarvik.invalid");
    record.port = 7821;
    record.replyTimeOut = 15;
    CopyText(record.handshake, "VonZur1987");
    for (ClubTableDescription& table : record.tables)
        table = ClubTableDescription{};
    record.tables[0] = ClubTableDescription{1, 10, 1, 3, {-1, -1, -1}};
    // Every copy starts with the same record: a login in it would be one account for all of
    // them. The player names his own, and the password is stored only when he asks for it.
    CopyText(record.loginName, "");
    record.savePassword = 0;
    CopyText(record.password, "");
}

void CreateClubServerRecord() {
    if (!gClubServer) {
        gClubServer = new ClubServerRecord;
        FillClubServerDefaults(*gClubServer);
    }
}

void ConnectToClubServer() {
    gLoginAccepted = 0;
    ShowLoginDialog();
    if (gLoginAccepted && gDirector && gDirector->localSeat >= 0)
        ShowTableSelection();
}

bool ConnectToClubHost() {
    if (!gClubServer || !ReportNetworkError(ResetPeerNumbering()))
        return false;
    const std::string port = std::to_string(gClubServer->port);
    return ReportNetworkError(ConnectToServer(gClubServer->hostName, port.c_str()));
}
