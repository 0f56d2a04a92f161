// The main window: its procedure, the menu dispatch, the timer tasks and the close.
#pragma once

#include <windows.h>

#include <cstdint>

class RoomPanel;

inline constexpr UINT_PTR kMainTimer = 0;
inline constexpr UINT kTimerMilliseconds = 400;

extern std::uint8_t gQuitting; // the quit is under way: set once, cleared by ShutdownApp
// Quit was chosen while a wait or an event sound ran, which keep the table from closing: it is
// carried out, save question and all, once they have ended. Cleared by ShutdownApp.
extern std::uint8_t gQuitAfterWait;

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DispatchMenuCommand(HWND window, WPARAM wParam, LPARAM lParam);
void RunTimerTasks();
bool ConfirmClose(HWND window);
void QuitMessageLoop();
void SetRoomGreetingPlayed(RoomPanel* panel, bool flag);

// Forwards a message to the table procedure of the forwarding kind (the open table's, or the
// edition's without a table); unknownAnswer for a kind without one.
LRESULT ForwardToTable(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT unknownAnswer);

// The main window shows the menu of the forwarding kind and translates its keyboard shortcuts:
// the Doppelkopf table's own, or the program's menu for the others.
void ShowForwardingKindMenu();

// The web pages of the Help menu, each in an English and a German variant.
enum class WebPage { Order, Updates, Home, Club, MovieDownload };
void OpenWebPage(WebPage page);
