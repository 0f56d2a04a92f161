/*
 * Thin wrappers that find menu items by command id rather than by position, so they keep working
 * when items shift.
 */
#include "platform/win32/Menus.h"

bool InsertMenuItem(HMENU menu, const char* text, int after) {
    UINT id = static_cast<UINT>(after + 1);
    return InsertMenuA(menu, id, MF_BYCOMMAND | MF_STRING, id, text) != FALSE;
}

void DeleteMenuItem(HMENU menu, int id) {
    // RemoveMenu detaches the item; a submenu attached to it would not be destroyed.
    RemoveMenu(menu, static_cast<UINT>(id), MF_BYCOMMAND);
}

int CountMItems(HMENU menu) {
    // The system answers -1 if the menu handle is not valid.
    return GetMenuItemCount(menu);
}

void SetMenuItemChecked(HMENU menu, int id, bool flag) {
    CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (flag ? MF_CHECKED : MF_UNCHECKED));
}

void SetMenuItemEnabled(HMENU menu, int id, bool flag) {
    // Items below 100 are managed by their menus' own code.
    if (id < 100)
        return;
    EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (flag ? MF_ENABLED : MF_GRAYED));
}

bool IsMenuItemEnabled(HMENU menu, int id) {
    // An id the menu lacks yields -1, not a set of flags.
    const UINT state = GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}
