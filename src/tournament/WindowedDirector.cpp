/*
 * Steps a browse index through the series' participants and refreshes the window only after a
 * move.
 */
#include "tournament/WindowedDirector.h"

// During destruction this call reaches this class's own CloseWindow, not an override in a derived
// class.
WindowedDirector::~WindowedDirector() { CloseWindow(); }

void WindowedDirector::Init(GameController* owner, Settings* rules, DirectedTable* table) {
    serverWindow = nullptr;
    browseIndex = 0;
    TournamentDirector::Init(owner, rules, table);
}

void WindowedDirector::BrowseParticipants(int command) {
    if (command == kBrowsePrevious && browseIndex > 0)
        --browseIndex;
    else if (command == kBrowseNext && browseIndex < series.participantCount - 1)
        ++browseIndex;
    else
        return;
    RefreshWindow();
}
