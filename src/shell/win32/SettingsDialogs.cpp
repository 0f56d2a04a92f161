// Settings (1504) with its sub-dialogs Stakes (1506) and Additional Settings (1503). The
// three edit one working copy of the Schafkopf rules record: OK of Settings commits it with
// the names, voices and table mode, Cancel drops it, sub-dialog changes included.
#include <cstdio>
#include <cstring>

#include "ResourceIds.h"
#include "media/win32/ExtensionManager.h"
#include "platform/Alerts.h"
#include "platform/PubRooms.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/ModalDialog.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/win32/DialogSupport.h"
#include "shell/win32/PreferenceDialogs.h"
#include "shell/win32/WindowManager.h"
#include "story/win32/RoomPanel.h"

namespace {

// The working copy and the Settings dialog whose radios the sub-dialogs read.
struct SettingsSession {
    // The sub-dialogs write here on their own OK. The live record gets it only in StoreSettings,
    // so a new rule set in a sub-dialog belongs here as well.
    SchafkopfOptions copy;
    // Null until InitSettings stores the window, which is why IsGermanCallChosen tests it as well
    // as the session.
    HWND dialog;
};
// Points to a local of OpenSettingsDialog and is set only while its modal loop runs.
SettingsSession* sSession = nullptr;

// Without a session the sub-dialogs work on the live record itself, so their OK then takes effect
// at once.
SchafkopfOptions* WorkingCopy() {
    return sSession ? &sSession->copy : SchafkopfOptionsRecord();
}

// Partnership radios: fixed partners, two cards (USA), German call.
constexpr int kPartnershipRadios[] = {kSettingsFixedPartners, kSettingsTwoCards,
                                      kSettingsGermanCall};
// The position in this list is the stored trumpSuit: 0 for diamonds, 1 for hearts. Reordering it
// would change the meaning of saved settings.
constexpr int kTrumpRadios[] = {kSettingsTrumpDiamonds, kSettingsTrumpHearts};
// The position is stored as allPassRule, so the order must stay as it is.
constexpr int kAllPassRadios[] = {kSettingsAllPassNewDeal, kSettingsAllPassForced,
                                  kSettingsAllPassRamsch, kSettingsAllPassLeasters};
// Here the position is not stored: ShowPlayers and StorePlayers translate it to and from the table
// mode constants.
constexpr int kTableModeRadios[] = {kSettingsFourPerson, kSettingsPractice};
// The suggestion's style, then players 1 to 3.
constexpr int kStyleCombos[] = {kSettingsSuggestionStyle, kSettingsPlayer1Style,
                                kSettingsPlayer2Style, kSettingsPlayer3Style};
// The human, then players 1 to 3.
constexpr int kNameFields[] = {kSettingsYourName, kSettingsPlayer1Name, kSettingsPlayer2Name,
                               kSettingsPlayer3Name};
// Entry i belongs to playerVoices[i + 1]. The human's voice, playerVoices[0], has only the female
// check box.
constexpr int kVoiceCombos[] = {kSettingsPlayer1Voice, kSettingsPlayer2Voice,
                                kSettingsPlayer3Voice};
// Voice 4 is not offered. A player stored with it gets no selection, and StorePlayers then leaves
// the value alone.
constexpr int kVoices[] = {1, 2, 3, 5, 6, 7}; // list entries of strings 3615 to 3620
// The eight entries of kOberUnterCodes plus the six of kTrumpCardSteps.
constexpr int kPartnerCardCount = 14;
// Positions 1 to 8: Ober and Unter of Eichel, Gras, Herz, Schellen; then Ace, 10, King, 9, 8,
// 7 of the trump suit, whose codes are suit x 8 + step (Diamonds 0, Hearts 1).
constexpr std::int16_t kOberUnterCodes[] = {29, 21, 13, 5, 28, 20, 12, 4};
constexpr std::int16_t kTrumpCardSteps[] = {8, 7, 6, 3, 2, 1};

// While Settings is open its radio decides, because the working copy gets the partnership mode
// only at OK. A player who has just clicked German call and opens Additional Settings must find
// the solo items enabled.
bool IsGermanCallChosen() {
    if (sSession && sSession->dialog)
        return IsItemChecked(sSession->dialog, kSettingsGermanCall);
    // 2 is the position of German call in kPartnershipRadios.
    return WorkingCopy()->partnershipMode == 2;
}

bool IsFemaleVoice(int voice) {
    return voice >= 1 && voice <= 3;
}

// ---- Settings: showing -------------------------------------------------------------------

void FillStyleCombo(HWND dialog, int item, int code) {
    // With an offset of 4 the first four styles are left out, so the list starts at style index 5.
    // StoreStyle adds the same offset back, so the room must not change while the dialog is open.
    const int offset = StyleListOffset();
    for (int v = 1 + offset; v <= 16; ++v)
        AddComboString(dialog, item, 3500 + v);
    // StyleIndexForCode also gives an index for codes that no style has, so the index is turned
    // back into a code and compared. Code 5 gives index 5, whose code is 6: not listed. Code 6
    // gives index 5 and matches; with offset 4 it selects row 0.
    const int v = StyleIndexForCode(code);
    const bool listed = v >= 1 + offset && v <= 16 && StyleCodeForIndex(v) == code;
    SelectComboIndex(dialog, item, listed ? v - 1 - offset : -1);
}

void FillVoiceCombo(HWND dialog, int item, int voice) {
    // Stays -1, no selection, when the stored voice is not in kVoices; voice 5 selects row 3.
    int selection = -1;
    for (int i = 0; i < 6; ++i) {
        AddComboString(dialog, item, 3615 + i);
        if (kVoices[i] == voice)
            selection = i;
    }
    SelectComboIndex(dialog, item, selection);
}

void FillPartnerCombo(HWND dialog, int item, int code, int trumpSuit) {
    for (int i = 0; i < kPartnerCardCount; ++i)
        AddComboString(dialog, item, 3621 + i);
    // PartnerCardIndex answers 0 for a code outside the list, which becomes -1, no selection. The
    // trump suit must be the one the code was stored with, or the six suit cards are not found.
    SelectComboIndex(dialog, item, PartnerCardIndex(code, trumpSuit) - 1);
}

void ShowRuleSwitches(HWND dialog, const SchafkopfOptions& o) {
    CheckItem(dialog, kSettingsWithSuitSolo, o.withSuitSolo != 0);
    CheckItem(dialog, kSettingsFirstTrick, o.firstTrick != 0);
    CheckItem(dialog, kSettingsOfficialRules, o.officialRules != 0);
    CheckItem(dialog, kSettingsDoubleRe, o.doubleRe != 0);
    CheckItem(dialog, kSettingsSupResup, o.supResup != 0);
    // This item depends on kSettingsDoubleRe; SettingsCommand repeats the rule when that box is
    // clicked.
    SetItemEnabled(dialog, kSettingsSupResup, o.doubleRe != 0);
    CheckItem(dialog, kSettingsMisplayLoses, o.misplayLoses != 0);
    CheckRadioIndex(dialog, kTrumpRadios, 2, o.trumpSuit);
    CheckItem(dialog, kSettingsWithPot, o.withPot != 0);
    // The record holds a ban while the box grants permission, so the value is turned round here
    // and again in StoreRuleSwitches.
    CheckItem(dialog, kSettingsLeadCalledSuit, o.calledSuitLeadBan == 0);
    CheckItem(dialog, kSettingsCallAnyAce, o.callAnyAce != 0);
    CheckItem(dialog, kSettingsShortDeck, o.shortDeck != 0);
    CheckRadioIndex(dialog, kAllPassRadios, 4, o.allPassRule);
}

// Styles come from the rules record, while names, voices and table mode come from the settings
// body. Only the first belong to the working copy; the body is written directly at OK.
void ShowPlayers(HWND dialog, const SettingsBody& b, const SchafkopfOptions& o) {
    FillStyleCombo(dialog, kStyleCombos[0], o.suggestionStyle);
    for (int i = 0; i < 3; ++i) {
        FillStyleCombo(dialog, kStyleCombos[i + 1], o.opponentStyles[i]);
        FillVoiceCombo(dialog, kVoiceCombos[i], b.playerVoices[i + 1]);
    }
    for (int i = 0; i < 4; ++i) {
        // One less than the array size leaves room for the terminating zero.
        SendDlgItemMessageA(dialog, kNameFields[i], EM_LIMITTEXT, kPlayerNameSize - 1, 0);
        SetItemText(dialog, b.playerNames[i], kNameFields[i]);
    }
    // One box stands for a whole range of voices: 1 to 3 show as checked, 5 to 7 as unchecked.
    CheckItem(dialog, kSettingsFemale, b.playerVoices[0] < 4);
    // A table mode that is neither of the two checks no radio.
    const int mode = b.tableMode == kTableModeFourPerson ? 0
                     : b.tableMode == kTableModePractice ? 1
                                                         : -1;
    CheckRadioIndex(dialog, kTableModeRadios, 2, mode);
}

void InitSettings(HWND dialog) {
    // Must come before a sub-dialog can open, since IsGermanCallChosen reads the radios through
    // this handle.
    sSession->dialog = dialog;
    const SchafkopfOptions& o = sSession->copy;
    CheckRadioIndex(dialog, kPartnershipRadios, 3, o.partnershipMode);
    FillPartnerCombo(dialog, kSettingsPartnerCard1, o.partnerCards[0], o.trumpSuit);
    FillPartnerCombo(dialog, kSettingsPartnerCard2, o.partnerCards[1], o.trumpSuit);
    ShowRuleSwitches(dialog, o);
    ShowPlayers(dialog, gSettings->body, o);
    // Read back from the radios instead of taken from the record: a stored mode with no matching
    // radio gives no valid index, and kPartnershipRadios is then not indexed. Passing true for
    // opening sets only which items are enabled and keeps the loaded values.
    const int mode = CheckedRadioIndex(dialog, kPartnershipRadios, 3);
    if (mode >= 0)
        ApplyPartnershipMode(dialog, kPartnershipRadios[mode], &sSession->copy, true);
    // Follows the partnership mode, which may enable kSettingsCallAnyAce; the official rules must
    // have the last word and lock it again. The null record means that only the dialog items
    // change.
    if (o.officialRules)
        ApplyOfficialRules(dialog, nullptr, true);
    EnableNameStyleVoiceItems(dialog);
}

// ---- Settings: storing -------------------------------------------------------------------

// A list with no selection keeps its field.
void StoreStyle(HWND dialog, int item, std::int16_t* code) {
    // Reverses FillStyleCombo: row 0 with offset 4 is style index 5, stored as code 6.
    const int selection = ComboSelection(dialog, item);
    if (selection >= 0)
        *code = static_cast<std::int16_t>(StyleCodeForIndex(selection + 1 + StyleListOffset()));
}

// The list position decides, not the old code. If the trump suit went from diamonds to hearts, the
// ace at position 9 goes from code 8 to code 16, so the caller passes the new suit.
void StorePartnerCard(HWND dialog, int item, int trumpSuit, std::int16_t* code) {
    const int selection = ComboSelection(dialog, item);
    if (selection >= 0)
        *code = PartnerCardCode(selection + 1, trumpSuit);
}

void StoreRuleSwitches(HWND dialog, SchafkopfOptions& o) {
    // For both radio groups a negative index means that none is checked, and the stored value
    // stays.
    const int allPass = CheckedRadioIndex(dialog, kAllPassRadios, 4);
    if (allPass >= 0)
        o.allPassRule = static_cast<std::int16_t>(allPass);
    const int mode = CheckedRadioIndex(dialog, kPartnershipRadios, 3);
    if (mode >= 0)
        o.partnershipMode = static_cast<std::int16_t>(mode);
    // Fixed partners and two cards have no solo games, so whatever Additional Settings put into
    // these two fields is dropped at OK. With no radio checked (-1) they are kept.
    if (mode == 0 || mode == 1) {
        o.allowedGames = 0;
        o.requiredSolo = 0;
    }
    o.withSuitSolo = IsItemChecked(dialog, kSettingsWithSuitSolo) ? 1 : 0;
    o.firstTrick = IsItemChecked(dialog, kSettingsFirstTrick) ? 1 : 0;
    o.officialRules = IsItemChecked(dialog, kSettingsOfficialRules) ? 1 : 0;
    o.doubleRe = IsItemChecked(dialog, kSettingsDoubleRe) ? 1 : 0;
    o.supResup = IsItemChecked(dialog, kSettingsSupResup) ? 1 : 0;
    o.misplayLoses = IsItemChecked(dialog, kSettingsMisplayLoses) ? 1 : 0;
    o.withPot = IsItemChecked(dialog, kSettingsWithPot) ? 1 : 0;
    // Turned round as in ShowRuleSwitches: a checked box stores 0, no ban.
    o.calledSuitLeadBan = IsItemChecked(dialog, kSettingsLeadCalledSuit) ? 0 : 1;
    o.callAnyAce = IsItemChecked(dialog, kSettingsCallAnyAce) ? 1 : 0;
    o.shortDeck = IsItemChecked(dialog, kSettingsShortDeck) ? 1 : 0;
}

// Writes straight into the live settings, not into a copy, so it may run only once OK is certain
// to go through.
void StorePlayers(HWND dialog, SettingsBody& b) {
    for (int i = 0; i < 4; ++i)
        GetItemText(dialog, b.playerNames[i], kNameFields[i]);
    const int mode = CheckedRadioIndex(dialog, kTableModeRadios, 2);
    // With no radio checked the mode becomes practice, as every index but 0 does.
    b.tableMode = mode == 0 ? kTableModeFourPerson : kTableModePractice;
    // This is seriesEnd of the settings body. The rules record has a field of the same name, which
    // is not touched here.
    if (b.tableMode != kTableModeFourPerson)
        b.seriesEnd = 1;
    // Only two voices can be stored for the human: a stored 1 or 3 shows as checked and becomes 2
    // at OK.
    b.playerVoices[0] = IsItemChecked(dialog, kSettingsFemale) ? 2 : 5;
    for (int i = 0; i < 3; ++i) {
        const int selection = ComboSelection(dialog, kVoiceCombos[i]);
        if (selection >= 0)
            b.playerVoices[i + 1] = kVoices[selection];
    }
}

// A figure and a voice of different genders are allowed, but the player is told.
void NoteVoiceMismatches(const SettingsBody& b) {
    // Starts at 1 because the human at seat 0 is not compared. Gender 1 expects a voice of 1 to 3
    // and gender 2 one outside that range; GetFigureGender answers 0 without a deck manager, which
    // raises no note.
    for (int seat = 1; seat <= 3; ++seat) {
        const int gender = GetFigureGender(seat);
        const bool female = IsFemaleVoice(b.playerVoices[seat]);
        if (gender == 1 && !female)
            NoteAlert(StringList::kVoiceNotes, 98, b.playerNames[seat]);
        if (gender == 2 && female)
            NoteAlert(StringList::kVoiceNotes, 99, b.playerNames[seat]);
    }
}

// Fills the working copy first, then commits it, then writes the settings body. Nothing in here
// can refuse, so the caller closes the dialog straight afterwards.
void StoreSettings(HWND dialog) {
    SchafkopfOptions& o = sSession->copy;
    // The trump suit is stored before the partner cards, because their codes are worked out from
    // it. In the other order they would be coded for the old suit and not be found in the list
    // next time.
    const int trump = CheckedRadioIndex(dialog, kTrumpRadios, 2);
    if (trump >= 0)
        o.trumpSuit = static_cast<std::int16_t>(trump);
    StoreStyle(dialog, kStyleCombos[0], &o.suggestionStyle);
    for (int i = 0; i < 3; ++i)
        StoreStyle(dialog, kStyleCombos[i + 1], &o.opponentStyles[i]);
    StorePartnerCard(dialog, kSettingsPartnerCard1, o.trumpSuit, &o.partnerCards[0]);
    StorePartnerCard(dialog, kSettingsPartnerCard2, o.trumpSuit, &o.partnerCards[1]);
    StoreRuleSwitches(dialog, o);
    // The destination comes first: this is the step that makes the working copy live.
    CopySchafkopfOptions(SchafkopfOptionsRecord(), &o);
    StorePlayers(dialog, gSettings->body);
    // Runs after everything is stored, so the notes inform the player but hold nothing back. It
    // also needs the new names and voices.
    NoteVoiceMismatches(gSettings->body);
}

// The result is not needed: each sub-dialog stores into the working copy itself before it closes
// with OK.
void RunSubDialog(HWND dialog, int templateId, DLGPROC procedure) {
    RunModalDialog(dialog, templateId, procedure, 0);
}

INT_PTR SettingsCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK:
        StoreSettings(dialog);
        // OpenSettingsDialog takes 1, and only 1, as accepted.
        EndDialog(dialog, 1);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    // Takes effect in the working copy at once, because the mode also resets rules such as
    // catchTheFox that have no item in this dialog.
    case kSettingsFixedPartners:
    case kSettingsTwoCards:
    case kSettingsGermanCall:
        ApplyPartnershipMode(dialog, id, &sSession->copy, false);
        return TRUE;
    case kSettingsOfficialRules:
        ApplyOfficialRules(dialog, &sSession->copy, IsItemChecked(dialog, kSettingsOfficialRules));
        return TRUE;
    case kSettingsDoubleRe:
        SetItemEnabled(dialog, kSettingsSupResup, IsItemChecked(dialog, kSettingsDoubleRe));
        return TRUE;
    case kSettingsStakes:
        RunSubDialog(dialog, kStakesDialog, StakesDialogProc);
        return TRUE;
    case kSettingsMore:
        RunSubDialog(dialog, kAdditionalSettingsDialog, AdditionalSettingsDialogProc);
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- Stakes ------------------------------------------------------------------------------

// The number fields in the order they are read (cents, or the running trump that counts
// first). Their "&Default" values are those of a fresh rules record.
struct StakeField {
    int item;
    bool countFrom; // 1 to 6 instead of a tariff of 0 to 999
};
// The order is relied on in two places: the first eleven entries pair with kTariffs by position,
// and StoreStakes reads the last three as values[11], values[12] and values[13]. A new tariff must
// go into both lists at the same position, and those three indices must move.
constexpr StakeField kStakeFields[] = {
    {kStakesBase, false},          {kStakesSchneider, false},
    {kStakesSchwarz, false},       {kStakesSolo, false},
    {kStakesSoloSchneider, false}, {kStakesSoloSchwarz, false},
    {kStakesBeg, false},           {kStakesYou, false},
    {kStakesLaufende, false},      {kStakesRamsch, false},
    {kStakesNoTrick, false},       {kStakesShootTheMoon, false},
    {kStakesLaufendeFrom, true},   {kStakesSoloLaufendeFrom, true},
};
constexpr int kStakeFieldCount = sizeof kStakeFields / sizeof kStakeFields[0];
// The fields of the first eleven number fields; shoot the moon (i32) follows them.
constexpr std::int16_t SchafkopfOptions::*kTariffs[] = {
    &SchafkopfOptions::baseStake,          &SchafkopfOptions::schneiderStake,
    &SchafkopfOptions::schwarzStake,       &SchafkopfOptions::soloStake,
    &SchafkopfOptions::soloSchneiderStake, &SchafkopfOptions::soloSchwarzStake,
    &SchafkopfOptions::begStake,           &SchafkopfOptions::youStake,
    &SchafkopfOptions::laufendeStake,      &SchafkopfOptions::ramschStake,
    &SchafkopfOptions::noTrickStake,
};
constexpr int kTariffCount = sizeof kTariffs / sizeof kTariffs[0];

// Shared by the opening of the dialog and its Default button, so it leaves out the currency name
// and the kStakesWithLaufende box, which Default does not change.
void ShowStakeNumbers(HWND dialog, const SchafkopfOptions& o) {
    for (int i = 0; i < kTariffCount; ++i)
        SetNumberField(dialog, kStakeFields[i].item, o.*kTariffs[i]);
    SetNumberField(dialog, kStakesShootTheMoon, o.shootTheMoonStake);
    SetNumberField(dialog, kStakesLaufendeFrom, o.laufendeFrom);
    SetNumberField(dialog, kStakesSoloLaufendeFrom, o.soloLaufendeFrom);
}

void ShowStakes(HWND dialog, const SchafkopfOptions& o) {
    SetItemText(dialog, o.currencyName, kStakesCurrency);
    ShowStakeNumbers(dialog, o);
    CheckItem(dialog, kStakesWithLaufende, o.withLaufende != 0);
}

// Stops at the first field that cannot be read or is out of range, so the player deals with one
// field at a time. The values are complete only when it answers true.
bool ReadStakes(HWND dialog, std::int32_t* values) {
    for (int i = 0; i < kStakeFieldCount; ++i) {
        const StakeField& field = kStakeFields[i];
        if (!ReadNumberField(dialog, field.item, &values[i]))
            return false;
        // A tariff of 999 passes and 1000 is refused with text 392; a count of 0 or 7 is refused
        // with text 493.
        const bool valid =
            field.countFrom ? values[i] >= 1 && values[i] <= 6 : values[i] >= 0 && values[i] <= 999;
        if (!valid) {
            RefuseField(dialog, field.item, StringList::kProgramNotes, field.countFrom ? 493 : 392);
            return false;
        }
    }
    return true;
}

bool StoreStakes(HWND dialog, SchafkopfOptions& o) {
    // All fields are read here first, so a refused one leaves the record exactly as it was.
    std::int32_t values[kStakeFieldCount];
    if (!ReadStakes(dialog, values))
        return false;
    // The cast loses nothing, since ReadStakes has limited these values to 0 to 999.
    for (int i = 0; i < kTariffCount; ++i)
        o.*kTariffs[i] = static_cast<std::int16_t>(values[i]);
    o.shootTheMoonStake = values[11];
    o.laufendeFrom = static_cast<std::int16_t>(values[12]);
    o.soloLaufendeFrom = static_cast<std::int16_t>(values[13]);
    GetItemText(dialog, o.currencyName, kStakesCurrency);
    o.withLaufende = IsItemChecked(dialog, kStakesWithLaufende) ? 1 : 0;
    return true;
}

void SetDefaultStakes(HWND dialog) {
    // A scratch record that supplies the numbers. The working copy changes only when the player
    // confirms with OK.
    SchafkopfOptions defaults;
    SetSchafkopfOptionDefaults(&defaults);
    ShowStakeNumbers(dialog, defaults);
}

// ---- Additional Settings -----------------------------------------------------------------

constexpr int kSeriesEndRadios[] = {kAdditionalNeverEnd, kAdditionalEndAtPoints,
                                    kAdditionalEndAfterGames};
// Matches kSeriesEndRadios by position: 1 never ends, 4 ends at the points, 8 ends after the
// games.
constexpr std::int32_t kSeriesEndValues[] = {1, 4, 8};
// Never (1), after the minutes (2).
constexpr int kTimeLimitRadios[] = {kAdditionalNoTimeLimit, kAdditionalTimeLimit};
struct SoloBit {
    int item;
    std::int32_t bit;
};
// Each entry has one bit of allowedGames. Bit 1 has no check box, so neither showing nor storing
// touches it.
constexpr SoloBit kSoloBits[] = {
    {kAdditionalPureSuitSolo, 2},   {kAdditionalSuitSolo, 4},
    {kAdditionalJacksSolo, 8},      {kAdditionalQueensSolo, 16},
    {kAdditionalJacksWithSuit, 32}, {kAdditionalQueensWithSuit, 64},
    {kAdditionalBeg, 128},          {kAdditionalJacksKings, 256},
    {kAdditionalQueensJacks, 512},  {kAdditionalJacksQueens, 1024},
    {kAdditionalKingsSolo, 2048},   {kAdditionalQueensJacksKings, 4096}};
// Enabled only with German call.
constexpr int kGermanCallItems[] = {
    // the solo games
    kAdditionalPureSuitSolo, kAdditionalQueensSolo, kAdditionalJacksSolo, kAdditionalSuitSolo,
    kAdditionalBeg, kAdditionalJacksKings, kAdditionalQueensJacks, kAdditionalJacksQueens,
    kAdditionalKingsSolo, kAdditionalQueensJacksKings, kAdditionalQueensWithSuit,
    kAdditionalJacksWithSuit,
    // the tout games and the required solo
    kAdditionalToutGames, kAdditionalRequiredSoloCount, kAdditionalRequiredSolo};

// A value of 4 gives 1, the points radio. A value outside the table gives -1, and no radio is
// checked.
int SeriesEndIndex(std::int32_t value) {
    for (int i = 0; i < 3; ++i) {
        if (kSeriesEndValues[i] == value)
            return i;
    }
    return -1;
}

void ShowAdditional(HWND dialog, const SchafkopfOptions& o) {
    CheckRadioIndex(dialog, kSeriesEndRadios, 3, SeriesEndIndex(o.seriesEnd));
    SetNumberField(dialog, kAdditionalPointTarget, o.seriesTarget);
    SetNumberField(dialog, kAdditionalGameCount, o.seriesGameCount);
    // The stored mode counts from 1 and the radios from 0.
    CheckRadioIndex(dialog, kTimeLimitRadios, 2, o.timeLimitMode - 1);
    SetNumberField(dialog, kAdditionalMinutes, o.timeLimitMinutes);
    CheckItem(dialog, kAdditionalRequiredSolo, o.requiredSolo != 0);
    SetNumberField(dialog, kAdditionalRequiredSoloCount, o.requiredSoloCount);
    CheckItem(dialog, kAdditionalToutGames, o.toutGames != 0);
    CheckItem(dialog, kAdditionalCatchTheFox, o.catchTheFox != 0);
    ShowSoloGameBits(dialog, &o);
    // The loop enables or disables the whole group. EnableRequiredSoloItems must run after it,
    // because it narrows the two required solo items further, to a series that ends after games.
    const bool call = IsGermanCallChosen();
    for (int item : kGermanCallItems)
        SetItemEnabled(dialog, item, call);
    // Reads the radio, so it must follow the CheckRadioIndex for the time limit above.
    SetItemEnabled(dialog, kAdditionalMinutes, IsItemChecked(dialog, kAdditionalTimeLimit));
    if (call)
        EnableRequiredSoloItems(dialog);
}

// Hands valid back so that checks can be chained with &&: the first failure ends the chain and
// only one message appears.
bool RefuseUnless(bool valid, HWND dialog, int item, std::int16_t index) {
    if (!valid)
        RefuseField(dialog, item, StringList::kProgramNotes, index);
    return valid;
}

// Points, games and minutes above 0, a count of 0 or more and not above the games.
bool ReadAdditionalNumbers(HWND dialog, std::int32_t* points, std::int32_t* games,
                           std::int32_t* minutes, std::int32_t* count) {
    // All four numbers must be readable before any range is checked, as the last check compares
    // two of them.
    if (!ReadNumberField(dialog, kAdditionalPointTarget, points) ||
        !ReadNumberField(dialog, kAdditionalGameCount, games) ||
        !ReadNumberField(dialog, kAdditionalMinutes, minutes) ||
        !ReadNumberField(dialog, kAdditionalRequiredSoloCount, count)) {
        return false;
    }
    // With 24 games a count of 24 passes and 25 is refused with text 107. The checks apply even to
    // fields that are disabled at the moment.
    return RefuseUnless(*points > 0, dialog, kAdditionalPointTarget, 757) &&
           RefuseUnless(*games > 0, dialog, kAdditionalGameCount, 757) &&
           RefuseUnless(*minutes > 0, dialog, kAdditionalMinutes, 757) &&
           RefuseUnless(*count >= 0, dialog, kAdditionalRequiredSoloCount, 757) &&
           RefuseUnless(*count <= *games, dialog, kAdditionalRequiredSoloCount, 107);
}

bool StoreAdditional(HWND dialog, SchafkopfOptions& o) {
    std::int32_t points = 0, games = 0, minutes = 0, count = 0;
    // Comes before any assignment, so a refused number leaves the record unchanged.
    if (!ReadAdditionalNumbers(dialog, &points, &games, &minutes, &count))
        return false;
    o.catchTheFox = IsItemChecked(dialog, kAdditionalCatchTheFox) ? 1 : 0;
    o.requiredSolo = IsItemChecked(dialog, kAdditionalRequiredSolo) ? 1 : 0;
    o.requiredSoloCount = static_cast<std::int16_t>(count);
    o.toutGames = IsItemChecked(dialog, kAdditionalToutGames) ? 1 : 0;
    // Sets or clears one bit at a time, so bits outside the table survive. With allowedGames 13
    // and only the suit solo box (4) checked, bit 8 is cleared and 5 remains: 4 and the untouched
    // 1.
    for (const SoloBit& solo : kSoloBits) {
        o.allowedGames = IsItemChecked(dialog, solo.item) ? o.allowedGames | solo.bit
                                                          : o.allowedGames & ~solo.bit;
    }
    const int seriesEnd = CheckedRadioIndex(dialog, kSeriesEndRadios, 3);
    if (seriesEnd >= 0)
        o.seriesEnd = kSeriesEndValues[seriesEnd];
    const int timeLimit = CheckedRadioIndex(dialog, kTimeLimitRadios, 2);
    if (timeLimit >= 0)
        o.timeLimitMode = timeLimit + 1;
    o.timeLimitMinutes = minutes;
    o.seriesGameCount = games;
    o.seriesTarget = points;
    // Written with every OK; no item of this dialog shows it.
    o.bockGames = 3;
    return true;
}

INT_PTR AdditionalCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK:
        // If a number was refused the dialog stays open, so the player can correct it.
        if (StoreAdditional(dialog, *WorkingCopy()))
            EndDialog(dialog, 1);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    // The radio index is worked out as id minus kAdditionalNeverEnd, so the three resource ids
    // must follow one another in the order of kSeriesEndRadios.
    case kAdditionalNeverEnd:
    case kAdditionalEndAtPoints:
    case kAdditionalEndAfterGames:
        // The three radios are apart in the tab order (their number fields sit between them).
        CheckRadioIndex(dialog, kSeriesEndRadios, 3, id - kAdditionalNeverEnd);
        // A required solo goes with a fixed number of games, so choosing either other ending takes
        // the check away.
        if (id != kAdditionalEndAfterGames)
            CheckItem(dialog, kAdditionalRequiredSolo, false);
        // Without German call the required solo items were disabled on opening and must stay so,
        // hence no call in that case.
        if (IsGermanCallChosen())
            EnableRequiredSoloItems(dialog);
        return TRUE;
    case kAdditionalTimeLimit:
    case kAdditionalNoTimeLimit:
        SetItemEnabled(dialog, kAdditionalMinutes, IsItemChecked(dialog, kAdditionalTimeLimit));
        return TRUE;
    // Fills the three number fields only. Radios and check boxes stay as they are, and nothing is
    // stored before OK.
    case kAdditionalDefault:
        SetNumberField(dialog, kAdditionalMinutes, 100);
        SetNumberField(dialog, kAdditionalGameCount, 24);
        SetNumberField(dialog, kAdditionalPointTarget, 100);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// ---- Helpers -----------------------------------------------------------------------------

int StyleCodeForIndex(int v) {
    // Codes run in groups of four with every fifth one left out: index 4 is code 4, index 5 is
    // code 6, index 9 is code 11 and index 16 is code 19.
    return v + (v - 1) / 4;
}

// The inverse for codes that exist: 6 gives 5 and 19 gives 16. The left-out code 5 gives 5 as
// well, so a caller with an unchecked code must convert back and compare, as FillStyleCombo does.
int StyleIndexForCode(int code) {
    return (code - 1) - (code - 1) / 5 + 1;
}

// Tests a range, so it relies on the order of the room constants: every room numbered from
// kSlumberRoom to kLongOddsRoom loses the first four styles.
int StyleListOffset() {
    return gCurrentRoom >= kSlumberRoom && gCurrentRoom <= kLongOddsRoom ? 4 : 0;
}

// Positions count from 1, and 0 is the answer for one outside the list. The trump suit matters
// only from position 9 on: position 11, the king, is 6 with diamonds and 14 with hearts.
std::int16_t PartnerCardCode(int position, int trumpSuit) {
    if (position >= 1 && position <= 8)
        return kOberUnterCodes[position - 1];
    if (position < 9 || position > kPartnerCardCount)
        return 0;
    return static_cast<std::int16_t>(kTrumpCardSteps[position - 9] + (trumpSuit == 1 ? 8 : 0));
}

// Searches with PartnerCardCode itself, so the two cannot drift apart. Code 14 is position 11 with
// hearts but 0, not found, with diamonds.
int PartnerCardIndex(int code, int trumpSuit) {
    for (int position = 1; position <= kPartnerCardCount; ++position) {
        if (PartnerCardCode(position, trumpSuit) == code)
            return position;
    }
    return 0;
}

int GetFigureGender(int seat) {
    return gDeckManager ? gDeckManager->GetFigureGender(seat) : 0;
}

void ShowSoloGameBits(HWND dialog, const SchafkopfOptions* options) {
    for (const SoloBit& solo : kSoloBits)
        CheckItem(dialog, solo.item, (options->allowedGames & solo.bit) != 0);
}

// Looks only at the ending of the series. Whether German call is chosen is for the caller to test
// first; otherwise this could enable items that the mode keeps disabled.
void EnableRequiredSoloItems(HWND dialog) {
    const bool endAfterGames = IsItemChecked(dialog, kAdditionalEndAfterGames);
    SetItemEnabled(dialog, kAdditionalRequiredSolo, endAfterGames);
    SetItemEnabled(dialog, kAdditionalRequiredSoloCount, endAfterGames);
}

void EnableNameStyleVoiceItems(HWND dialog) {
    for (int item : kNameFields)
        EnableItem(dialog, item);
    for (int item : kStyleCombos)
        EnableItem(dialog, item);
    for (int item : kVoiceCombos)
        EnableItem(dialog, item);
}

// Switching on sets the prescribed values, locks their items and, given a record, writes the rules
// that Settings itself does not show. Switching off only unlocks: the values stay where the
// official rules put them.
void ApplyOfficialRules(HWND dialog, SchafkopfOptions* options, bool on) {
    if (on) {
        for (int item : {kSettingsDoubleRe, kSettingsSupResup, kSettingsLeadCalledSuit})
            CheckItem(dialog, item, true);
        for (int item : {kSettingsCallAnyAce, kSettingsWithPot})
            CheckItem(dialog, item, false);
        // Position 1 is hearts; in the next line position 0 is a new deal when all pass.
        CheckRadioIndex(dialog, kTrumpRadios, 2, 1);
        CheckRadioIndex(dialog, kAllPassRadios, 4, 0);
    }
    // The Additional Settings button is locked too, so that dialog cannot alter the values written
    // to the record below.
    for (int item : {kSettingsDoubleRe, kSettingsCallAnyAce, kSettingsWithPot, kSettingsMore,
                     kSettingsTrumpDiamonds, kSettingsTrumpHearts, kSettingsLeadCalledSuit,
                     kSettingsShortDeck})
        SetItemEnabled(dialog, item, !on);
    // Must follow the check marks set above, since it reads kSettingsDoubleRe. When switching off,
    // the item becomes available only if that box is checked.
    SetItemEnabled(dialog, kSettingsSupResup, !on && IsItemChecked(dialog, kSettingsDoubleRe));
    if (!on || !options)
        return;
    SchafkopfOptions& o = *options;
    o.additionalPoints = 0;
    // 13 is 8 + 4 + 1: the jacks solo and suit solo bits of kSoloBits, and the bit without a check
    // box.
    o.allowedGames = 13;
    o.timeLimitMode = 1;
    o.timeLimitMinutes = 100;
    o.seriesEnd = 1;
    o.seriesGameCount = 24;
    o.requiredSolo = 0;
    o.requiredSoloCount = 1;
    o.trumpSuit = 1;
    o.catchTheFox = 0;
    o.calledSuitLeadBan = 0;
    o.declarerLeads = 0;
    o.ruleValue54 = 0;
    o.noCalledAceRules = 0;
}

// Works in two stages: which items are enabled follows from the mode alone, while check marks and
// record fields are reset only for a click. On opening they must survive, or showing the dialog
// would already change the player's rules.
void ApplyPartnershipMode(HWND dialog, int modeButton, SchafkopfOptions* options, bool opening) {
    const bool fixed = modeButton == kSettingsFixedPartners;
    const bool two = modeButton == kSettingsTwoCards;
    const bool call = modeButton == kSettingsGermanCall;
    // Official rules exist only with German call: released first, so that the mode's own
    // enabling below stands.
    if (!opening && !call) {
        // Unchecked before the call below, which reads kSettingsDoubleRe to decide whether
        // kSettingsSupResup is enabled. With the box already clear, that item ends up disabled.
        for (int item : {kSettingsOfficialRules, kSettingsDoubleRe, kSettingsSupResup})
            CheckItem(dialog, item, false);
        ApplyOfficialRules(dialog, options, false);
    }
    SetItemEnabled(dialog, kSettingsCallAnyAce, !fixed);
    for (int item : kAllPassRadios)
        SetItemEnabled(dialog, item, call);
    for (int item :
         {kSettingsPartnerCard1, kSettingsPartnerCard2, kSettingsWithSuitSolo, kSettingsFirstTrick})
        SetItemEnabled(dialog, item, two);
    SetItemEnabled(dialog, kSettingsOfficialRules, call);
    // From here on options is written to, so a call with opening false needs a record.
    if (opening)
        return;
    if (fixed) {
        CheckItem(dialog, kSettingsCallAnyAce, false);
        CheckItem(dialog, kSettingsLeadCalledSuit, false);
        options->requiredSolo = 0;
        options->catchTheFox = 1;
    }
    if (call) {
        CheckItem(dialog, kSettingsLeadCalledSuit, true);
        options->catchTheFox = 0;
    } else {
        // Both belong to German call only. The all-pass radios were disabled above, so their
        // choice returns to position 0, a new deal.
        CheckItem(dialog, kSettingsWithPot, false);
        CheckRadioIndex(dialog, kAllPassRadios, 4, 0);
    }
    if (two) {
        CheckItem(dialog, kSettingsLeadCalledSuit, false);
        options->requiredSolo = 0;
        options->catchTheFox = 0;
    }
    // Has the last word on this box for all three modes: checked with two cards, unchecked
    // otherwise. It reads the radio, which must already show the new choice.
    CheckItem(dialog, kSettingsCallAnyAce, IsItemChecked(dialog, kSettingsTwoCards));
}

// ---- The dialog procedures ---------------------------------------------------------------

INT_PTR CALLBACK SettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // InitSettings and SettingsCommand use sSession without testing it, so no message may reach
    // them outside a session.
    if (!sSession)
        return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        InitSettings(dialog);
        return TRUE;
    case WM_CLOSE:
        // Closing the window takes the same path as Cancel.
        return SettingsCommand(dialog, IDCANCEL);
    case WM_COMMAND:
        // Only the item id is passed on; the notification code in the high word is not looked at.
        return SettingsCommand(dialog, LOWORD(wParam));
    default:
        return FALSE;
    }
}

// Needs no session: WorkingCopy falls back to the live record.
INT_PTR CALLBACK StakesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        ShowStakes(dialog, *WorkingCopy());
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            // A refused field keeps the dialog open with the player's entries in place.
            if (StoreStakes(dialog, *WorkingCopy()))
                EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case kStakesDefault:
            SetDefaultStakes(dialog);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK AdditionalSettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        ShowAdditional(dialog, *WorkingCopy());
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    case WM_COMMAND:
        return AdditionalCommand(dialog, LOWORD(wParam));
    default:
        return FALSE;
    }
}

void OpenSettingsDialog(HWND window, GameKind gameKind, int parameter) {
    // Cleared first, so that the early return below also reports that nothing was accepted.
    gDialogAccepted = 0;
    if (gameKind != GameKind::kSchafkopf || !SchafkopfOptionsRecord() || !gSettings) {
        SysBeep(1);
        return;
    }
    // Lives on the stack, which is enough because the modal loop ends before this function goes
    // on. sSession must be cleared right after it, or it would point to a dead local.
    SettingsSession session{};
    CopySchafkopfOptions(&session.copy, SchafkopfOptionsRecord());
    sSession = &session;
    const INT_PTR result = RunModalDialog(window, kSettingsDialog, SettingsDialogProc, parameter);
    sSession = nullptr;
    // Any result other than 1, a dialog that could not be opened included, counts as not accepted.
    gDialogAccepted = result == 1 ? 1 : 0;
    if (gDialogAccepted)
        ApplyViewChange(false, false, false, 0);
    // Done after Cancel as well, whereas the view change above is for accepted settings only.
    InvalidateAllWindows();
}
