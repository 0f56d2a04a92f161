// The network library over Winsock TCP. The worker thread watches every socket with select,
// accepts connection requests, reads the byte streams into whole frames and calls the
// endpoints' callbacks, never while it holds the lock: the callbacks call back in to accept,
// reject and receive. Only the worker closes a socket, so a socket it watches stays valid.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/codec/NetMessage.h"
#include "net/codec/NetworkErrors.h"
#include "net/transport/NetConfigText.h"
#include "net/transport/NetFrameStream.h"
#include "net/transport/NetProtocol.h"

namespace {

// The longest the worker waits in select. A new endpoint or a Close does not wake it, so either
// may go unnoticed for about this long: 20000 microseconds, that is 20 ms.
constexpr long kPollMicroseconds = 20000;
// A DWORD because Winsock reads SO_SNDTIMEO as a count of milliseconds, not as a timeval.
constexpr DWORD kSendTimeoutMilliseconds = 5000;
constexpr int kReadChunk = 4096;
// The one answer of Receive for an unknown endpoint, an empty queue and a buffer that is too
// small; the caller cannot tell them apart by it.
constexpr int kNothingLeft = 1;

using Clock = std::chrono::steady_clock;

// Shared by the worker and the calling threads. Socket, listening, callback and context are set
// before the endpoint enters the map and stay as they are, so the worker reads them without the
// lock; the other fields change only under it.
struct Endpoint {
    SOCKET socket = INVALID_SOCKET;
    bool listening = false;
    EndpointCallbackFunction callback = nullptr;
    std::intptr_t context = 0;
    NetFrameReader reader;
    std::deque<std::vector<std::uint8_t>> frames; // whole, not yet received
    bool dead = false;                            // ended or broke: read no more
    // Set once and never taken back. Until the worker's next round removes the endpoint, Send
    // refuses it but Receive still yields the frames that wait.
    bool closeAsked = false;
    // An accepted connection owes a frame from its start, and again from the first byte of
    // every frame after that until the frame's last byte came.
    bool owesFrame = false;
    // Means something only while owesFrame is true.
    Clock::time_point owedSince;
};

// What the worker does after one look at the sockets.
struct WorkerRound {
    // Plain pointers into the map. They hold for the whole round because only TakeRound erases
    // endpoints, and it runs on the same thread.
    std::vector<std::pair<TransportEndpoint, Endpoint*>> watched;
    // Already out of the map, so no other call finds them; the round owns them and frees them when
    // it ends.
    std::vector<std::pair<TransportEndpoint, std::unique_ptr<Endpoint>>> closing;
};

class WinsockTransport {
  public:
    int Open(const ProtocolConfig& config, EndpointCallbackFunction callback, std::intptr_t context,
             TransportEndpoint* endpoint, bool active);
    int Close(TransportEndpoint endpoint);
    int Accept(std::uintptr_t cookie, EndpointCallbackFunction callback, std::intptr_t context);
    int Reject(std::uintptr_t cookie);
    std::uint32_t RequestAddress(std::uintptr_t cookie);
    int Receive(TransportEndpoint endpoint, std::uint8_t* buffer, std::size_t* size);
    std::size_t Send(TransportEndpoint endpoint, const std::uint8_t* bytes, std::size_t length);
    std::int64_t UnfinishedFrameMilliseconds(TransportEndpoint endpoint);

  private:
    bool Start();
    TransportEndpoint Register(SOCKET socket, bool listening, EndpointCallbackFunction callback,
                               std::intptr_t context, bool owesFrame = false);
    void Work();
    WorkerRound TakeRound();
    void FinishClosing(WorkerRound& round);
    void TakeRequest(TransportEndpoint host, Endpoint& endpoint);
    void ReadStream(TransportEndpoint id, Endpoint& endpoint);

    std::mutex lock_;
    // Held by pointer, so that an Endpoint keeps its address while others are added and erased
    // around it.
    std::map<TransportEndpoint, std::unique_ptr<Endpoint>> endpoints_;
    struct Request {
        SOCKET socket = INVALID_SOCKET;
        std::uint32_t address = 0;
    };
    // An entry owns its socket until Accept hands it to an endpoint or Reject closes it.
    std::map<std::uintptr_t, Request> requests_; // accepted sockets waiting for an answer
    // Counted up before use, so the first name is 1 and 0 stays free for "none". Names are not
    // used again: a late call with the name of a closed endpoint finds nothing instead of a newer
    // connection.
    TransportEndpoint lastEndpoint_ = 0;
    std::uintptr_t lastCookie_ = 0;
    bool started_ = false;
};

// Lives to the very end of the program: the worker never stops.
WinsockTransport& Transport() {
    // Allocated and never deleted: a plain static object would be destroyed at exit while the
    // detached worker still uses its lock and maps.
    static auto* transport = new WinsockTransport;
    return *transport;
}

// Takes one to five digits and nothing else, so stoul can neither throw nor overflow. "65536"
// passes the length test and fails the range test; "0" is accepted, and for a listening socket it
// lets the system choose the port. A malformed port gets the same answer as a missing one.
int ConfigPort(const ProtocolConfig& config, u_short& port) {
    const auto text = GetConfigValue(config.text, kConfigPortKey);
    if (!text || text->empty() || text->size() > 5 ||
        text->find_first_not_of("0123456789") != std::string::npos)
        return kNetConfigKeyMissing;
    const unsigned long value = std::stoul(*text);
    if (value > 0xffff)
        return kNetConfigKeyMissing;
    port = static_cast<u_short>(value);
    return kNetOk;
}

int Listen(u_short port, SOCKET& result) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    // The tests run in order and stop at the first failure, so bind and listen never see an
    // invalid socket, and a socket that was made is closed again below.
    if (s == INVALID_SOCKET ||
        bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == SOCKET_ERROR ||
        listen(s, SOMAXCONN) == SOCKET_ERROR) {
        if (s != INVALID_SOCKET)
            closesocket(s);
        return kNetSocketFailed;
    }
    result = s;
    return kNetOk;
}

// Waits at most the connection time-out for the host to take the connection.
bool FinishConnect(SOCKET s) {
    fd_set writable;
    // Winsock reports a failed non-blocking connect in the exception set, not in the writable one;
    // without this set a refused connection would wait out the whole limit.
    fd_set failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(s, &writable);
    FD_SET(s, &failed);
    timeval limit{kNetConnectTimeoutMilliseconds / 1000, 0};
    // Winsock ignores the first argument. An answer of 0 is the time-out, a negative one an error.
    if (select(0, nullptr, &writable, &failed, &limit) <= 0 || FD_ISSET(s, &failed))
        return false;
    int error = 0;
    int size = sizeof error;
    getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
    return error == 0;
}

int Connect(const ProtocolConfig& config, u_short port, SOCKET& result) {
    const auto host = GetConfigValue(config.text, kConfigAddressKey);
    if (!host)
        return kNetConfigKeyMissing;
    addrinfo hints{};
    // Only IPv4 is asked for, which is what makes the cast of the answer to sockaddr_in valid. The
    // first address found is the only one tried.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host->c_str(), nullptr, &hints, &found) != 0 || !found)
        return kNetAddressNotFound;
    // Copied, because the list it points into is freed on the next line.
    sockaddr_in address = *reinterpret_cast<sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(port);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET)
        return kNetSocketFailed;
    // A blocking connect would wait as long as the system likes; a non-blocking one returns at
    // once with WSAEWOULDBLOCK and leaves the waiting to FinishConnect, which has a limit.
    u_long nonBlocking = 1;
    ioctlsocket(s, FIONBIO, &nonBlocking);
    const bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ||
                           (WSAGetLastError() == WSAEWOULDBLOCK && FinishConnect(s));
    if (!connected) {
        closesocket(s);
        return kNetNotResponding;
    }
    // Blocking again: SendAll counts on send to wait for room, and the send time-out applies to
    // blocking sends only.
    nonBlocking = 0;
    ioctlsocket(s, FIONBIO, &nonBlocking);
    result = s;
    return kNetOk;
}

// A peer that does not read must not hold the program for ever, and a frame goes out at once.
void PrepareStream(SOCKET s) {
    const DWORD limit = kSendTimeoutMilliseconds;
    setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&limit), sizeof limit);
    // Without this the system may hold back a small frame until earlier bytes are acknowledged, to
    // send them together.
    const BOOL noDelay = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay),
               sizeof noDelay);
}

// One send may take only part of the bytes: if 4 of 10 go out, the next call starts at offset 4
// with 6 left. When it answers false, some bytes may be out already, so the receiver may be left
// in the middle of a frame.
bool SendAll(SOCKET s, const std::vector<std::uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const int n = send(s, reinterpret_cast<const char*>(bytes.data() + sent),
                           static_cast<int>(bytes.size() - sent), 0);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

// The lock makes sure that two first calls start one worker, not two. If Winsock does not start,
// started_ stays false and the next Open tries again.
bool WinsockTransport::Start() {
    std::lock_guard<std::mutex> guard(lock_);
    if (started_)
        return true;
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return false;
    started_ = true;
    std::thread([this] { Work(); }).detach();
    return true;
}

TransportEndpoint WinsockTransport::Register(SOCKET socket, bool listening,
                                             EndpointCallbackFunction callback,
                                             std::intptr_t context, bool owesFrame) {
    // Filled in completely before it enters the map, since the worker may watch it from its next
    // round on.
    auto endpoint = std::make_unique<Endpoint>();
    endpoint->socket = socket;
    endpoint->listening = listening;
    endpoint->callback = callback;
    endpoint->context = context;
    endpoint->owesFrame = owesFrame;
    endpoint->owedSince = Clock::now();
    std::lock_guard<std::mutex> guard(lock_);
    const TransportEndpoint id = ++lastEndpoint_;
    endpoints_[id] = std::move(endpoint);
    return id;
}

// Runs on the caller's thread, and a connecting caller waits here. The lock is not held meanwhile,
// so the worker goes on serving the other endpoints. On failure the caller's endpoint is left
// untouched.
int WinsockTransport::Open(const ProtocolConfig& config, EndpointCallbackFunction callback,
                           std::intptr_t context, TransportEndpoint* endpoint, bool active) {
    if (!Start())
        return kNetSocketFailed;
    u_short port = 0;
    SOCKET s = INVALID_SOCKET;
    int result = ConfigPort(config, port);
    if (result == kNetOk)
        result = active ? Connect(config, port, s) : Listen(port, s);
    if (result != kNetOk)
        return result;
    // A listening socket carries no frames; the sockets it yields are prepared in Accept.
    if (active)
        PrepareStream(s);
    *endpoint = Register(s, !active, callback, context);
    return kNetOk;
}

// Only marks the endpoint; the worker closes the socket and reports it. Asking twice before that
// does no harm, and asking afterwards answers kNetSocketFailed.
int WinsockTransport::Close(TransportEndpoint endpoint) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = endpoints_.find(endpoint);
    if (found == endpoints_.end())
        return kNetSocketFailed;
    found->second->closeAsked = true;
    return kNetOk;
}

int WinsockTransport::Accept(std::uintptr_t cookie, EndpointCallbackFunction callback,
                             std::intptr_t context) {
    SOCKET s = INVALID_SOCKET;
    {
        std::lock_guard<std::mutex> guard(lock_);
        const auto found = requests_.find(cookie);
        if (found == requests_.end())
            return kNetSocketFailed;
        s = found->second.socket;
        // From here the socket belongs to this call and then to the new endpoint. The Reject that
        // follows the callback in TakeRequest no longer finds the cookie and so leaves the
        // connection open.
        requests_.erase(found);
    }
    PrepareStream(s);
    const TransportEndpoint id = Register(s, false, callback, context, true);
    // Called before Accept returns. When Accept runs inside the request callback, the worker is
    // busy here and cannot read the new socket yet, so this event comes before any data event.
    callback(id, context, kNetEventAccepted, 0, 0);
    return kNetOk;
}

int WinsockTransport::Reject(std::uintptr_t cookie) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = requests_.find(cookie);
    if (found == requests_.end())
        return kNetSocketFailed;
    closesocket(found->second.socket);
    requests_.erase(found);
    return kNetOk;
}

// Knows the address only while the request is unanswered: ask before accepting or rejecting.
std::uint32_t WinsockTransport::RequestAddress(std::uintptr_t cookie) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = requests_.find(cookie);
    return found == requests_.end() ? 0 : found->second.address;
}

int WinsockTransport::Receive(TransportEndpoint endpoint, std::uint8_t* buffer, std::size_t* size) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = endpoints_.find(endpoint);
    if (found == endpoints_.end() || found->second->frames.empty())
        return kNothingLeft;
    std::vector<std::uint8_t>& frame = found->second->frames.front();
    // The frame stays at the head of the queue and size is unchanged, so a second call with a
    // larger buffer can still get it.
    if (frame.size() > *size)
        return kNothingLeft;
    std::copy(frame.begin(), frame.end(), buffer);
    *size = frame.size();
    found->second->frames.pop_front();
    return kNetOk;
}

std::size_t WinsockTransport::Send(TransportEndpoint endpoint, const std::uint8_t* bytes,
                                   std::size_t length) {
    // A frame the receiver would take for a broken stream is not sent at all.
    if (length < kNetMinReceivedFrame || length > kNetMaxReceivedFrame)
        return 0;
    const std::vector<std::uint8_t> stream = PrefixNetFrame({bytes, length});
    // Held through the whole send: the worker needs it to take an endpoint out for closing, so the
    // socket cannot be closed midway, and frames of two callers cannot mix in the stream.
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = endpoints_.find(endpoint);
    if (found == endpoints_.end() || found->second->listening || found->second->dead ||
        found->second->closeAsked)
        return 0;
    return SendAll(found->second->socket, stream) ? length : 0;
}

std::int64_t WinsockTransport::UnfinishedFrameMilliseconds(TransportEndpoint endpoint) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = endpoints_.find(endpoint);
    if (found == endpoints_.end() || !found->second->owesFrame || found->second->dead ||
        found->second->closeAsked)
        return -1;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                 found->second->owedSince)
        .count();
}

// Sorts the endpoints under one hold of the lock, so that callbacks and select can run without it.
// A dead endpoint is no longer watched but stays in the map until its close is asked, and its
// waiting frames can still be received.
WorkerRound WinsockTransport::TakeRound() {
    WorkerRound round;
    std::lock_guard<std::mutex> guard(lock_);
    for (auto it = endpoints_.begin(); it != endpoints_.end();) {
        if (it->second->closeAsked) {
            round.closing.emplace_back(it->first, std::move(it->second));
            it = endpoints_.erase(it);
            continue;
        }
        if (!it->second->dead)
            round.watched.emplace_back(it->first, it->second.get());
        ++it;
    }
    return round;
}

void WinsockTransport::FinishClosing(WorkerRound& round) {
    for (auto& [id, endpoint] : round.closing) {
        // Ends the sending side first, so the peer sees an orderly end after the last bytes. A
        // listening socket has no stream to end.
        if (!endpoint->listening)
            shutdown(endpoint->socket, SD_SEND);
        closesocket(endpoint->socket);
        // The last event of this endpoint: it has left the map, and its record is freed with the
        // round.
        endpoint->callback(id, endpoint->context, kNetEventClosed, 0, 0);
    }
}

void WinsockTransport::TakeRequest(TransportEndpoint host, Endpoint& endpoint) {
    sockaddr_in from{};
    int fromSize = sizeof from;
    const SOCKET s = accept(endpoint.socket, reinterpret_cast<sockaddr*>(&from), &fromSize);
    if (s == INVALID_SOCKET)
        return;
    std::uintptr_t cookie = 0;
    {
        std::lock_guard<std::mutex> guard(lock_);
        cookie = ++lastCookie_;
        const std::uint32_t address = from.sin_family == AF_INET ? ntohl(from.sin_addr.s_addr) : 0;
        requests_[cookie] = Request{s, address};
    }
    // The callback must accept or reject before it returns; the cookie cannot be kept for later.
    endpoint.callback(host, endpoint.context, kNetEventConnectRequest, 0, cookie);
    Reject(cookie); // a request the callback left unanswered
}

void WinsockTransport::ReadStream(TransportEndpoint id, Endpoint& endpoint) {
    char chunk[kReadChunk];
    const int n = recv(endpoint.socket, chunk, sizeof chunk, 0);
    bool whole = false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(chunk);
        bool completed = false;
        // 0 means the peer ended the stream, a negative count that it broke. The test for n > 0
        // must come first, or a negative count would be turned into a huge length.
        const bool intact =
            n > 0 &&
            endpoint.reader.Feed({bytes, static_cast<std::size_t>(n)},
                                 [&endpoint, &completed](std::span<const std::uint8_t> frame) {
                                     endpoint.frames.emplace_back(frame.begin(), frame.end());
                                     completed = true;
                                 });
        endpoint.dead = !intact;
        // A frame still owed stays owed from when it was first owed.
        if (completed || !endpoint.owesFrame) {
            endpoint.owesFrame = endpoint.reader.MidFrame();
            endpoint.owedSince = Clock::now();
        }
        // Asked even when the stream has just ended or broken, so that frames completed before
        // that are announced ahead of kNetEventDied. One event may stand for several frames, and
        // for older ones a callback left in the queue.
        whole = !endpoint.frames.empty();
    }
    if (whole)
        endpoint.callback(id, endpoint.context, kNetEventData, 0, 0);
    // Read without the lock because only this thread writes it. The endpoint still exists even if
    // the callback asked for its close, which only sets a mark.
    if (!endpoint.dead)
        return;
    endpoint.callback(id, endpoint.context, kNetEventDied, 0, 0);
}

void WinsockTransport::Work() {
    for (;;) {
        WorkerRound round = TakeRound();
        // Before the sets are built, so that no closed socket gets into select.
        FinishClosing(round);
        fd_set readable;
        FD_ZERO(&readable);
        for (const auto& [id, endpoint] : round.watched)
            FD_SET(endpoint->socket, &readable);
        timeval poll{0, kPollMicroseconds};
        // Winsock's select fails at once when it has no socket to watch instead of waiting, so an
        // idle worker sleeps for the same 20 ms; otherwise this loop would spin.
        if (round.watched.empty() || select(0, &readable, nullptr, nullptr, &poll) <= 0) {
            if (round.watched.empty())
                Sleep(kPollMicroseconds / 1000);
            continue;
        }
        // A callback may ask to close an endpoint that comes later in this round. It is still
        // served, so events can follow a Close until kNetEventClosed arrives.
        for (const auto& [id, endpoint] : round.watched) {
            if (!FD_ISSET(endpoint->socket, &readable))
                continue;
            if (endpoint->listening)
                TakeRequest(id, *endpoint);
            else
                ReadStream(id, *endpoint);
        }
    }
}

int ProtocolOpenEndpoint(const ProtocolConfig* config, EndpointCallbackFunction callback,
                         std::intptr_t context, TransportEndpoint* endpoint, bool active) {
    return Transport().Open(*config, callback, context, endpoint, active);
}

int ProtocolCloseEndpoint(TransportEndpoint endpoint) {
    return Transport().Close(endpoint);
}

// The host endpoint is not needed: cookies are counted across all hosts, so one names its request
// alone. The same holds for rejecting and for asking the address.
int ProtocolAcceptConnection(TransportEndpoint, std::uintptr_t cookie,
                             EndpointCallbackFunction callback, std::intptr_t context) {
    return Transport().Accept(cookie, callback, context);
}

int ProtocolRejectConnection(TransportEndpoint, std::uintptr_t cookie) {
    return Transport().Reject(cookie);
}

std::uint32_t ProtocolRequestAddress(TransportEndpoint, std::uintptr_t cookie) {
    return Transport().RequestAddress(cookie);
}

int ProtocolReceive(TransportEndpoint endpoint, std::uint8_t* buffer, std::size_t* size) {
    return Transport().Receive(endpoint, buffer, size);
}

std::size_t ProtocolSend(TransportEndpoint endpoint, const std::uint8_t* bytes,
                         std::size_t length) {
    return Transport().Send(endpoint, bytes, length);
}

std::int64_t ProtocolUnfinishedFrameMilliseconds(TransportEndpoint endpoint) {
    return Transport().UnfinishedFrameMilliseconds(endpoint);
}

int ProtocolIdle(TransportEndpoint) {
    return kNetOk;
}
