#include "tournament/AutoPlay.h"

#include <new>
#include <vector>

#include "engine/CardCodes.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfRounds.h"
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

using Reserved = DoppelkopfController::ComputerReservations;

// A Schafkopf deal that all passed is not played here, Ramsch neither: the game word carries
// the all-passed bit.
bool AllPassed(const DoppelkopfController& table) {
    return !table.player || (table.player->gameType.word & kModExchange) != 0;
}

// The Schafkopf bids of the computer seats (a person at a director's table passed before) and
// the start of the game they chose.
Reserved BidSchafkopf(SchafkopfController& table) {
    std::vector<FourSeatEvent> events;
    SchafkopfRounds(&table, SchafkopfBidding::kAskingOnly).PlayComputerBidding(events);
    return AllPassed(table) ? Reserved::kSkip : Reserved::kPlay;
}

// The line's bidding rounds at a table of four computer seats: Schafkopf asks every seat the
// first question and steps once (the director's asking), Doppelkopf asks its questions in turn
// up to the game they chose (the card exchange and the throw-in included).
class ComputerTableRounds {
  public:
    ComputerTableRounds(DoppelkopfController& table, SchafkopfController* schafkopf)
        : schafkopf_(schafkopf, SchafkopfBidding::kAskingOnly), doppelkopf_(&table) {}

    // The rounds of the deal just dealt, asking from its first question.
    FourSeatRounds* Open() {
        if (schafkopf_.Controller()) {
            schafkopf_.StartQuestion();
            return &schafkopf_;
        }
        doppelkopf_.Restart();
        return &doppelkopf_;
    }

  private:
    SchafkopfRounds schafkopf_;
    DoppelkopfRounds doppelkopf_;
};

// More moves than any bidding of four computer seats takes: a bidding that goes on longer has
// stalled.
constexpr int kMostBiddingMoves = 32;

// The computer seats answer while the flow is in the bidding; false when a seat to move gave
// no answer (a person's seat, or a question no rule goes on from).
bool BidComputerSeats(FourSeatTableFlow& flow) {
    for (int moves = 0; flow.Stage() == FourSeatStage::kBidding; ++moves)
        if (moves >= kMostBiddingMoves || !flow.PlayComputerMove())
            return false;
    return true;
}

// The bidding, the tricks and the booking of one deal through the flow. A Doppelkopf deal that
// ends before play (thrown in, or an exchange nobody took where the rules end the deal) is
// booked so; a deal left unfinished (a seat with no answer or no card) is not booked.
bool PlayAndBook(FourSeatTableFlow& flow, bool schafkopf) {
    if (!BidComputerSeats(flow) || (schafkopf && AllPassed(*flow.Controller())))
        return false;
    if (flow.Stage() == FourSeatStage::kTrickPlay) {
        flow.PlayComputerTricks();
        if (!flow.IsGameOver())
            return false;
    }
    flow.BookGame(0, 1);
    return true;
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

DealStart StartDealtGame(DoppelkopfController& table, int gameKind, int exchangeRule) {
    if (!table.player)
        return DealStart::kSkip;
    auto* schafkopf = dynamic_cast<SchafkopfController*>(&table);
    const Reserved reserved = GameKindOf(gameKind) == GameKind::kSchafkopf && schafkopf
                                  ? BidSchafkopf(*schafkopf)
                                  : table.ReserveComputerSeatsAndStart(exchangeRule);
    switch (reserved) {
    case Reserved::kPlay:
        return DealStart::kPlay;
    case Reserved::kEndNow:
        return DealStart::kEndNow;
    default:
        return DealStart::kSkip;
    }
}

AutoGame PlayAutomaticGame(DoppelkopfController& table, int gameKind, bool deal) {
    FourSeatTableFlow flow(&table);
    return PlayAutomaticGame(flow, gameKind, deal);
}

AutoGame PlayAutomaticGame(FourSeatTableFlow& flow, int gameKind, bool deal) {
    DoppelkopfController* table = flow.Controller();
    if (!table || !table->player)
        return AutoGame::kSkipped;
    if (deal)
        table->NewDeal(false);
    flow.BeginDeal();
    table->bids[0] = 0;
    auto* schafkopf = GameKindOf(gameKind) == GameKind::kSchafkopf
                          ? dynamic_cast<SchafkopfController*>(table)
                          : nullptr;
    ComputerTableRounds rounds(*table, schafkopf);
    FourSeatRounds* const kept = flow.Rounds();
    flow.SetRounds(rounds.Open());
    const bool booked = PlayAndBook(flow, schafkopf != nullptr);
    flow.SetRounds(kept);
    return booked ? AutoGame::kBooked : AutoGame::kSkipped;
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
