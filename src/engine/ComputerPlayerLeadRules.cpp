// The rules that choose a lead and the trumps of the last tricks: low side cards by rank order,
// points from the King down, the top of a suit likely to go through or of one the partner can
// ruff, the top trump while its twin is still out, and the trump choice in the last three
// tricks. Beside them the reckonings other rules lean on: the partner's sure trumps seen from
// the cards it has played, whether the party holds the top trump, and the tricks still needed.
#include "engine/ComputerPlayer.h"

#include <algorithm>

#include "engine/ReasonCodes.h"

// Each rule either hands a card to a play helper and returns its result, or returns false when it
// does not fit, so a caller can chain rules and stop at the first that plays. The low-card
// searches go through rank steps first and suits second, so the lowest rank wins and equal ranks
// go to the lower suit number. In the last tricks PlayLastTricksTrump picks the branch by the
// cards left and passes the harder cases to two helpers. CanPartnerTakeLead builds on
// PartnersHoldTopTrump and CountSureTrumpsWithPartner, which both depend on watchPlaces for what
// the partner's played cards tell.
int ComputerPlayer::CountSuitSignals(int seat, int suit) {
    if (!IsSeat(seat) || suit < 0 || suit > 3)
        return 0;
    int sum = 0;
    for (int s = 0; s < GetSeatCount(); ++s) {
        // The seat's own marks are left out: the sum is what the others have signalled, and only
        // seats whose style is active count.
        if (s == seat || !IsStyleActive(s))
            continue;
        const int mark = seats[s].suitSignalMarks[suit];
        // A mark counts only once its value has reached 100; weaker ones add nothing, and marks of
        // opposite sign cancel in the sum.
        if (mark != 0 && seats[s].suitSignalValues[suit] >= 100)
            sum += mark;
    }
    return sum;
}

// Returns 0 for a group that is no plain suit or is empty in the hand, so callers test for 0
// before asking for a rank. The seat is not checked here and must be valid.
int ComputerPlayer::LowestOfSuit(int seat, int group) {
    if (!IsPlainSuit(group) || seats[seat].groupCount[group] == 0)
        return 0;
    return seats[seat].hand[GetGroupStart(seat, group)];
}

bool ComputerPlayer::LeadLowFromSuitWithoutAce(int seat) {
    if (!IsSeat(seat))
        return false;
    // Ranks run outside the suits, so a lower card in the last suit is preferred to a higher one
    // in the first.
    for (int k = GetLowestRankStep(); k <= 6; ++k)
        for (int g = 0; g < 4; ++g) {
            const int low = LowestOfSuit(seat, g);
            if (low != 0 && CopiesInRankMask(seats[seat].aceMask, g) == 0 && !IsTrump(low) &&
                RankStepOf(low) == k)
                return PlayRuleCard(seat, GetGroupStart(seat, g),
                                    Reason(ReasonCode::LowWithoutAce));
        }
    return false;
}

bool ComputerPlayer::LeadLowFromNineToKing(int seat) {
    if (!IsSeat(seat) || !IsSeatToMoveAbove10())
        return false;
    const SeatBlock& block = seats[seat];
    // The passes go from careful to loose: the first spares a two-card suit with a strong high
    // card, the second looks only at suits with an ace, and the third takes the lowest card of
    // whatever suit is left.
    for (int pass = 1; pass <= 3; ++pass) {
        // Only the second pass looks one step further, to 7; the others stop at 6.
        const int topStep = pass == 2 ? 7 : 6;
        for (int k = GetLowestRankStep(); k <= topStep; ++k)
            for (int g = 0; g < 4; ++g) {
                const int low = LowestOfSuit(seat, g);
                if (low == 0 || RankStepOf(low) != k)
                    continue;
                const int n = block.groupCount[g];
                if (pass == 1 && n == 2) {
                    const int high = block.hand[GetGroupEnd(seat, g)];
                    // With two cards, leading the low one would leave the master bare, so the suit
                    // waits for a later pass.
                    if (IsMaster(seat, high) && !IsCardPlayed(high, false))
                        continue;
                }
                // An ace in the suit is not enough: it also needs a signal sum of at least 1 or
                // three cards. An ace with two cards and no signal is passed over, an ace with
                // three cards is led from.
                if (pass == 2 && (CopiesInRankMask(block.aceMask, g) == 0 ||
                                  (CountSuitSignals(seat, g) < 1 && n < 3)))
                    continue;
                return PlayRuleCard(seat, GetGroupStart(seat, g), Reason(ReasonCode::LowByRank));
            }
    }
    return false;
}

bool ComputerPlayer::LeadLowSideCardSafely(int seat) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    // The first round spares suits and runs only for a stronger seat to move; the second drops the
    // exception, so a spared suit is still led when nothing else is found.
    for (bool spare : {true, false}) {
        if (spare && !IsSeatToMoveAbove5())
            continue;
        for (int k = GetLowestRankStep(); k <= 6; ++k)
            for (int g = 0; g < 4; ++g) {
                const int low = LowestOfSuit(seat, g);
                if (low == 0 || IsTrump(low) || RankStepOf(low) != k)
                    continue;
                if (spare && block.groupCount[g] == 2) {
                    const int high = block.hand[GetGroupEnd(seat, g)];
                    // A master whose twin has not been played keeps its low companion in the first
                    // round; once a copy has been played, or in a game with single cards, the suit
                    // is open to the lead.
                    if (IsMaster(seat, high) && PlayedCopies(high) == 0 && HasTwoCopies())
                        continue;
                }
                return PlayRuleCard(seat, GetGroupStart(seat, g), Reason(ReasonCode::LowByRank));
            }
    }
    return false;
}

bool ComputerPlayer::LeadLowSideCard(int seat) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    // The expert branch starts at step 1 instead of the game's lowest step and is the only one
    // that can put off a ten, so the code after the loop matters to it alone.
    const bool expert = block.profile >= 6 && GetLineGameKind() != GameKind::kDoppelkopf;
    int rememberedTen = -1;
    // A step whose Schellen card is a trump counts as a trump rank; with Schellen the trump
    // suit that is every step.
    for (int k = expert ? 1 : GetLowestRankStep(); k <= 7; ++k) {
        if (IsTrump(k))
            continue;
        for (int g = 0; g < 4; ++g) {
            const int low = LowestOfSuit(seat, g);
            if (low == 0 || RankStepOf(low) != k)
                continue;
            const int n = block.groupCount[g];
            const int sure = block.groupEval[g][0];
            // A suit made up wholly of sure cards is skipped, as its lowest card is itself a
            // winner. With three cards and one sure the suit passes; with two cards and two sure
            // it does not.
            if (!(sure == 0 || (n > 1 && n > sure)))
                continue;
            // A ten at the bottom of a suit without sure cards would give away its points, so the
            // first such suit is only remembered while the search goes on for a cheaper lead.
            if (expert && RankCodeOf(low) == kRankTen && sure == 0) {
                if (rememberedTen < 0)
                    rememberedTen = g;
                continue;
            }
            return PlayRuleCard(seat, GetGroupStart(seat, g), Reason(ReasonCode::LowByRank));
        }
    }
    if (rememberedTen < 0)
        return false;
    // Before the remembered ten is given up, a suit is sought that consists of sure cards, has
    // none of its cards out any more and starts with a card worth no points; leading it costs
    // nothing.
    for (int g = 0; g < 4; ++g) {
        const int low = LowestOfSuit(seat, g);
        if (low != 0 && block.groupEval[g][0] == block.groupCount[g] && GetCardPoints(low) == 0 &&
            CountGroupOut(g) == 0)
            return PlayRuleCard(seat, GetGroupStart(seat, g), Reason(ReasonCode::LowByRank));
    }
    return PlayRuleCard(seat, GetGroupStart(seat, rememberedTen), Reason(ReasonCode::LowByRank));
}

bool ComputerPlayer::LeadPointsDownFromKing(int seat) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    const int places = std::min(GetCardsPerHand(), kHandPlaces);
    // The first round passes over a master whose twin is unplayed, keeping it as a later winner;
    // the second takes it after all when no other card from the King down exists.
    for (bool passOver : {true, false})
        for (int k = 6; k >= GetLowestRankStep(); --k)
            for (int p = 0; p < places; ++p) {
                const int card = block.hand[p];
                if (card == 0 || IsTrump(card) || RankStepOf(card) != k)
                    continue;
                if (passOver && HasTwoCopies() && IsMaster(seat, card) && PlayedCopies(card) == 0)
                    continue;
                return PlayRuleCard(seat, p, Reason(ReasonCode::PointsFromKing));
            }
    return false;
}

bool ComputerPlayer::LeadLowSideCardByPlan() {
    const int mover = seatToMove;
    if (!IsSeat(mover))
        return false;
    // The order is the plan: evaluation stops at the first rule that plays, so moving a call
    // changes which suit is led and not just the cost.
    return LeadFromSuitWithoutAceOrTen(mover) || LeadFromSuitWithGuardedTen(mover) ||
           LeadFromSuitWithOneAceLeft(mover) || LeadFromSuitWithBothAces(mover) ||
           PlayLowCardNineToKing(mover);
}

bool ComputerPlayer::LeadMostLikelySureSuit() {
    const int mover = seatToMove;
    if (!IsSeat(mover))
        return false;
    // The best so far is kept as a whole number, so a later suit a fraction above it wins.
    int kept = 0;
    // Stays -1 when no suit has a chance above 0, and the rule then declines.
    int chosen = -1;
    for (int g = 0; g < 4; ++g) {
        const float chance = IsPlainSuit(g) ? SureTricksChance(g) : 0.0f;
        if (chance > static_cast<float>(kept)) {
            chosen = g;
            // Cutting off the fraction has an effect: after 62.7 the kept value is 62, so a later
            // suit with 62.4 replaces it. The threshold below also sees 62.
            kept = static_cast<int>(chance);
        }
    }
    if (chosen < 0 || seats[mover].groupCount[chosen] == 0 ||
        !PassesThreshold(seats[mover].profile, static_cast<float>(kept), 55, 60, 65, 70))
        return false;
    return PlayHighestOfGroup(mover, chosen);
}

bool ComputerPlayer::LeadSuitPartnerCanRuff(int seat) {
    const int partner = moverPartners[0];
    if (!IsSeat(seat) || seats[seat].profile <= 5 || !IsSeat(partner))
        return false;
    // The partner must play third or fourth, so that at least one opponent's card is already on
    // the table when it decides whether to ruff.
    const int position = GetTrickPosition(partner);
    if (position != 3 && position != 4)
        return false;
    const SeatBlock& block = seats[seat];
    // Endangered suits come first and are led even when the seat behind the partner could still
    // trump; the check below guards only the other suits.
    for (int g = 0; g < 4; ++g)
        if (IsPlainSuit(g) && block.groupCount[g] > 0 && IsGroupEndangered(g) &&
            GetSuitCount(partner, g) == 0)
            return PlayHighestOfGroup(seat, g);
    // With the partner third the seat after it must not be able to over-ruff.
    if (position == 3 && MayStillTrump(NextSeat(partner)))
        return false;
    for (int g = 0; g < 4; ++g)
        if (IsPlainSuit(g) && block.groupCount[g] > 0 && GetSuitCount(partner, g) == 0)
            return PlayHighestOfGroup(seat, g);
    return false;
}

// Applies to a third-place seat with one to four trumps that are likely to lose anyway, so they
// are played by value instead of being saved.
bool ComputerPlayer::PlayWeakTrumpsByValue(int seat) {
    const int trumps = TrumpCount(seat);
    if (!IsSeat(seat) || !IsSeatToMoveAbove15() || playForPartner != 0 || trickNumber < 5 ||
        !IsSeat(moverPartners[0]) || trumps < 1 || trumps > 4 || GetTrickPosition(seat) != 3 ||
        IsPartyStrongInTrumps())
        return false;
    const int top = TopTrump(seat);
    // The unplayed twin of the top trump counts as one more higher card. With three trumps, two
    // higher cards out and no copy of the top played, higher is 3 and the rule fires; with the
    // twin gone it is 2 and the rule declines.
    const int higher = CountHigherCardsOut(seat, top) + (PlayedCopies(top) == 0 ? 1 : 0);
    return higher >= trumps && PlayTrumpSuitByValue(seat, true);
}

bool ComputerPlayer::PlayTopTrumpFirstCopy(int seat) {
    if (!IsSeat(seat) || !HasTwoCopies() || TrumpCount(seat) == 0)
        return false;
    const int top = TopTrump(seat);
    // Where the second Heart Ten beats the first, leading the first copy would invite its twin to
    // take the trick.
    if (top == kHeartTen && IsHeartTenTop(&gameType) && SecondHeartTenWins())
        return false;
    if (PlayedCopies(top) > 0)
        return false;
    return PlayHighestOfGroup(seat, kTrumpGroup);
}

// With no trump left outside, both trumps win in either order, so only the points decide which
// goes first.
bool ComputerPlayer::PlayLastTwoTrumps(int seat) {
    if (!IsSeat(seat) || TrumpCount(seat) != 2 || CountGroupOut(kTrumpGroup) != 0)
        return false;
    // The trump worth less goes first and the richer one is kept. With an ace (11) below an Unter
    // (2), 2 < 11 plays the higher trump; on equal points the lower one goes.
    if (GetCardPoints(TrumpAt(seat, 1)) < GetCardPoints(TrumpAt(seat, 0)))
        return PlayHighestOfGroup(seat, kTrumpGroup);
    return PlayLowOfGroup(seat, kTrumpGroup);
}

// A valid trump passed as card blocks the rule, while a value that is no card code does not. The
// Eichel Ober of a seat not yet listed in its party is tried before the strong-partner case.
bool ComputerPlayer::PlayLastTrump(int seat, int card) {
    if (!IsSeat(seat) || trickNumber < GetEndgameTrick() || TrumpCount(seat) != 1 ||
        (IsCardCode(card) && IsTrump(card)) || IsSoloGame())
        return false;
    if (!IsListedInPartyView(seat) && HeldCopies(seat, kEichelOber) > 0)
        return PlayTrumpAt(seat, 0, Reason(ReasonCode::ShowParty));
    if (IsPartyStrongInTrumps())
        return PlayTrumpAt(seat, 0, Reason(ReasonCode::LastTrumpStrongPartner));
    return false;
}

// Expects a valid seat with at least one trump, as PlayLastTricksTrump has checked.
bool ComputerPlayer::PlayLastTricksTrumpSecondLast(int seat) {
    // Two cards left: the rule's steps read them as the lower and the higher trump.
    const SeatBlock& block = seats[seat];
    if (TrumpCount(seat) != 2 || block.hand[2] != 0)
        return PlayTrumpAt(seat, 0, Reason(ReasonCode::Lowest));
    const int low = TrumpAt(seat, 0);
    const int high = TrumpAt(seat, 1);
    const int out = CountGroupOut(kTrumpGroup);
    const int higher = CountHigherCardsOut(seat, high);
    if (higher != 0) {
        // Equal counts mean no outstanding trump lies between the Eichel Unter and the high card.
        // The Unter is then as strong as the other, so the high card goes now and the Unter keeps
        // its chance to score in the last trick.
        if (low == kEichelUnter && ClubUnterLastTrickScores() &&
            CountHigherCardsOut(seat, kEichelUnter) == higher)
            return PlayHighestOfGroup(seat, kTrumpGroup);
        if (block.profile <= 5)
            return PlayLowOfGroup(seat, kTrumpGroup);
        if (out != 1 && PlayedCopies(low) == 0)
            return PlayLowOfGroup(seat, kTrumpGroup);
        // The high card can be beaten here, so the one worth fewer points is risked; on equal
        // points that is the high one.
        return PlayIfHeldPointLead(seat, GetCardPoints(low) < GetCardPoints(high) ? low : high);
    }
    // From here on no higher trump is out, and with the twin played as well nothing can beat the
    // high card.
    if (PlayedCopies(high) > 0) {
        if (IsSeatToMoveAbove5()) {
            int mask = 0;
            GetHeldSpecials(&mask);
            // If the high card is the Eichel Unter, the lower trump is played and the Unter stays
            // for the last trick; otherwise the high trump goes first.
            if (out <= 1 && (mask & 4) != 0)
                return PlayTrumpAt(seat, high == kEichelUnter ? 0 : 1,
                                   Reason(ReasonCode::PointLead));
            if (!AreLastTrickSpecialsSettled(seat) && out >= 4 &&
                AreSuitEstimatesBelow(kTrumpGroup, 55))
                return PlayLowOfGroup(seat, kTrumpGroup);
        }
        return seat == leader ? PlayHighestOfGroup(seat, kTrumpGroup)
                              : PlayLowOfGroup(seat, kTrumpGroup);
    }
    // The twin is still out and would win over this Heart Ten, so it is held back unless the seat
    // plays last and no one can follow.
    if (high == kHeartTen && IsHeartTenTop(&gameType) && SecondHeartTenWins() &&
        GetTrickPosition(seat) != 4)
        return PlayLowOfGroup(seat, kTrumpGroup);
    return PlayHighestOfGroup(seat, kTrumpGroup);
}

bool ComputerPlayer::PlayLastTricksTrumpByPartner(int seat) {
    const int partner = moverPartners[0];
    if (!IsSeat(partner))
        return PlayLowOfGroup(seat, kTrumpGroup);
    const SeatBlock& block = seats[seat];
    // A low void estimate means the partner probably still has trumps. If it sits last or directly
    // behind, it can take the trick, and the seat need not spend a high trump.
    if ((GetTrickPosition(partner) == 4 || partner == NextSeat(seat)) &&
        FailsThreshold(block.profile, seatEstimates[partner].voidEstimate[kTrumpGroup], 20, 25, 25,
                       30)) {
        const int lowRank = RankCodeOf(TrumpAt(seat, 0));
        // The lowest trump is itself a ten or ace here, so a middle trump is tried first; if that
        // rule declines, the low one is played after all.
        if (GetLineGameKind() == GameKind::kSchafkopf && IsSeatToMoveAbove5() &&
            (lowRank == kRankTen || lowRank == kRankAce) && LeadMiddleTrump(seat, true, true))
            return true;
        return PlayLowOfGroup(seat, kTrumpGroup);
    }
    // With three trumps in hand this is the second highest, the very card the step below would
    // spend.
    if (IsSpecialCard(block.hand[1]))
        return PlayLowOfGroup(seat, kTrumpGroup);
    if (TrumpCount(seat) >= 2)
        return PlaySecondHighestOfGroup(seat, kTrumpGroup);
    return PlayLowOfGroup(seat, kTrumpGroup);
}

bool ComputerPlayer::PlayLastTricksTrump(int seat) {
    if (!IsSeat(seat) || TrumpCount(seat) == 0)
        return false;
    // Scales the trick number to a twelve-card hand, so 10, 11 and 12 are the last three tricks
    // whatever the deck. With ten cards, trick 8 gives 8 + 12 - 10 = 10.
    const int r = trickNumber + 12 - GetCardsPerHand();
    if (r == 10) {
        const int sure = CountSureTricksInGroup(seat, kTrumpGroup);
        // A single sure trick counts for little while more than four trumps are out, so it is
        // treated like none and the partner's position decides.
        if (sure == 0 || (sure == 1 && CountGroupOut(kTrumpGroup) > 4))
            return PlayLastTricksTrumpByPartner(seat);
        if (sure == 1)
            return IsMaster(seat, TopTrump(seat)) ? PlayHighestOfGroup(seat, kTrumpGroup)
                                                  : PlayLowOfGroup(seat, kTrumpGroup);
        if (sure <= 3)
            return seat == leader ? PlayHighestOfGroup(seat, kTrumpGroup)
                                  : PlayLowOfGroup(seat, kTrumpGroup);
        return false;
    }
    if (r == 11)
        return PlayLastTricksTrumpSecondLast(seat);
    if (r == 12)
        return PlayLowOfGroup(seat, kTrumpGroup);
    return false;
}

// Either result pointer may be null. The own count is always worked out; the partner's count stays
// 0 without watched places, comes from the special cards while parties are unknown, and otherwise
// from the places of its played cards.
void ComputerPlayer::CountSureTrumpsWithPartner(int seat, int partner, int* own, int* partners) {
    int x = CountSureTricksInGroup(seat, kTrumpGroup);
    int y = 0;
    auto done = [&] {
        if (own)
            *own = x;
        if (partners)
            *partners = y;
    };
    if (!watchPlaces || !IsSeat(seat)) {
        done();
        return;
    }
    if (!ArePartiesKnown()) {
        if (!IsSoloGame()) {
            const int special = GetSpecialTopCard();
            bool stop = false;
            // The partner is known to have had both copies, so each one not yet played counts. If
            // another seat has the pair and a copy is still to come, nothing further is added.
            if (specialPairSeat != -1 && specialPairSeat == partner)
                y += 2 - PlayedCopies(special);
            else if (specialPairSeat != -1 && PlayedCopies(special) < 2)
                stop = true;
            if (!stop) {
                if (diamondAcesSeat != -1 && diamondAcesSeat == partner)
                    y += 2 - PlayedCopies(kSchellenAce);
                else if (diamondAcesSeat != -1 && PlayedCopies(kSchellenAce) < 2)
                    stop = true;
            }
            // Holds when the seat has every Heart Ten still unplayed, and also when both are gone
            // (0 == 2 - 2): no one else can then bring one.
            if (!stop && seats[seat].inDeclarerParty != 0 &&
                HeldCopies(seat, kHeartTen) == 2 - PlayedCopies(kHeartTen))
                y += 1;
        }
        done();
        return;
    }
    // This floor is what the early returns below report; a later result from the places replaces
    // it.
    y = std::max(y, static_cast<int>(trumpsAbovePartnerCard));
    if (trickNumber < GetEndgameTrick() - 3 || !IsSeat(partner) ||
        seatEstimates[partner].voidEstimate[kTrumpGroup] >= 100) {
        done();
        return;
    }
    const GameKind kind = GetLineGameKind();
    // Index of the highest place in a full hand, one less than the number of cards: 11 for twelve
    // cards, 9 for ten.
    int last = 9;
    if (kind == GameKind::kDoppelkopf)
        last = IsShortDeck() ? 9 : 11;
    else if (kind == GameKind::kSchafkopf)
        last = IsShortDeck() ? 5 : 7;
    const std::uint8_t* places = placeRecords[partner].places;
    const int cards = std::min(GetCardsPerHand(), kHandPlaces);
    int c = 0;
    int cPlace = -1;
    int n = 0;
    // The partner has already played its highest card. The loop walks down the unbroken run of
    // played top places and gives up unless each is a trump and a master; c becomes the lowest
    // card of that run.
    if (last < kHandPlaces && places[last] != 0) {
        int s = cards - 1;
        for (;; --s) {
            if (s < 0) {
                done();
                return;
            }
            if (places[s] == 0)
                break;
            const int card = places[s];
            if (!IsTrump(card) || !IsMaster(seat, card)) {
                done();
                return;
            }
        }
        if (s + 1 >= kHandPlaces) {
            done();
            return;
        }
        c = places[s + 1];
        cPlace = s + 1;
        const int a = moverOpponents[0];
        const int b = moverOpponents[1];
        const int top = placeRecords[partner].topCard[kTrumpGroup];
        if (IsSeat(a) && IsSeat(b)) {
            const int ta = placeRecords[a].topCard[kTrumpGroup];
            const int tb = placeRecords[b].topCard[kTrumpGroup];
            // One trump is credited to the partner only if both opponents have a top-trump record
            // and the partner's top beats each one that is a real card; -1 rules the credit out.
            if (ta != -1 && tb != -1 && IsCardCode(top) && (!IsCardCode(ta) || Beats(top, ta)) &&
                (!IsCardCode(tb) || Beats(top, tb)))
                n = 1;
        }
    } else {
        int s = cards - 2;
        while (s >= 0 && places[s] == 0)
            --s;
        if (s < 0 || !IsTrump(places[s])) {
            done();
            return;
        }
        c = places[s];
        cPlace = s;
        // The hand is ordered upwards, so the unplayed places above a played trump hold trumps at
        // least as high. With ten cards and the highest played place at 7, places 8 and 9 give n =
        // 10 - 7 - 1 = 2.
        n = cards - s - 1;
    }
    if (!IsCardCode(c)) {
        done();
        return;
    }
    int m = CountHigherCardsOut(seat, c);
    // The twin of c counts as one more rival unless the place below shows the same card, which
    // means the partner had both.
    const bool differsBelow = cPlace <= 0 || places[cPlace - 1] != c;
    if (differsBelow && PlayedCopies(c) == 0)
        ++m;
    // With n = 2, up to two higher cards out fit into the partner's unplayed places and y is 2;
    // with three, one may be elsewhere and y is 1; with four, y keeps its earlier value.
    if (m <= n)
        y = n;
    else if (n > 0 && m - 1 == n)
        y = n - 1;
    done();
}

bool ComputerPlayer::PartnersHoldTopTrump() {
    if (!ArePartiesKnown() || !watchPlaces)
        return false;
    const int mover = seatToMove;
    const int first = moverPartners[0];
    const int second = moverPartners[1];
    bool secondMaster = false;
    int lastTop = 0;
    if (IsSeat(second)) {
        lastTop = EstimateTopCard(second, kTrumpGroup);
        secondMaster = IsCardCode(lastTop) && IsMaster(mover, lastTop);
    }
    int firstTop = 0;
    if (IsSeat(first)) {
        firstTop = EstimateTopCard(first, kTrumpGroup);
        lastTop = firstTop;
    }
    if (!IsCardCode(lastTop))
        return false;
    if ((secondMaster || !IsSeat(second)) && IsSeat(first) && !IsMaster(mover, firstTop))
        return false;
    // A single opponent whose estimated top trump is a master is enough to deny the claim.
    for (int i = 0; i < ListedOpponentCount(); ++i) {
        const int opponent = moverOpponents[i];
        if (!IsSeat(opponent))
            continue;
        const int top = EstimateTopCard(opponent, kTrumpGroup);
        if (IsCardCode(top) && IsMaster(mover, top))
            return false;
    }
    return true;
}

bool ComputerPlayer::CanPartnerTakeLead(int seat, int card) {
    // The card in the first place must be worth at least ten points; only then is it worth asking
    // whether the partner can win the lead.
    if (!IsSeat(seat) || GetCardPoints(seats[seat].hand[0]) <= 9 || !PartnersHoldTopTrump())
        return false;
    int own = 0;
    int partners = 0;
    CountSureTrumpsWithPartner(seat, moverPartners[0], &own, &partners);
    if (partners <= 0)
        return false;
    // While the partner has yet to play, the given card must be a master; afterwards the answer
    // depends on the seat having exactly two trumps.
    if (IsPartnerStillToPlay())
        return IsCardCode(card) && IsMaster(seat, card);
    return TrumpCount(seat) == 2;
}

// Starts from a base set by the mover's own announcement, subtracts one for about every thirty
// points of the party of the seat in partyLists[2], and adds for the announcement kind. The result
// is not clamped: base 3 with 120 points gives 3 - 4 = -1.
int ComputerPlayer::CountTricksStillNeeded() {
    int a = 3;
    if (IsSeat(seatToMove)) {
        switch (announcedKinds[seatToMove]) {
        case 2:
            a = 2;
            break;
        case 3:
            a = 1;
            break;
        case 4:
        case 5:
            a = 0;
            break;
        default:
            break;
        }
    }
    const int second = partyLists[2];
    const int points = IsSeat(second) ? GetPartyPoints(second) : 0;
    // From 60 points on, a step is reached one point early: 89 gives 90 / 30 = 3, while 59 still
    // gives 1.
    const int q = points < 60 ? points / 30 : (points + 1) / 30;
    int r = a - q;
    switch (GetPartyAnnouncementKind(false)) {
    case 2:
        r += 1;
        break;
    case 3:
        r += 2;
        break;
    case 4:
        r += 3;
        break;
    case 5:
        // This kind replaces the reckoning altogether: the points no longer matter, only the hand
        // capacity less the current trick number.
        r = GetHandCapacity() - trickNumber;
        break;
    default:
        break;
    }
    return static_cast<std::int16_t>(r);
}
