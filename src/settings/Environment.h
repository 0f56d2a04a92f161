// Where the program lives and where it keeps its data, what the machine offers (CD drives,
// system version), and the data directory in the registry. The installation services of the
// Preferences menu are the shell's (shell/Installation.h).
#pragma once

#include <cstdint>
#include <functional>

inline constexpr int kPathSize = 256;
inline constexpr int kDriveRootSize = 4; // "e:\" and the terminator

extern char gModulePath[kPathSize];  // full path of the program file
extern char gProgramDir[kPathSize];  // the program file's directory, with a trailing backslash
extern char gDataPath[kPathSize];    // the data directory, with a trailing backslash
extern char gCdRoot[kDriveRootSize]; // root of the program's CD drive, e.g. "e:\"
extern char gSecondCdRoot[kDriveRootSize]; // a second CD drive; "c:\" when there is none
extern std::uint8_t gCdFound;              // at least one CD drive exists
extern std::uint8_t gIsWin9x;
extern std::uint8_t gIsWinNT;
extern std::uint8_t gIsWin2000;
extern std::uint8_t gIsWinXP;

// The registry key below HKEY_LOCAL_MACHINE that holds the string value "pfad", the data
// directory without its trailing backslash. Tests point it at a key of their own.
extern const char* gInstallKey;
inline constexpr const char* kInstallKey = "SOFTWARE\\Tarvik\\Schaf";
inline constexpr const char* kInstallValue = "pfad";

// The pairing-data library (league and tournament schedules) and the program's folder on its CD.
inline constexpr const char* kLeagueLibraryName = "pairings.dll";
inline constexpr const char* kGameFolderName = "Schafkopf\\";


// Copies text into a fixed buffer of size bytes, always terminated.
void CopyPath(char* buffer, int size, const char* text);
// Appends text to a fixed buffer of size bytes, cutting what does not fit.
void AppendPath(char* buffer, int size, const char* text);

// Drive letters of the system; tests answer them for a made-up machine.
struct DriveQueries {
    std::function<std::uint32_t()> logicalDrives;    // bit 0 = a:, bit 25 = z:
    std::function<bool(const char* root)> isCdDrive; // the drive is a CD-ROM drive
    std::function<bool(const char* root)> hasReadableDisc;
};
// Replaces the system's answers; an empty record restores them.
void SetDriveQueries(DriveQueries queries);

// Turns off the system's "insert a disc" boxes while removable drives are probed; the
// process's error mode as it was comes back at the end of the scope.
class QuietDriveErrors {
  public:
    QuietDriveErrors();
    ~QuietDriveErrors();
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

  private:
    unsigned previous_;
};

bool ProbeEnvironment();
// What ProbeEnvironment found is forgotten: the paths empty, no CD drive ("c:\" both), no
// system version, as in a fresh process.
void ForgetEnvironment();
bool FindCdDrives(char* firstRoot, char* secondRoot);
bool IsCdDrive(char letter);
bool ReadInstallPath(char* path);
bool WriteInstallPath(const char* path);
void AppendGameFolderName(char* path);
void ShowSystemError(std::uint32_t code);
void ShowLastSystemError();
