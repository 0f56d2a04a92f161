// The machine as the program finds it at start-up and the data directory in the registry,
// on Win32.
#include "settings/Environment.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"

// SetErrorMode answers the old mode only while setting a new one, so the first call learns the old
// flags and for a moment drops them. The second call puts them back with the critical-error flag
// added.
QuietDriveErrors::QuietDriveErrors()
    : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {
    SetErrorMode(previous_ | SEM_FAILCRITICALERRORS);
}

// The mode belongs to the whole process, so objects that overlap must end in reverse order of
// their creation, as nested scopes do.
QuietDriveErrors::~QuietDriveErrors() {
    SetErrorMode(previous_);
}

namespace {

// Each function left empty falls back to its Win32 call, so one answer can be replaced alone.
DriveQueries gDriveQueries;


std::uint32_t LogicalDrives() {
    return gDriveQueries.logicalDrives ? gDriveQueries.logicalDrives() : GetLogicalDrives();
}

bool IsCdRoot(const char* root) {
    if (gDriveQueries.isCdDrive)
        return gDriveQueries.isCdDrive(root);
    return GetDriveTypeA(root) == DRIVE_CDROM;
}

// Only the success of the call counts: it fails for a drive without a readable disc, and the four
// numbers are dropped.
bool HasReadableDisc(const char* root) {
    if (gDriveQueries.hasReadableDisc)
        return gDriveQueries.hasReadableDisc(root);
    DWORD sectors, bytes, freeClusters, clusters;
    return GetDiskFreeSpaceA(root, &sectors, &bytes, &freeClusters, &clusters) != 0;
}

// Writes four bytes, so root must hold kDriveRootSize characters.
void SetDriveLetter(char* root, char letter) {
    root[0] = letter;
    root[1] = ':';
    root[2] = '\\';
    root[3] = '\0';
}

// Lets "c:\" and "C:\" compare equal in ReadInstallPath. Empty text stays as it is.
void UpperFirst(char* text) {
    if (text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
}

} // namespace

void SetDriveQueries(DriveQueries queries) {
    gDriveQueries = std::move(queries);
}

bool IsCdDrive(char letter) {
    char root[kDriveRootSize];
    SetDriveLetter(root, letter);
    return IsCdRoot(root);
}

// Walks the drives from a: to z: and stops at the second CD drive. With CD drives d: and e: the
// roots become "d:\" and "e:\".
bool FindCdDrives(char* firstRoot, char* secondRoot) {
    SetDriveLetter(firstRoot, 'c');
    SetDriveLetter(secondRoot, 'c');
    std::uint32_t drives = LogicalDrives();
    bool found = false;
    for (int i = 0; i < 26; ++i) {
        if (!(drives & (1u << i)))
            continue;
        char letter = static_cast<char>('a' + i);
        if (!found) {
            SetDriveLetter(firstRoot, letter);
            found = IsCdRoot(firstRoot);
        } else {
            SetDriveLetter(secondRoot, letter);
            if (IsCdRoot(secondRoot))
                return true;
        }
    }
    // The loop also used secondRoot to test drives that turned out not to be CD drives. The letter
    // c is what ProbeEnvironment takes as no second drive.
    SetDriveLetter(secondRoot, 'c');
    return found;
}

bool ProbeEnvironment() {
    gCdFound = FindCdDrives(gCdRoot, gSecondCdRoot) ? 1 : 0;
    {
        // Testing an empty drive could otherwise make Windows show a box asking for a disc. The
        // block ends the quiet mode right after the tests.
        QuietDriveErrors quiet;
        // The drives swap places only when the first has no readable disc and the second has one,
        // so gCdRoot names the drive that can be read.
        if (gSecondCdRoot[0] != 'c' && !HasReadableDisc(gCdRoot) &&
            HasReadableDisc(gSecondCdRoot)) {
            char first[kDriveRootSize];
            CopyPath(first, kDriveRootSize, gCdRoot);
            CopyPath(gCdRoot, kDriveRootSize, gSecondCdRoot);
            CopyPath(gSecondCdRoot, kDriveRootSize, first);
        }
    }

    gIsWin9x = gIsWinNT = gIsWin2000 = gIsWinXP = 0;
    OSVERSIONINFOA version{};
    // The call needs the structure's size filled in beforehand; if it fails, the four flags stay
    // 0.
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (GetVersionExA(&version)) {
#pragma GCC diagnostic pop
        gIsWin9x = version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
        gIsWinNT = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
        // Version 5.0 is Windows 2000 and 5.1 is Windows XP. Any other NT version sets gIsWinNT
        // alone.
        if (gIsWinNT && version.dwMajorVersion == 5) {
            gIsWin2000 = version.dwMinorVersion == 0;
            gIsWinXP = version.dwMinorVersion == 1;
        }
    }

    // The size passed is one below the buffer, so a path cut at 255 characters still has index 255
    // for its terminator. A failure answers 0 and leaves the path empty.
    DWORD length = GetModuleFileNameA(nullptr, gModulePath, kPathSize - 1);
    gModulePath[length < kPathSize ? length : kPathSize - 1] = '\0';
    CopyPath(gProgramDir, kPathSize, gModulePath);
    if (char* lastSlash = std::strrchr(gProgramDir, '\\'))
        lastSlash[1] = '\0';

    char letter = gModulePath[0];
    if (letter >= 'A' && letter <= 'Z')
        letter = static_cast<char>(letter - 'A' + 'a');
    // A program started from a CD takes that drive as its own, whatever the search and the swap
    // chose. A network path has no drive letter and is passed over.
    if (letter >= 'a' && letter <= 'z' && gModulePath[1] == ':' && IsCdDrive(letter)) {
        SetDriveLetter(gCdRoot, letter);
    }

    // Must follow the setting of gProgramDir, which serves as the fallback and is compared with
    // the stored path.
    ReadInstallPath(gDataPath);
    return true;
}

// Takes the data directory from the registry, or the program's directory when the value cannot be
// read. If the two differ, the player is asked, and on OK the program's directory is used and
// stored.
bool ReadInstallPath(char* path) {
    HKEY key;
    char value[128];
    // One byte is kept back for the terminator. A value longer than 127 bytes fails to read and so
    // leads to the fallback.
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    bool read = false;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, gInstallKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        // The value may be stored without its terminator: terminate it here.
        read = RegQueryValueExA(key, kInstallValue, nullptr, &type, reinterpret_cast<BYTE*>(value),
                                &size) == ERROR_SUCCESS &&
               (type == REG_SZ || type == REG_EXPAND_SZ);
        RegCloseKey(key);
    }
    if (!read) {
        CopyPath(path, kPathSize, gProgramDir);
        return true;
    }
    // size now holds the bytes read: "D:\Schaf" gives 8 without a stored terminator and 9 with
    // one, and either way the text ends correctly.
    value[size < sizeof value ? size : sizeof value - 1] = '\0';

    CopyPath(path, kPathSize, value);
    AppendPath(path, kPathSize, "\\");
    UpperFirst(path);
    UpperFirst(gProgramDir);
    // The comparison is case-sensitive beyond the first letter. The question appears only when the
    // paths differ.
    if (std::strcmp(path, gProgramDir) != 0 && AskOkCancel(StringList::kProgramNotes, 281, "")) {
        CopyPath(path, kPathSize, gProgramDir);
        // The registry holds the path without its last backslash, because reading adds one.
        char withoutSlash[kPathSize];
        CopyPath(withoutSlash, kPathSize, gProgramDir);
        std::size_t length = std::strlen(withoutSlash);
        if (length > 0 && withoutSlash[length - 1] == '\\')
            withoutSlash[length - 1] = '\0';
        // path is already set, so the choice holds for this run even if storing it fails.
        WriteInstallPath(withoutSlash);
    }
    return true;
}

bool WriteInstallPath(const char* path) {
    HKEY key;
    DWORD disposition;
    // Registry calls answer their error code directly, so status is shown rather than
    // GetLastError. A missing key is created, an existing one opened.
    LONG status =
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, gInstallKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, &disposition);
    if (status != ERROR_SUCCESS) {
        ShowSystemError(static_cast<std::uint32_t>(status));
        return false;
    }
    // The length of a string value includes its terminator, hence the + 1.
    status = RegSetValueExA(key, kInstallValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                            static_cast<DWORD>(std::strlen(path) + 1));
    if (status != ERROR_SUCCESS)
        ShowSystemError(static_cast<std::uint32_t>(status));
    // Waits until the key is written to disk; this result is what the function answers.
    status = RegFlushKey(key);
    bool flushed = status == ERROR_SUCCESS;
    if (!flushed)
        ShowSystemError(static_cast<std::uint32_t>(status));
    status = RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        ShowSystemError(static_cast<std::uint32_t>(status));
    return flushed;
}

// The folder name is joined on directly, so path must already end in a backslash.
void AppendGameFolderName(char* path) {
    AppendPath(path, kPathSize, kGameFolderName);
}

namespace {

// Code 0 means no error and shows nothing.
void ShowErrorText(std::uint32_t code, const char* caption) {
    if (code == 0)
        return;
    char text[512] = "";
    // System messages may contain placeholders such as %1; as no arguments are passed, they must
    // be left unexpanded.
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                   MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr);
    ShowTextBox(nullptr, caption, text, MB_ICONINFORMATION);
}

} // namespace

void ShowSystemError(std::uint32_t code) {
    ShowErrorText(code, "GetLastError");
}

// Call it straight after the failure, since another system call may replace the stored code.
void ShowLastSystemError() {
    ShowErrorText(GetLastError(), "Fehler/Error");
}
