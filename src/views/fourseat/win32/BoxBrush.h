// The brush a control lying on a box picture is erased with: the picture's colour under the
// control's middle, so that a label or a check box shows no grey square on the box. One brush
// is kept and made again only when the colour asked for changes.
#pragma once

#include <windows.h>

class BoxBrush {
  public:
    BoxBrush() = default;
    BoxBrush(const BoxBrush&) = delete;
    BoxBrush& operator=(const BoxBrush&) = delete;
    ~BoxBrush();

    // The brush for a control whose middle lies at the point (client coordinates) on the
    // picture drawn with its top-left corner at the box's; the control's text is drawn
    // transparent on it.
    HBRUSH For(HDC dc, HBITMAP picture, const RECT& box, POINT middle);

  private:
    HBRUSH brush = nullptr;
    COLORREF colour = 0;
};
