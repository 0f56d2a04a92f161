// What the local player hears from the director: every relay for the local player arrives
// here and acts on the local table (seats as the local player sees them, 0 itself). A new deal
// opens a table when none is open; the server's end or a player's departure closes the game.
#include <cstring>

#include "games/common/GameController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/FourSeatController.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/DirectedTable.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameDays.h"
#include "tournament/SeriesEndDisplays.h"
#include "tournament/TournamentDirector.h"

namespace {
constexpr std::int16_t kServerEndedText = 196;
constexpr std::int16_t kPlayerLeftText = 197;
constexpr int kNoPairingSound = 1510;
constexpr int kNoSeat = -1;
constexpr int kNewPaneCommand = 201;

constexpr int kDealerBits = 0x0F;
constexpr int kSessionFlags = 0x80;
constexpr int kNewListFlag = 0x20;
// While no four-player table is open the names of seats 2 and 3 are read crosswise: the Skat
// table's seat 2 is named by the fourth name slot.
constexpr int kSkatSeat2NameSlot = 3;

constexpr int kSkatHandCards = 10;
constexpr int kSkatCardsInHands = 30;
constexpr int kDoppelkopfHandCards = 12;
constexpr int kSchafkopfHandCards = 8;

std::int32_t WordOf(const void* data) {
    std::int32_t word = 0;
    if (data)
        std::memcpy(&word, data, sizeof word);
    return word;
}

// Whether a game table is open; without the program's windows (tests) the local table counts.
bool TableOpen(const TournamentDirector& d) {
    return d.services.tableOpen ? d.services.tableOpen() : d.localTable != nullptr;
}

void CloseAllGameWindows(TournamentDirector& d) {
    if (d.services.closeWindows)
        d.services.closeWindows(true);
}

void UpdateScoreWindows(const TournamentDirector& d, bool withDirectorSlots) {
    if (d.services.updateScoreWindows)
        d.services.updateScoreWindows(withDirectorSlots);
}

// The Skat deal: three hands of ten in the local player's order and the skat.
void LoadSkatDeal(SkatController& skat, const std::uint8_t* const hands[3],
                  const std::uint8_t* skatCards, int dealer, int games) {
    std::uint8_t cards[kSkatDeckSize] = {};
    for (int seat = 0; seat < 3; ++seat)
        std::memcpy(cards + seat * kSkatHandCards, hands[seat], kSkatHandCards);
    cards[kSkatCardsInHands] = skatCards[0];
    cards[kSkatCardsInHands + 1] = skatCards[1];
    DealGivenCards(skat, cards, dealer);
    // Any other table counts the game dealt as it deals it; at a table the director runs the
    // deal is the director's, and the record counts it here.
    skat.gamesCount = static_cast<std::int16_t>(games + (gDirectorRunsTables ? 1 : 0));
}

// The four-player deal: four hands in the local player's order, the fourth the last.
void LoadFourSeatDeal(FourSeatController& table, const std::uint8_t* const hands[3],
                      const std::uint8_t* fourth, int cards, int dealer, int games) {
    const std::uint8_t* const rows[kTableSeats] = {hands[0], hands[1], hands[2], fourth};
    if (DealGivenHands(table, rows, cards, dealer))
        table.gamesDealt = static_cast<std::int16_t>(games);
}

// Loads the deal on the table's controller by the series' game; false when the controller
// does not play that game.
bool LoadDeal(TournamentDirector& d, GameController& controller, const std::uint8_t* const hands[3],
              const std::uint8_t* fourth, int flags, const char* const names[3], int games) {
    const int dealer = flags & kDealerBits;
    const auto kind = static_cast<GameKind>(d.series.gameKind);
    if (kind == GameKind::kSkat) {
        auto* skat = dynamic_cast<SkatController*>(&controller);
        if (!skat)
            return false;
        if (flags & kNewListFlag) {
            skat->NewGameList();
            UpdateScoreWindows(d, false);
        }
        // Seat 0 is the local player, named by the settings already. Each other name goes
        // where the table reads it, or seat 2 would keep the name of an earlier table.
        skat->SetPlayerNameC(names[1], 1);
        skat->SetPlayerNameC(names[2], gFourPlayerTableOpen ? 2 : kSkatSeat2NameSlot);
        LoadSkatDeal(*skat, hands, fourth, dealer, games);
        return true;
    }
    auto* table = dynamic_cast<FourSeatController*>(&controller);
    if (!table || (kind != GameKind::kDoppelkopf && kind != GameKind::kSchafkopf))
        return false;
    if (flags & kNewListFlag) {
        table->NewGameList();
        UpdateScoreWindows(d, false);
    }
    // The three names are the other seats'.
    for (int seat = 1; seat < kTableSeats; ++seat)
        table->SetPlayerNameC(names[seat - 1], seat);
    const int cards = kind == GameKind::kDoppelkopf ? kDoppelkopfHandCards : kSchafkopfHandCards;
    LoadFourSeatDeal(*table, hands, fourth, cards, dealer, games);
    return true;
}

} // namespace

void TournamentDirector::ReceiveTableGame(GameKind kind) {
    if (kind == GameKind::kNone || GameKindOf(series.gameKind) == kind)
        return;
    if (FourPlayerDirector* four = AsFourPlayerDirector(this))
        four->SetGameKind(static_cast<std::int8_t>(kind));
}

bool TournamentDirector::ReceiveTableRules(GameKind kind, std::span<const std::int32_t>) {
    DebugBox("Table rules without a four-seat table:", static_cast<std::int32_t>(kind));
    return false;
}

void TournamentDirector::ReceiveTableState(const std::uint8_t* const hands[3],
                                           const std::uint8_t* fourth, int flags,
                                           const char* const names[3], int day, int games) {
    if (!hands || !hands[0] || !hands[1] || !hands[2] || !fourth || !names)
        return;
    bool noted = false;
    if (TableOpen(*this)) {
        noted = localTable && localTable->RemoteTableNoted();
    } else if (services.openNetworkTable) {
        services.openNetworkTable();
    }
    DirectedTable* table = localTable;
    GameController* controller = table ? table->GetController() : nullptr;
    if (!controller)
        return;
    if ((flags & kNewListFlag) && series.seriesMode == kLeagueMode)
        table->SetGameDay(day);
    table->SetSessionFlag(flags >= kSessionFlags ? 1 : 0);
    if (!LoadDeal(*this, *controller, hands, fourth, flags, names, games))
        return;
    table->UpdateTitle();
    table->SetPhase(TablePhase::kDeal, 1);
    if (noted) {
        UpdateScoreWindows(*this, true);
        if (services.redrawWindows)
            services.redrawWindows(true, true);
    }
}

void TournamentDirector::ReceiveSeatLeft(int seat) {
    if (!TableOpen(*this))
        return;
    if (seat == kNoSeat) {
        // The server has ended; a director that runs the tables is the server itself.
        if (gDirectorRunsTables)
            return;
        StopAlert(StringList::kTableTexts, kServerEndedText, "");
        CloseAllGameWindows(*this);
        if (rules)
            rules->body.tableMode = kSingleTableMode;
        return;
    }
    char name[kNameTextSize] = {};
    GameController* controller = localTable ? localTable->GetController() : nullptr;
    if (controller)
        controller->GetPlayerNameC(name, seat);
    NoteAlert(StringList::kTableTexts, kPlayerLeftText, name);
    if (gDirectorRunsTables) {
        localSeat = -1;
        if (services.closeTableWindow)
            services.closeTableWindow();
        return;
    }
    CloseAllGameWindows(*this);
}

void TournamentDirector::ReceiveGameResult(const std::int32_t* v) {
    if (localTable && v)
        localTable->ApplyRemoteResult(SkatGameResult::FromValues(v));
}

void TournamentDirector::ReceivePairingEnded() {
    if (localTable)
        localTable->ApplyNextGame();
}

void TournamentDirector::ReceiveTrickWinner(int seat) {
    if (localTable)
        localTable->ApplyRemoteTrickWinner(seat);
}

void TournamentDirector::ReceiveGameEnded(int seat, int flag) {
    if (localTable)
        localTable->GiveUp(seat, flag, 0);
}

void TournamentDirector::ReceiveDeclaration(int first, int word, int second, int seat) {
    if (localTable)
        localTable->ApplyRemoteDeclarer(word, first, second, seat);
}

void TournamentDirector::ReceiveCardPlayed(int seat, int card) {
    if (localTable)
        localTable->ApplyRemoteCard(seat, card);
}

void TournamentDirector::ReceiveStartNextGame() {
    if (localTable)
        localTable->EnableCardEntry();
}

void TournamentDirector::ReceiveGameStarted(int declarer, int word, int suit, int partner) {
    if (localTable)
        localTable->ApplyRemoteGame(declarer, word, suit, partner);
}

void TournamentDirector::ReceiveBid(int seat, int code) {
    DirectedTable* table = localTable;
    if (!table)
        return;
    table->RunInTablePort([&] { table->ApplyRemoteBid(SkatMove::Bid(seat, code)); });
}

void TournamentDirector::ReceiveInfo(int type, const void* data) {
    const std::int32_t word = WordOf(data);
    if (type == kInfoClaim) {
        ReceiveClaim(this, word);
    } else if (type == kInfoContra) {
        if (localTable)
            localTable->ApplyRemoteContra(word);
    } else if (type == kInfoNote) {
        if (word == kNoteLeagueWinner || word == kNoteCupWinner) {
            if (word == kNoteLeagueWinner)
                ShowLeagueEnd(*this);
            else
                ShowCupEnd(*this);
            if (gStoryMode && localTable)
                localTable->LeaveTable();
            return;
        }
        if ((word == kNoteNoPairing || word == kNoteNoPairingChangeDay) && services.playEventSound)
            services.playEventSound(kNoPairingSound, kNoSeat);
        StopAlert(StringList::kTableTexts, static_cast<std::int16_t>(word), "");
    }
    // A text (type 6) shows nothing; other types are not sent.
}
