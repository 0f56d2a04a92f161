// The Skat table's caption over the game list.
#include "views/skat/win32/SkatDeclarationCaption.h"

#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "views/skat/win32/SkatTableText.h"

namespace {

// Places the caption's box from the game list's rectangle, then loads the text and draws it inside
// that box in Courier New at size 12. Nothing is kept between calls.
constexpr int kWhatDoYouPlayText = 1019;

} // namespace

RECT SkatDeclarationCaption::Box(const RECT& list, int tableSize) {
    constexpr int kLeftOfList = 39, kAboveList = 27, kWiderThanList = 30, kHigherAtSize0 = 7;
    const int left = list.left - kLeftOfList;
    const int above = kAboveList + (tableSize == 0 ? kHigherAtSize0 : 0);
    // The right edge ends 9 pixels short of the list's: a list from 100 to 300 gives 61 to 291.
    return {left, list.top - above, left + kWiderThanList + (list.right - list.left), list.top};
}

void SkatDeclarationCaption::Draw(const RECT& list, int tableSize) {
    RECT box = Box(list, tableSize);
    TextFont(kFontCourierNew);
    TextSize(12);
    char text[kStringBufferSize];
    LoadSkatText(text, kWhatDoYouPlayText);
    DrawTextInRect(text, &box);
}
