// The director's share of the 400 ms timer: a timed save, or at most two steps of the tables
// it runs, round-robin over the table list. A step may wait in a nested message loop whose
// timer ticks again; the busy row keeps such a nested tick away from the table being stepped.
#include <algorithm>

#include "games/common/GameController.h"
#include "media/SoundEventPlayback.h"
#include "settings/Settings.h"
#include "tournament/DirectedTable.h"
#include "tournament/DirectorRows.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr int kRoundsPerTick = 2;
constexpr std::uint32_t kSecondsPerMinute = 60;

bool SeatsHold(const TableRow& row, int player) {
    return std::find(std::begin(row.players), std::end(row.players), player) !=
           std::end(row.players);
}

} // namespace

bool TournamentDirector::TimedSaveDue(std::uint32_t now) const {
    if (!rules || !rules->body.timedSave)
        return false;
    const std::uint32_t minutes = (now - lastSaveTime) / kSecondsPerMinute;
    return minutes > static_cast<std::uint32_t>(rules->body.timedSaveMinutes);
}

void TournamentDirector::IdleTick() {
    Handle participants = lists.List(kParticipantList);
    if (!participants)
        return;
    const bool session = rules && rules->body.sessionActive;
    if ((NamedParticipants(participants) > 1 || session) && services.markGameChanged)
        services.markGameChanged();
    const std::uint32_t now = GetDateTime();
    // A game without a file is not saved behind the player's back: that would open the save
    // dialog from the timer.
    if (TimedSaveDue(now) && services.gameHasFile && services.gameHasFile()) {
        lastSaveTime = now;
        if (services.saveGame)
            services.saveGame();
        return;
    }
    for (int round = 0; round < kRoundsPerTick; ++round)
        StepTableRound();
}

void TournamentDirector::StepTableRound() {
    if (tickIndex >= static_cast<int>(tables.size())) {
        tickIndex = 0;
        return;
    }
    const int row = tickIndex;
    if (busyTable == row) { // an outer tick is stepping it
        ++tickIndex;
        return;
    }
    const bool marked = busyTable == -1;
    if (marked)
        busyTable = static_cast<std::int16_t>(row);
    const bool waitForSound =
        localTable && gEventSoundDepth > 0 && localSeat >= 0 && SeatsHold(tables[row], localSeat);
    if (waitForSound) {
        ++tickIndex;
    } else {
        TableRow copy = tables[row];
        if (TableStep(copy)) {
            RemoveTable(*this, row);
        } else {
            if (row < static_cast<int>(tables.size()))
                tables[row] = copy;
            ++tickIndex;
        }
    }
    if (marked)
        busyTable = -1;
    // Once its step is over, the local player's Skat table may ask the player about what the
    // step brought (a claim the computer seats reported): an answer given within the step
    // would be lost with the step's copy of the row.
    if (marked && localTable && localSeat >= 0 && row < static_cast<int>(tables.size()) &&
        tables[row].game && tables[row].state == kTableTrickPlay &&
        SeatsHold(tables[row], localSeat)) {
        DirectedTable* table = localTable;
        table->RunInTablePort([table] { table->NoteRemoteTurn(); });
    }
}
