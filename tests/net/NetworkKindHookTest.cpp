// The receivers behind the dispatch: the host's answers at the client count only for a request
// that waits and only from the client endpoint; a peer's departure and the beeps.
#include "net/channel/NetworkKindHook.h"

#include <gtest/gtest.h>

#include "net/NetDispatchFixture.h"
#include "net/NetFrameHelpers.h"
#include "net/channel/NetworkChannel.h"
#include "platform/Alerts.h"
#include "support/AlertRecorder.h"
#include "tournament/PlayerAdmission.h"

namespace {

constexpr std::int16_t kNoSeat = -1;

// Each test sends frames through the real dispatcher and then reads the results from the channel's
// request, the director, and the recorded alerts or beep counter.
class NetworkKindHook : public testing::Test {
  protected:
    void SetUp() override {
        ResetAlertRecorder();
        channel.SetDirector(&host.director);
        host.dispatcher.SetLaterKindHook(MakeNetworkKindHook(channel));
        // Starts the director unseated, so a seat found later can only have come from the frame
        // under test.
        host.director.localSeat = kNoSeat;
    }

    NetDispatchResult FromClient(std::uint32_t kind, const char* text) {
        return host.dispatcher.Dispatch(FrameOf(kind, text), kFromClient);
    }

    // Declared before the channel, so it is destroyed after it; the channel is given a pointer to
    // this host's director.
    DispatchHost host;
    NetworkChannel channel;
};

TEST_F(NetworkKindHook, AdmissionWhileIdleChangesNothing) {
    // The text is the seat and then the status: seat 2, status 0. With no request begun, neither
    // takes effect.
    EXPECT_EQ(FromClient(511, "2 0"), NetDispatchResult::Dropped);
    EXPECT_EQ(host.director.localSeat, kNoSeat);
    EXPECT_EQ(channel.Request().State(), RequestState::Idle);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(NetworkKindHook, AdmissionAnswersTheWaitingRequestAndSeatsThePlayer) {
    channel.BeginRequest();
    EXPECT_EQ(FromClient(511, "2 0"), NetDispatchResult::Handled);
    EXPECT_EQ(channel.Request().State(), RequestState::Answered);
    EXPECT_EQ(channel.Request().Status(), 0);
    EXPECT_EQ(host.director.localSeat, 2);
    EXPECT_TRUE(RecordedAlerts().empty());

    // A second answer, with another seat, comes too late.
    EXPECT_EQ(FromClient(511, "1 0"), NetDispatchResult::Dropped);
    // The first answer moved the request from Waiting to Answered, so seat 1 from the late frame
    // must not replace seat 2.
    EXPECT_EQ(host.director.localSeat, 2);
}

TEST_F(NetworkKindHook, RefusedAdmissionKeepsItsStatusAndShowsTheReason) {
    channel.BeginRequest();
    // Fields are hexadecimal: ffffffff read as a signed 32-bit number is -1, no seat, and 6 is the
    // status kept in the request.
    EXPECT_EQ(FromClient(511, "ffffffff 6"), NetDispatchResult::Handled);
    EXPECT_EQ(channel.Request().Status(), kJoinAlreadySeated);
    EXPECT_EQ(host.director.localSeat, kNoSeat);
    EXPECT_EQ(RecordedAlerts().size(), 1u);
}

TEST_F(NetworkKindHook, AccountResultAnswersTheRequestOnly) {
    EXPECT_EQ(FromClient(513, "2"), NetDispatchResult::Dropped); // nobody asked
    channel.BeginRequest();
    // Hexadecimal again: 3e8 is 3*256 + 14*16 + 8 = 1000.
    EXPECT_EQ(FromClient(513, "3e8"), NetDispatchResult::Handled);
    EXPECT_EQ(channel.Request().State(), RequestState::Answered);
    EXPECT_EQ(channel.Request().Status(), 1000);
    EXPECT_EQ(host.director.localSeat, kNoSeat);
}

TEST_F(NetworkKindHook, AnswersFromAPeerAreDropped) {
    channel.BeginRequest();
    for (std::uint32_t kind : {511u, 512u, 513u}) {
        SCOPED_TRACE(kind);
        // Taken afresh for each kind, because 512 beeps when it comes from the client endpoint and
        // must stay silent here.
        const std::uint32_t beeps = SysBeepCount();
        EXPECT_EQ(host.dispatcher.Dispatch(FrameOf(kind, "2 3"), FromPeer(kPeerA)),
                  NetDispatchResult::Dropped);
        EXPECT_EQ(SysBeepCount(), beeps);
    }
    // The dropped frames must not use up the request; the host's real answer can still arrive.
    EXPECT_EQ(channel.Request().State(), RequestState::Waiting);
    EXPECT_EQ(host.director.localSeat, kNoSeat);
}

TEST_F(NetworkKindHook, PlayerGoneRemovesTheSendersRowOnly) {
    const auto rows = host.director.connectedPlayers.size();
    // The row is found by the sending endpoint; the text, even with its number 3, plays no part.
    EXPECT_EQ(host.dispatcher.Dispatch(FrameOf(5, "whatever 3"), FromPeer(kPeerB)),
              NetDispatchResult::Handled);
    EXPECT_EQ(host.director.connectedPlayers.size(), rows - 1);
    // A negative index means that no row has this endpoint.
    EXPECT_LT(FindPlayerByEndpoint(host.director, kPeerB), 0);
    EXPECT_GE(FindPlayerByEndpoint(host.director, kPeerA), 0);
    EXPECT_GE(FindPlayerByEndpoint(host.director, kNewcomer), 0);
}

TEST_F(NetworkKindHook, BeepsOfTheHostAndOfAPeer) {
    const std::uint32_t beeps = SysBeepCount();
    // Kind 512 is the beep from the host and kind 11 the one from a peer; each adds one to the
    // counter, hence the two below.
    EXPECT_EQ(FromClient(512, ""), NetDispatchResult::Handled);
    EXPECT_EQ(host.dispatcher.Dispatch(FrameOf(11, ""), FromPeer(kNewcomer)),
              NetDispatchResult::Handled);
    EXPECT_EQ(SysBeepCount(), beeps + 2);
}

} // namespace
