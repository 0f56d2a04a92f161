// Draws the four-seat table for its phase from what the table and its flow show: the cloth,
// the plates, the other seats' rows, the own hand, the trick, the closing picture and the
// count of games; shows a played card with its figure, clip and sound; puts the seated table
// back when a trick is put away; and gives a control in the bid or the choice box the box's
// colour. What a line draws of its own (the bidding, the game info, the result, decorations)
// comes through the table's hooks. The common table's own part is drawn by the table between
// the cloth and the rest.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "views/fourseat/win32/BoxBrush.h"
#include "views/fourseat/win32/OwnHandPainter.h"

class FourSeatTableSink;
class GameController;
class PlayedCardShow;
class SeatCardRows;
class TournamentDirector;

// The status bar's count of the series' games: "n. Games", with " of " and the total when
// the series ends after a number of games (end rule 8). At a league's or a tournament's table
// of the director the count goes to the games of a pairing.
std::string FourSeatGameCountText(int games, int endRule, int total,
                                  const TournamentDirector* director);

class FourSeatPainter {
  public:
    // ownPlaces and visibleParts: the own hand's rectangles and the parts of them left visible
    // (kMaxHandCards each, the table's); rows: the other seats' rows; show: the played cards'.
    FourSeatPainter(FourSeatTableSink& table, const RECT* ownPlaces, RECT* visibleParts,
                    SeatCardRows& rows, PlayedCardShow& show);
    FourSeatPainter(const FourSeatPainter&) = delete;
    FourSeatPainter& operator=(const FourSeatPainter&) = delete;

    // In the pub's rooms the foyer's panel is drawn in place of the table: answers whether.
    bool DrawRoomInstead(const RECT* rect);
    // The whole table for the phase, in two parts around the common table's: the cloth with
    // the line's decorations, then the status bar, the plates, the hands and the phase.
    void DrawCloth();
    void DrawOverCommonTable();
    // The own hand's cards (0 for a place without a card), with the selection's frame.
    void DrawOwnHand(const std::uint8_t* cards);
    // A card at its place: below 1 the cloth under it; an own card full size clipped to its
    // visible part and framed when selected.
    void DrawCard(std::int16_t code, const RECT* rect);
    // A computer seat's row of cards (the alternative layout only).
    void DrawSeatHand(int seat);
    void DrawOpponentHands();
    // The taken tricks' plates and the trick's cards in the order of play.
    void DrawTrickCards();
    void ShowPlayedCard(int seat, int card, bool wait, bool animate);
    // A trick card drawn again by a repaint (see PlayedCardShow::Redraw).
    void RedrawPlayedCard(int seat, int card);
    // The count of games at the right of the status bar.
    void DrawGameCount(int endRule, int total, GameController* controller);
    // The closing picture centred at the bottom; rect: where it lies.
    void DrawResult(RECT* rect);
    // After a trick is put away: the seated table above the status bar again with the plates,
    // and the status bar and game info when the game's type changed.
    void RedrawAfterTrick(bool typeChanged);
    // A control in the bid or the choice box is erased with the box's own colour: answers
    // whether the control lies in a box (brush: its brush).
    bool BoxBackground(HDC dc, HWND control, HBRUSH* brush);
    // The seat's cards in hand (0 for a seat out of range).
    int CardsInHand(int seat);

  private:
    // The picture of the box drawn at the point (the choice box over the bid box) and the
    // box's rectangle; null off both boxes.
    HBITMAP BoxPictureAt(POINT point, RECT* box);

    FourSeatTableSink& table;
    SeatCardRows& seatRows;
    PlayedCardShow& cardShow;
    OwnHandPainter handPainter;
    BoxBrush boxBrush;
};
