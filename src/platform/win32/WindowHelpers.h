// Small window operations: titles, order, sizes, a dialog's place and the frame sizes that turn a
// wanted client size into a window size.
#pragma once

#include <windows.h>

void GetWTitle(HWND window, char* buffer); // buffer of 256 bytes
bool SetWTitle(HWND window, const char* text);
bool SelectWindow(HWND window);
void SizeWindow(HWND window, int width, int height); // keeps its place, stacking and activation
void GetWindowClientRect(HWND window, RECT* rect);
RECT* GetClientArea(HWND window, RECT* rect);
// A dialog of the main window or of the table goes centred over the main window, a dialog
// opened from another dialog centred over that one and a caption's height lower and to the
// right; either kept on the screen. Without a visible owner it is centred on the screen.
void PlaceDialogOverOwner(HWND dialog);
int FrameExtraWidth(bool withScrollBar);
int FrameExtraHeight(bool withScrollBar, bool withMenu);
