/*
 * Saves the running game into a file and opens a saved one, with the dialogs and messages that go
 * with both. SaveAs gathers pointers to the live objects through LiveSet, encodes them, checks
 * that the image reads back, and only then asks for a name, if path is empty, and writes. Opening
 * takes two calls: Open reads and decodes a file into staged_, and CommitOpened moves that game
 * into the live objects. Until then the staged game and its path are kept apart from the running
 * ones.
 */
#include "document/win32/GameDocumentWin.h"

#include <windows.h>

#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatDocumentController.h"
#include "platform/Alerts.h"
#include "platform/FileReplace.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/ModalScope.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Settings.h"

GameDocumentWin* gGameDocument = nullptr;

namespace {

GameFileDialog gDialog;

constexpr std::size_t kDialogPathSize = 260;

SeriesBlock FreshSeries() {
    SeriesBlock block{};
    block.gameKind = static_cast<std::int32_t>(GameKind::kSchafkopf);
    block.seriesMode = kSingleTableMode;
    return block;
}

// The name the dialogs offer, by the kind of the game.
std::string OfferedName(GameKind kind) {
    switch (kind) {
    case GameKind::kSkat:
        return "Skat.dat";
    case GameKind::kDoppelkopf:
        return "Doppelkopf.dat";
    default:
        return gLanguageEnglish ? "Sheep.dat" : "Schaf.dat";
    }
}

// The kinds of file a dialog offers, as the system wants them: pairs of name and pattern, each
// ending in NUL, and a NUL after the last. The names are the resources' (strings 1297, 1298).
std::string FileFilter(bool save) {
    std::string filter;
    auto add = [&filter](std::int16_t index, const char* pattern) {
        char name[kStringBufferSize] = "";
        GetIndString(name, StringList::kProgramNotes, index);
        filter.append(name).append(1, '\0').append(pattern).append(1, '\0');
    };
    add(297, "*.dat");
    if (save)
        add(298, "*.*");
    // Each name and pattern brings its own closing NUL, and c_str() supplies the one after the
    // last: an open filter is the name, NUL, *.dat, NUL, then that terminator.
    return filter;
}

// The system places its file dialog at the owner's top-left corner: while the dialog runs, its
// first activation puts it centred over the main window, as every other dialog of the program.
HHOOK sCentreHook = nullptr;
// Set once the dialog is placed. Without it a prompt of the same window class, or a dialog the
// user has moved and activates again, would be placed anew.
bool sCentred = false;

LRESULT CALLBACK CentreFileDialog(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && !sCentred) {
        HWND window = reinterpret_cast<HWND>(wParam);
        char kind[16] = "";
        GetClassNameA(window, kind, sizeof kind);
        // This is the system's class name for dialog boxes; other windows activated on the thread
        // meanwhile stay where they are.
        if (std::strcmp(kind, "#32770") == 0) {
            sCentred = true;
            PlaceDialogOverOwner(window);
        }
    }
    // A non-zero answer would make the system refuse the activation, so the hook passes on what
    // the next hook answers.
    return CallNextHookEx(sCentreHook, code, wParam, lParam);
}

// The hook lives as long as the dialog it places.
class CentringScope {
  public:
    CentringScope() {
        sCentred = false;
        // Tied to the current thread, so no module handle is needed and other programs' windows
        // are not seen. If the call fails the hook is null and the dialog still runs, only not
        // centred.
        sCentreHook = SetWindowsHookExA(WH_CBT, CentreFileDialog, nullptr, GetCurrentThreadId());
    }
    ~CentringScope() {
        if (sCentreHook)
            UnhookWindowsHookEx(sCentreHook);
        sCentreHook = nullptr;
    }
    CentringScope(const CentringScope&) = delete;
    CentringScope& operator=(const CentringScope&) = delete;
};

bool SystemFileDialog(bool save, const std::string& offered, std::string* chosen) {
    // The dialogs keep their buffers between calls; the offered name is put in every time.
    static char saveName[kDialogPathSize];
    static char openName[kDialogPathSize];
    static char saveTitle[kDialogPathSize];
    char* name = save ? saveName : openName;
    std::snprintf(name, kDialogPathSize, "%s", offered.c_str());
    char prompt[kStringBufferSize] = "";
    GetIndString(prompt, StringList::kFourSeatNotes, 636);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    // Modal to the whole program: in front of the table, which takes no card meanwhile.
    dialog.hwndOwner = ModalOwner(gMainWindow);
    ModalScope modal(dialog.hwndOwner);
    dialog.lpstrFile = name;
    dialog.nMaxFile = kDialogPathSize;
    dialog.nFilterIndex = 1;
    // Added to a name typed without an extension: Sunday becomes Sunday.dat.
    dialog.lpstrDefExt = "dat";
    // The dialog gets only a pointer into this string, so it must live until the dialog returns; a
    // temporary would leave the pointer dangling.
    const std::string filter = FileFilter(save);
    dialog.lpstrFilter = filter.c_str();
    if (save) {
        dialog.lpstrFileTitle = saveTitle;
        dialog.nMaxFileTitle = kDialogPathSize;
        dialog.lpstrTitle = prompt;
        dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    } else {
        dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    }
    CentringScope centring;
    const BOOL chosenOk = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    if (!chosenOk)
        return false;
    *chosen = name;
    return true;
}

bool AskFile(bool save, GameKind kind, std::string* chosen) {
    const std::string offered = OfferedName(kind);
    const bool ok =
        gDialog ? gDialog(save, offered, chosen) : SystemFileDialog(save, offered, chosen);
    if (ok && gMainWindow)
        InvalidateRect(gMainWindow, nullptr, TRUE);
    // An empty answer counts as a cancel, since an empty path means in this class that the
    // document has no file.
    return ok && !chosen->empty();
}

void ShowFileProblem(const std::string& text) {
    ShowTextBox(gMainWindow, "Stop", text.c_str(), kBoxOk | kBoxIconError);
}

void SaySaveFailed(const std::string& target, const std::string& reason) {
    ShowFileProblem("The game could not be saved in \"" + target + "\": " + reason +
                    ". The file is as it was before.");
}

// What a refused file is told with; the running game is never touched by it.
void SayRefused(const std::string& name, ReadOutcome outcome) {
    const std::string file = "\"" + name + "\"";
    switch (outcome) {
    case ReadOutcome::kRead:
        return;
    case ReadOutcome::kOtherPlatform:
        StopAlert(StringList::kFourSeatNotes, 181, "");
        return;
    case ReadOutcome::kOldFormat:
        ShowFileProblem(file + " was saved in an old file structure and must be converted before "
                               "it can be opened.");
        return;
    case ReadOutcome::kUnknownVersion:
        ShowFileProblem(file + " has a file structure this program does not know; a newer "
                               "version of the program may have saved it.");
        return;
    case ReadOutcome::kTooLarge:
        ShowFileProblem(file + " is far too large to be a saved game and was not opened.");
        return;
    case ReadOutcome::kShort:
        ShowFileProblem(file + " ends too early: the saved game in it is incomplete and was not "
                               "opened.");
        return;
    case ReadOutcome::kNoMemory:
        ShowFileProblem("There is not enough memory to open " + file + ".");
        return;
    case ReadOutcome::kBadSignature:
    case ReadOutcome::kDamaged:
        ShowFileProblem(file + " is damaged or is no saved game and was not opened.");
        return;
    }
}

} // namespace

void SetGameFileDialog(GameFileDialog dialog) {
    gDialog = std::move(dialog);
}

GameDocumentWin::GameDocumentWin() : series_(FreshSeries()) {}

GameDocumentWin::~GameDocumentWin() {
    CloseFile();
}

void GameDocumentWin::CloseFile() {
    if (file.fileHandle)
        file.Close();
    file.isOpen = 0;
    path.clear();
}

// Drops a staged game and starts the document's own series afresh. The links given by LinkSeries
// stay, so a linked document goes on using the director's block.
void GameDocumentWin::Reset(SkatDocumentController* skat, DoppelkopfDocumentController* doppelkopf,
                            SchafkopfDocumentController* schafkopf, Settings* settingsLink) {
    file.isOpen = 0;
    GameDocument::Reset(skat, doppelkopf, schafkopf, settingsLink);
    restoreFlag = 0;
    series_ = FreshSeries();
    staged_.reset();
    stagedPath_.clear();
}

// A document made for Save As writes the same series as the current one.
void GameDocumentWin::CopyHeader(const GameDocument& other) {
    GameDocument::CopyHeader(other);
    // Any other kind of GameDocument has no series to take, so only the base part is copied then.
    // The links are copied as pointers: both documents then use the same director's block, which
    // must outlive that use.
    if (const auto* window = dynamic_cast<const GameDocumentWin*>(&other)) {
        restoreFlag = window->restoreFlag;
        series_ = window->series_;
        seriesLink_ = window->seriesLink_;
        listsLink_ = window->listsLink_;
    }
}

// The pointers are kept but not owned. A null block sends Series() back to the document's own
// series.
void GameDocumentWin::LinkSeries(SeriesBlock* block, DirectorLists* directorLists) {
    seriesLink_ = block;
    listsLink_ = directorLists;
}

// Collects pointers, not copies, so a set is good only while the document and these objects live;
// callers build a new one each time. When both tables are there, the Doppelkopf table's
// fourSeatRules, if set, replace the Schafkopf table's as recordA.
SavedGameSet GameDocumentWin::LiveSet() {
    SchafkopfController* table = schafkopfGame;
    SavedGameSet set{&header,   table,   nullptr,    nullptr,
                     &Series(), nullptr, listsLink_, doppelkopfGame};
    if (table) {
        set.recordB = table->schafkopfRules;
        set.recordA = table->fourSeatRules;
    }
    if (doppelkopfGame && doppelkopfGame->fourSeatRules)
        set.recordA = doppelkopfGame->fourSeatRules;
    set.skat = skatGame;
    if (settings)
        set.settings = &settings->body;
    return set;
}

bool GameDocumentWin::SaveAs(TablePhase phase, int) {
    // The set points at this header, so the phase goes in before encoding; it stays there even
    // when the save is then refused.
    header.phase = SavedTablePhase(phase);
    const SavedGameSet live = LiveSet();
    const GameKind kind = HeaderGameKind(header);
    DoppelkopfController* table = kind == GameKind::kDoppelkopf ? live.doppelkopf : live.table;
    const bool skatReady = kind == GameKind::kSkat && live.skat && live.skat->dealState &&
                           live.skat->player && live.settings;
    // LiveSet takes recordB from the Schafkopf table alone, so a Doppelkopf game too can be saved
    // only while that table exists.
    const bool fourSeatReady = (kind == GameKind::kSchafkopf || kind == GameKind::kDoppelkopf) &&
                               table && table->player && live.recordB && live.recordA &&
                               live.settings;
    if (!skatReady && !fourSeatReady) {
        ShowFileProblem("Only a game at the table can be saved.");
        return false;
    }
    // The seconds of the series since the table last counted them go into the file.
    if (fourSeatReady && table->stopwatchSeconds != 0)
        AddElapsedSeconds(table, &table->gameClock);
    // A file that would not open again is not written: the old one stays as it was.
    const ByteImage image = Encode(live, phase);
    const ReadOutcome check = CheckReadsBack(image, live);
    // Running out of memory during the check says nothing against the image, so the save goes on;
    // any other failure stops it before a dialog opens.
    if (check != ReadOutcome::kRead && check != ReadOutcome::kNoMemory) {
        ShowFileProblem("The game cannot be saved at this moment: the saved game would not open "
                        "again. Nothing was written; play on and save again later.");
        return false;
    }
    // Works on a copy of the path, so a cancelled dialog or a failed write leaves the document
    // with the file it had, or with none.
    std::string target = path;
    if (target.empty() && !AskFile(true, HeaderGameKind(header), &target))
        return false;
    if (!WriteImage(image, target))
        return false;
    path = target;
    return true;
}

// The old file stays whole until the new one is written and on disk.
bool GameDocumentWin::WriteImage(const ByteImage& image, const std::string& target) {
    std::uint32_t error = 0;
    if (ReplaceFileContents(target.c_str(), image.data(), image.size(), &error))
        return true;
    SaySaveFailed(target, SystemErrorText(error));
    return false;
}

// Fills image with the whole file and answers true only when the read ended without an error. On
// each failure the user has already been told, so the caller just returns.
bool GameDocumentWin::ReadImage(const std::string& from, ByteImage* image) {
    file.OpenExistingFile(from.c_str(), kGenericRead);
    if (!file.isOpen) {
        ShowFileProblem("\"" + from + "\" could not be opened: " + SystemErrorText(GetLastError()) +
                        ".");
        return false;
    }
    // Seeking to the end answers the size: 2 counts from the end and 0 is the distance. The value
    // 0xFFFFFFFF means the seek failed.
    const std::uint32_t size = file.Seek(2, 0);
    bool read = false;
    if (size == 0xFFFFFFFFu) {
        ShowFileProblem("\"" + from + "\" could not be read: " + SystemErrorText(GetLastError()) +
                        ".");
    } else if (size > static_cast<std::uint32_t>(kLargestSavedGame)) {
        SayRefused(from, ReadOutcome::kTooLarge);
    } else {
        // The size limit is tested before this, so an oversized file is refused without claiming
        // memory for it.
        image->assign(size, 0);
        file.Seek(0, 0);
        file.ReadExact(image->data(), static_cast<std::int32_t>(size));
        read = file.lastError == 0;
        if (!read)
            SayRefused(from, ReadOutcome::kShort);
    }
    file.Close();
    file.isOpen = 0;
    return read;
}

bool GameDocumentWin::Open(int) {
    // Dropped first: after a cancelled or refused open, CommitOpened must not find the game of an
    // earlier one.
    staged_.reset();
    stagedPath_.clear();
    std::string chosen;
    if (!AskFile(false, HeaderGameKind(header), &chosen))
        return false;
    ByteImage image;
    if (!ReadImage(chosen, &image))
        return false;
    const SavedGameSet live = LiveSet();
    if (!live.recordB || !live.recordA || !live.settings) {
        ShowFileProblem("There is no table to open \"" + chosen + "\" at.");
        return false;
    }
    auto staged = std::make_unique<StagedGame>();
    const ReadOutcome outcome = Decode(image, live, staged.get());
    if (outcome != ReadOutcome::kRead) {
        SayRefused(chosen, outcome);
        return false;
    }
    // The staged game's kind picks the table it needs: Skat first, then Doppelkopf, else
    // Schafkopf. A staged Doppelkopf game thus asks only for live.doppelkopf here.
    if (staged->skat ? !live.skat : staged->doppelkopf ? !live.doppelkopf : !live.table) {
        ShowFileProblem("There is no table for the game in \"" + chosen + "\".");
        return false;
    }
    staged_ = std::move(staged);
    stagedPath_ = chosen;
    return true;
}

void GameDocumentWin::CommitOpened(bool shiftHeld) {
    // With no game staged nothing happens, so a second call after a commit changes nothing.
    if (!staged_)
        return;
    // The live set is built now rather than kept from Open, so it names the objects that exist at
    // the commit.
    Commit(*staged_, LiveSet(), shiftHeld, stagedPath_);
    restoreFlag = 0;
    staged_.reset();
    stagedPath_.clear();
}
