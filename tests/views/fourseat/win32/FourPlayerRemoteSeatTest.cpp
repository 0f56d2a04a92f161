// The four-player tables at a network or director-run table: the human's seat actions go to the
// director (the played card, the end of the game, ready after Put Away, the acknowledgement in
// place of New Deal) and nothing waits for a local Put Away; a local table sends none of them.
// The tables are forced onto the remote path by the settings' network game; the seat actions are
// watched through their observer.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "media/DeckManager.h"
#include "platform/win32/DialogItems.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/OptionRecords.h"
#include "support/AlertRecorder.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/SeatActions.h"
#include "tournament/ThreeSeatTables.h"
#include "views/schafkopf/win32/SchafkopfTableWin.h"
#include "views/win32/DoppelkopfTestTable.h"
#include "views/win32/FourTableFixture.h"

namespace {

constexpr int kRealAnswer = -100;

std::vector<int> Sorted(const std::uint8_t* cards, int count) {
    std::vector<int> sorted;
    for (int i = 0; i < count; ++i)
        if (cards[i])
            sorted.push_back(cards[i]);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// "Name value" for every seat action the tables send.
class SeatActionLog {
  public:
    SeatActionLog() {
        SetSeatActionObserver([this](const SeatAction& action) {
            sent.push_back(std::string(action.name) + " " + std::to_string(action.values[0]));
        });
    }
    ~SeatActionLog() { SetSeatActionObserver(nullptr); }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(sent);
        return taken;
    }
    std::vector<std::string> sent;
};

using Strings = std::vector<std::string>;

// What a local table sends: nothing; a remote table the expected action.
Strings SentIf(bool remote, const std::string& action) {
    return remote ? Strings{action} : Strings{};
}

// ---- Schafkopf -----------------------------------------------------------------------------

// The real controller; a test may refuse the human's card, or let the next computer seat
// before the human claim the rest.
class ScriptedSchafkopf : public SchafkopfController {
  public:
    int PlayHumanCard(int card, int seat) override {
        return answer != kRealAnswer ? answer : SchafkopfController::PlayHumanCard(card, seat);
    }
    bool StepComputerPlay(char* text, char* secondText, int* claimingSeat) override {
        const bool done = SchafkopfController::StepComputerPlay(text, secondText, claimingSeat);
        if (!done && claimBy >= 0) {
            *claimingSeat = claimBy;
            claimBy = -1;
        }
        return done;
    }
    int answer = kRealAnswer;
    int claimBy = -1;
};

// Herz trump: the human holds Sevens and Eights only; seat 1 plays a Herz Solo.
constexpr std::array<std::array<int, 8>, 4> kSchafkopfHands = {{{1, 2, 9, 10, 17, 18, 25, 26},
                                                                {3, 5, 13, 15, 16, 21, 28, 29},
                                                                {4, 6, 7, 8, 11, 12, 14, 20},
                                                                {19, 22, 23, 24, 27, 30, 31, 32}}};
constexpr int kHerz = 1;
constexpr int kSoloSeat = 1;

class SchafkopfRemoteSeatTest : public FourTableTest {
  protected:
    void SetUp() override {
        FourTableTest::SetUp();
        savedVariant_ = gDeckVariant;
        gDeckVariant = 0;
        gSettings->body.soundOn = 0;
        gSettings->body.animationOn = 0;
        gSettings->body.putAwayOn = 0;
        gSettings->body.cardDelay = 0;
        SetSchafkopfOptionDefaults(&options_);
        options_.trumpSuit = kHerz;
        options_.allowedGames = 0x1FFF;
        options_.misplayLoses = 1;
        std::memset(&rules_, 0, sizeof rules_);
        rules_.seriesEnd = 1;
        game_ = std::make_unique<ScriptedSchafkopf>();
        game_->Init(&gSettings->body, &options_, &rules_, false);
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        game_->SetSeatKinds(kinds);
        pane_ = new SchafkopfTableWin;
        pane_->InitSchafkopf(game_.get(), gSettings, window_, nullptr, 0, &panel_, 1);
        ResetAlertRecorder();
    }
    void TearDown() override {
        gSettings->body.networkGame = 0;
        gDeckVariant = savedVariant_;
        delete pane_;
        FourTableTest::TearDown();
    }

    // Seat 1's Herz Solo in play at a remote or a local table, the seat after the dealer to
    // lead; a computer seat before the human may claim the rest on its card.
    void StartGame(int dealer, bool remote, int claimBy = -1) {
        gSettings->body.networkGame = 0;
        game_->answer = kRealAnswer;
        game_->claimBy = claimBy;
        ASSERT_TRUE(DealSolo(*game_, dealer));
        gSettings->body.networkGame = remote ? 1 : 0;
        log_.Take();
        ResetAlertRecorder();
        pane_->SetPhase(TablePhase::kPlay, 0);
        if (claimBy < 0) {
            ASSERT_EQ(pane_->phase, TablePhase::kPlay);
        }
    }
    // The fixed hands dealt by the dealer.
    static void DealHands(SchafkopfController& game, int dealer) {
        std::memset(game.dealtCards, 0, sizeof game.dealtCards);
        for (int seat = 0; seat < 4; ++seat)
            for (int p = 0; p < 8; ++p)
                game.dealtCards[seat * 12 + p] = static_cast<std::uint8_t>(kSchafkopfHands[seat][p]);
        game.dealer = static_cast<std::int16_t>(dealer);
        game.NewDeal(true);
        game.dealer = static_cast<std::int16_t>(dealer);
    }
    // The fixed hands dealt by the dealer, seat 1's Herz Solo in play.
    static bool DealSolo(SchafkopfController& game, int dealer) {
        DealHands(game, dealer);
        for (auto& bid : game.bids)
            bid = kBidNo;
        game.bids[kSoloSeat] = kBidIPlay;
        SchafkopfComputerPlayer* player = game.Game();
        player->seats[kSoloSeat].bid = GameType{kHerz, kWordSuitSolo};
        player->seatCalls[kSoloSeat].suit = -1;
        return game.StartPlay();
    }
    // The director of the series runs the tables while the object lives.
    struct RunsTables {
        explicit RunsTables(TournamentDirector* d) : saved(gDirector) {
            gDirector = d;
            gDirectorRunsTables = 1;
        }
        ~RunsTables() {
            gDirector = saved;
            gDirectorRunsTables = 0;
        }
        TournamentDirector* saved;
    };
    // The director's Schafkopf table of the player (seat 0, player 0) and three computer seats,
    // in the state; the director deletes its controller.
    SchafkopfController* SeatPlayerAtDirectorsTable(FourPlayerDirector& director, int state) {
        director.InstallOptionRecords(nullptr, gSettings, &rules_, &options_, pane_);
        director.SetGameKind(static_cast<std::int8_t>(GameKind::kSchafkopf));
        director.localSeat = 0;
        auto* table = new SchafkopfController;
        table->Init(&gSettings->body, &options_, &rules_, false);
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        table->SetSeatKinds(kinds);
        TableRow row;
        row.controller = table;
        row.state = static_cast<std::uint8_t>(state);
        for (int seat = 0; seat < 4; ++seat) {
            row.players[seat] = static_cast<std::int16_t>(seat);
            row.missing[seat] = seat != 0;
        }
        director.tables.push_back(row);
        return table;
    }
    // The player plays at the pane, each trick its cards in order until one is taken, while
    // the director's table plays the other seats; both tables hold the same cards after every
    // card. Answers the cards played.
    int PlayAtPaneUntilTheGameEnds(const SchafkopfController& table) {
        const int width = game_->handRowWidth;
        int played = 0;
        for (int trick = 1; trick <= 8 && pane_->phase == TablePhase::kPlay; ++trick) {
            SCOPED_TRACE("trick " + std::to_string(trick));
            EXPECT_NE(pane_->inputEnabled, 0) << "the player's turn";
            bool accepted = false;
            for (int p = 0; p < width && !accepted; ++p) {
                const int card = game_->hands[p];
                bool redraw = false;
                accepted = card != 0 && pane_->HumanPlaysCard(card, &redraw, false);
            }
            if (!accepted) {
                ADD_FAILURE() << "no card of the player was taken";
                break;
            }
            ++played;
            for (int seat = 0; seat < 4; ++seat)
                EXPECT_EQ(Sorted(game_->hands + seat * width, width),
                          Sorted(table.hands + seat * width, width))
                    << "seat " << seat;
        }
        return played;
    }
    bool Active(int item) { return IsItemActive(window_, item); }

    std::int16_t savedVariant_ = 0;
    SchafkopfOptions options_{};
    DoppelkopfOptions rules_{};
    std::unique_ptr<ScriptedSchafkopf> game_;
    SchafkopfTableWin* pane_ = nullptr;
    SeatActionLog log_;
};

TEST_F(SchafkopfRemoteSeatTest, TheHumansSeatActionsGoToTheDirectorOnlyAtARemoteTable) {
    for (bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "local");
        // The human leads (seat 3 deals) and plays a card; the three seats answer at once.
        StartGame(3, remote);
        bool redraw = false;
        ASSERT_TRUE(pane_->HumanPlaysCard(1, &redraw, false));
        EXPECT_EQ(log_.Take(), SentIf(remote, "SendCardPlay 1"));
        EXPECT_EQ(pane_->trickWaiting != 0, !remote) << "a remote trick waits for no Put Away";
        EXPECT_EQ(Active(kPutAwayButton), !remote);
        EXPECT_EQ(pane_->inputEnabled != 0, !remote) << "no card before the director's turn";

        pane_->HandleCommand(kPutAwayButton);
        EXPECT_EQ(log_.Take(), SentIf(remote, "SendReadyForNextGame 0"));

        // Another seat giving up is no action of the human's.
        StartGame(3, remote);
        pane_->GiveUp(2, 0, 1);
        EXPECT_EQ(pane_->phase, TablePhase::kGameOver);
        EXPECT_EQ(log_.Take(), Strings{});

        StartGame(3, remote);
        pane_->GiveUp(0, 0, 1);
        EXPECT_EQ(pane_->phase, TablePhase::kGameOver);
        EXPECT_EQ(log_.Take(), SentIf(remote, "ReportGameEnd 0"));

        // New Deal after the game: a remote seat acknowledges and the director deals.
        pane_->HandleCommand(kNewDealButton);
        EXPECT_EQ(log_.Take(), SentIf(remote, "SendSeatAcknowledge 0"));
        if (remote) {
            EXPECT_EQ(pane_->phase, TablePhase::kGameOver);
            EXPECT_FALSE(Active(kNewDealButton));
        } else {
            EXPECT_NE(pane_->phase, TablePhase::kGameOver);
        }
    }
}

// The director plays the player's table apart from the pane (as when another person sits at
// it): each card of the player goes to the director's table, whose computer seats answer; the
// pane shows their cards and tricks and lets the player play again, until the game is over at
// both tables and the director has booked it.
TEST_F(SchafkopfRemoteSeatTest, TheDirectorsTableGivesThePlayerTheTurnBackUntilTheGameEnds) {
    options_.misplayLoses = 0; // a card that does not follow is refused, and the next is tried
    FourPlayerDirector director;
    RunsTables runsTables(&director);
    SchafkopfController* table = SeatPlayerAtDirectorsTable(director, kTableTrickPlay);
    // Seat 3 deals: the player leads.
    ASSERT_TRUE(DealSolo(*table, 3));
    StartGame(3, false);
    ASSERT_EQ(pane_->phase, TablePhase::kPlay);
    const int played = PlayAtPaneUntilTheGameEnds(*table);
    EXPECT_EQ(played, 8) << "one card a trick, eight tricks";
    EXPECT_EQ(pane_->phase, TablePhase::kGameOver);
    EXPECT_EQ(director.tables[0].state, kTableGameEnd);
    ASSERT_TRUE(IsGameListSound(table->gameListHandle));
    EXPECT_EQ(GameListHead(table->gameListHandle)->count, 1) << "the director booked the game";
    EXPECT_EQ(log_.Take().size(), 8u) << "eight cards sent";
}

// The director's table goes from its deal to the next one with the player's decisions coming
// from the pane's doors: the player's pass (the seat action 0), Continue (ready), each card
// played at the pane, and New Deal after the game (the acknowledgement). No message carries the
// director's deal and game to the pane, so the pane is dealt the same hands and given the game
// the director's bidding started.
TEST_F(SchafkopfRemoteSeatTest, TheDirectorsTableGoesFromTheDealToTheNextDeal) {
    options_.misplayLoses = 0;
    FourPlayerDirector director;
    RunsTables runsTables(&director);
    SchafkopfController* table = SeatPlayerAtDirectorsTable(director, 0);
    DealHands(*table, 3); // the player leads
    TableRow& at = director.tables[0];

    director.TableStep(at);
    ASSERT_EQ(at.state, kFourSeatReservations);
    SendFourPlayerSeatAction(0); // the player passes
    EXPECT_EQ(table->GetBid(0), kBidNo);
    director.TableStep(at);
    ASSERT_EQ(at.state, kFourSeatAfterReservations);
    SendReadyForNextGame(); // Continue
    ASSERT_EQ(at.state, kTableTrickPlay) << "the computer seats bid and the game starts";
    const SchafkopfComputerPlayer& started = *table->Game();
    const int declarer = started.declarer;
    ASSERT_GT(declarer, 0) << "a computer seat plays";

    // The pane: the same hands and the game the director started.
    gSettings->body.networkGame = 0;
    DealHands(*game_, 3);
    for (int seat = 0; seat < 4; ++seat)
        game_->bids[seat] = kBidNo;
    game_->bids[declarer] = kBidIPlay;
    game_->Game()->seats[declarer].bid = started.seats[declarer].bid;
    game_->Game()->seatCalls[declarer] = started.seatCalls[declarer];
    ASSERT_TRUE(game_->StartPlay());
    ASSERT_EQ(game_->Game()->declarer, declarer);
    ASSERT_EQ(game_->Game()->gameType.word, started.gameType.word);
    ASSERT_EQ(game_->Game()->gameType.trumpSuit, started.gameType.trumpSuit);
    log_.Take();
    pane_->SetPhase(TablePhase::kPlay, 0);
    ASSERT_EQ(pane_->phase, TablePhase::kPlay);
    pane_->NoteRemoteTurn();

    const int played = PlayAtPaneUntilTheGameEnds(*table);
    // The game the computer chose may be decided before the last trick (a Beg): both tables
    // end it together.
    EXPECT_GE(played, 1);
    EXPECT_TRUE(table->IsGameDecided());
    EXPECT_EQ(pane_->phase, TablePhase::kGameOver);
    ASSERT_EQ(at.state, kTableGameEnd);
    ASSERT_EQ(GameListHead(table->gameListHandle)->count, 1);

    // The next deal waits for the player's New Deal, which only acknowledges at the pane.
    director.TableStep(at);
    EXPECT_EQ(at.state, kTableGameEnd);
    log_.Take();
    pane_->HandleCommand(kNewDealButton);
    EXPECT_EQ(log_.Take(), Strings{"SendSeatAcknowledge 0"});
    director.TableStep(at);
    EXPECT_EQ(at.state, kFourSeatReservations) << "the next deal";
    EXPECT_EQ(GameListHead(table->gameListHandle)->count, 1);
    const int width = table->handRowWidth;
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(Sorted(table->hands + seat * width, width).size(), 8u) << "seat " << seat;
    EXPECT_EQ(table->GetBid(0), kBidNotAsked) << "the player answers the new deal afresh";
}

TEST_F(SchafkopfRemoteSeatTest, AGameEndedByTheMisplayRuleIsReportedPlayedOut) {
    for (bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "local");
        StartGame(3, remote);
        game_->answer = 0; // refused: not following suit
        bool redraw = false;
        EXPECT_FALSE(pane_->HumanPlaysCard(1, &redraw, false));
        EXPECT_EQ(pane_->phase, TablePhase::kGameOver);
        EXPECT_EQ(log_.Take(), SentIf(remote, "ReportGameEnd 1"));
    }
}

} // namespace

// ---- Doppelkopf ----------------------------------------------------------------------------

namespace dk_table {
namespace {

constexpr int kJack = 4, kQueen = 5, kTen = 7, kAce = 8;
constexpr int kDiamonds = 0, kHearts = 1, kSpades = 2, kClubs = 3;

// Both Club Queens and three plain Aces.
const std::vector<int> kQueensHand = {
    Card(kClubs, kQueen),    Card(kClubs, kQueen), Card(kSpades, kQueen), Card(kHearts, kQueen),
    Card(kDiamonds, kQueen), Card(kClubs, kJack),  Card(kHearts, kTen),   Card(kDiamonds, kAce),
    Card(kDiamonds, kTen),   Card(kClubs, kAce),   Card(kSpades, kAce),   Card(kHearts, kAce)};

// The table whose claim answer a test may call.
class ClaimAnsweringTable : public DoppelkopfTestTable {
  public:
    using DoppelkopfTablePane::AnswerComputerClaim;
};

class DoppelkopfRemoteSeatTest : public DoppelkopfTableTest {
  protected:
    void TearDown() override {
        gSettings->body.networkGame = 0;
        DoppelkopfTableTest::TearDown();
    }
    // A fresh table in a normal game, nobody reserving; the computer seats play when let.
    // Then the table is made remote or left local.
    void StartNormalGame(int dealer, bool computerMoves, bool remote) {
        gSettings->body.networkGame = 0;
        MakeTable();
        delete table;
        claimTable = new ClaimAnsweringTable;
        table = claimTable;
        gDkTable = table;
        table->InitDoppelkopf(game.get(), gSettings, window, nullptr, 0, &panel_, 1);
        UseTableSize(gSettings->body.cardSize);
        table->computerMoves = computerMoves;
        FixHands(kQueensHand, dealer);
        for (int seat = 1; seat < 4; ++seat)
            game->reservations[seat] = {true, {0, kWordNormal}};
        Deal();
        ASSERT_TRUE(Active(kDkPassButton));
        Click(kDkPassButton);
        if (Active(kDkContinueButton))
            Click(kDkContinueButton);
        ASSERT_EQ(table->phase, TablePhase::kPlay);
        gSettings->body.networkGame = remote ? 1 : 0;
        log.Take();
        ResetAlertRecorder();
    }
    int CardNotFollowing() {
        for (int card : Hand(0))
            if (game->player->IsLegalCard(0, card) != 1)
                return card;
        return 0;
    }
    ClaimAnsweringTable* claimTable = nullptr;
    SeatActionLog log;
};

TEST_F(DoppelkopfRemoteSeatTest, TheHumansSeatActionsGoToTheDirectorOnlyAtARemoteTable) {
    const int card = Card(kClubs, kAce);
    for (bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "local");
        // The human leads (seat 3 deals); the others follow at once.
        StartNormalGame(3, true, remote);
        bool redraw = false;
        ASSERT_TRUE(table->DoppelkopfTablePane::HumanPlaysCard(card, &redraw, false));
        EXPECT_EQ(log.Take(), SentIf(remote, "SendCardPlay " + std::to_string(card)));
        EXPECT_EQ(table->trickWaiting != 0, !remote) << "a remote trick waits for no Put Away";
        EXPECT_EQ(Active(kPutAwayButton), !remote);
        EXPECT_EQ(table->inputEnabled != 0, !remote) << "no card before the director's turn";

        table->HandleCommand(kPutAwayButton);
        EXPECT_EQ(log.Take(), SentIf(remote, "SendReadyForNextGame 0"));

        StartNormalGame(3, false, remote);
        table->DoppelkopfTablePane::GiveUp(1, 0, 1);
        EXPECT_EQ(table->phase, TablePhase::kGameOver);
        EXPECT_EQ(log.Take(), Strings{});

        StartNormalGame(3, false, remote);
        table->DoppelkopfTablePane::GiveUp(0, 0, 1);
        EXPECT_EQ(table->phase, TablePhase::kGameOver);
        EXPECT_EQ(log.Take(), SentIf(remote, "ReportGameEnd 0"));

        table->HandleCommand(kNewDealButton);
        EXPECT_EQ(log.Take(), SentIf(remote, "SendSeatAcknowledge 0"));
        if (remote) {
            EXPECT_EQ(table->phase, TablePhase::kGameOver);
            EXPECT_FALSE(Active(kNewDealButton));
        } else {
            EXPECT_NE(table->phase, TablePhase::kGameOver);
        }
    }
}

// The human's answer to the reservations: at a remote table it also goes out as the seat's
// signal, 0 for "Pass" and 1 for "Reservation"; a local table sends nothing.
TEST_F(DoppelkopfRemoteSeatTest, TheReservationAnswerIsSentAsTheSeatsSignalAtARemoteTable) {
    for (bool remote : {false, true})
        for (int button : {kDkPassButton, kDkReservationButton}) {
            SCOPED_TRACE(testing::Message() << (remote ? "remote " : "local ") << button);
            gSettings->body.networkGame = 0;
            MakeTable();
            FixHands(kQueensHand, 3);
            for (int seat = 1; seat < 4; ++seat)
                game->reservations[seat] = {true, {0, kWordNormal}};
            Deal();
            ASSERT_TRUE(Active(button));
            gSettings->body.networkGame = remote ? 1 : 0;
            log.Take();
            Click(button);
            EXPECT_FALSE(Active(kDkPassButton));
            EXPECT_FALSE(Active(kDkReservationButton));
            const int signal = button == kDkReservationButton ? 1 : 0;
            EXPECT_EQ(log.Take(), SentIf(remote, "SendSeatSignal " + std::to_string(signal)));
        }
}

TEST_F(DoppelkopfRemoteSeatTest, AGameEndedByTheMisplayRuleOrAClaimIsReportedPlayedOut) {
    options.misplayLoses = 1;
    for (bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "local");
        // Seat 1 leads (the human deals) and the human must follow.
        StartNormalGame(0, true, remote);
        const int wrong = CardNotFollowing();
        ASSERT_NE(wrong, 0);
        bool redraw = false;
        EXPECT_FALSE(table->DoppelkopfTablePane::HumanPlaysCard(wrong, &redraw, false));
        EXPECT_EQ(table->phase, TablePhase::kGameOver);
        EXPECT_EQ(log.Take(), SentIf(remote, "ReportGameEnd 1"));

        // A claim against the human: given up with OK, played on with Cancel.
        for (int answer : {kAnswerOk, kAnswerCancel}) {
            StartNormalGame(3, false, remote);
            const int against = game->FindOpponentSeat(0);
            ASSERT_GT(against, 0);
            ScriptAlertAnswers({answer});
            const bool ended = claimTable->AnswerComputerClaim(against);
            EXPECT_EQ(ended, answer == kAnswerOk);
            EXPECT_EQ(log.Take(), ended ? SentIf(remote, "ReportGameEnd 1") : Strings{});
        }
    }
}

} // namespace
} // namespace dk_table
