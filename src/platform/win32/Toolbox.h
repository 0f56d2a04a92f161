// Start and end of the drawing service layer, run by the main window on its creation and
// destruction.
#pragma once

#include <windows.h>

void InitToolbox(HWND mainWindow);
// Releases what InitToolbox and the ports made: every cached context, the fonts and the
// background brush.
void DisposeToolbox();
