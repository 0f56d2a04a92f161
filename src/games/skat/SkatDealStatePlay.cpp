// The entry points of the deal-state engine's card choice: the state is checked, the routine
// chooses, and the card it played must follow suit from the hand as it was, or the state goes
// back to what it was.
#include "games/skat/SkatDealStatePlay.h"

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateRoutes.h"
#include "platform/Alerts.h"

namespace {

bool IsPlainCard(int card) {
    return card >= 1 && card <= 32;
}

// The group a card (SkatRankOrder) belongs to: 4 for trumps, else its suit.
int FollowGroup(const SkatDealState& state, int card, int trumpSuit) {
    const int suit = (card - 1) / 8;
    if (state.gameType == kSkatNull)
        return suit;
    const bool jack = (card & 7) == 0;
    if (jack || (state.gameType == kSkatSuitGame && suit == trumpSuit))
        return 4;
    return suit;
}

// The trump suit of the game: the declarer's, as its record holds it (5 outside suit games).
int GameTrumpSuit(const SkatDealState& state) {
    if (state.gameType != kSkatSuitGame || state.declarerSeat > 2)
        return kNoSkatTrumpSuit;
    return state.seatRecords[state.declarerSeat].trumpSuit;
}

// The working record that holds the handled seat's cards.
SkatSeatRecord& HandledRecord(SkatDealState& state, bool declarerRecord) {
    return declarerRecord ? state.workRecord : state.secondWorkRecord;
}

bool HoldsCard(const SkatSeatRecord& record) {
    for (int p = 0; p < kSkatHandPlaces; ++p)
        if (IsPlainCard(record.handPlaces[p]))
            return true;
    return false;
}

template <typename Routine>
int PlayChecked(SkatDealState& state, bool declarerRecord, const char* name, Routine routine) {
    const int seat = state.handledSeat;
    if (!IsDealStateConsistent(state) || seat > 2 ||
        !HoldsCard(HandledRecord(state, declarerRecord)) || IsPlainCard(state.trickCards[seat])) {
        DebugBox(name, seat);
        return 0;
    }
    const SkatDealState before = state;
    if (!routine(state)) {
        state = before;
        return 0;
    }
    const int card = state.trickCards[seat];
    const SkatSeatRecord& hand = HandledRecord(const_cast<SkatDealState&>(before), declarerRecord);
    if (!IsPlainCard(card) || !FollowsSuitRule(before, hand, card)) {
        state = before;
        DebugBox("Skat engine card not allowed", card);
        return kSkatCardRefused;
    }
    return card;
}

} // namespace

bool FollowsSuitRule(const SkatDealState& state, const SkatSeatRecord& record, int card) {
    // The record holds natural order in Null, the trick SkatRankOrder.
    const bool nullGame = state.gameType == kSkatNull;
    const int held = nullGame ? FromSkatRankOrder(card) : card;
    bool holds = false;
    for (int p = 0; p < kSkatHandPlaces; ++p)
        holds = holds || record.handPlaces[p] == held;
    if (!holds)
        return false;
    const int seat = state.handledSeat;
    const int leader = state.trickLeader;
    if (leader > 2 || leader == seat || !IsPlainCard(state.trickCards[leader]))
        return true;
    const int trumpSuit = GameTrumpSuit(state);
    const int led = FollowGroup(state, state.trickCards[leader], trumpSuit);
    if (FollowGroup(state, card, trumpSuit) == led)
        return true;
    for (int p = 0; p < kSkatHandPlaces; ++p) {
        const int other = record.handPlaces[p];
        if (!IsPlainCard(other))
            continue;
        const int inTrickOrder = nullGame ? ToSkatRankOrder(other) : other;
        if (FollowGroup(state, inTrickOrder, trumpSuit) == led)
            return false;
    }
    return true;
}

int DeclarerNullCard(SkatDealState& state) {
    return PlayChecked(state, true, "Null declarer card", ChooseDeclarerNullCard);
}
int DeclarerGrandCard(SkatDealState& state) {
    return PlayChecked(state, true, "Grand declarer card", ChooseDeclarerGrandCard);
}
int DeclarerSuitCard(SkatDealState& state) {
    return PlayChecked(state, true, "Suit declarer card", ChooseDeclarerSuitCard);
}
int DefenderCard(SkatController& game, SkatDealState& state, bool suitGame) {
    return PlayChecked(state, false, "Defender card", [&game, suitGame](SkatDealState& s) {
        return ChooseDefenderCard(game, s, suitGame);
    });
}
int DefenderNullCard(SkatDealState& state) {
    return PlayChecked(state, false, "Null defender card", ChooseDefenderNullCard);
}
int RamschCard(SkatDealState& state) {
    return PlayChecked(state, false, "Ramsch card", ChooseRamschCard);
}
