// A Doppelkopf league game at the table while the director runs the tables: the table plays on
// the director's flow, and a computer seat of a marriage's party claims the rest with the
// person against it. The person's OK to the question gives up to the claim: the game ends at
// once and the pairing's list books it once, as the marriage played, every card point counted
// and the rest the claimer's party's.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "games/fourseat/GameList.h"
#include "platform/GameKind.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "support/AlertRecorder.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "views/win32/LeagueAtTheTable.h"
#include "views/win32/DoppelkopfTestTable.h"

namespace dk_league_claim {
namespace {

using dk_table::Card;
using dk_table::kClubQueen;

constexpr int kHolder = 1; // the computer seat dealt both Clubs Queens, which announces a marriage

// The seat set as the claimer claims the rest with its first card of a trick the person has
// not played to yet, where the table asks the person; the person's party's card points stand
// as they were at the claim.
class ClaimingDoppelkopf : public dk_table::ScriptedDoppelkopf {
  public:
    bool PlayComputerCard(int seat, char* text, char* secondText, bool* claim) override {
        const bool played = ScriptedDoppelkopf::PlayComputerCard(seat, text, secondText, claim);
        if (seat == claimer && GetTrickCard(0) == 0 && claimedAt < 0) {
            *claim = true;
            claimedAt = player->trickNumber;
            againstPoints = 0;
            for (int s = 0; s < 4; ++s)
                againstPoints += player->seats[s].inDeclarerParty ? 0 : player->cardPoints[s];
        }
        return played;
    }
    int claimer = -1;
    int claimedAt = -1;    // the trick of the claim
    int againstPoints = 0; // the card points of the claimer's opponents at the claim
};

class DoppelkopfTableLeagueClaimTest : public dk_table::DoppelkopfTableTest {
  public:
    void SetUp() override {
        DoppelkopfTableTest::SetUp();
        gSettings->body.soundOn = 0;
        options.seriesEnd = 1;
        MakeClaimingTable();
        rules.SetDefaults();
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = 4; // the player and three computer players: one table
        rules.body.gamesPerPairing = 12;
        rules.body.timedSave = 0;
        rules.body.soundOn = 0;
        director.InstallOptionRecords(nullptr, &rules, &options, nullptr, nullptr);
        league.Begin(director, table, GameKindNumber(GameKind::kDoppelkopf));
    }
    void TearDown() override {
        league.End();
        // The director lets go of the table's controller before the table and its controller go.
        ClearTables(director);
        DoppelkopfTableTest::TearDown();
    }

    // The fixture's table over the claiming controller; the computer seats play when due.
    void MakeClaimingTable() {
        dk_table::gDkTable = nullptr;
        delete table;
        auto claiming = std::make_unique<ClaimingDoppelkopf>();
        claiming_ = claiming.get();
        game = std::move(claiming);
        ASSERT_TRUE(game->Init(&gSettings->body, &options, false, true));
        table = new dk_table::DoppelkopfTestTable;
        dk_table::gDkTable = table;
        table->InitDoppelkopf(game.get(), gSettings, window, nullptr, 0, &panel_, 1);
        UseTableSize(gSettings->body.cardSize);
        table->computerMoves = true;
    }

    // A shuffled deal of the seed with both Clubs Queens in the holder's hand; the holder
    // reserves for a marriage, the other computer seats pass.
    void PrepareMarriageDeal(unsigned seed) {
        std::vector<int> rest;
        for (int suit = 0; suit < 4; ++suit)
            for (int step = 3; step <= 8; ++step)
                if (Card(suit, step) != kClubQueen)
                    rest.insert(rest.end(), 2, Card(suit, step));
        std::shuffle(rest.begin(), rest.end(), std::mt19937(seed));
        std::size_t next = 0;
        for (int seat = 0; seat < 4; ++seat)
            for (int p = 0; p < 12; ++p)
                game->dealtCards[12 * seat + p] =
                    static_cast<std::uint8_t>(seat == kHolder && p < 2 ? kClubQueen : rest[next++]);
        game->dealer = static_cast<std::int16_t>(seed % 4);
        for (int seat = 1; seat < 4; ++seat)
            game->reservations[seat] = {true, {0, seat == kHolder ? kWordMarriage : kWordNormal}};
        claiming_->claimer = -1;
        claiming_->claimedAt = -1;
    }

    // New Deal at the director's table, the person passing and going on by the buttons.
    bool DealToPlay() {
        table->keepCardsNextDeal = 1;
        table->HandleCommand(kNewDealButton);
        for (int step = 0; step < 10 && table->phase != TablePhase::kPlay; ++step) {
            director.IdleTick();
            if (Active(kDkPassButton))
                Click(kDkPassButton);
            else if (Active(kDkContinueButton))
                Click(kDkContinueButton);
        }
        return table->phase == TablePhase::kPlay;
    }

    // The marriage's partner once the marriage found one; -1 before.
    int Partner() const {
        const ComputerPlayer& g = *game->player;
        if (g.marriageTrick == 0)
            return -1;
        for (int seat = 0; seat < 4; ++seat)
            if (seat != kHolder && g.seats[seat].inDeclarerParty)
                return seat;
        return -1;
    }

    // The game played by the person's first playable cards and Put Away, the director's
    // timer ticking between; once the marriage has its partner and the person is not it, the
    // partner claims.
    void PlayOn() {
        for (int step = 0; step < 200 && table->phase == TablePhase::kPlay; ++step) {
            director.IdleTick();
            const int partner = Partner();
            if (partner > 0 && claiming_->claimer < 0)
                claiming_->claimer = partner;
            if (table->trickWaiting) {
                table->HandleCommand(kPutAwayButton);
                continue;
            }
            FourSeatTableFlow& flow = table->Flow();
            ASSERT_EQ(flow.SeatToMove(), 0) << "the table waits for the person's card";
            int card = 0;
            for (const FourSeatMove& move : flow.LegalMoves(0))
                if (move.kind == FourSeatMoveKind::kCard && !card)
                    card = move.value;
            ASSERT_NE(card, 0);
            bool redraw = false;
            ASSERT_TRUE(table->DoppelkopfTablePane::HumanPlaysCard(card, &redraw, false));
        }
    }

    int ListCount() const {
        return IsGameListSound(game->gameListHandle) ? GameListHead(game->gameListHandle)->count
                                                     : 0;
    }

    Settings rules;
    FourPlayerDirector director;
    LeagueAtTheTable league;
    ClaimingDoppelkopf* claiming_ = nullptr;
};

TEST_F(DoppelkopfTableLeagueClaimTest, APartnersClaimGivenUpToIsBookedOnceAsTheMarriagePlayed) {
    ASSERT_TRUE(PlaysDirectedTable(&director, game.get()))
        << "the player's table is the director's";
    ASSERT_EQ(table->Flow().Controller(), game.get());
    ASSERT_EQ(DirectedTableFlow(&director, game.get()), &table->Flow())
        << "the table plays on the director's flow";
    int tested = 0;
    for (unsigned seed = 1; seed < 80 && tested < 2 && ListCount() < rules.body.gamesPerPairing - 1;
         ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PrepareMarriageDeal(seed);
        const int listed = ListCount();
        const int faults = TableFaultCount();
        ResetAlertRecorder();
        ScriptAlertAnswers({kAnswerOk});
        ASSERT_TRUE(DealToPlay());
        ComputerPlayer& g = *game->player;
        ASSERT_EQ(g.gameType.word, kWordMarriage);
        ASSERT_EQ(g.declarer, kHolder);
        PlayOn();
        ASSERT_EQ(table->phase, TablePhase::kGameOver);
        ASSERT_EQ(ListCount(), listed + 1) << "the game is booked";
        const int claimer = claiming_->claimer;
        if (claimer < 0 || claiming_->claimedAt < 0)
            continue; // the person was the partner, or the partner never played before it
        ++tested;
        // The question was put to the person, naming the claimer, and answered OK.
        char name[256] = {};
        game->GetPlayerNameC(name, claimer);
        int asked = 0;
        for (const AlertBox& box : RecordedAlerts())
            if ((box.style & 0xF) == MB_OKCANCEL && box.text.find(name) != std::string::npos)
                ++asked;
        EXPECT_EQ(asked, 1) << "the person was asked about " << name << "'s claim";
        const GameRecord& booked = *LastGameRecord(game->gameListHandle);
        EXPECT_EQ(booked.word, kWordMarriage) << "the marriage, not a solo";
        EXPECT_EQ(std::accumulate(booked.seatPoints, booked.seatPoints + 4, 0), 240)
            << "every card point booked";
        EXPECT_EQ(std::accumulate(booked.values, booked.values + 4, 0), 0);
        EXPECT_EQ(g.seats[0].inDeclarerParty, 0) << "the person stays against the marriage";
        EXPECT_EQ(g.seats[claimer].inDeclarerParty, 1);
        EXPECT_EQ(g.seats[kHolder].inDeclarerParty, 1);
        int against = 0;
        for (int seat = 0; seat < 4; ++seat)
            against += g.seats[seat].inDeclarerParty ? 0 : booked.seatPoints[seat];
        EXPECT_EQ(against, claiming_->againstPoints) << "the rest is the marriage's";
        // The director's timer and the next deal book nothing more.
        for (int tick = 0; tick < 5; ++tick)
            director.IdleTick();
        EXPECT_EQ(ListCount(), listed + 1) << "booked once";
        EXPECT_EQ(TableFaultCount(), faults) << "nothing refused at the director";
    }
    EXPECT_EQ(tested, 2);
}

// The person's reservation at the director's table goes to the rounds of the director's flow,
// which the table shows: that flow asks the person in turn and holds the answer.
TEST_F(DoppelkopfTableLeagueClaimTest, ThePersonsReservationIsTheOneTheDirectorsFlowHolds) {
    FourSeatTableFlow* directed = DirectedTableFlow(&director, game.get());
    ASSERT_NE(directed, nullptr);
    PrepareMarriageDeal(3);
    table->keepCardsNextDeal = 1;
    table->HandleCommand(kNewDealButton);
    for (int step = 0; step < 10 && !Active(kDkPassButton); ++step)
        director.IdleTick();
    ASSERT_TRUE(Active(kDkPassButton)) << "the table asks the person's reservation";
    const FourSeatRounds* rounds = directed->Rounds();
    ASSERT_NE(rounds, nullptr) << "the director's flow holds the deal's rounds";
    EXPECT_EQ(directed->Stage(), FourSeatStage::kBidding);
    EXPECT_EQ(directed->SeatToMove(), 0) << "the person's reservation is due there";
    EXPECT_TRUE(directed->IsLegal(FourSeatMove::Answer(0, kDkAnswerPass)));
    EXPECT_TRUE(directed->IsLegal(FourSeatMove::Answer(0, kDkAnswerReservation)));
    Click(kDkPassButton);
    EXPECT_EQ(directed->Rounds(), rounds) << "the deal keeps its rounds";
    EXPECT_FALSE(directed->IsLegal(FourSeatMove::Answer(0, kDkAnswerPass)))
        << "the person answered through the flow's rounds";
    EXPECT_TRUE(game->HasAnswered(0));
}

// At the director's table the suggestion and Return play on the director's flow as at the
// plain table: at every turn of the person, to the last trick of each game, Return plays the
// suggested card (PlayOutBySuggestion), the director's timer ticking between the steps.
TEST_F(DoppelkopfTableLeagueClaimTest, ReturnPlaysTheSuggestedCardAtEveryTurnOfTheDirectorsGames) {
    table->tablePlays = true;
    int turns = 0, lateTurns = 0;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PrepareMarriageDeal(seed);
        ResetAlertRecorder();
        ASSERT_TRUE(DealToPlay());
        PlayOutBySuggestion([this] { director.IdleTick(); }, turns, lateTurns);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(table->phase, TablePhase::kGameOver);
    }
    EXPECT_GT(lateTurns, 12) << "turns from the seventh trick on";
}

} // namespace
} // namespace dk_league_claim
