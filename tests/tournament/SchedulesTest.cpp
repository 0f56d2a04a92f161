// Reading a stored league schedule into a pairing list: a sound one is copied day and players,
// a short or wrong one is refused and leaves the list as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/Handles.h"
#include "records/DirectorLists.h"
#include "tournament/Schedules.h"

namespace {

constexpr int kFill = 0x5a; // the bytes of a row the schedule must not touch

struct StoredRow {
    int day;
    int players[4];
};

// A schedule as the library stores it: four header values, then five little-endian values a row.
std::vector<std::uint8_t> Encode(const std::vector<StoredRow>& rows) {
    std::vector<std::uint8_t> bytes;
    auto put = [&bytes](int value) {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
        bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
    };
    for (int i = 0; i < 4; ++i)
        put(0);
    for (const StoredRow& row : rows) {
        put(row.day);
        for (int player : row.players)
            put(player);
    }
    return bytes;
}

// Every group of `seats` players of 2 * seats with player 0 shares a day with its complement:
// C(2s-1, s-1) days of two tables, every group once, nobody twice on a day.
std::vector<StoredRow> ComplementSchedule(int seats) {
    const int n = 2 * seats;
    std::vector<StoredRow> rows;
    int day = 0;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (!(mask & 1) || __builtin_popcount(mask) != seats)
            continue;
        ++day;
        for (unsigned group : {mask, ~mask & ((1u << n) - 1)}) {
            StoredRow row{day, {-1, -1, -1, 77}};
            int seat = 0;
            for (int p = 0; p < n; ++p)
                if (group >> p & 1)
                    row.players[seat++] = p;
            rows.push_back(row);
        }
    }
    return rows;
}

class ScheduleListTest : public ::testing::Test {
  protected:
    void TearDown() override { DisposeHandle(list_); }

    // A pairing list of rows rows, every byte after the count kFill.
    Handle MakeList(int rows) {
        DisposeHandle(list_);
        list_ = NewHandle(2 + kPairingRowSize * rows);
        std::memset(list_, kFill, GetHandleSize(list_));
        const std::int16_t count = static_cast<std::int16_t>(rows);
        std::memcpy(list_, &count, sizeof count);
        return list_;
    }
    std::vector<std::uint8_t> ListBytes() const {
        const auto* begin = static_cast<const std::uint8_t*>(list_);
        return {begin, begin + GetHandleSize(list_)};
    }
    std::int16_t Value(int row, int index) const {
        std::int16_t value = 0;
        std::memcpy(&value,
                    static_cast<std::uint8_t*>(list_) + 2 + row * kPairingRowSize + 2 * index,
                    sizeof value);
        return value;
    }

    Handle list_ = nullptr;
};

// What the fetch answers, and what it was asked for.
struct FakeLibrary {
    std::vector<std::uint8_t> bytes;
    int askedSeats = 0;
    int askedPlayers = 0;
    ScheduleFetch Fetch() {
        return [this](int seats, int n, std::int32_t* size) -> const std::uint8_t* {
            askedSeats = seats;
            askedPlayers = n;
            *size = static_cast<std::int32_t>(bytes.size());
            return bytes.empty() ? nullptr : bytes.data();
        };
    }
};

TEST_F(ScheduleListTest, SoundSchedulesAreCopiedDayAndPlayers) {
    for (int seats : {3, 4}) {
        const std::vector<StoredRow> rows = ComplementSchedule(seats);
        FakeLibrary library{Encode(rows)};
        const int count = static_cast<int>(rows.size());
        MakeList(count);
        ASSERT_TRUE(LoadScheduleResource(list_, seats, 2 * seats, count, library.Fetch())) << seats;
        EXPECT_EQ(library.askedSeats, seats);
        EXPECT_EQ(library.askedPlayers, 2 * seats);
        std::int16_t listCount = 0;
        std::memcpy(&listCount, list_, sizeof listCount);
        EXPECT_EQ(listCount, count) << "the list keeps its count";
        for (int r = 0; r < count; ++r) {
            EXPECT_EQ(Value(r, 0), rows[r].day) << seats << " row " << r;
            for (int seat = 0; seat < 4; ++seat) {
                const int expected = seat < seats ? rows[r].players[seat] : -1;
                EXPECT_EQ(Value(r, 1 + seat), expected)
                    << seats << " row " << r << " seat " << seat;
            }
            const auto* rest = static_cast<std::uint8_t*>(list_) + 2 + r * kPairingRowSize + 10;
            for (int i = 0; i < kPairingRowSize - 10; ++i)
                ASSERT_EQ(rest[i], kFill) << "flags, places and result stay, row " << r;
        }
    }
}

// 7 players at three seats: 35 groups, 17 days of two tables and an 18th for the group left
// over.
TEST_F(ScheduleListTest, TheGroupLeftOverPlaysOnTheLastDay) {
    std::vector<StoredRow> rows;
    for (int a = 0; a < 7; ++a)
        for (int b = a + 1; b < 7; ++b)
            for (int c = b + 1; c < 7; ++c)
                rows.push_back({static_cast<int>(rows.size()) / 2 + 1, {a, b, c, -1}});
    ASSERT_EQ(rows.back().day, 18);
    FakeLibrary library{Encode(rows)};
    MakeList(35);
    ASSERT_TRUE(LoadScheduleResource(list_, 3, 7, 35, library.Fetch()));
    EXPECT_EQ(Value(33, 0), 17);
    EXPECT_EQ(Value(34, 0), 18);
    EXPECT_EQ(Value(34, 1), 4);
}

TEST_F(ScheduleListTest, ShortOrWrongSchedulesLeaveTheListAlone) {
    // Three seats, 6 players: 20 rows, days 1 to 10.
    using Rows = std::vector<StoredRow>;
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        const char* what;
        void (*spoilRows)(Rows&) = nullptr;
        void (*spoilBytes)(Bytes&) = nullptr;
        int seats = 3;
        int listRows = 20;
    };
    const Case cases[] = {
        {"no schedule", nullptr, [](Bytes& bytes) { bytes.clear(); }},
        {"one row short", nullptr, [](Bytes& bytes) { bytes.resize(bytes.size() - 10); }},
        {"one byte short", nullptr, [](Bytes& bytes) { bytes.pop_back(); }},
        {"header only", nullptr, [](Bytes& bytes) { bytes.resize(8); }},
        {"a player past the last", [](Rows& rows) { rows[5].players[2] = 6; }},
        {"a negative player", [](Rows& rows) { rows[19].players[0] = -1; }},
        {"a player twice at a table", [](Rows& rows) { rows[3].players[1] = rows[3].players[0]; }},
        {"a group twice",
         [](Rows& rows) {
             rows[7] = {rows[7].day, {0, 1, 2, -1}};
         }},
        {"a day past the last", [](Rows& rows) { rows[19].day = 11; }},
        {"a negative day", [](Rows& rows) { rows[0].day = -1; }},
        {"a group without a day, never played", [](Rows& rows) { rows[19].day = 0; }},
        {"a list shorter than its pairings", nullptr, nullptr, 3, 19},
        {"five seats", nullptr, nullptr, 5, 20},
    };
    for (const Case& c : cases) {
        Rows rows = ComplementSchedule(3);
        if (c.spoilRows)
            c.spoilRows(rows);
        FakeLibrary library{Encode(rows)};
        if (c.spoilBytes)
            c.spoilBytes(library.bytes);
        MakeList(c.listRows);
        const Bytes before = ListBytes();
        EXPECT_FALSE(LoadScheduleResource(list_, c.seats, 6, 20, library.Fetch())) << c.what;
        EXPECT_EQ(ListBytes(), before) << c.what;
    }
    // Without a list or a fetch nothing is read.
    FakeLibrary library{Encode(ComplementSchedule(3))};
    EXPECT_FALSE(LoadScheduleResource(nullptr, 3, 6, 20, library.Fetch()));
    MakeList(20);
    EXPECT_FALSE(LoadScheduleResource(list_, 3, 6, 20, ScheduleFetch{}));
}

} // namespace
