// The Skat player's trump rules: the trump suit played by value, the card points a party still
// needs, the role class of a trump, the red Jack lead, and the touching trump that takes a
// trick where the chosen one would lose it.
#include <algorithm>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatRulesPlayer.h"

namespace {

// Suit codes run from 0 to 3. The fourth has no constant here and is what the last branch of
// RateCardRole is left with.
constexpr int kTrumpDiamonds = 0;
constexpr int kTrumpHearts = 1;
constexpr int kTrumpSpades = 2;

// The same word also carries the kWordSchneider and kWordSchwarz marks, so the kind is masked out
// before it is compared.
int TrumpKindOf(GameTypeWord word) {
    return static_cast<int>(word) & kWordKindMask;
}

int TrumpJackOf(int suit) {
    return suit * 8 + kCodeJackStep;
}

bool IsSuitCode(int suit) {
    return suit >= 0 && suit < 4;
}

} // namespace

// A seat in second place whose trumps are nearly all that is left keeps its Ace and Ten back:
// it starts the walk at the King.
bool SkatRulesPlayer::StartsTrumpWalkAtKing(int seat) {
    const int suit = gameType.trumpSuit;
    int jacksHeld = 0;
    int jacksSeen = 0;
    for (int s = 0; s < 4; ++s) {
        const bool held = Holds(seat, TrumpJackOf(s));
        jacksHeld += held ? 1 : 0;
        // A Jack is seen when this seat holds it or it has been played. At 4 no Jack is
        // unaccounted for, and the walk keeps its normal start.
        jacksSeen += held || IsCardPlayed(TrumpJackOf(s), false) ? 1 : 0;
    }
    if (GetTrickPosition(seat) != 2 || jacksSeen == 4)
        return false;
    const int out = CountGroupOut(kTrumpGroup);
    const int trumps = TrumpCount(seat);
    const int ace = suit * 8 + kCodeAceStep;
    const bool holdsAce = Holds(seat, ace);
    const bool holdsTen = Holds(seat, suit * 8 + kCodeTenStep);
    // With exactly three trumps, holding both Ace and Ten rules this out: keeping those two back
    // would leave a single trump for the walk.
    if (out <= 1 && (trumps > 3 || (trumps > 2 && !(holdsAce && holdsTen))))
        return true;
    return out == 2 && IsSeatToMoveAbove15() && jacksHeld > 0 && jacksSeen == 3 && trumps > 3 &&
           (holdsAce || (holdsTen && IsCardPlayed(ace, false)));
}

bool SkatRulesPlayer::PlayTrumpSuitByValue(int seat, bool fromTop) {
    if (!IsSeat(seat))
        return false;
    const int suit = gameType.trumpSuit;
    if (TrumpKindOf(gameType.word) == kWordSuit && IsSuitCode(suit)) {
        // StartsTrumpWalkAtKing checks neither seat nor suit itself, so it must stay behind the
        // two tests above.
        if (fromTop && StartsTrumpWalkAtKing(seat))
            fromTop = false;
        // The -1 entries match no card code, so places that GetTrumpRanks leaves unfilled exclude
        // nothing from the walk.
        int ranks[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        int length = 0;
        GetTrumpRanks(gameType.word, ranks, &length);
        for (int step = fromTop ? kCodeAceStep : kCodeKingStep; step >= GetLowestRankStep();
             --step) {
            const int card = suit * 8 + step;
            if (IsRankInTrumpList(card, ranks) || !Holds(seat, card))
                continue;
            return PlayCardIfHeld(seat, card, Reason(ReasonCode::HighestValuedTrump));
        }
    }
    // Reached in games other than suit games, and also when the walk finds no card, for example
    // when it began at the King and the seat holds nothing from there down.
    return PlayLowOfGroup(seat, kTrumpGroup);
}

int SkatRulesPlayer::GetPointTarget(int seat) {
    if (!IsSeat(seat))
        return 0;
    const bool schneider = (gameType.word & kWordSchneider) != 0;
    const bool schwarz = (gameType.word & kWordSchwarz) != 0;
    const bool from91 = SchneiderLine() == 91;
    int target = 0;
    int points = 0;
    if (seat == declarer) {
        // The targets of the two sides add up to 121 in each case (61 + 60, 91 + 30, 90 + 31, 120
        // + 1). With 120 points in the pack, exactly one side can reach its own. A declarer with
        // 40 points and 11 in the skat still needs 61 - 51 = 10.
        target = schwarz ? 120 : !schneider ? 61 : from91 ? 91 : 90;
        points = cardPoints[seat] + skatPoints;
    } else {
        target = schwarz ? 1 : !schneider ? 60 : from91 ? 30 : 31;
        // Defenders count their points together. While there is no declarer, a seat counts only
        // its own.
        for (int s = 0; s < 3; ++s)
            if (s != declarer && (s == seat || IsSeat(declarer)))
                points += cardPoints[s];
    }
    return std::max(0, target - points);
}

int SkatRulesPlayer::RateCardRole(int card) {
    const int kind = TrumpKindOf(gameType.word);
    if (!IsCardCode(card) || (kind != kWordSuit && kind != kWordGrand && kind != kWordRamsch))
        return ComputerPlayer::RateCardRole(card);
    const bool jack = RankStepOf(card) == kCodeJackStep;
    const int suit = SuitOf(card);
    if (kind == kWordSuit)
        return !jack ? 1 : suit == kTrumpDiamonds || suit == kTrumpHearts ? 2 : 3;
    // The scale turns round here: a plain card is 1 in a suit game but 3 in Grand and Ramsch,
    // where the Jacks spread over 1 to 3.
    if (!jack)
        return 3;
    return suit == kTrumpDiamonds ? 1 : suit == kTrumpHearts || suit == kTrumpSpades ? 2 : 3;
}

bool SkatRulesPlayer::LeadMiddleTrump(int seat, bool flag, bool lowest) {
    if (!IsSeat(seat))
        return false;
    // Suit games skip this test. Elsewhere the division rounds down: with 5 trumps out the limit
    // is 2, so one trump is too few and two are enough, unless flag waives the count.
    if (TrumpKindOf(gameType.word) != kWordSuit &&
        (gameType.trumpSuit == kNoTrumpSuit ||
         (!flag && TrumpCount(seat) < CountGroupOut(kTrumpGroup) / 2)))
        return false;
    const int trumps = TrumpCount(seat);
    for (int i = 0; i < trumps; ++i) {
        // The direction matters only when both red Jacks are held, since the first one met is
        // played.
        const int k = lowest ? i : trumps - 1 - i;
        const int card = TrumpAt(seat, k);
        if (card == TrumpJackOf(kTrumpDiamonds) || card == TrumpJackOf(kTrumpHearts))
            return PlayTrumpAt(seat, k, Reason(ReasonCode::MiddleTrump));
    }
    return false;
}

int SkatRulesPlayer::ReplaceCardChoiceNext(int seat, int card, int bestCard) {
    const int kind = TrumpKindOf(gameType.word);
    // Only a trump that loses to the best card is worth replacing; -1 tells the caller to keep its
    // choice.
    if (!IsSeat(seat) || (kind != kWordSuit && kind != kWordGrand) || !IsCardCode(card) ||
        !IsCardCode(bestCard) || !IsTrump(card) || !IsTrump(bestCard) ||
        !IsCardHigher(bestCard, card))
        return -1;
    const int trumps = TrumpCount(seat);
    int place = -1;
    for (int k = 0; k < trumps && place == -1; ++k)
        if (TrumpAt(seat, k) == card)
            place = k;
    // The card must lie in the lower half of the trumps: of five, places 0 and 1 pass and place 2
    // does not (4 >= 4). This also keeps place + 1 inside the list.
    if (place == -1 || 2 * place >= trumps - 1)
        return -1;
    const int candidate = TrumpAt(seat, place + 1);
    // The engine puts the card of the next hand place on the table: it must be this trump.
    const std::uint8_t* hand = seats[seat].hand;
    // The search leaves out the last hand place, so at[1] can be read without passing the end of
    // the hand.
    const std::uint8_t* at = std::find(hand, hand + kHandPlaces - 1, card);
    if (at == hand + kHandPlaces - 1 || at[1] != candidate)
        return -1;
    // The two trumps count as touching when the next unplayed card, looked up from just below the
    // candidate, is the chosen one.
    const int below = GetNextLowerCard(candidate);
    if (below == -1 || GetNextUnplayedCard(below) != card || !IsCardHigher(candidate, bestCard))
        return -1;
    const int p = GetCardPoints(card);
    const int q = GetCardPoints(candidate);
    bool take = false;
    if (seat == declarer)
        take = q == p + 1;
    else if (GetTrickPosition(seat) == 3 && DoesTrickGoToPartner())
        take = q > p;
    else
        take = q <= p + 1;
    return take ? candidate : -1;
}
