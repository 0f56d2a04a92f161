// A league saved while the local player's table is open, opened again through File > Open on
// the running shell: the director seats that table again with the games its pairing had, the
// player's own table shows them, and the pairing plays on to its full count with the saved
// games first.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "document/win32/GameDocumentWin.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDocumentController.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/GameKind.h"
#include "platform/Handles.h"
#include "platform/Random.h"
#include "platform/win32/WindowSlots.h"
#include "settings/Settings.h"
#include "shell/win32/GameChoiceAnswer.h"
#include "shell/win32/GameFileCommands.h"
#include "shell/win32/RunningShell.h"
#include "support/AlertRecorder.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectorRows.h"
#include "tournament/DisplayBlocks.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatViews.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "views/common/SkatGameNames.h"
#include "views/common/win32/LastTrickPane.h"
#include "views/common/win32/PairingsPane.h"
#include "views/common/win32/SeriesBlockSource.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TablePane.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

constexpr int kGamesPerPairing = 3;
constexpr int kGamesBeforeSave = 1;
constexpr int kTickCap = 3000;

std::vector<std::uint8_t> Bytes(Handle handle) {
    if (!handle)
        return {};
    const auto* at = static_cast<const std::uint8_t*>(handle);
    return {at, at + GetHandleSize(handle)};
}

struct Kind {
    const char* name;
    INT_PTR choice;
    int players;
};

// The list of games a table keeps: the Skat score list or the four-seat game list.
Handle ListOf(GameController* controller) {
    if (auto* skat = dynamic_cast<SkatController*>(controller))
        return skat->listHandle;
    if (auto* four = dynamic_cast<FourSeatController*>(controller))
        return four->gameListHandle;
    return nullptr;
}

int GameCount(Handle list) {
    if (IsSkatScoreListSound(list) && GetHandleSize(list) >= kSkatScoreHeaderSize)
        return SkatScoreHead(list)->count;
    return IsGameListSound(list) ? GameListHead(list)->count : -1;
}

// The records of the list's first games, as bytes.
std::vector<std::uint8_t> FirstGames(Handle list, int games, bool skat) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < games && i < GameCount(list); ++i) {
        const auto* at = skat ? reinterpret_cast<const std::uint8_t*>(SkatScoreRecordAt(list, i))
                              : reinterpret_cast<const std::uint8_t*>(GameListRecord(list, i));
        bytes.insert(bytes.end(), at, at + (skat ? kSkatScoreRecordSize : kGameRecordSize));
    }
    return bytes;
}

class SavedLeagueTableTest : public RunningShell {
  protected:
    void SetUp() override {
        RunningShell::SetUp();
        folder_ = std::string(dataDir_) + "\\leagues";
        CreateDirectoryA(folder_.c_str(), nullptr);
        gSettings->body.soundOn = 0;
        gSettings->body.animationOn = 0;
        // The computer seats answer and play without the pauses a person watches them by: no
        // case here looks at the pace.
        gSettings->body.cardDelay = 0;
        SetGameFileDialog([this](bool, const std::string&, std::string* chosen) {
            ++dialogs_;
            if (answers_.empty())
                return false;
            *chosen = answers_.front();
            answers_.pop_front();
            return true;
        });
    }
    void TearDown() override {
        SetGameFileDialog({});
        DeleteFileA(Path().c_str());
        RemoveDirectoryA(folder_.c_str());
        gGameDirty = 0;
        RunningShell::TearDown();
    }
    std::string Path() const { return folder_ + "\\league.dat"; }

    // The kind's table, opened as the player opens it, runs a league the player takes part in,
    // as a league room starts it.
    static void StartLeague(const Kind& kind) {
        gGameDirty = 0;
        SendMessageA(gMainWindow, WM_COMMAND, kMenuClose, 0);
        {
            GameChoiceAnswer answer(kind.choice);
            SendMessageA(gMainWindow, WM_COMMAND, kMenuNew, 0);
        }
        ASSERT_NE(GetTablePane(), nullptr);
        SettingsBody& body = gSettings->body;
        body.tableMode = kTableModeLeague;
        body.seriesPlayers = static_cast<std::int16_t>(kind.players);
        body.gamesPerPairing = kGamesPerPairing;
        body.timedSave = 0;
        // Leagues are played in the pub story, where the director seats the player.
        body.storyMode = 2;
        gStoryMode = 1;
        gDirectorRunsTables = 1;
        gDirector->SetSeriesParameters(0, 3);
        gDirector->StartSeries();
        SetLocalTable(gDirector, GetTablePane(), true);
        gDirector->BeginPlay(1);
    }

    // The player's table. A four-seat table is the pane's own: the player plays it there. At
    // Skat the computer plays the player's seat at the director's table (with the style of a
    // computer player at the table).
    static int LocalTable() {
        const int table = FindTableOfPlayer(*gDirector, gDirector->localSeat);
        if (table < 0)
            return table;
        TableRow& row = gDirector->tables[static_cast<std::size_t>(table)];
        if (row.atLocalPane)
            return table;
        const int seat = SeatOfPlayer(*gDirector, table, gDirector->localSeat);
        const int other = (seat + 1) % gDirector->seatsPerTable;
        const std::uint8_t style =
            GetParticipant(gDirector->lists.List(kParticipantList), row.players[other]).style;
        row.missing[seat] = 1;
        row.waiting = 0;
        if (auto* skat = dynamic_cast<SkatController*>(row.controller)) {
            skat->SetSeatProfile(style, seat);
            skat->SetSeatKinds(row.missing[0], row.missing[1], row.missing[2]);
        } else if (auto* four = dynamic_cast<FourSeatController*>(row.controller)) {
            four->SetSeatProfile(style, seat);
            four->SetSeatKinds(row.missing);
        }
        return table;
    }

    // The player leaves the league, as its table's Leave ends it, and the table plays alone.
    static void LeaveLeague() {
        gDirectorRunsTables = 0;
        gSettings->body.tableMode = 1;
        gSettings->body.storyMode = 0;
        gStoryMode = 0;
        gDirector->EndSeriesCall();
        gDirector->series.seriesMode = 1;
        gDirector->series.started = 0;
        gDirector->ResetSeats();
    }

    // One turn of the timer; at the pane's own table the pane's flow plays a whole game first,
    // every seat by the computer (a deal all passed books nothing and is dealt again), and the
    // player puts its last trick away.
    static void Step() {
        const int table = FindTableOfPlayer(*gDirector, gDirector->localSeat);
        const bool doppelkopf = GameKindOf(gDirector->series.gameKind) == GameKind::kDoppelkopf;
        DoppelkopfController* pane =
            doppelkopf ? gDoppelkopfGame : static_cast<DoppelkopfController*>(gSchafkopfGame);
        FourSeatTableFlow* flow = DirectedTableFlow(gDirector, pane);
        if (table >= 0 && gDirector->tables[static_cast<std::size_t>(table)].atLocalPane && flow &&
            DealsDirectedGame(gDirector, pane)) {
            const TableRow& row = gDirector->tables[static_cast<std::size_t>(table)];
            const std::uint8_t computers[4] = {1, 1, 1, 1};
            pane->SetSeatKinds(computers);
            PlayAutomaticGame(
                *flow, static_cast<int>(doppelkopf ? GameKind::kDoppelkopf : GameKind::kSchafkopf),
                true);
            pane->SetSeatKinds(row.missing);
        }
        if (flow && flow->TrickWinner() >= 0)
            flow->PutAway();
        gDirector->IdleTick();
    }

    // What the series windows read once the pairing is booked: its game day's row played with
    // the booked totals, and the league table with one table for each of its players, the
    // totals of the booking.
    static void ExpectWindowsShowTheBooking(int pairing, Handle booked, bool skat) {
        const PairingRow row = GetPairing(gDirector->lists.List(kPairingList), pairing);
        const int seats = gDirector->seatsPerTable;
        std::int32_t totals[4] = {};
        for (int seat = 0; seat < seats; ++seat)
            totals[seat] =
                skat ? SkatScoreHead(booked)->total[seat] : GameListHead(booked)->totals[seat];
        Handle day = FetchSeriesGameDayTable(row.day);
        ASSERT_NE(day, nullptr) << "the game day's results";
        const int rows = BlockRows(day, 0, kGameDayDisplayHeaderSize, kGameDayDisplayRowSize);
        bool found = false;
        for (int i = 0; i < rows; ++i) {
            const auto shown = BlockRow<GameDayDisplayRow>(day, kGameDayDisplayHeaderSize, i);
            char first[sizeof(ParticipantRow::name)] = {};
            GetParticipantName(*gDirector, FindParticipant(*gDirector, row.players[0]), first);
            if (BlockName(shown.names[0], sizeof shown.names[0]) != first)
                continue;
            found = true;
            EXPECT_EQ(shown.status, kDisplayDone) << "the pairing shows played";
            for (int seat = 0; seat < seats; ++seat)
                EXPECT_EQ(shown.plainTotals[seat], totals[seat]) << "seat " << seat;
        }
        DisposeBlock(&day);
        EXPECT_TRUE(found) << "the pairing's row on day " << row.day;
        Handle standings = FetchSeriesResultList();
        ASSERT_NE(standings, nullptr) << "the league table";
        const int players = BlockRows(standings, 0, 2, kStandingsRowSize);
        for (int seat = 0; seat < seats; ++seat) {
            bool listed = false;
            for (int i = 0; i < players; ++i) {
                const auto standing = BlockRow<StandingsRow>(standings, 2, i);
                if (standing.player != row.players[seat])
                    continue;
                listed = true;
                EXPECT_EQ(standing.tables, 1) << "player " << row.players[seat];
                EXPECT_EQ(standing.plainTotalSum, totals[seat]) << "player " << row.players[seat];
            }
            EXPECT_TRUE(listed) << "player " << row.players[seat];
        }
        DisposeBlock(&standings);
    }

    static bool PairingDone(int pairing) {
        return (GetPairing(gDirector->lists.List(kPairingList), pairing).flags & kPairingDone) != 0;
    }

    std::string folder_;
    std::deque<std::string> answers_;
    int dialogs_ = 0; // file dialogs asked for
};

TEST_F(SavedLeagueTableTest, ALeagueSavedAtItsTableOpensAgainAndItsGamesStillCount) {
    const Kind kinds[] = {
        {"Schafkopf", kGameChoiceSchafkopf, 5},
        {"Doppelkopf", kGameChoiceDoppelkopf, 5},
        {"Skat", kGameChoiceSkat, 6},
    };
    // A pairing booked at another table refreshes the score windows through the program.
    EXPECT_TRUE(static_cast<bool>(gDirector->services.scoresChanged));
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        StartLeague(kind);
        if (HasFatalFailure())
            return;
        int table = LocalTable();
        ASSERT_GE(table, 0) << "the player's pairing is seated; local seat " << gDirector->localSeat
                            << ", kind " << gDirector->series.gameKind << ", pairings "
                            << ListCount(gDirector->lists.List(kPairingList));
        const int pairing = gDirector->tables[static_cast<std::size_t>(table)].pairing;
        for (int i = 0;
             i < kTickCap && GameCount(ListOf(gDirector->tables[0].controller)) < kGamesBeforeSave;
             ++i)
            Step();
        ASSERT_EQ(GameCount(ListOf(gDirector->tables[0].controller)), kGamesBeforeSave);
        const bool skat = kind.choice == kGameChoiceSkat;
        const TablePhase savedPhase = GetTablePane()->phase;
        answers_.push_back(Path());
        ASSERT_TRUE(SaveGame());
        const std::vector<std::uint8_t> saved =
            Bytes(gDirector->lists.Results(kPairingList).at(static_cast<std::size_t>(pairing)));
        ASSERT_EQ(GameCount(gDirector->lists.Results(kPairingList)[pairing]), kGamesBeforeSave);
        ASSERT_FALSE(PairingDone(pairing));

        // What the program holds now is gone: only the file can bring the games back.
        ClearTables(*gDirector);
        if (!skat)
            gSchafkopfGame->NewGameList(); // the pane's own table held them too
        Handle& result = gDirector->lists.Results(kPairingList)[pairing];
        DisposeHandle(result);
        result = nullptr;
        gGameDirty = 0;
        answers_.push_back(Path());
        ASSERT_TRUE(OpenGame());

        EXPECT_EQ(gDirectorRunsTables, 1);
        EXPECT_EQ(gSettings->body.tableMode, kTableModeLeague);
        table = FindTableOfPlayer(*gDirector, gDirector->localSeat);
        ASSERT_GE(table, 0) << "the player's table is seated again; local seat "
                            << gDirector->localSeat;
        EXPECT_EQ(gDirector->tables[table].pairing, pairing);
        EXPECT_EQ(Bytes(ListOf(gDirector->tables[table].controller)), saved);
        TablePane* pane = GetTablePane();
        ASSERT_NE(pane, nullptr);
        GameController* shown =
            kind.choice == kGameChoiceSkat         ? static_cast<GameController*>(gSkatGame)
            : kind.choice == kGameChoiceDoppelkopf ? static_cast<GameController*>(gDoppelkopfGame)
                                                   : static_cast<GameController*>(gSchafkopfGame);
        EXPECT_EQ(Bytes(ListOf(shown)), saved) << "the player's table shows the pairing's games";
        if (skat)
            EXPECT_EQ(pane->phase, TablePhase::kDeal) << "games were played: the next deal follows";
        else
            EXPECT_EQ(pane->phase, savedPhase) << "the pane's own game goes on where it stood";
        EXPECT_EQ(pane->directorRun, 1);

        // The pairing plays on; its booked result is the saved games and the new ones.
        LocalTable();
        for (int i = 0; i < kTickCap && !PairingDone(pairing); ++i)
            Step();
        ASSERT_TRUE(PairingDone(pairing));
        Handle booked = gDirector->lists.Results(kPairingList)[pairing];
        EXPECT_EQ(GameCount(booked), kGamesPerPairing);
        Handle savedList = NewHandle(static_cast<std::int32_t>(saved.size()));
        std::memcpy(savedList, saved.data(), saved.size());
        const std::vector<std::uint8_t> first = FirstGames(savedList, kGamesBeforeSave, skat);
        DisposeHandle(savedList);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(FirstGames(booked, kGamesBeforeSave, skat), first)
            << "the saved games stay the pairing's first";
        ExpectWindowsShowTheBooking(pairing, booked, skat);
        LeaveLeague();
    }
}

// A league saved at the player's Schafkopf table outside the pub story and opened by a program
// that has just started: the player takes the file's seat again and its own table goes on.
TEST_F(SavedLeagueTableTest, ALeagueOpenedInAFreshProgramSeatsItsPlayer) {
    StartLeague({"Schafkopf", kGameChoiceSchafkopf, 4});
    if (HasFatalFailure())
        return;
    const int table = FindTableOfPlayer(*gDirector, gDirector->localSeat);
    ASSERT_GE(table, 0);
    const int pairing = gDirector->tables[static_cast<std::size_t>(table)].pairing;
    // Saved outside the story.
    gSettings->body.storyMode = 0;
    gStoryMode = 0;
    answers_.push_back(Path());
    ASSERT_TRUE(SaveGame());
    // A program just started: no story, the director runs nothing, has nobody seated and
    // seats three to a table until it knows its game.
    LeaveLeague();
    gDirector->series.gameKind = static_cast<std::int8_t>(GameKindNumber(GameKind::kNone));
    gDirector->seatsPerTable = 3;
    gGameDirty = 0;
    answers_.push_back(Path());
    ResetAlertRecorder();
    ASSERT_TRUE(OpenGame());
    EXPECT_TRUE(RecordedAlerts().empty()) << "no refusal of the file's own player";

    EXPECT_EQ(gDirectorRunsTables, 1);
    const int reopened = FindTableOfPlayer(*gDirector, gDirector->localSeat);
    ASSERT_GE(reopened, 0) << "local seat " << gDirector->localSeat;
    EXPECT_EQ(gDirector->tables[static_cast<std::size_t>(reopened)].pairing, pairing);
    EXPECT_TRUE(gDirector->tables[static_cast<std::size_t>(reopened)].atLocalPane);
    LeaveLeague();
}

// The Windows menu's game-day results at a four-seat league table open the pairings of four
// players, at the Schafkopf table as at the Doppelkopf one.
TEST_F(SavedLeagueTableTest, AFourSeatLeagueTableOpensItsPairings) {
    for (const Kind& kind : {Kind{"Schafkopf", kGameChoiceSchafkopf, 4},
                             Kind{"Doppelkopf", kGameChoiceDoppelkopf, 4}}) {
        SCOPED_TRACE(kind.name);
        StartLeague(kind);
        if (HasFatalFailure())
            return;
        SendMessageA(gMainWindow, WM_COMMAND, kMenuGameDayResults, 0);
        EXPECT_NE(dynamic_cast<FourSeatPairingsPane*>(gPaneSlots[kPairingsSlot]), nullptr);
        if (gWindowSlots[kPairingsSlot])
            DestroyWindow(gWindowSlots[kPairingsSlot]);
        LeaveLeague();
    }
}

// The league's table opened again from the file names its seats by the league's participants,
// whatever names an earlier table left in the settings: the player's table shows the pairing's
// two other players, each at its own seat.
TEST_F(SavedLeagueTableTest, TheReopenedSkatTableNamesTheLeaguesPlayers) {
    StartLeague({"Skat", kGameChoiceSkat, 6});
    if (HasFatalFailure())
        return;
    // An earlier table's players in every name slot a seat could be read from, in the program
    // and in the file.
    for (int slot = 1; slot < 6; ++slot)
        std::snprintf(gSettings->body.playerNames[slot], sizeof gSettings->body.playerNames[slot],
                      "Earlier %d", slot);
    answers_.push_back(Path());
    ASSERT_TRUE(SaveGame());
    ClearTables(*gDirector);
    gGameDirty = 0;
    answers_.push_back(Path());
    ASSERT_TRUE(OpenGame());

    const int table = FindTableOfPlayer(*gDirector, gDirector->localSeat);
    ASSERT_GE(table, 0);
    const int seat = SeatOfPlayer(*gDirector, table, gDirector->localSeat);
    ASSERT_GE(seat, 0);
    const TableRow& row = gDirector->tables[static_cast<std::size_t>(table)];
    Handle participants = gDirector->lists.List(kParticipantList);
    ASSERT_NE(gSkatGame, nullptr);
    for (int view = 1; view < 3; ++view) {
        char shown[256] = {};
        gSkatGame->GetPlayerNameC(shown, view);
        const int player = row.players[(seat + view) % 3];
        EXPECT_STREQ(shown, GetParticipant(participants, player).name)
            << "seat " << view << " (participant " << player << ")";
    }
    LeaveLeague();
}

// A Doppelkopf league saved while its table asks the player for the reservation, before and
// after the player's answer, opens again in a program just started: the table asks again with
// the same cards, and the player's answer is taken.
TEST_F(SavedLeagueTableTest, ADoppelkopfLeagueSavedAtTheReservationQuestionOpensAgain) {
    struct Answer {
        const char* name;
        int button; // 0: not answered yet
    };
    const Answer answers[] = {{"not answered", 0},
                              {"reservation", kDkReservationButton},
                              {"no reservation", kDkPassButton}};
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        StartLeague({"Doppelkopf", kGameChoiceDoppelkopf, 4});
        if (HasFatalFailure())
            return;
        ASSERT_GE(FindTableOfPlayer(*gDirector, gDirector->localSeat), 0);
        // Deals until the player's answer is one no computer seat's game accounts for, and the
        // question still stands after it (the player answered before the last seat).
        for (int deal = 0; deal < 8; ++deal) {
            GetTablePane()->SetPhase(TablePhase::kDeal, 0);
            if (answer.button)
                GetTablePane()->HandleCommand(answer.button);
            bool computerReserved = false;
            for (int seat = 1; seat < 4; ++seat)
                computerReserved =
                    computerReserved || gDoppelkopfGame->bids[seat] == kDkAnswerReservation;
            if (!computerReserved && gDoppelkopfGame->biddingPhase == kDkPhaseReservations)
                break;
        }
        DoppelkopfController& table = *gDoppelkopfGame;
        ASSERT_EQ(table.biddingPhase, kDkPhaseReservations);
        ASSERT_EQ(GetTablePane()->phase, TablePhase::kDeal);
        const std::vector<std::uint8_t> hands(std::begin(table.hands), std::end(table.hands));
        answers_.push_back(Path());
        ResetAlertRecorder();
        ASSERT_TRUE(SaveGame());
        EXPECT_TRUE(RecordedAlerts().empty());

        // A program just started: no story, nobody seated, the director runs nothing.
        LeaveLeague();
        gDirector->series.gameKind = static_cast<std::int8_t>(GameKindNumber(GameKind::kNone));
        gDirector->seatsPerTable = 3;
        gGameDirty = 0;
        answers_.push_back(Path());
        ASSERT_TRUE(OpenGame());
        EXPECT_TRUE(RecordedAlerts().empty()) << RecordedAlerts().front().text;
        ASSERT_NE(GetTablePane(), nullptr);
        EXPECT_EQ(GetTablePane()->phase, TablePhase::kDeal);
        EXPECT_EQ(gDoppelkopfGame->biddingPhase, kDkPhaseReservations) << "the table asks again";
        EXPECT_EQ(std::vector<std::uint8_t>(std::begin(gDoppelkopfGame->hands),
                                            std::end(gDoppelkopfGame->hands)),
                  hands);
        EXPECT_GE(FindTableOfPlayer(*gDirector, gDirector->localSeat), 0);
        GetTablePane()->HandleCommand(kDkReservationButton);
        EXPECT_EQ(gDoppelkopfGame->bids[0], kDkAnswerReservation) << "the player's answer counts";
        LeaveLeague();
    }
}

// --- a Skat league saved in the auction at the director's table ---

// The player's Skat table at the director's, as the player meets it: its buttons and its cards.
struct SkatSeat {
    SkatTablePane* pane;
    bool Ready(int id) const {
        HWND item = GetDlgItem(pane->window, id);
        return item && IsWindowVisible(item) && IsWindowEnabled(item);
    }
    void Click(int id) const {
        SendMessageA(pane->window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(pane->window, id)));
    }
    bool Choose(int list, const char* text) const {
        const LRESULT row =
            SendDlgItemMessageA(pane->window, list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(text));
        if (row == CB_ERR)
            return false;
        SendDlgItemMessageA(pane->window, list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendMessageA(pane->window, WM_COMMAND, MAKEWPARAM(list, CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(GetDlgItem(pane->window, list)));
        return true;
    }
    // A Grand declared; a skat taken up goes back as found.
    void DeclareGrand(bool skatTaken) const {
        SkatController& game = *pane->Skat();
        std::int16_t a = 0, b = 0;
        game.GetSkatCards(&a, &b);
        for (const auto& [place, card] : {std::pair{11, a}, std::pair{12, b}})
            for (int click = 0; skatTaken && click < 2; ++click)
                if (pane->skatMarks[0] != card && pane->skatMarks[1] != card)
                    pane->PlayCardAt(0, 0, place, 1);
        Choose(kSkatGameList, gSkatGameNames[kSkatGrandName]);
        Click(kSkatPlay);
    }
    // One move of the player as the table offers it: a pass in the auction, a Grand by hand
    // when the game is the player's, a card, the trick put away.
    void PlayOn() const {
        if (pane->phase == TablePhase::kDeal) {
            if (Ready(kSkatHandButton)) {
                Click(kSkatHandButton);
                DeclareGrand(false);
            } else if (Ready(kSkatPass)) {
                Click(kSkatPass);
            }
        } else if (pane->phase == TablePhase::kBidding && Ready(kSkatPlay)) {
            DeclareGrand(true);
        } else if (pane->phase == TablePhase::kPlay && pane->putAway) {
            pane->HandleCommand(kSkatPutAway);
        } else if (pane->phase == TablePhase::kPlay && pane->IsHumansTurn()) {
            // The row as the table lays it, each card judged by the director's deal.
            std::uint8_t hand[10] = {};
            pane->ShownHandRow(hand);
            for (int place = 1; place <= 10; ++place)
                if (hand[place - 1] &&
                    pane->ShownAllows(SkatMove::Card(pane->OwnSeat(), hand[place - 1]))) {
                    pane->PlayCardAt(0, 0, place, 1);
                    break;
                }
        }
    }
};

// A moment of the auction the player meets: the deal (who deals as the player sees it, the
// computer seats' limits), what the player does until the moment, and whether a file can hold
// it.
struct AuctionMoment {
    const char* name;
    int dealerView;
    // The bid limits of the seats after and before the player; kOwnGame: dealt until the seat
    // holds a game by its own evaluation, and bidding by it.
    int nextLimit, previousLimit;
    // Called at each tick with the director's deal, the player's seat there and the table;
    // true once the moment has come.
    std::function<bool(const SkatTableFlow&, int own, const SkatSeat&)> reach;
    bool saves;
};

constexpr int kOwnGame = -1;

bool PlayersTurn(const SkatTableFlow& flow, int own) {
    return flow.Stage() == SkatFlowStage::kAuction && flow.SeatToMove() == own;
}

int MovesOf(const SkatTableFlow& flow, int own, int code) {
    int n = 0;
    for (const SkatAuctionMove& move : flow.Auction().Moves())
        n += move.seat == own && (code < 0 ? move.code >= 18 : move.code == code);
    return n;
}

const AuctionMoment kAuctionMoments[] = {
    {"dealt, the player as middlehand to say the first bid", 1, 0, 0,
     [](const SkatTableFlow& flow, int own, const SkatSeat& seat) {
         return PlayersTurn(flow, own) && flow.Auction().Moves().empty() && seat.Ready(kSkatRaise);
     },
     true},
    {"dealt, the player dealing, before the computer seats' first bid", 0, 30, 0,
     [](const SkatTableFlow& flow, int, const SkatSeat&) {
         return flow.Stage() == SkatFlowStage::kAuction && flow.Auction().Moves().empty();
     },
     true},
    {"the player bid 18 and was held, its next bid due", 1, 0, 30,
     [](const SkatTableFlow& flow, int own, const SkatSeat& seat) {
         if (PlayersTurn(flow, own) && MovesOf(flow, own, -1) == 0 && seat.Ready(kSkatRaise))
             seat.Click(kSkatRaise);
         return PlayersTurn(flow, own) && MovesOf(flow, own, -1) == 1;
     },
     false},
    {"the player held once, the next bid heard", 2, 30, 0,
     [](const SkatTableFlow& flow, int own, const SkatSeat& seat) {
         if (PlayersTurn(flow, own) && MovesOf(flow, own, kSkatBidHolds) == 0 &&
             seat.Ready(kSkatHold))
             seat.Click(kSkatHold);
         return PlayersTurn(flow, own) && MovesOf(flow, own, kSkatBidHolds) == 1;
     },
     false},
    {"middlehand passed, the player as rearhand to bid", 0, 30, 0,
     [](const SkatTableFlow& flow, int own, const SkatSeat&) {
         return PlayersTurn(flow, own) && flow.HasPassed(PreviousSkatSeat(own));
     },
     false},
    {"the player won the auction: the skat or a hand game", 1, 0, 0,
     [](const SkatTableFlow& flow, int own, const SkatSeat& seat) {
         if (PlayersTurn(flow, own) && seat.Ready(kSkatRaise))
             seat.Click(kSkatRaise);
         return flow.Stage() == SkatFlowStage::kDeclaration && seat.Ready(kSkatTakeSkat);
     },
     false},
    {"the skat taken up, the declaration due", 1, 0, 0,
     [](const SkatTableFlow& flow, int own, const SkatSeat& seat) {
         if (PlayersTurn(flow, own) && seat.Ready(kSkatRaise))
             seat.Click(kSkatRaise);
         if (flow.Stage() == SkatFlowStage::kDeclaration && seat.Ready(kSkatTakeSkat))
             seat.Click(kSkatTakeSkat);
         return flow.Stage() == SkatFlowStage::kDeclaration && seat.Ready(kSkatPlay);
     },
     false},
    {"Contra offered to the player in the first trick", 1, 0, kOwnGame,
     [](const SkatTableFlow& flow, int own, const SkatSeat& seat) {
         if (PlayersTurn(flow, own) && MovesOf(flow, own, -1) == 0 && seat.Ready(kSkatRaise))
             seat.Click(kSkatRaise);
         else if (PlayersTurn(flow, own) && seat.Ready(kSkatPass))
             seat.Click(kSkatPass);
         return flow.Stage() == SkatFlowStage::kTrickPlay && flow.MaySayContra(own);
     },
     false},
};

// What the player's table shows of the auction and the deal: the same moment shows the same.
struct ShownMoment {
    int bid, toMove, dealer;
    bool answer;
    std::vector<std::uint8_t> deal, hand;
    bool operator==(const ShownMoment&) const = default;
};

ShownMoment MomentShown(SkatTablePane& pane) {
    const SkatSeatView shown = pane.Shown();
    SkatController& game = *pane.Skat();
    std::uint8_t hand[10] = {};
    game.CopyHand(hand, 0);
    std::sort(std::begin(hand), std::end(hand));
    return {shown.Bid(),
            shown.SeatToMove(),
            game.dealer,
            shown.AwaitsAnswer(),
            {std::begin(game.dealCopy), std::end(game.dealCopy)},
            {std::begin(hand), std::end(hand)}};
}

// The cards the director's deal gives the seat.
std::vector<std::uint8_t> DirectorsHand(SkatController& dealt, int seat) {
    std::uint8_t hand[10] = {};
    dealt.CopyHand(hand, seat);
    return {std::begin(hand), std::end(hand)};
}

// A Skat league saved by File > Save at the player's table at the director's at each moment of
// its auction the player meets. Saved after the deal before anybody has bid, it opens again at
// that moment with the same deal: the director's table deals the file's cards again, and the
// player holds the same ten. Once a bid is said (up to the game's booking) a file could not hold
// the bids and cards since the deal, and the save is refused with a message before anything is
// written; Save As is refused with it before it asks for a name. Either way the game plays on to
// its booking.
TEST_F(SavedLeagueTableTest, ASkatLeagueSavedInItsAuctionOpensAtThatMomentOrIsRefused) {
    for (const AuctionMoment& moment : kAuctionMoments) {
        SCOPED_TRACE(moment.name);
        StartLeague({"Skat", kGameChoiceSkat, 6});
        if (HasFatalFailure())
            return;
        int table = FindTableOfPlayer(*gDirector, gDirector->localSeat);
        ASSERT_GE(table, 0);
        int own = SeatOfPlayer(*gDirector, table, gDirector->localSeat);
        SkatController* dealt = SkatOf(gDirector->tables[static_cast<std::size_t>(table)]);
        ASSERT_NE(dealt, nullptr);
        // Contra is played at this table.
        ASSERT_NE(dealt->settings, nullptr);
        const std::int32_t contraOn = dealt->settings->skatContraOn;
        dealt->settings->skatContraOn = 1;
        SeedRandom(4711);
        for (int deal = 0; deal < 100; ++deal) {
            dealt->NewDeal(false);
            if (moment.previousLimit != kOwnGame ||
                dealt->bidLimits[PreviousSkatSeat(own)] >= kLowestBid)
                break;
        }
        dealt->dealer = static_cast<std::int16_t>(ViewToSeat(own, moment.dealerView));
        dealt->bidLimits[own] = 0;
        dealt->bidLimits[NextSkatSeat(own)] = static_cast<std::int16_t>(moment.nextLimit);
        if (moment.previousLimit != kOwnGame)
            dealt->bidLimits[PreviousSkatSeat(own)] =
                static_cast<std::int16_t>(moment.previousLimit);
        RefreshTable(*gDirector, gDirector->tables[static_cast<std::size_t>(table)], 0);
        auto* pane = dynamic_cast<SkatTablePane*>(GetTablePane());
        ASSERT_NE(pane, nullptr);
        SkatSeat seat{pane};
        const SkatTableFlow* flow = nullptr;
        bool reached = false;
        for (int tick = 0; tick < kTickCap && !reached; ++tick) {
            flow = LocalSeatFlow(*gDirector, &own);
            ASSERT_NE(flow, nullptr);
            reached = moment.reach(*flow, own, seat);
            if (!reached)
                gDirector->IdleTick();
        }
        ASSERT_TRUE(reached) << "the deal never came there: stage "
                             << static_cast<int>(flow->Stage()) << ", to move "
                             << flow->SeatToMove() << " (the player " << own << "), game "
                             << static_cast<int>(dealt->dealState->gameType) << ", trick "
                             << static_cast<int>(dealt->dealState->trickNumber) << ", declarer "
                             << static_cast<int>(dealt->dealState->declarerSeat) << ", limits "
                             << dealt->bidLimits[0] << " " << dealt->bidLimits[1] << " "
                             << dealt->bidLimits[2];
        const std::size_t moves = flow->Auction().Moves().size();
        const SkatFlowStage stage = flow->Stage();
        const bool playersTurn = PlayersTurn(*flow, own);
        const ShownMoment before = MomentShown(*pane);
        const std::vector<std::uint8_t> directorsHand = DirectorsHand(*dealt, own);
        const int games = SkatScoreHead(dealt->listHandle)->count;

        DeleteFileA(Path().c_str());
        answers_.push_back(Path());
        ResetAlertRecorder();
        const bool saved = SaveGame();
        answers_.clear();
        if (!moment.saves) {
            EXPECT_FALSE(saved) << "a file cannot hold this moment";
            EXPECT_EQ(GetFileAttributesA(Path().c_str()), INVALID_FILE_ATTRIBUTES)
                << "nothing is written";
            ASSERT_FALSE(RecordedAlerts().empty()) << "the refusal is told";
            EXPECT_NE(RecordedAlerts().front().text.find("cannot be saved"), std::string::npos)
                << RecordedAlerts().front().text;
            // Save As is refused the same way, before it asks for a name.
            answers_.push_back(Path());
            dialogs_ = 0;
            EXPECT_FALSE(SaveGameAs());
            answers_.clear();
            EXPECT_EQ(dialogs_, 0) << "no file dialog for a save that cannot be made";
            EXPECT_EQ(GetFileAttributesA(Path().c_str()), INVALID_FILE_ATTRIBUTES);
            ASSERT_EQ(RecordedAlerts().size(), 2u);
            EXPECT_EQ(RecordedAlerts().back().text, RecordedAlerts().front().text);
            EXPECT_EQ(LocalSeatFlow(*gDirector, nullptr), flow) << "the deal goes on";
            EXPECT_EQ(flow->Auction().Moves().size(), moves);
            EXPECT_EQ(flow->Stage(), stage);
            EXPECT_TRUE(MomentShown(*pane) == before) << "the table shows the same moment";
        } else {
            ASSERT_TRUE(saved);
            EXPECT_TRUE(RecordedAlerts().empty());
            ClearTables(*gDirector);
            gGameDirty = 0;
            answers_.push_back(Path());
            ASSERT_TRUE(OpenGame());
            EXPECT_TRUE(RecordedAlerts().empty());
            pane = dynamic_cast<SkatTablePane*>(GetTablePane());
            ASSERT_NE(pane, nullptr);
            seat = SkatSeat{pane};
            table = FindTableOfPlayer(*gDirector, gDirector->localSeat);
            ASSERT_GE(table, 0);
            dealt = SkatOf(gDirector->tables[static_cast<std::size_t>(table)]);
            ASSERT_NE(dealt, nullptr);
            flow = LocalSeatFlow(*gDirector, &own);
            ASSERT_NE(flow, nullptr);
            EXPECT_EQ(pane->phase, TablePhase::kDeal);
            EXPECT_EQ(flow->Auction().Moves().size(), moves) << "nobody has spoken yet";
            EXPECT_EQ(flow->Stage(), stage);
            EXPECT_EQ(PlayersTurn(*flow, own), playersTurn) << "the same seat is to bid";
            const ShownMoment after = MomentShown(*pane);
            EXPECT_EQ(after.hand, before.hand) << "the player holds the same ten cards";
            EXPECT_EQ(DirectorsHand(*dealt, own), directorsHand)
                << "the director deals the player the cards the table shows";
            EXPECT_EQ(after.deal, before.deal) << "the same hands and skat";
            EXPECT_EQ(after.dealer, before.dealer);
            EXPECT_EQ(after.bid, before.bid);
            EXPECT_EQ(after.toMove, before.toMove);
        }

        // The game plays on to its booking.
        for (int tick = 0; tick < 4 * kTickCap && SkatScoreHead(dealt->listHandle)->count == games;
             ++tick) {
            seat.PlayOn();
            gDirector->IdleTick();
        }
        EXPECT_EQ(SkatScoreHead(dealt->listHandle)->count, games + 1) << "the game is booked";
        dealt->settings->skatContraOn = contraOn;
        LeaveLeague();
    }
}

} // namespace

namespace {

// The Last Trick window at the director's four-seat table, whose seats the director names
// anew with every pairing.
class LastTrickAtTheLeagueTable : public SavedLeagueTableTest {
  protected:
    // What the window shows: its four cards, -1 where it draws no place labels.
    struct Shown {
        std::int16_t cards[4] = {};
        int leader = -1;
        bool Empty() const {
            return cards[0] == 0 && cards[1] == 0 && cards[2] == 0 && cards[3] == 0;
        }
    };
    static Shown LastTrickShows() {
        OpenLastTrickWindow();
        Shown shown;
        auto* pane = dynamic_cast<LastTrickPane*>(gPaneSlots[kLastTrickSlot]);
        if (!pane)
            return shown;
        pane->GetTrickCards(shown.cards);
        shown.leader = pane->GetLeader();
        return shown;
    }
    static std::string Text(const Shown& shown) {
        return std::to_string(shown.cards[0]) + " " + std::to_string(shown.cards[1]) + " " +
               std::to_string(shown.cards[2]) + " " + std::to_string(shown.cards[3]) +
               " leader " + std::to_string(shown.leader);
    }
};

// Each four-seat line's league of five: the player's pairing played to its end, then Next
// Pairing seats another pairing at the table before its first deal. The window showed the
// finished pairing's trick; now it shows no card and no place labels under the new names.
TEST_F(LastTrickAtTheLeagueTable, ANewPairingShowsNoTrickOfThePairingBefore) {
    for (const Kind& kind : {Kind{"Schafkopf", kGameChoiceSchafkopf, 5},
                             Kind{"Doppelkopf", kGameChoiceDoppelkopf, 5}}) {
        SCOPED_TRACE(kind.name);
        StartLeague(kind);
        if (HasFatalFailure())
            return;
        const int table = LocalTable();
        ASSERT_GE(table, 0);
        const int pairing = gDirector->tables[static_cast<std::size_t>(table)].pairing;
        for (int i = 0; i < kTickCap && !PairingDone(pairing); ++i)
            Step();
        ASSERT_TRUE(PairingDone(pairing));
        EXPECT_FALSE(LastTrickShows().Empty()) << "the pairing's last game's trick";
        SendMessageA(gMainWindow, WM_COMMAND, kMenuNextPairing, 0);
        const int next = FindTableOfPlayer(*gDirector, gDirector->localSeat);
        ASSERT_GE(next, 0) << "a pairing is seated";
        ASSERT_NE(gDirector->tables[static_cast<std::size_t>(next)].pairing, pairing);
        const Shown shown = LastTrickShows();
        EXPECT_TRUE(shown.Empty() && shown.leader < 0) << Text(shown);
        if (gWindowSlots[kLastTrickSlot])
            SendMessageA(gWindowSlots[kLastTrickSlot], WM_COMMAND, IDCANCEL, 0);
        LeaveLeague();
    }
}

} // namespace
