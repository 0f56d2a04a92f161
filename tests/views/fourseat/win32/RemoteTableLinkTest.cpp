// The link of a four-seat table to a table that plays elsewhere, against a table that only
// records what the link has it do: what arrives outside the trick play is dropped, a trick taken
// elsewhere ends the game only when the flow says so, and the person's card goes out only from
// a remote table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/ControllerFixtures.h"
#include "records/ProgramFlags.h"
#include "tournament/SeatActions.h"
#include "views/fourseat/win32/QuietFourSeatTable.h"
#include "views/fourseat/win32/RemoteTableLink.h"

namespace {

struct RecordingTable : QuietFourSeatTable {
    std::vector<std::string> done;
    bool input = true;

    void ShowPlayedCard(int seat, int card, int, int) override {
        done.push_back("card " + std::to_string(seat) + " " + std::to_string(card));
    }
    void PutAwayTrick() override { done.push_back("put away"); }
    void EndTrickWait() override { done.push_back("no wait"); }
    void SetPhase(TablePhase phase, int) override {
        if (phase == TablePhase::kGameOver)
            done.push_back("game over");
    }
    void AwaitPutAway() override { done.push_back("await put away"); }
    void EnableInput(bool enabled) override { input = enabled; }
    void OpenPersonTurn() override { done.push_back("turn"); }
};

class RemoteTableLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        table_.facts.phase = TablePhase::kPlay;
        table_.facts.controller = fixture_.table.get();
        table_.facts.fourSeat = fixture_.table.get();
        table_.flow.Attach(fixture_.table.get());
        SetSeatActionObserver([this](const SeatAction& action) {
            sent_.push_back(std::string(action.name) + " " + std::to_string(action.values[0]));
        });
    }
    void TearDown() override {
        SetSeatActionObserver({});
        gDirectorRunsTables = 0;
    }

    TableFixture fixture_;
    RecordingTable table_;
    RemoteTableLink link_{table_};
    std::vector<std::string> sent_;
};

TEST_F(RemoteTableLinkTest, NothingArrivesOutsideTheTrickPlayOrFromTheWrongSeat) {
    for (TablePhase phase : {TablePhase::kDeal, TablePhase::kBidding, TablePhase::kGameOver}) {
        table_.facts.phase = phase;
        link_.ApplyRemoteCard(1, 5);
        link_.ApplyRemoteTrickWinner();
    }
    table_.facts.phase = TablePhase::kPlay;
    link_.ApplyRemoteCard(0, 5); // the person's own card never comes from elsewhere
    link_.ApplyRemoteCard(4, 5);
    EXPECT_TRUE(table_.done.empty());
    table_.facts.controller = nullptr; // a table without a four-seat game
    table_.facts.fourSeat = nullptr;
    link_.ApplyRemoteTrickWinner();
    EXPECT_TRUE(table_.done.empty());
}

// The game goes on with the trick's winner to lead: when that is the person, its turn opens.
TEST_F(RemoteTableLinkTest, ATrickTakenElsewhereIsPutAwayAndTheUndecidedGameGoesOn) {
    ASSERT_FALSE(table_.flow.IsGameOver());
    table_.input = false;
    const bool personLeads = table_.flow.SeatToMove() == 0;
    link_.ApplyRemoteTrickWinner();
    std::vector<std::string> expected = {"put away", "no wait"};
    if (personLeads)
        expected.push_back("turn");
    EXPECT_EQ(table_.done, expected);
    EXPECT_EQ(table_.input, personLeads);
}

TEST_F(RemoteTableLinkTest, ThePersonsCardGoesOutOnlyFromARemoteTable) {
    link_.FinishPersonTrick(7);
    EXPECT_EQ(table_.done, std::vector<std::string>{"await put away"});
    EXPECT_TRUE(table_.input);
    EXPECT_TRUE(sent_.empty());
    link_.ReportGameEnd(1);
    EXPECT_TRUE(sent_.empty()) << "a local table reports no game end";

    gDirectorRunsTables = 1; // a table the director runs elsewhere
    ASSERT_TRUE(link_.IsRemote());
    table_.done.clear();
    link_.FinishPersonTrick(7);
    EXPECT_TRUE(table_.done.empty()) << "no local Put Away";
    EXPECT_FALSE(table_.input) << "no other card until the person's turn comes back";
    link_.ReportGameEnd(0);
    EXPECT_EQ(sent_, (std::vector<std::string>{"SendCardPlay 7", "ReportGameEnd 0"}));
    link_.NoteRemoteTurn();
    EXPECT_TRUE(table_.input);
    EXPECT_EQ(table_.done, std::vector<std::string>{"turn"});
}

} // namespace
