// The phases of the normal game and the marriage: which routine the seat's card is asked of.
#include "games/doppelkopf/DoppelkopfCardPlay.h"

#include "engine/ReasonCodes.h"

using Routine = DoppelkopfRoutine;

namespace {

constexpr int kTrump = kTrumpGroup;
constexpr int kSkilled = 5;   // a profile above it reads the open cards and plays by plan
constexpr int kMaster = 15;   // a profile above it plays the strong seat's signals
constexpr int kClubQueen = kEichelOber;
constexpr int kSpadeQueen = kGrasOber;
constexpr int kClubJack = kEichelUnter;
constexpr int kFox = kSchellenAce;
constexpr int kDiamondTen = 7;
// Card points in a full deck. Less what the seats have taken, this gives the points still to be
// won, the running trick included.
constexpr int kAllPoints = 240;
// Reasons the Doppelkopf rules give beside the shared ones.
constexpr int kSacrificeTrump = 42;    // a trump given so that the party wins more points
constexpr int kSingletonForPartner = 51; // the singleton before the partner, who may ruff next
constexpr int kFoxHopingForPartner = 53;

// An empty place or a code that is no card counts 0, so callers may pass a hand place without
// testing it first.
int PointsOf(int card) {
    return IsCardCode(card) ? GetCardPoints(card) : 0;
}

} // namespace

bool DoppelkopfCardPlay::IsMarriageStillOpen() {
    return (GameBits(gameType.word) & kWordMarriage) != 0 && marriageTrick == 0;
}

// The open marriage is tested before the seat's place, because until it is settled leading,
// following and void seats all go to the one marriage routine. NoteRoutine comes before the call
// so that the routine is on record when the card is chosen.
bool DoppelkopfCardPlay::PlayOpeningPhase(int seat) {
    if (IsMarriageStillOpen()) {
        NoteRoutine(Routine::kPlayOpenMarriage);
        return PlayOpenMarriage(seat);
    }
    switch (PlaceOf(seat)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadNormalGame);
        return LeadNormalGame();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowLedGroup);
        return FollowLedGroup(LedCard());
    case Place::kVoid:
        break;
    }
    // A void seat is judged by the card that holds the trick so far, not by the card led, since it
    // can only trump or throw off.
    NoteRoutine(Routine::kPlayWhenVoid);
    return PlayWhenVoid(GetBestCardSoFar());
}

// Differs from the opening in two points: no marriage test, and a following seat may first try the
// end-game trump rules before the normal ones.
bool DoppelkopfCardPlay::PlayMiddlePhase(int seat) {
    switch (PlaceOf(seat)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadNormalGame);
        return LeadNormalGame();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowMiddlePhase);
        return FollowMiddlePhase(LedCard(), GetBestCardSoFar());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kPlayWhenVoid);
    return PlayWhenVoid(GetBestCardSoFar());
}

// Here lead, follow and void each have a routine of their own. Each tries the end-game rules first
// and falls back on the normal routine when none of them gives a card.
bool DoppelkopfCardPlay::PlayEndPhase(int seat) {
    switch (PlaceOf(seat)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadEndPhase);
        return LeadEndPhase();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowEndPhase);
        return FollowEndPhase(LedCard(), GetBestCardSoFar());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kPlayVoidEndPhase);
    return PlayVoidEndPhase(GetBestCardSoFar());
}

// Precondition shared by the routines below: the seat is the one to move and the trick number lies
// between 1 and the hand size. They answer false without it, before any hand is read.
bool DoppelkopfCardPlay::IsSeatInPlay(int seat) {
    return IsSeat(seat) && seat == seatToMove && trickNumber >= 1 &&
           trickNumber <= GetCardsPerHand();
}

bool DoppelkopfCardPlay::MayPlayTrumpNow(int seat) {
    if (!IsSeatInPlay(seat) || TrumpCount(seat) <= 0)
        return false;
    // The leader is bound by no card, so led is taken as 0. Another seat may play trump if trump
    // was led or if it cannot follow the suit.
    const int led = seat == leader ? 0 : LedCard();
    return !IsCardCode(led) || GetSuitGroup(led) == kTrump || !CanFollowSuit(seat);
}

// With follows set, trump must have been led. FollowEndPhase relies on this: it asks for the
// end-game trumps with follows set even when a plain suit was led, and is turned away here.
bool DoppelkopfCardPlay::MayPlayEndGameTrump(int seat, bool follows) {
    if (!MayPlayTrumpNow(seat))
        return false;
    const int led = LedCard();
    return !follows || (IsCardCode(led) && GetSuitGroup(led) == kTrump);
}

// On equal points the first card stays. Of an ace (11) and a ten (10) the ten is chosen; an empty
// place counts 0 and wins over any card with points.
int DoppelkopfCardPlay::Cheaper(int first, int second) {
    return PointsOf(second) < PointsOf(first) ? second : first;
}

// An empty table counts as taken by any card, a plain card by any trump, and only trump against
// trump is left to Beats. An empty place as the first argument takes nothing.
bool DoppelkopfCardPlay::TakesCard(int trump, int card) {
    if (!IsCardCode(trump))
        return false;
    if (!IsCardCode(card))
        return true;
    if (!IsTrump(card))
        return IsTrump(trump);
    return IsTrump(trump) && Beats(trump, card);
}

// Refuses an empty place, so a rule can pass a trump the hand may not have; the false simply sends
// the caller to its next rule.
bool DoppelkopfCardPlay::PlayHeld(int seat, int card, int reason) {
    return IsCardCode(card) && PlayCardIfHeld(seat, card, reason);
}

// Reads the hand and the trick once, so that the two-tricks and end-game rules all judge the same
// picture. It indexes seats by seat unchecked: callers pass MayPlayTrumpNow first.
DoppelkopfCardPlay::EndFacts DoppelkopfCardPlay::ReadEndFacts(int seat, int card, bool follows) {
    EndFacts f;
    f.seat = seat;
    f.profile = seats[seat].profile;
    f.card = IsCardCode(card) ? card : 0;
    f.follows = follows;
    f.trumps = TrumpCount(seat);
    f.tricks = CountTricksLeft();
    f.partner = moverPartners[0];
    CountSureTrumpsWithPartner(seat, f.partner, &f.sure, &f.partnerTrumps);
    f.pos = GetTrickPosition(seat);
    // Trumps are counted from the weakest at 0 upward. With exactly two trumps, second is the top
    // one and next (place 2 - 2 = 0) is the lowest.
    f.lowest = TrumpAt(seat, 0);
    f.second = TrumpAt(seat, 1);
    f.top = TopTrump(seat);
    f.next = TrumpAt(seat, f.trumps - 2);
    f.c0 = seats[seat].hand[0];
    f.c1 = seats[seat].hand[1];
    const int held = CountCardsHeld(seat);
    f.last = held > 0 ? seats[seat].hand[held - 1] : 0;
    GetHeldSpecials(&f.specials);
    f.trickPoints = PointsSoFar();
    f.partnerAfter = IsPartnerStillToPlay();
    // Testing the top trump is enough: if it cannot take the trick, no lower one can. On a lead
    // the card is 0, so holding any trump makes this true.
    f.canBeat = TakesCard(f.top, f.card);
    return f;
}

// --- the end-game trump play ---

bool DoppelkopfCardPlay::PlayTrumpTwoTricksLeft(int seat, int card, bool follows) {
    // The gate comes before the facts because they are only meaningful for a seat that may play
    // trump now. A false from here or from the four place rules means that no card was chosen and
    // the caller goes on.
    if (!MayPlayEndGameTrump(seat, follows))
        return false;
    const EndFacts f = ReadEndFacts(seat, card, follows);
    switch (f.pos) {
    case 2:
        return TwoLeftSecond(f);
    case 3:
        return TwoLeftThird(f);
    case 4:
        return TwoLeftLast(f);
    case 1:
        return TwoLeftLead(f);
    default:
        return false;
    }
}

// With a sure trump the first block answers finally: each way through it returns. The rules after
// it are only for a hand without a sure trump.
bool DoppelkopfCardPlay::TwoLeftSecond(const EndFacts& f) {
    const int s = f.seat;
    auto low = [&] { return PlayLowOfGroup(s, kTrump); };
    auto high = [&] { return PlayHighestOfGroup(s, kTrump); };
    if (f.sure > 0) {
        // Both remaining cards are sure trumps, so only their order matters. A special card in
        // place 0 is held back for the last trick by playing the highest now; otherwise the low
        // one goes first.
        if (f.trumps == 2 && f.sure == 2 && f.tricks == 2 && (f.specials & (2 | 4)) != 0)
            return IsSpecialCard(f.c0) ? high() : low();
        // The trick is out of reach. Either the top trump is given up for the party's points, or
        // with two sure trumps the lesser one goes; a false leaves the choice to the general
        // rules.
        if (!f.canBeat) {
            if (ShouldSacrificeTopTrump(s, f.card))
                return PlayHeld(s, f.top, kSacrificeTrump);
            return f.sure == 2 && PlayTrumpKeepCharlie(s);
        }
        if (f.partnerTrumps > 0)
            return high();
        if (f.partnerAfter) {
            const bool topHeartTen =
                f.top == kHeartTen && SecondHeartTenWins() && IsHeartTenTop(&gameType);
            // Holding the top trump back is weighed only if its other copy has already been
            // played, or if it is the ten of hearts on top under the rule that the second one
            // wins. In other cases the seat goes straight to its highest.
            if (PlayedCopies(f.top) >= 1 || topHeartTen) {
                if (f.follows) {
                    if (TakesCard(f.next, f.card) && PlayLowestWinningCard(s, f.card))
                        return true;
                    if ((f.specials & (2 | 4)) == 0 && !AreLastTrickSpecialsSettled(s) && low())
                        return true;
                } else if (!NoFoxAtRisk() && !Beats(kFox, f.next)) {
                    // With two sure trumps a special lowest card is not spent here, since it can
                    // still be brought home in the last trick.
                    if ((f.sure < 2 || !IsSpecialCard(f.lowest)) && low())
                        return true;
                } else if (f.trumps == 1 && ClubUnterLastTrickScores() &&
                           AreSuitEstimatesBelow(kTrump, 55) && PlayedCopies(kClubJack) < 2 &&
                           PlayLowestPointSideCard(s)) {
                    return true;
                }
            }
            return high();
        }
        // From here no partner plays after the seat and the partner has no counted trumps, so the
        // seat must win the points itself.
        if (f.sure == 1 && PlayTopTrumpFirstCopy(s))
            return true;
        if (!f.follows && f.trumps < f.tricks && IsTrickSafeForPartner() &&
            !IsGroupEndangered(kTrump) && PlayLowestPointSideCard(s))
            return true;
        // A trick under 10 points is not worth the strong trump: the low one goes and the high one
        // waits for the last trick. The exception is a special lowest trump while bit 4 of the
        // specials is set.
        if (f.trickPoints < 10 && ((f.specials & 4) == 0 || !IsSpecialCard(f.lowest)) && low())
            return true;
        return high();
    }
    if (f.partnerAfter && f.trumps == 2 && f.partnerTrumps == 0 && f.canBeat) {
        // If as many higher cards are out against the lower trump as against the upper, say 3 and
        // 3, both are equally strong, and playing the highest costs nothing.
        if (CountHigherCardsOut(s, f.lowest) == CountHigherCardsOut(s, f.second) &&
            PlayedCopies(f.lowest) >= 1)
            return high();
        return false;
    }
    if (!f.partnerAfter && f.partnerTrumps == 0) {
        // A lone trump is risked on a trick of 10 points or more, and only if it is cheap itself
        // (3 points at most) and no special card is at stake.
        if (f.trumps == 1 && !f.follows && f.trickPoints > 9 && f.specials == 0 &&
            PointsOf(f.last) <= 3)
            return low();
        if (f.trumps == 2 && CountHigherCardsOut(s, f.lowest) == 1)
            return low();
        return false;
    }
    // The hand is just these two cards, and the partner still has trumps. The cheaper one goes
    // now, the dearer one is kept for the last trick.
    if (f.partnerTrumps > 0 && !f.follows && f.tricks == 2)
        return PlayIfHeldPointLead(s, Cheaper(f.c0, f.c1));
    return false;
}

bool DoppelkopfCardPlay::TwoLeftThird(const EndFacts& f) {
    const int s = f.seat;
    auto low = [&] { return PlayLowOfGroup(s, kTrump); };
    auto high = [&] { return PlayHighestOfGroup(s, kTrump); };
    auto win = [&] { return PlayLowestWinningCard(s, f.card); };
    const bool master = f.profile > kMaster;
    // The partner has already played to this trick but still has trumps for the last one. So the
    // seat need not fight for this trick at any price, and looks first at what its card costs.
    if (f.sure == 0 && f.partnerTrumps > 0 && f.trumps == 2 && !f.partnerAfter) {
        if (DoesTrickGoToPartner())
            return false;
        // Rank and points do not run together in trumps: a diamond ten (10) is weaker than a Jack
        // (2). When the upper trump is the cheaper one, it is the one given away.
        if (PointsOf(f.second) < PointsOf(f.lowest))
            return PlayHeld(s, f.second, kSacrificeTrump);
        if (f.canBeat && PointsOf(f.second) <= 3 && win())
            return true;
        return PlayHeld(s, f.lowest, kSacrificeTrump);
    }
    if (f.sure == 0) {
        if (f.follows || !f.canBeat)
            return false;
        // The lone trump is played only if exactly one higher card is still out against it.
        if (f.trumps == 1)
            return CountHigherCardsOut(s, f.last) == 1 && high();
        if (f.trumps != 2)
            return false;
        if ((!f.partnerAfter || !master) && !IsGroupEndangered(kTrump) &&
            TakesCard(f.lowest, f.card))
            return PlayIfHeldPointLead(s, f.lowest);
        // The Fox is offered only while the partner is still to play and may take the trick, and
        // only by the strongest profiles.
        if (f.partnerAfter && master && playForPartner != 0 && (f.specials & 1) != 0)
            return PlayHeld(s, kFox, kFoxHopingForPartner);
        return false;
    }
    if (f.canBeat) {
        if (f.sure == 2 && master && PlayTrumpKeepCharlie(s))
            return true;
        // The partner's trumps can cover the last trick. If this trick is safe anyway the low
        // trump does; if not, the cheapest winner goes while the partner is still to play, and the
        // highest when nobody of the party follows.
        if (f.partnerTrumps > 0) {
            if (IsTrickSafeForPartner())
                return low();
            return f.partnerAfter ? win() : high();
        }
        if (f.partnerAfter) {
            if (f.follows)
                return win();
            if (PlayTopTrumpFirstCopy(s) || (NoFoxAtRisk() && win()))
                return true;
            return f.trumps == 2 ? low() : PlayIfHeldPointLead(s, f.lowest);
        }
        if (PlayTopTrumpFirstCopy(s))
            return true;
        if (f.sure == 2)
            return high();
        // The trick is safe without the seat's help, so a side card is thrown off and the trumps
        // stay for the last trick.
        if (!f.follows && IsTrickSafeForPartner() && contestTrick == 0 &&
            PlayLowestPointSideCard(s))
            return true;
        // Only the answer whether the trick holds special points counts; value is there because
        // the call needs somewhere to write.
        int value = 0;
        if (GetTrickSpecialPoints(&value) && MayTakeTrick() && win())
            return true;
        // Below 12 points the low trump is tried and the high one saved; high is only the fallback
        // if no low card could be played.
        if (f.trickPoints < 12)
            return low() || high();
        if (f.trumps == 2 && ClubUnterLastTrickScores() && PlayedCopies(f.second) >= 1 &&
            AreSuitEstimatesBelow(kTrump, 55) && PlayedCopies(kClubJack) < 2 && low())
            return true;
        return high();
    }
    if (ShouldSacrificeTopTrump(s, f.card))
        return PlayHeld(s, f.top, kSacrificeTrump);
    // The point target is asked first because it is the narrower rule: it needs a dear upper trump
    // that cannot take this trick.
    if (f.sure == 2)
        return KeepTrumpForPointTarget(s, f.card) || PlayTrumpKeepCharlie(s);
    // The hand is one cheap trump and one side card of 10 points or more. The trump is given to
    // this lost trick so that the dear card can still go to a partner who has trumps for the last
    // one.
    if (!f.follows && f.partnerTrumps > 0 && f.trumps == 1 && contestTrick == 0 &&
        PointsOf(f.lowest) <= 3 && PointsOf(f.c0) >= 10 && (f.specials & 4) == 0)
        return PlayHeld(s, f.lowest, kSacrificeTrump);
    return false;
}

bool DoppelkopfCardPlay::TwoLeftLast(const EndFacts& f) {
    const int s = f.seat;
    auto low = [&] { return PlayLowOfGroup(s, kTrump); };
    auto high = [&] { return PlayHighestOfGroup(s, kTrump); };
    auto win = [&] { return PlayLowestWinningCard(s, f.card); };
    auto lead = [&](int card) { return PlayIfHeldPointLead(s, card); };
    // K: a Re seat with a sure trump while a Queen of Clubs may still show the party.
    const bool mayPlayQueen = HeldCopies(s, kClubQueen) > 0 && IsLegalCard(s, kClubQueen) == 1;
    // If the seat can play its own Queen of Clubs now, neither copy may have been played yet;
    // otherwise it is enough that one of the two is still missing.
    const bool queensOpen =
        mayPlayQueen ? PlayedCopies(kClubQueen) == 0 : PlayedCopies(kClubQueen) < 2;
    const bool k = seats[s].inDeclarerParty != 0 && f.sure > 0 && queensOpen;
    // The seat plays last, so a trick that goes to the partner is already won and the task is to
    // give the right card. The k case is left out: that seat goes on to the rules for its sure
    // trump.
    if (!k && DoesTrickGoToPartner()) {
        if (f.profile > kMaster && f.sure == 0 && f.tricks == 2 && (!f.follows || f.trumps == 2) &&
            lead(Cheaper(f.c0, f.c1)))
            return true;
        if (f.sure == 0 && !f.follows && f.trumps == 2 && lead(Cheaper(f.lowest, f.second)))
            return true;
        return f.sure == 2 && PlayTrumpKeepCharlie(s);
    }
    if (f.sure >= 1) {
        if (f.canBeat) {
            // The partner can take the last trick, so the lowest trump is used if it wins this
            // one; otherwise the highest makes sure of it.
            if (f.partnerTrumps > 0)
                return !TakesCard(f.lowest, f.card) ? high() : lead(f.lowest);
            if (f.sure > 1)
                return high();
            if (f.trumps == 2 && PointsOf(f.second) > 3 && PlayTopTrumpFirstCopy(s))
                return true;
            return ConsiderEndTrumpPair(s, f.card, f.follows);
        }
        if (ShouldSacrificeTopTrump(s, f.card))
            return PlayHeld(s, f.trumps == 1 ? f.lowest : f.second, kSacrificeTrump);
        if (k)
            return false;
        if (f.sure > 1 && IsSpecialCard(f.lowest) &&
            (f.partnerTrumps > 0 || PlayedCopies(f.lowest) >= 1))
            return high();
        // Low is played when following trump, or when void with nothing but trumps left. Two
        // trumps for two tricks pass; a void seat with one trump and one side card gets false and
        // can throw the side card instead.
        return (f.trumps != 1 || f.follows) && (f.trumps == f.tricks || f.follows) && low();
    }
    if (OpponentsTopTrumpsLower(s)) {
        if (f.canBeat)
            return win();
        return f.trumps == 2 && (f.trumps == f.tricks || f.follows) && low();
    }
    if (f.trumps != 2)
        return false;
    if (f.canBeat) {
        if (f.partnerTrumps > 0)
            return win();
        // Even the lower trump wins the trick, so strength no longer decides and the choice goes
        // by points.
        return f.tricks == 2 && TakesCard(f.lowest, f.card) && lead(Cheaper(f.lowest, f.second));
    }
    if (f.follows)
        return false;
    // The trick is lost, so the upper trump goes if it is cheaper than the lower. The strongest
    // profiles keep it unless the partner has trumps, the lower one is worth 10 or more, or more
    // than two higher cards are out against the upper.
    if (PointsOf(f.second) < PointsOf(f.lowest) && f.tricks < 4) {
        if (f.profile <= kMaster || f.partnerTrumps > 0 || PointsOf(f.lowest) > 9 ||
            CountHigherCardsOut(s, f.second) > 2)
            return lead(f.second);
    }
    return lead(f.lowest);
}

bool DoppelkopfCardPlay::TwoLeftLead(const EndFacts& f) {
    const int s = f.seat;
    if (f.sure < 2) {
        if (f.profile <= kMaster || f.tricks != 2)
            return false;
        // Of two trumps the second highest is the lower one, so the special card in place 1 stays
        // in hand for the last trick.
        if (f.trumps == 2 && PointsOf(f.c0) < 10)
            return IsSpecialCard(f.c1) && PlaySecondHighestOfGroup(s, kTrump);
        if (f.sure == 1 && f.partnerTrumps == 1 &&
            (CountGroupOut(kTrump) == 1 || (IsCardCode(f.c0) && IsMaster(s, f.c0))))
            return PlayIfHeldPointLead(s, f.c0);
        return false;
    }
    return IsSpecialCard(f.second) && PlaySecondHighestOfGroup(s, kTrump);
}

// Meant for hands with more than two tricks or exactly three trumps. It gives up early when the
// trick is the partner's already or the top trump cannot take it, leaving those cases to the
// normal routines.
bool DoppelkopfCardPlay::PlayTrumpEndGame(int seat, int card, bool follows) {
    if (!MayPlayEndGameTrump(seat, follows))
        return false;
    const EndFacts f = ReadEndFacts(seat, card, follows);
    const int s = seat;
    if (f.pos == 4 && DoesTrickGoToPartner())
        return false;
    if (!f.canBeat)
        return false;
    if (f.partnerAfter) {
        if (IsTrickSafeForPartner() || !IsSeat(f.partner))
            return false;
        // Seat and partner together have more trumps counted than there are tricks, for example 2
        // + 2 for 3, so one can be spent even with the partner still to play.
        if (f.tricks < f.partnerTrumps + f.sure && f.sure > 0)
            return PlayTrumpByEstimate(s, false, true);
        // The card to beat is given as the lowest trump of the game, not the best card on the
        // table.
        if (f.trumps == 3 && f.follows && GetTrickPosition(f.partner) == 4 &&
            IsPartyKnown(f.partner) && f.specials != 0 && f.partnerTrumps > 0)
            return TrumpToWin(s, GetLowestTrump(gameType.trumpSuit, gameType.word), true);
        return false;
    }
    const int led = LedCard();
    // With no card led the group is -1, which keeps it from being used as an index or asked about
    // as a suit.
    const int ledGroup = IsCardCode(led) ? GetSuitGroup(led) : -1;
    const bool ledEndangered = ledGroup >= 0 && IsGroupEndangered(ledGroup);
    const int third = seats[s].hand[2];
    if (f.sure == 0) {
        if (f.follows)
            return false;
        if (f.trumps == 3 && IsSeat(f.partner) && IsPartyKnown(f.partner) &&
            (HeldCopies(s, kFox) > 0 || HeldCopies(s, kDiamondTen) > 0) &&
            !MayHoldGroup(f.partner, kTrump) &&
            (ledEndangered ||
             (f.pos == 3 && ledGroup >= 0 && MayHoldGroup(NextSeat(s), ledGroup))) &&
            IsCardCode(third) && CountHigherCardsOut(s, third) > 2)
            return PlayTrumpSuitByValue(s, true);
        // With three tricks left place 2 is the last card of the hand. The lone trump is weak
        // (more than two higher cards out) and so unlikely to win later, which makes this the time
        // to use it, if it costs at most 9 points.
        if (f.trumps == 1 && f.tricks == 3 && !ledEndangered && IsCardCode(third) &&
            PointsOf(third) <= 9 && CountHigherCardsOut(s, third) > 2)
            return PlayHighestOfGroup(s, kTrump);
        return false;
    }
    if (!f.follows) {
        if (f.sure + f.partnerTrumps >= f.tricks && PlayTrumpByEstimate(s, false, true))
            return true;
        // As many sure trumps as tricks already meets the condition above, so this is reached only
        // if the estimate found no card. All tricks are sure then, and a special card in place 0
        // is kept for later.
        if (f.tricks == f.sure)
            return IsSpecialCard(f.c0) ? PlayHighestOfGroup(s, kTrump) : PlayLowOfGroup(s, kTrump);
        return false;
    }
    // For example 1 sure trump, 3 with the partner and 3 tricks left: 1 < 3 and 3 < 4, so the
    // partner's trumps carry the rest.
    if (f.sure < f.partnerTrumps && f.tricks < f.sure + f.partnerTrumps &&
        PlayTrumpByEstimate(s, false, true))
        return true;
    return f.sure > 1 && EvaluateTrumpLead(false, kTrump) && PlayTrumpByEstimate(s, false, true);
}

bool DoppelkopfCardPlay::ConsiderEndTrumpPair(int seat, int card, bool follows) {
    if (!MayPlayTrumpNow(seat) || TrumpCount(seat) != 2)
        return false;
    const int s = seat;
    const int lower = TrumpAt(s, 0);
    const int upper = TrumpAt(s, 1);
    int value = 0;
    // Special points go before the count of card points below: if they are in the trick and the
    // seat may take it, the cheapest winner is played at once.
    if (GetTrickSpecialPoints(&value) && MayTakeTrick() && PlayLowestWinningCard(s, card))
        return true;
    int taken = 0;
    for (int x = 0; x < kSeatCount; ++x)
        taken += cardPoints[x];
    const int rest = kAllPoints - taken;
    const int inTrick = PointsSoFar();
    const int target = GetPointTarget(s);
    // What would be left for the last trick besides the seat's own two trumps. With 200 points
    // taken, 14 in the trick and trumps worth 10 and 3: 240 - 200 = 40, and 40 - 10 - 3 - 14 = 13.
    const int restAfter = rest - PointsOf(lower) - PointsOf(upper) - inTrick;
    // The last seat saves its upper trump if the points left over still reach the target, or if
    // taking now falls short of it: with a target of 18, an upper trump of 3 and 14 in the trick
    // make only 17.
    if (GetTrickPosition(s) == 4 && IsSeatToMoveAbove5() && !NoFoxAtRisk() &&
        (restAfter >= target || PointsOf(upper) + inTrick < target))
        return follows ? PlayLowOfGroup(s, kTrump) : PlayIfHeldPointLead(s, lower);
    // The richer trick gets the upper trump. With 14 in this trick and 13 left over the seat goes
    // on to win now; with 12 it would throw a side card or the lower trump and wait.
    if (inTrick < restAfter || !TakesCard(upper, card)) {
        if (!follows && PlayLowestPointSideCard(s))
            return true;
        return PlayIfHeldPointLead(s, lower);
    }
    return PlayLowestWinningCard(s, card);
}

bool DoppelkopfCardPlay::KeepTrumpForPointTarget(int seat, int card) {
    if (!MayPlayTrumpNow(seat) || TrumpCount(seat) != 2)
        return false;
    const int lower = TrumpAt(seat, 0);
    const int upper = TrumpAt(seat, 1);
    const int target = GetPointTarget(seat);
    const int m = PointsOf(upper);
    // The rule is only for a dear upper trump (10 or more) that cannot take a trick the partner is
    // not sure of either; playing it here would give its points away.
    if (target < 18 || IsTrickSafeForPartner() || TakesCard(upper, card) || m < 10)
        return false;
    int taken = 0;
    for (int x = 0; x < kSeatCount; ++x)
        taken += cardPoints[x];
    const int open = kAllPoints - taken - PointsSoFar() - m;
    // Counts on four tenths of the points still open, rounded down, plus the upper trump itself.
    // With 180 taken, 20 in the trick and an upper trump of 10, open is 30: 12 + 10 = 22 meets a
    // target of 18 but not one of 23.
    if ((4 * open) / 10 + m < target)
        return false;
    return PlayHeld(seat, lower, Reason(ReasonCode::PointLead));
}

bool DoppelkopfCardPlay::PlayTrumpKeepCharlie(int seat) {
    if (!MayPlayTrumpNow(seat))
        return false;
    int specials = 0;
    GetHeldSpecials(&specials);
    if ((specials & 4) == 0)
        return false;
    int card = TrumpAt(seat, 0);
    const int second = TrumpAt(seat, 1);
    // Once a Jack of Clubs has been played, or trump estimates are not below 55, the second trump
    // goes and the lowest stays in hand. The second is passed over if it is itself the Jack of
    // Clubs.
    if ((PlayedCopies(kClubJack) > 0 || !AreSuitEstimatesBelow(kTrump, 55)) &&
        IsCardCode(second) && second != kClubJack)
        card = second;
    return PlayHeld(seat, card, Reason(ReasonCode::PointLead));
}

// --- the normal game's routines ---

bool DoppelkopfCardPlay::LeadNormalGame() {
    const int s = seatToMove;
    if (!IsSeatInPlay(s))
        return false;
    // The order of the tests is the order of preference: each rule plays its card and ends the
    // search, so moving one changes the leads of all hands that fit several rules.
    if (LeadTrumpFromStrength(s) || LeadLastTrump(s) || LeadClubQueenToShowParty(s))
        return true;
    if (seats[s].inDeclarerParty == 0 && cardExchanged != 0 && PlayLowCardNineToKing(s))
        return true;
    if (PlaySingletonSideAce(s, false))
        return true;
    // Both facts are read once and handed on, so the two halves of the lead work from the same
    // view of the table.
    const bool strong = AreOpponentsStrongInTrumps();
    const bool known = ArePartiesKnown();
    return LeadByProfile(s, strong, known) || LeadTrumpOrSideCard(s, strong, known);
}

// Steps 5 to 10 of the lead: the winners, the partner's ruff and the trump leads the hand's
// strength allows, by the seat's skill.
bool DoppelkopfCardPlay::LeadByProfile(int s, bool strong, bool known) {
    const bool skilled = seats[s].profile > kSkilled;
    const int trumps = TrumpCount(s);
    const int tricks = CountTricksLeft();
    int place = -1;
    int reason = -1;
    if (skilled) {
        // The dry run shows which card the rule would choose without playing it. Only a ten or an
        // ace is accepted here; place and reason then play exactly that card, while a cheaper one
        // waits until the later rules have been tried.
        const int card = DryRunCard(s, [&] { return PlayMostLikelyWinner(s, true); }, &place, &reason);
        if (card != 0 && PointsOf(card) > 9 && PlayRuleCard(s, place, reason))
            return true;
        if (ShowDiamondAceToPartner(s) || LeadSuitPartnerCanRuff(s) || LeadForPartnerRuff(s))
            return true;
        if (strong || (trickNumber <= 4 && trumps >= 6)) {
            if (strong && known && trickNumber >= GetEndgameTrick() &&
                PlayTrumpByEstimate(s, true, true))
                return true;
            if (PlayTowardLikelyPartner(s) || LeadTrumpIfNoOpponents(s, false))
                return true;
            if (IsGroupEndangered(kTrump) && PlayLowOfGroup(s, kTrump))
                return true;
        }
    } else {
        // A less skilled seat takes the likely winner early only if it is an ace. Other ranks get
        // their chance further down, after the diamond ace has been considered.
        const int card = DryRunCard(s, [&] { return PlayMostLikelyWinner(s, known); }, &place, &reason);
        if (card != 0 && RankCodeOf(card) == kRankAce && PlayRuleCard(s, place, reason))
            return true;
        if (ShowDiamondAceToPartner(s))
            return true;
    }
    if (PlayMostLikelyWinner(s, known))
        return true;
    if (PlaySureWinner(s, seats[s].profile > kMaster && known && !IsGroupEndangered(kTrump)))
        return true;
    if (!skilled) {
        if (LeadSuitPartnerCanRuff(s) || LeadTrumpIfNoOpponents(s, false))
            return true;
    } else if ((strong || trickNumber > 3 || tricks / 2 < trumps) &&
               LeadTrumpIfNoOpponents(s, false)) {
        return true;
    }
    // Side cards come first when trumps are at most half the tricks left, rounded down: with 7
    // tricks left, 7 / 2 = 3, so a hand with up to three trumps saves them.
    if (tricks / 2 >= trumps && (LeadLowSideCardByPlan() || PlayLowestPointSideCard(s)))
        return true;
    // With the parties known the rule has so far been asked in its strict form; this second try
    // drops that condition.
    return known && (!skilled || !strong) && PlayMostLikelyWinner(s, false);
}

// Steps 11 to 19: the trump for the partner, the singleton before the partner, the cheap
// trumps, and the last resorts that always find a card.
bool DoppelkopfCardPlay::LeadTrumpOrSideCard(int s, bool strong, bool known) {
    const bool skilled = seats[s].profile > kSkilled;
    const int trumps = TrumpCount(s);
    if (strong && PlayTrumpForPartner(s))
        return true;
    if (LeadSingletonBeforePartner(s))
        return true;
    const int partner = moverPartners[0];
    if (skilled && IsSeat(partner) && NextSeat(s) == partner) {
        int place = -1;
        int reason = -1;
        const int card = DryRunCard(s, [&] { return PlayLowOfGroup(s, kTrump); }, &place, &reason);
        // The low trump led to a partner who plays next is tried dry first and kept only if its
        // role is rated 1.
        if (card != 0 && RateCardRole(card) == 1 && PlayRuleCard(s, place, reason))
            return true;
    }
    if (strong || !skilled) {
        if (PlaySmallTrumpCheap(s, false) || LeadMiddleTrump(s, true, true))
            return true;
    } else if (trumps >= 4 && PlaySmallTrumpCheap(s, false)) {
        return true;
    }
    if (known && skilled && strong && PlayMostLikelyWinner(s, false))
        return true;
    if (trumps == 0 && PlaySureWinner(s, true))
        return true;
    if (LeadLowSideCardByPlan() || PlayLowestPointSideCard(s))
        return true;
    // The same question as before for a hand without trumps, but a hand with trumps asks it only
    // after no side card could be led.
    if (trumps > 0 && PlaySureWinner(s, true))
        return true;
    return PlayTrumpByEstimate(s, true, true) || PlayLastTricksTrump(s) ||
           PlayLowOfGroup(s, kTrump);
}

bool DoppelkopfCardPlay::LeadSingletonBeforePartner(int seat) {
    if (!IsSeatInPlay(seat) || seats[seat].profile <= kSkilled)
        return false;
    const int partner = moverPartners[0];
    if (!IsSeat(partner) || NextSeat(seat) != partner)
        return false;
    for (int g = 0; g < kTrump; ++g) {
        // The suit made trump is skipped, as its cards do not count as a side suit. The group must
        // hold exactly one card of the seat, with at most one card of it played so far, so that
        // the partner's ruff is still ahead.
        if (g == gameType.trumpSuit || seats[seat].groupCount[g] != 1 || CountPlayedInGroup(g) > 1)
            continue;
        // The first fitting suit decides: if its card is refused the answer is false, and later
        // suits are not tried.
        return PlayRuleCard(seat, GetGroupStart(seat, g), kSingletonForPartner);
    }
    return false;
}

bool DoppelkopfCardPlay::LeadEndPhase() {
    const int s = seatToMove;
    if (!IsSeatInPlay(s))
        return false;
    const bool skilled = seats[s].profile > kSkilled;
    const int tricks = CountTricksLeft();
    const int trumps = TrumpCount(s);
    // A lead has no card to beat, hence the 0; the seat's place then picks the rule for leading.
    if (skilled && tricks == 2 && PlayTrumpTwoTricksLeft(s, 0, false))
        return true;
    if (LeadTrumpFromStrength(s))
        return true;
    // Only trumps are left, so there is no side card to weigh and the order of the trumps is all
    // that remains.
    if (trumps == tricks) {
        if (PlayLastTricksTrump(s))
            return true;
    } else if (skilled) {
        const bool lastTwo = trumps > 0 && tricks == 2;
        if (lastTwo || trumps == 2) {
            int sure = 0;
            int partners = 0;
            CountSureTrumpsWithPartner(s, moverPartners[0], &sure, &partners);
            if (sure == 1) {
                if (PlayTopTrumpFirstCopy(s))
                    return true;
                // The seat has one sure trump and the partner at least one. The side card is led
                // now and the sure trump kept for the last trick.
                if (lastTwo && partners >= 1 && (LeadLowSideCardByPlan() || PlayLowestPointSideCard(s)))
                    return true;
            }
        }
    }
    return LeadNormalGame();
}

bool DoppelkopfCardPlay::FollowMiddlePhase(int led, int best) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s))
        return false;
    if (seats[s].profile > kSkilled && IsCardCode(led) && IsTrump(led)) {
        const int trumps = TrumpCount(s);
        // The ten of hearts is asked before the general two-trump rules, which could otherwise
        // spend it or the other trump first.
        if (trumps == 2 && (PlayHeartTenWithTwoTrumps(s) || PlayTrumpTwoTricksLeft(s, best, true)))
            return true;
        if (trumps == 3 && PlayTrumpEndGame(s, best, true))
            return true;
    }
    return FollowNormalGame(led, best);
}

bool DoppelkopfCardPlay::FollowEndPhase(int led, int best) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s))
        return false;
    const int tricks = CountTricksLeft();
    const int trumps = TrumpCount(s);
    if (seats[s].profile > kSkilled) {
        if (tricks == 2 || trumps == 2) {
            // The led trump is tested here for the ten of hearts only; the next call makes that
            // test itself.
            if (IsCardCode(led) && IsTrump(led) && PlayHeartTenWithTwoTrumps(s))
                return true;
            if (PlayTrumpTwoTricksLeft(s, best, true))
                return true;
        }
        if (tricks > 2 && PlayTrumpEndGame(s, best, true))
            return true;
    }
    // Two trumps for two tricks are the whole hand, so places 0 and 1 are both trumps. This part
    // applies to all profiles, also after the skilled rules found nothing.
    if (GetTrickPosition(s) >= 3 && trumps == 2 && tricks == 2) {
        const int first = seats[s].hand[0];
        const int second = seats[s].hand[1];
        // If the weaker trump already is the highest one out and takes the trick, the stronger one
        // does too, and the question is only which to spend.
        const bool master = IsCardCode(first) && IsMaster(s, first) && TakesCard(first, best);
        if (master) {
            if (PlayedCopies(second) > 0 && ConsiderEndTrumpPair(s, best, true))
                return true;
        } else if (!TakesCard(TopTrump(s), best) && !IsPartnerStillToPlay() &&
                   !DoesTrickGoToPartner() && PlayHeld(s, Cheaper(first, second), kSacrificeTrump)) {
            return true;
        }
    }
    return FollowNormalGame(led, best);
}

bool DoppelkopfCardPlay::FollowNormalGame(int led, int best) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || !IsCardCode(led))
        return false;
    if (IsTrump(led))
        return FollowTrumpLeadCard(led);
    const int g = GetSuitGroup(led);
    const bool ownFirst = seats[s].inDeclarerParty != 0;
    const bool last = GetTrickPosition(s) == 4;
    int trumped = 0;
    // Asks first whether the other party has trumped this plain suit, then the seat's own party. A
    // rule that finds no card in any branch falls through to FollowPlainSuit.
    if (GetPartyBestTrump(!ownFirst, &trumped)) {
        if (playForPartner == 0 && (!DoesTrickGoToPartner() || !last)) {
            if (PlayLowOfGroup(s, g))
                return true;
        } else if (PlayHighestOfGroup(s, g)) {
            return true;
        }
    } else if (GetPartyBestTrump(ownFirst, &trumped)) {
        if (contestTrick != 0 && PlayLowOfGroup(s, g))
            return true;
        if (seats[s].profile > kSkilled && DoesTrickGoToPartner() && IsGroupEndangered(g) &&
            PlayHighestOfGroup(s, g))
            return true;
    } else {
        if (IsCardCode(best) && IsTrump(best) && PlayLowOfGroup(s, g))
            return true;
        // The end place is checked against the hand before it is used, so a suit the seat does not
        // hold gives 0 and skips the test for the winning card.
        const int end = GetGroupEnd(s, g);
        const int top =
            seats[s].groupCount[g] > 0 && end >= 0 && end < kHandPlaces ? seats[s].hand[end] : 0;
        if (IsCardCode(top) && IsCardCode(best) && GetSuitGroup(best) == g && Beats(top, best)) {
            const int pos = GetTrickPosition(s);
            const bool master = IsMaster(s, top);
            // A later seat could still trump. So unless the seat plays last, its card must be the
            // highest of the suit with few cards of it gone: 3 played at place 2 gives 1 and
            // passes, 4 gives 2 and does not.
            if ((last || (CountPlayedInGroup(g) - pos <= 1 && master && contestTrick == 0)) &&
                PlayHighestOfGroup(s, g))
                return true;
        }
        const int partner = moverPartners[0];
        // Nobody else has a card of the suit, and the partner plays last and may trump, so the
        // dearest card is offered.
        if (seats[s].profile > kSkilled && IsSeat(partner) && seats[s].groupCount[g] > 2 &&
            CountGroupOut(g) == 0 && GetTrickPosition(partner) == 4 && PlayHighestOfGroup(s, g))
            return true;
    }
    return FollowPlainSuit(led);
}

bool DoppelkopfCardPlay::PlayVoidEndPhase(int best) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s))
        return false;
    const int tricks = CountTricksLeft();
    const int profile = seats[s].profile;
    const int pos = GetTrickPosition(s);
    if (profile > kSkilled) {
        if (PlayHeartTenWithTwoTrumps(s))
            return true;
        if (tricks == 2 && PlayTrumpTwoTricksLeft(s, best, false))
            return true;
        if (tricks > 2 && PlayTrumpEndGame(s, best, false))
            return true;
    }
    if (DoesTrickGoToPartner() && IsTrickSafeForPartner()) {
        // One more than the trumps not yet played. The division is whole: 26 trumps with 24 played
        // give 3, and 3 / 2 = 1 passes with two tricks left; with all 26 played 1 / 2 = 0, and
        // only profiles below 6 throw off by this rule.
        const int trumpsOut = CountGroupInDeck(kTrump, gameType.trumpSuit, gameType.word) -
                              CountPlayedTrumps() + 1;
        if (trumpsOut / tricks > 0 || profile < 6) {
            int mask = 0;
            if (pos == 4 && ShouldPlaySpecialNow(&mask) && PlaySpecialCard(s, mask))
                return true;
            if (ChooseHighSideCardOrThrowOff(s) || DiscardByLine(s, pos))
                return true;
        }
        // An opponent known by the diamond aces has still to play, and a Fox is still out. The
        // seat then trumps over the party's own trick instead of relying on it.
        const int shower = diamondAcesSeat;
        if (IsSeat(shower) && shower != s && shower != moverPartners[0] &&
            shower != moverPartners[1] && PlayedCopies(kSchellenAce) < 2 && tricks == 2 &&
            !IsCardCode(trickCards[shower]) && IsCardCode(best) && IsTrump(best) &&
            (PlayLowestWinningCard(s, best) || PlayHighestOfGroup(s, kTrump)))
            return true;
    } else if (!DoesTrickGoToPartner()) {
        // The opponents hold the trick and the seat plays last. Its lowest trump is weak, with
        // more than two higher cards out, so it is better used here than saved.
        const int trumps = TrumpCount(s);
        if (trumps > 0 && pos == 4 && trumps < tricks && TakesCard(TopTrump(s), best) &&
            CountHigherCardsOut(s, TrumpAt(s, 0)) > 2 &&
            (PlayLowestWinningCard(s, best) || PlayTrumpOnTrick(s, best)))
            return true;
    }
    return PlayWhenVoid(best);
}

// Walks down from the top trump to the first weak one, with more than two higher cards out, and
// plays the one just above it. With 7, 4, 3, 1 and 0 higher cards out, it stops at place 2 and
// plays place 3.
bool DoppelkopfCardPlay::PlayLowestStrongTrump(int seat, int card) {
    if (!IsSeatInPlay(seat) || seats[seat].profile <= kSkilled)
        return false;
    const int trumps = TrumpCount(seat);
    const bool last = GetTrickPosition(seat) == 4;
    int stop = -1;
    for (int k = trumps - 1; k >= 0; --k) {
        const int t = TrumpAt(seat, k);
        // Where the second ten of hearts wins, a top one is not safe while its twin is neither
        // played nor in this hand; only the last seat need not fear it.
        if (t == kHeartTen && SecondHeartTenWins() && !last && t == TopTrump(seat) &&
            PlayedCopies(kHeartTen) + HeldCopies(seat, kHeartTen) != 2)
            return false;
        if (CountHigherCardsOut(seat, t) > 2) {
            stop = k;
            break;
        }
    }
    // No weak trump means there is no border to play at, and a weak top trump means there is no
    // strong one. Past this test stop + 1 is a valid trump place.
    if (stop < 0 || stop == trumps - 1)
        return false;
    const int lowestStrong = TrumpAt(seat, stop + 1);
    // The lowest strong trump may still be too low for this trick. Then a trump that wins is
    // looked for, and after that the highest is played.
    if (IsCardCode(card) && !TakesCard(lowestStrong, card))
        return TrumpToWin(seat, card, true) || PlayHighestOfGroup(seat, kTrump);
    return PlayTrumpAt(seat, stop + 1, Reason(ReasonCode::SureWinner));
}
