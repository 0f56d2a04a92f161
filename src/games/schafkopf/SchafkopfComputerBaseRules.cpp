// Legality with the called-Ace rules, the called-Ace tests, and the partner logic: who plays
// with the declarer shows by the called card (or by the two partner cards), and a declarer who
// plays the called card himself plays a Suit Solo against three.
#include <cstdlib>

#include "games/schafkopf/SchafkopfComputerBase.h"
#include "records/OptionRecordLayouts.h"

// --- small tests ---

bool SchafkopfComputerBase::IsCardInHand(int seat, int card) {
    if (!IsSeat(seat) || !IsCardCode(card))
        return false;
    // Two bounds are needed: the game may deal fewer cards than the hand has places, and the array
    // must not be overrun.
    for (int p = 0; p < GetCardsPerHand() && p < kHandPlaces; ++p)
        if (seats[seat].hand[p] == card)
            return true;
    return false;
}

// Counts by GetSuitGroup, so a trump that shows this suit counts as a trump and not here. The seat
// is not checked; the caller must pass a valid one.
int SchafkopfComputerBase::CountHeldInSuit(int seat, int suit) {
    int count = 0;
    for (int p = 0; p < GetCardsPerHand() && p < kHandPlaces; ++p) {
        const int card = seats[seat].hand[p];
        count += IsCardCode(card) && GetSuitGroup(card) == suit ? 1 : 0;
    }
    return count;
}

bool SchafkopfComputerBase::IsTout() const {
    return (gameType.word & kModThrowIn) != 0 || GameBits(gameType.word) == kWordYou;
}

// Goes by partyLists[0], not by the member declarer. MakeDeclarerSolo sets both together, and code
// that changes one must keep the other in step.
bool SchafkopfComputerBase::IsDeclarer(int seat) {
    return IsSeat(seat) && partyLists[0] == seat;
}

bool SchafkopfComputerBase::HoldsTrumpCard(int seat, int card) {
    return IsTrump(card) && IsCardInHand(seat, card);
}

// Looks only at finished tricks: trickNumber counts from 1, so in trick 3 the loop reads entries 0
// and 1. A suit led for the first time in the running trick therefore still counts as not led. On
// the last trick the answer is true for every group, which lifts the called-suit limits there.
bool SchafkopfComputerBase::WasGroupLed(int group) {
    if (IsLastTrick())
        return true;
    for (int t = 0; t < trickNumber - 1 && t < kTrickCount; ++t) {
        const int lead = IsSeat(tricks[t].leader) ? tricks[t].cards[tricks[t].leader] : 0;
        if (IsCardCode(lead) && GetSuitGroup(lead) == group)
            return true;
    }
    return false;
}

// Like WasGroupLed, this leaves out the running trick and answers true on the last one. That test
// comes before the seat check, so even an invalid seat gets true then.
bool SchafkopfComputerBase::HasSeatPlayedGroup(int seat, int group) {
    if (IsLastTrick())
        return true;
    if (!IsSeat(seat))
        return false;
    for (int t = 0; t < trickNumber - 1 && t < kTrickCount; ++t) {
        const int card = tricks[t].cards[seat];
        if (IsCardCode(card) && GetSuitGroup(card) == group)
            return true;
    }
    return false;
}

// The snapshot must have room for kGroupCount entries. With a bad seat or a null pointer nothing
// is written, so the caller's old values remain.
void SchafkopfComputerBase::CopyGroupCounts(int seat, std::int16_t* snapshot) {
    if (!IsSeat(seat) || !snapshot)
        return;
    for (int g = 0; g < kGroupCount; ++g)
        snapshot[g] = seats[seat].groupCount[g];
}

bool SchafkopfComputerBase::HoldsCalledAce(int seat) {
    if (!IsSeat(seat))
        return false;
    // Outside a call game the hand is not looked at; the bits of the game word alone give the
    // answer.
    if (!IsCallGame())
        return (gameType.word & (0x3f00 | kWordYou)) != 0;
    if (calledSuit < 0 || calledSuit > 3)
        return false;
    // The masks use two bits for each suit, and the lower one is tested: called suit 2 is read at
    // bit 4. A called rank of 8 means the Ace; any other rank reads the tens.
    const std::uint16_t mask = calledRank == 8 ? seats[seat].aceMask : seats[seat].tenMask;
    return ((mask >> (2 * calledSuit)) & 1) != 0;
}

// Refuses any card of the called suit, not just the Ace, until an earlier trick was led in that
// suit. The seat plays no part in the answer.
bool SchafkopfComputerBase::MayThrowOffCalledAce(int, int card) {
    return !(IsCardCode(card) && GetSuitGroup(card) == calledSuit && !WasGroupLed(calledSuit) &&
             !IsLastTrick());
}

bool SchafkopfComputerBase::IsHeartTenSafe(int seat, int card) {
    return MayThrowOffCalledAce(seat, card);
}

// Does not search the played cards or use the seat. It is false only for the called suit's Ace
// while that suit has not been led in an earlier trick, and true for every other card.
bool SchafkopfComputerBase::HasSeatPlayedCard(int, int card) {
    return !(!IsLastTrick() && calledSuit >= 0 && card == calledSuit * 8 + 8 &&
             !WasGroupLed(calledSuit));
}

// --- legality ---

int SchafkopfComputerBase::IsLegalCard(int seat, int card) {
    // Codes up to kCardLegal are final. Those above it are refusals by the called-card rules,
    // which can be lifted: a declarer who must lead and holds nothing but banned called-suit cards
    // may play any of them.
    const int code = RawLegality(seat, card);
    if (code <= kCardLegal)
        return code;
    // The refusals never leave the seat without a card: when every held card would be
    // refused, following suit alone decides.
    for (int p = 0; p < GetCardsPerHand() && p < kHandPlaces; ++p) {
        const int held = seats[seat].hand[p];
        if (IsCardCode(held) && RawLegality(seat, held) == kCardLegal)
            return code;
    }
    return kCardLegal;
}

int SchafkopfComputerBase::RawLegality(int seat, int card) {
    if (!IsSeat(seat) || !IsCardCode(card) || !IsCardInHand(seat, card))
        return kCardMustFollow;
    // The class name in the call is needed: without it the call would return to this class's own
    // IsLegalCard and recurse without end.
    if (ComputerPlayer::IsLegalCard(seat, card) == 0)
        return kCardMustFollow;
    if (!IsCallGame() || calledSuit < 0 || calledSuit > 3)
        return kCardLegal;
    return CalledAceLegality(seat, card);
}

int SchafkopfComputerBase::CalledAceLegality(int seat, int card) {
    const SchafkopfOptions& rules = Rules();
    const int group = GetSuitGroup(card);
    const bool leads = seat == leader;
    const bool calledLed = WasGroupLed(calledSuit);
    // The lead ban is tested before noCalledAceRules, so it holds even where the other called-Ace
    // rules are switched off.
    if (leads && IsBannedLead(seat, group, calledLed))
        return kCardCalledSuitLeadBan;
    if (rules.noCalledAceRules || group != calledSuit)
        return kCardLegal;
    const int ledCard = IsSeat(leader) ? trickCards[leader] : 0;
    const int ledGroup = IsCardCode(ledCard) ? GetSuitGroup(ledCard) : -1;
    // A seat that cannot follow may discard the called card only after its suit was led in an
    // earlier trick, or on the last trick.
    if (!leads && card == CalledCard() && !HoldsLedGroup(seat))
        return MayThrowOffCalledAce(seat, card) ? kCardLegal : kCardCalledAceKept;
    const int held = CountHeldInSuit(seat, calledSuit);
    // Outside the German call the declarer must not throw away his only card of the called suit
    // before it has been led.
    if (!leads && rules.partnershipMode != 2 && IsDeclarer(seat) && ledGroup != calledSuit &&
        !calledLed && held == 1)
        return kCardOnlyCalledSuitCard;
    // Past this point the seat either leads a card of the called suit or answers a lead in it, and
    // only then can the called Ace be forced out.
    if (!leads && ledGroup != calledSuit)
        return kCardLegal;
    // The holder of the called Ace plays it when the suit is led or when he leads it; in the
    // German call he may run away from it with four or more cards of the suit.
    if (held > 1 && card != CalledCard() && (held < 4 || rules.partnershipMode != 2) &&
        HoldsCalledAce(seat))
        return kCardMustPlayCalledAce;
    return kCardLegal;
}

// calledLed is passed in because the callers know it differently: CalledAceLegality asks
// WasGroupLed, while KeptCalledSuitLeadBan replays the tricks and keeps its own running flag.
bool SchafkopfComputerBase::IsBannedLead(int seat, int group, bool calledLed) {
    return Rules().calledSuitLeadBan && IsDeclarer(seat) && group == calledSuit && !calledLed;
}

// Rebuilds what the seat held when the trick at this index began: the cards still in hand plus
// those it played from that trick on. One card of another group among them is enough.
bool SchafkopfComputerBase::HeldOtherGroupFrom(int seat, int group, int trick) {
    for (int p = 0; p < GetCardsPerHand() && p < kHandPlaces; ++p) {
        const int held = seats[seat].hand[p];
        if (IsCardCode(held) && GetSuitGroup(held) != group)
            return true;
    }
    for (int t = trick; t < trickNumber && t < kTrickCount; ++t) {
        const int played = tricks[t].cards[seat];
        if (IsCardCode(played) && GetSuitGroup(played) != group)
            return true;
    }
    return false;
}

// Replays the leads in order and answers false if the declarer broke the lead ban while he had
// another group to lead. Where there is no called suit or no declarer there is nothing to break,
// so it answers true.
bool SchafkopfComputerBase::KeptCalledSuitLeadBan() {
    const int declarer = partyLists[0];
    if (!IsCallGame() || calledSuit < 0 || calledSuit > 3 || !IsSeat(declarer))
        return true;
    // Once the last card is played the game is over, and the rules may change for the next.
    bool cardsHeld = false;
    for (const SeatBlock& block : seats)
        for (const std::uint8_t card : block.hand)
            cardsHeld = cardsHeld || card != 0;
    bool calledLed = false;
    // The last trick is open to every suit.
    for (int t = 0; cardsHeld && t < trickNumber && t < kTrickCount && t + 1 < GetCardsPerHand();
         ++t) {
        const TrickRecord& trick = tricks[t];
        const int lead = IsSeat(trick.leader) ? trick.cards[trick.leader] : 0;
        if (!IsCardCode(lead))
            break;
        const int group = GetSuitGroup(lead);
        // A lead from a hand of called-suit cards alone is no breach, which matches the way
        // IsLegalCard lifts the ban.
        if (trick.leader == declarer && IsBannedLead(declarer, group, calledLed) &&
            HeldOtherGroupFrom(declarer, group, t))
            return false;
        // Updated after the test, so that the first lead of the called suit is itself judged as
        // coming before the suit was led.
        calledLed = calledLed || group == calledSuit;
    }
    return true;
}

// --- partner logic ---

void SchafkopfComputerBase::MakeDeclarerSolo(int seat) {
    gameType = {Rules().trumpSuit, kWordSuitSolo};
    declarer = seat;
    partyLists[0] = static_cast<std::int16_t>(seat);
    // Slot 0 holds the declarer, slot 1 his partner or -1, and the opponents follow from slot 2.
    // For seat 1 playing alone the list becomes 1, -1, 0, 2, 3.
    partyLists[1] = -1;
    for (int s = 0, entry = 2; s < kSeatCount; ++s) {
        seats[s].inDeclarerParty = s == seat ? 1 : 0;
        if (s != seat)
            partyLists[entry++] = static_cast<std::int16_t>(s);
    }
}

// Every other seat gets full certainty about this one: 100 if it is on the same side, -100 if not.
// The observers' sides come from inDeclarerParty, so that must be up to date first.
void SchafkopfComputerBase::PushBeliefsAbout(int seat, bool firstParty) {
    for (int observer = 0; observer < kSeatCount; ++observer) {
        if (observer == seat)
            continue;
        const bool sameSide = (seats[observer].inDeclarerParty != 0) == firstParty;
        SetBelief(observer, seat, sameSide ? 100 : -100);
    }
}

void SchafkopfComputerBase::EnterFirstParty(int seat) {
    if (!SetPartyMember(seat, true))
        PushBeliefsAbout(seat, true);
}

// Acts when the seat's card on the table is the called card and the partner slot is still empty,
// so a partner is entered only once.
bool SchafkopfComputerBase::RevealPartner(int seat) {
    // Only a partner game has a partner to reveal: a called suit left over from an earlier
    // deal must not turn a solo into another game.
    if (!IsSeat(seat) || calledSuit < 0 || trickCards[seat] != CalledCard() ||
        partyLists[1] != -1 || IsSoloGame())
        return false;
    if (seat == declarer)
        MakeDeclarerSolo(seat);
    else
        EnterFirstParty(seat);
    return true;
}

bool SchafkopfComputerBase::RevealPartnerByCards(int seat) {
    const SchafkopfOptions& rules = Rules();
    if (!IsSeat(seat) || rules.partnershipMode != 1 || partyLists[1] != -1 || IsSoloGame())
        return false;
    const int card = trickCards[seat];
    if (card != rules.partnerCards[0] && card != rules.partnerCards[1])
        return false;
    if (seat != declarer) {
        EnterFirstParty(seat);
        return true;
    }
    // One partner card from the declarer proves nothing, as another seat may hold the second. Once
    // both are played and the partner slot is still empty, nobody else has shown one, and he plays
    // alone.
    if (calledSuit == -1 && IsCardPlayed(rules.partnerCards[0], false) &&
        IsCardPlayed(rules.partnerCards[1], false)) {
        MakeDeclarerSolo(seat);
        return true;
    }
    return false;
}

// Judges the seat's own bid, not the game being played: a Suit Solo in the rules' trump suit with
// both partner cards in hand.
bool SchafkopfComputerBase::IsPartnerCardsSolo(int seat) {
    const SchafkopfOptions& rules = Rules();
    if (!IsSeat(seat) || rules.partnershipMode != 1)
        return false;
    const GameType& bid = seats[seat].bid;
    return GameBits(bid.word) == kWordSuitSolo && bid.trumpSuit == rules.trumpSuit &&
           IsCardInHand(seat, rules.partnerCards[0]) && IsCardInHand(seat, rules.partnerCards[1]);
}

void SchafkopfComputerBase::ObserveCalledSuitLead(int seat) {
    if (GetTrickPosition(seat) == 3 && NextSeat(seat) == declarer) {
        // Three seats answered the called suit before the declarer: the partner has shown.
        for (int s = 0; s < kSeatCount; ++s)
            SetPartyMember(s, seats[s].inDeclarerParty != 0);
        // A second loop, because PushBeliefsAbout compares sides and all four must be entered
        // before any belief is set.
        for (int s = 0; s < kSeatCount; ++s)
            PushBeliefsAbout(s, seats[s].inDeclarerParty != 0);
    }
    const int card = trickCards[seat];
    // ArePartiesKnown is asked again since the block above may just have settled the parties.
    if (!ArePartiesKnown() && seat != declarer && !IsInFirstParty(seat) &&
        GetSuitGroup(card) != calledSuit) {
        // Who does not follow the called suit cannot hold the called Ace.
        SetPartyMember(seat, false);
        PushBeliefsAbout(seat, false);
    }
}

void SchafkopfComputerBase::ObserveAfterCard(int seat) {
    if (!IsSeat(seat) || !IsCardCode(trickCards[seat]))
        return;
    const int led = IsSeat(leader) ? trickCards[leader] : 0;
    if (IsCallGame() && !ArePartiesKnown() && calledSuit >= 0 && !Rules().noCalledAceRules &&
        IsCardCode(led) && GetSuitGroup(led) == calledSuit)
        ObserveCalledSuitLead(seat);
    // Certain signs come before guesses: a card that reveals the partner, or a side already known,
    // ends the work. Only then are discarded points and an overtaken trump read as hints.
    if (RevealPartnerByCards(seat) || RevealPartner(seat) || IsPartyKnown(seat))
        return;
    if (ObserveDiscardedPoints(seat) || ObserveRepeatedPoints(seat))
        return;
    ObserveTrumpOvertake(seat);
}

int SchafkopfComputerBase::GetPointTarget(int seat) {
    if (!IsSeat(seat))
        return 0;
    const bool tout = IsTout();
    const int points = GetPartyPoints(seat);
    int target = 0;
    // The declarer's side needs 61 of the 120 points, so with 40 taken the target is 21. In a tout
    // it needs all 120, and the opponents' target stays at 1 whatever they have taken.
    if (seats[seat].inDeclarerParty)
        target = (tout ? 120 : 61) - points;
    else
        target = tout ? 1 : 60 - points;
    return target < 0 ? 0 : target;
}

// Adds one case to the base class: the declarer answers the first lead of the called suit while
// its Ace is still out. He then counts on the partner only if fewer than two cards of the suit
// have been played.
bool SchafkopfComputerBase::ShouldPlayForPartner(int card, bool trumped) {
    const int led = IsSeat(leader) ? trickCards[leader] : 0;
    if (!ArePartiesKnown() && !IsSoloGame() && seatToMove != leader && calledSuit >= 0 &&
        IsCardCode(led) && GetSuitGroup(led) == calledSuit && !WasGroupLed(calledSuit) &&
        !IsCardPlayed(calledSuit * 8 + 8, false) && declarer == seatToMove)
        return CountPlayedInGroup(calledSuit) < 2;
    return ComputerPlayer::ShouldPlayForPartner(card, trumped);
}

// The called suit counts as endangered for an opponent who plays just before the declarer while
// few of its cards are gone, at most 3 in position 3. Position 4 is left out because the next seat
// has then already played.
bool SchafkopfComputerBase::IsGroupEndangered(int group) {
    const int position = GetTrickPosition(seatToMove);
    if (position >= 1 && position <= 3 && IsSeat(seatToMove) &&
        !seats[seatToMove].inDeclarerParty && calledSuit >= 0 && group == calledSuit &&
        NextSeat(seatToMove) == declarer && CountPlayedInGroup(calledSuit) <= position)
        return true;
    return ComputerPlayer::IsGroupEndangered(group);
}

int SchafkopfComputerBase::CalledAceSitsBehind(int seat) {
    if (!IsSeat(seat) || !IsSeat(leader) || !IsCallGame() || Rules().noCalledAceRules ||
        ArePartiesKnown() || calledSuit < 0 || leader != declarer)
        return 0;
    const int led = trickCards[leader];
    if (!IsCardCode(led) || GetSuitGroup(led) != calledSuit)
        return 0;
    // Walks from the given seat, itself included, up to the leader and looks into the real hands.
    // With leader 0 and seat 2 it checks seats 2 and 3. The counter n ends the walk even if the
    // leader is never reached.
    for (int s = seat, n = 0; s != leader && n < kSeatCount; s = NextSeat(s), ++n)
        if (IsCardInHand(s, calledSuit * 8 + 8))
            return 10;
    return 0;
}
