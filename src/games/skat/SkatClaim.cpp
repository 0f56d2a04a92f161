#include "games/skat/SkatClaim.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "platform/Handles.h"

namespace {

constexpr int kJackRank = 8; // k of a Jack in SkatRankOrder

bool IsCardByte(int card) {
    return card >= 1 && card <= 32;
}
int SuitOf(int card) {
    return (card - 1) / 8;
}
int RankOf(int card) {
    return (card - 1) % 8 + 1;
}
bool IsSeat(int seat) {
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

bool IsTrump(const SkatDealState& state, int card) {
    if (IsNull(state))
        return false;
    if (RankOf(card) == kJackRank)
        return true;
    return state.gameType == kSkatSuitGame && SuitOf(card) == state.workRecord.trumpSuit;
}

// What a card follows: 4 the trumps, else its suit.
int GroupOf(const SkatDealState& state, int card) {
    return IsTrump(state, card) ? 4 : SuitOf(card);
}

// How strongly a card takes a trick led in the group; -1 when it cannot.
int Strength(const SkatDealState& state, int card, int ledGroup) {
    if (IsNull(state))
        return SuitOf(card) == ledGroup ? RankOf(FromSkatRankOrder(card)) : -1;
    if (RankOf(card) == kJackRank)
        return 100 + SuitOf(card);
    if (IsTrump(state, card))
        return 50 + RankOf(card);
    return GroupOf(state, card) == ledGroup ? RankOf(card) : -1;
}

int LedCard(const SkatDealState& state) {
    return IsSeat(state.trickLeader) ? state.trickCards[state.trickLeader] : 0;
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

int TrickWinner(const SkatDealState& state) {
    const int led = LedCard(state);
    if (!IsCardByte(led))
        return -1;
    const int group = GroupOf(state, led);
    int winner = state.trickLeader;
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        const int card = state.trickCards[seat];
        if (IsCardByte(card) &&
            Strength(state, card, group) > Strength(state, state.trickCards[winner], group))
            winner = seat;
    }
    return winner;
}

bool IsLegal(const SkatDealState& state, int seat, int card) {
    const int led = LedCard(state);
    if (!IsCardByte(led) || seat == state.trickLeader)
        return true;
    const int group = GroupOf(state, led);
    if (GroupOf(state, card) == group)
        return true;
    for (int i = 0; i < kSkatHandPlaces; ++i) {
        const int held = HandCard(state, seat, i);
        if (IsCardByte(held) && GroupOf(state, held) == group)
            return false;
    }
    return true;
}

// Whether the declarer holds a card of the card's suit above it (Null order).
bool DeclarerHoldsAbove(const SkatDealState& state, int card) {
    const int suit = SuitOf(card);
    const int rank = RankOf(FromSkatRankOrder(card));
    for (int i = 0; i < kSkatHandPlaces; ++i) {
        const int held = HandCard(state, state.declarerSeat, i);
        if (IsCardByte(held) && SuitOf(held) == suit && RankOf(FromSkatRankOrder(held)) > rank)
            return true;
    }
    return false;
}

// The computer move of a simulation. Outside Null each side takes the trick as cheaply as it
// can and otherwise gives the least; in Null the declarer ducks as high as he can and the
// defenders keep low so that he must take the trick.
int ChooseIndex(const SkatDealState& state, int seat) {
    const int declarer = state.declarerSeat;
    const int led = LedCard(state);
    const int group = IsCardByte(led) ? GroupOf(state, led) : -1;
    const int winner = TrickWinner(state);
    const int best = winner >= 0 ? Strength(state, state.trickCards[winner], group) : -1;
    const bool ownSideWins = winner >= 0 && (winner == declarer) == (seat == declarer);
    int chosen = -1;
    int chosenKey = 0;
    for (int i = 0; i < kSkatHandPlaces; ++i) {
        const int card = HandCard(state, seat, i);
        if (!IsCardByte(card) || !IsLegal(state, seat, card))
            continue;
        const int own = Strength(state, card, group >= 0 ? group : GroupOf(state, card));
        int key = 0; // the smallest key is played
        if (IsNull(state)) {
            const bool ducks = winner >= 0 && own < best;
            if (seat == declarer)
                key = ducks ? -own : 100 + own;
            else if (group < 0 && DeclarerHoldsAbove(state, card))
                key = own - 100; // a lead the declarer may have to take
            else
                key = own;
        } else if (group < 0 || ownSideWins) {
            key = own;
        } else {
            key = own > best ? own : 1000 + own;
        }
        if (chosen < 0 || key < chosenKey) {
            chosen = i;
            chosenKey = key;
        }
    }
    return chosen;
}

bool PlaySimulatedCard(SkatDealState& state, int seat) {
    const int index = ChooseIndex(state, seat);
    if (index < 0)
        return false;
    state.handledSeat = static_cast<std::uint8_t>(seat);
    PlayHandCard(state, state.seatRecords[seat], index);
    NoteVoidAfterCard(state);
    return true;
}

// The seats after the leader that have not played make their moves; answers the winner.
int FinishTrick(SkatDealState& state) {
    for (int n = 1; n < kSkatSeats; ++n) {
        const int seat = (state.trickLeader + n) % kSkatSeats;
        if (!IsCardByte(state.trickCards[seat]) && !PlaySimulatedCard(state, seat))
            return -1;
    }
    const int winner = TrickWinner(state);
    state.trickLeader = static_cast<std::uint8_t>(winner);
    state.lastTrickPlace = 2;
    state.pointsParty = winner == state.declarerSeat ? 0 : 1;
    CountTrickPoints(state);
    return winner;
}

// Everything a simulation changes, put back by its destructor.
class SimulationScope {
  public:
    SimulationScope(SkatController& game, SkatDealState& state)
        : game_(game), state_(state), saved_(state),
          block_(MayAllocateObject() ? NewBlock(kClaimPlayerStateSize) : nullptr) {
        std::memcpy(kinds_, game.seatKinds, sizeof kinds_);
        std::memcpy(codes_, game.strategyCodes, sizeof codes_);
        std::memcpy(styles_, game.playStyles, sizeof styles_);
    }
    ~SimulationScope() {
        state_ = saved_;
        std::memcpy(game_.seatKinds, kinds_, sizeof kinds_);
        std::memcpy(game_.strategyCodes, codes_, sizeof codes_);
        std::memcpy(game_.playStyles, styles_, sizeof styles_);
        DisposeBlock(block_);
    }
    SimulationScope(const SimulationScope&) = delete;
    SimulationScope& operator=(const SimulationScope&) = delete;
    bool Ready() const { return block_ != nullptr; }

  private:
    SkatController& game_;
    SkatDealState& state_;
    const SkatDealState saved_;
    void* block_;
    std::uint8_t kinds_[kSkatSeats];
    std::uint8_t codes_[kSkatSeats];
    std::int16_t styles_[kSkatSeats];
};

// The cards of a suit (SkatRankOrder, ascending) a seat holds, Jacks left out outside Null.
std::vector<int> SuitCards(const SkatDealState& state, int seat, int suit) {
    std::vector<int> cards;
    for (int i = 0; i < kSkatHandPlaces; ++i) {
        const int card = HandCard(state, seat, i);
        if (IsCardByte(card) && SuitOf(card) == suit && (IsNull(state) || RankOf(card) != kJackRank))
            cards.push_back(card);
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

bool IsPlayed(const SkatDealState& state, int card) {
    return (state.playedByRank[RankOf(card) & 7] >> SuitOf(card)) & 1;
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
        n += IsCardByte(card) && RankOf(card) == kJackRank ? 1 : 0;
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
        const int jack = suit * 8 + kJackRank;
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
        ownJacks += IsCardByte(card) && RankOf(card) == kJackRank ? 1 : 0;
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
    SimulationScope scope(game, state);
    if (!scope.Ready())
        return true; // without the room to simulate, a defender may win it
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        game.seatKinds[seat] = 1;
        if (game.strategyCodes[seat] > 18)
            game.strategyCodes[seat] = 15;
    }
    state.tookTrick[1] = 0;
    state.seatRecords[state.declarerSeat].contractByte |= 0x70;
    return FinishTrick(state) != state.declarerSeat;
}

bool SimulateRestOfGame(SkatController& game, SkatDealState& state) {
    SimulationScope scope(game, state);
    if (!scope.Ready())
        return true;
    for (int seat = 0; seat < kSkatSeats; ++seat)
        game.seatKinds[seat] = 1;
    const int declarer = state.declarerSeat;
    state.workRecord.nullVariant = kNullOuvert;
    state.seatRecords[declarer].nullVariant = kNullOuvert;
    if (state.trickNumber <= 1)
        state.nullLeadSuit = 7;
    for (bool first = true; state.trickNumber <= 10; first = false) {
        if (!first || !IsCardByte(LedCard(state))) {
            std::memset(state.trickCards, 0, sizeof state.trickCards);
            std::memset(state.trickCardsNatural, 0, sizeof state.trickCardsNatural);
            if (!PlaySimulatedCard(state, state.trickLeader))
                break;
        }
        if (FinishTrick(state) < 0)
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
            out = SuitOf(led);
            return false;
        }
    } else if (IsTrickInProgress(state)) {
        SimulationScope scope(game, state);
        if (!scope.Ready() || FinishTrick(state) == state.declarerSeat) {
            out = SuitOf(led);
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
