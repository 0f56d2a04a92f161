/*
 * Turns game words, advice codes and profile codes into text indices, sound events or finished
 * names. The name path first maps the word to an index, which also decides whether a suit is
 * needed, then fetches the texts and joins them in the order that kind of game requires. The
 * remaining functions are pure lookups without shared state; 0 means no text, while -1 means no
 * sound or style label.
 */
#include "views/common/DoppelkopfGameNames.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "views/common/SuitNames.h"

namespace {
constexpr int kNoGameText = 122;
constexpr int kSoloSuffix = 24; // "-Solo"
constexpr GameTypeWord kVariantMark = kWordYou; // the German-named deck
constexpr int kVariantOffset = 14;

constexpr std::size_t kTextSize = 256; // the caller's buffer

// The parts joined into the caller's buffer, cut to fit.
void JoinInto(char* text, std::initializer_list<const char*> parts) {
    std::string joined;
    for (const char* part : parts)
        joined += part;
    const std::size_t n = std::min(joined.size(), kTextSize - 1);
    std::memcpy(text, joined.data(), n);
    text[n] = '\0';
}

bool IsSuitWord(GameTypeWord core) {
    return core == kWordPureSuitSolo || core == kWordSuitSolo || core == kWordSuitUnter ||
           core == kWordSuitOber;
}

} // namespace

int DoppelkopfGameTypeTextIndex(GameTypeWord word, bool* needsSuit) {
    *needsSuit = false;
    // The solo choice and deck marks are removed first, because the comparisons below need the
    // bare game word.
    const GameTypeWord core = word & ~(kModSoloChoice | kVariantMark);
    if (core == kModExchange || core == kModThrowIn)
        return kNoGameText;
    const int base = (word & kVariantMark) ? kVariantOffset : 0;
    // A word of 0 counts as a normal game too: index 22, or 36 with the variant mark.
    if (core <= kWordNormal)
        return base + 22;
    int offset = 23;
    // Each game is a single bit and the texts follow in bit order, so offset advances with the
    // shift. A word with two game bits matches nothing and ends at 0.
    for (GameTypeWord bit = kWordPureSuitSolo; bit <= kWordMarriage; bit <<= 1, ++offset)
        if (core == bit) {
            *needsSuit = IsSuitWord(core);
            return base + offset;
        }
    return 0;
}

void DoppelkopfGameTypeName(char* text, GameTypeWord word, int suit) {
    // Emptied first, so that the early return for an unnamed game leaves a valid string.
    text[0] = '\0';
    bool needsSuit = false;
    const int index = DoppelkopfGameTypeTextIndex(word, &needsSuit);
    if (index == 0)
        return;
    char name[kTextSize] = {};
    GetIndString(name, StringList::kFourSeatNotes, static_cast<std::int16_t>(index));
    if (!needsSuit) {
        JoinInto(text, {name});
        return;
    }
    char suitName[kTextSize] = {};
    GetSuitName(suit, suitName);
    if ((word & ~(kModSoloChoice | kVariantMark)) == kWordPureSuitSolo) {
        char solo[kTextSize] = {};
        GetIndString(solo, StringList::kFourSeatNotes, kSoloSuffix);
        JoinInto(text, {name, suitName, solo});
    } else {
        JoinInto(text, {suitName, name});
    }
}

int DoppelkopfStartSoundEvent(GameTypeWord word, int suit) {
    const GameTypeWord masked = word & 0x23fff;
    const bool variant = (masked & kVariantMark) != 0;
    // Suit games have eight consecutive sounds, four per deck, so suit must be 0 to 3. Suit 2 with
    // the variant mark gives e = 6, hence 1613 for a suit solo; a larger suit would run into the
    // next game's sounds.
    const int e = suit + (variant ? 4 : 0);
    switch (masked & ~kVariantMark) {
    case 0:
    case kWordNormal:
        return 1605;
    case kWordPureSuitSolo:
        return 1654 + e;
    case kWordSuitSolo:
        return 1607 + e;
    case kWordUnterSolo:
        return variant ? 1642 : 1615;
    case kWordOberSolo:
        return variant ? 1643 : 1616;
    case kWordSuitUnter:
        return 1617 + e;
    case kWordSuitOber:
        return 1625 + e;
    case kWordNoTrumps:
        return 1633;
    case kWordUnterKing:
        return variant ? 1644 : 1634;
    case kWordOberUnter:
        return variant ? 1645 : 1635;
    case kWordUnterOber:
        return variant ? 1646 : 1636;
    case kWordKingSolo:
        return 1637;
    case kWordOberUnterKing:
        return variant ? 1647 : 1638;
    case kWordMarriage:
        return 1639;
    default:
        return -1;
    }
}

int DoppelkopfTimingTextIndex(int kind, int timing, bool marriage) {
    switch (kind) {
    case 1:
        switch (timing) {
        case 1:
            return 172;
        case 2:
            return marriage ? 179 : 173;
        case 5:
            return 174;
        case 8:
            return marriage ? 178 : 175;
        case 9:
            return 176;
        case 10:
            return 177;
        default:
            return 0;
        }
    case 2:
        return timing >= 1 && timing <= 3 ? 168 + timing : 0;
    case 0:
        return timing == 1 ? 172 : 0;
    default:
        return 0;
    }
}

int DoppelkopfAdviceNoteIndex(int kind, int timing) {
    if (kind == 0 && timing == 3)
        return 168;
    return kind >= 0 && kind <= 5 ? 138 + kind : 0;
}

int DoppelkopfStyleNameIndex(int profileCode) {
    const int level = profileCode / 5, style = profileCode % 5;
    // Multiples of 5 have style 0 and no label. Code 7 is level 1, style 2, and gives 144 + 4 + 1
    // = 149.
    if (style < 1 || level < 0 || level > 4)
        return -1;
    return 144 + 4 * level + style - 1;
}

int SchafkopfStyleNameIndex(int profileCode) {
    constexpr int kSchafkopfLevels = 4; // codes 1 to 19
    constexpr int kSkippedLabels = 8;   // its last two levels skip the Doppelkopf (E-A), (P-L)
    const int level = profileCode / 5, style = profileCode % 5;
    if (style < 1 || level < 0 || level >= kSchafkopfLevels)
        return -1;
    // Code 11 is level 2, style 1: 144 + 8 + 0 + 8 = 160, the label Doppelkopf code 21 gets.
    return 144 + 4 * level + style - 1 + (level >= 2 ? kSkippedLabels : 0);
}
