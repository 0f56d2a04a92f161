// The Schafkopf table's play and end of game: when a game is decided, the remaining points of
// a game given up or claimed, the settlement with bock games and the pot, the human's
// statistics, the suggestion, and the end of a series by points, games, time and required
// solos.
#include <algorithm>
#include <cstring>

#include "games/doppelkopf/DoppelkopfControllerState.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/RecordCleanUp.h"

namespace {

// Bits of the bock events (the options' additionalPoints).
constexpr std::int32_t kBockOnSchwarz = 2;
constexpr std::int32_t kBockOnLostSolo = 4;
constexpr std::int32_t kBockOnLostAnnouncement = 8;
constexpr std::int32_t kBockOnBothAnnounced = 16;

constexpr GameTypeWord kToutBit = 0x10000;
constexpr int kAllCardPoints = 120;

bool IsSchafkopfSeat(int seat) {
    return seat >= 0 && seat < kTableSeats;
}

std::int16_t ClampValue(int value) {
    return static_cast<std::int16_t>(
        std::clamp(value, -static_cast<int>(INT16_MAX), static_cast<int>(INT16_MAX)));
}

} // namespace

bool SchafkopfController::IsGameDecided() {
    SchafkopfComputerPlayer* game = Game();
    if (!game)
        return false;
    const GameTypeWord word = game->gameType.word;
    const GameTypeWord bits = word & kGameBitsMask;
    const int declarer = game->declarer;
    if (bits == kWordNoTrumps && IsSchafkopfSeat(declarer) && game->tricksWon[declarer] > 0)
        return true;
    if (((word & kToutBit) != 0 || bits == kWordYou) && IsSchafkopfSeat(declarer)) {
        for (int seat = 0; seat < kTableSeats; ++seat)
            if (seat != declarer && game->tricksWon[seat] > 0)
                return true;
    }
    return game->trickNumber > game->GetCardsPerHand();
}

// The remaining points go against the seat's side: in a Beg the seat counts as having taken a
// trick, in a Ramsch or a Leaster it gathers them (in a Ramsch it cannot so have taken every
// trick alone), otherwise the other party takes them.
bool SchafkopfController::AwardRemainingPoints(int seat, bool) {
    SchafkopfComputerPlayer* game = Game();
    if (!game || !IsSchafkopfSeat(seat))
        return false;
    int rest = kAllCardPoints;
    for (std::int16_t points : game->cardPoints)
        rest -= points;
    auto take = [&](int taker) {
        if (game->tricksWon[taker] == 0)
            game->tricksWon[taker] = 1;
        game->cardPoints[taker] = static_cast<std::int16_t>(game->cardPoints[taker] + rest);
    };
    const GameTypeWord word = game->gameType.word;
    if ((word & kGameBitsMask) == kWordNoTrumps) {
        take(seat);
        return true;
    }
    if (IsEachAlone()) {
        int takers = 0;
        for (std::int16_t won : game->tricksWon)
            takers += won > 0 ? 1 : 0;
        if (schafkopfRules->allPassRule == 2 && takers == 1 && game->tricksWon[seat] > 0) {
            const int next = (seat + 1) % kTableSeats;
            if (game->tricksWon[next] == 0)
                game->tricksWon[next] = 1;
        }
        take(seat);
        return true;
    }
    const int other = FindOpponentSeat(seat);
    if (other < 0)
        return true;
    take(other);
    game->ListPartiesFromFlags();
    return true;
}

void SchafkopfController::RecordClaim(bool flag, int seat) {
    FourSeatController::RecordClaim(flag, seat);
    int rest = kAllCardPoints;
    if (player)
        for (std::int16_t points : player->cardPoints)
            rest -= points;
    pointsStillOut = static_cast<std::int16_t>(rest);
}

bool SchafkopfController::CanClaimRest(int seat) {
    SchafkopfComputerPlayer* game = Game();
    return game && game->IsRestCertain(seat);
}

bool SchafkopfController::MayClaimRest(int seat) {
    SchafkopfComputerPlayer* game = Game();
    return !game || (game->gameType.word & kGameBitsMask) != kWordNoTrumps ||
           game->declarer != seat;
}

namespace {

// The party (0: the declaring side, 1: the other side) that lists the seat; -1 when unknown.
int ListedPartyOf(const SchafkopfComputerPlayer& game, int seat) {
    for (int i = 0; i < 5; ++i)
        if (game.partyLists[i] == seat)
            return i < 2 ? 0 : 1;
    return -1;
}

// The first listed seat of the party against the seat's; -1 when the seat's party is unknown.
int FirstListedOpponentOf(const SchafkopfComputerPlayer& game, int seat) {
    const int party = ListedPartyOf(game, seat);
    if (party < 0)
        return -1;
    const int from = party == 0 ? 2 : 0, to = party == 0 ? 5 : 2;
    for (int i = from; i < to; ++i)
        if (IsSchafkopfSeat(game.partyLists[i]))
            return game.partyLists[i];
    return -1;
}

} // namespace

bool SchafkopfController::AreKnownPartners(int seat, int other) {
    const SchafkopfComputerPlayer* game = Game();
    if (!game)
        return false;
    const int party = ListedPartyOf(*game, seat);
    return party >= 0 && party == ListedPartyOf(*game, other);
}

int SchafkopfController::RestAgainst(int claimer, int conceder) {
    SchafkopfComputerPlayer* game = Game();
    if (!game || !IsSchafkopfSeat(claimer))
        return -1;
    if ((game->gameType.word & kGameBitsMask) == kWordNoTrumps || IsEachAlone())
        return claimer;
    if (conceder < 0 && claimer != 0 && !seatIsComputer[0] && AreKnownPartners(claimer, 0)) {
        const int opponent = FirstListedOpponentOf(*game, 0);
        if (IsSchafkopfSeat(opponent))
            return opponent;
    }
    return DoppelkopfController::RestAgainst(claimer, conceder);
}

bool SchafkopfController::IsEachAlone() {
    SchafkopfComputerPlayer* game = Game();
    return game && (game->gameType.word & kModExchange) && schafkopfRules &&
           (schafkopfRules->allPassRule == 2 || schafkopfRules->allPassRule == 3);
}

bool SchafkopfController::PlayComputerCard(int seat, char* text, char* secondText, bool* claim) {
    secondText[0] = '\0';
    *claim = false;
    if (!player || !IsSchafkopfSeat(seat))
        return false;
    player->PrepareSeatToMove(seat);
    CollectAnnouncements(text, -1);
    const bool declarerKnown = IsSchafkopfSeat(player->declarer);
    std::uint8_t claimed = 0;
    player->ChooseAndPlay(seat, &claimed);
    *claim = claimed != 0;
    if (!declarerKnown && IsSchafkopfSeat(player->declarer))
        soloCounts[player->declarer] += 1;
    return true;
}

// --- the end of the game ---------------------------------------------------------------------

void SchafkopfController::EndGame() {
    SchafkopfComputerPlayer* game = Game();
    if (!game)
        return;
    potUnitsBeforeGame = game->potUnits;
    game->SettleGame(&bill);
    const bool solo = game->IsSoloGame();
    const int declarer = game->declarer;
    if (bockGamesLeft > 0) {
        bill.value = ClampValue(2 * bill.value);
        game->AddBillItem(&bill, kBillBock, 0);
    }
    AddGameToList(&bill);
    if (bockGamesLeft > 0)
        bockGamesLeft -= 1;

    const std::int32_t events = schafkopfRules ? schafkopfRules->additionalPoints : 0;
    if (events >= 1) {
        bool schwarz = false;
        for (int i = 0; i < bill.itemCount && i < kBillMaxItems; ++i)
            schwarz = schwarz || (bill.items[i].kind & kBillKindMask) == kBillSchwarz;
        const int firstListed = bill.listedSeats[0];
        const bool firstAnnounced = game->GetHighestAnnouncement(true) != -1;
        const bool otherAnnounced = game->GetHighestAnnouncement(false) != -1;
        const bool bock = ((events & kBockOnSchwarz) && schwarz) ||
                          ((events & kBockOnLostSolo) && solo && firstListed != declarer) ||
                          ((events & kBockOnLostAnnouncement) && firstAnnounced &&
                           IsSchafkopfSeat(firstListed) && game->seats[firstListed].inDeclarerParty == 0) ||
                          ((events & kBockOnBothAnnounced) && firstAnnounced && otherAnnounced);
        // A bock event during bock games starts the count again; it does not add to it.
        if (bock)
            bockGamesLeft = schafkopfRules->bockGames;
    }

    if (bill.potBooked && gameListHandle)
        BookRecordPot(*GameListHead(gameListHandle), *ScoredRecord());

    if (CountsStatistics()) {
        bool won = std::find(std::begin(bill.listedSeats), std::end(bill.listedSeats), 0) !=
                   std::end(bill.listedSeats);
        // Ramsch and Leaster list the loser or every seat that pays or is paid: there seat 0
        // has won only when the game brought it money.
        if (game->GetPlayGroup() == SchafkopfPlayGroup::kAllPassed)
            won = ScoredRecord()->values[0] > 0;
        CountGameStatisticsOf(solo, declarer, won);
    }

    // After a required solo, or when the declarer leads, the same dealer deals again.
    const bool soloChoice = solo && (game->gameType.word & kModSoloChoice) != 0;
    const bool declarerLeads = schafkopfRules && schafkopfRules->declarerLeads;
    if (!finalSoloRound && (soloChoice || declarerLeads))
        dealer = static_cast<std::int16_t>((dealer + kTableSeats - 1) % kTableSeats);
}

void SchafkopfController::AdjustAfterGame(int, bool flag) {
    SchafkopfComputerPlayer* game = Game();
    if (!game)
        return;
    const bool solo = game->IsSoloGame();
    // The counts go back to what the deal found: a game that became a solo in play without
    // being counted takes nothing off. A game read from a file falls back to its outcome.
    if (soloCountsAtDealKnown)
        std::memcpy(soloCounts, soloCountsAtDeal, sizeof soloCounts);
    else if (solo && IsSchafkopfSeat(game->declarer))
        soloCounts[game->declarer] -= 1;
    const bool soloChoice = solo && (game->gameType.word & kModSoloChoice) != 0;
    const bool declarerLeads = schafkopfRules && schafkopfRules->declarerLeads;
    if (!finalSoloRound && (soloChoice || declarerLeads) && flag)
        dealer = static_cast<std::int16_t>((dealer + 1) % kTableSeats);
    // The pot goes back to what it held before the game was settled: the game dealt again
    // pays into it or wins it once, not twice.
    game->potUnits = potUnitsBeforeGame;
}

// --- statistics ----------------------------------------------------------------------------

DoppelkopfController::StatisticsCounters SchafkopfController::Counters() {
    if (!schafkopfRules)
        return {};
    return {schafkopfRules->statistics, schafkopfRules->placeStatistics,
            schafkopfRules->expectedValues, &schafkopfRules->expectedValues[4]};
}

void SchafkopfController::ClearStatistics() {
    if (!schafkopfRules)
        return;
    for (auto& counter : schafkopfRules->statistics)
        counter = 0;
    for (auto& counter : schafkopfRules->placeStatistics)
        counter = 0;
    for (auto& counter : schafkopfRules->expectedValues)
        counter = 0;
}

void SchafkopfController::RunRestoring(void (*step)(DoppelkopfController&, void*), void* context) {
    if (!Game())
        return;
    TableStateSnapshot<SchafkopfController, SchafkopfComputerPlayer> snapshot(*this);
    step(*this, context);
    snapshot.Restore();
}

int SchafkopfController::SuggestCard(int* kind, bool* flag) {
    *flag = false;
    char text[kNameTextSize];
    char secondText[kNameTextSize];
    int advice = 0;
    return ProposeHumanCard(kind, text, secondText, &advice, flag);
}

bool SchafkopfController::SettlePubEventSchafkopf(int seat, TablePhase tablePhase, int roomNumber,
                                                  std::int32_t amount) {
    return SettlePubEvent(seat, tablePhase, roomNumber, amount);
}

// --- the end of a series: the shared body reads the Schafkopf record ---

DoppelkopfController::SeriesRules SchafkopfController::LineSeriesRules() {
    if (!schafkopfRules)
        return {};
    const SchafkopfOptions& o = *schafkopfRules;
    return {o.seriesEnd,       o.seriesGameCount,  o.seriesTarget,
            o.timeLimitMode,   o.timeLimitMinutes, o.requiredSolo != 0,
            o.requiredSoloCount, o.declarerLeads != 0};
}

// The seat says "I play" its required solo; the others pass.
void SchafkopfController::MarkFinalSoloSeat(int seat) {
    player->seatBidPhase[seat] = 2;
    bids[seat] = kBidIPlay;
    for (int k = 1; k < kTableSeats; ++k)
        bids[(seat + k) % kTableSeats] = kBidNo;
}
