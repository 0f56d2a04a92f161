// The proof behind a claim of the remaining tricks: whether a seat's own cards take every trick
// still to come, however the cards out lie between the other three hands and however those
// seats play. The claimer cannot see where the cards out are, so nothing here reads who holds
// them: a partner's cards count as out like an opponent's, and a seat that is void in a suit is
// always assumed to hold a trump.
#include "engine/ReasonCodes.h"
#include "games/schafkopf/SchafkopfComputerBase.h"

namespace {

// The cards of one side of the proof: the claimer's own, or every card out.
struct CardSet {
    int cards[kSeatCount * kHandPlaces] = {};
    int count = 0;

    void Add(int card) { cards[count++] = card; }
};

} // namespace

// A card out beats the seat's led card when it is a trump on a plain card, or a higher card of
// the led card's own group (the trump group, or the suit).
bool SchafkopfComputerBase::BeatsLedCard(int card, int led) {
    const bool trump = IsTrump(card);
    if (trump != IsTrump(led))
        return trump;
    if (GetSuitGroup(card) != GetSuitGroup(led))
        return false;
    return card != led && IsCardHigher(card, led);
}

// With the seat on lead for every trick left: the trumps out must all fall to the seat's top
// trumps (each lead of a trump above every trump out takes one of them at least), and in each
// suit the seat's cards must be above every card out of the suit, or its cards above all of
// them must be at least as many as the cards out, so that those go first. Once the trumps are
// drawn nobody can ruff a suit card.
bool SchafkopfComputerBase::OwnCardsTakeEveryLead(const int* own, int ownCount, const int* out,
                                                  int outCount) {
    auto masters = [&](int group, int* held, int* outOfGroup) {
        int top = 0;
        *held = 0;
        *outOfGroup = 0;
        for (int i = 0; i < outCount; ++i)
            *outOfGroup += GetSuitGroup(out[i]) == group ? 1 : 0;
        for (int i = 0; i < ownCount; ++i) {
            if (GetSuitGroup(own[i]) != group)
                continue;
            ++*held;
            bool above = true;
            for (int j = 0; j < outCount && above; ++j)
                above = GetSuitGroup(out[j]) != group || BeatsLedCard(own[i], out[j]);
            top += above ? 1 : 0;
        }
        return top;
    };
    int held = 0, groupOut = 0;
    const int topTrumps = masters(kTrumpGroup, &held, &groupOut);
    if (groupOut > 0 && topTrumps < groupOut)
        return false;
    for (int suit = 0; suit < 4; ++suit) {
        const int top = masters(suit, &held, &groupOut);
        if (top < held && top < groupOut)
            return false;
    }
    return true;
}

namespace {

// The seat's own cards, and every card in the other three hands.
void CollectHands(const SeatBlock* seats, int seat, CardSet* own, CardSet* out) {
    for (int s = 0; s < kSeatCount; ++s)
        for (int p = 0; p < kHandPlaces; ++p)
            if (IsCardCode(seats[s].hand[p]))
                (s == seat ? own : out)->Add(seats[s].hand[p]);
}

} // namespace

bool SchafkopfComputerBase::IsRestCertain(int seat) {
    if (!IsSeat(seat) || !IsSeat(leader))
        return false;
    CardSet own, out;
    CollectHands(seats, seat, &own, &out);
    // The current trick, from its leader: how far it got and who holds it so far.
    int played = 0;
    int last = leader;
    for (int s = leader, n = 0; n < kSeatCount && IsCardCode(trickCards[s]); s = NextSeat(s), ++n) {
        ++played;
        last = s;
    }
    if (played == kSeatCount) {
        // A complete trick waits to be put away: its winner leads the next one.
        if (GetTrickWinnerSoFar(last) != seat)
            return false;
    } else if (leader != seat) {
        return false; // another seat leads, or leads the trick the seat has not yet played to
    } else if (played > 0) {
        // The seat's card lies in the trick: it must hold against the seats still to play,
        // whatever they hold.
        if (GetTrickWinnerSoFar(last) != seat)
            return false;
        for (int i = 0; i < out.count; ++i)
            if (BeatsLedCard(out.cards[i], trickCards[seat]))
                return false;
        // Led alone, it is the first lead of the proof: every card out is still in the hands
        // of the three seats that follow, so the trick draws its group as any master's lead
        // does. Once another seat has followed, the cards it kept may be the ones that would
        // have to fall, so the cards still to be played count as out for the rest.
        if (played == 1)
            own.Add(trickCards[seat]);
    }
    return OwnCardsTakeEveryLead(own.cards, own.count, out.cards, out.count);
}

// The proof leads the top trumps while trumps are out and then each suit from its masters
// down; a seat that plays its proven rest in any other order may lead a card that a trump or
// a higher card out takes. So the seat leads its highest trump while it holds one (with the
// trumps drawn every trump it holds is a master), then the highest card of a suit. Each such
// lead beats every card out, so the proof still holds for the next trick.
int SchafkopfComputerBase::FindProvenLead(int seat) {
    if (!IsSeat(seat))
        return 0;
    CardSet own, out;
    CollectHands(seats, seat, &own, &out);
    auto master = [&](int card) {
        for (int i = 0; i < out.count; ++i)
            if (BeatsLedCard(out.cards[i], card))
                return false;
        return true;
    };
    auto legal = [&](int card) { return IsLegalCard(seat, card) == kCardLegal; };
    for (int group : {static_cast<int>(kTrumpGroup), 3, 2, 1, 0}) {
        int top = 0;
        for (int i = 0; i < own.count; ++i)
            if (GetSuitGroup(own.cards[i]) == group &&
                (top == 0 || IsCardHigher(own.cards[i], top)))
                top = own.cards[i];
        if (top != 0 && master(top) && legal(top))
            return top;
    }
    return 0;
}

bool SchafkopfComputerBase::PlayProvenRest(int seat) {
    if (!IsSeat(seat) || seat != leader || seat != seatToMove)
        return false;
    for (int s = 0; s < kSeatCount; ++s)
        if (IsCardCode(trickCards[s]))
            return false;
    if (!IsRestCertain(seat))
        return false;
    const int card = FindProvenLead(seat);
    return card != 0 && PlayIfLegal(seat, card, Reason(ReasonCode::SureWinner));
}
