#include "net/transport/NetRoom.h"

#include <array>
#include <vector>

namespace {

// The order in which peers give way. Joins within the guard only give way to a newcomer from an
// address that holds fewer connections not yet seated; seated ones never do.
enum GiveWayRank : std::uint8_t {
    kRefusedFirst,
    kOwingNext,
    kIdleNext,
    kOverdueJoinLast,
    kGuardedJoin,
    kSeated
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
                   : kGuardedJoin;
    default:
        return kSeated;
    }
}

// An open peer other than the newcomer, with its rank and the count of open connections not yet
// seated from its address (the newcomer counted).
struct Candidate {
    PeerRecord* peer;
    GiveWayRank rank;
    int unseatedFromAddress;
};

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

// The open peers but the newcomer, newest first.
std::vector<Candidate> CandidatesOf(PeerRecord* list, const PeerRecord& newcomer,
                                    const PeerRoomFacts& facts) {
    std::vector<Candidate> candidates;
    for (PeerRecord* peer = list; peer; peer = peer->next) {
        if (peer != &newcomer && !peer->closed)
            candidates.push_back({peer, RankOf(*peer, facts), 0});
    }
    for (Candidate& candidate : candidates) {
        candidate.unseatedFromAddress = candidate.peer->address == newcomer.address ? 1 : 0;
        for (const Candidate& other : candidates) {
            if (other.rank != kSeated && other.peer->address == candidate.peer->address)
                ++candidate.unseatedFromAddress;
        }
    }
    return candidates;
}

// Whether a goes before b, both of one rank (and one side: the newcomer's address or another):
// of overdue joins the one that has waited longest, of the others' the one from the address
// that holds more, else the oldest connection (the later in the list).
bool GoesBefore(const Candidate& a, const Candidate& b) {
    if (a.rank == kOverdueJoinLast && a.peer->joinedAt != b.peer->joinedAt)
        return a.peer->joinedAt < b.peer->joinedAt;
    if (a.unseatedFromAddress != b.unseatedFromAddress)
        return a.unseatedFromAddress > b.unseatedFromAddress;
    return true;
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
    const std::vector<Candidate> candidates = CandidatesOf(list, newcomer, facts);
    int ownUnseated = 1;
    for (const Candidate& candidate : candidates) {
        if (candidate.rank != kSeated && candidate.peer->address == newcomer.address)
            ++ownUnseated;
    }
    // Too many from the newcomer's address: only that address gives way.
    const bool ownOnly = count.fromAddress > seats;
    // The best candidate of each rank, from the newcomer's address ([0]) and from any other
    // ([1]). Another address gives way to the newcomer only while it holds at least as many
    // connections not yet seated as the newcomer's own, and its joins within the guard only
    // while it holds more: an address that holds the most churns its own connections, and no
    // address can keep the others out by filling the room.
    std::array<std::array<const Candidate*, kSeated>, 2> best{};
    for (const Candidate& candidate : candidates) {
        const bool own = candidate.peer->address == newcomer.address;
        if (candidate.rank == kSeated || (!own && ownOnly) ||
            (!own && candidate.unseatedFromAddress < ownUnseated) ||
            (candidate.rank == kGuardedJoin &&
             (own || candidate.unseatedFromAddress <= ownUnseated)))
            continue;
        const Candidate*& slot = best[own ? 0 : 1][candidate.rank];
        if (!slot || GoesBefore(candidate, *slot))
            slot = &candidate;
    }
    // The newcomer's own address before any other; a join within the guard only after every
    // connection without a seat that is not one.
    for (int source = 0; source < 2; ++source) {
        for (int rank = kRefusedFirst; rank < kGuardedJoin; ++rank) {
            if (const Candidate* candidate = best[source][rank])
                return candidate->peer;
        }
    }
    if (const Candidate* guarded = best[1][kGuardedJoin])
        return guarded->peer;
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
