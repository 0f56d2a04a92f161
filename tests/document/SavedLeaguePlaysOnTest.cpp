// A league under way that went through a file plays on as the league that was saved: the
// director that reads it back books the same tables into the same standings, places and
// results as the director that wrote it.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "SavedDirectorSeries.h"
#include "SavedGameReads.h"
#include "SavedGameTable.h"
#include "SavedSkatTable.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Handles.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"

namespace {

using directed::Bytes;
using directed::DirectorBytes;

// A Skat league director of n computer participants, started and under way.
struct LeagueDirector {
    explicit LeagueDirector(int n) {
        rules.SetDefaults();
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = static_cast<std::int16_t>(n);
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
        director.SetGameKind(0);
    }
    // A finished table of the pairing with the games and totals drawn from the random source.
    void Book(int pairing, std::mt19937& random) {
        const PairingRow row = GetPairing(director.lists.List(kPairingList), pairing);
        SkatController skat;
        const int games = 1 + static_cast<int>(random() % 3);
        skat.listHandle = NewHandle(SkatScoreListSize(games));
        std::memset(skat.listHandle, 0, static_cast<std::size_t>(SkatScoreListSize(games)));
        SkatScoreHeader& head = *SkatScoreHead(skat.listHandle);
        head.count = games;
        for (int seat = 0; seat < 3; ++seat) {
            head.total[seat] = static_cast<std::int32_t>(random() % 241) - 120;
            head.tournamentTotal[seat] = static_cast<std::int32_t>(random() % 481) - 160;
        }
        TableRow table;
        table.controller = &skat;
        table.pairing = static_cast<std::int16_t>(pairing);
        for (int seat = 0; seat < 3; ++seat)
            table.players[seat] = row.players[seat];
        director.StoreTableResult(table);
        table.controller = nullptr;
    }
    Settings rules;
    FourPlayerDirector director;
};

TEST(SavedLeaguePlaysOnTest, ALeagueReadBackBooksItsTablesAsTheSavedOne) {
    constexpr int kPlayers = 9, kBookedBefore = 7, kBookedAfter = 12;
    for (bool otherOrder : {false, true}) {
        SCOPED_TRACE(otherOrder ? "the other byte order" : "this machine's order");
        LeagueDirector saved(kPlayers);
        saved.director.StartSeries();
        saved.director.BeginPlay(1);
        std::mt19937 random(17);
        for (int pairing = 0; pairing < kBookedBefore; ++pairing)
            saved.Book(pairing, random);

        // The league goes through a file, in place of the series of the player's Skat table.
        saved_skat::SkatTable writer(41);
        writer.block = saved.director.series;
        writer.lists.Exchange(saved.director.lists);
        ByteImage file = writer.Save();
        writer.lists.Exchange(saved.director.lists);
        if (otherOrder) {
            ASSERT_TRUE(SwapGameFile(file, false));
        }
        saved_skat::SkatTable reader(43);
        ReadInto(file, reader);
        LeagueDirector read(kPlayers);
        read.director.series = reader.block;
        read.director.lists.Exchange(reader.lists);
        ASSERT_EQ(DirectorBytes(read.director), DirectorBytes(saved.director));

        // Both play on alike: the same tables booked give the same standings and results.
        std::mt19937 first(99), second(99);
        for (int pairing = kBookedBefore; pairing < kBookedAfter; ++pairing) {
            saved.Book(pairing, first);
            read.Book(pairing, second);
        }
        EXPECT_EQ(DirectorBytes(read.director), DirectorBytes(saved.director));
        const PairingRow last = GetPairing(read.director.lists.List(kPairingList),
                                           kBookedAfter - 1);
        EXPECT_EQ(last.flags & kPairingDone, kPairingDone);
        int tables = 0;
        Handle standings = read.director.lists.List(kStandingsList);
        for (int i = 0; i < ListCount(standings); ++i)
            tables += GetStanding(standings, i).tables;
        EXPECT_EQ(tables, 3 * kBookedAfter) << "every seat of every booked table counted once";
    }
}

} // namespace
