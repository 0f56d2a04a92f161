// Whether the play state of a read Schafkopf game is one a game can be in: the values the card
// play reads as indexes and counts agree with the cards they describe. The card play trusts
// them (a hand's group counts place its cards, the trick's cards name the seats still to
// play), so a file that contradicts itself is refused before it becomes the running game.
#pragma once

class SchafkopfController;

// The table's game object, read whole with its rules record: answers false at the first value
// that does not agree with the others. Nothing is changed.
bool IsPlayStateSound(SchafkopfController& table);
