// The dialog procedures of the club login: Login (1020), New Account (1022) and Table
// selection (1021). They are run by ShowLoginDialog, ShowNewAccountDialog and
// ShowTableSelection (net/ClubServer.h).
#pragma once

#include <windows.h>

INT_PTR CALLBACK LoginDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK NewAccountDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TableSelectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The Login dialog's items that wait while the join request is out: Connect, Cancel, "Local
// game...", "New account..." and "Password save".
void EnableLoginItems(HWND dialog, bool enable);
// The New Account dialog's items that wait while the request is out: Accept, Cancel, the two
// check boxes and the details' frame.
void EnableAccountItems(HWND dialog, bool enable);
