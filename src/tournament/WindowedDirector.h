// The director with its own window (the "Server" window, not shown in this edition) and a
// browse index over the participants.
#pragma once

#include <cstdint>

#include "tournament/TournamentDirector.h"

inline constexpr int kBrowsePrevious = 3;
inline constexpr int kBrowseNext = 4;

class WindowedDirector : public TournamentDirector {
  public:
    ~WindowedDirector() override;

    void Init(GameController* owner, Settings* rules, DirectedTable* table) override;
    void BeginPlay(int start) override { TournamentDirector::BeginPlay(start); }
    void IdleTick() override { TournamentDirector::IdleTick(); }
    // 3 the previous participant, 4 the next; nothing beyond either end.
    virtual void BrowseParticipants(int command);
    // Hooks of the window; none is shown, so each does nothing. The third refreshes the
    // window after a browse, the fifth closes it when the director goes.
    virtual void WindowHook1() {}
    virtual void WindowHook2() {}
    virtual void RefreshWindow() {}
    virtual void WindowHook4() {}
    virtual void CloseWindow() {}

    void* serverWindow = nullptr;
    std::int16_t browseIndex = 0;
};
