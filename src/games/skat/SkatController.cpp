/*
 * Keeps a Skat table's deck, strategies, score list and deal state, and has its computer player
 * value the games. A valuation copies hand and contract from the deal state's work record into a
 * seat block, lets the player compute, and writes value, multiplier and any changed contract back.
 * ComputeGameResult leaves the outcome in exactGameValue and the deal state, from which
 * ScoreDeclarerGame makes the booking for BookGame. Initialize has to create deal state and player
 * first, as the valuations give up without them. The saved run is read and written by one shared
 * walk and checked before it is taken over.
 */
#include "games/skat/SkatController.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatRulesPlayer.h"
#include "platform/ByteOrderCursor.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

// The process-wide current Skat computer player (the main table's).
SkatRulesPlayer* gSkatComputerPlayer = nullptr;

} // namespace

SkatController::~SkatController() {
    // Cleared before the player is deleted, so the process-wide pointer does not outlive it; a
    // player registered by another controller stays.
    if (gSkatComputerPlayer == player)
        gSkatComputerPlayer = nullptr;
    delete player;
    delete dealState;
    DisposeHandle(listHandle);
}

int SkatController::GetOwnGameKind() {
    return static_cast<int>(GameKind::kSkat);
}

// --- encodings ---

std::uint8_t SkatController::PackBidValue(int value) {
    return ::PackBidValue(value);
}

int SkatController::GrandOuvertSetting() const {
    return settings ? settings->grandOuvertValue : 24;
}

int SkatController::UnpackBidValue(int packed) const {
    return ::UnpackBidValue(packed, GrandOuvertSetting());
}

SkatDeclarationWord SkatController::MakeDeclarationWord(int contract, int nullVariant,
                                                        int trumpSuit, bool hand) {
    return ::MakeDeclarationWord(contract, nullVariant, trumpSuit, hand);
}

SkatDeclarationWord SkatController::GetDeclarationWord() {
    if (!dealState)
        return 0;
    if (dealState->gameType == kSkatRamsch)
        return kDeclRamsch;
    const SkatSeatRecord& work = dealState->workRecord;
    return MakeDeclarationWord(work.contractByte, work.nullVariant, work.trumpSuit, false);
}

// --- set-up ---

bool SkatController::Initialize(SettingsBody* gameSettings, int mode) {
    Init(gameSettings);
    reservedLong = 0;
    listMode = 1;
    statisticsMode = static_cast<std::uint8_t>(mode);
    NewSeries();
    // Initialize may be called again: an existing deal state or player is kept and only a missing
    // one is created. After a failed allocation, what was already made stays for the destructor or
    // another try.
    if (!dealState) {
        dealState = MayAllocateObject() ? new (std::nothrow) SkatDealState{} : nullptr;
        if (!dealState) {
            if (!quietOnNoMemory)
                RequestQuit();
            return false;
        }
    }
    if (!player) {
        player = MayAllocateObject() ? new (std::nothrow) SkatComputerPlayer : nullptr;
        if (!player) {
            if (!quietOnNoMemory)
                RequestQuit();
            return false;
        }
        player->quietOnNoMemory = quietOnNoMemory;
        player->Initialize(gameSettings);
        player->AttachRules(DoppelkopfOptionsRecord());
        // A controller that is quiet about missing memory keeps its player to itself and leaves
        // the process-wide one alone.
        if (!quietOnNoMemory)
            gSkatComputerPlayer = player;
    }
    NewGameList();
    if (!listHandle)
        return false;
    // Has to follow the creation of both objects: SetSeatProfile writes the strengths into the
    // player's seats, and the Grand base goes into the deal state.
    ApplySettings(gameSettings);
    gameDeclared = 0;
    gamesCount = 0;
    lastTrickWinner = -1;
    lastTrickLeader = -1;
    contraSeat = -1;
    SetSeatKinds(0, 1, 1);
    doublingGames = 0;
    lastBookedValue = 0;
    conceded = 0;
    reservedShort = 0;
    settlementMode = -1;
    return true;
}

// The settings are held by pointer, not copied, so they must live as long as the controller may
// read them. With null, ValueRules and GrandOuvertSetting use their defaults.
void SkatController::ApplySettings(SettingsBody* gameSettings) {
    settings = gameSettings;
    if (!settings)
        return;
    const int human = settings->skatDefaultStrategy;
    // Choices from 6 on jump to the block of codes that starts at 9: 5 stays 5, 6 becomes 9, 7
    // becomes 10. StrengthOfStrategyCode turns these into strengths 2, 6 and 7.
    SetSeatProfile(human < 6 ? human : human + 3, 0);
    SetSeatProfile(settings->seatStyles[1], 1);
    SetSeatProfile(settings->seatStyles[2], 2);
    if (dealState)
        dealState->grandBase24 = settings->skatGrandBase24 != 0;
    LoadBidLadder(settings->grandOuvertValue);
}

void SkatController::SetSeatKinds(int kind0, int kind1, int kind2) {
    seatKinds[0] = static_cast<std::uint8_t>(kind0);
    seatKinds[1] = static_cast<std::uint8_t>(kind1);
    seatKinds[2] = static_cast<std::uint8_t>(kind2);
}

void SkatController::NewGameList() {
    if (!listHandle)
        listHandle = NewHandle(kSkatScoreListFreshSize);
    else if (Handle sized = SetHandleSize(listHandle, kSkatScoreListFreshSize))
        listHandle = sized;
    if (!listHandle) {
        if (!quietOnNoMemory)
            RequestQuit();
        return;
    }
    std::memset(listHandle, 0, kSkatScoreListFreshSize); // the spare record too: it is saved
    gamesCount = 0;
    doublingGames = 0;
}

// --- strategies ---

int SkatController::StrengthOfStrategyCode(int code) {
    // Five blocks of four codes map to strengths: 9-12 and 14-17 both to 6-9, 19-22 to 11-14,
    // 24-27 to 16-19, 29-32 to 26-29. The gaps between them, such as 13, and all other codes give
    // 2.
    if (code >= 9 && code <= 12)
        return code - 3;
    if (code >= 14 && code <= 17)
        return code - 8;
    if (code >= 19 && code <= 22)
        return code - 8;
    if (code >= 24 && code <= 27)
        return code - 8;
    if (code >= 29 && code <= 32)
        return code - 3;
    return 2;
}

int SkatController::PlayStyleOfStrategyCode(int code) const {
    // Within a block the style is the position 1 to 4, so 9, 14 and 29 all give 1 and 22 gives 4.
    // Code 0 defers to the default strategy, where 5 and above lose 5 (7 gives 2). Codes not
    // handled here are their own style.
    for (int first : {9, 14, 19, 24, 29})
        if (code >= first && code < first + 4)
            return code - first + 1;
    if (code == 6 || code == 7)
        return 2;
    if (code == 0 && settings) {
        const int fallback = settings->skatDefaultStrategy;
        return fallback > 4 ? fallback - 5 : fallback;
    }
    return code;
}

void SkatController::SetSeatProfile(int code, int seat) {
    if (!IsSeat(seat))
        return;
    strategyCodes[seat] = static_cast<std::uint8_t>(code);
    if (player)
        player->seats[seat].profile = static_cast<std::int16_t>(StrengthOfStrategyCode(code));
    playStyles[seat] = static_cast<std::int16_t>(PlayStyleOfStrategyCode(code));
    // During a game the style is also held in the seat's record and, for the declarer, in the work
    // record, from which LoadSeatBlock takes the profile for seat 3. All copies have to change
    // together.
    if (gameDeclared && dealState) {
        const auto style = static_cast<std::uint8_t>(playStyles[seat]);
        dealState->seatRecords[seat].playStyle = style;
        if (dealState->declarerSeat == seat)
            dealState->workRecord.playStyle = style;
    }
}

// --- deck ---

void SkatController::NewSeries() {
    std::fill(std::begin(deck), std::end(deck), std::uint8_t{kSkatEmptyPlace});
    dealer = static_cast<std::int16_t>(Random() % 3);
    claimActive = 0;
    claimer = -1;
    claimPointsOut = 0;
    claimDeclarerPoints = 0;
    overbidSteps = 0;
}

// Only permutes what already lies in the deck, so the cards must be laid in first; NewSeries
// leaves every place empty. The mask keeps both picks within 0 to 31, and two equal picks change
// nothing.
void SkatController::Shuffle() {
    for (int n = 0; n < 600; ++n) {
        const int a = Random() & 31;
        const int b = Random() & 31;
        std::swap(deck[a], deck[b]);
    }
    std::memcpy(dealCopy, deck, sizeof deck);
}

void SkatController::GetDealer(int* seat) {
    *seat = dealer;
}

void SkatController::AdvanceDealer() {
    dealer = static_cast<std::int16_t>(NextSkatSeat(dealer));
}

void SkatController::CopyHand(std::uint8_t* cards, int seat) {
    // The deck holds ten places a seat and then the skat at 30 and 31, so seat 2 reads 20 to 29.
    // Without a valid seat the buffer is left as it was.
    if (IsSeat(seat))
        std::memcpy(cards, deck + seat * 10, 10);
}

void SkatController::GetSkatCards(std::int16_t* first, std::int16_t* second) {
    *first = deck[30];
    *second = deck[31];
}

void SkatController::GetSkatCardBytes(std::uint8_t* first, std::uint8_t* second) {
    *first = deck[30];
    *second = deck[31];
}

void SkatController::GetHandCounts(std::int16_t* counts) {
    counts[0] = static_cast<std::int16_t>(CountHandCards(0));
    counts[1] = static_cast<std::int16_t>(CountHandCards(1));
    // Four slots for three seats: slot 2 is a fixed 12 and seat 2 reports in slot 3, so slot and
    // seat number differ there.
    counts[2] = 12;
    counts[3] = static_cast<std::int16_t>(CountHandCards(2));
}

int SkatController::CountHandCards(int seat) {
    if (!player || !IsSeat(seat))
        return 0;
    return player->CountCardsInHand(seat, 10);
}

// --- values ---

SkatValueRules SkatController::ValueRules() const {
    SkatValueRules rules;
    rules.grandOuvertValue = GrandOuvertSetting();
    rules.schneiderLine = settings && settings->skatSchneiderFrom91 == 1 ? 91 : 90;
    rules.lostOverbidAtValue = lostOverbidAtValue;
    rules.nullOverbidAtBid = nullOverbidAtBid;
    rules.ownLevelsOnAnnounced = ownLevelsOnAnnounced;
    return rules;
}

// Fills a seat block from the work record whichever seat is asked for, so the record must already
// hold that seat's cards. Mode 1 adds the trick leader, mode 2 the contract and its evaluation;
// any other mode stops after the hand and its counts. Seat 3 means the declarer's block and needs
// a declarer in the deal state.
void SkatController::LoadSeatBlock(int mode, int seat) {
    if (!player || !dealState || seat < 0 || seat > 3)
        return;
    SkatSeatRecord& work = dealState->workRecord;
    const int blockSeat = seat == 3 ? dealState->declarerSeat : seat;
    SeatBlock& block = player->seats[blockSeat];
    const bool nullGame = dealState->gameType == kSkatNull;
    for (int p = 0; p < kSkatRecordPlaces; ++p) {
        int card = work.Places()[p];
        if (nullGame)
            card = ToSkatRankOrder(card);
        block.hand[p] = static_cast<std::uint8_t>(ToPlayerCardCode(card));
    }
    block.profile = static_cast<std::int16_t>(seat == 3 ? work.playStyle
                                                        : StrengthOfStrategyCode(strategyCodes[seat]));
    player->ComputeRankStats(block);
    if (mode == 1)
        player->leader = dealState->trickLeader;
    if (mode != 2)
        return;
    block.bid.trumpSuit = work.trumpSuit;
    const std::uint16_t word = ContractWordOfRecord(work.contractByte, work.nullVariant);
    block.bid.word = word;
    // The evaluation of a word that still holds Null beside another kind is the other kind's.
    std::uint16_t evaluated = word;
    if ((word & kWordNull) && (word & (kWordSuit | kWordGrand)))
        evaluated = static_cast<std::uint16_t>(word & ~kWordNull);
    // Only the evaluation sees the reduced word; block.bid.word keeps Null beside the other kind.
    // ComputeRankStats has already run on the new hand by now, as in StartGame.
    player->BuildEvaluation(block, kHandPlaces, work.trumpSuit, evaluated, blockSeat);
}

void SkatController::StoreSeatBlockContract(int mode, int seat) {
    if (mode != 1 || !player || !dealState || !IsSeat(seat))
        return;
    SkatSeatRecord& work = dealState->workRecord;
    const SeatBlock& block = player->seats[seat];
    const int word = static_cast<int>(block.bid.word);
    work.contractByte = static_cast<std::uint8_t>(word & 0xFF);
    work.trumpCount = static_cast<std::uint8_t>(block.groupCount[kTrumpGroup]);
    // Bit 0x10 is dropped for every contract, so a change from a suit game to Grand leaves no mark
    // of the old trumps. In a suit game MarkTrumpAceTen runs once the new trump suit is in place.
    work.aceMask &= static_cast<std::uint8_t>(~0x10);
    work.tenMask &= static_cast<std::uint8_t>(~0x10);
    if ((word & kWordKindMask) == kWordSuit) {
        work.trumpSuit = static_cast<std::uint8_t>(block.bid.trumpSuit);
        MarkTrumpAceTen(*dealState);
    } else {
        work.trumpSuit = kNoSkatTrumpSuit;
    }
}

int SkatController::ComputeDeclaredValue(int seat) {
    if (!player || !dealState || !IsSeat(seat))
        return 0;
    LoadSeatBlock(2, seat);
    const GameTypeWord before = player->seats[seat].bid.word;
    int figure = 0;
    int multiplier = 0;
    const int value = player->ComputeGameValue(seat, &figure, &multiplier, true);
    SkatSeatRecord& work = dealState->workRecord;
    // The valuation can alter the seat's contract word, which the comparison with the word saved
    // above reveals. The record then has to follow, or its contract and its value would disagree.
    if (player->seats[seat].bid.word != before)
        StoreSeatBlockContract(1, seat);
    if ((player->seats[seat].bid.word & kWordKindMask) == kWordGrand)
        work.trumpSuit = kNoSkatTrumpSuit;
    // The full value is kept here because the record and the answer carry only the packed byte.
    // Callers that want points use GetBidValue, or UnpackBidValue on the answer.
    exactGameValue = static_cast<std::int16_t>(value);
    work.bidLimit = PackBidValue(value);
    work.gameMultiplier = static_cast<std::uint8_t>(multiplier);
    dealState->spitzenFigure = static_cast<std::uint8_t>(figure);
    return work.bidLimit;
}

void SkatController::ComputeFinalValue() {
    if (!player || !dealState)
        return;
    // Relies on ComputeDeclaredValue having loaded the declarer's seat block, since the player
    // values that block and the contract word is read from it. Entry 0 of cardPoints and tookTrick
    // is the declarer's, entry 1 of tookTrick the opponents'.
    const int seat = dealState->declarerSeat;
    int figure = 0;
    int multiplier = 0;
    const int value = player->ComputeGameValue(seat, &figure, &multiplier, false);
    const SkatPlayValue play =
        ValueAfterPlay(value, multiplier, dealState->cardPoints[0], dealState->tookTrick[0] != 0,
                       dealState->tookTrick[1] != 0,
                       static_cast<int>(player->seats[seat].bid.word), ValueRules());
    exactGameValue = static_cast<std::int16_t>(play.value);
    dealState->workRecord.bidLimit = PackBidValue(play.value);
    dealState->workRecord.gameMultiplier = static_cast<std::uint8_t>(play.multiplier);
    dealState->gameWon = play.won ? 1 : 0;
}

void SkatController::ComputeGameResult(bool gaveUp, bool keepFlags) {
    if (!player || !dealState || !IsSeat(dealState->declarerSeat))
        return;
    SkatDealState& state = *dealState;
    const int seat = state.declarerSeat;
    // Comes before the valuation because ComputeDeclaredValue takes whatever hand the work record
    // holds at that moment.
    RebuildDealtHand();
    state.gameWon = 0;
    ComputeDeclaredValue(seat);
    state.withClubJack = state.workRecord.jackMask & 8;
    const std::uint8_t figure = state.spitzenFigure;
    state.spitzenFigure = static_cast<std::uint8_t>(figure - 1);
    const int line = ValueRules().schneiderLine;
    // A game given up is valued without Schneider or Schwarz (below), a claim pending or not.
    if (gaveUp) {
        state.schneiderFlag = 0;
        state.schwarzFlag = 0;
    } else if (!keepFlags) {
        const int booked = state.cardPoints[0] + state.cardPoints[1] + state.cardPoints[2];
        // Fewer than 120 points booked means that some lie in cards no trick has brought in. In a
        // hand game the declarer receives them: with 30 and 25 at the defenders it gets 120 - 55 =
        // 65.
        if (booked < 120) {
            if (state.handGame == 1)
                state.cardPoints[0] =
                    static_cast<std::uint8_t>(120 - state.cardPoints[1] - state.cardPoints[2]);
            if (state.workRecord.contractByte & (kContractSchwarzAnnounced | kContractOuvert))
                state.tookTrick[0] = 1;
        }
        const int points = state.cardPoints[0];
        // Schneider is flagged for either side, at 30 points or fewer and from the line up. With
        // the line at 90, 90 points set the flag; with 91 they do not. Schwarz likewise needs just
        // one side without a trick.
        state.schneiderFlag = points <= 30 || points >= line;
        state.schwarzFlag = !state.tookTrick[0] || !state.tookTrick[1];
    }
    // Saved after the missing points were added, so that addition lasts, while the substitute
    // values set next for a game given up are undone at the end.
    const std::uint8_t points = state.cardPoints[0];
    const std::uint8_t took = state.tookTrick[0];
    if (gaveUp) {
        // The valuation should see no Schneider but the same side of 60: 95 points are valued as
        // 62 and 20 as 59, both clear of 30 and of the line. The trick flag keeps the declarer
        // from counting as trickless.
        state.cardPoints[0] = points > 60 ? 62 : 59;
        state.tookTrick[0] = 1;
    }
    ComputeFinalValue();
    state.spitzenFigure = figure;
    state.cardPoints[0] = points;
    state.tookTrick[0] = took;
}

void SkatController::ScoreDeclarerGame() {
    if (!dealState)
        return;
    // Needs ComputeGameResult to have run, since value, multiplier and outcome are its results.
    // The value comes from exactGameValue because bidLimit holds the packed form.
    const SkatPlayValue play = {exactGameValue, dealState->workRecord.gameMultiplier,
                                dealState->gameWon == 1};
    int steps = 0;
    const int booking = BookedDeclarerValue(play, bid, static_cast<SkatDeclarationWord>(declaration),
                                            ValueRules(), &steps);
    overbidSteps = static_cast<std::int16_t>(steps);
    // BookGame takes no arguments, so seat and booking must be in the pending fields before the
    // call; the Null and given-up Ramsch scorings do the same.
    pendingSeat = dealState->declarerSeat;
    pendingBooking = static_cast<std::int16_t>(booking);
    BookGame();
}

int SkatController::GetBidValue() {
    return exactGameValue;
}

// Values the hand as each suit game and as Grand, then lets GiveUpGame choose the one the loss is
// reckoned by. Any state but the controller's own is refused, because ComputeDeclaredValue works
// on dealState and would put its results there.
int SkatController::ComputeGiveUpLoss(SkatDealState* state, int bidValue) {
    if (!state || state != dealState || !player)
        return 0;
    SkatSeatRecord& work = state->workRecord;
    const bool hand = state->handGame == 1;
    // Each game counts its own matadors: in a suit game the run goes on into the trump suit.
    int multipliers[5] = {};
    std::uint8_t figures[5] = {};
    for (int game = 0; game < 5; ++game) {
        // Each try overwrites the contract in the work record itself, so multiplier and figure
        // have to be read out before the next. Index 0 to 3 is the trump suit, 4 is Grand.
        work.contractByte = static_cast<std::uint8_t>((game < 4 ? kContractSuit : kContractGrand) |
                                                      (hand ? kContractHand : 0));
        work.trumpSuit = static_cast<std::uint8_t>(game < 4 ? game : kNoSkatTrumpSuit);
        ComputeDeclaredValue(state->declarerSeat);
        multipliers[game] = work.gameMultiplier;
        figures[game] = state->spitzenFigure;
    }
    state->withClubJack = work.jackMask & 8;
    const SkatGiveUpGame game =
        GiveUpGame(multipliers, bidValue, hand, state->grandBase24 ? 24 : 20);
    // Finds the try that belongs to the chosen game; a game that is neither Grand nor a suit game
    // uses index 0. With trump suit 2 and a figure of 3 there, spitzenFigure becomes 2.
    const int shown = game.gameType == kSkatGrand ? 4
                      : game.gameType == kSkatSuitGame ? game.trumpSuit
                                                        : 0;
    state->spitzenFigure = static_cast<std::uint8_t>(figures[shown] - 1);
    // After the loop the record still describes Grand, the last try, so the chosen game has to be
    // written over it.
    if (game.gameType != kSkatUndeclared) {
        work.contractByte = game.contract;
        work.trumpSuit = game.trumpSuit;
        work.nullVariant = game.nullVariant;
        state->gameType = game.gameType;
    }
    return game.loss;
}

int SkatController::ScoreNullGame(bool gaveUp) {
    if (!dealState)
        return 0;
    // Null weighs no card points: variant, bid, giving up and whether the declarer took a trick
    // decide, so ComputeGameResult is not needed first.
    const int booking = BookedNullValue(dealState->workRecord.nullVariant, bid,
                                        dealState->tookTrick[0] != 0, gaveUp, ValueRules());
    pendingSeat = dealState->declarerSeat;
    pendingBooking = static_cast<std::int16_t>(booking);
    BookGame();
    return booking;
}

SkatRamschResult SkatController::ScoreRamschGame(int lastWinner, bool claim) {
    int points[3] = {};
    bool took[3] = {};
    for (int seat = 0; seat < 3; ++seat) {
        // Without a deal state every entry counts as no points and no trick, and without settings
        // both options below are off, so ScoreRamsch still gets defined input.
        points[seat] = dealState ? dealState->cardPoints[seat] : 0;
        took[seat] = dealState && dealState->tookTrick[seat] != 0;
    }
    const bool countPoints = settings && settings->skatRamschCountPoints != 0;
    const bool eachPays = settings && settings->skatRamschEachPays != 0;
    const SkatRamschResult result = ScoreRamsch(points, took, lastWinner, countPoints, eachPays,
                                                claim);
    BookRamschResult(result);
    return result;
}

int SkatController::ScoreGivenUpRamsch() {
    if (!dealState)
        return 0;
    // Whoever gives up is charged twice over with all points the other two have not taken, those
    // still in unplayed cards included. With 30 and 25 at the others that is (120 - 55) * -2 =
    // -130.
    const int booking = (120 - dealState->cardPoints[1] - dealState->cardPoints[2]) * -2;
    pendingSeat = dealState->declarerSeat;
    pendingBooking = static_cast<std::int16_t>(booking);
    BookGame();
    return booking;
}

// --- The saved run ---------------------------------------------------------------------------

namespace {

// The run's fields as read, checked before any of them reaches the controller.
struct SkatRun {
    // WalkRun is compiled for this struct and for the controller, so names and widths must agree
    // in both. A field of another width would shift everything after it on one side.
    std::uint8_t dealCopy[kSkatDeckSize];
    std::uint8_t deck[kSkatDeckSize];
    std::int16_t dealer;
    std::int16_t bidLimits[kSkatSeats];
    std::int16_t bid, contra, re;
    std::int16_t lastTrickCards[kSkatSeats];
    std::int16_t playStyles[kSkatSeats];
    std::int16_t gameDeclared, declaration, gamesCount, lastTrickWinner, lastTrickLeader,
        doublingGames, claimActive, claimer, claimPointsOut, claimDeclarerPoints, claimContract,
        claimNullVariant, contraSeat;
    std::int32_t reservedLong;
    std::int16_t reservedShort, overbidSteps, settlementMode;
};

// The named fields take 126 bytes (64 for the two decks, 58 in 16-bit fields, 4 for reservedLong);
// the spare bytes bring the run to 160.
constexpr int kRunSpareBytes = 34;

// The one walk over the run's fields; the controller and SkatRun share the names.
template <class Level> void WalkRun(Level& level, ByteOrderCursor& io) {
    // The order and width of these calls are the stored layout. Reading, writing and
    // TransferRunLayout all follow them, so a reordered call would misread runs already saved.
    io.Bytes(level.dealCopy, kSkatDeckSize);
    io.Bytes(level.deck, kSkatDeckSize);
    io.Field(level.dealer);
    io.Field(level.bidLimits);
    for (std::int16_t* field : {&level.bid, &level.contra, &level.re})
        io.Field(*field);
    io.Field(level.lastTrickCards);
    io.Field(level.playStyles);
    for (std::int16_t* field :
         {&level.gameDeclared, &level.declaration, &level.gamesCount, &level.lastTrickWinner,
          &level.lastTrickLeader, &level.doublingGames, &level.claimActive, &level.claimer,
          &level.claimPointsOut, &level.claimDeclarerPoints, &level.claimContract,
          &level.claimNullVariant, &level.contraSeat})
        io.Field(*field);
    io.Field(level.reservedLong);
    // The settlement mode is turned with the rest: a mode kept in the other order would read
    // as a different mode.
    for (std::int16_t* field : {&level.reservedShort, &level.overbidSteps, &level.settlementMode})
        io.Field(*field);
    io.Opaque(kRunSpareBytes);
}

// 0 marks a played card's place and 33 an empty one; any other card lies once in a deal.
bool IsSoundDeal(const std::uint8_t* cards) {
    bool seen[kSkatDeckSize + 1] = {};
    for (int place = 0; place < kSkatDeckSize; ++place) {
        const int card = cards[place];
        // Must come before the lookup in seen, which has slots only up to the deck size. Cards may
        // be missing, so a deck of empty places passes, but card 17 lying twice does not.
        if (card > kSkatDeckSize + 1)
            return false;
        if (card == 0 || card == kSkatDeckSize + 1)
            continue;
        if (seen[card])
            return false;
        seen[card] = true;
    }
    return true;
}

bool IsSkatSeatOrNone(int seat) {
    return seat >= -1 && seat < kSkatSeats;
}

bool IsSkatSoundRun(const SkatRun& run) {
    if (!IsSoundDeal(run.dealCopy) || !IsSoundDeal(run.deck))
        return false;
    // The dealer must be a real seat, whereas the trick winner, trick leader, claimer and contra
    // seat may be -1 for none.
    if (run.dealer < 0 || run.dealer >= kSkatSeats)
        return false;
    for (int seat : {run.lastTrickWinner, run.lastTrickLeader, run.claimer, run.contraSeat})
        if (!IsSkatSeatOrNone(seat))
            return false;
    // A word of 0 passes as nothing declared. The cast keeps a word with its top bit set from
    // being widened to a negative number.
    return run.declaration == 0 ||
           IsValidDeclarationWord(static_cast<std::uint16_t>(run.declaration));
}

} // namespace

void SkatController::TransferRunLayout(ByteOrderCursor& io) {
    // The values land in a scratch run that is dropped, so the bytes go through the cursor without
    // touching the controller.
    SkatRun scratch{};
    WalkRun(scratch, io);
}

void SkatController::WriteRun(std::uint8_t* bytes, bool bigEndian) const {
    ByteOrderCursor io(bytes, kSkatControllerRunSize, CursorMode::kWrite, bigEndian);
    // The walk takes its level by non-const reference because reading fills it. In write mode the
    // fields are only the source, which is why the const cast is acceptable here.
    WalkRun(const_cast<SkatController&>(*this), io);
}

bool SkatController::ReadRun(const std::uint8_t* bytes, bool bigEndian) {
    SkatRun run{};
    ByteOrderCursor io(const_cast<std::uint8_t*>(bytes), kSkatControllerRunSize,
                       CursorMode::kRead, bigEndian);
    WalkRun(run, io);
    // Everything read so far sits in the local run, so an incomplete or unsound one is refused
    // with the controller unchanged.
    if (!io.Complete() || !IsSkatSoundRun(run))
        return false;
    std::memcpy(dealCopy, run.dealCopy, sizeof dealCopy);
    std::memcpy(deck, run.deck, sizeof deck);
    dealer = run.dealer;
    std::memcpy(bidLimits, run.bidLimits, sizeof bidLimits);
    bid = run.bid;
    contra = run.contra;
    re = run.re;
    std::memcpy(lastTrickCards, run.lastTrickCards, sizeof lastTrickCards);
    // The styles belong to the run, but strategyCodes and the player's seat profiles do not and
    // stay as they are.
    std::memcpy(playStyles, run.playStyles, sizeof playStyles);
    gameDeclared = run.gameDeclared;
    declaration = run.declaration;
    gamesCount = run.gamesCount;
    lastTrickWinner = run.lastTrickWinner;
    lastTrickLeader = run.lastTrickLeader;
    doublingGames = run.doublingGames;
    claimActive = run.claimActive;
    claimer = run.claimer;
    claimPointsOut = run.claimPointsOut;
    claimDeclarerPoints = run.claimDeclarerPoints;
    claimContract = run.claimContract;
    claimNullVariant = run.claimNullVariant;
    contraSeat = run.contraSeat;
    reservedLong = run.reservedLong;
    reservedShort = run.reservedShort;
    overbidSteps = run.overbidSteps;
    settlementMode = run.settlementMode;
    // The local run has no place for the spare bytes, so the controller's are set to zero instead
    // of keeping older contents.
    std::memset(reservedBytes, 0, sizeof reservedBytes);
    return true;
}
