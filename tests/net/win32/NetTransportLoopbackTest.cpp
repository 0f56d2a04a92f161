// The transport on loopback: a host, its own client connection and raw peers of the test, all
// in this process. Every step pumps the network step as the main loop would.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "net/ClubServer.h"
#include "net/Hosting.h"
#include "net/NetEndpoints.h"
#include "net/NetEvents.h"
#include "net/NetFrameHelpers.h"
#include "net/Network.h"
#include "net/channel/NetworkChannel.h"
#include "net/codec/NetKindBuilders.h"
#include "net/codec/NetSend.h"
#include "net/codec/NetworkErrors.h"
#include "net/transport/NetFrameStream.h"
#include "net/transport/NetPeers.h"
#include "net/transport/NetProtocol.h"
#include "platform/Alerts.h"
#include "support/AlertRecorder.h"
#include "support/StepUntil.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/PlayerAdmission.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kMaxPeers = 10;
constexpr std::uint16_t kFirstPort = 47300;
constexpr int kPortTries = 200;
constexpr int kWaitMilliseconds = 5000;

template <typename Done> bool PumpUntil(Done done) {
    return StepUntil(done, [] { NetworkIdle(); }, kWaitMilliseconds, 2);
}

// A little time for whatever might still arrive.
void PumpFor(int milliseconds) {
    StepFor([] { NetworkIdle(); }, milliseconds, 2);
}

int ListedPeers() {
    int count = 0;
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next)
        ++count;
    return count;
}

// A connection of the test's own that writes raw bytes to the host.
class RawPeer {
  public:
    // From the loopback address given (host order), another machine's connection as far as
    // the host can tell, or from 127.0.0.1.
    explicit RawPeer(std::uint16_t port, std::uint32_t from = INADDR_LOOPBACK) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        if (from != INADDR_LOOPBACK) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            source.sin_addr.s_addr = htonl(from);
            bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        const BOOL noDelay = TRUE;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay),
                   sizeof noDelay);
    }
    ~RawPeer() { Close(); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool Connected() const { return connected_; }
    void Write(const Bytes& bytes) {
        send(socket_, reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()),
             0);
    }
    void Close() {
        if (socket_ != INVALID_SOCKET)
            closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }
    // The whole frames the host has sent since the last look.
    std::vector<Bytes> TakeFrames() {
        std::vector<Bytes> frames;
        while (Readable()) {
            char chunk[1024];
            const int n = recv(socket_, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            reader_.Feed({reinterpret_cast<const std::uint8_t*>(chunk), static_cast<std::size_t>(n)},
                         [&frames](std::span<const std::uint8_t> frame) {
                             frames.emplace_back(frame.begin(), frame.end());
                         });
        }
        return frames;
    }
    // Whether the host has ended the connection by now.
    bool Ended() {
        if (!Readable())
            return false;
        char byte;
        return recv(socket_, &byte, 1, 0) <= 0;
    }
    // Whether the host ended the connection, pumping the network step meanwhile.
    bool EndedByHost() {
        return PumpUntil([this] { return Ended(); });
    }

  private:
    bool Readable() const {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(socket_, &readable);
        timeval now{0, 0};
        return select(0, &readable, nullptr, nullptr, &now) > 0;
    }

    SOCKET socket_ = INVALID_SOCKET;
    bool connected_ = false;
    NetFrameReader reader_;
};

bool NoPeerOwesAFrame() {
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next)
        if (ProtocolUnfinishedFrameMilliseconds(peer->endpoint) >= 0)
            return false;
    return true;
}

// Lists every peer of the host as a seated player of the director, as the club's admissions
// would.
void SeatEveryPeer(TournamentDirector& director) {
    std::int16_t participant = 0;
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next) {
        ConnectedPlayerRow row;
        row.participant = participant++;
        row.endpoint = peer->token;
        director.connectedPlayers.push_back(row);
    }
}

// A listening socket of the test's own on the port, as another program's would be; invalid when
// the port is taken already.
SOCKET ListenOn(std::uint16_t port) {
    SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(s, 1) != 0) {
        closesocket(s);
        return INVALID_SOCKET;
    }
    return s;
}

struct Received {
    Bytes frame;
    NetOrigin origin;
};

// A table hosted for a director of the test as the program hosts one: the network serves the
// director's own dispatcher and PlayerLeft (not the test's receivers) and waits for the club
// server as long as the club record's reply time-out says (its default unless given). When it
// ends, the connections are closed and the director, the channel and the club record are put
// back as they were.
struct HostedTable {
    explicit HostedTable(int replyTimeOutSeconds = 0) {
        CreateClubServerRecord();
        FillClubServerDefaults(*gClubServer);
        if (replyTimeOutSeconds > 0)
            gClubServer->replyTimeOut = replyTimeOutSeconds;
        channel.SetDirector(&director);
        director.channel = &channel;
        director.series.seriesMode = kHostingMode;
        gDirector = &director;
        gNetworkChannel = &channel;
        SetNetFrameReceiver({});
        SetNetPlayerLeftHandler({});
    }
    ~HostedTable() {
        DisconnectAll();
        gServerEndpoint = 0;
        director.connectedPlayers.clear();
        gDirector = oldDirector;
        gNetworkChannel = oldChannel;
        FillClubServerDefaults(*gClubServer);
    }
    HostedTable(const HostedTable&) = delete;
    HostedTable& operator=(const HostedTable&) = delete;

    TournamentDirector* const oldDirector = gDirector;
    GameChannel* const oldChannel = gNetworkChannel;
    FourPlayerDirector director;
    NetworkChannel channel;
    std::uint16_t port = 0;
    std::unique_ptr<RawPeer> club; // the club server's connection, once it has proved itself
};

class NetTransportLoopback : public testing::Test {
  protected:
    void SetUp() override {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        ResetAlertRecorder();
        ResetPeerNumbering();
        SetNetFrameReceiver([this](std::span<const std::uint8_t> frame, NetOrigin origin) {
            received.push_back({Bytes(frame.begin(), frame.end()), origin});
        });
        SetNetPlayerLeftHandler([this](PeerEndpoint token) { left.push_back(token); });
    }
    void TearDown() override {
        DisconnectAll();
        SetNetFrameReceiver({});
        SetNetPlayerLeftHandler({});
        WSACleanup();
    }

    // Hosts on the first free port from kFirstPort: other test runs share this machine.
    std::uint16_t Host() {
        for (int i = 0; i < kPortTries; ++i) {
            const auto port = static_cast<std::uint16_t>(kFirstPort + i);
            if (OpenHostEndpoint(port, kMaxPeers, "Loopback table", false) == 0)
                return port;
        }
        ADD_FAILURE() << "no free port";
        return 0;
    }

    // Hosts the table on a free port; the club server connects and proves itself.
    void HostWithClub(HostedTable& table) {
        table.port = Host();
        ASSERT_NE(table.port, 0);
        table.club = std::make_unique<RawPeer>(table.port);
        table.club->Write(PrefixNetFrame(FrameOf(2000, "VonZur1987")));
        ASSERT_TRUE(PumpUntil([] { return gServerEndpoint != 0; }));
    }

    PeerRecord* PeerOf(std::size_t listedFromOldest) {
        std::vector<PeerRecord*> peers;
        for (PeerRecord* peer = gPeerList; peer; peer = peer->next)
            peers.insert(peers.begin(), peer);
        return listedFromOldest < peers.size() ? peers[listedFromOldest] : nullptr;
    }

    std::vector<Received> received;
    std::vector<PeerEndpoint> left;
};

} // namespace

TEST_F(NetTransportLoopback, HostPeersFramesDeathsAndClosing) {
    const std::uint16_t port = Host();
    ASSERT_NE(port, 0);
    const std::string portText = std::to_string(port);
    ASSERT_TRUE(HasHostEndpoint());

    SCOPED_TRACE("no one listens: the attempt answers 'not responding'");
    EXPECT_EQ(ConnectToServer("127.0.0.1", std::to_string(port + 1000).c_str()), -4994);
    EXPECT_FALSE(IsConnected());

    SCOPED_TRACE("a frame sent by the client arrives whole at the host's receiver");
    ASSERT_EQ(ConnectToServer("127.0.0.1", portText.c_str()), 0);
    ASSERT_TRUE(IsConnected());
    ASSERT_TRUE(PumpUntil([] { return ListedPeers() == 1; }));
    const PeerEndpoint selfPeer = gPeerList->token;
    NetMessage frame{};
    ASSERT_EQ(SendNetMessage(kNetClientEndpoint, frame, BuildCardPlay(frame, 1, 7)), 0);
    ASSERT_TRUE(PumpUntil([this] { return received.size() == 1; }));
    EXPECT_EQ(received[0].frame, FrameOf(7, "1 7"));
    EXPECT_EQ(received[0].origin.role, NetEndpointRole::AcceptedPeer);
    EXPECT_EQ(received[0].origin.peer, selfPeer);
    // And back: the host's answer reaches the client endpoint.
    ASSERT_EQ(SendNetMessage(selfPeer, frame, BuildCardPlay(frame, 2, 9)), 0);
    ASSERT_TRUE(PumpUntil([this] { return received.size() == 2; }));
    EXPECT_EQ(received[1].frame, FrameOf(7, "2 9"));
    EXPECT_EQ(received[1].origin.role, NetEndpointRole::ClientEndpoint);

    SCOPED_TRACE("ten seated players connect, the eleventh is refused");
    std::vector<std::unique_ptr<RawPeer>> raw;
    for (int i = 1; i < kMaxPeers; ++i)
        raw.push_back(std::make_unique<RawPeer>(port));
    ASSERT_TRUE(PumpUntil([] { return ListedPeers() == kMaxPeers; }));
    FourPlayerDirector seated;
    SeatEveryPeer(seated);
    TournamentDirector* const oldDirector = gDirector;
    gDirector = &seated;
    RawPeer eleventh(port);
    ASSERT_TRUE(eleventh.Connected()); // the system takes it; the host then refuses it
    EXPECT_TRUE(eleventh.EndedByHost());
    EXPECT_TRUE(PumpUntil([] { return ListedPeers() == kMaxPeers; }));
    EXPECT_EQ(gPeerCount, kMaxPeers);
    EXPECT_TRUE(left.empty()); // a refused newcomer was no player
    gDirector = oldDirector;

    SCOPED_TRACE("two frames written byte by byte arrive whole, in order");
    received.clear();
    const Bytes first = FrameOf(8, "0");
    const Bytes second = FrameOf(9, std::string(60, 'b'));
    Bytes stream = PrefixNetFrame(first);
    const Bytes more = PrefixNetFrame(second);
    stream.insert(stream.end(), more.begin(), more.end());
    for (std::uint8_t byte : stream)
        raw[0]->Write({byte});
    ASSERT_TRUE(PumpUntil([this] { return received.size() == 2; }));
    EXPECT_EQ(received[0].frame, first);
    EXPECT_EQ(received[1].frame, second);
    EXPECT_EQ(received[0].origin.peer, PeerOf(1)->token);

    SCOPED_TRACE("Disconnect while hosting: the client is gone, the other peers stay");
    EXPECT_EQ(Disconnect(), 0);
    EXPECT_FALSE(IsConnected());
    ASSERT_TRUE(PumpUntil([] { return ListedPeers() == kMaxPeers - 1; }));
    EXPECT_EQ(left, std::vector<PeerEndpoint>{selfPeer}); // its host side saw it die
    EXPECT_TRUE(HasHostEndpoint());
    EXPECT_EQ(gPeerCount, kMaxPeers - 1);

    SCOPED_TRACE("a peer that dies twice leaves once and is closed once");
    left.clear();
    PeerRecord* dying = PeerOf(1);
    const PeerEndpoint dyingToken = dying->token;
    EndpointCallback(dying->endpoint, reinterpret_cast<std::intptr_t>(dying), kNetEventDied, 0, 0);
    EndpointCallback(dying->endpoint, reinterpret_cast<std::intptr_t>(dying), kNetEventDied, 0, 0);
    EXPECT_TRUE(raw[1]->EndedByHost());
    ASSERT_TRUE(PumpUntil([] { return ListedPeers() == kMaxPeers - 2; }));
    EXPECT_EQ(left, std::vector<PeerEndpoint>{dyingToken});
    EXPECT_EQ(gPeerCount, kMaxPeers - 2);

    SCOPED_TRACE("a peer whose connection ends is heard once");
    left.clear();
    const PeerEndpoint closingToken = PeerOf(1)->token; // the second raw peer
    raw[2]->Close();
    ASSERT_TRUE(PumpUntil([] { return ListedPeers() == kMaxPeers - 3; }));
    PumpFor(100);
    EXPECT_EQ(left, std::vector<PeerEndpoint>{closingToken});

    SCOPED_TRACE("a count outside 5 to 850 ends that peer as a death; the others stay");
    left.clear();
    const PeerEndpoint oversizedToken = PeerOf(1)->token;
    raw[3]->Write({0, 0, 0x03, 0x53});
    EXPECT_TRUE(raw[3]->EndedByHost());
    ASSERT_TRUE(PumpUntil([] { return ListedPeers() == kMaxPeers - 4; }));
    EXPECT_EQ(left, std::vector<PeerEndpoint>{oversizedToken});
    received.clear();
    raw[4]->Write(PrefixNetFrame(FrameOf(8, "1")));
    ASSERT_TRUE(PumpUntil([this] { return received.size() == 1; }));

    SCOPED_TRACE("the host endpoint's death closes it once and no player leaves");
    left.clear();
    const TransportEndpoint host = gHostEndpoint;
    EndpointCallback(host, kHostContext, kNetEventDied, 0, 0);
    EndpointCallback(host, kHostContext, kNetEventDied, 0, 0);
    ASSERT_TRUE(PumpUntil([] { return !HasHostEndpoint(); }));
    PumpFor(100);
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(ListedPeers(), kMaxPeers - 4);

    SCOPED_TRACE("DisconnectAll closes every peer and forgets nothing it waits for");
    EXPECT_EQ(DisconnectAll(), 0);
    EXPECT_EQ(gPeerList, nullptr);
    EXPECT_TRUE(raw[5]->EndedByHost());
    EXPECT_TRUE(left.empty()); // closing is no death
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(NetTransportLoopback, HostingWithTheClubRecordStartsAndStops) {
    CreateClubServerRecord();
    ASSERT_NE(gClubServer, nullptr);
    FillClubServerDefaults(*gClubServer);
    FourPlayerDirector director;
    TournamentDirector* const oldDirector = gDirector;
    gDirector = &director;
    NetworkChannel channel;
    InstallConnectionProbe();

    SCOPED_TRACE("the defaults: port 7821, ten peers, the club's display name");
    const SOCKET probe = ListenOn(7821);
    if (probe == INVALID_SOCKET) {
        gDirector = oldDirector;
        GTEST_SKIP() << "port 7821 is taken on this machine";
    }
    closesocket(probe);
    StartHosting();
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_TRUE(IsHostingTables());
    EXPECT_TRUE(HasHostEndpoint());
    EXPECT_EQ(director.series.seriesMode, kHostingMode);
    EXPECT_STREQ(gHostGameName, "Tarvik`s Clubserver Beta");
    EXPECT_EQ(gMaxPeers, 10);
    ASSERT_EQ(ConnectToServer("127.0.0.1", "7821"), 0);
    ASSERT_TRUE(PumpUntil([] { return ListedPeers() == 1; }));
    EXPECT_TRUE(channel.IsConnectedOrHosting());
    StartHosting(); // a second start keeps the first endpoint
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_TRUE(IsHostingTables());

    SCOPED_TRACE("stopping closes every connection and forgets the club server");
    gServerEndpoint = gPeerList->token;
    EXPECT_EQ(StopHosting(), 0);
    EXPECT_FALSE(IsHostingTables());
    EXPECT_EQ(director.series.seriesMode, 0);
    EXPECT_EQ(gPeerList, nullptr);
    EXPECT_FALSE(HasHostEndpoint());
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(gServerEndpoint, 0u);
    EXPECT_FALSE(channel.IsConnectedOrHosting());
    EXPECT_TRUE(RecordedAlerts().empty());

    SCOPED_TRACE("a busy port: the error is shown and hosting stays off");
    std::uint16_t busy = 0;
    SOCKET other = INVALID_SOCKET;
    for (int i = 0; i < kPortTries && other == INVALID_SOCKET; ++i) {
        busy = static_cast<std::uint16_t>(kFirstPort + kPortTries + i);
        other = ListenOn(busy);
    }
    ASSERT_NE(other, INVALID_SOCKET);
    gClubServer->port = busy;
    std::strcpy(gClubServer->displayName, "A club whose name runs on past thirty-one letters");
    director.series.seriesMode = kHostingMode;
    StartHosting();
    EXPECT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_FALSE(IsHostingTables());
    EXPECT_FALSE(HasHostEndpoint());
    EXPECT_EQ(director.series.seriesMode, 0);
    EXPECT_EQ(std::string(gHostGameName), "A club whose name runs on past ");
    closesocket(other);

    SCOPED_TRACE("a request waits as long as the club record's reply time-out");
    ResetAlertRecorder();
    GameChannel* const oldChannel = gNetworkChannel;
    gNetworkChannel = &channel;
    gClubServer->replyTimeOut = 1;
    channel.BeginRequest();
    EXPECT_TRUE(PumpUntil([] { return !RecordedAlerts().empty(); }));
    EXPECT_TRUE(channel.TakeTimedOut());
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0].text, "The Game server has not responded in the allotted time.");
    gNetworkChannel = oldChannel;

    FillClubServerDefaults(*gClubServer);
    gDirector = oldDirector;
}

// Connections that never finish a frame hold every slot the club server leaves: an honest
// player still gets in and is admitted long before the time-out, and once the time-out has
// passed every one of them is gone while the club server and the player stay.
TEST_F(NetTransportLoopback, StalledConnectionsCannotKeepAPlayerOut) {
    constexpr int kTimeOutSeconds = 3;
    HostedTable table(kTimeOutSeconds);
    ASSERT_NO_FATAL_FAILURE(HostWithClub(table));
    FourPlayerDirector& director = table.director;
    NetworkChannel& channel = table.channel;
    RawPeer& club = *table.club;
    const std::uint16_t port = table.port;

    SCOPED_TRACE("silent connections and ones stopped inside a frame hold every other slot");
    Bytes cutJoin = PrefixNetFrame(FrameOf(4, "0 Mallory mall0ry"));
    cutJoin.pop_back();
    Bytes wholeThenCut = PrefixNetFrame(FrameOf(8, "0"));
    wholeThenCut.insert(wholeThenCut.end(), {0, 0});
    const std::vector<Bytes> starts = {{}, {0}, {0, 0, 0}, {0, 0, 0, 0x0c}, cutJoin, wholeThenCut};
    std::vector<std::unique_ptr<RawPeer>> holders;
    for (int i = 1; i < kMaxPeers; ++i) {
        holders.push_back(std::make_unique<RawPeer>(port));
        holders.back()->Write(starts[i % starts.size()]);
    }
    ASSERT_TRUE(PumpUntil([] { return ListedPeers() == kMaxPeers; }));
    const auto held = std::chrono::steady_clock::now();

    SCOPED_TRACE("an honest player connects, joins and is admitted");
    ASSERT_EQ(ConnectToServer("127.0.0.1", std::to_string(port).c_str()), 0);
    int seat = -1;
    ASSERT_EQ(channel.SendJoin(&seat, nullptr, "Anna Club", "anna42"), 0);
    std::string forwarded;
    ASSERT_TRUE(PumpUntil([&] {
        for (const Bytes& frame : club.TakeFrames())
            if (frame.size() > 4 && frame[3] == (2500 & 0xff) && frame[2] == (2500 >> 8))
                forwarded.assign(frame.begin() + 4, frame.end() - 1);
        return !forwarded.empty();
    }));
    const std::string token = forwarded.substr(0, forwarded.find(' '));
    EXPECT_EQ(forwarded, token + " Anna_Club anna42");
    club.Write(PrefixNetFrame(FrameOf(2002, "7d5 " + token + " 1267 Y17")));
    ASSERT_TRUE(PumpUntil([&] { return channel.Request().State() == RequestState::Answered; }));
    EXPECT_EQ(channel.Request().Status(), 3);
    EXPECT_LT(std::chrono::steady_clock::now() - held, std::chrono::seconds(kTimeOutSeconds));
    const PeerEndpoint player = static_cast<PeerEndpoint>(std::stoul(token, nullptr, 16));
    const int row = FindPlayerByEndpoint(director, player);
    ASSERT_GE(row, 0);
    EXPECT_GE(director.connectedPlayers[row].participant, 0);
    EXPECT_LE(gPeerCount, kMaxPeers);

    SCOPED_TRACE("after the time-out every holder is gone; the club server and the player stay");
    const bool allGone = StepUntil(
        [&] {
            for (const auto& holder : holders)
                if (!holder->Ended())
                    return false;
            return true;
        },
        [] { NetworkIdle(); }, (kTimeOutSeconds + 5) * 1000, 2);
    EXPECT_TRUE(allGone);
    EXPECT_TRUE(PumpUntil([] { return ListedPeers() == 2; }));
    EXPECT_EQ(gPeerCount, 2);
    EXPECT_NE(gServerEndpoint, 0u);
    EXPECT_TRUE(IsConnected());
    ASSERT_NE(FindPeerByToken(player), nullptr);
    EXPECT_FALSE(FindPeerByToken(player)->closed);

    SCOPED_TRACE("after its goodbye the club server is an ordinary peer, the first to give way");
    holders.clear();
    club.Write(PrefixNetFrame(FrameOf(2001, "")));
    ASSERT_TRUE(PumpUntil([] { return gServerEndpoint == 0; }));
    for (int i = 2; i < kMaxPeers; ++i) {
        holders.push_back(std::make_unique<RawPeer>(port));
        holders.back()->Write(PrefixNetFrame(FrameOf(8, "0"))); // a whole frame: owes none
    }
    ASSERT_TRUE(PumpUntil([] { return ListedPeers() == kMaxPeers && NoPeerOwesAFrame(); }));
    RawPeer newcomer(port);
    EXPECT_TRUE(club.EndedByHost());
    EXPECT_TRUE(PumpUntil([] { return ListedPeers() == kMaxPeers; }));
    EXPECT_NE(FindPeerByToken(player), nullptr);
    EXPECT_FALSE(newcomer.Ended());
    EXPECT_TRUE(IsConnected());
}

// A player who has sent a whole join waits for the club server, which is slow: newcomers keep
// connecting and leaving, and none takes his place; the club then admits him. Joins the club
// refuses or never answers hold their connection only for the time-out. None of the
// connections that end was a seated player's: the host hears nothing of them.
TEST_F(NetTransportLoopback, AWaitingPlayerOutlastsNewcomersAndUnseatedJoinsEnd) {
    constexpr int kTimeOutSeconds = 2;
    HostedTable table(kTimeOutSeconds);
    ASSERT_NO_FATAL_FAILURE(HostWithClub(table));
    RawPeer& club = *table.club;
    const std::uint16_t port = table.port;
    const std::uint32_t beeps = SysBeepCount();

    SCOPED_TRACE("three joins: the player's, one to be refused, one never answered");
    using Clock = std::chrono::steady_clock;
    const auto joined = Clock::now();
    std::vector<std::unique_ptr<RawPeer>> joiners;
    for (const char* join : {"0 Anna_Club anna42", "0 Nobody x", "0 Silent quiet1"}) {
        joiners.push_back(std::make_unique<RawPeer>(port));
        joiners.back()->Write(PrefixNetFrame(FrameOf(4, join)));
    }
    std::vector<std::string> tokens;
    ASSERT_TRUE(PumpUntil([&] {
        for (const Bytes& frame : club.TakeFrames())
            if (frame.size() > 4 && frame[2] == (2500 >> 8) && frame[3] == (2500 & 0xff))
                tokens.emplace_back(frame.begin() + 4,
                                    std::find(frame.begin() + 4, frame.end(), ' '));
        return tokens.size() == 3;
    }));

    SCOPED_TRACE("three times the seats in newcomers, some stopped mid-frame, all staying");
    std::vector<std::unique_ptr<RawPeer>> newcomers;
    for (int i = 0; i < 3 * kMaxPeers; ++i) {
        newcomers.push_back(std::make_unique<RawPeer>(port));
        newcomers.back()->Write(i % 2 ? Bytes{0, 0} : PrefixNetFrame(FrameOf(8, "0")));
        PumpFor(5);
        EXPECT_LE(gPeerCount, kMaxPeers + kNewcomerSlots);
    }
    PumpFor(100);
    EXPECT_EQ(gPeerCount, kMaxPeers);
    for (const auto& joiner : joiners)
        EXPECT_FALSE(joiner->Ended());

    SCOPED_TRACE("admitted, the player stays; the refused and the unanswered end after the limit");
    const auto refused = Clock::now();
    club.Write(PrefixNetFrame(FrameOf(2002, "7d5 " + tokens[1] + " 0 N")));
    club.Write(PrefixNetFrame(FrameOf(2002, "7d5 " + tokens[0] + " 1267 Y17")));
    std::string admission;
    ASSERT_TRUE(PumpUntil([&] {
        for (const Bytes& frame : joiners[0]->TakeFrames())
            if (frame.size() > 4 && frame[2] == (511 >> 8) && frame[3] == (511 & 0xff))
                admission.assign(frame.begin() + 4, frame.end() - 1);
        return !admission.empty();
    }));
    EXPECT_EQ(admission.substr(admission.find(' ')), " 3");
    EXPECT_TRUE(joiners[2]->EndedByHost());
    EXPECT_GE(Clock::now() - joined, std::chrono::seconds(kTimeOutSeconds));
    EXPECT_TRUE(joiners[1]->EndedByHost());
    EXPECT_GE(Clock::now() - refused, std::chrono::seconds(kTimeOutSeconds));
    PumpFor(200);
    EXPECT_FALSE(joiners[0]->Ended());
    EXPECT_FALSE(club.Ended());
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_EQ(SysBeepCount(), beeps);
}

// A box about the network waits for OK outside the network step (a join while no club server is
// connected is told to the host once), and the network is served meanwhile. A peer that claims
// to be the club server with the wrong text loses its connection, which is logged, without a
// box however often it comes.
TEST_F(NetTransportLoopback, ANetworkNoticeIsShownOnceTheStepIsOver) {
    HostedTable table;
    table.port = Host();
    ASSERT_NE(table.port, 0);
    std::vector<std::pair<std::string, bool>> boxes; // the text and whether the step ran
    SetAlertPresenter([&boxes](const AlertBox& box) {
        boxes.emplace_back(box.text, NetworkIdleRunning());
        return 1;
    });
    for (int again = 0; again < 3; ++again) {
        RawPeer poser(table.port);
        poser.Write(PrefixNetFrame(FrameOf(2000, "NotTheWord")));
        EXPECT_TRUE(poser.EndedByHost()) << again;
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(gServerEndpoint, 0u);

    RawPeer player(table.port);
    player.Write(PrefixNetFrame(FrameOf(4, "0 Anna_Club anna42")));
    EXPECT_TRUE(PumpUntil([&boxes] { return !boxes.empty(); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, NetworkErrorText(kChannelNoEndpoint));
    EXPECT_FALSE(boxes[0].second) << "the box opened inside the network step";
    EXPECT_FALSE(player.Ended());
    InstallAlertRecorder();
}

namespace {

using HostClock = std::chrono::steady_clock;

// Connections of the test from 127.0.0.1 that hold their place at the host the way a hostile
// peer would: each writes its start on connecting and, when the host ends it, comes back at
// once (with renew set); in a flood each is closed after its own time.
class HostileCrowd {
  public:
    explicit HostileCrowd(std::uint16_t port) : port_(port) {}

    void Add(const Bytes& start, int keepMilliseconds = -1) {
        Member member;
        member.peer = std::make_unique<RawPeer>(port_);
        member.start = start;
        member.peer->Write(start);
        if (keepMilliseconds >= 0)
            member.closeAt = HostClock::now() + std::chrono::milliseconds(keepMilliseconds);
        members_.push_back(std::move(member));
        ++opened;
    }
    // Those the host ended come back with their start; those due leave.
    void Renew(bool renew) {
        const auto now = HostClock::now();
        for (auto it = members_.begin(); it != members_.end();) {
            if (it->closeAt && *it->closeAt <= now) {
                it = members_.erase(it);
                continue;
            }
            if (renew && it->peer->Ended()) {
                it->peer = std::make_unique<RawPeer>(port_);
                it->peer->Write(it->start);
                ++opened;
            }
            ++it;
        }
    }

    int opened = 0;

  private:
    struct Member {
        std::unique_ptr<RawPeer> peer;
        Bytes start;
        std::optional<HostClock::time_point> closeAt;
    };
    std::uint16_t port_;
    std::vector<Member> members_;
};

// The club server at the test's end, slow: it answers each join the host forwards after its
// delay: the honest player's name admitted, the names it refuses refused, every other never.
class SlowClubDesk {
  public:
    SlowClubDesk(RawPeer& club, std::string honestName, int delayMilliseconds)
        : club_(club), honestName_(std::move(honestName)), delay_(delayMilliseconds) {}

    void RefuseNamesStartingWith(std::string prefix) { refused_ = std::move(prefix); }

    void Answer() {
        for (const Bytes& frame : club_.TakeFrames()) {
            if (frame.size() <= 5 || frame[2] != (2500 >> 8) || frame[3] != (2500 & 0xff))
                continue;
            const std::string text(frame.begin() + 4, frame.end() - 1);
            const std::string token = text.substr(0, text.find(' '));
            const std::string name = text.substr(token.size() + 1, text.find(' ', token.size() + 1) -
                                                                       token.size() - 1);
            const auto due = HostClock::now() + std::chrono::milliseconds(delay_);
            if (name == honestName_) {
                honestToken = token;
                due_.push_back({due, "7d5 " + token + " 1267 Y17"});
            } else if (!refused_.empty() && name.rfind(refused_, 0) == 0) {
                due_.push_back({due, "7d5 " + token + " 0 N"});
            }
        }
        const auto now = HostClock::now();
        for (auto it = due_.begin(); it != due_.end();) {
            if (it->first > now) {
                ++it;
                continue;
            }
            club_.Write(PrefixNetFrame(FrameOf(2002, it->second)));
            it = due_.erase(it);
        }
    }

    std::string honestToken;

  private:
    RawPeer& club_;
    std::string honestName_;
    std::string refused_;
    int delay_;
    std::vector<std::pair<HostClock::time_point, std::string>> due_;
};

constexpr int kHeldConnections = 40;
constexpr int kSlowClubMilliseconds = 1000;
// The host keeps a join from giving way for 3 seconds (or the reply time-out when shorter).
constexpr int kJoinGuardMilliseconds = 3000;

// The honest player's login as the Login dialog makes it, from 127.0.0.1, while the step runs:
// connect, join, wait for the admission. Answers whether it was admitted (status 3) in time.
template <typename Step>
bool HonestLogin(NetworkChannel& channel, std::uint16_t port, Step step, int limitMilliseconds) {
    if (ConnectToServer("127.0.0.1", std::to_string(port).c_str()) != 0)
        return false;
    int seat = -1;
    if (channel.SendJoin(&seat, nullptr, "Anna Club", "anna42") != 0)
        return false;
    const bool answered = StepUntil(
        [&channel] { return channel.Request().State() == RequestState::Answered; }, step,
        limitMilliseconds, 2);
    return answered && channel.Request().Status() == 3 && IsConnected();
}

} // namespace

// Forty connections from the player's own address hold every place a fresh host has: in the
// middle of a frame or silent (each coming back at once when the host ends it), idle after the
// club refused their join, or waiting for a join the club never answers. The player still gets
// in and is admitted once the slow club answers: those without a join, or refused, give way to
// him at once, and joins that have waited past the guard give way to him (not only after the
// reply time-out of 15 seconds).
TEST_F(NetTransportLoopback, HeldConnectionsOfEveryKindCannotShutOutAPlayer) {
    Bytes cutJoin = PrefixNetFrame(FrameOf(4, "0 Mallory mall0ry"));
    cutJoin.pop_back();
    const struct {
        const char* name;
        Bytes start;
        int holdMilliseconds; // before the player comes
        bool renews;
    } kinds[] = {
        {"stopped inside a frame", cutJoin, 300, true},
        {"silent", {}, 300, true},
        {"idle after a refused join", PrefixNetFrame(FrameOf(4, "0 Refused refused1")),
         kSlowClubMilliseconds + 300, false},
        {"waiting for a join never answered", PrefixNetFrame(FrameOf(4, "0 Nobody nobody1")),
         kJoinGuardMilliseconds + 300, false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        ResetPeerNumbering();
        HostedTable table; // the reply time-out of the club record: 15 seconds
        ASSERT_NO_FATAL_FAILURE(HostWithClub(table));
        SlowClubDesk desk(*table.club, "Anna_Club", kSlowClubMilliseconds);
        desk.RefuseNamesStartingWith("Refused");
        HostileCrowd crowd(table.port);
        for (int i = 0; i < kHeldConnections; ++i)
            crowd.Add(kind.start);
        auto step = [&] {
            NetworkIdle();
            crowd.Renew(kind.renews);
            desk.Answer();
        };
        StepFor(step, kind.holdMilliseconds, 2);
        EXPECT_LE(gPeerCount, kMaxPeers + kNewcomerSlots);
        // Admitted well before the reply time-out would free a place, with room for a busy
        // machine.
        const auto start = HostClock::now();
        EXPECT_TRUE(HonestLogin(table.channel, table.port, step, 11000));
        EXPECT_LT(HostClock::now() - start, std::chrono::seconds(11));
        EXPECT_FALSE(desk.honestToken.empty()) << "the host forwarded the player's join";
        EXPECT_NE(gServerEndpoint, 0u) << "the club server kept its place";
        if (kind.renews)
            EXPECT_GT(crowd.opened, kHeldConnections) << "the crowd had to come back";
        DisconnectAll();
        PumpFor(50);
    }
}

// A steady flood from the player's own address, twenty connections a second of every kind in
// turn (closed at once; silent; stopped inside a join; a join, then gone; a join kept until the
// club's answer; another frame, then silent), with the club answering every join a second late
// and refusing the flood's: the player logs in at different times of the flood and is admitted
// each time.
TEST_F(NetTransportLoopback, AFloodOfConnectionsCannotShutOutAPlayer) {
    constexpr int kTrials = 4;
    constexpr int kPerSecond = 20;
    Bytes cutJoin = PrefixNetFrame(FrameOf(4, "0 Flood flood1"));
    cutJoin.resize(cutJoin.size() - 3);
    const struct {
        Bytes start;
        int keepMilliseconds;
    } floodKinds[] = {
        {{}, 0},
        {{}, 1500},
        {cutJoin, 1500},
        {PrefixNetFrame(FrameOf(4, "0 Flood flood1")), 200},
        {PrefixNetFrame(FrameOf(4, "0 Flood flood1")), 2000},
        {PrefixNetFrame(FrameOf(8, "0")), 2000},
    };
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        ResetPeerNumbering();
        HostedTable table;
        ASSERT_NO_FATAL_FAILURE(HostWithClub(table));
        SlowClubDesk desk(*table.club, "Anna_Club", kSlowClubMilliseconds);
        desk.RefuseNamesStartingWith("Flood");
        HostileCrowd crowd(table.port);
        const auto start = HostClock::now();
        int sent = 0;
        auto step = [&] {
            const auto elapsed = HostClock::now() - start;
            const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() *
                             kPerSecond / 1000;
            for (; sent < due; ++sent) {
                const auto& kind = floodKinds[sent % std::size(floodKinds)];
                crowd.Add(kind.start, kind.keepMilliseconds);
            }
            NetworkIdle();
            crowd.Renew(false);
            desk.Answer();
        };
        // The player comes at another time of the flood in each trial.
        StepFor(step, 1000 + 400 * trial, 2);
        EXPECT_TRUE(HonestLogin(table.channel, table.port, step, 6000));
        EXPECT_FALSE(desk.honestToken.empty()) << "the host forwarded the player's join";
        EXPECT_NE(gServerEndpoint, 0u) << "the club server kept its place";
        EXPECT_LE(gPeerCount, kMaxPeers + kNewcomerSlots);
        DisconnectAll();
        PumpFor(50);
    }
}

// A stream from one other address (127.0.0.2), twenty connections a second that each send a
// join and stay open for fifteen seconds, the club refusing each a second late, for as long as
// the player logs in twenty times from 127.0.0.1 one after the other: that address never holds
// the whole room, and the player is admitted at least nine times in ten.
TEST_F(NetTransportLoopback, AStreamFromOneAddressCannotShutOutAPlayer) {
    constexpr int kTrials = 20;
    constexpr int kPerSecond = 20;
    constexpr auto kStaysOpen = std::chrono::seconds(15);
    constexpr std::uint32_t kStreamAddress = 0x7f000002; // 127.0.0.2
    constexpr int kMostStreamed = 40 * kPerSecond;       // stops by itself after 40 seconds
    HostedTable table;
    ASSERT_NO_FATAL_FAILURE(HostWithClub(table));
    SlowClubDesk desk(*table.club, "Anna_Club", kSlowClubMilliseconds);
    desk.RefuseNamesStartingWith("Stream");
    const Bytes join = PrefixNetFrame(FrameOf(4, "0 Stream stream1"));
    std::deque<std::pair<HostClock::time_point, std::unique_ptr<RawPeer>>> stream;
    int streamed = 0;
    int notMade = 0;
    const auto start = HostClock::now();
    auto step = [&] {
        const auto now = HostClock::now();
        const auto due = std::min<std::int64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count() *
                kPerSecond / 1000,
            kMostStreamed);
        for (; streamed < due; ++streamed) {
            auto peer = std::make_unique<RawPeer>(table.port, kStreamAddress);
            if (!peer->Connected())
                ++notMade;
            peer->Write(join);
            stream.emplace_back(now + kStaysOpen, std::move(peer));
        }
        while (!stream.empty() && stream.front().first <= now)
            stream.pop_front();
        NetworkIdle();
        desk.Answer();
    };
    // The stream holds what it can before the player comes.
    StepFor(step, 2000, 2);
    int admitted = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        if (HonestLogin(table.channel, table.port, step, 4000))
            ++admitted;
        Disconnect();
    }
    EXPECT_GE(admitted, kTrials - kTrials / 10) << "admitted " << admitted << " times in " << kTrials;
    EXPECT_EQ(notMade, 0) << "the system took every connection of the stream";
    EXPECT_NE(gServerEndpoint, 0u) << "the club server kept its place";
    EXPECT_LE(gPeerCount, kMaxPeers + kNewcomerSlots);
}

// A player's connection owes its join for the moment the join is on its way. Newcomers that
// come in that moment make room among the older connections that sent something else, not by
// sending the player away before the join arrives.
TEST_F(NetTransportLoopback, APlayerWhoseJoinIsOnItsWayKeepsHisPlace) {
    HostedTable table;
    ASSERT_NO_FATAL_FAILURE(HostWithClub(table));
    SlowClubDesk desk(*table.club, "Anna_Club", 0);
    std::vector<std::unique_ptr<RawPeer>> idle;
    for (int i = 0; i < kMaxPeers; ++i) {
        idle.push_back(std::make_unique<RawPeer>(table.port));
        idle.back()->Write(PrefixNetFrame(FrameOf(8, "0")));
    }
    PumpFor(100);
    const PeerRecord* const newestBefore = gPeerList;
    RawPeer player(table.port);
    ASSERT_TRUE(PumpUntil([newestBefore] { return gPeerList != newestBefore; }));
    const PeerEndpoint playerToken = gPeerList->token;
    RawPeer newcomer(table.port);
    PumpFor(100);
    const PeerRecord* record = FindPeerByToken(playerToken);
    ASSERT_TRUE(record && !record->closed) << "the player gave way before his join arrived";
    player.Write(PrefixNetFrame(FrameOf(4, "0 Anna_Club anna42")));
    EXPECT_TRUE(StepUntil([&desk] { return !desk.honestToken.empty(); },
                          [&desk] {
                              NetworkIdle();
                              desk.Answer();
                          },
                          kWaitMilliseconds, 2));
    EXPECT_FALSE(player.Ended());
    EXPECT_LE(gPeerCount, kMaxPeers + 1);
}
