/*
 * Turns the local player's actions, a host's table news and its club server traffic into frames,
 * each filled by a codec builder and handed straight to SendNetMessage. Frames for the host pass
 * the client probe first, news needs an endpoint pointer, and forwards need a nonzero
 * gServerEndpoint. Joins and new accounts also start the channel's one pending request, which
 * stays open until it is answered, expires or is cancelled. The two probes are shared by the whole
 * program, while the request belongs to its channel.
 */
#include "net/channel/NetworkChannel.h"

#include <cstring>

#include "games/common/GameController.h" // GetDateTime
#include "net/codec/NetKindBuilders.h"
#include "net/codec/NetMessage.h"
#include "net/codec/NetSend.h"

namespace {

// Builds one frame and sends it; a frame the builder refused is not sent (SendNetMessage
// answers kNetFrameTooLong for it).
template <typename Build> int SendFrame(PeerEndpoint to, Build build) {
    // Value-initialised, so a field the builder leaves alone holds no leftover stack bytes.
    NetMessage frame{};
    const int length = build(frame);
    return SendNetMessage(to, frame, length);
}

const char* TextOrEmpty(const char* text) {
    return text ? text : "";
}

std::function<bool()>& ConnectionProbe() {
    // Built on first use, so a probe can be installed even while other files' statics are still
    // being initialised.
    static std::function<bool()> probe;
    return probe;
}

std::function<bool()>& ClientProbe() {
    static std::function<bool()> probe;
    return probe;
}

// The local player's request goes to the host only while there is one: a director whose table
// runs here, or no network at all, must not report a network error for it.
bool HasHost() {
    const std::function<bool()>& connected = ClientProbe();
    return !connected || connected();
}

template <typename Build> int SendToHost(Build build) {
    // Tested before the builder runs, so without a host no frame is even built.
    if (!HasHost())
        return kChannelNoEndpoint;
    return SendFrame(kNetClientEndpoint, build);
}

} // namespace

int NetworkChannel::SendGameEnd(int seat, int flag) {
    // Capturing by reference works here and in the methods below because SendFrame runs the lambda
    // before it returns and does not keep it.
    return SendToHost([&](NetMessage& f) { return BuildGameEnd(f, seat, flag); });
}

int NetworkChannel::SendLeave(int seat) {
    return SendToHost([&](NetMessage& f) { return BuildLeave(f, seat); });
}

int NetworkChannel::SendBidMove(int seat, int value, int code) {
    return SendToHost([&](NetMessage& f) { return BuildBidMove(f, seat, value, code); });
}

int NetworkChannel::SendJoin(int* seat, std::int32_t* playerId, const char* name,
                             const char* password) {
    // Cleared before the host test, so the caller sees seat 0 even when nothing is sent.
    if (seat)
        *seat = 0;
    if (!HasHost())
        return kChannelNoEndpoint; // no request waits for a host that is not there
    // Begun before the frame leaves, because Answer ignores a status unless a request is waiting.
    // The send's own result does not touch the request.
    BeginRequest();
    const std::int32_t id = playerId ? *playerId : 0;
    return SendToHost(
        [&](NetMessage& f) { return BuildJoin(f, id, TextOrEmpty(name), TextOrEmpty(password)); });
}

int NetworkChannel::SendDeclaration(int seat, std::uint16_t word, int hand, int cards) {
    return SendToHost([&](NetMessage& f) { return BuildDeclaration(f, seat, word, hand, cards); });
}

int NetworkChannel::SendCardPlay(int seat, int card) {
    return SendToHost([&](NetMessage& f) { return BuildCardPlay(f, seat, card); });
}

int NetworkChannel::SendReady(int seat) {
    return SendToHost([&](NetMessage& f) { return BuildReady(f, seat); });
}

int NetworkChannel::SendAcknowledge(int seat) {
    return SendToHost([&](NetMessage& f) { return BuildAcknowledge(f, seat); });
}

// The claim and the new pairing point to their 32-bit value, every other sub-kind to its text.
int NetworkChannel::SendTableCommand(int seat, int subKind, const void* data) {
    // One of the two carries the data and the other keeps its default, as both do when data is
    // null. The value is copied bytewise, so data need not be aligned for a 32-bit read.
    std::int32_t value = 0;
    const char* text = "";
    if (TableCommandCarriesValue(subKind)) {
        if (data)
            std::memcpy(&value, data, sizeof value);
    } else if (data) {
        text = static_cast<const char*>(data);
    }
    return SendToHost(
        [&](NetMessage& f) { return BuildTableCommand(f, seat, subKind, value, text); });
}

namespace {

// 16-bit values (seats, cards, codes) travel sign-extended.
std::int32_t Wide16(int value) {
    // Keeps the low 16 bits and reads them as signed: 5 stays 5, 65535 becomes -1 and 65536
    // becomes 0.
    return static_cast<std::int16_t>(value);
}

// N comes from the braced list at the call, so the count sent cannot disagree with the values. The
// list's temporary array lives until the call ends, which covers the send.
template <std::size_t N>
int SendNews(const PeerEndpoint* at, std::uint32_t kind, const std::int32_t (&values)[N]) {
    if (!at)
        return kChannelNoEndpoint;
    return SendFrame(
        *at, [&](NetMessage& f) { return BuildTableNews(f, kind, values, static_cast<int>(N)); });
}

// News without values needs its own overload, since an array of length zero cannot be deduced.
int SendNews(const PeerEndpoint* at, std::uint32_t kind) {
    if (!at)
        return kChannelNoEndpoint;
    return SendFrame(*at, [&](NetMessage& f) { return BuildTableNews(f, kind, nullptr, 0); });
}

} // namespace

int NetworkChannel::DeliverTableState(const PeerEndpoint* at, const TableStateNews& news) {
    if (!at)
        return kChannelNoEndpoint;
    return SendFrame(*at, [&](NetMessage& f) { return BuildTableState(f, news); });
}

int NetworkChannel::DeliverGameEnded(const PeerEndpoint* at, int seat, int flag) {
    return SendNews(at, kNetGameEnded, {Wide16(seat), Wide16(flag)});
}

int NetworkChannel::DeliverSeatLeft(const PeerEndpoint* at, int seat) {
    return SendNews(at, kNetSeatLeft, {Wide16(seat)});
}

int NetworkChannel::DeliverGameResult(const PeerEndpoint* at, const std::int32_t values[8]) {
    // The parameter is really a pointer, so its sizeof would not give 32 bytes; the local array
    // supplies both the copy size and the count of 8 for SendNews. Non-null values must hold eight
    // entries, and null sends eight zeros.
    std::int32_t copy[8] = {};
    if (values)
        std::memcpy(copy, values, sizeof copy);
    return SendNews(at, kNetGameResult, copy);
}

int NetworkChannel::DeliverPairingEnded(const PeerEndpoint* at) {
    return SendNews(at, kNetPairingEnded);
}

int NetworkChannel::DeliverTrickWinner(const PeerEndpoint* at, int seat) {
    return SendNews(at, kNetTrickWinner, {Wide16(seat)});
}

int NetworkChannel::DeliverBid(const PeerEndpoint* at, int value, int code) {
    return SendNews(at, kNetBidNews, {Wide16(value), Wide16(code)});
}

int NetworkChannel::DeliverDeclaration(const PeerEndpoint* at, int first, int word, int second,
                                       int seat) {
    // The word keeps its full width while its neighbours are narrowed: 40000 stays 40000 as word
    // but would become -25536 as seat.
    return SendNews(at, kNetDeclarationNews, {Wide16(first), word, Wide16(second), Wide16(seat)});
}

int NetworkChannel::DeliverCardPlayed(const PeerEndpoint* at, int seat, int card) {
    return SendNews(at, kNetCardPlayed, {Wide16(seat), Wide16(card)});
}

int NetworkChannel::DeliverInfo(const PeerEndpoint* at, int type, const void* data) {
    // Non-null data must have four readable bytes, whatever the type says; null sends 0.
    std::int32_t word = 0;
    if (data)
        std::memcpy(&word, data, sizeof word);
    return SendNews(at, kNetInfo, {Wide16(type), word});
}

int NetworkChannel::DeliverStartNextGame(const PeerEndpoint* at) {
    return SendNews(at, kNetStartNextGame);
}

int NetworkChannel::DeliverSeatSignal(const PeerEndpoint* at, int position, int code, int phase) {
    return SendNews(at, kNetSeatSignal, {Wide16(position), Wide16(code), Wide16(phase)});
}

int NetworkChannel::DeliverGameStarted(const PeerEndpoint* at, int declarer, int word, int suit,
                                       int partner) {
    return SendNews(at, kNetGameStarted, {Wide16(declarer), word, Wide16(suit), Wide16(partner)});
}

int NetworkChannel::DeliverTableRules(const PeerEndpoint* at, int game, const std::int32_t* values,
                                      int count) {
    // The count is known only at run time, so SendNews, which takes it from the array type, cannot
    // serve here and the endpoint is tested again.
    if (!at)
        return kChannelNoEndpoint;
    return SendFrame(*at,
                     [&](NetMessage& f) { return BuildTableRules(f, game, values, count); });
}

int NetworkChannel::SendPeerText(const PeerEndpoint* endpoint, std::int32_t accountId,
                                 std::int32_t number, const char* name) {
    if (!endpoint)
        return kChannelNoEndpoint;
    return SendFrame(*endpoint, [&](NetMessage& f) {
        return BuildBoardEntry(f, accountId, number, TextOrEmpty(name));
    });
}

int NetworkChannel::SendNewAccount(const NewAccountFields& account) {
    if (!HasHost())
        return kChannelNoEndpoint;
    // Takes over the single request slot: a join still waiting is replaced, with a new start time
    // and status 0.
    BeginRequest();
    return SendToHost([&](NetMessage& f) { return BuildNewAccount(f, account); });
}

int NetworkChannel::SendAdmissionStatus(PeerEndpoint peer, int seat, std::int32_t status) {
    return SendFrame(peer, [&](NetMessage& f) { return BuildAdmissionStatus(f, seat, status); });
}

int NetworkChannel::SendAccountResult(PeerEndpoint peer, std::int32_t status) {
    return SendFrame(peer, [&](NetMessage& f) { return BuildAccountResult(f, status); });
}

int NetworkChannel::ForwardJoin(PeerEndpoint peer, const char* name, const char* password) {
    // The frame is addressed to the club server, so the asking peer's token has to travel inside
    // it.
    if (gServerEndpoint == 0)
        return kChannelNoEndpoint;
    return SendFrame(gServerEndpoint, [&](NetMessage& f) {
        return BuildForwardJoin(f, peer, TextOrEmpty(name), TextOrEmpty(password));
    });
}

int NetworkChannel::ForwardNewAccount(PeerEndpoint peer, std::string_view receivedText) {
    if (gServerEndpoint == 0)
        return kChannelNoEndpoint;
    // The view is read during this call only, so the received frame behind it need not outlive the
    // return.
    return SendFrame(gServerEndpoint,
                     [&](NetMessage& f) { return BuildForwardNewAccount(f, peer, receivedText); });
}

void NetworkChannel::BeginRequest() {
    // The expiry check must be given the same clock. The elapsed time is unsigned, so a start of
    // 100 seen from 99 counts as 4294967295 seconds and expires at once.
    request_.Begin(GetDateTime());
}

void NetworkChannel::CancelRequest() {
    // An answer that comes in after this finds no waiting request and changes nothing.
    request_.Cancel(GetDateTime());
}

bool NetworkChannel::IsConnectedOrHosting() {
    const std::function<bool()>& probe = ConnectionProbe();
    // Calling an empty std::function throws, hence the test first; unlike the client probe, a
    // missing one counts as no.
    return probe && probe();
}

void SetNetworkConnectionProbe(std::function<bool()> probe) {
    ConnectionProbe() = std::move(probe);
}

void SetNetworkClientProbe(std::function<bool()> probe) {
    ClientProbe() = std::move(probe);
}

void InstallNetworkChannelFactory() {
    // Each call makes a new channel with an idle request. No pointer to it is kept here, so
    // ownership passes to whoever calls the factory.
    SetGameChannelFactory([]() -> GameChannel* { return new NetworkChannel; });
}
