// Seeded fuzzing of the dispatch: every truncation and byte flip of real frames of every kind,
// and random frames, from a seated peer, a newcomer, the club server and the client endpoint.
// Under the sanitizers nothing may read or write out of bounds; every seat handler call must be
// for the sending peer's own participant with values inside their ranges, and every kind that
// reaches a receiver must be one its sender may send. Each frame goes once to recording later
// receivers and once to the network channel's own, with a join request waiting.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "net/NetDispatchFixture.h"
#include "net/NetFrameHelpers.h"
#include "net/channel/NetworkChannel.h"
#include "net/channel/NetworkKindHook.h"
#include "support/AlertRecorder.h"

namespace {

constexpr unsigned kSeed = 20261213;
constexpr int kRandomFrames = 20000;
constexpr std::size_t kTableTextWidth = 255;

struct Source {
    const char* name;
    NetOrigin origin;
    int participant; // the sender's participant, -1 none
};

const Source kSources[] = {
    {"seated peer", FromPeer(kPeerA), 1},
    {"newcomer", FromPeer(kNewcomer), -1},
    {"club server", FromPeer(kClubServer), -1},
    {"client endpoint", kFromClient, -1},
};

// The kinds each sender may hand to a later receiver, as the message table assigns them.
bool LaterKindAllowed(std::uint32_t kind, const Source& source) {
    if (source.origin.role == NetEndpointRole::ClientEndpoint)
        return kind == 511 || kind == 512 || kind == 513;
    if (source.origin.peer == kClubServer)
        return kind >= 2000 && kind <= 2002;
    return kind == 4 || kind == 5 || kind == 11 || kind == 12 || kind == 2000;
}

bool InRange16(long value) {
    return value >= -32768 && value <= 32767;
}

void CheckCall(const SeatCall& call, const Source& source) {
    SCOPED_TRACE(testing::Message() << call);
    if (call.handler == "Admission") { // the host's answer, at the client only
        EXPECT_EQ(source.origin.role, NetEndpointRole::ClientEndpoint);
        EXPECT_TRUE(InRange16(call.player));
        return;
    }
    // Only a seated peer reaches a handler, and only for itself.
    EXPECT_EQ(source.participant, 1);
    EXPECT_EQ(call.player, source.participant);
    if (call.handler == "GameEnded")
        EXPECT_TRUE(call.a == 0 || call.a == 1);
    else if (call.handler == "Declared")
        EXPECT_TRUE(call.a >= 0 && call.a <= 0xffff && InRange16(call.b) && InRange16(call.c));
    else if (call.handler == "Command") {
        EXPECT_TRUE(InRange16(call.a));
        EXPECT_EQ(call.c, 1);
        EXPECT_LE(call.text.size(), kTableTextWidth);
        if (call.a != 2 && call.a != 5 && call.a != 6) {
            EXPECT_EQ(call.text, "");
        }
        if (call.a != 1 && call.a != 3) {
            EXPECT_EQ(call.b, 0);
        }
    } else {
        EXPECT_TRUE(InRange16(call.a) && InRange16(call.b) && InRange16(call.c));
    }
}

// The channel's receivers behind the dispatch, each kind they see recorded too.
void InstallChannelHook(DispatchHost& host, NetworkChannel& channel) {
    channel.SetDirector(&host.director);
    channel.BeginRequest();
    host.dispatcher.SetLaterKindHook(
        [&host, hook = MakeNetworkKindHook(channel)](const ReceivedNetMessage& m, NetOrigin o) {
            host.laterKinds.push_back(m.kind);
            return hook(m, o);
        });
}

void DispatchAndCheck(const std::vector<std::uint8_t>& frame) {
    for (bool channelHook : {false, true})
        for (const Source& source : kSources) {
            ResetAlertRecorder();
            DispatchHost host;
            NetworkChannel channel;
            if (channelHook)
                InstallChannelHook(host, channel);
            host.dispatcher.Dispatch(frame, source.origin);
            for (const SeatCall& call : host.AllCalls())
                CheckCall(call, source);
            for (std::uint32_t kind : host.laterKinds)
                EXPECT_TRUE(LaterKindAllowed(kind, source)) << source.name << " kind " << kind;
            // A peer is dropped for naming a seat not its own, or for a handshake that is not
            // the club's (these receivers know none), and only the sender.
            const bool handshake = channelHook && frame.size() >= 4 && frame[0] == 0 &&
                                   frame[1] == 0 && frame[2] == 0x07 && frame[3] == 0xd0;
            for (PeerEndpoint peer : host.droppedPeers)
                EXPECT_TRUE((source.participant >= 0 || handshake) && peer == source.origin.peer)
                    << source.name;
            if (channelHook && channel.Request().State() != RequestState::Waiting) {
                EXPECT_EQ(source.origin.role, NetEndpointRole::ClientEndpoint) << source.name;
            }
            if (testing::Test::HasFailure())
                return;
        }
}

const std::vector<std::vector<std::uint8_t>>& TableFrames() {
    static const std::vector<std::vector<std::uint8_t>> frames = {
        FrameOf(1, "1 1"),        FrameOf(2, "1"),
        FrameOf(3, "1 12 10"),    FrameOf(4, "0 Anna secret"),
        FrameOf(5, ""),           FrameOf(6, "1 8000 1 1f07"),
        FrameOf(7, "1 1f"),       FrameOf(8, "1"),
        FrameOf(9, "1"),          FrameOf(10, "1 1 1"),
        FrameOf(10, "1 4 hello"), FrameOf(10, "1 6 hi_there"),
        FrameOf(11, ""),          FrameOf(12, "a 1 b c@d e f g h i j k"),
        FrameOf(511, "1 0"),      FrameOf(513, "3e8"),
        FrameOf(515, "7 2 Anna"), FrameOf(516, "1 2 x"),
        FrameOf(517, "1 2"),      FrameOf(2000, "hello"),
        FrameOf(2001, ""),        FrameOf(2002, "7d5 80000001 3 ok 12"),
        FrameOf(2500, "1 a b"),   FrameOf(2501, "1 a 0 b c d e f g h i j"),
    };
    return frames;
}

TEST(NetDispatchFuzz, EveryTruncationOfTheTableFrames) {
    for (const auto& frame : TableFrames())
        for (std::size_t length = 0; length <= frame.size(); ++length) {
            std::vector<std::uint8_t> cut(frame.begin(), frame.begin() + length);
            DispatchAndCheck(cut);
            if (!cut.empty() && cut.back() != 0) {
                cut.push_back(0); // and cut as a sender would, behind a field
                DispatchAndCheck(cut);
            }
            ASSERT_FALSE(HasFailure());
        }
}

TEST(NetDispatchFuzz, EveryByteFlipOfTheTableFrames) {
    std::mt19937 random(kSeed);
    for (const auto& frame : TableFrames())
        for (std::size_t at = 0; at < frame.size(); ++at)
            for (std::uint8_t flip : {std::uint8_t{0xff}, std::uint8_t{0x01}, std::uint8_t{0x80},
                                      static_cast<std::uint8_t>(random() | 1)}) {
                std::vector<std::uint8_t> changed = frame;
                changed[at] ^= flip;
                DispatchAndCheck(changed);
                ASSERT_FALSE(HasFailure()) << "byte " << at;
            }
}

std::vector<std::uint8_t> RandomFrame(std::mt19937& random) {
    static const std::uint32_t kKinds[] = {1,   2,   3,    4,    5,    6,    7,   8,
                                           9,   10,  11,   12,   13,   511,  513, 515,
                                           516, 517, 2000, 2001, 2002, 2500, 2501};
    static const std::string kAlphabet = "0123456789abcdefABCDEF  _&-xyz\t\x7f\x80\xff";
    std::uniform_int_distribution<std::size_t> kindAt(0, std::size(kKinds) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    const bool longField = random() % 8 == 0;
    std::string text;
    const int fields = static_cast<int>(random() % 6);
    for (int f = 0; f < fields; ++f) {
        const int n = longField && f == fields - 1 ? 250 + length(random) : length(random) % 10;
        for (int i = 0; i < n; ++i)
            text += kAlphabet[random() % kAlphabet.size()];
        text += ' ';
    }
    const std::uint32_t kind = random() % 16 == 0 ? random() : kKinds[kindAt(random)];
    std::vector<std::uint8_t> frame = FrameOf(kind, text);
    if (random() % 16 == 0)
        frame.pop_back(); // no NUL at the end
    return frame;
}

TEST(NetDispatchFuzz, RandomFrames) {
    std::mt19937 random(kSeed);
    for (int i = 0; i < kRandomFrames; ++i) {
        DispatchAndCheck(RandomFrame(random));
        ASSERT_FALSE(HasFailure()) << "frame " << i;
    }
}

} // namespace
