// Writing a whole file so that a failure never costs the file that was there: the bytes go
// into a new file in the same folder, are flushed to the disk, and only then take the old
// file's place. Saved games and the preference file are written this way. Also the test seam
// under every write of the file layer (FileStream, WriteFileHandle), to meet a full disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes size bytes to target as described above. True when the new file is in place; on
// failure the target is as it was, the new file is gone and *error holds the system's error
// code (a disk that took fewer bytes without naming an error counts as full).
bool ReplaceFileContents(const char* target, const void* bytes, std::size_t size,
                         std::uint32_t* error);

// The system's text for an error code, without the line end and final full stop; "system
// error N" when the system has none.
std::string SystemErrorText(std::uint32_t error);

// Test seam for writing. After failAfterBytes bytes (-1: never) the disk takes no more: the
// write that crosses the limit moves the part that fits and answers success with the shorter
// count, as a full disk does on some systems, and every later write fails with failError.
// failAtReplace makes putting a new file in the target's place fail with access denied.
struct FileWriteFaults {
    std::int64_t failAfterBytes = -1;
    std::uint32_t failError = 112; // ERROR_DISK_FULL
    bool failAtReplace = false;
};
void SetFileWriteFaults(const FileWriteFaults& faults);

// Used by the file layer's write: how many of count bytes the disk takes now under the faults
// set (count when none are); false with *error set when the disk takes none at all.
bool TakeWriteBudget(std::uint32_t* count, std::uint32_t* error);
