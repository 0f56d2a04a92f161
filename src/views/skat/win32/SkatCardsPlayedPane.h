// The Cards Already Played pane of the Skat table.
#pragma once

#include <windows.h>

#include <cstdint>

#include "views/common/win32/CardsPlayedPane.h"

// The Skat level (three seats, ten tricks, the two skat cards); also the base of the Schafkopf
// pane. Its game cards come from the Skat game document, which the Skat game fills.
class SkatCardsPlayedPane : public CardsPlayedPane {
  public:
    void Draw(const RECT* rect) override;
    virtual void InitSide(GameController* controller, HWND window, Settings* settings);
    virtual void* GetDocument();
    virtual int GetSkatCard(int index);       // 0 or 1
    virtual int GetTrickCard(int trick, int seat);
    virtual int GetTrickLeader(int trick);    // -1 none

    void* document = nullptr;
    std::uint8_t nullLayout = 0;
};
