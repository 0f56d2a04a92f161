// The player's own series rules while a host's rules are in force: a join at a host that answers
// at once replaces the settings' rules by the host's game setup, and leaving the host's table
// puts the player's own back.
#pragma once

#include <cstdint>

struct SettingsBody;
struct GameSetupBlock;

// The settings fields a game setup overwrites, kept at their full width.
struct OwnRules {
    std::int16_t tableMode;
    std::int16_t sharedRuleA;
    std::int16_t skatRamschOnPass;
    std::int16_t skatGrandBase24;
    std::int32_t skatContraOn;
    std::int16_t skatLostHandFull;
    std::int16_t sharedRuleB;
    std::int16_t sharedRuleC;
    std::int16_t sharedRuleD;
    std::int16_t skatIllegalCardLoses;
    std::int32_t skatTournamentPoints;
    std::int32_t skatDoublingTriggers;
    std::int16_t skatDoublingGames;
    std::int16_t seriesPlayers;
    std::int16_t gamesPerPairing;
};

OwnRules CopyOwnRules(const SettingsBody& body);
void PutOwnRules(const OwnRules& rules, SettingsBody& body);
// The host's series rules into the settings: the series mode as the table mode, the rule
// fields, the players and the games per pairing.
void PutGameSetupRules(const GameSetupBlock& block, SettingsBody& body);
