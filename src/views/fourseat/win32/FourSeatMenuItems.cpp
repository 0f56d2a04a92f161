/*
 * Works out from the table's facts which menu items can be chosen, then sets them in a menu.
 * States builds the list without touching a menu, and Apply writes it. The series items depend on
 * the running series and the side windows instead, and are set separately.
 */
#include "views/fourseat/win32/FourSeatMenuItems.h"

#include "ResourceIds.h"
#include "platform/win32/Menus.h"
#include "views/common/win32/SideWindows.h"

FourSeatMenuItems::FourSeatMenuItems(const FourSeatMenuFacts& tableFacts) : facts(tableFacts) {}

std::vector<std::pair<int, bool>> FourSeatMenuItems::States() const {
    const TablePhase phase = facts.phase;
    const bool inProgress = phase != TablePhase::kNoGame && phase != TablePhase::kGameOver &&
                            phase != TablePhase::kListOver;
    // Both phases also count as in progress, so this matters only while trickWaiting is set: the
    // suggestion then stays open in the deal and the bidding but closes in play.
    const bool dealing = phase == TablePhase::kDeal || phase == TablePhase::kBidding;
    const bool played = phase != TablePhase::kNoGame;
    const bool playing = phase == TablePhase::kPlay;
    std::vector<std::pair<int, bool>> states = {
        {kMenuDoppelkopfNewDeal, !inProgress},
        {kMenuDoppelkopfSuggestion,
         ((inProgress && !facts.trickWaiting) || dealing) && !facts.suggestionBarred},
        {kMenuDoppelkopfOldGameAgain,
         facts.practice && (inProgress || phase == TablePhase::kGameOver)},
        {kMenuDoppelkopfLastTrick, played},
        {kMenuDoppelkopfCardsPlayed, facts.practice && played},
        {kMenuOpenCardsSeat1, facts.practice && played},
        {kMenuOpenCardsSeat2, facts.practice && played},
        {kMenuOpenCardsSeat3, facts.practice && played},
        {kMenuDoppelkopfRestMine, playing},
        {kMenuDoppelkopfGiveUp, playing},
        {kMenuManualDeal,
         phase == TablePhase::kDeal && !(facts.storyMode && !facts.inPracticeRoom)},
    };
    // The story opens the settings in a room or the practice room; at its tables only with
    // the key held, and the rule notes not at all.
    if (facts.storyMode && (facts.inRoomScene || facts.inPracticeRoom)) {
        // The rule notes get no entry here, so Apply leaves that item as it stands. At a story
        // table the other branch closes them, and settingsKey alone decides the settings.
        states.push_back({kMenuSettings, true});
    } else {
        states.push_back({kMenuSettings, !facts.storyMode || facts.settingsKey});
        states.push_back({kMenuRuleNotes, !facts.storyMode});
    }
    return states;
}

void FourSeatMenuItems::Apply(HMENU menu) const {
    for (const auto& [id, enabled] : States())
        SetMenuItemEnabled(menu, id, enabled);
}

void FourSeatMenuItems::ApplySeriesItems(HMENU menu, bool seriesRunning) {
    SetMenuItemEnabled(menu, kMenuNextPairing, seriesRunning);
    SetMenuItemEnabled(menu, kMenuNextGameDay, seriesRunning);
    // The server item is switched off whether or not a series is running.
    SetMenuItemEnabled(menu, kMenuServer, false);
    // The series windows open while the director has something to show in them.
    for (int id : {kMenuGameDayResults, kMenuLeagueTable, kMenuTournament})
        SetMenuItemEnabled(menu, id, SideWindowAvailable(id));
}
