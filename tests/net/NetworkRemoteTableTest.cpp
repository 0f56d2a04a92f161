// A remote player's four-seat Doppelkopf table, both programs in one: the host's director runs
// the table (the person at seat 2, the others its computer seats) and sends the news of the
// table over its network channel; every frame goes through the receiving program's dispatcher,
// the client's to its own director's local receivers, which act on the client's table: a real
// controller and flow that the person plays at (a stand-in for the window, doing what the
// Doppelkopf table does with each piece of news). The person answers "Reservation", continues,
// and plays its first legal card whenever its turn comes, up to the booked game and the next
// deal. Both controllers hold the same cards after every frame and start the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "RemoteTableLoopback.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/GameList.h"
#include "net/channel/NetworkChannel.h"
#include "net/codec/NetKindBuilders.h"
#include "net/codec/NetMessage.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "records/ProgramFlags.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectedTable.h"
#include "tournament/DirectorFixture.h"
#include "tournament/DirectorRows.h"
#include "tournament/GameChannel.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/SeatActions.h"
#include "tournament/TableRules.h"
#include "tournament/ThreeSeatTables.h"

namespace {

constexpr int kDoppelkopfKind = 1;
constexpr int kPersonsSeat = RemoteTableLoopback::kPersonsSeat;
constexpr int kAllAnswered = 'A';

// The client's table: what the Doppelkopf table does with the news, over a real controller.
class ClientTable : public DirectedTable {
  public:
    explicit ClientTable(DoppelkopfController& controller) : game(controller) {
        flow.Attach(&game);
        flow.KeepRoundsMadeBy(&MakeDialogueRounds);
    }
    GameKind GetGameCode() override { return GameKind::kDoppelkopf; }
    void ApplyClaim(int, int) override {}
    GameController* GetController() override { return &game; }
    void SetPhase(TablePhase phase, int) override {
        if (phase != TablePhase::kDeal)
            return;
        flow.Deal(true);
        ++deals;
        continued = answered = false;
        allAnswered = false;
        signals.clear();
    }
    void ApplySeatSignal(int position, int code, int phase) override {
        signals.push_back({position, code, phase});
        if (position == -1 && code == kAllAnswered)
            allAnswered = true;
    }
    void ApplyRemoteGame(int declarer, int word, int suit, int partner) override {
        startedDeclarer = declarer;
        ASSERT_TRUE(flow.Apply(FourSeatMove::SettledGame(declarer, word, suit, partner)));
        ASSERT_EQ(flow.Stage(), FourSeatStage::kTrickPlay);
        ++gamesStarted;
    }
    void ApplyRemoteCard(int seat, int card) override {
        if (hostGame)
            ExpectSameTrumps();
        ASSERT_TRUE(flow.Apply(FourSeatMove::Card(seat, card))) << "seat " << seat << " " << card;
    }
    // Every card of the deck is trump at the person's table exactly when it is at the host's.
    void ExpectSameTrumps() {
        ComputerPlayer& here = *game.player;
        ComputerPlayer& there = *hostGame->player;
        for (int card = 1; card <= kDoubleDeckCards; ++card)
            ASSERT_EQ(here.IsTrump(card), there.IsTrump(card)) << "card " << card;
    }
    void ApplyRemoteTrickWinner(int seat) override {
        ASSERT_EQ(flow.TrickWinner(), seat) << "the same trick winner at both tables";
        flow.PutAway();
        ++tricks;
    }
    void EnableCardEntry() override { ++startsTold; }

    struct Signal {
        int position, code, phase;
    };
    static constexpr int kDoubleDeckCards = 48;
    DoppelkopfController& game;
    DoppelkopfController* hostGame = nullptr; // the host's table, once it is dealt
    FourSeatTableFlow flow;
    std::vector<Signal> signals;
    int deals = 0, gamesStarted = 0, startsTold = 0, tricks = 0;
    int startedDeclarer = -2;
    bool allAnswered = false, answered = false, continued = false;
};

class NetworkRemoteTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        clientRules.SetDefaults();
        clientRules.body.networkGame = 1;
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        doppelkopf.cardExchange = exchangeOn ? 1 : 0;
        // The person's program has rules of its own: the defaults, whatever the host plays by.
        SetFourSeatTestOptions(clientDoppelkopf, clientSchafkopf);
        SetHostRules(doppelkopf);
        ownRules = TableRuleValues(GameKind::kDoppelkopf, clientDoppelkopf, clientSchafkopf);
        ResetAlertRecorder();
        SetSysBeepSilent(true);
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
        clientGame.reset(MakeFourSeatController(kDoppelkopfKind, &clientRules.body,
                                                &clientDoppelkopf, &clientSchafkopf));
        ASSERT_NE(clientGame, nullptr);
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        clientGame->SetSeatKinds(kinds);
        table = std::make_unique<ClientTable>(*clientGame);
        net = std::make_unique<RemoteTableLoopback>(rules, clientRules, doppelkopf, schafkopf,
                                                    *table, &clientDoppelkopf, &clientSchafkopf);
        net->Open();
        table->hostGame = &HostGame();
    }
    // The rules the host's table plays by; the plain test's are the person's own.
    virtual void SetHostRules(DoppelkopfOptions&) {}
    void TearDown() override {
        net.reset();
        SetSysBeepSilent(false);
    }
    TableRow& Row() { return net->Row(); }
    DoppelkopfController& HostGame() { return net->HostGame(); }
    template <class Action> void ClientDoes(Action action) { net->AtTheTable(action); }
    void Step() { net->Step(); }
    void ExpectSameCards() { ASSERT_TRUE(net->HoldsTheHostsCards(*clientGame)); }
    // At the person's turn both tables allow the same cards of its hand.
    void ExpectSameLegalCards() {
        DoppelkopfController& host = HostGame();
        const int width = host.handRowWidth;
        int legal = 0;
        for (int place = 0; place < width; ++place) {
            const int card = host.hands[kPersonsSeat * width + place];
            if (card == 0)
                continue;
            const bool there = host.CanPlayCard(kPersonsSeat, card);
            legal += there ? 1 : 0;
            ASSERT_EQ(clientGame->CanPlayCard(0, card), there) << "card " << card;
        }
        ASSERT_GT(legal, 0);
    }

    // The person answers the first question with the signal given, continues, and plays its
    // first legal card whenever its turn comes, up to the booked game and the next deal.
    void PlayFirstGame(int answer) {
        ASSERT_EQ(table->deals, 1) << "the deal reached the client when the table opened";
        ExpectSameCards();
        const int faults = TableFaultCount();
        int reservations = 0, cardsPlayed = 0;
        for (int step = 0; step < 400 && Row().state != kTableGameEnd; ++step) {
            ASSERT_FALSE(HasFatalFailure());
            TableRow& row = Row();
            if (row.state == kFourSeatReservations && !table->answered) {
                table->answered = true;
                ++reservations;
                ClientDoes([answer] { SendFourPlayerSeatAction(answer); });
                ASSERT_EQ(Row().reported[kPersonsSeat], 1) << "the host took the answer";
                continue;
            }
            if (row.state == kFourSeatAfterReservations && !table->continued) {
                // The client's Continue waits until every seat's answer has reached it.
                ASSERT_TRUE(table->allAnswered);
                ASSERT_EQ(table->signals.size(), 4u) << "three seats' answers and the end";
                for (std::size_t i = 0; i < 3; ++i) {
                    EXPECT_EQ(table->signals[i].phase, kDkPhaseReservations);
                    EXPECT_NE(table->signals[i].position, 0) << "the person reports itself";
                }
                table->continued = true;
                const int started = table->gamesStarted;
                ClientDoes([] { SendFourPlayerSeatAction(kSeatSignalReady); });
                if (Row().state == kTableTrickPlay) {
                    ASSERT_EQ(table->gamesStarted, started + 1) << "the host's game reached it";
                    const GameType there = HostGame().player->gameType;
                    const GameType here = clientGame->player->gameType;
                    // An exchange's game is the same game at the person's table, its two seats
                    // the same party: the cards as they lie after the exchange, the same trumps.
                    exchanged = HostGame().player->cardExchanged != 0;
                    EXPECT_EQ(here.word, there.word) << "the same game at both tables";
                    if (there.word & kModExchange) {
                        const ComputerPlayer& p = *clientGame->player;
                        EXPECT_EQ((p.partyLists[0] + kPersonsSeat) % 4, HostGame().exchangeSeat);
                        EXPECT_EQ((p.partyLists[1] + kPersonsSeat) % 4, HostGame().partnerSeat);
                        for (int view = 0; view < 4; ++view)
                            EXPECT_EQ(p.seats[view].inDeclarerParty,
                                      HostGame().player->seats[(view + kPersonsSeat) % 4]
                                          .inDeclarerParty)
                                << "seat " << view;
                    }
                    EXPECT_EQ(here.trumpSuit, there.trumpSuit);
                    EXPECT_EQ(clientGame->player->declarer < 0
                                  ? -1
                                  : (clientGame->player->declarer + kPersonsSeat) % 4,
                              HostGame().player->declarer < 0 ? -1 : int(HostGame().player->declarer));
                    ExpectSameCards();
                    // The person's reservation is the host's game, unless a computer seat's solo
                    // goes before it.
                    const GameTypeWord bits = there.word & kGameBitsMask;
                    if (answer == kSeatSignalReservation) {
                        if (HostGame().player->declarer == kPersonsSeat)
                            EXPECT_GT(bits, kWordNormal) << "a reservation plays no normal game";
                        else
                            EXPECT_TRUE(bits > kWordNormal && bits < kWordMarriage)
                                << "the host played over the person's reservation: "
                                << there.word;
                    }
                }
                continue;
            }
            if (row.state == kTableTrickPlay && row.waiting) {
                ExpectSameCards();
                ASSERT_EQ(table->flow.SeatToMove(), 0) << "the client knows it is its turn";
                ExpectSameLegalCards();
                int card = 0;
                for (const FourSeatMove& move : table->flow.LegalMoves(0))
                    if (move.kind == FourSeatMoveKind::kCard) {
                        card = move.value;
                        break;
                    }
                ASSERT_NE(card, 0);
                ASSERT_TRUE(table->flow.Apply(FourSeatMove::Card(0, card)));
                if (table->flow.TrickWinner() < 0) {
                    ASSERT_NE(table->flow.SeatToMove(), 0);
                }
                ClientDoes([card] { SendCardPlay(card); });
                ++cardsPlayed;
                continue;
            }
            Step();
        }
        ASSERT_EQ(Row().state, kTableGameEnd);
        EXPECT_GT(reservations, 0);
        EXPECT_GT(cardsPlayed, 0) << "the person played at its table";
        EXPECT_EQ(table->gamesStarted, 1);
        EXPECT_EQ(table->tricks, HostGame().player->GetCardsPerHand())
            << "every trick told and taken";
        EXPECT_TRUE(table->flow.IsGameOver()) << "the client's game is over with the host's";
        ExpectSameCards();
        const GameListHeader& head = *GameListHead(HostGame().gameListHandle);
        EXPECT_EQ(head.count, 1) << "the host booked the game";
        EXPECT_EQ(table->startsTold, table->gamesStarted);
        EXPECT_EQ(TableFaultCount(), faults) << "the host refused nothing the client sent";
        EXPECT_EQ(DebugReports(), 0);

        SCOPED_TRACE("the acknowledgement brings the next deal to the client");
        const int deals = table->deals;
        ClientDoes([] { SendSeatAcknowledge(); });
        Step();
        EXPECT_EQ(Row().state, kFourSeatReservations);
        EXPECT_EQ(table->deals, deals + 1);
        ExpectSameCards();
    }

    Settings rules, clientRules;
    bool exchangeOn = false;
    bool exchanged = false; // the host's computer seats exchanged cards before play
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    DoppelkopfOptions clientDoppelkopf{};
    SchafkopfOptions clientSchafkopf{};
    std::vector<std::int32_t> ownRules; // the person's own rules of Doppelkopf
    std::unique_ptr<DoppelkopfController> clientGame;
    std::unique_ptr<ClientTable> table;
    std::unique_ptr<RemoteTableLoopback> net;
};

// One seed's first game, up to its booking and the next deal. Answers the host's declarer of
// the game (-1 none).
class NetworkRemoteTableSeeds : public NetworkRemoteTableTest,
                                public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        SeedRandom(GetParam());
        NetworkRemoteTableTest::SetUp();
    }
};

TEST_P(NetworkRemoteTableSeeds, APersonsReservationIsPlayedThroughToTheBookedGame) {
    PlayFirstGame(kSeatSignalReservation);
}

// The host's computer seats exchange cards in the bidding (one asks, another picks up; the
// person passes): the person's table gets the deal as it lies after the exchange and plays the
// host's game on it to the booking, every card the host's.
class NetworkRemoteTableExchange : public NetworkRemoteTableSeeds {
  protected:
    void SetUp() override {
        exchangeOn = true;
        NetworkRemoteTableSeeds::SetUp();
    }
};

TEST_P(NetworkRemoteTableExchange, CardsExchangedAtTheHostReachThePersonsTable) {
    PlayFirstGame(kSeatSignalPass);
    EXPECT_TRUE(exchanged) << "the seed's deal brings an exchange among the computer seats";
}

// Seeds whose first games are the person's reservation (a solo, or the marriage of its both
// Club Queens) and games that a computer seat's solo of the host declares before it (the host's
// declarer reaches the table as the seat it sees).
INSTANTIATE_TEST_SUITE_P(Seeds, NetworkRemoteTableSeeds,
                         ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 13u, 18u, 29u, 33u));

// Seeds whose first deal brings an exchange among the host's computer seats that one of them
// picks up.
INSTANTIATE_TEST_SUITE_P(Seeds, NetworkRemoteTableExchange,
                         ::testing::Values(28u, 33u, 51u, 103u, 183u));

// The host's table plays by rules other than the person's own: the person's table takes the
// host's before the deal and plays the game by them (its deck, its trumps, its cards allowed),
// every card and trick as the host's; leaving the host puts the person's own rules back.
struct HostRuleSet {
    const char* name;
    void (*apply)(DoppelkopfOptions&);
};
const HostRuleSet kHostRuleSets[] = {
    {"WithoutNines", [](DoppelkopfOptions& o) { o.withoutNines = 1; }},
    {"SecondHeartTenWins", [](DoppelkopfOptions& o) { o.secondHeartTenWins = 1; }},
    {"ShortDeckAndOptions",
     [](DoppelkopfOptions& o) {
         o.withoutNines = o.secondHeartTenWins = 1;
         o.soloistLeads = 1;
         o.announcementsOn = 0;
     }},
};

class NetworkRemoteTableRules
    : public NetworkRemoteTableTest,
      public ::testing::WithParamInterface<std::tuple<std::size_t, unsigned>> {
  protected:
    void SetUp() override {
        SeedRandom(std::get<1>(GetParam()));
        NetworkRemoteTableTest::SetUp();
    }
    void SetHostRules(DoppelkopfOptions& o) override { kHostRuleSets[std::get<0>(GetParam())].apply(o); }
};

TEST_P(NetworkRemoteTableRules, ThePersonsTablePlaysByTheHostsRules) {
    const auto hosts = TableRuleValues(GameKind::kDoppelkopf, doppelkopf, schafkopf);
    ASSERT_NE(hosts, ownRules) << "the rule set differs from the person's own";
    EXPECT_EQ(TableRuleValues(GameKind::kDoppelkopf, clientDoppelkopf, clientSchafkopf), hosts);
    EXPECT_EQ(clientGame->player->IsShortDeck(), doppelkopf.withoutNines != 0);
    PlayFirstGame(kSeatSignalPass);
    if (HasFatalFailure())
        return;
    net->AsClient();
    net->client.RestoreOwnRules();
    net->AsHost();
    EXPECT_EQ(TableRuleValues(GameKind::kDoppelkopf, clientDoppelkopf, clientSchafkopf), ownRules)
        << "leaving puts the person's own rules back";
}

INSTANTIATE_TEST_SUITE_P(
    RuleSets, NetworkRemoteTableRules,
    ::testing::Combine(::testing::Range<std::size_t>(0, std::size(kHostRuleSets)),
                       ::testing::Values(1u, 2u, 5u, 13u)),
    [](const auto& info) {
        return std::string(kHostRuleSets[std::get<0>(info.param)].name) + "_" +
               std::to_string(std::get<1>(info.param));
    });

// Rules the person's program cannot hold are refused with a log line and change nothing; the
// deal that follows them is not played by other rules but dropped, until rules it can take
// arrive.
TEST_F(NetworkRemoteTableTest, RulesThePersonsProgramCannotHoldAreRefused) {
    const auto before = TableRuleValues(GameKind::kDoppelkopf, clientDoppelkopf, clientSchafkopf);
    auto rulesFrame = [](int game, const std::vector<std::int32_t>& values, int count) {
        NetMessage frame{};
        const int length = BuildTableRules(frame, game, values.data(), count);
        return std::vector<std::uint8_t>(NetFrameBytes(frame), NetFrameBytes(frame) + length);
    };
    std::vector<std::int32_t> bad = before;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> frame;
    };
    std::vector<Case> cases;
    bad[0] = 0x10000; // beyond the 16 bits of its field
    cases.push_back({"a value wider than its field", rulesFrame(1, bad, int(bad.size()))});
    bad = before;
    bad.back() = 7; // the last field is a switch
    cases.push_back({"a switch of 7", rulesFrame(1, bad, int(bad.size()))});
    cases.push_back({"one value short", rulesFrame(1, before, int(before.size()) - 1)});
    cases.push_back({"the rules of Skat", rulesFrame(0, before, int(before.size()))});
    const std::string lying = "1 40 0 1"; // sixty-four values promised, two sent
    std::vector<std::uint8_t> frame = {0, 0, 2, 0x65};
    frame.insert(frame.end(), lying.begin(), lying.end());
    frame.push_back(0);
    cases.push_back({"fewer values than the count", frame});

    // The host's deal again, as the person sees it.
    const std::vector<std::uint8_t> deal = [this] {
        NetMessage f{};
        DoppelkopfController& host = HostGame();
        const int width = host.handRowWidth;
        auto hand = [&](int view) { return host.hands + ((view + kPersonsSeat) % 4) * width; };
        TableStateNews news;
        for (int view = 0; view < 3; ++view)
            news.hands[view] = hand(view);
        news.fourth = hand(3);
        news.handCards = news.fourthCards = width;
        news.names[0] = news.names[1] = news.names[2] = "x";
        const int length = BuildTableState(f, news);
        return std::vector<std::uint8_t>(NetFrameBytes(f), NetFrameBytes(f) + length);
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int reports = DebugReports();
        const int deals = table->deals;
        net->AsClient();
        EXPECT_EQ(net->clientDispatcher.Dispatch(c.frame, kFromClient), NetDispatchResult::Dropped);
        EXPECT_EQ(net->clientDispatcher.Dispatch(deal, kFromClient), NetDispatchResult::Dropped)
            << "no deal after rules refused";
        net->AsHost();
        EXPECT_GT(DebugReports(), reports) << "a log line";
        EXPECT_EQ(TableRuleValues(GameKind::kDoppelkopf, clientDoppelkopf, clientSchafkopf),
                  before);
        EXPECT_EQ(table->deals, deals);
    }
    net->AsClient();
    EXPECT_EQ(net->clientDispatcher.Dispatch(rulesFrame(1, before, int(before.size())),
                                             kFromClient),
              NetDispatchResult::Handled);
    EXPECT_EQ(net->clientDispatcher.Dispatch(deal, kFromClient), NetDispatchResult::Handled)
        << "rules taken again: the deal is played";
    net->AsHost();
    EXPECT_EQ(table->deals, 2);
    ExpectSameCards();
}

// The person's program learns the game of its table from the host's deal: its director played
// Skat and plays Doppelkopf at tables of four once the deal of four twelve-card hands arrived.
// Each game's deal has a shape of its own; a deal of no game's shape is dropped unread.
TEST_F(NetworkRemoteTableTest, TheDealNamesTheGameOfThePersonsTable) {
    EXPECT_EQ(GameKindOf(net->client.series.gameKind), GameKind::kDoppelkopf);
    EXPECT_EQ(net->client.seatsPerTable, 4);
    EXPECT_EQ(table->deals, 1);
    ExpectSameCards();

    struct Shape {
        int hand, fourth;
        GameKind game;
    };
    for (const Shape& s : {Shape{10, 2, GameKind::kSkat}, Shape{12, 12, GameKind::kDoppelkopf},
                           Shape{8, 8, GameKind::kSchafkopf}, Shape{10, 10, GameKind::kNone},
                           Shape{12, 2, GameKind::kNone}, Shape{9, 9, GameKind::kNone}}) {
        EXPECT_EQ(GameOfDealShape(s.hand, s.fourth), s.game) << s.hand << " " << s.fourth;
        if (s.game != GameKind::kNone)
            EXPECT_EQ(DealShapeOf(static_cast<int>(s.game)).handCards, s.hand);
    }

    std::string nine;
    for (int card = 1; card <= 9; ++card)
        nine += "0" + std::to_string(card);
    const std::string text = "0 0 0 " + nine + " " + nine + " " + nine + " " + nine + " a b c";
    std::vector<std::uint8_t> frame = {0, 0, 2, 0x58}; // kind 600
    frame.insert(frame.end(), text.begin(), text.end());
    frame.push_back(0);
    net->AsClient();
    EXPECT_EQ(net->clientDispatcher.Dispatch(frame, kFromClient), NetDispatchResult::Dropped);
    net->AsHost();
    EXPECT_EQ(table->deals, 1);
    EXPECT_EQ(GameKindOf(net->client.series.gameKind), GameKind::kDoppelkopf);
}

// A news frame that arrives from a peer (not from the client's host) is dropped unread; a deal
// whose hands are no card strings is dropped and changes nothing at the table.
TEST_F(NetworkRemoteTableTest, NewsFromAPeerOrMalformedIsDropped) {
    const int deals = table->deals;
    std::vector<std::uint8_t> frame = {0, 0, 2, 0x58}; // kind 600
    const std::string bad = "0 0 0 zz 0102 0102 0102 a b c";
    frame.insert(frame.end(), bad.begin(), bad.end());
    frame.push_back(0);
    net->AsClient();
    EXPECT_EQ(net->clientDispatcher.Dispatch(frame, kFromClient), NetDispatchResult::Dropped);
    net->AsHost();
    EXPECT_EQ(net->hostDispatcher.Dispatch(frame, FromPeer(RemoteTableLoopback::kPlayersPeer)),
              NetDispatchResult::Dropped);
    EXPECT_EQ(table->deals, deals);
}

} // namespace
