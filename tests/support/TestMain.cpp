// Entry of every test program: the platform services are set up for tests (no box waits
// for a person), then GoogleTest runs, and the program ends as any program does, by returning
// from main: whatever fails at exit (a static destructor, a library's detach, a thread or a
// device left open) shows in the exit code.
#include <gtest/gtest.h>

#include "support/TestServices.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    InstallTestServices();
    return RUN_ALL_TESTS();
}
