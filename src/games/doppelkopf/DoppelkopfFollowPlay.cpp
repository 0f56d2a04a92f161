// The follow and void routines every Doppelkopf game shares: the normal game, the marriage and
// the defenders of a solo. A follower keeps its points out of a trick the other party has
// trumped, smears onto its partner's safe trick and takes a rich trick as cheaply as it can;
// a seat that cannot follow trumps, smears or discards by its place in the trick.
#include "games/doppelkopf/DoppelkopfCardPlay.h"

#include "engine/ReasonCodes.h"

namespace {

constexpr int kTrump = kTrumpGroup;
constexpr int kSkilled = 5;  // a profile above it reads the open cards and plays by plan
constexpr int kKnowing = 10; // a profile above it plans its discards against the declarer
constexpr int kMaster = 15;  // a profile above it plays the strong seat's finesses
constexpr int kFox = kSchellenAce;
constexpr int kDiamondTen = 7;
constexpr int kDiamondQueen = kSchellenOber;
constexpr int kSpadeQueen = kGrasOber;
// The lowest card the nine of Diamonds names for a capture on the partner's trick: a card to
// beat, also when the deck has no nines.
constexpr int kDiamondNine = kSchellenNine;

} // namespace

// --- the facts and small plays the routines share ---

DoppelkopfCardPlay::TrickFacts DoppelkopfCardPlay::ReadTrickFacts(int seat) {
    // One reading of the trick, taken before a card is chosen. A best value that is no card code
    // becomes 0, and then bestTrump is false and bestGroup is -1; callers must test bestGroup
    // before using it as a group. canBeat depends on the cleaned best, so it has to be read after
    // it.
    TrickFacts f;
    f.seat = seat;
    f.profile = seats[seat].profile;
    f.best = GetBestCardSoFar();
    if (!IsCardCode(f.best))
        f.best = 0;
    f.bestTrump = f.best != 0 && IsTrump(f.best);
    f.bestGroup = f.best != 0 ? GetSuitGroup(f.best) : -1;
    f.pos = GetTrickPosition(seat);
    f.trumps = TrumpCount(seat);
    f.points = PointsSoFar();
    f.pf = playForPartner != 0;
    f.ph = contestTrick != 0;
    f.strong = AreOpponentsStrongInTrumps();
    f.toPartner = DoesTrickGoToPartner();
    f.safe = IsTrickSafeForPartner();
    f.lastOpponent = IsLastOfOpponents();
    f.canBeat = CanBeatCard(seat, f.best);
    f.solo = IsSoloGame();
    return f;
}

// Looks for one card in the hand that may legally be played and would win: a higher one of the
// same group, or a trump on a card that is no trump. Places without a card code are skipped, and
// an invalid seat or card answers false.
bool DoppelkopfCardPlay::CanBeatCard(int seat, int card) {
    if (!IsSeat(seat) || !IsCardCode(card))
        return false;
    const int places = CountCardsHeld(seat);
    for (int p = 0; p < places && p < kHandPlaces; ++p) {
        const int c = seats[seat].hand[p];
        if (!IsCardCode(c) || IsLegalCard(seat, c) != 1)
            continue;
        const bool sameGroup = GetSuitGroup(c) == GetSuitGroup(card);
        if ((sameGroup && Beats(c, card)) || (IsTrump(c) && !IsTrump(card)))
            return true;
    }
    return false;
}

// The mask is filled by ShouldPlaySpecialNow, so the calls must stay in this order. An empty mask
// plays nothing and returns false, and the caller goes on to its next rule.
bool DoppelkopfCardPlay::PlayNamedSpecial(int seat) {
    int mask = 0;
    return ShouldPlaySpecialNow(&mask) && mask != 0 && PlaySpecialCard(seat, mask);
}

bool DoppelkopfCardPlay::TrickHoldsSpecials() {
    int value = 0;
    return GetTrickSpecialPoints(&value);
}

// In a solo the question is about the soloist instead of a partner: true while another seat is the
// soloist and its card is not yet on the table. For the soloist itself the answer is false.
bool DoppelkopfCardPlay::IsBeforePartner() {
    if (IsSoloGame()) {
        const int soloist = partyLists[0];
        return IsSeat(soloist) && soloist != seatToMove && !IsCardCode(trickCards[soloist]);
    }
    return IsPartnerStillToPlay();
}

// Applies with exactly two trumps in hand and no card above the given one still out. The choice
// between the two is then left to Cheaper.
bool DoppelkopfCardPlay::PlayTwoTrumpsByPoints(int seat, int card) {
    if (!MayPlayTrumpNow(seat) || TrumpCount(seat) != 2)
        return false;
    const int lower = TrumpAt(seat, 0);
    const int upper = TrumpAt(seat, 1);
    if (CountHigherCardsOut(seat, card) > 0)
        return false;
    return PlayHeld(seat, Cheaper(lower, upper), Reason(ReasonCode::PointLead));
}

// The last resort of the discard: starts at the trump group and goes down to group 0, stopping at
// the first group that yields a card. False means that no group gave one.
bool DoppelkopfCardPlay::PlayLowOfAnyGroup(int seat) {
    for (int g = kTrump; g >= 0; --g)
        if (seats[seat].groupCount[g] > 0 && PlayLowOfGroup(seat, g))
            return true;
    return false;
}

// --- following the led group ---

bool DoppelkopfCardPlay::FollowLedGroup(int led) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || !IsCardCode(led) || !CanFollowSuit(s))
        return false;
    // A led trump has its own rules. Below this line the led card is of a plain suit, and the
    // question is which party, if either, has trumped it.
    if (IsTrump(led))
        return FollowTrumpLeadCard(led);
    const int g = GetSuitGroup(led);
    const bool ownFirst = seats[s].inDeclarerParty != 0;
    const bool pf = playForPartner != 0;
    int trumped = 0;
    // The other party is asked about first. If it has trumped, the seat plays its lowest card,
    // unless it plays for its partner, or the trick goes to the partner and the seat is not the
    // last opponent; then it gives its highest.
    if (GetPartyBestTrump(!ownFirst, &trumped)) {
        if (pf || (DoesTrickGoToPartner() && !IsLastOfOpponents()))
            return PlayHighestOfGroup(s, g);
        return PlayLowOfGroup(s, g);
    }
    // The seat's own party has trumped. A contested trick gets the lowest card. The highest is
    // given when the suit is endangered and the seat plays for the partner or the trick goes
    // there; with either condition missing, the plain-suit rules decide.
    if (GetPartyBestTrump(ownFirst, &trumped)) {
        if (contestTrick != 0)
            return PlayLowOfGroup(s, g);
        if ((!pf && !DoesTrickGoToPartner()) || !IsGroupEndangered(g))
            return FollowPlainSuit(led);
        return PlayHighestOfGroup(s, g);
    }
    const int best = GetBestCardSoFar();
    if (!IsCardCode(best) || !IsTrump(best))
        return FollowPlainSuit(led);
    return PlayLowOfGroup(s, g);
}

bool DoppelkopfCardPlay::FollowPlainSuit(int led) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || !IsCardCode(led) || !CanFollowSuit(s))
        return false;
    const int g = GetSuitGroup(led);
    if (seats[s].groupCount[g] == 0)
        return false;
    const TrickFacts f = ReadTrickFacts(s);
    // True as well when there is no best card, since bestGroup is then -1.
    const bool trumped = f.bestGroup != g;
    const int top = seats[s].hand[GetGroupEnd(s, g)];
    // The seat holds the master of the suit, and it wins the trick now.
    const bool master = IsCardCode(top) && IsMaster(s, top) && !trumped && Beats(top, f.best);
    auto high = [&] { return PlayHighestOfGroup(s, g); };
    auto low = [&] { return PlayLowOfGroup(s, g); };
    // Where the suit assesses well the second highest card is enough, and the master stays in hand
    // for a later trick. If that play declines, the highest goes.
    auto secondOrHigh = [&] {
        return (AssessSuitLead(g) && PlaySecondHighestOfGroup(s, g)) || high();
    };
    bool played = false;
    // The branches run from the surest trick to the least sure: safe for the partner, seat is last
    // opponent, partner ahead, cannot be beaten, can be beaten. The order matters because a safe
    // trick may also meet later conditions.
    if (f.safe) {
        if (master)
            played = secondOrHigh();
        else if (f.lastOpponent && !IsGroupEndangered(g) && IsGroupEndangered(kTrump))
            played = low();
        else
            played = high();
    } else if (f.lastOpponent) {
        if (trumped || !master) {
            // The led card counts as master only if the seat's own top card does not beat it. With
            // a known partner, an untrumped trick going to the other side and no solo, the lowest
            // card is then played, so that no points are given away.
            const bool ledIsMaster = IsMaster(s, led) && !(IsCardCode(top) && Beats(top, led));
            if (!f.solo && !trumped && !f.pf && IsSeat(moverPartners[0]) && !f.toPartner &&
                ledIsMaster)
                played = low();
            else
                played = FollowWithSecondHighest(s, g) || (f.pf ? high() : low());
        } else {
            played =
                (g != kTrump && OverplayWithSureWinner(s, g, led)) || TryToTakeTrick(s, f.best);
        }
    } else if (f.toPartner) {
        played = master ? secondOrHigh() : high();
    } else if (trumped || !f.canBeat) {
        // The trick cannot be won by this seat. When it plays for the partner it still gives its
        // highest card; otherwise it sheds the second highest, or the lowest if that play
        // declines.
        played = f.pf ? high() : (FollowWithSecondHighest(s, g) || low());
    } else {
        played = PlayForPointsNeeded(s, g, f.best) || TryToTakeTrick(s, f.best);
    }
    // Where every rule declined, the lowest card of the suit gives the least away.
    if (!played)
        played = low();
    // A dry run tries a card without keeping it, so the signal plan may change just for a card
    // really played. Otherwise the plan would follow a move that was taken back.
    if (played && dryRun == 0)
        UpdateSignalPlan(s);
    return played;
}

// --- following a led trump ---

bool DoppelkopfCardPlay::FollowTrumpLeadCard(int led) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || !IsCardCode(led) || !IsTrump(led) || TrumpCount(s) == 0)
        return false;
    const TrickFacts f = ReadTrickFacts(s);
    // Passes notLast as true even from the fourth place, so a safe trick takes the special-card
    // route in FollowTrumpForPartner and not the one for the last tricks. The call at the end of
    // this method derives the flag from the place.
    if (f.safe)
        return FollowTrumpForPartner(f.best, true);
    if (f.lastOpponent)
        return FollowTrumpAsLastOpponent(f.best);
    if (!f.toPartner) {
        // The trick is still the other party's, but the seat plays for a partner yet to come and
        // the best card rates below 3. A special card, or a trump by value from a profile above 5
        // holding card 7, may go in early; if both decline, the opponents' rules follow.
        if (f.pf && IsPartnerStillToPlay() && RateCardRole(f.best) < 3) {
            if (PlayNamedSpecial(s))
                return true;
            if (f.profile > kSkilled && HeldCopies(s, kDiamondTen) > 0 &&
                PlayTrumpSuitByValue(s, true))
                return true;
        }
        return FollowTrumpAgainstOpponents(f.best);
    }
    return FollowTrumpForPartner(f.best, f.pos != 4);
}

bool DoppelkopfCardPlay::FollowTrumpForPartner(int best, bool notLast) {
    const int s = seatToMove;
    // A refusal here returns false with no card played, so the caller must still find one.
    if (!MayPlayEndGameTrump(s, true))
        return false;
    // Strong opponents and the last place leave out the special cards: PlayLastTricksTrump is
    // tried in their stead. In the other cases a named special card goes first. Both ways end in a
    // trump by value, then the lowest trump.
    if (AreOpponentsStrongInTrumps() && !notLast) {
        if (PlayLastTricksTrump(s))
            return true;
    } else if (PlayNamedSpecial(s)) {
        return true;
    }
    (void)best;
    return PlayTrumpSuitByValue(s, true) || PlayLowOfGroup(s, kTrump);
}

bool DoppelkopfCardPlay::FollowTrumpAgainstOpponents(int best) {
    const int s = seatToMove;
    if (!MayPlayEndGameTrump(s, true))
        return false;
    const TrickFacts f = ReadTrickFacts(s);
    bool played = false;
    // The first condition that holds picks the rule: play for the partner, give way when the trick
    // cannot be beaten, win cheaply against strong opponents or for extra points, else weigh the
    // trick in TakeOpponentsTrumpTrick. If the picked rule declines, a profile above 5 may still
    // take the trick for its aces before the lowest trump goes.
    if (f.pf)
        played =
            PlayNamedSpecial(s) || FollowWithClubQueen(s, best) || PlayTrumpSuitByValue(s, true);
    else if (!f.canBeat)
        played = PlayLowOfGroup(s, kTrump);
    else if (f.strong || TrickHoldsSpecials())
        played = PlayLowestWinningCard(s, best);
    else
        played = TrumpForGameWin(s, best) || TakeOpponentsTrumpTrick(f);
    if (played)
        return true;
    if (f.profile > kSkilled && TakeTrickForAces(s, best))
        return true;
    return PlayLowOfGroup(s, kTrump);
}

// The seat can take the other party's trump trick and no rule of the party decided yet: by the
// points in the trick, the extra-point cards and the partner's place.
bool DoppelkopfCardPlay::TakeOpponentsTrumpTrick(const TrickFacts& f) {
    const int s = f.seat;
    const int b = f.best;
    auto win = [&] { return PlayLowestWinningCard(s, b); };
    int held = 0;
    if (GetHeldSpecials(&held) && held != 0 && PlaySpecialCardOver(s, held, b))
        return true;
    const bool pureSuitSolo = GameBits(gameType.word) == kWordPureSuitSolo;
    // The points needed to take the trick at once are 9 in a pure suit solo and 10 elsewhere. With
    // exactly 9 points on the table the first takes it and the others go on to the next rule.
    if (((pureSuitSolo && f.points > 8) || f.points > 9) && win())
        return true;
    if (FollowWithClubQueen(s, b))
        return true;
    if (HoldsUnbeatenCard(kTrump, b) && FollowInTrump(s, b, true))
        return true;
    // This rule is final: if no winning card is found, false goes back to
    // FollowTrumpAgainstOpponents and the rules below are not tried.
    if (IsBeforePartner())
        return win();
    if (TakeTrickForAces(s, b))
        return true;
    const int partner = moverPartners[0];
    if (!NoFoxAtRisk() && IsSeat(partner) && MayHoldGroup(partner, kTrump) && win())
        return true;
    if (f.profile > kSkilled && f.pos == 2 && !IsGroupEndangered(kTrump) && win())
        return true;
    return OvertrumpWithFewTrumps(s, b);
}

bool DoppelkopfCardPlay::FollowTrumpAsLastOpponent(int best) {
    const int s = seatToMove;
    if (!MayPlayEndGameTrump(s, true))
        return false;
    const TrickFacts f = ReadTrickFacts(s);
    bool played = false;
    // Behind a last opponent sit only its partners, and they endanger no trump: this branch
    // serves the open marriage's follow, where the seats behind are not yet known.
    if (IsGroupEndangered(kTrump)) {
        // Splits by who holds the trick and then by contestTrick. Each helper may decline, and the
        // lowest trump at the end of this method covers that.
        if (f.toPartner)
            played = LastOpponentForPartner(f);
        else if (f.ph)
            played = LastOpponentContesting(f);
        else
            played = LastOpponentQuiet(f);
    } else if (f.toPartner) {
        played = PlayNamedSpecial(s) || TrumpForGameWin(s, best) || PlayTrumpSuitByValue(s, true);
    } else {
        played = FollowTrumpAgainstOpponents(best);
    }
    return played || PlayLowOfGroup(s, kTrump);
}

// Trumps endangered and the trick the partner's.
bool DoppelkopfCardPlay::LastOpponentForPartner(const TrickFacts& f) {
    const int s = f.seat;
    const int b = f.best;
    auto win = [&] { return PlayLowestWinningCard(s, b); };
    // The card role splits the trick in two cases. Role 1 at second or third place goes by points
    // and high trumps; role 3 or the Queen of Diamonds goes by the tricks left. Anything else, and
    // a special card in any case, is taken with the cheapest winner.
    const int c = RateCardRole(b);
    const bool first = c == 1 && (f.pos == 2 || f.pos == 3);
    const bool low = c == 3 || b == kDiamondQueen;
    if (IsSpecialCard(b) || (!first && !low))
        return win();
    const int out = CountHigherCardsOut(s, b);
    if (first) {
        if (f.points > 9 && PlayTopTrumpIfHigh(s, b))
            return true;
        if (f.profile > kSkilled && (LeadForPartnerAce(s, b) || PlayHighTrumpOver(s, b, true)))
            return true;
    } else {
        if (PlayTwoTrumpsByPoints(s, b))
            return true;
        const int tricks = CountTricksLeft();
        const int second = TrumpAt(s, 1);
        // With two tricks and two trumps left, the card in the first place is led for points if
        // the best card does not beat the upper trump and fewer than two higher cards are out.
        if (tricks == 2 && f.trumps == 2 && (b == second || !Beats(b, second)) && out < 2 &&
            PlayIfHeldPointLead(s, seats[s].hand[0]))
            return true;
        // The deck holds two copies of each card. A sum of 2 means that both foxes are in this
        // hand or already played, so none can still come from another seat and this rule is passed
        // over.
        const int foxes = HeldCopies(s, kFox) + PlayedCopies(kFox);
        if (tricks == 3 && f.trumps == 3 && f.profile > kSkilled && foxes != 2 && out < 2 &&
            PlayTrumpSuitByValue(s, out == 0))
            return true;
    }
    if (IsSeat(moverPartners[0]) && f.profile > kMaster) {
        // A single higher card counts as two when more than four higher ones are out. With h 1 and
        // out 5, h becomes 2, but out is above 4, so an announcement level from 2 to 5 is needed
        // as well. With h above 2 the level does not matter.
        int h = CountHigherInHand(s, b);
        if (h == 1 && out > 4)
            h = 2;
        const int level = GetHighestAnnouncement(seats[s].inDeclarerParty != 0);
        if (h > 2 || (h == 2 && ((level >= 2 && level <= 5) || out <= 4))) {
            int place = -1;
            int reason = -1;
            // The cheapest winner is tried in a dry run first and played for real only if it
            // leaves clearly fewer cards above it. With out 5, at most two higher cards may remain
            // against the tried card; otherwise the seat falls back to OvertrumpWithFewTrumps.
            const int card = DryRunCard(s, win, &place, &reason);
            if (card != 0 && CountHigherCardsOut(s, card) < out - 2 &&
                PlayRuleCard(s, place, reason))
                return true;
        }
    }
    return OvertrumpWithFewTrumps(s, b);
}

// Trumps endangered, the trick the other party's, and the partner wants it contested.
bool DoppelkopfCardPlay::LastOpponentContesting(const TrickFacts& f) {
    const int s = f.seat;
    const int b = f.best;
    const int tp = f.points;
    auto win = [&] { return PlayLowestWinningCard(s, b); };
    auto topHigh = [&] { return PlayTopTrumpIfHigh(s, b); };
    auto over = [&] { return OvertrumpWithFewTrumps(s, b); };
    const bool extras = TrickHoldsSpecials();
    const int partner = moverPartners[0];
    const bool known = IsSeat(partner);
    // Against strong opponents this block returns in every case, so the rules below it are for
    // weaker ones. Its order goes from sure gains to guesses, and the first play that succeeds
    // ends the search.
    if (f.strong) {
        if (EvaluateTrumpLead(false, kTrump) && f.canBeat)
            return PlayHighestOfGroup(s, kTrump);
        if (f.profile > kSkilled && (extras ? topHigh() : TakeTrickForAces(s, b)))
            return true;
        if (IsAnnouncedByParty(s) && PlayHighTrumpPair(s, b, tp > 9))
            return true;
        if (!IsPartnerStillToPlay() && known && (tp > 5 || CountHigherInHand(s, b) > 1)) {
            // With the known partner's card already down, the points set the height of the trump:
            // 10 to 13 ask for a high trump over the best card, 14 and more for the top trump.
            // Below 10 the middle trump and the cheapest winner are tried.
            if (tp > 9 && (tp < 14 ? PlayHighTrumpOver(s, b, true) : topHigh()))
                return true;
            if (f.canBeat && LeadMiddleTrump(s, true, false))
                return true;
            if (win())
                return true;
        }
        if (f.profile > kSkilled && f.canBeat && f.pos == 3 && tp > 19 && topHigh())
            return true;
        if (tp > 9 && win())
            return true;
        if (HoldsUnbeatenCard(kTrump, b) && FollowInTrump(s, b, true))
            return true;
        if (RateCardRole(b) < 3 && IsBeforePartner() && win())
            return true;
        if (extras && topHigh())
            return true;
        if (PlayLowestWinnerForParty(s, b))
            return true;
        // For a profile of 5 or less TakeTrickForAces gets its turn inside this condition. If it
        // has played, the answer is true and OvertrumpWithFewTrumps must not run, as it would play
        // a second card.
        return (f.profile > kSkilled || !TakeTrickForAces(s, b)) ? over() : true;
    }
    if (OvertrumpWithFewTrumps(s, b) || FollowWithClubQueen(s, b))
        return true;
    if (extras && topHigh())
        return true;
    // A Kontra seat without a known partner, facing the Queen of Spades outside a solo, does not
    // take the trick for its aces.
    if (!f.solo && !known && b == kSpadeQueen && seats[s].inDeclarerParty == 0) {
        if (over())
            return true;
    } else if (TakeTrickForAces(s, b)) {
        return true;
    }
    if (f.profile > kSkilled && f.pos == 3) {
        // A profile above 15 goes by the first threshold, 14 points. As 20 points also meet that,
        // the top trump at 20 is reached by profiles from 6 to 15.
        if (f.profile > kMaster && tp > 13) {
            if (PlayHighTrumpPair(s, b, true))
                return true;
        } else if (tp >= 20 && topHigh()) {
            return true;
        }
        // Counts the seat's trumps above the Queen of Diamonds. Three of them and at least 12
        // points in the trick justify a high trump.
        int aboveQueen = 0;
        for (int k = 0; k < f.trumps; ++k)
            aboveQueen += Beats(TrumpAt(s, k), kDiamondQueen) ? 1 : 0;
        if (tp > 11 && aboveQueen > 2 && PlayHighTrumpOver(s, b, true))
            return true;
    }
    const int out = CountHigherCardsOut(s, b);
    if (f.pos == 3 && f.canBeat && !f.solo && Beats(kFox, b)) {
        int place = -1;
        int reason = -1;
        const int card = DryRunCard(s, over, &place, &reason);
        if (card != 0) {
            if (card == kFox || Beats(kFox, card))
                return PlayHighTrumpOver(s, b, true) || LeadMiddleTrump(s, true, false);
            return PlayRuleCard(s, place, reason);
        }
    }
    if (f.profile > kSkilled) {
        int h = CountHigherInHand(s, b);
        if (h == 1 && f.pos > 2 && f.profile > kMaster && out > 4)
            h = 2;
        if (h >= 2) {
            int place = -1;
            int reason = -1;
            const int card = DryRunCard(s, win, &place, &reason);
            // The test for a known partner has to come first, because it keeps an invalid seat
            // from indexing trickCards.
            const bool partnersCard = known && trickCards[partner] == b;
            // When the best card is not the known partner's, the tried winner is played without a
            // further test. Otherwise it must cut the higher cards still out by more than two:
            // from 6, to 3 or fewer.
            if (card != 0 && ((known && !partnersCard) || CountHigherCardsOut(s, card) < out - 2) &&
                PlayRuleCard(s, place, reason))
                return true;
        }
    }
    if ((f.pos == 3 || !known) && tp > 9 && PlayHighTrumpOver(s, b, true))
        return true;
    return over();
}

// Trumps endangered, the trick the other party's, and the partner does not want it contested.
bool DoppelkopfCardPlay::LastOpponentQuiet(const TrickFacts& f) {
    const int s = f.seat;
    const int b = f.best;
    const bool extras = TrickHoldsSpecials();
    // Against strong opponents the seat stays low unless extra-point cards lie in the trick or it
    // is worth at least 14 points. This block ends with the lowest trump and does not reach the
    // rules below.
    if (f.strong) {
        if (extras && PlayTopTrumpIfHigh(s, b))
            return true;
        if (f.points > 13 && PlayLowestWinningCard(s, b))
            return true;
        return PlayLowOfGroup(s, kTrump);
    }
    if (f.pf)
        return PlayNamedSpecial(s) || PlayTrumpSuitByValue(s, true);
    if (f.profile > kMaster && extras && PlayTopTrumpIfHigh(s, b))
        return true;
    return TakeTrickForAces(s, b) || OvertrumpWithFewTrumps(s, b);
}

// --- the seat cannot follow ---

bool DoppelkopfCardPlay::PlayWhenVoid(int best) {
    // The leader is turned away because it has no suit to follow. The tests match those of
    // DiscardNoTrumpDefender, so the closing call there is not refused by its own guard.
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || s == leader || CanFollowSuit(s))
        return false;
    const TrickFacts f = ReadTrickFacts(s);
    (void)best;
    // A place rule that returns false has played nothing; the seat then tries a trump on the
    // trick, if it holds one, and discards after that.
    if ((f.pos == 2 || f.pos == 3) && VoidSecondOrThird(f))
        return true;
    if (f.pos == 4 && VoidLast(f))
        return true;
    if (f.trumps > 0 && PlayTrumpOnTrick(s, f.best))
        return true;
    return DiscardNoTrumpDefender(f.best);
}

bool DoppelkopfCardPlay::VoidSecondOrThird(const TrickFacts& f) {
    const int s = f.seat;
    const bool t = f.trumps > 0;
    int holders = 0;
    bool anyOpponent = false;
    // If the holders cannot be counted, 4 is put in their place so that the test for zero holders
    // does not fire, and whether to go on is decided by the rules for the profile.
    bool all = CountGroupHolders(&holders, &anyOpponent, kTrump);
    if (!all)
        holders = 4;
    if (!all) {
        // Above profile 15 a trump holder also goes on when the partner's trick is contested and
        // not safe. Lower profiles go on just for a trick of the other side with no partner to
        // play for.
        if (f.profile > kMaster)
            all = t && ((!f.toPartner && !f.pf) || (f.toPartner && f.ph && !f.safe));
        else
            all = !f.toPartner && t && !f.pf;
    }
    if (holders == 0 || !all)
        return DiscardNoTrumpDefender(f.best);
    // The other party has the trick but the seat plays for its partner: first the point target,
    // then a special card if it can win and the trick is not contested, and after that a last
    // trump or points from the side suits.
    if (!f.toPartner && f.pf) {
        if (PlayTowardPointTarget(s))
            return true;
        int mask = 0;
        if (f.canBeat && !f.ph && ShouldPlaySpecialNow(&mask) && mask != 0 &&
            PlaySpecialCardOfKind(s, f.best, mask))
            return true;
        return PlayLastTrump(s, f.best) || ChooseHighSideCardOrThrowOff(s) ||
               ChooseDiscard(s, true) || DiscardByLine(s, f.pos);
    }
    if (!f.toPartner)
        return VoidAgainstOpponents(f, all);
    // A trick that is safe with a trump on it gets points even if the partner wants it contested.
    // The contested case below needs a trump in hand; without one false goes back to PlayWhenVoid,
    // which discards.
    if (!f.ph || (f.safe && f.bestTrump))
        return VoidOnPartnersTrick(f);
    return t && VoidOnContestedTrick(f);
}

// The trick not the partner's and no partner to play for.
bool DoppelkopfCardPlay::VoidAgainstOpponents(const TrickFacts& f, bool allOpponents) {
    const int s = f.seat;
    const int b = f.best;
    const int p = f.pos;
    const bool t = f.trumps > 0;
    const bool skilled = f.profile > kSkilled;
    const int lowest = GetLowestTrump(gameType.trumpSuit, gameType.word);
    auto topHigh = [&] { return PlayTopTrumpIfHigh(s, b); };
    auto discard = [&] { return ChooseDiscard(s, true); };
    // Lets a skilled profile in a solo treat a trumped trick as worth fighting for whatever its
    // points. Three trumps are enough while at most nine are out, since 3 * 3 >= 9.
    const bool w = skilled && f.bestTrump && f.solo && RateCardRole(b) != 3 &&
                   3 * f.trumps >= CountGroupOut(kTrump);
    // The trick is weak below 9 at second place and below 10 at third. At third place, 7 points
    // and a party rating of 5 give 7 + 2 = 9, so the trick is weak unless w holds.
    const int weight = f.points + (skilled ? RateTrickPointsForParty(s) / 2 : 0);
    const bool weak = weight < p + 7 && !w;
    if (!weak) {
        if (f.bestTrump) {
            if (f.canBeat && PlayLowestWinningCard(s, b))
                return true;
        } else if (!f.lastOpponent) {
            if (t && PlayTrumpSuitByValue(s, true))
                return true;
        } else if (IsGroupEndangered(f.bestGroup)) {
            if (PlayNamedSpecial(s))
                return true;
        } else if (t) {
            // This method is reached from the second and third place, where 10 * p - 10 gives 10
            // and 20. The limit of more than 20 is therefore the one that decides at both.
            if (weight >= 10 * p - 10 && weight > 20 &&
                (OverplayWithSureWinner(s, kTrump, lowest) || topHigh()))
                return true;
            if (weight > 9 && (PlayMiddleTrump(s, b) || (f.strong && topHigh())))
                return true;
            if (ArePartiesKnown() && PlaySmallTrumpCheap(s, true))
                return true;
            if (weight > 12 && topHigh())
                return true;
            if (skilled && EvaluateTrumpLead(true, kTrump) && FollowInTrump(s, b, true))
                return true;
            if (discard())
                return true;
        }
        if (t && PlayTrumpOnTrick(s, b))
            return true;
    }
    if (TakeTrickForAces(s, b))
        return true;
    if (f.strong || HasOnlyLowPoints(s)) {
        // The card to beat: the best card if it is a trump, else the lowest trump of the game.
        const int l = f.bestTrump ? b : lowest;
        const int m = CountTricksLeft();
        if (m < 5) {
            // From five tricks on, the hand must be nearly all trumps. The integer division allows
            // one trick more than trumps up to 7 tricks and two from 8 on: 6 tricks need 5 trumps,
            // 9 tricks need 7.
            if (PlayLowestWinnerForParty(s, l))
                return true;
        } else if (m / 8 + 1 >= m - f.trumps && PlayLowestWinningCard(s, l)) {
            return true;
        }
    }
    if (weak && p == 3 && f.profile > kMaster && !f.bestTrump && !f.solo) {
        if (f.lastOpponent) {
            if (allOpponents && CountGroupOut(f.bestGroup) > 1 && PlayTrumpSuitByValue(s, true))
                return true;
            if (LeadMiddleTrump(s, true, false))
                return true;
        } else if (PlayWeakTrumpsByValue(s)) {
            return true;
        }
    }
    return discard() || LeadTrumpIfNoOpponents(s, true) || PlayLowestPointSideCard(s);
}

// The partner's trick, uncontested or safe with a trump: points onto it.
bool DoppelkopfCardPlay::VoidOnPartnersTrick(const TrickFacts& f) {
    const int s = f.seat;
    const int p = f.pos;
    const bool t = f.trumps > 0;
    const bool skilled = f.profile > kSkilled;
    auto tmid = [&] { return LeadMiddleTrump(s, true, false); };
    auto endgame = [&] {
        return PlayTrumpInEndgame(s, GetLowestTrump(gameType.trumpSuit, gameType.word));
    };
    if (PlayTowardPointTarget(s))
        return true;
    // Points go onto the trick when a trump secures it, the best card's suit is endangered, or a
    // skilled seat is not the last opponent. The test for a group of 0 or more keeps the -1 of an
    // empty trick out of IsGroupEndangered.
    if ((f.safe && f.bestTrump) || (f.bestGroup >= 0 && IsGroupEndangered(f.bestGroup)) ||
        (skilled && !f.lastOpponent)) {
        if (skilled && (SmearPoints(s) || PlaySingletonSideAce(s, false)))
            return true;
        return ChooseHighSideCardOrThrowOff(s) || DiscardByLine(s, p) || PlayNamedSpecial(s);
    }
    if (t) {
        // A skilled seat puts a middle trump in from 14 points, and at second place from 10 points
        // or with three trumps. A lower profile goes by points alone: 10 at second place, 14 at
        // third.
        if (skilled) {
            if (f.points > 13 && tmid())
                return true;
            if (PlayTrumpByEstimate(s, false, true))
                return true;
            if (p == 2 && (f.points > 9 || f.trumps > 2) && (tmid() || endgame()))
                return true;
        } else if (p == 2 && f.points >= 10) {
            if (tmid() || endgame())
                return true;
        } else if (p == 3 && f.points >= 14) {
            if (tmid() || PlayTrumpByEstimate(s, false, true))
                return true;
        }
    }
    if (ChooseDiscard(s, true))
        return true;
    // Safe tricks with a trump on them have returned above, so the best card here is of a plain
    // suit. A seat with trumps puts one on it when no discard was found.
    return f.safe && t && (PlayTrumpSuitByValue(s, true) || PlayLowOfGroup(s, kTrump));
}

// The partner's trick, and the partner wants it contested.
bool DoppelkopfCardPlay::VoidOnContestedTrick(const TrickFacts& f) {
    const int s = f.seat;
    const int b = f.best;
    const int p = f.pos;
    const bool endangered = IsGroupEndangered(kTrump);
    auto discard = [&] { return ChooseDiscard(s, true); };
    if (TrickHoldsSpecials()) {
        if (!MayTakeTrick())
            return TryToTakeTrick(s, b);
        return (endangered && OverplayWithSureWinner(s, kTrump, b)) || TryToTakeTrick(s, b) ||
               PlayTrumpOnTrick(s, b);
    }
    const int lowest = GetLowestTrump(gameType.trumpSuit, gameType.word);
    if (!f.bestTrump && !endangered && !f.solo && PlayTrumpSuitByValue(s, true))
        return true;
    if (f.points > 19 && endangered && OverplayWithSureWinner(s, kTrump, lowest))
        return true;
    // The threshold rises with the place: 10 points at second place and 11 at third.
    if (!f.bestTrump && f.points >= p + 8 && PlayTrumpOnTrick(s, b))
        return true;
    if (PlayTrumpUnderRisk(s, b))
        return true;
    const int led = LedCard();
    const bool ledEndangered = IsCardCode(led) && IsGroupEndangered(GetSuitGroup(led));
    if (p == 2 && !ledEndangered && endangered) {
        if (NoFoxAtRisk()) {
            // Both copies of card 7 are in this hand or played. The discard is tried in a dry run
            // first and kept if a higher card than it is still out; otherwise the search goes on.
            if (f.strong && HeldCopies(s, kDiamondTen) + PlayedCopies(kDiamondTen) == 2) {
                int place = -1;
                int reason = -1;
                const int card = DryRunCard(s, discard, &place, &reason);
                if (card != 0 && CountHigherCardsOut(s, card) > 0 && PlayRuleCard(s, place, reason))
                    return true;
            } else if (!f.strong && discard()) {
                return true;
            }
        }
        if (LeadMiddleTrump(s, true, false))
            return true;
        // The card to beat is the fox and not the best card so far, so the trump played is one
        // that a fox behind it cannot beat.
        if (!f.solo && CanBeatCard(s, kFox) && PlayLowestWinningCard(s, kFox))
            return true;
    }
    // The best card has role 3 and at most one higher card is out, so the seat discards by its
    // place in the trick before it thinks of ruffing.
    if (f.bestTrump && RateCardRole(b) == 3 && CountHigherCardsOut(s, b) <= 1 &&
        DiscardByLine(s, p))
        return true;
    if (RuffEndangeredSuit(s, b))
        return true;
    return TakeTrickForAces(s, b) || discard() || DiscardByLine(s, p);
}

bool DoppelkopfCardPlay::VoidLast(const TrickFacts& f) {
    const int s = f.seat;
    const int b = f.best;
    auto discard = [&] { return ChooseDiscard(s, true); };
    auto win = [&] { return PlayLowestWinningCard(s, b); };
    // Without a trump the trick cannot be won. On the partner's trick the seat gives points first
    // and its cheapest side card last; on the other party's it goes to the common discard.
    if (f.trumps == 0) {
        if (!f.toPartner)
            return DiscardNoTrumpDefender(b);
        return PlayTowardPointTarget(s) || DiscardByLine(s, 4) || PlayHighSideCard(s) ||
               discard() || PlayLowestPointSideCard(s);
    }
    int mask = 0;
    if (!f.toPartner && f.canBeat) {
        if (ShouldPlaySpecialNow(&mask) && mask != 0 && PlaySpecialCardOfKind(s, b, mask))
            return true;
        const bool foxOver = HeldCopies(s, kFox) > 0 && Beats(kFox, b);
        const bool tenOver = HeldCopies(s, kDiamondTen) > 0 && Beats(kDiamondTen, b);
        // Outside a solo, a fox or card 7 that would itself win is reason enough to take the
        // trick, whatever its points. The card played is still the cheapest winner, which need not
        // be one of these two.
        if (!f.solo && (foxOver || tenOver) && win())
            return true;
        if (f.strong || f.points > 9)
            return win() || discard() || PlayLowestPointSideCard(s);
        if (PlayTrumpUnderRisk(s, b) || TakeTrickForAces(s, b))
            return true;
        if (HasEnoughTrumpsLeft())
            return PlayTrumpOnTrick(s, b);
        return discard() || PlayLowestPointSideCard(s);
    }
    // The trick cannot be beaten. With enough trumps left this returns false on purpose of the
    // flow: PlayWhenVoid then goes on to PlayTrumpOnTrick, as the seat holds a trump. With too
    // few, it discards to keep them.
    if (!f.toPartner)
        return !HasEnoughTrumpsLeft() && (discard() || DiscardByLine(s, 4));
    if (HasEnoughTrumpsLeft())
        return PlayTrumpSuitByValue(s, true);
    if (PlayTowardPointTarget(s))
        return true;
    if (ShouldPlaySpecialNow(&mask) && mask != 0 && PlaySpecialCardOfKind(s, kDiamondNine, mask))
        return true;
    return DiscardByLine(s, 4) || ChooseSingletonDiscard(s, true) || PlayHighSideCard(s) ||
           discard() || PlayLowestPointSideCard(s);
}

// --- the discard ---

bool DoppelkopfCardPlay::DiscardNoTrumpDefender(int best) {
    const int s = seatToMove;
    if (!IsSeatInPlay(s) || s == leader || CanFollowSuit(s))
        return false;
    (void)best;
    const bool toPartner = DoesTrickGoToPartner();
    // A planned signal is sent on the other party's trick; on the partner's trick points may
    // matter more, so it is left out there.
    if (!toPartner && PlayPlannedSignal(s))
        return true;
    if (DiscardForDeclarerLead(s))
        return true;
    const int pos = GetTrickPosition(s);
    auto chain = [&] { return ChooseDiscard(s, true) || DiscardByLine(s, pos); };
    auto smear = [&] { return PlayTowardPointTarget(s) || PlayHighSideCard(s); };
    bool played = false;
    if (pos == 4)
        played = (toPartner && smear()) || chain();
    else if ((!toPartner && playForPartner == 0) || (toPartner && contestTrick != 0))
        played = chain();
    else
        played = smear() || chain();
    return played || PlayLowOfAnyGroup(s);
}

bool DoppelkopfCardPlay::DiscardForDeclarerLead(int seat) {
    // A planned discard against the declarer needs a profile above 10, a valid declarer who led,
    // and a trick that does not go to the partner. The seat test stands before the comparison with
    // leader, so an unset declarer cannot match by chance.
    if (!IsSeatInPlay(seat) || seats[seat].profile <= kKnowing || !IsSeat(declarer) ||
        leader != declarer || DoesTrickGoToPartner() || playForPartner != 0 || CanFollowSuit(seat))
        return false;
    // Before the endgame trick the lowest card goes early in the chain and a ten's suit is broken
    // last. From that trick on both are dropped for low cards from suits without the ace. If the
    // whole chain declines, DiscardNoTrumpDefender continues with its own rules.
    if (trickNumber < GetEndgameTrick())
        return ChooseSingletonDiscard(seat, false) || DiscardLowestCard(seat) ||
               DiscardFromAceSuit(seat, true) || PlayLeastLikelyWinner(seat) ||
               DiscardFromTenSuit(seat);
    return ChooseSingletonDiscard(seat, false) || DiscardFromAceSuit(seat, true) ||
           LeadLowFromSuitWithoutAce(seat) || LeadLowFromNineToKing(seat);
}
