// The card play while a marriage is open: its holder tries to lose an early trick so that the
// trick's winner becomes its partner, and the other seats try to win one.
#include "games/doppelkopf/DoppelkopfCardPlay.h"

namespace {
constexpr int kTrump = kTrumpGroup;
// Both limits are compared with a strict greater-than: profile 5 is still unskilled, 6 is skilled,
// and kMaster is passed from 16 on.
constexpr int kSkilled = 5;
constexpr int kMaster = 15;
} // namespace

// Tricks count from 1 but the array from 0. The running trick is refused, because EndTrick books
// the winner just before it moves trickNumber on: during trick 3 only tricks 1 and 2 qualify.
// Callers must expect null, also for a record whose leader or winner is no valid seat.
const TrickRecord* DoppelkopfCardPlay::FinishedTrick(int number) {
    if (number < 1 || number >= trickNumber || number > kTrickCount)
        return nullptr;
    const TrickRecord& record = tricks[number - 1];
    if (!IsSeat(record.leader) || !IsSeat(record.winner))
        return nullptr;
    return &record;
}

// The helpers return false when they decline, so the || chains try the rules in order and stop at
// the first one that plays.
bool DoppelkopfCardPlay::PlayOpenMarriage(int seat) {
    if (!IsSeatInPlay(seat))
        return false;
    // A holder nobody knows (a damaged game): the normal game's rules decide.
    if (!IsSeat(declarer)) {
        switch (PlaceOf(seat)) {
        case Place::kLead:
            return LeadNormalGame();
        case Place::kFollow:
            return FollowLedGroup(LedCard());
        case Place::kVoid:
            break;
        }
        return PlayWhenVoid(GetBestCardSoFar());
    }
    const bool holder = seat == declarer;
    switch (PlaceOf(seat)) {
    case Place::kLead:
        return LeadOpenMarriage(seat, holder);
    case Place::kFollow:
        return FollowOpenMarriage(seat, holder);
    case Place::kVoid:
        break;
    }
    const int best = GetBestCardSoFar();
    if (holder) {
        if (trickNumber == 1 && seats[seat].profile > kMaster && PlayTrumpSuitByValue(seat, true))
            return true;
        return PlayWhenVoid(best);
    }
    // The trick still belongs to a plain card, so a trump would take it; once a trump is the best
    // card, the lowest winning card is tried first.
    if (IsCardCode(best) && !IsTrump(best) && PlayTrumpSuitByValue(seat, true))
        return true;
    return PlayLowestWinningCard(seat, best) || PlayWhenVoid(best);
}

bool DoppelkopfCardPlay::LeadOpenMarriage(int s, bool holder) {
    const bool h2 = SecondHeartTenWins();
    const int profile = seats[s].profile;
    if (trickNumber >= 3) {
        auto plan = [&] { return LeadLowSideCardByPlan(); };
        auto trump = [&] { return PlayTrumpSuitByValue(s, true); };
        // With the second Heart Ten rule or a profile up to 5 the side card goes first, otherwise
        // the trump: profile 8 without the rule tries trump() and reaches plan() only if that
        // declines. When the lowest-point side card fails as well, the lead rules below still
        // apply.
        const bool played = (h2 || profile <= kSkilled) ? (plan() || trump()) : (trump() || plan());
        if (played || PlayLowestPointSideCard(s))
            return true;
    }
    const int top = TopTrump(s);
    const bool masterTrump = IsCardCode(top) && IsMaster(s, top);
    if (profile > kSkilled && !holder) {
        if (PlaySingletonSideAce(s, true))
            return true;
        if (h2) {
            if (HeldCopies(s, kHeartTen) == 2 && PlayHighestOfGroup(s, kTrump))
                return true;
            if (PlayMostLikelyWinner(s, false))
                return true;
        } else if (masterTrump && (PlayLowestStrongTrump(s, 0) || PlayHighestOfGroup(s, kTrump))) {
            return true;
        }
    }
    if (PlaySingletonSideAce(s, false))
        return true;
    if (holder) {
        if (ShowDiamondAceToPartner(s) || PlayMostLikelyWinner(s, false) ||
            PlaySureWinner(s, false) || LeadSuitPartnerCanRuff(s) || PlayTrumpSuitByValue(s, true))
            return true;
    } else if (profile > kSkilled && (PlayMostLikelyWinner(s, false) || LeadLowSideCardByPlan())) {
        return true;
    }
    return LeadNormalGame();
}

bool DoppelkopfCardPlay::FollowOpenMarriage(int s, bool holder) {
    const int led = LedCard();
    const int best = GetBestCardSoFar();
    if (!IsCardCode(led) || !IsCardCode(best))
        return false;
    const int g = GetSuitGroup(led);
    const int profile = seats[s].profile;
    if (IsTrump(led)) {
        if (holder)
            return PlayTrumpSuitByValue(s, true) || PlayLowOfGroup(s, kTrump);
        const int top = TopTrump(s);
        if (profile > kSkilled && !SecondHeartTenWins() && IsCardCode(top) && IsMaster(s, top) &&
            CanBeatCard(s, best)) {
            if (profile > kMaster && GetTrickPosition(s) == 4 && TrumpToWin(s, best, true))
                return true;
            if (PlayLowestStrongTrump(s, best) || PlayHighestOfGroup(s, kTrump))
                return true;
        }
        if (profile <= kSkilled || GetTrickPosition(s) != 2)
            return FollowTrumpAsLastOpponent(best);
        return PlayLowOfGroup(s, g);
    }
    // A plain suit: the holder keeps out of the trick, another seat takes it when it can.
    const bool beats = !IsTrump(best) && CanBeatCard(s, best);
    // Against a King, a holder with Ace and Nine stays low while another seat with the same cards
    // goes high. A holder that cannot beat the best card may give its highest without taking the
    // trick.
    if (holder)
        return beats ? PlayLowOfGroup(s, g) : PlayHighestOfGroup(s, g);
    return beats ? PlayHighestOfGroup(s, g) : PlayLowOfGroup(s, g);
}
