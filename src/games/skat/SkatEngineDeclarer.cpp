// The deal-state engine's declarer in Grand and suit games: which card of workRecord the
// declarer plays, leading (trumps drawn while the declarer's master trumps outnumber the
// defenders', else a safe side suit) or following (win, duck, ruff or discard).
//
// Cards are in SkatRankOrder (k & 7: 1..5 seven to King, 6 Ten, 7 Ace, 0 Jack); the hand lies
// ascending, so a suit's cards sit together with its Jack last, and a higher hand index among
// the Jacks is a higher Jack.
#include <initializer_list>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateRoutes.h"

namespace {

constexpr int kTenRank = 6;
constexpr int kAceRank = 7;
constexpr int kKingRank = 5;
constexpr int kQueenRank = 4;

bool IsCard(int card) {
    return card >= 1 && card <= 32;
}
int SuitOf(int card) {
    return (card - 1) >> 3;
}
int RankOf(int card) {
    return card & 7;
}
// The range check matters because Card() returns 0 for a missing index, and 0 & 7 would otherwise
// pass for a Jack.
bool IsJack(int card) {
    return IsCard(card) && RankOf(card) == 0;
}
// The Jack takes the last number of its suit's block of eight: in suit 2 the Ace is 23 and the
// Jack 24.
int CardOf(int suit, int rank) {
    return suit * 8 + (rank == 0 ? 8 : rank);
}

// The defenders' trumps as the declarer sees them: P gone, Q held, R still out.
struct TrumpCounts {
    int gone;
    int held;
    int out;
};

// Makes one card choice on references to the deal state and its work record. A step returns true
// once a card has been played; false hands the choice back to the caller, which may then try
// another step.
class DeclarerPlay {
  public:
    DeclarerPlay(SkatDealState& state, bool suitGame)
        : state_(state), hand_(state.workRecord), suitGame_(suitGame), seat_(state.handledSeat) {}

    bool DeclarerGrandCard();
    bool DeclarerSuitCard();

  private:
    // --- reading the hand and the trick ---
    int HandSize() const {
        // The hand ends at the first place without a valid card, so the cards must lie from place
        // 0 without gaps.
        int n = 0;
        while (n < kSkatHandPlaces && IsCard(hand_.handPlaces[n]))
            ++n;
        return n;
    }
    int Card(int index) const { return index < 0 ? 0 : hand_.handPlaces[index]; }
    int Jacks() const {
        int n = 0;
        for (int i = 0; i < HandSize(); ++i)
            n += IsJack(Card(i));
        return n;
    }
    bool HoldsJack(int suit) const {
        for (int i = 0; i < HandSize(); ++i)
            if (Card(i) == CardOf(suit, 0))
                return true;
        return false;
    }
    bool HoldsCard(int card) const {
        for (int i = 0; i < HandSize(); ++i)
            if (Card(i) == card)
                return true;
        return false;
    }
    // Hand indexes of the suit's lowest and highest card other than its Jack; -1 without.
    int Lowest(int suit) const {
        for (int i = 0; i < HandSize(); ++i)
            if (!IsJack(Card(i)) && SuitOf(Card(i)) == suit)
                return i;
        return -1;
    }
    int Highest(int suit) const {
        for (int i = HandSize() - 1; i >= 0; --i)
            if (!IsJack(Card(i)) && SuitOf(Card(i)) == suit)
                return i;
        return -1;
    }
    // The card after the lowest, when it is of the same suit and not its Jack.
    int SecondLowest(int suit) const {
        const int low = Lowest(suit);
        const int next = low + 1;
        return low >= 0 && next < HandSize() && !IsJack(Card(next)) && SuitOf(Card(next)) == suit
                   ? next
                   : -1;
    }
    // Subtracting indexes counts the cards only because the hand is sorted: lowest at 3 and
    // highest at 5 means three cards. The suit's Jack is not counted.
    int Held(int suit) const {
        const int low = Lowest(suit);
        return low < 0 ? 0 : Highest(suit) - low + 1;
    }
    bool Gone(int card) const {
        // Each rank has one entry with a bit per suit; a number that is not a card counts as not
        // gone.
        return IsCard(card) && ((state_.goneByRank[RankOf(card)] >> SuitOf(card)) & 1) != 0;
    }
    int GoneExceptJack(int suit) const { return CountGoneExceptJack(state_, true, suit); }
    // A card every higher card of whose suit (the Jack apart) is gone.
    bool IsMaster(int card) const {
        // A higher card in the declarer's own hand is not gone either, so a Ten beside its Ace
        // fails here. Callers therefore ask about the highest card held.
        for (int rank = RankOf(card) + 1; rank <= kAceRank; ++rank)
            if (!Gone(CardOf(SuitOf(card), rank)))
                return false;
        return true;
    }
    bool IsTrump(int card) const {
        return IsJack(card) || (suitGame_ && SuitOf(card) == trumpSuit_);
    }
    bool IsSideSuit(int suit) const { return !suitGame_ || suit != trumpSuit_; }
    bool HasTrumpSuitCards() const { return suitGame_ && Lowest(trumpSuit_) >= 0; }
    bool HasTrumps() const { return Jacks() > 0 || HasTrumpSuitCards(); }
    bool Schwarz() const { return (hand_.contractByte & kContractSchwarzAnnounced) != 0; }
    std::uint8_t TrumpBit() const { return static_cast<std::uint8_t>(1 << trumpSuit_); }
    // One void defender is enough for true; it changes how many trumps a single trump lead can
    // draw.
    bool DefenderKnownVoidInTrumps() const {
        return ((state_.voidSuits[NextEngineSeat(seat_)] |
                 state_.voidSuits[NextEngineSeat(NextEngineSeat(seat_))]) &
                TrumpBit()) != 0;
    }

    int Led() const { return state_.trickCards[state_.trickLeader]; }
    bool Leading() const { return state_.trickLeader == seat_ || !IsCard(Led()); }
    // Third when the leader is the seat after the declarer and the middle card lies.
    bool Third() const { return state_.trickLeader == NextEngineSeat(seat_) && IsCard(Middle()); }
    int Middle() const { return state_.trickCards[NextEngineSeat(state_.trickLeader)]; }

    // A suit game has 11 trumps, seven of the suit and four Jacks, while Grand has only the Jacks.
    // With 3 gone and 5 held in a suit game, 3 are out.
    TrumpCounts TrumpStatus() const {
        TrumpCounts t{};
        if (suitGame_) {
            t.gone = GoneExceptJack(trumpSuit_) + state_.jacksGone;
            t.held = Held(trumpSuit_) + Jacks();
            t.out = 11 - t.gone - t.held;
        } else {
            t.gone = state_.jacksGone;
            t.held = Jacks();
            t.out = 4 - t.gone - t.held;
        }
        if (t.out < 0)
            t.out = 0;
        return t;
    }

    // --- playing ---
    bool Play(int index) { return index >= 0 && PlayHandCard(state_, hand_, index) != 0; }
    bool PlayLowestJack() { return PlayJack(state_, hand_, false) != 0; }
    bool PlayHighestJack() { return PlayJack(state_, hand_, true) != 0; }

    // The Jacks held from the Club Jack down, gone ones skipped, up to the first one still
    // out; allAccounted tells whether none is out.
    int MasterJacks(bool& allAccounted) const {
        // Holding Jacks 3 and 1 gives one master while Jack 2 is out, because the count stops
        // there. Once Jack 2 is gone the same hand gives two, and the walk goes on to Jack 0.
        int masters = 0;
        allAccounted = true;
        for (int suit = 3; suit >= 0; --suit) {
            if (HoldsJack(suit)) {
                ++masters;
            } else if (!Gone(CardOf(suit, 0))) {
                allAccounted = false;
                break;
            }
        }
        return masters;
    }

    // --- the steps ---
    bool DeclarerSafeLead(const TrumpCounts& t);
    bool DeclarerTrumpLead(int masters, const TrumpCounts& t, int p, bool allAccounted);
    bool NoMasterTrumpLead(const TrumpCounts& t, int p, bool allAccounted, bool placeBelow);
    bool DrawTrumps();
    bool DeclarerLeadSide();
    // Every three cards gone count as one more held: three held with three gone gives 1 + 3 = 4
    // and passes. Two held can reach only 3, so a long suit has at least three cards in the hand.
    bool LongGrandSuit(int suit) const { return GoneExceptJack(suit) / 3 + Held(suit) > 3; }
    bool AceOrFreeTen(int suit) const;
    bool DeclarerFollow();
    bool DeclarerFollowSide(int suit);
    bool WinOrDuck(int suit, int card);
    bool DeclarerFollowTrump();
    bool DeclarerBeat(int card);
    bool DeclarerPlayTrump();
    bool DeclarerPlayHighTrump();
    bool DeclarerRuff();
    bool DeclarerTrumpSequence();
    bool DeclarerDiscardOrRuff();
    bool Discard(bool second, bool beatFailed);
    bool MarkVoidAndDiscard(int suit) {
        // The void is noted in the shared deal state before the discard; the range check keeps the
        // shift within the four suit bits.
        if (suit >= 0 && suit < 4)
            state_.voidSuits[seat_] |= static_cast<std::uint8_t>(1 << suit);
        return DeclarerDiscardOrRuff();
    }

    SkatDealState& state_;
    SkatSeatRecord& hand_;
    bool suitGame_;
    int seat_;
    int trumpSuit_ = kNoSkatTrumpSuit;
    int discardDepth_ = 0; // discard and trump steps call each other; a bound keeps it finite
};

bool DeclarerPlay::DeclarerGrandCard() {
    // Grand has no trump suit, so the record is reset as well as this object's copy, and only
    // Jacks count as trumps.
    hand_.trumpSuit = kNoSkatTrumpSuit;
    trumpSuit_ = kNoSkatTrumpSuit;
    if (!Leading())
        return DeclarerFollow();
    const int jacks = Jacks();
    const int out = 4 - jacks - state_.jacksGone; // the defenders' Jacks
    if (out <= 0) {
        // With nothing but Jacks left and none out against them, the lowest is as good as the
        // highest.
        if (jacks > 0 && jacks == HandSize())
            return PlayLowestJack();
        return DeclarerLeadSide();
    }
    if (jacks > out)
        return PlayHighestJack();
    if (jacks == out) {
        // Finds the highest Jack not yet gone; if the declarer holds it, no defender can beat that
        // lead. Holding Jacks 2 and 1 against two others also counts as enough to draw.
        int top = 3;
        while (top >= 0 && Gone(CardOf(top, 0)))
            --top;
        if ((top >= 0 && HoldsJack(top)) || (out == 2 && HoldsJack(2) && HoldsJack(1)))
            return PlayHighestJack();
        return DeclarerLeadSide();
    }
    // From here the defenders have more Jacks than the declarer. A Jack is led only as the lone
    // top Jack with more than two in aceCount, or as Jack 2 once the one above it has been played.
    const bool clubJackPlayed = ((state_.playedByRank[0] >> 3) & 1) != 0;
    if ((out == 2 && hand_.aceCount > 2 && HoldsJack(3)) || (HoldsJack(2) && clubJackPlayed))
        return PlayHighestJack();
    return DeclarerLeadSide();
}

bool DeclarerPlay::DeclarerSuitCard() {
    trumpSuit_ = hand_.trumpSuit;
    // Without a real trump suit nothing is played and the caller gets false.
    if (trumpSuit_ > 3)
        return false;
    if (!Leading())
        return DeclarerFollow();
    const TrumpCounts t = TrumpStatus();
    if (t.out == 0)
        return DeclarerSafeLead(t);
    // Master trumps: the Jacks held from the top, gone ones skipped; with every Jack placed,
    // the trump suit's highest card when nothing above it is out.
    bool allAccounted = true;
    int masters = MasterJacks(allAccounted);
    int p = Lowest(trumpSuit_);
    // Only when no Jack is out can a trump-suit card be a master. With the Ace gone and the Ten
    // held, the loop stops at rank 6, which matches the highest card and adds one master.
    // Otherwise p stays the lowest trump.
    if (allAccounted) {
        p = Highest(trumpSuit_);
        if (p >= 0) {
            int rank = kAceRank;
            while (rank > 0 && Gone(CardOf(trumpSuit_, rank)))
                --rank;
            if (rank == RankOf(Card(p)))
                ++masters;
        }
    }
    return DeclarerTrumpLead(masters, t, p, allAccounted);
}

bool DeclarerPlay::DeclarerSafeLead(const TrumpCounts& t) {
    // A trump is led here only when the whole hand is trumps and the defenders have none; callers
    // that come with trumps still out always get the side lead.
    if (t.held > 0 && t.out == 0 && t.held == HandSize())
        return DeclarerPlayTrump();
    return DeclarerLeadSide();
}

bool DeclarerPlay::DrawTrumps() {
    if (Jacks() > 0)
        return PlayHighestJack();
    return Play(Highest(trumpSuit_));
}

bool DeclarerPlay::DeclarerTrumpLead(int masters, const TrumpCounts& t, int p, bool allAccounted) {
    const int jacks = Jacks();
    if (!DefenderKnownVoidInTrumps()) {
        // With no known void, one trump lead can pull a trump from each defender, so a master
        // counts double: against 5 out, 2 masters fall short (4 < 5) and 3 are enough.
        if (2 * masters < t.out)
            return NoMasterTrumpLead(t, p, allAccounted, false);
        return DrawTrumps();
    }
    if (t.held < t.out)
        return DeclarerSafeLead(t);
    // One defender is known to be void from here on, so a lead draws at most one trump and masters
    // are compared singly with those out.
    if (masters >= t.out)
        return DrawTrumps();
    if (masters > 0) {
        // A surplus of two or more trumps is enough with a single master: 5 held against 3 out
        // draws. Below that, held equals out or exceeds it by one.
        if (t.out + 1 < t.held)
            return DrawTrumps();
        const int rank = p >= 0 ? RankOf(Card(p)) : 0;
        // A Ten or Ace at p is not to be risked while trumps are out, so it turns the lead to a
        // side suit.
        const bool pHigh = p >= 0 && !IsJack(Card(p)) && rank >= kTenRank;
        if ((t.held != jacks && pHigh) || masters + 1 < t.out)
            return DeclarerSafeLead(t);
        return DrawTrumps();
    }
    return NoMasterTrumpLead(t, p, allAccounted, true);
}

// Without enough master trumps: a low trump, a safe side lead, or the lowest Jack.
bool DeclarerPlay::NoMasterTrumpLead(const TrumpCounts& t, int p, bool allAccounted,
                                     bool placeBelow) {
    const int jacks = Jacks();
    // This branch is skipped only with two Jacks in hand and at least three of the four placed;
    // then the lowest Jack is led at once.
    if (jacks < 2 || state_.jacksGone + jacks < 3) {
        if (HasTrumpSuitCards() && p >= 0 && !IsJack(Card(p))) {
            if (RankOf(Card(p)) < kTenRank) {
                // One or two trumps against at least as many out are kept back.
                if (t.out >= t.held && t.held <= 2)
                    return DeclarerSafeLead(t);
                const int below = p - 1;
                // With every Jack placed p is the highest trump of the suit, so the card below it
                // can be led instead. If a Jack is out p is already the lowest, which is why
                // allAccounted is required.
                if (placeBelow && allAccounted && t.held - jacks > 1 && below >= 0 &&
                    !IsJack(Card(below)) && SuitOf(Card(below)) == trumpSuit_)
                    return Play(below);
                return Play(p);
            }
            if (jacks < 2)
                return DeclarerSafeLead(t);
        } else if (hand_.jackMask < 6 || jacks < 2) {
            return DeclarerSafeLead(t);
        }
    }
    // Every path to this point holds at least two Jacks, so one remains after the lead.
    return PlayLowestJack();
}

bool DeclarerPlay::AceOrFreeTen(int suit) const {
    const int top = Highest(suit);
    if (top < 0)
        return false;
    const int rank = RankOf(Card(top));
    return rank == kAceRank || (rank == kTenRank && Gone(CardOf(suit, kAceRank)));
}

bool DeclarerPlay::DeclarerLeadSide() {
    // The passes run from the surest winner to the weakest lead, and the first match is played. In
    // Grand long suits come first, since their remaining cards may win later.
    if (!suitGame_)
        for (int suit = 0; suit < 4; ++suit)
            if (LongGrandSuit(suit) && AceOrFreeTen(suit))
                return Play(Highest(suit));
    for (int suit = 0; suit < 4; ++suit)
        if (IsSideSuit(suit) && AceOrFreeTen(suit))
            return Play(Highest(suit));
    // Adds winners below the Ten, such as a King whose Ace and Ten are both gone.
    for (int suit = 0; suit < 4; ++suit)
        if (IsSideSuit(suit) && Highest(suit) >= 0 && IsMaster(Card(Highest(suit))))
            return Play(Highest(suit));
    if (!suitGame_)
        for (int suit = 0; suit < 4; ++suit)
            if (LongGrandSuit(suit)) {
                const int second = SecondLowest(suit);
                // Fewer than 6 of the suit's seven cards gone or held means the defenders have at
                // least two; then the second lowest is led, otherwise the lowest.
                if (GoneExceptJack(suit) + Held(suit) < 6 && second >= 0)
                    return Play(second);
                return Play(Lowest(suit));
            }
    if (Jacks() == HandSize())
        return PlayHighestJack();
    // With the Ace gone a low lead cannot lose to it; the next pass drops that condition and takes
    // the suits from the top down.
    for (int suit = 0; suit < 4; ++suit)
        if (IsSideSuit(suit) && Lowest(suit) >= 0 && Gone(CardOf(suit, kAceRank)))
            return Play(Lowest(suit));
    for (int suit = 3; suit >= 0; --suit)
        if (IsSideSuit(suit) && Lowest(suit) >= 0)
            return Play(Lowest(suit));
    // Only a suit game whose hand is down to trumps, with a trump-suit card among them, gets this
    // far.
    const int low = Lowest(trumpSuit_);
    if (low < 0)
        return PlayLowestJack();
    // If even the lowest card of the trump suit is a Ten or Ace, a Jack goes first to spare its
    // points.
    if (RankOf(Card(low)) >= kTenRank && Jacks() > 0)
        return PlayHighestJack();
    return Play(low);
}

bool DeclarerPlay::DeclarerFollow() {
    const int led = Led();
    if (IsJack(led)) {
        // In a suit game a Jack calls for any trump, so a trump-suit card follows it just as a
        // Jack does. In Grand only another Jack does.
        if (Jacks() > 0 || HasTrumpSuitCards())
            return DeclarerFollowTrump();
        if (suitGame_)
            return MarkVoidAndDiscard(trumpSuit_);
        return DeclarerDiscardOrRuff();
    }
    const int suit = SuitOf(led);
    const bool trumpLed = suitGame_ && suit == trumpSuit_;
    if (Lowest(suit) < 0) {
        // Without a card of the trump suit the Jacks must still follow a trump lead; only without
        // them is the declarer void.
        if (trumpLed && Jacks() > 0)
            return DeclarerFollowTrump();
        return MarkVoidAndDiscard(suit);
    }
    return trumpLed ? DeclarerFollowTrump() : DeclarerFollowSide(suit);
}

bool DeclarerPlay::DeclarerFollowSide(int suit) {
    const int led = Led();
    const int low = Lowest(suit);
    const int high = Highest(suit);
    if (Third()) {
        const int middle = Middle();
        // The middle player's trump cannot be beaten by following suit, so the cheapest card goes.
        if (IsTrump(middle))
            return Play(low);
        // An off-suit middle card cannot win, which leaves only the led card to beat.
        if (SuitOf(middle) != suit)
            return Play(Card(high) >= led ? high : low);
        const int toBeat = middle > led ? middle : led;
        const int jacks = Jacks();
        int trumpsLeft = 0; // trumps not gone, the declarer's among them
        if (suitGame_) {
            trumpsLeft = 11 - state_.jacksGone - GoneExceptJack(trumpSuit_);
            // Equivalent to the defenders having at least as many trumps as the declarer: with 3
            // gone and 4 held, 8 >= 8. Winning now then comes before any waiting.
            if (trumpsLeft >= 2 * TrumpStatus().held)
                return WinOrDuck(suit, toBeat);
        } else {
            const int out = 4 - jacks - state_.jacksGone;
            if (out > 0 && out >= jacks)
                return WinOrDuck(suit, toBeat);
        }
        const int held = Held(suit);
        // Waiting is considered only with few trumps left: two cards held in the suit and three
        // trumps left give 2 < 3, so the trick is decided at once.
        if (suitGame_ && 4 - held < trumpsLeft)
            return WinOrDuck(suit, toBeat);
        if (held == 1)
            return Play(low);
        // Only an Ace without its Ten, and with that Ten still out, goes on to the choice of
        // holding the Ace back.
        if (!HoldsCard(CardOf(suit, kAceRank)) || HoldsCard(CardOf(suit, kTenRank)) ||
            Gone(CardOf(suit, kTenRank)))
            return WinOrDuck(suit, toBeat);
        const int points = TrickPointsSoFar(state_) + state_.cardPoints[0];
        // From 50 to 60 points the Ace takes the trick now; outside that range, or with a contract
        // byte of 32 or more, it is kept back and a low card is played.
        if (hand_.contractByte >= 32 || points > 60 || points < 50) {
            const int second = SecondLowest(suit);
            if (middle >= Card(low) && RankOf(middle) >= kKingRank && second >= 0)
                return Play(second);
            return Play(low);
        }
        if (Card(high) >= middle)
            return Play(high);
        return Play(low);
    }
    // As second player the declarer plays high only if nothing out can top it. On a led rank 3
    // with the Ace gone, a held Ten is played; if the Ten is out the loop stops and the lowest
    // card goes.
    for (int rank = kAceRank; rank > RankOf(led); --rank) {
        const int card = CardOf(suit, rank);
        if (card == Card(high))
            return Play(high);
        if (!Gone(card))
            break;
    }
    return Play(low);
}

bool DeclarerPlay::WinOrDuck(int suit, int card) {
    const int high = Highest(suit);
    // Both cards are of the same suit and neither is a Jack, so comparing ranks settles the trick.
    if (RankOf(card) > RankOf(Card(high)))
        return Play(Lowest(suit));
    return Play(high);
}

bool DeclarerPlay::DeclarerFollowTrump() {
    const int led = Led();
    if (Third()) {
        const int middle = Middle();
        int toBeat = led;
        // Any Jack outranks the trump suit, and among Jacks the higher card number wins. An
        // off-suit middle card leaves the led card to beat.
        if (IsJack(led)) {
            if (IsJack(middle) && middle > led)
                toBeat = middle;
        } else if (IsJack(middle) || (SuitOf(middle) == SuitOf(led) && middle > led)) {
            toBeat = middle;
        }
        return DeclarerBeat(toBeat) || DeclarerPlayTrump();
    }
    // A led Ten or Ace is worth a Jack even with a defender still to play.
    if (!IsJack(led) && RankOf(led) >= kTenRank) {
        if (Jacks() > 0)
            return PlayHighestJack();
        const int high = Highest(trumpSuit_);
        if (state_.jacksGone == 4 && high >= 0 && IsMaster(Card(high)))
            return Play(high);
        return DeclarerPlayTrump();
    }
    // The next seat plays last here. Unless it is known to be void in trumps it could top a high
    // card, so only a low trump is spent.
    if ((state_.voidSuits[NextEngineSeat(seat_)] & TrumpBit()) == 0)
        return DeclarerPlayTrump();
    return DeclarerBeat(led) || DeclarerPlayTrump();
}

bool DeclarerPlay::DeclarerBeat(int card) {
    // The card must be a trump. A higher trump-suit card is preferred and takes the trick with its
    // own points; failing that, the cheapest Jack does it.
    if (!IsJack(card)) {
        const int high = suitGame_ ? Highest(trumpSuit_) : -1;
        if (high >= 0 && RankOf(card) < RankOf(Card(high)))
            return Play(high);
        return Jacks() > 0 && PlayLowestJack();
    }
    const int suit = SuitOf(card);
    // A Jack falls only to one of a higher suit: against 16 the loop looks for 24 and 32.
    for (int higher = suit + 1; higher < 4; ++higher)
        if (HoldsJack(higher))
            return PlayHighestJack();
    return false;
}

bool DeclarerPlay::DeclarerPlayTrump() {
    if (HasTrumpSuitCards()) {
        const int low = Lowest(trumpSuit_);
        const TrumpCounts t = TrumpStatus();
        // With no trumps out, a low Jack does the work of a Queen or better and keeps that card
        // back. The declarer must be following and hold more than one trump.
        if (RankOf(Card(low)) >= kQueenRank && Jacks() > 0 && state_.trickLeader != seat_ &&
            t.out < 1 && t.held > 1)
            return PlayLowestJack();
        return Play(low);
    }
    if (Jacks() > 0)
        return PlayLowestJack();
    return DeclarerDiscardOrRuff();
}

bool DeclarerPlay::DeclarerPlayHighTrump() {
    // The trump suit goes before the Jacks because an Ace or Ten brings 11 or 10 points into the
    // trick and a Jack only 2.
    if (HasTrumpSuitCards())
        return Play(Highest(trumpSuit_));
    if (Jacks() > 0)
        return PlayLowestJack();
    return DeclarerDiscardOrRuff();
}

bool DeclarerPlay::DeclarerRuff() {
    // Called only as second player and when void in the led suit, so one defender is still to
    // play. False leaves the caller to discard.
    if (!HasTrumps())
        return false;
    if (Schwarz())
        return DeclarerPlayTrump();
    const TrumpCounts t = TrumpStatus();
    const int third = state_.voidSuits[NextEngineSeat(seat_)];
    const bool thirdVoidInTrumps = (third & TrumpBit()) != 0;
    const int led = Led();
    const int suit = SuitOf(led);
    if (RankOf(led) < kTenRank) {
        const bool aceAndTenGone = Gone(CardOf(suit, kAceRank)) && Gone(CardOf(suit, kTenRank));
        // Without its Ace and Ten the suit promises few points, so the trick is let go while the
        // last player may hold trumps and fewer than six of the suit are gone.
        if (aceAndTenGone) {
            if (!thirdVoidInTrumps && GoneExceptJack(suit) < 6 && t.out > 0)
                return false;
        } else if (!thirdVoidInTrumps || t.out == 0) {
            return DeclarerPlayHighTrump();
        }
        if (suitGame_) {
            // The last player cannot overruff in either case, so the choice is about keeping
            // master trumps.
            if (thirdVoidInTrumps || t.out == 0)
                return DeclarerTrumpSequence();
            const int low = Lowest(trumpSuit_);
            if (low >= 0) {
                if (RankOf(Card(low)) >= kTenRank && Jacks() > 0)
                    return PlayLowestJack();
                return Play(low);
            }
        }
    } else if (suitGame_) {
        // The last player may well still have to follow suit, which makes a high trump likely to
        // hold and earn its points.
        if ((third & (1 << suit)) == 0 && GoneExceptJack(suit) <= 5)
            return DeclarerPlayHighTrump();
        if (Jacks() > 0 && thirdVoidInTrumps)
            return PlayHighestJack();
        return DeclarerTrumpSequence();
    }
    return Jacks() > 0 && PlayLowestJack();
}

bool DeclarerPlay::DeclarerTrumpSequence() {
    if (!HasTrumpSuitCards())
        return DeclarerPlayTrump();
    bool allAccounted = true;
    int masters = MasterJacks(allAccounted);
    int p = Highest(trumpSuit_);
    if (allAccounted) {
        // Each trump-suit card that is the highest still out in its turn is a master too.
        for (int rank = kAceRank; rank > 0; --rank) {
            if (Gone(CardOf(trumpSuit_, rank)))
                continue;
            // Counts a run from the top: with the Ace gone and Ten and King held, both are
            // masters. The first rank that is still out elsewhere ends the run.
            if (RankOf(Card(p)) != rank)
                break;
            ++masters;
            const int below = p - 1;
            if (below < 0 || IsJack(Card(below)) || SuitOf(Card(below)) != trumpSuit_)
                break;
            // After the loop p is the card just under the run, or the run's last card if no trump
            // lies below it.
            p = below;
        }
    }
    const TrumpCounts t = TrumpStatus();
    // Uses the same double count as the trump lead, but only with more than two trumps out. Too
    // few masters means playing p, which keeps the cards above it; enough masters means a low
    // trump.
    const bool pairRule = !DefenderKnownVoidInTrumps() && t.out > 2;
    if (pairRule ? 2 * masters < t.out : masters < t.out)
        return Play(p);
    return DeclarerPlayTrump();
}

bool DeclarerPlay::DeclarerDiscardOrRuff() {
    // Each choice builds a new object, so the count covers one choice only. A fourth entry ends
    // the circle with the first card of the hand.
    if (++discardDepth_ > 3)
        return Play(0);
    const bool second = !Third();
    if (second && DeclarerRuff())
        return true;
    bool beatFailed = false;
    int points = 0;
    if (!second) {
        points = TrickPointsSoFar(state_);
        const int middle = Middle();
        if (!IsTrump(middle)) {
            if (Schwarz() && HasTrumps())
                return DeclarerPlayTrump();
        } else if (points > 9 || Schwarz()) {
            if (DeclarerBeat(middle))
                return true;
            beatFailed = true;
        }
    }
    // As third player with trumps to spend, the trick is taken from 7 points up, such as a King
    // and a Queen (4 + 3). A failed beat forces a discard whatever the points.
    if (second || points < 7 || beatFailed || !HasTrumps()) {
        if (Discard(second, beatFailed))
            return true;
    }
    return DeclarerTrumpSequence();
}

// A side card to throw: a lone small card under an outstanding Ace or Ten, the small card
// beside a bare Ace, a small card of a long suit; else the smallest card by rank.
bool DeclarerPlay::Discard(bool second, bool beatFailed) {
    for (int suit = 0; suit < 4; ++suit) {
        if (!IsSideSuit(suit) || Held(suit) != 1)
            continue;
        const int card = Card(Lowest(suit));
        // A card in the declarer's own hand is not gone yet, so it is excluded explicitly; a lone
        // Ace must not count as an Ace held against it.
        const bool aceOut = !Gone(CardOf(suit, kAceRank)) && card != CardOf(suit, kAceRank);
        const bool tenOut = !Gone(CardOf(suit, kTenRank)) && card != CardOf(suit, kTenRank);
        if ((aceOut || tenOut) && RankOf(card) < kTenRank)
            return Play(Lowest(suit));
    }
    for (int suit = 0; suit < 4; ++suit) {
        if (!IsSideSuit(suit) || Held(suit) != 2)
            continue;
        if (RankOf(Card(Highest(suit))) == kAceRank && RankOf(Card(Lowest(suit))) < kKingRank)
            return Play(Lowest(suit));
    }
    for (int suit = 0; suit < 4; ++suit) {
        // At least three cards guarantee that a second lowest exists for the rank test below.
        if (!IsSideSuit(suit) || Held(suit) < 3 || Gone(CardOf(suit, kAceRank)))
            continue;
        if (RankOf(Card(SecondLowest(suit))) < kKingRank)
            return Play(Lowest(suit));
    }
    // Declining here sends the third player on to ruff in the caller instead of giving up a less
    // suitable card.
    if (!second && HasTrumps() && !beatFailed)
        return false;
    for (int suit = 0; suit < 4; ++suit)
        if (IsSideSuit(suit) && Lowest(suit) >= 0 && RankOf(Card(Lowest(suit))) < kTenRank)
            return Play(Lowest(suit));
    // Only a second player who chose not to ruff arrives here with trumps; with nothing small to
    // throw, a trump is played after all.
    if (HasTrumps() && !beatFailed)
        return DeclarerPlayTrump();
    // Small side cards were already tried, so this finds low cards of the trump suit after a
    // failed beat. If there are none, the first card of the hand goes.
    for (int rank : {1, 2, 3, kQueenRank, kKingRank})
        for (int i = 0; i < HandSize(); ++i)
            if (Card(i) != 0 && RankOf(Card(i)) == rank && !IsJack(Card(i)))
                return Play(i);
    return Play(0);
}

} // namespace

bool ChooseDeclarerGrandCard(SkatDealState& state) {
    return DeclarerPlay(state, false).DeclarerGrandCard();
}

bool ChooseDeclarerSuitCard(SkatDealState& state) {
    return DeclarerPlay(state, true).DeclarerSuitCard();
}
