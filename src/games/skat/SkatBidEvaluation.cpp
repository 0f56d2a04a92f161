// How a strong computer seat judges its Skat hand: each of the four suit games and Grand is
// rated from counts of the seat's block (trumps, Aces, Tens, Jacks, sure tricks per suit) into a
// class, 8 strongest to 32 (bid only cautiously), and the best candidate becomes the contract
// the seat bids for. The rules are a fixed decision table; the thresholds are the table's own.
#include <cmath>

#include "games/skat/SkatBidEvaluation.h"

#include "games/skat/SkatCards.h"
#include "games/skat/SkatRulesPlayer.h"

namespace {

// A rating of this class means the game is not bid. EvaluateBid skips such a candidate, whatever
// word stands beside it.
constexpr int kNoClass = 0;
constexpr int kCautiousClass = 32;
// Jack bits of the rank masks (the low bit of each suit's pair).
constexpr int kClubBit = 0x40;
constexpr int kSpadeBit = 0x10;
constexpr int kHeartBit = 0x04;
constexpr int kDiamondBit = 0x01;

// Suits run from 0 (diamonds) to 3 (clubs), two mask bits apart: suit 2 gives 1 << 4 = 0x10, the
// same bit as kSpadeBit. A number outside 0..3, such as the trump group's under Grand, gives 0 and
// so matches nothing in a mask.
int SkatSuitBit(int suit) {
    return suit >= 0 && suit < 4 ? 1 << (2 * suit) : 0;
}

} // namespace

// --- counts of the block ---

int SkatRulesPlayer::CountPlainSuitsHeld(int seat) {
    // This reads the seat's own block in seats, while the other counts take a block as argument.
    // ReadFacts mixes both, so its block must be that seat's block or the facts will not fit
    // together.
    if (!IsSeat(seat))
        return 0;
    int held = 0;
    for (int g = 0; g < 4; ++g)
        held += seats[seat].groupCount[g] > 0;
    return held;
}

// A suit without its Ace counts with its full length, a suit with the Ace not at all. Lengths 3,
// 2, 0, 1 with the Ace in the first suit give 3.
int SkatRulesPlayer::CountAcelessCards(const SeatBlock& block) {
    int n = 0;
    for (int g = 0; g < 4; ++g)
        if (!(block.aceMask & SkatSuitBit(g)))
            n += block.groupCount[g];
    return n;
}

// Rates what the seat holds below the Ace, taking just the highest such honour of a suit: Ten and
// King together add 10, not 14, and King and Queen add 4.
int SkatRulesPlayer::CountSideHonourPoints(const SeatBlock& block) {
    int points = 0;
    for (int g = 0; g < 4; ++g) {
        // Empty suits and suits whose second evaluation figure is not zero add nothing, whatever
        // honours they hold.
        if (block.groupCount[g] <= 0 || block.groupEval[g][1] != 0)
            continue;
        if (block.tenMask & SkatSuitBit(g))
            points += 10;
        else if (block.kingMask & SkatSuitBit(g))
            points += 4;
        else if (block.oberMask & SkatSuitBit(g))
            points += 3;
    }
    return points;
}

// Estimates the cards a seat may lose in the plain suits. Without the Ace the whole suit counts as
// lost. With it, a lone Ace loses none, Ace and Ten lose none, Ace-King-7 loses 1 and Ace-8-7
// loses 2.
int SkatRulesPlayer::CountSideLosers(const SeatBlock& block) {
    int losers = 0;
    for (int g = 0; g < 4; ++g) {
        const int n = block.groupCount[g];
        const bool ace = block.aceMask & SkatSuitBit(g);
        const bool ten = block.tenMask & SkatSuitBit(g);
        if (!ace)
            losers += n;
        else if (n == 2 || n >= 5)
            losers += ten ? 0 : 1;
        else if (n == 3 || n == 4)
            losers += ten ? 0 : (block.kingMask & SkatSuitBit(g)) ? 1 : 2;
    }
    return losers;
}

// Works out the multiplier of the game value: the unbroken run of Jacks held, or missing, from
// clubs down, plus one for the game. Clubs and spades without hearts give 2 + 1 = 3; spades alone
// means without one, so 1 + 1 = 2. Trumps below the Jacks are not looked at, so 5 is the highest
// result.
int SkatRulesPlayer::CountJackFigure(const SeatBlock& block) {
    const bool with = block.unterMask & kClubBit;
    int run = 0;
    for (int bit : {kClubBit, kSpadeBit, kHeartBit, kDiamondBit}) {
        // The run ends at the first Jack whose state differs from that of the club Jack, so one
        // loop serves both "with" and "without".
        if (((block.unterMask & bit) != 0) != with)
            break;
        ++run;
    }
    return run + 1;
}

// Counts side suits of exactly four cards that lack the King. It depends on block.bid.trumpSuit,
// so the bid must already name the game being rated.
int SkatRulesPlayer::CountWeakFourCardSuits(const SeatBlock& block) {
    int weak = 0;
    for (int g = 0; g < 4; ++g)
        weak += g != block.bid.trumpSuit && block.groupCount[g] == 4 &&
                !(block.kingMask & SkatSuitBit(g));
    return weak;
}

// Gives a rough point score for Grand, the Jacks first and then suit by suit. EvaluateBid uses it
// as a last resort and compares it with 4.5: the three highest Jacks (4.0) and a lone Ace (1.0)
// make 5.0 and pass.
double SkatRulesPlayer::RateGrandStrength(const SeatBlock& block) {
    // The mask is cut down to the four Jack bits so that the comparisons below can test for exact
    // combinations.
    const int jacks = block.unterMask & (kClubBit | kSpadeBit | kHeartBit | kDiamondBit);
    int J = 0;
    for (int bit : {kClubBit, kSpadeBit, kHeartBit, kDiamondBit})
        J += (jacks & bit) != 0;
    double r;
    // The order matters: the named combinations come before the plain count of two. The last case
    // takes none, one or three Jacks without both black ones, so clubs, hearts and diamonds give
    // 1.5 + 0.5 = 2.0.
    if (J == 4)
        r = 5.0;
    else if (jacks == (kClubBit | kSpadeBit | kHeartBit))
        r = 4.0;
    else if (jacks == (kClubBit | kSpadeBit | kDiamondBit))
        r = 3.6;
    else if (jacks == (kClubBit | kSpadeBit))
        r = 2.5;
    else if (J == 2)
        r = 2.0;
    else
        r = J * 0.5 + ((jacks & kClubBit) ? 0.5 : 0.0);
    for (int suit = 0; suit < 4; ++suit) {
        // The suit's cards without its Jack, and its lowest card.
        int n = 0;
        int lowest = 0;
        // The cards are counted from the hand itself, because the block's group counts follow
        // whichever game was evaluated last. Empty places fail IsCardCode, and Jacks are left out
        // since they were scored above.
        for (std::uint8_t card : block.hand)
            if (IsCardCode(card) && SuitOf(card) == suit && RankCodeOf(card) != kRankUnter) {
                ++n;
                if (!lowest || card < lowest)
                    lowest = card;
            }
        const int bit = SkatSuitBit(suit);
        const bool ace = block.aceMask & bit, ten = block.tenMask & bit;
        const bool king = block.kingMask & bit, queen = block.oberMask & bit;
        if (n == 1) {
            r += ace ? 1.0 : ten ? 0.5 : 0.0;
        } else if (n == 2) {
            // A suit of two cards scores only as Ace and Ten together; either of them with a small
            // card adds nothing.
            r += ace && ten ? 2.0 : 0.0;
        } else if (n == 3 || n == 4) {
            // The richest holding is tested first, as Ace-Ten-King would also meet later tests.
            // Ace, King and Queen with a small card give 1.5, and an Ace without such support 1.0.
            if (ace) {
                if (ten && king)
                    r += 2.5;
                else if (n == 3 && king && RankCodeOf(lowest) == 3)
                    r += 1.1;
                else if (queen && king)
                    r += 1.5;
                else
                    r += 1.0;
            } else if (ten) {
                r += queen && king ? 1.0 : 0.5;
            }
        } else if (n >= 5) {
            r += ace ? 2.5 : 0.0;
        }
    }
    return r;
}

// --- the ratings ---

namespace {

// Gathers all the raters need into one plain record, so that the decision tables work without the
// player. The block must have been evaluated for the game in question beforehand, since trump
// count, groups and masks are read as they stand.
SkatHandFacts ReadFacts(SkatRulesPlayer& player, int seat, SeatBlock& block) {
    SkatHandFacts f{};
    f.T = block.groupCount[kTrumpGroup];
    f.A = block.aceCount;
    f.X = block.tenCount;
    f.Q = block.oberCount;
    f.J = block.unterCount;
    f.K = block.kingCount;
    f.trumpSuit = block.bid.trumpSuit;
    f.t = SkatSuitBit(f.trumpSuit);
    f.s = ProfileStyle(block.profile);
    // The last place of the hand is filled only when the seat holds the skat cards too, so it
    // tells a hand of ten from one of twelve.
    f.skat = block.hand[kHandPlaces - 1] != 0;
    f.forehand = seat == player.leader;
    f.p14 = player.IsProfileAbove10(block);
    f.p16 = player.IsProfileAbove15(block);
    int held = 0, rounds = 0;
    // The call also delivers the trumps held and the rounds, which the ratings do not use; just S
    // and S2 go on into the facts.
    player.EstimateSureTrumpTricks(seat, &f.S, &f.S2, &held, &rounds);
    std::int16_t sum[4];
    TrickGameCore::SumGroupEvaluation(sum, block.groupEval);
    f.E = sum[0];
    f.E2 = sum[2];
    f.suitsHeld = player.CountPlainSuitsHeld(seat);
    f.aceMask = block.aceMask;
    f.tenMask = block.tenMask;
    f.kingMask = block.kingMask;
    f.jackMask = block.unterMask;
    for (int g = 0; g < 4; ++g)
        f.counts[g] = block.groupCount[g];
    f.aceless = SkatRulesPlayer::CountAcelessCards(block);
    f.sideLosers = SkatRulesPlayer::CountSideLosers(block);
    f.weakFours = SkatRulesPlayer::CountWeakFourCardSuits(block);
    f.honourPoints = SkatRulesPlayer::CountSideHonourPoints(block);
    return f;
}

} // namespace

// Rates the suit game that the block is evaluated for, and leaves the resulting word in block.bid,
// from where EvaluateBid copies the whole candidate.
int SkatRulesPlayer::RateSuitGame(int seat, SeatBlock& block, bool afterSkat, bool ramschOnPass,
                                  int* cautiousOut) {
    const SkatHandFacts f = ReadFacts(*this, seat, block);
    int word = 0;
    bool cautious = false;
    const int cls = RateSuitFacts(f, afterSkat, ramschOnPass, &word, &cautious);
    // A cautious hand without the skat does not commit itself to the rated suit: its candidate
    // names suit 0 instead. This must come after ReadFacts, which takes the trump suit from the
    // same field.
    if (cautious && !f.skat)
        block.bid.trumpSuit = 0;
    block.bid.word = static_cast<GameTypeWord>(word);
    if (cautiousOut)
        *cautiousOut = cautious ? 1 : 0;
    return cls;
}

// Chooses by the number of trumps and depends on nothing but its arguments. A word of 0 together
// with kNoClass means no bid. Fewer than three trumps fall through to that, and eleven, four Jacks
// and seven suit cards, is the most a suit game can have.
int RateSuitFacts(const SkatHandFacts& f, bool afterSkat, bool ramschOnPass, int* wordOut,
                  bool* cautiousOut) {
    const int T = f.T, A = f.A, X = f.X, Q = f.Q, J = f.J, K = f.K, s = f.s, S = f.S, E = f.E;
    const bool trumpAce = f.Has(f.aceMask, f.t), trumpTen = f.Has(f.tenMask, f.t);
    const bool trumpKing = f.Has(f.kingMask, f.t);
    const bool clubJack = f.Has(f.jackMask, kClubBit);
    const bool spadeJack = f.Has(f.jackMask, kSpadeBit);
    const bool heartJack = f.Has(f.jackMask, kHeartBit);
    const bool topJack = clubJack || spadeJack;
    const bool grandIfForehand = f.forehand;
    int word = 0, cls = kNoClass;
    bool cautious = false;
    auto sideSuitLongerThan = [&](int n) {
        for (int g = 0; g < 4; ++g)
            if (g != f.trumpSuit && f.counts[g] > n)
                return true;
        return false;
    };
    switch (T) {
    case 3:
        // Three trumps can at best become a cautious bid, and only where passing leads to Ramsch:
        // two Aces, two Tens and one Jack just suffice.
        cautious = ramschOnPass && f.p16 && A >= 2 && A + X >= 4 && J >= 1;
        break;
    case 4:
        if (!ramschOnPass && f.p16) {
            cautious = (s == 1 && A >= 3 && X >= 2) ||
                       ((s == 2 || s == 3) && A >= 3 && X >= 2 && J >= 1);
        } else if (ramschOnPass && !f.p16) {
            // Read the other way round, this asks for no skat in hand, two Jacks, a score of 8
            // from three per Ace and two per Ten, and either a sure trump trick, three Aces, or
            // two Aces with two Tens. Two Aces and one Ten score exactly 8 but still need the
            // trump trick.
            cautious = !(f.skat || 3 * A + 2 * X < 8 || J < 2 ||
                         (S < 1 && A < 3 && (A < 2 || X < 2)));
        } else if (ramschOnPass) {
            cautious = 3 * A + 2 * X > 7 && J > 1 && (S > 0 || A > 2 || (A > 1 && X > 1));
            // A second chance for a hand that failed above: three Aces with a Ten, or a black Jack
            // with four cards among Tens, Queens and Kings and either two Aces or three Aces and
            // Tens together.
            if (!cautious && f.p14)
                cautious = !((A < 3 || X < 1) &&
                             (!topJack || X + Q + K < 4 || (A < 2 && A + X < 3)));
        }
        break;
    case 5:
        if (S < 2 && J < 3 && A < 3) {
            bool threeCardSuit = false;
            for (int g = 0; g < 4; ++g)
                threeCardSuit = threeCardSuit || f.counts[g] == 3;
            if (!threeCardSuit && T - J <= 2) {
                if (s == 1) {
                    word = 1;
                    cls = kCautiousClass;
                } else if (s != 4 && (A == 2 || (A == 1 && !trumpAce)) && X >= 2 && J == 2 &&
                           s == 2 && !f.Has(f.jackMask, kDiamondBit)) {
                    word = 1;
                }
            } else {
                if (A < 2 && f.p16) {
                    if (J < 2) {
                        // Counts the side suits of at most one card; exactly two of them, with the
                        // club Jack, can carry a hand that has no second Jack.
                        int shortSuits = 0;
                        for (int g = 0; g < 4; ++g)
                            shortSuits += g != f.trumpSuit && f.counts[g] < 2;
                        if (s < 3 && clubJack && shortSuits == 2)
                            cautious = true;
                        else if (ramschOnPass)
                            cautious = (topJack && shortSuits > 0 && A > 0 && A + X > 2) ||
                                       (afterSkat && clubJack && !spadeJack &&
                                        f.trumpSuit == 0 && A > 0);
                    } else if (E < 2) {
                        cautious = (E == 1 && S > 0 && A > 0 && A + X > 2) ||
                                   (S == 1 && ramschOnPass && J > 1 && A > 0 && X + Q + K > 3);
                    } else if ((clubJack || !(spadeJack && heartJack)) && A + X > 2) {
                        // Aces and Tens decide how firm the bid is: three together make it
                        // cautious, four or more make it a normal word.
                        if (A + X == 3)
                            cautious = true;
                        else
                            word = 1;
                    }
                } else if (A >= 2) {
                    word = 1;
                }
                // Hands still without a bid get another look: all four Tens with an Ace, or four
                // Aces and Tens together with any Jack.
                if (f.p14 && !cautious && word != 1)
                    cautious = (A > 0 && X == 4) || (A + X > 3 && J > 0);
            }
        } else if (!f.skat && J >= 3 && A == 0 && X <= 1) {
            // Three Jacks with hardly any high cards are bid cautiously as long as no side suit
            // has more than two cards; with a side suit of three the hand passes.
            cautious = !sideSuitLongerThan(2);
        } else {
            word = 1;
        }
        // Any word found with five trumps ends in the weakest class, so a longer trump suit is
        // preferred in EvaluateBid.
        if (word && !cls)
            cls = kCautiousClass;
        break;
    case 6:
        // This is the one way for six trumps to reach class 16; every other word found in this
        // case gets 24 further down.
        if ((J > 2 || (J == 2 && s == 1)) && trumpAce && E > 1 &&
            (f.suitsHeld == 2 || f.skat)) {
            word = 1;
            cls = 16;
        } else if (E < 2) {
            if (J < 1) {
                if (!(s > 2 || A < 1) && (s == 1 || X > 0)) {
                    word = 1;
                    cls = kCautiousClass;
                }
            } else if (E < 1 && !trumpAce && !trumpTen && (S < 1 || J < 2)) {
                if (s < 3) {
                    if ((X < 3 || S < 2) && f.suitsHeld == 2) {
                        if (!afterSkat && !f.skat && J == 1 && A == 0 && X <= 1)
                            cautious = true;
                        else
                            word = 1;
                    } else if (X < 3 || S < 2) {
                        if (afterSkat && J > 2 && X > 0 && S > 1)
                            word = 1;
                    } else {
                        word = 1;
                    }
                }
            } else if (X < 2 && J < 2) {
                if (s != 4 && (X > 0 || s == 1))
                    word = 1;
                else if (A > 1)
                    cautious = true;
            } else {
                // Reached with E below 2, so E > 0 means exactly 1 here. Word 9 needs both high
                // trumps and two sure trump tricks as well.
                word = f.p16 && E > 0 && S > 1 && trumpAce && trumpTen ? 9 : 1;
            }
        } else {
            word = E > 2 && f.p16 && (J > 1 || topJack) ? 9 : 1;
        }
        if (word && !cls)
            cls = 24;
        // Three Jacks are not passed outright: if the rules above found no word, the hand is still
        // bid cautiously.
        if (!word && J >= 3)
            cautious = true;
        break;
    case 7:
        if (J < 3 && S < 2) {
            // Of all hands with seven trumps, only one kind passes, and it is decided here: style
            // 4 without the club Jack and with E at 0 or below.
            if (E >= 2 && f.p16)
                word = 9;
            else if (!(s == 4 && !clubJack && !(E > 0)))
                word = 1;
        } else if (!trumpAce) {
            if (A > 2)
                word = s < 3 ? 25 : 9;
            else if ((A > 0 && trumpTen && J > 2 && f.suitsHeld < 3) ||
                     (J == 4 && A > 0 && trumpTen && trumpKing))
                word = 2;
            else
                word = 1;
        } else if (A == 2) {
            const int forehandWord = grandIfForehand ? 2 : 1;
            if (trumpTen)
                word = J < 3 && !afterSkat ? forehandWord : 2;
            else if (f.suitsHeld < (f.skat ? 3 : 2) && J > 2)
                word = S > 1 && X > 0 ? 2 : 1;
            else if ((f.skat && f.suitsHeld < 4) || f.suitsHeld < 3)
                word = J < 3 ? forehandWord : 2;
            else
                word = 1;
        } else if (A == 1) {
            if (trumpTen && ((f.skat && f.suitsHeld < 4) || f.suitsHeld < 3))
                word = J < 3 ? (grandIfForehand ? 2 : 1) : 2;
            else
                word = 1;
        } else {
            word = afterSkat || trumpTen || f.forehand || A == 4 ||
                           (f.p16 && trumpKing && J == 3 && (S > 1 || A > 2))
                       ? 2
                       : 1;
        }
        cls = word ? 16 : kNoClass;
        break;
    case 8:
        if (J > 2 && !trumpAce && !trumpTen) {
            if (E > 1) {
                word = 10;
            } else {
                // Word 1 is the starting point, and the two tests after it may raise it to 2; both
                // need E to be exactly 1.
                word = 1;
                if (E == 1 && J == 4)
                    word = 2;
                if (E == 1 && f.E2 == 1 && J == 3 && f.forehand && clubJack)
                    word = s > 2 ? 1 : 2;
            }
        } else if (J > 2 && trumpTen && !trumpAce) {
            word = A == 0 && (!clubJack || !trumpKing || f.suitsHeld > 2) ? 1 : 2;
        } else if (J > 2) {
            word = A > 1 ? 10 : 2;
        } else if (!trumpAce) {
            word = f.forehand && trumpTen && A > 0 && S > 1 ? 2 : 1;
        } else if (f.forehand) {
            if (S < 1 && A < 2)
                word = (f.suitsHeld < 2 || f.skat) && J > 1 ? 2 : 1;
            else
                word = 2;
        } else {
            word = S >= 2 && s == 1 ? 2 : 1;
        }
        cls = 16;
        break;
    case 9:
        if (S < 2 && J < 3)
            word = S >= 1 && f.forehand ? 10 : 9;
        else if (!trumpAce)
            word = J >= 3 ? 2 : 9;
        else
            word = f.forehand && J <= 3 && trumpTen ? 26 : 10;
        cls = 16;
        break;
    case 10:
    case 11:
        // The highest word asks for club Jack, trump Ace and forehand together; if one is missing,
        // the word is 26, still in the strongest class.
        word = clubJack && trumpAce && f.forehand ? 122 : 26;
        cls = 8;
        break;
    default:
        break;
    }
    // Caution overrides whatever a branch has set, so a cautious result carries word 1 and class
    // 32 in every case.
    if (cautious) {
        word = 1;
        cls = kCautiousClass;
    }
    *wordOut = word;
    *cautiousOut = cautious;
    return cls;
}

// Takes the same arguments as RateSuitGame so that EvaluateBid can treat both alike. The Ramsch
// flag has no influence on Grand, and the cautious flag is cleared.
int SkatRulesPlayer::RateGrandGame(int seat, SeatBlock& block, bool afterSkat, bool,
                                   int* cautiousOut) {
    const SkatHandFacts f = ReadFacts(*this, seat, block);
    int word = 0;
    const int cls = RateGrandFacts(f, afterSkat, &word);
    block.bid.word = static_cast<GameTypeWord>(word);
    if (cautiousOut)
        *cautiousOut = 0;
    return cls;
}

// Decides Grand by the sum of S2 and E, from 4 to 12; any other sum means no Grand. Within a sum,
// Jacks, Aces, position and style settle the word and class.
int RateGrandFacts(const SkatHandFacts& f, bool afterSkat, int* wordOut) {
    const int A = f.A, X = f.X, J = f.J, s = f.s, S = f.S, S2 = f.S2, E = f.E, E2 = f.E2;
    const bool clubJack = f.Has(f.jackMask, kClubBit);
    const bool forehand = f.forehand;
    int E3 = E2;
    // E3 is E2 with long or overlapping holdings marked down. With E2 = 5, two Jacks, three Aces
    // and S2 = 1, one Ace suit of four cards lowers it to 4, and the hand misses the tests for 5
    // below.
    if (E2 > 4 && J < 3 && S2 < 2 && A != 4) {
        int aceTenThree = 0;
        for (int g = 0; g < 4; ++g) {
            const bool ace = f.aceMask & SkatSuitBit(g), ten = f.tenMask & SkatSuitBit(g);
            if (ace && f.counts[g] >= 4)
                --E3;
            aceTenThree += ace && ten && f.counts[g] == 3;
        }
        // Two three-card suits with Ace and Ten take off one point together, not one each, and
        // only when Aces and Tens do not exceed E2.
        if (aceTenThree >= 2 && A + X <= E2)
            --E3;
    }
    const int aceless = f.aceless;
    const int weakFours = f.weakFours;
    int word = 0, cls = kNoClass;
    auto grand = [&] {
        word = 2;
        cls = 24;
    };
    auto set = [&](int w, int c) {
        word = w;
        cls = c;
    };
    // Long side tricks make a Grand with four Aces, at forehand with two Jacks, or with a Jack
    // and a void suit. Sitting at forehand never counts on its own: a Jackless hand at forehand
    // cannot draw the Jacks and loses most such Grands.
    const bool longSideGrand = A == 4 || (forehand && J > 1) || (f.suitsHeld < 4 && J > 0);
    // The exception of the keys 8 and 9 under which no Grand is played.
    const bool noGrand = (S2 < 2 || A < 3) && E3 < 5 && A != 4 &&
                         (A != 3 || J < 2 || (!forehand && !clubJack));
    switch (S2 + E) {
    case 4:
        if (E2 < 4 || J < 3 || s > 2)
            break;
        if (A == 4) {
            bool singleton = false;
            for (int g = 0; g < 4; ++g)
                singleton = singleton || f.counts[g] == 1;
            // Four Aces at this low sum still need a single card in some suit, unless the skat has
            // already been taken.
            if (singleton || afterSkat)
                grand();
        } else if (A == 3 && aceless >= 5) {
            grand();
        }
        break;
    case 5:
        if (E2 < 5) {
            if ((J > 2 || (S2 > 1 && forehand)) &&
                ((A == 4 && S2 > 0 && J > 2) || (A == 3 && aceless > 3 && S2 > 0 && J > 2)))
                grand();
        } else if (longSideGrand || (A == 3 && X > 2 && J > 0)) {
            grand();
        }
        break;
    case 6:
        if (f.skat && J > 2) {
            // With the skat in hand some losers are forgiven, one without S2 and two with it:
            // three losers pass when S2 is 0 (3 - 1 = 2), four when it is not (4 - 2 = 2).
            if (f.sideLosers - (S2 == 0 ? 1 : 2) < 3)
                grand();
        } else if (E3 < 5 && (J > 2 || (S2 > 1 && forehand))) {
            if ((A == 4 && S2 > 0 && J > 2) ||
                (A == 3 && aceless > 2 && S2 > 0 && J > 2 && s == 1) ||
                (f.p16 && A == 2 && J == 4 && aceless <= (f.skat ? 2 : 0)))
                grand();
        } else if (E3 >= 5) {
            if (longSideGrand || (E2 < A + X && S2 == 1))
                grand();
        }
        break;
    case 7:
        if (J >= 3 || (S2 == 2 && forehand))
            set(2, 16);
        else if (E3 >= 5 || (A == 4 && (S2 >= 2 || (S2 == 1 && s <= 2))) ||
                 (A == 3 && aceless >= 3 && J >= 2))
            grand();
        break;
    case 8:
        // Before the skat, a four-card suit without its King lowers the word from 10 to 2, while
        // the class remains 16.
        if (forehand && E > 7 && J > 1)
            set(!afterSkat && weakFours > 0 ? 2 : 10, 16);
        else if (J < 3 && !(S2 == 2 && forehand)) {
            if (!noGrand)
                grand();
        } else {
            set(10, 16);
        }
        break;
    case 9:
        if (forehand && (S2 > 1 || (E > 7 && J > 1)))
            set(!afterSkat && (weakFours > 0 || J == 2 || f.honourPoints > 9) ? 10
                                                                                           : 26,
                16);
        else if (J < 3) {
            if (!noGrand)
                grand();
        } else {
            set(S2 < 1 || (weakFours > 0 && !afterSkat) ? 10 : 26, 16);
        }
        break;
    case 10:
    case 11:
    case 12: {
        const bool strong =
            S > 1 || (forehand && S == 1 && J > 2) || (forehand && E > 7 && J > 1);
        if (strong && (forehand || A == 4 || J > 2)) {
            // Weak four-card suits count only before the skat: one lowers the word to 26, two or
            // more to 10. After the skat the number of Jacks alone chooses between 122 and 26.
            if (weakFours < 1 || afterSkat)
                set(J != 2 ? 122 : 26, 8);
            else if (weakFours > 1)
                set(10, 8);
            else
                set(26, 8);
        } else if (strong) {
            set(10, 8);
        } else if (forehand && J == 1) {
            if (E3 > 4 || A > 2)
                set(10, 8);
            else if (afterSkat)
                set(0, kCautiousClass);
        } else if (J > 1 || A == 4) {
            if (E3 < 5 || J == 0)
                set(10, 16);
            else
                set(26, 8);
        } else if (J == 1 && A > 2) {
            grand();
        }
        break;
    }
    default:
        break;
    }
    *wordOut = word;
    return cls;
}

// Reduces several cautious suits to one by length and high cards, so that EvaluateBid does not
// simply take the highest suit. With fewer than two of them nothing is changed.
void SkatRulesPlayer::PickAmongCautiousSuits(int seat, SeatBlock& block, int lowestSuit,
                                             int* classes) {
    int cautiousSuits = 0;
    for (int suit = lowestSuit; suit < 4; ++suit)
        cautiousSuits += classes[suit] == kCautiousClass;
    if (cautiousSuits < 2)
        return;
    // The block is evaluated anew as Grand because the lengths must be those of the plain suits,
    // without Jacks as trumps. It stays that way afterwards, so the caller has to set up its
    // chosen game again.
    gameType = {kTrumpGroup, kWordGrand};
    block.bid = gameType;
    BuildEvaluation(block, kHandPlaces, kTrumpGroup, kWordGrand, seat);
    int longest = 0;
    for (int suit = lowestSuit; suit < 4; ++suit)
        if (classes[suit] == kCautiousClass && block.groupCount[suit] > longest)
            longest = block.groupCount[suit];
    int ranks[3] = {-1, -1, -1};
    for (int suit = 3; suit >= lowestSuit; --suit) {
        if (classes[suit] != kCautiousClass)
            continue;
        const int n = block.groupCount[suit];
        const bool ace = block.aceMask & SkatSuitBit(suit), ten = block.tenMask & SkatSuitBit(suit);
        int rank = -1;
        // The meaning of the ranks shifts with length. Up to three cards, a Ten without the Ace
        // comes first and an Ace last; with four, the Ace moves up to second; from five on, Ace
        // and Ten together are best, even if another suit is longer.
        if (n < 4 && n == longest)
            rank = ten && !ace ? 0 : !ace ? 1 : 2;
        else if (n == 4 && n == longest)
            rank = ten && !ace ? 0 : ace ? 1 : 2;
        else if (n >= 5)
            rank = ace && ten ? 0 : ace ? 1 : 2;
        // The first suit to claim a rank keeps it, and the loop runs from clubs down, so the
        // higher suit wins a tie.
        if (rank >= 0 && ranks[rank] < 0)
            ranks[rank] = suit;
    }
    const int chosen = ranks[0] >= 0 ? ranks[0] : ranks[1] >= 0 ? ranks[1] : ranks[2];
    if (chosen < 0)
        return;
    // The losing suits drop to kNoClass, which leaves a single suit for the caller's search at
    // class 32.
    for (int suit = lowestSuit; suit < 4; ++suit)
        if (suit != chosen && classes[suit] == kCautiousClass)
            classes[suit] = kNoClass;
}

// Rates all five games, picks one and returns its word, or 0 to pass. On a choice, gameType,
// block.bid and the evaluation are set to that game; after a pass they may hold another candidate,
// so callers must go by the returned word.
int SkatRulesPlayer::EvaluateBid(int seat, SeatBlock& block, bool ignored, bool afterSkat,
                                 bool ramschOnPass, int* cautiousOut, int bid, bool retry) {
    if (cautiousOut)
        *cautiousOut = 0;
    if (!IsSeat(seat))
        return 0;
    seatToMove = -1;
    GameType candidates[5];
    int classes[5];
    int cautious[5] = {};
    int trumps[4] = {};
    auto makeCurrent = [&](const GameType& type) {
        gameType = type;
        block.bid = type;
        BuildEvaluation(block, kHandPlaces, type.trumpSuit, type.word, seat);
    };
    for (int suit = 0; suit < 5; ++suit) {
        // The evaluation must be rebuilt before each rating, since the raters read their counts
        // from the block. For the same reason the trump length is saved at once.
        makeCurrent(suit < 4 ? GameType{suit, kWordSuit} : GameType{kTrumpGroup, kWordGrand});
        if (suit < 4) {
            trumps[suit] = block.groupCount[kTrumpGroup];
            classes[suit] = RateSuitGame(seat, block, afterSkat, ramschOnPass, &cautious[suit]);
        } else {
            classes[suit] = RateGrandGame(seat, block, afterSkat, ramschOnPass, &cautious[suit]);
        }
        candidates[suit] = block.bid;
    }
    block.lineFlag = 1;
    block.leadFlag = 0;
    auto choose = [&](int candidate) {
        makeCurrent(candidates[candidate]);
        if (cautiousOut)
            *cautiousOut = cautious[candidate];
        return static_cast<int>(candidates[candidate].word);
    };
    // Grand goes first: with a real class it beats any suit, even a class 24 Grand against a class
    // 8 suit.
    if (classes[4] != kNoClass && classes[4] != kCautiousClass)
        return choose(4);
    // After the skat a suit must still reach the bid at the seat's Jack figure.
    int lowest = 0;
    if (afterSkat) {
        // The suits' base values are 9, 10, 11 and 12. With figure 3 and a bid of 30, diamonds
        // reach 27 and drop out, while hearts reach 30, so lowest is 1. At a bid of 40 even clubs
        // fall short with 36, and lowest 4 leaves no suit to choose.
        const int figure = CountJackFigure(block);
        if (figure * 9 < bid)
            lowest = figure * 10 >= bid ? 1 : figure * 11 >= bid ? 2 : figure * 12 >= bid ? 3 : 4;
    }
    const int style = ProfileStyle(block.profile);
    const bool holdsSkat = block.hand[kHandPlaces - 1] != 0;
    // Smaller numbers are stronger, so the classes are tried in rising order, and within a class
    // from clubs down. The cautious suits are thinned out just before their turn, when no better
    // class has matched.
    for (int cls : {8, 16, 24, 32, 40}) {
        if (cls == kCautiousClass)
            PickAmongCautiousSuits(seat, block, lowest, classes);
        for (int suit = 3; suit >= lowest; --suit) {
            if (classes[suit] != cls)
                continue;
            int winner = suit;
            // With five trumps, a style above 1 and no skat in hand, the lowest suit with five
            // trumps replaces the one found: if hearts and clubs both have five, clubs match first
            // but hearts are chosen.
            if (trumps[suit] == 5 && style > 1 && !holdsSkat)
                for (int other = lowest; other < 4; ++other)
                    if (trumps[other] == 5) {
                        winner = other;
                        break;
                    }
            return choose(winner);
        }
    }
    // A hand too strong to drop but without a playable game returns 0 with the cautious flag set,
    // so the caller has to look at both. Suit 0 stands in as the game.
    if (!holdsSkat && RateGrandStrength(block) >= 4.5) {
        gameType = {0, kWordSuit};
        block.bid = gameType;
        if (cautiousOut)
            *cautiousOut = 1;
        return 0;
    }
    // With the skat in hand, the same cards are judged again under a lowered profile until a word
    // turns up or the style is down to 1. The inner calls pass retry as false, which keeps the
    // recursion one level deep.
    if (holdsSkat && retry) {
        const std::int16_t kept = block.profile;
        int word = 0;
        while (!word && ProfileStyle(block.profile) > 1) {
            --block.profile;
            word = EvaluateBid(seat, block, ignored, afterSkat, ramschOnPass, cautiousOut, bid,
                               false);
        }
        // The profile belongs to the seat and was lowered just for the search, so it is put back
        // whether or not a word was found.
        block.profile = kept;
        return word;
    }
    return 0;
}
