// The side windows over whole Skat games at the Skat table in practice: Last Trick's labels,
// the Cards Already Played grid, the open cards, the score sheet and the Manual Deal window.
// What the panes draw is read back through the text record and the pixels and compared with
// the test's own log of the tricks, the dealt hands and the score list's bytes.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "DeliveredLists.h"
#include "SkatTestTable.h"
#include "document/GameDocument.h"
#include "games/skat/SkatDocumentController.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/TextRecorder.h"
#include "platform/win32/WindowSlots.h"
#include "shell/win32/ManualDealDialog.h"
#include "shell/win32/WindowManager.h"
#include "views/common/SuitNames.h"
#include "views/common/win32/CardsPlayedPane.h"
#include "views/common/win32/LastTrickPane.h"
#include "views/common/win32/OpenCardsPane.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/skat/win32/ManualDealPane.h"
#include "views/skat/win32/SkatCardsPlayedPane.h"

namespace skat_table {
namespace {

using Cell = std::tuple<std::string, int, int, int>; // text, x, base line, face

// Text style bits of the seats' trick numbers: plain, underline, bold and underline.
constexpr int kSeatFace[3] = {0, 4, 5};

// The grid's column of a natural rank (7 8 9 10 J Q K A) under the letters the window shows:
// J 7 8 9 Q K 10 A in a suit game or Grand, A 7 8 9 10 J Q K in Null.
constexpr int kSuitColumn[8] = {1, 2, 3, 6, 0, 4, 5, 7};
constexpr int kNullColumn[8] = {1, 2, 3, 4, 5, 6, 7, 0};

Cell GridCell(int naturalCard, int number, bool null, int face) {
    const int rank = (naturalCard - 1) % 8, suit = (naturalCard - 1) / 8;
    const int column = null ? kNullColumn[rank] : kSuitColumn[rank];
    return {std::to_string(number), 62 + 30 * column, 28 + 20 * suit, face};
}

// One completed trick as the test logs it: each seat's card (natural order) and the leader.
struct LoggedTrick {
    int cards[3];
    int leader;
    int winner;
};

std::vector<RecordedText> Recorded(Pane& pane, int width, int height) {
    RECT rect = {0, 0, width, height};
    Surface surface(width, height);
    StartTextRecording();
    surface.Begin();
    pane.Draw(&rect);
    surface.End();
    StopTextRecording();
    return RecordedTexts();
}

class SkatSideWindowsTest : public SkatTableTest {
  protected:
    void SetUp() override {
        SkatTableTest::SetUp();
        savedSlot_ = gPaneSlots[0];
        gPaneSlots[0] = table;
        UseDocumentGame();
    }
    void TearDown() override {
        StopTextRecording();
        gPaneSlots[0] = savedSlot_;
        SetDealPaneMaker(nullptr);
        SkatTableTest::TearDown();
        document_.reset();
    }
    // The table over a Skat controller that keeps the game's document, as the program's does.
    void UseDocumentGame() {
        document_ = std::make_unique<GameDocument>();
        document_->Reset(nullptr, nullptr, nullptr, gSettings);
        document_->SetGameKind(GameKind::kSkat);
        auto linked = std::make_unique<SkatDocumentController>();
        ASSERT_TRUE(linked->Initialize(&gSettings->body, 0));
        linked->document = document_.get();
        linked->SetSeatKinds(0, 1, 1);
        for (int seat = 0; seat < 3; ++seat)
            linked->SetPlayerNameC(kNames[seat], seat);
        game = std::move(linked);
        table->InitGame(game.get(), gSettings, window, nullptr, 0, &panel_, 1);
    }
    static SkatTestDeal ShuffledDeal(unsigned seed, int dealer) {
        SkatTestDeal deal = PlainDeal();
        std::mt19937 random(seed);
        std::shuffle(deal.deck, deal.deck + kSkatDeckSize, random);
        deal.dealer = dealer;
        return deal;
    }
    // Plays the game out (the human plays the first card of its row the controller takes),
    // calling check after every step that plays cards and after every trick; logs the tricks.
    void PlayOut(const std::function<void()>& check) {
        for (int trick = 0; trick < 10 && !game->IsGameOver(); ++trick) {
            game->BeginTurn(true);
            const int leader = game->SeatToPlay();
            ASSERT_GE(leader, 0);
            while (game->SeatToPlay() >= 0) {
                if (game->SeatToPlay() == 0) {
                    ASSERT_TRUE(PlayFirstTakenCard()) << "trick " << trick + 1;
                } else {
                    PlayComputers();
                }
                check();
            }
            // The trick taken, then put away by the table.
            game->CompleteTrick();
            game->RecordLastTrick();
            LoggedTrick logged{{game->lastTrickCards[0], game->lastTrickCards[1],
                                game->lastTrickCards[2]},
                               leader, game->SeatToPlay()};
            tricks.push_back(logged);
            check();
        }
        ASSERT_TRUE(game->IsGameOver());
    }
    // The grid the window must show, from the test's log: the trick's number in the style of
    // the seat, italic for the leader from the second trick on (the first trick's leader is
    // not recorded), and the human declarer's skat as a bold 0.
    std::vector<Cell> ExpectedGrid(bool null, const std::vector<int>& humanSkat) const {
        std::vector<Cell> cells;
        for (int card : humanSkat)
            cells.push_back(GridCell(card, 0, null, kStyleBold));
        for (std::size_t j = 0; j < tricks.size(); ++j)
            for (int seat = 0; seat < 3; ++seat) {
                const bool italic = j > 0 && tricks[j].leader == seat;
                cells.push_back(GridCell(tricks[j].cards[seat], static_cast<int>(j) + 1, null,
                                         kSeatFace[seat] | (italic ? 2 : 0)));
            }
        std::sort(cells.begin(), cells.end());
        return cells;
    }
    // Deals from the seed on until the computer declarer takes a game (it may give up).
    bool DealComputerGame(unsigned seed, int declarer) {
        for (unsigned tries = 0; tries < 50; ++tries) {
            Deal(ShuffledDeal(seed + tries, 1));
            EndAuction(declarer, 18, false);
            if (Declare(0, 0, 0))
                return true;
        }
        return false;
    }
    static std::vector<Cell> DrawnGrid(SkatCardsPlayedPane& pane) {
        std::vector<Cell> cells;
        for (const RecordedText& t :
             Recorded(pane, kCardsPlayedClientWidth, kCardsPlayedClientHeight))
            if (t.baseLine >= 28 && t.x > 55)
                cells.emplace_back(t.text, t.x, t.baseLine, t.face);
        std::sort(cells.begin(), cells.end());
        return cells;
    }
    static std::vector<std::string> Letters(SkatCardsPlayedPane& pane) {
        std::vector<std::string> letters;
        for (const RecordedText& t :
             Recorded(pane, kCardsPlayedClientWidth, kCardsPlayedClientHeight))
            if (t.baseLine == 10)
                letters.push_back(t.text);
        return letters;
    }

    std::unique_ptr<GameDocument> document_;
    Pane* savedSlot_ = nullptr;
    std::vector<LoggedTrick> tricks;
};

// ---- Last Trick ----------------------------------------------------------------------------

// The labels under the cards (seats 1, 0, 2 from the left) count the playing order from the
// trick's leader; the winner's name is underlined.
TEST_F(SkatSideWindowsTest, LastTrickLabelsCountFromTheLeaderAndUnderlineTheWinner) {
    Deal(ShuffledDeal(11, 2));
    EndAuction(0, 18, false);
    ASSERT_TRUE(Declare(kDeclGrand, HandRow(0)[0], HandRow(0)[1]));
    LastTrickPane pane;
    pane.Init(game.get(), gSettings, nullptr, nullptr);
    RECT bounds;
    pane.GetBounds(&bounds);
    WindowRect card = {0, 0, 0, 0};
    gSettings->GetCardSetBounds(0, &card);
    const int w = card.right - card.left;
    const int order[3] = {1, 0, 2};
    std::set<int> leaders;
    std::size_t checked = 0;
    // After every trick: the window against the test's log of that trick.
    PlayOut([&] {
        if (tricks.size() == checked)
            return;
        checked = tricks.size();
        const LoggedTrick& trick = tricks.back();
        std::vector<std::string> labels(3);
        std::string underlined;
        for (const RecordedText& t : Recorded(pane, bounds.right, bounds.bottom)) {
            if (t.text.size() == 2 && t.text[1] == '.') {
                const int place = (t.x - 5) / (w + 5);
                ASSERT_EQ(t.x, 5 + place * (w + 5)) << t.text;
                labels[order[place]] = t.text;
            } else if (t.face & 4) {
                underlined = t.text;
            }
        }
        std::vector<std::string> expected(3);
        expected[trick.leader] = "1.";
        expected[(trick.leader + 1) % 3] = "2.";
        expected[(trick.leader + 2) % 3] = "3.";
        EXPECT_EQ(labels, expected) << "trick " << checked << " leader " << trick.leader;
        if (trick.winner >= 0) {
            EXPECT_EQ(underlined, kNames[trick.winner]) << "trick " << checked;
        }
        leaders.insert(trick.leader);
    });
    ASSERT_FALSE(tricks.empty());
    EXPECT_GT(leaders.size(), 1u) << "the deal should let more than one seat lead";
}

// The window shows the trick put away last. A full trick that waits on the table for Put Away
// has gone to its winner already, but the window still shows the trick before it (nothing
// before the first); once put away, by the button, the trick is the window's, the game's last
// trick too. Each trick is led by the winner the window named for the one before, the first
// by forehand.
TEST_F(SkatSideWindowsTest, LastTrickShowsTheTrickPutAwayNotTheOneWaitingOnTheTable) {
    LastTrickPane pane;
    pane.Init(game.get(), gSettings, nullptr, nullptr);
    struct Shown {
        std::vector<int> cards;
        int leader, winner;
    };
    auto shown = [&] {
        std::int16_t cards[kMaxTrickSeats] = {};
        pane.GetTrickCards(cards);
        return Shown{{cards[0], cards[1], cards[2]}, pane.GetLeader(), pane.GetWinner()};
    };
    int playedOut = 0;
    for (unsigned seed = 21; seed < 60 && playedOut < 2; ++seed) {
        const int dealer = static_cast<int>(seed % 3);
        Deal(ShuffledDeal(seed, dealer));
        EndAuction(1, 18, false);
        table->SetPhase(TablePhase::kPlay, 0);
        Shown before = shown();
        ASSERT_EQ(before.cards, std::vector<int>(3, 0)) << "seed " << seed;
        int tricks = 0;
        for (int step = 0; step < 40 && table->phase == TablePhase::kPlay; ++step) {
            if (table->putAway) {
                const std::string trick = "seed " + std::to_string(seed) + " trick " +
                                          std::to_string(tricks + 1);
                const Shown waiting = shown();
                EXPECT_EQ(waiting.cards, before.cards) << trick << " waits";
                EXPECT_EQ(waiting.leader, before.leader) << trick << " waits";
                EXPECT_EQ(waiting.winner, before.winner) << trick << " waits";
                std::vector<int> lying(3);
                for (int seat = 0; seat < 3; ++seat)
                    game->GetTrickCard(seat, &lying[seat]);
                Click(kSkatPutAway);
                ++tricks;
                const Shown now = shown();
                EXPECT_EQ(now.cards, lying) << trick << " put away";
                EXPECT_EQ(now.leader, tricks == 1 ? (dealer + 1) % 3 : before.winner) << trick;
                EXPECT_TRUE(now.winner >= 0 && now.winner < 3) << trick;
                before = now;
                continue;
            }
            ASSERT_TRUE(table->IsHumansTurn()) << "seed " << seed;
            const std::vector<std::uint8_t> row = HandRow(0);
            // The first card the rules allow: a refused card leaves the row as it was.
            for (int place = 1; place <= 10 && HandRow(0) == row; ++place)
                if (row[place - 1])
                    table->PlayCardAt(0, 0, place, 1);
        }
        playedOut += tricks == 10 ? 1 : 0;
    }
    EXPECT_EQ(playedOut, 2) << "two games played out to their last trick";
}

// ---- Cards Already Played -----------------------------------------------------------------

struct PlayedGame {
    const char* name;
    unsigned seed;
    int declarer;             // 0 the human
    SkatDeclarationWord word; // the human's game
};

TEST_F(SkatSideWindowsTest, CardsPlayedFollowsEveryCardOfWholeGamesNullIncluded) {
    const PlayedGame games[] = {{"human suit game", 3, 0, kDeclClubs},
                                {"human Grand", 8, 0, kDeclGrand},
                                {"human Null", 5, 0, kDeclNull},
                                {"computer game", 21, 1, 0},
                                {"computer game", 34, 2, 0}};
    for (const PlayedGame& g : games) {
        SCOPED_TRACE(g.name);
        tricks.clear();
        Deal(ShuffledDeal(g.seed, 1));
        SkatCardsPlayedPane pane;
        pane.InitSide(game.get(), nullptr, gSettings);
        // No game declared: the suit game's letters and no number.
        EXPECT_TRUE(DrawnGrid(pane).empty());
        EXPECT_EQ(Letters(pane), (std::vector<std::string>{" J", " 7", " 8", " 9", " Q", " K",
                                                           "10", "Ace"}));
        std::vector<int> humanSkat;
        if (g.declarer == 0) {
            EndAuction(0, 18, false);
            const std::vector<std::uint8_t> hand = HandRow(0);
            humanSkat = {hand[2], hand[7]};
            ASSERT_TRUE(Declare(g.word, hand[2], hand[7]));
        } else {
            ASSERT_TRUE(DealComputerGame(g.seed, g.declarer));
        }
        const bool null = (game->GetDeclarationWord() & kDeclNullMask) != 0;
        if (g.declarer == 0) {
            EXPECT_EQ(null, g.word == kDeclNull);
        }
        EXPECT_EQ(Letters(pane), null ? (std::vector<std::string>{"Ace", " 7", " 8", " 9", "10",
                                                                   " J", " Q", " K"})
                                      : (std::vector<std::string>{" J", " 7", " 8", " 9", " Q",
                                                                  " K", "10", "Ace"}));
        int steps = 0;
        PlayOut([&] {
            ++steps;
            ASSERT_EQ(DrawnGrid(pane), ExpectedGrid(null, humanSkat)) << "step " << steps;
        });
        EXPECT_GT(steps, 3);
    }
}

// The grid is erased when the Null order first shows, so that no letters of the other order
// stay; later drawings of the same layout draw over what is there.
TEST_F(SkatSideWindowsTest, CardsPlayedErasesOnceOnTheSwitchToNull) {
    Deal(ShuffledDeal(5, 1));
    SkatCardsPlayedPane pane;
    pane.InitSide(game.get(), nullptr, gSettings);
    constexpr COLORREF kMark = RGB(1, 2, 3);
    auto erased = [&] {
        Surface surface(kCardsPlayedClientWidth, kCardsPlayedClientHeight);
        surface.Clear(kMark);
        RECT rect = {0, 0, kCardsPlayedClientWidth, kCardsPlayedClientHeight};
        surface.Begin();
        pane.Draw(&rect);
        surface.End();
        return surface.At(294, 45) != 0x010203;
    };
    EXPECT_TRUE(erased()) << "no game declared";
    EndAuction(0, 18, false);
    const std::vector<std::uint8_t> hand = HandRow(0);
    ASSERT_TRUE(Declare(kDeclNull, hand[0], hand[1]));
    EXPECT_TRUE(erased()) << "the switch to Null";
    EXPECT_FALSE(erased()) << "Null again";
    EXPECT_FALSE(erased());
}

// ---- Open cards ------------------------------------------------------------------------------

// Every cell shows the picture of the card the table lays at that place (the seat's row in the
// table's order); the row holds the seat's dealt cards.
TEST_F(SkatSideWindowsTest, OpenCardsShowTheSeatsHandInTheTablesOrder) {
    const SkatTestDeal deal = ShuffledDeal(17, 0);
    Deal(deal);
    for (const int size : {0, 1}) {
        gSettings->body.cardSize = static_cast<std::int16_t>(size);
        gSettings->body.superSmallCards = 0;
        gSettings->body.ownCardsFullSize = 0;
        gSettings->ReloadCardPictures();
        const int set = size == 0 ? 2 : 0;
        WindowRect b = {0, 0, 0, 0};
        gSettings->GetCardSetBounds(set, &b);
        const int w = b.right - b.left, h = b.bottom - b.top;
        for (const int sorted : {0, 1}) {
            table->sortFlag = static_cast<std::uint8_t>(sorted);
            for (const int player : {1, 2}) {
                SCOPED_TRACE("size " + std::to_string(size) + " sorted " +
                             std::to_string(sorted) + " player " + std::to_string(player));
                OpenCardsPane pane;
                pane.InitSide(game.get(), player, gSettings, table, 10);
                RECT bounds;
                pane.GetBounds(&bounds);
                EXPECT_EQ(bounds.right, 5 * (w + 1) + 1);
                EXPECT_EQ(bounds.bottom, 2 * h + 3);
                Surface drawn(bounds.right, bounds.bottom);
                drawn.Begin();
                pane.Draw(&bounds);
                drawn.End();
                std::vector<std::uint8_t> row(10);
                ASSERT_TRUE(table->ShownSeatRow(player, row.data()));
                EXPECT_EQ(std::multiset<int>(row.begin(), row.end()),
                          std::multiset<int>(deal.deck + 10 * player,
                                             deal.deck + 10 * player + 10));
                for (int place = 0; place < 10; ++place) {
                    const RECT cell = {1 + (place % 5) * (w + 1), 1 + (place / 5) * (h + 1),
                                       1 + (place % 5) * (w + 1) + w,
                                       1 + (place / 5) * (h + 1) + h};
                    Surface expected(bounds.right, bounds.bottom);
                    expected.Begin();
                    DrawPicture(static_cast<HBITMAP>(gSettings->cardPictures[set][row[place]]),
                                &cell);
                    expected.End();
                    EXPECT_TRUE(
                        drawn.SameAs(expected, cell.left, cell.top, cell.left, cell.top, w, h))
                        << "place " << place;
                }
            }
        }
    }
    gSettings->body.cardSize = 1;
    gSettings->ReloadCardPictures();
}

// A claimer's window holds the cards he has at the claim and no more places: seven cards after
// three tricks lie in four columns over three, side by side in the table's order, each cell
// the picture of its card, the window no larger than they are.
TEST_F(SkatSideWindowsTest, AClaimersOpenCardsFitTheCardsHeld) {
    ASSERT_TRUE(DealComputerGame(5, 1));
    for (int trick = 0; trick < 3; ++trick) {
        game->BeginTurn(true);
        while (game->SeatToPlay() >= 0) {
            if (game->SeatToPlay() == 0)
                ASSERT_TRUE(PlayFirstTakenCard());
            else
                PlayComputers();
        }
        game->CompleteTrick();
    }
    gSettings->body.cardSize = 1;
    gSettings->body.superSmallCards = 0;
    gSettings->body.ownCardsFullSize = 0;
    gSettings->ReloadCardPictures();
    WindowRect b = {0, 0, 0, 0};
    gSettings->GetCardSetBounds(0, &b);
    const int w = b.right - b.left, h = b.bottom - b.top;
    for (const int player : {1, 2}) {
        SCOPED_TRACE("player " + std::to_string(player));
        std::uint8_t row[10] = {};
        ASSERT_TRUE(table->ShownSeatRow(player, row));
        std::vector<int> held;
        for (std::uint8_t card : row)
            if (card != 0)
                held.push_back(card);
        ASSERT_EQ(held.size(), 7u) << "three tricks played";
        OpenCardsPane pane;
        pane.InitSide(game.get(), player, gSettings, table, 10);
        pane.FitToHeld();
        RECT bounds;
        pane.GetBounds(&bounds);
        EXPECT_EQ(bounds.right, 4 * (w + 1) + 1);
        EXPECT_EQ(bounds.bottom, 2 * (h + 1) + 1);
        Surface drawn(bounds.right, bounds.bottom);
        drawn.Begin();
        pane.Draw(&bounds);
        drawn.End();
        for (int place = 0; place < 7; ++place) {
            const RECT cell = {1 + (place % 4) * (w + 1), 1 + (place / 4) * (h + 1),
                               1 + (place % 4) * (w + 1) + w, 1 + (place / 4) * (h + 1) + h};
            Surface expected(bounds.right, bounds.bottom);
            expected.Begin();
            DrawPicture(static_cast<HBITMAP>(gSettings->cardPictures[0][held[place]]), &cell);
            expected.End();
            EXPECT_TRUE(drawn.SameAs(expected, cell.left, cell.top, cell.left, cell.top, w, h))
                << "place " << place;
        }
    }
}

// ---- Score sheet -----------------------------------------------------------------------------

TEST_F(SkatSideWindowsTest, ScoreSheetLinesAndTotalsAreTheListsBytes) {
    const PlayedGame games[] = {{"human suit game", 3, 0, kDeclClubs},
                                {"human Null", 5, 0, kDeclNull},
                                {"computer game", 21, 1, 0},
                                {"human Grand", 8, 0, kDeclGrand}};
    // Opponents of fixed adaptive styles: their marks in the header.
    game->SetSeatProfile(19, 1);
    game->SetSeatProfile(29, 2);
    for (const PlayedGame& g : games) {
        tricks.clear();
        if (g.declarer == 0) {
            Deal(ShuffledDeal(g.seed, 1));
            EndAuction(0, 18, false);
            const std::vector<std::uint8_t> hand = HandRow(0);
            ASSERT_TRUE(Declare(g.word, hand[2], hand[7]));
        } else {
            ASSERT_TRUE(DealComputerGame(g.seed, g.declarer));
        }
        PlayOut([] {});
        game->EndGame();
    }
    const SkatScoreHeader head = *SkatScoreHead(game->listHandle);
    ASSERT_EQ(head.count, 4);
    for (const bool tournament : {false, true}) {
        SCOPED_TRACE(tournament ? "tournament totals" : "plain totals");
        gSettings->body.skatTournamentPoints = tournament ? 1 : 0;
        ScoreSheetPane pane;
        pane.InitSide(game.get(), nullptr, gSettings, 0, 0, nullptr);
        const RECT page = {0, 0, 600, 200};
        Surface surface(600, 200);
        StartTextRecording();
        surface.Begin();
        pane.DrawPage(&page, 1);
        surface.End();
        StopTextRecording();
        const int footer = tournament ? 29 : 16;
        std::vector<std::vector<std::string>> values(4), numbers(4), styles(4), totals(2);
        std::vector<std::string> marks;
        for (const RecordedText& t : RecordedTexts()) {
            if (t.baseLine == 13 && t.text.size() == 4 && t.text[0] == ' ')
                marks.push_back(t.text);
            const int line = (t.baseLine - 30) / 15;
            const bool gameLine = t.baseLine >= 30 && (t.baseLine - 30) % 15 == 0 &&
                                  t.baseLine < 200 - footer && line < 4;
            if (gameLine && t.x == 5)
                numbers[line].push_back(t.text);
            else if (gameLine && (t.cell.right == 340 || t.cell.right == 450 ||
                                  t.cell.right == 560))
                values[line].push_back(t.text);
            else if (gameLine && (t.x == 358 || t.x == 468))
                styles[line].push_back(t.text);
            else if (t.baseLine == 200 - footer + 13)
                totals[0].push_back(t.text);
            else if (t.baseLine == 200 - 3)
                totals[1].push_back(t.text);
        }
        // The page starts where the sheet's bar stands: each line holds the record its
        // number names, the next record on the next line.
        ASSERT_EQ(numbers[0].size(), 1u);
        const int first = std::stoi(numbers[0][0]) - 1;
        int shown = 0;
        for (int line = 0; line < 4 && first + line < 4; ++line, ++shown) {
            const SkatScoreRecord& record =
                *SkatScoreRecordAt(game->listHandle, first + line);
            EXPECT_EQ(numbers[line], std::vector<std::string>{std::to_string(first + line + 1)});
            EXPECT_EQ(values[line], (std::vector<std::string>{
                                        std::to_string(record.seatValue[0]),
                                        std::to_string(record.seatValue[1]),
                                        std::to_string(record.seatValue[2])}))
                << "line " << line + 1;
            // Fixed opponents: their styles once, on the first line shown.
            EXPECT_EQ(styles[line].size(), line == 0 ? 2u : 0u) << "line " << line + 1;
        }
        EXPECT_GE(shown, 3);
        // Each narrow name marked by its seat's strategy code in the last record: 19-22
        // " (E)", 29-32 " (P)".
        std::vector<std::string> expectedMarks;
        for (int seat = 0; seat < 3; ++seat) {
            const int code = SkatScoreRecordAt(game->listHandle, 3)->strategyCode[seat];
            if (code >= 19 && code <= 22)
                expectedMarks.push_back(" (E)");
            else if (code >= 29 && code <= 32)
                expectedMarks.push_back(" (P)");
        }
        EXPECT_EQ(SkatScoreRecordAt(game->listHandle, 3)->strategyCode[1], 19);
        EXPECT_EQ(SkatScoreRecordAt(game->listHandle, 3)->strategyCode[2], 29);
        EXPECT_EQ(marks, expectedMarks);
        std::vector<std::string> expectedTotals;
        for (int seat = 0; seat < 3; ++seat)
            expectedTotals.push_back(std::to_string(head.total[seat]));
        EXPECT_EQ(totals[0], expectedTotals);
        std::vector<std::string> expectedSecond;
        if (tournament)
            for (int seat = 0; seat < 3; ++seat)
                for (const long value : {static_cast<long>(head.won[seat]),
                                         static_cast<long>(head.lost[seat]),
                                         static_cast<long>(head.tournamentTotal[seat])})
                    expectedSecond.push_back(std::to_string(value));
        EXPECT_EQ(totals[1], expectedSecond);
    }
    gSettings->body.skatTournamentPoints = 0;
}

// While the director runs the tables, the sheet's refresh takes the list the director keeps
// for the player: a sound one becomes the table's list and is handed to the document; nothing
// delivered, or a list whose length disagrees with its count, changes neither.
TEST_F(SkatSideWindowsTest, ScoreRefreshTakesOnlyASoundListFromTheDirectorForTableAndDocument) {
    const Handle own = game->listHandle;
    ASSERT_TRUE(IsSkatScoreListSound(own));
    Handle handed = nullptr;
    const TableServices kept = GetTableServices();
    TableServices services = kept;
    services.gameListReplaced = [&](Handle list) { handed = list; };
    SetTableServices(services);
    {
        // A table nobody else runs fetches nothing.
        SetScoreSheetFetcher({});
        ScoreSheetPane pane;
        pane.InitSide(game.get(), nullptr, gSettings, 0, 0, nullptr);
        pane.Refresh();
        EXPECT_EQ(game->listHandle, own);
        EXPECT_EQ(handed, nullptr);
    }
    for (const DeliveredList& c : kDeliveredLists) {
        SCOPED_TRACE(c.what);
        Handle delivered = nullptr;
        if (c.count >= 0) {
            delivered = NewHandle(SkatScoreListSize(c.records));
            std::memset(delivered, 0, GetHandleSize(delivered));
            SkatScoreHead(delivered)->count = c.count;
        }
        handed = nullptr;
        SetScoreSheetFetcher([&](GameController*) { return delivered; });
        ScoreSheetPane pane;
        pane.InitSide(game.get(), nullptr, gSettings, 0, 0, nullptr);
        pane.Refresh();
        EXPECT_EQ(game->listHandle, c.taken ? delivered : own);
        EXPECT_EQ(handed, c.taken ? delivered : nullptr);
    }
    SetScoreSheetFetcher({});
    SetTableServices(kept);
}

// The game texts of the list's declaration words and flags.
TEST_F(SkatSideWindowsTest, ScoreSheetNamesTheGameWithItsAnnouncementsAndDoublings) {
    struct Row {
        int word, flags;
        const char* text;
    };
    char clubs[256], diamonds[256], hearts[256];
    GetSuitName(3, clubs);
    GetSuitName(0, diamonds);
    GetSuitName(1, hearts);
    const std::string diamondsHand = std::string(diamonds) + ", Hand";
    const std::string heartsDoubled = std::string(hearts) + ", Re, Contra, Bock round";
    const Row rows[] = {{0x8, 0, clubs},
                        {0x1 | 0x20, 0, diamondsHand.c_str()},
                        {0x10 | 0x20 | 0x40 | 0x80, 0, "Grand, Hand, Schneider, Schwarz"},
                        {0x200, 0, "Null"},
                        {0x1000, 0, "Null Ouvert Hand"},
                        {0x2, 2 | 8 | 0x10, heartsDoubled.c_str()},
                        {0x2000, 0, "All pass"},
                        {0, 8, ""}};
    for (const Row& row : rows) {
        char text[256];
        SkatScoreGameText(text, sizeof text, row.word, row.flags);
        EXPECT_EQ(std::string(text), row.text) << std::hex << row.word;
    }
}

// ---- Manual deal -----------------------------------------------------------------------------

// Opened during the auction the window shows the current hands and the first leader; "OK"
// with a deal laid card by card deals exactly those cards again, the dealer the seat before
// the chosen leader.
TEST_F(SkatSideWindowsTest, ManualDealShowsTheHandsAndReplaysTheLaidDeal) {
    const SkatTestDeal deal = ShuffledDeal(23, 1);
    std::memcpy(game->dealCopy, deal.deck, sizeof game->dealCopy);
    game->dealer = static_cast<std::int16_t>(deal.dealer);
    table->SetPhase(TablePhase::kDeal, 1);
    ASSERT_EQ(table->phase, TablePhase::kDeal);
    SetDealPaneMaker([this](GameKind kind, HWND dialog) -> ManualDealPane* {
        EXPECT_EQ(kind, GameKind::kSkat);
        auto* pane = new ManualDealPaneWin;
        pane->InitSide(game.get(), gSettings, dialog, 32, 3);
        return pane;
    });
    for (const int leader : {0, 2}) {
        SCOPED_TRACE("leader " + std::to_string(leader));
        const std::uint8_t* shown = game->dealCopy;
        std::vector<std::uint8_t> before(shown, shown + 32);
        HWND dialog = CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(kManualDealDialog),
                                         gMainWindow, ManualDealDialogProc, 0);
        ASSERT_NE(dialog, nullptr);
        auto* pane = static_cast<ManualDealPane*>(gPaneSlots[kManualDealSlot]);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(std::vector<std::uint8_t>(pane->placedCards, pane->placedCards + 32), before);
        EXPECT_TRUE(std::all_of(pane->gridCards, pane->gridCards + 32,
                                [](std::uint8_t c) { return c == 0; }));
        EXPECT_EQ(SendDlgItemMessageA(dialog, kDealLeaderCombo, CB_GETCURSEL, 0, 0),
                  (game->dealer + 1) % 3);
        EXPECT_EQ(SendDlgItemMessageA(dialog, kDealLeaderCombo, CB_GETCOUNT, 0, 0), 3);

        // Reset, then lay the deck in an order of the test's choosing.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kDealResetButton, BN_CLICKED), 0);
        std::vector<int> places(32);
        for (int i = 0; i < 32; ++i)
            places[i] = i;
        std::shuffle(places.begin(), places.end(), std::mt19937(99 + leader));
        std::uint8_t laid[32] = {};
        for (int cell = 0; cell < 32; ++cell) {
            const int card = pane->gridCards[cell];
            ASSERT_NE(card, 0);
            pane->MoveCard(0, 0, cell + 1, kFirstPlaceNumber + places[cell], false);
            laid[places[cell]] = static_cast<std::uint8_t>(card);
        }
        ASSERT_EQ(std::vector<std::uint8_t>(pane->placedCards, pane->placedCards + 32),
                  std::vector<std::uint8_t>(laid, laid + 32));
        SendDlgItemMessageA(dialog, kDealLeaderCombo, CB_SETCURSEL, leader, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kDealOkButton, BN_CLICKED), 0);
        DestroyWindow(dialog);

        EXPECT_EQ(table->phase, TablePhase::kDeal);
        EXPECT_EQ(game->dealer, (leader + 2) % 3);
        EXPECT_EQ(game->dealState->trickLeader, leader);
        for (int seat = 0; seat < 3; ++seat) {
            const std::vector<std::uint8_t> row = HandRow(seat);
            EXPECT_EQ(std::multiset<int>(row.begin(), row.end()),
                      std::multiset<int>(laid + 10 * seat, laid + 10 * seat + 10))
                << "seat " << seat;
        }
        EXPECT_EQ(std::multiset<int>({game->deck[30], game->deck[31]}),
                  std::multiset<int>({laid[30], laid[31]}));
    }
}

// Every place lies inside the window, the skat's below the hands too; each row of places is
// named as the first-leader list and the table name that seat: at the Skat table the names of
// seats 2 and 3 trade places, so the third row reads the fourth name.
TEST_F(SkatSideWindowsTest, ManualDealShowsEveryPlaceNamedAsTheLeaderListNamesItsSeat) {
    const SkatTestDeal deal = ShuffledDeal(5, 0);
    std::memcpy(game->dealCopy, deal.deck, sizeof game->dealCopy);
    game->dealer = static_cast<std::int16_t>(deal.dealer);
    table->SetPhase(TablePhase::kDeal, 1);
    // As at the open Skat table, where the names of seats 2 and 3 trade places.
    const std::uint8_t fourSeatTable = gFourPlayerTableOpen;
    gFourPlayerTableOpen = 0;
    const char* names[] = {"Me", "Lena", "Otto", "Vroni"};
    for (int slot = 0; slot < 4; ++slot)
        std::strcpy(gSettings->body.playerNames[slot], names[slot]);
    SetDealPaneMaker([this](GameKind, HWND dialog) -> ManualDealPane* {
        auto* pane = new ManualDealPaneWin;
        pane->InitSide(game.get(), gSettings, dialog, 32, 3);
        return pane;
    });
    HWND dialog = CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(kManualDealDialog),
                                     gMainWindow, ManualDealDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    auto* pane = static_cast<ManualDealPane*>(gPaneSlots[kManualDealSlot]);
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->smallCardsLoaded);
    RECT client;
    GetClientRect(dialog, &client);
    // Every place, the skat's two below the hands too, lies inside the window.
    for (int k = 0; k < 32; ++k) {
        RECT inside;
        EXPECT_TRUE(IntersectRect(&inside, &pane->placeRects[k], &client) &&
                    EqualRect(&inside, &pane->placeRects[k]))
            << "place " << k << " at " << pane->placeRects[k].left << ","
            << pane->placeRects[k].top << " - " << pane->placeRects[k].right << ","
            << pane->placeRects[k].bottom << " in " << client.right << " x " << client.bottom;
    }
    const std::vector<RecordedText> drawn = Recorded(*pane, client.right, client.bottom);
    const char* expected[] = {"Me", "Lena", "Vroni"}; // the names slots 0, 1 and 3 hold
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        char listed[64] = "";
        SendDlgItemMessageA(dialog, kDealLeaderCombo, CB_GETLBTEXT, seat,
                            reinterpret_cast<LPARAM>(listed));
        EXPECT_STREQ(listed, expected[seat]);
        // The name stands just above the seat's first place.
        const RECT& first = pane->placeRects[10 * seat];
        std::string label;
        for (const RecordedText& text : drawn)
            if (text.x == 5 && text.baseLine < first.top && text.baseLine > first.top - 16)
                label = text.text;
        EXPECT_EQ(label, expected[seat]);
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kDealCancelButton, BN_CLICKED), 0);
    DestroyWindow(dialog);
    gFourPlayerTableOpen = fourSeatTable;
}

} // namespace
} // namespace skat_table
