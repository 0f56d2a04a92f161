// The host's peer list: room for at most the maximum and a newcomer, a peer gone only once,
// tokens of ours.
#include "net/transport/NetPeers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The addresses requests come from (host order).
constexpr std::uint32_t kOne = 0x7f000002;
constexpr std::uint32_t kAnother = 0x7f000001;

class NetPeers : public testing::Test {
  protected:
    void SetUp() override {
        ForgetTransportState();
        ResetPeerNumbering();
        gMaxPeers = 3;
    }
    void TearDown() override { ForgetTransportState(); }
};

} // namespace

TEST_F(NetPeers, AdmitsUpToTheMaximumAndANewcomerAndAgainWhenOneIsGone) {
    const int room = 3 + kNewcomerSlots;
    std::vector<PeerRecord*> admitted;
    for (int i = 0; i < room; ++i)
        admitted.push_back(AdmitPeerRecord(kOne + i % 2));
    // Counted when admitted, before the main thread lists them: a burst cannot pass the limit.
    EXPECT_EQ(AdmitPeerRecord(kOne + 7), nullptr);
    EXPECT_EQ(gPeerCount, room);
    for (std::size_t i = 0; i < admitted.size(); ++i)
        ListPeer(admitted[i], 100 + i);
    EXPECT_EQ(gPeerList, admitted.back()); // newest first
    EXPECT_EQ(admitted[0]->peerNumber, 1);
    EXPECT_EQ(admitted[2]->peerNumber, 3);
    EXPECT_STREQ(admitted[1]->name, "mr. untitled");

    EXPECT_TRUE(MarkPeerGone(admitted[1]));
    EXPECT_FALSE(MarkPeerGone(admitted[1])); // a second death changes nothing
    EXPECT_EQ(gPeerCount, room - 1);
    EXPECT_TRUE(IsPeerEndpoint(101)); // listed until its close is reported
    UnlinkPeer(admitted[1]);
    EXPECT_FALSE(IsPeerEndpoint(101));
    EXPECT_TRUE(IsPeerEndpoint(100));
    EXPECT_TRUE(IsPeerEndpoint(102));

    PeerRecord* again = AdmitPeerRecord(kOne + 7);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->address, kOne + 7u);
    EXPECT_EQ(AdmitPeerRecord(kOne + 7), nullptr);
    ForgetPeerRecord(again); // accepting it failed after all: its room is free again
    EXPECT_EQ(gPeerCount, room - 1);
}

TEST_F(NetPeers, TokensAreOursUniqueAndNeverZeroOrTheClients) {
    gMaxPeers = 50;
    std::set<PeerEndpoint> tokens;
    for (int i = 0; i < 50; ++i) {
        PeerRecord* peer = AdmitPeerRecord(kOne);
        ListPeer(peer, 1000 + i);
        EXPECT_NE(peer->token, 0u);
        EXPECT_NE(peer->token, kNetClientEndpoint);
        tokens.insert(peer->token);
        EXPECT_EQ(FindPeerByToken(peer->token), peer);
    }
    EXPECT_EQ(tokens.size(), 50u);
    EXPECT_EQ(FindPeerByToken(0), nullptr);
}

// Requests from one address that come faster than the main thread sends them away hold at most
// their share of the door: requests from any other address still get a record, and each record
// of that address that is gone or forgotten lets one more of it in.
TEST_F(NetPeers, OneAddressCannotFillTheDoor) {
    const int share = 3 + kNewcomerSlots / 2;
    std::vector<PeerRecord*> flood;
    for (int i = 0; i < share; ++i)
        flood.push_back(AdmitPeerRecord(kOne));
    ASSERT_EQ(std::count(flood.begin(), flood.end(), nullptr), 0);
    EXPECT_EQ(AdmitPeerRecord(kOne), nullptr);
    std::vector<PeerRecord*> others;
    for (int i = share; i < 3 + kNewcomerSlots; ++i)
        others.push_back(AdmitPeerRecord(kAnother));
    EXPECT_EQ(std::count(others.begin(), others.end(), nullptr), 0);
    EXPECT_EQ(AdmitPeerRecord(kAnother), nullptr); // the door itself is full now

    ForgetPeerRecord(others.back()); // a place of the door, not of the flood's share
    others.pop_back();
    EXPECT_EQ(AdmitPeerRecord(kOne), nullptr);
    others.push_back(AdmitPeerRecord(kAnother));
    ASSERT_NE(others.back(), nullptr);

    ListPeer(flood[0], 500);
    EXPECT_TRUE(MarkPeerGone(flood[0]));
    EXPECT_FALSE(MarkPeerGone(flood[0])); // gone once, let go once
    PeerRecord* next = AdmitPeerRecord(kOne);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(AdmitPeerRecord(kOne), nullptr);
    for (PeerRecord* record : others)
        ForgetPeerRecord(record);
    ForgetPeerRecord(next);
    for (std::size_t i = 1; i < flood.size(); ++i)
        ForgetPeerRecord(flood[i]);
    EXPECT_EQ(gPeerCount, 0);
}
