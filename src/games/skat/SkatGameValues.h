// What a finished or given-up Skat game is worth: the value after play (Schneider, Schwarz,
// 61 to win, the announced levels), the booking of a suit or Grand game with the overbid, the
// loss of a declarer who gives up before declaring, and the Null and Ramsch results. Values
// are signed; a loss is booked negative.
#pragma once

#include <cstdint>

#include "games/skat/SkatCards.h"

// The scoring rules in force. The settings choose the Grand-ouvert value and the Schneider
// line; three house variants of the program's old scoring are switches. With every switch off,
// a Grand ouvert of 24 and Schneider at 90 the values are those of the official Skat rules.
struct SkatValueRules {
    int grandOuvertValue = 24;
    int schneiderLine = 90;
    // A lost overbid game without Hand whose bid stays below twice its value books the value
    // doubled, not the raised value (officially the raised value).
    bool lostOverbidAtValue = true;
    // An overbid Null game books the bid doubled (officially the cheapest Null value that
    // reaches the bid, doubled).
    bool nullOverbidAtBid = true;
    // A lost game's own Schneider and Schwarz are added to the announced ones (officially each
    // level counts once).
    bool ownLevelsOnAnnounced = true;
};

struct SkatPlayValue {
    int value;      // exact: base x multiplier
    int multiplier; // levels reached
    bool won;
};

// The value after play of a declared value and multiplier (from the dealt twelve cards): the
// declarer's card points, whether each party took a trick, the contract word's announcements.
SkatPlayValue ValueAfterPlay(int value, int multiplier, int declarerPoints, bool declarerTook,
                             bool defendersTook, int contractWord, const SkatValueRules& rules);

// The booked value of a suit or Grand game, overbid included; steps gets the k of a raised
// overbid (0 otherwise).
int BookedDeclarerValue(const SkatPlayValue& play, int bid, SkatDeclarationWord declaration,
                        const SkatValueRules& rules, int* steps);

// The factors of a suit or Grand game after play, as its result lists them: from the matadors
// and the game level each factor raises the multiplier by one, the overbid by its steps, and
// Contra, Re and a Bock round each double it.
enum class SkatFactor : std::uint8_t {
    kSchneider,
    kSchneiderAnnounced,
    kSchwarz,
    kSchwarzAnnounced,
    kHand,
    kOuvert,
    kOverbid,
    kContra,
    kRe,
    kBock,
};
struct SkatFactorGame {
    int matadors = 0;                        // "with" or "without" so many
    bool schneider = false, schwarz = false; // reached in play
    std::uint8_t contract = 0;               // the contract byte with its announcements
    std::uint8_t gameType = kSkatSuitGame;
    int grandOuvertValue = 24; // above 24 a Grand ouvert's own value stands for its Ouvert level
    int overbidSteps = 0;      // the k of a raised overbid
    bool contra = false, re = false, bock = false;
};
struct SkatFactorLine {
    SkatFactor factor;
    int multiplier; // reached with this factor
};
struct SkatFactorList {
    int gameMultiplier = 1; // the matadors and the game level
    int count = 0;
    SkatFactorLine lines[10] = {};
    int Multiplier() const { return count > 0 ? lines[count - 1].multiplier : gameMultiplier; }
};
SkatFactorList ListSkatFactors(const SkatFactorGame& game);

// 23, 35, 46, 59 by Null variant.
int NullGameValue(int variant);
int BookedNullValue(int variant, int bid, bool declarerTook, bool gaveUp,
                    const SkatValueRules& rules);

// The cheapest game a declarer who gives up before declaring is charged: the cheapest of the
// suit games and Grand, each at its own multiplier (the four suits', then Grand's), that
// reaches the bid, or a cheaper Null game.
struct SkatGiveUpGame {
    int loss;           // negative
    int value;          // 400: nothing reached the bid
    std::uint8_t contract;
    std::uint8_t trumpSuit;
    std::uint8_t nullVariant;
    std::uint8_t gameType;
};
SkatGiveUpGame GiveUpGame(const int multipliers[5], int bid, bool hand, int grandBase);
// The same with one multiplier for every game.
SkatGiveUpGame GiveUpGame(int multiplier, int bid, bool hand, int grandBase);

struct SkatRamschResult {
    int loser;
    int declarerOfRecord; // 255 when each seat pays its own points
    bool booked[3];
    int bookings[3];
};
// The seat that loses a Ramsch: the most card points; ties by the last trick's winner.
int RamschLoser(const int points[3], int lastTrickWinner);
SkatRamschResult ScoreRamsch(const int points[3], const bool tookTrick[3], int lastTrickWinner,
                             bool countPoints, bool eachPays, bool claim);
