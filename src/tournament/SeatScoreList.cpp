// The score list of a player's table as that player sees it: its own seat first.
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "tournament/GameDays.h"
#include "tournament/Tables.h"
#include "tournament/TournamentDirector.h"

namespace {

// Null fails; a list of exactly the header's size passes without the soundness check.
bool IsScoreListOrHeader(Handle list) {
    return list && (GetHandleSize(list) == kSkatScoreHeaderSize || IsSkatScoreListSound(list));
}

} // namespace

// Out stays null on every early return; on success it holds a copy that is the caller's to dispose
// of.
void TournamentDirector::FetchSeatScoreList(int player, Handle* out) {
    *out = nullptr;
    const int table = FindTableOfPlayer(*this, player);
    if (table < 0)
        return;
    const TableRow& row = tables[table];
    int seat = 0;
    while (seat < kSkatSeats && row.players[seat] != player)
        ++seat;
    Handle source = nullptr;
    if (auto* skat = dynamic_cast<SkatController*>(row.controller))
        source = skat->listHandle;
    // The stored result of the pairing serves only when the controller gave no list.
    const std::vector<Handle>& results = lists.Results(kPairingList);
    if (!source && row.pairing >= 0 && row.pairing < static_cast<int>(results.size()))
        source = results[row.pairing];
    if (seat >= kSkatSeats || !IsScoreListOrHeader(source))
        return;
    // HandToHand replaces the handle it is given with the duplicate, so turning the seats below
    // leaves the table's own list in its order.
    Handle copy = source;
    if (HandToHand(&copy) != kNoErr)
        return;
    TurnSkatScoreListToSeat(copy, seat);
    *out = copy;
}
