// Writes the league schedules of the pairing library: for three seats and 3 to 50 players, and
// for four seats and 4 to 31 players, every group of k players exactly once, spread over game
// days of N / k tables on which nobody plays twice. C(N,k) groups do not always fill whole days:
// the C(N,k) mod (N / k) groups left over form one more, shorter game day, the last.
//
// The schedules are those of the program's own league generator (src/tournament/
// LeagueSchedule.cpp), compiled in beside this file: a league whose schedule the library lacks
// plays the same days.
//
// Usage: make_schedules OUTPUT_DIR
// Writes one file per schedule (little-endian 16-bit: four header values N, seats, game days,
// rows; then per row the day and the players of seats 0 to 3, -1 in the fourth place of a
// three-seat row; rows by day) and OUTPUT_DIR/pairings.rc binding them:
// three seats as RCDATA N + 100, four seats as RCDATA N + 1200. Every schedule is checked
// before anything is written; a wrong one writes nothing and fails.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tournament/LeagueSchedule.h"

namespace {

constexpr int kFirstPlayers[2] = {3, 4};
constexpr int kLastPlayers[2] = {50, 31};
constexpr int kResourceBase[2] = {100, 1200};
constexpr int kHeaderValues = 4;

std::int64_t Binomial(int n, int k) {
    std::int64_t value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

struct Failure {
    std::string what;
};

struct Row {
    int day;
    std::vector<int> players; // ascending
};

std::vector<Row> MakeSchedule(int players, int seats) {
    std::vector<Row> rows;
    for (const LeagueTable& table : MakeLeagueSchedule(players, seats))
        rows.push_back({table.day, {table.players, table.players + seats}});
    if (rows.empty())
        throw Failure{"the generator placed no group"};
    return rows;
}

// Checks the finished schedule on its own terms, whatever built it.
void CheckSchedule(const std::vector<Row>& rows, int players, int seats) {
    const std::int64_t total = Binomial(players, seats);
    const int tables = players / seats;
    const std::int64_t days = (total + tables - 1) / tables;
    if (static_cast<std::int64_t>(rows.size()) != total || days != LeagueGameDays(players, seats))
        throw Failure{"wrong number of rows or days"};
    std::set<std::vector<int>> seen;
    std::vector<int> perDay(days + 1, 0);
    std::vector<std::set<int>> busy(days + 1);
    int lastDay = 1;
    for (const Row& row : rows) {
        if (row.day < 1 || row.day > days)
            throw Failure{"a day out of range"};
        if (row.day < lastDay)
            throw Failure{"rows not in day order"};
        lastDay = row.day;
        if (static_cast<int>(row.players.size()) != seats || !seen.insert(row.players).second)
            throw Failure{"a group twice or of the wrong size"};
        for (int p : row.players)
            if (p < 0 || p >= players || !busy[row.day].insert(p).second)
                throw Failure{"a player out of range or twice on a day"};
        ++perDay[row.day];
    }
    for (std::int64_t d = 1; d < days; ++d)
        if (perDay[d] != tables)
            throw Failure{"a day without its full tables"};
    if (perDay[days] != (total % tables ? total % tables : tables))
        throw Failure{"wrong number of tables on the last day"};
}

void Put16(std::string& out, int value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

std::string Encode(const std::vector<Row>& rows, int players, int seats) {
    std::string out;
    const int header[kHeaderValues] = {players, seats, LeagueGameDays(players, seats),
                                       static_cast<int>(rows.size())};
    for (int value : header)
        Put16(out, value);
    for (const Row& row : rows) {
        Put16(out, row.day);
        for (int seat = 0; seat < 4; ++seat)
            Put16(out, seat < seats ? row.players[seat] : -1);
    }
    return out;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_schedules OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<std::pair<std::string, std::string>> files; // name, bytes
    std::string script = "// The league schedules; written by tools/generate/make_schedules.cpp.\n";
    for (int kind = 0; kind < 2; ++kind) {
        const int seats = kFirstPlayers[kind];
        for (int n = kFirstPlayers[kind]; n <= kLastPlayers[kind]; ++n) {
            std::vector<Row> rows;
            try {
                rows = MakeSchedule(n, seats);
                CheckSchedule(rows, n, seats);
            } catch (const Failure& failure) {
                std::fprintf(stderr, "make_schedules: %d players at %d seats: %s\n", n, seats,
                             failure.what.c_str());
                return 1;
            }
            const std::string name =
                "schedule" + std::to_string(seats) + "_" + std::to_string(n) + ".bin";
            files.emplace_back(name, Encode(rows, n, seats));
            script +=
                std::to_string(n + kResourceBase[kind]) + " RCDATA \"" + dir + "/" + name + "\"\n";
        }
    }
    for (const auto& [name, bytes] : files)
        if (!WriteFile(dir + "/" + name, bytes)) {
            std::fprintf(stderr, "make_schedules: cannot write %s/%s\n", dir.c_str(), name.c_str());
            return 1;
        }
    // The script last: it is the build's output, newer than every file it names.
    if (!WriteFile(dir + "/pairings.rc", script)) {
        std::fprintf(stderr, "make_schedules: cannot write %s/pairings.rc\n", dir.c_str());
        return 1;
    }
    return 0;
}
