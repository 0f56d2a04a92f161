// The network as the shell sees it: the step after every message of the main loop and the
// hosting commands.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// One network step: lets the network library work, handles the queued network events and
// checks the reply time-out of a pending request.
void NetworkIdle();
// How long a client waits for its host's answer, and a peer for its frame or its seat
// (milliseconds): the club record's reply time-out, else 15 seconds.
std::int64_t NetworkReplyTimeOutMilliseconds();
// Whether a network step is running on the main thread now.
bool NetworkIdleRunning();
// A Stop alert for the host or the player about the network. Asked for during a network step,
// it is shown when the step is over, so that the network is served while it waits for OK.
void ShowNetworkNotice(const std::string& text);
// The last part of every network step: the check whether a pending request waited too long
// (by default the network channel's request against the reply time-out). Tests replace it.
void SetNetworkReplyCheck(std::function<void()> check);

// Hosting (command 1701): listens on the club record's port for its most peers under its
// display name; on success the director runs in its hosting mode, on failure an alert tells why
// and hosting stays off.
bool IsHostingTables();
void StartHosting();
// Command 1702: StopHosting, its result reported.
void StopHostingCommand();
// Hosting off, the director out of its hosting mode, the club server forgotten and every
// connection closed. Answers 0. Also at every close of the main window.
int StopHosting();
void ShowNetworkSettings();
void NetworkCommandHook();
