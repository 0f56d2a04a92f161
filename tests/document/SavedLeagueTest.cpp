// Saved games of a league or tournament under way: the director's series block, its five lists
// and the results of the finished pairings go through a file and back, in either byte order;
// a director part the director never makes is refused and the running game stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "SavedDirectorLists.h"
#include "SavedGameReads.h"
#include "SavedGameTable.h"
#include "SavedSkatTable.h"
#include "platform/Handles.h"
#include "records/RecordTransfers.h"

namespace {

// The offset counts bytes from the start of the list, its count word included, and the value comes
// in this machine's order with its sign, so an empty seat reads as -1. A null list must be ruled
// out by the caller.
int Get16(Handle list, int at) {
    std::int16_t value = 0;
    std::memcpy(&value, static_cast<std::uint8_t*>(list) + at, 2);
    return value;
}

// Takes the same byte offset as Get16 and does not check it against the size of the list, so a
// case has to aim inside a row that exists.
void Set16(Handle list, int at, int value) {
    lists::Put16(static_cast<std::uint8_t*>(list) + at, value);
}

// A null handle gives an empty vector, so a pairing without a result still takes its place among
// the parts that DirectorBytes compares.
std::vector<std::uint8_t> Bytes(Handle handle) {
    if (!handle)
        return {};
    const auto* at = static_cast<const std::uint8_t*>(handle);
    return {at, at + GetHandleSize(handle)};
}

// The director's bytes: the block, every list and every result, in order.
std::vector<std::vector<std::uint8_t>> DirectorBytes(const SeriesBlock& block,
                                                     const DirectorLists& director) {
    // Each list and result stays a vector of its own, so the comparison also sees lengths and a
    // missing result: bytes that moved from one part to the next do not pass as equal.
    std::vector<std::vector<std::uint8_t>> parts;
    const auto* b = reinterpret_cast<const std::uint8_t*>(&block);
    parts.emplace_back(b, b + sizeof block);
    for (int list = 0; list < kDirectorListCount; ++list) {
        parts.push_back(Bytes(director.List(list)));
        if (IsPairingList(list))
            for (Handle result : director.Results(list))
                parts.push_back(Bytes(result));
    }
    return parts;
}

struct League {
    const char* name;
    std::int32_t kind;
    int players;
};
// The order matters, as the tests pick by index: the first entry is the three-seat league whose
// limits the refusal cases are built on, the second a four-seat one. Nine Skat players make 84
// groups of three, which at three tables a day fill 28 days.
constexpr League kLeagues[] = {
    {"Skat, 9 players", 0, 9}, {"Schafkopf, 8 players", 2, 8}, {"Doppelkopf, 7 players", 1, 7}};

// The block comes first because the lists are filled from its counts. The 4 is the current game
// day, so the league is under way and not yet decided.
template <class TableType> void MakeLeague(TableType& t, const League& league, int seed) {
    t.block = lists::LeagueBlock(league.kind, league.players, 4);
    lists::FillLeague(t.lists, t.block, seed);
}

// A league seats its player at a table of its own game: fn runs on a table of the kind's line
// (a Skat table for Skat, a Schafkopf table for the four-seat games) made from the seed.
template <class Fn> void OnTableOfLine(std::int32_t kind, std::uint32_t seed, Fn fn) {
    // The function is compiled for both table types, so its body may use only what both have,
    // unless it branches on the type. The table lives just as long as the call.
    if (kind == 0) {
        saved_skat::SkatTable t(seed);
        fn(t);
    } else {
        Table t(seed);
        fn(t);
    }
}

// The director's part of a table, as the changes below see it.
struct DirectorPart {
    // References, so a change acts on the table itself. They also let one plain function type
    // serve both kinds of table, which a std::function could not do with a template.
    SeriesBlock& block;
    DirectorLists& lists;
};

TEST(SavedLeagueTest, ALeagueUnderWayReadsBackWithTheSameDirectorBytes) {
    for (const League& league : kLeagues) {
        for (bool otherOrder : {false, true}) {
            SCOPED_TRACE(std::string(league.name) + (otherOrder ? ", other order" : ""));
            OnTableOfLine(league.kind, 31, [&](auto& first) {
            MakeLeague(first, league, 3);
            const ByteImage saved = first.Save();
            ByteImage file = saved;
            if (otherOrder) {
                // The flag tells which order the image is in before it is turned: false for this
                // machine's, true for the other. The check that the bytes changed keeps a turning
                // that does nothing from passing the way there and back.
                ASSERT_TRUE(SwapGameFile(file, false));
                ASSERT_NE(file, saved);
                ByteImage back = file;
                ASSERT_TRUE(SwapGameFile(back, true));
                EXPECT_EQ(back, saved) << FirstDifference(back, saved);
            }
            OnTableOfLine(league.kind, 3, [&](auto& second) {
            // The second table saves in this machine's order whichever order it read, so the
            // result is compared with the first save and not with the file.
            const ByteImage again = ReadInto(file, second);
            EXPECT_EQ(again, saved) << FirstDifference(again, saved);
            EXPECT_EQ(DirectorBytes(second.block, second.lists),
                      DirectorBytes(first.block, first.lists));
            // Both shapes came through: a whole list and a header alone.
            const std::vector<Handle>& results = second.lists.Results(kPairingList);
            // The size is asserted before the results are indexed. A failed assertion leaves just
            // this lambda, and the loops go on with the next league or order.
            ASSERT_EQ(results.size(), static_cast<std::size_t>(first.block.pairingCount));
            // Pairing 1 holds a header alone, 40 bytes for Skat and 36 for four seats, and pairing
            // 4 has no result, which must come back as null and not as an empty handle.
            EXPECT_EQ(GetHandleSize(results[1]), league.kind == 0 ? 40 : 36);
            EXPECT_EQ(results[4], nullptr);
            });
            });
        }
    }
}

// Earlier versions counted a league's whole days only: of a Skat league of 7 (35 groups, two
// tables a day) they kept 17 days and left a group on day 0, never played. Such a file opens
// with that group on an 18th day; a league already decided stays as it was.
TEST(SavedLeagueTest, AnEarlierLeaguesGroupWithoutADayPlaysOnALastDay) {
    for (const int day : {4, 18}) {
        SCOPED_TRACE(::testing::Message() << "on day " << day);
        saved_skat::SkatTable first(41);
        first.block = lists::LeagueBlock(0, 7, day);
        // Set before the lists are filled, because the rows get their days from it: row r falls on
        // day r % 17 + 1. Row 34 would so land on day 1 and is put on day 0 by hand below.
        first.block.gameDays = 17;
        lists::FillLeague(first.lists, first.block, 7);
        Set16(first.lists.List(kPairingList), 2 + 34 * kPairingRowSize, 0);
        const ByteImage saved = first.Save();
        saved_skat::SkatTable second(5);
        ReadInto(saved, second);
        // With 17 game days, a current day of 18 lies past the last one, which is how a decided
        // league is told from one still played on day 4.
        const bool decided = day > 17;
        EXPECT_EQ(second.block.gameDays, decided ? 17 : 18);
        Handle pairings = second.lists.List(kPairingList);
        ASSERT_NE(pairings, nullptr);
        auto dayOf = [&](int row) {
            std::int16_t value = 0;
            std::memcpy(&value, static_cast<std::uint8_t*>(pairings) + 2 + row * kPairingRowSize,
                        sizeof value);
            return value;
        };
        EXPECT_EQ(dayOf(34), decided ? 0 : 18);
        // Row 33 is the last one of the whole days: 33 % 17 + 1 = 17.
        EXPECT_EQ(dayOf(33), 33 % 17 + 1) << "the other days stay";
    }
}

TEST(SavedLeagueTest, AResultIsTurnedByItsFields) {
    saved_skat::SkatTable first(37);
    MakeLeague(first, kLeagues[0], 5);
    Handle header = first.lists.Results(kPairingList)[1];
    // All bytes differ, so a turn at the wrong width shows. On a little-endian machine the value
    // lies as 04 03 02 01; turned as one field it reads 01 02 03 04, but turned as two halves it
    // would read 03 04 01 02 and the search would miss it.
    SkatScoreHead(header)->total[0] = 0x01020304;
    SkatScoreHead(header)->won[1] = 0x0506;
    ByteImage file = first.Save();
    ASSERT_TRUE(SwapGameFile(file, false));
    const std::uint8_t total[] = {1, 2, 3, 4};
    const std::uint8_t won[] = {5, 6};
    const auto at = std::search(file.begin(), file.end(), std::begin(total), std::end(total));
    ASSERT_NE(at, file.end());
    // In the header won[1] lies at 18, total[0] at 4.
    EXPECT_TRUE(std::equal(std::begin(won), std::end(won), at + 14));
}

// A change made to a league that reads back whole, or to its file.
struct Change {
    const char* name;
    std::function<void(DirectorPart)> change;
    // Runs on the saved image, after the change above has gone through the save. Results of a
    // wrong shape need this way: the writer leaves them out, so set in the table they would never
    // reach the file.
    std::function<void(DirectorPart, ByteImage&)> changeFile = nullptr;
};

// Puts other bytes, with their length, in place of a result in the file.
void ReplaceResult(ByteImage& file, Handle result, const std::vector<std::uint8_t>& bytes) {
    // The result is found by its bytes, so it must not be null: an empty pattern matches at the
    // start of the file, where no length precedes it. The file has to be in this machine's order,
    // as the new length is written that way.
    const std::vector<std::uint8_t> old = Bytes(result);
    auto at = std::search(file.begin(), file.end(), old.begin(), old.end());
    ASSERT_NE(at, file.end());
    const auto length = static_cast<std::int32_t>(bytes.size());
    // The length word lies in the four bytes before the result. It is written before the erase and
    // the insert, which move the bytes behind it and make older iterators invalid.
    std::memcpy(&*(at - 4), &length, 4);
    at = file.erase(at, at + static_cast<std::ptrdiff_t>(old.size()));
    file.insert(at, bytes.begin(), bytes.end());
}

// A result's bytes with its first 32-bit value (the games counted) set.
std::vector<std::uint8_t> Counting(Handle result, std::int32_t count) {
    // The size stays as it was, so count and size part. A Skat list of 3 games takes 40 + 22 * 4 =
    // 128 bytes, while a count of 4 would ask for 150.
    std::vector<std::uint8_t> bytes = Bytes(result);
    std::memcpy(bytes.data(), &count, 4);
    return bytes;
}

void ExpectOutcome(const std::vector<Change>& changes, const League& league, ReadOutcome outcome) {
    // The live table holds a Schafkopf league whatever the file's game is, so a Skat file is
    // staged against a table of another line and must still leave it alone.
    Table live(5);
    MakeLeague(live, kLeagues[1], 2);
    const ByteImage before = live.Save();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        OnTableOfLine(league.kind, 41, [&](auto& first) {
            MakeLeague(first, league, 7);
            c.change({first.block, first.lists});
            ByteImage file = first.Save();
            if (c.changeFile)
                c.changeFile({first.block, first.lists}, file);
            StagedGame staged;
            EXPECT_EQ(ReadGameFile(file, live.Set(), &staged), outcome);
            // The staged game is never committed here, so the live table has to stay the same for
            // a file that reads just as for one that is refused.
            EXPECT_EQ(live.Save(), before);
        });
    }
}

// A pairing list is a 16-bit count followed by its rows. In a row the day lies at 0 and the four
// players at 2, 4, 6 and 8; the places are single bytes from 13 to 20.
constexpr int kRow = 2 + 3 * kPairingRowSize; // the fourth pairing (done)
// The participant list starts with two 16-bit counts, those joined by name and all of them, and
// this is its sixth row. In a row the number lies at 0, the name of 29 bytes at 2 and the style at
// 35.
constexpr int kParticipant = 4 + 5 * kParticipantRowSize;

// Each case changes one thing in a nine-player Skat league, mostly to the first value past a
// limit: players run from 0 to 8, days to 28, places to 3 and styles to 32. The offsets and
// numbers hold for that league alone, so another league would need its own cases.
TEST(SavedLeagueTest, ADirectorPartTheDirectorNeverMakesIsRefused) {
    const std::vector<Change> refused = {
        {"a seat's player past the last",
         [](DirectorPart t) { Set16(t.lists.List(kPairingList), kRow + 4, 9); }},
        {"a seat without a player",
         [](DirectorPart t) { Set16(t.lists.List(kPairingList), kRow + 2, -1); }},
        {"the empty fourth seat -2",
         [](DirectorPart t) { Set16(t.lists.List(kPairingList), kRow + 8, -2); }},
        {"a day past the last", [](DirectorPart t) { Set16(t.lists.List(kPairingList), kRow, 29); }},
        {"a negative day", [](DirectorPart t) { Set16(t.lists.List(kPairingList), kRow, -1); }},
        {"the current day two past the last", [](DirectorPart t) { t.block.currentGameDay = 30; }},
        {"the current day 0", [](DirectorPart t) { t.block.currentGameDay = 0; }},
        {"a place 4",
         [](DirectorPart t) { static_cast<std::uint8_t*>(t.lists.List(kPairingList))[kRow + 15] = 4; }},
        {"a tournament place 4",
         [](DirectorPart t) { static_cast<std::uint8_t*>(t.lists.List(kPairingList))[kRow + 20] = 4; }},
        {"a name without its end",
         [](DirectorPart t) {
             // Fills the whole name field and nothing behind it, so that the missing zero is the
             // one thing wrong.
             std::memset(static_cast<std::uint8_t*>(t.lists.List(kParticipantList)) + kParticipant +
                             2,
                         'x', 29);
         }},
        {"a style 33",
         [](DirectorPart t) {
             static_cast<std::uint8_t*>(t.lists.List(kParticipantList))[kParticipant + 35] = 33;
         }},
        {"a participant numbered past the last",
         [](DirectorPart t) { Set16(t.lists.List(kParticipantList), kParticipant, 9); }},
        {"more joined by name than in all",
         [](DirectorPart t) { Set16(t.lists.List(kParticipantList), 0, 10); }},
        {"more participants than players",
         [](DirectorPart t) {
             DisposeHandle(t.lists.List(kParticipantList));
             t.lists.List(kParticipantList) = lists::MakeParticipants(10, 2, 1);
         }},
        {"a standing of a player past the last",
         [](DirectorPart t) {
             // Standings rows are 16 bytes after a 16-bit count, with the place at 0 and the
             // player at 1. This is the player of the second row.
             static_cast<std::uint8_t*>(t.lists.List(kStandingsList))[2 + 16 + 1] = 9;
         }},
        {"a standing in place 0",
         [](DirectorPart t) { static_cast<std::uint8_t*>(t.lists.List(kStandingsList))[2 + 16] = 0; }},
        {"standings of 8 of the 9",
         [](DirectorPart t) {
             DisposeHandle(t.lists.List(kStandingsList));
             t.lists.List(kStandingsList) = lists::MakeStandings(8, 1);
         }},
        {"a qualified -2", [](DirectorPart t) { Set16(t.lists.List(kQualifiedList), 4, -2); }},
        {"a qualified past the last", [](DirectorPart t) { Set16(t.lists.List(kQualifiedList), 4, 9); }},
        {"a kept pairing's player past the last",
         [](DirectorPart t) { Set16(t.lists.List(kKeptPairingList), 2 + 6, 9); }},
        {"a pairing count one short", [](DirectorPart t) { --t.block.pairingCount; }},
        {"a pairing missing",
         [](DirectorPart t) {
             // The rows, their count and the results are shortened together from 84 to 83, so they
             // still agree with each other. What remains is the contradiction with the block's
             // pairing count. The reference takes the handle that the resizing returns.
             Handle& list = t.lists.List(kPairingList);
             list = SetHandleSize(list, GetHandleSize(list) - kPairingRowSize);
             Set16(list, 0, 83);
             DisposeHandle(t.lists.Results(kPairingList).back());
             t.lists.Results(kPairingList).pop_back();
         }},
        {"one game day more", [](DirectorPart t) { ++t.block.gameDays; }},
        {"two tables a day", [](DirectorPart t) { t.block.tablesPerDay = 2; }},
        {"a player count apart from the participants", [](DirectorPart t) { t.block.playerCount = 10; }},
        {"a game kind 3", [](DirectorPart t) { t.block.gameKind = 3; }},
        {"a result of 41 bytes", [](DirectorPart) {},
         [](DirectorPart t, ByteImage& file) {
             // 41 bytes are neither a header alone, which takes 40, nor a header with its games.
             Handle result = t.lists.Results(kPairingList)[1];
             std::vector<std::uint8_t> longer = Bytes(result);
             longer.push_back(0);
             ReplaceResult(file, result, longer);
         }},
        {"a result counting 4 games, holding 3", [](DirectorPart) {},
         [](DirectorPart t, ByteImage& file) {
             Handle result = t.lists.Results(kPairingList)[0];
             ReplaceResult(file, result, Counting(result, 4));
         }},
        {"a kept result counting -1", [](DirectorPart) {},
         [](DirectorPart t, ByteImage& file) {
             Handle result = t.lists.Results(kKeptPairingList)[0];
             ReplaceResult(file, result, Counting(result, -1));
         }},
        {"a game list as a Skat table's result", [](DirectorPart) {},
         [](DirectorPart t, ByteImage& file) {
             // The list is only a source of bytes: they are copied into the file, and the handle
             // is disposed of here because no table owns it.
             Handle list = lists::MakeGameListResult(0, 1);
             ReplaceResult(file, t.lists.Results(kPairingList)[2], Bytes(list));
             DisposeHandle(list);
         }},
    };
    ExpectOutcome(refused, kLeagues[0], ReadOutcome::kDamaged);
    // What the director does make reads: the fourth seat empty or a player, the day just past
    // the last (the league decided), a pairing without a day.
    const std::vector<Change> read = {
        {"the fourth seat a player",
         [](DirectorPart t) { Set16(t.lists.List(kPairingList), kRow + 8, 8); }},
        {"the day past the last", [](DirectorPart t) { t.block.currentGameDay = 29; }},
        {"a pairing without a day", [](DirectorPart t) { Set16(t.lists.List(kPairingList), kRow, 0); }},
    };
    ExpectOutcome(read, kLeagues[0], ReadOutcome::kRead);
    // Four seats: a Skat score list is no result of theirs; every seat holds a player.
    const std::vector<Change> fourSeats = {
        {"a score list as a four-seat table's result", [](DirectorPart) {},
         [](DirectorPart t, ByteImage& file) {
             Handle list = lists::MakeSkatResult(1, 1);
             ReplaceResult(file, t.lists.Results(kPairingList)[2], Bytes(list));
             DisposeHandle(list);
         }},
        {"the fourth seat empty",
         [](DirectorPart t) { Set16(t.lists.List(kPairingList), kRow + 8, -1); }},
    };
    ExpectOutcome(fourSeats, kLeagues[1], ReadOutcome::kDamaged);
}

// A result the director holds in no shape of its tables is left out of the file, which then
// still opens: the pairing reads back without a result.
TEST(SavedLeagueTest, AResultOfNoShapeIsWrittenAsNone) {
    Table first(53);
    MakeLeague(first, kLeagues[1], 4);
    Handle& result = first.lists.Results(kPairingList)[0];
    // One byte less fits neither a header alone nor a whole list, and the handle stays in the
    // table, so it is the writer that has to drop it.
    result = SetHandleSize(result, GetHandleSize(result) - 1);
    Table second(3);
    ReadInto(first.Save(), second);
    EXPECT_EQ(second.lists.Results(kPairingList)[0], nullptr);
    // The next result still reads whole, which shows that the one left out does not shift what
    // follows it.
    EXPECT_EQ(Bytes(second.lists.Results(kPairingList)[1]),
              Bytes(first.lists.Results(kPairingList)[1]));
}

// Leagues of 3 to 50 players at three seats and 4 to 31 at four, tournaments of 3 to 1536
// players at three seats and of 4 to 2048 in whole tables at four; the first past each end is
// refused.
TEST(SavedLeagueTest, PlayerCountsOutsideTheirRangesAreRefused) {
    Table live(5);
    const ByteImage before = live.Save();
    struct Case {
        // Mode 2 is a league and 8 a tournament. At four seats, 31 players make 31465 groups,
        // which a signed 16-bit count still holds, while 32 make 35960 and pass its limit of
        // 32767. The 2052 is the next whole number of tables after 2048, and 10 is refused because
        // it leaves a table part filled.
        std::int32_t kind;
        std::int16_t mode;
        int players;
        bool read;
    } cases[] = {{0, 2, 3, true},     {0, 2, 50, true},    {0, 2, 51, false}, {2, 2, 4, true},
                 {1, 2, 31, true},    {2, 2, 32, false},   {0, 8, 3, true},   {0, 8, 1536, true},
                 {0, 8, 1537, false}, {0, 8, 2, false},    {2, 8, 8, true},   {1, 8, 4, true},
                 {1, 8, 2048, true},  {2, 8, 2052, false}, {1, 8, 3, false},  {2, 8, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.mode) + " " +
                     std::to_string(c.players));
        OnTableOfLine(c.kind, 43, [&](auto& first) {
        if (c.mode == 2) {
            first.block = lists::LeagueBlock(c.kind, c.players, 1);
            // Past 31 players the four-seat pairing count no longer fits its 16 bits.
            if (first.block.pairingCount > 0)
                lists::FillLeague(first.lists, first.block, 1);
        } else {
            first.block.gameKind = c.kind;
            first.block.seriesMode = 8;
            first.block.participantCount = c.players;
            // Half the participants are still in, at least one, so the player count may differ
            // from the participants here. In a league of the cases above that same difference is
            // refused.
            first.block.playerCount = c.players / 2 > 0 ? c.players / 2 : 1; // a round later
            first.block.currentGameDay = 2;
            first.block.gameDays = 3;
            first.block.pairingCount = static_cast<std::int16_t>(c.players / 6);
            first.block.tablesPerDay = first.block.pairingCount;
            const std::int16_t fourth = c.kind == 0 ? -1 : 3;
            first.lists.List(kPairingList) = lists::MakePairings({{0, {0, 1, 2, fourth}}});
            // One result slot for the one pairing, empty because it has not been played: the
            // results must match the rows in number.
            first.lists.Results(kPairingList) = {nullptr};
            first.lists.List(kParticipantList) = lists::MakeParticipants(c.players, 1, 3);
        }
        StagedGame staged;
        const ReadOutcome outcome = ReadGameFile(first.Save(), live.Set(), &staged);
        EXPECT_EQ(outcome, c.read ? ReadOutcome::kRead : ReadOutcome::kDamaged);
        EXPECT_EQ(live.Save(), before);
        });
    }
}

// Whether committed lists keep to what the director makes, checked here from the rules of the
// series (not through the reader's own checks).
void ExpectDirectorSound(const SeriesBlock& b, const DirectorLists& d) {
    // The expected shape follows from the block as it was read, since the damage may have hit the
    // game kind or the series mode too. Assertions here end this function only, not the test that
    // called it.
    const int seats = b.gameKind == 1 || b.gameKind == 2 ? 4 : 3;
    const bool league = b.seriesMode == 2;
    const bool tournament = b.seriesMode == 8;
    // Outside a league or tournament the players are just those at the table, so their numbers
    // stop at 2 or 3, and a day of 1 is allowed even when the block counts none.
    const int n = league || tournament ? b.participantCount : seats;
    const int days = league || tournament ? b.gameDays : std::max<int>(b.gameDays, 1);
    if (league) {
        ASSERT_GE(n, seats);
        ASSERT_LE(n, seats == 3 ? 50 : 31);
        ASSERT_EQ(b.pairingCount, lists::Groups(n, seats));
        ASSERT_EQ(d.List(kPairingList) ? Get16(d.List(kPairingList), 0) : 0, b.pairingCount);
        ASSERT_EQ(d.List(kStandingsList) ? Get16(d.List(kStandingsList), 0) : 0, n);
    }
    if (tournament) {
        ASSERT_GE(n, seats);
        ASSERT_LE(n, seats == 3 ? 1536 : 2048);
        if (seats == 4) {
            ASSERT_EQ(n % 4, 0);
        }
    }
    for (int list : {kPairingList, kKeptPairingList}) {
        Handle rows = d.List(list);
        const int count = rows ? Get16(rows, 0) : 0;
        ASSERT_EQ(d.Results(list).size(), static_cast<std::size_t>(count));
        for (int r = 0; r < count; ++r) {
            const int at = 2 + r * kPairingRowSize;
            ASSERT_GE(Get16(rows, at), 0);
            ASSERT_LE(Get16(rows, at), days);
            for (int seat = 0; seat < 4; ++seat) {
                const int player = Get16(rows, at + 2 + 2 * seat);
                // The first seats must hold a player; at three seats the fourth may be -1 for
                // empty, and a player there is allowed as well.
                ASSERT_GE(player, seat < seats ? 0 : -1);
                ASSERT_LT(player, n);
            }
            for (int p = 13; p < 21; ++p)
                ASSERT_LE(static_cast<std::uint8_t*>(rows)[at + p], 3);
            Handle result = d.Results(list)[static_cast<std::size_t>(r)];
            if (!result)
                continue;
            const int size = GetHandleSize(result);
            std::int32_t games = 0;
            std::memcpy(&games, result, 4);
            // A result is a header alone, or the header and one row more than the games it counts:
            // 3 games take 40 + 22 * 4 = 128 bytes at three seats and 36 + 188 * 4 = 788 at four.
            if (seats == 3)
                ASSERT_TRUE(size == 40 || (games >= 0 && size == 40 + 22 * (games + 1)));
            else
                ASSERT_TRUE(size == 36 || (games >= 0 && size == 36 + 188 * (games + 1)));
        }
    }
    if (Handle p = d.List(kParticipantList)) {
        const int total = Get16(p, 2);
        ASSERT_LE(Get16(p, 0), total);
        ASSERT_LE(total, n);
        for (int r = 0; r < total; ++r) {
            const auto* row = static_cast<std::uint8_t*>(p) + 4 + r * kParticipantRowSize;
            ASSERT_LT(Get16(p, 4 + r * kParticipantRowSize), n);
            ASSERT_NE(std::memchr(row + 2, 0, 29), nullptr);
            ASSERT_LE(row[35], 32);
        }
    }
    if (Handle q = d.List(kQualifiedList))
        for (int r = 0; r < Get16(q, 0); ++r) {
            ASSERT_GE(Get16(q, 2 + 2 * r), -1);
            ASSERT_LT(Get16(q, 2 + 2 * r), n);
        }
}

TEST(SavedLeagueTest, DamagedDirectorPartsAreRefusedOrSound) {
    // Values on both sides of the limits in a nine-player Skat league: -1 and -2 around the empty
    // seat, 3 and 4 for places, 8 and 9 for players, 28 and 29 for days, 32 and 33 for styles.
    constexpr std::int16_t kValues[] = {-2, -1, 0, 1, 2, 3, 4, 7, 8, 9, 28, 29, 32, 33, 0x7fff};
    // A fixed seed gives the same changes on each run. All leagues draw from this one source, so
    // adding or moving a league changes the damage done to those after it.
    std::mt19937 random(13);
    int accepted = 0;
    int refused = 0;
    for (const League& league : kLeagues) {
        SCOPED_TRACE(league.name);
        OnTableOfLine(league.kind, 47, [&](auto& first) {
        using TableType = std::decay_t<decltype(first)>;
        MakeLeague(first, league, 9);
        const ByteImage saved = first.Save();
        // The director part: from the series block to the settings.
        const std::size_t start =
            TableType(47).Save().size() - kSettingsBodySize - 5 * 4 - kSeriesBlockSize;
        // The settings close the file, so the director part ends where they begin. Its start is
        // taken from a table without a league, where just the block, five empty list lengths of
        // four bytes and the settings remain at the end.
        const std::size_t end = saved.size() - kSettingsBodySize;
        Table live(5);
        const ByteImage before = live.Save();
        for (bool otherOrder : {false, true}) {
            ByteImage file = saved;
            if (otherOrder) {
                ASSERT_TRUE(SwapGameFile(file, false));
            }
            for (int round = 0; round < 200; ++round) {
                ByteImage damaged = file;
                // The last offset drawn is end - 2, so the two-byte change below stays inside the
                // director part and off the settings.
                const std::size_t at = start + random() % (end - start - 1);
                // Even rounds put a random byte in place, odd rounds a 16-bit value from the list.
                // The offset is not aligned to fields, so a value may fall across two of them.
                if (round % 2 == 0) {
                    damaged[at] = static_cast<std::uint8_t>(random());
                } else {
                    const std::int16_t value = kValues[random() % std::size(kValues)];
                    // The value is laid down in the file's own order, so that the reader sees the
                    // number meant: 9 goes in as 09 00 on a little-endian machine and as 00 09 in
                    // the turned file.
                    damaged[at] = static_cast<std::uint8_t>(otherOrder ? value >> 8 : value);
                    damaged[at + 1] = static_cast<std::uint8_t>(otherOrder ? value : value >> 8);
                }
                StagedGame staged;
                const ReadOutcome outcome = ReadSeeded(damaged, live, &staged);
                ASSERT_EQ(live.Save(), before) << round;
                if (outcome != ReadOutcome::kRead) {
                    ++refused;
                    continue;
                }
                ++accepted;
                // A new table for each accepted file, so that nothing left from the one before can
                // hide a fault in the lists just committed.
                TableType scratch(1);
                CommitGameFile(staged, scratch.Set(), true);
                ExpectDirectorSound(scratch.block, scratch.lists);
                // The game goes on at the table (a few times: each deal takes a while).
                if (accepted % 8 == 1) {
                    // Chosen at compile time because Table has no Steps: the branch not taken is
                    // left out for that type, where a plain if would not compile.
                    if constexpr (std::is_same_v<TableType, Table>)
                        scratch.series.PlayDeal();
                    else
                        scratch.Steps(40);
                }
            }
        }
        });
    }
    // Both ways out were taken many times.
    EXPECT_GT(accepted, 100);
    // Both limits are far below the 1200 reads made here, from three leagues in two orders with
    // 200 rounds each. They fail the test if the reader begins to take or refuse nearly
    // everything.
    EXPECT_GT(refused, 100);
}

} // namespace
