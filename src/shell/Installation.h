// The installation services of the Preferences menu and the pages it opens: the pairing-data
// library, the movie-folder copy from the CD, the desktop shortcut, the manual pages and the
// shell's "open" verb.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What a desktop shortcut is made from.
struct ShortcutRecord {
    std::string targetPath;
    std::string description;
    std::string arguments;
    std::string workingDirectory;
    std::string iconPath;
    std::int32_t iconIndex = 0;
    std::int32_t showCommand = 0;
    std::int32_t hotKey = 0;
};

// The shortcut file for a target: folder (trailing backslashes dropped), a backslash, the
// target's file name with its extension, and ".lnk".
std::string ShortcutFileName(const char* folder, const char* target);

void LoadLeagueLibrary();
void FreeLeagueLibrary();

// The rules page beside the program (kind 1) or the manual (kind 2), else the web's; when
// nothing can show a page (no browser), a note tells the player the page's path.
void OpenRulesPage(void* window, int ignored, int kind);
// Opens a file or a web address with the shell's "open" verb and answers the shell's code
// (above 32 on success, 2 for a file not found, 31 when no program shows it, also when the
// program it started gave up at once).
std::intptr_t OpenWithShell(void* window, const char* file);
using ShellOpener = std::function<std::intptr_t(void* window, const char* file)>;
void SetShellOpener(ShellOpener opener); // tests record instead of opening; empty restores

void InstallAnimationFolder();
bool CopyMovieFolders();
bool CopyMovieList(const char* folder1, const char* folder2, const char (*list)[33], int count);

void CreateShortcutCommand();
void CreateDesktopShortcut(const char* workingDirectory, const char* target);
void GetDesktopFolder(char* path);
int CreateShortcutFile(const char* folder, const ShortcutRecord* record);
