// The Skat declarer's card play in suit games and Grand: when to draw trumps (a decision the
// defenders share), the leads, the follows, the play of a void seat, and the trump decisions
// in second and third place near the end that the defenders use as well. Every rule plays one
// card through the engine's door and answers true, or answers false and leaves the choice to
// the next rule.
#include <algorithm>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatReasonCodes.h"

namespace {

// Suit index 0. PlayLowestHeldJack tests the suits from 0 upwards, so this suit's Jack is the
// lowest of the four.
constexpr int kDeclarerDiamonds = 0;

// The game word also carries announcement bits such as kWordSchwarz, so the kind has to be masked
// out before it is compared with kWordSuit or kWordGrand.
int DeclarerKindOf(GameTypeWord word) {
    return static_cast<int>(word) & kWordKindMask;
}

int DeclarerJackOf(int suit) {
    return suit * 8 + kCodeJackStep;
}

} // namespace

// --- helpers ---

int SkatEvaluatingPlayer::CardsOfGroup(int seat, int group, int* cards) {
    // Fills the caller's array from the weakest to the strongest card, so cards[0] is the lowest
    // and cards[n - 1] the top. The callers here give 12 places; the largest group, the trumps of
    // a suit game, has 11 cards (four Jacks and seven of the suit).
    int n = 0;
    for (int place = 0; place < kHandPlaces; ++place) {
        const int card = seats[seat].hand[place];
        if (IsCardCode(card) && GetSuitGroup(card) == group)
            cards[n++] = card;
    }
    // The hand is sorted, but the order inside a group is the trick order: keep it so.
    std::sort(cards, cards + n, [this](int a, int b) { return !IsCardHigher(a, b); });
    return n;
}

bool SkatEvaluatingPlayer::HoldsCard(int seat, int card) {
    const std::uint8_t* hand = seats[seat].hand;
    return std::find(hand, hand + kHandPlaces, card) != hand + kHandPlaces;
}

// Asks for the four Jacks by card instead of counting trumps, because in a suit game the trump
// group also contains the trump suit's own cards.
int SkatEvaluatingPlayer::CountJacksHeld(int seat) {
    int n = 0;
    for (int suit = 0; suit < 4; ++suit)
        n += HoldsCard(seat, DeclarerJackOf(suit)) ? 1 : 0;
    return n;
}

bool SkatEvaluatingPlayer::PlayLowestHeldJack(int seat) {
    for (int suit = 0; suit < 4; ++suit)
        if (HoldsCard(seat, DeclarerJackOf(suit)))
            return PlayCardIfHeld(seat, DeclarerJackOf(suit), Reason(SkatReason::LowestJack));
    return false;
}

// Tries a rule without committing to its card. The caller gets the card, its hand place and the
// reason, judges the card, and then either plays it through PlayRuleCard or goes another way. A
// negative place means that the rule found nothing, and the answer is 0.
int SkatEvaluatingPlayer::AskRule(int seat, bool (*rule)(SkatEvaluatingPlayer&, int), int* place,
                                  int* reason) {
    const int card = DryRunCard(seatToMove, [&] { return rule(*this, seat); }, place, reason);
    return *place >= 0 ? card : 0;
}

// --- the trump-lead decision ---

bool SkatEvaluatingPlayer::WereTrumpsShownOut(int seat) {
    // trickNumber counts from 1 and tricks from 0, so trickNumber - 2 is the last finished trick:
    // in trick 5 the search runs from tricks[3] down to tricks[0]. In the first trick the loop
    // does not run and the answer is false.
    for (int k = trickNumber - 2; k >= 0; --k) {
        const TrickRecord& trick = tricks[k];
        if (trick.leader != seat || !IsCardCode(trick.cards[seat]) ||
            !IsTrump(trick.cards[seat]))
            continue;
        // The seat's latest trump lead settles the matter: one trump from either other seat
        // answers false, and earlier trump leads are not looked at.
        for (int other = 0; other < 3; ++other)
            if (other != seat && IsCardCode(trick.cards[other]) && IsTrump(trick.cards[other]))
                return false;
        return true;
    }
    return false;
}

bool SkatEvaluatingPlayer::HasNearlySureSideTrick(int seat, int freeTricks) {
    // Meant for a declarer with exactly two free tricks and at least two trumps; any other
    // situation answers false before the suits are looked at.
    if (freeTricks != 2 || seat != declarer || TrumpCount(seat) <= 1)
        return false;
    for (int g = 0; g < 4; ++g) {
        int cards[12];
        const int n = CardsOfGroup(seat, g, cards);
        // cards[n - 2] is the second highest card of the suit. Ace and King with the Ten still out
        // pass: one sure trick, and one higher card out against the King.
        if (n > 1 && seats[seat].groupEval[g][0] == 1 &&
            CountHigherCardsOut(seat, cards[n - 2]) <= 1)
            return true;
    }
    return false;
}

// Reading of the rule: the top trump counts as master with the flag set or with no higher
// card out. Without a master top and with more than three trumps, the second trump (fewer
// higher cards out than the top, worth at most 4), else the third (fewer still, worth below
// 5), else the top when the seat holds a Jack. Otherwise, when the two top trumps stand
// nearly equal (their counts differ by less than 2) and the third is close to the second or
// worth more than 4, a strong declarer of a suit game whose second trump has one higher card
// out leads the cheapest trump from the second down; any other seat leads the second trump,
// or the third when the second is worth 10 or more.
bool SkatEvaluatingPlayer::LeadTrumpAsDeclarer(int seat, bool master) {
    const int held = TrumpCount(seat);
    if (held == 0)
        return false;
    // Two or more Jacks bypass all the comparisons below, whatever the master flag says.
    if (CountJacksHeld(seat) > 1)
        return PlayLowestHeldJack(seat);
    const int top = TopTrump(seat);
    const int topOut = CountHigherCardsOut(seat, top);
    const bool topMaster = master || topOut == 0;
    const int reason = Reason(ReasonCode::PointLead);
    if (held > 3 && !topMaster) {
        // TrumpAt counts from the lowest trump, so held - 1 is the top, held - 2 the second and
        // held - 3 the third.
        const int second = TrumpAt(seat, held - 2);
        const int third = TrumpAt(seat, held - 3);
        const int secondOut = CountHigherCardsOut(seat, second);
        if (secondOut < topOut && GetCardPoints(second) <= 4)
            return PlayCardIfHeld(seat, second, reason);
        if (CountHigherCardsOut(seat, third) < secondOut && GetCardPoints(third) < 5)
            return PlayCardIfHeld(seat, third, reason);
        if (CountJacksHeld(seat) > 0)
            return PlayCardIfHeld(seat, top, reason);
    }
    // The second and third trump are read next; with fewer than three trumps held - 3 would be a
    // negative index.
    if (held < 3)
        return false;
    const int second = TrumpAt(seat, held - 2);
    const int third = TrumpAt(seat, held - 3);
    const int secondOut = CountHigherCardsOut(seat, second);
    // With no higher card out against the top and one against the second, the difference is 1 and
    // they count as nearly equal; with two against the second they do not.
    const bool nearlyEqual = secondOut - topOut < 2;
    const bool thirdClose =
        CountHigherCardsOut(seat, third) - secondOut < 2 || GetCardPoints(third) > 4;
    if (!nearlyEqual || !thirdClose)
        return false;
    if (seat == declarer && DeclarerKindOf(gameType.word) == kWordSuit && IsSeatToMoveAbove15() &&
        secondOut == 1) {
        int cheapest = second;
        // The walk starts at the second trump, so the top trump is never given up here. The
        // comparison is strict, so among trumps of equal points the highest one is kept as the
        // choice.
        for (int k = held - 2; k >= 0; --k)
            if (GetCardPoints(TrumpAt(seat, k)) < GetCardPoints(cheapest))
                cheapest = TrumpAt(seat, k);
        return PlayCardIfHeld(seat, cheapest, reason);
    }
    // A Ten or Ace in second place is spared and the third trump goes instead.
    return PlayCardIfHeld(seat, GetCardPoints(second) >= 10 ? third : second, reason);
}

// For callers that need just the decision; LeadAsDeclarer uses the longer form because its later
// rules read the trump count and the draw flag.
bool SkatEvaluatingPlayer::DecideTrumpLead(int seat) {
    int trumpsOut = 0;
    bool draw = false;
    return DecideTrumpLead(seat, &trumpsOut, &draw);
}

bool SkatEvaluatingPlayer::DecideTrumpLead(int seat, int* trumpsOut, bool* drawFlag) {
    *trumpsOut = 0;
    *drawFlag = false;
    // Both results are already set to zero and false here, so a caller may read them even when the
    // seat is refused.
    if (!IsSeat(seat))
        return false;
    const bool isDeclarer = seat == declarer;
    // t is the number of trumps out. A defender counts them as 0 while the trump group is not
    // endangered, which sends it past the drawing rules to the part for t == 0; the declarer keeps
    // the real count.
    int t = CountGroupOut(kTrumpGroup);
    if (!isDeclarer && t > 0 && !IsGroupEndangered(kTrumpGroup))
        t = 0;
    const bool draw = IsPartyStrongInTrumps();
    *trumpsOut = t;
    *drawFlag = draw;
    const int held = TrumpCount(seat);
    const int jacks = CountJacksHeld(seat);
    const bool strong = IsSeatToMoveAbove15();
    const int free = CountFreeTricks(seat);
    const SeatBlock& block = seats[seat];
    const int top = TopTrump(seat);
    // Without trumps topOut is 0 as well, so a 0 here proves a master trump only together with
    // held > 0.
    const int topOut = held > 0 ? CountHigherCardsOut(seat, top) : 0;
    const int pointLead = Reason(ReasonCode::PointLead);
    auto lowTrump = [&] { return PlayLowOfGroup(seat, kTrumpGroup); };

    if (!draw) {
        // The declarer, or a seat with two Jacks, needs as many trumps as are out; any other seat
        // needs one more. With four held and four out, a defender with one Jack does not pass.
        const bool enough = isDeclarer || jacks > 1 ? held >= t : held > t;
        if (held >= 3 && enough) {
            if (t == 1)
                return lowTrump();
            // Equal counts for the two top trumps mean that no outstanding trump lies between
            // them, so leading the top one gives away no more strength than leading the second.
            if (strong && held > 3 && jacks >= 1 && t == 2 &&
                topOut == CountHigherCardsOut(seat, TrumpAt(seat, held - 2)))
                return PlayHighestOfGroup(seat, kTrumpGroup);
            if (held > 3)
                return lowTrump();
            // Exactly three trumps are held from here on, since more have returned above.
            if (topOut <= 1) {
                if (t == 2 && topOut == 1) {
                    // One of the two trumps out beats the top trump. A lower trump with the same
                    // count of 1 loses to that same card alone, so it can do the work, provided it
                    // is worth less than 10 points.
                    for (int k = held - 2; k >= 0; --k) {
                        const int card = TrumpAt(seat, k);
                        if (CountHigherCardsOut(seat, card) == 1 && GetCardPoints(card) < 10)
                            return PlayCardIfHeld(seat, card, pointLead);
                    }
                }
                return lowTrump();
            }
            if (free > 2 && isDeclarer)
                return lowTrump();
            if (free == 0 && trickNumber >= 6 && held == t) {
                bool allVoid = true;
                for (int other = 0; other < 3; ++other)
                    if (other != seat && !IsSuitLikelyVoid(seat, other, kTrumpGroup))
                        allVoid = false;
                if (allVoid)
                    return lowTrump();
            }
        }
    } else if (t >= 1) {
        const bool topMaster = held > 0 && HasWinningTopCard(kTrumpGroup);
        if (strong) {
            // A defender facing one or two trumps out draws them only with two Aces or more;
            // otherwise the whole decision ends here without a lead.
            if (!isDeclarer && t <= 2 && block.aceCount < 2)
                return false;
            if (t <= 2 && topMaster)
                return PlayHighestOfGroup(seat, kTrumpGroup);
            if (t == 2 && jacks >= 1 && held > 0) {
                // The top trump can be beaten by one card. If the second trump is beaten by that
                // same card and costs fewer points, it goes first.
                if (topOut == 1 && held > 1) {
                    const int next = TrumpAt(seat, held - 2);
                    if (CountHigherCardsOut(seat, next) == 1 &&
                        GetCardPoints(next) < GetCardPoints(top))
                        return PlayCardIfHeld(seat, next, pointLead);
                }
                return PlayHighestOfGroup(seat, kTrumpGroup);
            }
            if (isDeclarer && DeclarerKindOf(gameType.word) == kWordSuit && t == 3 && held > 2 &&
                topMaster) {
                const int suit = gameType.trumpSuit;
                // Counts the trump Ace and Ten that are held or already played. With the Ace in
                // hand and the Ten neither held nor played, seen is 1, so a big trump is still out
                // and the master trump is led against it.
                int seen = 0;
                for (int step : {kCodeAceStep, kCodeTenStep}) {
                    const int card = suit * 8 + step;
                    seen += HoldsCard(seat, card) || IsCardPlayed(card, false) ? 1 : 0;
                }
                if (seen < 2)
                    return PlayHighestOfGroup(seat, kTrumpGroup);
                // Both big trumps are accounted for, so drawing goes on if at least one other seat
                // is not judged void in trumps; LeadTrumpAsDeclarer is told that the top trump is
                // master.
                bool someoneHolds = false;
                for (int other = 0; other < 3; ++other)
                    if (other != seat && !IsSuitLikelyVoid(seat, other, kTrumpGroup))
                        someoneHolds = true;
                if (someoneHolds && LeadTrumpAsDeclarer(seat, true))
                    return true;
            }
        }
        bool goOn = isDeclarer;
        if (!goOn) {
            // The three seat numbers add up to 3, so this gives the third seat: seat 0 with
            // declarer 2 has partner 1.
            const int partner = 3 - seat - declarer;
            if (IsSeat(partner) && IsSuitLikelyVoid(seat, partner, kTrumpGroup) && t <= held) {
                // The partner is probably out of trumps, so the seat would draw alone. In the
                // first three tricks, with at most four trumps and just as many out, it needs two
                // Aces as well.
                const bool early = trickNumber <= 3 && held <= 4 && t == held;
                goOn = !early || block.aceCount >= 2;
            } else {
                goOn = t < held;
            }
        }
        if (goOn) {
            if (jacks > 1 && (held > 4 || t < 7)) {
                // When the Diamonds Jack is held, PlayLowestHeldJack picks exactly that card.
                // Without it the second highest trump goes, and the top one stays in hand.
                if (isDeclarer)
                    return HoldsCard(seat, DeclarerJackOf(kDeclarerDiamonds))
                               ? PlayLowestHeldJack(seat)
                               : PlaySecondHighestOfGroup(seat, kTrumpGroup);
                if (CountSureTricksInGroup(seat, kTrumpGroup) >= 2)
                    return PlayHighestOfGroup(seat, kTrumpGroup);
            }
            // One trump is out and the seat's top is not a winner against it. The low trump is
            // tried first and goes if it is worth under 3 points, that is a Seven, Eight, Nine or
            // Jack; a dearer one is kept and the lowest Jack goes in its place.
            if (t == 1 && !topMaster && jacks >= 1) {
                int place = -1;
                int reason = -1;
                const int card = AskRule(
                    seat, [](SkatEvaluatingPlayer& p, int s) { return p.PlayLowOfGroup(s, kTrumpGroup); },
                    &place, &reason);
                if (card != 0 && GetCardPoints(card) < 3)
                    return PlayRuleCard(seat, place, reason);
                return PlayLowestHeldJack(seat);
            }
            // With other free tricks to cash and more than two trumps out, the last two trumps are
            // not spent on drawing.
            if (free > 1 && held == 2 && t > 2)
                return false;
            if (isDeclarer && DeclarerKindOf(gameType.word) == kWordSuit && held > 2 &&
                LeadTrumpAsDeclarer(seat, false))
                return true;
            if (lowTrump())
                return true;
        }
    }

    // Reached when no rule above returned. With two or more trumps out no trump is led; with one
    // out, a low trump is led if the seat has at least two trumps and at most one free trick.
    if (t > 1 || (t == 1 && (held < 2 || free > 1)))
        return false;
    if (t == 1)
        return lowTrump();
    // t is 0 from here on. The exception keeps a strong seat in Grand from spending trumps in the
    // first four tricks while it has three or more free tricks.
    if (held > 2 && !WereTrumpsShownOut(seat) &&
        (DeclarerKindOf(gameType.word) != kWordGrand || trickNumber > 4 || !strong || free < 3))
        return lowTrump();
    // The first rule answers just at two free tricks, the second starts at three, so they cannot
    // compete for the same hand.
    if (free > 1) {
        if (HasNearlySureSideTrick(seat, free))
            return lowTrump();
        if (free > 2 && held >= 1)
            return LeadLongSideSuit(seat, true);
        return false;
    }
    // At most one free trick is left here. A single trump is kept back, unless the eighth trick
    // has been reached and it is a winner.
    if (held <= 1 && (trickNumber < 8 || !HasWinningTopCard(kTrumpGroup)))
        return false;
    return lowTrump();
}

// --- the phase routines ---

bool SkatEvaluatingPlayer::PlaySuitGameAsDeclarer(int seat) {
    if (seat == leader)
        return LeadAsDeclarer(seat);
    const int best = GetBestCardSoFar();
    return CanFollowSuit(seat) ? FollowAsDeclarer(seat, best) : PlayVoidAsDeclarer(seat, best);
}

// Differs from the suit game in the lead alone. Following and playing void go through the same
// routines, so a change to those affects both games.
bool SkatEvaluatingPlayer::PlayGrandAsDeclarer(int seat) {
    if (seat == leader)
        return LeadGrandAsDeclarer(seat);
    const int best = GetBestCardSoFar();
    return CanFollowSuit(seat) ? FollowAsDeclarer(seat, best) : PlayVoidAsDeclarer(seat, best);
}

// The lead is the normal one. The follow and the void play have their own rules for the last
// tricks, and both go on to the normal routines where those rules do not apply.
bool SkatEvaluatingPlayer::PlaySuitGameEndAsDeclarer(int seat) {
    if (seat == leader)
        return LeadAsDeclarer(seat);
    const int best = GetBestCardSoFar();
    return CanFollowSuit(seat) ? FollowInEndGameAsDeclarer(seat, best)
                               : PlayVoidInEndGameAsDeclarer(seat, best);
}

// --- leads ---

bool SkatEvaluatingPlayer::LeadAsDeclarer(int seat) {
    if (!IsSeat(seat))
        return false;
    // A strategy script comes before every rule. Its answer counts if it is a card code and the
    // seat holds that card; otherwise the normal order of rules begins.
    const int scripted = RunStrategyScript(seat);
    if (IsCardCode(scripted) && PlayCardIfHeld(seat, scripted, Reason(ReasonCode::Strategy)))
        return true;
    if (LeadTrumpFromStrength(seat) || PlayTrumpByEstimate(seat, true, true))
        return true;
    // Filled by DecideTrumpLead even when it declines to lead. The rules below depend on these
    // values, so that call has to come first.
    int t = 0;
    bool draw = false;
    if (DecideTrumpLead(seat, &t, &draw))
        return true;
    if (!draw && LeadAceTenSuit(seat))
        return true;
    const int held = TrumpCount(seat);
    // Finished tricks plus trumps out must reach 9, with fewer trumps held than out. In trick 8,
    // seven are finished and two trumps must be out; in trick 9 one is enough.
    if (trickNumber >= 8 && held < t && trickNumber - 1 >= 9 - t &&
        PlayMostLikelyWinner(seat, true))
        return true;
    const int free = CountFreeTricks(seat);
    if (t == 0 && LeadBestPointSuit(seat, free))
        return true;
    int place = -1;
    int reason = -1;
    // The sure winner is looked at before it is played, because a valuable one may be worth
    // holding back.
    const int sure = AskRule(
        seat, [](SkatEvaluatingPlayer& p, int s) { return p.PlaySureWinner(s, true); }, &place,
        &reason);
    if (sure != 0) {
        // A winner below 10 points goes at once. A Ten or Ace goes at once too with fewer than
        // three free tricks, in an endangered suit or with no trumps out; otherwise PlaySureWinner
        // is asked again with its other setting.
        if (GetCardPoints(sure) < 10 || free < 3 || IsGroupEndangered(GetSuitGroup(sure)) ||
            t == 0)
            return PlayRuleCard(seat, place, reason);
        if (PlaySureWinner(seat, false))
            return true;
    }
    if (LeadLongSideSuit(seat, false))
        return true;
    if (DeclarerKindOf(gameType.word) == kWordGrand && LeadLongSuitInGrand(seat))
        return true;
    if (PlayMostLikelyWinner(seat, false) || PlaySingletonSideAce(seat, false))
        return true;
    // place and reason are used a second time. That works because AskRule answers 0 whenever the
    // new place is negative, and the values are used after a non-zero answer.
    const int low = AskRule(
        seat, [](SkatEvaluatingPlayer& p, int) { return p.LeadLowSideCardByPlan(); }, &place,
        &reason);
    if (low != 0) {
        const int group = GetSuitGroup(low);
        const int suit = SuitOf(low);
        int cards[12];
        const int n = CardsOfGroup(seat, group, cards);
        // With at most one trump and Ten and King of a suit of three or more cards, while the Ace
        // has not been played, the card above the planned one is led: from Seven, Nine, King, Ten
        // with the Seven planned, the Nine goes.
        if (group != kTrumpGroup && held <= 1 && n > 2 &&
            HoldsCard(seat, suit * 8 + kCodeTenStep) && HoldsCard(seat, suit * 8 + kCodeKingStep) &&
            !IsCardPlayed(suit * 8 + kCodeAceStep, false)) {
            // The loop stops before the suit's top card, which has no card above it; in that case
            // the planned card is played below.
            for (int k = 0; k + 1 < n; ++k)
                if (cards[k] == low)
                    return PlayCardIfHeld(seat, cards[k + 1], reason);
        }
        return PlayRuleCard(seat, place, reason);
    }
    // Last choices, from a cheap side card to a low trump, for a hand that none of the earlier
    // rules could use.
    return PlayLowestPointSideCard(seat) || PlayLastTricksTrump(seat) ||
           PlayLowOfGroup(seat, kTrumpGroup);
}

// The suit counted is the sure-trick entry of the seat's evaluation plus the cards of it the
// seat has played.
bool SkatEvaluatingPlayer::LeadBestPointSuit(int seat, int freeTricks) {
    // Finds the side suit with the highest count among those whose top card wins, or among those
    // whose top card does not. The strict comparison gives a tie to the lower suit number, and -1
    // means that no suit fits.
    auto best = [&](bool winning) {
        int group = -1;
        int value = -1;
        for (int g = 0; g < 4; ++g) {
            if (seats[seat].groupCount[g] == 0 || HasWinningTopCard(g) != winning)
                continue;
            const int v = seats[seat].groupEval[g][0] + playedCounts[seat][g];
            if (v > value) {
                value = v;
                group = g;
            }
        }
        return std::pair{group, value};
    };
    const auto [group, value] = best(true);
    if (group != -1) {
        // Two sure tricks and one card already played make 3 and are led from the top. A count of
        // 2 or less is led just when one free trick is left, and a refusal here does not go on to
        // the other suits.
        if (value > 2 || freeTricks == 1)
            return PlayHighestOfGroup(seat, group);
        return false;
    }
    if (freeTricks != 2 || TrumpCount(seat) == 0)
        return false;
    const auto [other, unused] = best(false);
    return other != -1 && PlayLowOfGroup(seat, other);
}

// The walk runs down from the suit's top card; a change is a card whose higher-cards-out
// count differs from the card above it. At the wanted change (the first, or the second) the
// card above it is led when that card is not the top; else a low card of the suit.
bool SkatEvaluatingPlayer::LeadLongSuitInGrand(int seat) {
    if (!IsSeat(seat) || trickNumber > 4)
        return false;
    auto walk = [&](int group, int wanted) {
        int cards[12];
        const int n = CardsOfGroup(seat, group, cards);
        int changes = 0;
        // With Ten, King, Nine, Eight held and Ace, Queen, Seven out, the counts from the top are
        // 1, 1, 2, 2. The first change is at the Nine, so the King above it is led and the Ten
        // stays.
        for (int k = n - 2; k >= 0; --k) {
            if (CountHigherCardsOut(seat, cards[k]) == CountHigherCardsOut(seat, cards[k + 1]))
                continue;
            if (++changes < wanted)
                continue;
            // When the change lies directly below the top card, leading the card above it would
            // spend the top card itself, so a low one goes.
            if (k + 1 != n - 1)
                return PlayIfHeldPointLead(seat, cards[k + 1]);
            break;
        }
        return PlayLowOfGroup(seat, group);
    };
    for (int g = 0; g < 4; ++g) {
        const int n = seats[seat].groupCount[g];
        if (n == 0)
            continue;
        const int ace = g * 8 + kCodeAceStep;
        const int ten = g * 8 + kCodeTenStep;
        const bool acePlayed = IsCardPlayed(ace, false);
        const bool aceSeen = HoldsCard(seat, ace) || acePlayed;
        const int out = CountGroupOut(g);
        // While the Ace has not been seen, a suit of four or more cards is worked on at the first
        // change. Once the Ace is gone and the Ten is still out, three cards are enough, but the
        // seat must have played the suit before.
        if (n >= 4 && !aceSeen && out > 1)
            return walk(g, 1);
        if (n > 2 && playedCounts[seat][g] > 0 && acePlayed && !HoldsCard(seat, ten) &&
            !IsCardPlayed(ten, false) && out > 1)
            return walk(g, 2);
    }
    return false;
}

// Adds two Grand openings before the common lead: one for a declarer who never had a Jack, one for
// four Aces with a single Jack. All other hands are led by LeadAsDeclarer.
bool SkatEvaluatingPlayer::LeadGrandAsDeclarer(int seat) {
    if (!IsSeat(seat))
        return false;
    const int scripted = RunStrategyScript(seat);
    if (IsCardCode(scripted) && PlayCardIfHeld(seat, scripted, Reason(ReasonCode::Strategy)))
        return true;
    const SeatBlock& block = seats[seat];
    const int jacks = CountJacksHeld(seat);
    // No Jack is held and none has been played by this seat. Points won, Tens, Aces and skat must
    // exceed 52: 10 won, one Ten, two Aces and 11 in the skat make 53 and pass.
    if (jacks == 0 && playedCounts[seat][kTrumpGroup] == 0 &&
        cardPoints[seat] + 10 * block.tenCount + 11 * block.aceCount + skatPoints > 52 &&
        PlayMostLikelyWinner(seat, true))
        return true;
    // In Grand the four Jacks are the trumps, so the highest trump here is the seat's one Jack,
    // played while other Jacks are still out.
    if (block.aceCount >= 4 && jacks == 1 && CountGroupOut(kTrumpGroup) >= 1)
        return PlayHighestOfGroup(seat, kTrumpGroup);
    return LeadAsDeclarer(seat);
}

// --- follows ---

bool SkatEvaluatingPlayer::OvertrumpAsDeclarer(int seat, int* trumpsOut, bool* drawFlag) {
    const int t = CountGroupOut(kTrumpGroup);
    const bool draw = IsPartyStrongInTrumps();
    *trumpsOut = t;
    *drawFlag = draw;
    // Overtrumping in order to draw needs both trumps still out and a party that is strong in
    // them; otherwise the follow rules after this call decide.
    if (!draw || t <= 0)
        return false;
    const int held = TrumpCount(seat);
    // With one or two trumps out and a master on top, the top trump goes if the trumps are
    // endangered. If they are not, the routine ends here and the Jack rules below are not tried.
    if (t <= 2 && HasWinningTopCard(kTrumpGroup))
        return IsGroupEndangered(kTrumpGroup) && PlayHighestOfGroup(seat, kTrumpGroup);
    if (CountJacksHeld(seat) > 1 && (held > 4 || t < 7))
        return HoldsCard(seat, DeclarerJackOf(kDeclarerDiamonds)) ? PlayLowestHeldJack(seat)
                                                  : PlaySecondHighestOfGroup(seat, kTrumpGroup);
    if ((CountFreeTricks(seat) < 2 || held != 2 || t < 3) && seat == declarer &&
        DeclarerKindOf(gameType.word) == kWordSuit && held > 2)
        return LeadTrumpAsDeclarer(seat, false);
    return false;
}

// card is the best card on the trick. The seat's cards of that group are searched for one that
// beats it, cheap or rich in points depending on who can still beat it.
bool SkatEvaluatingPlayer::PlayCheapestWinner(int seat, int card, int position) {
    if (!IsSeat(seat) || !IsCardCode(card))
        return false;
    const int group = GetSuitGroup(card);
    int cards[12];
    const int n = CardsOfGroup(seat, group, cards);
    const int take = Reason(ReasonCode::TakeTrick);
    // Last to play with two cards of the suit: a higher card that could still be beaten later is
    // used now, while it wins for certain.
    if (position == 3 && n == 2 && cards[1] != card && IsCardHigher(cards[1], card) &&
        CountHigherCardsOut(seat, cards[1]) != 0)
        return PlayCardIfHeld(seat, cards[1], take);
    if (group == kTrumpGroup)
        return false;
    int k = 0;
    // Compares the card codes directly, which relies on the codes of a plain suit rising in trick
    // order. Trumps have been turned away above, because Jacks and trump suit rank together there.
    while (k < n && cards[k] <= card)
        ++k;
    if (k == n)
        return false;
    // If no card out beats even the cheapest winner, the seat's higher ones cannot be beaten
    // either, so the top card goes for its points: over a King, the Ace instead of the Ten.
    if (CountHigherCardsOut(seat, cards[k]) == 0)
        return PlayCardIfHeld(seat, cards[n - 1], take);
    if (!IsOpponentStillToPlay() || k == n - 1)
        return PlayCardIfHeld(seat, cards[k], take);
    // An opponent still plays after this seat. Cards with the same number of higher cards out are
    // equally hard to beat, so the highest of that run is taken; it is worth at least as many
    // points.
    const int out = CountHigherCardsOut(seat, cards[k]);
    while (k + 1 < n && CountHigherCardsOut(seat, cards[k + 1]) == out)
        ++k;
    return PlayCardIfHeld(seat, cards[k], take);
}

bool SkatEvaluatingPlayer::FollowAsDeclarer(int seat, int bestCard) {
    if (!IsSeat(seat) || !IsSeat(leader) || !IsCardCode(bestCard))
        return false;
    const int led = trickCards[leader];
    const int group = GetSuitGroup(led);
    // Three cases follow: trump on a trump lead, a plain lead already trumped, and a plain lead
    // still open. What is left undecided ends with the low card of the led group, which is a legal
    // follow.
    if (IsTrump(bestCard) && IsTrump(led)) {
        int t = 0;
        bool draw = false;
        if (CanBeatWithGroup(bestCard) && OvertrumpAsDeclarer(seat, &t, &draw))
            return true;
        if (TrumpToWinPlain(seat, bestCard) || FollowInTrumpNormalGame(seat, bestCard))
            return true;
    } else if (IsTrump(bestCard)) {
        // A card of the led suit cannot win a trick that has been trumped, so as little as
        // possible is given.
        return PlayLowOfGroup(seat, group);
    } else {
        const int position = GetTrickPosition(seat);
        if (FollowWithPoints(seat, position, group, bestCard))
            return true;
        const int u = CountGroupOut(kTrumpGroup);
        // Taking is put off when at least as many trumps are out as the seat holds and its party
        // is not strong in them. Such a seat then uses the more careful order of the second place,
        // even in third place.
        const bool take = !(u >= TrumpCount(seat) && !IsPartyStrongInTrumps());
        if (take && position == 3) {
            // An empty trick is not worth a high card when no trumps are out and cards of the suit
            // remain out.
            if (u == 0 && PointsSoFar() == 0 && CountGroupOut(group) > 0)
                return PlayLowOfGroup(seat, group);
            const int suit = SuitOf(led);
            const bool ten = HoldsCard(seat, suit * 8 + kCodeTenStep);
            // The Ten is brought home with the suit's highest card if the Ace is held too, or if
            // the seat has more than three cards of the suit and can beat the trick.
            if (ten && (HoldsCard(seat, suit * 8 + kCodeAceStep) ||
                        (seats[seat].groupCount[group] > 3 && CanBeatWithGroup(bestCard))))
                return PlayHighestOfGroup(seat, group);
            if (PlayCheapestWinner(seat, bestCard, position) ||
                TryToTakeTrick(seat, bestCard) || OverplayWithSureWinner(seat, group, bestCard))
                return true;
        } else {
            // In second place the cheapest winner is used just when no trumps are out, since a
            // void last player could otherwise trump it.
            if (u == 0 && PlayCheapestWinner(seat, bestCard, position))
                return true;
            if (OverplayWithSureWinner(seat, group, bestCard) || TryToTakeTrick(seat, bestCard))
                return true;
        }
    }
    return PlayLowOfGroup(seat, group);
}

bool SkatEvaluatingPlayer::FollowInEndGameAsDeclarer(int seat, int bestCard) {
    if (!IsSeat(seat) || !IsSeat(leader) || !IsCardCode(bestCard))
        return false;
    // Special to the last tricks is trump on a trump lead; every other follow takes the normal
    // route.
    if (IsTrump(bestCard) && IsTrump(trickCards[leader]))
        return TrumpToWinPlain(seat, bestCard) || PlayLastTwoTrumps(seat) ||
               FollowInTrumpNormalGame(seat, bestCard) || PlayLowestPointSideCard(seat);
    return FollowAsDeclarer(seat, bestCard);
}

// --- the declarer cannot follow ---

// The low card of the seat's highest group held, trumps first: a legal card for a seat that
// cannot follow.
static bool PlayLowOfHighestGroup(SkatEvaluatingPlayer& p, int seat) {
    for (int g : {static_cast<int>(kTrumpGroup), 3, 2, 1, 0})
        if (p.seats[seat].groupCount[g] > 0)
            return p.PlayLowOfGroup(seat, g);
    return false;
}

bool SkatEvaluatingPlayer::PlayLowestAnyCard(int seat) {
    const int position = GetTrickPosition(seat);
    // The discard rules are asked for a seat that plays after the lead. If they decline, the low
    // card of the highest group held is still a card that may be played.
    if ((position == 2 || position == 3) && (ChooseDiscard(seat, true) || LeadByOutRatio(seat, false)))
        return true;
    return PlayLowOfHighestGroup(*this, seat);
}

bool SkatEvaluatingPlayer::RuffWithTrumpAce(int seat, int bestCard) {
    if (!IsSeatToMoveAbove15() || trickNumber > 5 || DeclarerKindOf(gameType.word) != kWordSuit ||
        IsTrump(bestCard))
        return false;
    int jacksPlayed = 0;
    for (int suit = 0; suit < 4; ++suit)
        jacksPlayed += IsCardPlayed(DeclarerJackOf(suit), false) ? 1 : 0;
    // Suits 3 and 2 are the two highest Jacks. Since just Jacks rank above the trump Ace, the Ace
    // is risked when these two are held or when at least two Jacks have been played.
    const bool topJacks = HoldsCard(seat, DeclarerJackOf(3)) && HoldsCard(seat, DeclarerJackOf(2));
    const int ace = gameType.trumpSuit * 8 + kCodeAceStep;
    if (!(topJacks || jacksPlayed >= 2) || !HoldsCard(seat, ace))
        return false;
    const int played = CountPlayedTrumps();
    const int held = TrumpCount(seat);
    // The seat must be long as well: six trumps before any trump has been played, or five once
    // three or more are gone.
    if ((played == 0 && held >= 6) || (played >= 3 && held >= 5))
        return PlayCardIfHeld(seat, ace, Reason(ReasonCode::TrumpToWin));
    return false;
}

// With many points on the trick the sure-trump estimate decides: fewer sure trump tricks than
// rounds needed to draw the trumps out, the highest trump.
bool SkatEvaluatingPlayer::RuffIfLeadSuitBack(int seat, int trumpsOut, int points, int rating,
                                              bool ledEndangered, bool trumpEndangered) {
    (void)rating;
    if (!ledEndangered || !trumpEndangered || !IsSeat(leader))
        return false;
    const int group = GetSuitGroup(trickCards[leader]);
    if (CountPlayedInGroup(group) <= 1)
        return false;
    // The led suit counts as coming back if the next seat has itself led it in a finished trick;
    // the running trick is not searched.
    const int left = NextSeat(seat);
    bool ledBefore = false;
    for (int k = 0; k < trickNumber - 1 && !ledBefore; ++k)
        ledBefore = tricks[k].leader == left && IsCardCode(tricks[k].cards[left]) &&
                    GetSuitGroup(tricks[k].cards[left]) == group;
    if (!ledBefore)
        return false;
    // Up to 9 points a low trump is enough. From 10 points on, the trump balance is checked before
    // a trump is spent.
    if (points <= 9)
        return PlayLowOfGroup(seat, kTrumpGroup);
    if (trumpsOut >= TrumpCount(seat) && !IsPartyStrongInTrumps())
        return false;
    int sure = 0;
    int probable = 0;
    int held = 0;
    int rounds = 0;
    EstimateSureTrumpTricks(seat, &sure, &probable, &held, &rounds);
    if (sure < rounds)
        return PlayHighestOfGroup(seat, kTrumpGroup);
    if (CountJacksHeld(seat) > 1)
        return PlayLowestHeldJack(seat);
    return PlayLowOfGroup(seat, kTrumpGroup);
}

// With count 1, suits of one or two cards are considered. A suit in which every card held is
// already a sure trick is passed over, so its winners are not thrown away.
bool SkatEvaluatingPlayer::DiscardLowSingleton(int seat, int count) {
    for (int g = 0; g < 4; ++g) {
        int cards[12];
        const int n = CardsOfGroup(seat, g, cards);
        if (n == 0 || n > count + 1 || seats[seat].groupEval[g][0] == n)
            continue;
        const bool aceGuard = HoldsCard(seat, g * 8 + kCodeAceStep) &&
                              !IsCardPlayed(g * 8 + kCodeTenStep, false);
        // Cards played and held together may be at most two, and the lowest at most a Queen: a
        // seat that has played one card and still holds the lone Queen passes with 1 + 1 and 3
        // points.
        const bool shortLow = playedCounts[seat][g] + n <= 2 && GetCardPoints(cards[0]) <= 3;
        if (aceGuard || shortLow)
            return PlayLowOfGroup(seat, g);
    }
    return false;
}

bool SkatEvaluatingPlayer::PlayVoidLastStep(int seat, int bestCard) {
    const int u = CountGroupOut(kTrumpGroup);
    const int held = TrumpCount(seat);
    // Fewer trumps out than held, with a winner on top: a low trump can be spent because the
    // master stays behind to regain control.
    if (u > 0 && u < held && HasWinningTopCard(kTrumpGroup) && PlayLowOfGroup(seat, kTrumpGroup))
        return true;
    if (!IsGroupEndangered(kTrumpGroup) && u == 1 && held > 2 && CountJacksHeld(seat) > 0 &&
        PlayTrumpSuitByValue(seat, true))
        return true;
    return PlayTrumpOnTrick(seat, bestCard);
}

// The declarer between the defenders.
bool SkatEvaluatingPlayer::PlayVoidSecondAsDeclarer(int seat, int bestCard) {
    const int ledGroup = GetSuitGroup(trickCards[leader]);
    const int u = CountGroupOut(kTrumpGroup);
    const int p = PointsSoFar();
    const bool e1 = IsGroupEndangered(ledGroup);
    const bool e2 = IsGroupEndangered(kTrumpGroup);
    const int v = RateGroupPoints(ledGroup, seat);
    const int f = CountFreeTricks(seat);
    const int held = TrumpCount(seat);
    const bool strong = IsSeatToMoveAbove15();
    const int lowestTrump = GetLowestTrump(gameType.trumpSuit, gameType.word);
    if (IsTrump(bestCard))
        return CanBeatWithGroup(bestCard) ? TrumpToWinPlain(seat, bestCard)
                                          : PlayLowestPointSideCard(seat);
    // The led suit is not endangered but the trumps are, so the trump balance decides here. This
    // branch always returns; the rules below are for the other combinations.
    if (!e1 && e2) {
        const bool trumpPlay = IsPartyStrongInTrumps() && (held >= 3 || u < held);
        if (trumpPlay || p > 9) {
            // A strong seat with exactly three trumps against two out does not attack a worthless
            // trick: the middle trump and the lowest-trump attempt are skipped, and one sure trump
            // trick leads straight to the last step.
            const bool excepted = strong && held == 3 && u == 2 && p == 0;
            if (!excepted) {
                if (p < 5 && LeadMiddleTrump(seat, true, true))
                    return true;
                if (strong && DeclarerKindOf(gameType.word) == kWordSuit &&
                    TryToTakeTrick(seat, lowestTrump))
                    return true;
            } else if (CountSureTricksInGroup(seat, kTrumpGroup) == 1) {
                return PlayVoidLastStep(seat, bestCard);
            }
            if (PlayTrumpByEstimate(seat, false, true))
                return true;
        } else if (u > 0 && u >= held && ChooseSingletonDiscard(seat, false)) {
            return true;
        }
        return PlayVoidLastStep(seat, bestCard);
    }
    // Playing for needed points is left out when the led suit alone is endangered and both trick
    // and suit are worth 10 or more; the rules below deal with that rich trick.
    if (strong && !(e1 && !e2 && p >= 10 && v >= 10) &&
        PlayForPointsNeeded(seat, kTrumpGroup, lowestTrump))
        return true;
    if (TryVoidShortSuit(seat, p, 2))
        return true;
    if (u == 1 && e1 && p + v > 7 && held > 1 && CountSureTricksInGroup(seat, kTrumpGroup) >= 1 &&
        PlayLowOfGroup(seat, kTrumpGroup))
        return true;
    // For an endangered led suit the sum of trick and suit rating decides: 4 + 3 = 7 looks for a
    // discard, 4 + 4 = 8 for a trump. For one not endangered the trick alone decides, and 0 to 3
    // points look for a discard.
    if ((p < 4 || e1) && (!e1 || p + v < 8)) {
        if (ChooseSingletonDiscard(seat, false))
            return true;
        // Fails just for a suit that is not endangered, with a cheap trick but a high rating; then
        // a low trump may still go if a single trump is out and the seat has the winner.
        if (p + v < 8) {
            if (f >= 2 && DiscardToVoidSuit(seat))
                return true;
            if (f >= 2 && u == 0 && p < 4 && held == 1 && DiscardSingletonTen(seat))
                return true;
            if (f == 1 && u == 0 && DiscardLowSingleton(seat, 1))
                return true;
            return PlayVoidLastStep(seat, bestCard);
        }
        if (u == 1 && !e2 && HasWinningTopCard(kTrumpGroup) && PlayLowOfGroup(seat, kTrumpGroup))
            return true;
    } else {
        if (RuffIfLeadSuitBack(seat, u, p, v, e1, e2))
            return true;
        if (IsPartyStrongInTrumps() && CountGroupOut(ledGroup) < 3 &&
            PlayTrumpSuitByValue(seat, false))
            return true;
    }
    if (PlayTrumpSuitByValue(seat, true))
        return true;
    return PlayVoidLastStep(seat, bestCard);
}

// The declarer last on the trick.
bool SkatEvaluatingPlayer::PlayVoidThirdAsDeclarer(int seat, int bestCard) {
    // The trick is lost already, so the seat just chooses what to throw away.
    if (!CanBeatWithGroup(bestCard))
        return ChooseDiscard(seat, true) || LeadByOutRatio(seat, false);
    // With the Schwarz bit set, any trick that can be won is taken before points and free tricks
    // are weighed.
    if ((gameType.word & kWordSchwarz) != 0 && TrumpToWinPlain(seat, bestCard))
        return true;
    const int p = PointsSoFar();
    const int f = CountFreeTricks(seat);
    const int u = CountGroupOut(kTrumpGroup);
    const int held = TrumpCount(seat);
    const bool strong = IsSeatToMoveAbove15();
    const int lowestTrump = GetLowestTrump(gameType.trumpSuit, gameType.word);
    if (strong && (PlayForPointsNeeded(seat, kTrumpGroup, lowestTrump) ||
                   TryVoidShortSuit(seat, p, 3)))
        return true;
    if (p < 4 && f > 0 && LeadLowSideCard(seat))
        return true;
    // On 4 to 7 points a discard is considered with one or two free tricks, on 8 to 11 points with
    // one alone.
    if (p >= 4 && p < 12 && ((f == 2 && p < 8) || f == 1)) {
        const int changed = FindChangedSuit(seat);
        if (changed >= 0 && changed < 4) {
            const bool tenKept = strong && HoldsCard(seat, changed * 8 + kCodeTenStep) &&
                                 trickNumber < 8;
            // The suit's rating must exceed the trick by more than 2, or just exceed it when a
            // strong seat still holds that suit's Ten before trick 8. On a trick of 6 points that
            // means 9 or 7.
            if (RateGroupPoints(changed, seat) > (tenKept ? p : p + 2) && LeadLowSideCard(seat))
                return true;
        }
    }
    if (IsPartyStrongInTrumps() || p >= 10) {
        if (RuffWithTrumpAce(seat, bestCard))
            return true;
        // One trump is out and the seat has a sure trump trick besides, so the low trump takes the
        // plain trick and the strong one is kept.
        if (!IsTrump(bestCard) && held >= 2 && u == 1 &&
            CountSureTricksInGroup(seat, kTrumpGroup) >= 1 && PlayLowOfGroup(seat, kTrumpGroup))
            return true;
        return TrumpToWinPlain(seat, bestCard) || ChooseDiscard(seat, true) ||
               PlayLowestPointSideCard(seat);
    }
    if (PlayTrumpUnderRisk(seat, bestCard))
        return true;
    // A hand of trumps alone has nothing to discard, so it trumps here before the discard rules
    // are asked.
    if (CountCardsHeld(seat) == held)
        return PlayTrumpOnTrick(seat, bestCard);
    if (f == 0 && p >= 1 && held >= 4 && PlayTrumpOnTrick(seat, bestCard))
        return true;
    if (ChooseDiscard(seat, true))
        return true;
    int place = -1;
    int reason = -1;
    // The side card is looked at before it goes. This seat plays last, so a Ten or Ace thrown now
    // would surely be lost to the defenders; then it trumps instead.
    const int side = AskRule(
        seat, [](SkatEvaluatingPlayer& pl, int s) { return pl.PlayLowestPointSideCard(s); },
        &place, &reason);
    if (side == 0)
        return false;
    if (GetCardPoints(side) >= 10)
        return PlayTrumpOnTrick(seat, bestCard);
    return PlayRuleCard(seat, place, reason);
}

// The way for a declarer who cannot follow: without trumps a discard, otherwise the rules of the
// second or third place. A refusal from those falls through to the general choices at the end, so
// a hand with cards still finds one.
bool SkatEvaluatingPlayer::PlayVoidAsDeclarer(int seat, int bestCard) {
    if (!IsSeat(seat) || !IsSeat(leader) || !IsCardCode(bestCard))
        return false;
    if (TrumpCount(seat) == 0)
        return PlayLowestAnyCard(seat);
    const int position = GetTrickPosition(seat);
    if (position == 2 && PlayVoidSecondAsDeclarer(seat, bestCard))
        return true;
    if (position == 3 && PlayVoidThirdAsDeclarer(seat, bestCard))
        return true;
    bool empty = true;
    for (int s = 0; s < 3; ++s)
        empty = empty && !IsCardCode(trickCards[s]);
    if (empty ? PlayTrumpOnTrick(seat, bestCard) : PlayLowestPointSideCard(seat))
        return true;
    // A seat left with trumps alone has no side card, and the trump play keeps back a trump
    // worth 10 or more: its low trump still goes.
    return PlayLowOfHighestGroup(*this, seat);
}

// Adds up the counts kept per group, trumps included, so these must match the hand when this is
// called.
int SkatEvaluatingPlayer::CountCardsHeld(int seat) {
    int cards = 0;
    for (int g = 0; g < kGroupCount; ++g)
        cards += seats[seat].groupCount[g];
    return cards;
}

bool SkatEvaluatingPlayer::PlayVoidInEndGameAsDeclarer(int seat, int bestCard) {
    if (!IsSeat(seat) || !IsSeat(leader) || !IsCardCode(bestCard))
        return false;
    const int left = CountCardsHeld(seat);
    // With two cards left the exact two-card rules are used, with any other number the longer
    // ones. The flag is false because this seat is not following a trump lead.
    if (IsSeatToMoveAbove5() &&
        (left == 2 ? PlayTrumpSecondOrThird(seat, bestCard, false)
                   : PlayTrumpSecondOrThirdLong(seat, bestCard, false)))
        return true;
    // The hand is one trump and one side card, and no other trump is out, so the trump will win
    // whichever of the last two tricks it is played to.
    if (GetTrickPosition(seat) == 3 && TrumpCount(seat) == 1 && CountGroupOut(kTrumpGroup) == 0 &&
        left == 2) {
        const int first = seats[seat].hand[0];
        const int second = seats[seat].hand[1];
        if (HasWinningTopCard(GetSuitGroup(first)) && TrumpToWinPlain(seat, bestCard))
            return true;
        const int p = PointsSoFar();
        // What can still fall in the last trick: with 85 points won, 6 in hand and 10 on the
        // trick, 19 are out. 10 is less than 19, so the first card goes now and the trump is not
        // used on the poorer trick.
        const int pointsOut = 120 - cardPoints[0] - cardPoints[1] - cardPoints[2] -
                              GetCardPoints(first) - GetCardPoints(second) - p;
        if (p < pointsOut ? PlayIfHeldPointLead(seat, first) : TrumpToWinPlain(seat, bestCard))
            return true;
    }
    return PlayVoidAsDeclarer(seat, bestCard);
}

// --- trumps in second and third place near the end ---
//
// Readings: with two trumps the "first" is the higher and the "second" the lower one; a
// seat's "first card" and "second card" are its hand's places. The next seat's trump estimate
// is its void estimate for the trumps. The points still unaccounted are 120 less the three
// seats' points, the seat's own two cards, the trick's points and, for the declarer, the skat.

bool SkatEvaluatingPlayer::PlayTrumpSecondOrThirdPosition2(int seat, int bestCard, bool flag,
                                                           int sure, int q, int partner) {
    const int held = TrumpCount(seat);
    const int high = TopTrump(seat);
    const int low = TrumpAt(seat, 0);
    const int pointLead = Reason(ReasonCode::PointLead);
    const bool canBeat = CanBeatWithGroup(bestCard);
    const bool lowBeats = IsCardHigher(low, bestCard) && low != bestCard;
    // The seat has no sure trump but its partner has, so the trick is left alone if the partner
    // still plays or already has it; otherwise one of the two trumps goes, by points.
    if (sure == 0 && q > 0 && held == 2) {
        if (IsPartnerStillToPlay() || DoesTrickGoToPartner())
            return false;
        if (GetCardPoints(low) < GetCardPoints(high))
            return PlayCardIfHeld(seat, low, pointLead);
        if (canBeat && GetCardPoints(low) < 4 && TrumpToWinPlain(seat, bestCard))
            return true;
        return PlayCardIfHeld(seat, high, Reason(SkatReason::TrumpForPoints));
    }
    if (sure == 0) {
        if (flag)
            return false;
        if (canBeat) {
            if (held == 1) {
                // The card beside the single trump, assuming a hand of two. If no card out beats
                // it, the rule steps back instead of spending the trump on this trick.
                const int other = seats[seat].hand[0] == low ? seats[seat].hand[1]
                                                             : seats[seat].hand[0];
                if (IsCardCode(other) && CountHigherCardsOut(seat, other) == 0)
                    return false;
                return PlayCardIfHeld(seat, low, pointLead);
            }
            // Both trumps beat the trick and nobody on the seat's side plays after it, so the one
            // worth more points is brought in.
            if (held == 2 && !IsPartnerStillToPlay() && !IsGroupEndangered(kTrumpGroup) &&
                lowBeats)
                return PlayCardIfHeld(seat, GetCardPoints(high) > GetCardPoints(low) ? high : low,
                                      pointLead);
            return false;
        }
        if (seat != declarer && IsSeat(partner) && leader == partner && IsTrickSafeForPartner() &&
            IsTrump(trickCards[leader]) && CountHigherCardsOut(seat, seats[seat].hand[1]) >= 2) {
            const int a = seats[seat].hand[0];
            const int b = seats[seat].hand[1];
            return PlayIfHeldPointLead(seat, GetCardPoints(b) > GetCardPoints(a) ? b : a);
        }
        return false;
    }
    // From here the seat has a sure trump. If it cannot beat this trick, its high trump is given
    // when the partner is able to take the lead.
    if (!canBeat) {
        if (CanPartnerTakeLead(seat, bestCard))
            return PlayCardIfHeld(seat, high, Reason(SkatReason::TrumpForPoints));
        return false;
    }
    if (q > 0) {
        if (held == 2 && IsPartnerStillToPlay() && lowBeats)
            return PlayLowOfGroup(seat, kTrumpGroup);
        return PlayHighestOfGroup(seat, kTrumpGroup);
    }
    if (!IsPartnerStillToPlay()) {
        // A declarer without free tricks and with no trumps out keeps the sure trump: nobody can
        // draw it.
        if (seat == declarer && CountFreeTricks(seat) == 0 && CountGroupOut(kTrumpGroup) == 0)
            return false;
        return TakeTrickWithPoints(seat, bestCard, flag);
    }
    if (GetCardPoints(trickCards[leader]) == 0 && !flag)
        return PlayCardIfHeld(seat, seats[seat].hand[0], Reason(ReasonCode::DiscardLowest));
    if (held == 2) {
        const int suit = gameType.trumpSuit;
        const int ace = suit * 8 + kCodeAceStep;
        const int ten = suit * 8 + kCodeTenStep;
        // True if the trump Ace or Ten is neither held nor played, so it may still be caught. The
        // low trump is then enough for a strong defender holding neither, if the next seat is void
        // in trumps with an estimate above 95.
        const bool highOut = (!IsCardPlayed(ace, false) && !HoldsCard(seat, ace)) ||
                             (!IsCardPlayed(ten, false) && !HoldsCard(seat, ten));
        const bool holdsNeither = !HoldsCard(seat, ace) && !HoldsCard(seat, ten);
        const int next = NextSeat(seat);
        const bool nextVoid = seatEstimates[next].voidEstimate[kTrumpGroup] > 95;
        if (lowBeats || (IsSeatToMoveAbove15() && DeclarerKindOf(gameType.word) == kWordSuit &&
                         highOut && holdsNeither && nextVoid))
            return PlayLowOfGroup(seat, kTrumpGroup);
    }
    return PlayHighestOfGroup(seat, kTrumpGroup);
}

bool SkatEvaluatingPlayer::PlayTrumpSecondOrThirdPosition3(int seat, int bestCard, bool flag,
                                                           int sure, int q) {
    const int held = TrumpCount(seat);
    const int high = TopTrump(seat);
    const int low = TrumpAt(seat, 0);
    const int pointLead = Reason(ReasonCode::PointLead);
    const bool canBeat = CanBeatWithGroup(bestCard);
    const bool lowBeaten = IsCardHigher(bestCard, low);
    if (sure == 0) {
        if (PartnersHoldTopTrump())
            return canBeat && TrumpToWinPlain(seat, bestCard);
        if (held != 2)
            return false;
        if (!canBeat && flag) {
            const bool cheaper = GetCardPoints(low) < GetCardPoints(high);
            // Decides whether the cheaper low trump may go on a trick that cannot be won. A strong
            // seat without help from its partner gives it just when the high one is a Ten or Ace,
            // or when more than two higher cards are out against the low one.
            const bool allowed = !IsSeatToMoveAbove15() || q > 0 || GetCardPoints(high) > 9 ||
                                 CountHigherCardsOut(seat, low) > 2;
            return PlayIfHeldPointLead(seat, cheaper && allowed ? low : high);
        }
        if (q > 0)
            return TrumpToWinPlain(seat, bestCard);
        // Either trump would win in last place, so the one worth fewer points is used, and a tie
        // goes to the lower.
        if (!lowBeaten)
            return PlayCardIfHeld(seat, GetCardPoints(low) <= GetCardPoints(high) ? low : high,
                                  pointLead);
        return false;
    }
    if (seat != declarer && DoesTrickGoToPartner() && (held == 2 || !flag))
        return PlayCardIfHeld(seat, low, pointLead);
    if (canBeat) {
        // One sure trump and none with the partner: the points of this trick have to be weighed
        // against those still to come.
        if (q == 0 && sure == 1) {
            const int free = CountFreeTricks(seat);
            const int out = CountGroupOut(kTrumpGroup);
            if (seat == declarer && free == 0 && out == 0)
                return false;
            if (held == 2 && GetCardPoints(low) > 3 && PlayTopTrumpFirstCopy(seat))
                return true;
            if (out > 0 || free > 0)
                return TakeTrickWithPoints(seat, bestCard, flag);
            return PlayLowOfGroup(seat, kTrumpGroup);
        }
        // The highest trump goes when the partner has no sure trump to add or when the low one
        // would not win; otherwise the low one takes the trick.
        if (q == 0 || lowBeaten)
            return PlayHighestOfGroup(seat, kTrumpGroup);
        return PlayCardIfHeld(seat, low, pointLead);
    }
    if (CanPartnerTakeLead(seat, bestCard))
        return PlayCardIfHeld(seat, high, Reason(SkatReason::TrumpForPoints));
    return false;
}

// The rules for two cards left, for declarer and defenders. With the flag set it handles following
// a trump lead, without it the free choice of a void seat. An answer of false leaves the choice to
// the caller's next rule.
bool SkatEvaluatingPlayer::PlayTrumpSecondOrThird(int seat, int bestCard, bool flag) {
    if (!IsSeat(seat) || !IsSeat(leader) || !IsCardCode(bestCard))
        return false;
    const int held = TrumpCount(seat);
    if (held == 0)
        return PlayWithoutTrumpsSecondOrThird(seat, bestCard, flag);
    if (flag) {
        if (!IsTrump(trickCards[leader]))
            return false;
        // A single trump on a trump lead must be played, so there is nothing to weigh.
        if (held == 1)
            return PlayLowOfGroup(seat, kTrumpGroup);
    }
    // The declarer has no partner; -1 fails IsSeat, and q, the partner's sure trumps, is then set
    // to 0 so that no rule counts on help.
    const int partner = seat == declarer ? -1 : 3 - seat - declarer;
    int sure = 0;
    int q = 0;
    CountSureTrumpsWithPartner(seat, partner, &sure, &q);
    if (!IsSeat(partner))
        q = 0;
    const int position = GetTrickPosition(seat);
    if (position == 2 && PlayTrumpSecondOrThirdPosition2(seat, bestCard, flag, sure, q, partner))
        return true;
    if (position == 3 && PlayTrumpSecondOrThirdPosition3(seat, bestCard, flag, sure, q))
        return true;
    const int left = CountCardsHeld(seat);
    // Both cards are trumps, or a trump was led, so the low trump is a legal way out when the
    // position rules give no answer.
    if (left == 2 && (flag || held == left))
        return PlayLowOfGroup(seat, kTrumpGroup);
    return false;
}

// Covers a defender without trumps between a trump lead and the last player, who has to decide how
// many points to throw on the trick.
bool SkatEvaluatingPlayer::PlayWithoutTrumpsSecondOrThird(int seat, int bestCard, bool flag) {
    if (flag || seat == declarer || !IsSeat(leader) || GetTrickPosition(seat) != 2 ||
        !IsTrump(trickCards[leader]))
        return false;
    const int partner = 3 - seat - declarer;
    int q = 0;
    CountSureTrumpsWithPartner(seat, partner, nullptr, &q);
    const bool master = CountHigherCardsOut(seat, bestCard) == 0;
    if (leader == declarer && q > 0) {
        // The declarer's trump can still be beaten and the partner has a sure trump, so a Ten or
        // Ace is offered first; against a master trump the points go from the King downwards.
        if (!master && ThrowOffTenOrAce(seat))
            return true;
        return LeadPointsDownFromKing(seat);
    }
    if (leader == partner && !master)
        return q > 0 ? LeadPointsDownFromKing(seat) : ThrowOffTenOrAce(seat);
    return false;
}

// The counterpart of PlayTrumpSecondOrThird for more than two cards. It answers in a few clear
// cases, and false sends the caller on to its normal rules.
bool SkatEvaluatingPlayer::PlayTrumpSecondOrThirdLong(int seat, int bestCard, bool flag) {
    if (!IsSeat(seat) || !IsSeat(leader) || !IsCardCode(bestCard))
        return false;
    const int held = TrumpCount(seat);
    const int partner = seat == declarer ? -1 : 3 - seat - declarer;
    int sure = 0;
    int q = 0;
    CountSureTrumpsWithPartner(seat, partner, &sure, &q);
    if (!IsSeat(partner))
        q = 0;
    const int left = CountCardsHeld(seat);
    const int position = GetTrickPosition(seat);
    const int led = trickCards[leader];
    const int out = CountGroupOut(kTrumpGroup);
    const bool toPartner = IsSeat(partner) && DoesTrickGoToPartner();
    if (held > 0) {
        if (position == 3 && toPartner)
            return false;
        if (!CanBeatWithGroup(bestCard))
            return false;
        if (IsPartnerStillToPlay()) {
            if (IsTrickSafeForPartner())
                return false;
            // The party's sure trumps must outnumber the cards left, and one must be the seat's
            // own, before it trumps ahead of its partner.
            return left < sure + q && sure > 0 && (!flag || IsTrump(led)) &&
                   PlayTrumpByEstimate(seat, false, true);
        }
        if (sure == 0 && !flag) {
            if (position == 2 && held == 3 && out > 3) {
                const int second = TrumpAt(seat, 1);
                const int bestGroup = GetSuitGroup(bestCard);
                // The middle one of three trumps is a Ten or Ace with at least two higher cards
                // out, so it is in danger of being caught; it is used now if the suit is
                // endangered or the next seat is not clearly void in it.
                if (GetCardPoints(second) >= 10 && CountHigherCardsOut(seat, second) > 1 &&
                    (IsGroupEndangered(bestGroup) ||
                     seatEstimates[NextSeat(seat)].voidEstimate[bestGroup] <= 60)) {
                    const int third = TrumpAt(seat, 2);
                    return PlayIfHeldPointLead(seat, CountHigherCardsOut(seat, third) >
                                                             CountHigherCardsOut(seat, second)
                                                         ? third
                                                         : second);
                }
            }
            // With two trumps held and two higher ones out, even the top trump cannot be counted
            // on later, so a trump is used in last place now.
            if (position == 3 && CountHigherCardsOut(seat, TopTrump(seat)) >= held)
                return PlayTrumpSuitByValue(seat, true);
            return false;
        }
        if (sure >= 1 && !flag) {
            // The sure trumps of both partners cover every card left, so the remaining tricks can
            // be taken from here.
            if (sure + q >= left && PlayTrumpByEstimate(seat, false, true))
                return true;
            const int suit = gameType.trumpSuit;
            // Trump Ace and Ten are gone and the low trump has at least two higher cards out, so
            // last place on a plain trick with points is a good use for it.
            if (DeclarerKindOf(gameType.word) == kWordSuit && position == 3 && held == 2 && !toPartner &&
                !IsTrump(bestCard) && PointsSoFar() > 0 &&
                IsCardPlayed(suit * 8 + kCodeAceStep, false) &&
                IsCardPlayed(suit * 8 + kCodeTenStep, false) &&
                CountHigherCardsOut(seat, TrumpAt(seat, 0)) > 1)
                return PlayLowOfGroup(seat, kTrumpGroup);
            return false;
        }
        return flag && sure < q && left < sure + q && PlayTrumpByEstimate(seat, false, true);
    }
    // Without trumps there is one more case: a strong defender in a suit game with exactly three
    // cards left.
    if (!IsSeatToMoveAbove15() || left != 3 || seat == declarer ||
        DeclarerKindOf(gameType.word) != kWordSuit)
        return false;
    if (!flag) {
        if (leader == declarer && out == 2 && CountHigherCardsOut(seat, bestCard) != 0)
            return PlayTowardPointTarget(seat) || LeadByOutRatio(seat, true) ||
                   PlayHighSideCard(seat);
        return false;
    }
    const int group = GetSuitGroup(led);
    if (position != 3 || seats[seat].groupCount[group] != 2)
        return false;
    if (toPartner && CountSureTricksInGroup(seat, group) >= 1 && out == 1 &&
        PlayForPointsNeeded(seat, group,
                            GetLowestOfGroup(gameType.trumpSuit, gameType.word, group)))
        return true;
    const auto& estimate = seatEstimates[declarer];
    // Counts the plain suits in which the declarer is not taken as surely void. If the led suit is
    // the last such suit, the low card of it is played and the higher one kept for the declarer.
    int open = 0;
    for (int g = 0; g < 4; ++g)
        open += seats[seat].groupCount[g] >= 0 && g != gameType.trumpSuit &&
                        estimate.voidEstimate[g] < 100
                    ? 1
                    : 0;
    if (estimate.voidEstimate[group] < 100 && open == 1)
        return PlayLowOfGroup(seat, group);
    return false;
}

// Weighs the points of this trick against those still out, with two cards in hand. A hand without
// cards in its first two places is refused, because both values enter the sum.
bool SkatEvaluatingPlayer::TakeTrickWithPoints(int seat, int bestCard, bool flag) {
    if (!IsSeat(seat) || !IsCardCode(bestCard))
        return false;
    const int first = seats[seat].hand[0];
    const int second = seats[seat].hand[1];
    if (!IsCardCode(first) || !IsCardCode(second))
        return false;
    int p = PointsSoFar();
    const bool isDeclarer = seat == declarer;
    // A defender takes the trick if it reaches its target together with the second card: a target
    // of 25 with 14 on the trick and an Ace worth 11 leaves 0.
    if (!isDeclarer && !flag &&
        GetPointTarget(seat) - p - GetCardPoints(second) <= 0 && TrumpToWinPlain(seat, bestCard))
        return true;
    const int seen = cardPoints[0] + cardPoints[1] + cardPoints[2] + GetCardPoints(first) +
                     GetCardPoints(second);
    int u = 0;
    if (isDeclarer) {
        u = skatPoints;
        if (IsSeatToMoveAbove15() && GetTrickPosition(seat) == 2) {
            // When all four Aces are held or played, 11 points unaccounted cannot be one Ace and
            // must be spread over smaller cards. The trick is then rated 3 points higher, and 4
            // higher for 12.
            int aces = seats[seat].aceCount;
            for (int suit = 0; suit < 4; ++suit)
                aces += IsCardPlayed(suit * 8 + kCodeAceStep, false) ? 1 : 0;
            const int unaccounted = 120 - seen - p - u;
            if (aces == 4 && unaccounted == 11)
                p += 3;
            else if (aces == 4 && unaccounted == 12)
                p += 4;
        }
    } else if (skatPoints < 10) {
        // For a defender the skat is an estimate: below 10 points half of it is set aside, rounded
        // down, so 7 gives 3.
        u = skatPoints / 2;
    } else {
        const int partner = 3 - seat - declarer;
        for (int suit = 0; suit < 4; ++suit) {
            if (suit == gameType.trumpSuit && DeclarerKindOf(gameType.word) == kWordSuit)
                continue;
            if (IsSeat(partner) && IsSuitLikelyVoid(seat, partner, suit))
                continue;
            // For a skat of 10 points or more, the Tens and Aces neither played nor held are added
            // up over the plain suits in which the partner is not judged void; the sum is then
            // limited to 11, one Ace.
            for (int step : {kCodeTenStep, kCodeAceStep}) {
                const int card = suit * 8 + step;
                if (!IsCardPlayed(card, false) && !HoldsCard(seat, card))
                    u += GetCardPoints(card);
            }
        }
        u = std::min(u, 11);
    }
    // The trick must be worth at least what remains. With 90 points seen and u at 0, a trick of 15
    // leaves 15 and is taken, while one of 14 leaves 16 and is not. The second card must also beat
    // the trick.
    if (p >= 120 - seen - p - u && IsCardHigher(second, bestCard) && second != bestCard &&
        TrumpToWinPlain(seat, bestCard))
        return true;
    // Taking did not pay: a void seat gives its cheapest side card, while a seat following a trump
    // lead has to give a trump and plays its lowest.
    if (!flag)
        return PlayLowestPointSideCard(seat);
    return PlayIfHeldPointLead(seat, TrumpAt(seat, 0));
}
