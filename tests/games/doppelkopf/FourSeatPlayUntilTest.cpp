// The four-seat flow's own loop (PlayUntil) over dealt hands: a chooser that stops at the
// person's seat is stopped exactly when that seat's card is due (the leader of each trick, the
// reference winner of the one before, says when), every closed trick is told once before it is
// put away, a refused or missing move ends the loop with nothing changed, a bound on moves
// stops it, and a table of computer seats is played from the bidding to one booking.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../doppelkopf/DoppelkopfCardOrder.h"
#include "../schafkopf/SchafkopfReference.h"
#include "FourSeatFlowReads.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "match/DuplicateMatch.h"

namespace {

using fourseat_flow_reads::CountEvents;
using fourseat_flow_reads::HandOf;

// The winner of a full trick by the reference rules, apart from the game objects.
int ReferenceWinner(duplicate::SchafkopfTable& t, const int cards[4], int leader) {
    const SchafkopfComputerPlayer& g = t.Game();
    const skref::Game ref{g.gameType.trumpSuit, g.gameType.word, false};
    return ref.TrickWinner(cards, leader, (leader + 3) % 4);
}
int ReferenceWinner(duplicate::DoppelkopfTable& t, const int cards[4], int leader) {
    const ComputerPlayer& g = *t.table.player;
    const doppelkopf_reference::CardOrder order{
        static_cast<unsigned>(g.gameType.word & kGameBitsMask),
        g.gameType.trumpSuit,
        {},
        t.rules.secondHeartTenWins != 0};
    return order.Winner(cards, leader);
}

// What the loop told, in order: a seat's card, or a closed trick with its cards and winner.
struct Told {
    bool trick = false;
    int seat = -1; // the card's seat, or the trick's winner
    int cards[4] = {};
    int leader = -1;
};

// The computer plays every seat but the person's (seat 0 in the trick play, where it stops).
struct StopAtPerson : FourSeatChooser {
    std::vector<Told> told;
    FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override {
        return seat == 0 && flow.Stage() == FourSeatStage::kTrickPlay ? FourSeatChoice::Stop()
                                                                      : FourSeatChoice::Computer();
    }
    bool Moved(FourSeatTableFlow& flow, const FourSeatPlayed& move) override {
        if (move.stage == FourSeatStage::kTrickPlay) {
            EXPECT_NE(move.card, 0);
            EXPECT_EQ(move.card, flow.Controller()->GetTrickCard(move.seat));
            told.push_back({false, move.seat, {}, -1});
        }
        return true;
    }
    void TrickClosed(FourSeatTableFlow& flow, int winner) override {
        // Told while the trick still lies on the table.
        Told trick{true, winner, {}, -1};
        const std::vector<FourSeatMove> cards = flow.TrickCards();
        EXPECT_EQ(cards.size(), 4u);
        EXPECT_EQ(flow.TrickWinner(), winner);
        for (const FourSeatMove& card : cards)
            trick.cards[card.seat] = card.value;
        trick.leader = cards.empty() ? -1 : cards.front().seat;
        told.push_back(trick);
    }
};

template <class Table> void StopsAtThePersonsTurn(long deals, std::uint32_t seed) {
    Table t;
    ASSERT_TRUE(fourseat_flow_reads::MakeComputerTable(t, fourseat_flow_reads::kListGames));
    FourSeatTableFlow flow(&t.table);
    long played = 0;
    for (long d = 0; d < deals; ++d) {
        if (!fourseat_flow_reads::DealForPersonAtSeatZero(t, flow, seed, d))
            continue;
        ++played;
        // The loop's moves replayed against the turn: the seats from the leader, a full trick
        // to the reference winner, who leads the next.
        int leader = t.table.player->leader;
        int down = 0;
        int tricks = 0;
        StopAtPerson seats;
        for (int call = 0; call < 40; ++call) {
            seats.told.clear();
            const FourSeatPlayEnd end = flow.PlayUntil(seats);
            for (const Told& step : seats.told) {
                if (step.trick) {
                    ASSERT_EQ(down, 4) << "deal " << d << " trick " << tricks;
                    EXPECT_EQ(step.leader, leader);
                    EXPECT_EQ(step.seat, ReferenceWinner(t, step.cards, leader))
                        << "deal " << d << " trick " << tricks;
                    leader = step.seat;
                    down = 0;
                    ++tricks;
                } else {
                    ASSERT_LT(down, 4);
                    EXPECT_EQ(step.seat, (leader + down) % 4) << "deal " << d;
                    EXPECT_NE(step.seat, 0) << "the loop played the person's card";
                    ++down;
                }
            }
            if (end == FourSeatPlayEnd::kGameEnd)
                break;
            ASSERT_EQ(end, FourSeatPlayEnd::kStopped) << "deal " << d;
            // Stopped exactly at the person's turn: every seat before it in the trick played.
            ASSERT_EQ((leader + down) % 4, 0) << "deal " << d << " trick " << tricks;
            ASSERT_EQ(flow.SeatToMove(), 0);
            ASSERT_EQ(flow.TrickCards().size(), static_cast<std::size_t>(down));
            EXPECT_EQ(flow.Controller()->GetTrickCard(0), 0);
            // The person's card through the door; the trick it fills is told by the next call.
            int card = 0;
            for (const FourSeatMove& move : flow.LegalMoves(0))
                if (move.kind == FourSeatMoveKind::kCard && card == 0)
                    card = move.value;
            ASSERT_NE(card, 0);
            ASSERT_TRUE(flow.Apply(FourSeatMove::Card(0, card)));
            ++down;
        }
        EXPECT_TRUE(flow.IsGameOver()) << "deal " << d;
        EXPECT_TRUE(flow.IsBooked());
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kBooked), 1);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kTrickWon), tricks)
            << "each closed trick told once";
    }
    EXPECT_GT(played, deals / 2);
}

TEST(FourSeatPlayUntil, AChooserStoppingAtThePersonStopsExactlyAtItsTurn) {
    StopsAtThePersonsTurn<duplicate::SchafkopfTable>(60, 5u);
    StopsAtThePersonsTurn<duplicate::DoppelkopfTable>(60, 6u);
}

// Answers the same choice for whatever seat is due, and counts the moves it hears of.
struct FixedChoice : FourSeatChooser {
    FourSeatChoice choice;
    int moves = 0;
    explicit FixedChoice(FourSeatChoice c) : choice(c) {}
    FourSeatChoice Choose(FourSeatTableFlow&, int) override { return choice; }
    bool Moved(FourSeatTableFlow&, const FourSeatPlayed&) override {
        ++moves;
        return true;
    }
};

TEST(FourSeatPlayUntil, AMoveRefusedOrNotMadeEndsTheLoopWithNothingChanged) {
    duplicate::DoppelkopfTable t;
    ASSERT_TRUE(fourseat_flow_reads::MakeComputerTable(t, fourseat_flow_reads::kNoList));
    FourSeatTableFlow flow(&t.table);
    SeedRandom(duplicate::DealSeed(31u, 0));
    t.table.NewDeal(false);
    flow.BeginDeal();
    ASSERT_TRUE(t.Reserve());
    t.table.seatIsComputer[0] = 0;
    StopAtPerson toPerson;
    ASSERT_EQ(flow.PlayUntil(toPerson), FourSeatPlayEnd::kStopped);
    ASSERT_EQ(flow.SeatToMove(), 0);
    ComputerPlayer& g = *t.table.player;
    // A card of seat 1 that seat 0 does not hold (the deck holds each card twice).
    int othersCard = 0;
    for (int card : HandOf(g, 1)) {
        const std::vector<int> own = HandOf(g, 0);
        if (othersCard == 0 && std::find(own.begin(), own.end(), card) == own.end())
            othersCard = card;
    }
    ASSERT_NE(othersCard, 0);
    const struct {
        const char* what;
        FourSeatChoice choice;
        FourSeatPlayEnd end;
    } cases[] = {
        {"a card the seat does not hold", FourSeatChoice::Move(FourSeatMove::Card(0, othersCard)),
         FourSeatPlayEnd::kRefused},
        {"another seat's card out of turn", FourSeatChoice::Move(FourSeatMove::Card(1, othersCard)),
         FourSeatPlayEnd::kRefused},
        {"an answer once play runs", FourSeatChoice::Move(FourSeatMove::Answer(0, 1)),
         FourSeatPlayEnd::kRefused},
        {"the computer asked for a person's seat", FourSeatChoice::Computer(),
         FourSeatPlayEnd::kNoMove},
    };
    for (const auto& c : cases) {
        std::vector<int> hands[4];
        for (int seat = 0; seat < 4; ++seat)
            hands[seat] = HandOf(g, seat);
        const std::vector<FourSeatMove> trick = flow.TrickCards();
        const std::size_t events = flow.Events().size();
        FixedChoice chooser(c.choice);
        EXPECT_EQ(flow.PlayUntil(chooser), c.end) << c.what;
        EXPECT_EQ(chooser.moves, 0) << c.what;
        EXPECT_EQ(flow.SeatToMove(), 0) << c.what;
        EXPECT_EQ(flow.TrickCards().size(), trick.size()) << c.what;
        EXPECT_EQ(flow.Events().size(), events) << c.what;
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(HandOf(g, seat), hands[seat]) << c.what << ", seat " << seat;
    }

    // A bound on the moves stops the loop after that many; the next call goes on from there.
    t.table.seatIsComputer[0] = 1;
    FixedChoice computer(FourSeatChoice::Computer());
    EXPECT_EQ(flow.PlayUntil(computer, 3), FourSeatPlayEnd::kStalled);
    EXPECT_EQ(computer.moves, 3);
    EXPECT_EQ(flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd);
    int cardsBefore = 0;
    for (const Told& step : toPerson.told)
        cardsBefore += step.trick ? 0 : 1;
    EXPECT_EQ(computer.moves, 4 * g.GetCardsPerHand() - cardsBefore) << "one move a card";
}

// Four computer seats from the deal's first question: the bidding's steps and every card by
// the loop, the game booked once by the trick that decides it; a second call books nothing.
template <class Table> void ComputerSeatsBookOnce(long deals, std::uint32_t seed) {
    Table t;
    ASSERT_TRUE(fourseat_flow_reads::MakeComputerTable(t, fourseat_flow_reads::kListGames));
    long booked = 0;
    for (long d = 0; d < deals; ++d) {
        SeedRandom(duplicate::DealSeed(seed, d));
        t.table.NewDeal(false);
        t.flow.BeginDeal();
        t.OpenBidding();
        const std::int32_t listed = GameListHead(t.table.gameListHandle)->count;
        FourSeatComputerChooser computer;
        ASSERT_EQ(t.flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd) << "deal " << d;
        const bool played = t.table.playStarted && !IsDealWithoutPlay(t.Game().gameType.word);
        if (!played) {
            // A deal ended before play is its caller's to book.
            EXPECT_FALSE(t.flow.IsBooked());
            continue;
        }
        ++booked;
        EXPECT_TRUE(t.flow.IsGameOver());
        EXPECT_TRUE(t.flow.IsBooked());
        EXPECT_EQ(CountEvents(t.flow, FourSeatEventKind::kBooked), 1) << "deal " << d;
        EXPECT_EQ(GameListHead(t.table.gameListHandle)->count, listed + 1);
        EXPECT_EQ(t.flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd);
        EXPECT_EQ(CountEvents(t.flow, FourSeatEventKind::kBooked), 1);
        EXPECT_EQ(GameListHead(t.table.gameListHandle)->count, listed + 1);
    }
    EXPECT_GT(booked, deals / 2);
}

TEST(FourSeatPlayUntil, ComputerSeatsPlayFromTheBiddingToOneBooking) {
    ComputerSeatsBookOnce<duplicate::SchafkopfTable>(60, 7u);
    ComputerSeatsBookOnce<duplicate::DoppelkopfTable>(60, 8u);
}

} // namespace
