// The channel of a program that plays over the network. The local player's actions go to the
// host as messages on the client endpoint; a host answers its peers' requests, passes join and
// account requests on to the club server and tells each remote player the news of its table.
// Every list fetch answers kChannelNotSupported.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "net/channel/NetRequest.h"
#include "net/codec/NetKindFields.h"
#include "net/dispatch/NetSenderRules.h"
#include "tournament/GameChannel.h"

inline constexpr int kChannelNotSupported = -2;
// ForwardJoin and ForwardNewAccount without a club server; SendPeerText without an endpoint.
inline constexpr int kChannelNoEndpoint = -1;

class NetworkChannel : public GameChannel {
  public:
    int GetKind() override { return kNetworkChannelKind; }

    // The local player's actions, to the host. Each answers what SendNetMessage answers; without
    // a connection to a host (see SetNetworkClientProbe) nothing is sent, nothing is reported
    // and the answer is kChannelNoEndpoint, as a program without a network answers.
    int SendGameEnd(int seat, int flag) override;
    int SendLeave(int seat) override;
    int SendBidMove(int seat, int value, int code) override;
    // The seat comes later with the host's admission answer: *seat becomes 0 and a request
    // starts. A null id pointer sends id 0.
    int SendJoin(int* seat, std::int32_t* playerId, const char* name,
                 const char* password) override;
    int SendDeclaration(int seat, std::uint16_t word, int hand, int cards) override;
    int SendCardPlay(int seat, int card) override;
    int SendReady(int seat) override;
    int SendAcknowledge(int seat) override;
    int SendTableCommand(int seat, int subKind, const void* data) override;

    int FetchBlock(int, int, int, Handle*) override { return kChannelNotSupported; }
    // The director's news of a remote player's table, to the player's connection (kinds 600 to
    // 613). Each answers what SendNetMessage answers; kChannelNoEndpoint without an endpoint.
    int DeliverTableState(const PeerEndpoint* at, const TableStateNews& news) override;
    int DeliverGameEnded(const PeerEndpoint* at, int seat, int flag) override;
    int DeliverSeatLeft(const PeerEndpoint* at, int seat) override;
    int DeliverGameResult(const PeerEndpoint* at, const std::int32_t values[8]) override;
    int DeliverPairingEnded(const PeerEndpoint* at) override;
    int DeliverTrickWinner(const PeerEndpoint* at, int seat) override;
    int DeliverBid(const PeerEndpoint* at, int value, int code) override;
    int DeliverDeclaration(const PeerEndpoint* at, int first, int word, int second,
                           int seat) override;
    int DeliverCardPlayed(const PeerEndpoint* at, int seat, int card) override;
    // Only the 32-bit data word goes out (a claim, a note's code, Contra's seat).
    int DeliverInfo(const PeerEndpoint* at, int type, const void* data) override;
    int DeliverStartNextGame(const PeerEndpoint* at) override;
    int DeliverSeatSignal(const PeerEndpoint* at, int position, int code, int phase) override;
    int DeliverGameStarted(const PeerEndpoint* at, int declarer, int word, int suit,
                           int partner) override;
    int DeliverTableRules(const PeerEndpoint* at, int game, const std::int32_t* values,
                          int count) override;
    // A line of the announcement board to the remote player at *endpoint.
    int SendPeerText(const PeerEndpoint* endpoint, std::int32_t accountId, std::int32_t number,
                     const char* name) override;

    // The New Account dialog's request; the caller's fields stay as they are. Starts a request.
    int SendNewAccount(const NewAccountFields& account);
    // The host's answers to one peer: its admission (seat and status) and its new account.
    int SendAdmissionStatus(PeerEndpoint peer, int seat, std::int32_t status);
    int SendAccountResult(PeerEndpoint peer, std::int32_t status);
    // A peer's join and new-account requests, to the club server under the peer's token.
    int ForwardJoin(PeerEndpoint peer, const char* name, const char* password);
    int ForwardNewAccount(PeerEndpoint peer, std::string_view receivedText);

    // The club server's peer endpoint at a host, 0 none (gServerEndpoint, which the sender
    // rules read too).
    void SetServerEndpoint(PeerEndpoint endpoint) { gServerEndpoint = endpoint; }
    PeerEndpoint ServerEndpoint() const { return gServerEndpoint; }

    // Connected to a host or hosting, as the transport tells (see SetNetworkConnectionProbe).
    bool IsConnectedOrHosting() override;

    // A join while the host has no club server is told once each time hosting starts, not
    // once per join: hosting starts here.
    void HostingStarted() { joinWithoutServerTold_ = false; }
    // True the first time after HostingStarted, then false.
    bool TakeJoinWithoutServerNotice() { return !std::exchange(joinWithoutServerTold_, true); }

    // The client's one pending request, timed by the program's clock in seconds.
    void BeginRequest();
    void CancelRequest();
    bool TakeTimedOut() { return request_.TakeTimedOut(); }
    // The host's answer (kinds 511 and 513); false, nothing changed, unless a request waits.
    bool AnswerRequest(std::int32_t status) { return request_.Answer(status); }
    // The reply time-out check: answers true once when the waiting request ran out of time.
    bool ExpireRequest(std::uint32_t nowSeconds, std::uint32_t limitSeconds) {
        return request_.Expire(nowSeconds, limitSeconds);
    }
    const NetRequest& Request() const { return request_; }

  private:
    NetRequest request_;
    bool joinWithoutServerTold_ = false;
};

// How the channel learns whether the program is connected to a host or hosting: the transport
// sits above the channel and installs its answer. Unset: neither.
void SetNetworkConnectionProbe(std::function<bool()> probe);
// How the channel learns whether the program holds a connection to a host, which the local
// player's requests need. Unset: the requests are sent (to whatever send function is installed).
void SetNetworkClientProbe(std::function<bool()> probe);

// Makes the program's channel the network channel from now on.
void InstallNetworkChannelFactory();
