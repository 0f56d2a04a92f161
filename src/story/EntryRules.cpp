/*
 * Backs the Entry dialog with plain functions that keep no state of their own: callers pass in the
 * settings body and the option records, and changes land there directly. A typed wager goes
 * through CheckEntranceWager, which parses the text, converts it to cents and fits it to the
 * capital. The house rule and misplay functions choose by game kind, so a further game needs a
 * case in each switch.
 */
#include "story/EntryRules.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "media/DeckManager.h"
#include "platform/PubRooms.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"

namespace {

// The settings body keeps the pub's stakes in one block: the life wager, the bonus rules, then
// the seven percentages.
constexpr int kLifeWagerPlace = 0;
constexpr int kBonusRulesPlace = 1;
// Percentage i lies at pubState[2 + i], so the seven fill places 2 to 8, behind the two single
// values.
constexpr int kFirstPercentPlace = 2;

// Rooms 2-4, 5-6 and 7-8: the higher the room, the less the rules are worth.
constexpr std::int16_t kRoomPercents[3][kBonusCount] = {
    {10, 10, 20, 25, 25, 25, 25},
    {5, 5, 5, 15, 25, 25, 25},
    {0, 0, 0, 10, 20, 20, 20},
};

constexpr int kSkatHouseRulesText = 647;
constexpr int kDoppelkopfHouseRulesText = 646;
constexpr int kSchafkopfHouseRulesText = 648;

} // namespace

std::int16_t& LifeWager(SettingsBody& body) {
    return body.pubState[kLifeWagerPlace];
}

std::int16_t& BonusRules(SettingsBody& body) {
    return body.pubState[kBonusRulesPlace];
}

std::int16_t* BonusPercents(SettingsBody& body) {
    return body.pubState + kFirstPercentPlace;
}

bool RoomBonusPercents(int room, std::int16_t percents[kBonusCount]) {
    int group;
    if (room >= kAfterHoursRoom && room <= kHolidayRoom)
        group = 0;
    else if (room == kSlumberRoom || room == kHighRollersRoom)
        group = 1;
    else if (room == kCardSharksRoom || room == kLongOddsRoom)
        group = 2;
    else
        return false;
    // The size comes from the table row because percents is a pointer here, whose sizeof would not
    // cover seven values.
    std::memcpy(percents, kRoomPercents[group], sizeof kRoomPercents[group]);
    return true;
}

// Groups after the first are padded to three digits, so 1005 gives "1 005" and 1234567 gives "1
// 234 567". A negative amount takes the first branch and stays ungrouped.
std::string PotText(std::int32_t pot) {
    char text[48];
    const long value = pot;
    if (value < 1000)
        std::snprintf(text, sizeof text, "%ld", value);
    else if (value < 1000000)
        std::snprintf(text, sizeof text, "%ld %.3ld", value / 1000, value % 1000);
    else
        std::snprintf(text, sizeof text, "%ld %.3ld %.3ld", value / 1000000, value / 1000 % 1000,
                      value % 1000);
    return text;
}

bool ParseWagerText(const char* text, double* wager) {
    char copy[64];
    // Works on a copy since the comma is overwritten; a null text becomes empty and is refused
    // below, as strtod then consumes nothing.
    std::snprintf(copy, sizeof copy, "%s", text ? text : "");
    if (char* comma = std::strchr(copy, ','))
        *comma = '.';
    char* end = nullptr;
    const double value = std::strtod(copy, &end);
    // The isfinite test turns away words such as "inf" and "nan", which strtod accepts as numbers.
    if (end == copy || !std::isfinite(value))
        return false;
    while (std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    // Anything left after the blanks refuses the text: "12,50" gives 12.5, but in "1,234,5" the
    // second comma stops the parse.
    if (*end != '\0')
        return false;
    *wager = value;
    return true;
}

std::int32_t WagerToCents(double wager) {
    // The product 0.29 * 100.0 falls just under 29 in binary, so a plain cast would cut it.
    return static_cast<std::int32_t>(std::lround(wager * 100.0));
}

std::int32_t CapitalCents(const SettingsBody& body) {
    return body.cashDimes * 10 + body.cashCents;
}

bool CheckEntranceWager(const char* text, double low, double high, std::int32_t capitalCents,
                        std::int32_t* cents) {
    double wager = 0;
    // A wager beyond any stake of the pub (or a huge typed number) is out of range, not a
    // number that overflows its cents.
    if (!ParseWagerText(text, &wager) || wager < 0 || wager > high + 1)
        return false;
    // Limits are compared in whole cents, so both ends count despite binary fractions. With limits
    // 5 and 20 and a capital of 1200 cents, "15" becomes 1500, passes, and is lowered to 1200.
    const std::int32_t typed = WagerToCents(wager);
    if (typed < WagerToCents(low) || typed > WagerToCents(high))
        return false;
    *cents = typed > capitalCents ? capitalCents : typed;
    return true;
}

std::vector<int> RandomFaceDecks(int bonusRules, const std::int16_t* deckKinds, int deckCount) {
    std::vector<int> decks = {1};
    for (int index = 0; index < deckCount; ++index) {
        const int kind = deckKinds[index];
        const bool setA = DeckManager::IsCardSetA(kind);
        const bool setB = DeckManager::IsCardSetB(kind);
        if (((bonusRules & kBonusStandardFaces) && !setA && !setB) ||
            ((bonusRules & kBonusCardSetA) && setA) || ((bonusRules & kBonusCardSetB) && setB))
            decks.push_back(index + 1);
    }
    return decks;
}

int HouseRulesTextId(GameKind kind) {
    switch (kind) {
    case GameKind::kSkat:
        return kSkatHouseRulesText;
    case GameKind::kDoppelkopf:
        return kDoppelkopfHouseRulesText;
    case GameKind::kSchafkopf:
        return kSchafkopfHouseRulesText;
    default:
        return 0;
    }
}

bool HasHouseRules(GameKind kind) {
    return HouseRulesTextId(kind) != 0;
}

// Without its record a Doppelkopf or Schafkopf game counts as not following the house rules; Skat
// needs no record, as its value is in the body.
bool HouseRulesInForce(GameKind kind, const SettingsBody& body, const DoppelkopfOptions* optionsA,
                       const SchafkopfOptions* optionsB) {
    switch (kind) {
    case GameKind::kSkat:
        return body.skatTournamentPoints != 0;
    case GameKind::kDoppelkopf:
        return optionsA && !optionsA->diamondAcesTop && !optionsA->secondHeartTenWins &&
               !optionsA->cardExchange;
    case GameKind::kSchafkopf:
        return optionsB && !optionsB->withPot;
    default:
        return false;
    }
}

void ApplyHouseRulesOf(GameKind kind, SettingsBody& body, DoppelkopfOptions* optionsA,
                       SchafkopfOptions* optionsB) {
    switch (kind) {
    case GameKind::kSkat:
        body.skatTournamentPoints = 1;
        break;
    case GameKind::kDoppelkopf:
        if (optionsA) {
            optionsA->diamondAcesTop = 0;
            optionsA->secondHeartTenWins = 0;
            optionsA->throwInAllowed = 0;
            optionsA->cardExchange = 0;
        }
        break;
    case GameKind::kSchafkopf:
        if (optionsB)
            optionsB->withPot = 0;
        break;
    default:
        break;
    }
}

// The result tells whether the game is known, not whether a value was stored: a null record still
// gives true.
bool SetMisplayRule(GameKind kind, bool on, SettingsBody& body, DoppelkopfOptions* optionsA,
                    SchafkopfOptions* optionsB) {
    const std::int16_t value = on ? 1 : 0;
    switch (kind) {
    case GameKind::kSkat:
        body.skatIllegalCardLoses = value;
        return true;
    case GameKind::kDoppelkopf:
        if (optionsA)
            optionsA->misplayLoses = value;
        return true;
    case GameKind::kSchafkopf:
        if (optionsB)
            optionsB->misplayLoses = value;
        return true;
    default:
        return false;
    }
}

// An exponent of zero or less skips the loop and gives 1.0.
double RaisePower(double base, int exponent) {
    double power = 1.0;
    for (int i = 0; i < exponent; ++i)
        power *= base;
    return power;
}
