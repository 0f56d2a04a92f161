/*
 * Moves one fixed set of series rules between the settings record, a saved copy and a host's game
 * setup. CopyOwnRules has to run before PutGameSetupRules, which overwrites the same fields;
 * RestoreOwnRules later writes the copy back and drops it. The field lists belong together: a
 * field added to PutGameSetupRules but not to the copy and PutOwnRules would keep the host's value
 * after the restore.
 */
#include "tournament/OwnRules.h"

#include "records/SettingsLayout.h"
#include "settings/RecordCleanUp.h"
#include "settings/Settings.h"
#include "tournament/DisplayBlocks.h"
#include "tournament/TournamentDirector.h"

// The values are matched to OwnRules by position, so their order must be the order of its members.
// Many neighbours share a type, and two swapped ones would still compile.
OwnRules CopyOwnRules(const SettingsBody& body) {
    return OwnRules{body.tableMode,         body.sharedRuleA,          body.skatRamschOnPass,
                    body.skatGrandBase24,   body.skatContraOn,         body.skatLostHandFull,
                    body.sharedRuleB,       body.sharedRuleC,          body.sharedRuleD,
                    body.skatIllegalCardLoses, body.skatTournamentPoints,
                    body.skatDoublingTriggers, body.skatDoublingGames, body.seriesPlayers,
                    body.gamesPerPairing};
}

void PutOwnRules(const OwnRules& rules, SettingsBody& body) {
    body.tableMode = rules.tableMode;
    body.sharedRuleA = rules.sharedRuleA;
    body.skatRamschOnPass = rules.skatRamschOnPass;
    body.skatGrandBase24 = rules.skatGrandBase24;
    body.skatContraOn = rules.skatContraOn;
    body.skatLostHandFull = rules.skatLostHandFull;
    body.sharedRuleB = rules.sharedRuleB;
    body.sharedRuleC = rules.sharedRuleC;
    body.sharedRuleD = rules.sharedRuleD;
    body.skatIllegalCardLoses = rules.skatIllegalCardLoses;
    body.skatTournamentPoints = rules.skatTournamentPoints;
    body.skatDoublingTriggers = rules.skatDoublingTriggers;
    body.skatDoublingGames = rules.skatDoublingGames;
    body.seriesPlayers = rules.seriesPlayers;
    body.gamesPerPairing = rules.gamesPerPairing;
}

// Also cleans up the whole body at the end, unlike PutOwnRules, which writes back values that came
// from the settings.
void PutGameSetupRules(const GameSetupBlock& block, SettingsBody& body) {
    body.tableMode = block.seriesMode;
    body.sharedRuleA = block.sharedRuleA;
    body.skatRamschOnPass = block.ramschOnPass;
    body.skatGrandBase24 = block.grandBase24;
    body.skatContraOn = block.contraOn;
    body.skatLostHandFull = block.lostHandFull;
    body.sharedRuleB = block.sharedRuleB;
    body.sharedRuleC = block.sharedRuleC;
    body.sharedRuleD = block.sharedRuleD;
    body.skatIllegalCardLoses = block.illegalCardLoses;
    body.skatTournamentPoints = block.tournamentPoints;
    // The cast keeps the low 16 bits without a sign: -1 becomes 65535.
    body.skatDoublingTriggers = static_cast<std::uint16_t>(block.doublingTriggers);
    body.skatDoublingGames = block.doublingGames;
    body.seriesPlayers = block.playerCount;
    body.gamesPerPairing = block.gamesPerPairing;
    // A peer's record may carry any values: they go through the settings' one clean-up.
    CleanUpSettingsBody(&body);
}

// Before any join has saved them there is nothing to restore: the rules stay as they are.
void TournamentDirector::RestoreOwnRules() {
    if (ownRules && rules)
        PutOwnRules(*ownRules, rules->body);
    // Dropped even when there are no rules to write to, so one copy is restored at most once and a
    // second call cannot undo later changes to the settings.
    ownRules.reset();
}
