// The one request a client waits on at a time: the join request of the Login dialog or the new
// account of the New Account dialog. The dialogs poll it for an answer or a time-out.
#pragma once

#include <cstdint>

enum class RequestState : std::uint8_t {
    Idle = 0,
    Waiting = 1,  // sent, no answer yet
    Answered = 2, // the host's answer came; its status is kept
};

class NetRequest {
  public:
    // A request starts at this many seconds: waiting, no time-out, no status.
    void Begin(std::uint32_t nowSeconds);
    // Back to idle, as after a fresh start: the time-out flag and the status are cleared too.
    void Cancel(std::uint32_t nowSeconds);
    // The host's answer counts only while a request waits: an answer nobody asked for (a
    // second one, one after the time-out, one sent unasked) changes nothing and answers false.
    bool Answer(std::int32_t status);
    // While waiting and more than limitSeconds after the start (counted without sign, so a
    // clock that wrapped still expires): back to idle with the time-out flag set. Answers
    // whether it expired now, so that the caller tells the player once.
    bool Expire(std::uint32_t nowSeconds, std::uint32_t limitSeconds);
    // The time-out flag, cleared by reading it.
    bool TakeTimedOut();

    RequestState State() const { return state_; }
    std::int32_t Status() const { return status_; }
    std::uint32_t StartSeconds() const { return startSeconds_; }

  private:
    RequestState state_ = RequestState::Idle;
    bool timedOut_ = false;
    std::int32_t status_ = 0;
    std::uint32_t startSeconds_ = 0;
};
