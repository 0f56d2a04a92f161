// Whether the seat to move may leave the trick to a partner who still plays after it, and
// whether it should fight for the trick itself. AnalysePartners asks both once before every
// computer card and keeps the answers for the rules. The card asked about is the card that
// matters in the trick so far; both questions ask themselves again about a trump lying in it.
#include "engine/ComputerPlayer.h"

namespace {

// Rough trump-suit bases of the three-seat suit game, Diamonds to Clubs.
constexpr int kSuitGameBase[4] = {9, 10, 11, 12};

} // namespace

// Gathers what the place rules share into one PartnerPlayFacts and then picks the rule by
// position, so the helpers below read the same figures instead of asking again. It answers false
// for the leader, for the declarer, in last place and when no listed partner sits between the
// mover and the leader.
bool ComputerPlayer::ShouldPlayForPartner(int card, bool trumped) {
    const int mover = seatToMove;
    if (!IsSeat(mover) || !IsSeat(leader) || !IsCardCode(card))
        return false;
    PartnerPlayFacts f;
    f.card = card;
    f.mover = mover;
    f.higher = CountHigherCardsOut(mover, card);
    f.group = GetSuitGroup(card);
    f.position = GetTrickPosition(mover);
    // With three seats, places 2 and 3 become 3 and 4. The second player has one seat behind it
    // and so shares the third-place rules, while the last one becomes 4 and drops through to
    // false.
    if (GetSeatCount() == 3 && f.position >= 2)
        ++f.position;
    if (mover == declarer || mover == leader || !IsPartnerStillToPlay())
        return false;
    f.first = moverPartners[0];
    f.second = moverPartners[1];
    f.solo = IsSoloGame();
    // Trumped means the card asked about has a trump lying over it. If no higher card of its own
    // group is out and the first partner is known outside a solo, the trick is not left to that
    // partner.
    if (trumped && f.first != -1 && !f.solo && f.higher == 0)
        return false;
    f.profile = seats[mover].profile;
    f.next = NextSeat(mover);
    f.trump = f.group == kTrumpGroup;
    f.declaring = seats[mover].inDeclarerParty != 0;
    f.skatWord = gameType.word & kSkatGameMask;
    f.skat = GetLineGameKind() == GameKind::kSkat;
    if (f.position == 2)
        return PartnerPlaySecond(f);
    if (f.position == 3)
        return PartnerPlayThird(f);
    return false;
}

// Both halves are needed for a ruff: the seat must be likely out of the card's group, and its void
// estimate for trumps must be low. The first limits are fixed, and t1 to t4 let the caller choose
// how firmly the trumps must be expected.
bool ComputerPlayer::IsLikelyVoidHoldingTrumps(const PartnerPlayFacts& f, int seat, int t1, int t2,
                                               int t3, int t4) {
    return PassesThreshold(f.profile, VoidEstimateOf(seat, f.group), 65, 75, 75, 80) &&
           FailsThreshold(f.profile, VoidEstimateOf(seat, kTrumpGroup), t1, t2, t3, t4);
}

// Compares the estimated top trumps of two seats. Without an estimate for a the answer is false;
// without one for b, any top card of a is enough.
bool ComputerPlayer::TopTrumpAtLeast(int a, int b) {
    const int top = EstimateTopCard(a, kTrumpGroup);
    const int other = EstimateTopCard(b, kTrumpGroup);
    return IsCardCode(top) && (!IsCardCode(other) || IsCardHigher(top, other));
}

// Both values start at -1, which stands for no announcement. An announcement of level 10 therefore
// counts when countLevelTen is true, since just the kind is tested, and does not count when it is
// false.
bool ComputerPlayer::HasAnnounced(int seat, bool countLevelTen) {
    int kind = -1;
    int level = -1;
    FindAnnouncement(seat, &kind, &level);
    return countLevelTen ? kind != -1 : level != -1 && level != 10;
}

// Stricter than MayStillTrump, which is content with two trumps out. With exactly two out, this
// also needs a known count of at least one trump at the seat; from three out the estimate
// suffices.
bool ComputerPlayer::MayRuffInGrand(int seat) {
    return MayStillTrump(seat) &&
           (GetSuitCount(seat, kTrumpGroup) >= 1 || CountGroupOut(kTrumpGroup) > 2);
}

// Divides the bid by the suit base and rounds up: with base 10, a bid of 30 gives 39 / 10 = 3 and
// a bid of 31 gives 40 / 10 = 4. The trump suit indexes the table directly, so callers must first
// make sure it lies in 0 to 3.
int ComputerPlayer::DeclarerBidMultiple() {
    const int base = kSuitGameBase[gameType.trumpSuit];
    return (base + GetDeclarerBidValue() - 1) / base;
}

// Second place: the partners still play after the mover.
bool ComputerPlayer::PartnerPlaySecond(const PartnerPlayFacts& f) {
    const int first = f.first;
    if (IsSeat(f.second) && IsSeat(first) && IsSeat(declarer) && f.mover == NextSeat(declarer))
        return PartnerPlayAfterDeclarer(f);
    const int profile = f.profile;
    // With the partner directly behind, one more seat can still spoil the ruff. The trick is left
    // when that seat is expected to follow suit and the partner is likely void with trumps in
    // hand.
    if (IsSeat(first) && f.next == first) {
        const int after = NextSeat(first);
        return FailsThreshold(profile, VoidEstimateOf(after, f.group), 25, 20, 20, 15) &&
               IsLikelyVoidHoldingTrumps(f, first, 25, 20, 20, 15);
    }
    if (!IsSeat(first))
        return false;
    const int next = f.next;
    // From here the first partner is not the next seat, so the next seat may play in between. A
    // trump is left to the partner when something higher is out, the partner likely holds trumps
    // and its top one stands up to the next seat's.
    if (f.trump) {
        if (f.higher == 0 ||
            !FailsThreshold(profile, VoidEstimateOf(first, kTrumpGroup), 20, 20, 15, 15))
            return false;
        return TopTrumpAtLeast(first, next);
    }
    if (!IsLikelyVoidHoldingTrumps(f, first, 20, 15, 15, 10))
        return false;
    // The seat in between is no obstacle if it probably follows suit and is also likely out of
    // trumps, because then it cannot overtake the partner's ruff.
    if (FailsThreshold(profile, VoidEstimateOf(next, f.group), 25, 20, 20, 15) &&
        PassesThreshold(profile, VoidEstimateOf(next, kTrumpGroup), 35, 40, 40, 45))
        return true;
    if (TopTrumpAtLeast(first, next) || HasAnnounced(first, true))
        return true;
    // The last resort for styles 1 to 3 with the marriage bit set: the answer rests on the mover's
    // own party, not on the cards.
    const int style = ProfileStyle(profile);
    if (style >= 1 && style <= 3 && (gameType.word & kWordMarriage) != 0)
        return f.declaring;
    return false;
}

// Second place right after the declarer, both partners known and still to play.
bool ComputerPlayer::PartnerPlayAfterDeclarer(const PartnerPlayFacts& f) {
    const int card = f.card;
    const int group = f.group;
    if (f.higher != 0) {
        const TrickRecord& firstTrick = tricks[0];
        // When the declarer opened the deal with a trump and won that trick, a beatable trump in
        // the second trick is not left to the partners.
        if (trickNumber == 2 && f.trump && firstTrick.leader == declarer &&
            firstTrick.winner == declarer && IsTrump(firstTrick.cards[declarer]))
            return false;
        // Whether a partner's likely top card of the group lies above the card; for trumps
        // by trump strength, since card codes follow it only in a plain suit.
        auto topAbove = [&](int seat) {
            const int top = EstimateTopCard(seat, group);
            if (!IsCardCode(top))
                return false;
            return f.trump ? top != card && IsCardHigher(top, card) : top > card;
        };
        // One higher card is out and neither partner is thought to hold it, so following suit will
        // not win the trick for them. What remains is a ruff by one partner or the other.
        if (f.higher == 1 && !topAbove(f.first) && !topAbove(f.second)) {
            if (IsLikelyVoidHoldingTrumps(f, f.first, 25, 20, 20, 15))
                return true;
            return IsLikelyVoidHoldingTrumps(f, f.second, 25, 20, 20, 15);
        }
        // The declarer's own led card, worth more than 9 points and with a single higher card out,
        // is fought for up to the endgame trick while more than two cards of the group are out.
        if (trickCards[declarer] == card && leader == declarer &&
            trickNumber <= GetEndgameTrick() && f.higher == 1 && CountGroupOut(group) > 2 &&
            GetCardPoints(card) > 9)
            return false;
        // Multiplies the two percentages as if they were independent: estimates of 40 and 50 give
        // 20, the chance that both partners are void. The trick is left to them when this joint
        // figure is low, as one of them should then be able to follow.
        const float both =
            VoidEstimateOf(f.first, group) * VoidEstimateOf(f.second, group) / 100.0f;
        return FailsThreshold(f.profile, both, 25, 20, 20, 15);
    }
    // No higher card is out here. A master trump cannot be beaten by a partner, and a plain master
    // can fall just to a ruff, which the rest of the method looks for.
    if (f.trump || !IsSeatToMoveAbove15())
        return false;
    const GameTypeWord bits = GameBits(gameType.word);
    const bool soloKind = bits == kWordPureSuitSolo || bits == kWordSuitSolo ||
                          bits == kWordSuitUnter || bits == kWordSuitOber ||
                          bits == kWordUnterKing || bits == kWordOberUnter ||
                          bits == kWordUnterOber || bits == kWordOberUnterKing;
    // With at most one card of the group out, the two seats behind the mover cannot both follow.
    // It is enough that either of them may hold a trump.
    if (soloKind && CountGroupOut(group) < 2)
        return MayHoldGroup(f.next, kTrumpGroup) || MayHoldGroup(NextSeat(f.next), kTrumpGroup);
    return false;
}

// Third place (the second of three seats): only the next seat, the partner, plays after.
bool ComputerPlayer::PartnerPlayThird(const PartnerPlayFacts& f) {
    // The early answer has three states: 1 leaves the trick, 0 does not, and -1 means undecided,
    // so the follow question below has to settle it.
    const int early = PartnerPlayThirdFirstAnswer(f);
    if (early != -1)
        return early == 1;
    const int next = f.next;
    bool follows = VoidEstimateOf(next, f.group) < 20;
    // In Skat the number of trumps out can also make the partner count as following. With five
    // tricks left, four or more trumps out are enough, three need a void estimate below 43, and
    // two do not count. This is how a partner with an estimate of 100 can still reach
    // PartnerPlayThirdTrumpVoid.
    if (f.skat && f.trump) {
        const int trumpsOut = CountGroupOut(kTrumpGroup);
        const int left = CountTricksLeft();
        follows = follows || trumpsOut >= left || trumpsOut == left - 1 ||
                  (trumpsOut == left - 2 && VoidEstimateOf(next, kTrumpGroup) < 43);
    }
    // A partner that does not follow cannot beat a trump, while a plain card can still be ruffed.
    // For game word 2 in Skat the stricter MayRuffInGrand decides.
    if (!follows) {
        if (f.trump)
            return false;
        if (!f.skat || f.skatWord != 2)
            return MayStillTrump(next);
        return MayRuffInGrand(next);
    }
    if (!f.trump)
        return PartnerPlayThirdPlain(f);
    if (VoidEstimateOf(next, kTrumpGroup) != 100)
        return PartnerPlayThirdTrump(f);
    return PartnerPlayThirdTrumpVoid(f);
}

// The answers before the follow question: a trump the partner's Ober of Eichel covers, a
// master trump, and a master card of a plain suit the partner may ruff or may not follow.
int ComputerPlayer::PartnerPlayThirdFirstAnswer(const PartnerPlayFacts& f) {
    const int next = f.next;
    const int profile = f.profile;
    if (f.trump) {
        // This reads the partner's Ober mask itself, not an estimate. While the marriage is open,
        // it also needs an announcement value above 0 from the partner.
        if (HasTwoCopies() && IsSeatToMoveAbove15() && f.declaring &&
            CopiesInRankMask(seats[next].oberMask, kSuitEichel) > 0 && f.card != kHeartTen &&
            (!IsMarriageOpen() || GetPartnerAnnouncement(f.mover) > 0))
            return 1;
        // A trump with nothing higher out cannot be overtaken, so the answer is a firm no.
        // Otherwise the third-place trump rules go on.
        return f.higher == 0 ? 0 : -1;
    }
    if (f.higher != 0)
        return -1;
    // No card of the group is out, so the partner cannot follow and may be free to ruff. A mover
    // that fails IsSeatToMoveAbove5 takes this as enough; others also ask whether the partner can
    // still have a trump.
    if (CountGroupOut(f.group) == 0 &&
        !PassesThreshold(profile, VoidEstimateOf(next, kTrumpGroup), 50, 55, 60, 65)) {
        if (!IsSeatToMoveAbove5())
            return 1;
        if (!f.skat || f.skatWord != 2) {
            if (MayStillTrump(next))
                return 1;
        } else if (MayRuffInGrand(next)) {
            return 1;
        }
    }
    // With three tricks or fewer left, a lower void estimate will do, 47 to 57 in place of 65 to
    // 80. If the partner misses even that, it probably has to follow below a master card.
    const bool late = IsSeatToMoveAbove5() && CountTricksLeft() <= 3;
    if (late ? FailsThreshold(profile, VoidEstimateOf(next, f.group), 47, 50, 50, 57)
             : FailsThreshold(profile, VoidEstimateOf(next, f.group), 65, 75, 75, 80))
        return 0;
    // A partner likely out of trumps cannot ruff the master card, so there is nothing to leave to
    // it.
    if (PassesThreshold(profile, VoidEstimateOf(next, kTrumpGroup), 25, 30, 30, 35))
        return 0;
    return -1;
}

// Third place, a plain card the partner follows.
bool ComputerPlayer::PartnerPlayThirdPlain(const PartnerPlayFacts& f) {
    const int card = f.card;
    const int out = CountGroupOut(f.group);
    int best = 0;
    // A trump already lies on the plain card, so the partner would have to beat that trump. The
    // question is asked again about it, and this ends there because trumps are not sent to this
    // method.
    if (GetBestTrumpSoFar(&best)) {
        if (!ShouldPlayForPartner(best, true))
            return false;
        return out == 0 ||
               !FailsThreshold(f.profile, VoidEstimateOf(f.next, f.group), 30, 25, 25, 20);
    }
    // With no card of the group out the partner can win just by ruffing, so the lowest trump of
    // the game is asked about as the card to beat.
    if (out == 0) {
        const int lowest = GetLowestTrump(gameType.trumpSuit, gameType.word);
        return IsCardCode(lowest) && ShouldPlayForPartner(lowest, false);
    }
    if (!f.solo || !IsSeat(declarer) || trickCards[declarer] != card)
        return true;
    // What is left is the declarer's own card in a solo. A card of 10 points or more is fought for
    // up to the endgame trick, as long as one higher card and more than two of the group are out.
    if (f.higher == 1 && out > 2) {
        if (GetCardPoints(card) > 9 && trickNumber <= GetEndgameTrick())
            return false;
        if (f.skat && trickNumber > 1) {
            const int ten = f.group * 8 + 7;
            // Tricks are numbered from 1, so stopping before trickNumber - 1 leaves out the trick
            // in progress. If the declarer already led this card of the group, the mover fights
            // for the trick.
            for (int t = 0; t < trickNumber - 1 && t < kTrickCount; ++t)
                if (tricks[t].leader == declarer && tricks[t].cards[declarer] == ten)
                    return false;
        }
    }
    if (!IsSeatToMoveAbove5() || f.mover == declarer)
        return true;
    if (CountGroupOut(kTrumpGroup) > 0 &&
        (MayHoldGroup(declarer, kTrumpGroup) || !MayHoldGroup(f.first, kTrumpGroup)))
        return true;
    // The cards each hand keeps after this trick. With ten cards per hand, trick 8 leaves 2, which
    // is below 3 and leaves the trick to the partner in Skat; trick 7 leaves 3 and does not.
    const int rest = GetCardsPerHand() - trickNumber;
    switch (GetLineGameKind()) {
    case GameKind::kDoppelkopf:
        return rest < 4;
    case GameKind::kSkat:
    case GameKind::kSchafkopf:
        return rest < 3;
    default:
        return true;
    }
}

// Third place, a trump the partner may still hold: only a trick worth fighting for, and only
// with enough trumps above the card that the partner may beat it.
bool ComputerPlayer::PartnerPlayThirdTrump(const PartnerPlayFacts& f) {
    const int mover = f.mover;
    const int next = f.next;
    const int higher = f.higher;
    int specials = 0;
    // A trick below the scaled 14 points is contested unless the mover holds the trump ace or ten
    // or has a special to play now. The specials value itself is not used afterwards.
    if (!(CountTrickPoints(false) >= ScaleCardCount(14) || HoldsTrumpAceOrTen() ||
          ShouldPlaySpecialNow(&specials)))
        return false;
    const int nextTop = EstimateTopCard(next, kTrumpGroup);
    if (IsSeatToMoveAbove5() && GetSuitCount(next, kTrumpGroup) != -1 && IsCardCode(nextTop) &&
        IsCardHigher(f.card, nextTop))
        return false;
    // The more higher trumps are out, the likelier the partner has one. A bold mover needs at
    // least 3, others 4, and an announcement by the partner adds one more. Just a solo led by the
    // declarer, with a partner whose trump void estimate is 0, goes past this count.
    if (!f.solo || leader != declarer || VoidEstimateOf(next, kTrumpGroup) != 0) {
        const bool bold = f.declaring || (GetLineGameKind() == GameKind::kSchafkopf && !f.solo &&
                                          IsSeatToMoveAbove5() && f.position == 3);
        return (bold ? 2 : 3) + (HasAnnounced(next, false) ? 1 : 0) < higher;
    }
    if (!f.skat)
        return higher > 0;
    const int trumps = seats[mover].groupCount[kTrumpGroup];
    if (higher == 1 && trumps >= 3 && CountPlayedTrumps() <= 3)
        return false;
    const bool suitGame = f.skatWord == 1 && gameType.trumpSuit >= 0 && gameType.trumpSuit < 4;
    // The mover holds exactly one of the Gras and Eichel Unter, and the other is neither played
    // nor led. At a bid multiple of 3 or more the trick is then left to the partner if any higher
    // trump is out.
    if (suitGame && mover != declarer && DeclarerBidMultiple() > 2) {
        const bool spade = CopiesInRankMask(seats[mover].unterMask, kSuitGras) > 0;
        const bool club = CopiesInRankMask(seats[mover].unterMask, kSuitEichel) > 0;
        const int led = trickCards[leader];
        if (spade && !club && !IsCardPlayed(kEichelUnter, false) && led != kEichelUnter)
            return higher > 0;
        if (club && !spade && !IsCardPlayed(kGrasUnter, false) && led != kGrasUnter)
            return higher > 0;
    }
    // Played and held trumps together give the number the mover was dealt: 1 played and 3 held
    // make 4, which is under 5, so one higher trump out is enough to leave the trick.
    const int ownPlayed = playedCounts[mover][kTrumpGroup];
    if (ownPlayed + trumps < 5)
        return higher > 0;
    if (higher > 2 && IsSeatToMoveAbove15() && ownPlayed <= 2 && GetCardPoints(f.card) < 4)
        return higher > 0;
    return false;
}

// Third place, a trump the partner is known to be void in (it follows in the three-seat
// line only by the count of trumps out).
bool ComputerPlayer::PartnerPlayThirdTrumpVoid(const PartnerPlayFacts& f) {
    const int mover = f.mover;
    const int next = f.next;
    const int higher = f.higher;
    const int out = CountGroupOut(f.group);
    const bool skat = f.skat;
    const bool suitGame = f.skatWord == 1 && gameType.trumpSuit >= 0 && gameType.trumpSuit < 4;
    if (IsSeatToMoveAbove5() && !f.solo) {
        const int nextTop = EstimateTopCard(next, kTrumpGroup);
        if (GetSuitCount(next, kTrumpGroup) != -1 && IsCardCode(nextTop) &&
            IsCardHigher(f.card, nextTop))
            return false;
        // The margin runs from 2 to 4. A declaring mover whose partner has announced needs 3
        // higher trumps out; a mover on the other side without such an announcement needs 5.
        const int margin = 2 + (HasAnnounced(next, false) ? 0 : 1) + (f.declaring ? 0 : 1);
        return higher > margin;
    }
    if (skat && suitGame && out > 2 && mover != declarer &&
        CountHigherCardsOut(mover, kSchellenUnter) != 0) {
        // Looks for a finished trick in which the declarer led and won with the Schellen Unter
        // while the mover gave a card of 10 points or more. After such a trick the mover does not
        // leave this one.
        for (int t = 0; t < trickNumber - 1 && t < kTrickCount; ++t)
            if (tricks[t].leader == declarer && tricks[t].winner == declarer &&
                tricks[t].cards[declarer] == kSchellenUnter &&
                GetCardPoints(tricks[t].cards[mover]) > 9)
                return false;
    }
    if (IsSeatToMoveAbove15()) {
        if (higher > 2 && out > 2)
            return true;
        // If more higher trumps are out than tricks follow this one, as with 3 tricks left and 3
        // higher trumps, they cannot all be held back for later. The mover must have no trump
        // itself for this to count.
        if ((CountTricksLeft() - 1 < higher && seats[mover].groupCount[kTrumpGroup] == 0) ||
            (skat && CountTricksLeft() == 3 && higher == 1 && out == 2))
            return true;
    }
    if (!skat)
        return false;
    // With few trumps out, the partner's earlier Unters are weighed against the bid multiple: the
    // Eichel or Gras Unter needs more than 2, the Herz Unter more than 3.
    if (suitGame && out <= 5 && mover != declarer && IsSeat(f.first)) {
        const int multiple = DeclarerBidMultiple();
        if ((HasSeatPlayedCard(f.first, kEichelUnter) || HasSeatPlayedCard(f.first, kGrasUnter)) &&
            multiple > 2)
            return higher > 0;
        if (HasSeatPlayedCard(f.first, kHerzUnter) && multiple > 3)
            return higher > 0;
    }
    return false;
}

// The counterpart of ShouldPlayForPartner, for the same mover and card. The leader contests even
// when the card is no valid code, since that test comes before the group test, but a declarer with
// an open marriage is turned away earlier still.
bool ComputerPlayer::ShouldContestTrick(int card) {
    const int mover = seatToMove;
    if (!IsSeat(mover) || !IsSeat(leader))
        return false;
    const bool toPartner = DoesTrickGoToPartner();
    int group = IsCardCode(card) ? GetSuitGroup(card) : -1;
    const int seatCount = GetSeatCount();
    int position = GetTrickPosition(mover);
    if (mover == declarer && IsMarriageOpen())
        return false;
    if (mover == leader)
        return true;
    if (position == seatCount || group < 0)
        return false;
    // This must come after the last-place test, which compares the real position with the seat
    // count. Changed earlier, the second of three seats would be 3 and be taken for the last.
    if (seatCount == 3 && position == 2)
        position = 3;
    const int profile = seats[mover].profile;
    const int first = moverPartners[0];
    auto estimate = [&](int seat, int g) {
        return static_cast<float>(seatEstimates[seat].voidEstimate[g]);
    };
    // The listed opponents who still play to this trick.
    auto someOpponentAfter = [&](auto test) {
        // Walks from the seat behind the mover up to the leader. The counter ends the walk after
        // one round at most.
        for (int s = NextSeat(mover), n = 0; s != leader && n < seatCount; s = NextSeat(s), ++n)
            if (IsMoverOpponent(s) && test(s))
                return true;
        return false;
    };

    if (position == 2) {
        if (moverPartners[1] != -1 && IsSeatToMoveAbove15() && IsSeat(declarer) &&
            mover == NextSeat(declarer))
            return false;
        if (group == kTrumpGroup) {
            if (toPartner && CountHigherCardsOut(mover, card) == 0)
                return false;
        } else if (toPartner) {
            // The partner's card stands so far, but a later opponent who may be out of the suit
            // and not out of trumps could ruff it, so the mover contests.
            if (IsTrickSafeForPartner() && someOpponentAfter([&](int s) {
                    return estimate(s, group) > 30 && estimate(s, kTrumpGroup) < 75;
                }))
                return true;
            if (CountGroupOut(group) > 0)
                return false;
            if (!IsSeatToMoveAbove15() && seatCount != 3)
                return false;
            // No card of the group is out, so later seats are free to trump. An opponent with a
            // trump void estimate of 34 or less makes the trick worth contesting.
            return someOpponentAfter([&](int s) { return estimate(s, kTrumpGroup) <= 34; });
        }
        // The same picture as in PartnerPlaySecond, turned round: the mover contests unless the
        // partner right behind can probably ruff while the seat after it follows suit.
        if (IsSeat(first) && NextSeat(mover) == first) {
            const int after = NextSeat(first);
            return !(FailsThreshold(profile, estimate(after, group), 25, 20, 20, 15) &&
                     PassesThreshold(profile, estimate(first, group), 70, 80, 80, 85) &&
                     FailsThreshold(profile, estimate(first, kTrumpGroup), 25, 20, 20, 15));
        }
        return true;
    }

    if (IsPartnerStillToPlay())
        return false;
    const int next = NextSeat(mover);
    const int led = trickCards[leader];
    // When a trump on a plain lead wins for the partner, the next seat still has to follow the led
    // suit. Card and group are switched together, before the higher cards are counted, so that the
    // tests below speak of the same suit.
    if (IsTrump(card) && IsCardCode(led) && GetSuitGroup(led) != kTrumpGroup && toPartner) {
        card = led;
        group = GetSuitGroup(led);
    }
    const int higher = CountHigherCardsOut(mover, card);
    if (higher == 0 && !toPartner)
        return true;
    // Above 20 the next seat may be out of the group. It then cannot beat a trump, but it can ruff
    // a plain card, so that case turns on whether it may still hold trumps.
    if (estimate(next, group) > 20) {
        if (group == kTrumpGroup)
            return false;
        if (GetLineGameKind() == GameKind::kSkat && (gameType.word & kSkatGameMask) == 1 &&
            ((playedCounts[next][kTrumpGroup] < 4 && estimate(next, kTrumpGroup) < 95) ||
             (IsSeatToMoveAbove15() && GetSuitCount(next, kTrumpGroup) >= 1)))
            return true;
        return MayStillTrump(next);
    }
    if (group == kTrumpGroup) {
        if (CountTrickPoints(false) < ScaleCardCount(14))
            return true;
        int kind = -1;
        int level = -1;
        FindAnnouncement(next, &kind, &level);
        const int made = level != -1 && level != 10 ? 1 : 0;
        // A trick rich in points is contested when more higher trumps are out than 1, plus 1 for a
        // declaring mover, plus 1 for a made announcement of the next seat. With both additions
        // that means at least 4.
        return (seats[mover].inDeclarerParty != 0 ? 1 : 0) + made + 1 < higher;
    }
    const int out = CountGroupOut(group);
    if (!toPartner) {
        int best = 0;
        // The call about a trump ends at one of the trump answers above. The trick does not go to
        // the partner here, so the switch to the led card cannot turn the trump back into a plain
        // card.
        if (GetBestTrumpSoFar(&best))
            return ShouldContestTrick(best);
        if (out != 0)
            return true;
        const int lowest = GetLowestTrump(gameType.trumpSuit, gameType.word);
        return IsCardCode(lowest) && ShouldContestTrick(lowest);
    }
    // The partner holds the trick with a master card, which is in danger of a ruff once fewer than
    // two cards of the group are out.
    if (higher == 0)
        return out < 2;
    return true;
}
