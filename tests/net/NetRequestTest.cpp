// The client's pending request: an answer counts only while it waits, the time-out is told
// once, and cancelling starts over.
#include "net/channel/NetRequest.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kStart = 1000;
constexpr std::uint32_t kLimit = 15;

TEST(NetRequest, AnAnswerCountsOnlyWhileARequestWaits) {
    NetRequest request;
    EXPECT_FALSE(request.Answer(3)); // nobody asked
    EXPECT_EQ(request.State(), RequestState::Idle);
    EXPECT_EQ(request.Status(), 0);

    request.Begin(kStart);
    EXPECT_EQ(request.State(), RequestState::Waiting);
    EXPECT_TRUE(request.Answer(6));
    EXPECT_EQ(request.State(), RequestState::Answered);
    EXPECT_EQ(request.Status(), 6);
    EXPECT_FALSE(request.Answer(3)); // a second answer changes nothing
    EXPECT_EQ(request.Status(), 6);
}

TEST(NetRequest, TimesOutOnlyAfterMoreThanItsLimitAndTellsItOnce) {
    NetRequest request;
    request.Begin(kStart);
    EXPECT_FALSE(request.Expire(kStart + kLimit, kLimit));
    EXPECT_EQ(request.State(), RequestState::Waiting);
    EXPECT_TRUE(request.Expire(kStart + kLimit + 1, kLimit));
    EXPECT_FALSE(request.Expire(kStart + kLimit + 2, kLimit)); // already idle
    EXPECT_EQ(request.State(), RequestState::Idle);
    EXPECT_FALSE(request.Answer(3)); // too late
    EXPECT_TRUE(request.TakeTimedOut());
    EXPECT_FALSE(request.TakeTimedOut());

    // A clock that wrapped past zero still counts the seconds between.
    request.Begin(0xfffffff0u);
    EXPECT_FALSE(request.Expire(0xffffffffu, kLimit)); // 15 seconds on
    EXPECT_TRUE(request.Expire(0x00000000u, kLimit));  // 16 seconds on
}

TEST(NetRequest, AnsweredRequestNeverTimesOut) {
    NetRequest request;
    request.Begin(kStart);
    request.Answer(3);
    EXPECT_FALSE(request.Expire(kStart + 100, kLimit));
    EXPECT_EQ(request.State(), RequestState::Answered);
    EXPECT_FALSE(request.TakeTimedOut());
}

TEST(NetRequest, CancelClearsEverythingAndNotesANewStart) {
    NetRequest request;
    request.Begin(kStart);
    request.Expire(kStart + 20, kLimit);
    request.Cancel(kStart + 30);
    EXPECT_EQ(request.State(), RequestState::Idle);
    EXPECT_FALSE(request.TakeTimedOut());
    EXPECT_EQ(request.StartSeconds(), kStart + 30);

    request.Begin(kStart);
    request.Answer(5);
    request.Cancel(kStart);
    EXPECT_EQ(request.State(), RequestState::Idle);
    EXPECT_EQ(request.Status(), 0);
}

} // namespace
