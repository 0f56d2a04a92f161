// The story choice a started program finds in its preference file. The pub story is on by
// default; tests and driven runs that play at the table start "play only at table" (1), as
// a player who switched the story off does, and tests about the story choose it themselves.
// Only for programs built with the shell (the settings and option records).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"

// Writes storyMode (1 table only, 2 with the story) into the preference file at path: a
// missing file becomes the program's defaults with that choice, an existing one changes only
// that field. Answers whether the file holds the choice.
inline bool PinStoryMode(const char* path, std::int16_t storyMode) {
    if (std::FILE* file = std::fopen(path, "r+b")) {
        const bool pinned = std::fseek(file, offsetof(SettingsBody, storyMode), SEEK_SET) == 0 &&
                            std::fwrite(&storyMode, sizeof storyMode, 1, file) == 1;
        return std::fclose(file) == 0 && pinned;
    }
    Settings defaults;
    defaults.SetDefaults();
    defaults.body.storyMode = storyMode;
    DoppelkopfOptions recordA{};
    SetDoppelkopfOptionDefaults(&recordA);
    SchafkopfOptions recordB{};
    SetSchafkopfOptionDefaults(&recordB);
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(&defaults.body, sizeof defaults.body, 1, file) == 1 &&
                         std::fwrite(&recordA, sizeof recordA, 1, file) == 1 &&
                         std::fwrite(&recordB, sizeof recordB, 1, file) == 1;
    return std::fclose(file) == 0 && written;
}
