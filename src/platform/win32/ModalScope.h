// What makes a dialog or a box modal to the whole program: the window it is owned by, and every
// other window of the program disabled while it runs. The table is a window of its own beside
// the main window, and the side windows are others: the system's dialog box and message box
// disable only their owner, so without this the table would go on taking clicks and keys.
#pragma once

#include <windows.h>

#include <vector>

// The window a dialog or box asked for over `requested` is owned by:
// - the table window in place of the main window (or of none) while the table shows, so that
//   the dialog stays in front of the table: an owned window is never drawn under its owner;
// - the innermost running dialog or box in place of a window that one of them has disabled, so
//   that a box from within a dialog stays in front of that dialog;
// - else the window asked for (null while the program has no main window).
HWND ModalOwner(HWND requested);

// While it lives, every visible and enabled top-level window of this thread except the owner is
// disabled (the system's dialog and box disable their owner themselves); at its end the same
// windows are enabled again, so that none stays dead and none is enabled that was not before,
// and what the dialog or box uncovered on them (and on the owner) is painted at once: the
// program may go on working before it next reads its messages, and the closed dialog's picture
// must not stay on the screen meanwhile.
class ModalScope {
  public:
    explicit ModalScope(HWND owner);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // Test seam and hook: a top-level window of the thread that goes while the scope lives.
    void NoteClosedWindow(HWND window);

  private:
    HWND owner_;
    std::vector<HWND> disabled_;
    // The screen area the dialogs and boxes that went while it lived covered: the system may
    // tell the windows under it late that it is uncovered, so it is painted again at the end.
    RECT uncovered_ = {0, 0, 0, 0};
    HHOOK closeHook_ = nullptr;
    ModalScope* outer_ = nullptr;
};

// How many modal dialogs and boxes run now, one inside the other.
int ModalDepth();
