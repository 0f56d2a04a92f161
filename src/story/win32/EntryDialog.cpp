// The Entry dialog: the stakes and bonus rules of a room, the host's refusals and the
// throw-out. Its window-free rules are in story/EntryRules.h.
#include "story/win32/EntryDialog.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "ResourceIds.h"
#include "media/win32/ExtensionManager.h"
#include "media/win32/MovieList.h"
#include "platform/Alerts.h"
#include "platform/PubRooms.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Waits.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "settings/Edition.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "story/EntryRules.h"
#include "story/EntrySeries.h"
#include "story/RoomRules.h"
#include "story/win32/PubDialogs.h"
#include "story/win32/RoomPanel.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/Pane.h"
#include "views/common/win32/TablePane.h"

// Runs the modal dialog at a room's door, where the player picks a table, league or tournament,
// ticks bonus rules and names a wager. OpenEntryDialog stores the room and table in globals, and
// EntryDialogProc then fills the dialog on WM_INITDIALOG and passes clicks and typing to
// EntryCommand. The boxes and fields are the working state: handlers read them, write the choice
// into the settings body and recompute the stake range, the pot and the host's picture. Enter
// checks the series fields, the capital and the wager in that order before it stores the stake and
// closes. The answer travels back in gEntryResult, which has to be set before CloseEntry hands it
// to EndDialog.
TablePane* gEntryTablePane = nullptr;
std::int16_t gEntryRefusals = 0;
bool gEntryPerPoint = false;
std::int16_t gEntryResult = 0;

namespace {

constexpr int kDoorPicture = 1480;
constexpr int kCoinPicture = 1481;
constexpr int kRefusingHost = 1482;
constexpr int kWelcomingHost = 1483;
constexpr int kBubblePicture = 1484;
constexpr int kThrowOutPicture = 1485;

constexpr int kFistClip = 48;
constexpr int kHeadShakeClip = 49;
constexpr int kGameDayLabel = 41;
constexpr int kPlayerLabel = 42;
constexpr int kPerPointUnit = 44;
constexpr int kToWinUnit = 45;
constexpr int kNoEntryText = 49;
constexpr int kCapitalBelowStakeText = 52; // "Your capital of ^1 is below this room's lowest stake of ^2."
constexpr int kWagerRefusal = 58;

// The bubble beside the host's head, and "No entry" in it.
constexpr int kBubbleLeft = 190; // from the host's left edge
constexpr int kBubbleTop = 40;
constexpr int kBubbleTextAboveBottom = 12;
constexpr int kBubbleTextSize = 12;

// The throw-out: a pause on the empty place, then the picture for a while.
constexpr std::uint32_t kThrowOutPause = 90;
constexpr std::uint32_t kThrowOutShown = 400;

constexpr int kRefusalsBeforeThrowOut = 2;

// The bonus boxes in the order of the bonus bits, with their percentages.
constexpr int kBonusBoxes[kBonusCount] = {kEntryMisplay,    kEntryWrongTime,     kEntryNoSuggestion,
                                          kEntryHouseRules, kEntryStandardFaces, kEntryCardSetA,
                                          kEntryCardSetB};
constexpr int kPercentItems[kBonusCount] = {kEntryMisplayPercent,       kEntryWrongTimePercent,
                                            kEntryNoSuggestionPercent,  kEntryHouseRulesPercent,
                                            kEntryStandardFacesPercent, kEntryCardSetAPercent,
                                            kEntryCardSetBPercent};

// Deck kinds whose permission opens the card-set boxes.
constexpr int kCardSetAKind = 6;
constexpr int kCardSetBKind = 5;

// The bitmaps the open dialog holds; a null handle means not loaded, and the drawing functions
// then skip that picture. hostId tells which of the two host pictures is in host, so ChooseHost
// can leave a matching one alone.
struct EntryPictures {
    HBITMAP door = nullptr;
    HBITMAP coins = nullptr;
    HBITMAP host = nullptr;
    int hostId = 0;
    HBITMAP bubble = nullptr;
    HBITMAP throwOut = nullptr;
    bool hostCleared = false; // the throw-out has begun: the host's place stays empty
};

EntryPictures sPictures;
HBRUSH sStaticBrush = nullptr;
bool sReady = false; // the dialog is filled: typing recomputes the pot
EntryMoviePlayer sMoviePlayer = nullptr;

HBITMAP LoadEntryPicture(int id) {
    return static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
}

// Gives one picture back and clears the caller's handle through the reference, so a second call on
// the same handle does nothing.
void Release(HBITMAP& picture) {
    if (picture)
        ReleaseResource(picture, kPictureResource);
    picture = nullptr;
}

// Assigning a fresh EntryPictures also resets hostId and hostCleared. Without that, the dialog
// opened after a throw-out would still keep the host's place empty.
void ReleaseEntryPictures() {
    Release(sPictures.door);
    Release(sPictures.coins);
    Release(sPictures.host);
    Release(sPictures.bubble);
    Release(sPictures.throwOut);
    sPictures = EntryPictures{};
}

void PlayClip(HWND dialog, int type) {
    if (sMoviePlayer)
        sMoviePlayer(dialog, type);
    else
        PlayEventMovie(dialog, type, -1, -1, -1, 1, 1);
}

// Dereferences gSettings without a test; OpenEntryDialog returns before the dialog opens when
// there are no settings.
SettingsBody& Body() {
    return gSettings->body;
}

// The game of the table at the door counts first; the game kind of the settings is used when the
// dialog was opened without a table.
GameKind CurrentKind() {
    return gEntryTablePane ? gEntryTablePane->GetGameCode() : GetGameKind();
}

// The seats of the game's tables: Skat is played by three, the other games by four.
int CurrentSeats() {
    return CurrentKind() == GameKind::kSkat ? 3 : 4;
}

// Without a table the stakes are to win. The answer is copied to gEntryPerPoint, which has to be
// refreshed after each change that can alter the stake mode, because the range and the unit label
// read the copy.
bool StakePerPoint() {
    return gEntryTablePane && gEntryTablePane->IsOpenSeries();
}

// The room's stakes in currency units; 0 to 0 (with a beep) for a game without stakes.
void StakeRange(double* low, double* high) {
    if (!RoomStakeRange(gCurrentRoom, CurrentKind(), gEntryPerPoint, low, high))
        SysBeep(1);
}

// Compares whole cents, so binary fractions of the currency amounts do not decide the case. A
// capital equal to the lowest stake passes, and a range of 0 to 0 asks for no more than a capital
// that is not negative.
bool CapitalReaches(double low) {
    return CapitalCents(Body()) >= WagerToCents(low);
}

// The format must take exactly one double; a result longer than the buffer is cut off by snprintf.
void SetItemNumber(HWND dialog, int item, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    SetItemText(dialog, text, item);
}

void ShowWagerUnit(HWND dialog) {
    SetItemTextFromList(dialog, kEntryWagerUnit, StringList::kPub,
                        gEntryPerPoint ? kPerPointUnit : kToWinUnit);
}

// The currency name comes from the Schafkopf record whichever game is played; without that record
// the amount stands alone.
void ShowCapital(HWND dialog) {
    const SchafkopfOptions* options = SchafkopfOptionsRecord();
    char text[2 * kStringBufferSize];
    std::snprintf(text, sizeof text, "%8.2f %s", static_cast<double>(GetCashBalance(gSettings)),
                  options ? options->currencyName : "");
    SetItemText(dialog, text, kEntryCapital);
}

void SetMisplayRuleOfTable(bool on) {
    if (!SetMisplayRule(CurrentKind(), on, Body(), DoppelkopfOptionsRecord(),
                        SchafkopfOptionsRecord()))
        SysBeep(1);
}

// The bonus bits of the checked boxes.
int CheckedBonusRules(HWND dialog) {
    int rules = 0;
    for (int i = 0; i < kBonusCount; ++i)
        if (IsItemChecked(dialog, kBonusBoxes[i]))
            rules |= 1 << i;
    return rules;
}

// Takes a mask as well as a single bit: ChooseRandomFaces clears all the card-face bonuses in one
// call. Rules of 9 with bit 8 switched off leave 1, and the other bits stay as they were.
void SetBonusBit(int bit, bool on) {
    std::int16_t& rules = BonusRules(Body());
    rules = static_cast<std::int16_t>(on ? (rules | bit) : (rules & ~bit));
}

// The room's percentages are written straight into the settings body, and the labels are then
// printed from there, so the player sees the values that are stored.
void ShowBonusPercents(HWND dialog, int room) {
    std::int16_t* percents = BonusPercents(Body());
    if (!RoomBonusPercents(room, percents))
        SysBeep(1);
    for (int i = 0; i < kBonusCount; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%hu %%", static_cast<unsigned short>(percents[i]));
        SetItemText(dialog, text, kPercentItems[i]);
    }
}

// The three game boxes are one choice: the table of four, a league or a tournament.
constexpr int kGameBoxes[] = {kEntryFourPersons, kEntryLeague, kEntryTournament};

// Sets all three boxes on each call, which keeps exactly one of them checked. Other code relies on
// that: ChosenSeries takes the table of four when neither of the other two is checked.
void CheckGameBox(HWND dialog, int chosen) {
    for (int item : kGameBoxes)
        CheckItem(dialog, item, item == chosen);
}

// A table mode other than league or tournament, the practice mode for example, shows as the table
// of four.
int GameBoxOfTableMode(int mode) {
    return mode == kTableModeLeague       ? kEntryLeague
           : mode == kTableModeTournament ? kEntryTournament
                                          : kEntryFourPersons;
}

// Rooms 5 and 6 let the player bet his life; rooms 7 and 8 bet it always and force the three
// rule bonuses; room 8 also plays its house rules. Every room offers the table of four, a
// league and a tournament; the table of four is proposed.
void ApplyRoomBoxes(HWND dialog, int room) {
    CheckItem(dialog, kEntryLife, false);
    DisableItem(dialog, kEntryLife);
    for (int item : kGameBoxes) {
        ShowItem(dialog, item);
        EnableItem(dialog, item);
    }
    CheckGameBox(dialog, kEntryFourPersons);
    if (room == kSlumberRoom || room == kHighRollersRoom)
        EnableItem(dialog, kEntryLife);
    if (room == kLongOddsRoom) {
        CheckItem(dialog, kEntryHouseRules, true);
        DisableItem(dialog, kEntryHouseRules);
    }
    if (room == kCardSharksRoom || room == kLongOddsRoom) {
        CheckItem(dialog, kEntryLife, true);
        for (int item : {kEntryMisplay, kEntryWrongTime, kEntryNoSuggestion}) {
            CheckItem(dialog, item, true);
            DisableItem(dialog, item);
        }
    }
}

void DrawHost(HWND dialog) {
    if (sPictures.hostCleared || !sPictures.host)
        return;
    const RECT host = EntryHostRect(dialog);
    DrawBitmapInDC(GetPortDC(), sPictures.host, host.left, host.top);
}

// The bubble appears from the first refusal on and goes away together with the host once the
// throw-out begins.
void DrawBubble(HWND dialog) {
    if (gEntryRefusals < 1 || sPictures.hostCleared || !sPictures.bubble)
        return;
    const RECT bubble = EntryBubbleRect(dialog);
    DrawBitmapInDC(GetPortDC(), sPictures.bubble, bubble.left, bubble.top);
    char text[kStringBufferSize];
    GetIndString(text, StringList::kPub, kNoEntryText);
    TextFont(kFontArial);
    TextSize(kBubbleTextSize);
    const int width = StringWidth(text);
    SetBkMode(GetPortDC(), TRANSPARENT);
    SetTextColor(GetPortDC(), RGB(0, 0, 0));
    // Centres the text between the bubble's edges: with edges at 300 and 400 and a text 40 wide it
    // starts at (700 - 40) / 2 = 330, which leaves 30 on both sides.
    MoveTo((bubble.left + bubble.right - width) / 2, bubble.bottom - kBubbleTextAboveBottom);
    DrawString(text, false);
}

// Centres the picture on the host's rectangle, which is measured from the host bitmap. That bitmap
// must therefore stay loaded during the throw-out although it is no longer drawn. A host from 100
// to 300 and a picture 120 wide give a left edge of (400 - 120) / 2 = 140.
void DrawThrowOut(HWND dialog) {
    if (!sPictures.throwOut)
        return;
    const RECT host = EntryHostRect(dialog);
    RECT bounds;
    GetPictureBounds(sPictures.throwOut, &bounds);
    DrawBitmapInDC(GetPortDC(), sPictures.throwOut, (host.left + host.right - bounds.right) / 2,
                   (host.top + host.bottom - bounds.bottom) / 2);
}

void PaintEntry(HWND dialog) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    if (!dc)
        return;
    // The drawing helpers work on the current port, so they are called between BeginDrawing and
    // EndDrawing. Host, bubble and throw-out are painted from back to front.
    BeginDrawing(dc);
    UsePalette(dc);
    DrawHost(dialog);
    DrawBubble(dialog);
    DrawThrowOut(dialog);
    EndDrawing();
    EndPaint(dialog, &paint);
}

// The host as the capital stands against the room's lowest stake; drawn again when he changed.
void ChooseHost(HWND dialog, double low) {
    const int id = CapitalReaches(low) ? kWelcomingHost : kRefusingHost;
    if (id == kWelcomingHost)
        SetItemText(dialog, "", kEntryRefusalReason); // a refusal's reason holds no more
    // Avoids reloading and flicker, since this runs on every new stake range. A host that failed
    // to load has a null handle and is tried again on the next call.
    if (id == sPictures.hostId && sPictures.host)
        return;
    Release(sPictures.host);
    sPictures.host = LoadEntryPicture(id);
    sPictures.hostId = id;
    const RECT host = EntryHostRect(dialog);
    InvalidateRect(dialog, &host, TRUE);
}

// Loads what is not there yet. InitEntryDialog has already been through ChooseHost by then, so the
// call at the end normally finds the right host in place.
void LoadPictures(HWND dialog) {
    if (!sPictures.door)
        sPictures.door = LoadEntryPicture(kDoorPicture);
    if (!sPictures.coins)
        sPictures.coins = LoadEntryPicture(kCoinPicture);
    if (!sPictures.bubble)
        sPictures.bubble = LoadEntryPicture(kBubblePicture);
    double low = 0, high = 0;
    StakeRange(&low, &high);
    ChooseHost(dialog, low);
}

void CloseEntry(HWND dialog) {
    // Cleared before anything is released, so that a late change message from an edit field no
    // longer recomputes the pot.
    sReady = false;
    ReleaseEntryPictures();
    if (sStaticBrush)
        DeleteObject(sStaticBrush);
    sStaticBrush = nullptr;
    EndDialog(dialog, gEntryResult);
}

// A random deck among those the card-face bonuses name; without a real choice (fewer than
// three decks) the card-face bonuses do not count.
void ChooseRandomFaces() {
    const int rules = BonusRules(Body());
    if (!(rules & kCardFaceBonuses))
        return;
    ExtensionManager& decks = DeckManager();
    const std::vector<int> choice = RandomFaceDecks(rules, decks.deckKinds, decks.deckCount);
    // Besides withdrawing the bonuses, this early return keeps an empty choice away from the
    // modulo below, where it would divide by zero.
    if (choice.size() < kLeastFaceChoice) {
        SetBonusBit(kCardFaceBonuses, false);
        return;
    }
    // The remainder turns the draw into an index: with 5 decks a draw of 32767 picks index 2. The
    // values in choice count decks from 1, as cardSet does, while SelectDeck gets the number less
    // 1.
    const int deck = choice[static_cast<std::size_t>(Random()) % choice.size()];
    if (deck == Body().cardSet)
        return;
    Body().cardSet = static_cast<std::int16_t>(deck);
    decks.SelectDeck(deck - 1);
    gSettings->ApplySettings();
}

// Under the bubble's "No entry", why: the capital against the room's lowest stake.
void ShowRefusalReason(HWND dialog, double low) {
    const SchafkopfOptions* options = SchafkopfOptionsRecord();
    const char* currency = options ? options->currencyName : "";
    char capital[kStringBufferSize];
    char stake[kStringBufferSize];
    std::snprintf(capital, sizeof capital, "%.2f %s", static_cast<double>(GetCashBalance(gSettings)),
                  currency);
    std::snprintf(stake, sizeof stake, "%.2f %s", low, currency);
    // Has room for the message and both amounts, each of which may fill a buffer of its own.
    // ParamText replaces ^1 and ^2 in place: a capital of 12.5 and a lowest stake of 20 are
    // inserted as 12.50 and 20.00, followed by the currency name.
    char text[3 * kStringBufferSize] = {};
    GetIndString(text, StringList::kPub, kCapitalBelowStakeText);
    ParamText('1', text, capital);
    ParamText('2', text, stake);
    SetItemText(dialog, text, kEntryRefusalReason);
}

// The capital must reach the room's lowest stake: refused twice with a shake of the head and
// the reason under the host, thrown out the third time. Answers whether the player may go on.
bool PassCapitalCheck(HWND dialog, double low) {
    if (CapitalReaches(low))
        return true;
    // Refusal counts of 0 and 1 lead here and become 1 and 2; the next failure finds 2 and falls
    // through to the throw-out. The count starts again at 0 each time the dialog opens.
    if (gEntryRefusals < kRefusalsBeforeThrowOut) {
        ShowRefusalReason(dialog, low);
        PlayClip(dialog, kHeadShakeClip);
        // Counted before the redraw, because DrawBubble shows nothing while the count is 0. The
        // redraw follows the clip, whose last picture would otherwise remain on the host.
        ++gEntryRefusals;
        RedrawEntryBubble(dialog);
        return false;
    }
    ++gEntryRefusals;
    ShowThrowOut(dialog);
    // Set after the throw-out has been shown and before CloseEntry, which passes the value to
    // EndDialog. The caller gets false and must not touch the dialog's state any further.
    gEntryResult = -1;
    CloseEntry(dialog);
    return false;
}

EntrySeries ChosenSeries(HWND dialog) {
    return IsItemChecked(dialog, kEntryLeague)       ? EntrySeries::kLeague
           : IsItemChecked(dialog, kEntryTournament) ? EntrySeries::kTournament
                                                     : EntrySeries::kTable;
}

// The series fields, when a league or tournament is chosen; answers whether they are sound
// (a refusal has been shown otherwise and the dialog stays).
bool ReadSeriesFields(HWND dialog) {
    if (IsItemChecked(dialog, kEntryFourPersons))
        return true;
    char games[kStringBufferSize] = {};
    char players[kStringBufferSize] = {};
    GetItemText(dialog, games, kEntryGames);
    GetItemText(dialog, players, kEntryPlayers);
    const EntrySeries series = ChosenSeries(dialog);
    // A non-zero answer is the number of the message in the error list. The texts are checked
    // together with the seats of the table, since the game decides how many players sit there.
    if (const std::int16_t refusal =
            ReadEntrySeries(series, games, players, Body(), CurrentSeats())) {
        StopAlertForWindow(dialog, StringList::kErrors, refusal, "");
        return false;
    }
    return true;
}

// The game chosen: the table of four, else a league or a tournament, which end by their
// schedule.
void SetChosenTableMode(HWND dialog) {
    if (IsItemChecked(dialog, kEntryFourPersons)) {
        Body().tableMode = kTableModeFourPerson;
        return;
    }
    Body().tableMode = IsItemChecked(dialog, kEntryLeague) ? kTableModeLeague : kTableModeTournament;
    Body().seriesEnd = 1;
}

// Each check that fails leaves the dialog open, apart from the throw-out, which has closed it
// already. The series fields come before the capital, so a mistyped number of games does not use
// up one of the two refusals. The stake and the life wager are stored after all the checks have
// passed.
void Enter(HWND dialog) {
    if (!ReadSeriesFields(dialog))
        return;
    double low = 0, high = 0;
    StakeRange(&low, &high);
    if (!PassCapitalCheck(dialog, low))
        return;
    char text[kStringBufferSize];
    GetItemText(dialog, text, kEntryWager);
    std::int32_t cents = 0;
    if (!CheckEntranceWager(text, low, high, CapitalCents(Body()), &cents)) {
        StopAlertForWindow(dialog, StringList::kPub, kWagerRefusal, "");
        return;
    }
    // CheckEntranceWager delivers cents while SetRoomStake takes currency units: 250 cents go in
    // as 2.5 and are stored as cents again.
    SetRoomStake(cents / 100.0);
    LifeWager(Body()) = IsItemChecked(dialog, kEntryLife) ? 1 : 0;
    ChooseRandomFaces();
    if (BonusRules(Body()) & kBonusHouseRules)
        ApplyHouseRules();
    SetChosenTableMode(dialog);
    if (Body().tableMode == kTableModeFourPerson && gDirector)
        gDirector->ReturnToSingleTable();
    // Follows SetChosenTableMode, because the minimum applies to a series that ends after a set
    // number of games, and a league or tournament gets its series end there.
    RaiseToMinimumRounds(gCurrentRoom, CurrentKind(), Body(), DoppelkopfOptionsRecord(),
                         SchafkopfOptionsRecord());
    // A player refused before who now has the capital (another stake mode) enters.
    gEntryResult = 1;
    CloseEntry(dialog);
}

// The Rules dialog can change the settings behind this one, so everything that depends on them is
// brought up to date afterwards. The game box is set from the table mode before ShowGameFields,
// which reads the boxes and would otherwise write the old choice back over the new mode.
// ShowStakeRange comes last and puts the middle of the range into the wager field, replacing what
// was typed.
void OpenRules(HWND dialog) {
    if (RulesDialogOpener opener = GetRulesDialogOpener())
        opener(dialog, static_cast<int>(CurrentKind()));
    gEntryPerPoint = StakePerPoint();
    ShowWagerUnit(dialog);
    ShowPot(dialog);
    const GameKind kind = CurrentKind();
    if (!HasHouseRules(kind))
        SysBeep(1);
    else if (HouseRulesInForce(kind, Body(), DoppelkopfOptionsRecord(), SchafkopfOptionsRecord())) {
        // The box shows the house rules chosen in the settings; its bonus comes with it, as
        // when the player ticks it.
        CheckItem(dialog, kEntryHouseRules, true);
        SetBonusBit(kBonusHouseRules, true);
    }
    CheckGameBox(dialog, GameBoxOfTableMode(Body().tableMode));
    ShowGameFields(dialog);
    ShowStakeRange(dialog, gCurrentRoom);
}

// The box's position in kBonusBoxes gives the bit to change. Two bonuses reach beyond their bit:
// ticking the house rules applies them to the game's settings, and the misplay box switches the
// table's misplay rule on and off. Unticking the house rules clears the bonus but does not take
// the applied rules back.
void ToggleBonus(HWND dialog, int item) {
    const bool on = IsItemChecked(dialog, item);
    for (int i = 0; i < kBonusCount; ++i) {
        if (kBonusBoxes[i] != item)
            continue;
        const int bit = 1 << i;
        if (bit == kBonusHouseRules && on)
            ApplyHouseRules();
        SetBonusBit(bit, on);
        if (bit == kBonusMisplay)
            SetMisplayRuleOfTable(on);
    }
    ShowPot(dialog);
}

INT_PTR EntryCommand(HWND dialog, int id, int code) {
    switch (id) {
    case IDOK:
        Enter(dialog);
        return TRUE;
    case IDCANCEL:
        gEntryResult = 0;
        CloseEntry(dialog);
        return TRUE;
    case kEntryLeague:
    case kEntryTournament:
        Body().seriesEnd = 1;
        [[fallthrough]];
    case kEntryFourPersons:
        // A click on the chosen box keeps it: one game is always chosen.
        CheckGameBox(dialog, id);
        // Writes the table mode from the boxes, so it runs before the table is asked for its stake
        // mode. The unit and the range then follow from gEntryPerPoint.
        ShowGameFields(dialog);
        gEntryPerPoint = StakePerPoint();
        ShowWagerUnit(dialog);
        ShowStakeRange(dialog, gCurrentRoom);
        return TRUE;
    case kEntryRules:
        OpenRules(dialog);
        return TRUE;
    case kEntryGames:
    case kEntryPlayers:
    case kEntryWager:
        // Filling the fields by program also sends EN_CHANGE; until the dialog is ready those
        // messages are ignored. ShowPot writes the pot item and none of these three fields, so it
        // cannot set itself off again.
        if (code == EN_CHANGE && sReady)
            ShowPot(dialog);
        return TRUE;
    case kEntryLife:
        LifeWager(Body()) = IsItemChecked(dialog, kEntryLife) ? 1 : 0;
        ShowPot(dialog);
        return TRUE;
    case kEntryMisplay:
    case kEntryWrongTime:
    case kEntryNoSuggestion:
    case kEntryHouseRules:
    case kEntryStandardFaces:
    case kEntryCardSetA:
    case kEntryCardSetB:
        ToggleBonus(dialog, id);
        return TRUE;
    default:
        return FALSE;
    }
}

void OpenEntry(HWND dialog) {
    gEntryRefusals = 0;
    sReady = false;
    const int houseRules = HouseRulesTextId(CurrentKind());
    // The text's id less 600 is its place in the pub's list: an id of 643 would be entry 43. An id
    // of 0 means the game has no such text, and the item keeps its content.
    if (houseRules)
        SetItemTextFromList(dialog, kEntryHouseRulesText, StringList::kPub,
                            static_cast<std::int16_t>(houseRules - 600));
    // Comes before the wager unit, which reads the stake mode that InitEntryDialog sets.
    InitEntryDialog(dialog, gCurrentRoom, gEntryTablePane);
    ShowWagerUnit(dialog);
    ShowGameFields(dialog);
    LoadPictures(dialog);
    gEntryResult = 0;
    sReady = true;
}

} // namespace

void SetEntryMoviePlayer(EntryMoviePlayer player) {
    sMoviePlayer = player;
}

// The host stands at the top of the client area, directly right of the door picture. While no host
// is loaded the rectangle is empty but keeps its left edge, so the bubble's place can still be
// worked out from it.
RECT EntryHostRect(HWND dialog) {
    RECT door = {0, 0, 0, 0};
    GetItemRectInClient(dialog, kEntryDoorPicture, &door);
    RECT host = {door.right, 0, door.right, 0};
    if (sPictures.host) {
        RECT bounds;
        GetPictureBounds(sPictures.host, &bounds);
        host.right = host.left + bounds.right;
        host.bottom = bounds.bottom;
    }
    return host;
}

RECT EntryBubbleRect(HWND dialog) {
    const RECT host = EntryHostRect(dialog);
    RECT bubble = {host.left + kBubbleLeft, kBubbleTop, host.left + kBubbleLeft, kBubbleTop};
    if (sPictures.bubble) {
        RECT bounds;
        GetPictureBounds(sPictures.bubble, &bounds);
        bubble.right += bounds.right;
        bubble.bottom += bounds.bottom;
    }
    return bubble;
}

int OpenEntryDialog(int room, TablePane* table) {
    if (!gSettings)
        return 0;
    gCurrentRoom = static_cast<std::int16_t>(room);
    gEntryTablePane = table;
    gEntryResult = 0;
    // A dialog that cannot be shown leaves the answer 0: the player stays in the foyer.
    RunModalDialog(gMainWindow, kEntryDialog, EntryDialogProc, 0);
    // CloseEntry has normally released everything already; this second pass finds null handles and
    // covers a dialog that ended some other way.
    ReleaseEntryPictures();
    return gEntryResult;
}

INT_PTR CALLBACK EntryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OpenEntry(dialog);
        return TRUE;
    case WM_PAINT:
        PaintEntry(dialog);
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        HBITMAP picture = item->CtlID == kEntryDoorPicture   ? sPictures.door
                          : item->CtlID == kEntryCoinPicture ? sPictures.coins
                                                             : nullptr;
        // Redraws that report a mere change of focus or selection are skipped, as the pictures
        // look the same in those states.
        if (picture && (item->itemAction & ODA_DRAWENTIRE)) {
            UsePalette(item->hDC);
            DrawBitmapButton(0, picture, item);
        }
        return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
        // Created on first use and kept, because Windows paints with the returned brush after this
        // message has been handled. CloseEntry deletes it. For this message a dialog procedure
        // returns the brush itself and not TRUE.
        if (!sStaticBrush)
            sStaticBrush = CreateSolidBrush(kBackgroundColor);
        SetBkColor(reinterpret_cast<HDC>(wParam), kBackgroundColor);
        return reinterpret_cast<INT_PTR>(sStaticBrush);
    }
    case WM_CLOSE:
        return EntryCommand(dialog, IDCANCEL, 0);
    case WM_COMMAND:
        return EntryCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    default:
        return FALSE;
    }
}

// The boxes are set up first and then copied into the settings, so the stored rules match what the
// player sees even if he clicks nothing. In room 8 the four forced rule boxes alone give 1 + 2 + 4
// + 8 = 15. The stake mode is read after the table mode is set, and the stake range, which needs
// it, comes last.
void InitEntryDialog(HWND dialog, int room, TablePane* table) {
    gEntryTablePane = table;
    LetEditFieldsSelectAll(dialog);
    ShowBonusPercents(dialog, room);
    SetItemText(dialog, "0", kEntryPot);
    ShowCapital(dialog);
    ApplyRoomBoxes(dialog, room);
    SetItemEnabled(dialog, kEntryCardSetA, ExtensionManager::IsDeckKindAllowed(kCardSetAKind));
    SetItemEnabled(dialog, kEntryCardSetB, ExtensionManager::IsDeckKindAllowed(kCardSetBKind));
    LifeWager(Body()) = IsItemChecked(dialog, kEntryLife) ? 1 : 0;
    Body().tableMode = kTableModeFourPerson;
    BonusRules(Body()) = static_cast<std::int16_t>(CheckedBonusRules(dialog));
    SetMisplayRuleOfTable(IsItemChecked(dialog, kEntryMisplay));
    gEntryPerPoint = StakePerPoint();
    ShowGameFields(dialog);
    ShowStakeRange(dialog, room);
}

// The table of four hides the series fields; a league shows its players, a tournament its
// game days, both with the games per pairing.
void ShowGameFields(HWND dialog) {
    if (IsItemChecked(dialog, kEntryFourPersons)) {
        for (int item : {kEntryGames, kEntryPlayers}) {
            HideItem(dialog, item);
            DisableItem(dialog, item);
            SetItemText(dialog, "", item);
        }
        for (int item : {kEntryGamesLabel, kEntryPlayersLabel})
            HideItem(dialog, item);
        Body().tableMode = kTableModeFourPerson;
        return;
    }
    for (int item : {kEntryGames, kEntryPlayers}) {
        ShowItem(dialog, item);
        EnableItem(dialog, item);
    }
    ShowItem(dialog, kEntryGamesLabel);
    char text[32];
    std::snprintf(text, sizeof text, "%d", Body().gamesPerPairing);
    SetItemText(dialog, text, kEntryGames);
    const bool league = IsItemChecked(dialog, kEntryLeague);
    ShowItem(dialog, kEntryPlayersLabel);
    SetItemTextFromList(dialog, kEntryPlayersLabel, StringList::kPub,
                        league ? kPlayerLabel : kGameDayLabel);
    Body().tableMode = league ? kTableModeLeague : kTableModeTournament;
    std::snprintf(text, sizeof text, "%ld",
                  league ? static_cast<long>(Body().seriesPlayers)
                         : static_cast<long>(Body().tournamentDays));
    SetItemText(dialog, text, kEntryPlayers);
}

void ShowStakeRange(HWND dialog, int room) {
    double low = 0, high = 0;
    if (!RoomStakeRange(room, CurrentKind(), gEntryPerPoint, &low, &high))
        SysBeep(1);
    // The wager proposed is the middle of the range: 10 to 50 gives 30. Stakes to win are shown as
    // whole units with the fraction cut off, so 5 to 10 gives 7.5 and shows 7.
    const double middle = (high - low) / 2 + low;
    if (gEntryPerPoint) {
        SetItemNumber(dialog, kEntryLowestStake, "%8.2f", low);
        SetItemNumber(dialog, kEntryHighestStake, "%8.2f", high);
        SetItemNumber(dialog, kEntryWager, "%.2f", middle);
    } else {
        char text[32];
        for (const auto& [item, value] :
             {std::pair{kEntryLowestStake, low}, std::pair{kEntryHighestStake, high},
              std::pair{kEntryWager, middle}}) {
            std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
            SetItemText(dialog, text, item);
        }
    }
    ShowPot(dialog);
    ChooseHost(dialog, low);
}

void ShowPot(HWND dialog) {
    double low = 0, high = 0;
    StakeRange(&low, &high);
    const double wager = ParseWager(dialog);
    std::int32_t pot = 0;
    const std::int32_t cents = WagerToCents(wager);
    // Both limits belong to the range, and the comparison is made in cents: a wager of 12.50 in a
    // room from 5 to 20 is tested as 500 <= 1250 <= 2000. A text that is no number arrives as -1
    // and fails the first test. Outside the range the pot stays 0; the refusal itself is left to
    // Enter.
    const bool inRange = wager >= 0 && cents >= WagerToCents(low) && cents <= WagerToCents(high);
    const EntrySeries series = ChosenSeries(dialog);
    if (inRange && series != EntrySeries::kTable) {
        // The series as typed, not the one of the settings: those are an earlier series'.
        char games[kStringBufferSize] = {};
        char players[kStringBufferSize] = {};
        GetItemText(dialog, games, kEntryGames);
        GetItemText(dialog, players, kEntryPlayers);
        pot = EntrySeriesPot(series, games, players, Body(), gCurrentRoom, wager,
                             CurrentSeats());
    } else if (inRange && gEntryTablePane) {
        pot = gEntryTablePane->ComputeGameMoney(static_cast<std::int32_t>(wager));
    }
    SetItemText(dialog, PotText(pot).c_str(), kEntryPot);
}

// Folds a typed negative number into the same -1 as an unreadable text, so callers need one test
// for both.
double ParseWager(HWND dialog) {
    char text[kStringBufferSize];
    GetItemText(dialog, text, kEntryWager);
    double wager = -1;
    if (!ParseWagerText(text, &wager) || wager < 0)
        return -1;
    return wager;
}

void ApplyHouseRules() {
    const GameKind kind = CurrentKind();
    if (!HasHouseRules(kind)) {
        SysBeep(1);
        return;
    }
    ApplyHouseRulesOf(kind, Body(), DoppelkopfOptionsRecord(), SchafkopfOptionsRecord());
}

// Blocks until the scene is over. Setting hostCleared first makes the next paint leave host and
// bubble out. UpdateWindow paints at once, so the empty place is on screen before the pause starts
// and the picture before the longer wait. The area is measured while the host is still loaded and
// is used for both repaints.
void ShowThrowOut(HWND dialog) {
    PlayClip(dialog, kFistClip);
    RECT host = EntryHostRect(dialog);
    const RECT bubble = EntryBubbleRect(dialog);
    UnionRect(&host, &host, &bubble);
    sPictures.hostCleared = true;
    InvalidateRect(dialog, &host, TRUE);
    UpdateWindow(dialog);
    WaitTicks(kThrowOutPause);
    sPictures.throwOut = LoadEntryPicture(kThrowOutPicture);
    InvalidateRect(dialog, &host, TRUE);
    UpdateWindow(dialog);
    WaitTicks(kThrowOutShown);
    Release(sPictures.throwOut);
}

// The host is drawn again with his bubble: the head-shake clip leaves its last picture where
// it played, over the host and under the bubble's corner.
void RedrawEntryBubble(HWND dialog) {
    RECT area = EntryHostRect(dialog);
    const RECT bubble = EntryBubbleRect(dialog);
    UnionRect(&area, &area, &bubble);
    InvalidateRect(dialog, &area, TRUE);
    UpdateWindow(dialog);
}

void SetRoomStake(double wager) {
    Body().roomStake = WagerToCents(wager);
}
