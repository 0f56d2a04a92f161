// Draws the four-seat table for its phase from what the table and its flow show: the cloth,
// the plates, the other seats' rows, the own hand, the trick, the closing picture and the
// count of games; shows a played card with its figure, clip and sound; puts the seated table
// back when a trick is put away; and gives a control in the bid or the choice box the box's
// colour. What a line draws of its own (the bidding, the game info, the result, decorations)
// comes through the table's hooks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

#include "games/common/TablePhase.h"
#include "views/fourseat/win32/BoxBrush.h"
#include "views/fourseat/win32/HandPicker.h"
#include "views/fourseat/win32/OwnHandPainter.h"

class FourSeatController;
class FourSeatTableFlow;
class GameController;
class PlayedCardShow;
class SeatCardRows;
class Settings;
class TablePictures;
class TournamentDirector;

// What the painter reads of the table it draws and what it has the table draw.
class PaintTable {
  public:
    // The table window (null before the table has one), its settings, its phase, the
    // four-seat game (null at a table without one) and the flow of its deals.
    virtual HWND PaintWindow() const = 0;
    virtual Settings* PaintSettings() const = 0;
    virtual TablePhase PaintPhase() const = 0;
    virtual FourSeatController* PaintGame() const = 0;
    virtual FourSeatTableFlow& PaintFlow() = 0;
    // In the room scenes the foyer's panel is drawn in place of the table (nothing without a
    // panel); answers whether a room scene is shown.
    virtual bool DrawRoomInstead(const RECT* rect) = 0;

    // The cloth: the empty and the seated table's pictures (null without them); the phase's
    // cloth drawn over a picture's bounds, which covers the speech boxes (they are forgotten);
    // the part of the cloth under a rectangle.
    virtual HBITMAP EmptyTablePicture() const = 0;
    virtual HBITMAP SeatedTablePicture() const = 0;
    virtual void LayCloth(const RECT& picture, const int counts[4]) = 0;
    virtual void ClothUnder(const RECT* rect) = 0;
    // What every table draws: its own part of the table, the seats' plates with the player's
    // box when it is shown, a plate (elements 0 to 3: the taken tricks' stacks), the mark of
    // the seat to move, a figure's picture (null without one) and place, and a played card's
    // clip in the room's scene (answers whether one played; the idle sounds wait for it).
    virtual void DrawCommonTable(const RECT* rect) = 0;
    virtual void DrawPlatesAndBox() = 0;
    virtual void DrawPlate(int element) = 0;
    virtual void MarkMover() = 0;
    virtual HBITMAP FigurePicture(int element) const = 0;
    virtual void FigurePlace(int element, RECT* rect) = 0;
    virtual bool PlayCardClip(int type, int seat) = 0;
    // The status bar: its frame, its texts and the corner's game clock; the small text style,
    // the bar's place, the side column's width and the texts' inset from the bar's bottom.
    virtual void DrawBarFrame() = 0;
    virtual void DrawBarTexts() = 0;
    virtual void DrawCornerClock() = 0;
    virtual void UseSmallText() = 0;
    virtual void StatusBarPlace(RECT* rect) = 0;
    virtual int SideColumn() = 0;
    virtual int StatusInset() = 0;
    // The closing picture and the boxes' pictures, a picture centred at the bottom, the play
    // area, and the brush the common table erases a control with.
    virtual const TablePictures& PaintPictures() const = 0;
    virtual void CentreLow(HBITMAP picture, RECT* rect) = 0;
    virtual void PaintPlayArea(RECT* rect) = 0;
    virtual HBRUSH CommonControlBackground(HDC dc, HWND control) = 0;

    // The line's parts of the table (its hooks): the decorations, the other seats' rows and
    // one seat's row, the own hand, the bidding's status and the bidding, the game's info, the
    // trick's cards and a played card, the result (closing: where its picture lies), the
    // special phase, and what follows a drawing of the table.
    virtual void PaintDecorations() = 0;
    virtual void PaintOpponentRows() = 0;
    virtual void PaintSeatRow(int seat) = 0;
    virtual void PaintOwnHand(const std::uint8_t* cards) = 0;
    virtual void PaintBiddingStatus() = 0;
    virtual void PaintBidding() = 0;
    virtual void PaintGameInfo() = 0;
    virtual void PaintTrick() = 0;
    virtual void PaintPlayedCard(int seat, int card) = 0;
    virtual void PaintResult(RECT* closing) = 0;
    virtual void PaintSpecialPhase() = 0;
    virtual void PaintDone() = 0;
    // Where the line lays the bid box, the choice box and a seat's trick place, and how much
    // of a card of the width a hand's card leaves visible.
    virtual void BidBoxPlace(RECT* rect) = 0;
    virtual void ChoiceBoxPlace(RECT* rect) = 0;
    virtual void SeatTrickPlace(RECT* rect, int seat) = 0;
    virtual int VisibleCardWidth(int cardWidth) = 0;
    // A card drawn as the table draws it (with the frame when chosen), its face without the
    // frame, and a picture of the deck's (in the deck's order).
    virtual void DrawHandCard(int card, const RECT* rect) = 0;
    virtual void DrawOwnFace(int code, const RECT* rect) = 0;
    virtual void DrawDeckPicture(int code, const RECT* rect) = 0;

    // The own hand: its size, its cards (0 for a place played empty), where they lie and the
    // parts of them left visible; whether the hands are shown (not while the deal's clip
    // plays); the chosen card and its frame; the faces drawn full size (the fourth set).
    virtual int OwnHandSize() const = 0;
    virtual void CopyInputHand(std::uint8_t cards[kMaxHandCards]) = 0;
    virtual std::span<const RECT, kMaxHandCards> OwnCardPlaces() const = 0;
    virtual std::span<RECT, kMaxHandCards> OwnVisibleParts() = 0;
    virtual bool HandsShown() const = 0;
    virtual int ChosenCode() const = 0;
    virtual RECT& ChosenFrame() = 0;
    virtual void SetFullSizeFaces(bool fullSize) = 0;
    // The other seats' rows (shown in the alternative layout only), whether a seat's cards
    // lie open, and the faces drawn from the second set; the played cards' show.
    virtual bool AltLayout() = 0;
    virtual SeatCardRows& SeatRows() = 0;
    virtual bool SeatCardsOpen(int seat) const = 0;
    virtual std::uint8_t SecondSet() const = 0;
    virtual void SetSecondSet(std::uint8_t set) = 0;
    virtual PlayedCardShow& CardShow() = 0;

  protected:
    ~PaintTable() = default;
};

// The status bar's count of the series' games: "n. Games", with " of " and the total when
// the series ends after a number of games (end rule 8). At a league's or a tournament's table
// of the director the count goes to the games of a pairing.
std::string FourSeatGameCountText(int games, int endRule, int total,
                                  const TournamentDirector* director);

class FourSeatPainter {
  public:
    explicit FourSeatPainter(PaintTable& table);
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
    // A trick card drawn again by a repaint (see PlayedCardShow::Redraw).
    void RedrawPlayedCard(int seat, int card);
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

    PaintTable& table;
    OwnHandPainter handPainter;
    BoxBrush boxBrush;
};
