/*
 * Moves values between dialog controls and the program's variables, and keeps the bitmaps that
 * owner-drawn buttons show. Number fields pass through a strict parser, and text it rejects goes
 * to the refusal routine, which puts the player back in the field before the message appears.
 * Radio groups and combo boxes are both handled as zero-based indexes, with -1 for no choice.
 * Pictures have to be loaded before they are drawn and released through the same handle variable.
 */
#include "shell/win32/DialogSupport.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"
#include "platform/win32/WindowsGlobals.h"

namespace {

// "Please enter a number here, not '^1'." (list 1000, index 494)
constexpr std::int16_t kNotANumberIndex = 494;

HWND Item(HWND dialog, int item) {
    return GetDlgItem(dialog, item);
}

// Accepts text only if nothing but blanks follows the digits: " 12 " gives 12, while "12a" stops
// at the 'a' and is refused. On failure *value is left untouched.
bool ParseWholeNumber(const char* text, std::int32_t* value) {
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    if (*text == '\0')
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise refuse a
    // good number.
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || number < INT32_MIN || number > INT32_MAX)
        return false;
    while (std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    if (*end != '\0')
        return false;
    *value = static_cast<std::int32_t>(number);
    return true;
}

} // namespace

void LoadDialogPicture(HWND dialog, HBITMAP* handle, int pictureId) {
    if (*handle)
        return;
    HDC dc = GetDC(dialog);
    *handle = LoadBitmapResource(dc, pictureId, true);
    ReleaseDC(dialog, dc);
}

void ReleaseDialogPicture(HBITMAP* handle) {
    if (!*handle)
        return;
    ReleaseResource(*handle, kPictureResource);
    *handle = nullptr;
}

void DrawDialogPicture(const DRAWITEMSTRUCT* item, HBITMAP picture) {
    // Redraws sent only for a change of focus or selection are skipped.
    if (!(item->itemAction & ODA_DRAWENTIRE) || !picture)
        return;
    UsePalette(item->hDC);
    DrawBitmapButton(0, picture, item);
}

void RefuseField(HWND dialog, int item, std::int16_t list, std::int16_t index) {
    char text[kStringBufferSize];
    // The text is fetched first because the alert quotes it; focus and selection are set before
    // the box, so the player can type over the entry once it closes.
    GetItemText(dialog, text, item);
    SetFocus(Item(dialog, item));
    SelectItemText(dialog, item, 0, -1);
    StopAlert(list, index, text);
}

bool ReadNumberField(HWND dialog, int item, std::int32_t* value) {
    char text[kStringBufferSize];
    if (ParseWholeNumber(GetItemText(dialog, text, item), value))
        return true;
    RefuseField(dialog, item, StringList::kProgramNotes, kNotANumberIndex);
    return false;
}

void SetNumberField(HWND dialog, int item, std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    SetItemText(dialog, text, item);
}

int CheckedRadioIndex(HWND dialog, const int* items, int count) {
    for (int i = 0; i < count; ++i) {
        if (IsItemChecked(dialog, items[i]))
            return i;
    }
    return -1;
}

void CheckRadioIndex(HWND dialog, const int* items, int count, int index) {
    for (int i = 0; i < count; ++i)
        CheckItem(dialog, items[i], i == index);
}

void AddComboText(HWND dialog, int item, const char* text) {
    SendMessageA(Item(dialog, item), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void AddComboString(HWND dialog, int item, int stringId) {
    char text[kStringBufferSize];
    LoadProgramString(stringId, text, sizeof text);
    AddComboText(dialog, item, text);
}

int ComboSelection(HWND dialog, int item) {
    const LRESULT selection = SendMessageA(Item(dialog, item), CB_GETCURSEL, 0, 0);
    return selection == CB_ERR ? -1 : static_cast<int>(selection);
}

void SelectComboIndex(HWND dialog, int item, int index) {
    const LRESULT count = SendMessageA(Item(dialog, item), CB_GETCOUNT, 0, 0);
    // CB_SETCURSEL with -1 clears the selection. If the count query fails it returns CB_ERR, which
    // is -1, so no index passes the test.
    const WPARAM choice =
        index >= 0 && index < count ? static_cast<WPARAM>(index) : static_cast<WPARAM>(-1);
    SendMessageA(Item(dialog, item), CB_SETCURSEL, choice, 0);
}

void LoadProgramString(int stringId, char* buffer, int size) {
    // Emptied first so that an id without a string yields empty text instead of uninitialised
    // bytes.
    buffer[0] = '\0';
    LoadStringA(gAppInstance, static_cast<UINT>(stringId), buffer, size);
}
