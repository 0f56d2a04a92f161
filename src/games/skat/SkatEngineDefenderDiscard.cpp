// The defender who cannot follow: it gives points to a partner who wins the trick, ruffs the
// declarer's tricks worth having (over-ruffing from the top where that keeps its trumps
// working) and otherwise throws its lowest card.
#include "games/skat/SkatEngineDefender.h"

using namespace skat_defender;

namespace {

// A Grand keeps its Aces and Tens for last when it has nothing better to give.
constexpr int kLowFirst[] = {kKingRank, kQueenRank, 3, 2, kSevenRank, kAceRank, kTenRank};

// Whether a card played after the lead takes the trick from the card led.
bool Beats(const DefenderPlay& play, int card, int led) {
    if (!IsCard(card) || !IsCard(led))
        return false;
    if (IsJack(led))
        return IsJack(card) && card > led;
    if (IsJack(card))
        return true;
    if (SuitOf(card) == SuitOf(led))
        return card > led;
    return play.IsTrump(card);
}

// Whether the card is the highest of its suit still in play: from the Ace down, played cards
// are passed (except `stillOut`, a card on the table that still counts against it).
bool IsMaster(const DefenderPlay& play, int card, int stillOut) {
    const int suit = SuitOf(card);
    for (int rank = kAceRank; rank >= kSevenRank; --rank) {
        const int walked = CardOf(suit, rank);
        if (walked != card && play.Played(walked) && walked != stillOut)
            continue;
        return walked == card;
    }
    return false;
}

bool HoldsRank(const DefenderPlay& play, int rank) {
    for (int i = 0; i < play.HandSize(); ++i)
        if (!IsJack(play.Card(i)) && RankOf(play.Card(i)) == rank)
            return true;
    return false;
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

bool DefenderPlay::DefenderDiscard() {
    if (Second())
        return DefenderDiscardSecond();
    const int led = Led();
    const int declarer = DeclarerCard();
    // Third to play: the middle card is the partner's when the declarer led, else the declarer's.
    const int middle = PartnerLed() ? declarer : PartnerCard();
    const bool partnerBetter =
        PartnerLed() ? !Beats(*this, middle, led) : Beats(*this, middle, led);
    if (partnerBetter && DefenderSchmier())
        return true;
    if (!partnerBetter) {
        // A ruffing declarer makes its trump the suit the trick is judged by.
        const int reference = IsTrump(declarer) ? SuitOf(declarer) : SuitOf(led);
        const bool canRuff = (SuitGame() && Held(TrumpSuit()) > 0) || Jacks() > 0;
        const int points = TrickPoints();
        if (canRuff && (points > 6 || (SchwarzOrOuvert() && !DefendersHaveTrick()))) {
            if (IsJack(declarer)) {
                if (DefenderOverJack(1 << SuitOf(declarer)))
                    return true;
            } else if (SuitGame()) {
                if (DefenderTrumpFromTop(TrumpSuit()))
                    return true;
            } else if (PlayLowestJack()) {
                return true;
            }
        } else if (canRuff && !IsJack(declarer)) {
            const int ts = TrumpSuit();
            if (SuitGame() && reference != ts && points > 2 && Jacks() == 0 && Held(ts) > 2 &&
                JacksPlayed() == 0 && PlayedCount(ts) == 0 && Play(Highest(ts)))
                return true;
        } else if (canRuff && Jacks() + State().trickNumber == 11 && !HoldsJack(kClubs)) {
            if (DefenderOverJack(1 << SuitOf(declarer)))
                return true;
        }
    }
    return DefenderLowLead();
}

bool DefenderPlay::DefenderOverJack(int suitMask) {
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        if ((1 << suit) > suitMask && HoldsJack(suit))
            return suit == kHearts ? PlayLowestJack() : PlayHighestJack();
    }
    return DefenderLowLead();
}

bool DefenderPlay::DefenderTrumpFromTop(int trumpSuit) {
    if (Held(trumpSuit) == 0)
        return PlayLowestJack();
    const int top = Highest(trumpSuit);
    const int x = Card(top);
    const int declarer = DeclarerCard();
    const bool trumpD = IsCard(declarer) && SuitOf(declarer) == trumpSuit;
    if (Jacks() + JacksPlayed() == 4 && IsMaster(*this, x, trumpD ? declarer : 0)) {
        // The declarer still to play (its card not on the table) may ruff above a small one.
        if (!IsCard(declarer) || !trumpD || Below(top) < 0)
            return Play(Lowest(trumpSuit));
        return Play(top);
    }
    if (trumpD && declarer > x)
        return Jacks() > 0 ? PlayLowestJack() : DefenderLowLead();
    return Play(top);
}

bool DefenderPlay::DefenderSchmier() {
    const int ts = TrumpSuit();
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        const int ten = CardOf(suit, kTenRank);
        if (suit != ts && Held(suit) == 1 && HoldsCard(ten) && !Played(CardOf(suit, kAceRank)))
            return PlayCard(ten);
    }

    const int points = DefendersPoints();
    const int trumpAce = CardOf(ts, kAceRank);
    const int trumpTen = CardOf(ts, kTenRank);
    if (SuitGame() && (HoldsCard(trumpTen) || HoldsCard(trumpAce))) {
        const int top = Highest(ts);
        const bool ace = Card(top) == trumpAce;
        const int others = Held(ts) + Jacks() - int(HoldsCard(trumpTen)) - int(HoldsCard(trumpAce));
        const bool aceOut = !Played(trumpAce) && !HoldsCard(trumpAce);
        const int higherOut = 4 - JacksPlayed() - Jacks() + (aceOut ? 1 : 0);
        if ((InRange(points, ace ? 49 : 50, 59) || others < higherOut) && Play(top))
            return true;
    }

    for (int pass = 0; pass < 4; ++pass) {
        for (int suit = kDiamonds; suit <= kClubs; ++suit) {
            const int ace = CardOf(suit, kAceRank);
            const int ten = CardOf(suit, kTenRank);
            bool fits = false;
            switch (pass) {
            case 0:
                fits = IsVoid(DeclarerSeat(), suit);
                break;
            case 1:
                fits = Held(suit) + PlayedCount(suit) == 7;
                break;
            case 2:
                fits = HoldsCard(ace) && HoldsCard(ten);
                break;
            default:
                fits = HoldsCard(ten) && !HoldsCard(ace) && !Played(ace);
                break;
            }
            if (fits && DefenderTopCard(suit, false))
                return true;
        }
    }

    const bool withTen = HoldsRank(*this, kTenRank);
    const bool withAce = HoldsRank(*this, kAceRank);
    if (((withTen && (InRange(points, 50, 59) || InRange(points, 80, 89))) ||
         (withAce && (InRange(points, 49, 59) || InRange(points, 79, 89)))) &&
        (DefenderCardOfRank(false, kAceRank, false) || DefenderCardOfRank(false, kTenRank, false)))
        return true;

    if (SuitGame() || State().trickNumber > 8) {
        for (int rank = kAceRank; rank >= kSevenRank; --rank)
            if (DefenderCardOfRank(false, rank, false))
                return true;
    } else {
        for (int rank : kLowFirst)
            if (DefenderCardOfRank(false, rank, false))
                return true;
    }

    if (SuitGame()) {
        // Keep the top trumps: give the card as many places below the last as the seat holds
        // masters, but only while that stays in the last card's suit.
        int masters = MasterJacks();
        if (masters + JacksPlayed() == 4)
            masters += MasterCards(ts);
        const int last = HandSize() - 1;
        int chosen = -1;
        if (last == masters + 1)
            chosen = 0;
        else if (last - masters >= 0 && SuitOf(Card(last - masters)) == SuitOf(Card(last)))
            chosen = last - masters;
        if (chosen >= 0 && (IsJack(Card(chosen)) ? PlayLowestJack() : Play(chosen)))
            return true;
    } else if (Jacks() == 0) {
        for (int rank : kLowFirst)
            if (DefenderCardOfRank(false, rank, true))
                return true;
    }
    // A seat left with trump-suit cards alone and no Jack still plays: its low lead.
    return PlayLowestJack() || DefenderLowLead();
}

bool DefenderPlay::DefenderDiscardSecond() {
    const int led = Led();
    const int ledSuit = SuitOf(led);
    const int ts = TrumpSuit();
    const int third = NextEngineSeat(Seat());
    const bool unbeaten = !SchwarzOrOuvert() || DefendersHaveTrick();

    // The last resort: ruff from the top, or give a Jack, or throw low.
    auto ruffOrLow = [&]() {
        if (SuitGame() && Held(ts) > 0)
            return DefenderTrumpFromTop(ts);
        return Jacks() > 0 ? PlayLowestJack() : DefenderLowLead();
    };

    if (IsJack(led)) {
        if (PartnerLed()) {
            const bool higherPlayed = (PlayedJackMask() >> (ledSuit + 1)) != 0;
            return higherPlayed ? DefenderLowLead() : DefenderSchmier();
        }
        if (PlayedJackMask() == 1 && unbeaten)
            return DefenderSchmier();
        return DefenderLowLead();
    }

    const bool thirdVoid = IsVoid(third, ledSuit);
    if (!thirdVoid && DeclarerLed()) {
        if (IsTenOrAce(led) || !unbeaten)
            return ruffOrLow();
        for (int rank = RankOf(led) + 1; rank <= kAceRank; ++rank)
            if (!Played(CardOf(ledSuit, rank)))
                return DefenderSchmier();
        if (SuitGame() && ledSuit == ts)
            return JacksPlayed() == 4 ? DefenderLowLead() : DefenderSchmier();
        const int played = PlayedCount(ledSuit);
        const bool low = SuitGame() ? PlayedCount(ts) + JacksPlayed() > 9 || played != 7 ||
                                          IsMarkedWithoutJacks(third)
                                    : JacksPlayed() == 4 || played != 7;
        return low ? DefenderLowLead() : DefenderSchmier();
    }

    if (!thirdVoid && PartnerLed() && PlayedCount(ledSuit) <= 4) {
        bool master = false;
        for (int rank = kAceRank; rank >= kSevenRank; --rank) {
            if (rank == RankOf(led)) {
                master = true;
                break;
            }
            if (!Played(CardOf(ledSuit, rank)))
                break;
        }
        if (master && (ledSuit != ts || JacksPlayed() == 4) && DefenderSchmier())
            return true;
        if (RankOf(led) == kTenRank || !Played(CardOf(ledSuit, kTenRank)) ||
            !Played(CardOf(ledSuit, kAceRank)) || !unbeaten)
            return ruffOrLow();
        return DefenderLowLead();
    }

    if (PartnerLed()) {
        // The declarer plays last and takes what it can: keep points back.
        if (!IsTenOrAce(led)) {
            for (int rank = kKingRank; rank >= kSevenRank; --rank)
                if (DefenderCardOfRank(true, rank, false))
                    return true;
            return DefenderTrumpOrSafe();
        }
        if (Jacks() > 0)
            return PlayHighestJack();
        if (SuitGame() && Held(ts) > 0) {
            if (JacksPlayed() == 4) {
                const int top = Highest(ts);
                return Play(IsMaster(*this, Card(top), 0) ? top : Lowest(ts));
            }
            return Play(Lowest(ts));
        }
        return DefenderLowLead();
    }

    // The partner plays last and can ruff.
    if (unbeaten) {
        if (!SuitGame()) {
            if (JacksPlayed() + Jacks() < 3 && (Jacks() != 1 || JackMask() > 2) &&
                !IsMarkedWithoutJacks(DeclarerSeat()) && DefenderSchmier())
                return true;
        } else if (!IsVoid(PartnerSeat(), ts) && !IsMarkedWithoutJacks(DeclarerSeat()) &&
                   DefenderSchmier()) {
            return true;
        }
    }
    return ruffOrLow();
}
