// A four-seat league table with a person's seat that the director plays apart from the table
// pane: the person answers, continues, plays and sees each game's end only through the
// director's seat entry points, and the table goes from each deal through the bidding or the
// reservations and the tricks to the next deal, and books its pairing when the last game is
// played. Whole pairings over many seeded deals, both games, the person at every seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfController.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "support/AlertRecorder.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"

namespace {

constexpr int kDoppelkopf = 1;
constexpr int kSchafkopf = 2;
constexpr int kGamesPerPairing = 3;

// What the director tells the person, and how often it books. When a game starts the hands
// are kept, so that every card the person hears of can be looked up in its seat's hand.
struct PersonsDirector : FourPlayerDirector {
    int TellCardPlayed(int, int view, int card, int) override {
        cards.push_back({view, card});
        return 0;
    }
    int TellTrickWinner(int, int, int) override {
        ++tricks;
        return 0;
    }
    int TellStartNextGame(int player) override {
        startNextGame.push_back(player);
        const auto& table = *static_cast<const DoppelkopfController*>(tables.at(0).controller);
        hands.assign(table.hands, table.hands + 4 * table.handRowWidth);
        cards.clear();
        tricks = 0;
        return 0;
    }
    int TellPairingEnded(int player) override {
        pairingEnded.push_back(player);
        return 0;
    }
    void StoreTableResult(TableRow& row) override {
        ++booked;
        FourPlayerDirector::StoreTableResult(row);
    }
    int TellTableState(int player, const std::uint8_t* const hands[3], const std::uint8_t* fourth,
                       int dealerView, const char* const names[3], int onlyPerson, int newList,
                       int day, int games) override {
        const auto& table = *static_cast<const DoppelkopfController*>(tables.at(0).controller);
        const auto width = static_cast<std::size_t>(table.handRowWidth);
        TableState state{player, {}, dealerView, {}, onlyPerson, newList, day, games};
        for (int view = 0; view < 4; ++view) {
            const std::uint8_t* hand = view < 3 ? hands[view] : fourth;
            state.hands[view].assign(hand, hand + width);
        }
        for (int view = 0; view < 3; ++view)
            state.names[view] = names[view];
        states.push_back(state);
        return 0;
    }
    struct TableState {
        int player;
        std::vector<std::uint8_t> hands[4]; // the person's own first
        int dealerView;
        std::string names[3]; // the seats after the person's
        int onlyPerson, newList, day, games;
    };
    std::vector<TableState> states;
    std::vector<std::pair<int, int>> cards; // (view, card) since the game started
    std::vector<std::uint8_t> hands;        // the four hand rows when it started
    int tricks = 0;
    std::vector<int> startNextGame;
    std::vector<int> pairingEnded;
    int booked = 0;
};

struct Case {
    int kind;
    int seat; // the person's seat
};

class FourSeatPersonsTableTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        // The deals that end or change before play: a seat with few trumps asks for the card
        // exchange, a seat throws its cards in.
        doppelkopf.cardExchange = 1;
        doppelkopf.throwInAllowed = 1;
        director.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
        ResetAlertRecorder();
        SetSysBeepSilent(true);
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
        gDirectorRunsTables = 1;
    }
    void TearDown() override { gDirectorRunsTables = 0; }

    // A league of four whose one pairing has the person at the seat; its table opened.
    void OpenPersonsTable(int kind, int seat, int secondSeat = -1) {
        static_assert(kGamesPerPairing == 3, "the league's pairings play three games");
        player = SeatPersonInLeague(director, rules, kind, seat, secondSeat);
        other = GetPairing(director.lists.List(kPairingList), 0).players[(seat + 1) % 4];
        director.localSeat = static_cast<std::int16_t>(player);
        OpenFirstPairing(director);
        ASSERT_FALSE(director.tables[0].atLocalPane);
    }
    TableRow& Row() { return director.tables.at(0); }
    DoppelkopfController& Table() { return *static_cast<DoppelkopfController*>(Row().controller); }
    int HandCount(int seat) {
        DoppelkopfController& table = Table();
        const std::uint8_t* row = table.hands + seat * table.handRowWidth;
        return static_cast<int>(std::count_if(row, row + table.handRowWidth,
                                              [](std::uint8_t c) { return c != 0; }));
    }

    // The person plays the first card of its hand that the line calls legal; a card the line
    // refuses, offered first, changes nothing.
    void PlayPersonsCard(int seat, int who) {
        DoppelkopfController& table = Table();
        std::uint8_t* hand = table.hands + seat * table.handRowWidth;
        int legal = -1, illegal = -1;
        for (int p = 0; p < table.handRowWidth; ++p) {
            if (!hand[p])
                continue;
            const bool ok = table.player->IsLegalCard(seat, hand[p]) == 1;
            if (ok && legal < 0)
                legal = p;
            if (!ok && illegal < 0)
                illegal = p;
        }
        ASSERT_GE(legal, 0) << "the person holds a card to play";
        const int faults = TableFaultCount();
        if (illegal >= 0) {
            const int card = hand[illegal];
            director.SeatPlayedCard(who, card);
            ASSERT_EQ(hand[illegal], card) << "a card against the rules stays in the hand";
            ASSERT_EQ(TableFaultCount(), faults + 1);
            ASSERT_EQ(Row().state, kTableTrickPlay);
            ++refusals;
        }
        const int card = hand[legal];
        director.SeatPlayedCard(who, card);
        ASSERT_EQ(hand[legal], 0) << "the legal card " << card << " was taken";
    }

    // The person answers the reservations with the signal (0 "Pass", 1 "Reservation", 2 or 3
    // yes or no), continues, plays its first legal card and acknowledges each game's end, up to
    // the pairing's booking and the table's going.
    void PlayPairingAnswering(int seat, int answer) {
        for (int step = 0; step < 5000 && !director.tables.empty(); ++step) {
            TableRow& row = Row();
            if (row.state == kTablePairingDone) {
                row.gone[seat] = 1;
                director.IdleTick();
            } else if (row.state == kFourSeatReservations && !row.reported[seat])
                director.ReceiveSeatSignal(player, answer);
            else if (row.state == kFourSeatAfterReservations && !row.ready[seat])
                director.SeatReady(player);
            else if (row.state == kTableTrickPlay && row.waiting)
                PlayFirstLegalCard(seat);
            else if (row.state == kTableGameEnd && !row.acknowledged[seat])
                director.SeatAcknowledged(player);
            else
                director.IdleTick();
        }
    }
    // The seed's pairing of the game with the person at the seat, played by
    // PlayPairingAnswering; its booked game list, null when it was not booked.
    Handle PlaySeededPairing(unsigned seed, const Case& c, int answer) {
        SeedRandom(seed);
        director.tables.clear();
        OpenPersonsTable(c.kind, c.seat);
        PlayPairingAnswering(c.seat, answer);
        EXPECT_TRUE(director.tables.empty()) << "seed " << seed;
        Handle list = director.lists.Results(kPairingList).at(0);
        return director.tables.empty() && IsGameListSound(list) ? list : nullptr;
    }
    void PlayFirstLegalCard(int seat) {
        DoppelkopfController& table = Table();
        const std::uint8_t* hand = table.hands + seat * table.handRowWidth;
        for (int p = 0; p < table.handRowWidth; ++p)
            if (hand[p] && table.player->IsLegalCard(seat, hand[p]) == 1) {
                director.SeatPlayedCard(player, hand[p]);
                return;
            }
    }

    Settings rules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    PersonsDirector director;
    int player = -1;
    int other = -1; // the player of a computer seat
    int refusals = 0; // actions of the person the director refused, each reported
};

// Plays whole pairings, the person driven through the entry points only, with the checks after
// every step: the person answers once per deal (any of its answers, "Reservation" included, the
// next deal another; a second answer is refused) and continues once;
// every card the person heard of came out of its seat's hand, three a trick; a played game has
// as many tricks as a hand has cards; each game is listed once and the next deal waits for the
// person's acknowledgement and is a full deal; the pairing is booked once with the totals of
// its game list, and the person told once.
TEST_P(FourSeatPersonsTableTest, PlaysWholePairingsFromTheDealToTheBooking) {
    const Case c = GetParam();
    const int handCards = c.kind == kSchafkopf ? 8 : 12;
    int voidDeals = 0; // over all seeds
    constexpr unsigned kSeeds = 60;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeedRandom(seed);
        director.tables.clear();
        director.booked = 0;
        director.pairingEnded.clear();
        OpenPersonsTable(c.kind, c.seat);
        int allReported = 0; // the Doppelkopf signal that every seat has reported
        SetSeatSignalObserver([&](int, int code, int) { allReported += code == 65 ? 1 : 0; });
        const int faults = TableFaultCount();
        refusals = 0;
        int deals = 1, listed = 0, acknowledged = 0;
        bool answered = false, continued = false;
        for (int step = 0; step < 5000 && !director.tables.empty(); ++step) {
            TableRow& row = Row();
            DoppelkopfController& table = Table();
            if (row.state == kTablePairingDone) {
                ASSERT_EQ(listed, kGamesPerPairing);
                row.gone[c.seat] = 1; // the person leaves for its next pairing
            } else if (row.state == kFourSeatReservations && !row.reported[c.seat]) {
                ASSERT_FALSE(answered);
                for (int seat = 0; seat < 4; ++seat)
                    ASSERT_EQ(HandCount(seat), handCards) << "a full deal, seat " << seat;
                // Continue before the answer is refused.
                director.SeatReady(player);
                ++refusals;
                ASSERT_EQ(Row().state, kFourSeatReservations);
                ASSERT_EQ(Row().reported[c.seat], 0);
                // The computer answers for its seats: an answer in its player's name is not
                // taken.
                const int otherSeat = (c.seat + 1) % 4;
                const int otherBid = table.GetAnswer(otherSeat);
                director.ReceiveSeatSignal(other, 0);
                ++refusals;
                ASSERT_EQ(Row().reported[otherSeat], 0);
                ASSERT_EQ(table.GetAnswer(otherSeat), otherBid);
                const int answer = static_cast<int>(seed + deals) % 4;
                director.ReceiveSeatSignal(player, answer);
                ASSERT_EQ(Row().reported[c.seat], 1) << "answer " << answer;
                director.ReceiveSeatSignal(player, (answer + 1) % 4); // answered already
                ++refusals;
                answered = true;
                continue;
            } else if (row.state == kFourSeatAfterReservations && !row.ready[c.seat]) {
                ASSERT_TRUE(answered);
                ASSERT_FALSE(continued);
                const std::size_t told = director.startNextGame.size();
                director.SeatReady(player);
                continued = true;
                if (Row().state == kFourSeatReservations) { // a void deal is dealt again
                    ASSERT_EQ(director.startNextGame.size(), told);
                    ++voidDeals;
                    answered = continued = false;
                    ++deals;
                } else {
                    ASSERT_EQ(director.startNextGame.size(), told + 1) << "the game starts";
                    ASSERT_EQ(director.startNextGame.back(), player);
                }
                continue;
            } else if (row.state == kTableTrickPlay && row.waiting) {
                ASSERT_EQ(table.SeatDueInTrick(), c.seat) << "the table waits for the person";
                director.IdleTick();
                ASSERT_FALSE(director.tables.empty());
                ASSERT_EQ(Table().SeatDueInTrick(), c.seat) << "nobody plays for the person";
                PlayPersonsCard(c.seat, player);
                continue;
            } else if (row.state == kTableGameEnd && !row.acknowledged[c.seat]) {
                ASSERT_TRUE(continued);
                const int count = GameListHead(table.gameListHandle)->count;
                ASSERT_EQ(count, listed + 1) << "the game is listed once";
                listed = count;
                // Every trick has the person's card and three the person heard of; a game
                // ends after the last trick, or before it only when it is decided (a Beg lost).
                EXPECT_EQ(director.cards.size(), 3u * director.tricks);
                for (int seat = 0; seat < 4; ++seat)
                    EXPECT_EQ(HandCount(seat), director.tricks ? handCards - director.tricks : handCards);
                if (director.tricks > 0 && director.tricks < handCards)
                    EXPECT_TRUE(table.IsGameDecided());
                for (const auto& [view, card] : director.cards) {
                    const int seat = (view + c.seat) % 4;
                    ASSERT_NE(seat, c.seat) << "the person hears the others' cards";
                    const auto first = director.hands.begin() + seat * table.handRowWidth;
                    auto at = std::find(first, first + table.handRowWidth, card);
                    ASSERT_NE(at, first + table.handRowWidth) << "seat " << seat << " held " << card;
                    *at = 0;
                }
                for (int tick = 0; tick < 3; ++tick)
                    director.IdleTick();
                ASSERT_EQ(Row().state, kTableGameEnd) << "the next deal waits for the person";
                director.SeatAcknowledged(player);
                ++acknowledged;
                director.IdleTick();
                if (listed < kGamesPerPairing) {
                    ASSERT_EQ(Row().state, kFourSeatReservations) << "the next deal follows";
                    answered = continued = false;
                    ++deals;
                } else {
                    ASSERT_EQ(Row().state, kTablePairingDone);
                }
                continue;
            }
            director.IdleTick();
        }
        SetSeatSignalObserver({});
        ASSERT_TRUE(director.tables.empty()) << "the table goes once the person has left";
        EXPECT_EQ(allReported, c.kind == kDoppelkopf ? deals : 0) << "told once a deal";
        EXPECT_EQ(acknowledged, kGamesPerPairing);
        EXPECT_EQ(director.booked, 1) << "the pairing is booked once";
        EXPECT_EQ(director.pairingEnded, std::vector<int>{player});
        const PairingRow row = GetPairing(director.lists.List(kPairingList), 0);
        EXPECT_TRUE(row.flags & kPairingDone);
        Handle list = director.lists.Results(kPairingList).at(0);
        ASSERT_TRUE(IsGameListSound(list));
        const GameListHeader& head = *GameListHead(list);
        ASSERT_EQ(head.count, kGamesPerPairing);
        std::int32_t sums[4] = {};
        for (int i = 0; i < head.count; ++i)
            for (int seat = 0; seat < 4; ++seat)
                sums[seat] += GameListRecord(list, i)->values[seat];
        EXPECT_TRUE(std::equal(sums, sums + 4, head.totals)) << "the booked totals";
        EXPECT_EQ(TableFaultCount(), faults + refusals) << "only the refused actions are faults";
        EXPECT_EQ(DebugReports(), 0);
    }
    if (c.kind == kSchafkopf)
        EXPECT_GT(voidDeals, 0) << "the seeds reach deals that all pass";
}

// Two persons at the table: the bidding waits for both answers and both Continues, both hear
// that the game starts, and the next deal waits until both have seen the game's end.
TEST_P(FourSeatPersonsTableTest, TheTableWaitsForEveryPerson) {
    const Case c = GetParam();
    const int second = (c.seat + 2) % 4;
    SeedRandom(3);
    OpenPersonsTable(c.kind, c.seat, second);
    const int secondPlayer = GetPairing(director.lists.List(kPairingList), 0).players[second];
    const int players[2] = {player, secondPlayer};
    const int seats[2] = {c.seat, second};
    // A deal that all pass is dealt again and asked again.
    for (int deal = 0; deal < 10 && Row().state != kTableTrickPlay; ++deal) {
        director.IdleTick();
        ASSERT_EQ(Row().state, kFourSeatReservations);
        for (int person = 0; person < 2; ++person) {
            director.IdleTick();
            ASSERT_EQ(Row().state, kFourSeatReservations) << "the answers are awaited";
            director.ReceiveSeatSignal(players[person], 0);
        }
        director.IdleTick();
        ASSERT_EQ(Row().state, kFourSeatAfterReservations);
        director.SeatReady(players[1]);
        ASSERT_EQ(Row().state, kFourSeatAfterReservations) << "the other person's Continue";
        EXPECT_TRUE(director.startNextGame.empty());
        director.SeatReady(players[0]);
    }
    ASSERT_EQ(Row().state, kTableTrickPlay);
    std::vector<int> told = director.startNextGame;
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, (std::vector<int>{std::min(player, secondPlayer),
                                      std::max(player, secondPlayer)}))
        << "both persons hear that the game starts";
    for (int step = 0; step < 500 && Row().state == kTableTrickPlay; ++step) {
        if (!Row().waiting) {
            director.IdleTick();
            continue;
        }
        const int due = Table().SeatDueInTrick();
        ASSERT_TRUE(due == seats[0] || due == seats[1]) << "the table waits for a person";
        PlayPersonsCard(due, due == seats[0] ? players[0] : players[1]);
    }
    ASSERT_EQ(Row().state, kTableGameEnd);
    director.SeatAcknowledged(players[0]);
    director.IdleTick();
    ASSERT_EQ(Row().state, kTableGameEnd) << "the other person has still to see the end";
    director.SeatAcknowledged(players[1]);
    director.IdleTick();
    EXPECT_EQ(Row().state, kFourSeatReservations) << "the next deal";
}

// Each deal's bidding has one home, the rounds the table's flow keeps from the deal to the
// first card: the person's pass that its relay reports is taken by them (Schafkopf's rounds
// record the person's "No" at every deal, not only at the first), and the director's asking
// after every Continue goes on in the same rounds, which the trick play then finds over.
TEST_P(FourSeatPersonsTableTest, EveryDealsAnswersGoToTheFlowsOwnRounds) {
    const Case c = GetParam();
    SeedRandom(11);
    OpenPersonsTable(c.kind, c.seat);
    const FourSeatRounds* dealRounds = nullptr;
    int passes = 0, games = 0;
    for (int step = 0; step < 5000 && games < 3; ++step) {
        TableRow& row = Row();
        FourSeatTableFlow& flow = FourPlayerDirector::FlowOf(row);
        if (row.state == kFourSeatReservations && !row.reported[c.seat]) {
            dealRounds = flow.Rounds();
            ASSERT_NE(dealRounds, nullptr) << "the deal's rounds are the flow's from the deal on";
            ASSERT_TRUE(dealRounds->IsBidding());
            director.ReceiveSeatSignal(player, 0);
            ASSERT_EQ(Row().reported[c.seat], 1);
            EXPECT_EQ(flow.Rounds(), dealRounds);
            if (c.kind == kSchafkopf) {
                EXPECT_EQ(static_cast<SchafkopfController&>(Table()).GetBid(c.seat), kBidNo)
                    << "pass " << passes;
            }
            ++passes;
        } else if (row.state == kFourSeatAfterReservations && !row.ready[c.seat]) {
            director.SeatReady(player);
            if (Row().state == kFourSeatReservations)
                continue; // nobody plays: dealt again
            ASSERT_EQ(flow.Rounds(), dealRounds) << "the asking went on in the deal's rounds";
            EXPECT_FALSE(dealRounds->IsBidding());
            EXPECT_NE(flow.Stage(), FourSeatStage::kBidding);
            ++games;
        } else if (row.state == kTableTrickPlay && row.waiting) {
            PlayFirstLegalCard(c.seat);
        } else if (row.state == kTableGameEnd && !row.acknowledged[c.seat]) {
            director.SeatAcknowledged(player);
        } else {
            director.IdleTick();
        }
    }
    EXPECT_EQ(games, 3);
    EXPECT_GE(passes, 3);
    EXPECT_EQ(DebugReports(), 0);
}

// Each deal reaches every person at the table in the person's own order: its own hand first,
// the seats after it, the seat before it as the fourth hand; the dealer and the names as it
// sees them. The first deal starts the person's list, the next goes on with one game played.
TEST_P(FourSeatPersonsTableTest, EveryDealReachesEachPersonInItsOwnOrder) {
    const Case c = GetParam();
    const int second = (c.seat + 2) % 4;
    SeedRandom(5);
    OpenPersonsTable(c.kind, c.seat, second);
    const int seats[2] = {c.seat, second};
    const auto expectDealTold = [&](int newList, int games) {
        const DoppelkopfController& table = Table();
        ASSERT_EQ(director.states.size(), 2u);
        std::vector<int> told;
        for (const auto& state : director.states) {
            const int seat = static_cast<int>(
                std::find(Row().players, Row().players + 4, state.player) - Row().players);
            ASSERT_TRUE(seat == seats[0] || seat == seats[1]) << state.player;
            told.push_back(seat);
            SCOPED_TRACE(testing::Message() << "the person at seat " << seat);
            for (int view = 0; view < 4; ++view) {
                const std::uint8_t* row = table.hands + ((seat + view) % 4) * table.handRowWidth;
                EXPECT_EQ(state.hands[view], std::vector<std::uint8_t>(row, row + table.handRowWidth))
                    << "view " << view;
            }
            EXPECT_EQ(state.dealerView, (table.dealer - seat + 4) % 4);
            for (int view = 0; view < 3; ++view) {
                char name[64] = {};
                GetParticipantName(director, Row().players[(seat + view + 1) % 4], name);
                EXPECT_EQ(state.names[view], name);
            }
            EXPECT_EQ(state.onlyPerson, 0);
            EXPECT_EQ(state.newList, newList);
            EXPECT_EQ(state.games, games);
        }
        EXPECT_NE(told[0], told[1]) << "each person once";
        director.states.clear();
    };
    expectDealTold(1, 0);
    const int players[2] = {player, GetPairing(director.lists.List(kPairingList), 0).players[second]};
    for (int step = 0; step < 2000 && Row().state != kTableGameEnd; ++step) {
        if (Row().state == kFourSeatReservations && !director.states.empty())
            expectDealTold(0, 0); // a deal that all passed, dealt again
        if (Row().state == kFourSeatReservations) {
            director.IdleTick();
            for (int person : players)
                director.ReceiveSeatSignal(person, 0);
            director.IdleTick();
        } else if (Row().state == kFourSeatAfterReservations) {
            for (int person : players)
                director.SeatReady(person);
        } else if (Row().waiting) {
            const int due = Table().SeatDueInTrick();
            ASSERT_TRUE(due == seats[0] || due == seats[1]);
            PlayPersonsCard(due, due == seats[0] ? players[0] : players[1]);
        } else {
            director.IdleTick();
        }
    }
    ASSERT_EQ(Row().state, kTableGameEnd);
    for (int person : players)
        director.SeatAcknowledged(person);
    director.IdleTick();
    ASSERT_EQ(Row().state, kFourSeatReservations);
    expectDealTold(0, 1);
}

// What the table books when the person passes and plays its first legal card: a hash over
// every booked game's word, suit and values of twelve seeded pairings (the exchange, the
// throw-in and all-passed deals are among them). The numbers were taken from the table before
// its bidding went through the table's flow and the line's rounds; they must not move. The
// yes and no words answer no question asked there and book the games of the pass, and so does
// every answer at Schafkopf; a Doppelkopf "Reservation" is the person's own (below).
TEST_P(FourSeatPersonsTableTest, BooksTheSameGamesWhateverThePersonAnswers) {
    const Case c = GetParam();
    const std::uint32_t kPins[2][4] = {
        {1341430778u, 1141724646u, 2473655110u, 1151079516u},  // Schafkopf, the person at 0..3
        {2429196483u, 2868394934u, 1205735806u, 1027856290u}}; // Doppelkopf
    for (int answer = 0; answer <= 3; ++answer) {
        if (answer == kSeatSignalReservation && c.kind != kSchafkopf)
            continue;
        SCOPED_TRACE("answer " + std::to_string(answer));
        std::uint32_t hash = 2166136261u;
        auto mix = [&hash](std::int32_t v) {
            hash = (hash ^ static_cast<std::uint32_t>(v)) * 16777619u;
        };
        for (unsigned seed = 1; seed <= 12; ++seed) {
            Handle list = PlaySeededPairing(seed, c, answer);
            ASSERT_NE(list, nullptr);
            const GameListHeader& head = *GameListHead(list);
            mix(head.count);
            for (int i = 0; i < head.count; ++i) {
                const GameRecord& game = *GameListRecord(list, i);
                mix(game.word);
                mix(game.suit);
                for (int seat = 0; seat < 4; ++seat)
                    mix(game.values[seat]);
            }
        }
        EXPECT_EQ(hash, kPins[c.kind == kSchafkopf ? 0 : 1][c.seat]);
    }
    EXPECT_EQ(DebugReports(), 0);
}

// A Doppelkopf person who answers "Reservation" in every deal of twelve seeded pairings plays
// its reservation: every booked game is a reservation's game (a solo, or the marriage of both
// Club Queens), never the normal game, unless a computer seat's exchange or throw-in came
// first.
TEST_P(FourSeatPersonsTableTest, APersonsReservationIsPlayedInEveryDeal) {
    const Case c = GetParam();
    if (c.kind == kSchafkopf)
        GTEST_SKIP() << "Schafkopf has no reservations";
    int games = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Handle list = PlaySeededPairing(seed, c, kSeatSignalReservation);
        ASSERT_NE(list, nullptr);
        const GameListHeader& head = *GameListHead(list);
        for (int i = 0; i < head.count; ++i, ++games) {
            const auto word = static_cast<GameTypeWord>(GameListRecord(list, i)->word);
            const GameTypeWord bits = word & kGameBitsMask;
            EXPECT_TRUE(bits > kWordNormal || (word & (kModExchange | kModThrowIn)))
                << "seed " << seed << " game " << i << " word " << word;
        }
    }
    EXPECT_GT(games, 12);
    EXPECT_EQ(DebugReports(), 0);
}

// The person's early ends of a game at the director's table.
enum class PersonsEnd { kClaim, kGiveUp, kMisplay };

// The booked row of a game, field by field: the game, its bill, its values and card points.
std::vector<int> BookedRow(const GameRecord& game) {
    std::vector<int> row = {game.suit, game.word, game.cardPoints, game.perOpponent, game.bock,
                            game.dealer, game.itemCount};
    for (int seat = 0; seat < 4; ++seat) {
        row.push_back(game.values[seat]);
        row.push_back(game.seatPoints[seat]);
    }
    row.insert(row.end(), std::begin(game.listedSeats), std::end(game.listedSeats));
    for (int i = 0; i < game.itemCount && i < kBillMaxItems; ++i) {
        row.push_back(game.items[i].kind);
        row.push_back(game.items[i].value);
    }
    return row;
}

class PersonsEarlyEndTest : public FourSeatPersonsTableTest {
  public:
    // The tables of the last run go with their controllers (they never reached their end).
    void DropTables() {
        for (const TableRow& row : director.tables)
            if (!row.atLocalPane)
                delete row.controller;
        director.tables.clear();
    }
    // The first game of the seed's pairing, the person passing and playing its first legal card,
    // up to the person's turn at which its end is due: the claim as soon as the person's cards
    // take every trick left (a plain flow on the table checks it, leaving no trace), the give-up
    // and the misplay in the third trick. At the director the end goes to its entry point, and
    // the game must be over, booked once and waiting for the person to see it; otherwise it is
    // the move of a plain table's own flow on the same deal, booked as that table books it.
    // Answers the booked row; empty when the game ended without the end.
    std::vector<int> PlayToEarlyEnd(unsigned seed, PersonsEnd end, bool atDirector) {
        const Case c = GetParam();
        SeedRandom(seed);
        DropTables();
        OpenPersonsTable(c.kind, c.seat);
        for (int step = 0; step < 5000; ++step) {
            TableRow& row = Row();
            if (row.state == kFourSeatReservations && !row.reported[c.seat]) {
                director.ReceiveSeatSignal(player, 0);
            } else if (row.state == kFourSeatAfterReservations && !row.ready[c.seat]) {
                director.SeatReady(player);
            } else if (row.state == kTableTrickPlay && row.waiting) {
                const int trick = Table().player->trickNumber;
                FourSeatTableFlow plain(&Table());
                const bool due =
                    end == PersonsEnd::kClaim
                        ? plain.Apply(FourSeatMove::Claim(c.seat, FourSeatMove::kClaimChecked))
                        : trick >= 3;
                if (due)
                    return EndEarly(plain, end, atDirector);
                PlayFirstLegalCard(c.seat);
            } else if (row.state == kTableGameEnd) {
                return {};
            } else {
                director.IdleTick();
            }
        }
        ADD_FAILURE() << "the game did not end";
        return {};
    }

  private:
    std::vector<int> EndEarly(FourSeatTableFlow& plain, PersonsEnd end, bool atDirector) {
        const Case c = GetParam();
        DoppelkopfController& table = Table();
        const int listed =
            IsGameListSound(table.gameListHandle) ? GameListHead(table.gameListHandle)->count : 0;
        if (!atDirector) {
            const FourSeatMove move =
                end == PersonsEnd::kClaim
                    ? FourSeatMove::Claim(c.seat, FourSeatMove::kClaimMade)
                    : FourSeatMove::GiveUp(c.seat, end == PersonsEnd::kGiveUp
                                                        ? FourSeatMove::kGiveUpPlain
                                                        : FourSeatMove::kGiveUpMisplay);
            EXPECT_TRUE(plain.Apply(move));
            EXPECT_TRUE(plain.IsBooked()) << "the ending books the game";
        } else {
            const int faults = TableFaultCount();
            if (end == PersonsEnd::kClaim)
                director.SeatClaim(player, -1, 1); // the table sends the claim its cards made
            else
                director.SeatGameEnded(player, end == PersonsEnd::kGiveUp ? 0 : 1);
            EXPECT_EQ(TableFaultCount(), faults) << "the end is taken";
            EXPECT_EQ(Row().state, kTableGameEnd) << "the game is over";
            EXPECT_EQ(Row().acknowledged[c.seat], 0) << "the person is to see its end";
            // A second report of the end (a table tells its end after its claim) ends nothing
            // twice.
            director.SeatGameEnded(player, 1);
            EXPECT_EQ(TableFaultCount(), faults);
            for (int tick = 0; tick < 3; ++tick)
                director.IdleTick();
            EXPECT_EQ(Row().state, kTableGameEnd) << "the next deal waits for the person";
        }
        if (!IsGameListSound(table.gameListHandle) ||
            GameListHead(table.gameListHandle)->count != listed + 1) {
            ADD_FAILURE() << "the game is listed once";
            return {};
        }
        return BookedRow(*LastGameRecord(table.gameListHandle));
    }
};

// Each end over seeded deals at the director's table books the row the same deal books at a
// plain table with the same end; a claim before the person's cards take the rest is refused
// there and changes nothing.
TEST_P(PersonsEarlyEndTest, APersonsEarlyEndIsBookedAsAtThePlainTable) {
    const Case c = GetParam();
    const struct {
        PersonsEnd end;
        const char* name;
    } kEnds[] = {{PersonsEnd::kClaim, "claims the rest"},
                 {PersonsEnd::kGiveUp, "gives up"},
                 {PersonsEnd::kMisplay, "misplays"}};
    int ended[3] = {};
    for (unsigned seed = 1; seed <= 30; ++seed) {
        for (const auto& e : kEnds) {
            SCOPED_TRACE(std::string(e.name) + ", seed " + std::to_string(seed));
            const std::vector<int> plain = PlayToEarlyEnd(seed, e.end, false);
            const std::vector<int> directed = PlayToEarlyEnd(seed, e.end, true);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(directed, plain) << "the director books what the plain table books";
            if (!directed.empty())
                ++ended[static_cast<int>(e.end)];
        }
    }
    // A claim that does not hold: refused, nothing moves.
    SeedRandom(1);
    DropTables();
    OpenPersonsTable(c.kind, c.seat);
    for (int step = 0; step < 200 && !(Row().state == kTableTrickPlay && Row().waiting); ++step) {
        if (Row().state == kFourSeatReservations && !Row().reported[c.seat])
            director.ReceiveSeatSignal(player, 0);
        else if (Row().state == kFourSeatAfterReservations && !Row().ready[c.seat])
            director.SeatReady(player);
        else
            director.IdleTick();
    }
    if (Row().state == kTableTrickPlay && Row().waiting &&
        !FourSeatTableFlow(&Table()).Apply(FourSeatMove::Claim(c.seat, FourSeatMove::kClaimChecked))) {
        const int faults = TableFaultCount();
        const std::vector<std::uint8_t> hand(Table().hands + c.seat * Table().handRowWidth,
                                             Table().hands + (c.seat + 1) * Table().handRowWidth);
        director.SeatClaim(player, -1, 1);
        EXPECT_EQ(TableFaultCount(), faults + 1) << "reported";
        EXPECT_EQ(Row().state, kTableTrickPlay);
        EXPECT_EQ(Row().waiting, 1) << "the person is still to play";
        EXPECT_EQ(Table().claimMade, 0);
        EXPECT_EQ(std::vector<std::uint8_t>(Table().hands + c.seat * Table().handRowWidth,
                                            Table().hands + (c.seat + 1) * Table().handRowWidth),
                  hand);
    }
    EXPECT_GT(ended[static_cast<int>(PersonsEnd::kGiveUp)], 20);
    EXPECT_GT(ended[static_cast<int>(PersonsEnd::kMisplay)], 20);
    // A person who only passes and plays its first card seldom holds a sure rest in Doppelkopf.
    if (c.kind == kSchafkopf)
        EXPECT_GT(ended[static_cast<int>(PersonsEnd::kClaim)], 0);
    EXPECT_EQ(DebugReports(), 0);
    DropTables();
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndSeats, PersonsEarlyEndTest,
    ::testing::Values(Case{kSchafkopf, 0}, Case{kSchafkopf, 3}, Case{kDoppelkopf, 0},
                      Case{kDoppelkopf, 2}),
    [](const ::testing::TestParamInfo<Case>& info) {
        return std::string(info.param.kind == kSchafkopf ? "Schafkopf" : "Doppelkopf") +
               "Seat" + std::to_string(info.param.seat);
    });

INSTANTIATE_TEST_SUITE_P(
    KindsAndSeats, FourSeatPersonsTableTest,
    ::testing::Values(Case{kSchafkopf, 0}, Case{kSchafkopf, 1}, Case{kSchafkopf, 2},
                      Case{kSchafkopf, 3}, Case{kDoppelkopf, 0}, Case{kDoppelkopf, 1},
                      Case{kDoppelkopf, 2}, Case{kDoppelkopf, 3}),
    [](const ::testing::TestParamInfo<Case>& info) {
        return std::string(info.param.kind == kSchafkopf ? "Schafkopf" : "Doppelkopf") +
               "Seat" + std::to_string(info.param.seat);
    });

} // namespace
