// The Skat table at a table the director runs itself: the human's moves go to the director's
// own seat handlers for the local player, and nothing goes through the channel.
#include <functional>
#include <string>
#include <vector>

#include "records/ProgramFlags.h"
#include "tournament/GameChannel.h"
#include "tournament/SeatActions.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "views/win32/SkatTestTable.h"

namespace skat_table {
namespace {

constexpr int kLocal = 4; // the local player's participant number

class CardDirector : public TournamentDirector {
  public:
    std::vector<std::pair<int, int>> cards; // player, card
    void SeatPlayedCard(int player, int card) override { cards.push_back({player, card}); }
};

class CountingChannel : public GameChannel {
  public:
    int calls = 0;
    int SendCardPlay(int, int) override { return ++calls, -1; }
    int SendBidMove(int, int, int) override { return ++calls, -1; }
};

class SkatTableDirectorPathTest : public SkatTableTest {
  public:
    void SetUp() override {
        SkatTableTest::SetUp();
        director.channel = &channel;
        director.localSeat = kLocal;
        saved = gDirector;
        gDirector = &director;
        SetSeatActionObserver([this](const SeatAction& a) {
            sent.push_back(std::string(a.name) + " " + std::to_string(a.values[0]) + " " +
                           std::to_string(a.values[1]));
        });
    }
    void TearDown() override {
        SetSeatActionObserver(nullptr);
        gDirectorRunsTables = 0;
        gDirector = saved;
        SkatTableTest::TearDown();
    }

    // The human leads the first trick of a game declared by seat 1 (dealer 2: the human is
    // forehand); then the table is put onto the director's path.
    void HumanLeads() {
        Deal(PlainDeal());
        EndAuction(1, 18, false);
        table->SetPhase(TablePhase::kPlay, 0);
        ASSERT_TRUE(table->IsHumansTurn());
        ledCard = HandRow(0)[0];
        gDirectorRunsTables = 1;
    }

    CardDirector director;
    CountingChannel channel;
    TournamentDirector* saved = nullptr;
    std::vector<std::string> sent;
    int ledCard = 0; // the card at the human's first place
};

struct DirectorPathRow {
    const char* what;
    std::function<void(SkatTableDirectorPathTest&)> act;
    std::vector<std::string> sent;
    bool cardAtDirector; // the director's card handler heard the human's card
    int auctionFaults;   // moves the auction's seat handler refused (no table of the player)
};

TEST_F(SkatTableDirectorPathTest, TheHumansMovesReachTheDirectorsSeatHandlers) {
    const std::vector<DirectorPathRow> rows = {
        {"a card played",
         [](SkatTableDirectorPathTest& t) {
             t.HumanLeads();
             t.table->PlayCardAt(0, 0, 1, 1);
         },
         {}, true, 0},
        // Dealer 2: the human forehand hears middlehand's 18 and passes as the listener.
        {"a bid answered",
         [](SkatTableDirectorPathTest& t) {
             gDirectorRunsTables = 1;
             t.StartAuction(2);
             t.table->ApplyRemoteBid(SkatMove::Bid(1, 18));
             t.Click(kSkatPass);
         },
         {"SendBidAnswer 1 16"}, false, 1},
    };
    for (const DirectorPathRow& row : rows) {
        SCOPED_TRACE(row.what);
        MakeTable();
        gDirectorRunsTables = 0;
        sent.clear();
        director.cards.clear();
        const int faults = TableFaultCount();
        row.act(*this);
        if (row.cardAtDirector) {
            EXPECT_EQ(sent, std::vector<std::string>{"SendCardPlay " + std::to_string(ledCard) +
                                                     " 0"});
            ASSERT_EQ(director.cards.size(), 1u);
            EXPECT_EQ(director.cards[0].first, kLocal);
            EXPECT_EQ(director.cards[0].second, ledCard);
        } else {
            EXPECT_EQ(sent, row.sent);
            EXPECT_TRUE(director.cards.empty());
        }
        EXPECT_EQ(TableFaultCount() - faults, row.auctionFaults);
        EXPECT_EQ(channel.calls, 0);
    }
}

} // namespace
} // namespace skat_table
