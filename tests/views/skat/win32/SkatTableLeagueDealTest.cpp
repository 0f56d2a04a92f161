// A league game at the Skat table while the director runs the tables: the director deals, the
// computer seats bid at the director, the table shows their bids and offers the player its
// turn. Whoever deals, the auction must come to its end and the game must start.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatTableFlow.h"
#include "games/skat/PlainSkatTable.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Random.h"
#include "platform/win32/WindowSlots.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "support/AlertRecorder.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatViews.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "views/common/SkatGameNames.h"
#include "views/common/win32/LastTrickPane.h"
#include "views/skat/win32/SkatGameLine.h"
#include "views/skat/win32/SkatCardsPlayedPane.h"
#include "views/skat/win32/SkatPlayerBox.h"
#include "views/skat/win32/SkatTablePane.h"
#include "views/win32/LeagueAtTheTable.h"
#include "views/win32/SkatTestTable.h"

namespace skat_table {
namespace {

constexpr int kTickCap = 200;
constexpr int kDealCap = 100;
constexpr int kPlayersLimit = 22;

class SkatTableLeagueDealTest : public SkatTableTest {
  public:
    void SetUp() override {
        SkatTableTest::SetUp();
        gSettings->body.soundOn = 0;
        rules.SetDefaults();
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = 3; // the player and two computer players: one table
        rules.body.gamesPerPairing = 1;
        rules.body.timedSave = 0;
        rules.body.soundOn = 0;
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
        league.Begin(director, table, 0);
    }
    void TearDown() override {
        league.End();
        SkatTableTest::TearDown();
    }

    TableRow* PlayersRow() {
        const int t = FindTableOfPlayer(director, director.localSeat);
        return t < 0 ? nullptr : &director.tables[static_cast<std::size_t>(t)];
    }
    static const char* DealerText(int dealerView) {
        return dealerView == 0   ? "the player deals"
               : dealerView == 1 ? "the seat after the player deals"
                                 : "the seat before the player deals";
    }
    int PlayersSeat() {
        return SeatOfPlayer(director, FindTableOfPlayer(director, director.localSeat),
                           director.localSeat);
    }
    // The skat the player has taken up is marked to be put back as the director's deal holds
    // it: each of its places clicked until its card is marked.
    void MarkDirectorsSkatAsFound(SkatController& skat) {
        std::int16_t a = 0, b = 0;
        skat.GetSkatCards(&a, &b);
        for (const auto& [place, card] : {std::pair{11, a}, std::pair{12, b}})
            for (int click = 0; click < 2; ++click)
                if (table->skatMarks[0] != card && table->skatMarks[1] != card)
                    table->PlayCardAt(0, 0, place, 1);
    }
    // The player clicks the first card of its row the director's deal lets its seat play;
    // whether a card left the row (a claim of the computer seats, asked first, may end the game
    // instead).
    bool PlayFirstAllowedCard(SkatController& skat, int own) {
        const std::vector<std::uint8_t> hand = HandRow(0);
        for (int place = 1; place <= 10; ++place)
            if (hand[place - 1] && skat.CanPlayCard(own, hand[place - 1])) {
                table->PlayCardAt(0, 0, place, 1);
                return HandRow(0)[place - 1] != hand[place - 1];
            }
        return false;
    }

    Settings rules;
    FourPlayerDirector director;
    LeagueAtTheTable league;
};

// The director deals anew with the dealer the player sees as `dealerView`; the player passes
// as soon as the table lets it, the computer seats settle the auction and the winner declares.
TEST_F(SkatTableLeagueDealTest, WhoeverDealsTheAuctionEndsAndTheGameStarts) {
    ASSERT_NE(PlayersRow(), nullptr) << "the player's pairing is seated";
    for (int dealerView = 0; dealerView < 3; ++dealerView) {
        SCOPED_TRACE(DealerText(dealerView));
        TableRow& row = *PlayersRow();
        SkatController* skat = SkatOf(row);
        ASSERT_NE(skat, nullptr);
        const int own = PlayersSeat();
        // Fresh cards, as the director deals the next game, until both computer seats hold a
        // game: the one that wins the auction then declares it.
        for (int deal = 0; deal < kDealCap; ++deal) {
            skat->NewDeal(false);
            if (skat->bidLimits[NextSkatSeat(own)] >= kLowestBid &&
                skat->bidLimits[PreviousSkatSeat(own)] >= kLowestBid)
                break;
        }
        skat->dealer = static_cast<std::int16_t>(ViewToSeat(own, dealerView));
        skat->bidLimits[own] = 0;
        RefreshTable(director, row, 0);
        ASSERT_EQ(SeatToView(own, skat->dealer), dealerView);
        ASSERT_EQ(table->Shown().Dealer(), dealerView) << "the table deals as the director told it";
        ASSERT_EQ(table->phase, TablePhase::kDeal);

        bool passed = false;
        // The director's timer ticks before the player can answer what the table shows.
        for (int tick = 0; tick < kTickCap && PlayersRow()->state < kTableTrickPlay; ++tick) {
            director.IdleTick();
            if (!passed && Visible(kSkatPass) && Enabled(kSkatPass)) {
                passed = true;
                Click(kSkatPass);
            }
        }
        EXPECT_TRUE(passed) << "the table offered the player its Pass";
        EXPECT_EQ(PlayersRow()->state, kTableTrickPlay) << "the director's game started";
        EXPECT_GE(skat->bid, kLowestBid);
        EXPECT_NE(skat->dealState->declarerSeat, own);
        EXPECT_EQ(table->phase, TablePhase::kPlay) << "the table plays the declared game";
        EXPECT_EQ(table->Shown().GameBid(), skat->bid) << "the table shows the auction's bid";
    }
}

// The player bids or holds up to 22 against a computer seat that goes up to 20 (the other
// passes at once) and wins the auction, then declares a Grand, by hand or with the skat taken
// and put back: the director's auction hears the same moves (none refused), its game is the
// player's Grand with the same skat, and the computer seats before the player play their cards
// onto the table's trick.
TEST_F(SkatTableLeagueDealTest, ThePlayersBidsHoldAndGameReachTheDirector) {
    ASSERT_NE(PlayersRow(), nullptr) << "the player's pairing is seated";
    for (int dealerView = 0; dealerView < 3; ++dealerView) {
        SCOPED_TRACE(DealerText(dealerView));
        SkatController* skat = SkatOf(*PlayersRow());
        ASSERT_NE(skat, nullptr);
        const int own = PlayersSeat();
        skat->NewDeal(false);
        skat->dealer = static_cast<std::int16_t>(ViewToSeat(own, dealerView));
        // The seat after the player bids up to 20, the one before it passes at once.
        skat->bidLimits[own] = 0;
        skat->bidLimits[NextSkatSeat(own)] = 20;
        skat->bidLimits[PreviousSkatSeat(own)] = 0;
        RefreshTable(director, *PlayersRow(), 0);
        ASSERT_EQ(table->phase, TablePhase::kDeal);
        const int faults = TableFaultCount();
        const std::multiset<int> dealtSkat{skat->dealCopy[30], skat->dealCopy[31]};

        // The player plays a hand game, or takes the skat when the seat before it deals.
        const bool takesSkat = dealerView == 2;
        bool declared = false;
        for (int tick = 0; tick < kTickCap && !declared; ++tick) {
            director.IdleTick();
            if (Visible(kSkatRaise) && Enabled(kSkatRaise) && table->Shown().Bid() < kPlayersLimit) {
                Click(kSkatRaise);
            } else if (Visible(kSkatHold) && Enabled(kSkatHold) && table->Shown().Bid() <= kPlayersLimit) {
                Click(kSkatHold);
            } else if (Visible(kSkatHandButton) && Enabled(kSkatHandButton)) {
                if (takesSkat) {
                    // The skat taken up and put back as found, by clicks on its two places.
                    Click(kSkatTakeSkat);
                    MarkDirectorsSkatAsFound(*skat);
                } else {
                    Click(kSkatHandButton);
                }
                ASSERT_TRUE(Choose(kSkatGameList, gSkatGameNames[kSkatGrandName]));
                Click(kSkatPlay);
                declared = true;
            }
        }
        ASSERT_TRUE(declared) << "the player won the auction and declared";
        for (int tick = 0; tick < kTickCap && !table->IsHumansTurn(); ++tick)
            director.IdleTick();
        EXPECT_EQ(TableFaultCount() - faults, 0) << "the director refused none of the moves";
        EXPECT_EQ(PlayersRow()->state, kTableTrickPlay) << "the director's game started";
        EXPECT_EQ(skat->dealState->declarerSeat, own);
        // The seat after the player goes up to 20: the player holds it or bids 22 over it.
        EXPECT_GE(skat->bid, 20) << "the director's auction heard the player's bids";
        EXPECT_LE(skat->bid, kPlayersLimit);
        EXPECT_EQ(table->Shown().GameBid(), skat->bid) << "the table shows the director's bid";
        EXPECT_EQ(skat->dealState->gameType, kSkatGrand)
            << "the director plays the game the player declared";
        EXPECT_EQ(table->GameNameIndex(), kSkatGrandName) << "the table names the player's game";
        EXPECT_EQ(skat->IsHandGame(), !takesSkat);
        EXPECT_EQ(table->Shown().IsHandGame(), !takesSkat);
        std::int16_t directorSkat[2] = {};
        skat->GetSkatCards(&directorSkat[0], &directorSkat[1]);
        EXPECT_EQ(std::multiset<int>(directorSkat, directorSkat + 2), dealtSkat)
            << "the director keeps the skat the player put back";
        int shownSkat[2] = {};
        EXPECT_EQ(table->Shown().SkatCards(&shownSkat[0], &shownSkat[1]), takesSkat)
            << "the declarer's table shows the skat it put away, and none of a hand game";
        if (takesSkat)
            EXPECT_EQ(std::multiset<int>(shownSkat, shownSkat + 2), dealtSkat);
        EXPECT_EQ(table->phase, TablePhase::kPlay);
        EXPECT_TRUE(table->IsHumansTurn()) << "the computer seats before the player have played";
    }
}

// Both others pass with nobody bid: the player, forehand, is alone and takes the game at 18
// by Hand. The director's auction hears that 18 (a declaration it had not heard the game
// taken for would be refused and the table would wait for ever), and plays the player's game.
TEST_F(SkatTableLeagueDealTest, ForehandAloneTakesTheGameAtTheDirectorsTable) {
    ASSERT_NE(PlayersRow(), nullptr) << "the player's pairing is seated";
    SkatController* skat = SkatOf(*PlayersRow());
    ASSERT_NE(skat, nullptr);
    const int own = PlayersSeat();
    skat->NewDeal(false);
    skat->dealer = static_cast<std::int16_t>(ViewToSeat(own, 2)); // the player is forehand
    skat->bidLimits[NextSkatSeat(own)] = 0;
    skat->bidLimits[PreviousSkatSeat(own)] = 0;
    RefreshTable(director, *PlayersRow(), 0);
    ASSERT_EQ(table->phase, TablePhase::kDeal);
    const int faults = TableFaultCount();
    bool declared = false;
    for (int tick = 0; tick < kTickCap && !declared; ++tick) {
        director.IdleTick();
        if (Visible(kSkatHandButton) && Enabled(kSkatHandButton)) {
            Click(kSkatHandButton);
            ASSERT_TRUE(Choose(kSkatGameList, gSkatGameNames[kSkatGrandName]));
            Click(kSkatPlay);
            declared = true;
        }
    }
    ASSERT_TRUE(declared) << "the table offered the player the game";
    for (int tick = 0; tick < kTickCap && PlayersRow()->state < kTableTrickPlay; ++tick)
        director.IdleTick();
    EXPECT_EQ(TableFaultCount() - faults, 0) << "the director refused none of the moves";
    EXPECT_EQ(PlayersRow()->state, kTableTrickPlay) << "the director's game started";
    EXPECT_EQ(skat->dealState->declarerSeat, own);
    EXPECT_EQ(skat->bid, 18);
    EXPECT_EQ(table->Shown().GameBid(), 18) << "the table shows the game taken at 18";
    EXPECT_EQ(skat->dealState->gameType, kSkatGrand);
    EXPECT_TRUE(skat->IsHandGame());
    EXPECT_EQ(table->GameNameIndex(), kSkatGrandName) << "the table names the player's game";
}

// The player asks for a new deal (Continue, or New Deal in the menu) while the table waits with
// no game and the director's deal for the player's seat stands: the deal is the director's
// alone. The table deals nothing of its own: the record of the shown deal (what a file saved
// now gives back) keeps the director's cards and dealer, its count of games stays, and no
// card is shuffled, so the director's next deals draw the numbers they would have drawn.
TEST_F(SkatTableLeagueDealTest, ANewDealAskedForAtTheDirectorsTableDealsNothingOfItsOwn) {
    ASSERT_NE(PlayersRow(), nullptr);
    SkatController* skat = SkatOf(*PlayersRow());
    ASSERT_NE(skat, nullptr);
    const int own = PlayersSeat();
    skat->NewDeal(false);
    RefreshTable(director, *PlayersRow(), 0);
    ASSERT_EQ(table->phase, TablePhase::kDeal);
    std::uint8_t dealt[kSkatDeckSize] = {};
    std::memcpy(dealt, game->dealCopy, sizeof dealt);
    const int dealer = game->dealer;
    const int games = game->gamesCount;
    ASSERT_EQ(dealer, SeatToView(own, skat->dealer));
    table->SetPhase(TablePhase::kNoGame, 1);
    // Continue draws one number for its sound, and only that one.
    const std::uint32_t state = RandomState();
    SeedRandom(state);
    Random();
    const std::uint32_t afterContinue = RandomState();
    SeedRandom(state);
    Click(kSkatContinue);
    EXPECT_EQ(table->phase, TablePhase::kDeal);
    EXPECT_EQ(RandomState(), afterContinue) << "the table shuffled a deal of its own";
    EXPECT_EQ(std::memcmp(game->dealCopy, dealt, sizeof dealt), 0) << "the shown deal's record";
    EXPECT_EQ(game->dealer, dealer);
    EXPECT_EQ(game->gamesCount, games);
    EXPECT_EQ(table->Shown().Dealer(), dealer) << "the table shows the director's deal";
    EXPECT_EQ(table->OwnFlow(), nullptr);
}

// The Cards Already Played window at the director's table, against the director's flow turned
// to the player's seat: each trick taken (its winner told) with every seat's card in Skat rank
// order, none after them; each trick's leader from the second on, the winner of the trick before;
// and the two cards a declaring player put away.
void ExpectCardsPlayedShowsDirectorsTricks(SkatCardsPlayedPane& pane, const SkatTableFlow& flow,
                                           int own) {
    std::vector<SkatFlowEvent> cards;
    std::vector<int> winners;
    for (const SkatFlowEvent& event : flow.Events()) {
        if (event.kind == SkatFlowEventKind::kCardPlayed)
            cards.push_back(event);
        if (event.kind == SkatFlowEventKind::kTrickWon)
            winners.push_back(event.seat);
    }
    const int taken = static_cast<int>(winners.size());
    for (int trick = 0; trick < 10; ++trick) {
        SCOPED_TRACE(testing::Message() << "trick " << trick + 1);
        for (int seat = 0; seat < kViewSeats; ++seat) {
            int expected = 0;
            for (int at = 3 * trick; trick < taken && at < 3 * trick + 3; ++at)
                if (cards[static_cast<std::size_t>(at)].seat == seat)
                    expected = ToSkatRankOrder(cards[static_cast<std::size_t>(at)].value);
            EXPECT_EQ(pane.GetTrickCard(trick, SeatToView(own, seat)), expected) << "seat " << seat;
        }
        EXPECT_EQ(pane.GetTrickLeader(trick),
                  trick >= 1 && trick <= taken ? SeatToView(own, winners[trick - 1]) : -1);
    }
    const SkatController& deal = *flow.Controller();
    const bool ownGame = deal.gameDeclared && deal.dealState->declarerSeat == own &&
                         deal.dealState->gameType != kSkatRamsch;
    EXPECT_EQ(pane.GetSkatCard(0), ownGame ? ToSkatRankOrder(deal.deck[30]) : 0);
    EXPECT_EQ(pane.GetSkatCard(1), ownGame ? ToSkatRankOrder(deal.deck[31]) : 0);
}

// Through a whole deal (the auction with the player's bids, the declaration, every trick and
// the booking) the table shows the director's flow itself, seen from the player's seat: the
// same object, never a copy; the table's own flow runs no auction beside it, and every bid the
// player makes is one move of the director's auction.
TEST_F(SkatTableLeagueDealTest, TheTableShowsTheDirectorsFlowThroughAWholeDeal) {
    ASSERT_NE(PlayersRow(), nullptr) << "the player's pairing is seated";
    SkatController* skat = SkatOf(*PlayersRow());
    ASSERT_NE(skat, nullptr);
    const int own = PlayersSeat();
    skat->NewDeal(false);
    skat->dealer = static_cast<std::int16_t>(ViewToSeat(own, 1)); // the player is middlehand
    skat->bidLimits[NextSkatSeat(own)] = 20;                      // rearhand bids up to 20
    skat->bidLimits[PreviousSkatSeat(own)] = 0;                   // forehand passes at once
    RefreshTable(director, *PlayersRow(), 0);
    ASSERT_EQ(table->phase, TablePhase::kDeal);
    const int games = SkatScoreHead(skat->listHandle)->count;
    int looks = 0, playersBids = 0, rowsChecked = 0, lastTricksChecked = 0;
    for (int tick = 0; tick < 4 * kTickCap && SkatScoreHead(skat->listHandle)->count == games;
         ++tick) {
        TableRow& row = *PlayersRow();
        ASSERT_TRUE(row.game);
        const SkatSeatView shown = table->Shown();
        ASSERT_EQ(&shown.Flow(), &row.game->flow) << "the director's flow, not a copy";
        EXPECT_EQ(shown.OwnSeat(), own);
        EXPECT_EQ(table->OwnFlow(), nullptr) << "no second flow or auction at the table";
        EXPECT_EQ(shown.SeatToMove(), SeatToView(own, row.game->flow.SeatToMove()));
        ++looks;
        if (table->phase == TablePhase::kDeal) {
            const std::size_t before = row.game->flow.Auction().Moves().size();
            if (Visible(kSkatRaise) && Enabled(kSkatRaise) && table->Shown().Bid() < kPlayersLimit) {
                Click(kSkatRaise);
                ++playersBids;
            } else if (Visible(kSkatHold) && Enabled(kSkatHold) && table->Shown().Bid() <= kPlayersLimit) {
                Click(kSkatHold);
                ++playersBids;
            } else if (Visible(kSkatHandButton) && Enabled(kSkatHandButton)) {
                Click(kSkatHandButton);
                ASSERT_TRUE(Choose(kSkatGameList, gSkatGameNames[kSkatGrandName]));
                Click(kSkatPlay);
            }
            if (playersBids && row.game->flow.Auction().Moves().size() > before) {
                EXPECT_EQ(row.game->flow.Auction().Moves()[before].seat, own)
                    << "the player's bid is the director's auction's next move";
            }
        } else if (table->phase == TablePhase::kPlay && table->putAway) {
            table->HandleCommand(kSkatPutAway);
        } else if (table->phase == TablePhase::kPlay && table->IsHumansTurn()) {
            const std::vector<std::uint8_t> hand = HandRow(0);
            // The row the table lays and reads is the director's row of the player's seat,
            // closed up from its first place.
            std::uint8_t held[10] = {};
            skat->CopyHand(held, own);
            std::multiset<int> dealt(held, held + 10), laid(hand.begin(), hand.end());
            dealt.erase(0);
            laid.erase(0);
            EXPECT_EQ(laid, dealt);
            EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end(),
                                       [](int a, int b) { return a != 0 && b == 0; }));
            ++rowsChecked;
            // The Last Trick window reads the director's deal through the table: the trick
            // whose winner the director told last, turned to the player's seat.
            const std::vector<SkatFlowEvent>& events = row.game->flow.Events();
            const auto won = std::find_if(events.rbegin(), events.rend(), [](const auto& e) {
                return e.kind == SkatFlowEventKind::kTrickWon;
            });
            if (won != events.rend()) {
                Pane* const shellTable = gPaneSlots[0];
                gPaneSlots[0] = table;
                LastTrickPane last;
                last.Init(game.get(), gSettings, nullptr, nullptr);
                std::int16_t cards[kMaxTrickSeats] = {};
                last.GetTrickCards(cards);
                int played = 0;
                for (auto e = won; e != events.rend() && played < 3; ++e)
                    if (e->kind == SkatFlowEventKind::kCardPlayed) {
                        EXPECT_EQ(cards[SeatToView(own, e->seat)], e->value);
                        ++played;
                    }
                EXPECT_EQ(last.GetWinner(), SeatToView(own, won->seat));
                SkatCardsPlayedPane grid;
                grid.InitSide(game.get(), nullptr, gSettings);
                ExpectCardsPlayedShowsDirectorsTricks(grid, row.game->flow, own);
                gPaneSlots[0] = shellTable;
                ++lastTricksChecked;
            }
            for (int place = 1; place <= 10; ++place)
                if (hand[place - 1] && skat->CanPlayCard(own, hand[place - 1])) {
                    table->PlayCardAt(0, 0, place, 1);
                    break;
                }
        }
        director.IdleTick();
    }
    EXPECT_GT(rowsChecked, 0);
    EXPECT_GT(lastTricksChecked, 0);
    EXPECT_GT(playersBids, 0);
    EXPECT_EQ(SkatScoreHead(skat->listHandle)->count, games + 1) << "the deal was booked";
    EXPECT_EQ(skat->dealState->declarerSeat, own);
    EXPECT_EQ(table->Shown().GameBid(), skat->bid) << "the table shows the director's bid";
    EXPECT_GE(skat->bid, 20) << "the player's bids went over rearhand's 20";
    EXPECT_LE(skat->bid, kPlayersLimit);
    EXPECT_GT(looks, 10);
}


// The player is forehand and answers: the seat after it bids first, at the director's next
// tick. The auction's controls are shut until the director's flow waits for the player's move
// and open exactly then, at every tick of the deal; a click that reaches the table before its
// turn (a message on its way as the controls shut) is no move of the player's and changes
// nothing. Once the bid is shown the player passes and the auction goes on to its end.
TEST_F(SkatTableLeagueDealTest, TheAuctionControlsOpenOnlyAtThePlayersTurn) {
    ASSERT_NE(PlayersRow(), nullptr) << "the player's pairing is seated";
    SkatController* skat = SkatOf(*PlayersRow());
    ASSERT_NE(skat, nullptr);
    const int own = PlayersSeat();
    skat->NewDeal(false);
    skat->dealer = static_cast<std::int16_t>(ViewToSeat(own, 2)); // the player is forehand
    skat->bidLimits[own] = 0;
    skat->bidLimits[NextSkatSeat(own)] = 20;
    skat->bidLimits[PreviousSkatSeat(own)] = 0;
    RefreshTable(director, *PlayersRow(), 0);
    ASSERT_EQ(table->phase, TablePhase::kDeal);
    ASSERT_NE(table->Shown().AuctionSeatToMove(), 0) << "the seat after the player bids first";
    for (int id : {kSkatPass, kSkatHold, kSkatRaise, kSkatBidList})
        EXPECT_FALSE(Enabled(id)) << id << " open before the player's turn";
    Click(kSkatPass);
    EXPECT_FALSE(table->Shown().HasPassed(0));
    EXPECT_TRUE(PlayersRow()->game->flow.Auction().Moves().empty()) << "no move of the player's";

    bool passed = false;
    int openTicks = 0;
    for (int tick = 0; tick < kTickCap && PlayersRow()->state < kTableTrickPlay; ++tick) {
        director.IdleTick();
        if (table->phase != TablePhase::kDeal)
            break;
        const SkatTableFlow& flow = PlayersRow()->game->flow;
        const bool due = flow.Stage() == SkatFlowStage::kAuction &&
                         flow.Auction().SeatToMove() == own;
        EXPECT_EQ(Enabled(kSkatPass), due) << "tick " << tick;
        openTicks += due;
        if (!passed && due) {
            Click(kSkatPass);
            passed = true;
            EXPECT_FALSE(Enabled(kSkatPass)) << "shut once the player has passed";
        }
    }
    EXPECT_TRUE(passed) << "the player's Pass was offered at its turn";
    EXPECT_GT(openTicks, 0);
    EXPECT_GE(PlayersRow()->state, kTableTrickPlay) << "the auction went on to its end";
    EXPECT_EQ(skat->dealState->declarerSeat, NextSkatSeat(own));
}

// A pairing of three games played through at the table, the player passing in every auction
// and playing its cards by clicks, acknowledging each result: after each game the table's own
// score list holds every game of the pairing so far, each line the director's booking as the
// player sees the seats (the player seat 0, the seat after it 1), with the director's totals.
// The next deal must not take the last game's line out of the list.
TEST_F(SkatTableLeagueDealTest, TheTablesScoreListKeepsEveryGameOfThePairing) {
    constexpr int kGames = 3;
    director.series.gamesPerPairing = kGames;
    ASSERT_NE(PlayersRow(), nullptr) << "the player's pairing is seated";
    TableRow* row = PlayersRow();
    SkatController* skat = SkatOf(*row);
    ASSERT_NE(skat, nullptr);
    const int own = PlayersSeat();
    // The director's lines and header as each game was booked, turned to the player's view.
    std::vector<SkatScoreRecord> lines;
    SkatScoreHeader head{};
    auto noteBooking = [&] {
        const SkatScoreHeader* at = SkatScoreHead(skat->listHandle);
        if (!at || at->count <= static_cast<std::int32_t>(lines.size()))
            return;
        const SkatScoreRecord& r = *LastSkatScoreRecord(skat->listHandle);
        SkatScoreRecord seen = r;
        for (int view = 0; view < kViewSeats; ++view) {
            const int seat = ViewToSeat(own, view);
            seen.seatValue[view] = r.seatValue[seat];
            head.total[view] = at->total[seat];
            head.tournamentTotal[view] = at->tournamentTotal[seat];
            head.won[view] = at->won[seat];
            head.lost[view] = at->lost[seat];
        }
        seen.declarer = static_cast<std::int16_t>(
            r.declarer >= 0 && r.declarer < kViewSeats ? SeatToView(own, r.declarer) : r.declarer);
        lines.push_back(seen);
        head.count = at->count;
    };
    auto expectTablesList = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(IsSkatScoreListSound(game->listHandle));
        const SkatScoreHeader& list = *SkatScoreHead(game->listHandle);
        ASSERT_EQ(list.count, static_cast<std::int32_t>(lines.size()))
            << "one line for every game of the pairing booked so far";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            const SkatScoreRecord& line = *SkatScoreRecordAt(game->listHandle, static_cast<int>(i));
            EXPECT_EQ(line.declarationWord, lines[i].declarationWord);
            EXPECT_EQ(line.declarer, lines[i].declarer);
            for (int view = 0; view < kViewSeats; ++view)
                EXPECT_EQ(line.seatValue[view], lines[i].seatValue[view]) << view;
        }
        for (int view = 0; view < kViewSeats; ++view) {
            EXPECT_EQ(list.total[view], head.total[view]) << view;
            EXPECT_EQ(list.tournamentTotal[view], head.tournamentTotal[view]) << view;
            EXPECT_EQ(list.won[view], head.won[view]) << view;
            EXPECT_EQ(list.lost[view], head.lost[view]) << view;
        }
    };

    // The score list window and the state line after a game read the director's list as the
    // player's seat sees it: it must read as the table's own list did, and the state line's
    // declarer, result and value as the director booked the game.
    auto expectSeatListAgrees = [&](const char* when, bool atResult) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(IsSkatScoreListSound(game->listHandle));
        Handle turned = nullptr;
        director.FetchSeatScoreList(director.localSeat, &turned);
        ASSERT_NE(turned, nullptr);
        ASSERT_TRUE(IsSkatScoreListSound(turned));
        const SkatScoreHeader& seen = *SkatScoreHead(turned);
        const SkatScoreHeader& kept = *SkatScoreHead(game->listHandle);
        EXPECT_EQ(std::memcmp(&seen, &kept, sizeof seen), 0) << "the header";
        ASSERT_EQ(seen.count, kept.count);
        for (int i = 0; i < kept.count; ++i) {
            const SkatScoreRecord& a = *SkatScoreRecordAt(turned, i);
            const SkatScoreRecord& b = *SkatScoreRecordAt(game->listHandle, i);
            SCOPED_TRACE(testing::Message() << "line " << i);
            EXPECT_EQ(a.declarationWord, b.declarationWord);
            for (int view = 0; view < kViewSeats; ++view)
                EXPECT_EQ(a.seatValue[view], b.seatValue[view]) << view;
            EXPECT_EQ(a.won, b.won);
            EXPECT_EQ(a.declarer, b.declarer);
            EXPECT_EQ(a.dealer, b.dealer);
            EXPECT_EQ(a.flags, b.flags);
        }
        DisposeHandle(turned);
        if (!atResult || lines.empty() || lines.back().declarer < 0 ||
            lines.back().declarer >= kViewSeats)
            return; // a passed deal shows no state line of a game
        const SkatScoreRecord& booked = lines.back();
        int declarer = -1, points = 0;
        bool won = false;
        ASSERT_TRUE(table->ShownLastGame(&declarer, &won, &points));
        EXPECT_EQ(declarer, booked.declarer);
        EXPECT_EQ(won, booked.won != 0);
        EXPECT_EQ(points, booked.seatValue[booked.declarer]);
    };

    std::size_t checked = 0;
    for (int tick = 0; tick < 40 * kTickCap && row->state != kTablePairingDone; ++tick) {
        if (table->phase == TablePhase::kDeal && table->Shown().AuctionSeatToMove() == 0 &&
            Visible(kSkatPass) && Enabled(kSkatPass)) {
            Click(kSkatPass);
        } else if (table->phase == TablePhase::kPlay && table->putAway) {
            table->HandleCommand(kSkatPutAway);
        } else if (table->phase == TablePhase::kPlay && table->IsHumansTurn()) {
            PlayFirstAllowedCard(*skat, own);
        } else if (table->phase == TablePhase::kGameOver && Visible(kSkatContinue) &&
                   Enabled(kSkatContinue)) {
            // The result is shown: the list holds this game too, then the next deal comes.
            if (lines.size() > checked) {
                expectTablesList("at the result");
                expectSeatListAgrees("at the result", true);
                checked = lines.size();
            }
            Click(kSkatContinue);
        }
        noteBooking();
        director.IdleTick();
        noteBooking();
        row = PlayersRow();
        ASSERT_NE(row, nullptr);
        if (HasFatalFailure())
            return;
    }
    ASSERT_EQ(row->state, kTablePairingDone) << "the pairing was played to its end";
    EXPECT_EQ(static_cast<int>(lines.size()), kGames);
    EXPECT_GE(checked, static_cast<std::size_t>(kGames - 1)) << "results seen at the table";
    expectTablesList("after the pairing's end");
    expectSeatListAgrees("after the pairing's end", false);
    const std::vector<std::string> alerts = AlertTexts();
    EXPECT_TRUE(std::any_of(alerts.begin(), alerts.end(), [](const std::string& text) {
        return text.rfind("This pairing has ended.", 0) == 0;
    })) << "the player is told that the pairing has ended";
}

// What the table shows of the director's deal, read against the director's controller turned
// to the player's seat: every seat's cards (the player's row as the table lays it, each row a
// window would lay open, each seat's count), the trick, the bid, the game and its declarer,
// Contra and Re, and what the drawing reads of them: the dealer, the trick's leader, the game's
// name, the hand game and the first trick the plates announce through.
void ExpectTableShowsDirectorsDeal(SkatTablePane& pane, SkatController& director, int own,
                                   int tick) {
    SCOPED_TRACE(testing::Message() << "tick " << tick);
    auto cards = [](const std::uint8_t* row) {
        std::multiset<int> set;
        for (int place = 0; place < 10; ++place)
            if (row[place])
                set.insert(row[place]);
        return set;
    };
    auto held = [&](int seat) {
        std::uint8_t row[10] = {};
        director.CopyHand(row, seat);
        return cards(row);
    };
    auto toView = [own](int seat) { return seat < 0 ? seat : SeatToView(own, seat); };
    const SkatSeatView shown = pane.Shown();
    ASSERT_TRUE(shown.HasDeal());
    EXPECT_EQ(shown.Dealer(), toView(director.dealer));
    std::uint8_t laid[12] = {};
    pane.ShownHandRow(laid);
    EXPECT_EQ(cards(laid), held(own)) << "the player's row";
    for (int view = 0; view < kViewSeats; ++view) {
        SCOPED_TRACE(testing::Message() << "view " << view);
        const int seat = ViewToSeat(own, view);
        std::uint8_t open[10] = {};
        shown.OpenRow(view, open);
        EXPECT_EQ(cards(open), held(seat)) << "the seat's hand";
        EXPECT_EQ(shown.CardCount(view), director.CountHandCards(seat));
        int dealt = 0;
        director.GetTrickCard(seat, &dealt);
        EXPECT_EQ(shown.TrickCard(view), dealt) << "the seat's trick card";
    }
    EXPECT_EQ(shown.GameBid(), director.bid);
    EXPECT_EQ(shown.GameDeclared(), director.gameDeclared != 0);
    EXPECT_EQ(shown.Contra(), director.contra != 0);
    EXPECT_EQ(shown.Re(), director.re != 0);
    if (director.contra)
        EXPECT_EQ(shown.ContraSeat(), toView(director.contraSeat));
    if (!director.gameDeclared || !director.dealState)
        return;
    const SkatDealState& state = *director.dealState;
    EXPECT_EQ(shown.Declaration(), director.GetDeclarationWord());
    EXPECT_EQ(shown.GameType(), state.gameType);
    EXPECT_EQ(pane.GameNameIndex(), SkatGameLine::NameIndex(state));
    EXPECT_EQ(shown.TrickNumber(), state.trickNumber);
    EXPECT_EQ(shown.TrickLeader(), toView(director.LeaderOfShownTrick()));
    if (state.gameType != kSkatRamsch)
        EXPECT_EQ(shown.Declarer(), toView(director.GetDeclarer()));
    EXPECT_EQ(shown.IsHandGame(), director.IsHandGame());
    const int trick = director.player ? director.player->trickNumber : 0;
    EXPECT_EQ(shown.InFirstTrick(), trick == 1 || (trick == 2 && director.IsTrickTaken()));
}

// The player's statistics after a game another seat declared and played out, counted from the
// game's line and its tricks: one game booked, the declarer's loss among the computer's, minus
// half its value; each trick the player took as a defender, and each its partner took, with
// their card points in a suit game or a Grand. Nothing counts as the player's own game.
void ExpectPlayersStatistics(const SkatTableFlow& flow, int own, const SettingsBody& before,
                             const SettingsBody& after) {
    const SkatController& deal = *flow.Controller();
    const SkatScoreRecord& line = *LastSkatScoreRecord(deal.listHandle);
    ASSERT_NE(line.declarer, own);
    const int value = line.seatValue[line.declarer];
    EXPECT_EQ(after.statistics[0] - before.statistics[0], 1);
    EXPECT_EQ(after.statistics[1] - before.statistics[1], value < 0 ? 1 : 0);
    EXPECT_EQ(after.statistics[2], before.statistics[2]);
    EXPECT_EQ(after.statistics[3], before.statistics[3]);
    EXPECT_EQ(after.statisticsValue - before.statisticsValue, -(value / 2));
    const int type = deal.dealState->gameType;
    const bool withPoints = type == kSkatSuitGame || type == kSkatGrand;
    int tricks[3] = {}, points[3] = {};
    for (const SkatFlowEvent& event : flow.Events()) {
        if (event.kind != SkatFlowEventKind::kTrickWon || type == kSkatRamsch)
            continue;
        const int entry = event.seat == own ? 1 : event.seat != line.declarer ? 2 : -1;
        if (entry < 0)
            continue;
        ++tricks[entry];
        points[entry] += withPoints ? event.value : 0;
    }
    for (int entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE(testing::Message() << "entry " << entry);
        EXPECT_EQ(after.statistics[4 + entry] - before.statistics[4 + entry], tricks[entry]);
        EXPECT_EQ(after.statistics[7 + entry] - before.statistics[7 + entry], points[entry]);
    }
    // What the computer would have taken in the player's place: at most one trick a trick.
    int simulated = 0;
    for (int entry = 0; entry < 3; ++entry)
        simulated += after.statisticsCounters[58 + entry] - before.statisticsCounters[58 + entry];
    EXPECT_GE(simulated, 0);
    EXPECT_LE(simulated, 10);
}

// The player passes and the computer seats play their game out at the director's: after every
// tick of the director the table shows the director's deal as the player sees it, moved by
// nothing but the director's deal (the table keeps no flow of its own to move a seat).
TEST_F(SkatTableLeagueDealTest, TheTablesDealIsTheDirectorsAfterEveryTick) {
    ASSERT_NE(PlayersRow(), nullptr);
    SkatController* skat = SkatOf(*PlayersRow());
    ASSERT_NE(skat, nullptr);
    const int own = PlayersSeat();
    for (int deal = 0; deal < kDealCap; ++deal) {
        skat->NewDeal(false);
        if (skat->bidLimits[NextSkatSeat(own)] >= kLowestBid)
            break;
    }
    skat->bidLimits[own] = 0;
    // The player's table keeps the player's statistics (as the main table does).
    game->statisticsMode = 1;
    gSettings->body.individualStats = 1;
    const SettingsBody before = gSettings->body;
    RefreshTable(director, *PlayersRow(), 0);
    ASSERT_EQ(table->phase, TablePhase::kDeal);
    const int games = SkatScoreHead(skat->listHandle)->count;
    int compared = 0;
    for (int tick = 0; tick < 4 * kTickCap && SkatScoreHead(skat->listHandle)->count == games;
         ++tick) {
        director.IdleTick();
        if (table->phase == TablePhase::kDeal && Visible(kSkatPass) && Enabled(kSkatPass))
            Click(kSkatPass);
        else if (table->phase == TablePhase::kPlay && table->putAway)
            table->HandleCommand(kSkatPutAway);
        else if (table->phase == TablePhase::kPlay && table->IsHumansTurn()) {
            PlayFirstAllowedCard(*skat, own);
        }
        if (SkatScoreHead(skat->listHandle)->count != games)
            break;
        ExpectTableShowsDirectorsDeal(*table, *skat, own, tick);
        EXPECT_EQ(table->OwnFlow(), nullptr) << "tick " << tick << ": a flow of the table's own";
        ++compared;
    }
    EXPECT_EQ(SkatScoreHead(skat->listHandle)->count, games + 1) << "the deal was booked";
    EXPECT_GT(compared, 10);
    ExpectPlayersStatistics(PlayersRow()->game->flow, own, before, gSettings->body);
    // The player box names each seat's style at the director's table, not a style of the
    // player's own table.
    const int codes[kViewSeats] = {19, 23, 30};
    for (int seat = 0; seat < kViewSeats; ++seat)
        skat->strategyCodes[seat] = static_cast<std::uint8_t>(codes[seat]);
    for (int view = 0; view < kViewSeats; ++view) {
        SkatPlayerBoxFacts facts;
        ReadSeatFigures(*game, table->Shown(), view, false, &facts);
        EXPECT_EQ(facts.styleCode, codes[(own + view) % kViewSeats]) << "view " << view;
        EXPECT_NE(facts.styleCode, game->strategyCodes[view]) << "view " << view;
    }
}

// The director plays two computer cards and the player's table hears only of the second: it
// shows both all the same, as the director's trick lies.
TEST_F(SkatTableLeagueDealTest, ACardTheTableNeverHeardOfComesWithTheNext) {
    ASSERT_NE(PlayersRow(), nullptr);
    SkatController* skat = SkatOf(*PlayersRow());
    ASSERT_NE(skat, nullptr);
    const int own = PlayersSeat();
    bool tried = false;
    for (int round = 0; round < 20 && !tried; ++round) {
        for (int deal = 0; deal < kDealCap; ++deal) {
            skat->NewDeal(false);
            if (skat->bidLimits[NextSkatSeat(own)] >= kLowestBid)
                break;
        }
        skat->bidLimits[own] = 0;
        skat->dealer = static_cast<std::int16_t>(own); // the seat after the player leads
        RefreshTable(director, *PlayersRow(), 0);
        for (int tick = 0; tick < kTickCap && PlayersRow()->state < kTableTrickPlay; ++tick) {
            director.IdleTick();
            if (Visible(kSkatPass) && Enabled(kSkatPass))
                Click(kSkatPass);
        }
        TableRow& row = *PlayersRow();
        if (row.state != kTableTrickPlay || table->phase != TablePhase::kPlay)
            continue;
        SkatTableFlow& flow = row.game->flow;
        const int first = NextSkatSeat(own), second = PreviousSkatSeat(own);
        if (skat->SeatToPlay() == first) {
            // The two computer seats' cards, up to the player's.
            ASSERT_NE(skat_flow_steps::PlayComputerCards(flow), skat_flow_steps::kNoCardPlayed);
            ASSERT_EQ(skat->SeatToPlay(), own);
        } else if (skat->SeatToPlay() != own) {
            continue; // the computer seats' cards were told already
        }
        int card = 0;
        skat->GetTrickCard(second, &card);
        if (!card)
            continue;
        table->ApplyRemoteCard(SeatToView(own, second), card);
        ExpectTableShowsDirectorsDeal(*table, *skat, own, 0);
        tried = true;
    }
    EXPECT_TRUE(tried) << "no deal let the seats before the player play";
}

// The events of the director's flow by the player's seat, kind by kind.
struct OwnEvents {
    int declared = 0, cards = 0, contra = 0, claims = 0, givenUp = 0;
};
OwnEvents OwnEventsOf(const SkatTableFlow& flow, int own) {
    OwnEvents counted;
    for (const SkatFlowEvent& event : flow.Events()) {
        if (event.seat != own)
            continue;
        counted.declared += event.kind == SkatFlowEventKind::kDeclared;
        counted.cards += event.kind == SkatFlowEventKind::kCardPlayed;
        counted.contra += event.kind == SkatFlowEventKind::kContra;
        counted.claims += event.kind == SkatFlowEventKind::kClaimed;
        counted.givenUp += event.kind == SkatFlowEventKind::kGaveUp;
    }
    return counted;
}

int ClubsName() {
    return (gDeckVariant == 1 ? kSkatSecondSuitNames : 0) + 3;
}

// A game's booking: its declarer of record and the value booked for it.
struct Booking {
    int declarer = -1;
    int value = INT_MIN;
    bool operator==(const Booking&) const = default;
};
Booking LastBooking(const SkatController& skat) {
    const SkatScoreRecord* last = LastSkatScoreRecord(skat.listHandle);
    if (!last || last->declarer < 0 || last->declarer > 2)
        return {};
    return {last->declarer, last->seatValue[last->declarer]};
}

// The same deal at a plain table, every seat a person's, from the same inputs: the director's
// declarer takes the game at 18 (by Hand when `hand`, or as its declaration says) and declares
// the director's game with the two cards the director's declarer put away; the cards and the
// Contra of the director's deal are played and said in their order; then `end`, when given, is
// the last input. Answers the booking.
Booking PlainTableBooking(SettingsBody* rulesBody, const std::uint8_t (&dealt)[kSkatDeckSize],
                          const SkatController& directors, const SkatTableFlow& directorsFlow,
                          bool hand, const SkatMove* end) {
    PlainSkatTable plain;
    if (!plain.Start(rulesBody, dealt, directors, directorsFlow, hand))
        return {};
    SkatTableFlow& flow = plain.flow;
    for (const SkatFlowEvent& event : directorsFlow.Events()) {
        plain.PutAwayFullTrick();
        if (event.kind == SkatFlowEventKind::kDeclared) {
            if (!plain.Declare(directors, event.value))
                return {};
            skat_flow_steps::PutAwayTrick(flow);
        } else if (event.kind == SkatFlowEventKind::kCardPlayed) {
            if (!flow.Apply(SkatMove::Card(event.seat, event.value)))
                return {};
        } else if (event.kind == SkatFlowEventKind::kContra) {
            flow.Apply(SkatMove::Contra(event.seat));
        }
    }
    plain.PutAwayFullTrick();
    if (end && !flow.Apply(*end))
        return {};
    return LastBooking(plain.skat);
}

// What the player does in a deal at the director's table besides bidding and playing cards.
enum class OwnEnd {
    kPlaysOut,
    kClaims,
    kGivesUp,
    kGivesUpUndeclared,
    kGivesUpHandUndeclared,
    kSaysContra
};

// The player's own moves over whole deals of several seeds: as declarer (forehand alone, it
// takes the game by Hand and declares a Grand) it plays out, claims the rest in its third trick;
// it takes the skat and gives up a Clubs game there, or gives its game up before declaring,
// with the skat taken or by Hand; as a defender against a computer's game it says Contra in the
// first trick. Each of its
// declaration, cards, Contra, claim and give-up reaches the director's flow exactly once, as a
// move of the player's seat; after every step the table shows the director's deal as the
// player sees it, the table keeps no flow of its own, and the line the table books is the
// director's booking, seen from the player's seat. A game given up
// books what the same game books at a plain table from the same inputs.
TEST_F(SkatTableLeagueDealTest, ThePlayersOwnMovesReachTheDirectorOnceAndComeBack) {
    rules.body.skatContraOn = gSettings->body.skatContraOn = 1;
    rules.body.skatContraWithoutBid = gSettings->body.skatContraWithoutBid = 1;
    director.series.gamesPerPairing = 40;
    const struct {
        OwnEnd end;
        const char* name;
    } kEnds[] = {{OwnEnd::kPlaysOut, "plays out"},
                 {OwnEnd::kClaims, "claims the rest"},
                 {OwnEnd::kGivesUp, "gives up"},
                 {OwnEnd::kGivesUpUndeclared, "gives up before declaring"},
                 {OwnEnd::kGivesUpHandUndeclared, "gives up a Hand game before declaring"},
                 {OwnEnd::kSaysContra, "says Contra"}};
    int finished = 0;
    for (std::uint32_t seed : {11u, 29u, 47u}) {
        for (const auto& kind : kEnds) {
            SCOPED_TRACE(std::string(kind.name) + ", seed " + std::to_string(seed));
            ASSERT_NE(PlayersRow(), nullptr);
            SkatController* skat = SkatOf(*PlayersRow());
            ASSERT_NE(skat, nullptr);
            const int own = PlayersSeat();
            const bool byHand = kind.end == OwnEnd::kGivesUpHandUndeclared;
            const bool wins = kind.end != OwnEnd::kSaysContra;
            const bool declares = wins && kind.end != OwnEnd::kGivesUpUndeclared && !byHand;
            const bool givesUp = kind.end == OwnEnd::kGivesUp ||
                                 kind.end == OwnEnd::kGivesUpUndeclared || byHand;
            SeedRandom(seed);
            skat->NewDeal(false);
            // Declaring, the player is forehand and both others pass; defending, the seat
            // after the player bids 18 and the other passes.
            skat->dealer = static_cast<std::int16_t>(ViewToSeat(own, wins ? 2 : 0));
            skat->bidLimits[own] = 0;
            skat->bidLimits[NextSkatSeat(own)] = wins ? 0 : 18;
            skat->bidLimits[PreviousSkatSeat(own)] = 0;
            RefreshTable(director, *PlayersRow(), 0);
            ASSERT_EQ(table->phase, TablePhase::kDeal);
            std::uint8_t dealt[kSkatDeckSize] = {};
            std::memcpy(dealt, skat->dealCopy, sizeof dealt);
            const int booked = SkatScoreHead(skat->listHandle)->count;
            const int shownLines = SkatScoreHead(game->listHandle)->count;
            const int faults = TableFaultCount();
            int cardsClicked = 0, contraSaid = 0, claimed = 0, givenUp = 0, declared = 0;
            OwnEvents seen;
            for (int tick = 0; tick < 6 * kTickCap; ++tick) {
                TableRow& row = *PlayersRow();
                const int trick = skat->dealState ? skat->dealState->trickNumber : 0;
                const bool empty = !table->putAway && !table->Shown().TrickCard(0) &&
                                   !table->Shown().TrickCard(1) && !table->Shown().TrickCard(2);
                if (table->phase == TablePhase::kDeal) {
                    if (!declares && wins && Visible(kSkatHandButton) &&
                        Enabled(kSkatHandButton)) {
                        Click(byHand ? kSkatHandButton : kSkatTakeSkat);
                        ASSERT_EQ(table->phase, TablePhase::kBidding);
                        table->GiveUp(0, 0, 0);
                        ++givenUp;
                    } else if (declares && Visible(kSkatHandButton) && Enabled(kSkatHandButton)) {
                        if (kind.end == OwnEnd::kGivesUp) {
                            // A suit game with the skat taken and put back as found.
                            Click(kSkatTakeSkat);
                            MarkDirectorsSkatAsFound(*skat);
                            ASSERT_TRUE(Choose(kSkatGameList, gSkatGameNames[ClubsName()]));
                        } else {
                            Click(kSkatHandButton);
                            ASSERT_TRUE(Choose(kSkatGameList, gSkatGameNames[kSkatGrandName]));
                        }
                        Click(kSkatPlay);
                        ++declared;
                    } else if (!wins && Visible(kSkatPass) && Enabled(kSkatPass)) {
                        Click(kSkatPass);
                    }
                } else if (table->phase == TablePhase::kPlay && table->putAway) {
                    table->HandleCommand(kSkatPutAway);
                } else if (table->phase == TablePhase::kPlay && table->IsHumansTurn()) {
                    if (kind.end == OwnEnd::kSaysContra && !contraSaid) {
                        table->AskContra();
                        ++contraSaid;
                    } else if (kind.end == OwnEnd::kClaims && trick >= 3 && (empty || trick >= 6)) {
                        table->ApplyClaim(0, 0);
                        ++claimed;
                    } else if (kind.end == OwnEnd::kGivesUp && trick >= 3) {
                        table->GiveUp(0, 0, 0);
                        ++givenUp;
                    } else {
                        // A claim of the computer seats may be asked first and end the
                        // game: only a card that left the hand was played.
                        cardsClicked += PlayFirstAllowedCard(*skat, own);
                    }
                }
                ASSERT_EQ(table->OwnFlow(), nullptr) << "tick " << tick;
                if (PlayersRow()->game)
                    seen = OwnEventsOf(PlayersRow()->game->flow, own);
                if (!row.game->flow.IsBooked())
                    ExpectTableShowsDirectorsDeal(*table, *skat, own, tick);
                // The game's last trick books it; the game ends once the trick is put away.
                if (table->Shown().IsBooked() && table->phase != TablePhase::kPlay)
                    break;
                director.IdleTick();
                if (HasFatalFailure() || HasFailure())
                    return;
            }
            if (!wins && !skat->gameDeclared)
                continue; // the computer could not declare: no trick was played
            ++finished;
            EXPECT_EQ(TableFaultCount() - faults, 0) << "the director refused none of the moves";
            EXPECT_EQ(table->phase, TablePhase::kGameOver);
            EXPECT_EQ(seen.declared, declares ? 1 : 0);
            EXPECT_EQ(declared, declares ? 1 : 0);
            EXPECT_EQ(seen.cards, cardsClicked) << "each card the player played, once";
            EXPECT_EQ(seen.contra, contraSaid);
            EXPECT_EQ(seen.claims, claimed);
            EXPECT_EQ(seen.givenUp, givenUp);
            EXPECT_EQ(contraSaid, kind.end == OwnEnd::kSaysContra ? 1 : 0);
            EXPECT_EQ(claimed + givenUp, kind.end == OwnEnd::kClaims || givesUp ? 1 : 0);
            EXPECT_EQ(table->Shown().Contra(), skat->contra != 0);
            // The table's line is the director's, from the player's seat.
            ASSERT_EQ(SkatScoreHead(skat->listHandle)->count, booked + 1);
            ASSERT_EQ(SkatScoreHead(game->listHandle)->count, shownLines + 1);
            const SkatScoreRecord& line = *LastSkatScoreRecord(game->listHandle);
            const SkatScoreRecord& directors = *LastSkatScoreRecord(skat->listHandle);
            EXPECT_EQ(line.declarer, SeatToView(own, directors.declarer));
            EXPECT_EQ(line.declarationWord, directors.declarationWord);
            for (int view = 0; view < kViewSeats; ++view)
                EXPECT_EQ(line.seatValue[view], directors.seatValue[ViewToSeat(own, view)]) << view;
            if (givesUp) {
                const SkatMove givingUp = SkatMove::GiveUp(own, kSkatGiveUpTricks);
                EXPECT_EQ(LastBooking(*skat),
                          PlainTableBooking(&rules.body, dealt, *skat, PlayersRow()->game->flow,
                                            byHand, &givingUp))
                    << "the plain table books the same game as the director";
            }
            // The next deal: the player acknowledges the result.
            Click(kSkatContinue);
            for (int tick = 0; tick < kTickCap && table->phase != TablePhase::kDeal; ++tick)
                director.IdleTick();
        }
    }
    EXPECT_GE(finished, 16) << "deals played to their end";
}

// A computer declarer at the director's table holds every trick (all four Jacks and six Clubs
// from the Ace down) and reports, as it leads, that it takes the rest. The player, a defender,
// is asked as at the plain table, once: conceding ends the game with the concession the plain
// table books from the same inputs; playing on leaves the claim only checked at the director,
// shown at the table, and the game is played out without a second question.
TEST_F(SkatTableLeagueDealTest, AComputersClaimIsPutToThePlayerAsAtThePlainTable) {
    director.series.gamesPerPairing = 40;
    for (const int answer : {kAnswerOk, kAnswerCancel}) {
        const bool concedes = answer == kAnswerOk;
        SCOPED_TRACE(concedes ? "the player concedes" : "the player plays on");
        ASSERT_NE(PlayersRow(), nullptr);
        SkatController* skat = SkatOf(*PlayersRow());
        ASSERT_NE(skat, nullptr);
        const int own = PlayersSeat();
        const int claimer = NextSkatSeat(own);
        std::uint8_t dealt[kSkatDeckSize] = {};
        const std::uint8_t hands[3][10] = {{5, 13, 21, 29, 32, 28, 31, 30, 27, 26},
                                           {1, 2, 3, 4, 6, 7, 8, 9, 10, 11},
                                           {12, 14, 15, 16, 17, 18, 19, 20, 22, 23}};
        const int seats[3] = {claimer, own, PreviousSkatSeat(own)};
        for (int h = 0; h < 3; ++h)
            std::memcpy(dealt + 10 * seats[h], hands[h], 10);
        dealt[30] = 24; // the Spade Ace
        dealt[31] = 25; // the Club Seven
        std::memcpy(skat->dealCopy, dealt, sizeof dealt);
        skat->NewDeal(true);
        skat->dealer = static_cast<std::int16_t>(own); // the claimer leads
        skat->bidLimits[own] = 0;
        skat->bidLimits[claimer] = 30;
        skat->bidLimits[PreviousSkatSeat(own)] = 0;
        RefreshTable(director, *PlayersRow(), 0);
        ASSERT_EQ(table->phase, TablePhase::kDeal);
        const int shownLines = SkatScoreHead(game->listHandle)->count;
        const int faults = TableFaultCount();
        ResetAlertRecorder();
        ScriptAlertAnswers({answer});
        for (int tick = 0; tick < 6 * kTickCap; ++tick) {
            if (table->phase == TablePhase::kDeal && Visible(kSkatPass) && Enabled(kSkatPass)) {
                Click(kSkatPass);
            } else if (table->phase == TablePhase::kPlay && table->putAway) {
                table->HandleCommand(kSkatPutAway);
            } else if (table->phase == TablePhase::kPlay && table->IsHumansTurn()) {
                PlayFirstAllowedCard(*skat, own);
            }
            if (table->Shown().IsBooked() && table->phase != TablePhase::kPlay)
                break;
            director.IdleTick();
            if (HasFatalFailure())
                return;
        }
        char name[256] = {};
        game->GetPlayerNameC(name, SeatToView(own, claimer));
        const std::string question = std::string(name) + ": I get all rest cards. Give you up?";
        const std::vector<std::string> alerts = AlertTexts();
        EXPECT_EQ(std::count(alerts.begin(), alerts.end(), question), 1) << "asked once";
        EXPECT_EQ(TableFaultCount() - faults, 0) << "the director refused no answer";
        EXPECT_EQ(table->phase, TablePhase::kGameOver);
        ASSERT_EQ(skat->dealState->declarerSeat, claimer);
        const SkatTableFlow& flow = PlayersRow()->game->flow;
        int conceded = 0, checked = 0;
        for (const SkatFlowEvent& event : flow.Events()) {
            conceded += event.kind == SkatFlowEventKind::kConceded && event.seat == own;
            checked += event.kind == SkatFlowEventKind::kClaimed && event.seat == claimer &&
                       event.value == 1;
        }
        EXPECT_EQ(conceded, concedes ? 1 : 0);
        EXPECT_EQ(checked, concedes ? 0 : 1) << "played on, the claim is only checked";
        EXPECT_EQ(table->Shown().ClaimActive(), !concedes) << "the table shows the checked claim";
        ASSERT_EQ(SkatScoreHead(game->listHandle)->count, shownLines + 1);
        const SkatScoreRecord& line = *LastSkatScoreRecord(game->listHandle);
        const SkatScoreRecord& directors = *LastSkatScoreRecord(skat->listHandle);
        EXPECT_EQ(line.declarer, SeatToView(own, directors.declarer));
        for (int view = 0; view < kViewSeats; ++view)
            EXPECT_EQ(line.seatValue[view], directors.seatValue[ViewToSeat(own, view)]) << view;
        if (concedes) {
            const SkatMove concession = SkatMove::Concede(own, claimer);
            EXPECT_EQ(LastBooking(*skat),
                      PlainTableBooking(&rules.body, dealt, *skat, flow, false, &concession))
                << "the plain table books the same concession";
        } else {
            EXPECT_TRUE(skat->IsGameOver()) << "played out";
        }
        Click(kSkatContinue);
        for (int tick = 0; tick < kTickCap && table->phase != TablePhase::kDeal; ++tick)
            director.IdleTick();
    }
}

// The pub's house rule offers Contra at any time, and one said at the wrong time loses. The
// player, a defender against a computer's game, says Contra after the first trick: the
// director's table and the player's agree that the game is lost. The director takes the
// Contra and ends the game (no fault reported), the table shows the stop box and the end of
// the game, and the line the table books is the director's: the declarer won.
TEST_F(SkatTableLeagueDealTest, ALateContraUnderTheHouseRuleLosesAtTheDirectorAsAtTheTable) {
    constexpr std::int16_t kContraAtAnyTime = 1 << 1;
    struct StoryModeScope {
        std::uint8_t before = gStoryMode;
        ~StoryModeScope() { gStoryMode = before; }
    } storyMode;
    gStoryMode = 1;
    rules.body.skatContraOn = gSettings->body.skatContraOn = 1;
    rules.body.skatContraWithoutBid = gSettings->body.skatContraWithoutBid = 1;
    rules.body.pubState[1] = gSettings->body.pubState[1] = kContraAtAnyTime;
    director.series.gamesPerPairing = 40;
    int lateContras = 0;
    for (std::uint32_t seed : {11u, 29u, 47u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_NE(PlayersRow(), nullptr);
        SkatController* skat = SkatOf(*PlayersRow());
        ASSERT_NE(skat, nullptr);
        const int own = PlayersSeat();
        SeedRandom(seed);
        skat->NewDeal(false);
        // The seat after the player bids 18 and declares; the player and the other pass.
        skat->dealer = static_cast<std::int16_t>(ViewToSeat(own, 0));
        skat->bidLimits[own] = 0;
        skat->bidLimits[NextSkatSeat(own)] = 18;
        skat->bidLimits[PreviousSkatSeat(own)] = 0;
        RefreshTable(director, *PlayersRow(), 0);
        const int shownLines = SkatScoreHead(game->listHandle)->count;
        const int faults = TableFaultCount();
        bool said = false;
        for (int tick = 0; tick < 6 * kTickCap && !said; ++tick) {
            if (table->phase == TablePhase::kDeal && Visible(kSkatPass) && Enabled(kSkatPass)) {
                Click(kSkatPass);
            } else if (table->phase == TablePhase::kPlay && table->putAway) {
                table->HandleCommand(kSkatPutAway);
            } else if (table->phase == TablePhase::kPlay && table->IsHumansTurn()) {
                if (skat->dealState->trickNumber >= 2) {
                    ResetAlertRecorder();
                    table->AskContra();
                    said = true;
                    break;
                }
                PlayFirstAllowedCard(*skat, own);
            }
            director.IdleTick();
            if (HasFatalFailure())
                return;
        }
        if (!said)
            continue; // the computer could not declare, or the game ended in the first trick
        ++lateContras;
        const TableRow& row = *PlayersRow();
        EXPECT_EQ(TableFaultCount(), faults) << "the director took the Contra";
        EXPECT_EQ(skat->contra, 1);
        EXPECT_EQ(row.game->flow.Stage(), SkatFlowStage::kGameEnd) << "the director's game ended";
        EXPECT_EQ(row.state, kTableGameEnd);
        ASSERT_EQ(RecordedAlerts().size(), 2u);
        EXPECT_EQ(RecordedAlerts()[1].text,
                  "You have made your bid at the wrong time and have lost.");
        EXPECT_EQ(table->phase, TablePhase::kGameOver);
        EXPECT_TRUE(table->Shown().Contra()) << "the table shows the Contra said";
        for (int tick = 0; tick < kTickCap && !table->Shown().IsBooked(); ++tick)
            director.IdleTick();
        ASSERT_TRUE(table->Shown().IsBooked()) << "the table shows the booking";
        ASSERT_EQ(SkatScoreHead(game->listHandle)->count, shownLines + 1);
        const SkatScoreRecord& line = *LastSkatScoreRecord(game->listHandle);
        const SkatScoreRecord& directors = *LastSkatScoreRecord(skat->listHandle);
        EXPECT_EQ(directors.declarer, NextSkatSeat(own));
        EXPECT_EQ(directors.won, 1) << "the defenders' Contra lost them the game";
        EXPECT_EQ(line.declarer, SeatToView(own, directors.declarer));
        for (int view = 0; view < kViewSeats; ++view)
            EXPECT_EQ(line.seatValue[view], directors.seatValue[ViewToSeat(own, view)]) << view;
        Click(kSkatContinue);
        for (int tick = 0; tick < kTickCap && table->phase != TablePhase::kDeal; ++tick)
            director.IdleTick();
    }
    EXPECT_GE(lateContras, 1);
}

} // namespace
} // namespace skat_table
