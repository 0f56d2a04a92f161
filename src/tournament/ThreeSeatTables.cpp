// Opening the director's tables of three and starting their games.
#include "tournament/ThreeSeatTables.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/DirectedTable.h"
#include "tournament/DirectorRows.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/Tables.h"
#include "tournament/TournamentDirector.h"

namespace {

int gTableFaults = 0;
constexpr int kSkatCardsDealt = 30; // the skat lies in the deck's last two places

int ParticipantCount(const TournamentDirector& d) {
    return TotalParticipants(d.lists.List(kParticipantList));
}

// free[i]: computer participants always; connected players' participants; not a player seated
// at a table unless its seat there is the computer's or gone.
std::vector<std::uint8_t> FreePlayers(const TournamentDirector& d) {
    Handle participants = d.lists.List(kParticipantList);
    const int total = TotalParticipants(participants);
    std::vector<std::uint8_t> free(static_cast<std::size_t>(total), 0);
    for (int i = NamedParticipants(participants); i < total; ++i)
        free[i] = 1;
    for (const ConnectedPlayerRow& player : d.connectedPlayers)
        if (player.participant >= 0 && player.participant < total)
            free[player.participant] = 1;
    for (const TableRow& row : d.tables)
        for (int seat = 0; seat < d.seatsPerTable && seat < kFourSeats; ++seat) {
            const int p = row.players[seat];
            if (p >= 0 && p < total && !row.missing[seat] && !row.gone[seat])
                free[p] = 0;
        }
    return free;
}

bool HoldsPlayer(const PairingRow& row, int player, int seats) {
    for (int seat = 0; seat < seats && seat < kFourSeats; ++seat)
        if (row.players[seat] == player)
            return true;
    return false;
}

bool AllFree(const PairingRow& row, const std::vector<std::uint8_t>& free, int seats) {
    for (int seat = 0; seat < seats && seat < kFourSeats; ++seat) {
        const int p = row.players[seat];
        if (p < 0 || p >= static_cast<int>(free.size()) || !free[p])
            return false;
    }
    return true;
}

// The first pairing not done that holds the player and whose players are all free; with a
// day limit the walk stops at the first pairing of a later day. -1 none.
int FreePairingOf(const TournamentDirector& d, int player, const std::vector<std::uint8_t>& free,
                  bool dayLimit) {
    Handle pairings = d.lists.List(kPairingList);
    for (int i = 0; i < ListCount(pairings); ++i) {
        const PairingRow row = GetPairing(pairings, i);
        if (dayLimit && row.day > d.series.currentGameDay)
            break;
        if (!(row.flags & kPairingDone) && HoldsPlayer(row, player, d.seatsPerTable) &&
            AllFree(row, free, d.seatsPerTable))
            return i;
    }
    return -1;
}

void OpenPass(TournamentDirector& d, std::vector<std::uint8_t>& free, bool dayLimit) {
    Handle pairings = d.lists.List(kPairingList);
    for (std::size_t c = 0; c < d.connectedPlayers.size(); ++c) {
        const int player = d.connectedPlayers[c].participant;
        if (player < 0 || player >= static_cast<int>(free.size()) || !free[player])
            continue;
        const int pairing = FreePairingOf(d, player, free, dayLimit);
        if (pairing < 0)
            continue;
        const PairingRow row = GetPairing(pairings, pairing);
        if (d.seatsPerTable == kFourSeats)
            d.OpenFourSeatTable(row.players[0], row.players[1], row.players[2], row.players[3],
                                free.data(), pairing, pairings);
        else
            d.OpenThreeSeatTable(row.players[0], row.players[1], row.players[2], free.data(),
                                 pairing, pairings);
    }
}

} // namespace

void ReportTableFault(const char* what, int value) {
    ++gTableFaults;
    std::fprintf(stderr, "director: %s (%d)\n", what, value);
}

int TableFaultCount() {
    return gTableFaults;
}

SkatController* SkatOf(const TableRow& row) {
    auto* skat = dynamic_cast<SkatController*>(row.controller);
    if (!skat)
        ReportTableFault("no Skat operation on a four-seat table", row.pairing);
    return skat;
}

const SkatTableFlow* LocalSeatFlow(const TournamentDirector& d, int* seat) {
    if (!gDirectorRunsTables || d.localSeat < 0)
        return nullptr;
    // A finished pairing's table stays until its seats have gone: the player's deal is at the
    // table whose pairing goes on.
    for (const TableRow& row : d.tables) {
        if (row.state == kTablePairingDone || !row.game ||
            !dynamic_cast<const SkatController*>(row.controller))
            continue;
        for (int at = 0; at < kViewSeats; ++at) {
            if (row.players[at] != d.localSeat || row.missing[at] || row.gone[at])
                continue;
            if (seat)
                *seat = at;
            return &row.game->flow;
        }
    }
    return nullptr;
}

void SeatWaitingPairings(TournamentDirector& d, int player) {
    std::vector<std::uint8_t> free = FreePlayers(d);
    const int first = static_cast<int>(d.tables.size());
    if (d.lists.List(kPairingList)) {
        OpenPass(d, free, true);
        OpenPass(d, free, false);
    }
    RefreshAllTables(d, first);
    for (const ConnectedPlayerRow& row : d.connectedPlayers) {
        const int p = row.participant;
        if (p < 0 || p >= static_cast<int>(free.size()) || !free[p])
            continue;
        if (player < 0 || player == p)
            d.TellNoPairing(p);
    }
}

bool TournamentDirector::OpenThreeSeatTable(int p0, int p1, int p2, std::uint8_t* free,
                                            int pairing, Handle pairings) {
    const int players[kViewSeats] = {p0, p1, p2};
    const int named = NamedParticipants(lists.List(kParticipantList));
    const int total = ParticipantCount(*this);
    if (free)
        for (int p : players)
            if (p >= 0 && p < named)
                free[p] = 0;
    auto* skat = new (std::nothrow) SkatController;
    if (!skat || !skat->Initialize(rules ? &rules->body : nullptr, 0)) {
        delete skat;
        return true;
    }
    TableRow row;
    row.controller = skat;
    row.pairing = static_cast<std::int16_t>(pairing);
    const bool hasRow = pairings && pairing >= 0 && pairing < ListCount(pairings);
    const std::uint8_t flags = hasRow ? GetPairing(pairings, pairing).flags : 0;
    for (int seat = 0; seat < kViewSeats; ++seat) {
        row.players[seat] = static_cast<std::int16_t>(players[seat]);
        row.missing[seat] = (flags >> (kMissingShift + seat)) & 1;
        if (players[seat] >= 0 && players[seat] < total)
            skat->SetSeatProfile(
                GetParticipant(lists.List(kParticipantList), players[seat]).style, seat);
    }
    // The table's first deal, dealt by its first game's flow; the seats are told of the game
    // the table's refresh starts over it.
    row.game = std::make_shared<ThreeSeatGame>(skat, row, true);
    // A pairing interrupted and saved goes on from its stored list.
    const std::vector<Handle>& results = lists.Results(kPairingList);
    if (hasRow && pairing < static_cast<int>(results.size()) &&
        IsSkatScoreListSound(results[pairing]) && SkatScoreHead(results[pairing])->count > 0) {
        Handle copy = results[pairing];
        if (HandToHand(&copy) == 0 && copy) {
            DisposeHandle(skat->listHandle);
            skat->listHandle = copy;
            skat->gamesCount = static_cast<std::int16_t>(SkatScoreHead(copy)->count);
        }
    }
    skat->SetSeatKinds(row.missing[0], row.missing[1], row.missing[2]);
    tables.push_back(row);
    return true;
}

namespace {

// A seat bears its player's name from the participant list, computer participants included
// (they were named when play began), so that the table agrees with the pairings and the
// standings; a player the list does not name is named by number.
void NameSeat(TournamentDirector& d, char* out, int player) {
    out[0] = '\0';
    if (player >= 0 && player < TotalParticipantCount(d))
        GetParticipantName(d, player, out);
    if (!out[0])
        d.GetSeatName(out, player);
}

// The local person's statistics are counted where its deal is played, at this table and in
// the person's own settings (those of the table that shows the deal, when it counts the
// person's statistics); no other table counts any.
void CountPersonsStatistics(const TournamentDirector& d, const TableRow& row, SkatController& skat) {
    auto* shown = d.localTable ? dynamic_cast<SkatController*>(d.localTable->GetController())
                               : nullptr;
    int person = -1;
    if (gDirectorRunsTables && shown && shown->statisticsMode == 1 && d.localSeat >= 0)
        for (int seat = 0; seat < kViewSeats; ++seat)
            if (row.players[seat] == d.localSeat && !row.missing[seat])
                person = seat;
    skat.CountStatisticsFor(person, person >= 0 ? shown->settings : nullptr);
}

} // namespace

ThreeSeatGame::ThreeSeatGame(SkatController* skat, const TableRow& row, bool deal) : flow(skat) {
    flow.SetComputerSeats(IsComputerSeat(row, 0), IsComputerSeat(row, 1), IsComputerSeat(row, 2));
    if (deal)
        flow.StartDeal(false);
    else
        flow.BeginAuction();
}

namespace {

void StartTableGame(TournamentDirector& d, TableRow& row, int flag, bool deal) {
    SkatController* skat = SkatOf(row);
    if (!skat)
        return;
    for (int seat = 0; seat < kViewSeats; ++seat) {
        row.gone[seat] = row.acknowledged[seat] = 0;
        row.ready[seat] = 1;
    }
    row.state = kTableAuction;
    row.givenUp = 0;
    row.passedGameToBook = 0;
    row.endMarker = -1;
    row.waiting = 0;
    row.game = std::make_shared<ThreeSeatGame>(skat, row, deal);
    // The director's tick steps a copy of its row: the row in the list holds the new game at
    // once, so that a seat told of the deal while the step runs (the local player's table,
    // which shows this game's flow) finds it there.
    for (TableRow& listed : d.tables)
        if (&listed != &row && listed.controller == row.controller)
            listed.game = row.game;

    std::uint8_t hands[kViewSeats][10] = {};
    for (int seat = 0; seat < kViewSeats; ++seat)
        skat->CopyHand(hands[seat], seat);
    const std::uint8_t skatCards[2] = {skat->deck[kSkatCardsDealt],
                                       skat->deck[kSkatCardsDealt + 1]};
    char names[kViewSeats][kPlayerNameBytes] = {};
    for (int seat = 0; seat < kViewSeats; ++seat)
        NameSeat(d, names[seat], row.players[seat]);
    int participants = 0;
    for (int seat = 0; seat < kViewSeats; ++seat)
        participants += !row.missing[seat];
    Handle pairings = d.lists.List(kPairingList);
    const int day = row.pairing >= 0 && row.pairing < ListCount(pairings)
                        ? GetPairing(pairings, row.pairing).day
                        : 0;
    const int games = IsSkatScoreListSound(skat->listHandle)
                          ? SkatScoreHead(skat->listHandle)->count
                          : 0;
    // A new pairing starts its players' lists anew; one that goes on from saved games keeps
    // them.
    const int newList = flag && games == 0 ? 1 : 0;
    for (int seat = 0; seat < kViewSeats; ++seat) {
        if (row.missing[seat])
            continue;
        // Everything in the seat's own order: itself, the seat after it, the seat before it.
        const std::uint8_t* own[kViewSeats];
        const char* ownNames[kViewSeats];
        for (int view = 0; view < kViewSeats; ++view) {
            own[view] = hands[ViewToSeat(seat, view)];
            ownNames[view] = names[ViewToSeat(seat, view)];
        }
        d.TellTableState(row.players[seat], own, skatCards, SeatToView(seat, skat->dealer),
                         ownNames, participants == 1, newList, day, games);
    }
    // Told of its deal, the local person's table is open.
    CountPersonsStatistics(d, row, *skat);
}

} // namespace

void RefreshTable(TournamentDirector& d, TableRow& row, int flag) {
    StartTableGame(d, row, flag, false);
}

void DealNextTableGame(TournamentDirector& d, TableRow& row) {
    StartTableGame(d, row, 0, true);
}

bool DealPlayersDealAgain(TournamentDirector& d, int player, const std::uint8_t* deal,
                          int dealerView) {
    const int table = FindTableOfPlayer(d, player);
    if (table < 0 || !deal || !IsTableSeat(dealerView))
        return false;
    const int own = SeatOfPlayer(d, table, player);
    auto* skat = dynamic_cast<SkatController*>(d.tables[static_cast<std::size_t>(table)].controller);
    if (!skat || !IsTableSeat(own))
        return false;
    std::uint8_t cards[kSkatDeckSize] = {};
    for (int view = 0; view < kViewSeats; ++view)
        std::memcpy(cards + ViewToSeat(own, view) * kSkatHandPlaces, deal + view * kSkatHandPlaces,
                    kSkatHandPlaces);
    cards[kSkatCardsDealt] = deal[kSkatCardsDealt];
    cards[kSkatCardsDealt + 1] = deal[kSkatCardsDealt + 1];
    bool seen[kSkatDeckSize + 1] = {};
    for (std::uint8_t card : cards) {
        if (card < 1 || card > kSkatDeckSize || seen[card])
            return false;
        seen[card] = true;
    }
    // Dealt again from the kept cards: no card is shuffled, the dealer stays, the count of
    // games the table has from its list stays, and no random number is drawn.
    DealGivenCards(*skat, cards, ViewToSeat(own, dealerView));
    return true;
}

void RefreshAllTables(TournamentDirector& d, int first) {
    for (int table = first < 0 ? 0 : first; table < static_cast<int>(d.tables.size()); ++table)
        if (dynamic_cast<SkatController*>(d.tables[table].controller))
            RefreshTable(d, d.tables[table], 1);
}
