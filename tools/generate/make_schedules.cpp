// Writes the league schedules of the pairing library: for three seats and 3 to 50 players, and
// for four seats and 4 to 31 players, every group of k players exactly once, spread over game
// days of N / k tables on which nobody plays twice. C(N,k) groups do not always fill whole days:
// the C(N,k) mod (N / k) groups left over form one more set of disjoint tables and carry day 0.
//
// Such a split of all k-subsets into disjoint sets of given sizes always exists; it is built
// one player at a time. Before player v joins, every set holds its tables as disjoint partial
// groups of the players 0..v-1, and every partial group S appears, over all sets, exactly
// C(N-v, k-|S|) times (the ways to complete it). Player v joins one partial group in some of the
// sets: each group S must take it C(N-v-1, k-|S|-1) times, each set at most once. Sending the
// share (k-|S|)/(N-v) of v from every set to each of its partial groups is a fractional flow
// that meets all of that; an integral flow with the same rounded bounds exists, and a max flow
// finds one. A set whose share is exactly 1 (its free places equal the players still to come)
// must take v, or it could not be filled later: such sets are served first.
//
// Usage: make_schedules OUTPUT_DIR
// Writes one file per schedule (little-endian 16-bit: four header values N, seats, game days,
// rows; then per row the day and the players of seats 0 to 3, -1 in the fourth place of a
// three-seat row; rows by day, the day-0 rows last) and OUTPUT_DIR/pairings.rc binding them:
// three seats as RCDATA N + 100, four seats as RCDATA N + 1200. Every schedule is checked
// before anything is written; a wrong one writes nothing and fails.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kFirstPlayers[2] = {3, 4};
constexpr int kLastPlayers[2] = {50, 31};
constexpr int kResourceBase[2] = {100, 1200};
constexpr int kHeaderValues = 4;

using Group = std::uint64_t; // a set of players, bit p for player p

std::int64_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    std::int64_t value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

// Dinic's max flow on unit and small capacities.
class FlowNetwork {
  public:
    explicit FlowNetwork(int nodes) : first_(nodes, -1), level_(nodes), next_(nodes) {}

    int AddEdge(int from, int to, int capacity) {
        const int index = static_cast<int>(to_.size());
        Push(from, to, capacity);
        Push(to, from, 0);
        return index;
    }
    void SetCapacity(int edge, int capacity) { capacity_[edge] = capacity; }
    int Flow(int edge) const { return capacity_[edge ^ 1]; } // the reverse edge's residual
    int Head(int edge) const { return to_[edge]; }

    std::int64_t MaxFlow(int source, int sink) {
        std::int64_t total = 0;
        while (Levels(source, sink)) {
            next_ = first_;
            while (int pushed = Augment(source, sink, 1 << 30))
                total += pushed;
        }
        return total;
    }

  private:
    void Push(int from, int to, int capacity) {
        to_.push_back(to);
        capacity_.push_back(capacity);
        link_.push_back(first_[from]);
        first_[from] = static_cast<int>(to_.size()) - 1;
    }
    bool Levels(int source, int sink) {
        std::fill(level_.begin(), level_.end(), -1);
        std::vector<int> queue{source};
        level_[source] = 0;
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (int e = first_[queue[i]]; e >= 0; e = link_[e])
                if (capacity_[e] > 0 && level_[to_[e]] < 0) {
                    level_[to_[e]] = level_[queue[i]] + 1;
                    queue.push_back(to_[e]);
                }
        return level_[sink] >= 0;
    }
    int Augment(int node, int sink, int limit) {
        if (node == sink)
            return limit;
        for (int& e = next_[node]; e >= 0; e = link_[e]) {
            const int to = to_[e];
            if (capacity_[e] <= 0 || level_[to] != level_[node] + 1)
                continue;
            if (int pushed = Augment(to, sink, std::min(limit, capacity_[e]))) {
                capacity_[e] -= pushed;
                capacity_[e ^ 1] += pushed;
                return pushed;
            }
        }
        return 0;
    }

    std::vector<int> first_, level_, next_;
    std::vector<int> to_, capacity_, link_;
};

struct Failure {
    std::string what;
};

// One set of disjoint tables: its partial groups (all empty at the start).
using TableSet = std::vector<Group>;

int FreePlaces(const TableSet& set, int seats) {
    int taken = 0;
    for (Group group : set)
        taken += __builtin_popcountll(group);
    return seats * static_cast<int>(set.size()) - taken;
}

// Lets player v join one partial group in some of the sets (see the file's head).
void AddPlayer(std::vector<TableSet>& sets, int players, int seats, int v) {
    const int toCome = players - v;
    const int count = static_cast<int>(sets.size());
    std::unordered_map<Group, int> groupNode;
    std::vector<Group> groups;
    std::vector<std::vector<Group>> choices(count); // each set's distinct open groups
    for (int j = 0; j < count; ++j) {
        for (Group group : sets[j]) {
            if (__builtin_popcountll(group) >= seats ||
                std::find(choices[j].begin(), choices[j].end(), group) != choices[j].end())
                continue;
            choices[j].push_back(group);
            if (groupNode.emplace(group, static_cast<int>(groups.size())).second)
                groups.push_back(group);
        }
    }
    const int source = 0, sink = 1, firstSet = 2, firstGroup = 2 + count;
    FlowNetwork network(firstGroup + static_cast<int>(groups.size()));
    std::vector<int> setEdge(count);
    std::vector<bool> forced(count);
    int forcedCount = 0;
    for (int j = 0; j < count; ++j) {
        const int free = FreePlaces(sets[j], seats);
        if (free > toCome)
            throw Failure{"a set has more free places than players to come"};
        forced[j] = free == toCome && free > 0;
        forcedCount += forced[j];
        setEdge[j] = network.AddEdge(source, firstSet + j, forced[j] ? 1 : 0);
    }
    std::vector<std::vector<int>> choiceEdges(count);
    for (int j = 0; j < count; ++j)
        for (Group group : choices[j])
            choiceEdges[j].push_back(
                network.AddEdge(firstSet + j, firstGroup + groupNode[group], 1));
    std::int64_t demand = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int size = __builtin_popcountll(groups[g]);
        const std::int64_t share = Binomial(toCome - 1, seats - size - 1);
        demand += share;
        network.AddEdge(firstGroup + static_cast<int>(g), sink, static_cast<int>(share));
    }
    // Augmenting paths never empty an edge out of the source, so the forced sets keep player v.
    if (network.MaxFlow(source, sink) != forcedCount)
        throw Failure{"the forced sets cannot all take the player"};
    for (int j = 0; j < count; ++j)
        if (!forced[j] && FreePlaces(sets[j], seats) > 0)
            network.SetCapacity(setEdge[j], 1);
    if (forcedCount + network.MaxFlow(source, sink) != demand)
        throw Failure{"no integral flow meets every group's share"};
    for (int j = 0; j < count; ++j)
        for (std::size_t c = 0; c < choices[j].size(); ++c)
            if (network.Flow(choiceEdges[j][c]) > 0) {
                *std::find(sets[j].begin(), sets[j].end(), choices[j][c]) |= Group{1} << v;
                break;
            }
}

struct Row {
    int day;
    std::vector<int> players; // ascending
};

std::vector<Row> MakeSchedule(int players, int seats) {
    const std::int64_t total = Binomial(players, seats);
    const int tables = players / seats;
    const std::int64_t days = total / tables;
    std::vector<TableSet> sets(days, TableSet(tables, 0));
    if (total % tables)
        sets.emplace_back(total % tables, 0);
    for (int v = 0; v < players; ++v)
        AddPlayer(sets, players, seats, v);
    std::vector<Row> rows;
    for (std::size_t j = 0; j < sets.size(); ++j) {
        const int day = j < static_cast<std::size_t>(days) ? static_cast<int>(j) + 1 : 0;
        std::vector<Row> dayRows;
        for (Group group : sets[j]) {
            Row row{day, {}};
            for (int p = 0; p < players; ++p)
                if (group >> p & 1)
                    row.players.push_back(p);
            dayRows.push_back(row);
        }
        std::sort(dayRows.begin(), dayRows.end(),
                  [](const Row& a, const Row& b) { return a.players < b.players; });
        rows.insert(rows.end(), dayRows.begin(), dayRows.end());
    }
    return rows;
}

// Checks the finished schedule on its own terms, whatever built it.
void CheckSchedule(const std::vector<Row>& rows, int players, int seats) {
    const std::int64_t total = Binomial(players, seats);
    const int tables = players / seats;
    const std::int64_t days = total / tables;
    if (static_cast<std::int64_t>(rows.size()) != total)
        throw Failure{"wrong number of rows"};
    std::set<std::vector<int>> seen;
    std::vector<int> perDay(days + 1, 0);
    std::vector<std::set<int>> busy(days + 1);
    int lastDay = 1;
    for (const Row& row : rows) {
        if (row.day < 0 || row.day > days)
            throw Failure{"a day out of range"};
        const int order = row.day == 0 ? static_cast<int>(days) + 1 : row.day;
        if (order < lastDay)
            throw Failure{"rows not in day order"};
        lastDay = order;
        if (static_cast<int>(row.players.size()) != seats || !seen.insert(row.players).second)
            throw Failure{"a group twice or of the wrong size"};
        for (int p : row.players)
            if (p < 0 || p >= players || !busy[row.day].insert(p).second)
                throw Failure{"a player out of range or twice on a day"};
        ++perDay[row.day];
    }
    for (std::int64_t d = 1; d <= days; ++d)
        if (perDay[d] != tables)
            throw Failure{"a day without its full tables"};
    if (perDay[0] != total % tables)
        throw Failure{"wrong number of rows left over"};
}

void Put16(std::string& out, int value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

std::string Encode(const std::vector<Row>& rows, int players, int seats) {
    std::string out;
    const int header[kHeaderValues] = {
        players, seats, static_cast<int>(Binomial(players, seats) / (players / seats)),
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
