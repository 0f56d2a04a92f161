// The host's receivers: a peer's join and new account go to the club server under the peer's
// token, the club server proves itself with its handshake, and its answers admit a peer or tell
// it the fate of its account only while that peer is still connected.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "net/NetDispatchFixture.h"
#include "net/NetFrameHelpers.h"
#include "net/NetSendCapture.h"
#include "net/channel/NetworkChannel.h"
#include "net/channel/NetworkKindHook.h"
#include "support/AlertRecorder.h"
#include "tournament/PlayerAdmission.h"

namespace {

constexpr const char* kHandshake = "VonZur1987";
using R = NetDispatchResult;

class HostKinds : public testing::Test {
  protected:
    void SetUp() override {
        ResetAlertRecorder();
        channel.SetDirector(&host.director);
        host.director.channel = &channel;
        host.director.series.seriesMode = kHostingMode;
        channel.HostingStarted();
        NetHostServices services;
        services.handshake = [] { return std::string(kHandshake); };
        services.isAcceptedPeer = [this](PeerEndpoint peer) { return accepted.count(peer) > 0; };
        services.answerAdmission = [this](TournamentDirector& d, int* status, PeerEndpoint peer,
                                          std::int32_t clubId, bool reconnection,
                                          std::int32_t value) {
            reconnections.push_back(reconnection);
            return AnswerAdmission(d, status, peer, clubId, reconnection, value);
        };
        host.dispatcher.SetLaterKindHook(MakeNetworkKindHook(channel, services));
    }

    R From(PeerEndpoint peer, std::uint32_t kind, const std::string& text) {
        return host.dispatcher.Dispatch(FrameOf(kind, text), FromPeer(peer));
    }

    const ConnectedPlayerRow* RowOf(PeerEndpoint peer) const {
        const int row = FindPlayerByEndpoint(host.director, peer);
        return row < 0 ? nullptr : &host.director.connectedPlayers[row];
    }

    // The frames of one kind that were sent, with their endpoints (the board lines that an
    // admission posts are not of interest here).
    std::vector<SentFrame> SentOfKind(std::uint32_t kind) const {
        std::vector<SentFrame> found;
        for (const SentFrame& frame : capture.sent) {
            if (frame.bytes.size() >= 4 && frame.bytes[3] == (kind & 0xff) &&
                frame.bytes[2] == ((kind >> 8) & 0xff))
                found.push_back(frame);
        }
        return found;
    }

    NetSendCapture capture;
    DispatchHost host; // kClubServer is the club server
    NetworkChannel channel;
    std::vector<bool> reconnections; // the flag of each admission the club answered
    std::set<PeerEndpoint> accepted{kPeerA, kPeerB, kNewcomer, kStranger, kClubServer};
};

TEST_F(HostKinds, ClubAdmissionAnswerSetsTheNewcomersStatusAndSeat) {
    struct Row {
        const char* letters;
        int status;
        bool admitted;
        std::int32_t value;
        bool reconnection; // a 'P' second
    };
    const Row rows[] = {
        {"YP42", 3, true, 42, true}, {"Y", 3, true, 0, false},   {"YX-7", 3, true, -7, false},
        {"X", 4, false, 0, false},   {"W", 5, false, 0, false},  {"N", 6, false, 0, false},
        {"NP42", 6, false, 0, true}, {"P", 4, false, 0, false},  {"", 4, false, 0, false},
        {"YP+42", 3, true, 42, true}, // read as "%ld" reads it
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.letters);
        capture.sent.clear();
        reconnections.clear();
        host.director.connectedPlayers.clear();
        host.AddRow(kNewcomer, -1, 0);
        // 2005 admission, the newcomer's token, club account 99.
        EXPECT_EQ(From(kClubServer, 2002, std::string("7d5 80000004 63 ") + row.letters),
                  R::Handled);
        EXPECT_EQ(reconnections, std::vector<bool>{row.reconnection});
        const ConnectedPlayerRow* player = RowOf(kNewcomer);
        const std::vector<SentFrame> sent = SentOfKind(511);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].endpoint, kNewcomer);
        if (row.admitted) {
            ASSERT_NE(player, nullptr);
            EXPECT_GE(player->participant, 0);
            EXPECT_EQ(player->clubId, 99);
            EXPECT_EQ(player->serverValue, row.value);
            const std::string seat = std::to_string(player->participant);
            EXPECT_EQ(sent[0].bytes, FrameOf(511, seat + " " + std::to_string(row.status)));
        } else {
            EXPECT_EQ(player, nullptr); // a refused newcomer's row goes
            EXPECT_EQ(sent[0].bytes, FrameOf(511, "ffffffff " + std::to_string(row.status)));
        }
    }
}

TEST_F(HostKinds, ClubAccountAnswerTellsThePeerItsStatus) {
    const struct {
        const char* letters;
        const char* sentText;
    } rows[] = {{"N", "2"}, {"Q", "3e8"}, {"Y", "1"}, {"", "3e8"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.letters);
        capture.sent.clear();
        EXPECT_EQ(From(kClubServer, 2002, std::string("7d6 80000001 0 ") + row.letters),
                  R::Handled);
        ASSERT_EQ(capture.sent.size(), 1u);
        EXPECT_EQ(capture.sent[0], (SentFrame{kPeerA, FrameOf(513, row.sentText)}));
    }
}

TEST_F(HostKinds, AnswersForAPeerGoneOrNotAPeerAndOtherResultsSendNothing) {
    accepted.erase(kNewcomer);
    const auto rowsBefore = host.director.connectedPlayers.size();
    const struct {
        const char* text;
        R expected;
    } rows[] = {
        {"7d5 80000004 63 YP42", R::Dropped}, // the newcomer has gone meanwhile
        {"7d6 80000004 0 Y", R::Dropped},
        {"7d5 0 63 Y", R::Dropped},         // the local player is nobody's token
        {"7d7 80000001 63 Y", R::ReadOnly}, // no answer of ours
        {"7d5 80000001 zz Y", R::Dropped},  // no number
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(From(kClubServer, 2002, row.text), row.expected);
    }
    // Letters beyond their width drop the answer rather than reading past them.
    EXPECT_EQ(From(kClubServer, 2002, "7d5 80000001 63 " + std::string(31, 'Y')), R::Dropped);
    EXPECT_TRUE(capture.sent.empty());
    EXPECT_EQ(host.director.connectedPlayers.size(), rowsBefore);
    EXPECT_LT(RowOf(kNewcomer)->participant, 0);
}

TEST_F(HostKinds, HandshakeMakesThePeerTheClubServerWhoseMessagesThenCount) {
    host.dispatcher.SetHostState({true, 0});
    // Before its handshake the peer's answers and goodbye do not count.
    EXPECT_EQ(From(kStranger, 2002, "7d6 80000001 0 Y"), R::Dropped);
    EXPECT_EQ(From(kStranger, 2000, kHandshake), R::Handled);
    EXPECT_EQ(gServerEndpoint, kStranger);
    EXPECT_EQ(host.dispatcher.HostState().clubServer, kStranger);
    EXPECT_TRUE(RecordedAlerts().empty());

    EXPECT_EQ(From(kClubServer, 2002, "7d6 80000001 0 Y"), R::Dropped); // not the club server
    EXPECT_TRUE(capture.sent.empty());
    EXPECT_EQ(From(kStranger, 2002, "7d6 80000001 0 Y"), R::Handled);
    EXPECT_EQ(capture.sent.size(), 1u);

    // Its joins now go to it; its goodbye forgets it, and then nothing is forwarded.
    capture.sent.clear();
    EXPECT_EQ(From(kPeerB, 4, "0 Bea pw"), R::Handled);
    ASSERT_EQ(capture.sent.size(), 1u);
    EXPECT_EQ(capture.sent[0].endpoint, kStranger);
    EXPECT_EQ(From(kStranger, 2001, ""), R::Handled);
    EXPECT_EQ(gServerEndpoint, 0u);
    EXPECT_EQ(From(kStranger, 2002, "7d6 80000001 0 Y"), R::Dropped);
    EXPECT_TRUE(host.droppedPeers.empty());
}

// A wrong handshake ends that peer's connection each time it comes, and never opens a box: any
// peer can send one, as often as it likes.
TEST_F(HostKinds, AWrongHandshakeEndsThatPeerOnlyWithoutABox) {
    host.dispatcher.SetHostState({true, 0});
    for (const char* text : {"VonZur198", "VonZur19870", "vonzur1987", "", "VonZur1987 x"}) {
        SCOPED_TRACE(text);
        host.droppedPeers.clear();
        EXPECT_EQ(From(kStranger, 2000, text), R::PeerDropped);
        EXPECT_EQ(gServerEndpoint, 0u);
        EXPECT_EQ(host.droppedPeers, std::vector<PeerEndpoint>{kStranger});
    }
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_EQ(From(kClubServer, 2000, kHandshake), R::Handled)
        << "the club server still proves itself";
    EXPECT_EQ(gServerEndpoint, kClubServer);
}

TEST_F(HostKinds, WithoutAHandshakeOfItsOwnNoPeerBecomesTheClubServer) {
    host.dispatcher.SetHostState({true, 0});
    host.dispatcher.SetLaterKindHook(MakeNetworkKindHook(channel)); // no handshake known
    EXPECT_EQ(From(kStranger, 2000, ""), R::PeerDropped);
    EXPECT_EQ(gServerEndpoint, 0u);
}

TEST_F(HostKinds, JoinListsTheNewcomerAndForwardsItsNameAndPassword) {
    EXPECT_EQ(From(kStranger, 4, "5 Anna_B geheim"), R::Handled);
    ASSERT_EQ(capture.sent.size(), 1u);
    EXPECT_EQ(capture.sent[0], (SentFrame{kClubServer, FrameOf(2500, "80000005 Anna_B geheim")}));
    const ConnectedPlayerRow* row = RowOf(kStranger);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->participant, -1); // seated only by the club's answer
    EXPECT_STREQ(row->name, "Anna B");
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(HostKinds, JoinWithoutClubServerAlertsOncePerHostingStart) {
    host.dispatcher.SetHostState({true, 0});
    EXPECT_EQ(From(kStranger, 4, "0 Anna pw"), R::Handled);
    EXPECT_EQ(From(kPeerB, 4, "0 Bea pw"), R::Handled);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0].text, "OpenPlay Error: -1");
    channel.HostingStarted();
    EXPECT_EQ(From(kPeerA, 4, "0 Carl pw"), R::Handled);
    EXPECT_EQ(RecordedAlerts().size(), 2u);
    EXPECT_TRUE(capture.sent.empty());
    EXPECT_NE(RowOf(kStranger), nullptr); // the director still lists the newcomer
}

TEST_F(HostKinds, NewAccountGoesToTheClubServerUnchanged) {
    const std::string text = "Anna_B 1 pw a@b.de c d_e f g h i";
    EXPECT_EQ(From(kPeerA, 12, text), R::Handled);
    ASSERT_EQ(capture.sent.size(), 1u);
    EXPECT_EQ(capture.sent[0], (SentFrame{kClubServer, FrameOf(2501, "80000001 " + text)}));

    capture.sent.clear();
    EXPECT_EQ(From(kPeerA, 12, std::string(31, 'n') + " 1 pw a@b"), R::Dropped); // name too long
    host.dispatcher.SetHostState({true, 0});
    EXPECT_EQ(From(kPeerA, 12, text), R::Handled); // nobody to forward to: nothing sent
    EXPECT_TRUE(capture.sent.empty());
}

} // namespace
