// The director's relays to the players of its tables: what happened at a table goes to each
// person seated there, named by seat as that person sees the table. The local player hears it
// through the local receivers; anyone else through the game channel, at the connection the
// player joined by.
#include "platform/GameKind.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameChannel.h"
#include "tournament/GameDays.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatViews.h"
#include "tournament/TableRules.h"
#include "tournament/TournamentDirector.h"

#include "platform/Alerts.h"
#include "platform/StringListIds.h"

namespace {

constexpr int kNoConnection = -1;

// Bits of the seat-flags word of a new deal; the dealer's view takes the low four bits.
constexpr int kRelayDealerBits = 0x0F;
constexpr int kOnlyPersonFlag = 0x80;
constexpr int kQualificationFlag = 0x40;
constexpr int kRelayNewListFlag = 0x20;

// The seat as the receiver (at its own table seat) sees it; a seat or receiver outside a table
// of three (-1: none) passes as it is.
int RelayViewOf(int receiverSeat, int seat) {
    return IsTableSeat(receiverSeat) && IsTableSeat(seat) ? SeatToView(receiverSeat, seat) : seat;
}

// Runs the local receiver when the player is the local player and answers 0; otherwise hands
// the delivery to the channel with a copy of the player's endpoint and answers the channel's
// answer. A player without a connection gets nothing.
template <typename Local, typename Remote>
int RelayRoute(TournamentDirector& d, int player, Local&& local, Remote&& remote) {
    if (player < 0)
        return kNoConnection;
    if (player == d.localSeat) {
        local();
        return 0;
    }
    const int row = FindPlayerByParticipant(d, player);
    if (row < 0 || !d.channel)
        return kNoConnection;
    PeerEndpoint endpoint = d.connectedPlayers[static_cast<std::size_t>(row)].endpoint;
    return remote(*d.channel, &endpoint);
}

} // namespace

DealShape DealShapeOf(int gameKind) {
    constexpr DealShape kSkat = {10, 2}, kDoppelkopf = {12, 12}, kSchafkopf = {8, 8};
    switch (static_cast<GameKind>(gameKind)) {
    case GameKind::kDoppelkopf:
        return kDoppelkopf;
    case GameKind::kSchafkopf:
        return kSchafkopf;
    default:
        return kSkat;
    }
}

GameKind GameOfDealShape(int handCards, int fourthCards) {
    for (GameKind kind : {GameKind::kSkat, GameKind::kDoppelkopf, GameKind::kSchafkopf}) {
        const DealShape shape = DealShapeOf(static_cast<int>(kind));
        if (shape.handCards == handCards && shape.fourthCards == fourthCards)
            return kind;
    }
    return GameKind::kNone;
}

namespace {

// A four-seat seat as the receiver at its own seat sees it; -1 (none) passes as it is.
int FourSeatViewOf(int receiverSeat, int seat) {
    constexpr int kSeats = 4;
    if (seat < 0 || seat >= kSeats || receiverSeat < 0 || receiverSeat >= kSeats)
        return seat;
    return (seat - receiverSeat + kSeats) % kSeats;
}

} // namespace

int TournamentDirector::TellTableState(int player, const std::uint8_t* const hands[3],
                                       const std::uint8_t* fourth, int dealerView,
                                       const char* const names[3], int onlyPerson, int newList,
                                       int day, int games) {
    int flags = dealerView & kRelayDealerBits;
    if (onlyPerson)
        flags |= kOnlyPersonFlag;
    if (series.finalRounds)
        flags |= kQualificationFlag;
    if (newList)
        flags |= kRelayNewListFlag;
    return RelayRoute(
        *this, player, [&] { ReceiveTableState(hands, fourth, flags, names, day, games); },
        [&](GameChannel& c, const PeerEndpoint* at) {
            // A four-seat table's rules go before each of its deals: the player's program
            // deals, checks and plays the cards by them (the deck, the trumps, the partners).
            if (const FourPlayerDirector* four = AsFourPlayerDirector(this);
                four && four->optionsA && four->optionsB) {
                const std::vector<std::int32_t> rules =
                    TableRuleValues(GameKindOf(series.gameKind), *four->optionsA, *four->optionsB);
                if (!rules.empty())
                    c.DeliverTableRules(at, series.gameKind, rules.data(),
                                        static_cast<int>(rules.size()));
            }
            // The whole deal goes out: at four seats the fourth group is a hand of its own and
            // the third name a seat's, which a remote table needs as much as the local one.
            const DealShape shape = DealShapeOf(series.gameKind);
            TableStateNews news;
            for (int hand = 0; hand < 3; ++hand) {
                news.hands[hand] = hands[hand];
                news.names[hand] = names[hand] ? names[hand] : "";
            }
            news.fourth = fourth;
            news.handCards = shape.handCards;
            news.fourthCards = fourth ? shape.fourthCards : 0;
            news.flags = flags;
            news.day = day;
            news.games = games;
            return c.DeliverTableState(at, news);
        });
}

int TournamentDirector::TellNoPairing(int player) {
    if (player >= 0 && player == localSeat) {
        CautionAlert(
            StringList::kTableTexts,
            series.seriesMode == kTournamentMode ? kNoteNoPairingChangeDay : kNoteNoPairing, "");
        return 0;
    }
    const std::int32_t note = kNoteNoPairing;
    return TellInfo(player, kInfoNote, &note);
}

int TournamentDirector::TellSeatLeft(int player, int seat, int receiverSeat) {
    const int view = RelayViewOf(receiverSeat, seat);
    return RelayRoute(
        *this, player, [&] { ReceiveSeatLeft(view); },
        [&](GameChannel& c, const PeerEndpoint* at) { return c.DeliverSeatLeft(at, view); });
}

int TournamentDirector::TellGameResult(int player, const std::int32_t* values) {
    return RelayRoute(
        *this, player, [&] { ReceiveGameResult(values); },
        [&](GameChannel& c, const PeerEndpoint* at) { return c.DeliverGameResult(at, values); });
}

int TournamentDirector::TellPairingEnded(int player) {
    displayStale = 1;
    return RelayRoute(
        *this, player, [&] { ReceivePairingEnded(); },
        [&](GameChannel& c, const PeerEndpoint* at) { return c.DeliverPairingEnded(at); });
}

int TournamentDirector::TellTrickWinner(int player, int seat, int receiverSeat) {
    const int view = RelayViewOf(receiverSeat, seat);
    return RelayRoute(
        *this, player, [&] { ReceiveTrickWinner(view); },
        [&](GameChannel& c, const PeerEndpoint* at) { return c.DeliverTrickWinner(at, view); });
}

int TournamentDirector::TellGameEnded(int player, int seat, int receiverSeat, int flag) {
    const int view = RelayViewOf(receiverSeat, seat);
    return RelayRoute(
        *this, player, [&] { ReceiveGameEnded(view, flag); },
        [&](GameChannel& c, const PeerEndpoint* at) { return c.DeliverGameEnded(at, view, flag); });
}

int TournamentDirector::TellBid(int player, int view, int code) {
    return RelayRoute(
        *this, player, [&] { ReceiveBid(view, code); },
        [&](GameChannel& c, const PeerEndpoint* at) { return c.DeliverBid(at, view, code); });
}

int TournamentDirector::TellDeclaration(int player, int first, int word, int second, int seat,
                                        int receiverSeat) {
    const int view = RelayViewOf(receiverSeat, seat);
    return RelayRoute(
        *this, player, [&] { ReceiveDeclaration(first, word, second, view); },
        [&](GameChannel& c, const PeerEndpoint* at) {
            return c.DeliverDeclaration(at, first, word, second, view);
        });
}

int TournamentDirector::TellCardPlayed(int player, int seat, int card, int receiverSeat) {
    const int view = RelayViewOf(receiverSeat, seat);
    return RelayRoute(
        *this, player, [&] { ReceiveCardPlayed(view, card); },
        [&](GameChannel& c, const PeerEndpoint* at) {
            return c.DeliverCardPlayed(at, view, card);
        });
}

int TournamentDirector::TellStartNextGame(int player) {
    return RelayRoute(
        *this, player, [&] { ReceiveStartNextGame(); },
        [&](GameChannel& c, const PeerEndpoint* at) { return c.DeliverStartNextGame(at); });
}

int TournamentDirector::TellGameStarted(int player, int declarer, int receiverSeat, int word,
                                        int suit, int partner) {
    const int view = FourSeatViewOf(receiverSeat, declarer);
    const int partnerView = FourSeatViewOf(receiverSeat, partner);
    return RelayRoute(
        *this, player, [&] { ReceiveGameStarted(view, word, suit, partnerView); },
        [&](GameChannel& c, const PeerEndpoint* at) {
            return c.DeliverGameStarted(at, view, word, suit, partnerView);
        });
}

int TournamentDirector::TellInfo(int player, int type, const void* data) {
    return RelayRoute(
        *this, player, [&] { ReceiveInfo(type, data); },
        [&](GameChannel& c, const PeerEndpoint* at) { return c.DeliverInfo(at, type, data); });
}
