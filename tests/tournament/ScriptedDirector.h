// A director whose notes to the players are recorded and whose missing games are "tallied" with
// results the test chooses, so that rounds and game days can be followed without playing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "games/skat/SkatScoreList.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameDays.h"
#include "tournament/Tables.h"

#include "DirectorFixture.h"

struct ToldInfo {
    int player;
    int type;
    std::int32_t code; // type 2
    std::string text;  // type 6
};

// The places of three distinct totals: 2 the highest, 0 the lowest.
inline void PlacesOf(const std::int32_t totals[3], std::uint8_t places[3]) {
    for (int seat = 0; seat < 3; ++seat) {
        places[seat] = 0;
        for (int other = 0; other < 3; ++other)
            places[seat] += totals[seat] > totals[other];
    }
}

class ScriptedDirector : public FourPlayerDirector {
  public:
    // The totals a pairing's seats get when it is tallied (row index, totals out).
    std::function<void(int row, std::int32_t totals[3])> scoreOf;
    std::vector<ToldInfo> told;
    std::vector<int> talliedDays;

    int TellInfo(int player, int type, const void* data) override {
        ToldInfo info{player, type, 0, {}};
        if (type == kInfoNote)
            std::memcpy(&info.code, data, sizeof info.code);
        else if (data)
            info.text = static_cast<const char*>(data);
        told.push_back(info);
        return 0;
    }

    // The claims that reach the table: player, table, flag.
    std::vector<std::vector<int>> claims;
    void SeatClaim(int player, int table, int flag) override {
        claims.push_back({player, table, flag});
    }

    void TallyMissingGames(int day, int, bool) override {
        talliedDays.push_back(day);
        Handle pairings = lists.List(kPairingList);
        for (int i = 0; i < ListCount(pairings); ++i) {
            const PairingRow row = GetPairing(pairings, i);
            if ((row.flags & kPairingDone) || (series.seriesMode == kLeagueMode && row.day != day))
                continue;
            std::int32_t totals[3] = {10 * i + 1, 10 * i + 2, 10 * i + 3};
            if (scoreOf)
                scoreOf(i, totals);
            Book(i, totals);
        }
    }

    // Stores a pairing's result as a tally does: the score list's header with the totals (the
    // tournament totals alike), its places, done.
    // A table still playing the pairing is closed first.
    void Book(int index, const std::int32_t totals[3]) {
        for (int t = static_cast<int>(tables.size()) - 1; t >= 0; --t)
            if (tables[t].pairing == index)
                RemoveTable(*this, t);
        Handle pairings = lists.List(kPairingList);
        PairingRow row = GetPairing(pairings, index);
        Handle result = NewHandle(kSkatScoreHeaderSize);
        auto* head = static_cast<SkatScoreHeader*>(result);
        for (int seat = 0; seat < 3; ++seat)
            head->total[seat] = head->tournamentTotal[seat] = totals[seat];
        std::vector<Handle>& results = lists.Results(kPairingList);
        results.resize(static_cast<std::size_t>(ListCount(pairings)), nullptr);
        DisposeHandle(results[index]);
        results[index] = result;
        PlacesOf(totals, row.plainPlaces);
        PlacesOf(totals, row.tournamentPlaces);
        row.flags |= kPairingDone;
        PutPairing(pairings, index, row);
    }

    std::vector<std::int32_t> Notes() const {
        std::vector<std::int32_t> codes;
        for (const ToldInfo& info : told)
            if (info.type == kInfoNote)
                codes.push_back(info.code);
        return codes;
    }
};

class ScriptedDirectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
    }

    void Start(std::int16_t mode, int players) {
        rules.body.tableMode = mode;
        rules.body.seriesPlayers = static_cast<std::int16_t>(players);
        director.SetGameKind(0);
        director.StartSeries();
    }

    void Join(const char* name) { JoinByName(director, name); }

    void ChangeDay(int player = 0) {
        director.SeatCommand(player, kCommandChangeGameDay, nullptr, 0);
    }

    std::vector<PairingRow> Rows(int list = kPairingList) const {
        std::vector<PairingRow> rows;
        Handle handle = director.lists.List(list);
        for (int i = 0; i < ListCount(handle); ++i)
            rows.push_back(GetPairing(handle, i));
        return rows;
    }

    Settings rules;
    ScriptedDirector director;
};
