// The settings body's defaults, apart from what the running program supplies; kept apart from
// the settings object so that a program without windows (the duplicate match) links it alone.
#include <cstring>

#include "settings/Settings.h"

namespace {

// The thirteen keys and their terminator are copied as one block of kTableKeysSize bytes, so the
// array takes that size rather than the literal's.
constexpr char kDefaultTableKeys[kTableKeysSize] = "4682phnaldb-+";
constexpr std::int32_t kDefaultStyleMask = 0x03C3C03F;

} // namespace

void SetBodyDefaults(SettingsBody& b) {
    // This must stay first: it replaces the whole record, and a field not named below keeps the
    // value it gets here.
    b = SettingsBody{};
    b.version = kSettingsVersion;
    std::memcpy(b.tableKeys, kDefaultTableKeys, kTableKeysSize);
    b.tableMode = kTableModeFourPerson;
    b.skatRamschOnPass = 1;
    b.skatGrandBase24 = 1;
    b.skatContraOn = 1;
    b.seatStyles[1] = 25;
    b.seatStyles[2] = 24;
    b.skatDefaultStrategy = 26;
    b.skatSortHand = 1;
    b.seriesPlayers = 9;
    b.gamesPerPairing = 15;
    b.tournamentDays = 28;
    b.seriesEnd = 1;
    b.seriesBalanceLimit = -501;
    b.seriesGameCount = 30;
    b.seriesTarget = 600;
    b.skatDoublingGames = 3;
    // Decks count from 1 here; ApplyDeckChoice selects cardSet - 1 and falls back to this same
    // value.
    b.cardSet = 1;
    b.skatAlternateColours = 1;
    b.diamondsLeft = 1;
    b.tournamentPaneValue = 5;
    b.timedSaveMinutes = 20;
    for (std::int16_t& soundClass : b.soundClasses)
        soundClass = 1;
    b.animationOn = 1;
    b.individualStats = 1;
    b.announceSoloist = 1;
    b.cardSorting = 1;
    b.tablePictures = 1;
    // One second, in tenths; GetCardDelay shortens it for some events.
    b.cardDelay = 10;
    b.putAwayDelay = 20;
    // The copy length comes from the field, so this table must hold at least as many bytes as
    // playerVoices.
    constexpr std::int32_t kDefaultVoices[6] = {1, 2, 3, 5, 1, 1};
    std::memcpy(b.playerVoices, kDefaultVoices, sizeof b.playerVoices);
    b.leagueStyleMask = kDefaultStyleMask;
    b.tournamentStyleMask = kDefaultStyleMask;
    b.grandOuvertValue = 36;
    b.singleClickPlay = 1;
    b.cashDimes = 1000;
    b.fluidLevel = 2000;
    b.energyLevel = 2500;
    // StoryModeOf turns 2 into 1, so new settings start with the pub story chosen.
    b.storyMode = 2;
    b.value1834 = 1;
    b.value1836 = 1;
    b.value1838 = 100;
    b.motive = 2;
}
