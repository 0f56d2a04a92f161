// The pairing library beside the test program, loaded as the program's start-up loads it, so
// that a league takes its stored schedules; freed again, with the folders put back, afterwards.
#pragma once

#ifdef _WIN32
#include <windows.h>

#include <cstring>

#include "platform/win32/Resources.h"
#include "settings/Environment.h"
#include "shell/Installation.h"
#include "tournament/Schedules.h"

class StoredSchedules {
  public:
    StoredSchedules() {
        std::memcpy(dataPath_, gDataPath, kPathSize);
        std::memcpy(programDir_, gProgramDir, kPathSize);
        gDataPath[0] = '\0';
        GetModuleFileNameA(nullptr, gProgramDir, kPathSize);
        *(std::strrchr(gProgramDir, '\\') + 1) = '\0';
        LoadLeagueLibrary();
    }
    ~StoredSchedules() {
        FreeLeagueLibrary();
        std::memcpy(gDataPath, dataPath_, kPathSize);
        std::memcpy(gProgramDir, programDir_, kPathSize);
    }
    StoredSchedules(const StoredSchedules&) = delete;
    StoredSchedules& operator=(const StoredSchedules&) = delete;

    // The library's schedules; empty when the library is not there.
    ScheduleFetch Fetch() const { return gLeagueLibrary ? LibraryScheduleFetch() : nullptr; }

  private:
    char dataPath_[kPathSize];
    char programDir_[kPathSize];
};
#endif
