// A played card shown at the four-seat table: a computer seat's figure in the pose of the
// cards it has left, with animations on its clip of playing the card (or the sound alone), the
// card in the seat's trick place, the seat's row and the turn mark, and the pause before the
// next seat plays. It remembers whose card has sounded in the trick, so that a card drawn
// again stays quiet, and which cards it has drawn, so that a repaint inside a nested wait
// draws them again and no card before its turn.
#pragma once

#include <windows.h>

#include <cstdint>

class Settings;

// What the show draws and plays with, at the table it shows the card on.
class PlayedCardStage {
  public:
    virtual RECT TrickPlace(int seat) = 0;
    virtual int CardsLeft(int seat) = 0;
    // Whether the seat has taken a trick (its stack then lies beside it).
    virtual bool HasTrickStack(int seat) = 0;
    // The table element's picture at its place (a seat's figure in one of its poses).
    virtual void DrawElement(int element) = 0;
    // The clip of the type for the seat; false: none was shown.
    virtual bool PlayMovie(int type, int seat) = 0;
    virtual void PlaySound(int seat) = 0;
    // The card in its trick place, the seat's row without it and the mark of the seat to move.
    virtual void DrawPlayedCard(int seat, int card, const RECT& place) = 0;
    // A card that waits has been placed (the table's listeners hear of it).
    virtual void NoteCardPlaced() = 0;
    // The pause after a card that does not close the trick.
    virtual void PauseAfterCard(int seat) = 0;
    // Whether a nested wait runs (a computer seat's pause).
    virtual bool Waiting() = 0;

  protected:
    ~PlayedCardStage() = default;
};

class PlayedCardShow {
  public:
    static constexpr int kPlayCardEvent = 1503; // the sound and clips of a played card

    // A new trick: every seat's card may sound again.
    void NewTrick();
    // Shows the seat's card (0: nothing); wait: the pause follows; animate: a computer seat
    // plays it with its clip where animations are on.
    void Show(PlayedCardStage& stage, HWND window, const Settings* settings, int seat, int card,
              bool wait, bool animate);
    // The seat's card drawn again as the table is repainted: as Show without a wait or a clip,
    // except that inside a nested wait only a card already shown in this trick is drawn.
    void Redraw(PlayedCardStage& stage, HWND window, const Settings* settings, int seat, int card);
    bool HasSounded(int seat) const { return soundPlayed[seat] != 0; }

  private:
    // Draws the card (Show without its nested-wait rule).
    void Place(PlayedCardStage& stage, HWND window, const Settings* settings, int seat, int card,
               bool wait, bool animate);
    // The figure's pose and, when animated, its clip or sound; answers whether a clip ran.
    bool ShowFigure(PlayedCardStage& stage, int seat, bool animated);

    std::uint8_t soundPlayed[4] = {};
    int shownCard[4] = {}; // each seat's card drawn in this trick (0: none yet)
};
