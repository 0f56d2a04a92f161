// The last resort of the four-seat card dispatchers: the lowest legal card of the seat.
#include "games/fourseat/FourSeatComputerPlayer.h"

#include "engine/EngineServices.h"
#include "engine/ReasonCodes.h"

namespace {

constexpr int kLegal = 1;        // IsLegalCard's answer for a card the seat may play
constexpr int kTrumpRanks = 100; // above every rank within a group

} // namespace

// Counts places that hold a card code, so empty places among them do no harm. CountCardsPlayed
// compares two such counts to see what a move did.
int FourSeatComputerPlayer::CountCardsHeld(int seat) {
    if (!IsSeat(seat))
        return 0;
    int count = 0;
    for (int p = 0; p < GetHandCapacity() && p < kHandPlaces; ++p)
        count += IsCardCode(seats[seat].hand[p]) ? 1 : 0;
    return count;
}

// The rank is the number of other cards in the same group that this card beats: the lowest card
// gets 0, and one that beats three others gets 3. The value compares cards within one group only.
int FourSeatComputerPlayer::RankInGroup(int card) {
    const int group = GetSuitGroup(card);
    int below = 0;
    for (int other = kFirstCard; other <= kLastCard; ++other)
        if (other != card && GetSuitGroup(other) == group && IsCardHigher(card, other))
            ++below;
    return below;
}

// Answers 0 when the seat has no legal card. A trump that beats three others has key 103 and a
// plain card that beats five has key 5, so the plain card goes first. On equal keys the earlier
// hand place wins.
int FourSeatComputerPlayer::FindLowestLegalCard(int seat) {
    if (!IsSeat(seat))
        return 0;
    int best = 0;
    int bestKey = 0;
    for (int p = 0; p < CountHandPlaces(); ++p) {
        const int card = seats[seat].hand[p];
        if (!IsCardCode(card) || IsLegalCard(seat, card) != kLegal)
            continue;
        // Every plain card ranks below every trump.
        const int key = (IsTrump(card) ? kTrumpRanks : 0) + RankInGroup(card);
        // bestKey starts at 0, which no key can undercut, so the test for best == 0 is what lets
        // the first legal card in.
        if (best == 0 || key < bestKey) {
            best = card;
            bestKey = key;
        }
    }
    return best;
}

bool FourSeatComputerPlayer::PlayLowestLegalCard(int seat) {
    const int card = FindLowestLegalCard(seat);
    if (card == 0) {
        DebugBox("No legal card", seat);
        return false;
    }
    // PlayRuleCard takes a hand place, not a card, so the chosen card is looked up again; with two
    // copies the first place is used.
    for (int p = 0; p < CountHandPlaces(); ++p)
        if (seats[seat].hand[p] == card)
            return PlayRuleCard(seat, p, Reason(ReasonCode::Lowest));
    return false;
}

// held is the seat's card count from before the move: 8 then and 7 now gives 1 card played. A dry
// run that is still on is ended before the hand is counted again.
int FourSeatComputerPlayer::CountCardsPlayed(int seat, int held) {
    if (dryRun) {
        DebugBox("Dry run left on", seat);
        EndDryRun(seat, 0);
    }
    return held - CountCardsHeld(seat);
}

// Takes the result of CountCardsPlayed. Only 0 leads to the fallback card; a count other than 0 or
// 1 is reported, and no card is taken back or added.
void FourSeatComputerPlayer::FallBackUnlessPlayed(int seat, int played) {
    if (played == 0)
        PlayLowestLegalCard(seat);
    else if (played != 1)
        DebugBox("Cards played in one move", played);
}

int FourSeatComputerPlayer::GetCompleteTrickWinner() {
    // The loop condition tests complete first, so a bad leader or trick number ends the check
    // before a trick card is read.
    bool complete = IsSeat(leader) && trickNumber >= 1 && trickNumber <= kTrickCount;
    for (int s = 0; complete && s < kSeatCount; ++s)
        complete = IsCardCode(trickCards[s]);
    if (!complete) {
        DebugBox("End of an incomplete trick", trickNumber);
        return -1;
    }
    // The seat before the leader is the last to play, so the winner up to that seat is the winner
    // of the full trick. With seat 2 leading, that is seat 1.
    const int winner = GetTrickWinnerSoFar(PreviousSeat(leader));
    if (!IsSeat(winner)) {
        DebugBox("Trick winner", winner);
        return -1;
    }
    return winner;
}

// Must run before the seat's play routines: several of them refuse a seat other than seatToMove,
// and OpponentsTopTrumpsLower answers false unless watchPlaces is set here, which takes a profile
// of 6 or more.
bool FourSeatComputerPlayer::SetUpSeatToAct(int seat) {
    if (!IsSeat(seat)) {
        DebugBox("Seat to act", seat);
        return false;
    }
    seatToMove = static_cast<std::int16_t>(seat);
    dryRun = 0;
    // A skilled seat reads the other hands' group sizes from the places cards came from.
    watchPlaces = seats[seat].profile >= 6 ? 1 : 0;
    BuildGroupEvaluation(seats[seat], gameType.trumpSuit, gameType.word, seat, true);
    return true;
}

// --- the shared small tests and plays ---

bool FourSeatComputerPlayer::PlayLowestWinningCard(int seat, int card) {
    if (!IsSeat(seat) || seat != seatToMove || !IsCardCode(card))
        return false;
    // The hand is sorted low to high within each group: the first legal winner is the lowest.
    for (int p = 0; p < CountHandPlaces(); ++p) {
        const int held = seats[seat].hand[p];
        if (!IsCardCode(held) || IsLegalCard(seat, held) != kLegal)
            continue;
        // A card of the same group must beat the given card; from another group only a trump over
        // a plain card wins. A plain card of another suit is passed over however high it is.
        const bool sameGroup = GetSuitGroup(held) == GetSuitGroup(card);
        if ((sameGroup && Beats(held, card)) || (IsTrump(held) && !IsTrump(card)))
            return PlayRuleCard(seat, p, Reason(ReasonCode::TakeTrick));
    }
    return false;
}

// A known announcement by the other party settles the question at once. Otherwise the trumps the
// listed opponents are thought to hold are compared with their even share of the trumps still out.
bool FourSeatComputerPlayer::AreOpponentsStrongInTrumps() {
    const int s = seatToMove;
    if (!IsSeat(s))
        return false;
    const bool moverFirst = seats[s].inDeclarerParty != 0;
    // An announcement of the other party says it expects the trumps to carry its game.
    if (ArePartiesKnown() && GetPartyAnnouncementKind(!moverFirst) >= 0)
        return true;
    const int out = CountGroupOut(kTrumpGroup);
    const int listed =
        moverOpponentCount < 0 ? 0 : (moverOpponentCount > 3 ? 3 : moverOpponentCount);
    if (out <= 0 || listed == 0)
        return false;
    int held = 0;
    int opponents = 0;
    for (int i = 0; i < listed; ++i) {
        const int x = moverOpponents[i];
        if (!IsSeat(x) || x == s)
            continue;
        // Counted before the trump test, so an opponent who cannot hold trumps still raises the
        // share that the others' trumps are measured against.
        ++opponents;
        if (!MayHoldGroup(x, kTrumpGroup))
            continue;
        // A negative count means the number is not known, and the estimate takes its place.
        int count = GetSuitCount(x, kTrumpGroup);
        if (count < 0)
            count = EstimateSuitCount(x, kTrumpGroup);
        held += count > 0 ? count : 0;
    }
    // The trumps out lie with the three other seats; the opponents' share is theirs by number.
    const int share = out * opponents / (kSeatCount - 1);
    // With 7 trumps out and 2 opponents the share is 14 / 3, rounded down to 4, so they must hold
    // at least 6 to count as strong.
    return held > share + 1;
}

// Walks the seats after the mover up to the leader and fails on the first that is not a partner.
// When the mover plays last there is no seat to check, and the answer is true.
bool FourSeatComputerPlayer::IsLastOfOpponents() {
    const int s = seatToMove;
    if (!IsSeat(s) || !IsSeat(leader))
        return false;
    for (int x = NextSeat(s), n = 0; x != leader && n < kSeatCount; x = NextSeat(x), ++n) {
        bool partner = false;
        for (const std::int16_t p : moverPartners)
            partner = partner || p == x;
        if (!partner)
            return false;
    }
    return true;
}

bool FourSeatComputerPlayer::MayTakeTrick() {
    if (!DoesTrickGoToPartner())
        return true;
    // Taking the trick from a partner needs both: no opponent left to play, and the contestTrick
    // flag set.
    return !IsOpponentStillToPlay() && contestTrick != 0;
}

bool FourSeatComputerPlayer::ShouldSacrificeTopTrump(int seat, int) {
    if (!IsSeat(seat) || TrumpCount(seat) == 0)
        return false;
    const int partner = moverPartners[0];
    return GetCardPoints(seats[seat].hand[0]) >= 10 && IsPartnerStillToPlay() && IsSeat(partner) &&
           MayHoldGroup(partner, kTrumpGroup);
}

// Meant for the seat to move, since it is that seat's partners who are left out. An opponent whose
// top trump has no estimate does not count against the answer, so true means no higher trump is
// known, not that none exists.
bool FourSeatComputerPlayer::OpponentsTopTrumpsLower(int seat) {
    const int top = IsSeat(seat) ? TopTrump(seat) : 0;
    if (watchPlaces == 0 || top == 0)
        return false;
    for (int other = 0; other < kSeatCount; ++other) {
        if (other == seat || IsMoverPartner(other))
            continue;
        const int theirs = EstimateTopCard(other, kTrumpGroup);
        if (IsCardCode(theirs) && IsTrump(theirs) && Beats(theirs, top))
            return false;
    }
    return true;
}

bool FourSeatComputerPlayer::NoFoxAtRisk() {
    const int fox = GetFoxCard(1);
    if (IsSoloGame() || !DiamondAceCaughtScores() || fox == 0)
        return true;
    const int copies = HasTwoCopies() ? 2 : 1;
    const int held = IsSeat(seatToMove) ? HeldCopies(seatToMove, fox) : 0;
    // Nothing is at risk once all copies are played, or when the mover holds both of two. One copy
    // played and one in the mover's hand still answers false, as does a single copy in hand.
    return PlayedCopies(fox) >= copies || (copies == 2 && held == 2);
}

int FourSeatComputerPlayer::RateTrickPointsForParty(int seat) {
    const int q = PointsSoFar();
    if (!IsSeat(seat) || !IsSeat(leader) || seat == leader)
        return q;
    const int winner = GetTrickWinnerSoFar(PreviousSeat(seat));
    const bool knownOpponent =
        IsSeat(winner) && IsPartyKnown(winner) && !IsMoverPartner(winner) && winner != seat;
    // A trick held by a known opponent is rated at 10 points or more: 4 becomes 10, while 14 stays
    // 14. With the winner's party unknown, the real points count.
    return knownOpponent && q < 10 ? 10 : q;
}

bool FourSeatComputerPlayer::PlayLowestWinnerForParty(int seat, int card) {
    if (!IsSeat(seat) || !IsSeatToMoveAbove5() || IsOpponentStillToPlay())
        return false;
    int sure = 0;
    int partners = 0;
    CountSureTrumpsWithPartner(seat, moverPartners[0], &sure, &partners);
    // The mover's and first partner's sure trumps must come to at least 3 together; 2 and 1 will
    // do, 1 and 1 will not.
    return sure + partners > 2 && PlayLowestWinningCard(seat, card);
}

// Trumps are ignored, so a trump worth 10 does not change the answer; one plain Ten or Ace does.
// An empty hand answers true.
bool FourSeatComputerPlayer::HasOnlyLowPoints(int seat) {
    if (!IsSeat(seat))
        return false;
    for (int p = 0; p < CountHandPlaces(); ++p) {
        const int card = seats[seat].hand[p];
        if (IsCardCode(card) && !IsTrump(card) && GetCardPoints(card) >= 10)
            return false;
    }
    return true;
}

bool FourSeatComputerPlayer::DiscardWhenVoid(int) {
    const int s = seatToMove;
    if (!IsSeat(s))
        return false;
    const int pos = GetTrickPosition(s);
    // The discard rules apply from second to fourth place only; a leading seat, or one for which
    // both rules decline, goes on to the low card below.
    if (pos >= 2 && pos <= 4 && (ChooseDiscard(s, true) || DiscardByLine(s, pos)))
        return true;
    return PlayLowOfFirstGroupHeld(s);
}

// Tries the groups from trumps down to group 0, and moves to the next when a group's low card is
// not legal or its play is declined. False is left for a seat that is not to move or for which no
// card could be played.
bool FourSeatComputerPlayer::PlayLowOfFirstGroupHeld(int seat) {
    const int s = seat;
    if (!IsSeat(s) || s != seatToMove)
        return false;
    for (int g = kTrumpGroup; g >= 0; --g)
        if (seats[s].groupCount[g] > 0 && IsLegalCard(s, seats[s].hand[GetGroupStart(s, g)]) == 1 &&
            PlayLowOfGroup(s, g))
            return true;
    // A low card the hooks turned into one the seat may not play yet: any card it may play.
    for (int p = 0; p < CountHandPlaces(); ++p)
        if (IsCardCode(seats[s].hand[p]) && IsLegalCard(s, seats[s].hand[p]) == 1 &&
            PlayRuleCard(s, p, Reason(ReasonCode::Lowest)))
            return true;
    return false;
}
