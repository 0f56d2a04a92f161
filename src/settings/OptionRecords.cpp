/*
 * Creates the two option records, fills them with their defaults and disposes of them. Creation
 * allocates a handle, stores it in its global and only then writes the defaults, because the
 * record accessors read that global. The functions that set defaults take any record, so the
 * clean-up code also runs them on local records to get its fallback values and some of its limits.
 * The language must be settled before the Schafkopf defaults are set.
 */
#include "settings/OptionRecords.h"

#include <cstring>

#include "engine/CardPlayTimes.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"

Handle gDoppelkopfOptions = nullptr;
Handle gSchafkopfOptions = nullptr;

namespace {

// 17 keys and three NULs each (the string literal supplies one of them).
constexpr char kDoppelkopfKeys[kOptionKeysSize] = "4682vgjnfwkhpkn-+\0";
constexpr char kSchafkopfKeysEnglish[kOptionKeysSize] = "4682yrynrcdhscn-+\0";
constexpr char kSchafkopfKeysGerman[kOptionKeysSize] = "4682sgjnfwkhprn-+\0";

constexpr std::int16_t kStyleSettingDefaults[38] = {1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0,
                                                    1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1,
                                                    0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
constexpr std::int16_t kCurrencyNameIndex = 91;  // "Cents"

// Card codes go in steps of eight per suit: 29 is 3 * 8 + 5 and 21 is 2 * 8 + 5, the same rank in
// two suits.
constexpr std::int16_t kOberOfEichel = 29;
constexpr std::int16_t kOberOfGras = 21;

} // namespace

bool InitOptionRecords() {
    return NewDoppelkopfOptions() && NewSchafkopfOptions();
}

void DisposeOptionRecords() {
    DisposeHandle(gDoppelkopfOptions);
    // Without this the accessor would go on handing out a pointer to released memory.
    gDoppelkopfOptions = nullptr;
    DisposeHandle(gSchafkopfOptions);
    gSchafkopfOptions = nullptr;
}

bool NewDoppelkopfOptions() {
    Handle handle = NewHandle(sizeof(DoppelkopfOptions));
    // On failure the global keeps its old value and no defaults are written.
    if (!IsNoErr(MemError()) || handle == nullptr)
        return false;
    gDoppelkopfOptions = handle;
    SetDoppelkopfOptionDefaults(DoppelkopfOptionsRecord());
    return true;
}

bool NewSchafkopfOptions() {
    Handle handle = NewHandle(sizeof(SchafkopfOptions));
    if (!IsNoErr(MemError()) || handle == nullptr)
        return false;
    gSchafkopfOptions = handle;
    SetSchafkopfOptionDefaults(SchafkopfOptionsRecord());
    return true;
}

void SetDefaultKeyMap(char* keys) {
    // Copies the whole field with its closing NULs, so keys must have room for kOptionKeysSize
    // bytes.
    std::memcpy(keys, kDoppelkopfKeys, kOptionKeysSize);
}

void SetDefaultOptionKeys(char* keys) {
    std::memcpy(keys, gLanguageEnglish ? kSchafkopfKeysEnglish : kSchafkopfKeysGerman,
                kOptionKeysSize);
}

void SetDoppelkopfOptionDefaults(DoppelkopfOptions* record) {
    DoppelkopfOptions& r = *record;
    r = DoppelkopfOptions{};
    r.announcementsOn = 1;
    r.requiredSoloCount = 1;
    // Styles 21 and 22 are above 19, the Schafkopf limit; the Doppelkopf clean-up accepts codes up
    // to 24.
    r.suggestionStyle = 22;
    r.opponentStyles[0] = 22;
    r.opponentStyles[1] = 21;
    r.opponentStyles[2] = 22;
    r.throwInKings = 5;
    r.throwInNines = 5;
    r.bockGames = 3;
    r.allowedGames = 157;
    r.seriesEnd = 1;
    r.seriesGameCount = 24;
    r.seriesTarget = 100;
    r.timeLimitMode = 1;
    r.timeLimitMinutes = 100;
    r.foxCaughtPoint = 1;
    r.charlieLastTrickPoint = 1;
    r.fortyPointTrickPoint = 1;
    SetDefaultKeyMap(r.keys);
    r.exchangeTrumpLimit = 3;
    r.throwInPenalty = 1;
    r.specialTopCard = 3; // the Nine of Schellen
    r.throwInNeedsBoth = 1;
    // The length is that of the record's field, so the table must not be shorter than the field.
    std::memcpy(r.styleSettings, kStyleSettingDefaults, sizeof r.styleSettings);
    r.announceDelay = 20;
    // Must come after the assignment that resets the record, which would undo it.
    ClearPlayerTimeStats(record);
}

void SetSchafkopfOptionDefaults(SchafkopfOptions* record) {
    SchafkopfOptions& r = *record;
    r = SchafkopfOptions{};
    // The language picks the partnership; the doublings, the solo set, the trump suit and the
    // lead rule follow the partnership.
    r.partnershipMode = gLanguageEnglish ? 1 : 2;
    // English gives mode 1, so this is false and the lead ban is 1; German gives mode 2, with
    // trump suit 1 and no ban.
    const bool germanCall = r.partnershipMode == 2;
    SetDefaultOptionKeys(r.keys);
    r.doubleRe = germanCall ? 1 : 0;
    r.supResup = germanCall ? 1 : 0;
    r.toutGames = 1;
    r.requiredSoloCount = 1;
    // Style codes skip the multiples of 5: list entry 6 gives 6 + 5 / 4 = 7, and entry 5 gives 6.
    r.suggestionStyle = 7;
    r.opponentStyles[0] = 6;
    r.opponentStyles[1] = 7;
    r.opponentStyles[2] = 7;
    r.trumpSuit = germanCall ? 1 : 0;
    r.ruleValue56 = 4;
    // Also the upper limit the clean-up clamps a loaded value to, so changing it changes the
    // accepted range.
    r.bockGames = 3;
    // Sets bits 0 to 4 and 8 to 12, within the 0x1FFF mask the clean-up applies.
    r.allowedGames = germanCall ? 0x1F1F : 0;
    r.seriesEnd = 1;
    r.seriesGameCount = 36;
    r.seriesTarget = 300;
    r.timeLimitMode = 1;
    r.timeLimitMinutes = 100;
    r.ruleValue98 = 1;
    r.reservationSounds = 1;
    GetIndString(r.currencyName, StringList::kGameNames, kCurrencyNameIndex);
    // Ends the text even if the string fills the whole field.
    r.currencyName[kCurrencyNameSize - 1] = '\0';
    r.baseStake = 10;
    r.schneiderStake = 10;
    r.schwarzStake = 10;
    r.soloStake = 50;
    r.soloSchneiderStake = 10;
    r.soloSchwarzStake = 10;
    r.begStake = 30;
    r.youStake = 50;
    r.laufendeStake = 10;
    r.ramschStake = 20;
    r.noTrickStake = 40;
    r.shootTheMoonStake = 70;
    r.laufendeFrom = 3;
    r.soloLaufendeFrom = 2;
    // These two must differ, since the clean-up replaces a duplicate partner card with one of
    // them.
    r.partnerCards[0] = kOberOfEichel;
    r.partnerCards[1] = kOberOfGras;
    r.withSuitSolo = 1;
    r.calledSuitLeadBan = germanCall ? 0 : 1;
}

// Copies the contents only; both records must exist already, and the handles stay as they are.
void CopySchafkopfOptions(SchafkopfOptions* destination, const SchafkopfOptions* source) {
    *destination = *source;
}
