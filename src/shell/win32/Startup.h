// The program's start: one instance, the main window and the long-lived objects, the message
// loop with the network step after every message, and the ordered end.
#pragma once

#include <windows.h>

#include <cstdint>

#include "ResourceIds.h" // the icon, the accelerator table and the language marker

extern HMENU gMainMenu;
extern HWND gDesktopWindow;
extern HWND gTopWindowAtStart;
extern std::uint8_t gQuickTimeStarted;

// The main window's class. Nothing outside the program looks the window up by it.
inline constexpr const char* kMainWindowClass = "ReziClass";
inline constexpr const char* kInstanceMutexName = "SchafkopfCardGame.Instance";
inline constexpr const char* kProgramTitle = "Schafkopf 1.0";

// The whole program after the instance handle is known: answers the quit message's code (0)
// after a normal end, 1 after a second start (which ends at once) or a failed initialisation.
int RunProgram(HINSTANCE instance);

bool InitializeApp(const char* title);
void FinishStartup();
// The ordered end, InitializeApp backwards: the sound stops, every window, pane, timer and
// object of the start goes with the libraries, pictures and records it loaded, and the
// globals the start set are as a fresh process has them, so that InitializeApp may run
// again. Nothing is asked or saved: the player was asked before. Safe after a start that
// failed halfway and when nothing was started.
void ShutdownApp();
// When the deck manager refuses the configured deck: the first deck of the resources'
// language (kind 7 English, else 10) becomes the configured and current one, when there is one.
void CheckConfiguredDeck();
// The main loop; ends with the quit message and answers its code (1 when the loop failed).
int RunMessageLoop();
// Registers the main window's class (once); false when that fails.
bool RegisterMainWindowClass();
