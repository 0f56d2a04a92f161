// What the four-seat table shows at one moment, as its jobs (the painter, the phase steps, the
// mouse and keys, the commands, the tick, the chosen card and the remote link) read it: a
// snapshot the table fills when a job asks, never kept past the step that asked. Where the
// table lays its parts (the play area, the boxes, the trick places) is asked of the table
// itself: those places follow the window and the settings.
#pragma once

#include <windows.h>

#include <cstdint>

#include "games/common/TablePhase.h"
#include "platform/GameKind.h"
#include "views/fourseat/win32/HandPicker.h"

class FourSeatController;
class FoyerPane;
class GameController;
class SeatRoleBadge;
class Settings;
class TablePictures;

struct FourSeatTableFacts {
    // The table window (null before the table has one) and its settings (the human's default
    // name is written into them).
    HWND window = nullptr;
    Settings* settings = nullptr;
    TablePhase phase = TablePhase::kNoGame;
    // The game (null at a table without one) and the same game as a four-seat game.
    GameController* controller = nullptr;
    FourSeatController* fourSeat = nullptr;
    // The foyer's panel (null at a table without one); the foyer or the way out is shown in
    // place of the table (the room scenes: they take the drawing, the mouse, the keys and the
    // tick); the table is the pub's in the story.
    FoyerPane* roomPanel = nullptr;
    bool roomScene = false;
    bool pubStoryTable = false;
    // The table is played over the network or run by the director.
    bool playedElsewhere = false;
    // The person's table at another program's host (a network game this program's director does
    // not run): the host runs the game and books the series; this table shows the game's end.
    bool hostedElsewhere = false;
    // A practice table keeps its players' windows open while one of its practice flags is set.
    bool practiceFlagSet = false;
    int room = 0;
    GameKind gameCode = GameKind::kDoppelkopf;
    // The settings' card size (0 small, 1 middle, 2 large) and the pane's size, from (0, 0).
    int tableSize = 0;
    RECT bounds = {0, 0, 0, 0};

    // The person may play a card; a complete trick waits for Put Away; the hands are shown
    // (not while the deal's clip plays); the cemetery waits for the bill that left the player
    // broke; the cards are not scaled yet at the first card size.
    bool inputEnabled = true;
    bool trickWaits = false;
    bool handsShown = false;
    bool cemeteryAfterBill = false;
    bool cardScaleUnset = false;

    // The own hand: its size, its cards by place (0 for a place played empty) and the
    // rectangles they lie in (kMaxHandCards of them); the own cards drawn full size.
    int handSize = 0;
    std::uint8_t hand[kMaxHandCards] = {};
    const RECT* cardPlaces = nullptr;
    bool drawsFullSize = false;
    // The chosen card (the selection; -1 none) and the rectangle of its frame (left 0: none);
    // a second copy of a card may lie at another place, so the frame tells which one is chosen.
    int chosenCode = -1;
    RECT chosenFrame = {0, 0, 0, 0};

    // The other seats' rows (shown in the alternative layout only), whether a seat's (1 to 3)
    // cards lie open, and the faces drawn from the second set.
    bool altLayout = false;
    bool seatCardsOpen[4] = {};
    std::uint8_t secondSet = 0;

    // The empty and the seated table's pictures and the figures' (null without them), the
    // closing picture and the boxes' pictures.
    HBITMAP emptyTable = nullptr;
    HBITMAP seatedTable = nullptr;
    const HBITMAP* figures = nullptr;
    const TablePictures* pictures = nullptr;
    // The badge of the seats' roles (null before a game); the status bar's texts (line 0
    // doubles as the human's default name).
    SeatRoleBadge* badge = nullptr;
    const char* statusLines[3] = {"", "", ""};
    // The automatic continue: when its wait started (0 armed, below 0 off).
    std::int32_t continueStart = -1;
};
