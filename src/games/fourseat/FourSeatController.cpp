/*
 * Holds the table as flat byte rows, handRowWidth places per seat, with 0 for an empty place, and
 * supplies the moves on it that do not depend on the game. InitFourSeat has to run first, since it
 * sets that width and starts the series. A deal then goes through NewDeal, and StepComputerPlay
 * gives one computer seat at a time its turn and takes the played card out of its row. Questions
 * about tricks, game types and announcements get neutral answers here, to be overridden. Leaving a
 * pub room runs from SettlePubEvent through BookPubCash to the player's cash, and the saved run is
 * read and written by one shared walk over its fields.
 */
#include "games/fourseat/FourSeatController.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "games/fourseat/ForgetPlayedTricks.h"
#include "platform/PubRooms.h"
#include "platform/Random.h"
#include "records/ProgramFlags.h"
#include "records/SettingsLayout.h"

namespace {

constexpr int kShuffleSwaps = 650;
// Both penalties are points, not money. SettlePubEvent stores one as seat 0's series total and
// BookStakeMoney multiplies it by the room stake, so at a stake of 5 the -13 costs 65 cents.
constexpr std::int32_t kDoppelkopfLeavePenalty = -13;
constexpr std::int32_t kSchafkopfLeavePenalty = -100;

bool IsFourSeatOrNone(int seat) {
    return seat >= -1 && seat < kTableSeats;
}

} // namespace

// The controller owns its game list, so a list accepted by ReplaceGameList is released here too.
FourSeatController::~FourSeatController() {
    DisposeHandle(gameListHandle);
}

// A hand size outside 1 to 12 falls back to the full 12 places. NewSeries comes last because it
// fills rows of the width set here and passes the list handle, which must be null by then, to
// ResetGameList.
void FourSeatController::InitFourSeat(SettingsBody* gameSettings, bool counts, int cardsPerHand) {
    Init(gameSettings);
    handRowWidth = static_cast<std::int16_t>(
        cardsPerHand > 0 && cardsPerHand <= kRowPlaces ? cardsPerHand : kRowPlaces);
    gameListHandle = nullptr;
    countsStatistics = counts ? 1 : 0;
    gameClock = 0;
    listGames = 1;
    room = 0;
    NewSeries();
}

void FourSeatController::NewSeries() {
    // Only the places in use are marked, for instance 32 of the 48 at a width of 8. The marker is
    // not 0, so Shuffle counts a marked place as filled.
    std::memset(hands, kNeverDealt, DeckPlaceCount());
    // The remainder lies between -3 and 3 and abs brings it to 0 to 3. Taking abs after the
    // remainder also avoids the overflow that abs has on the smallest int.
    dealer = static_cast<std::int16_t>(std::abs(Random() % kTableSeats));
    trickComplete = bockGamesLeft = claimMade = pointsStillOut = exchangeCount = gamesDealt = 0;
    for (auto& count : soloCounts)
        count = 0;
    std::memcpy(soloCountsAtDeal, soloCounts, sizeof soloCountsAtDeal);
    soloCountsAtDealKnown = true;
    std::memset(exchangeCards, 0, sizeof exchangeCards);
    claimSeat = exchangeSeat = partnerSeat = throwInSeat = diamondAcesSeat = specialPairSeat = -1;
    // Seat 0 is the human and seats 1 to 3 are computers. NextSeatBeforeHuman and the money
    // booking rely on the human sitting at 0.
    const std::uint8_t kinds[kTableSeats] = {0, 1, 1, 1};
    SetSeatKinds(kinds);
    NewGameList();
    AttachOptions();
}

// Fills only dealtCards; the cards reach hands when NewDeal is called with keepCards set. The
// source is read in steps of perSeat and the rows are written in steps of the row width, so cards
// beyond the width are dropped.
void FourSeatController::TakeManualDeal(const std::uint8_t* placed, int perSeat, int leader) {
    const int width = std::clamp<int>(handRowWidth, 1, kRowPlaces);
    for (int seat = 0; seat < kTableSeats; ++seat) {
        std::uint8_t* row = dealtCards + seat * width;
        std::memset(row, 0, width);
        std::memcpy(row, placed + seat * perSeat, std::min(perSeat, width));
    }
    SetTrickLeader(leader);
    // Adding 3 instead of subtracting 1 keeps the result in range: leader 2 gives dealer 1, leader
    // 0 gives dealer 3.
    dealer = static_cast<std::int16_t>((leader + kTableSeats - 1) % kTableSeats);
}

// With keepCards the stored deal is laid out again, and neither the dealer nor the number of games
// dealt moves. Otherwise the deal counts as a new game, the dealer moves on one seat and the cards
// in hands are shuffled.
void FourSeatController::NewDeal(bool keepCards) {
    std::memcpy(soloCountsAtDeal, soloCounts, sizeof soloCountsAtDeal);
    soloCountsAtDealKnown = true;
    restClaimed = 0;
    claimMade = pointsStillOut = 0;
    claimSeat = -1;
    ResetSpecialSeats();
    playStarted = 0;
    if (keepCards) {
        // Play empties places in hands but leaves dealtCards alone, so this copy brings back the
        // full deal.
        std::memcpy(hands, dealtCards, DeckPlaceCount());
    } else {
        gamesDealt += 1;
        AdvanceDealer();
        Shuffle();
    }
    nextLeader = lastLeader = -1;
    // Sorting waits until both branches have put the cards in place. It touches only hands, so
    // dealtCards keeps the order of the deal.
    for (int seat = 0; seat < kTableSeats; ++seat)
        SortHandRow(seat);
}

// Resets only the marks of progress. The hands, the trick and trickComplete stay as they are.
void ForgetPlayedTricks(FourSeatController& table) {
    table.playStarted = 0;
    table.nextLeader = table.lastLeader = -1;
}

// Empty places are never swapped, so every row keeps the empty places its layout gave it.
void FourSeatController::Shuffle() {
    const int n = DeckPlaceCount();
    // With no card in any place the searches below for a filled place would never end, so an empty
    // deck skips the swaps.
    bool anyCard = false;
    for (int place = 0; place < n; ++place)
        anyCard = anyCard || hands[place] != 0;
    for (int swap = 0; anyCard && swap < kShuffleSwaps; ++swap) {
        int p = Random() % n;
        int q = Random() % n;
        // A draw that hits an empty place moves on to the next filled one and wraps at the end:
        // with 32 places, an empty 31 continues at 0. Should both draws end on the same place, the
        // swap changes nothing.
        while (hands[p] == 0)
            p = (p + 1) % n;
        while (hands[q] == 0)
            q = (q + 1) % n;
        const std::uint8_t card = hands[p];
        hands[p] = hands[q];
        hands[q] = card;
    }
    std::memcpy(dealtCards, hands, n);
}

void FourSeatController::GetDealer(int* seat) {
    *seat = dealer;
}

void FourSeatController::AdvanceDealer() {
    dealer = static_cast<std::int16_t>((dealer + 1) % kTableSeats);
}

void FourSeatController::SetSeatProfile(int code, int seat) {
    if (IsTableSeat(seat))
        seatProfiles[seat] = static_cast<std::int16_t>(code);
}

// The buffer must take handRowWidth bytes, and empty places arrive as 0. For a number that is no
// seat it is left unwritten.
void FourSeatController::CopyHand(std::uint8_t* cards, int seat) {
    if (IsTableSeat(seat))
        std::memcpy(cards, hands + seat * handRowWidth, handRowWidth);
}

// With 12 places in a row, trick 12 is still being played and the answer first turns true at 13.
bool FourSeatController::IsGameDecided() {
    return GetCurrentTrickNumber() > handRowWidth;
}

// The first non-zero value of the last game, seats in order; 0 on an empty list.
int FourSeatController::GetLastGameValue() {
    const GameRecord* last = LastGameRecord(gameListHandle);
    if (!last)
        return 0;
    for (std::int16_t value : last->values)
        if (value != 0)
            return value;
    return 0;
}

bool FourSeatController::DidHumanWinLastGame() {
    const GameRecord* last = LastGameRecord(gameListHandle);
    return last && IsListedSeat(*last, 0);
}

void FourSeatController::RecordClaim(bool, int seat) {
    claimMade = 1;
    claimSeat = static_cast<std::int16_t>(seat);
}

void FourSeatController::BookResult(int first, int second) {
    AddScoreRecord(first, second);
}

// The member changes only when a new list was made; on failure it keeps its value. A table with
// quietOnNoMemory set then simply goes on.
void FourSeatController::NewGameList() {
    Handle fresh = ResetGameList(gameListHandle);
    if (fresh) {
        gameListHandle = fresh;
        return;
    }
    // Without memory for a list the program cannot keep the series: it quits.
    if (!quietOnNoMemory)
        RequestQuit();
}

bool FourSeatController::IsPointLimitReached() {
    return false;
}

bool FourSeatController::IsTimeLimitReached(bool* solosMissing) {
    *solosMissing = false;
    return false;
}

SeriesLimitCheck FourSeatController::CheckSeriesLimits() {
    SeriesLimitCheck limits;
    limits.timeUp = IsTimeLimitReached(&limits.solosMissing);
    limits.targetReached = IsPointLimitReached();
    return limits;
}

void FourSeatController::AttachOptions() {}

void FourSeatController::SetSeatKinds(const std::uint8_t* kinds) {
    std::memcpy(seatIsComputer, kinds, kTableSeats);
}

// SettlePubEvent chooses the leaving penalty by this answer, so a game other than Doppelkopf has
// to override it.
bool FourSeatController::IsDoppelkopf() {
    return true;
}

// NewDeal calls this for each deal, so nothing that must outlast a deal belongs here. The claim
// seat is not included; NewDeal clears it itself.
void FourSeatController::ResetSpecialSeats() {
    exchangeSeat = partnerSeat = throwInSeat = diamondAcesSeat = specialPairSeat = -1;
    exchangeCount = 0;
    std::memset(exchangeCards, 0, sizeof exchangeCards);
}

void FourSeatController::SortHandRow(int) {}
int FourSeatController::GetCurrentTrickNumber() {
    return 0;
}

// For a number that is no seat the code is left untouched, so the caller has to give it a value
// first.
void FourSeatController::GetSeatProfile(int* code, int seat) {
    if (IsTableSeat(seat))
        *code = seatProfiles[seat];
}

// 0 means that the seat has not played yet. With this default, SeatDueInTrick always names the
// leader.
int FourSeatController::GetTrickCard(int) {
    return 0;
}

// Walks around the table from the leader: if seat 2 led and seats 2 and 3 have played, the answer
// is 0.
int FourSeatController::SeatDueInTrick() {
    const int leader = GetTrickLeader();
    if (!IsTableSeat(leader))
        return -1;
    for (int n = 0; n < kTableSeats; ++n) {
        const int seat = (leader + n) % kTableSeats;
        if (GetTrickCard(seat) == 0)
            return seat;
    }
    return -1;
}
void FourSeatController::GetPartyLists(std::int16_t*) {}
// Setting trickComplete makes the next StepComputerPlay begin by clearing the trick.
void FourSeatController::HandOutCards(int, bool) {
    trickComplete = 1;
}
void FourSeatController::GetSeatGameType(int, GameType*) {}
bool FourSeatController::Announce(int) {
    return false;
}
bool FourSeatController::CanAnnounce(int) {
    return false;
}
void FourSeatController::FinishReservations() {}
int FourSeatController::HasTakenTrick(int) {
    return -1;
}
void FourSeatController::GetCardCounts(int*) {}
void FourSeatController::RunStatisticsProbe() {}

// Lets only seats marked as computers through to PlayComputerCard, which a game overrides. True
// tells PlayComputerSeat that a card now lies in the trick and must leave the hand.
bool FourSeatController::PlayComputerTurn(int seat, char* text, char* secondText, bool* claim) {
    if (!IsTableSeat(seat) || !seatIsComputer[seat])
        return false;
    return PlayComputerCard(seat, text, secondText, claim);
}

bool FourSeatController::PlayComputerCard(int, char*, char*, bool*) {
    return false;
}

// The card is looked up in the trick, so it must have been played there before this call. The
// place is set to 0 and the row does not close up.
int FourSeatController::RemoveHandCard(int seat) {
    const int card = GetTrickCard(seat);
    if (!IsTableSeat(seat) || card == 0)
        return card;
    std::uint8_t* row = hands + seat * handRowWidth;
    for (int place = 0; place < handRowWidth; ++place) {
        if (row[place] != card)
            continue;
        row[place] = 0;
        // Only the first copy goes. A Doppelkopf hand can hold the same card twice, and the second
        // one has not been played.
        break;
    }
    return card;
}

void FourSeatController::NotePlayTime(int, std::int32_t) {}

// The probe runs before the trick is cleared, so the finished trick is still there for it to look
// at.
void FourSeatController::BeginTrick(bool clear) {
    if (countsStatistics && settings && settings->individualStats)
        RunStatisticsProbe();
    if (clear)
        ClearTrick();
}

// The walk does not wrap past seat 3. With leader 2 it offers 2, then 3, then answers -1 because
// seat 0 is next; seat 1 plays after the human and is not offered. A lead by seat 0 gives -1 at
// once.
int FourSeatController::NextSeatBeforeHuman() {
    const int leader = GetTrickLeader();
    if (leader <= 0 || leader >= kTableSeats)
        return -1;
    for (int seat = leader; seat < kTableSeats; ++seat)
        if (GetTrickCard(seat) == 0)
            return seat;
    return -1;
}

bool FourSeatController::IsRemoteTable(int ignored) {
    return !playedForDirector && GameController::IsRemoteTable(ignored);
}

// Gives at most one seat its turn per call. False means a seat had its turn and the caller should
// step again; true means no computer seat is due before the human, or that a remote table has just
// had its finished trick cleared.
bool FourSeatController::StepComputerPlay(char* text, char* secondText, int* claimingSeat) {
    *claimingSeat = -1;
    if (trickComplete) {
        BeginTrick(true);
        if (IsRemoteTable(0))
            return true;
    }
    trickComplete = 0;
    text[0] = secondText[0] = '\0';
    const int seat = NextSeatBeforeHuman();
    if (seat < 0)
        return true;
    PlayComputerSeat(seat, text, secondText, claimingSeat);
    return false;
}

int FourSeatController::PlayHumanCard(int, int) {
    return 1;
}

bool FourSeatController::PlayRestOfTrick(char*, char*, int* claimingSeat) {
    *claimingSeat = -1;
    return false;
}

// EndTrick runs while the old leader is still set; only then does the winner become leader of the
// next trick. The changed flag is of no interest here and is dropped.
void FourSeatController::SetTrickWinner(int seat) {
    bool changed = false;
    EndTrick(&changed);
    SetTrickLeader(seat);
    nextLeader = static_cast<std::int16_t>(seat);
}

void FourSeatController::EndTrick(bool* changed) {
    trickComplete = 1;
    *changed = false;
}

void FourSeatController::GetPreviousTrick(int*) {}

void FourSeatController::UndoLastGame() {
    if (gameListHandle)
        RemoveLastGameRecord(&gameListHandle);
}

// On success the controller takes over the list and releases the old one; on refusal the caller
// still owns what it passed. Null is accepted and leaves the table without a list. Passing the
// current list again must not release it, hence the comparison.
bool FourSeatController::ReplaceGameList(Handle list) {
    if (list && !IsGameListSound(list))
        return false;
    if (list != gameListHandle)
        DisposeHandle(gameListHandle);
    gameListHandle = list;
    return true;
}

SeriesEndRule FourSeatController::GetSeriesEndRule() {
    return {};
}

// --- Pub money -------------------------------------------------------------------------------

bool FourSeatController::BookStakeMoney(std::int64_t value, CashCause cause) {
    // The value is 64 bits wide, so the product is formed without 32-bit overflow. SubtractCash is
    // given a positive amount: -13 at a stake of 10 is -130 and takes off 130 cents. BookPubCash
    // has already checked that settings is not null.
    const std::int64_t cents = value * settings->roomStake;
    if (cents >= 0)
        AddCash(*settings, cents, cause);
    else
        SubtractCash(*settings, -cents, cause);
    return settings->cashDimes >= 0;
}

bool FourSeatController::BookOpenSeries(int seat, bool useSeriesTotal, CashCause cause) {
    if (!gameListHandle)
        return settings->cashDimes >= 0;
    std::int64_t value = 0;
    // The series total is always that of seat 0, whatever seat was passed; the seat matters only
    // for the value of the last game. With no game listed, or no valid seat, the value stays 0.
    if (useSeriesTotal) {
        value = GameListHead(gameListHandle)->totals[0];
    } else if (const GameRecord* last = LastGameRecord(gameListHandle)) {
        value = IsTableSeat(seat) ? last->values[seat] : 0;
    }
    return BookStakeMoney(value, cause);
}

bool FourSeatController::BookClosedSeries(int seat, std::int32_t amount) {
    const int seriesMode = settings->tableMode;
    // A series that is not over by its options normally pays nothing. League and tournament go on
    // to the payment below even then, as long as stakeState is not -1.
    if (!IsSeriesOverByOptions(gameListHandle, GetSeriesEndRule(), seriesMode)) {
        if ((seriesMode != kTableModeLeague && seriesMode != kTableModeTournament) ||
            stakeState == -1)
            return true;
    }
    // The series' pot for its winner, once: the ante was paid at the door, and nothing else of
    // a series with a stake to win moves money.
    if (seat == 0 && stakeState == 1) {
        // The amount is already money and is not multiplied by the room stake. Setting stakeState
        // to -1 afterwards keeps a second call from paying the pot again.
        AddCash(*settings, amount, CashCause::kSeries);
        stakeState = -1;
    }
    return true;
}

// Outside the story nothing is booked and the answer is true. An open series ignores the amount,
// and a closed one ignores useSeriesTotal and the cause.
bool FourSeatController::BookPubCash(int seat, std::int32_t amount, bool useSeriesTotal,
                                     CashCause cause) {
    if (!gStoryMode || !settings)
        return true;
    if (IsOpenSeries())
        return BookOpenSeries(seat, useSeriesTotal, cause);
    return BookClosedSeries(seat, amount);
}

namespace {

// The deal phase is left out on purpose: SettlePubEvent tests for it separately, and leaving there
// never gives up a game.
bool IsGameUnderWay(TablePhase tablePhase) {
    return tablePhase == TablePhase::kBidding || tablePhase == TablePhase::kPlay ||
           tablePhase == TablePhase::kSpecial;
}

bool IsPubRoomWithStakes(int roomNumber) {
    // A range test, so every room number between these two counts as a room with stakes.
    return roomNumber >= kAfterHoursRoom && roomNumber <= kLongOddsRoom;
}

} // namespace

// SettlePubEvent charges its penalty in these phases only while playStarted is 0, so one departure
// cannot meet both the penalty and the giving up.
bool FourSeatController::LeavingGivesUpGame(TablePhase tablePhase, int roomNumber) {
    return IsPubRoomWithStakes(roomNumber) && IsOpenSeries() && IsGameUnderWay(tablePhase) &&
           playStarted;
}

void FourSeatController::GiveUpLeftGame() {
    AwardRemainingPoints(0, false);
}

std::int32_t FourSeatController::ListedGames() const {
    return gameListHandle ? GameListHead(gameListHandle)->count : -1;
}

bool FourSeatController::SettlePubEvent(int seat, TablePhase tablePhase, int roomNumber,
                                        std::int32_t amount) {
    if (!IsPubRoomWithStakes(roomNumber))
        return true;
    // A series with a stake to win settles the same whenever it is left: its winner takes the
    // pot, everybody else has lost the ante. Its games are never paid by the point.
    if (!IsOpenSeries())
        return BookPubCash(seat, amount, false, CashCause::kSeries);
    // Before play the player pays the penalty of leaving at the deal. A game in play that
    // leaving gives up is ended, booked and settled by the table's flow (LeaveDeal), once:
    // nothing of it is settled here, never the game before it.
    const bool leavingBeforePlay = IsGameUnderWay(tablePhase) && !playStarted;
    if (tablePhase == TablePhase::kDeal || leavingBeforePlay) {
        if (!gameListHandle)
            return true;
        // The penalty replaces the total instead of being added, since BookPubCash with
        // useSeriesTotal reads its value from this very field. A total of 40 becomes -13, and only
        // the 13 points are charged.
        GameListHead(gameListHandle)->totals[0] =
            IsDoppelkopf() ? kDoppelkopfLeavePenalty : kSchafkopfLeavePenalty;
        return BookPubCash(seat, 0, true, CashCause::kLeaving);
    }
    return true;
}

// --- The first saved run ---------------------------------------------------------------------

namespace {

// The one walk over the run's fields; the controller and FirstRun below share the names.
template <class Level> void WalkFirstRun(Level& level, ByteOrderCursor& io) {
    // The order and the types of the fields are the file format: moving one or changing its width
    // makes existing saved runs unreadable. Both card blocks always take 48 bytes, even when the
    // rows in use are shorter.
    io.Bytes(level.dealtCards, kDeckPlaces);
    io.Bytes(level.hands, kDeckPlaces);
    io.Field(level.gameClock);
    io.Field(level.seatProfiles);
    for (std::int16_t* field : {&level.dealer, &level.playStarted, &level.gamesDealt,
                                &level.trickComplete, &level.nextLeader, &level.lastLeader})
        io.Field(*field);
    io.Field(level.soloCounts);
    for (std::int16_t* field : {&level.bockGamesLeft, &level.claimMade, &level.claimSeat,
                                &level.pointsStillOut, &level.finalSoloRound, &level.exchangeSeat,
                                &level.exchangeCount, &level.room, &level.stakeState})
        io.Field(*field);
    io.Bytes(level.exchangeCards, 4);
    for (std::int16_t* field : {&level.partnerSeat, &level.throwInSeat, &level.diamondAcesSeat,
                                &level.specialPairSeat, &level.announceStop})
        io.Field(*field);
    // The fields above take 160 bytes: 96 for cards, 4 for the clock, 8 for profiles, 12 for six
    // values, 8 for solo counts, 18 for nine values, 4 for exchange cards and 10 for five values.
    // The other 44 pad the run to 204. A new field has to reduce this number by its size.
    io.Opaque(kFirstRunSize - 160);
}

// The run's fields as read, checked before any of them reaches the controller.
struct FirstRun {
    // Names and types must match the controller's members, because WalkFirstRun is compiled for
    // both and the size of each field follows from its type.
    std::uint8_t dealtCards[kDeckPlaces];
    std::uint8_t hands[kDeckPlaces];
    std::int32_t gameClock;
    std::int16_t seatProfiles[kTableSeats];
    std::int16_t dealer, playStarted, gamesDealt, trickComplete, nextLeader, lastLeader;
    std::int16_t soloCounts[kTableSeats];
    std::int16_t bockGamesLeft, claimMade, claimSeat, pointsStillOut, finalSoloRound, exchangeSeat,
        exchangeCount, room, stakeState;
    std::uint8_t exchangeCards[4];
    std::int16_t partnerSeat, throwInSeat, diamondAcesSeat, specialPairSeat, announceStop;
};

} // namespace

void FourSeatController::TransferFirstRunLayout(ByteOrderCursor& io) {
    FirstRun scratch{};
    WalkFirstRun(scratch, io);
}

void FourSeatController::WriteFirstRun(std::uint8_t* bytes, bool bigEndian) const {
    ByteOrderCursor io(bytes, kFirstRunSize, CursorMode::kWrite, bigEndian);
    // The shared walk takes a reference it could write to, hence the cast; in write mode the
    // fields are only the source.
    WalkFirstRun(const_cast<FourSeatController&>(*this), io);
}

namespace {

// Accepts 0 for an empty place and 33 for one never dealt, as well as the cards between them.
bool AreCards(const std::uint8_t* cards, int count) {
    for (int i = 0; i < count; ++i)
        if (cards[i] > kNeverDealt)
            return false;
    return true;
}

// The dealer must be a real seat, while the other seats may be -1 for none. A negative clock is no
// reason to refuse the run; ReadFirstRun sets it to 0.
bool IsFourSeatSoundRun(const FirstRun& run) {
    if (!AreCards(run.dealtCards, kDeckPlaces) || !AreCards(run.hands, kDeckPlaces) ||
        !AreCards(run.exchangeCards, 4))
        return false;
    if (run.dealer < 0 || run.dealer >= kTableSeats)
        return false;
    for (int seat : {run.nextLeader, run.lastLeader, run.claimSeat, run.exchangeSeat,
                     run.partnerSeat, run.throwInSeat, run.diamondAcesSeat, run.specialPairSeat})
        if (!IsFourSeatOrNone(seat))
            return false;
    for (int count :
         {run.gamesDealt, run.bockGamesLeft, run.pointsStillOut, run.exchangeCount, run.room})
        if (count < 0)
            return false;
    for (int count : run.soloCounts)
        if (count < 0)
            return false;
    for (int profile : run.seatProfiles)
        if (profile < 0)
            return false;
    // exchangeCards has four places, so a higher count would point past its end.
    return run.exchangeCount <= 4;
}

} // namespace

// Everything is read into a local run and checked before the first member is assigned, so a
// refused run leaves the table as it was. The row width is not among the fields, so InitFourSeat
// must already have set the width that fits these hands.
bool FourSeatController::ReadFirstRun(const std::uint8_t* bytes, bool bigEndian) {
    FirstRun run{};
    ByteOrderCursor io(const_cast<std::uint8_t*>(bytes), kFirstRunSize, CursorMode::kRead,
                       bigEndian);
    WalkFirstRun(run, io);
    if (!io.Complete() || !IsFourSeatSoundRun(run))
        return false;
    std::memcpy(dealtCards, run.dealtCards, kDeckPlaces);
    std::memcpy(hands, run.hands, kDeckPlaces);
    // A clock that reads negative (a file from another writer) starts again from 0.
    gameClock = run.gameClock < 0 ? 0 : run.gameClock;
    std::memcpy(seatProfiles, run.seatProfiles, sizeof seatProfiles);
    dealer = run.dealer;
    playStarted = run.playStarted;
    gamesDealt = run.gamesDealt;
    trickComplete = run.trickComplete;
    nextLeader = run.nextLeader;
    lastLeader = run.lastLeader;
    std::memcpy(soloCounts, run.soloCounts, sizeof soloCounts);
    soloCountsAtDealKnown = false;
    bockGamesLeft = run.bockGamesLeft;
    claimMade = run.claimMade;
    claimSeat = run.claimSeat;
    pointsStillOut = run.pointsStillOut;
    finalSoloRound = run.finalSoloRound;
    exchangeSeat = run.exchangeSeat;
    exchangeCount = run.exchangeCount;
    room = run.room;
    stakeState = run.stakeState;
    std::memcpy(exchangeCards, run.exchangeCards, 4);
    partnerSeat = run.partnerSeat;
    throwInSeat = run.throwInSeat;
    diamondAcesSeat = run.diamondAcesSeat;
    specialPairSeat = run.specialPairSeat;
    announceStop = run.announceStop;
    return true;
}

// The card is removed only after the turn, because RemoveHandCard finds it in the trick.
// claimingSeat is written only when the seat claims, so the caller sets it to -1 beforehand.
void FourSeatController::PlayComputerSeat(int seat, char* text, char* secondText,
                                          int* claimingSeat) {
    bool claim = false;
    if (PlayComputerTurn(seat, text, secondText, &claim)) {
        if (claim)
            *claimingSeat = seat;
        RemoveHandCard(seat);
        NotePlayTime(seat, -1);
    }
}
