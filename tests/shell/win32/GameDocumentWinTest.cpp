// Saving and opening games on the running shell with real files: the file dialogs answer from
// the test, the writes can be made to fail, and the table's live objects are compared as bytes.
#include "document/win32/GameDocumentWin.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "document/DoppelkopfComputerPlay.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/fourseat/GameList.h"
#include "games/fourseat/SeriesEnd.h"
#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDocumentController.h"
#include "games/skat/SkatScoreList.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "media/win32/ExtensionManager.h"
#include "platform/Alerts.h"
#include "platform/FileReplace.h"
#include "platform/Handles.h"
#include "platform/PubRooms.h"
#include "platform/Random.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/ModalDialog.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/win32/FolderFiles.h"
#include "shell/win32/GameChoiceAnswer.h"
#include "shell/win32/GameFileCommands.h"
#include "shell/win32/ProcessResources.h"
#include "shell/win32/RunningShell.h"
#include "shell/win32/SkatTableStates.h"
#include "tournament/ComputerStyles.h"
#include "views/fourseat/win32/FourPlayerTablePane.h" // kNewDealButton
#include "views/common/win32/TablePane.h"
#include "views/common/win32/TableServices.h"
#include "views/doppelkopf/win32/DoppelkopfTableWin.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void AddBytes(std::vector<std::uint8_t>& bytes, const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
}

// A four-seat table's game as its objects hold it: the controller's two saved runs, the game
// object's region and the game list; a Schafkopf table adds its third run and its tail.
std::vector<std::uint8_t> FourSeatBytes(DoppelkopfController& table) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t run[kSavedRegionSize];
    table.WriteFirstRun(run);
    // The game clock goes on while the table is open and is brought up to date by a save.
    std::memset(run + 2 * kDeckPlaces, 0, sizeof table.gameClock);
    AddBytes(bytes, run, kFirstRunSize);
    table.WriteSecondRun(run);
    AddBytes(bytes, run, kSecondRunSize);
    table.player->WriteSavedRegion(run);
    AddBytes(bytes, run, kSavedRegionSize);
    if (table.gameListHandle)
        AddBytes(bytes, table.gameListHandle, GetHandleSize(table.gameListHandle));
    return bytes;
}

std::vector<std::uint8_t> LiveBytes() {
    SchafkopfController& table = *gSchafkopfGame;
    std::vector<std::uint8_t> bytes = FourSeatBytes(table);
    std::uint8_t run[kSavedRegionSize];
    table.WriteThirdRun(run);
    AddBytes(bytes, run, kThirdRunSize);
    table.Game()->WriteTail(run);
    AddBytes(bytes, run, kSchafkopfTailSize);
    return bytes;
}

std::vector<std::uint8_t> DoppelkopfLiveBytes() {
    return FourSeatBytes(*gDoppelkopfGame);
}

// The Doppelkopf table, opened as the player opens it (File > New..., Doppelkopf).
void OpenDoppelkopfTable() {
    gGameDirty = 0;
    SendMessageA(gMainWindow, WM_COMMAND, kMenuClose, 0);
    ASSERT_EQ(gWindowSlots[kTableSlot], nullptr);
    GameChoiceAnswer answer(kGameChoiceDoppelkopf);
    SendMessageA(gMainWindow, WM_COMMAND, kMenuNew, 0);
    ASSERT_NE(dynamic_cast<DoppelkopfTableWin*>(GetTablePane()), nullptr);
}

// The Skat table, opened as the player opens it (File > New..., Skat).
void OpenSkatTable() {
    gGameDirty = 0;
    SendMessageA(gMainWindow, WM_COMMAND, kMenuClose, 0);
    ASSERT_EQ(gWindowSlots[kTableSlot], nullptr);
    GameChoiceAnswer answer(kGameChoiceSkat);
    SendMessageA(gMainWindow, WM_COMMAND, kMenuNew, 0);
    ASSERT_NE(dynamic_cast<SkatTablePane*>(GetTablePane()), nullptr);
}

// The Skat score list as bytes: what booking a game twice would change.
std::vector<std::uint8_t> SkatListBytes() {
    std::vector<std::uint8_t> bytes;
    if (Handle list = gSkatGame->listHandle)
        AddBytes(bytes, list, GetHandleSize(list));
    return bytes;
}

// The cards of the last deal, place by place, and its dealer.
std::vector<int> DealtCards() {
    const SchafkopfController& table = *gSchafkopfGame;
    std::vector<int> cards(std::begin(table.dealtCards), std::end(table.dealtCards));
    cards.push_back(table.dealer);
    return cards;
}

// The system's own words for an error code, up to the first full stop or line end.
std::string SystemText(DWORD error) {
    char text[512] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                   text, sizeof text, nullptr);
    const std::string words(text, std::strcspn(text, ".\r\n"));
    EXPECT_FALSE(words.empty()) << error;
    return words;
}

// Where two byte strings part, for the failure message.
std::string FirstDifference(const std::vector<std::uint8_t>& a,
                            const std::vector<std::uint8_t>& b) {
    std::string text;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            text +=
                std::to_string(i) + ": " + std::to_string(a[i]) + " " + std::to_string(b[i]) + "; ";
    return text + "sizes " + std::to_string(a.size()) + " " + std::to_string(b.size());
}

class GameDocumentWinTest : public RunningShell {
  protected:
    void SetUp() override {
        RunningShell::SetUp();
        folder_ = std::string(dataDir_) + "\\games";
        CreateDirectoryA(folder_.c_str(), nullptr);
        gSettings->body.soundOn = 0;
        gSettings->body.animationOn = 0;
        // The computer seats answer and play without the pauses a person watches them by: no
        // case here looks at the pace.
        gSettings->body.cardDelay = 0;
        SetGameFileDialog([this](bool save, const std::string& offered, std::string* chosen) {
            dialogs_.push_back(std::string(save ? "save " : "open ") + offered);
            if (answers_.empty())
                return false;
            *chosen = answers_.front();
            answers_.pop_front();
            return !chosen->empty();
        });
        ASSERT_NE(GetTablePane(), nullptr);
        NewDeal();
    }
    void TearDown() override {
        SetGameFileDialog({});
        SetFileWriteFaults({});
        for (const std::string& name : Files())
            DeleteFileA(Path(name).c_str());
        RemoveDirectoryA(folder_.c_str());
        gGameDirty = 0;
        RunningShell::TearDown();
    }

    std::string Path(const std::string& name) const { return folder_ + "\\" + name; }
    std::vector<std::string> Files() const { return FilesInFolder(folder_ + "\\"); }
    // A deal through the table, as New Deal makes it: other cards each time.
    static void NewDeal() {
        GetTablePane()->SetPhase(TablePhase::kDeal, 0);
        gGameDirty = 1;
    }
    static int AlertsNaming(const std::string& text) {
        int count = 0;
        for (const AlertBox& box : RecordedAlerts())
            count += box.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // Saves the running game as name through the dialog; answers the file's bytes.
    std::vector<std::uint8_t> SaveFirst(const std::string& name) {
        answers_.push_back(Path(name));
        EXPECT_TRUE(SaveGame());
        return FileBytes(Path(name));
    }

    std::string folder_;
    std::vector<std::string> dialogs_;
    std::deque<std::string> answers_;
};

TEST_F(GameDocumentWinTest, SavingTwiceWritesOneFileThroughOneDialog) {
    const auto first = SaveFirst("twice.dat");
    ASSERT_EQ(dialogs_, std::vector<std::string>{"save Sheep.dat"});
    EXPECT_EQ(gGameDirty, 0);
    char title[512] = "";
    GetWindowTextA(gMainWindow, title, sizeof title);
    EXPECT_NE(std::string(title).find("(" + Path("twice.dat") + ")"), std::string::npos)
        << "the title names the file from the first save on: " << title;
    ASSERT_GT(first.size(), 4u);
    EXPECT_EQ(first[0], kSavedGameVersion);

    NewDeal();
    ASSERT_TRUE(SaveGame());
    EXPECT_EQ(dialogs_.size(), 1u) << "the second save goes to the same file unasked";
    EXPECT_EQ(Files(), std::vector<std::string>{"twice.dat"}) << "no new file is left over";
    EXPECT_NE(FileBytes(Path("twice.dat")), first) << "the new deal was written";
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(GameDocumentWinTest, SaveAsLeavesTheOldFileAndMovesOnOnlyWhenWritten) {
    const auto old = SaveFirst("old.dat");
    GameDocumentWin* const document = gGameDocument;
    NewDeal();

    answers_.push_back(""); // Cancel
    EXPECT_FALSE(SaveGameAs());
    EXPECT_EQ(gGameDocument, document);
    EXPECT_EQ(gGameDocument->path, Path("old.dat"));
    EXPECT_EQ(gGameDirty, 1);
    EXPECT_EQ(Files(), std::vector<std::string>{"old.dat"});

    answers_.push_back(Path("new.dat"));
    ASSERT_TRUE(SaveGameAs());
    EXPECT_EQ(FileBytes(Path("old.dat")), old) << "the old file stays byte for byte";
    EXPECT_NE(FileBytes(Path("new.dat")), old);
    EXPECT_EQ(gGameDocument->path, Path("new.dat"));
    EXPECT_EQ(gSchafkopfGame->document, gGameDocument);
    EXPECT_EQ(gGameDirty, 0);

    NewDeal();
    ASSERT_TRUE(SaveGame());
    EXPECT_EQ(dialogs_.size(), 3u) << "Save goes on into the new file";
    EXPECT_EQ(FileBytes(Path("old.dat")), old);
}

TEST_F(GameDocumentWinTest, AFailedSaveKeepsTheLastFileAndSaysWhy) {
    const auto old = SaveFirst("kept.dat");
    const auto size = static_cast<std::int64_t>(old.size());
    // The disk fills after failAfter bytes: the crossing write moves fewer bytes and says
    // nothing, every later one fails with the system's code. The player is told the real
    // reason, never the stale code an earlier call left behind ("already exists" from
    // creating the new file).
    struct Case {
        std::int64_t failAfter;
        std::uint32_t failError;
        bool failAtReplace;
        DWORD reason;
    } cases[] = {{0, ERROR_DISK_FULL, false, ERROR_DISK_FULL},
                 {1, ERROR_DISK_FULL, false, ERROR_DISK_FULL},
                 {200, ERROR_DISK_FULL, false, ERROR_DISK_FULL},
                 {size - 1, ERROR_DISK_FULL, false, ERROR_DISK_FULL},
                 {0, ERROR_WRITE_PROTECT, false, ERROR_WRITE_PROTECT},
                 {-1, ERROR_DISK_FULL, true, ERROR_ACCESS_DENIED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.failAfter) + (c.failAtReplace ? " at the replace" : ""));
        ResetAlertRecorder();
        NewDeal();
        SetFileWriteFaults({c.failAfter, c.failError, c.failAtReplace});
        EXPECT_FALSE(SaveGame());
        EXPECT_EQ(FileBytes(Path("kept.dat")), old);
        EXPECT_EQ(Files(), std::vector<std::string>{"kept.dat"}) << "the new file is gone";
        EXPECT_EQ(AlertsNaming(Path("kept.dat")), 1);
        EXPECT_EQ(AlertsNaming(SystemText(c.reason)), 1);
        EXPECT_EQ(AlertsNaming(SystemText(ERROR_ALREADY_EXISTS)), 0);
        EXPECT_EQ(gGameDirty, 1);
        EXPECT_EQ(gGameDocument->path, Path("kept.dat"));
    }
    SetFileWriteFaults({});
    ASSERT_TRUE(SaveGame()) << "the next save works again";
    EXPECT_NE(FileBytes(Path("kept.dat")), old);
    EXPECT_EQ(dialogs_.size(), 1u);

    // A first save that fails leaves no file and the document without one.
    gGameDocument->CloseFile();
    SetFileWriteFaults({10});
    answers_.push_back(Path("never.dat"));
    EXPECT_FALSE(SaveGame());
    EXPECT_EQ(Files(), std::vector<std::string>{"kept.dat"});
    EXPECT_TRUE(gGameDocument->path.empty());
}

// A game whose file would not open again is not written: Save and Save As refuse it with a
// box before anything is written (Save As before its file dialog), and the last file stays.
TEST_F(GameDocumentWinTest, AGameThatWouldNotOpenAgainIsNotWritten) {
    const auto old = SaveFirst("kept.dat");
    SeriesBlock& series = gGameDocument->Series();
    const SeriesBlock before = series;
    // A league of two players: no league the director makes, which the reader refuses.
    series.seriesMode = kLeagueMode;
    series.participantCount = 2;
    NewDeal();
    ResetAlertRecorder();
    EXPECT_FALSE(SaveGame());
    EXPECT_EQ(FileBytes(Path("kept.dat")), old);
    EXPECT_EQ(AlertsNaming("cannot be saved"), 1);
    EXPECT_EQ(gGameDirty, 1);

    const std::size_t dialogs = dialogs_.size();
    answers_.push_back(Path("other.dat"));
    EXPECT_FALSE(SaveGameAs());
    EXPECT_EQ(dialogs_.size(), dialogs) << "refused before the file dialog";
    answers_.clear();
    EXPECT_EQ(AlertsNaming("cannot be saved"), 2);
    EXPECT_EQ(Files(), std::vector<std::string>{"kept.dat"});
    EXPECT_EQ(gGameDocument->path, Path("kept.dat"));

    series = before;
    ASSERT_TRUE(SaveGame()) << "a sound game saves again";
    EXPECT_NE(FileBytes(Path("kept.dat")), old);
}

// One booked game on the score sheet: the declarer of seat 1 won 30 from each opponent.
void BookAGame() {
    GameRecord record{};
    record.word = 1;
    record.cardPoints = 71;
    const std::int16_t values[kListSeats] = {-30, 90, -30, -30};
    std::memcpy(record.values, values, sizeof values);
    record.listedSeats[0] = 1;
    record.listedSeats[1] = record.listedSeats[2] = -1;
    record.potSeat = -2;
    ASSERT_TRUE(AppendGameRecord(&gSchafkopfGame->gameListHandle, record));
}

// Every open rebuilds the table from the file: however often the same game is opened, the
// handle table holds as many handles as after the first open.
TEST_F(GameDocumentWinTest, OpeningAGameAgainLeavesNoHandleBehind) {
    BookAGame();
    SaveFirst("again.dat");
    auto open = [this] {
        ResetAlertRecorder();
        ScriptAlertAnswers({kAnswerNo, kAnswerNo});
        answers_.push_back(Path("again.dat"));
        EXPECT_TRUE(OpenGame());
    };
    open();
    const int live = process_resources::LiveMemoryHandles();
    for (int again = 0; again < 3; ++again) {
        SCOPED_TRACE(again);
        open();
        EXPECT_EQ(process_resources::LiveMemoryHandles(), live);
    }
}

TEST_F(GameDocumentWinTest, OpeningASavedGameBringsBackTheTableAsSaved) {
    BookAGame();
    const auto saved = LiveBytes();
    const TablePhase phase = GetTablePane()->phase;
    const std::int32_t clock = gSchafkopfGame->gameClock;
    SaveFirst("game.dat");
    BookAGame();
    NewDeal();
    const auto later = LiveBytes();
    ASSERT_NE(later, saved);
    HWND table = gWindowSlots[kTableSlot];

    // The save question comes first: Cancel stops before any dialog.
    ScriptAlertAnswers({kAnswerCancel});
    EXPECT_FALSE(OpenGame());
    EXPECT_EQ(dialogs_.size(), 1u);
    // No, then Cancel in the dialog: nothing changes.
    ResetAlertRecorder();
    ScriptAlertAnswers({kAnswerNo});
    answers_.push_back("");
    EXPECT_FALSE(OpenGame());
    EXPECT_EQ(dialogs_.back(), "open Sheep.dat");
    EXPECT_EQ(gWindowSlots[kTableSlot], table);
    EXPECT_EQ(LiveBytes(), later);
    EXPECT_EQ(gGameDirty, 1);

    ResetAlertRecorder();
    ScriptAlertAnswers({kAnswerNo});
    answers_.push_back(Path("game.dat"));
    ASSERT_TRUE(OpenGame());
    std::size_t questions = 0;
    for (const AlertBox& box : RecordedAlerts())
        questions += box.text == "Should I save the current game?" ? 1 : 0;
    EXPECT_EQ(questions, 1u) << "closing the old table asks nothing more";
    ASSERT_NE(GetTablePane(), nullptr);
    EXPECT_TRUE(IsWindowVisible(gWindowSlots[kTableSlot]));
    EXPECT_EQ(LiveBytes(), saved) << "hands, bids, tricks and the game list as saved "
                                  << FirstDifference(LiveBytes(), saved);
    EXPECT_EQ(GetTablePane()->phase, phase);
    EXPECT_GE(gSchafkopfGame->gameClock, clock);
    ASSERT_NE(gSchafkopfGame->gameListHandle, nullptr);
    EXPECT_EQ(GameListHead(gSchafkopfGame->gameListHandle)->count, 1) << "the score sheet as saved";
    EXPECT_EQ(gGameDocument->recordHandle, gSchafkopfGame->gameListHandle);
    EXPECT_EQ(gGameDocument->path, Path("game.dat"));
    EXPECT_EQ(gGameDirty, 0);
    EXPECT_EQ(gTableOpen, 1);
}

// Shift down as Open is chosen (the menu command through the main window) takes the saved
// game whole, the statistics kept across an open included, with a beep; the choice is the
// one made at the start, whatever Shift does inside the file dialog, and it ends with the
// command, also when the dialog is cancelled.
TEST_F(GameDocumentWinTest, ShiftAtOpenTakesTheSavedStatisticsToo) {
    SchafkopfOptions* rules = SchafkopfOptionsRecord();
    ASSERT_NE(rules, nullptr);
    constexpr std::int32_t kSaved = 1111;
    constexpr std::int32_t kLive = 2222;
    rules->statistics[21] = kSaved;
    SaveFirst("shift.dat");
    const auto setShift = [](bool down) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    };
    struct Case {
        const char* name;
        bool shiftAtStart;
        bool shiftInDialog;
        bool chosen; // false: the dialog is cancelled
        std::int32_t statistic;
    } cases[] = {
        {"held throughout", true, true, true, kSaved},
        {"released in the dialog", true, false, true, kSaved},
        {"pressed only in the dialog", false, true, true, kLive},
        {"not held", false, false, true, kLive},
        {"held, then cancelled", true, true, false, kLive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules = SchafkopfOptionsRecord();
        ASSERT_NE(rules, nullptr);
        rules->statistics[21] = kLive;
        gGameDirty = 0;
        int flagInDialog = -1;
        SetGameFileDialog([&](bool save, const std::string&, std::string* chosen) {
            EXPECT_FALSE(save);
            flagInDialog = gOpenShiftHeld;
            setShift(c.shiftInDialog);
            *chosen = c.chosen ? Path("shift.dat") : "";
            return c.chosen;
        });
        setShift(c.shiftAtStart);
        const auto beeps = SysBeepCount();
        SendMessageA(gMainWindow, WM_COMMAND, kMenuOpen, 0);
        setShift(false);
        EXPECT_EQ(flagInDialog, c.shiftAtStart ? 1 : 0);
        EXPECT_EQ(gOpenShiftHeld, 0) << "the choice ends with the command";
        EXPECT_EQ(SysBeepCount() - beeps, c.shiftAtStart ? 1u : 0u);
        EXPECT_EQ(gGameDocument->path, Path("shift.dat"));
        rules = SchafkopfOptionsRecord();
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(rules->statistics[21], c.statistic);
    }
    EXPECT_TRUE(RecordedAlerts().empty());
}

// A game saved at a plain table goes on at the table, also past the end of its list, though
// the player chose the story since. The list here ends after its one game, so New Deal shows
// "The End" and a new table follows, whose New Deal deals at the table.
TEST_F(GameDocumentWinTest, AnOpenedGameGoesOnAtTheTablePastTheEnd) {
    ASSERT_EQ(gStoryMode, 0);
    SchafkopfOptions* rules = SchafkopfOptionsRecord();
    ASSERT_NE(rules, nullptr);
    rules->seriesEnd = kSeriesEndGames;
    rules->seriesGameCount = 1;
    BookAGame();
    const TablePhase phase = GetTablePane()->phase;
    SaveFirst("table.dat");
    gSettings->body.storyMode = 2; // chosen in the View dialog after the save
    answers_.push_back(Path("table.dat"));
    ASSERT_TRUE(OpenGame());
    EXPECT_EQ(gStoryMode, 0);
    EXPECT_EQ(gSettings->body.storyMode, 1) << "the file's choice";
    EXPECT_EQ(GetTablePane()->phase, phase) << "at the table as saved, not in a room";

    std::vector<int> dialogs;
    SetModalDialogPresenter([&dialogs](const ModalDialogRequest& request) -> INT_PTR {
        dialogs.push_back(request.templateId);
        return IDOK;
    });
    const HWND ended = gWindowSlots[kTableSlot];
    ScriptAlertAnswers({kAnswerNo}); // not saved when the ended table closes
    GetTablePane()->HandleCommand(kNewDealButton);
    Pump();
    SetModalDialogPresenter([](const ModalDialogRequest&) -> INT_PTR { return IDCANCEL; });
    EXPECT_EQ(dialogs, std::vector<int>{1557}) << "The End";
    ASSERT_NE(gWindowSlots[kTableSlot], nullptr);
    EXPECT_NE(gWindowSlots[kTableSlot], ended) << "a new table follows The End";
    TablePane* table = GetTablePane();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->phase, TablePhase::kNoGame)
        << "waiting for New Deal at the table, not in a room";
    EXPECT_EQ(GameListHead(gSchafkopfGame->gameListHandle)->count, 0) << "a new list";

    std::fill(std::begin(gSchafkopfGame->dealtCards), std::end(gSchafkopfGame->dealtCards), 0);
    table->HandleCommand(kNewDealButton);
    EXPECT_EQ(table->phase, TablePhase::kDeal) << "the next game is dealt at the table";
    EXPECT_NE(DealtCards(), std::vector<int>(kDeckPlaces + 1, 0));
    EXPECT_EQ(gStoryMode, 0);
}

// A game goes on with the story as it was saved with it, whatever the player chose since.
TEST_F(GameDocumentWinTest, AnOpenedGameTakesTheStoryModeItWasSavedWith) {
    struct Case {
        std::int16_t saved, chosenSince;
        std::uint8_t expected;
    };
    for (const Case c : {Case{2, 1, 1}, Case{1, 2, 0}}) {
        gSettings->body.storyMode = c.saved;
        SaveFirst("story.dat");
        gSettings->body.storyMode = c.chosenSince;
        answers_.push_back(Path("story.dat"));
        ASSERT_TRUE(OpenGame()) << c.saved;
        EXPECT_EQ(gStoryMode, c.expected) << "saved with " << c.saved;
        EXPECT_EQ(gSettings->body.storyMode, c.saved);
        EXPECT_EQ(IsPubStoryTable(GetTablePane()), c.expected == 1) << "saved with " << c.saved;
        DeleteFileA(Path("story.dat").c_str());
    }
}

// Whether the main menu's item is enabled after the menu bar was opened (WM_INITMENU).
bool MenuItemEnabledOnOpening(int item) {
    SendMessageA(gMainWindow, WM_INITMENU, reinterpret_cast<WPARAM>(gMainMenu), 0);
    const UINT state = GetMenuState(gMainMenu, static_cast<UINT>(item), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

void PumpFor(int milliseconds) {
    const DWORD end = GetTickCount() + milliseconds;
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    } while (GetTickCount() < end);
}

// Plays the table's game to its bill as a player would: the human passes by the table's
// buttons, plays the first card the table takes and puts each full trick away; the computer
// seats bid and play by the table's own loops. Calls look() once in every phase it passes.
void PlayToTheBill(const std::function<void(TablePhase)>& look) {
    HWND window = gWindowSlots[kTableSlot];
    auto* four = static_cast<FourPlayerTablePane*>(GetTablePane());
    TablePhase seen = TablePhase::kLeaving;
    for (int guard = 0; guard < 400 && four->phase != TablePhase::kGameOver; ++guard) {
        if (four->phase != seen)
            look(seen = four->phase);
        ScriptAlertAnswers({kAnswerCancel, kAnswerCancel, kAnswerCancel, kAnswerCancel});
        if (four->phase == TablePhase::kDeal || four->phase == TablePhase::kBidding) {
            bool pressed = false;
            for (int item :
                 {kNoButton, kGoodButton, kAuctionNoButton, kContinueButton, kWeiterButton})
                if (!pressed && IsItemActive(window, item)) {
                    SendMessageA(window, WM_COMMAND, item, 0);
                    pressed = true;
                }
            PumpFor(pressed ? 10 : 30);
            continue;
        }
        if (four->trickWaiting) {
            SendMessageA(window, WM_COMMAND, kPutAwayButton, 0);
            PumpFor(10);
            continue;
        }
        std::uint8_t hand[kMaxHandCards] = {};
        gSchafkopfGame->CopyHand(hand, 0);
        const auto held = std::count_if(std::begin(hand), std::end(hand), [](int c) { return c; });
        bool taken = false;
        for (int i = 0; i < four->cardsPerHand && !taken; ++i) {
            if (!hand[i])
                continue;
            four->PlayCardAt(0, 0, i + 1, 1);
            std::uint8_t now[kMaxHandCards] = {};
            gSchafkopfGame->CopyHand(now, 0);
            taken = four->phase != TablePhase::kPlay ||
                    std::count_if(std::begin(now), std::end(now), [](int c) { return c; }) != held;
        }
        if (!taken)
            PumpFor(30);
    }
    look(four->phase);
}

// Settings belong to the player at a plain table in every phase, the bill included, whether the
// game was dealt here or opened from a file saved in the middle of its bidding.
TEST_F(GameDocumentWinTest, SettingsStayOpenToThePlayerThroughAnOpenedGame) {
    gSettings->body.cardDelay = 0;
    SaveFirst("bidding.dat");
    for (bool opened : {false, true}) {
        if (opened) {
            answers_.push_back(Path("bidding.dat"));
            ResetAlertRecorder(); // no answer left over from the play
            ScriptAlertAnswers({kAnswerNo});
            ASSERT_TRUE(OpenGame());
            ASSERT_NE(GetTablePane(), nullptr);
            EXPECT_EQ(GetTablePane()->phase, TablePhase::kDeal);
        }
        std::vector<int> greyedIn;
        PlayToTheBill([&](TablePhase phase) {
            if (!MenuItemEnabledOnOpening(kMenuSettings))
                greyedIn.push_back(static_cast<int>(phase));
        });
        ASSERT_EQ(GetTablePane()->phase, TablePhase::kGameOver) << "the game came to its bill";
        EXPECT_TRUE(greyedIn.empty())
            << (opened ? "opened game: " : "dealt game: ") << "Settings greyed in phase "
            << testing::PrintToString(greyedIn);
        if (!opened)
            NewDeal();
    }
}

// An opened game brings its figures along: the table shows the file's motive (7, the first of
// figure library 1), not the one chosen since. The player's own counters stay as they are now.
TEST_F(GameDocumentWinTest, AnOpenedGameShowsItsMotiveAndKeepsThePlayersCounters) {
    SettingsBody& body = gSettings->body;
    ASSERT_NE(gDeckManager, nullptr);
    const std::int16_t motive = body.motive;
    body.motive = 7;
    gDeckManager->SelectExtension(&body.motive);
    ASSERT_EQ(gDeckManager->motiveIndex, 1);
    gSchafkopfGame->schafkopfRules->statistics[0] = 5;
    body.statistics[0] = 50;
    SaveFirst("motive.dat");
    body.motive = 1;
    gDeckManager->SelectExtension(&body.motive);
    ASSERT_EQ(gDeckManager->motiveIndex, 0);
    gSchafkopfGame->schafkopfRules->statistics[0] = 9; // counted on since the save
    body.statistics[0] = 90;
    answers_.push_back(Path("motive.dat"));
    ASSERT_TRUE(OpenGame());
    EXPECT_EQ(body.motive, 7);
    EXPECT_EQ(gDeckManager->motiveIndex, 1) << "the table shows the file's figures";
    EXPECT_EQ(gSchafkopfGame->schafkopfRules->statistics[0], 9);
    EXPECT_EQ(body.statistics[0], 90);
    body.motive = motive;
    gDeckManager->SelectExtension(&body.motive);
}

// A Doppelkopf game opens as a Schafkopf game does: the running game is asked about first,
// Cancel changes nothing, OK brings back the Doppelkopf table with the game as saved.
TEST_F(GameDocumentWinTest, OpeningASavedDoppelkopfGameBringsBackItsTable) {
    OpenDoppelkopfTable();
    NewDeal();
    const auto saved = DoppelkopfLiveBytes();
    const TablePhase phase = GetTablePane()->phase;
    const auto file = SaveFirst("doppel.dat");
    EXPECT_EQ(dialogs_.back(), "save Doppelkopf.dat");
    ASSERT_GT(file.size(), 150u);
    EXPECT_EQ(std::memcmp(file.data() + 142, "2Doppel", 8), 0);
    NewDeal();
    const auto later = DoppelkopfLiveBytes();
    ASSERT_NE(later, saved);
    HWND table = gWindowSlots[kTableSlot];

    ScriptAlertAnswers({kAnswerCancel});
    EXPECT_FALSE(OpenGame());
    ResetAlertRecorder();
    ScriptAlertAnswers({kAnswerNo});
    answers_.push_back("");
    EXPECT_FALSE(OpenGame());
    EXPECT_EQ(gWindowSlots[kTableSlot], table);
    EXPECT_EQ(DoppelkopfLiveBytes(), later);

    ResetAlertRecorder();
    ScriptAlertAnswers({kAnswerNo});
    answers_.push_back(Path("doppel.dat"));
    gTableGameKind = 0; // as a Skat table left it: the opened table's motives are four-seat
    ASSERT_TRUE(OpenGame());
    ASSERT_NE(dynamic_cast<DoppelkopfTableWin*>(GetTablePane()), nullptr);
    EXPECT_EQ(gTableKind, GameKind::kDoppelkopf);
    EXPECT_EQ(gTableGameKind, 1);
    EXPECT_EQ(DoppelkopfLiveBytes(), saved) << FirstDifference(DoppelkopfLiveBytes(), saved);
    EXPECT_EQ(GetTablePane()->phase, phase);
    EXPECT_EQ(gGameDocument->recordHandle, gDoppelkopfGame->gameListHandle);
    EXPECT_EQ(gGameDocument->path, Path("doppel.dat"));
    EXPECT_TRUE(RecordedAlerts().size() == 1u) << "only the question about the running game";
}

// A game saved at its end was booked when it ended: opened again, the table shows its end and
// books nothing a second time.
TEST_F(GameDocumentWinTest, ADoppelkopfGameOpenedAtItsEndIsNotBookedAgain) {
    OpenDoppelkopfTable();
    DoppelkopfController& table = *gDoppelkopfGame;
    const std::uint8_t computers[4] = {1, 1, 1, 1};
    table.SetSeatKinds(computers);
    bool played = false;
    for (int deal = 0; deal < 10 && !played; ++deal) {
        table.NewDeal(false);
        for (int n = 0; n < 4; ++n)
            table.GetSeatReservation((table.dealer + 1 + n) % 4);
        table.StepBidding(0);
        played = dk_play::Settle(table);
    }
    ASSERT_TRUE(played);
    // The computer plays the game to its end through the table's flow, whose last trick books
    // it, and the table shows its end.
    auto* pane = dynamic_cast<FourPlayerTablePane*>(GetTablePane());
    ASSERT_NE(pane, nullptr);
    FourSeatComputerChooser computer;
    ASSERT_EQ(pane->Flow().PlayUntil(computer), FourSeatPlayEnd::kGameEnd);
    ASSERT_TRUE(pane->Flow().IsBooked());
    // The human takes seat 0 back, and the seats their styles from the rules, as at the table.
    const std::uint8_t atTheTable[4] = {0, 1, 1, 1};
    table.SetSeatKinds(atTheTable);
    table.PassDealInfo();
    GetTablePane()->SetPhase(TablePhase::kGameOver, 0);
    ASSERT_NE(table.gameListHandle, nullptr);
    const std::int32_t listed = GameListHead(table.gameListHandle)->count;
    ASSERT_GE(listed, 1);
    const auto saved = DoppelkopfLiveBytes();
    gGameDirty = 1;
    SaveFirst("end.dat");

    ResetAlertRecorder();
    ScriptAlertAnswers({kAnswerNo});
    answers_.push_back(Path("end.dat"));
    ASSERT_TRUE(OpenGame());
    ASSERT_NE(dynamic_cast<DoppelkopfTableWin*>(GetTablePane()), nullptr);
    EXPECT_EQ(GetTablePane()->phase, TablePhase::kGameOver);
    EXPECT_EQ(GameListHead(gDoppelkopfGame->gameListHandle)->count, listed);
    EXPECT_EQ(DoppelkopfLiveBytes(), saved) << FirstDifference(DoppelkopfLiveBytes(), saved);
}

TEST_F(GameDocumentWinTest, ACutDoppelkopfFileIsRefusedWithTheTableKept) {
    OpenDoppelkopfTable();
    NewDeal();
    auto bytes = SaveFirst("doppel.dat");
    bytes.resize(bytes.size() - 100);
    PutFile(Path("cut.dat"), bytes);
    NewDeal();
    const auto running = DoppelkopfLiveBytes();
    HWND table = gWindowSlots[kTableSlot];
    gGameDirty = 0;
    ResetAlertRecorder();
    answers_.push_back(Path("cut.dat"));
    EXPECT_FALSE(OpenGame());
    EXPECT_EQ(AlertsNaming(Path("cut.dat")), 1);
    EXPECT_EQ(gWindowSlots[kTableSlot], table);
    EXPECT_EQ(DoppelkopfLiveBytes(), running);
    EXPECT_EQ(gGameDocument->path, Path("doppel.dat"));
}

class SkatGameTest : public GameDocumentWinTest,
                     public testing::WithParamInterface<TablePhase> {};

// A Skat game opens at the Skat table in the phase it was saved in, with its score list as
// saved: a game that was over is not booked again. Save then writes the same file again
// without asking for a name.
TEST_P(SkatGameTest, ASavedSkatGameOpensAsSavedAndSavesTheSameBytes) {
    OpenSkatTable();
    SeedRandom(4711);
    ASSERT_TRUE(PlaySkatTo(*gSkatGame, *GetTablePane(), GetParam()));
    const auto list = SkatListBytes();
    gGameDirty = 1;
    const auto file = SaveFirst("skat.dat");
    EXPECT_EQ(dialogs_.back(), "save Skat.dat");
    ASSERT_GT(file.size(), 150u);
    // The next game is begun: another deal, the list emptied.
    GetTablePane()->SetPhase(TablePhase::kNoGame, 0);
    gSkatGame->NewDeal(false);
    gGameDirty = 1;

    ResetAlertRecorder();
    ScriptAlertAnswers({kAnswerNo});
    answers_.push_back(Path("skat.dat"));
    ASSERT_TRUE(OpenGame());
    ASSERT_NE(dynamic_cast<SkatTablePane*>(GetTablePane()), nullptr);
    EXPECT_EQ(gTableKind, GameKind::kSkat);
    EXPECT_EQ(gTableGameKind, 0);
    EXPECT_EQ(GetTablePane()->phase, GetParam());
    EXPECT_EQ(SkatListBytes(), list) << FirstDifference(SkatListBytes(), list);
    EXPECT_EQ(gGameDocument->recordHandle, gSkatGame->listHandle);
    EXPECT_EQ(gGameDocument->path, Path("skat.dat"));
    EXPECT_EQ(AlertsNaming("skat.dat"), 0) << "no message about the file";

    const std::size_t asked = dialogs_.size();
    gGameDirty = 1;
    ASSERT_TRUE(SaveGame());
    EXPECT_EQ(dialogs_.size(), asked) << "the opened file is saved again unasked";
    const auto again = FileBytes(Path("skat.dat"));
    EXPECT_EQ(again, file) << FirstDifference(again, file);
}

INSTANTIATE_TEST_SUITE_P(GameDocumentWin, SkatGameTest,
                         testing::Values(TablePhase::kBidding, TablePhase::kPlay,
                                         TablePhase::kGameOver, TablePhase::kListOver),
                         [](const testing::TestParamInfo<TablePhase>& info) {
                             return "Phase" + std::to_string(int(info.param));
                         });

// The last value the Skat table's bid list offers.
std::string LastBidInList() {
    HWND table = gWindowSlots[kTableSlot];
    const auto count = SendDlgItemMessageA(table, kSkatBidList, CB_GETCOUNT, 0, 0);
    char text[32] = "";
    if (count > 0)
        SendDlgItemMessageA(table, kSkatBidList, CB_GETLBTEXT, static_cast<WPARAM>(count - 1),
                            reinterpret_cast<LPARAM>(text));
    return text;
}

// An opened game is bid by its own settings: saved with a Grand ouvert worth 36, it bids up to
// 360 (a Grand ouvert of 24 goes up to 264), though the table that opened it had chosen 24
// since; the table's bid list and the auction's ladder both end at 360.
TEST_F(GameDocumentWinTest, AnOpenedSkatGameBidsByTheLadderItWasSavedWith) {
    OpenSkatTable();
    SettingsBody& body = gSettings->body;
    // As the settings dialog applies a choice to the open table.
    const auto chooseGrandOuvert = [&body](std::int16_t value) {
        body.grandOuvertValue = value;
        GetTablePane()->ApplySettings();
    };
    chooseGrandOuvert(36);
    SeedRandom(4711);
    ASSERT_TRUE(PlaySkatTo(*gSkatGame, *GetTablePane(), TablePhase::kBidding));
    gGameDirty = 1;
    SaveFirst("ladder.dat");
    chooseGrandOuvert(24);
    ASSERT_EQ(LastBidInList(), "264");

    ScriptAlertAnswers({kAnswerNo});
    answers_.push_back(Path("ladder.dat"));
    ASSERT_TRUE(OpenGame());
    EXPECT_EQ(body.grandOuvertValue, 36);
    EXPECT_EQ(LastBidInList(), "360") << "the table's bid list";
    ASSERT_GT(gBidValueCount, 0);
    EXPECT_EQ(gBidValues[gBidValueCount - 1], 360) << "the auction's ladder";
}

// A game opened in the story sits the room's own opponents at the table, from the deal it opens
// in: a Doppelkopf game saved in High Rollers with weaker opponents (styles 1 to 3) than the
// room's least (6; below it the room seats styles 12, 12 and 11, and its league and tournament
// opponents are those of mask 0x3fffc00) opens with the room's, in the rules and at the computer
// seats that play the opened deal.
TEST_F(GameDocumentWinTest, AStoryGameOpensWithItsRoomsOpponents) {
    OpenDoppelkopfTable();
    NewDeal();
    SettingsBody& body = gSettings->body;
    body.storyMode = 2;
    body.leagueStyleMask = body.tournamentStyleMask = 1;
    DoppelkopfOptions* rules = DoppelkopfOptionsRecord();
    ASSERT_NE(rules, nullptr);
    const std::int16_t weak[3] = {1, 2, 3};
    std::copy(std::begin(weak), std::end(weak), rules->opponentStyles);
    GetTablePane()->ApplySettings();
    ASSERT_EQ(gDoppelkopfGame->seatProfiles[1], 1);
    gDoppelkopfGame->SetRoom(kHighRollersRoom); // as entering the room left it
    SaveFirst("room.dat");
    body.storyMode = 1;

    ScriptAlertAnswers({kAnswerNo});
    answers_.push_back(Path("room.dat"));
    ASSERT_TRUE(OpenGame());
    ASSERT_EQ(gStoryMode, 1);
    ASSERT_EQ(GetTablePane()->GetRoom(), kHighRollersRoom);
    rules = DoppelkopfOptionsRecord();
    ASSERT_NE(rules, nullptr);
    const std::int16_t room[3] = {12, 12, 11};
    for (int seat = 1; seat <= 3; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(rules->opponentStyles[seat - 1], room[seat - 1]) << "the rules";
        EXPECT_EQ(gDoppelkopfGame->seatProfiles[seat], room[seat - 1]) << "the seat that plays";
    }
    EXPECT_EQ(body.leagueStyleMask, 0x3fffc00);
    EXPECT_EQ(body.tournamentStyleMask, 0x3fffc00);
}

// The same at a Skat table of the story, which keeps the room it is in (a Skat file holds none):
// a game saved with opponents of strategy 9 opens in High Rollers with the room's (20 for any
// below 14), in the settings and at the seats that play on; the room's opponents are applied
// before the table takes the settings, not after.
TEST_F(GameDocumentWinTest, AStorySkatGameOpensWithTheRoomsOpponentsAtItsSeats) {
    OpenSkatTable();
    SettingsBody& body = gSettings->body;
    SeedRandom(4711);
    ASSERT_TRUE(PlaySkatTo(*gSkatGame, *GetTablePane(), TablePhase::kBidding));
    body.storyMode = 2;
    body.seatStyles[1] = body.seatStyles[2] = 9;
    GetTablePane()->ApplySettings();
    ASSERT_EQ(gSkatGame->strategyCodes[1], 9);
    gGameDirty = 1;
    SaveFirst("room.dat");
    body.storyMode = 1;
    gSkatGame->SetRoom(kHighRollersRoom);

    ScriptAlertAnswers({kAnswerNo});
    answers_.push_back(Path("room.dat"));
    ASSERT_TRUE(OpenGame());
    ASSERT_EQ(gStoryMode, 1);
    ASSERT_EQ(GetTablePane()->GetRoom(), kHighRollersRoom);
    for (int seat = 1; seat <= 2; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(body.seatStyles[seat], 20) << "the settings";
        EXPECT_EQ(gSkatGame->strategyCodes[seat], 20) << "the seat that plays";
    }
}

// New Deal in the Skat menu after a booked game deals the next game of the series, but once the
// series has as many games as its end rule asks for, it ends the series with "The End" as the
// table's Continue does, instead of dealing a game past it.
TEST_F(GameDocumentWinTest, NewDealInTheSkatMenuEndsASeriesWhoseGamesArePlayed) {
    for (const int games : {2, 1}) {
        SCOPED_TRACE(std::to_string(games) + " games a series");
        OpenSkatTable();
        // The table's services are the shell's once it is open: "The End" is counted here, and
        // the shell's is put back however the case ends.
        struct KeptTheEnd {
            decltype(GetTableServices().showTheEnd) kept = GetTableServices().showTheEnd;
            ~KeptTheEnd() { GetTableServices().showTheEnd = kept; }
        } keptTheEnd;
        int ends = 0;
        GetTableServices().showTheEnd = [&ends](const char*, const char*, const char*, int) {
            ++ends;
        };
        gSettings->body.seriesEnd = 8;
        gSettings->body.seriesGameCount = games;
        SeedRandom(4711);
        ASSERT_TRUE(PlaySkatTo(*gSkatGame, *GetTablePane(), TablePhase::kGameOver));
        ASSERT_EQ(SkatScoreHead(gSkatGame->listHandle)->count, 1);
        SendMessageA(gMainWindow, WM_COMMAND, kMenuSkatNewDeal, 0);
        EXPECT_EQ(ends, games == 1 ? 1 : 0);
        EXPECT_EQ(GetTablePane()->phase, games == 1 ? TablePhase::kListOver : TablePhase::kDeal);
    }
    gSettings->body.seriesEnd = 1;
}

// What the Skat table shows of a game, as a player sees and may act on it: the phase, the
// cards in the rows, the auction's state and seat to speak, the trick and the selected card, Put Away, the
// controls beside the hand and the score list.
struct SkatTableView {
    TablePhase phase;
    std::vector<int> deck;
    int dealer, bid;
    int auctionBid, seatToSpeak, answers;
    std::vector<int> passed;
    std::vector<int> trick;
    int trickNumber, seatToPlay, selection, putAway;
    std::vector<int> controls; // 201..215: 2 shown, 1 enabled
    std::vector<std::uint8_t> list;
    bool operator==(const SkatTableView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const std::vector<int>& values) {
    for (int value : values)
        out << value << ' ';
    return out;
}

std::ostream& operator<<(std::ostream& out, const SkatTableView& v) {
    return out << "phase " << int(v.phase) << "; deck " << v.deck << "; dealer " << v.dealer
               << " bid " << v.bid << "; auction bid " << v.auctionBid << " to speak "
               << v.seatToSpeak << " answers " << v.answers << " passed " << v.passed
               << "; trick " << v.trick << "number " << v.trickNumber << " to play "
               << v.seatToPlay << " selection " << v.selection << " put away " << v.putAway
               << "; controls " << v.controls << "; list of " << v.list.size() << " bytes";
}

SkatTableView ViewOfSkatTable() {
    auto& table = dynamic_cast<SkatTablePane&>(*GetTablePane());
    SkatDocumentController& game = *gSkatGame;
    SkatTableView v{};
    v.phase = table.phase;
    // Each row's cards in their order; a restored game sorts the rows anew, which closes the
    // place of a card that lies in the trick.
    for (std::uint8_t card : game.deck)
        if (card)
            v.deck.push_back(card);
    v.dealer = game.dealer;
    v.bid = game.bid;
    if (table.phase == TablePhase::kDeal) {
        v.auctionBid = table.Flow().Auction().Bid();
        v.seatToSpeak = table.Flow().Auction().SeatToMove();
        v.answers = table.Flow().Auction().AwaitsAnswer();
        for (int seat = 0; seat < 3; ++seat)
            v.passed.push_back(table.Flow().Auction().HasPassed(seat));
    }
    if (table.phase == TablePhase::kPlay) {
        for (int seat = 0; seat < 3; ++seat) {
            int card = 0;
            game.GetTrickCard(seat, &card);
            v.trick.push_back(card);
        }
        v.trickNumber = game.dealState->trickNumber;
        v.seatToPlay = game.SeatToPlay();
        v.selection = table.selection;
        v.putAway = table.putAway;
    }
    for (int id = kSkatContinue; id <= kSkatDeclareHand; ++id) {
        HWND item = table.Item(id);
        const bool shown = item && (GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE);
        v.controls.push_back(shown ? 1 + (IsWindowEnabled(item) ? 1 : 0) : 0);
    }
    v.list = SkatListBytes();
    return v;
}

// The human's card that the table's hint suggests (a legal one), played by the table.
void PlaySuggestedCard() {
    auto& table = dynamic_cast<SkatTablePane&>(*GetTablePane());
    table.Suggest();
    const int place = table.SelectedHandPosition();
    ASSERT_GE(place, 1);
    table.PlayCardAt(0, 0, place, 1);
}

struct SkatReopenCase {
    const char* name;
    TablePhase phase;
    void (*reach)(); // brings the open Skat table to the state that is saved
};

// A Skat game saved in the auction, in play and at its end opens into a fresh table as it was:
// the same auction with the same seat to speak and its controls, the same trick with Put Away
// as it stood, the same result with the list booked once.
TEST_F(GameDocumentWinTest, SavedSkatGamesReopenAsTheTableShowedThem) {
    const SkatReopenCase cases[] = {
        {"the auction at the human's first word", TablePhase::kDeal,
         [] { GetTablePane()->SetPhase(TablePhase::kDeal, 0); }},
        {"a trick waiting for the human's card", TablePhase::kPlay,
         [] { ASSERT_TRUE(PlaySkatTo(*gSkatGame, *GetTablePane(), TablePhase::kPlay)); }},
        {"a full trick waiting for Put Away", TablePhase::kPlay,
         [] {
             ASSERT_TRUE(PlaySkatTo(*gSkatGame, *GetTablePane(), TablePhase::kPlay));
             PlaySuggestedCard();
         }},
        {"the game over and booked", TablePhase::kGameOver,
         [] { ASSERT_TRUE(PlaySkatTo(*gSkatGame, *GetTablePane(), TablePhase::kGameOver)); }},
    };
    int seed = 4711;
    for (const SkatReopenCase& row : cases) {
        SCOPED_TRACE(row.name);
        OpenSkatTable();
        SeedRandom(static_cast<std::uint32_t>(++seed));
        row.reach();
        const SkatTableView shown = ViewOfSkatTable();
        ASSERT_EQ(shown.phase, row.phase);
        gGameDirty = 1;
        answers_.push_back(Path("skat.dat"));
        ASSERT_TRUE(SaveGame());
        answers_.clear();
        // A fresh table with another deal before the file is opened.
        OpenSkatTable();
        GetTablePane()->SetPhase(TablePhase::kDeal, 0);
        gGameDirty = 0;
        ResetAlertRecorder();
        answers_.push_back(Path("skat.dat"));
        ASSERT_TRUE(OpenGame());
        EXPECT_EQ(AlertsNaming("skat.dat"), 0);
        EXPECT_EQ(ViewOfSkatTable(), shown);
        // The opened table stands for a while as a player sees it: drawn, its timers running.
        for (DWORD end = GetTickCount() + 1500; GetTickCount() < end; Sleep(20)) {
            UpdateWindow(gWindowSlots[kTableSlot]);
            Pump();
        }
        EXPECT_EQ(ViewOfSkatTable(), shown) << "after standing open";
        DeleteFileA(Path("skat.dat").c_str());
    }
}

// The centre pixel of each of the hand's ten places, read from the table's window.
std::vector<COLORREF> HandPixels() {
    auto& table = dynamic_cast<SkatTablePane&>(*GetTablePane());
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(table.window);
    for (const RECT& place : table.handRects) {
        const POINT centre = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        pixels.push_back(GetPixel(dc, centre.x, centre.y));
    }
    ReleaseDC(table.window, dc);
    return pixels;
}

// A game opened with a trick waiting for the player's card shows the player's hand as it was
// saved, with the card animations on: the opponents' cards lie in the trick already and are not
// played again by the paint (a paint that plays their movies waits for them, and a nested paint
// then ends its drawing before the hand is drawn).
TEST_F(GameDocumentWinTest, SkatGameOpenedInPlayShowsTheHandWithoutReplayingTheTrick) {
    const auto standDrawn = [](DWORD ms) {
        for (DWORD end = GetTickCount() + ms; GetTickCount() < end; Sleep(20)) {
            UpdateWindow(gWindowSlots[kTableSlot]);
            Pump();
        }
    };
    OpenSkatTable();
    SeedRandom(4713);
    ASSERT_TRUE(PlaySkatTo(*gSkatGame, *GetTablePane(), TablePhase::kPlay));
    InvalidateRect(gWindowSlots[kTableSlot], nullptr, FALSE);
    standDrawn(300);
    const std::vector<COLORREF> shown = HandPixels();
    // The opened table plays card movies, and waits a card delay where one cannot play.
    gSettings->body.animationOn = 1;
    gSettings->body.cardDelay = 5;
    gGameDirty = 1;
    answers_.push_back(Path("skat.dat"));
    ASSERT_TRUE(SaveGame());
    answers_.clear();
    OpenSkatTable();
    gGameDirty = 0;
    answers_.push_back(Path("skat.dat"));
    ASSERT_TRUE(OpenGame());
    ASSERT_EQ(GetTablePane()->phase, TablePhase::kPlay);
    const auto& table = dynamic_cast<SkatTablePane&>(*GetTablePane());
    EXPECT_EQ(std::vector<int>(std::begin(table.newTrickCard), std::end(table.newTrickCard)),
              std::vector<int>(3, 0))
        << "the cards in the trick would be played again by the next paint";
    standDrawn(1500);
    EXPECT_EQ(HandPixels(), shown);
    DeleteFileA(Path("skat.dat").c_str());
}

struct RefusedSkatCase {
    const char* name;
    void (*damage)(std::vector<std::uint8_t>& bytes);
};

class RefusedSkatFileTest : public GameDocumentWinTest,
                            public testing::WithParamInterface<RefusedSkatCase> {};

// A Skat file the reader refuses changes nothing: the Skat table stays open with its game in
// its phase, and the next save writes the table's own file unasked.
TEST_P(RefusedSkatFileTest, ARefusedSkatFileLeavesTheSkatTableAndItsFile) {
    OpenSkatTable();
    SeedRandom(4711);
    ASSERT_TRUE(PlaySkatTo(*gSkatGame, *GetTablePane(), TablePhase::kPlay));
    gGameDirty = 1;
    auto bytes = SaveFirst("good.dat");
    GetParam().damage(bytes);
    PutFile(Path("bad.dat"), bytes);
    const auto list = SkatListBytes();
    const auto hands = std::vector<std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(gSkatGame->dealState),
        reinterpret_cast<const std::uint8_t*>(gSkatGame->dealState) + sizeof(SkatDealState));
    HWND table = gWindowSlots[kTableSlot];
    gGameDirty = 0;
    ResetAlertRecorder();

    answers_.push_back(Path("bad.dat"));
    EXPECT_FALSE(OpenGame());
    EXPECT_EQ(AlertsNaming(Path("bad.dat")), 1);
    EXPECT_EQ(gWindowSlots[kTableSlot], table) << "the table stays open";
    EXPECT_TRUE(IsWindowVisible(table));
    ASSERT_NE(dynamic_cast<SkatTablePane*>(GetTablePane()), nullptr);
    EXPECT_EQ(GetTablePane()->phase, TablePhase::kPlay);
    EXPECT_EQ(SkatListBytes(), list);
    EXPECT_EQ(0, std::memcmp(gSkatGame->dealState, hands.data(), hands.size()));
    EXPECT_EQ(gGameDocument->path, Path("good.dat"));

    gGameDirty = 1;
    ASSERT_TRUE(SaveGame());
    EXPECT_EQ(dialogs_.size(), 2u) << "the next save writes the old file unasked";
    EXPECT_EQ(FileBytes(Path("bad.dat")), bytes);
}

// The header's phase (a 16-bit number after the version word) of a phase no table saves in.
void SetSavedPhase(std::vector<std::uint8_t>& bytes, std::uint8_t phase) {
    bytes[4 + 132] = phase;
    bytes[4 + 133] = 0;
}

INSTANTIATE_TEST_SUITE_P(
    GameDocumentWin, RefusedSkatFileTest,
    testing::Values(
        RefusedSkatCase{"Truncated", [](auto& b) { b.resize(b.size() / 2); }},
        RefusedSkatCase{"LastByteCut", [](auto& b) { b.pop_back(); }},
        RefusedSkatCase{"HeaderOnly", [](auto& b) { b.resize(4 + 138); }},
        RefusedSkatCase{"FinishedPhase", [](auto& b) { SetSavedPhase(b, 5); }},
        RefusedSkatCase{"SpecialPhase", [](auto& b) { SetSavedPhase(b, 6); }},
        RefusedSkatCase{"DealBeingDrawn", [](auto& b) { SetSavedPhase(b, 8); }}),
    [](const testing::TestParamInfo<RefusedSkatCase>& info) {
        return std::string(info.param.name);
    });

struct RefusedCase {
    const char* name;
    void (*damage)(std::vector<std::uint8_t>& bytes);
    const char* message; // a part of the message; empty: the message names the file
};

class RefusedFileTest : public GameDocumentWinTest,
                        public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, ARefusedFileLeavesTheRunningGameAndItsFile) {
    const RefusedCase& c = GetParam();
    auto bytes = SaveFirst("good.dat");
    c.damage(bytes);
    PutFile(Path("bad.dat"), bytes);
    NewDeal();
    const auto running = LiveBytes();
    HWND table = gWindowSlots[kTableSlot];
    gGameDirty = 0;
    ResetAlertRecorder();

    answers_.push_back(Path("bad.dat"));
    EXPECT_FALSE(OpenGame());
    EXPECT_EQ(AlertsNaming(*c.message ? c.message : Path("bad.dat")), 1);
    EXPECT_EQ(gWindowSlots[kTableSlot], table) << "the table stays open";
    EXPECT_TRUE(IsWindowVisible(table));
    EXPECT_EQ(gTableOpen, 1);
    EXPECT_EQ(LiveBytes(), running);
    EXPECT_EQ(gGameDocument->path, Path("good.dat"));
    EXPECT_FALSE(QuitRequested());

    gGameDirty = 1;
    ASSERT_TRUE(SaveGame());
    EXPECT_EQ(dialogs_.size(), 2u) << "the next save writes the old file unasked";
    EXPECT_EQ(FileBytes(Path("bad.dat")), bytes);
}

// A refused file leaves the random numbers alone: from the same game and seed, the next deal
// is the one it would have been without trying to open the file. The file here is cut short
// inside the game, where the reading has already set up its scratch table.
TEST_F(GameDocumentWinTest, ARefusedFileLeavesTheNextDealAsItWas) {
    auto bytes = SaveFirst("good.dat");
    bytes.resize(bytes.size() / 2);
    PutFile(Path("bad.dat"), bytes);
    auto dealAfter = [&](bool refusedFirst) {
        gGameDirty = 0; // nothing to ask about
        answers_.push_back(Path("good.dat"));
        EXPECT_TRUE(OpenGame());
        SeedRandom(4711);
        if (refusedFirst) {
            ResetAlertRecorder();
            answers_.push_back(Path("bad.dat"));
            EXPECT_FALSE(OpenGame());
            EXPECT_EQ(AlertsNaming(Path("bad.dat")), 1);
        }
        NewDeal();
        return DealtCards();
    };
    const std::vector<int> refused = dealAfter(true);
    EXPECT_EQ(refused, dealAfter(false));
}

void SetVersion(std::vector<std::uint8_t>& bytes, std::int32_t version, bool otherOrder) {
    for (int i = 0; i < 4; ++i) {
        const int shift = 8 * (otherOrder ? 3 - i : i);
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(version >> shift);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileTest,
    testing::Values(
        RefusedCase{"Truncated", [](auto& b) { b.resize(b.size() / 2); }, ""},
        RefusedCase{"Empty", [](auto& b) { b.clear(); }, ""},
        RefusedCase{"AboveSixteenMegabytes",
                    [](auto& b) { b.resize(static_cast<std::size_t>(kLargestSavedGame) + 1); }, ""},
        RefusedCase{"NewerVersion", [](auto& b) { SetVersion(b, 115, false); }, ""},
        RefusedCase{"OldVersion", [](auto& b) { SetVersion(b, 110, false); }, ""},
        RefusedCase{"OldVersionOtherOrder", [](auto& b) { SetVersion(b, 110, true); },
                    "This file is from a PC."},
        // A Schafkopf game marked as a Skat game: the Skat part's checks refuse it.
        RefusedCase{"SkatGame", [](auto& b) { b[142] = '1'; }, ""},
        RefusedCase{"ForeignSignature", [](auto& b) { b[142] = '2'; }, ""}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
