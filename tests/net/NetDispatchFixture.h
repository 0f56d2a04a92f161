// A host whose director records every seat handler call instead of acting, with three peers:
// two seated players and one that has joined but holds no participant yet. The peers' tokens
// use all 32 bits, so that a token cut to 16 bits would find the wrong row.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "net/dispatch/NetDispatcher.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/TournamentDirector.h"

struct SeatCall {
    SeatCall(std::string h, int p, long va = 0, long vb = 0, long vc = 0, std::string t = {})
        : handler(std::move(h)), player(p), a(va), b(vb), c(vc), text(std::move(t)) {}
    std::string handler;
    int player = 0;
    long a = 0, b = 0, c = 0;
    std::string text;
    bool operator==(const SeatCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SeatCall& call) {
    return out << call.handler << "(" << call.player << ", " << call.a << ", " << call.b << ", "
               << call.c << ", \"" << call.text << "\")";
}

class RecordingSeatDirector : public FourPlayerDirector {
  public:
    std::vector<SeatCall> calls;

    void SeatGameEnded(int player, int flag) override {
        calls.push_back({"GameEnded", player, flag});
    }
    void SeatLeft(int player) override { calls.push_back({"Left", player}); }
    void SeatDeclared(int player, std::uint16_t word, int hand, int cards) override {
        calls.push_back({"Declared", player, word, hand, cards});
    }
    void SeatPlayedCard(int player, int card) override {
        calls.push_back({"PlayedCard", player, card});
    }
    void SeatReady(int player) override { calls.push_back({"Ready", player}); }
    void SeatAcknowledged(int player) override { calls.push_back({"Acknowledged", player}); }
    // Sub-kinds 1 (claim) and 3 (new pairing) point to a 32-bit value, the others to a text.
    void SeatCommand(int player, int subKind, const void* data, int show) override {
        SeatCall call{"Command", player, subKind, 0, show};
        if (subKind == 1 || subKind == 3) {
            std::int32_t value = 0;
            std::memcpy(&value, data, sizeof value);
            call.b = value;
        } else
            call.text = static_cast<const char*>(data);
        calls.push_back(call);
    }
    // The host's answer to the local player's join: recorded with the seat as its player, then
    // taken as the director takes it.
    void TakeAdmission(int seat, int status) override {
        calls.push_back({"Admission", seat, status});
        FourPlayerDirector::TakeAdmission(seat, status);
    }
};

inline constexpr PeerEndpoint kPeerA = 0x80000001u;    // participant 1
inline constexpr PeerEndpoint kPeerB = 0x80000002u;    // participant 2
inline constexpr PeerEndpoint kPeerAShort = 0x0001u;   // participant 3: kPeerA's low 16 bits
inline constexpr PeerEndpoint kNewcomer = 0x80000004u; // joined, no participant yet
inline constexpr PeerEndpoint kStranger = 0x80000005u; // accepted, no row
inline constexpr PeerEndpoint kClubServer = 0x80000006u;

inline constexpr NetOrigin FromPeer(PeerEndpoint peer) {
    return {NetEndpointRole::AcceptedPeer, peer};
}
inline constexpr NetOrigin kFromClient{NetEndpointRole::ClientEndpoint, 0};

struct DispatchHost {
    RecordingSeatDirector director;
    std::vector<PeerEndpoint> droppedPeers;
    std::vector<std::uint32_t> laterKinds; // kinds handed to the later receivers
    std::vector<SeatCall> bids;
    NetDispatcher dispatcher{director, [this](PeerEndpoint p) { droppedPeers.push_back(p); }};

    DispatchHost() {
        AddRow(0, 0, 1); // the local player: endpoint 0
        AddRow(kPeerA, 1, 0);
        AddRow(kPeerB, 2, 0);
        AddRow(kPeerAShort, 3, 0);
        AddRow(kNewcomer, -1, 0);
        dispatcher.SetHostState({true, kClubServer});
        dispatcher.SetBidMoveHandler([this](TournamentDirector&, int p, int value, int code) {
            bids.push_back({"BidMove", p, value, code});
            return true;
        });
        dispatcher.SetLaterKindHook([this](const ReceivedNetMessage& m, NetOrigin) {
            laterKinds.push_back(m.kind);
            return NetDispatchResult::NotHandled;
        });
    }
    // The club server is the program's one record of it; the next test starts without.
    ~DispatchHost() { gServerEndpoint = 0; }
    DispatchHost(const DispatchHost&) = delete;
    DispatchHost& operator=(const DispatchHost&) = delete;

    void AddRow(PeerEndpoint endpoint, int participant, int seatKind) {
        ConnectedPlayerRow row;
        row.participant = static_cast<std::int16_t>(participant);
        row.seatKind = static_cast<std::int16_t>(seatKind);
        row.endpoint = endpoint;
        director.connectedPlayers.push_back(row);
    }

    // Every seat handler call, the bid moves included, in one list.
    std::vector<SeatCall> AllCalls() const {
        std::vector<SeatCall> all = director.calls;
        all.insert(all.end(), bids.begin(), bids.end());
        return all;
    }
};
