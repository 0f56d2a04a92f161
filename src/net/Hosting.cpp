/*
 * Turns hosting on and off by keeping the listening endpoint, the director's hosted session and
 * gHostingTables in step. A start takes port, peer limit and name from the club server record and
 * sets the flag once the endpoint is open; a failed open is reported and ends the session. A stop
 * clears the flag before DisconnectAll, whose wait goes on running network steps that may still
 * ask the probes.
 */
#include "net/Hosting.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "net/ClubServer.h"
#include "net/NetEndpoints.h"
#include "net/Network.h"
#include "net/channel/NetworkChannel.h"
#include "net/codec/NetworkErrors.h"
#include "net/dispatch/NetSenderRules.h"
#include "net/transport/NetPeers.h"
#include "tournament/TournamentDirector.h"

bool gHostingTables = false;

namespace {

// The host endpoint's game name keeps this many characters of the club's display name.
constexpr std::size_t kGameNameLength = 31;
void EndHostedSession() {
    if (gDirector)
        gDirector->EndHostedSession();
}

} // namespace

void InstallConnectionProbe() {
    SetNetworkConnectionProbe([] { return IsConnected() || gHostingTables; });
    SetNetworkClientProbe([] { return IsConnected(); });
}

void HostingStartedHook() {}

void StartHosting() {
    // A second start would open a second listening endpoint over the first.
    if (gHostingTables || !gClubServer)
        return;
    ResetPeerNumbering();
    const char* name = gClubServer->displayName;
    // Ends at the terminator or after 31 characters, so the default club name of 24 characters
    // passes whole.
    const std::string gameName(name, std::find(name, name + kGameNameLength, '\0'));
    const auto port = static_cast<std::uint16_t>(gClubServer->port);
    const auto maxPeers = static_cast<std::uint16_t>(gClubServer->tables[0].peers);
    if (!ReportNetworkError(OpenHostEndpoint(port, maxPeers, gameName.c_str(), false))) {
        gHostingTables = false;
        EndHostedSession();
        return;
    }
    gHostingTables = true;
    if (gDirector)
        gDirector->BeginHostedSession();
    if (auto* channel = dynamic_cast<NetworkChannel*>(gNetworkChannel))
        channel->HostingStarted();
    HostingStartedHook();
}

int StopHosting() {
    gHostingTables = false;
    EndHostedSession();
    gServerEndpoint = 0;
    return DisconnectAll();
}

void StopHostingCommand() {
    ReportNetworkError(StopHosting());
}

bool IsHostingTables() {
    return gHostingTables;
}
