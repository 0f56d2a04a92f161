// Hosting: the program listens for other instances of itself and for the club server, admits
// their players with the club server's answer and runs the director in its hosting mode.
#pragma once

// Whether the program hosts (its listening endpoint is open).
extern bool gHostingTables;

// Called once hosting has started; nothing more happens there.
void HostingStartedHook();

// Lets the network channel tell whether the program is connected to a host or hosting, so that
// a refused join shows the club's messages, and whether it holds a connection to a host, without
// which the local player's requests are not sent at all.
void InstallConnectionProbe();
