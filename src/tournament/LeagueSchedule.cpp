// Such a split of all k-subsets into disjoint sets of given sizes always exists; it is built
// one player at a time. Before player v joins, every set holds its tables as disjoint partial
// groups of the players 0..v-1, and every partial group S appears, over all sets, exactly
// C(N-v, k-|S|) times (the ways to complete it). Player v joins one partial group in some of the
// sets: each group S must take it C(N-v-1, k-|S|-1) times, each set at most once. Sending the
// share (k-|S|)/(N-v) of v from every set to each of its partial groups is a fractional flow
// that meets all of that; an integral flow with the same rounded bounds exists, and a max flow
// finds one. A set whose share is exactly 1 (its free places equal the players still to come)
// must take v, or it could not be filled later: such sets are served first.
#include "tournament/LeagueSchedule.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace {

constexpr int kMostLeaguePlayers = 64; // a group is kept as a 64-bit set

using Group = std::uint64_t; // a set of players, bit p for player p

std::int64_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    std::int64_t value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

int Size(Group group) {
    return std::popcount(group);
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

// One set of disjoint tables (one game day): its partial groups (all empty at the start).
using TableSet = std::vector<Group>;

int FreePlaces(const TableSet& set, int seats) {
    int taken = 0;
    for (Group group : set)
        taken += Size(group);
    return seats * static_cast<int>(set.size()) - taken;
}

// Lets player v join one partial group in some of the sets (see the file's head). False when
// the flow cannot place it, which the construction rules out.
bool AddPlayer(std::vector<TableSet>& sets, int players, int seats, int v) {
    const int toCome = players - v;
    const int count = static_cast<int>(sets.size());
    std::unordered_map<Group, int> groupNode;
    std::vector<Group> groups;
    std::vector<std::vector<Group>> choices(count); // each set's distinct open groups
    for (int j = 0; j < count; ++j) {
        for (Group group : sets[j]) {
            if (Size(group) >= seats ||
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
            return false; // a set with more free places than players to come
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
        const std::int64_t share = Binomial(toCome - 1, seats - Size(groups[g]) - 1);
        demand += share;
        network.AddEdge(firstGroup + static_cast<int>(g), sink, static_cast<int>(share));
    }
    // Augmenting paths never empty an edge out of the source, so the forced sets keep player v.
    if (network.MaxFlow(source, sink) != forcedCount)
        return false;
    for (int j = 0; j < count; ++j)
        if (!forced[j] && FreePlaces(sets[j], seats) > 0)
            network.SetCapacity(setEdge[j], 1);
    if (forcedCount + network.MaxFlow(source, sink) != demand)
        return false;
    for (int j = 0; j < count; ++j)
        for (std::size_t c = 0; c < choices[j].size(); ++c)
            if (network.Flow(choiceEdges[j][c]) > 0) {
                *std::find(sets[j].begin(), sets[j].end(), choices[j][c]) |= Group{1} << v;
                break;
            }
    return true;
}

bool IsLeagueShape(int players, int seats) {
    return (seats == 3 || seats == 4) && players >= seats && players <= kMostLeaguePlayers;
}

} // namespace

std::int64_t LeagueGroups(int players, int seats) {
    return IsLeagueShape(players, seats) ? Binomial(players, seats) : 0;
}

int LeagueGameDays(int players, int seats) {
    const std::int64_t groups = LeagueGroups(players, seats);
    const int tables = groups > 0 ? players / seats : 1;
    return static_cast<int>((groups + tables - 1) / tables);
}

std::vector<LeagueTable> MakeLeagueSchedule(int players, int seats) {
    const std::int64_t total = LeagueGroups(players, seats);
    if (total == 0)
        return {};
    const int tables = players / seats;
    std::vector<TableSet> sets(total / tables, TableSet(tables, 0));
    if (total % tables)
        sets.emplace_back(total % tables, 0);
    for (int v = 0; v < players; ++v)
        if (!AddPlayer(sets, players, seats, v))
            return {};
    std::vector<LeagueTable> rows;
    rows.reserve(static_cast<std::size_t>(total));
    for (std::size_t j = 0; j < sets.size(); ++j) {
        const std::size_t first = rows.size();
        for (Group group : sets[j]) {
            LeagueTable row{static_cast<int>(j) + 1, {-1, -1, -1, -1}};
            for (int p = 0, seat = 0; p < players; ++p)
                if (group >> p & 1)
                    row.players[seat++] = p;
            rows.push_back(row);
        }
        std::sort(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(),
                  [](const LeagueTable& a, const LeagueTable& b) {
                      return std::lexicographical_compare(a.players, a.players + 4, b.players,
                                                          b.players + 4);
                  });
    }
    return rows;
}
