/*
 * Works out who goes on after a finished tournament round and sets up the next one. With three
 * seats this takes two steps: MakeQualificationRound reads the kept pairings, gives the table
 * winners a direct place and draws the second places and best thirds into extra tables, then
 * MakePlayoffRound adds the winners of those tables and draws the next round. The qualified list
 * carries the state between the two, so they must run in that order. With four seats one step is
 * enough, as the best second places fill up the field without extra games.
 */
#include "tournament/TournamentRounds.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/fourseat/GameList.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Random.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/GameDays.h"
#include "tournament/Pairings.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/TournamentDirector.h"

namespace {

// Places count upwards, so the best of three seats has 2 and the last has 0.
constexpr int kWinnerPlace = 2;
constexpr int kSecondPlace = 1;

// Without settings the plain points decide.
bool RanksByTournamentPoints(const TournamentDirector& director) {
    return director.rules && director.rules->body.skatTournamentPoints;
}

// A row without a stored result gives null, since the results may be fewer than the pairings.
Handle PairingResult(const TournamentDirector& director, int list, int row) {
    const std::vector<Handle>& results = director.lists.Results(list);
    return row >= 0 && row < static_cast<int>(results.size()) ? results[row] : nullptr;
}

// Orders the pool best first by exchanging each entry with every later one that scored more.
void SortByScoreDescending(std::vector<ScorePoolEntry>& pool) {
    // Written as i + 1 < size because size - 1 would wrap round for an empty pool. Entries with
    // equal scores can change order: 5a, 5b, 9 becomes 9, 5b, 5a.
    for (std::size_t i = 0; i + 1 < pool.size(); ++i)
        for (std::size_t j = i + 1; j < pool.size(); ++j)
            if (pool[i].score < pool[j].score)
                std::swap(pool[i], pool[j]);
}

// The qualified list of count entries, the first ones given.
Handle NewQualifiedList(const std::vector<std::int16_t>& first, int count) {
    Handle list = NewDirectorList(kQualifiedList, count);
    if (!list)
        return nullptr;
    // The entries start after the list's leading 16-bit word. Those beyond the given players are
    // set to -1 and stay open for MakePlayoffRound to fill.
    auto* entries = static_cast<std::int16_t*>(list) + 1;
    for (int i = 0; i < count; ++i)
        entries[i] = i < static_cast<int>(first.size()) ? first[i] : -1;
    return list;
}

} // namespace

int DrawFromScorePool(ScorePoolEntry* pool, int count) {
    // Also keeps the remainder below from dividing by zero.
    if (count <= 0)
        return -1;
    const int start = Random() % count;
    // Walks on from a random start, wrapping at the end, until it meets a player not yet drawn.
    // With 5 entries and start 3 the order is 3, 4, 0, 1, 2. A drawn entry becomes -1, so nobody
    // is drawn twice, and -1 is returned once the pool is used up.
    for (int k = 0; k < count; ++k) {
        ScorePoolEntry& entry = pool[(start + k) % count];
        if (entry.player != -1) {
            const int player = entry.player;
            entry.player = -1;
            return player;
        }
    }
    return -1;
}

bool IsNamedParticipant(const TournamentDirector& director, int player) {
    const int index = FindParticipant(director, player);
    // The named participants come first in the list, so an index below their count is enough to
    // tell.
    return index >= 0 && index < NamedParticipantCount(director);
}

int RankingPlace(const TournamentDirector& director, int list, int row, int seat) {
    const PairingRow pairing = GetPairing(director.lists.List(list), row);
    return RanksByTournamentPoints(director) ? pairing.tournamentPlaces[seat]
                                             : pairing.plainPlaces[seat];
}

// Gives -1 for a row outside the list, for a pairing not yet done, and when no seat holds the top
// place.
int TableWinner(const TournamentDirector& director, int list, int row) {
    Handle pairings = director.lists.List(list);
    if (row < 0 || row >= ListCount(pairings))
        return -1;
    const PairingRow pairing = GetPairing(pairings, row);
    if (!(pairing.flags & kPairingDone))
        return -1;
    // The highest place of the table's seats: 2 at three seats, 3 at four.
    const int winnerPlace = director.seatsPerTable - 1;
    for (int seat = 0; seat < director.seatsPerTable; ++seat)
        if (RankingPlace(director, list, row, seat) == winnerPlace)
            return pairing.players[seat];
    return -1;
}

std::vector<std::int16_t> FourSeatQualifiers(const TournamentDirector& director) {
    Handle pairings = director.lists.List(kPairingList);
    const bool tournamentPoints = RanksByTournamentPoints(director);
    std::vector<std::int16_t> qualifiers;
    std::vector<ScorePoolEntry> seconds;
    for (int row = 0; row < ListCount(pairings); ++row) {
        const PairingRow pairing = GetPairing(pairings, row);
        if (!(pairing.flags & kPairingDone))
            continue;
        std::int32_t plain[4];
        std::int32_t tournament[4];
        // The answer can be ignored: totals that cannot be read come back as zero, and the player
        // is then ranked with a score of 0.
        PairingResultTotals(director, kPairingList, row, plain, tournament);
        for (int seat = 0; seat < kFourSeats; ++seat) {
            const int place = RankingPlace(director, kPairingList, row, seat);
            if (place == kFourSeats - 1)
                qualifiers.push_back(pairing.players[seat]);
            else if (place == kFourSeats - 2)
                seconds.push_back(
                    {pairing.players[seat], tournamentPoints ? tournament[seat] : plain[seat]});
        }
    }
    SortByScoreDescending(seconds);
    // Rounds the field down to full tables. Five finished tables give 5 winners and 5 seconds, 10
    // players, so the field is 8 and the three best seconds go on.
    const std::size_t field = (qualifiers.size() + seconds.size()) / kFourSeats * kFourSeats;
    for (const ScorePoolEntry& second : seconds)
        if (qualifiers.size() < field)
            qualifiers.push_back(second.player);
    // Cuts winners when they alone exceed the field. One finished table gives 1 + 1 = 2 players
    // and a field of 0, so the result is empty and the caller makes no round.
    qualifiers.resize(std::min(qualifiers.size(), field));
    return qualifiers;
}

void MakeFourSeatPlayoffRound(TournamentDirector& director) {
    const std::vector<std::int16_t> qualifiers = FourSeatQualifiers(director);
    if (qualifiers.size() < static_cast<std::size_t>(kFourSeats)) {
        ReportDirectorInconsistency("Cup 4");
        return;
    }
    const int field = static_cast<int>(qualifiers.size());
    // The new list is made before the old one is disposed of, so a failure here leaves the series
    // unchanged.
    Handle qualified = NewQualifiedList(qualifiers, field);
    if (!qualified)
        return;
    DisposeHandle(director.lists.List(kQualifiedList));
    director.lists.List(kQualifiedList) = qualified;
    director.series.playerCount = field;
    director.series.finalRounds = 0;
    director.MakeRandomPairing(field, kFourSeats);
}

bool PairingResultTotals(const TournamentDirector& director, int list, int row,
                         std::int32_t plain[4], std::int32_t tournament[4]) {
    // Cleared first, so that a result that fails its check leaves zeros. With three seats the
    // fourth entry stays 0.
    for (int seat = 0; seat < 4; ++seat)
        plain[seat] = tournament[seat] = 0;
    Handle result = PairingResult(director, list, row);
    const std::int32_t size = GetHandleSize(result);
    if (director.seatsPerTable == kFourSeats) {
        // A result of exactly the header's size skips the soundness check and its totals are read
        // directly; anything else must pass the check.
        if (size != kGameListHeaderSize && !IsGameListSound(result))
            return false;
        const auto* head = static_cast<const GameListHeader*>(result);
        // A four-seat game list has one set of totals, so both outputs get the same numbers.
        for (int seat = 0; seat < kFourSeats; ++seat)
            plain[seat] = tournament[seat] = head->totals[seat];
        return true;
    }
    if (size != kSkatScoreHeaderSize && !IsSkatScoreListSound(result))
        return false;
    const auto* head = static_cast<const SkatScoreHeader*>(result);
    for (int seat = 0; seat < kThreeSeats; ++seat) {
        plain[seat] = head->total[seat];
        tournament[seat] = head->tournamentTotal[seat];
    }
    return true;
}

bool TournamentDirector::MakeQualificationRound() {
    Handle pairings = lists.List(kKeptPairingList);
    const int tables = ListCount(pairings);
    // Six tables give 6 winners and 3 extra tables, so 9 players qualify. The extra tables seat 9
    // as well: the 6 second places and the 3 best thirds.
    const int qualifiers = tables + tables / 2;
    const int rounds = tables / 2;
    const bool tournamentPoints = RanksByTournamentPoints(*this);

    std::vector<std::int16_t> winners;
    std::vector<ScorePoolEntry> seconds;
    std::vector<ScorePoolEntry> thirds;
    for (int row = 0; row < tables; ++row) {
        const PairingRow pairing = GetPairing(pairings, row);
        std::int32_t plain[4];
        std::int32_t tournament[4];
        PairingResultTotals(*this, kKeptPairingList, row, plain, tournament);
        for (int seat = 0; seat < kThreeSeats; ++seat) {
            const ScorePoolEntry entry{pairing.players[seat],
                                       tournamentPoints ? tournament[seat] : plain[seat]};
            const int place = RankingPlace(*this, kKeptPairingList, row, seat);
            if (place == kWinnerPlace)
                winners.push_back(entry.player);
            else if (place == kSecondPlace)
                seconds.push_back(entry);
            else
                thirds.push_back(entry);
        }
    }
    // Only the thirds need sorting, because all second places enter the pool and are then drawn at
    // random.
    SortByScoreDescending(thirds);
    const std::size_t bestThirds = std::min(thirds.size(), static_cast<std::size_t>(rounds));
    seconds.insert(seconds.end(), thirds.begin(), thirds.begin() + bestThirds);
    std::vector<ScorePoolEntry>& pool = seconds; // the second places and the best thirds

    // The winners take the first entries; the rest stay -1 until the extra tables have been
    // played.
    Handle qualified = NewQualifiedList(winners, qualifiers);
    if (!qualified)
        return false;
    std::vector<PairingRow> rows(static_cast<std::size_t>(rounds), PairingRow{});
    bool participantSeated = false;
    for (PairingRow& row : rows) {
        ClearPairingRow(row);
        row.players[3] = -1;
        for (int seat = 0; seat < kThreeSeats; ++seat) {
            row.players[seat] = static_cast<std::int16_t>(
                DrawFromScorePool(pool.data(), static_cast<int>(pool.size())));
            // A seat whose player is not a named participant is flagged as missing in the pairing.
            if (IsNamedParticipant(*this, row.players[seat]))
                participantSeated = true;
            else
                row.flags |= static_cast<std::uint8_t>(1 << (kMissingShift + seat));
        }
    }
    // Both new lists must exist before an old one is replaced. If this one fails, the qualified
    // list just made is freed and the series keeps its former lists.
    Handle list = NewPairingList(rows);
    if (!list) {
        DisposeHandle(qualified);
        return false;
    }
    DisposeHandle(lists.List(kQualifiedList));
    lists.List(kQualifiedList) = qualified;
    InstallPairingList(*this, list);
    series.tablesPerDay = series.pairingCount = static_cast<std::int16_t>(rounds);
    // True only if a named participant sits at one of the extra tables; a failed allocation above
    // also gives false.
    return participantSeated;
}

void TournamentDirector::MakePlayoffRound() {
    // The qualification winners join the table winners of the open round.
    if (Handle qualified = lists.List(kQualifiedList)) {
        // The kept pairings give the number of direct winners, so this has to be read before that
        // list is disposed of below. After six tables the winners of the three extra tables go
        // into entries 6, 7 and 8.
        const int direct = ListCount(lists.List(kKeptPairingList));
        const int rounds = ListCount(lists.List(kPairingList));
        auto* entries = static_cast<std::int16_t*>(qualified) + 1;
        for (int row = 0; row < rounds && direct + row < ListCount(qualified); ++row)
            entries[direct + row] =
                static_cast<std::int16_t>(TableWinner(*this, kPairingList, row));
    }

    DisposeHandle(lists.List(kKeptPairingList));
    lists.List(kKeptPairingList) = nullptr;
    for (Handle result : lists.Results(kKeptPairingList))
        DisposeHandle(result);
    lists.Results(kKeptPairingList).clear();

    // Half the field goes on: 18 players at six tables become 9, which matches the 6 direct
    // winners and the 3 from the extra tables.
    series.playerCount /= 2;
    series.finalRounds = 0;
    MakeRandomPairing(series.playerCount, seatsPerTable);
}
