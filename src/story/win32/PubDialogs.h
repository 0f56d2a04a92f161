// The pub's dialogs that the rooms, the gauges and the tables open: the Entry dialog at the
// door of rooms 2 to 8, the restaurant, the hunger note, the cemetery and the return flight.
#pragma once

#include <windows.h>

class Settings;
class TablePane;

// The Entry dialog of a room: 1 the player enters, -1 thrown out, 0 back to the foyer.
int OpenEntryDialog(int room, TablePane* table);

// The restaurant: a drink and a dish from the menu, paid from the cash and filling the
// gauges. Without the story's gauges it shows the menu and sells nothing. Answers true: the
// caller draws the cash and the gauges again.
bool OpenRestaurant(Settings* settings);
// "You're hungry !" (hungry) or "You're thirsty"; nothing in rooms 5 to 8.
void ShowHungerWarning(int room, bool hungry);
// The cemetery of a kind: 1 thrown out at the entry, 2 starved, 3 eliminated, 4 a running
// series left, 5 broke. The third death by starvation in a row offers to switch the story off
// (and then quits); the room is not used.
void OpenCemetery(int room, int kind);
// The return flight for the cash balance in currency units: the player picks a class the
// cash affords and watches the flight. Changes neither the cash nor the story; answers false.
bool ReturnFlight(double cash);
// The class (206 to 211) the player picks; false when the choice is cancelled.
bool ChooseFlightClass(double cash, int* flightClass);
// The restaurant's prices and values of the chosen drink and dish.
void ShowMenuSelection(HWND dialog);

INT_PTR CALLBACK RestaurantDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK HungerNoteProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CemeteryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FlightClassDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FlightDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
