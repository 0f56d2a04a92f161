// The rules of the Entry dialog at the door of rooms 2 to 8 that need no window: the bonus
// percentages of a room, reading the typed wager and turning it into cents, the pot's text,
// the decks a random choice of card faces draws from, and the house rules of each game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/GameKind.h"

struct SettingsBody;
struct DoppelkopfOptions;
struct SchafkopfOptions;

// The bonus rules in the order of the entry's bonus boxes; bit i of Settings::bonusRules is
// rule i and its percentage is Settings::bonusPercents[i].
inline constexpr int kBonusCount = 7;
inline constexpr int kBonusMisplay = 1;
inline constexpr int kBonusWrongTime = 2;
inline constexpr int kBonusNoSuggestion = 4;
inline constexpr int kBonusHouseRules = 8;
inline constexpr int kBonusStandardFaces = 16;
inline constexpr int kBonusCardSetA = 32;
inline constexpr int kBonusCardSetB = 64;
inline constexpr int kCardFaceBonuses = kBonusStandardFaces | kBonusCardSetA | kBonusCardSetB;

// The pub's stakes as the settings body keeps them: whether the player bets his life, the
// bonus rules taken and their percentages.
std::int16_t& LifeWager(SettingsBody& body);
std::int16_t& BonusRules(SettingsBody& body);
std::int16_t* BonusPercents(SettingsBody& body); // kBonusCount of them

// The percentages the bonus rules bring in a room (rooms 2-4, 5-6, 7-8); false for any other
// room, whose percentages stay as they are.
bool RoomBonusPercents(int room, std::int16_t percents[kBonusCount]);

// The pot as the dialog shows it, with a blank between groups of three digits.
std::string PotText(std::int32_t pot);

// The typed wager in currency units: the first ',' stands for the decimal point; blanks around
// the number are allowed. False for a text that is no number.
bool ParseWagerText(const char* text, double* wager);
// Currency units to cents, to the nearest cent (0.29 is 29 cents, never 28).
std::int32_t WagerToCents(double wager);
// The player's capital in cents.
std::int32_t CapitalCents(const SettingsBody& body);

// The entrance's check of the typed wager against the room's stakes (currency units, both
// ends allowed): false for no number or a wager outside; else the wager in cents, lowered to
// the capital when it is above it.
bool CheckEntranceWager(const char* text, double low, double high, std::int32_t capitalCents,
                        std::int32_t* cents);

// The deck numbers (from 1, in the deck manager's order) a random choice of card faces draws
// from under the bonus rules: deck 1 always, then with the standard faces every deck of
// neither card set, with set A every deck of set A, with set B every deck of set B.
std::vector<int> RandomFaceDecks(int bonusRules, const std::int16_t* deckKinds, int deckCount);
// A random choice needs three entries; with fewer the card-face bonuses do not count.
inline constexpr std::size_t kLeastFaceChoice = 3;

// The string that names a game's house rules; 0 for a game the pub does not know.
int HouseRulesTextId(GameKind kind);
// Skat counts with the performance rating; Doppelkopf plays without Sau and Supersau, the
// first Heart Ten high and no throwing in; Schafkopf plays without Stock. False for a game the
// pub does not know.
bool HasHouseRules(GameKind kind);
bool HouseRulesInForce(GameKind kind, const SettingsBody& body, const DoppelkopfOptions* optionsA,
                       const SchafkopfOptions* optionsB);
void ApplyHouseRulesOf(GameKind kind, SettingsBody& body, DoppelkopfOptions* optionsA,
                       SchafkopfOptions* optionsB);
// The misplay rule of the game's own record (a misplayed card loses the game); false for a game
// the pub does not know.
bool SetMisplayRule(GameKind kind, bool on, SettingsBody& body, DoppelkopfOptions* optionsA,
                    SchafkopfOptions* optionsB);

// base to the power of a whole exponent (a tournament of n game days seats 3 x 2^(n-1)).
double RaisePower(double base, int exponent);
