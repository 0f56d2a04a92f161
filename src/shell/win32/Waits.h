// The shell's part of the nested waits: whether any nested loop runs, which keeps quitting,
// closing and saving out of them.
#pragma once

#include "media/SoundEventPlayback.h"
#include "platform/win32/Waits.h"

// No nested loop runs: a quit may close the windows now.
bool NoNestedLoopRuns();
