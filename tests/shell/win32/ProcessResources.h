// What a program start may leave behind in the process, counted: the memory handles of the
// handle table, the system's drawing objects, the files and libraries mapped into the address
// space and the windows of the thread. Two counts compare equal when nothing was left.
#pragma once

#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <ostream>

#include "platform/Handles.h"

struct ProcessResources {
    int memoryHandles = 0;
    int gdiObjects = 0; // -1 where the system does not tell
    int mappedViews = 0;
    int windows = 0;

    bool operator==(const ProcessResources&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ProcessResources& r) {
    return out << "{memory handles " << r.memoryHandles << ", GDI objects " << r.gdiObjects
               << ", mapped views " << r.mappedViews << ", windows " << r.windows << "}";
}

namespace process_resources {

inline int LiveMemoryHandles() {
    int live = 0;
    for (int entry = 0; entry < gHandleCount; ++entry)
        live += gHandleBlocks[entry] ? 1 : 0;
    return live;
}

constexpr int kGdiEntries = 0x10000;

// Wine takes a handle whose upper word is 0 for whatever object lives at that index of its
// handle table: each index GetObjectType knows is one live object.
inline int GdiObjectsByIndex() {
    int live = 0;
    for (int entry = 1; entry < kGdiEntries; ++entry)
        live += GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(entry))) ? 1 : 0;
    return live;
}

// GetGuiResources answers the count on Windows; Wine answers 0 there, and its GDI handle table
// (the process environment block's GdiSharedHandleTable: 65536 entries of 24 bytes, the
// object's type in byte 14, 0 for a free entry) is counted instead. The 32-bit Wine leaves
// that field empty; there every index is asked.
inline int GdiObjects() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(count);
    if (!GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version"))
        return -1;
    constexpr std::size_t kTableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;
    constexpr int kEntries = kGdiEntries;
    constexpr std::size_t kEntrySize = 24;
    constexpr std::size_t kTypeByte = 14;
    using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);
    const auto query = reinterpret_cast<QueryProcess>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic = {};
    if (!query ||
        query(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0)
        return GdiObjectsByIndex();
    const auto* environment = reinterpret_cast<const std::uint8_t*>(basic.PebBaseAddress);
    const auto* table = *reinterpret_cast<const std::uint8_t* const*>(environment + kTableOffset);
    if (!table)
        return GdiObjectsByIndex();
    int live = 0;
    for (int entry = 0; entry < kEntries; ++entry)
        live += table[entry * kEntrySize + kTypeByte] ? 1 : 0;
    return live;
}

// Each mapped file or library counts once, by the start of its mapping.
inline int MappedViews() {
    int views = 0;
    MEMORY_BASIC_INFORMATION region;
    const std::uint8_t* address = nullptr;
    while (VirtualQuery(address, &region, sizeof region) == sizeof region) {
        const bool mapped = region.Type == MEM_MAPPED || region.Type == MEM_IMAGE;
        if (region.State == MEM_COMMIT && mapped && region.BaseAddress == region.AllocationBase)
            ++views;
        const std::uint8_t* next =
            static_cast<const std::uint8_t*>(region.BaseAddress) + region.RegionSize;
        if (next <= address)
            break;
        address = next;
    }
    return views;
}

inline BOOL CALLBACK CountWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

inline int ThreadWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace process_resources

// The system makes some drawing objects of its own the first time a kind of drawing needs them
// (the brushes of its colours, the patterns of a checked box or a disabled text, what a control
// keeps for its class) and keeps them for the life of the process. Which of them a start makes
// depends on what got drawn before the start ended, which depends on the machine's load. This
// makes every one of them once, so that a count taken afterwards sees only what a start leaves.
void MakeTheSystemsDrawingObjects();

inline ProcessResources CountProcessResources() {
    return {process_resources::LiveMemoryHandles(), process_resources::GdiObjects(),
            process_resources::MappedViews(), process_resources::ThreadWindows()};
}
