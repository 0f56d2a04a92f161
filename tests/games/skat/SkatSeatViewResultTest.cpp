// The end of a deal as a player's table at the director's shows it (SkatSeatView over the
// director's flow): the director's booked line with every seat turned to the player's, the
// figures its result panel shows, and the line as of a bound that has not reached the booking.
// The expected values are the director's own list and deal, turned by (seat - own + 3) % 3 here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SkatFlowSteps.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Handles.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace seat_view_result_test {

// The director's table with the computer at every seat, and the player's seat `own` there.
struct DirectorAndSeat {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController director;
    SkatTableFlow flow{&director};
    int own = 0;

    DirectorAndSeat(int seat, bool contra) : own(seat) {
        settings.skatContraOn = contra ? 1 : 0;
        settings.skatRamschOnPass = 1;
        // A game whose declarer took 90 points or more, or 30 or fewer, starts a Bock round of
        // three games.
        settings.skatDoublingTriggers = 0x40 | 0x80;
        settings.skatDoublingGames = 3;
        director.Initialize(&settings, 0);
        director.SetSeatKinds(1, 1, 1);
        flow.SetComputerSeats(true, true, true);
    }
    int SeatAt(int view) const { return (own + view) % 3; }
    int ViewOf(int seat) const { return seat >= 0 && seat < 3 ? (seat + 3 - own) % 3 : seat; }

    void Deal() { flow.StartDeal(false); }
};

std::size_t BookedAt(const SkatTableFlow& flow) {
    const std::vector<SkatFlowEvent>& events = flow.Events();
    for (std::size_t at = 0; at < events.size(); ++at)
        if (events[at].kind == SkatFlowEventKind::kBooked)
            return at;
    return events.size();
}

void ExpectLineTurned(const SkatScoreRecord& seen, const SkatScoreRecord& booked,
                      const DirectorAndSeat& t) {
    EXPECT_EQ(seen.declarer, t.ViewOf(booked.declarer));
    EXPECT_EQ(seen.dealer, t.ViewOf(booked.dealer));
    EXPECT_EQ(seen.declarationWord, booked.declarationWord);
    EXPECT_EQ(seen.won, booked.won);
    EXPECT_EQ(seen.flags, booked.flags);
    for (int view = 0; view < 3; ++view)
        EXPECT_EQ(seen.seatValue[view], booked.seatValue[t.SeatAt(view)]) << "view " << view;
}

} // namespace seat_view_result_test

using namespace seat_view_result_test;

// Two deals a table, from every seat: after the second the view's last line is the director's
// line turned to the seat, the whole list turned to the seat is the director's list turned,
// and the value and figures are the director's game's, the seats' tricks and points turned to
// the seat. A view bounded before the booking's event still shows the first deal's line.
TEST(SkatSeatViewResult, TheBookedLineAndFiguresAreTheDirectorsTurnedToTheSeat) {
    int checked = 0, ramsch = 0, bounded = 0, bock = 0;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        for (int own = 0; own < 3; ++own) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", seat " + std::to_string(own));
            DirectorAndSeat t(own, seed % 2 == 1);
            SeedRandom(seed);
            // The second deal a table ends is checked; one before it may start a Bock round.
            for (int deal = 0; deal < 2; ++deal) {
                t.Deal();
                SkatComputerChooser computer;
                t.flow.PlayUntil(computer);
            }
            if (!t.flow.IsBooked() || SkatScoreHead(t.director.listHandle)->count != 2)
                continue;
            const bool bockGame =
                (LastSkatScoreRecord(t.director.listHandle)->flags & kScoreFlagDoubling) != 0;
            bock += bockGame;
            ++checked;
            const SkatSeatView view(t.flow, own);
            SkatScoreRecord line;
            ASSERT_TRUE(view.LastLine(&line));
            ExpectLineTurned(line, *LastSkatScoreRecord(t.director.listHandle), t);
            SkatController& deal = t.director;
            Handle turned = view.ScoreListFromSeat();
            ASSERT_TRUE(IsSkatScoreListSound(turned));
            const SkatScoreHeader& head = *SkatScoreHead(deal.listHandle);
            const SkatScoreHeader& seen = *SkatScoreHead(turned);
            ASSERT_EQ(seen.count, head.count);
            for (int index = 0; index < head.count; ++index)
                ExpectLineTurned(*SkatScoreRecordAt(turned, index),
                                 *SkatScoreRecordAt(deal.listHandle, index), t);
            for (int v = 0; v < 3; ++v) {
                EXPECT_EQ(seen.total[v], head.total[t.SeatAt(v)]) << "view " << v;
                EXPECT_EQ(seen.tournamentTotal[v], head.tournamentTotal[t.SeatAt(v)]);
                EXPECT_EQ(seen.won[v], head.won[t.SeatAt(v)]);
                EXPECT_EQ(seen.lost[v], head.lost[t.SeatAt(v)]);
            }
            DisposeHandle(turned);
            EXPECT_EQ(SkatLineValue(line, &t.settings), deal.GetLastGameValue());
            EXPECT_EQ(view.LastWon(), deal.LastGameWon());
            EXPECT_EQ(view.InBockRound(), deal.doublingGames > 0);
            const SkatDealState& state = *deal.dealState;
            ramsch += state.gameType == kSkatRamsch;
            EXPECT_EQ(view.GameType(), state.gameType);
            EXPECT_EQ(view.GameBid(), deal.bid);
            EXPECT_EQ(view.MatadorsFigure(), state.spitzenFigure);
            EXPECT_EQ(view.WithClubJack(), state.withClubJack != 0);
            EXPECT_EQ(view.Schneider(), state.schneiderFlag != 0);
            EXPECT_EQ(view.Schwarz(), state.schwarzFlag != 0);
            EXPECT_EQ(view.Contract(), state.workRecord.contractByte);
            EXPECT_EQ(view.OverbidSteps(), deal.overbidSteps);
            int first = 0, second = 0;
            view.EndSkat(&first, &second);
            EXPECT_EQ(first, deal.deck[30]);
            EXPECT_EQ(second, deal.deck[31]);
            if (state.gameType == kSkatRamsch) {
                for (int v = 0; v < 3; ++v)
                    EXPECT_EQ(view.TookTrick(v), state.tookTrick[t.SeatAt(v)] != 0) << "view " << v;
            } else {
                EXPECT_EQ(view.Declarer(), t.ViewOf(state.declarerSeat));
                EXPECT_EQ(view.TookTrick(view.Declarer()), state.tookTrick[0] != 0);
                EXPECT_EQ(view.TookTrick((view.Declarer() + 1) % 3), state.tookTrick[1] != 0);
                EXPECT_EQ(view.CardPoints(view.Declarer()), state.cardPoints[0]);
            }
            // Told up to the booking's event, not with it: the first deal's line.
            const SkatSeatView before(t.flow, own, SkatShownBound{BookedAt(t.flow), false});
            ASSERT_TRUE(before.LastLine(&line));
            ExpectLineTurned(line, *SkatScoreRecordAt(t.director.listHandle, 0), t);
            EXPECT_EQ(before.InBockRound(), bockGame) << "the round as the game was played";
            ++bounded;
        }
    }
    EXPECT_GT(checked, 30);
    EXPECT_GT(ramsch, 0);
    EXPECT_EQ(bounded, checked);
    EXPECT_GT(bock, 0);
}

// The declarer takes its game up (with the skat or by hand) and gives it up before declaring
// it. The director books a hand game's loss as a Hand game, and the player's seat sees that line.
TEST(SkatSeatViewResult, AGameGivenUpBeforeItsDeclarationIsBookedAsItWasTakenUp) {
    int checked[2] = {};
    for (const bool hand : {false, true}) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            const int own = static_cast<int>(seed % 3);
            SCOPED_TRACE(std::string(hand ? "by hand" : "with the skat") + ", seed " +
                         std::to_string(seed));
            DirectorAndSeat t(own, false);
            SeedRandom(seed);
            t.Deal();
            skat_flow_steps::RunComputerBids(t.flow);
            const int declarer = t.flow.SeatToMove();
            if (t.flow.Stage() != SkatFlowStage::kDeclaration || declarer < 0)
                continue;
            ASSERT_TRUE(t.flow.Apply(SkatMove::TakeGame(declarer, hand)));
            ASSERT_TRUE(t.flow.Apply(SkatMove::GiveUp(declarer, kSkatGiveUpTricks)));
            ASSERT_TRUE(t.flow.IsBooked());
            const SkatScoreRecord& booked = *LastSkatScoreRecord(t.director.listHandle);
            EXPECT_EQ((booked.declarationWord & kDeclHand) != 0, hand);
            EXPECT_LT(booked.seatValue[declarer], 0);
            SkatScoreRecord line;
            ASSERT_TRUE(SkatSeatView(t.flow, own).LastLine(&line));
            ExpectLineTurned(line, booked, t);
            ++checked[hand];
        }
    }
    EXPECT_GT(checked[0], 4);
    EXPECT_GT(checked[1], 4);
}
