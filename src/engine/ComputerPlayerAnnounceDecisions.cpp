// Announcement decisions of the computer seats: whether to announce, which kind and when. A
// decider proposes a kind from the hand's strength, the points taken and what has been
// announced; the gate then announces it now, turns it into a lower level that is due now, or
// holds it for its last moment (marking the intention in announceDeferred).
#include <cmath>

#include "engine/ComputerPlayer.h"
#include "engine/EngineServices.h"
#include "records/OptionRecordLayouts.h"

namespace {

// What the deciders read of a seat: the trump estimate and the summed group evaluation.
struct HandFigures {
    int sure = 0, probable = 0, held = 0, rounds = 0;
    int tricks = 0, pointTricks = 0, leadTricks = 0;
};

// Kinds 0 (Contra) and 1 (Re) name a party. Kinds 2 and up are levels that get stronger with the
// number, so the code compares them as integers, and -1 stands for no announcement.
bool IsPartyCallKind(int kind) {
    return kind == 0 || kind == 1;
}

} // namespace

int ComputerPlayer::CountHeartTensHeld(int seat) {
    return IsSeat(seat) ? CopiesInRankMask(seats[seat].tenMask, kSuitHerz) : 0;
}

// Adding the trumps already played keeps the sum steady while the hand empties, so a threshold on
// it means the same in a late trick as in the first.
int ComputerPlayer::TrumpsHeldAndPlayed(int seat) {
    return IsSeat(seat) ? seats[seat].groupCount[kTrumpGroup] + playedCounts[seat][kTrumpGroup] : 0;
}

// The flag starts at 0, so an announcement that is not allowed at all also answers false.
bool ComputerPlayer::IsLastMoment(int seat, int kind) {
    std::uint8_t last = 0;
    return MayAnnounce(seat, kind, &last) && last != 0;
}

// A target under the next open kind becomes -1, but one above it is kept as it is: with next at 2,
// target 1 gives -1 and target 4 stays 4.
void ComputerPlayer::ClampAnnouncement(std::int16_t* kind, int next, int target) {
    *kind = static_cast<std::int16_t>(target < next ? -1 : target);
}

// Demands rise with the kind. With rounds at 5, a party call needs 2 probable or 3 held, kind 2
// needs 2 probable and 4 held, kind 3 needs 5 probable for Re but 6 for Contra, and kind 4 needs
// 6. The now flag skips the test for kinds 0 to 2 only. A kind clamped to -1 lands in the default
// and fails.
bool ComputerPlayer::TrumpsCarryAnnouncement(int kind, bool now, int probable, int held, int rounds,
                                             bool reParty) {
    switch (kind) {
    case 0:
    case 1:
        return now || probable >= rounds / 2 || held >= rounds - 2;
    case 2:
        return now || (probable >= rounds / 2 && held >= rounds - 1);
    case 3:
        return reParty ? probable >= rounds : probable > rounds;
    case 4:
        return probable > rounds;
    default:
        return false;
    }
}

// Returns true when an announcement was made during the call. The wait answer is separate and may
// be set together with a false result; callers that don't need it may pass null.
bool ComputerPlayer::DecideAnnouncement(int seat, std::uint8_t* wait) {
    std::uint8_t dummy = 0;
    std::uint8_t& waitOut = wait ? *wait : dummy;
    waitOut = 0;
    if (!IsSeat(seat))
        return false;
    const GameTypeWord w = GameBits(gameType.word);
    // Cleared on each decision, so an intention held back earlier does not outlive the situation
    // it was formed in. The gate sets it again if the wish still stands.
    announceDeferred[seat] = -1;
    if (!rules || rules->announcementsOn == 0)
        return false;
    // In a marriage nobody announces while the second party slot is still empty.
    if (w == kWordMarriage && partyLists[1] == -1)
        return false;
    // The level planning may make its level itself at its last moment: the decision then
    // answers that an announcement was made, whatever the decider answered.
    const int countBefore = ClampedAnnouncementCount();
    // Compares the announcement count with the one taken before the decider ran. If it changed,
    // the announcement already exists and MakeAnnouncement must not run a second time.
    auto made = [&](bool decided, int kind) {
        if (ClampedAnnouncementCount() != countBefore)
            return true;
        return decided && MakeAnnouncement(seat, kind);
    };
    std::int16_t kind = -1;
    bool decided = false;
    // Game words from 2 to 0x1000 take the solo path, where one seat plays against the rest; all
    // others go on to the Re and Contra deciders.
    if (w >= 2 && w <= 0x1000) {
        decided = seat == partyLists[0] ? DecideSoloistAnnouncement(seat, &kind)
                                        : DecideSoloDefenceAnnouncement(seat, &kind);
        return made(decided, kind);
    }
    const bool conventions = UsesConventions(seat);
    const bool first = seats[seat].inDeclarerParty != 0;
    const bool toMoveEmpty = IsSeat(seatToMove) && trickCards[seatToMove] == 0;
    if (!conventions) {
        decided = first ? DecideReAnnouncement(seat, &kind) : DecideContraAnnouncement(seat, &kind);
        return made(decided, kind);
    }
    std::uint8_t style = 0;
    std::uint8_t mode = 0;
    if (first) {
        decided = DecideReWithConventions(seat, &kind, &style, &mode);
        if (decided) {
            if (kind == 1) {
                reStyle = style;
                // Style 8 asks for the wait in two situations: this seat is to move and has no
                // card down, or the seat to move is the leader and its card already lies there.
                if (style == 8 &&
                    ((toMoveEmpty && seatToMove == seat) || (!toMoveEmpty && seatToMove == leader)))
                    waitOut = 1;
                if (style == 9 && seatToMove == seat)
                    waitOut = 1;
            } else if (kind == 2) {
                reNo90Style = mode;
            }
        } else if (reStyle == 8 && seatToMove == seat && toMoveEmpty &&
                   GetAnnouncementThisTrick(1) == 1) {
            // Nothing new was decided, but with style 8 on record and a Re from this trick the
            // seat still has to pause before it plays its card.
            waitOut = 1;
        }
        return made(decided, kind);
    }
    decided = DecideContraWithConventions(seat, &kind, &style, &mode);
    // Goes through made even with nothing decided, because the decider may have announced a level
    // itself.
    if (!decided)
        return made(false, kind);
    // This case returns before the style handling below, so contraStyle keeps its old value and
    // the silent signal cannot start.
    if (kind == 0 && mode == 4) {
        contraNo90Style = 4;
        return MakeAnnouncement(seat, kind);
    }
    if (kind == 0) {
        contraStyle = style;
        if (style == 12 || style == 3) {
            // The silent signal: the seat waits before its card and says nothing yet.
            const bool starts = style == 12 ? toMoveEmpty && seat == leader && seat == seatToMove
                                            : seat == seatToMove;
            if (starts) {
                waitOut = 1;
                // The clock and the seat are stored together, so the running pause can be tied to
                // the seat that signals.
                announceClock = static_cast<std::int32_t>(TickCount());
                announceClockSeat = static_cast<std::int16_t>(seat);
                contraStyleSeat = static_cast<std::int16_t>(seat);
            }
            // False even when the pause has just started, since nothing was announced; contraStyle
            // stays recorded all the same.
            return false;
        }
    } else if (kind == 2) {
        contraNo90Style = mode;
    }
    return MakeAnnouncement(seat, kind);
}

// On true, *kind holds what to announce now, which may be lower than the wish passed in. On false,
// callers must go by the result alone: a party call that is held back leaves *kind unchanged,
// while other refusals set it to -1.
bool ComputerPlayer::GateAnnouncement(int seat, std::int16_t* kind, bool allowNow) {
    std::uint8_t last = 0;
    if (!MayAnnounce(seat, *kind, &last)) {
        *kind = -1;
        return false;
    }
    // At its last moment the wish is made as it stands, before the partner or lower levels are
    // looked at.
    if (last)
        return true;
    // Stored before the wish is lowered below. A wish for 4 that turns into an announcement of 3
    // therefore still leaves 4 as the intention.
    announceDeferred[seat] = *kind;
    const bool first = seats[seat].inDeclarerParty != 0;
    const int ownCall = first ? 1 : 0;
    if (seat != declarer) {
        std::int16_t others[2];
        GetPartyOf(others, seat);
        int partnerKind = -1;
        if (IsSeat(others[0])) {
            int level = -1;
            int k = -1;
            FindAnnouncement(others[0], &k, &level);
            partnerKind = k;
        }
        int own = -1;
        int ownLevel = -1;
        FindAnnouncement(seat, &own, &ownLevel);
        // While neither this seat nor its partner has spoken, a higher wish is cut down to the
        // party call, and even that needs allowNow. A Re seat wishing for 3 with allowNow set says
        // 1 here and keeps 3 as its intention.
        if (own == -1) {
            if (*kind != -1 && partnerKind == -1) {
                if (!allowNow) {
                    *kind = -1;
                    return false;
                }
                *kind = static_cast<std::int16_t>(ownCall);
                return true;
            }
        } else if (IsPartyCallKind(own) && ownLevel == 2) {
            *kind = -1;
            // Once this seat has made a party call recorded with level 2, the gate lets nothing
            // further through unless it is at its last moment.
            return false;
        }
    }
    const bool partyAnnounced = GetHighestAnnouncement(first) != -1;
    // A level below the wish that is due now is made; otherwise the party call when it is
    // due and the party has said nothing yet.
    auto lowerOrCall = [&](int lower) {
        // Passing -1 as the lower kind skips this test and leaves only the party call to try.
        if (lower >= 2 && IsLastMoment(seat, lower)) {
            *kind = static_cast<std::int16_t>(lower);
            return true;
        }
        if (!partyAnnounced && IsLastMoment(seat, ownCall)) {
            *kind = static_cast<std::int16_t>(ownCall);
            return true;
        }
        *kind = -1;
        return false;
    };
    switch (*kind) {
    case 0:
    case 1:
        return allowNow;
    case 2:
        // Comes before the direct answer so that a party that has been silent makes its call while
        // it still can, even if allowNow would permit level 2 at once.
        if (!partyAnnounced && IsLastMoment(seat, ownCall)) {
            *kind = static_cast<std::int16_t>(ownCall);
            return true;
        }
        return allowNow;
    case 3:
        // allowNow plays no part for kinds 3 and up at this point. They are announced only at
        // their own last moment, which was tested above, or replaced by something lower that is
        // due.
        return lowerOrCall(2);
    case 4:
        if (IsLastMoment(seat, 3)) {
            *kind = 3;
            return true;
        }
        return lowerOrCall(-1);
    case 5:
        if (IsLastMoment(seat, 4)) {
            *kind = 4;
            return true;
        }
        return lowerOrCall(-1);
    default:
        *kind = -1;
        return false;
    }
}

// Kinds above 1 are levels, so a plain Re or Contra from the other side does not count as raised.
bool ComputerPlayer::OtherPartyRaised(int seat) {
    return IsSeat(seat) && seats[seat].profile > 5 && ArePartiesKnown() &&
           GetHighestAnnouncement(seats[seat].inDeclarerParty == 0) > 1;
}

// Reads the partner's last announcement as a request for kind 2. The extra argument is the points
// the seat still expects, and now is set only on the branches where the partner's call is strong
// enough to answer at once.
bool ComputerPlayer::PartnerCallsForLevel(int seat, int extra, int held, bool* now) {
    *now = false;
    std::int16_t others[2];
    GetPartyOf(others, seat);
    const int partner = others[0];
    if (!IsSeat(partner) || IsPartyKnown(seat))
        return false;
    int kind = -1;
    int level = -1;
    FindAnnouncement(partner, &kind, &level);
    // A partner who has already made a level itself asks for nothing more.
    if (kind >= 2)
        return false;
    const int pts = GetPartyPoints(seat) + extra;
    const bool first = seats[seat].inDeclarerParty != 0;
    // Both conditions must hold here, and now stays false. A Re seat with 50 party points and 3
    // expected point tricks reaches exactly 80 and agrees if it also holds 6; Contra needs only
    // 70.
    if (level != 2)
        return first ? pts >= 80 && held >= 6 : pts >= 70 && held >= 6;
    if (seats[partner].usesProfileStyle == 0)
        return false;
    if (!UsesConventions(partner) || kind != 1) {
        // Here either figure is enough: 45 points or 5 held. After a Re from a partner who uses
        // conventions, the bar below rises to 70 points or 7 held.
        if (pts > 44 || held > 4) {
            *now = true;
            return true;
        }
        return false;
    }
    if (pts > 69 || held > 6) {
        *now = true;
        return true;
    }
    return false;
}

namespace {

// Not a pure read: the seat's group evaluation is rebuilt first, because the sum is taken from the
// groupEval stored in the seat.
HandFigures ReadFigures(ComputerPlayer& game, int seat) {
    HandFigures f;
    game.EstimateSureTrumpTricks(seat, &f.sure, &f.probable, &f.held, &f.rounds);
    game.BuildGroupEvaluation(game.seats[seat], game.gameType.trumpSuit, game.gameType.word, seat,
                              true);
    std::int16_t sum[4] = {};
    TrickGameCore::SumGroupEvaluation(sum, game.seats[seat].groupEval);
    f.tricks = sum[0];
    f.pointTricks = sum[1];
    f.leadTricks = sum[2];
    return f;
}

// The level a party aims at when it lacks at most four tricks of the whole deal: the fewer it
// lacks, the higher, one level less while its points are short. With every trick still to
// come the top level needs `allTricksPoints`; two to four tricks short it aims at `lowLevel`.
int TargetForMissingTricks(int missing, int points, int allTricksPoints, int lowLevel) {
    // With the Re values 86 and 1, nothing missing and 85 points gives 3, while 86 gives 4. One
    // missing gives 2 at 67 points and 3 at 68. Two or three missing give 1 at 45 points and 2 at
    // 46, and four missing always give the low level.
    if (missing == 0)
        return points < allTricksPoints ? 3 : 4;
    if (missing == 1)
        return points < 68 ? 2 : 3;
    if (missing <= 3)
        return points < 46 ? lowLevel : 2;
    return lowLevel;
}

// A party seat's figures for its Re or Contra: the hand's, the tricks the party still lacks of
// the whole deal, a quarter of the deck's trumps and the party's card points.
struct PartyFigures {
    HandFigures hand;
    int missing = 0;
    int quarterOfTrumps = 0;
    int points = 0;
};

PartyFigures ReadPartyFigures(ComputerPlayer& game, int seat) {
    PartyFigures p;
    p.hand = ReadFigures(game, seat);
    // Tricks still to come, counting the current one, less those the hand expects. With 12 cards
    // per hand, trick 3 and 8 expected tricks, 12 + 1 - 3 - 8 leaves 2. The result turns negative
    // when the estimate exceeds the tricks left.
    p.missing = game.GetCardsPerHand() + 1 - game.trickNumber - p.hand.tricks;
    p.quarterOfTrumps =
        game.CountGroupInDeck(kTrumpGroup, game.gameType.trumpSuit, game.gameType.word) / 4;
    p.points = game.GetPartyPoints(seat);
    return p;
}

// The level a party seat aims at when the tricks its party lacks (at most four) or its
// partner's call for a level decide it, and whether to say it now; false when neither does
// and the hand's own strength must. `allTricksPoints` and `lowLevel` as in
// TargetForMissingTricks.
bool TargetFromTricksOrPartner(ComputerPlayer& game, int seat, const PartyFigures& p,
                               int allTricksPoints, int lowLevel, int* target, bool* now) {
    // Too few trumps held gives target -1 but still returns true, so the caller proposes nothing
    // from this step and does not fall back to the hand's strength. A negative count skips this
    // branch.
    if (p.missing >= 0 && p.missing <= 4) {
        *target = p.hand.held >= p.quarterOfTrumps
                      ? TargetForMissingTricks(p.missing, p.points, allTricksPoints, lowLevel)
                      : -1;
        return true;
    }
    bool partnerNow = false;
    if (!game.PartnerCallsForLevel(seat, p.hand.pointTricks * 10, p.hand.held, &partnerNow))
        return false;
    *now = partnerNow;
    *target = 2;
    return true;
}

} // namespace

bool ComputerPlayer::DecideReAnnouncement(int seat, std::int16_t* kind) {
    *kind = -1;
    std::int16_t next = -1;
    if (!GetNextAnnouncement(seat, &next))
        return false;
    const PartyFigures p = ReadPartyFigures(*this, seat);
    const HandFigures& f = p.hand;
    const SeatBlock& block = seats[seat];
    // A deal that goes on after a card exchange asks more of the hand.
    bool now = true;
    // The bonus raises the point limits and extra raises the trump limits. The lowest bar is 70
    // points or 8 held normally, 90 or 10 after the other party raised, and 95 or 11 after an
    // exchange, which replaces the raise instead of adding to it.
    int bonus = OtherPartyRaised(seat) ? 20 : 0;
    int extra = bonus != 0 ? 2 : 0;
    if (cardExchanged != 0) {
        // This matters when the missing tricks decide, because that path leaves now untouched; the
        // partner path and the strength path set it themselves.
        now = false;
        bonus = 25;
        extra = 3;
    }
    const int ht = CountHeartTensHeld(seat);
    int target = -1;
    if (!TargetFromTricksOrPartner(*this, seat, p, 86, 1, &target, &now)) {
        // The hand's own strength: the party's points with the point tricks it expects.
        const int s = p.points + f.pointTricks * 10;
        // Either figure can save the hand. With 30 points and 3 point tricks s is 60, so without a
        // bonus the hand drops out at 7 held but goes on at 8.
        if (s < bonus + 70 && f.held < extra + 8) {
            target = -1;
        } else if (s >= bonus + 100 || (f.held > 9 && f.probable >= extra + 4)) {
            target = 1;
            now = true;
        } else {
            now = false;
            const int q = CountBits(block.oberMask, 0x1ff);
            // Nine held is normally enough for Re. It is said at once with more than five Obers
            // and at least 70 points, and dropped only when top trumps and points are both scarce
            // and the seat does not lead.
            if (f.held == 9) {
                if (q > 5 && s > 69) {
                    target = 1;
                    now = true;
                } else if (ht + q < 3 && seat != leader && s <= 21) {
                    target = -1;
                } else {
                    target = 1;
                }
            } else if (f.held != 8 || s > bonus + 50) {
                target = 1;
            } else if (IsHeartTenTop(&gameType) && ht > 0) {
                target = 1;
            } else if (block.oberCount > 3) {
                target = 1;
                // Four Obers without a fresh void suit are the weakest case let in. Re then
                // survives only with at most one Schellen Ober and at least three Unters of Gras
                // and Eichel; a fifth Ober avoids this check.
                if (IsSeatToMoveAbove15() && block.oberCount == 4 &&
                    CountFreshVoidSuits(block.groupCount, kTrumpGroup, 0, seat) == 0) {
                    const int schellenObers = CopiesInRankMask(block.oberMask, kSuitSchellen);
                    const int unters = CopiesInRankMask(block.unterMask, kSuitGras) +
                                       CopiesInRankMask(block.unterMask, kSuitEichel);
                    target = schellenObers < 2 && unters > 2 ? 1 : -1;
                }
            }
        }
    }
    if (target != -1) {
        ClampAnnouncement(kind, next, target);
        // A failed trump test does not end the decision: control goes on to the top trump check
        // below, which sets *kind afresh.
        if (TrumpsCarryAnnouncement(*kind, now, f.probable, f.held, f.rounds, true))
            return GateAnnouncement(seat, kind, now);
    }
    // A hand with the top trumps says Re at its last moment even without a target.
    const int trumps = block.groupCount[kTrumpGroup];
    if (block.profile > 5 && (trumps > 7 || block.aceCount + trumps > 8) && IsLastMoment(seat, 1) &&
        IsHeartTenTop(&gameType) && CopiesInRankMask(block.oberMask, kSuitEichel) > 0 && ht == 2) {
        ClampAnnouncement(kind, next, 1);
        return GateAnnouncement(seat, kind, false);
    }
    *kind = -1;
    return false;
}

bool ComputerPlayer::DecideContraAnnouncement(int seat, std::int16_t* kind) {
    *kind = -1;
    std::int16_t next = -1;
    if (!GetNextAnnouncement(seat, &next))
        return false;
    const PartyFigures p = ReadPartyFigures(*this, seat);
    const HandFigures& f = p.hand;
    const SeatBlock& block = seats[seat];
    bool now = true;
    int target = -1;
    if (!TargetFromTricksOrPartner(*this, seat, p, 91, 0, &target, &now)) {
        // The hand's own strength: the party's points with the point tricks it expects.
        const int s = p.points + f.pointTricks * 10;
        // Heart tens count beside the Obers only in games where they rank as the top trump.
        const int hh = IsHeartTenTop(&gameType) ? CountHeartTensHeld(seat) : 0;
        const int q = CountBits(block.oberMask, 0x1ff);
        // Contra needs 80 points, or 9 held together with 4 top trumps. With 40 points and 5 point
        // tricks s is 90, which sets the target but not now, so the gate holds the call for its
        // last moment.
        if (!(s < 80 && (f.held < 9 || hh + q < 4))) {
            now =
                s > 109 || (f.held > 9 && f.probable > 3) || (f.held == 9 && hh + q > 5 && s > 79);
            target = 0;
        }
    }
    if (target == -1)
        return false;
    ClampAnnouncement(kind, next, target);
    if (!TrumpsCarryAnnouncement(*kind, now, f.probable, f.held, f.rounds, false)) {
        *kind = -1;
        return false;
    }
    return GateAnnouncement(seat, kind, now);
}

bool ComputerPlayer::DecideSoloistAnnouncement(int seat, std::int16_t* kind) {
    *kind = -1;
    std::int16_t next = -1;
    if (!GetNextAnnouncement(seat, &next)) {
        *kind = -1;
        return false;
    }
    *kind = -1;
    const HandFigures f = ReadFigures(*this, seat);
    const SeatBlock& block = seats[seat];
    // The soloist's estimate depends on who leads, so the lead figure replaces the general one
    // when it leads itself.
    const int t = seat == leader ? f.leadTricks : f.tricks;
    const GameTypeWord w = GameBits(gameType.word);
    bool guard = false;
    // Marks a hand without a sure trump trick whose trumps do not outnumber the rounds. A seat
    // that is not leading counts one trump less: 5 trumps against 4 rounds leave 4, and the guard
    // is set.
    if (w != kWordNoTrumps && f.sure == 0)
        guard = block.groupCount[kTrumpGroup] - (seat != leader ? 1 : 0) <= f.rounds;
    const int missing = GetCardsPerHand() + 1 - trickNumber - t;
    int pend = 0;
    int opp = 0;
    if (missing < 4) {
        // Points at risk in the running trick. They count as 0 if the led card can be beaten;
        // otherwise 10 is added for each seat still to play, so 14 points with the third seat to
        // move give 14 + 20 = 34.
        if (seatToMove != leader) {
            pend = CountTrickPoints(false);
            const int led = IsSeat(leader) ? trickCards[leader] : 0;
            if (IsCardCode(led) && CanBeatWithGroup(led))
                pend = 0;
            else
                pend += (5 - GetTrickPosition(seatToMove)) * 10;
        }
        // In a solo every other seat is an opponent, so the next seat's party points are those of
        // the defence.
        opp = GetPartyPoints(NextSeat(seat));
    }
    const bool bothEichelObers = block.typeEval[25] == 32;
    int target = -1;
    switch (missing) {
    case 0:
        // The limits apply to the defence's points plus those at risk: 29 gives 4, 30 gives 3 and
        // 60 gives 2.
        target = pend + opp < 30 ? 4 : (pend + opp < 60 ? 3 : 2);
        break;
    case 1:
        if ((bothEichelObers && trickNumber < 4) || opp > 14 || f.sure > 0)
            target = pend + opp > 40 ? -1 : 2;
        else if (guard)
            return false;
        else
            target = pend + opp > 29 ? 2 : 3;
        break;
    case 2:
        if (bothEichelObers && trickNumber < 3)
            target = 1;
        else if (guard)
            return false;
        else
            target = pend + opp > 29 ? -1 : 2;
        break;
    case 3:
        if (bothEichelObers && trickNumber < 2)
            return false;
        target = pend + opp < 30 ? 1 : -1;
        break;
    case 4:
        if (f.held - f.probable < 2 || (bothEichelObers && trickNumber < 2))
            return false;
        target = 1;
        break;
    default:
        return false;
    }
    if (target == -1)
        return false;
    ClampAnnouncement(kind, next, target);
    // allowNow is false, so the soloist speaks only when the wish or something lower is at its
    // last moment.
    return GateAnnouncement(seat, kind, false);
}

bool ComputerPlayer::DecideSoloDefenceAnnouncement(int seat, std::int16_t* kind) {
    *kind = -1;
    std::int16_t next = -1;
    if (!GetNextAnnouncement(seat, &next)) {
        *kind = -1;
        return false;
    }
    *kind = -1;
    const HandFigures f = ReadFigures(*this, seat);
    const int S = f.sure;
    const int P = f.probable;
    const int H = f.held;
    const int R = f.rounds;
    (void)S;
    // Taken together, held must reach rounds, and when it only equals them probable may fall short
    // by one at most. With 4 rounds, 4 held and 2 probable stops here, while 5 held passes with
    // whatever is probable.
    if ((H == R && P < R - 1) || (H == R - 1 && P != H) || H < R)
        return false;
    // With a single trump and no probable trick, the defender waits for the declarer's lead and
    // goes on only if that card is not a trump.
    if (IsSeatToMoveAbove15() && IsSeat(declarer) && leader == declarer && P == 0 && H == 1) {
        const int card = trickCards[declarer];
        if (card == 0 || IsTrump(card))
            return false;
    }
    const int missing = GetCardsPerHand() + 1 - trickNumber - f.tricks;
    const int pts = GetPartyPoints(seat);
    int target = -1;
    switch (missing) {
    case 0:
        target = pts < 86 ? 3 : 4;
        break;
    case 1:
        // With 68 points or more and too few probable trump tricks nothing is proposed.
        target = pts < 68 ? 2 : (P >= R ? 3 : -1);
        break;
    case 2:
    case 3:
        target = pts < 46 ? 0 : 2;
        break;
    case 4:
    case 5:
        // Without trumps the suit play must bring the points, so Contra then needs more than 70
        // counted with the expected point tricks.
        if ((gameType.word & kWordNoTrumps) == 0)
            target = 0;
        else
            target = pts + f.pointTricks * 10 > 70 ? 0 : -1;
        break;
    default:
        break;
    }
    if (target == -1)
        return false;
    ClampAnnouncement(kind, next, target);
    // Unlike the party deciders there is no shortcut through a now flag: each kind must meet its
    // trump figures, and a kind clamped to -1 matches no branch and fails.
    bool passes = false;
    if (*kind == 0 || *kind == 1)
        passes = P >= R / 2 || H >= R - 3;
    else if (*kind == 2)
        passes = P >= R / 2 && H >= R - 2;
    else if (*kind == 3)
        passes = P >= R;
    else if (*kind == 4)
        passes = P > R;
    if (!passes) {
        *kind = -1;
        return false;
    }
    return GateAnnouncement(seat, kind, false);
}

// A penalty score: lower is stronger, and 1000 rules the hand out. Missing top trumps and
// uncovered side suits add half or whole points, which RateReStyle compares with limits between
// 2.5 and 3.5.
double ComputerPlayer::RateAnnounceStrength(int seat, bool flag) {
    if (!IsSeat(seat))
        return 1000.0;
    const SeatBlock& block = seats[seat];
    if (TrumpsHeldAndPlayed(seat) < 8)
        return 1000.0;
    const int h = CountHeartTensHeld(seat);
    // This entry check applies in the first trick only, and the flag lifts it. Without a Heart ten
    // it takes five Obers, or four good ones; with one, a single Ober less.
    if (trickNumber <= 1 && !flag) {
        // Mask values are compared as numbers: a higher mask holds the higher Obers.
        const int q = block.oberCount;
        const bool enough = h == 0 ? (q > 4 || (q == 4 && block.oberMask >= 71))
                                   : (q > 3 || (q == 3 && block.oberMask >= 28));
        if (!enough)
            return 1000.0;
    }
    // Each Heart ten neither in this hand nor already played by anyone costs one point, so one
    // held and one played cost nothing.
    double v = 2 - h - CopiesInRankMask(playedMasks[kRankTen], kSuitHerz);
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit || suit == kSuitHerz)
            continue;
        if (block.groupCount[suit] > 0 && CopiesInRankMask(block.aceMask, suit) == 0)
            v += flag && CountPlayedInSuit(suit) >= 2 ? 0.5 : 1.0;
    }
    // Only Obers this seat holds or has played itself are credited; a copy played by another seat
    // still costs half a point.
    v += (2.0 - CopiesInRankMask(block.oberMask, kSuitEichel) -
          PlayedBySeatCount(seat, kEichelOber)) *
         0.5;
    // Contra pays half a point for each missing Gras Ober, while Re pays half a point once and
    // only when it holds none.
    if (block.inDeclarerParty == 0)
        v += (2.0 - CopiesInRankMask(block.oberMask, kSuitGras) -
              PlayedBySeatCount(seat, kGrasOber)) *
             0.5;
    else if (CopiesInRankMask(block.oberMask, kSuitGras) == 0)
        v += 0.5;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit)
            continue;
        if (suit == kSuitHerz) {
            if (block.groupCount[suit] > 0 && CopiesInRankMask(block.aceMask, suit) == 0)
                v += 0.5;
        } else if (block.groupCount[suit] == 2 && CopiesInRankMask(block.aceMask, suit) < 2) {
            // Adds to the first pass. A pair without an ace costs 1.5 in total either way, as 1.0
            // + 0.5 or, with the flag and a suit played twice, 0.5 + 1.0.
            v += flag && CountPlayedInSuit(suit) >= 2 ? 1.0 : 0.5;
        }
    }
    // An ace led by another seat costs extra when this hand holds cards of that group and so has
    // to follow.
    if (IsSeat(leader) && leader != seat) {
        const int led = trickCards[leader];
        if (IsCardCode(led) && RankCodeOf(led) == kRankAce &&
            block.groupCount[GetSuitGroup(led)] > 0)
            v += 0.5;
    }
    return v;
}

// Scans the recorded tricks for this seat's own plays. The seat is used as an index unchecked, so
// the caller must pass a valid one.
int ComputerPlayer::PlayedBySeatCount(int seat, int card) {
    int count = 0;
    for (int t = 0; t < kTrickCount; ++t)
        count += tricks[t].cards[seat] == card ? 1 : 0;
    return count;
}

// Turns the penalty into a style number whose moment IsStyleMoment knows; 0 means no Re. The tests
// run from weak to strong, so their order matters: each later one relies on the earlier limits
// having been passed.
int ComputerPlayer::RateReStyle(int seat, double v, bool flag) {
    const SeatBlock& block = seats[seat];
    const int trumps = block.groupCount[kTrumpGroup];
    const bool trickEmpty = !IsSeat(leader) || trickCards[leader] == 0;
    // Eight trumps with the right Heart tens settle the style before a card is led, whatever the
    // penalty v says.
    if (trickEmpty && trumps > 7) {
        const int ht = CountHeartTensHeld(seat);
        if (ht == 2)
            return 10;
        if (seat == leader && ht == 1 && CopiesInRankMask(playedMasks[kRankTen], kSuitHerz) == 0)
            return 11;
    }
    if (v > 3.5)
        return 0;
    const int style = ProfileStyle(block.profile) - 1; // 0 light .. 4 none
    // Scores move in steps of 0.5, so this shift only decides hands exactly on a limit. At 3.5 the
    // styles 0 and 1 get 3.4 and go on to answer 2, while 2 and 3 get 3.6 and answer 1.
    const double d = style == 0 || style == 1 ? -0.1 : (style == 2 || style == 3 ? 0.1 : 0.0);
    if (v + d > 3.5)
        return 1;
    if (v + d > 3.0)
        return 2;
    const int led = IsSeat(leader) ? trickCards[leader] : 0;
    if (seat == seatToMove && seat != leader && IsCardCode(led) && (v - d <= 2.5 || trumps >= 10)) {
        // Ten or more trumps let a weaker hand in here and earn it a whole point: 3.0 becomes 2.0
        // and passes the limit that follows.
        if (v - d > 2.5)
            v -= 1.0;
        const int g = GetSuitGroup(led);
        if (block.groupCount[g] > 0) {
            if (v + d > 2.5)
                return 2;
            return g == kTrumpGroup ? 8 : 9;
        }
        const int q = block.oberCount;
        const bool strong =
            CountHeartTensHeld(seat) == 0
                ? (q > 4 || (q == 4 && block.oberMask > 112))
                : (q > 3 || (q == 3 && block.oberMask >= 77 && block.unterMask > 48));
        // From here the seat has no card of the led group. The strength just worked out matters
        // only in a marriage.
        if (GameBits(gameType.word) != kWordMarriage)
            return 9;
        return !strong && v - d > 3.0 ? 2 : 8;
    }
    if (v - d > 3.0)
        return 2;
    if (!trickEmpty) {
        const int g = IsCardCode(led) ? GetSuitGroup(led) : kTrumpGroup;
        // With a card already led, being void in its group or having the flag set allows style 8;
        // otherwise the answer drops to 2. A lead that is no card code is treated as trump.
        return block.groupCount[g] == 0 || flag ? 8 : 2;
    }
    // Before any lead, a seat with a profile style gets 8 only as leader, while one without gets
    // it in every position.
    return block.usesProfileStyle == 0 || seat == leader ? 8 : 0;
}

int ComputerPlayer::ChooseReStyle(int seat, double v, bool flag) {
    if (!IsSeat(seat))
        return 0;
    const int style = RateReStyle(seat, v, flag);
    // After a card exchange the early styles 8 to 11 are reduced to 2; weaker answers pass through
    // unchanged.
    if (cardExchanged != 0 && style >= 8 && style <= 11)
        return 2;
    return style;
}

// The two signals replace the proposed style only while the seat's card is not yet down.
// DecideAnnouncement treats both 12 and 3 as silent.
int ComputerPlayer::ChooseContraStyle(int seat, int style) {
    if (!IsSeat(seat) || trickCards[seat] != 0)
        return style;
    if (HasAnnounceOnLeadStyle(seat) && seat == leader)
        return 12;
    if (HasAnnounceOffLeadStyle(seat) && seat == seatToMove)
        return 3;
    return style;
}

bool ComputerPlayer::IsStyleMoment(int seat, int style) {
    const bool noCard = IsSeat(seat) && trickCards[seat] == 0;
    switch (style) {
    case 1:
        return IsLastMoment(seat, seats[seat].inDeclarerParty != 0 ? 1 : 0);
    case 2:
    case 3:
    case 9:
        return seat == seatToMove && noCard;
    // Style 8 has two moments: the leader's comes before its own card, and every other seat's once
    // the leader has played.
    case 8:
        if (seat == leader)
            return noCard;
        return IsSeat(leader) && trickCards[leader] != 0;
    case 10:
        return seat == leader && noCard;
    case 11:
    case 12:
        return noCard;
    default:
        return false;
    }
}

// Mode 1 agrees without asking whether the announcement is allowed, mode 3 waits for the last
// moment, and mode 2 also agrees when the partner is about to play.
bool ComputerPlayer::TestAnnounceMode(int seat, int kind, int mode) {
    auto lastOrDefer = [&]() {
        std::uint8_t last = 0;
        if (!MayAnnounce(seat, kind, &last))
            return false;
        if (last)
            return true;
        announceDeferred[seat] = 1;
        return false;
    };
    switch (mode) {
    case 1:
        return true;
    case 3:
        return lastOrDefer();
    case 2: {
        if (!MayAnnounce(seat, kind, nullptr))
            return false;
        const bool first = seats[seat].inDeclarerParty != 0;
        if (!first) {
            const int partner = partyLists[2];
            if (IsSeat(partner) && partner != seat && partner == seatToMove &&
                trickCards[partner] == 0)
                return true;
        } else if (IsSeat(partyLists[0]) && partyLists[0] != seat) {
            // The partner sits in slot 0, so only the other Re seat gets here. It speaks before
            // the partner's card, or before its own when it plays last in the trick.
            const int partner = partyLists[0];
            if ((partner == seatToMove && trickCards[partner] == 0) ||
                (seat == seatToMove && GetTrickPosition(seat) == 4))
                return true;
        }
        return lastOrDefer();
    }
    default:
        return false;
    }
}
