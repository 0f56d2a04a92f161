// The start of play: computer participants complete the list with names by the wrap rule and
// styles, and pairing seats without a participant are marked missing.
#include <cstring>
#include <string>

#include "DirectorFixture.h"
#include "platform/StringLists.h"
#include "platform/Random.h"

namespace {

std::string ComputerName(int n) {
    char name[256] = {};
    GetIndString(name, 1500, static_cast<std::int16_t>(n));
    return name;
}

TEST_F(DirectorTest, ComputerParticipantsWithoutNamedOnesTakeFixedStyles) {
    Start(kLeagueMode, 7);
    director.BeginPlay(0);
    EXPECT_EQ(director.series.started, 0);
    EXPECT_EQ(Participants().size(), 0u) << "not started: nothing completed";

    director.BeginPlay(1);
    EXPECT_EQ(director.series.started, 1);
    const std::vector<ParticipantRow> rows = Participants();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(NamedParticipants(director.lists.List(kParticipantList)), 0);
    const int fixedStyles[] = {9, 10, 11, 12, 14, 15, 16}; // the rotation with mask bit 0x1
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(+rows[i].player, i);
        EXPECT_EQ(+rows[i].style, fixedStyles[i]) << i;
        EXPECT_EQ(+rows[i].clubId, 0);
    }
    EXPECT_EQ(std::string(rows[3].name), ComputerName(3));
    EXPECT_FALSE(ComputerName(3).empty());
    for (const Pairing& pairing : Pairings())
        EXPECT_EQ(pairing.flags & 0x1E, 0x0E) << "the computer plays every seat";
}

TEST_F(DirectorTest, NamedParticipantsShiftTheComputerNamesAndDrawStyles) {
    Start(kTournamentMode, 60);
    JoinByName(director, "Anna");
    JoinByName(director, "Bert");
    SeedRandom(3);
    director.BeginPlay(1);
    const std::vector<ParticipantRow> rows = Participants();
    ASSERT_EQ(rows.size(), 60u);
    EXPECT_EQ(NamedParticipants(director.lists.List(kParticipantList)), 2);
    EXPECT_EQ(std::string(rows[0].name), "Anna");
    EXPECT_EQ(+rows[1].style, kJoinedHumanStyle);
    // Names wrap after the 48 computer names that follow the two named players.
    for (int i : {2, 3, 5, 49, 50, 53})
        EXPECT_EQ(std::string(rows[i].name), ComputerName(i % 48 + 2)) << i;
    EXPECT_EQ(std::string(rows[50].name), ComputerName(4));
    bool drawn = false;
    for (int i = 2; i < 60; ++i) {
        // The default mask allows these styles only.
        const int style = rows[i].style;
        const bool allowed = (style >= 19 && style <= 22) || (style >= 24 && style <= 27) ||
                             (style >= 29 && style <= 32);
        EXPECT_TRUE(allowed) << i << " style " << style;
        drawn = drawn || style != rows[i - 1].style;
    }
    EXPECT_TRUE(drawn);
    for (const Pairing& pairing : Pairings())
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ((pairing.flags >> (1 + seat)) & 1, pairing.players[seat] >= 2 ? 1 : 0);
}

TEST_F(DirectorTest, SeatsOfComputerPlayersAreMissing) {
    Start(kLeagueMode, 6);
    JoinByName(director, "Anna");
    JoinByName(director, "Bert");
    director.BeginPlay(1);
    ASSERT_EQ(Participants().size(), 6u);
    for (const Pairing& pairing : Pairings()) {
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ((pairing.flags >> (1 + seat)) & 1, pairing.players[seat] >= 2 ? 1 : 0)
                << pairing.players[0] << pairing.players[1] << pairing.players[2];
        EXPECT_EQ(pairing.flags & 0x10, 0) << "no fourth seat";
    }
    // Without a connected player the named ones count as computer players again.
    director.connectedPlayers.clear();
    director.BeginPlay(1);
    EXPECT_EQ(NamedParticipants(director.lists.List(kParticipantList)), 0);

    // A single table: the computer seats are named by their seat.
    Start(kSingleTableMode, 0);
    director.ClearNameList();
    director.BeginPlay(1);
    const std::vector<ParticipantRow> rows = Participants();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::string(rows[0].name), std::string(rules.body.playerNames[0]).substr(0, 27));
    EXPECT_EQ(std::string(rows[2].name), std::string(rules.body.playerNames[2]).substr(0, 27));
}

// Ending a series ends it whoever runs the tables: it is no longer marked as begun. Only a
// series whose tables the director runs gives up its value.
TEST_F(DirectorTest, EndingASeriesMarksItNotBegunWhoeverRunsTheTables) {
    for (std::uint8_t runsTables : {0, 1}) {
        gDirectorRunsTables = runsTables;
        Start(kLeagueMode, 7);
        director.SetSeriesParameters(5, 3);
        director.BeginPlay(1);
        ASSERT_EQ(director.series.started, 1);
        director.EndSeriesCall();
        EXPECT_EQ(director.series.started, 0) << +runsTables;
        EXPECT_EQ(director.seriesValue, runsTables ? 0 : 5) << +runsTables;
    }
    gDirectorRunsTables = 0;
}

} // namespace
