// The defenders' card when they do not lead: following a plain suit (low, or with the Ace
// when it pays), following a trump lead (under the partner, over the declarer, or cheaply as
// the last of the declarer's opponents), and playing void: ruffing, smearing points on the
// partner's trick or discarding toward a void suit by the discard ladder.
#include <functional>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatReasonCodes.h"

namespace {

// A card code is the suit index times 8 plus a rank step, with Diamonds at 0, Hearts at 1, Spades
// at 2 and Clubs at 3, so the Club Jack is 24 plus the Jack's step. The loops below list the four
// Jacks in this same order, which is their rising trump order.
constexpr int kDiamondJack = 0 * 8 + kCodeJackStep;
constexpr int kHeartJack = 1 * 8 + kCodeJackStep;
constexpr int kSpadeJack = 2 * 8 + kCodeJackStep;
constexpr int kSkatClubJack = 3 * 8 + kCodeJackStep;

bool IsTableSeat(int seat) {
    return seat >= 0 && seat < kSkatSeats;
}

bool IsJack(int card) {
    return IsCardCode(card) && RankStepOf(card) == kCodeJackStep;
}

} // namespace

// --- small facts the rules share ---

namespace {

// A view of one seat that the rules build on the stack. It holds a reference to the player and
// caches nothing, so each call rereads the hand, the counts and the trick, and its answers change
// as soon as a card is played or a dry run places one.
struct Facts {
    SkatEvaluatingPlayer& p;
    int seat;

    bool Suit() const { return (p.gameType.word & kSkatGameMask) == kWordSuit; }
    bool Grand() const { return (p.gameType.word & kSkatGameMask) == kWordGrand; }
    int Declarer() const { return p.partyLists[0]; }
    // The three seat numbers add up to 3, so the third seat is what remains: seat 0 against
    // declarer 2 gives 1. The result means something only for a defender. For the declarer's own
    // seat the sum gives a wrong or impossible seat, so the rules that serve the declarer too must
    // not use it.
    int Partner() const {
        const int d = Declarer();
        return IsTableSeat(d) ? 3 - seat - d : -1;
    }
    bool DeclarerLed() const { return p.leader == Declarer(); }
    int Position() const { return p.GetTrickPosition(seat); }
    int Count(int group) const { return p.seats[seat].groupCount[group]; }
    int Trumps() const { return Count(kTrumpGroup); }
    int Cards() const {
        int n = 0;
        for (std::uint8_t c : p.seats[seat].hand)
            n += IsCardCode(c) ? 1 : 0;
        return n;
    }
    bool Holds(int card) const {
        for (std::uint8_t c : p.seats[seat].hand)
            if (c == card)
                return true;
        return false;
    }
    // The hand keeps a group's cards next to each other in rising order. Top, Low and At index
    // straight into it without testing that the group is held, so callers check Count first. At
    // counts up from the lowest card, which makes At(group, Count - 2) the second highest.
    int Top(int group) const { return p.seats[seat].hand[p.GetGroupEnd(seat, group)]; }
    int Low(int group) const { return p.seats[seat].hand[p.GetGroupStart(seat, group)]; }
    int At(int group, int k) const { return p.seats[seat].hand[p.GetGroupStart(seat, group) + k]; }
    int TrumpAce() const { return p.gameType.trumpSuit * 8 + kCodeAceStep; }
    int TrumpTen() const { return p.gameType.trumpSuit * 8 + kCodeTenStep; }
    bool Played(int card) const { return p.IsCardPlayed(card, false); }
    int JacksHeld() const {
        int n = 0;
        for (int j : {kDiamondJack, kHeartJack, kSpadeJack, kSkatClubJack})
            n += Holds(j) ? 1 : 0;
        return n;
    }
    int JacksPlayed() const {
        int n = 0;
        for (int j : {kDiamondJack, kHeartJack, kSpadeJack, kSkatClubJack})
            n += Played(j) ? 1 : 0;
        return n;
    }
    // The seat's own sure trump tricks (the partner's count is not used here).
    int SureTrumps() const {
        int own = 0;
        int partners = 0;
        p.CountSureTrumpsWithPartner(seat, Partner(), &own, &partners);
        return own;
    }
    // Asks for an estimate of exactly 100, that is certainty, where IsSuitLikelyVoid is used for a
    // mere probability. An invalid seat, such as the -1 that Partner can return, gives false and
    // does not index the estimates.
    bool KnownVoid(int other, int group) const {
        return IsTableSeat(other) && p.seatEstimates[other].voidEstimate[group] == 100;
    }
};

} // namespace

// Asks a rule in a dry run of its own: the card it would play, its place and reason. Inside an
// outer dry run the later replay records only as well.
static bool TryWithoutPlaying(SkatEvaluatingPlayer& p, int seat, const std::function<bool()>& rule,
                              int* card, int* place, int* reason) {
    // The outer run's index and reason are saved before BeginDryRun and put back after EndDryRun.
    // That is what lets this helper be nested: without it, a rule tried inside another trial would
    // overwrite the result the outer trial is collecting.
    const std::int16_t savedIndex = p.dryRunIndex;
    const std::int16_t savedReason = p.dryRunReason;
    const std::int16_t mode = p.BeginDryRun();
    // Both fields start at -1 so that a rule which records nothing can be told from one that chose
    // hand place 0. The final test on the place relies on this.
    p.dryRunIndex = -1;
    p.dryRunReason = -1;
    // The rule runs for real against the player's state, with only the dry-run mode holding it
    // back. The card, place and reason have to be read before EndDryRun closes the trial. The
    // three outputs are written even when the result is false, so callers must look at the result
    // first.
    const bool chosen = rule();
    *card = p.trickCards[seat];
    *place = p.dryRunIndex;
    *reason = p.dryRunReason;
    p.EndDryRun(seat, mode);
    p.dryRunIndex = savedIndex;
    p.dryRunReason = savedReason;
    return chosen && IsCardCode(*card) && *place >= 0;
}

// The seat's lowest Jack (the Jacks are the top of its trumps, lowest first).
static bool PlayLowestJackOf(SkatEvaluatingPlayer& p, int seat) {
    // The outer loop runs over the Jacks and not over the hand, so the lowest Jack wins whatever
    // its place in the hand. With the Heart and Club Jacks held, the Heart Jack is found first and
    // the search ends there.
    for (int j : {kDiamondJack, kHeartJack, kSpadeJack, kSkatClubJack})
        for (std::uint8_t c : p.seats[seat].hand)
            if (c == j)
                return p.PlayCardIfHeld(seat, j, Reason(SkatReason::LowestJack));
    return false;
}

// --- playing void ---

bool SkatTacticalPlayer::PlayWhenVoid(int seat) {
    // A seat that leads cannot be void in the led suit, so the leader is turned away along with
    // invalid seats. After this, trickCards[leader] can be read as the led card.
    if (!IsSeat(seat) || !IsSeat(leader) || seat == leader)
        return false;
    const Facts f{*this, seat};
    // These facts are taken once, before any rule is tried, and all the branches below work from
    // them. The chains of || try one rule after another until one plays a card, so the order of
    // the calls is the order of preference.
    const int b = GetBestCardSoFar();
    const int p = PointsSoFar();
    const int trumps = f.Trumps();
    const int g = GetSuitGroup(trickCards[leader]);
    const bool toPartner = DoesTrickGoToPartner();
    const bool test = IsPartyStrongInTrumps();
    // A seat left with trumps alone has no side card to give: its low trump goes.
    auto lastResort = [&] {
        return ChooseDiscard(seat, true) || PlayLowestPointSideCard(seat) ||
               PlayLowOfGroup(seat, kTrumpGroup);
    };
    // Last in the trick, the seat knows who is winning and what the trick is worth, so it can
    // weigh the points against the cost of a trump. The part for position 2 further down has to
    // allow for one more card instead.
    if (f.Position() == 3) {
        if (trumps == 0)
            return DiscardAsDefender(seat) || lastResort();
        // The declarer is taking the trick. If no trump can beat the best card, one played here
        // would be wasted, so only discards are tried, and lastResort gives a low trump just when
        // no side card can go.
        if (!toPartner) {
            const bool canBeat = CanBeatWithGroup(b);
            if (!canBeat) {
                if (HasEnoughTrumpsLeft())
                    return lastResort();
                return DiscardToVoidSuit(seat) || ChooseDiscard(seat, true) ||
                       LeadByOutRatio(seat, false) || lastResort();
            }
            // A trick below 10 points, with the party not strong in trumps. This block returns on
            // every path, so the rules after it see only tricks of 10 points or more, or a party
            // strong in trumps.
            if (!test && p < 10) {
                if (PlayTrumpUnderRisk(seat, b))
                    return true;
                if (HasEnoughTrumpsLeft() && PlayTrumpOnTrick(seat, b))
                    return true;
                const int out = CountGroupOut(kTrumpGroup);
                // Looks for a trump that is cheap to spend when more than four are still out.
                // Either the top trump itself has more than four above it, or it is nearly the
                // master while the next one is weak. With three trumps, 1 card out above the top
                // and 5 above the middle one allow the ruff, while 3 above the top do not.
                if (p > 1 && out > 4 && trumps > 2) {
                    const int top = CountHigherCardsOut(seat, f.Top(kTrumpGroup));
                    const int second = CountHigherCardsOut(seat, f.At(kTrumpGroup, trumps - 2));
                    if ((top > 4 || (top < 2 && second > 4)) && TrumpToWinPlain(seat, b))
                        return true;
                }
                // What is left is 7 to 9 points with at least four trumps. A trick of 8 points is
                // ruffed from four trumps, but from three the seat throws off.
                if (p < 7 || trumps < 4)
                    return lastResort();
                return TrumpToWinPlain(seat, b) || lastResort();
            }
            // A party strong in trumps need not ruff a trick below 5 points. With one or two
            // trumps and a free trick in hand, the seat gives a low side card and keeps the
            // trumps. With two trumps this also needs at least one trump still out.
            if (p < 5) {
                const int free = CountFreeTricks(seat);
                if (trumps == 1 && free > 0 && LeadLowSideCard(seat))
                    return true;
                if (trumps == 2 && free > 0 && CountGroupOut(kTrumpGroup) > 0 &&
                    LeadLowSideCard(seat))
                    return true;
                if (f.Suit() && DiscardLowSingletons(seat))
                    return true;
            }
            // Going over a trump already on the trick is not worth it below 4 points. At 4 or
            // more, or when the best card is not a trump, the seat tries to win.
            if (IsTrump(b) && p < 4)
                return lastResort();
            return TrumpToWinPlain(seat, b) || lastResort();
        }
        // The partner is taking the trick as its last card falls, so the points stay with the
        // party. With trumps to spare a trump goes on it, otherwise the rules for adding points
        // are tried, and lastResort is the end of both chains.
        if (HasEnoughTrumpsLeft())
            return PlayTrumpSuitByValue(seat, true) || lastResort();
        return PlayTowardPointTarget(seat) || LeadByOutRatio(seat, true) ||
               DiscardLowSingletons(seat) || PlayHighSideCard(seat) || lastResort();
    }

    // Position 2.
    if (!(playForPartner == 0 && trumps > 0 && f.DeclarerLed())) {
        int count = 3;
        bool any = false;
        if (!CountGroupHolders(&count, &any, kTrumpGroup))
            count = 3;
        if (!(count > 0 && any) && DiscardAsDefender(seat))
            return true;
    }
    if (!toPartner) {
        // In a Grand the Jacks are the only trumps, so a single Jack is the seat's whole trump
        // holding. The two attempts cover different cases: a red Jack is spent on more than 3
        // points while more than one other trump is out, whereas TrumpWithJackAgainstGrand asks
        // for none out. With exactly one out, both decline.
        if (f.Grand() && f.DeclarerLed() && f.JacksHeld() == 1 && trumps >= 1 &&
            !IsGroupEndangered(g)) {
            const int out = CountGroupOut(kTrumpGroup);
            const int jack = f.Top(kTrumpGroup);
            if (p > 3 && out > 1 && (jack == kDiamondJack || jack == kHeartJack) &&
                PlayLowestJackOf(*this, seat))
                return true;
            if (TrumpWithJackAgainstGrand(seat, out))
                return true;
        }
        // Any of these three signs means the seat should not count on the partner to take the
        // trick, so it ruffs or gives little away. Without them the other branch adds points
        // first, in the hope that the partner wins.
        if (playForPartner == 0 || DeclarerTrumpIsStrong(b, g) || PartnerShowedHighTrump(b)) {
            if (p > 7 && trumps > 0 && RuffOrDiscardWith(seat, b, true, p, 2))
                return true;
            if (test && trumps > 0) {
                const bool free = CountFreeTricks(seat) > 0;
                const int left = f.Cards();
                if (!free && (!AreSuitEstimatesBelow(kTrumpGroup, 55) || trumps > 1) &&
                    PlayTrumpOnTrick(seat, b))
                    return true;
                // Ruffs when the hand is nearly all trumps. The integer division sets the limit:
                // with 8 cards, 8 / 8 + 1 allows 2 side cards, and with 5 cards, 5 / 8 + 1 allows
                // only 1. With four cards or fewer the rule is off.
                if (left > 4 && left - trumps <= left / 8 + 1 && PlayTrumpOnTrick(seat, b))
                    return true;
            }
            if (DiscardToVoidSuit(seat) || ChooseDiscard(seat, true))
                return true;
            int card = 0;
            int place = -1;
            int reason = -1;
            // The cheapest side card is looked at before it is played. A Ten or Ace counts more
            // than 9 points and should not go to the declarer while a ruff is possible, so the
            // ruff is tried first. A King at 4 points is simply played, using the recorded place
            // and reason so that the rule does not have to run twice.
            if (TryWithoutPlaying(*this, seat, [&] { return PlayLowestPointSideCard(seat); },
                                  &card, &place, &reason)) {
                if (GetCardPoints(card) > 9 && trumps > 0 &&
                    RuffOrDiscardWith(seat, b, true, p, 2))
                    return true;
                return PlayRuleCard(seat, place, reason);
            }
        } else if (PlayTowardPointTarget(seat) || DiscardSingletonTen(seat) ||
                   PlayLastTrump(seat, b) || ChooseHighSideCardOrThrowOff(seat)) {
            return true;
        }
    } else if (contestTrick != 0 && !IsTrickSafeForPartner()) {
        if (trumps > 0) {
            if (p > 20 && IsGroupEndangered(kTrumpGroup) &&
                OverplayWithSureWinner(seat, kTrumpGroup,
                                       GetLowestTrump(gameType.trumpSuit, gameType.word)))
                return true;
            if (!IsTrump(b) || RateCardRole(b) != 3) {
                if (p > 9 && PlayTrumpOnTrick(seat, b))
                    return true;
                if (IsTrump(b) && CountHigherCardsOut(seat, b) < 2 && LeadByOutRatio(seat, true))
                    return true;
                // Taking with the card of the Skat line's reserved slot never plays.
                if (!IsTrump(b) && !IsGroupEndangered(g) && IsGroupEndangered(kTrumpGroup) &&
                    LeadMiddleTrump(seat, true, true))
                    return true;
            }
        }
        if (RuffEndangeredSuit(seat, b) || ChooseDiscard(seat, true) || LeadByOutRatio(seat, false))
            return true;
    } else {
        // Here the partner's trick is safe or the analysis is 0, so the seat adds points before it
        // considers trumping. A trump is spent only when the trick already holds 14 points or more
        // and the led suit is not endangered.
        if (PlayTowardPointTarget(seat))
            return true;
        if (!IsGroupEndangered(g)) {
            if (trumps > 0 && p > 13 &&
                (LeadMiddleTrump(seat, true, true) || PlayTrumpByEstimate(seat, false, true)))
                return true;
        } else if (ChooseHighSideCardOrThrowOff(seat)) {
            return true;
        }
        if (contestTrick == 0 && CountGroupOut(g) > 1 && LeadPointsDownFromKing(seat))
            return true;
        if (DiscardToVoidSuit(seat) || ChooseDiscard(seat, true))
            return true;
    }
    // The branches above fall through to here when none of their rules played. The test that the
    // seat has no card on the trick yet keeps the fallback from laying a second one.
    if (!IsCardCode(trickCards[seat]) && trumps > 0 && PlayTrumpOnTrick(seat, b))
        return true;
    return PlayLowestPointSideCard(seat) || PlayLowOfGroup(seat, kTrumpGroup);
}

bool SkatTacticalPlayer::RuffOrDiscard(int seat) {
    if (!IsSeat(seat) || !IsSeat(leader) || seat == leader)
        return false;
    // Supplies the present trick's best card and points, with 2 as the last argument, the same
    // value PlayWhenVoid passes.
    return RuffOrDiscardWith(seat, GetBestCardSoFar(), TrumpCount(seat) > 0, PointsSoFar(), 2);
}

// Decides between ruffing high, ruffing cheaply and throwing off. The tests run from the most
// binding facts to mere point counts, and a test that holds usually returns at once, so moving one
// changes which trump is spent. False means that nothing was played and the caller has to go on.
bool SkatEvaluatingPlayer::RuffOrDiscardWith(int seat, int b, bool hasTrumps, int p, int n) {
    if (!IsSeat(seat) || !IsCardCode(b))
        return false;
    // Against a trump there is no fallback to a discard. If it cannot be beaten the method returns
    // false, and the caller chooses its own way to throw off.
    if (IsTrump(b))
        return CanBeatWithGroup(b) && TrumpToWinPlain(seat, b);
    if (IsOpponentStillToPlay())
        return (hasTrumps && PlayTrumpSuitByValue(seat, true)) || PlayTrumpOnTrick(seat, b);
    if (IsGroupEndangered(GetSuitGroup(b)))
        return PlayTrumpOnTrick(seat, b);
    if (!hasTrumps)
        return ChooseDiscard(seat, true) || PlayTrumpOnTrick(seat, b);
    // The first test grows with n, but the fixed 21 decides while n is 3 or less: n = 2 asks for
    // 10 and n = 3 for 20. Only from n = 4, which asks for 30, does it raise the bar.
    if (p >= (n - 1) * 10 && p >= 21 &&
        (OverplayWithSureWinner(seat, kTrumpGroup,
                                GetLowestTrump(gameType.trumpSuit, gameType.word)) ||
         PlayTopTrumpIfHigh(seat, b)))
        return true;
    // The trump spent rises with the points. At 11 the seat tries a middle trump, then a top one
    // if the party is strong, then a small cheap one, and then it discards. At 13 or more a top
    // trump is tried again before the discard.
    if (p >= 10) {
        if (PlayMiddleTrump(seat, b))
            return true;
        if (IsPartyStrongInTrumps() && PlayTopTrumpIfHigh(seat, b))
            return true;
    }
    if (partyLists[0] >= 0 && PlaySmallTrumpCheap(seat, true))
        return true;
    if (p >= 13 && PlayTopTrumpIfHigh(seat, b))
        return true;
    return ChooseDiscard(seat, true) || PlayTrumpOnTrick(seat, b);
}

// --- discards ---

bool SkatEvaluatingPlayer::DiscardAsDefender(int seat) {
    // The two chains below are shared by both positions. One gives points to a trick the partner
    // should get, the other gives as little as possible and works toward an empty suit. Neither
    // plays anything until it is called in a return statement.
    if (!IsSeat(seat))
        return false;
    const bool toPartner = DoesTrickGoToPartner();
    auto smear = [&] {
        return PlayTowardPointTarget(seat) || ChooseHighSideCardOrThrowOff(seat) ||
               ChooseDiscard(seat, true);
    };
    auto toVoid = [&] {
        return DiscardToVoidSuit(seat) || DiscardLowInDeclarerSuit(seat) ||
               ChooseDiscard(seat, true) || LeadByOutRatio(seat, false);
    };
    // In second place one card is still to come, so the current winner is not final and
    // playForPartner and contestTrick decide how far to trust the partner. In third place the
    // trick is settled, and its winner alone picks the chain.
    if (GetTrickPosition(seat) == 2) {
        if (!toPartner) {
            if (playForPartner == 0)
                return toVoid();
            return PlayTowardPointTarget(seat) || ChooseHighSideCardOrThrowOff(seat) ||
                   ChooseDiscard(seat, true) || LeadByOutRatio(seat, true);
        }
        if (contestTrick == 0)
            return smear();
        return ChooseDiscard(seat, true) || LeadByOutRatio(seat, false);
    }
    return toPartner ? smear() : toVoid();
}

bool SkatEvaluatingPlayer::DiscardToVoidSuit(int seat) {
    if (!IsSeat(seat))
        return false;
    // In a Grand a seat with a trump declines at once. An empty suit is then not sought by this
    // method, and the callers go on to ChooseDiscard.
    const Facts f{*this, seat};
    if (f.Grand() && f.Trumps() > 0)
        return false;
    if (ChooseSingletonDiscard(seat, false))
        return true;
    if (IsSeatToMoveAbove15()) {
        const int free = CountFreeTricks(seat);
        const bool defender = seat != partyLists[0];
        const int declarerSeat = partyLists[0];
        // Two cards are left at the ninth trick, so this choice also fixes the card for the tenth.
        // It is made only between different suits and with no free trick to protect.
        if (free == 0 && trickNumber == 9 && defender && f.Cards() == 2) {
            const int first = seats[seat].hand[0];
            const int second = seats[seat].hand[1];
            const int g1 = GetSuitGroup(first);
            const int g2 = GetSuitGroup(second);
            if (g1 != g2) {
                const bool v1 = IsSuitLikelyVoid(seat, declarerSeat, g1);
                const bool v2 = IsSuitLikelyVoid(seat, declarerSeat, g2);
                int card = 0;
                // When the declarer seems to hold both suits, the card with fewer points goes, and
                // equal points give the first. When the declarer is likely out of just one suit,
                // the card of that suit is kept and the other is thrown.
                if (!v1 && !v2)
                    card = GetCardPoints(second) < GetCardPoints(first) ? second : first;
                else if (v1 && !v2)
                    card = second;
                else if (!v1 && v2)
                    card = first;
                else if (IsSeat(declarerSeat) && playedCounts[declarerSeat][g1] == 0)
                    card = first;
                else if (IsSeat(declarerSeat) && playedCounts[declarerSeat][g2] == 0)
                    card = second;
                if (card != 0 && PlayIfHeldPointLead(seat, card))
                    return true;
            }
        }
        if (free == 1) {
            const int out = CountGroupOut(kTrumpGroup);
            const bool late = trickNumber == 8 || (trickNumber == 7 && IsSeatToMoveAbove15());
            const bool declarerJustBefore = PreviousSeat(seat) == declarerSeat;
            // Protects a single free trick by giving a low side card, but only if no trump is out
            // or exactly the allowed number is. In third place that number is 1, so 1 passes and 2
            // fails. In second place, unless the declarer sits just before the seat, it is 2, so 2
            // passes and 1 fails.
            const int allowed = (GetTrickPosition(seat) == 3 || declarerJustBefore) ? 1 : 2;
            if ((!defender || late) && (out == 0 || out == allowed) && LeadLowSideCard(seat))
                return true;
        }
    }
    // The discard ladder. The numbers are rank steps, raised from 3 to 5 to 6 so that a higher
    // card goes only when no lower one fits. Suits under a Ten or Ace are broken up with care
    // first, then with the Ace test relaxed. The last call passes true so that no bare suit is
    // held back any more.
    return DiscardFromBareSuit(seat, 5, false) || DiscardUnderTen(seat, 3) ||
           DiscardUnderAce(seat, 3, false) || DiscardUnderTen(seat, 5) ||
           DiscardUnderAce(seat, 5, false) || DiscardUnderTen(seat, 6) ||
           DiscardUnderAce(seat, 6, false) || DiscardUnderAce(seat, 3, true) ||
           DiscardUnderAce(seat, 5, true) || DiscardUnderAce(seat, 6, true) ||
           DiscardFromBareSuit(seat, 6, false) || DiscardFromBareSuit(seat, 6, true);
}

// The side suits the seat holds (the trump suit's cards are trumps in a suit game).
static bool IsHeldSideSuit(SkatEvaluatingPlayer& p, int seat, int suit) {
    // In a suit game the suit of the trumps is ruled out, and in any other game all four plain
    // suits count. Testing the count here is what allows callers to read the suit's lowest card
    // straight afterwards.
    return suit >= 0 && suit < 4 && p.seats[seat].groupCount[suit] > 0 &&
           !((p.gameType.word & kSkatGameMask) == kWordSuit && suit == p.gameType.trumpSuit);
}

// A low card of the suit whose lowest card's rank step is at most the limit.
static bool LowestUpTo(SkatEvaluatingPlayer& p, int seat, int suit, int rank) {
    // The suit must be held, since the card is read without a check. When its lowest card is above
    // the limit nothing is played and the caller tries another suit.
    const int low = p.seats[seat].hand[p.GetGroupStart(seat, suit)];
    return RankStepOf(low) <= rank && p.PlayLowOfGroup(seat, suit);
}

// A low card up to the rank limit from the first side suit that holds the guarding card (a
// step) and whose length passes the test (cards held, suit).
static bool DiscardUnderGuard(SkatEvaluatingPlayer& p, int seat, int rank, int guardStep,
                              const std::function<bool(int, int)>& lengthOk) {
    if (!IsTableSeat(seat))
        return false;
    const Facts f{p, seat};
    // Suits are tried from Diamonds to Clubs and the first fit wins, with no comparison between
    // them. Both length tests passed in ask for at least two cards, so the low card that goes is
    // not the guarding Ten or Ace itself.
    for (int suit = 0; suit < 4; ++suit)
        if (IsHeldSideSuit(p, seat, suit) && f.Holds(suit * 8 + guardStep) &&
            lengthOk(f.Count(suit), suit) && LowestUpTo(p, seat, suit, rank))
            return true;
    return false;
}

bool SkatEvaluatingPlayer::DiscardUnderTen(int seat, int rank) {
    // With the Ace gone the Ten is the highest of its suit and can stand alone, so its one
    // companion may go. With the Ace unplayed at least three cards are needed: from Ten, Nine and
    // Seven the Seven goes, and the Nine stays to be played under the Ace.
    return DiscardUnderGuard(*this, seat, rank, kCodeTenStep, [&](int n, int suit) {
        const bool acePlayed = IsCardPlayed(suit * 8 + kCodeAceStep, false);
        return (n == 2 && acePlayed) || (n > 2 && !acePlayed);
    });
}

bool SkatEvaluatingPlayer::DiscardUnderAce(int seat, int rank, bool any) {
    // From three cards one can go and the Ace still has company. A two-card holding is broken up
    // only when the Ten has been played or any is set, because a lone Ace must be played the next
    // time its suit is led and cannot wait to catch the Ten.
    return DiscardUnderGuard(*this, seat, rank, kCodeAceStep, [&](int n, int suit) {
        return n > 2 || (n == 2 && (any || IsCardPlayed(suit * 8 + kCodeTenStep, false)));
    });
}

// Throws from suits in which the seat holds neither Ace nor Ten. It first picks at most one such
// suit to save, then makes several passes over the suits with different limits on the lowest card.
// The rank argument governs only the later passes, and keep set to true turns the saving off.
bool SkatEvaluatingPlayer::DiscardFromBareSuit(int seat, int rank, bool keep) {
    if (!IsSeat(seat))
        return false;
    const Facts f{*this, seat};
    const int declarerSeat = f.Declarer();
    const int partner = f.Partner();
    auto bare = [&](int suit) {
        return IsHeldSideSuit(*this, seat, suit) && !f.Holds(suit * 8 + kCodeTenStep) &&
               !f.Holds(suit * 8 + kCodeAceStep);
    };
    // A suit worth keeping: the declarer is out of it and the Ace or Ten still come to it.
    int kept = -1;
    if (IsSeatToMoveAbove15() && !keep && seat != declarerSeat) {
        for (int suit = 0; suit < 4 && kept < 0; ++suit) {
            if (!bare(suit))
                continue;
            const int n = f.Count(suit);
            const int ace = suit * 8 + kCodeAceStep;
            const int ten = suit * 8 + kCodeTenStep;
            const int king = suit * 8 + kCodeKingStep;
            const bool guard = f.Holds(king) || (f.Holds(suit * 8 + kCodeQueenStep) && f.Played(king));
            // To be saved, the suit must have started with at least three cards in this hand, have
            // a lowest card below the King, and contain the King, or the Queen once the King has
            // been played. The declarer must also be likely out of it.
            if (n + playedCounts[seat][suit] <= 2 || RankStepOf(f.Low(suit)) >= kCodeKingStep ||
                !guard || !IsSuitLikelyVoid(seat, declarerSeat, suit))
                continue;
            const int acesTensPlayed = (f.Played(ace) ? 1 : 0) + (f.Played(ten) ? 1 : 0);
            if (!IsSuitLikelyVoid(seat, partner, suit)) {
                // If the partner may still hold the suit, one of Ace and Ten unplayed is enough.
                // If not, the length must be the number of those two still unplayed plus one:
                // three cards with both unplayed, two with one. The seat can then follow under
                // each of them and still have its guard left.
                if (acesTensPlayed < 2)
                    kept = suit;
            } else if ((n == 2 && acesTensPlayed == 1) || (n == 3 && acesTensPlayed == 0)) {
                kept = suit;
            }
        }
    }
    for (int suit = 0; suit < 4; ++suit)
        if (suit != kept && bare(suit) && RankStepOf(f.Low(suit)) < kCodeJackStep &&
            PlayLowOfGroup(seat, suit))
            return true;
    if (kept < 0) {
        for (int suit = 0; suit < 4; ++suit)
            if (bare(suit) && f.Played(suit * 8 + kCodeAceStep) &&
                RankStepOf(f.Low(suit)) < kCodeJackStep && PlayLowOfGroup(seat, suit))
                return true;
    }
    for (int suit = 0; suit < 4; ++suit)
        if (suit != kept && bare(suit) && LowestUpTo(*this, seat, suit, rank))
            return true;
    // At the widest limit the saved suit loses its protection, for this loop does not skip it.
    // Only a lowest card below the Ten's step can go.
    if (rank == 6 && kept >= 0) {
        for (int suit = 0; suit < 4; ++suit)
            if (bare(suit) && RankStepOf(f.Low(suit)) < kCodeTenStep && PlayLowOfGroup(seat, suit))
                return true;
    }
    return false;
}

// Throws a low card from a side suit the declarer probably still holds, keeping those the declarer
// has run out of. If every held suit is likely void at the declarer there is nothing to choose
// from, and the method returns false.
bool SkatEvaluatingPlayer::DiscardLowInDeclarerSuit(int seat) {
    if (!IsSeat(seat) || !IsSeatToMoveAbove15())
        return false;
    const Facts f{*this, seat};
    const int declarerSeat = f.Declarer();
    if (!IsSeat(declarerSeat) || declarerSeat == seat)
        return false;
    // Stays true only if each held suit the declarer is likely out of is exactly a Ten and one
    // more card, with the Ace neither held nor played. It is also true when there is no such suit,
    // so the rank search below then runs as well.
    bool doubletonTens = true;
    int firstHeld = -1;
    for (int suit = 0; suit < 4; ++suit) {
        if (!IsHeldSideSuit(*this, seat, suit))
            continue;
        if (IsSuitLikelyVoid(seat, declarerSeat, suit)) {
            const int ace = suit * 8 + kCodeAceStep;
            doubletonTens = doubletonTens && f.Count(suit) == 2 &&
                            f.Holds(suit * 8 + kCodeTenStep) && !f.Holds(ace) && !f.Played(ace);
        } else if (firstHeld < 0) {
            firstHeld = suit;
        }
    }
    if (firstHeld < 0)
        return false;
    if (doubletonTens) {
        // Rank is the outer loop, so the lowest card over all the permitted suits goes, and equal
        // ranks give the lower suit index. When the flag is false the method takes the low card of
        // the first permitted suit instead, even if another suit has a lower one.
        for (int step = 1; step <= kCodeAceStep; ++step)
            for (int suit = 0; suit < 4; ++suit)
                if (IsHeldSideSuit(*this, seat, suit) &&
                    !IsSuitLikelyVoid(seat, declarerSeat, suit) && f.Holds(suit * 8 + step))
                    return PlayCardIfHeld(seat, suit * 8 + step, Reason(ReasonCode::Lowest));
    }
    return PlayLowOfGroup(seat, firstHeld);
}

bool SkatEvaluatingPlayer::DiscardLowSingletons(int seat) {
    if (!IsSeat(seat))
        return false;
    const Facts f{*this, seat};
    int best = 0;
    for (int suit = 0; suit < 4; ++suit) {
        // Only single cards from suits with at most one card played count, which leaves out suits
        // that have already been round. Tens and Aces are spared. Among the rest the lowest step
        // wins, and on a tie the earlier suit stays because the comparison is strict. A best of 0
        // means none was found.
        if (!IsHeldSideSuit(*this, seat, suit) || f.Count(suit) != 1 ||
            CountPlayedInGroup(suit) > 1)
            continue;
        const int card = f.Low(suit);
        const int step = RankStepOf(card);
        if (step == kCodeTenStep || step == kCodeAceStep)
            continue;
        if (best == 0 || step < RankStepOf(best))
            best = card;
    }
    return best != 0 && PlayCardIfHeld(seat, best, Reason(ReasonCode::LowestCandidate));
}

bool SkatEvaluatingPlayer::DiscardSingletonTen(int seat) {
    if (!IsSeat(seat))
        return false;
    const Facts f{*this, seat};
    // A Ten without company must fall when its suit is led, and while the Ace is unplayed it can
    // be lost to it, so PlayWhenVoid offers it to a trick the partner may win. The first such Ten
    // settles the result.
    for (int suit = 0; suit < 4; ++suit)
        if (IsHeldSideSuit(*this, seat, suit) && f.Count(suit) == 1 &&
            f.Low(suit) == suit * 8 + kCodeTenStep && !f.Played(suit * 8 + kCodeAceStep))
            return PlayLowOfGroup(seat, suit);
    return false;
}

// Spends the lowest Jack on the declarer's lead in a Grand when no other trump is out, so no card
// can go over it. It needs the sixth trick or later and a partner analysis of 0. The rest of the
// method judges whether the Jack is better kept for a long suit.
bool SkatEvaluatingPlayer::TrumpWithJackAgainstGrand(int seat, int trumpsOut) {
    if (!IsSeat(seat))
        return false;
    const Facts f{*this, seat};
    if (trumpsOut != 0 || trickNumber < 6 || f.JacksHeld() == 0 || !f.DeclarerLed() ||
        playForPartner != 0)
        return false;
    const int declarerSeat = f.Declarer();
    int shortSuits = 0;
    int longHeld = 0;
    int longOut = 0;
    int sideLeft = 0;
    for (int suit = 0; suit < 4; ++suit) {
        // This sum comes before the skip, so it covers side cards from suits the estimates rule
        // out. A sum of 0 means the seat holds nothing but trumps, and the rule then steps aside.
        sideLeft += f.Count(suit);
        if (AreSuitEstimatesBelow(suit, 60))
            continue;
        if (CountPlayedInGroup(suit) < 3) {
            ++shortSuits;
        } else {
            longHeld += f.Count(suit);
            longOut += CountGroupOut(suit);
        }
    }
    if (!IsSeat(declarerSeat) || cardPoints[declarerSeat] <= 39 || sideLeft == 0)
        return false;
    // With no little-played suit counted, the hand must fit the long suits. Take 4 cards with 1
    // Jack, 2 cards held in those suits and 3 out: the larger is 3, and 4 - (3 - 1) = 2 lets the
    // Jack go. With only 2 out the result is 3, and the Jack is kept.
    const int larger = longHeld > longOut ? longHeld : longOut;
    if (shortSuits == 0 && f.Cards() - (larger - f.JacksHeld()) > 2)
        return false;
    return PlayLowestJackOf(*this, seat);
}

// --- what the trumps played so far tell ---

bool SkatEvaluatingPlayer::DeclarerTrumpIsStrong(int b, int) {
    const int seat = seatToMove;
    if (!IsSeat(seat) || !IsTrump(b) || (gameType.word & kSkatGameMask) != kWordSuit)
        return false;
    const Facts f{*this, seat};
    const int step = RankStepOf(b);
    // A King or Ten of trumps as best card, with at least two higher ones unplayed and fewer than
    // six trumps gone, is enough evidence by itself, and the earlier tricks are not searched.
    if (!IsJack(b) && (step == kCodeKingStep || step == kCodeTenStep) &&
        CountHigherCardsOut(seat, b) >= 2 && CountPlayedInGroup(kTrumpGroup) < 6)
        return true;
    const int declarerSeat = f.Declarer();
    const int partner = f.Partner();
    if (!IsSeat(declarerSeat) || !IsSeat(partner))
        return false;
    // Trick numbers count from 1 and the records from 0, so t + 1 < trickNumber stops before the
    // trick now on the table. In the fourth trick, records 0 to 2 are read.
    for (int t = 0; t + 1 < trickNumber && t < kTrickCount; ++t) {
        const TrickRecord& r = tricks[t];
        if (r.leader != declarerSeat || r.winner != declarerSeat)
            continue;
        const int first = r.cards[declarerSeat];
        const int mate = r.cards[partner];
        // The declarer led and won while the partner put down a trump, so the led card must have
        // been a trump too, since no plain card beats one. That is why first is not tested for it.
        if (!IsCardCode(first) || !IsCardCode(mate) || !IsTrump(mate))
            continue;
        const int firstStep = RankStepOf(first);
        // The first trick in which the declarer led the trump Ten or Ace decides the answer,
        // whatever later tricks show. It compares how many unplayed cards now stand above each of
        // the two, and equal counts give true.
        if (!IsJack(first) && (firstStep == kCodeTenStep || firstStep == kCodeAceStep))
            return CountHigherCardsOut(seat, mate) <= CountHigherCardsOut(seat, first);
        if (GetCardPoints(mate) > 5 && CountHigherCardsOut(seat, mate) == 0)
            return true;
    }
    return false;
}

// Searches the finished tricks for signs of how high the partner's trumps are. A best card that is
// a Jack is turned away, and a partner known to have no trumps gives true before any trick is
// read.
bool SkatEvaluatingPlayer::PartnerShowedHighTrump(int b) {
    const int seat = seatToMove;
    if (!IsSeat(seat) || !IsSeatToMoveAbove15() || !IsTrump(b) || IsJack(b))
        return false;
    const Facts f{*this, seat};
    const int declarerSeat = f.Declarer();
    const int partner = f.Partner();
    if (!IsSeat(declarerSeat) || !IsSeat(partner))
        return false;
    if (f.KnownVoid(partner, kTrumpGroup))
        return true;
    bool jackEvidence = false;
    bool aceEvidence = false;
    for (int t = 0; t + 1 < trickNumber && t < kTrickCount; ++t) {
        const TrickRecord& r = tricks[t];
        const int led = r.cards[declarerSeat];
        const int mate = r.cards[partner];
        if (r.leader != declarerSeat || !IsCardCode(led) || !IsTrump(led))
            continue;
        // The partner answering a low trump lead with the Club Jack, or with the Spade Jack when
        // the Club Jack is gone, counts as evidence about Jacks. Putting the trump Ace, or the Ten
        // when the Ace is gone, under a led Jack counts as evidence about the high plain trumps.
        // Whether a card is gone is judged now, not as of that trick.
        if ((!IsJack(led) || led == kDiamondJack) &&
            (mate == kSkatClubJack || (mate == kSpadeJack && f.Played(kSkatClubJack))))
            jackEvidence = true;
        if (IsJack(led) && (mate == f.TrumpAce() || (mate == f.TrumpTen() && f.Played(f.TrumpAce()))))
            aceEvidence = true;
    }
    if (!jackEvidence && f.JacksPlayed() < 4)
        return false;
    if (f.Grand())
        return true;
    // Adds the Jacks played to the unplayed cards above b. Two Jacks played and two higher cards
    // out make 4 and pass. Two and three make 5, and then the Ace evidence has to be there.
    return f.JacksPlayed() + CountHigherCardsOut(seat, b) == 4 || aceEvidence;
}

// --- following a plain suit ---

// Second in the trick with a card that beats b: the Ace-follow rule (with the partner behind
// or with the partner analysis not playing behind it), the top card while the trick stays
// under 10 points, the second highest on a poor trick; then the top card when it is master
// and the suit is fresh enough that it cannot be ruffed yet.
static bool FollowSecondAndTake(SkatEvaluatingPlayer& p, int seat, int g, int b) {
    const Facts f{p, seat};
    const int points = p.CountTrickPoints(false);
    const int n = f.Count(g);
    if (p.contestTrick == 0 || p.IsGroupEndangered(g)) {
        if (p.IsPartnerStillToPlay() && p.FollowWithPoints(seat, 2, g, b))
            return true;
    } else {
        if (p.FollowWithPoints(seat, 2, g, b))
            return true;
        // With 3 points on the trick a King brings it to 7, so the top card goes, while an Ace
        // would make 14. In that case the second highest is played if the trick holds 4 points or
        // less, there is a second card and it counts less than 10.
        if (points + GetCardPoints(f.Top(g)) < 10)
            return p.PlayHighestOfGroup(seat, g);
        if (points <= 4 && n > 1 && GetCardPoints(f.At(g, n - 2)) < 10)
            return p.PlaySecondHighestOfGroup(seat, g);
    }
    return p.CountPlayedInGroup(g) < f.Position() && p.HasWinningTopCard(g) &&
           p.contestTrick == 0 && p.PlayHighestOfGroup(seat, g);
}

// Expects the seat to hold the led group, because the low-card fallbacks play from it without a
// count. The tests settle in turn a trump lead, trumps already lying on the trick, and a best card
// the seat can beat. What remains goes to FollowLowAsDefender.
bool SkatTacticalPlayer::FollowAsDefender(int seat, int c, int b) {
    if (!IsSeat(seat) || !IsCardCode(c) || !IsCardCode(b))
        return false;
    const Facts f{*this, seat};
    const int g = GetSuitGroup(c);
    if (g == kTrumpGroup)
        return FollowTrump(seat, b) || PlayLowOfGroup(seat, g);
    // GetPartyBestTrump is asked about one side and then the other. If the first query finds a
    // trump, the seat gives its top card or a low one, depending on playForPartner. If the second
    // does, a low card follows, or with contestTrick at 0 the step of beating b is skipped.
    int trump = 0;
    if (GetPartyBestTrump(true, &trump) && IsCardCode(trump))
        return playForPartner != 0 ? PlayHighestOfGroup(seat, g) : PlayLowOfGroup(seat, g);
    bool skipToLow = false;
    if (GetPartyBestTrump(false, &trump) && IsCardCode(trump)) {
        if (contestTrick != 0)
            return PlayLowOfGroup(seat, g);
        skipToLow = true;
    }
    if (!skipToLow) {
        // A plain card of the led suit cannot beat a trump, so the attempt to win must come after
        // this test.
        if (IsTrump(b))
            return PlayLowOfGroup(seat, g);
        if (CanBeatWithGroup(b)) {
            const int position = f.Position();
            if (position == 3) {
                return FollowWithPoints(seat, 3, g, b) || FollowWithPointsLast(seat, 3, g, b) ||
                       PlayHighestOfGroup(seat, g);
            }
            if (FollowSecondAndTake(*this, seat, g, b))
                return true;
        }
    }
    return FollowLowAsDefender(seat, c, b);
}

// Chooses the card when the seat is not simply taking the trick. An early block handles tricks
// safe for the partner, and then the choice splits on whether an opponent still plays. Cases in
// which no rule returns end in the highest card, so a low card needs an explicit return.
bool SkatEvaluatingPlayer::FollowLowAsDefender(int seat, int c, int b) {
    if (!IsSeat(seat) || !IsCardCode(c))
        return false;
    const Facts f{*this, seat};
    const int g = GetSuitGroup(c);
    const int n = f.Count(g);
    if (n == 0)
        return false;
    const int p = PointsSoFar();
    // This is true when no opponent plays after the seat. It therefore also covers second place
    // with the partner behind, which is why the code below still tests for position 2 inside the
    // last branch.
    const bool last = !IsOpponentStillToPlay();
    const bool bOfLed = IsCardCode(b) && GetSuitGroup(b) == g;
    if (IsTrickSafeForPartner()) {
        if (HasWinningTopCard(g)) {
            if (n > 1 && AssessSuitLead(g))
                return PlaySecondHighestOfGroup(seat, g);
        } else if (last) {
            if (!IsGroupEndangered(g) && IsGroupEndangered(kTrumpGroup))
                return PlayLowOfGroup(seat, g);
            // Marks a short, poor holding: one card of the suit played, at most two held and a top
            // card of 4 points or less. Such a hand skips the look at the declarer's short suits
            // and goes on to the general rules.
            const bool oneShort = CountPlayedInGroup(g) == 1 && n <= 2 &&
                                  GetCardPoints(f.Top(g)) <= 4;
            if (!oneShort) {
                int count = 0;
                int first = -1;
                int second = -1;
                FindDeclarerShortSuits(seat, &count, &first, &second);
                const bool named = g == first || g == second;
                if (!named && f.Suit()) {
                    int tens = 0;
                    for (int s = 0; s < 4; ++s)
                        tens += IsHeldSideSuit(*this, seat, s) && f.Holds(s * 8 + kCodeTenStep);
                    // The second highest goes when the seat's only side Ten is in this suit, at
                    // least three cards are held, no trump is left in hand and at most five trumps
                    // have been played. The count of Tens leaves out the trump Ten, because
                    // IsHeldSideSuit rejects that suit.
                    if (n > 2 && f.Holds(g * 8 + kCodeTenStep) && tens == 1 && f.Trumps() == 0 &&
                        CountPlayedInGroup(kTrumpGroup) <= 5)
                        return PlaySecondHighestOfGroup(seat, g);
                } else if (named && p > 9) {
                    return PlayLowOfGroup(seat, g);
                }
            }
        }
    }
    if (!last) {
        if (DoesTrickGoToPartner()) {
            if (n > 1 && HasWinningTopCard(g) && AssessSuitLead(g))
                return PlaySecondHighestOfGroup(seat, g);
        } else if (bOfLed && CanBeatWithGroup(b)) {
            if (PlayForPointsNeeded(seat, g, b))
                return true;
            // The try with the general taking rule also needs a strong trump in reserve, one with
            // fewer than two unplayed cards above it.
            if (f.Trumps() > 0 && CountHigherCardsOut(seat, f.Top(kTrumpGroup)) < 2 &&
                TryToTakeTrick(seat, b))
                return true;
        } else if (playForPartner == 0) {
            return FollowWithSecondHighest(seat, g) || PlayLowOfGroup(seat, g);
        }
    } else {
        if (bOfLed && HasWinningTopCard(g)) {
            if (g != kTrumpGroup && OverplayWithSureWinner(seat, g, c))
                return true;
            if (TryToTakeTrick(seat, b))
                return true;
        }
        if (FollowWithSecondHighest(seat, g))
            return true;
        if (playForPartner == 0) {
            // PlayRuleCard takes a place in the hand and not a card, so group start + 1 names the
            // second lowest card. The next test does the same for a King in that place while the
            // Ace is neither held nor played and the Ten is not played. Otherwise the lowest card
            // follows.
            if (f.Position() == 2 && n > 1 && RankStepOf(f.At(g, 1)) == 3)
                return PlayRuleCard(seat, GetGroupStart(seat, g) + 1,
                                    Reason(ReasonCode::LowestPoints));
            const int ace = g * 8 + kCodeAceStep;
            if (IsSeatToMoveAbove15() && n > 1 && !f.Holds(ace) && !f.Played(ace) &&
                !f.Played(g * 8 + kCodeTenStep) && RankStepOf(f.At(g, 1)) == kCodeKingStep)
                return PlayRuleCard(seat, GetGroupStart(seat, g) + 1,
                                    Reason(ReasonCode::PointLead));
            return PlayLowOfGroup(seat, g);
        }
    }
    return PlayHighestOfGroup(seat, g);
}

// Guesses in which side suits the declarer is short, from what is out and from the void estimates.
// Up to two suits are returned, with -1 for an empty slot, so a caller can compare its own suit
// with both slots without looking at the count.
void SkatEvaluatingPlayer::FindDeclarerShortSuits(int seat, int* count, int* first, int* second) {
    *count = 0;
    *first = -1;
    *second = -1;
    const Facts f{*this, seat};
    const int declarerSeat = f.Declarer();
    if (!IsSeat(seat) || !IsSeat(declarerSeat))
        return;
    static constexpr int kThresholds[4] = {80, 85, 90, 95};
    const int trumps = GetSuitCount(declarerSeat, kTrumpGroup);
    // Uses the asking seat's own hand size as the measure for the declarer's, less the trumps the
    // declarer is thought to hold. A count of zero or below takes nothing off.
    const int sideCards = f.Cards() - (trumps > 0 ? trumps : 0);
    int counted = 0;
    for (int suit = 0; suit < 4 && counted <= 1; ++suit) {
        if (f.Suit() && suit == gameType.trumpSuit)
            continue;
        int cards = CountGroupOut(suit);
        if (PassesThreshold(seats[seat].profile, seatEstimates[declarerSeat].voidEstimate[suit],
                            kThresholds[0], kThresholds[1], kThresholds[2], kThresholds[3]))
            cards = 0;
        if (cards == 0)
            continue;
        // A suit is named if one or two cards of it are out, or if as many are out as the declarer
        // may have side cards. The loop ends once the named cards reach two. With 1 out in the
        // first suit and 2 in the next, both are named and the total is 3, so the second slot is
        // filled at most once.
        if (cards <= 2 || cards >= sideCards) {
            ++*count;
            (*first < 0 ? *first : *second) = suit;
            counted += cards;
        }
    }
    // The fallback for a declarer who plays next and for whom nothing was found. It passes over
    // the suit of the partner's first recorded lead and takes the first suit with three or four
    // cards out. The count then says 2 although only the first slot is set, so it must not be used
    // as the number of filled slots.
    if (*count == 0 && NextSeat(seat) == declarerSeat) {
        int leadSuit = -1;
        const int partner = f.Partner();
        for (int t = 0; t + 1 < trickNumber && t < kTrickCount && leadSuit < 0; ++t)
            if (tricks[t].leader == partner && IsCardCode(tricks[t].cards[partner]))
                leadSuit = GetSuitGroup(tricks[t].cards[partner]);
        for (int suit = 0; suit < 4; ++suit) {
            if (suit == leadSuit || (f.Suit() && suit == gameType.trumpSuit))
                continue;
            const int cards = CountGroupOut(suit);
            if (cards == 3 || cards == 4) {
                *first = suit;
                *count = 2;
                break;
            }
        }
    }
}

// Adds a special treatment of trump leads in front of FollowAsDefender, with one routine for
// exactly two trumps and another for other lengths. If it plays nothing, the ordinary rules take
// over unchanged.
bool SkatTacticalPlayer::FollowInMiddleGame(int seat, int c, int b) {
    if (!IsSeat(seat) || !IsCardCode(c))
        return false;
    if (IsSeatToMoveAbove5() && IsTrump(c)) {
        const bool played = TrumpCount(seat) == 2 ? PlayTrumpSecondOrThird(seat, b, true)
                                                  : PlayTrumpSecondOrThirdLong(seat, b, true);
        if (played)
            return true;
    }
    return FollowAsDefender(seat, c, b);
}

bool SkatTacticalPlayer::FollowInEndGame(int seat, int c, int b) {
    if (!IsSeat(seat) || !IsCardCode(c))
        return false;
    // The middle game asks for a trump lead before these routines, but here they are tried for any
    // led card. The shorter routine also serves a hand of two cards, whatever its number of
    // trumps.
    if (IsSeatToMoveAbove5()) {
        const Facts f{*this, seat};
        const bool played = (f.Cards() == 2 || f.Trumps() == 2)
                                ? PlayTrumpSecondOrThird(seat, b, true)
                                : PlayTrumpSecondOrThirdLong(seat, b, true);
        if (played)
            return true;
    }
    return FollowAsDefender(seat, c, b);
}

bool SkatTacticalPlayer::PlayVoidInEndGame(int seat, int b) {
    if (!IsSeat(seat) || !IsSeat(leader) || seat == leader)
        return false;
    const Facts f{*this, seat};
    if (IsSeatToMoveAbove5()) {
        const bool played = f.Cards() == 2 ? PlayTrumpSecondOrThird(seat, b, false)
                                           : PlayTrumpSecondOrThirdLong(seat, b, false);
        if (played)
            return true;
    }
    const int led = trickCards[leader];
    const int partner = f.Partner();
    // The declarer led a plain suit that the partner can probably follow, and the seat has no
    // trump. If the partner has exactly one sure trump trick and the trick is still worth 0
    // points, the seat makes an ordinary discard before the rules for adding points are reached.
    if (IsSeatToMoveAbove15() && f.Position() == 2 && f.DeclarerLed() && !IsTrump(led) &&
        f.Trumps() == 0 && !IsSuitLikelyVoid(seat, partner, GetSuitGroup(led))) {
        int own = 0;
        int partners = 0;
        CountSureTrumpsWithPartner(seat, partner, &own, &partners);
        if (partners == 1 && PointsSoFar() == 0 && ChooseDiscard(seat, true))
            return true;
    }
    if (DoesTrickGoToPartner() && IsTrickSafeForPartner()) {
        const int inDeck = CountGroupInDeck(kTrumpGroup, gameType.trumpSuit, gameType.word);
        const int left = f.Cards();
        // Because the division drops the remainder, this is true when the unplayed trumps plus one
        // are at least the cards in hand. With 11 trumps in the deck and 8 played the sum is 4: a
        // hand of 4 gives 1 and passes, a hand of 5 gives 0.
        const bool trumpsLeft = left > 0 && (inDeck - CountPlayedInGroup(kTrumpGroup) + 1) / left > 0;
        if ((trumpsLeft || !IsSeatToMoveAbove5()) && ChooseHighSideCardOrThrowOff(seat))
            return true;
    }
    return PlayWhenVoid(seat);
}

// --- against Grand ---

bool SkatTacticalPlayer::FollowAgainstGrand(int seat) {
    if (!IsSeat(seat) || !IsSeat(leader) || seat == leader)
        return false;
    const Facts f{*this, seat};
    const int c = trickCards[leader];
    const int b = GetBestCardSoFar();
    const int g = GetSuitGroup(c);
    if (f.Count(g) == 0)
        return PlayWhenVoid(seat);
    if (g == kTrumpGroup)
        return FollowTrump(seat, b) || PlayLowOfGroup(seat, g);
    int trump = 0;
    if (GetPartyBestTrump(true, &trump) && IsCardCode(trump))
        return playForPartner == 0 ? PlayLowOfGroup(seat, g) : PlayHighestOfGroup(seat, g);
    if (GetPartyBestTrump(false, &trump) && IsCardCode(trump))
        return contestTrick != 0 ? PlayLowOfGroup(seat, g) : FollowLowInGrand(seat, c, b);
    if (IsTrump(b))
        return PlayLowOfGroup(seat, g);
    if (!CanBeatWithGroup(b))
        return FollowLowInGrand(seat, c, b);
    const int position = f.Position();
    const int n = f.Count(g);
    if (position == 3) {
        if (FollowWithPoints(seat, 3, g, b))
            return true;
        if (n > 1 && f.DeclarerLed()) {
            const int out = CountGroupOut(g);
            // The partner already has the trick and more than two cards of the suit are out, so
            // the Ace is held back and a low card follows.
            if (f.Holds(g * 8 + kCodeAceStep) && DoesTrickGoToPartner() && out > 2)
                return PlayLowOfGroup(seat, g);
            int aces = 0;
            for (int s = 0; s < 4; ++s)
                aces += f.Holds(s * 8 + kCodeAceStep) ? 1 : 0;
            const bool outOk = out > 1 || (out == 1 && !IsSuitLikelyVoid(seat, f.Partner(), g));
            // Tries to win with the lower of two cards and keep the top one. Both must beat b, and
            // unplayed cards must lie between them. If the counts above them are equal the two are
            // worth the same in later tricks, and the code goes on to play the higher.
            if (trickNumber <= 6 && n == 2 && aces >= 1 && outOk) {
                const int low = f.At(g, 0);
                const int high = f.At(g, 1);
                if (CountHigherCardsOut(seat, low) != CountHigherCardsOut(seat, high) &&
                    Beats(low, b) && HasWinningTopCard(g))
                    return PlaySecondHighestOfGroup(seat, g);
            }
        }
        return PlayHighestOfGroup(seat, g);
    }
    if (FollowSecondAndTake(*this, seat, g, b))
        return true;
    return FollowLowInGrand(seat, c, b) || PlayHighestOfGroup(seat, g);
}

// Shaped like FollowLowAsDefender but without the search for short suits and without the special
// second-lowest cards. Here too the closing line plays the highest card, so it serves the cases
// where points should go to the partner.
bool SkatEvaluatingPlayer::FollowLowInGrand(int seat, int c, int b) {
    if (!IsSeat(seat) || !IsCardCode(c))
        return false;
    const Facts f{*this, seat};
    const int g = GetSuitGroup(c);
    const int n = f.Count(g);
    if (n == 0)
        return false;
    const bool last = !IsOpponentStillToPlay();
    const bool bOfLed = IsCardCode(b) && GetSuitGroup(b) == g;
    const bool toPartner = DoesTrickGoToPartner();
    if (IsTrickSafeForPartner()) {
        if (n > 1 && HasWinningTopCard(g) && AssessSuitLead(g))
            return PlaySecondHighestOfGroup(seat, g);
        if (last && !IsGroupEndangered(g) && IsGroupEndangered(kTrumpGroup))
            return PlayLowOfGroup(seat, g);
    }
    if (last) {
        if (bOfLed && HasWinningTopCard(g)) {
            if (g != kTrumpGroup && OverplayWithSureWinner(seat, g, c))
                return true;
            if (TryToTakeTrick(seat, b))
                return true;
        } else if (playForPartner == 0 &&
                   (!IsSeatToMoveAbove15() || bOfLed || !toPartner || !IsGroupEndangered(g))) {
            return PlayLowOfGroup(seat, g);
        }
    } else {
        if (toPartner) {
            if (n > 1 && HasWinningTopCard(g) && AssessSuitLead(g))
                return PlaySecondHighestOfGroup(seat, g);
        } else if (bOfLed && CanBeatWithGroup(b)) {
            if (PlayForPointsNeeded(seat, g, b))
                return true;
        } else if (TryToTakeTrick(seat, b)) {
            return true;
        }
        if (playForPartner == 0)
            return PlayLowOfGroup(seat, g);
    }
    return PlayHighestOfGroup(seat, g);
}

// --- following a trump lead ---

bool SkatEvaluatingPlayer::FollowTrump(int seat, int b) {
    if (!IsSeat(seat) || TrumpCount(seat) == 0)
        return false;
    if (IsTrickSafeForPartner())
        return FollowTrumpLow(seat, b, true);
    if (!IsOpponentStillToPlay())
        return FollowTrumpLast(seat, b);
    if (!DoesTrickGoToPartner())
        return FollowTrumpBehind(seat, b);
    return FollowTrumpLow(seat, b, GetTrickPosition(seat) != 3);
}

bool SkatEvaluatingPlayer::FollowTrumpLow(int seat, int b, bool flag) {
    if (IsPartyStrongInTrumps() && !flag) {
        if (PlayLastTricksTrump(seat))
            return true;
        EvaluateTrumpLead(false, kTrumpGroup);
    } else if (IsSeatToMoveAbove15() && (CountFreeTricks(seat) > 1 || trickNumber >= 8)) {
        if (PlayForPointsNeeded(seat, kTrumpGroup, b) || OvertrumpCheaply(seat, b))
            return true;
    }
    return PlayTrumpSuitByValue(seat, true);
}

// Chooses a trump when no opponent plays after the seat. The cases are split by whether trumps are
// endangered and who has the trick, and a case whose rules all decline drops to the low trump at
// the end, so a seat with trumps has a fallback.
bool SkatEvaluatingPlayer::FollowTrumpLast(int seat, int b) {
    const Facts f{*this, seat};
    const int p = PointsSoFar();
    const bool test = IsPartyStrongInTrumps();
    const bool toPartner = DoesTrickGoToPartner();
    if (IsGroupEndangered(kTrumpGroup) && !toPartner) {
        if (contestTrick != 0 && test) {
            if (EvaluateTrumpLead(false, kTrumpGroup) && CanBeatWithGroup(b))
                return PlayHighestOfGroup(seat, kTrumpGroup);
            // A trick of 14 points or more is taken if it can be. Below that, the choice depends
            // on whether the seat holds a trump that HoldsUnbeatenCard accepts against b.
            if (p > 13 && TrumpToWinPlain(seat, b))
                return true;
            if (!HoldsUnbeatenCard(kTrumpGroup, b)) {
                if (RateCardRole(b) < 3 && IsPartnerStillToPlay() && TrumpToWinPlain(seat, b))
                    return true;
                if (FollowInTrumpNormalGame(seat, b))
                    return true;
            } else if (FollowInTrump(seat, b, true)) {
                return true;
            }
        } else if (contestTrick != 0) {
            if (OvertrumpWithFewTrumps(seat, b) || FollowInTrumpNormalGame(seat, b))
                return true;
        } else if (test) {
            if (p > 13 && TrumpToWinPlain(seat, b))
                return true;
            return PlayLowOfGroup(seat, kTrumpGroup);
        } else if (playForPartner != 0) {
            if (PlayTrumpSuitByValue(seat, true))
                return true;
        } else if (FollowInTrumpNormalGame(seat, b)) {
            return true;
        }
    } else if (IsGroupEndangered(kTrumpGroup)) {
        const int role = RateCardRole(b);
        if (role == 1) {
            // The condition in front of the question mark is the whole pair, position 2 and a best
            // card above 9 points. On the partner's Ten in second place a high top trump is tried,
            // and otherwise the plain winning rule.
            if (f.Position() == 2 && GetCardPoints(b) > 9 ? PlayTopTrumpIfHigh(seat, b)
                                                          : TrumpToWinPlain(seat, b))
                return true;
        } else if (role == 2) {
            if (TrumpToWinPlain(seat, b))
                return true;
        } else if (role == 3 && PlayLastTwoTrumps(seat)) {
            return true;
        }
        // Two cards are left and both are trumps. If the upper one beats b and at most one
        // unplayed card stands above b, the lower one goes now and the stronger one is saved for
        // the last trick.
        if (f.Cards() == 2 && f.Trumps() == 2 && Beats(f.At(kTrumpGroup, 1), b) &&
            CountHigherCardsOut(seat, b) <= 1 && PlayIfHeldPointLead(seat, f.At(kTrumpGroup, 0)))
            return true;
        if (FollowInTrumpNormalGame(seat, b))
            return true;
    } else if (!toPartner) {
        if (FollowTrumpBehind(seat, b))
            return true;
    } else if (TrumpForGameWin(seat, b) || PlayTrumpSuitByValue(seat, true)) {
        return true;
    }
    return PlayLowOfGroup(seat, kTrumpGroup);
}

// Chooses a trump when the partner does not have the trick. With playForPartner set, the seat
// overtakes only in a few listed holdings and otherwise plays by value. With it at 0, the seat
// weighs points, sure trumps and the cards still out before it overtakes.
bool SkatEvaluatingPlayer::FollowTrumpBehind(int seat, int b) {
    const Facts f{*this, seat};
    const int trumps = f.Trumps();
    const bool suitGame = f.Suit();
    const bool canBeat = CanBeatWithGroup(b);
    const int s = f.SureTrumps();
    if (playForPartner != 0) {
        if (canBeat) {
            const int bOut = CountHigherCardsOut(seat, b);
            // Only one unplayed card stands above b, and the seat has two trumps and no sure
            // trick, so the top trump is used while it can still win here.
            if (bOut == 1 && s == 0 && trumps == 2)
                return PlayHighestOfGroup(seat, kTrumpGroup);
            if (suitGame) {
                const int ownPlayed = playedCounts[seat][kTrumpGroup];
                if (trumps == 3 && ownPlayed == 0 && IsJack(b) && f.Holds(f.TrumpAce()) &&
                    TrumpToWinPlain(seat, b))
                    return true;
                // Two trumps with a Jack among them. The first case wants at least two Jacks gone
                // and no master in hand. The second puts the Spade Jack over another Jack while
                // the Club Jack, the one card above it, is unplayed.
                if (trumps == 2 && f.JacksHeld() > 0 && ownPlayed < 6) {
                    if (f.JacksPlayed() >= 2 && !HasWinningTopCard(kTrumpGroup) &&
                        TrumpToWinPlain(seat, b))
                        return true;
                    if (f.Holds(kSpadeJack) && IsJack(b) && !f.Played(kSkatClubJack) &&
                        TrumpToWinPlain(seat, b))
                        return true;
                }
                if (TrumpOverWithMaster(seat, b))
                    return true;
            }
            if (TrumpOverCheaply(seat, b))
                return true;
        }
        return PlayTrumpSuitByValue(seat, true);
    }
    // b cannot be beaten, so the question is which trump to lose. The two special rules may give
    // up a Jack, and when neither applies the lowest trump goes.
    if (!canBeat)
        return TrumpHighIfTwoLeft(seat, b) || TrumpIfShownOut(seat, b) ||
               PlayLowOfGroup(seat, kTrumpGroup);
    const int p = PointsSoFar();
    const int partner = f.Partner();
    if (IsPartyStrongInTrumps()) {
        if (trumps == 3 && s == 1) {
            const int declarerTrumps = GetSuitCount(f.Declarer(), kTrumpGroup);
            const int second = f.At(kTrumpGroup, 1);
            // Three trumps with one sure trick. If the middle one counts 10 or more, cannot beat b
            // and has at least two cards out above it, a trick below 7 points is let go with the
            // low trump, without using the top one to win it.
            if ((declarerTrumps == 2 || CountGroupOut(kTrumpGroup) == 2) && !Beats(second, b) &&
                p < 7 && GetCardPoints(second) > 9 && CountHigherCardsOut(seat, second) > 1)
                return PlayLowOfGroup(seat, kTrumpGroup);
            const int mate = IsSeat(partner) ? trickCards[partner] : 0;
            // The partner's own Jack on a trick of 4 points or less is not worth overtaking.
            if (!(p <= 4 && IsJack(mate)) && TrumpToWinPlain(seat, b))
                return true;
        } else if (TrumpToWinPlain(seat, b)) {
            return true;
        }
    }
    // Overtaking by the engine's game-win rule, then the cheaper ways.
    if (TrumpForGameWin(seat, b))
        return true;
    if (p < 10) {
        if (HoldsUnbeatenCard(kTrumpGroup, b)) {
            // Lets a trick below 4 points go when the partner may still have trumps and the seat
            // has fewer than two sure tricks. With 5 trumps out and 3 held the difference is 2, so
            // the low trump is played. With 4 out it is 1, and only the narrower test below can
            // still hold back.
            if (p < 4 && trumps > 1 && s < 2 && !IsSuitLikelyVoid(seat, partner, kTrumpGroup)) {
                if (CountGroupOut(kTrumpGroup) - trumps > 1)
                    return PlayLowOfGroup(seat, kTrumpGroup);
                if (s == 1 && CountGroupOut(kTrumpGroup) == 2 && suitGame &&
                    !f.Played(f.TrumpAce()) && !f.Played(f.TrumpTen()))
                    return PlayLowOfGroup(seat, kTrumpGroup);
            }
            if (FollowInTrump(seat, b, true))
                return true;
        }
        if (!IsPartnerStillToPlay() && trumps > 1) {
            const int top = f.Top(kTrumpGroup);
            const int second = f.At(kTrumpGroup, trumps - 2);
            const int c1 = CountHigherCardsOut(seat, top);
            const int c2 = CountHigherCardsOut(seat, second);
            const int position = f.Position();
            // Equal counts mean that no unplayed card lies between the two top trumps. They are
            // equally strong from here on, so playing the higher one costs nothing.
            if (c1 == c2)
                return PlayHighestOfGroup(seat, kTrumpGroup);
            if (position == 2 && trumps == 3 && IsSeatToMoveAbove15() && suitGame) {
                if (f.KnownVoid(partner, kTrumpGroup) && c2 > 1 && Beats(second, b)) {
                    // The top trump is taken only if at least two unplayed cards are above it and
                    // it counts no less than the second. A King of 4 below an Ace of 11 gives the
                    // Ace. A Ten of 10 below a Heart Jack of 2 gives the Ten.
                    const int card = c1 > 1 && GetCardPoints(second) <= GetCardPoints(top) ? top
                                                                                           : second;
                    return PlayCardIfHeld(seat, card, Reason(ReasonCode::SmearTen));
                }
                if (b == kDiamondJack && playedCounts[seat][kTrumpGroup] == 0) {
                    // PlayCardIfHeld doubles as the test for holding the card, so a missing Ace
                    // leads on to the Ten. Only when both are absent is a lone Heart Jack
                    // considered.
                    if (PlayCardIfHeld(seat, f.TrumpAce(), Reason(ReasonCode::SmearTen)) ||
                        PlayCardIfHeld(seat, f.TrumpTen(), Reason(ReasonCode::SmearTen)))
                        return true;
                    if (f.JacksHeld() == 1 && f.Holds(kHeartJack))
                        return PlayLowestJackOf(*this, seat);
                }
            } else if (position == 2 && trumps == 2 && GetCardPoints(second) < 10) {
                if (c1 == 1) {
                    if (CountHigherCardsOut(seat, b) < 2 && TrumpToWin(seat, b, true))
                        return true;
                    if (f.JacksHeld() > 0 &&
                        (!f.Holds(kSpadeJack) || bidValue <= 24 || (gameType.word & kWordHand))) {
                        int own = 0;
                        int partners = 0;
                        CountSureTrumpsWithPartner(seat, partner, &own, &partners);
                        if (partners == 0 && TrumpToWin(seat, b, false))
                            return true;
                    }
                }
                if (f.DeclarerLed() && c1 == 2 && TrumpToWin(seat, b, false))
                    return true;
            } else if (position == 3 && c1 > 2 && TrumpToWin(seat, b, true)) {
                return true;
            }
        }
    }
    int card = 0;
    int place = -1;
    int reason = -1;
    // The normal-game rule is asked first and its card is inspected. A card of 10 points or more
    // that would beat b is refused when the seat has three or more trumps, and the plain winning
    // rule gets its turn. With two trumps the same card is accepted.
    if (TryWithoutPlaying(*this, seat, [&] { return FollowInTrumpNormalGame(seat, b); }, &card,
                          &place, &reason) &&
        (GetCardPoints(card) < 10 || !Beats(card, b) || trumps < 3))
        return PlayRuleCard(seat, place, reason);
    return TrumpToWinPlain(seat, b) || PlayLowOfGroup(seat, kTrumpGroup);
}

// --- the trump-follow rules ---

bool SkatEvaluatingPlayer::OvertrumpCheaply(int seat, int b) {
    const Facts f{*this, seat};
    if (!IsSeatToMoveAbove15() || f.Position() != 3 || f.JacksHeld() < 2 || !f.Suit())
        return false;
    // Walks up from the lowest trump, so the first card that beats b is the cheapest winner. It is
    // used only if some unplayed card is still above it. If it is already the highest, the method
    // stops and keeps it.
    for (int k = 0; k < f.Trumps(); ++k) {
        const int card = f.At(kTrumpGroup, k);
        if (Beats(card, b))
            return CountHigherCardsOut(seat, card) != 0 &&
                   PlayCardIfHeld(seat, card, Reason(ReasonCode::TakeTrick));
    }
    return false;
}

bool SkatEvaluatingPlayer::TrumpOverWithMaster(int seat, int b) {
    const Facts f{*this, seat};
    const int jacks = f.JacksHeld();
    if (!IsSeatToMoveAbove15() || !IsJack(b) || jacks == 0 || f.Trumps() != 4 ||
        CountPlayedInGroup(kTrumpGroup) > 2)
        return false;
    // With two or more Jacks among four trumps the seat simply wins. With one Jack the rule goes
    // on only against the Diamond Jack, and even then the Jack may be held back.
    if (jacks > 1)
        return CanBeatWithGroup(b) && TrumpToWinPlain(seat, b);
    if (b != kDiamondJack)
        return false;
    const int jack = f.Top(kTrumpGroup);
    if (jack == kHeartJack)
        return false;
    // The Jack is played only if it is the Spade Jack and the Heart Jack is gone. In the other
    // cases the second lowest trump goes under b, or the lowest if the second is the Ten, so that
    // the Ten is not given away.
    if (!f.Played(kHeartJack) || jack != kSpadeJack) {
        const int second = f.At(kTrumpGroup, 1);
        const int card = RankStepOf(second) == kCodeTenStep && !IsJack(second)
                             ? f.At(kTrumpGroup, 0)
                             : second;
        return PlayCardIfHeld(seat, card, Reason(ReasonCode::PointLead));
    }
    return PlayHighestOfGroup(seat, kTrumpGroup);
}

bool SkatEvaluatingPlayer::TrumpOverCheaply(int seat, int b) {
    const Facts f{*this, seat};
    const int trumps = f.Trumps();
    // Limited to the first four tricks and a best card that is no Jack and counts less than 4
    // points. Of the six pairs of Jacks, Diamond with Heart and Diamond with Spade are ruled out.
    // The others have the Club Jack, or are Heart with Spade.
    if (!IsSeatToMoveAbove15() || playForPartner == 0 || trickNumber > 4 || !f.Suit() ||
        f.JacksHeld() != 2 || GetCardPoints(b) >= 4 || IsJack(b) ||
        !(f.Holds(kSkatClubJack) || !f.Holds(kDiamondJack)))
        return false;
    const bool ace = f.Holds(f.TrumpAce());
    const bool ten = f.Holds(f.TrumpTen());
    // Four trumps need the Ace without the Ten, and longer holdings need exactly one of them. The
    // loop then steps down past the Jacks to the highest plain trump, which is that Ace or Ten,
    // and it beats any b admitted above.
    const bool shape = trumps == 4 ? ace && !ten : trumps > 4 && (ten != ace);
    if (!shape)
        return false;
    for (int k = trumps - 1; k >= 0; --k) {
        const int card = f.At(kTrumpGroup, k);
        if (!IsJack(card))
            return PlayCardIfHeld(seat, card, Reason(ReasonCode::PointLead));
    }
    return false;
}

// Gives up a red Jack that cannot win, keeping the other of two trumps. Being third means that
// both other cards are on the table, and the declarer must be a valid seat since that card is read
// without a check.
bool SkatEvaluatingPlayer::TrumpHighIfTwoLeft(int seat, int b) {
    const Facts f{*this, seat};
    if (!IsSeatToMoveAbove15() || f.Position() != 3 || !f.Suit() || f.Trumps() != 2 ||
        playedCounts[seat][kTrumpGroup] != 0)
        return false;
    const int declarerCard = trickCards[f.Declarer()];
    const int mate = IsSeat(f.Partner()) ? trickCards[f.Partner()] : 0;
    bool play = false;
    // The Heart Jack's conditions are used whenever it is held, even beside the Diamond Jack, and
    // in that case the card played is the Diamond Jack, because PlayLowestJackOf takes the lowest.
    if (f.Holds(kHeartJack)) {
        play = b == kSpadeJack && CountPlayedInGroup(kTrumpGroup) <= 3 && f.DeclarerLed();
    } else if (f.Holds(kDiamondJack)) {
        // This value is a rank step, not card points, and is compared with the Ten's and King's
        // steps. In the second case the partner has put the trump Ten, or the King with the Ten
        // gone, on the declarer's Spade Jack.
        const int matePoints = RankStepOf(mate);
        play = (bidValue > 24 && (b == kSpadeJack || b == kSkatClubJack) && b == declarerCard &&
                !IsJack(mate)) ||
               (declarerCard == kSpadeJack && IsCardCode(mate) && !IsJack(mate) &&
                (matePoints == kCodeTenStep ||
                 (matePoints == kCodeKingStep && f.Played(f.TrumpTen()))));
    }
    return play && PlayLowestJackOf(*this, seat);
}

bool SkatEvaluatingPlayer::TrumpIfShownOut(int seat, int b) {
    const Facts f{*this, seat};
    if (!IsSeatToMoveAbove15() || f.Trumps() != 2 || f.JacksHeld() != 1 ||
        !f.Holds(kDiamondJack) || !f.DeclarerLed() || !f.Suit() ||
        (b != kSpadeJack && b != kSkatClubJack) || CountPlayedInGroup(kTrumpGroup) > 5)
        return false;
    // Both top Jacks out and the Heart Jack not: the declarer led the other top Jack before.
    const bool topsGone = (f.Played(kSpadeJack) || b == kSpadeJack) &&
                          (f.Played(kSkatClubJack) || b == kSkatClubJack) && !f.Played(kHeartJack);
    if (!topsGone)
        return false;
    // If b is the Spade Jack, the Club Jack must have been led by the declarer in a finished
    // trick, and the other way round. That it was merely played, perhaps by the partner, is not
    // enough for the Diamond Jack to go.
    const int other = b == kSpadeJack ? kSkatClubJack : kSpadeJack;
    bool ledBefore = false;
    for (int t = 0; t + 1 < trickNumber && t < kTrickCount; ++t)
        ledBefore = ledBefore || (tricks[t].leader == f.Declarer() &&
                                  tricks[t].cards[f.Declarer()] == other);
    return ledBefore && PlayLowestJackOf(*this, seat);
}

// --- following with the Ace of a suit whose Ten is not held ---
//
// How these two read their inputs (the weighting is this program's own):
// - they apply to a seat holding two or more of g with g's Ace and without its Ten, able to
//   beat b, while g's Ten is unplayed and the declarer (for the declarer: both defenders) is
//   not known void in g;
// - party points are the card points the seat's party has taken plus the trick's points;
//   a defender at more than 59 (or at more than 59 with 11 per Ace held added) plays low;
//   the declarer with more than 6 points on the trick plays the Ace;
// - fewer cards of g out than the seat's position: the Ace, except with exactly two out in
//   position 3 from trick 5 on while Aces x 11 plus the declarer's points stay below 53;
// - three cards of g, fewer than 2 trumps out and more than 2 of g out: 46 party points end
//   the rule without a card;
// - more than 2 (position 2) or 3 (position 3) cards of g played: the Ace; an opponent
//   likely void in g (estimates not all below 55) with trumps out: the Ace before it is
//   ruffed;
// - otherwise, in position 2 with the partner behind, more trumps out than the seat's
//   trumps and free tricks and the declarer holding at least two of g: the second highest
//   (the Ace kept back); else the rule declines.
// FollowWithPointsLast: on the partner's trick a low card; else the Ace when party points and
// the Ace's 11 pass 45, the second highest with three or more cards and more than 2 out.

static bool AceRuleApplies(SkatEvaluatingPlayer& p, int seat, int g, int b) {
    if (!IsTableSeat(seat) || g < 0 || g >= 4 || !IsCardCode(b))
        return false;
    const Facts f{p, seat};
    const int ace = g * 8 + kCodeAceStep;
    const int ten = g * 8 + kCodeTenStep;
    if (f.Count(g) < 2 || !f.Holds(ace) || f.Holds(ten) || f.Played(ten) ||
        !p.CanBeatWithGroup(b))
        return false;
    const int declarerSeat = f.Declarer();
    // A defender only has to look at the declarer. The declarer looks at the neighbours on both
    // sides, since the sum in Facts::Partner gives no partner for that seat.
    if (seat != declarerSeat)
        return !f.KnownVoid(declarerSeat, g);
    return !(f.KnownVoid(p.NextSeat(seat), g) && f.KnownVoid(p.PreviousSeat(seat), g));
}

static int PartyPoints(SkatEvaluatingPlayer& p, int seat) {
    const int declarerSeat = p.partyLists[0];
    int points = 0;
    // The two comparisons agree for seats of the same side: the declarer's own seat alone, or both
    // defenders. With declarer 1 and seat 0, seats 0 and 2 are added. The trick on the table is
    // included whoever is winning it.
    for (int s = 0; s < 3; ++s)
        if ((s == declarerSeat) == (seat == declarerSeat))
            points += p.cardPoints[s];
    return points + p.CountTrickPoints(false);
}

static int AcesHeld(const Facts& f) {
    int aces = 0;
    for (int s = 0; s < 4; ++s)
        aces += f.Holds(s * 8 + kCodeAceStep) ? 1 : 0;
    return aces;
}

bool SkatEvaluatingPlayer::FollowWithPoints(int seat, int position, int g, int b) {
    if (!AceRuleApplies(*this, seat, g, b))
        return false;
    const Facts f{*this, seat};
    const int declarerSeat = f.Declarer();
    const bool defender = seat != declarerSeat;
    const int party = PartyPoints(*this, seat);
    const int p = PointsSoFar();
    const int aces = AcesHeld(f);
    // With one Ace, 49 party points make 60 and the low card goes, while 48 make 59 and the rule
    // continues. Of the 120 card points in the deck, 60 are enough for the defenders.
    if (defender && (party > 59 || party + 11 * aces > 59))
        return PlayLowOfGroup(seat, g);
    if (!defender && p > 6)
        return PlayHighestOfGroup(seat, g);
    const int out = CountGroupOut(g);
    if (out < position) {
        // With one Ace and 41 declarer points the sum is 52, so the Ace is not forced and the
        // later tests decide. With 42 it is 53 and the Ace is played.
        const bool exception = out == 2 && position == 3 && trickNumber >= 5 &&
                               aces * 11 + (IsSeat(declarerSeat) ? cardPoints[declarerSeat] : 0) < 53;
        if (!exception)
            return PlayHighestOfGroup(seat, g);
    }
    const int trumpsOut = CountGroupOut(kTrumpGroup);
    // Declining hands the choice back to the caller. In FollowAsDefender, third place,
    // FollowWithPointsLast comes next, and as 46 + 11 is above its limit of 45 it plays the Ace
    // unless the partner has the trick.
    if (f.Count(g) == 3 && trumpsOut < 2 && out > 2 && party >= 46)
        return false;
    if (CountPlayedInGroup(g) > (position == 2 ? 2 : 3))
        return PlayHighestOfGroup(seat, g);
    if (!AreSuitEstimatesBelow(g, 55) && trumpsOut > 0)
        return PlayHighestOfGroup(seat, g);
    const int declarerHolds = IsSeat(declarerSeat) ? GetSuitCount(declarerSeat, g) : -1;
    // The Ace waits only while enough trumps are about: with 3 trumps and 2 free tricks, at least
    // 6 must be out. The declarer must also be credited with two cards of the suit, and the -1
    // used for an invalid declarer fails that test.
    if (position == 2 && IsPartnerStillToPlay() &&
        trumpsOut > f.Trumps() + CountFreeTricks(seat) && declarerHolds >= 2)
        return PlaySecondHighestOfGroup(seat, g);
    return false;
}

bool SkatEvaluatingPlayer::FollowWithPointsLast(int seat, int position, int g, int b) {
    if (!AceRuleApplies(*this, seat, g, b))
        return false;
    const Facts f{*this, seat};
    if (DoesTrickGoToPartner())
        return PlayLowOfGroup(seat, g);
    // From 35 party points on the Ace is played, since 35 + 11 = 46. At 34 the sum is exactly 45,
    // and the length test below decides between the second highest card and no card at all.
    if (PartyPoints(*this, seat) + 11 > 45)
        return PlayHighestOfGroup(seat, g);
    if (position == 3 && f.Count(g) >= 3 && CountGroupOut(g) > 2)
        return PlaySecondHighestOfGroup(seat, g);
    return false;
}
