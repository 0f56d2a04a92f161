/*
 * Passes stored records through a byte cursor field by field, so that one list of fields per
 * record serves whatever the cursor is set to do. Each public walk starts at the first byte of its
 * record and calls the cursor in storage order; two of them hand stretches to local helpers. Field
 * is for values whose byte order may be turned, Kept for values left as they are, Bytes for plain
 * runs of bytes. The order of the calls is the layout itself.
 */
#include "records/RecordTransfers.h"

#include <initializer_list>

// A change that alters a record's length stops the build here. Swapping two fields of equal width
// does not, so a walk has to be changed together with its record.
static_assert(sizeof(SchafkopfOptions) == kSchafkopfOptionsSize);
static_assert(sizeof(DoppelkopfOptions) == kDoppelkopfOptionsSize);
static_assert(sizeof(SettingsBody) == kSettingsBodySize);

namespace {

// Covers the stretch between the keys and the currency name. The lists hold addresses, not copies,
// so that a reading cursor stores into the record itself.
void TransferRules(SchafkopfOptions& o, ByteOrderCursor& io) {
    // A braced list needs pointers of one type, so a run ends where the width changes, and a field
    // listed under the wrong width does not compile.
    for (std::int16_t* field : {&o.partnershipMode, &o.officialRules, &o.doubleRe, &o.supResup,
                                &o.toutGames, &o.ruleValue32, &o.requiredSolo, &o.declarerLeads,
                                &o.requiredSoloCount, &o.misplayLoses, &o.suggestionStyle})
        io.Field(*field);
    io.Field(o.opponentStyles);
    for (std::int16_t* field : {&o.allPassRule, &o.trumpSuit, &o.ruleValue54, &o.ruleValue56,
                                &o.showRuleNotes, &o.ruleValue60, &o.bockGames})
        io.Field(*field);
    for (std::int32_t* field :
         {&o.additionalPoints, &o.allowedGames, &o.seriesEnd, &o.seriesGameCount, &o.seriesTarget,
          &o.timeLimitMode, &o.timeLimitMinutes})
        io.Field(*field);
    for (std::int16_t* field :
         {&o.withLaufende, &o.noCalledAceRules, &o.soundOn, &o.ruleValue98, &o.reservationSounds})
        io.Field(*field);
}

// Stakes and statistics follow the currency name. The rules from laufendeFrom on lie behind them,
// which is why TransferSchafkopfOptions lists those itself and not in TransferRules.
void TransferTariffs(SchafkopfOptions& o, ByteOrderCursor& io) {
    for (std::int16_t* field : {&o.baseStake, &o.schneiderStake, &o.schwarzStake, &o.soloStake,
                                &o.soloSchneiderStake, &o.soloSchwarzStake, &o.begStake,
                                &o.youStake, &o.laufendeStake, &o.ramschStake, &o.noTrickStake})
        io.Field(*field);
    io.Field(o.shootTheMoonStake);
    io.Field(o.statistics);
    io.Field(o.placeStatistics);
    io.Field(o.expectedValues);
}

} // namespace

void TransferSchafkopfOptions(SchafkopfOptions& o, ByteOrderCursor& io) {
    io.Kept(o.changedMark);
    io.Bytes(o.keys, kOptionKeysSize);
    TransferRules(o, io);
    io.Bytes(o.currencyName, kCurrencyNameSize);
    TransferTariffs(o, io);
    for (std::int16_t* field : {&o.laufendeFrom, &o.soloLaufendeFrom, &o.withPot, &o.callAnyAce})
        io.Field(*field);
    io.Field(o.partnerCards);
    for (std::int16_t* field :
         {&o.withSuitSolo, &o.firstTrick, &o.calledSuitLeadBan, &o.catchTheFox, &o.shortDeck})
        io.Field(*field);
    io.Field(o.values714);
}

void TransferDoppelkopfOptions(DoppelkopfOptions& o, ByteOrderCursor& io) {
    io.Kept(o.changedMark);
    for (std::int16_t* field :
         {&o.ruleValue2, &o.announcementsOn, &o.secondHeartTenWins, &o.cardExchange,
          &o.requiredSolos, &o.requiredSoloCount, &o.misplayLoses, &o.suggestionStyle})
        io.Field(*field);
    io.Field(o.opponentStyles);
    for (std::int16_t* field :
         {&o.showRuleNotes, &o.diamondAcesTop, &o.specialPairTop, &o.throwInAllowed,
          &o.throwInKings, &o.throwInNines, &o.bockOn, &o.bockGames})
        io.Field(*field);
    io.Field(o.bockEvents);
    io.Field(o.allowedGames);
    for (std::int32_t* field :
         {&o.seriesEnd, &o.seriesGameCount, &o.seriesTarget, &o.timeLimitMode, &o.timeLimitMinutes})
        io.Field(*field);
    for (std::int16_t* field : {&o.foxCaughtPoint, &o.foxLastTrickPoint, &o.charlieLastTrickPoint,
                                &o.charlieCaughtPoint, &o.fortyPointTrickPoint, &o.ruleValue78})
        io.Field(*field);
    // Unused, yet passed on: without these four bytes the keys and all that follows would be taken
    // too early.
    io.Bytes(o.unused80, 4);
    io.Bytes(o.keys, kOptionKeysSize);
    io.Field(o.statistics);
    io.Field(o.placeStatistics);
    io.Field(o.expectedValues);
    for (std::int16_t* field :
         {&o.soloistLeads, &o.exchangeRule, &o.exchangeTrumpLimit, &o.throwInPenalty,
          &o.withoutNines, &o.specialTopCard, &o.heartsTrickPoint, &o.throwInNeedsBoth})
        io.Field(*field);
    // Taken by reference, so that values read land in the record; the five parts of one seat pass
    // before the next seat begins.
    for (PlayerTimeRecord& seat : o.playerTimes) {
        io.Field(seat.reliable);
        io.Field(seat.forcedTimes);
        io.Field(seat.forcedReference);
        io.Field(seat.choiceTimes);
        io.Field(seat.choiceReference);
    }
    io.Field(o.humanBalance);
    io.Field(o.styleSettings);
    io.Field(o.announceDelay);
    // Going through Bytes is what leaves these values unturned, whatever the width of their
    // elements.
    io.Bytes(reinterpret_cast<std::uint8_t*>(o.values690), static_cast<int>(sizeof o.values690));
}

namespace {

void TransferTableChoices(SettingsBody& b, ByteOrderCursor& io) {
    for (std::int16_t* field :
         {&b.cardSize, &b.tableMode, &b.sharedRuleA, &b.skatRamschOnPass, &b.skatGrandBase24})
        io.Field(*field);
    io.Field(b.skatContraOn);
    io.Field(b.seatStyles);
    for (std::int16_t* field : {&b.skatDefaultStrategy, &b.skatSortHand, &b.seriesPlayers,
                                &b.gamesPerPairing, &b.skatLostHandFull, &b.skatIllegalCardLoses})
        io.Field(*field);
    io.Field(b.skatTournamentPoints);
    io.Field(b.tournamentDays);
    io.Field(b.sharedRuleB);
    io.Field(b.sharedRuleC);
    for (std::int32_t* field : {&b.seriesEnd, &b.seriesBalanceLimit, &b.seriesGameCount,
                                &b.seriesTarget, &b.skatDoublingTriggers})
        io.Field(*field);
}

// Goes on at 1628, where the table choices end. The fourteen 16-bit values of the first list take
// 28 bytes and lead to soundOn at 1656.
void TransferDisplayChoices(SettingsBody& b, ByteOrderCursor& io) {
    for (std::int16_t* field :
         {&b.skatDoublingGames, &b.cardSet, &b.superSmallCards, &b.ownCardsFullSize, &b.suitsLeft,
          &b.skatJacksInSuits, &b.skatAlternateColours, &b.diamondsLeft, &b.tournamentPaneValue,
          &b.sharedRuleD, &b.networkGame, &b.sessionActive, &b.timedSave, &b.timedSaveMinutes})
        io.Field(*field);
    io.Field(b.soundOn);
    io.Field(b.soundClasses);
    for (std::int16_t* field :
         {&b.animationOn, &b.individualStats, &b.announceSoloist, &b.cardSorting, &b.tablePictures,
          &b.cardDelay, &b.putAwayOn, &b.putAwayDelay})
        io.Field(*field);
    io.Field(b.clubsSpadesOrder);
    io.Field(b.playerVoices);
    io.Field(b.leagueStyleMask);
    io.Field(b.tournamentStyleMask);
    for (std::int16_t* field : {&b.unused1748, &b.soundValue, &b.skatSchneiderFrom91, &b.deckValue})
        io.Field(*field);
    io.Field(b.alwaysZero);
    io.Field(b.keptOnOpen);
    io.Field(b.statisticsValue);
    for (std::int16_t* field :
         {&b.grandOuvertValue, &b.skatContraWithoutBid, &b.skatRamschCountPoints,
          &b.skatRamschEachPays, &b.singleClickPlay, &b.unused1786})
        io.Field(*field);
}

// Covers 1788 to 1861. The two parts of the cash lie apart, cashDimes at 1788 and cashCents at
// 1826, so each passes at its own place.
void TransferStoryValues(SettingsBody& b, ByteOrderCursor& io) {
    io.Field(b.cashDimes);
    io.Field(b.fluidLevel);
    io.Field(b.energyLevel);
    io.Field(b.customTable);
    io.Field(b.restaurantValues);
    io.Field(b.movieFilter);
    io.Field(b.roomStake);
    io.Field(b.pubState);
    for (std::int16_t* field :
         {&b.cashCents, &b.storyMode, &b.reduceTaskbar, &b.unused1832, &b.value1834, &b.value1836,
          &b.value1838, &b.hideStartupNotes, &b.motive})
        io.Field(*field);
    io.Field(b.suitNameChoice);
    io.Field(b.skatGamesPlayed);
}

} // namespace

void TransferSettingsBody(SettingsBody& b, ByteOrderCursor& io) {
    io.Kept(b.version);
    // Six names of 256 bytes fill 4 to 1539 and the keys 1540 to 1553, so the helpers start at
    // cardSize, 1554. They cover adjoining stretches and must keep this order.
    io.Bytes(&b.playerNames[0][0], sizeof b.playerNames);
    io.Bytes(b.tableKeys, kTableKeysSize);
    TransferTableChoices(b, io);
    TransferDisplayChoices(b, io);
    TransferStoryValues(b, io);
    // The 364 values go as 728 plain bytes and are not turned; 1862 + 728 leads to the next value
    // at 2590.
    io.Bytes(reinterpret_cast<std::uint8_t*>(b.unused1862), sizeof b.unused1862);
    io.Kept(b.savedGameReaderValue);
    io.Field(b.statistics);
    io.Field(b.statisticsCounters);
    // Forty rectangles of four 32-bit sides take 640 bytes, from 2892 to the record's end at 3532.
    for (WindowRect& rect : b.windowRects)
        for (std::int32_t* side : {&rect.left, &rect.top, &rect.right, &rect.bottom})
            io.Kept(*side);
}
