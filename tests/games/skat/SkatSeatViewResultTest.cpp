// The end of a deal as a player's table at the director's shows it (SkatSeatView over the
// director's flow): the director's booked line with every seat turned to the player's, the
// figures its result panel shows, and the line as of a bound that has not reached the booking.
// The expected values are the director's own list, turned by (seat - own + 3) % 3 here, and the
// booking the player's table makes from what it is told.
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
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace seat_view_result_test {

// The director's table with the computer at every seat, and the player's table at seat `own`
// dealt the same cards from that seat.
struct DirectorAndSeat {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController director;
    SkatTableFlow flow{&director};
    SkatController player;
    SkatSeatCopy taken;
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
        player.Initialize(&settings, 0);
        player.SetSeatKinds(0, 1, 1);
    }
    int SeatAt(int view) const { return (own + view) % 3; }
    int ViewOf(int seat) const { return seat >= 0 && seat < 3 ? (seat + 3 - own) % 3 : seat; }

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
// line turned to the seat, and the line, value and figures are those the player's table booked
// from the director's report. A view bounded before the booking's event still shows the first
// deal's line.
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
                t.flow.TakeSeatView(t.player, own, t.taken);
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
            const SkatScoreRecord& tableLine = *LastSkatScoreRecord(t.player.listHandle);
            EXPECT_EQ(line.declarer, tableLine.declarer);
            EXPECT_EQ(line.won, tableLine.won);
            EXPECT_EQ(line.declarationWord, tableLine.declarationWord);
            for (int v = 0; v < 3; ++v)
                EXPECT_EQ(line.seatValue[v], tableLine.seatValue[v]) << "view " << v;
            EXPECT_EQ(SkatLineValue(line, &t.settings), t.player.GetLastGameValue());
            EXPECT_EQ(view.LastWon(), t.player.LastGameWon());
            EXPECT_EQ(view.InBockRound(), t.player.doublingGames > 0);
            const SkatDealState& table = *t.player.dealState;
            ramsch += table.gameType == kSkatRamsch;
            EXPECT_EQ(view.GameType(), table.gameType);
            EXPECT_EQ(view.GameBid(), t.player.bid);
            EXPECT_EQ(view.MatadorsFigure(), table.spitzenFigure);
            EXPECT_EQ(view.WithClubJack(), table.withClubJack != 0);
            EXPECT_EQ(view.Schneider(), table.schneiderFlag != 0);
            EXPECT_EQ(view.Schwarz(), table.schwarzFlag != 0);
            EXPECT_EQ(view.Contract(), table.workRecord.contractByte);
            EXPECT_EQ(view.OverbidSteps(), t.player.overbidSteps);
            int first = 0, second = 0;
            view.EndSkat(&first, &second);
            EXPECT_EQ(first, t.player.deck[30]);
            EXPECT_EQ(second, t.player.deck[31]);
            if (table.gameType == kSkatRamsch) {
                for (int v = 0; v < 3; ++v)
                    EXPECT_EQ(view.TookTrick(v), table.tookTrick[v] != 0) << "view " << v;
            } else {
                EXPECT_EQ(view.TookTrick(view.Declarer()), table.tookTrick[0] != 0);
                EXPECT_EQ(view.TookTrick((view.Declarer() + 1) % 3), table.tookTrick[1] != 0);
                EXPECT_EQ(view.CardPoints(view.Declarer()), table.cardPoints[0]);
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
// it. The director books a hand game's loss as a Hand game; the player's table, which heard
// neither how the game was taken nor more than the director's booking, books the same line.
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
            t.flow.TakeSeatView(t.player, own, t.taken);
            const SkatScoreRecord& booked = *LastSkatScoreRecord(t.director.listHandle);
            EXPECT_EQ((booked.declarationWord & kDeclHand) != 0, hand);
            EXPECT_LT(booked.seatValue[declarer], 0);
            ASSERT_TRUE(IsSkatScoreListSound(t.player.listHandle));
            const SkatScoreRecord& tableLine = *LastSkatScoreRecord(t.player.listHandle);
            EXPECT_EQ(tableLine.declarationWord, booked.declarationWord);
            EXPECT_EQ(tableLine.declarer, t.ViewOf(declarer));
            EXPECT_EQ(tableLine.seatValue[t.ViewOf(declarer)], booked.seatValue[declarer]);
            SkatScoreRecord line;
            ASSERT_TRUE(SkatSeatView(t.flow, own).LastLine(&line));
            ExpectLineTurned(line, booked, t);
            ++checked[hand];
        }
    }
    EXPECT_GT(checked[0], 4);
    EXPECT_GT(checked[1], 4);
}
