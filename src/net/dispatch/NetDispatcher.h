// Hands a received frame to its receiver by kind and by sender. At a host, a client's game
// message (kinds 1 to 3 and 6 to 10) reaches the director's seat handler for the player whose
// connected-player row holds the sender's endpoint: the seat written in the message is read
// and checked, never believed, so that no peer can act for another seat.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "net/codec/NetMessage.h"
#include "net/dispatch/NetSenderRules.h"

class TournamentDirector;

enum class NetDispatchResult {
    Handled,    // a receiver acted on it
    ReadOnly,   // read, and by its kind nothing more happens
    NotHandled, // its receiver is not here yet (hosting, the club login, the beeps)
    Dropped,    // malformed, from a sender that may not send it, or from a peer with no seat
    PeerDropped // it named a seat not the sender's: dropped, and the peer's connection ends
};

class NetDispatcher {
  public:
    // Ends a peer's connection; an honest client never gives a reason to.
    using DropPeer = std::function<void(PeerEndpoint)>;
    // The auction's seat handler: player, bid value, code. Answers whether the move counted.
    using BidMoveHandler = std::function<bool(TournamentDirector&, int, int, int)>;
    // The receivers that hosting and the club login bring: the join request (4), a player gone
    // (5), the beeps (11, 512), a new account (12), the admission and account answers at the
    // client (511, 513) and the club server's messages (2000 to 2002). The frame has passed the
    // sender rules. Until a hook is set every such kind answers NotHandled. A hook that answers
    // PeerDropped ends the sender's connection.
    using LaterKindHook = std::function<NetDispatchResult(const ReceivedNetMessage&, NetOrigin)>;

    NetDispatcher(TournamentDirector& director, DropPeer dropPeer);

    // Whether the program hosts, and the club server (which is gServerEndpoint: the dispatcher
    // keeps no copy of it).
    void SetHostState(const NetHostState& state) {
        hosting_ = state.hosting;
        gServerEndpoint = state.clubServer;
    }
    void SetHosting(bool hosting) { hosting_ = hosting; }
    NetHostState HostState() const { return {hosting_, gServerEndpoint}; }
    void SetBidMoveHandler(BidMoveHandler handler) { bidMove_ = std::move(handler); }
    void SetLaterKindHook(LaterKindHook hook) { laterKinds_ = std::move(hook); }

    // One received frame, as the transport read it.
    NetDispatchResult Dispatch(std::span<const std::uint8_t> bytes, NetOrigin origin);

  private:
    NetDispatchResult DispatchGameKind(const ReceivedNetMessage& message, PeerEndpoint peer);
    NetDispatchResult DispatchAnswerKind(const ReceivedNetMessage& message, NetOrigin origin);
    NetDispatchResult ToLaterHook(const ReceivedNetMessage& message, NetOrigin origin);
    // The rules of the client's four-seat table; rules its director cannot take mark the deals
    // that follow as not to be played, until rules it takes arrive.
    NetDispatchResult ReceiveRules(std::string_view text);
    // The participant of the sender's row when the message's seat field names it; drops the
    // peer when the field names another seat. Answers -1 when the message must go no further.
    int SenderParticipant(PeerEndpoint peer, int seatField, NetDispatchResult& result);

    TournamentDirector& director_;
    DropPeer dropPeer_;
    BidMoveHandler bidMove_;
    LaterKindHook laterKinds_;
    bool hosting_ = false;
    bool rulesRefused_ = false;
};
