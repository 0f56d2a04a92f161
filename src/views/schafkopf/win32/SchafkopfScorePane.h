// The score sheet of the Schafkopf table: the four-seat sheet with the Schafkopf games' names
// and the totals in the options' currency.
#pragma once

#include <cstdint>

#include "views/common/win32/ScoreSheetPane.h"

class SchafkopfScorePane : public DoppelkopfScorePane {
  public:
    void GetGameText(char* text, std::int32_t word, std::int32_t suit) override;
    void AppendTotalSuffix(char* text) override;
};
