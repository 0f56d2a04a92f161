/*
 * Builds the bidding rounds for a four-seat table: the two entry points differ only in the bidding
 * they pass on, which a plain Doppelkopf table ignores.
 */
#include "games/schafkopf/FourSeatAskingRounds.h"

#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfRounds.h"

namespace {

std::unique_ptr<FourSeatRounds> MakeLineRounds(DoppelkopfController* table,
                                               SchafkopfBidding bidding) {
    if (!table)
        return nullptr;
    // Tested first, because a Schafkopf controller is a DoppelkopfController too and would
    // otherwise get the Doppelkopf rounds.
    if (auto* schafkopf = dynamic_cast<SchafkopfController*>(table))
        return std::make_unique<SchafkopfRounds>(schafkopf, bidding);
    return std::make_unique<DoppelkopfRounds>(table);
}

} // namespace

std::unique_ptr<FourSeatRounds> MakeDialogueRounds(DoppelkopfController* table) {
    return MakeLineRounds(table, SchafkopfBidding::kDialogue);
}

std::unique_ptr<FourSeatRounds> MakeAskingRounds(DoppelkopfController* table) {
    return MakeLineRounds(table, SchafkopfBidding::kAskingOnly);
}
