// About, Screen View, Keyboard Layout and Sound Settings, and the runner of the preference
// dialogs. Settings and its two sub-dialogs are in SettingsDialogs.cpp.
#include "shell/win32/PreferenceDialogs.h"

#include <cstring>

#include "media/win32/ExtensionManager.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/win32/DialogSupport.h"
#include "shell/win32/WindowManager.h"

// Implements the About, Screen View, Keyboard and Sound dialogs and the function that runs a
// preference dialog. Each procedure fills its controls from gSettings and from record B on
// WM_INITDIALOG, and passes button clicks to a command function that stores the fields on OK.
// Screen View and Keyboard first read the fields that can be refused into local variables, so a
// refusal leaves the settings as they were. The pictures are file-wide handles, released before
// the dialog ends. RunPreferenceDialog clears gDialogAccepted and EndPreferenceDialog sets it, so
// callers can read it once the modal run is over.
std::uint8_t gDialogAccepted = 0;

// The menu can go through these pointers; a null one handed to RunPreferenceDialog leads to the
// "not available" message instead of a dialog.
DLGPROC gScreenViewDialogProc = ScreenViewDialogProc;
DLGPROC gKeyboardDialogProc = KeyboardDialogProc;
DLGPROC gSoundDialogProc = SoundDialogProc;
DLGPROC gAboutDialogProc = AboutDialogProc;

namespace {

// The pictures of the dialogs, loaded when a dialog opens and freed whichever way it ends.
HBITMAP sAboutPicture = nullptr;    // 100
// Indexed by control id minus kViewTopPictureItem: 0 is the top picture, 1 the bottom one.
HBITMAP sViewPictures[2] = {};      // 3026, 3027
HBITMAP sKeyboardPicture = nullptr; // 3006
HBITMAP sSoundPicture = nullptr;    // 101

// "This dialog is not available in this version." (string 1291)
void SayNotAvailable() {
    NoteAlert(StringList::kProgramNotes, 291, "");
}

// Ends a preference dialog with OK (1) or Cancel (0).
void EndPreferenceDialog(HWND dialog, bool accepted) {
    // Set before EndDialog, so the flag is already valid when the modal run returns to its caller.
    gDialogAccepted = accepted ? 1 : 0;
    EndDialog(dialog, accepted ? 1 : 0);
}

// A WM_COMMAND that ends the dialog as Cancel: the Cancel button or the caption's close.
bool IsCancel(UINT message, WPARAM wParam) {
    return (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || message == WM_CLOSE;
}

// May be null. Callers test it and then leave out the fields that live in this record.
SchafkopfOptions* RecordB() {
    return SchafkopfOptionsRecord();
}

// ---- About -------------------------------------------------------------------------------

INT_PTR AboutCommand(HWND dialog, int id) {
    if (id != IDOK && id != IDCANCEL)
        return FALSE;
    // About does not go through EndPreferenceDialog, so gDialogAccepted keeps the 0 that
    // RunPreferenceDialog gave it, even after OK.
    ReleaseDialogPicture(&sAboutPicture);
    EndDialog(dialog, id == IDOK ? 1 : 0);
    return TRUE;
}

// ---- Screen View -------------------------------------------------------------------------

constexpr int kSizeRadios[] = {kViewSmallTable, kViewMiddleTable, kViewLargeTable};
// Parallel to kSizeRadios: entry i is the setting for radio i, so both arrays must keep the same
// order.
constexpr std::int16_t kSizeValues[] = {kCardSizeSmall, kCardSizeMiddle, kCardSizeLarge};
constexpr int kStoryRadios[] = {kViewTableOnly, kViewWithStory}; // storyMode 1, 2
// Pairs of radios for a switch: (off, on).
constexpr int kSortSideRadios[] = {kViewSuitsRight, kViewSuitsLeft};
// The order matters: ShowViewFields passes index 1 for a switch that is on and 0 for one that is
// off.
constexpr int kDiamondSideRadios[] = {kViewDiamondsRight, kViewDiamondsLeft};
constexpr int kClickRadios[] = {kViewDoubleClick, kViewSingleClick};
constexpr std::int32_t kLargestDelay = 999;   // tenths of a second; the field is an i16

// Lets ApplyView tell whether the card size has changed since the view was last brought up to
// date.
std::int16_t sCardSizeAtOpening = 0; // or at the last Apply

// Answers -1 for a size that belongs to none of the three radios.
int SizeRadioIndex(std::int16_t size) {
    for (int i = 0; i < 3; ++i) {
        if (kSizeValues[i] == size)
            return i;
    }
    return -1;
}

// The motive list: the program's own six, then the motives of the figure libraries that have a
// name. Each row keeps its motive number, since the named motives may leave gaps.
void AddMotiveRow(HWND dialog, const char* name, int motive) {
    AddComboText(dialog, kViewMotive, name);
    // The new row is taken to be the last one, so the list must keep the order of insertion. In a
    // sorted list the motive number would land on the wrong row.
    const LRESULT rows = SendDlgItemMessageA(dialog, kViewMotive, CB_GETCOUNT, 0, 0);
    SendDlgItemMessageA(dialog, kViewMotive, CB_SETITEMDATA, static_cast<WPARAM>(rows - 1), motive);
}

void FillMotiveList(HWND dialog, std::int16_t motive) {
    for (int i = 0; i < kMotivesPerLibrary; ++i) {
        char name[kStringBufferSize] = {};
        GetIndString(name, StringList::kMotiveNames, static_cast<std::int16_t>(i));
        // Motive numbers start at 1, list indexes at 0.
        AddMotiveRow(dialog, name, i + 1);
    }
    if (gDeckManager) {
        for (int index = kMotivesPerLibrary; index < kMotiveCount; ++index) {
            char name[kMotiveNameSize] = {};
            // A motive without a name gets no row. If index 6 has no name and index 7 has one, the
            // seventh row (row 6) carries motive 8, which is why rows are matched by item data and
            // not by position.
            if (*gDeckManager->GetMotiveName(index, name))
                AddMotiveRow(dialog, name, index + 1);
        }
    }
    // A stored 0 means no choice yet and selects the default motive. If the wanted number is not
    // in the list, no row is selected here.
    const int wanted = motive == 0 ? kDefaultMotive : motive;
    const LRESULT rows = SendDlgItemMessageA(dialog, kViewMotive, CB_GETCOUNT, 0, 0);
    for (int row = 0; row < rows; ++row) {
        if (SendDlgItemMessageA(dialog, kViewMotive, CB_GETITEMDATA, row, 0) == wanted) {
            SelectComboIndex(dialog, kViewMotive, row);
            return;
        }
    }
}

// The motive number of the chosen row, or 0 for none.
int ChosenMotive(HWND dialog) {
    const int row = ComboSelection(dialog, kViewMotive);
    if (row < 0)
        return 0;
    return static_cast<int>(SendDlgItemMessageA(dialog, kViewMotive, CB_GETITEMDATA, row, 0));
}

// The settings count card sets from 1 and the list from 0: cardSet 3 selects row 2.
void FillDeckList(HWND dialog, const SettingsBody& b) {
    const int count = gDeckManager ? gDeckManager->deckCount : 0;
    for (int i = 0; i < count; ++i)
        AddComboText(dialog, kViewCardSet, gDeckManager->deckNames[i]);
    SelectComboIndex(dialog, kViewCardSet, b.cardSet - 1);
    // The list is locked only in story mode and only if one of the bits 4 to 6 is set: 0x20 locks
    // it, 0x0F does not. StoreDeckAndMotive checks the enabled state, so a locked list cannot
    // change the card set.
    const bool locked = gStoryMode && (b.pubState[1] & 0x70);
    SetItemEnabled(dialog, kViewCardSet, !locked);
}

// Only fills the controls and changes no setting. options may be null, and the currency field is
// then left alone.
void ShowViewFields(HWND dialog, const SettingsBody& b, const SchafkopfOptions* options) {
    CheckRadioIndex(dialog, kSizeRadios, 3, SizeRadioIndex(b.cardSize));
    CheckItem(dialog, kViewReduceTaskbar, b.reduceTaskbar != 0);
    CheckItem(dialog, kViewAnimation, b.animationOn != 0);
    CheckItem(dialog, kViewNoShuffle, (b.movieFilter & 1) != 0);
    CheckItem(dialog, kViewNoCardsPlaying, (b.movieFilter & 2) != 0);
    // The two movie filters matter only while animation is on. ScreenViewCommand repeats this
    // whenever the animation box is clicked.
    SetItemEnabled(dialog, kViewNoShuffle, b.animationOn != 0);
    SetItemEnabled(dialog, kViewNoCardsPlaying, b.animationOn != 0);
    // storyMode counts from 1, the radios from 0.
    CheckRadioIndex(dialog, kStoryRadios, 2, b.storyMode - 1);
    if (options)
        SetItemText(dialog, options->currencyName, kViewCurrency);
    FillDeckList(dialog, b);
    FillMotiveList(dialog, b.motive);
    CheckItem(dialog, kViewOwnCardsFullSize, b.ownCardsFullSize != 0);
    CheckItem(dialog, kViewSuperSmallCards, b.superSmallCards != 0);
    CheckItem(dialog, kViewCardSorting, b.cardSorting != 0);
    CheckItem(dialog, kViewClubsSpadesOrder, b.clubsSpadesOrder != 0);
    CheckRadioIndex(dialog, kSortSideRadios, 2, b.suitsLeft ? 1 : 0);
    CheckRadioIndex(dialog, kDiamondSideRadios, 2, b.diamondsLeft ? 1 : 0);
    CheckItem(dialog, kViewPutAway, b.putAwayOn != 0);
    SetNumberField(dialog, kViewCardDelay, b.cardDelay);
    SetNumberField(dialog, kViewPutAwayDelay, b.putAwayDelay);
    CheckItem(dialog, kViewIndividualStats, b.individualStats != 0);
    CheckRadioIndex(dialog, kClickRadios, 2, b.singleClickPlay ? 1 : 0);
}

// Accepts 0 to 999 and writes *delay only on success. The range is tested on the 32-bit value
// before narrowing: 65537 would otherwise become 1 as an i16 and pass.
bool ReadDelay(HWND dialog, int item, std::int16_t* delay) {
    std::int32_t value = 0;
    if (!ReadNumberField(dialog, item, &value))
        return false;
    if (value < 0 || value > kLargestDelay) {
        RefuseField(dialog, item, StringList::kProgramNotes, 495);
        return false;
    }
    *delay = static_cast<std::int16_t>(value);
    return true;
}

// A radio pair of (off, on) answers its on-state, or keeps the field when neither is checked.
template <typename Field> void StoreRadioPair(HWND dialog, int offItem, int onItem, Field* field) {
    if (IsItemChecked(dialog, onItem))
        *field = 1;
    else if (IsItemChecked(dialog, offItem))
        *field = 0;
}

void StoreDeckAndMotive(HWND dialog, SettingsBody& b) {
    const int deck = ComboSelection(dialog, kViewCardSet);
    // The conditions run in order: a deck is selected only if a row is chosen, the list is not
    // locked and there is a deck manager. If SelectDeck fails, the old cardSet stays.
    if (deck >= 0 && IsItemEnabled(dialog, kViewCardSet) && gDeckManager &&
        gDeckManager->SelectDeck(deck)) {
        b.cardSet = static_cast<std::int16_t>(deck + 1);
    }
    const int motive = ChosenMotive(dialog);
    // ChosenMotive answers 0 when no row is selected. The motive is stored only when the deck
    // manager reports it as available.
    if (gDeckManager && gDeckManager->IsMotiveAvailable(motive)) {
        b.motive = static_cast<std::int16_t>(motive);
        gDeckManager->SelectExtension(&b.motive);
    }
}

void StoreViewSwitches(HWND dialog, SettingsBody& b) {
    const int size = CheckedRadioIndex(dialog, kSizeRadios, 3);
    // With no size radio checked the stored size is kept.
    if (size >= 0)
        b.cardSize = kSizeValues[size];
    StoreRadioPair(dialog, kViewSuitsRight, kViewSuitsLeft, &b.suitsLeft);
    StoreRadioPair(dialog, kViewDiamondsRight, kViewDiamondsLeft, &b.diamondsLeft);
    b.animationOn = IsItemChecked(dialog, kViewAnimation) ? 1 : 0;
    // Only bits 0 and 1 belong to this dialog and the others are preserved: a value of 6 with just
    // the no-shuffle box checked becomes 4 | 1 = 5.
    b.movieFilter = static_cast<std::int16_t>((b.movieFilter & ~3) |
                                              (IsItemChecked(dialog, kViewNoShuffle) ? 1 : 0) |
                                              (IsItemChecked(dialog, kViewNoCardsPlaying) ? 2 : 0));
    const int story = CheckedRadioIndex(dialog, kStoryRadios, 2);
    if (story >= 0)
        b.storyMode = static_cast<std::int16_t>(story + 1); // played from the next table on
    b.ownCardsFullSize = IsItemChecked(dialog, kViewOwnCardsFullSize) ? 1 : 0;
    b.clubsSpadesOrder = IsItemChecked(dialog, kViewClubsSpadesOrder) ? 1 : 0;
    b.cardSorting = IsItemChecked(dialog, kViewCardSorting) ? 1 : 0;
    b.superSmallCards = IsItemChecked(dialog, kViewSuperSmallCards) ? 1 : 0;
    b.individualStats = IsItemChecked(dialog, kViewIndividualStats) ? 1 : 0;
    b.putAwayOn = IsItemChecked(dialog, kViewPutAway) ? 1 : 0;
    StoreRadioPair(dialog, kViewDoubleClick, kViewSingleClick, &b.singleClickPlay);
    b.reduceTaskbar = IsItemChecked(dialog, kViewReduceTaskbar) ? 1 : 0;
}

// Checks the delays first; then stores every field. False (nothing stored) on a refusal.
bool StoreViewFields(HWND dialog) {
    std::int16_t cardDelay = 0;
    std::int16_t putAwayDelay = 0;
    // Both delays go into locals before anything is written, because these are the fields that can
    // be refused. The || stops at the first refusal, so the player gets one message at a time.
    if (!ReadDelay(dialog, kViewCardDelay, &cardDelay) ||
        !ReadDelay(dialog, kViewPutAwayDelay, &putAwayDelay))
        return false;
    SettingsBody& b = gSettings->body;
    // Remembered before StoreDeckAndMotive can overwrite it, for the comparison below.
    const std::int16_t cardSetBefore = b.cardSet;
    StoreDeckAndMotive(dialog, b);
    StoreViewSwitches(dialog, b);
    if (SchafkopfOptions* options = RecordB())
        GetItemText(dialog, options->currencyName, kViewCurrency);
    b.cardDelay = cardDelay;
    b.putAwayDelay = putAwayDelay;
    // The settings are applied here only for a new card set. The port is switched to the main
    // window first, so that the dialog is not the current port meanwhile.
    if (b.cardSet != cardSetBefore) {
        SetPort(gMainWindow);
        gSettings->ApplySettings();
    }
    return true;
}

// Stores and shows the fields while the dialog stays open. Cancel does not take back what was
// applied here.
void ApplyView(HWND dialog) {
    if (!StoreViewFields(dialog))
        return;
    const std::int16_t size = gSettings->body.cardSize;
    // The first argument reports a size change since the opening or the last Apply. After small to
    // large it is true; a second Apply without another change passes false, because the remembered
    // size is updated below.
    ApplyViewChange(size != sCardSizeAtOpening, true, true, 0);
    sCardSizeAtOpening = size;
}

void EndView(HWND dialog, bool accepted) {
    if (accepted) {
        // A refused field returns before the pictures are released, since the dialog stays open
        // and still has to draw them.
        if (!StoreViewFields(dialog))
            return;
        ApplyViewChange(true, true, true, 0);
    }
    ReleaseDialogPicture(&sViewPictures[0]);
    ReleaseDialogPicture(&sViewPictures[1]);
    EndPreferenceDialog(dialog, accepted);
}

INT_PTR ScreenViewCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK:
        EndView(dialog, true);
        return TRUE;
    case IDCANCEL:
        EndView(dialog, false);
        return TRUE;
    case kViewApply:
        ApplyView(dialog);
        return TRUE;
    case kViewAnimation:
        // The button has already toggled itself when the click arrives, so this reads its new
        // state.
        SetItemEnabled(dialog, kViewNoShuffle, IsItemChecked(dialog, kViewAnimation));
        SetItemEnabled(dialog, kViewNoCardsPlaying, IsItemChecked(dialog, kViewAnimation));
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- Keyboard ----------------------------------------------------------------------------

// The field of key i (record B order).
constexpr int kKeyItems[kOptionKeyCount] = {
    // card selection
    kKeysCardSelection1, kKeysCardSelection2, kKeysCardSelection3, kKeysCardSelection4,
    // bidding and play
    kKeysIPlay, kKeysGood, kKeysYes, kKeysNo, kKeysNewCards, kKeysContinue,
    // arrows
    kKeysDiamonds, kKeysHearts, kKeysSpades, kKeysClubs,
    // the game choice
    kKeysReady, kKeysSoloTypeBack, kKeysSoloTypeForward};
// Refers to the first four entries of kKeyItems; moving these in the array would copy the wrong
// keys into tableKeys.
constexpr int kCardSelectionKeys = 4; // also copied into the settings' table keys

bool StoreKeys(HWND dialog) {
    // The keys are collected in a local buffer, so a refused field leaves both the record and the
    // settings untouched.
    char keys[kOptionKeysSize] = {};
    if (!ReadKeyFields(dialog, keys))
        return false;
    if (SchafkopfOptions* options = RecordB())
        std::memcpy(options->keys, keys, kOptionKeysSize);
    std::memcpy(gSettings->body.tableKeys, keys, kCardSelectionKeys);
    return true;
}

INT_PTR KeyboardCommand(HWND dialog, int id) {
    switch (id) {
    case kKeysDefault:
        SetDefaultDialogKeys(dialog);
        return TRUE;
    case IDOK:
        // A refused key keeps the dialog open. Otherwise OK falls through and shares the closing
        // with Cancel, where id still tells the two apart.
        if (!StoreKeys(dialog))
            return TRUE;
        [[fallthrough]];
    case IDCANCEL:
        ReleaseDialogPicture(&sKeyboardPicture);
        EndPreferenceDialog(dialog, id == IDOK);
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- Sound -------------------------------------------------------------------------------

// Class i in item kSoundGreeting + i; kSoundReservation is record B's class.
constexpr int kSoundClassCount = 9;
// Links a sample button to the number of the event whose sound it plays.
struct SoundSample {
    int button;
    int event;
};
constexpr SoundSample kSoundSamples[] = {
    {kSoundGreetingSample, 1500},  {kSoundReservationSample, 1501}, {kSoundShuffleSample, 1509},
    {kSoundGameStartSample, 1503}, {kSoundPlayCardSample, 1505},    {kSoundGameLostSample, 1504}};

void ShowSoundFields(HWND dialog) {
    const SettingsBody& b = gSettings->body;
    CheckItem(dialog, kSoundOn, b.soundOn != 0);
    // The class items must have consecutive ids from kSoundGreeting on. The loop also sets the
    // reservation box from the settings, and record B, if there is one, overrides it afterwards.
    for (int i = 0; i < kSoundClassCount; ++i)
        CheckItem(dialog, kSoundGreeting + i, b.soundClasses[i] != 0);
    if (const SchafkopfOptions* options = RecordB())
        CheckItem(dialog, kSoundReservation, options->reservationSounds != 0);
}

void StoreSoundFields(HWND dialog) {
    SettingsBody& b = gSettings->body;
    b.soundOn = IsItemChecked(dialog, kSoundOn) ? 1 : 0;
    for (int i = 0; i < kSoundClassCount; ++i) {
        // The reservation box belongs to record B, so its place in soundClasses keeps its old
        // value.
        if (kSoundGreeting + i != kSoundReservation)
            b.soundClasses[i] = IsItemChecked(dialog, kSoundGreeting + i) ? 1 : 0;
    }
    if (SchafkopfOptions* options = RecordB()) {
        // Record B has its own copy of the sound switch, which is kept equal to the one in the
        // settings.
        options->soundOn = static_cast<std::int16_t>(b.soundOn);
        options->reservationSounds = IsItemChecked(dialog, kSoundReservation) ? 1 : 0;
        options->changedMark = 1;
    }
}

// A sample plays even with sound off: sound is on just for it.
bool PlaySample(int id) {
    for (const SoundSample& sample : kSoundSamples) {
        if (sample.button != id)
            continue;
        // The player's switch is put back right after the call, so trying a sample does not change
        // the setting, and Cancel has nothing to undo.
        const std::int32_t before = gSettings->body.soundOn;
        gSettings->body.soundOn = 1;
        PlayEventSound(sample.event, -1);
        gSettings->body.soundOn = before;
        return true;
    }
    // False tells SoundCommand that the id is not a sample button and may be OK or Cancel.
    return false;
}

INT_PTR SoundCommand(HWND dialog, int id) {
    if (PlaySample(id))
        return TRUE;
    if (id != IDOK && id != IDCANCEL)
        return FALSE;
    // Only OK stores the boxes; releasing the picture and closing are the same for both buttons.
    if (id == IDOK)
        StoreSoundFields(dialog);
    ReleaseDialogPicture(&sSoundPicture);
    EndPreferenceDialog(dialog, id == IDOK);
    return TRUE;
}

void DrawSoundButton(const DRAWITEMSTRUCT* item) {
    // The sample buttons share one picture and are recognised by their id range, so their ids must
    // lie together between these two.
    if (item->CtlID >= kSoundGreetingSample && item->CtlID <= kSoundGameLostSample)
        DrawDialogPicture(item, sSoundPicture);
}

} // namespace

// ---- The dialog procedures ---------------------------------------------------------------

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        LoadDialogPicture(dialog, &sAboutPicture, 100);
        return TRUE;
    case WM_DRAWITEM:
        // For WM_DRAWITEM wParam holds the id of the control to be drawn.
        if (wParam == kAboutPictureItem)
            DrawDialogPicture(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), sAboutPicture);
        return TRUE;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_CTLCOLORSTATIC:
        // Transparent text and an empty brush let the white of the dialog show behind the labels.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    case WM_CLOSE:
        return AboutCommand(dialog, IDCANCEL);
    case WM_COMMAND:
        return AboutCommand(dialog, LOWORD(wParam));
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK ScreenViewDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Tested before the switch, so that the Cancel button and the caption's close take one path
    // and the pictures are released either way.
    if (IsCancel(message, wParam))
        return ScreenViewCommand(dialog, IDCANCEL);
    switch (message) {
    case WM_INITDIALOG:
        // Taken before the fields can change, as the starting point for ApplyView's comparison.
        sCardSizeAtOpening = gSettings->body.cardSize;
        ShowViewFields(dialog, gSettings->body, RecordB());
        LoadDialogPicture(dialog, &sViewPictures[0], 3026);
        LoadDialogPicture(dialog, &sViewPictures[1], 3027);
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // The subtraction needs the bottom item's id to be the top item's plus 1; otherwise the
        // index would leave the two-element array.
        if (item->CtlID == kViewTopPictureItem || item->CtlID == kViewBottomPictureItem)
            DrawDialogPicture(item, sViewPictures[item->CtlID - kViewTopPictureItem]);
        return TRUE;
    }
    case WM_COMMAND:
        return ScreenViewCommand(dialog, LOWORD(wParam));
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK KeyboardDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsCancel(message, wParam))
        return KeyboardCommand(dialog, IDCANCEL);
    switch (message) {
    case WM_INITDIALOG:
        // Without record B the key fields are not filled in.
        if (const SchafkopfOptions* options = RecordB())
            ShowKeyFields(dialog, options->keys);
        LoadDialogPicture(dialog, &sKeyboardPicture, 3006);
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == kKeysPictureItem)
            DrawDialogPicture(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), sKeyboardPicture);
        return TRUE;
    case WM_COMMAND:
        return KeyboardCommand(dialog, LOWORD(wParam));
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK SoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsCancel(message, wParam))
        return SoundCommand(dialog, IDCANCEL);
    switch (message) {
    case WM_INITDIALOG:
        // The boxes are filled from the stored settings; changes to them stay in the dialog until
        // OK.
        ShowSoundFields(dialog);
        LoadDialogPicture(dialog, &sSoundPicture, 101);
        return TRUE;
    case WM_DRAWITEM:
        DrawSoundButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND:
        return SoundCommand(dialog, LOWORD(wParam));
    default:
        return FALSE;
    }
}

// ---- Keys --------------------------------------------------------------------------------

void ShowKeyFields(HWND dialog, const char* keys) {
    for (int i = 0; i < kOptionKeyCount; ++i) {
        // Makes a one-character string of each key. A key of '\0' gives an empty text, so an
        // unassigned key shows as a blank field.
        const char text[2] = {keys[i], '\0'};
        SetItemText(dialog, text, kKeyItems[i]);
    }
}

// On a refusal the keys before the refused field have already been written to the buffer, so
// callers should pass a scratch buffer, as StoreKeys does. The buffer must hold kOptionKeysSize
// bytes, not just the 17 keys.
bool ReadKeyFields(HWND dialog, char* keys) {
    char text[kStringBufferSize];
    for (int i = 0; i < kOptionKeyCount; ++i) {
        // Only texts longer than one character are refused; an empty field passes and yields '\0'.
        if (std::strlen(GetItemText(dialog, text, kKeyItems[i])) > 1) {
            RefuseField(dialog, kKeyItems[i], StringList::kErrors,
                        5); // "You may enter only 1 character."
            return false;
        }
        keys[i] = text[0];
    }
    // Clears the rest of the buffer, since StoreKeys copies the full kOptionKeysSize bytes into
    // the record.
    for (int i = kOptionKeyCount; i < kOptionKeysSize; ++i)
        keys[i] = '\0';
    return true;
}

// Changes only the fields on the screen. The defaults reach the settings when OK is pressed, and
// Cancel drops them.
void SetDefaultDialogKeys(HWND dialog) {
    char keys[kOptionKeysSize];
    SetDefaultOptionKeys(keys);
    ShowKeyFields(dialog, keys);
}

// ---- Running them ------------------------------------------------------------------------

void RunPreferenceDialog(HWND window, int templateId, DLGPROC procedure) {
    // Cleared first, so that a missing procedure or a dialog that never sets the flag cannot leave
    // an earlier acceptance standing.
    gDialogAccepted = 0;
    if (!procedure) {
        SayNotAvailable();
        return;
    }
    RunModalDialog(window, templateId, procedure, 0);
}
