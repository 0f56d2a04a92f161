/*
 * Fills the shared table of Skat game names from the suit names and the string list. Entries stay
 * empty until FillSkatGameNames has run, so it must come before any reader.
 */
#include "views/common/SkatGameNames.h"

#include <cstdint>
#include <cstdio>

#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "views/common/SuitNames.h"

char gSkatGameNames[kSkatGameNameCount][kSkatGameNameSize] = {};

namespace {
constexpr int kFirstGameName = 15;       // "Grand" ... "All pass"
constexpr int kNamesBockRoundText = 158;      // "Bock Round"
constexpr int kNamesAfterSuits = 14;     // "Grand" ... "All pass"

// Cuts a name to 32 characters plus terminator; the "%s" keeps percent signs in a text literal.
void CopyName(char* entry, const char* text) {
    std::snprintf(entry, kSkatGameNameSize, "%s", text);
}

} // namespace

void FillSkatGameNames() {
    char text[256];
    for (int suit = 0; suit < 4; ++suit) {
        GetSuitName(suit, text);
        CopyName(gSkatGameNames[suit], text);
        CopyName(gSkatGameNames[kSkatSecondSuitNames + suit], text);
    }
    // Texts 15 to 28 land in entries 4 to 17, ending just before the second suit names at 18.
    for (int k = 0; k < kNamesAfterSuits; ++k) {
        GetIndString(text, StringList::kTableTexts, static_cast<std::int16_t>(kFirstGameName + k));
        CopyName(gSkatGameNames[kSkatGrandName + k], text);
    }
    GetIndString(text, StringList::kTableTexts, kNamesBockRoundText);
    CopyName(gSkatGameNames[kSkatBockRoundName], text);
}
