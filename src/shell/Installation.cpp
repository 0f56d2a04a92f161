/*
 * Builds a shortcut file's path from text alone, without touching the disk.
 */
#include "shell/Installation.h"

#include <cstring>

std::string ShortcutFileName(const char* folder, const char* target) {
    std::string name = folder;
    // The folder "c:\" shrinks to "c:" and gets one backslash back, so none is doubled.
    while (!name.empty() && name.back() == '\\')
        name.pop_back();
    name += '\\';
    // A target without a backslash is used whole.
    const char* lastSlash = std::strrchr(target, '\\');
    name += lastSlash ? lastSlash + 1 : target;
    name += ".lnk";
    return name;
}
