// The Entry dialog (1601) at the door of rooms 2 to 8: the host asks for the stakes, offers
// the bonus rules and refuses a player without the capital for the room (twice; the third
// time he throws the player out). OpenEntryDialog itself is declared with the pub's dialogs.
#pragma once

#include <windows.h>

#include <cstdint>

class TablePane;

// The state of the open dialog: its table, the refusals for lack of capital, the table's stake
// mode (per point or to win) and the answer (1 enter, 0 back, -1 thrown out).
extern TablePane* gEntryTablePane;
extern std::int16_t gEntryRefusals;
extern bool gEntryPerPoint;
extern std::int16_t gEntryResult;

INT_PTR CALLBACK EntryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

void InitEntryDialog(HWND dialog, int room, TablePane* table);
void ShowGameFields(HWND dialog);
void ShowStakeRange(HWND dialog, int room);
void ShowPot(HWND dialog);
// The typed wager in currency units; -1 for a text that is no number.
double ParseWager(HWND dialog);
void ApplyHouseRules();
void ShowThrowOut(HWND dialog);
void RedrawEntryBubble(HWND dialog);
// The wager in currency units becomes the room's stake in cents.
void SetRoomStake(double wager);

// The host's clips (head shake 49, fist 48) play modally in the dialog through this player;
// tests count them. Null restores PlayEventMovie.
using EntryMoviePlayer = bool (*)(HWND dialog, int type);
void SetEntryMoviePlayer(EntryMoviePlayer player);

// Where the dialog draws the host and his bubble, in its client area.
RECT EntryHostRect(HWND dialog);
RECT EntryBubbleRect(HWND dialog);
