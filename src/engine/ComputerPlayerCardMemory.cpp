// Card memory, the seats' side: how many unplayed cards beat a card, whether the seat to move
// can beat one, and what the table guesses about each seat's hand (void estimates, the highest
// card it may hold, how many cards of a group), updated after every card.
//
// The estimates are built from what a player at the table could see, with two exceptions the
// computer players have always had: SetSuitEstimate checks a likely-void guess against the
// seat's real hand to count its misses, and under watchPlaces the estimates read the
// hand-place records.
#include "engine/ComputerPlayer.h"

#include "engine/CardPlayTimes.h"
#include "records/OptionRecordLayouts.h"

namespace {

// Reserved for certainty. The guesses passed in below stop at 95, so a stored 100 means the table
// has seen or counted the void, and SetSuitEstimate then refuses to change it.
constexpr int kKnownVoid = 100;
constexpr int kLikelyVoid = 35; // from here on a seat is left out of the unseen-hand estimates

} // namespace

// Counts the cards above `card` that are neither played nor in the seat's own hand. Trumps are
// tallied from the top down: raised special cards, Heart Ten, then rank trumps. A trump-suit card
// that is no rank trump collects all of these and goes on to the plain-suit count. A bad seat or
// card gives 0.
int ComputerPlayer::CountHigherCardsOut(int seat, int card) {
    if (!IsSeat(seat) || !IsCardCode(card))
        return 0;
    const SeatBlock& block = seats[seat];
    const int group = GetSuitGroup(card);
    const int suit = SuitOf(card);
    const int copies = HasTwoCopies() ? 2 : 1;
    const bool heartTen = IsHeartTenTop(&gameType);
    int n = 0;
    if (group == kTrumpGroup) {
        // The raised special cards stand above everything, so for any other trump the total starts
        // at the two copies less those played and those held.
        if (specialPairSeat != -1) {
            const int special = GetSpecialTopCard();
            if (card == special)
                return 0;
            int mine = 0;
            for (int p = 0; p < CountHandPlaces(); ++p)
                mine += block.hand[p] == special ? 1 : 0;
            n = 2 - CopiesInRankMask(playedMasks[RankCodeOf(special)], SuitOf(special)) - mine;
        }
        // The raised Schellen Aces come next. Only the special cards beat them, so an Ace leaves
        // with the count so far, while lower trumps add the Aces still out.
        if (diamondAcesSeat != -1) {
            if (card == kSchellenAce)
                return n;
            n += 2 - CopiesInRankMask(block.aceMask, kSuitSchellen) -
                 CopiesInRankMask(playedMasks[kRankAce], kSuitSchellen);
        }
    }
    int ranks[4];
    int length = 0;
    GetTrumpRanks(gameType.word, ranks, &length);
    if (card == kHeartTen && heartTen)
        return n; // only the raised special cards stand above it
    const int rank = RankCodeOf(card);
    const bool rankTrump = IsRankInTrumpList(card, ranks);
    if (suit == gameType.trumpSuit || rankTrump) {
        if (heartTen)
            n += 2 - CopiesInRankMask(playedMasks[kRankTen], kSuitHerz) -
                 CopiesInRankMask(block.tenMask, kSuitHerz);
        // The ranks must be listed from the top down. Each rank passed before the card's own adds
        // all its suits: with two copies that is 8, less the played and held ones. Within its own
        // rank only higher suit codes beat the card, and the count ends there.
        for (int i = 0; i < length; ++i) {
            const int r = ranks[i];
            const std::uint16_t mine = RankMaskOf(block, r);
            if (r != rank) {
                n += 4 * copies;
                for (int s = 0; s < 4; ++s)
                    n -= CopiesInRankMask(playedMasks[r], s) + CopiesInRankMask(mine, s);
                continue;
            }
            for (int s = suit + 1; s < 4; ++s)
                n += copies - CopiesInRankMask(playedMasks[r], s) - CopiesInRankMask(mine, s);
            return n;
        }
    }
    // A plain card, or a card of the trump suit below the rank trumps: the cards of its suit
    // above it that are not all played.
    const unsigned all = (copies == 2 ? 3u : 1u) << (2 * suit);
    // Each suit takes two bits of a rank's played mask, so suit 2 with two copies tests 3 << 4.
    // With two copies, none played adds 2, one played adds 1 and both played add nothing.
    auto countAbove = [&](int r) {
        const unsigned played = playedMasks[r] & all;
        if (played != all)
            n += played == 0 && copies == 2 ? 2 : 1;
    };
    for (int r = RankStepOf(card) + 1; r <= 7; ++r) {
        const int above = CardOfRank(suit, r);
        // These cards are trumps in their own right and were counted above, so counting them again
        // as suit cards would inflate the result.
        if (IsRankInTrumpList(above, ranks) || (heartTen && above == kHeartTen))
            continue;
        countAbove(r);
    }
    // The loop ends at step 7, so the Ace is counted on its own, unless the card is itself an Ace.
    if (rank != kRankAce)
        countAbove(kRankAce);
    // Less the seat's own higher cards of the group. Only cards of the card's own suit count
    // here: the Heart Tens and the raised special cards were taken off above already.
    const int start = GetGroupStart(seat, group);
    // The scan relies on the hand being sorted with the rank trumps behind the group's other
    // cards, because the first rank trump ends it.
    for (int p = start; p < start + block.groupCount[group] && p < kHandPlaces; ++p) {
        const int held = block.hand[p];
        if (IsRankInTrumpList(held, ranks))
            break;
        if (SuitOf(held) != suit || (heartTen && held == kHeartTen) ||
            (diamondAcesSeat != -1 && held == kSchellenAce) ||
            (specialPairSeat != -1 && held == GetSpecialTopCard()))
            continue;
        if (RankStepOf(held) > RankStepOf(card))
            --n;
    }
    return n;
}

// Tells whether the seat to move could beat the card. If it holds the card's group, that group's
// best card decides. If it holds none, any trump beats a plain card, but nothing beats a trump.
bool ComputerPlayer::CanBeatWithGroup(int card) {
    const int mover = seatToMove;
    if (!IsSeat(mover) || !IsCardCode(card))
        return false;
    const SeatBlock& block = seats[mover];
    const int group = GetSuitGroup(card);
    if (block.groupCount[group] == 0)
        return group == kTrumpGroup ? false : block.groupCount[kTrumpGroup] > 0;
    // The last place of a group holds its highest card in hand order, so one comparison is enough.
    const int end = GetGroupEnd(mover, group);
    if (end < 0 || end >= kHandPlaces)
        return false;
    if (group == kTrumpGroup) {
        // A raised Schellen Ace may stand elsewhere than at the end place, so the seat's ace mask
        // decides whether it replaces the top card.
        int top = block.hand[end];
        if (mover == diamondAcesSeat && CopiesInRankMask(block.aceMask, kSuitSchellen) > 0)
            top = kSchellenAce;
        return !IsCardHigher(card, top);
    }
    // Within a plain group the card codes rise with strength. The strict comparison means an equal
    // copy does not beat the card.
    return card < block.hand[end];
}

// Stores a void estimate from 0 to 100 for one seat and group. Apart from a known void it
// overwrites whatever stood there, even with a lower value, so callers that want to keep a
// stronger guess must compare first.
void ComputerPlayer::SetSuitEstimate(int seat, int value, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return;
    SeatEstimate& estimate = seatEstimates[seat];
    if (estimate.voidEstimate[group] == kKnownVoid)
        return; // known void is final for the deal
    // The void mask keeps plain groups at bit 1 << group and trumps at 32. Only known voids set a
    // bit, so guesses never show up in it.
    if (value == kKnownVoid)
        estimate.voidMask =
            static_cast<std::int16_t>(estimate.voidMask | (group == kTrumpGroup ? 32 : 1 << group));
    if (value > 19 && value < kKnownVoid) {
        // A seat that keeps fooling the guesses gets weaker ones.
        estimate.missCount = static_cast<std::int16_t>(
            estimate.missCount + (seats[seat].groupCount[group] != 0 ? 2 : -1));
        // A wrong guess adds 2 and a right one takes off 1. Starting from 0, three wrong guesses
        // in a row make 6, so the third is already weakened: 60 is stored as 40. A 40 becomes 20,
        // which drops below kLikelyVoid and keeps the seat among the open hands.
        if (estimate.missCount > 5)
            value -= 20;
    }
    estimate.voidEstimate[group] = static_cast<std::int16_t>(value);
}

// Narrows the highest card a seat may still hold in each group. It acts only when the seat closes
// the trick, because only then had the seat seen every other card before choosing.
void ComputerPlayer::UpdateCeilingCards(int seat) {
    if (!IsSeat(seat) || !IsSeat(leader) || GetTrickPosition(seat) != GetSeatCount())
        return;
    const int card = trickCards[seat];
    const int led = trickCards[leader];
    if (!IsCardCode(card) || !IsCardCode(led))
        return;
    std::int16_t* ceiling = seatEstimates[seat].ceilingCard;
    const int winner = GetTrickWinnerSoFar(seat);
    const int played = GetSuitGroup(card);
    const int ledGroup = GetSuitGroup(led);
    // The seat took the trick as last player, so a winning plain card becomes its ceiling. A
    // winning trump tells nothing here.
    if (winner == seat) {
        if (played != kTrumpGroup)
            ceiling[played] = static_cast<std::int16_t>(card);
    } else if (ledGroup == played) {
        if (played == kTrumpGroup) {
            // Losing a trump trick matters only when it is rich: from 17 points on, the seat is
            // taken to hold nothing above the best card so far.
            if (CountTrickPoints(false) >= 17)
                ceiling[kTrumpGroup] = static_cast<std::int16_t>(GetBestCardSoFar());
        } else {
            // The seat's own card becomes the ceiling when it is in the first party and the winner
            // in the second, or when neither holds. Otherwise the ceiling is the trick's high
            // card.
            ceiling[played] = static_cast<std::int16_t>(
                IsListedFirstParty(seat) == IsListedSecondParty(winner) ? card
                                                                        : GetTrickHighCard());
        }
    } else if (ledGroup != kTrumpGroup) {
        // The seat could not follow, so the ceiling falls to the bottom of the led group, code 17
        // for group 2. The branch below does the same with the lowest trump.
        ceiling[ledGroup] = static_cast<std::int16_t>(ledGroup * 8 + 1);
    } else {
        ceiling[kTrumpGroup] =
            static_cast<std::int16_t>(GetLowestTrump(gameType.trumpSuit, gameType.word));
    }
    // Every group is refreshed, not just the one played, since a ceiling may meanwhile have been
    // played by someone else. A stored 0 means no ceiling yet and starts from the group's top
    // card.
    for (int g = 0; g < kGroupCount; ++g) {
        const int start = ceiling[g] != 0 ? ceiling[g] : GetTopCard(g);
        if (IsCardCode(start))
            ceiling[g] = static_cast<std::int16_t>(GetNextUnplayedCard(start));
    }
}

// Reads a void from an Ace that follows a plain suit after somebody has trumped: a seat with a
// lower card would hardly give the Ace away. Returns true when it set an estimate, so that the
// caller skips its later checks.
bool ComputerPlayer::ObserveAceOnTrumpedTrick(int seat) {
    if (!IsSeat(seat) || !IsSeat(leader))
        return false;
    const int card = trickCards[seat];
    const int led = trickCards[leader];
    if (!IsCardCode(card) || RankCodeOf(card) != kRankAce || !IsCardCode(led))
        return false;
    const int position = GetTrickPosition(seat);
    const int ledGroup = GetSuitGroup(led);
    // Positions count from 1. The leader and the seat that trumped must both come before the Ace,
    // so it can be third at the earliest.
    if (position < 3 || ledGroup == kTrumpGroup || GetSuitGroup(card) != ledGroup)
        return false;
    const int best = GetBestCardSoFar();
    if (!IsCardCode(best) || GetSuitGroup(best) != kTrumpGroup)
        return false;
    // If the winner or the leader is listed in the party view, the Ace may have been given on
    // purpose and proves nothing.
    if (IsListedInPartyView(GetTrickWinnerSoFar(seat)) || IsListedInPartyView(leader))
        return false;
    // The last seat knew how the trick would end, so its Ace counts for more than one played with
    // cards still to come.
    SetSuitEstimate(seat, position == GetSeatCount() ? 40 : 30, ledGroup);
    return true;
}

// Runs every inference after one card. It must be called once the card is in trickCards and while
// seatToMove still names the seat that played it. Certain voids come first, then shares of the
// last few cards, then timing, and finally the checks on how the seat followed.
void ComputerPlayer::UpdateEstimatesAfterCard() {
    const int mover = seatToMove;
    const int lead = leader;
    if (!IsSeat(mover) || !IsSeat(lead))
        return;
    const int card = trickCards[mover];
    const int led = trickCards[lead];
    if (!IsCardCode(card) || !IsCardCode(led))
        return;
    const int ledGroup = GetSuitGroup(led);
    const int playedGroup = GetSuitGroup(card);
    const int points = CountTrickPoints(false);
    const int seatCount = GetSeatCount();
    const int position = GetTrickPosition(mover);
    const bool last = position == seatCount;
    const bool followed = playedGroup == ledGroup;
    // The seats still to play in this trick after the mover.
    auto forEachLater = [&](auto use) {
        // Position counts from 1, so in a four-seat trick with the mover second the loop visits
        // two seats.
        for (int s = NextSeat(mover), n = position; n < seatCount; s = NextSeat(s), ++n)
            use(s);
    };

    UpdateCeilingCards(mover);
    if (!followed) {
        CheckDiscard(mover, ledGroup, playedGroup, points);
        // Not following suit is proof, not a guess, so the led group becomes a known void.
        SetSuitEstimate(mover, kKnownVoid, ledGroup);
    }
    // From here on the group of the mover's card.
    const int group = playedGroup;
    // The count out leaves out the mover's own hand, so that is added back to get what the whole
    // table still holds.
    const int unplayed = CountGroupOut(group) + seats[mover].groupCount[group];
    if (unplayed <= 0) {
        for (int s = NextSeat(lead), n = 0; n < seatCount; s = NextSeat(s), ++n)
            SetSuitEstimate(s, kKnownVoid, group);
        return;
    }
    // With one or two cards left, most seats must be void. After the trick's last card all seats
    // are weighed, before that only those still to play.
    if (unplayed <= 2) {
        int candidates[kSeatCount];
        int count = 0;
        if (last) {
            for (int s = 0; s < seatCount; ++s)
                candidates[count++] = s;
        } else {
            forEachLater([&](int s) { candidates[count++] = s; });
        }
        int open = 0;
        for (int i = 0; i < count; ++i)
            open += seatEstimates[candidates[i]].voidEstimate[group] != kKnownVoid ? 1 : 0;
        // One card among four open seats gives 100 - 25 = 75, and two among three give 100 - 66 =
        // 34. With fewer than two open seats there is nothing to share out, so a low fixed value
        // is used.
        const int value = open < 2 ? (unplayed == 1 ? 25 : 5) : 100 - (100 * unplayed) / open;
        for (int i = 0; i < count; ++i) {
            const int estimate = seatEstimates[candidates[i]].voidEstimate[group];
            // Estimates from 60 up rest on better evidence and may only be raised here, while
            // weaker ones are replaced in either direction.
            if (estimate != kKnownVoid && (estimate < 60 || estimate < value))
                SetSuitEstimate(candidates[i], value, group);
        }
    }
    if (!followed)
        return;
    // Timing evidence is applied after the share above and overwrites it for the seats still to
    // play. A mere choice counts only when five or fewer cards of the group are left.
    forEachLater([&](int s) {
        if (seatEstimates[s].voidEstimate[ledGroup] == kKnownVoid)
            return;
        const int timing = GetTimingEvidence(s, ledGroup);
        if (timing == kTimingForced)
            SetSuitEstimate(s, 60, ledGroup);
        else if (timing == kTimingChoice && unplayed <= 5)
            SetSuitEstimate(s, 20, ledGroup);
    });
    // A hit ends the update, so the next checks cannot overwrite the estimate just made.
    if (ObserveAceOnTrumpedTrick(mover))
        return;
    CheckSameRankFollow(mover, ledGroup);
    CheckMasterTrumpFollow(mover, ledGroup, playedGroup, points);
}

// Judges a plain discard by the last seat on a plain trick nobody trumped. If the points made
// trumping worthwhile, the seat probably has no trump; if not, the discarded group itself may now
// be empty.
void ComputerPlayer::CheckDiscard(int mover, int ledGroup, int playedGroup, int points) {
    const int best = GetBestCardSoFar();
    if (ledGroup == kTrumpGroup || !IsCardCode(best) || GetSuitGroup(best) == kTrumpGroup ||
        leader == mover || seats[mover].profile <= 5 || playedGroup == kTrumpGroup ||
        !GameHasTrumps() || GetTrickPosition(mover) != GetSeatCount())
        return;
    const int partner = moverPartners[0];
    // When a known partner takes the trick there was no reason to trump, so the discard says
    // nothing.
    if (partner != -1 && IsPartyKnown(partner) && DoesTrickGoToPartner())
        return;
    // A seat that threw a plain card on a rich trick it could have trumped has no trump.
    const GameKind kind = GetLineGameKind();
    // The points from which trumping is expected, by kind of game. Any other kind gives -1 and no
    // conclusion.
    const int bar = kind == GameKind::kSkat         ? 10
                    : kind == GameKind::kDoppelkopf ? 14
                    : kind == GameKind::kSchafkopf  ? 12
                                                    : -1;
    if (bar < 0)
        return;
    const int excess = points - bar;
    const int trumpsPlayed = playedCounts[mover][kTrumpGroup];
    const bool isDeclarer = mover == declarer;
    // Reaching the bar is not enough while the seat has played few trumps and so likely holds
    // more. In the last case the declarer must have shown about a third of all trumps: 14 in the
    // deck give (14 + 1) / 3 = 5.
    bool holds = excess >= 0;
    if (holds && kind == GameKind::kSkat)
        holds = !((gameType.word & kSkatGameMask) == 1 && isDeclarer && trumpsPlayed < 5);
    else if (holds && GameBits(gameType.word) == kWordNormal)
        holds = !(trumpsPlayed < (kind == GameKind::kDoppelkopf ? 5 : 4) &&
                  excess < (kind == GameKind::kDoppelkopf ? 6 : 5));
    else if (holds)
        holds = !(isDeclarer &&
                  (CountGroupInDeck(kTrumpGroup, gameType.trumpSuit, gameType.word) + 1) / 3 >
                      trumpsPlayed);
    const int trumpEstimate = seatEstimates[mover].voidEstimate[kTrumpGroup];
    if (holds) {
        if (trumpEstimate != kKnownVoid) {
            // Adds to what was already suspected: an estimate of 0 with 2 points over the bar
            // gives 56, and 20 with 6 over gives 96, cut to 90. The cap keeps a guess from turning
            // into a known void.
            const int value = trumpEstimate + 5 * excess + 46;
            SetSuitEstimate(mover, value < 90 ? value : 90, kTrumpGroup);
        }
        return;
    }
    // Not a sign of no trumps: perhaps the seat threw its only card of the suit early.
    if (CountPlayedInGroup(playedGroup) < 3 && playedCounts[mover][playedGroup] == 1 &&
        trickNumber < 5 && seatEstimates[mover].voidEstimate[playedGroup] < 55)
        SetSuitEstimate(mover, 55, playedGroup);
}

// Looks for an Ace played on a led Ace, or a Ten on a Ten, of the same plain suit. Giving such a
// card to the other side suggests that the seat had nothing lower. The caller has already made
// sure the seat followed suit.
void ComputerPlayer::CheckSameRankFollow(int mover, int ledGroup) {
    bool first = false;
    if (IsListedFirstParty(mover))
        first = true;
    else if (!IsListedSecondParty(mover))
        return;
    if (ledGroup == kTrumpGroup || leader == mover)
        return;
    // No seat of the other party list may have trumped in.
    const int from = first ? 2 : 0;
    const int to = first ? 4 : 1;
    // Slots 0 and 1 list the first party, slots 2 to 4 the second, and the loop walks the side the
    // mover is not on. Seats that have not played yet are passed over, as their trick card means
    // nothing.
    for (int i = from; i <= to; ++i) {
        const int other = partyLists[i];
        if (IsSeat(other) && other != mover && PlaysBefore(other) &&
            IsCardCode(trickCards[other]) && GetSuitGroup(trickCards[other]) == kTrumpGroup)
            return;
    }
    const int led = trickCards[leader];
    const int card = trickCards[mover];
    const bool aces = RankCodeOf(led) == kRankAce && RankCodeOf(card) == kRankAce;
    const bool tens = RankCodeOf(led) == kRankTen && RankCodeOf(card) == kRankTen;
    int value = 0;
    if ((gameType.word & (kWordNormal | kWordMarriage)) != 0 && ArePartiesKnown()) {
        const int best = GetBestCardSoFar();
        const bool opposite = (IsListedFirstParty(mover) && IsListedSecondParty(leader)) ||
                              (IsListedSecondParty(mover) && IsListedFirstParty(leader));
        // The led side must still be winning with a plain card; once somebody has trumped, the
        // reason for the high card is unclear.
        if (IsCardCode(best) && GetSuitGroup(best) != kTrumpGroup && opposite)
            value = aces ? 95 : (tens ? 85 : 0);
    } else if (IsSoloGame() && leader == declarer) {
        value = aces ? 90 : (tens ? 80 : 0);
    }
    if (value != 0)
        SetSuitEstimate(mover, value, ledGroup);
}

// In Skat, reads a shortage of trumps from a seat that follows a trump lead with a card nothing
// outstanding can beat.
void ComputerPlayer::CheckMasterTrumpFollow(int mover, int ledGroup, int playedGroup, int points) {
    if (ledGroup != kTrumpGroup || playedGroup != kTrumpGroup ||
        GetLineGameKind() != GameKind::kSkat)
        return;
    // A seat that is not last counts only when the declarer led.
    if (GetTrickPosition(mover) != GetSeatCount() && leader != declarer)
        return;
    if (CountHigherCardsOut(mover, trickCards[mover]) != 0)
        return;
    // The more trumps above the led one are still out, the stronger the sign. The two weaker
    // values are set only over a lower estimate, whereas 80 replaces any estimate short of a known
    // void.
    const int higher = CountHigherCardsOut(mover, trickCards[leader]);
    const int estimate = seatEstimates[mover].voidEstimate[kTrumpGroup];
    int value = 0;
    if (higher >= 4)
        value = 80;
    else if (higher == 3 && estimate <= 64)
        value = 65;
    else if (higher == 2 && estimate <= 29 && points <= 4)
        value = 35;
    if (value != 0)
        SetSuitEstimate(mover, value, kTrumpGroup);
}

// Returns what play times suggest about a seat's group, or -1 for no evidence. The seat's times
// must be marked reliable and the mover's profile must be at least 26. Callers also use the result
// as a card count, where -1 loses to any real count.
int ComputerPlayer::GetTimingEvidence(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount || !rules || !IsSeat(seatToMove))
        return -1;
    if (rules->playerTimes[seat].reliable == 0 || seats[seatToMove].profile < 26)
        return -1;
    return evidence[seat][group];
}

// Gives the highest card the seat may still hold in the group, or 0 if none can be named. Raised
// cards not yet played out are returned first, whichever group was asked for.
int ComputerPlayer::EstimateTopCard(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return 0;
    const int special = GetSpecialTopCard();
    if (seat == specialPairSeat && !IsCardPlayed(special, true))
        return special;
    if (seat == diamondAcesSeat && !IsCardPlayed(kSchellenAce, true))
        return kSchellenAce;
    if (!watchPlaces) {
        int card = seatEstimates[seat].ceilingCard[group];
        // An unset ceiling, or one that now belongs to another group, falls back to the group's
        // top card.
        if (!IsCardCode(card) || GetSuitGroup(card) != group)
            card = GetTopCard(group);
        if (!IsCardCode(card))
            return 0;
        const int lowest = GetLowestOfGroup(gameType.trumpSuit, gameType.word, group);
        const bool both = HasTwoCopies();
        // Steps down past cards that are fully played. It stops at the lowest card even if that is
        // played too, so an exhausted group still returns a card.
        while (IsCardPlayed(card, both) && card != lowest) {
            const int lower = GetNextLowerCard(card);
            if (!IsCardCode(lower))
                break;
            card = lower;
        }
        return card;
    }
    const HandPlaceRecord& record = placeRecords[seat];
    if (group == kTrumpGroup && diamondAcesSeat == -1 && record.topCard[kTrumpGroup] == kHeartTen) {
        // The Heart Ten is the top only while the first Schellen Ace lead tells nothing else.
        for (int t = 0; t < trickNumber && t < kTrickCount; ++t) {
            const int first = tricks[t].leader;
            if (!IsSeat(first) || tricks[t].cards[first] != kSchellenAce)
                continue;
            // Only the first trick led with a Schellen Ace decides. If another seat of the first
            // party led it, this seat's top drops to the card below the Heart Ten.
            if (IsListedFirstParty(first) && first != seat)
                return GetNextLowerCard(kHeartTen);
            return record.topCard[group];
        }
        return kHeartTen;
    }
    return record.topCard[group];
}

// Returns a count only where there is direct knowledge: the mover's own hand, an exact hand-place
// record, then timing. Unlike EstimateSuitCount it answers -1 rather than guessing.
int ComputerPlayer::GetSuitCount(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return -1;
    if (seat == seatToMove)
        return seats[seat].groupCount[group];
    if (watchPlaces && placeRecords[seat].exactSize[group] != -1)
        return placeRecords[seat].exactSize[group];
    return GetTimingEvidence(seat, group);
}

// Guesses how many cards of the group a seat holds, leaning low. Hand-place and timing evidence
// come before the arithmetic on cards still out.
int ComputerPlayer::EstimateSuitCount(int seat, int group) {
    int count = 0;
    if (IsCountSettled(seat, group, &count))
        return count;
    const int timing = GetTimingEvidence(seat, group);
    if (watchPlaces) {
        const int least = placeRecords[seat].minSize[group];
        if (least != -1 || timing != -1)
            return least > timing ? least : timing;
    }
    int open = 0;
    const int out = CountSharedOut(seat, group, &open);
    if (out == 0)
        return 0;
    int n = 0;
    if (open == 1) {
        n = out;
    } else if (open == 2 || open == 3) {
        // Starts from an even split: 7 cards out over two hands give 3. One is taken off unless
        // the chance of that split fails the threshold for the mover's profile.
        n = out / SharingHands(open);
        // Fewer cards than hands: no even split to ask about, and no card to take off.
        const float chance = n > 0 ? SplitChance(out, open, n) : 0.0f;
        if (n != 0 && !FailsThreshold(MoverProfile(), static_cast<float>(static_cast<int>(chance)),
                                      35, 30, 30, 25))
            --n;
    }
    // Timing acts as a lower bound, and its -1 has no effect because n is never negative.
    return n > timing ? n : timing;
}

// The upper counterpart of EstimateSuitCount, starting one above the even split: 7 cards out over
// two hands give 4, or 5 when the chance of 4 does not pass the threshold.
int ComputerPlayer::EstimateSuitMaximum(int seat, int group) {
    int count = 0;
    if (IsCountSettled(seat, group, &count))
        return count;
    if (watchPlaces && placeRecords[seat].maxSize[group] >= 0)
        return placeRecords[seat].maxSize[group];
    int open = 0;
    const int out = CountSharedOut(seat, group, &open);
    if (out == 0)
        return 0;
    if (open == 1)
        return out;
    if (open != 2 && open != 3)
        return 0;
    const int n = out / SharingHands(open) + 1;
    const float chance = SplitChance(out, open, n);
    const int profile = MoverProfile();
    if (PassesThreshold(profile, static_cast<float>(static_cast<int>(chance)), 65, 70, 70, 75))
        return n;
    // A hand cannot hold more cards than there are tricks left, so stronger profiles do not go
    // beyond that number.
    if (profile > 15 && n == CountTricksLeft())
        return n;
    return n + 1;
}

// True means the caller should return `count` at once: the real number for the mover, or 0 for a
// bad seat or group. This also guards the array accesses that follow in both estimators.
bool ComputerPlayer::IsCountSettled(int seat, int group, int* count) {
    *count = 0;
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return true;
    if (seat != seatToMove)
        return false;
    *count = seats[seat].groupCount[group];
    return true;
}

// Three hands share only when all three others at a four-seat table are open. Every other case is
// worked out as two hands.
int ComputerPlayer::SharingHands(int open) {
    return open == 3 && GetSeatCount() == 4 ? 3 : 2;
}

float ComputerPlayer::SplitChance(int out, int open, int n) {
    return SharingHands(open) == 3 ? GetThreeHandSplit(out, n) : GetTwoHandSplit(out, n);
}

// Returns the cards of the group still out and sets `open` to the seats that may share them. A
// seat already likely void gets 0. `open` is cleared first, so it is valid on every return.
int ComputerPlayer::CountSharedOut(int seat, int group, int* open) {
    *open = 0;
    if (seatEstimates[seat].voidEstimate[group] >= kLikelyVoid)
        return 0;
    const int out = CountGroupOut(group);
    if (out <= 0)
        return 0;
    *open = CountOpenSeats(group);
    return out;
}

// The mover is left out because its own hand is known. With four seats and one other seat at 40,
// two remain open.
int ComputerPlayer::CountOpenSeats(int group) {
    int open = 0;
    for (int s = 0; s < GetSeatCount(); ++s)
        if (s != seatToMove && seatEstimates[s].voidEstimate[group] < kLikelyVoid)
            ++open;
    return open;
}

int ComputerPlayer::MoverProfile() const {
    return IsSeat(seatToMove) ? seats[seatToMove].profile : 0;
}
