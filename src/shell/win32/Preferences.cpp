#include "shell/Preferences.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Alerts.h"
#include "platform/FileReplace.h"
#include "platform/StringListIds.h"
#include "settings/Edition.h"
#include "settings/Environment.h"
#include "settings/RecordCleanUp.h"
#include "shell/SettingsWin.h"

namespace {

// Alert texts of the preference file: ids 1253, 1254 and 1257.
constexpr std::int16_t kNotWriteableIndex = 53;
constexpr std::int16_t kUnreadableIndex = 54;
constexpr std::int16_t kDamagedIndex = 57;

constexpr int kMaxKeptCopies = 100;

// One part of the file read whole, or not at all.
bool ReadWhole(HANDLE file, void* data, DWORD size, DWORD* got) {
    *got = 0;
    return ReadFile(file, data, size, got, nullptr) && *got == size;
}

// Keeps a damaged file under "<name>.bad" (or "<name>.bad2", ... when earlier ones exist) so
// that nothing the player had is lost; answers the name it was kept under in kept.
bool KeepDamagedFile(const char* path, char* kept, std::size_t size) {
    for (int copy = 1; copy <= kMaxKeptCopies; ++copy) {
        if (copy == 1)
            std::snprintf(kept, size, "%s.bad", path);
        else
            std::snprintf(kept, size, "%s.bad%d", path, copy);
        if (GetFileAttributesA(kept) != INVALID_FILE_ATTRIBUTES)
            continue;
        if (MoveFileA(path, kept) || CopyFileA(path, kept, TRUE))
            return true;
    }
    return false;
}

void PutInDefaultOwnName() {
    char* ownName = gSettings->body.playerNames[0];
    if (ownName[0] == '\0')
        std::snprintf(ownName, kPlayerNameSize, "%s", kDefaultOwnName);
}

void* OpenWithSystem(const char* path, bool write, std::uint32_t* error) {
    HANDLE file = write ? CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)
                        : CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    *error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

PreferencesFileOpener gOpener;
// Set when the start found that the file cannot be written (a read-only file or folder): the
// player was told once, and later writes fail without a word.
bool gNotWriteable = false;

HANDLE OpenPreferencesFile(const char* path, bool write, std::uint32_t* error) {
    return gOpener ? gOpener(path, write, error) : OpenWithSystem(path, write, error);
}

// Bytes after the three parts are kept as they are, up to this many.
constexpr LONGLONG kLargestKeptTail = 1 << 20;

enum class ReadResult { kRead, kEmpty, kDamaged };

// Reads the three parts into the temporaries; the live objects are not touched.
ReadResult ReadParts(HANDLE file, SettingsBody* body, DoppelkopfOptions* a, SchafkopfOptions* b) {
    DWORD got = 0;
    if (!ReadWhole(file, body, sizeof *body, &got))
        return got == 0 ? ReadResult::kEmpty : ReadResult::kDamaged;
    if (!ReadWhole(file, a, sizeof *a, &got))
        return ReadResult::kDamaged;
    if (!ReadWhole(file, b, sizeof *b, &got))
        return ReadResult::kDamaged;
    return ReadResult::kRead;
}

} // namespace

void SetPreferencesFileOpener(PreferencesFileOpener opener) {
    gOpener = std::move(opener);
}

void GetPreferencesPath(char* path, std::size_t size) {
    std::snprintf(path, size, "%s%s", gDataPath, PreferencesFileName());
}

bool ReadPreferences() {
    if (gSettings == nullptr)
        gSettings = new SettingsWin;
    gSettings->SetDefaults();
    if (!InitOptionRecords())
        return false;

    char path[MAX_PATH];
    GetPreferencesPath(path, sizeof path);
    std::uint32_t error = 0;
    gNotWriteable = false;
    HANDLE file = OpenPreferencesFile(path, true, &error);
    if (file == nullptr) {
        // A read-only file, or a folder where no file can be made: the settings are read
        // when there are any, else the defaults stay; either way nothing is saved.
        if (error != ERROR_ACCESS_DENIED && error != ERROR_PATH_NOT_FOUND) {
            ShowSystemError(error);
            return false;
        }
        file = OpenPreferencesFile(path, false, &error);
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        if (file == nullptr && !missing) {
            StopAlert(StringList::kPreferenceNotes, kUnreadableIndex, "");
            return false;
        }
        StopAlert(StringList::kPreferenceNotes, kNotWriteableIndex, "");
        gNotWriteable = true;
        if (file == nullptr) {
            PutInDefaultOwnName();
            return true;
        }
    }

    // Read into temporaries: a damaged file must not leave half of itself in the settings.
    SettingsBody body;
    DoppelkopfOptions recordA;
    SchafkopfOptions recordB;
    const ReadResult result = ReadParts(file, &body, &recordA, &recordB);
    const bool closed = CloseHandle(file) != 0;

    if (result == ReadResult::kDamaged) {
        char kept[MAX_PATH + 16];
        if (!KeepDamagedFile(path, kept, sizeof kept)) {
            StopAlert(StringList::kPreferenceNotes, kUnreadableIndex, "");
            return false;
        }
        StopAlert(StringList::kPreferenceNotes, kDamagedIndex, kept);
        PutInDefaultOwnName();
        return true;
    }
    if (!closed)
        return false;

    bool voiceMended = false;
    if (result == ReadResult::kRead) {
        voiceMended = body.playerVoices[0] < 1;
        gSettings->body = body;
        *DoppelkopfOptionsRecord() = recordA;
        *SchafkopfOptionsRecord() = recordB;
        gSettings->SanitizeLoadedValues();
        CleanUpDoppelkopfOptions(DoppelkopfOptionsRecord());
        CleanUpSchafkopfOptions(SchafkopfOptionsRecord());
    }
    PutInDefaultOwnName();
    if (voiceMended) {
        SysBeep(30);
        WritePreferences();
    }
    return true;
}

namespace {

// The three parts, followed by whatever the file held after them.
std::vector<unsigned char> PreferenceBytes(const char* path) {
    std::vector<unsigned char> bytes(kPreferencesSize);
    std::memcpy(bytes.data(), &gSettings->body, sizeof(SettingsBody));
    std::memcpy(bytes.data() + sizeof(SettingsBody), DoppelkopfOptionsRecord(),
                sizeof(DoppelkopfOptions));
    std::memcpy(bytes.data() + sizeof(SettingsBody) + sizeof(DoppelkopfOptions),
                SchafkopfOptionsRecord(), sizeof(SchafkopfOptions));
    std::uint32_t error = 0;
    HANDLE file = OpenPreferencesFile(path, false, &error);
    if (file == nullptr)
        return bytes;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart > static_cast<LONGLONG>(kPreferencesSize) &&
        size.QuadPart < kLargestKeptTail + static_cast<LONGLONG>(kPreferencesSize) &&
        SetFilePointer(file, static_cast<LONG>(kPreferencesSize), nullptr, FILE_BEGIN) ==
            kPreferencesSize) {
        std::vector<unsigned char> tail(static_cast<std::size_t>(size.QuadPart) - kPreferencesSize);
        DWORD got = 0;
        if (ReadWhole(file, tail.data(), static_cast<DWORD>(tail.size()), &got))
            bytes.insert(bytes.end(), tail.begin(), tail.end());
    }
    CloseHandle(file);
    return bytes;
}

} // namespace

bool WritePreferences() {
    if (gSettings == nullptr || gDoppelkopfOptions == nullptr || gSchafkopfOptions == nullptr)
        return false;
    if (gNotWriteable)
        return false;
    char path[MAX_PATH];
    GetPreferencesPath(path, sizeof path);
    const std::vector<unsigned char> bytes = PreferenceBytes(path);
    std::uint32_t error = 0;
    if (ReplaceFileContents(path, bytes.data(), bytes.size(), &error))
        return true;
    const std::string text = std::string("The settings could not be saved in \"") + path +
                             "\": " + SystemErrorText(error) + ". The file is as it was before.";
    ShowTextBox(nullptr, "Stop", text.c_str(), kBoxOk | kBoxIconError);
    return false;
}
