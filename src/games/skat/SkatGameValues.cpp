/*
 * Turns the outcome of a deal into signed bookings, with no state kept between calls. For a suit
 * or Grand game the result of ValueAfterPlay, with its levels and the win or loss, goes into
 * BookedDeclarerValue, which then applies the bid; the steps it reports are what ListSkatFactors
 * expects as the overbid's raise. Null games take their fixed values from one table instead.
 * GiveUpGame searches the contracts for the cheapest that covers the bid, and ScoreRamsch relies
 * on RamschLoser to name the losing seat.
 */
#include "games/skat/SkatGameValues.h"

namespace {

// Ascending order matters: BookedNullValue takes the first entry that reaches the bid as the
// cheapest.
constexpr int kNullValues[4] = {23, 35, 46, 59};
// Starts the minimum search in GiveUpGame and remains as the mark of no match; a game worth 400 or
// more is therefore not taken.
constexpr int kNothingReaches = 400;

} // namespace

SkatPlayValue ValueAfterPlay(int value, int multiplier, int declarerPoints, bool declarerTook,
                             bool defendersTook, int contractWord, const SkatValueRules& rules) {
    const int base = multiplier != 0 ? value / multiplier : 0;
    const bool schneiderAnnounced = (contractWord & kWordSchneider) != 0;
    const bool schwarzAnnounced = (contractWord & kWordSchwarz) != 0;
    bool won = true;
    if (!declarerTook) {
        // Without the house rule only levels not yet in the multiplier are added: with Schneider
        // alone announced that is one, not two.
        multiplier += rules.ownLevelsOnAnnounced ? 2 : !schneiderAnnounced + !schwarzAnnounced;
        won = false;
    } else if (declarerPoints <= 30) {
        multiplier += rules.ownLevelsOnAnnounced ? 1 : !schneiderAnnounced;
        won = false;
    } else if (declarerPoints <= 60) {
        won = false;
    } else {
        if (declarerPoints >= rules.schneiderLine && !schneiderAnnounced)
            ++multiplier;
        if (!defendersTook && !schwarzAnnounced)
            ++multiplier;
    }
    if (won && ((schwarzAnnounced && defendersTook) ||
                (schneiderAnnounced && declarerPoints < rules.schneiderLine)))
        won = false;
    return {base * multiplier, multiplier, won};
}

int BookedDeclarerValue(const SkatPlayValue& play, int bid, SkatDeclarationWord declaration,
                        const SkatValueRules& rules, int* steps) {
    *steps = 0;
    const int value = play.value;
    if (bid > value) {
        if (rules.lostOverbidAtValue && !play.won && bid < 2 * value &&
            !(declaration & kDeclHand))
            return value * -2;
        const int base = play.multiplier != 0 ? value / play.multiplier : 0;
        // A damaged state without a base books the bid itself.
        if (base <= 0)
            return bid * -2;
        // Rounds up to the fewest whole base steps: value 36, base 12 and bid 40 give k = 15 / 12
        // = 1, so 48 is booked as -96, even for a game won in play.
        const int k = (bid - value + base - 1) / base;
        *steps = k;
        return (value + base * k) * -2;
    }
    if (play.won)
        return value;
    if ((declaration & kDeclOuvert) && (declaration & kDeclGrand))
        return rules.grandOuvertValue * play.multiplier * -2;
    return value * -2;
}

SkatFactorList ListSkatFactors(const SkatFactorGame& game) {
    SkatFactorList list;
    list.gameMultiplier = game.matadors + 1;
    int multiplier = list.gameMultiplier;
    // Appends the multiplier reached so far; each of the ten factors is added at most once, which
    // is the size of lines.
    auto add = [&](SkatFactor factor, int reached) {
        multiplier = reached;
        list.lines[list.count++] = {factor, reached};
    };
    const bool schneiderAnnounced = (game.contract & kContractSchneiderAnnounced) != 0;
    const bool schwarzAnnounced = (game.contract & kContractSchwarzAnnounced) != 0;
    if (game.schneider || schneiderAnnounced)
        add(SkatFactor::kSchneider, multiplier + 1);
    if (schneiderAnnounced)
        add(SkatFactor::kSchneiderAnnounced, multiplier + 1);
    if (game.schwarz || schwarzAnnounced)
        add(SkatFactor::kSchwarz, multiplier + 1);
    if (schwarzAnnounced)
        add(SkatFactor::kSchwarzAnnounced, multiplier + 1);
    if (game.contract & kContractHand)
        add(SkatFactor::kHand, multiplier + 1);
    if ((game.contract & kContractOuvert) &&
        (game.gameType == kSkatSuitGame || game.grandOuvertValue == 24))
        add(SkatFactor::kOuvert, multiplier + 1);
    // Must come before the doublings: 3 with one step and Contra gives 8, while adding the step
    // last would give 7.
    if (game.overbidSteps > 0)
        add(SkatFactor::kOverbid, multiplier + game.overbidSteps);
    if (game.contra)
        add(SkatFactor::kContra, multiplier * 2);
    if (game.re)
        add(SkatFactor::kRe, multiplier * 2);
    if (game.bock)
        add(SkatFactor::kBock, multiplier * 2);
    return list;
}

int NullGameValue(int variant) {
    return kNullValues[variant & 3];
}

int BookedNullValue(int variant, int bid, bool declarerTook, bool gaveUp,
                    const SkatValueRules& rules) {
    const int value = NullGameValue(variant);
    if (bid > value) {
        if (rules.nullOverbidAtBid)
            return bid * -2;
        // For a bid of 30 on a plain Null the first entry reached is 35, booked as -70; a bid
        // above 59 falls through to the bid doubled.
        for (int reached : kNullValues)
            if (reached >= bid)
                return reached * -2;
        return bid * -2;
    }
    if (gaveUp || declarerTook)
        return value * -2;
    return value;
}

SkatGiveUpGame GiveUpGame(int multiplier, int bid, bool hand, int grandBase) {
    const int multipliers[5] = {multiplier, multiplier, multiplier, multiplier, multiplier};
    return GiveUpGame(multipliers, bid, hand, grandBase);
}

SkatGiveUpGame GiveUpGame(const int multipliers[5], int bid, bool hand, int grandBase) {
    SkatGiveUpGame game = {0, kNothingReaches, 0, 0, 0, kSkatUndeclared};
    for (int suit = 0; suit < 5; ++suit) {
        const int value = multipliers[suit] * (suit < 4 ? 9 + suit : grandBase);
        // Equal values keep the earlier suit. At multiplier 2 and bid 20 the suit worth 18 falls
        // short, and 20 is taken over 22 and 24.
        if (value < bid || value >= game.value)
            continue;
        game.value = value;
        game.contract = suit < 4 ? kContractSuit : kContractGrand;
        game.trumpSuit = static_cast<std::uint8_t>(suit < 4 ? suit : kNoSkatTrumpSuit);
        game.gameType = suit < 4 ? kSkatSuitGame : kSkatGrand;
    }
    // A Null game that reaches the bid and costs less replaces it; a Null value equal to the
    // bid reaches it, as a suit value does.
    const int first = hand ? 35 : 23;
    const int second = hand ? 59 : 46;
    int nullValue = 0;
    if (bid <= first && game.value > first)
        nullValue = first;
    else if (bid <= second && game.value > second)
        nullValue = second;
    if (nullValue != 0) {
        game.value = nullValue;
        game.contract = kContractNull;
        game.nullVariant = static_cast<std::uint8_t>(
            nullValue == 35 ? kNullHand : nullValue == 59 ? kNullOuvertHand
                                      : nullValue == 46 ? kNullOuvert
                                                        : kNullPlain);
        game.gameType = kSkatNull;
    }
    game.loss = game.value == kNothingReaches ? bid * -2 : game.value * -2;
    return game;
}

int RamschLoser(const int points[3], int lastTrickWinner) {
    const int top = points[0] > points[1] ? (points[0] > points[2] ? points[0] : points[2])
                                          : (points[1] > points[2] ? points[1] : points[2]);
    const bool at[3] = {points[0] == top, points[1] == top, points[2] == top};
    // The three-way tie is tested first, because it would also pass each pair test below.
    if (at[0] && at[1] && at[2])
        return lastTrickWinner == 1 ? 1 : 2;
    if (at[0] && at[1])
        return 1;
    if (at[0] && at[2])
        return lastTrickWinner == 0 ? 0 : 2;
    if (at[1] && at[2])
        return lastTrickWinner == 1 ? 1 : 2;
    return at[0] ? 0 : at[1] ? 1 : 2;
}

SkatRamschResult ScoreRamsch(const int points[3], const bool tookTrick[3], int lastTrickWinner,
                             bool countPoints, bool eachPays, bool claim) {
    SkatRamschResult result = {};
    int count = 0;
    for (int seat = 0; seat < 3; ++seat)
        count += countPoints ? points[seat] > 0 : tookTrick[seat];
    const int loser = RamschLoser(points, lastTrickWinner);
    result.loser = loser;
    // With a count of one the loser's booking below applies even under eachPays. With two, points
    // double: 70, 50 and 0 book -140, -100 and 0.
    if (eachPays && count != 1) {
        for (int seat = 0; seat < 3; ++seat) {
            result.booked[seat] = true;
            result.bookings[seat] = count == 2 ? points[seat] * -2 : -points[seat];
        }
        result.declarerOfRecord = 255;
        return result;
    }
    // Points missing from 120 go to the loser: 50, 40 and 20 leave 10, so the seat with 50 books
    // -60.
    const int skat = 120 - points[0] - points[1] - points[2];
    const int value = points[loser] + skat;
    result.declarerOfRecord = loser;
    int booking = -value;
    // A lone seat earns 120; with claim set it pays double, like the loser at a count of two.
    if (count == 1 && !claim)
        booking = 120;
    else if (count == 1 || count == 2)
        booking = value * -2;
    for (int seat = 0; seat < 3; ++seat) {
        // A seat level with the loser books the same amount, the skat's points included.
        if (seat == loser || points[seat] == points[loser]) {
            result.booked[seat] = true;
            result.bookings[seat] = booking;
        }
    }
    return result;
}
