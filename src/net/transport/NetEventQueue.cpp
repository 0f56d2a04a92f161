/*
 * Passes events from any thread to the main thread through a locked list and a batch that only the
 * main thread touches. Push links at the head; Take, once its batch is used up, detaches the list
 * and turns it around. A node belongs to the queue from Push until Take gives it out.
 */
#include "net/transport/NetEventQueue.h"

NetEventQueue& gNetEventQueue = *new NetEventQueue;

NetEventNode* NewNetEvent(std::size_t frameLength) {
    auto* node = new NetEventNode;
    node->frame.assign(frameLength, 0);
    return node;
}

void ReleaseNetEvent(NetEventNode* node) {
    delete node;
}

NetEventNode* ReverseNetEvents(NetEventNode* list) {
    NetEventNode* reversed = nullptr;
    while (list) {
        NetEventNode* next = list->next;
        list->next = reversed;
        reversed = list;
        list = next;
    }
    return reversed;
}

NetEventQueue::~NetEventQueue() {
    Clear();
}

void NetEventQueue::Push(NetEventNode* node) {
    std::lock_guard<std::mutex> guard(section_);
    node->next = head_;
    head_ = node;
}

NetEventNode* NetEventQueue::Detach() {
    std::lock_guard<std::mutex> guard(section_);
    NetEventNode* list = head_;
    head_ = nullptr;
    return list;
}

NetEventNode* NetEventQueue::Take() {
    // With A, B, C pushed, the list reads C, B, A and the batch A, B, C; a D pushed meanwhile
    // waits in head_ and comes after C.
    if (!drained_)
        drained_ = ReverseNetEvents(Detach());
    NetEventNode* node = drained_;
    if (node) {
        drained_ = node->next;
        node->next = nullptr;
    }
    return node;
}

void NetEventQueue::Clear() {
    // Going through Take empties the current batch as well as the pushed list.
    while (NetEventNode* node = Take())
        ReleaseNetEvent(node);
}

void PushNetEvent(NetEventQueue& queue, NetEventNode* node) {
    queue.Push(node);
}

NetEventNode* TakeNetEvent() {
    return gNetEventQueue.Take();
}
