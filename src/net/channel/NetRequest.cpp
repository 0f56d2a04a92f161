/*
 * Tracks one request from waiting to its end: the first of an answer, an expiry or a cancel
 * settles it, and later ones find nothing waiting.
 */
#include "net/channel/NetRequest.h"

void NetRequest::Begin(std::uint32_t nowSeconds) {
    state_ = RequestState::Waiting;
    timedOut_ = false;
    status_ = 0;
    startSeconds_ = nowSeconds;
}

void NetRequest::Cancel(std::uint32_t nowSeconds) {
    Begin(nowSeconds);
    state_ = RequestState::Idle;
}

bool NetRequest::Answer(std::int32_t status) {
    if (state_ != RequestState::Waiting)
        return false;
    state_ = RequestState::Answered;
    status_ = status;
    return true;
}

bool NetRequest::Expire(std::uint32_t nowSeconds, std::uint32_t limitSeconds) {
    // Exactly at the limit it still waits: begun at 100 with limit 15, it expires at 116, not 115.
    if (state_ != RequestState::Waiting || nowSeconds - startSeconds_ <= limitSeconds)
        return false;
    state_ = RequestState::Idle;
    timedOut_ = true;
    return true;
}

bool NetRequest::TakeTimedOut() {
    const bool timedOut = timedOut_;
    timedOut_ = false;
    return timedOut;
}
