// Waiting in a test for something that happens over a few turns of a loop: one step (pumping
// the messages, the network step), a short pause, again, until it happened or the wait is over.
#pragma once

#include <chrono>
#include <thread>

// Answers whether done() came true within waitMilliseconds.
template <typename Done, typename Step>
bool StepUntil(Done done, Step step, int waitMilliseconds, int pauseMilliseconds) {
    const auto limit =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
    }
    return true;
}

// Steps for the whole time given: a little time for whatever might still arrive.
template <typename Step> void StepFor(Step step, int milliseconds, int pauseMilliseconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    StepUntil([&] { return std::chrono::steady_clock::now() > limit; }, step, milliseconds + 1000,
              pauseMilliseconds);
}
