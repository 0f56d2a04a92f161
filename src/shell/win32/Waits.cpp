/*
 * Counts a nested loop as running while one of three depths is positive.
 */
#include "shell/win32/Waits.h"

bool NoNestedLoopRuns() {
    return gWaitDepth <= 0 && gEventSoundDepth <= 0 && gSoundWaitDepth <= 0;
}
