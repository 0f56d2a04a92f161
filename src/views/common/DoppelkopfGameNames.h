// The names of the Doppelkopf games, the voices that start them, the suggestion's advice texts
// and the style labels of the computer seats, all as indices of string list 1600 or sound
// events, so that the table, the score sheet and the league window name things alike.
#pragma once

#include <cstdint>

#include "engine/CardCodes.h"

// The list-1600 index of a game word's name; needsSuit tells whether a suit name goes with it.
// The required-solo mark is no part of the name. 122 ("No game.") for the exchange and the
// throw-in; 0 for a word that names no game.
int DoppelkopfGameTypeTextIndex(GameTypeWord word, bool* needsSuit);
// The game's name: for a pure suit solo the text, the suit and "-Solo"; for the other suit
// games the suit and the text; else the text. Empty for a word that names no game.
void DoppelkopfGameTypeName(char* text, GameTypeWord word, int suit);

// The sound that starts a computer seat's game (the game word with its deck-variant mark and
// the trump suit); -1 for none. A normal game's voice is the table's (seat -1).
int DoppelkopfStartSoundEvent(GameTypeWord word, int suit);

// The suggestion's timing text (list 1600) for the advised kind k (0 Contra ... 5 Schwarz)
// and timing code t; 0 for none.
int DoppelkopfTimingTextIndex(int kind, int timing, bool marriage);
// The advice note for k (and t for the silent Contra); 0 for none.
int DoppelkopfAdviceNoteIndex(int kind, int timing);

// The list-1600 index of the style label of a profile code (5 x level + style); -1 for a code
// without one.
int DoppelkopfStyleNameIndex(int profileCode);
// The same for a Schafkopf profile code: its first two levels are labelled as Doppelkopf's,
// its third and fourth as Doppelkopf's fifth and sixth ("(P-LA)", "(P)"); -1 for a code
// without one.
int SchafkopfStyleNameIndex(int profileCode);
