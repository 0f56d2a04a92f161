// An opponent's row of cards at the alternative table layout: the hand lies in the row's last
// places, the row's last card in the last place, and the places it has emptied show the cloth.
// The cards lie face down unless the hand lies open (an ouvert declarer's, or cards the player
// was shown). The row reads the hand as the table lays it and writes nothing back.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

class SkatOpponentRow {
  public:
    using CardDrawer = std::function<void(std::int16_t card, const RECT& place)>;
    using ClothDrawer = std::function<void(const RECT& place)>;

    // `cards` the hand's row as sorted or arranged (0 where no card), `held` the cards still
    // in the hand.
    SkatOpponentRow(const RECT (&places)[10], const std::uint8_t (&cards)[10], int held, bool open);
    // The place of the row's card at `index`: -1 for no card, or one past the cards held.
    int PlaceOf(int index) const;
    // The face a card shows: its own, or the back.
    std::int16_t FaceOf(std::uint8_t card) const;
    void Draw(const ClothDrawer& drawCloth, const CardDrawer& drawCard) const;

  private:
    const RECT (&places)[10];
    const std::uint8_t (&cards)[10];
    int held;
    bool open;
};
