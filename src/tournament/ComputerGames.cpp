// Automatic play: the games of a game day's pairings that no table played, played out by the
// computer alone on a table of its own and booked into the pairings and standings.
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "games/skat/SkatAuction.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Alerts.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr int kBeepEvery = 1000;
constexpr int kComputerSeat = 1;

std::uint8_t StyleOf(const TournamentDirector& d, int player) {
    Handle participants = d.lists.List(kParticipantList);
    if (player < 0 || player >= TotalParticipants(participants))
        return 0;
    return GetParticipant(participants, player).style;
}

// An empty score list holding the tallied totals, as a table's booking takes it.
Handle TallyList(const std::int32_t* plain, const std::int32_t* tournament) {
    const std::int32_t size = SkatScoreListSize(0);
    Handle header = NewHandle(size);
    if (!header)
        return nullptr;
    std::memset(header, 0, static_cast<std::size_t>(size));
    SkatScoreHeader& head = *SkatScoreHead(header);
    for (int seat = 0; seat < kViewSeats; ++seat) {
        head.total[seat] = plain[seat];
        head.tournamentTotal[seat] = tournament[seat];
    }
    return header;
}

// Books a pairing that automatic play played alone at a table of three from its totals, as a
// table's booking would; its result keeps the score list's header without records. False
// when nothing was booked.
bool BookSkatTally(TournamentDirector& d, int pairing, const PairingRow& row,
                   const std::int32_t* plain, const std::int32_t* tournament) {
    Handle header = TallyList(plain, tournament);
    if (!header)
        return false;
    TableRow booked;
    booked.controller = d.autoPlayController;
    booked.pairing = static_cast<std::int16_t>(pairing);
    for (int seat = 0; seat < kViewSeats; ++seat)
        booked.players[seat] = row.players[seat];
    std::swap(d.autoPlayController->listHandle, header);
    d.StoreTableResult(booked);
    DisposeHandle(d.autoPlayController->listHandle); // left when the booking refused it
    d.autoPlayController->listHandle = header;
    std::vector<Handle>& results = d.lists.Results(kPairingList);
    if (pairing >= static_cast<int>(results.size()))
        return false;
    Handle& result = results[pairing];
    if (GetHandleSize(result) > kSkatScoreHeaderSize)
        if (Handle shrunk = SetHandleSize(result, kSkatScoreHeaderSize))
            result = shrunk;
    return true;
}

} // namespace

bool TournamentDirector::PlayComputerGame(const std::uint8_t* styles, int games,
                                          std::int32_t* plain, std::int32_t* tournament,
                                          bool) {
    if (!autoPlayController) {
        autoPlayController = new (std::nothrow) SkatController;
        if (!autoPlayController ||
            !autoPlayController->Initialize(rules ? &rules->body : nullptr, 0)) {
            delete autoPlayController;
            autoPlayController = nullptr;
            return false;
        }
    } else {
        autoPlayController->NewGameList();
    }
    SkatController& skat = *autoPlayController;
    skat.SetSeatKinds(kComputerSeat, kComputerSeat, kComputerSeat);
    for (int seat = 0; seat < kViewSeats; ++seat)
        skat.SetSeatProfile(styles[seat], seat);
    // A passed deal is played as Ramsch by the rules the controller plays under.
    SkatTableFlow flow(&skat);
    for (int game = 1; game <= games; ++game) {
        if (!flow.PlayComputerDeal())
            ReportTableFault("automatic play: a seat played no card", skat.SeatToPlay());
        if (game % kBeepEvery == 0)
            SysBeep(1);
    }
    if (!IsSkatScoreListSound(skat.listHandle))
        return false;
    const SkatScoreHeader& head = *SkatScoreHead(skat.listHandle);
    for (int seat = 0; seat < kViewSeats; ++seat) {
        plain[seat] += head.total[seat];
        tournament[seat] += head.tournamentTotal[seat];
    }
    return true;
}

void TournamentDirector::TallyMissingGames(int day, int, bool silent) {
    tallying = 1;
    autoPlayValues[0] = autoPlayValues[1] = autoPlayValues[2] = 0;
    const bool league = series.seriesMode == kLeagueMode;
    const bool ranked = league || series.seriesMode == kTournamentMode;
    Handle pairings = lists.List(kPairingList);
    for (int i = 0; ranked && i < ListCount(pairings); ++i) {
        const PairingRow row = GetPairing(pairings, i);
        if ((row.flags & kPairingDone) || (league && row.day != day))
            continue;
        autoPlayValues[0] = i;
        // Room for four seats: a four-seat director's tables play Doppelkopf or Schafkopf.
        std::uint8_t styles[kFourSeats] = {};
        for (int seat = 0; seat < seatsPerTable && seat < kFourSeats; ++seat)
            styles[seat] = StyleOf(*this, row.players[seat]);
        std::int32_t plain[kFourSeats] = {}, tournament[kFourSeats] = {};
        const int games = series.gamesPerPairing;
        bool played = true;
        for (int game = 0; played && game < games; game += league ? 1 : games)
            played = PlayComputerGame(styles, league ? 1 : games, plain, tournament, false);
        autoPlayValues[1] += games;
        if (!played)
            continue;
        const bool booked = seatsPerTable == kFourSeats
                                ? BookTalliedPairing(*this, i, row, plain)
                                : BookSkatTally(*this, i, row, plain, tournament);
        if (!booked)
            continue;
        ++autoPlayValues[2];
        if (!silent && autoPlayValues[2] % kBeepEvery == 0)
            SysBeep(1);
    }
    tallying = 0;
    delete autoPlayController;
    autoPlayController = nullptr;
}
