// The tournament director's lists built by hand for the saved-game tests: rows as the
// director lays them out, results of both shapes (a finished table's whole list and the
// header of a tallied pairing) for Skat and for the four-seat games, and the series block of
// a league under way.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "games/fourseat/GameList.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Handles.h"
#include "records/DirectorLists.h"
#include "records/SeriesBlock.h"

namespace lists {

struct Pairing {
    std::int16_t day;
    std::array<std::int16_t, 4> players;
    std::uint8_t flags = 0;               // bit 0 done
    std::array<std::uint8_t, 8> places{}; // plain, then tournament places
};

inline void Put16(std::uint8_t* at, int value) {
    const auto v = static_cast<std::int16_t>(value);
    std::memcpy(at, &v, 2);
}

inline void Put32(std::uint8_t* at, std::int32_t value) {
    std::memcpy(at, &value, 4);
}

inline Handle MakePairings(const std::vector<Pairing>& rows) {
    Handle list = NewHandle(2 + kPairingRowSize * static_cast<int>(rows.size()));
    auto* bytes = static_cast<std::uint8_t*>(list);
    Put16(bytes, static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::uint8_t* at = bytes + 2 + kPairingRowSize * r;
        Put16(at, rows[r].day);
        for (int seat = 0; seat < 4; ++seat)
            Put16(at + 2 + 2 * seat, rows[r].players[seat]);
        at[10] = rows[r].flags;
        std::memcpy(at + 13, rows[r].places.data(), 8);
    }
    return list;
}

// n participants, the first named of them joined by name; names, club ids and styles vary
// with the seed.
inline Handle MakeParticipants(int n, int named, int seed) {
    Handle list = NewHandle(4 + kParticipantRowSize * n);
    auto* bytes = static_cast<std::uint8_t*>(list);
    Put16(bytes, named);
    Put16(bytes + 2, n);
    for (int i = 0; i < n; ++i) {
        std::uint8_t* at = bytes + 4 + kParticipantRowSize * i;
        Put16(at, i);
        const std::string name = "Player " + std::to_string(i * seed % 997) + " of the club";
        std::memcpy(at + 2, name.c_str(), name.size() + 1);
        Put32(at + 31, i < named ? 100000 + seed * 7 + i : 0);
        at[35] = static_cast<std::uint8_t>(i < named ? 25 : 9 + (i + seed) % 24);
    }
    return list;
}

inline Handle MakeStandings(int n, int seed) {
    Handle list = NewHandle(2 + kStandingsRowSize * n);
    auto* bytes = static_cast<std::uint8_t*>(list);
    Put16(bytes, n);
    for (int i = 0; i < n; ++i) {
        std::uint8_t* at = bytes + 2 + kStandingsRowSize * i;
        at[0] = static_cast<std::uint8_t>(i + 1);
        at[1] = static_cast<std::uint8_t>((i * 7 + seed) % n);
        Put16(at + 2, i % 5);
        Put16(at + 4, i * 3 + seed);
        Put16(at + 6, i * 2 + seed);
        Put32(at + 8, -70000 + 1000 * i + seed);
        Put32(at + 12, 90000 - 1000 * i - seed);
    }
    return list;
}

inline Handle MakeQualified(const std::vector<std::int16_t>& players) {
    Handle list = NewHandle(2 + 2 * static_cast<int>(players.size()));
    auto* bytes = static_cast<std::uint8_t*>(list);
    Put16(bytes, static_cast<int>(players.size()));
    for (std::size_t i = 0; i < players.size(); ++i)
        Put16(bytes + 2 + 2 * i, players[i]);
    return list;
}

// A result of a Skat table: count games (-1: the header alone), every value set from the seed
// so that a value turned wrongly or left out shows.
inline Handle MakeSkatResult(int count, int seed) {
    const std::int32_t size =
        count < 0 ? kSkatScoreHeaderSize : SkatScoreListSize(static_cast<std::int32_t>(count));
    Handle list = NewHandle(size);
    auto* bytes = static_cast<std::uint8_t*>(list);
    for (std::int32_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed * 13 + i * 29 + 1);
    SkatScoreHead(list)->count = count < 0 ? 77 + seed : count; // a header's count is its own
    return list;
}

// A result of a four-seat table likewise.
inline Handle MakeGameListResult(int count, int seed) {
    const std::int32_t size =
        count < 0 ? kGameListHeaderSize : GameListSize(static_cast<std::int32_t>(count));
    Handle list = NewHandle(size);
    auto* bytes = static_cast<std::uint8_t*>(list);
    for (std::int32_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed * 17 + i * 31 + 3);
    GameListHead(list)->count = count < 0 ? 55 + seed : count;
    return list;
}

inline Handle MakeResult(std::int32_t kind, int count, int seed) {
    return kind == 0 ? MakeSkatResult(count, seed) : MakeGameListResult(count, seed);
}

// The groups of k among n (n over k), counted the long way.
inline int Groups(int n, int k) {
    std::vector<int> row(static_cast<std::size_t>(k) + 1, 0);
    row[0] = 1;
    for (int i = 1; i <= n; ++i)
        for (int j = k; j >= 1; --j)
            row[static_cast<std::size_t>(j)] += row[static_cast<std::size_t>(j) - 1];
    return row[static_cast<std::size_t>(k)];
}

// Every group of seats players among n, in order, on days 1.. in turn; the first ones done.
inline std::vector<Pairing> LeaguePairings(int n, int seats, int days, int done) {
    std::vector<Pairing> rows;
    std::array<int, 4> group{0, 1, 2, 3};
    for (;;) {
        Pairing row{};
        row.day = static_cast<std::int16_t>(static_cast<int>(rows.size()) % days + 1);
        for (int seat = 0; seat < 4; ++seat)
            row.players[seat] = static_cast<std::int16_t>(seat < seats ? group[seat] : -1);
        if (static_cast<int>(rows.size()) < done) {
            row.flags = 1;
            row.places = {2, 1, 0, 0, 0, 2, 1, 0};
        }
        rows.push_back(row);
        int at = seats - 1;
        while (at >= 0 && group[at] == n - seats + at)
            --at;
        if (at < 0)
            return rows;
        ++group[at];
        for (int next = at + 1; next < seats; ++next)
            group[next] = group[next - 1] + 1;
    }
}

// The block of a league of n players at tables of the kind's seats, on the day given.
inline SeriesBlock LeagueBlock(std::int32_t kind, int n, int day) {
    const int seats = kind == 0 ? 3 : 4;
    SeriesBlock block{};
    block.gameKind = kind;
    for (int i = 0; i < 50; ++i)
        block.reserved[i] = static_cast<std::int16_t>(i * 3 - 20);
    block.participantCount = n;
    block.started = 1;
    block.seriesMode = 2;
    block.currentGameDay = static_cast<std::int16_t>(day);
    block.pairingCount = static_cast<std::int16_t>(Groups(n, seats));
    block.tablesPerDay = static_cast<std::int16_t>(n / seats);
    // Whole days, and a last one for the groups left over.
    block.gameDays =
        static_cast<std::int16_t>((block.pairingCount + block.tablesPerDay - 1) / block.tablesPerDay);
    block.gamesPerPairing = 36;
    block.playerCount = n;
    return block;
}

// A league under way on its block: every pairing, the first ones done with results of both
// shapes (and one done without a result), the participants (two joined by name), standings,
// a qualified pool with a drawn entry, and kept pairings with results.
inline void FillLeague(DirectorLists& lists, const SeriesBlock& block, int seed) {
    const int n = block.participantCount;
    const int seats = block.gameKind == 0 ? 3 : 4;
    const int done = 5;
    const int counts[] = {3, -1, 0, 12};
    lists.Clear();
    lists.List(kPairingList) = MakePairings(LeaguePairings(n, seats, block.gameDays, done));
    std::vector<Handle>& results = lists.Results(kPairingList);
    results.assign(static_cast<std::size_t>(block.pairingCount), nullptr);
    for (int row = 0; row < 4 && row < block.pairingCount; ++row)
        results[static_cast<std::size_t>(row)] =
            MakeResult(block.gameKind, counts[row], seed + row);
    lists.List(kParticipantList) = MakeParticipants(n, 2, seed);
    lists.List(kStandingsList) = MakeStandings(n, seed);
    lists.List(kQualifiedList) = MakeQualified({2, -1, 0, static_cast<std::int16_t>(n - 1)});
    std::vector<Pairing> kept = LeaguePairings(n, seats, block.gameDays, 2);
    kept.resize(3);
    lists.List(kKeptPairingList) = MakePairings(kept);
    lists.Results(kKeptPairingList) = {MakeResult(block.gameKind, 2, seed + 9),
                                       MakeResult(block.gameKind, -1, seed + 10), nullptr};
}

} // namespace lists
