// How a Schafkopf computer seat judges its hand in the bidding: one evaluator per game gives a
// bid level (0 not playable, 8 a sure game .. 32 the weakest bid, 40 only when the seat must
// play), the game choice takes the strongest, the Call Game needs an Ace to call, and four
// decisions answer whether the seat doubles. Also the run of top trumps of a party.
#include <algorithm>
#include <vector>

#include "games/schafkopf/SchafkopfComputerBase.h"
#include "records/OptionRecordLayouts.h"

namespace {

// Rank-mask bits of the suits' cards (two bits per suit, the first copy at 2 x suit).
constexpr std::uint16_t kBitEichel = 0x40;
constexpr std::uint16_t kBitGras = 0x10;
constexpr std::uint16_t kBitHerz = 0x04;
constexpr std::uint16_t kBitSchellen = 0x01;

bool Has(std::uint16_t mask, std::uint16_t bit) {
    return (mask & bit) != 0;
}
// Gives the bit of a suit in the same layout as the constants above: suit 0 gives 0x01 and suit 3
// gives 0x40, so Eichel is suit 3. Only suits 0 to 3 name a card; the table's suit 4 must be
// replaced before it gets here.
std::uint16_t SchafkopfSuitBit(int suit) {
    return static_cast<std::uint16_t>(1u << (2 * suit));
}

// One game the seat may bid. Suit 4 marks a game without a suit of its own; EvaluateCandidate puts
// the trump suit of the rules in its place before it builds the game type.
struct Candidate {
    int suit;
    GameTypeWord word;
};

// The game choice's candidates in the order of the stored levels; entry 0 is the Call Game,
// filled last, entry 25 the 1st Trick, which the choice loop never takes.
constexpr Candidate kCandidates[kSchafkopfCandidates] = {
    {0, kWordNormal},        {0, kWordSuitSolo},     {2, kWordSuitSolo},     {3, kWordSuitSolo},
    {1, kWordSuitSolo},      {4, kWordUnterSolo},    {4, kWordOberSolo},     {0, kWordSuitUnter},
    {1, kWordSuitUnter},     {2, kWordSuitUnter},    {3, kWordSuitUnter},    {0, kWordSuitOber},
    {1, kWordSuitOber},      {2, kWordSuitOber},     {3, kWordSuitOber},     {0, kWordPureSuitSolo},
    {1, kWordPureSuitSolo},  {2, kWordPureSuitSolo}, {3, kWordPureSuitSolo}, {4, kWordNoTrumps},
    {4, kWordUnterKing},     {4, kWordOberUnter},    {4, kWordUnterOber},    {4, kWordKingSolo},
    {4, kWordOberUnterKing}, {0, kWordMarriage}};

// Tells the games that have one table entry per suit. For these GetStoredLevel must match the suit
// too; the Call Game and the 1st Trick carry suit 0 in the table only as a filler and are found by
// their word alone.
bool WordHasSuit(GameTypeWord bits) {
    return bits == kWordPureSuitSolo || bits == kWordSuitSolo || bits == kWordSuitUnter ||
           bits == kWordSuitOber;
}

// Rank steps of the natural order (Beg): 7 8 9 10 U O K A.
constexpr int kSeven = 1, kEight = 2, kNine = 3, kUnter = 4, kOber = 5, kKing = 6, kTen = 7,
              kAce = 8;

// A suit's rating for the Beg from its cards, lowest first in natural order; 12 unplayable.
int RateBegSuitFull(const std::vector<int>& steps, bool leadOrLast) {
    // EvaluateBeg reads a rating in two parts: the quotient by 4 is the risk added to the sum, and
    // the remainder sorts the risk. Remainder 1 counts as a grave one, remainder 3 is ignored by
    // styles 1 and 2. So 7 is risk 1 with remainder 3, 5 is risk 1 with remainder 1, and 11 is
    // risk 2 with remainder 3.
    const int n = static_cast<int>(steps.size());
    const int first = n > 0 ? steps[0] : 0;
    const int second = n > 1 ? steps[1] : 0;
    const int third = n > 2 ? steps[2] : 0;
    switch (n) {
    case 0:
        return 0;
    // A lone card costs nothing only when it is the lowest of the suit. The Eight, Nine and Ten
    // all carry risk 1 but differ in the remainder, and from the Unter up the suit rules the game
    // out.
    case 1:
        return first == kSeven   ? 0
               : first == kEight ? 7
               : first == kNine  ? 6
               : first == kTen   ? 5
                                 : 12;
    case 2:
        if (second == kKing || second == kTen || second == kAce)
            return 12;
        // The second card is at most an Ober here. A Seven below it makes the pair free, an Eight
        // or Nine gives risk 2 that styles 1 and 2 overlook, and a higher pair such as Unter and
        // Ober gives the grave 9.
        return first == kSeven ? 0 : (first == kEight || first == kNine) ? 11 : 9;
    case 3:
    case 4: {
        // Three or four cards need the Seven as their lowest. With it, Seven, Eight, Unter rates
        // 0, while Seven, Unter, King has a high second card and rates 11.
        if (first != kSeven)
            return 12;
        const bool secondHigh = second > kNine && second != kAce;
        if (third != kTen && third != kAce)
            return secondHigh ? 11 : 0;
        return second > kNine ? 9 : (n == 3 ? 6 : 5);
    }
    case 5:
        return first == kSeven && (second < kOber || second == kAce) ? 0 : 12;
    case 6:
        return first == kSeven && second <= kNine ? 0 : 12;
    case 7:
        return first == kSeven ? 0 : 12;
    default:
        // The seat holds the whole suit, so nobody else can lead it. A seat on lead would have to
        // take tricks with it, while one that does not lead can only discard. IsLeadOrLastSeat
        // counts the last seat with the leader.
        return leadOrLast ? 12 : 0;
    }
}

// The same rating scale for the short deck, where the Nine is the lowest card and a suit has six
// cards. The default branch is therefore the whole suit in one hand.
int RateBegSuitShort(const std::vector<int>& steps, bool leadOrLast) {
    const int n = static_cast<int>(steps.size());
    const int first = n > 0 ? steps[0] : 0;
    const int second = n > 1 ? steps[1] : 0;
    switch (n) {
    case 0:
        return 0;
    case 1:
        return first == kNine    ? 0
               : first == kTen   ? 7
               : first == kUnter ? 6
               : first == kOber  ? 5
                                 : 12;
    case 2:
        if (second == kKing || second == kTen || second == kAce)
            return 12;
        return first == kNine ? 0 : first == kTen ? 11 : 9;
    case 3:
        if (first != kNine)
            return 12;
        if (second == kTen)
            return 0;
        return second < kOber || second == kAce ? 0 : 12;
    case 4:
        if (first != kNine)
            return 12;
        return second == kTen || second == kUnter ? 0 : 12;
    case 5:
        return first == kNine ? 0 : 12;
    default:
        return leadOrLast ? 12 : 0;
    }
}

// Natural order for sorting a suit: the Ten between the Nine and the Unter.
int NaturalOrder(int step) {
    // The index is the rank step and entry 0 is a filler. The Ten has step 7 but place 4, so it
    // sorts after the Nine (3) and before the Unter (5).
    constexpr int kOrder[9] = {0, 1, 2, 3, 5, 6, 7, 4, 8};
    return kOrder[step];
}

} // namespace

// --- small helpers ---

int SchafkopfComputerBase::SeatStyle(int seat) const {
    // An invalid seat gets style 0, which matches none of the styles 1 to 4 that TakesLevel32
    // tests for.
    return IsSeat(seat) ? ProfileStyle(seats[seat].profile) : 0;
}

// When this holds, whoever wins the bidding with a solo also leads, so both lead tests below pass
// for every valid seat, wherever it sits.
bool SchafkopfComputerBase::DeclarerLeads() {
    return SoloistLeads() != 0;
}

// Picks which trick total the evaluators use. Besides a seat that leads, the seat just before the
// leader counts, because it plays last in the first trick and sees the other cards first.
bool SchafkopfComputerBase::IsLeadOrLastSeat(int seat) {
    if (!IsSeat(seat))
        return false;
    return seats[seat].leadFlag != 0 || seat == leader || DeclarerLeads() ||
           seat == PreviousSeat(leader);
}

// The narrower test, without the last seat, for hands in TwoRankBase that need the lead itself.
bool SchafkopfComputerBase::SeatLeads(int seat) {
    return IsSeat(seat) && (seats[seat].leadFlag != 0 || seat == leader || DeclarerLeads());
}

// Overwrites the block's group counts and evaluation with those of this game. They describe only
// the game built last, so a caller that needs them for another game has to save them or build
// again.
void SchafkopfComputerBase::Rebuild(SeatBlock& block, int seat, const GameType& type) {
    BuildEvaluation(block, GetCardsPerHand(), type.trumpSuit, type.word, seat);
}

// Adds up the group evaluation into four totals. The evaluators use sums[0] for a seat in the
// middle and sums[2] for a lead-or-last seat; PassesTrumpTest uses sums[0] and sums[1].
void SchafkopfComputerBase::Totals(const SeatBlock& block, std::int16_t* sums) {
    SumGroupEvaluation(sums, block.groupEval);
}

// Counts the plain suits where the seat holds the Ten without the Ace and has at least one more
// card to cover it. Ten and Seven count; a bare Ten, or a Ten beside its own Ace, does not. The
// block must have been built for the same game, since the group counts leave out the trumps.
int SchafkopfComputerBase::CountGuardedTens(const SeatBlock& block, const GameType& type) {
    int guarded = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == type.trumpSuit)
            continue;
        if (Has(block.tenMask, SchafkopfSuitBit(suit)) && !Has(block.aceMask, SchafkopfSuitBit(suit)) &&
            block.groupCount[suit] >= 2)
            ++guarded;
    }
    return guarded;
}

// Counts the plain suits of which the seat holds no card, with the trump suit left out. As the
// group counts depend on the game, a suit whose only cards are trumps counts as void.
int SchafkopfComputerBase::CountVoidPlainSuits(const SeatBlock& block, int trumpSuit) {
    int voids = 0;
    for (int suit = 0; suit < 4; ++suit)
        voids += suit != trumpSuit && block.groupCount[suit] == 0 ? 1 : 0;
    return voids;
}

// The adjustment every evaluator but the single-rank solo and the Beg applies to its base
// level: the sure tricks against the cards that are not trumps.
int SchafkopfComputerBase::AdjustLevel(int base, SeatBlock& block, const GameType& type,
                                       bool forced, int seat, FrameKind kind) {
    // A seat that must play keeps its base without the trick count, except that a two-rank solo
    // drops from 8 to 16. The pure suit game goes through the count in any case.
    if (forced && base != 0 && kind != FrameKind::PureSuit)
        return kind == FrameKind::TwoRank && base == 8 ? 16 : base;
    std::int16_t sums[4] = {};
    Totals(block, sums);
    int sure = sums[0];
    // A lead-or-last seat is counted even with base 0, so StepLevel may then decide what becomes
    // of level 0. Any other seat stops here with base 0.
    if (IsLeadOrLastSeat(seat))
        sure = sums[2];
    else if (base == 0)
        return 0;
    const int trumps = block.groupCount[kTrumpGroup];
    const int voids = CountVoidPlainSuits(block, type.trumpSuit);
    // With only the suit's own cards as trumps, a covered Ten is counted as a further sure trick.
    if (kind == FrameKind::PureSuit)
        sure += CountGuardedTens(block, type);
    // The cards that are neither trumps nor sure tricks, so the likely losers. With eight cards,
    // five trumps and two sure tricks it is 8 - 5 - 2 = 1, which keeps a base of 24 and lowers a
    // base of 8 to 16.
    const int difference = GetCardsPerHand() - trumps - sure;
    switch (difference) {
    // No loser raises the level by one step. A base of 16 stays where it is, and so does a pure
    // suit game with at most four trumps and a void suit.
    case 0:
        if (base == 16)
            return 16;
        if (kind == FrameKind::PureSuit && trumps <= 4 && voids >= 1)
            return base;
        return StepLevel(base, 1);
    case 1:
        return base == 8 ? 16 : base;
    // With two losers a Suit Solo survives only from base 8 or 16; other games just go down a
    // step.
    case 2:
        if (kind == FrameKind::Suit && base != 8 && base != 16)
            return 0;
        return StepLevel(base, -1);
    // Three losers are allowed only in the pure suit game, and only with two void plain suits.
    case 3:
        if (kind == FrameKind::PureSuit)
            return voids >= 2 ? StepLevel(base, -1) : 0;
        return 0;
    default:
        return 0;
    }
}

// --- the evaluators ---

int SchafkopfComputerBase::EvaluateSingleRankSolo(SeatBlock& block, const GameType& candidate,
                                                  bool forced, int seat, std::uint16_t rankMask,
                                                  int rankCount) {
    // The rank mask and count come from the caller, who read them from the block before this call
    // changes it.
    Rebuild(block, seat, candidate);
    const int n = rankCount;
    if (n < 2)
        return 0;
    const int style = ProfileStyle(block.profile);
    const bool skilled = block.profile > 5;
    const bool leadOrLast = IsLeadOrLastSeat(seat);
    const bool e = Has(rankMask, kBitEichel);
    const bool g = Has(rankMask, kBitGras);
    // The trump tricks expected from the cards of the one trump rank. Without Eichel, the highest,
    // one of three cards is written off and a pair counts for nothing. With it, a pair counts two
    // only beside Gras, and a skilled seat also needs the lead or more than two Aces.
    int gain = 0;
    if (!e) {
        gain = n == 3 || n == 4 ? n - 1 : 0;
    } else if (n == 2) {
        gain = g && (!skilled || seat == leader || block.aceCount > 2) ? 2 : 1;
    } else if (n == 3 || n == 4) {
        // Styles 3 and 4 write off one trick when they sit in the middle and lack Gras; otherwise
        // each card of the rank counts.
        gain = style >= 3 && !leadOrLast && !g ? n - 1 : n;
    }
    std::int16_t sums[4] = {};
    Totals(block, sums);
    if (!leadOrLast) {
        // Sure tricks plus expected trump tricks. Three rank cards with Eichel and Gras gain 3;
        // with sums[0] at 4 that makes 7, which is level 16. Seven tricks with only two rank cards
        // give 24.
        const int x = sums[0] + gain;
        if (x >= 8)
            return n <= 2 ? 16 : 8;
        if (x == 7)
            return n < 3 ? 24 : 16;
        if (x == 6) {
            int longest = 0;
            for (int suit = 0; suit < 4; ++suit)
                longest = std::max(longest, static_cast<int>(block.groupCount[suit]));
            // With six tricks, a skilled seat that holds four or more cards of one plain suit bids
            // only with style 1 or 2; another style gets 40 when forced and otherwise passes. All
            // other hands go by the number of rank cards.
            if (skilled && longest > 3)
                return style == 1 || style == 2 ? 32 : (forced ? 40 : 0);
            return n > 2 ? 24 : 32;
        }
        if (x == 5)
            return style == 1 && gain > 2 ? 32 : 0;
        return 0;
    }
    // A lead-or-last seat uses its own total, and the number of rank cards matters only through
    // the gain: eight tricks give 8 and seven give 16, even with two rank cards.
    const int x = sums[2] + gain;
    if (x >= 8)
        return 8;
    if (x == 7)
        return 16;
    if (x == 6)
        return gain > 1 ? 24 : 32;
    // Five tricks are enough only with three trump tricks among them, and only for style 1, or for
    // style 2 with two Tens.
    if (x == 5 && gain >= 3 && (style == 1 || (style == 2 && block.tenCount >= 2)))
        return 32;
    return forced && x > 4 && gain > 1 ? 40 : 0;
}

// The base level of a solo with two trump ranks. m1 and f are the mask and count of the higher
// rank, m2 and h those of the lower. Eichel and Gras of the higher rank with three cards of the
// lower make total 5 and f 2, which gives 16. AdjustLevel then sets the result against the plain
// cards.
int SchafkopfComputerBase::TwoRankBase(const SeatBlock& block, int seat, std::uint16_t m1, int f,
                                       std::uint16_t m2, int h) {
    const int total = f + h;
    const bool e1 = Has(m1, kBitEichel);
    const bool g1 = Has(m1, kBitGras);
    // This test does not look at the leader, unlike SeatLeads; only the block's lead flag or the
    // rule that the declarer leads counts for the grades below.
    const bool firstLead = block.leadFlag != 0 || DeclarerLeads();
    const int style = ProfileStyle(block.profile);
    switch (total) {
    // Three trumps are enough only on lead and with the two highest; styles 3 and 4 want the Herz
    // card of the first rank as well.
    case 3:
        if (SeatLeads(seat) && e1 && g1 && (style < 3 || Has(m1, kBitHerz)))
            return 32;
        return 0;
    case 4:
        if (f == 2)
            return e1 && (Has(m2, kBitEichel) || Has(m2, kBitGras)) ? 32 : 0;
        if (f == 3)
            return e1 ? 24 : 32;
        return f == 4 ? 24 : 0;
    case 5:
        if (f == 1)
            return e1 ? 24 : 32;
        if (f == 2)
            return e1 && g1 ? 16 : (e1 || g1) ? 24 : 32;
        if (f == 3)
            return e1 && g1 ? 16 : 24;
        if (f == 4)
            return SeatLeads(seat) ? 8 : 16;
        return 0;
    case 6:
        if (f == 1 || f == 2)
            return e1 ? 16 : 24;
        if (f == 3) {
            if (e1 && g1)
                return firstLead ? 8 : 16;
            return e1 ? 16 : 24;
        }
        return f == 4 ? 8 : 0;
    // Only one trump is held by the others. It is a sure game when the seat also has the top trump
    // and leads, else 16.
    case 7:
        return e1 && firstLead ? 8 : 16;
    case 8:
        return 8;
    default:
        return 0;
    }
}

int SchafkopfComputerBase::EvaluateTwoRankSolo(SeatBlock& block, const GameType& candidate,
                                               bool forced, int seat, std::uint16_t firstMask,
                                               int firstCount, std::uint16_t secondMask,
                                               int secondCount) {
    Rebuild(block, seat, candidate);
    const int base = TwoRankBase(block, seat, firstMask, firstCount, secondMask, secondCount);
    return AdjustLevel(base, block, candidate, forced, seat, FrameKind::TwoRank);
}

// The base level of the solo with Obers, Unters and Kings as trumps, which needs at least five of
// them. The Obers decide first and the Unters grade a pair or a single one: Eichel and Gras Ober,
// two Unters and a King make total 5 and level 32, and a third Unter in place of the King makes it
// 24.
int SchafkopfComputerBase::ThreeRankBase(const SeatBlock& block) {
    const int o = block.oberCount;
    const int u = block.unterCount;
    const int total = o + u + block.kingCount;
    const std::uint16_t om = block.oberMask;
    const bool oe = Has(om, kBitEichel), og = Has(om, kBitGras), oh = Has(om, kBitHerz);
    // Holding the two top Unters stands in for a third Unter in the seven-trump grades below.
    const bool ueg = Has(block.unterMask, kBitEichel) && Has(block.unterMask, kBitGras);
    if (total < 5 || total > 8)
        return 0;
    if (total <= 6) {
        switch (o) {
        case 4:
            return 8;
        case 3:
            return oe && og && oh ? 16 : 24;
        case 2:
            if (!(oe && og))
                return 0;
            return u > 2 ? 24 : u == 2 ? 32 : 0;
        case 1:
            return oe && u >= 3 ? 32 : 0;
        default:
            return 0;
        }
    }
    if (total == 7) {
        switch (o) {
        case 4:
            return 8;
        case 3:
            return oe && og && oh ? 8 : 16;
        case 2:
            if (oe && og)
                return u > 2 ? 16 : u == 2 ? 24 : 32;
            if (oe)
                return u > 2 || ueg ? 24 : 32;
            return u < 3 && !ueg ? 0 : 32;
        case 1:
            return oe && u >= 3 ? 24 : 0;
        default:
            return 0;
        }
    }
    // A hand of nothing but trumps is playable with any Obers. A single Ober gives 16 as Eichel,
    // 24 as Gras or Herz, and 32 as Schellen.
    switch (o) {
    case 1:
        return oe ? 16 : !og && !oh ? 32 : 24;
    case 2:
        return 16;
    case 3:
        return oe && og && oh ? 8 : 16;
    case 4:
        return 8;
    default:
        return 32;
    }
}

int SchafkopfComputerBase::EvaluateThreeRankSolo(SeatBlock& block, const GameType& candidate,
                                                 bool forced, int seat) {
    Rebuild(block, seat, candidate);
    return AdjustLevel(ThreeRankBase(block), block, candidate, forced, seat, FrameKind::Plain);
}

// The base level of a Suit Solo. The trump group holds the Obers, the Unters and the suit's own
// cards, so the block must have been rebuilt for this suit first. The count of trumps sets the row
// and the top Obers the grade: seven trumps with three Obers give 16 when these are Eichel, Gras
// and Herz, else 24.
int SchafkopfComputerBase::SuitSoloBase(const SeatBlock& block) {
    const int total = block.groupCount[kTrumpGroup];
    const int o = block.oberCount;
    const std::uint16_t om = block.oberMask;
    const bool oe = Has(om, kBitEichel), og = Has(om, kBitGras), oh = Has(om, kBitHerz);
    const bool os = Has(om, kBitSchellen);
    switch (total) {
    case 5:
        return o == 4 ? 24 : 0;
    case 6:
        if (o == 4)
            return 8;
        if (o == 3)
            return oe && og && oh ? 16 : oe && og ? 24 : 0;
        if (o == 2) {
            const bool ueg = Has(block.unterMask, kBitEichel) && Has(block.unterMask, kBitGras);
            // Two Obers with six trumps are enough in two cases: the two highest with any Unter,
            // or a pair without Schellen backed by the Eichel and Gras Unters.
            return (oe && og && block.unterCount >= 1) || (!os && ueg) ? 32 : 0;
        }
        return 0;
    case 7:
        if (o == 4)
            return 8;
        if (o == 3)
            return oe && og && oh ? 16 : 24;
        return o == 2 && !os ? 32 : 0;
    case 8:
        if (o == 4)
            return 8;
        if (o == 3)
            return oe && og && oh ? 8 : 16;
        // Eight trumps give at least the weakest bid, whatever the Obers.
        return 32;
    default:
        return 0;
    }
}

int SchafkopfComputerBase::EvaluateSuitSolo(SeatBlock& block, const GameType& candidate,
                                            bool forced, int seat) {
    Rebuild(block, seat, candidate);
    return AdjustLevel(SuitSoloBase(block), block, candidate, forced, seat, FrameKind::Suit);
}

// Only the suit's own cards are trumps here, so its Ace and Ten are the top ones. Five trumps with
// the Ace but not the Ten give 24. The forced flag is left unnamed and passed on as false, because
// forcing does not lift this game.
int SchafkopfComputerBase::EvaluatePureSuitSolo(SeatBlock& block, const GameType& candidate, bool,
                                                int seat) {
    Rebuild(block, seat, candidate);
    const int total = block.groupCount[kTrumpGroup];
    const int suit = candidate.trumpSuit;
    const bool ace = Has(block.aceMask, SchafkopfSuitBit(suit));
    const bool ten = Has(block.tenMask, SchafkopfSuitBit(suit));
    int base = 0;
    switch (total) {
    case 4:
        base = ace && ten ? 16 : 32;
        break;
    case 5:
        base = ace ? (ten ? 16 : 24) : (ten ? 24 : 32);
        break;
    case 6:
        base = ace ? 16 : 24;
        break;
    case 7:
        base = 16;
        break;
    case 8:
        base = 8;
        break;
    default:
        base = 0;
    }
    return AdjustLevel(base, block, candidate, false, seat, FrameKind::PureSuit);
}

// The base level of a game with one trump rank above a trump suit; m and n are the mask and count
// of that rank. Two rank cards with Eichel but without Gras give 32 among six trumps and 24 among
// seven, as the longer hand makes up for the gap. The block must have been built for the suit.
int SchafkopfComputerBase::SuitRankBase(const SeatBlock& block, std::uint16_t m, int n) {
    const int total = block.groupCount[kTrumpGroup];
    const bool e = Has(m, kBitEichel), g = Has(m, kBitGras), h = Has(m, kBitHerz);
    if (total < 5 || total > 8)
        return 0;
    if (total <= 6) {
        switch (n) {
        case 1:
            return e ? 32 : 0;
        case 2:
            return e && g ? 24 : 32;
        case 3:
            return e && g && h ? 16 : 24;
        case 4:
            return 8;
        default:
            return 0;
        }
    }
    if (total == 7) {
        switch (n) {
        case 1:
            return e ? 24 : 0;
        case 2:
            return e && g ? 16 : (e || g) ? 24 : 32;
        case 3:
            return e && g && h ? 8 : 16;
        case 4:
            return 8;
        default:
            return 0;
        }
    }
    switch (n) {
    case 1:
        return e ? 16 : 24;
    case 2:
        return 16;
    case 3:
        return e && g && h ? 8 : 16;
    case 4:
        return 8;
    default:
        return 32;
    }
}

int SchafkopfComputerBase::EvaluateSuitRankSolo(SeatBlock& block, const GameType& candidate,
                                                bool forced, int seat, std::uint16_t rankMask,
                                                int rankCount) {
    Rebuild(block, seat, candidate);
    return AdjustLevel(SuitRankBase(block, rankMask, rankCount), block, candidate, forced, seat,
                       FrameKind::Plain);
}

// Rates every suit alone and adds up the risks; AdjustLevel plays no part, as there are no trumps
// to count. A lone Eight rates 7: with the other suits at 0, style 3 adds 1 and gets level 16,
// while style 1 skips it and gets 8. A lone Ten rates 5 and counts as a grave risk, so it gives
// 24.
int SchafkopfComputerBase::EvaluateBeg(SeatBlock& block, int seat) {
    Rebuild(block, seat, {Rules().trumpSuit, kWordNoTrumps});
    const bool leadOrLast = IsLeadOrLastSeat(seat);
    const int style = ProfileStyle(block.profile);
    int sum = 0;
    int ones = 0;
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<int> steps;
        for (int p = 0; p < GetCardsPerHand() && p < kHandPlaces; ++p)
            if (IsCardCode(block.hand[p]) && SuitOf(block.hand[p]) == suit)
                steps.push_back(RankStepOf(block.hand[p]));
        // The rating functions take the first entries as the lowest cards. Sorted by plain rank
        // step, the Ten would land behind the King.
        std::sort(steps.begin(), steps.end(),
                  [](int a, int b) { return NaturalOrder(a) < NaturalOrder(b); });
        const int rating = IsShortDeck() ? RateBegSuitShort(steps, leadOrLast)
                                         : RateBegSuitFull(steps, leadOrLast);
        // One unplayable suit rules out the whole game, however good the others are.
        if (rating == 12)
            return 0;
        if (rating % 4 == 1)
            ++ones;
        if ((style == 1 || style == 2) && rating % 4 == 3)
            continue;
        sum += rating / 4;
    }
    switch (sum) {
    case 0:
        return 8;
    case 1:
        // One grave risk is tolerated only when the sum is 1, and then at level 24. With a sum of
        // 2 or 3 any grave risk means no bid.
        return ones > 0 ? 24 : 16;
    case 2:
        return ones == 0 ? (style >= 3 ? 32 : 24) : 0;
    case 3:
        return ones == 0 ? 32 : 0;
    default:
        return 0;
    }
}

int SchafkopfComputerBase::EvaluateCandidate(SeatBlock& block, int index, bool forced, int seat) {
    const Candidate& c = kCandidates[index];
    const GameType type{c.suit == 4 ? Rules().trumpSuit : c.suit, c.word};
    // The rank masks and counts do not depend on the game: read them before the evaluator
    // rebuilds the block for its game.
    const std::uint16_t om = block.oberMask, um = block.unterMask, km = block.kingMask;
    const int oc = block.oberCount, uc = block.unterCount, kc = block.kingCount;
    // Where two ranks are trumps, the higher one is passed first. The games with Obers and Unters
    // differ only in that order. The Call Game and the 1st Trick have no evaluator here and answer
    // 0.
    switch (c.word) {
    case kWordSuitSolo:
        return EvaluateSuitSolo(block, type, forced, seat);
    case kWordUnterSolo:
        return EvaluateSingleRankSolo(block, type, forced, seat, um, uc);
    case kWordOberSolo:
        return EvaluateSingleRankSolo(block, type, forced, seat, om, oc);
    case kWordKingSolo:
        return EvaluateSingleRankSolo(block, type, forced, seat, km, kc);
    case kWordSuitUnter:
        return EvaluateSuitRankSolo(block, type, forced, seat, um, uc);
    case kWordSuitOber:
        return EvaluateSuitRankSolo(block, type, forced, seat, om, oc);
    case kWordPureSuitSolo:
        return EvaluatePureSuitSolo(block, type, forced, seat);
    case kWordNoTrumps:
        return EvaluateBeg(block, seat);
    case kWordUnterKing:
        return EvaluateTwoRankSolo(block, type, forced, seat, um, uc, km, kc);
    case kWordOberUnter:
        return EvaluateTwoRankSolo(block, type, forced, seat, om, oc, um, uc);
    case kWordUnterOber:
        return EvaluateTwoRankSolo(block, type, forced, seat, um, uc, om, oc);
    case kWordOberUnterKing:
        return EvaluateThreeRankSolo(block, type, forced, seat);
    default:
        return 0;
    }
}

bool SchafkopfComputerBase::IsCandidateAllowed(int index) {
    return IsBidWordAllowed(kCandidates[index].word);
}

// A shared bit with the allowed games is enough. In the partner-card mode the Suit Solo is open
// through its own option, even when the allowed games lack its bit.
bool SchafkopfComputerBase::IsBidWordAllowed(GameTypeWord bits) {
    const SchafkopfOptions& rules = Rules();
    if (bits == kWordSuitSolo && rules.withSuitSolo && rules.partnershipMode == 1)
        return true;
    return (static_cast<std::uint32_t>(rules.allowedGames) & bits) != 0;
}

// Eight means all four Obers and all four Unters, so a six-card hand of the short deck cannot
// reach it.
bool SchafkopfComputerBase::HasYouHand(const SeatBlock& block) {
    return block.oberCount + block.unterCount == 8;
}

// Decides whether the seat takes the weakest regular bid. Styles 1 and 2 and a forced seat do.
// Styles 3 and 4 do so only from the lead or last seat, and only when little of the series is
// left; with a series length of 0 or -1 they pass.
bool SchafkopfComputerBase::TakesLevel32(int seat, bool forced) {
    const int style = SeatStyle(seat);
    if (style == 1 || style == 2 || forced)
        return true;
    if (seriesLength == -1 || seriesLength == 0 || !IsLeadOrLastSeat(seat))
        return false;
    const double left = SeriesLeft();
    return (style == 3 && left <= 0.5) || (style == 4 && left <= 0.25);
}

void SchafkopfComputerBase::EvaluateGameTypes(int seat, SeatBlock& block, bool forced) {
    if (!IsSeat(seat))
        return;
    // The seat to move stays cleared after the evaluation, and helpers that compare a seat with
    // it, such as CountFreeTricksForDeclarer, depend on that.
    seatToMove = -1;
    const SchafkopfOptions& rules = Rules();
    std::int16_t snapshots[kSchafkopfCandidates][kGroupCount] = {};
    // Each evaluator rebuilds the block for its own game, so the group counts are copied at once;
    // the tie-break between the Suit Solos needs them later. The first and last entries are set
    // separately below.
    for (int i = 1; i < kSchafkopfCandidates - 1; ++i) {
        block.typeEval[i] = static_cast<std::int16_t>(
            IsCandidateAllowed(i) ? EvaluateCandidate(block, i, forced, seat) : 0);
        for (int g = 0; g < kGroupCount; ++g)
            snapshots[i][g] = block.groupCount[g];
    }
    // Level 0 keeps the Call Game out of the choice loop. It is considered only after no solo was
    // taken.
    block.typeEval[0] = 0;
    block.lineFlag = 1; // evaluated for this deal
    // A hand with all Obers and Unters beats any other choice, so it is bid at once without
    // looking at the levels.
    if (HasYouHand(block)) {
        block.bid = {rules.trumpSuit, kWordYou | (block.leadFlag ? kModSoloChoice : 0u)};
        Rebuild(block, seat, block.bid);
        return;
    }
    const bool holdsBoth =
        IsCardInHand(seat, rules.partnerCards[0]) && IsCardInHand(seat, rules.partnerCards[1]);
    // This level is stored for GetStoredLevel; the choice below does not bid the game, even when
    // the seat holds both partner cards.
    block.typeEval[kSchafkopfCandidates - 1] =
        static_cast<std::int16_t>(rules.partnershipMode == 1 && holdsBoth ? 32 : 0);
    // The holder of the Eichel Ober starts in the declarer's party. ChooseDoubling reads this
    // field to tell which doublings the seat may answer.
    block.inDeclarerParty = Has(block.oberMask, kBitEichel) ? 1 : 0;

    int taken = -1;
    // Tries the levels from the strongest down, and within a level the first candidate in table
    // order wins. The low three bits of a stored level are masked off, so only its multiple of 8
    // is compared.
    for (int level : {8, 16, 24, 32, 40}) {
        for (int i = 0; i < kSchafkopfCandidates - 1 && taken < 0; ++i) {
            if ((block.typeEval[i] & ~7) != level || level == 0)
                continue;
            if (level == 32 && !TakesLevel32(seat, forced))
                continue;
            taken = i;
        }
        if (taken >= 0)
            break;
    }
    if (taken == 1) {
        // Among the Suit Solos of the same level, the most trumps; then the first whose
        // position in the list has no Ace of the suit of that number.
        const int level = block.typeEval[1] & ~7;
        int most = -1;
        for (int i = 1; i <= 4; ++i)
            if ((block.typeEval[i] & ~7) == level)
                most = std::max(most, static_cast<int>(snapshots[i][kTrumpGroup]));
        int first = -1;
        for (int i = 1; i <= 4; ++i) {
            if ((block.typeEval[i] & ~7) != level || snapshots[i][kTrumpGroup] != most)
                continue;
            if (first < 0)
                first = i;
            if (!Has(block.aceMask, SchafkopfSuitBit(i - 1))) {
                taken = i;
                // The value -2 shows that the search has settled, so the fallback after the loop
                // does not put the first of the longest suits back.
                first = -2;
                break;
            }
        }
        if (first >= 0)
            taken = first;
    }
    if (taken >= 0) {
        const Candidate& c = kCandidates[taken];
        GameType bid{c.suit == 4 ? rules.trumpSuit : c.suit, c.word};
        // A sure game is raised by a modifier when the rules have toutGames. The Beg is left out,
        // although it can reach level 8 too.
        if ((block.typeEval[taken] & ~7) == 8 && c.word != kWordNoTrumps && rules.toutGames)
            bid.word |= kModThrowIn;
        if (block.leadFlag)
            bid.word |= kModSoloChoice;
        block.bid = bid;
        // The block still describes the last candidate evaluated, so it is built again for the
        // game that was bid.
        Rebuild(block, seat, bid);
        return;
    }
    SchafkopfCall call;
    GameType type{rules.trumpSuit, kWordNormal};
    // This is asked even when the partner-card mode ignores the answer, and it rebuilds the block
    // for the Call Game. On both ways out the block therefore describes that game.
    const bool wants = WantsCallGame(block, &call, &type, seat);
    if (!(rules.withSuitSolo && rules.partnershipMode == 1) && wants) {
        block.bid = {rules.trumpSuit, kWordNormal};
        // The call is kept per seat. Only the suit, the Ace mark and the rank are set; the flag
        // and the twenty values stay as they were.
        if (seat < kSchafkopfCallRecords) {
            seatCalls[seat].suit = call.suit;
            seatCalls[seat].calledAceMissing = call.calledAceMissing;
            seatCalls[seat].rank = call.rank;
        }
        return;
    }
    block.bid = {rules.trumpSuit, kWordNone};
}

int SchafkopfComputerBase::GetStoredLevel(int seat) {
    return GetStoredLevel(seat, gameType.trumpSuit, gameType.word);
}

// Looks up the level that EvaluateGameTypes stored for this game. The suit is compared only for
// games with one entry per suit. A result of 0 means the game was judged not playable, and -1 that
// the seat or the game is not in the table.
int SchafkopfComputerBase::GetStoredLevel(int seat, int suit, GameTypeWord word) {
    if (!IsSeat(seat))
        return -1;
    const GameTypeWord bits = GameBits(word);
    for (int i = 0; i < kSchafkopfCandidates; ++i) {
        if (kCandidates[i].word != bits)
            continue;
        if (WordHasSuit(bits) && kCandidates[i].suit != suit)
            continue;
        return seats[seat].typeEval[i];
    }
    return -1;
}

// --- the Call Game ---

bool SchafkopfComputerBase::WantsCallGame(SeatBlock& block, SchafkopfCall* call, GameType* type,
                                          int seat) {
    const SchafkopfOptions& rules = Rules();
    const GameType callGame{rules.trumpSuit, kWordNormal};
    if (type)
        *type = callGame;
    // From here on the block describes the Call Game; ChooseCalledSuit and the trump counts below
    // rely on it.
    Rebuild(block, seat, callGame);
    int held = 0;
    int withAce = 0;
    CountSuitsAndAces(block, callGame, &held, &withAce);
    const int trumps = block.groupCount[kTrumpGroup];
    const int obers = block.oberCount;
    const int unters = block.unterCount;
    const int profile = block.profile;
    const int style = ProfileStyle(profile);
    const bool boldOrNormal = style == 1 || style == 2;
    SchafkopfCall chosen;
    const bool callable = ChooseCalledSuit(block, &chosen);
    if (call)
        *call = chosen;
    // Profiles above 10 may call with three trumps, but only with two Obers, more than two in held
    // and exactly two in withAce. With fewer Obers the test for four trumps below turns the hand
    // down.
    if (profile > 10 && trumps == 3) {
        if (!callable)
            return false;
        if (obers >= 2)
            return held > 2 && withAce == 2;
    }
    if (trumps < 4 || !callable)
        return false;
    // Two Obers are enough except in one case: a profile of 6 or more with just four trumps, at
    // least three in held and none in withAce.
    if (obers == 2)
        return profile < 6 || trumps > 4 || held < 3 || withAce > 0;
    if (obers >= 3)
        return true;
    // At most one Ober is left here, so trumps, Unters and style give a starting level that the
    // sure tricks then correct. Four trumps with one Ober and one Unter start at 24 for style 1
    // and at 32 for the other styles.
    int level = 0;
    if (trumps == 4) {
        if (obers == 0)
            level = unters < 2 ? (style == 1 ? 32 : 0) : unters == 2 ? (boldOrNormal ? 32 : 0) : 24;
        else
            level = unters < 2 && style != 1 ? 32 : 24;
    } else if (trumps == 5) {
        if (obers == 0)
            level = unters > 1 ? 24 : boldOrNormal ? 32 : 0;
        else
            level = style == 4 && !Has(block.oberMask, kBitEichel) && !Has(block.oberMask, kBitGras)
                        ? 32
                        : 24;
    } else if (trumps == 6) {
        if (obers == 1 || unters > 1 || boldOrNormal)
            return true;
        level = 16;
    } else {
        return true;
    }
    // A skilled profile with fewer than two in held calls even from level 0. With exactly two, any
    // level above 0 will do, and the sure tricks are not looked at.
    if ((profile > 5 && held < 2) || (level != 0 && held == 2))
        return true;
    if (level == 0)
        return false;
    std::int16_t sums[4] = {};
    Totals(block, sums);
    // As in AdjustLevel, the lead-or-last seat uses the third total. No sure trick costs a level,
    // one keeps it and two raise it; a level that falls to 0 declines the call.
    const int sure = IsLeadOrLastSeat(seat) ? sums[2] : sums[0];
    if (sure == 0)
        level = StepLevel(level, -1);
    else if (sure == 2)
        level = StepLevel(level, 1);
    else if (sure != 1)
        return false;
    return level != 0;
}

// A plain card of the suit in the Call Game: the suit's cards but its Ober and Unter.
int SchafkopfComputerBase::CountCallSuitCards(const SeatBlock& block, int suit) {
    // Obers and Unters are skipped because they are trumps in this game and do not belong to the
    // suit that is called.
    int count = 0;
    for (int p = 0; p < GetCardsPerHand() && p < kHandPlaces; ++p) {
        const int card = block.hand[p];
        const int rank = RankCodeOf(card);
        if (IsCardCode(card) && SuitOf(card) == suit && rank != kRankOber && rank != kRankUnter)
            ++count;
    }
    return count;
}

bool SchafkopfComputerBase::ListCallableSuits(const SeatBlock& block, bool* suits, bool* blank) {
    const SchafkopfOptions& rules = Rules();
    bool any = false;
    if (blank)
        *blank = false;
    for (int suit = 0; suit < 4; ++suit) {
        bool callable = false;
        if (suit != rules.trumpSuit) {
            const bool ace = Has(block.aceMask, SchafkopfSuitBit(suit));
            // With callAnyAce every suit but the trump suit is open, even one whose Ace the seat
            // holds itself or of which it has no card.
            callable = rules.callAnyAce ? true : CountCallSuitCards(block, suit) > 0 && !ace;
        }
        suits[suit] = callable;
        any = any || callable;
    }
    if (any || rules.callAnyAce || !rules.ruleValue54)
        return any;
    // The blank call applies only when the normal rule found nothing. A suit without its Ace but
    // with a plain card would have been listed above, so the suits added here are ones where the
    // seat has no plain card. With two plain Aces in hand and the third suit void, only the third
    // is offered.
    for (int suit = 0; suit < 4; ++suit) {
        suits[suit] = suit != rules.trumpSuit && !Has(block.aceMask, SchafkopfSuitBit(suit));
        any = any || suits[suit];
    }
    if (blank)
        *blank = any;
    return any;
}

bool SchafkopfComputerBase::ChooseCalledSuit(const SeatBlock& block, SchafkopfCall* call) {
    bool suits[4] = {};
    bool blank = false;
    if (!ListCallableSuits(block, suits, &blank))
        return false;
    int count[4] = {};
    int highest[4] = {};
    bool twoWithTen[4] = {};
    int callable = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (!suits[suit])
            continue;
        ++callable;
        count[suit] = CountCallSuitCards(block, suit);
        for (int p = 0; p < GetCardsPerHand() && p < kHandPlaces; ++p) {
            const int card = block.hand[p];
            const int rank = RankCodeOf(card);
            if (IsCardCode(card) && SuitOf(card) == suit && rank != kRankOber && rank != kRankUnter)
                highest[suit] = std::max(highest[suit], GetCardPoints(card));
        }
        twoWithTen[suit] = count[suit] == 2 && Has(block.tenMask, SchafkopfSuitBit(suit));
    }
    // The first callable suit is taken as a start, so the index is valid below: ListCallableSuits
    // has already made sure that there is one.
    int chosen = -1;
    for (int suit = 0; suit < 4; ++suit) {
        if (!suits[suit])
            continue;
        if (chosen < 0 || count[suit] < count[chosen])
            chosen = suit;
        else if (block.profile >= 6 && count[suit] == count[chosen] &&
                 highest[suit] > highest[chosen])
            chosen = suit;
    }
    // A skilled seat may give up a lone low card for a suit of exactly two plain cards with the
    // Ten. With a bare Nine in one suit and Ten and Eight in another, the Nine's suit wins by
    // length, but style 1 or 2 then changes to the Ten's suit. Style 3 does so only with fewer
    // than three suits to choose from.
    if (block.profile >= 6 && count[chosen] == 1 && highest[chosen] < 10) {
        const int style = ProfileStyle(block.profile);
        if (style == 1 || style == 2 || (style == 3 && callable < 3)) {
            for (int suit = 0; suit < 4; ++suit) {
                if (suits[suit] && twoWithTen[suit]) {
                    chosen = suit;
                    break;
                }
            }
        }
    }
    if (call) {
        call->suit = static_cast<std::int16_t>(chosen);
        // The caller can hold the called Ace itself only under callAnyAce, as the other ways of
        // calling leave out suits whose Ace it has.
        call->calledAceMissing = Has(block.aceMask, SchafkopfSuitBit(chosen)) ? 0 : 1;
        call->rank = 8;
    }
    return true;
}

// --- doubling ---

bool SchafkopfComputerBase::MayDouble(int seat) {
    if (!IsSeat(seat) || (gameType.word & kModExchange) ||
        GameBits(gameType.word) == kWordMarriage || !Rules().doubleRe)
        return false;
    // Doubling is open only while the seat still has its full hand, that is before it has played a
    // card.
    int held = 0;
    for (int p = 0; p < GetCardsPerHand() && p < kHandPlaces; ++p)
        held += IsCardCode(seats[seat].hand[p]) ? 1 : 0;
    return held == GetCardsPerHand();
}

bool SchafkopfComputerBase::PassesTrumpTest(int seat, int limit, bool supTable) {
    if (!MayDouble(seat))
        return false;
    int sure = 0, probable = 0, held = 0, rounds = 0;
    EstimateSureTrumpTricks(seat, &sure, &probable, &held, &rounds);
    SeatBlock& block = seats[seat];
    const int trumps = block.groupCount[kTrumpGroup];
    BuildGroupEvaluation(block, gameType.trumpSuit, gameType.word, seat, true);
    std::int16_t sums[4] = {};
    Totals(block, sums);
    const int a = sums[0];
    // The second total is put on a scale of ten, which is what the limits use: 40 in DecideDouble
    // needs a total of 4, and 50 in DecideSup needs 5.
    const int p = 10 * sums[1];
    const int r = 9 - trickNumber - a;
    const int inDeck = CountGroupInDeck(kTrumpGroup, gameType.trumpSuit, gameType.word);
    if (r >= 0 && r < 5 && trumps <= inDeck / 4)
        return false;
    if (p >= limit)
        return true;
    const bool solo = IsSoloGame();
    const int o = block.oberCount;
    const int ou = block.oberCount + block.unterCount;
    // Below the limit, the trump length can still carry the doubling. Outside a solo, five trumps
    // pass with two Obers and two Unters, since these make four together. Against or in a solo it
    // takes seven trumps. The table for the later doublings asks for about one trump more.
    if (!supTable) {
        switch (trumps) {
        case 5:
            return !solo && !(p < 20 && o < 3 && ou < 4);
        case 6:
            return !solo && !(p < 10 && o < 2 && ou < 4);
        default:
            return trumps >= 7;
        }
    }
    switch (trumps) {
    case 6:
        return !solo && !(p < 20 && o < 3 && ou < 5);
    case 7:
        return ou >= 5;
    default:
        return trumps >= 8;
    }
}

// Accepts the seat either as the recorded declarer or as the first entry of the party lists.
bool SchafkopfComputerBase::IsSoloDeclarer(int seat) {
    return IsSoloGame() && IsSeat(seat) && (seat == declarer || partyLists[0] == seat);
}

// The Beg is refused at once, because the test rests on trumps and that game has none.
bool SchafkopfComputerBase::DecideDouble(int seat) {
    if (IsBeg() || !Rules().doubleRe)
        return false;
    return PassesTrumpTest(seat, 40, false);
}

// Answers only an existing announcement. The declarer of a solo goes by the level stored in its
// bidding, 8 or 16. A stored -1 becomes -8 when masked and so fails. Every other seat takes the
// trump test.
bool SchafkopfComputerBase::DecideRe(int seat) {
    if (announcementCount <= 0 || !MayDouble(seat))
        return false;
    if (IsSoloDeclarer(seat)) {
        const int level = GetStoredLevel(seat) & ~7;
        return level == 8 || level == 16;
    }
    return PassesTrumpTest(seat, 40, false);
}

bool SchafkopfComputerBase::DecideSup(int seat) {
    if (!Rules().supResup)
        return false;
    return PassesTrumpTest(seat, 50, true);
}

// Stricter than DecideRe: a solo declarer needs level 8, the sure game, and the others need the
// higher limit and the longer trumps.
bool SchafkopfComputerBase::DecideResup(int seat) {
    if (announcementCount <= 0 || !Rules().supResup || !MayDouble(seat))
        return false;
    if (IsSoloDeclarer(seat))
        return (GetStoredLevel(seat) & ~7) == 8;
    return PassesTrumpTest(seat, 50, true);
}

// The announcement count tells whose turn it is. With two made, the defenders may answer with
// Supra; with three, the declarer's party with Resupra. At other counts the seat is asked for
// Contra or Re, and DecideRe turns down a Re when nothing was announced.
int SchafkopfComputerBase::ChooseDoubling(int seat) {
    if (!IsSeat(seat))
        return -1;
    if (seats[seat].inDeclarerParty == 0) {
        if (announcementCount == 2)
            return DecideSup(seat) ? 8 : -1;
        return DecideDouble(seat) ? 0 : -1;
    }
    if (announcementCount == 3)
        return DecideResup(seat) ? 9 : -1;
    return DecideRe(seat) ? 1 : -1;
}

bool SchafkopfComputerBase::DecideAnnouncement(int seat, std::uint8_t* wait) {
    if (wait)
        *wait = 0;
    if (!IsSeat(seat))
        return false;
    // Cleared before the decision, so an earlier pending announcement is gone even when the seat
    // now stays silent.
    announceDeferred[seat] = -1;
    const int kind = ChooseDoubling(seat);
    // True only when the announcement was really recorded; a wish to double that MakeAnnouncement
    // turns down gives false.
    return kind >= 0 && MakeAnnouncement(seat, kind);
}

// --- helpers of the settlement and the card play ---

int SchafkopfComputerBase::CountFreeTricksForDeclarer(int seat) {
    int free = CountFreeTricks(seat);
    // While the called suit has not been led, a skilled seat on the move counts one free trick
    // fewer, but this does not take the count below one.
    if (IsSeat(seat) && seat == seatToMove && IsSkilledSeat(seat) && calledSuit >= 0 &&
        !WasGroupLed(calledSuit) && free > 1)
        --free;
    return free;
}

std::vector<int> SchafkopfComputerBase::TrumpOrder() {
    // The rank trumps from the top, each rank Eichel to Schellen, then the trump suit's own
    // cards that are not rank trumps, Ace down to the lowest card in the deck.
    std::vector<int> order;
    // Filled with -1 so that the loop below stops at the first entry GetTrumpRanks leaves unset.
    int ranks[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int length = 0;
    GetTrumpRanks(gameType.word, ranks, &length);
    for (int i = 0; i < 4 && ranks[i] >= 0; ++i)
        for (int suit = 3; suit >= 0; --suit)
            order.push_back(CardOfRank(suit, ranks[i]));
    if (SuitCardsAreTrumps(GameBits(gameType.word)) && gameType.trumpSuit >= 0 &&
        gameType.trumpSuit < 4) {
        constexpr int kSuitSteps[8] = {8, 7, 6, 5, 4, 3, 2, 1}; // A T K O U 9 8 7
        for (int step : kSuitSteps) {
            const int card = gameType.trumpSuit * 8 + step;
            // Skips the steps the short deck lacks and the cards already listed as rank trumps. In
            // the Call Game with the full deck this leaves eight Obers and Unters followed by six
            // suit cards, 14 in all.
            if (step < GetLowestRankStep() || IsRankInTrumpList(card, ranks))
                continue;
            order.push_back(card);
        }
    }
    return order;
}

int SchafkopfComputerBase::ComputeLaufende(int seat, int suitCalled) {
    if (!IsSeat(seat))
        return 0;
    int partner = -1;
    // With a called suit the partner is the seat whose mask has that Ace. This can be the seat
    // itself, which does no harm, as its own hand is then just asked twice.
    if (suitCalled >= 0 && suitCalled < 4) {
        for (int s = 0; s < kSeatCount && partner < 0; ++s)
            if (Has(seats[s].aceMask, SchafkopfSuitBit(suitCalled)))
                partner = s;
    } else if (partyLists[0] == seat) {
        // Without a called suit the first two entries of the party lists are partners. For a seat
        // outside them the partner stays -1 and its own cards count alone.
        partner = partyLists[1];
    } else if (partyLists[1] == seat) {
        partner = partyLists[0];
    }
    const std::vector<int> order = TrumpOrder();
    // A game without trumps has no run, and the check also keeps the access to the first entry
    // below valid.
    if (order.empty())
        return 0;
    auto held = [&](int card) {
        return IsCardInHand(seat, card) || (IsSeat(partner) && IsCardInHand(partner, card));
    };
    // The top trump decides the sign, then the run goes on while the party's hold stays the same.
    // With the Eichel and Gras Obers but not the Herz Ober the result is 2; without the first two
    // but with the Herz Ober it is -2. The run ends at the last trump at the latest.
    const bool with = held(order[0]);
    int run = 0;
    while (run < static_cast<int>(order.size()) && held(order[run]) == with)
        ++run;
    return with ? run : -run;
}
