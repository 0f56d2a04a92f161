/*
 * Holds three program-wide handles, null until other code sets them.
 */
#include "platform/win32/WindowsGlobals.h"

HINSTANCE gAppInstance = nullptr;
HWND gMainWindow = nullptr;
HACCEL gAccelerators = nullptr;
