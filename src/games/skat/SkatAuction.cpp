/*
 * Runs a Skat auction as two duels: middlehand bids against forehand, then rearhand bids against
 * whoever is left. Bid, passes and the two flags are the whole state; rearhandWaiting marks the
 * first duel and heard marks a bid awaiting its answer, and the seat to move is worked out from
 * them each time. Persons act through Step, computer seats through RunComputerStep, and both end a
 * duel through MarkPassed. Once no seat is to move, GetAuctionOutcome reads the winner from the
 * passes.
 */
#include "games/skat/SkatAuction.h"

#include <algorithm>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"

SkatAuctionRoles AuctionRolesOf(int dealer) {
    const int forehand = NextSkatSeat(dealer);
    return {forehand, NextSkatSeat(forehand), dealer};
}

int SkatAuction::LadderIndexOf(int value) {
    // The last match wins, so the table must rise. A value between two rungs gives the lower one,
    // and a value below them all gives index 0.
    int index = 0;
    for (int i = 1; i < gBidValueCount; ++i)
        if (gBidValues[i] <= value)
            index = i;
    return index;
}

SkatAuction::SkatAuction(int dealer, const std::int16_t* seatLimits)
    : roles(AuctionRolesOf(((dealer % 3) + 3) % 3)) {
    for (int seat = 0; seat < 3; ++seat) {
        const int index = LadderIndexOf(seatLimits ? seatLimits[seat] : kBidPass);
        // Limits are rounded down to a rung, so later comparisons are between real bid values.
        // Without limits every seat is held to kBidPass.
        limits[seat] = gBidValueCount > 0 ? gBidValues[index] : kBidPass;
    }
}

bool SkatAuction::IsLoneForehand() const {
    return !rearhandWaiting && bid == kBidPass && passed[roles.middlehand] &&
           passed[roles.rearhand] && !passed[roles.forehand];
}

int SkatAuction::Bidder() const {
    if (rearhandWaiting)
        return roles.middlehand;
    return passed[roles.rearhand] ? -1 : roles.rearhand;
}

int SkatAuction::Listener() const {
    if (rearhandWaiting)
        return roles.forehand;
    if (!passed[roles.forehand])
        return passed[roles.middlehand] ? roles.forehand : -1;
    return passed[roles.middlehand] ? -1 : roles.middlehand;
}

int SkatAuction::SeatToMove() const {
    // This comes first because rearhand has passed and Bidder gives -1, which would end the
    // auction before forehand could take the game.
    if (IsLoneForehand())
        return roles.forehand;
    const int bidder = Bidder();
    const int listener = Listener();
    if (bidder < 0 || listener < 0)
        return -1;
    return heard ? listener : bidder;
}

int SkatAuction::Counterpart() const {
    const int bidder = Bidder();
    const int listener = Listener();
    if (bidder < 0 || listener < 0 || SeatToMove() < 0)
        return -1;
    return heard ? bidder : listener;
}

bool SkatAuction::AwaitsAnswer() const {
    return heard && SeatToMove() >= 0;
}

void SkatAuction::MarkPassed(int seat, int code) {
    passed[seat] = true;
    heard = false;
    Say(seat, code);
    // Enter reads the pass flags, so it has to follow the pass. The bid stays as it is, and
    // rearhand must go above it.
    Enter();
}

void SkatAuction::Enter() {
    if (rearhandWaiting && (passed[roles.forehand] || passed[roles.middlehand]))
        rearhandWaiting = false;
}

bool SkatAuction::Step(int seat, int code) {
    if (!IsSeat(seat) || seat != SeatToMove())
        return false;
    if (IsLoneForehand()) {
        if (code == kBidPass + 1) {
            bid = code;
            Say(seat, code);
            // Marking the others passed changes nothing for them, but the new bid ends the
            // lone-forehand state and leaves forehand as the winner.
            passed[roles.middlehand] = passed[roles.rearhand] = true;
            return true;
        }
        if (code != kSkatBidderPasses)
            return false;
        MarkPassed(seat, code);
        return true;
    }
    if (heard) {
        if (code == kSkatBidHolds) {
            heard = false;
            Say(seat, code);
            return true;
        }
        if (code != kSkatListenerPasses)
            return false;
        MarkPassed(seat, code);
        return true;
    }
    if (code == kSkatBidderPasses) {
        MarkPassed(seat, code);
        return true;
    }
    // Jumps are allowed, but only onto a rung: if 18 is followed by 20, a call of 19 maps to 18
    // and is refused.
    if (code <= bid || gBidValues[LadderIndexOf(code)] != code)
        return false;
    bid = code;
    heard = true;
    Say(seat, code);
    return true;
}

void SkatAuction::ComputerRaise(int seat) {
    if (!IsSeat(seat))
        return;
    if (limits[seat] > bid && LadderIndexOf(bid) + 1 < gBidValueCount) {
        bid = gBidValues[LadderIndexOf(bid) + 1];
        heard = true;
        Say(seat, bid);
    } else {
        MarkPassed(seat, kSkatBidderPasses);
    }
}

void SkatAuction::ComputerAnswer(int seat, int b) {
    if (!IsSeat(seat))
        return;
    bid = std::max(b, kBidPass);
    heard = false;
    // A limit equal to the bid still holds.
    if (limits[seat] < b)
        MarkPassed(seat, kSkatListenerPasses);
    else
        Say(seat, kSkatBidHolds);
}

void SkatAuction::RunComputerDuel(int bidder, int answerer) {
    if (!IsSeat(bidder) || !IsSeat(answerer))
        return;
    heard = false;
    // The bidder needs room above the bid; this also makes top greater than i, so the loop runs at
    // least once.
    if (bid >= limits[bidder]) {
        MarkPassed(bidder, kSkatBidderPasses);
        return;
    }
    int i = LadderIndexOf(bid);
    const int top = LadderIndexOf(limits[bidder]);
    const int held = LadderIndexOf(limits[answerer]);
    for (int n = std::min(top - i, 10); n > 0; --n) {
        // Spreads the climb over at most ten calls and lands exactly on top: from 0 to 25 the
        // rungs are 2, 4, 6, 8, 10, 13, 16, 19, 22, 25.
        i += (top - i) / n;
        // A jump past the answerer's limit is cut back to the first rung it refuses: with held 6,
        // a jump to 9 becomes 7.
        if (i - 1 > held)
            i = held + 1;
        bid = gBidValues[i];
        Say(bidder, bid);
        if (bid > limits[answerer]) {
            MarkPassed(answerer, kSkatListenerPasses);
            return;
        }
        Say(answerer, kSkatBidHolds);
    }
    // The answerer held the bidder's own limit, so equal limits go to the answerer.
    MarkPassed(bidder, kSkatBidderPasses);
}

void SkatAuction::RunComputerSeats(const bool* computer) {
    while (RunComputerStep(computer) != SkatComputerStep::kNone) {
    }
}

SkatComputerStep SkatAuction::RunComputerStep(const bool* computer) {
    const int seat = SeatToMove();
    if (seat < 0 || !computer || !computer[seat])
        return SkatComputerStep::kNone;
    if (IsLoneForehand()) {
        Step(seat, limits[seat] >= kBidPass + 1 ? kBidPass + 1 : kSkatBidderPasses);
        return SkatComputerStep::kAlone;
    }
    // A pending bid is answered before a duel is considered, because RunComputerDuel clears heard
    // and would drop it.
    if (heard) {
        ComputerAnswer(seat, bid);
        return SkatComputerStep::kAnswer;
    }
    const int listener = Listener();
    if (computer[listener]) {
        RunComputerDuel(seat, listener);
        return SkatComputerStep::kDuel;
    }
    ComputerRaise(seat);
    return SkatComputerStep::kRaise;
}

int SkatAuction::GetAuctionOutcome() const {
    if (SeatToMove() >= 0)
        return kSkatAuctionOpen;
    // With no seat to move at most one seat has not passed, so the first one found is the winner.
    for (int seat = 0; seat < 3; ++seat)
        if (!passed[seat])
            return seat;
    return kSkatAuctionAllPassed;
}
