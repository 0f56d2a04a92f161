/*
 * Judges the Skat hand in the deal state's work record, settles which game it is worth bidding,
 * and later which game is declared and which two cards go into the skat places. EvaluateHandForBid
 * sorts and counts the record, then the suit and Grand judgement writes contractByte and the Null
 * judgement adds its own bit to it. ChooseDeclaredGame repeats this with the skat in the record,
 * compares the value with the final bid, tries weaker alternatives when it falls short, and ends
 * in PutAwayForContract. The work record is the shared state throughout, so its sort order, counts
 * and trump marks must be up to date before a judging or discarding step reads them.
 */
#include "games/skat/SkatDealStateChoice.h"

#include <algorithm>
#include <vector>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "platform/Alerts.h"

namespace {

// k & 7 of SkatRankOrder: 7 8 9 Queen King Ten Ace, the Jack 0.
constexpr int kSkatJack = 0;
constexpr int kSkatQueen = 4;
constexpr int kSkatKing = 5;
constexpr int kSkatTen = 6;
constexpr int kSkatAce = 7;
// Natural ranks (1..8) of the Null table.
constexpr int kN7 = 1, kN8 = 2, kN9 = 3, kNTen = 4, kNJack = 5, kNQueen = 6, kNKing = 7,
              kNAce = 8;
// Lies above the suit bits 0 to 3 of aceMask and tenMask, so a test with 1 << suit for a real suit
// cannot hit it.
constexpr std::uint8_t kTrumpBit = 0x10;
// Must be compared as a whole before a mark is split: taken apart, 13 would read as kind 1 (13 &
// 3) with level 3 (13 >> 2).
constexpr int kUnplayable = 13;

// An empty place holds 0 and fails here, so this test comes before a suit or rank is worked out.
bool IsCard(int card) {
    return card >= 1 && card <= 32;
}
// Codes run suit by suit in blocks of eight: card 8 gives 7 >> 3 = 0, card 9 gives 8 >> 3 = 1.
// Card 0 would give a negative suit.
int SuitOfCard(int card) {
    return (card - 1) >> 3;
}
// Expects a code in natural order, where the Ten is fourth and the Jack fifth: card 8 gives 8,
// card 9 starts the next suit with 1. A code in Skat order has to go through FromSkatRankOrder
// first.
int NaturalRank(int naturalCard) {
    return (naturalCard - 1) % 8 + 1;
}

// A snapshot: it does not follow later changes to the record, so it must be taken again once the
// trump suit or its marks have moved.
struct Judged {
    int A, T, J, N, S;
    bool trumpAce, trumpTen, bothTop, clubJack, withSkat, forehand;
};

Judged Facts(const SkatDealState& state, int seat) {
    const SkatSeatRecord& r = state.workRecord;
    Judged f{};
    f.A = r.aceCount;
    f.T = r.tenCount;
    f.J = r.jackCount;
    f.N = r.trumpCount;
    f.S = r.playStyle;
    f.trumpAce = r.aceMask & kTrumpBit;
    f.trumpTen = r.tenMask & kTrumpBit;
    // Bits 2 and 3 of jackMask are the two highest Jacks; bit 3 alone is the club Jack.
    f.bothTop = (r.jackMask & 0xC) == 0xC;
    f.clubJack = r.jackMask & 8;
    // Looking at the first place is enough, because IsWorkRecordSound accepts the two skat places
    // only when both are filled or both are empty.
    f.withSkat = r.skatPlaces[0] != 0;
    f.forehand = seat == state.trickLeader;
    return f;
}

// suitCount includes the suit's own Jack, which plays as a trump. A count of 4 with that suit's
// bit set in jackMask gives 3.
int LengthWithoutJack(const SkatSeatRecord& r, int suit) {
    return r.suitCount[suit] - ((r.jackMask >> suit) & 1);
}

// The order matters: the trump Ace and Ten can be marked only when the trump suit is known, and
// the trump choice follows the counts.
void PrepareHand(SkatDealState& state) {
    SortWorkRecord(state);
    CountSuitsAcesTens(state);
    CountJacks(state);
    ChooseTrumpSuit(state);
    MarkTrumpAceTen(state);
}

// Has to run after trumpSuit is changed. The old trump bits are cleared first, or the mark of the
// former trump suit could outlive the move.
void Remark(SkatDealState& state) {
    SkatSeatRecord& r = state.workRecord;
    r.aceMask &= static_cast<std::uint8_t>(~kTrumpBit);
    r.tenMask &= static_cast<std::uint8_t>(~kTrumpBit);
    MarkTrumpAceTen(state);
}

// The controller answers in packed form; unpacking makes the result comparable with plain bid
// numbers such as finalBid.
int ValueOf(SkatController& controller, int seat) {
    return controller.UnpackBidValue(controller.ComputeDeclaredValue(seat));
}

// Leaves the seat without a contract and with a pass as its limit, so that a damaged record leads
// to no bid.
void ReportDamage(SkatDealState& state, SkatController& controller, int seat) {
    DebugBox("Skat hand", seat);
    state.workRecord.contractByte = 0;
    state.workRecord.nullVariant = 0;
    state.workRecord.bidLimit = controller.PackBidValue(kBidPass);
}

} // namespace

// The 7 differs from the 0 and 1 that ChooseDeclaredGame writes for a declared game.
void GiveUpDeclaration(SkatDealState& state) {
    state.gameType = kSkatUndeclared;
    state.handGame = 7;
}

// Accepts a record of distinct cards 1 to 32 with a full hand and either both skat cards or
// neither. With skatRequired an empty skat is refused as well. Empty places are skipped in the
// scan and show up afterwards as a hand count that is too small.
bool IsWorkRecordSound(const SkatDealState& state, bool skatRequired) {
    const SkatSeatRecord& r = state.workRecord;
    // One entry per card code, with index 0 left over, so that card 32 still fits.
    bool seen[33] = {};
    int hand = 0;
    for (int p = 0; p < kSkatRecordPlaces; ++p) {
        const int card = r.Places()[p];
        if (card == 0)
            continue;
        if (!IsCard(card) || seen[card])
            return false;
        seen[card] = true;
        // Places 0 and 1 are the skat; the hand starts at place 2.
        hand += p >= 2;
    }
    const bool first = r.skatPlaces[0] != 0, second = r.skatPlaces[1] != 0;
    if (first != second || (skatRequired && !first))
        return false;
    return hand == kSkatHandPlaces;
}

// A suit held by its Jack alone does not count, since that Jack belongs to the trumps.
int CountSuitsHeld(const SkatDealState& state) {
    int held = 0;
    for (int suit = 0; suit < 4; ++suit)
        held += LengthWithoutJack(state.workRecord, suit) > 0;
    return held;
}

// Estimates how many suits remain once two cards are put away, working on copies so that the
// record stays as it is. Shortest suits go first: lengths 2, 3, 3, 0 lose the pair and leave two
// suits, while 1, 2, 3, 4 lose the single card and one of the pair and leave three. Without a skat
// nothing is taken off. The trump suit is treated like the others.
int SuitsAfterDiscard(const SkatSeatRecord& record) {
    int counts[4];
    for (int suit = 0; suit < 4; ++suit)
        counts[suit] = std::max(0, LengthWithoutJack(record, suit));
    if (record.skatPlaces[0] != 0) {
        int left = 2;
        for (int length = 1; length <= 6 && left > 0; ++length)
            for (int suit = 0; suit < 4 && left > 0; ++suit) {
                if (counts[suit] != length)
                    continue;
                // A single card gives one. With one card still to go, a longer suit is merely
                // shortened and remains held.
                const int take = length == 1 || left == 1 ? 1 : 2;
                counts[suit] -= take;
                left -= take;
            }
    }
    int held = 0;
    for (int count : counts)
        held += count > 0;
    return held;
}

// --- suit games and Grand ---

int CheckGrand(SkatDealState& state, int fallback, bool secondPass) {
    // Answers a contract value, or the caller's fallback when the hand does not carry a Grand; the
    // record is not changed. The results 2, 10, 26, 58 and 122 all have 2 in their low three bits,
    // which is what StripHandAfterSkat keeps of them.
    const SkatSeatRecord& r = state.workRecord;
    const int A = r.aceCount, J = r.jackCount, T = r.tenCount, S = r.playStyle;
    const bool clubJack = r.jackMask & 8, bothTop = (r.jackMask & 0xC) == 0xC;
    if (A == 3 && J >= 2) {
        if (T >= 3) {
            // Finds the suit whose Ace is missing. With aceMask 1011 the loop passes suits 0 and 1
            // and stops at 2; the bound of 3 covers the case where the last suit lacks it.
            int suit = 0;
            while (suit < 3 && (r.aceMask & (1 << suit)))
                ++suit;
            const bool ten = r.tenMask & (1 << suit);
            // With four Jacks the Ten of the suit without an Ace decides: if it is not held the
            // highest value is given, otherwise the style chooses between 26 and 10.
            if (J == 4)
                return !ten ? 122 : S == 1 ? 26 : 10;
            return ten ? 2 : J == 3 ? 10 : 2;
        }
        if (T == 2 || (T == 1 && J > 2))
            return 2;
        // What remains here is a hand with no Ten, or with one Ten and exactly two Jacks.
        if (S > 2)
            return fallback;
        if (J == 4)
            return 2;
        if (!secondPass)
            return fallback;
        // Reached on the second pass alone; one Ten with two Jacks then needs at least seven
        // trumps.
        if (T == 1)
            return r.trumpCount > 6 ? 2 : fallback;
        return fallback;
    }
    // Three Aces with fewer than two Jacks: three Tens are required, and styles 3 and up also want
    // a Jack.
    if (A == 3)
        return T < 3 ? fallback : (S < 3 || J > 0) ? 2 : fallback;
    if (A == 4) {
        if (T >= 3) {
            if (J < 2)
                return 2;
            // With all four Aces and three Tens the two highest Jacks grade the result: a pair of
            // them gives 26, another pair 10.
            if (J == 2)
                return bothTop ? 26 : 10;
            return clubJack ? (S == 4 ? 58 : 122) : 26;
        }
        if (T == 2)
            return J == 4 ? 122 : J == 3 ? (clubJack ? 26 : 10) : 2;
        if (T == 1)
            return S == 1 || J > 0 ? 2 : fallback;
        return fallback;
    }
    // Fewer than three Aces leave the contract as the caller had it.
    return fallback;
}

namespace {

// Five trumps: the style gate, the side Aces, and the move to an equally long lower suit.
int JudgeFiveTrumps(SkatDealState& state, int seat, bool* askGrand) {
    // Tries the present trump suit and, while it earns no contract, moves to the next lower suit
    // of equal length. Four rounds suffice, as suit 3 can move down at most three times. A move
    // stays in the record even when no suit qualifies and 0 is returned. askGrand tells
    // EvaluateSuitGame whether CheckGrand should have a say as well.
    SkatSeatRecord& r = state.workRecord;
    for (int round = 0; round < 4; ++round) {
        // Taken anew in each round, because the move below changes which Ace and Ten are trumps.
        const Judged f = Facts(state, seat);
        int contract = 0;
        bool rough = false;
        *askGrand = false;
        // Style 1 skips this gate. The others find a hand without skat and Jacks too rough; styles
        // 3 and 4 want two Jacks, and style 4 the trump Ace too. Three Aces still earn a suit
        // contract in styles 3 and 4 when the Jacks are too few.
        if (f.S > 1) {
            if (!f.withSkat && f.J == 0) {
                rough = true;
            } else if (f.S == 3 || f.S == 4) {
                if (f.J < 2) {
                    rough = true;
                    if (f.A > 2)
                        contract = 1;
                } else if (f.S == 4 && !f.trumpAce) {
                    rough = true;
                }
            }
        }
        if (rough) {
            *askGrand = true;
        } else {
            // Counts side suits with the Ace and at least two more cards besides a Jack.
            int aceSuits = 0;
            for (int suit = 0; suit < 4; ++suit)
                aceSuits += suit != r.trumpSuit && LengthWithoutJack(r, suit) > 2 &&
                            (r.aceMask & (1 << suit));
            if (aceSuits > 0) {
                if (f.A > 1)
                    contract = 1;
                *askGrand = true;
            } else if (f.A >= 3) {
                contract = CheckGrand(state, 1, false);
            } else if (f.S == 1) {
                contract = 1;
            } else if ((f.S == 2 || f.S == 3) && f.J < 3) {
                // There are exactly two Jacks when this matters: style 3 wants the two highest,
                // style 2 is content if the lowest Jack is not one of them.
                const bool jacks = f.S == 3 ? f.bothTop : !(r.jackMask & 1);
                if ((f.A == 2 || (f.A == 1 && !f.trumpAce)) && f.T > 1 && f.J == 2 && jacks)
                    contract = 1;
            } else if (f.S == 2 || f.S == 3) {
                if (f.S < 3 || f.A > 0) {
                    contract = 1;
                    if (!f.withSkat)
                        r.trumpSuit = 0;
                }
            }
        }
        if (contract != 0)
            return contract;
        // A record whose trump byte marks Grand (5) has no trump suit to move to a lower one.
        if (r.trumpSuit > 3)
            break;
        // The new suit is equally long, so the hand still has five trumps after the move. With two
        // Jacks, suit 3 and suit 1 at three cards and suit 2 at two, the trump goes from 3 to 1
        // and the count stays 2 + 3.
        const int length = LengthWithoutJack(r, r.trumpSuit);
        int lower = -1;
        for (int suit = static_cast<int>(r.trumpSuit) - 1; suit >= 0 && lower < 0; --suit)
            if (LengthWithoutJack(r, suit) == length)
                lower = suit;
        if (lower < 0) {
            *askGrand = true;
            return 0;
        }
        r.trumpSuit = static_cast<std::uint8_t>(lower);
        r.trumpCount = static_cast<std::uint8_t>(r.jackCount + length);
        Remark(state);
    }
    *askGrand = true;
    return 0;
}

// Compares the suit bits alone, so the trump marks do not disturb it. Aces 0101 with Tens 0111
// pass, Aces 0101 with Tens 0001 fail. A hand without Aces passes too, so callers test the Ace
// count themselves.
bool EveryAceHasItsTen(const SkatSeatRecord& r) {
    return (r.aceMask & 0xF & ~(r.tenMask & 0xF)) == 0;
}

} // namespace

// Chooses by the number of trumps, lets CheckGrand raise the result where asked, and then
// overwrites contractByte as a whole. It must therefore run before EvaluateNullGame, which adds
// its bit to that byte. It may also move trumpSuit. bidLow may be null, as on the second pass.
void EvaluateSuitGame(SkatDealState& state, bool secondPass, bool ramschOnPass, int* bidLow,
                      int code, int seat) {
    SkatSeatRecord& r = state.workRecord;
    const Judged f = Facts(state, seat);
    const int A = f.A, T = f.T, J = f.J, S = f.S;
    const int D = SuitsAfterDiscard(r);
    int contract = 0;
    bool askGrand = false;
    if (bidLow)
        *bidLow = 0;
    switch (f.N) {
    case 4:
        // The weighting needs more than 7: two Aces and a Ten give 6 + 2 = 8 and pass, one Ace and
        // two Tens give 3 + 4 = 7 and fail. With at least two Jacks, a mask above 6 means the club
        // Jack is there or the three others are.
        if (ramschOnPass && !f.withSkat && 3 * A + 2 * T > 7 && J > 1 && r.jackMask > 6) {
            r.trumpSuit = 0;
            contract = 1;
            if (bidLow)
                *bidLow = 1;
        }
        askGrand = true;
        break;
    case 5:
        contract = JudgeFiveTrumps(state, seat, &askGrand);
        break;
    case 6: {
        bool ended = false;
        // Fewer than two Aces together with the trump Ace means that it is the one Ace held. With
        // at most one Ten and other than two suits the verdict is final, and the looser tests
        // below are skipped.
        if ((J > 2 || (J == 2 && S < 2)) && f.trumpAce && A < 2) {
            if (T < 2 && CountSuitsHeld(state) != 2) {
                contract = S != 4 && (((S == 1 || !f.withSkat) && T > 0) || J == 4) ? 1 : 0;
                ended = true;
            } else {
                contract = 1;
            }
        }
        if (ended)
            break;
        // These tests can add a contract but not withdraw the 1 given above.
        if (A < 2) {
            if (J == 0) {
                if (S < 3 && A > 0 && (S == 1 || T > 0))
                    contract = 1;
            } else if (A == 0) {
                if (S < 3 && ((T > 2 && f.bothTop) || CountSuitsHeld(state) == 2 ||
                              (secondPass && J > 2 && T > 0 && f.bothTop)))
                    contract = 1;
            } else if (T > 1 || (S != 4 && (T > 0 || S == 1))) {
                contract = 1;
            }
        } else {
            contract = 1;
            askGrand = true;
            // Two Aces, each with its own Ten, can lift a six-trump hand to 2. Codes 9 to 11
            // demand the club Jack, three Jacks and few suits; codes above 13 also accept the two
            // highest Jacks in forehand. Codes 12 and 13 do neither.
            const bool pairs = A == 2 && EveryAceHasItsTen(r);
            if (code >= 9 && code <= 11 && f.clubJack && J > 2 && pairs && T > 1 && D < 4) {
                contract = 2;
                askGrand = false;
            } else if (code > 13 && (J > 2 || (f.bothTop && f.forehand)) && pairs &&
                       (f.withSkat || D < 4)) {
                contract = 2;
                askGrand = false;
            }
        }
        break;
    }
    case 7:
        // Two Jacks at most and not the two highest: the first three styles play anyway, style 4
        // wants the club Jack or the trump Ace with another Ace.
        if (J < 3 && !f.bothTop) {
            contract = S < 4 || f.clubJack || (A > 1 && f.trumpAce) ? 1 : 0;
            askGrand = code > 13;
        } else if (f.trumpAce) {
            if (A == 2 && !f.trumpTen) {
                if (D < 3 && code > 8 && J > 2)
                    contract = f.bothTop ? 2 : 1;
                else
                    contract = code > 13 && ((f.withSkat && D < 4) || D < 3) &&
                                       (J > 2 || f.forehand)
                                   ? 2
                                   : 1;
            } else if (A == 2) {
                contract = 2;
            } else if (A == 1) {
                // One doubt is enough for the lower contract. Three suits after the discard, for
                // example, are too many without the skat (D > 2) but acceptable with it (D > 3 is
                // false).
                contract = code < 14 || (D > 2 && !f.withSkat) || (D > 3 && f.withSkat) ||
                                   (J < 3 && !f.forehand)
                               ? 1
                               : 2;
            } else if (!secondPass && A != 4 && !f.trumpTen && !f.forehand) {
                contract = 1;
                askGrand = true;
            } else {
                contract = 2;
            }
        } else if (A < 3) {
            contract = A > 0 && code > 8 && J > 2 && D <= 2 ? 2 : 1;
        } else {
            // Three or more Aces without the trump Ace are the three side Aces. Both values have 1
            // in their low three bits.
            contract = S > 2 ? 9 : 25;
        }
        break;
    case 8:
        if (J < 3)
            contract = code > 13 && J < 2 && f.trumpAce && f.forehand ? 2 : 1;
        else if (f.trumpAce)
            contract = A > 2 ? 10 : 2;
        else if (f.trumpTen)
            contract = A > 0 || (f.clubJack && D <= 2) ? 2 : 1;
        else
            contract = 1;
        break;
    case 9: {
        // True when at least one of the two highest Jacks is held; the last branch below therefore
        // has exactly one.
        const bool oneTop = (r.jackMask & 0xC) != 0;
        if (!oneTop) {
            contract = 9;
        } else if (f.bothTop) {
            // The trump Ten is part of T, so with it a side Ten needs a count of two.
            const bool sideTen = f.trumpTen ? T > 1 : T > 0;
            if (sideTen)
                contract = J > 2 ? 2 : code > 13 && f.forehand ? 10 : 9;
            else
                contract = f.trumpAce && J > 2 ? 26 : 10;
        } else {
            contract = J > 2 ? 2 : code > 13 && f.forehand ? 10 : 9;
        }
        break;
    }
    case 10:
    case 11:
        contract = f.clubJack && f.trumpAce ? 122 : 26;
        break;
    default:
        // Trump counts outside 4 to 11 get no suit contract and depend on CheckGrand.
        askGrand = true;
        break;
    }
    // The second pass asks for a Grand whatever the switch decided; the contract found so far
    // serves as the fallback.
    if (askGrand || secondPass) {
        if (f.N == 4 && S < 3 && A > 2 && T > 1) {
            if (f.trumpAce && f.trumpTen && J == 0) {
                // With Ace and Ten of trumps but no Jack, a void suit makes a suit game the
                // fallback; otherwise the contract from above stays the fallback.
                bool voidSuit = false;
                for (int suit = 0; suit < 4; ++suit)
                    voidSuit = voidSuit || r.suitCount[suit] == 0;
                contract = CheckGrand(state, voidSuit ? 1 : contract, secondPass);
            } else {
                if (f.clubJack && !f.withSkat)
                    r.trumpSuit = 0;
                contract = CheckGrand(state, 1, secondPass);
            }
        } else {
            contract = CheckGrand(state, contract, secondPass);
        }
    }
    r.contractByte = static_cast<std::uint8_t>(contract);
}

// --- Null ---

int NullSuitMark(const int* c, int length, int S) {
    // Rates one suit for Null from its ranks, lowest first. A mark holds a kind from 1 to 3 in its
    // low two bits and a level above them: 5 is kind 1 level 1, 7 is kind 3 level 1, 10 is kind 2
    // level 2, 11 is kind 3 level 2. 0 means the suit needs no attention, kUnplayable rules Null
    // out. Style S shifts some borderline holdings.
    auto in = [](int rank, std::initializer_list<int> ranks) {
        return std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
    };
    switch (length) {
    // An empty suit and a complete one both carry no mark.
    case 0:
    case 8:
        return 0;
    case 1:
        // A lone 7 is fine, a lone 8 gets kind 3, and a higher single card kind 1.
        return c[0] == kN7 ? 0 : c[0] == kN8 ? 7 : 5;
    case 2:
        if (c[0] == kN7)
            return in(c[1], {kN8, kN9}) ? 0 : c[1] == kNTen ? 7 : 5;
        if (c[0] == kN8)
            return c[1] == kN9 ? 11 : c[1] == kNTen ? (S > 2 ? 10 : 11) : 5;
        return 9;
    case 3:
        // With the 7 and an 8 or 9 the third card decides: up to the Jack nothing is marked, a
        // Queen depends on the style, King and Ace give 5.
        if (c[0] == kN7) {
            if (!in(c[1], {kN8, kN9}))
                return c[2] == kNJack && S <= 2 ? 11 : 9;
            if (c[2] == kNQueen)
                return S == 4 ? 5 : 7;
            return in(c[2], {kNKing, kNAce}) ? 5 : 0;
        }
        if (c[0] == kN8) {
            if (c[1] != kN9)
                return c[1] == kNTen && S == 1 && c[2] == kNJack ? 11 : 9;
            return in(c[2], {kNJack, kNTen}) ? 10 : 5;
        }
        return kUnplayable;
    case 4:
        if (c[0] == kN7 && c[1] == kN8) {
            if (in(c[2], {kNQueen, kNKing, kNAce}))
                return c[2] == kNQueen && c[3] == kNKing ? 11 : 9;
            return 0;
        }
        if (c[0] == kN7 && c[1] == kN9) {
            if (in(c[2], {kNTen, kNJack}))
                return c[3] == kNAce ? 7 : 0;
            return c[2] == kNQueen ? 6 : 9;
        }
        if (c[0] == kN7 && c[1] == kNTen && S != 4) {
            if (c[2] == kNJack)
                return c[3] == kNAce ? 5 : 7;
            return 9;
        }
        // Catches 7 and 10 in style 4 as well as the 7 with a still higher second card.
        if (c[0] == kN7)
            return kUnplayable;
        // The 7 is excluded by now, so with ascending ranks a Ten in third place means the suit
        // runs 8 9 10.
        if (c[2] == kNTen && S != 4) {
            if (c[3] == kNJack)
                return 10;
            if ((c[3] == kNQueen && S < 3) || (c[3] == kNKing && S == 1))
                return 7;
        }
        return kUnplayable;
    case 5:
        // Five cards hold if 7 is joined by 8 or 9; a Queen or higher in third place is too much
        // for styles 3 and 4.
        if (c[0] == kN7 && in(c[1], {kN8, kN9}))
            return in(c[2], {kNQueen, kNKing, kNAce}) && S > 2 ? kUnplayable : 0;
        return kUnplayable;
    case 6:
        return c[0] == kN7 && in(c[1], {kN8, kN9}) ? 0 : kUnplayable;
    case 7:
        return c[0] == kN7 ? 0 : kUnplayable;
    default:
        return kUnplayable;
    }
}

// Compares the whole mark, kind and level together, and gives the lowest such suit or -1.
int FindNullMark(const SkatDealState& state, int mark) {
    for (int suit = 0; suit < 4; ++suit)
        if (state.workRecord.nullSuitMarks[suit] == mark)
            return suit;
    return -1;
}

namespace {

// The Null decision from the sum of levels F and the weighted sum W: playable, and the variant.
bool DecideNull(const SkatDealState& state, int F, int W, int S, bool withSkat, bool forehand,
                const int* lengths, int* variant) {
    // F counts the cards that trouble the hand, while W weighs their levels by 1, 4 or 16
    // according to kind, so thresholds on W tell which kinds are present. For F = 2, marks 7 and 5
    // give 16 + 1 = 17 and two marks 7 give 32. The variant has a meaning only when the answer is
    // true.
    const SkatSeatRecord& r = state.workRecord;
    *variant = 0;
    switch (F) {
    case 0:
        *variant = kNullOuvertHand;
        return true;
    case 1:
        *variant = W < 4 && S == 4 && !withSkat ? kNullPlain : kNullOuvert;
        return true;
    case 2:
        // With F at 2 this needs both levels to be of kind 3.
        if (W >= 32) {
            *variant = withSkat ? kNullOuvert : kNullHand;
            return true;
        }
        // 16 or more means at least one level of kind 3; above 3 means at least one of kind 2 or
        // 3.
        if (W >= 16 || S == 1 || (S < 3 && W > 3)) {
            *variant = withSkat ? kNullOuvert : kNullPlain;
            return true;
        }
        *variant = kNullOuvert;
        return withSkat;
    case 3:
        if (!withSkat && S == 4)
            return false;
        // All three levels are of kind 3. For styles 1 and 2 a lone 8, the single card that gets
        // mark 7, turns the variant to ouvert, also over the hand variant just set for style 1.
        if (W >= 48) {
            if (S == 1)
                *variant = kNullHand;
            for (int suit = 0; suit < 4; ++suit)
                if (S <= 2 && lengths[suit] == 1 && r.nullSuitMarks[suit] == 7)
                    *variant = kNullOuvert;
            return true;
        }
        if (W >= 32) {
            if (forehand && FindNullMark(state, 11) >= 0)
                *variant = kNullOuvert;
            return true;
        }
        return (S == 1 && W >= 16) || (withSkat && W >= 4);
    case 4:
        if (!withSkat && S == 4)
            return false;
        // The strict cases need at least three of the four levels in kind 3, and one suit marked
        // 11.
        if (S == 4 || !withSkat || W < 8)
            return FindNullMark(state, 11) >= 0 && W > 47;
        // With the skat, style 1 accepts what got this far, and styles 2 and 3 need W of at least
        // 32.
        return !(W < 32 && S != 1);
    default:
        return false;
    }
}

} // namespace

// Marks the four suits, sums their levels and weights, and lets DecideNull judge. A playable hand
// gets the Null bit beside whatever suit or Grand contract the byte already holds. The record is
// reordered for the marking, so the sort at the end is needed to put it back in Skat order.
void EvaluateNullGame(SkatDealState& state, int dealer, int seat, bool) {
    SkatSeatRecord& r = state.workRecord;
    const bool withSkat = r.skatPlaces[0] != 0;
    state.gameWon = withSkat ? 0 : 2;
    // Each suit in the Null order 7 8 9 10 J Q K A, the cards keeping their Skat codes.
    WorkRecordToNatural(state);
    SortWorkRecord(state);
    state.lastTrickPlace = kWorkRecordPlace;
    RecordToSkatOrder(state);
    const int S = r.playStyle;
    int lengths[4] = {};
    int F = 0, W = 0;
    bool playable = true;
    for (int suit = 0; suit < 4; ++suit) {
        int ranks[kSkatRecordPlaces];
        int n = 0;
        for (int p = 0; p < kSkatRecordPlaces; ++p) {
            const int card = r.Places()[p];
            // Both skat places are scanned too, so with the skat a suit is rated at its length
            // before two cards are put away.
            if (IsCard(card) && SuitOfCard(card) == suit)
                ranks[n++] = NaturalRank(FromSkatRankOrder(card));
        }
        lengths[suit] = n;
        const int mark = NullSuitMark(ranks, n, S);
        r.nullSuitMarks[suit] = static_cast<std::uint8_t>(mark);
        // One hopeless suit settles the matter, and the remaining suits are not marked.
        if (mark == kUnplayable) {
            playable = false;
            break;
        }
        // Mark 11 splits into kind 3 and level 2, adding 2 to F and 32 to W. Mark 0 adds nothing.
        const int kind = mark & 3, level = mark >> 2;
        F += level;
        W += kind == 1 ? level : kind == 2 ? 4 * level : kind == 3 ? 16 * level : 0;
    }
    int variant = 0;
    if (playable && F <= 4)
        playable = DecideNull(state, F, W, S, withSkat, seat == NextSkatSeat(dealer), lengths,
                              &variant);
    else
        playable = false;
    // Reset first, so that a variant from an earlier judgement cannot stay behind on a hand that
    // is no longer playable.
    r.nullVariant = 0;
    if (playable) {
        r.contractByte = static_cast<std::uint8_t>(r.contractByte | kContractNullBit);
        r.nullVariant = static_cast<std::uint8_t>(variant);
    }
    SortWorkRecord(state);
}

// Takes back the open variant of a chosen Null when the final bid does not need it: up to 23, or
// up to 35 with the hand variant. One suit of four or five cards without its 7 is enough. It reads
// the hand bit, so it must run before StripHandAfterSkat clears it.
void DropNullOuvert(SkatController& controller, SkatDealState& state, int finalBid) {
    SkatSeatRecord& r = state.workRecord;
    if (!(r.contractByte & kContractNullChosen) || !(r.nullVariant & kNullOuvert))
        return;
    if (finalBid > ((r.nullVariant & kNullHand) ? 35 : 23))
        return;
    for (int suit = 0; suit < 4; ++suit) {
        if (r.suitCount[suit] != 4 && r.suitCount[suit] != 5)
            continue;
        int lowest = 0;
        // The first card of the suit counts as its lowest, which rests on the sort that
        // EvaluateNullGame does last.
        for (int p = 0; p < kSkatRecordPlaces; ++p) {
            const int card = r.Places()[p];
            if (IsCard(card) && SuitOfCard(card) == suit) {
                lowest = card;
                break;
            }
        }
        // In Skat order the 7 has the value 1 in its low three bits.
        if ((lowest & 7) != 1) {
            r.nullVariant = static_cast<std::uint8_t>(r.nullVariant & ~kNullOuvert);
            controller.ComputeDeclaredValue(state.declarerSeat);
            return;
        }
    }
}

// --- putting two cards away ---

namespace {

// The hand during a put-away: the cards put away so far lie in places 0.. (put - 1), the hand
// in the places after them, each suit ascending.
struct PutAway {
    SkatDealState& state;
    // Also the index of the first hand place, so it must agree with the number of skat places
    // already filled.
    int put = 0;
    bool skatOrder = true; // false: Null records in NaturalRankOrder

    std::uint8_t* Places() { return state.workRecord.Places(); }
    // The places of a suit's cards in the hand, lowest first; the Jack too when asked.
    std::vector<int> Suit(int suit, bool withJack) {
        // Gives positions, not cards. After a Take the hand starts one place later, so callers
        // fetch the list again instead of using an old one.
        std::vector<int> places;
        for (int p = put; p < kSkatRecordPlaces; ++p) {
            const int card = Places()[p];
            if (!IsCard(card) || SuitOfCard(card) != suit)
                continue;
            // In Null the Jack is an ordinary card of its suit and stays in the list.
            if (!withJack && skatOrder && (card & 7) == kSkatJack)
                continue;
            places.push_back(p);
        }
        return places;
    }
    int Rank(int place) { return Places()[place] & 7; }
    bool Holds(int suit, int rank) {
        for (int p : Suit(suit, true))
            if (Rank(p) == rank)
                return true;
        return false;
    }
    bool Done() const { return put >= 2; }
    // Moves the card at the place into the skat places; a Ten or an Ace put away leaves the
    // record's masks and counts.
    void Take(int place) {
        // A third card, a place outside the hand or an empty place is ignored, which lets callers
        // ask for two cards without checking the count in between.
        if (Done() || place < put || place >= kSkatRecordPlaces || !IsCard(Places()[place]))
            return;
        SkatSeatRecord& r = state.workRecord;
        const int card = Places()[place];
        // The Ace and Ten tests hold for Skat codes; in natural order the same low bits stand for
        // other ranks, so Null leaves masks and counts alone.
        if (skatOrder) {
            const auto bit = static_cast<std::uint8_t>(1 << SuitOfCard(card));
            const std::uint8_t trump = SuitOfCard(card) == r.trumpSuit ? kTrumpBit : 0;
            auto forget = [&](std::uint8_t& mask, std::uint8_t& count) {
                // The count drops only together with the mask bit, so it cannot be lowered twice
                // for one card. A trump also loses its trump bit.
                if (mask & bit) {
                    mask = static_cast<std::uint8_t>(mask & ~(bit | trump));
                    if (count > 0)
                        --count;
                }
            };
            if ((card & 7) == kSkatAce)
                forget(r.aceMask, r.aceCount);
            else if ((card & 7) == kSkatTen)
                forget(r.tenMask, r.tenCount);
        }
        // The operand is a place counted from 1, not a card code.
        state.cardOperand = static_cast<std::uint8_t>(place + 1);
        MoveWorkCardToSkat(state);
        ++put;
    }
    // The highest card of a suit below its Jack (in Null: its top card); false when none.
    bool TakeHighest(int suit) {
        const std::vector<int> places = Suit(suit, false);
        if (places.empty())
            return false;
        Take(places.back());
        return true;
    }
    // Whatever is missing comes from the hand's last place.
    void Finish() {
        // An empty last place ends the loop; otherwise each turn puts one card away, so it cannot
        // run on.
        while (!Done() && IsCard(Places()[kSkatRecordPlaces - 1]))
            Take(kSkatRecordPlaces - 1);
    }
};

// Keeps kUnplayable from passing as kind 1.
int MarkKind(int mark) {
    return mark == kUnplayable ? 0 : mark & 3;
}
// Has no guard for kUnplayable, so the kind is checked before the level is used.
int MarkLevel(int mark) {
    return mark >> 2;
}

} // namespace

// With the skat taken up the hand variants no longer apply. A chosen Null keeps its other bits,
// while a suit game or Grand is cut to its low three bits: 122 becomes 2 and 25 becomes 1.
void StripHandAfterSkat(SkatSeatRecord& r) {
    if (r.contractByte & kContractNullChosen) {
        r.contractByte = static_cast<std::uint8_t>(r.contractByte & ~kContractHand);
        r.nullVariant = static_cast<std::uint8_t>(r.nullVariant & ~kNullHand);
    } else {
        r.contractByte = static_cast<std::uint8_t>(r.contractByte & 7);
    }
}

// The simpler Null discard: kind 1 suits give first, then 2, then 3, from the top, as many cards
// as their level of 1 or 2 says. With marks 11 and 5, the 5 gives its card first and the 11 has
// room for just one.
void DiscardByNullMarks(SkatDealState& state) {
    PutAway hand{state, 0, false};
    std::uint8_t* marks = state.workRecord.nullSuitMarks;
    for (int kind = 1; kind <= 3 && !hand.Done(); ++kind)
        for (int suit = 0; suit < 4 && !hand.Done(); ++suit) {
            if (!marks[suit] || MarkKind(marks[suit]) != kind)
                continue;
            if (MarkLevel(marks[suit]) == 2)
                hand.TakeHighest(suit);
            hand.TakeHighest(suit);
        }
    hand.Finish();
}

// Expects the record in natural order and sorted, as ToNaturalSorted leaves it. Two kind 1 suits
// are handled as a pair where possible, three or more go through the general walk over the kinds,
// and otherwise one marked suit gives its top cards. It clears some marks in the record along the
// way.
void DiscardForNull(SkatDealState& state) {
    PutAway hand{state, 0, false};
    std::uint8_t* marks = state.workRecord.nullSuitMarks;
    auto length = [&](int suit) { return static_cast<int>(hand.Suit(suit, true).size()); };
    auto kindOne = [&] {
        std::vector<int> suits;
        for (int suit = 0; suit < 4; ++suit)
            if (marks[suit] && MarkKind(marks[suit]) == 1)
                suits.push_back(suit);
        return suits;
    };
    std::vector<int> firstKind = kindOne();
    bool toStepTwo = false;
    if (firstKind.size() >= 2) {
        const int a = firstKind[0], b = firstKind[1];
        const bool aSingle = length(a) == 1 && length(b) > 1;
        const bool bSingle = length(b) == 1 && length(a) > 1;
        // One suit is a single card and the other longer, and together they have three levels. A
        // single card has level 1, so the longer suit has level 2.
        if (MarkLevel(marks[a]) + MarkLevel(marks[b]) >= 3 && (aSingle || bSingle)) {
            const int single = aSingle ? a : b, other = aSingle ? b : a;
            const int singleCard = hand.Suit(single, true)[0];
            // A single card other than the 9 goes, along with the top card of the other suit. A
            // lone 9 may be worth keeping, which depends on the other suit.
            if (NaturalRank(hand.Places()[singleCard]) != kN9) {
                hand.Take(singleCard);
                hand.TakeHighest(other);
            } else {
                const std::vector<int> places = hand.Suit(other, true);
                // Looks at the lowest card that would go if the whole level were taken off. For 7
                // Jack King with level 2 the index is 3 - 2 = 1, the Jack, so Jack and King are
                // put away and the lone 9 stays.
                const int below = static_cast<int>(places.size()) - MarkLevel(marks[other]);
                const int rank = below >= 0 ? NaturalRank(hand.Places()[places[below]]) : kN7;
                if (rank == kN7 || rank == kN8 || rank == kNAce) {
                    toStepTwo = true;
                } else {
                    hand.TakeHighest(other);
                    hand.TakeHighest(other);
                }
            }
        }
    }
    if (!hand.Done() && (toStepTwo || firstKind.size() >= 3)) {
        // Two suits of the same short length: the longer marked suits after the second of
        // them keep their cards.
        bool cleared = firstKind.size() < 3;
        // For suit lengths 1, 3, 1, 5 the second suit of length 1 is suit 2, so suit 3 with its
        // five cards loses its mark.
        for (int v = 1; v <= 5 && !cleared; ++v) {
            int seen = 0;
            for (int suit = 0; suit < 4 && !cleared; ++suit) {
                // The second test runs only for suits of the wanted length, so seen counts just
                // those.
                if (length(suit) != v || ++seen != 2)
                    continue;
                for (int later = suit + 1; later < 4; ++later)
                    if (length(later) >= v)
                        marks[later] = 0;
                cleared = true;
            }
        }
        bool ended = false;
        for (int kind = 1; kind <= 3 && !ended && !hand.Done(); ++kind)
            for (int suit = 0; suit < 4 && !ended && !hand.Done(); ++suit) {
                if (!marks[suit] || MarkKind(marks[suit]) != kind)
                    continue;
                if (MarkLevel(marks[suit]) >= 2) {
                    // A suit of level 2 gives two cards if none is away yet, otherwise the one
                    // that is missing, and ends the walk.
                    if (hand.put == 0)
                        hand.TakeHighest(suit);
                    hand.TakeHighest(suit);
                    ended = true;
                } else {
                    hand.TakeHighest(suit);
                    // Cleared because the suit's single troubling card is gone.
                    marks[suit] = 0;
                }
            }
    } else if (!hand.Done()) {
        // The first marked suit with more than one card supplies what is still needed.
        for (int suit = 0; suit < 4; ++suit)
            if (marks[suit] && length(suit) > 1) {
                if (hand.put == 0)
                    hand.TakeHighest(suit);
                hand.TakeHighest(suit);
                break;
            }
    }
    hand.Finish();
}

// Works through a PutAway of its own, starting at alreadyPut. The caller's count does not follow,
// which is why DiscardForGrand passes hand.put++.
void DiscardTenOfSuit(SkatDealState& state, int suit, int alreadyPut) {
    PutAway hand{state, alreadyPut, true};
    hand.TakeHighest(suit);
}

// First tries to empty short side suits that lack their Ace, then takes single cards by length and
// pattern, and finally fills up from the last place. counts orders the work for
// PickSmallestOfFour: real lengths come first, 9 puts a suit off, 10 puts it further back, and
// trumps at 12 stand behind them.
void DiscardForSuitGame(SkatDealState& state, int code) {
    SkatSeatRecord& r = state.workRecord;
    PutAway hand{state, 0, true};
    const int trump = r.trumpSuit < 4 ? r.trumpSuit : -1;
    std::uint8_t counts[4];
    for (int suit = 0; suit < 4; ++suit)
        counts[suit] = static_cast<std::uint8_t>(suit == trump ? 12 : LengthWithoutJack(r, suit));
    int done = 0; // side suits that need no more work
    // A side suit with its Ace is left alone in phase one, so it counts as finished from the
    // start; three finished suits end the phase.
    for (int suit = 0; suit < 4; ++suit)
        done += suit != trump && (r.aceMask & (1 << suit));
    // Phase one: the short suits without their Ace are emptied from the top.
    bool taken[4] = {};
    int remembered = -1;
    for (int round = 0; round < 12 && done < 3 && !hand.Done(); ++round) {
        const int suit = PickSmallestOfFour(counts);
        if (suit == trump)
            break;
        taken[suit] = true;
        const std::vector<int> cards = hand.Suit(suit, false);
        if (r.aceMask & (1 << suit)) {
            // Remembers an Ace with one small card beside it, for codes above 23.
            if (code > 23 && cards.size() == 2 && !(r.tenMask & (1 << suit)))
                remembered = suit;
            continue;
        }
        counts[suit] = 10;
        if (cards.empty()) {
            ++done;
            continue;
        }
        bool swapped = false;
        // Measured before cards leave the suit, so the swap below still applies after it has been
        // shortened.
        const bool long3 = cards.size() >= 3;
        while (!hand.Done()) {
            const std::vector<int> left = hand.Suit(suit, false);
            if (left.empty()) {
                ++done;
                break;
            }
            // When a suit of three or more is being cut, the low card beside the remembered Ace
            // goes once in place of one of its cards.
            if (remembered >= 0 && long3 && !swapped) {
                hand.Take(hand.Suit(remembered, false).front());
                swapped = true;
                continue;
            }
            hand.Take(left.back());
        }
    }
    // Phase two: the side suits by length, from their low cards.
    for (int suit = 0; suit < 4; ++suit)
        if (taken[suit] && suit != trump)
            counts[suit] = r.suitCount[suit];
    for (int round = 0; round < 24 && !hand.Done(); ++round) {
        const int suit = PickSmallestOfFour(counts);
        if (suit == trump)
            break;
        for (int step = 0; step < 8 && !hand.Done(); ++step) {
            // Read again at each step, since the card just taken changes both the places and the
            // length on which the choice depends.
            const std::vector<int> cards = hand.Suit(suit, false);
            const int n = static_cast<int>(cards.size());
            const bool marked9 = counts[suit] == 9;
            auto rank = [&](int i) { return hand.Rank(cards[i]); };
            int chosen = -1;
            bool leave = false;
            if (n == 0) {
                leave = true;
            } else if (n <= 2) {
                // A short suit whose lowest card is a Ten or an Ace is put off with 9 on the first
                // visit. When it comes up again, that card goes after all.
                if (rank(0) == kSkatTen || rank(0) == kSkatAce) {
                    if (marked9) {
                        counts[suit] = 10;
                        chosen = cards[0];
                    } else {
                        counts[suit] = 9;
                        leave = true;
                    }
                } else {
                    chosen = cards[0];
                }
            } else if (n == 3) {
                if (marked9) {
                    chosen = rank(1) == kSkatKing ? cards[2] : cards[0];
                } else if (rank(0) == kSkatKing) {
                    chosen = cards[2];
                    counts[suit] = 9;
                    leave = true;
                } else {
                    const int first = hand.Places()[cards[0]], second = hand.Places()[cards[1]];
                    // Neighbouring low cards give up the second: from 7 8 King the codes differ by
                    // 1 and the 8 goes. From 7 9 King the lowest goes, from 7 Queen Ace the Queen.
                    chosen = second - first == 1 || rank(1) == kSkatQueen ? cards[1] : cards[0];
                }
            } else if (n == 4) {
                if (r.tenMask & (1 << suit))
                    chosen = cards[3];
                else
                    chosen = marked9 && (rank(3) != kSkatKing || rank(2) == kSkatQueen)
                                 ? cards[3]
                                 : cards[2];
                counts[suit] = 9;
            } else {
                // No leave is set here, so the same suit is looked at again with its new length.
                // After losing a card, a five-card suit goes through the four-card rule with its
                // count already at 9.
                chosen = n == 5 ? cards[4] : cards[5];
                counts[suit] = 9;
            }
            if (chosen >= 0)
                hand.Take(chosen);
            if (leave)
                break;
        }
    }
    hand.Finish();
}

// Alternates between pass A, which empties suits lacking their Ace, and pass B, which picks low
// cards, until two cards are away. start keeps the original lengths, as counts is overwritten with
// 8 to 12 to rank the suits.
void DiscardForGrand(SkatDealState& state, int c) {
    SkatSeatRecord& r = state.workRecord;
    PutAway hand{state, 0, true};
    std::uint8_t counts[4], start[4];
    for (int suit = 0; suit < 4; ++suit)
        counts[suit] = start[suit] = static_cast<std::uint8_t>(LengthWithoutJack(r, suit));
    bool firstPass = true, longSuit = false, passBRan = false;
    const bool clubJack = r.jackMask & 8;
    auto ace = [&](int suit) { return (r.aceMask & (1 << suit)) != 0; };
    auto ten = [&](int suit) { return (r.tenMask & (1 << suit)) != 0; };
    // A hand short of Jacks puts Tens away before the passes: first those without their Ace, then
    // from suits with both Ace and Ten, the longest first.
    if ((c >= 19 && r.jackCount == 0) ||
        (c >= 24 && r.jackCount == 1 && !clubJack && r.aceCount > 2 && r.tenCount > 2)) {
        for (int suit = 0; suit < 4 && !hand.Done(); ++suit)
            if (ten(suit) && !ace(suit))
                DiscardTenOfSuit(state, suit, hand.put++);
        for (int length = 7; length >= 1 && !hand.Done(); --length)
            for (int suit = 0; suit < 4 && !hand.Done(); ++suit)
                if (static_cast<int>(hand.Suit(suit, false).size()) == length && ace(suit) &&
                    ten(suit))
                    DiscardTenOfSuit(state, suit, hand.put++);
    }
    // Suits with an Ace need no emptying, so they count as done; pass A ends at four.
    int done = r.aceCount;
    // Pass A: the short suits without their Ace are emptied from the top.
    auto passA = [&] {
        for (int round = 0; round < 12 && done < 4 && !hand.Done(); ++round) {
            const int suit = PickSmallestOfFour(counts);
            if (ace(suit))
                continue;
            // With three Aces and the fourth suit three cards or longer, the first pass A stops
            // before touching it and lets pass B choose.
            if (c >= 14 && firstPass && r.aceCount == 3 && start[suit] >= 3) {
                firstPass = false;
                break;
            }
            counts[suit] = 10;
            // A long suit is worth keeping: trumps beyond six for codes below 14, otherwise more
            // than four cards, but only until pass B has had its turn.
            const bool keepLong = (c < 14 && suit == r.trumpSuit && r.trumpCount > 6) ||
                                  (c >= 14 && start[suit] > 4 && !passBRan);
            if (hand.Suit(suit, true).empty() || keepLong) {
                ++done;
                continue;
            }
            while (!hand.Done()) {
                const std::vector<int> cards = hand.Suit(suit, false);
                if (cards.empty()) {
                    ++done;
                    break;
                }
                // One suit of four or more cards without its Ace is spared, and longSuit then
                // changes the choices in pass B.
                if (c >= 14 && cards.size() >= 4 && !longSuit) {
                    longSuit = true;
                    firstPass = false;
                    ++done;
                    break;
                }
                hand.Take(cards.back());
            }
        }
        for (int suit = 0; suit < 4; ++suit)
            if (counts[suit] == 11)
                counts[suit] = r.suitCount[suit];
    };
    // Pass B: the low cards, short suits first. Answers false when the choice sends the
    // discard back to pass A.
    auto passB = [&] {
        passBRan = true;
        // A suit without cards gets the highest count, so the others come up first.
        for (int suit = 0; suit < 4; ++suit)
            if (start[suit] == 0)
                counts[suit] = 12;
        for (int round = 0; round < 24 && !hand.Done(); ++round) {
            const int suit = PickSmallestOfFour(counts);
            for (int step = 0; step < 8 && !hand.Done(); ++step) {
                const std::vector<int> all = hand.Suit(suit, true);
                const std::vector<int> cards = hand.Suit(suit, false);
                if (all.empty())
                    break;
                const int n = static_cast<int>(cards.size());
                // The Jack sorts above the Ace, so a Jack in front means it is the only card left
                // of that suit.
                const int lowestRank = hand.Rank(all.front());
                const int k = lowestRank == kSkatJack ? 8 : lowestRank;
                auto rank = [&](int i) { return hand.Rank(cards[i]); };
                int chosen = -1;
                if (lowestRank == kSkatJack || lowestRank == kSkatTen || lowestRank == kSkatAce) {
                    if (counts[suit] != 9) {
                        counts[suit] = 9;
                    } else if (lowestRank == kSkatTen) {
                        counts[suit] = 10;
                        chosen = all.front();
                        if (n >= 2 && rank(1) == kSkatAce && start[suit] >= 2)
                            chosen = cards[1];
                    } else {
                        counts[suit] = 11;
                    }
                } else if (n + k == 8) {
                    if (n == 3 && counts[suit] != 8)
                        counts[suit] = 8;
                    else
                        chosen = cards.back();
                } else if (n == 0) {
                } else if (r.jackCount >= 3) {
                    chosen = cards[0];
                } else if ((n == 4 && rank(2) == kSkatTen) || (n == 6 && rank(4) == kSkatTen) ||
                           (n == 5 && rank(2) == kSkatKing)) {
                    chosen = cards.back();
                } else if ((c >= 19 && n >= 2 &&
                            hand.Places()[cards[1]] - hand.Places()[cards[0]] == 1) ||
                           (longSuit && n == 3 && rank(1) != kSkatTen)) {
                    chosen = cards[1];
                } else {
                    chosen = cards[0];
                }
                if (chosen < 0)
                    break;
                const int chosenRank = hand.Rank(chosen);
                // Checked before the card is moved, so a refused choice leaves the hand unchanged.
                // It can refuse only after pass A has cleared firstPass.
                if (!firstPass && (chosenRank == kSkatTen || chosenRank == kSkatAce ||
                                   (!longSuit && start[suit] != 2)))
                    return false;
                hand.Take(chosen);
            }
        }
        return true;
    };
    // Each return to pass A starts from the start counts again; a few are enough, and the
    // hand's last place fills whatever is still missing.
    for (int pass = 0; pass < 4 && !hand.Done(); ++pass) {
        passA();
        if (hand.Done() || passB())
            break;
        std::copy(std::begin(start), std::end(start), counts);
        // Without a spared long suit, 3 lets pass A finish just one more suit before it stops.
        done = longSuit ? r.aceCount : 3;
    }
    hand.Finish();
}

// --- the bid and the declaration ---

int EvaluateHandForBid(SkatController& controller, SkatDealState& state, bool ramschOnPass,
                       int code, int seat) {
    // Judges the hand at the style in the record and returns the contract byte, 0 meaning no game.
    // The suit judgement must come first because it overwrites the byte to which the Null
    // judgement adds its bit. The masks, counts, trump suit, Null variant and marks in the record
    // are replaced on the way, so callers save what they want to keep.
    SkatSeatRecord& r = state.workRecord;
    if (!IsWorkRecordSound(state, false)) {
        ReportDamage(state, controller, seat);
        return 0;
    }
    PrepareHand(state);
    int bidLow = 0;
    r.contractByte = 0;
    EvaluateSuitGame(state, false, ramschOnPass, &bidLow, code, seat);
    // Passing the seat before the leader as dealer makes the forehand test there agree with the
    // one in Facts.
    EvaluateNullGame(state, PreviousSkatSeat(state.trickLeader), seat, ramschOnPass);
    controller.ComputeDeclaredValue(seat);
    // Tested after the value has been computed. This flag sends StripHandAfterSkat, DropNullOuvert
    // and PutAwayForContract down their Null branches.
    if (r.contractByte & kContractNullBit)
        r.contractByte = static_cast<std::uint8_t>(r.contractByte | kContractNullChosen);
    // The light four-trump hand bids no further than 18, unless Null was chosen instead.
    if (bidLow && !(r.contractByte & kContractNullChosen))
        r.bidLimit = controller.PackBidValue(18);
    return r.contractByte;
}

namespace {

// The two cards in skat places 0 and 1 are gone and count for the declarer.
void CreditPutAway(SkatDealState& state) {
    // A Null record holds natural codes by now, which are turned back into Skat codes before cards
    // are marked or points counted. gameType must therefore be set beforehand.
    const bool natural = state.gameType == kSkatNull;
    for (int p = 0; p < 2; ++p) {
        const int card = state.workRecord.skatPlaces[p];
        const int skatCard = natural ? ToSkatRankOrder(card) : card;
        // Here the operand is a card code, while PutAway::Take uses it for a place.
        state.cardOperand = static_cast<std::uint8_t>(skatCard);
        MarkCardGone(state);
        state.trickCards[p] = static_cast<std::uint8_t>(skatCard);
    }
    // The two cards are counted like a trick with an empty third place, so place 1 is the last one
    // filled.
    state.trickCards[2] = 0;
    state.lastTrickPlace = 1;
    state.pointsParty = 0;
    CountTrickPoints(state);
}

} // namespace

// The Null discards depend on both steps: NaturalRank needs natural codes, and PutAway takes the
// last card of a suit as its highest.
void ToNaturalSorted(SkatDealState& state) {
    WorkRecordToNatural(state);
    SortWorkRecord(state);
}

bool PutAwayForContract(SkatDealState& state, int code) {
    // Sets gameType, puts two cards away and credits them; false means there was no contract and
    // the declaration was given up. A chosen Null goes before a suit or Grand bit in the same
    // byte, and a Null bit without the flag counts only when it stands alone.
    const int contract = state.workRecord.contractByte;
    if (contract & kContractNullChosen || (contract & 7) == kContractNullBit) {
        state.gameType = kSkatNull;
        ToNaturalSorted(state);
        if (code > 8)
            DiscardForNull(state);
        else
            DiscardByNullMarks(state);
    } else if (contract & kContractSuit) {
        state.gameType = kSkatSuitGame;
        DiscardForSuitGame(state, code);
    } else if (contract & kContractGrand) {
        state.gameType = kSkatGrand;
        DiscardForGrand(state, code);
    } else {
        GiveUpDeclaration(state);
        return false;
    }
    CreditPutAway(state);
    return true;
}

int JudgeAtLowerStyles(SkatController& controller, SkatDealState& state, bool ramschOnPass,
                       int code, int seat, int finalBid, int value) {
    SkatSeatRecord& r = state.workRecord;
    // The judgement reads its style from the record, so the field is overwritten for each try and
    // restored at the end. With style 1 there is nothing lower, and value comes back unchanged.
    const int keptStyle = r.playStyle;
    for (int style = keptStyle - 1; style >= 1; --style) {
        r.playStyle = static_cast<std::uint8_t>(style);
        EvaluateHandForBid(controller, state, ramschOnPass, code, seat);
        StripHandAfterSkat(r);
        value = ValueOf(controller, seat);
        if (value < finalBid)
            break;
    }
    r.playStyle = static_cast<std::uint8_t>(keptStyle);
    return value;
}

// Puts back the contract and variant from the bidding, without the hand bits, and counts the
// record afresh with the skat in it. The bidding trump normally returns as well, and the trump
// marks come last because they depend on it.
int ReturnToBiddingContract(SkatController& controller, SkatDealState& state, int seat,
                            int bidding, int keptVariant, int keptTrump, int value) {
    SkatSeatRecord& r = state.workRecord;
    r.contractByte = static_cast<std::uint8_t>(bidding);
    r.nullVariant = static_cast<std::uint8_t>(keptVariant);
    StripHandAfterSkat(r);
    CountSuitsAcesTens(state);
    CountJacks(state);
    ChooseTrumpSuit(state);
    if (keptTrump < 4) {
        // If a suit bid is now worth only a pass, a longer new trump is kept: two Jacks and four
        // cards make 6 for the old suit, which yields to a new one with 7. A trump byte above 3
        // names no suit and skips this.
        const int keptCount = r.jackCount + LengthWithoutJack(r, keptTrump);
        const bool stay =
            (bidding & 7) == kContractSuit && value == kBidPass && keptCount < r.trumpCount;
        if (!stay) {
            r.trumpSuit = static_cast<std::uint8_t>(keptTrump);
            r.trumpCount = static_cast<std::uint8_t>(keptCount);
        }
    }
    MarkTrumpAceTen(state);
    // Without a contract the value is 0, and the caller gives up the declaration if that is below
    // the bid.
    return r.contractByte ? ValueOf(controller, seat) : 0;
}

// Hand games return early without a discard. Otherwise the hand is judged anew with the skat and,
// while its value stays below the final bid, goes through a second suit and Grand pass, then a
// plain Null or lower styles, then the contract from the bidding. If that fails too, the
// declaration is given up.
void ChooseDeclaredGame(SkatController& controller, SkatDealState& state, bool ramschOnPass,
                        int code, int seat) {
    SkatSeatRecord& r = state.workRecord;
    state.handGame = 0;
    if (!IsWorkRecordSound(state, true)) {
        ReportDamage(state, controller, seat);
        GiveUpDeclaration(state);
        return;
    }
    const int bidding = r.contractByte;
    if ((bidding & kContractNullChosen) && (r.nullVariant & kNullHand)) {
        state.handGame = 1;
        state.gameType = kSkatNull;
        // A Null played from the hand drops the skat from the record and leaves it in natural
        // order for play.
        DropWorkRecordSkat(state, false);
        ToNaturalSorted(state);
        return;
    }
    if (bidding & kContractHand) {
        state.handGame = 1;
        state.gameType = (bidding & kContractSuit) ? kSkatSuitGame : kSkatGrand;
        return;
    }
    // Saved now, because EvaluateHandForBid replaces these fields and ReturnToBiddingContract
    // needs the old ones.
    const int keptTrump = r.trumpSuit;
    const int keptVariant = r.nullVariant;
    const int keptStyle = r.playStyle;
    const int keptLimit = controller.UnpackBidValue(r.bidLimit);
    const int finalBid = controller.UnpackBidValue(state.finalBid);
    EvaluateHandForBid(controller, state, ramschOnPass, code, seat);
    DropNullOuvert(controller, state, finalBid);
    StripHandAfterSkat(r);
    int value = ValueOf(controller, seat);
    if (value < finalBid) {
        // Overwrites the contract byte, so a Null judged just before is gone if this pass runs.
        EvaluateSuitGame(state, true, ramschOnPass, nullptr, code, seat);
        StripHandAfterSkat(r);
        value = ValueOf(controller, seat);
    }
    if (value < finalBid) {
        // A Null from the bidding with a final bid of at most 23 is declared plain by styles 1 and
        // 2, whatever the new judgement said.
        if (IsNullContract(bidding) && finalBid <= 23 && keptStyle <= 2) {
            r.contractByte = static_cast<std::uint8_t>(bidding | kContractNullChosen);
            r.nullVariant = kNullPlain;
            value = ValueOf(controller, seat);
        } else if (keptLimit < 19) {
            GiveUpDeclaration(state);
            return;
        } else {
            value = JudgeAtLowerStyles(controller, state, ramschOnPass, code, seat, finalBid, value);
        }
        if (value < finalBid) {
            value = ReturnToBiddingContract(controller, state, seat, bidding, keptVariant,
                                            keptTrump, value);
            if (value < finalBid) {
                GiveUpDeclaration(state);
                return;
            }
        }
    }
    PutAwayForContract(state, code);
}
