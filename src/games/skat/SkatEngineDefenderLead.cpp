// The defender on lead in Grand and suit games: with the stronger trumps it draws the
// declarer's, against a Grand it cashes its Aces through the declarer, it leads masters and
// short suits, and otherwise a low card that gives the declarer nothing. Also the low and
// top cards that following and discarding fall back on.
#include "games/skat/SkatClaim.h"
#include "games/skat/SkatEngineDefender.h"

using namespace skat_defender;

namespace {

// The lowest rank that still counts as a low card to lead.
constexpr int kHighestLowRank = kKingRank;

// Grand: when every Jack left is the seat's the declarer has no trump, so a suit he lacks
// wins; three or four Jacks with none played are drawn from the top.
bool LeadWithJacks(DefenderPlay& p) {
    if (p.SuitGame())
        return false;
    if (p.JacksPlayed() + p.Jacks() == 4)
        for (int suit = 0; suit < 4; ++suit)
            if (p.Held(suit) > 0 && p.IsVoid(p.DeclarerSeat(), suit))
                return p.Play(p.Highest(suit));
    return p.Jacks() >= 3 && p.JacksPlayed() == 0 && p.PlayHighestJack();
}

// The seat's master trumps: its Jacks from the Club Jack down; with every Jack accounted for,
// also its top trump-suit cards as long as they run Ace, Ten, King ... without a gap.
int MasterTrumps(DefenderPlay& p) {
    int masters = p.MasterJacks();
    if (masters + p.JacksPlayed() != 4)
        return masters;
    int last = -1;
    for (int i = 0; i < p.HandSize(); ++i)
        if (SuitOf(p.Card(i)) == p.TrumpSuit())
            last = i;
    if (last < 0 || IsJack(p.Card(last)))
        return masters;
    for (int rank = kAceRank; last >= 0 && p.Card(last) == CardOf(p.TrumpSuit(), rank);
         --rank, --last)
        ++masters;
    return masters;
}

// Suit game: the seat draws trumps when its masters cover the trumps still out (O), or half
// of them when more than two are out.
bool LeadTrumps(DefenderPlay& p) {
    if (!p.SuitGame() || p.IsVoid(p.DeclarerSeat(), p.TrumpSuit()))
        return false;
    const int own = p.Held(p.TrumpSuit()) + p.Jacks();
    const int out = 11 - p.PlayedCount(p.TrumpSuit()) - p.JacksPlayed() - own;
    if (own <= 0 || out <= 0 || own < out)
        return false;
    const int masters = MasterTrumps(p);
    if (masters < out && !(out > 2 && 2 * masters >= out))
        return false;
    return p.Jacks() > 0 ? p.PlayHighestJack() : p.Play(p.Highest(p.TrumpSuit()));
}

// The declarer plays next: against a Grand a bare-topped Ace first; with no known void of the
// declarer, a long suit, from its masters first.
bool LeadThroughDeclarer(DefenderPlay& p) {
    if (!p.DeclarerPlaysNext())
        return false;
    if (!p.SuitGame())
        for (int suit = 0; suit < 4; ++suit)
            if (RankOf(p.Card(p.Highest(suit))) == kAceRank)
                return p.Play(p.Highest(suit));
    if ((p.State().voidSuits[p.DeclarerSeat()] & 0x0F) != 0)
        return false;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int suit = 0; suit < 4; ++suit) {
            if (suit == p.TrumpSuit() || p.Held(suit) == 0)
                continue;
            const int masters = p.MasterCards(suit);
            if ((pass == 1 && masters == 0) || 2 * p.Held(suit) + p.PlayedCount(suit) <= 5)
                continue;
            if (pass == 2 && masters > 1) {
                const int top = p.Highest(suit);
                return p.Play(IsTenOrAce(p.Card(top)) ? p.Below(top) : top);
            }
            if (p.DefenderLeadTop(suit))
                return true;
        }
    }
    return false;
}

// Whether every card of the suit above this one is gone.
bool IsMaster(DefenderPlay& p, int card) {
    for (int rank = RankOf(card) + 1; rank <= kAceRank; ++rank)
        if (!p.Gone(CardOf(SuitOf(card), rank)))
            return false;
    return true;
}

// A side suit topped by a master, unless its Ten or Ace would only be ruffed.
bool LeadMaster(DefenderPlay& p) {
    for (int suit = 0; suit < 4; ++suit) {
        const int top = p.Card(p.Highest(suit));
        if (suit == p.TrumpSuit() || !IsCard(top) || !IsMaster(p, top))
            continue;
        if (IsTenOrAce(top) && p.IsVoid(p.DeclarerSeat(), suit))
            continue;
        return p.PlayCard(top);
    }
    return false;
}

// A suit the declarer lacks, or one nearly spent: a card below the Ten gives him little.
bool LeadLowOfSpentSuit(DefenderPlay& p) {
    for (int suit = 0; suit < 4; ++suit) {
        if (p.Held(suit) == 0)
            continue;
        const int jack = CardOf(suit, kJackRank);
        const int seen = p.PlayedCount(suit) + p.Played(jack) + p.Held(suit) + p.HoldsCard(jack);
        if (!p.IsVoid(p.DeclarerSeat(), suit) && seen <= 6)
            continue;
        for (int i = p.Highest(suit); i >= 0; i = p.Below(i))
            if (RankOf(p.Card(i)) < kTenRank)
                return p.Play(i);
    }
    return false;
}

bool LeadLast(DefenderPlay& p) {
    if (p.DeclarerPlaysNext())
        return p.DefenderLeadShort(1) || p.DefenderLowLead();
    if (!p.SuitGame() && (p.DefenderLeadShort(1) || p.DefenderLeadShort(2)))
        return true;
    return p.DefenderLowLead();
}

// Without a trick against Schwarz or Ouvert, a card may go only where it cannot cost the
// trick that still might fall: walking the suit from the Ace down beside the seat's own cards.
bool IsSafeAgainstSchwarz(DefenderPlay& p, int index) {
    const int suit = SuitOf(p.Card(index));
    const int held = p.Held(suit);
    const int played = p.PlayedCount(suit);
    const int lowest = p.Lowest(suit);
    int current = p.Highest(suit);
    for (int rank = kAceRank; rank >= kSevenRank && current >= 0; --rank) {
        const int card = CardOf(suit, rank);
        if (p.Played(card))
            continue;
        if (card == p.Card(current)) {
            if (current == lowest || rank < kTenRank)
                return true;
            current = p.Below(current);
            continue;
        }
        const int below = current - lowest;
        if (2 * held + played - below < 7)
            return false;
    }
    return true;
}

} // namespace

bool DefenderPlay::DefenderCard() {
    if (!Leading())
        return DefenderFollow();
    return LeadWithJacks(*this) || LeadTrumps(*this) || LeadThroughDeclarer(*this) ||
           (!DeclarerPlaysNext() && SuitGame() && (DefenderLeadShort(1) || DefenderLeadShort(2))) ||
           LeadMaster(*this) || LeadLowOfSpentSuit(*this) || LeadLast(*this);
}

bool DefenderPlay::DefenderLeadTop(int suit) {
    const int top = Highest(suit);
    if (top < 0)
        return false;
    if (RankOf(Card(top)) == kTenRank && !Gone(CardOf(suit, kAceRank)))
        return Held(suit) >= 3 && Play(Lowest(suit));
    return Play(top);
}

bool DefenderPlay::DefenderLeadShort(int length) {
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == TrumpSuit() || IsVoid(DeclarerSeat(), suit) || Held(suit) != length)
            continue;
        const int top = Highest(suit);
        const int card = Card(top);
        const bool aceOut = !Played(CardOf(suit, kAceRank));
        if (length == 1) {
            // In a suit game even a bare Ten is led from a singleton.
            if (RankOf(card) == kTenRank && aceOut && !SuitGame())
                continue;
            return Play(top);
        }
        if (RankOf(card) == kAceRank || (RankOf(card) == kTenRank && !aceOut))
            return Play(top);
        if (RankOf(card) == kTenRank)
            continue;
        int rank = kAceRank;
        while (rank > RankOf(card) && Played(CardOf(suit, rank)))
            --rank;
        return Play(rank == RankOf(card) ? top : Lowest(suit));
    }
    return false;
}

bool DefenderPlay::DefenderLowLead() {
    const bool noTrumpToDraw = Jacks() == 0 || (SuitGame() && Held(TrumpSuit()) == 0);
    if (SchwarzOrOuvert() && !DefendersHaveTrick() && noTrumpToDraw)
        return DefenderTrumpOrSafe();
    for (int rank = kSevenRank; rank <= kHighestLowRank; ++rank)
        if (DefenderCardOfRank(true, rank, false))
            return true;
    return DefenderTrumpOrSafe();
}

bool DefenderPlay::DefenderTrumpOrSafe() {
    if (SuitGame() && Lowest(TrumpSuit()) >= 0)
        return Play(Lowest(TrumpSuit()));
    if (Jacks() > 0)
        return PlayLowestJack();
    for (int suit = 0; suit < 4; ++suit) {
        if (Held(suit) == 0)
            continue;
        if (IsVoid(DeclarerSeat(), suit) || Held(suit) + PlayedCount(suit) == 7)
            return Play(Lowest(suit));
    }
    if (SchwarzOrOuvert() && !DefendersHaveTrick() && State().claimDepth < 4) {
        int unsafe = -1;
        if (!IsClaimSecure(Game(), State(), &unsafe))
            for (int suit = 0; suit < 4; ++suit)
                if (suit != unsafe && Held(suit) > 0)
                    return Play(Lowest(suit));
    }
    return Play(0);
}

bool DefenderPlay::DefenderCardOfRank(bool tenCheck, int rank, bool force) {
    for (int i = 0; i < HandSize(); ++i) {
        const int card = Card(i);
        if (IsJack(card) || RankOf(card) != rank || SuitOf(card) == TrumpSuit())
            continue;
        // A card that guards the Ten above it stays while the Ace is out.
        const int suit = SuitOf(card);
        const int ace = CardOf(suit, kAceRank);
        if (tenCheck && Card(i + 1) == CardOf(suit, kTenRank) && !Played(ace) && !HoldsCard(ace))
            continue;
        if (force || DeclarerContract() < 32)
            return Play(i);
        if (DefendersHaveTrick()) {
            if (DefenderTrumpCheck())
                return true;
            return Play(i);
        }
        if (IsSafeAgainstSchwarz(*this, i))
            return Play(i);
    }
    return false;
}

bool DefenderPlay::DefenderTrumpCheck() {
    if (!HoldsJack(TrumpSuit()))
        return false;
    int tensAndAces = 0;
    for (int i = 0; i < HandSize(); ++i)
        tensAndAces += SuitOf(Card(i)) == TrumpSuit() && IsTenOrAce(Card(i));
    if (tensAndAces == 0 || JacksPlayed() / 2 + Held(TrumpSuit()) - tensAndAces > 1)
        return false;
    return DefenderTopCard(TrumpSuit(), true);
}

bool DefenderPlay::DefenderTopCard(int suit, bool force) {
    if (!force && (suit == TrumpSuit() || Held(suit) == 0))
        return false;
    const int top = Highest(suit);
    return IsTenOrAce(Card(top)) && Play(top);
}
