// The dialogue before the first card, as both four-seat tables run it: the pause between the
// computer seats' answers, the groups of buttons moved to their box, the prompt drawn in its
// box, the buttons refused while a seat still answers, and the keys that press, toggle and
// step the dialogue's items.
#include <algorithm>

#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "records/OptionRecordLayouts.h"
#include "settings/Settings.h"
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"
#include "views/fourseat/win32/TableButtons.h"

namespace {
constexpr int kDialogPleaseWait = 104; // list 1600 "Please wait. It's not yet your turn."

// The codes a key goes by for the suit buttons (105 to 108) and the second Continue (110).
constexpr int kSuitKeyCode = 105;
constexpr int kSecondContinueKeyCode = 110;

} // namespace

// Waits the card delay times the factor: a delay of 30 and a factor of 2 give 60 ticks. A negative
// delay counts as 0, and without settings there is no wait.
void FourPlayerTablePane::BidWait(int factor) {
    if (!settings)
        return;
    WaitTableTicks(static_cast<std::uint32_t>(std::max<int>(settings->body.cardDelay, 0) * factor));
}

// The depth service is optional; when it is not set, no wait counts as running.
bool FourPlayerTablePane::WaitRunning() {
    auto& depth = GetTableServices().waitDepth;
    return depth && depth() > 0;
}

// True means the note was shown and the caller must drop the press.
bool FourPlayerTablePane::RefuseDuringWait() {
    if (!WaitRunning())
        return false;
    NoteAlert(StringList::kFourSeatNotes, kDialogPleaseWait, "");
    return true;
}

void FourPlayerTablePane::MoveGroup(const int* items, int count, int anchor, int h, int v,
                                    bool right) {
    Buttons().MoveGroup(items, count, anchor, h, v, right);
}

void FourPlayerTablePane::MoveGroupBottomLeft(const int* items, int count, int anchor, int h,
                                              int bottom) {
    Buttons().MoveGroupBottomLeft(items, count, anchor, h, bottom);
}

// Only the box's left and top are used; the picture keeps its own size.
void FourPlayerTablePane::DrawBoxPicture(HBITMAP picture, const RECT& box) {
    if (!picture)
        return;
    RECT at;
    GetPictureBounds(picture, &at);
    OffsetRect(&at, box.left, box.top);
    DrawPicture(picture, &at);
}

void FourPlayerTablePane::PromptStyle() {
    TextFont(kFontArial);
    TextSize(11);
    SetBkMode(GetPortDC(), TRANSPARENT);
}

// The picture is drawn before the text, which it would otherwise cover. The text goes to the
// prompt item's rectangle, so that item must already have been moved into the box.
void FourPlayerTablePane::DrawBoxPrompt(bool bidBox, int promptItem, int list, int index) {
    RECT box, item;
    if (bidBox)
        GetBidBoxRect(&box);
    else
        GetChoiceBoxRect(&box);
    DrawBoxPicture(bidBox ? pictures.BidBox() : pictures.ChoiceBox(), box);
    GetItemRectInClient(window, promptItem, &item);
    char text[kStringBufferSize];
    GetIndString(text, list, index);
    PromptStyle();
    DrawTextInRect(text, &item);
}

// ---- Keys of the dialogue ----------------------------------------------------------------------

const char* FourPlayerTablePane::KeyCharacters() {
    // Without a key table KeyMatches accepts nothing but index -1.
    return nullptr;
}

// Index -1 accepts whatever key came, and a zero entry in the table accepts none. Both sides are
// compared as unsigned bytes, so a key that arrives as -28 still equals the character 228.
bool FourPlayerTablePane::KeyMatches(int key, int index) {
    if (index == -1)
        return true;
    const char* keys = KeyCharacters();
    if (!keys || index < 0 || index >= kOptionKeysSize)
        return false;
    const char wanted = keys[index];
    return wanted != 0 && static_cast<std::uint8_t>(wanted) == static_cast<std::uint8_t>(key);
}

// Codes below 100, 105 to 108 and 110 are key codes to be translated; others, such as 104 or 109,
// already are item numbers.
int FourPlayerTablePane::KeyItem(int item) {
    if (item < 100 || (item >= kSuitKeyCode && item < kSuitKeyCode + 4) ||
        item == kSecondContinueKeyCode)
        return MapKeyToCommand(item);
    return item;
}

bool FourPlayerTablePane::PressButtonByKey(int key, int index, int item) {
    return KeyMatches(key, index) && Buttons().Press(KeyItem(item));
}

bool FourPlayerTablePane::ToggleButtonByKey(int key, int index, int item) {
    return KeyMatches(key, index) && Buttons().Toggle(KeyItem(item));
}

// Index -1 is refused here, or every key would step the list.
bool FourPlayerTablePane::StepComboByKey(int key, int index, int list, bool up) {
    return index != -1 && KeyMatches(key, index) && Buttons().StepList(list, up);
}

namespace {

bool IsEnter(int key) {
    return key == 13 || key == 3;
}

} // namespace

// Tries the items in order until a press succeeds, so a matching key whose button refuses passes
// on to the next item. Enter comes last, and an enterItem of -1 switches it off.
bool FourPlayerTablePane::PressKeyedItem(int key, std::initializer_list<KeyedItem> items,
                                         int enterItem) {
    for (const KeyedItem& keyed : items)
        if (PressButtonByKey(key, keyed.index, keyed.item))
            return true;
    return enterItem != -1 && IsEnter(key) && PressButtonByKey(key, -1, enterItem);
}

// Suits are tried first, then the play button by its key or Enter, then the list; a list of -1
// means there is none.
bool FourPlayerTablePane::ChooseGameByKey(int key, int firstSuitItem, KeyedItem play, int list) {
    for (int suit = 0; suit < 4; ++suit)
        if (ToggleButtonByKey(key, kKeyFirstSuit + suit, firstSuitItem + suit))
            return true;
    return PressKeyedItem(key, {play}, play.item) ||
           (list != -1 && (StepComboByKey(key, kKeyListDown, list, true) ||
                           StepComboByKey(key, kKeyListUp, list, false)));
}

// Index -1 makes the key irrelevant, so the first button that accepts the press wins.
bool FourPlayerTablePane::PressFirstItem(std::initializer_list<int> items) {
    for (const int item : items)
        if (PressButtonByKey(0, -1, item))
            return true;
    return false;
}
