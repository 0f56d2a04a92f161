#include "games/schafkopf/FourSeatAskingRounds.h"

#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfRounds.h"

std::unique_ptr<FourSeatRounds> MakeAskingRounds(DoppelkopfController* table) {
    if (!table)
        return nullptr;
    if (auto* schafkopf = dynamic_cast<SchafkopfController*>(table))
        return std::make_unique<SchafkopfRounds>(schafkopf, SchafkopfBidding::kAskingOnly);
    return std::make_unique<DoppelkopfRounds>(table);
}
