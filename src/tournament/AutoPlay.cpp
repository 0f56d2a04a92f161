#include "tournament/AutoPlay.h"

#include <new>
#include <vector>

#include "engine/CardCodes.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "platform/Alerts.h"
#include "platform/GameKind.h"
#include "records/OptionRecordLayouts.h"
#include "settings/Settings.h"
#include "tournament/FourPlayerDirector.h"

DoppelkopfController* gAutoPlayController = nullptr;

namespace {

constexpr int kBeepLength = 1;
// Between games of a long run the player may stop it, and now and then the run beeps.
constexpr int kPauseEvery = 10;
constexpr int kPauseAfterGames = 3;
constexpr int kBeepEvery = 1000;
constexpr int kIntervalPosition = 1;

// A Schafkopf deal that all passed is not played here, Ramsch neither: the game word carries
// the all-passed bit.
bool AllPassed(const DoppelkopfController& table) {
    return !table.player || (table.player->gameType.word & kModExchange) != 0;
}

// More moves than any bidding at a table of four takes: a bidding that goes on longer has
// stalled.
constexpr int kMostBiddingMoves = 32;

// The computer answers for the seats while the flow is in the bidding; play stops at the
// first card.
class BiddingSeats : public FourSeatChooser {
  public:
    FourSeatChoice Choose(FourSeatTableFlow& flow, int) override {
        return flow.Stage() == FourSeatStage::kBidding ? FourSeatChoice::Computer()
                                                       : FourSeatChoice::Stop();
    }
};

// The seats answer while the flow is in the bidding; false when a seat to move gave no answer
// (a person's seat that was not counted as passing, or a question no rule goes on from).
bool BidComputerSeats(FourSeatTableFlow& flow) {
    BiddingSeats seats;
    const FourSeatPlayEnd end = flow.PlayUntil(seats, kMostBiddingMoves);
    return end == FourSeatPlayEnd::kGameEnd || end == FourSeatPlayEnd::kStopped;
}

// Between games of a long run.
bool PauseAfterGame(int game, int games, bool cancellable) {
    if (game % kBeepEvery == kIntervalPosition)
        SysBeep(kBeepLength);
    if (game % kPauseEvery != kIntervalPosition || games <= kPauseAfterGames)
        return false;
    // Without a way to cancel the run the system would get time here; this program's event
    // wait handles nothing.
    return cancellable && IsAutoPlayCancelled();
}

// The automatic controller for the kind: made on first use, and made again when the director
// now plays the other four-seat game. A kept controller starts a new series, as a new one
// does (its dealer drawn, no bock games or solo counts, an empty list): a run then depends on
// the random numbers and its styles alone, never on the run before it.
DoppelkopfController* AutoPlayControllerFor(FourPlayerDirector& director, int gameKind) {
    const bool schafkopf = GameKindOf(gameKind) == GameKind::kSchafkopf;
    SettingsBody* const rules = director.rules ? &director.rules->body : nullptr;
    // A controller of the other line, or one made with records the director no longer holds (a
    // new series installs its own), is made anew: it would read the old rules, or freed ones.
    auto* const kept = dynamic_cast<SchafkopfController*>(gAutoPlayController);
    if (gAutoPlayController &&
        ((kept != nullptr) != schafkopf || gAutoPlayController->settings != rules ||
         gAutoPlayController->fourSeatRules != director.optionsA ||
         (kept && kept->schafkopfRules != director.optionsB))) {
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
    }
    if (!gAutoPlayController) {
        gAutoPlayController =
            MakeFourSeatController(gameKind, rules, director.optionsA, director.optionsB);
        return gAutoPlayController;
    }
    gAutoPlayController->NewSeries();
    return gAutoPlayController;
}

} // namespace

DoppelkopfController* MakeFourSeatController(int gameKind, SettingsBody* rules,
                                             DoppelkopfOptions* optionsA,
                                             SchafkopfOptions* optionsB) {
    const GameKind kind = GameKindOf(gameKind);
    if (kind != GameKind::kDoppelkopf && kind != GameKind::kSchafkopf)
        return nullptr;
    // Making a controller names its game object the program's; the live table keeps its own.
    SchafkopfComputerPlayer* const liveSchafkopf = gSchafkopfComputerPlayer;
    ComputerPlayer* const liveDoppelkopf = gDoppelkopfComputerPlayer;
    DoppelkopfController* table = nullptr;
    bool made = false;
    if (kind == GameKind::kDoppelkopf) {
        table = new (std::nothrow) DoppelkopfController;
        made = table && table->Init(rules, optionsA, false, true);
    } else {
        auto* schafkopf = new (std::nothrow) SchafkopfController;
        table = schafkopf;
        made = schafkopf && schafkopf->Init(rules, optionsB, optionsA, false);
    }
    gSchafkopfComputerPlayer = liveSchafkopf;
    gDoppelkopfComputerPlayer = liveDoppelkopf;
    if (!made) {
        delete table;
        return nullptr;
    }
    return table;
}

DealStart BidDirectorTable(FourSeatTableFlow& flow, int gameKind, bool personsPassed) {
    DoppelkopfController* table = flow.Controller();
    if (!table || !flow.Rounds())
        return DealStart::kSkip;
    flow.Apply(FourSeatMove::Ask(personsPassed));
    const bool schafkopf = GameKindOf(gameKind) == GameKind::kSchafkopf &&
                           dynamic_cast<SchafkopfController*>(table) != nullptr;
    if (!BidComputerSeats(flow) || (schafkopf && AllPassed(*table)))
        return DealStart::kSkip;
    return flow.Stage() == FourSeatStage::kTrickPlay ? DealStart::kPlay : DealStart::kEndNow;
}

AutoGame PlayAutomaticGame(DoppelkopfController& table, int gameKind, bool deal) {
    FourSeatTableFlow flow(&table);
    return PlayAutomaticGame(flow, gameKind, deal);
}

AutoGame PlayAutomaticGame(FourSeatTableFlow& flow, int gameKind, bool deal) {
    DoppelkopfController* table = flow.Controller();
    if (!table || !table->player)
        return AutoGame::kSkipped;
    flow.KeepRoundsMadeBy(&MakeAskingRounds);
    if (deal)
        flow.Deal(false);
    else
        flow.BeginDeal();
    table->bids[0] = 0;
    switch (BidDirectorTable(flow, gameKind, false)) {
    case DealStart::kSkip:
        return AutoGame::kSkipped;
    case DealStart::kPlay:
        // A deal left unfinished (a seat with no card) is not booked; the trick that
        // decides the game books it.
        if (FourSeatComputerChooser computer;
            flow.PlayUntil(computer) != FourSeatPlayEnd::kGameEnd || !flow.IsGameOver())
            return AutoGame::kSkipped;
        break;
    case DealStart::kEndNow:
        // The bidding's step that ended the deal without play booked it.
        break;
    }
    return AutoGame::kBooked;
}

void ForgetAutoPlayController() {
    delete gAutoPlayController;
    gAutoPlayController = nullptr;
}

bool IsAutoPlayCancelled() {
    return false;
}

bool PlayComputerTable(FourPlayerDirector& director, const std::uint8_t* styles, int games,
                       std::int32_t* totals, bool cancellable) {
    const int gameKind = director.series.gameKind;
    const GameKind kind = GameKindOf(gameKind);
    if (kind != GameKind::kDoppelkopf && kind != GameKind::kSchafkopf)
        return false;
    DoppelkopfController* table = AutoPlayControllerFor(director, gameKind);
    if (!table || !table->gameListHandle)
        return false;
    // Automatic games are no games of the player: no game records, no statistics.
    table->listGames = 0;
    table->countsStatistics = 0;
    const std::uint8_t computerSeats[kTableSeats] = {1, 1, 1, 1};
    table->SetSeatKinds(computerSeats);
    for (int seat = 0; seat < kTableSeats; ++seat)
        table->SetSeatProfile(styles[seat], seat);
    FourSeatTableFlow flow(table);
    for (int game = 0; game < games; ++game) {
        PlayAutomaticGame(flow, gameKind, true);
        if (PauseAfterGame(game, games, cancellable))
            break;
    }
    const GameListHeader& head = *GameListHead(table->gameListHandle);
    for (int seat = 0; seat < kTableSeats; ++seat)
        totals[seat] += head.totals[seat];
    return true;
}
