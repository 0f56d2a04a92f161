/*
 * Turns a suit and the player's choices into an index of a string list, and that index into text
 * in the caller's buffer. Index 0 stands for no name and leaves the text empty.
 */
#include "views/common/SuitNames.h"

#include <cstdint>

#include "media/DeckManager.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "settings/Settings.h"

int SuitNameIndex(const Settings* settings, int suit) {
    if (suit < 0 || suit > 3)
        return 0;
    const std::int16_t* choice = settings ? settings->body.suitNameChoice : nullptr;
    // Without settings, or with choice[0] at 0, the deck decides: suit 2 gives 13, or 163 when
    // gDeckVariant is 1.
    if (!choice || choice[0] == 0)
        return (gDeckVariant == 1 ? 161 : 11) + suit;
    const int value = choice[1 + suit];
    switch (suit) {
    case 0:
        return value == 2 ? 161 : 11;
    case 1:
        return value == 2 ? 181 : value == 3 ? 162 : 12;
    case 2:
        return value == 2 ? 182 : value == 3 ? 163 : value == 4 ? 183 : 13;
    default:
        return value == 2 ? 184 : value == 3 ? 164 : 14;
    }
}

char* GetSuitName(int suit, char* buffer) {
    buffer[0] = '\0';
    const int index = SuitNameIndex(gSettings, suit);
    if (index)
        GetIndString(buffer, StringList::kTableTexts, static_cast<std::int16_t>(index));
    return buffer;
}
