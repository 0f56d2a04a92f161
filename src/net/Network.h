// The network as the shell sees it: the step after every message of the main loop and the
// hosting commands.
#pragma once

#include <functional>

// One network step: lets the network library work, handles the queued network events and
// checks the reply time-out of a pending request.
void NetworkIdle();
// The last part of every network step: the check whether a pending request waited too long
// (by default the network channel's request against the reply time-out). Tests replace it.
void SetNetworkReplyCheck(std::function<void()> check);

bool IsHostingTables();
void StartHosting();
void StopHostingCommand();
void StopHosting(); // also at every close of the main window
void ShowNetworkSettings();
void NetworkCommandHook();
