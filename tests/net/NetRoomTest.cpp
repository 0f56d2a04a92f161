// Who keeps a connection at a full host: the room rules on hand-made peer lists, and the join
// time-outs on a clock of the test's own.
#include "net/transport/NetRoom.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kHome = 0x7f000001;  // the newcomer's address unless a case says else
constexpr std::uint32_t kOther = 0x0a000002; // another address
constexpr std::uint32_t kThird = 0x0a000003; // a third one

// One peer of a case: its kind and its address.
struct PeerSpec {
    // 'S' seated, 'W' waiting for the club, 'L' waiting since long ago (past the guard when a
    // case sets one), 'R' refused, 'O' owes a frame, 'I' idle
    char kind;
    std::uint32_t address = kHome;
};

// A host's list made from specs given oldest first; the newcomer (no join, idle) comes last.
class RoomCase {
  public:
    RoomCase(const std::vector<PeerSpec>& oldestFirst, std::uint32_t newcomerAddress = kHome) {
        PeerEndpoint token = 1;
        for (const PeerSpec& spec : oldestFirst)
            Add(spec, token++);
        newcomer = Add({'I', newcomerAddress}, 100);
    }

    // The token of the peer that gives way, 0 none.
    PeerEndpoint GivesWay(int seats) {
        PeerRecord* leaving = PeerToGiveWay(list, *newcomer, seats, facts);
        return leaving ? leaving->token : 0;
    }

    PeerRecord* list = nullptr; // newest first
    PeerRecord* newcomer = nullptr;
    std::set<PeerEndpoint> seated, owing;
    PeerRoomFacts facts{[this](const PeerRecord& p) { return seated.count(p.token) > 0; },
                        [this](const PeerRecord& p) { return owing.count(p.token) > 0; }};

  private:
    PeerRecord* Add(const PeerSpec& spec, PeerEndpoint token) {
        records_.push_back(std::make_unique<PeerRecord>());
        PeerRecord* peer = records_.back().get();
        peer->token = token;
        peer->address = spec.address;
        if (spec.kind == 'S')
            seated.insert(token);
        if (spec.kind == 'W' || spec.kind == 'R')
            peer->joinedAt = 10;
        if (spec.kind == 'L') // joined long ago: in order, the earlier the older the peer
            peer->joinedAt = 1 + static_cast<std::int64_t>(token);
        if (spec.kind == 'R')
            peer->answeredAt = 20;
        if (spec.kind == 'O')
            owing.insert(token);
        peer->next = list;
        list = peer;
        return peer;
    }

    std::vector<std::unique_ptr<PeerRecord>> records_;
};

std::vector<PeerSpec> Kinds(const std::string& kinds) {
    std::vector<PeerSpec> specs;
    for (char kind : kinds)
        specs.push_back({kind});
    return specs;
}

} // namespace

// Three seats; the peers before the newcomer, oldest first (token 1 is the oldest, 100 the
// newcomer).
TEST(NetRoom, AFullHostMakesRoomWithoutEverDroppingAWaitingOrSeatedPlayer) {
    struct Case {
        const char* peers;
        PeerEndpoint leaving;
    } const cases[] = {
        {"", 0},       // room enough
        {"WI", 0},     // still room
        {"WWW", 100},  // every slot waits for the club: the newcomer is refused
        {"SWS", 100},  // seated and waiting alike keep theirs
        {"WIS", 2},    // the one without a join gives way
        {"IOW", 2},    // one in the middle of a frame before an idle one
        {"OIR", 3},    // a refused one first
        {"IWI", 1},    // of equals the oldest
        {"OWO", 1},    // the oldest of those mid-frame
        {"RRW", 1},    // the oldest refused
        {"WWWW", 100}, // more than full (a burst): still nobody who joined
        {"IWWI", 1},   // the oldest idle one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peers);
        RoomCase room(Kinds(c.peers));
        EXPECT_EQ(room.GivesWay(3), c.leaving);
    }
}

// With the join guard a join that has waited past it gives way after every peer without a join,
// the one that has waited longest first; a join within the guard and a seated player never do.
// Joins 'W' arrived at 10, the clock stands at 5000, the guard is 3000; 'L' joins arrived at 2
// and after, in the order of the peers, or later where a case says so.
TEST(NetRoom, AJoinWaitingPastTheGuardGivesWayAfterThoseWithoutAJoin) {
    struct Case {
        const char* peers;
        PeerEndpoint leaving;
    } const cases[] = {
        {"LWW", 1},  // past the guard: the newcomer is taken in
        {"WLS", 2},  // the one past the guard, not the one within
        {"LIS", 2},  // one without a join first
        {"LOR", 3},  // a refused one first
        {"LLW", 1},  // the one that waited longest
        {"WWW", 100}, // within the guard: the newcomer goes
        {"SSS", 100}, // seated players never go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peers);
        RoomCase room(Kinds(c.peers));
        room.facts.now = 5000;
        room.facts.joinGuard = 3000;
        for (PeerRecord* peer = room.list; peer; peer = peer->next)
            if (peer->joinedAt == 10)
                peer->joinedAt = 4000; // within the guard
        EXPECT_EQ(room.GivesWay(3), c.leaving);
    }

    SCOPED_TRACE("the later of two old joins in the list waited longer: it goes");
    RoomCase room(Kinds("LL"));
    room.facts.now = 5000;
    room.facts.joinGuard = 3000;
    room.list->next->joinedAt = 1; // token 2 joined before token 1
    EXPECT_EQ(room.GivesWay(2), 2u);
}

TEST(NetRoom, ClosedPeersNeitherCountNorGiveWay) {
    RoomCase room(Kinds("IWW"));
    room.list->next->next->next->closed = true; // token 1, the idle one, already asked to close
    EXPECT_EQ(room.GivesWay(3), 0u);
    EXPECT_EQ(room.GivesWay(2), 100u);
}

// A flood from one address churns its own connections: the newcomer's address gives way first,
// and an address holding more than the seats gives way alone.
TEST(NetRoom, ANewcomersOwnAddressGivesWayFirst) {
    SCOPED_TRACE("the oldest idle peer is another address's; the newcomer's own goes");
    RoomCase own({{'I', kOther}, {'I', kHome}, {'W', kOther}});
    EXPECT_EQ(own.GivesWay(3), 2u);

    SCOPED_TRACE("the newcomer's address has nobody who may go: another's goes");
    RoomCase other({{'I', kOther}, {'W', kHome}, {'R', kOther}});
    EXPECT_EQ(other.GivesWay(3), 3u);

    SCOPED_TRACE("the newcomer's address holds more than the other: the newcomer goes");
    RoomCase heavier({{'I', kOther}, {'W', kHome}, {'W', kHome}});
    EXPECT_EQ(heavier.GivesWay(3), 100u);

    SCOPED_TRACE("more than the seats from one address: another's never goes for it");
    RoomCase crowded({{'I', kOther}, {'W', kHome}, {'W', kHome}});
    EXPECT_EQ(crowded.GivesWay(2), 100u);
    RoomCase crowdedWithRoom({{'I', kOther}, {'W', kHome}, {'I', kHome}});
    EXPECT_EQ(crowdedWithRoom.GivesWay(2), 3u);
}

TEST(NetRoom, AJoinIsWaitingUntilAnsweredAndSeatedOrRefusedThen) {
    PeerRecord peer;
    const PeerRoomFacts nobodySeated{[](const PeerRecord&) { return false; }, {}};
    const PeerRoomFacts everybodySeated{[](const PeerRecord&) { return true; }, {}};
    EXPECT_EQ(JoinOf(peer, nobodySeated), PeerJoin::None);
    NoteJoin(peer, 500);
    NoteJoin(peer, 900); // a second join keeps the first's time
    EXPECT_EQ(peer.joinedAt, 500);
    EXPECT_EQ(JoinOf(peer, nobodySeated), PeerJoin::Waiting);
    NoteJoinAnswered(peer, 1500);
    NoteJoinAnswered(peer, 1900);
    EXPECT_EQ(peer.answeredAt, 1500);
    EXPECT_EQ(JoinOf(peer, nobodySeated), PeerJoin::Refused);
    EXPECT_EQ(JoinOf(peer, everybodySeated), PeerJoin::Seated);

    PeerRecord atTheClocksStart; // 0 is a time like any other
    NoteJoin(atTheClocksStart, 0);
    EXPECT_EQ(JoinOf(atTheClocksStart, nobodySeated), PeerJoin::Waiting);
    NoteJoinAnswered(atTheClocksStart, 0);
    EXPECT_EQ(JoinOf(atTheClocksStart, nobodySeated), PeerJoin::Refused);
}

// The host's clock is the test's: a join the club never answers holds the connection for the
// limit after it arrived, a refused one for the limit after the answer, a seated player and a
// peer that never joined for ever (the stalled-frame rule is theirs).
TEST(NetRoom, AJoinRefusedOrNeverAnsweredOutstaysTheLimit) {
    constexpr std::int64_t kLimit = 3000;
    bool seated = false;
    const PeerRoomFacts facts{[&seated](const PeerRecord&) { return seated; }, {}};
    PeerRecord peer;
    EXPECT_FALSE(OutstaysItsJoin(peer, 1'000'000, kLimit, facts)); // never joined

    NoteJoin(peer, 1000);
    EXPECT_FALSE(OutstaysItsJoin(peer, 1000 + kLimit, kLimit, facts));
    EXPECT_TRUE(OutstaysItsJoin(peer, 1001 + kLimit, kLimit, facts));

    NoteJoinAnswered(peer, 2500); // refused: the limit counts from the answer
    EXPECT_FALSE(OutstaysItsJoin(peer, 2500 + kLimit, kLimit, facts));
    EXPECT_TRUE(OutstaysItsJoin(peer, 2501 + kLimit, kLimit, facts));

    seated = true; // admitted after all: kept however long
    EXPECT_FALSE(OutstaysItsJoin(peer, 1'000'000, kLimit, facts));

    seated = false;
    peer.closed = true; // already on its way out
    EXPECT_FALSE(OutstaysItsJoin(peer, 1'000'000, kLimit, facts));
}

// No address can fill the room with joins waiting for the club: the address that holds the most
// connections not yet seated gives way to a newcomer from an address that holds fewer, even a
// join within the guard, and never takes the place of the lighter address's connections itself.
// Three seats unless a case says else; peers oldest first, then the newcomer (token 100).
TEST(NetRoom, TheAddressHoldingTheMostGivesWay) {
    struct Case {
        const char* what;
        std::vector<PeerSpec> peers;
        std::uint32_t newcomerAddress;
        int seats;
        PeerEndpoint leaving;
    } const cases[] = {
        {"another address fills the room with joins: its oldest goes",
         {{'W', kOther}, {'W', kOther}, {'W', kOther}}, kHome, 3, 1},
        {"of that address a refused one before a join",
         {{'W', kOther}, {'W', kOther}, {'R', kOther}}, kHome, 3, 3},
        {"a connection without a join anywhere before a join within the guard",
         {{'W', kOther}, {'W', kOther}, {'W', kOther}, {'I', kThird}}, kHome, 3, 4},
        {"the heaviest address of two gives way, not the oldest connection",
         {{'W', kThird}, {'W', kThird}, {'W', kOther}, {'W', kOther}, {'W', kOther}}, kHome, 4, 3},
        {"as many from the other address as from the newcomer's: the newcomer goes",
         {{'W', kOther}, {'W', kHome}, {'W', kOther}}, kHome, 3, 100},
        {"seated players do not count for their address",
         {{'S', kOther}, {'S', kOther}, {'W', kOther}}, kHome, 2, 100},
        {"a newcomer of the heavy address: its own refused one goes",
         {{'I', kHome}, {'W', kOther}, {'R', kOther}}, kOther, 2, 3},
        {"a newcomer of the heavy address does not send a lighter one's player away",
         {{'I', kHome}, {'W', kOther}, {'W', kOther}}, kOther, 3, 100},
        {"nor his refused connection, once the heavy address holds more",
         {{'R', kHome}, {'W', kOther}}, kOther, 2, 100},
        {"as many from each: the other's idle connection may go",
         {{'I', kHome}, {'W', kHome}, {'W', kOther}}, kOther, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomCase room(c.peers, c.newcomerAddress);
        EXPECT_EQ(room.GivesWay(c.seats), c.leaving);
    }
}
