// The duplicate match of the Skat computer player (scripts/match.sh). A game scores the tested
// seat's tournament points: the game's value with the Seeger-Fabian points.
#include "match/SkatMatch.h"

int main(int argc, char** argv) {
    return duplicate::RunSkatMatchProgram(argc, argv, "skat_match");
}
