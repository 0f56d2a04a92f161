// The trump plays: when and with which trump a computer seat leads or follows in trumps —
// drawing trumps from strength, leading the last trump, leading early or a middle trump,
// overtaking with a high trump, keeping a high trump for later, throwing a small one. Trump
// classes are those of RateCardRole: 3 high, 2 middle, 1 small. Each play answers true when
// it played one card through the door of the basic plays, and false, changing nothing, when
// its situation does not hold.
#include "engine/ComputerPlayer.h"

#include "engine/ReasonCodes.h"

namespace {

// Card codes are built as suit * 8 + step, the form PlayTrumpSuitByValue uses, so 13 is suit 1,
// step 5.
constexpr int kHerzOber = 13;

// The special-card mask bits that keep the last trump for the last trick: the trump suit's
// Ace (2) and an Unter of Eichel (4) whose winning of the last trick scores.
constexpr int kLastTrickSpecials = 2 | 4;

} // namespace

// k counts from the seat's lowest trump, so TrumpCount - 1 is the top one; this needs the trumps
// to lie together in the hand in rising order. A k outside the group gives 0, meaning no card,
// which FollowInTrump tests for.
int ComputerPlayer::TrumpAt(int seat, int k) {
    if (k < 0 || k >= TrumpCount(seat))
        return 0;
    const int place = GetGroupStart(seat, kTrumpGroup) + k;
    return place < kHandPlaces ? seats[seat].hand[place] : 0;
}

// A k outside the group plays nothing and answers false, so callers may hand over a computed
// place. The reason is passed through to PlayRuleCard together with the place in the whole hand.
bool ComputerPlayer::PlayTrumpAt(int seat, int k, int reason) {
    if (k < 0 || k >= TrumpCount(seat))
        return false;
    return PlayRuleCard(seat, GetGroupStart(seat, kTrumpGroup) + k, reason);
}

// Decides first whether drawing trumps makes sense at all. If so, a chain of tests may still hold
// the trump back before the highest one is led; if not, a trump is led just from a narrow kind of
// hand, tested by the SumCounts check. A false from any test leaves the lead to other plays.
bool ComputerPlayer::LeadTrumpFromStrength(int seat) {
    if (TrumpCount(seat) == 0)
        return false;
    const int mover = seatToMove;
    const bool solo = IsSoloGame();
    const int trumpsOut = CountGroupOut(kTrumpGroup);
    bool lead = true;
    // While the parties are unknown the lead stays allowed. Once they are known there must be a
    // trump out, and outside a solo at least one listed opponent must have a void estimate below
    // 20 for trumps, since otherwise the lead would hardly draw anything from the other side.
    if (ArePartiesKnown()) {
        if (trumpsOut == 0) {
            lead = false;
        } else if (!solo) {
            lead = false;
            for (int i = 0; i < ListedOpponentCount(); ++i) {
                const int opponent = moverOpponents[i];
                lead = lead ||
                       (IsSeat(opponent) && seatEstimates[opponent].voidEstimate[kTrumpGroup] < 20);
            }
        }
    }
    // The lambda asks for the held specials at the moment of the test, so specials is filled no
    // earlier than a last-trump decision needs it.
    int specials = 0;
    auto keepsLastTrump = [&] {
        GetHeldSpecials(&specials);
        return (specials & kLastTrickSpecials) != 0;
    };
    if (lead) {
        const int held = TrumpCount(mover);
        if (IsSeatToMoveAbove5() && !solo && !IsGroupEndangered(kTrumpGroup)) {
            if (held == 2 && PlaySureWinner(mover, true))
                return true;
            // With one trump here and one outside, leading would spend the seat's last trump to
            // draw a single card, so it is kept. The Schafkopf test below does the same for two
            // trumps when at least two free tricks are there to be played instead.
            if (TrumpCount(seat) == 1 && trumpsOut == 1)
                return false;
            if (GetLineGameKind() == GameKind::kSchafkopf && CountFreeTricks(seat) >= 2 &&
                held == 2 && trumpsOut == 1)
                return false;
        }
        if (!EvaluateTrumpLead(false, kTrumpGroup))
            return false;
        // With two tricks left, leading the only trump now would leave none for the last trick,
        // where the special card can score.
        if (CountTricksLeft() == 2 && TrumpCount(seat) == 1 && keepsLastTrump())
            return false;
        if (IsSeatToMoveAbove15() && seat == declarer)
            return LeadFromSureTrumpRun(seat);
        return PlayHighestOfGroup(seat, kTrumpGroup);
    }
    if (SumCounts(seats[seat], 4) != 1)
        return false;
    // When even the lowest trump is a master, the answer of PlaySureWinner is final: if it plays
    // nothing, the highest trump is not tried either.
    if (IsMaster(seat, TrumpAt(seat, 0)))
        return PlaySureWinner(mover, true);
    if (IsSeatToMoveAbove5() && PlaySureWinner(mover, true))
        return true;
    if (TrumpCount(seat) == 1 && keepsLastTrump())
        return false;
    return PlayHighestOfGroup(seat, kTrumpGroup);
}

// Leads the lowest card of the declarer's run of sure trumps, keeping the higher ones. With five
// trumps and a run of two, k is 5 - 2 = 3, the lower of the top two. A run longer than the holding
// is cut to it, which gives k = 0. The -1 stands in the partner's place, so no partner is counted
// in.
bool ComputerPlayer::LeadFromSureTrumpRun(int seat) {
    if (!IsSeat(seat) || seat != declarer)
        return false;
    int run = 0;
    int partners = 0;
    CountSureTrumpsWithPartner(seat, -1, &run, &partners);
    const int held = TrumpCount(seat);
    if (run < 1 || held == 0)
        return false;
    return PlayTrumpAt(seat, held - (run < held ? run : held), Reason(ReasonCode::Highest));
}

// Applies to a single trump that is also a sure trick, and just while the trump group is still
// endangered. A Heart Ten that a second one could beat is held back. Stronger seats also keep a
// trump worth less than 10 points unless their party is strong in trumps.
bool ComputerPlayer::LeadLastTrump(int seat) {
    if (TrumpCount(seat) != 1 || CountSureTricksInGroup(seat, kTrumpGroup) != 1)
        return false;
    const int trump = TopTrump(seat);
    if (IsCardPlayed(trump, false) ||
        (trump == kHeartTen && SecondHeartTenWins() && IsHeartTenTop(&gameType)) ||
        !IsGroupEndangered(kTrumpGroup))
        return false;
    if (IsSeatToMoveAbove5() && GetCardPoints(trump) < 10 && !IsPartyStrongInTrumps())
        return false;
    return PlayHighestOfGroup(seat, kTrumpGroup);
}

bool ComputerPlayer::LeadTrumpIfNoOpponents(int seat, bool plain) {
    const int held = TrumpCount(seat);
    if (ListedOpponentCount() > 0 || held == 0)
        return false;
    // A low lead would give away the lowest trump, so with several trumps it is refused when that
    // card is worth 10 points or more, unless the seat holds an Unter of Schellen or Herz. A
    // single trump, or a call with plain set, skips this test.
    if (!plain && held > 1) {
        const SeatBlock& block = seats[seat];
        const bool lowJack = CopiesInRankMask(block.unterMask, kSuitSchellen) > 0 ||
                             CopiesInRankMask(block.unterMask, kSuitHerz) > 0;
        if (!lowJack && GetCardPoints(TrumpAt(seat, 0)) >= 10)
            return false;
    }
    return PlayLowOfGroup(seat, kTrumpGroup);
}

// Needs two sure tricks, or at least 3 in the second estimate, within the first three tricks. The
// middle trump is tried inside the condition below, so reaching the final return true means it has
// already been played.
bool ComputerPlayer::LeadTrumpEarly(int seat) {
    if (!IsSeat(seat) || trickNumber > 3)
        return false;
    int sure = 0;
    int second = 0;
    int held = 0;
    int fourth = 0;
    EstimateSureTrumpTricks(seat, &sure, &second, &held, &fourth);
    if (sure <= 1 && second <= 2)
        return false;
    // A long and nearly solid holding skips the middle trump: with held 7 and second 6, 6 + 1 >= 7
    // holds and LeadMiddleTrump is not called. The card to beat is then the lowest trump, so
    // nearly any high trump qualifies, masters included.
    if ((held > 6 && second + 1 >= held) || !LeadMiddleTrump(seat, true, false))
        return PlayHighTrumpOver(seat, GetLowestTrump(gameType.trumpSuit, gameType.word), true);
    return true;
}

// The rank (a rank code) and the suits (a bit per suit) of the middle trump to lead.
bool ComputerPlayer::ChooseMiddleTrumpRank(int seat, bool forced, bool lowestFirst, int* rank,
                                           int* suits) {
    const SeatBlock& block = seats[seat];
    const int trumpSuit = gameType.trumpSuit;
    auto holds = [&](int card) {
        for (int k = 0; k < TrumpCount(seat); ++k)
            if (TrumpAt(seat, k) == card)
                return true;
        return false;
    };
    // Returning true lets a case write its test and its choice as one expression. When the test
    // fails, choose is not run and rank and suits keep the caller's values.
    auto choose = [&](int r, int s) {
        *rank = r;
        *suits = s;
        return true;
    };
    const bool suitGame = trumpSuit >= 0 && trumpSuit < 4;
    auto trumpSuitCard = [&](int r) { return suitGame && holds(CardOfRank(trumpSuit, r)); };
    switch (GameBits(gameType.word)) {
    case kWordPureSuitSolo:
        if (trumpSuitCard(kRankKing))
            return choose(kRankKing, 1 << trumpSuit);
        return trumpSuitCard(kRankOber) && choose(kRankOber, 1 << trumpSuit);
    case kWordSuitUnter:
        if (holds(kSchellenUnter))
            return choose(kRankUnter, 1 << kSuitSchellen);
        return trumpSuitCard(kRankKing) && choose(kRankKing, 1 << trumpSuit);
    case kWordSuitOber:
        if (holds(kSchellenOber))
            return choose(kRankOber, 1 << kSuitSchellen);
        return trumpSuitCard(kRankKing) && choose(kRankKing, 1 << trumpSuit);
    // The first listed rank counts for Schellen, the second for Gras and Eichel. Both of those
    // suits go into the mask even if one is held, because LeadMiddleTrump looks for a match in the
    // hand afterwards. The length tests keep the -1 filler from being used as a rank.
    case kWordUnterKing:
    case kWordOberUnter:
    case kWordUnterOber: {
        int ranks[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        int length = 0;
        GetTrumpRanks(gameType.word, ranks, &length);
        if (length >= 1 && holds(CardOfRank(kSuitSchellen, ranks[0])))
            return choose(ranks[0], 1 << kSuitSchellen);
        const int high = (1 << kSuitGras) | (1 << kSuitEichel);
        return length >= 2 &&
               (holds(CardOfRank(kSuitGras, ranks[1])) ||
                holds(CardOfRank(kSuitEichel, ranks[1]))) &&
               choose(ranks[1], high);
    }
    case kWordOberUnterKing: {
        int held = 0;
        for (int s = 0; s < 4; ++s)
            if (CopiesInRankMask(block.unterMask, s) > 0)
                held |= 1 << s;
        return held != 0 && choose(kRankUnter, held);
    }
    default:
        break;
    }
    if (!suitGame)
        return false;
    // Unless forced, the seat must hold at least a quarter as many trumps as are still out: 2 held
    // against 9 out is refused, as 8 < 9, while 3 against 12 goes on.
    if (!forced && TrumpCount(seat) * 4 < CountGroupOut(kTrumpGroup))
        return false;
    bool chosen = false;
    bool jack = false;
    // One held Unter of the three lower suits is enough to allow all three. Which one is led
    // depends on the direction in which LeadMiddleTrump walks the hand.
    const int lowJacks = (1 << kSuitSchellen) | (1 << kSuitHerz) | (1 << kSuitGras);
    for (int s = 0; s < 3 && !chosen; ++s)
        if (CopiesInRankMask(block.unterMask, s) > 0)
            chosen = jack = choose(kRankUnter, lowJacks);
    // The Unter of Eichel comes up when no lower Unter is held and being caught costs nothing. It
    // must also be dispensable for the last trick: both copies held, no score for that trick, or a
    // solo.
    const int clubJacks = CopiesInRankMask(block.unterMask, kSuitEichel);
    if (!chosen && !ClubUnterCaughtScores() && clubJacks > 0 &&
        (clubJacks == 2 || !ClubUnterLastTrickScores() || IsSoloGame()))
        chosen = jack = choose(kRankUnter, 1 << kSuitEichel);
    // An Ober of Schellen or Herz replaces an Unter chosen above, except when the caller wants the
    // lowest middle trump; then the Unter stands. This needs the Heart Ten on top.
    if (!(jack && lowestFirst) && IsHeartTenTop(&gameType) &&
        (holds(kSchellenOber) || holds(kHerzOber)))
        chosen = choose(kRankOber, (1 << kSuitSchellen) | (1 << kSuitHerz));
    return chosen;
}

// Finds the held card that matches the chosen rank and one of the allowed suits. With lowestFirst
// the walk goes up from the lowest trump, otherwise down from the top, so among several matching
// Unters it gives the cheapest or the dearest.
bool ComputerPlayer::LeadMiddleTrump(int seat, bool forced, bool lowestFirst) {
    if (!IsSeat(seat) || TrumpCount(seat) == 0)
        return false;
    int rank = -1;
    int suits = 0;
    if (!ChooseMiddleTrumpRank(seat, forced, lowestFirst, &rank, &suits))
        return false;
    const int held = TrumpCount(seat);
    for (int i = 0; i < held; ++i) {
        const int k = lowestFirst ? i : held - 1 - i;
        const int card = TrumpAt(seat, k);
        if (RankCodeOf(card) == rank && (suits >> SuitOf(card) & 1) != 0)
            return PlayTrumpAt(seat, k, Reason(ReasonCode::MiddleTrump));
    }
    return false;
}

// Judges a trump lead by the four results of EstimateSureTrumpTricks; s1 counts sure tricks and s3
// is the value LeadTrumpEarly reads as held. With listed opponents there must also be a trump out
// and one of them with a void estimate below 10.
bool ComputerPlayer::PlayTrumpByEstimate(int seat, bool strict, bool lenient) {
    if (TrumpCount(seat) == 0)
        return false;
    if (ListedOpponentCount() > 0) {
        bool likelyHolder = false;
        for (int i = 0; i < ListedOpponentCount(); ++i) {
            const int opponent = moverOpponents[i];
            likelyHolder = likelyHolder || (IsSeat(opponent) &&
                                            seatEstimates[opponent].voidEstimate[kTrumpGroup] < 10);
        }
        if (CountGroupOut(kTrumpGroup) == 0 || !likelyHolder)
            return false;
    }
    int s1 = 0;
    int s2 = 0;
    int s3 = 0;
    int s4 = 0;
    EstimateSureTrumpTricks(seat, &s1, &s2, &s3, &s4);
    // One sure trick is the normal demand. strict raises it to two with s4 at most 3, lenient
    // accepts either one sure trick or s4 at most 3; if both are set, strict decides.
    bool ok = s1 >= 1;
    if (strict)
        ok = s1 >= 2 && s4 <= 3;
    else if (lenient)
        ok = s1 >= 1 || s4 <= 3;
    // A shorter holding is refused below four: s3 = 3 against s4 = 4 stops here, s3 = 4 against s4
    // = 6 goes on. Without a sure trick, a top trump worth 10 points or more is not put at risk.
    if ((s4 <= 0 && s3 <= 2) || (s3 < s4 && s3 < 4) || !ok ||
        (s1 == 0 && GetCardPoints(TopTrump(seat)) >= 10))
        return false;
    if (IsSoloGame()) {
        if (s1 == 0 && s3 <= s4)
            return false;
        if (seat == declarer && s4 > 1 && s1 >= 2 && TrumpCount(seat) >= 2)
            return PlaySecondHighestOfGroup(seat, kTrumpGroup);
    }
    return PlayHighestOfGroup(seat, kTrumpGroup);
}

// Wins a trick early so that single Aces can be led while they still run. It acts in the first
// four tricks, outside solos, and not from the last position. The trump suit is skipped in the
// count because its Ace is itself a trump.
bool ComputerPlayer::LeadForPartnerAce(int seat, int card) {
    if (!IsCardArgument(card))
        return false;
    if (!IsSeat(seat) || trickNumber > 4 || !IsSeatToMoveAbove5() || IsSoloGame() ||
        GetTrickPosition(seat) == GetSeatCount() || !CanBeatWithGroup(card) ||
        TrumpCount(seat) == 0)
        return false;
    const SeatBlock& block = seats[seat];
    int oneAce = 0;
    int bothAces = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit)
            continue;
        const int aces = CopiesInRankMask(block.aceMask, suit);
        if (aces == 1 && IsGroupEndangered(suit))
            ++oneAce;
        if (aces == 2)
            ++bothAces;
    }
    // Suits with both Aces do not carry the rule alone; at least one endangered suit with a single
    // Ace is required. They do count below as a reason to take the trick with the highest trump.
    if (oneAce == 0)
        return false;
    const bool toPartner = DoesTrickGoToPartner();
    if (toPartner && IsTrickSafeForPartner())
        return false;
    if (HasWinningTopCard(kTrumpGroup) && (oneAce >= 2 || bothAces > 0))
        return PlayHighestOfGroup(seat, kTrumpGroup);
    if (toPartner && IsTrump(card) && RateCardRole(card) == 3)
        return false;
    const int held = TrumpCount(seat);
    // With the Heart Ten directly above the Ober of Eichel and the seat's party still unknown, the
    // Ober does the work and the Heart Ten stays in hand.
    if (held > 1 && TopTrump(seat) == kHeartTen && IsHeartTenTop(&gameType) &&
        !IsPartyKnown(seat) && TrumpAt(seat, held - 2) == kEichelOber)
        return PlaySecondHighestOfGroup(seat, kTrumpGroup);
    return PlayTopTrumpIfHigh(seat, card);
}

// Leads the highest trump when the partner is known and may still trump. Own and played copies are
// added for the Ace and Ten of Schellen: with two copies, one held and one played make 2, so no
// other hand has one. If both ranks are settled so, the lead has no purpose.
bool ComputerPlayer::PlayTrumpForPartner(int seat) {
    if (!IsSeat(seat) || seats[seat].profile < 6 || IsSoloGame() || !IsPartyKnown(seat) ||
        TrumpCount(seat) == 0)
        return false;
    const SeatBlock& block = seats[seat];
    const int copies = HasTwoCopies() ? 2 : 1;
    const bool acesGone = CopiesInRankMask(block.aceMask, kSuitSchellen) +
                              CopiesInRankMask(playedMasks[kRankAce], kSuitSchellen) ==
                          copies;
    const bool tensGone = CopiesInRankMask(block.tenMask, kSuitSchellen) +
                              CopiesInRankMask(playedMasks[kRankTen], kSuitSchellen) ==
                          copies;
    if (acesGone && tensGone)
        return false;
    const int partner = moverPartners[0];
    if (!IsSeat(partner) || !MayStillTrump(partner) ||
        CountSureTricksInGroup(seat, kTrumpGroup) <= 0)
        return false;
    const int top = TopTrump(seat);
    // Trick numbers start at 1 and the records at 0, so trickNumber - 2 is the trick just
    // finished; in trick 3 that is record 1. If the seat led a trump there that was higher than
    // its present top, it does not continue with a weaker one.
    if (trickNumber >= 3 && trickNumber - 2 < kTrickCount) {
        const TrickRecord& previous = tricks[trickNumber - 2];
        const int led = previous.cards[seat];
        if (previous.leader == seat && IsTrump(led) && IsCardHigher(led, top))
            return false;
    }
    if (SecondHeartTenWins() && IsHeartTenTop(&gameType) && !IsCardPlayed(kHeartTen, false) &&
        top == kHeartTen)
        return false;
    return PlayHighestOfGroup(seat, kTrumpGroup);
}

// Starts from the lowest high trump that beats the card, passing over a Heart Ten that is not
// safe. The master test comes last, on the place finally chosen, and refuses it unless allowMaster
// is set.
bool ComputerPlayer::PlayHighTrumpOver(int seat, int card, bool allowMaster) {
    if (!IsCardArgument(card))
        return false;
    const int held = TrumpCount(seat);
    int found = -1;
    for (int k = 0; k < held && found == -1; ++k) {
        const int trump = TrumpAt(seat, k);
        if (RateCardRole(trump) == 3 && Beats(trump, card) &&
            (trump != kHeartTen || IsHeartTenSafe(seat, kHeartTen)))
            found = k;
    }
    if (found == -1)
        return false;
    // toTop counts the trumps from the found one up to the top. With 2 to 4 of them the choice
    // moves up one place just for a Herz Ober; with 5 to 8 it moves up in any case. Six trumps and
    // found = 1 give toTop 5, so place 2 is played.
    if (!IsSoloGame() && IsSeatToMoveAbove5() && found + 1 < held) {
        const int toTop = held - found;
        if (toTop >= 2 && toTop <= 4 && TrumpAt(seat, found + 1) == kHerzOber)
            ++found;
        else if (toTop >= 5 && toTop <= 8)
            ++found;
    }
    if (!allowMaster && IsMaster(seat, TrumpAt(seat, found)))
        return false;
    return PlayTrumpAt(seat, found, Reason(ReasonCode::HighTrump));
}

// The place (k from the lowest) of the trump the pair walk chooses, or -1.
int ComputerPlayer::FindPairTrump(int seat, int card, bool pairMode) {
    const int held = TrumpCount(seat);
    const bool declaring = seats[seat].inDeclarerParty != 0;
    auto qualifies = [&](int trump) { return RateCardRole(trump) == 3 && Beats(trump, card); };
    int remembered = -1;
    // Walks down from the top while the trumps are worth passing over, then takes the last one
    // passed. In pair mode with masters at places 4 and 3 and none at 2, the walk stops at 2 and
    // answers 3, the cheapest master. If the whole holding is passed over, the answer is -1.
    for (int k = held - 1; k >= 0; --k) {
        const int trump = TrumpAt(seat, k);
        bool goesOn = false;
        bool chooseItself = false;
        if (qualifies(trump)) {
            const bool pairCard = trump == kHeartTen || trump == kEichelOber;
            if (pairMode) {
                goesOn = IsMaster(seat, trump);
            } else if (declaring) {
                // For the declarer's party, trumps with equally many higher cards out are worth
                // the same. If one card above the Ober of Eichel is out and also one above the
                // next trump, the walk goes on; at two it stops and the cheaper equal is played.
                if (pairCard) {
                    goesOn = true;
                    remembered = CountHigherCardsOut(seat, kEichelOber);
                } else {
                    goesOn = remembered != -1 && CountHigherCardsOut(seat, trump) == remembered;
                }
            } else {
                // The other party spares the Heart Ten and the Ober of Eichel and takes the first
                // high trump beneath them.
                goesOn = pairCard;
                chooseItself = !pairCard;
            }
        }
        if (goesOn)
            continue;
        if (chooseItself)
            return k;
        if (k + 1 < held)
            return k + 1;
        return qualifies(trump) ? k : -1;
    }
    return -1;
}

bool ComputerPlayer::PlayHighTrumpPair(int seat, int card, bool pairMode) {
    if (!IsCardArgument(card))
        return false;
    if (TrumpCount(seat) <= 1 || (pairMode && !IsHeartTenSafe(seat, kHeartTen)))
        return PlayTopTrumpIfHigh(seat, card);
    const int k = FindPairTrump(seat, card, pairMode);
    if (k == -1)
        return false;
    const int chosen = TrumpAt(seat, k);
    if (!IsHeartTenSafe(seat, kHeartTen) && chosen == kHeartTen)
        return PlayTopTrumpIfHigh(seat, card);
    return PlayCardIfHeld(seat, chosen, Reason(ReasonCode::HighTrump));
}

bool ComputerPlayer::PlayTopTrumpIfHigh(int seat, int card) {
    if (!IsCardArgument(card))
        return false;
    const int held = TrumpCount(seat);
    if (held == 0 || RateCardRole(TopTrump(seat)) != 3)
        return false;
    int k = held - 1;
    // An unsafe Heart Ten gives way to the next lower trump of the high class; if there is none,
    // nothing is played.
    if (TopTrump(seat) == kHeartTen && !IsHeartTenSafe(seat, kHeartTen)) {
        for (--k; k >= 0 && RateCardRole(TrumpAt(seat, k)) != 3; --k) {
        }
        if (k < 0)
            return false;
    }
    if (IsTrump(card) && IsCardHigher(card, TrumpAt(seat, k)))
        return false;
    return PlayTrumpAt(seat, k, Reason(ReasonCode::HighTrump));
}

bool ComputerPlayer::PlayMiddleTrump(int seat, int card) {
    if (!IsCardArgument(card))
        return false;
    // With more high trumps in hand a high one goes first. Otherwise the lowest middle trump that
    // wins is used; on a plain card every trump wins, so the comparison is skipped.
    if (HasMoreHighTrumps(seat) && PlayHighTrumpOver(seat, card, true))
        return true;
    const bool anyTrump = !IsTrump(card);
    for (int k = 0; k < TrumpCount(seat); ++k) {
        const int trump = TrumpAt(seat, k);
        if (RateCardRole(trump) == 2 && (anyTrump || Beats(trump, card)))
            return PlayTrumpAt(seat, k, Reason(ReasonCode::SafeMiddleTrump));
    }
    return false;
}

// Chooses the order of middle and top trump by what the partner may hold. A count of -1 means
// unknown, and profiles 6 and 7 then fall back on an estimate. With five tricks left and a count
// of 3, 3 + 2 >= 5 holds, and two top places at the partner bring the top trump first.
bool ComputerPlayer::PlayTrumpInEndgame(int seat, int card) {
    if (!IsCardArgument(card))
        return false;
    const int mover = seatToMove;
    if (!IsSeat(mover) || trickNumber < GetEndgameTrick() - 2 || seats[mover].profile < 6 ||
        IsSoloGame())
        return false;
    const int partner = moverPartners[0];
    int count = IsSeat(partner) ? GetSuitCount(partner, kTrumpGroup) : -1;
    if (count == -1 && seats[mover].profile < 8 && IsSeat(partner))
        count = EstimateSuitMaximum(partner, kTrumpGroup);
    if (count == -1)
        return PlayMiddleTrump(mover, card) || PlayTopTrumpIfHigh(seat, card);
    if (count + 2 >= CountTricksLeft() && CountTopTrumpPlaces(partner) >= 2)
        return PlayTopTrumpIfHigh(seat, card) || PlayMiddleTrump(mover, card);
    return PlayMiddleTrump(mover, card) || PlayTopTrumpIfHigh(seat, card);
}

// Goes up from the lowest trump and gives up at the first one outside the small class. Special
// cards are passed over, and so are cards worth 10 or more unless anyPoints is set.
bool ComputerPlayer::PlaySmallTrumpCheap(int seat, bool anyPoints) {
    for (int k = 0; k < TrumpCount(seat); ++k) {
        const int trump = TrumpAt(seat, k);
        if (RateCardRole(trump) != 1)
            return false;
        if (IsSpecialCard(trump))
            continue;
        if (anyPoints || GetCardPoints(trump) < 10)
            return PlayTrumpAt(seat, k, Reason(ReasonCode::SmallTrump));
    }
    return false;
}
