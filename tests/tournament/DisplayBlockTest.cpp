// The blocks the windows and networked tables fetch from the director, read back byte by byte
// at their fixed offsets, and a player's score list turned to its own seat.
#include <cstring>
#include <set>
#include <string>

#include "ScriptedDirector.h"
#include "games/skat/SkatScoreList.h"
#include "support/AlertRecorder.h"

namespace {

class DisplayBlockTest : public ScriptedDirectorTest {
  protected:
    // Both tables of the open round booked with Anna (player 0) second at hers, so that she
    // plays the qualification round; then the day changes.
    void BookFirstRoundWithAnnaSecond() {
        // At Anna's table the swap puts the 20 at her seat, between 10 and 30: from seat 0 the
        // totals become 20, 10, 30. At seat 1 it changes nothing, and the table without her keeps
        // the totals as written.
        for (int i = 0; i < 2; ++i) {
            const PairingRow row = Rows()[i];
            std::int32_t totals[3] = {10, 20, 30};
            for (int seat = 0; seat < 3; ++seat)
                if (row.players[seat] == 0)
                    std::swap(totals[seat], totals[1]);
            director.Book(i, totals);
        }
        ChangeDay(0);
    }
};

// Copies the bytes because the block is packed: a 16-bit field at offset 11 or a 32-bit one at 13
// + 133 need not be aligned for a direct read. T sets how many bytes are read.
template <typename T> T At(Handle block, int offset) {
    T value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(block) + offset, sizeof value);
    return value;
}

// Reads up to the terminating zero, so the name must end within its 33-byte slot.
std::string NameAt(Handle block, int offset) {
    return std::string(static_cast<const char*>(block) + offset);
}

// Five 16-bit words, one byte at offset 10 and one more word at 11 make the 13 bytes.
constexpr int kPairingHeader = 13;
// Each row has room for four seats: the round's byte, four names of 33 bytes, two sets of four
// 32-bit totals at 133 and 149, two sets of four place bytes at 165 and 169, four computer marks
// at 173 and the state at 177.
constexpr int kPairingRow = 178;
constexpr int kDayHeader = 6;
// The same row without the round's byte and the computer marks, 178 - 1 - 4, so the totals start
// at 132 and the state sits at 172.
constexpr int kDayRow = 173;

// Bits 1 to 3 stand for the three seats, each set when no person sits there. Flags of 0x0C mean a
// person at the first seat; 0x0E means computers alone.
bool HasPerson(const PairingRow& row) {
    return (row.flags & 0x0E) != 0x0E;
}

TEST_F(DisplayBlockTest, ThePairingBlockListsPeoplesPairingsFirst) {
    Start(kLeagueMode, 6);
    Join("Anna");
    Join("Bert");
    director.BeginPlay(1);
    const std::vector<PairingRow> rows = Rows();
    const std::int32_t totals[3] = {-30, 120, 45};
    director.Book(3, totals);
    TableRow table;
    table.pairing = 5;
    ClearTables(director);
    director.tables = {table};

    // Display order: pairings with a person, then the computers' own, each in list order.
    std::vector<int> order;
    // Of the 20 pairings of six players in threes, the four with neither player 0 nor player 1
    // come in the second pass, behind the other 16.
    for (const bool person : {true, false})
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (HasPerson(rows[i]) == person)
                order.push_back(i);

    Handle block = nullptr;
    director.FetchPairingDisplay(0, 10, &block); // room for 20 rows
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GetHandleSize(block), kPairingHeader + 20 * kPairingRow);
    EXPECT_EQ(At<std::int16_t>(block, 0), 20);
    EXPECT_EQ(At<std::int16_t>(block, 2), 20);
    EXPECT_EQ(At<std::int16_t>(block, 4), 1);
    EXPECT_EQ(At<std::int16_t>(block, 6), 20);
    EXPECT_EQ(At<std::int16_t>(block, 8), 6);
    EXPECT_EQ(At<std::uint8_t>(block, 10), 0);
    EXPECT_EQ(At<std::int16_t>(block, 11), 20);
    for (std::size_t r = 0; r < order.size(); ++r) {
        SCOPED_TRACE(r);
        const int i = order[r];
        const int base = kPairingHeader + static_cast<int>(r) * kPairingRow;
        EXPECT_EQ(At<std::uint8_t>(block, base), 0);
        for (int seat = 0; seat < 3; ++seat) {
            const int player = rows[i].players[seat];
            const std::string expected =
                player == 0 ? "Anna"
                : player == 1
                    ? "Bert"
                    : std::string(
                          GetParticipant(director.lists.List(kParticipantList), player).name);
            EXPECT_EQ(NameAt(block, base + 1 + 33 * seat), expected);
            EXPECT_EQ(At<std::int32_t>(block, base + 133 + 4 * seat), i == 3 ? totals[seat] : 0);
            EXPECT_EQ(At<std::int32_t>(block, base + 149 + 4 * seat), i == 3 ? totals[seat] : 0);
            // Places count upwards to the winner: -30, 120 and 45 give 0, 2 and 1. Unplayed rows
            // hold 0 too, so only the state at 177 tells a last place from no result.
            EXPECT_EQ(At<std::uint8_t>(block, base + 165 + seat), i == 3 ? (seat == 1   ? 2
                                                                            : seat == 2 ? 1
                                                                                        : 0)
                                                                         : 0);
            EXPECT_EQ(At<std::uint8_t>(block, base + 169 + seat), i == 3 ? (seat == 1   ? 2
                                                                            : seat == 2 ? 1
                                                                                        : 0)
                                                                         : 0);
            EXPECT_EQ(At<std::uint8_t>(block, base + 173 + seat), player >= 2 ? 1 : 0);
        }
        EXPECT_EQ(NameAt(block, base + 1 + 33 * 3), "");
        // The state is 1 for a booked pairing, 2 for one that a table is playing and 0 for one
        // still to come.
        EXPECT_EQ(At<std::uint8_t>(block, base + 177), i == 3 ? 1 : i == 5 ? 2 : 0);
    }

    // Too little room: the rows that fit, and the inconsistency reported.
    ResetAlertRecorder();
    director.FetchPairingDisplay(0, 1, &block); // room for twice the two people
    EXPECT_EQ(At<std::int16_t>(block, 0), 4);
    EXPECT_EQ(At<std::int16_t>(block, 11), 4);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_NE(RecordedAlerts()[0].text.find("SpTab 1"), std::string::npos);
}

TEST_F(DisplayBlockTest, InTheQualificationRoundTheOpenRoundComesFirst) {
    Start(kTournamentMode, 6);
    Join("Anna");
    director.BeginPlay(1);
    // Anna comes second at her table and so plays the qualification round.
    BookFirstRoundWithAnnaSecond();
    ASSERT_EQ(director.series.finalRounds, 1);
    Handle block = nullptr;
    director.FetchPairingDisplay(0, 3, &block);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(At<std::int16_t>(block, 0), 3);
    // The three rows are the open round's two and the qualification round's one; the word at 2
    // counts the first two alone, and the byte at 10 is set.
    EXPECT_EQ(At<std::int16_t>(block, 2), 2);
    EXPECT_EQ(At<std::uint8_t>(block, 10), 1);
    // The first byte of a row tells its round: 0 for the open round, 1 for the qualification
    // round.
    EXPECT_EQ(At<std::uint8_t>(block, kPairingHeader), 0);
    EXPECT_EQ(At<std::uint8_t>(block, kPairingHeader + kPairingRow), 0);
    EXPECT_EQ(At<std::uint8_t>(block, kPairingHeader + 2 * kPairingRow), 1);
    EXPECT_EQ(At<std::uint8_t>(block, kPairingHeader + 177), 1); // the open round is done
    // The qualification round is seated at once: a table plays it.
    EXPECT_EQ(At<std::uint8_t>(block, kPairingHeader + 2 * kPairingRow + 177), 2);
}

TEST_F(DisplayBlockTest, TheGameDayBlockShowsOneDayAndIsRebuiltWhenStale) {
    Start(kLeagueMode, 6);
    Join("Anna");
    director.BeginPlay(1);
    const std::vector<PairingRow> rows = Rows();
    // Day 2 is booked while day 1 is current, so the block has to go by the day asked for and not
    // by the day in play.
    int firstOfDay2 = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].day == 2 && firstOfDay2 < 0)
            firstOfDay2 = i;
    const std::int32_t totals[3] = {7, -7, 0};
    director.Book(firstOfDay2, totals);

    Handle block = nullptr;
    director.FetchGameDayDisplay(0, 2, &block);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GetHandleSize(block), kDayHeader + 2 * kDayRow);
    EXPECT_EQ(At<std::int16_t>(block, 0), 2);
    EXPECT_EQ(At<std::int16_t>(block, 2), 2);
    EXPECT_EQ(At<std::int16_t>(block, 4), 10);
    const int player0 = rows[firstOfDay2].players[0];
    EXPECT_EQ(NameAt(block, kDayHeader),
              std::string(GetParticipant(director.lists.List(kParticipantList), player0).name));
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(At<std::int32_t>(block, kDayHeader + 132 + 4 * seat), totals[seat]);
        EXPECT_EQ(At<std::int32_t>(block, kDayHeader + 148 + 4 * seat), totals[seat]);
    }
    EXPECT_EQ(At<std::uint8_t>(block, kDayHeader + 164), 2);
    EXPECT_EQ(At<std::uint8_t>(block, kDayHeader + 165), 0);
    EXPECT_EQ(At<std::uint8_t>(block, kDayHeader + 166), 1);
    EXPECT_EQ(At<std::uint8_t>(block, kDayHeader + 168), 2);
    EXPECT_EQ(At<std::uint8_t>(block, kDayHeader + 172), 1);
    EXPECT_EQ(At<std::uint8_t>(block, kDayHeader + kDayRow + 172), 0);
    EXPECT_EQ(director.displayStale, 0);

    // Unchanged while nothing is stale; rebuilt once it is.
    director.Book(firstOfDay2 + 1, totals);
    // Reset by hand after the booking, so the block is knowingly out of date: the second row keeps
    // its state 0 until the flag is set, though its result is already stored.
    director.displayStale = 0;
    director.FetchGameDayDisplay(0, 2, &block);
    EXPECT_EQ(At<std::uint8_t>(block, kDayHeader + kDayRow + 172), 0);
    director.displayStale = 1;
    director.FetchGameDayDisplay(0, 2, &block);
    EXPECT_EQ(At<std::uint8_t>(block, kDayHeader + kDayRow + 172), 1);
}

// A tournament round's pairings carry no day of their own: the game-day window of the current
// day shows the round in play (the open round, then the qualification round), no other day any.
TEST_F(DisplayBlockTest, ATournamentsGameDayShowsTheRoundInPlay) {
    Start(kTournamentMode, 6);
    Join("Anna");
    director.BeginPlay(1);
    const int today = director.series.currentGameDay;
    Handle block = nullptr;
    director.FetchGameDayDisplay(0, today, &block);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(At<std::int16_t>(block, 0), 2);
    std::set<std::string> seated;
    int atTable = 0;
    for (int row = 0; row < 2; ++row) {
        for (int seat = 0; seat < 3; ++seat)
            seated.insert(NameAt(block, kDayHeader + row * kDayRow + 33 * seat));
        atTable += At<std::uint8_t>(block, kDayHeader + row * kDayRow + 172) == 2;
    }
    EXPECT_EQ(seated.size(), 6u); // every player once
    EXPECT_TRUE(seated.count("Anna"));
    EXPECT_EQ(atTable, 1); // Anna's table plays
    director.FetchGameDayDisplay(0, today + 1, &block);
    EXPECT_EQ(At<std::int16_t>(block, 0), 0);

    // Anna comes second and plays the qualification round: one table, seated at once.
    BookFirstRoundWithAnnaSecond();
    ASSERT_EQ(director.series.finalRounds, 1);
    // The day is read again instead of using today, because the change of day in between may have
    // moved it.
    director.FetchGameDayDisplay(0, director.series.currentGameDay, &block);
    ASSERT_EQ(At<std::int16_t>(block, 0), 1);
    EXPECT_EQ(At<std::uint8_t>(block, kDayHeader + 172), 2);
}

TEST_F(DisplayBlockTest, TheGameSetupBlockCarriesTheRulesAndFollowsTheDay) {
    // The ten rules take the values 1 to 10 in the order of their bytes in the block, so a field
    // written to the wrong place shows up as a wrong number.
    rules.body.sharedRuleA = 0x101; // its low byte goes
    rules.body.skatRamschOnPass = 2;
    rules.body.skatGrandBase24 = 3;
    rules.body.skatContraOn = 4;
    rules.body.skatLostHandFull = 5;
    rules.body.sharedRuleB = 6;
    rules.body.sharedRuleC = 7;
    rules.body.sharedRuleD = 8;
    rules.body.skatIllegalCardLoses = 9;
    rules.body.skatTournamentPoints = 10;
    rules.body.gamesPerPairing = 12;
    rules.body.skatDoublingTriggers = 0x12345;
    rules.body.skatDoublingGames = 3;
    Start(kLeagueMode, 9);
    Handle block = nullptr;
    director.FetchGameSetup(0, &block);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GetHandleSize(block), 28);
    EXPECT_EQ(At<std::int16_t>(block, 0), kLeagueMode);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(At<std::uint8_t>(block, 2 + i), i + 1) << i;
    // The words follow the mode and the ten rule bytes, 2 + 10 + 16 = 28 bytes in all. Nine
    // players in threes make 84 pairings, and three tables a day spread them over 28 days.
    const std::int16_t words[] = {9, 12, 1, 28, 84, 9, 0x2345, 3};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(At<std::int16_t>(block, 12 + 2 * i), words[i]) << i;

    director.series.currentGameDay = 4;
    // Fetching again into the same handle must give the new day, so the setup may not be kept from
    // the first fetch.
    director.FetchGameSetup(0, &block);
    EXPECT_EQ(At<std::int16_t>(block, 16), 4);
}

// A score list of two games as seat 0 sees it.
Handle TwoGameList() {
    // Each number is a base plus its seat, and seatValue adds ten for the second game, so that
    // after a turn a check can tell which seat and game a value came from.
    Handle list = NewHandle(SkatScoreListSize(2));
    auto* head = SkatScoreHead(list);
    head->count = 2;
    for (int seat = 0; seat < 3; ++seat) {
        head->total[seat] = 100 + seat;
        head->won[seat] = static_cast<std::int16_t>(10 + seat);
        head->lost[seat] = static_cast<std::int16_t>(20 + seat);
        head->tournamentTotal[seat] = 300 + seat;
    }
    for (int game = 0; game < 2; ++game) {
        SkatScoreRecord* record = SkatScoreRecordAt(list, game);
        for (int seat = 0; seat < 3; ++seat) {
            record->strategyCode[seat] = static_cast<std::uint8_t>(6 + seat);
            record->level[seat] = static_cast<std::uint8_t>(1 + seat);
            record->seatValue[seat] = static_cast<std::int16_t>(game * 10 + seat);
        }
        // The declarers and dealers together use all three seats, so each case of the turn is met.
        record->declarer = static_cast<std::int16_t>(game == 0 ? 0 : 2);
        record->dealer = static_cast<std::int16_t>(game == 0 ? 1 : 0);
    }
    return list;
}

TEST_F(DisplayBlockTest, ThePlayersScoreListIsTurnedToItsOwnSeat) {
    Start(kLeagueMode, 6);
    director.BeginPlay(1);
    Handle list = TwoGameList();
    // The list goes in as the result of pairing 0, and the table below names pairing 0: the player
    // leads to its table, and the table's pairing to the list.
    director.lists.Results(kPairingList)[0] = list;
    TableRow table;
    table.players[0] = 5;
    table.players[1] = 7;
    table.players[2] = 9;
    table.pairing = 0;
    ClearTables(director);
    director.tables = {table};

    Handle copy = nullptr;
    director.FetchSeatScoreList(9, &copy); // seat 2: two turns, seat 2 becomes 0
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, list);
    // After two turns new seat s holds old seat (s + 2) mod 3. A stored seat number d goes the
    // other way, to (d + 1) mod 3, which is why the declarer and dealer cannot be looked up in
    // this table.
    const int from[3] = {2, 0, 1}; // the old seat of each new seat
    const auto* head = SkatScoreHead(copy);
    EXPECT_EQ(head->count, 2);
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(head->total[seat], 100 + from[seat]);
        EXPECT_EQ(head->won[seat], 10 + from[seat]);
        EXPECT_EQ(head->lost[seat], 20 + from[seat]);
        EXPECT_EQ(head->tournamentTotal[seat], 300 + from[seat]);
        for (int game = 0; game < 2; ++game) {
            const SkatScoreRecord* record = SkatScoreRecordAt(copy, game);
            EXPECT_EQ(record->strategyCode[seat], 6 + from[seat]);
            EXPECT_EQ(record->level[seat], 1 + from[seat]);
            EXPECT_EQ(record->seatValue[seat], game * 10 + from[seat]);
        }
    }
    // Each declarer and dealer two seats back: 0 -> 1, 2 -> 0, 1 -> 2.
    EXPECT_EQ(SkatScoreRecordAt(copy, 0)->declarer, 1);
    EXPECT_EQ(SkatScoreRecordAt(copy, 0)->dealer, 2);
    EXPECT_EQ(SkatScoreRecordAt(copy, 1)->declarer, 0);
    EXPECT_EQ(SkatScoreRecordAt(copy, 1)->dealer, 1);
    EXPECT_EQ(SkatScoreHead(list)->total[0], 100) << "the director's list stays";
    DisposeHandle(copy);

    director.FetchSeatScoreList(7, &copy); // seat 1: one turn
    ASSERT_NE(copy, nullptr);
    // After one turn new seat 0 holds old seat 1 with its total of 101, and declarer 0 becomes (0
    // - 1) mod 3 = 2.
    EXPECT_EQ(SkatScoreHead(copy)->total[0], 101);
    EXPECT_EQ(SkatScoreRecordAt(copy, 0)->declarer, 2);
    DisposeHandle(copy);

    // The variable still holds the handle just disposed of, so the fetch must overwrite it with
    // null for a player at no table.
    director.FetchSeatScoreList(4, &copy); // no table
    EXPECT_EQ(copy, nullptr);
}

} // namespace
