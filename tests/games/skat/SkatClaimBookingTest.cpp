// A claim of the rest in Ramsch that the person lets stand, booked at the plain table: the
// claimer takes every card point still out and the skat, whoever gives in to it. Seeded deals
// every seat passes are played through the table's flow (seat 0 a person's who plays its first
// legal card, the other seats the computer's) up to a claim: one the computer's play reports,
// else one a computer seat makes at the eighth trick. What the claimer must get is counted from
// the cards still held and lying in the open trick; the booked row and the money are then
// worked out by the rules from those points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "SkatFlowSteps.h"
#include "SkatRestPoints.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatOfficialValues.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace skat_claim_booking {

using skat_flow_steps::PlayComputerCards;
using skat_flow_steps::PutAwayTrick;
using skat_official::NaturalPoints;
using skat_rest::PointsStillOut;

constexpr std::int32_t kStake = 10; // hundredths a point

struct Table {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController c;
    SkatTableFlow flow{&c};
    Table() {
        settings.skatRamschOnPass = 1;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        settings.storyMode = 2;
        settings.roomStake = kStake;
        settings.cashDimes = 100000;
        c.Initialize(&settings, 0);
        c.SetSeatKinds(0, 1, 1);
        flow.SetComputerSeats(false, true, true);
        flow.SetDealMoney(true, 0);
    }
    long long Cash() const { return settings.cashDimes * 10LL + settings.cashCents; }
};

int FirstLegalCard(const SkatTableFlow& flow, int seat) {
    for (int card = 1; card <= 32; ++card)
        if (flow.IsLegal(SkatMove::Card(seat, card)))
            return card;
    return 0;
}

// The deal of the seed played as a Ramsch: every seat passes. False when the deal gives none.
bool StartRamsch(Table& t, unsigned seed) {
    SeedRandom(seed);
    t.flow.StartDeal(false, false);
    for (auto& limit : t.c.bidLimits)
        limit = 0;
    t.flow.BeginAuction();
    for (int step = 0; step < 10 && t.flow.Stage() == SkatFlowStage::kAuction; ++step) {
        skat_flow_steps::RunComputerBids(t.flow);
        const SkatAuction& a = t.flow.Auction();
        if (a.SeatToMove() == 0)
            t.flow.Apply(
                SkatMove::Bid(0, a.AwaitsAnswer() ? kSkatListenerPasses : kSkatBidderPasses));
    }
    return skat_flow_steps::DeclareComputerGame(t.flow) &&
           t.c.dealState->gameType == kSkatRamsch;
}

// Ramsch by the rules: the seat with the most points loses (ties as the table settles them,
// the last trick's taker here being the claimer), paying its points and the skat's; twice
// when a seat took no trick; every seat level with it pays the same.
std::vector<int> RamschRow(const int points[3], const bool took[3], int lastTaker) {
    int top = std::max({points[0], points[1], points[2]});
    int loser = -1;
    const bool at[3] = {points[0] == top, points[1] == top, points[2] == top};
    if (at[0] && at[1] && at[2])
        loser = lastTaker == 1 ? 1 : 2;
    else if (at[0] && at[1])
        loser = 1;
    else if (at[0] && at[2])
        loser = lastTaker == 0 ? 0 : 2;
    else if (at[1] && at[2])
        loser = lastTaker == 1 ? 1 : 2;
    else
        loser = at[0] ? 0 : at[1] ? 1 : 2;
    const int takers = took[0] + took[1] + took[2];
    const int skat = 120 - points[0] - points[1] - points[2];
    const int value = (points[loser] + skat) * (takers < 3 ? -2 : -1);
    std::vector<int> row(3, 0);
    for (int seat = 0; seat < 3; ++seat)
        if (points[seat] == points[loser])
            row[seat] = value;
    return row;
}

// The money of a game for the person at seat 0, by the pub's rule: the difference of the
// booked values of the declarer of record and the seat after it, times the stake; the
// declarer is paid it twice, the other seats pay it once.
long long SeatZerosMoney(const SkatScoreRecord& r) {
    const int declarer = r.declarer;
    const long long d =
        static_cast<long long>(r.seatValue[declarer] - r.seatValue[(declarer + 1) % 3]) * kStake;
    return declarer == 0 ? 2 * d : -d;
}

struct Played {
    bool ended = false;
    int claimer = -1;
    bool reported = false;
    int before[3] = {}; // each seat's points before the claim
    bool tookBefore[3] = {};
    int stillOut = 0; // the card points not yet taken, the skat not counted
};

// Plays the deal up to a claim of a computer seat, then the person lets it stand.
Played PlayToTheClaim(Table& t) {
    Played p;
    SkatTableFlow& flow = t.flow;
    const SkatDealState& state = *t.c.dealState;
    auto claim = [&](int claimer, bool reported) {
        p.claimer = claimer;
        p.reported = reported;
        for (int i = 0; i < 3; ++i) {
            p.before[i] = state.cardPoints[i];
            p.tookBefore[i] = state.tookTrick[i] != 0;
        }
        p.stillOut = PointsStillOut(t.c);
        EXPECT_NE(flow.AnswerToReportedClaim(claimer, 0), SkatClaimAnswer::kPlayOn);
        p.ended = flow.Apply(SkatMove::Concede(0, claimer));
    };
    PutAwayTrick(flow);
    for (int guard = 0; guard < 100 && !flow.IsGameOver(); ++guard) {
        const int due = flow.SeatToMove();
        if (due < 0) {
            PutAwayTrick(flow);
            continue;
        }
        if (state.trickNumber >= 8 && !state.trickCards[0] && !state.trickCards[1] &&
            !state.trickCards[2]) {
            // No claim came: a computer seat makes one now.
            claim(1 + t.c.dealer % 2, false);
            return p;
        }
        if (flow.IsComputerSeat(due)) {
            const int reported = PlayComputerCards(flow);
            if (reported == skat_flow_steps::kNoCardPlayed) {
                ADD_FAILURE() << "a computer seat played no card";
                return p;
            }
            if (reported > 0) {
                claim(reported, true);
                return p;
            }
        } else if (!flow.Apply(SkatMove::Card(due, FirstLegalCard(flow, due)))) {
            ADD_FAILURE() << "the person's first legal card was refused";
            return p;
        }
    }
    return p;
}

TEST(SkatClaimBooking, InRamschTheClaimerTakesTheRestAndTheSkat) {
    int reportedClaims = 0, games = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Table t;
        ASSERT_TRUE(StartRamsch(t, seed));
        const long long cash = t.Cash();
        const Played p = PlayToTheClaim(t);
        if (!p.ended) {
            ADD_FAILURE() << "no claim stood";
            continue;
        }
        ++games;
        reportedClaims += p.reported;
        ASSERT_TRUE(t.flow.IsBooked());
        const SkatDealState& state = *t.c.dealState;
        const int skat = NaturalPoints(t.c.dealCopy[30]) + NaturalPoints(t.c.dealCopy[31]);
        ASSERT_EQ(p.before[0] + p.before[1] + p.before[2] + p.stillOut + skat, 120);
        int points[3];
        bool took[3];
        for (int seat = 0; seat < 3; ++seat) {
            const bool claims = seat == p.claimer;
            points[seat] = p.before[seat] + (claims ? p.stillOut + skat : 0);
            took[seat] = p.tookBefore[seat] || claims;
            EXPECT_EQ(state.cardPoints[seat], points[seat])
                << "seat " << seat << (claims ? ", the claimer" : "");
        }
        if (took[0] + took[1] + took[2] == 1)
            continue; // a seat that took every trick: a game of its own
        const SkatScoreRecord& row = *LastSkatScoreRecord(t.c.listHandle);
        EXPECT_EQ(std::vector<int>(row.seatValue, row.seatValue + 3),
                  RamschRow(points, took, p.claimer))
            << "claimer " << p.claimer;
        EXPECT_EQ(t.Cash() - cash, SeatZerosMoney(row));
        EXPECT_EQ(t.flow.Booking().cashChange, t.Cash() - cash);
    }
    EXPECT_GE(games, 10);
    std::printf("Ramsch claims: %d games, %d claims the computer's play reported\n", games,
                reportedClaims);
}

// ---- Null, suit and Grand -------------------------------------------------------------------

// A declared game: the declarer takes the game at 18 with the skat and puts the skat back.
struct DeclaredGame {
    const char* name;
    SkatDeclarationWord word; // 0: a suit game, its suit by the seed
    int game;                 // kGrandGame, kNullGame (a suit game's: its trump suit)
};
using skat_rest::kGrandGame;
using skat_rest::kNullGame;
constexpr SkatDeclarationWord kSuitWords[4] = {kDeclDiamonds, kDeclHearts, kDeclSpades, kDeclClubs};

// The seed's deal, its game taken at 18 by the declarer given (no auction) and declared with
// the skat put back: the game of the case, whoever plays the declarer's seat (a computer
// declarer would choose its own).
bool StartGame(Table& t, unsigned seed, int declarer, SkatDeclarationWord word) {
    SeedRandom(seed);
    t.flow.StartDeal(false, false);
    std::uint8_t kinds[3];
    std::copy(t.c.seatKinds, t.c.seatKinds + 3, kinds);
    t.c.SetSeatKinds(0, 0, 0);
    const bool declared = t.flow.Apply(SkatMove::TakeGame(declarer, false)) &&
                          t.flow.Apply(SkatMove::Declaration(declarer, word, t.c.dealCopy[30],
                                                             t.c.dealCopy[31], false));
    t.c.SetSeatKinds(kinds[0], kinds[1], kinds[2]);
    return declared;
}

struct GameClaim {
    bool made = false;
    int claimer = -1;
    bool reported = false; // the computer's play reported it, the person let it stand
    skat_rest::Taken before;
};

// Plays the game with the person at seat 0 playing its first legal card, up to a claim: one
// the computer's play reports and the person lets stand (as the table asks it), else from the
// trick given on the person's own at its turn (as the declarer, when it may claim), or with
// byComputer that of the computer seat due, let stand by the person where the table asks it
// or tells it (not in Null, whose computer claims are only checked).
GameClaim PlayGameToTheClaim(Table& t, int claimFrom, bool byComputer) {
    GameClaim m;
    SkatTableFlow& flow = t.flow;
    const SkatDealState& state = *t.c.dealState;
    const int declarer = state.declarerSeat;
    auto claim = [&](int claimer, bool reported, const SkatMove& move) {
        m.claimer = claimer;
        m.reported = reported;
        m.made = flow.Apply(move);
        m.before = skat_rest::TakenBeforeTheClaim(flow, declarer);
        EXPECT_TRUE(m.made) << "the claim is taken";
    };
    PutAwayTrick(flow);
    for (int guard = 0; guard < 100 && !flow.IsGameOver(); ++guard) {
        const int due = flow.SeatToMove();
        // The person claims at its turn; as the declarer, when it leads or a trick waits to be
        // put away (a Null declarer leads no trick after the first).
        const bool personClaims = !byComputer && state.trickNumber >= claimFrom &&
                                  (declarer == 0 ? flow.MayClaimRest(0, due < 0) : due == 0);
        const bool computerClaims =
            byComputer && state.trickNumber >= claimFrom && due > 0 && state.gameType != kSkatNull;
        if (computerClaims) {
            const SkatClaimAnswer answer = flow.AnswerToReportedClaim(due, 0);
            EXPECT_TRUE(answer == SkatClaimAnswer::kAskPerson ||
                        answer == SkatClaimAnswer::kStands);
            claim(due, false, SkatMove::Concede(0, due));
            return m;
        }
        if (personClaims) {
            claim(0, false, SkatMove::Claim(0, 0));
            return m;
        } else if (due < 0) {
            PutAwayTrick(flow);
        } else if (flow.IsComputerSeat(due)) {
            const int reported = PlayComputerCards(flow);
            if (reported == skat_flow_steps::kNoCardPlayed) {
                ADD_FAILURE() << "a computer seat played no card";
                return m;
            }
            const SkatClaimAnswer answer =
                reported >= 0 ? flow.AnswerToReportedClaim(reported, 0) : SkatClaimAnswer::kPlayOn;
            if (answer == SkatClaimAnswer::kAskPerson || answer == SkatClaimAnswer::kStands) {
                claim(reported, true, SkatMove::Concede(0, reported));
                return m;
            }
        } else if (!flow.Apply(SkatMove::Card(due, FirstLegalCard(flow, due)))) {
            ADD_FAILURE() << "the person's first legal card was refused";
            return m;
        }
    }
    return m;
}

TEST(SkatClaimBooking, InNullSuitAndGrandTheClaimersSideTakesTheRest) {
    const DeclaredGame games[] = {
        {"Null", kDeclNull, kNullGame},
        {"Grand", kDeclGrand, kGrandGame},
        {"suit game", 0, 0},
    };
    for (const DeclaredGame& game : games) {
        int byDeclarer = 0, byDefenders = 0, byComputers = 0, reported = 0;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            const int declarer = static_cast<int>(seed % 3);
            const int trumpSuit = game.word ? game.game : static_cast<int>(seed % 4);
            const SkatDeclarationWord word = game.word ? game.word : kSuitWords[trumpSuit];
            SCOPED_TRACE(testing::Message()
                         << game.name << ", seed " << seed << ", declarer " << declarer);
            Table t;
            ASSERT_TRUE(StartGame(t, seed, declarer, word));
            const long long cash = t.Cash();
            // A Null declarer claims early: it leads no trick after the first, and the person's
            // first legal cards soon take one.
            const int claimFrom = game.game == kNullGame ? 1 + static_cast<int>(seed % 2)
                                                         : 2 + static_cast<int>(seed % 6);
            const GameClaim m =
                PlayGameToTheClaim(t, claimFrom, seed % 2 == 0 && game.game != kNullGame);
            if (!m.made)
                continue; // a Null declarer took a trick first: the game is over
            ASSERT_TRUE(t.flow.IsBooked());
            const bool declarersClaim = m.claimer == declarer;
            (declarersClaim ? byDeclarer : byDefenders) += 1;
            byComputers += m.claimer != 0;
            reported += m.reported;
            const SkatScoreRecord& row = *LastSkatScoreRecord(t.c.listHandle);
            const int booking = skat_rest::ClaimBooking(t.c.dealCopy, declarer, trumpSuit, 18,
                                                        declarersClaim, m.before);
            std::vector<int> expected(3, 0);
            expected[declarer] = booking;
            EXPECT_EQ(row.declarer, declarer);
            EXPECT_EQ(std::vector<int>(row.seatValue, row.seatValue + 3), expected)
                << "claimer " << m.claimer << (m.reported ? " (reported)" : "");
            EXPECT_EQ(row.won, booking > 0 ? 1 : 0);
            EXPECT_EQ(t.Cash() - cash, SeatZerosMoney(row));
            EXPECT_EQ(t.flow.Booking().cashChange, t.Cash() - cash);
            if (game.game == kNullGame)
                continue;
            // The figures shown with the result are those the game was valued by.
            const SkatDealState& state = *t.c.dealState;
            const int points = declarersClaim ? 120 - m.before.defenders : -1;
            EXPECT_EQ(state.schneiderFlag != 0, declarersClaim && (points >= 90 || points <= 30));
            EXPECT_EQ(state.schwarzFlag != 0, declarersClaim && !m.before.defendersTook);
            if (declarersClaim)
                EXPECT_EQ(state.cardPoints[0], points) << "the declarer takes the rest";
        }
        EXPECT_GE(byDeclarer, 3) << game.name;
        EXPECT_GE(byDefenders, 3) << game.name;
        if (game.game != kNullGame)
            EXPECT_GE(byComputers, 3) << game.name;
        std::printf("%s claims: %d by the declarer, %d by a defender, %d by a computer seat "
                    "(%d reported by its play)\n",
                    game.name, byDeclarer, byDefenders, byComputers, reported);
    }
}

} // namespace skat_claim_booking
