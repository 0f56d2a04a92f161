// The queue between the transport's worker and the main thread: arrival order, across batches
// and across threads.
#include "net/transport/NetEventQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

NetEventNode* Numbered(std::uintptr_t number) {
    NetEventNode* node = NewNetEvent(0);
    node->endpoint = number;
    return node;
}

// Takes what is waiting now and answers the numbers in the order taken.
std::vector<std::uintptr_t> TakeAll(NetEventQueue& queue) {
    std::vector<std::uintptr_t> taken;
    while (NetEventNode* node = queue.Take()) {
        taken.push_back(node->endpoint);
        ReleaseNetEvent(node);
    }
    return taken;
}

} // namespace

TEST(NetEventQueue, KeepsArrivalOrderAcrossBatches) {
    NetEventQueue queue;
    EXPECT_EQ(queue.Take(), nullptr);
    queue.Push(Numbered(1));
    queue.Push(Numbered(2));
    NetEventNode* first = queue.Take(); // detaches the batch 1, 2
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->endpoint, 1u);
    ReleaseNetEvent(first);
    // Pushed while a batch is still being used: it comes after that batch, in its own order.
    queue.Push(Numbered(3));
    queue.Push(Numbered(4));
    EXPECT_EQ(TakeAll(queue), (std::vector<std::uintptr_t>{2, 3, 4}));

    queue.Push(Numbered(5)); // left for the queue's own clean-up (the sanitizers see a leak)
}

TEST(NetEventQueue, NodesPushedByAnotherThreadArriveInOrder) {
    constexpr std::uintptr_t kCount = 20000;
    NetEventQueue queue;
    std::thread worker([&queue] {
        for (std::uintptr_t n = 1; n <= kCount; ++n)
            queue.Push(Numbered(n));
    });
    std::vector<std::uintptr_t> taken;
    while (taken.size() < kCount) {
        const std::vector<std::uintptr_t> batch = TakeAll(queue);
        taken.insert(taken.end(), batch.begin(), batch.end());
    }
    worker.join();
    for (std::uintptr_t n = 0; n < kCount; ++n)
        ASSERT_EQ(taken[n], n + 1) << "at " << n;
}

TEST(NetEventQueue, NewNodeIsZeroFilledWithRoomForTheFrame) {
    NetEventNode* node = NewNetEvent(7);
    EXPECT_EQ(node->next, nullptr);
    EXPECT_EQ(node->event, 0);
    EXPECT_EQ(node->frame, std::vector<std::uint8_t>(7, 0));
    ReleaseNetEvent(node);
}
