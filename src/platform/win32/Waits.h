// The nested wait with which computer moves and sounds pause while the program stays
// responsive: the waiting messages are handled, a quit request ends it.
#pragma once

#include <cstdint>

extern std::int32_t gWaitDepth; // WaitTicks and the movie wait

// Waits ticks (1/60 s). Below 30 ticks a busy wait that handles no message; otherwise the
// messages are handled (not the network step) until 25 ticks before the end. A quit request
// ends the wait at once, so that the quit runs soon after it.
void WaitTicks(std::uint32_t ticks);
