#include "settings/RecordCleanUp.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/CardCodes.h"
#include "platform/Geometry.h"
#include "settings/OptionRecords.h"

namespace {

template <class Field> void Clamp(Field* field, Field low, Field high) {
    *field = std::clamp(*field, low, high);
}

// A switch of a check box: anything but 0 is on.
template <class Field> void Switch(Field* field) {
    if (*field != 0)
        *field = 1;
}

// A choice of a list or of radio buttons: a value that is none of them takes the default.
template <class Field>
void Choice(Field* field, std::initializer_list<Field> allowed, Field fallback) {
    if (std::find(allowed.begin(), allowed.end(), *field) == allowed.end())
        *field = fallback;
}

template <std::size_t N> void Terminate(char (&text)[N]) {
    text[N - 1] = '\0';
}

template <std::size_t N> void NotNegative(std::int32_t (&counters)[N]) {
    for (std::int32_t& counter : counters)
        counter = std::max<std::int32_t>(counter, 0);
}

// A playing style of the style lists: 16 entries, code = entry + (entry - 1) / 4, which leaves
// out the multiples of 5; the engine's fifth level (20 to 24) only where the record's own
// defaults use it.
bool IsProfileCode(int code, int highest) {
    return code >= 1 && code <= highest && code % 5 != 0;
}

// Only the low byte of a style field is the profile; the high byte of a style that is not
// negative is kept.
void CleanUpProfile(std::int16_t* field, int highest, std::int16_t fallback) {
    if (*field < 0)
        *field = fallback;
    else if (!IsProfileCode(*field & 0xff, highest))
        *field = static_cast<std::int16_t>((*field & ~0xff) | (fallback & 0xff));
}

// The partner cards of the two-cards partnership: the Obers and Unters, or the Ace, Ten, King,
// Nine, Eight or Seven of the trump suit; without Sevens and Eights those two are not dealt.
bool IsPartnerCard(int card, int trumpSuit, bool shortDeck) {
    constexpr int kOberUnter[] = {29, 21, 13, 5, 28, 20, 12, 4};
    if (std::find(std::begin(kOberUnter), std::end(kOberUnter), card) != std::end(kOberUnter))
        return true;
    const int step = card - 8 * trumpSuit; // 1 the Seven ... 8 the Ace
    if (step < 1 || step > 8 || step == 4 || step == 5)
        return false;
    return !shortDeck || step > 2;
}

void CleanUpPartnerCards(SchafkopfOptions& r, const SchafkopfOptions& defaults) {
    const bool shortDeck = r.shortDeck != 0;
    for (int i = 0; i < 2; ++i)
        if (!IsPartnerCard(r.partnerCards[i], r.trumpSuit, shortDeck))
            r.partnerCards[i] = defaults.partnerCards[i];
    if (r.partnerCards[1] == r.partnerCards[0])
        r.partnerCards[1] = r.partnerCards[0] == defaults.partnerCards[1]
                                ? defaults.partnerCards[0]
                                : defaults.partnerCards[1];
}

void CleanUpSchafkopfSwitches(SchafkopfOptions& r) {
    for (std::int16_t* field :
         {&r.changedMark,       &r.officialRules,     &r.doubleRe,         &r.supResup,
          &r.toutGames,         &r.requiredSolo,      &r.declarerLeads,    &r.misplayLoses,
          &r.showRuleNotes,     &r.withLaufende,      &r.noCalledAceRules, &r.soundOn,
          &r.reservationSounds, &r.withPot,           &r.callAnyAce,       &r.withSuitSolo,
          &r.firstTrick,        &r.calledSuitLeadBan, &r.catchTheFox,      &r.shortDeck})
        Switch(field);
}

void CleanUpSchafkopfStakes(SchafkopfOptions& r) {
    for (std::int16_t* stake : {&r.baseStake, &r.schneiderStake, &r.schwarzStake, &r.soloStake,
                                &r.soloSchneiderStake, &r.soloSchwarzStake, &r.begStake,
                                &r.youStake, &r.laufendeStake, &r.ramschStake, &r.noTrickStake})
        Clamp<std::int16_t>(stake, 0, 999);
    Clamp<std::int32_t>(&r.shootTheMoonStake, 0, 999);
    Clamp<std::int16_t>(&r.laufendeFrom, 1, 6);
    Clamp<std::int16_t>(&r.soloLaufendeFrom, 1, 6);
}

// The end of a series and the time limit as the Additional Settings dialog takes them.
void CleanUpSeriesLimits(std::int32_t* end, std::int32_t* games, std::int32_t* points,
                         std::int32_t* mode, std::int32_t* minutes, std::int32_t defaultMinutes) {
    Choice<std::int32_t>(end, {1, 4, 8}, 1);
    *games = std::max<std::int32_t>(*games, 0);
    *points = std::max<std::int32_t>(*points, 0);
    Choice<std::int32_t>(mode, {1, 2}, 1);
    // Minutes become milliseconds on the table's clock: a week at most.
    if (*minutes < 1)
        *minutes = defaultMinutes;
    Clamp<std::int32_t>(minutes, 1, 7 * 24 * 60);
}

// The Skat rules kept in the settings: the switches, the Grand-ouvert value (24, 30 or 36), the
// doubling triggers the scoring knows, the length of a doubling series and the human's
// strategy code (its table seat takes codes 0 to 5 and 9 to 32).
void CleanUpSkatRules(SettingsBody& b) {
    for (std::int16_t* field :
         {&b.skatRamschOnPass, &b.skatGrandBase24, &b.skatLostHandFull, &b.skatIllegalCardLoses,
          &b.skatSortHand, &b.skatJacksInSuits, &b.skatAlternateColours, &b.skatSchneiderFrom91,
          &b.skatContraWithoutBid, &b.skatRamschCountPoints, &b.skatRamschEachPays})
        Switch(field);
    Switch(&b.skatContraOn);
    Switch(&b.skatTournamentPoints);
    Choice<std::int16_t>(&b.grandOuvertValue, {24, 30, 36}, 36);
    constexpr std::int32_t kDoublingTriggers = 0x1FE;
    b.skatDoublingTriggers &= kDoublingTriggers;
    Clamp<std::int16_t>(&b.skatDoublingGames, 0, 99);
    if (b.skatDefaultStrategy < 0 || b.skatDefaultStrategy > 29)
        b.skatDefaultStrategy = 26;
}

} // namespace

// The base card size that fits the screen: small below 650 pixels, middle below 842.
std::int16_t CardSizeForScreen() {
    const int width = gScreenRect.right - gScreenRect.left;
    if (width < 650)
        return kCardSizeSmall;
    if (width < 842)
        return kCardSizeMiddle;
    return kCardSizeLarge;
}

bool CleanUpSettingsBody(SettingsBody* body) {
    const SettingsBody before = *body;
    SettingsBody& b = *body;
    for (auto& name : b.playerNames)
        Terminate(name);
    Terminate(b.tableKeys);
    if (b.cardSize < kCardSizeMiddle || b.cardSize > kCardSizeLarge)
        b.cardSize = CardSizeForScreen();
    Choice<std::int16_t>(
        &b.tableMode,
        {kTableModeFourPerson, kTableModeLeague, kTableModePractice, kTableModeTournament},
        kTableModeFourPerson);
    b.cardSet = std::max<std::int16_t>(b.cardSet, 1);
    b.motive = std::max<std::int16_t>(b.motive, 1);
    Choice<std::int16_t>(&b.storyMode, {1, 2}, 2);
    // Voices 1 to 3 are female, 5 to 7 male.
    constexpr std::int32_t kDefaultVoices[6] = {1, 2, 3, 5, 1, 1};
    for (int i = 0; i < 6; ++i)
        Choice<std::int32_t>(&b.playerVoices[i], {1, 2, 3, 5, 6, 7}, kDefaultVoices[i]);
    if (b.cashCents < 0 || b.cashCents > 9)
        NormalizeCash(b, b.cashDimes, b.cashCents);
    b.cardDelay = std::max<std::int16_t>(b.cardDelay, 0);
    b.putAwayDelay = std::max<std::int16_t>(b.putAwayDelay, 0);
    for (std::int16_t* field :
         {&b.superSmallCards, &b.ownCardsFullSize, &b.suitsLeft, &b.diamondsLeft, &b.animationOn,
          &b.individualStats, &b.cardSorting, &b.putAwayOn, &b.singleClickPlay, &b.reduceTaskbar})
        Switch(field);
    Switch(&b.soundOn);
    Switch(&b.clubsSpadesOrder);
    for (int i = 0; i < 9; ++i)
        Switch(&b.soundClasses[i]);
    b.movieFilter = static_cast<std::int16_t>(b.movieFilter & 3);
    CleanUpSkatRules(b);
    // No network game outlives the program that played it, and this program marks none
    // itself: a mark read from a file would make every table wait for a host that is not there
    // (a two-cards Schafkopf deal that all passed would then be played without partner cards).
    b.networkGame = 0;
    NotNegative(b.statistics);
    NotNegative(b.statisticsCounters);
    b.skatGamesPlayed = std::max<std::int16_t>(b.skatGamesPlayed, 0);
    return std::memcmp(&before, body, sizeof before) != 0;
}

bool CleanUpSchafkopfOptions(SchafkopfOptions* record) {
    const SchafkopfOptions before = *record;
    SchafkopfOptions defaults;
    SetSchafkopfOptionDefaults(&defaults);
    SchafkopfOptions& r = *record;
    Terminate(r.keys);
    Terminate(r.currencyName);
    CleanUpSchafkopfSwitches(r);
    Choice<std::int16_t>(&r.partnershipMode, {0, 1, 2}, defaults.partnershipMode);
    Choice<std::int16_t>(&r.allPassRule, {0, 1, 2, 3}, 0);
    Choice<std::int16_t>(&r.trumpSuit, {0, 1}, defaults.trumpSuit);
    CleanUpProfile(&r.suggestionStyle, 19, defaults.suggestionStyle);
    for (int i = 0; i < 3; ++i)
        CleanUpProfile(&r.opponentStyles[i], 19, defaults.opponentStyles[i]);
    Clamp<std::int16_t>(&r.bockGames, 0, defaults.bockGames);
    r.additionalPoints &= 0x1F;
    r.allowedGames &= 0x1FFF;
    CleanUpSeriesLimits(&r.seriesEnd, &r.seriesGameCount, &r.seriesTarget, &r.timeLimitMode,
                        &r.timeLimitMinutes, defaults.timeLimitMinutes);
    Clamp<std::int16_t>(
        &r.requiredSoloCount, 0,
        static_cast<std::int16_t>(std::min<std::int32_t>(r.seriesGameCount, INT16_MAX)));
    CleanUpSchafkopfStakes(r);
    CleanUpPartnerCards(r, defaults);
    NotNegative(r.statistics);
    NotNegative(r.placeStatistics);
    return std::memcmp(&before, record, sizeof before) != 0;
}

bool CleanUpDoppelkopfOptions(DoppelkopfOptions* record) {
    const DoppelkopfOptions before = *record;
    DoppelkopfOptions defaults;
    SetDoppelkopfOptionDefaults(&defaults);
    DoppelkopfOptions& r = *record;
    Terminate(r.keys);
    for (std::int16_t* field :
         {&r.changedMark, &r.announcementsOn, &r.secondHeartTenWins, &r.requiredSolos,
          &r.showRuleNotes, &r.diamondAcesTop, &r.specialPairTop, &r.throwInAllowed,
          &r.withoutNines, &r.throwInNeedsBoth})
        Switch(field);
    CleanUpProfile(&r.suggestionStyle, 24, defaults.suggestionStyle);
    for (int i = 0; i < 3; ++i)
        CleanUpProfile(&r.opponentStyles[i], 24, defaults.opponentStyles[i]);
    Clamp<std::int16_t>(&r.requiredSoloCount, 0, 99);
    Clamp<std::int16_t>(&r.throwInKings, 0, 8);
    Clamp<std::int16_t>(&r.throwInNines, 0, 8);
    Clamp<std::int16_t>(&r.bockGames, 0, defaults.bockGames);
    Clamp<std::int16_t>(&r.exchangeTrumpLimit, 0, 12);
    if (!IsCardCode(r.specialTopCard))
        r.specialTopCard = defaults.specialTopCard;
    CleanUpSeriesLimits(&r.seriesEnd, &r.seriesGameCount, &r.seriesTarget, &r.timeLimitMode,
                        &r.timeLimitMinutes, defaults.timeLimitMinutes);
    // The time records: milliseconds, -1 for an empty place.
    for (PlayerTimeRecord& times : r.playerTimes) {
        Switch(&times.reliable);
        for (std::int16_t& t : times.forcedTimes)
            t = std::max<std::int16_t>(t, -1);
        for (std::int16_t& t : times.choiceTimes)
            t = std::max<std::int16_t>(t, -1);
        times.forcedReference = std::max<std::int16_t>(times.forcedReference, -1);
        times.choiceReference = std::max<std::int16_t>(times.choiceReference, -1);
    }
    r.announceDelay = std::max<std::int16_t>(r.announceDelay, 0);
    NotNegative(r.statistics);
    NotNegative(r.placeStatistics);
    return std::memcmp(&before, record, sizeof before) != 0;
}
