// The card rules that Schafkopf puts in place of the engine's: they know one copy of each
// card, the called Ace and its holder's duties, and the two-card partnership.
#include "games/schafkopf/SchafkopfComputerBase.h"
#include "games/schafkopf/SchafkopfReasonCodes.h"
#include "records/OptionRecordLayouts.h"

namespace {
constexpr int kHerzOber = 13;
} // namespace

// The engine asks this for each rule choice; the only limit added here is the one on throwing off
// the called Ace.
bool SchafkopfComputerBase::MayPlayCardNow(int seat, int card) {
    return MayThrowOffCalledAce(seat, card);
}

// ThrowOffRank gets the first try, Ten before Ace. Only if both fail does the seat weigh its suits
// itself: each plain suit gets a share from SuitOutShare, adjusted below, and the lowest share
// under a limit decides which top card goes.
bool SchafkopfComputerBase::ThrowOffTenOrAce(int seat) {
    if (!IsSeat(seat) || seat != seatToMove)
        return false;
    if (ThrowOffRank(seat, kRankTen, false) || ThrowOffRank(seat, kRankAce, false))
        return true;
    const SeatBlock& block = seats[seat];
    const bool strong = IsSeatToMoveAbove10();
    double share[4];
    for (int g = 0; g < 4; ++g) {
        // A share of 1.0 rules a suit out: both searches below start with best at 1.0 and accept
        // only smaller values, so trumps and empty suits are never chosen.
        share[g] = 1.0;
        if (!IsPlainSuit(g) || block.groupCount[g] == 0)
            continue;
        share[g] = SuitOutShare(g);
        if (strong) {
            // A suit some other seat is likely void in is the more likely to be trumped.
            bool likelyVoid = false;
            for (int s = 0; s < kSeatCount; ++s)
                likelyVoid = likelyVoid || (s != seat && seatEstimates[s].voidEstimate[g] >= 55);
            if (likelyVoid)
                share[g] /= 4.0;
        }
        // A Ten alone in its suit is pushed almost to the front: a share of 0.8 becomes 0.8 / 100
        // + 0.02 = 0.028. The added 0.02 keeps the order open, so a suit with a still smaller
        // share goes first.
        if (block.groupCount[g] == 1 && RankCodeOf(block.hand[GetGroupStart(seat, g)]) == kRankTen)
            share[g] = share[g] / 100.0 + 0.02;
    }
    // Cards in a group run from lowest to highest, so the group's end is its top card. Ask held
    // first, since an empty group has no such place.
    auto topCard = [&](int g) { return static_cast<int>(block.hand[GetGroupEnd(seat, g)]); };
    auto held = [&](int g) { return block.groupCount[g] > 0 && IsPlainSuit(g); };

    int chosen = -1;
    double best = 1.0;
    for (int g = 0; g < 4; ++g)
        if (held(g) && RankCodeOf(topCard(g)) == kRankTen && share[g] < best) {
            best = share[g];
            chosen = g;
        }
    if (chosen >= 0 && best < 0.6)
        return PlayRuleCard(seat, GetGroupEnd(seat, chosen), Reason(ReasonCode::ThrowOffTenOrAce));

    // The second search lets Aces in, but under the stricter limit of 0.55. At a share of 0.57 a
    // Ten has already gone in the first search, while an Ace stays in the hand. The called Ace
    // counts only when MayThrowOffCalledAce agrees.
    chosen = -1;
    best = 1.0;
    for (int g = 0; g < 4; ++g) {
        if (!held(g))
            continue;
        const int top = topCard(g);
        const bool ten = RankCodeOf(top) == kRankTen;
        const bool ace = RankCodeOf(top) == kRankAce && MayThrowOffCalledAce(seat, top);
        if ((ten || ace) && share[g] < best) {
            best = share[g];
            chosen = g;
        }
    }
    if (chosen < 0 || best >= 0.55)
        return false;
    int place = GetGroupEnd(seat, chosen);
    // A Ten with a card below it keeps the Ten back while the trick may still go either way.
    const bool partnerTakes = seat != leader && DoesTrickGoToPartner();
    if (block.groupCount[chosen] > 1 && RankCodeOf(topCard(chosen)) == kRankTen && !partnerTakes &&
        !TestSeatFlag(seat))
        --place;
    return PlayRuleCard(seat, place, Reason(ReasonCode::ThrowOffTenOrAce));
}

// --- helpers ---

int SchafkopfComputerBase::FindPlace(int seat, int card) {
    if (!IsSeat(seat) || !IsCardCode(card))
        return -1;
    // The result is an index into the seat's hand, not a card code; -1 stands for a card that is
    // not held.
    for (int p = 0; p < GetCardsPerHand() && p < kHandPlaces; ++p)
        if (seats[seat].hand[p] == card)
            return p;
    return -1;
}

// False means that the card was missing, not legal or out of turn and nothing was played here, so
// callers can chain attempts and go on to their next idea.
bool SchafkopfComputerBase::PlayIfLegal(int seat, int card, int reason) {
    const int place = FindPlace(seat, card);
    if (place < 0 || seat != seatToMove || IsLegalCard(seat, card) != kCardLegal)
        return false;
    return PlayRuleCard(seat, place, reason);
}

// Counts finished tricks only. trickNumber starts at 1, so in trick 3 the loop reads tricks[0] and
// tricks[1] and leaves out the current one. The seat is used as an index unchecked; the caller has
// to check it first.
int SchafkopfComputerBase::CountPlayedBySeat(int seat, int group) {
    int count = 0;
    for (int t = 0; t < trickNumber - 1 && t < kTrickCount; ++t) {
        const int card = tricks[t].cards[seat];
        count += IsCardCode(card) && GetSuitGroup(card) == group ? 1 : 0;
    }
    return count;
}

// --- the rules in the engine's slots ---

void SchafkopfComputerBase::ShowClubQueen(int seat, int* place, int* reason) {
    // Applies only to call games without a called suit, where two cards name the partners. It
    // plays nothing itself: it moves the caller's choice one place up and sets the reason, and
    // every early return leaves both untouched. The test on *place + 1 keeps the later read of the
    // next card inside the hand.
    const SchafkopfOptions& rules = Rules();
    if (!IsSeat(seat) || !place || !reason || *place < 0 || *place + 1 >= kHandPlaces ||
        !IsCallGame() || (calledSuit >= 0 && calledSuit <= 3))
        return;
    const std::int16_t partnerCards[2] = {rules.partnerCards[0], rules.partnerCards[1]};
    if (partnerCards[0] != kEichelOber && partnerCards[1] != kEichelOber)
        return;
    const int other = partnerCards[0] == kEichelOber ? partnerCards[1] : partnerCards[0];
    // The watched card is an Ober that does not name a partner: with Eichel and Gras Ober as the
    // pair it is the Herz Ober, with Eichel Ober and some other card it is the Gras Ober.
    const int watched = other == kGrasOber ? kHerzOber : kGrasOber;
    const SeatBlock& block = seats[seat];
    if (block.hand[*place] != watched || ArePartiesKnown() || IsPartyKnown(seat) ||
        !IsCardInHand(seat, kEichelOber))
        return;
    const int next = block.hand[*place + 1];
    // The card shown instead must be one the seat may play now.
    if (!IsCardCode(next) || IsLegalCard(seat, next) != kCardLegal)
        return;
    ++*place;
    *reason = Reason(ReasonCode::ShowParty);
}

// Three cases: a seat outside the declarer's party leads toward the called suit with its lowest
// card there, a partner in the two-card game shows one of the black Obers, and the holder of the
// called Ace plays the Ace or runs away under it. Nothing happens once the seat's party is known.
bool SchafkopfComputerBase::LeadClubQueenToShowParty(int seat) {
    if (!IsSeat(seat) || seat != seatToMove || !IsCallGame() || seats[seat].plannedLevel != -1 ||
        IsPartyKnown(seat))
        return false;
    const bool called = calledSuit >= 0 && calledSuit <= 3;
    const SeatBlock& block = seats[seat];
    if (!block.inDeclarerParty) {
        if (!called || block.groupCount[calledSuit] == 0)
            return false;
        return PlayIfLegal(seat, block.hand[GetGroupStart(seat, calledSuit)],
                           Reason(ReasonCode::Lowest));
    }
    if (!called) {
        // One of four conditions is enough. A seat leading to trick 3 may show itself at once; a
        // seat that only follows in trick 3, with one Ober and one Unter, waits for the endgame.
        const bool leadsLate = seat == leader && trickNumber > 2;
        if (!(trickNumber >= GetEndgameTrick() || block.oberCount > 1 || block.unterCount > 1 ||
              leadsLate))
            return false;
        // From the end of the trumps toward the front: the first of the two Obers that show.
        for (int p = GetGroupEnd(seat, kTrumpGroup);
             p >= GetGroupStart(seat, kTrumpGroup) && p >= 0; --p) {
            const int card = block.hand[p];
            if ((card == kEichelOber || card == kGrasOber) &&
                PlayIfLegal(seat, card, Reason(ReasonCode::ShowParty)))
                return true;
        }
        return false;
    }
    // The declarer belongs to the same party but does not hold the called Ace, so it leaves here.
    if (!HoldsCalledAce(seat))
        return false;
    const int held = block.groupCount[calledSuit];
    // Stronger seats hide longer: they go on only after trick 4 and with a single card left in the
    // called suit. In trick 5 with two such cards they still wait.
    if (IsSeatToMoveAbove5() && !(trickNumber > 4 && held == 1))
        return false;
    // An endangered suit brings out the Ace itself. In partnership mode 2 this is skipped with
    // four or more cards in the suit, which leaves the run-away below.
    if ((held < 4 || Rules().partnershipMode != 2) && IsGroupEndangered(calledSuit))
        return PlayIfLegal(seat, CalledCard(), Reason(ReasonCode::ShowParty));
    // Running away means leading the lowest card of the called suit while the Ace stays in the
    // hand; PlayIfLegal still decides whether the rules allow it.
    if (seat == leader && !Rules().noCalledAceRules && held > 0)
        return PlayIfLegal(seat, block.hand[GetGroupStart(seat, calledSuit)],
                           Reason(SchafkopfReason::RunAway));
    return false;
}

// The card passed in is the one to beat. Every path that finds no reason to spend more ends in the
// lowest trump, and a seat without trumps gets false so that another rule can act.
bool SchafkopfComputerBase::FollowInTrumpNormalGame(int seat, int card) {
    if (!IsSeat(seat) || seat != seatToMove || !IsCardCode(card) || TrumpCount(seat) == 0)
        return false;
    const SeatBlock& block = seats[seat];
    const int lowest = block.hand[GetGroupStart(seat, kTrumpGroup)];
    auto lowestTrump = [&] { return PlayIfLegal(seat, lowest, Reason(ReasonCode::Lowest)); };
    if (IsSoloGame() && (RankCodeOf(card) == kRankOber && IsTrump(card)))
        return lowestTrump();
    // When even the top trump cannot beat the card, a higher trump would be wasted.
    if (IsTrump(card) && !Beats(TopTrump(seat), card))
        return lowestTrump();
    const bool partnerTakes = seat != leader && DoesTrickGoToPartner();
    if (!partnerTakes) {
        const int obers = block.oberCount;
        if (obers < 2) {
            const int highUnters = (IsCardInHand(seat, kGrasUnter) ? 1 : 0) +
                                   (IsCardInHand(seat, kEichelUnter) ? 1 : 0);
            if (IsTrump(card) && IsCardHigher(card, kSchellenUnter) && card != kSchellenUnter &&
                highUnters + obers > 3 && PlayLowestWinningCard(seat, card))
                return true;
        }
        const int trumps = TrumpCount(seat);
        const int trumpTen = GetTrumpSuitCard(7);
        // Looks for a cheap win only when the lowest trump is not below the trump Ten, so that no
        // smaller trump is there to give away.
        if (trumps > 1 && !IsCardHigher(trumpTen, lowest)) {
            if (trumps > 2) {
                for (int k = 1; k < trumps; ++k) {
                    const int t = TrumpAt(seat, k);
                    // An Unter that the card does not beat is the sign to try for the trick. The
                    // || plays the lowest trump only if the first attempt played nothing.
                    if (RankCodeOf(t) == kRankUnter && !(IsTrump(card) && Beats(card, t)))
                        return PlayLowestWinningCard(seat, card) || lowestTrump();
                }
            } else if (!HasWinningTopCard(kTrumpGroup) && PlayLowestWinningCard(seat, card)) {
                return true;
            }
        }
        // The qualified name calls the version in TrickGameCore itself, even where a derived class
        // overrides it.
        if (TrickGameCore::TestSeatFlag(seat)) {
            const int ace = GetTrumpSuitCard(8);
            if (IsTrump(ace) && IsCardInHand(seat, ace) && PlayIfHeldPointLead(seat, ace))
                return true;
        }
    }
    return lowestTrump();
}

// Returns the card to play instead of the chosen one, or -1 to keep the choice. It acts only on a
// held card of the called suit before that suit has been led, which also guarantees that the group
// read below is not empty.
int SchafkopfComputerBase::ReplaceCardChoice(int seat, int card, int* place, int) {
    if (!IsSeat(seat) || !IsCardCode(card) || calledSuit < 0 || calledSuit > 3 || !IsCallGame() ||
        IsSoloGame() || GetSuitGroup(card) != calledSuit || WasGroupLed(calledSuit) ||
        FindPlace(seat, card) < 0)
        return -1;
    const SeatBlock& block = seats[seat];
    const bool leads = seat == leader;
    int replacement = -1;
    if (Rules().partnershipMode == 2) {
        if (IsDeclarer(seat) || !(leads || CanFollowSuit(seat)))
            return -1;
        const int held = block.groupCount[calledSuit];
        const int last = block.hand[GetGroupEnd(seat, calledSuit)];
        // Cards already played count too: two held and one played make 3, so the called Ace must
        // go. With four held the choice stands.
        if (held + CountPlayedBySeat(seat, calledSuit) <= 3 && last == CalledCard())
            replacement = last;
    } else {
        // Here the declarer, unable to follow, is kept from throwing off its last card of the
        // called suit.
        if (leads || !IsDeclarer(seat) || block.groupCount[calledSuit] > 1 || CanFollowSuit(seat))
            return -1;
        const bool partnerCase = DoesTrickGoToPartner();
        // Decides the direction of the search: if the chosen card is worth 10 or more, or the
        // partner takes the trick, it starts at step 8 and goes down; otherwise it starts at the
        // lowest step and goes up.
        const bool high = GetCardPoints(card) >= 10 || partnerCase;
        auto plainCard = [&](int step) {
            // The rank step decides before the suit: all suits are tried at one step, and among
            // equals the lowest suit number wins.
            for (int g = 0; g < 4; ++g) {
                const int c = g * 8 + step;
                if (g != calledSuit && g != Rules().trumpSuit && !IsTrump(c) &&
                    IsCardInHand(seat, c))
                    return c;
            }
            return -1;
        };
        if (!high)
            for (int step = GetLowestRankStep(); step <= 8 && replacement < 0; ++step)
                replacement = plainCard(step);
        else
            for (int step = 8; step >= GetLowestRankStep() && replacement < 0; --step)
                replacement = plainCard(step);
        // Without a plain card to spare, the lowest trump protects the called suit.
        if (replacement < 0 && TrumpCount(seat) > 0)
            replacement = block.hand[GetGroupStart(seat, kTrumpGroup)];
    }
    // Only a card the seat may play now reaches the table.
    if (replacement < 0 || replacement == card || IsLegalCard(seat, replacement) != kCardLegal)
        return -1;
    // The place is optional and is written only when a replacement is returned.
    if (place)
        *place = FindPlace(seat, replacement);
    return replacement;
}

int SchafkopfComputerBase::ReplaceCardChoiceNext(int seat, int card, int bestCard) {
    // The higher trump of two equal ones puts its points on a trick the seat takes: in the
    // all-passed game, where every point taken counts against the seat, the chosen card stays.
    if (!IsSeat(seat) || !IsCardCode(card) || !IsCardCode(bestCard) || !IsTrump(card) ||
        !IsTrump(bestCard) || !Beats(card, bestCard) || IsTrickSafeForPartner() ||
        (gameType.word & kModExchange))
        return -1;
    const int place = FindPlace(seat, card);
    if (place < 0 || place + 1 >= GetCardsPerHand())
        return -1;
    const int next = seats[seat].hand[place + 1];
    if (!IsCardCode(next) || !IsTrump(next) || !Beats(next, bestCard))
        return -1;
    const int below = GetNextLowerCard(next);
    // Two trumps count as equal only if no unplayed card lies between them: going on from the card
    // below next must arrive at the chosen card.
    if (below == -1 || GetNextUnplayedCard(below) != card)
        return -1;
    // The swap may cost one point at most. A chosen trump Ace worth 11 stays when the next trump
    // is an Unter worth 2, because 2 is less than 10.
    if (GetCardPoints(next) < GetCardPoints(card) - 1 || IsLegalCard(seat, next) != kCardLegal)
        return -1;
    return next;
}

bool SchafkopfComputerBase::PlayTrickTakingCard(int seat, int card) {
    if (!IsSeat(seat) || seat != seatToMove || !IsCardCode(card))
        return false;
    // TrumpCount comes first so that TopTrump is not asked about a hand without trumps. If the top
    // trump cannot beat the card, no trick can be taken and neither attempt below is made.
    if (IsTrump(card) && (TrumpCount(seat) == 0 || !Beats(TopTrump(seat), card)))
        return false;
    return TrumpForGameWin(seat, card) || PlayLowestWinningCard(seat, card);
}

bool SchafkopfComputerBase::PlayHighSuitCardBehind(int seat, int card) {
    if (!IsSeat(seat) || seat != seatToMove || IsSoloGame())
        return false;
    if (!IsOpponentStillToPlay() && IsGroupEndangered(kTrumpGroup))
        return false;
    // Step 8 is the Ace, step 7 the Ten of the trump suit, so the more valuable card goes first.
    for (int step : {8, 7}) {
        const int top = gameType.trumpSuit * 8 + step;
        if (!IsCardCode(top) || !IsTrump(top))
            return false;
        // A card above the Ace is above the Ten as well, so the search can stop. If the card is
        // the Ace itself, the loop goes on and stops at the Ten. Without a valid card there is
        // nothing to beat and the test is skipped.
        if (IsCardCode(card) && IsCardHigher(card, top) && card != top)
            return false;
        if (IsCardInHand(seat, top) &&
            PlayIfLegal(seat, top, Reason(ReasonCode::HighestValuedTrump)))
            return true;
    }
    return false;
}
