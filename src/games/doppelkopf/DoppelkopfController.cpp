#include "games/doppelkopf/DoppelkopfController.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <initializer_list>
#include <new>

#include "games/doppelkopf/DoppelkopfComputerPlayer.h"
#include "platform/Alerts.h"
#include "platform/Random.h" // RequestQuit
#include "platform/StringListIds.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"

ComputerPlayer* gDoppelkopfComputerPlayer = nullptr;

namespace {

constexpr int kHandSize = 12;

bool IsDoppelkopfSeat(int seat) {
    return seat >= 0 && seat < kTableSeats;
}

} // namespace

void DoppelkopfController::HoldBackNewestAnnouncement(bool hold) {
    if (player)
        player->announcementCount = static_cast<std::int16_t>(player->announcementCount +
                                                              (hold ? -1 : 1));
}

void DoppelkopfController::RestartAnnouncementPacing() {
    if (!player)
        return;
    player->announceClock = 0;
    player->lastComputerCardTime = 0;
    player->pauseSeen = 0;
    player->announcedAfterPause = 0;
}

void DoppelkopfController::SortHandRowAs(int seat, const GameType& type) {
    if (!player)
        return;
    const GameType kept = player->gameType;
    player->gameType = type;
    SortHandRow(seat);
    player->gameType = kept;
}

void DoppelkopfController::TakeReservationAnswer(int seat, int answer) {
    if (player)
        player->seats[seat].bid.word = static_cast<GameTypeWord>(answer);
    SetBid(seat, answer > 1 ? kDkAnswerReservation : kDkAnswerPass);
}

DoppelkopfController::~DoppelkopfController() {
    if (gDoppelkopfComputerPlayer == player)
        gDoppelkopfComputerPlayer = nullptr;
    delete player;
}

ComputerPlayer* DoppelkopfController::CreatePlayer() {
    return MayAllocateObject() ? new (std::nothrow) DoppelkopfComputerPlayer : nullptr;
}

bool DoppelkopfController::Init(SettingsBody* gameSettings, DoppelkopfOptions* options, bool counts,
                                bool createPlayer) {
    fourSeatRules = options;
    if (createPlayer) {
        if (!ReplacePlayer())
            return false;
        player->NewGame();
        player->AttachRules(fourSeatRules);
        gDoppelkopfComputerPlayer = player;
    }
    biddingPhase = 0;
    stakeState = -1;
    InitFourSeat(gameSettings, counts, kHandSize);
    return true;
}

bool DoppelkopfController::ReplacePlayer() {
    ComputerPlayer* made = CreatePlayer();
    if (!made) {
        // No game can run without the game object: report it and end the program.
        gMemError = kMemFullErr;
        if (!quietOnNoMemory) {
            StopAlert(StringList::kErrors, StringList::kProgrammingError, "Computer player");
            RequestQuit();
        }
        return false;
    }
    made->quietOnNoMemory = quietOnNoMemory;
    delete player;
    player = made;
    return true;
}

int DoppelkopfController::GetOwnGameKind() {
    return static_cast<int>(GameKind::kDoppelkopf);
}

bool DoppelkopfController::IsOpenSeries() {
    if (!settings || !fourSeatRules)
        return GameController::IsOpenSeries();
    return fourSeatRules->seriesEnd == 1 && settings->tableMode != kTableModeLeague &&
           settings->tableMode != kTableModeTournament;
}

SeriesEndRule DoppelkopfController::GetSeriesEndRule() {
    if (!fourSeatRules)
        return {};
    return {fourSeatRules->seriesEnd, fourSeatRules->seriesGameCount, fourSeatRules->seriesTarget};
}

void DoppelkopfController::AttachOptions() {
    if (player)
        player->AttachRules(fourSeatRules);
    PassDealInfo();
}

void DoppelkopfController::SetSeatProfile(int code, int seat) {
    FourSeatController::SetSeatProfile(code, seat);
    if (!IsDoppelkopfSeat(seat) || !player)
        return;
    player->seats[seat].profile = static_cast<std::int16_t>(code);
    player->InitSeatStyle(seat);
}

// The profile bytes of the rules record: the human's suggestion style, then computer players
// 1 to 3 (each the low byte of its word).
void DoppelkopfController::PassDealInfo() {
    if (!player)
        return;
    player->gamesPlayed = gamesDealt;
    const bool gameCountEnd = fourSeatRules && fourSeatRules->seriesEnd == kSeriesEndGames;
    player->seriesLength =
        static_cast<std::int16_t>(gameCountEnd ? fourSeatRules->seriesGameCount : -1);
    const bool allComputer =
        seatIsComputer[0] && seatIsComputer[1] && seatIsComputer[2] && seatIsComputer[3];
    if (!allComputer && fourSeatRules) {
        SetSeatProfile(fourSeatRules->suggestionStyle & 0xff, 0);
        for (int seat = 1; seat < kTableSeats; ++seat)
            SetSeatProfile(fourSeatRules->opponentStyles[seat - 1] & 0xff, seat);
    }
    player->SetDiamondAceSeat(diamondAcesSeat);
    player->SetSpecialPairSeat(specialPairSeat);
}

// --- The game object's trick ---------------------------------------------------------------

int DoppelkopfController::GetTrickLeader() {
    return player ? player->leader : 0;
}

void DoppelkopfController::SetTrickLeader(int seat) {
    if (player)
        player->leader = static_cast<std::int16_t>(seat);
}

int DoppelkopfController::GetCurrentTrickNumber() {
    return player ? player->trickNumber : 0;
}

int DoppelkopfController::GetTrickCard(int seat) {
    return player && IsDoppelkopfSeat(seat) ? player->trickCards[seat] : 0;
}

void DoppelkopfController::GetPartyLists(std::int16_t* seats) {
    if (!player)
        return;
    seats[0] = player->partyLists[0];
    seats[1] = player->partyLists[1];
}

int DoppelkopfController::HasTakenTrick(int seat) {
    return player && IsDoppelkopfSeat(seat) ? player->tricksWon[seat] : -1;
}

void DoppelkopfController::ClearTrick() {
    if (player)
        for (auto& card : player->trickCards)
            card = 0;
}

void DoppelkopfController::GetPreviousTrick(int* cards) {
    const bool known =
        player && playStarted && player->trickNumber > 1 && player->trickNumber - 2 < kTrickCount;
    for (int seat = 0; seat < kTableSeats; ++seat)
        cards[seat] = known ? player->tricks[player->trickNumber - 2].cards[seat] : 0;
}

// --- Game list -----------------------------------------------------------------------------

void DoppelkopfController::BuildCommonRecord(GameRecord* record, const GameBill& gameBill) {
    std::memset(record, 0, sizeof *record);
    for (int seat = 0; seat < kTableSeats; ++seat) {
        record->profiles[seat] = static_cast<std::uint8_t>(seatProfiles[seat] & 0xff);
        record->seatPoints[seat] = player ? player->cardPoints[seat] : 0;
    }
    std::memcpy(record->listedSeats, gameBill.listedSeats, sizeof record->listedSeats);
    record->dealer = dealer;
    if (player) {
        const int captures =
            player->bonusCount < 0
                ? 0
                : (player->bonusCount > kListCaptures ? kListCaptures : player->bonusCount);
        record->captureCount = static_cast<std::int16_t>(captures);
        for (int i = 0; i < captures; ++i)
            record->captures[i] = {player->bonuses[i].seat, player->bonuses[i].kind};
        record->suit = player->gameType.trumpSuit;
        record->word = static_cast<std::int32_t>(player->gameType.word);
    }
    record->bock = bockGamesLeft > 0 ? 1 : 0;
    record->perOpponent = gameBill.perOpponent;
    record->cardPoints = gameBill.cardPoints;
    const int items =
        gameBill.itemCount < 0
            ? 0
            : (gameBill.itemCount > kBillMaxItems ? kBillMaxItems : gameBill.itemCount);
    record->itemCount = static_cast<std::int16_t>(items);
    std::memcpy(record->items, gameBill.items, sizeof(BillItem) * items);
}

// A deal without play (an exchange nobody took, a throw-in) is no bock game.
void DoppelkopfController::BuildListRecord(GameRecord* record, GameBill* gameBill) {
    BuildCommonRecord(record, *gameBill);
    if (IsDealWithoutPlay(static_cast<GameTypeWord>(record->word)))
        record->bock = 0;
    record->potBooked = 0;
    record->potSeat = kNoPotSeat;
    record->potAmount = 0;
}

GameRecord* DoppelkopfController::ScoredRecord() {
    if (scoredInScratch)
        return &scratchRecord;
    GameRecord* last = LastGameRecord(gameListHandle);
    return last ? last : &scratchRecord;
}

void DoppelkopfController::ScoreListRecord(GameBill* gameBill) {
    if (!gameListHandle)
        return;
    if (IsDealWithoutPlay(static_cast<GameTypeWord>(ScoredRecord()->word))) {
        ScoreDealWithoutPlay(*ScoredRecord());
        return;
    }
    const bool solo = player && player->IsSoloGame();
    const int declarer = player ? player->declarer : -1;
    ScoreByParty(*GameListHead(gameListHandle), *ScoredRecord(), *gameBill, declarer, solo);
}

// A game that cannot be listed (listing off, or the list cannot grow) is scored in a scratch
// record: the totals and counts are booked all the same.
void DoppelkopfController::AddGameToList(GameBill* gameBill) {
    GameRecord record;
    BuildListRecord(&record, gameBill);
    scoredInScratch = !(listGames && gameListHandle && AppendGameRecord(&gameListHandle, record));
    if (scoredInScratch)
        scratchRecord = record;
    ScoreListRecord(gameBill);
}

// The record comes off the list first; only then are its figures and its pot booking taken out,
// so that a list that cannot shrink keeps its header and its records in agreement.
void DoppelkopfController::UndoLastGame() {
    const GameRecord* last = LastGameRecord(gameListHandle);
    if (!last)
        return;
    const GameRecord record = *last;
    if (!RemoveLastGameRecord(&gameListHandle))
        return;
    GameListHeader& head = *GameListHead(gameListHandle);
    if (!IsDealWithoutPlay(static_cast<GameTypeWord>(record.word))) {
        UnbookGameRecord(head, record);
        return;
    }
    // A deal without play moved no won or lost count.
    for (int seat = 0; seat < kTableSeats; ++seat)
        head.totals[seat] -= record.values[seat];
}

bool IsDealWithoutPlay(GameTypeWord word) {
    return word == kModExchange || word == kModThrowIn;
}

// Only a throw-in under the penalty rule costs money: the thrower pays one to each other seat.
void DoppelkopfController::ScoreDealWithoutPlay(GameRecord& record) {
    GameListHeader& head = *GameListHead(gameListHandle);
    const bool penalty = fourSeatRules && fourSeatRules->throwInPenalty != 0 &&
                         static_cast<GameTypeWord>(record.word) == kModThrowIn &&
                         IsDoppelkopfSeat(throwInSeat);
    for (int seat = 0; seat < kTableSeats; ++seat) {
        const int value = !penalty ? 0 : (seat == throwInSeat ? -(kTableSeats - 1) : 1);
        record.values[seat] = static_cast<std::int16_t>(value);
        head.totals[seat] += value;
    }
}

// --- The second saved run ------------------------------------------------------------------

namespace {

// The one walk over the run's fields: the bidding phase, the bill, the four bids and which
// persons' reservations were taken as judged (one byte a seat, 0 or 1; older files hold 0
// there, which reads as before: no seat judged).
void WalkSecondRun(std::int16_t& phase, GameBill& bill, std::int16_t (&bids)[kTableSeats],
                   std::uint8_t (&judged)[kTableSeats], ByteOrderCursor& io) {
    io.Field(phase);
    io.Field(bill.itemCount);
    io.Field(bill.listedSeats);
    for (std::int16_t* field : {&bill.perOpponent, &bill.cardPoints, &bill.value, &bill.potBooked,
                                &bill.potSeat, &bill.potAmount})
        io.Field(*field);
    for (BillItem& item : bill.items) {
        io.Field(item.kind);
        io.Field(item.value);
    }
    io.Field(bids);
    io.Field(judged);
    io.Opaque(kSecondRunSize - 110 - kTableSeats);
}

} // namespace

void DoppelkopfController::TransferSecondRunLayout(ByteOrderCursor& io) {
    std::int16_t phase = 0;
    GameBill bill{};
    std::int16_t bids[kTableSeats] = {};
    std::uint8_t judged[kTableSeats] = {};
    WalkSecondRun(phase, bill, bids, judged, io);
}

void DoppelkopfController::WriteSecondRun(std::uint8_t* bytes, bool bigEndian) const {
    ByteOrderCursor io(bytes, kSecondRunSize, CursorMode::kWrite, bigEndian);
    auto& self = const_cast<DoppelkopfController&>(*this);
    WalkSecondRun(self.biddingPhase, self.bill, self.bids, self.reservationJudged, io);
}

namespace {

bool IsSoundBill(const GameBill& bill) {
    if (bill.itemCount < 0 || bill.itemCount > kBillMaxItems)
        return false;
    for (int seat : bill.listedSeats)
        if (seat < -1 || seat >= kTableSeats)
            return false;
    return bill.potSeat >= -1 && bill.potSeat < kTableSeats;
}

} // namespace

bool DoppelkopfController::IsAnswerWord(int word) const {
    return word >= kDkAnswerPass && word <= kDkAnswerNo;
}

namespace {

// A computer seat holding a game of its own beyond the normal one has its hand laid out for that
// game: the seat evaluated its hand for the game when it chose it, and if it declares, play
// starts with its hand as it lies.
bool AreComputerGamesLaidOut(ComputerPlayer& g, const std::uint8_t (&computer)[kTableSeats]) {
    for (int seat = 0; seat < kTableSeats; ++seat) {
        const SeatBlock& block = g.seats[seat];
        if (!computer[seat] || (block.bid.word & kGameBitsMask) <= kWordNormal)
            continue;
        int held = 0;
        while (held < kHandPlaces && block.hand[held] != 0)
            ++held;
        if (!g.IsHandLaidOutFor(block, held, block.bid))
            return false;
    }
    return true;
}

// The card play's memory is the cards of the tricks: the played cards by rank and suit, and
// each seat's count of cards played (by the groups of the game it was played in, which a
// marriage may have changed since). Before play no seat's hand has been guessed at.
bool IsMemoryOfTricks(const ComputerPlayer& g) {
    std::uint16_t masks[8] = {};
    int bySeat[kTableSeats] = {};
    for (const TrickRecord& trick : g.tricks)
        for (int seat = 0; seat < kTableSeats; ++seat)
            if (IsCardCode(trick.cards[seat])) {
                AddToRankMask(&masks[RankCodeOf(trick.cards[seat])], SuitOf(trick.cards[seat]));
                ++bySeat[seat];
            }
    if (!std::equal(std::begin(masks), std::end(masks), g.playedMasks))
        return false;
    for (int seat = 0; seat < kTableSeats; ++seat) {
        int counted = 0;
        for (std::int16_t count : g.playedCounts[seat]) {
            if (count < 0)
                return false;
            counted += count;
        }
        if (counted != bySeat[seat])
            return false;
    }
    if (g.trickNumber >= 1)
        return true;
    for (const SeatEstimate& estimate : g.seatEstimates) {
        const bool guessed =
            estimate.voidMask != 0 || estimate.missCount != 0 ||
            std::any_of(std::begin(estimate.voidEstimate), std::end(estimate.voidEstimate),
                        [](std::int16_t v) { return v != 0; }) ||
            std::any_of(std::begin(estimate.ceilingCard), std::end(estimate.ceilingCard),
                        [](std::int16_t v) { return v != 0; });
        if (guessed)
            return false;
    }
    return true;
}

// In play the party lists fill from the front of each party, and once either party has two
// seats every seat is listed: a seat found for one party completes the other.
bool ArePartyListsFilled(const ComputerPlayer& g) {
    const std::int16_t* lists = g.partyLists;
    if ((lists[1] != -1 && lists[0] == -1) || (lists[3] != -1 && lists[2] == -1) ||
        (lists[4] != -1 && lists[3] == -1))
        return false;
    if (lists[1] == -1 && lists[3] == -1)
        return true;
    bool listed[kTableSeats] = {};
    for (int place = 0; place < 5; ++place)
        if (lists[place] >= 0 && lists[place] < kTableSeats)
            listed[lists[place]] = true;
    return std::all_of(std::begin(listed), std::end(listed), [](bool l) { return l; });
}

} // namespace

// Without a declarer the table plays the normal game (or deals, or exchanges cards, or throws
// in, which the word's modifiers say); a solo or a marriage has its declarer first in its party
// (a solo alone against the other three once play has begun).
bool DoppelkopfController::IsGameOfRules() const {
    if (!player)
        return true;
    const ComputerPlayer& g = *player;
    // Before play, a computer seat has said "Reservation" only for a game of its own beyond
    // the normal one, and the seats answer questions only when some seat holds such a game.
    // A person's answers come from the person, not from its hand: a person may reserve with
    // any cards (its game is named later), so any answer of a person shows a reservation.
    if (!playStarted) {
        bool answered = false;
        bool reserved = false;
        for (int seat = 0; seat < kTableSeats; ++seat) {
            const bool own = g.seats[seat].bid.word > kWordNormal;
            if (seatIsComputer[seat] && bids[seat] == kDkAnswerReservation && !own)
                return false;
            const bool personAnswered = !seatIsComputer[seat] && bids[seat] != kDkAnswerPass;
            answered = answered || bids[seat] != kDkAnswerPass;
            reserved = reserved || own || personAnswered;
        }
        if (answered && !reserved)
            return false;
    }
    // Until the deal's card play begins (the flag that play started may still be the last
    // deal's): settled with answers, play starts with the seat that declares; once cards are
    // exchanged the exchange's game is played, with no declarer.
    if (g.trickNumber < 1) {
        const bool answered = std::any_of(std::begin(bids), std::end(bids),
                                          [](std::int16_t b) { return b != kDkAnswerPass; });
        bool countsSolo = false;
        if (biddingPhase == kDkPhaseSettled && answered && SeatToDeclare(&countsSolo) < 0)
            return false;
        if (biddingPhase != kDkPhaseExchange && !AreComputerGamesLaidOut(*player, seatIsComputer))
            return false;
    }
    if (!IsMemoryOfTricks(g) || (g.trickNumber >= 1 && !ArePartyListsFilled(g)))
        return false;
    const GameTypeWord bits = g.gameType.word & kGameBitsMask;
    // A game in play names a trump suit exactly when its trumps take in a suit's cards.
    const bool suit = g.gameType.trumpSuit >= 0 && g.gameType.trumpSuit <= 3;
    if (g.trickNumber >= 1 && bits != kWordNone &&
        (IsSuitTrumpGame(bits) ? !suit : g.gameType.trumpSuit != kNoTrumpSuit))
        return false;
    // A marriage whose holder found its partner in one of the first three tricks is played on
    // without a declarer, the two listed as the first party; once every card is played a
    // marriage is booked without its declarer.
    bool allPlayed = true;
    for (const SeatBlock& block : g.seats)
        allPlayed = allPlayed && block.hand[0] == 0;
    const bool partnerFound = g.marriageTrick >= 1 && g.marriageTrick <= 3 &&
                              g.partyLists[0] != -1 && g.partyLists[1] != -1;
    if (g.declarer < 0)
        return bits == kWordNone || bits == kWordNormal ||
               (bits == kWordMarriage && (allPlayed || partnerFound));
    if (bits == kWordNone || bits == kWordNormal || g.trickNumber < 1)
        return true;
    if (g.partyLists[0] != g.declarer)
        return false;
    return bits == kWordMarriage || g.partyLists[1] == -1;
}

bool DoppelkopfController::ReadSecondRun(const std::uint8_t* bytes, bool bigEndian) {
    ByteOrderCursor io(const_cast<std::uint8_t*>(bytes), kSecondRunSize, CursorMode::kRead,
                       bigEndian);
    std::int16_t phase = 0;
    GameBill read{};
    std::int16_t readBids[kTableSeats] = {};
    std::uint8_t readJudged[kTableSeats] = {};
    WalkSecondRun(phase, read, readBids, readJudged, io);
    if (!io.Complete() || phase < 0 || !IsSoundBill(read))
        return false;
    if (IsDoppelkopf() && !IsDoppelkopfBiddingPhase(phase))
        return false;
    for (std::int16_t answer : readBids)
        if (!IsAnswerWord(answer))
            return false;
    for (std::uint8_t mark : readJudged)
        if (mark > 1)
            return false;
    biddingPhase = phase;
    bill = read;
    std::memcpy(bids, readBids, sizeof bids);
    std::memcpy(reservationJudged, readJudged, sizeof reservationJudged);
    return true;
}
