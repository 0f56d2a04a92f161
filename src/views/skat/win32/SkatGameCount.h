// The right end of the Skat table's status bar: the games played ("12 Games", with " of 36"
// in a series of a fixed number of games) and, while the cards are bid and the skat taken,
// the player's position in the deal (Forehand, Middlehand, Rearhand) between the bar's left
// edge and the count.
#pragma once

#include <windows.h>

struct SkatGameCountFacts {
    int games = 0;
    bool ofSeries = false; // a series of a fixed number of games
    int seriesGames = 0;
    bool positionShown = false; // the auction or the skat, at a table that shows it
    int dealer = 0;             // 0 to 2; the player's position follows from it
    bool bock = false;          // a Bock round: the position stands further left
};

class SkatGameCount {
  public:
    explicit SkatGameCount(const SkatGameCountFacts& facts) : facts(facts) {}
    // The texts on the status bar `bar`, left of the side column `sideColumn` pixels wide, on
    // the line `inset` above the bar's bottom text inset.
    void Draw(const RECT& bar, int sideColumn, int inset) const;

  private:
    const SkatGameCountFacts& facts;
};
