// The director's deal for the local player laid out at the real tables: the hands, the other
// seats' names and the dealer it was given are what the table's controller then holds; the end
// of a league reaches the table's record of the local player's place.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/schafkopf/SchafkopfController.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameDays.h"
#include "views/schafkopf/win32/SchafkopfTableWin.h"
#include "views/win32/FourTableFixture.h"
#include "views/win32/SkatTestTable.h"

namespace {

using Cards = std::vector<int>;

// The cards of a row in order, its empty places (0) left out.
Cards Sorted(const std::uint8_t* cards, int count) {
    Cards sorted;
    for (int i = 0; i < count; ++i)
        if (cards[i])
            sorted.push_back(cards[i]);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::string NameOf(GameController& controller, int seat) {
    char name[kNameTextSize] = {};
    controller.GetPlayerNameC(name, seat);
    return name;
}

// The director of the tests: the local player is participant 0, its table is open.
void PrepareDirector(FourPlayerDirector& d, DirectedTable* table, GameKind kind) {
    d.InstallOptionRecords(nullptr, gSettings, nullptr, nullptr, nullptr);
    d.series.gameKind = static_cast<std::int32_t>(kind);
    d.localSeat = 0;
    d.localTable = table;
    d.services.tableOpen = [] { return true; };
}

class SkatReceiverTest : public skat_table::SkatTableTest {
  protected:
    FourPlayerDirector director;
};

// Each row deals the 32 cards in another order by another dealer: three hands of ten and the
// skat, in the local player's view.
TEST_F(SkatReceiverTest, ADealIsLaidOutAtTheSkatTable) {
    PrepareDirector(director, table, GameKind::kSkat);
    for (int dealer = 0; dealer < 3; ++dealer) {
        std::uint8_t hands[3][10];
        for (int seat = 0; seat < 3; ++seat)
            for (int k = 0; k < 10; ++k)
                hands[seat][k] =
                    static_cast<std::uint8_t>(dealer % 2 ? 32 - (seat + 3 * k) : 1 + seat + 3 * k);
        const std::uint8_t skat[2] = {static_cast<std::uint8_t>(dealer % 2 ? 2 : 31),
                                      static_cast<std::uint8_t>(dealer % 2 ? 1 : 32)};
        const std::uint8_t* rows[3] = {hands[0], hands[1], hands[2]};
        const std::string other1 = "Otto" + std::to_string(dealer);
        const std::string other2 = "Paula" + std::to_string(dealer);
        const char* names[3] = {"Me", other1.c_str(), other2.c_str()};
        EXPECT_EQ(director.TellTableState(0, rows, skat, dealer, names, 0, 0, 1, 5), 0);
        EXPECT_EQ(game->dealer, dealer);
        for (int seat = 0; seat < 3; ++seat) {
            std::uint8_t held[10] = {};
            game->CopyHand(held, seat);
            EXPECT_EQ(Sorted(held, 10), Sorted(hands[seat], 10)) << dealer << " " << seat;
        }
        std::uint8_t first = 0, second = 0;
        game->GetSkatCardBytes(&first, &second);
        EXPECT_EQ(first, skat[0]);
        EXPECT_EQ(second, skat[1]);
        EXPECT_EQ(NameOf(*game, 1), other1);
        EXPECT_EQ(NameOf(*game, 2), other2);
    }
}

// The end of a league: the local player came second, and the table keeps that place.
TEST_F(SkatReceiverTest, TheEndOfALeagueRecordsThePlaceAtTheTable) {
    PrepareDirector(director, table, GameKind::kSkat);
    Handle& standings = director.lists.List(kStandingsList);
    standings = NewDirectorList(kStandingsList, 3);
    const int playerByPlace[3] = {2, 0, 1};
    for (int place = 1; place <= 3; ++place) {
        StandingsRow row{};
        row.place = static_cast<std::uint8_t>(place);
        row.player = static_cast<std::uint8_t>(playerByPlace[place - 1]);
        PutStanding(standings, place - 1, row);
    }
    game->placing = 0;
    const std::int32_t note = kNoteLeagueWinner;
    EXPECT_EQ(director.TellInfo(0, kInfoNote, &note), 0);
    EXPECT_EQ(game->placing, 2);
}

class SchafkopfReceiverTest : public FourTableTest {
  protected:
    void SetUp() override {
        FourTableTest::SetUp();
        SetSchafkopfOptionDefaults(&options_);
        options_.partnershipMode = 2;
        std::memset(&rules_, 0, sizeof rules_);
        rules_.seriesEnd = 1;
        game_ = std::make_unique<SchafkopfController>();
        game_->Init(&gSettings->body, &options_, &rules_, false);
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        game_->SetSeatKinds(kinds);
        pane_ = new SchafkopfTableWin;
        pane_->InitSchafkopf(game_.get(), gSettings, window_, nullptr, 0, &panel_, 1);
        PrepareDirector(director_, pane_, GameKind::kSchafkopf);
    }
    void TearDown() override {
        director_.localTable = nullptr;
        delete pane_;
        FourTableTest::TearDown();
    }
    SchafkopfOptions options_{};
    DoppelkopfOptions rules_{};
    std::unique_ptr<SchafkopfController> game_;
    SchafkopfTableWin* pane_ = nullptr;
    FourPlayerDirector director_;
};

// Four hands of eight, the fourth as the fourth group; the three names are the other seats'.
TEST_F(SchafkopfReceiverTest, ADealIsLaidOutAtTheSchafkopfTable) {
    for (int dealer = 0; dealer < 4; ++dealer) {
        std::uint8_t hands[4][8];
        for (int seat = 0; seat < 4; ++seat)
            for (int k = 0; k < 8; ++k)
                hands[seat][k] = static_cast<std::uint8_t>(1 + (seat + dealer) % 4 + 4 * k);
        const std::uint8_t* rows[3] = {hands[0], hands[1], hands[2]};
        const char* names[3] = {"Xaver", "Yvonne", "Zenzi"};
        EXPECT_EQ(director_.TellTableState(0, rows, hands[3], dealer, names, 0, 0, 1, 3), 0);
        EXPECT_EQ(game_->dealer, dealer);
        const int width = game_->handRowWidth;
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(Sorted(game_->hands + seat * width, width), Sorted(hands[seat], 8))
                << dealer << " " << seat;
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_EQ(NameOf(*game_, seat), names[seat - 1]);
    }
}

} // namespace
