#include "tournament/NewDealCheck.h"

#include "games/fourseat/FourSeatController.h"
#include "records/ProgramFlags.h"
#include "tournament/TournamentDirector.h"

NewDealCheck CheckNewDeal(TournamentDirector* director, FourSeatController* controller,
                          GameKind gameCode, bool remote, bool gameOver) {
    NewDealCheck check;
    if (remote && gameOver) {
        check.answer = NewDealAnswer::kAcknowledgeEnd;
        return check;
    }
    // A table without a pairing (its pairing booked, a new game day begun) would deal a game of
    // its own that plays apart from the director and waits for it for ever.
    if (gDirectorRunsTables && !PlaysDirectedTable(director, controller)) {
        check.answer = NewDealAnswer::kNeedPairing;
        return check;
    }
    // The next pairing is the director's to give.
    if (PlaysDirectedTable(director, controller) && !DealsDirectedGame(director, controller)) {
        check.answer = NewDealAnswer::kPairingEnded;
        return check;
    }
    if (controller)
        check.limits = controller->CheckSeriesLimits();
    const bool seriesOver = IsSeriesOverByOptions(
        director, controller ? controller->gameListHandle : nullptr, gameCode);
    if (seriesOver || check.limits.EndSeries())
        check.answer = NewDealAnswer::kEndSeries;
    return check;
}
