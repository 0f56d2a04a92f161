/*
 * Samples one pixel of a box picture and keeps a solid brush of that colour for the control lying
 * there.
 */
#include "views/fourseat/win32/BoxBrush.h"

BoxBrush::~BoxBrush() {
    if (brush)
        DeleteObject(brush);
}

HBRUSH BoxBrush::For(HDC dc, HBITMAP picture, const RECT& box, POINT middle) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    const COLORREF under = GetPixel(source, middle.x - box.left, middle.y - box.top);
    SelectObject(source, old);
    DeleteDC(source);
    // The brush test covers the first call: colour starts as 0, which is also black.
    if (!brush || under != colour) {
        if (brush)
            DeleteObject(brush);
        brush = CreateSolidBrush(under);
        colour = under;
    }
    SetBkMode(dc, TRANSPARENT);
    return brush;
}
