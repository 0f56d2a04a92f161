// The Skat controller from the first trick to the last: the card of a computer seat chosen by
// its route and played into every view, the card of the human or a peer checked and taken, the
// completed trick booked, concessions and claims, and the helpers of the table pane (the
// suggested card, the trick winner so far, the last trick) that change nothing.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStatePlay.h"
#include "games/skat/SkatPlaySnapshot.h"
#include "games/skat/SkatReasonCodes.h"
#include "platform/Alerts.h"
#include "platform/Handles.h"
#include "platform/StringListIds.h"
#include "records/SettingsLayout.h"
#include "settings/RecordCleanUp.h"

namespace {
constexpr int kGroups = 4; // by SkatGameType
constexpr int kRoles = static_cast<int>(SkatCardRole::kCount);
constexpr int kRoutes = static_cast<int>(SkatCardRoute::kCount);

const char* const kGroupNames[kGroups] = {"Null", "Grand", "suit game", "Ramsch"};
const char* const kRoleNames[kRoles] = {"declarer", "defender", "Ramsch seat"};
// The engine's routes, then the computer player's routines: a card of the player's route is
// booked to the routine that declined it.
constexpr int kPlayerRoutines = static_cast<int>(SkatPlayRoutine::kCount);
const char* const kRouteNames[kRoutes + kPlayerRoutines] = {
    "none",           "ChooseAndPlayCard", "DeclarerNullCard", "DeclarerGrandCard",
    "DeclarerSuitCard", "DefenderNullCard", "DefenderCard",    "RamschCard",
    // SkatPlayRoutine
    "ChooseAndPlayCard", "PlaySuitGameAsDeclarer", "PlaySuitGameEndAsDeclarer",
    "PlayGrandAsDeclarer", "ChooseCard", "FollowAsDefender", "PlayWhenVoid", "LeadInEndGame",
    "FollowInEndGame", "PlayVoidInEndGame", "LeadAgainstGrand", "FollowAgainstGrand",
    "FollowInMiddleGame", "LeadInRamsch", "FollowSuitInRamsch", "DiscardInRamsch",
    "no game kind",
};
static_assert(kGroups <= CardFallbackCounts::kMaxGroups);
static_assert(kRoles <= CardFallbackCounts::kMaxRoles);
static_assert(kRoutes + kPlayerRoutines <= CardFallbackCounts::kMaxRoutines);

void ProgrammingError(const char* tag) {
    StopAlert(StringList::kErrors, StringList::kProgrammingError, tag);
}

bool IsPlainCard(int card) {
    return card >= 1 && card <= 32;
}
int SuitOfCard(int card) {
    return (card - 1) / 8;
}

// Which route chooses the card: codes below 9 go the engine's way as 9-18 do, since a seat
// that nobody chooses for would keep the table waiting.
SkatCardRoute RouteOf(int gameType, bool declarer, int code, bool actForSeat) {
    switch (gameType) {
    case kSkatNull:
        return declarer ? SkatCardRoute::kDeclarerNullCard : SkatCardRoute::kDefenderNullCard;
    case kSkatGrand:
        if (declarer)
            return code > 18 ? SkatCardRoute::kPlayer : SkatCardRoute::kDeclarerGrandCard;
        return code >= 19 && actForSeat ? SkatCardRoute::kPlayer : SkatCardRoute::kDefenderCard;
    case kSkatSuitGame:
        if (declarer)
            return code >= 19 ? SkatCardRoute::kPlayer : SkatCardRoute::kDeclarerSuitCard;
        return code > 18 ? SkatCardRoute::kPlayer : SkatCardRoute::kDefenderCard;
    case kSkatRamsch:
        if (declarer)
            return SkatCardRoute::kNone;
        return code >= 24 ? SkatCardRoute::kPlayer : SkatCardRoute::kRamschCard;
    default:
        return SkatCardRoute::kNone;
    }
}

int RunEngineRoute(SkatController& game, SkatCardRoute route, SkatDealState& state) {
    switch (route) {
    case SkatCardRoute::kDeclarerNullCard:
        return DeclarerNullCard(state);
    case SkatCardRoute::kDeclarerGrandCard:
        return DeclarerGrandCard(state);
    case SkatCardRoute::kDeclarerSuitCard:
        return DeclarerSuitCard(state);
    case SkatCardRoute::kDefenderNullCard:
        return DefenderNullCard(state);
    case SkatCardRoute::kDefenderCard:
        return DefenderCard(game, state, state.gameType == kSkatSuitGame);
    case SkatCardRoute::kRamschCard:
        return RamschCard(state);
    default:
        return 0;
    }
}

int PhaseOfTrick(int trick) {
    return trick <= 3 ? 0 : trick < 8 ? 1 : 2;
}

// The place of a card (SkatRankOrder) among the record's twelve; the record holds the
// natural order in Null. -1 when it is not there.
int FindPlace(const SkatSeatRecord& record, int skatCard, bool natural) {
    const int wanted = natural ? FromSkatRankOrder(skatCard) : skatCard;
    for (int p = 0; p < kSkatRecordPlaces; ++p)
        if (IsPlainCard(wanted) && record.Places()[p] == wanted)
            return p;
    return -1;
}

// A card's rank in the order the fall-back plays from: plain cards before trumps, low before
// high (7 8 9 Queen King Ten Ace Jack outside Null, 7 8 9 Ten Jack Queen King Ace in Null),
// Diamonds before Clubs on a tie.
int FallbackOrder(ComputerPlayer& player, int playerCard, bool nullGame) {
    const int natural = FromSkatRankOrder(FromPlayerCardCode(playerCard));
    const int suit = SuitOfCard(natural);
    if (nullGame)
        return ((natural - 1) % 8) * 4 + suit;
    const int skatK = (ToSkatRankOrder(natural) - 1) % 8;
    return (player.IsTrump(playerCard) ? 100 : 0) + skatK * 4 + suit;
}

} // namespace

const FallbackNames kSkatFallbackNames = {kGroupNames, kGroups, kRoleNames,
                                          kRoles,      kRouteNames, kRoutes + kPlayerRoutines};

int SkatFallbackRoutine(SkatPlayRoutine routine) {
    return kRoutes + static_cast<int>(routine);
}

// --- the state of play ---

int SkatController::GetTrickNumber() {
    return dealState ? dealState->trickNumber : 0;
}

bool SkatController::IsGameDecided() {
    if (!dealState)
        return false;
    const SkatDealState& state = *dealState;
    if (state.trickNumber > 10)
        return true;
    if (state.gameType == kSkatNull)
        return state.tookTrick[0] != 0;
    if (state.gameType == kSkatRamsch)
        return false;
    return (declaration & kDeclOuvert) && state.cardPoints[1] > 0;
}

int SkatController::SeatToPlay() const {
    if (!dealState || !IsSeat(dealState->trickLeader))
        return -1;
    for (int n = 0; n < kSkatSeats; ++n) {
        const int seat = (dealState->trickLeader + n) % kSkatSeats;
        if (!dealState->trickCards[seat])
            return seat;
    }
    return -1;
}

namespace {

// Whether the seat holds a card that follows the plain suit (a Jack only in Null).
bool HoldsPlainSuit(const SkatDealState& state, int seat, int suit) {
    for (std::uint8_t card : state.seatRecords[seat].handPlaces) {
        if (!card)
            continue;
        const int skatCard = state.gameType == kSkatNull ? ToSkatRankOrder(card) : card;
        if ((skatCard - 1) >> 3 == suit && (state.gameType == kSkatNull || (skatCard & 7) != 0))
            return true;
    }
    return false;
}

// Whether the player's game is the deal state's kind of game, and a suit game's trump suit the
// one the declaration names.
bool IsPlayerGameDeclared(const SkatDealState& state, const GameType& type,
                          SkatDeclarationWord declaration) {
    const int kind = static_cast<int>(type.word) & kWordKindMask;
    // A suit game names its trump suit; Grand and Ramsch hold the trump group (4) there.
    constexpr int kNoSuit = 4;
    switch (state.gameType) {
    case kSkatNull:
        // One of the four Null games: plain, hand, ouvert, ouvert hand.
        return type.word == kWordNull || type.word == (kWordNull | kWordNullHand) ||
               type.word == (kWordNull | kWordNullOuvert) ||
               type.word == (kWordNull | kWordNullOuvertHand);
    case kSkatGrand:
        return kind == kWordGrand && type.trumpSuit == kNoSuit;
    case kSkatRamsch:
        return kind == kWordRamsch && type.trumpSuit == kNoSuit;
    case kSkatSuitGame:
        for (int suit = 0; suit < 4; ++suit)
            if (declaration & (kDeclDiamonds << suit))
                return kind == kWordSuit && type.trumpSuit == suit;
        return false;
    default:
        return false;
    }
}

// The parties' card points are the points of the tricks played to their end, and in every game
// but Ramsch the skat's, which the declarer holds from the start (a Null game, won or lost by
// its tricks, may count them without the skat until its first trick ends).
bool AreCardPointsOfTricks(const SkatDealState& state, const TrickGameCore& player,
                           const std::uint8_t* deck) {
    int points = 0;
    for (int t = 0; t + 1 < player.trickNumber && t < kTrickCount; ++t)
        for (int seat = 0; seat < kSkatSeats; ++seat)
            if (const int code = player.tricks[t].cards[seat])
                points += SkatCardPoints(FromPlayerCardCode(code));
    int skat = 0;
    for (int place : {30, 31})
        if (deck[place] >= 1 && deck[place] <= kSkatDeckSize)
            skat += SkatCardPoints(ToSkatRankOrder(deck[place]));
    const int counted = state.cardPoints[0] + state.cardPoints[1] + state.cardPoints[2];
    if (state.gameType == kSkatRamsch)
        return counted == points;
    return counted == points + skat || (state.gameType == kSkatNull && counted == points);
}

// Every void a card of the tricks showed is marked, and no seat is marked void in a suit it
// holds.
bool AreVoidsShown(const SkatDealState& state, const TrickGameCore& player) {
    SkatDealState shown = state;
    std::memset(shown.voidSuits, 0, sizeof shown.voidSuits);
    const int tricks = std::min<int>(state.trickNumber, kTrickCount);
    for (int t = 0; t < tricks; ++t) {
        const TrickRecord& trick = player.tricks[t];
        if (trick.leader < 0 || trick.leader >= kSkatSeats)
            continue;
        for (int seat = 0; seat < kSkatSeats; ++seat)
            shown.trickCards[seat] =
                static_cast<std::uint8_t>(trick.cards[seat] ? FromPlayerCardCode(trick.cards[seat]) : 0);
        shown.trickLeader = static_cast<std::uint8_t>(trick.leader);
        for (int seat = 0; seat < kSkatSeats; ++seat) {
            shown.handledSeat = static_cast<std::uint8_t>(seat);
            NoteVoidAfterCard(shown);
        }
    }
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        if ((state.voidSuits[seat] & shown.voidSuits[seat]) != shown.voidSuits[seat] ||
            state.voidSuits[seat] > 15)
            return false;
        for (int suit = 0; suit < 4; ++suit)
            if ((state.voidSuits[seat] >> suit & 1) && HoldsPlainSuit(state, seat, suit))
                return false;
    }
    return true;
}

} // namespace

bool SkatController::IsTrickStateInStep() const {
    if (!dealState || !player)
        return false;
    const SkatDealState& state = *dealState;
    // A broken claim ends the game (trick number 11) with the player's count where it stood.
    const bool over = state.trickNumber == 11;
    if (state.trickNumber < 1 || state.trickNumber > 11 || player->leader != state.trickLeader ||
        (over ? player->trickNumber < 1 || player->trickNumber > 11
              : player->trickNumber != state.trickNumber))
        return false;
    // The player plays the kind of game declared (a suit game in the declared suit), with the
    // declarer's party.
    if (!IsPlayerGameDeclared(state, player->gameType, declaration) ||
        player->declarer != state.declarerSeat)
        return false;
    // The declarer's record plays the game's trumps, as the work record does.
    if (state.declarerSeat < kSkatSeats &&
        state.seatRecords[state.declarerSeat].trumpSuit != state.workRecord.trumpSuit)
        return false;
    // The cards the player saw played, and the skat, as the by-rank tables mark them: a card
    // played in a Null game by its natural order, every other card by its Skat order.
    bool seen[kSkatDeckSize + 1] = {};
    std::uint8_t played[8] = {};
    std::uint8_t playedOrSkat[8] = {};
    int playedCount = 0;
    for (int natural = 1; natural <= kSkatDeckSize; ++natural) {
        const int card = ToSkatRankOrder(natural);
        const int code = ToPlayerCardCode(card);
        seen[natural] = (player->playedMasks[code & 7] >> (2 * ((code - 1) / 8)) & 1) != 0;
        const int marked = state.gameType == kSkatNull ? natural : card;
        if (seen[natural]) {
            played[marked & 7] |= static_cast<std::uint8_t>(1 << ((marked - 1) >> 3));
            playedOrSkat[marked & 7] |= static_cast<std::uint8_t>(1 << ((marked - 1) >> 3));
            ++playedCount;
        }
        if (natural == deck[30] || natural == deck[31])
            playedOrSkat[card & 7] |= static_cast<std::uint8_t>(1 << ((card - 1) >> 3));
    }
    int jacksGone = 0;
    for (int k = 0; k < 8; ++k) {
        const int marked = state.playedByRank[k];
        if ((marked & played[k]) != played[k] || (marked & ~playedOrSkat[k]) != 0 ||
            (state.goneByRank[k] & marked) != marked)
            return false;
    }
    for (int suit = 0; suit < 4; ++suit)
        jacksGone += state.goneByRank[0] >> suit & 1;
    // Each card marked gone at rank 0 counted once; in a Null game a skat Jack (Skat order) and
    // a played Ace (natural order) of one suit share their mark.
    const int shared = state.gameType == kSkatNull ? 2 : 0;
    if (state.jacksGone < jacksGone || state.jacksGone > jacksGone + shared ||
        state.jacksPlayed != state.jacksGone)
        return false;
    // The cards on the table run from the trick's leader, each one played and the player's.
    // Until the first card of the game the trick places hold the skat put away, which the
    // first trick clears.
    const bool skatOnTable = state.trickNumber == 1 && playedCount == 0;
    int onTable = 0;
    for (int n = 0; n < kSkatSeats && !skatOnTable; ++n) {
        const int seat = (state.trickLeader + n) % kSkatSeats;
        const int card = state.trickCards[seat];
        const int code = card ? ToPlayerCardCode(card) : 0;
        if (player->trickCards[seat] != code)
            return false;
        if (state.gameType == kSkatNull &&
            state.trickCardsNatural[seat] != (card ? FromSkatRankOrder(card) : 0))
            return false;
        if (!card)
            continue;
        if (onTable != n || !seen[FromSkatRankOrder(card)])
            return false;
        ++onTable;
    }
    const int before = 3 * (state.trickNumber - 1);
    const bool inStep = onTable == 3 ? playedCount == before || playedCount == before + 3
                                     : playedCount == before + onTable;
    if (state.trickNumber <= 10 && (!inStep || !AreCardPointsOfTricks(state, *player, deck)))
        return false;
    return AreVoidsShown(state, *player);
}

void SkatController::ClearTrick() {
    if (dealState) {
        std::memset(dealState->trickCards, 0, sizeof dealState->trickCards);
        std::memset(dealState->trickCardsNatural, 0, sizeof dealState->trickCardsNatural);
    }
    if (player)
        std::fill(std::begin(player->trickCards), std::end(player->trickCards), std::int16_t{0});
}

void SkatController::BeginTurn(bool clearFirst) {
    if (!dealState)
        return;
    dealState->claimDepth = 0;
    if (statisticsMode == 1 && StatisticsKept() && !IsGameDecided())
        RunStatisticsTrick();
    if (dealState->gameType == kSkatNull && dealState->trickNumber == 1)
        dealState->nullLeadSuit = 7;
    if (clearFirst)
        ClearTrick();
}

// --- a computer seat's card ---

bool SkatController::PlayComputerSeat(int seat, std::uint8_t* claim) {
    if (claim)
        *claim = 0;
    if (!dealState || !IsSeat(seat) || seatKinds[seat] == 0)
        return false;
    const int acting = NextSkatSeat(seat);
    if (acting != dealState->declarerSeat || dealState->gameType == kSkatRamsch)
        PlayOtherCard(seat, false, claim);
    else
        PlayDeclarerCard(seat, false, claim);
    return true;
}

bool SkatController::PlayComputerSeatCard(int seat, std::uint8_t* claim) {
    if (claim)
        *claim = 0;
    if (!dealState || !IsSeat(seat) || seatKinds[seat] == 0)
        return false;
    if (seat != dealState->declarerSeat || dealState->gameType == kSkatRamsch)
        PlayOtherCard(seat, true, claim);
    else
        PlayDeclarerCard(seat, true, claim);
    return true;
}

// The seat whose card slots 30 and 31 play (the given one or the seat after it), or -1 when
// it is not that seat's turn.
int SkatController::ActingSeat(int seat, bool actForSeat, std::uint8_t* claim) const {
    if (claim)
        *claim = 0;
    if (!dealState || !player || !IsSeat(seat))
        return -1;
    const int acting = actForSeat ? seat : NextSkatSeat(seat);
    return SeatToPlay() == acting ? acting : -1;
}

bool SkatController::PlayDeclarerCard(int seat, bool actForSeat, std::uint8_t* claim) {
    const int acting = ActingSeat(seat, actForSeat, claim);
    if (acting < 0)
        return false;
    SkatDealState& state = *dealState;
    if (state.gameType == kSkatRamsch) {
        ProgrammingError("Ramsch 1");
        return false;
    }
    state.workRecord = state.seatRecords[acting];
    state.handledSeat = static_cast<std::uint8_t>(acting);
    const SkatCardRoute route = RouteOf(state.gameType, true, strategyCodes[acting], actForSeat);
    const bool played =
        PlayByRoute(acting, route, SkatCardRole::kDeclarer, state.workRecord, claim);
    state.seatRecords[acting] = state.workRecord;
    return played;
}

namespace {

// The reason a card of the deal-state engine is logged with: the engine's plan for the game and
// the seat's role.
int EngineRouteReason(SkatCardRoute route) {
    switch (route) {
    case SkatCardRoute::kDeclarerNullCard:
        return Reason(SkatReason::NullDeclarerPlan);
    case SkatCardRoute::kDefenderNullCard:
        return Reason(SkatReason::NullDefenderPlan);
    case SkatCardRoute::kDefenderCard:
        return Reason(SkatReason::DefenderPlan);
    case SkatCardRoute::kRamschCard:
        return Reason(SkatReason::RamschPlan);
    default:
        return Reason(SkatReason::DeclarerPlan);
    }
}

} // namespace

bool SkatController::PlayOtherCard(int seat, bool actForSeat, std::uint8_t* claim) {
    const int acting = ActingSeat(seat, actForSeat, claim);
    if (acting < 0)
        return false;
    SkatDealState& state = *dealState;
    const bool ramsch = state.gameType == kSkatRamsch;
    // The engine's defenders read the declarer's hand in workRecord.
    if (!ramsch && IsSeat(state.declarerSeat))
        state.workRecord = state.seatRecords[state.declarerSeat];
    state.secondWorkRecord = state.seatRecords[acting];
    state.handledSeat = static_cast<std::uint8_t>(acting);
    const SkatCardRoute route = RouteOf(state.gameType, false, strategyCodes[seat], actForSeat);
    const SkatCardRole role = ramsch ? SkatCardRole::kRamschSeat : SkatCardRole::kDefender;
    const bool played = PlayByRoute(acting, route, role, state.secondWorkRecord, claim);
    state.seatRecords[acting] = state.secondWorkRecord;
    if (played && claim && state.gameType == kSkatNull)
        *claim = player->CheckNullGameSuits() ? 1 : 0;
    return played;
}

bool SkatController::PlayByRoute(int seat, SkatCardRoute route, SkatCardRole role,
                                 SkatSeatRecord& record, std::uint8_t* claim) {
    SkatDealState& state = *dealState;
    auto* computer = static_cast<SkatComputerPlayer*>(player);
    bool played = false;
    if (route == SkatCardRoute::kPlayer) {
        played = PlayWithPlayer(seat, role == SkatCardRole::kDeclarer, claim);
    } else if (route != SkatCardRoute::kNone) {
        SkatDealState before{};
        if (engineTurnObserver)
            before = state;
        if (RunEngineRoute(*this, route, state) == kSkatCardRefused)
            ++engineRefusals;
        if (engineTurnObserver)
            engineTurnObserver(route, before, state);
        if (state.gameType == kSkatNull && state.trickCardsNatural[seat])
            state.trickCards[seat] =
                static_cast<std::uint8_t>(ToSkatRankOrder(state.trickCardsNatural[seat]));
        played = IsPlainCard(state.trickCards[seat]);
        // The engine chose: the computer player learns the card, logged with the engine's plan.
        if (played && !player->trickCards[seat]) {
            computer->PrepareSeat(seat);
            computer->dryRun = 0;
            if (!computer->PlayChosenCard(seat, ToPlayerCardCode(state.trickCards[seat]),
                                          EngineRouteReason(route)))
                ProgrammingError("ESP card OOP");
        }
    }
    const int routine = route == SkatCardRoute::kPlayer
                            ? SkatFallbackRoutine(computer->lastRoutine)
                            : static_cast<int>(route);
    playFallbacks.CountCard(state.gameType, PhaseOfTrick(state.trickNumber),
                            static_cast<int>(role), routine, !played);
    if (!played)
        played = PlayLowestLegalCard(seat, record);
    if (played)
        AfterSeatCard(seat);
    return played;
}

bool SkatController::PlayWithPlayer(int seat, bool declarer, std::uint8_t* claim) {
    if (!dealState || !player || !IsSeat(seat))
        return false;
    SkatDealState& state = *dealState;
    const int type = state.gameType;
    const bool served = type == kSkatSuitGame || type == kSkatGrand ||
                        (!declarer && type == kSkatRamsch);
    if (served) {
        auto* computer = static_cast<SkatComputerPlayer*>(player);
        computer->PrepareSeat(seat);
        computer->ChooseAndPlayCard(seat, claim);
    }
    return TransferPlayerCard(seat, declarer ? state.workRecord : state.secondWorkRecord);
}

// The card the computer player put into its trick place for the seat, played from the record.
bool SkatController::TransferPlayerCard(int seat, SkatSeatRecord& record) {
    SkatDealState& state = *dealState;
    const int card = player->trickCards[seat];
    if (!IsCardCode(card))
        return false;
    const int skatCard = FromPlayerCardCode(card);
    const int place = FindPlace(record, skatCard, state.gameType == kSkatNull);
    if (place < 0) {
        DebugBox(" wrong transfer :", skatCard);
        return false;
    }
    state.handledSeat = static_cast<std::uint8_t>(seat);
    PlayCardAtPlace(state, record, place);
    return true;
}

// The last resort: the seat's lowest legal card in the game's order, into both views.
bool SkatController::PlayLowestLegalCard(int seat, SkatSeatRecord& record) {
    auto* computer = static_cast<SkatComputerPlayer*>(player);
    const bool nullGame = dealState->gameType == kSkatNull;
    if (player->trickCards[seat])
        return TransferPlayerCard(seat, record);
    int best = 0;
    int bestOrder = 0;
    for (std::uint8_t card : player->seats[seat].hand) {
        if (!IsCardCode(card) || player->IsLegalCard(seat, card) != 1)
            continue;
        const int order = FallbackOrder(*player, card, nullGame);
        if (!best || order < bestOrder) {
            best = card;
            bestOrder = order;
        }
    }
    if (!best) {
        DebugBox("No legal card", seat);
        return false;
    }
    computer->PrepareSeat(seat);
    if (!computer->PlayCardIfHeld(seat, best, Reason(ReasonCode::Lowest)))
        return false;
    return TransferPlayerCard(seat, record);
}

// After a seat's card reached both views: the void it shows, the Null lead, and its place
// in the display row emptied.
void SkatController::AfterSeatCard(int seat) {
    SkatDealState& state = *dealState;
    state.handledSeat = static_cast<std::uint8_t>(seat);
    NoteVoidAfterCard(state);
    const int natural = FromSkatRankOrder(state.trickCards[seat]);
    NoteNullLead(state, natural);
    for (int p = 0; p < 10; ++p)
        if (deck[seat * 10 + p] == natural)
            deck[seat * 10 + p] = 0;
    // The game's first card starts the game.
    if (state.trickNumber == 1 &&
        (state.trickCards[0] != 0) + (state.trickCards[1] != 0) + (state.trickCards[2] != 0) == 1)
        OnNextGame();
}

bool SkatController::PlayComputerTurns(std::uint8_t* claim, int* claimerOut) {
    if (claim)
        *claim = 0;
    if (claimerOut)
        *claimerOut = -1;
    if (!dealState || !player)
        return false;
    BeginTurn(true);
    if (IsRemoteTable(0))
        return true;
    const int claimed = PlayAnsweringSeats();
    if (claimerOut)
        *claimerOut = claimed;
    return true;
}

// The computer seats due, from the seat to move to the first seat that is not a computer's;
// answers the last seat that claimed (the declarer for a Null claim), or -1.
int SkatController::PlayAnsweringSeats() {
    int claimed = -1;
    for (int seat = SeatToPlay(); seat >= 0 && seatKinds[seat] != 0; seat = SeatToPlay()) {
        std::uint8_t claim = 0;
        if (!PlayComputerSeatCard(seat, &claim) || !dealState->trickCards[seat])
            break;
        if (claim)
            claimed = dealState->gameType == kSkatNull ? dealState->declarerSeat : seat;
    }
    return claimed;
}

// --- a card from outside ---

bool SkatController::PlayHumanCard(int card, int* claimerOut) {
    if (claimerOut)
        *claimerOut = -1;
    if (!TakeOutsideCard(0, card, false))
        return false;
    if (IsRemoteTable(0))
        return true;
    const int claimed = PlayAnsweringSeats();
    if (claimerOut)
        *claimerOut = claimed;
    return true;
}

bool SkatController::PlayNetworkCard(int card, int seat) {
    if (!TakeOutsideCard(seat, card, true))
        return false;
    dealState->reserved129 = 255;
    return true;
}

SkatController::Misplay SkatController::JudgeMisplay(int seat, bool houseRule) const {
    Misplay misplay;
    misplay.endsGame = (settings && settings->skatIllegalCardLoses) || houseRule;
    if (!dealState)
        return misplay;
    misplay.declaringSide = dealState->declarerSeat == seat;
    misplay.tricksToOwnSide =
        dealState->gameType == kSkatNull || dealState->gameType == kSkatRamsch;
    return misplay;
}

bool SkatController::CanPlayCard(int seat, int card) {
    if (!dealState || !player || !IsSeat(seat) || !IsPlainCard(card) || IsGameDecided() ||
        SeatToPlay() != seat)
        return false;
    const int skatCard = ToSkatRankOrder(card);
    if (FindPlace(dealState->seatRecords[seat], skatCard, dealState->gameType == kSkatNull) < 0)
        return false;
    return player->IsLegalCard(seat, ToPlayerCardCode(skatCard)) == 1;
}

bool SkatController::TakeOutsideCard(int seat, int card, bool network) {
    if (!dealState || !player || !IsSeat(seat) || !IsPlainCard(card) || IsGameDecided() ||
        SeatToPlay() != seat)
        return false;
    SkatDealState& state = *dealState;
    const int skatCard = ToSkatRankOrder(card);
    const int playerCard = ToPlayerCardCode(skatCard);
    SkatSeatRecord& record = state.seatRecords[seat];
    const int place = FindPlace(record, skatCard, state.gameType == kSkatNull);
    if (place < 0)
        return false;
    if (player->IsLegalCard(seat, playerCard) != 1) {
        if (network)
            ProgrammingError("Richtige Karte");
        return false;
    }
    state.handledSeat = static_cast<std::uint8_t>(seat);
    PlayCardAtPlace(state, record, place);
    if (seat != state.declarerSeat || state.gameType == kSkatRamsch)
        state.secondWorkRecord = record;
    else
        state.workRecord = record;
    AfterSeatCard(seat);
    auto* computer = static_cast<SkatComputerPlayer*>(player);
    computer->PrepareSeat(seat);
    computer->AnalysePartners(seat);
    computer->dryRun = 0;
    if (!computer->PlayCardIfHeld(seat, playerCard, Reason(ReasonCode::Human)))
        ProgrammingError(network ? "Human card OOP Netz" : "Human card OOP");
    return true;
}

void SkatController::NoteNullLead(SkatDealState& state, int card) {
    if (state.gameType != kSkatNull || state.trickLeader != 0 || state.declarerSeat == 0 ||
        state.nullLeadSuit != 7 || !IsPlainCard(card) || !state.trickCards[0])
        return;
    state.nullLeadSuit = static_cast<std::uint8_t>(SuitOfCard(card));
}

// --- the end of a trick ---

const TrickRecord* SkatController::TakenTrickOnTable() const {
    if (!dealState || !player || SeatToPlay() != -1)
        return nullptr;
    // The trick's last card took it: the player counts the next trick already, and its record
    // of the trick before holds the cards that lie on the table (a card falls once a deal).
    const int number = player->trickNumber;
    if (number < 2 || number - 2 >= kTrickCount)
        return nullptr;
    const TrickRecord& trick = player->tricks[number - 2];
    for (int seat = 0; seat < kSkatSeats; ++seat)
        if (!dealState->trickCards[seat] || !player->trickCards[seat] ||
            trick.cards[seat] != player->trickCards[seat])
            return nullptr;
    return &trick;
}

bool SkatController::IsTrickTaken() const {
    return TakenTrickOnTable() != nullptr;
}

int SkatController::LeaderOfShownTrick() const {
    if (!dealState)
        return -1;
    const TrickRecord* taken = TakenTrickOnTable();
    return taken ? taken->leader : dealState->trickLeader;
}

void SkatController::RecordLastTrick() {
    const TrickRecord* taken = TakenTrickOnTable();
    if (!taken)
        return;
    for (int seat = 0; seat < kSkatSeats; ++seat)
        lastTrickCards[seat] =
            static_cast<std::int16_t>(FromSkatRankOrder(dealState->trickCards[seat]));
    lastTrickLeader = taken->leader;
    lastTrickWinner = dealState->trickLeader;
}

void SkatController::CompleteTrick() {
    if (!dealState || !player || SeatToPlay() != -1 || IsTrickTaken())
        return;
    SkatDealState& state = *dealState;
    player->EndTrick(nullptr);
    const int winner = player->leader;
    if (!IsSeat(winner))
        return;
    state.trickLeader = static_cast<std::uint8_t>(winner);
    const bool ramsch = state.gameType == kSkatRamsch;
    const int party = ramsch ? winner : (winner == state.declarerSeat ? 0 : 1);
    state.lastTrickPlace = 2;
    state.pointsParty = static_cast<std::uint8_t>(party);
    const int points = CountTrickPoints(state);
    ++state.trickNumber;
    if (statisticsMode == 1 && StatisticsKept())
        CountTrickStatistics(winner, points, false);
    // A claim the trick broke ends the game with the points as they stood at the claim.
    if (claimActive && state.gameType != kSkatNull && winner != claimer) {
        state.trickNumber = 11;
        if (ramsch) {
            if (IsSeat(claimer)) {
                const int booked = state.cardPoints[0] + state.cardPoints[1] + state.cardPoints[2];
                state.cardPoints[claimer] =
                    static_cast<std::uint8_t>(state.cardPoints[claimer] + 120 - booked);
                state.tookTrick[claimer] = 1;
            }
        } else {
            state.cardPoints[0] = static_cast<std::uint8_t>(claimDeclarerPoints);
            state.cardPoints[1] = static_cast<std::uint8_t>(120 - claimDeclarerPoints);
            state.tookTrick[1] = 1;
        }
    }
}

// The trick's count for seat 0's statistics: seat 0 as declarer, as a defender, or its fellow
// defender took it. The statistics trick books into the counters what the computer would have
// taken in seat 0's place.
void SkatController::CountTrickStatistics(int winner, int points, bool simulated) {
    const SkatDealState& state = *dealState;
    SettingsBody* kept = StatisticsKept();
    if (state.gameType == kSkatRamsch || !kept)
        return;
    // The person's tricks as declarer or defender, and its partner's.
    const int person = statisticsSeat;
    int entry = -1;
    if (winner == person)
        entry = state.declarerSeat == person ? 0 : 1;
    else if (winner != state.declarerSeat && state.declarerSeat != person)
        entry = 2;
    if (entry < 0)
        return;
    const bool withPoints = state.gameType == kSkatSuitGame || state.gameType == kSkatGrand;
    // Counters read from a file may stand at the top of their range: they stop there.
    if (simulated) {
        AddToCounter(&kept->statisticsCounters[58 + entry], 1);
        if (withPoints)
            AddToCounter(&kept->statisticsCounters[61 + entry], points);
    } else {
        AddToCounter(&kept->statistics[4 + entry], 1);
        if (withPoints)
            AddToCounter(&kept->statistics[7 + entry], points);
    }
}

void SkatController::SetTrickWinner(int seat) {
    if (!dealState || !IsSeat(seat))
        return;
    CompleteTrick();
    RecordLastTrick();
    dealState->trickLeader = static_cast<std::uint8_t>(seat);
    lastTrickWinner = static_cast<std::int16_t>(seat);
    if (player) {
        player->leader = static_cast<std::int16_t>(seat);
        player->seatToMove = static_cast<std::int16_t>(seat);
    }
}

void SkatController::GetLastTrick(int* first, int* second, int* third) {
    if (first)
        *first = lastTrickCards[0];
    if (second)
        *second = lastTrickCards[1];
    if (third)
        *third = lastTrickCards[2];
}

void SkatController::GetTrickCard(int seat, int* card) {
    if (!card)
        return;
    *card = 0;
    if (!IsSeat(seat) || !dealState)
        return;
    const SkatDealState& state = *dealState;
    *card = state.gameType == kSkatNull ? state.trickCardsNatural[seat]
                                        : FromSkatRankOrder(state.trickCards[seat]);
}

void SkatController::CopyForSimulation(SkatController& other) const {
    other.dealer = dealer;
    std::copy(std::begin(bidLimits), std::end(bidLimits), std::begin(other.bidLimits));
    other.bid = bid;
    other.contra = contra;
    other.re = re;
    other.gameDeclared = gameDeclared;
    other.declaration = declaration;
    other.gamesCount = gamesCount;
    other.lastTrickWinner = lastTrickWinner;
    other.lastTrickLeader = lastTrickLeader;
    other.doublingGames = doublingGames;
    if (player && other.player && player != other.player)
        SkatPlayerCopy(static_cast<SkatComputerPlayer*>(other.player),
                       static_cast<const SkatComputerPlayer*>(player));
}

// --- the pane's helpers, which leave everything as it was ---

bool SkatController::DidHumanWinTrick() {
    return TrickWinnerSoFar() == 0;
}

// The computer player's rule is no const operation: it is asked on a snapshot that puts
// everything back, so the controller is left as it was.
int SkatController::TrickWinnerSoFar() const {
    if (!dealState || !player)
        return -1;
    if (IsTrickTaken())
        return dealState->trickLeader;
    int last = -1;
    for (int n = 0; n < kSkatSeats; ++n) {
        const int seat = (dealState->trickLeader + n) % kSkatSeats;
        if (dealState->trickCards[seat])
            last = seat;
    }
    if (last < 0)
        return -1;
    SkatPlaySnapshot snapshot(const_cast<SkatController&>(*this));
    const int winner = player->GetTrickWinnerSoFar(last);
    snapshot.Restore();
    return winner;
}

int SkatController::SuggestCard(std::uint8_t* found) {
    if (found)
        *found = 0;
    if (!dealState || !player || SeatToPlay() != 0 || IsGameDecided())
        return 0;
    SkatPlaySnapshot snapshot(*this);
    dealState->handledSeat = 0;
    seatKinds[0] = 1;
    std::uint8_t claim = 0;
    PlayComputerSeatCard(0, &claim);
    const int card = FromSkatRankOrder(dealState->trickCards[0]);
    snapshot.Restore();
    if (found)
        *found = card ? 1 : 0;
    return card;
}

void SkatController::RunStatisticsTrick() {
    if (!dealState || !player || !settings)
        return;
    SkatPlaySnapshot snapshot(*this);
    std::fill(std::begin(seatKinds), std::end(seatKinds), std::uint8_t{1});
    ClearTrick();
    for (int n = 0; n < kSkatSeats; ++n) {
        std::uint8_t claim = 0;
        PlayComputerSeatCard((dealState->trickLeader + n) % kSkatSeats, &claim);
    }
    if (SeatToPlay() == -1) {
        const int winner = player->GetTrickWinnerSoFar(player->PreviousSeat(player->leader));
        int points = 0;
        for (std::uint8_t card : dealState->trickCards)
            points += SkatCardPoints(card);
        snapshot.Restore();
        CountTrickStatistics(winner, points, true);
        return;
    }
    snapshot.Restore();
}

// The judgement prepares the seat in the computer player as a move of its own would: asked on a
// snapshot that puts everything back.
bool SkatController::CanTakeRest(int seat) const {
    if (!player || !dealState || !IsSeat(seat))
        return false;
    SkatPlaySnapshot snapshot(const_cast<SkatController&>(*this));
    auto* computer = static_cast<SkatComputerPlayer*>(player);
    computer->PrepareSeat(seat);
    computer->BuildGroupEvaluation(player->seats[seat], player->gameType.trumpSuit,
                                   player->gameType.word, seat, true);
    computer->AnalysePartners(seat);
    const bool takes = computer->CanTakeRestWithTrumps(seat);
    snapshot.Restore();
    return takes;
}

// --- concessions and claims ---

bool SkatController::AwardRemainingPoints(int seat, bool all) {
    if (!dealState || !IsSeat(seat))
        return false;
    SkatDealState& state = *dealState;
    if (state.gameType == kSkatRamsch) {
        // A claim made or accepted gives the claimer the rest, whoever gives in to it.
        const int taker = IsSeat(claimer) ? claimer : seat;
        const int booked = state.cardPoints[0] + state.cardPoints[1] + state.cardPoints[2];
        state.cardPoints[taker] = static_cast<std::uint8_t>(state.cardPoints[taker] + 120 - booked);
        state.tookTrick[taker] = 1;
        return false;
    }
    if (seat == state.declarerSeat) {
        state.tookTrick[1] = 1;
        if (all)
            state.cardPoints[0] = 0;
        return true;
    }
    if (state.gameType != kSkatNull) {
        state.cardPoints[0] = static_cast<std::uint8_t>(all ? 120 : 120 - state.cardPoints[1]);
        state.tookTrick[0] = 1;
    }
    return false;
}

bool SkatController::ClaimRest(int seat) {
    if (!dealState || !IsSeat(seat))
        return false;
    SkatDealState& state = *dealState;
    state.trickNumber = 10;
    conceded = 1;
    if (state.gameType == kSkatRamsch || seat == state.declarerSeat) {
        AwardRemainingPoints(seat, false);
        return true;
    }
    // A defender concedes the declarer the least result that wins and reaches the bid. The
    // answer says whether the declarer gave up: here never, in Null as in the other games.
    int p = state.cardPoints[0];
    AwardRemainingPoints(seat, false);
    if (state.gameType == kSkatNull)
        return false;
    const int contract = state.workRecord.contractByte;
    if (p > 119 || (contract & kContractSchwarzAnnounced)) {
        state.schneiderFlag = 1;
        state.schwarzFlag = state.tookTrick[1] ? 0 : 1;
    } else {
        state.schneiderFlag = p > 89 || (contract & kContractSchneiderAnnounced) ? 1 : 0;
        if (!state.schneiderFlag && p < 61)
            p = 61;
        state.schwarzFlag = 0;
        state.tookTrick[1] = 1;
    }
    auto value = [&](int points) {
        state.cardPoints[0] = static_cast<std::uint8_t>(points);
        const SkatSeatRecord kept = state.workRecord;
        ComputeGameResult(false, true);
        state.workRecord = kept;
        return exactGameValue >= bid && state.gameWon == 1;
    };
    if (value(p))
        return false;
    state.schneiderFlag = 1;
    if (value(std::max(p, 91)))
        return false;
    state.schwarzFlag = 1;
    state.tookTrick[1] = 0;
    value(120);
    return false;
}

void SkatController::RecordClaim(bool, int seat) {
    if (!dealState || !IsSeat(seat))
        return;
    SkatDealState& state = *dealState;
    claimActive = 1;
    claimer = static_cast<std::int16_t>(seat);
    claimDeclarerPoints = state.cardPoints[0];
    claimPointsOut = static_cast<std::int16_t>(120 - state.cardPoints[0] - state.cardPoints[1] -
                                               state.cardPoints[2]);
    claimContract = state.workRecord.contractByte;
    claimNullVariant = state.workRecord.nullVariant;
    // Scoring puts the kept contract back.
    auto open = [&](SkatSeatRecord& record) {
        if (state.gameType == kSkatNull)
            record.nullVariant = static_cast<std::uint8_t>(record.nullVariant | kNullOuvert);
        else
            record.contractByte = static_cast<std::uint8_t>(
                record.contractByte | kContractSchneiderAnnounced | kContractSchwarzAnnounced |
                kContractOuvert);
    };
    open(state.workRecord);
    if (IsSeat(state.declarerSeat) && state.gameType != kSkatRamsch)
        open(state.seatRecords[state.declarerSeat]);
}
