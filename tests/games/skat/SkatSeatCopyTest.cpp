// A player's table at the director's shows the director's deal from the player's seat: dealt
// the same cards counted from that seat, its controller takes every step of the director's flow
// and must then show what the director's controller holds, every seat turned to the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "SkatFlowSteps.h"
#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace seat_copy_test {

using skat_flow_steps::DeclareComputerGame;
using skat_flow_steps::PlayComputerCard;
using skat_flow_steps::PlayComputerCards;
using skat_flow_steps::RunComputerBids;

// The director's table, every seat the computer's, and the player's table at seat `own`.
struct Tables {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController director;
    SkatTableFlow flow{&director};
    SkatController player;
    SkatSeatCopy taken;
    int own = 0;

    Tables(int seat, bool ramsch) : own(seat) {
        settings.skatContraOn = 1;
        settings.skatRamschOnPass = ramsch ? 1 : 0;
        director.Initialize(&settings, 0);
        director.SetSeatKinds(1, 1, 1);
        flow.SetComputerSeats(true, true, true);
        player.Initialize(&settings, 0);
        player.SetSeatKinds(0, 1, 1);
    }
    // The seat the player sees at view v, counted here apart from the code under test.
    int SeatAt(int view) const { return (own + view) % 3; }
    int ViewOf(int seat) const { return (seat + 3 - own) % 3; }

    // The director deals; the player's table is dealt the same cards from its seat, as the
    // director's table state carries them.
    void Deal() {
        flow.StartDeal(false);
        for (int view = 0; view < 3; ++view)
            std::memcpy(player.dealCopy + view * 10, director.dealCopy + SeatAt(view) * 10, 10);
        player.dealCopy[30] = director.dealCopy[30];
        player.dealCopy[31] = director.dealCopy[31];
        player.dealer = static_cast<std::int16_t>(ViewOf(director.dealer));
        player.NewDeal(true);
        taken = SkatSeatCopy{};
    }
};

std::vector<int> Hand(SkatController& skat, int seat) {
    std::uint8_t row[10] = {};
    skat.CopyHand(row, seat);
    std::vector<int> cards;
    for (std::uint8_t card : row)
        if (card)
            cards.push_back(card);
    std::sort(cards.begin(), cards.end());
    return cards;
}

int TrickCard(SkatController& skat, int seat) {
    int card = 0;
    skat.GetTrickCard(seat, &card);
    return card;
}

// What the player's table shows, read field by field against the director's.
void ExpectShowsDirectorsDeal(Tables& t, const std::string& when) {
    SCOPED_TRACE(when);
    for (int view = 0; view < 3; ++view) {
        EXPECT_EQ(Hand(t.player, view), Hand(t.director, t.SeatAt(view))) << "hand " << view;
        EXPECT_EQ(TrickCard(t.player, view), TrickCard(t.director, t.SeatAt(view)))
            << "trick " << view;
        if (!t.flow.IsBooked()) {
            EXPECT_EQ(t.player.CountHandCards(view), t.director.CountHandCards(t.SeatAt(view)));
        }
    }
    EXPECT_EQ(t.player.bid, t.director.bid);
    EXPECT_EQ(t.player.gameDeclared, t.director.gameDeclared);
    EXPECT_EQ(t.player.contra, t.director.contra);
    EXPECT_EQ(t.player.re, t.director.re);
    if (!t.director.gameDeclared)
        return;
    const SkatDealState& d = *t.director.dealState;
    const SkatDealState& p = *t.player.dealState;
    EXPECT_EQ(t.player.declaration, t.director.declaration);
    EXPECT_EQ(p.gameType, d.gameType);
    if (d.gameType != kSkatRamsch) {
        EXPECT_EQ(p.declarerSeat, t.ViewOf(d.declarerSeat));
    }
    EXPECT_EQ(p.trickLeader, t.ViewOf(d.trickLeader));
    EXPECT_EQ(p.trickNumber, d.trickNumber);
}

// One director's step, then the player's table takes it (unless the relay is lost).
struct Stepper {
    Tables& t;
    int lose = -1; // the step whose taking is skipped
    int step = 0;
    void operator()(const std::string& what) {
        const int now = step++;
        if (now == lose)
            return;
        EXPECT_TRUE(t.flow.TakeSeatView(t.player, t.own, t.taken)) << what;
        ExpectShowsDirectorsDeal(t, what + " (step " + std::to_string(now) + ")");
    }
};

// A whole deal at the director's: the auction, the declaration, Contra and Re where the rule
// lets the defender after the declarer and then the declarer say it, every card and trick,
// and (endAt) the declarer giving up after that many tricks.
bool PlayDirectorsDeal(Tables& t, Stepper& taken, int endAt) {
    t.Deal();
    taken("the deal");
    RunComputerBids(t.flow);
    taken("the auction");
    const int outcome = t.flow.Auction().GetAuctionOutcome();
    if (outcome == kSkatAuctionAllPassed && !t.settings.skatRamschOnPass)
        return false;
    taken("the auction's end");
    if (!DeclareComputerGame(t.flow))
        return false;
    // The director's table begins the trick play in the step that declares.
    t.flow.PutAwayTrick();
    taken("the declaration");
    const int declarer = t.director.dealState->declarerSeat;
    const int defender = NextSkatSeat(declarer);
    if (t.flow.Apply(SkatMove::Contra(defender))) {
        taken("Contra");
        if (t.flow.Apply(SkatMove::Contra(declarer)))
            taken("Re");
    }
    for (int trick = 0; !t.flow.IsGameOver(); ++trick) {
        if (trick == endAt && t.director.dealState->gameType != kSkatRamsch) {
            EXPECT_TRUE(t.flow.Apply(SkatMove::GiveUp(declarer, kSkatGiveUpTricks)));
            taken("given up");
            return true;
        }
        for (int n = 0; n < 3; ++n) {
            EXPECT_TRUE(PlayComputerCard(t.flow));
            taken("a card");
        }
        taken("the trick");
        t.flow.PutAwayTrick();
    }
    return true;
}

} // namespace seat_copy_test

using namespace seat_copy_test;

// Every seat's table follows the director's deals step by step: hands, trick, declaration,
// Contra and Re, the tricks' winners, a Ramsch after all passed, and a game given up.
TEST(SkatSeatCopyTest, ThePlayersTableShowsTheDirectorsDealAfterEveryStep) {
    int played = 0, ramsch = 0, contra = 0, givenUp = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        for (int own = 0; own < 3; ++own) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", seat " + std::to_string(own));
            Tables t(own, seed % 2 == 0);
            Stepper taken{t};
            SeedRandom(seed);
            const int endAt = seed % 3 == 0 ? 4 : -1;
            if (!PlayDirectorsDeal(t, taken, endAt))
                continue;
            ++played;
            ramsch += t.director.dealState->gameType == kSkatRamsch;
            contra += t.director.contra != 0;
            givenUp += endAt >= 0 && t.director.dealState->gameType != kSkatRamsch;
        }
    }
    EXPECT_GT(played, 40);
    EXPECT_GT(ramsch, 0);
    EXPECT_GT(contra, 0);
    EXPECT_GT(givenUp, 0);
}

// A step the table missed (a relay lost) is taken with the next one: after it the table
// shows the director's deal again, whichever step was lost.
TEST(SkatSeatCopyTest, AStepTheTableMissedIsTakenWithTheNext) {
    for (int lose : {1, 3, 4, 5, 7, 9, 12, 20}) {
        SCOPED_TRACE("lost step " + std::to_string(lose));
        Tables t(1, false);
        Stepper taken{t, lose};
        for (unsigned seed = 3;; ++seed) {
            SeedRandom(seed);
            if (PlayDirectorsDeal(t, taken, -1))
                break;
            taken.step = 0;
        }
        EXPECT_GT(taken.step, lose + 1) << "no step came after the lost one";
    }
}

// The comparison notices a table that went its own way: a card the director never played, a
// trick left out, a Contra the director never heard, or the deal seen from another seat.
TEST(SkatSeatCopyTest, ATableThatDisagreesIsNoticed) {
    Tables t(2, false);
    unsigned seed = 5;
    do {
        SeedRandom(seed++);
        t.Deal();
        RunComputerBids(t.flow);
    } while (t.flow.Auction().GetAuctionOutcome() == kSkatAuctionAllPassed ||
             !DeclareComputerGame(t.flow));
    t.flow.PutAwayTrick();
    ASSERT_TRUE(t.flow.TakeSeatView(t.player, 2, t.taken));
    EXPECT_FALSE(t.flow.SeatViewAgrees(t.player, 0)) << "seen from another seat";
    EXPECT_FALSE(t.flow.SeatViewAgrees(t.player, 1)) << "seen from another seat";

    // The table plays the card due itself, the director another.
    const int due = t.director.SeatToPlay();
    std::vector<int> legal;
    for (int card = 1; card <= 32; ++card)
        if (t.director.CanPlayCard(due, card))
            legal.push_back(card);
    ASSERT_FALSE(legal.empty());
    SkatTableFlow own(&t.player);
    own.SetComputerSeats(false, false, false);
    ASSERT_TRUE(own.Apply(SkatMove::Card(t.ViewOf(due), legal.front())));
    EXPECT_FALSE(t.flow.SeatViewAgrees(t.player, 2)) << "a card of the table's own";

    Tables u(0, false);
    seed = 5;
    do {
        SeedRandom(seed++);
        u.Deal();
        RunComputerBids(u.flow);
    } while (u.flow.Auction().GetAuctionOutcome() == kSkatAuctionAllPassed ||
             !DeclareComputerGame(u.flow));
    u.flow.PutAwayTrick();
    ASSERT_TRUE(u.flow.TakeSeatView(u.player, 0, u.taken));
    u.player.contra = 1;
    EXPECT_FALSE(u.flow.SeatViewAgrees(u.player, 0)) << "a Contra never said";
    u.player.contra = u.director.contra;
    ASSERT_TRUE(u.flow.SeatViewAgrees(u.player, 0));
    u.player.bid = static_cast<std::int16_t>(u.director.bid + 1);
    EXPECT_FALSE(u.flow.SeatViewAgrees(u.player, 0)) << "another bid";
    u.player.bid = u.director.bid;
    u.player.dealState->trickLeader =
        static_cast<std::uint8_t>((u.player.dealState->trickLeader + 1) % 3);
    EXPECT_FALSE(u.flow.SeatViewAgrees(u.player, 0)) << "another seat leads";
}

// The player's table lays the player's own card on its trick as it sends it; the director's
// record of that card then finds it there, and the trick is completed all the same.
TEST(SkatSeatCopyTest, ThePlayersOwnCardLaidFirstIsNotTakenTwice) {
    int tried = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Tables t(0, false);
        SeedRandom(seed);
        t.Deal();
        RunComputerBids(t.flow);
        if (t.flow.Auction().GetAuctionOutcome() == kSkatAuctionAllPassed ||
            !DeclareComputerGame(t.flow))
            continue;
        t.flow.PutAwayTrick();
        ASSERT_TRUE(t.flow.TakeSeatView(t.player, 0, t.taken));
        for (int trick = 0; trick < 10 && !t.flow.IsGameOver(); ++trick) {
            for (int n = 0; n < 3; ++n) {
                const int due = t.flow.SeatToMove();
                // The player's table shows the cards before the player's as it lays its own.
                if (due == 0)
                    t.flow.TakeSeatView(t.player, 0, t.taken);
                ASSERT_TRUE(PlayComputerCard(t.flow));
                if (due != 0)
                    continue;
                // The player's card, laid on its own table as the director takes it.
                int card = 0;
                t.director.GetTrickCard(0, &card);
                SkatTableFlow own(&t.player);
                own.SetComputerSeats(false, false, false);
                if (t.player.SeatToPlay() == -1)
                    own.PutAwayTrick(); // the player put the last trick away
                ASSERT_TRUE(own.Apply(SkatMove::Card(0, card)));
                ++tried;
            }
            EXPECT_TRUE(t.flow.TakeSeatView(t.player, 0, t.taken)) << "trick " << trick;
            ExpectShowsDirectorsDeal(t, "trick " + std::to_string(trick));
            t.flow.PutAwayTrick();
        }
    }
    EXPECT_GT(tried, 20);
}

// The director plays a trick's cards in one step and tells them one by one: each told card is
// on the player's table, the cards told later are not yet; a card whose telling was lost comes
// with the next one told.
TEST(SkatSeatCopyTest, CardsToldOneByOneAreTakenOneByOne) {
    for (int lost : {-1, 0, 1}) {
        SCOPED_TRACE("lost telling " + std::to_string(lost));
        Tables t(2, false);
        unsigned seed = 7;
        do {
            SeedRandom(seed++);
            t.Deal();
            RunComputerBids(t.flow);
        } while (t.flow.Auction().GetAuctionOutcome() == kSkatAuctionAllPassed ||
                 !DeclareComputerGame(t.flow));
        t.flow.PutAwayTrick();
        ASSERT_TRUE(t.flow.TakeSeatView(t.player, t.own, t.taken));
        for (int trick = 0; trick < 3; ++trick) {
            const std::size_t from = t.flow.Events().size();
            ASSERT_NE(PlayComputerCards(t.flow), skat_flow_steps::kNoCardPlayed);
            // The last card took the trick: its winner follows the cards.
            std::vector<SkatFlowEvent> cards;
            for (std::size_t e = from; e < t.flow.Events().size(); ++e)
                if (t.flow.Events()[e].kind == SkatFlowEventKind::kCardPlayed)
                    cards.push_back(t.flow.Events()[e]);
            ASSERT_EQ(cards.size(), 3u);
            for (int n = 0; n < 3; ++n) {
                if (n == lost)
                    continue;
                const int view = t.ViewOf(cards[n].seat);
                t.flow.TakeSeatViewThrough(t.player, t.own, t.taken, SkatFlowEventKind::kCardPlayed,
                                           view);
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(TrickCard(t.player, t.ViewOf(cards[k].seat)),
                              k <= n ? cards[k].value : 0)
                        << "trick " << trick << ", told " << n << ", card " << k;
            }
            EXPECT_TRUE(t.flow.TakeSeatViewThrough(t.player, t.own, t.taken,
                                                   SkatFlowEventKind::kTrickWon,
                                                   t.ViewOf(t.director.dealState->trickLeader)));
            ExpectShowsDirectorsDeal(t, "the trick");
            t.flow.PutAwayTrick();
        }
    }
}

namespace seat_copy_test {

// Every question of the bounded view against the same question asked of the copy (a table
// that replayed the events up to the bound), seen from its own seat 0.
void ExpectBoundAgreesWithCopy(Tables& t, const SkatShownBound& bound, const std::string& when) {
    SCOPED_TRACE(when);
    const SkatSeatView shown(t.flow, t.own, bound);
    SkatTableFlow copyFlow(&t.player);
    const SkatSeatView copy(copyFlow, 0);
    ASSERT_TRUE(shown.IsBounded());
    EXPECT_EQ(shown.GameDeclared(), copy.GameDeclared());
    for (int view = 0; view < 3; ++view) {
        EXPECT_EQ(shown.TrickCard(view), copy.TrickCard(view)) << "trick card " << view;
        if (!shown.IsBooked()) {
            EXPECT_EQ(shown.CardCount(view), copy.CardCount(view)) << "count " << view;
        }
    }
    std::uint8_t row[10], copyRow[10];
    shown.HandRow(0, row);
    copy.HandRow(0, copyRow);
    std::sort(row, row + 10);
    std::sort(copyRow, copyRow + 10);
    EXPECT_TRUE(std::equal(row, row + 10, copyRow)) << "own hand";
    if (!copy.GameDeclared())
        return;
    EXPECT_EQ(shown.Declaration(), copy.Declaration());
    EXPECT_EQ(shown.TrickLeader(), copy.TrickLeader());
    EXPECT_EQ(shown.SeatToPlay(), copy.SeatToPlay());
    EXPECT_EQ(shown.TrickNumber(), copy.TrickNumber());
    EXPECT_EQ(shown.InFirstTrick(), copy.InFirstTrick());
    EXPECT_EQ(shown.Contra(), copy.Contra());
    EXPECT_EQ(shown.Re(), copy.Re());
    EXPECT_EQ(shown.ContraSeat(), copy.ContraSeat());
    EXPECT_EQ(shown.ClaimActive(), copy.ClaimActive());
    if (copy.ClaimActive()) {
        EXPECT_EQ(shown.Claimer(), copy.Claimer());
    }
    if (shown.GameType() != kSkatRamsch) {
        EXPECT_EQ(shown.Declarer(), copy.Declarer());
    }
    for (int view = 0; view < 3; ++view) {
        EXPECT_EQ(shown.HandShown(view), copy.HandShown(view)) << "shown " << view;
        if (!shown.IsBooked()) {
            EXPECT_EQ(shown.CardPoints(view), copy.CardPoints(view)) << "points " << view;
        }
    }
}

// The director's events since `told`, told to the player's table one by one as its relays
// tell them: the copy takes each, the bound moves past each, and the two agree after each.
struct Teller {
    Tables& t;
    SkatShownBound bound{0};
    std::size_t told = 0;
    int checks = 0;
    void operator()(const std::string& what) {
        const std::vector<SkatFlowEvent>& events = t.flow.Events();
        for (; told < events.size(); ++told) {
            const SkatFlowEvent event = events[told];
            const int view = t.ViewOf(event.seat);
            t.flow.TakeSeatViewThrough(t.player, t.own, t.taken, event.kind, view);
            bound = SkatSeatView(t.flow, t.own, bound).Through(event.kind, view);
            ASSERT_EQ(bound.events, told + 1);
            ExpectBoundAgreesWithCopy(t, bound, what + ", event " + std::to_string(told));
            ++checks;
        }
    }
    // The player puts the trick that lies away before the director's next card.
    void PutAway(const std::string& what) {
        t.flow.PutAwaySeatTrick(t.player);
        bound = SkatSeatView(t.flow, t.own, bound).TrickPutAway();
        ExpectBoundAgreesWithCopy(t, bound, what + ", put away");
        ++checks;
    }
};

} // namespace seat_copy_test

// The view bounded by the events a table has shown answers every question about the play as
// the table's copy of the deal does after taking those events one by one: the later cards,
// tricks, Contra and Re not yet, whether the table put the trick away or not.
TEST(SkatSeatCopyTest, TheBoundedViewAnswersAsTheCopyAfterEachEventTold) {
    int played = 0, ramsch = 0, contra = 0, givenUp = 0, putAway = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        for (int own = 0; own < 3; ++own) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", seat " + std::to_string(own));
            Tables t(own, seed % 2 == 0);
            Teller tell{t};
            SeedRandom(seed);
            t.Deal();
            tell("the deal");
            RunComputerBids(t.flow);
            const int outcome = t.flow.Auction().GetAuctionOutcome();
            if (outcome == kSkatAuctionAllPassed && !t.settings.skatRamschOnPass)
                continue;
            t.flow.TakeSeatAuction(t.player, own, t.taken);
            if (!DeclareComputerGame(t.flow))
                continue;
            t.flow.PutAwayTrick();
            tell("the declaration");
            const int declarer = t.director.dealState->declarerSeat;
            if (seed % 4 == 1 && t.flow.Apply(SkatMove::Contra(NextSkatSeat(declarer)))) {
                tell("Contra");
                if (t.flow.Apply(SkatMove::Contra(declarer)))
                    tell("Re");
            }
            const int endAt = seed % 3 == 0 ? 5 : -1;
            for (int trick = 0; !t.flow.IsGameOver(); ++trick) {
                if (trick == endAt && t.director.dealState->gameType != kSkatRamsch) {
                    ASSERT_TRUE(t.flow.Apply(SkatMove::GiveUp(declarer, kSkatGiveUpTricks)));
                    tell("given up");
                    ++givenUp;
                    break;
                }
                // The director plays a trick in one step (its cards and winner told after), or
                // card by card.
                if ((seed + trick) % 2 == 0) {
                    ASSERT_NE(PlayComputerCards(t.flow), skat_flow_steps::kNoCardPlayed);
                    tell("a trick");
                } else {
                    for (int n = 0; n < 3; ++n) {
                        ASSERT_TRUE(PlayComputerCard(t.flow));
                        tell("a card");
                    }
                }
                if ((seed + trick) % 3 != 0 && !t.flow.IsGameOver()) {
                    tell.PutAway("trick " + std::to_string(trick));
                    ++putAway;
                }
                t.flow.PutAwayTrick();
            }
            ++played;
            ramsch += t.director.dealState->gameType == kSkatRamsch;
            contra += t.director.contra != 0;
        }
    }
    EXPECT_GT(played, 50);
    EXPECT_GT(ramsch, 0);
    EXPECT_GT(contra, 0);
    EXPECT_GT(givenUp, 0);
    EXPECT_GT(putAway, 100);
}
