/*
 * Holds the program's paths, drive roots and system flags for the whole process, with the bounded
 * string helpers for such fixed buffers.
 */
#include "settings/Environment.h"

#include <cstring>

char gModulePath[kPathSize] = "";
char gProgramDir[kPathSize] = "";
char gDataPath[kPathSize] = "";
char gCdRoot[kDriveRootSize] = "c:\\";
char gSecondCdRoot[kDriveRootSize] = "c:\\";
std::uint8_t gCdFound = 0;
std::uint8_t gIsWin9x = 0;
std::uint8_t gIsWinNT = 0;
std::uint8_t gIsWin2000 = 0;
std::uint8_t gIsWinXP = 0;

const char* gInstallKey = kInstallKey;

void ForgetEnvironment() {
    gModulePath[0] = '\0';
    gProgramDir[0] = '\0';
    gDataPath[0] = '\0';
    CopyPath(gCdRoot, kDriveRootSize, "c:\\");
    CopyPath(gSecondCdRoot, kDriveRootSize, "c:\\");
    gCdFound = 0;
    gIsWin9x = gIsWinNT = gIsWin2000 = gIsWinXP = 0;
}

void CopyPath(char* buffer, int size, const char* text) {
    if (size <= 0)
        return;
    std::size_t length = std::strlen(text);
    // One byte is kept for the terminator: size 4 takes "c:\" whole and cuts a longer text to
    // three characters.
    if (length >= static_cast<std::size_t>(size))
        length = static_cast<std::size_t>(size) - 1;
    std::memmove(buffer, text, length);
    buffer[length] = '\0';
}

void AppendPath(char* buffer, int size, const char* text) {
    std::size_t used = std::strlen(buffer);
    // A full buffer stays as it is, for example 255 characters in 256 bytes.
    if (used + 1 >= static_cast<std::size_t>(size))
        return;
    CopyPath(buffer + used, size - static_cast<int>(used), text);
}
