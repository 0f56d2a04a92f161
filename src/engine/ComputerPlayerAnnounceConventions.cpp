// Announcement decisions of the computer seats that play the table conventions: besides the
// hand they read the party's announcement styles, the partner's timing, signal cards led in
// earlier tricks (the Obers of Gras and Eichel, the Heart Ten) and the partner's silent
// signals; and the planning of the levels above a party's no 90.
#include "engine/ComputerPlayer.h"

namespace {

// Returning true lets a style rule store its mode and report success in one statement. Rules that
// refuse just return false and leave the mode at the 0 PursueStyle wrote first.
bool SetMode(std::uint8_t* mode, int value) {
    *mode = static_cast<std::uint8_t>(value);
    return true;
}

// Slots 0 and 1 of partyLists hold the declarer party, the slots from 2 on the other one. The
// result is the other entry of the pair, and a seat found in neither slot 2 nor 3 gets slot 2. The
// entry may not be a seat yet, so callers test it with IsSeat before indexing with it.
int PartnerOf(const ComputerPlayer& game, int seat) {
    if (game.seats[seat].inDeclarerParty != 0)
        return game.partyLists[0] == seat ? game.partyLists[1] : game.partyLists[0];
    return game.partyLists[2] == seat ? game.partyLists[3] : game.partyLists[2];
}

} // namespace

// Settles on a level and acts on it instead of returning it: at the last moment it announces,
// otherwise it leaves the clamped kind in plannedLevel. ChooseNextLevel reads that field straight
// after the call, and DecideReWithConventions redeems it later. Every early return leaves an older
// plan untouched.
void ComputerPlayer::ChooseAnnouncementLevel(int seat, bool flag) {
    if (!IsSeat(seat))
        return;
    std::int16_t next = -1;
    GetNextAnnouncement(seat, &next);
    int op = 0;
    for (int i = 2; i < 5; ++i)
        if (IsSeat(partyLists[i]))
            op += cardPoints[partyLists[i]];
    int side = 0;
    const int losers = CountSideCards(seat, &side);
    int level = -1;
    if (side != 0) {
        // One side card still allows level 3 while the other party has under 30 points. With two
        // or more side cards level stays -1 and nothing is planned.
        if (side == 1 && op < 30)
            level = 3;
    } else {
        const SeatBlock& block = seats[seat];
        bool done = false;
        // With more than eight trumps still out, a hand of trumps alone is not enough: the seat
        // needs at least two, and the one at index trumps - 2 may have at most three higher cards
        // out. Otherwise done suppresses a level.
        if (CountGroupOut(kTrumpGroup) > 8) {
            const int trumps = block.groupCount[kTrumpGroup];
            if (trumps < 2 || CountHigherCardsOut(seat, TrumpAt(seat, trumps - 2)) > 3)
                done = true;
        }
        if (!done) {
            bool secondWon = false;
            for (int i = 2; i < 5; ++i)
                secondWon = secondWon || (IsSeat(partyLists[i]) && tricksWon[partyLists[i]] > 0);
            // Level 5 requires that the other party has no trick. The flag matters only here: with
            // it set and at least one loser counted, 5 drops to 4. Once the other party has a
            // trick, 4 is still possible up to 29 points, and from 30 on there is no level.
            if (!secondWon)
                level = losers < 1 || !flag ? 5 : 4;
            else if (op <= 29)
                level = 4;
        }
    }
    if (level == -1)
        return;
    std::int16_t kind = -1;
    ClampAnnouncement(&kind, next, level);
    std::uint8_t last = 0;
    if (kind == -1 || !MayAnnounce(seat, kind, &last))
        return;
    // Waiting costs nothing while a later chance remains, so the announcement is made at once only
    // when MayAnnounce reports the last one.
    if (last)
        MakeAnnouncement(seat, kind);
    else
        seats[seat].plannedLevel = kind;
}

// Judges a level from the sure trumps of both partners together. It reads moverPartners[0], so
// AnalysePartners has to run first, as ChooseNextLevel does. The result can be no higher than h,
// for example 3 when h is 3, and DecideReWithConventions then drops it.
int ComputerPlayer::ChooseLevelWithPartner(int seat, int h) {
    int a = 0;
    int b = 0;
    const int partner = moverPartners[0];
    if (!IsSeat(partner))
        return -1;
    CountSureTrumpsWithPartner(seat, partner, &a, &b);
    // The partnership needs at least two sure trumps on the seat's side and one on the partner's,
    // or the estimate below is not made.
    if (a <= 1 || b <= 0)
        return -1;
    int S = 0, P = 0, H = 0, R = 0;
    EstimateSureTrumpTricks(seat, &S, &P, &H, &R);
    int op = 0;
    int tw = 0;
    for (int i = 2; i < 4; ++i)
        if (IsSeat(partyLists[i])) {
            op += cardPoints[partyLists[i]];
            tw += tricksWon[partyLists[i]];
        }
    const int trumps = seats[seat].groupCount[kTrumpGroup];
    // The seat holds nothing but trumps, and the rounds R are covered by the a + b sure ones. With
    // h = 3 and 12 points against, the result is 5 if the other party has no trick and 4 if it has
    // one; with 35 points against, or with h = 2, it is 3.
    if (CountTricksLeft() == trumps && R <= a + b) {
        if (h > 2 && op < 30 && tw == 0)
            return 5;
        if (h > 2 && op < 30)
            return 4;
        return 3;
    }
    const int led = IsSeat(leader) ? trickCards[leader] : 0;
    // The second chance is a hand with exactly one card that is not a trump while the partner
    // leads an Ace of a group with fewer than four cards played. R may then exceed a + b by one,
    // provided that P covers it. This gives level 3 at most, for h below 3 and under 17 points
    // against.
    if (leader == partner && IsCardCode(led) && RankCodeOf(led) == kRankAce &&
        trumps == CountTricksLeft() - 1 && CountPlayedInGroup(GetSuitGroup(led)) < 4 &&
        (R <= a + b || (R <= a + b + 1 && R <= P)))
        return h < 3 && op < 17 ? 3 : -1;
    return -1;
}

// Finds a level above h in two passes: first from the sure trumps shared with the partner, then
// from the announce strength and the other party's points. It is not a pure query, because
// ChooseAnnouncementLevel may announce during the call and several branches rewrite plannedLevel.
int ComputerPlayer::ChooseNextLevel(int seat, int h) {
    if (!IsSeat(seat))
        return -1;
    const int pk = GetPartnerAnnouncement(seat);
    SeatBlock& block = seats[seat];
    if (IsSeatToMoveAbove15()) {
        // The partner and opponent slots read further down, moverPartners and moverOpponents,
        // belong to this analysis, so it comes before their use.
        AnalysePartners(seat);
        int ownKind = -1;
        int ownLevel = -1;
        FindAnnouncement(seat, &ownKind, &ownLevel);
        const int partner = moverPartners[0];
        if (ownKind != -1 && IsSeat(partner)) {
            if (partner == leader) {
                if (pk == -1) {
                    const int level = ChooseLevelWithPartner(seat, h);
                    if (level != -1)
                        return level;
                } else {
                    int a = 0;
                    int b = 0;
                    CountSureTrumpsWithPartner(seat, partner, &a, &b);
                    int S = 0, P = 0, H = 0, R = 0;
                    EstimateSureTrumpTricks(seat, &S, &P, &H, &R);
                    // When the seat has more sure trumps than the partner, covered rounds plan
                    // without the flag, which keeps level 5 open despite a loser. Uncovered rounds
                    // need a partner announcement above 2, and a single sure trump then cancels
                    // the plan.
                    if (b < a) {
                        if (R <= a + b)
                            ChooseAnnouncementLevel(seat, false);
                        else if (pk > 2) {
                            if (a != 1)
                                ChooseAnnouncementLevel(seat, H <= R);
                            else
                                block.plannedLevel = -1;
                        }
                    } else if (pk == 3) {
                        if (a >= 2)
                            ChooseAnnouncementLevel(seat, true);
                        else if (a == 1) {
                            // With just one sure trump, holding an Eichel Ober cancels the plan,
                            // while a hand without one goes on to be judged.
                            if (CopiesInRankMask(block.oberMask, kSuitEichel) > 0)
                                block.plannedLevel = -1;
                            else
                                ChooseAnnouncementLevel(seat, true);
                        }
                    }
                    // ChooseAnnouncementLevel returns nothing, so its outcome is picked up from
                    // plannedLevel. A plan from an earlier call that no branch changed is returned
                    // here as well.
                    if (block.plannedLevel != -1)
                        return block.plannedLevel;
                }
            } else if ((partner == partyLists[0] || partner == partyLists[1]) && seat == leader) {
                const int level = ChooseLevelWithPartner(seat, h);
                if (level != -1)
                    return level;
            }
        }
    }
    // A lower S means a better hand: the tests below set upper bounds on it, and above 3.0 no
    // level is considered.
    const double S = RateAnnounceStrength(seat, true);
    if (S > 3.0)
        return -1;
    int op = 0;
    int listed = 0;
    // Points come from the party list when at least one opponent is listed there. Otherwise the
    // moverOpponents entries stand in, but they count as known only with two of them, or three in
    // a solo.
    for (int i = 2; i < 5; ++i)
        if (IsSeat(partyLists[i])) {
            op += cardPoints[partyLists[i]];
            ++listed;
        }
    bool known = listed > 0;
    if (!known) {
        int opponents = 0;
        for (int i = 0; i < 3; ++i)
            if (IsSeat(moverOpponents[i])) {
                op += cardPoints[moverOpponents[i]];
                ++opponents;
            }
        known = opponents >= 2 && (!IsSoloGame() || opponents >= 3);
    }
    // Without known opponents their points cannot be judged: no level.
    if (!known)
        return -1;
    if (pk != -1) {
        bool answered = false;
        int level = -1;
        // From level 2 to 3 the limits depend on reNo90Style. More than 44 points against ends the
        // matter for each style, and this return keeps an existing plan, unlike the common refusal
        // at the end of the branch.
        if (h == 2) {
            if (op > 44)
                return -1;
            switch (reNo90Style) {
            case 0:
                if (S <= 0.2 && op < 25)
                    level = 3;
                break;
            case 1:
                if (op < 30 || S <= 0.2)
                    level = 3;
                break;
            case 2:
                // Style 2 has a fallback for weaker hands. With S = 1.8, 8 points against, five
                // tricks left and four trumps the result is still 3; with 12 points against it is
                // -1.
                if (S <= 1.5 && op < 30)
                    level = 3;
                else if (op > 9 || S >= 2.1 ||
                         CountTricksLeft() > block.groupCount[kTrumpGroup] + 1)
                    return -1;
                else
                    level = 3;
                break;
            case 3:
                if (S <= 0.5 && op <= 29)
                    level = 3;
                break;
            default:
                break;
            }
            answered = level != -1;
        } else if (h == 3) {
            // Level 4 needs under 30 points against in every case. A very good S is enough then;
            // otherwise the style must be neither 1 nor 2 and marriageTrick must be 0.
            if (op < 30 &&
                (S <= 0.2 || (reNo90Style != 1 && reNo90Style != 2 && marriageTrick == 0)))
                level = 4;
            answered = level != -1;
        } else if (h == 4) {
            bool secondWon = false;
            for (int i = 2; i < 5; ++i)
                secondWon = secondWon || (IsSeat(partyLists[i]) && tricksWon[partyLists[i]] > 0);
            // Level 5 fails as soon as one listed opponent has won a trick, so tricks are checked
            // here instead of points.
            if (S < 0.1 && !secondWon)
                level = 5;
            answered = level != -1;
        }
        if (answered)
            return level;
        // A refusal at this point also withdraws the plan, so that DecideReWithConventions cannot
        // redeem it later from an outdated judgement.
        block.plannedLevel = -1;
        return -1;
    }
    // Without a partner announcement only level 3 is offered. For an h of 3 or more the caller
    // discards it, since a level must lie above h.
    return S <= 0.5 && op < 25 ? 3 : -1;
}

// Decides whether the seat announces for the Re party now. The order matters: a stored plan comes
// first, then levels above an existing call, then the first call by strength, signal leads and
// trump count. Callers must go by the return value, because *kind can hold a level when the result
// is false, for instance when its last moment has not come.
bool ComputerPlayer::DecideReWithConventions(int seat, std::int16_t* kind, std::uint8_t* style,
                                             std::uint8_t* mode) {
    *kind = -1;
    *style = 0;
    *mode = 0;
    std::int16_t next = -1;
    if (!GetNextAnnouncement(seat, &next))
        return false;
    SeatBlock& block = seats[seat];
    const int partner = PartnerOf(*this, seat);
    // A plan waits until its last moment. When it is redeemed, the partner's plan is cleared too,
    // so that the partner does not follow with a plan made for the same situation. Before that
    // moment the plan stays stored and the normal decision goes on with *kind reset.
    if (block.plannedLevel != -1) {
        ClampAnnouncement(kind, next, block.plannedLevel);
        if (*kind != -1 && IsLastMoment(seat, *kind)) {
            block.plannedLevel = -1;
            if (IsSeat(partner))
                seats[partner].plannedLevel = -1;
            return true;
        }
        *kind = -1;
    }
    const int h = GetHighestAnnouncement(true);
    const int t = TrumpsHeldAndPlayed(seat);
    const int ht = CountHeartTensHeld(seat);
    const int Q = block.oberCount;
    if (h == 1)
        return DecideNo90AfterPartyCall(seat, 1, reStyle, next, kind, mode);
    if (h >= 2 && h <= 4) {
        int lvl = ChooseNextLevel(seat, h);
        // After an exchange only a judgement of 5 counts, and it is lowered to 3. The next test
        // then lets it through for h = 2 alone, as 3 is not above 3 or 4.
        if (cardExchanged != 0)
            lvl = lvl == 5 ? 3 : -1;
        if (lvl < 3 || lvl > 5 || lvl <= h)
            return false;
        // Levels go up one step at a time: with h = 2 and a judged level of 5 the request is for
        // 3, and the rest has to come from later calls.
        ClampAnnouncement(kind, next, lvl == h + 1 ? lvl : h + 1);
        return *kind != -1 && IsLastMoment(seat, *kind);
    }
    if (h != -1)
        return false;
    const bool styleOneMoment = IsStyleMoment(seat, 1);
    if (cardExchanged != 0) {
        // After an exchange the bar is eleven trumps plus many Obers. Seven Obers suffice alone,
        // six need one Heart Ten and five need both: five Obers with one Heart Ten are refused.
        if (!(t >= 11 && (Q > 6 || (Q > 5 && ht > 0) || (Q > 4 && ht == 2))))
            return false;
        if (!styleOneMoment && block.momentTiming != 0)
            return false;
        *style = 1;
        ClampAnnouncement(kind, next, 1);
        return *kind != -1;
    }
    const int E = RateAnnouncementHand(seat);
    const double V = GetAnnounceStrength(seat);
    // A low V is a strong hand and announces in the chosen style at that style's moment, or at
    // once when momentTiming is 0. If the moment is wrong, control falls through to the signal and
    // trump rules, since the strong-hand branch requires V above 3.5.
    if (V <= 3.5) {
        const int chosen = ChooseReStyle(seat, V, false);
        if (IsStyleMoment(seat, chosen) || block.momentTiming == 0) {
            *style = static_cast<std::uint8_t>(chosen);
            ClampAnnouncement(kind, next, 1);
            if (*kind == -1)
                return false;
            if (E < 75)
                announceDeferred[seat] = 1;
            return true;
        }
    }
    if (E >= 75 && V > 3.5)
        return DecideStrongReWithConventions(seat, kind, style, next);
    // Signal leads seen in this deal's tricks.
    for (int i = 0; i < trickNumber && i < kTrickCount; ++i) {
        // The value 0 stands for no card here, so a trick without a valid leader cannot match a
        // signal.
        const int lead = IsSeat(tricks[i].leader) ? tricks[i].cards[tricks[i].leader] : 0;
        const bool oberSignal =
            HasOberLeadStyle(seat) && (lead == kGrasOber || lead == kEichelOber);
        const bool tenSignal =
            marriageTrick == 0 && HasHeartTenLeadStyle(seat) && lead == kHeartTen;
        if (!oberSignal && !tenSignal)
            continue;
        // A hand too weak to answer the signal only ends the scan. The trump rules below still get
        // their say.
        if (!(E > 65 || t > 6))
            break;
        ClampAnnouncement(kind, next, 1);
        std::uint8_t last = 0;
        if (*kind == -1 || !MayAnnounce(seat, *kind, &last))
            return false;
        if (last) {
            *style = 1;
            return true;
        }
        // The signal is noted but time remains: the seat is marked as deferred and stays silent
        // for now.
        announceDeferred[seat] = 1;
        *kind = -1;
        return false;
    }
    // The trump limit follows the hand size, 7 below ten cards and 8 from ten on. The rules below
    // are stated relative to it.
    const int lim = GetCardsPerHand() < 10 ? 7 : 8;
    // Heart Tens count as high trumps only in games where they rank on top; hh is 0 elsewhere even
    // if the seat holds them.
    const int hh = IsHeartTenTop(&gameType) ? ht : 0;
    auto styleOne = [&]() {
        if (!styleOneMoment && block.momentTiming != 0)
            return false;
        *style = 1;
        ClampAnnouncement(kind, next, 1);
        return *kind != -1;
    };
    if ((t == lim && E > 25) || t > lim) {
        if (t == lim) {
            // Exactly at the limit the top trumps decide: without a Heart Ten four Obers are
            // needed, and with one Heart Ten two Obers.
            if (hh == 0 && Q < 4)
                return false;
            // One Heart Ten with at most one Ober passes only if the first declarer member is
            // winning the trick so far, the seat is at position 4 and it holds two Aces in suits 1
            // to 3.
            if (hh == 1 && Q <= 1) {
                const int firstMember = partyLists[0];
                int aces = 0;
                for (int suit = 1; suit < 4; ++suit)
                    aces += CopiesInRankMask(block.aceMask, suit);
                if (!(IsSeat(firstMember) &&
                      GetTrickWinnerSoFar(PreviousSeat(seat)) == firstMember &&
                      GetTrickPosition(seat) == 4 && aces >= 2))
                    return false;
                return styleOne();
            }
        }
        if (t == lim + 1 && hh == 0 && Q < 3 && block.oberMask < 80)
            return false;
        // Style 2 is for very long trumps. With a limit of 8 that is eleven or more, or ten with a
        // top Heart Ten or three Obers. If its moment does not fit, the hand is still tried as
        // style 1.
        if (t > lim + 2 || (t == lim + 2 && (hh != 0 || Q > 2))) {
            if (IsStyleMoment(seat, 2) || block.momentTiming == 0) {
                *style = 2;
                ClampAnnouncement(kind, next, 1);
                return *kind != -1;
            }
        }
        return styleOne();
    }
    const int pts = GetPartyPoints(seat);
    // Short trumps reach this point. A modest rating or few party points require exceptional top
    // cards, unless the party has 56 points. Better hands need a Heart Ten and the right moment,
    // which 61 points waive: E = 70 with 40 points and no Heart Ten is refused, while with 61
    // points it goes on to styleOne, which still checks the moment.
    if ((E < 66 || pts < 35) && pts < 56) {
        if (t < 8) {
            bool aceOutsideHerz = false;
            for (int suit = 0; suit < 4; ++suit)
                aceOutsideHerz = aceOutsideHerz ||
                                 (suit != kSuitHerz && CopiesInRankMask(block.aceMask, suit) > 0);
            // Seven trumps pass only with both Heart Tens, two Obers, a rating of 60 and an Ace
            // outside Herz.
            if (!(t == 7 && hh == 2 && E >= 60 && Q >= 2 && aceOutsideHerz &&
                  (styleOneMoment || block.momentTiming == 0)))
                return false;
        } else {
            int obers = 0;
            for (int suit = 1; suit < 4; ++suit)
                obers += CopiesInRankMask(block.oberMask, suit);
            if (Q + hh < 6 && obers + hh < 5)
                return false;
        }
    } else if ((hh < 1 || (!styleOneMoment && block.momentTiming != 0)) && pts < 61) {
        return false;
    }
    return styleOne();
}

// Handles hands rated 75 or more whose V is above 3.5, the combination its caller tests. High
// cards are checked more strictly the fewer trumps there are, and then the moment is settled. As
// in the caller, false can leave *kind set.
bool ComputerPlayer::DecideStrongReWithConventions(int seat, std::int16_t* kind,
                                                   std::uint8_t* style, int next) {
    const SeatBlock& block = seats[seat];
    const int E = RateAnnouncementHand(seat);
    const int t = TrumpsHeldAndPlayed(seat);
    const int Q = block.oberCount;
    const int h2 = CountHeartTensHeld(seat);
    int q2 = 0;
    for (int suit = 1; suit < 4; ++suit)
        q2 += CopiesInRankMask(block.oberMask, suit);
    if (E < 80 && t < 7 && Q + h2 < 2)
        return false;
    // Six trumps need support: four Obers and Heart Tens together, or Aces in two of the suits 1
    // to 3.
    if (t == 6) {
        int aceSuits = 0;
        for (int suit = 1; suit < 4; ++suit)
            aceSuits += CopiesInRankMask(block.aceMask, suit) > 0 ? 1 : 0;
        if (Q + h2 < 4 && aceSuits < 2)
            return false;
    }
    if (t == 7) {
        if (E < 85 && q2 + h2 < 2)
            return false;
        // When the other party has announced, seven trumps need four Obers and Heart Tens
        // together, or three of them backed by three Unters.
        if (GetHighestAnnouncement(false) != -1 &&
            (Q + h2 < 3 || (Q + h2 == 3 && block.unterCount < 3)))
            return false;
    }
    ClampAnnouncement(kind, next, 1);
    std::uint8_t last = 0;
    if (*kind == -1 || !MayAnnounce(seat, *kind, &last)) {
        *kind = -1;
        return false;
    }
    const int led = IsSeat(leader) ? trickCards[leader] : 0;
    // Style 2 takes a trump lead in trick 1 with no Heart Ten played yet, a Heart Ten in hand,
    // four high trumps and the Aces of both Gras and Eichel. This branch is final: if the moment
    // does not fit, style 1 is not tried.
    if (trickNumber == 1 && h2 > 0 && IsCardCode(led) && IsTrump(led) &&
        CopiesInRankMask(playedMasks[kRankTen], kSuitHerz) == 0 && q2 + h2 > 3 &&
        CopiesInRankMask(block.aceMask, kSuitGras) > 0 &&
        CopiesInRankMask(block.aceMask, kSuitEichel) > 0) {
        *style = 2;
        return IsStyleMoment(seat, 2) || block.momentTiming == 0;
    }
    *style = 1;
    // The last chance overrides the timing habit; before it, only a seat with momentTiming 0
    // speaks.
    if (last) {
        announceDeferred[seat] = 1;
        return true;
    }
    return block.momentTiming == 0;
}

// The Contra counterpart, with the same outputs. An existing call leads to the higher levels, then
// a partner's silent signal is answered, and only after that is the seat's own hand judged. The
// base call has code 0 here, where the Re party uses 1.
bool ComputerPlayer::DecideContraWithConventions(int seat, std::int16_t* kind, std::uint8_t* style,
                                                 std::uint8_t* mode) {
    *kind = -1;
    *style = 0;
    *mode = 0;
    std::int16_t next = -1;
    if (!GetNextAnnouncement(seat, &next))
        return false;
    const SeatBlock& block = seats[seat];
    const int h = GetHighestAnnouncement(false);
    if (h == 0)
        return DecideNo90AfterPartyCall(seat, 0, contraStyle, next, kind, mode);
    const int E = RateAnnouncementHand(seat);
    if (h > 0)
        return DecideHigherContraLevel(seat, E, next, kind);
    // The answer to a partner's silent signal.
    if (AnswersPartnersContraSignal(seat)) {
        ClampAnnouncement(kind, next, 0);
        *style = static_cast<std::uint8_t>(contraStyle);
        *mode = 4;
        return *kind != -1;
    }
    // A Contra from the seat's own hand is not started while another seat is to move and the
    // trick's lead is already on the table.
    if (seatToMove != seat && IsSeat(leader) && trickCards[leader] != 0)
        return false;
    bool strong = false;
    if (!IsContraHand(seat, E, &strong))
        return false;
    ClampAnnouncement(kind, next, 0);
    std::uint8_t last = 0;
    if (*kind == -1 || !MayAnnounce(seat, *kind, &last)) {
        *kind = -1;
        return false;
    }
    *style = static_cast<std::uint8_t>(ChooseContraStyle(seat, 1));
    // Style 1 with an ordinary hand is the one case that waits for the seat's timing habit. The
    // other cases announce here and clear the deferral mark.
    if (last || strong || *style != 1) {
        announceDeferred[seat] = 0;
        return true;
    }
    if (block.momentTiming == 0)
        return true;
    *kind = -1;
    return false;
}

// The seat's party is above Contra already: the next level by the hand's rating, when the
// trump estimate carries it.
bool ComputerPlayer::DecideHigherContraLevel(int seat, int E, int next, std::int16_t* kind) {
    int sure = 0, probable = 0, held = 0, rounds = 0;
    EstimateSureTrumpTricks(seat, &sure, &probable, &held, &rounds);
    // The surcharge b raises the entry bar only, not the target steps. After a raise by the other
    // party the bar is 130, so E = 132 aims at 2; after an exchange it is 135 and the same hand is
    // refused.
    const int b = cardExchanged != 0 ? 25 : (OtherPartyRaised(seat) ? 20 : 0);
    if (E < b + 110)
        return false;
    const int target = E < 141 ? 2 : (E < 171 ? 3 : 4);
    ClampAnnouncement(kind, next, target);
    if (TrumpsCarryAnnouncement(*kind, false, probable, held, rounds, false))
        return GateAnnouncement(seat, kind, false);
    *kind = -1;
    return false;
}

// A partner gave the Contra party's silent signal (style 3, off the lead; style 12, a Heart
// Ten): whether the seat answers it with its Contra now.
bool ComputerPlayer::AnswersPartnersContraSignal(int seat) {
    if (!IsSeat(contraStyleSeat) || contraStyleSeat == seat)
        return false;
    const SeatBlock& block = seats[seat];
    bool answered = false;
    bool answer = false;
    if (contraStyle == 3 && HasAnnounceOffLeadStyle(seat)) {
        answered = true;
        // Before the seat has played, it must be able to take the trick: by trumping when void in
        // the led group, or with a top card that no outstanding card beats.
        if (trickCards[seat] == 0) {
            const int best = GetBestCardSoFar();
            if (IsCardCode(best) && CanBeatWithGroup(best)) {
                const int g = GetSuitGroup(trickCards[leader]);
                if (block.groupCount[g] == 0) {
                    answer = block.groupCount[kTrumpGroup] > 0;
                } else {
                    const int top = seats[seat].hand[GetGroupEnd(seat, g)];
                    if (CountHigherCardsOut(seat, top) == 0) {
                        // If the second Heart Ten wins and trumps were led, even the highest card
                        // can be overtaken, so the seat must play last, which is when the leader
                        // is its next seat.
                        if (SecondHeartTenWins() && g == kTrumpGroup)
                            answer = leader == NextSeat(seat);
                        else
                            answer = PreviousSeat(seat) == seatToMove ||
                                     (block.groupCount[g] > 1 &&
                                      (top == kHeartTen ||
                                       CopiesInRankMask(RankMaskOf(block, RankCodeOf(top)),
                                                        SuitOf(top)) == 2));
                    }
                }
            }
        } else {
            // Once the seat's card is on the table, the answer depends on whether it is winning
            // the trick so far.
            answer = GetTrickWinnerSoFar(PreviousSeat(seatToMove)) == seat;
        }
    } else if (contraStyle == 12) {
        answered = true;
        answer = CountHeartTensHeld(seat) > 0;
    }
    return answered && answer;
}

// Whether the hand is worth a Contra of its own: by the trumps held and played, the Heart
// Tens, the Obers, the side suits and Aces and the other party's announcements; strong is set
// for a hand that announces at once.
bool ComputerPlayer::IsContraHand(int seat, int E, bool* strong) {
    const SeatBlock& block = seats[seat];
    const int t = TrumpsHeldAndPlayed(seat);
    const int aces = block.aceCount;
    // Fewer than seven trumps rule a Contra out whatever the rating, and exactly seven require
    // five Aces.
    if (t < 7 || (t == 7 && aces < 5))
        return false;
    const int ht = CountHeartTensHeld(seat);
    const int Q = block.oberCount;
    bool d = false;
    // A rating of 85 replaces the detailed tables below by one condition, three Obers and Heart
    // Tens together. Such a hand does not set strong, so the caller's timing still applies.
    if (E >= 85) {
        d = Q + ht >= 3;
    } else {
        const int X = CopiesInRankMask(block.oberMask, kSuitHerz) +
                      CopiesInRankMask(block.oberMask, kSuitGras) + ht;
        int a = 0;
        int b = 0;
        CountSeatSuitsAndAces(seat, &a, &b);
        const bool leads = seat == leader;
        // Open means the seat can act on the trick freely, by leading or because it cannot follow
        // the led suit.
        const bool open =
            leads || (IsSeat(leader) && trickCards[leader] != 0 && CannotFollowSuit(seat));
        const int otherHighest = GetHighestAnnouncement(true);
        const int firstPoints = GetPartyPoints(IsSeat(partyLists[0]) ? partyLists[0] : seat);
        // The demands fall as b rises and grow with a. With eight trumps, b = 1 and a = 2 the hand
        // needs a Heart Ten and four Obers; with b = 2 one Heart Ten and two Obers do.
        if ((t == 7 || t == 8) && open) {
            if (b == 0)
                d = a < 2 ? ht > 0 && Q > 1 : (a == 2 ? ht > 0 && X > 2 : false);
            else if (b == 1)
                d = a < 2 ? ht > 0 && Q > 1 : ht > 0 && Q > 3;
            else if (b == 2)
                d = ht == 2 || Q >= 4 || (ht > 0 && Q > 1);
            else
                d = ht == 2 || Q >= 3 || (ht > 0 && Q > 0);
        } else if (t == 7) {
            if (a == 1)
                d = ht == 2 || Q >= 3 || (ht > 0 && Q > 0);
            else if (a == 2)
                d = (ht == 2 && Q > 3) || (ht > 0 && Q > 4);
        } else if (t == 8) {
            if (a == 1)
                d = ht == 2 || Q >= 3 || (ht > 0 && Q > 0);
            else if (a == 2)
                d = (ht == 2 && Q > 1) || (ht > 0 && Q > 2);
            else if (a == 3)
                d = (ht == 2 && X > 4) || (ht > 0 && Q > 3);
        }
        // Against an announcement of code 1 or 2 a hand of seven or eight trumps keeps its Contra
        // only with a Heart Ten, at most 39 points in firstPoints, and five Obers at seven trumps
        // or four at eight.
        if (d && (t == 7 || t == 8) && (otherHighest == 1 || otherHighest == 2))
            if (firstPoints > 39 || ht == 0 || Q < (t == 7 ? 5 : 4))
                d = false;
        if (t == 9) {
            if (a < 2) {
                // Four in X are enough alone. Three need a Heart Ten among them, or the lead with
                // a rating of 50; fewer fail.
                d = !(X < 4 && (X < 3 || (ht < 1 && (!leads || E < 50))));
            } else if ((leads && b > 0 && Q + ht > 1) || (ht > 0 && X > 2) || Q + ht > 4) {
                d = true;
            } else if (!leads) {
                // Cards already played are included, so c counts the side suits the seat has held
                // during the deal, not just those left. Each one raises the demand: with c = 2,
                // four Obers and Heart Tens are needed.
                int c = 0;
                for (int suit = 0; suit < 4; ++suit)
                    if (suit != gameType.trumpSuit &&
                        block.groupCount[suit] + playedCounts[seat][suit] > 0)
                        ++c;
                d = Q + ht >= 2 + c;
            }
            if (d && (otherHighest == 1 || otherHighest == 2) &&
                !(firstPoints < 40 && ht != 0 && Q >= 4))
                d = false;
        } else if (t == 10) {
            // Ten trumps with a above 1 normally suffice. Four Obers are demanded only if the seat
            // lacks both supports: the lead with b of at least 1, and a Heart Ten together with an
            // Ober.
            if (a > 1)
                d = (!leads || b < 1) && (ht < 1 || Q < 1) ? Q >= 4 : true;
            else
                d = X >= (ClampedAnnouncementCount() == 0 ? 2 : 4);
        } else if (t >= 11) {
            d = true;
            *strong = true;
        }
    }
    return d;
}

// Used by both parties to move from the base call to level 2; partyKind is 1 for Re and 0 for
// Contra. A matching partner announcement with code 2 is judged directly by trumps and group
// evaluation, otherwise the party's style decides.
bool ComputerPlayer::DecideNo90AfterPartyCall(int seat, int partyKind, int style, int next,
                                              std::int16_t* kind, std::uint8_t* mode) {
    const int partner = PartnerOf(*this, seat);
    if (IsSeat(partner) && seats[partner].profile < 11) {
        int pKind = -1;
        int pLevel = -1;
        FindAnnouncement(partner, &pKind, &pLevel);
        if (pKind == partyKind && pLevel == 2) {
            // The evaluation is built before it is summed from the same block. Five trumps are
            // enough; with fewer, sum[1] must be at least 5, since 4 * 10 does not exceed 45.
            BuildGroupEvaluation(seats[seat], gameType.trumpSuit, gameType.word, seat, true);
            std::int16_t sum[4] = {};
            SumGroupEvaluation(sum, seats[seat].groupEval);
            ClampAnnouncement(kind, next, 2);
            return *kind != -1 && MayAnnounce(seat, *kind, nullptr) &&
                   (TrumpsHeldAndPlayed(seat) > 4 || sum[1] * 10 > 45);
        }
    }
    // PursueStyle has to run first because it writes the mode that TestAnnounceMode then checks; a
    // refusal skips the test.
    if (PursueStyle(seat, mode, style) && TestAnnounceMode(seat, 2, *mode)) {
        ClampAnnouncement(kind, next, 2);
        // The party call's reply deadline is later than the level's own.
        if (*kind == -1 || !MayAnnounce(seat, *kind, nullptr))
            return false;
        // With a partner announcement the seat can speak now. Without one it holds back until the
        // last moment for level 2, which leaves the partner time to speak.
        if (GetPartnerAnnouncement(seat) != -1)
            return true;
        return IsLastMoment(seat, 2);
    }
    return false;
}

// Gathers the hand's facts once and passes them to the rule for the style. True means the style
// favours going on, with the kind of approval in *mode; the rules rely on the reset to 0 when they
// refuse.
bool ComputerPlayer::PursueStyle(int seat, std::uint8_t* mode, int style) {
    *mode = 0;
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    StyleFacts f;
    f.seat = seat;
    f.mode = mode;
    f.first = block.inDeclarerParty != 0;
    f.partnerKind = GetPartnerAnnouncement(seat);
    f.strength = GetAnnounceStrength(seat);
    f.handRating = RateAnnouncementHand(seat);
    f.heartTens = CountHeartTensHeld(seat);
    f.obers = block.oberCount;
    f.trumps = TrumpsHeldAndPlayed(seat);
    // The sum builds on the value StyleFacts starts with, so highObers must begin at zero. Suit 0
    // is left out, which separates it from the full Ober count.
    for (int suit = 1; suit < 4; ++suit)
        f.highObers += CopiesInRankMask(block.oberMask, suit);
    const int ht = f.heartTens;
    switch (style) {
    case 1:
        return PursueStyleOne(f);
    case 2:
        return PursueStyleTwo(f);
    case 4:
        return PursueSignalStyle(f, HasHeartTenLeadStyle(seat), false);
    case 5:
        return PursueSignalStyle(f, HasOberLeadStyle(seat), true);
    case 8:
        return PursueWaitingStyle(f);
    case 9:
        return PursueForcingStyle(f);
    case 10:
        // Two tests apply in turn: settings 10 and 11 select style 2 here, and PursueStyleTwo
        // itself falls back to style 1 unless settings 4 and 5 are in force.
        if (StyleSetting(block, 10) != 0 && StyleSetting(block, 11) > 2)
            return PursueStyleTwo(f);
        return PursueStyleByFirstMember(f);
    case 11: {
        int ownKind = -1;
        int ownLevel = -1;
        FindAnnouncement(seat, &ownKind, &ownLevel);
        // A seat other than the first member that has not announced and holds exactly one Heart
        // Ten gets mode 1 at once. The remaining seats go through the signal rule.
        if (HasAnnounceOnLeadStyle(seat) && seat != partyLists[0] && ownKind == -1 && ht == 1)
            return SetMode(f.mode, 1);
        return PursueSignalStyle(f, HasHeartTenLeadStyle(seat), false);
    }
    case 12: {
        // The first Contra member and the seat that gave the signal do not pursue this style.
        if (!HasAnnounceOnLeadStyle(seat) || seat == partyLists[2] || seat == contraStyleSeat)
            return false;
        int ownKind = -1;
        int ownLevel = -1;
        FindAnnouncement(seat, &ownKind, &ownLevel);
        if (ownKind == -1 && ht == 1 && block.groupCount[kTrumpGroup] > 2)
            return SetMode(f.mode, 1);
        return PursueStyleOne(f);
    }
    default:
        // Style numbers without a case give no approval, and the mode stays 0.
        return false;
    }
}

// Style 1: by the announce strength, the points the others took and the trumps.
bool ComputerPlayer::PursueStyleOne(const StyleFacts& f) {
    const int seat = f.seat;
    const bool first = f.first;
    const int pk = f.partnerKind;
    const double V = f.strength;
    const int ht = f.heartTens;
    const int Q = f.obers;
    const int q2 = f.highObers;
    int c = f.trumps; // lowered below for a second-party seat
    // After an exchange only the declarer party may go on by this style.
    if (cardExchanged != 0 && !first)
        return false;
    if (V <= 2.0 && pk != -1)
        return SetMode(f.mode, 1);
    const int otherParty = GetHighestAnnouncement(!first);
    const int takenByOthers = SumCardPoints() - cardPoints[seat];
    // While the other party is silent, V up to 3.5 can suffice, provided that the partner has
    // announced, the others took under 45 points or V is below 2.1. Once it has announced, the
    // limit drops to 2.0.
    if (otherParty == -1) {
        if (V <= 3.5 && (pk != -1 || takenByOthers < 45 || V < 2.1))
            return SetMode(f.mode, 3);
    } else if (V <= 2.0 && (pk != -1 || takenByOthers < 45)) {
        return SetMode(f.mode, 3);
    }
    AnalysePartners(seat);
    if (pk == -1) {
        // Normally s counts the Obers of suits 1 to 3 plus Heart Tens. In a marriage with both
        // Heart Tens held or played, every Ober counts, with one extra for more than ten trumps
        // and one for holding both Tens.
        int s = q2 + ht;
        if (GameBits(gameType.word) == kWordMarriage &&
            CopiesInRankMask(playedMasks[kRankTen], kSuitHerz) + ht >= 2)
            s = Q + (c > 10 ? 1 : 0) + (ht == 2 ? 1 : 0);
        if (c > 9 && s > 2)
            return SetMode(f.mode, 3);
        int pp = 0;
        if (IsSeat(partyLists[2]))
            pp = cardPoints[partyLists[2]];
        else if (IsSeat(moverOpponents[0]))
            pp = cardPoints[moverOpponents[0]];
        else
            pp = SumCardPoints() - cardPoints[seat];
        const int led = IsSeat(leader) ? trickCards[leader] : 0;
        // If another seat leads and the led card is no trump, or none lies there yet, 22 points
        // are added as a reserve for a trick that may be lost.
        if (seat != leader && !(IsCardCode(led) && IsTrump(led)))
            pp += 22;
        // Integer division turns the points into a demand for high trumps. With pp = 30, s must
        // reach 30 / 22 + 4 = 5; with the reserve pp is 52 and s must reach 6. Above 57 the answer
        // is no.
        if (c < 8 || pp > 57 || s < pp / 22 + 4)
            return false;
        return SetMode(f.mode, 3);
    }
    if (!first) {
        const int opponent = IsSeat(moverOpponents[0]) ? cardPoints[moverOpponents[0]] : 0;
        // For the second party the points against it lower the trump count used below: by one from
        // 41 points and by two from 61. Nine trumps at 61 points count as seven and then need six
        // Obers and Heart Tens.
        const int sum = opponent + CountTrickPoints(true);
        if (sum >= 61)
            c -= 2;
        else if (sum > 40)
            c -= 1;
    }
    if (c > 8 || (c == 8 && Q + ht > 2))
        return SetMode(f.mode, 3);
    if (c < 6 || Q + ht < 6)
        return false;
    return SetMode(f.mode, 3);
}

// Style 2, with style settings 4 and 5 in force (else as style 1).
bool ComputerPlayer::PursueStyleTwo(const StyleFacts& f) {
    const SeatBlock& block = seats[f.seat];
    const int pk = f.partnerKind;
    const double V = f.strength;
    const int E = f.handRating;
    const int ht = f.heartTens;
    const int Q = f.obers;
    const int q2 = f.highObers;
    const int c = f.trumps;
    if (!(StyleSetting(block, 4) != 0 && StyleSetting(block, 5) > 2))
        return PursueStyleOne(f);
    if (pk == -1) {
        // Without a Heart Ten the Obers must make up for it unless V is 2.0 or less. With one,
        // fewer than six high trumps need V up to 1.5, or eleven trumps with V up to 2.5: V = 2.2
        // with nine trumps, one Heart Ten and four Obers is refused.
        if (V <= 2.5 || c > 7) {
            if (ht < 1) {
                if ((V >= 3.5 && V < 1000) || (Q < 7 && V > 2.0 && q2 < 5))
                    return false;
            } else if (Q + ht < 6 && V > 1.5 && (V > 2.5 || c < 11)) {
                return false;
            }
            return SetMode(f.mode, 3);
        }
        if (V > 3.5 && E < 96)
            return false;
        return SetMode(f.mode, 3);
    }
    if (V <= 2.5 || c > 7) {
        if (ht < 1 && Q < 5) {
            if (c > 8 || q2 > 2)
                return SetMode(f.mode, 3);
            if (c == 8 && Q >= 3)
                return SetMode(f.mode, 3);
            return false;
        }
        if (ht < 1)
            return SetMode(f.mode, 1);
        // The more high trumps, the lower the mode: fewer than four give 3, exactly four give 2
        // and more give 1.
        if (Q + ht == 4)
            return SetMode(f.mode, 2);
        return SetMode(f.mode, Q + ht < 4 ? 3 : 1);
    }
    if (V <= 3.5 || (c > 6 && block.aceCount > 2))
        return SetMode(f.mode, 2);
    if (V <= 4.0 || E > 75 || (IsHeartTenTop(&gameType) && ht > 0 && c > 6) || c > 7)
        return SetMode(f.mode, 3);
    if (c < 6 || Q + ht < 6)
        return false;
    return SetMode(f.mode, 3);
}

// The signal styles (the Heart Ten lead, the Ober lead): by the first party's first member's
// latest announcement when the signal's settings are in force, else as style 2 or 1.
bool ComputerPlayer::PursueSignalStyle(const StyleFacts& f, bool inForce, bool oberRow) {
    const int seat = f.seat;
    const SeatBlock& block = seats[f.seat];
    const double V = f.strength;
    const int E = f.handRating;
    const int ht = f.heartTens;
    const int Q = f.obers;
    const int c = f.trumps;
    // The first member's latest code is the convention's trigger: 2 selects the special rules,
    // while other values, including -1 for none, take the ordinary path.
    const int code = FirstMemberLevel();
    if (!inForce)
        return code == 2 ? PursueStyleTwo(f) : PursueStyleOne(f);
    // For the Heart Ten signal the first member does not react to its own code as a partner would:
    // it gets mode 3 for code 2 and otherwise refuses.
    if (!oberRow && seat == partyLists[0])
        return code == 2 ? SetMode(f.mode, 3) : false;
    if (code == 2) {
        if (oberRow) {
            if (c > 5)
                return SetMode(f.mode, 1);
            if (block.oberMask > 15 || Q > 2)
                return SetMode(f.mode, 2);
            if (Q == 0 && block.aceCount < 2)
                return false;
            return SetMode(f.mode, 3);
        }
        // The trick number shifts the mode. Without a Heart Ten it is 3 before trick 6 and 2 after
        // that; with one it is 2 up to trick 3 and 1 later.
        if (ht < 1)
            return SetMode(f.mode, trickNumber < 6 ? 3 : 2);
        return SetMode(f.mode, trickNumber > 3 ? 1 : 2);
    }
    if (V > 3.5 && E < 76 && (oberRow ? c < 7 : (ht < 1 || c < 7)))
        return false;
    return SetMode(f.mode, 3);
}

// Style 8, the waiting style (settings 14 to 17).
bool ComputerPlayer::PursueWaitingStyle(const StyleFacts& f) {
    const SeatBlock& block = seats[f.seat];
    const int pk = f.partnerKind;
    const double V = f.strength;
    const int E = f.handRating;
    const int ht = f.heartTens;
    const int c = f.trumps;
    // The style is off when setting 14 is 0 or when none of settings 15 to 17 reaches 3; the first
    // member's code then picks the rule.
    const bool off =
        StyleSetting(block, 14) == 0 ||
        (StyleSetting(block, 15) < 3 && StyleSetting(block, 16) < 3 && StyleSetting(block, 17) < 3);
    if (off)
        return PursueStyleByFirstMember(f);
    if (pk != 1)
        return PursueStyleOne(f);
    // Only hands with V above 2.5 and fewer than eight trumps are graded here; better ones get
    // mode 1. V = 4.5 with E = 60 and five trumps is refused, while six trumps with a top Heart
    // Ten give mode 3.
    if (V > 2.5 && c < 8) {
        if (V <= 3.5 || (c > 6 && block.aceCount > 1))
            return SetMode(f.mode, 2);
        if (V > 4.0 && E < 66 && c < 7 && !(IsHeartTenTop(&gameType) && ht >= 1 && c >= 6))
            return false;
        return SetMode(f.mode, 3);
    }
    return SetMode(f.mode, 1);
}

// Style 9, the forcing style (settings 12 and 13).
bool ComputerPlayer::PursueForcingStyle(const StyleFacts& f) {
    const int seat = f.seat;
    const SeatBlock& block = seats[f.seat];
    const bool first = f.first;
    const int pk = f.partnerKind;
    const int c = f.trumps;
    if (pk != 1)
        return false;
    if (!HasForcingStyle(seat))
        return PursueStyleByFirstMember(f);
    if (!first)
        return false;
    // The seat already holds the trick in progress, which is enough for mode 2 whatever its trump
    // length.
    if (seatToMove != leader && GetTrickWinnerSoFar(PreviousSeat(seatToMove)) == seat)
        return SetMode(f.mode, 2);
    if (trickCards[seat] == 0) {
        const int best = GetBestCardSoFar();
        const int ledCard = IsSeat(leader) ? trickCards[leader] : 0;
        // The trick can still be taken by trumping: the best card so far belongs to the led group,
        // the seat is void in it and has a trump.
        if (IsCardCode(best) && IsCardCode(ledCard) &&
            GetSuitGroup(best) == GetSuitGroup(ledCard) &&
            block.groupCount[GetSuitGroup(ledCard)] == 0 && block.groupCount[kTrumpGroup] > 0)
            return SetMode(f.mode, 2);
    }
    // Mode 1 needs seven trumps and the turn to move. Six trumps, or more while another seat is to
    // move, give mode 3, and fewer than six refuse.
    if (c < 7 || seatToMove != seat)
        return c < 6 ? false : SetMode(f.mode, 3);
    return SetMode(f.mode, 1);
}

// As style 2 when the first party's first member's latest announcement has code 2, else as
// style 1.
bool ComputerPlayer::PursueStyleByFirstMember(const StyleFacts& f) {
    return FirstMemberLevel() == 2 ? PursueStyleTwo(f) : PursueStyleOne(f);
}

// Gives -1 when the first member is not a seat, so callers comparing with 2 fall back to their
// style 1 path.
int ComputerPlayer::FirstMemberLevel() {
    int kind = -1;
    int level = -1;
    if (IsSeat(partyLists[0]))
        FindAnnouncement(partyLists[0], &kind, &level);
    return level;
}
