// The host's peer list: room for at most the maximum and a newcomer, a peer gone only once,
// tokens of ours.
#include "net/transport/NetPeers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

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
        admitted.push_back(AdmitPeerRecord());
    // Counted when admitted, before the main thread lists them: a burst cannot pass the limit.
    EXPECT_EQ(AdmitPeerRecord(), nullptr);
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

    PeerRecord* again = AdmitPeerRecord();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(AdmitPeerRecord(), nullptr);
    ForgetPeerRecord(again); // accepting it failed after all: its room is free again
    EXPECT_EQ(gPeerCount, room - 1);
}

TEST_F(NetPeers, TokensAreOursUniqueAndNeverZeroOrTheClients) {
    gMaxPeers = 50;
    std::set<PeerEndpoint> tokens;
    for (int i = 0; i < 50; ++i) {
        PeerRecord* peer = AdmitPeerRecord();
        ListPeer(peer, 1000 + i);
        EXPECT_NE(peer->token, 0u);
        EXPECT_NE(peer->token, kNetClientEndpoint);
        tokens.insert(peer->token);
        EXPECT_EQ(FindPeerByToken(peer->token), peer);
    }
    EXPECT_EQ(tokens.size(), 50u);
    EXPECT_EQ(FindPeerByToken(0), nullptr);
}
