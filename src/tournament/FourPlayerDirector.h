// The director the program creates: series, leagues and tournaments also at four-seat tables
// (Doppelkopf and Schafkopf); for Skat every operation is the three-seat director's.
#pragma once

#include <cstdint>

#include "tournament/WindowedDirector.h"

struct DoppelkopfOptions;
struct SchafkopfOptions;
class SkatController;

class FourPlayerDirector : public WindowedDirector {
  public:
    void StartSeries() override;
    void ChooseComputerStyle(bool fixed, int player, std::int32_t mask,
                             ParticipantRow* row) override;
    int CountPairings(int players, std::int16_t* pairings) override;
    // Four-seat tables, their results and automatic play come with the hosted tables: until
    // then the three-seat versions answer.
    virtual void InstallOptionRecords(GameController* skat, Settings* rules,
                                      DoppelkopfOptions* a, SchafkopfOptions* b,
                                      DirectedTable* table);
    // Game kind 0 Skat at three seats, 1 Doppelkopf and 2 Schafkopf at four.
    virtual void SetGameKind(std::int8_t kind);
    // Whether a plain series is over by the end rule of the kind's option record (Skat: the
    // settings' rule over its score list).
    virtual bool IsSeriesOverByOptions(Handle statistics, std::int8_t kind);
    virtual FourPlayerDirector* Reserved79(int, int, int, int) { return this; }

    // The option records whose end rules end a plain series (A Doppelkopf, B Schafkopf).
    DoppelkopfOptions* optionsA = nullptr;
    SchafkopfOptions* optionsB = nullptr;

  private:
    bool IsFourSeatKind() const;
};

// Makes the program's director (gDirector) with its option records and initialises it. A
// director that exists already keeps its object and takes the records and settings again.
FourPlayerDirector* CreateDirector(GameController* skat, Settings* rules,
                                   DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB);
// The director as the four-seat director it is; null for another.
FourPlayerDirector* AsFourPlayerDirector(TournamentDirector* director);
