// The leads of the partner games (the Call Game, and the 1st Trick while its partner is unknown):
// when to draw trumps, when to look for the partner with the called suit, and the safe side
// card that keeps the Aces for later.
#include "engine/ReasonCodes.h"
#include "games/schafkopf/SchafkopfCardPlay.h"
#include "games/schafkopf/SchafkopfReasonCodes.h"
#include "records/OptionRecordLayouts.h"

namespace {

// Short name for the trump group, which is also the highest group index: loops that run down from
// it try the trumps before the side suits.
constexpr int kTrumps = kTrumpGroup;
// From this value on a card is too dear to lead lightly; it takes in the Ten (10) and the Ace
// (11).
constexpr int kTenPoints = 10;
constexpr int kRankStepUnter = 4;
constexpr int kRankStepTen = 7;
constexpr int kRankStepAce = 8;

// Looks at every hand place and skips those without a card. The suit is not tested, so the Ace of
// the trump suit counts as well.
int CountAces(const SeatBlock& block) {
    int aces = 0;
    for (int p = 0; p < kHandPlaces; ++p)
        if (IsCardCode(block.hand[p]) && RankStepOf(block.hand[p]) == kRankStepAce)
            ++aces;
    return aces;
}

} // namespace

// --- the 1st Trick while its partner is unknown ---

bool SchafkopfCardPlay::PlayFirstTrickOpening(int seat) {
    // Splits by place like the later phases, but the declarer and the other seats pull in opposite
    // directions: he wants to lose the trick to find his partner, they want to win it.
    const int s = seat;
    if (!IsSeat(s) || s != seatToMove)
        return false;
    const bool declares = IsDeclarer(s);
    if (s == leader) {
        // Side cards are preferred only once trickNumber has passed 2; before that the lead goes
        // on to the master trump, the single Ace and the common lead.
        if (trickNumber > 2 && (LeadLowSideCardByPlan() || PlayLowestPointSideCard(s)))
            return true;
        // A partner-to-be who holds the master trump draws with it: the declarer sees the partner.
        if (IsSeatToMoveAbove5() && !declares && HasWinningTopCard(kTrumps) &&
            PlayHighestOfGroup(s, kTrumps))
            return true;
        return PlaySingletonSideAce(s, false) || LeadCallGame();
    }
    const int best = GetBestCardSoFar();
    if (!CanFollowSuit(s))
        return PlayCallGameVoid(best);
    const int g = GetSuitGroup(LedCard());
    if (g == kTrumps) {
        // A skilled seat takes the trick with its top trump only if that is the master, the second
        // Heart Ten rule does not stand against it and it beats the best card; otherwise the usual
        // trump follow decides.
        if (!declares) {
            if (IsSeatToMoveAbove5() && HasWinningTopCard(kTrumps) && !SecondHeartTenWins() &&
                CanBeatWithGroup(best) && PlayHighestOfGroup(s, kTrumps))
                return true;
            return FollowTrumpLeadDeep(best);
        }
        // The declarer wants the trick to go to a partner: he stays low.
        return PlayTrumpSuitByValue(s, true) || PlayLowOfGroup(s, kTrumps) ||
               PlaySingletonSideAce(s, false) || PlayLowestPointSideCard(s);
    }
    // False as soon as the plain suit has been trumped, since no card of the suit can win then.
    // With a King as best card and Ace and 7 in hand, the declarer ducks with the 7 and another
    // seat takes with the Ace. When the trick cannot be won the choices swap: the declarer parts
    // with his highest, the others with a low card.
    const bool beats = !IsTrump(best) && CanBeatWithGroup(best);
    if (declares)
        return beats ? PlayLowOfGroup(s, g) : PlayHighestOfGroup(s, g);
    return beats ? PlayHighestOfGroup(s, g) : PlayLowOfGroup(s, g);
}

// --- the lead of the opening and the middle ---

bool SchafkopfCardPlay::LeadCallGame() {
    // An ordered list of attempts in three parts: trump leads from strength, then one of two
    // branches by party, then a common end that both branches fall into when they find nothing.
    // Moving an attempt changes which card is led.
    const int s = seatToMove;
    if (!IsSeat(s) || s != leader)
        return false;
    const SeatBlock& block = seats[s];
    const int n = block.groupCount[kTrumps];
    const bool skilled = IsSeatToMoveAbove5();
    const int partner = moverPartners[0];
    const bool partnerLast = IsSeat(partner) && GetTrickPosition(partner) == 4;
    if (LeadTrumpFromStrength(s))
        return true;
    // Both stay at 0 and false for a seat that is not skilled, because the test below is then not
    // run. Later conditions on f therefore say nothing about such a seat's opponents.
    int k = 0;
    bool f = false;
    if (skilled && TestSkilledTrumpLead(s, &k, &f))
        return true;
    if (PlayLowPointSuitCard(s) || LeadClubQueenToShowParty(s))
        return true;
    // A lone trump is led only while enough others are out: at least six for a skilled seat, two
    // for any other.
    if (n == 1 && CountGroupOut(kTrumps) > (skilled ? 5 : 1) && LeadLastTrump(s))
        return true;

    const bool germanDeclaringParty =
        Rules().partnershipMode == 2 && announcementCount == 0 && block.inDeclarerParty == 1;
    if (germanDeclaringParty) {
        if (LeadTrumpIfNoOpponents(s, false))
            return true;
        if (IsDeclarer(s) && !ArePartiesKnown() && PlayTrumpByEstimate(s, false, true))
            return true;
        if (n <= 3) {
            if (!skilled || f) {
                if (LeadMiddleTrump(s, true, true))
                    return true;
            } else {
                if (n <= 1 && PlayAceOrLowInUntouchedSuit(s))
                    return true;
                // With the partner playing last, a side card comes before the trump choices of
                // LeadFromFewTrumps, as the partner can still answer the whole trick.
                if (partnerLast && (PlayMostLikelyWinner(s, false) || PlayHighCalledSuitCard(s) ||
                                    PlaySureWinner(s, false) || LeadLowSideCardByPlan()))
                    return true;
                // Here f is false, since the branch above has taken the case of strong opponents;
                // only k tells this routine anything new.
                if (LeadFromFewTrumps(s, k, f))
                    return true;
            }
            // Two trumps, one of them a sure trick: the top one is led when the parties are known
            // or the seat declares. Another seat looks for the partner through the called suit
            // first.
            if (n == 2 && CountSureTricksInGroup(s, kTrumps) == 1) {
                if (ArePartiesKnown() || IsDeclarer(s)) {
                    if (PlayHighestOfGroup(s, kTrumps))
                        return true;
                } else if (calledSuit >= 0 && block.groupCount[calledSuit] > 0) {
                    // The partner's Ace comes on the called suit: low from a long suit.
                    if (block.groupCount[calledSuit] >= 4 ? PlayLowOfGroup(s, calledSuit)
                                                          : PlayHighestOfGroup(s, calledSuit))
                        return true;
                }
            }
        }
        if (PlaySmallTrumpCheap(s, false) || PlaySingletonSideAce(s, false))
            return true;
        if (CountGroupOut(kTrumps) == 0 && PlayHighCalledSuitCard(s))
            return true;
        // The side-card lead, tried first: a declarer does not open the called suit himself
        // before it was led, so that the partner stays hidden; he leads low from his highest
        // group instead.
        dryRunIndex = -1;
        dryRunReason = -1;
        // A dry run lets the attempts choose a card without committing to it, so that the choice
        // can be examined and, for the called suit, turned down.
        const auto saved = BeginDryRun();
        const bool found = PlayMostLikelyWinner(s, false) || PlayHighCalledSuitCard(s) ||
                           PlaySureWinner(s, false) || (n == 0 && PlaySureWinner(s, true)) ||
                           LeadLowSideCardByPlan();
        // Card, place and reason must be copied out before EndDryRun, which is handed the saved
        // state to close the trial.
        const int card = found ? trickCards[s] : 0;
        const int place = dryRunIndex;
        const int reason = dryRunReason;
        EndDryRun(s, saved);
        // The chosen card is played by its recorded place if the hand still has it there, else by
        // its code. A declarer who turns down the called suit and finds no other low card plays
        // nothing here and goes on to the common end.
        if (found && IsCardCode(card)) {
            if (calledSuit >= 0 && GetSuitGroup(card) == calledSuit && IsDeclarer(s) &&
                !WasGroupLed(calledSuit)) {
                // Starts at the trumps, so a low trump is led if the declarer may play one, and a
                // side suit only after that.
                for (int g = kTrumps; g >= 0; --g)
                    if (block.groupCount[g] > 0 && g != calledSuit && PlayLowOfGroup(s, g))
                        return true;
            } else if (place >= 0 && block.hand[place] == card && PlayRuleCard(s, place, reason)) {
                return true;
            } else if (PlayIfLegal(s, card, reason)) {
                return true;
            }
        }
    } else {
        // Reached by all seats that fail the party test above, opponents included; here sure side
        // cards come before the trumps.
        if (PlaySingletonSideAce(s, false) || PlayMostLikelyWinner(s, false) || LeadLastTrump(s) ||
            PlayHighCalledSuitCard(s))
            return true;
        const bool partnerThird = IsSeat(partner) && GetTrickPosition(partner) == 3;
        // The seat before the leader plays last. When the partner sits third and that last seat
        // can hold no trump, it cannot ruff behind the partner, so a sure winner is worth trying
        // as if the partner were last.
        if (!skilled || partnerLast || (partnerThird && !MayHoldGroup(PreviousSeat(s), kTrumps))) {
            if (PlaySureWinner(s, false))
                return true;
        } else if (CountGroupOut(kTrumps) < 3 && PlayLastTrumpRule(s, 1, true)) {
            return true;
        }
        if (LeadTrumpIfNoOpponents(s, false))
            return true;
        if (n <= 3) {
            // A seat that is not skilled always gets this try, because its f was never set.
            if (!f && PlayShortSuitForPartner(s))
                return true;
            if ((!skilled || CountFreeTricks(s) <= 1) && LeadMiddleTrump(s, true, true))
                return true;
        }
        if (LeadLowSideCardByPlan())
            return true;
    }

    // The common end: the side card with the fewest points, unless that gives away a Ten or
    // an Ace while a low trump can lead instead.
    dryRunIndex = -1;
    dryRunReason = -1;
    // The trial is needed because the points of the side card decide whether it may lead at all.
    auto saved = BeginDryRun();
    const bool side = PlayLowestPointSideCard(s);
    const int c = side ? trickCards[s] : 0;
    EndDryRun(s, saved);
    if (side && IsCardCode(c)) {
        if (GetCardPoints(c) >= kTenPoints) {
            // With a single trump left and the end-game trick passed, the trump is kept back and a
            // sure winner is tried instead.
            if ((n > 1 || trickNumber <= GetEndgameTrick()) && PlayLowOfGroup(s, kTrumps))
                return true;
            if (PlaySureWinner(s, true))
                return true;
            // Late in the deal with nothing cheaper left, the points card leads after all.
        }
        // The trial only looked at the card, so the same routine has to run again to play it.
        return PlayLowestPointSideCard(s);
    }
    // Reached only when no side card could be found, so from here on the choice is among trumps
    // and sure winners.
    if (PlaySureWinner(s, true) || PlayTrumpByEstimate(s, true, true) || PlayLastTricksTrump(s))
        return true;
    saved = BeginDryRun();
    const bool low = PlayLowOfGroup(s, kTrumps);
    const int d = low ? trickCards[s] : 0;
    EndDryRun(s, saved);
    if (!low || !IsCardCode(d)) {
        // Nothing above found a card the seat may lead: the holder of the called Ace, whose
        // other cards of the suit the called-Ace rule refuses, leads the Ace itself.
        return HoldsCalledAce(s) &&
               PlayIfLegal(s, CalledCard(), Reason(SchafkopfReason::CalledAce));
    }
    // A cheap low trump, or the only one, leads as it is. A low trump worth ten points or more is
    // spared: a middle trump is tried, then a high top trump, and the dear one leads only if both
    // decline.
    if (GetCardPoints(d) < kTenPoints || n < 2)
        return PlayLowOfGroup(s, kTrumps);
    return LeadMiddleTrump(s, true, true) ||
           PlayTopTrumpIfHigh(s, GetLowestTrump(gameType.trumpSuit, gameType.word)) ||
           PlayLowOfGroup(s, kTrumps);
}

// --- whether a skilled seat draws trumps ---

bool SchafkopfCardPlay::TestSkilledTrumpLead(int seat, int* trumpsOut, bool* opponentsStrong) {
    // Weighs the seat's trumps (n) against those out (k) and its free tricks (r). It either leads
    // at once or declines; in both cases the caller gets k and f to go on with.
    const int s = seat;
    int k = 0;
    bool f = false;
    // Every exit goes through this lambda, so the outputs are written even when the test declines.
    // It captures k and f by reference and reports their values at that moment; either pointer may
    // be null.
    auto answer = [&](bool played) {
        if (trumpsOut)
            *trumpsOut = k;
        if (opponentsStrong)
            *opponentsStrong = f;
        return played;
    };
    if (!IsSeat(s) || s != seatToMove)
        return answer(false);
    const SeatBlock& block = seats[s];
    const int n = block.groupCount[kTrumps];
    const int k0 = CountGroupOut(kTrumps);
    // The trumps out count only while the group is endangered; otherwise k is 0 although k0 may be
    // higher. The comparisons of k with k0 below rely on that difference.
    k = IsGroupEndangered(kTrumps) ? k0 : 0;
    f = AreOpponentsStrongInTrumps();
    // Without trumps the strength of the opponents is reported as false, but k keeps its value for
    // the caller.
    if (n == 0) {
        f = false;
        return answer(false);
    }
    const int r = CountFreeTricksForDeclarer(s);
    const int tricksLeft = CountTricksLeft();
    const bool strong = IsSeatToMoveAbove10();
    // The seat holds at least one trump from here on, so start and end are valid places: the
    // lowest trump at start, the top one at end.
    const int start = GetGroupStart(s, kTrumps);
    const int end = GetGroupEnd(s, kTrumps);
    const int lowest = block.hand[start];
    const int top = block.hand[end];
    const int topHigher = CountHigherCardsOut(s, top);
    const int partner = moverPartners[0];
    const bool partnerLast = IsSeat(partner) && GetTrickPosition(partner) == 4;
    const bool ownParty = block.inDeclarerParty != 0;
    auto bothOpponentsMayHold = [&] {
        return IsSeat(moverOpponents[0]) && IsSeat(moverOpponents[1]) &&
               MayHoldGroup(moverOpponents[0], kTrumps) && MayHoldGroup(moverOpponents[1], kTrumps);
    };
    auto low = [&] { return PlayLowOfGroup(s, kTrumps); };
    auto high = [&] { return PlayHighestOfGroup(s, kTrumps); };

    if (!f) {
        if ((n == 1 || n == 2) && partnerLast) {
            if (LeadForPartnerRuff(s))
                return answer(true);
            // Two trumps against at least two out, three tricks left and no free trick: with more
            // than one higher trump out the top one is no sure winner, so a sure winner is looked
            // for first.
            if (n == 2 && r == 0 && k >= 2 && k == k0 && tricksLeft == 3 && topHigher > 1 &&
                PlaySureWinner(s, true))
                return answer(true);
        }
        if (strong && ownParty && k > 6 && n == 1 && low())
            return answer(true);
        if (n >= 3) {
            int unters = 0;
            for (int p = start; p <= end; ++p)
                if (RankStepOf(block.hand[p]) == kRankStepUnter)
                    ++unters;
            // Two or more Unters allow one more trump out. With n = 3, one Unter needs k of at
            // most 2, while two Unters still allow k = 3.
            if (unters < 2 ? k < n : k <= n) {
                if (k == 1 && low())
                    return answer(true);
                // Equal counts of higher cards mean that no trump out lies between the two
                // highest, so the top one can be spent and the next is just as strong.
                if (strong && n > 3 && unters >= 1 && k == 2 && end - 1 >= start &&
                    CountHigherCardsOut(s, block.hand[end - 1]) == topHigher && high())
                    return answer(true);
                if (n > 3 && low())
                    return answer(true);
                if (topHigher <= 1) {
                    if (k == 2 && topHigher == 1) {
                        // Below the master pair: the first trump that is not just under it.
                        for (int p = end - 1; p >= start + 1; --p) {
                            // A trump with exactly one higher card out is as good as the top and
                            // is passed over. With three trumps only the middle one is tried: it
                            // leads if both trumps out are above it and it is worth less than ten
                            // points. The first trump that differs ends the search either way, and
                            // the lowest is left to the step below.
                            const int card = block.hand[p];
                            if (CountHigherCardsOut(s, card) != 1) {
                                if (GetCardPoints(card) < kTenPoints &&
                                    PlayIfLegal(s, card, Reason(ReasonCode::PointLead)))
                                    return answer(true);
                                break;
                            }
                        }
                    }
                    if (low())
                        return answer(true);
                }
            }
        }
        if (r > 2 && IsDeclarer(s) && low())
            return answer(true);
        if (r == 0 && trickNumber > 5 && k == n && bothOpponentsMayHold() && low())
            return answer(true);
    } else if (k > 0) {
        const int aces = CountAces(block);
        // Against strong opponents with fewer than three trumps out, a seat at this level needs
        // two Aces to go on; with fewer it refuses at once, without reaching the last word below.
        if (strong) {
            if (k < 3 && aces < 2)
                return answer(false);
            if (k < 3 && HasWinningTopCard(kTrumps) && high())
                return answer(true);
        }
        bool lead = false;
        // A partner without trumps cannot help to draw, so the seat must hold more than are out.
        // If both opponents may hold some, the trumps out are halved: with n = 4, k = 5 gives 5 /
        // 2 + 1 = 3 and leads, k = 6 gives 4 and does not.
        if (IsSeat(partner) && !MayHoldGroup(partner, kTrumps)) {
            lead = k < n;
            if (!lead && strong && bothOpponentsMayHold())
                lead = k / 2 + 1 < n;
        } else {
            // A partner who may hold trumps, or is not known, allows as many out as the seat
            // holds. Halved between two opponents, n = 3 still leads against k = 5 (2 < 3) but not
            // against k = 6.
            lead = k - 1 < n;
            // Holds back an even count early in the deal, yet the next step can bring the lead
            // back for a strong seat when both opponents may hold trumps.
            if (trickNumber < 4 && n < 5 && k == n && aces < 2)
                lead = false;
            if (!lead && strong && bothOpponentsMayHold())
                lead = k / 2 < n;
        }
        if (!lead && ((n == 4 && CountPlayedTrumps() > 3) || n > 4))
            lead = IsDeclarer(s) || (ArePartiesKnown() && ownParty);
        if (lead) {
            if (n > 4 || k < 7) {
                const int sure = CountSureTricksInGroup(s, kTrumps);
                if (sure > 1 && high())
                    return answer(true);
                if (sure == 1) {
                    if (r == 1) {
                        if (k < 3 && n > 2 && high())
                            return answer(true);
                        if (n > 3 && CountPlayedTrumps() > 3 &&
                            (IsDeclarer(s) || (ArePartiesKnown() && ownParty)) && high())
                            return answer(true);
                    } else if (r == 2 && HasWinningTopCard(kTrumps) && k <= n && k > 2 && high()) {
                        return answer(true);
                    }
                }
            }
            // With two trumps against three or more out and at least two free tricks, drawing is
            // refused altogether.
            if (r > 1 && n == 2 && k > 2)
                return answer(false);
            // A low trump that is a Ten or an Ace stays; the trump above it leads.
            const int step = RankStepOf(lowest);
            const bool richLowest = SuitOf(lowest) == gameType.trumpSuit &&
                                    (step == kRankStepTen || step == kRankStepAce);
            if (richLowest) {
                // A lone trump leads even if it is dear. From Ten, Ace and Unter both points cards
                // are passed over and the Unter leads; from Ten and Ace alone the Ace does.
                int p = n == 1 ? start : start + 1;
                if (n > 2 && p <= end && RankStepOf(block.hand[p]) == kRankStepAce &&
                    SuitOf(block.hand[p]) == gameType.trumpSuit)
                    ++p;
                if (p <= end && PlayIfHeldPointLead(s, block.hand[p]))
                    return answer(true);
            } else if (low()) {
                return answer(true);
            }
        }
    }

    // The last word by the trumps out.
    switch (k) {
    // Either no trumps are out or the group is not endangered. The k0 test picks out the second
    // case: one trump still out with two tricks left.
    case 0:
        if (r > 1)
            return answer(false);
        if (n < 2 && r == 1 && k0 == 1 && tricksLeft == 2 && PlayIfHeldPointLead(s, block.hand[0]))
            return answer(true);
        if (trickNumber < 5 || !HasWinningTopCard(kTrumps))
            return answer(false);
        return answer(low());
    // One trump out: a low one draws it, provided another trump remains and there is at most one
    // free trick.
    case 1:
        if (n < 2 || r > 1)
            return answer(false);
        return answer(low());
    // Two out: only the master trump leads, and only without any free trick.
    case 2:
        if (n < 2 || r != 0 || !HasWinningTopCard(kTrumps))
            return answer(false);
        return answer(high());
    default:
        return answer(false);
    }
}

bool SchafkopfCardPlay::LeadFromFewTrumps(int seat, int trumpsOut, bool opponentsStrong) {
    // Serves the declaring side with three trumps or fewer. It declines against strong opponents,
    // leads a middle trump from three, and with none or one goes straight to the side cards at the
    // end.
    const int s = seat;
    if (opponentsStrong || !IsSeat(s) || s != seatToMove)
        return false;
    const SeatBlock& block = seats[s];
    const int n = block.groupCount[kTrumps];
    const int k = trumpsOut;
    if (n == 3)
        return LeadMiddleTrump(s, true, true);
    bool chain = n != 2;
    if (n == 2) {
        const int start = GetGroupStart(s, kTrumps);
        // h1 counts the higher cards out for the upper trump, h2 for the lower. With h1 = 1 and h2
        // = 3, one trump alone beats the upper, so both are kept and a side card is tried.
        const int h1 = CountHigherCardsOut(s, block.hand[start + 1]);
        const int h2 = CountHigherCardsOut(s, block.hand[start]);
        if (h1 == 1 && h2 != 1) {
            chain = true;
        } else if (!IsDeclarer(s)) {
            // A seat that does not declare leads a trump only when at least two higher ones are
            // out, and otherwise declines without trying the side cards.
            return h1 > 1 && PlaySmallTrumpCheap(s, false);
        } else if (k < 4) {
            return LeadMiddleTrump(s, true, true) || PlaySmallTrumpCheap(s, false);
        } else {
            // Four or more trumps out matter only if an opponent may hold one. If none can, a
            // cheap trump is led; if one might, the side cards come first.
            bool opponentMayHold = false;
            for (const std::int16_t o : moverOpponents)
                opponentMayHold = opponentMayHold || (IsSeat(o) && MayHoldGroup(o, kTrumps));
            if (!opponentMayHold)
                return PlaySmallTrumpCheap(s, false) || LeadMiddleTrump(s, true, true);
            chain = true;
        }
    }
    if (!chain)
        return false;
    // A high card of the called suit is tried early only once no trump is out, and again later
    // whatever is out. The sure winner is asked for twice too, the second time with its flag set.
    return PlaySingletonSideAce(s, false) ||
           (CountGroupOut(kTrumps) == 0 && PlayHighCalledSuitCard(s)) ||
           PlayMostLikelyWinner(s, false) || PlayHighCalledSuitCard(s) ||
           PlaySureWinner(s, false) || PlaySureWinner(s, true) || LeadLowSideCardByPlan();
}

// --- the lead of the end phase ---

bool SchafkopfCardPlay::LeadCallGameEndPhase() {
    // Special cases for the last tricks, tried before the ordinary lead; whatever they leave open
    // goes to LeadCallGame.
    const int s = seatToMove;
    if (!IsSeat(s) || s != leader)
        return false;
    const int n = seats[s].groupCount[kTrumps];
    const int tricksLeft = CountTricksLeft();
    const bool skilled = IsSeatToMoveAbove5();
    // Card 0 means that there is nothing to beat, as the seat is leading.
    if (skilled && tricksLeft == 2 && PlayTrumpDecision(s, 0, false))
        return true;
    if (LeadTrumpFromStrength(s))
        return true;
    // Nothing but trumps left.
    if (n == tricksLeft && PlayLastTricksTrump(s))
        return true;
    if (tricksLeft == 2) {
        int sure = 0;
        int partnerTrumps = 0;
        // Only the partner's estimated trumps are used below. With none there, a skilled seat
        // without trumps tries a sure winner; with some there, a seat that holds trumps leads a
        // side card and keeps its own.
        CountSureTrumpsWithPartner(s, moverPartners[0], &sure, &partnerTrumps);
        if (n == 0 && skilled && partnerTrumps == 0 && PlaySureWinner(s, true))
            return true;
        if (n > 0 && partnerTrumps > 0 && (LeadLowSideCardByPlan() || PlayLowestPointSideCard(s)))
            return true;
    }
    // One trump against three or more out cannot draw them, so a sure winner is preferred with
    // three tricks left.
    if (tricksLeft == 3 && n == 1 && CountGroupOut(kTrumps) >= 3 &&
        (PlaySureWinner(s, false) || PlaySureWinner(s, true)))
        return true;
    return LeadCallGame();
}
