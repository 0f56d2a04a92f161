// A league and a tournament of each line (Skat at tables of three, Doppelkopf and Schafkopf at
// tables of four), saved at every turn of the series through the real writer and read back
// through the real reader (the one File > Open uses): the file reads back byte for byte, the
// director that takes it up holds what the saving one held, and both go on alike to the next
// game day.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "SavedDirectorSeries.h"
#include "SavedDoppelkopfTable.h"
#include "SavedGameReads.h"
#include "SavedGameTable.h"
#include "SavedSkatTable.h"
#include "document/GameDocument.h"
#include "platform/Random.h"

namespace {

using directed::DirectedSeries;
using directed::Turn;

// The pairings of the day shown (every pairing of a tournament's round) done and not done.
std::pair<int, int> DayPairings(const TournamentDirector& d) {
    Handle pairings = d.lists.List(kPairingList);
    int done = 0, open = 0;
    for (int i = 0; i < ListCount(pairings); ++i) {
        const PairingRow row = GetPairing(pairings, i);
        if (d.series.seriesMode == kLeagueMode && row.day != d.series.currentGameDay)
            continue;
        ++((row.flags & kPairingDone) ? done : open);
    }
    return {done, open};
}

// Whether the series stands where the turn says.
void ExpectAtTurn(const DirectedSeries& s, Turn turn) {
    const SeriesBlock& b = s.director.series;
    const auto [done, open] = DayPairings(s.director);
    switch (turn) {
    case Turn::kDrawn:
        EXPECT_EQ(done, 0);
        EXPECT_GT(open, 0);
        break;
    case Turn::kOneTableLeft:
        EXPECT_GT(done, 0);
        EXPECT_EQ(open, 1);
        break;
    case Turn::kDayPlayed:
        EXPECT_EQ(open, 0);
        break;
    case Turn::kNextDay:
        EXPECT_EQ(done, 0);
        if (s.director.seatsPerTable == 3 && !s.League()) {
            // The day counts on when the qualification round is over.
            EXPECT_EQ(b.currentGameDay, 1);
            EXPECT_EQ(b.finalRounds, 1) << "the qualification round";
            EXPECT_NE(s.director.lists.List(kKeptPairingList), nullptr);
        } else {
            EXPECT_EQ(b.currentGameDay, 2);
        }
        break;
    case Turn::kLastDay:
        EXPECT_TRUE(s.OnLastDay());
        EXPECT_EQ(done, 0);
        break;
    case Turn::kDecided:
        if (s.League()) {
            EXPECT_EQ(b.currentGameDay, b.gameDays + 1);
        } else {
            EXPECT_TRUE(s.OnLastDay());
            EXPECT_EQ(open, 0);
        }
        break;
    }
}

// Saves the series at the turn from a table of its line, reads it into another table and a
// director of its own, and plays both directors on by a change of game day.
template <class TableType>
void ExpectTurnGoesOn(std::int32_t kind, std::int16_t mode, const directed::TurnCase& c) {
    SCOPED_TRACE(std::string(mode == kLeagueMode ? "league: " : "tournament: ") + c.name);
    SeedRandom(static_cast<std::uint32_t>(300 + kind));
    DirectedSeries saved(kind, mode);
    saved.Start();
    saved.Reach(c.turn);
    ASSERT_EQ(saved.director.series.seriesMode, mode) << "the series is arranged";
    ASSERT_EQ(saved.director.seatsPerTable, kind == 0 ? 3 : 4);
    ExpectAtTurn(saved, c.turn);
    const auto before = directed::DirectorBytes(saved.director);

    TableType writer(41);
    saved.Lend(writer);
    const ByteImage file = writer.Save();
    saved.Return(writer);

    TableType reader(43);
    StagedGame staged;
    ASSERT_EQ(ReadGameFile(file, reader.Set(), &staged), ReadOutcome::kRead);
    CommitGameFile(staged, reader.Set(), true);
    const ByteImage again = reader.Save();
    ASSERT_EQ(again, file) << "the file read back differs at " << FirstDifference(again, file);
    DirectedSeries read(kind, mode);
    read.Return(reader);
    ASSERT_EQ(directed::DirectorBytes(read.director), before);

    // As opening a saved game does, both seat their tables again; then a seat asks for the
    // change of game day.
    for (DirectedSeries* series : {&saved, &read}) {
        series->director.personQualifies = false;
        series->director.ResetSeats();
        series->director.BeginPlay(1);
        SeedRandom(9004);
        series->ChangeDay();
    }
    EXPECT_EQ(directed::DirectorBytes(read.director), directed::DirectorBytes(saved.director));
    if (c.turn != Turn::kDecided) {
        EXPECT_NE(directed::DirectorBytes(saved.director), before) << "the series went on";
    }
}

template <class TableType> void ExpectEveryTurnGoesOn(std::int32_t kind) {
    for (std::int16_t mode : {kLeagueMode, kTournamentMode})
        for (const directed::TurnCase& c : directed::kTurns)
            ExpectTurnGoesOn<TableType>(kind, mode, c);
}

TEST(SavedDirectorSeriesTest, SkatSeriesSavedAtEachTurnReadBackAndGoOn) {
    ExpectEveryTurnGoesOn<saved_skat::SkatTable>(0);
}

TEST(SavedDirectorSeriesTest, DoppelkopfSeriesSavedAtEachTurnReadBackAndGoOn) {
    ExpectEveryTurnGoesOn<DkTable>(1);
}

TEST(SavedDirectorSeriesTest, SchafkopfSeriesSavedAtEachTurnReadBackAndGoOn) {
    ExpectEveryTurnGoesOn<Table>(2);
}

// Before a save is written its image is read as File > Open reads it: a tournament at tables
// of four opens again, one of players no tournament has does not; the check draws nothing from
// the program's random numbers.
TEST(SavedDirectorSeriesTest, TheCheckBeforeASaveAnswersAsTheOpenWill) {
    DirectedSeries cup(2, kTournamentMode);
    cup.Start();
    Table table(61);
    cup.Lend(table);
    for (const auto& [players, outcome] :
         {std::pair{16, ReadOutcome::kRead}, std::pair{18, ReadOutcome::kDamaged}}) {
        SCOPED_TRACE(players);
        table.block.participantCount = players;
        const ByteImage image = table.Save();
        SeedRandom(77);
        const std::vector<int> draws = NextDraws();
        SeedRandom(77);
        EXPECT_EQ(GameDocument::CheckReadsBack(image, table.Set()), outcome);
        EXPECT_EQ(NextDraws(), draws);
        StagedGame staged;
        EXPECT_EQ(ReadGameFile(image, table.Set(), &staged), outcome);
    }
}

} // namespace
