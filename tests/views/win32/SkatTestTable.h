// The Skat table on a window of its own dialog (1406), driven by window messages, over a real
// Skat controller: every deal is a keep-cards deal of the test's deck and dealer, Random is
// seeded, the card delay is 0, the waits are counted and never wait, and "The End" is recorded.
// Helpers put the table and the controller into the states a test needs: a deal, the end of
// the auction with a declarer and a bid, a declaration, cards played, the score list's totals.
// The text recorder and a drawing surface read back what the table draws.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ResourceIds.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatScoreList.h"
#include "media/DeckManager.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "shell/win32/RunningShell.h"
#include "story/win32/RoomPanel.h"
#include "views/common/win32/TableServices.h"
#include "views/skat/win32/SkatTablePane.h"
#include "views/win32/TableFixture.h"

namespace skat_table {

// The pane itself, with what the tests look at made reachable.
class SkatTestTable : public SkatTablePane {
  public:
    void LeaveTable() override { ++leaveCount; }
    int leaveCount = 0;
};

// The window's procedure hands the table's messages to the pane as the shell's does: a click
// of a button or box, a confirmed choice in a list.
inline SkatTestTable* gSkatTestTable = nullptr;

inline INT_PTR CALLBACK SkatTestTableProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (!gSkatTestTable)
        return message == WM_INITDIALOG;
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const bool list = id == kSkatBidList || id == kSkatGameList;
        if ((!list && HIWORD(wParam) == BN_CLICKED) || (list && HIWORD(wParam) == CBN_SELENDOK))
            gSkatTestTable->HandleCommand(id);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// The deck of every deal in deal-copy order (NaturalRankOrder codes 1 to 32) and the dealer.
struct SkatTestDeal {
    std::uint8_t deck[kSkatDeckSize];
    int dealer;
};

inline SkatTestDeal PlainDeal() {
    SkatTestDeal deal{};
    for (int place = 0; place < kSkatDeckSize; ++place)
        deal.deck[place] = static_cast<std::uint8_t>(place + 1);
    deal.dealer = 2;
    return deal;
}

// A controller whose seats' bid limits a test fixes: they replace the evaluation's after every
// deal (0 leaves a seat's own), as does the worth of the human's hand (the deal state's limit
// of seat 0). It may report a network table.
class SkatFixedLimitsController : public SkatController {
  public:
    void NewDeal(bool keepCards) override {
        SkatController::NewDeal(keepCards);
        for (int seat = 0; seat < 3; ++seat)
            if (limits[seat])
                bidLimits[seat] = limits[seat];
        if (humanWorth && dealState)
            dealState->seatRecords[0].bidLimit = PackBidValue(humanWorth);
    }
    bool IsRemoteTable(int) override { return remote; }
    std::int16_t limits[3] = {};
    int humanWorth = 0;
    bool remote = false;
};

class SkatTableTest : public RunningShell {
  public:
    struct TheEnd {
        std::string first, second, third;
        int kind;
        bool operator==(const TheEnd&) const = default;
    };
    struct Sound {
        int event, seat;
        bool operator==(const Sound&) const = default;
    };

    void SetUp() override {
        RunningShell::SetUp();
        SeedRandom(4711);
        SetSysBeepSilent(true);
        savedServices_ = GetTableServices();
        TableServices services = savedServices_;
        services.waitTicks = [this](std::uint32_t ticks) { waits.push_back(ticks); };
        services.waitDepth = [] { return 0; };
        services.showTheEnd = [this](const char* a, const char* b, const char* c, int kind) {
            theEnds.push_back({a, b, c, kind});
        };
        SetTableServices(services);
        SetEventSoundObserver([this](int event, int seat) { sounds.push_back({event, seat}); });
        gSettings->body.cardDelay = 0;
        gSettings->body.animationOn = 0;
        gSettings->body.singleClickPlay = 0;
        window = CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(kSkatTableTemplate),
                                    gMainWindow, SkatTestTableProc, 0);
        ASSERT_NE(window, nullptr);
        MakeTable();
        ShowWindow(window, SW_SHOWNA);
    }
    void TearDown() override {
        SetTextRecorder(nullptr);
        gSkatTestTable = nullptr;
        delete table;
        table = nullptr;
        if (window)
            DestroyWindow(window);
        game.reset();
        SetEventSoundObserver(nullptr);
        SetSoundSink(nullptr);
        SetTableServices(savedServices_);
        gStoryMode = 0;
        RunningShell::TearDown();
    }

    // A new controller and table with the settings as they stand (keep: as for a restored
    // game).
    void MakeTable(int keep = 0) {
        gSkatTestTable = nullptr;
        delete table;
        table = nullptr;
        game = std::make_unique<SkatController>();
        ASSERT_TRUE(game->Initialize(&gSettings->body, 0));
        game->SetSeatKinds(0, 1, 1);
        for (int seat = 0; seat < 3; ++seat)
            game->SetPlayerNameC(kNames[seat], seat);
        table = new SkatTestTable;
        gSkatTestTable = table;
        table->InitGame(game.get(), gSettings, window, nullptr, keep, &panel_, 1);
        sounds.clear();
        waits.clear();
        theEnds.clear();
        ResetAlertRecorder();
    }

    // The table over a controller whose bid limits the test fixes (see
    // SkatFixedLimitsController); answers it.
    SkatFixedLimitsController* UseFixedLimits() {
        auto fixed = std::make_unique<SkatFixedLimitsController>();
        SkatFixedLimitsController* raw = fixed.get();
        EXPECT_TRUE(fixed->Initialize(&gSettings->body, 0));
        fixed->SetSeatKinds(0, 1, 1);
        for (int seat = 0; seat < 3; ++seat)
            fixed->SetPlayerNameC(kNames[seat], seat);
        game = std::move(fixed);
        table->InitGame(game.get(), gSettings, window, nullptr, 0, &panel_, 1);
        sounds.clear();
        waits.clear();
        return raw;
    }
    // A keep-cards deal of the plain deck by the dealer, through the table: the deal and the
    // auction's first step.
    void StartAuction(int dealer) {
        std::memcpy(game->dealCopy, PlainDeal().deck, sizeof game->dealCopy);
        game->dealer = static_cast<std::int16_t>(dealer);
        table->SetPhase(TablePhase::kDeal, 1);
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

    // --- the controller's states ---
    // A keep-cards deal of the given deck: the hands and the skat as the deal copy lays them.
    void Deal(const SkatTestDeal& deal = PlainDeal()) {
        std::memcpy(game->dealCopy, deal.deck, sizeof game->dealCopy);
        game->dealer = static_cast<std::int16_t>(deal.dealer);
        game->NewDeal(true);
        game->dealer = static_cast<std::int16_t>(deal.dealer);
    }
    // The auction's end: the declarer holds the game at the bid, with or without the skat.
    void EndAuction(int declarer, int bid, bool hand) {
        game->bid = static_cast<std::int16_t>(bid);
        game->EndBidding(declarer, hand);
    }
    // The human declares after an auction won at the bid: the table shows the declaration.
    void EnterDeclaration(int bid, bool hand, const SkatTestDeal& deal = PlainDeal()) {
        Deal(deal);
        EndAuction(0, bid, hand);
        table->SetPhase(TablePhase::kBidding, 0);
    }
    // The controller's game: the declarer's word and the two cards put away.
    bool Declare(SkatDeclarationWord word, int cardA, int cardB) {
        return game->DeclareGame(cardA, cardB, word);
    }
    // A card of the human, then the computer seats up to the human's next turn or the trick's
    // end; answers whether the human's card was taken.
    bool PlayHuman(int card) {
        int claimer = -1;
        return game->PlayHumanCard(card, &claimer);
    }
    // The human plays the first card of its row the controller takes (the first legal one).
    bool PlayFirstTakenCard() {
        for (int c : HandRow(0))
            if (c >= 1 && c <= 32 && PlayHuman(c))
                return true;
        return false;
    }
    bool PlayComputers() {
        std::uint8_t claim = 0;
        int claimer = -1;
        return game->PlayComputerTurns(&claim, &claimer);
    }
    // The score list's totals (plain or tournament) as a finished list holds them.
    void SetTotals(int a, int b, int c, bool tournament = false) {
        SkatScoreHeader* head = SkatScoreHead(game->listHandle);
        ASSERT_NE(head, nullptr);
        std::int32_t* totals = tournament ? head->tournamentTotal : head->total;
        totals[0] = a;
        totals[1] = b;
        totals[2] = c;
    }
    // A seat's row: the human's as the table lays and draws it (what its clicks and keys
    // read), any other seat's as the controller holds it.
    std::vector<std::uint8_t> HandRow(int seat) {
        std::uint8_t cards[12] = {};
        if (seat == 0)
            table->ShownHandRow(cards);
        else
            game->CopyHand(cards, seat);
        return {cards, cards + 10};
    }

    // --- the window, as a player sees and uses it ---
    void Click(int item) {
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(item, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, item)));
    }
    // Selects a list's entry by its text and confirms it; false when no entry has the text.
    // The skat taken up is marked to be put back as found: each of its places clicked until
    // its card is marked.
    void MarkSkatAsFound() {
        std::int16_t a = 0, b = 0;
        game->GetSkatCards(&a, &b);
        for (const auto& [place, card] : {std::pair{11, a}, std::pair{12, b}})
            for (int click = 0; click < 2; ++click)
                if (table->skatMarks[0] != card && table->skatMarks[1] != card)
                    table->PlayCardAt(0, 0, place, 1);
    }
    bool Choose(int list, const char* text) {
        const LRESULT row = SendDlgItemMessageA(window, list, CB_FINDSTRINGEXACT,
                                                static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(text));
        if (row == CB_ERR)
            return false;
        SendDlgItemMessageA(window, list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(list, CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, list)));
        return true;
    }
    std::vector<std::string> ListEntries(int list) {
        std::vector<std::string> entries;
        const LRESULT count = SendDlgItemMessageA(window, list, CB_GETCOUNT, 0, 0);
        for (LRESULT row = 0; row < count; ++row) {
            char text[256] = {};
            SendDlgItemMessageA(window, list, CB_GETLBTEXT, static_cast<WPARAM>(row),
                                reinterpret_cast<LPARAM>(text));
            entries.push_back(text);
        }
        return entries;
    }
    std::string SelectedEntry(int list) {
        const LRESULT row = SendDlgItemMessageA(window, list, CB_GETCURSEL, 0, 0);
        if (row == CB_ERR)
            return {};
        char text[256] = {};
        SendDlgItemMessageA(window, list, CB_GETLBTEXT, static_cast<WPARAM>(row),
                            reinterpret_cast<LPARAM>(text));
        return text;
    }
    bool Visible(int item) { return IsWindowVisible(GetDlgItem(window, item)) != 0; }
    bool Enabled(int item) { return IsWindowEnabled(GetDlgItem(window, item)) != 0; }
    bool Checked(int item) { return table->IsItemChecked(item); }
    std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const AlertBox& box : RecordedAlerts())
            texts.push_back(box.text);
        return texts;
    }

    // --- what the table draws ---
    // Records every text drawn from now on.
    void RecordTexts() {
        texts.clear();
        SetTextRecorder([this](const DrawnText& text) { texts.push_back(text); });
    }
    bool Drew(const std::string& text) const {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const DrawnText& t) { return t.text == text; });
    }
    // The whole table drawn into a surface of the table's size.
    std::unique_ptr<Surface> DrawTable() {
        RECT bounds;
        table->GetBounds(&bounds);
        auto surface = std::make_unique<Surface>(bounds.right, bounds.bottom);
        surface->Begin();
        table->Draw(&bounds);
        surface->End();
        return surface;
    }

    static constexpr const char* kNames[3] = {"Anna", "Bert", "Carl"};
    std::unique_ptr<SkatController> game;
    SkatTestTable* table = nullptr;
    HWND window = nullptr;
    RoomPanel panel_;
    TableServices savedServices_;
    std::vector<std::uint32_t> waits;
    std::vector<Sound> sounds;
    std::vector<TheEnd> theEnds;
    std::vector<DrawnText> texts;
};

} // namespace skat_table
