// The trump decision (whether and with which trump a seat takes part in a trick) and the
// follow of a trump lead, shared by the partner games and the solo defence. Each routine is an
// ordered list of attempts; the first that plays ends it.
#include "games/schafkopf/SchafkopfCardPlay.h"

#include "games/schafkopf/SchafkopfReasonCodes.h"

namespace {
// Group number handed to the group routines whenever trumps are meant; a plain suit gets its group
// from GetSuitGroup instead.
constexpr int kTrumps = 4;
// Places of the ten and the ace within a block of eight card codes, counted from 1. They fit only
// the rank formula in IsTenOrAce and are not point values.
constexpr int kTenStep = 7;
constexpr int kAceStep = 8;
// All card points in the deck. Subtracting what the seats have already taken gives the points
// still to be won.
constexpr int kAllPoints = 120;

// An empty slot counts as 0 points, so a test such as PointsOf(f.c1) <= 3 also holds when there is
// no second card.
int PointsOf(int card) {
    return IsCardCode(card) ? GetCardPoints(card) : 0;
}

bool IsTenOrAce(int card) {
    // Codes run in blocks of eight per suit, starting at 1. Card 15 gives 14 % 8 + 1 = 7, a ten;
    // card 16 gives 8, an ace; card 21 gives 5 and is neither.
    const int rank = (card - 1) % 8 + 1;
    return card > 0 && (rank == kTenStep || rank == kAceStep);
}
} // namespace

// --- the facts and small tests ---

SchafkopfCardPlay::TrumpFacts SchafkopfCardPlay::ReadTrumpFacts(int seat, int card) {
    TrumpFacts f;
    if (!IsSeat(seat))
        return f;
    f.seat = seat;
    f.n = TrumpCount(seat);
    f.tricks = CountTricksLeft();
    f.pos = GetTrickPosition(seat);
    f.q = PointsSoFar();
    f.out = CountGroupOut(kTrumps);
    // The partner entry and IsPartnerStillToPlay take no seat: they describe the seat to move. The
    // facts are therefore consistent only when seat equals seatToMove, which both trump decision
    // routines check before calling.
    f.partner = moverPartners[0];
    CountSureTrumpsWithPartner(seat, f.partner, &f.sure, &f.partnerTrumps);
    f.t1 = TrumpAt(seat, 0);
    f.t2 = TrumpAt(seat, 1);
    f.top = TopTrump(seat);
    // With two trumps this is the same card as t1, with three it is t2. The routines use it to ask
    // whether a trump other than the top one would also win.
    f.belowTop = TrumpAt(seat, f.n - 2);
    // These are the first two hand slots whatever their suit, unlike t1 and t2, which count trumps
    // only. With two tricks left they are the whole hand.
    f.c0 = seats[seat].hand[0];
    f.c1 = seats[seat].hand[1];
    f.two = f.n == 2;
    f.partnerAfter = IsPartnerStillToPlay();
    // With no card to beat yet, holding any trump is enough.
    f.canBeat = f.top != 0 && (!IsCardCode(card) || Beats(f.top, card));
    return f;
}

// Gate for cards picked by slot or by points rather than by a rule that knows what may be played.
// An illegal or empty choice returns false, and no other card is tried here.
bool SchafkopfCardPlay::PlayPointLeadIfLegal(int seat, int card) {
    return IsSeat(seat) && IsCardCode(card) && IsLegalCard(seat, card) == 1 &&
           PlayIfHeldPointLead(seat, card);
}

bool SchafkopfCardPlay::PlayMoreValuableOfFirstTwo(int seat) {
    const int c0 = seats[seat].hand[0];
    const int c1 = seats[seat].hand[1];
    // The comparison is strict, so a tie or an empty second slot falls to the first card: 10 and
    // 11 points play the second, 10 and 10 the first. If the second is chosen but illegal, the
    // first is not tried.
    if (IsCardCode(c1) && GetCardPoints(c1) > GetCardPoints(c0))
        return PlayPointLeadIfLegal(seat, c1);
    return IsCardCode(c0) && PlayPointLeadIfLegal(seat, c0);
}

// --- the trump decision ---

bool SchafkopfCardPlay::MustFollowPlainSuit(int seat) {
    const int led = LedCard();
    // The leader is exempt because it has nothing to follow. A seat void in the led suit is free
    // to trump, so it also gets false.
    return seat != leader && IsCardCode(led) && !IsTrump(led) && CanFollowSuit(seat);
}

// True means a card has been played; false leaves the trick to the caller's other rules. c is the
// card to beat, and flag limits the decision to trump leads, so a plain card already led ends it.
bool SchafkopfCardPlay::PlayTrumpDecision(int s, int c, bool flag) {
    // A seat that must follow a plain suit has no trump to decide about.
    if (!IsSeat(s) || s != seatToMove || MustFollowPlainSuit(s))
        return false;
    if (!IsSeatToMoveAbove5())
        return PlayTrumpDecisionSimple(s, c, flag);
    TrumpDecision d;
    d.f = ReadTrumpFacts(s, c);
    d.card = c;
    d.trumpLeadOnly = flag;
    d.led = LedCard();
    d.safe = IsTrickSafeForPartner();
    // The partner's card holds the trick and is a trump.
    const int holder = s != leader ? GetTrickWinnerSoFar(PreviousSeat(s)) : -1;
    d.partnerTrumped = IsSeat(holder) && IsMoverPartner(holder) && IsTrump(trickCards[holder]);
    GetHeldSpecials(&d.held);
    d.fox = GetFoxCard(1);
    const TrumpFacts& f = d.f;

    // This branch returns in every case, so the position routines below can rely on at least one
    // trump and a real f.t1.
    if (f.n == 0) {
        // Without trumps: smear the richer card onto the partner's safe trump at the end.
        if (!flag && d.partnerTrumped && d.safe && f.tricks == 2 && f.out >= 2)
            return PlayMoreValuableOfFirstTwo(s);
        return false;
    }
    if (flag && IsCardCode(d.led) && !IsTrump(d.led))
        return false;
    // Only the last seat is split by who holds the trick, since nobody can change the result after
    // it. Any position other than 2, 3 or 4 is treated as a lead.
    switch (f.pos) {
    case 2:
        return DecideTrumpAsSecond(d);
    case 3:
        return DecideTrumpAsThird(d);
    case 4:
        return DoesTrickGoToPartner() ? DecideTrumpOnPartnersTrick(d) : DecideTrumpAsLast(d);
    default:
        return DecideTrumpLead(d);
    }
}

bool SchafkopfCardPlay::GiveTrump(int seat, int card) {
    return PlayIfLegal(seat, card, Reason(SchafkopfReason::SacrificeTrump));
}

// The last two cards: only then do the rest's points weigh against the trick's.
bool SchafkopfCardPlay::PlayLastTwoByPoints(const TrumpDecision& d) {
    return d.f.tricks == 2 && TakeLastTricksByPoints(d.f.seat, d.card, d.trumpLeadOnly);
}

// The second seat in the trick.
bool SchafkopfCardPlay::DecideTrumpAsSecond(const TrumpDecision& d) {
    const TrumpFacts& f = d.f;
    const int s = f.seat;
    if (f.sure < 1 && f.partnerAfter) {
        if (!f.canBeat)
            return false;
        if (f.two && f.partnerTrumps == 0) {
            // With two trumps and a partner without any, the seat goes in only if both trumps have
            // equally many higher cards out and a copy of t1 has been played. Counts of 2 and 2
            // pass the first test, 1 and 3 decline.
            if (!(CountHigherCardsOut(s, f.t1) == CountHigherCardsOut(s, f.t2) &&
                  PlayedCopies(f.t1) > 0))
                return false;
        } else {
            const bool partnerVoid = IsSeat(f.partner) && !MayHoldGroup(f.partner, kTrumps);
            // Otherwise a lone trump is spent only with two tricks left and at least two trumps
            // out. It then needs one more ground: exactly one higher card out, 8 points in the
            // trick, or a secure trick with the partner void. With two higher cards out, 8 points
            // suffice and 7 do not.
            if (d.trumpLeadOnly || f.tricks != 2 || f.n != 1 || f.out < 2 ||
                !(CountHigherCardsOut(s, f.t1) == 1 || f.q >= 8 ||
                  (IsTrickSafeForParty() && partnerVoid)))
                return false;
        }
        return PlayHighestOfGroup(s, kTrumps);
    }
    if (f.sure < 1 && f.partnerTrumps == 0) {
        // No partner plays behind this seat any more, so the lone trump must pay for itself: 10
        // points on the table, no special card held and at most 3 points in the second slot.
        if (f.n == 1 && !d.trumpLeadOnly && f.q >= 10 && d.held == 0 && PointsOf(f.c1) <= 3)
            return PlayLowOfGroup(s, kTrumps);
        if (f.n == 2 && CountHigherCardsOut(s, f.t1) == 1)
            return PlayLowOfGroup(s, kTrumps);
        return false;
    }
    if (f.sure < 1) {
        if (d.trumpLeadOnly || f.tricks != 2)
            return false;
        // The cheaper of the last two cards goes; on equal points the second slot is taken.
        return PlayPointLeadIfLegal(s, PointsOf(f.c1) <= PointsOf(f.c0) ? f.c1 : f.c0);
    }
    if (!f.canBeat)
        return ShouldSacrificeTopTrump(s, d.card) && GiveTrump(s, f.top);
    if (f.partnerTrumps > 0)
        return PlayHighestOfGroup(s, kTrumps);
    if (!f.partnerAfter) {
        if (f.sure == 1 && PlayTopTrumpRule(s))
            return true;
        // More tricks left than trumps means a side card is in the hand: four tricks and three
        // trumps leave one. It is tried before a trump is spent on a trick the partner should get
        // anyway.
        if (!d.trumpLeadOnly && f.tricks > f.n && d.safe && !IsGroupEndangered(kTrumps) &&
            PlayLowestPointSideCard(s))
            return true;
        return f.q > 7 ? PlayHighestOfGroup(s, kTrumps) : PlayLowOfGroup(s, kTrumps);
    }
    if (d.trumpLeadOnly)
        return Beats(d.card, f.belowTop) ? PlayHighestOfGroup(s, kTrumps)
                                         : PlayLowestWinningCard(s, d.card);
    if (!(NoFoxAtRisk() || Beats(d.fox, f.belowTop)) && PlayLowOfGroup(s, kTrumps))
        return true;
    if (f.q > 3)
        return PlayHighestOfGroup(s, kTrumps);
    int taken = 0;
    for (int seat = 0; seat < kSeatCount; ++seat)
        taken += cardPoints[seat];
    // Points nobody has taken yet, less those in the seat's own top trump and, with two trumps,
    // the other one. With 60 taken, a top trump of 3 and a t1 of 10, rest is 47 and the lowest
    // winner is enough; with 90 taken it is 17 and the end-phase tests below decide.
    const int rest = kAllPoints - taken - PointsOf(f.top) - (f.two ? PointsOf(f.t1) : 0);
    if (rest >= 25)
        return PlayLowestWinningCard(s, d.card);
    const int ledGroup = IsCardCode(d.led) ? GetSuitGroup(d.led) : kTrumps;
    if (f.two && (IsGroupEndangered(ledGroup) || CountGroupOut(ledGroup) == 1) && f.tricks == 2 &&
        IsTenOrAce(f.t1))
        return PlayPointLeadIfLegal(s, f.t1);
    return PlayHighestOfGroup(s, kTrumps);
}

// The third seat in the trick.
bool SchafkopfCardPlay::DecideTrumpAsThird(const TrumpDecision& d) {
    const TrumpFacts& f = d.f;
    const int s = f.seat;
    // Takes every hand without a sure trump except two trumps beside a partner who has trumps too;
    // that one has its own block further down. Each path in here returns.
    if (f.sure < 1 && (f.partnerTrumps < 1 || !f.two)) {
        if (d.trumpLeadOnly)
            return false;
        if (!f.canBeat) {
            // The trick cannot be beaten, but the partner has already trumped it, so the richer
            // card is added to it.
            if (d.safe && d.partnerTrumped && f.tricks == 2 && CountHigherCardsOut(s, f.c1) >= 2)
                return PlayMoreValuableOfFirstTwo(s);
            return false;
        }
        if (f.n == 1) {
            if (CountHigherCardsOut(s, f.c1) != 1)
                return false;
            const int ledGroup = IsCardCode(d.led) ? GetSuitGroup(d.led) : kTrumps;
            if (d.safe && !IsGroupEndangered(ledGroup) && PlayLowestPointSideCard(s))
                return true;
            return PlayHighestOfGroup(s, kTrumps);
        }
        if (f.n != 2)
            return false;
        const bool strong = IsSeatToMoveAbove10();
        // Bit 1 of the held mask goes with the fox, which is why d.fox is the card played. It is
        // risked only while the partner can still play behind it.
        if (strong && f.partnerAfter && playForPartner && (d.held & 1) != 0)
            return PlayIfLegal(s, d.fox, Reason(SchafkopfReason::FoxHopingForPartner));
        // t1 is the trump below the top here, so when it beats the card both trumps do, and the
        // choice can then be made by points.
        if (IsGroupEndangered(kTrumps) || !Beats(f.t1, d.card))
            return false;
        if (!strong || !f.partnerAfter || CountHigherCardsOut(s, f.c1) < 2)
            return PlayPointLeadIfLegal(s, f.t1);
        return PlayMoreValuableOfFirstTwo(s);
    }
    if (f.sure < 1) { // a partner with trumps, two trumps held
        if (f.partnerAfter || DoesTrickGoToPartner())
            return false;
        // The cheaper trump is given up first: t1 of 10 and t2 of 3 give t2. Past this line t2
        // costs at least as much as t1, so t1 goes unless the trick can be won and t2 is worth 3
        // or less.
        if (PointsOf(f.t2) < PointsOf(f.t1))
            return GiveTrump(s, f.t2);
        if (!f.canBeat || PointsOf(f.t2) > 3)
            return GiveTrump(s, f.t1);
        return PlayLowestWinningCard(s, d.card);
    }
    if (!f.canBeat) {
        if (ShouldSacrificeTopTrump(s, d.card))
            return GiveTrump(s, f.top);
        if (f.sure == 2) {
            // Must come before the plain give-away, which looks only at the points of the two
            // trumps and not at the target still to be reached.
            if (KeepHighTrumpForPoints(s, d.card))
                return true;
            return GiveTrump(s, PointsOf(f.t2) < PointsOf(f.t1) ? f.t2 : f.t1);
        }
        // Saves a valuable side card: a lone trump of 2 points is thrown so that an ace of 11 in
        // the first slot stays in hand.
        if (!d.trumpLeadOnly && f.partnerTrumps >= 1 && f.n == 1 && !playForPartner &&
            PointsOf(f.t1) <= 3 && PointsOf(f.c0) >= 10)
            return GiveTrump(s, f.t1);
        return false;
    }
    if (f.partnerTrumps < 1 && !f.partnerAfter) {
        if (PlayTopTrumpRule(s))
            return true;
        // With exactly two sure trumps the highest is played at once. Otherwise the cheaper
        // attempts run in order, and the low trump is allowed only below 10 points; from 10 on the
        // highest protects the trick.
        if (f.sure != 2) {
            int value = 0;
            if (!d.trumpLeadOnly && d.safe && contestTrick == 0 && PlayLowestPointSideCard(s))
                return true;
            if (GetTrickSpecialPoints(&value) && MayTakeTrick() && PlayLowestWinningCard(s, d.card))
                return true;
            if (PlayLastTwoByPoints(d))
                return true;
            if (f.q < 10 && PlayLowOfGroup(s, kTrumps))
                return true;
        }
        return PlayHighestOfGroup(s, kTrumps);
    }
    if (f.partnerTrumps < 1) {
        if (!d.trumpLeadOnly) {
            if (PlayTopTrumpRule(s))
                return true;
            // Reached with the partner still to play but without trumps. While a fox is at risk, a
            // trump is brought out now, before the weighing of the last two tricks.
            if (!NoFoxAtRisk() &&
                (f.two ? PlayLowOfGroup(s, kTrumps) : PlayPointLeadIfLegal(s, f.t1)))
                return true;
        }
        return PlayLastTwoByPoints(d) || PlayLowestWinningCard(s, d.card);
    }
    // From here the partner has trumps. A secure trick takes a low one, a trick with no partner
    // behind takes the highest, and with the partner still to come just enough to win is played.
    if (d.safe)
        return PlayLowOfGroup(s, kTrumps);
    if (!f.partnerAfter)
        return PlayHighestOfGroup(s, kTrumps);
    return PlayLowestWinningCard(s, d.card);
}

// The last seat, the trick not the partner's.
bool SchafkopfCardPlay::DecideTrumpAsLast(const TrumpDecision& d) {
    const TrumpFacts& f = d.f;
    const int s = f.seat;
    if (f.sure < 1) {
        if (OpponentsTopTrumpsLower(s)) {
            if (f.canBeat)
                return PlayLowestWinningCard(s, d.card);
            // The trick is lost, so a low trump goes only when the hand is all trumps (two trumps,
            // two tricks) or a trump was led. Otherwise false lets a side card be chosen.
            return f.two && (f.tricks == f.n || d.trumpLeadOnly) && PlayLowOfGroup(s, kTrumps);
        }
        if (f.n == 1)
            return !d.trumpLeadOnly && f.canBeat && CountHigherCardsOut(s, f.t1) >= 1 &&
                   PlayLowOfGroup(s, kTrumps);
        if (f.n != 2)
            return false;
        if (!f.canBeat) {
            if (!d.trumpLeadOnly)
                return false;
            // One of two losing trumps must go. With t1 at 10 and t2 at 3, four tricks left still
            // give t1, while three leave the choice to the tests below, where a t1 of 10 is held
            // back and t2 goes.
            if (PointsOf(f.t1) <= PointsOf(f.t2) || f.tricks > 3)
                return PlayPointLeadIfLegal(s, f.t1);
            if (!IsSeatToMoveAbove10())
                return PlayPointLeadIfLegal(s, f.t2);
            if (f.partnerTrumps == 0 && PointsOf(f.t1) < 10 && CountHigherCardsOut(s, f.t2) < 3)
                return PlayPointLeadIfLegal(s, f.t1);
            return PlayPointLeadIfLegal(s, f.t2);
        }
        if (f.partnerTrumps != 0)
            return PlayLowestWinningCard(s, d.card);
        if (f.tricks != 2 || !Beats(f.t1, d.card))
            return false;
        // Nobody plays after this seat and t1 is already enough to win, so the dearer trump can be
        // brought home: 10 and 3 points play the 10.
        return PlayPointLeadIfLegal(s, PointsOf(f.t1) > PointsOf(f.t2) ? f.t1 : f.t2);
    }
    if (!f.canBeat) {
        // With a single trump there is no t2, so t1 has to be the one given.
        if (ShouldSacrificeTopTrump(s, d.card))
            return GiveTrump(s, f.n == 1 ? f.t1 : f.t2);
        if (f.n == 1 && !d.trumpLeadOnly)
            return false;
        return (f.tricks == f.n || d.trumpLeadOnly) && PlayLowOfGroup(s, kTrumps);
    }
    if (f.partnerTrumps < 1) {
        if (f.sure == 1) {
            // The top trump rule is consulted only when the second trump is worth more than 3
            // points. Otherwise just the comparison of the last two tricks remains, which declines
            // when there are more than two.
            if (f.two && PointsOf(f.t2) > 3 && PlayTopTrumpRule(s))
                return true;
            return PlayLastTwoByPoints(d);
        }
        return PlayHighestOfGroup(s, kTrumps);
    }
    // If t1 already wins as the last card, the stronger trump is saved for a later trick.
    return Beats(f.t1, d.card) ? PlayPointLeadIfLegal(s, f.t1) : PlayHighestOfGroup(s, kTrumps);
}

// The last seat, the trick the partner's: points onto it, or a low trump.
bool SchafkopfCardPlay::DecideTrumpOnPartnersTrick(const TrumpDecision& d) {
    const TrumpFacts& f = d.f;
    const int s = f.seat;
    if (IsSeatToMoveAbove10() && f.sure == 0 && f.tricks == 2 && (!d.trumpLeadOnly || f.two))
        return PlayMoreValuableOfFirstTwo(s);
    if (!f.two)
        return false;
    if (f.sure > 0) {
        // With a sure trump in hand, the seat adds a low one only in the last two tricks or under
        // a trump lead; earlier it returns false.
        if (f.tricks != 2 && !(d.trumpLeadOnly && IsCardCode(d.led) && IsTrump(d.led)))
            return false;
        return PlayLowOfGroup(s, kTrumps);
    }
    return PlayPointLeadIfLegal(s, PointsOf(f.t1) >= PointsOf(f.t2) ? f.t1 : f.t2);
}

// The seat leads (the end-phase lead with two tricks left).
bool SchafkopfCardPlay::DecideTrumpLead(const TrumpDecision& d) {
    const TrumpFacts& f = d.f;
    const int s = f.seat;
    // Two or more sure trumps settle the lead here either way: if t2 is not a special card the
    // result is false, and the tests below are not reached.
    if (f.sure > 1)
        return IsSpecialCard(f.t2) && PlaySecondHighestOfGroup(s, kTrumps);
    const bool masterFirst = IsCardCode(f.c0) && IsMaster(s, f.c0);
    // One case skips the skill and trick-count tests: no sure trump, a trump count other than two,
    // one trump still out and a master in the first slot. All other leads need the higher skill
    // level and exactly two tricks left.
    if (!(f.sure == 0 && f.n != 2 && f.out == 1 && masterFirst)) {
        if (!IsSeatToMoveAbove10() || f.tricks != 2)
            return false;
        if (f.two)
            return PointsOf(f.c0) <= 9 && IsSpecialCard(f.c1) &&
                   PlaySecondHighestOfGroup(s, kTrumps);
        if (!(f.sure == 1 && f.partnerTrumps == 1 && (f.out == 1 || masterFirst)))
            return false;
    }
    return PlayPointLeadIfLegal(s, f.c0);
}

// Shorter ladder for seats below the skill gate, with the same entry checks and facts. It has no
// smear without trumps and decides nothing for a leading seat, which reaches the final false.
bool SchafkopfCardPlay::PlayTrumpDecisionSimple(int s, int c, bool flag) {
    if (!IsSeat(s) || s != seatToMove || MustFollowPlainSuit(s))
        return false;
    const TrumpFacts f = ReadTrumpFacts(s, c);
    const int led = LedCard();
    if (f.n == 0 || (flag && IsCardCode(led) && !IsTrump(led)))
        return false;
    auto higher = [&](int card) { return CountHigherCardsOut(s, card); };
    auto points = [&](int card) { return IsCardCode(card) ? GetCardPoints(card) : 0; };
    auto highest = [&] { return PlayHighestOfGroup(s, kTrumps); };
    auto low = [&] { return PlayLowOfGroup(s, kTrumps); };
    auto give = [&](int card) {
        return PlayIfLegal(s, card, Reason(SchafkopfReason::SacrificeTrump));
    };
    const int fox = GetFoxCard(1);
    int held = 0;
    GetHeldSpecials(&held);

    if (f.pos == 2) {
        if (f.sure < 1) {
            if (f.partnerTrumps != 0 || f.partnerAfter)
                return false;
            // The bar is 7 points here, where DecideTrumpAsSecond asks for 10, so this seat trumps
            // in with its lone trump sooner.
            if (f.n == 1 && !flag && f.q >= 7 && held == 0 && points(f.c1) <= 3)
                return low();
            return f.n == 2 && higher(f.t1) == 1 && low();
        }
        if (!f.canBeat)
            return ShouldSacrificeTopTrump(s, c) && give(f.top);
        if (f.partnerTrumps < 1 && !f.partnerAfter) {
            if (f.sure == 1 && PlayTopTrumpRule(s))
                return true;
            return f.q > 7 ? highest() : low();
        }
        if (f.partnerTrumps < 1) {
            if (!flag)
                return !(NoFoxAtRisk() || Beats(fox, f.belowTop)) ? low() : highest();
            return Beats(c, f.belowTop) ? highest() : PlayLowestWinningCard(s, c);
        }
        return highest();
    }
    if (f.pos == 3) {
        if (f.sure < 1) {
            if (f.partnerTrumps > 0 && f.two) {
                if (f.partnerAfter || DoesTrickGoToPartner())
                    return false;
                // Ends in the same card as DecideTrumpAsThird for this holding: the cheaper t2
                // first, then the lowest winner if t2 is worth at most 3, else t1.
                if (points(f.t2) < points(f.t1))
                    return give(f.t2);
                if (f.canBeat && points(f.t2) < 4)
                    return PlayLowestWinningCard(s, c);
                return give(f.t1);
            }
            return !flag && f.n == 1 && f.canBeat && higher(f.c1) == 1 && highest();
        }
        if (!f.canBeat)
            return ShouldSacrificeTopTrump(s, c) && give(f.top);
        if (f.partnerTrumps < 1 && !f.partnerAfter) {
            if (PlayTopTrumpRule(s))
                return true;
            // The condition covers both tests: two sure trumps or 10 points bring the highest,
            // anything else a low one.
            return f.sure == 2 || f.q > 9 ? highest() : low();
        }
        if (f.partnerTrumps < 1) {
            if (IsCardCode(c) && higher(c) > 2 && f.partnerTrumps > 0 && low())
                return true;
            if (!flag && PlayTopTrumpRule(s))
                return true;
            if (!NoFoxAtRisk() && (f.n != 2 ? PlayPointLeadIfLegal(s, f.c0) : low()))
                return true;
            return PlayLowestWinningCard(s, c);
        }
        return IsTrickSafeForPartner() ? low() : highest();
    }
    if (f.pos == 4) {
        if (f.sure < 1) {
            if (OpponentsTopTrumpsLower(s))
                return f.two && low();
            if (!f.two)
                return false;
            // The trick is lost, so the cheaper trump goes: 10 and 3 points give the 3, and a tie
            // gives t2.
            if (!f.canBeat)
                return PlayPointLeadIfLegal(s, points(f.t1) < points(f.t2) ? f.t1 : f.t2);
            return PlayLowestWinningCard(s, c);
        }
        if (!f.canBeat)
            return ShouldSacrificeTopTrump(s, c) && give(f.n == 1 ? f.t1 : f.t2);
        if (f.partnerTrumps > 0 || f.sure != 1)
            return highest();
        if (points(f.t2) > 3 && PlayTopTrumpRule(s))
            return true;
        return f.tricks == 2 && TakeLastTricksByPoints(s, c, flag);
    }
    return false;
}

// Gives t1 to a trick that t2 cannot win, so that a t2 of 10 points or more can still score. True
// means t1 was played; every false leaves the choice to the caller.
bool SchafkopfCardPlay::KeepHighTrumpForPoints(int s, int c) {
    if (!IsSeat(s) || s != seatToMove || TrumpCount(s) != 2 || MustFollowPlainSuit(s))
        return false;
    const int target = GetPointTarget(s);
    // A target of 17 or less declines, as does a trick already secure for the partner.
    if (target <= 17 || IsTrickSafeForPartner())
        return false;
    const int t1 = TrumpAt(s, 0);
    const int t2 = TrumpAt(s, 1);
    if (IsCardCode(c) && Beats(t2, c))
        return false;
    const int p = GetCardPoints(t2);
    if (p < 10)
        return false;
    int taken = 0;
    for (int seat = 0; seat < kSeatCount; ++seat)
        taken += cardPoints[seat];
    // The high trump is worth keeping while the points still to come can reach the target.
    if (target > (4 * (kAllPoints - taken - PointsSoFar() - p)) / 5 + p)
        return false;
    return PlayPointLeadIfLegal(s, t1);
}

// --- following a trump lead ---

bool SchafkopfCardPlay::FollowTrumpLead(int) {
    const int s = seatToMove;
    if (!IsSeat(s))
        return false;
    const int best = GetBestCardSoFar();
    bool played = false;
    if (IsTrickSafeForPartner()) {
        played = FollowTrumpLeadSafe(best, true);
    } else if (!IsOpponentStillToPlay()) {
        played = FollowTrumpLeadDeep(best);
    } else if (!DoesTrickGoToPartner()) {
        int held = 0;
        GetHeldSpecials(&held);
        // Tries the fox in the hope of the partner behind. If any condition or the play itself
        // fails, the second half of the expression runs the open follow.
        played = (playForPartner && IsPartnerStillToPlay() && RateCardRole(best) < 3 &&
                  (held & 1) != 0 && PlaySpecialCard(s, held & 1)) ||
                 FollowTrumpLeadOpen(best);
    } else {
        played = FollowTrumpLeadSafe(best, GetTrickPosition(s) != 4);
    }
    // The follow of a trump lead always plays: a low trump when every attempt declined.
    return played || PlayLowOfGroup(s, kTrumps);
}

bool SchafkopfCardPlay::FollowTrumpLeadSafe(int, bool flag) {
    const int s = seatToMove;
    if (!IsSeat(s))
        return false;
    const bool strong = AreOpponentsStrongInTrumps();
    // A true flag tries the special cards even against opponents strong in trumps. Without it,
    // such opponents lead to the last-tricks rule instead. Both paths fall through to a trump by
    // value and then a low one.
    if (!strong || flag) {
        int mask = 0;
        if (ShouldPlaySpecialNow(&mask) && PlaySpecialCard(s, mask))
            return true;
    } else if (PlayLastTricksTrump(s)) {
        return true;
    }
    return PlayTrumpSuitByValue(s, true) || PlayLowOfGroup(s, kTrumps);
}

bool SchafkopfCardPlay::FollowTrumpLeadOpen(int best) {
    const int s = seatToMove;
    if (!IsSeat(s))
        return false;
    const bool skilled = IsSeatToMoveAbove5();
    const int n = TrumpCount(s);
    const int top = TopTrump(s);
    const bool canBeat = top != 0 && (!IsCardCode(best) || Beats(top, best));
    int held = 0;
    GetHeldSpecials(&held);
    // When playing for the partner, specials and valuable trumps come before any thought of
    // winning the trick. Only if those attempts fail does the seat go on to its own chances.
    if (playForPartner) {
        if (skilled && canBeat && CountHigherCardsOut(s, best) == 1 &&
            CountSureTricksInGroup(s, kTrumps) == 0 && n == 2 && PlayHighestOfGroup(s, kTrumps))
            return true;
        if (held != 0 && PlaySpecialCard(s, held))
            return true;
        if (PlayTrumpSuitByValue(s, true))
            return true;
    }
    if (!canBeat)
        return PlayLowOfGroup(s, kTrumps);
    // Strong opponents skip this whole block and leave just the lowest winner, unless the seat is
    // a defender in a German call.
    if (!AreOpponentsStrongInTrumps() || IsDefenderInGermanCall(s)) {
        const int q = PointsSoFar();
        const int pos = GetTrickPosition(s);
        if (TrumpForGameWin(s, best))
            return true;
        if (held != 0 && PlaySpecialCardOfKind(s, best, held))
            return true;
        if (GameBits(gameType.word) == kWordPureSuitSolo && q > 5 && PlayLowestWinningCard(s, best))
            return true;
        // From 8 points on the finer choices are skipped and the lowest winner is played directly.
        if (q < 8) {
            const bool partnerAfter = IsPartnerStillToPlay();
            if (skilled && n == 2 && CountHigherCardsOut(s, top) > 1 &&
                (pos == 4 || (pos == 3 && !partnerAfter && GetCardPoints(top) < 10) ||
                 (pos == 3 && partnerAfter))) {
                // Reduces the profile to 0 to 4, so profiles 1, 2, 6 and 7 all give a style below
                // 2, the ones that may hold back and leave the trick to the partner.
                const int style = (seats[s].profile - 1) % 5;
                // Trumps already gone are those of the game less the ones out and the ones held.
                // With 14 trumps, 9 out and 2 in hand, 3 have gone; that is below 4 and still
                // allows the low trump.
                const int playedTrumps =
                    CountGroupInDeck(kTrumps, gameType.trumpSuit, gameType.word) -
                    CountGroupOut(kTrumps) - n;
                if (pos == 3 && partnerAfter && style < 2 && HoldsTrumpAceOrTen() &&
                    playedTrumps < 4 && PlayLowOfGroup(s, kTrumps))
                    return true;
                if (PlayLowestWinningCard(s, best))
                    return true;
            }
            if (HoldsUnbeatenCard(kTrumps, best))
                return TrumpToWin(s, best, true);
            if (IsPartnerStillToPlay() && PlayLowestWinningCard(s, best))
                return true;
            if (AreOpponentsStrongInTrumps() && skilled && pos > 2 && q > 4 &&
                PlayLowestWinningCard(s, best))
                return true;
            int place = -1;
            // The dry run reports which card the normal follow would choose, with its place and
            // reason, so it can be judged before PlayRuleCard commits to it. With three or more
            // trumps, a ten or ace below the top trump is rejected; 0 means no card was found.
            int reason = -1;
            const int d = DryRunCard(
                s, [&] { return FollowInTrumpNormalGame(s, best); }, &place, &reason);
            if (d != 0 && (GetCardPoints(d) < 10 || !Beats(top, d) || n < 3) &&
                PlayRuleCard(s, place, reason))
                return true;
        }
    }
    return PlayLowestWinningCard(s, best) || PlayLowOfGroup(s, kTrumps);
}

bool SchafkopfCardPlay::FollowTrumpLeadDeep(int best) {
    const int s = seatToMove;
    if (!IsSeat(s))
        return false;
    const bool skilled = IsSeatToMoveAbove5();
    const bool strongOpponents = AreOpponentsStrongInTrumps();
    const bool toPartner = DoesTrickGoToPartner();
    const int n = TrumpCount(s);
    const int top = TopTrump(s);
    const int q = PointsSoFar();
    const int pos = GetTrickPosition(s);
    const bool canBeat = top != 0 && (!IsCardCode(best) || Beats(top, best));
    auto winning = [&] { return PlayLowestWinningCard(s, best); };
    int value = 0;
    // Only the returned yes or no is used below; value merely receives the output.
    const bool valueFlags = GetTrickSpecialPoints(&value);

    // While trumps are not endangered, an opponent's trick is handed over to the open follow
    // entirely. Below this block, a trick that is not the partner's therefore implies endangered
    // trumps.
    if (!IsGroupEndangered(kTrumps)) {
        if (!toPartner)
            return FollowTrumpLeadOpen(best);
        int mask = 0;
        if (ShouldPlaySpecialNow(&mask) && PlaySpecialCard(s, mask))
            return true;
        if (TrumpForGameWin(s, best) || PlayTrumpSuitByValue(s, true))
            return true;
    }
    // The partner holds the trick with an ordinary card. Its role decides whether to play over it;
    // role 3 returns from its branch in every case, while other roles may still end in the lowest
    // winner.
    if (toPartner && !IsSpecialCard(best)) {
        const int role = RateCardRole(best);
        const int higherBest = CountHigherCardsOut(s, best);
        if (role == 1) {
            if (n == 2 && GetCardPoints(best) >= 10 && PlayTopTrumpIfHigh(s, best))
                return true;
            if (n == 2 && skilled && PlayHighTrumpOver(s, best, true))
                return true;
            if (n == 3 && skilled && q > 9 && PlayHighTrumpPair(s, best, true))
                return true;
        } else if (role == 3) {
            if (PlayLastTwoTrumps(s))
                return true;
            const int c0 = seats[s].hand[0];
            const int c1 = seats[s].hand[1];
            if (CountTricksLeft() == 2 && n == 2 && IsCardCode(c1) && !Beats(best, c1) &&
                higherBest < 2 && PlayPointLeadIfLegal(s, c0))
                return true;
            // Both copies of the top cards can never be accounted for with one copy of each
            // card, so the run from the top is always allowed here.
            if (CountTricksLeft() == 3 && n == 3 && skilled && higherBest < 2 &&
                PlayTrumpSuitByValue(s, IsMaster(s, best)))
                return true;
            return FollowInTrumpNormalGame(s, best) || PlayLowOfGroup(s, kTrumps);
        } else if (skilled && !strongOpponents && n == 3 && CountHigherCardsOut(s, top) < 3 &&
                   FollowInTrumpNormalGame(s, best)) {
            return true;
        }
        if (winning())
            return true;
    }
    // The unskilled and the low-points cases end in the library's trump play.
    auto unbeatenOrParty = [&](bool* stop) {
        *stop = false;
        // stop tells the caller whether to try its own lowest winner after a false result. True
        // with false means skip it and go on to the normal follow; false with false means it is
        // still open.
        if (HoldsUnbeatenCard(kTrumps, best)) {
            *stop = true;
            return TrumpToWin(s, best, true);
        }
        if (RateCardRole(best) > 2 || !IsPartnerStillToPlay()) {
            if (valueFlags && PlayTopTrumpIfHigh(s, best))
                return true;
            if (PlayLowestWinnerForParty(s, best))
                return true;
            *stop = true; // on to the library's trump play
        }
        return false;
    };
    const bool partnerKnown = IsSeat(moverPartners[0]) && IsPartyKnown(moverPartners[0]);
    if (!toPartner && contestTrick == 0) {
        // Against strong opponents, an uncontested trick is fought for only with special points in
        // it or at least 7 card points; otherwise a low trump is given.
        if (strongOpponents) {
            if (valueFlags && PlayTopTrumpIfHigh(s, best))
                return true;
            if (q > 6 && winning())
                return true;
            return PlayLowOfGroup(s, kTrumps);
        }
        if (playForPartner) {
            int mask = 0;
            if (ShouldPlaySpecialNow(&mask) && PlaySpecialCard(s, mask))
                return true;
            return PlayTrumpSuitByValue(s, true) || PlayLowOfGroup(s, kTrumps);
        }
    } else if (contestTrick != 0 && strongOpponents) {
        if (EvaluateTrumpLead(false, kTrumps) && canBeat && PlayHighestOfGroup(s, kTrumps))
            return true;
        bool stop = false;
        if (!skilled) {
            // The partner has already played and is known, so this seat must secure the trick
            // itself. It does so from 6 points, or with more than one higher card in hand.
            if (!IsPartnerStillToPlay() && partnerKnown &&
                (q > 5 || CountHigherInHand(s, best) > 1) && winning())
                return true;
            if (q < 7) {
                const bool played = unbeatenOrParty(&stop);
                if (played)
                    return true;
                if (!stop && winning())
                    return true;
            } else if (winning()) {
                return true;
            }
        } else {
            if (valueFlags && (PlayTopTrumpIfHigh(s, best) || TakeTrickForAces(s, best)))
                return true;
            if (IsAnnouncedByParty(s) && PlayHighTrumpPair(s, best, q > 9))
                return true;
            if (!IsPartnerStillToPlay() && partnerKnown &&
                (q > 4 || CountHigherInHand(s, best) > 1)) {
                // 8 to 10 points call for a high trump over the best card, 11 or more for the top
                // trump. If that fails, the middle trump and then the lowest winner are tried.
                if (q > 7 &&
                    (q < 11 ? PlayHighTrumpOver(s, best, true) : PlayTopTrumpIfHigh(s, best)))
                    return true;
                if (canBeat && LeadMiddleTrump(s, true, true))
                    return true;
                if (winning())
                    return true;
            }
            if (canBeat && pos == 3 && q > 14 && PlayTopTrumpIfHigh(s, best))
                return true;
            // From 10 points on the helper is not called, so stop stays false and the lowest
            // winner below is tried directly.
            if (q < 10 && unbeatenOrParty(&stop))
                return true;
            if (!stop && winning())
                return true;
        }
    } else if (contestTrick != 0) {
        if (OvertrumpWithFewTrumps(s, best))
            return true;
        if (valueFlags && PlayTopTrumpIfHigh(s, best))
            return true;
        const int fox = GetFoxCard(1);
        const int grasOber = 21; // the second-highest trump of the partner games
        if (!IsSoloGame() && !IsSeat(moverPartners[0]) && best == grasOber &&
            seats[s].inDeclarerParty == 0 && FollowInTrumpNormalGame(s, grasOber))
            return true;
        if (pos == 3 && canBeat && !IsSoloGame() && fox != 0 && Beats(fox, best)) {
            int place = -1;
            int reason = -1;
            const int d = DryRunCard(
                s, [&] { return FollowInTrumpNormalGame(s, best); }, &place, &reason);
            // If the normal follow would pick the fox or a card below it, a higher trump is tried
            // first. Any other card it finds is played as found; if nothing gets played, the
            // attempts below continue.
            if (d != 0 && (d == fox || Beats(fox, d))) {
                if (PlayHighTrumpOver(s, best, true) || LeadMiddleTrump(s, true, true))
                    return true;
            } else if (d != 0 && PlayRuleCard(s, place, reason)) {
                return true;
            }
        }
        if (skilled) {
            // The bars fall step by step: an estimate from 14 points, a firm win from 10, then
            // trump or points at any value. The attempt from 10 also serves as the next try when
            // the estimate declines.
            if (IsSeatToMoveAbove10() && q > 13 && PlayTrumpByEstimate(s, false, false))
                return true;
            if (q > 9 && (PlayTopTrumpIfHigh(s, best) || winning()))
                return true;
            if (PlayTrumpOrPoints(s, best))
                return true;
            if (CountHigherInHand(s, best) > 1 && winning())
                return true;
        }
    }
    // Common end for every path that has not returned: the normal follow chooses, and a low trump
    // is the last resort.
    return FollowInTrumpNormalGame(s, best) || PlayLowOfGroup(s, kTrumps);
}
