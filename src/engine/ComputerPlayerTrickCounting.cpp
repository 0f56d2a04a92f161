// Counting tricks and weighing trumps before a card is chosen: losers and free tricks, the sure
// tricks of a group, the class of a trump, whether the party holds the trumps and whether a
// group is in danger from the seats still to play. Nothing here changes the game object, except
// that the null-game check rebuilds the declarer's group evaluation and partner lists.
#include "engine/ComputerPlayer.h"

#include <cstdlib>

#include "engine/EngineServices.h"

namespace {

// The null game's rank order: 7, 8, 9, Ten, Jack, Queen, King, Ace as rank steps.
constexpr int kNullRankOrder[8] = {1, 2, 3, 7, 4, 5, 6, 8};
// Headroom for the sum of the seats' trump maximums. With 10 trumps unplayed, the maximums count
// as tight enough to judge by only while they add up to less than 12.
constexpr float kTrumpMaximumFactor = 1.2f;

// Expects bits already reduced by GameBits, as both callers pass them. The words accepted here
// share one ranking of trumps in RateCardRole; another word needs its own case there, or its cards
// rate 0.
bool IsNormalGameBits(GameTypeWord bits) {
    return bits == 0 || bits == kWordNormal || bits == kWordSuitSolo || bits == kWordMarriage ||
           bits == kWordYou;
}

} // namespace

// Answers in percent how likely the mover's sure cards exhaust the group. Sure cards that match or
// outnumber the cards out settle it at 100; otherwise the number of seats that may still hold the
// group picks the estimate. No sure card, or a bad seat or group, gives 0.
float ComputerPlayer::SureTricksChance(int group) {
    const int mover = seatToMove;
    if (!IsSeat(mover) || group < 0 || group >= kGroupCount)
        return 0.0f;
    const int column = (gameType.word & kModSoloChoice) != 0 ? 2 : 0;
    const int sure = seats[mover].groupEval[group][column];
    if (sure < 1)
        return 0.0f;
    const int out = CountGroupOut(group);
    const int open = CountOpenSeats(group);
    if (sure >= out)
        return 100.0f;
    switch (open) {
    // A single holder has every card out, and here sure is smaller than out, so the sure cards
    // cannot draw them all. The mover is then covered only when its whole holding in the group is
    // sure.
    case 1:
        return sure == seats[mover].groupCount[group] ? 100.0f : 0.0f;
    case 2:
        return GetTwoHandSplit(out, sure);
    case 3:
        return GetThreeHandSplit(out, sure);
    default:
        return 100.0f;
    }
}

// Walks each plain suit from the top and counts the unplayed higher cards the seat lacks. Holding
// Ace and King with two cards out and the Ten unplayed, the Ace makes taken 1, the Ten is a loser
// and the King makes taken 2: result 1. With only the Ten out, the Ace already brings taken up to
// out, and the result is 0.
int ComputerPlayer::CountPlainLosers(int seat) {
    if (!IsSeat(seat))
        return 0;
    const SeatBlock& block = seats[seat];
    const int copies = HasTwoCopies() ? 2 : 1;
    int losers = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == gameType.trumpSuit || block.groupCount[suit] == 0)
            continue;
        const int out = CountGroupOut(suit);
        if (out <= 0)
            continue;
        const int start = GetGroupStart(seat, suit);
        int place = GetGroupEnd(seat, suit);
        // Each held card met draws one card of the suit from the others, so once taken reaches out
        // the remaining low cards have nothing left to lose to.
        int taken = 0;
        // From the Ace down: rank steps 8 (Ace), 7 (Ten), 6 (King) ... 1 (7).
        for (int step = 8; step >= 1 && place >= start && taken < out; --step) {
            const int card = suit * 8 + step;
            if (IsTrump(card))
                continue; // a trump rank is no card of the suit
            // Played copies must not count as losers. In a two-copy game, with one copy held and
            // the other played, the first pass matches the hand and the second uses up playedLeft.
            int playedLeft = CopiesInRankMask(playedMasks[RankCodeOf(card)], suit);
            for (int copy = 0; copy < copies && place >= start && taken < out; ++copy) {
                if (block.hand[place] == card) {
                    ++taken;
                    --place;
                } else if (playedLeft > 0) {
                    --playedLeft;
                } else {
                    ++losers;
                }
            }
        }
    }
    return losers;
}

// Tricks left that neither a trump nor a sure plain card covers. With 5 tricks left, 3 trumps and
// one sure trick in each of two suits the result is 0; it turns negative when the seat holds more
// than it needs. The leader is judged by another evaluation column than a seat that follows.
int ComputerPlayer::CountFreeTricks(int seat) {
    if (!IsSeat(seat))
        return 0;
    const SeatBlock& block = seats[seat];
    const int column = seat == leader ? 2 : 0;
    int free = CountTricksLeft() - block.groupCount[kTrumpGroup];
    for (int suit = 0; suit < 4; ++suit)
        free -= block.groupEval[suit][column];
    return free;
}

// Returns the lowest suit in which the count of sure cards differs from the count of cards held.
// An empty suit evaluated at 0 is passed over, and -1 stands both for no such suit and for a bad
// seat.
int ComputerPlayer::FindChangedSuit(int seat) {
    if (!IsSeat(seat))
        return -1;
    for (int suit = 0; suit < 4; ++suit)
        if (seats[seat].groupEval[suit][0] != seats[seat].groupCount[suit])
            return suit;
    return -1;
}

// Demands three things of the leader: its trumps outlast those out, trumps and sure plain cards
// fill the remaining tricks exactly, and no plain suit has a loser. With no trump out the first
// test falls away.
bool ComputerPlayer::CanTakeRestWithTrumps(int seat) {
    if (!IsSeat(seat) || seat != leader || CountTricksLeft() <= 1)
        return false;
    const int out = CountGroupOut(kTrumpGroup);
    const int ownCard = trickCards[seat];
    if (out != 0) {
        if (GetLineGameKind() == GameKind::kSkat && (gameType.word & kSkatGameMask) == 0x400)
            return false;
        // The leader's card may already lie in the trick and so be gone from the hand. A trump
        // there still draws one round, hence the extra 1.
        const int sure = CountSureTricksInGroup(seat, kTrumpGroup) +
                         (IsCardCode(ownCard) && IsTrump(ownCard) ? 1 : 0);
        if (sure < out)
            return false;
    }
    // A card already led covers one of the tricks left. With 4 tricks left, 2 trumps and 1 sure
    // plain card in hand, CountFreeTricks gives 1 and the led card brings it to 0.
    const int free = CountFreeTricks(seat) - (IsCardCode(ownCard) ? 1 : 0);
    if (free != 0)
        return false;
    return CountPlainLosers(seat) == 0;
}

// Asks, for a leader playing against the declarer, whether the declarer's suits are low enough to
// stay under every card still missing. A suit of 7 and 9 passes: the 7 pays for the missing 8. A
// suit of 8 and 9 fails at once, because the missing 7 finds nothing to pay with.
bool ComputerPlayer::CheckNullGameSuits() {
    const int mover = seatToMove;
    if (!IsSeat(mover) || mover != leader || mover == declarer || !IsSeat(declarer))
        return false;
    const int seat = declarer;
    // Both calls work on the declarer, not on the mover, and nothing below puts the earlier state
    // back. Code that runs after this check must not count on the lists it had before.
    BuildGroupEvaluation(seats[seat], gameType.trumpSuit, gameType.word, seat, true);
    AnalysePartners(seat);
    const SeatBlock& block = seats[seat];
    for (int suit = 0; suit < 4; ++suit) {
        if (block.groupCount[suit] == 0)
            continue;
        const int out = CountGroupOut(suit);
        // place moves on only when the card matches, so the declarer's hand must lie in the rank
        // order of kNullRankOrder, with the Ten between 9 and Jack.
        int place = GetGroupStart(seat, suit);
        const int end = GetGroupEnd(seat, suit);
        int taken = 0;
        for (int i = 0; i < 8 && place <= end && taken < out; ++i) {
            const int card = suit * 8 + kNullRankOrder[i];
            if (block.hand[place] == card) {
                ++taken;
                ++place;
            } else if (CopiesInRankMask(playedMasks[RankCodeOf(card)], suit) == 0) {
                // taken is the stock of low cards not yet used up. Each lower card that is neither
                // held nor played costs one of them, and an empty stock means the declarer can be
                // forced to win.
                if (taken <= 0)
                    return false;
                --taken;
            }
        }
    }
    return true;
}

// Sorts a trump into class 3 (high), 2 or 1, with 0 for no card or a game word without a case. It
// does not test for trump: in a normal game a plain card falls through to 1, so callers should
// pass trumps.
int ComputerPlayer::RateCardRole(int card) {
    if (!IsCardCode(card))
        return 0;
    const int suit = SuitOf(card);
    const int rank = RankCodeOf(card);
    const int step = RankStepOf(card);
    const bool highRank = rank == kRankTen || rank == kRankAce;
    const GameTypeWord bits = GameBits(gameType.word);
    if (IsNormalGameBits(bits)) {
        if (rank == kRankOber || (card == kHeartTen && IsHeartTenTop(&gameType)))
            return 3;
        // Once a seat is recorded in diamondAcesSeat, the Schellen Ace rises to the top class; the
        // special top card follows only if specialPairSeat is set too.
        if (diamondAcesSeat != -1 &&
            (card == kSchellenAce || (specialPairSeat != -1 && card == GetSpecialTopCard())))
            return 3;
        return rank == kRankUnter ? 2 : 1;
    }
    switch (bits) {
    case kWordPureSuitSolo:
        if (step == 1 || step == 2 || step == 7 || step == 8)
            return 3;
        return step == 5 || step == 6 ? 2 : 1;
    // One rank alone is trump in these solos, so the suit by itself decides the class.
    case kWordUnterSolo:
    case kWordOberSolo:
    case kWordKingSolo:
        if (suit == kSuitEichel)
            return 3;
        if (suit == kSuitHerz || suit == kSuitGras)
            return 2;
        if (suit == kSuitSchellen)
            return 1;
        SysBeep(1);
        return 0;
    case kWordSuitUnter:
    case kWordSuitOber: {
        const int top = bits == kWordSuitUnter ? kRankUnter : kRankOber;
        if (rank == top)
            return suit == kSuitSchellen ? 2 : 3;
        return highRank ? 2 : 1;
    }
    // With two trump ranks, the lower rank stays in class 1 except in Eichel, which ranks level
    // with the Schellen card of the upper rank.
    case kWordUnterKing:
    case kWordUnterOber:
    case kWordOberUnter: {
        const int top = bits == kWordOberUnter ? kRankOber : kRankUnter;
        if (rank == top)
            return suit == kSuitSchellen ? 2 : 3;
        return suit == kSuitEichel ? 2 : 1;
    }
    case kWordOberUnterKing:
        if (rank == kRankOber)
            return 3;
        if (rank == kRankUnter)
            return 2;
        if (rank == kRankKing)
            return 1;
        SysBeep(1);
        return 0;
    default:
        return 0;
    }
}

// A stricter scale for normal games: where RateCardRole puts each Ober in class 3 and each Unter
// in class 2, only the cards named here keep a raised class and the rest drop to 1. Other games
// use the common scale.
int ComputerPlayer::RateCardRoleFine(int card) {
    if (!IsNormalGameBits(GameBits(gameType.word)))
        return RateCardRole(card);
    if (card == kHeartTen && IsHeartTenTop(&gameType))
        return 3;
    if (diamondAcesSeat != -1 &&
        (card == kSchellenAce || (specialPairSeat != -1 && card == GetSpecialTopCard())))
        return 3;
    // Codes are suit * 8 + step, so 13 and 21 are step 5 of suits 1 and 2. Below, 5 is step 5 of
    // suit 0 and 20 is step 4 of suit 2.
    if (card == 13 || card == 21 || card == kEichelOber)
        return 3;
    if (card == 5 || card == 20 || card == kEichelUnter)
        return 2;
    return 1;
}

// Trumps the mover can spend without exposing a card whose capture scores. With 6 trumps, among
// them one trump-suit Ace and one Eichel Unter, and both scoring rules on, the result is 4. In a
// solo nothing is held back.
int ComputerPlayer::CountFreeTrumps() {
    const int mover = seatToMove;
    if (!IsSeat(mover))
        return 0;
    const SeatBlock& block = seats[mover];
    int free = block.groupCount[kTrumpGroup];
    if (IsSoloGame())
        return free;
    const int trumpSuit = gameType.trumpSuit;
    if (DiamondAceCaughtScores() && trumpSuit >= 0 && trumpSuit < 4)
        free -= CopiesInRankMask(block.aceMask, trumpSuit);
    if (ClubUnterCaughtScores())
        free -= CopiesInRankMask(block.unterMask, kSuitEichel);
    return free;
}

// Relies on the trumps lying in ascending order: from the first one that card does not beat, the
// rest up to the end count as higher. If that is place 6 and the group ends at 8, the result is 3.
// A card that is no trump gives -1, not 0.
int ComputerPlayer::CountHigherInHand(int seat, int card) {
    if (!IsSeat(seat) || !IsCardCode(card) || !IsTrump(card))
        return -1;
    const int start = GetGroupStart(seat, kTrumpGroup);
    const int end = GetGroupEnd(seat, kTrumpGroup);
    for (int place = start; place <= end; ++place)
        if (!IsCardHigher(card, seats[seat].hand[place]))
            return end - place + 1;
    return 0;
}

// Compares the seat's class 3 trumps with an average share of those in the other hands, which are
// read directly. It needs at least two of its own.
bool ComputerPlayer::HasMoreHighTrumps(int seat) {
    if (!IsSeat(seat) || seats[seat].profile < 6 || IsSoloGame())
        return false;
    auto highTrumps = [&](int s) {
        int count = 0;
        for (int p = GetGroupStart(s, kTrumpGroup); p <= GetGroupEnd(s, kTrumpGroup); ++p)
            count += RateCardRole(seats[s].hand[p]) == 3 ? 1 : 0;
        return count;
    };
    const int own = highTrumps(seat);
    if (own <= 1)
        return false;
    int others = 0;
    for (int s = 0; s < GetSeatCount(); ++s)
        if (s != seat)
            others += highTrumps(s);
    // The division drops the remainder. With 2 own and 7 elsewhere the share is 2, so styles 1 and
    // 2 accept the tie while 3 and 4 refuse it.
    switch (ProfileStyle(MoverProfile())) {
    case 1:
    case 2:
        return own >= others / 3;
    case 3:
    case 4:
        return own > others / 3;
    default:
        return false;
    }
}

// True when trumps cover each trick from the current one on: with 10 cards per hand, trick 8 needs
// 3 trumps.
bool ComputerPlayer::HasEnoughTrumpsLeft() {
    return IsSeat(seatToMove) &&
           seats[seatToMove].groupCount[kTrumpGroup] >= GetCardsPerHand() - trickNumber + 1;
}

// Goes down from the group's highest card, counting those that too few cards out can beat. A card
// that fails this test can still extend the count when no listed opponent is expected to beat it;
// the first one that an opponent may beat ends the walk.
int ComputerPlayer::CountSureTricksInGroup(int seat, int group) {
    if (!IsSeat(seat) || group < 0 || group >= kGroupCount)
        return 0;
    const SeatBlock& block = seats[seat];
    // Up to this many higher cards out are tolerated. A negative value must become 0, or not even
    // the highest card would pass the test.
    const int allowance = trumpsAbovePartnerCard > 0 ? trumpsAbovePartnerCard : 0;
    // A Heart Ten that the other copy may still beat is sure only when no opponent can.
    const bool heartTenAtRisk = SecondHeartTenWins() && GetTrickPosition(seat) != 4 &&
                                IsHeartTenTop(&gameType) &&
                                CopiesInRankMask(playedMasks[kRankTen], kSuitHerz) +
                                        CopiesInRankMask(block.tenMask, kSuitHerz) !=
                                    2;
    int sure = 0;
    // Stays set for the rest of the walk, so that an opponent's Heart Ten also ends the count
    // below a Heart Ten at risk.
    bool heart = false;
    const int start = GetGroupStart(seat, group);
    for (int place = GetGroupEnd(seat, group); place >= start; --place) {
        const int card = block.hand[place];
        if (CountHigherCardsOut(seat, card) <= allowance) {
            if (!(card == kHeartTen && heartTenAtRisk)) {
                ++sure;
                continue;
            }
            heart = true;
        }
        // The estimates below use the mover's opponent and partner lists, whatever seat was
        // passed. Without opponents, or for the declarer, only the unbroken run of sure cards
        // counts.
        if (ListedOpponentCount() == 0 || seat == declarer)
            break;
        bool ends = false;
        for (int i = 0; i < ListedOpponentCount() && !ends; ++i) {
            const int opponent = moverOpponents[i];
            if (!IsSeat(opponent))
                continue;
            // A maximum of -1 gives nothing to rely on and ends the walk. A maximum of 0 means
            // this opponent cannot beat the card, so the next one is asked.
            const int most = EstimateSuitMaximum(opponent, group);
            if (most == -1) {
                ends = true;
            } else if (most > 0) {
                const int top = EstimateTopCard(opponent, group);
                if (group == kTrumpGroup)
                    ends =
                        (IsCardCode(top) && IsCardHigher(top, card)) || (heart && top == kHeartTen);
                else
                    ends = top > card;
            }
        }
        if (ends)
            break;
        // The card itself is not certain here, so the trick is credited only if the first partner
        // may hold the group or, with no partner listed, if the parties are known.
        if (moverPartners[0] != -1)
            sure += EstimateSuitMaximum(moverPartners[0], group) > 0 ? 1 : 0;
        else
            sure += ArePartiesKnown() ? 1 : 0;
    }
    if (sure == 0) {
        // The test against 0 keeps empty hand places from matching when the wanted card is 0.
        auto held = [&](int wanted) {
            int count = 0;
            for (int p = 0; p < kHandPlaces; ++p)
                count += block.hand[p] == wanted && wanted != 0 ? 1 : 0;
            return count;
        };
        if (seat == specialPairSeat)
            sure = held(GetSpecialTopCard());
        // Schellen Aces lose this standing when another seat holds the special pair.
        if (seat == diamondAcesSeat && (specialPairSeat == -1 || specialPairSeat == seat))
            sure += held(kSchellenAce);
    }
    return sure;
}

// Looks for an opponent who may hold more than trumpCount trumps while more than trumpCount higher
// cards are out. One card over the limit is enough only for small numbers: trumpCount 1 with 2
// higher gives true, trumpCount 2 with 3 higher gives false, and 4 higher gives true again.
bool ComputerPlayer::MayBeOvertrumped(int card, int trumpCount) {
    const int mover = seatToMove;
    if (!IsSeat(mover))
        return false;
    int higher = -1;
    for (int i = 0; i < 3; ++i) {
        const int opponent = moverOpponents[i];
        if (!IsSeat(opponent) || EstimateSuitMaximum(opponent, kTrumpGroup) <= trumpCount)
            continue;
        // The count does not depend on the opponent, so it is worked out once, and only if some
        // opponent qualifies.
        if (higher == -1)
            higher = CountHigherCardsOut(mover, card);
        if (higher > trumpCount)
            return higher <= 2 || higher > trumpCount + 1;
    }
    return false;
}

// Decides on a trump lead in two ways: with sure trumps, by the chance that they draw the rest,
// measured against a bar set by the profile; without them, and only if the caller allows it, by
// whether a partner's trumps outnumber an opponent's average share.
bool ComputerPlayer::EvaluateTrumpLead(bool allowWithoutSureTricks, int group) {
    const int mover = seatToMove;
    if (!IsSeat(mover) || group != kTrumpGroup)
        return false;
    const SeatBlock& block = seats[mover];
    const int profile = block.profile;
    int sure = block.groupEval[group][0];
    // Past the middle of the hand, with a partner known, the mover's own share of the sure trumps
    // replaces the stored evaluation.
    if (IsSeatToMoveAbove5() && moverPartners[0] != -1 && trickNumber > GetCardsPerHand() / 2) {
        int own = 0;
        int partners = 0;
        CountSureTrumpsWithPartner(mover, moverPartners[0], &own, &partners);
        sure = own;
    }
    const int out = CountGroupOut(kTrumpGroup);
    const int opponents = ListedOpponentCount();
    if (sure > 0) {
        if (sure > out)
            return true;
        if (opponents == 0)
            return false;
        // With one neighbour certainly void, the other defender may hold all the trumps out, more
        // than the declarer's sure ones can draw.
        if (GetLineGameKind() == GameKind::kSkat && mover == declarer && sure < out &&
            (seatEstimates[NextSeat(mover)].voidEstimate[kTrumpGroup] == 100 ||
             seatEstimates[PreviousSeat(mover)].voidEstimate[kTrumpGroup] == 100))
            return false;
        const int open = CountOpenSeats(kTrumpGroup);
        int openOpponents = 0;
        for (int i = 0; i < opponents; ++i)
            if (IsSeat(moverOpponents[i]) &&
                seatEstimates[moverOpponents[i]].voidEstimate[kTrumpGroup] < 35)
                ++openOpponents;
        float chance = 100.0f;
        if (open == 3) {
            chance = GetThreeHandSplit(out, sure);
        } else if (open == 2) {
            chance = GetTwoHandSplit(out, sure);
        } else if (open == 1 && openOpponents != 0) {
            // sure above out has already returned true, so equality is the best case left. One
            // opponent holding all the trumps must be drawn completely.
            if ((IsSoloGame() && mover != declarer) || openOpponents == 1)
                chance = sure == out ? 100.0f : 0.0f;
            else
                chance = sure >= out || sure == block.groupCount[kTrumpGroup] ? 100.0f : 0.0f;
        }
        int percent = static_cast<int>(chance);
        // Long trumps behind the sure ones earn a bonus: 2 sure, a third column of 4 and a chance
        // of 50 give 65.
        if (sure >= 2 && block.groupEval[group][2] >= sure + 2)
            percent += 15;
        // If some listed opponent is probably out of trumps, each bar drops by 10.
        if (openOpponents == moverOpponentCount)
            return PassesThreshold(profile, static_cast<float>(percent), 65, 70, 70, 75);
        return PassesThreshold(profile, static_cast<float>(percent), 55, 60, 60, 65);
    }
    if (!allowWithoutSureTricks || !IsSeatToMoveAbove5() || opponents == 0)
        return false;
    int best = 0;
    for (int i = 0; i < 2; ++i) {
        const int partner = moverPartners[i];
        if (!IsSeat(partner))
            continue;
        const int count = GetSuitCount(partner, kTrumpGroup);
        if (count > best) {
            best = count;
            continue;
        }
        const int likely = EstimateSuitCount(partner, kTrumpGroup);
        // Takes the likely count plus a third of the gap to the maximum: likely 2 and maximum 5
        // give 3. With 7 trumps out and two opponents, the final test is then (7 - 3) / 2 = 2 < 3,
        // which favours the lead.
        const int guess = likely + (EstimateSuitMaximum(partner, kTrumpGroup) - likely) / 3;
        if (guess > best)
            best = guess;
    }
    // The listed opponents share the trumps the partners do not hold; there is at least one.
    return (out - best) / opponents < best;
}

// Tries the evidence from strongest to weakest: an announcement by the party, the trumps of each
// member against the average per holder, their maximums, and last the mover's own trumps. The
// first convincing sign returns true, but some tests also end the search with false.
bool ComputerPlayer::IsPartyStrongInTrumps() {
    const int mover = seatToMove;
    if (!IsSeat(mover))
        return false;
    const SeatBlock& block = seats[mover];
    std::int16_t party[3] = {-1, -1, -1};
    GetPartyList(block.inDeclarerParty != 0, party);
    for (const std::int16_t seat : party) {
        if (!IsSeat(seat))
            continue;
        int kind = -1;
        int level = -1;
        FindAnnouncement(seat, &kind, &level);
        if (kind == -1)
            continue;
        // Level 10 counts only early: with 12 cards per hand the limit is 16 / 3 = 5, so at least
        // 6 tricks must be left. Other levels count throughout.
        if (level != 10 || CountTricksLeft() > (GetCardsPerHand() + 4) / 3)
            return true;
    }
    const int trumps = block.groupCount[kTrumpGroup];
    // The mover is added by hand when it has trumps. The zero test that follows also protects the
    // divisions by holders further down.
    const int holders = CountOpenSeats(kTrumpGroup) + (trumps > 0 ? 1 : 0);
    if (holders == 0)
        return false;
    const int out = CountGroupOut(kTrumpGroup);
    if (IsSeatToMoveAbove5() && out == 0 && trumps > 0)
        return true;
    // How far above the average a member must be. With 12 trumps among 4 holders the average is 3,
    // so 5 are needed, or 4 once the margin drops to 1.
    int margin = 2;
    if (IsSeatToMoveAbove15() && HasWinningTopCard(kTrumpGroup)) {
        if (mover != leader && trumps == 1 && out == 1)
            return false;
        margin = 1;
    }
    const int total = out + trumps;
    for (const std::int16_t seat : party)
        if (IsSeat(seat) && GetSuitCount(seat, kTrumpGroup) >= total / holders + margin)
            return true;
    int maximumSum = 0;
    for (int seat = 0; seat < GetSeatCount(); ++seat)
        maximumSum += EstimateSuitMaximum(seat, kTrumpGroup);
    if (static_cast<float>(maximumSum) < static_cast<float>(total) * kTrumpMaximumFactor)
        for (const std::int16_t seat : party)
            if (IsSeat(seat) && EstimateSuitMaximum(seat, kTrumpGroup) >= total / holders + 3)
                return true;
    if (!IsSeatToMoveAbove5())
        return false;
    if (out == 1 && trumps > 1)
        return mover == leader || (IsSeatToMoveAbove15() && HasWinningTopCard(kTrumpGroup));
    if (GetLineGameKind() == GameKind::kSchafkopf && GameBits(gameType.word) == kWordNormal &&
        block.inDeclarerParty != 0 && mover != partyLists[0]) {
        // Played and held trumps together must reach 4, so 1 played and 3 held passes; after that
        // enough must still be in hand.
        if (playedCounts[mover][kTrumpGroup] + trumps < 4)
            return false;
        return trumps >= (IsSeatToMoveAbove15() ? 2 : 3);
    }
    return false;
}

// Works in two stages. The void estimates of the seats after the mover first decide whether there
// is danger at all; then the cards out, the seats still to play and the kind of game can cancel or
// confirm it. A seat that fails the IsSeatToMoveAbove5 test stops after the first stage.
bool ComputerPlayer::IsGroupEndangered(int group) {
    const int mover = seatToMove;
    if (!IsSeat(mover) || !IsSeat(leader) || group < 0 || group >= kGroupCount)
        return false;
    const int seatCount = GetSeatCount();
    bool danger = false;
    bool opponentSeen = false;
    if (group == kTrumpGroup) {
        // A seat is a threat while its void estimate lies below this bound. A valuable trick makes
        // the mover more careful: 15 grows to 23 for 11 points or more, and to 33 if special
        // points are at stake too.
        int bound = 15;
        if (mover != leader && !IsSoloGame()) {
            if (CountTrickPoints(false) >= 11)
                bound += 8;
            int extra = 0;
            if (GetTrickSpecialPoints(&extra))
                bound += 10;
        }
        int knownVoid = 0;
        if (IsSeatToMoveAbove15())
            for (int s = 0; s < seatCount; ++s)
                if (s != mover && seatEstimates[s].voidEstimate[kTrumpGroup] == 100)
                    ++knownVoid;
        // Only one other seat can still have trumps, so any estimate short of certain void counts
        // as a threat.
        if (seatCount - knownVoid == 2 && seatEstimates[mover].voidEstimate[kTrumpGroup] != 100)
            bound = 100;
        // Stops at the leader, who has already played, so the last seat of the trick finds no
        // threat here. The counter n guarantees an end even if the leader is never met.
        for (int s = NextSeat(mover), n = 0; s != leader && n < seatCount; s = NextSeat(s), ++n) {
            const bool below = std::abs(seatEstimates[s].voidEstimate[kTrumpGroup]) < bound;
            if (IsMoverOpponent(s)) {
                opponentSeen = true;
                danger = danger || below;
            } else if (!IsMoverPartner(s)) {
                // A seat whose party is not known threatens like an opponent, but does not set
                // opponentSeen.
                danger = danger || below;
            }
        }
    } else {
        // Works the other way round from trumps: danger holds at first, and a single opponent
        // still to play whose estimate reaches 15 clears it.
        danger = true;
        for (int s = NextSeat(mover), n = 0; s != leader && n < seatCount; s = NextSeat(s), ++n) {
            if (!IsMoverOpponent(s))
                continue;
            opponentSeen = true;
            danger = danger && std::abs(seatEstimates[s].voidEstimate[group]) < 15;
        }
    }
    if (!danger)
        return false;
    if (!IsSeatToMoveAbove5())
        return true;
    const int out = CountGroupOut(group);
    if (out <= 0)
        return false;
    const int after = seatCount - GetTrickPosition(mover);
    const bool plain = group != kTrumpGroup;
    const bool full =
        plain || GetLineGameKind() == GameKind::kDoppelkopf || seats[mover].inDeclarerParty != 0;
    const int trumps = seats[mover].groupCount[kTrumpGroup];
    if (full) {
        if (GetLineGameKind() != GameKind::kSkat) {
            if (after == 3) {
                if (out <= 1)
                    return IsSeatToMoveAbove15() && out == 1 && trumps > 1
                               ? HasWinningTopCard(kTrumpGroup)
                               : false;
            } else if (plain && after >= out) {
                return false;
            }
        } else {
            const GameTypeWord skat = gameType.word & kSkatGameMask;
            if (skat == 2 || skat == 0x400) {
                const bool leadsTrump = mover == leader && !plain;
                const bool declarerShort =
                    IsSeat(declarer) && seats[declarer].groupCount[group] < 2;
                if (!leadsTrump && (mover == declarer || declarerShort)) {
                    const int partner = moverPartners[0];
                    if ((partner == -1 || MayHoldGroup(partner, group)) && after >= out)
                        return false;
                    if (out > 1)
                        return true;
                }
            } else if (plain) {
                // Half the trumps out, rounded up, is set against the mover's own. With 4 out, 2
                // own trumps leave 0 and the group is in danger; 3 leave 1, and the next test
                // answers false.
                if (out == after && trumps - (CountGroupOut(kTrumpGroup) + 1) / 2 <= 0)
                    return true;
                if (after >= out)
                    return false;
            }
        }
    }
    if (ArePartiesKnown()) {
        if (!opponentSeen)
            return false;
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const int s = moverOpponents[i];
            if (IsSeat(s) && s != mover && IsCardCode(trickCards[s]))
                continue; // already played to this trick
            if (s == -1 || GetSuitCount(s, group) == 0)
                ++count;
            else
                --count;
        }
        return count != moverOpponentCount;
    }
    // With the parties unknown, the cases outside full need more cards out than seats to play: 3
    // out with 2 seats behind is danger, 2 out is not.
    return full || after < out;
}
