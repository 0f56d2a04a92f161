/*
 * Draws the system's edges, frame controls, texts and hidden dialog controls once into a throwaway
 * 200 by 200 bitmap, purely for what that leaves behind in the process. The entry point at the end
 * sets up the memory device context, runs the direct drawing calls, then the control pass, and
 * frees its own objects. The two passes share only that device context, and drawing results are
 * ignored. The control pass also creates windows and empties the calling thread's message queue,
 * so messages already waiting there are dispatched during the call.
 */
#include "ProcessResources.h"

#include <utility>

namespace {

// Every kind of edge, frame control, state and text the system draws for a program or for
// the controls of its dialogs, in every state, into a bitmap that nobody sees.
void DrawEverythingOnce(HDC dc) {
    RECT box = {0, 0, 32, 32};
    // These brushes belong to the system and must not be deleted here.
    for (int colour = 0; colour <= COLOR_MENUBAR; ++colour)
        FillRect(dc, &box, GetSysColorBrush(colour));
    for (UINT edge : {UINT(BDR_RAISEDOUTER), UINT(BDR_SUNKENOUTER), UINT(BDR_RAISEDINNER),
                      UINT(BDR_SUNKENINNER), UINT(EDGE_RAISED), UINT(EDGE_SUNKEN),
                      UINT(EDGE_ETCHED), UINT(EDGE_BUMP)})
        for (UINT flags : {UINT(BF_RECT), UINT(BF_RECT | BF_MIDDLE), UINT(BF_RECT | BF_SOFT),
                           UINT(BF_RECT | BF_FLAT), UINT(BF_RECT | BF_MONO),
                           UINT(BF_DIAGONAL_ENDTOPRIGHT), UINT(BF_DIAGONAL_ENDBOTTOMLEFT)}) {
            // DrawEdge takes a writable rectangle, so each call gets a fresh copy of the 32 by 32
            // box.
            RECT r = box;
            DrawEdge(dc, &r, edge, flags);
        }
    const UINT states[] = {0,
                           DFCS_CHECKED,
                           DFCS_PUSHED,
                           DFCS_INACTIVE,
                           DFCS_FLAT,
                           DFCS_MONO,
                           DFCS_HOT,
                           DFCS_CHECKED | DFCS_INACTIVE,
                           DFCS_CHECKED | DFCS_PUSHED,
                           DFCS_CHECKED | DFCS_FLAT,
                           DFCS_CHECKED | DFCS_MONO};
    const std::pair<UINT, UINT> controls[] = {
        {DFC_BUTTON, DFCS_BUTTONCHECK},    {DFC_BUTTON, DFCS_BUTTONRADIO},
        {DFC_BUTTON, DFCS_BUTTON3STATE},   {DFC_BUTTON, DFCS_BUTTONPUSH},
        {DFC_CAPTION, DFCS_CAPTIONCLOSE},  {DFC_CAPTION, DFCS_CAPTIONMIN},
        {DFC_CAPTION, DFCS_CAPTIONMAX},    {DFC_CAPTION, DFCS_CAPTIONRESTORE},
        {DFC_CAPTION, DFCS_CAPTIONHELP},   {DFC_MENU, DFCS_MENUARROW},
        {DFC_MENU, DFCS_MENUCHECK},        {DFC_MENU, DFCS_MENUBULLET},
        {DFC_SCROLL, DFCS_SCROLLUP},       {DFC_SCROLL, DFCS_SCROLLDOWN},
        {DFC_SCROLL, DFCS_SCROLLLEFT},     {DFC_SCROLL, DFCS_SCROLLRIGHT},
        {DFC_SCROLL, DFCS_SCROLLCOMBOBOX}, {DFC_SCROLL, DFCS_SCROLLSIZEGRIP}};
    // The kind sits in the low bits and the state in higher ones, so OR combines them without a
    // clash: DFCS_BUTTONRADIO (0x4) with checked and inactive (0x500) gives 0x504. 18 controls in
    // 11 states make 198 calls.
    for (const auto& [type, kind] : controls)
        for (UINT state : states) {
            RECT r = box;
            DrawFrameControl(dc, &r, type, kind | state);
        }
    char text[] = "Schafkopf";
    for (UINT state : {UINT(DSS_NORMAL), UINT(DSS_DISABLED), UINT(DSS_UNION), UINT(DSS_MONO)}) {
        DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text), 0, 0, 0, 32, 16,
                   DST_TEXT | state);
        // DrawState uses the brush only for DSS_MONO and ignores it in the other states. The zero
        // length makes it measure the terminated string itself.
        DrawStateA(dc, GetSysColorBrush(COLOR_BTNTEXT), nullptr, reinterpret_cast<LPARAM>(text), 0,
                   0, 0, 32, 16, DST_PREFIXTEXT | state);
    }
    for (UINT format : {UINT(DT_LEFT), UINT(DT_CENTER | DT_VCENTER | DT_SINGLELINE),
                        UINT(DT_WORDBREAK), UINT(DT_END_ELLIPSIS | DT_SINGLELINE)}) {
        RECT r = box;
        DrawTextA(dc, text, -1, &r, format);
    }
    // With no output function the text is drawn by TextOut, and a count of 0 has the length
    // computed.
    GrayStringA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text), 0, 0, 0, 32, 16);
    DrawFocusRect(dc, &box);
    InvertRect(dc, &box);
}

// One control of each class a dialog of the program holds, in each of its looks, drawn into
// the bitmap while hidden.
void DrawControlsOnce(HDC dc) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // The popup lacks WS_VISIBLE, so its children stay off the screen although they carry that
    // style themselves. Without this parent the whole control pass is skipped.
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                                  instance, nullptr);
    if (!parent)
        return;
    const std::pair<const char*, DWORD> kinds[] = {{"BUTTON", BS_PUSHBUTTON},
                                                   {"BUTTON", BS_DEFPUSHBUTTON},
                                                   {"BUTTON", BS_AUTOCHECKBOX},
                                                   {"BUTTON", BS_AUTORADIOBUTTON},
                                                   {"BUTTON", BS_GROUPBOX},
                                                   {"BUTTON", BS_AUTO3STATE},
                                                   {"STATIC", SS_LEFT},
                                                   {"STATIC", SS_ETCHEDHORZ},
                                                   {"STATIC", SS_SUNKEN},
                                                   {"EDIT", ES_LEFT | WS_BORDER},
                                                   {"EDIT", ES_MULTILINE | WS_VSCROLL},
                                                   {"LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_BORDER},
                                                   {"COMBOBOX", CBS_DROPDOWNLIST},
                                                   {"COMBOBOX", CBS_DROPDOWN},
                                                   {"SCROLLBAR", SBS_HORZ},
                                                   {"SCROLLBAR", SBS_VERT}};
    for (const auto& [name, style] : kinds)
        for (bool enabled : {true, false}) {
            HWND control = CreateWindowExA(0, name, "Schafkopf", WS_CHILD | WS_VISIBLE | style, 0,
                                           0, 120, 60, parent, nullptr, instance, nullptr);
            if (!control)
                continue;
            // All three messages go to every control whatever its class; a class passes over those
            // that are not its own, so only buttons get checked and only lists and combo boxes get
            // an entry.
            SendMessageA(control, BM_SETCHECK, BST_CHECKED, 0);
            SendMessageA(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Schafkopf"));
            SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Schafkopf"));
            EnableWindow(control, enabled);
            // Unfocused first, then focused. A disabled window cannot take the focus, so its
            // second print repeats the unfocused look.
            for (HWND focus : {HWND(nullptr), control}) {
                SetFocus(focus);
                SendMessageA(control, WM_PRINT, reinterpret_cast<WPARAM>(dc),
                             PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
            }
            DestroyWindow(control);
        }
    DestroyWindow(parent);
    MSG message;
    // The null window filter takes messages for any window of this thread, not just those of the
    // controls destroyed above.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has taken the quit request out of the queue, so it is posted again with
            // its exit code for the caller's own loop. The break is essential: another peek would
            // fetch the same request again, endlessly.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        DispatchMessageA(&message);
    }
}

} // namespace

void MakeTheSystemsDrawingObjects() {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context because a new memory context holds a 1 by 1 monochrome
    // bitmap, and a bitmap compatible with that would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 200);
    HGDIOBJ before = SelectObject(dc, bitmap);
    DrawEverythingOnce(dc);
    DrawControlsOnce(dc);
    // The bitmap has to be out of the context before it is deleted, so the original one goes back
    // first.
    SelectObject(dc, before);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}
