/*
 * Checks how the table pane keeps and shows its state: phases, gauges, status lines, window title,
 * speech boxes and name plates. The fixture swaps the base fixture's pane for one wired to a
 * scripted controller and a counting room panel, so a test sets the controller's answers, calls
 * the pane, and reads back counters, texts, sounds or pixels. The settings, the tournament
 * director and the sound observer outlive a single pane, so tests that change them mostly put the
 * old values back before they end.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "document/GameDocument.h"
#include "games/common/GameController.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "media/win32/SoundManager.h"
#include "platform/Random.h"
#include "story/Nourishment.h"
#include "story/win32/GaugePane.h"
#include "story/win32/GaugePaneFrame.h"
#include "story/win32/RoomPanel.h"
#include "tournament/TournamentDirector.h"
#include "views/win32/TableFixture.h"

namespace {

// Answers the pane's questions from plain fields that a test sets beforehand, and counts the
// requests for a new game list instead of starting one.
class ControllerDouble : public GameController {
  public:
    void GetDescriptor(char* text) override { std::strcpy(text, descriptor.c_str()); }
    int GetDeclarer() override { return declarer; }
    bool DidHumanWinLastGame() override { return humanWon; }
    int GetLastGameValue() override { return value; }
    void NewGameList() override { ++newLists; }
    std::string descriptor;
    // With 0 the result sound follows humanWon as it stands; the end-of-game test sets 2 to get
    // the answer counted for the declarer's side.
    int declarer = 0;
    bool humanWon = true;
    int value = 30;
    int newLists = 0;
};

class PanelDouble : public RoomPanel {
  public:
    void ResetRoomChoice() override { ++resets; }
    void DisableRoomControls() override { ++disables; }
    int resets = 0, disables = 0;
};

// The doubles are members, so they are still alive when TearDown deletes the pane that points at
// them.
class TableStateTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        controller_.Init(&gSettings->body);
        // The base SetUp has already made a pane with neither controller nor panel. It is deleted
        // and its replacement stored in the same pointer, because the base TearDown deletes
        // whatever table_ holds.
        delete table_;
        table_ = new TestTable;
        table_->InitTable(&controller_, gSettings, gWindowSlots[kTableSlot], &panel_);
    }
    ControllerDouble controller_;
    PanelDouble panel_;
};

// The counters are cumulative, so each expectation also proves that the earlier switches caused no
// extra calls. The second argument of SetPhase is the keep flag: 1 keeps the game list, 0 asks the
// controller for a new one on entering kNoGame.
TEST_F(TableStateTest, PhaseSwitchTellsThePanelAndTheController) {
    EXPECT_EQ(table_->owner, &panel_) << "the room panel is the pane's owner";
    table_->SetPhase(TablePhase::kRoom, 0);
    EXPECT_EQ(panel_.resets, 1);
    EXPECT_EQ(table_->phaseEntered, 0) << "a room scene enters no table phase";
    table_->SetPhase(TablePhase::kLeaving, 0);
    EXPECT_EQ(panel_.disables, 1);
    EXPECT_EQ(table_->phaseEntered, 1);
    table_->SetPhase(TablePhase::kNoGame, 1);
    EXPECT_EQ(controller_.newLists, 0) << "kept list";
    table_->SetPhase(TablePhase::kNoGame, 0);
    EXPECT_EQ(controller_.newLists, 1);
    table_->SetPhase(TablePhase::kPlay, 0);
    EXPECT_EQ(controller_.newLists, 1);
    EXPECT_EQ(panel_.resets, 1);
    EXPECT_EQ(panel_.disables, 1);
}

TEST_F(TableStateTest, GaugesDrawInTheTablesCornerAndThePubStoryRunsTheirIdleStep) {
    const SettingsBody savedBody = gSettings->body;
    const std::uint8_t savedStory = gStoryMode;
    RECT client;
    GetClientRect(table_->window, &client);
    Surface surface(client.right, client.bottom);
    const std::uint32_t background = surface.At(0, 0);
    // A surface pixel is stored as 0xRRGGBB while a COLORREF has red in the low byte, so the frame
    // colour is repacked before comparing. RGB(1, 2, 3), for example, reads back as 0x010203.
    const std::uint32_t frame = GetRValue(kTestFrameColour) << 16 |
                                GetGValue(kTestFrameColour) << 8 | GetBValue(kTestFrameColour);
    auto drawn = [&] { return surface.At(client.right - 1, client.bottom - 1) == frame; };
    // The surface is cleared before every step, so a frame pixel found afterwards was drawn by
    // that step and is not left over from the one before.
    auto draw = [&](auto step) {
        surface.Clear(RGB(1, 2, 3));
        surface.Begin();
        step();
        surface.End();
    };
    GaugePane gauges;
    gauges.InitGauges(gSettings, table_->window);
    UseTestGaugeFrame(gauges);
    draw([&] { table_->Draw(nullptr); });
    EXPECT_FALSE(drawn()) << "no gauge pane: nothing to draw";

    SetGaugePane(table_, &gauges);
    draw([&] { table_->Draw(nullptr); });
    // The frame's bottom-right corner at the client area's.
    EXPECT_TRUE(drawn());
    // These three points pin the frame's size: columns right - 26 to right - 1 and rows bottom -
    // 134 to bottom - 1 belong to it, 26 x 134 pixels, and one pixel further left or up is still
    // background.
    EXPECT_EQ(surface.At(client.right - 26, client.bottom - 134), frame);
    EXPECT_EQ(surface.At(client.right - 27, client.bottom - 1), background);
    EXPECT_EQ(surface.At(client.right - 1, client.bottom - 135), background);

    FluidNeed(gSettings->body) = 2000;
    EnergyNeed(gSettings->body) = 2500;
    const double fluid = gauges.levels->fluid;
    gStoryMode = 0;
    // Two steps 4800 ticks apart would be enough for a decay, as the same pair shows below with
    // the story on. With gStoryMode 0 not even the start time is taken, so lastDecayTick stays 0.
    draw([&] {
        table_->Idle(100000, 0);
        table_->Idle(100000 + 4800, 0);
    });
    EXPECT_FALSE(drawn()) << "outside the pub story the gauges rest";
    EXPECT_EQ(gauges.levels->lastDecayTick, 0);

    gStoryMode = 1;
    draw([&] { table_->Idle(100000, 0); });
    EXPECT_FALSE(drawn()) << "the first step only takes the time";
    draw([&] { table_->Idle(100000 + 4800, 0); });
    EXPECT_TRUE(drawn()) << "decayed and drawn again";
    EXPECT_LT(gauges.levels->fluid, fluid);

    // The gauge pane is a local of this test while the table lives until TearDown, so it has to be
    // detached before it goes out of scope.
    SetGaugePane(table_, nullptr);
    gStoryMode = savedStory;
    gSettings->body = savedBody;
}

// A table is a pub table by the mode it was opened in, not by the choice stored since.
TEST_F(TableStateTest, ThePubStoryNeedsTheTablesModeAndARoomPanel) {
    // In the stored settings 2 stands for chosen and 1 for switched off. Both are set against the
    // opposite value of gStoryMode, so the answer can only come from the latter.
    gSettings->body.storyMode = 2;
    gStoryMode = 0;
    EXPECT_FALSE(IsPubStoryTable(table_)) << "chosen, but this table was opened without it";
    gSettings->body.storyMode = 1;
    gStoryMode = 1;
    EXPECT_TRUE(IsPubStoryTable(table_)) << "switched off after this table was opened";
    table_->roomPanel = nullptr;
    EXPECT_FALSE(IsPubStoryTable(table_)) << "and a room panel";
    gStoryMode = 0;
}

TEST_F(TableStateTest, GameEndWritesTheStatusLinesAndSoundsTheResult) {
    std::vector<int> events;
    // The observer holds a reference to the local vector, so it must be removed before the test
    // returns. Seat -1 means that the result sound belongs to no player.
    SetEventSoundObserver([&](int event, int seat) {
        EXPECT_EQ(seat, -1);
        events.push_back(event);
    });
    std::strcpy(gSettings->body.playerNames[0], "Anna");
    gSettings->body.tableMode = 1;
    gSettings->body.seriesEnd = 1;
    std::memset(gSettings->body.pubState, 0, sizeof gSettings->body.pubState);
    // The amount is what the game's end booked: the capital when the end was entered
    // against the capital after the booking.
    const auto savedDimes = gSettings->body.cashDimes;
    const auto savedCents = gSettings->body.cashCents;
    // The capital is 5000 dimes and 3 cents, that is 500.03. Entering kGameOver with keep flag 0
    // remembers it, and 600 more dimes then give 560.03, a difference of 60.00.
    gSettings->body.cashDimes = 5000;
    gSettings->body.cashCents = 3;
    table_->SetPhase(TablePhase::kGameOver, 0);
    gSettings->body.cashDimes += 600; // a game won books 60.00
    controller_.humanWon = true;
    table_->ShowStateMessage();
    EXPECT_EQ(events, std::vector<int>{1505});
    EXPECT_STREQ(table_->statusTexts[1], "Game of Anna");
    EXPECT_STREQ(table_->statusTexts[2], "won, 30 points, your amount 60.00");
    table_->SetPhase(TablePhase::kGameOver, 0);
    // The second end starts from 560.03. Taking off 465 dimes (46.50) and going from 3 cents to 1
    // (0.02) leaves 513.51, so the text shows -46.52: dimes and cents both count.
    gSettings->body.cashDimes -= 465; // a game lost books 46.47
    gSettings->body.cashCents = 1;
    controller_.humanWon = false;
    controller_.value = -46;
    events.clear();
    table_->ShowStateMessage();
    EXPECT_EQ(events, std::vector<int>{1504});
    EXPECT_STREQ(table_->statusTexts[2], "lost, -46 points, your amount -46.52");
    // A game of a series played for its pot books nothing: a lost game names no gain.
    table_->SetPhase(TablePhase::kGameOver, 0);
    table_->ShowStateMessage();
    EXPECT_STREQ(table_->statusTexts[2], "lost, -46 points, your amount 0.00");
    // A redrawing of the end (keep flag) takes no new starting capital.
    gSettings->body.cashDimes -= 10;
    // The starting capital is still the one from the entry before, so the 10 dimes taken off since
    // then show as -1.00. A fresh entry would have shown 0.00.
    table_->SetPhase(TablePhase::kGameOver, 1);
    table_->ShowStateMessage();
    EXPECT_STREQ(table_->statusTexts[2], "lost, -46 points, your amount -1.00");
    gSettings->body.cashDimes = savedDimes;
    gSettings->body.cashCents = savedCents;
    controller_.value = 30;

    // A table with a declarer counts the declarer's side: the answer is inverted, and now and
    // then a variant of the sound plays.
    controller_.declarer = 2;
    std::set<int> lossSounds, winSounds;
    // The variant is picked at random, so both results are sounded 200 times to make it
    // practically certain that each variant turns up. The exact set comparison also rules out a
    // third sound, and at(0) throws if none was played.
    for (int i = 0; i < 200; ++i) {
        events.clear();
        controller_.humanWon = true;
        table_->ShowStateMessage();
        lossSounds.insert(events.at(0));
        events.clear();
        controller_.humanWon = false;
        table_->ShowStateMessage();
        winSounds.insert(events.at(0));
    }
    EXPECT_EQ(lossSounds, (std::set<int>{1504, 1511}));
    EXPECT_EQ(winSounds, (std::set<int>{1505, 1512}));
    SetEventSoundObserver({});
}

TEST_F(TableStateTest, TitleByTheDirectorsSeriesAndTheDocument) {
    ASSERT_NE(gDirector, nullptr);
    // Reads the caption from the real main window, so the test covers the text as it arrives there
    // and not just as it was composed.
    auto title = [] {
        char text[256] = {};
        GetWindowTextA(gMainWindow, text, sizeof text);
        return std::string(text);
    };
    const std::int16_t mode = gDirector->series.seriesMode;
    gDirector->series.seriesMode = 1;
    controller_.descriptor = "";
    table_->UpdateTitle();
    EXPECT_EQ(title(), "Rodu Zezuv & Ozer Irude") << "no empty brackets without a document";
    controller_.descriptor = "Monday";
    table_->UpdateTitle();
    EXPECT_EQ(title(), "Rodu Zezuv & Ozer Irude (Monday)");
    // The program's Schafkopf controller names the file of the last save or open, else "...".
    SchafkopfDocumentController schafkopf;
    GameDocument document;
    schafkopf.document = &document;
    table_->controller = &schafkopf;
    table_->UpdateTitle();
    EXPECT_EQ(title(), "Rodu Zezuv & Ozer Irude (...)");
    document.path = "C:\\Spiele\\Schaf.dat";
    table_->UpdateTitle();
    EXPECT_EQ(title(), "Rodu Zezuv & Ozer Irude (C:\\Spiele\\Schaf.dat)");
    // The Schafkopf controller and its document are locals, so the pane gets the double back
    // before they are destroyed.
    table_->controller = &controller_;
    gDirector->series.seriesMode = 2;
    table_->UpdateTitle();
    EXPECT_EQ(title(), "Rodu Zezuv & Ozer Irude (League)");
    table_->gameDay = 5;
    table_->UpdateTitle();
    EXPECT_EQ(title(), "Rodu Zezuv & Ozer Irude (League): 5. Day");
    // gameDay is still 5, yet the championship title names no day: the day is added to the league
    // title only.
    gDirector->series.seriesMode = 8;
    table_->UpdateTitle();
    EXPECT_EQ(title(), "Rodu Zezuv & Ozer Irude (Championship)");
    gDirector->series.finalRounds = 1;
    table_->UpdateTitle();
    EXPECT_EQ(title(), "Rodu Zezuv & Ozer Irude (Qualification)");
    gDirector->series.finalRounds = 0;
    gDirector->series.seriesMode = mode;
}

TEST_F(TableStateTest, TransientBoxesHoldTenAndAreEmptied) {
    // Box i has its left edge at i, which tells the boxes apart: the tenth kept one has left 9, so
    // the first ten stay and the later two are dropped.
    for (int i = 0; i < 12; ++i) {
        const RECT box = {i, i, i + 10, i + 10};
        table_->RecordTransientBox(&box);
    }
    EXPECT_EQ(table_->transientBoxCount, 10) << "an eleventh box is not kept";
    EXPECT_EQ(table_->transientBoxes[9].left, 9);
    ClearTransientBoxes(table_);
    EXPECT_EQ(table_->transientBoxCount, 0);
    // A plate text recorded as a speech box.
    table_->DrawNamePlateText(33, "Hello", true);
    ASSERT_EQ(table_->transientBoxCount, 1);
    RECT plate;
    table_->GetElementRect(33, &plate);
    EXPECT_EQ(table_->transientBoxes[0].left, plate.left);
    EXPECT_EQ(table_->transientBoxes[0].top, plate.top);
    table_->DrawNamePlateText(33, "", true);
    EXPECT_EQ(table_->transientBoxCount, 1) << "an empty text draws nothing";
}

// A name too wide even at 9 points is drawn centred over its plate, overhanging both sides;
// a short word written on the plate afterwards leaves none of the name on the cloth.
TEST_F(TableStateTest, ANameTooWideForItsPlateOverhangsCentred) {
    UseTableSize(1);
    Surface surface(700, 300);
    surface.Begin();
    table_->DrawNamePlateText(32, "Maximiliane-Josephine von Hohenzollern-Sigmaringen", false);
    surface.End();
    RECT plate;
    table_->GetElementRect(32, &plate);
    // The start values lie outside any possible hit, so rightmost stays -1 if no text pixel is
    // found. The search takes pure black only, which differs from the surface's 0x010203 ground.
    int leftmost = 700, rightmost = -1;
    for (int y = plate.top; y < plate.bottom; ++y)
        for (int x = 0; x < 700; ++x)
            if (surface.At(x, y) == 0) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    ASSERT_GE(rightmost, 0) << "the name is drawn";
    EXPECT_LT(leftmost, plate.left);
    EXPECT_GT(rightmost, plate.right);
    const int centre = (plate.left + plate.right) / 2;
    // The ink of the first and last letters need not reach the ends of the measured text, hence a
    // tolerance of 3 pixels.
    EXPECT_NEAR((leftmost + rightmost) / 2, centre, 3);

    // The surface is deliberately not cleared, so whatever the second drawing fails to remove of
    // the long name is still there to be counted. One column on either side of the plate is left
    // out of the count.
    surface.Begin();
    table_->DrawNamePlateText(32, "Pass", false);
    surface.End();
    int leftOver = 0;
    for (int y = plate.top; y < plate.bottom; ++y)
        for (int x = 0; x < 700; ++x)
            if ((x < plate.left - 1 || x > plate.right) && surface.At(x, y) == 0)
                ++leftOver;
    EXPECT_EQ(leftOver, 0) << "the long name's ends stay beside the plate";
}

} // namespace
