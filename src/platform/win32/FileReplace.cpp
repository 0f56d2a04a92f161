/*
 * Replaces a file's contents by writing them to a new file in the same folder, flushing and
 * closing it, and only then moving it over the target. A failure before the move leaves the target
 * as it was, and a new file already made is deleted. SetFileWriteFaults can simulate failures:
 * TakeWriteBudget shortens or refuses writes by byte count, and ReplaceFileContents refuses the
 * move.
 */
#include "platform/FileReplace.h"

#include <windows.h>

#include "platform/FileStream.h"

namespace {

FileWriteFaults gFaults;
// Counts only while failAfterBytes is 0 or more, and never passes that limit, since
// TakeWriteBudget trims a request to what is left.
std::int64_t gWrittenUnderFaults = 0;

std::string FolderOf(const std::string& target) {
    const std::size_t slash = target.find_last_of("\\/");
    if (slash == std::string::npos)
        return ".";
    if (slash == 0 || (slash == 2 && target[1] == ':'))
        return target.substr(0, slash + 1); // the root keeps its separator
    return target.substr(0, slash);
}

// The error of the write just done: the system's own, or a full disk when the write answered
// success with fewer bytes (the system then leaves an older, unrelated code behind).
std::uint32_t WriteError(const FileStream& file, DWORD systemError) {
    if (file.lastError == FileResultCode::kWriteShort)
        return ERROR_DISK_FULL;
    return systemError != ERROR_SUCCESS ? systemError : ERROR_WRITE_FAULT;
}

// Writes and flushes the new file; answers 0 or the error that stopped it.
std::uint32_t WriteNewFile(const char* fresh, const void* bytes, std::size_t size) {
    FileStream file;
    file.OpenFile(fresh, kGenericWrite);
    if (!file.isOpen)
        return GetLastError();
    std::uint32_t error = 0;
    file.WriteExact(bytes, static_cast<std::int32_t>(size));
    // The error is read before Close, which could overwrite the system's last error.
    if (file.lastError != 0)
        error = WriteError(file, GetLastError());
    else if (!FlushFileBuffers(static_cast<HANDLE>(file.fileHandle)))
        error = GetLastError();
    file.Close();
    if (error == 0 && file.lastError != 0)
        error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
    return error;
}

} // namespace

void SetFileWriteFaults(const FileWriteFaults& faults) {
    gFaults = faults;
    gWrittenUnderFaults = 0;
}

bool TakeWriteBudget(std::uint32_t* count, std::uint32_t* error) {
    if (gFaults.failAfterBytes < 0)
        return true;
    const std::int64_t left = gFaults.failAfterBytes - gWrittenUnderFaults;
    if (left <= 0 && *count > 0) {
        *error = gFaults.failError;
        return false;
    }
    // With a limit of 100 and 90 bytes counted, a request for 30 is cut to 10; the next one above
    // 0 is refused.
    if (static_cast<std::int64_t>(*count) > left)
        *count = static_cast<std::uint32_t>(left);
    gWrittenUnderFaults += *count;
    return true;
}

std::string SystemErrorText(std::uint32_t error) {
    char text[512] = "";
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, text, sizeof text, nullptr);
    std::string reason(text, length);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    if (reason.empty())
        reason = "system error " + std::to_string(error);
    return reason;
}

bool ReplaceFileContents(const char* target, const void* bytes, std::size_t size,
                         std::uint32_t* error) {
    *error = 0;
    // WriteExact takes a signed 32-bit size, so a larger one could not be passed on.
    if (size > 0x7FFFFFFFu) {
        *error = ERROR_FILE_TOO_LARGE;
        return false;
    }
    char fresh[MAX_PATH] = "";
    // The new file lies in the target's folder because the move below, made without the flag that
    // allows copying, cannot cross volumes.
    if (!GetTempFileNameA(FolderOf(target).c_str(), "new", 0, fresh)) {
        *error = GetLastError();
        return false;
    }
    *error = WriteNewFile(fresh, bytes, size);
    if (*error == 0) {
        if (gFaults.failAtReplace)
            *error = ERROR_ACCESS_DENIED;
        else if (!MoveFileExA(fresh, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            *error = GetLastError();
    }
    if (*error == 0)
        return true;
    DeleteFileA(fresh);
    return false;
}
