/*
 * Carries out the player's choices on the stored settings body: filling in defaults, applying the
 * deck, resetting table and statistics, and working out card pauses. Each routine changes the body
 * in place. The card pictures hang on the card size and the deck in that body, so the routines
 * that replace either release the pictures first. After SetDefaults they stay empty until
 * something loads them again.
 */
#include "settings/Settings.h"

#include <cstring>

#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "settings/RecordCleanUp.h"

Settings* gSettings = nullptr;

namespace {
constexpr std::int16_t kPlayCardSoundClass = 4;

// Events whose sound shortens the pause before the next card.
constexpr std::int16_t kPlayCardEvent = 1503;
constexpr std::int16_t kThirdDelayEvent = 1604;
constexpr std::int16_t kQuarterDelayEvent = 1640;

} // namespace

Settings::Settings() = default;

Settings::~Settings() {
    FreeCardPictures();
}

// SetBodyDefaults overwrites the whole body, so the fourth seat's style is saved before it and the
// names and card size are written after it. The name loop starts at 1 and leaves name 0 alone.
void Settings::SetDefaults() {
    SettingsBody& b = body;
    const std::int32_t lastSeatStyle = b.seatStyles[3]; // the fourth seat has no default
    SetBodyDefaults(b);
    b.seatStyles[3] = lastSeatStyle;
    for (int i = 1; i < kPlayerNameCount; ++i) {
        GetIndString(b.playerNames[i], StringList::kComputerNames, static_cast<std::int16_t>(i));
        b.playerNames[i][kPlayerNameSize - 1] = '\0';
    }
    b.cardSize = CardSizeForScreen();
    FreeCardPictures();
    ResetStatistics();
}

void Settings::ResetStatistics() {
    std::memset(body.statistics, 0, sizeof body.statistics);
    std::memset(body.statisticsCounters, 0, sizeof body.statisticsCounters);
    body.statisticsValue = 0;
    body.individualStats = 1;
}

void Settings::ApplySettings() {
    FreeCardPictures();
    // The deck must be chosen before loading, because LoadCardPictures draws from the selected
    // deck and overwrites the picture pointers without releasing them.
    ApplyDeckChoice(this);
    LoadCardPictures();
    const bool networkTable =
        body.tableMode == kTableModeLeague || body.tableMode == kTableModeTournament;
    // A league or tournament table without a network game becomes a four-person table, except in
    // story mode.
    if (networkTable && !body.networkGame && !gStoryMode)
        body.tableMode = kTableModeFourPerson;
}

bool Settings::IsSmallCardSize() {
    return body.cardSize == kCardSizeSmall;
}

// Divisions drop the remainder: a delay of 10 gives 5, 3 or 2, and a delay of 3 gives 0 for the
// quarter. Only the played card also depends on its sound class.
std::int16_t Settings::GetCardDelay(std::int16_t event) {
    const std::int16_t delay = body.cardDelay;
    if (!body.soundOn)
        return delay;
    if (event == kPlayCardEvent && body.soundClasses[kPlayCardSoundClass])
        return delay / 2;
    if (event == kThirdDelayEvent)
        return delay / 3;
    if (event == kQuarterDelayEvent)
        return delay / 4;
    return delay;
}

void Settings::ResetTableMode() {
    body.networkGame = 0;
    body.sessionActive = 0;
    body.timedSave = 0;
    // Practice survives the reset; league and tournament modes do not.
    if (body.tableMode != kTableModeFourPerson && body.tableMode != kTableModePractice)
        body.tableMode = kTableModeFourPerson;
}

void Settings::AddMoney(std::int32_t cents, CashCause cause) {
    AddCash(body, cents, cause);
}

void Settings::SubtractMoney(std::int32_t cents, CashCause cause) {
    SubtractCash(body, cents, cause);
}

bool Settings::SanitizeLoadedValues() {
    return CleanUpSettingsBody(&body);
}
