#include "games/skat/SkatClaim.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStatePlay.h"
#include "games/skat/SkatPlaySnapshot.h"
#include "platform/Handles.h"

namespace {

constexpr int kClaimJackRank = 8; // k of a Jack in SkatRankOrder

bool IsCardByte(int card) {
    return card >= 1 && card <= 32;
}
int SuitOfSkatCard(int card) {
    return (card - 1) / 8;
}
int RankOf(int card) {
    return (card - 1) % 8 + 1;
}
bool IsClaimSeat(int seat) {
    return seat >= 0 && seat < kSkatSeats;
}
bool IsNull(const SkatDealState& state) {
    return state.gameType == kSkatNull;
}

// A hand card in SkatRankOrder (the records hold the natural order in Null).
int HandCard(const SkatDealState& state, int seat, int index) {
    const int card = state.seatRecords[seat].handPlaces[index];
    if (!IsCardByte(card))
        return 0;
    return IsNull(state) ? ToSkatRankOrder(card) : card;
}

int LedCard(const SkatDealState& state) {
    return IsClaimSeat(state.trickLeader) ? state.trickCards[state.trickLeader] : 0;
}

int CardsOnTable(const SkatDealState& state) {
    int n = 0;
    for (std::uint8_t card : state.trickCards)
        n += IsCardByte(card) ? 1 : 0;
    return n;
}

bool IsTrickInProgress(const SkatDealState& state) {
    const int n = CardsOnTable(state);
    return IsCardByte(LedCard(state)) && n < kSkatSeats;
}

// A seat's card by the controller's own computer move; false when none was played.
bool PlaySimulatedCard(SkatController& game, int seat) {
    std::uint8_t claim = 0;
    game.PlayComputerSeatCard(seat, &claim);
    return IsCardByte(game.dealState->trickCards[seat]);
}

// The seats after the leader that have not played make their moves, and the trick is closed
// in the computer player and the deal state; answers the winner the computer player names,
// -1 when a seat played nothing.
int FinishTrick(SkatController& game) {
    SkatDealState& state = *game.dealState;
    int last = state.trickLeader;
    for (int n = 1; n < kSkatSeats; ++n) {
        last = (state.trickLeader + n) % kSkatSeats;
        if (!IsCardByte(state.trickCards[last]) && !PlaySimulatedCard(game, last))
            return -1;
    }
    const int winner = game.player->GetTrickWinnerSoFar(last);
    if (!IsClaimSeat(winner))
        return -1;
    game.player->EndTrick(nullptr);
    state.trickLeader = static_cast<std::uint8_t>(winner);
    state.lastTrickPlace = 2;
    state.pointsParty = winner == state.declarerSeat ? 0 : 1;
    CountTrickPoints(state);
    return winner;
}

// Everything a simulation changes (deal state, computer player, the controller's seat kinds,
// codes and run), put back by its destructor. Without the room for the computer player's
// state, or without a computer player, nothing is simulated.
class SimulationScope {
  public:
    explicit SimulationScope(SkatController& game)
        : block_(game.player && game.dealState && MayAllocateObject()
                     ? NewBlock(kClaimPlayerStateSize)
                     : nullptr) {
        if (block_)
            snapshot_.emplace(game);
        if (block_)
            std::fill(std::begin(game.seatKinds), std::end(game.seatKinds), std::uint8_t{1});
    }
    ~SimulationScope() {
        if (snapshot_)
            snapshot_->Restore();
        DisposeBlock(block_);
    }
    SimulationScope(const SimulationScope&) = delete;
    SimulationScope& operator=(const SimulationScope&) = delete;
    bool Ready() const { return block_ != nullptr; }

  private:
    void* block_;
    std::optional<SkatPlaySnapshot> snapshot_;
};

// The cards of a suit (SkatRankOrder, ascending) a seat holds, Jacks left out outside Null.
std::vector<int> SuitCards(const SkatDealState& state, int seat, int suit) {
    std::vector<int> cards;
    for (int i = 0; i < kSkatHandPlaces; ++i) {
        const int card = HandCard(state, seat, i);
        if (IsCardByte(card) && SuitOfSkatCard(card) == suit && (IsNull(state) || RankOf(card) != kClaimJackRank))
            cards.push_back(card);
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

bool IsPlayed(const SkatDealState& state, int card) {
    return (state.playedByRank[RankOf(card) & 7] >> SuitOfSkatCard(card)) & 1;
}

bool Holds(const SkatDealState& state, int seat, int card) {
    for (int i = 0; i < kSkatHandPlaces; ++i)
        if (HandCard(state, seat, i) == card)
            return true;
    return false;
}

// Whether an opponent holding more than masters cards of the suit keeps, above his lowest
// masters cards (the ones he drops under the masters), one that beats the declarer's lowest
// card of the suit. Measured against that card, not against the highest missing one: once the
// masters have drawn that card, the opponent's next card may still beat the declarer's low one.
bool OpponentCanWinSuit(const SkatDealState& state, int seat, int suit, int masters, int lowest) {
    const std::vector<int> cards = SuitCards(state, seat, suit);
    if (static_cast<int>(cards.size()) <= masters)
        return false;
    for (std::size_t i = static_cast<std::size_t>(masters); i < cards.size(); ++i)
        if (RankOf(cards[i]) > RankOf(lowest))
            return true;
    return false;
}

int CountTrumps(const SkatDealState& state, int seat, int suit) {
    int n = static_cast<int>(SuitCards(state, seat, suit).size());
    for (int i = 0; i < kSkatHandPlaces; ++i) {
        const int card = HandCard(state, seat, i);
        n += IsCardByte(card) && RankOf(card) == kClaimJackRank ? 1 : 0;
    }
    return n;
}

} // namespace

// --- the suit tests ---

int CountMasterCards(const SkatDealState& state, int seat, int suit, int* rankOut) {
    int masters = 0;
    if (rankOut)
        *rankOut = 0;
    for (int k = 7; k >= 1; --k) { // Ace down to the 7
        const int card = suit * 8 + k;
        if (IsPlayed(state, card))
            continue;
        if (!Holds(state, seat, card)) {
            if (rankOut)
                *rankOut = k;
            break;
        }
        ++masters;
    }
    return masters;
}

int CountMasterJacks(const SkatDealState& state, int seat) {
    int masters = 0;
    for (int suit = 3; suit >= 0; --suit) {
        const int jack = suit * 8 + kClaimJackRank;
        if (IsPlayed(state, jack))
            continue;
        if (!Holds(state, seat, jack))
            break;
        ++masters;
    }
    return masters;
}

bool IsSuitSecure(SkatController&, SkatDealState& state, int suit) {
    const int declarer = state.declarerSeat;
    const std::vector<int> own = SuitCards(state, declarer, suit);
    const int n = static_cast<int>(own.size());
    if (n == 0)
        return true;
    const int masters = CountMasterCards(state, declarer, suit, nullptr);
    if (masters >= n)
        return true;
    for (int step = 1; step < kSkatSeats; ++step)
        if (OpponentCanWinSuit(state, (declarer + step) % kSkatSeats, suit, masters, own.front()))
            return false;
    return true;
}

bool IsTrumpSuitSecure(const SkatDealState& state, bool jacksOnly, int suit) {
    const int declarer = state.declarerSeat;
    const int masterJacks = CountMasterJacks(state, declarer);
    int ownJacks = 0;
    for (int i = 0; i < kSkatHandPlaces; ++i) {
        const int card = HandCard(state, declarer, i);
        ownJacks += IsCardByte(card) && RankOf(card) == kClaimJackRank ? 1 : 0;
    }
    if (jacksOnly)
        return masterJacks >= 4 - state.jacksPlayed - ownJacks;
    int masters = masterJacks;
    if (masterJacks + state.jacksPlayed == 4)
        masters += CountMasterCards(state, declarer, suit, nullptr);
    for (int step = 1; step < kSkatSeats; ++step)
        if (CountTrumps(state, (declarer + step) % kSkatSeats, suit) > masters)
            return false;
    return true;
}

bool IsNullSuitSecure(SkatController& game, SkatDealState& state, int suit) {
    const int declarer = state.declarerSeat;
    const int own = static_cast<int>(SuitCards(state, declarer, suit).size());
    int counted = 0;
    int spare = 0;
    int rank = 0;
    for (int k = 1; k <= 8 && counted < own; ++k) { // natural ranks from the 7 up
        const int card = ToSkatRankOrder(suit * 8 + k);
        if (Holds(state, declarer, card)) {
            ++counted;
            ++spare;
        } else if (!((state.playedByRank[k & 7] >> suit) & 1)) {
            if (spare == 0) {
                rank = k;
                break;
            }
            --spare; // covered by one of the declarer's lower cards
        }
    }
    if (counted == own)
        return true;
    for (int step = 1; step < kSkatSeats; ++step) {
        const std::vector<int> cards = SuitCards(state, (declarer + step) % kSkatSeats, suit);
        const bool needsPlay = static_cast<int>(cards.size()) > counted && !cards.empty() &&
                               RankOf(FromSkatRankOrder(cards.front())) <= rank;
        if (needsPlay && SimulateRestOfGame(game, state))
            return false;
    }
    return true;
}

// --- the simulations ---

bool SimulateCurrentTrick(SkatController& game, SkatDealState& state) {
    if (!IsTrickInProgress(state))
        return false;
    SimulationScope scope(game);
    if (!scope.Ready())
        return true; // without the room to simulate, a defender may win it
    for (std::uint8_t& code : game.strategyCodes)
        if (code > 18)
            code = 15;
    state.tookTrick[1] = 0;
    state.seatRecords[state.declarerSeat].contractByte |= 0x70;
    return FinishTrick(game) != state.declarerSeat;
}

bool SimulateRestOfGame(SkatController& game, SkatDealState& state) {
    SimulationScope scope(game);
    if (!scope.Ready())
        return true;
    const int declarer = state.declarerSeat;
    state.workRecord.nullVariant = kNullOuvert;
    state.seatRecords[declarer].nullVariant = kNullOuvert;
    if (state.trickNumber <= 1)
        state.nullLeadSuit = 7;
    for (bool first = true; state.trickNumber <= 10 && !state.tookTrick[0]; first = false) {
        if (!first || !IsTrickInProgress(state)) {
            game.ClearTrick();
            if (!PlaySimulatedCard(game, state.trickLeader))
                break;
        }
        if (FinishTrick(game) < 0)
            break;
        state.trickNumber += 1;
    }
    return state.tookTrick[0] != 0;
}

// --- the claim ---

bool IsClaimSecure(SkatController& game, SkatDealState& state, int* outSuit) {
    struct Depth {
        SkatDealState& state;
        explicit Depth(SkatDealState& s) : state(s) { ++state.claimDepth; }
        ~Depth() { --state.claimDepth; }
    } depth(state);
    int unused = 0;
    int& out = outSuit ? *outSuit : unused;
    const int led = LedCard(state);
    if (!IsNull(state)) {
        if (SimulateCurrentTrick(game, state)) {
            out = SuitOfSkatCard(led);
            return false;
        }
    } else if (IsTrickInProgress(state)) {
        SimulationScope scope(game);
        const int winner = scope.Ready() ? FinishTrick(game) : -1;
        if (winner < 0 || winner == state.declarerSeat) {
            out = SuitOfSkatCard(led);
            return false;
        }
    }
    const int trumpSuit = state.gameType == kSkatSuitGame ? state.workRecord.trumpSuit : -1;
    for (int suit = 0; suit < 4; ++suit) {
        bool secure = true;
        if (IsNull(state))
            secure = IsNullSuitSecure(game, state, suit);
        else if (suit == trumpSuit)
            secure = IsTrumpSuitSecure(state, false, suit);
        else
            secure = IsSuitSecure(game, state, suit);
        if (!secure) {
            out = suit;
            return false;
        }
    }
    if (state.gameType == kSkatGrand && !IsTrumpSuitSecure(state, true, 0)) {
        out = kClaimJacks;
        return false;
    }
    return true;
}

bool DeclarerTakesTheRest(SkatController& game, int seat) {
    if (!game.dealState)
        return false;
    SkatDealState& state = *game.dealState;
    const bool allTricks = state.gameType == kSkatSuitGame || state.gameType == kSkatGrand;
    return allTricks && state.declarerSeat == seat && IsClaimSecure(game, state, nullptr);
}

bool IsClaimSecure(const SkatController& game, int* outSuit) {
    if (!game.dealState)
        return false;
    // The check puts back everything its simulations change.
    SkatController& checked = const_cast<SkatController&>(game);
    return IsClaimSecure(checked, *checked.dealState, outSuit);
}

bool ClaimOfSeatHolds(const SkatController& game, int seat) {
    if (!game.dealState)
        return false;
    if (IsNull(*game.dealState))
        return IsClaimSecure(game, nullptr);
    return game.CanTakeRest(seat);
}
