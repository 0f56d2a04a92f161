// The duplicate match of the Schafkopf computer player (scripts/match.sh). Money is in tariff
// units, from the settlement of each game.
#include "match/MatchProgram.h"

int main(int argc, char** argv) {
    return duplicate::RunMatchProgram<duplicate::Match>(argc, argv, "schafkopf_match", "");
}
