// The scene movies of the figures at the table, of the pub's foyer and of the pub dialogs: up
// to four clips at once, found by their movie type and room scene, placed on their window,
// stepped by the timer and the table window's messages, and removed when they end.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/RootObject.h"

class MovieList : public RootObject {
  public:
    int Count() const { return movieCount; }
    int movieCount = 0;
};

extern MovieList* gMovieList;
// 1 while a modal movie loop runs; the four-player table draws no trick meanwhile.
extern std::uint8_t gModalMovieRunning;

// The one entry for callers: applies the movie switches of the settings, then opens the clip
// of the type for the room scene on the window. With an event the movie plays the event's
// sound itself. Answers whether the movie runs.
bool PlayEventMovie(HWND window, int type, int scene, int event, int seat, int stopWithSound,
                    int modal);
bool StopAllMovies(); // stops and disposes every running scene movie; false when none ran
bool ServiceMovies(); // gives the running movies their time; true when there is no list
void StopEventMovies(int soundId); // the movies that play with an interrupted event sound

// What the movies ask of the windows above them. The table's layout element gives a figure
// movie its place (false without a table pane on the window); a finished figure movie
// repaints the table under its box (whole after setting the phase value, for the dealer's
// last deal clip); a finished foyer movie repaints the foyer's scene picture.
struct MovieWindowHooks {
    bool (*elementTopLeft)(HWND window, int element, POINT* topLeft) = nullptr;
    void (*repaintTable)(HWND window, const RECT* box, bool whole) = nullptr;
    void (*repaintFoyer)(HWND window) = nullptr;
};
void SetMovieWindowHooks(const MovieWindowHooks& hooks);
const MovieWindowHooks& GetMovieWindowHooks();
