/*
 * Runs the program's small modal dialogs and the two commands that move the local player on to
 * another pairing or game day. A caller near the end puts what its dialog needs into globals or
 * the dialog's start parameter and then runs it with its procedure. Procedures with pictures load
 * them on WM_INITDIALOG into handles shared by the whole file, paint them on WM_DRAWITEM and
 * release them before EndDialog, so each such dialog can be open only once at a time. Answers come
 * back as the dialog's result or are written into gSettings, mostly on OK alone. The pairing
 * commands go to gDirector and then clear what the table remembers.
 */
#include "shell/win32/SmallDialogs.h"

#include "games/fourseat/FourSeatController.h"
#include "games/fourseat/ForgetPlayedTricks.h"
#include "games/skat/SkatDocumentController.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Environment.h"
#include "settings/Settings.h"
#include "shell/Installation.h"
#include "shell/win32/DialogSupport.h"
#include "shell/win32/PreferenceDialogs.h"
#include "shell/win32/WindowManager.h"
#include "tournament/SeatActions.h"
#include "tournament/Tables.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/Pane.h"
#include "views/common/win32/TablePane.h"

// Carries the three texts from ShowTheEnd to TheEndDialogProc, which reads them while the dialog
// is being set up; they must be filled before the dialog runs.
char gTheEndTexts[3][kTheEndTextSize] = {};

namespace {

// The pictures of the dialogs, loaded when a dialog opens and freed when it ends.
constexpr int kSuitPictureCount = 8;
HBITMAP sSuitPictures[kSuitPictureCount] = {}; // 3042 to 3049 in kSuitNamesPictureItems + i
HBITMAP sTheEndPicture = nullptr;              // 3030
HBITMAP sNotesPicture = nullptr;               // 3014
HBITMAP sIntroPicture = nullptr;               // 11419
HBITMAP sStylePictures[3] = {};                // 1450 to 1452 in kStylesPictureItems + i

constexpr UINT_PTR kIntroTimer = 1;

HWND Owner(HWND preferred) {
    return preferred ? preferred : gMainWindow;
}

// For the WM_CTLCOLOR messages a dialog procedure returns the brush handle itself instead of TRUE.
// A stock brush belongs to the system, so nobody has to delete it.
INT_PTR WhiteDialogBrush() {
    return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
}

const DRAWITEMSTRUCT* DrawItemOf(LPARAM lParam) {
    return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
}

// ---- Suit names --------------------------------------------------------------------------

// The radio groups of the four suits in the order of the stored choices 1 to 4; button i of
// a group stands for the stored value i + 1.
struct SuitGroup {
    // Control id of the group's first button; the others follow with consecutive ids.
    int first;
    int count;
};
constexpr SuitGroup kSuitGroups[] = {{kSuitNamesDiamonds, 2},
                                     {kSuitNamesHearts, 3},
                                     {kSuitNamesSpades, 4},
                                     {kSuitNamesClubs, 3}}; // Schellen, Herz, Gras, Eichel

// choice[0] tells whether the names are chosen by hand, choice[1] to choice[4] hold the suits in
// the order of kSuitGroups. A stored value outside its group's range selects the first button:
// with three buttons, 3 selects the third, while 0 or 4 selects the first. Exactly one button per
// group is therefore checked, and a later OK replaces a value out of range by 1.
void ShowSuitNames(HWND dialog, const std::int16_t* choice) {
    CheckItem(dialog, kSuitNamesManual, choice[0] != 0);
    SetSuitNameItemsEnabled(dialog, choice[0] != 0);
    for (int g = 0; g < 4; ++g) {
        const SuitGroup& group = kSuitGroups[g];
        const int value = choice[g + 1];
        const int selected = value >= 1 && value <= group.count ? value - 1 : 0;
        for (int i = 0; i < group.count; ++i)
            CheckItem(dialog, group.first + i, i == selected);
    }
}

// Reads the radio groups even when the manual box is unchecked, so the choices in the disabled
// groups are kept for the next time it is switched on. A group without a checked button leaves its
// stored value as it was.
void StoreSuitNames(HWND dialog, std::int16_t* choice) {
    choice[0] = IsItemChecked(dialog, kSuitNamesManual) ? 1 : 0;
    for (int g = 0; g < 4; ++g) {
        const SuitGroup& group = kSuitGroups[g];
        for (int i = 0; i < group.count; ++i) {
            if (IsItemChecked(dialog, group.first + i))
                choice[g + 1] = static_cast<std::int16_t>(i + 1);
        }
    }
}

// Both ways out of the dialog end here. The choices have to be read before EndDialog, while the
// controls still exist; on cancel gSettings stays untouched. The outcome is given twice, in
// gDialogAccepted and as the dialog's result, which ChangeSuitNames compares with 1.
void EndSuitNames(HWND dialog, bool accepted) {
    if (accepted)
        StoreSuitNames(dialog, gSettings->body.suitNameChoice);
    for (HBITMAP& picture : sSuitPictures)
        ReleaseDialogPicture(&picture);
    gDialogAccepted = accepted ? 1 : 0;
    EndDialog(dialog, accepted ? 1 : 0);
}

void InitSuitNames(HWND dialog) {
    for (int i = 0; i < kSuitPictureCount; ++i)
        LoadDialogPicture(dialog, &sSuitPictures[i], 3042 + i);
    ShowSuitNames(dialog, gSettings->body.suitNameChoice);
}

// ---- Releasing and ending ----------------------------------------------------------------

void EndWithPicture(HWND dialog, HBITMAP* picture, INT_PTR result) {
    ReleaseDialogPicture(picture);
    EndDialog(dialog, result);
}

// Shared by the timer, a mouse click, a command and the close message. The timer is stopped first
// so that it cannot fire again for a dialog that is already ending.
void EndIntro(HWND dialog) {
    KillTimer(dialog, kIntroTimer);
    EndWithPicture(dialog, &sIntroPicture, 1);
}

// ---- Styles comparison -------------------------------------------------------------------

constexpr char kComparisonSite[] = "https://schafkopf.example.org/";
constexpr int kShellFileNotFound = 2;

void OpenComparisonPage() {
    char address[kStringBufferSize];
    CopyPath(address, sizeof address, kComparisonSite);
    AppendPath(address, sizeof address, gLanguageEnglish ? "vergleicheng.html" : "vergleich.html");
    OpenWithShell(gMainWindow, address);
}

// Tries the page relative to the current place first and, only when the shell reports that the
// file was not found, once more below the manual folder: content\vergleich.html becomes
// manual\content\vergleich.html. Any other result, success or a different failure, ends the
// attempt, and the result of the second try is not looked at.
void OpenComparisonInManual() {
    const char* page = gLanguageEnglish ? "contente\\vergleicheng.html" : "content\\vergleich.html";
    if (OpenWithShell(gMainWindow, page) != kShellFileNotFound)
        return;
    char fallback[kStringBufferSize];
    CopyPath(fallback, sizeof fallback, "manual\\");
    AppendPath(fallback, sizeof fallback, page);
    OpenWithShell(gMainWindow, fallback);
}

void EndStylesComparison(HWND dialog) {
    for (HBITMAP& picture : sStylePictures)
        ReleaseDialogPicture(&picture);
    EndDialog(dialog, 1);
}

// The two comparison buttons open their page and leave the dialog open, so the player can use
// both; only OK and Cancel end it. FALSE hands an unknown command back to the default handling.
INT_PTR StylesComparisonCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK:
    case IDCANCEL:
        EndStylesComparison(dialog);
        return TRUE; // the Cancel button, and Esc
    case kStylesActualComparison:
        OpenComparisonPage();
        return TRUE;
    case kStylesComparisonInBook:
        OpenComparisonInManual();
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// ---- The dialog procedures ---------------------------------------------------------------

INT_PTR CALLBACK SuitNamesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        InitSuitNames(dialog);
        return TRUE;
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* item = DrawItemOf(lParam);
        // The picture controls have consecutive ids, so the distance from the first one is the
        // index into sSuitPictures: the first id + 3 gives index 3, which holds picture 3045. The
        // range check keeps any other owner-drawn control from reading outside the array.
        const int index = static_cast<int>(item->CtlID) - kSuitNamesPictureItems;
        if (index >= 0 && index < kSuitPictureCount)
            DrawDialogPicture(item, sSuitPictures[index]);
        return TRUE;
    }
    case WM_CLOSE:
        EndSuitNames(dialog, false);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kSuitNamesManual:
            // Only switches the radio buttons on or off with the box; nothing is stored before OK.
            SetSuitNameItemsEnabled(dialog, IsItemChecked(dialog, kSuitNamesManual));
            return TRUE;
        case IDOK:
            EndSuitNames(dialog, true);
            return TRUE;
        case IDCANCEL:
            EndSuitNames(dialog, false);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK TheEndDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        LoadDialogPicture(dialog, &sTheEndPicture, 3030);
        for (int i = 0; i < 3; ++i)
            SetItemText(dialog, gTheEndTexts[i], kTheEndFirstPlace + i);
        return TRUE;
    case WM_DRAWITEM:
        // For WM_DRAWITEM wParam holds the id of the control to draw.
        if (wParam == kTheEndPictureItem)
            DrawDialogPicture(DrawItemOf(lParam), sTheEndPicture);
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return WhiteDialogBrush();
    case WM_CLOSE:
        EndWithPicture(dialog, &sTheEndPicture, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
            return FALSE;
        EndWithPicture(dialog, &sTheEndPicture, LOWORD(wParam) == IDOK ? 1 : 0);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK StartupNotesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        LoadDialogPicture(dialog, &sNotesPicture, 3014);
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == kNotesPictureItem)
            DrawDialogPicture(DrawItemOf(lParam), sNotesPicture);
        return TRUE;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return WhiteDialogBrush();
    case WM_CLOSE:
        EndWithPicture(dialog, &sNotesPicture, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // The box counts only when the dialog is left with OK; Cancel and close drop it. The
            // setting is only ever set here, not cleared, and gSettings may be used without a
            // check because ShowStartupNotes does not open the dialog without it.
            if (IsItemChecked(dialog, kNotesHideNextTime))
                gSettings->body.hideStartupNotes = 1;
            EndWithPicture(dialog, &sNotesPicture, 1);
            return TRUE;
        }
        if (LOWORD(wParam) != IDCANCEL)
            return FALSE;
        EndWithPicture(dialog, &sNotesPicture, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK IntroDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        LoadDialogPicture(dialog, &sIntroPicture, 11419);
        SetTimer(dialog, kIntroTimer, kIntroMilliseconds, nullptr);
        PlayEventSound(1500, -1);
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == kIntroPictureItem)
            DrawDialogPicture(DrawItemOf(lParam), sIntroPicture);
        return TRUE;
    case WM_CTLCOLORDLG:
        return WhiteDialogBrush();
    // Other timers are left to the default handling; only the intro's own one ends the dialog.
    case WM_TIMER:
        if (wParam != kIntroTimer)
            return FALSE;
        EndIntro(dialog);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_CLOSE:
        EndIntro(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL &&
            LOWORD(wParam) != kIntroPictureItem)
            return FALSE;
        EndIntro(dialog);
        return TRUE;
    case WM_DESTROY:
        // Ended by its owner's close: the picture and the timer go with it.
        KillTimer(dialog, kIntroTimer);
        ReleaseDialogPicture(&sIntroPicture);
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK StylesComparisonDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        for (int i = 0; i < 3; ++i)
            LoadDialogPicture(dialog, &sStylePictures[i], 1450 + i);
        return TRUE;
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* item = DrawItemOf(lParam);
        const int index = static_cast<int>(item->CtlID) - kStylesPictureItems;
        if (index >= 0 && index < 3)
            DrawDialogPicture(item, sStylePictures[index]);
        return TRUE;
    }
    case WM_CLOSE:
        EndStylesComparison(dialog);
        return TRUE;
    case WM_COMMAND:
        return StylesComparisonCommand(dialog, LOWORD(wParam));
    default:
        return FALSE;
    }
}

// ---- Callers -----------------------------------------------------------------------------

void SetSuitNameItemsEnabled(HWND dialog, bool flag) {
    for (int item = kSuitNamesDiamonds; item <= kSuitNamesEichel; ++item)
        SetItemEnabled(dialog, item, flag);
}

namespace {

struct GameChoice {
    int item;
    GameKind kind;
};
constexpr GameChoice kGameChoices[] = {{kGameChoiceSchafkopf, GameKind::kSchafkopf},
                                       {kGameChoiceDoppelkopf, GameKind::kDoppelkopf},
                                       {kGameChoiceSkat, GameKind::kSkat}};

} // namespace

// The start parameter is the kind to preselect, and the result is the id of the chosen radio
// button or IDCANCEL. A kind that cannot be played now is replaced by Schafkopf for the
// preselection, and the buttons of such kinds are disabled.
INT_PTR CALLBACK GameChoiceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto kind = static_cast<GameKind>(lParam);
        if (!TableKindPlayable(kind))
            kind = GameKind::kSchafkopf;
        for (const GameChoice& choice : kGameChoices) {
            SetItemEnabled(dialog, choice.item, TableKindPlayable(choice.kind));
            CheckItem(dialog, choice.item, choice.kind == kind);
        }
        return TRUE;
    }
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        if (LOWORD(wParam) != IDOK)
            return FALSE;
        // With no button checked nothing ends the dialog, and it stays open until a kind is chosen
        // or it is cancelled.
        for (const GameChoice& choice : kGameChoices)
            if (IsItemChecked(dialog, choice.item))
                EndDialog(dialog, choice.item);
        return TRUE;
    default:
        return FALSE;
    }
}

// Translates the button id back into a kind and asks again whether it is playable. On false, after
// a cancel for instance, *kind keeps the caller's value.
bool ChooseNewGameKind(GameKind* kind) {
    const INT_PTR answer = RunModalDialog(gMainWindow, kGameChoiceDialog, GameChoiceDialogProc,
                                          static_cast<LPARAM>(*kind));
    for (const GameChoice& choice : kGameChoices)
        if (answer == choice.item && TableKindPlayable(choice.kind)) {
            *kind = choice.kind;
            return true;
        }
    return false;
}

bool ChangeSuitNames() {
    // Reset before the check of gSettings, so that an acceptance from an earlier dialog does not
    // remain when this one cannot open. The procedure uses gSettings without checking it.
    gDialogAccepted = 0;
    if (!gSettings)
        return false;
    return RunModalDialog(gMainWindow, kSuitNamesDialog, SuitNamesDialogProc, 0) == 1;
}

// A null text becomes an empty one. The kind only selects the sound: 8 plays 1508, 1 plays 1505,
// anything else 1513.
void ShowTheEnd(const char* text1, const char* text2, const char* text3, int kind) {
    const char* texts[3] = {text1, text2, text3};
    for (int i = 0; i < 3; ++i)
        CopyPath(gTheEndTexts[i], kTheEndTextSize, texts[i] ? texts[i] : "");
    PlayEventSound(kind == 8 ? 1508 : kind == 1 ? 1505 : 1513, -1);
    RunModalDialog(Owner(gWindowSlots[kTableSlot]), kTheEndDialog, TheEndDialogProc, 0);
}

bool ShowStartupNotes() {
    if (!gSettings || gSettings->body.hideStartupNotes == 1)
        return false;
    RunModalDialog(gMainWindow, kStartupNotesDialog, StartupNotesDialogProc, 0);
    HWND table = gWindowSlots[kTableSlot];
    // The slot may hold a handle whose window is gone, hence IsWindow. UpdateWindow paints the
    // area the dialog covered at once instead of when the message queue runs empty.
    if (table && IsWindow(table))
        UpdateWindow(table);
    return true;
}

void ShowIntro() {
    RunModalDialog(gMainWindow, kIntroDialog, IntroDialogProc, 0);
    // The modal dialog has ended by now; a click may have closed it while the sound begun at its
    // opening was still playing.
    StopSounds();
}

void ComparePlayingStyles() {
    RunModalDialog(gMainWindow, kStylesComparisonDialog, StylesComparisonDialogProc, 0);
}

// False means cancelled, and the caller should then do nothing; *yes is written in that case too,
// as false.
bool AskNewPairing(bool* yes) {
    const int answer = AskYesNoCancel(StringList::kProgramNotes, 265, "");
    *yes = answer == kAnswerYes;
    return answer != kAnswerCancel;
}

bool ConfirmNextGameDay() {
    return AskOkCancel(StringList::kTableTexts, 107, "");
}

namespace {

// The pairing the local player plays at the director's tables; -1 while none.
int LocalPairing() {
    if (!gDirector || gDirector->localSeat < 0)
        return -1;
    const int table = FindTableOfPlayer(*gDirector, gDirector->localSeat);
    return table < 0 ? -1 : gDirector->tables[static_cast<std::size_t>(table)].pairing;
}

// A four-seat table that took another pairing shows nothing its seats before played (Last
// Trick, Cards Played) until the new pairing's own play.
void ForgetPairingBefore(int before) {
    const int now = LocalPairing();
    auto* table = dynamic_cast<TablePane*>(gPaneSlots[kTableSlot]);
    if (now < 0 || now == before || !table)
        return;
    if (auto* four = dynamic_cast<FourSeatController*>(table->GetController())) {
        ForgetPlayedTricks(*four);
        RedrawWindows(true, false);
    }
}

} // namespace

// In story mode no question is asked and the answer counts as yes. Otherwise Cancel stops before
// anything is changed, while No still sends the command, with 0 instead of 1.
void StartNextPairing() {
    bool yes = true;
    if (!gStoryMode && !AskNewPairing(&yes))
        return;
    if (gPaneSlots[kTableSlot]) {
        if (gSkatGame)
            gSkatGame->NewGameList();
        RedrawWindows(true, false);
    }
    // Must be read before the command is sent, since the director may change the tables while
    // handling it.
    const int before = LocalPairing();
    SendTableCommand(gDirector, 3, yes ? 1 : 0);
    ForgetPairingBefore(before);
}

void ChangeGameDay() {
    if (!ConfirmNextGameDay())
        return;
    const int before = LocalPairing();
    SendTableCommand(gDirector, 4, 0);
    ForgetPairingBefore(before);
    // A new day changes the league table and the tournament's round as much as the day's
    // pairings: all of them are fetched again and drawn whole.
    UpdateScoreWindows(true);
    RedrawWindows(true, true);
}
