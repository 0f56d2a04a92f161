// The basic plays: small rules that each pick one card of the seat's hand by a fixed pattern
// (the highest or lowest of a group, a singleton Ace, a low lead from a suit without honours,
// a sure winner ...) and play it with the reason the card-selection hints show. A play that
// finds no card, or whose card the line would not allow now, plays nothing and answers false.
// In a dry run PlayCard only records the choice.
#include "engine/ComputerPlayer.h"

#include "engine/EngineServices.h"
#include "engine/ReasonCodes.h"

namespace {

// Rank order of the candidate plays: 7 lowest (0) ... Ace highest (7).
int CandidateRank(int card) {
    // Card codes start at 1 and run in blocks of eight per suit, so the suit drops out: codes 1
    // and 9 both give 0, codes 8 and 16 both give 7.
    return (card - 1) & 7;
}

} // namespace

// Common last step of the plays below: they only work out a hand place, and the checks on turn,
// range and legality are made here. A false answer means no card was played, so a caller can go on
// to its next rule.
bool ComputerPlayer::PlayRuleCard(int seat, int place, int reason) {
    if (!IsSeat(seat) || seat != seatToMove || place < 0 || place >= CountHandPlaces()) {
        DebugBox("Rule card place", place);
        return false;
    }
    // Only 1 allows the card: the lines answer their refusals with rule numbers above it. The
    // card checked is the one that reaches the table, after the replacement hooks.
    int finalPlace = place;
    // The hooks get copies to write to, so the caller's place and reason stay as they were for
    // PlayCard.
    int finalReason = reason;
    const int chosen = seats[seat].hand[place];
    int card = chosen;
    if (IsCardCode(chosen) && !IsChosenElsewhere(reason))
        card = ResolveComputerCard(seat, &finalPlace, &finalReason);
    // A place without a real card code counts as legality 0, the same as a card that is simply not
    // allowed, and is reported below.
    const int legality = IsCardCode(card) ? IsLegalCard(seat, card) : 0;
    if (legality != 1) {
        // A line's own refusal (above 1) is a rule the library does not know, not a fault.
        if (legality == 0)
            DebugBox("Rule card not allowed", card);
        return false;
    }
    // The original place and reason are handed on, not the resolved copies, which served only for
    // the legality check.
    PlayCard(seat, place, reason);
    return true;
}

bool ComputerPlayer::PlayHighestOfGroup(int seat, int group) {
    // Without a card of the group the group's last place would name another group's card.
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount || seats[seat].groupCount[group] < 1) {
        DebugBox("Highest of group", group);
        return false;
    }
    // The group end is the place of the group's last card itself, not one past it, and cards lie
    // lowest first within a group.
    return PlayRuleCard(seat, GetGroupEnd(seat, group), Reason(ReasonCode::Highest));
}

// Two cards are required: with only one, the place before the group's end would already lie
// outside the group.
bool ComputerPlayer::PlaySecondHighestOfGroup(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount || seats[seat].groupCount[group] < 2) {
        DebugBox("Second highest of group", group);
        return false;
    }
    return PlayRuleCard(seat, GetGroupEnd(seat, group) - 1, Reason(ReasonCode::SecondHighest));
}

// Answers false only when playing this trump would give up a master card while the next lower
// trump could then be beaten by an opponent. Whatever the rule does not cover is answered true,
// meaning no objection rather than a proven legal card.
bool ComputerPlayer::MayPlayTrumpAt(int seat, int group, int firstPlace, int offset) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return true;
    const SeatBlock& block = seats[seat];
    const int place = firstPlace + offset;
    // The rule starts with the fourth trick. Offset 0 is the lowest trump, which has no lower one
    // to protect, and the place must be above 0 because the card below it is read next.
    if (trickNumber <= 3 || block.groupCount[group] <= 1 || group != kTrumpGroup || offset == 0 ||
        place <= 0 || place >= kHandPlaces)
        return true;
    const int card = block.hand[place];
    const int lower = block.hand[place - 1];
    // Only a mixed pair matters: the card has nothing higher out, but its lower neighbour has. If
    // the neighbour is a master too, playing the upper one exposes nothing.
    if (CountHigherCardsOut(seat, card) != 0 || CountHigherCardsOut(seat, lower) == 0)
        return true;
    // A master trump that protects the next lower one stays in the hand.
    for (int i = 0; i < ListedOpponentCount(); ++i) {
        // An opponent estimated to hold no card of the group cannot threaten the lower trump and
        // is passed over.
        const int opponent = moverOpponents[i];
        if (!IsSeat(opponent) || EstimateSuitMaximum(opponent, group) == 0)
            continue;
        const int top = EstimateTopCard(opponent, group);
        if (IsCardCode(top) && IsCardHigher(top, lower))
            return false;
    }
    return true;
}

// Plays the lowest card of a side suit directly. For trumps the lowest is only the starting point:
// three-seat games may swap it for a cheaper equal, and the listed games run through an ordered
// set of rules in which the first one that succeeds decides.
bool ComputerPlayer::PlayLowOfGroup(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return false;
    const SeatBlock& block = seats[seat];
    // The trump suit's group is empty where its cards are trumps; in a game without a trump
    // suit (a Wenz keeps the options' suit in its game type) its cards are plain cards.
    if (group != kTrumpGroup && (group != gameType.trumpSuit || block.groupCount[group] > 0)) {
        if (block.groupCount[group] == 0)
            return false;
        return PlayRuleCard(seat, GetGroupStart(seat, group), Reason(ReasonCode::Lowest));
    }
    const int trumps = block.groupCount[kTrumpGroup];
    if (trumps == 0)
        return false;
    // Trumps lie in rising order from this place, so first + k is the k-th trump above the lowest
    // and first + trumps - 1 the highest.
    const int first = GetGroupStart(seat, kTrumpGroup);
    const int lowest = block.hand[first];
    if (GetSeatCount() == 3) {
        int chosen = first;
        // Looks upward for a trump worth fewer points than the lowest one. A swap needs a second
        // trump, and without one the lowest stays chosen.
        if ((gameType.word & kSkatGameMask) != 4 && trumps >= 2) {
            const int lowestHigher = CountHigherCardsOut(seat, lowest);
            const int lowestPoints = GetCardPoints(lowest);
            for (int k = 1; k < trumps; ++k) {
                const int card = block.hand[first + k];
                const int higher = CountHigherCardsOut(seat, card);
                const bool cheaper = GetCardPoints(card) < lowestPoints;
                // Two trumps with the same number of higher cards out are equally strong for this
                // purpose, so the cheaper one loses nothing. If the lowest counts 10 points and
                // the next 2, both with one higher card out, the second is played. An equal card
                // that is not cheaper only moves the search on.
                if (higher == lowestHigher) {
                    if (cheaper) {
                        chosen = first + k;
                        break;
                    }
                    continue;
                }
                // With one higher card out against the lowest, a cheaper master may be spent, but
                // not when it is the seat's highest trump: at least one more must remain above it.
                if (lowestHigher == 1 && higher == 0 && k != trumps - 1) {
                    if (cheaper)
                        chosen = first + k;
                } else if (lowestHigher == 2 && higher == 1 && IsSeatToMoveAbove15() &&
                           seat != declarer && seat != leader && trumps == 2) {
                    // With exactly two trumps, a defender who is not leading saves a lowest trump
                    // of 10 or more points by playing the cheaper upper one, although that is the
                    // stronger card.
                    if (lowestPoints >= 10 && cheaper)
                        chosen = first + k;
                }
                // The first trump of a different strength ends the search, whether or not it was
                // chosen; higher ones are not considered.
                break;
            }
        }
        return PlayRuleCard(seat, chosen, Reason(ReasonCode::Lowest));
    }
    const GameTypeWord bits = GameBits(gameType.word);
    const bool listed = bits == kWordNormal || bits == kWordSuitSolo || bits == kWordSuitUnter ||
                        bits == kWordSuitOber || bits == kWordMarriage || bits == kWordYou;
    if (!listed)
        return PlayRuleCard(seat, first, Reason(ReasonCode::Lowest));
    // This gates the rules for single Unter and Ober cards below: they apply only when the deck
    // holds more trumps than the limit.
    const bool many =
        CountGroupInDeck(kTrumpGroup, gameType.trumpSuit, gameType.word) > GetLowTrumpLimit();
    // The first allowed trump from the lowest upward that the test picks.
    auto firstAllowed = [&](auto wanted) {
        // The result is a place in the hand, not an offset into the trumps, and -1 when no trump
        // both matches and passes MayPlayTrumpAt.
        for (int k = 0; k < trumps; ++k)
            if (wanted(block.hand[first + k]) && MayPlayTrumpAt(seat, kTrumpGroup, first, k))
                return first + k;
        return -1;
    };
    auto holds = [&](int card) {
        for (int k = 0; k < trumps; ++k)
            if (block.hand[first + k] == card)
                return true;
        return false;
    };
    // False covers both "nothing found" and "card refused", so a rule built on this falls through
    // to the next one. The rules that return PlayRuleCard directly end the search even if the card
    // is refused.
    auto playFound = [&](int place, int reason) {
        return place != -1 && PlayRuleCard(seat, place, reason);
    };
    int ranks[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int length = 0;
    GetTrumpRanks(gameType.word, ranks, &length);
    const int lowestRank = RankCodeOf(lowest);
    // A lowest trump whose rank is not in the game's trump list is trump by its suit alone. Up to
    // rank step 6 it is played at once, before any Unter, Ten or Ace is weighed.
    if (!IsRankInTrumpList(lowest, ranks) && RankStepOf(lowest) <= 6)
        return PlayRuleCard(seat, first, Reason(ReasonCode::TrumpUpToJack));
    if (many && (holds(kSchellenUnter) || holds(kHerzUnter)) &&
        playFound(firstAllowed([](int c) { return c == kSchellenUnter || c == kHerzUnter; }),
                  Reason(ReasonCode::DiamondOrHeartJack)))
        return true;
    // The Ten goes ahead of the Gras Unter only when the party is not strong in trumps and the
    // seat holds at most four. With five trumps, or a strong party, the Unter is tried first and
    // the Ten follows after it.
    if (lowestRank == kRankTen && !IsPartyStrongInTrumps() && trumps <= 4)
        return PlayRuleCard(seat, first, Reason(ReasonCode::TrumpTen));
    if (many && holds(kGrasUnter) &&
        playFound(firstAllowed([](int c) { return c == kGrasUnter; }),
                  Reason(ReasonCode::SpadeJack)))
        return true;
    if (lowestRank == kRankTen)
        return PlayRuleCard(seat, first, Reason(ReasonCode::TrumpTen));
    // Where catching the Ace does not score, a lowest trump Ace is simply played here. Where it
    // does score, the Ace waits for the search further down.
    if (!DiamondAceCaughtScores() && lowestRank == kRankAce &&
        MayPlayTrumpAt(seat, kTrumpGroup, first, 0))
        return PlayRuleCard(seat, first, Reason(ReasonCode::TrumpAce));
    // Both copies must be in the hand, so that one Eichel Unter remains after the other is played.
    if (many && CopiesInRankMask(block.unterMask, kSuitEichel) == 2 &&
        playFound(firstAllowed([](int c) { return c == kEichelUnter; }),
                  Reason(ReasonCode::Lowest)))
        return true;
    if (many && holds(kSchellenOber) &&
        playFound(firstAllowed([](int c) { return c == kSchellenOber; }),
                  Reason(ReasonCode::DiamondQueen)))
        return true;
    // Searches for a trump to play in place of the Ace: one that is not the trump suit's Ace and
    // can still be beaten, so that no master is spent on the rescue.
    if (DiamondAceCaughtScores() && lowestRank == kRankAce) {
        const int fox = TrumpSuitAce();
        for (int k = 0; k < trumps; ++k) {
            const int card = block.hand[first + k];
            if (card != fox && CountHigherCardsOut(seat, card) != 0)
                return PlayRuleCard(seat, first + k, Reason(ReasonCode::KeepDiamondAce));
        }
    }
    // Reached when no rule above applied or its card was refused. If the seat has nothing but
    // trump Aces and masters, the Ace goes after all.
    return PlayRuleCard(seat, first, Reason(ReasonCode::Lowest));
}

// Takes the lowest trump that is neither Ten nor Ace, and plays nothing when the seat has no other
// trumps. The test is by rank, so a Ten that stands high among the trumps is passed over as well.
bool ComputerPlayer::PlayLowTrump(int seat) {
    if (!IsSeat(seat))
        return false;
    const int first = GetGroupStart(seat, kTrumpGroup);
    for (int k = 0; k < seats[seat].groupCount[kTrumpGroup]; ++k) {
        const int rank = RankCodeOf(seats[seat].hand[first + k]);
        if (rank != kRankTen && rank != kRankAce)
            return PlayRuleCard(seat, first + k, Reason(ReasonCode::Lowest));
    }
    return false;
}

// Looks only at the seat's own hand, not at what has been played. The first suit in order with a
// lone Ace decides, even if that card is then refused.
bool ComputerPlayer::PlaySingletonAce(int seat) {
    if (!IsSeat(seat))
        return false;
    for (int suit = 0; suit < 4; ++suit) {
        if (seats[seat].groupCount[suit] != 1)
            continue;
        const int place = GetGroupStart(seat, suit);
        if (RankCodeOf(seats[seat].hand[place]) == kRankAce)
            return PlayRuleCard(seat, place, Reason(ReasonCode::SingletonAce));
    }
    return false;
}

// Stricter than PlaySingletonAce: the trump suit is left out, and the suit must still be fresh
// enough for the Ace to hold. Hearts come last, and only if the caller does not exclude them.
bool ComputerPlayer::PlaySingletonSideAce(int seat, bool skipHearts) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    // The single card is the Ace, no other Ace of the suit has been played, and at most two cards
    // of the suit have gone.
    auto lone = [&](int suit) {
        return block.groupCount[suit] == 1 && CopiesInRankMask(block.aceMask, suit) > 0 &&
               CopiesInRankMask(playedMasks[kRankAce], suit) == 0 && CountPlayedInGroup(suit) <= 2;
    };
    for (int suit = 0; suit < 4; ++suit)
        if (suit != gameType.trumpSuit && suit != kSuitHerz && lone(suit))
            return PlayRuleCard(seat, GetGroupStart(seat, suit), Reason(ReasonCode::SingletonAce));
    if (skipHearts || kSuitHerz == gameType.trumpSuit || !lone(kSuitHerz))
        return false;
    return PlayRuleCard(seat, GetGroupStart(seat, kSuitHerz), Reason(ReasonCode::SingletonAce));
}

// The places must be valid hand places, count of them. Only ranks are compared, so candidates from
// different suits compete directly.
bool ComputerPlayer::PlayLowestCandidate(int seat, int count, const std::int16_t* suits,
                                         const std::int16_t* places) {
    (void)suits;
    if (!IsSeat(seat) || count <= 0 || !places)
        return false;
    int best = 0;
    // The strict comparison keeps the earliest candidate on a tie: ranks 3, 1, 1 choose the second
    // entry.
    for (int i = 1; i < count; ++i)
        if (CandidateRank(seats[seat].hand[places[i]]) <
            CandidateRank(seats[seat].hand[places[best]]))
            best = i;
    return PlayRuleCard(seat, places[best], Reason(ReasonCode::LowestCandidate));
}

bool ComputerPlayer::PlayHighestCandidate(int seat, int count, const std::int16_t* suits,
                                          const std::int16_t* places) {
    (void)suits;
    if (!IsSeat(seat) || count <= 0 || !places)
        return false;
    int best = 0;
    // Ties again go to the earliest candidate, which for a list built by suit means the lowest
    // suit number.
    for (int i = 1; i < count; ++i)
        if (CandidateRank(seats[seat].hand[places[i]]) >
            CandidateRank(seats[seat].hand[places[best]]))
            best = i;
    return PlayRuleCard(seat, places[best], Reason(ReasonCode::HighestCandidate));
}

// Decides whether a suit suits a low lead of the given kind. The thresholds on held make sure that
// a small card exists beside the Aces and Tens, since the lead is taken from the bottom of the
// group.
bool ComputerPlayer::SuitQualifiesForLead(int seat, int suit, int kind) {
    const SeatBlock& block = seats[seat];
    // Selects the two bits of this suit in a rank mask, one for each copy of the card. At two bits
    // per suit, suit 2 gives 3 << 4, or 0x30.
    const std::uint16_t selector = static_cast<std::uint16_t>(3u << (suit * GetMaskBitsPerSuit()));
    const int held = block.groupCount[suit];
    const int aces = CountBits(block.aceMask, selector);
    // When the Heart Ten is the top trump it does not belong to the side suit, so it must not
    // count as a Ten to be guarded.
    const bool heartTenTrump = suit == kSuitHerz && IsHeartTenTop(&gameType);
    const int tens = heartTenTrump ? 0 : CountBits(block.tenMask, selector);
    // The seat's Aces and the played ones added as numbers: the suit's two bits of the sum
    // tell one Ace left in play (1) from both in the seat's hand (2).
    const auto aceSum = static_cast<std::uint16_t>(block.aceMask + playedMasks[kRankAce]);
    switch (kind) {
    case 0:
        return aces == 0 && tens == 0 && held > 0;
    case 1: {
        if (aces != 0)
            return false;
        if (tens == 0)
            return held > 0;
        const int acesPlayed = CountBits(playedMasks[kRankAce], selector);
        const int tensPlayed = CountBits(playedMasks[kRankTen], selector);
        if (block.groupEval[suit][0] == 0) {
            // The suit has two Aces and two Tens; this is how many of them the other seats still
            // have, as the seat holds no Ace here. With one Ace and one Ten played and one Ten
            // held, 1 is left and three cards are needed; with none played, 3 are left and two
            // cards do.
            const int others = 4 - acesPlayed - tensPlayed - tens;
            return held >= (others == 1 ? 3 : tens + 1);
        }
        if (tens == 2 || tensPlayed > 0)
            return held > tens;
        // Here exactly one Ten is held and none has been played, so it needs two smaller cards
        // beside it.
        return held >= tens + 2;
    }
    case 2:
        // Ace and Ten both need to be held, with two further cards: one of each asks for at least
        // four.
        return aces > 0 && tens > 0 && CountBits(aceSum, selector) == 1 && held >= tens + aces + 2;
    default:
        return CountBits(aceSum, selector) == 2 && held > tens + aces;
    }
}

// Enters the lowest card of each qualifying side suit as a candidate and plays the lowest-ranked
// of them. One entry per suit means four slots are enough, and an empty list makes
// PlayLowestCandidate answer false.
bool ComputerPlayer::LeadCandidates(int seat, int kind) {
    if (!IsSeat(seat))
        return false;
    std::int16_t suits[4] = {};
    std::int16_t places[4] = {};
    int count = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit || seats[seat].groupCount[suit] == 0 ||
            !SuitQualifiesForLead(seat, suit, kind))
            continue;
        suits[count] = static_cast<std::int16_t>(suit);
        places[count] = static_cast<std::int16_t>(GetGroupStart(seat, suit));
        ++count;
    }
    return PlayLowestCandidate(seat, count, suits, places);
}

// This and the next three leads differ only in the kind number, which must match the cases in
// SuitQualifiesForLead; kind 3 is handled by its default branch.
bool ComputerPlayer::LeadFromSuitWithoutAceOrTen(int seat) {
    return LeadCandidates(seat, 0);
}
bool ComputerPlayer::LeadFromSuitWithGuardedTen(int seat) {
    return LeadCandidates(seat, 1);
}
bool ComputerPlayer::LeadFromSuitWithOneAceLeft(int seat) {
    return LeadCandidates(seat, 2);
}
bool ComputerPlayer::LeadFromSuitWithBothAces(int seat) {
    return LeadCandidates(seat, 3);
}

bool ComputerPlayer::PlayLowCardNineToKing(int seat) {
    if (!IsSeat(seat))
        return false;
    // Rank is the outer loop, so the cheapest step found in any side suit wins and the suit order
    // only breaks ties. Steps above 6 are never played from here.
    for (int step = GetLowestRankStep(); step <= 6; ++step) {
        for (int suit = 0; suit < 4; ++suit) {
            if (suit == gameType.trumpSuit)
                continue;
            // With no card of the suit the place holds the next group's lowest card, which
            // is taken the same way.
            const int place = GetGroupStart(seat, suit);
            // The group start can lie past the last place when nothing follows an empty group, so
            // it is checked before the hand is read.
            if (place >= kHandPlaces)
                continue;
            const int card = seats[seat].hand[place];
            if (IsCardCode(card) && !IsTrump(card) && RankStepOf(card) == step)
                return PlayRuleCard(seat, place, Reason(ReasonCode::LowNineToKing));
        }
    }
    return false;
}

// Goes on to step 8, unlike PlayLowCardNineToKing, so it still finds a card when the side suits
// hold only high ones.
bool ComputerPlayer::PlayLowestPointSideCard(int seat) {
    if (!IsSeat(seat))
        return false;
    // The trump suit is passed over by its cards being trumps: a game whose type keeps a suit
    // without making it trumps (a Wenz keeps the options' suit) plays that suit as a side suit.
    for (int step = GetLowestRankStep(); step <= 8; ++step) {
        for (int suit = 0; suit < 4; ++suit) {
            if (seats[seat].groupCount[suit] == 0)
                continue;
            const int place = GetGroupStart(seat, suit);
            const int card = seats[seat].hand[place];
            if (!IsTrump(card) && RankStepOf(card) == step)
                return PlayRuleCard(seat, place, Reason(ReasonCode::LowestPoints));
        }
    }
    return false;
}

// Rates each side suit in which the seat has a winning top card by how many cards are out per
// possible holder, then plays the top of the best suit if its value clears the limit.
bool ComputerPlayer::PlayMostLikelyWinner(int seat, bool flag) {
    if (!IsSeat(seat))
        return false;
    const int profile = seats[seat].profile;
    int bestSuit = -1;
    float bestValue = 0.0f;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit || seats[seat].groupCount[suit] == 0 ||
            !HasWinningTopCard(suit))
            continue;
        const int out = CountGroupOut(suit);
        int holders = -1;
        bool anyOpponent = true;
        const bool all = CountGroupHolders(&holders, &anyOpponent, suit);
        if (!all) {
            if (!flag) {
                holders = 3;
            } else {
                // With flag set, an uncertain suit is accepted if at least three cards are out, or
                // if the partner plays last, is probably void in the suit and probably still has a
                // trump to rescue the trick.
                const int partner = moverPartners[0];
                const bool ruffs =
                    IsSeat(partner) && GetTrickPosition(partner) == GetSeatCount() &&
                    PassesThreshold(profile, seatEstimates[partner].voidEstimate[suit], 60, 65, 70,
                                    75) &&
                    FailsThreshold(profile, seatEstimates[partner].voidEstimate[kTrumpGroup], 45,
                                   40, 40, 35);
                if (holders != -1 || (out < 3 && !ruffs))
                    continue;
                holders = 3;
            }
        }
        // No possible holder leaves nothing to divide by: such a suit gets no value.
        if (holders <= 0)
            continue;
        // Normally there must be a card out for each holder. One short is tolerated in two cases:
        // two cards for three holders if all is set, and three cards for four.
        if (!(out >= holders || (all && out >= 2 && holders == 3) || (out >= 3 && holders == 4)))
            continue;
        // With four seats, three cards out and three holders this gives 3 / 3 * 3 / 3 = 1.0. The
        // bonus for not holding both Aces lifts it to 1.5, ahead of a suit with both Aces and four
        // cards out at about 1.33.
        float value = static_cast<float>(out) / static_cast<float>(GetSeatCount() - 1) * 3.0f /
                      static_cast<float>(holders);
        if (CopiesInRankMask(seats[seat].aceMask, suit) != 2)
            value += 0.5f;
        // An equal value does not replace the earlier suit.
        if (bestSuit == -1 || value > bestValue) {
            bestSuit = suit;
            bestValue = value;
        }
    }
    if (bestSuit == -1 || !PassesThreshold(profile, 100.0f * bestValue, 60, 60, 60, 60))
        return false;
    return PlayRuleCard(seat, GetGroupEnd(seat, bestSuit), Reason(ReasonCode::LikelyWinner));
}

// Takes the first side suit with a winning top card that meets the conditions, and chooses between
// its lowest, second highest and highest card. Suits that fail are passed over for the next one.
bool ComputerPlayer::PlaySureWinner(int seat, bool flag) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    const bool solo = IsSoloGame();
    for (int suit = 0; suit < 4; ++suit) {
        const int count = block.groupCount[suit];
        if (suit == gameType.trumpSuit || count == 0 || !HasWinningTopCard(suit))
            continue;
        const int start = GetGroupStart(seat, suit);
        const int end = GetGroupEnd(seat, suit);
        const bool trumpsEndangered = IsGroupEndangered(kTrumpGroup);
        // Nobody else has a card of the suit left, so the lowest one serves as well as the top.
        // Without flag it must be below step 7, which keeps high cards back while trumps are a
        // danger.
        if (!solo && trumpsEndangered && CountGroupOut(suit) == 0 &&
            (flag || RankStepOf(block.hand[start]) < 7))
            return PlayRuleCard(seat, start, Reason(ReasonCode::SureWinner));
        // The second highest card is a master too, so it can win in place of the top one, which
        // stays in hand.
        if (!IsGroupEndangered(suit) && count > 1 &&
            CountHigherCardsOut(seat, block.hand[end - 1]) == 0) {
            if (solo || trumpsEndangered) {
                bool cashTop = false;
                // Late in the game, with a single trump out, the declarer cashes the top card
                // instead if an opponent may hold a top trump and still has cards of this suit.
                if (seat == declarer && CountTricksLeft() <= 4 && CountGroupOut(kTrumpGroup) == 1 &&
                    CountGroupOut(suit) > 0) {
                    for (int i = 0; i < ListedOpponentCount() && !cashTop; ++i) {
                        const int opponent = moverOpponents[i];
                        cashTop = IsSeat(opponent) && CountTopTrumpPlaces(opponent) >= 1 &&
                                  GetSuitCount(opponent, suit) != 0;
                    }
                }
                return PlayRuleCard(seat, cashTop ? end : end - 1, Reason(ReasonCode::SureWinner));
            }
            // Two masters in a suit that is not endangered lift the step limit, so the top card is
            // played just below whatever its rank.
            flag = true;
        }
        if (flag || RankStepOf(block.hand[end]) < 7)
            return PlayRuleCard(seat, end, Reason(ReasonCode::SureWinner));
    }
    return false;
}

bool ComputerPlayer::PlayIfHeldPointLead(int seat, int card) {
    if (!IsSeat(seat) || !IsCardCode(card))
        return false;
    // With two copies of the card in the hand, the first place is taken.
    for (int place = 0; place < CountHandPlaces(); ++place)
        if (seats[seat].hand[place] == card)
            return PlayRuleCard(seat, place, Reason(ReasonCode::PointLead));
    return false;
}

bool ComputerPlayer::PlayFromDealtSingleton(int seat) {
    if (!IsSeat(seat))
        return false;
    const SeatBlock& block = seats[seat];
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit)
            continue;
        // Played and held cards of the suit must add up to one.
        if (playedCounts[seat][suit] + block.groupCount[suit] != 1)
            continue;
        // A lone Ten waits until an Ace of its suit has been played; other cards need no such
        // condition.
        if (CopiesInRankMask(block.tenMask, suit) == 0 ||
            CopiesInRankMask(playedMasks[kRankAce], suit) > 0)
            return PlayLowOfGroup(seat, suit);
    }
    return false;
}

// Leads the highest card of a side suit in which the partner is marked void. The partner is the
// known one if there is one, otherwise the seat believed in most.
bool ComputerPlayer::PlayTowardLikelyPartner(int seat) {
    if (!IsSeat(seat))
        return false;
    int partner = moverPartners[0];
    if (!IsSeat(partner)) {
        int best = 30; // a belief must exceed 30 to be taken at all
        for (int s = 0; s < GetSeatCount(); ++s) {
            if (s != seat && seats[seat].partyBelief[s] > best) {
                best = seats[seat].partyBelief[s];
                partner = s;
            }
        }
        // A belief of 31 to 42 names a candidate but is still too weak: 40 as the best plays
        // nothing, 50 goes ahead.
        if (!IsSeat(partner) || best <= 42)
            return false;
    }
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit || seats[seat].groupCount[suit] == 0)
            continue;
        if ((seatEstimates[partner].voidMask & (1 << suit)) == 0)
            continue;
        const int played = CountPlayedInGroup(suit);
        // A fifth card of the suit is led only if the partner sits just before this seat and so
        // plays last to the trick.
        if (played < 4 || (played == 4 && partner == PreviousSeat(seat)))
            return PlayHighestOfGroup(seat, suit);
    }
    return false;
}

// Needs a partner who plays last and probably still has trumps. It then leads the top card of the
// first side suit that is a winner here and probably void there.
bool ComputerPlayer::LeadForPartnerRuff(int seat) {
    const int partner = moverPartners[0];
    if (!IsSeat(seat) || IsSoloGame() || !IsSeat(partner) ||
        GetTrickPosition(partner) != GetSeatCount())
        return false;
    const int profile = seats[seat].profile;
    if (!FailsThreshold(profile, seatEstimates[partner].voidEstimate[kTrumpGroup], 45, 40, 40, 35))
        return false;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit || seats[seat].groupCount[suit] == 0 ||
            !HasWinningTopCard(suit))
            continue;
        if (PassesThreshold(profile, seatEstimates[partner].voidEstimate[suit], 60, 65, 70, 75))
            return PlayHighestOfGroup(seat, suit);
    }
    return false;
}

// Swaps a chosen Gras Ober for the Eichel Ober while the parties are still open. Place and reason
// are both changed or both left alone, so the caller can go on with them either way.
void ComputerPlayer::ShowClubQueen(int seat, int* place, int* reason) {
    if (!IsSeat(seat) || !place || !reason || *place < 0 || *place + 1 >= kHandPlaces)
        return;
    const SeatBlock& block = seats[seat];
    if (block.hand[*place] != kGrasOber || ArePartiesKnown() || IsPartyKnown(seat) ||
        !IsTrump(kGrasOber) || !IsTrump(kEichelOber) ||
        CopiesInRankMask(block.oberMask, kSuitEichel) == 0)
        return;
    const int spadeQueens = CopiesInRankMask(playedMasks[kRankOber], kSuitGras) +
                            CopiesInRankMask(block.oberMask, kSuitGras);
    // Unless both Gras Ober are played or in this hand, the swap is made only early enough: with
    // an endgame trick of 10, up to trick 7.
    if (spadeQueens != 2 && trickNumber >= GetEndgameTrick() - 2)
        return;
    int moved = *place + 1;
    // The next place may hold the second Gras Ober, so one more step is taken. That step can leave
    // the hand, which is why the bound is tested before the card is read.
    if (block.hand[moved] != kEichelOber)
        ++moved;
    if (moved >= kHandPlaces || block.hand[moved] != kEichelOber)
        return; // the Club Queen does not lie where the sorted hand puts it: keep the card
    *place = moved;
    *reason = Reason(ReasonCode::ShowParty);
}
