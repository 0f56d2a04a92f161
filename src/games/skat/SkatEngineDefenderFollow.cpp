// The defender following a led card in Grand and suit games: it follows in the led suit or in
// trumps, takes what the declarer leaves, over-ruffs a declarer's Jack when the trick is worth
// it and smears points on its partner's tricks; a seat that cannot follow marks the suit void
// and leaves the card to the discard rules.
#include "games/skat/SkatEngineDefender.h"

using namespace skat_defender;

// Chooses a defender's card once another seat has led, by sending the trick to the trump rules,
// the plain-suit rules or the discard rules. FollowInTrumps and DefenderFollowSide split by who
// led and whether the seat plays second or third, then use shared steps that take, hold back or
// give up a card. Hand indexes are handed down between these steps and hold just until a card is
// played. Besides the played card, two marks reach the deal state: a suit the seat is void in, and
// overtakeMark, which DefenderPlayHigh reads.
bool DefenderPlay::DefenderFollow() {
    const int led = Led();
    const int ts = TrumpSuit();
    if (!IsJack(led)) {
        const int suit = SuitOf(led);
        if (Held(suit) == 0) {
            // Held leaves out Jacks, yet a Jack still follows a trump lead, so the seat is not
            // void while it has one.
            if (suit == ts && Jacks() > 0)
                return FollowInTrumps(ts);
            MarkVoid(suit);
            return DefenderDiscard();
        }
        return suit == ts ? FollowInTrumps(ts) : DefenderFollowSide(suit);
    }
    if (SuitGame()) {
        if (Jacks() > 0 || Held(ts) > 0)
            return FollowInTrumps(ts);
        // Reached with neither a Jack nor a trump-suit card, so the mark here means no trumps at
        // all.
        MarkVoid(ts);
        return DefenderDiscard();
    }
    switch (Jacks()) {
    case 0:
        return DefenderDiscard();
    case 2: {
        const bool clubJack = HoldsJack(kClubs);
        // The highest Jack goes in when it can win and is needed. Against the declarer's Diamond
        // Jack either Jack wins, so the lower does; under the Club Jack neither can.
        const bool high = (clubJack && DeclarerLed() && led != CardOf(kDiamonds, kJackRank)) ||
                          (!clubJack && led != CardOf(kClubs, kJackRank));
        return high ? PlayHighestJack() : PlayLowestJack();
    }
    default:
        return PlayHighestJack();
    }
}

bool DefenderPlay::FollowInTrumps(int trumpSuit) {
    const int led = Led();
    const int x = Highest(trumpSuit);
    // Just Jacks are left. The lowest beats a plain trump or the Diamond Jack and loses to the
    // Club Jack anyway; against the Heart or Spade Jack the lowest may fall short, so the highest
    // goes.
    if (x < 0) {
        const bool high = led == CardOf(kHearts, kJackRank) || led == CardOf(kSpades, kJackRank);
        return high ? PlayHighestJack() : PlayLowestJack();
    }
    const int d = DeclarerCard();
    const int r = PartnerCard();
    const int top = Card(x);
    // For a seat playing third against a declarer's card that is no Jack: below 7 points no Jack
    // is spent, and from 7 up one is spent only when the top trump does not beat the declarer's
    // card.
    auto common = [&] {
        if (TrickPoints() < 7)
            return DefenderPlayHigh(trumpSuit, x);
        if (IsCard(d) && !IsJack(d) && d < top)
            return Play(x);
        if (Jacks() == 0)
            return DefenderSmear(trumpSuit);
        return PlayLowestJack();
    };
    if (PartnerLed() && !Third())
        return DefenderTrumpSecond(x, trumpSuit);
    if (DeclarerLed() && !Third())
        return DefenderTrumpAfterDeclarer(x, trumpSuit);
    if (DeclarerLed()) {
        // A partner without trumps cannot have beaten the declarer's, so its card need not be
        // compared.
        if (IsVoid(PartnerSeat(), trumpSuit))
            return IsJack(d) ? DefenderOvertrump() : common();
        if (IsJack(d)) {
            if (!IsJack(r))
                return DefenderOvertrump();
            return r >= d ? DefenderPlayHigh(trumpSuit, x) : DefenderSmear(trumpSuit);
        }
        const bool partnerHigher = IsJack(r) || (IsCard(r) && SuitOf(r) == trumpSuit && d < r);
        if (partnerHigher) {
            if (d >= top)
                return DefenderSmear(trumpSuit);
            // With no defenders' trick yet, the top trump goes in directly, without
            // DefenderPlayHigh's possible step down to the next card.
            if (SchwarzOrOuvert() && !DefendersHaveTrick())
                return Play(x);
            return DefenderPlayHigh(trumpSuit, x);
        }
        return common();
    }
    // The partner led and the declarer has followed.
    if (IsVoid(DeclarerSeat(), trumpSuit))
        return DefenderSmear(trumpSuit);
    if (IsJack(d)) {
        if (!IsJack(r))
            return DefenderOvertrump();
        return r >= d ? DefenderPlayHigh(trumpSuit, x) : DefenderSmear(trumpSuit);
    }
    return common();
}

// Spends a higher Jack on the declarer's Jack from 10 points up, else gives way through
// DefenderSmear. Any other Jack beats the Diamond Jack, so the lowest will do there; above that
// the lowest could lose. Against the Spade Jack with Diamond and Club Jacks held, the mask 9 >> 3
// is 1 and the Club Jack is played.
bool DefenderPlay::DefenderOvertrump() {
    const int d = DeclarerCard();
    if (TrickPoints() > 9 && IsJack(d) && (JackMask() >> (SuitOf(d) + 1)) != 0)
        return SuitOf(d) == kDiamonds ? PlayLowestJack() : PlayHighestJack();
    return DefenderSmear(TrumpSuit());
}

// The caller has made sure the suit is held, so the highest and lowest index are both valid.
bool DefenderPlay::DefenderFollowSide(int suit) {
    const int n = Held(suit);
    const int q = Highest(suit);
    const int g = PlayedCount(suit);
    const int low = Lowest(suit);
    const int top = Card(q);
    const int led = Led();
    const int d = DeclarerCard();
    const int r = PartnerCard();
    // At least as high in the trick: a card of the led suit beats a discard, never a trump.
    auto notBelow = [&](int a, int b) {
        if (!IsCard(a) || IsTrump(a) || SuitOf(a) != suit)
            return false;
        return !IsTrump(b) && (SuitOf(b) != suit || a >= b);
    };
    if (n == 1)
        return Play(q);
    if (IsVoid(DeclarerSeat(), suit)) {
        // A declarer void in the suit may ruff, so the high card is risked only once the declarer
        // has thrown off without a trump.
        const bool ruffed = IsJack(d) || !IsCard(d) || (SuitGame() && IsTrump(d));
        return Play(Second() || ruffed ? low : q);
    }
    if (DeclarerLed() && Third()) {
        if (DefenderTakeAce(q, g, n))
            return true;
        if (IsTrump(r)) {
            // The partner has ruffed, so points are welcome. But when the Ace was led, a held Ten
            // is now the suit's highest card, and with fewer than 6 cards played or held the one
            // below it goes instead.
            const bool keepTop = IsTenOrAce(top) && g + n < 6 && led == CardOf(suit, kAceRank);
            return Play(keepTop && Below(q) >= 0 ? Below(q) : q);
        }
        const bool beaten = IsVoid(PartnerSeat(), suit) || notBelow(d, r);
        // The low card goes only when the declarer's card beats both the partner's and the seat's
        // best. With King led, Queen from the partner and Ten and Seven held, the Ten takes the
        // trick.
        return Play(beaten && notBelow(d, top) ? low : q);
    }
    if (PartnerLed() && !Third()) {
        // A suit has seven cards besides its Jack, so 4 played and 3 held leave the declarer none
        // to follow with, and it may ruff.
        if (g + n > 6 && (!SchwarzOrOuvert() || DefendersHaveTrick()))
            return Play(RankOf(top) == kAceRank && IsTenOrAce(r) ? q : low);
        // Looks for the highest unplayed rank. If the partner leads the Queen, the Ace is played,
        // the Ten is out and the seat's top is the King, the walk stops at the Ten and the low
        // card goes.
        for (int rank = kAceRank; rank >= kSevenRank; --rank) {
            if (rank == RankOf(top))
                return Play(q);
            if (Played(CardOf(suit, rank)))
                continue;
            // A higher card still out may take the partner's card: keep the high one.
            return Play(RankOf(r) < rank ? low : q);
        }
        return Play(q);
    }
    if (DefenderTakeAce(q, g, n))
        return true;
    if (PartnerLed()) // the declarer has followed; the seat is third
        return Play(IsTrump(d) || (notBelow(d, led) && notBelow(d, top)) ? low : q);
    return Play(notBelow(d, top) ? low : q);
}

// Decides how an Ace on top is used early in a suit. False leaves the choice to the caller's later
// rules, which may still play the Ace.
bool DefenderPlay::DefenderTakeAce(int place, int playedCount, int heldCount) {
    if (DeclarerContract() >= 32 && !DefendersHaveTrick())
        return false;
    if (Second()) {
        // From 49 points the Ace's 11 reach the 60 that defeat the declarer, so the Ace must not
        // be held back; DefenderFollowSide then plays it.
        const int points = TrickPoints() + DefendersPoints();
        if (points >= 49 && points <= 59)
            return false;
    }
    if (RankOf(Card(place)) != kAceRank || playedCount >= 3)
        return false;
    // In a Grand a longer holding goes on only with enough Jacks accounted for: two held and one
    // played give 5, one held and two played only 4.
    if (heldCount > 2 && (SuitGame() || 2 * Jacks() + JacksPlayed() < 5))
        return false;
    const int below = Below(place);
    // Ace and King play the King and keep the Ace; Ace and Ten play the Ace, which leaves the Ten
    // as the suit's highest.
    return Play(below >= 0 && RankOf(Card(below)) != kTenRank ? below : place);
}

// Plays the top card, or the one below it when no Jack is out elsewhere and the top is the suit's
// highest remaining card, so it can wait for a later trick.
bool DefenderPlay::DefenderPlayHigh(int suit, int place) {
    const int card = Card(place);
    const bool allJacksKnown = Jacks() + JacksPlayed() == 4;
    if (allJacksKnown && IsTenOrAce(card) && Held(suit) > 1 &&
        (RankOf(card) == kAceRank || Gone(CardOf(suit, kAceRank)))) {
        // The next card down must be of the same suit; without one the top card is played.
        const int below = Below(place);
        if (below >= 0) {
            const int lower = Card(below);
            const int d = DeclarerCard();
            const bool underD = IsJack(d) || (IsCard(d) && SuitOf(d) == suit && lower < d);
            // With the mark set, a King under the declarer's Ten is not enough and the Ace goes
            // in; a Nine in the King's place would still be played.
            const bool keepOvertake =
                underD && State().overtakeMark != 0 && RankOf(lower) >= kQueenRank;
            if (!keepOvertake)
                return Play(below);
        }
    }
    return Play(place);
}

// Gives up the lowest trump-suit card, or a Jack where that card would be a Ten or Ace worth more
// than the Jack.
bool DefenderPlay::DefenderSmear(int suit) {
    const int d = DeclarerCard();
    const int jacks = Jacks();
    if (DeclarerContract() >= 32 && !DefendersHaveTrick() && jacks > 0) {
        if (IsCard(d) && !IsJack(d))
            return PlayLowestJack();
        if (JackMask() > (1 << suit))
            return PlayHighestJack();
    }
    const int low = Lowest(suit);
    if (low < 0)
        return PlayLowestJack();
    const int card = Card(low);
    if (RankOf(card) < kTenRank || jacks == 0)
        return Play(low);
    const int played = JacksPlayed();
    if (!IsVoid(PartnerSeat(), suit)) {
        const int ace = CardOf(suit, kAceRank);
        const bool aceOut = !Played(ace) && !HoldsCard(ace);
        // Here keep refers to the Jack: a lone master Jack stays and the Ten or Ace is played.
        const bool keep = MasterJacks() == 1 && jacks == 1 &&
                          (played < 2 || (RankOf(card) == kTenRank && aceOut));
        return keep ? Play(low) : PlayLowestJack();
    }
    const int k = MasterCards(suit) + jacks;
    // At least one Jack is held here, so k below 2 means one Jack and no master card. With Jack
    // and Ten while the Ace is out, the Ten goes; with Jack and Ace, k is 2 and the Jack goes.
    const bool keep = k < 2 && (jacks <= 4 - played - jacks || k == 1);
    return keep ? Play(low) : PlayLowestJack();
}

bool DefenderPlay::DefenderTrumpSecond(int place, int trumpSuit) {
    const int led = Led();
    if (IsJack(led)) {
        bool higherOut = false;
        // A higher Jack in the seat's own hand counts as out too, since only played ones are
        // passed.
        for (int suit = SuitOf(led) + 1; suit < 4; ++suit)
            higherOut = higherOut || !Played(CardOf(suit, kJackRank));
        return higherOut ? DefenderSmear(trumpSuit) : Play(place);
    }
    if (Jacks() + JacksPlayed() == 4) {
        for (int rank = kAceRank; rank >= kSevenRank; --rank) {
            if (rank == RankOf(led))
                return Play(place); // the partner's card is the master
            if (!Played(CardOf(trumpSuit, rank)))
                break;
        }
    }
    return DefenderSmear(trumpSuit);
}

// The declarer led trumps and the partner plays last, so the seat weighs beating the card now
// against leaving it to the partner.
bool DefenderPlay::DefenderTrumpAfterDeclarer(int place, int trumpSuit) {
    const int d = DeclarerCard();
    const int x = Card(place);
    const int low = Lowest(trumpSuit);
    const int jacks = Jacks();
    if (!IsJack(d)) {
        if (jacks == 0)
            return d < x ? DefenderPlayHigh(trumpSuit, place) : Play(low);
        if (IsTenOrAce(d))
            return PlayLowestJack();
        if (d < x) {
            // Must be set before the call, because DefenderPlayHigh reads it to avoid stepping
            // down below the declarer's card.
            State().overtakeMark = 1;
            return DefenderPlayHigh(trumpSuit, place);
        }
        return Play(low);
    }
    const int played = JacksPlayed();
    if ((JackMask() >> (SuitOf(d) + 1)) != 0) {
        if (SuitOf(d) != kDiamonds)
            return PlayHighestJack();
        const int trumps = Held(trumpSuit) + jacks;
        // Three trumps may still give up the Ten; the Ace wants fewer.
        const bool fewTrumps = trumps < 3 || (trumps == 3 && RankOf(x) == kTenRank);
        // With an early Diamond Jack led, a short holding offers its Ten or Ace and keeps the
        // Jack; the partner has yet to play.
        const bool cash = jacks == 1 && played == 1 && IsTenOrAce(x) &&
                          PlayedCount(trumpSuit) + played <= 2 && fewTrumps;
        return cash ? Play(place) : PlayLowestJack();
    }
    if (!IsTenOrAce(x))
        return Play(low);
    if (SuitOf(d) >= kSpades || PlayedJackMask() > 14)
        return DefenderSmear(trumpSuit);
    // The seat cannot beat this Diamond or Heart Jack. Its Ten or Ace is offered, except when
    // three Jacks are played, the partner is not marked as without Jacks and the card is the
    // suit's highest left; then the low one goes.
    const bool underPartner = played == 3 && !IsMarkedWithoutJacks(PartnerSeat()) &&
                              (RankOf(x) == kAceRank || Played(CardOf(trumpSuit, kAceRank)));
    return Play(underPartner ? low : place);
}
