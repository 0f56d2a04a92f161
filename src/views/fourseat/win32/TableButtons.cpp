/*
 * Works the table window's controls by their item numbers. Press, Toggle and StepList share one
 * gate, IsActive, and answer false without effect when it fails; otherwise they set the control
 * and call the table's command themselves. The placing methods measure a button's present size in
 * client coordinates and derive its new corner from that, so they follow whatever size the button
 * has.
 */
#include "views/fourseat/win32/TableButtons.h"

#include <utility>

#include "ResourceIds.h"
#include "platform/win32/DialogItems.h"

TableButtons::TableButtons(HWND tableWindow, std::function<void(int)> pressed,
                           std::function<void(int)> changed)
    : window(tableWindow), press(std::move(pressed)), change(std::move(changed)) {}

bool TableButtons::IsActive(int item) const {
    return window && GetDlgItem(window, item) && IsItemActive(window, item);
}

bool TableButtons::Press(int item) const {
    if (!IsActive(item))
        return false;
    press(item);
    return true;
}

bool TableButtons::Toggle(int item) const {
    if (!IsActive(item))
        return false;
    // The box is switched before change runs, so the table's command can read the new state from
    // it.
    CheckItem(window, item, !IsItemChecked(window, item));
    change(item);
    return true;
}

bool TableButtons::StepList(int list, bool up) const {
    if (!IsActive(list))
        return false;
    const LRESULT count = SendDlgItemMessageA(window, list, CB_GETCOUNT, 0, 0);
    if (count <= 0)
        return true;
    LRESULT row = SendDlgItemMessageA(window, list, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when no row is chosen, and both directions then go to row 0. With 5
    // rows, up from row 3 gives 4 and up from 4 stays at 4; down from 0 stays at 0.
    if (up)
        row = row < 0 ? 0 : (row + 1 < count ? row + 1 : count - 1);
    else
        row = row <= 0 ? 0 : row - 1;
    SendDlgItemMessageA(window, list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the table is told here, even when the row stayed the
    // same at an end of the list.
    change(list);
    return true;
}

void TableButtons::HideControls() const {
    if (!window)
        return;
    HideItem(window, kBeginButton);
    HideItem(window, kPutAwayButton);
    HideItem(window, kNewDealButton);
}

void TableButtons::PlaceNewDeal(const RECT& closingPicture) const {
    const RECT place = NewDealPlace(closingPicture);
    // An empty place means there is no window or no button to move.
    if (!IsRectEmpty(&place))
        MoveItemTo(window, kNewDealButton, place.left, place.top);
}

RECT TableButtons::NewDealPlace(const RECT& closingPicture) const {
    RECT place = {0, 0, 0, 0};
    if (!window || !GetDlgItem(window, kNewDealButton))
        return place;
    RECT button;
    GetItemRectInClient(window, kNewDealButton, &button);
    const int width = button.right - button.left, height = button.bottom - button.top;
    // A picture from 100 to 300 and a button 80 wide give (400 - 80) / 2 = 160, which leaves 60 on
    // either side.
    const int left = (closingPicture.left + closingPicture.right - width) / 2;
    const int top = closingPicture.bottom - 12 - height;
    SetRect(&place, left, top, left + width, top + height);
    return place;
}

RECT TableButtons::PutAwayPlace(const RECT& area) const {
    RECT place = {0, 0, 0, 0};
    if (!window || !GetDlgItem(window, kPutAwayButton))
        return place;
    RECT button;
    GetItemRectInClient(window, kPutAwayButton, &button);
    const int width = button.right - button.left, height = button.bottom - button.top;
    // With the area's corner at (400, 300) and a button of 80 by 24, the place runs from (317,
    // 274) to (397, 298).
    SetRect(&place, area.right - 3 - width, area.bottom - 2 - height, area.right - 3,
            area.bottom - 2);
    return place;
}

void TableButtons::PlacePutAway(const RECT& area) const {
    if (!window || !GetDlgItem(window, kPutAwayButton))
        return;
    const RECT place = PutAwayPlace(area);
    MoveItemTo(window, kPutAwayButton, place.left, place.top);
    ShowItem(window, kPutAwayButton);
}

void TableButtons::MoveGroup(const int* items, int count, int anchor, int h, int v,
                             bool right) const {
    if (!window)
        return;
    RECT at;
    GetItemRectInClient(window, anchor, &at);
    // The shift is measured once, before anything moves, so the group keeps its inner distances
    // even when the anchor is one of the items. An anchor at left 40 with h 55 moves each item 15
    // to the right.
    const int dh = h - (right ? at.right : at.left), dv = v - at.top;
    if (dh == 0 && dv == 0)
        return;
    for (int i = 0; i < count; ++i) {
        RECT r;
        GetItemRectInClient(window, items[i], &r);
        MoveItemTo(window, items[i], r.left + dh, r.top + dv);
    }
}

void TableButtons::MoveGroupBottomLeft(const int* items, int count, int anchor, int h,
                                       int bottom) const {
    if (!window)
        return;
    RECT at;
    GetItemRectInClient(window, anchor, &at);
    // The bottom edge is turned into a top edge: bottom 200 with an anchor 25 high gives v 175.
    MoveGroup(items, count, anchor, h, bottom - (at.bottom - at.top), false);
}

void TableButtons::KeepKeyboard(HWND mainWindow) const {
    if (!window || !mainWindow || !IsWindowVisible(window))
        return;
    HWND focus = GetFocus();
    // Focus in a window outside this table is left where it is; only a lost focus or one on the
    // table's own controls is moved.
    if (!focus || IsChild(window, focus))
        SetFocus(mainWindow);
}
