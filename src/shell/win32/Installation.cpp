// The installation services of the Preferences menu on Win32.
#include "shell/Installation.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Resources.h"
#include "settings/Environment.h"
#include "shell/MovieInstallLists.h"
#include "shell/win32/ShellLink.h"

namespace {

// While this holds a function, OpenWithShell hands it each request and returns its answer
// unchanged; when empty, the Windows shell is used.
ShellOpener gShellOpener;

// Neutral addresses of this program's web manual (English, German).
constexpr const char* kWebManualEnglish = "https://schafkopf.example.org/kd/manual/Bookschaf.htm";
constexpr const char* kWebManualGerman =
    "https://schafkopf.example.org/kd/manual/handbuchschaf.htm";

// Opens a local page relative to the current directory, then relative to the program's own
// directory (the program may have been started from elsewhere); answers the shell's code.
std::intptr_t OpenLocalPage(void* window, const char* page) {
    // Only SE_ERR_FNF leads to the second try. Other answers, such as no program for the file
    // type, go straight back to the caller, and so does the first answer when the program
    // directory is unknown.
    std::intptr_t answer = OpenWithShell(window, page);
    if (answer != SE_ERR_FNF || gProgramDir[0] == '\0')
        return answer;
    char path[kPathSize];
    CopyPath(path, kPathSize, gProgramDir);
    AppendPath(path, kPathSize, page);
    return OpenWithShell(window, path);
}

// Makes only the last folder of the path, so the parents must exist already. The result is ignored
// because the folder is often there from an earlier file or run; a real failure shows up when a
// file is copied into it.
void CreateFolder(const char* path) {
    CreateDirectoryA(path, nullptr);
}

} // namespace

// Tries the data path, then the program directory, then the CD, and stops at the first place that
// loads. If none does, gLeagueLibrary becomes null, which FreeLeagueLibrary accepts.
void LoadLeagueLibrary() {
    char path[kPathSize];
    HMODULE library = nullptr;
    if (gDataPath[0] != '\0') {
        CopyPath(path, kPathSize, gDataPath);
        AppendPath(path, kPathSize, kLeagueLibraryName);
        library = LoadLibraryA(path);
    }
    if (!library && gProgramDir[0] != '\0') {
        CopyPath(path, kPathSize, gProgramDir);
        AppendPath(path, kPathSize, kLeagueLibraryName);
        library = LoadLibraryA(path);
    }
    // gCdRoot may name a drive that is no CD, so gCdFound has to be tested first. The quiet object
    // lives to the end of this block and so covers the load from the drive.
    if (!library && gCdFound) {
        CopyPath(path, kPathSize, gCdRoot);
        AppendGameFolderName(path);
        AppendPath(path, kPathSize, kLeagueLibraryName);
        QuietDriveErrors quiet;
        library = LoadLibraryA(path);
    }
    gLeagueLibrary = library;
}

void FreeLeagueLibrary() {
    if (gLeagueLibrary)
        FreeLibrary(gLeagueLibrary);
    // Cleared so that a second call does not free the same handle again.
    gLeagueLibrary = nullptr;
}

void SetShellOpener(ShellOpener opener) {
    gShellOpener = std::move(opener);
}

// Answers in the manner of ShellExecute: above 32 means the file was opened, 32 or less is an
// error code. OpenLocalPage and OpenRulesPage depend on SE_ERR_FNF to decide whether to try
// another place.
std::intptr_t OpenWithShell(void* window, const char* file) {
    if (gShellOpener)
        return gShellOpener(window, file);
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof info;
    // The first flag makes the shell return a process handle, which is waited on and closed below.
    // The second keeps the system's own error boxes away, since callers try further places before
    // the player is told anything.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.hwnd = static_cast<HWND>(window);
    info.lpVerb = "open";
    info.lpFile = file;
    info.nShow = SW_SHOWNORMAL;
    const BOOL started = ShellExecuteExA(&info);
    auto answer = reinterpret_cast<std::intptr_t>(info.hInstApp);
    // A failed start must not look like a success, so an answer above 32 is replaced by an error
    // code taken from GetLastError. No other system call may come between the start and this line,
    // or that error could be lost.
    if (!started && answer > 32)
        answer = GetLastError() == ERROR_FILE_NOT_FOUND ? SE_ERR_FNF : SE_ERR_NOASSOC;
    // The handle can be null even after a success, for instance when a running program takes over
    // the file; then there is nothing to watch.
    if (info.hProcess) {
        // A viewer that gives up at once showed nothing: Wine's stand-in for the browser ends
        // with an error when the system has no browser to hand the page to.
        constexpr DWORD kGiveUpMilliseconds = 1500;
        DWORD code = 0;
        // Blocks the caller for at most 1.5 seconds. A viewer still running after that, or one
        // that ended with code 0, counts as having shown the page.
        if (WaitForSingleObject(info.hProcess, kGiveUpMilliseconds) == WAIT_OBJECT_0 &&
            GetExitCodeProcess(info.hProcess, &code) && code != 0)
            answer = SE_ERR_NOASSOC;
        CloseHandle(info.hProcess);
    }
    return answer;
}

namespace {

// The page a player can open by hand: the one beside the program (in the language's name,
// else the English one that is always shipped), else the web's.
std::string PageToOpenByHand(const char* page, const char* web) {
    // For German this tests handbuch.htm, then Book.htm. Without a program directory, or with
    // neither file present, the web address is returned.
    for (const char* name : {page, "Book.htm"}) {
        if (gProgramDir[0] == '\0')
            break;
        char path[kPathSize];
        CopyPath(path, kPathSize, gProgramDir);
        AppendPath(path, kPathSize, name);
        if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
            return path;
    }
    return web;
}

} // namespace

// Works through local pages, then the web, then a note. For kind 2 there are two relative paths,
// each tried by OpenLocalPage in up to two directories, so up to four local attempts come before
// the web.
void OpenRulesPage(void* window, int, int kind) {
    std::intptr_t answer;
    if (kind == 2) {
        const char* first = gLanguageEnglish ? "contente\\bestmace.htm" : "content\\bestmac.htm";
        const char* second =
            gLanguageEnglish ? "manual\\contente\\bestmace.htm" : "manual\\content\\bestmac.htm";
        answer = OpenLocalPage(window, first);
        if (answer == SE_ERR_FNF)
            answer = OpenLocalPage(window, second);
    } else {
        answer = OpenLocalPage(window, gLanguageEnglish ? "Book.htm" : "handbuch.htm");
    }
    const char* web = gLanguageEnglish ? kWebManualEnglish : kWebManualGerman;
    // The web is tried only when the page was missing. If the page was there but nothing could
    // show it, the note follows directly.
    if (answer == SE_ERR_FNF)
        answer = OpenWithShell(window, web);
    if (answer > 32)
        return;
    // Nothing could show the page (no browser): the player is told where it is.
    const std::string page =
        kind == 2 ? std::string(web)
                  : PageToOpenByHand(gLanguageEnglish ? "Book.htm" : "handbuch.htm", web);
    const std::string text = "The rules cannot be shown: no program to show web pages (a web "
                             "browser) was found. Open this page with a browser:\n" +
                             page;
    ShowTextBox(nullptr, "Note", text.c_str(), kBoxOk | kBoxIconInformation);
}

void InstallAnimationFolder() {
    if (AskOkCancel(StringList::kProgramNotes, 267, ""))
        CopyMovieFolders();
}

// Returns false at the first list that fails; files copied up to then stay in place. The four
// steps with a folder run once per size and the top level once, which makes 4 x 3 + 1 = 13 calls
// of CopyMovieList.
bool CopyMovieFolders() {
    // Without a CD there is nothing to copy from (the drive search leaves the last drive
    // tested in gCdRoot, which is no CD).
    if (!gCdFound) {
        NoteAlert(StringList::kProgramNotes, 288, "");
        return false;
    }
    char target[kPathSize];
    CopyPath(target, kPathSize, gProgramDir);
    AppendPath(target, kPathSize, "film\\");
    // A folder left from an earlier installation is no error, so the copying can be repeated.
    if (!CreateDirectoryA(target, nullptr)) {
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS)
            ShowSystemError(error);
    }

    const char* const sizes[] = {"G636", "G792", "G1016"};
    struct Step {
        MovieList list;
        const char* folder; // null: the files lie directly below "film\"
    };
    const Step steps[] = {{MovieList::SceneOneTable, "Beide"},
                          {MovieList::SceneOneFigures, "Person4"},
                          {MovieList::TopLevel, nullptr},
                          {MovieList::OtherScenesTable, "Beide"},
                          {MovieList::OtherScenesFigures, "Person4"}};
    for (const Step& step : steps) {
        const MovieEntry* entries = MovieListEntries(step.list);
        int count = MovieListCount(step.list);
        if (!step.folder) {
            // Empty folder names make CopyMovieList stay directly in "film\", so this list is
            // copied once and not per size.
            if (!CopyMovieList("", "", entries, count))
                return false;
            continue;
        }
        for (const char* size : sizes) {
            if (!CopyMovieList(step.folder, size, entries, count))
                return false;
        }
    }
    return true;
}

bool CopyMovieList(const char* folder1, const char* folder2, const char (*list)[33], int count) {
    char sourceBase[kPathSize];
    char targetBase[kPathSize];
    CopyPath(sourceBase, kPathSize, gCdRoot);
    AppendPath(sourceBase, kPathSize, "film\\");
    CopyPath(targetBase, kPathSize, gProgramDir);
    AppendPath(targetBase, kPathSize, "film\\");
    // Source and target grow in step, and each level is created before the next one because
    // CreateFolder makes only one. "Beide" and "G636" give "film\Beide\" and then
    // "film\Beide\G636\".
    for (const char* folder : {folder1, folder2}) {
        if (folder[0] == '\0')
            continue;
        AppendPath(sourceBase, kPathSize, folder);
        AppendPath(sourceBase, kPathSize, "\\");
        AppendPath(targetBase, kPathSize, folder);
        AppendPath(targetBase, kPathSize, "\\");
        CreateFolder(targetBase);
    }

    for (int i = 0; i < count; ++i) {
        char source[kPathSize];
        char target[kPathSize];
        CopyPath(source, kPathSize, sourceBase);
        CopyPath(target, kPathSize, targetBase);
        const char* name = list[i];
        // Up to two prefixes ending in a colon become subfolders: "A:B:c.sor" is copied to
        // "A\B\c.sor" below the base. An entry without a colon leaves the loop at once.
        for (int level = 0; level < 2; ++level) {
            const char* colon = std::strchr(name, ':');
            if (!colon)
                break;
            char folder[kMovieEntrySize];
            // The size counts the terminator, so the copy ends just before the colon: for
            // "AB:c.sor" it is 2 + 1 = 3, which gives "AB".
            CopyPath(folder, static_cast<int>(colon - name) + 1, name);
            AppendPath(source, kPathSize, folder);
            AppendPath(source, kPathSize, "\\");
            AppendPath(target, kPathSize, folder);
            AppendPath(target, kPathSize, "\\");
            CreateFolder(target);
            name = colon + 1;
        }
        AppendPath(source, kPathSize, name);
        AppendPath(target, kPathSize, name);
        // FALSE lets an existing target be overwritten.
        if (CopyFileA(source, target, FALSE))
            continue;
        DWORD error = GetLastError();
        // Windows refuses to overwrite a read-only file with "access denied". Such a target is
        // left as it is and the copying goes on.
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED)
            continue;
        // The English movies are optional on the CD.
        if (folder1[0] == '\0' && std::strstr(source, "Eng.sor"))
            continue;
        ShowSystemError(error);
        return false;
    }
    return true;
}

void CreateShortcutCommand() {
    if (AskOkCancel(StringList::kProgramNotes, 287, ""))
        CreateDesktopShortcut(gProgramDir, gModulePath);
}

void CreateDesktopShortcut(const char* workingDirectory, const char* target) {
    ShortcutRecord record;
    record.targetPath = target;
    record.workingDirectory = workingDirectory;
    char folder[kPathSize];
    GetDesktopFolder(folder);
    // Only 1 counts as success; the -1 for a missing record raises the alert too.
    if (CreateShortcutFile(folder, &record) != 1)
        StopAlert(StringList::kProgramNotes, 286, "");
}

// The caller's buffer must hold kPathSize characters, since every branch writes up to that limit.
void GetDesktopFolder(char* path) {
    // The system knows the desktop of every version since 2000 (and Wine's); the guesses
    // below are for older systems only.
    // The system writes up to MAX_PATH characters, more than a path of ours holds.
    char desktop[MAX_PATH] = "";
    if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT,
                                   desktop))) {
        CopyPath(path, kPathSize, desktop);
        return;
    }

    // The string must be terminated before the final append, even if no branch below fills it.
    path[0] = '\0';
    if (gIsWin9x) {
        if (!GetWindowsDirectoryA(path, kPathSize)) {
            CopyPath(path, kPathSize, "C:\\Windows\\Desktop");
            // This path already ends in the desktop folder, so it returns before the common ending
            // is added.
            return;
        }
    } else if (gIsWinXP || gIsWin2000) {
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Volatile Environment", 0, KEY_READ, &key) ==
            ERROR_SUCCESS) {
            // Registry text need not be terminated, so one byte is kept free and the end is set
            // here. A failed read, including a value too long for the buffer, sets the size to 0
            // and yields an empty string.
            auto read = [&](const char* name, char* buffer) {
                DWORD size = kPathSize - 1;
                DWORD type = 0;
                if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                                     &size) != ERROR_SUCCESS) {
                    size = 0;
                }
                buffer[size < kPathSize ? size : kPathSize - 1] = '\0';
            };
            if (gIsWinXP) {
                char drive[kPathSize];
                char home[kPathSize];
                read("HOMEDRIVE", drive);
                read("HOMEPATH", home);
                CopyPath(path, kPathSize, drive);
                AppendPath(path, kPathSize, home);
            } else {
                read("APPDATA", path);
                // Cutting the last part turns the application data folder into its parent:
                // "C:\Docs\Me\Data" becomes "C:\Docs\Me".
                if (char* lastSlash = std::strrchr(path, '\\'))
                    *lastSlash = '\0';
            }
            RegCloseKey(key);
        }
    } else {
        if (!GetWindowsDirectoryA(path, kPathSize))
            CopyPath(path, kPathSize, "C:\\Windows");
        AppendPath(path, kPathSize, "\\Profiles\\");
        char user[kPathSize];
        // Goes in as the buffer's capacity; GetUserNameA overwrites it with the length of the
        // name.
        DWORD size = kPathSize;
        if (GetUserNameA(user, &size))
            AppendPath(path, kPathSize, user);
    }
    AppendPath(path, kPathSize, "\\Desktop");
}

int CreateShortcutFile(const char* folder, const ShortcutRecord* record) {
    if (!record)
        return -1;
    ShellLink link;
    return link.CreateLink(folder, *record);
}
