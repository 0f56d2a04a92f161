// The scene movies of the figures at the table, of the pub's foyer and of the pub dialogs: up
// to four clips at once, found by their movie type and room scene, placed on their window,
// stepped by the timer and the table window's messages, and removed when they end.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/RootObject.h"
#include "platform/win32/Movies.h"

inline constexpr int kMovieSlotCount = 4;

// What a running movie is.
enum MovieKind : std::uint8_t {
    kFoyerMovie = 0,  // types 43 to 47
    kFigureMovie = 1, // types 0 to 42, at the table
    kDialogMovie = 2, // types 48 and above
};

struct MovieSlot {
    std::int32_t top = 0; // the top-left corner in the window
    std::int32_t left = 0;
    RECT box = {}; // client coordinates of the window
    Movie movie = 0;
    std::uint8_t kind = kFoyerMovie;
    HWND window = nullptr;
    std::int16_t event = -1;        // the sound event it plays, -1 none
    std::int16_t seat = -1;         // the seat it belongs to, -1 none
    std::uint8_t stopWithSound = 0; // stopped when its event's sound is interrupted
    std::uint8_t modal = 0;
    std::uint8_t type = 0;
};

class MovieList : public RootObject {
  public:
    int Count() const { return count; }
    // Opens and starts the clip; answers whether it runs. With an event the movie plays the
    // event's sound itself; a modal movie returns when every movie has ended.
    bool OpenSceneMovie(HWND window, int type, int scene, int event, int seat, int stopWithSound,
                        int modal);
    // One slice of playing for every movie; ended and expired ones are removed. Answers
    // whether movies remain.
    bool TaskMovies();
    // Handles the program's messages until every movie has ended.
    void RunModalMovies(int index);
    // Removes the movie of the slot and repaints what it covered.
    void DisposeMovieSlot(int index);
    bool DisposeAll(); // the last first; false when none ran
    void StopEventMovies(int soundId);

    std::int16_t count = 0;
    MovieSlot slots[kMovieSlotCount];
    std::uint8_t soundStarting = 0; // a new movie is starting its event sound
    std::int16_t modalIndex = -1;

  private:
    bool WaitForFigureMovie(int seat);
    bool OpenClip(HWND window, int type, int scene, Movie* movie, MovieSlot* placed);
};

extern MovieList* gMovieList;
// 1 while a modal movie loop runs; the four-player table draws no trick meanwhile.
extern std::uint8_t gModalMovieRunning;
// The movie layer was started: without it no movie opens and the callers use sounds.
extern std::uint8_t gQuickTimeReady;

// The one entry for callers: applies the movie switches of the settings, then opens the clip
// of the type for the room scene on the window. With an event the movie plays the event's
// sound itself. Answers whether the movie runs.
bool PlayEventMovie(HWND window, int type, int scene, int event, int seat, int stopWithSound,
                    int modal);
// The same without the switches; false without a movie list.
bool OpenSceneMovie(HWND window, int type, int scene, int event, int seat, int stopWithSound,
                    int modal);
// Clips that go round the table one after another (the deal): the first and the last hold the
// game until every clip has ended, and so does the round when its last clip cannot be shown
// while others run, so that no clip ends on the table after the caller has drawn it again.
// Answers whether any clip was shown.
bool PlayClipRound(HWND window, const int* types, int length, int scene);
bool StopAllMovies(); // stops and disposes every running scene movie; false when none ran
bool ServiceMovies(); // gives the running movies their time; true when there is no list
void StopEventMovies(int soundId); // the movies that play with an interrupted event sound

// What the movies ask of the windows above them. The table's layout element gives a figure
// movie its place (false without a table pane on the window); a finished figure movie
// repaints the table under its box (whole after setting the phase value, for the dealer's
// last deal clip); a finished foyer movie repaints the foyer's scene picture. The modal movie
// loop lets the network handle its events after every message.
struct MovieWindowHooks {
    bool (*elementTopLeft)(HWND window, int element, POINT* topLeft) = nullptr;
    void (*repaintTable)(HWND window, const RECT* box, bool whole) = nullptr;
    void (*repaintFoyer)(HWND window) = nullptr;
    void (*networkIdle)() = nullptr;
};
void SetMovieWindowHooks(const MovieWindowHooks& hooks);
const MovieWindowHooks& GetMovieWindowHooks();

// Test seam: a movie opens only on the front window or the main window; a test may answer
// the front window itself (other programs on the display take the activation). Null
// restores the system's answer.
using MovieFrontWindowSource = HWND (*)();
void SetMovieFrontWindowSource(MovieFrontWindowSource source);
// Test seam: the clips of one movie type cannot be shown, as a damaged or missing file is not
// (-1: every type as its file allows).
void SetUnshownMovieType(int type);
