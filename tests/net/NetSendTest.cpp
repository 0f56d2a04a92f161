// Sending through the transport's one send function, captured here.
#include "net/codec/NetSend.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/NetFrameHelpers.h"
#include "net/codec/NetKindBuilders.h"
#include "net/codec/NetMessage.h"
#include "support/AlertRecorder.h"

namespace {

struct Sent {
    PeerEndpoint endpoint;
    std::vector<std::uint8_t> bytes;
};

class NetSend : public testing::Test {
  protected:
    void SetUp() override {
        ResetAlertRecorder();
        SetNetSendFunction(
            [this](PeerEndpoint endpoint, const std::uint8_t* bytes, std::size_t length) {
                sent.push_back({endpoint, std::vector<std::uint8_t>(bytes, bytes + length)});
                return length - shortBy;
            });
    }
    void TearDown() override { SetNetSendFunction({}); }

    std::vector<Sent> sent;
    std::size_t shortBy = 0;
};

} // namespace

TEST_F(NetSend, HandsTheWholeFrameToTheTransport) {
    NetMessage frame{};
    const int length = BuildCardPlay(frame, 1, 7);
    EXPECT_EQ(SendNetMessage(0xfffffff0u, frame, length), 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].endpoint, 0xfffffff0u);
    EXPECT_EQ(sent[0].bytes, FrameOf(7, "1 7"));
    EXPECT_TRUE(RecordedAlerts().empty());
}

// A short send ends that one connection and asks nobody anything: a box would stop a host
// that serves other peers until someone answers it.
TEST_F(NetSend, ShortSendClosesThatConnectionWithoutABox) {
    std::vector<PeerEndpoint> failed;
    SetNetSendFailureHandler([&failed](PeerEndpoint endpoint) { failed.push_back(endpoint); });
    shortBy = 1;
    NetMessage frame{};
    EXPECT_EQ(SendNetMessage(3, frame, BuildLeave(frame, 0)), kNetSendFailed);
    EXPECT_EQ(sent.size(), 1u); // one try, no retry
    EXPECT_EQ(failed, std::vector<PeerEndpoint>{3});

    shortBy = 0;
    EXPECT_EQ(SendNetMessage(4, frame, BuildLeave(frame, 0)), 0);
    EXPECT_EQ(failed, std::vector<PeerEndpoint>{3}); // a whole send closes nothing

    SetNetSendFunction({}); // no transport at all: the same failure
    EXPECT_EQ(SendNetMessage(kNetClientEndpoint, frame, BuildLeave(frame, 0)), kNetSendFailed);
    EXPECT_EQ(failed, (std::vector<PeerEndpoint>{3, kNetClientEndpoint}));
    EXPECT_TRUE(RecordedAlerts().empty());
    SetNetSendFailureHandler({});
}

TEST_F(NetSend, RefusedFrameSendsNothing) {
    NetMessage frame{};
    const std::string tooLong(900, 'x');
    const int length = BuildTableCommand(frame, 0, 6, 0, tooLong.c_str());
    EXPECT_EQ(length, kNetFrameTooLong);
    EXPECT_EQ(SendNetMessage(3, frame, length), kNetFrameTooLong);
    EXPECT_EQ(SendNetMessage(3, frame, 853), kNetFrameTooLong);
    EXPECT_EQ(SendNetMessage(3, frame, 4), kNetFrameTooLong);
    EXPECT_TRUE(sent.empty());
}
