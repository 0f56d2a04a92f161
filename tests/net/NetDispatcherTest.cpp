// The host's dispatch of received frames: every game kind reaches its seat handler with the
// values written in the frame and the player found behind the sender, and each sender rule
// drops what a wrong sender sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NetDispatchFixture.h"
#include "net/NetFrameHelpers.h"
#include "tournament/ThreeSeatTables.h"

namespace {

// Sends frames through a host's dispatcher and compares the result and everything the fixture
// recorded: seat handler calls, dropped peers and kinds passed on to later receivers. Two tables
// drive most of it, one for what a seated peer's messages turn into and one for who may send which
// kind in which host state. A fresh DispatchHost per case keeps records from running into each
// other. The last two tests build a bare dispatcher instead, to see what it does when no handler
// or hook has been set.
struct KindCase {
    const char* name;
    std::uint32_t kind;
    const char* text;
    // Filled in the order handler, player, a, b, c, text. The bid "1 12 10" is hexadecimal, so it
    // must arrive as player 1, value 18 and code 16.
    SeatCall expected;
};

// Peer A is participant 1 and writes its seat as 1. Numbers travel in hexadecimal.
const KindCase kKindCases[] = {
    {"game played out", 1, "1 1", {"GameEnded", 1, 1}},
    {"game given up", 1, "1 0", {"GameEnded", 1, 0}},
    {"game end, flag missing reads 0", 1, "1", {"GameEnded", 1, 0}},
    {"leave", 2, "1", {"Left", 1}},
    {"bid 18 held", 3, "1 12 10", {"BidMove", 1, 18, 16}},
    {"bid raise to 20", 3, "1 14 e", {"BidMove", 1, 20, 14}},
    {"bid view -1, bidder passes", 3, "1 ffffffff 11", {"BidMove", 1, -1, 17}},
    {"declaration word 0x8000", 6, "1 8000 1 1f07", {"Declared", 1, 0x8000, 1, 0x1f07}},
    {"declaration word 0xffff", 6, "1 ffff 0 0", {"Declared", 1, 0xffff, 0, 0}},
    {"card 31", 7, "1 1f", {"PlayedCard", 1, 31}},
    {"ready", 8, "1", {"Ready", 1}},
    {"acknowledge", 9, "1", {"Acknowledged", 1}},
    {"claim with value 1", 10, "1 1 1", {"Command", 1, 1, 1, 1}},
    {"new pairing with value 0", 10, "1 3 0", {"Command", 1, 3, 0, 1}},
    {"new pairing with value -1", 10, "1 3 ffffffff", {"Command", 1, 3, -1, 1}},
    {"change of game day drops its text", 10, "1 4 hello", {"Command", 1, 4, 0, 1, ""}},
    {"text with blanks", 10, "1 6 hi_there", {"Command", 1, 6, 0, 1, "hi there"}},
    {"empty text", 10, "1 6 &&&", {"Command", 1, 6, 0, 1, ""}},
    {"contra passes its text", 10, "1 5 re", {"Command", 1, 5, 0, 1, "re"}},
    {"unknown sub-kind passes an empty text", 10, "1 9 zz", {"Command", 1, 9, 0, 1, ""}},
};

TEST(NetDispatcher, EachGameKindReachesItsSeatHandlerWithTheValuesSent) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.name);
        DispatchHost host;
        EXPECT_EQ(host.dispatcher.Dispatch(FrameOf(c.kind, c.text), FromPeer(kPeerA)),
                  NetDispatchResult::Handled);
        // Compares the complete list, so a second call fails just like a wrong one. AllCalls is
        // needed because bid moves go to their own handler and not into the director's calls.
        EXPECT_EQ(host.AllCalls(), std::vector<SeatCall>{c.expected});
        EXPECT_TRUE(host.droppedPeers.empty());
    }
}

// These kinds are parsed but have no effect at this program. The nine-digit row shows that the
// text is really read: a malformed number turns ReadOnly into Dropped.
TEST(NetDispatcher, HostAnswersAtTheClientAreReadAndChangeNothing) {
    const struct {
        std::uint32_t kind;
        const char* text;
        NetDispatchResult expected;
    } cases[] = {
        {515, "7 2 Anna_Bauer", NetDispatchResult::ReadOnly},
        {516, "1 2 x", NetDispatchResult::ReadOnly},
        {517, "1 2", NetDispatchResult::ReadOnly},
        {500, "", NetDispatchResult::ReadOnly},
        {515, "123456789 2 x", NetDispatchResult::Dropped}, // nine digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        DispatchHost host;
        // Taken before the dispatch, since the fixture has already added rows of its own and an
        // empty list can't be expected.
        const auto rowsBefore = host.director.connectedPlayers.size();
        EXPECT_EQ(host.dispatcher.Dispatch(FrameOf(c.kind, c.text), kFromClient), c.expected);
        EXPECT_TRUE(host.AllCalls().empty());
        // The hook must not see these kinds either; they end in the dispatcher.
        EXPECT_TRUE(host.laterKinds.empty());
        EXPECT_EQ(host.director.connectedPlayers.size(), rowsBefore);
        EXPECT_TRUE(host.director.board.empty());
    }
}

// One message with its sender and host state, and all it may cause. The three lists default to
// empty and are still compared, so a row that leaves them out demands no call, no dropped peer and
// no kind passed on.
struct SenderCase {
    const char* name;
    std::uint32_t kind;
    const char* text;
    NetOrigin origin;
    NetHostState state;
    // Dropped discards the message and keeps the connection, while PeerDropped also gives up the
    // sender, which must then appear in the dropped list.
    NetDispatchResult expected;
    std::vector<SeatCall> calls = {};
    std::vector<PeerEndpoint> dropped = {};
    // The fixture's hook records the kind and answers NotHandled, so rows that list a kind here
    // expect that result even though the message was let through.
    std::vector<std::uint32_t> later = {};
};

constexpr NetHostState kHost{true, kClubServer};
// Endpoint 0 stands for no club server, so no sender can pass as one.
constexpr NetHostState kHostWithoutClub{true, 0};
// Keeps the club server, so that a different result can only come from not hosting.
constexpr NetHostState kNotHosting{false, kClubServer};
using R = NetDispatchResult;

// The sender's row decides the player, and a different seat in the text costs the connection. In
// the 32-bit token row, peer A is 0x80000001 and names seat 1. Cut to 16 bits, the token would be
// 0x0001, which belongs to participant 3, and the peer would be dropped instead of handled. A
// newcomer's row holds -1, and even a text naming ffffffff, which is -1, must not count as a
// match.
const SenderCase kSenderCases[] = {
    // The seat comes from the sender's row; the field is only checked.
    {"peer B acts as 2", 7, "2 5", FromPeer(kPeerB), kHost, R::Handled, {{"PlayedCard", 2, 5}}},
    {"peer A naming seat 2", 7, "2 5", FromPeer(kPeerA), kHost, R::PeerDropped, {}, {kPeerA}},
    {"peer A naming the local seat", 2, "0", FromPeer(kPeerA), kHost, R::PeerDropped, {}, {kPeerA}},
    {"peer A naming no seat",
     10,
     "ffffffff 6 hi",
     FromPeer(kPeerA),
     kHost,
     R::PeerDropped,
     {},
     {kPeerA}},
    {"bid for another seat", 3, "2 12 10", FromPeer(kPeerA), kHost, R::PeerDropped, {}, {kPeerA}},
    {"32-bit token, not its low half", 8, "1", FromPeer(kPeerA), kHost, R::Handled, {{"Ready", 1}}},
    // A sender without a participant is dropped, its connection kept.
    {"newcomer naming no seat", 7, "ffffffff 5", FromPeer(kNewcomer), kHost, R::Dropped},
    {"newcomer naming seat 1", 7, "1 5", FromPeer(kNewcomer), kHost, R::Dropped},
    {"accepted peer without a row", 8, "1", FromPeer(kStranger), kHost, R::Dropped},
    {"token 0 is the local player's", 8, "0", FromPeer(0), kHost, R::Dropped},
    // Client requests only at a host, from an accepted peer that is not the club server.
    {"game kind on the client endpoint", 8, "1", kFromClient, kHost, R::Dropped},
    {"game kind while not hosting", 8, "1", FromPeer(kPeerA), kNotHosting, R::Dropped},
    {"join from the club server", 4, "0 a b", FromPeer(kClubServer), kHost, R::Dropped},
    {"join from a peer", 4, "0 a b", FromPeer(kPeerA), kHost, R::NotHandled, {}, {}, {4}},
    {"new account from a peer",
     12,
     "a 0 b c d e f g h i j",
     FromPeer(kNewcomer),
     kHost,
     R::NotHandled,
     {},
     {},
     {12}},
    {"join on the client endpoint", 4, "0 a b", kFromClient, kHost, R::Dropped},
    // The club server's messages only from its endpoint; the handshake from any peer.
    {"server gone from the club server",
     2001,
     "",
     FromPeer(kClubServer),
     kHost,
     R::NotHandled,
     {},
     {},
     {2001}},
    {"server gone from a player", 2001, "", FromPeer(kPeerA), kHost, R::Dropped},
    {"server answer from a player", 2002, "7d5 80000001 3 ok", FromPeer(kPeerA), kHost, R::Dropped},
    {"server answer with no club server", 2002, "7d5 1 3 ok", FromPeer(kPeerA), kHostWithoutClub,
     R::Dropped},
    {"server answer on the client endpoint", 2002, "7d5 1 3 ok", kFromClient, kHost, R::Dropped},
    {"handshake from a peer",
     2000,
     "hello",
     FromPeer(kStranger),
     kHost,
     R::NotHandled,
     {},
     {},
     {2000}},
    {"handshake while not hosting", 2000, "hello", FromPeer(kStranger), kNotHosting, R::Dropped},
    // The host's answers only on the client endpoint.
    {"admission on the client endpoint",
     511,
     "1 0",
     kFromClient,
     kNotHosting,
     R::NotHandled,
     {},
     {},
     {511}},
    {"admission from a peer", 511, "1 0", FromPeer(kPeerA), kHost, R::Dropped},
    {"account result from the club server", 513, "1", FromPeer(kClubServer), kHost, R::Dropped},
    {"board entry from a peer", 515, "1 2 x", FromPeer(kPeerA), kHost, R::Dropped},
    // Kinds this program only sends, and kinds of no table.
    {"forwarded join from the club server", 2500, "1 a b", FromPeer(kClubServer), kHost,
     R::Dropped},
    {"forwarded account on the client endpoint", 2501, "1 a", kFromClient, kHost, R::Dropped},
    {"kind 0", 0, "1", FromPeer(kPeerA), kHost, R::Dropped},
    {"kind 13", 13, "1", FromPeer(kPeerA), kHost, R::Dropped},
    {"kind 1 in the high byte", 0x01000000u, "1", FromPeer(kPeerA), kHost, R::Dropped},
    // Malformed game messages reach no handler and cost no connection.
    {"game end flag 2", 1, "1 2", FromPeer(kPeerA), kHost, R::Dropped},
    {"game end flag -1", 1, "1 ffffffff", FromPeer(kPeerA), kHost, R::Dropped},
    {"nine-digit card", 7, "1 123456789", FromPeer(kPeerA), kHost, R::Dropped},
};

TEST(NetDispatcher, SenderRulesDropWhatAWrongSenderSends) {
    for (const SenderCase& c : kSenderCases) {
        SCOPED_TRACE(c.name);
        DispatchHost host;
        // Replaces the hosting state set by the fixture's constructor, so it has to come before
        // the dispatch.
        host.dispatcher.SetHostState(c.state);
        EXPECT_EQ(host.dispatcher.Dispatch(FrameOf(c.kind, c.text), c.origin), c.expected);
        EXPECT_EQ(host.AllCalls(), c.calls);
        EXPECT_EQ(host.droppedPeers, c.dropped);
        EXPECT_EQ(host.laterKinds, c.later);
    }
}

TEST(NetDispatcher, MalformedFramesAndOverlongTextsAreDropped) {
    // 256 characters are one more than a table text may have. The frame itself has only 265 bytes,
    // so the field's width is what refuses it.
    const std::string longText = "1 6 " + std::string(256, 'x');
    std::vector<std::uint8_t> unterminated = FrameOf(8, "1");
    // Leaves 5 bytes, still long enough for a frame, so the missing NUL alone is the reason to
    // drop it.
    unterminated.pop_back();
    // Four characters, 842 more, four bytes of kind and the NUL make 851, one over the frame
    // limit.
    std::vector<std::uint8_t> tooLong = FrameOf(10, "1 6 " + std::string(842, 'x'));
    const std::vector<std::vector<std::uint8_t>> frames = {
        FrameOf(10, longText), unterminated, tooLong, {0, 0, 0, 8}, {}};
    for (const auto& frame : frames) {
        // The five sizes all differ (265, 5, 851, 4 and 0), so the size is enough to tell which
        // frame failed.
        SCOPED_TRACE(frame.size());
        DispatchHost host;
        EXPECT_EQ(host.dispatcher.Dispatch(frame, FromPeer(kPeerA)), NetDispatchResult::Dropped);
        EXPECT_TRUE(host.AllCalls().empty());
        // Peer A is seated, yet a malformed frame must not cost it the connection.
        EXPECT_TRUE(host.droppedPeers.empty());
    }
}

// Doesn't use DispatchHost, whose constructor installs a hook. NotHandled tells the caller that
// the sender was allowed but nobody took the message.
TEST(NetDispatcher, LaterKindsAnswerNotHandledWithoutTheirReceivers) {
    RecordingSeatDirector director;
    NetDispatcher dispatcher(director, nullptr);
    dispatcher.SetHostState({true, kClubServer});
    // No row is added for this peer: a join and a new account must get past the sender rules
    // without one.
    EXPECT_EQ(dispatcher.Dispatch(FrameOf(4, "0 a b"), FromPeer(kPeerA)),
              NetDispatchResult::NotHandled);
    EXPECT_EQ(dispatcher.Dispatch(FrameOf(12, "a 0 b c"), FromPeer(kPeerA)),
              NetDispatchResult::NotHandled);
    EXPECT_EQ(dispatcher.Dispatch(FrameOf(511, "1 0"), kFromClient), NetDispatchResult::NotHandled);
    EXPECT_TRUE(director.calls.empty());
}

// Without a recorder the bid move goes to the auction's own seat handler, which refuses a
// player without a table as a table fault.
TEST(NetDispatcher, BidMoveGoesToTheAuctionsSeatHandlerByDefault) {
    RecordingSeatDirector director;
    NetDispatcher dispatcher(director, nullptr);
    dispatcher.SetHostState({true, kClubServer});
    ConnectedPlayerRow row;
    row.participant = 1;
    row.endpoint = kPeerA;
    director.connectedPlayers.push_back(row);
    // The count runs on across tests, so only its growth from here can be checked.
    const int faults = TableFaultCount();
    // Handled means that the message reached its handler, not that the bid was accepted: the fault
    // is counted all the same.
    EXPECT_EQ(dispatcher.Dispatch(FrameOf(3, "1 12 10"), FromPeer(kPeerA)),
              NetDispatchResult::Handled);
    EXPECT_EQ(TableFaultCount(), faults + 1);
    // Participant 1 names seat 2 and is stopped before the handler, so the count stays as it was.
    // The result is PeerDropped even with no drop callback given.
    EXPECT_EQ(dispatcher.Dispatch(FrameOf(3, "2 12 10"), FromPeer(kPeerA)),
              NetDispatchResult::PeerDropped);
    EXPECT_EQ(TableFaultCount(), faults + 1);
}

} // namespace
