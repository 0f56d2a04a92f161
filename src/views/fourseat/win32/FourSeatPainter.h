// Draws the four-seat table for its phase from what the table and its flow show: the cloth,
// the plates, the other seats' rows, the own hand, the trick, the closing picture and the
// count of games; shows a played card with its figure, clip and sound; puts the seated table
// back when a trick is put away; and gives a control in the bid or the choice box the box's
// colour. What a line draws of its own (the bidding, the game info, the result, decorations)
// comes through the table's hooks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "views/fourseat/win32/BoxBrush.h"
#include "views/fourseat/win32/OwnHandPainter.h"

class FourPlayerTablePane;
class GameController;
class TournamentDirector;

// The status bar's count of the series' games: "n. Games", with " of " and the total when
// the series ends after a number of games (end rule 8). At a league's or a tournament's table
// of the director the count goes to the games of a pairing.
std::string FourSeatGameCountText(int games, int endRule, int total,
                                  const TournamentDirector* director);

class FourSeatPainter {
  public:
    explicit FourSeatPainter(FourPlayerTablePane& table);
    FourSeatPainter(const FourSeatPainter&) = delete;
    FourSeatPainter& operator=(const FourSeatPainter&) = delete;

    // The whole table for the phase (the foyer's panel in the pub's rooms).
    void Draw(const RECT* rect);
    // The own hand's cards (0 for a place without a card), with the selection's frame.
    void DrawOwnHand(const std::uint8_t* cards);
    // The card (or 33, the back) from the deck's pictures, without the selection frame.
    void DrawCardFace(int code, const RECT* rect);
    // A card at its place: below 1 the cloth under it; an own card full size clipped to its
    // visible part and framed when selected.
    void DrawCard(std::int16_t code, const RECT* rect);
    // A computer seat's row of cards (the alternative layout only).
    void DrawSeatHand(int seat);
    void DrawOpponentHands();
    // The taken tricks' plates and the trick's cards in the order of play.
    void DrawTrickCards();
    void ShowPlayedCard(int seat, int card, bool wait, bool animate);
    // The count of games at the right of the status bar.
    void DrawGameCount(int endRule, int total, GameController* controller);
    // The closing picture centred at the bottom; rect: where it lies.
    void DrawClosing(RECT* rect);
    // After a trick is put away: the seated table above the status bar again with the plates,
    // and the status bar and game info when the game's type changed.
    void RedrawAfterTrick(bool typeChanged);
    // A control in the bid or the choice box is erased with the box's own colour.
    HBRUSH ControlBackground(HDC dc, HWND control);
    // The seat's cards in hand (0 for a seat out of range).
    int CardsInHand(int seat);

  private:
    // The picture of the box drawn at the point (the choice box over the bid box) and the
    // box's rectangle; null off both boxes.
    HBITMAP BoxPictureAt(POINT point, RECT* box);

    FourPlayerTablePane& pane;
    OwnHandPainter handPainter;
    BoxBrush boxBrush;
};
