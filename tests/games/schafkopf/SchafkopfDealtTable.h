// A Schafkopf table with dealt hands at the controller, for the tests of a game played from
// hands chosen by hand: the hands dealt, the game of a declarer started as the bidding would
// leave it, and cards played one by one as the table plays them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "SchafkopfReference.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace schafkopf_dealt {

using skref::Card;

// The suits by their letters (Eichel, Gras, Herz, Schellen); Herz is the trump suit the table
// is set up with: Obers, Unters, then the Herz A T K 9 8 7.
constexpr int kHerz = 1;

inline int E(char rank) {
    return Card(3, rank);
}
inline int G(char rank) {
    return Card(2, rank);
}
inline int H(char rank) {
    return Card(1, rank);
}
inline int S(char rank) {
    return Card(0, rank);
}

struct DealtTable {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SchafkopfOptions options{};
    std::unique_ptr<SchafkopfController> table;

    // The controller may be a test's own kind of Schafkopf controller.
    explicit DealtTable(std::unique_ptr<SchafkopfController> controller =
                            std::make_unique<SchafkopfController>())
        : table(std::move(controller)) {
        SetSchafkopfOptionDefaults(&options);
        options.partnershipMode = 2;
        options.trumpSuit = kHerz;
        options.allowedGames = 0x1FFF;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        rules.seriesEnd = 1;
        EXPECT_TRUE(table->Init(&settings, &options, &rules, false));
    }

    SchafkopfComputerPlayer& Game() { return *table->Game(); }

    std::vector<int> Hand(int seat) {
        std::vector<int> cards;
        for (int p = 0; p < kHandPlaces; ++p)
            if (Game().seats[seat].hand[p] != 0)
                cards.push_back(Game().seats[seat].hand[p]);
        return cards;
    }

    void GiveHand(int seat, const std::vector<int>& cards) {
        SchafkopfComputerPlayer& g = Game();
        SeatBlock& block = g.seats[seat];
        for (int p = 0; p < kHandPlaces; ++p)
            block.hand[p] =
                static_cast<std::uint8_t>(p < static_cast<int>(cards.size()) ? cards[p] : 0);
        g.SortHand(block.hand, kHandPlaces, g.gameType.trumpSuit, g.gameType.word, true, true);
        for (auto& count : block.groupCount)
            count = 0;
        for (int p = 0; p < kHandPlaces && block.hand[p] != 0; ++p)
            ++block.groupCount[g.GetSuitGroup(block.hand[p])];
        g.ComputeRankStats(block);
    }

    // Deals the hands (seat by seat) with seat 3 dealing, so seat 0 leads the first trick, and
    // starts the game of the declarer as the bidding would leave it.
    void Start(const std::vector<std::vector<int>>& hands, int declarer, GameType type,
               int calledSuit = -1) {
        table->listGames = 1;
        table->dealer = 3;
        std::memset(table->dealtCards, 0, sizeof table->dealtCards);
        for (int seat = 0; seat < 4; ++seat)
            for (std::size_t p = 0; p < hands[seat].size(); ++p)
                table->dealtCards[seat * 12 + p] = static_cast<std::uint8_t>(hands[seat][p]);
        table->NewDeal(true);
        table->dealer = 3;
        for (auto& bid : table->bids)
            bid = kBidNo;
        table->bids[declarer] = kBidIPlay;
        SchafkopfCall call;
        call.suit = static_cast<std::int16_t>(calledSuit);
        call.rank = 8;
        if (declarer == 0) {
            table->humanGameType = type;
            if (calledSuit >= 0) {
                ASSERT_TRUE(table->CallAce(0, call));
            }
        } else {
            Game().seats[declarer].bid = type;
            Game().seatCalls[declarer] = call;
        }
        ASSERT_TRUE(table->StartPlay());
        ASSERT_EQ(Game().leader, 0);
    }

    // The cards, one by one from the seat to move on, as the table plays them; a complete
    // trick is ended.
    void PlayCards(const std::vector<int>& cards) {
        SchafkopfComputerPlayer& g = Game();
        for (int card : cards) {
            // The seat after the last card of the trick; a trick that is over (or not begun)
            // starts afresh from its leader, as the table begins each trick.
            int seat = g.leader, played = 0;
            while (played < 4 && g.trickCards[seat] != 0) {
                seat = g.NextSeat(seat);
                ++played;
            }
            if (played == 4 || played == 0) {
                table->BeginTrick(true);
                seat = g.leader;
            }
            g.seatToMove = static_cast<std::int16_t>(seat);
            ASSERT_EQ(g.IsLegalCard(seat, card), 1) << "seat " << seat << " card " << card;
            ASSERT_TRUE(g.PlayCardIfHeld(seat, card, 9));
            table->RemoveHandCard(seat);
            if (g.NextSeat(seat) == g.leader) {
                bool changed = false;
                table->DoppelkopfController::EndTrick(&changed);
            }
        }
    }
};

// Each seat's value of the last game in the list.
inline std::vector<int> Values(DealtTable& t) {
    const GameRecord* last = LastGameRecord(t.table->gameListHandle);
    if (!last)
        return {};
    return {last->values[0], last->values[1], last->values[2], last->values[3]};
}

} // namespace schafkopf_dealt
