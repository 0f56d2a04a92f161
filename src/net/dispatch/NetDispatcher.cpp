/*
 * Takes one received frame through reading, the sender check and a split by kind, and ends in a
 * call on the director or on the hook for later kinds. A client's game message is parsed into a
 * seat number and a stored call, which runs only after the seat has been compared with the one the
 * host holds for the sending peer. At a client, the host's news is parsed with a fixed count of
 * numbers per kind and handed straight to the director. Table rules leave their outcome in
 * rulesRefused_, which each later deal asks.
 */
#include "net/dispatch/NetDispatcher.h"

#include <algorithm>

#include "net/codec/NetKindBuilders.h"
#include "net/codec/NetKindParsers.h"
#include "platform/Alerts.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameChannel.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr int kGameEndGivenUp = 0;
constexpr int kGameEndPlayedOut = 1;
// What a table command passes when its sub-kind carries neither a value nor a text: an empty
// text that also reads as the value 0.
constexpr std::int32_t kZeroWord = 0;

// A game message as read: the seat its sender wrote, and the seat handler's call for the
// player the host finds behind the sender.
struct GameCall {
    bool kept = false;
    int seatField = 0;
    // Runs after the function that parsed the fields has returned, so the makers below capture
    // their fields by value.
    std::function<void(TournamentDirector&, int)> act;
};

GameCall SeatOnlyCall(std::string_view text, void (TournamentDirector::*handler)(int)) {
    SeatFields f;
    if (!ParseSeat(text, f))
        return {};
    return {true, f.seat, [handler](TournamentDirector& d, int player) { (d.*handler)(player); }};
}

GameCall GameEndCall(std::string_view text) {
    GameEndFields f;
    // A flag other than 0 or 1 makes the message malformed: a 2 that parses well is still dropped
    // and never reaches SeatGameEnded.
    if (!ParseGameEnd(text, f) || (f.flag != kGameEndGivenUp && f.flag != kGameEndPlayedOut))
        return {};
    return {true, f.seat, [f](TournamentDirector& d, int p) { d.SeatGameEnded(p, f.flag); }};
}

// A bid move with the seat-signal code is a player's seat signal at a four-seat table (its
// reservation answer or Continue), for the four-seat director.
GameCall BidMoveCall(std::string_view text, const NetDispatcher::BidMoveHandler& bidMove) {
    BidMoveFields f;
    if (!ParseBidMove(text, f))
        return {};
    // The seat signal travels as an ordinary bid move, so the code must be tested first; otherwise
    // its value would reach the auction as a bid.
    if (f.code == kSeatSignalBidCode)
        return {true, f.seat,
                [f](TournamentDirector& d, int p) { ReceiveNetworkSeatSignal(d, p, f.value); }};
    // The handler is copied into the call, and its answer is not used: a move it turns down still
    // leaves the message Handled.
    return {true, f.seat,
            [f, bidMove](TournamentDirector& d, int p) { bidMove(d, p, f.value, f.code); }};
}

GameCall DeclarationCall(std::string_view text) {
    DeclarationFields f;
    if (!ParseDeclaration(text, f))
        return {};
    return {true, f.seat,
            [f](TournamentDirector& d, int p) { d.SeatDeclared(p, f.word, f.hand, f.cards); }};
}

GameCall CardPlayCall(std::string_view text) {
    CardPlayFields f;
    if (!ParseCardPlay(text, f))
        return {};
    return {true, f.seat, [f](TournamentDirector& d, int p) { d.SeatPlayedCard(p, f.card); }};
}

// The seat handler takes the claim's and the new pairing's value as the 32-bit word it points
// to, and a text as its characters.
GameCall TableCommandCall(std::string_view text) {
    TableCommandFields f;
    if (!ParseTableCommand(text, f))
        return {};
    constexpr int kFromNetwork = 1;
    return {true, f.seat, [f](TournamentDirector& d, int p) {
                // The value is tested before the text, and a sub-kind with neither keeps the zero
                // word, so the handler gets a readable pointer in each case. The other two
                // pointers lead into the captured f and hold only while the call exists.
                const void* data = &kZeroWord;
                if (TableCommandCarriesValue(f.subKind))
                    data = &f.value;
                else if (TableCommandPassesText(f.subKind))
                    data = f.text.c_str();
                d.SeatCommand(p, f.subKind, data, kFromNetwork);
            }};
}

// How many numbers each news kind but the deal carries.
int TableNewsCount(std::uint32_t kind) {
    switch (kind) {
    case kNetSeatLeft:
    case kNetTrickWinner:
        return 1;
    case kNetGameEnded:
    case kNetBidNews:
    case kNetCardPlayed:
    case kNetInfo:
        return 2;
    case kNetSeatSignal:
        return 3;
    case kNetGameStarted:
    case kNetDeclarationNews:
        return 4;
    case kNetGameResult:
        return 8;
    default: // the end of a pairing, the next game
        return 0;
    }
}

// The deal as the director's local receiver takes it: each hand in a row of its own.
NetDispatchResult ReceiveDeal(TournamentDirector& director, const TableStateFields& f) {
    // The game follows from the sizes of the first hand and the fourth row; a shape that fits no
    // game is dropped before the director hears of it.
    const GameKind game = GameOfDealShape(static_cast<int>(f.hands[0].size()),
                                          static_cast<int>(f.fourth.size()));
    if (game == GameKind::kNone)
        return NetDispatchResult::Dropped;
    director.ReceiveTableGame(game);
    // Zero-filled, so a hand shorter than its row ends in zeros. The rows are local and the name
    // pointers reach into f, so what the director is given holds only during the call.
    std::uint8_t rows[4][kNewsMostCards] = {};
    for (int hand = 0; hand < 3; ++hand)
        std::copy(f.hands[hand].begin(), f.hands[hand].end(), rows[hand]);
    std::copy(f.fourth.begin(), f.fourth.end(), rows[3]);
    const std::uint8_t* const hands[3] = {rows[0], rows[1], rows[2]};
    const char* const names[3] = {f.names[0].c_str(), f.names[1].c_str(), f.names[2].c_str()};
    director.ReceiveTableState(hands, rows[3], f.flags, names, f.day, f.games);
    return NetDispatchResult::Handled;
}

// The news of the client's table, to the director's local receivers.
NetDispatchResult ReceiveTableNews(TournamentDirector& director, std::uint32_t kind,
                                   const TableNewsFields& f) {
    const auto& v = f.values;
    switch (kind) {
    case kNetSeatLeft:
        director.ReceiveSeatLeft(static_cast<std::int16_t>(v[0]));
        break;
    case kNetGameResult:
        director.ReceiveGameResult(v.data());
        break;
    case kNetPairingEnded:
        director.ReceivePairingEnded();
        break;
    case kNetTrickWinner:
        director.ReceiveTrickWinner(static_cast<std::int16_t>(v[0]));
        break;
    case kNetGameEnded:
        director.ReceiveGameEnded(static_cast<std::int16_t>(v[0]), static_cast<std::int16_t>(v[1]));
        break;
    case kNetBidNews:
        director.ReceiveBid(static_cast<std::int16_t>(v[0]), static_cast<std::int16_t>(v[1]));
        break;
    case kNetDeclarationNews:
        director.ReceiveDeclaration(static_cast<std::int16_t>(v[0]), v[1],
                                    static_cast<std::int16_t>(v[2]),
                                    static_cast<std::int16_t>(v[3]));
        break;
    case kNetCardPlayed:
        director.ReceiveCardPlayed(static_cast<std::int16_t>(v[0]),
                                   static_cast<std::int16_t>(v[1]));
        break;
    case kNetInfo:
        // Only the data word travels; a text (type 6) shows nothing anyway.
        director.ReceiveInfo(static_cast<std::int16_t>(v[0]), &v[1]);
        break;
    case kNetStartNextGame:
        director.ReceiveStartNextGame();
        break;
    case kNetSeatSignal:
        // At a director that is not the four-player one the signal goes nowhere, yet the news
        // still counts as Handled.
        if (FourPlayerDirector* four = AsFourPlayerDirector(&director))
            four->DeliverSeatSignal(static_cast<std::int16_t>(v[0]),
                                    static_cast<std::int16_t>(v[1]),
                                    static_cast<std::int16_t>(v[2]));
        break;
    case kNetGameStarted:
        director.ReceiveGameStarted(static_cast<std::int16_t>(v[0]), v[1],
                                    static_cast<std::int16_t>(v[2]),
                                    static_cast<std::int16_t>(v[3]));
        break;
    default:
        return NetDispatchResult::Dropped;
    }
    return NetDispatchResult::Handled;
}

bool IsTableNews(std::uint32_t kind) {
    return kind >= kNetTableState && kind <= kNetGameStarted;
}

bool IsLaterClientRequest(std::uint32_t kind) {
    return kind == kNetJoin || kind == kNetPlayerGone || kind == kNetBeep || kind == kNetNewAccount;
}

} // namespace

// Bids go to SeatBidMove until SetBidMoveHandler replaces it. The director is held by reference
// and must outlive the dispatcher.
NetDispatcher::NetDispatcher(TournamentDirector& director, DropPeer dropPeer)
    : director_(director), dropPeer_(std::move(dropPeer)), bidMove_(SeatBidMove) {}

NetDispatchResult NetDispatcher::Dispatch(std::span<const std::uint8_t> bytes, NetOrigin origin) {
    const auto message = ReadNetFrame(bytes);
    // HostState is read anew for each frame, so a club server recorded or forgotten in
    // gServerEndpoint counts from the very next frame.
    if (!message || !SenderMayUse(message->kind, origin, HostState()))
        return NetDispatchResult::Dropped;
    // SenderMayUse has refused kind 0, so this one comparison stands for the client requests 1 to
    // 12.
    if (message->kind <= kNetNewAccount)
        return IsLaterClientRequest(message->kind) ? ToLaterHook(*message, origin)
                                                   : DispatchGameKind(*message, origin.peer);
    // The role is enough here: the sender rules let answers and table news through only on the
    // client endpoint, and the club server's kinds only from an accepted peer.
    if (origin.role == NetEndpointRole::ClientEndpoint)
        return DispatchAnswerKind(*message, origin);
    return ToLaterHook(*message, origin); // the club server's messages
}

NetDispatchResult NetDispatcher::DispatchGameKind(const ReceivedNetMessage& message,
                                                  PeerEndpoint peer) {
    GameCall call;
    switch (message.kind) {
    case kNetGameEnd:
        call = GameEndCall(message.text);
        break;
    case kNetLeave:
        call = SeatOnlyCall(message.text, &TournamentDirector::SeatLeft);
        break;
    case kNetBidMove:
        call = BidMoveCall(message.text, bidMove_);
        break;
    case kNetDeclaration:
        call = DeclarationCall(message.text);
        break;
    case kNetCardPlay:
        call = CardPlayCall(message.text);
        break;
    case kNetReady:
        call = SeatOnlyCall(message.text, &TournamentDirector::SeatReady);
        break;
    case kNetAcknowledge:
        call = SeatOnlyCall(message.text, &TournamentDirector::SeatAcknowledged);
        break;
    case kNetTableCommand:
        call = TableCommandCall(message.text);
        break;
    default:
        break;
    }
    // Catches both a text that did not parse and a kind without a case above, since each leaves
    // the empty call.
    if (!call.kept)
        return NetDispatchResult::Dropped;
    NetDispatchResult result = NetDispatchResult::Handled;
    const int player = SenderParticipant(peer, call.seatField, result);
    if (player >= 0)
        call.act(director_, player);
    return result;
}

// Two failures are kept apart. A peer with no row, or a row with no participant, only loses the
// message; a peer that has a seat but writes another also loses its connection. With participant 2
// in the row, a field of 2 gives 2, while a field of 3 calls dropPeer_ and gives -1.
int NetDispatcher::SenderParticipant(PeerEndpoint peer, int seatField, NetDispatchResult& result) {
    const int row = FindPlayerByEndpoint(director_, peer);
    if (row < 0 || director_.connectedPlayers[row].participant < 0) {
        result = NetDispatchResult::Dropped;
        return -1;
    }
    const int participant = director_.connectedPlayers[row].participant;
    if (seatField != participant) {
        if (dropPeer_)
            dropPeer_(peer);
        result = NetDispatchResult::PeerDropped;
        return -1;
    }
    return participant;
}

// The host's answers at the client. The board entry and the two parse-only kinds are read and
// change nothing; the others of the range are ignored.
NetDispatchResult NetDispatcher::DispatchAnswerKind(const ReceivedNetMessage& message,
                                                    NetOrigin origin) {
    if (message.kind == kNetTableState) {
        TableStateFields f;
        if (!ParseTableState(message.text, f))
            return NetDispatchResult::Dropped;
        // A deal after rules this program could not take would be played by other rules than
        // the host's: it waits for rules it can take.
        if (rulesRefused_) {
            DebugBox("Deal after refused table rules dropped", 0);
            return NetDispatchResult::Dropped;
        }
        return ReceiveDeal(director_, f);
    }
    if (message.kind == kNetTableRules)
        return ReceiveRules(message.text);
    if (IsTableNews(message.kind)) {
        TableNewsFields f;
        return ParseTableNews(message.text, f, TableNewsCount(message.kind))
                   ? ReceiveTableNews(director_, message.kind, f)
                   : NetDispatchResult::Dropped;
    }
    // Starts true so that an answer kind without a parser here ends as ReadOnly; a parser that
    // fails turns it into Dropped.
    bool kept = true;
    switch (message.kind) {
    case kNetAdmissionStatus:
    case kNetHostBeep:
    case kNetAccountResult:
        return ToLaterHook(message, origin);
    case kNetBoardEntry: {
        BoardEntryFields f;
        kept = ParseBoardEntry(message.text, f);
        break;
    }
    case kNetNumbersText: {
        NumbersTextFields f;
        kept = ParseNumbersText(message.text, f);
        break;
    }
    case kNetTwoNumbers: {
        NumbersTextFields f;
        kept = ParseTwoNumbersOnly(message.text, f);
        break;
    }
    default:
        break;
    }
    return kept ? NetDispatchResult::ReadOnly : NetDispatchResult::Dropped;
}

NetDispatchResult NetDispatcher::ReceiveRules(std::string_view text) {
    TableRulesFields f;
    if (!ParseTableRules(text, f)) {
        DebugBox("Table rules unreadable", 0);
        // Unreadable rules block deals just as refused ones do, since the client then does not
        // know what the host plays by.
        rulesRefused_ = true;
        return NetDispatchResult::Dropped;
    }
    // Set anew by each readable rules message: rules the director refuses make the next deal drop,
    // and a later set it takes lets the deals after that through again.
    rulesRefused_ = !director_.ReceiveTableRules(GameKindOf(f.game), f.values);
    return rulesRefused_ ? NetDispatchResult::Dropped : NetDispatchResult::Handled;
}

NetDispatchResult NetDispatcher::ToLaterHook(const ReceivedNetMessage& message, NetOrigin origin) {
    if (!laterKinds_)
        return NetDispatchResult::NotHandled;
    const NetDispatchResult result = laterKinds_(message, origin);
    // Only an accepted peer has a connection to end here; on the client endpoint the hook's answer
    // is just passed back.
    if (result == NetDispatchResult::PeerDropped && dropPeer_ &&
        origin.role == NetEndpointRole::AcceptedPeer)
        dropPeer_(origin.peer);
    return result;
}
