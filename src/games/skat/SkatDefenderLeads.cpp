// The lead of a Skat defender in suit games and Grand, and the lead rules the chains try.
// Before the declarer the defender leads through it: short suits, suits the partner can ruff,
// Aces that bring the partner's smear. Before its partner (the declarer last) it leads from
// singletons and short suits, so that the partner can take what the declarer cannot ruff.
// Every chain ends in a card: the low side-card plan, the cheapest side card, a low trump.
#include <algorithm>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatCards.h"

namespace {

// PartnerOf answers -1 when there is no partner, so this check has to come before a seat number is
// used as an index into seats, seatEstimates or the cards of a trick.
bool IsSkatSeat(int seat) {
    return seat >= 0 && seat < kSkatSeats;
}

// A plain suit that is not the trump suit (the Jacks never belong to one).
bool IsSideSuit(const ComputerPlayer& p, int g) {
    // The range test also drops the -1 that GroupOfCard gives for no card, so callers can pass a
    // group on without a check of their own.
    return g >= 0 && g < 4 && g != p.gameType.trumpSuit;
}

int Held(const ComputerPlayer& p, int seat, int g) {
    return p.seats[seat].groupCount[g];
}

// Walks the whole hand instead of one group, so it needs no group bounds and works for a card of
// any suit.
bool HoldsCard(const ComputerPlayer& p, int seat, int card) {
    for (std::uint8_t held : p.seats[seat].hand)
        if (held == card)
            return true;
    return false;
}

bool HoldsRank(const ComputerPlayer& p, int seat, int g, int rankCode) {
    return HoldsCard(p, seat, CardOfRank(g, rankCode));
}

bool RankPlayed(const ComputerPlayer& p, int g, int rankCode) {
    return p.IsCardPlayed(CardOfRank(g, rankCode), false);
}

// The seat's k-th card of the group from the top (0 the highest); 0 when it has fewer.
int FromTop(ComputerPlayer& p, int seat, int g, int k) {
    // This guard keeps the index inside the group. With 2 cards held, k = 2 gives 0 instead of a
    // card from the neighbouring group.
    if (Held(p, seat, g) <= k)
        return 0;
    // The hand keeps a group's cards side by side in rising order, so the highest stands at the
    // group's end. With three cards ending at index 6, k = 1 reads index 5.
    return p.seats[seat].hand[p.GetGroupEnd(seat, g) - k];
}

int Lowest(ComputerPlayer& p, int seat, int g) {
    return Held(p, seat, g) > 0 ? p.seats[seat].hand[p.GetGroupStart(seat, g)] : 0;
}

// Answers -1 for the declarer itself and while no valid declarer is set. A valid answer therefore
// also proves that declarer can be used as an index, and several rules below rely on that.
int PartnerOf(const ComputerPlayer& p, int seat) {
    if (!IsSkatSeat(seat) || !IsSkatSeat(p.declarer) || seat == p.declarer)
        return -1;
    // The three seat numbers add up to 3, so taking away two leaves the third: seat 0 with
    // declarer 2 gives 3 - 0 - 2 = 1.
    return 3 - seat - p.declarer;
}

bool KnownVoid(const ComputerPlayer& p, int seat, int g) {
    // The seat is tested first, so a partner of -1 reads as not void instead of indexing out of
    // range. An estimate of 100 or more counts as certain; the softer IsSuitLikelyVoid is used
    // where a guess will do.
    return IsSkatSeat(seat) && p.seatEstimates[seat].voidEstimate[g] >= 100;
}

int Points(int card) {
    return GetCardPoints(card);
}

bool IsSuitGame(const ComputerPlayer& p) {
    return (p.gameType.word & kWordKindMask) == kWordSuit;
}

bool IsGrand(const ComputerPlayer& p) {
    return (p.gameType.word & kWordKindMask) == kWordGrand;
}

// The group a card follows in this game (-1 for no card).
int GroupOfCard(ComputerPlayer& p, int card) {
    return IsCardCode(card) ? p.GetSuitGroup(card) : -1;
}

// The completed tricks, oldest first.
int CompletedTricks(const ComputerPlayer& p) {
    // trickNumber counts from 1 and includes the trick being played, so trick 1 gives 0 completed
    // tricks and trick 5 gives 4. The clamp keeps loops over tricks inside the array at both ends.
    return std::max(0, std::min<int>(p.trickNumber - 1, kTrickCount));
}

int JacksPlayed(const ComputerPlayer& p) {
    int played = 0;
    for (int suit = 0; suit < 4; ++suit)
        played += p.IsCardPlayed(CardOfRank(suit, kRankUnter), false) ? 1 : 0;
    return played;
}

// The first side suit the partner led in a completed trick that the seat still holds, of
// which at most 4 cards are played and that passes the test; -1 for none.
template <class Test> int PartnerLedSuit(ComputerPlayer& p, int seat, int partner, Test test) {
    for (int t = 0; t < CompletedTricks(p); ++t) {
        if (p.tricks[t].leader != partner)
            continue;
        // The cards of a trick are indexed by seat, not by order of play. The partner led this
        // trick, so its own card is the one that was led.
        const int g = GroupOfCard(p, p.tricks[t].cards[partner]);
        if (IsSideSuit(p, g) && Held(p, seat, g) > 0 && p.CountPlayedInGroup(g) <= 4 && test(g))
            return g;
    }
    return -1;
}

int Code(ReasonCode code) {
    return Reason(code);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The chains.

bool SkatTacticalPlayer::ChooseCard(int seat) {
    // A rule returns true once it has put a card on the table and false when it does not apply.
    // The || chains here and below therefore stop at the first rule that plays, and their order is
    // the order of preference.
    if (!IsSeatReadyToPlay(seat))
        return false;
    const int scripted = RunStrategyScript(seat);
    // A scripted card that is not a valid code, or that cannot be played from the hand, does not
    // end the turn: the ordinary rules then choose.
    if (IsCardCode(scripted) && PlayCardIfHeld(seat, scripted, Code(ReasonCode::Strategy)))
        return true;
    if (LeadTrumpFromStrength(seat) || DecideTrumpLead(seat))
        return true;
    // With three seats, the one after the leader is either the declarer or the partner. This one
    // test picks the chain, and an unset declarer falls to the partner's side.
    const bool declarerBehind = IsSkatSeat(declarer) && NextSeat(seat) == declarer;
    if (declarerBehind ? LeadBeforeDeclarer(seat) : LeadBeforePartner(seat))
        return true;
    return LeadLastResorts(seat, false);
}

bool SkatTacticalPlayer::LeadInEndGame(int seat) {
    if (!IsSeatReadyToPlay(seat))
        return false;
    if (LeadTrumpFromStrength(seat))
        return true;
    const int trumps = Held(*this, seat, kTrumpGroup);
    // The trick about to be led is counted too. With 10 cards per hand, trick 9 gives 10 - 9 + 1 =
    // 2.
    const int tricksLeft = GetCardsPerHand() - trickNumber + 1;
    if (trumps == tricksLeft) {
        if (PlayLastTricksTrump(seat))
            return true;
    } else if (trumps > 0 && tricksLeft == 2) {
        // Two trumps with two tricks left were handled by the branch above, so the seat holds one
        // trump and one side card. If the partner is counted as having trumps, the side card goes
        // first and the trump is kept for the last trick.
        int sure = 0;
        int partnerTrumps = 0;
        CountSureTrumpsWithPartner(seat, PartnerOf(*this, seat), &sure, &partnerTrumps);
        if (partnerTrumps > 0 && (LeadLowSideCardByPlan() || PlayLowestPointSideCard(seat)))
            return true;
    }
    // The end-game rules are extras in front of the ordinary chain. When they decline, the full
    // choice runs, so a lead is still found.
    return ChooseCard(seat);
}

bool SkatTacticalPlayer::LeadAgainstGrand(int seat) {
    if (!IsSeatReadyToPlay(seat))
        return false;
    if (LeadTrumpFromStrength(seat) || LeadLastTrump(seat) || DecideTrumpLead(seat))
        return true;
    const bool strong = IsSeatToMoveAbove15();
    if (IsSkatSeat(declarer) && NextSeat(seat) == declarer) {
        // The flag loosens LeadShortSuitThrough, which then skips its tests on the suit. It stays
        // true with at most one free trick; with two or more it holds only before trick 4, so
        // trick 3 is loose and trick 5 strict.
        bool flag = true;
        if (CountFreeTricks(seat) > 1) {
            // Late in the hand a seat with free tricks cashes a likely winner before it tries a
            // short suit.
            if (strong && trickNumber >= 8 && PlayMostLikelyWinner(seat, false))
                return true;
            flag = trickNumber < 4;
        }
        if (LeadShortSuitThrough(seat, flag) || LeadAceTenAgainstGrand(seat) ||
            PlayMostLikelyWinner(seat, false) || PlaySureWinner(seat, true) ||
            LeadWithSmear(seat, true, false) || PlaySingletonSideAce(seat, false) ||
            LeadAceIntoWeakness(seat) || LeadWithSmear(seat, false, false) ||
            LeadLongSideSuit(seat, false) || PlayMostLikelyWinner(seat, false) ||
            PlaySureWinner(seat, trickNumber >= 8) || LeadShortSuitThrough(seat, false))
            return true;
    } else {
        // The partner plays second here, so the long suit meant for it comes first and the smear
        // leads of the other branch are left out.
        if (LeadLongSuitForPartner(seat) || PlayMostLikelyWinner(seat, false) ||
            PlaySureWinner(seat, true) || PlaySingletonSideAce(seat, false))
            return true;
        // The strict form of the short-suit lead is asked before the loose one, so a suit that
        // passes the tests goes ahead of one that merely happens to be held.
        if (trickNumber <= 4 && (LeadShortSuitThrough(seat, false) || LeadShortSuitThrough(seat, true)))
            return true;
        if (LeadLowSingleton(seat) || PlayMostLikelyWinner(seat, false) ||
            PlaySureWinner(seat, false))
            return true;
    }
    // The last resorts follow both branches, so a seat that no rule suits still gets a card to
    // lead.
    return LeadLastResorts(seat, true);
}

bool SkatEvaluatingPlayer::LeadBeforeDeclarer(int seat) {
    const bool strong = IsSeatToMoveAbove15();
    // Once trumps are no longer a threat, short suits and likely winners move to the front.
    // Otherwise the rules that build on earlier tricks come first, and the same two leads wait
    // until later in the chain.
    if (CountGroupOut(kTrumpGroup) == 0 || !IsGroupEndangered(kTrumpGroup)) {
        if (LeadShortSuitThrough(seat, CountFreeTricks(seat) < 2) ||
            PlayMostLikelyWinner(seat, false))
            return true;
    }
    if (ContinueAfterOvertakingTen(seat))
        return true;
    int out = 0;
    // The search stands before the strength test because it also fills out. A void that is found
    // while the seat is not strong still goes to the else branch, where the same three rules run
    // with LeadPartnerAce last.
    if (FindPartnerVoidSuit(seat, &out) && strong) {
        if (trickNumber >= 6 && out == 0 && PlayMostLikelyWinner(seat, true))
            return true;
        if (LeadPartnerAce(seat) || ReturnPartnerSuit(seat) || ContinueAceSuit(seat))
            return true;
    } else if (ReturnPartnerSuit(seat) || ContinueAceSuit(seat) || LeadPartnerAce(seat)) {
        return true;
    }
    if (LeadWithSmear(seat, true, true) || PlaySingletonSideAce(seat, false) ||
        LeadAceIntoWeakness(seat))
        return true;
    // Without an Ace, or with a target above the 11 points a single Ace is worth, the leads that
    // collect points come first. Otherwise the likely winner goes ahead of them.
    if (seats[seat].aceCount == 0 || GetPointTarget(seat) > 11) {
        if (LeadWithSmear(seat, false, true) || LeadLongSideSuit(seat, false) ||
            LeadAgainstTrumpShortness(seat) || PlayMostLikelyWinner(seat, false))
            return true;
    } else if (PlayMostLikelyWinner(seat, false) || LeadWithSmear(seat, false, true) ||
               LeadLongSideSuit(seat, false)) {
        return true;
    }
    // By now the preferred leads have declined, so the short suit is asked in its strict form,
    // which avoids endangered suits and bare high cards.
    return PlaySureWinner(seat, trickNumber >= 8) || LeadShortSuitThrough(seat, false);
}

bool SkatEvaluatingPlayer::LeadBeforePartner(int seat) {
    if (LeadSingletonAce(seat) || LeadSingletonTen(seat) || LeadLowSingleton(seat) ||
        ReturnDeclarerDiscardSuit(seat))
        return true;
    // The counter of short-suit leads keeps a seat from leading short suits twice in a row
    // of its leads; a dry run only looks and counts nothing.
    std::int16_t& shortLeads = shortSuitLeadCount[seat][0];
    // The counter is raised below for two rules only. Once the seat leads by another rule, its led
    // tricks outnumber the counter, and both this block and the first doubleton lead stay closed.
    const bool countsEqual = CountTricksLedBy(seat) == shortLeads;
    if (countsEqual && IsSeatToMoveAbove15() &&
        (PlayFromDealtSingleton(seat) || LeadAceTenShortSuit(seat))) {
        // The count follows a successful play, so a rule that declines leaves it unchanged.
        // shortLeads is a reference, and raising it updates the stored counter for later tricks.
        if (dryRun == 0)
            ++shortLeads;
        return true;
    }
    const int partner = PartnerOf(*this, seat);
    // A single lead by the partner names one suit without contradiction, so returning it is tried
    // at exactly one and not after further leads.
    if (IsSkatSeat(partner) && CountTricksLedBy(partner) == 1 && LeadPartnerSuitAce(seat))
        return true;
    if (countsEqual && LeadLowDoubleton(seat))
        return true;
    if (LeadMostLikelyThrough(seat, false) || LeadAceTenSuit(seat) ||
        LeadAgainstTrumpShortness(seat) || LeadAceKingCombination(seat) ||
        PlayMostLikelyWinner(seat, false))
        return true;
    // After the seat's own lead that the declarer did not follow, another suit is led.
    if (trickNumber >= 2 && CompletedTricks(*this) >= 1 && IsSkatSeat(declarer)) {
        // tricks starts at index 0 while trickNumber starts at 1, so during trick 5 the last
        // completed trick is tricks[3]. The test above keeps this index from going below 0 in
        // trick 1.
        const TrickRecord& last = tricks[trickNumber - 2];
        const int own = GroupOfCard(*this, last.cards[seat]);
        const int declarers = GroupOfCard(*this, last.cards[declarer]);
        // Different groups mean the declarer ruffed or discarded. Both groups must be valid first,
        // since a missing card gives -1 and would look like a failure to follow.
        if (last.leader == seat && own >= 0 && declarers >= 0 && own != declarers &&
            LeadLowFromOtherSuit(seat, own))
            return true;
    }
    // An unset declarer counts as possibly holding trumps, which is the cautious reading. The
    // doubleton lead behind it is asked here without the counter test, as the last idea of this
    // chain.
    const bool declarerMayHoldTrumps =
        !IsSkatSeat(declarer) || !IsSuitLikelyVoid(seat, declarer, kTrumpGroup);
    return PlaySureWinner(seat, declarerMayHoldTrumps) || LeadLowDoubleton(seat);
}

bool SkatEvaluatingPlayer::LeadLastResorts(int seat, bool again) {
    if (LeadLowSideCardByPlan())
        return true;
    const int trumps = Held(*this, seat, kTrumpGroup);
    // The cheapest side card, unless it is a Ten or an Ace and a trump can go instead.
    int place = -1, reason = -1;
    // The dry run reports the card, its place in the hand and its reason without playing it. The
    // card can thus be judged first and then played from that very place by PlayRuleCard.
    const int card = DryRunCard(seat, [&] { return PlayLowestPointSideCard(seat); }, &place, &reason);
    if (card) {
        // Card points jump from 4 for the King to 10 for the Ten, so more than 9 means a Ten or an
        // Ace. A low trump is then cheaper, and without trumps the high card goes after all.
        if (Points(card) > 9 && trumps > 0) {
            if (PlayLowOfGroup(seat, kTrumpGroup))
                return true;
        } else if (place >= 0 && PlayRuleCard(seat, place, reason)) {
            return true;
        }
    }
    // This is reached when there was no side card to play or the low trump was refused.
    if (PlaySureWinner(seat, true) || PlayTrumpByEstimate(seat, true, true) ||
        PlayLastTricksTrump(seat))
        return true;
    if (again && PlayTrumpByEstimate(seat, true, true))
        return true;
    if (PlayLowOfGroup(seat, kTrumpGroup))
        return true;
    // Whatever the rules refused: the cheapest side card, else the highest trump.
    return PlayLowestPointSideCard(seat) || PlayHighestOfGroup(seat, kTrumpGroup);
}

// ---------------------------------------------------------------------------------------------
// Leads through the declarer.

bool SkatEvaluatingPlayer::LeadShortSuitThrough(int seat, bool flag) {
    // A declarer that is probably out of trumps in a suit game cannot ruff, so the lead needs no
    // high card and the lowest one is enough.
    const bool lowFirst = IsSuitGame(*this) && IsSkatSeat(declarer) && seat != declarer &&
                          IsSuitLikelyVoid(seat, declarer, kTrumpGroup);
    for (int g = 0; g < 4; ++g) {
        if (!IsSideSuit(*this, g) || Held(*this, seat, g) == 0)
            continue;
        // The strict form passes over endangered suits and suits whose lowest card ranks above the
        // King, which means nothing but Ten and Ace. A bare Ten is refused here.
        if (!flag && (IsGroupEndangered(g) || RankStepOf(Lowest(*this, seat, g)) > kCodeKingStep))
            continue;
        // In the strict form a Ten is not led into an Ace still to come: from Ten and Queen the
        // Queen goes. A second card is sure to exist, because the test above already refused a
        // suit made up of the Ten alone.
        int card = FromTop(*this, seat, g, 0);
        if (lowFirst)
            card = Lowest(*this, seat, g);
        else if (!flag && RankStepOf(card) == kCodeTenStep && !RankPlayed(*this, g, kRankAce))
            card = FromTop(*this, seat, g, 1);
        // The first suit that passes is final. Suits are taken in their fixed order and their
        // lengths are not compared.
        return PlayCardIfHeld(seat, card, Code(ReasonCode::SuitSoloistLacks));
    }
    return false;
}

bool SkatEvaluatingPlayer::ContinueAfterOvertakingTen(int seat) {
    const int partner = PartnerOf(*this, seat);
    if (!IsSkatSeat(partner) || NextSeat(seat) != declarer)
        return false;
    // The sign looked for is a trick in which the partner led a side Ten and this seat put the Ace
    // of that suit on it. The suit is then continued from the top.
    for (int t = 0; t < CompletedTricks(*this); ++t) {
        const TrickRecord& trick = tricks[t];
        const int ten = trick.cards[partner];
        if (trick.leader != partner || !IsCardCode(ten) || RankCodeOf(ten) != kRankTen)
            continue;
        const int g = SuitOf(ten);
        if (!IsSideSuit(*this, g) || trick.cards[seat] != CardOfRank(g, kRankAce))
            continue;
        // A plain suit has 7 cards without its Jack, so at most 4 played leaves 3 or more. An
        // older trick that fails this does not end the search.
        if (Held(*this, seat, g) > 0 && CountPlayedInGroup(g) <= 4)
            return PlayHighestOfGroup(seat, g);
    }
    return false;
}

bool SkatEvaluatingPlayer::FindPartnerVoidSuit(int seat, int* outCount, int* suit) {
    const int partner = PartnerOf(*this, seat);
    // The outputs are cleared before the first exit, so a caller can read 0 and -1 after a
    // failure. Either pointer may be null when the caller does not need that answer.
    if (outCount)
        *outCount = 0;
    if (suit)
        *suit = -1;
    // The valid partner checked here also guarantees a valid declarer, whose estimates are read
    // below without another test.
    if (!IsSkatSeat(partner) || trickNumber < 4)
        return false;
    for (int g = 0; g < 4; ++g) {
        // The two seats are judged by very different bars: the partner must be certainly void at
        // 100, while the declarer may be void by an estimate of at most 20. At 30 the suit is
        // dropped, since the declarer could ruff it as well.
        if (!IsSideSuit(*this, g) || Held(*this, seat, g) == 0 || !KnownVoid(*this, partner, g) ||
            seatEstimates[declarer].voidEstimate[g] > 20)
            continue;
        if (KnownVoid(*this, partner, kTrumpGroup)) {
            // The partner cannot ruff: the suit must stand on its own.
            if (HoldsRank(*this, seat, g, kRankTen) && !HoldsRank(*this, seat, g, kRankAce) &&
                !RankPlayed(*this, g, kRankAce))
                continue;
            // With no ruff to come from the partner, a card that can be beaten would hand the
            // trick away, so the seat must hold the best card left.
            if (!HasWinningTopCard(g))
                continue;
        }
        if (outCount)
            *outCount = CountGroupOut(g);
        if (suit)
            *suit = g;
        return true;
    }
    return false;
}

bool SkatEvaluatingPlayer::LeadPartnerAce(int seat) {
    // What is led is the highest card of the suit in which the partner is void, whether or not
    // that is an Ace. The number of cards out does not matter here, hence the null pointer.
    int g = -1;
    return FindPartnerVoidSuit(seat, nullptr, &g) && PlayHighestOfGroup(seat, g);
}

// Reading: the latest completed trick the seat led with a side Ace decides; "the seat right
// after the partner" holds whenever the declarer sits behind the seat.
bool SkatEvaluatingPlayer::ContinueAceSuit(int seat) {
    const int partner = PartnerOf(*this, seat);
    if (!IsSkatSeat(partner) || NextSeat(seat) != declarer)
        return false;
    int found = -1;
    // A later match overwrites an earlier one, so the newest Ace lead counts. The suit must still
    // be held now, otherwise there is nothing to continue.
    for (int t = 0; t < CompletedTricks(*this); ++t) {
        const int card = tricks[t].cards[seat];
        if (tricks[t].leader == seat && IsCardCode(card) && RankCodeOf(card) == kRankAce &&
            IsSideSuit(*this, SuitOf(card)) && Held(*this, seat, SuitOf(card)) > 0)
            found = t;
    }
    if (found < 0)
        return false;
    const TrickRecord& trick = tricks[found];
    const int g = SuitOf(trick.cards[seat]);
    // Both outcomes of the Ace lead, the partner's card and a ruff by the declarer, are weighed
    // against how many cards of the suit remain out.
    const int out = CountGroupOut(g);
    const int partnerCard = trick.cards[partner];
    const bool afterPartner = NextSeat(partner) == seat;
    if (partnerCard == CardOfRank(g, 1) && out >= CountHigherCardsOut(seat, partnerCard)) {
        const bool ruffed = IsCardCode(trick.cards[declarer]) && IsTrump(trick.cards[declarer]);
        // The declarer ruffed the Ace and can ruff again, so the Ten stays back and the next card
        // goes. This needs a second card in hand, and more than one card of the suit still out.
        if (IsSeatToMoveAbove15() && ruffed && Held(*this, seat, g) > 1 && out > 1 &&
            HoldsRank(*this, seat, g, kRankTen) && !HoldsRank(*this, seat, g, kRankAce))
            return PlaySecondHighestOfGroup(seat, g);
        return PlayHighestOfGroup(seat, g);
    }
    const bool partnerFollowed = GroupOfCard(*this, partnerCard) == g;
    // With cards of the suit still out, a partner that followed may have to follow again, so the
    // rule stops. If it did not follow, or if no card is out, the suit is still considered.
    if (out != 0 && (partnerFollowed || !afterPartner))
        return false;
    // The rest of the decision hangs on which Tens and Aces the seat holds in its other side
    // suits, since those are the leads it would give up.
    int tens = 0;
    int aces = 0;
    for (int other = 0; other < 4; ++other) {
        if (other == g || !IsSideSuit(*this, other))
            continue;
        tens += HoldsRank(*this, seat, other, kRankTen) ? 1 : 0;
        aces += HoldsRank(*this, seat, other, kRankAce) ? 1 : 0;
    }
    // With nothing high elsewhere the suit goes on. Without Aces but with Tens it needs exactly
    // one card out and either two Tens or an early trick: one Ten at trick 4 continues, one Ten at
    // trick 5 does not.
    if ((tens == 0 && aces == 0) ||
        (aces == 0 && out == 1 && afterPartner && (tens == 2 || trickNumber <= 4)))
        return PlayHighestOfGroup(seat, g);
    if (tens == 0 && aces == 1) {
        // A declarer that threw another plain suit on a later round of this one shows it
        // keeps its trumps for the seat's cards.
        for (int t = found + 1; t < CompletedTricks(*this); ++t) {
            const int led = tricks[t].cards[tricks[t].leader];
            const int thrown = tricks[t].cards[declarer];
            if (GroupOfCard(*this, led) == g && IsCardCode(thrown) && !IsTrump(thrown) &&
                SuitOf(thrown) != g)
                return false;
        }
        return PlayHighestOfGroup(seat, g);
    }
    // Richer holdings, such as an Ace together with a Ten in other suits, leave the choice to the
    // next rules of the chain.
    return false;
}

bool SkatEvaluatingPlayer::ReturnPartnerSuit(int seat) {
    const int partner = PartnerOf(*this, seat);
    if (!IsSkatSeat(partner) || NextSeat(seat) != declarer || trickNumber > 4)
        return false;
    // The empty test accepts every suit, so the partner's earliest led side suit that is still
    // held and little played gets returned.
    const int g = PartnerLedSuit(*this, seat, partner, [](int) { return true; });
    return g >= 0 && PlayHighestOfGroup(seat, g);
}

// ---------------------------------------------------------------------------------------------
// Point leads.

bool SkatEvaluatingPlayer::LeadWithSmear(int seat, bool flag, bool flag2) {
    const int smear = Code(ReasonCode::LongSuitPartnerLast);
    int best = -1;
    int bestLength = -1;
    for (int g = 0; g < 4; ++g) {
        if (!IsSideSuit(*this, g) || Held(*this, seat, g) == 0)
            continue;
        const bool acePlayed = RankPlayed(*this, g, kRankAce);
        // A suit is skipped while its Ace is in another hand, because a high lead would lose to
        // it. What remains are suits with the Ace held or already gone.
        if (!acePlayed && !HoldsRank(*this, seat, g, kRankAce))
            continue;
        // Held cards plus those the seat has already played give the length it was dealt: 2 in
        // hand and 1 played make 3.
        const int length = Held(*this, seat, g) + playedCounts[seat][g];
        // The Ace is gone and the Ten is therefore high. From a suit dealt shorter than three it
        // is led at once, before the loop compares lengths, as long as at most two cards of the
        // suit have been played.
        if ((length < 3 || (flag && !IsGroupEndangered(g))) && acePlayed &&
            CountPlayedInGroup(g) <= 2 && HoldsRank(*this, seat, g, kRankTen))
            return PlayCardIfHeld(seat, FromTop(*this, seat, g, 0), smear);
        // The strict comparison keeps the first suit when two are equally long.
        if ((acePlayed || HasWinningTopCard(g)) && length > bestLength) {
            best = g;
            bestLength = length;
        }
    }
    if (best >= 0)
        return PlayCardIfHeld(seat, FromTop(*this, seat, best, 0), smear);
    // No suit offered a high card to cash, so the requirements are lowered step by step: five
    // dealt and four held, then four and three, then three and two, finally three and one.
    return LeadAceFirst(seat, flag, 5, 4, flag2) || LeadAceFirst(seat, flag, 4, 3, flag2) ||
           LeadAceFirst(seat, flag, 3, 2, flag2) || LeadAceFirst(seat, flag, 3, 1, flag2);
}

// Here n is the least length dealt and m the least number still held. The first suit that meets
// both and is not skipped by the flag decides the result, even when that result is no lead.
bool SkatEvaluatingPlayer::LeadAceFirst(int seat, bool flag, int n, int m, bool flag2) {
    const int smear = Code(ReasonCode::LongSuitPartnerLast);
    // The seat before the leader plays last to this trick, so it decides whether a high card is
    // overtaken, ruffed or smeared on.
    const int last = PreviousSeat(seat);
    const int partner = PartnerOf(*this, seat);
    const bool partnerCannotRuff = KnownVoid(*this, partner, kTrumpGroup);
    for (int g = 0; g < 4; ++g) {
        const int held = IsSideSuit(*this, g) ? Held(*this, seat, g) : 0;
        if (held == 0 || held < m || held + playedCounts[seat][g] < n)
            continue;
        bool lastVoid = IsSuitLikelyVoid(seat, last, g);
        if (flag) {
            // A void shown on the seat's own Ace, with the Ten still to come and one card out,
            // may be the Ten's holder having had no other card.
            if (lastVoid && WasPlayedBySeat(seat, CardOfRank(g, kRankAce), true) &&
                !RankPlayed(*this, g, kRankTen) && !HoldsRank(*this, seat, g, kRankTen) &&
                CountGroupOut(g) == 1)
                lastVoid = false;
            if (lastVoid && !IsGroupEndangered(g))
                continue;
        }
        const int top = FromTop(*this, seat, g, 0);
        // A top card other than the Ten, or a Ten whose Ace has been played, is led directly.
        // Below this line the top is a Ten with its Ace in another hand.
        if (RankCodeOf(top) != kRankTen || RankPlayed(*this, g, kRankAce))
            return PlayCardIfHeld(seat, top, smear);
        if (lastVoid) {
            // A lone Ten leaves nothing lower to lead, and returning false ends the search instead
            // of moving on to another suit.
            if (held == 1)
                return false;
            const int third = FromTop(*this, seat, g, 2);
            // From exactly four cards such as Ten, King, Ober and Seven, the third from the top is
            // the Ober. It is led and both Ten and King stay in hand.
            if (held == 4 && RankCodeOf(third) == kRankOber && IsCardCode(third))
                return PlayCardIfHeld(seat, third, smear);
            if (IsSeatToMoveAbove15() && partnerCannotRuff && flag2)
                return false;
            return PlaySecondHighestOfGroup(seat, g);
        }
        // A partner not known to be out of trumps might still ruff the trick, so the Ten is
        // risked. Once it is known to be out, the lowest card goes, or nothing when flag2 asks for
        // that.
        if (!partnerCannotRuff)
            return PlayCardIfHeld(seat, top, smear);
        if (!flag2)
            return PlayCardIfHeld(seat, Lowest(*this, seat, g), smear);
        return false;
    }
    return false;
}

bool SkatEvaluatingPlayer::LeadAceIntoWeakness(int seat) {
    if (!IsSeatToMoveAbove15() || !IsSkatSeat(declarer) || seat == declarer)
        return false;
    for (int g = 0; g < 4; ++g) {
        if (!IsSideSuit(*this, g) || !HoldsRank(*this, seat, g, kRankAce) ||
            RankPlayed(*this, g, kRankTen) || CountGroupOut(g) > 4)
            continue;
        // A negative count means the number is not known, and the danger estimate stands in for
        // it. A count of 1 is ideal because that card must fall under the Ace; at 0 the declarer
        // could ruff, so the suit is passed over.
        const int declarerHolds = GetSuitCount(declarer, g);
        if (declarerHolds == 1 || (declarerHolds < 0 && IsGroupEndangered(g)))
            return PlayHighestOfGroup(seat, g);
    }
    return false;
}

bool SkatEvaluatingPlayer::LeadAgainstTrumpShortness(int seat) {
    const int partner = PartnerOf(*this, seat);
    if (trickNumber < 4 || !IsSeatToMoveAbove15() || !IsSkatSeat(partner) ||
        IsSuitLikelyVoid(seat, partner, kTrumpGroup))
        return false;
    // First comes a suit whose Ace should wait: its Ten is in another hand, the seat holds a
    // second card and at least three are out. That suit is not led; it is the condition for
    // leading another one.
    int aceSuit = -1;
    for (int g = 0; g < 4 && aceSuit < 0; ++g)
        if (IsSideSuit(*this, g) && HoldsRank(*this, seat, g, kRankAce) &&
            !HoldsRank(*this, seat, g, kRankTen) && !RankPlayed(*this, g, kRankTen) &&
            Held(*this, seat, g) > 1 && CountGroupOut(g) > 2)
            aceSuit = g;
    if (aceSuit < 0)
        return false;
    // The lead comes from a different suit with an Ace or a Ten that is not endangered. If there
    // is none, the waiting Ace is not led either.
    for (int g = 0; g < 4; ++g)
        if (g != aceSuit && IsSideSuit(*this, g) &&
            (HoldsRank(*this, seat, g, kRankAce) || HoldsRank(*this, seat, g, kRankTen)) &&
            !IsGroupEndangered(g))
            return PlayHighestOfGroup(seat, g);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Leads through the partner.

bool SkatEvaluatingPlayer::LeadSingletonAce(int seat) {
    for (int g = 0; g < 4; ++g)
        if (IsSideSuit(*this, g) && Held(*this, seat, g) == 1 &&
            HoldsRank(*this, seat, g, kRankAce) && IsGroupEndangered(g) &&
            CountPlayedInGroup(g) < 3)
            return PlayCardIfHeld(seat, CardOfRank(g, kRankAce), Code(ReasonCode::SingletonAce));
    return false;
}

bool SkatEvaluatingPlayer::LeadSingletonTen(int seat) {
    // No card of the suit may have been played, so the Ace is still to come and the Ten is led
    // before anything is known about where it lies.
    for (int g = 0; g < 4; ++g)
        if (IsSideSuit(*this, g) && Held(*this, seat, g) == 1 &&
            HoldsRank(*this, seat, g, kRankTen) && CountPlayedInGroup(g) == 0)
            return PlayCardIfHeld(seat, CardOfRank(g, kRankTen), Code(ReasonCode::Highest));
    return false;
}

bool SkatEvaluatingPlayer::LeadLowSingleton(int seat) {
    // One card held and none played by the seat means the suit was dealt as a singleton. A suit
    // worn down to one card does not qualify.
    for (int g = 0; g < 4; ++g)
        if (IsSideSuit(*this, g) && Held(*this, seat, g) == 1 &&
            !HoldsRank(*this, seat, g, kRankTen) && playedCounts[seat][g] == 0 &&
            CountPlayedInGroup(g) <= 1)
            return PlayCardIfHeld(seat, Lowest(*this, seat, g),
                                  Code(ReasonCode::ShortSuitPartnerNext));
    return false;
}

bool SkatEvaluatingPlayer::ReturnDeclarerDiscardSuit(int seat) {
    if (trickNumber > 4 || !IsSkatSeat(declarer))
        return false;
    for (int t = 0; t < CompletedTricks(*this); ++t) {
        const TrickRecord& trick = tricks[t];
        // Only tricks that a defender led and a defender won count, so the declarer gave up the
        // trick rather than ruff it.
        if (trick.leader == declarer || trick.winner == declarer)
            continue;
        const int led = GroupOfCard(*this, trick.cards[trick.leader]);
        const int thrown = GroupOfCard(*this, trick.cards[declarer]);
        // Both cards must be from side suits and differ, which makes the declarer's card a true
        // discard.
        if (!IsSideSuit(*this, led) || !IsSideSuit(*this, thrown) || thrown == led)
            continue;
        // The suit the declarer threw is tried before the suit in which it could not follow.
        for (const int g : {thrown, led}) {
            if (Held(*this, seat, g) == 0)
                continue;
            const bool acePlayed = RankPlayed(*this, g, kRankAce);
            if (HoldsRank(*this, seat, g, kRankAce) ||
                (HoldsRank(*this, seat, g, kRankTen) && acePlayed))
                return PlayHighestOfGroup(seat, g);
            if (acePlayed && RankPlayed(*this, g, kRankTen))
                continue;
            const int top = FromTop(*this, seat, g, 0);
            // Fewer than 5 points means a King or lower, cheap enough to lead from the top.
            // Otherwise the top is a Ten whose Ace is still out, so the card below it goes, and a
            // bare Ten passes to the next suit.
            if (Points(top) < 5)
                return PlayCardIfHeld(seat, top, Code(ReasonCode::PointLead));
            if (Held(*this, seat, g) > 1)
                return PlayCardIfHeld(seat, FromTop(*this, seat, g, 1),
                                      Code(ReasonCode::PointLead));
        }
        // The first trick that fits settles the matter. If neither of its suits gives a lead,
        // later tricks are not examined.
        return false;
    }
    return false;
}

bool SkatEvaluatingPlayer::LeadAceTenShortSuit(int seat) {
    if (trickNumber > 5)
        return false;
    for (int g = 0; g < 4; ++g)
        if (IsSideSuit(*this, g) && Held(*this, seat, g) <= 3 &&
            HoldsRank(*this, seat, g, kRankAce) && HoldsRank(*this, seat, g, kRankTen))
            return PlayHighestOfGroup(seat, g);
    return false;
}

bool SkatEvaluatingPlayer::LeadPartnerSuitAce(int seat) {
    const int partner = PartnerOf(*this, seat);
    if (!IsSkatSeat(partner) || NextSeat(seat) != partner || trickNumber > 5)
        return false;
    // The Ace of the suit must already be played, so the highest card held, perhaps the Ten, is no
    // longer exposed to it.
    const int g = PartnerLedSuit(*this, seat, partner,
                                 [&](int suit) { return RankPlayed(*this, suit, kRankAce); });
    return g >= 0 && PlayHighestOfGroup(seat, g);
}

bool SkatEvaluatingPlayer::LeadLowDoubleton(int seat) {
    if (trickNumber > 5)
        return false;
    // All suits of two cards are tried before the first of three, so the shorter length wins over
    // suit order.
    for (const int length : {2, 3}) {
        for (int g = 0; g < 4; ++g) {
            if (!IsSideSuit(*this, g) || Held(*this, seat, g) != length ||
                HoldsRank(*this, seat, g, kRankAce) || HoldsRank(*this, seat, g, kRankTen) ||
                RankStepOf(Lowest(*this, seat, g)) >= kCodeKingStep ||
                !AreSuitEstimatesBelow(g, 33))
                continue;
            const int low = Lowest(*this, seat, g);
            if (length == 2 && IsSeatToMoveAbove15()) {
                const int second = FromTop(*this, seat, g, 0);
                // From two cards the higher one goes if it is the King, or if the Ace or Ten has
                // been played. King and Eight lead the King; Ober and Eight with both high cards
                // unplayed lead the Eight.
                if (RankPlayed(*this, g, kRankAce) || RankPlayed(*this, g, kRankTen) ||
                    (seat == declarer && HasWinningTopCard(g)) ||
                    RankStepOf(second) == kCodeKingStep)
                    return PlayCardIfHeld(seat, second, Code(ReasonCode::PointLead));
            }
            return PlayCardIfHeld(seat, low, Code(ReasonCode::DiscardLowest));
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Later leads.

bool SkatEvaluatingPlayer::LeadMostLikelyThrough(int seat, bool flag) {
    const int partner = PartnerOf(*this, seat);
    if (trickNumber < 4 || !IsSkatSeat(partner) || !IsSuitLikelyVoid(seat, partner, kTrumpGroup))
        return false;
    int declarerVoids = 0;
    for (int g = 0; g < 4; ++g)
        declarerVoids += IsSideSuit(*this, g) && KnownVoid(*this, declarer, g) ? 1 : 0;
    for (int g = 0; g < 4; ++g) {
        if (!IsSideSuit(*this, g) || Held(*this, seat, g) == 0 ||
            IsSuitLikelyVoid(seat, partner, g))
            continue;
        // With fewer than two known voids of the declarer the suit must be endangered. From two
        // voids on it is enough that some card of it is still out.
        if (declarerVoids < 2 ? !IsGroupEndangered(g) : CountGroupOut(g) == 0)
            continue;
        const int top = FromTop(*this, seat, g, 0);
        // A Ten or an Ace is led only when the flag allows it. Without the flag the rule ends at
        // this suit rather than looking for a cheaper top in the next one.
        if (RankStepOf(top) < kCodeTenStep || flag)
            return PlayCardIfHeld(seat, top, Code(ReasonCode::LikelyWinner));
        return false;
    }
    return false;
}

// Three passes go from strong to weak: Ace and Ten together, then the Ten after the seat's own
// Ace, then the Ten after anybody's Ace. A better case in a later suit thus beats a weaker one in
// an earlier suit.
bool SkatEvaluatingPlayer::LeadAceTenSuit(int seat) {
    auto qualifies = [&](int g) { return IsSideSuit(*this, g) && Held(*this, seat, g) > 0; };
    for (int g = 0; g < 4; ++g)
        if (qualifies(g) && HoldsRank(*this, seat, g, kRankAce) &&
            HoldsRank(*this, seat, g, kRankTen) && CountPlayedInGroup(g) < 4)
            return PlayHighestOfGroup(seat, g);
    for (int g = 0; g < 4; ++g)
        if (qualifies(g) && HasSeatPlayedCard(seat, CardOfRank(g, kRankAce)) &&
            HoldsRank(*this, seat, g, kRankTen) && CountGroupOut(g) > 1)
            return PlayHighestOfGroup(seat, g);
    const int trumps = Held(*this, seat, kTrumpGroup);
    // The weakest case needs one to four trumps and at least two higher ones out. The zero test
    // comes first, so there is a top trump to compare.
    if (trumps == 0 || trumps > 4 || CountHigherCardsOut(seat, FromTop(*this, seat, kTrumpGroup, 0)) <= 1)
        return false;
    for (int g = 0; g < 4; ++g)
        if (qualifies(g) && RankPlayed(*this, g, kRankAce) && HoldsRank(*this, seat, g, kRankTen) &&
            CountGroupOut(g) > 1)
            return PlayHighestOfGroup(seat, g);
    return false;
}

// Reading: after the seat's own Ace lead in the last trick only that suit is considered; the
// suits named a, k, d, f and g are counted (a, k) or found (d the last suit without the Ace,
// f and g the first long one) over the side suits in the walking order.
bool SkatEvaluatingPlayer::LeadAceKingCombination(int seat) {
    if (!IsSeatToMoveAbove15() || trickNumber > 4 || !IsSkatSeat(declarer))
        return false;
    if (trickNumber >= 2) {
        const TrickRecord& last = tricks[trickNumber - 2];
        const int card = last.cards[seat];
        if (last.leader == seat && IsCardCode(card) && RankCodeOf(card) == kRankAce &&
            IsSideSuit(*this, SuitOf(card))) {
            const int g = SuitOf(card);
            // After the seat's own Ace lead this suit alone is judged, and a refusal ends the rule
            // without looking at the others.
            if (Held(*this, seat, g) == 0 || CountPlayedInGroup(g) > 4 || CountGroupOut(g) < 2)
                return false;
            return HasWinningTopCard(g) ? PlayHighestOfGroup(seat, g) : PlayLowOfGroup(seat, g);
        }
    }
    int aces = 0;
    int aceKings = 0;
    int withoutAce = -1;
    int longWithoutAce = -1;
    int longAceKing = -1;
    for (int g = 0; g < 4; ++g) {
        if (!IsSideSuit(*this, g) || Held(*this, seat, g) == 0)
            continue;
        const bool longSuit = Held(*this, seat, g) > 3;
        if (HoldsRank(*this, seat, g, kRankAce)) {
            ++aces;
            // A King counts as covered by its Ace only while the Ten has not been played. The Ten
            // may even be in the seat's own hand.
            if (HoldsRank(*this, seat, g, kRankKing) && !RankPlayed(*this, g, kRankTen)) {
                ++aceKings;
                if (longSuit && longAceKing < 0)
                    longAceKing = g;
            }
        } else {
            withoutAce = g;
            if (longSuit && longWithoutAce < 0)
                longWithoutAce = g;
        }
    }
    auto second = [&](int g) { return g >= 0 && PlaySecondHighestOfGroup(seat, g); };
    auto fromShort = [&](int g) {
        return Held(*this, seat, g) > 1 ? PlaySecondHighestOfGroup(seat, g)
                                        : PlayHighestOfGroup(seat, g);
    };
    const bool declarerSecond = NextSeat(seat) == declarer;
    if (declarerSecond) {
        // Every Ace held must have its King beside it. Two Aces with one King give aceKings 1 and
        // aces 2, and the rule declines; with the partner second, one such pair is enough.
        if (aceKings < 2 || aceKings != aces)
            return false;
        if (longWithoutAce >= 0)
            return second(longWithoutAce);
    } else if (aceKings < 1 || aceKings != aces) {
        return false;
    }
    // Each suit held has its Ace, so the lead comes from the first long pair. From Ace, King, Nine
    // and Eight this is the King. Without a long pair, second receives -1 and declines.
    if (withoutAce < 0)
        return second(longAceKing);
    return fromShort(withoutAce);
}

bool SkatEvaluatingPlayer::LeadLowFromOtherSuit(int seat, int group) {
    // The rank is the outer loop, so the lowest card over all other side suits is found first and
    // suit order breaks ties. Suits holding nothing below the Ten never match.
    for (int step = GetLowestRankStep(); step <= kCodeKingStep; ++step)
        for (int g = 0; g < 4; ++g)
            if (g != group && IsSideSuit(*this, g) && Held(*this, seat, g) > 0 &&
                RankStepOf(Lowest(*this, seat, g)) == step)
                return PlayCardIfHeld(seat, Lowest(*this, seat, g),
                                      Code(ReasonCode::LowNineToKing));
    return false;
}

bool SkatEvaluatingPlayer::LeadLongSuitForPartner(int seat) {
    const int partner = PartnerOf(*this, seat);
    if (!IsSeatToMoveAbove15() || !IsSkatSeat(partner) ||
        !IsSuitLikelyVoid(seat, partner, kTrumpGroup) || JacksPlayed(*this) > 0)
        return false;
    int chosen = -1;
    for (int g = 0; g < 4; ++g) {
        if (!IsSideSuit(*this, g) || Held(*this, seat, g) == 0)
            continue;
        const bool ace = HoldsRank(*this, seat, g, kRankAce);
        const bool ten = HoldsRank(*this, seat, g, kRankTen);
        const bool acePlayed = RankPlayed(*this, g, kRankAce);
        // The suit has five or more cards in hand and a single card out, while its Ace is neither
        // held nor played. Leading the Ten from the top of it gives up that one trick early.
        if (chosen < 0 && Held(*this, seat, g) > 4 && ten && !ace && !acePlayed &&
            CountGroupOut(g) == 1) {
            chosen = g;
            continue;
        }
        // One Ace, or a Ten made high by a played Ace, in another suit cancels the whole plan,
        // even after a long suit was chosen.
        if (ace || (ten && acePlayed))
            return false;
    }
    return chosen >= 0 && PlayHighestOfGroup(seat, chosen);
}

// Reading: the counted suits are the candidates and the Ace doubletons; the first endangered
// candidate goes before the first one that is not; "holding Aces" is any Ace held.
bool SkatEvaluatingPlayer::LeadLongSideSuit(int seat, bool flag) {
    if (trickNumber > 6 || !IsSeatToMoveAbove15() || seats[seat].aceCount == 0 ||
        !IsSkatSeat(declarer))
        return false;
    const bool isDeclarer = seat == declarer;
    const bool declarerBehind = NextSeat(seat) == declarer;
    int counted = 0;
    int endangered = -1;
    int calm = -1;
    for (int g = 0; g < 4; ++g) {
        const int held = IsSideSuit(*this, g) ? Held(*this, seat, g) : 0;
        if (held == 0)
            continue;
        const bool ace = HoldsRank(*this, seat, g, kRankAce);
        const bool tenAway = !HoldsRank(*this, seat, g, kRankTen) && !RankPlayed(*this, g, kRankTen);
        const int top = FromTop(*this, seat, g, 0);
        bool candidate = false;
        // What qualifies depends on length. A single card must be neither Ace nor Ten; two cards
        // are counted but never led by this rule; three need the flag; four or more need the Ace
        // and the right seat.
        if (held == 1)
            candidate = RankCodeOf(top) != kRankAce && RankCodeOf(top) != kRankTen;
        else if (held == 2 && ace && tenAway)
            ++counted;
        else if (held == 3)
            candidate = flag && ace && tenAway;
        else if (held > 3)
            candidate = ace && (declarerBehind || (isDeclarer && CountGroupOut(g) < 2));
        if (!candidate)
            continue;
        ++counted;
        // Endangered and calm suits are remembered apart, the first of each, because the
        // endangered one goes first wherever it stands in suit order.
        if (IsGroupEndangered(g)) {
            if (endangered < 0)
                endangered = g;
        } else if (calm < 0) {
            calm = g;
        }
    }
    if (counted == 0)
        return false;
    const int trumpsOut = CountGroupOut(kTrumpGroup);
    const int trumps = Held(*this, seat, kTrumpGroup);
    if (endangered >= 0) {
        const bool grandCash = isDeclarer && IsGrand(*this) && trickNumber <= 4 &&
                               trumpsOut == 0 && CountFreeTricks(seat) > 2;
        // Without the Ace the suit is a low singleton, so low and high are the same card. With it
        // the Ace is cashed, except by a Grand declarer with no trump out and more than two free
        // tricks early on.
        if (!HoldsRank(*this, seat, endangered, kRankAce) || grandCash)
            return PlayLowOfGroup(seat, endangered);
        return PlayHighestOfGroup(seat, endangered);
    }
    // Counted but not remembered means there were just doubletons with an Ace, and these give no
    // lead here.
    if (calm < 0)
        return false;
    const int g = calm;
    const int held = Held(*this, seat, g);
    if (isDeclarer) {
        const bool topWins = HasWinningTopCard(g);
        if (trumpsOut == 0 && trumps == 1 && flag && topWins) {
            for (int h = 0; h < 4; ++h) {
                if (!IsSideSuit(*this, h) || Held(*this, seat, h) != 3 ||
                    !HoldsRank(*this, seat, h, kRankKing) || RankPlayed(*this, h, kRankAce) ||
                    CountPlayedInGroup(h) > 1)
                    continue;
                int defenders = 0;
                for (int s = 0; s < 3; ++s)
                    defenders += s == declarer ? 0 : cardPoints[s];
                // The two defenders' points are added up, and 45 still permits giving up a trick
                // in this suit while 46 does not.
                if (defenders < 46)
                    return PlayLowOfGroup(seat, h);
            }
        }
        const int out = CountGroupOut(g);
        if (out <= 2 && topWins && held > 3)
            return PlayHighestOfGroup(seat, g);
        if (held > 2 && !topWins) {
            // The walk runs from the lowest card upwards and stops at the first that exactly one
            // outstanding card beats, so no more strength is spent than needed to draw that card
            // out.
            for (int k = held - 1; k >= 0; --k) {
                const int card = FromTop(*this, seat, g, k);
                if (CountHigherCardsOut(seat, card) == 1)
                    return PlayCardIfHeld(seat, card, Code(ReasonCode::LongSuitPartnerLast));
            }
        }
        return PlayLowOfGroup(seat, g);
    }
    // A defender without trumps, or with one trump and two or more counted suits, leads low
    // without looking at the score.
    if (trumps == 0 || (trumps == 1 && counted >= 2))
        return PlayLowOfGroup(seat, g);
    // Each counted suit is valued at an Ace, 11 points. Two suits and 38 points make 60, which is
    // enough to deny the declarer its 61, so the rule declines once the declarer has more than 30.
    // With 37 points the sum is 59 and it goes on.
    if (cardPoints[declarer] > 30 && counted * 11 + GetPartyPoints(seat) > 59)
        return false;
    return declarerBehind && PlayLowOfGroup(seat, g);
}
