// Claims and stuck computer seats at the four-seat table flow, with dealt Doppelkopf hands: a
// claim only checked changes nothing; a claim that holds is sound by the reference rules (the
// claimer's party takes every trick left, whatever the others play); an accepted claim decides
// the game, gives the rest to the claimer's party, takes no further card and is booked once; a
// claim that does not hold changes nothing. A computer seat that plays no card leaves the trick
// as it was and the flow waits for it instead of ending an unfinished trick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "../doppelkopf/DoppelkopfCardOrder.h"
#include "FourSeatFlowReads.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "ComputerSeatsStartPlay.h"
#include "match/DuplicateMatch.h"

namespace fourseat_claim_test {

using fourseat_flow_reads::CountEvents;
using fourseat_flow_reads::HandOf;

// Everything a claim may change.
struct Position {
    std::vector<int> hands[4];
    std::int16_t points[4];
    std::uint8_t trick[4];
    int trickNumber;
    bool operator==(const Position&) const = default;
};

Position Read(const ComputerPlayer& g) {
    Position p{};
    for (int s = 0; s < 4; ++s) {
        p.hands[s] = HandOf(g, s);
        p.points[s] = g.cardPoints[s];
        p.trick[s] = g.trickCards[s];
    }
    p.trickNumber = g.trickNumber;
    return p;
}

// The computer seats due play on through the flow's one loop until the trick closes (or a
// person's seat is due): the cards they played, or -1 when a computer seat played none.
class ToTrickClose : public FourSeatComputerChooser {
  public:
    int cards = 0;
    bool Moved(FourSeatTableFlow& flow, const FourSeatPlayed& played) override {
        cards += played.stage == FourSeatStage::kTrickPlay ? 1 : 0;
        return flow.TrickWinner() < 0;
    }
};

int PlayToTrickClose(FourSeatTableFlow& flow) {
    ToTrickClose chooser;
    return flow.PlayUntil(chooser) == FourSeatPlayEnd::kNoMove ? -1 : chooser.cards;
}

// Whether the party takes every trick left from the trick led by leader, its seats choosing
// their cards best and the others playing whatever the rules allow (cards: the trick so far).
bool PartyTakesAll(const doppelkopf_reference::CardOrder& order, std::vector<int> hands[4],
                   const bool party[4], int leader, int n, std::array<int, 4> cards) {
    if (n == 4) {
        const int winner = order.Winner(cards.data(), leader);
        if (!party[winner])
            return false;
        return hands[winner].empty() || PartyTakesAll(order, hands, party, winner, 0, {});
    }
    const int seat = (leader + n) % 4;
    const int led = n == 0 ? 0 : cards[leader];
    bool any = false, all = true;
    const std::vector<int> hand = hands[seat];
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if ((i > 0 && hand[i] == hand[i - 1]) || !order.MayPlay(hand, led, hand[i]))
            continue;
        hands[seat].erase(hands[seat].begin() + static_cast<std::ptrdiff_t>(i));
        cards[seat] = hand[i];
        const bool takes = PartyTakesAll(order, hands, party, leader, n + 1, cards);
        hands[seat] = hand;
        any = any || takes;
        all = all && takes;
    }
    return party[seat] ? any : all;
}

// Seats 0 and 2 are persons who play legal cards at random; at a person's lead with three
// tricks or fewer left the claim is checked, and the first that holds in a deal is accepted.
TEST(FourSeatTableFlowClaim, AClaimIsCheckedWithoutATraceAndAnAcceptedOneEndsTheGameOnce) {
    duplicate::DoppelkopfTable t;
    ASSERT_TRUE(fourseat_flow_reads::MakeComputerTable(t, fourseat_flow_reads::kListGames));
    FourSeatTableFlow flow(&t.table);
    std::mt19937 draw(404);
    int checked = 0, held = 0, accepted = 0, refused = 0, announcementsOffered = 0;
    for (long d = 0; d < 400 && accepted < 25; ++d) {
        SeedRandom(duplicate::DealSeed(104u, d));
        t.table.NewDeal(false);
        flow.BeginDeal();
        std::fill(std::begin(t.table.seatIsComputer), std::end(t.table.seatIsComputer), 1);
        if (!t.Reserve())
            continue;
        t.table.seatIsComputer[0] = t.table.seatIsComputer[2] = 0;
        ComputerPlayer& g = *t.table.player;
        bool claimed = false;
        while (!flow.IsGameOver() && !claimed) {
            flow.PutAway();
            for (int n = 0; n < 4 && !claimed; ++n) {
                const int seat = flow.SeatToMove();
                ASSERT_GE(seat, 0);
                if (flow.IsComputerSeat(seat)) {
                    ASSERT_TRUE(FourSeatOneComputerMove::Play(flow));
                    continue;
                }
                const int left = static_cast<int>(HandOf(g, seat).size());
                if (n == 0 && left <= 3) {
                    const Position before = Read(g);
                    const std::size_t events = flow.Events().size();
                    ASSERT_TRUE(flow.IsLegal(FourSeatMove::Claim(seat, 1)));
                    const bool holds = flow.Apply(FourSeatMove::Claim(seat, 1));
                    ++checked;
                    EXPECT_TRUE(Read(g) == before) << "a checked claim changes nothing";
                    EXPECT_FALSE(flow.IsGameOver());
                    EXPECT_EQ(flow.SeatToMove(), seat);
                    ASSERT_EQ(flow.Events().size(), events + (holds ? 1u : 0u));
                    if (!holds) {
                        // Refused as made: nothing changes, nothing is told.
                        EXPECT_FALSE(flow.Apply(FourSeatMove::Claim(seat, 0)));
                        EXPECT_TRUE(Read(g) == before);
                        EXPECT_EQ(flow.Events().size(), events);
                        ++refused;
                    } else {
                        ++held;
                        EXPECT_EQ(flow.Events().back().kind, FourSeatEventKind::kClaimed);
                        EXPECT_EQ(flow.Events().back().seat, seat);
                        EXPECT_EQ(flow.Events().back().value, 1);
                        const bool shown =
                            t.table.diamondAcesSeat >= 0 || t.table.specialPairSeat >= 0;
                        const doppelkopf_reference::CardOrder order{
                            static_cast<unsigned>(g.gameType.word & kGameBitsMask),
                            g.gameType.trumpSuit,
                            {},
                            t.rules.secondHeartTenWins != 0};
                        if (!shown && order.Known()) {
                            bool party[4];
                            for (int s = 0; s < 4; ++s)
                                party[s] =
                                    g.seats[s].inDeclarerParty == g.seats[seat].inDeclarerParty;
                            std::vector<int> hands[4] = {before.hands[0], before.hands[1],
                                                         before.hands[2], before.hands[3]};
                            EXPECT_TRUE(PartyTakesAll(order, hands, party, seat, 0, {}))
                                << "deal " << d << ": the claim holds only for a sure rest"
                                << " word " << g.gameType.word << " trump " << g.gameType.trumpSuit
                                << " claimer " << seat << " parties " << party[0] << party[1]
                                << party[2] << party[3] << " hands "
                                << ::testing::PrintToString(before.hands[0])
                                << ::testing::PrintToString(before.hands[1])
                                << ::testing::PrintToString(before.hands[2])
                                << ::testing::PrintToString(before.hands[3]);
                        }
                        std::int16_t opponents = 0, total = 0;
                        for (int s = 0; s < 4; ++s) {
                            total = static_cast<std::int16_t>(total + g.cardPoints[s]);
                            if (g.seats[s].inDeclarerParty != g.seats[seat].inDeclarerParty)
                                opponents = static_cast<std::int16_t>(opponents + g.cardPoints[s]);
                        }
                        ASSERT_TRUE(flow.Apply(FourSeatMove::Claim(seat, 0)));
                        ++accepted;
                        claimed = true;
                        // The game is decided: the rest goes to the claimer's party.
                        EXPECT_TRUE(flow.IsGameOver());
                        EXPECT_EQ(flow.Stage(), FourSeatStage::kGameEnd);
                        EXPECT_EQ(flow.SeatToMove(), -1);
                        std::int16_t after = 0, opponentsAfter = 0;
                        for (int s = 0; s < 4; ++s) {
                            after = static_cast<std::int16_t>(after + g.cardPoints[s]);
                            if (g.seats[s].inDeclarerParty != g.seats[seat].inDeclarerParty)
                                opponentsAfter =
                                    static_cast<std::int16_t>(opponentsAfter + g.cardPoints[s]);
                        }
                        EXPECT_EQ(after, 240) << "the rest went to one party, once";
                        EXPECT_LE(total, 240);
                        EXPECT_EQ(opponentsAfter, opponents);
                        // No card and no second claim after it.
                        const std::vector<int> hand = HandOf(g, seat);
                        EXPECT_FALSE(flow.Apply(FourSeatMove::Card(seat, hand.front())));
                        EXPECT_FALSE(flow.Apply(FourSeatMove::Claim(seat, 0)));
                        EXPECT_TRUE(flow.LegalMoves(seat).empty());
                        EXPECT_EQ(HandOf(g, seat), hand);
                        ASSERT_EQ(flow.Events().size(), events + 3)
                            << "the check, the claim, the booking";
                        const FourSeatEvent& claim = flow.Events()[events + 1];
                        EXPECT_EQ(claim.kind, FourSeatEventKind::kClaimed);
                        EXPECT_EQ(claim.value, 0);
                        EXPECT_EQ(flow.Events().back().kind, FourSeatEventKind::kBooked);
                        break;
                    }
                }
                const std::vector<FourSeatMove> moves = flow.LegalMoves(seat);
                // The announcements offered are exactly those the door takes.
                if (seat == 0)
                    for (int kind = 0; kind <= 9; ++kind) {
                        const bool listed =
                            std::any_of(moves.begin(), moves.end(), [&](const FourSeatMove& m) {
                                return m.kind == FourSeatMoveKind::kAnnouncement && m.value == kind;
                            });
                        EXPECT_EQ(listed, flow.IsLegal(FourSeatMove::Announcement(0, kind)))
                            << kind;
                        announcementsOffered += listed ? 1 : 0;
                    }
                std::vector<int> cards;
                for (const FourSeatMove& move : moves)
                    if (move.kind == FourSeatMoveKind::kCard)
                        cards.push_back(move.value);
                ASSERT_FALSE(cards.empty());
                ASSERT_TRUE(flow.Apply(FourSeatMove::Card(seat, cards[draw() % cards.size()])));
            }
        }
        // The claim or the last trick booked the game.
        EXPECT_TRUE(flow.IsBooked());
        const std::int32_t listed = GameListHead(t.table.gameListHandle)->count;
        FourSeatComputerChooser computer;
        EXPECT_EQ(flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd) << "a deal is booked once";
        EXPECT_EQ(GameListHead(t.table.gameListHandle)->count, listed);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kBooked), 1);
    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(refused, 0);
    EXPECT_GT(held, 10);
    EXPECT_GT(accepted, 10);
    EXPECT_GT(announcementsOffered, 0);
}

// A computer seat claims by its own judgement and the table takes the claim as made: where
// the cards do not take the rest, the same seat's claim is refused while a person sits there
// and accepted from the computer, deciding the game as the controller's claimed rest does.
TEST(FourSeatTableFlowClaim, AComputerSeatsClaimIsTakenAsMadeWhereAPersonsIsRefused) {
    duplicate::DoppelkopfTable t;
    ASSERT_TRUE(fourseat_flow_reads::MakeComputerTable(t, fourseat_flow_reads::kNoList));
    FourSeatTableFlow flow(&t.table);
    int taken = 0;
    for (long d = 0; d < 100 && taken < 5; ++d) {
        SeedRandom(duplicate::DealSeed(105u, d));
        t.table.NewDeal(false);
        flow.BeginDeal();
        if (!t.Reserve())
            continue;
        ComputerPlayer& g = *t.table.player;
        // Two tricks played, then the leader of the third claims.
        for (int trick = 0; trick < 2; ++trick) {
            flow.PutAway();
            ASSERT_EQ(PlayToTrickClose(flow), 4);
        }
        flow.PutAway();
        const int seat = flow.SeatToMove();
        ASSERT_GE(seat, 0);
        if (flow.Apply(FourSeatMove::Claim(seat, 1)))
            continue; // the cards take the rest: nothing to tell apart
        t.table.seatIsComputer[seat] = 0;
        const Position before = Read(g);
        EXPECT_FALSE(flow.Apply(FourSeatMove::Claim(seat, 0))) << "a person's unsure claim";
        EXPECT_TRUE(Read(g) == before);
        EXPECT_FALSE(flow.IsGameOver());
        t.table.seatIsComputer[seat] = 1;
        std::int16_t opponents = 0;
        for (int s = 0; s < 4; ++s)
            if (g.seats[s].inDeclarerParty != g.seats[seat].inDeclarerParty)
                opponents = static_cast<std::int16_t>(opponents + g.cardPoints[s]);
        ASSERT_TRUE(flow.Apply(FourSeatMove::Claim(seat, 0))) << "deal " << d;
        ++taken;
        EXPECT_TRUE(t.table.restClaimed) << "the controller's claimed rest";
        EXPECT_TRUE(t.table.claimMade);
        EXPECT_EQ(t.table.claimSeat, seat);
        EXPECT_TRUE(flow.IsGameOver());
        EXPECT_EQ(flow.Stage(), FourSeatStage::kGameEnd);
        EXPECT_EQ(flow.SeatToMove(), -1);
        // The claim, then the booking of the game it decided.
        ASSERT_GE(flow.Events().size(), 2u);
        const FourSeatEvent& claim = flow.Events()[flow.Events().size() - 2];
        EXPECT_EQ(claim.kind, FourSeatEventKind::kClaimed);
        EXPECT_EQ(claim.seat, seat);
        EXPECT_EQ(flow.Events().back().kind, FourSeatEventKind::kBooked);
        std::int16_t total = 0, opponentsAfter = 0;
        for (int s = 0; s < 4; ++s) {
            total = static_cast<std::int16_t>(total + g.cardPoints[s]);
            if (g.seats[s].inDeclarerParty != g.seats[seat].inDeclarerParty)
                opponentsAfter = static_cast<std::int16_t>(opponentsAfter + g.cardPoints[s]);
        }
        EXPECT_EQ(total, 240) << "the rest went to one party, once";
        EXPECT_EQ(opponentsAfter, opponents) << "the rest went to the claimer's party";
        EXPECT_FALSE(flow.Apply(FourSeatMove::Claim(seat, 0))) << "no second claim";
    }
    EXPECT_GE(taken, 5);
}

// A card's points by the published count: Ace 11, Ten 10, King 4, Queen 3, Jack 2, Nine none.
int CardPoints(int card) {
    switch (reference::RankOf(card)) {
    case reference::Rank::Ace:
        return 11;
    case reference::Rank::Ten:
        return 10;
    case reference::Rank::King:
        return 4;
    case reference::Rank::Ober:
        return 3;
    case reference::Rank::Unter:
        return 2;
    default:
        return 0;
    }
}

// The last card of a trick decides it: a claim made while that trick still lies on the table
// (before Put Away) by a seat of the other party gives the claimer's party the rest, but not
// that trick, which its winner took.
TEST(FourSeatTableFlowClaim, AClaimWhileATrickWaitsLeavesThatTrickWithItsWinner) {
    duplicate::DoppelkopfTable t;
    ASSERT_TRUE(fourseat_flow_reads::MakeComputerTable(t, fourseat_flow_reads::kNoList));
    FourSeatTableFlow flow(&t.table);
    int claims = 0;
    for (long d = 0; d < 100 && claims < 8; ++d) {
        SeedRandom(duplicate::DealSeed(106u, d));
        t.table.NewDeal(false);
        flow.BeginDeal();
        if (!t.Reserve())
            continue;
        ComputerPlayer& g = *t.table.player;
        const auto partyPoints = [&](int seat) {
            int points = 0;
            for (int s = 0; s < 4; ++s)
                if (g.seats[s].inDeclarerParty == g.seats[seat].inDeclarerParty)
                    points += g.cardPoints[s];
            return points;
        };
        for (int trick = 0; trick < 2; ++trick) {
            flow.PutAway();
            ASSERT_EQ(PlayToTrickClose(flow), 4);
        }
        flow.PutAway();
        int pointsBefore[4];
        for (int s = 0; s < 4; ++s)
            pointsBefore[s] = partyPoints(s);
        ASSERT_EQ(PlayToTrickClose(flow), 4);
        const int winner = flow.TrickWinner();
        ASSERT_GE(winner, 0) << "the third trick waits for Put Away";
        int claimer = -1;
        for (int s = 0; s < 4 && claimer < 0; ++s)
            if (g.seats[s].inDeclarerParty != g.seats[winner].inDeclarerParty)
                claimer = s;
        if (claimer < 0)
            continue; // no party known apart from the winner's
        int trickPoints = 0;
        for (const FourSeatMove& card : flow.TrickCards())
            trickPoints += CardPoints(card.value);
        ASSERT_TRUE(flow.Apply(FourSeatMove::Claim(claimer, 0))) << "deal " << d;
        ++claims;
        EXPECT_TRUE(flow.IsGameOver());
        EXPECT_EQ(partyPoints(winner), pointsBefore[winner] + trickPoints)
            << "deal " << d << ": the waiting trick stays with its winner";
        EXPECT_EQ(partyPoints(claimer) + partyPoints(winner), 240);
    }
    EXPECT_GE(claims, 8);
}

// A Doppelkopf table whose computer seat plays no card when it is asked (its player fails); it
// counts the checks at the start of each trick.
class SilentSeatTable : public DoppelkopfController {
  public:
    bool PlayComputerCard(int seat, char* text, char* secondText, bool* claim) override {
        if (seat == silentSeat)
            return false;
        return DoppelkopfController::PlayComputerCard(seat, text, secondText, claim);
    }
    void RunStatisticsProbe() override { ++tricksBegun; }
    int silentSeat = -1;
    int tricksBegun = 0;
};

// The reservations of four computer seats; false when they lead to no plain start of play.
bool StartPlay(SilentSeatTable& table) {
    return ComputerSeatsStartPlay(table);
}

TEST(FourSeatTableFlowClaim, AComputerSeatThatPlaysNoCardLeavesTheTrickUnfinished) {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SetDoppelkopfOptionDefaults(&rules);
    rules.allowedGames = 0x1fff | kWordMarriage;
    rules.seriesEnd = kSeriesEndNever;
    settings.seriesEnd = 1;
    settings.tableMode = 1;
    settings.individualStats = 1;
    SilentSeatTable table;
    ASSERT_TRUE(table.Init(&settings, &rules, false, true));
    const std::uint8_t computers[4] = {1, 1, 1, 1};
    table.SetSeatKinds(computers);
    table.countsStatistics = 1;
    int tested = 0;
    for (std::uint32_t seed = 1; seed < 40 && tested < 5; ++seed) {
        SeedRandom(seed);
        table.NewDeal(false);
        FourSeatTableFlow flow(&table);
        flow.BeginDeal();
        table.silentSeat = -1;
        if (!StartPlay(table))
            continue;
        ++tested;
        table.tricksBegun = 0;
        ComputerPlayer& g = *table.player;
        // The second seat of the first trick fails.
        table.silentSeat = (g.leader + 1) % 4;
        ASSERT_TRUE(FourSeatOneComputerMove::Play(flow)) << "the leader plays";
        const Position before = Read(g);
        const std::size_t events = flow.Events().size();
        EXPECT_FALSE(FourSeatOneComputerMove::Play(flow));
        EXPECT_EQ(PlayToTrickClose(flow), -1);
        EXPECT_TRUE(Read(g) == before) << "no card, no change";
        EXPECT_EQ(flow.Events().size(), events) << "nothing to tell";
        EXPECT_EQ(flow.SeatToMove(), table.silentSeat) << "the seat is still to play";
        // Playing the game out stops at the seat: no trick ends with a place empty.
        flow.PlayComputerTricks();
        EXPECT_TRUE(Read(g) == before);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kTrickWon), 0);
        EXPECT_FALSE(flow.IsGameOver());
        // Once the seat plays again, the game goes on from where it stood to its end.
        table.silentSeat = -1;
        EXPECT_EQ(PlayToTrickClose(flow), 3);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kTrickWon), 1) << "closed by its last card";
        flow.PlayComputerTricks();
        EXPECT_TRUE(flow.IsGameOver());
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kTrickWon), g.GetCardsPerHand());
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kCardPlayed), 4 * g.GetCardsPerHand());
        EXPECT_EQ(table.tricksBegun, g.GetCardsPerHand()) << "each trick begun once";
        std::int16_t points = 0;
        for (std::int16_t p : g.cardPoints)
            points = static_cast<std::int16_t>(points + p);
        EXPECT_EQ(points, 240);
    }
    EXPECT_GT(tested, 0);

    // A person's seat: the computer seats before it play, and the trick waits for its card.
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        SeedRandom(seed);
        table.NewDeal(false);
        table.seatIsComputer[0] = 1;
        if (!StartPlay(table))
            continue;
        table.seatIsComputer[0] = 0;
        ComputerPlayer& g = *table.player;
        FourSeatTableFlow flow(&table);
        const int leader = g.leader;
        if (leader == 0)
            continue; // the person leads: no computer seat plays before it
        table.tricksBegun = 0;
        flow.PlayComputerTricks();
        EXPECT_EQ(table.tricksBegun, 1) << "the first trick is begun";
        EXPECT_EQ(flow.SeatToMove(), 0);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kTrickWon), 0);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kCardPlayed), 4 - leader);
        EXPECT_EQ(HandOf(g, 0).size(), static_cast<std::size_t>(g.GetCardsPerHand()));
        return;
    }
    ADD_FAILURE() << "no deal was played";
}

// A table's stand-in controller of neither line: the flow books its game once, with no
// declarer and no value, and takes no person's move.
class StandIn : public FourSeatController {
  public:
    void EndGame() override { ++ended; }
    bool IsGameDecided() override { return decided; }
    int GetTrickLeader() override { return leader; }
    int GetTrickCard(int seat) override { return trick[seat]; }
    int ended = 0;
    bool decided = false;
    int leader = 0;
    int trick[4] = {};
};

// A stand-in table's trick is read off its controller: the seat due is the first empty place
// from the leader on, and the cards down come in the order they were played.
TEST(FourSeatTableFlowClaim, AStandInsTrickIsReadFromItsLeader) {
    struct Case {
        int leader;
        int trick[4];
        int due;
        std::vector<int> order; // the seats of the cards down, as played
    };
    const Case cases[] = {
        {2, {0, 0, 0, 0}, 2, {}},
        {2, {0, 0, 9, 0}, 3, {2}},
        {2, {0, 0, 9, 10}, 0, {2, 3}},
        {3, {11, 12, 0, 13}, 2, {3, 0, 1}},
        {1, {14, 15, 16, 17}, -1, {1, 2, 3, 0}},
        // A leader that is no seat (a damaged save): no seat is due, the cards still show.
        {-1, {0, 18, 0, 0}, -1, {1}},
    };
    for (const Case& c : cases) {
        StandIn standIn;
        standIn.leader = c.leader;
        std::copy(std::begin(c.trick), std::end(c.trick), standIn.trick);
        FourSeatTableFlow flow;
        flow.Attach(&standIn);
        EXPECT_EQ(flow.SeatToMove(), c.due) << "leader " << c.leader;
        std::vector<int> order;
        for (const FourSeatMove& card : flow.TrickCards()) {
            EXPECT_EQ(card.value, c.trick[card.seat]);
            order.push_back(card.seat);
        }
        EXPECT_EQ(order, c.order) << "leader " << c.leader;
    }
    StandIn decided;
    decided.decided = true;
    FourSeatTableFlow flow;
    flow.Attach(&decided);
    EXPECT_EQ(flow.SeatToMove(), -1) << "nobody moves once the game is decided";
}

TEST(FourSeatTableFlowClaim, AStandInControllerIsBookedOnce) {
    StandIn standIn;
    FourSeatTableFlow flow;
    flow.Attach(&standIn);
    EXPECT_EQ(flow.Controller(), nullptr);
    EXPECT_FALSE(flow.Apply(FourSeatMove::Card(0, 5)));
    EXPECT_FALSE(flow.Apply(FourSeatMove::Claim(0, 0)));
    EXPECT_EQ(flow.Stage(), FourSeatStage::kTrickPlay) << "its tricks run here";
    // The last trick lies full and decides the game: the step at the screen that closes it
    // books the game, once, however often the table steps or puts away after it.
    for (int seat = 0; seat < 4; ++seat)
        standIn.trick[seat] = 5 + seat;
    standIn.decided = true;
    EXPECT_EQ(flow.Stage(), FourSeatStage::kGameEnd);
    EXPECT_EQ(standIn.ended, 0);
    EXPECT_FALSE(FourSeatScreenStep::Play(flow, FourSeatPace::kRestOfTrick));
    EXPECT_TRUE(flow.IsBooked());
    EXPECT_FALSE(FourSeatScreenStep::Play(flow, FourSeatPace::kRestOfTrick));
    flow.PutAway();
    FourSeatComputerChooser computer;
    EXPECT_EQ(flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd);
    EXPECT_EQ(standIn.ended, 1);
    EXPECT_EQ(flow.Stage(), FourSeatStage::kGameEnd);
    ASSERT_EQ(flow.Events().size(), 2u);
    EXPECT_EQ(flow.Events()[0].kind, FourSeatEventKind::kTrickWon);
    EXPECT_EQ(flow.Events()[1].kind, FourSeatEventKind::kBooked);
    EXPECT_EQ(flow.Events()[1].seat, -1);
    EXPECT_EQ(flow.Events()[1].value, 0);
}

// Bidding moves through the door: legal only while the rounds ask, and only as they say.
class OneSeatRounds : public FourSeatRounds {
  public:
    bool bidding = true;
    bool IsBidding() const override { return bidding; }
    int Question() const override { return 1; }
    int SeatToMove() const override { return 2; }
    bool IsLegal(const FourSeatMove& move) const override {
        return move.seat == 2 && move.value == 3;
    }
    std::vector<FourSeatMove> LegalMoves(int) const override { return {}; }
    bool Apply(const FourSeatMove& move, std::vector<FourSeatEvent>&) override {
        return IsLegal(move);
    }
    bool PlayComputerMove(std::vector<FourSeatEvent>&) override { return false; }
};

std::unique_ptr<FourSeatRounds> MakeOneSeatRounds(DoppelkopfController*) {
    return std::make_unique<OneSeatRounds>();
}

TEST(FourSeatTableFlowClaim, ABiddingMoveIsLegalOnlyAsTheRoundsSayWhileTheyAsk) {
    duplicate::DoppelkopfTable t;
    ASSERT_TRUE(t.Init());
    SeedRandom(5);
    t.table.NewDeal(false);
    FourSeatTableFlow flow(&t.table);
    EXPECT_FALSE(flow.IsLegal(FourSeatMove::Answer(2, 3))) << "no rounds, no answer";
    flow.KeepRoundsMadeBy(&MakeOneSeatRounds);
    auto& rounds = static_cast<OneSeatRounds&>(*flow.Rounds());
    EXPECT_TRUE(flow.IsLegal(FourSeatMove::Answer(2, 3)));
    EXPECT_TRUE(flow.IsLegal(FourSeatMove::Choice(2, 3, 0)));
    EXPECT_FALSE(flow.IsLegal(FourSeatMove::Answer(1, 3)));
    EXPECT_FALSE(flow.IsLegal(FourSeatMove::Answer(2, 4)));
    EXPECT_FALSE(flow.IsLegal(FourSeatMove::Card(2, t.table.player->seats[2].hand[0])));
    rounds.bidding = false;
    EXPECT_FALSE(flow.IsLegal(FourSeatMove::Answer(2, 3))) << "the rounds are over";
}

} // namespace fourseat_claim_test
