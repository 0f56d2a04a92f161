// The ends of a game before its last card at the four-seat table flow: the person's claim of
// the rest, a computer seat's claim with the person's answer (played on against, or given up
// to), and giving up. Schafkopf from hands dealt by hand, whose results the tariff gives; then
// Doppelkopf, whose computer seats claim when the test says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "../schafkopf/SchafkopfDealtTable.h"
#include "FourSeatFlowReads.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "ComputerSeatsStartPlay.h"
#include "platform/Random.h"
#include "records/ProgramFlags.h"

namespace fourseat_end_test {

using fourseat_flow_reads::CountEvents;
using fourseat_flow_reads::HandOf;
using schafkopf_dealt::DealtTable;
using schafkopf_dealt::E;
using schafkopf_dealt::G;
using schafkopf_dealt::H;
using schafkopf_dealt::kHerz;
using schafkopf_dealt::S;
using schafkopf_dealt::Values;

// Everything a refused move may not change.
struct Position {
    std::vector<int> hands[4];
    std::int16_t points[4];
    std::int16_t trick[4];
    int trickNumber;
    int claimMade;
    bool operator==(const Position&) const = default;
};

Position Read(const FourSeatController& table, const TrickGameCore& g) {
    Position p{};
    for (int s = 0; s < 4; ++s) {
        for (int place = 0; place < kHandPlaces; ++place)
            if (g.seats[s].hand[place] != 0)
                p.hands[s].push_back(g.seats[s].hand[place]);
        p.points[s] = g.cardPoints[s];
        p.trick[s] = static_cast<std::int16_t>(g.trickCards[s]);
    }
    p.trickNumber = g.trickNumber;
    p.claimMade = table.claimMade;
    return p;
}

// A Herz Solo of seat 0 that takes every trick, and its tricks, each led by seat 0. Before the
// third trick is done, the worst lie of the cards out keeps back a trump above the claimer's
// or two Eichels, one of which takes the Seven; from then on two trumps and one Eichel are out
// against two top trumps and the Eichel Ace, and every trick left is sure.
const std::vector<std::vector<int>> kSoloHands = {
    {E('O'), G('O'), H('O'), S('O'), H('A'), H('T'), E('A'), E('7')},
    {E('U'), G('U'), H('K'), H('9'), G('A'), G('T'), G('K'), G('9')},
    {H('U'), S('U'), H('8'), H('7'), S('A'), S('T'), S('K'), S('9')},
    {E('T'), E('K'), E('9'), E('8'), G('8'), G('7'), S('8'), S('7')}};
const std::vector<std::vector<int>> kSoloTricks = {
    {E('O'), E('U'), H('U'), E('8')}, {G('O'), G('U'), S('U'), E('9')},
    {H('O'), H('K'), H('8'), E('K')}, {S('O'), H('9'), H('7'), E('T')},
    {H('A'), G('9'), S('9'), G('7')}, {H('T'), G('K'), S('K'), G('8')},
    {E('A'), G('T'), S('T'), S('7')}, {E('7'), G('A'), S('A'), S('8')}};
// A Call Game of seat 2 with seat 1, the Eichel Ace called (seat 1 holds it).
const std::vector<std::vector<int>> kCallHands = {
    {S('7'), S('9'), G('7'), G('8'), G('9'), H('7'), H('8'), E('7')},
    {S('K'), S('8'), E('A'), E('T'), G('A'), G('T'), H('9'), H('K')},
    {S('A'), E('O'), G('O'), H('O'), S('O'), E('U'), G('U'), E('8')},
    {S('U'), S('T'), H('U'), H('T'), H('A'), G('K'), E('9'), E('K')}};
// The solo won Schwarz: 50, Schneider 10 and Schwarz 10 from each of the three.
const std::vector<int> kSoloWonSchwarz = {210, -70, -70, -70};

// Seat 0 is the person's, the others the computer's.
void SeatThePerson(FourSeatController& table) {
    const std::uint8_t kinds[4] = {0, 1, 1, 1};
    std::memcpy(table.seatIsComputer, kinds, sizeof kinds);
}

// The person's claim, made on each of its leads: refused (nothing changes, nothing is told)
// while a card out may still take a trick, accepted once every trick left is sure; the
// accepted claim books what playing the game out books.
TEST(FourSeatTableFlowEnd, APersonsClaimHoldsOnlyForASureRestAndBooksWhatPlayingOutBooks) {
    DealtTable played;
    played.Start(kSoloHands, 0, {kHerz, kWordSuitSolo});
    for (const std::vector<int>& trick : kSoloTricks)
        played.PlayCards(trick);
    played.table->EndGame();
    ASSERT_EQ(Values(played), kSoloWonSchwarz);

    std::vector<bool> held;
    for (std::size_t tricks = 0; tricks < kSoloTricks.size(); ++tricks) {
        SCOPED_TRACE(tricks);
        DealtTable t;
        t.Start(kSoloHands, 0, {kHerz, kWordSuitSolo});
        for (std::size_t i = 0; i < tricks; ++i)
            t.PlayCards(kSoloTricks[i]);
        SeatThePerson(*t.table);
        FourSeatTableFlow flow(t.table.get());
        flow.PutAway();
        ASSERT_EQ(flow.SeatToMove(), 0);
        const Position before = Read(*t.table, t.Game());
        const bool holds = flow.Apply(FourSeatMove::Claim(0, FourSeatMove::kClaimMade));
        held.push_back(holds);
        if (!holds) {
            EXPECT_TRUE(Read(*t.table, t.Game()) == before);
            EXPECT_TRUE(flow.Events().empty());
            EXPECT_FALSE(flow.IsGameOver());
            continue;
        }
        EXPECT_TRUE(flow.IsGameOver());
        EXPECT_EQ(flow.SeatToMove(), -1);
        EXPECT_EQ(t.table->claimMade, 1) << "the game line names the claim";
        EXPECT_EQ(t.table->claimSeat, 0);
        EXPECT_TRUE(t.table->IsGameDecided());
        EXPECT_FALSE(flow.Apply(FourSeatMove::Card(0, HandOf(t.Game(), 0).front())));
        EXPECT_TRUE(flow.LegalMoves(0).empty());
        ASSERT_TRUE(flow.IsBooked());
        EXPECT_EQ(Values(t), kSoloWonSchwarz);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kClaimed), 1);
    }
    EXPECT_EQ(held, (std::vector<bool>{false, false, false, true, true, true, true, true}));
}

// Every card through the door, each seat a person's: the card that fills a trick closes it to
// the seat that takes it (the first trick of the Call Game below goes to seat 2's Schellen Ace,
// 25 card points; the Herz Solo's seat 0 takes every trick), the four cards staying readable in
// the order played and no seat to move until Put Away. The solo's last trick books the game with
// its money at once, as a table in the pub books it: the tariff's 210 for seat 0 at the room's
// 50 hundredths a point; nothing after it books again.
TEST(FourSeatTableFlowEnd, TheFillingCardClosesTheTrickAndTheLastTrickBooksWithTheMoneyOnce) {
    const struct {
        const char* what;
        const std::vector<std::vector<int>>& hands;
        int declarer;
        GameType type;
        int calledSuit;
        std::vector<std::vector<int>> tricks;
        std::vector<int> winners;
        std::vector<int> points; // seat by seat after the last of the tricks
    } cases[] = {
        {"the Call Game's first trick", kCallHands, 2, {kHerz, kWordNormal}, 3,
         {{S('7'), S('K'), S('A'), S('T')}}, {2}, {0, 0, 25, 0}},
        {"the Herz Solo played out", kSoloHands, 0, {kHerz, kWordSuitSolo}, -1, kSoloTricks,
         std::vector<int>(kSoloTricks.size(), 0), {120, 0, 0, 0}},
    };
    constexpr long long kStakeCents = 50;
    gStoryMode = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DealtTable t;
        t.settings.roomStake = kStakeCents;
        t.settings.cashDimes = 100000; // 10000.00
        const auto cash = [&] { return t.settings.cashDimes * 10LL + t.settings.cashCents; };
        const long long cashBefore = cash();
        t.Start(c.hands, c.declarer, c.type, c.calledSuit);
        std::memset(t.table->seatIsComputer, 0, sizeof t.table->seatIsComputer);
        const std::int32_t listed = GameListHead(t.table->gameListHandle)->count;
        FourSeatTableFlow flow(t.table.get());
        flow.BeginDeal(FourSeatTableFlow::Booking::kGameAndMoney);
        int leader = 0;
        for (std::size_t trick = 0; trick < c.tricks.size(); ++trick) {
            SCOPED_TRACE(trick);
            flow.PutAway();
            std::vector<FourSeatMove> down;
            for (int n = 0; n < 4; ++n) {
                const int seat = (leader + n) % 4;
                ASSERT_EQ(flow.SeatToMove(), seat);
                EXPECT_EQ(flow.TrickWinner(), -1) << "no closed trick lies";
                ASSERT_TRUE(flow.Apply(FourSeatMove::Card(seat, c.tricks[trick][n])));
                down.push_back(FourSeatMove::Card(seat, c.tricks[trick][n]));
            }
            const int winner = c.winners[trick];
            EXPECT_EQ(flow.TrickWinner(), winner);
            EXPECT_EQ(t.Game().leader, winner) << "the winner leads next";
            EXPECT_EQ(flow.SeatToMove(), -1) << "the closed trick waits for Put Away";
            EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kTrickWon),
                      static_cast<int>(trick) + 1);
            const auto won = std::find_if(flow.Events().rbegin(), flow.Events().rend(),
                                          [](const FourSeatEvent& e) {
                                              return e.kind == FourSeatEventKind::kTrickWon;
                                          });
            EXPECT_EQ(won->seat, winner);
            EXPECT_EQ(won->value, 0) << "the game's type stays";
            std::vector<std::pair<int, int>> shown, played;
            for (const FourSeatMove& card : flow.TrickCards())
                shown.push_back({card.seat, card.value});
            for (const FourSeatMove& card : down)
                played.push_back({card.seat, card.value});
            EXPECT_EQ(shown, played) << "the closed trick reads as it was played";
            EXPECT_EQ(flow.IsBooked(), trick + 1 == 8) << "only the last trick books";
            leader = winner;
        }
        EXPECT_EQ(std::vector<int>(t.Game().cardPoints, t.Game().cardPoints + 4), c.points);
        if (c.tricks.size() < 8) {
            EXPECT_EQ(cash(), cashBefore);
            flow.PutAway();
            EXPECT_TRUE(flow.TrickCards().empty()) << "Put Away empties the places";
            EXPECT_EQ(flow.SeatToMove(), leader);
            continue;
        }
        EXPECT_EQ(Values(t), kSoloWonSchwarz);
        EXPECT_EQ(GameListHead(t.table->gameListHandle)->count, listed + 1);
        EXPECT_EQ(flow.Events().back().kind, FourSeatEventKind::kBooked);
        EXPECT_EQ(flow.Events().back().seat, 0);
        EXPECT_TRUE(flow.DealBooked().gameBooked);
        EXPECT_TRUE(flow.DealBooked().moneyBooked);
        EXPECT_EQ(flow.DealBooked().cashChange, 210 * kStakeCents);
        EXPECT_EQ(cash(), cashBefore + 210 * kStakeCents);
        {
            // The game saved while its deciding trick waits, and read back: the table's new
            // flow finds the trick closed and the game booked, and books nothing again.
            FourSeatTableFlow readBack(t.table.get());
            readBack.BeginDeal(FourSeatTableFlow::Booking::kGameAndMoney);
            EXPECT_EQ(readBack.TrickWinner(), leader);
            EXPECT_EQ(readBack.Stage(), FourSeatStage::kGameEnd);
            readBack.PutAway();
            FourSeatComputerChooser computer;
            EXPECT_EQ(readBack.PlayUntil(computer), FourSeatPlayEnd::kGameEnd);
            EXPECT_EQ(GameListHead(t.table->gameListHandle)->count, listed + 1);
            EXPECT_EQ(cash(), cashBefore + 210 * kStakeCents);
        }
        // Put Away leaves the deciding trick to read; the table played on after it books
        // nothing.
        flow.PutAway();
        EXPECT_EQ(flow.TrickCards().size(), 4u);
        EXPECT_EQ(flow.TrickWinner(), -1) << "put away, it waits no more";
        FourSeatComputerChooser computer;
        EXPECT_EQ(flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kBooked), 1);
        EXPECT_EQ(GameListHead(t.table->gameListHandle)->count, listed + 1);
        EXPECT_EQ(cash(), cashBefore + 210 * kStakeCents);
    }
    gStoryMode = 0;
}

// The person gives up in the trick play: the rest goes against the person's side and the game
// is billed by the tariff. A Call Game of seat 2 with seat 1 (the Eichel Ace called); seat 2
// took the first trick, 25 card points; seat 0 gives up after two cards of the second.
TEST(FourSeatTableFlowEnd, AGiveUpBooksTheRestAgainstTheSeatsSideOnce) {
    for (int how : {FourSeatMove::kGiveUpPlain, FourSeatMove::kGiveUpMisplay}) {
        SCOPED_TRACE(how);
        DealtTable t;
        t.Start(kCallHands, 2, {kHerz, kWordNormal}, 3);
        SeatThePerson(*t.table);
        FourSeatTableFlow flow(t.table.get());
        EXPECT_FALSE(flow.Apply(FourSeatMove::GiveUp(0, 3))) << "no such give-up";
        t.PlayCards({S('7'), S('K'), S('A'), S('T'), E('O'), H('U')});
        ASSERT_TRUE(flow.Apply(FourSeatMove::GiveUp(0, how)));
        EXPECT_EQ(std::vector<int>(t.Game().cardPoints, t.Game().cardPoints + 4),
                  (std::vector<int>{0, 95, 25, 0}));
        EXPECT_TRUE(flow.IsGameOver());
        EXPECT_EQ(flow.Stage(), FourSeatStage::kGameEnd);
        EXPECT_EQ(t.table->claimMade, 0) << "a give-up is no claim";
        const Position after = Read(*t.table, t.Game());
        EXPECT_FALSE(flow.Apply(FourSeatMove::GiveUp(1, FourSeatMove::kGiveUpPlain)));
        EXPECT_TRUE(Read(*t.table, t.Game()) == after) << "the rest is handed out once";
        ASSERT_TRUE(flow.IsBooked()) << "the give-up booked the game";
        FourSeatComputerChooser computer;
        EXPECT_EQ(flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd);
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kBooked), 1);
        // The Call Game won Schwarz: 10, Schneider 10, Schwarz 10.
        EXPECT_EQ(Values(t), (std::vector<int>{-30, 30, 30, -30}));
        EXPECT_EQ(CountEvents(flow, FourSeatEventKind::kGaveUp), 1);
    }
}

// A Schafkopf controller whose computer seat claims the rest with its next card.
class ClaimingSchafkopf : public SchafkopfController {
  public:
    bool PlayComputerCard(int seat, char* text, char* secondText, bool* claim) override {
        const bool played = SchafkopfController::PlayComputerCard(seat, text, secondText, claim);
        *claim = seat == claimer;
        return played;
    }
    int claimer = -1;
};

// A computer seat's claim in a Schafkopf game, answered by the person: the claimer's side
// takes the rest, whether the person gives up to the claim or the claim is taken as made. In a
// Beg and in a deal all passed the claimer takes it itself: a Beg player who claims takes a
// trick (his Beg is lost), a defender's claim leaves the Beg player without one.
struct ClaimCase {
    const char* what;
    int declarer;
    GameType type;
    int calledSuit;
    int claimer;
    bool conceded;    // the person gives up to the claim (else the claim is made on its side)
    int against;      // the seat the rest goes against (RestAgainst)
    int taker;        // the seat that receives the rest
    bool personWins;  // the person's result by the tariff
};

TEST(FourSeatTableFlowEnd, TheRestOfASchafkopfClaimGoesAsTheGamesKindSays) {
    // Seat 0 leads the first trick with the Schellen Seven; seat 2 holds all four Obers.
    const std::vector<std::vector<int>> hands = {
        {S('7'), S('9'), G('7'), G('8'), G('9'), H('7'), H('8'), E('7')},
        {S('K'), S('8'), E('A'), E('T'), G('A'), G('T'), H('9'), H('K')},
        {S('A'), E('O'), G('O'), H('O'), S('O'), E('U'), G('U'), E('8')},
        {S('U'), S('T'), H('U'), H('T'), H('A'), G('K'), E('9'), E('K')}};
    const ClaimCase cases[] = {
        // Seat 2 plays with seat 1 (the Eichel Ace); seat 0 with seat 3.
        {"the declarer claims, the defender gives up", 2, {kHerz, kWordNormal}, 3, 2, true, 0, 1,
         false},
        {"the person's known partner claims", 2, {kHerz, kWordNormal}, 3, 3, false, 2, 0, true},
        {"the declarer's claim is taken as made", 2, {kHerz, kWordNormal}, 3, 2, false, 0, 1,
         false},
        // The person's Beg (the first trick is not its own): a defender's claim, given up to
        // or taken as made, leaves the person without a trick.
        {"a defender claims against the person's Beg", 0, {kHerz, kWordNoTrumps}, -1, 1, true,
         1, 1, true},
        {"a defender's claim in the person's Beg is taken as made", 0, {kHerz, kWordNoTrumps}, -1,
         1, false, 1, 1, true},
        // A computer seat's Beg, the person a defender: the Beg player's own claim takes the
        // rest (a trick) and loses the Beg; another defender's claim leaves him none.
        {"the declarer of a Beg claims, the person gives up", 1, {kHerz, kWordNoTrumps}, -1, 1,
         true, 1, 1, true},
        {"the declarer's claim in his Beg is taken as made", 1, {kHerz, kWordNoTrumps}, -1, 1,
         false, 1, 1, true},
        {"a defender's claim in a Beg is taken as made", 1, {kHerz, kWordNoTrumps}, -1, 2, false,
         2, 2, false},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto owned = std::make_unique<ClaimingSchafkopf>();
        ClaimingSchafkopf& table = *owned;
        DealtTable t(std::move(owned));
        t.Start(hands, c.declarer, c.type, c.calledSuit);
        SeatThePerson(table);
        SchafkopfComputerPlayer& g = t.Game();
        // The parties are known (the called Ace is out): the declaring side first.
        if (c.calledSuit >= 0) {
            const std::int16_t lists[5] = {2, 1, 0, 3, -1};
            std::copy(std::begin(lists), std::end(lists), g.partyLists);
        }
        FourSeatTableFlow flow(&table);
        flow.PutAway();
        ASSERT_TRUE(flow.Apply(FourSeatMove::Card(0, HandOf(g, 0).front())));
        EXPECT_FALSE(flow.IsLegal(FourSeatMove::Concede(0, c.claimer))) << "nobody claimed";
        table.claimer = c.claimer;
        while (flow.LastClaimingSeat() != c.claimer)
            ASSERT_TRUE(FourSeatOneComputerMove::Play(flow));
        EXPECT_EQ(table.RestAgainst(c.claimer, c.conceded ? 0 : -1), c.against);
        const int outBefore = 120 - std::accumulate(g.cardPoints, g.cardPoints + 4, 0);
        const int takerBefore = g.cardPoints[c.taker];
        if (c.type.word == kWordNoTrumps) {
            ASSERT_EQ(g.tricksWon[c.declarer], 0) << "the Beg player took no trick before";
        }
        if (c.conceded) {
            const std::vector<FourSeatMove> moves = flow.LegalMoves(0);
            EXPECT_EQ(std::count_if(moves.begin(), moves.end(),
                                    [&](const FourSeatMove& m) {
                                        return m.kind == FourSeatMoveKind::kConcede &&
                                               m.value == c.claimer;
                                    }),
                      1);
            EXPECT_FALSE(flow.Apply(FourSeatMove::Concede(c.claimer == 1 ? 2 : 1, c.claimer)))
                << "a computer seat gives up to no claim";
            ASSERT_TRUE(flow.Apply(FourSeatMove::Concede(0, c.claimer)));
            EXPECT_EQ(table.claimMade, 0) << "a claim given up to is not listed as claimed";
        } else {
            ASSERT_TRUE(flow.Apply(FourSeatMove::Claim(c.claimer, FourSeatMove::kClaimMade)));
            EXPECT_EQ(table.claimSeat, c.claimer);
        }
        EXPECT_TRUE(flow.IsGameOver());
        EXPECT_FALSE(flow.Apply(FourSeatMove::Concede(0, c.claimer))) << "decided once";
        EXPECT_GT(outBefore, 0);
        EXPECT_EQ(g.cardPoints[c.taker], takerBefore + outBefore);
        ASSERT_TRUE(flow.IsBooked());
        const std::vector<int> values = Values(t);
        ASSERT_EQ(values.size(), 4u);
        EXPECT_EQ(values[0] > 0, c.personWins) << values[0];
    }
}

// The person's own claim in a computer seat's Beg: the person holds every Eichel and leads, so
// it takes every trick and the Beg player none, claimed as played out: the Beg is won, 30 from
// each defender by the tariff.
TEST(FourSeatTableFlowEnd, APersonsClaimInABegBooksWhatPlayingOutBooks) {
    const std::vector<std::vector<int>> hands = {
        {E('A'), E('K'), E('O'), E('U'), E('T'), E('9'), E('8'), E('7')},
        {G('A'), G('K'), G('O'), G('U'), G('T'), G('9'), G('8'), G('7')},
        {H('A'), H('K'), H('O'), H('U'), H('T'), H('9'), H('8'), H('7')},
        {S('A'), S('K'), S('O'), S('U'), S('T'), S('9'), S('8'), S('7')}};
    const std::vector<int> begWon = {-30, 90, -30, -30};
    std::vector<std::vector<int>> tricks;
    for (char rank : std::string("AKOUT987"))
        tricks.push_back({E(rank), G(rank), H(rank), S(rank)});
    DealtTable played;
    played.Start(hands, 1, {kHerz, kWordNoTrumps});
    for (const std::vector<int>& trick : tricks)
        played.PlayCards(trick);
    played.table->EndGame();
    ASSERT_EQ(Values(played), begWon);

    for (std::size_t before : {0u, 3u}) {
        SCOPED_TRACE(before);
        DealtTable t;
        t.Start(hands, 1, {kHerz, kWordNoTrumps});
        for (std::size_t i = 0; i < before; ++i)
            t.PlayCards(tricks[i]);
        SeatThePerson(*t.table);
        FourSeatTableFlow flow(t.table.get());
        flow.PutAway();
        ASSERT_EQ(flow.SeatToMove(), 0);
        ASSERT_TRUE(flow.Apply(FourSeatMove::Claim(0, FourSeatMove::kClaimMade)));
        EXPECT_TRUE(flow.IsGameOver());
        EXPECT_EQ(t.Game().cardPoints[0], 120);
        EXPECT_EQ(t.Game().tricksWon[1], 0) << "the Beg player takes no trick";
        ASSERT_TRUE(flow.IsBooked());
        EXPECT_EQ(Values(t), begWon);
    }
}

// In a deal all passed every seat plays for itself: the rest of a claim, given up to or taken
// as made, goes to the claimer, who gathers its points. Seat 2 takes the first trick (25
// points), then seat 3 claims the 95 left: the Ramsch is lost by seat 3 (most points) and the
// Leaster won by seat 2 (fewest points of the seats that took a trick); seats 0 and 1 took no
// trick. By the tariff (Ramsch 20, no trick 40): the Ramsch -60 - 2 x 40 for seat 3, 20 + 40
// for each seat without a trick, 20 for seat 2; the Leaster the same with the signs turned,
// for seat 2 against each other seat.
TEST(FourSeatTableFlowEnd, AClaimInADealAllPassedGoesToTheClaimer) {
    const struct {
        const char* what;
        int allPassRule;
        bool conceded;
        std::vector<int> values;
    } cases[] = {
        {"Ramsch, given up to", 2, true, {60, 60, 20, -140}},
        {"Ramsch, taken as made", 2, false, {60, 60, 20, -140}},
        {"Leaster, given up to", 3, true, {-60, -60, 140, -20}},
        {"Leaster, taken as made", 3, false, {-60, -60, 140, -20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto owned = std::make_unique<ClaimingSchafkopf>();
        ClaimingSchafkopf& table = *owned;
        DealtTable t(std::move(owned));
        t.options.allPassRule = static_cast<std::int16_t>(c.allPassRule);
        t.Start(kCallHands, 2, {kHerz, kWordNormal}, 3);
        SchafkopfComputerPlayer& g = t.Game();
        g.gameType.word = kModExchange | kWordNormal;
        g.allPassRuleOfDeal = static_cast<std::int16_t>(c.allPassRule);
        g.declarer = -1;
        for (int seat = 0; seat < 4; ++seat)
            g.seats[seat].inDeclarerParty = 0;
        g.ListPartiesFromFlags();
        t.PlayCards({S('7'), S('K'), S('A'), S('T')});
        ASSERT_EQ(g.cardPoints[2], 25);
        SeatThePerson(table);
        for (int claimer = 0; claimer < 4; ++claimer) {
            EXPECT_EQ(table.RestAgainst(claimer, c.conceded ? (claimer + 1) % 4 : -1), claimer)
                << "claimer " << claimer;
        }
        FourSeatTableFlow flow(&table);
        flow.PutAway();
        table.claimer = 3;
        while (flow.LastClaimingSeat() != 3)
            ASSERT_TRUE(FourSeatOneComputerMove::Play(flow));
        if (c.conceded)
            ASSERT_TRUE(flow.Apply(FourSeatMove::Concede(0, 3)));
        else
            ASSERT_TRUE(flow.Apply(FourSeatMove::Claim(3, FourSeatMove::kClaimMade)));
        ASSERT_TRUE(flow.IsBooked());
        EXPECT_EQ(g.cardPoints[2], 25);
        EXPECT_EQ(g.cardPoints[3], 95);
        EXPECT_EQ(Values(t), c.values);
    }
}

// A Doppelkopf table whose computer seat claims the rest with its next card.
class ClaimingDoppelkopf : public DoppelkopfController {
  public:
    bool PlayComputerCard(int seat, char* text, char* secondText, bool* claim) override {
        const bool played = DoppelkopfController::PlayComputerCard(seat, text, secondText, claim);
        *claim = seat == claimer;
        return played;
    }
    int claimer = -1;
};

// The reservations of four computer seats; false when they lead to no plain start of play.
bool StartPlay(DoppelkopfController& table) {
    return ComputerSeatsStartPlay(table) && !table.player->IsSoloGame();
}

// A computer seat of the other party claims: played on against, the claim is listed and the
// game goes on, and nobody gives up to it any more; given up to, the claim is granted: the rest
// goes to the claimer's party, the game is over and booked as the game it was, never as a solo
// of the person's seat.
TEST(FourSeatTableFlowEnd, ADoppelkopfClaimIsPlayedOnAgainstOrGivenUpTo) {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SetDoppelkopfOptionDefaults(&rules);
    rules.allowedGames = 0x1fff | kWordMarriage;
    rules.seriesEnd = kSeriesEndNever;
    settings.seriesEnd = 1;
    settings.tableMode = 1;
    ClaimingDoppelkopf table;
    ASSERT_TRUE(table.Init(&settings, &rules, false, true));
    const std::uint8_t computers[4] = {1, 1, 1, 1};
    table.listGames = 1;
    int tested[2] = {0, 0};
    for (std::uint32_t seed = 1; seed < 60 && (tested[0] < 2 || tested[1] < 2); ++seed) {
        SeedRandom(seed);
        table.NewDeal(false);
        table.claimer = -1;
        table.SetSeatKinds(computers);
        if (!StartPlay(table))
            continue;
        table.seatIsComputer[0] = 0;
        bool bothClubsQueens = false;
        for (int seat = 0; seat < 4; ++seat) {
            const std::vector<int> hand = HandOf(*table.player, seat);
            bothClubsQueens |= std::count(hand.begin(), hand.end(), kEichelOber) == 2;
        }
        if (bothClubsQueens)
            continue;
        const bool givesUp = tested[1] <= tested[0];
        ++tested[givesUp ? 1 : 0];
        FourSeatTableFlow flow(&table);
        ComputerPlayer& g = *table.player;
        const int claimer = table.FindOpponentSeat(0);
        ASSERT_GT(claimer, 0);
        table.claimer = claimer;
        flow.PutAway();
        while (flow.LastClaimingSeat() != claimer) {
            ASSERT_GE(flow.SeatToMove(), 0);
            if (flow.IsComputerSeat(flow.SeatToMove())) {
                ASSERT_TRUE(FourSeatOneComputerMove::Play(flow));
                continue;
            }
            EXPECT_FALSE(flow.IsLegal(FourSeatMove::Concede(0, claimer)));
            std::vector<int> cards;
            for (const FourSeatMove& move : flow.LegalMoves(0))
                if (move.kind == FourSeatMoveKind::kCard)
                    cards.push_back(move.value);
            ASSERT_FALSE(cards.empty());
            ASSERT_TRUE(flow.Apply(FourSeatMove::Card(0, cards.front())));
        }
        table.claimer = -1;
        EXPECT_TRUE(flow.IsLegal(FourSeatMove::Concede(0, claimer)));
        const int silent = claimer == 1 ? 2 : 1;
        EXPECT_FALSE(flow.IsLegal(FourSeatMove::Concede(0, silent))) << "that seat claimed nothing";
        EXPECT_FALSE(flow.IsLegal(FourSeatMove::Concede(claimer, claimer)));
        if (!givesUp) {
            ASSERT_TRUE(flow.Apply(FourSeatMove::Claim(claimer, FourSeatMove::kClaimNoted)));
            EXPECT_EQ(table.claimMade, 1);
            EXPECT_EQ(table.claimSeat, claimer);
            EXPECT_FALSE(flow.IsGameOver()) << "the game goes on";
            EXPECT_EQ(flow.LastClaimingSeat(), -1);
            EXPECT_FALSE(flow.Apply(FourSeatMove::Concede(0, claimer))) << "the claim is answered";
            EXPECT_EQ(flow.Stage(), FourSeatStage::kTrickPlay);
            continue;
        }
        // The parties as dealt (a seat with both Clubs Queens plays a solo however it ends).
        const GameTypeWord word = g.gameType.word;
        int parties[4];
        for (int seat = 0; seat < 4; ++seat)
            parties[seat] = g.seats[seat].inDeclarerParty;
        const int personsParty = g.seats[0].inDeclarerParty;
        int personsPoints = 0;
        for (int seat = 0; seat < 4; ++seat)
            personsPoints += g.seats[seat].inDeclarerParty == personsParty ? g.cardPoints[seat] : 0;
        ASSERT_TRUE(flow.Apply(FourSeatMove::Concede(0, claimer)));
        EXPECT_TRUE(flow.IsGameOver());
        EXPECT_EQ(flow.SeatToMove(), -1);
        EXPECT_EQ(table.claimMade, 0);
        // The concession, then the booking of the game it decided.
        ASSERT_GE(flow.Events().size(), 2u);
        const FourSeatEvent& conceded = flow.Events()[flow.Events().size() - 2];
        EXPECT_EQ(conceded.kind, FourSeatEventKind::kConceded);
        EXPECT_EQ(conceded.seat, 0);
        EXPECT_EQ(conceded.value, claimer);
        EXPECT_EQ(flow.Events().back().kind, FourSeatEventKind::kBooked);
        ASSERT_TRUE(flow.IsBooked());
        const GameRecord* last = LastGameRecord(table.gameListHandle);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(std::accumulate(last->seatPoints, last->seatPoints + 4, 0), 240)
            << "seed " << seed << ": every card point booked";
        int personsAfter = 0;
        for (int seat = 0; seat < 4; ++seat)
            personsAfter += g.seats[seat].inDeclarerParty == personsParty ? g.cardPoints[seat] : 0;
        EXPECT_EQ(personsAfter, personsPoints) << "seed " << seed << ": the rest is the claimer's";
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(g.seats[seat].inDeclarerParty, parties[seat]) << "seed " << seed;
        EXPECT_EQ(last->word, word) << "seed " << seed << ": the game it was";
        EXPECT_EQ(std::accumulate(last->values, last->values + 4, 0), 0);
    }
    EXPECT_EQ(tested[0], 2);
    EXPECT_EQ(tested[1], 2);
}


// A seeded deal at a Doppelkopf table whose computer seats announced a marriage, seat 0 the
// person's or the computer's.
struct MarriageDeal {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    ClaimingDoppelkopf table;
    FourSeatTableFlow flow;
    int holder = -1; // the seat that announced the marriage

    // False when the reservations lead to no marriage.
    bool Deal(std::uint32_t seed, bool person) {
        SetDoppelkopfOptionDefaults(&rules);
        rules.allowedGames = 0x1fff | kWordMarriage;
        rules.seriesEnd = kSeriesEndNever;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        SeedRandom(seed); // the first dealer is drawn too
        if (!table.Init(&settings, &rules, false, true))
            return false;
        table.listGames = 1;
        const std::uint8_t computers[4] = {1, 1, 1, 1};
        table.SetSeatKinds(computers);
        table.NewDeal(false);
        if (!ComputerSeatsStartPlay(table) || table.player->gameType.word != kWordMarriage)
            return false;
        holder = table.player->declarer;
        table.seatIsComputer[0] = person ? 0 : 1;
        flow.Attach(&table);
        flow.PutAway();
        return true;
    }
    // One step of the game: the trick its last card closed put away, or the card of the seat
    // to move (the person's first playable card).
    bool Step() {
        const int seat = flow.SeatToMove();
        if (seat < 0) {
            flow.PutAway();
            return true;
        }
        if (flow.IsComputerSeat(seat))
            return FourSeatOneComputerMove::Play(flow);
        for (const FourSeatMove& move : flow.LegalMoves(seat))
            if (move.kind == FourSeatMoveKind::kCard)
                return flow.Apply(move);
        return false;
    }
    // The partner the marriage found; -1 while it is open.
    int Partner() const {
        const ComputerPlayer& g = *table.player;
        if (g.gameType.word != kWordMarriage || g.marriageTrick == 0)
            return -1;
        for (int seat = 0; seat < 4; ++seat)
            if (seat != holder && g.seats[seat].inDeclarerParty)
                return seat;
        return -1;
    }
    std::vector<int> Parties() const {
        std::vector<int> parties;
        for (int seat = 0; seat < 4; ++seat)
            parties.push_back(table.player->seats[seat].inDeclarerParty);
        return parties;
    }
};

// The marriage's partner claims the rest once the marriage has found it, the person of the other
// party giving up to the claim (or, every seat the computer's, the claim taken as made). The game
// ends at once and is booked once as the marriage it is: the same game and parties as the same
// deal played out, every card point counted, the rest to the marriage's party.
TEST(FourSeatTableFlowEnd, AMarriagePartnersClaimIsBookedAsTheMarriagePlayedOut) {
    int tested[2] = {0, 0};
    for (std::uint32_t seed = 1; seed < 600 && (tested[0] < 3 || tested[1] < 3); ++seed) {
        for (const bool person : {false, true}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (person ? ", the person concedes" : ""));
            MarriageDeal played;
            if (!played.Deal(seed, person))
                break;
            int partner = -1;
            for (int step = 0; step < 200 && !played.flow.IsGameOver(); ++step) {
                ASSERT_TRUE(played.Step());
                if (partner < 0)
                    partner = played.Partner();
            }
            ASSERT_TRUE(played.flow.IsGameOver());
            ASSERT_TRUE(played.flow.IsBooked());
            if (partner < 0 || (person && played.table.player->seats[0].inDeclarerParty))
                continue; // no partner found, or the person is on the marriage's side
            const GameRecord playedOut = *LastGameRecord(played.table.gameListHandle);

            MarriageDeal claimed;
            ASSERT_TRUE(claimed.Deal(seed, person));
            ComputerPlayer& g = *claimed.table.player;
            for (int step = 0; step < 200 && claimed.flow.LastClaimingSeat() != partner; ++step) {
                ASSERT_FALSE(claimed.flow.IsGameOver());
                ASSERT_TRUE(claimed.Step());
                if (claimed.Partner() == partner)
                    claimed.table.claimer = partner;
            }
            ASSERT_EQ(claimed.flow.LastClaimingSeat(), partner);
            claimed.table.claimer = -1;
            if (HandOf(g, partner).empty())
                continue; // claimed with the last card: nothing left to claim
            int othersPoints = 0;
            for (int seat = 0; seat < 4; ++seat)
                othersPoints += g.seats[seat].inDeclarerParty ? 0 : g.cardPoints[seat];
            const FourSeatMove answer =
                person ? FourSeatMove::Concede(0, partner)
                       : FourSeatMove::Claim(partner, FourSeatMove::kClaimMade);
            ASSERT_TRUE(claimed.flow.Apply(answer));
            EXPECT_TRUE(claimed.flow.IsGameOver());
            EXPECT_EQ(claimed.flow.SeatToMove(), -1);
            ASSERT_TRUE(claimed.flow.IsBooked());
            FourSeatComputerChooser computer;
            EXPECT_EQ(claimed.flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd);
            EXPECT_EQ(GameListHead(claimed.table.gameListHandle)->count, 1);
            const GameRecord& booked = *LastGameRecord(claimed.table.gameListHandle);
            EXPECT_EQ(booked.word, kWordMarriage);
            EXPECT_EQ(booked.word, playedOut.word);
            EXPECT_EQ(booked.suit, playedOut.suit);
            EXPECT_EQ(claimed.Parties(), played.Parties()) << "the partner it found";
            EXPECT_EQ(g.declarer, played.table.player->declarer);
            EXPECT_EQ(std::accumulate(booked.seatPoints, booked.seatPoints + 4, 0), 240);
            int othersAfter = 0;
            for (int seat = 0; seat < 4; ++seat)
                othersAfter += g.seats[seat].inDeclarerParty ? 0 : g.cardPoints[seat];
            EXPECT_EQ(othersAfter, othersPoints) << "the rest is the marriage's";
            EXPECT_EQ(std::accumulate(booked.values, booked.values + 4, 0), 0);
            ++tested[person ? 1 : 0];
        }
    }
    EXPECT_GE(tested[0], 3);
    EXPECT_GE(tested[1], 3);
}

} // namespace fourseat_end_test
