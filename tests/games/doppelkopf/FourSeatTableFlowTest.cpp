// The four-seat table flow against the rules with dealt hands: whose card is due after each
// card, the cards a person may play (follow suit or trump, the called Ace's rules) from the
// reference rules apart from the game objects, a card out of turn or against the rules refused
// without a trace, the trick closed by its last card to the winner, who leads the next, and
// the game booked once, by its last trick.
// FOURSEAT_FLOW_DEALS sets the deals of the seeded play-out (default 1,200 a line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "../doppelkopf/DoppelkopfCardOrder.h"
#include "FourSeatFlowReads.h"
#include "../schafkopf/SchafkopfReference.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "match/DuplicateMatch.h"

namespace {

using fourseat_flow_reads::CountEvents;
using fourseat_flow_reads::HandOf;

long DealsPerLine() {
    const char* text = std::getenv("FOURSEAT_FLOW_DEALS");
    const long deals = text ? std::atol(text) : 0;
    return deals > 0 ? deals : 1200;
}

std::vector<int> CardsOf(const std::vector<FourSeatMove>& moves) {
    std::vector<int> cards;
    for (const FourSeatMove& move : moves)
        if (move.kind == FourSeatMoveKind::kCard)
            cards.push_back(move.value);
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The cards the rules allow the seat, from the reference: follow the led group (trump or
// suit); in a Call Game the called Ace's rules on top (German call, no lead ban).
struct SchafkopfRules {
    duplicate::SchafkopfTable& t;
    bool calledLed = false;

    skref::Game Ref() const {
        const auto& g = t.table.Game();
        return {g->gameType.trumpSuit, g->gameType.word, false};
    }
    std::vector<int> Legal(int seat, int leader, bool lastTrick) const {
        const SchafkopfComputerPlayer& g = *t.table.Game();
        const skref::Game ref = Ref();
        const std::vector<int> hand = HandOf(g, seat);
        const int led = seat == leader ? 0 : g.trickCards[leader];
        std::vector<int> follows;
        for (int c : hand)
            if (ref.FollowsSuit(hand, led, c))
                follows.push_back(c);
        if (ref.Kind() != 1 || g.calledSuit < 0 || (g.gameType.word & kModExchange))
            return follows;
        const skref::CallSwitches sw{true, false, false, true};
        const skref::CallPosition pos{ref,       g.calledSuit,           hand, led, calledLed,
                                      lastTrick, g.partyLists[0] == seat};
        std::vector<int> allowed;
        for (int c : follows)
            if (skref::CallRulesAllow(pos, sw, c))
                allowed.push_back(c);
        return allowed.empty() ? follows : allowed;
    }
    int Winner(const int cards[4], int leader) const {
        return Ref().TrickWinner(cards, leader, (leader + 3) % 4);
    }
    void NoteTrick(int leader) {
        const auto& g = *t.table.Game();
        calledLed =
            calledLed || (g.calledSuit >= 0 && Ref().Group(g.trickCards[leader]) == g.calledSuit);
    }
};

struct DoppelkopfRules {
    duplicate::DoppelkopfTable& t;

    doppelkopf_reference::CardOrder Order() const {
        const ComputerPlayer& g = *t.table.player;
        return {static_cast<unsigned>(g.gameType.word & kGameBitsMask),
                g.gameType.trumpSuit,
                {},
                t.rules.secondHeartTenWins != 0};
    }
    std::vector<int> Legal(int seat, int leader, bool) const {
        const ComputerPlayer& g = *t.table.player;
        const std::vector<int> hand = HandOf(g, seat);
        const int led = seat == leader ? 0 : g.trickCards[leader];
        std::vector<int> allowed;
        for (int c : hand)
            if (Order().MayPlay(hand, led, c) &&
                std::find(allowed.begin(), allowed.end(), c) == allowed.end())
                allowed.push_back(c);
        return allowed;
    }
    int Winner(const int cards[4], int leader) const { return Order().Winner(cards, leader); }
    void NoteTrick(int) {}
};

// A person's card through the door: first a card the rules refuse and one out of turn, each
// refused with nothing changed, then a legal card drawn at random.
template <class Table, class Rules>
void PlayPersonsCard(FourSeatTableFlow& flow, Table& t, Rules& rules, int seat, int leader,
                     bool lastTrick, std::mt19937& draw) {
    const ComputerPlayer& g = *t.table.player;
    const std::vector<int> legal = rules.Legal(seat, leader, lastTrick);
    ASSERT_EQ(CardsOf(flow.LegalMoves(seat)), legal)
        << "seat " << seat << " word " << g.gameType.word;
    const std::vector<int> hand = HandOf(g, seat);
    const std::size_t eventsBefore = flow.Events().size();
    for (int card : hand)
        if (std::find(legal.begin(), legal.end(), card) == legal.end()) {
            EXPECT_FALSE(flow.IsLegal(FourSeatMove::Card(seat, card)));
            EXPECT_FALSE(flow.Apply(FourSeatMove::Card(seat, card)));
            break;
        }
    const int other = (seat + 1) % 4;
    const std::vector<int> otherHand = HandOf(g, other);
    if (!otherHand.empty())
        EXPECT_FALSE(flow.Apply(FourSeatMove::Card(other, otherHand.front())));
    EXPECT_TRUE(flow.LegalMoves(other).empty());
    // Only the table's own seat (0) announces through the door.
    if (seat != 0)
        for (int kind = 0; kind <= 9; ++kind)
            EXPECT_FALSE(flow.Apply(FourSeatMove::Announcement(seat, kind)));
    EXPECT_EQ(HandOf(g, seat), hand);
    EXPECT_EQ(HandOf(g, other), otherHand);
    EXPECT_EQ(g.trickCards[seat], 0);
    EXPECT_EQ(flow.SeatToMove(), seat);
    EXPECT_EQ(flow.Events().size(), eventsBefore);
    const int card = legal[draw() % legal.size()];
    ASSERT_TRUE(flow.Apply(FourSeatMove::Card(seat, card)));
    EXPECT_EQ(g.trickCards[seat], card);
}

// Before a person's card the computer seats are asked through the door: each announcement
// the game's list gains is told once, with its seat and kind, and is a computer seat's. An
// asking that names no seat to skip is refused and tells nothing.
void AskAnnouncements(FourSeatTableFlow& flow, const ComputerPlayer& g) {
    const std::size_t told = flow.Events().size();
    const int said = g.announcementCount;
    EXPECT_FALSE(flow.Apply(FourSeatMove::AskAnnouncements(4)));
    EXPECT_EQ(flow.Events().size(), told);
    ASSERT_TRUE(flow.Apply(FourSeatMove::AskAnnouncements()));
    ASSERT_EQ(flow.Events().size() - told, static_cast<std::size_t>(g.announcementCount - said));
    for (int i = said; i < g.announcementCount; ++i) {
        const FourSeatEvent& event = flow.Events()[told + static_cast<std::size_t>(i - said)];
        EXPECT_EQ(event.kind, FourSeatEventKind::kAnnounced);
        EXPECT_EQ(event.seat, g.announcements[i].seat);
        EXPECT_EQ(event.value, g.announcements[i].kind);
        EXPECT_TRUE(flow.IsComputerSeat(event.seat));
    }
}

// Seats 0 and 2 are persons, 1 and 3 the computer's.
template <class Table, class Rules> void PlayOut(long deals, std::uint32_t seed) {
    Table t;
    ASSERT_TRUE(fourseat_flow_reads::MakeComputerTable(t, fourseat_flow_reads::kListGames));
    FourSeatTableFlow flow(&t.table);
    std::mt19937 draw(seed);
    long played = 0;
    for (long d = 0; d < deals; ++d) {
        SeedRandom(duplicate::DealSeed(seed, d));
        for (int seat = 0; seat < 4; ++seat)
            t.table.SetSeatProfile(duplicate::LevelProfile(static_cast<int>((d + seat) % 6)), seat);
        t.table.NewDeal(false);
        flow.BeginDeal();
        std::fill(std::begin(t.table.seatIsComputer), std::end(t.table.seatIsComputer), 1);
        if (!t.Reserve())
            continue;
        t.table.seatIsComputer[0] = t.table.seatIsComputer[2] = 0;
        Rules rules{t};
        ComputerPlayer& g = *t.table.player;
        const int cardsPerHand = g.GetCardsPerHand();
        int leader = g.leader;
        int tricks = 0;
        ASSERT_EQ(flow.Stage(), FourSeatStage::kTrickPlay);
        while (!flow.IsGameOver()) {
            ASSERT_LT(tricks, cardsPerHand);
            flow.PutAway();
            std::vector<std::pair<int, int>> down; // (seat, card) in the order played
            for (int n = 0; n < 4; ++n) {
                const int seat = (leader + n) % 4;
                ASSERT_EQ(flow.SeatToMove(), seat) << "deal " << d << " trick " << tricks;
                if (flow.IsComputerSeat(seat)) {
                    ASSERT_TRUE(FourSeatOneComputerMove::Play(flow));
                } else {
                    AskAnnouncements(flow, g);
                    PlayPersonsCard(flow, t, rules, seat, leader, tricks + 1 == cardsPerHand, draw);
                    if (::testing::Test::HasFatalFailure())
                        return;
                }
                // The card, then what the seat said with it (a claim), and the trick it closed.
                auto last = flow.Events().rbegin();
                while (last->kind == FourSeatEventKind::kClaimed ||
                       last->kind == FourSeatEventKind::kTrickWon ||
                       last->kind == FourSeatEventKind::kBooked)
                    ++last;
                EXPECT_EQ(last->kind, FourSeatEventKind::kCardPlayed);
                EXPECT_EQ(last->seat, seat);
                EXPECT_EQ(last->value, g.trickCards[seat]);
                // The table draws the trick as the flow gives it: the cards down, in order.
                down.push_back({seat, g.trickCards[seat]});
                std::vector<std::pair<int, int>> shown;
                for (const FourSeatMove& card : flow.TrickCards())
                    shown.push_back({card.seat, card.value});
                EXPECT_EQ(shown, down) << "deal " << d << " trick " << tricks;
            }
            EXPECT_EQ(flow.SeatToMove(), -1) << "a full trick takes no fifth card";
            int cards[4];
            for (int s = 0; s < 4; ++s)
                cards[s] = g.trickCards[s];
            rules.NoteTrick(leader);
            const int expected = rules.Winner(cards, leader);
            // The last card closed the trick to its winner, who leads next.
            EXPECT_EQ(flow.TrickWinner(), expected) << "deal " << d << " word " << g.gameType.word;
            EXPECT_EQ(g.leader, expected);
            ++tricks;
            EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kTrickWon), tricks);
            leader = expected;
        }
        ASSERT_EQ(flow.Stage(), FourSeatStage::kGameEnd);
        int cardEvents = 0;
        for (const FourSeatEvent& e : flow.Events()) {
            if (e.kind == FourSeatEventKind::kCardPlayed)
                ++cardEvents;
            if (e.kind == FourSeatEventKind::kTrickWon) {
                EXPECT_EQ(cardEvents, 4);
                cardEvents = 0;
            }
        }
        // The last trick booked the game: its booking is the last event.
        EXPECT_TRUE(flow.IsBooked());
        EXPECT_EQ(flow.Events().back().kind, FourSeatEventKind::kBooked);
        const std::int32_t listed = GameListHead(t.table.gameListHandle)->count;
        FourSeatComputerChooser computer;
        EXPECT_EQ(flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd) << "a deal is booked once";
        flow.PutAway();
        EXPECT_EQ(GameListHead(t.table.gameListHandle)->count, listed);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kBooked), 1);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kTrickWon), tricks);
        EXPECT_FALSE(flow.Apply(FourSeatMove::Claim(0, 0)));
        ++played;
    }
    EXPECT_GT(played, deals / 2);
}

// One table step at the screen through the flow's loop: a seat takes it, or it answers none
// left. A step taken tells one card at most (none told: a seat that held its card back), and
// the chooser hears of the seat and the card told; a step not taken tells none. Answers
// whether a seat took it, the cards told collected.
struct HeardStep : FourSeatScreenStep {
    using FourSeatScreenStep::FourSeatScreenStep;
    FourSeatPlayed heard{FourSeatStage::kGameEnd, -2, -1};
    bool Moved(FourSeatTableFlow& flow, const FourSeatPlayed& played) override {
        heard = played;
        return FourSeatScreenStep::Moved(flow, played);
    }
};

bool StepAtTheScreen(FourSeatTableFlow& flow, FourSeatPace which, std::vector<int>& told,
                     const char* where) {
    const std::size_t from = flow.Events().size();
    HeardStep step(which);
    const FourSeatPlayEnd end = flow.PlayUntil(step);
    int cards = 0;
    for (std::size_t i = from; i < flow.Events().size(); ++i)
        if (flow.Events()[i].kind == FourSeatEventKind::kCardPlayed) {
            told.push_back(flow.Events()[i].seat);
            EXPECT_EQ(step.heard.seat, flow.Events()[i].seat) << where;
            EXPECT_EQ(step.heard.card, flow.Events()[i].value) << where;
            ++cards;
        }
    EXPECT_LE(cards, 1) << where << ": one seat a step";
    EXPECT_EQ(end, step.stepped ? FourSeatPlayEnd::kStopped : FourSeatPlayEnd::kNoMove) << where;
    if (!step.stepped) {
        EXPECT_EQ(cards, 0) << where << ": a step not taken plays no card";
    } else if (cards == 0) {
        EXPECT_EQ(step.heard.seat, -1) << where << ": a seat that held its card back";
    }
    return step.stepped;
}

// The table on the screen: seat 0 is the person; the computer seats before it step one at a
// time, then after its card the rest of the trick. Each step's card is told in the seats'
// order from the leader, and the trick is full after the last. Each phase ends with a step
// that answers none left, never at the bound of calls; the rest of the trick is closed by the
// step that answers so, and not before.
template <class Table> void PlayAtTheScreen(long deals, std::uint32_t seed) {
    Table t;
    ASSERT_TRUE(fourseat_flow_reads::MakeComputerTable(t, fourseat_flow_reads::kNoList));
    FourSeatTableFlow flow(&t.table);
    constexpr auto kBefore = FourSeatPace::kSeatsBeforePerson;
    constexpr auto kRest = FourSeatPace::kRestOfTrick;
    std::mt19937 draw(seed);
    for (long d = 0; d < deals; ++d) {
        if (!fourseat_flow_reads::DealForPersonAtSeatZero(t, flow, seed, d))
            continue;
        ComputerPlayer& g = *t.table.player;
        for (int trick = 0; !flow.IsGameOver(); ++trick) {
            ASSERT_LT(trick, g.GetCardsPerHand());
            const int leader = g.leader;
            std::vector<int> told;
            int step = 0;
            while (step < 8 && StepAtTheScreen(flow, kBefore, told, "before"))
                ++step;
            ASSERT_LT(step, 8) << "deal " << d << " trick " << trick;
            ASSERT_EQ(flow.SeatToMove(), 0) << "deal " << d << " trick " << trick;
            const std::vector<FourSeatMove> moves = flow.LegalMoves(0);
            const std::vector<int> cards = CardsOf(moves);
            ASSERT_FALSE(cards.empty());
            ASSERT_TRUE(flow.Apply(FourSeatMove::Card(0, cards[draw() % cards.size()])));
            for (step = 0; step < 8 && StepAtTheScreen(flow, kRest, told, "rest"); ++step)
                ASSERT_LT(flow.TrickWinner(), 0) << "closed only by the step that says so";
            ASSERT_LT(step, 8) << "deal " << d << " trick " << trick;
            ASSERT_EQ(flow.SeatToMove(), -1) << "deal " << d << " trick " << trick;
            std::vector<int> expected;
            for (int n = 0; n < 4; ++n)
                expected.push_back((leader + n) % 4);
            // The computer seats in the trick's order, the person's place left out.
            expected.erase(std::find(expected.begin(), expected.end(), 0));
            EXPECT_EQ(told, expected) << "deal " << d << " trick " << trick;
            EXPECT_GE(flow.TrickWinner(), 0) << "the trick's last card closed it";
            flow.PutAway();
        }
        EXPECT_TRUE(flow.IsBooked());
    }
}

TEST(FourSeatTableFlow, AtTheScreenTheSeatsBeforeAndAfterThePersonStepInTurn) {
    PlayAtTheScreen<duplicate::SchafkopfTable>(DealsPerLine() / 4, 11u);
    PlayAtTheScreen<duplicate::DoppelkopfTable>(DealsPerLine() / 4, 12u);
}

TEST(FourSeatTableFlow, SchafkopfDealsPlayedThroughTheFlowKeepTheTurnTheRulesAndOneBooking) {
    PlayOut<duplicate::SchafkopfTable, SchafkopfRules>(DealsPerLine(), 2026u);
}

TEST(FourSeatTableFlow, DoppelkopfDealsPlayedThroughTheFlowKeepTheTurnTheRulesAndOneBooking) {
    PlayOut<duplicate::DoppelkopfTable, DoppelkopfRules>(DealsPerLine(), 104u);
}

// The line's bidding rounds answer for the flow while they last; without them (or once they
// end) the controller's own bidding and then the trick play follow.
class ScriptedRounds : public FourSeatRounds {
  public:
    bool bidding = true;
    int seat = 2;
    std::vector<FourSeatMove> applied;
    bool IsBidding() const override { return bidding; }
    int Question() const override { return 1; }
    int SeatToMove() const override { return seat; }
    bool IsLegal(const FourSeatMove& move) const override { return move.seat == seat; }
    std::vector<FourSeatMove> LegalMoves(int s) const override {
        return s == seat ? std::vector<FourSeatMove>{FourSeatMove::Answer(s, 3)}
                         : std::vector<FourSeatMove>{};
    }
    bool Apply(const FourSeatMove& move, std::vector<FourSeatEvent>& events) override {
        if (!IsLegal(move))
            return false;
        applied.push_back(move);
        events.push_back({FourSeatEventKind::kAnswered, move.seat, move.value});
        return true;
    }
    bool PlayComputerMove(std::vector<FourSeatEvent>&) override { return false; }
};

std::unique_ptr<FourSeatRounds> MakeScriptedRounds(DoppelkopfController*) {
    return std::make_unique<ScriptedRounds>();
}

TEST(FourSeatTableFlow, TheBiddingRoundsAnswerWhileTheyLastAndNoCardIsTakenBeforePlay) {
    duplicate::SchafkopfTable t;
    ASSERT_TRUE(t.Init());
    const std::uint8_t computers[4] = {0, 1, 1, 1};
    t.table.SetSeatKinds(computers);
    SeedRandom(7);
    t.table.NewDeal(false);
    FourSeatTableFlow flow(&t.table);
    EXPECT_EQ(flow.Stage(), FourSeatStage::kBidding);
    EXPECT_EQ(flow.SeatToMove(), -1) << "without rounds the controller bids on its own";
    const int card = t.table.Game()->seats[0].hand[0];
    EXPECT_FALSE(flow.Apply(FourSeatMove::Card(0, card)));
    EXPECT_EQ(t.table.Game()->seats[0].hand[0], card);

    flow.KeepRoundsMadeBy(&MakeScriptedRounds);
    auto& rounds = static_cast<ScriptedRounds&>(*flow.Rounds());
    EXPECT_EQ(flow.Stage(), FourSeatStage::kBidding);
    EXPECT_EQ(flow.SeatToMove(), 2);
    EXPECT_EQ(flow.LegalMoves(2).size(), 1u);
    EXPECT_FALSE(flow.Apply(FourSeatMove::Answer(1, 3)));
    EXPECT_FALSE(flow.Apply(FourSeatMove::AskAnnouncements())) << "no announcement before play";
    EXPECT_EQ(flow.ApplyAndFind(FourSeatMove::Answer(1, 3), FourSeatEventKind::kAnswered), nullptr)
        << "refused";
    EXPECT_TRUE(flow.Apply(FourSeatMove::Answer(2, 3)));
    EXPECT_FALSE(flow.Apply(FourSeatMove::Card(2, t.table.Game()->seats[2].hand[0])));
    ASSERT_EQ(rounds.applied.size(), 1u);
    ASSERT_EQ(flow.Events().size(), 1u);
    EXPECT_EQ(flow.Events()[0].kind, FourSeatEventKind::kAnswered);
    // The event the move led to, not an earlier one of its kind; none when it told no such kind.
    const FourSeatEvent* answered =
        flow.ApplyAndFind(FourSeatMove::Answer(2, 4), FourSeatEventKind::kAnswered);
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(answered->value, 4);
    EXPECT_EQ(flow.ApplyAndFind(FourSeatMove::Answer(2, 5), FourSeatEventKind::kRoundOver),
              nullptr);
    EXPECT_EQ(rounds.applied.size(), 3u) << "both taken";

    // The rounds ended without a game: the deal is over, nothing to play.
    rounds.bidding = false;
    EXPECT_EQ(flow.Stage(), FourSeatStage::kGameEnd);
    EXPECT_EQ(flow.SeatToMove(), -1);
    // The game they started is played.
    ASSERT_TRUE(t.Reserve());
    EXPECT_EQ(flow.Stage(), FourSeatStage::kTrickPlay);
    EXPECT_EQ(flow.SeatToMove(), t.table.Game()->leader);
    EXPECT_FALSE(flow.Apply(FourSeatMove::Answer(2, 3))) << "no answer once play runs";
}

} // namespace
