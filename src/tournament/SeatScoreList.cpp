// The score list of a player's table as that player sees it: its own seat first.
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "tournament/GameDays.h"
#include "tournament/Tables.h"
#include "tournament/TournamentDirector.h"

namespace {

// Seat 1 becomes 0, seat 2 becomes 1 and seat 0 becomes 2.
template <typename T> void TurnSeats(T values[kSkatSeats]) {
    const T first = values[0];
    values[0] = values[1];
    values[1] = values[2];
    values[2] = first;
}

// A seat number of a record moves back one seat; anything else (no seat) stays.
void TurnSeatNumber(std::int16_t& seat) {
    if (seat >= 0 && seat < kSkatSeats)
        seat = static_cast<std::int16_t>(PreviousSkatSeat(seat));
}

void TurnOnce(Handle list) {
    auto* head = SkatScoreHead(list);
    TurnSeats(head->total);
    TurnSeats(head->won);
    TurnSeats(head->lost);
    TurnSeats(head->tournamentTotal);
    if (GetHandleSize(list) == kSkatScoreHeaderSize)
        return; // a tallied pairing keeps its totals only
    for (int i = 0; i < head->count; ++i) {
        SkatScoreRecord* record = SkatScoreRecordAt(list, i);
        TurnSeats(record->strategyCode);
        TurnSeats(record->level);
        TurnSeats(record->seatValue);
        TurnSeatNumber(record->declarer);
        TurnSeatNumber(record->dealer);
    }
}

bool IsScoreListOrHeader(Handle list) {
    return list && (GetHandleSize(list) == kSkatScoreHeaderSize || IsSkatScoreListSound(list));
}

} // namespace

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
    const std::vector<Handle>& results = lists.Results(kPairingList);
    if (!source && row.pairing >= 0 && row.pairing < static_cast<int>(results.size()))
        source = results[row.pairing];
    if (seat >= kSkatSeats || !IsScoreListOrHeader(source))
        return;
    Handle copy = source;
    if (HandToHand(&copy) != kNoErr)
        return;
    for (int turn = 0; turn < seat; ++turn)
        TurnOnce(copy);
    *out = copy;
}
