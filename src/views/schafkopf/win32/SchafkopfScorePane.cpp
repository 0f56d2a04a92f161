/*
 * Supplies the score sheet's game names and the currency behind its totals. Both methods look the
 * controller up as a SchafkopfController on each call and fall back to defaults when the cast
 * fails. A game word is checked before it is formatted, so an unknown one gives an empty text.
 */
#include "views/schafkopf/win32/SchafkopfScorePane.h"

#include <cstdio>
#include <cstring>

#include "engine/CardCodes.h"
#include "games/schafkopf/SchafkopfController.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "views/schafkopf/SchafkopfGameTypes.h"

namespace {

// Whether a Schafkopf game word names a game, without the beep of an unknown word.
bool IsKnownSchafkopfWord(std::int32_t word) {
    const auto full = static_cast<GameTypeWord>(word);
    constexpr GameTypeWord kKnownBits = kGameBitsMask | kModSoloChoice | kModExchange | kModThrowIn;
    // One bit outside the known set rejects the word, whatever the other bits say.
    if (full & ~kKnownBits)
        return false;
    const auto bits = full & kGameBitsMask;
    // With the exchange bit set, whichever game bits accompany it are accepted, so this test has
    // to precede the switch.
    if (full & kModExchange)
        return true;
    switch (bits) {
    case kWordNone:
    case kWordNormal:
    case kWordPureSuitSolo:
    case kWordSuitSolo:
    case kWordUnterSolo:
    case kWordOberSolo:
    case kWordSuitUnter:
    case kWordSuitOber:
    case kWordNoTrumps:
    case kWordUnterKing:
    case kWordOberUnter:
    case kWordUnterOber:
    case kWordKingSolo:
    case kWordOberUnterKing:
    case kWordMarriage:
    case kWordYou:
        return true;
    default:
        return false;
    }
}

} // namespace

void SchafkopfScorePane::GetGameText(char* text, std::int32_t word, std::int32_t suit) {
    text[0] = '\0';
    if (!IsKnownSchafkopfWord(word))
        return;
    auto* schafkopf = dynamic_cast<SchafkopfController*>(controller);
    ::FormatGameType(text, static_cast<GameTypeWord>(word), suit, nullptr,
                     schafkopf ? schafkopf->schafkopfRules : nullptr);
}

void SchafkopfScorePane::AppendTotalSuffix(char* text) {
    if (gStoryMode)
        return;
    auto* schafkopf = dynamic_cast<SchafkopfController*>(controller);
    const char* currency =
        schafkopf && schafkopf->schafkopfRules ? schafkopf->schafkopfRules->currencyName : "Cents";
    const std::size_t length = std::strlen(text);
    // The caller's buffer must hold 300 characters. The suffix starts at the old terminator, and
    // the currency name is cut at 200.
    std::snprintf(text + length, 300 - length, " %.*s", 200, currency);
}
