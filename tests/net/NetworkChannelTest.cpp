// The network channel's operations: each sends its kind with its arguments in the fields'
// order, to the host, to one peer or to the club server; deliveries and fetches send nothing.
#include "net/channel/NetworkChannel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "net/NetFrameHelpers.h"
#include "net/NetSendCapture.h"
#include "support/AlertRecorder.h"

namespace {

// Calls one channel operation at a time and compares the bytes that a NetSendCapture caught with
// FrameOf's encoding of the expected kind and text. The capture installs itself as the one send
// function for the whole program, so it must exist before the first send and outlive the last. The
// club server's endpoint, the client probe and the channel factory are shared by the whole program
// too, so a test that sets one puts it back at its end, or the tests after it would start from a
// different state.
constexpr PeerEndpoint kPeer = 0x80000001u;
constexpr PeerEndpoint kServer = 0x80000006u;

// Chosen for the escaping: a space and the byte 0xfc each travel as an underscore, and an empty
// text as &&&, so that a field keeps its place between the separating spaces.
NewAccountFields SampleAccount() {
    NewAccountFields a;
    a.name = "Anna Berg";
    a.flag = 1;
    a.password = "";
    a.email = "anna@club";
    a.details = {"Haupt str 1",
                 "x",
                 "y",
                 "z",
                 "w",
                 "D\xfc"
                 "ren",
                 ""};
    return a;
}

// One row of the table below: send makes the call and gives back the channel's answer, while to,
// kind and text describe the single frame it must cause. Numbers in text are hexadecimal without
// padding, and negative ones appear as 32-bit two's complement, so a bid of 18 reads 12 and -1
// reads ffffffff.
struct SendCase {
    const char* name;
    std::function<int(NetworkChannel&)> send;
    PeerEndpoint to;
    std::uint32_t kind;
    const char* text;
};

TEST(NetworkChannel, EveryKindGoesOutWithItsFieldsInOrder) {
    // Static, because the lambdas that take the address of these two values capture nothing; a
    // plain local would not compile there.
    static const std::int32_t kClaim = 0x12345678;
    static const std::int32_t kNoPairing = -1;
    std::int32_t playerId = 0x2a;
    // Starts away from 0 so that the check after the loop can tell that SendJoin wrote to it.
    int seat = 5;
    const SendCase cases[] = {
        {"game end", [](NetworkChannel& c) { return c.SendGameEnd(2, 1); }, kNetClientEndpoint, 1,
         "2 1"},
        {"leave", [](NetworkChannel& c) { return c.SendLeave(3); }, kNetClientEndpoint, 2, "3"},
        {"bid move", [](NetworkChannel& c) { return c.SendBidMove(1, 18, 17); }, kNetClientEndpoint,
         3, "1 12 11"},
        {"join, no id", [&](NetworkChannel& c) { return c.SendJoin(&seat, nullptr, "a_b c", ""); },
         kNetClientEndpoint, 4, "0 a_b_c &&&"},
        {"join with id",
         [&](NetworkChannel& c) { return c.SendJoin(&seat, &playerId, "Bo", "pw"); },
         kNetClientEndpoint, 4, "2a Bo pw"},
        {"declaration", [](NetworkChannel& c) { return c.SendDeclaration(-1, 0x8000, 3, 0x1f07); },
         kNetClientEndpoint, 6, "ffffffff 8000 3 1f07"},
        {"card", [](NetworkChannel& c) { return c.SendCardPlay(0, 31); }, kNetClientEndpoint, 7,
         "0 1f"},
        {"ready", [](NetworkChannel& c) { return c.SendReady(2); }, kNetClientEndpoint, 8, "2"},
        {"acknowledge", [](NetworkChannel& c) { return c.SendAcknowledge(1); }, kNetClientEndpoint,
         9, "1"},
        {"claim value", [](NetworkChannel& c) { return c.SendTableCommand(1, 1, &kClaim); },
         kNetClientEndpoint, 10, "1 1 12345678"},
        {"pairing value", [](NetworkChannel& c) { return c.SendTableCommand(2, 3, &kNoPairing); },
         kNetClientEndpoint, 10, "2 3 ffffffff"},
        {"command text", [](NetworkChannel& c) { return c.SendTableCommand(0, 6, "hi there"); },
         kNetClientEndpoint, 10, "0 6 hi_there"},
        {"command without text",
         [](NetworkChannel& c) { return c.SendTableCommand(0, 4, nullptr); }, kNetClientEndpoint,
         10, "0 4 &&&"},
        {"new account", [](NetworkChannel& c) { return c.SendNewAccount(SampleAccount()); },
         kNetClientEndpoint, 12, "Anna_Berg 1 &&& anna@club Haupt_str_1 x y z w D_ren &&&"},
        {"admission", [](NetworkChannel& c) { return c.SendAdmissionStatus(kPeer, -1, 6); }, kPeer,
         511, "ffffffff 6"},
        {"account result", [](NetworkChannel& c) { return c.SendAccountResult(kPeer, 1000); },
         kPeer, 513, "3e8"},
        {"board entry", [](NetworkChannel& c) { return c.SendPeerText(&kPeer, 7, -2, "Anna B"); },
         kPeer, 515, "7 fffffffe Anna_B"},
        {"forward join", [](NetworkChannel& c) { return c.ForwardJoin(kPeer, "a b", "p w"); },
         kServer, 2500, "80000001 a_b p_w"},
        {"forward account",
         [](NetworkChannel& c) {
             // This text already has its fields escaped and separated by spaces, so it must pass
             // through as it is; escaping it again would turn the separators into underscores and
             // merge nine fields or more into one. ForwardJoin differs: it takes raw texts and
             // escapes them itself.
             return c.ForwardNewAccount(kPeer, "Anna_B 0 &&& a@b c d e f g h i");
         },
         kServer, 2501, "80000001 Anna_B 0 &&& a@b c d e f g h i"},
    };
    // A new capture and a new channel for each row keep the count of one frame exact and leave no
    // waiting request behind from a join or an account row.
    for (const SendCase& row : cases) {
        SCOPED_TRACE(row.name);
        NetSendCapture capture;
        NetworkChannel channel;
        channel.SetServerEndpoint(kServer);
        EXPECT_EQ(row.send(channel), 0);
        ASSERT_EQ(capture.sent.size(), 1u);
        EXPECT_EQ(capture.sent[0].endpoint, row.to);
        EXPECT_EQ(capture.sent[0].bytes, FrameOf(row.kind, row.text));
    }
    EXPECT_EQ(seat, 0); // the join's seat arrives later
    // ForwardsAndBoardLinesNeedTheirEndpoint expects no club server, and an endpoint left over
    // from here would let its forwards go out.
    gServerEndpoint = 0;
}

// Spells the frame out by hand: the kind in four bytes with the highest first, the text in ASCII,
// where '3' is 0x33, and a closing zero byte.
TEST(NetworkChannel, LeaveForSeatThreeIsTheSixBytesOfTheWire) {
    NetSendCapture capture;
    NetworkChannel channel;
    channel.SendLeave(3);
    ASSERT_EQ(capture.sent.size(), 1u);
    EXPECT_EQ(capture.sent[0].bytes, (std::vector<std::uint8_t>{0, 0, 0, 2, 0x33, 0}));
}

TEST(NetworkChannel, AnswersWhatTheSendAnswersWithoutABox) {
    ResetAlertRecorder();
    NetSendCapture capture;
    // The capture still records the frame but reports one byte less than it was given, which
    // counts as a failed send.
    capture.shortBy = 1;
    NetworkChannel channel;
    EXPECT_EQ(channel.SendCardPlay(0, 3), kNetSendFailed);
    EXPECT_TRUE(RecordedAlerts().empty());
}

// A program that is connected to no host (a league or a plain table after one) sends none of
// the local player's requests and reports nothing; the host's own answers to its peers go out
// as ever.
TEST(NetworkChannel, WithoutAHostThePlayersRequestsStayHome) {
    ResetAlertRecorder();
    NetSendCapture capture;
    bool connected = false;
    // The probe holds a reference to the local flag, so flipping the flag later changes its answer
    // at once, and the probe has to be cleared before this test returns.
    SetNetworkClientProbe([&connected] { return connected; });
    NetworkChannel channel;
    int seat = 5;
    // Kept as callables so that the same ten calls run twice on one channel, first without a host
    // and then with one.
    const std::function<int()> requests[] = {
        [&] { return channel.SendGameEnd(0, 1); },
        [&] { return channel.SendLeave(0); },
        [&] { return channel.SendBidMove(0, 18, 14); },
        [&] { return channel.SendJoin(&seat, nullptr, "Bo", "pw"); },
        [&] { return channel.SendDeclaration(0, 1, 0, 0); },
        [&] { return channel.SendCardPlay(0, 3); },
        [&] { return channel.SendReady(0); },
        [&] { return channel.SendAcknowledge(0); },
        [&] { return channel.SendTableCommand(0, 6, "x"); },
        [&] { return channel.SendNewAccount(SampleAccount()); },
    };
    for (const auto& request : requests)
        EXPECT_EQ(request(), kChannelNoEndpoint);
    EXPECT_TRUE(capture.sent.empty());
    EXPECT_EQ(channel.Request().State(), RequestState::Idle); // nothing waits for an answer
    // This call names its own peer, so the probe's answer does not hold it back.
    EXPECT_EQ(channel.SendAdmissionStatus(kPeer, 1, 3), 0);
    EXPECT_EQ(capture.sent.size(), 1u);

    connected = true;
    // The join leaves a request waiting and the new account after it is still sent: a pending
    // request does not block the next one.
    for (const auto& request : requests)
        EXPECT_EQ(request(), 0);
    EXPECT_EQ(capture.sent.size(), 1u + std::size(requests));
    EXPECT_TRUE(RecordedAlerts().empty());
    SetNetworkClientProbe({});
}

TEST(NetworkChannel, ForwardsAndBoardLinesNeedTheirEndpoint) {
    NetSendCapture capture;
    NetworkChannel channel; // no club server yet
    EXPECT_EQ(channel.ForwardJoin(kPeer, "a", "b"), kChannelNoEndpoint);
    EXPECT_EQ(channel.ForwardNewAccount(kPeer, "a 0 b c"), kChannelNoEndpoint);
    EXPECT_EQ(channel.SendPeerText(nullptr, 1, 2, "a"), kChannelNoEndpoint);
    EXPECT_TRUE(capture.sent.empty());
}

// The news of a remote player's table goes to the player's connection, one frame each, its
// seats and codes sign-extended; list fetches stay unsupported and change nothing.
TEST(NetworkChannel, DeliveriesGoToThePlayersConnection) {
    NetSendCapture capture;
    NetworkChannel channel;
    const PeerEndpoint peer = kPeer;
    // The -2 shows the sign extension to fffffffe, and 0x12345 would lose its top digit if values
    // were cut to 16 bits.
    const std::int32_t values[8] = {1, -2, 3, 4, 5, 6, 7, 0x12345};
    const std::int32_t info = 108;
    const std::int32_t rules[3] = {0, -32768, 0x7fffffff};
    Handle handle = reinterpret_cast<Handle>(&capture); // must stay as it was
    EXPECT_EQ(channel.FetchBlock(0, 2, 0, &handle), kChannelNotSupported);
    EXPECT_EQ(handle, reinterpret_cast<Handle>(&capture));
    // The deliveries run while this array is being initialised. A braced list is evaluated from
    // left to right, so frame i in the capture belongs to row i; moving the calls elsewhere must
    // keep that order.
    const struct {
        int answer;
        std::uint32_t kind;
        const char* text;
    } rows[] = {
        {channel.DeliverGameEnded(&peer, 1, 1), 605, "1 1"},
        {channel.DeliverSeatLeft(&peer, -1), 601, "ffffffff"},
        {channel.DeliverGameResult(&peer, values), 602, "1 fffffffe 3 4 5 6 7 12345"},
        {channel.DeliverPairingEnded(&peer), 603, ""},
        {channel.DeliverTrickWinner(&peer, 3), 604, "3"},
        {channel.DeliverBid(&peer, 18, 14), 606, "12 e"},
        {channel.DeliverDeclaration(&peer, -1, 0x8123, 4, 2), 607, "ffffffff 8123 4 2"},
        {channel.DeliverCardPlayed(&peer, 1, 27), 608, "1 1b"},
        {channel.DeliverInfo(&peer, 2, &info), 609, "2 6c"},
        {channel.DeliverStartNextGame(&peer), 610, ""},
        {channel.DeliverSeatSignal(&peer, -1, 65, 1), 611, "ffffffff 41 1"},
        {channel.DeliverGameStarted(&peer, 2, 0x2000, 4, -1), 612, "2 2000 4 ffffffff"},
        {channel.DeliverTableRules(&peer, 1, rules, 3), 613, "1 3 0 ffff8000 7fffffff"},
    };
    // Fatal on purpose: the loop below indexes the capture by row and would read past its end if a
    // frame were missing.
    ASSERT_EQ(capture.sent.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(rows[i].answer, 0) << rows[i].kind;
        EXPECT_EQ(capture.sent[i].endpoint, kPeer);
        EXPECT_EQ(capture.sent[i].bytes, FrameOf(rows[i].kind, rows[i].text));
    }
    EXPECT_EQ(channel.DeliverCardPlayed(nullptr, 1, 7), kChannelNoEndpoint);
    EXPECT_EQ(capture.sent.size(), std::size(rows)) << "nothing without an endpoint";
    EXPECT_EQ(channel.GetKind(), kNetworkChannelKind);
}

// A Doppelkopf deal travels whole: three hands and the fourth of twelve cards as two digits a
// card, and all three names escaped.
TEST(NetworkChannel, ADealTravelsWithEveryHandAndName) {
    NetSendCapture capture;
    NetworkChannel channel;
    const PeerEndpoint peer = kPeer;
    std::uint8_t rows[4][12];
    for (int hand = 0; hand < 4; ++hand)
        for (int c = 0; c < 12; ++c)
            rows[hand][c] = static_cast<std::uint8_t>(1 + (hand * 12 + c) % 24);
    // The cards run from 1 to 24 and start over, so hand 0 holds 01 to 0c, hand 1 holds 0d to 18
    // and hand 2 begins at 01 again. Over 48 cards each value comes twice.
    TableStateNews news;
    for (int hand = 0; hand < 3; ++hand)
        news.hands[hand] = rows[hand];
    news.fourth = rows[3];
    news.handCards = news.fourthCards = 12;
    news.flags = 0xA1;
    news.day = 2;
    news.games = 3;
    news.names[0] = "Ann Lee";
    news.names[1] = "";
    news.names[2] = "Cy";
    EXPECT_EQ(channel.DeliverTableState(&peer, news), 0);
    ASSERT_EQ(capture.sent.size(), 1u);
    EXPECT_EQ(capture.sent[0].bytes,
              FrameOf(600, "a1 2 3 0102030405060708090a0b0c 0d0e0f101112131415161718 "
                           "0102030405060708090a0b0c 0d0e0f101112131415161718 Ann_Lee &&& Cy"));
    // Each row has only twelve bytes, so the count must be refused before a hand is read.
    news.handCards = 13; // no hand holds more than twelve cards: nothing goes out
    EXPECT_NE(channel.DeliverTableState(&peer, news), 0);
    EXPECT_EQ(capture.sent.size(), 1u);
}

TEST(NetworkChannel, JoinAndNewAccountStartARequestAndLeaveTheCallersTexts) {
    NetSendCapture capture;
    NetworkChannel channel;
    channel.SendJoin(nullptr, nullptr, nullptr, nullptr); // null texts travel as empty ones
    EXPECT_EQ(channel.Request().State(), RequestState::Waiting);
    ASSERT_EQ(capture.sent.size(), 1u);
    EXPECT_EQ(capture.sent[0].bytes, FrameOf(4, "0 &&& &&&"));

    // Without this the state would still be Waiting from the join, and the check after
    // SendNewAccount would prove nothing.
    channel.CancelRequest();
    const NewAccountFields account = SampleAccount();
    // The copy goes to the channel and the untouched original is the yardstick: escaping must not
    // write underscores or &&& back into the caller's fields.
    NewAccountFields copy = account;
    channel.SendNewAccount(copy);
    EXPECT_EQ(channel.Request().State(), RequestState::Waiting);
    EXPECT_EQ(copy.name, account.name);
    EXPECT_EQ(copy.password, account.password);
    EXPECT_EQ(copy.details, account.details);
}

TEST(NetworkChannel, TheInstalledFactoryMakesTheProgramsChannel) {
    std::unique_ptr<GameChannel> plain(CreateGameChannel());
    EXPECT_EQ(plain->GetKind(), kPlainChannelKind);
    InstallNetworkChannelFactory();
    std::unique_ptr<GameChannel> network(CreateGameChannel());
    EXPECT_EQ(network->GetKind(), kNetworkChannelKind);
    EXPECT_NE(dynamic_cast<NetworkChannel*>(network.get()), nullptr);
    // A null factory brings the plain channel back, which the first check of this test also counts
    // on finding.
    SetGameChannelFactory(nullptr);
    std::unique_ptr<GameChannel> again(CreateGameChannel());
    EXPECT_EQ(again->GetKind(), kPlainChannelKind);
}

} // namespace
