// The network is served apart from the program's message loops: a hidden window of its own runs
// the network step whenever the transport has queued an event and a few times a second for the
// time-outs. Every message loop dispatches to it, the system's boxes and dialogs among them, so a
// box that waits for the player (of this program or of the system) never stops the host.
#pragma once

// Main thread, once at start-up; a second call does nothing.
void StartNetworkService();
// Main thread, at the end: no step runs after it.
void StopNetworkService();
