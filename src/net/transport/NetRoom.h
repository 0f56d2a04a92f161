// Who keeps a connection at a full host. A newcomer is always taken in while somebody less far
// with a join may give way: connections that never joined, or whose join the club refused, give
// way to it, the oldest first (a connection whose first frame is still on its way counts as one
// that never joined, not as one holding a frame back), and so does a join that has waited for the
// club's answer longer than the join guard. A player whose whole join waits for the club server
// is safe for that guard, which is time enough for an answer, against newcomers from his own
// address and from any address that holds no fewer connections not yet seated than his; a seated
// player always: nobody who connects after them may take their place, whatever the rate of
// newcomers or the address they come from. A join that was refused or never answered holds its
// connection only for the time-out.
// No address holds more connections than the host has seats, and a newcomer makes room among
// the connections of its own address first, so that a flood from one address churns its own
// connections and leaves the others' alone: another address gives way to the newcomer only
// while it holds at least as many connections not yet seated, and the address that holds the
// most gives way even with joins within the guard. So no one address can fill the room and keep
// the players of other addresses out, however fast its connections come and however long they
// stay.
#pragma once

#include <cstdint>
#include <functional>

#include "net/transport/NetPeers.h"

// How far a peer has come with its join.
enum class PeerJoin : std::uint8_t {
    None,    // no whole join yet
    Waiting, // joined; the club has not answered
    Refused, // the club answered and the director seated nobody
    Seated,  // a player the director seated, or the club server itself
};

// What the peer list does not know itself: whether the director seated the peer (or it is the
// club server), and whether its connection holds back a frame.
struct PeerRoomFacts {
    std::function<bool(const PeerRecord&)> seated;
    // Whether the peer holds back a frame it began (or its first one) for longer than a frame
    // takes on its way.
    std::function<bool(const PeerRecord&)> owesFrame;
    // The host's clock (milliseconds), and how long a waiting join is kept from giving way
    // (milliseconds; negative: as long as it waits).
    std::int64_t now = 0;
    std::int64_t joinGuard = -1;
};

PeerJoin JoinOf(const PeerRecord& peer, const PeerRoomFacts& facts);

// The peer's first whole join arrived now; a later one changes nothing.
void NoteJoin(PeerRecord& peer, std::int64_t now);
// The club's answer to the peer's join went out now; a later one changes nothing.
void NoteJoinAnswered(PeerRecord& peer, std::int64_t now);

// The open peers in the list (newest first, the newcomer among them) hold more than seats
// connections, or more than seats from the newcomer's address: answers the peer that gives way,
// else null. Refused ones give way first, then those without a whole join (those in the middle
// of a frame before the others), then joins that waited past the guard; of each the oldest, from
// the newcomer's address before any other, and of other addresses only those holding at least
// as many connections not yet seated as the newcomer's (the newcomer counted), the one holding
// most first. Then the oldest join within the guard of the address that holds the most
// connections not yet seated, when that is more than the newcomer's address holds. When none
// may, the newcomer itself is answered.
PeerRecord* PeerToGiveWay(PeerRecord* list, PeerRecord& newcomer, int seats,
                          const PeerRoomFacts& facts);

// Whether the peer's join has waited for the club's answer, or was refused, for longer than the
// limit (milliseconds): such a peer is closed.
bool OutstaysItsJoin(const PeerRecord& peer, std::int64_t now, std::int64_t limit,
                     const PeerRoomFacts& facts);
