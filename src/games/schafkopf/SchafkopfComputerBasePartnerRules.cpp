// The card rules of the partner games: leads that find or serve the partner, points given to a
// partner who takes the trick, the single cards a seat gets rid of, and the trump a seat puts
// on a trick by how many trumps it holds. Each rule plays one card of the seat to move or
// answers false; a card the seat may not play now is never chosen.
#include "engine/ReasonCodes.h"
#include "games/schafkopf/SchafkopfComputerBase.h"
#include "records/OptionRecordLayouts.h"

namespace {
// The partnershipMode value that PlayShortSuitForPartner and IsDefenderInGermanCall test for
// before they treat a seat as a defender of the German call.
constexpr int kGermanCall = 2;
} // namespace

// --- helpers ---

bool SchafkopfComputerBase::IsSeatToPlay(int seat) {
    return IsSeat(seat) && seat == seatToMove;
}

// The first valid entry of moverPartners that is not the mover himself, or -1 when there is none.
// Callers check the answer with IsSeat before they use it as a seat.
int SchafkopfComputerBase::PartnerOfMover() {
    for (const std::int16_t partner : moverPartners)
        if (IsSeat(partner) && partner != seatToMove)
            return partner;
    return -1;
}

// The cards of a group lie side by side in the hand, lowest first, so the group's start place
// gives the card. The count is tested first because an empty group has no start place to read.
bool SchafkopfComputerBase::PlayLowestOfSuit(int seat, int group) {
    if (!IsSeatToPlay(seat) || group < 0 || group >= kGroupCount ||
        seats[seat].groupCount[group] < 1)
        return false;
    return PlayIfLegal(seat, seats[seat].hand[GetGroupStart(seat, group)],
                       Reason(ReasonCode::Lowest));
}

// Legality is tested here, on the card at the group's end place, before PlayHighestOfGroup is
// asked to play. An illegal top card gives false, and no lower card is tried in its place.
bool SchafkopfComputerBase::PlayHighestOfSuit(int seat, int group) {
    if (!IsSeatToPlay(seat) || group < 0 || group >= kGroupCount ||
        seats[seat].groupCount[group] < 1 ||
        IsLegalCard(seat, seats[seat].hand[GetGroupEnd(seat, group)]) != kCardLegal)
        return false;
    return PlayHighestOfGroup(seat, group);
}

// Answers -1 while the leader's card is not on the table, which includes the moment when the mover
// himself leads. Test the sign before using the result as a group index.
int SchafkopfComputerBase::LedGroup() {
    if (!IsSeat(leader) || !IsCardCode(trickCards[leader]))
        return -1;
    return GetSuitGroup(trickCards[leader]);
}

// Only the trump at index 0 is tested for legality, and it stands for all trumps of the seat. The
// count comes first so that TrumpAt is not asked for a trump the seat lacks.
bool SchafkopfComputerBase::MayPlayTrumps(int seat) {
    return TrumpCount(seat) > 0 && IsLegalCard(seat, TrumpAt(seat, 0)) == kCardLegal;
}

// --- the partner-game rules ---

bool SchafkopfComputerBase::PlayLowPointSuitCard(int seat) {
    if (!IsSeatToPlay(seat) || IsSoloGame() || ArePartiesKnown())
        return false;
    // Short of trumps is measured against the trumps still out: a seat with 2 trumps gives 2 * 3 +
    // 1 = 7, so CountGroupOut must return at least 8 for the rule to go on.
    const SeatBlock& block = seats[seat];
    // Only the declarer's hidden partner, short of trumps, plays a suit to stay hidden.
    if (!block.inDeclarerParty || IsDeclarer(seat) ||
        TrumpCount(seat) * 3 + 1 >= CountGroupOut(kTrumpGroup))
        return false;
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g) || block.groupCount[g] != 1 || CountPlayedInGroup(g) >= 2)
            continue;
        // The limit of 5 points keeps a lone ten (10) or Ace (11) back and lets a King (4) go. A
        // suit that fails here is passed over and the next one is looked at.
        if (GetCardPoints(block.hand[GetGroupStart(seat, g)]) < 5)
            return PlayLowestOfSuit(seat, g);
    }
    return false;
}

// Serves a partner who has not led a trick yet, once the sides are known and two tricks are over.
// The first suit that fits decides: its Ace if the seat holds it, otherwise its lowest card.
bool SchafkopfComputerBase::PlayAceOrLowInUntouchedSuit(int seat) {
    if (!IsSeatToPlay(seat) || trickNumber <= 2 || IsSoloGame() || !ArePartiesKnown() ||
        IsDeclarer(seat))
        return false;
    const int partner = PartnerOfMover();
    if (!IsSeat(partner) || CountTricksLedBy(partner) != 0)
        return false;
    const SeatBlock& block = seats[seat];
    for (int g = 0; g < 4; ++g) {
        // A card code is suit * 8 + rank with the Ace as rank 8, so the Aces of suits 0 to 3 are
        // 8, 16, 24 and 32. The ten is rank 7, one code lower.
        const int ace = g * 8 + 8;
        if (!IsPlainSuit(g) || block.groupCount[g] == 0 || IsCardPlayed(ace, false))
            continue;
        if (IsCardInHand(seat, ace))
            return PlayHighestOfSuit(seat, g);
        // Without the Ace in hand the suit is used only while fewer than two of its cards have
        // been played; otherwise the search moves on to the next suit.
        if (CountPlayedInGroup(g) < 2)
            return PlayLowestOfSuit(seat, g);
    }
    return false;
}

bool SchafkopfComputerBase::PlayShortSuitForPartner(int seat) {
    if (!IsSeatToPlay(seat) || Rules().partnershipMode != kGermanCall ||
        seats[seat].inDeclarerParty || !IsSkilledSeat(seat) || !ArePartiesKnown() ||
        trickNumber <= 2)
        return false;
    const SeatBlock& block = seats[seat];
    // Finds the lowest-numbered plain suit that the seat holds and that passes the given test, or
    // -1. Suit order thus settles ties between equally good suits.
    auto firstSuit = [&](auto wanted) {
        for (int g = 0; g < 4; ++g)
            if (IsPlainSuit(g) && block.groupCount[g] > 0 && wanted(g))
                return g;
        return -1;
    };
    const int partner = PartnerOfMover();
    if (IsSeat(partner) && PreviousSeat(seat) == partner) {
        // A suit mostly gone: the partner behind the other side may be void in it.
        const int g = firstSuit([&](int s) { return CountPlayedInGroup(s) > 2; });
        if (g >= 0)
            return PlayLowestOfSuit(seat, g);
    }
    // Single cards are tried in all suits before any suit of two, because a suit of one leaves the
    // seat void at once. Suits with two or more cards already played do not count here.
    for (int length : {1, 2}) {
        const int g = firstSuit(
            [&](int s) { return block.groupCount[s] == length && CountPlayedInGroup(s) < 2; });
        if (g >= 0)
            return PlayLowestOfSuit(seat, g);
    }
    return LeadLowSideCardByPlan();
}

// The order is the priority: each rule is tried only when those before it answered false, so
// swapping them changes which card is played.
bool SchafkopfComputerBase::PlayOfferedRules(int seat) {
    if (!IsSeatToPlay(seat))
        return false;
    return PlayHighSideCard(seat) || ChooseSideSuitCard(seat, true) ||
           ChooseSideSuitCard(seat, false);
}

// For a seat without trumps in a trump trick whose partner has yet to play. The given card must be
// a trump with at least two higher ones out, or the partner is not trusted to win.
bool SchafkopfComputerBase::PlayPointsToTrumpingPartner(int seat, int card) {
    if (!IsSeatToPlay(seat) || !IsCardCode(card) || trickNumber <= 3 || seat == leader ||
        !IsSeatToMoveAbove10() || TrumpCount(seat) != 0)
        return false;
    const int partner = PartnerOfMover();
    const int led = LedGroup();
    if (!IsSeat(partner) || led != kTrumpGroup || !IsPartnerStillToPlay())
        return false;
    // Enough higher trumps out that the partner may take the trick with one of them.
    if (!IsTrump(card) || CountHigherCardsOut(seat, card) <= 1 || AreOpponentsStrongInTrumps() ||
        !MayHoldGroup(partner, kTrumpGroup))
        return false;
    const SeatBlock& block = seats[seat];
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g) || block.groupCount[g] == 0)
            continue;
        const bool honours = IsCardInHand(seat, g * 8 + 8) || IsCardInHand(seat, g * 8 + 7);
        // An Ace or ten is given up only where fewer than two cards of its suit are still out.
        // PlayHighestOfSuit then takes the Ace before the ten if the seat holds both.
        if (honours && CountGroupOut(g) < 2)
            return PlayHighestOfSuit(seat, g);
    }
    return false;
}

// The seat plays fourth, so the trick is already decided for the partner when the Ace is added to
// it. HasSeatPlayedGroup answers true on the last trick, so the rule stands down there.
bool SchafkopfComputerBase::PlayPointsBehindPartner(int seat) {
    if (!IsSeatToPlay(seat) || trickNumber <= 2 || seats[seat].aceCount == 0 ||
        !IsSeatToMoveAbove10() || GetTrickPosition(seat) != 4 || !IsDefenderInGermanCall(seat) ||
        !DoesTrickGoToPartner())
        return false;
    const int out = CountGroupOut(kTrumpGroup);
    // A third of the trumps out, rounded up. With 7 out k is 3: at 6 tricks left 6 - 1 - 3 = 2
    // stops the rule, at 5 tricks left the result is 1 and it goes on.
    const int k = (out + 2) / 3;
    // Near the end, with the declarer holding back his trumps, the Ace may not come home.
    if (CountTricksLeft() - 1 - k >= 2 || HasSeatPlayedGroup(declarer, kTrumpGroup))
        return false;
    for (int g = 0; g < 4; ++g)
        if (IsPlainSuit(g) && IsCardInHand(seat, g * 8 + 8))
            return PlayHighestOfSuit(seat, g);
    return false;
}

// Gathers the lone plain cards of the hand, Aces excepted, and lets PlayLowestCandidate choose
// among them. The arrays run in parallel, and four entries are enough as each suit adds at most
// one.
bool SchafkopfComputerBase::PlaySingleAceCards(int seat) {
    if (!IsSeatToPlay(seat) || !IsSkilledSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    std::int16_t suits[4];
    std::int16_t places[4];
    int count = 0;
    for (int g = 0; g < 4; ++g) {
        if (!IsPlainSuit(g) || block.groupCount[g] != 1 || CountPlayedInGroup(g) >= 2)
            continue;
        const int place = GetGroupStart(seat, g);
        const int card = block.hand[place];
        // Illegal cards are dropped here, so the list holds only cards that may be played now.
        if (RankCodeOf(card) == kRankAce || IsLegalCard(seat, card) != kCardLegal)
            continue;
        suits[count] = static_cast<std::int16_t>(g);
        places[count] = static_cast<std::int16_t>(place);
        ++count;
    }
    return count > 0 && PlayLowestCandidate(seat, count, suits, places);
}

// Splits by the number of trumps held: one, two, or three and four, each with its own tests. Any
// other number answers false, which leaves the choice to the caller.
bool SchafkopfComputerBase::PlayTrumpOrPoints(int seat, int card) {
    if (!IsSeatToPlay(seat) || !IsCardCode(card) || !IsSkilledSeat(seat) || !MayPlayTrumps(seat))
        return false;
    const int trumps = TrumpCount(seat);
    const int led = LedGroup();
    const bool cardOfLed = GetSuitGroup(card) == led;
    const bool strong = IsSeatToMoveAbove10();
    // The points the trick gets from the led suit: the seat's own cards of it and the trick.
    auto ledPoints = [&] {
        int points = PointsSoFar();
        if (led >= 0 && led < kTrumpGroup && seats[seat].groupCount[led] > 0)
            for (int p = GetGroupStart(seat, led); p <= GetGroupEnd(seat, led); ++p)
                points += GetCardPoints(seats[seat].hand[p]);
        return points;
    };
    const bool ledOut = led >= 0 && CountGroupOut(led) > 0;
    if (trumps == 1) {
        const int trump = TrumpAt(seat, 0);
        // With two or more higher trumps out the only trump is spent at once. With one higher it
        // goes only for 10 or more points, and with none it is kept.
        const int higher = CountHigherCardsOut(seat, trump);
        if (higher > 1)
            return PlayTrumpAt(seat, 0, Reason(ReasonCode::Lowest));
        if (higher == 1 && strong && !cardOfLed && ledPoints() >= 10 && ledOut)
            return PlayTrumpAt(seat, 0, Reason(ReasonCode::Lowest));
        return false;
    }
    if (trumps == 2) {
        if (!strong)
            return false;
        const int aboveSecond = CountHigherCardsOut(seat, TrumpAt(seat, 1));
        // The seat trumps in if the led suit brings 10 points and still has cards out, or else if
        // at least 4 higher trumps stand above its trump at index 1. With 8 points and 3 above,
        // the rule refuses.
        if (!cardOfLed && led >= 0 && IsGroupEndangered(led)) {
            if ((ledPoints() < 10 || !ledOut) && aboveSecond < 4)
                return false;
            return PlayLowestWinningCard(seat, card);
        }
        if (cardOfLed) {
            if (CountHigherCardsOut(seat, card) > 3 || aboveSecond < 2 || aboveSecond > 3)
                return false;
            return PlayLowestWinningCard(seat, card);
        }
        return false;
    }
    if ((trumps != 3 && trumps != 4) || IsSoloGame())
        return false;
    const int lowestTrump = GetLowestTrump(gameType.trumpSuit, gameType.word);
    const bool plainTrick = !IsTrump(card) && led >= 0 && led != kTrumpGroup;
    const int position = GetTrickPosition(seat);
    if (position == 3) {
        const bool trumpHonour =
            IsCardInHand(seat, GetTrumpSuitCard(8)) || IsCardInHand(seat, GetTrumpSuitCard(7));
        if (strong && plainTrick && IsPartnerStillToPlay() && trumpHonour &&
            CountGroupOut(kTrumpGroup) > 8)
            return PlayPointCardThatWins(seat, lowestTrump);
        return false;
    }
    if (position == 4 && (trumps == 3 ? IsSkilledSeat(seat) : strong) && !DoesTrickGoToPartner() &&
        plainTrick) {
        // Counts the trumps out above the seat's best one. With 3 trumps, 4 or more above are
        // enough for the lowest winning card, and from 6 a strong seat first tries a point card.
        // If that fails, the weaker test below still holds and is used.
        const int m = CountHigherCardsOut(seat, TopTrump(seat));
        if (strong && m >= trumps + 3 && PlayPointCardThatWins(seat, lowestTrump))
            return true;
        if (m >= trumps + 1)
            return PlayLowestWinningCard(seat, card);
    }
    return false;
}

// Plays no card but only answers whether the seat holds exactly two cards of this plain suit, one
// of them the ten, with the Ace not yet played. The second card may be that Ace.
bool SchafkopfComputerBase::PlaySecondTenRule(int seat, int card) {
    if (!IsSeat(seat) || !IsCardCode(card))
        return false;
    const int g = GetSuitGroup(card);
    if (g < 0 || g >= kTrumpGroup || seats[seat].groupCount[g] != 2)
        return false;
    const int ten = g * 8 + 7;
    const int ace = g * 8 + 8;
    return !IsTrump(ten) && IsCardInHand(seat, ten) && !IsCardPlayed(ace, false);
}

bool SchafkopfComputerBase::PlayLastTrumpRule(int seat, int card, bool flag) {
    (void)card;
    if (!IsSeatToPlay(seat))
        return false;
    if (flag && !IsSoloGame() && IsGroupEndangered(kTrumpGroup)) {
        const SeatBlock& block = seats[seat];
        for (int g = 0; g < 4; ++g) {
            if (!IsPlainSuit(g) || block.groupCount[g] == 0 || !HasWinningTopCard(g) ||
                CountGroupOut(g) != 0)
                continue;
            const int top = block.hand[GetGroupEnd(seat, g)];
            // Returns whatever PlayIfLegal answers, so once such a suit is found neither a further
            // suit nor PlaySureWinner is tried.
            return PlayIfLegal(seat, top, Reason(ReasonCode::SureWinner));
        }
    }
    return PlaySureWinner(seat, flag);
}

// Reads the seat's real side from inDeclarerParty, whether or not the table knows the parties yet.
bool SchafkopfComputerBase::IsDefenderInGermanCall(int seat) {
    return IsSeat(seat) && Rules().partnershipMode == kGermanCall && !seats[seat].inDeclarerParty;
}

// Lets the declarer play the called suit while his partner is still hidden. The range test on
// calledSuit must stay ahead of groupCount, which it indexes. With 1 to 3 trumps out the rule
// always answers false.
bool SchafkopfComputerBase::PlayHighCalledSuitCard(int seat) {
    if (!IsSeatToPlay(seat) || gameType.word != kWordNormal || !IsDeclarer(seat) ||
        ArePartiesKnown() || Rules().calledSuitLeadBan || calledSuit < 0 || calledSuit > 3 ||
        seats[seat].groupCount[calledSuit] == 0)
        return false;
    const int out = CountGroupOut(kTrumpGroup);
    const int last = seats[seat].hand[GetGroupEnd(seat, calledSuit)];
    // With the trumps gone the suit runs to the partner; with many out a full card is cashed
    // before it can be trumped.
    if ((out == 0 && !WasGroupLed(calledSuit)) || (out > 3 && GetCardPoints(last) > 3))
        return PlayHighestOfSuit(seat, calledSuit);
    return false;
}
