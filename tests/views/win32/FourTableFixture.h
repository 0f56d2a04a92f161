// The four-player table on the running shell's table window, with a controller double whose
// hands, trick and answers the test sets, a room panel double and the table services replaced
// by recorders (the waits are counted, nothing waits).
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "games/fourseat/FourSeatController.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/WindowHelpers.h"
#include "story/win32/RoomPanel.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"
#include "views/win32/TableFixture.h"
#include "views/common/win32/TableServices.h"

// Runs a real four-player pane against doubles that tests steer through plain public fields. The
// pane asks the controller double for trick, leader and flags, and gets back whatever the test
// last stored. Calls that would advance the game only raise counters, so the state stays put until
// the test changes it. The fixture installs its recorders before it builds the pane, and tests
// then call the sizing and play helpers to reach a known starting point.
class FourSeatDouble : public FourSeatController {
  public:
    int GetTrickLeader() override { return leader; }
    // A seat outside 0 to 3 gives 0, the same answer as a seat that has not played yet.
    int GetTrickCard(int seat) override { return seat >= 0 && seat < 4 ? trick[seat] : 0; }
    bool IsPointLimitReached() override { return pointTarget; }
    bool IsOpenSeries() override { return openSeries; }
    void GetCardCounts(int* counts) override { std::memcpy(counts, cardCounts, sizeof cardCounts); }
    bool IsGameDecided() override { return decided; }
    bool DidHumanWinTrick() override { return humanWonTrick; }
    void EndTrick(bool* changed) override {
        ++tricksEnded;
        *changed = false;
    }
    void ClearTrick() override { ++tricksCleared; }
    void NewSeries() override { ++seriesStarted; }
    // Empties all hands, then fills places from index 0: {5, 9} gives hands[0] = 5 and hands[1] =
    // 9, the rest 0. The cardCounts field does not follow and must be set separately.
    void SetOwnHand(std::initializer_list<int> cards) {
        std::memset(hands, 0, sizeof hands);
        int i = 0;
        for (int card : cards)
            hands[i++] = static_cast<std::uint8_t>(card);
    }
    int leader = 0;
    std::uint8_t trick[4] = {0, 0, 0, 0}; // each seat's card in the current trick
    bool pointTarget = false;
    bool openSeries = false;
    bool decided = false;
    bool humanWonTrick = false;
    int cardCounts[4] = {8, 8, 8, 8};
    int tricksEnded = 0, tricksCleared = 0, seriesStarted = 0;
};

class RoomPanelDouble : public RoomPanel {
  public:
    void OpenCemetery(int kind) override { cemeteries.push_back(kind); }
    std::vector<int> cemeteries;
};

// The trick is the controller double's; a card the human plays is taken when accepted is set.
class FourTableDouble : public FourPlayerTablePane {
  public:
    GameKind GetGameCode() override { return GameKind::kSchafkopf; }
    int GetVisibleCardWidth(int) override { return visibleWidth; }
    // With no controller, or one of another type, the cast gives null and the trick reads as empty
    // with leader 0.
    void GetTrickState(std::uint8_t cards[4], int* leader) override {
        auto* table = dynamic_cast<FourSeatController*>(controller);
        for (int seat = 0; seat < 4; ++seat)
            cards[seat] = table ? static_cast<std::uint8_t>(table->GetTrickCard(seat)) : 0;
        *leader = table ? table->GetTrickLeader() : 0;
    }
    bool PersonCardLegal(int) override { return accept; }
    // The card is recorded and a redraw requested even when accept is false, so an entry in played
    // does not prove the card was taken. The controller's hand is left unchanged.
    bool HumanPlaysCard(int card, bool* redraw, bool) override {
        played.push_back(card);
        *redraw = true;
        return accept;
    }
    void FinishScoreList() override { ++scoreListsFinished; }
    int visibleWidth = 20;
    bool accept = true;
    std::vector<int> played;
    int scoreListsFinished = 0;
};

class FourTableTest : public RunningShell {
  protected:
    void SetUp() override {
        // Must come first, because the settings and the window slot are read further down.
        RunningShell::SetUp();
        savedServices_ = GetTableServices();
        TableServices services;
        services.waitTicks = [this](std::uint32_t ticks) { waits_.push_back(ticks); };
        services.waitDepth = [] { return static_cast<int>(gWaitDepth); };
        services.openLastTrickWindow = [this] { ++lastTrickOpened_; };
        // In place before InitGame, so that waits requested during setup are recorded too.
        SetTableServices(services);
        window_ = gWindowSlots[kTableSlot];
        table_ = new FourTableDouble;
        table_->InitGame(&controller_, gSettings, window_, nullptr, 8, 0, &panel_, 1);
    }
    void TearDown() override {
        // The pane goes first, while its controller, panel and window still exist. The services
        // follow, since the recorders capture this fixture.
        delete table_;
        SetTableServices(savedServices_);
        RunningShell::TearDown();
    }
    // The order matters: settings first, then the pictures and graphics loaded from them, then the
    // bounds, and the controls last, once the window has its new size.
    void UseTableSize(int size, bool fullSize, bool suitsLeft) {
        gSettings->body.cardSize = static_cast<std::int16_t>(size);
        gSettings->body.ownCardsFullSize = fullSize ? 1 : 0;
        gSettings->body.suitsLeft = suitsLeft ? 1 : 0;
        gSettings->ReloadCardPictures();
        table_->LoadTableGraphics();
        RECT bounds;
        table_->GetBounds(&bounds);
        SizeWindow(window_, bounds.right, bounds.bottom + 1);
        table_->LayoutControls(0);
    }
    // Play (kPlay) with the hand dealt and the human to lead.
    void StartPlay(std::initializer_list<int> hand) {
        // Leader and trick are not reset here, so a test that changed them must restore them
        // itself.
        controller_.SetOwnHand(hand);
        table_->SetPhaseValue(TablePhase::kPlay);
        // Drops what an earlier round in the same test may have left: a waiting trick, a chosen
        // card and its frame.
        table_->trickWaiting = 0;
        table_->ClearSelection();
        SetRectEmpty(&table_->selectionRect);
    }
    RECT ItemRect(int item) {
        RECT rect;
        GetItemRectInClient(window_, item, &rect);
        return rect;
    }
    FourSeatDouble controller_;
    RoomPanelDouble panel_;
    FourTableDouble* table_ = nullptr;
    HWND window_ = nullptr;
    TableServices savedServices_;
    std::vector<std::uint32_t> waits_;
    int lastTrickOpened_ = 0;
};
