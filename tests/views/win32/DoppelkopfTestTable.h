// The Doppelkopf table on a window of its own dialog (1516), driven by window messages, over a
// real Doppelkopf controller: every deal is a keep-cards deal of the test's hands, the computer
// seats' reservations and pick-up answers may be scripted (else the computer player decides),
// the waits are counted and never wait, and the human's card goes to the controller. Play
// itself stops at the first card: what the table leaves is the controller's game.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "media/win32/SoundManager.h"
#include "platform/Random.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Input.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"
#include "shell/win32/RunningShell.h"
#include "story/win32/RoomPanel.h"
#include "tournament/AutoPlay.h"
#include "views/common/win32/TableServices.h"
#include "views/doppelkopf/win32/DoppelkopfTableWin.h"
#include "views/win32/ScriptedDoppelkopf.h"

namespace dk_table {

class DoppelkopfTestTable : public DoppelkopfTableWin {
  public:
    bool HumanPlaysCard(int card, bool* redraw, bool secondCopy) override {
        played.push_back(card);
        if (tablePlays)
            return DoppelkopfTablePane::HumanPlaysCard(card, redraw, secondCopy);
        *redraw = true;
        return Doppelkopf()->PlayHumanCard(card, 0) == 1;
    }
    void GiveUp(int seat, int, int) override { gaveUp.push_back(seat); }
    // The computer seats play only when a test lets them: else play stops at the first card.
    void RunComputerMoves() override {
        if (computerMoves)
            DoppelkopfTablePane::RunComputerMoves();
        else
            FourPlayerTablePane::RunComputerMoves();
    }
    bool computerMoves = false;
    // The human's card goes through the table's own play (the game goes on to the next turn).
    bool tablePlays = false;
    using DoppelkopfTablePane::PaceNewAnnouncements;
    using DoppelkopfTablePane::GameInfoDetails;
    using FourPlayerTablePane::CopyOwnHand;
    void Draw(const RECT* rect) override {
        // Which reservation buttons the deal's drawing saw: shown before or after the deal.
        if (phase == TablePhase::kDealing)
            buttonsAtDeal = IsWindowVisible(GetDlgItem(window, kDkPassButton)) != 0;
        DoppelkopfTablePane::Draw(rect);
    }
    std::vector<int> played;
    std::vector<int> gaveUp;
    int buttonsAtDeal = -1;
};

// The window's procedure hands the table's messages to the table window as the shell does.
inline DoppelkopfTestTable* gDkTable = nullptr;

inline INT_PTR CALLBACK DkTableProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!gDkTable)
        return message == WM_INITDIALOG;
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED ||
            (LOWORD(wParam) == kDkGameTypesCombo && HIWORD(wParam) == CBN_SELENDOK))
            gDkTable->HandleCommand(LOWORD(wParam));
        return TRUE;
    case WM_CHAR:
        gDkTable->HandleKey(static_cast<std::int8_t>(wParam));
        return TRUE;
    case WM_RBUTTONDOWN:
        gDkTable->HandleRightClick();
        return TRUE;
    case WM_MBUTTONDOWN:
        gDkTable->HandleMiddleClick();
        return TRUE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        gDkTable->HandleMouseEvent(static_cast<short>(LOWORD(lParam)),
                                   static_cast<short>(HIWORD(lParam)), 0, message);
        return TRUE;
    default:
        return FALSE;
    }
}

class DoppelkopfTableTest : public RunningShell {
  public:
    void SetUp() override {
        RunningShell::SetUp();
        SeedRandom(4711);
        savedServices_ = GetTableServices();
        TableServices services;
        services.waitTicks = [this](std::uint32_t ticks) { waits.push_back(ticks); };
        services.waitDepth = [] { return static_cast<int>(gWaitDepth); };
        SetTableServices(services);
        SetEventSoundObserver([this](int event, int seat) { sounds.push_back({event, seat}); });
        SetSeatWordObserver([this](int seat, const char* text) { words.push_back({seat, text}); });
        gSettings->body.cardDelay = 0;
        gSettings->body.animationOn = 0;
        gSettings->body.putAwayOn = 0;
        gSettings->body.singleClickPlay = 1;

        SetDialogueOptions(&options);
        window = CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(kDoppelkopfTableTemplate),
                                    gMainWindow, DkTableProc, 0);
        ASSERT_NE(window, nullptr);
        gSettings->body.cardSize = 1;
        MakeTable();
        ShowWindow(window, SW_SHOWNA);
    }
    void TearDown() override {
        gDkTable = nullptr;
        delete table;
        if (window)
            DestroyWindow(window);
        game.reset();
        SetSeatWordObserver(nullptr);
        SetEventSoundObserver(nullptr);
        SetTableServices(savedServices_);
        gKeyFlags.function[4] = 0;
        gStoryMode = 0;
        RunningShell::TearDown();
    }

    // A new controller and table with the options as they stand, at the current size.
    void MakeTable() {
        gDkTable = nullptr;
        delete table;
        table = nullptr;
        game = std::make_unique<ScriptedDoppelkopf>();
        ASSERT_TRUE(game->Init(&gSettings->body, &options, false, true));
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        game->SetSeatKinds(kinds);
        table = new DoppelkopfTestTable;
        gDkTable = table;
        table->InitDoppelkopf(game.get(), gSettings, window, nullptr, 0, &panel_, 1);
        UseTableSize(gSettings->body.cardSize);
        words.clear();
        sounds.clear();
        waits.clear();
        ResetAlertRecorder();
    }

    // The table of a person at another program's host: no exchange between two computer seats
    // (the host's deal stays the one dealt), the settings' network game on, and no computer-only
    // game of this program's own running beside it.
    void MakeRemoteTable() {
        options.cardExchange = 0;
        MakeTable();
        gSettings->body.networkGame = 1;
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
    }

    void UseTableSize(int size) {
        gSettings->body.cardSize = static_cast<std::int16_t>(size);
        gSettings->ReloadCardPictures();
        table->LoadTableGraphics();
        RECT bounds;
        table->GetBounds(&bounds);
        SetWindowPos(window, nullptr, 0, 0, bounds.right, bounds.bottom + 1,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        table->LayoutControls(0);
    }

    // The human's twelve cards; the other 36 go round from seat 1 in the deck's order.
    void FixHands(const std::vector<int>& human, int dealer) {
        FixDoppelkopfHands(*game, human, dealer);
    }
    void Deal() {
        table->keepCardsNextDeal = 1;
        table->SetPhase(TablePhase::kDeal, 0);
    }

    // Window messages, as a click, a key or a mouse button gives them.
    void Click(int item) {
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(item, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, item)));
    }
    void ChooseRow(int code) {
        for (int row = 0; row < kGameTypeRowCount; ++row)
            if (table->gameTypeRows[row] == code) {
                SendDlgItemMessageA(window, kDkGameTypesCombo, CB_SETCURSEL, row, 0);
                SendMessageA(window, WM_COMMAND, MAKEWPARAM(kDkGameTypesCombo, CBN_SELENDOK),
                             reinterpret_cast<LPARAM>(GetDlgItem(window, kDkGameTypesCombo)));
                return;
            }
        ADD_FAILURE() << "no row of code " << code;
    }
    void CheckRadio(int suit) {
        CheckItem(window, kDkDiamondButton + suit, true);
        Click(kDkDiamondButton + suit);
    }
    void Key(char key) { SendMessageA(window, WM_CHAR, static_cast<std::uint8_t>(key), 0); }
    bool Active(int item) { return IsItemActive(window, item); }
    std::vector<int> Hand(int seat) {
        std::vector<int> cards;
        for (std::uint8_t card : game->player->seats[seat].hand)
            if (card)
                cards.push_back(card);
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    // Every card twice in the four hands, twelve a hand.
    void ExpectWholeDeck() {
        int seen[33] = {};
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(Hand(seat).size(), 12u) << "seat " << seat;
            for (int card : Hand(seat))
                ++seen[card];
        }
        for (int suit = 0; suit < 4; ++suit)
            for (int step = 3; step <= 8; ++step)
                EXPECT_EQ(seen[Card(suit, step)], 2) << "card " << Card(suit, step);
    }
    // The game played out by the human's suggested cards: at each of the human's turns the
    // suggestion, then Return, which must play the suggested card (framed at its place of the
    // hand, and one the rules allow); finished tricks put away by the button; tick runs
    // before every step (a director's timer). Every third turn the table changes its size
    // between the two keys, every fourth a press chooses another card before the suggestion.
    // turns counts the human's turns, lateTurns those from the seventh trick on.
    void PlayOutBySuggestion(const std::function<void()>& tick, int& turns, int& lateTurns) {
        int size = gSettings->body.cardSize;
        for (int step = 0; step < 100 && table->phase == TablePhase::kPlay; ++step) {
            tick();
            if (table->trickWaiting) {
                Click(kPutAwayButton);
                continue;
            }
            ASSERT_EQ(table->Flow().SeatToMove(), 0) << "the table waits for the human's card";
            ComputerPlayer& g = *game->player;
            const std::string what = "trick " + std::to_string(g.trickNumber);
            std::uint8_t cards[kMaxHandCards];
            if (turns % 4 == 3) {
                table->CopyOwnHand(cards);
                const auto held = std::find_if(cards, cards + kMaxHandCards,
                                               [](std::uint8_t card) { return card != 0; });
                table->PlayCardAt(0, 0, static_cast<int>(held - cards) + 1, 0);
            }
            table->Suggest();
            const int suggested = table->selection;
            ASSERT_GT(suggested, 0) << what;
            EXPECT_GT(g.IsLegalCard(0, suggested), 0) << what << ": suggested " << suggested;
            const int place = table->FindSelectedCard();
            table->CopyOwnHand(cards);
            ASSERT_TRUE(place >= 1 && place <= kMaxHandCards && cards[place - 1] == suggested)
                << what << ": the frame of " << suggested << " stands at no place of the hand";
            if (turns % 3 == 2)
                UseTableSize(size = (size + 1) % 3);
            const std::size_t before = table->played.size();
            Key('\r');
            ASSERT_EQ(table->played.size(), before + 1) << what << ": Return played nothing";
            EXPECT_EQ(table->played.back(), suggested) << what;
            ++turns;
            lateTurns += g.trickNumber >= 7 ? 1 : 0;
        }
    }

    std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const AlertBox& box : RecordedAlerts())
            texts.push_back(box.text);
        return texts;
    }

    struct Sound {
        int event, seat;
        bool operator==(const Sound&) const = default;
    };
    struct Word {
        int seat;
        std::string text;
        bool operator==(const Word&) const = default;
    };

    DoppelkopfOptions options{};
    std::unique_ptr<ScriptedDoppelkopf> game;
    DoppelkopfTestTable* table = nullptr;
    HWND window = nullptr;
    RoomPanel panel_;
    TableServices savedServices_;
    std::vector<std::uint32_t> waits;
    std::vector<Sound> sounds;
    std::vector<Word> words;
};

} // namespace dk_table
