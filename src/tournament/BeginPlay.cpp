// The start of play: the series is marked started, the pairings learn which of their seats
// have no participant, and the participant list is completed with computer players.
#include <algorithm>
#include <cstring>

#include "tournament/DirectorRows.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "tournament/TournamentRounds.h"

namespace {

// Computer names repeat after this many participants (the names of the string list).
constexpr int kComputerNameWrap = 50;

// Row copies are changed and put back whole. Both branches write the bit, so a mark left from an
// earlier start is cleared; seat 2 uses 1 << 3, which is 0x08. A null pairing list counts as
// empty.
void MarkMissingSeats(const TournamentDirector& director, Handle pairings, int seats) {
    const int rows = ListCount(pairings);
    for (int i = 0; i < rows; ++i) {
        PairingRow row = GetPairing(pairings, i);
        for (int seat = 0; seat < seats; ++seat) {
            const auto bit = static_cast<std::uint8_t>(1 << (kMissingShift + seat));
            if (IsNamedParticipant(director, row.players[seat]))
                row.flags &= static_cast<std::uint8_t>(~bit);
            else
                row.flags |= bit;
        }
        PutPairing(pairings, i, row);
    }
}

} // namespace

// A start of 0 only clears the started mark and leaves the lists alone.
void TournamentDirector::BeginPlay(int start) {
    series.started = static_cast<std::int16_t>(start);
    if (!start)
        return;
    Handle& participants = lists.List(kParticipantList);
    if (!participants && !(participants = NewDirectorList(kParticipantList, 0)))
        return;
    const int total = TotalParticipants(participants);
    // With nobody connected the named count drops to 0 while the total stays. This comes before
    // named is read below, where 0 also asks for fixed styles.
    if (connectedPlayers.empty())
        SetParticipantCounts(participants, 0, total);
    MarkMissingSeats(*this, lists.List(kPairingList), seatsPerTable);

    const int named = NamedParticipants(participants);
    // Named players are never cut off, even when the series asks for fewer participants.
    const int count = std::max<int>(series.participantCount, named);
    if (TotalParticipants(participants) != series.participantCount) {
        Handle grown = SetHandleSize(participants, 4 + count * kParticipantRowSize);
        if (!grown)
            return;
        // The reference updates the director's own list slot, since resizing may give another
        // handle.
        participants = grown;
        SetParticipantCounts(participants, named, count);
        const std::int32_t mask = StyleMask();
        // Wrapped names skip the first named indexes: with 3 named, wrap is 47, so participant 46
        // takes name 49 and participant 47 takes name 3.
        const int wrap = kComputerNameWrap - named;
        for (int i = named; i < count; ++i) {
            ParticipantRow row{};
            row.player = static_cast<std::int16_t>(i);
            ChooseComputerStyle(named == 0, i, mask, &row);
            char name[sizeof row.name] = {};
            const bool wrapped = series.seriesMode != kSingleTableMode && wrap > 0;
            GetSeatName(name, wrapped ? i % wrap + named : i);
            std::memcpy(row.name, name, sizeof row.name);
            row.name[sizeof row.name - 1] = '\0';
            PutParticipant(participants, i, row);
        }
    }
    SeatWaitingPairings(*this, -1);
}
