#include "net/transport/NetRoom.h"

#include <array>

namespace {

// The order in which peers give way; seated ones, and joins within the guard, never do.
enum GiveWayRank : std::uint8_t {
    kRefusedFirst,
    kOwingNext,
    kIdleNext,
    kOverdueJoinLast,
    kNeverGivesWay
};

GiveWayRank RankOf(const PeerRecord& peer, const PeerRoomFacts& facts) {
    switch (JoinOf(peer, facts)) {
    case PeerJoin::Refused:
        return kRefusedFirst;
    case PeerJoin::None:
        return facts.owesFrame && facts.owesFrame(peer) ? kOwingNext : kIdleNext;
    case PeerJoin::Waiting:
        return facts.joinGuard >= 0 && facts.now - peer.joinedAt > facts.joinGuard
                   ? kOverdueJoinLast
                   : kNeverGivesWay;
    default:
        return kNeverGivesWay;
    }
}

struct RoomCount {
    int all = 0;
    int fromAddress = 0;
};

RoomCount CountOpen(const PeerRecord* list, std::uint32_t address) {
    RoomCount count;
    for (const PeerRecord* peer = list; peer; peer = peer->next) {
        if (peer->closed)
            continue;
        ++count.all;
        if (peer->address == address)
            ++count.fromAddress;
    }
    return count;
}

} // namespace

PeerJoin JoinOf(const PeerRecord& peer, const PeerRoomFacts& facts) {
    if (facts.seated && facts.seated(peer))
        return PeerJoin::Seated;
    if (peer.answeredAt >= 0)
        return PeerJoin::Refused;
    return peer.joinedAt >= 0 ? PeerJoin::Waiting : PeerJoin::None;
}

void NoteJoin(PeerRecord& peer, std::int64_t now) {
    if (peer.joinedAt < 0)
        peer.joinedAt = now;
}

void NoteJoinAnswered(PeerRecord& peer, std::int64_t now) {
    if (peer.answeredAt < 0)
        peer.answeredAt = now;
}

PeerRecord* PeerToGiveWay(PeerRecord* list, PeerRecord& newcomer, int seats,
                          const PeerRoomFacts& facts) {
    const RoomCount count = CountOpen(list, newcomer.address);
    if (count.all <= seats && count.fromAddress <= seats)
        return nullptr;
    // The best candidate of each rank, from the newcomer's address ([0]) and from any other
    // ([1]); the list runs newest first, so the last one met is the oldest connection. Of the
    // overdue joins the one that has waited longest goes.
    std::array<std::array<PeerRecord*, kNeverGivesWay>, 2> oldest{};
    for (PeerRecord* peer = list; peer; peer = peer->next) {
        if (peer == &newcomer || peer->closed)
            continue;
        const GiveWayRank rank = RankOf(*peer, facts);
        if (rank == kNeverGivesWay)
            continue;
        PeerRecord*& best = oldest[peer->address == newcomer.address ? 0 : 1][rank];
        if (!best || rank != kOverdueJoinLast || peer->joinedAt <= best->joinedAt)
            best = peer;
    }
    // Too many from the newcomer's address: only that address gives way.
    const int sources = count.fromAddress > seats ? 1 : 2;
    for (int source = 0; source < sources; ++source) {
        for (PeerRecord* candidate : oldest[source]) {
            if (candidate)
                return candidate;
        }
    }
    return &newcomer;
}

bool OutstaysItsJoin(const PeerRecord& peer, std::int64_t now, std::int64_t limit,
                     const PeerRoomFacts& facts) {
    if (peer.closed)
        return false;
    switch (JoinOf(peer, facts)) {
    case PeerJoin::Waiting:
        return now - peer.joinedAt > limit;
    case PeerJoin::Refused:
        return now - peer.answeredAt > limit;
    default:
        return false;
    }
}
