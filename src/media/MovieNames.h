// Where a scene movie's clip lies and where it goes on its window. A movie is named by its
// type (what happens and to whom) and the room scene: the foyer clips (43 to 47) by table
// size, the dialog clips (48 to 54) by name alone, the figure clips at the table (0 to 42)
// by seat folder, table size, room and clip. Names join their folders with ':'.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

inline constexpr int kFirstFoyerMovie = 43;
inline constexpr int kFirstDialogMovie = 48;
inline constexpr int kFirstCemeteryMovie = 50;
inline constexpr int kLastMovieType = 54;

// A movie's top-left corner in its window's client area.
struct MoviePosition {
    std::int32_t top = 0;
    std::int32_t left = 0;
};

// What a name depends on besides the type and the scene.
struct MovieNameContext {
    int cardSize = 0;     // Settings::cardSize: 0 middle, 1 small, 2 large, 3 larger
    bool english = false; // the English resources: the cemetery clips end in "Eng.sor"
    // The top-left corner of a table layout element; false without a table, and the
    // position is then left as it was.
    std::function<bool(int element, MoviePosition* topLeft)> elementTopLeft;
};

// The digit of a room scene in folder and clip names: scene + 1, "1" outside 1 to 5.
int GetSceneDigit(int scene);

// The clip's name (folders joined by ':') and its position for a movie type; false for a
// type that names no clip.
bool BuildMovieName(std::string* name, MoviePosition* position, int type, int scene,
                    const MovieNameContext& context);

// The path of a name below a folder ("film\" of the data directory): ':' becomes '\'.
std::string MoviePathOf(const std::string& folder, const std::string& name);
