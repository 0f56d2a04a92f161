// The end of a Skat game: valuing it, booking it with Contra, Re and the doubling series into
// the score list with tournament points, the human's statistics, the styles of the adaptive
// strategy codes, and the pub story's money.
#include <cstring>

#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Alerts.h"
#include "platform/Handles.h"
#include "records/SettingsLayout.h"
#include "settings/RecordCleanUp.h"

namespace {

constexpr std::int16_t kBalanceLimitSeries = 2;
constexpr int kLeaveAuctionValue = -200;

bool IsBalanceLimit(const SettingsBody* settings) {
    return settings && settings->seriesEnd == kBalanceLimitSeries;
}

std::int16_t ContraFlags(int contra, int contraSeat, int re) {
    std::int16_t flags = 0;
    if (contra)
        flags |= contraSeat >= 0 && contraSeat < 3
                     ? static_cast<std::int16_t>(kScoreFlagContraSeat0 << contraSeat)
                     : kScoreFlagContraSeat0;
    if (re)
        flags |= kScoreFlagRe;
    return flags;
}

// The style of an adaptive code 6 or 7 by the seat's lead over the others' average.
int StyleByLead(int lead) {
    if (lead > 250)
        return 2;
    if (lead > 70)
        return 1;
    if (lead > -120)
        return 2;
    if (lead > -250)
        return 3;
    return 1;
}

} // namespace

// --- ending the game ---

void SkatController::TakeScoreList(Handle list) {
    if (listHandle && listHandle != list)
        DisposeHandle(listHandle);
    listHandle = list;
}

void SkatController::ScoreGame(bool gaveUp, bool conceded) {
    if (settings && settings->skatGamesPlayed < INT16_MAX)
        settings->skatGamesPlayed += 1;
    if (!dealState)
        return;
    SkatDealState& state = *dealState;
    if (claimActive) {
        state.workRecord.contractByte = static_cast<std::uint8_t>(claimContract);
        state.workRecord.nullVariant = static_cast<std::uint8_t>(claimNullVariant);
    }
    // The last trick stays for the Last Trick window until the next deal clears it: a player
    // may look at the game's last trick once the game is over.
    const int type = state.gameType;
    if (gaveUp && !gameDeclared && !conceded) {
        RebuildDealtHand();
        if (state.handGame == 1)
            declaration = kDeclHand;
        BookGame(state.declarerSeat, ComputeGiveUpLoss(dealState, bid), false);
    } else if (type == kSkatNull) {
        ScoreNullGame(gaveUp);
    } else if (type == kSkatSuitGame || type == kSkatGrand) {
        // A defender's concession has set the least winning result already: keep its levels.
        // A claim that stood or a seat that left has only moved the rest's card points: the
        // Schneider and Schwarz shown come from the points and tricks as the game is valued.
        ComputeGameResult(gaveUp, this->conceded != 0);
        ScoreDeclarerGame();
    } else if (gaveUp || type != kSkatRamsch) {
        ScoreGivenUpRamsch();
    } else {
        // The game's last trick may still lie on the table, taken but not yet put away.
        ScoreRamschGame(IsTrickTaken() ? dealState->trickLeader : lastTrickWinner,
                        claimActive != 0);
    }
    AdvanceDoublingSeries();
    AdaptPlayStyles();
}

void SkatController::RebuildDealtHand() {
    SkatDealState& state = *dealState;
    const int seat = state.declarerSeat;
    if (!IsSeat(seat))
        return;
    std::uint8_t* places = state.workRecord.Places();
    places[0] = dealCopy[30];
    places[1] = dealCopy[31];
    std::memcpy(places + 2, dealCopy + seat * 10, 10);
    state.lastTrickPlace = kWorkRecordPlace;
    RecordToSkatOrder(state);
    SortWorkRecord(state);
    CountSuitsAcesTens(state);
    CountJacks(state);
}

void SkatController::AdvanceDoublingSeries() {
    if (doublingGames > 0)
        doublingGames -= 1;
    const int triggers = settings ? settings->skatDoublingTriggers : 0;
    if (!triggers || !dealState || dealState->gameType == kSkatRamsch)
        return;
    const int value = lastBookedValue;
    const int points = dealState->cardPoints[0];
    const auto word = static_cast<std::uint16_t>(declaration);
    const int type = dealState->gameType;
    int held = 0;
    if (type == kSkatSuitGame || type == kSkatGrand) {
        if ((word & kDeclGrand) && value >= 120)
            held |= 0x02;
        if (points == 60)
            held |= 0x04;
        if (value >= 0 && (word & (kDeclGrand | kDeclHand)) == (kDeclGrand | kDeclHand))
            held |= 0x08;
        if (points <= 30)
            held |= 0x40;
        if (points >= 90)
            held |= 0x80;
        if (value < 0 && contra)
            held |= 0x100;
    }
    if (contra && value >= 0)
        held |= 0x10;
    if (contra && re)
        held |= 0x20;
    if (held & triggers)
        doublingGames = settings->skatDoublingGames;
}

void SkatController::AdaptPlayStyles() {
    const SkatScoreHeader* head = listHandle ? SkatScoreHead(listHandle) : nullptr;
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        const int code = strategyCodes[seat];
        if ((code == 6 || code == 7) && head) {
            // Measured against the two other seats, whichever seat it is.
            const int others = head->total[(seat + 1) % 3] + head->total[(seat + 2) % 3];
            playStyles[seat] = static_cast<std::int16_t>(StyleByLead(head->total[seat] - others / 2));
        } else if (code == 1) {
            playStyles[seat] = doublingGames > 0 ? 2 : 1;
        }
    }
}

// --- booking ---

void SkatController::BookGame() {
    BookGame(pendingSeat, pendingBooking, false);
}

void SkatController::BookGame(int seat, int value, bool addToLast) {
    const bool lostHandFull = settings && settings->skatLostHandFull != 0;
    if (value < 0 && (static_cast<std::uint16_t>(declaration) & kDeclHandGameMask) && !lostHandFull)
        value /= 2;
    if (contra)
        value *= 2;
    if (re)
        value *= 2;
    if (doublingGames > 0)
        value *= 2;
    if (!addToLast)
        CountGameStatistics(seat, value);
    lastBookedValue = static_cast<std::int16_t>(value);
    AddScoreRecord(seat, value, addToLast);
}

void SkatController::BookRamschResult(const SkatRamschResult& result) {
    int firstSeat = -1;
    for (int n = 0; n < kSkatSeats; ++n) {
        const int seat = (result.loser + n) % kSkatSeats;
        if (!result.booked[seat])
            continue;
        BookGame(seat, result.bookings[seat], firstSeat >= 0);
        if (firstSeat < 0)
            firstSeat = seat;
        else if (result.declarerOfRecord != 255 &&
                 result.bookings[seat] == result.bookings[firstSeat])
            BookTiedRamschLoss(seat, 1);
    }
}

// Which of two tied seats is the loser of record follows the seat order alone; the other loses
// just as much, so it gets the same tournament points as a lost game (and a lost count), in
// place of the share of the loser's record that the other seats receive.
void SkatController::BookTiedRamschLoss(int seat, int sign) {
    if (!listHandle || !IsSeat(seat) || !IsSkatScoreListSound(listHandle))
        return;
    SkatScoreHeader& head = *SkatScoreHead(listHandle);
    head.lost[seat] += sign;
    head.tournamentTotal[seat] -= sign * (IsBalanceLimit(settings) ? 40 : 50 + 40);
}

void SkatController::BookPassedGame() {
    declaration = static_cast<std::int16_t>(kDeclAllPassed);
    BookGame(0, 0, false);
}

void SkatController::BookReportedResult(int seat, int value) {
    reported = 1;
    // A game given up before its declaration: a hand game's line names it, as the line of the
    // table that booked it does.
    const bool undeclared = value < 0 && dealState && dealState->gameType == kSkatUndeclared;
    if (undeclared && dealState->handGame == 1)
        declaration = kDeclHand;
    CountGameStatistics(seat, value);
    AddScoreRecord(seat, value, false);
    if (!undeclared)
        return;
    RebuildDealtHand();
    ComputeGiveUpLoss(dealState, bid);
}

void SkatController::ApplyReportedResult(const SkatGameResult& result) {
    if (!dealState || !IsSeat(result.declarer))
        return;
    // A game taken up by hand and given up before its declaration is a hand game's loss, as
    // the table that booked it took it up, though this table did not hear how.
    if (result.hand && dealState->gameType == kSkatUndeclared)
        dealState->handGame = 1;
    // A Ramsch may cost every seat, and the report names one: a Ramsch played out here is
    // booked by this table's own rule, seat by seat, as the table that reported it booked it.
    if (dealState->gameType == kSkatRamsch && IsGameOver())
        ScoreGame(false, false);
    else
        BookReportedResult(result.declarer, result.value);
    doublingGames = static_cast<std::int16_t>(result.doublingGames);
    SkatDealState& state = *dealState;
    state.declarerSeat = static_cast<std::uint8_t>(result.declarer);
    state.withClubJack = static_cast<std::uint8_t>(result.withClubJack);
    state.schneiderFlag = static_cast<std::uint8_t>(result.schneider);
    state.schwarzFlag = static_cast<std::uint8_t>(result.schwarz);
    state.spitzenFigure = static_cast<std::uint8_t>(result.spitzen);
    state.grandBase24 = static_cast<std::uint8_t>(result.grandBase24);
}

SkatGameResult SkatController::ResultFigures() const {
    SkatGameResult result;
    result.doublingGames = doublingGames;
    if (const SkatDealState* state = dealState) {
        result.withClubJack = state->withClubJack;
        result.schneider = state->schneiderFlag;
        result.schwarz = state->schwarzFlag;
        result.spitzen = state->spitzenFigure;
        result.grandBase24 = state->grandBase24;
        result.hand = state->handGame == 1;
    }
    return result;
}

SkatGameResult SkatController::LastBookingAsTold() const {
    SkatGameResult result = ResultFigures();
    result.declarer = -1;
    const SkatScoreRecord* last = IsSkatScoreListSound(listHandle) ? LastSkatScoreRecord(listHandle)
                                                                   : nullptr;
    if (!last || !IsSeat(last->declarer))
        return result;
    result.declarer = last->declarer;
    for (std::int16_t seatValue : last->seatValue)
        if (seatValue != 0) {
            result.value = seatValue;
            break;
        }
    if (IsBalanceLimit(settings) && last->won)
        result.value = -result.value;
    return result;
}

void SkatController::AddScoreRecord(int seat, int value, bool addToLast) {
    if (!listHandle || !IsSeat(seat) || !IsSkatScoreListSound(listHandle))
        return;
    const auto value16 = static_cast<std::int16_t>(value);
    if (addToLast) {
        if (SkatScoreRecord* last = listMode ? LastSkatScoreRecord(listHandle) : nullptr)
            last->seatValue[seat] = value16;
        SkatScoreHeader& head = *SkatScoreHead(listHandle);
        head.total[seat] += value;
        head.tournamentTotal[seat] += value;
        return;
    }
    SkatScoreRecord record{};
    record.declarationWord = declaration;
    for (int s = 0; s < kSkatSeats; ++s) {
        record.strategyCode[s] = strategyCodes[s];
        record.level[s] = static_cast<std::uint8_t>(playStyles[s]);
    }
    record.seatValue[seat] = value16;
    record.won = value > 0 ? 1 : 0;
    record.declarer = static_cast<std::int16_t>(seat);
    record.dealer = dealer;
    record.flags = ContraFlags(contra, contraSeat, re);
    if (doublingGames > 0)
        record.flags |= kScoreFlagDoubling;
    SkatScoreRecord* listed = nullptr;
    if (listMode) {
        const std::int32_t count = SkatScoreHead(listHandle)->count;
        if (Handle grown = SetHandleSize(listHandle, SkatScoreListSize(count + 1))) {
            listHandle = grown;
            SkatScoreHead(listHandle)->count = count + 1;
            listed = SkatScoreRecordAt(listHandle, count);
            *listed = record;
            std::memset(SkatScoreRecordAt(listHandle, count + 1), 0, kSkatScoreRecordSize);
        } else {
            // The totals below still move, so the header stays the sum of every booking.
            DebugBox("Skat list grow", count);
        }
    }
    SkatScoreHeader& head = *SkatScoreHead(listHandle);
    if (static_cast<std::uint16_t>(declaration) == kDeclAllPassed)
        return; // a passed game books nothing to anybody
    if (!IsBalanceLimit(settings)) {
        head.total[seat] += value;
        head.tournamentTotal[seat] += value;
        BookTournamentPoints(head, seat, value > 0);
        return;
    }
    if (value > 0) {
        head.won[seat] += 1;
        for (int other = 0; other < kSkatSeats; ++other) {
            if (other == seat)
                continue;
            head.total[other] -= value;
            head.tournamentTotal[other] -= value + 50;
            if (listed)
                listed->seatValue[other] = static_cast<std::int16_t>(-value);
        }
        if (listed)
            listed->seatValue[seat] = 0;
    } else {
        head.lost[seat] += 1;
        head.total[seat] += value;
        head.tournamentTotal[seat] += value - 40;
    }
}

void SkatController::UndoLastScoreRecord() {
    if (!IsSkatScoreListSound(listHandle))
        return;
    const SkatScoreRecord* last = LastSkatScoreRecord(listHandle);
    if (!last)
        return;
    const SkatScoreRecord r = *last;
    SkatScoreHeader& head = *SkatScoreHead(listHandle);
    const int declarer = r.declarer;
    const bool passed = static_cast<std::uint16_t>(r.declarationWord) == kDeclAllPassed;
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        head.total[seat] -= r.seatValue[seat];
        head.tournamentTotal[seat] -= r.seatValue[seat];
    }
    if (!passed && IsSeat(declarer)) {
        if (!IsBalanceLimit(settings)) {
            // The inverse of the tournament points: counts and points back as they were.
            if (r.won) {
                head.won[declarer] -= 1;
                head.tournamentTotal[declarer] -= 50;
            } else {
                head.lost[declarer] -= 1;
                head.tournamentTotal[declarer] += 50;
                for (int other = 0; other < kSkatSeats; ++other)
                    if (other != declarer)
                        head.tournamentTotal[other] -= 40;
            }
        } else if (r.won) {
            head.won[declarer] -= 1;
            for (int other = 0; other < kSkatSeats; ++other)
                if (other != declarer)
                    head.tournamentTotal[other] += 50;
        } else {
            head.lost[declarer] -= 1;
            head.tournamentTotal[declarer] += 40;
        }
    }
    const bool eachPays = settings && settings->skatRamschEachPays != 0;
    if (static_cast<std::uint16_t>(r.declarationWord) == kDeclRamsch && !eachPays && !r.won &&
        IsSeat(declarer))
        for (int seat = 0; seat < kSkatSeats; ++seat)
            if (seat != declarer && r.seatValue[seat] == r.seatValue[declarer])
                BookTiedRamschLoss(seat, -1);
    const std::int32_t count = head.count - 1;
    head.count = count;
    std::memset(SkatScoreRecordAt(listHandle, count), 0, kSkatScoreRecordSize);
    if (Handle shrunk = SetHandleSize(listHandle, SkatScoreListSize(count)))
        listHandle = shrunk;
}

// --- reading the list ---

int SkatController::GetLastGameValue() {
    const SkatScoreRecord* last = LastSkatScoreRecord(listHandle);
    return last ? SkatLineValue(*last, settings) : 0;
}

bool SkatController::LastGameWon() {
    const SkatScoreRecord* last = LastSkatScoreRecord(listHandle);
    return last && last->won != 0;
}

// --- statistics ---

SettingsBody* SkatController::StatisticsKept() const {
    SettingsBody* kept = statisticsKept ? statisticsKept : settings;
    return statisticsMode && kept && kept->individualStats ? kept : nullptr;
}

void SkatController::CountStatisticsFor(int seat, SettingsBody* kept) {
    statisticsSeat = kept && IsSeat(seat) ? seat : 0;
    statisticsKept = kept;
    statisticsMode = kept ? 1 : 0;
}

void SkatController::CountGameStatistics(int seat, int value) {
    SettingsBody* kept = StatisticsKept();
    if (!kept)
        return;
    const bool person = seat == statisticsSeat;
    AddToCounter(&kept->statistics[0], 1);
    AddToCounter(&kept->statisticsValue, person ? value : -(value / 2));
    if (person) {
        AddToCounter(&kept->statistics[2], 1);
        if (value >= 0)
            AddToCounter(&kept->statistics[3], 1);
    } else if (value < 0) {
        AddToCounter(&kept->statistics[1], 1);
    }
    if (statisticsChanged)
        statisticsChanged();
}

void SkatController::CountStatistic(int seat, int kind) {
    if (!settings || !settings->individualStats || seat < -1 || seat > 2)
        return;
    std::int32_t* counters = settings->statisticsCounters;
    if (kind == 8) {
        AddToCounter(&counters[3], 1);
        if (seat >= 0)
            AddToCounter(&counters[4 + seat], 1);
    } else if (kind == 1) {
        AddToCounter(&settings->statistics[10], 1);
        if (seat >= 0)
            AddToCounter(&counters[seat], 1);
    } else {
        AddToCounter(&counters[7], 1);
        if (seat >= 0)
            AddToCounter(&counters[8 + seat], 1);
    }
}

void SkatController::CountPlacingStatistic(const int places[2], int seat, int kind) {
    // The seat takes the place the other two leave of 1 to 3.
    const int own = 6 - places[0] - places[1];
    if (places[0] < 1 || places[0] > 3 || places[1] < 1 || places[1] > 3 || own < 1 || own > 3 ||
        !IsSeat(seat))
        return;
    CountStatistic(own - 1, kind);
}

// --- money ---

bool SkatController::SettleGameMoney(int seat, int amount) {
    if (!settings || settings->storyMode != 2)
        return true;
    if (!IsOpenSeries()) {
        const bool accepted = directorAcceptsList && directorAcceptsList(listHandle);
        const int kind = settings->tableMode;
        if (!accepted &&
            ((kind != kTableModeLeague && kind != kTableModeTournament) || settlementMode == -1))
            return true;
        // The series' pot for its winner, once: the ante was paid at the door, and nothing
        // else of a series with a stake to win moves money.
        if (seat == 0 && settlementMode == 1) {
            AddCash(*settings, amount, CashCause::kSeries);
            settlementMode = -1;
        }
        return true;
    }
    const SkatScoreRecord* last = LastSkatScoreRecord(listHandle);
    if (!last)
        return settings->cashDimes >= 0;
    return SettleRecordMoney(seat, CopySkatScoreRecord(*last), CashCause::kGame);
}

bool SkatController::SettleRecordMoney(int seat, SkatScoreRecord record, CashCause cause) {
    const int declarer = record.declarer;
    if (!IsSeat(declarer) || !IsSeat(seat))
        return settings->cashDimes >= 0;
    const int next = NextSkatSeat(declarer);
    if (settings->skatTournamentPoints) {
        if (record.won) {
            record.seatValue[declarer] += 50;
        } else {
            record.seatValue[declarer] -= 50;
            record.seatValue[next] += 40;
            record.seatValue[NextSkatSeat(next)] += 40;
        }
    }
    const std::int64_t d =
        std::int64_t{record.seatValue[declarer] - record.seatValue[next]} * settings->roomStake;
    const std::int64_t moved = seat == declarer ? 2 * d : -d;
    if (moved >= 0)
        AddCash(*settings, moved, cause);
    else
        SubtractCash(*settings, -moved, cause);
    return settings->cashDimes >= 0;
}

bool SkatController::SettleTableEvent(int seat, TablePhase phase, int kind, int amount) {
    if (kind < 2 || kind > 8 || !settings)
        return true;
    // A series with a stake to win settles the same whenever it is left: its winner takes the
    // pot, everybody else has lost the ante. Its games are never paid by the point.
    if (!IsOpenSeries())
        return SettleGameMoney(seat, amount);
    if (LeavingGivesUpGame(phase, kind)) {
        // Leaving in play gives the game up; it is scored, listed and settled.
        if (!listHandle || !dealState)
            return true;
        if (!ScoreLeftGame())
            return settings->cashDimes >= 0;
        return SettleLeftGame(seat);
    }
    if (phase == TablePhase::kDeal) {
        // Leaving in the auction: the player pays as for a lost game of 200; the list keeps
        // its last record.
        SkatScoreRecord scratch{};
        scratch.seatValue[0] = kLeaveAuctionValue;
        return SettleRecordMoney(seat, scratch, CashCause::kLeaving);
    }
    // A game ended and paid already, or no game: nothing is due.
    return true;
}

bool SkatController::LeavingGivesUpGame(TablePhase phase, int kind) {
    return kind >= 2 && kind <= 8 && settings && IsOpenSeries() &&
           (phase == TablePhase::kBidding || phase == TablePhase::kPlay ||
            phase == TablePhase::kSpecial);
}

bool SkatController::ScoreLeftGame() {
    if (!listHandle || !dealState)
        return false;
    const std::int32_t before = SkatScoreHead(listHandle)->count;
    const bool declarer = dealState->declarerSeat == 0;
    AwardRemainingPoints(0, false);
    ScoreGame(declarer, !declarer);
    return listHandle && SkatScoreHead(listHandle)->count == before + 1;
}

bool SkatController::SettleLeftGame(int seat) {
    const SkatScoreRecord* last = listHandle ? LastSkatScoreRecord(listHandle) : nullptr;
    if (!settings || !last)
        return !settings || settings->cashDimes >= 0;
    return SettleRecordMoney(seat, *last, CashCause::kLeaving);
}
