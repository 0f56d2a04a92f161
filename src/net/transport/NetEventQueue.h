// The network events between the transport's worker thread and the main thread. The worker's
// callback only makes nodes and pushes them; the main thread takes them one by one, in the
// order they arrived, and handles them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// One event as the transport reported it. Endpoint, context and cookie are the transport's own
// pointer-sized values; a data event also carries the whole received frame.
struct NetEventNode {
    NetEventNode* next = nullptr;
    std::uintptr_t endpoint = 0;
    // What the endpoint was opened or accepted with: 0 the host endpoint, -1 the client
    // endpoint, otherwise the peer's record.
    std::intptr_t context = 0;
    std::uintptr_t cookie = 0;
    std::uint8_t event = 0;
    std::uint32_t kind = 0;          // host byte order; data events only
    std::vector<std::uint8_t> frame; // the frame as received, kind included
};

// A zero-filled node with room for a frame of that many bytes.
NetEventNode* NewNetEvent(std::size_t frameLength);
void ReleaseNetEvent(NetEventNode* node);

// Pushed nodes wait newest first; the main thread detaches the whole list at once, turns it
// into arrival order and takes a new batch only when the last one is used up.
class NetEventQueue {
  public:
    ~NetEventQueue();
    // Any thread.
    void Push(NetEventNode* node);
    // Main thread: the oldest node not yet handled, or null. The caller releases it.
    NetEventNode* Take();
    // Main thread: releases every waiting node (the clean-up at exit and between tests).
    void Clear();

  private:
    NetEventNode* Detach();

    // Held only to link a node or to take the whole list, so the worker never waits on a
    // handler of the main thread.
    std::mutex section_;
    NetEventNode* head_ = nullptr;    // newest first
    NetEventNode* drained_ = nullptr; // the main thread's batch, oldest first
};

// Lives to the very end of the program: the worker may still push while the program exits.
extern NetEventQueue& gNetEventQueue;

void PushNetEvent(NetEventQueue& queue, NetEventNode* node);
NetEventNode* TakeNetEvent();
// Turns a list around: newest first becomes arrival order.
NetEventNode* ReverseNetEvents(NetEventNode* list);
