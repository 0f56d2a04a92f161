// The defender's view of the deal and its ways of playing a card; the rules themselves are in
// SkatEngineDefenderLead.cpp, SkatEngineDefenderFollow.cpp and SkatEngineDefenderDiscard.cpp.
#include "games/skat/SkatEngineDefender.h"

#include <cstring>

#include "games/skat/SkatDealStateRoutes.h"

using namespace skat_defender;

// Answers questions about one defender's hand and the cards played, and puts down the card the
// rule methods choose. ChooseDefenderCard builds one object per call over the live deal state, so
// a played card changes that state at once and hand indexes found before it cannot be relied on.
// Lowest, Highest and Below depend on the hand lying ascending. The seats 0, 1 and 2 sum to 3,
// which yields the partner: seat 0 against declarer 2 leaves 1.
DefenderPlay::DefenderPlay(SkatController& game, SkatDealState& state, bool suitGame)
    : game_(game), state_(state), hand_(state.secondWorkRecord), suitGame_(suitGame),
      trumpSuit_(kNoSkatTrumpSuit), seat_(state.handledSeat), declarer_(state.declarerSeat),
      partner_(3 - state.handledSeat - state.declarerSeat) {
    // The trump suit stays kNoSkatTrumpSuit in a Grand or when the declarer's record holds no suit
    // below 4.
    if (suitGame_ && declarer_ < kSkatSeats && state.seatRecords[declarer_].trumpSuit < 4)
        trumpSuit_ = state.seatRecords[declarer_].trumpSuit;
}

int DefenderPlay::Jacks() const {
    int n = 0;
    for (int i = 0; i < HandSize(); ++i)
        n += IsJack(Card(i));
    return n;
}

bool DefenderPlay::HoldsJack(int suit) const {
    return HoldsCard(CardOf(suit, kJackRank));
}

int DefenderPlay::IndexOf(int card) const {
    if (!IsCard(card))
        return -1;
    for (int i = 0; i < HandSize(); ++i)
        if (Card(i) == card)
            return i;
    return -1;
}

// The Diamond and Spade Jacks give 1 + 4 = 5; shifting the mask right by suit + 1 leaves just the
// Jacks above that suit's.
int DefenderPlay::JackMask() const {
    int mask = 0;
    for (int suit = 0; suit < 4; ++suit)
        if (HoldsJack(suit))
            mask |= 1 << suit;
    return mask;
}

int DefenderPlay::Lowest(int suit) const {
    for (int i = 0; i < HandSize(); ++i)
        if (!IsJack(Card(i)) && SuitOf(Card(i)) == suit)
            return i;
    return -1;
}

int DefenderPlay::Highest(int suit) const {
    for (int i = HandSize() - 1; i >= 0; --i)
        if (!IsJack(Card(i)) && SuitOf(Card(i)) == suit)
            return i;
    return -1;
}

int DefenderPlay::Held(int suit) const {
    int n = 0;
    for (int i = 0; i < HandSize(); ++i)
        n += !IsJack(Card(i)) && SuitOf(Card(i)) == suit;
    return n;
}

int DefenderPlay::Below(int index) const {
    const int card = Card(index);
    if (!IsCard(card) || IsJack(card) || index == 0)
        return -1;
    const int below = Card(index - 1);
    return !IsJack(below) && SuitOf(below) == SuitOf(card) ? index - 1 : -1;
}

// With the Ace played, the Ten held and the King neither, the count is 1.
int DefenderPlay::MasterCards(int suit) const {
    int masters = 0;
    for (int rank = kAceRank; rank >= kSevenRank; --rank) {
        const int card = CardOf(suit, rank);
        if (Played(card))
            continue;
        if (!HoldsCard(card))
            break;
        ++masters;
    }
    return masters;
}

int DefenderPlay::MasterJacks() const {
    int masters = 0;
    for (int suit = kClubs; suit >= kDiamonds; --suit) {
        const int jack = CardOf(suit, kJackRank);
        if (Played(jack))
            continue;
        if (!HoldsCard(jack))
            break;
        ++masters;
    }
    return masters;
}

// The trick cards and lastTrickPlace are put back because the rules ask for points in the middle
// of a choice and then go on reading the same trick.
int DefenderPlay::TrickPoints() {
    std::uint8_t cards[sizeof state_.trickCards];
    std::memcpy(cards, state_.trickCards, sizeof cards);
    const std::uint8_t lastPlace = state_.lastTrickPlace;
    const int points = TrickPointsSoFar(state_);
    std::memcpy(state_.trickCards, cards, sizeof cards);
    state_.lastTrickPlace = lastPlace;
    return points;
}

// The range test turns the -1 of Lowest, Highest or IndexOf into false, so callers can pass those
// results on unchecked.
bool DefenderPlay::Play(int index) {
    return index >= 0 && index < HandSize() && PlayHandCard(state_, hand_, index) != 0;
}

bool DefenderPlay::PlayLowestJack() {
    return PlayJack(state_, hand_, false) != 0;
}

bool DefenderPlay::PlayHighestJack() {
    return PlayJack(state_, hand_, true) != 0;
}

bool ChooseDefenderCard(SkatController& game, SkatDealState& state, bool suitGame) {
    DefenderPlay play(game, state, suitGame);
    return play.DefenderCard();
}
