// Entry of every test program: the platform services are set up for tests (no box waits
// for a person), then GoogleTest runs, and the program ends as any program does, by returning
// from main: whatever fails at exit (a static destructor, a library's detach, a thread or a
// device left open) shows in the exit code.
#include <gtest/gtest.h>

#include "support/TestServices.h"

#ifdef _WIN32
#include <cstdio>

#include <windows.h>

namespace {

// Threads of this process that have begun to run: the system tells every module of a new
// thread, this program too, once the thread is set up and before it runs its own code.
volatile LONG gThreadsBegun = 0;

void NTAPI NoteThreadBegun(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_THREAD_ATTACH)
        InterlockedIncrement(&gThreadsBegun);
}

// GoogleTest keeps its values per thread with a thread of its own that watches the main thread
// for its end; it starts that thread the first time a test traces or reports. The 32-bit Wine
// ends the whole process with a segmentation fault (and no exit code of the program's) when
// the process ends while one of its threads is still being set up, which on a busy machine
// happened to a suite that runs for a millisecond. So the watcher is started before any test
// and waited for until it runs.
void StartGoogleTestsWatcher() {
    const LONG before = gThreadsBegun;
    { testing::ScopedTrace startsTheWatcher(__FILE__, __LINE__, "start"); }
    for (int waited = 0; gThreadsBegun == before; waited += 5) {
        if (waited >= 30000) {
            std::fprintf(stderr, "GoogleTest's watcher thread did not begin within 30 s.\n");
            return;
        }
        Sleep(5);
    }
}

} // namespace

// Called for every thread's start and end, as a module's thread notices are.
extern "C" __attribute__((section(".CRT$XLF"), used))
const PIMAGE_TLS_CALLBACK gNoteThreadBegun = NoteThreadBegun;
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    InstallTestServices();
#ifdef _WIN32
    StartGoogleTestsWatcher();
#endif
    return RUN_ALL_TESTS();
}
