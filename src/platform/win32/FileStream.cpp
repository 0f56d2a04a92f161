/*
 * Wraps a Win32 file handle in a stream object that remembers its path, open mode and last result.
 * Open, Create and OpenFork obtain the handle; reads and writes go through ReadFileHandle and
 * WriteFileHandle at the system's file pointer, which the positioned variants move first. Most
 * operations return nothing and leave their outcome in lastOperation and lastError, where the next
 * recorded operation replaces it, so a caller must look at lastError in between. WriteHandle and
 * ReadHandle build on this to store a memory block behind its length.
 */
#include "platform/FileStream.h"

#include <windows.h>

#include <cstring>

#include "platform/Alerts.h"
#include "platform/FileReplace.h"
#include "platform/StringListIds.h"

// The access values go to CreateFileA unconverted, so these constants must equal the Windows ones;
// a mismatch stops the build.
static_assert(kGenericRead == GENERIC_READ && kGenericWrite == GENERIC_WRITE);

namespace {

// Opening with permission 2 never truncates an existing file.
constexpr std::int16_t kKeepExisting = 2;

HANDLE AsHandle(void* file) {
    return static_cast<HANDLE>(file);
}

// There are two forms of "no file": null before an opening and after a release, and the invalid
// handle value that a failed CreateFileA returns. Testing for just one of them would let the other
// through.
bool IsValidFile(void* file) {
    return file != nullptr && file != kInvalidFileHandle;
}

// A negative count becomes 0, because a plain cast would turn -1 into 4294967295 bytes.
std::uint32_t Count(std::int32_t count) {
    return count > 0 ? static_cast<std::uint32_t>(count) : 0;
}

} // namespace

// Failure comes back as the invalid handle value, not as null, so test the result with
// IsValidFile.
void* CreateFileHandle(const char* path, std::uint32_t access, std::uint32_t shareMode,
                       void* security, std::uint32_t creation, std::uint32_t flags,
                       void* templateFile) {
    return CreateFileA(path, access, shareMode, static_cast<LPSECURITY_ATTRIBUTES>(security),
                       creation, flags, AsHandle(templateFile));
}

// Reading at the end of the file succeeds with *actual 0, so true does not mean that count bytes
// arrived. actual must not be null here; the stream methods pass a local variable.
bool ReadFileHandle(void* file, void* buffer, std::uint32_t count, std::uint32_t* actual,
                    void* overlapped) {
    DWORD moved = 0;
    BOOL ok =
        ReadFile(AsHandle(file), buffer, count, &moved, static_cast<LPOVERLAPPED>(overlapped));
    *actual = moved;
    return ok != FALSE;
}

bool WriteFileHandle(void* file, const void* buffer, std::uint32_t count, std::uint32_t* actual,
                     void* overlapped) {
    std::uint32_t error = 0;
    // The budget gets count by address, so the write below uses whatever count it leaves.
    if (!TakeWriteBudget(&count, &error)) {
        *actual = 0;
        // A refused write leaves its code where GetLastError finds it, just as a failing WriteFile
        // would.
        SetLastError(error);
        return false;
    }
    DWORD moved = 0;
    BOOL ok =
        WriteFile(AsHandle(file), buffer, count, &moved, static_cast<LPOVERLAPPED>(overlapped));
    *actual = moved;
    return ok != FALSE;
}

bool DeleteFileByName(const char* path) {
    return DeleteFileA(path) != FALSE;
}

// Every field starts cleared: a stream used before it was opened takes the "File not open"
// path instead of reading whatever lay in memory.
FileStream::FileStream()
    : path{}, fileHandle(nullptr), lastOperation(0), lastError(0), openMode(kOpenModeNone),
      isOpen(0) {}

FileStream::~FileStream() {
    ReleaseFile();
}

// A file still open would stay locked against every later opening of its path.
void FileStream::ReleaseFile() {
    // Neither the recorded result nor the open mode changes here, so the opening methods can call
    // this without disturbing them.
    if (IsValidFile(fileHandle)) {
        CloseHandle(AsHandle(fileHandle));
    }
    fileHandle = nullptr;
}

std::int32_t FileStream::ReturnZero() {
    return 0;
}

// Permission 0 lets write access create the file or empty an existing one.
void FileStream::OpenFile(const char* path, std::uint32_t access) {
    Open(path, 0, access);
}

void FileStream::OpenExistingFile(const char* path, std::uint32_t access) {
    Open(path, kKeepExisting, access);
}

// The permission has no effect with read access: Open looks at it for write access alone, so a
// missing file is never created here.
void FileStream::OpenForReading(const char* path, std::int16_t permission, std::int32_t) {
    Open(path, permission, kGenericRead);
}

void FileStream::Open(const char* path, std::int16_t permission, std::uint32_t access,
                      std::int32_t) {
    // The old handle goes first. It would otherwise be lost, and reopening the same path for
    // writing would collide with the stream's own share mode.
    ReleaseFile();
    // A path cut to fit would name another file: a path too long is kept as none at all,
    // so that neither this opening nor OpenFork, Create or Delete reach a wrong file.
    if (std::strlen(path) >= sizeof this->path) {
        this->path[0] = '\0';
    } else if (path != this->path) {
        // The test above skips the copy when the caller passes this stream's own path, since
        // strcpy on overlapping memory is undefined.
        std::strcpy(this->path, path);
    }
    lastOperation = 0;
    lastError = 0;
    openMode = kOpenModeNone;
    // Pure write access with permission 0 gives CREATE_ALWAYS, which empties an existing file;
    // with permission 2 it gives OPEN_EXISTING, which fails if the file is missing. Read and write
    // access combined is not equal to kGenericWrite, so it also opens existing files only.
    DWORD creation =
        (access == kGenericWrite && permission != kKeepExisting) ? CREATE_ALWAYS : OPEN_EXISTING;
    fileHandle = CreateFileHandle(this->path, access, FILE_SHARE_READ, nullptr, creation,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    isOpen = IsValidFile(fileHandle) ? 1 : 0;
    if (isOpen == 0) {
        // Close finds no valid handle and records a failed close, so after a failed Open
        // lastOperation is kClose and lastError is not 0. After a successful one both are 0.
        Close();
        return;
    }
    openMode = access == kGenericWrite ? kOpenModeWrite : kOpenModeRead;
}

// Replaces the file at the stored path with an empty one and holds it with no sharing. The access
// follows the mode left by an earlier opening, and openMode itself stays as it was, so OpenFork
// can still set it afterwards.
void FileStream::Create(std::uint32_t, std::uint32_t) {
    // Without a mode the new file is opened for both, which serves either use.
    std::uint32_t access = openMode == kOpenModeRead    ? kGenericRead
                           : openMode == kOpenModeWrite ? kGenericWrite
                                                        : (kGenericRead | kGenericWrite);
    ReleaseFile();
    fileHandle =
        CreateFileHandle(path, access, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    SetResult(FileResultCode::kCreate, IsValidFile(fileHandle) ? 0 : FileResultCode::kOpenFailed);
}

void FileStream::BeepUnsupported(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    SysBeep(1);
}

// The handle is not released first. Since no opening here shares delete access, a stream that
// still holds the file gets kDeleteFailed; close it before.
void FileStream::Delete() {
    SetResult(FileResultCode::kDelete, DeleteFileByName(path) ? 0 : FileResultCode::kDeleteFailed);
}

void FileStream::SetResult(std::uint8_t operation, std::int16_t error) {
    lastOperation = operation;
    lastError = error;
}

FileStream* FileStream::SetFileType(std::uint32_t) {
    return this;
}

FileStream* FileStream::SetFileCreator(std::uint32_t) {
    return this;
}

FileStream* FileStream::ReturnSelf() {
    return this;
}

// Opens the stored path unless a mode is already set. The mode counts as taken from then on, also
// when one of the early returns below is reached, so a second call does nothing.
void FileStream::OpenFork(std::uint8_t fork, std::uint8_t mode) {
    if (openMode != kOpenModeNone) {
        return;
    }
    openMode = mode;
    // The match is case-sensitive and may lie anywhere in the path. Nothing is opened and no
    // result is recorded, so lastError keeps its earlier value.
    if (std::strstr(path, ".dll") != nullptr) {
        return;
    }
    if (fork == 2) {
        SetResult(FileResultCode::kOpen, FileResultCode::kNoResourceFork);
        return;
    }
    ReleaseFile();
    // OPEN_ALWAYS creates a missing file but keeps the contents of an existing one, unlike the
    // CREATE_ALWAYS of Open and Create.
    fileHandle = CreateFileHandle(path, mode == kOpenModeRead ? kGenericRead : kGenericWrite, 0,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    SetResult(FileResultCode::kOpen, IsValidFile(fileHandle) ? 0 : FileResultCode::kOpenFailed);
}

// With no valid file (a failed Open) there is nothing to close: that is recorded as a
// failed close, without handing the system a handle that is none.
void FileStream::Close() {
    // The validity test must come first, so that CloseHandle is skipped without a file. Closing
    // twice therefore records a failure the second time.
    bool closed = IsValidFile(fileHandle) && CloseHandle(AsHandle(fileHandle)) != FALSE;
    SetResult(FileResultCode::kClose, closed ? 0 : FileResultCode::kCloseFailed);
    fileHandle = nullptr;
}

FileStream* FileStream::ReturnSelf(std::int32_t) {
    return this;
}

FileStream* FileStream::SelectResourceFile() {
    return this;
}

FileStream* FileStream::RestoreResourceFile() {
    return this;
}

// A read or write on a stream that was never opened is a programming error: it is shown,
// and the operation then goes on to fail on its own.
void FileStream::CheckOpen() {
    if (openMode == kOpenModeNone) {
        StopAlert(StringList::kErrors, 4, "File not open");
    }
}

// Reads without touching lastOperation or lastError; Read adds that. A negative count fails before
// the system is asked, with 0 bytes reported, and actual may be null.
bool FileStream::ReadRaw(void* buffer, std::int32_t count, std::int32_t* actual) {
    CheckOpen();
    std::uint32_t moved = 0;
    bool ok = count >= 0 && ReadFileHandle(fileHandle, buffer, Count(count), &moved, nullptr);
    if (actual != nullptr) {
        *actual = static_cast<std::int32_t>(moved);
    }
    return ok;
}

void FileStream::Read(void* buffer, std::int32_t count, std::int32_t* actual) {
    bool ok = ReadRaw(buffer, count, actual);
    SetResult(FileResultCode::kRead, ok ? 0 : FileResultCode::kReadFailed);
}

void FileStream::ReadExact(void* buffer, std::int32_t count) {
    std::int32_t actual = 0;
    Read(buffer, count, &actual);
    // Read treats a short read as success. With 6 bytes left and a count of 10, it sets lastError
    // to 0 and actual to 6, and this turns the result into kReadShort. A real read error keeps its
    // own code.
    if (lastError == 0 && actual < count) {
        lastError = FileResultCode::kReadShort;
    }
}

void FileStream::ReadAt(std::int32_t position, void* buffer, std::int32_t count,
                        std::int32_t* actual) {
    // Method 0 is FILE_BEGIN, so the position counts from the start of the file. The pointer stays
    // behind the bytes read, and a plain Read continues there.
    Seek(0, position);
    Read(buffer, count, actual);
}

void FileStream::ReadExactAt(std::int32_t position, void* buffer, std::int32_t count) {
    Seek(0, position);
    ReadExact(buffer, count);
}

void FileStream::Write(const void* buffer, std::int32_t count, std::int32_t* actual) {
    CheckOpen();
    std::uint32_t moved = 0;
    bool ok = count >= 0 && WriteFileHandle(fileHandle, buffer, Count(count), &moved, nullptr);
    if (actual != nullptr) {
        *actual = static_cast<std::int32_t>(moved);
    }
    SetResult(FileResultCode::kWrite, ok ? 0 : FileResultCode::kWriteFailed);
}

void FileStream::WriteExact(const void* buffer, std::int32_t count) {
    std::int32_t actual = 0;
    Write(buffer, count, &actual);
    // As in ReadExact, a write that succeeded with fewer bytes becomes an error, while an earlier
    // failure code is kept.
    if (lastError == 0 && actual < count) {
        lastError = FileResultCode::kWriteShort;
    }
}

void FileStream::WriteAt(std::int32_t position, const void* buffer, std::int32_t count,
                         std::int32_t* actual) {
    Seek(0, position);
    Write(buffer, count, actual);
}

void FileStream::WriteExactAt(std::int32_t position, const void* buffer, std::int32_t count) {
    Seek(0, position);
    WriteExact(buffer, count);
}

void FileStream::SetEndAt(std::int32_t position) {
    // SetEndOfFile works at the file pointer, so the seek must come first. Position 100 cuts a
    // 250-byte file to 100 bytes and extends a 40-byte one; the pointer is left at the new end.
    Seek(0, position);
    bool ok = SetEndOfFile(AsHandle(fileHandle)) != FALSE;
    SetResult(FileResultCode::kSetEnd, ok ? 0 : FileResultCode::kSetEndFailed);
}

std::int32_t FileStream::ReturnMinusOne() {
    return -1;
}

// Records no result. With no high half passed, distance is a signed 32-bit value, and a negative
// one moves backwards from the current position or the end.
std::uint32_t FileStream::Seek(std::int16_t method, std::int32_t distance) {
    return SetFilePointer(AsHandle(fileHandle), distance, nullptr, static_cast<DWORD>(method));
}

// Writes a four-byte length and then the data; a length of 300 goes out as the bytes 2C 01 00 00.
// A null handle is written as length 0 with no data.
bool FileStream::WriteHandle(Handle handle) {
    std::int32_t length = handle != nullptr ? GetHandleSize(handle) : 0;
    // The length goes out little-endian whatever the stream's swap setting.
    const unsigned char lengthBytes[4] = {
        static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
        static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24)};
    std::int32_t actual = 0;
    Write(lengthBytes, 4, &actual);
    if (actual < 4) {
        return false;
    }
    if (length == 0) {
        return true;
    }
    Write(handle, length, &actual);
    return actual == length;
}

// Counts in 32 bits: size 100 at position 40 gives 60. A failed query, or a pointer beyond the end
// where the subtraction would wrap, gives 0, which makes ReadHandle refuse any block that has
// data.
std::uint32_t FileStream::BytesLeft() {
    DWORD position = SetFilePointer(AsHandle(fileHandle), 0, nullptr, FILE_CURRENT);
    DWORD size = GetFileSize(AsHandle(fileHandle), nullptr);
    if (position == INVALID_SET_FILE_POINTER || size == INVALID_FILE_SIZE || size < position) {
        return 0;
    }
    return size - position;
}

// *handle must be null or a live block, which is resized or replaced. A missing or impossible
// length leaves it untouched, a failed allocation leaves null, and a short data read leaves the
// new block with the caller.
bool FileStream::ReadHandle(Handle* handle) {
    unsigned char lengthBytes[4] = {};
    std::int32_t actual = 0;
    Read(lengthBytes, 4, &actual);
    if (actual < 4) {
        SysBeep(1);
        return false;
    }
    // The bytes are widened to unsigned before shifting, because a top byte of 0x80 or more would
    // not fit a signed int. 2C 01 00 00 gives 300 again.
    std::int32_t length =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(lengthBytes[0]) |
                                  static_cast<std::uint32_t>(lengthBytes[1]) << 8 |
                                  static_cast<std::uint32_t>(lengthBytes[2]) << 16 |
                                  static_cast<std::uint32_t>(lengthBytes[3]) << 24);
    // WriteHandle stores null and empty blocks alike, so both come back as null.
    if (length == 0) {
        DisposeHandle(*handle);
        *handle = nullptr;
        return true;
    }
    // A damaged file must not make us allocate what it cannot hold.
    if (length < 0 || static_cast<std::uint32_t>(length) > BytesLeft()) {
        SysBeep(1);
        return false;
    }
    if (*handle != nullptr) {
        Handle resized = SetHandleSize(*handle, length);
        if (resized == nullptr) {
            // The old contents need not survive, as the read below fills the whole block. The old
            // block is given up before a new one is requested, so both need not fit in memory
            // together.
            DisposeHandle(*handle);
            resized = NewHandle(length);
        }
        *handle = resized;
    } else {
        *handle = NewHandle(length);
    }
    if (*handle == nullptr) {
        return false;
    }
    Read(*handle, length, &actual);
    return actual == length;
}
