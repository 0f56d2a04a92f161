/*
 * Turns a game word into the text that names it. GameTypeNameIndex reduces the word to its game
 * bits, picks an entry of the names list and reports through needsSuit whether the name takes the
 * suit path; FormatGameType then joins that entry with suit names in the order the game needs. The
 * deck variant is read from a global at each call, so the same word can give another entry after
 * the deck changes.
 */
#include "views/schafkopf/SchafkopfGameTypes.h"

#include <cstring>

#include "media/DeckManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "records/OptionRecordLayouts.h"
#include "views/common/SuitNames.h"

namespace {

// Shares its bit with the throw-in modifier; in the words named here that bit selects the Tout
// names.
constexpr GameTypeWord kTout = kModThrowIn;

// Entries of list 1700 that name the games; with gDeckVariant 1 they lie 28 higher, the Tout
// names 14 above the plain ones.
constexpr int kVariantNameOffset = 28;
constexpr int kToutNameOffset = 14;
constexpr int kNameContinue = 6;
constexpr int kNameCallGame = 8;
constexpr int kNameYou = 21;
constexpr int kNameRamsch = 94;
constexpr int kNameLeaster = 95;
constexpr int kNameTwoCardPartners = 96;
constexpr int kNameFirstTrick = 100;

int PlainNameIndex(GameTypeWord bits) {
    switch (bits) {
    case kWordPureSuitSolo:
        return 9;
    case kWordSuitSolo:
        return 10;
    case kWordUnterSolo:
        return 11;
    case kWordOberSolo:
        return 12;
    case kWordSuitUnter:
        return 13;
    case kWordSuitOber:
        return 14;
    case kWordNoTrumps:
        return 15;
    case kWordUnterKing:
        return 16;
    case kWordOberUnter:
        return 17;
    case kWordUnterOber:
        return 18;
    case kWordKingSolo:
        return 19;
    case kWordOberUnterKing:
        return 20;
    default:
        // The 0 marks a word that matches no case; GameTypeNameIndex tests for it before adding
        // any offset.
        return 0;
    }
}

void AppendName(char* out, int index) {
    char piece[kStringBufferSize];
    GetIndString(piece, StringList::kGameNames, static_cast<std::int16_t>(index));
    // strncat's limit leaves out the terminator, hence the 1 held back. The out buffer must
    // already be terminated and kStringBufferSize long; a piece that does not fit is cut.
    std::strncat(out, piece, kStringBufferSize - 1 - std::strlen(out));
}

void AppendSuit(char* out, int suit) {
    char piece[kStringBufferSize];
    GetSuitName(suit, piece);
    std::strncat(out, piece, kStringBufferSize - 1 - std::strlen(out));
}

} // namespace

int SoloTypeTextIndex(int code) {
    if (!FindSoloType(code))
        return 0;
    return gDeckVariant == 1 ? code + 30 : code;
}

int GameTypeNameIndex(GameTypeWord word, bool* needsSuit, const SchafkopfOptions* options) {
    const GameTypeWord bits = word & kGameBitsMask;
    // Tested before the game bits, so an exchange word is named by the all-pass rule whatever game
    // it carries. Without options, or under a rule other than 2 or 3, the entry is 0.
    if (word & kModExchange) {
        *needsSuit = true;
        const int rule = options ? options->allPassRule : 0;
        return rule == 2 ? kNameRamsch : rule == 3 ? kNameLeaster : 0;
    }
    if (bits == kWordMarriage) {
        *needsSuit = true;
        return kNameFirstTrick;
    }
    *needsSuit = bits == kWordPureSuitSolo || bits == kWordSuitSolo || bits == kWordSuitUnter ||
                 bits == kWordSuitOber;
    const int b = gDeckVariant == 1 ? kVariantNameOffset : 0;
    if (bits == kWordYou)
        return b + kNameYou;
    if (bits == kWordNone)
        return kNameContinue;
    const int tout = (word & kTout) ? kToutNameOffset : 0;
    if (bits == kWordNormal) {
        // This name has a single entry, so neither the deck's nor the Tout offset is added.
        if (options && options->partnershipMode == 1)
            return kNameTwoCardPartners;
        return b + tout + kNameCallGame;
    }
    const int plain = PlainNameIndex(bits);
    if (!plain) {
        SysBeep(5);
        return 0;
    }
    // The offsets add up: a Tout Ober Solo with gDeckVariant 1 is 28 + 14 + 12 = entry 54, and a
    // plain one with another deck is entry 12.
    return b + tout + plain;
}

char* FormatGameType(char* out, GameTypeWord word, int suit, const int* calledSuit,
                     const SchafkopfOptions* options) {
    out[0] = '\0';
    bool needsSuit = false;
    const int index = GameTypeNameIndex(word, &needsSuit, options);
    const GameTypeWord bits = word & kGameBitsMask;
    if (needsSuit) {
        // These names arrive with needsSuit set but are written alone, so the suit passed in plays
        // no part.
        if ((word & kModExchange) || bits == kWordMarriage) {
            AppendName(out, index);
        } else if (bits == kWordPureSuitSolo) {
            // Three pieces: the word before the suit, the suit, and the Suit Solo's ending of
            // the same group (plain or Tout) after it.
            AppendName(out, index);
            AppendSuit(out, suit);
            // Relies on the Suit Solo's entry directly following the Pure Suit Solo's: plain uses
            // 9 and 10, Tout 23 and 24, and the deck offset moves both alike.
            AppendName(out, index + 1);
        } else {
            AppendSuit(out, suit);
            AppendName(out, index);
        }
        return out;
    }
    AppendName(out, index);
    if (bits == kWordNormal && calledSuit && *calledSuit >= 0 && *calledSuit <= 3) {
        // The Call Game's name also stands alone, so the blank before the suit is added here.
        std::strncat(out, " ", kStringBufferSize - 1 - std::strlen(out));
        AppendSuit(out, *calledSuit);
    }
    return out;
}
