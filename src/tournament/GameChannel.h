// The way from the director to players who are not at this program, and from the local player
// to a director that runs elsewhere. This channel stands for a program without a network:
// every request fails with -1. The network's channel derives from it.
#pragma once

#include <cstdint>

#include "platform/GameKind.h"
#include "platform/Handles.h"
#include "platform/RootObject.h"

class TournamentDirector;

// A player's place on the network; 0 for the local player.
using PeerEndpoint = std::uint32_t;

inline constexpr int kPlainChannelKind = 0;

// A new deal as its receiving player sees it: its own hand and the two after it, the fourth
// card group (the skat of a Skat deal, the fourth hand at four seats), how many cards each
// holds, the seat-flags word, the other seats' names (the third empty at a table of three), the
// game day and the games played.
struct TableStateNews {
    const std::uint8_t* hands[3] = {};
    const std::uint8_t* fourth = nullptr;
    int handCards = 0;
    int fourthCards = 0;
    int flags = 0;
    const char* names[3] = {};
    int day = 0;
    int games = 0;
};
// The most cards a hand or the fourth group of a delivered deal holds.
inline constexpr int kNewsMostCards = 12;
// How many cards each hand and the fourth group of a deal of a game hold: Skat three hands of
// ten and the skat's two, Doppelkopf four hands of twelve, Schafkopf four of eight.
struct DealShape {
    int handCards;
    int fourthCards;
};
DealShape DealShapeOf(int gameKind);
// The game whose deals have the shape; GameKind::kNone for a shape no game deals. A player's
// table learns its game from the deal the host sends it.
GameKind GameOfDealShape(int handCards, int fourthCards);
// The most rule values a four-seat table's rules carry to a player seated there from elsewhere.
inline constexpr int kNewsMostRules = 64;
inline constexpr int kNetworkChannelKind = 2;

class GameChannel : public RootObject {
  public:
    void SetDirector(TournamentDirector* director) { director_ = director; }
    TournamentDirector* Director() const { return director_; }

    virtual int GetKind() { return kPlainChannelKind; }
    virtual int SendGameEnd(int, int) { return -1; }
    virtual int SendLeave(int) { return -1; }
    virtual int SendBidMove(int, int, int) { return -1; }
    virtual int SendJoin(int*, std::int32_t*, const char*, const char*) { return -1; }
    virtual int SendDeclaration(int, std::uint16_t, int, int) { return -1; }
    virtual int SendCardPlay(int, int) { return -1; }
    virtual int SendReady(int) { return -1; }
    virtual int SendAcknowledge(int) { return -1; }
    // data: the 32-bit value of sub-kinds 1 and 3, the text of the others.
    virtual int SendTableCommand(int, int, const void*) { return -1; }
    virtual int FetchBlock(int, int, int, Handle*) { return -1; }
    virtual int DeliverTableState(const PeerEndpoint*, const TableStateNews&) { return -1; }
    virtual int DeliverGameEnded(const PeerEndpoint*, int, int) { return -1; }
    virtual int DeliverSeatLeft(const PeerEndpoint*, int) { return -1; }
    virtual int DeliverGameResult(const PeerEndpoint*, const std::int32_t[8]) { return -1; }
    virtual int DeliverPairingEnded(const PeerEndpoint*) { return -1; }
    virtual int DeliverTrickWinner(const PeerEndpoint*, int) { return -1; }
    virtual int DeliverBid(const PeerEndpoint*, int, int) { return -1; }
    virtual int DeliverDeclaration(const PeerEndpoint*, int, int, int, int) { return -1; }
    virtual int DeliverCardPlayed(const PeerEndpoint*, int, int) { return -1; }
    virtual int DeliverInfo(const PeerEndpoint*, int, const void*) { return -1; }
    virtual int DeliverStartNextGame(const PeerEndpoint*) { return -1; }
    // A four-seat table's reservation signal (position as the receiver sees it, -1 all
    // reported; code; the question), and the game its bidding started (declarer as the
    // receiver sees it, -1 none; the game word and trump suit; the declarer's partner of a card
    // exchange as the receiver sees it, -1 none).
    virtual int DeliverSeatSignal(const PeerEndpoint*, int, int, int) { return -1; }
    virtual int DeliverGameStarted(const PeerEndpoint*, int, int, int, int) { return -1; }
    // The rules of the receiver's four-seat table (the game kind, count values), before its
    // deal.
    virtual int DeliverTableRules(const PeerEndpoint*, int, const std::int32_t*, int) {
        return -1;
    }
    // Whether the channel holds a connection to a club server or hosts tables; a channel
    // without a network does neither.
    virtual bool IsConnectedOrHosting() { return false; }
    // A line of the announcement board to a remote player.
    virtual int SendPeerText(const PeerEndpoint*, std::int32_t, std::int32_t, const char*) {
        return -1;
    }

  private:
    TournamentDirector* director_ = nullptr;
};

// The one channel of the program, made by the director's first initialisation.
extern GameChannel* gNetworkChannel;
// Makes a new channel. The network installs its own at start-up, since the director may not
// know the network's classes; null puts the base channel back.
using GameChannelFactory = GameChannel* (*)();
void SetGameChannelFactory(GameChannelFactory factory);
// Makes the program's channel: the installed factory's, else the base channel.
GameChannel* CreateGameChannel();
