// The folder of the running test program, with its trailing '\': the build lays the shipped
// libraries, sounds and clips beside the test programs.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

inline std::string TestProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char* slash = std::strrchr(path, '\\');
    if (slash)
        slash[1] = '\0';
    return path;
}
