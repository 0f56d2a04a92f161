// The names of the Schafkopf games as the table writes them: the texts of the game-type
// list's rows, and the names on the name plates and in the game information. The games
// themselves and their precedence are the game line's (games/schafkopf/SchafkopfGameChoice.h).
#pragma once

#include <cstdint>

#include "engine/CardCodes.h"
#include "games/schafkopf/SchafkopfGameChoice.h"

struct SchafkopfOptions;


// The text of a row of the game-type list is entry n of string list 2750, or entry n + 30
// when the selected deck names its suits the German way (gDeckVariant 1); 0 for an unknown
// code.
int SoloTypeTextIndex(int code);

// The entry of string list 1700 that names the game word (0, an empty text, after a beep for
// a word no game has); needsSuit tells whether a suit's name belongs to the name.
int GameTypeNameIndex(GameTypeWord word, bool* needsSuit, const SchafkopfOptions* options);
// The game's name in out (256 bytes): the pieces of list 1700 joined with the suit's name, or
// the Call Game with the called suit's name (calledSuit null or outside 0 to 3: none).
char* FormatGameType(char* out, GameTypeWord word, int suit, const int* calledSuit,
                     const SchafkopfOptions* options);
