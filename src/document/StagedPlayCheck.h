// Whether the play state of a read Schafkopf game is one a game can be in: the values the card
// play reads as indexes and counts agree with the cards they describe. The card play trusts
// them (a hand's group counts place its cards, the trick's cards name the seats still to
// play), so a file that contradicts itself is refused before it becomes the running game.
#pragma once

class DoppelkopfController;
class SchafkopfController;
class TrickGameCore;

// Each seat's hand holds its cards in its first places and the group counts split them: the
// card play finds a group's places from the counts before it.
bool AreHandsLaidOut(const TrickGameCore& game);
// The game object's tricks, the trick under way and the play logs, read whole with its rules
// record: each seat has held the cards of a hand, the tricks run in order from their leaders
// and the logs list the cards played; the party lists, the announcements and the ended tricks
// name seats, and once a card is played the game is a game. Nothing is changed.
bool IsTrickStateSound(TrickGameCore& game);
// The same, and the game played and the seats' bids are games the table knows, and each hand
// lies as the table's evaluation left it.
bool IsFourSeatPlayStateSound(TrickGameCore& game);
// A Doppelkopf table's: the same, and its game is one of its rules, with the declarer and the
// parties the game has (DoppelkopfController::IsGameOfRules).
bool IsDoppelkopfPlayStateSound(DoppelkopfController& table);

// The table's game object, read whole with its rules record: answers false at the first value
// that does not agree with the others, or with the rules (SchafkopfController::IsGameOfRules).
// Nothing is changed.
bool IsPlayStateSound(SchafkopfController& table);
