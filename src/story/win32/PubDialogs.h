// The pub's dialogs that the rooms, the gauges and the tables open: the Entry dialog at the
// door of rooms 2 to 8, the restaurant, the hunger note, the cemetery and the return flight.
#pragma once

class Settings;
class TablePane;

// The Entry dialog of a room: 1 the player enters, -1 thrown out, 0 back to the foyer.
int OpenEntryDialog(int room, TablePane* table);
// The restaurant; true when the player was served (the gauges and the cash are drawn again).
bool OpenRestaurant(Settings* settings);
// "You're hungry !" (hungry) or "You're thirsty"; nothing in rooms 5 to 8.
void ShowHungerWarning(int room, bool hungry);
// The cemetery of a kind: 1 thrown out at the entry, 2 starved, 3 eliminated, 4 a running
// series left, 5 broke.
void OpenCemetery(int room, int kind);
// The return flight for the cash balance in currency units.
void ReturnFlight(double cash);
