// The rules that decide whether and with which trump a seat takes a trick: trumping a plain
// trick, over-trumping, taking an early trick to lead Aces next, and playing the trump suit's
// cards by their value. Most of the thinking is about the double-deck normal game (the Heart
// Ten on top, two copies of every card); the same rules serve the single-copy lines, which
// they tell apart by GetLineGameKind and HasTwoCopies.
#include "engine/ComputerPlayer.h"

#include "engine/ReasonCodes.h"

namespace {

constexpr int kHerzOber = 13;

} // namespace

// Plays the trump suit's own cards from the dearest downwards, to put points on the trick. With
// flag false the Ace is left out of this walk, though the low play at the end may still reach it.
// Without a proper trump suit only the fallback remains.
bool ComputerPlayer::PlayTrumpSuitByValue(int seat, bool flag) {
    if (!IsSeat(seat))
        return false;
    const int trumpSuit = gameType.trumpSuit;
    auto fallBack = [&] {
        return PlayHeartTenWithTwoTrumps(seat) || PlayLowOfGroup(seat, kTrumpGroup);
    };
    if (trumpSuit == kNoTrumpSuit || trumpSuit < 0 || trumpSuit > 3)
        return fallBack();
    const int held = TrumpCount(seat);
    // In a pure suit solo the walk by value is reached just with one or two trumps, a top worth 10
    // or more and at most one sure trick. Other holdings play low, so that sure or numerous trumps
    // are not spent for points.
    if (GameBits(gameType.word) == kWordPureSuitSolo) {
        const int sure = CountSureTricksInGroup(seat, kTrumpGroup);
        if (sure == 1 && held == 2 && PlayTopTrumpFirstCopy(seat))
            return true;
        if (sure > 1 || GetCardPoints(TopTrump(seat)) < 10 || held >= 3)
            return PlayLowOfGroup(seat, kTrumpGroup);
    }
    // The Ace stays back while the seat may show both Aces of Schellen, or when the partner
    // holds the special pair above it.
    const bool keepAce = CanShowDiamondAces(seat) || !flag ||
                         (specialPairSeat != -1 && specialPairSeat == moverPartners[0]);
    int ranks[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int length = 0;
    GetTrumpRanks(gameType.word, ranks, &length);
    const bool heartTenTop = IsHeartTenTop(&gameType);
    // Step 8 is the Ace, so starting at 7 leaves it out. Ranks that are trumps in their own right
    // are skipped, as is a Heart Ten that ranks on top: they are valued for their strength, not
    // for their points.
    for (int step = keepAce ? 7 : 8; step >= GetLowestRankStep(); --step) {
        const int card = trumpSuit * 8 + step;
        if (IsRankInTrumpList(card, ranks) || (card == kHeartTen && heartTenTop))
            continue;
        for (int k = 0; k < held; ++k)
            if (TrumpAt(seat, k) == card)
                return PlayCardIfHeld(seat, card, Reason(ReasonCode::HighestValuedTrump));
    }
    return fallBack();
}

// The first Heart Ten loses to the second under this rule, so it is brought home while the danger
// is small: from the fourth position, or from the third when the trumps are not endangered. It
// needs exactly two trumps and no Heart Ten counted as played.
bool ComputerPlayer::PlayHeartTenWithTwoTrumps(int seat) {
    if (TrumpCount(seat) != 2 || !SecondHeartTenWins() || !IsHeartTenTop(&gameType) ||
        CopiesInRankMask(seats[seat].tenMask, kSuitHerz) == 0 || IsCardPlayed(kHeartTen, false))
        return false;
    const int position = GetTrickPosition(seat);
    if (position == 4 || (position == 3 && !IsGroupEndangered(kTrumpGroup)))
        return PlayHighestOfGroup(seat, kTrumpGroup);
    return false;
}

// The seats still to play may hold trumps above the seat's: the cheapest trump that beats the
// card, holding special cards back, or a high one from a strong seat.
bool ComputerPlayer::TrumpToWinInDanger(int seat, int card) {
    const int ledGroup = IsSeat(leader) ? GetSuitGroup(trickCards[leader]) : kTrumpGroup;
    const bool ledCalm = ledGroup == kTrumpGroup || !IsGroupEndangered(ledGroup);
    int special = 0;
    // Special points in the trick justify more than the cheapest trump. With a winning top card a
    // sure winner is laid over the trick; without one, profiles from 6 up risk their highest trump
    // if the trick is worth contesting. Both need the led suit to be calm.
    if (GetTrickSpecialPoints(&special)) {
        const bool topWins = HasWinningTopCard(kTrumpGroup);
        if (topWins && ledCalm && OverplayWithSureWinner(seat, kTrumpGroup, card))
            return true;
        if (!topWins && seats[seat].profile >= 6 && IsTrickWorthContesting(nullptr, nullptr) &&
            ledCalm && PlayHighestOfGroup(seat, kTrumpGroup))
            return true;
    }
    const int held = TrumpCount(seat);
    const bool heartTenTop = IsHeartTenTop(&gameType);
    int passed = 0; // the last special card passed over
    for (int k = 0; k < held; ++k) {
        const int trump = TrumpAt(seat, k);
        const int rank = RankCodeOf(trump);
        if (!Beats(trump, card))
            continue;
        // Aces, Tens and Kings would add points to a trick that a later seat may still take, so
        // they are not used here. A Heart Ten on top is exempt, being played for its rank.
        if ((rank == kRankAce || rank == kRankTen || rank == kRankKing) &&
            !(trump == kHeartTen && heartTenTop))
            continue;
        if (IsSpecialCard(trump)) {
            passed = trump;
            continue;
        }
        // A special card passed over earlier goes into a trick without points, where little draws
        // the others to overtrump, provided the seat has at least three trumps, or two with this
        // trump counted as played.
        if (passed != 0 && PointsSoFar() == 0 &&
            (held >= 3 || (held == 2 && IsCardPlayed(trump, false))))
            return PlayCardIfHeld(seat, passed, Reason(ReasonCode::TrumpToWin));
        if (IsSeatToMoveAbove5() && PointsSoFar() >= ScaleCardCount(10) && !IsSoloGame() &&
            TrumpToWinStrongSeat(seat, card))
            return true;
        // Rather than expose the first Heart Ten to the second, the special card passed over takes
        // the trick.
        if (trump == kHeartTen && heartTenTop && SecondHeartTenWins() &&
            !IsCardPlayed(kHeartTen, false) && passed != 0)
            return PlayCardIfHeld(seat, passed, Reason(ReasonCode::TrumpToWin));
        return PlayTrumpAt(seat, k, Reason(ReasonCode::TrumpToWin));
    }
    // A hand whose winning trumps are all Aces, Tens, Kings or special cards ends here without a
    // play, and TrumpToWin hands that answer on.
    return false;
}

// A seat with several trumps above the Ober of Schellen takes a rich trick high.
bool ComputerPlayer::TrumpToWinStrongSeat(int seat, int card) {
    const int mover = seatToMove;
    const int ledGroup = IsSeat(leader) ? GetSuitGroup(trickCards[leader]) : kTrumpGroup;
    // The strongest seats hold back while the led suit is endangered and at most two of its cards
    // have been played.
    if (IsGroupEndangered(ledGroup) && CountPlayedInGroup(ledGroup) <= 2 && IsSeatToMoveAbove15())
        return false;
    const int high = CountHigherInHand(seat, kSchellenOber);
    const int points = PointsSoFar();
    const bool two = HasTwoCopies();
    const int position = GetTrickPosition(seat);
    const int partner = moverPartners[0];
    auto highestIfMaster = [&] {
        return points >= 10 && HasWinningTopCard(kTrumpGroup) &&
               PlayHighestOfGroup(mover, kTrumpGroup);
    };
    // From second position the partner must be the leader or not exist. With two copies three
    // trumps above the Ober of Schellen are needed, since each may meet its twin; with single
    // copies two are enough, or a winning top trump and 10 points.
    if (position == 2 && IsPartyKnown(seat) && (partner == -1 || partner == leader)) {
        if (two)
            return high >= 3 && PlayTopTrumpIfHigh(mover, card);
        if (high >= 2 && PlayTopTrumpIfHigh(mover, card))
            return true;
        return highestIfMaster();
    }
    // From third position the points decide how high to go. The top trump is tried from 15 points
    // with two copies and from 8 with single ones; below that, or if it fails, a high trump just
    // over the card is used.
    if (position == 3) {
        if (two) {
            if (high < 3)
                return false;
            return (points >= 15 && PlayTopTrumpIfHigh(mover, card)) ||
                   PlayHighTrumpOver(seat, card, true);
        }
        if (high >= 2 && ((points >= 8 && PlayTopTrumpIfHigh(mover, card)) ||
                          PlayHighTrumpOver(seat, card, true)))
            return true;
        return highestIfMaster();
    }
    // Other positions are left to the cheapest trump of TrumpToWinInDanger.
    return false;
}

// Nobody after the seat can take the trick from a trump, or the trumps are not in danger: the
// trump suit's card of the most points that wins, else the cheapest trump that beats the card.
bool ComputerPlayer::TrumpToWinByValue(int seat, int card) {
    const bool keepAce = CanShowDiamondAces(seat) || seat == diamondAcesSeat;
    const int trumpSuit = gameType.trumpSuit;
    const bool cardIsTrump = IsTrump(card);
    if (trumpSuit >= 0 && trumpSuit < 4 && GameBits(gameType.word) != kWordPureSuitSolo) {
        int ranks[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        int length = 0;
        GetTrumpRanks(gameType.word, ranks, &length);
        for (int step = keepAce ? 7 : 8; step >= GetLowestRankStep(); --step) {
            const int x = trumpSuit * 8 + step;
            // The steps go down in strength, so once a card of the trump suit fails to beat the
            // trick the lower ones fail too, and the search can stop. On a plain card every trump
            // wins and this test is not needed.
            if (cardIsTrump && !Beats(x, card))
                break;
            // Besides the ranks that are trumps by themselves, the strongest seats pass over a
            // master, which will still win a later trick.
            if (IsRankInTrumpList(x, ranks) || (x == kHeartTen && IsHeartTenTop(&gameType)) ||
                (IsSeatToMoveAbove15() && IsMaster(seat, x)))
                continue;
            for (int k = 0; k < TrumpCount(seat); ++k)
                if (TrumpAt(seat, k) == x)
                    return PlayTrumpAt(seat, k, Reason(ReasonCode::HighestValuedTrump));
        }
    }
    // Answering false lets TrumpToWin go on to its own walk from the lowest trump.
    return false;
}

// Takes the trick in one of three ways, in this order: carefully when an opponent still plays and
// trumps are endangered, then with a card of value, then with the cheapest trump that wins. The
// first way is final, so its false is not followed by the others. flag marks the trick as worth a
// strong trump.
bool ComputerPlayer::TrumpToWin(int seat, int card, bool flag) {
    if (!IsCardArgument(card))
        return false;
    if (!IsSeat(seat) || !CanBeatWithGroup(card) || TrumpCount(seat) == 0)
        return false;
    if (IsOpponentStillToPlay() && IsGroupEndangered(kTrumpGroup))
        return TrumpToWinInDanger(seat, card);
    if (TrumpToWinByValue(seat, card))
        return true;
    const bool keepAce = CanShowDiamondAces(seat) || seat == diamondAcesSeat;
    int special = 0;
    const int points = PointsSoFar();
    bool rich = GetTrickSpecialPoints(&special) || points >= ScaleCardCount(9) || flag;
    // A stronger seat that is not playing for its partner may also count the trick as rich when
    // its party is strong in trumps. In fourth position this takes more than 5 points and one
    // further sign: over two higher cards out, over 8 points, or an announcement.
    if (!rich && !playForPartner && IsSeatToMoveAbove5()) {
        if (GetTrickPosition(seat) != 4)
            rich = IsPartyStrongInTrumps();
        else if (points > 5 &&
                 (CountHigherCardsOut(seat, card) > 2 || points > 8 || IsAnnouncedByParty(seat)))
            rich = IsPartyStrongInTrumps();
    }
    const int held = TrumpCount(seat);
    bool aceKept = false;
    for (int k = 0; k < held; ++k) {
        const int trump = TrumpAt(seat, k);
        if (!Beats(trump, card))
            continue;
        if (trump == kSchellenAce && keepAce) {
            aceKept = true;
            continue;
        }
        // The Ober of Eichel and masters are spent just on a rich trick, in a solo, from at most
        // two trumps, or when the group has more than one sure trick. A poor trick leaves them in
        // hand and the walk goes on.
        if (rich || IsSoloGame() || (trump != kEichelOber && !IsMaster(seat, trump)) || held <= 2 ||
            CountSureTricksInGroup(seat, kTrumpGroup) > 1)
            return PlayTrumpAt(seat, k, Reason(ReasonCode::TrumpToWin));
    }
    // The Ace of Schellen was passed over to be kept, but it is used when no other trump would do.
    return aceKept && PlayCardIfHeld(seat, kSchellenAce, Reason(ReasonCode::TrumpToWin));
}

bool ComputerPlayer::TrumpToWinPlain(int seat, int card) {
    return TrumpToWin(seat, card, false);
}

// The trump play of the normal game when the seat can take the trick: with many Obers it
// over-trumps, unless the special cards still out make the last trick worth keeping a trump
// for. Answers whether it played; lowestIsTen tells the later steps that the seat's lowest
// trump is a Ten.
bool ComputerPlayer::FollowInTrumpMain(int seat, int card, bool* lowestIsTen) {
    const SeatBlock& block = seats[seat];
    const int copies = HasTwoCopies() ? 2 : 1;
    // A special card counts as settled when its rule is not played, or when own and played copies
    // make up all of them, so that no other hand can still bring one to the last trick.
    const bool acesSettled = !DiamondAceLastTrickScores() ||
                             CopiesInRankMask(block.aceMask, kSuitSchellen) +
                                     CopiesInRankMask(playedMasks[kRankAce], kSuitSchellen) ==
                                 copies;
    const bool jacksSettled = !ClubUnterLastTrickScores() ||
                              CopiesInRankMask(block.unterMask, kSuitEichel) +
                                      CopiesInRankMask(playedMasks[kRankUnter], kSuitEichel) ==
                                  copies;
    if (DoesTrickGoToPartner())
        return false;
    // Heart Tens are counted with the Obers as top trumps; two Obers and one Heart Ten reach the
    // three needed here.
    const int obers = block.oberCount + CopiesInRankMask(block.tenMask, kSuitHerz);
    if (obers >= 3) {
        if (GetTrickPosition(seatToMove) == 4 && TrumpToWinPlain(seat, card))
            return true;
        // While a last-trick special card is out, a trump above the Unter of Eichel is kept.
        if (!jacksSettled && TrumpToWinPlain(seat, Beats(kEichelUnter, card) ? kEichelUnter : card))
            return true;
        if (jacksSettled && !acesSettled && TrumpToWinPlain(seat, card))
            return true;
    } else {
        // With fewer than three top trumps, the Unters of Gras and Eichel help to reach four in
        // all, for example two Obers and two such Unters, and the trick must already be above the
        // Unter of Herz.
        const int highJacks = CopiesInRankMask(block.unterMask, kSuitGras) +
                              CopiesInRankMask(block.unterMask, kSuitEichel);
        if (IsCardHigher(card, kHerzUnter) && highJacks + obers >= 4 && TrumpToWinPlain(seat, card))
            return true;
    }
    const int held = TrumpCount(seat);
    // A Ten as the lowest trump would be lost by playing low, so a held Unter that beats the card
    // is reason enough to take the trick. lowestIsTen is written just on this path and must be
    // false beforehand.
    if (held >= 2 && RankCodeOf(TrumpAt(seat, 0)) == kRankTen) {
        *lowestIsTen = true;
        for (int k = 1; k < held; ++k) {
            const int trump = TrumpAt(seat, k);
            if (RankCodeOf(trump) == kRankUnter && Beats(trump, card))
                return TrumpToWinPlain(seat, card);
        }
    }
    return false;
}

// When the partner is meant to take the trick: a low trump, a special card or the Ace of
// Schellen for the partner.
bool ComputerPlayer::FollowInTrumpWithPartner(int seat, bool lowestIsTen) {
    const int held = TrumpCount(seat);
    // If the trick is already the partner's, or the seat is not helping one, or more than six
    // trumps are held, nothing special is offered and a low trump does.
    if (DoesTrickGoToPartner() || !playForPartner || held > 6)
        return PlayLowOfGroup(seat, kTrumpGroup);
    const int partner = moverPartners[0];
    if (IsSeatToMoveAbove5()) {
        const int top = IsSeat(partner) ? EstimateTopCard(partner, kTrumpGroup) : 0;
        const int next = NextSeat(seat);
        // A gift to the partner needs a partner who can take the trick. It is refused when the
        // estimated top card is no master from here, or when the next seat is an opponent
        // estimated to have the same top. An unknown partner gives top 0.
        if ((top == kHeartTen && lowestIsTen) || !IsMaster(seat, top) ||
            (next != partner && EstimateTopCard(next, kTrumpGroup) == top))
            return PlayLowOfGroup(seat, kTrumpGroup);
    }
    int mask = 0;
    // With at most four trumps left there are few chances to place a special card, so it goes now
    // if the moment is right.
    if (held <= 4 && ShouldPlaySpecialNow(&mask))
        return PlaySpecialCardOfKind(seat, GetLowestTrump(gameType.trumpSuit, gameType.word),
                                     mask) ||
               PlayLowOfGroup(seat, kTrumpGroup);
    if (CopiesInRankMask(seats[seat].aceMask, kSuitSchellen) > 0 &&
        PlayIfHeldPointLead(seat, kSchellenAce))
        return true;
    return PlayLowOfGroup(seat, kTrumpGroup);
}

bool ComputerPlayer::FollowInTrumpTail(int seat) {
    // In third position just one seat follows, so the belief about that seat decides. From 41 up
    // it gets points from the trump suit, with the Ace held back by the false. From 0 up the Ace
    // of Schellen may go when the lower of two trumps is a special card.
    if (IsSeatToMoveAbove5() && GetTrickPosition(seat) == 3) {
        const int belief = GetPartyBelief(seat, NextSeat(seat));
        if (belief >= 41 && PlayTrumpSuitByValue(seatToMove, false))
            return true;
        if (TrumpCount(seat) == 2 && !IsSoloGame() && DiamondAceCaughtScores() &&
            IsSpecialCard(TrumpAt(seat, 0)) && belief >= 0 &&
            PlayIfHeldPointLead(seat, kSchellenAce))
            return true;
    }
    return PlayLowOfGroup(seat, kTrumpGroup);
}

bool ComputerPlayer::FollowInTrumpNormalGame(int seat, int card) {
    if (!IsCardArgument(card))
        return false;
    if (!IsSeat(seat) || TrumpCount(seat) == 0)
        return false;
    // Against a Heart Ten or a trump Ober above that of Schellen, overtaking is not considered;
    // like solos and cards the seat cannot beat, these go straight to the tail.
    const bool highCard =
        (RankCodeOf(card) == kRankOber && IsTrump(card) && card != kSchellenOber) ||
        card == kHeartTen;
    if (IsSoloGame() || highCard || !CanBeatWithGroup(card))
        return FollowInTrumpTail(seat);
    bool lowestIsTen = false;
    if (FollowInTrumpMain(seat, card, &lowestIsTen))
        return true;
    return FollowInTrumpWithPartner(seat, lowestIsTen);
}

// Looks first for a short holding whose highest trump should be played at once, then for a trick
// worth taking to lead Aces, and at last follows by the normal rules. The order matters because
// the last step nearly always finds a card.
bool ComputerPlayer::FollowInTrump(int seat, int card, bool flag) {
    if (!IsCardArgument(card))
        return false;
    if (!IsSeat(seat))
        return false;
    const int held = TrumpCount(seat);
    if (flag && !playForPartner && !DoesTrickGoToPartner()) {
        // With two trumps the higher one goes if it wins and the lower one has at most three
        // higher cards out against it.
        if (held == 2) {
            const int lower = TrumpAt(seat, 0);
            const int higher = TrumpAt(seat, 1);
            if (Beats(higher, card) &&
                (CountHigherCardsOut(seat, lower) <= 3 || !IsCardPlayed(higher, false)))
                return PlayHighestOfGroup(seat, kTrumpGroup);
        } else if (held == 3 || held == 4) {
            const int sure = CountSureTricksInGroup(seatToMove, kTrumpGroup);
            if (sure >= 3)
                return PlayHighestOfGroup(seat, kTrumpGroup);
            // This is the trump just under the sure ones: with four trumps and one sure trick it
            // is place 4 - 1 - 1 = 2. sure is below 3 here, so the place cannot fall under 0.
            const int below = TrumpAt(seat, held - 1 - sure);
            const int higher = CountHigherCardsOut(seat, below);
            // Clearing the way pays when the sure trumps can draw what stands above the next one.
            // With sure 2, one or two higher cards out will do; with sure 1, none may be out; with
            // sure 0 the test cannot hold.
            if (below != 0 && !Beats(below, card) &&
                (higher == sure - 1 || (higher == sure && sure >= 2)))
                return PlayHighestOfGroup(seat, kTrumpGroup);
        }
    }
    return TakeTrickForAces(seat, card) || FollowInTrumpNormalGame(seat, card);
}

// Counts plain suits with exactly one Ace in hand and none played, since such an Ace is best led
// before others run out of the suit. It stops after the fifth trick, and leaves the partner's
// tricks alone unless contestTrick is set.
bool ComputerPlayer::TakeTrickForAces(int seat, int card) {
    if (!IsCardArgument(card))
        return false;
    if (!IsSeat(seat) || trickNumber >= 6 || (!contestTrick && DoesTrickGoToPartner()) ||
        TrumpCount(seat) == 0)
        return false;
    int aceSuits = 0;
    for (int suit = 0; suit < 4; ++suit)
        if (suit != gameType.trumpSuit && CopiesInRankMask(seats[seat].aceMask, suit) == 1 &&
            CopiesInRankMask(playedMasks[kRankAce], suit) == 0)
            ++aceSuits;
    // Profiles repeat in groups of five: 1 and 6 give style 1, 8 gives style 3. One Ace suit is
    // enough for styles 1 and 2, the others need two.
    const int style = (seats[seatToMove].profile - 1) % 5 + 1;
    if (aceSuits < 2 && (style >= 3 || aceSuits == 0))
        return false;
    if (IsTrump(card)) {
        if (GetTrickPosition(seatToMove) == 4)
            return TrumpToWin(seat, card, true);
        if (!contestTrick)
            return TrumpToWinPlain(seat, card);
        if (!CanBeatWithGroup(card))
            return false;
    } else {
        // When the plain trick need not be fought for, the lowest trump is passed as the card to
        // beat, so the normal rules treat the trumping as following in trumps.
        const int ledGroup = IsSeat(leader) ? GetSuitGroup(trickCards[leader]) : -1;
        if (!contestTrick || ledGroup < 0 || IsGroupEndangered(ledGroup))
            return FollowInTrumpNormalGame(seat, GetLowestTrump(gameType.trumpSuit, gameType.word));
    }
    return TakeTrickForAcesWith(seat, card, aceSuits);
}

// The trump that takes the trick for the Ace leads: near the top with two Ace suits and a sure
// trump trick, else the lowest Ober that is enough.
bool ComputerPlayer::TakeTrickForAcesWith(int seat, int card, int aceSuits) {
    const SeatBlock& block = seats[seat];
    const int held = TrumpCount(seat);
    const int top = TopTrump(seat);
    const bool heartTenTop = IsHeartTenTop(&gameType);
    int i = held - 1;
    // Starts one place below a Heart Ten that the second one could still beat, if there is another
    // trump to use.
    if (top == kHeartTen && heartTenTop && SecondHeartTenWins() &&
        !IsCardPlayed(kHeartTen, false) && held >= 2)
        --i;
    const bool cardIsTrump = IsTrump(card);
    if (aceSuits >= 2 && CountSureTricksInGroup(seat, kTrumpGroup) > 0) {
        // While the party is unknown, the Ober of Eichel can replace the Heart Ten. With two Heart
        // Tens at places 4 and 3 and the Ober at 2, starting from 4 the step of two leads to it.
        if (IsSeatToMoveAbove5() && top == kHeartTen && heartTenTop && held >= 2 && !IsSoloGame() &&
            !IsPartyKnown(seat)) {
            if (i >= 1 && TrumpAt(seat, i - 1) == kEichelOber &&
                IsCardPlayed(TrumpAt(seat, i), false))
                --i;
            else if (i >= 2 && CopiesInRankMask(block.tenMask, kSuitHerz) == 2 && held >= 3 &&
                     TrumpAt(seat, i - 2) == kEichelOber)
                i -= 2;
        }
    } else if (!IsSoloGame()) {
        // Comparing codes works as a bound here because the codes of one rank rise by 8 from suit
        // to suit. A bound of 0 lets every Ober through.
        auto lowestOber = [&](int bound) {
            for (int k = 0; k < held; ++k) {
                const int trump = TrumpAt(seat, k);
                if (RankCodeOf(trump) == kRankOber && trump >= bound &&
                    (!cardIsTrump || Beats(trump, card)))
                    return k;
            }
            return -1;
        };
        const int ledGroup = IsSeat(leader) ? GetSuitGroup(trickCards[leader]) : -1;
        int found = -1;
        // Up to four cards played in the led suit, few seats should be able to overtrump, so any
        // Ober is enough.
        if (!cardIsTrump && ledGroup >= 0 && CountPlayedInGroup(ledGroup) <= 4) {
            found = lowestOber(0);
        } else {
            const int style = (seats[seatToMove].profile - 1) % 5 + 1;
            // The bound rises with what is at stake and in hand: Gras if the seat has an Ober of
            // Gras or Eichel, Herz for a rich trick or styles from 3 up, else Schellen.
            int bound = kSchellenOber;
            if (CopiesInRankMask(block.oberMask, kSuitGras) > 0 ||
                CopiesInRankMask(block.oberMask, kSuitEichel) > 0)
                bound = kGrasOber;
            else if (PointsSoFar() >= ScaleCardCount(10) || style >= 3)
                bound = kHerzOber;
            found = lowestOber(bound);
        }
        // Without a fitting Ober the place chosen at the start stays, at or near the top.
        if (found != -1)
            i = found;
    }
    // The steps above may have moved to a weaker trump, so the final place is checked against the
    // card once more.
    if (i < 0 || (cardIsTrump && !Beats(TrumpAt(seat, i), card)))
        return false;
    return PlayTrumpAt(seat, i, Reason(ReasonCode::TakeForAces));
}

// Acts on a plain trick that is contested, whose best card is no master and whose suit is
// endangered. The strongest seats first try to win it with points from the trump suit; the general
// trumping rules come after.
bool ComputerPlayer::RuffEndangeredSuit(int seat, int card) {
    if (!IsSeat(seat) || !IsSeat(leader) || seat == leader || !IsCardCode(card))
        return false;
    const int ledGroup = GetSuitGroup(trickCards[leader]);
    if (ledGroup == kTrumpGroup || IsTrump(card) || IsMaster(seat, card) || !contestTrick ||
        !IsGroupEndangered(ledGroup))
        return false;
    if (IsSeatToMoveAbove15() && PlayTrumpSuitByValue(seat, true))
        return true;
    return PlayTrumpOnTrick(seat, card);
}

// held - sure is the number of trumps that are not sure tricks. On an opponent's trick the highest
// is played if all are sure; three trumps with two sure ones are left alone. On the partner's
// trick one unsure trump is allowed, but an opponent must still play and the trick be at risk.
bool ComputerPlayer::OvertrumpWithFewTrumps(int seat, int card) {
    if (!IsCardArgument(card))
        return false;
    const int held = TrumpCount(seat);
    if (held == 0 || held > 3 || !CanBeatWithGroup(card))
        return false;
    const int sure = CountSureTricksInGroup(seat, kTrumpGroup);
    if (DoesTrickGoToPartner()) {
        if (!IsOpponentStillToPlay() || held - sure > 1 || IsTrickSafeForPartner())
            return false;
        return PlayHighestOfGroup(seat, kTrumpGroup);
    }
    if (held - sure <= 0)
        return PlayHighestOfGroup(seat, kTrumpGroup);
    if (held == 2 && sure == 1)
        return PlayTopTrumpFirstCopy(seat);
    return false;
}

// Takes the trick when own and partner's sure trumps together exceed two, such as 2 + 1, in second
// or third position. It matters just while special cards that can be caught are still unsettled.
bool ComputerPlayer::TrumpWithPartnerSupport(int seat, int group, int card) {
    if (!IsCardArgument(card))
        return false;
    if (!IsSeat(seat) || seats[seatToMove].profile <= 5 || group != kTrumpGroup ||
        ListedOpponentCount() < 1 || !contestTrick || !IsOpponentStillToPlay() ||
        !CanBeatWithGroup(card) || AreCaughtSpecialsSettled(seat))
        return false;
    int own = 0;
    int partners = 0;
    CountSureTrumpsWithPartner(seat, moverPartners[0], &own, &partners);
    const int position = GetTrickPosition(seatToMove);
    if ((position == 2 || position == 3) && own + partners > 2)
        return TrumpToWinPlain(seat, card);
    return false;
}

bool ComputerPlayer::PlayTrumpOnTrick(int seat, int card) {
    if (!IsSeat(seat) || !IsCardCode(card) || TrumpCount(seat) == 0)
        return false;
    const int group = GetSuitGroup(card);
    const int shown = diamondAcesSeat;
    // Two tricks before the end, an opponent's side that showed the Aces of Schellen may still
    // have one to save, so the seat trumps as high as it can if that seat has already played.
    if (shown != -1 && shown != moverPartners[0] && !IsCardPlayed(kSchellenAce, true) &&
        CountTricksLeft() == 2 && PlaysBefore(shown)) {
        if (group == kTrumpGroup && (TrumpToWinPlain(seat, card) || TryToTakeTrick(seat, card)))
            return true;
        if (PlayHighestOfGroup(seat, kTrumpGroup))
            return true;
    }
    const bool toPartner = DoesTrickGoToPartner();
    if (!toPartner && group == kTrumpGroup)
        return TrumpToWinPlain(seatToMove, card) || PlayLowOfGroup(seat, kTrumpGroup);
    const int position = GetTrickPosition(seat);
    // The last seat has nobody after it, so 1 is used there to avoid dividing by zero.
    const int after = GetSeatCount() - position == 0 ? 1 : GetSeatCount() - position;
    const int out = CountGroupOut(group);
    const int played = CountPlayedInGroup(group);
    const bool last = position == GetSeatCount();
    // Early in the suit, while enough cards are out for every seat after this one to follow.
    if (played <= 2 || static_cast<float>(out) / static_cast<float>(after) > 2.01f) {
        if (contestTrick && !(played <= position && IsSeatToMoveAbove5()) &&
            PlayLowOfGroup(seat, kTrumpGroup))
            return true;
        int mask = 0;
        if (ShouldPlaySpecialNow(&mask) &&
            PlaySpecialCardOfKind(seat, GetLowestTrump(gameType.trumpSuit, gameType.word), mask))
            return true;
        return PlayTrumpSuitByValue(seat, true);
    }
    const bool plain = group != kTrumpGroup;
    // One place before the end, the partner still to play must be the last seat, so points are put
    // on the trick for the party.
    if (plain && IsSeatToMoveAbove5() && position == GetSeatCount() - 1 && IsPartnerStillToPlay() &&
        PlayTrumpSuitByValue(seat, true))
        return true;
    // The partner has the trick, but later seats may trump it. From 10 points in second position,
    // or the scaled 15 in third, it is secured with a stronger trump.
    if (toPartner && plain && contestTrick && IsSeatToMoveAbove5() &&
        (out == 0 || !IsGroupEndangered(group))) {
        const int points = PointsSoFar();
        if (position == 2 && points >= 10 &&
            (PlayHighTrumpOver(seat, card, true) || LeadMiddleTrump(seat, true, false)))
            return true;
        if (position == 3 && points >= ScaleCardCount(15) && PlayHighTrumpOver(seat, card, true))
            return true;
    }
    if (IsSeatToMoveAbove15() && last && PlayTrumpSuitByValue(seat, true))
        return true;
    if (LeadMiddleTrump(seat, false, true))
        return true;
    // With one trump still out somewhere and no partner behind, the seat brings its points in now.
    // In Skat the walk without the Ace is tried first.
    if (!last && !IsPartnerStillToPlay() && CountGroupOut(kTrumpGroup) == 1 &&
        !IsGroupEndangered(kTrumpGroup) && !HasWinningTopCard(kTrumpGroup)) {
        if (GetLineGameKind() == GameKind::kSkat && PlayTrumpSuitByValue(seat, false))
            return true;
        if (PlayTrumpSuitByValue(seat, true))
            return true;
    }
    return PlayTrumpOnTrickByDryRun(seat, card);
}

// Asks the low-trump play in a dry run of its own, then plays its card unless that card is
// worth 10 points or more: then a high trump over the card, or nothing. Inside an outer dry
// run the replay only records the choice as well.
bool ComputerPlayer::PlayTrumpOnTrickByDryRun(int seat, int card) {
    // A result of 0 means that the low play found nothing. Otherwise place and reason hold its
    // choice, so the real play repeats exactly that card. Masters may replace a dear card just
    // above the scaled 15 points.
    const int mover = seatToMove;
    int place = -1, reason = -1;
    const int low =
        DryRunCard(mover, [&] { return PlayLowOfGroup(seat, kTrumpGroup); }, &place, &reason);
    if (!low)
        return false;
    if (GetCardPoints(low) >= 10)
        return PlayHighTrumpOver(seat, card, PointsSoFar() > ScaleCardCount(15));
    return PlayRuleCard(mover, place, reason);
}

// Weighs the number of own trumps n against the higher ones still out, h over the top trump and h2
// over the next, to see whether spending a trump pays. Where tail stays false the seat keeps its
// trumps and other rules decide.
bool ComputerPlayer::PlayTrumpUnderRisk(int seat, int card) {
    if (!IsSeat(seat) || !IsSeat(leader) || seat == leader || !IsSeatToMoveAbove15() ||
        !IsCardCode(card))
        return false;
    const int ledGroup = GetSuitGroup(trickCards[leader]);
    if (ledGroup == kTrumpGroup)
        return false;
    const int cardGroup = GetSuitGroup(card);
    // same means that the card to beat is of the led suit, so nobody has trumped yet; otherwise
    // the seat must be able to overtrump.
    const bool same = cardGroup == ledGroup;
    if ((!same && !CanBeatWithGroup(card)) || IsTrickSafeForPartner())
        return false;
    const bool danger = GetTrickPosition(seatToMove) == GetSeatCount() ||
                        IsGroupEndangered(ledGroup) || (!same && !IsGroupEndangered(cardGroup));
    const int n = TrumpCount(seat);
    if (n == 0)
        return false;
    const int top = TopTrump(seat);
    const int h = CountHigherCardsOut(seat, top);
    const int h2 = n >= 2 ? CountHigherCardsOut(seat, TrumpAt(seat, n - 2)) : 0;
    const bool two = HasTwoCopies();
    const GameKind kind = GetLineGameKind();
    bool tail = false;
    // A single trump with two or more above it is weak and goes at once. With one above it, or
    // with an unplayed twin in the double deck, the tail decides.
    if (n == 1) {
        if (h >= 2)
            return PlayTrumpAt(seat, 0, Reason(ReasonCode::SmallTrumpOvertrumped));
        tail = h == 1 || (two && !IsCardPlayed(top, false));
    } else if (n == 2 && !two && (kind == GameKind::kSkat || kind == GameKind::kSchafkopf)) {
        // The points of the lower trump tip the balance: a King worth 4 goes on with one higher
        // trump out but not with two, a Ten in both cases. None or at least three out go on
        // regardless.
        const int lower = GetCardPoints(TrumpAt(seat, 0));
        tail = h == 0 || (h == 1 && lower >= 4) || (h == 2 && lower > 4) || h >= 3;
    } else if (n == 2 && !two) {
        tail = h == 0 || h >= 3;
    } else if (n <= 3) {
        // Here are three trumps, or two in the double deck. Skat accepts three higher cards out if
        // the trick is not yet trumped, but needs four to overtrump; the other games need four
        // either way.
        if (kind != GameKind::kSkat)
            tail = h > 3;
        else
            tail = h > 2 && (same || h != 3);
    } else {
        tail = h > 3 && h2 > 4;
    }
    return tail && PlayTrumpUnderRiskTail(seat, card, same, danger, n);
}

bool ComputerPlayer::PlayTrumpUnderRiskTail(int seat, int card, bool same, bool danger,
                                            int trumps) {
    // On a trick already trumped, a single trump that wins anyway is kept for later. Otherwise
    // TrumpToWin is told that the trick is rich, so it may spend strong trumps too.
    if (!same) {
        if (trumps == 1 && HasWinningTopCard(kTrumpGroup))
            return false;
        return TrumpToWin(seat, card, true);
    }
    // Outside Skat a middle trump makes overtrumping harder and is tried first. A card of value
    // follows just if danger is set.
    if (GetLineGameKind() != GameKind::kSkat && PlayMiddleTrump(seat, card))
        return true;
    return danger && PlayTrumpSuitByValue(seat, true);
}
